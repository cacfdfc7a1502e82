// ClsConfInstalacion: where the installation keeps its data. On the first start it asks for a
// local or network installation (a network folder receives the shared data files); at every
// start it compares the write database with the shipped template and upgrades an older one.
#pragma once

#include "ClsConversionBD.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace tercio {

class ClsConfInstalacion {
public:
    // Folders default to the install folder (template, shipped files) and the writable program
    // folder (program INI, local work folder).
    ClsConfInstalacion();

    // Full path of the program INI.
    const QString& StrFicheroINI() const { return m_strFicheroINI; }
    void setStrFicheroINI(const QString& v) { m_strFicheroINI = v; }
    // File name of the empty write-database template in the install folder.
    const QString& strBDVacia() const { return m_strBDVacia; }
    void setStrBDVacia(const QString& v) { m_strBDVacia = v; }
    const std::shared_ptr<gcs::ClsConversionBD>& clsConverBD() const { return m_clsConverBD; }
    void setClsConverBD(std::shared_ptr<gcs::ClsConversionBD> v) { m_clsConverBD = std::move(v); }
    // File name of the network database of the work folder, held exclusively during an upgrade.
    const QString& strBDRed() const { return m_strBDRed; }
    void setStrBDRed(const QString& v) { m_strBDRed = v; }
    const QString& strCarpetaPrograma() const { return m_strCarpetaPrograma; }
    void setStrCarpetaPrograma(const QString& v) { m_strCarpetaPrograma = v; }
    const QString& strCarpetaDatos() const { return m_strCarpetaDatos; }
    void setStrCarpetaDatos(const QString& v) { m_strCarpetaDatos = v; }

    // The installation dialogs: the type question (True: network) and the folder question
    // (True with the accepted folder; False when cancelled). Default: the windows F_RED and
    // F_RUTA_BD shown modally.
    std::function<bool()> fnPreguntarInstalacionRed;
    std::function<bool(QString& p_strRuta)> fnPedirCarpetaRed;

    // "PrimeraVez" of [Instalacion] is "S" (default "S").
    bool booPrimeraVez() const;
    // False once the chosen network folder already held one of the shared files.
    bool booPrimerPuesto() const { return m_booPrimerPuesto; }
    // "TipoInstalacion" upper-cased and trimmed (default "LOCAL").
    QString strTipoInstalacion() const;
    // The work folder: the writable program folder for a local installation, else "CarpetaRed"
    // (case kept, "\" taken as "/").
    QString strCarpetaTrabajo() const;
    // "Idioma" of [Opciones], upper-cased and trimmed (default "C").
    QString strIdioma() const;

    // Adds a shared data file (full path; an empty one adds nothing) under a key when the trimmed
    // key is not empty. A repeated key shows a box titled "Agregar Archivo Red".
    void AgregarArchivosRed(const QString& p_strArchivo, const QString& p_strKey);

    // Makes the missing shared files of the writable program folder from the shipped ones, runs
    // the first-run set-up when it is the first start, then the version check and upgrade. True
    // when everything went well.
    bool booCompletarInstalacion();

private:
    void SembrarArchivos();
    bool booInstalarArchivosRed(const QString& p_strCarpeta);
    bool booCopiarArchivoRed(const QString& p_strOrigen, const QString& p_strDestino);
    bool booActualizarVersion();
    bool booComprobarVersion(bool& p_booActualizar, const QString& p_strBD);
    bool booAsignarValoresBD(const QString& p_strBDVacia);
    QString strLeer(const QString& p_strSeccion, const QString& p_strClave, const QString& p_strDefecto) const;

    QString m_strFicheroINI;
    QString m_strBDVacia;
    std::shared_ptr<gcs::ClsConversionBD> m_clsConverBD;
    QString m_strBDRed = QStringLiteral("TERCION10.MDB");
    QString m_strCarpetaPrograma;
    QString m_strCarpetaDatos;
    kv::CollectionPtr m_colArchivosRed;
    bool m_booPrimerPuesto = true;
    std::int32_t m_lngVersionPlantilla = 0;
    std::int32_t m_lngVersionEscritura = 0;
};

} // namespace tercio
