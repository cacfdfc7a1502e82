// The import-marks table of the write database, made sure to exist at start-up and after a
// restore.
#pragma once

#include "DaoDatabase.h"

namespace tercio {

// Makes sure MARCAS_IMPORTACION with its column IDENTIFICADOR exists (the import marks'
// booComprobarBD: created when missing; a table without the column is replaced only when the user
// agrees). False after its box.
bool booComprobarTablaMarcas(const dao::DatabasePtr& p_Dtb);

} // namespace tercio
