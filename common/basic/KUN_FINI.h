// INI values and the client-wide INI file.
#pragma once

#include "IniFile.h"
#include "core/Variant.h"

#include <QString>

namespace kun {

class IniSnapshot;

// The value of a key, trimmed, at most 255 characters; the trimmed default when the file, the
// section or the key is absent. A failing step shows its description in a box with the OK button
// and the application's title.
QString strLeerINI(const kv::Variant& file, const QString& section, const QString& key,
                   const QString& defaultValue);
// The same reading from a file parsed once.
QString strLeerINI(const IniSnapshot& file, const QString& section, const QString& key, const QString& defaultValue);
// Writes a value, creating the file and the section as needed. Returns false when the write was
// refused (a missing folder, a read-only file); callers may ignore the answer.
bool EscribirINI(const QString& file, const QString& section, const QString& key, const QString& value);
// Writes the values in their order as that many calls would leave the file, reading and writing it
// once. False when any of them was refused.
bool EscribirINI(const QString& file, const QList<IniFile::Valor>& values);

// The data folder of another help program of the client, registered in ZEL.INI under
// "PROGRAMAS DE AYUDA": its installation folder, or its network folder when its INI says "RED".
// "" when not registered. Failures show a box titled "Carpeta Red".
QString strCarpetaProgramaAyuda(const QString& programCode, const QString& iniName);
// Copies the origin mark [Opciones] TIPO_ORIGEN of Instal.ini in the program folder ("I" when
// absent) into [Parametros] TIPO_ORIGEN of the parameter file. Failures show a box titled
// "GrabarMarcaOrigenPrograma".
void GrabarMarcaOrigenPrograma(const QString& parameterFile);

} // namespace kun
