#include "FtpCliente.h"

#include <QSaveFile>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

namespace giix {

namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

size_t escribir(char* datos, size_t tam, size_t n, void* destino)
{
    auto* f = static_cast<QSaveFile*>(destino);
    const qint64 total = static_cast<qint64>(tam * n);
    return f->write(datos, total) == total ? tam * n : 0;
}

// Splits a folder written with "\" or "/" into its non-empty components.
QStringList componentes(const QString& ruta)
{
    QString r = ruta;
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return r.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

} // namespace

struct FtpCliente::Impl {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::unique_ptr<QSaveFile> destino;
    QString servidor;
    QByteArray usuario, password, url;
    QStringList carpeta;
    char error[CURL_ERROR_SIZE] = {};

    void Liberar()
    {
        if (easy) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
            easy = nullptr;
        }
        if (destino)
            destino->cancelWriting();
        destino.reset();
    }
};

FtpCliente::FtpCliente() : d(std::make_unique<Impl>())
{
    static CurlGlobal global;
    d->multi = curl_multi_init();
}

FtpCliente::~FtpCliente()
{
    d->Liberar();
    curl_multi_cleanup(d->multi);
}

void FtpCliente::Configurar(const QString& servidor, const QString& usuario, const QString& password)
{
    d->servidor = servidor.trimmed();
    d->servidor.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (d->servidor.endsWith(QLatin1Char('/')))
        d->servidor.chop(1);
    d->usuario = usuario.toUtf8();
    d->password = password.toUtf8();
    d->carpeta.clear();
}

bool FtpCliente::Ejecutar(const QString& comando)
{
    d->Liberar();
    m_codigo = 0;
    m_respuesta.clear();
    const QString orden = comando.section(QLatin1Char(' '), 0, 0).toUpper();
    const QString resto = comando.section(QLatin1Char(' '), 1);
    if (orden == QLatin1String("CLOSE")) {
        d->carpeta.clear();
        return true;
    }
    if (orden == QLatin1String("CD")) {
        d->carpeta = componentes(resto);
        return true;
    }
    if (orden != QLatin1String("GET") || resto.trimmed().isEmpty() || !resto.contains(QLatin1Char(' '))) {
        m_codigo = 1;
        m_respuesta = QStringLiteral("Orden FTP no válida: ") + orden;
        return false;
    }
    const QString remoto = resto.section(QLatin1Char(' '), 0, 0);
    QString local = resto.section(QLatin1Char(' '), 1);
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));

    // Each path component is percent-encoded, so a name cannot change the address.
    QString ruta;
    for (const QString& c : std::as_const(d->carpeta))
        ruta += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(c));
    ruta += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(remoto));
    d->url = (QStringLiteral("ftp://") + d->servidor + ruta).toUtf8();

    d->destino = std::make_unique<QSaveFile>(local);
    if (!d->destino->open(QIODevice::WriteOnly)) {
        m_codigo = 2;
        m_respuesta = QStringLiteral("No se pudo crear el archivo '") + local + QStringLiteral("'.");
        d->destino.reset();
        return false;
    }
    d->easy = curl_easy_init();
    curl_easy_setopt(d->easy, CURLOPT_URL, d->url.constData());
    curl_easy_setopt(d->easy, CURLOPT_USERNAME, d->usuario.constData());
    curl_easy_setopt(d->easy, CURLOPT_PASSWORD, d->password.constData());
    curl_easy_setopt(d->easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(d->easy, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(d->easy, CURLOPT_WRITEFUNCTION, escribir);
    curl_easy_setopt(d->easy, CURLOPT_WRITEDATA, d->destino.get());
    curl_easy_setopt(d->easy, CURLOPT_ERRORBUFFER, d->error);
    curl_easy_setopt(d->easy, CURLOPT_NOSIGNAL, 1L);
    d->error[0] = 0;
    curl_multi_add_handle(d->multi, d->easy);
    return true;
}

bool FtpCliente::booEjecutando()
{
    if (!d->easy)
        return false;
    int activos = 0;
    curl_multi_perform(d->multi, &activos);
    int quedan = 0;
    while (CURLMsg* msg = curl_multi_info_read(d->multi, &quedan)) {
        if (msg->msg != CURLMSG_DONE || msg->easy_handle != d->easy)
            continue;
        const CURLcode rc = msg->data.result;
        if (rc == CURLE_OK && d->destino->commit()) {
            d->destino.reset();
        } else {
            long ftp = 0;
            curl_easy_getinfo(d->easy, CURLINFO_RESPONSE_CODE, &ftp);
            m_codigo = ftp ? static_cast<int>(ftp) : (rc != CURLE_OK ? static_cast<int>(rc) : 3);
            m_respuesta = rc != CURLE_OK
                              ? QString::fromUtf8(d->error[0] ? d->error : curl_easy_strerror(rc))
                              : QStringLiteral("No se pudo guardar el archivo '") + d->destino->fileName() +
                                    QStringLiteral("'.");
            // The server's reply code leads the text, as the server gave it.
            if (ftp)
                m_respuesta = QString::number(ftp) + QLatin1Char(' ') + m_respuesta;
        }
        d->Liberar();
        return false;
    }
    return true;
}

void FtpCliente::Abortar()
{
    d->Liberar();
}

} // namespace giix
