// F_AVANCE: the general progress window — a title, a message line, a Cancel button and a bar from
// a minimum to a maximum, advanced by steps or by its own timer, optionally starting again from
// the minimum when full. Modeless and on top; the driving code polls booCancelarPulsado.
#pragma once

#include "EventosPendientes.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace gpre {

class F_AVANCE : public QWidget {
    Q_OBJECT

public:
    // The message of a step that leaves the message line unchanged.
    static QString strSinMensaje() { return QStringLiteral("@@##~%"); }
    // The window's caption: the program's title (the application's display name unless set).
    static void setTituloVentana(const QString& titulo);

    explicit F_AVANCE(QWidget* parent = nullptr);
    ~F_AVANCE() override;

    // Applied when the window loads (is shown).
    std::int32_t lngMinimo = 1;
    std::int32_t lngMaximo = 100;
    bool booHabilitarCancelar = false;
    bool booVisibleCancelar = true;
    bool booAutoIncremento = false;
    double dblSegundos = 0.3;
    // Used at every step.
    std::int32_t lngIncremento = 1;
    bool booAutoReverse = false;
    // Set when the user presses Cancel; never set back by the window.
    bool booCancelarPulsado = false;

    void setStrTitulo(const QString& texto);
    void setStrCancelar(const QString& texto);
    void setStrMensaje(const QString& texto);

    // Shows the window modeless, loading it first when it is not loaded.
    void Mostrar();
    void Avanzar(const QString& mensaje);
    void Incrementar(double paso, const QString& mensaje);
    // Closes the window; with p_booAvanceRapido the bar first runs visibly to full.
    void Descargar(bool p_booAvanceRapido);
    // Back to the values at creation; the window counts as not loaded.
    void Clear();

    bool booCargado() const { return m_cargado; }
    std::int32_t lngValor() const { return m_valor; }
    QLabel* lblTitulo() const { return m_lblTitulo; }
    QLabel* lblMensaje() const { return m_lblMensaje; }
    QPushButton* cmdCancelar() const { return m_cmdCancelar; }
    // The bar, showing the current value (steps hand their value to it only now and then).
    QProgressBar* Pgb() const
    {
        pasarValorABarra();
        return m_pgb;
    }
    QTimer* Timer() const { return m_timer; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Cargar();
    void Descargado();
    void mostrarValor();
    void pasarValorABarra() const;

    bool m_cargado = false;
    std::int32_t m_valor = 1;
    // Hands the kept value to the bar.
    EntregaDiferida m_entregaBarra{[this] { pasarValorABarra(); }};
    QString m_strTitulo;
    QString m_strCancelar;
    QString m_strMensaje;
    QLabel* m_lblTitulo;
    QLabel* m_lblMensaje;
    QPushButton* m_cmdCancelar;
    QProgressBar* m_pgb;
    QTimer* m_timer;
};

} // namespace gpre
