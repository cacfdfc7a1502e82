// The import-marks table of the write database, made sure to exist at start-up and after a
// restore.
#pragma once

#include "DaoDatabase.h"

namespace tercio {

// Creates MARCAS_IMPORTACION (IDENTIFICADOR, text of 50) when the database lacks it. False after
// the box "No se pudo crear la tabla de marcas de importación.".
bool booComprobarTablaMarcas(const dao::DatabasePtr& p_Dtb);

} // namespace tercio
