// Installs the list windows and the picker of a rental's declared party as the shell's launchers
// open them.
#pragma once

namespace tercio {

void InstalarVentanasLista();

} // namespace tercio
