// The browser view the help window drives: navigate, the current location, the loaded document
// (title, vertical scroll, the element the user activated), print and stop, and the events the
// window listens to. VistaTextBrowser implements it on QTextBrowser, which has no frames and no
// scripts and loads synchronously.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace kvw {
class PrinterObject;
}

namespace gayu {

class VistaNavegador : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~VistaNavegador() override = default;

    virtual QWidget* widget() = 0;
    // Loads an address, into the named frame when one is given.
    virtual void navegar(const QString& p_strURL, const QString& p_strFrame) = 0;
    virtual bool booOcupado() const = 0;
    // The current location's name (the page title or, without one, its address) and address.
    virtual QString strNombreUbicacion() const = 0;
    virtual QString strURLUbicacion() const = 0;
    virtual QString strTituloDocumento() const = 0;
    // The document body's vertical scroll position; both raise a runtime error when there is no
    // document to scroll.
    virtual int intScrollVertical() const = 0;
    virtual void setScrollVertical(int p_intPosicion) = 0;
    // The element the user activated to leave the page: its outer text and source address;
    // false when there is none.
    virtual bool booElementoActivo(QString& p_strTexto, QString& p_strSrc) const = 0;
    // Prints the loaded document as one printout of the program's printer.
    virtual void imprimir(kvw::PrinterObject& p_impresora) = 0;
    virtual void detener() = 0;

signals:
    void cambioTextoEstado(const QString& p_strTexto);
    void cambioProgreso(int p_lngProgreso, int p_lngMaximo);
    void inicioDescarga();
    void finDescarga();
    // A navigation is about to start (the page being left is still the current location).
    void antesDeNavegar(const QString& p_strURL, const QString& p_strFrame);
    void navegacionCompleta();
    // A link of the page was not followed: it leads to no page of the help folder.
    void paginaRechazada(const QString& p_strURL);
};

} // namespace gayu
