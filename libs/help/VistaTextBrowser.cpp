// The browser view on QTextBrowser.
#include "VistaTextBrowser.h"

#include "PrinterObject.h"
#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gayu {

namespace {

// What a page shows for an image it may not have or that is no image: the file icon, as a
// missing image is shown.
QImage imagenAusente(const QStyle& p_estilo)
{
    QImage imagen = p_estilo.standardIcon(QStyle::SP_FileIcon).pixmap(16, 16).toImage();
    if (imagen.isNull()) {
        imagen = QImage(16, 16, QImage::Format_ARGB32);
        imagen.fill(Qt::lightGray);
    }
    return imagen;
}

// The text browser that reads only what the help folder holds: pages, images and style sheets
// alike go through loadResource. It never answers with an empty value: the document would then
// open the file itself, and an image it cannot draw is looked for again by its name.
class NavegadorAcotado : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QString strCarpeta;

    QVariant loadResource(int p_intTipo, const QUrl& p_url) override
    {
        QUrl url = p_url;
        if (url.isRelative()) {
            const QUrl base = document()->baseUrl().isEmpty() ? source() : document()->baseUrl();
            url = base.resolved(url);
        }
        QByteArray datos;
        const bool leido = VistaTextBrowser::booLeerPermitido(url, strCarpeta, datos);
        if (p_intTipo == QTextDocument::ImageResource) {
            QImage imagen;
            if (leido)
                imagen.loadFromData(datos);
            return imagen.isNull() ? imagenAusente(*style()) : imagen;
        }
        return datos;
    }
};

} // namespace

VistaTextBrowser::VistaTextBrowser(QWidget* parent)
    : VistaNavegador(parent)
    , m_browser(new NavegadorAcotado(parent))
{
    m_browser->setObjectName(QStringLiteral("Explorador"));
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &VistaTextBrowser::seguirEnlace);
    connect(m_browser, &QTextBrowser::highlighted, this,
            [this](const QUrl& url) { emit cambioTextoEstado(url.isEmpty() ? QString() : url.toString()); });
}

QWidget* VistaTextBrowser::widget()
{
    return m_browser;
}

QUrl VistaTextBrowser::urlDeDireccion(const QString& p_strDireccion)
{
    const QUrl dada(p_strDireccion);
    if (dada.isValid() && dada.scheme().size() > 1)
        return dada;
    const qsizetype almohadilla = p_strDireccion.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(almohadilla < 0 ? p_strDireccion : p_strDireccion.left(almohadilla));
    if (almohadilla >= 0 && almohadilla + 1 < p_strDireccion.size())
        url.setFragment(p_strDireccion.mid(almohadilla + 1));
    return url;
}

QString VistaTextBrowser::strFicheroPermitido(const QUrl& p_url, const QString& p_strCarpeta)
{
    if (!p_url.isLocalFile() || p_strCarpeta.isEmpty())
        return {};
    // Links resolved: a page reached through a link must still lie in the folder.
    const QString carpeta = QFileInfo(p_strCarpeta).canonicalFilePath();
    const QFileInfo info(QFileInfo(p_url.toLocalFile()).canonicalFilePath());
    if (carpeta.isEmpty() || info.filePath().isEmpty() || !info.filePath().startsWith(carpeta + QLatin1Char('/')))
        return {};
    // A regular file (no device, pipe or folder) of a size the view reads whole.
    if (!info.isFile() || info.size() > kMaxBytesPagina)
        return {};
    return info.filePath();
}

bool VistaTextBrowser::booLeerPermitido(const QUrl& p_url, const QString& p_strCarpeta, QByteArray& p_datos)
{
    p_datos.clear();
    const QString fichero = strFicheroPermitido(p_url, p_strCarpeta);
    if (fichero.isEmpty())
        return false;
    // The name is the resolved one: a link put in its place since is not followed, a pipe or a
    // device is not waited on, and what was opened is what is checked.
    const int fd = ::open(QFile::encodeName(fichero).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxBytesPagina;
    // Read against the bound itself: the file may grow while it is read.
    const qint64 tope = kMaxBytesPagina + 1;
    QByteArray datos;
    if (ok)
        datos.resize(qMin<qint64>(info.st_size + 1, tope));
    qint64 leidos = 0;
    while (ok) {
        if (leidos == datos.size()) {
            if (datos.size() >= tope)
                break;
            datos.resize(qMin<qint64>(datos.size() * 2, tope));
        }
        const ssize_t n = ::read(fd, datos.data() + leidos, static_cast<size_t>(datos.size() - leidos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        leidos += n;
    }
    ::close(fd);
    if (!ok || leidos > kMaxBytesPagina)
        return false;
    datos.truncate(leidos);
    p_datos = std::move(datos);
    return true;
}

void VistaTextBrowser::setCarpetaPermitida(const QString& p_strCarpeta)
{
    static_cast<NavegadorAcotado*>(m_browser)->strCarpeta = p_strCarpeta;
}

QString VistaTextBrowser::strCarpetaPermitida() const
{
    return static_cast<NavegadorAcotado*>(m_browser)->strCarpeta;
}

void VistaTextBrowser::navegar(const QString& p_strURL, const QString&)
{
    const QUrl url = urlDeDireccion(p_strURL);
    // The help folder is the folder of the first page opened.
    if (strCarpetaPermitida().isEmpty() && url.isLocalFile())
        setCarpetaPermitida(QFileInfo(url.toLocalFile()).absolutePath());
    if (strFicheroPermitido(url, strCarpetaPermitida()).isEmpty())
        throw vb::Error(vb::errFileNotFound);
    emit inicioDescarga();
    // A page of its own is reloaded only when it changes; a bookmark of it only scrolls.
    if (url.adjusted(QUrl::RemoveFragment) == m_browser->source().adjusted(QUrl::RemoveFragment) && !url.fragment().isEmpty())
        m_browser->scrollToAnchor(url.fragment());
    else
        m_browser->setSource(url);
    emit finDescarga();
    emit navegacionCompleta();
}

QString VistaTextBrowser::strNombreUbicacion() const
{
    const QString titulo = strTituloDocumento();
    return titulo.isEmpty() ? strURLUbicacion() : titulo;
}

QString VistaTextBrowser::strURLUbicacion() const
{
    return m_browser->source().toString();
}

QString VistaTextBrowser::strTituloDocumento() const
{
    return m_browser->documentTitle();
}

int VistaTextBrowser::intScrollVertical() const
{
    if (m_browser->source().isEmpty())
        throw vb::Error(vb::errObjectNotSet);
    return m_browser->verticalScrollBar()->value();
}

void VistaTextBrowser::setScrollVertical(int p_intPosicion)
{
    if (m_browser->source().isEmpty())
        throw vb::Error(vb::errObjectNotSet);
    m_browser->verticalScrollBar()->setValue(p_intPosicion);
}

bool VistaTextBrowser::booElementoActivo(QString& p_strTexto, QString& p_strSrc) const
{
    p_strTexto = m_strTextoActivo;
    p_strSrc = m_strSrcActivo;
    return !m_strTextoActivo.isEmpty() || !m_strSrcActivo.isEmpty();
}

void VistaTextBrowser::imprimir(kvw::PrinterObject& p_impresora)
{
    p_impresora.ImprimirDocumento(*m_browser->document());
}

QString VistaTextBrowser::textoEnlace(const QUrl& p_urlDestino) const
{
    // The text of the first stretch of the document that carries the link, its address resolved
    // against the page as the browser resolves the one it hands over.
    const QUrl pagina = m_browser->source();
    QString texto;
    for (QTextBlock b = m_browser->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isAnchor() && pagina.resolved(QUrl(f.charFormat().anchorHref())) == p_urlDestino)
                texto += f.text();
            else if (!texto.isEmpty())
                return texto.trimmed();
        }
        if (!texto.isEmpty())
            return texto.trimmed();
    }
    return texto.trimmed();
}

void VistaTextBrowser::seguirEnlace(const QUrl& p_url)
{
    const QUrl destino = m_browser->source().resolved(p_url);
    if (strFicheroPermitido(destino, strCarpetaPermitida()).isEmpty()) {
        emit paginaRechazada(destino.toString());
        return;
    }
    // The clicked link is the document's active element while the navigation is announced.
    m_strTextoActivo = textoEnlace(destino);
    m_strSrcActivo.clear();
    emit antesDeNavegar(destino.toString(), QString());
    m_strTextoActivo.clear();
    navegar(destino.toString(), QString());
}

} // namespace gayu
