// F_INTERNET: the help library's browser window — toolbar (back and forward with menus of their
// own history, print, start page, exit), the browser view, a status bar with the status text and
// a progress bar. Its history records a page only when the user leaves it by a link of the page,
// labelled with the text of the link that led to it.
#pragma once

#include "VistaNavegador.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QLabel;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace kvw {
class PrinterObject;
}

namespace gayu {

class F_INTERNET : public QDialog {
    Q_OBJECT

public:
    // One page of the history.
    struct Entrada {
        QString strTitulo;
        QString strTag;
        QString strFrame;
    };
    // Chooses the printer for "IMPRIMIR" in the window's language ("C" or "E"): the program's
    // printer choice by default; false when the user cancelled. Tests replace it.
    static std::function<bool(kvw::PrinterObject&, const QString&, QWidget*)>& fnElegirImpresora();

    // With no view given the window makes its own on QTextBrowser.
    explicit F_INTERNET(QWidget* parent = nullptr, VistaNavegador* p_vista = nullptr);
    ~F_INTERNET() override;

    QString strURL;
    QString strIdioma;

    VistaNavegador* vista() const { return m_vista; }
    // Toolbar buttons by key: "ATRAS", "ADELANTE", "IMPRIMIR", "ACTUALIZAR", "SALIR".
    QToolButton* boton(const QString& p_strClave) const;
    QMenu* menuAtras() const { return m_menuAtras; }
    QMenu* menuAdelante() const { return m_menuAdelante; }
    const QList<Entrada>& colAtras() const { return m_colAtras; }
    const QList<Entrada>& colAdelante() const { return m_colAdelante; }
    QLabel* panelEstado() const { return m_panel1; }
    QProgressBar* pgb() const { return m_pgb; }
    bool booNavegandoHistorial() const { return m_booNavegandoHistorial; }

    // Toolbar actions and the pick of entry k (from 1) of a button's menu.
    void ButtonClick(const QString& p_strClave);
    void ButtonMenuClick(const QString& p_strClave, int p_intEntrada);

    static QString strFormatearURL(const QString& p_strURL);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Navegar(const QString& p_strURL, const QString& p_strFrame);
    void ActualizarTitulo();
    void AgregarAtras(const QString& p_strURL, const QString& p_strTitulo, const QString& p_strFrame);
    void AgregarAdelante(const QString& p_strURL, const QString& p_strTitulo, const QString& p_strFrame);
    void Agregar(QList<Entrada>& p_col, QMenu* p_menu, QToolButton* p_boton, const QString& p_strURL,
                 const QString& p_strTitulo, const QString& p_strFrame);
    void InicializarBotonera();
    bool booElementoActivo() const;
    bool booRegistrarNavegacion() const;
    void AntesDeNavegar(const QString& p_strURL, const QString& p_strFrame);
    void NavegacionCompleta();
    void CambioProgreso(int p_lngProgreso, int p_lngMaximo);
    // A link outside the help folder was clicked: the user is told, nothing is loaded.
    void PaginaRechazada(const QString& p_strURL);
    // "E" when the window is in Basque, else "C".
    QString strIdiomaVentana() const;
    void QuitarPrimeras(QList<Entrada>& p_col, QMenu* p_menu, QToolButton* p_boton, int p_intVeces);

    VistaNavegador* m_vista;
    QToolBar* m_toolbar;
    QMenu* m_menuAtras;
    QMenu* m_menuAdelante;
    QStatusBar* m_barra;
    QLabel* m_panel1;
    QProgressBar* m_pgb;
    bool m_booPrimeraActivacion = true;
    QList<Entrada> m_colAtras;
    QList<Entrada> m_colAdelante;
    bool m_booNavegandoHistorial = false;
    bool m_booDescargando = false;
    QString m_strURLActual, m_strTituloActual, m_strFrameActual, m_strNombreActual;
    QString m_strURLInicial, m_strNombreInicial, m_strFrameInicial, m_strTituloInicial;
};

} // namespace gayu
