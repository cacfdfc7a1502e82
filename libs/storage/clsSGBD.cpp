// Database engine operations over the DAO-like layer.
#include "clsSGBD.h"

#include "DaoLiterals.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <algorithm>

namespace gbd {

namespace {

// Turns name lists or SQL text into recordsets and copies their records into collections, runs
// action statements, and compares a database with a design description. A row read goes from
// booRecuperarDatos_Extendida through strConstruirSELECT, when no text is given, to booConsulta
// and then record by record to booObtenerValores_Extendida. Failures are mostly caught here and
// come back as false or an empty text, with a box where the method shows one. booEjecutarSQL and
// booEjecutarPreparada share the last-error fields, which is why their order matters to whoever
// reads booClaveDuplicada.
const dao::DatabasePtr& requireDbSgbd(const dao::DatabasePtr& db)
{
    if (!db || !db->isOpen())
        throw vb::Error(vb::errObjectNotSet);
    return db;
}

// A query's answer, read as a recordset or as packed rows: reset when the query fails.
template <class Respuesta, class Abrir> bool consultar(Respuesta& respuesta, Abrir abrir)
{
    vb::Trap t(QStringLiteral("Consulta SQL"));
    t.step([&] { respuesta = abrir(); });
    // The caller's pointer may still hold an earlier answer; dropping it keeps that from being
    // taken for the result of this query.
    if (t.failed())
        respuesta.reset();
    return t.ok();
}

void empty(kv::Collection& c)
{
    while (c.count() > 0)
        c.remove(1);
}

} // namespace

// Null, an empty text and a text of blanks all come out empty, so a caller cannot tell them apart
// afterwards.
QString strValorLeido(const kv::Variant& valor)
{
    return valor.isNull() ? QString() : vb::Trim(dao::textOf(valor));
}

// Names A and B give [A],[B]. The same format serves the fields, the tables and the ORDER BY list.
QString clsSGBD::strListaCampos(kv::Collection& campos)
{
    QString text;
    vb::Trap t(QStringLiteral("Lista Campos"));
    t.step([&] {
        for (int i = 1; i <= campos.count(); ++i) {
            if (!text.isEmpty())
                text += QLatin1Char(',');
            text += QLatin1Char('[') + campos.text(i) + QLatin1Char(']');
        }
    });
    return t.ok() ? text : QString();
}

// Fields COD and DES, table T, no condition and order ORD give SELECT DISTINCT [COD],[DES] FROM
// [T] ORDER BY [ORD], apart from an extra blank where WHERE would stand. Several tables are joined
// by commas, so the condition must relate them or every combination of rows is returned.
QString clsSGBD::strConstruirSELECT(kv::Collection& campos, kv::Collection& tablas, const QString& where,
                                    kv::Collection& orden)
{
    QString text;
    vb::Trap t(QStringLiteral("Construir SELECT"));
    t.step([&] {
        const QString fields = strListaCampos(campos);
        const QString tables = QStringLiteral("FROM ") + strListaCampos(tablas);
        // A condition of blanks counts as none; a bare WHERE would be a syntax error.
        const QString wherePart = vb::Trim(where).isEmpty() ? QString() : QStringLiteral("WHERE ") + where;
        const QString orderPart = orden.count() > 0 ? QStringLiteral("ORDER BY ") + strListaCampos(orden) : QString();
        text = vb::Trim(QStringLiteral("SELECT DISTINCT ") + fields + QLatin1Char(' ') + tables + QLatin1Char(' ')
                        + wherePart + QLatin1Char(' ') + orderPart);
    });
    return t.ok() ? text : QString();
}

// The row gets one entry per field even after a failure, to keep positions in step with campos. If
// the second of three fields fails, the row is first value, empty, empty; one box is shown and the
// result is false.
bool clsSGBD::booObtenerValores_Extendida(dao::Recordset& rs, kv::Collection& campos, kv::Collection& valores,
                                          bool indexar)
{
    bool ok = true;
    empty(valores);
    for (int i = 1; i <= campos.count(); ++i) {
        QString name;
        QString value;
        // A new trap for each field, so t.failed() below speaks of this field alone and not of an
        // earlier one.
        vb::Trap t{QString()};
        t.quiet([&] {
            name = campos.text(i);
            if (ok) {
                value = strValorLeido(rs.value(name));
            }
        });
        // After a failure the later fields are no longer read: they come as the empty text.
        t.quiet([&] { valores.add(value, indexar ? name : QString()); });
        if (t.failed()) {
            // ok is still true only at the first failure, which limits the boxes to one per
            // record.
            if (ok)
                platform::MsgBox(t.lastDescription(), platform::vbInformation,
                                 QStringLiteral("booObtenerValores '") + name + QLatin1Char('\''));
            ok = false;
        }
    }
    return ok;
}

bool clsSGBD::booObtenerValores(dao::Recordset& rs, kv::Collection& campos, kv::Collection& valores, bool& indexar)
{
    return booObtenerValores_Extendida(rs, campos, valores, indexar);
}

bool clsSGBD::booConsulta(const dao::DatabasePtr& db, const QString& sql, dao::RecordsetPtr& rs,
                          const dao::Parameters& valores)
{
    // The check of the handle runs inside the callable, so a null or closed database is caught by
    // the trap in consultar and reported like a failed query.
    return consultar(rs, [&] { return requireDbSgbd(db)->openRecordset(sql, valores); });
}

bool clsSGBD::booConsulta(const dao::DatabasePtr& db, const QString& sql, dao::PackedRowsPtr& filas,
                          const dao::Parameters& valores)
{
    return consultar(filas, [&] { return requireDbSgbd(db)->openPacked(sql, valores); });
}

bool clsSGBD::booRecuperarDatos_Extendida(const dao::DatabasePtr& db, kv::Collection& campos, kv::Collection& tablas,
                                          const QString& where, kv::Collection& orden, kv::Collection& datos,
                                          const QString& sql, bool indexar)
{
    bool ok = false;
    vb::Trap t(QStringLiteral("booRecuperarDatos"));
    t.step([&] {
        // Emptied before anything can fail, so rows of an earlier call are not mistaken for an
        // answer.
        empty(datos);
        const QString statement = sql.isEmpty() ? strConstruirSELECT(campos, tablas, where, orden) : sql;
        // ok is still false here, so returning without a statement or a recordset reports failure.
        if (statement.isEmpty())
            return;
        dao::RecordsetPtr rs;
        if (!booConsulta(db, statement, rs))
            return;
        bool failed = false;
        while (!rs->eof()) {
            // Filled at the first record, so a query without rows leaves an empty list empty. A
            // list given by the caller is kept and decides which fields are read and in what
            // order.
            if (campos.count() == 0)
                for (const QString& name : rs->fieldNames())
                    campos.add(name);
            // After a record that could not be read the rest are only stepped over, without
            // further boxes. The rows read before it stay in datos, though the result is false.
            if (!failed) {
                auto row = kv::Collection::create();
                if (booObtenerValores_Extendida(*rs, campos, *row, indexar))
                    datos.add(row);
                else
                    failed = true;
            }
            rs->moveNext();
        }
        rs->close();
        // Set last, so an exception in any earlier call leaves the result false.
        ok = !failed;
    });
    return ok && t.ok();
}

bool clsSGBD::booRecuperarDatos(const dao::DatabasePtr& db, kv::Collection& campos, kv::Collection& tablas,
                                const QString& where, kv::Collection& orden, kv::Collection& datos, const QString& sql)
{
    return booRecuperarDatos_Extendida(db, campos, tablas, where, orden, datos, sql, false);
}

// Repeats until the file opens or the user declines. On a false result db is null, whatever it
// held before the call.
bool clsSGBD::booAbrirBaseDatos(dao::DatabasePtr& db, const QString& path, bool exclusivo, bool soloLectura,
                                bool noMensajes)
{
    for (;;) {
        try {
            db = dao::Database::open(path, exclusivo, soloLectura);
            return true;
        } catch (...) {
            db.reset();
            if (noMensajes)
                return false;
            const vb::Error e = vb::toError(std::current_exception());
            const int answer = platform::MsgBox(e.description(), platform::vbRetryCancel | platform::vbExclamation,
                                                QStringLiteral("Base de Datos"));
            if (answer != platform::vbRetry)
                return false;
        }
    }
}

namespace {

// SQLite's NOCASE folds ASCII letters only: names equal under it have the same ASCII capitals.
QString mayusculasASCII(QString nombre)
{
    // Only a to z change: "año" becomes "AñO". A Unicode upper-casing would also change ñ and make
    // names equal that NOCASE keeps apart.
    for (QChar& c : nombre)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return nombre;
}

bool esASCII(const QString& nombre)
{
    return std::all_of(nombre.begin(), nombre.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The columns of every table, read at once, by their names in ASCII capitals.
QHash<QString, QStringList> leerTablas(const dao::Database& db)
{
    QHash<QString, QStringList> r;
    for (auto& [tabla, campos] : db.tablesFields())
        r.insert(mayusculasASCII(tabla), std::move(campos));
    return r;
}

} // namespace

// Looks for a table first and for a saved query only when there is no such table, then checks the
// fields against the one found. Entries of CAMPOS are removed as they are checked, including the
// one reported missing. Without a CAMPOS collection only the existence of the table or query is
// checked.
bool clsSGBD::booValidarTabla(const dao::DatabasePtr& db, kv::Collection& entrada, const QHash<QString, QStringList>* tablas)
{
    const QString title = QStringLiteral("Comprobación del diseño de la Base de Datos");
    const QString name = entrada.text(QStringLiteral("TABLA"));
    const kv::CollectionPtr campos = entrada.collection(QStringLiteral("CAMPOS"));
    QString kind = QStringLiteral("Tabla");
    QStringList fields;
    // The columns of the table of that name. An ASCII name is found among all the tables read at
    // once as NOCASE would match it; any other is asked of the file, not being a table told by
    // errItemNotFound alone.
    bool tabla = true;
    const QString sinCorchetes = dao::unbracket(name);
    // The map is usable only for ASCII names, since its keys are folded that way; with a null map
    // each name is asked of the file.
    if (tablas && esASCII(sinCorchetes)) {
        const auto it = tablas->constFind(mayusculasASCII(sinCorchetes));
        tabla = it != tablas->constEnd();
        if (tabla)
            fields = *it;
    } else {
        try {
            fields = db->tableFields(name);
        } catch (const vb::Error& e) {
            // Other errors say nothing about whether the table exists, so they go on to the trap
            // in booValidarDisenoBaseDatos instead of starting the search for a query.
            if (e.number() != dao::errItemNotFound)
                throw;
            tabla = false;
        }
    }
    if (!tabla) {
        if (!db->hasQuery(name)) {
            platform::MsgBox(QStringLiteral("No existe la tabla ni la consulta '") + name + QStringLiteral("' en la base de datos."),
                             platform::vbInformation, title);
            return false;
        }
        kind = QStringLiteral("consulta");
        fields = db->queryDef(name)->fieldNames();
    }
    while (campos && campos->count() > 0) {
        const QString field = campos->text(1);
        campos->remove(1);
        // Qt's comparison ignores case beyond ASCII as well, so field names match more loosely
        // than table names do in the map.
        if (!fields.contains(dao::unbracket(field), Qt::CaseInsensitive)) {
            platform::MsgBox(QStringLiteral("No existe el campo '") + field + QStringLiteral("' en la ") + kind
                                 + QStringLiteral(" '") + name + QStringLiteral("' de la base de datos."),
                             platform::vbInformation, title);
            return false;
        }
    }
    return true;
}

// Stops at the first entry that does not fit; that entry is already removed, while the ones after
// it remain in diseno. An empty design is valid as long as the database is open.
bool clsSGBD::booValidarDisenoBaseDatos(const dao::DatabasePtr& db, kv::Collection& diseno)
{
    bool ok = true;
    vb::Trap t(QStringLiteral("Validación del diseño de la base de datos"));
    t.step([&] {
        requireDbSgbd(db);
        // The tables and views are looked up in one read of the file, not one per lookup.
        const dao::ReadPhase lectura(db);
        const QHash<QString, QStringList> columnas = diseno.count() > 0 ? leerTablas(*db) : QHash<QString, QStringList>();
        while (ok && diseno.count() > 0) {
            // The pointer is taken before the removal because booValidarTabla still needs the
            // entry afterwards.
            const kv::CollectionPtr entrada = diseno.collection(1);
            diseno.remove(1);
            ok = booValidarTabla(db, *entrada, &columnas);
        }
    });
    return ok && t.ok();
}

// The previous error is cleared first, so the number read afterwards belongs to this statement.
// With mensajeError true and mensajeSiDuplicado false, a duplicate key shows no box, returns false
// and leaves booClaveDuplicada true; any other error shows the box with the statement.
bool clsSGBD::booEjecutarSQL(const QString& sql, bool mensajeError, bool mensajeSiDuplicado, const dao::DatabasePtr& db)
{
    m_lngUltimoError = 0;
    m_strUltimoError.clear();
    try {
        requireDbSgbd(db)->execute(sql);
        return true;
    } catch (...) {
        const vb::Error e = vb::toError(std::current_exception());
        m_lngUltimoError = e.number();
        // The text is looked up by number, first among the database errors and then among the
        // general ones; the exception's own description is used only when both are empty.
        m_strUltimoError = dao::errorText(e.number());
        if (m_strUltimoError.isEmpty())
            m_strUltimoError = vb::errorDescription(e.number());
        if (m_strUltimoError.isEmpty())
            m_strUltimoError = e.description();
        if (mensajeError && (mensajeSiDuplicado || m_lngUltimoError != dao::errDuplicateKey))
            platform::MsgBox(m_strUltimoError + QStringLiteral("\r\n\r\n") + sql, platform::vbInformation,
                             QStringLiteral("Error de grabación en Base de Datos "));
        return false;
    }
}

bool clsSGBD::booEjecutarPreparada(const QString& sql, std::span<const dao::BoundValue> valores,
                                   const dao::DatabasePtr& db)
{
    // Tested directly instead of through requireDbSgbd, since a missing database must give a plain
    // false here.
    if (!db || !db->isOpen())
        return false;
    try {
        db->executePrepared(sql, valores);
    } catch (...) {
        return false;
    }
    // Reached only on success. A false result leaves the error of an earlier booEjecutarSQL in
    // place, so booClaveDuplicada says nothing about this call then.
    m_lngUltimoError = 0;
    m_strUltimoError.clear();
    return true;
}

// Leaves the last-error fields alone on success as well as on failure, because it is a read. When
// the engine call throws, valor keeps what the caller had in it.
bool clsSGBD::booValorPreparado(const QString& sql, std::span<const dao::BoundValue> valores,
                                const dao::DatabasePtr& db, dao::BoundValue& valor)
{
    if (!db || !db->isOpen())
        return false;
    try {
        valor = db->firstValuePrepared(sql, valores);
    } catch (...) {
        return false;
    }
    return true;
}

// Each item of parametros is itself a collection with PARAMETRO and VALOR. All values are set
// before the recordset is opened, as the query runs with them.
bool clsSGBD::booObtenerDatosQuery(const dao::DatabasePtr& db, const QString& nombreQuery, kv::Collection& parametros,
                                   kv::Collection& resultado)
{
    vb::Trap t(QStringLiteral("booObtenerDatosQuery"));
    dao::QueryDefPtr qd;
    dao::RecordsetPtr rs;
    t.step([&] { qd = requireDbSgbd(db)->queryDef(nombreQuery); });
    t.step([&] { empty(resultado); });
    if (qd) {
        t.step([&] {
            for (int i = 1; i <= parametros.count(); ++i) {
                const kv::CollectionPtr p = parametros.collection(i);
                qd->setParameter(p->text(QStringLiteral("PARAMETRO")), p->item(QStringLiteral("VALOR")));
            }
            rs = qd->openRecordset();
        });
    }
    if (rs && rs->recordCount() > 0) {
        // moveNext is inside the step, so a record that throws would be met again and again;
        // t.ok() ends the loop in that case.
        while (!rs->eof() && !rs->bof() && t.ok()) {
            t.step([&] {
                auto row = kv::Collection::create();
                for (int i = 0; i < rs->fieldCount(); ++i) {
                    const kv::Variant& v = rs->value(i);
                    // Null becomes an empty text as in strValorLeido, but no trimming is applied
                    // here, so the two kinds of row read can differ in blanks at the ends.
                    row->add(v.isNull() ? QString() : dao::textOf(v), rs->fieldName(i));
                }
                resultado.add(row);
                rs->moveNext();
            });
        }
    }
    // Closing stands outside the steps so that it also happens after a failed row, the recordset
    // before the query it came from.
    if (rs)
        rs->close();
    if (qd)
        qd->close();
    return t.ok();
}

} // namespace gbd
