// The component libraries behind the main window's commands, installed once at the start.
#pragma once

namespace tercio {

// Installs every library the commands use: printing, previews, the submitter window, filing,
// backup and restore, import, the list windows and their tax-id change, updates, the viewer,
// help, the query windows and the attached documents.
void InstalarComponentesPrograma();

} // namespace tercio
