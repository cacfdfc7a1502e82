// VistaPaginas: the page view shared by the print preview and the document viewer: one page at a
// time drawn over its pre-printed form in a grey page area, paging buttons, PageUp/PageDown, a
// typed page number, the page list, a move pad and dragging of the page, and printing of chosen
// pages and copies, each page as a print job of its own.
//
// The window that derives from it gives the page source; lengths are twips (15 to a pixel of the
// drawn page).
#pragma once

#include "core/Collection.h"

#include <QWidget>
#include <functional>
#include <memory>

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace forms {
class clsGesMSG;
class clsManejadorControles;
} // namespace forms

namespace giix {

class ClsProcesadorImpresion;

class VistaPaginas : public QWidget {
    Q_OBJECT

public:
    explicit VistaPaginas(QWidget* parent = nullptr);
    ~VistaPaginas() override;

    // True from load until the window has closed; its opener waits on it.
    bool booActivo = true;

    // The print button's picture, shared with the viewer's toolbar.
    static QIcon iconoImpresora();
    // Shows the modal dialogs of the view (print options, page list); tests answer them here.
    static std::function<void(QDialog&)>& fnMostrarModal();

    // Shows the window modeless and returns when it has closed: the opener's wait, an event loop
    // that the closing ends. The hook runs once the window is shown.
    void MostrarYEsperar(const std::function<void()>& alMostrar);

    // Loads and draws page n (Algorithm of the page view); with centrar the page is centred at the
    // top of the page area.
    void CargarPagina(qint32 n, bool centrar);
    // Paging buttons: 0 first, 1 previous, 2 next, 3 last, 4 print, 6 page list.
    void cmdPaginacion_Click(int indice);
    // Move pad: 0 left (IZ), 1 up (AR), 2 right (DE), 3 down (AB), 4 centre (CE).
    void imgMover_Click(int indice);

    qint32 lngPaginaActual() const { return m_paginaActual; }
    kv::CollectionPtr colPaginaActual() const { return m_pagina; }
    // Pages drawn since the window opened (a page is drawn only when it is shown).
    qint32 lngPaginasDibujadas() const { return m_dibujadas; }
    // Position of the page in the page area, twips.
    QPoint posPagina() const;
    void MoverPagina(qint32 left, qint32 top);

    QPushButton* cmd(int i) const { return m_cmd[i]; }
    QToolButton* btnPaginacion(int i) const;
    QLineEdit* txtPagina() const { return m_txtPagina; }
    QLabel* lblNumHoja() const { return m_lblNumHoja; }
    QLabel* lblDescripcionHoja() const { return m_lblDescripcionHoja; }
    QLabel* picPagina() const { return m_picPagina; }
    QWidget* picFondo() const { return m_picFondo; }
    QFrame* picArriba() const { return m_picArriba; }
    QWidget* fraBotones() const { return m_fraBotones; }

protected:
    // Page source.
    virtual bool booFuenteInerte() const { return false; }
    virtual qint32 lngNumPaginas() const = 0;
    virtual kv::CollectionPtr colPagina(qint32 n) = 0;
    // The pre-printed image named for the drawing routine; "" lets it find the image in the library.
    virtual QString strImagenPagina(const kv::CollectionPtr& pagina) const = 0;
    virtual kv::CollectionPtr colPropiedadesDocumento() const = 0;
    // Print-library folder of the drawing and printing routines.
    virtual QString strBibliotecaPaginas() const = 0;
    // Where page images may be opened from ("" anywhere).
    virtual QString strCarpetaPermitida() const { return {}; }
    // The property lists of the pages, in page order, for the dialogs.
    virtual kv::CollectionPtr colPropiedadesPaginas() const = 0;
    virtual void AlCargarPagina() {}
    // Printing: the window's precondition, the copy of page n to print (none ends the run), the
    // invalid-copy flag and the printer offered first.
    virtual bool booPuedeImprimir() const { return true; }
    virtual kv::CollectionPtr colPaginaImpresion(qint32 n) { return colPagina(n); }
    virtual bool booEjemplarNoValido() const { return false; }
    virtual QString strImpresoraPreferida() const { return {}; }
    virtual QString strTituloListaPaginas() const { return {}; }
    // The print processor whose messages label the window and which prints.
    virtual ClsProcesadorImpresion* procesador() const = 0;
    forms::clsGesMSG* mensajes() const;

    // Steps shared by the windows' load and first activation.
    void CargarComun();
    void PrimeraActivacion(const QString& codigoTitulo);
    // The closing command: controls disabled, window closed.
    void Cerrar();
    bool booPrimeraActivacionPendiente() const { return m_primeraActivacion; }
    QVBoxLayout* layoutPrincipal() const { return m_layout; }
    forms::clsManejadorControles& manejador() const { return *m_manejador; }
    // Cleared by the window on unload.
    virtual void Descargar() {}

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void cerrada();

private:
    void RefrescarContador();
    void TeclearPagina();
    void Imprimir();
    void ListaPaginas();
    void ColocarMover();
    void CentrarBarra();

    QVBoxLayout* m_layout;
    QFrame* m_picArriba;
    QLabel* m_lblNumHoja;
    QLabel* m_lblDescripcionHoja;
    QPushButton* m_cmd[2];
    QWidget* m_picFondo;
    QLabel* m_picPagina;
    QWidget* m_picMover;
    QToolButton* m_imgMover[5];
    QWidget* m_fraBotones;
    QToolButton* m_cmdPaginacion[7] = {};
    QLineEdit* m_txtPagina;
    std::unique_ptr<forms::clsManejadorControles> m_manejador;

    qint32 m_paginaActual = 0;
    kv::CollectionPtr m_pagina;
    bool m_ocupado = false;
    bool m_primeraActivacion = true;
    qint32 m_dibujadas = 0;
    // Dragging.
    bool m_arrastrando = false;
    bool m_moviendo = false;
    QPoint m_origen;
    QPoint m_posicionInicial;
};

} // namespace giix
