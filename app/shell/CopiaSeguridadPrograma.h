// The backup copies of the main program: the backup library's manager installed behind the main
// window's backup and restore commands.
#pragma once

namespace tercio {

// Fills componentes().crearGestorCopiaSeguridad.
void InstalarCopiaSeguridad();

} // namespace tercio
