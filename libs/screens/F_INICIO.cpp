// The start-up splash window.
#include "F_INICIO.h"

#include "Controles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace roza {

namespace {

QLabel* etiqueta(QWidget* padre, const QString& nombre, int x, int y, int ancho, int alto, Qt::Alignment alineacion,
                 const QFont& fuente, const QString& texto)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setGeometry(intTwipsAPixeles(x, padre), intTwipsAPixeles(y, padre), intTwipsAPixeles(ancho, padre),
                   intTwipsAPixeles(alto, padre));
    l->setAlignment(alineacion);
    l->setFont(fuente);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setWordWrap(true);
    return l;
}

QFont fuente(const QString& familia, double puntos)
{
    QFont f(familia);
    f.setPointSizeF(puntos);
    return f;
}

} // namespace

F_INICIO::F_INICIO(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("F_INICIO"));
    setFixedSize(intTwipsAPixeles(4320, this), intTwipsAPixeles(5565, this));
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignTop;
    m_lblCaption = etiqueta(this, QStringLiteral("lblCaption"), 90, 0, 4035, 345, centro,
                            fuente(QStringLiteral("MS Sans Serif"), 18), QStringLiteral("Orvalko Kontseilua"));
    m_lblAplicacion = etiqueta(this, QStringLiteral("lblAplicacion"), 105, 480, 4035, 1830, centro,
                               fuente(QStringLiteral("Arial"), 14.25), QStringLiteral("APLICACION"));
    m_lblEjercicio = etiqueta(this, QStringLiteral("lblEjercicio"), 90, 2310, 4035, 330, centro,
                              fuente(QStringLiteral("Arial"), 14.25), QStringLiteral("Ejercicio"));
    m_lblMensaje = etiqueta(this, QStringLiteral("lblMensaje"), 15, 5265, 4245, 195, Qt::AlignLeft | Qt::AlignVCenter,
                            font(), QStringLiteral("Mensaje ..."));
    m_lblMensaje->setWordWrap(false);
}

F_INICIO::~F_INICIO() = default;

void F_INICIO::Cargar()
{
    if (m_cargada)
        return;
    m_cargada = true;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect area = s->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    m_lblCaption->setText(strCaption);
    m_lblAplicacion->setText(strAplicacion);
    m_lblEjercicio->setText(strEjercicio);
    mostrarMensaje(QStringLiteral("Iniciando Aplicación"));
}

void F_INICIO::mostrarMensaje(const QString& texto)
{
    m_lblMensaje->setText(texto + QStringLiteral(" ..."));
}

void F_INICIO::setStrMensaje(const QString& p_strMensaje)
{
    Cargar();
    mostrarMensaje(p_strMensaje);
    if (m_apartada && !QApplication::activeModalWidget()) {
        m_apartada = false;
        show();
    }
    // Only the status line changed: the other texts, laid out again, would cost each step more
    // than the step itself.
    if (isVisible())
        m_lblMensaje->repaint();
    QCoreApplication::processEvents();
}

void F_INICIO::Descargar()
{
    m_apartada = false;
    close();
}

void F_INICIO::showEvent(QShowEvent* event)
{
    Cargar();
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
    if (evento->type() == QEvent::Show && objeto != this && objeto->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(objeto);
        const Qt::WindowType tipo = w->windowType();
        if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog)) {
            // The start window stays on top: out of the way, it cannot cover the new window.
            m_apartada = true;
            hide();
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void F_INICIO::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient fondo(0, 0, 0, height());
    fondo.setColorAt(0.0, palette().color(QPalette::Base));
    fondo.setColorAt(1.0, QColor(0xd6, 0xe4, 0xf0));
    p.fillRect(rect(), fondo);
    p.setPen(QColor(0x7a, 0x8a, 0x99));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawLine(intTwipsAPixeles(90, this), m_lblMensaje->y() - 4, width() - intTwipsAPixeles(90, this),
               m_lblMensaje->y() - 4);
}

} // namespace roza
