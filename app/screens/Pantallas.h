// Routines the main program's edit windows share over the screen manager (the manager itself and
// the field-enabling routine are the records library's, in TERCIO_MAIN.h).
#pragma once

#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"

#include <QString>

namespace tercio {

// Adds a sort entry {CAMPO, TIPO_ORDEN} (direction "ASC" or "DESC") to an order collection of
// the SQL manager; a blank field adds nothing.
void AgregarOrden(const QString& p_strCampo, kv::Collection& p_colOrden, const QString& p_strTipoOrden);

} // namespace tercio
