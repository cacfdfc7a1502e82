// clsgestorObjetos: counter-keyed collections, box tables and XML variables of an instance.
#include "clsgestorObjetos.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gobj {

// Finds the definition by name and lets it fill p_MAC_IMP. An error on the way leaves result
// false, so true needs both the definition's consent and a trap without failures.
bool clsgestorObjetos::booObtenerMAC_IMP(const Instancia& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                         const kv::CollectionPtr& p_MAC_IMP, bool p_booUtilizarContadorAlternativo,
                                         const QString& p_strIdioma)
{
    bool result = false;
    vb::Trap trap(QStringLiteral("Obtener MAC_IMP"), platform::vbInformation);
    trap.step([&] {
        result = def(p_strNombreObjeto)
                     .booObtenerMAC_IMP(p_ValoresObjeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, p_strIdioma);
    });
    return trap.ok() && result;
}

bool clsgestorObjetos::booObtenerMAC_FIC(const Instancia& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                         const kv::CollectionPtr& p_MAC_FIC,
                                         const kv::Variant& p_booUtilizarContadorAlternativo)
{
    bool result = false;
    vb::Trap trap(QStringLiteral("Obtener MAC_FIC"), platform::vbInformation);
    trap.step([&] {
        // The flag arrives as a Variant and is converted inside the step, so an error in the
        // conversion is trapped like one in the definition.
        result = def(p_strNombreObjeto).booObtenerMAC_FIC(p_ValoresObjeto, p_MAC_FIC, p_booUtilizarContadorAlternativo.toBool());
    });
    return trap.ok() && result;
}

// The definition does the work and fills the caller's p_TablaPartidas; this method adds the lookup
// by name and the error handling.
bool clsgestorObjetos::booObtenerTablaPartidas(const Instancia& p_ValoresObjeto, const QString& p_strNombreObjeto,
                                               const kv::CollectionPtr& p_TablaPartidas, bool p_booTexto)
{
    bool result = false;
    vb::Trap trap(QStringLiteral("Obtener Tabla de Partidas"), platform::vbInformation);
    trap.step([&] {
        result = definicion(p_strNombreObjeto)->booObtenerTablaPartidas(p_ValoresObjeto, p_TablaPartidas, p_booTexto);
    });
    return trap.ok() && result;
}

// Enters one property's value in the box table under the number p_lngPartida. The definition is
// fetched once and used for the type, the value and the entry.
bool clsgestorObjetos::booAgregarItemTablaPartidas(std::int16_t p_lngPartida, const QString& p_strObjeto,
                                                   const QString& p_strPropiedad, const Instancia& p_colValoresObjeto,
                                                   const kv::CollectionPtr& p_colPartidas)
{
    vb::Trap trap(QStringLiteral("booAgregarItemTablaPartidas"), platform::vbInformation);
    DefinicionPtr def;
    if (!trap.step([&] { def = definicion(p_strObjeto); })) {
        platform::MsgBox(QStringLiteral("No se encuentra el objeto '") + p_strObjeto + QStringLiteral("'."),
                         platform::vbInformation);
        return false;
    }
    // Text has no place in the box table, so a STR property is skipped and counted as success; a
    // loop over all properties can call this without filtering.
    if (def->strTipoMemoria(p_strPropiedad) == QLatin1String("STR"))
        return true;
    const QString valor = def->strValorTablaPartidas(p_strPropiedad, p_colValoresObjeto, false);
    const bool entered = def->booAgregarItemTablaPartidas(p_lngPartida, valor, p_colPartidas);
    return trap.ok() && entered;
}

// Builds the marker that stands for a variable: declaration 7 and " nif " give "($0007$NIF$)", and
// -7 gives "($-0007$NIF$)". A longer number is not cut: 12345 stays as it is.
QString clsgestorObjetos::strMarcaVariableXML(std::int32_t p_lngDeclaracion, const QString& p_strVariable)
{
    // Widened to 64 bits before the sign is changed, because -2147483648 has no positive
    // counterpart in 32 bits. Only the digits are padded; padding "-7" directly would give "00-7".
    QString number = QString::number(p_lngDeclaracion < 0 ? -static_cast<qint64>(p_lngDeclaracion) : p_lngDeclaracion)
                         .rightJustified(4, QLatin1Char('0'));
    if (p_lngDeclaracion < 0)
        number.prepend(QLatin1Char('-'));
    return QStringLiteral("($") + number + QLatin1Char('$') + vb::UCase(vb::Trim(p_strVariable)) + QStringLiteral("$)");
}

// A null result means failure, while an empty list means that no property has an XML variable.
// Callers must keep the two apart.
kv::CollectionPtr clsgestorObjetos::colObtenerCamposVariableXML(const QString& p_strObjeto)
{
    vb::Trap trap(QStringLiteral("colObtenerCamposVariableXML"), platform::vbInformation);
    DefinicionPtr def;
    // The name is trimmed and upper-cased for the lookup, but the message below shows it as the
    // caller gave it.
    if (!trap.step([&] { def = definicion(vb::UCase(vb::Trim(p_strObjeto))); })) {
        platform::MsgBox(QStringLiteral("No se pudo recuperar la definición del objeto '") + p_strObjeto
                             + QStringLiteral("'."),
                         platform::vbInformation);
        return nullptr;
    }
    auto lista = kv::Collection::create();
    trap.step([&] {
        for (const kv::Variant& item : coleccion(def->Propiedades())) {
            const auto fila = item.toObjectAs<kv::Collection>();
            const QString variable = coleccion(fila).text(QStringLiteral("VAR_XML"));
            // Properties without an XML variable are left out, so each row of the list has a
            // non-empty VAR_XML.
            if (variable.isEmpty())
                continue;
            auto campo = kv::Collection::create();
            campo->add(fila->text(QStringLiteral("CAMPO")), QStringLiteral("CAMPO"));
            campo->add(variable, QStringLiteral("VAR_XML"));
            lista->add(campo);
        }
    });
    // An error halfway discards the rows gathered so far, so a caller never works with a partial
    // list.
    return trap.ok() ? lista : nullptr;
}

bool clsgestorObjetos::booAsignarVariablesXML(const QString& p_strObjeto, std::int32_t p_lngDeclaracion,
                                              const Instancia& p_colObjeto)
{
    vb::Trap trap(QStringLiteral("booAsignarVariablesXML"), platform::vbInformation);
    const auto lista = colObtenerCamposVariableXML(p_strObjeto);
    if (!lista) {
        platform::MsgBox(QStringLiteral("No se pudo recuperar la lista de campos variable XML"),
                         platform::vbInformation);
        return false;
    }
    // Each field has its own step: an error in one does not stop the rest, but the result becomes
    // false. An empty list runs no step and gives true.
    for (int i = 1; i <= lista->count(); ++i) {
        trap.step([&] {
            const auto campo = lista->collection(i);
            // The marker is text, so asignar accepts it for STR properties and those of unknown
            // type. A CUR property, for example, gets a message and keeps its value.
            const kv::Variant marca = strMarcaVariableXML(p_lngDeclaracion, campo->text(QStringLiteral("VAR_XML")));
            // The returned bool is ignored because it is always false. A refusal shown as a
            // message therefore does not change this method's result.
            AsignarValor(p_strObjeto, campo->text(QStringLiteral("CAMPO")), marca, p_colObjeto);
        });
    }
    return trap.ok();
}

} // namespace gobj
