/*
 * Sets the owner and first position of top-level windows from one event filter on the application.
 * A first show leads to ColocarSobrePropietaria, which marks the window, finds its owner and
 * centres it, noting the position in a property of the window. While that note lasts, a resize of
 * a window still standing there centres it again; a zero timer then drops the note. The state
 * lives in the windows' own properties, so it goes with them, and the filter keeps none.
 */
#include "VentanasCentradas.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace kvw {

namespace {

const char* const kColocada = "kvwColocada";

bool esVentanaColocable(const QWidget* w)
{
    if (!w || !w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

bool puedeSerPropietaria(const QWidget* candidata, const QWidget* ventana)
{
    return candidata && candidata != ventana && candidata->isVisible() && esVentanaColocable(candidata)
        && !ventana->isAncestorOf(candidata);
}

// Where the placement put a window while it is opening (until its show has been handled): a
// window that sizes itself in its own show handling (a message box wraps its text there, a wizard
// loads its contents) is centred again with the size it opens at.
const char* const kAbriendoEn = "kvwAbriendoEn";

// Without an owner the window is centred on its screen's free area; with no valid rectangle at all
// it stays put.
void Centrar(QWidget& ventana, QWidget* propietaria)
{
    QScreen* pantalla = propietaria ? propietaria->screen() : ventana.screen();
    if (!pantalla)
        pantalla = QGuiApplication::primaryScreen();
    const QRect area = pantalla ? pantalla->availableGeometry() : QRect();
    const QRect sobre = propietaria ? propietaria->frameGeometry() : area;
    if (!sobre.isValid())
        return;
    const QSize tamano = ventana.frameGeometry().size().expandedTo(ventana.size());
    QPoint esquina(sobre.center().x() - tamano.width() / 2, sobre.center().y() - tamano.height() / 2);
    if (area.isValid()) {
        // The lower bound is applied last, so a window too big for the screen keeps its top left
        // corner in view: 1200 wide on an area from 0 to 999, min gives at most -200 and max
        // brings it to 0.
        esquina.setX(qMax(area.left(), qMin(esquina.x(), area.right() + 1 - tamano.width())));
        esquina.setY(qMax(area.top(), qMin(esquina.y(), area.bottom() + 1 - tamano.height())));
    }
    ventana.move(esquina);
}

class Colocador : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if ((tipo != QEvent::Show && tipo != QEvent::Resize) || !objeto->isWidgetType()
            || !static_cast<QWidget*>(objeto)->isWindow())
            return QObject::eventFilter(objeto, evento);
        auto& ventana = *static_cast<QWidget*>(objeto);
        if (tipo == QEvent::Show && !ventana.property(kColocada).toBool()) {
            // A filter runs before the window's own show handling, so sizes set there arrive as
            // resizes after this call.
            ColocarSobrePropietaria(ventana);
            if (ventana.property(kAbriendoEn).isValid()) {
                // The show is handled once the events queued by now have run.
                QTimer::singleShot(0, &ventana, [v = QPointer<QWidget>(&ventana)] {
                    if (v)
                        v->setProperty(kAbriendoEn, QVariant());
                });
            }
        } else if (tipo == QEvent::Resize) {
            // Still where it was put: centred again with its new size.
            const QVariant puesta = ventana.property(kAbriendoEn);
            // A position that differs means the user or the code moved it, and it is left there.
            if (puesta.isValid() && ventana.pos() == puesta.toPoint()) {
                Centrar(ventana, ventanaPropietaria(&ventana));
                ventana.setProperty(kAbriendoEn, ventana.pos());
            }
        }
        return QObject::eventFilter(objeto, evento);
    }
};

} // namespace

QWidget* ventanaPropietaria(const QWidget* ventana)
{
    if (!ventana)
        return nullptr;
    if (const QWidget* padre = ventana->parentWidget())
        return padre->window();
    // A modal window comes first, as it blocks the others; one that does not qualify gives way to
    // the active window.
    QWidget* activa = QApplication::activeModalWidget();
    if (!puedeSerPropietaria(activa, ventana))
        activa = QApplication::activeWindow();
    if (puedeSerPropietaria(activa, ventana))
        return activa;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && puedeSerPropietaria(w, ventana))
            return w;
    return nullptr;
}

void ColocarSobrePropietaria(QWidget& ventana)
{
    if (!esVentanaColocable(&ventana) || ventana.property(kColocada).toBool())
        return;
    // Marked before the early returns, so main windows and windows the code placed are not looked
    // at again on a later show.
    ventana.setProperty(kColocada, true);
    if (qobject_cast<QMainWindow*>(&ventana))
        return;
    QWidget* propietaria = ventanaPropietaria(&ventana);
    // Needs both native windows; a transient parent set earlier is kept.
    if (propietaria && ventana.windowHandle() && propietaria->windowHandle()
        && !ventana.windowHandle()->transientParent())
        ventana.windowHandle()->setTransientParent(propietaria->windowHandle());
    // A window the code placed itself keeps its place.
    if (ventana.testAttribute(Qt::WA_Moved))
        return;
    Centrar(ventana, propietaria);
    ventana.setProperty(kAbriendoEn, ventana.pos());
}

void InstalarVentanasCentradas(QApplication& app)
{
    if (app.findChild<QObject*>(QStringLiteral("kvwColocador"), Qt::FindDirectChildrenOnly))
        return;
    auto* colocador = new Colocador(&app);
    colocador->setObjectName(QStringLiteral("kvwColocador"));
    app.installEventFilter(colocador);
}

} // namespace kvw
