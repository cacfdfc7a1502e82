// The program's set-up once the application object and the platform services exist, before the
// start-up: the program's name and icon, the libraries behind the commands, the busy pointer, the
// windows' titles, placement and focus, the toolkit's texts in the program's language. The
// program and the command tests set the program up through this one call.
#pragma once

class QApplication;

namespace tercio {

void PrepararPrograma(QApplication& app);

} // namespace tercio
