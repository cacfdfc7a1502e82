// frmProgreso: the progress window of a filing run.
#include "frmProgreso.h"

#include "Controles.h"
#include "EventosPendientes.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace gpre {

frmProgreso::frmProgreso(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_lblProceso(new QLabel(this))
    , m_fraEtiqueta(new QFrame(this))
    , m_lblProgreso(new QLabel(m_fraEtiqueta))
    , m_lblProcesoGeneral(new QLabel(this))
    , m_cmdCancelar(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmProgreso"));
    // The trough in light grey, the bar in blue.
    m_fraEtiqueta->setAutoFillBackground(true);
    QPalette gris = m_fraEtiqueta->palette();
    gris.setColor(QPalette::Window, QColor(0xd8, 0xd8, 0xd8));
    m_fraEtiqueta->setPalette(gris);
    m_fraEtiqueta->setFixedHeight(22);
    m_fraEtiqueta->setMinimumWidth(360);
    m_lblProgreso->setAutoFillBackground(true);
    QPalette azul = m_lblProgreso->palette();
    azul.setColor(QPalette::Window, QColor(0x00, 0x00, 0xc0));
    m_lblProgreso->setPalette(azul);
    m_lblProgreso->setGeometry(0, 3, 0, 16);
    m_lblProgreso->hide();
    m_cmdCancelar->setEnabled(false);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(m_lblProceso, 0, 0, 1, 2);
    rejilla->addWidget(m_fraEtiqueta, 1, 0, 1, 2);
    rejilla->addWidget(m_lblProcesoGeneral, 2, 0);
    rejilla->addWidget(m_cmdCancelar, 2, 1);
    rejilla->setColumnStretch(0, 1);

    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("lblProceso"), m_lblProceso);
    r.registrar(QStringLiteral("fraEtiqueta"), m_fraEtiqueta);
    r.registrar(QStringLiteral("lblProgreso"), m_lblProgreso);
    r.registrar(QStringLiteral("lblProcesoGeneral"), m_lblProcesoGeneral);
    r.registrar(QStringLiteral("cmdCancelar"), m_cmdCancelar);

    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { booCancelarPulsado = true; });
}

void frmProgreso::setLngTotal(std::int32_t total)
{
    m_total = total;
    m_hechos = 0;
    if (m_cargado) {
        m_lblProgreso->resize(0, m_lblProgreso->height());
        m_lblProgreso->update();
    }
}

void frmProgreso::setStrTitulo(const QString& texto)
{
    m_strTitulo = texto;
    if (m_cargado) {
        setWindowTitle(texto);
        DejarCorrerMensajes();
    }
}

void frmProgreso::setStrProceso(const QString& texto)
{
    if (!m_cargado)
        return;
    m_lblProcesoGeneral->setText(texto);
    DejarCorrerMensajes();
}

void frmProgreso::setStrCancelar(const QString& texto)
{
    m_strCancelar = texto;
    if (m_cargado) {
        m_cmdCancelar->setText(texto);
        DejarCorrerMensajes();
    }
}

void frmProgreso::setStrMensaje(const QString& texto)
{
    m_strMensaje = texto;
    m_mensajePendiente = false;
    if (m_cargado) {
        m_lblProceso->setText(texto);
        DejarCorrerMensajes();
    }
}

void frmProgreso::Mostrar()
{
    show();
    raise();
}

void frmProgreso::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_cargado)
        Cargar();
}

void frmProgreso::Cargar()
{
    m_cargado = true;
    setStrMensaje(m_strMensaje);
    setStrTitulo(m_strTitulo);
    m_cmdCancelar->setText(m_strCancelar);
    m_cmdCancelar->setEnabled(booHabilitarCancelar);
    adjustSize();
    if (const QScreen* pantalla = screen()) {
        const QRect r = pantalla->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2 - height());
    }
    // The bar starts 10 twips into its trough, hidden until the first step.
    m_lblProgreso->move(roza::intTwipsAPixeles(10, this), m_lblProgreso->y());
    m_lblProgreso->hide();
    DejarCorrerMensajes(true);
}

void frmProgreso::Avanzar(const QString& mensaje)
{
    Incrementar(lngIncremento, mensaje);
}

void frmProgreso::anchoBarra() const
{
    // Computed in twips, as the window's design: (trough - 100) / total x steps, never past the trough.
    const int trough = roza::intPixelesATwips(m_fraEtiqueta->width(), this);
    double ancho = 0;
    if (m_total >= 1) {
        ancho = static_cast<double>(trough - 100) / m_total * m_hechos;
        if (ancho > trough)
            ancho = trough - 50;
    }
    const int pixeles = roza::intTwipsAPixeles(static_cast<int>(ancho + 0.5), this);
    if (m_lblProgreso->width() == pixeles)
        return;
    m_lblProgreso->resize(pixeles, m_lblProgreso->height());
    m_lblProgreso->update();
}

void frmProgreso::mostrarAncho()
{
    m_entregaBarra.ahora();
}

void frmProgreso::entregar()
{
    anchoBarra();
    if (m_mensajePendiente) {
        m_mensajePendiente = false;
        m_lblProceso->setText(m_strMensaje);
    }
}

void frmProgreso::Incrementar(std::int32_t paso, const QString& mensaje)
{
    if (!m_cargado)
        return;
    if (m_lblProgreso->isHidden())
        m_lblProgreso->show();
    if (mensaje != strSinMensaje()) {
        if (paso >= 0) {
            // Shown with the bar.
            m_strMensaje = mensaje;
            m_mensajePendiente = true;
        } else {
            setStrMensaje(mensaje);
        }
    }
    if (paso >= 0) {
        m_hechos += paso;
        // A step only counts; the bar is resized when the window can repaint, so a long run
        // pays almost nothing per step.
        m_entregaBarra.paso(m_hechos >= m_total);
    }
    DejarCorrerMensajes();
}

void frmProgreso::Descargar()
{
    entregar();
    hide();
    m_cargado = false;
    DejarCorrerMensajes(true);
}

void frmProgreso::closeEvent(QCloseEvent* event)
{
    entregar();
    QWidget::closeEvent(event);
    m_cargado = false;
}

void frmProgreso::Clear()
{
    m_cargado = false;
    booHabilitarCancelar = false;
    booCancelarPulsado = false;
    m_hechos = 0;
    m_strTitulo.clear();
    m_strCancelar.clear();
    m_strMensaje.clear();
    m_mensajePendiente = false;
}

} // namespace gpre
