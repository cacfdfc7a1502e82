// The data-transfer hook: older designs lose the rentals of other accrual years.
#include "clsConversorPersonalizado.h"

#include "DaoDatabase.h"
#include "KUN_FIC.h"
#include "core/Error.h"
#include "platform/MsgBox.h"

namespace tercio {

namespace {

constexpr std::int32_t kVersionLimpia = 3;

} // namespace

QString clsConversorPersonalizado::strSQLEliminarArrendamientos()
{
    // A party whose EJ_DEVENGO is null, empty, 0 or 2010 keeps its rentals; one with 2009 loses
    // them.
    return QStringLiteral("DELETE FROM ARRENDAMIENTO WHERE COD_OPER IN (SELECT COD_OPER FROM DECLARADO "
                          "WHERE EJ_DEVENGO IS NOT NULL AND EJ_DEVENGO <> '' AND EJ_DEVENGO <> 0 "
                          "AND EJ_DEVENGO <> 2010)");
}

bool clsConversorPersonalizado::booTraspasarDatos(gcs::ClsConversionBD& p_objConversorBD, QString& p_strBD1,
    QString& /*p_strBD2*/, QString& p_strNuevaBD1, bool& p_booError)
{
    p_strNuevaBD1.clear();
    vb::Trap trap(QStringLiteral("booTraspasarDatos"));
    std::int32_t version = 0;
    trap.step([&] { version = p_objConversorBD.lngVersionBD(p_strBD1); });
    // When the version could not be read, trap.ok() is false and control falls through to the
    // failure branch below, so an unreadable origin is reported as an error and not as one that
    // needs no work.
    if (trap.ok() && version >= kVersionLimpia)
        return false;

    QString copia;
    bool sqlFallida = false;
    if (trap.ok()) {
        copia = kun::strNombreFicheroTemporal(QString());
        // No exception is raised here, so the trap is marked by hand to reach the common failure
        // exit.
        if (copia.isEmpty() || !kun::booCopiarFichero(p_strBD1, copia))
            trap.fail();
    }
    if (trap.ok()) {
        trap.step([&] {
            const dao::DatabasePtr db = dao::Database::open(copia, true, false);
            try {
                db->execute(strSQLEliminarArrendamientos());
            } catch (const vb::Error&) {
                // The flag tells a failed statement from a failed open or close; the rethrow still
                // lets the trap record the error.
                sqlFallida = true;
                throw;
            }
            db->close();
        });
    }
    if (sqlFallida)
        platform::MsgBox(QStringLiteral("Error SQL al actualizar datos.\r\n\r\n") + strSQLEliminarArrendamientos(),
            platform::vbInformation);
    if (trap.failed()) {
        if (!copia.isEmpty())
            dao::removeDatabaseFile(copia);
        p_booError = true;
        return false;
    }
    // Set only on full success; after a failure the caller finds it empty, as cleared at the
    // start.
    p_strNuevaBD1 = copia;
    return true;
}

} // namespace tercio
