// clsInstalacion: copies the files that the program INI lists ("ArchivosInstalacion" sections)
// to every destination that does not exist yet. Sources and destinations may begin with a folder
// macro: "($APPPATH)" the program folder, "($SYSPATH)" the system folder, "($WINPATH)" the
// client folder. Destinations must lie inside one of those folders.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tercio {

class clsInstalacion {
public:
    // The macros resolve to the writable program folder, the system folder and the client
    // folder; a "($APPPATH)" source missing there is taken from the install folder.
    clsInstalacion();

    // Runs the copy lists of the INI file (folder and file name). True unless a list could not be
    // read (box titled "Completar Instalación"); copy failures are silent.
    bool booCompletarInstalacion(const QString& p_strRutaFicConfiguracion, const QString& p_strNombFicConfiguracion);

    // Trims p_strFichero in place ("\" taken as "/", case kept); a leading macro is taken off it
    // and the result is the macro's folder joined with the rest. Errors: box "Resolver Fichero".
    QString strResolverFichero(QString& p_strFichero);

    // True when the path lies inside the program, system or client folder.
    bool booDestinoPermitido(const QString& p_strRuta) const;

private:
    QList<QPair<QString, QString>> m_colMacros;  // macro, folder
    QString m_strCarpetaInstalacion;
};

} // namespace tercio
