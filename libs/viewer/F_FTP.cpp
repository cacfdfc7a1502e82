/*
 * Fetches print files over FTP while a small status window reports progress. Callers set the
 * connection data, queue records and start the transfer, which checks the names, picks the records
 * to fetch and runs the commands one after another. Each command is started and then polled, with
 * events processed in between, so the window keeps repainting. Failures are collected as
 * time-stamped texts and progress as a history, whether or not the window is visible.
 */
#include "F_FTP.h"

#include "B_DOCZEL.h"
#include "basic/KUN_FIC.h"
#include "clsB64.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTemporaryFile>
#include <QThread>

namespace giix {

F_FTP::F_FTP(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QString());
    auto* fila = new QHBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        m_imgProceso[i] = new QLabel(this);
        const auto icono = i == 0 ? QStyle::SP_DriveNetIcon : QStyle::SP_BrowserReload;
        m_imgProceso[i]->setPixmap(style()->standardIcon(icono).pixmap(16, 16));
        m_imgProceso[i]->setFixedSize(16, 16);
        fila->addWidget(m_imgProceso[i]);
    }
    m_imgProceso[1]->hide();
    m_lblMensaje = new QLabel(this);
    QFont f = m_lblMensaje->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    m_lblMensaje->setFont(f);
    m_lblMensaje->setMinimumWidth(320);
    fila->addWidget(m_lblMensaje, 1);
    resize(380, 40);
}

void F_FTP::AgregarArchivo(const QString& p_strArchivo, const QString& p_strSubRutaFTP,
                           const QString& p_strRutaDestino, bool p_booComprimido)
{
    Registro r{p_strArchivo, p_strSubRutaFTP, p_strRutaDestino};
    // The package is held apart from the list, and a later one replaces it. It does not create the
    // list, so a package queued alone causes no transfer.
    if (p_booComprimido) {
        m_paquete = r;
        return;
    }
    if (!m_lista)
        m_lista.emplace();
    m_lista->push_back(r);
}

void F_FTP::Mostrar()
{
    show();
    m_mostrada = true;
    // Events are processed and a short pause made so the window is painted before blocking work
    // begins.
    QApplication::processEvents();
    QThread::msleep(100);
}

void F_FTP::Descargar()
{
    m_mostrada = false;
    m_ftp.Abortar();
    hide();
}

void F_FTP::MostrarEstado(const QString& texto)
{
    // The history is kept even when the window was never shown; only the display and its delay are
    // skipped.
    m_historial.append(texto);
    if (!m_mostrada)
        return;
    m_lblMensaje->setText(texto);
    m_lblMensaje->repaint();
    QThread::msleep(100);
    QApplication::processEvents();
}

void F_FTP::RegistrarError(const QString& texto)
{
    const QDateTime ahora = QDateTime::currentDateTime();
    m_errores.append(ahora.toString(QStringLiteral("yyyy-MM-dd,HH:mm:ss")) + QStringLiteral(" => ") + texto);
}

QString F_FTP::strRutaLocal(const Registro& r)
{
    QString carpeta = r.destino;
    // Destinations may be written with backslashes, so "lib\AB" becomes "lib/AB".
    carpeta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return kun::strComponerRuta(carpeta, r.archivo);
}

QString F_FTP::strRutaFTP(const Registro& r)
{
    QString s = r.carpetaFTP.trimmed();
    if (s.isEmpty())
        return QStringLiteral("\\");
    // Remote paths start at the root: "AB" gives "\AB", and an empty folder gives "\" alone.
    if (!s.startsWith(QLatin1Char('\\')))
        s.prepend(QLatin1Char('\\'));
    return s;
}

void F_FTP::Esperar()
{
    QApplication::processEvents();
    QThread::msleep(100);
    QApplication::processEvents();
}

// Mode 1 only hands over the connection data. Any other mode runs texto as a command and returns
// once it has finished, failed or exceeded lngSegundosEspera.
bool F_FTP::booEjecutar(int modo, const QString& texto)
{
    if (modo == 1) {
        m_ftp.Configurar(strURL, strUsuario, strPassword);
        return true;
    }
    QElapsedTimer reloj;
    reloj.start();
    bool ok = m_ftp.Ejecutar(texto);
    if (ok) {
        while (m_ftp.booEjecutando()) {
            // Seconds are compared as milliseconds, 30 being 30000, and multiplied in 64 bits so a
            // large limit cannot overflow.
            if (reloj.elapsed() > qint64(lngSegundosEspera) * 1000) {
                // The command is aborted so the next one never starts on a busy connection.
                m_ftp.Abortar();
                RegistrarError(QStringLiteral("Tiempo de espera agotado."));
                return false;
            }
            Esperar();
        }
    }
    // A nonzero response code counts as failure even if the command was accepted.
    if (m_ftp.lngCodigoRespuesta() != 0) {
        RegistrarError(m_ftp.strRespuesta());
        return false;
    }
    return ok;
}

// Fetches one record into a temporary file beside its destination; single files come Base64-encoded
// and are decoded before the result replaces the old file, which stays when anything fails.
bool F_FTP::booDescargar(const Registro& r, bool decodificar)
{
    const QString local = strRutaLocal(r);
    const QString carpeta = kun::strExtraerRuta(local, true);
    // GET below names only the bare remote file, so the server folder has to be entered first.
    if (!booEjecutar(2, QStringLiteral("CD ") + strRutaFTP(r)))
        return false;
    if (!kun::booExisteCarpeta(carpeta) && !kun::booCrearRuta(carpeta)) {
        RegistrarError(QStringLiteral("No se pudo crear la carpeta '") + carpeta + QStringLiteral("'."));
        return false;
    }
    // A package is received directly under its final name. An encoded file "X" goes through
    // "X.ftp" as received and "X.dec" as decoded.
    QString recibido = local;
    if (decodificar)
        recibido = local + QStringLiteral(".ftp");
    if (!booEjecutar(2, QStringLiteral("GET ") + r.archivo + QLatin1Char(' ') + recibido))
        return false;
    if (decodificar) {
        const QString decodificado = local + QStringLiteral(".dec");
        gxml::clsB64 b64;
        const bool ok = b64.booInicializarModoKorvel() && b64.booDecodificarFichero(recibido, decodificado);
        QFile::remove(recibido);
        if (!ok) {
            QFile::remove(decodificado);
            RegistrarError(QStringLiteral("No se pudo decodificar el archivo '") + local + QStringLiteral("'."));
            return false;
        }
        // QFile::rename does not overwrite, so the old file has to be removed first.
        QFile::remove(local);
        if (!QFile::rename(decodificado, local)) {
            QFile::remove(decodificado);
        }
    }
    if (!kun::booExisteFichero(local)) {
        RegistrarError(QStringLiteral("No se transfirió el archivo '") + local + QStringLiteral("'."));
        return false;
    }
    return true;
}

bool F_FTP::booTransferirArchivos(bool p_booForzarTransferencia, bool& p_booFTP_Realizado)
{
    p_booFTP_Realizado = false;
    if (!m_lista)
        return true;
    // Names come from files: only plain names are fetched, so no path leaves its folder.
    const auto valido = [](const Registro& r) { return booNombreSimple(r.archivo.trimmed()); };
    bool fallo = false;
    // The loop does not stop at the first bad name, so all of them are reported before the
    // transfer is refused.
    for (const Registro& r : *m_lista)
        if (!valido(r)) {
            RegistrarError(QStringLiteral("Nombre de archivo no válido: '") + r.archivo + QStringLiteral("'."));
            fallo = true;
        }
    if (m_paquete && !valido(*m_paquete)) {
        RegistrarError(QStringLiteral("Nombre de archivo no válido: '") + m_paquete->archivo + QStringLiteral("'."));
        fallo = true;
    }
    if (fallo)
        return false;

    std::vector<Registro> pendientes;
    for (const Registro& r : *m_lista) {
        // Forcing queues every record; otherwise only files absent from the disk are queued, and
        // an existing one is not compared with the server's.
        if (p_booForzarTransferencia) {
            pendientes.push_back(r);
            continue;
        }
        MostrarEstado(QStringLiteral("Comprobando ") + kun::strExtraerNombreFichero(strRutaLocal(r)));
        if (!kun::booExisteFichero(strRutaLocal(r)))
            pendientes.push_back(r);
    }
    if (pendientes.empty())
        return true;

    // Set before connecting, so it means that a transfer was attempted; the return value tells
    // whether it succeeded.
    p_booFTP_Realizado = true;
    m_imgProceso[0]->hide();
    m_imgProceso[1]->show();
    m_imgProceso[1]->repaint();
    Esperar();

    MostrarEstado(QStringLiteral("Conectando ..."));
    bool ok = booEjecutar(1, QString());
    bool decodificar = true;
    if (m_paquete) {
        // One package stands for all pending files: with three missing, a single GET is made, and
        // its result is not Base64-decoded.
        pendientes = {*m_paquete};
        decodificar = false;
    }
    for (const Registro& r : pendientes) {
        if (!ok)
            break;
        MostrarEstado(QStringLiteral("Recuperando ") + strRutaFTP(r) + QStringLiteral(" ..."));
        ok = booDescargar(r, decodificar);
    }
    // Sent after a failure as well. Its result does not change the return value, though an error
    // is still recorded.
    booEjecutar(2, QStringLiteral("CLOSE"));
    return ok;
}

} // namespace giix
