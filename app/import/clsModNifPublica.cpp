// clsModNifPublica: the change of a tax identifier in one table, looked for first in every
// registered table, done whole or not at all.
#include "clsModNifPublica.h"

#include "DaoErrors.h"
#include "DaoLiterals.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <sqlite3.h>

namespace tercio {

namespace {

const QString kTituloPregunta = QStringLiteral("Orvalko Kontseilua");

// A savepoint of one change: rolled back and released unless released as done. It nests inside a
// transaction the caller may hold and is a transaction of its own otherwise.
class PuntoGuardado {
public:
    // If the savepoint cannot be opened the constructor throws, and the destructor then does not
    // run, so nothing is rolled back that was never begun.
    explicit PuntoGuardado(dao::Database& p_db)
        : m_db(p_db)
    {
        exec("SAVEPOINT CAMBIO_NIF");
    }
    // Calls SQLite directly because exec throws, and an exception leaving a destructor ends the
    // program. ROLLBACK TO undoes the changes but keeps the savepoint open; the RELEASE after it
    // removes it and, when no outer transaction exists, ends the one the savepoint started.
    ~PuntoGuardado()
    {
        if (!m_hecho) {
            sqlite3_exec(m_db.handle(), "ROLLBACK TO CAMBIO_NIF", nullptr, nullptr, nullptr);
            sqlite3_exec(m_db.handle(), "RELEASE CAMBIO_NIF", nullptr, nullptr, nullptr);
        }
    }
    // A copy would release or roll back the same named savepoint a second time.
    PuntoGuardado(const PuntoGuardado&) = delete;
    PuntoGuardado& operator=(const PuntoGuardado&) = delete;
    void confirmar()
    {
        // The flag is set after the release has succeeded. If RELEASE fails, exec throws and the
        // destructor still rolls the change back.
        exec("RELEASE CAMBIO_NIF");
        m_hecho = true;
    }

private:
    void exec(const char* p_sql)
    {
        if (sqlite3_exec(m_db.handle(), p_sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw vb::Error(dao::errInvalidOperation, QString::fromUtf8(sqlite3_errmsg(m_db.handle())));
    }
    // A plain reference: the database must outlive the savepoint. In booModificacionNif the
    // caller's pointer p_Dtb keeps it alive.
    dao::Database& m_db;
    bool m_hecho = false;
};

// Table and column names cannot be bound as SQL parameters, so they are bracketed and joined into
// the statement text; values go in as parameters.
QString nombre(const QString& p_strNombre) { return dao::bracketName(vb::Trim(p_strNombre)); }

} // namespace

bool clsModNifPublica::booAgregarTabla(const QString& p_strTabla, const QString& p_strCampoNif)
{
    // Order is kept and repeats are not filtered. Names are not checked here, so an unknown table
    // shows up as an error when booModificacionNif queries it.
    m_colTablas.append({ p_strTabla, p_strCampoNif });
    return true;
}

// Works in three stages: look for the new value in the registered tables, ask the user if a named
// person owns it, then write under a savepoint. Errors do not leave the method; they end as false
// with their text in p_strMensaje. False with an empty message is also possible, for instance when
// the user declines.
bool clsModNifPublica::booModificacionNif(const QString& p_strTabla, const QString& p_strCampoNif,
    const QString& p_strMensajeDup, const QString& p_strNifAnterior, const QString& p_strNifNuevo,
    const dao::DatabasePtr& p_Dtb, QString& p_strMensaje, bool p_booTMP1, bool p_booTMP2, bool p_booTMP3,
    const QString& p_strCampo, const kv::Variant& p_varValor, const QString& p_strCampoMarcaError,
    const kv::Variant& p_varValorErrorNif, bool& p_booExistente)
{
    Q_UNUSED(p_booTMP1);
    Q_UNUSED(p_booTMP2);
    Q_UNUSED(p_booTMP3);
    p_strMensaje.clear();
    p_booExistente = false;
    try {
        if (!p_Dtb)
            throw vb::Error(vb::errObjectNotSet);
        dao::Database& db = *p_Dtb;
        const dao::Parameter nuevo { QStringLiteral("NUEVO"), p_strNifNuevo };
        const dao::Parameter anterior { QStringLiteral("ANTERIOR"), p_strNifAnterior };

        // Is the new value in use? The first registered table that holds it answers.
        bool enUso = false;
        // The search covers the registered tables, not just p_strTabla. With the list set up by
        // ModificarNif, a value found in DECLARANTE ends the loop before DECLARADO is queried.
        for (const auto& [tabla, campo] : m_colTablas) {
            const dao::RecordsetPtr rs
                = db.openRecordset(QStringLiteral("SELECT ") + nombre(campo) + QStringLiteral(" FROM ") + nombre(tabla)
                        + QStringLiteral(" WHERE ") + nombre(campo) + QStringLiteral(" = :NUEVO"),
                    { nuevo });
            enUso = rs->recordCount() > 0;
            rs->close();
            if (enUso)
                break;
        }
        // Its owner's name decides whether to ask; nothing is written before the answer.
        if (enUso) {
            QString encontrado;
            try {
                const dao::RecordsetPtr rs = db.openRecordset(QStringLiteral("SELECT ") + nombre(strCampoNombrePersonas)
                        + QStringLiteral(" FROM ") + nombre(strTablaPersonas) + QStringLiteral(" WHERE ")
                        + nombre(strCampoNifPersonas) + QStringLiteral(" = :NUEVO"),
                    { nuevo });
                // No person row, a null name or a blank one leaves the text empty; then no
                // question is asked and p_booExistente stays false.
                if (!rs->eof() && rs->fieldCount() > 0 && !rs->value(0).isNull())
                    encontrado = vb::Trim(vb::CStr(rs->value(0)));
            } catch (const vb::Error& e) {
                platform::MsgBox(e.description(), platform::vbInformation, QStringLiteral("Consulta Base Datos"));
            }
            if (!encontrado.isEmpty()) {
                const QString salto = QStringLiteral("\r\n\r\n");
                const int r = platform::MsgBox(strMSG_NifCoincidente + salto + p_strNifNuevo + QStringLiteral(" - ")
                        + encontrado + salto + strMSG_DeseaContinuar,
                    platform::vbYesNoCancel | platform::vbQuestion, kTituloPregunta);
                // No and Cancel are treated alike. The savepoint is not open yet, so there is
                // nothing to undo.
                if (r != platform::vbYes)
                    return false;
                p_booExistente = true;
            }
        }

        // Opened after the question, so no savepoint is held while the box waits for an answer.
        // From here on, each return or exception before confirmar undoes all the writes, including
        // the deletion below and a copied person row.
        PuntoGuardado punto(db);
        // A person row left behind under an unused new value goes away.
        if (!enUso)
            db.execute(QStringLiteral("DELETE FROM ") + nombre(strTablaPersonas) + QStringLiteral(" WHERE ")
                    + nombre(strCampoNifPersonas) + QStringLiteral(" = :NUEVO"),
                { nuevo });

        const bool conCampo = !vb::Trim(p_strCampo).isEmpty();
        // One condition serves both the UPDATE and the search for the mark, so they address the
        // same rows. With column COD_OPER and value 7 it reads WHERE NIF = :ANTERIOR AND COD_OPER
        // = :VALOR. A null value matches no row, as an SQL comparison with null is not true.
        QString condicion = QStringLiteral(" WHERE ") + nombre(p_strCampoNif) + QStringLiteral(" = :ANTERIOR");
        dao::Parameters parametros { nuevo, anterior };
        if (conCampo) {
            condicion += QStringLiteral(" AND ") + nombre(p_strCampo) + QStringLiteral(" = :VALOR");
            parametros.append({ QStringLiteral("VALOR"), p_varValor });
        }
        QString asignacion = QStringLiteral("UPDATE ") + nombre(p_strTabla) + QStringLiteral(" SET ")
            + nombre(p_strCampoNif) + QStringLiteral(" = :NUEVO");
        // The moved rows lose the mark when one of them carries it.
        if (!vb::Trim(p_strCampoMarcaError).isEmpty()) {
            // A separate parameter list, because this query has no :NUEVO but needs :MARCA.
            dao::Parameters marca { anterior, { QStringLiteral("MARCA"), p_varValorErrorNif } };
            if (conCampo)
                marca.append({ QStringLiteral("VALOR"), p_varValor });
            const dao::RecordsetPtr rs = db.openRecordset(QStringLiteral("SELECT ") + nombre(p_strCampoNif)
                    + QStringLiteral(" FROM ") + nombre(p_strTabla) + condicion + QStringLiteral(" AND ")
                    + nombre(p_strCampoMarcaError) + QStringLiteral(" = :MARCA"),
                marca);
            // Clearing the mark is part of the SET list, so it happens in the same statement as
            // the change of identifier and must be added before the condition is joined on.
            if (rs->recordCount() > 0)
                asignacion += QStringLiteral(", ") + nombre(p_strCampoMarcaError) + QStringLiteral(" = NULL");
            rs->close();
        }
        const QString sql = asignacion + condicion;

        try {
            // A constraint error in SQLite undoes the failed statement but leaves the savepoint
            // open, which is what allows the copy and the second attempt below.
            db.execute(sql, parametros);
        } catch (const vb::Error& e) {
            // The handler tells three cases apart: a duplicate key gives the caller's own message,
            // a missing person row leads to the copy, and any other error returns its description.
            if (e.number() == dao::errDuplicateKey) {
                p_strMensaje = p_strMensajeDup;
                return false;
            }
            if (e.number() != dao::errRelatedRecordRequired) {
                p_strMensaje = e.description();
                return false;
            }
            // The new value has no person row: the old one is copied under it, and once more.
            if (!booDuplicarRegistro(p_Dtb, p_strNifAnterior, p_strNifNuevo))
                return false;
            try {
                db.execute(sql, parametros);
            } catch (const vb::Error& e2) {
                if (e2.number() != dao::errDuplicateKey && e2.number() != dao::errRelatedRecordRequired)
                    p_strMensaje = e2.description();
                return false;
            }
        }
        // The last step, since nothing may fail after the release: from then on the destructor no
        // longer undoes the change.
        punto.confirmar();
        return true;
    } catch (const vb::Error& e) {
        // Unwinding has already destroyed the savepoint object here, so an unconfirmed change is
        // rolled back before the message is handed over.
        p_strMensaje = e.description();
    } catch (...) {
        p_strMensaje = vb::toError(std::current_exception()).description();
    }
    return false;
}

// Copies the person row of p_strNif under p_strNifNuevo and leaves the old row in place, as other
// rows may still refer to it. It opens no savepoint of its own and relies on the caller's. The
// answer is false both when there is no row to copy and when a statement fails.
bool clsModNifPublica::booDuplicarRegistro(
    const dao::DatabasePtr& p_Dtb, const QString& p_strNif, const QString& p_strNifNuevo)
{
    vb::Trap t(QString {});
    bool escrito = false;
    t.step([&] {
        if (!p_Dtb)
            throw vb::Error(vb::errObjectNotSet);
        const QString tabla = nombre(strTablaPersonas);
        const QString clave = nombre(strCampoNifPersonas);
        const dao::RecordsetPtr rs = p_Dtb->openRecordset(QStringLiteral("SELECT * FROM ") + tabla
                + QStringLiteral(" WHERE ") + clave + QStringLiteral(" = :ANTERIOR"),
            { { QStringLiteral("ANTERIOR"), p_strNif } });
        if (rs->eof())
            return;
        // The row is copied in the database itself, the key replaced by the new value, so every
        // column keeps its stored type and value.
        QStringList campos;
        QStringList valores;
        // Builds two lists in step, one position per column. For columns NIF and NOMBRE the result
        // is INSERT INTO PERSONAS (NIF,NOMBRE) SELECT :NUEVO,NOMBRE FROM PERSONAS WHERE NIF =
        // :ANTERIOR. The key column is recognised whatever its case, since the table may spell it
        // differently from strCampoNifPersonas.
        for (const QString& campo : rs->fieldNames()) {
            campos.append(dao::bracketName(campo));
            valores.append(vb::UCase(vb::Trim(campo)) == vb::UCase(vb::Trim(strCampoNifPersonas))
                    ? QStringLiteral(":NUEVO")
                    : dao::bracketName(campo));
        }
        // The field names are already collected, so the reading of the table is closed before the
        // same table is written.
        rs->close();
        p_Dtb->execute(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + campos.join(QLatin1Char(','))
                + QStringLiteral(") SELECT ") + valores.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tabla
                + QStringLiteral(" WHERE ") + clave + QStringLiteral(" = :ANTERIOR"),
            { { QStringLiteral("NUEVO"), p_strNifNuevo }, { QStringLiteral("ANTERIOR"), p_strNif } });
        escrito = true;
    });
    return escrito && t.ok();
}

} // namespace tercio
