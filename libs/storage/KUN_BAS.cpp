// Database utilities: column-keyed queries, existence checks, previous-year boxes.
#include "KUN_BAS.h"

#include "DaoLiterals.h"
#include "KUN_COL.h"
#include "KUN_STR.h"
#include "core/vb.h"
#include "platform/MsgBox.h"


namespace kun {

namespace {

// Turns a missing or closed database into a VB error inside the caller's trapped step, and
// otherwise passes the same reference through.
const dao::DatabasePtr& requireDb(const dao::DatabasePtr& db)
{
    if (!db || !db->isOpen())
        throw vb::Error(vb::errObjectNotSet);
    return db;
}

} // namespace

// Fills `rows` with one collection per record, keyed by column name. A `limite` of 0 or less reads
// everything. `columnasClave` takes precedence over `numeracion` for the row keys; with neither,
// rows are added with an empty key. On failure the result is false and `rows` may hold the records
// read before the error, so check the result first.
bool booConsultaBaseDatos(const dao::DatabasePtr& db, kv::Collection& rows, const QString& sql, int limite,
                          const QString& columnasClave, bool formaPar, bool sinRestriccion, bool numeracion)
{
    // Every recordset of the layer is a snapshot; the unrestricted form reads the same rows.
    Q_UNUSED(sinRestriccion);
    vb::Trap t(QStringLiteral("Consulta Base Datos"), platform::vbInformation | platform::vbOKOnly);
    kv::Collection claves;
    t.step([&] {
        kv::Collection partes;
        DescomponerCadena(columnasClave, QStringLiteral(","), &partes, 0, true, false);
        // Collections count from 1. Empty pieces, as from "A,,B", are skipped and add nothing to
        // the key.
        for (int i = 1; i <= partes.count(); ++i)
            if (!partes.text(i).isEmpty())
                claves.add(partes.text(i));
        // Emptied before the query runs, so rows from an earlier call are not mixed with the new
        // ones.
        VaciarColeccion(&rows);
    });
    if (t.failed())
        return false;
    t.step([&] {
        const dao::RecordsetPtr rs = requireDb(db)->openRecordset(sql);
        int contador = 0;
        while (!rs->eof()) {
            ++contador;
            auto row = kv::Collection::create();
            for (int i = 0; i < rs->fieldCount(); ++i) {
                // Row items are stored under the trimmed, upper-case field name, whatever the case
                // used in the SQL.
                const QString name = vb::UCase(vb::Trim(rs->fieldName(i)));
                const kv::Variant& v = rs->value(i);
                // A Null becomes an empty text, so callers cannot tell the two apart.
                const QString value = v.isNull() ? QString() : dao::textOf(v);
                // In pair form each column is a small collection with NOMBRE and VALOR; otherwise
                // it is the bare text. The key building below has to read the value accordingly.
                if (formaPar) {
                    auto par = kv::Collection::create();
                    par->add(name, QStringLiteral("NOMBRE"));
                    par->add(value, QStringLiteral("VALOR"));
                    row->add(par, name);
                } else {
                    row->add(value, name);
                }
            }
            QString key;
            if (claves.count() > 0) {
                QStringList parts;
                // Each part is upper-cased and trimmed, then joined in the order of
                // `columnasClave`: with "COD,ZONA" and the values " a1 " and "norte" the key is
                // "A1_NORTE".
                for (int k = 1; k <= claves.count(); ++k) {
                    const kv::Variant& item = row->item(claves.text(k));
                    const QString text = formaPar ? item.toObjectAs<kv::Collection>()->text(QStringLiteral("VALOR"))
                                                  : item.toString();
                    parts.append(vb::Trim(vb::UCase(text)));
                }
                key = parts.join(QLatin1Char('_'));
            } else if (numeracion) {
                key = kv::key(contador);
            }
            rows.add(row, key);
            // Tested after the row is added, so a `limite` of 1 gives one row and does not move to
            // a second.
            if (limite > 0 && contador >= limite)
                break;
            rs->moveNext();
        }
        rs->close();
    });
    return t.ok();
}

kv::CollectionPtr colConsultaDAO(const dao::DatabasePtr& db, const QString& sql, int limite,
                                 const QString& columnasClave, bool formaPar, bool sinRestriccion, bool numeracion)
{
    // Stays null unless the query succeeds, so partly read rows are not returned. A query that
    // finds nothing gives an empty collection, not null.
    kv::CollectionPtr result;
    vb::Trap t(QStringLiteral("colConsultaDAO"));
    t.step([&] {
        auto rows = kv::Collection::create();
        if (booConsultaBaseDatos(db, *rows, sql, limite, columnasClave, formaPar, sinRestriccion, numeracion))
            result = rows;
    });
    return result;
}

bool booExisteConsulta(const dao::DatabasePtr& db, const QString& nombre)
{
    // Any exception counts as "does not exist". False therefore also covers a null or closed
    // database and a failed lookup.
    try {
        return db && db->isOpen() && db->hasQuery(nombre);
    } catch (...) {
        return false;
    }
}

bool booExisteTabla(const dao::DatabasePtr& db, const QString& nombre)
{
    try {
        return db && db->isOpen() && db->hasTable(nombre);
    } catch (...) {
        return false;
    }
}

// Opens the database just for this test. `tipo` 1 looks for a table and 2 for a stored query;
// another value gives false.
bool booComprobarBaseDatos(const QString& ruta, int tipo, const QString& nombre)
{
    bool result = false;
    vb::Trap t(QStringLiteral("Comprobar Base de Datos"));
    t.step([&] {
        const dao::DatabasePtr db = dao::Database::open(ruta, true, true);
        if (tipo == 1)
            result = booExisteTabla(db, nombre);
        else if (tipo == 2)
            result = booExisteConsulta(db, nombre);
        db->close();
    });
    // An error after the lookup, for example while closing, also turns a found name into false.
    return result && t.ok();
}

// Opens the database at `ruta` and leaves the search to booDAO_ExisteRegistro(), so `valor` must
// already be written as an SQL literal, with its apostrophes if it is a text.
bool booExisteRegistro(const QString& ruta, const QString& tabla, const QString& campo, const QString& valor,
                       const QString& condicion)
{
    bool result = false;
    vb::Trap t(QStringLiteral("booExisteRegistro"));
    t.step([&] {
        const dao::DatabasePtr db = dao::Database::open(ruta, false, true);
        result = booDAO_ExisteRegistro(db, tabla, campo, valor, condicion);
        db->close();
    });
    return result && t.ok();
}

// False means either that no record matches or that the check failed; the result alone does not
// tell which.
bool booDAO_ExisteRegistro(const dao::DatabasePtr& db, const QString& tabla, const QString& campo,
                           const QString& valor, const QString& condicion)
{
    bool result = false;
    vb::Trap t(QStringLiteral("booDAO_ExisteRegistro"));
    t.step([&] {
        // The value goes into the statement as it is: only a number or a well-formed quoted text.
        if (!dao::isNumberLiteral(valor) && !dao::isTextLiteral(valor))
            throw vb::Error(vb::errTypeMismatch);
        // With campo NIF, tabla CLIENTES and valor '12' the text is: SELECT [NIF] FROM [CLIENTES]
        // WHERE [NIF]='12'.
        QString sql = QStringLiteral("SELECT [") + campo + QStringLiteral("] FROM [") + tabla + QStringLiteral("] WHERE [")
                      + campo + QStringLiteral("]=") + valor;
        if (!condicion.isEmpty())
            sql += QStringLiteral(" AND ") + condicion;
        kv::Collection rows;
        // No limit is passed, so every matching record is read before the count is looked at.
        result = booConsultaBaseDatos(db, rows, sql, 0, QString(), false, false) && rows.count() > 0;
    });
    return result && t.ok();
}

// Any answer other than vbYes counts as a refusal.
bool booPreguntarRecuperarEjercicioAnterior()
{
    return platform::MsgBox(QStringLiteral("No se ha encontrado la instalación del programa del ejercicio anterior.\r\n"
                                           "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?"),
                            platform::vbYesNo | platform::vbQuestion, QStringLiteral("Orvalko Kontseilua"))
           == platform::vbYes;
}

// Only informs: the answer is dropped, and what to do about the chosen database stays with the
// caller.
void AvisarBDEjercicioAnteriorIncorrecta()
{
    platform::MsgBox(QStringLiteral("La base de datos escogida no corresponde al programa del ejercicio anterior"),
                     platform::vbInformation | platform::vbOKOnly, QStringLiteral("Orvaliako Kontseilua"));
}

} // namespace kun
