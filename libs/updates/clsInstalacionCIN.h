// clsInstalacionCIN: installation packages (".CIN": a zip of numbered members A00001.DAT, ...
// and the index A00000.DAT of "alias | name | sub-path" lines). A package installs into the folder
// that bears its name beside it, replacing that folder whole, and a stamp of the package's date,
// time and size in "<package>.ini" [CIN] HASH keeps an unchanged package from installing twice.
// When the package's folder is not writable (a system install), the folder and the stamp go to
// the writable program folder instead. Packages are built by the tool mkcin, never by the program.
#pragma once

#include <QString>

namespace gdll {

class clsInstalacionCIN {
public:
    clsInstalacionCIN();

    // Installs the package when it exists; a missing package does nothing. Errors are ignored.
    void GestionarArchivoCIN(const QString& p_strArchivoCIN);
    // Installs the package unless this state of it is installed already; true when installed or
    // already installed. An index line naming a path outside the target folder fails the install.
    [[nodiscard]] bool booInstalarPaquete_CIN(const QString& p_strArchivoCIN);
    // Builds the package from the files below p_strCarpetaOrigen (replacing the package). Failures
    // are shown and give false.
    [[nodiscard]] bool booGenerarPaquete_CIN(const QString& p_strCarpetaOrigen, const QString& p_strArchivoCIN);

    // Where the package installs: the folder beside it named after it, or the same name in the
    // writable program folder when the package's folder cannot be written.
    static QString strCarpetaDestino(const QString& p_strArchivoCIN);
    // The stamp file that goes with that folder.
    static QString strArchivoSello(const QString& p_strArchivoCIN);
    // "YYYYMMDD-HHMMSS-" + the size in 12 digits; the date of 1 January 2000 and size 0 for a
    // missing package.
    static QString strSello(const QString& p_strArchivoCIN);
    // True when the stamp file holds the package's current stamp.
    static bool booInstalado(const QString& p_strArchivoCIN);

private:
    QString strCarpetaTrabajo() const;
};

} // namespace gdll
