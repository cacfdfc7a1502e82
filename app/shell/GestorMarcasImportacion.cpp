#include "GestorMarcasImportacion.h"

#include "core/Error.h"
#include "platform/MsgBox.h"

namespace tercio {

bool booComprobarTablaMarcas(const dao::DatabasePtr& p_Dtb)
{
    bool ok = true;
    vb::Trap t(QStringLiteral("Comprobar Base de Datos"));
    t.quiet([&] {
        if (!p_Dtb)
            throw vb::Error(vb::errObjectNotSet);
        if (!p_Dtb->hasTable(QStringLiteral("MARCAS_IMPORTACION")))
            p_Dtb->execute(QStringLiteral("CREATE TABLE MARCAS_IMPORTACION (IDENTIFICADOR TEXT(50) COLLATE NOCASE)"));
    });
    if (t.failed()) {
        ok = false;
        platform::MsgBox(QStringLiteral("No se pudo crear la tabla de marcas de importación."), platform::vbInformation,
            QStringLiteral("Comprobar Base de Datos"));
    }
    return ok;
}

} // namespace tercio
