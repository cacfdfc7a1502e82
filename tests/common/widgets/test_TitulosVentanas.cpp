// Windows as wide as their titles: a window that is shown or retitled grows until its title shows
// whole in its frame, as far as its maximum width and the screen allow, and is never narrowed.
#include "AnchoColumnas.h"
#include "TitulosVentanas.h"

#include <QCoreApplication>
#include <QDialog>
#include <QScreen>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A dialog that sizes itself anew while it is shown, as message boxes and loaded windows do.
class SeAjustaAlMostrarse : public QDialog {
protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        resize(150, height());
    }
};

const QString kLargo = QStringLiteral("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia");

TEST(TitulosVentanas, AWindowGrowsToItsTitleWhereItCan)
{
    const int limite = kvw::intAnchoMaximoVentana(QDialog());
    struct Caso {
        const char* nombre;
        std::function<QDialog*()> crear;
        QString titulo;
        // The width expected once shown: -1 for "as the title needs".
        int esperado;
    };
    const Caso casos[] = {
        {"narrow", [] { auto* d = new QDialog; d->resize(200, 100); return d; }, kLargo, -1},
        {"fixed size", [] { auto* d = new QDialog; d->setFixedSize(200, 100); return d; }, kLargo, -1},
        {"limited", [] { auto* d = new QDialog; d->resize(200, 100); d->setMaximumWidth(260); return d; }, kLargo, 260},
        {"beyond the screen", [] { auto* d = new QDialog; d->resize(200, 100); return d; }, kLargo.repeated(4), limite},
        {"wide enough", [] { auto* d = new QDialog; d->resize(600, 100); return d; }, QStringLiteral("Idioma"), 600},
        {"sized while shown", [] { return new SeAjustaAlMostrarse; }, kLargo, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<QDialog> d(c.crear());
        d->setWindowTitle(c.titulo);
        d->show();
        QCoreApplication::processEvents();
        const int necesario = kvw::intAnchoParaTitulo(*d);
        EXPECT_EQ(d->width(), c.esperado < 0 ? necesario : c.esperado);
        if (c.esperado < 0) {
            EXPECT_GT(necesario, 200);
        }
    }
}

TEST(TitulosVentanas, ARetitledWindowGrowsAndAnEmptyTitleNeedsNoRoom)
{
    QDialog d;
    d.resize(200, 100);
    d.setWindowTitle(QStringLiteral("Idioma"));
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.width(), 200);
    d.setWindowTitle(kLargo);
    EXPECT_EQ(d.width(), kvw::intAnchoParaTitulo(d));
    d.setWindowTitle(QString());
    EXPECT_EQ(kvw::intAnchoParaTitulo(d), 0);
    EXPECT_GT(d.width(), 200);
}

} // namespace
