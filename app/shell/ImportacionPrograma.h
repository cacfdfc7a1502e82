// The import of the main program: the import manager with this program's import call-backs,
// installed as the library behind the main window's import command.
#pragma once

namespace tercio {

// Fills componentes().crearGesImportacion.
void InstalarImportacion();

} // namespace tercio
