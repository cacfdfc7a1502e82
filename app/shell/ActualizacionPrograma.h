// The update library behind the main window: the update search and wizard, the application
// parameters dialog and the help-pages package installed at start-up.
#pragma once

namespace tercio {

void InstalarActualizaciones();

} // namespace tercio
