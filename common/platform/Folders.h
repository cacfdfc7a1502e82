// The folders the system uses, each overridable by an environment variable (for tests) or by
// setFolder.
#pragma once

#include <QString>

namespace platform {

enum class Folder {
    Program,  // install folder, read-only part: read database, templates, help pages (TERCIO_PROGRAM_DIR)
    Data,     // writable program folder: program INI, pending tasks, local work folder (TERCIO_DATA_DIR)
    Client,   // in place of the Windows folder: ZEL.INI (TERCIO_CLIENT_DIR)
    System,   // in place of the system folder: a private folder under Data (TERCIO_SYSTEM_DIR)
    Temp,     // temporary and unique files (TERCIO_TEMP_DIR)
};

// The folder's path, without a trailing "/". Data, Client and System are created on first use.
QString folder(Folder which);
// Overrides a folder for the rest of the run (empty restores the default).
void setFolder(Folder which, const QString& path);
// The environment variable that overrides a folder.
const char* folderEnvironmentVariable(Folder which);

} // namespace platform
