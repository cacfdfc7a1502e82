// Lookup descriptions and the province/country updates of declared parties and persons.
#include "TERCIO_MAIN.h"

#include "DaoLiterals.h"
#include "core/Error.h"
#include "core/vb.h"

namespace tercio {

namespace {

// A trimmed text as a quoted literal, or NULL when it is empty.
QString literalONulo(const QString& texto)
{
    const QString t = vb::Trim(texto);
    return t.isEmpty() ? QStringLiteral("NULL") : dao::quoteText(t);
}

void ejecutar(const QString& sql)
{
    if (!gobjBDEscritura)
        throw vb::Error(vb::errObjectNotSet);
    // The storage shows its own box when the database refuses the statement.
    (void)gobjBDEscritura->booEjecutarSQL(sql, true, true);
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
        if (!gcolListas || !gcolListas->contains(p_strLista))
            return {};
        const kv::CollectionPtr lista = gcolListas->collection(p_strLista);
        const QString codigo = vb::CStr(p_varCodigo);
        if (!lista || !lista->contains(kv::key(codigo)))
            return {};
        const kv::CollectionPtr entrada = lista->collection(kv::key(codigo));
        return entrada && entrada->contains(clave) ? vb::CStr(entrada->item(clave)) : QString();
    } catch (...) {
        return {};
    }
}

void ActualizarDeclarado(const QString& p_strNifDec, const QString& p_strNif, const QString& p_strCodRep,
    const QString& p_strCodigo, const QString& p_strNombre)
{
    vb::Trap t(QStringLiteral("Actualizar Declarado"));
    QString nombre, codigo;
    t.step([&] { nombre = literalONulo(p_strNombre); });
    t.step([&] {
        // The normalised code keeps its filling blanks ("07   ").
        const QString normalizado = strFormatearCodigoProvinciaPais(p_strCodigo);
        codigo = normalizado.isEmpty() ? QStringLiteral("NULL") : dao::quoteText(normalizado);
    });
    t.step([&] {
        QString sql = QStringLiteral("UPDATE DECLARADO SET PROVINCIA_PAIS_COD = ") + codigo
            + QStringLiteral(", PROVINCIA_PAIS = ") + nombre + QStringLiteral(" WHERE NIF = ")
            + dao::quoteText(p_strNif) + QStringLiteral(" AND COD_REP = ") + dao::quoteText(p_strCodRep);
        if (!vb::Trim(p_strNifDec).isEmpty())
            sql += QStringLiteral(" AND NIF_DEC = ") + dao::quoteText(p_strNifDec);
        ejecutar(sql);
    });
}

void ActualizarPersona(
    const QString& p_strNif, const QString& p_strCodigo, const QString& p_strNombre, bool p_booProvincia)
{
    vb::Trap t(QStringLiteral("Actualizar Persona"));
    QString nombre;
    t.step([&] { nombre = literalONulo(p_strNombre); });
    t.step([&] {
        // The code is written as given, always as a quoted literal.
        const QString codigo = dao::quoteText(p_strCodigo);
        const QString sql = p_booProvincia ? QStringLiteral("UPDATE PERSONAS SET PRO_COD = ") + codigo
                + QStringLiteral(", PRO_DES = ") + nombre + QStringLiteral(", PAIS_COD = 0, PAIS_DES = NULL")
                                           : QStringLiteral("UPDATE PERSONAS SET PAIS_COD = ") + codigo
                + QStringLiteral(", PAIS_DES = ") + nombre + QStringLiteral(", PRO_COD = 0, PRO_DES = NULL");
        ejecutar(sql + QStringLiteral(" WHERE NIF = ") + dao::quoteText(p_strNif));
    });
}

} // namespace tercio
