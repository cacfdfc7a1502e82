// The browser view on QTextBrowser.
#include "VistaTextBrowser.h"

#include "core/Error.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace gayu {

VistaTextBrowser::VistaTextBrowser(QWidget* parent)
    : VistaNavegador(parent)
    , m_browser(new QTextBrowser(parent))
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

void VistaTextBrowser::navegar(const QString& p_strURL, const QString&)
{
    emit inicioDescarga();
    const QUrl url = urlDeDireccion(p_strURL);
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

void VistaTextBrowser::imprimir(QPrinter& p_impresora)
{
    m_browser->document()->print(&p_impresora);
}

QString VistaTextBrowser::textoEnlace(const QString& p_strHref) const
{
    // The text of the first stretch of the document that carries the link.
    QString texto;
    for (QTextBlock b = m_browser->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isAnchor() && f.charFormat().anchorHref() == p_strHref)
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
    // The clicked link is the document's active element while the navigation is announced.
    m_strTextoActivo = textoEnlace(p_url.toString());
    m_strSrcActivo.clear();
    const QUrl destino = m_browser->source().resolved(p_url);
    emit antesDeNavegar(destino.toString(), QString());
    m_strTextoActivo.clear();
    navegar(destino.toString(), QString());
}

} // namespace gayu
