/*
 * Fills the message catalog from compiled tables and puts its texts on the controls of a form.
 * CargarTabla hands each row to the free CargarMensaje, which picks one language and stores that
 * text through the class's own method. The language must therefore be set before a table is
 * loaded: the other text is not kept.
 */
#include "clsGesMsgDll.h"

#include "core/Error.h"
#include "core/vb.h"

#include <QObject>
#include <QVariant>

namespace gdll {

namespace {

// "7" and "007" both give "M7". strMensaje builds the same key straight from its number, so the
// two forms must stay alike or lookups miss.
QString clave(const QString& codigo) { return QStringLiteral("M") + QString::number(vb::CLng(vb::Val(codigo))); }

// The caption property of a control: "text" for labels and buttons, "title" for frames.
const char* propiedadTitulo(const QObject* o)
{
    // The meta-object lists properties declared by the class, so a dynamic property named "text"
    // does not count here.
    if (o->metaObject()->indexOfProperty("text") >= 0)
        return "text";
    if (o->metaObject()->indexOfProperty("title") >= 0)
        return "title";
    return nullptr;
}

} // namespace

void clsGesMsgDll::CargarMensaje(const QString& p_strMensaje, const QString& p_strCodigo)
{
    vb::Trap t(QStringLiteral("CargarMensaje"));
    t.step([&] {
        if (!m_entradas)
            m_entradas = kv::Collection::create();
        m_entradas->add(kv::Variant(p_strMensaje), clave(p_strCodigo));
    });
}

QString clsGesMsgDll::strMensaje(qint32 p_lngCodigo, const QString& p_strMensajeDefecto) const
{
    if (m_entradas) {
        if (const kv::Variant* v = m_entradas->find(QStringLiteral("M") + QString::number(p_lngCodigo))) {
            if (v->isString())
                return v->toString();
        }
    }
    return QStringLiteral("$") + p_strMensajeDefecto;
}

void clsGesMsgDll::CargarMensajesFormulario(QObject* p_Form) const
{
    if (!p_Form)
        return;
    // The search goes through all levels below the form, but leaves out the form itself.
    const auto controles = p_Form->findChildren<QObject*>();
    for (QObject* control : controles) {
        try {
            const QVariant etiqueta = control->property("Tag");
            const char* prop = propiedadTitulo(control);
            if (!etiqueta.isValid() || !prop)
                continue;
            // " m12 " becomes "M12" and asks for text 12; a bare "M" is too short and is skipped.
            const QString tag = vb::UCase(vb::Trim(etiqueta.toString()));
            const QString titulo = control->property(prop).toString();
            if (tag.size() < 2 || titulo.isEmpty() || !tag.startsWith(QLatin1Char('M')))
                continue;
            control->setProperty(prop, strMensaje(vb::CLng(vb::Val(tag.mid(1))), titulo));
        } catch (...) {
        }
    }
}

void CargarMensaje(clsGesMsgDll& p_objGesMsg, const QString& /*p_strTabla*/, const QString& p_strCodigo,
    const QString& p_strCastellano, const QString& p_strEuskera)
{
    vb::Trap t(QStringLiteral("CargarMensaje"));
    t.step([&] {
        p_objGesMsg.CargarMensaje(
            p_objGesMsg.strIdioma == QLatin1String("E") ? p_strEuskera : p_strCastellano, p_strCodigo);
    });
}

void CargarTabla(clsGesMsgDll& p_objGesMsg, const QString& p_strTabla, const FilaMensaje* p_filas, int p_intFilas)
{
    for (int i = 0; i < p_intFilas; ++i)
        CargarMensaje(p_objGesMsg, p_strTabla, QString::number(p_filas[i].numero), QString::fromUtf16(p_filas[i].cas),
            QString::fromUtf16(p_filas[i].eus));
}

void RefrescarBordesListas(QObject* p_Form)
{
    if (!p_Form)
        return;
    const auto controles = p_Form->findChildren<QObject*>();
    for (QObject* control : controles) {
        try {
            if (!control->inherits("QAbstractItemView"))
                continue;
            // Setting the properties by name lets this code work on a plain QObject, without the
            // widget classes.
            control->setProperty("frameShape", 0); // none
            control->setProperty("frameShape", 1); // a box...
            control->setProperty("frameShadow", 0x0010); // ...of a single plain line
            QMetaObject::invokeMethod(control, "update");
        } catch (...) {
        }
    }
}

} // namespace gdll
