#include "clsGestorProgreso.h"

#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace pm {

namespace {

constexpr double kTwipsPorPixel = 15;
const QString kPreguntaPorDefecto = QStringLiteral("¿Está Vd. seguro que desea cancelar el proceso?");

int pixeles(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPorPixel));
}

// A currency value as the user's locale shows it: up to four decimals, none for whole numbers.
QString textoCurrency(double v)
{
    QString t = QLocale().toString(v, 'f', 4);
    const QChar coma = QLocale().decimalPoint().at(0);
    if (t.contains(coma)) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(coma))
            t.chop(1);
    }
    return t;
}

} // namespace

frmProgreso::frmProgreso()
{
    setWindowTitle(QStringLiteral("Nombre de la aplicación"));
    setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(12, 12, 12, 12);
    raiz->setSpacing(8);
    lblProcesoGeneral = new QLabel(this);
    lblProcesoGeneral->setObjectName(QStringLiteral("lblProcesoGeneral"));
    lblProceso = new QLabel(this);
    lblProceso->setObjectName(QStringLiteral("lblProceso"));
    raiz->addWidget(lblProcesoGeneral);
    raiz->addWidget(lblProceso);

    fraEtiqueta = new QFrame(this);
    fraEtiqueta->setObjectName(QStringLiteral("fraEtiqueta"));
    fraEtiqueta->setFrameShape(QFrame::StyledPanel);
    fraEtiqueta->setFrameShadow(QFrame::Sunken);
    fraEtiqueta->setFixedSize(pixeles(clsGestorProgreso::kAnchoBarra) + 4, 24);
    lblProgreso = new QLabel(fraEtiqueta);
    lblProgreso->setObjectName(QStringLiteral("lblProgreso"));
    lblProgreso->setAutoFillBackground(true);
    lblProgreso->setStyleSheet(QStringLiteral("background-color: #0000ff;"));
    lblProgreso->setGeometry(2, 2, 0, 20);
    lblProgreso->hide();
    lblPorcentajeProgreso = new QLabel(fraEtiqueta);
    lblPorcentajeProgreso->setObjectName(QStringLiteral("lblPorcentajeProgreso"));
    lblPorcentajeProgreso->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    lblPorcentajeProgreso->setAutoFillBackground(true);
    lblPorcentajeProgreso->move(2, 4);
    lblPorcentajeProgreso->hide();
    raiz->addWidget(fraEtiqueta, 0, Qt::AlignHCenter);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    cmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar->setCursor(Qt::ArrowCursor);
    botones->addWidget(cmdCancelar);
    raiz->addLayout(botones);
    QObject::connect(cmdCancelar, &QPushButton::clicked, this, [this] {
        if (preguntar())
            booCancelado = true;
    });
    setFixedSize(sizeHint().expandedTo(QSize(380, 150)));
}

void frmProgreso::Cargar()
{
    if (m_cargado)
        return;
    m_cargado = true;
    cmdCancelar->setText(vb::UCase(vb::Trim(strIdioma)) == QLatin1String("C") ? QStringLiteral("&Cancelar")
                                                                                : QStringLiteral("&Ezeztatu"));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect r = pantalla->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    setWindowTitle(QString());
    lblProceso->clear();
    lblProgreso->resize(0, lblProgreso->height());
    update();
}

void frmProgreso::Descargar()
{
    m_descargando = true;
    close();
    m_descargando = false;
}

bool frmProgreso::preguntar()
{
    return platform::MsgBox(strMensajeCancelacion, platform::vbQuestion + platform::vbYesNo, windowTitle()) ==
           platform::vbYes;
}

void frmProgreso::closeEvent(QCloseEvent* e)
{
    // The program closes the window only through the manager's end; any other close is the
    // user's (title bar, system menu) and asks, unless the application is going down.
    if (m_descargando || QCoreApplication::closingDown()) {
        e->accept();
        return;
    }
    if (preguntar()) {
        booCancelado = true;
        e->accept();
    } else {
        e->ignore();
    }
}

clsGestorProgreso::clsGestorProgreso() : m_ventana(std::make_unique<frmProgreso>())
{
    m_ventana->strMensajeCancelacion = kPreguntaPorDefecto;
}

clsGestorProgreso::~clsGestorProgreso()
{
    if (m_reloj)
        QApplication::restoreOverrideCursor();
    m_ventana->Descargar();
}

frmProgreso& clsGestorProgreso::cargada()
{
    m_ventana->Cargar();
    return *m_ventana;
}

void clsGestorProgreso::strIdioma(const QString& v)
{
    m_ventana->strIdioma = v;
}

void clsGestorProgreso::Mostrar()
{
    cargada().show();
    if (!m_reloj) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_reloj = true;
    }
}

void clsGestorProgreso::strProcesoEnCurso(const QString& v)
{
    cargada().lblProceso->setText(v);
    m_ventana->lblProceso->repaint();
}

void clsGestorProgreso::strIconoAplicacion(const QString& ruta)
{
    const QIcon icono(ruta);
    if (!icono.isNull() && !icono.availableSizes().isEmpty())
        cargada().setWindowIcon(icono);
    cargada().update();
}

void clsGestorProgreso::curProgreso(double p)
{
    frmProgreso& v = cargada();
    QLabel* barra = v.lblProgreso;
    QLabel* texto = v.lblPorcentajeProgreso;
    const int izquierda = barra->x();
    QPalette azul = texto->palette();
    azul.setColor(QPalette::Window, QColor(0, 0, 255));
    azul.setColor(QPalette::WindowText, Qt::white);
    if (p >= 100) {
        m_anchoBarra = kAnchoBarra;
        barra->resize(pixeles(m_anchoBarra), barra->height());
        barra->show();
        texto->setText(QStringLiteral("100%"));
        texto->setPalette(azul);
        texto->adjustSize();
        texto->move(izquierda + pixeles(kAnchoBarra) / 2 - texto->width() / 2, texto->y());
        texto->show();
    } else if (p == 0) {
        m_anchoBarra = 0;
        barra->resize(0, barra->height());
        barra->hide();
        texto->hide();
        texto->move(izquierda, texto->y());
    } else {
        m_anchoBarra = p * kAnchoBarra / 100;
        barra->resize(pixeles(m_anchoBarra), barra->height());
        barra->show();
        texto->setText(textoCurrency(p) + QLatin1Char('%'));
        if (p < 6) {
            QPalette menu = QApplication::palette();
            texto->setPalette(menu);
            texto->adjustSize();
            texto->move(izquierda, texto->y());
        } else {
            texto->setPalette(azul);
            texto->adjustSize();
            texto->move(izquierda + pixeles(m_anchoBarra) / 2 - texto->width() / 2, texto->y());
        }
        texto->show();
    }
    barra->repaint();
    texto->repaint();
}

double clsGestorProgreso::curProgreso() const
{
    return std::nearbyint(m_anchoBarra * 100 / kAnchoBarra);
}

void clsGestorProgreso::strTituloProceso(const QString& v)
{
    cargada().setWindowTitle(v);
    m_ventana->update();
}

void clsGestorProgreso::strProcesoGeneral(const QString& v)
{
    cargada().lblProcesoGeneral->setText(v);
    m_ventana->lblProcesoGeneral->repaint();
}

void clsGestorProgreso::strMensajeCancelacion(const QString& v)
{
    m_ventana->strMensajeCancelacion = v;
}

bool clsGestorProgreso::booCancelado() const
{
    return m_ventana->booCancelado;
}

} // namespace pm
