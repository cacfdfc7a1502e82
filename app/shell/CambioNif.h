// The change of a tax identifier (window F_NIF) as the list windows reach it.
#pragma once

namespace tercio {

// Fills componentes().crearModNifPrivada: each change works on the write database of the work
// folder.
void InstalarCambioNif();

} // namespace tercio
