// F_INICIO: the start-up splash window — the administration's name, the application's title, the
// fiscal year and a status text per start-up step.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace roza {

class F_INICIO : public QWidget {
    Q_OBJECT

public:
    explicit F_INICIO(QWidget* parent = nullptr);
    ~F_INICIO() override;

    // Texts copied to the labels when the window loads (set them before showing it or setting the
    // first status text).
    QString strCaption = QStringLiteral("Orvalko Kontseilua");
    QString strAplicacion;
    QString strEjercicio;

    // Shows the status text followed by " ..." and lets pending window messages run, so the window
    // repaints between start-up steps. Loads the window first when needed.
    void setStrMensaje(const QString& p_strMensaje);
    // Closes the window.
    void Descargar();

    bool cargada() const { return m_cargada; }
    const QLabel* lblCaption() const { return m_lblCaption; }
    const QLabel* lblAplicacion() const { return m_lblAplicacion; }
    const QLabel* lblEjercicio() const { return m_lblEjercicio; }
    const QLabel* lblMensaje() const { return m_lblMensaje; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Any other window shown meanwhile (a question, a dialog) puts the start window aside.
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The load steps: centre on the screen, copy the texts, first status text.
    void Cargar();
    void mostrarMensaje(const QString& texto);

    QLabel* m_lblCaption;
    QLabel* m_lblAplicacion;
    QLabel* m_lblEjercicio;
    QLabel* m_lblMensaje;
    bool m_cargada = false;
    // Hidden because another window was shown; the next status text shows it again.
    bool m_apartada = false;
};

} // namespace roza
