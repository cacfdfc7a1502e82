// The program's start-up: the steps from reading the language to opening the main window, the
// managers the main module holds for the run and their release, and the launch of the
// automatic-backup program.
#pragma once

#include "ClsConversionBD.h"
#include "TERCIO_MAIN.h"
#include "clsGestorPantallas.h"

#include <QString>
#include <functional>
#include <memory>

namespace tercio {

class ClsConfInstalacion;
class clsGestorRed;
class Mdi;

// ---- File names of the program and work folders ----
inline const QString kFicheroINI = QStringLiteral("TERCIO_2010.INI");
inline const QString kBDLectura = QStringLiteral("TERCIOR10.MDB");
inline const QString kBDEscritura = QStringLiteral("TERCIOW10.MDB");
inline const QString kBDVacia = QStringLiteral("TERCIOW10VB.MDB");
inline const QString kBDRed = QStringLiteral("TERCION10.MDB");
inline const QString kPaqueteAyuda = QStringLiteral("_HTML.CIN");
inline const QString kCarpetaUsuarios = QStringLiteral("_Usuarios");
inline const QString kFicheroVELTA = QStringLiteral("TERCIO_2010.VELTA");
// The automatic-backup program of the install folder.
inline const QString kProgramaVELTA = QStringLiteral("VELTA");
inline const QString kTitulo = QStringLiteral("Declaración Anual de Operaciones con Terceros");
inline const QString kEjercicio = QStringLiteral("2010");
// The start window's application text.
inline const QString kAplicacionInicio = kTitulo + QStringLiteral("\r\n\r\nModelo 347\r\n");

// ---- Managers held by the main module for the run (the others live in TERCIO_MAIN.h) ----
extern std::shared_ptr<gcs::ClsConversionBD> gobjConversionBD;
// Work folder of this run: the writable program folder, or the network folder.
extern QString gstrCarpetaTrabajo;

// The network manager of the run (null when none was created).
clsGestorRed* gestorRed();
// The folder of the read-only program files (read database, template, help, VELTA).
QString strCarpetaPrograma();
// The writable program folder (program INI, pending tasks, local work folder).
QString strCarpetaDatos();
// Full path of the program INI.
QString strFicheroINI();

// Hooks of the start-up that tests and later parts fill in.
struct HooksInicio {
    // Sets up the installation configuration before it runs (tests answer its dialogs here).
    std::function<void(ClsConfInstalacion&)> prepararInstalacion;
    // Replaces the previous-year recovery of the first start (language in; false: the program
    // must end).
    std::function<bool(const QString& p_strIdioma)> recuperarEjercicioAnterior;
    // Called with the main window before it is shown (tests keep it).
    std::function<void(Mdi&)> mainWindowCreada;
};
HooksInicio& hooksInicio();

// Runs the start-up. On success the main window is shown (modeless, deleted when it closes) and
// returned; on failure the failure box is shown, every manager released, and null returned.
Mdi* Main();

// Releases the managers in their fixed order, each step ignoring errors.
void LiberarGestoresPrograma();

// Writes the automatic-backup keys into the program INI and runs the automatic-backup program
// with the INI's path, waiting for it. False when it cannot be started (its box shown).
bool BooVELTA();

} // namespace tercio
