// clsMiniGesObj: SQL texts of values, the mandatory-data check and its error records.
#include "clsMiniGesObj.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace forms {

using kv::Collection;
using kv::Variant;

QString clsMiniGesObj::strValorSQL(const kv::Collection& p_colValores, const QString& p_strObjeto,
                                   const QString& p_strPropiedad)
{
    const QString objeto = vb::UCase(vb::Trim(p_strObjeto));
    const QString prop = vb::UCase(vb::Trim(p_strPropiedad));
    const QString tipo = strPropiedadTipo(objeto, prop);
    if (tipo.isEmpty())
        return {};
    QString out;
    vb::Trap(QStringLiteral("Property get strValor")).step([&] {
        const Variant& v = p_colValores.item(prop);
        if (tipo == strTipoString())
            out = vb::Trim(v.toString()).replace(QLatin1Char('\''), QStringLiteral("''"));
        else if (tipo == strTipoCurrency())
            out = v.toCurrency().toPlain();
        else if (tipo == strTipoLong())
            out = QString::number(v.toLong());
        else if (tipo == strTipoBoolean())
            out = v.toBool() ? QStringLiteral("S") : QString();
    });
    return out;
}

bool clsMiniGesObj::booValidarDatosObligatorios(const QString& p_strObjeto, const kv::Collection& p_colValores,
                                                kv::Collection& p_colErrores)
{
    vb::Trap trap(QStringLiteral("Validar Datos Obligatorios"));
    trap.step([&] { p_colErrores.clear(); });
    const QString verdadero = vb::CStr(Variant(true));
    const kv::CollectionPtr propiedades = colPropiedades(p_strObjeto);
    for (const Variant& n : *propiedades) {
        const QString prop = n.toString();
        if (booPropiedadObligatorio(p_strObjeto, prop) != verdadero)
            continue;
        const QString tipo = strPropiedadTipo(p_strObjeto, prop);
        bool vacio = true;
        trap.step([&] {
            const Variant& v = p_colValores.item(prop);
            if (tipo == strTipoString())
                vacio = vb::Trim(v.toString()).isEmpty();
            else if (tipo == strTipoLong())
                vacio = v.toLong() == 0;
            else if (tipo == strTipoCurrency())
                vacio = v.toCurrency().isZero();
            else
                vacio = false;
        });
        if (vacio)
            AgregarError(prop, strPropiedadDescripcion(p_strObjeto, prop), QStringLiteral("Falta dato obligatorio."),
                         p_colErrores);
    }
    return trap.ok() && p_colErrores.isEmpty();
}

void clsMiniGesObj::AgregarError(const QString& p_strCampo, const QString& p_strDescripcionCampo,
                                 const QString& p_strError, kv::Collection& p_colErrores)
{
    vb::Trap(QStringLiteral("Agregar Error")).step([&] {
        auto r = Collection::create();
        r->add(p_strCampo, QStringLiteral("CAMPO"));
        r->add(p_strDescripcionCampo, QStringLiteral("DESCRIPCION"));
        r->add(p_strError, QStringLiteral("ERROR"));
        p_colErrores.add(r);
    });
}

void clsMiniGesObj::MostrarError(const QString& p_strTitulo, const kv::Collection& p_colError)
{
    const auto entrada = [&](const char* clave) {
        const QString k = QString::fromLatin1(clave);
        return p_colError.contains(k) ? vb::CStr(p_colError.item(k)) : QString();
    };
    const QString descripcion = entrada("DESCRIPCION");
    const QString error = entrada("ERROR");
    QString texto = QStringLiteral("Error: ") + error;
    if (!descripcion.isEmpty())
        texto = QStringLiteral("Campo: ") + descripcion + QStringLiteral("\r\n") + texto;
    platform::MsgBox(texto, platform::vbInformation, p_strTitulo);
}

} // namespace forms
