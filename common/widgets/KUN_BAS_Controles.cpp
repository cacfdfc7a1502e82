// The enabled state of a window's controls: save, disable, restore.
#include "KUN_BAS_Controles.h"

#include <QMetaClassInfo>
#include <QVariant>
#include <QWidget>

namespace kun {

namespace {

// A control's index within its control array: its "index" property, -1 when it has none.
int controlIndex(const QObject* control)
{
    const QVariant v = control->property("index");
    bool ok = false;
    const int index = v.toInt(&ok);
    return v.isValid() && ok ? index : -1;
}

// A composite control (the formatted text box) keeps its inner widgets to itself.
bool isComposite(const QObject* o)
{
    const QMetaObject* mo = o->metaObject();
    const int i = mo->indexOfClassInfo("compositeControl");
    return i >= 0 && qstrcmp(mo->classInfo(i).value(), "true") == 0;
}

// A control of the form: a named object with an enabled state (Qt's own inner widgets, named
// "qt_...", are none).
bool isControl(const QObject* o)
{
    return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"))
        && o->property("enabled").isValid();
}

// The form's controls in creation order (children before grandchildren, as a form lists them),
// without looking inside a composite control.
QList<QObject*> controlsOf(QObject* form)
{
    QList<QObject*> out;
    QList<QObject*> queue = form->children();
    while (!queue.isEmpty()) {
        QObject* o = queue.takeFirst();
        if (isControl(o))
            out.append(o);
        if (!isComposite(o))
            queue.append(o->children());
    }
    return out;
}

// The control's own enabled state: a widget inside a disabled frame is disabled only through
// the frame, and enabling the frame enables it again.
bool ownEnabledState(const QObject* control)
{
    if (const auto* w = qobject_cast<const QWidget*>(control))
        return !w->testAttribute(Qt::WA_ForceDisabled);
    return control->property("enabled").toBool();
}

QObject* findControl(QObject* form, const QString& name, int index)
{
    for (QObject* o : controlsOf(form))
        if (o->objectName() == name && (index < 0 || controlIndex(o) == index))
            return o;
    return nullptr;
}

} // namespace

void AlmacenarEstadoControles(QObject* form, kv::Collection& lista, bool deshabilitar)
{
    try {
        while (lista.count() > 0)
            lista.remove(1);
    } catch (...) {
    }
    if (!form)
        return;
    for (QObject* control : controlsOf(form)) {
        auto item = kv::Collection::create();
        item->add(control->objectName(), QStringLiteral("NAME"));
        item->add(static_cast<std::int32_t>(controlIndex(control)), QStringLiteral("INDEX"));
        item->add(ownEnabledState(control), QStringLiteral("ENABLED"));
        lista.add(item);
    }
    if (deshabilitar)
        EstablecerEstadoControles(form, lista, 2);
}

void RestaurarEstadoControles(QObject* form, kv::Collection& lista)
{
    EstablecerEstadoControles(form, lista, 3);
}

void EstablecerEstadoControles(QObject* form, kv::Collection& lista, int modo)
{
    if (!form || modo < 1 || modo > 3)
        return;
    for (int i = 1; i <= lista.count(); ++i) {
        try {
            const kv::CollectionPtr item = lista.collection(i);
            QObject* control = findControl(form, item->text(QStringLiteral("NAME")),
                                           item->item(QStringLiteral("INDEX")).toLong());
            if (!control)
                continue;
            const bool state = modo == 1 ? true : modo == 2 ? false : item->item(QStringLiteral("ENABLED")).toBool();
            control->setProperty("enabled", state);
        } catch (...) {
            // A control that cannot be found or set is passed over.
        }
    }
}

} // namespace kun
