// The filing-file viewer behind the main window's viewer command.
#pragma once

namespace tercio {

// Fills componentes().crearVisor with the viewer library.
void InstalarVisor();

} // namespace tercio
