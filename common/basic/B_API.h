// Starting a program and opening files or folders with their associated program.
#pragma once

#include <QString>

namespace kun::api {

// Starts the program of a command line (split as a shell would quote it, never run through a
// shell); with wait true returns only after it ended. A blank command line gives true. Failure:
// a box titled "booLanzarProceso" with the description, which also goes to errorText; false.
// The window style is accepted for the callers and unused.
bool booLanzarProceso(const QString& commandLine, qint32 windowStyle, bool wait, QString& errorText);

// Asks the desktop service to open a file with its associated program. True when the request was
// made (whether a program opened it is not known). Failures show a box titled
// "Abrir con programa asociado". The window handle, parameters and working folder are unused.
bool booAbrirConProgramaAsociado(qint32 windowHandle, const QString& filePath, const QString& parameters,
                                 const QString& workingFolder);
// Asks the desktop service to open a folder window.
bool booExplorarCarpeta(qint32 windowHandle, const QString& folderPath);

} // namespace kun::api
