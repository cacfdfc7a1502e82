#include "VentanasCentradas.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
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

class Colocador : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show && objeto->isWidgetType())
            ColocarSobrePropietaria(*static_cast<QWidget*>(objeto));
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
    ventana.setProperty(kColocada, true);
    if (qobject_cast<QMainWindow*>(&ventana))
        return;
    QWidget* propietaria = ventanaPropietaria(&ventana);
    if (propietaria && ventana.windowHandle() && propietaria->windowHandle()
        && !ventana.windowHandle()->transientParent())
        ventana.windowHandle()->setTransientParent(propietaria->windowHandle());
    // A window the code placed itself keeps its place.
    if (ventana.testAttribute(Qt::WA_Moved))
        return;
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
        esquina.setX(qMax(area.left(), qMin(esquina.x(), area.right() + 1 - tamano.width())));
        esquina.setY(qMax(area.top(), qMin(esquina.y(), area.bottom() + 1 - tamano.height())));
    }
    ventana.move(esquina);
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
