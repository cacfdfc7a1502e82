// The help pages behind the main window's help menu.
#pragma once

namespace tercio {

// Fills componentes().mostrarAyuda with the help library.
void InstalarAyuda();

} // namespace tercio
