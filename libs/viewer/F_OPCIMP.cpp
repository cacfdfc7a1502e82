#include "F_OPCIMP.h"

#include "F_LISTA_PAGINAS.h"
#include "Impresoras.h"
#include "KUN_STR.h"
#include "RotuloVentana.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace giix {

F_OPCIMP::F_OPCIMP(QWidget* parent)
    : QDialog(parent), fnImpresoras(&kvw::ImpresorasDisponibles),
      fnImpresoraPredeterminada([] { return QPrinterInfo::defaultPrinterName(); })
{
    setObjectName(QStringLiteral("F_OPCIMP"));
    setWindowTitle(QStringLiteral("Opciones de impresión de BORRADORES"));
    auto* fra = new QGroupBox(this);
    fra->setObjectName(QStringLiteral("fra"));

    auto* lblImpresora = new QLabel(QStringLiteral("&Impresora"), fra);
    lblImpresora->setProperty("Tag", QStringLiteral("MSG:IMPRESORA"));
    m_cbo = new QComboBox(fra);
    m_cbo->setObjectName(QStringLiteral("cboImpresoras"));
    lblImpresora->setBuddy(m_cbo);
    auto* lblCopias = new QLabel(QStringLiteral("&Número de copias"), fra);
    lblCopias->setProperty("Tag", QStringLiteral("MSG:NUM_COPIAS"));
    m_txtCopias = new QLineEdit(QStringLiteral("1"), fra);
    m_txtCopias->setObjectName(QStringLiteral("txtCopias"));
    m_txtCopias->setMaximumWidth(80);
    lblCopias->setBuddy(m_txtCopias);

    m_opt[0] = new QRadioButton(QStringLiteral("Imprimir BORRADOR de la página actual"), fra);
    m_opt[1] = new QRadioButton(QStringLiteral("Imprimir BORRADORES de todas las páginas"), fra);
    m_opt[2] = new QRadioButton(QStringLiteral("Imprimir BORRADORES de las páginas seleccionadas."), fra);
    m_opt[0]->setProperty("Tag", QStringLiteral("MSG:BORRADOR_PAGINA"));
    m_opt[1]->setProperty("Tag", QStringLiteral("MSG:BORRADOR_TODAS"));
    m_opt[2]->setProperty("Tag", QStringLiteral("MSG:BORRADOR_SELECCION"));
    m_opt[0]->setChecked(true);

    m_lblRango = new QLabel(QStringLiteral("Indique las páginas y los rangos separados por comas  p.e: 1, 5, 4-8"), fra);
    m_lblRango->setProperty("Tag", QStringLiteral("MSG:RANGO"));
    m_lblRango->setWordWrap(true);
    m_txtRango = new QLineEdit(fra);
    m_txtRango->setObjectName(QStringLiteral("txtRango"));
    m_cmdRango = new QToolButton(fra);
    m_cmdRango->setObjectName(QStringLiteral("cmdRango"));
    m_cmdRango->setText(QStringLiteral("..."));
    m_cmdRango->setProperty("Tag", QStringLiteral("TTT:SELECCION_LISTA"));
    m_cmdRango->setToolTip(QStringLiteral("Seleccionar de la lista de páginas"));

    auto* formulario = new QFormLayout;
    formulario->addRow(lblImpresora, m_cbo);
    formulario->addRow(lblCopias, m_txtCopias);
    auto* rango = new QHBoxLayout;
    rango->addWidget(m_txtRango, 1);
    rango->addWidget(m_cmdRango);
    auto* vf = new QVBoxLayout(fra);
    vf->addLayout(formulario);
    for (QRadioButton* o : m_opt)
        vf->addWidget(o);
    vf->addWidget(m_lblRango);
    vf->addLayout(rango);

    auto* botones = BotonesAceptarCancelar(this, m_cmd);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fra);
    v->addLayout(botones);
    setTabOrder(m_cbo, m_txtCopias);
    setTabOrder(m_txtCopias, m_opt[0]);
    setTabOrder(m_opt[2], m_txtRango);
    setTabOrder(m_txtRango, m_cmdRango);
    setTabOrder(m_cmdRango, m_cmd[0]);
    setTabOrder(m_cmd[0], m_cmd[1]);

    for (QRadioButton* o : m_opt)
        connect(o, &QRadioButton::toggled, this, [this] { OpcionCambiada(); });
    connect(m_cmd[0], &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_cmd[1], &QPushButton::clicked, this, [this] { cmd_Click(1); });
    connect(m_cmdRango, &QToolButton::clicked, this, [this] { cmdRango_Click(); });
    m_txtCopias->installEventFilter(this);
    m_txtRango->installEventFilter(this);
    OpcionCambiada();
}

F_OPCIMP::~F_OPCIMP() = default;

void F_OPCIMP::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_cargado) {
        m_cargado = true;
        Cargar();
    }
}

void F_OPCIMP::Cargar()
{
    colPaginas = kv::Collection::create();
    m_cmd[0]->setEnabled(false);
    bool impresora = false;
    vb::Trap trap(QStringLiteral("Form_Load"));
    trap.step([&] { RotularVentana(this, objGestorMensajes, QStringLiteral("TITULO_OPCIONES_IMPRESION")); });
    trap.quiet([&] {
        const QStringList impresoras = fnImpresoras ? fnImpresoras() : QStringList();
        if (impresoras.isEmpty())
            return;
        QString preferida = strImpresora;
        if (preferida.isEmpty() && fnImpresoraPredeterminada)
            preferida = fnImpresoraPredeterminada();
        int elegida = 0;
        for (const QString& nombre : impresoras) {
            m_cbo->addItem(nombre);
            if (nombre.trimmed().compare(preferida.trimmed(), Qt::CaseInsensitive) == 0)
                elegida = m_cbo->count();
        }
        m_cbo->setCurrentIndex(elegida == 0 ? 0 : elegida - 1);
        impresora = true;
    });
    const bool limites = lngPaginaMin > 0 && lngPaginaMax >= lngPaginaMin;
    m_cmd[0]->setEnabled(impresora && limites);
}

void F_OPCIMP::OpcionCambiada()
{
    const bool seleccion = m_opt[2]->isChecked();
    m_txtRango->setEnabled(seleccion);
    m_lblRango->setEnabled(seleccion);
    m_cmdRango->setEnabled(seleccion);
}

bool F_OPCIMP::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == m_txtCopias || watched == m_txtRango)) {
        auto* caja = static_cast<QLineEdit*>(watched);
        // After the focus change has placed the cursor, so the selection stays.
        QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    }
    return QDialog::eventFilter(watched, event);
}

void F_OPCIMP::reject()
{
    colPaginas = kv::Collection::create();
    booAceptar = false;
    QDialog::reject();
}

void F_OPCIMP::AgregarTramo(qint32 desde, qint32 hasta)
{
    for (qint32 p = desde; p <= hasta; ++p)
        if (p >= lngPaginaMin && p <= lngPaginaMax)
            colPaginas->add(p);
}

bool F_OPCIMP::booPaginaValida(const QString& texto, qint32& pagina) const
{
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
    if (!numero.match(texto).hasMatch())
        return false;
    const double v = std::nearbyint(texto.trimmed().toDouble()); // halves to even
    if (v < lngPaginaMin || v > lngPaginaMax)
        return false;
    pagina = qint32(v);
    return true;
}

bool F_OPCIMP::booAgregarIntervalo(const QString& texto)
{
    colPaginas = kv::Collection::create();
    bool ok = true;
    vb::Trap trap(QStringLiteral("booAgregarIntervalo"));
    trap.step([&] {
        kv::Collection partes;
        kun::DescomponerCadena(texto, QStringLiteral(","), &partes, 0, true, false);
        for (const kv::Variant& v : partes) {
            const QString parte = v.toString();
            if (!parte.contains(QLatin1Char('-'))) {
                qint32 p = 0;
                if (!booPaginaValida(parte, p)) {
                    ok = false;
                    return;
                }
                AgregarTramo(p, p);
                continue;
            }
            const QStringList piezas = parte.split(QLatin1Char('-'));
            qint32 desde = 0;
            qint32 hasta = 0;
            if (piezas.size() != 2 || !booPaginaValida(piezas[0], desde) || !booPaginaValida(piezas[1], hasta)
                || hasta < desde) {
                ok = false;
                return;
            }
            AgregarTramo(desde, hasta);
        }
        if (colPaginas->isEmpty())
            ok = false;
    });
    return ok && trap.ok();
}

void F_OPCIMP::cmdRango_Click()
{
    vb::Trap trap(QString(), platform::vbInformation);
    trap.step([&] {
        F_LISTA_PAGINAS lista(this);
        lista.booModoSeleccion = true;
        lista.objGesMensajes = objGestorMensajes;
        lista.colPaginas = colPaginasDocumento;
        lista.exec();
        if (lista.booAceptar && lista.colPaginasSeleccionadas) {
            QStringList posiciones;
            for (const kv::Variant& v : *lista.colPaginasSeleccionadas)
                posiciones.append(QString::number(v.toLong()));
            m_txtRango->setText(posiciones.join(QStringLiteral(", ")));
        }
    });
}

void F_OPCIMP::cmd_Click(int index)
{
    colPaginas = kv::Collection::create();
    booAceptar = false;
    if (index == 1) {
        QDialog::reject();
        return;
    }
    bool valido = true;
    vb::Trap trap(QStringLiteral("cmd_Click"));
    trap.step([&] {
        if (m_opt[0]->isChecked()) {
            AgregarTramo(lngPaginaActual, lngPaginaActual);
        } else if (m_opt[1]->isChecked()) {
            AgregarTramo(lngPaginaMin, lngPaginaMax);
        } else if (!booAgregarIntervalo(m_txtRango->text())) {
            platform::MsgBox(strTextoMensaje(objGestorMensajes, QStringLiteral("ERROR_RANGO_IMPRESION"),
                                             QStringLiteral("Las páginas indicadas no son correctas.")),
                             platform::vbInformation);
            valido = false;
            return;
        }
        // A count outside 1 to 99 would print nothing or flood the printer.
        const double copias = std::nearbyint(vb::Val(m_txtCopias->text()));
        if (copias < 1 || copias > 99) {
            platform::MsgBox(strTextoMensaje(objGestorMensajes, QStringLiteral("ERROR_NUM_COPIAS"),
                                             QStringLiteral("El número de copias debe estar entre 1 y 99.")),
                             platform::vbInformation);
            valido = false;
            return;
        }
        strImpresora = m_cbo->currentText();
        lngCopias = qint32(copias);
    });
    if (!valido || trap.failed()) {
        colPaginas = kv::Collection::create();
        return;
    }
    booAceptar = true;
    QDialog::accept();
}

} // namespace giix
