// clsZEL_FTP: copies one file from an FTP, HTTP or HTTPS address into a local file in 4096-byte
// reads, reporting its states (1 start, 2 Internet access, 3 address, 4 reading, 5 end) to a
// controller's ControlProceso and honouring a cancel request between reads. In test mode the
// official update server is replaced by the test server.
#pragma once

#include "clsGesMsgDll.h"

#include <QString>
#include <memory>

namespace giix {
class IProgressReceiver;
}

namespace gdll {

class clsZEL_FTP {
public:
    std::shared_ptr<clsGesMsgDll> objGesMensajes; // texts of the failures; may be null
    bool booPruebas = false;
    // Address prefixes of the official update server and of the test server (the program INI's
    // [GesAct] ServidorOficial and ServidorPruebas); empty ones take the built-in defaults. The
    // test prefix of ZELFTP.INI [FTP_PA] PRUEBAS in the client folder comes first.
    QString strServidorOficial;
    QString strServidorPruebas;

    // Most bytes a download may bring: an information file is small, a package is held to the
    // SIZE its information file announces. A download that would pass it stops there and fails
    // (the wizard's "size incorrect" text, in its language), leaving no partial file.
    static constexpr qint64 kTamanoInformacion = 1024 * 1024;
    qint64 lngTamanoMaximo = kTamanoInformacion;

    static const QString kServidorOficialDefecto;
    static const QString kServidorPruebasDefecto;

    // Downloads p_strFile_FTP into p_strFile_Local (its folder must exist). False when a step
    // failed, the transfer broke off or the user cancelled: p_strMensajeError then holds the
    // reason and no partial file is left. p_lngEstado is 5 on return.
    [[nodiscard]] bool booDescargarFicheroFTP(const QString& p_strFile_FTP, const QString& p_strFile_Local,
        QString& p_strMensajeError, giix::IProgressReceiver* p_objControlador, qint32& p_lngEstado);
    // Asks the running download to stop after its current read.
    void Socilitud_CancelarProceso() { m_booCancelar = true; }

    // The address a download fetches: in test mode the official prefix (any case) is replaced by
    // the test prefix; the rest keeps its case.
    QString strDireccion(const QString& p_strFile_FTP) const;

private:
    QString strTexto(int n, const QString& defecto) const;
    bool m_booCancelar = false;
};

} // namespace gdll
