// The browser view on QTextBrowser: links are followed by the view itself after announcing them
// (the window's before-navigate event), the hovered link is the status text, and the element the
// user activated is the clicked link's text.
#pragma once

#include "VistaNavegador.h"

#include <QUrl>

class QTextBrowser;

namespace gayu {

class VistaTextBrowser : public VistaNavegador {
    Q_OBJECT

public:
    explicit VistaTextBrowser(QWidget* parent);

    // A help address (a local path, "#" and a bookmark) or a URL, as a URL.
    static QUrl urlDeDireccion(const QString& p_strDireccion);

    QWidget* widget() override;
    QTextBrowser* browser() const { return m_browser; }
    void navegar(const QString& p_strURL, const QString& p_strFrame) override;
    bool booOcupado() const override { return false; }
    QString strNombreUbicacion() const override;
    QString strURLUbicacion() const override;
    QString strTituloDocumento() const override;
    int intScrollVertical() const override;
    void setScrollVertical(int p_intPosicion) override;
    bool booElementoActivo(QString& p_strTexto, QString& p_strSrc) const override;
    void imprimir(QPrinter& p_impresora) override;
    void detener() override {}

    // Follows a link of the page as a click on it does.
    void seguirEnlace(const QUrl& p_url);

private:
    QString textoEnlace(const QString& p_strHref) const;

    QTextBrowser* m_browser;
    QString m_strTextoActivo;
    QString m_strSrcActivo;
};

} // namespace gayu
