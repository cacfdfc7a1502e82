// The browser view on QTextBrowser: links are followed by the view itself after announcing them
// (the window's before-navigate event), the hovered link is the status text, and the element the
// user activated is the clicked link's text. Help pages are outside files: the view opens only
// regular files of bounded size inside the help folder (the folder of the first page it opens),
// for pages and for anything a page loads; a link elsewhere is refused and announced, anything
// else a page asks for (an image, a style sheet) shows as missing.
#pragma once

#include "VistaNavegador.h"

#include <QUrl>

class QTextBrowser;

namespace gayu {

class VistaTextBrowser : public VistaNavegador {
    Q_OBJECT

public:
    // The largest page or resource the view reads.
    static constexpr qint64 kMaxBytesPagina = 4 * 1024 * 1024;

    explicit VistaTextBrowser(QWidget* parent);

    // A help address (a local path, "#" and a bookmark) or a URL, as a URL.
    static QUrl urlDeDireccion(const QString& p_strDireccion);
    // The file of a URL when it is a regular file of at most kMaxBytesPagina bytes inside the
    // folder (links followed); "" otherwise.
    static QString strFicheroPermitido(const QUrl& p_url, const QString& p_strCarpeta);
    // The bytes of the file strFicheroPermitido allows, read without blocking and with the bound
    // (the opened file itself is checked again: it may have been replaced since it was looked
    // at); false, with nothing read, for any other.
    static bool booLeerPermitido(const QUrl& p_url, const QString& p_strCarpeta, QByteArray& p_datos);

    // The help folder; set by the first navigation when not given.
    void setCarpetaPermitida(const QString& p_strCarpeta);
    QString strCarpetaPermitida() const;

    QWidget* widget() override;
    QTextBrowser* browser() const { return m_browser; }
    // Throws a runtime error, and loads nothing, for an address outside the help folder.
    void navegar(const QString& p_strURL, const QString& p_strFrame) override;
    bool booOcupado() const override { return false; }
    QString strNombreUbicacion() const override;
    QString strURLUbicacion() const override;
    QString strTituloDocumento() const override;
    int intScrollVertical() const override;
    void setScrollVertical(int p_intPosicion) override;
    bool booElementoActivo(QString& p_strTexto, QString& p_strSrc) const override;
    void imprimir(kvw::PrinterObject& p_impresora) override;
    void detener() override {}

    // Follows a link of the page as a click on it does (the browser hands the address over
    // resolved against the page; one as written in the page is resolved the same way).
    void seguirEnlace(const QUrl& p_url);

private:
    QString textoEnlace(const QUrl& p_urlDestino) const;

    QTextBrowser* m_browser;
    QString m_strTextoActivo;
    QString m_strSrcActivo;
};

} // namespace gayu
