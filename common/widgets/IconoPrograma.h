// The program's icon: a form sheet with the model number, drawn at every size a desktop asks
// for. Installed on the application, it is the icon of every window that sets none of its own.
#pragma once

#include <QIcon>

namespace kvw {

QIcon IconoPrograma();

// Makes the program's icon the application's window icon.
void InstalarIconoPrograma();

} // namespace kvw
