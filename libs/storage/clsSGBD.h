// Database engine operations: open, snapshot queries, action statements with failure on error,
// SELECT DISTINCT from name lists, row collections, saved queries with parameters, design check.
#pragma once

#include "DaoDatabase.h"
#include "core/Collection.h"

#include <QHash>
#include <QString>

namespace gbd {

// A stored value as the row reads give it: "" for Null, else its text without blanks at the ends.
QString strValorLeido(const kv::Variant& valor);

class clsSGBD {
public:
    // True when the last failed execution's number is 3022.
    bool booClaveDuplicada() const { return m_lngUltimoError == dao::errDuplicateKey; }
    int lngUltimoError() const { return m_lngUltimoError; }
    const QString& strUltimoError() const { return m_strUltimoError; }

    // Rows (emptied first) from the SQL text, or from a SELECT DISTINCT built from the lists
    // when the text is empty. An empty field list comes back with the recordset's field names.
    bool booRecuperarDatos_Extendida(const dao::DatabasePtr& db, kv::Collection& campos, kv::Collection& tablas,
                                     const QString& where, kv::Collection& orden, kv::Collection& datos,
                                     const QString& sql, bool indexar);
    bool booRecuperarDatos(const dao::DatabasePtr& db, kv::Collection& campos, kv::Collection& tablas,
                           const QString& where, kv::Collection& orden, kv::Collection& datos,
                           const QString& sql = {});
    // "SELECT DISTINCT [a],[b] FROM [t] WHERE .. ORDER BY [..]"; "" on failure (box "Construir SELECT").
    QString strConstruirSELECT(kv::Collection& campos, kv::Collection& tablas, const QString& where,
                               kv::Collection& orden);
    // One record into one row (emptied first); failures box "booObtenerValores '<field>'".
    bool booObtenerValores_Extendida(dao::Recordset& rs, kv::Collection& campos, kv::Collection& valores,
                                     bool indexar);
    bool booObtenerValores(dao::Recordset& rs, kv::Collection& campos, kv::Collection& valores, bool& indexar);
    // Snapshot recordset of a statement, with its "?" bound to the values given; failure: box
    // "Consulta SQL" and false.
    bool booConsulta(const dao::DatabasePtr& db, const QString& sql, dao::RecordsetPtr& rs,
                     const dao::Parameters& valores = {});
    // The same rows packed (dao::PackedRows), failing as above.
    bool booConsulta(const dao::DatabasePtr& db, const QString& sql, dao::PackedRowsPtr& filas,
                     const dao::Parameters& valores = {});
    // Opens a file; without noMensajes a failure offers Retry/Cancel ("Base de Datos").
    bool booAbrirBaseDatos(dao::DatabasePtr& db, const QString& path, bool exclusivo, bool soloLectura,
                           bool noMensajes);
    // Checks (and consumes) a design description; the first missing table or field is shown.
    bool booValidarDisenoBaseDatos(const dao::DatabasePtr& db, kv::Collection& diseno);
    // Runs one action statement; the message depends on the two flags; the error is kept.
    bool booEjecutarSQL(const QString& sql, bool mensajeError, bool mensajeSiDuplicado, const dao::DatabasePtr& db);
    // Runs one statement written for SQLite with its values bound (Database::executePrepared):
    // true as booEjecutarSQL's success; false, with nothing shown or kept, when it failed or did
    // not run (the caller runs its text through booEjecutarSQL for the answer and the box).
    bool booEjecutarPreparada(const QString& sql, std::span<const dao::BoundValue> valores, const dao::DatabasePtr& db);
    // The first value of a query written for SQLite, values bound (Database::firstValuePrepared);
    // false, with nothing shown or kept, when it did not run (the caller reads it through the
    // text path for the answer and the box).
    bool booValorPreparado(const QString& sql, std::span<const dao::BoundValue> valores, const dao::DatabasePtr& db,
                           dao::BoundValue& valor);
    // Saved query with parameters (items keyed PARAMETRO and VALOR) into rows keyed by field name.
    bool booObtenerDatosQuery(const dao::DatabasePtr& db, const QString& nombreQuery, kv::Collection& parametros,
                              kv::Collection& resultado);

private:
    QString strListaCampos(kv::Collection& campos);
    // tablas: every table's columns by its name in ASCII capitals, or null (each asked of the file).
    bool booValidarTabla(const dao::DatabasePtr& db, kv::Collection& entrada, const QHash<QString, QStringList>* tablas);

    int m_lngUltimoError = 0;
    QString m_strUltimoError;
};

} // namespace gbd
