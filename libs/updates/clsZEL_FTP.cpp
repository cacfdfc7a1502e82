/*
 * Downloads one file over HTTP or FTP with libcurl, reporting progress and letting the user
 * cancel. booDescargarFicheroFTP prepares a Descarga and passes it to curl, whose callbacks create
 * and fill the local file, count bytes and ask about a cancel; they share that one object with the
 * caller. A callback can only tell curl to stop, so it leaves the reason in flags that are read
 * after the transfer. With a progress receiver, window events are processed during the transfer,
 * so other program code can run inside the call.
 */
#include "clsZEL_FTP.h"

#include "KUN_FIC.h"
#include "KUN_FINI.h"
#include "TablaGESACTS.h"
#include "clsMD5.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gdll {

const QString clsZEL_FTP::kServidorOficialDefecto = QStringLiteral("https://actualizaciones.example.org");
const QString clsZEL_FTP::kServidorPruebasDefecto = QStringLiteral("https://pruebas.actualizaciones.example.org");

namespace {

// Asked of curl as its receive buffer, so it sets how much arrives per write and with that how
// often progress is reported and a cancel is noticed.
constexpr long kTamanoLectura = 4096;

void iniciarCurl()
{
    // curl's global set-up must happen once before any handle is made; the flag also covers two
    // threads starting their first download together.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One download in progress: the state reports, the local file and the cancel question.
struct Descarga {
    clsZEL_FTP* ftp = nullptr;
    giix::IProgressReceiver* controlador = nullptr;
    // Points at the object's own cancel flag, so a request made while the transfer runs is seen
    // here. A "no" from the user clears it again.
    bool* cancelar = nullptr;
    qint32 estado = 0;
    // Bytes written so far. It stays at or below maximo, which the size test in escribir relies
    // on.
    qint64 total = 0;
    qint64 maximo = 0;
    bool excedida = false; // more bytes came than the download may bring
    QString local;
    QFile fichero;
    bool abierta = false; // the address answered with content (or none at all)
    bool cancelada = false; // the user confirmed the cancel
    bool falloLocal = false; // the local file could not be created or written
    QString textoFallo;
    std::function<QString(int, const QString&)> texto;

    // Keeps the state even without a receiver, because the caller gets it back at the end. Errors
    // of the receiver stop here: this runs inside curl's callbacks, and an exception must not pass
    // through C code.
    void informar(qint32 s)
    {
        estado = s;
        if (!controlador)
            return;
        try {
            auto c = kv::Collection::create();
            c->add(kv::Variant(s), QStringLiteral("ESTADO"));
            // Counts up to 2147483647 go as a 32-bit integer, larger ones as a double, so a
            // receiver has to accept both.
            c->add(total <= std::numeric_limits<std::int32_t>::max() ? kv::Variant(static_cast<std::int32_t>(total))
                                                                    : kv::Variant(static_cast<double>(total)),
                QStringLiteral("BYTES_LEIDOS"));
            controlador->ControlProceso(*c);
        } catch (...) {
        }
    }

    // The address is open: report it and create the local file.
    bool abrir()
    {
        // Set before the file is created, so a failure to create it is not taken for a failure to
        // reach the address.
        abierta = true;
        informar(4);
        fichero.setFileName(kun::strRutaLocal(local));
        if (!fichero.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            falloLocal = true;
            textoFallo
                = texto(52, QStringLiteral("No se pudo crear el fichero local")) + QStringLiteral(".\r\n\r\n") + local;
            return false;
        }
        return true;
    }

    // Asks whether to stop when a cancel was requested; true when the user confirmed.
    bool preguntarCancelar()
    {
        // Once confirmed, the question is not put again if curl calls back before it stops.
        if (cancelada)
            return true;
        if (!*cancelar)
            return false;
        const int r = platform::MsgBox(texto(50, QStringLiteral("¿Desea cancelar la descarga del archivo?")),
            platform::vbQuestion | platform::vbYesNo, QString());
        if (r == platform::vbYes) {
            cancelada = true;
            textoFallo = texto(51, QStringLiteral("Descarga cancelada por el usuario"));
            return true;
        }
        *cancelar = false;
        return false;
    }

    // Curl takes any result other than the number of bytes offered as an order to abort, which is
    // why each failure returns 0. The file is created at the first data, so an address that cannot
    // be opened leaves no empty file.
    static size_t escribir(char* datos, size_t size, size_t n, void* p)
    {
        auto* d = static_cast<Descarga*>(p);
        const size_t bytes = size * n;
        if (!d->abierta && !d->abrir())
            return 0;
        // Reports the count before this block. Blocks of 4096, 4096 and 1000 bytes give 0, 4096
        // and 8192 here; the full 9192 is reported after the transfer.
        d->informar(4);
        // Compares with the room left, so the sum cannot overflow. With a maximum of 10000 and
        // 8192 bytes written, 1808 are left: a block of 4096 is refused whole. With a maximum of 0
        // curl applies no limit of its own, and this test refuses the first byte.
        if (static_cast<qint64>(bytes) > d->maximo - d->total) {
            d->excedida = true;
            return 0;
        }
        if (d->fichero.write(datos, qint64(bytes)) != qint64(bytes)) {
            d->falloLocal = true;
            d->textoFallo = QStringLiteral("Error de Ejecución: ") + d->fichero.errorString();
            return 0;
        }
        d->total += static_cast<qint64>(bytes);
        if (d->preguntarCancelar())
            return 0;
        return bytes;
    }

    // Called while the transfer waits for data: lets the window live and honours a cancel that
    // arrives while no data flows.
    static int progreso(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        auto* d = static_cast<Descarga*>(p);
        if (d->controlador)
            QCoreApplication::processEvents();
        // A result other than 0 makes curl abort the transfer.
        return d->preguntarCancelar() ? 1 : 0;
    }
};

} // namespace

QString clsZEL_FTP::strTexto(int n, const QString& defecto) const
{
    if (objGesMensajes)
        return objGesMensajes->strMensaje(n, defecto);
    return QStringLiteral("$") + defecto;
}

// Outside test mode the address stays as it is. In test mode the test server comes from the INI
// file, then from the member, then from the built-in default, and replaces the official server
// wherever it occurs, in any case. An address that does not contain the official server is left
// unchanged.
QString clsZEL_FTP::strDireccion(const QString& p_strFile_FTP) const
{
    if (!booPruebas)
        return p_strFile_FTP;
    QString pruebas = vb::Trim(
        kun::strLeerINI(kv::Variant(kun::strComponerRuta(kun::strDirectorioWindows(), QStringLiteral("ZELFTP.INI"))),
            QStringLiteral("FTP_PA"), QStringLiteral("PRUEBAS"), QString()));
    if (pruebas.isEmpty())
        pruebas = vb::Trim(strServidorPruebas);
    if (pruebas.isEmpty())
        pruebas = kServidorPruebasDefecto;
    QString oficial = vb::Trim(strServidorOficial);
    // An empty search text would match at every position of the address, so the default steps in.
    if (oficial.isEmpty())
        oficial = kServidorOficialDefecto;
    QString direccion = p_strFile_FTP;
    direccion.replace(oficial, pruebas, Qt::CaseInsensitive);
    return direccion;
}

// True means the whole file is on disk. The error text is written on failure alone, and
// p_lngEstado ends as 5 either way, so the result is what tells success from failure.
bool clsZEL_FTP::booDescargarFicheroFTP(const QString& p_strFile_FTP, const QString& p_strFile_Local,
    QString& p_strMensajeError, giix::IProgressReceiver* p_objControlador, qint32& p_lngEstado)
{
    bool fallo = false;
    // A cancel requested before this call is dropped; only one made during the download counts.
    m_booCancelar = false;
    Descarga d;
    d.ftp = this;
    d.controlador = p_objControlador;
    d.cancelar = &m_booCancelar;
    d.local = p_strFile_Local;
    d.maximo = std::max<qint64>(lngTamanoMaximo, 0);
    d.texto = [this](int n, const QString& def) { return strTexto(n, def); };
    // Declared outside the try block so that both are released at the end after an exception as
    // well.
    CURL* curl = nullptr;
    struct curl_slist* cabeceras = nullptr;

    try {
        d.informar(1);
        // The old file goes first, so a failed download cannot leave an earlier one to be taken
        // for the new.
        if (kun::booExisteFichero(p_strFile_Local) && !kun::booEliminarFichero(p_strFile_Local)) {
            fallo = true;
            p_strMensajeError = strTexto(47, QStringLiteral("No se pudo eliminar el archivo local existente"));
        }
        if (!fallo) {
            d.informar(2);
            iniciarCurl();
            curl = curl_easy_init();
            if (!curl) {
                fallo = true;
                p_strMensajeError = strTexto(48, QStringLiteral("No se pudo realizar la conexión a Internet"));
            }
        }
        if (!fallo) {
            // Only a full https://, http:// or ftp:// address is fetched: anything else (a bare file
            // name, say) would be looked up as a host name.
            const QString destino = strDireccion(p_strFile_FTP);
            const QUrl url(destino);
            const QString esquema = url.scheme().toLower();
            if (!url.isValid() || url.host().isEmpty()
                || !(esquema == QLatin1String("https") || esquema == QLatin1String("http")
                    || esquema == QLatin1String("ftp") || esquema == QLatin1String("ftps"))) {
                fallo = true;
                p_strMensajeError = strTexto(kTxtDireccionNoValida,
                                        QStringLiteral("La dirección del archivo no es válida: debe empezar por "
                                                       "https://, http:// o ftp://"))
                    + QStringLiteral(".\r\n\r\n") + destino;
            }
        }
        if (!fallo) {
            d.informar(3);
            const QString direccion = strDireccion(p_strFile_FTP);
            const QByteArray url = direccion.toUtf8();
            cabeceras = curl_slist_append(cabeceras, "Cache-Control: no-cache");
            cabeceras = curl_slist_append(cabeceras, "Pragma: no-cache");
            curl_easy_setopt(curl, CURLOPT_URL, url.constData());
            curl_easy_setopt(curl, CURLOPT_USERAGENT, "ProgramasAyuda");
            // Direct access: no proxy, whatever the environment says.
            curl_easy_setopt(curl, CURLOPT_PROXY, "");
            curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
            // Curl keeps the pointer and does not copy the list, so it may be freed only after the
            // transfer.
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabeceras);
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
            // The scheme test above sees the first address alone; this holds redirects to the same
            // protocols.
            curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp,ftps");
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
            // Without this, the page sent with a 404 would be stored as if it were the file.
            curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
            curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kTamanoLectura);
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
            // There is no limit on the total time, so large files may take long; a transfer below
            // 1 byte per second for 60 seconds is given up.
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Descarga::escribir);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &d);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Descarga::progreso);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &d);
            // Curl leaves progress calls off by default; without this progreso would not run.
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            // A length announced past the bound is refused before anything is written.
            curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(d.maximo));
            char detalle[CURL_ERROR_SIZE] = {};
            curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detalle);

            const CURLcode rc = curl_easy_perform(curl);
            // The flags are read before curl's own code, since a full disk or a cancel reaches
            // curl as a mere abort and its message would hide the real reason.
            if (d.falloLocal || d.cancelada) {
                fallo = true;
                p_strMensajeError = d.textoFallo;
            } else if (d.excedida || rc == CURLE_FILESIZE_EXCEEDED) {
                fallo = true;
                p_strMensajeError = strTexto(kTxtTamanoIncorrecto, QStringLiteral("Tamaño del archivo Incorrecto")) + QLatin1Char('.');
            } else if (rc != CURLE_OK) {
                fallo = true;
                // If no content came, the address is at fault and is shown; after that point
                // curl's own detail says more.
                if (!d.abierta)
                    p_strMensajeError = strTexto(49, QStringLiteral("No se pudo conectar con el archivo"))
                        + QStringLiteral(".\r\n\r\n") + direccion;
                else
                    p_strMensajeError = QStringLiteral("Error de Ejecución: ")
                        + QString::fromUtf8(detalle[0] ? detalle : curl_easy_strerror(rc));
            } else {
                // The whole content arrived (perhaps none at all): the last read finds nothing.
                if (!d.abierta && !d.abrir()) {
                    // An empty file brings no data, so escribir did not run and the local file is
                    // created here instead.
                    fallo = true;
                    p_strMensajeError = d.textoFallo;
                } else {
                    d.informar(4);
                }
            }
        }
    } catch (...) {
        fallo = true;
        p_strMensajeError
            = QStringLiteral("Error de Ejecución: ") + vb::toError(std::current_exception()).description();
    }

    if (d.fichero.isOpen()) {
        // QFile buffers its writes, so a full disk may show up only now; closing without this test
        // would lose the error.
        if (!fallo && !d.fichero.flush()) {
            fallo = true;
            p_strMensajeError = QStringLiteral("Error de Ejecución: ") + d.fichero.errorString();
        }
        d.fichero.close();
    }
    // A broken or cancelled transfer leaves no partial file that could pass for the whole one.
    if (fallo && d.abierta && QFile::exists(kun::strRutaLocal(p_strFile_Local)))
        kun::booEliminarFichero(p_strFile_Local);
    // Sent after the file is closed, and after a failed one is removed, so a receiver that sees
    // state 5 finds the final result on disk.
    d.informar(5);
    if (cabeceras)
        curl_slist_free_all(cabeceras);
    if (curl)
        curl_easy_cleanup(curl);
    p_lngEstado = d.estado;
    return !fallo;
}

} // namespace gdll
