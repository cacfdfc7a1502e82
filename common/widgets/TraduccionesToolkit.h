// The toolkit's own texts (file and print dialogs, standard buttons, the text boxes' context menu)
// in the program's language: Spanish from the toolkit's Spanish translations as Debian installs
// them, Basque from the program's own texts for the dialogs it shows, Spanish for the rest.
#pragma once

#include <QString>

class QCoreApplication;

namespace kvw {

// Installs the translator on the application. It follows the program's language as the message
// boxes have it (platform::messageBoxLanguage): a dialog made after a switch speaks the new one.
// The toolkit's own file dialogs show their dates in the program's locale too.
// False when the toolkit's Spanish translations are not installed (the toolkit then speaks
// English, Basque texts of the program aside).
bool InstalarTraduccionesToolkit(QCoreApplication& app);

// Applies the program's language ("C" Spanish, "E" Basque) at start and at each switch: the
// message boxes' language and the locale (QLocale's default), whose dates and file types the
// toolkit's dialogs show.
void AplicarIdiomaPrograma(const QString& p_strIdioma);

} // namespace kvw
