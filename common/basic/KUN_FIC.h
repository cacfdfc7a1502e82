// Files and folders ("Funciones generales de ficheros").
#pragma once

#include <QString>

namespace kun {

// True when the file's size can be read (the path is trimmed). Nothing is shown.
bool booExisteFichero(const QString& path);

} // namespace kun
