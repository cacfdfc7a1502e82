// F_INICIO: the start-up splash window — the administration's name, the application's title, the
// fiscal year and a status text per start-up step.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class QLabel;

namespace roza {

class F_INICIO : public QWidget {
    Q_OBJECT

public:
    inline static const QString kCaption = QStringLiteral("Orvalko Kontseilua");

    // What the window's face (everything but the status text) is drawn from: its texts, its size
    // and the screen's resolution, the colours. Values only, so that it can be drawn on any thread.
    struct Fachada {
        QString caption;
        QString aplicacion;
        QString ejercicio;
        double dpi = 96.0;
        qreal dpr = 1.0;
        QColor base;
        QColor texto;
        bool operator==(const Fachada&) const = default;
    };
    // The face of a window with these texts on the primary screen with the application's colours
    // (call on the GUI thread).
    static Fachada fachadaPara(const QString& caption, const QString& aplicacion, const QString& ejercicio);
    // Draws a face: background, frame, separator and the three texts.
    static QImage imgFachada(const Fachada& fachada);
    // A face drawn ahead, on another thread, for the start windows whose face it is. Once it is
    // announced, a window of that face shown before it is drawn shows its status text on its
    // background and the face as soon as it is drawn; a window of another face draws its own.
    // Announce on the GUI thread before starting the thread that draws it; withdraw it when that
    // thread cannot be had.
    static void AnunciarFachada(const Fachada& fachada);
    static void RetirarFachada();
    // Draws the face (on any thread) and hands it to the windows waiting for it; the drawn image's
    // cacheKey, 0 when it could not be drawn (the windows then draw their own).
    static qint64 PrepararFachada(const Fachada& fachada);

    explicit F_INICIO(QWidget* parent = nullptr);
    ~F_INICIO() override;

    // Texts copied to the face when the window loads (set them before showing it or setting the
    // first status text).
    QString strCaption = kCaption;
    QString strAplicacion;
    QString strEjercicio;

    // Shows the status text followed by " ..." and lets pending window messages run, so the window
    // repaints between start-up steps. Loads the window first when needed.
    void setStrMensaje(const QString& p_strMensaje);
    // Closes the window.
    void Descargar();

    bool cargada() const { return m_cargada; }
    // The texts on the face since the window loaded.
    const QString& strCaptionMostrado() const { return m_mostrado.caption; }
    const QString& strAplicacionMostrada() const { return m_mostrado.aplicacion; }
    const QString& strEjercicioMostrado() const { return m_mostrado.ejercicio; }
    const QLabel* lblMensaje() const { return m_lblMensaje; }
    // The cacheKey of the face image shown, 0 while none is.
    qint64 lngClaveFachada() const { return m_imagen.cacheKey(); }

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
    // The face this window shows now: its own texts on its screen with its colours.
    Fachada fachadaPropia() const;
    // The face drawn ahead when it is this window's, its own drawn here when none is coming; false
    // while the face drawn ahead for it is not ready yet.
    bool booObtenerFachada(const Fachada& propia);

    QLabel* m_lblMensaje;
    bool m_cargada = false;
    // Hidden because another window was shown; the next status text shows it again.
    bool m_apartada = false;
    Fachada m_mostrado;
    Fachada m_deLaImagen;
    QImage m_imagen;
};

} // namespace roza
