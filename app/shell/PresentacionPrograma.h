// The filing of the main program: the filing manager with this program's filing driver, installed
// as the library behind the main window's filing command.
#pragma once

#include <QString>

namespace tercio {

// Section and key of the program INI that name the print-module program (its full path);
// MODIMP/kvm34710 of the program folder when absent.
inline const QString kSeccionPresentacion = QStringLiteral("Presentacion");
inline const QString kClaveModuloImpresion = QStringLiteral("ModuloImpresion");

// Fills componentes().crearGesPresentacion.
void InstalarPresentacion();

} // namespace tercio
