// Common utilities: INI access by folder and file name, the client folder, starting a program
// and waiting for it, Enter as a move to the next control, the version suffix of a caption.
#pragma once

#include "IniFile.h"
#include "core/Variant.h"

#include <QString>
#include <QStringList>

class QObject;

namespace kun {

// Folder (the placeholder "($WINDIR)" in any case for the client folder, "" for the current
// folder) + "/" + file name, trimmed.
kv::Variant varResolverRutaINI(const QString& folder, const QString& fileName);
// The client folder (in place of the Windows folder), without trailing "/".
QString strCarpetaWindows();
// The buffer's first `length` characters ("" for a length of 0 or less).
QString strRecortarBuffer(const QString& buffer, qint32 length);
// The value of a key as the profile reader gives it, at most 1023 characters; the default when
// absent. Failures show a box titled "Leer INI".
QString strLeerINIRuta(const QString& folder, const QString& fileName, const QString& section,
                       const QString& key, const QString& defaultValue);
// Writes a value; false when the write was refused (callers may ignore it). Failures show a box
// titled "Leer INI".
bool EscribirINIRuta(const QString& folder, const QString& fileName, const QString& section,
                     const QString& key, const QString& value);
bool EscribirINIFichero(const QString& path, const QString& section, const QString& key, const QString& value);
// Writes the values in their order as that many calls would, reading and writing the file once.
bool EscribirINIFichero(const QString& path, const QList<IniFile::Valor>& valores);
// Tells the user, once per file for the life of the program, that a setting could not be saved
// in the INI file `path` (a box naming it); for callers whose settings would otherwise be lost
// silently. Later failures on the same file say nothing more.
void AvisarEscrituraINI(const QString& path);

// Starts the program of a command line (program and arguments split as a shell would quote them,
// but never run through a shell); with wait true returns only after it ended. A blank command
// line starts nothing and gives true. A program that cannot be started shows a box titled
// "booLanzarProceso" and gives false. The window style is accepted for the callers and unused.
bool booLanzarProceso(const QString& commandLine, bool wait, qint32& windowStyle);
// The same with the program and its arguments apart (arguments pass unchanged, blanks and quotes
// included).
bool booLanzarProceso(const QString& program, const QStringList& arguments, bool wait);

// Moves the focus to the next control (through the installed keyboard service) and swallows the
// key: the key code becomes 0.
void EnviarTecla_Tab(qint16& keyCode);

// Appends " (vMAJOR.MINOR)", or " (Test vMAJOR.MINOR.REVISION)" when the revision is not 0, to the
// form's "windowTitle" property.
void MostrarVersionTitulo(QObject* form, int major, int minor, int revision);
// The same with the program's version (application version "MAJOR.MINOR", TERCIO_REVISION).
void MostrarVersionTitulo(QObject* form);

} // namespace kun
