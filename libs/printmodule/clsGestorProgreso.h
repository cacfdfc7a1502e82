// The print module's progress: a modeless window with a title, a general-process line, a
// current-process line, a bar with its percentage and a Cancel button that asks before cancelling;
// and the manager that drives it. The caller lets pending events run between steps and reads
// booCancelado. (The filing library has a progress window of the same name; this one is the print
// module's own.)
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <memory>

namespace pm {

class frmProgreso : public QWidget {
public:
    frmProgreso();

    bool booCancelado = false;
    QString strMensajeCancelacion;
    QString strIdioma;

    // Runs the load step once: Cancel caption by language, centred, caption and current process
    // emptied, bar at 0.
    void Cargar();
    bool booCargado() const { return m_cargado; }
    // Closes without asking (the manager's end).
    void Descargar();

    QLabel* lblProcesoGeneral = nullptr;
    QLabel* lblProceso = nullptr;
    QFrame* fraEtiqueta = nullptr;
    QLabel* lblProgreso = nullptr;
    QLabel* lblPorcentajeProgreso = nullptr;
    QPushButton* cmdCancelar = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool preguntar();
    bool m_cargado = false;
    bool m_descargando = false;
};

class clsGestorProgreso {
public:
    // Full width of the bar, twips (15 to a pixel on the window).
    static constexpr double kAnchoBarra = 4995;

    clsGestorProgreso();
    ~clsGestorProgreso();
    clsGestorProgreso(const clsGestorProgreso&) = delete;
    clsGestorProgreso& operator=(const clsGestorProgreso&) = delete;

    void strIdioma(const QString& v);
    void Mostrar();
    void strProcesoEnCurso(const QString& v);
    void strIconoAplicacion(const QString& ruta);
    // Percentage: 0 hides bar and text; below 6 the text sits at the bar's left edge on the menu
    // colour; from 6 it is centred over the filled part on blue; 100 or more fills the bar.
    void curProgreso(double p);
    // The bar's width as a whole percentage of its full width (halves to even).
    double curProgreso() const;
    void strTituloProceso(const QString& v);
    void strProcesoGeneral(const QString& v);
    void strMensajeCancelacion(const QString& v);
    bool booCancelado() const;

    // The window (tests and screenshots).
    frmProgreso& ventana() { return *m_ventana; }

private:
    frmProgreso& cargada();
    std::unique_ptr<frmProgreso> m_ventana;
    double m_anchoBarra = 0; // twips
    bool m_reloj = false;
};

} // namespace pm
