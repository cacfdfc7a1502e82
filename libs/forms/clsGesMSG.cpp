// clsGesMSG: the catalogue of a component's messages and the labelling of its windows.
#include "clsGesMSG.h"

#include "Controles.h"
#include "KUN_BAS.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QWidget>

namespace forms {

using kv::Collection;
using kv::Variant;

namespace {

// A property the control lacks gives nothing, silently.
bool leer(QObject* control, const char* propiedad, QString& valor)
{
    try {
        valor = vb::CStr(roza::LeerPropiedad(control, QString::fromLatin1(propiedad)));
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

void asignar(QObject* control, const char* propiedad, const QString& valor)
{
    try {
        roza::AsignarPropiedad(control, QString::fromLatin1(propiedad), valor);
    } catch (const vb::Error&) {
    }
}

} // namespace

clsGesMSG::clsGesMSG()
    : colMensajes(Collection::create())
{
}

bool clsGesMSG::booCargar(const dao::DatabasePtr& p_Dtb)
{
    vb::Trap trap(QString{});
    trap.step([&] {
        while (colMensajes->count() > 0)
            colMensajes->remove(1);
    });
    const QString sql = QStringLiteral("SELECT ") + strCampoCas + QLatin1Char(',') + strCampoEus + QLatin1Char(',')
        + strCampoCodigo + QStringLiteral(" FROM ") + strTabla;
    Collection filas;
    if (!kun::booConsultaBaseDatos(p_Dtb, filas, sql))
        return false;
    trap.step([&] {
        for (const Variant& v : filas) {
            const auto fila = v.toObjectAs<Collection>();
            auto entrada = Collection::create();
            entrada->add(fila->text(vb::UCase(vb::Trim(strCampoCas))), QStringLiteral("C"));
            entrada->add(fila->text(vb::UCase(vb::Trim(strCampoEus))), QStringLiteral("E"));
            colMensajes->add(entrada, fila->text(vb::UCase(vb::Trim(strCampoCodigo))));
        }
    });
    return trap.ok();
}

QString clsGesMSG::strMensaje(const QString& p_strCodigo)
{
    if (colMensajes && colMensajes->contains(p_strCodigo)) {
        const auto entrada = colMensajes->collection(p_strCodigo);
        if (entrada && entrada->contains(strIdioma))
            return entrada->text(strIdioma);
    }
    platform::MsgBox(QStringLiteral("No se pudo encontrar el mensaje '") + p_strCodigo + QStringLiteral("' en el idioma '")
                         + strIdioma + QStringLiteral("'."),
                     platform::vbInformation);
    return {};
}

void clsGesMSG::CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption, bool p_booCargarMensajesConPrefijoMSG)
{
    if (!p_Form)
        return;
    if (!p_strCodigoCaption.isEmpty())
        asignar(p_Form, "Caption", strMensaje(p_strCodigoCaption));
    const QString msg = QStringLiteral("MSG:");
    const QString ttt = QStringLiteral("TTT:");
    for (QObject* control : roza::ControlesVentana(p_Form)) {
        QString tag;
        if (leer(control, "Tag", tag)) {
            QString codigo = vb::UCase(vb::Trim(tag));
            if (p_booCargarMensajesConPrefijoMSG)
                codigo = codigo.startsWith(msg) ? vb::Trim(codigo.mid(msg.size())) : QString();
            if (!codigo.isEmpty()) {
                const QString texto = strMensaje(codigo);
                asignar(control, "Caption", texto.isEmpty() ? codigo : texto);
            }
        }
        QString tip;
        if (leer(control, "ToolTipText", tip)) {
            tip = vb::UCase(vb::Trim(tip));
            if (tip.startsWith(ttt)) {
                const QString codigo = vb::Trim(tip.mid(ttt.size()));
                const QString texto = strMensaje(codigo);
                asignar(control, "ToolTipText", texto.isEmpty() ? codigo : texto);
            }
        }
    }
}

void clsGesMSG::CargarMensajes(QWidget* p_Form, const QString& p_strCodigoCaption)
{
    if (!p_Form)
        return;
    if (!p_strCodigoCaption.isEmpty())
        asignar(p_Form, "Caption", strMensaje(p_strCodigoCaption));
    for (QObject* control : roza::ControlesVentana(p_Form)) {
        QString tag;
        if (leer(control, "Tag", tag) && !tag.isEmpty())
            asignar(control, "Caption", strMensaje(tag));
    }
}

} // namespace forms
