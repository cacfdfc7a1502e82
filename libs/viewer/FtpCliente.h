// FtpCliente: the FTP transfer control of the transfer window, on libcurl. One easy handle runs in
// a multi handle that the caller polls (every 100 ms from the window), so the window never blocks.
// "CD" remembers the remote folder; "GET" fetches one file into a temporary file beside the
// destination and renames it into place only when complete; "CLOSE" drops the connection.
#pragma once

#include <QString>
#include <memory>

namespace giix {

class FtpCliente {
public:
    FtpCliente();
    ~FtpCliente();
    FtpCliente(const FtpCliente&) = delete;
    FtpCliente& operator=(const FtpCliente&) = delete;

    // Server address without scheme (host, optionally a path), user and password. The credentials
    // go to libcurl as options, never into the address.
    void Configurar(const QString& servidor, const QString& usuario, const QString& password);
    // Starts "CD <folder>", "GET <remote> <local>" or "CLOSE". Folders use "\" or "/". Returns false
    // (with the response set) for an unknown or malformed command.
    bool Ejecutar(const QString& comando);
    // Advances the running command; true while it has not finished.
    bool booEjecutando();
    // Stops the running command; its temporary file is removed and the old file kept.
    void Abortar();

    int lngCodigoRespuesta() const { return m_codigo; }
    QString strRespuesta() const { return m_respuesta; }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    int m_codigo = 0;
    QString m_respuesta;
};

} // namespace giix
