// frmProgreso: the progress window of a filing run — caption, message line, process line, a bar
// that grows with the steps done out of a known total, and a Cancel button the run polls.
#pragma once

#include "EventosPendientes.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace gpre {

class frmProgreso : public QWidget {
    Q_OBJECT

public:
    static QString strSinMensaje() { return QStringLiteral("@@##~%"); }

    explicit frmProgreso(QWidget* parent = nullptr);

    // Applied when the window loads (is shown).
    bool booHabilitarCancelar = false;
    std::int32_t lngIncremento = 0;
    // Set when the user presses Cancel; never set back by the window.
    bool booCancelarPulsado = false;

    std::int32_t lngTotal() const { return m_total; }
    // A new total starts a new count and empties the bar.
    void setLngTotal(std::int32_t total);
    void setStrTitulo(const QString& texto);
    // Shown only while the window is loaded.
    void setStrProceso(const QString& texto);
    void setStrCancelar(const QString& texto);
    void setStrMensaje(const QString& texto);

    void Mostrar();
    void Avanzar(const QString& mensaje);
    void Incrementar(std::int32_t paso, const QString& mensaje);
    void Descargar();
    // Back to the values at creation (the total and the step stay); not loaded afterwards.
    void Clear();

    bool booCargado() const { return m_cargado; }
    std::int32_t lngPasosHechos() const { return m_hechos; }
    // The bar, as wide as the steps done (steps resize it only now and then).
    QLabel* lblProgreso() const
    {
        anchoBarra();
        return m_lblProgreso;
    }
    QFrame* fraEtiqueta() const { return m_fraEtiqueta; }
    QLabel* lblProceso() const { return m_lblProceso; }
    QLabel* lblProcesoGeneral() const { return m_lblProcesoGeneral; }
    QPushButton* cmdCancelar() const { return m_cmdCancelar; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Cargar();
    void anchoBarra() const;
    void mostrarAncho();
    // Hands the bar its width and the label a step's text held back with it.
    void entregar();

    bool m_cargado = false;
    std::int32_t m_total = 0;
    std::int32_t m_hechos = 0;
    // Resizes the bar to the steps done and shows the last step's text: a run names every party,
    // and setting a label for each would cost more than the step itself.
    EntregaDiferida m_entregaBarra{[this] { entregar(); }};
    bool m_mensajePendiente = false;
    QString m_strTitulo;
    QString m_strCancelar;
    QString m_strMensaje;
    QLabel* m_lblProceso;
    QFrame* m_fraEtiqueta;
    QLabel* m_lblProgreso;
    QLabel* m_lblProcesoGeneral;
    QPushButton* m_cmdCancelar;
};

} // namespace gpre
