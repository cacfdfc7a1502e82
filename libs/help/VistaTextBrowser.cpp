// The browser view on QTextBrowser.
#include "VistaTextBrowser.h"

#include "PrinterObject.h"
#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace gayu {

namespace {

// The text browser that reads only what the help folder holds: pages, images and style sheets
// alike go through loadResource.
class NavegadorAcotado : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QString strCarpeta;

    QVariant loadResource(int p_intTipo, const QUrl& p_url) override
    {
        (void)p_intTipo;
        QUrl url = p_url;
        if (url.isRelative()) {
            const QUrl base = document()->baseUrl().isEmpty() ? source() : document()->baseUrl();
            url = base.resolved(url);
        }
        const QString fichero = VistaTextBrowser::strFicheroPermitido(url, strCarpeta);
        if (fichero.isEmpty())
            return {};
        QFile f(fichero);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Read against the bound itself: the file may have grown since it was looked at.
        const QByteArray datos = f.read(VistaTextBrowser::kMaxBytesPagina + 1);
        if (datos.size() > VistaTextBrowser::kMaxBytesPagina)
            return {};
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
