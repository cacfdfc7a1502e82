// F_AVANCE: the general progress window.
#include "F_AVANCE.h"

#include "Controles.h"
#include "EventosPendientes.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace gpre {

namespace {

QString& tituloVentana()
{
    static QString titulo;
    return titulo;
}

} // namespace

void F_AVANCE::setTituloVentana(const QString& titulo)
{
    tituloVentana() = titulo;
}

namespace {

// The bar shows no text; it formats none either. The bar asks for its text at every value it is
// given, which made the text's formatting the main cost of a long run of steps.
class BarraAvance : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    QString text() const override { return isTextVisible() ? QProgressBar::text() : QString(); }
};

} // namespace

F_AVANCE::F_AVANCE(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_lblTitulo(new QLabel(this))
    , m_lblMensaje(new QLabel(this))
    , m_cmdCancelar(new QPushButton(this))
    , m_pgb(new BarraAvance(this))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("F_AVANCE"));
    setWindowTitle(tituloVentana().isEmpty() ? QGuiApplication::applicationDisplayName() : tituloVentana());
    QFont negrita = m_lblTitulo->font();
    negrita.setBold(true);
    m_lblTitulo->setFont(negrita);
    m_lblMensaje->setMinimumWidth(280);
    m_pgb->setTextVisible(false);
    m_cmdCancelar->setEnabled(false);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(m_lblTitulo, 0, 0, 1, 2);
    rejilla->addWidget(m_lblMensaje, 1, 0);
    rejilla->addWidget(m_cmdCancelar, 1, 1);
    rejilla->addWidget(m_pgb, 2, 0, 1, 2);
    rejilla->setColumnStretch(0, 1);

    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("lblTitulo"), m_lblTitulo);
    r.registrar(QStringLiteral("lblMensaje"), m_lblMensaje);
    r.registrar(QStringLiteral("cmdCancelar"), m_cmdCancelar);
    r.registrar(QStringLiteral("Pgb"), m_pgb);

    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { booCancelarPulsado = true; });
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (booAutoIncremento)
            Avanzar(strSinMensaje());
    });
}

F_AVANCE::~F_AVANCE() = default;

void F_AVANCE::setStrTitulo(const QString& texto)
{
    m_strTitulo = texto;
    if (m_cargado) {
        m_lblTitulo->setText(texto);
        DejarCorrerMensajes();
    }
}

void F_AVANCE::setStrCancelar(const QString& texto)
{
    m_strCancelar = texto;
    if (m_cargado) {
        m_cmdCancelar->setText(texto);
        DejarCorrerMensajes();
    }
}

void F_AVANCE::setStrMensaje(const QString& texto)
{
    m_strMensaje = texto;
    if (m_cargado) {
        m_lblMensaje->setText(texto);
        DejarCorrerMensajes();
    }
}

void F_AVANCE::Mostrar()
{
    show();
    raise();
}

void F_AVANCE::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_cargado)
        Cargar();
}

void F_AVANCE::Cargar()
{
    m_cargado = true;
    setStrMensaje(m_strMensaje);
    setStrTitulo(m_strTitulo);
    m_cmdCancelar->setText(m_strCancelar);
    m_cmdCancelar->setEnabled(booHabilitarCancelar);
    m_cmdCancelar->setVisible(booVisibleCancelar);
    m_valor = lngMinimo;
    mostrarValor();
    const int intervalo = static_cast<int>(vb::Int(dblSegundos * 1000.0));
    // An interval of 0 never fires (a zero-interval timer would fire without pause).
    if (booAutoIncremento && intervalo > 0) {
        m_timer->setInterval(intervalo);
        m_timer->start();
    } else {
        m_timer->stop();
    }
    adjustSize();
    if (const QScreen* pantalla = screen()) {
        const QRect r = pantalla->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2 - height());
    }
    DejarCorrerMensajes(true);
}

void F_AVANCE::mostrarValor()
{
    m_entregaBarra.ahora();
}

void F_AVANCE::pasarValorABarra() const
{
    const int minimo = qMin(lngMinimo, lngMaximo);
    const int maximo = qMax(lngMinimo, lngMaximo);
    if (m_pgb->minimum() != minimo || m_pgb->maximum() != maximo)
        m_pgb->setRange(minimo, maximo);
    const int valor = qBound(minimo, m_valor, maximo);
    if (m_pgb->value() == valor)
        return;
    // The bar would repaint itself at once on every visible change; the repaint waits for the
    // next time pending events run instead.
    m_pgb->setUpdatesEnabled(false);
    m_pgb->setValue(valor);
    m_pgb->setUpdatesEnabled(true);
}

void F_AVANCE::Avanzar(const QString& mensaje)
{
    Incrementar(lngIncremento, mensaje);
}

void F_AVANCE::Incrementar(double paso, const QString& mensaje)
{
    if (!m_cargado)
        return;
    // The label is set only when the text changes: most steps repeat the message.
    if (mensaje != m_strMensaje && mensaje != strSinMensaje())
        setStrMensaje(mensaje);
    if (m_valor >= lngMaximo && booAutoReverse)
        m_valor = lngMinimo;
    if (lngMaximo > m_valor) {
        try {
            std::int32_t nuevo = vb::CLng(static_cast<double>(m_valor) + paso);
            if (nuevo >= lngMaximo)
                nuevo = lngMaximo;
            m_valor = nuevo;
            // A step only keeps its value; the bar gets it when the window can repaint, so a
            // fast loop pays almost nothing per step.
            m_entregaBarra.paso(m_valor >= lngMaximo);
        } catch (const vb::Error&) {
            // A step beyond the 32-bit range is passed over.
        }
    }
    DejarCorrerMensajes();
}

void F_AVANCE::Descargar(bool p_booAvanceRapido)
{
    if (p_booAvanceRapido && m_cargado) {
        m_cmdCancelar->setEnabled(false);
        booAutoReverse = false;
        booAutoIncremento = false;
        m_timer->stop();
        // Runs while each step still moves the bar (a step below 1 would never fill it).
        for (std::int32_t antes = m_valor - 1; lngMaximo > m_valor && m_valor > antes;) {
            antes = m_valor;
            Avanzar(strSinMensaje());
            // The fast finish is meant to be seen: every step reaches the bar.
            mostrarValor();
        }
    }
    hide();
    Descargado();
}

void F_AVANCE::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    Descargado();
}

void F_AVANCE::Descargado()
{
    pasarValorABarra();
    m_timer->stop();
    m_cargado = false;
    DejarCorrerMensajes(true);
}

void F_AVANCE::Clear()
{
    m_timer->stop();
    m_cargado = false;
    lngMinimo = 1;
    lngMaximo = 100;
    lngIncremento = 1;
    booHabilitarCancelar = false;
    booVisibleCancelar = true;
    booAutoReverse = false;
    booAutoIncremento = false;
    dblSegundos = 0.3;
    booCancelarPulsado = false;
    m_strTitulo.clear();
    m_strCancelar.clear();
    m_strMensaje.clear();
}

} // namespace gpre
