// The import-marks table of the write database, checked through the import library's marks.
#include "GestorMarcasImportacion.h"

#include "clsGestorMarImpPA.h"

namespace tercio {

bool booComprobarTablaMarcas(const dao::DatabasePtr& p_Dtb)
{
    gimp::clsGestorMarImpPA marcas;
    return marcas.booComprobarBD(p_Dtb);
}

} // namespace tercio
