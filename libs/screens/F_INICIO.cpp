// The start-up splash window.
#include "F_INICIO.h"

#include "Controles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMetaObject>
#include <QPalette>
#include <QPainter>
#include <QScreen>

#include <mutex>

namespace roza {

namespace {

// Shows the start-up window, whose face (gradient, frame and three texts) is painted once into an
// image and reused at each paint. The image can be drawn ahead: AnunciarFachada marks a face as
// pending, then PrepararFachada draws and stores it, or RetirarFachada gives it up. That shared
// state is kept under a mutex, and the windows are told through the application's event queue.
// When painting, a window compares its own Fachada with the stored one, takes the image if they
// are equal, paints the plain background while it is pending, and otherwise draws its own. The
// status message is a separate label, so changing it leaves the image untouched.
QFont fuente(const QString& familia, double puntos)
{
    QFont f(familia);
    f.setPointSizeF(puntos);
    return f;
}

// The status line, in twips.
constexpr int kMensajeX = 15, kMensajeY = 5265, kMensajeAncho = 4245, kMensajeAlto = 195;

// The background under the texts: a gradient from the base colour, a frame, the status line's
// separator.
void pintarFondo(QPainter& p, const QSize& tam, const F_INICIO::Fachada& f)
{
    QLinearGradient fondo(0, 0, 0, tam.height());
    fondo.setColorAt(0.0, f.base);
    fondo.setColorAt(1.0, QColor(0xd6, 0xe4, 0xf0));
    const QRect todo(QPoint(0, 0), tam);
    p.fillRect(todo, fondo);
    p.setPen(QColor(0x7a, 0x8a, 0x99));
    // The outline of a drawn rectangle falls one pixel beyond its width and height, so it is
    // reduced by one to keep the right and bottom edges inside.
    p.drawRect(todo.adjusted(0, 0, -1, -1));
    // At 96 dpi a pixel is 15 twips: the status line starts at 5265 / 15 = 351, so the separator
    // lies at 347 and keeps 90 / 15 = 6 pixels from each side.
    p.drawLine(intTwipsAPixeles(90, f.dpi), intTwipsAPixeles(kMensajeY, f.dpi) - 4, tam.width() - intTwipsAPixeles(90, f.dpi),
               intTwipsAPixeles(kMensajeY, f.dpi) - 4);
}

// The face drawn ahead: the one being drawn (pending) or drawn, and for which face.
struct FachadaAdelantada {
    // Guards the three members below, which have to change together: an image is valid just for
    // the face stored beside it.
    std::mutex cerrojo;
    bool pendiente = false;
    F_INICIO::Fachada fachada;
    QImage imagen;
};

FachadaAdelantada& adelantada()
{
    static FachadaAdelantada a;
    return a;
}

// The start windows shown paint their face again at their next events.
void avisarVentanas()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app,
            [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* inicio = qobject_cast<F_INICIO*>(w))
                        inicio->update();
            },
            Qt::QueuedConnection);
}

} // namespace

// Collects from the screen and the palette what the drawing needs, so that imgFachada can work
// from the Fachada alone. The result must equal the window's own fachadaPropia, or the image drawn
// from it is passed over; hence the palette is asked for under this class's name.
F_INICIO::Fachada F_INICIO::fachadaPara(const QString& caption, const QString& aplicacion, const QString& ejercicio)
{
    Fachada f;
    f.caption = caption;
    f.aplicacion = aplicacion;
    f.ejercicio = ejercicio;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        f.dpi = s->logicalDotsPerInch();
        f.dpr = s->devicePixelRatio();
    }
    const QPalette paleta = QApplication::palette(F_INICIO::staticMetaObject.className());
    f.base = paleta.color(QPalette::Base);
    f.texto = paleta.color(QPalette::WindowText);
    return f;
}

QImage F_INICIO::imgFachada(const Fachada& f)
{
    const QSize tam(intTwipsAPixeles(4320, f.dpi), intTwipsAPixeles(5565, f.dpi));
    // The size is in device pixels: at 96 dpi and a ratio of 1.5, the 4320 twips of width are 288
    // logical pixels and 432 in the image. Once the ratio is set below, the painter works in
    // logical coordinates again.
    QImage imagen(tam * f.dpr, QImage::Format_ARGB32_Premultiplied);
    if (imagen.isNull())
        return imagen;
    imagen.setDevicePixelRatio(f.dpr);
    // Points in the screen's resolution, as on the window.
    const int puntosPorMetro = qRound(f.dpi / 0.0254);
    // At 96 dpi this is 96 / 0.0254, rounded to 3780 dots per metre, so an 18-point font comes out
    // 24 logical pixels high.
    imagen.setDotsPerMeterX(puntosPorMetro);
    imagen.setDotsPerMeterY(puntosPorMetro);
    QPainter p(&imagen);
    pintarFondo(p, tam, f);
    p.setPen(f.texto);
    // The texts are held by reference to the members of f, which outlives the table.
    const struct {
        int x, y, ancho, alto;
        QFont fuente;
        const QString& texto;
    } textos[] = {
        { 90, 0, 4035, 345, fuente(QStringLiteral("MS Sans Serif"), 18), f.caption },
        { 105, 480, 4035, 1830, fuente(QStringLiteral("Arial"), 14.25), f.aplicacion },
        { 90, 2310, 4035, 330, fuente(QStringLiteral("Arial"), 14.25), f.ejercicio },
    };
    for (const auto& t : textos) {
        p.setFont(t.fuente);
        p.drawText(QRect(intTwipsAPixeles(t.x, f.dpi), intTwipsAPixeles(t.y, f.dpi), intTwipsAPixeles(t.ancho, f.dpi),
                         intTwipsAPixeles(t.alto, f.dpi)),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t.texto);
    }
    return imagen;
}

// To be called before the drawing starts. From here a window with this face paints just the
// background, so either PrepararFachada or RetirarFachada must follow to end the wait.
void F_INICIO::AnunciarFachada(const Fachada& fachada)
{
    FachadaAdelantada& a = adelantada();
    const std::lock_guard<std::mutex> l(a.cerrojo);
    a.pendiente = true;
    a.fachada = fachada;
    a.imagen = QImage();
}

void F_INICIO::RetirarFachada()
{
    {
        FachadaAdelantada& a = adelantada();
        const std::lock_guard<std::mutex> l(a.cerrojo);
        a.pendiente = false;
        a.fachada = {};
        a.imagen = QImage();
    }
    // A window that was waiting paints again, finds nothing pending and draws its own face.
    avisarVentanas();
}

qint64 F_INICIO::PrepararFachada(const Fachada& fachada)
{
    QImage imagen;
    try {
        // Drawn outside the lock, so that a window painting meanwhile does not wait for the
        // drawing to end.
        imagen = imgFachada(fachada);
    } catch (...) {
        // Without it the windows draw their own.
    }
    // Taken before the image is moved away. Copies of a QImage share its key, so it identifies the
    // image a window later takes; it is 0 when the drawing failed.
    const qint64 clave = imagen.cacheKey();
    {
        FachadaAdelantada& a = adelantada();
        const std::lock_guard<std::mutex> l(a.cerrojo);
        // Cleared after a failure too: the stored image is then null, and a window with this face
        // goes on to draw its own instead of waiting.
        a.pendiente = false;
        a.fachada = fachada;
        a.imagen = std::move(imagen);
    }
    avisarVentanas();
    return clave;
}

F_INICIO::F_INICIO(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("F_INICIO"));
    setFixedSize(intTwipsAPixeles(4320, this), intTwipsAPixeles(5565, this));
    m_lblMensaje = new QLabel(QStringLiteral("Mensaje ..."), this);
    m_lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    m_lblMensaje->setGeometry(intTwipsAPixeles(kMensajeX, this), intTwipsAPixeles(kMensajeY, this),
                              intTwipsAPixeles(kMensajeAncho, this), intTwipsAPixeles(kMensajeAlto, this));
    m_lblMensaje->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Lets the gradient painted by the window show behind the message.
    m_lblMensaje->setAttribute(Qt::WA_TranslucentBackground);
}

F_INICIO::~F_INICIO() = default;

// Runs its body once, at the first message or the first show, whichever comes first. The caption,
// application and year texts must be set before that, because they are copied here and later
// changes to them are not painted.
void F_INICIO::Cargar()
{
    if (m_cargada)
        return;
    m_cargada = true;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->geometry();
        // Centred on the whole screen: a window 288 wide on a screen 1920 wide starts at (1920 -
        // 288) / 2 = 816 from its left edge.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_mostrado.caption = strCaption;
    m_mostrado.aplicacion = strAplicacion;
    m_mostrado.ejercicio = strEjercicio;
    mostrarMensaje(QStringLiteral("Iniciando Aplicación"));
}

void F_INICIO::mostrarMensaje(const QString& texto)
{
    m_lblMensaje->setText(texto + QStringLiteral(" ..."));
}

void F_INICIO::setStrMensaje(const QString& p_strMensaje)
{
    // Must come before the new text is set: loading writes the initial message, which would
    // otherwise replace this one at the first show.
    Cargar();
    mostrarMensaje(p_strMensaje);
    // Comes back only if eventFilter had put it aside, and not while a modal window is open, which
    // it would cover.
    if (m_apartada && !QApplication::activeModalWidget()) {
        m_apartada = false;
        show();
    }
    // Only the status line changed: the other texts, laid out again, would cost each step more
    // than the step itself.
    if (isVisible())
        m_lblMensaje->repaint();
    // Gives the window its pending paints while the start-up code keeps the thread busy. Other
    // events are handled here as well, so code run by them can enter this object before the call
    // returns.
    QCoreApplication::processEvents();
}

void F_INICIO::Descargar()
{
    // Without this, a later message would show the closed window again.
    m_apartada = false;
    close();
}

void F_INICIO::showEvent(QShowEvent* event)
{
    Cargar();
    // The filter sits on the application to see the events of other windows, and is in place just
    // while this one is shown; hideEvent takes it away.
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void F_INICIO::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool F_INICIO::eventFilter(QObject* objeto, QEvent* evento)
{
    // The window's own Show is left out, or it would hide itself on appearing. The widget test has
    // to come before the static_cast below.
    if (evento->type() == QEvent::Show && objeto != this && objeto->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(objeto);
        const Qt::WindowType tipo = w->windowType();
        // Tooltips, popups and child widgets have other types or are not windows, so they do not
        // put the start window aside.
        if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog)) {
            // The start window stays on top: out of the way, it cannot cover the new window.
            m_apartada = true;
            hide();
        }
    }
    // The base gives false, so the event still reaches the window being shown.
    return QWidget::eventFilter(objeto, evento);
}

// Resolution, ratio and colours are read afresh at each paint: when one changes, as on moving to
// another screen, the face no longer equals that of the kept image and a new one is obtained.
F_INICIO::Fachada F_INICIO::fachadaPropia() const
{
    Fachada f = m_mostrado;
    const QScreen* s = screen();
    f.dpi = s ? s->logicalDotsPerInch() : 96.0;
    f.dpr = devicePixelRatioF();
    f.base = palette().color(QPalette::Base);
    f.texto = palette().color(QPalette::WindowText);
    return f;
}

// Tries the window's own image, then the one drawn ahead, and last draws it here. False means the
// face is still pending or could not be drawn, and the caller paints the background.
bool F_INICIO::booObtenerFachada(const Fachada& propia)
{
    if (!m_imagen.isNull() && m_deLaImagen == propia)
        return true;
    {
        FachadaAdelantada& a = adelantada();
        const std::lock_guard<std::mutex> l(a.cerrojo);
        if (a.fachada == propia) {
            // Tested within the comparison of faces, so a pending face that differs from this
            // window's does not make it wait.
            if (a.pendiente)
                return false;
            if (!a.imagen.isNull()) {
                m_imagen = a.imagen;
                m_deLaImagen = propia;
                return true;
            }
        }
    }
    // Reached with the lock released. If the drawing gives a null image, the first test fails at
    // the next paint and it is tried again.
    m_imagen = imgFachada(propia);
    m_deLaImagen = propia;
    return !m_imagen.isNull();
}

void F_INICIO::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const Fachada propia = fachadaPropia();
    if (booObtenerFachada(propia)) {
        p.drawImage(0, 0, m_imagen);
        return;
    }
    // The face drawn ahead is on its way: the background until then.
    pintarFondo(p, size(), propia);
}

} // namespace roza
