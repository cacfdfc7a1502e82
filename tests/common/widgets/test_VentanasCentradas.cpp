// Window placement: every window gets an owner and opens centred over it, inside the screen.
#include "VentanasCentradas.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class VentanasCentradas : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvw::InstalarVentanasCentradas(*qApp);
        kvw::InstalarVentanasCentradas(*qApp);
        principal.setGeometry(60, 50, 500, 400);
        principal.show();
    }

    static QPoint centro(const QWidget& w) { return w.geometry().center(); }

    QMainWindow principal;
};

TEST_F(VentanasCentradas, AWindowWithoutParentBelongsToTheMainWindowAndOpensOverIt)
{
    QWidget ventana(nullptr, Qt::Window);
    ventana.resize(200, 120);
    ventana.show();
    EXPECT_LE((centro(ventana) - principal.frameGeometry().center()).manhattanLength(), 2);
    ASSERT_TRUE(ventana.windowHandle());
    EXPECT_EQ(ventana.windowHandle()->transientParent(), principal.windowHandle());
}

TEST_F(VentanasCentradas, AWindowOpensOverTheWindowThatOpenedIt)
{
    QWidget editor(&principal, Qt::Window);
    editor.setGeometry(300, 200, 400, 300);
    editor.show();
    // Placed by the code: it keeps its place.
    EXPECT_EQ(editor.geometry().topLeft(), QPoint(300, 200));

    QDialog selector(&editor);
    selector.resize(100, 80);
    selector.show();
    EXPECT_LE((centro(selector) - editor.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_EQ(selector.windowHandle()->transientParent(), editor.windowHandle());

    // Hidden and shown again, the window stays where the user left it.
    selector.hide();
    selector.move(10, 10);
    selector.show();
    EXPECT_EQ(selector.pos(), QPoint(10, 10));
}

// A window that takes its size only while it is shown (as a message box does, wrapping its text)
// is centred at that size; once open, a resize leaves it where it is.
class CrecidaAlMostrarse : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent* e) override
    {
        resize(140, 60);
        QDialog::showEvent(e);
    }
};

TEST_F(VentanasCentradas, AWindowSizedAsItShowsOpensCentredAtItsSize)
{
    CrecidaAlMostrarse aviso(&principal);
    aviso.resize(400, 300);
    aviso.show();
    EXPECT_EQ(aviso.size(), QSize(140, 60));
    EXPECT_LE((aviso.frameGeometry().center() - principal.frameGeometry().center()).manhattanLength(), 2);
    QCoreApplication::processEvents();
    const QPoint abierta = aviso.pos();
    aviso.resize(300, 200);
    EXPECT_EQ(aviso.pos(), abierta);
}

TEST_F(VentanasCentradas, ABigWindowStaysInsideTheScreen)
{
    const QRect area = principal.screen()->availableGeometry();
    QWidget grande(nullptr, Qt::Window);
    grande.resize(area.width() - 20, area.height() - 10);
    principal.move(area.right() - 200, area.bottom() - 150);
    grande.show();
    EXPECT_TRUE(area.contains(grande.geometry())) << grande.geometry().x() << "," << grande.geometry().y();
}

TEST_F(VentanasCentradas, PopupsAndSplashWindowsAreLeftAlone)
{
    QWidget inicio(nullptr, Qt::SplashScreen);
    inicio.setGeometry(5, 6, 100, 100);
    inicio.show();
    EXPECT_EQ(inicio.geometry().topLeft(), QPoint(5, 6));
    EXPECT_EQ(kvw::ventanaPropietaria(&principal), nullptr);
}

// The main window waits for a window that is its Qt child, as the query windows are: that
// window, what it opens and a dialog given the waiting window as parent can all be used, while
// the waiting window's menu and area cannot; the wait ends as it found things.
} // namespace
