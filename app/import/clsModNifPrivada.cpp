// The change of a tax identifier: the window's forbidden list and the follow-up updates of a
// represented party that had no tax id of its own.
#include "clsModNifPrivada.h"

#include "DaoLiterals.h"
#include "RegistroComun.h"
#include "TERCIO_MAIN.h"
#include "core/Error.h"
#include "core/vb.h"

#include <optional>

namespace tercio {

namespace {

// Returns a reference, so a missing write database must surface here. The throw is meant to happen
// inside a Trap step, where it becomes the step's failure; call this from within t.step.
gbd::clsInterfazAlmacDAO36& almacen()
{
    if (!gobjBDEscritura)
        throw vb::Error(vb::errObjectNotSet);
    return *gobjBDEscritura;
}

} // namespace

bool F_NIF::booAgregarNif(const QString& p_strNif, const QString& p_strMensaje)
{
    // Listed identifiers are kept trimmed and upper-cased, so the comparison below can be exact.
    // After " 12345678z " is stored as "12345678Z", adding "12345678z" returns false and the first
    // message stays.
    const QString nif = vb::UCase(vb::Trim(p_strNif));
    for (const auto& p : colNifsProhibidos)
        if (p.first == nif)
            return false;
    // A message of blanks is stored as an empty one, which selects the default text; any other
    // message is kept untrimmed.
    colNifsProhibidos.append({ nif, vb::Trim(p_strMensaje).isEmpty() ? QString() : p_strMensaje });
    return true;
}

bool clsModNifPrivada::booPoneraCeroCodRep(std::int32_t p_lngCodOper)
{
    vb::Trap t(QStringLiteral("Actualiza Cód. Representante"));
    t.step([&] {
        if (!almacen().booEjecutarSQL(
                QStringLiteral("UPDATE DECLARADO SET COD_REP = '0'  WHERE COD_OPER = ") + QString::number(p_lngCodOper),
                false, false))
            t.fail();
    });
    return t.ok();
}

bool clsModNifPrivada::booTraspasarNombreDeRepresentado_a_Persona(const QString& p_strNif, std::int32_t p_lngCodOper)
{
    vb::Trap t(QStringLiteral("Modificar Nombre Persona"));
    QString nombre;
    // The name has to be read before the updates, because the first of them empties NOMBRE_REP.
    t.step([&] {
        kv::Collection filas;
        if (!almacen().booRecuperarDatosSQL(
                QStringLiteral("SELECT NOMBRE_REP FROM DECLARADO WHERE COD_OPER = ") + QString::number(p_lngCodOper),
                filas))
            throw vb::Error(vb::errObjectNotSet);
        if (filas.count() == 0) {
            // No such operation: no person loses its name.
            t.fail();
            return;
        }
        // Both collections count from 1. A null name is carried over as an empty one and is not
        // treated as a failure.
        const kv::Variant v = filas.collection(1)->item(1);
        nombre = v.isNull() || v.isEmpty() ? QString() : vb::CStr(v);
    });
    if (t.failed())
        return false;
    // Both updates stand or fall together.
    std::optional<registro::TransaccionEscritura> transaccion;
    // The optional lets the transaction be opened inside a step, so an error while opening it is
    // trapped like the others.
    t.step([&] { transaccion.emplace(); });
    t.step([&] {
        if (!almacen().booEjecutarSQL(
                QStringLiteral("UPDATE DECLARADO SET COD_REP = '0', NOMBRE_REP = '' WHERE COD_OPER = ")
                    + QString::number(p_lngCodOper),
                false, false))
            t.fail();
    });
    if (t.ok())
        t.step([&] {
            if (!almacen().booEjecutarSQL(QStringLiteral("UPDATE PERSONAS SET NOMBRE = ") + dao::quoteText(nombre)
                        + QStringLiteral(" WHERE NIF = ") + dao::quoteText(p_strNif),
                    false, false))
                t.fail();
        });
    // The confirmation comes after both statements have succeeded, and its own failure also turns
    // the answer to false. Testing t.ok() first keeps the optional from being dereferenced when
    // opening it failed.
    if (t.ok() && !transaccion->booConfirmar())
        t.fail();
    return t.ok();
}

} // namespace tercio
