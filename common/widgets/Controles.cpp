// Control registry and late-bound property access over the Qt widgets of a window.
#include "Controles.h"

#include "core/Error.h"
#include "core/vb.h"
#include "ctlTextBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>

#include <optional>

namespace roza {

// ---- Registry ----------------------------------------------------------------------------------

RegistroControles::RegistroControles(QWidget* ventana)
    : QObject(ventana)
{
    setObjectName(QStringLiteral("kvRegistroControles"));
}

// The registry is made on first use as a child of the window, so it is destroyed with it and
// buscar finds it by object name. The window must not be null, since a registry without a parent
// could not be found again.
RegistroControles& RegistroControles::de(QWidget* ventana)
{
    if (RegistroControles* r = buscar(ventana))
        return *r;
    return *new RegistroControles(ventana);
}

RegistroControles* RegistroControles::buscar(const QWidget* ventana)
{
    if (!ventana)
        return nullptr;
    // Looking at direct children alone keeps the registry of a nested window from being taken for
    // this window's.
    return ventana->findChild<RegistroControles*>(QStringLiteral("kvRegistroControles"), Qt::FindDirectChildrenOnly);
}

// Builds the lookup key, the same for any letter case and any negative index: ("Cmd", 2) gives
// "cmd(2)", and ("Cmd", -5) gives "cmd(-1)".
QString RegistroControles::clave(const QString& nombre, int indice)
{
    return nombre.toLower() + QLatin1Char('(') + QString::number(indice < 0 ? -1 : indice) + QLatin1Char(')');
}

void RegistroControles::registrar(const QString& nombre, int indice, QObject* control)
{
    // Two records are kept: m_controles answers lookups by key, while m_orden holds the
    // registration order and the name as it was written, for the searches by control.
    m_controles.insert(clave(nombre, indice), control);
    m_orden.append({nombre, indice < 0 ? -1 : indice, control});
}

QObject* RegistroControles::control(const QString& nombre, int indice) const
{
    // An unknown key yields an empty entry, hence null; ObtenerControl turns that into an error.
    return m_controles.value(clave(nombre, indice)).data();
}

QList<QObject*> RegistroControles::controles() const
{
    QList<QObject*> out;
    // Empty entries are passed over, and a control registered under two names is listed once, at
    // its first position.
    for (const Registro& r : m_orden)
        if (r.control && !out.contains(r.control.data()))
            out.append(r.control.data());
    return out;
}

// Searches from the oldest entry, so the first name registered for a control wins. Empty text
// means it is not registered here.
QString RegistroControles::nombre(const QObject* control) const
{
    for (const Registro& r : m_orden)
        if (r.control.data() == control)
            return r.nombre;
    return {};
}

// The answer -1 covers both a control outside any array and one not registered, so
// intIndiceControl asks nombre() first to tell them apart.
int RegistroControles::indice(const QObject* control) const
{
    for (const Registro& r : m_orden)
        if (r.control.data() == control)
            return r.indice;
    return -1;
}

namespace {

// Widgets Qt makes for itself (scroll bars, viewports) carry "qt_" names or none.
bool esControlPropio(const QObject* o)
{
    const QString n = o->objectName();
    return !n.isEmpty() && !n.startsWith(QLatin1String("qt_"));
}

} // namespace

QList<QObject*> ControlesVentana(QWidget* ventana)
{
    if (!ventana)
        return {};
    // A registry, once present, is the sole source: named child widgets that were not registered
    // are left out of the list.
    if (const RegistroControles* r = RegistroControles::buscar(ventana))
        return r->controles();
    QList<QObject*> out;
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (esControlPropio(w))
            out.append(w);
    return out;
}

int intIndiceControl(const QObject* control)
{
    if (!control)
        return -1;
    // Climbs from the control to its ancestors. A registry that does not know the control is
    // passed over, so one in an outer window can still answer.
    for (QObject* p = control->parent(); p; p = p->parent())
        if (auto* w = qobject_cast<QWidget*>(p))
            if (const RegistroControles* r = RegistroControles::buscar(w); r && !r->nombre(control).isEmpty())
                return r->indice(control);
    // Without a registration, the index may come from an "index" property set on the object
    // itself.
    const QVariant v = control->property("index");
    return v.isValid() ? v.toInt() : -1;
}

bool booEsHijaMdi(const QWidget* ventana)
{
    // Counts the MDI frame itself or a widget placed directly in one; a widget deeper inside gives
    // false.
    return ventana
        && (qobject_cast<const QMdiSubWindow*>(ventana) || qobject_cast<const QMdiSubWindow*>(ventana->parentWidget()));
}

QObject* ObtenerControl(QWidget* ventana, const QString& nombre, int indice)
{
    const RegistroControles* r = RegistroControles::buscar(ventana);
    QObject* c = r ? r->control(nombre, indice) : nullptr;
    // Searching by object name is for windows without a registry. Where one exists, a name it
    // lacks is an error even if some widget carries it.
    if (!r && ventana) {
        for (QWidget* w : ventana->findChildren<QWidget*>())
            if (w->objectName().compare(nombre, Qt::CaseInsensitive) == 0
                && intIndiceControl(w) == (indice < 0 ? -1 : indice)) {
                c = w;
                break;
            }
    }
    // The message shows the index just for array elements: 'cmd(2)' against 'cmd'.
    if (!c)
        throw vb::Error(errControlNoEncontrado,
                        QStringLiteral("No se encuentra el control '") + nombre
                            + (indice >= 0 ? QStringLiteral("(") + QString::number(indice) + QLatin1Char(')') : QString())
                            + QLatin1Char('\''));
    return c;
}

// ---- Class names -------------------------------------------------------------------------------

QString strClaseControl(const QObject* control)
{
    // The casts also match derived classes, so the first hit decides and the order of the tests
    // matters. ctlTextBox comes first to keep its own name.
    if (qobject_cast<const kvw::ctlTextBox*>(control))
        return QStringLiteral("ctlTextBox");
    if (qobject_cast<const QLineEdit*>(control))
        return QStringLiteral("TextBox");
    if (qobject_cast<const QLabel*>(control))
        return QStringLiteral("Label");
    if (qobject_cast<const QComboBox*>(control))
        return QStringLiteral("ComboBox");
    if (qobject_cast<const QCheckBox*>(control))
        return QStringLiteral("CheckBox");
    if (qobject_cast<const QRadioButton*>(control))
        return QStringLiteral("OptionButton");
    if (qobject_cast<const QPushButton*>(control))
        return QStringLiteral("CommandButton");
    if (qobject_cast<const QGroupBox*>(control))
        return QStringLiteral("Frame");
    if (qobject_cast<const QAction*>(control))
        return QStringLiteral("Menu");
    // Reached after the control types, so a label without a parent is still "Label" and not
    // "Form". A null control fails all the casts and ends as empty text.
    if (const auto* w = qobject_cast<const QWidget*>(control); w && w->isWindow())
        return QStringLiteral("Form");
    return control ? QString::fromLatin1(control->metaObject()->className()) : QString();
}

QString strNombreControl(const QObject* control)
{
    if (!control)
        return {};
    // The registered name comes before the object name, following the same climb as
    // intIndiceControl, so name and index come from the same registry.
    for (QObject* p = control->parent(); p; p = p->parent())
        if (auto* w = qobject_cast<QWidget*>(p))
            if (const RegistroControles* r = RegistroControles::buscar(w)) {
                const QString n = r->nombre(control);
                if (!n.isEmpty())
                    return n;
            }
    return control->objectName();
}

// ---- Property access ---------------------------------------------------------------------------

namespace {

// Raises the runtime's error for a property or method the object lacks. The ctlTextBox branches
// test for this same number, 438, so the two must stay equal. Being noreturn, it can end a
// function that returns a value.
[[noreturn]] void noAdmite()
{
    throw vb::Error(438);
}

// Converts a value for a text property. Null and objects are refused with their own errors before
// CStr is reached.
QString texto(const kv::Variant& v)
{
    if (v.isNull())
        throw vb::Error(94);
    if (v.isObject())
        throw vb::Error(vb::errTypeMismatch);
    return vb::CStr(v);
}

// Reads a value as on or off: a Boolean directly, the words in English or Spanish, and anything
// else by its number, where nonzero is on.
bool marca(const kv::Variant& v)
{
    if (v.type() == kv::VarType::Boolean)
        return v.toBool();
    if (v.isString()) {
        // The words are tested before Val, which reads a leading number and would take "True" for
        // 0.
        const QString t = vb::UCase(vb::Trim(v.toString()));
        if (t == QLatin1String("TRUE") || t == QLatin1String("VERDADERO"))
            return true;
        if (t == QLatin1String("FALSE") || t == QLatin1String("FALSO"))
            return false;
    }
    // Null is not off: texto raises error 94 for it.
    return vb::Val(texto(v)) != 0.0;
}

std::int32_t entero(const kv::Variant& v)
{
    // True is -1 in the runtime's numbering, not 1; this matters for properties with a checked
    // range, such as a check box's Value.
    if (v.type() == kv::VarType::Boolean)
        return v.toBool() ? -1 : 0;
    return vb::CLng(v.isString() ? vb::Val(v.toString()) : v.toDouble());
}

// Codes 1 and 2 are right and centre; 0 and any other code give left. The vertical flag is
// included because setAlignment replaces both directions at once.
Qt::Alignment alineacion(std::int32_t codigo)
{
    switch (codigo) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The reverse of alineacion. It looks at the horizontal flags alone, so the vertical one does not
// affect the code: 2 becomes centre and reads back as 2.
std::int32_t codigoAlineacion(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return 1;
    if (a & Qt::AlignHCenter)
        return 2;
    return 0;
}

// Tab stop of a widget: off = no keyboard focus by Tab; on restores the widget's own policy.
void tabStop(QWidget* w, bool on)
{
    const char* const kPolitica = "kvPoliticaFoco";
    // The policy is saved on the first call only; saving it again after switching off would record
    // NoFocus and lose the widget's own.
    if (!w->property(kPolitica).isValid())
        w->setProperty(kPolitica, static_cast<int>(w->focusPolicy()));
    const auto propia = static_cast<Qt::FocusPolicy>(w->property(kPolitica).toInt());
    // A StrongFocus button goes to NoFocus when off, which also stops focus by click, and back to
    // StrongFocus when on. A widget whose own policy was NoFocus gets StrongFocus, since restoring
    // it would leave the stop off.
    w->setFocusPolicy(on ? (propia == Qt::NoFocus ? Qt::StrongFocus : propia) : Qt::NoFocus);
}

// Finds a Qt property whatever the letter case, so "Caption" matches "caption". With no match the
// returned property is invalid, which callers must test.
QMetaProperty propiedadQt(const QObject* o, const QString& nombre)
{
    const QMetaObject* mo = o->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i)
        if (QString::fromLatin1(mo->property(i).name()).compare(nombre, Qt::CaseInsensitive) == 0)
            return mo->property(i);
    return {};
}

QVariant aQt(const kv::Variant& v)
{
    switch (v.type()) {
    case kv::VarType::Empty:
    case kv::VarType::Null: return QVariant();
    case kv::VarType::Boolean: return v.toBool();
    case kv::VarType::Integer:
    case kv::VarType::Long: return v.toLong();
    case kv::VarType::Double: return v.toDouble();
    case kv::VarType::String: return v.toString();
    // The remaining types travel as text, and the property's write then decides whether it can
    // convert it.
    default: return vb::CStr(v);
    }
}

kv::Variant deQt(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    // Whole numbers come back as the runtime's 32-bit Long.
    case QMetaType::LongLong: return static_cast<std::int32_t>(v.toLongLong());
    case QMetaType::Double: return v.toDouble();
    // Types without a case of their own are read as text, which is empty when QVariant has no
    // conversion to a string.
    default: return v.toString();
    }
}

// Rests on strClaseControl, so a top-level widget of a known control class is not a form.
bool esFormulario(const QObject* c)
{
    return strClaseControl(c) == QLatin1String("Form");
}

} // namespace

QString strPropiedadPorDefecto(const QObject* control)
{
    if (qobject_cast<const kvw::ctlTextBox*>(control) || qobject_cast<const QLineEdit*>(control)
        || qobject_cast<const QComboBox*>(control))
        return QStringLiteral("Text");
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
        return QStringLiteral("Value");
    if (qobject_cast<const QLabel*>(control))
        return QStringLiteral("Caption");
    return {};
}

namespace {

constexpr char kTag[] = "Tag";

// Name, Index, Tag and geometry, which every control has. True when the property was one of them.
bool asignarComun(QObject* control, const QString& p, const kv::Variant& valor)
{
    if (p == QLatin1String("tag")) {
        // Tag is kept as a property on the object itself, so actions can have one as well as
        // widgets.
        control->setProperty(kTag, texto(valor));
        return true;
    }
    // Raised here for all kinds of control, so that these two names never reach a Qt property of
    // the same name.
    if (p == QLatin1String("name") || p == QLatin1String("index"))
        throw vb::Error(errSoloLectura, QStringLiteral("La propiedad '") + p + QStringLiteral("' es de sólo lectura"));
    // Objects that are not widgets, such as actions, have no geometry; false lets the caller go on
    // to their own properties.
    auto* w = qobject_cast<QWidget*>(control);
    if (!w)
        return false;
    // The number is used as it comes, in pixels; a caller holding twips converts first with
    // intTwipsAPixeles. The other coordinate is passed back unchanged.
    if (p == QLatin1String("left"))
        w->move(entero(valor), w->y());
    else if (p == QLatin1String("top"))
        w->move(w->x(), entero(valor));
    else if (p == QLatin1String("width"))
        w->resize(entero(valor), w->height());
    else if (p == QLatin1String("height"))
        w->resize(w->width(), entero(valor));
    else
        return false;
    return true;
}

std::optional<kv::Variant> leerComun(const QObject* control, const QString& p)
{
    if (p == QLatin1String("tag"))
        return kv::Variant(control->property(kTag).toString());
    if (p == QLatin1String("name"))
        return kv::Variant(strNombreControl(control));
    if (p == QLatin1String("index")) {
        const int i = intIndiceControl(control);
        // A control outside an array raises an error here, whereas intIndiceControl reports it as
        // -1.
        if (i < 0)
            throw vb::Error(343, QStringLiteral("El objeto no es una matriz"));
        return kv::Variant(static_cast<std::int32_t>(i));
    }
    const auto* w = qobject_cast<const QWidget*>(control);
    if (!w)
        return std::nullopt;
    if (p == QLatin1String("left"))
        return kv::Variant(static_cast<std::int32_t>(w->x()));
    if (p == QLatin1String("top"))
        return kv::Variant(static_cast<std::int32_t>(w->y()));
    if (p == QLatin1String("width"))
        return kv::Variant(static_cast<std::int32_t>(w->width()));
    if (p == QLatin1String("height"))
        return kv::Variant(static_cast<std::int32_t>(w->height()));
    // An empty optional means "not a common property", which a Variant alone could not tell from
    // an Empty value.
    return std::nullopt;
}

} // namespace

void AsignarPropiedad(QObject* control, const QString& propiedad, const kv::Variant& valor)
{
    if (!control)
        throw vb::Error(vb::errObjectNotSet);
    // The lower-case copy serves the comparisons here; the name as given goes on to the text
    // control and to the Qt lookup.
    const QString p = propiedad.toLower();
    if (asignarComun(control, p, valor))
        return;

    // An action is not a widget, so it must be handled before the cast below.
    if (auto* a = qobject_cast<QAction*>(control)) {
        if (p == QLatin1String("caption"))
            a->setText(texto(valor));
        else if (p == QLatin1String("enabled"))
            a->setEnabled(marca(valor));
        else if (p == QLatin1String("visible"))
            a->setVisible(marca(valor));
        else if (p == QLatin1String("checked"))
            a->setChecked(marca(valor));
        else if (p == QLatin1String("tooltiptext"))
            a->setToolTip(texto(valor));
        else
            noAdmite();
        return;
    }
    auto* w = qobject_cast<QWidget*>(control);
    if (!w) {
        // Any other object is reached through its Qt properties. A missing or read-only property
        // and a value that write cannot convert all end in 438.
        const QMetaProperty mp = propiedadQt(control, propiedad);
        if (!mp.isValid() || !mp.isWritable() || !mp.write(control, aQt(valor)))
            noAdmite();
        return;
    }

    if (auto* t = qobject_cast<kvw::ctlTextBox*>(w)) {
        try {
            t->setPropertyByName(propiedad, valor);
            return;
        } catch (const vb::Error& e) {
            // Just "no such property" leads on to the names below; any other error, such as a
            // refused value, goes to the caller.
            if (e.number() != 438)
                throw;
        }
        if (p == QLatin1String("tabstop"))
            t->setBooTabStop(marca(valor));
        else if (p == QLatin1String("tooltiptext"))
            t->setStrToolTipText(texto(valor));
        else if (p == QLatin1String("visible"))
            t->setVisible(marca(valor));
        else
            noAdmite();
        return;
    }

    // Members every windowed control answers to.
    const bool conTabStop = !qobject_cast<QLabel*>(w) && !qobject_cast<QGroupBox*>(w) && !esFormulario(w);
    if (p == QLatin1String("enabled")) {
        w->setEnabled(marca(valor));
        return;
    }
    if (p == QLatin1String("visible")) {
        w->setVisible(marca(valor));
        return;
    }
    if (p == QLatin1String("tooltiptext")) {
        w->setToolTip(texto(valor));
        return;
    }
    // For a label, frame or form the test fails, and TabStop runs on to that class's branch and
    // ends in 438.
    if (p == QLatin1String("tabstop") && conTabStop) {
        tabStop(w, marca(valor));
        return;
    }

    if (esFormulario(w)) {
        if (p == QLatin1String("caption"))
            w->setWindowTitle(texto(valor));
        else
            noAdmite();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (p == QLatin1String("text"))
            e->setText(texto(valor));
        else if (p == QLatin1String("maxlength"))
            e->setMaxLength(entero(valor) > 0 ? entero(valor) : 32767);
        else if (p == QLatin1String("alignment"))
            e->setAlignment(alineacion(entero(valor)));
        else
            noAdmite();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        if (p == QLatin1String("caption"))
            l->setText(texto(valor));
        else if (p == QLatin1String("alignment"))
            l->setAlignment(alineacion(entero(valor)));
        else
            noAdmite();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (p == QLatin1String("text")) {
            // The property exists but cannot be set on a list-only combo, hence the read-only
            // error and not 438.
            if (!c->isEditable())
                throw vb::Error(errSoloLectura, QStringLiteral("La propiedad 'Text' es de sólo lectura"));
            c->setEditText(texto(valor));
        } else if (p == QLatin1String("listindex")) {
            const std::int32_t i = entero(valor);
            // With 3 items, -1 to 2 are accepted; -1 leaves nothing selected.
            if (i < -1 || i >= c->count())
                throw vb::Error(380, QStringLiteral("El valor de la propiedad no es válido"));
            c->setCurrentIndex(i);
        } else {
            noAdmite();
        }
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
        if (p == QLatin1String("caption"))
            k->setText(texto(valor));
        else if (p == QLatin1String("value")) {
            // Value has three states here: 0 clear, 1 checked, 2 greyed. Assigning True gives -1
            // through entero and so raises 380, unlike a radio button, which reads its value with
            // marca.
            const std::int32_t v = entero(valor);
            if (v < 0 || v > 2)
                throw vb::Error(380, QStringLiteral("El valor de la propiedad no es válido"));
            k->setCheckState(v == 0 ? Qt::Unchecked : v == 1 ? Qt::Checked : Qt::PartiallyChecked);
        } else
            noAdmite();
    } else if (auto* o = qobject_cast<QRadioButton*>(w)) {
        if (p == QLatin1String("caption"))
            o->setText(texto(valor));
        else if (p == QLatin1String("value"))
            o->setChecked(marca(valor));
        else
            noAdmite();
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // Check boxes and radio buttons are abstract buttons too, so their branches must stay
        // above this one.
        if (p == QLatin1String("caption"))
            b->setText(texto(valor));
        else
            noAdmite();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (p == QLatin1String("caption"))
            g->setTitle(texto(valor));
        else
            noAdmite();
    } else {
        // A control of the program's own: its Qt properties under the runtime names. A plain
        // widget standing for a form inside another window takes a caption as its title.
        const QMetaProperty mp = propiedadQt(w, propiedad);
        if (mp.isValid() && mp.isWritable() && mp.write(w, aQt(valor)))
            return;
        // A property that exists but did not take the value is an error, even when it is called
        // caption; the window title is used only when the class has no such property.
        if (mp.isValid() || p != QLatin1String("caption"))
            noAdmite();
        w->setWindowTitle(texto(valor));
    }
}

kv::Variant LeerPropiedad(const QObject* control, const QString& propiedad)
{
    if (!control)
        throw vb::Error(vb::errObjectNotSet);
    const QString p = propiedad.toLower();
    // Common properties are answered first for every kind of control, in step with
    // AsignarPropiedad.
    if (const auto comun = leerComun(control, p))
        return *comun;
    if (const auto* a = qobject_cast<const QAction*>(control)) {
        if (p == QLatin1String("caption"))
            return a->text();
        if (p == QLatin1String("enabled"))
            return a->isEnabled();
        if (p == QLatin1String("checked"))
            return a->isChecked();
        noAdmite();
    }
    // For an object that is not a widget, w is null: both blocks below are skipped and the Qt
    // property lookup at the end answers.
    const auto* w = qobject_cast<const QWidget*>(control);
    if (const auto* t = qobject_cast<const kvw::ctlTextBox*>(w)) {
        try {
            return t->propertyByName(propiedad);
        } catch (const vb::Error& e) {
            // The same rule as when assigning: 438 lets TabStop be tried here, and other errors
            // pass through.
            if (e.number() != 438)
                throw;
        }
        if (p == QLatin1String("tabstop"))
            return t->booTabStop();
        noAdmite();
    }
    if (w) {
        if (p == QLatin1String("enabled"))
            return w->isEnabled();
        // isVisible also depends on the ancestors: a control set visible in a window not yet shown
        // reads False.
        if (p == QLatin1String("visible"))
            return w->isVisible();
        if (p == QLatin1String("tooltiptext"))
            return w->toolTip();
        // Looks at the policy in force, so a widget that tabStop switched off reads False and one
        // with StrongFocus reads True.
        if (p == QLatin1String("tabstop") && !qobject_cast<const QLabel*>(w) && !qobject_cast<const QGroupBox*>(w))
            return (w->focusPolicy() & Qt::TabFocus) != 0;
        if (esFormulario(w)) {
            if (p == QLatin1String("caption"))
                return w->windowTitle();
        } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
            if (p == QLatin1String("text"))
                return e->text();
            // 32767 is QLineEdit's default limit and stands for "no limit". AsignarPropiedad
            // stores it for 0, so 0 reads back as 0 while 10 reads back as 10.
            if (p == QLatin1String("maxlength"))
                return static_cast<std::int32_t>(e->maxLength() == 32767 ? 0 : e->maxLength());
            if (p == QLatin1String("alignment"))
                return codigoAlineacion(e->alignment());
        } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
            if (p == QLatin1String("caption"))
                return l->text();
            if (p == QLatin1String("alignment"))
                return codigoAlineacion(l->alignment());
        } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
            if (p == QLatin1String("text"))
                return c->currentText();
            if (p == QLatin1String("listindex"))
                return static_cast<std::int32_t>(c->currentIndex());
            // ListCount can be read but has no branch in AsignarPropiedad, where it ends in 438.
            if (p == QLatin1String("listcount"))
                return static_cast<std::int32_t>(c->count());
        } else if (const auto* k = qobject_cast<const QCheckBox*>(w)) {
            if (p == QLatin1String("caption"))
                return k->text();
            if (p == QLatin1String("value"))
                return static_cast<std::int32_t>(k->checkState() == Qt::Unchecked ? 0
                                                 : k->checkState() == Qt::Checked ? 1
                                                                                  : 2);
        } else if (const auto* o = qobject_cast<const QRadioButton*>(w)) {
            if (p == QLatin1String("caption"))
                return o->text();
            if (p == QLatin1String("value"))
                return o->isChecked();
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            if (p == QLatin1String("caption"))
                return b->text();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            if (p == QLatin1String("caption"))
                return g->title();
        }
    }
    const QMetaProperty mp = propiedadQt(control, propiedad);
    // The standard controls and forms answer just to the names above: "readOnly" on a line edit
    // gives 438 although Qt has it. Other widgets and plain objects go on to their Qt properties.
    if (w && (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QLabel*>(w) || qobject_cast<const QComboBox*>(w)
              || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w) || esFormulario(w)))
        noAdmite();
    if (!mp.isValid() || !mp.isReadable())
        noAdmite();
    return deQt(mp.read(control));
}

void LlamarMetodo(QObject* control, const QString& metodo)
{
    if (!control)
        throw vb::Error(vb::errObjectNotSet);
    // SetFocus, in any letter case, is the one method supported; other names raise 438.
    if (metodo.compare(QLatin1String("SetFocus"), Qt::CaseInsensitive) != 0)
        noAdmite();
    // The text control takes the focus through its own method, so the visibility checks below do
    // not apply to it.
    if (auto* t = qobject_cast<kvw::ctlTextBox*>(control)) {
        t->Enfocar();
        return;
    }
    auto* w = qobject_cast<QWidget*>(control);
    if (!w)
        noAdmite();
    // Qt reports no error when a hidden or disabled widget is asked to take the focus; the check
    // makes the refusal visible to the caller.
    if (!w->isVisible() || !w->isEnabled() || !w->window()->isEnabled())
        throw vb::Error(vb::errInvalidCall);
    // With this reason a line edit does not select its whole text, as it would on arrival by Tab.
    w->setFocus(Qt::OtherFocusReason);
}

int intTwipsAPixeles(int twips, const QWidget* referencia)
{
    const QScreen* s = referencia && referencia->screen() ? referencia->screen() : nullptr;
    // Without a reference widget or its screen, 96 dots per inch are assumed, as in
    // intPixelesATwips; the two must agree for sizes to convert back.
    return intTwipsAPixeles(twips, s ? s->logicalDotsPerInch() : 96.0);
}

int intTwipsAPixeles(int twips, double dpi)
{
    // An inch has 1440 twips, so at 96 dpi a pixel is 15. Adding 0.5 before the cast rounds sizes
    // of zero or more to the nearest pixel: 100 twips are 6.67, giving 7.
    return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}

int intPixelesATwips(int pixeles, const QWidget* referencia)
{
    const QScreen* s = referencia && referencia->screen() ? referencia->screen() : nullptr;
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    // Pixels are coarser than twips, so a round trip need not return the first number: 100 twips
    // give 7 pixels, and those give 105 twips at 96 dpi.
    return static_cast<int>(pixeles * 1440.0 / dpi + 0.5);
}

} // namespace roza
