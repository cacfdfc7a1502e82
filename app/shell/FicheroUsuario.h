// User files of the network manager: a running copy holds its user file open with a write lock
// on its open file description for its whole run. Another copy tells a live holder from a gone
// one by that lock, not by trying to delete the file (deleting an open file always works here).
#pragma once

#include <QString>

namespace tercio::red {

// Opens (creating it when missing) and locks a user file. Returns the descriptor, or -1 when the
// file is held by another open or cannot be opened. The lock is checked to belong to the file
// that still bears the name (a holder found gone may be deleting it meanwhile).
int intTomarFicheroUsuario(const QString& p_strRuta);

// Gives a held user file up: the file is deleted first, then its descriptor closed.
void LiberarFicheroUsuario(int p_intDescriptor, const QString& p_strRuta);

// Does the copy that owns this user file still run? A missing file or a file nobody holds
// locked means no (a file left behind is deleted on the way); a file held locked, or one that
// cannot be opened or deleted for another reason, means yes.
bool booTitularVivo(const QString& p_strRuta);

} // namespace tercio::red
