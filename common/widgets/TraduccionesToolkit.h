// The toolkit's own texts (file and print dialogs, standard buttons, the text boxes' context menu)
// in the program's language: Spanish from the toolkit's Spanish translations as Debian installs
// them, Basque from the program's own texts for the dialogs it shows, Spanish for the rest.
#pragma once

#include <QString>

class QCoreApplication;

namespace kvw {

// Installs the translator on the application. It follows the program's language as the message
// boxes have it (platform::messageBoxLanguage): a dialog made after a switch speaks the new one.
// False when the toolkit's Spanish translations are not installed (the toolkit then speaks
// English, Basque texts of the program aside).
bool InstalarTraduccionesToolkit(QCoreApplication& app);

// The program's Basque text of a toolkit text ("" when it has none).
QString strTextoToolkitEuskera(const char* p_contexto, const char* p_texto);

} // namespace kvw
