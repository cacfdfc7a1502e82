// F_FTP: the small modeless window that downloads a list of files from an FTP server into local
// folders, skipping files already present, fetching the registered package instead of the single
// files, with a status line and time-stamped error lines.
#pragma once

#include "FtpCliente.h"

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;

namespace giix {

class F_FTP : public QWidget {
    Q_OBJECT
public:
    explicit F_FTP(QWidget* parent = nullptr);

    QString strURL;
    QString strUsuario;
    QString strPassword;
    // Seconds a command may run before it is aborted (measured on a monotonic clock).
    int lngSegundosEspera = 30;

    void AgregarArchivo(const QString& p_strArchivo, const QString& p_strSubRutaFTP, const QString& p_strRutaDestino,
                        bool p_booComprimido);
    void Mostrar();
    bool booTransferirArchivos(bool p_booForzarTransferencia, bool& p_booFTP_Realizado);
    const QStringList& colErrores() const { return m_errores; }
    bool booProcesoCorrecto() const { return m_errores.isEmpty(); }
    void Descargar();

    // Status texts shown so far (the window keeps them for its owner's diagnostics).
    const QStringList& historialEstado() const { return m_historial; }

private:
    struct Registro {
        QString archivo, carpetaFTP, destino;
    };
    void MostrarEstado(const QString& texto);
    bool booEjecutar(int modo, const QString& texto);
    void RegistrarError(const QString& texto);
    static QString strRutaLocal(const Registro& r);
    static QString strRutaFTP(const Registro& r);
    bool booDescargar(const Registro& r, bool decodificar);
    void Esperar();

    std::optional<std::vector<Registro>> m_lista;
    std::optional<Registro> m_paquete;
    QStringList m_errores;
    QStringList m_historial;
    bool m_mostrada = false;
    FtpCliente m_ftp;
    QLabel* m_lblMensaje = nullptr;
    QLabel* m_imgProceso[2] = {nullptr, nullptr};
};

} // namespace giix
