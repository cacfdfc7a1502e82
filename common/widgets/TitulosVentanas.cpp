// Window titles without the application's name appended, and windows wide enough for them.
#include "TitulosVentanas.h"

#include "AnchoColumnas.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace kvw {

namespace {

// Room for the window's icon, and for one frame button.
constexpr int kIcono = 32;
constexpr int kBoton = 46;

bool esVentanaConTitulo(const QWidget* w)
{
    if (!w || !w->isWindow() || w->windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    return w->windowType() == Qt::Window || w->windowType() == Qt::Dialog;
}

class AnchoTitulos : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (!objeto->isWidgetType())
            return QObject::eventFilter(objeto, evento);
        auto* ventana = static_cast<QWidget*>(objeto);
        if (evento->type() == QEvent::Show && esVentanaConTitulo(ventana)) {
            AnchoParaTitulo(*ventana);
            // A window may size itself while it is shown (a message box fixes its size then).
            QMetaObject::invokeMethod(
                this,
                [v = QPointer<QWidget>(ventana)] {
                    if (v && v->isVisible())
                        AnchoParaTitulo(*v);
                },
                Qt::QueuedConnection);
        } else if (evento->type() == QEvent::WindowTitleChange && ventana->isVisible()
                   && esVentanaConTitulo(ventana)) {
            AnchoParaTitulo(*ventana);
        }
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

void InstalarTitulosVentanas()
{
    // The toolkit appends the display name to every title once one is set (and a title already
    // ending with it, or an empty display name, gets nothing appended).
    QGuiApplication::setApplicationDisplayName(QString());
}

int intAnchoParaTitulo(const QWidget& ventana)
{
    const QString titulo = ventana.windowTitle().remove(QStringLiteral("[*]"));
    if (titulo.isEmpty())
        return 0;
    QFont fuente = QApplication::font("QMdiSubWindowTitleBar");
    fuente.setBold(true);
    const Qt::WindowFlags f = ventana.windowFlags();
    const Qt::WindowFlags botones
        = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    int n = 1;
    if (!(f & (botones | Qt::CustomizeWindowHint))) {
        // No buttons asked for: the frame's own set, all three for a main window, close for a dialog.
        n = ventana.windowType() == Qt::Window ? 3 : 1;
    } else {
        n = (f.testFlag(Qt::WindowMinimizeButtonHint) ? 1 : 0) + (f.testFlag(Qt::WindowMaximizeButtonHint) ? 1 : 0)
            + (f.testFlag(Qt::WindowCloseButtonHint) ? 1 : 0) + (f.testFlag(Qt::WindowContextHelpButtonHint) ? 1 : 0);
    }
    return QFontMetrics(fuente).horizontalAdvance(titulo) + kIcono + n * kBoton;
}

void AnchoParaTitulo(QWidget& ventana)
{
    if (!esVentanaConTitulo(&ventana))
        return;
    const int necesario = std::min(intAnchoParaTitulo(ventana), std::max(ventana.width(), intAnchoMaximoVentana(ventana)));
    if (necesario <= ventana.width())
        return;
    if (ventana.minimumWidth() == ventana.maximumWidth()) {
        ventana.setFixedWidth(necesario);
    } else {
        const int ancho = std::min(necesario, ventana.maximumWidth());
        if (ancho > ventana.width())
            ventana.resize(ancho, ventana.height());
    }
}

void InstalarAnchoTitulos(QApplication& app)
{
    // One filter per application, gone with it.
    static QPointer<AnchoTitulos> filtro;
    if (!filtro) {
        filtro = new AnchoTitulos(&app);
        app.installEventFilter(filtro);
    }
}

} // namespace kvw
