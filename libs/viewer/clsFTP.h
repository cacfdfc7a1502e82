// clsFTP: fetches from the administration's FTP server what a document needs and the machine lacks
// (page images, definition files, the print-library package) through the transfer window. When the
// transfer fails and a package was asked for, the package is looked for in the print library of a
// print module or help program registered in ZEL.INI and copied to where it was expected.
#pragma once

#include "core/Collection.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace giix {

class clsFTP {
public:
    QString strURL;
    QString strUsuario;
    QString strPassword;
    // Seconds a transfer command may run; handed to the transfer window.
    int lngSegundosEspera = 30;

    void NuevaTransferencia();
    void AgregarArchivo(const QString& p_strNombreArchivo, const QString& p_strSubCarpetaFTP,
                        const QString& p_strCarpetaDestino, bool p_booFicheroComprimido);
    // p_booMostrarVentana is accepted for callers' sake; the window is shown whenever there are files.
    bool booRecuperarArchivos(bool p_booMostrarVentana, bool& p_booFTP_Realizado,
                              const QString& p_strCodigoProgramaLocal, kv::CollectionPtr& p_colErrores);
    int lngNumArchivos() const;
    // Writes the time-stamped error lines of the last retrieval, CR LF ended; "" means FTP_ERR.TXT in
    // the log folder.
    void GuardarInformeErrores(const QString& p_strFichero = QString());
    bool booLocalizarLibreriaEnProgramaAyuda(const QString& p_strCodigo, const QString& p_strLibreria,
                                             kv::CollectionPtr& p_colErrores);

private:
    struct Registro {
        QString archivo, carpetaFTP, destino;
    };
    std::optional<std::vector<Registro>> m_lista;
    std::optional<Registro> m_paquete;
    QStringList m_errores;
};

// True when the host of a server address ("host[:port][/path]") is in the allow-list setting:
// key ServidoresPermitidos of section "FTP" of the client-wide ZEL.INI, hosts or host:port
// separated by "," or ";", compared without regard to case. An empty list allows none.
bool booServidorFTPPermitido(const QString& url);

} // namespace giix
