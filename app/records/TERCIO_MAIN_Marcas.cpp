// Deleting import marks of the write database.
#include "TERCIO_MAIN_Marcas.h"

#include "core/Error.h"

namespace tercio {

bool clsGestorMarImpEscritura::booDesMarcar(
    const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb, bool p_booTodosLosQueComiencenPor)
{
    vb::Trap t(QStringLiteral("Desmarcar"));
    t.step([&] {
        if (!p_Dtb)
            throw vb::Error(vb::errObjectNotSet);
        if (!p_Dtb->hasTable(QStringLiteral("MARCAS_IMPORTACION")))
            return;
        // Marks are stored trimmed and upper-cased; the column compares without regard to case.
        const QString id = p_strIdentificador.trimmed();
        if (p_booTodosLosQueComiencenPor)
            p_Dtb->execute(
                QStringLiteral("DELETE FROM MARCAS_IMPORTACION WHERE SUBSTR(IDENTIFICADOR, 1, LENGTH(:ID)) = :ID"),
                { { QStringLiteral("ID"), id } });
        else
            p_Dtb->execute(QStringLiteral("DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = :ID"),
                { { QStringLiteral("ID"), id } });
    });
    return t.ok();
}

} // namespace tercio
