// Lookup descriptions and the province/country updates of declared parties and persons.
#include "TERCIO_MAIN.h"

#include "RegistroComun.h"

#include "DaoLiterals.h"
#include "core/Error.h"
#include "core/vb.h"

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace tercio {

namespace {

// A trimmed text as a quoted literal, or NULL when it is empty.
QString literalONulo(const QString& texto)
{
    const QString t = vb::Trim(texto);
    return t.isEmpty() ? QStringLiteral("NULL") : dao::quoteText(t);
}

// The trimmed text bound as quoted, or Null when it is empty (as literalONulo writes it).
dao::BoundValue valorONulo(const QString& texto)
{
    const QString t = vb::Trim(texto);
    return t.isEmpty() ? dao::BoundValue() : dao::BoundValue::ofText(t);
}

// Runs the statement with its values bound; when that fails, the same statement as text, for the
// storage's box (a failed statement changed nothing).
void ejecutar(const QString& preparada, std::span<const dao::BoundValue> valores, const std::function<QString()>& texto)
{
    if (!gobjBDEscritura)
        throw vb::Error(vb::errObjectNotSet);
    if (registro::booSentenciasEnlazadas() && gobjBDEscritura->booEjecutarPreparada(preparada, valores))
        return;
    // The storage shows its own box when the database refuses the statement.
    (void)gobjBDEscritura->booEjecutarSQL(texto(), true, true);
}

} // namespace

QString strDescripcionLista(const kv::Variant& p_varCodigo, const QString& p_strLista, const QString& p_strIdioma)
{
    QString clave;
    if (p_strIdioma == QLatin1String("C"))
        clave = QStringLiteral("DES_CAS");
    else if (p_strIdioma == QLatin1String("E"))
        clave = QStringLiteral("DES_EUS");
    else
        return {};
    try {
        // Parties and screens mostly ask for a few places: the description last found is given
        // again for the same list name, code and language while the lists, the list and its row
        // are the same collections, unchanged (held, so that no address is reused; one per thread).
        struct Vista {
            QString lista;
            QString codigo;
            QString clave;
            kv::CollectionPtr listas;
            std::uint64_t revisionListas = 0;
            kv::CollectionPtr coleccion;
            std::uint64_t revisionLista = 0;
            kv::CollectionPtr fila;
            std::uint64_t revisionFila = 0;
            QString descripcion;
        };
        thread_local std::optional<Vista> vista;
        const QString codigo = vb::CStr(p_varCodigo);
        if (vista && gcolListas && vista->listas == gcolListas && vista->revisionListas == gcolListas->revision()
            && vista->revisionLista == vista->coleccion->revision() && vista->revisionFila == vista->fila->revision()
            && vista->codigo == codigo && vista->lista == p_strLista && vista->clave == clave)
            return vista->descripcion;
        // Each level found once (find), not asked for and then fetched.
        const kv::Variant* deLista = gcolListas ? gcolListas->find(p_strLista) : nullptr;
        if (!deLista)
            return {};
        const kv::CollectionPtr lista = deLista->toObjectAs<kv::Collection>();
        const kv::Variant* deEntrada = lista ? lista->find(kv::key(codigo)) : nullptr;
        if (!deEntrada)
            return {};
        const kv::CollectionPtr entrada = deEntrada->toObjectAs<kv::Collection>();
        const kv::Variant* descripcion = entrada ? entrada->find(clave) : nullptr;
        if (!descripcion)
            return {};
        QString texto = vb::CStr(*descripcion);
        vista = Vista { p_strLista, codigo, clave, gcolListas, gcolListas->revision(), lista, lista->revision(), entrada,
            entrada->revision(), texto };
        return texto;
    } catch (...) {
        return {};
    }
}

std::array<dao::BoundValue, 2> ValoresProvinciaPaisDeclarado(const QString& p_strCodigo, const QString& p_strNombre)
{
    std::array<dao::BoundValue, 2> valores;
    valores[1] = valorONulo(p_strNombre);
    const QString normalizado = strFormatearCodigoProvinciaPais(p_strCodigo);
    if (!normalizado.isEmpty())
        valores[0] = dao::BoundValue::ofText(normalizado);
    return valores;
}

std::array<dao::BoundValue, 4> ValoresProvinciaPaisPersona(
    const QString& p_strCodigo, const QString& p_strNombre, bool p_booProvincia)
{
    // The pair given, and the other one as the UPDATE's literals write it: 0 and NULL.
    std::array<dao::BoundValue, 4> valores;
    const std::size_t dado = p_booProvincia ? 0 : 2;
    const std::size_t otro = p_booProvincia ? 2 : 0;
    valores[dado] = dao::BoundValue::ofText(p_strCodigo);
    valores[dado + 1] = valorONulo(p_strNombre);
    valores[otro] = dao::BoundValue::ofInteger(0);
    return valores;
}

void ActualizarDeclarado(const QString& p_strNifDec, const QString& p_strNif, const QString& p_strCodRep,
    const QString& p_strCodigo, const QString& p_strNombre)
{
    vb::Trap t(QStringLiteral("Actualizar Declarado"));
    std::array<dao::BoundValue, 5> valores;
    // The normalised code keeps its filling blanks ("07   ").
    QString normalizado;
    t.step([&] { valores[1] = valorONulo(p_strNombre); });
    t.step([&] {
        normalizado = strFormatearCodigoProvinciaPais(p_strCodigo);
        if (!normalizado.isEmpty())
            valores[0] = dao::BoundValue::ofText(normalizado);
    });
    t.step([&] {
        const bool delDeclarante = !vb::Trim(p_strNifDec).isEmpty();
        valores[2] = dao::BoundValue::ofText(p_strNif);
        valores[3] = dao::BoundValue::ofText(p_strCodRep);
        valores[4] = dao::BoundValue::ofText(p_strNifDec);
        // Texts of their own, kept: the storage finds their statements by the text object. A row
        // that holds both values already, byte for byte, is left alone (it would be written as it
        // is): the same rows end with the same values, without the write.
        static const QString kPreparada = QString::fromLatin1(
            "UPDATE DECLARADO SET PROVINCIA_PAIS_COD = ?1, PROVINCIA_PAIS = ?2 WHERE NIF = ?3 AND COD_REP = ?4"
            " AND (PROVINCIA_PAIS_COD IS NOT ?1 COLLATE BINARY OR PROVINCIA_PAIS IS NOT ?2 COLLATE BINARY)");
        static const QString kPreparadaDeclarante = kPreparada + QStringLiteral(" AND NIF_DEC = ?5");
        ejecutar(delDeclarante ? kPreparadaDeclarante : kPreparada,
            std::span<const dao::BoundValue>(valores.data(), delDeclarante ? 5 : 4), [&] {
                const QString codigo = normalizado.isEmpty() ? QStringLiteral("NULL") : dao::quoteText(normalizado);
                QString sql = QStringLiteral("UPDATE DECLARADO SET PROVINCIA_PAIS_COD = ") + codigo
                    + QStringLiteral(", PROVINCIA_PAIS = ") + literalONulo(p_strNombre)
                    + QStringLiteral(" WHERE NIF = ") + dao::quoteText(p_strNif) + QStringLiteral(" AND COD_REP = ")
                    + dao::quoteText(p_strCodRep);
                if (delDeclarante)
                    sql += QStringLiteral(" AND NIF_DEC = ") + dao::quoteText(p_strNifDec);
                return sql;
            });
    });
}

void ActualizarPersona(const QString& p_strNif, const QString& p_strCodigo, const QString& p_strNombre,
    bool p_booProvincia, std::optional<qint64> p_lngFila)
{
    vb::Trap t(QStringLiteral("Actualizar Persona"));
    std::array<dao::BoundValue, 4> valores;
    t.step([&] { valores[1] = valorONulo(p_strNombre); });
    t.step([&] {
        // The code is written as given, always as a quoted literal.
        valores[0] = dao::BoundValue::ofText(p_strCodigo);
        valores[2] = dao::BoundValue::ofText(p_strNif);
        static const QString kProvincia = QString::fromLatin1(
            "UPDATE PERSONAS SET PRO_COD = ?, PRO_DES = ?, PAIS_COD = 0, PAIS_DES = NULL WHERE NIF = ?");
        static const QString kPais = QString::fromLatin1(
            "UPDATE PERSONAS SET PAIS_COD = ?, PAIS_DES = ?, PRO_COD = 0, PRO_DES = NULL WHERE NIF = ?");
        // The row at the given rowid, when it is the one of the tax id (the tax id is the key, so
        // no other row can be): reached without the search of the tax id's index. Otherwise, or
        // when that run fails (it changed nothing), the row is looked for by its tax id.
        if (p_lngFila && registro::booSentenciasEnlazadas() && gobjBDEscritura && gobjBDEscritura->Dtb()) {
            static const QString kProvinciaFila = kProvincia + QStringLiteral(" AND rowid = ?");
            static const QString kPaisFila = kPais + QStringLiteral(" AND rowid = ?");
            valores[3] = dao::BoundValue::ofInteger(*p_lngFila);
            if (gobjBDEscritura->booEjecutarPreparada(p_booProvincia ? kProvinciaFila : kPaisFila, valores)
                && gobjBDEscritura->Dtb()->recordsAffected() > 0)
                return;
        }
        ejecutar(p_booProvincia ? kProvincia : kPais, std::span<const dao::BoundValue>(valores.data(), 3), [&] {
            const QString codigo = dao::quoteText(p_strCodigo);
            const QString nombre = literalONulo(p_strNombre);
            const QString sql = p_booProvincia ? QStringLiteral("UPDATE PERSONAS SET PRO_COD = ") + codigo
                    + QStringLiteral(", PRO_DES = ") + nombre + QStringLiteral(", PAIS_COD = 0, PAIS_DES = NULL")
                                               : QStringLiteral("UPDATE PERSONAS SET PAIS_COD = ") + codigo
                    + QStringLiteral(", PAIS_DES = ") + nombre + QStringLiteral(", PRO_COD = 0, PRO_DES = NULL");
            return sql + QStringLiteral(" WHERE NIF = ") + dao::quoteText(p_strNif);
        });
    });
}

} // namespace tercio
