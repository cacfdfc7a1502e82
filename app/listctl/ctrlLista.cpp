// The list control's widget: its layout, properties, events towards the host, the switching of
// the list and the host's dependent controls, and the search, sort and print buttons.
#include "ctrlLista.h"

#include "Controles.h"
#include "ElegirImpresora.h"
#include "Impresoras.h"
#include "KUN_IMP.h"
#include "ListView.h"
#include "PrinterObject.h"
#include "TextosLista.h"
#include "VistaListView.h"
#include "core/Error.h"
#include "core/vb.h"
#include "frmListaBuscar.h"
#include "frmListaOrdenar.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace listctl {

namespace {

// The list view with the preferred size the host gives in twips.
class ListaInterna final : public kvw::ListView {
public:
    using kvw::ListView::ListView;
    QSize sizeHint() const override { return m_tamano; }
    // updateGeometry makes the layout ask sizeHint again; without it a new size would stay
    // unnoticed until something else triggered a new layout.
    void setTamano(const QSize& tamano)
    {
        m_tamano = tamano;
        updateGeometry();
    }

private:
    QSize m_tamano{ 467, 113 };
};

// The static cast holds because the constructor creates m_lista as a ListaInterna and nothing else
// here assigns it.
ListaInterna* interna(kvw::ListView* l) { return static_cast<ListaInterna*>(l); }

// Small pictures of the three action buttons, drawn in the text colour (greyed when disabled).
QPixmap dibujo(int clase, const QWidget* referencia, const QColor& tinta)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(tinta, 1.6));
    switch (clase) {
    case 0: // a magnifying glass
        g.drawEllipse(QRectF(2, 2, 8, 8));
        g.setPen(QPen(tinta, 2.4, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
        break;
    case 1: // arrows up and down
        g.drawLine(QPointF(5, 2), QPointF(5, 14));
        g.drawLine(QPointF(2, 5), QPointF(5, 2));
        g.drawLine(QPointF(8, 5), QPointF(5, 2));
        g.drawLine(QPointF(11, 2), QPointF(11, 14));
        g.drawLine(QPointF(8, 11), QPointF(11, 14));
        g.drawLine(QPointF(14, 11), QPointF(11, 14));
        break;
    default: // a printer
        g.drawRect(QRectF(4, 1.5, 8, 4));
        g.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1);
        // The sheet is filled with the background colour before its outline is drawn, so that it
        // covers the lower edge of the printer's body behind it.
        g.fillRect(QRectF(4, 9.5, 8, 5), referencia->palette().color(QPalette::Base));
        g.drawRect(QRectF(4, 9.5, 8, 5));
        break;
    }
    return p;
}

QIcon icono(int clase, const QWidget* referencia)
{
    const QPalette& paleta = referencia->palette();
    QIcon i(dibujo(clase, referencia, paleta.color(QPalette::Active, QPalette::ButtonText)));
    // The disabled picture is supplied explicitly, so Qt does not derive a greyed one itself. Both
    // pictures take their colours from the palette as it is at the moment of this call.
    i.addPixmap(dibujo(clase, referencia, paleta.color(QPalette::Disabled, QPalette::ButtonText)), QIcon::Disabled);
    return i;
}

QToolButton* boton(QWidget* padre, const char* nombre, const QIcon& imagen, const QSize& tamano)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setIcon(imagen);
    b->setFixedSize(tamano);
    // Focus by Tab alone: a mouse click on a button leaves the keyboard focus where it was,
    // normally in the list.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// The runtime's key code of a key (letters in capitals, digits, Enter 13, arrows 37-40, ...).
std::int16_t codigoTecla(int tecla)
{
    // Qt numbers these keys by their ASCII codes (Key_A is 65, Key_0 is 48), so the cast is the
    // whole conversion.
    if ((tecla >= Qt::Key_A && tecla <= Qt::Key_Z) || (tecla >= Qt::Key_0 && tecla <= Qt::Key_9))
        return static_cast<std::int16_t>(tecla);
    // The function keys run on from 112: F5 gives 112 + 4 = 116.
    if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12)
        return static_cast<std::int16_t>(112 + tecla - Qt::Key_F1);
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    default:
        // Qt's codes for special keys lie far above 16 bits and would be cut to a meaningless
        // number by the cast, so a key without an entry above becomes 0.
        return tecla < 256 ? static_cast<std::int16_t>(tecla) : std::int16_t(0);
    }
}

// One bit for each key, so combinations add up: Shift with Ctrl gives 1 + 2 = 3.
std::int16_t estadoMayusculas(Qt::KeyboardModifiers m)
{
    return static_cast<std::int16_t>((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0)
                                     | (m & Qt::AltModifier ? 4 : 0));
}

// Right is 2 and middle is 4; left and right held together give 3.
std::int16_t botonRaton(Qt::MouseButtons b)
{
    return static_cast<std::int16_t>((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0)
                                     | (b & Qt::MiddleButton ? 4 : 0));
}

// The top bit marks a system colour. The value arrives signed, hence the cast before masking:
// every negative number is a system colour.
bool colorDeSistema(std::int32_t c) { return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0; }

// Marks the control's own changes of the list view's selection, which are no row clicks.
class Programatico {
public:
    explicit Programatico(int& contador)
        : m_contador(contador)
    {
        ++m_contador;
    }
    ~Programatico() { --m_contador; }

private:
    int& m_contador;
};

} // namespace

// The order matters: the child widgets come first, then the view and its link to the core, then
// the signals and event filters. The property setters run last because they write to those widgets
// and to the core.
ctrlLista::ctrlLista(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ctrlLista"));
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(2);

    // Top row: the record count on the left, the three buttons closing up to the right.
    m_filaSuperior = new QWidget(this);
    auto* fila = new QHBoxLayout(m_filaSuperior);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(4);
    m_franumreg = new QFrame(m_filaSuperior);
    m_franumreg->setObjectName(QStringLiteral("franumreg"));
    auto* cuenta = new QHBoxLayout(m_franumreg);
    cuenta->setContentsMargins(2, 0, 2, 0);
    cuenta->setSpacing(roza::intTwipsAPixeles(50, this));
    m_lblNReg0 = new QLabel(m_franumreg);
    m_lblNReg0->setObjectName(QStringLiteral("lblNReg0"));
    m_lblNReg1 = new QLabel(m_franumreg);
    m_lblNReg1->setObjectName(QStringLiteral("lblNReg1"));
    m_lblNReg1->setMinimumWidth(roza::intTwipsAPixeles(1005, this));
    cuenta->addWidget(m_lblNReg0);
    cuenta->addWidget(m_lblNReg1);
    cuenta->addStretch();
    fila->addWidget(m_franumreg);
    fila->addStretch(1);
    const QSize tamanoBoton(roza::intTwipsAPixeles(405, this) + 2, roza::intTwipsAPixeles(315, this) + 2);
    m_cmdBuscar = boton(m_filaSuperior, "cmdBuscar", icono(0, this), tamanoBoton);
    m_cmdOrden = boton(m_filaSuperior, "cmdOrden", icono(1, this), tamanoBoton);
    m_cmdImprimir = boton(m_filaSuperior, "cmdImprimirLista", icono(2, this), tamanoBoton);
    fila->addWidget(m_cmdBuscar);
    fila->addWidget(m_cmdOrden);
    fila->addWidget(m_cmdImprimir);
    columna->addWidget(m_filaSuperior);

    m_lista = new ListaInterna(this);
    m_lista->setObjectName(QStringLiteral("lsvLista"));
    // The stretch of 1 gives the list all the height that the top row and the paging bar leave
    // over.
    columna->addWidget(m_lista, 1);

    // Paging bar, centred under the list.
    m_fraBotonera = new QFrame(this);
    m_fraBotonera->setObjectName(QStringLiteral("fraBotonera"));
    auto* barra = new QHBoxLayout(m_fraBotonera);
    barra->setContentsMargins(0, 2, 0, 2);
    barra->setSpacing(4);
    const QSize tamanoPagina(roza::intTwipsAPixeles(540, this), roza::intTwipsAPixeles(285, this) + 2);
    const QStyle* estilo = style();
    m_cmdPrimero = boton(m_fraBotonera, "cmdPrimero", estilo->standardIcon(QStyle::SP_MediaSkipBackward), tamanoPagina);
    m_cmdAnterior = boton(m_fraBotonera, "cmdAnterior", estilo->standardIcon(QStyle::SP_MediaSeekBackward), tamanoPagina);
    m_txtPag = new QLineEdit(m_fraBotonera);
    m_txtPag->setObjectName(QStringLiteral("txtPag"));
    m_txtPag->setAlignment(Qt::AlignCenter);
    m_txtPag->setFixedWidth(roza::intTwipsAPixeles(1260, this));
    m_cmdSiguiente = boton(m_fraBotonera, "cmdSiguiente", estilo->standardIcon(QStyle::SP_MediaSeekForward), tamanoPagina);
    m_cmdUltimo = boton(m_fraBotonera, "cmdUltimo", estilo->standardIcon(QStyle::SP_MediaSkipForward), tamanoPagina);
    barra->addStretch(1);
    barra->addWidget(m_cmdPrimero);
    barra->addWidget(m_cmdAnterior);
    barra->addWidget(m_txtPag);
    barra->addWidget(m_cmdSiguiente);
    barra->addWidget(m_cmdUltimo);
    barra->addStretch(1);
    columna->addWidget(m_fraBotonera);

    // Focus order: sort, print, search, list, paging.
    setTabOrder(m_cmdOrden, m_cmdImprimir);
    setTabOrder(m_cmdImprimir, m_cmdBuscar);
    setTabOrder(m_cmdBuscar, m_lista);
    setTabOrder(m_lista, m_cmdPrimero);
    setTabOrder(m_cmdPrimero, m_cmdAnterior);
    setTabOrder(m_cmdAnterior, m_cmdSiguiente);
    setTabOrder(m_cmdSiguiente, m_cmdUltimo);
    setTabOrder(m_cmdUltimo, m_txtPag);
    // Giving the focus to the control as a whole puts it in the list.
    setFocusProxy(m_lista);

    // The core receives a bare pointer and m_vista keeps the ownership, so the view must stay
    // alive for as long as the core may call it.
    m_vista = std::make_unique<VistaListView>(m_lista);
    m_nucleo.setVista(m_vista.get());
    // The host's handler is looked up on each call and not copied here, so the host can set,
    // replace or remove it at any time after construction. The same goes for the next two
    // handlers.
    m_nucleo.BeforeShow = [this](kv::CollectionPtr& registro, QString& marca) {
        if (BeforeShow)
            BeforeShow(registro, marca);
    };
    m_nucleo.ItemSelChange = [this] {
        if (ItemSelChange)
            ItemSelChange();
    };
    m_nucleo.ErrorCargarDatos = [this](const vb::Error& error, NucleoLista::CausaFallo causa) {
        if (ErrorCargarDatos)
            ErrorCargarDatos(error, causa);
        else
            // Raised while the failure is in flight: the standard message reads it.
            informar("CargarDatos");
    };

    connect(m_cmdBuscar, &QAbstractButton::clicked, this, &ctrlLista::cmdBuscar_Click);
    connect(m_cmdOrden, &QAbstractButton::clicked, this, &ctrlLista::cmdOrden_Click);
    connect(m_cmdImprimir, &QAbstractButton::clicked, this, &ctrlLista::cmdImprimirLista_Click);
    connect(m_cmdPrimero, &QAbstractButton::clicked, this, [this] { Paginar(&NucleoLista::cmdPrimero_Click); });
    connect(m_cmdAnterior, &QAbstractButton::clicked, this, [this] { Paginar(&NucleoLista::cmdAnterior_Click); });
    connect(m_cmdSiguiente, &QAbstractButton::clicked, this, [this] { Paginar(&NucleoLista::cmdSiguiente_Click); });
    connect(m_cmdUltimo, &QAbstractButton::clicked, this, [this] { Paginar(&NucleoLista::cmdUltimo_Click); });
    // The user selects a row with the mouse or the keyboard (the focus alone moves the current
    // item without selecting it, and is no row click).
    connect(m_lista, &QTreeWidget::itemSelectionChanged, this, [this] {
        // The signal also comes when a selection is dropped, hence the test for an empty one.
        // Changes made under a Programatico guard are the control's own and are not passed on as
        // row clicks.
        const QList<QTreeWidgetItem*> seleccion = m_lista->selectedItems();
        if (!m_programatico && !seleccion.isEmpty())
            lsvLista_ItemClick(seleccion.first());
    });
    // A click on a row that is already selected changes no selection, so the handler above stays
    // silent. This one reports it, but just when the core's current row is a different one;
    // otherwise an ordinary click could be reported twice.
    connect(m_lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* elemento, int) {
        if (!m_programatico && elemento
            && VistaListView::lngNumeroFila(static_cast<kvw::ListViewItem*>(elemento)->key()) != m_nucleo.lngFilaActual)
            lsvLista_ItemClick(elemento);
    });
    // Two filters for one list: keys arrive at the list view itself, mouse events at the viewport
    // inside it.
    m_lista->installEventFilter(this);
    m_lista->viewport()->installEventFilter(this);
    m_txtPag->installEventFilter(this);

    // The defaults go through the setters so that captions, tooltips, preferred size and the
    // core's copies agree from the start.
    setIdioma(QStringLiteral("CAS"));
    setWidthLista(7000);
    setHeightLista(1700);
    // The bar stays hidden until ActualizarEstado finds more than one page.
    m_fraBotonera->hide();
}

// The host may have called Terminar already; then there is nothing left to do. The list view still
// exists at this point, because QWidget deletes the children after this body, so the column widths
// can still be saved.
ctrlLista::~ctrlLista()
{
    if (!m_booTerminado)
        Terminar();
}

void ctrlLista::informar(const char* operacion) const { InformarErrorLista(operacion); }

// ---- Loading -------------------------------------------------------------------------------------

void ctrlLista::CargarDatos(bool p_booActualizarConsulta, bool p_booActualizarContador)
{
    {
        // The block limits the guard to the core's load, which fills the list and may select a row
        // in it. The steps after it run unguarded.
        Programatico p(m_programatico);
        m_nucleo.CargarDatos(p_booActualizarConsulta, p_booActualizarContador);
    }
    // A reload that does not refresh the query leaves the switched state, the paging bar and the
    // count as they were.
    if (p_booActualizarConsulta)
        ActualizarEstado();
    MostrarPagina();
    m_lista->setFocus();
}

void ctrlLista::Clear()
{
    // Emptying the list can change its selection, and that must not reach the host as a row click.
    Programatico p(m_programatico);
    m_lista->clearItems();
}

// The state the last load calls for: switched off without rows; with rows switched on, the
// paging bar only for several pages, and the count.
void ctrlLista::ActualizarEstado()
{
    if (!m_nucleo.booHayRegistros()) {
        DeshabilitarControlLista();
        return;
    }
    // The flag asks for the controls to be switched on again. A load without rows sets it, and the
    // next load with rows uses it up here, so that going from page to page does not enable
    // everything each time.
    if (m_booRestaurarLista) {
        HabilitarControlLista();
        m_booRestaurarLista = false;
    }
    if (m_nucleo.booBarraPaginas()) {
        m_fraBotonera->show();
    } else {
        m_fraBotonera->hide();
        // With a single page the flag is set again, so the next load with rows runs
        // HabilitarControlLista once more. That also enables dependent controls the host has
        // switched off in the meantime.
        m_booRestaurarLista = true;
    }
    m_lblNReg1->setText(QString::number(m_nucleo.lngNumRegistros()));
}

// The box shows the core's own page text. Anything the user typed there without pressing Enter is
// overwritten.
void ctrlLista::MostrarPagina() { m_txtPag->setText(m_nucleo.strTextoPagina()); }

void ctrlLista::DeshabilitarControlLista()
{
    try {
        // Set before the steps that may fail: even if one of them throws, the next load with rows
        // switches the controls on again.
        m_booRestaurarLista = true;
        m_lista->setEnabled(false);
        Clear();
        m_cmdBuscar->setEnabled(false);
        m_cmdOrden->setEnabled(false);
        m_cmdImprimir->setEnabled(false);
        HabilitarControlesDependientes(false);
        m_fraBotonera->hide();
        m_lblNReg0->hide();
        m_lblNReg1->setText(QString());
    } catch (...) {
        informar("DeshabilitarControlLista");
    }
}

void ctrlLista::HabilitarControlLista()
{
    try {
        m_lista->setEnabled(true);
        m_cmdBuscar->setEnabled(true);
        m_cmdOrden->setEnabled(true);
        m_cmdImprimir->setEnabled(true);
        // The caption comes back just when the host wants the count shown;
        // DeshabilitarControlLista hides it without looking at that setting.
        m_lblNReg0->setVisible(m_visibleNReg);
        HabilitarControlesDependientes(true);
    } catch (...) {
        informar("HabilitarControlLista");
    }
}

void ctrlLista::AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndex)
{
    // Just the name and index are kept, and the control is looked up at each switch. It may
    // therefore be created after this call, and adding it here does not change its present state.
    m_dependientes.append({ p_strNombre, p_intIndex });
}

void ctrlLista::HabilitarControlesDependientes(bool habilitar)
{
    // Without a host window there is nowhere to look the names up; the entries stay for a later
    // call.
    if (!m_formulario)
        return;
    for (const ControlDependiente& d : m_dependientes) {
        // The try sits inside the loop so that one missing control does not keep the rest from
        // being switched.
        try {
            if (auto* w = qobject_cast<QWidget*>(roza::ObtenerControl(m_formulario, d.nombre, d.indice)))
                w->setEnabled(habilitar);
        } catch (...) {
            // A control the host window does not have is passed over.
        }
    }
}

// ---- Properties ----------------------------------------------------------------------------------

void ctrlLista::setIdioma(const QString& idioma)
{
    // The core comes first: the caption and the offset below are read back from it. A caption the
    // host set with setStrNumRegistros is replaced here, so it has to be set again after a change
    // of language.
    m_nucleo.setIdioma(idioma);
    m_lblNReg0->setText(m_nucleo.strNumRegistros());
    // The offset picks the language's variant of each text: with 0 the search tip is text 105,
    // with 1 it is text 106.
    const int o = m_nucleo.intIdioma();
    m_cmdBuscar->setToolTip(strTextoLista(105 + o));
    m_cmdOrden->setToolTip(strTextoLista(110 + o));
    m_cmdImprimir->setToolTip(kvw::strTextoImprimir(o != 0));
}

QString ctrlLista::strNumRegistros() const { return m_lblNReg0->text(); }

void ctrlLista::setStrNumRegistros(const QString& texto) { m_lblNReg0->setText(texto); }

void ctrlLista::setVisibleNReg(bool p_booVisibleNReg)
{
    m_visibleNReg = p_booVisibleNReg;
    m_franumreg->setVisible(p_booVisibleNReg);
    EncuadrarControlLista();
}

void ctrlLista::setVisibleBuscar(bool visible)
{
    m_visibleBuscar = visible;
    m_cmdBuscar->setVisible(visible);
    EncuadrarControlLista();
}

void ctrlLista::setVisibleOrdenar(bool visible)
{
    m_visibleOrdenar = visible;
    m_cmdOrden->setVisible(visible);
    EncuadrarControlLista();
}

void ctrlLista::setVisibleImprimir(bool visible)
{
    m_visibleImprimir = visible;
    m_cmdImprimir->setVisible(visible);
    EncuadrarControlLista();
}

// The top row goes away when none of its elements is shown, and comes back with any of them; the
// layout closes up the hidden buttons towards the right end.
void ctrlLista::EncuadrarControlLista()
{
    // The stored wishes are tested and not isVisible(), which is false for every child while the
    // window or the row itself is hidden. With isVisible() a row once hidden would never come
    // back.
    m_filaSuperior->setVisible(m_visibleBuscar || m_visibleOrdenar || m_visibleImprimir || m_visibleNReg);
}

void ctrlLista::setMousePointer(std::int16_t valor)
{
    // The value is kept as given, even when no case below knows it and the arrow is shown instead.
    m_mousePointer = valor;
    switch (valor) {
    case 0:
        unsetCursor();
        break;
    case 2:
        setCursor(Qt::CrossCursor);
        break;
    case 3:
        setCursor(Qt::IBeamCursor);
        break;
    case 11:
        setCursor(Qt::WaitCursor);
        break;
    case 13:
        setCursor(Qt::BusyCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void ctrlLista::setForeColor(std::int32_t valor)
{
    m_foreColor = valor;
    QPalette p = m_lista->palette();
    // A system colour is not resolved by its number: any of them gives the text colour of the
    // control's own palette.
    p.setColor(QPalette::Text, colorDeSistema(valor) ? palette().color(QPalette::Text) : kvw::colorFromRuntime(valor));
    m_lista->setPalette(p);
}

void ctrlLista::setBackColor(std::int32_t valor)
{
    m_backColor = valor;
    for (QFrame* marco : { m_franumreg, m_fraBotonera }) {
        QPalette p = marco->palette();
        p.setColor(QPalette::Window,
                   colorDeSistema(valor) ? palette().color(QPalette::Button) : kvw::colorFromRuntime(valor));
        marco->setPalette(p);
        // The frames paint a background just for an explicit colour; with a system colour the
        // parent's background shows through.
        marco->setAutoFillBackground(!colorDeSistema(valor));
    }
}

void ctrlLista::setWidthLista(std::int32_t twips)
{
    // The width is kept twice: here for the preferred size, in the core as the list's width.
    // resizeEvent updates both in the same way.
    m_widthLista = twips;
    m_nucleo.lngAnchoLista = twips;
    // The size hint holds both dimensions, so each of the two setters passes its new value along
    // with the stored other one.
    interna(m_lista)->setTamano(
        QSize(roza::intTwipsAPixeles(twips, this), roza::intTwipsAPixeles(m_heightLista, this)));
}

void ctrlLista::setHeightLista(std::int32_t twips)
{
    m_heightLista = twips;
    // The rows per page follow the height the host gives (not the heights of later resizes).
    m_nucleo.lngAlturaInicialLista = twips;
    interna(m_lista)->setTamano(QSize(roza::intTwipsAPixeles(m_widthLista, this), roza::intTwipsAPixeles(twips, this)));
}

// Follows the real size of the control. The width goes on to the core, but the height stays in
// m_heightLista, so a resize does not alter the rows per page.
void ctrlLista::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    m_widthLista = roza::intPixelesATwips(width(), this);
    m_nucleo.lngAnchoLista = m_widthLista;
    int alto = height();
    if (m_filaSuperior->isVisible())
        alto -= m_filaSuperior->sizeHint().height();
    if (m_fraBotonera->isVisible())
        alto -= m_fraBotonera->sizeHint().height();
    // With 300 pixels of height, 25 for the top row, 23 for the bar and 15 twips to the pixel, 252
    // x 15 - 30 = 3750 remain. The lower limit of 0 covers a control smaller than its two rows.
    m_heightLista = std::max(0, roza::intPixelesATwips(alto, this) - 30);
}

// ---- Columns, pages, selection ---------------------------------------------------------------------

void ctrlLista::ConfigurarLista(const QString& p_strNombre, const QString& p_strDefGListasTabla)
{
    Programatico p(m_programatico);
    m_nucleo.ConfigurarLista(p_strNombre, p_strDefGListasTabla);
}

void ctrlLista::SeleccionarFilaLista(std::int32_t p_lngNum)
{
    {
        Programatico p(m_programatico);
        m_nucleo.SeleccionarFilaLista(p_lngNum);
    }
    // The row may lie on another page than the one shown before, so the page box is written again.
    MostrarPagina();
}

void ctrlLista::Posicionar(const kv::CollectionPtr& p_colValores)
{
    {
        Programatico p(m_programatico);
        m_nucleo.Posicionar(p_colValores);
    }
    MostrarPagina();
}

// The four paging buttons share this path and differ just in the core method passed in. The step
// runs guarded because it may refill the list and move the selection.
void ctrlLista::Paginar(void (NucleoLista::*paso)())
{
    {
        Programatico p(m_programatico);
        (m_nucleo.*paso)();
    }
    MostrarPagina();
}

void ctrlLista::lsvLista_ItemClick(QTreeWidgetItem* elemento)
{
    // Errors end here because the call comes from a Qt signal, and Qt does not support exceptions
    // passing through its event handling.
    try {
        const std::int32_t fila = VistaListView::lngNumeroFila(static_cast<kvw::ListViewItem*>(elemento)->key());
        m_nucleo.FilaPulsada(fila);
    } catch (...) {
        informar("lsvLista_ItemClick");
    }
}

// ---- Events of the list view -------------------------------------------------------------------------

bool ctrlLista::eventFilter(QObject* objeto, QEvent* evento)
{
    // Answering true keeps the event from its widget; false lets the widget handle it as usual.
    if (objeto == m_lista && (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease))
        return teclaLista(evento);
    if (objeto == m_lista->viewport())
        return ratonLista(evento);
    if (objeto == m_txtPag && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            {
                Programatico p(m_programatico);
                m_nucleo.IrAPagina(m_txtPag->text());
            }
            // Written after any outcome, so a text that led nowhere is replaced by the page the
            // core is really on.
            MostrarPagina();
            return true;
        }
        // Digits, one "/" and backspace; keys without a character (arrows, delete) move as usual.
        if (!k->text().isEmpty() && k->text().at(0).isPrint())
            return !NucleoLista::booTeclaPaginaAdmitida(m_txtPag->text(), k->text().at(0));
        // Backspace carries a control character as its text, which is not printable, so it gets
        // past the test above and is left to the edit box.
        if (k->key() == Qt::Key_Backspace)
            return false;
    }
    return QWidget::eventFilter(objeto, evento);
}

bool ctrlLista::teclaLista(QEvent* evento)
{
    auto* k = static_cast<QKeyEvent*>(evento);
    // The key sent again further down comes back through this filter. It goes straight to the list
    // view, otherwise the host would receive KeyDown and KeyPress a second time for it.
    if (m_reenviandoTecla)
        return false;
    std::int16_t codigo = codigoTecla(k->key());
    std::int16_t mayusculas = estadoMayusculas(k->modifiers());
    if (evento->type() == QEvent::KeyRelease) {
        try {
            if (KeyUp)
                KeyUp(codigo, mayusculas);
        } catch (...) {
            informar("lsvLista_KeyUp");
        }
        // A release goes on to the list view whatever the host did with the code.
        return false;
    }
    try {
        if (KeyDown) {
            KeyDown(codigo, mayusculas);
            // A code of 0 ends the key here: the list view does not get it and KeyPress is not
            // raised. Any other change the host makes to the code has no effect.
            if (codigo == 0)
                return true;
        }
    } catch (...) {
        informar("lsvLista_KeyDown");
    }
    const QString texto = k->text();
    // Arrows, function keys and the like carry no character, so they raise KeyDown but not
    // KeyPress.
    if (texto.isEmpty() || !KeyPress)
        return false;
    try {
        // This is the character and not the key: for a small "a" the host gets 97 here, while
        // KeyDown got 65.
        std::int16_t ascii = static_cast<std::int16_t>(texto.at(0).unicode());
        const std::int16_t original = ascii;
        KeyPress(ascii);
        if (ascii == 0)
            return true;
        // If the host turns "a" (97) into "A" (65), the key in hand is dropped and a new one with
        // the text "A" is sent. It has no key code except for 13, so the list view has to go by
        // its text.
        if (ascii != original) {
            // The host gave another character: the list view receives that one instead.
            QKeyEvent otra(QEvent::KeyPress, ascii == 13 ? Qt::Key_Return : 0, k->modifiers(),
                           QString(QChar(static_cast<char16_t>(ascii))));
            // sendEvent returns after the event has been handled, so the mark covers exactly this
            // one key.
            m_reenviandoTecla = true;
            QApplication::sendEvent(m_lista, &otra);
            m_reenviandoTecla = false;
            return true;
        }
    } catch (...) {
        // Also taken back on failure; if it stayed set, every later key would bypass the host's
        // events.
        m_reenviandoTecla = false;
        informar("lsvLista_KeyPress");
    }
    return false;
}

// The host merely looks on: the result is false on every path, so the list view goes on to select,
// scroll and sort out the click itself.
bool ctrlLista::ratonLista(QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseButtonRelease && tipo != QEvent::MouseMove
        && tipo != QEvent::MouseButtonDblClick)
        return false;
    auto* m = static_cast<QMouseEvent*>(evento);
    // On a release Qt no longer lists the released button among those held, so it is asked for by
    // itself. Otherwise the buttons held and the one just pressed are joined: pressing right while
    // left is down gives 3.
    std::int16_t boton = botonRaton(tipo == QEvent::MouseButtonRelease ? m->button() : m->buttons() | m->button());
    std::int16_t mayusculas = estadoMayusculas(m->modifiers());
    // The position is counted from the corner of the viewport and given in twips: 100 pixels
    // become 1500 at 15 twips to the pixel.
    float x = static_cast<float>(roza::intPixelesATwips(static_cast<int>(m->position().x()), this));
    float y = static_cast<float>(roza::intPixelesATwips(static_cast<int>(m->position().y()), this));
    // Holds the name of the event being raised, so that the message in the catch below names the
    // handler that failed.
    const char* procedimiento = "lsvLista_MouseMove";
    try {
        switch (tipo) {
        case QEvent::MouseButtonPress:
            procedimiento = "lsvLista_MouseDown";
            if (MouseDown)
                MouseDown(boton, mayusculas, x, y);
            break;
        // Click follows MouseUp, for whichever button was released. If MouseUp throws, Click is
        // not raised.
        case QEvent::MouseButtonRelease:
            procedimiento = "lsvLista_MouseUp";
            if (MouseUp)
                MouseUp(boton, mayusculas, x, y);
            procedimiento = "lsvLista_Click";
            if (Click)
                Click();
            break;
        // Qt sends this in place of the second press, so a double click reaches the host as
        // MouseDown, MouseUp, Click, DblClick, MouseUp, Click.
        case QEvent::MouseButtonDblClick:
            procedimiento = "lsvLista_DblClick";
            if (DblClick)
                DblClick();
            break;
        default:
            if (MouseMove)
                MouseMove(boton, mayusculas, x, y);
            break;
        }
    } catch (...) {
        informar(procedimiento);
    }
    return false;
}

// ---- Search --------------------------------------------------------------------------------------

void ctrlLista::cmdBuscar_Click()
{
    // The window does not block the host, so the button can be pressed again while it is open.
    // That brings the open one forward and keeps what was typed in it.
    if (m_buscar) {
        m_buscar->activateWindow();
        return;
    }
    m_buscar = new frmListaBuscar(this);
    // The fields have to be filled before Form_Load runs. Text, field and match option are those
    // of the last search, so the window opens as it was left.
    m_buscar->strTextoBusqueda = m_textoBusqueda;
    m_buscar->intIndexCampo = m_indexCampo;
    m_buscar->intIndexCoincidir = m_indexCoincidir;
    m_buscar->colCampos = m_nucleo.Definicion();
    m_buscar->intIdioma = m_nucleo.intIdioma();
    connect(m_buscar, &frmListaBuscar::estadoCambiado, this, &ctrlLista::BusquedaPedida);
    m_buscar->Form_Load();
    m_buscar->show();
    m_buscar->activateWindow();
}

void ctrlLista::BusquedaPedida(int estado)
{
    // States 5 and 8 run a search, 8 with the last argument of Buscar set to true, and 6 closes
    // the window. All others are passed over, including the 4 set at the end, so that one cannot
    // start a search from here.
    if (!m_buscar || (estado != 5 && estado != 6 && estado != 8))
        return;
    // The text of the last search is kept as the search left it (trimmed, in capitals) for the
    // next opening.
    if (estado != 6)
        m_textoBusqueda = m_buscar->strTextoBusqueda;
    // Field and match option are kept on closing too, unlike the text.
    m_indexCampo = m_buscar->intIndexCampo;
    m_indexCoincidir = m_buscar->intIndexCoincidir;
    if (estado == 6) {
        BusquedaTerminada();
        return;
    }
    const QList<ControlListaPtr>& definicion = m_nucleo.Definicion();
    // The index counts in the same column list that the window received as colCampos. An index
    // outside it, such as -1, skips the search, but the window still returns to state 4.
    if (m_indexCampo >= 0 && m_indexCampo < definicion.size()) {
        {
            Programatico p(m_programatico);
            m_nucleo.Buscar(m_textoBusqueda, definicion.at(m_indexCampo)->strOrigenDato, m_indexCoincidir, estado == 8);
        }
        MostrarPagina();
    }
    m_buscar->setEstado(4);
    m_buscar->activateWindow();
}

// The window goes; the row it left selected becomes the current row.
void ctrlLista::BusquedaTerminada()
{
    // The pointer is cleared first, so a new press of the button opens a fresh window. Deletion is
    // deferred because this runs inside a signal of that very window, which must not be destroyed
    // while its code is still on the stack.
    frmListaBuscar* ventana = m_buscar;
    m_buscar = nullptr;
    ventana->disconnect(this);
    ventana->hide();
    ventana->deleteLater();
    // The searches moved the selection under the guard, so the host has not heard of it; this
    // reports the final row once. The current item may carry the focus without being selected,
    // hence the second test.
    if (QTreeWidgetItem* actual = m_lista->currentItem(); actual && actual->isSelected())
        lsvLista_ItemClick(actual);
}

// ---- Sort order -----------------------------------------------------------------------------------

void ctrlLista::cmdOrden_Click()
{
    try {
        frmListaOrdenar dialogo(this);
        m_nucleo.booGuardarOrden = true;
        dialogo.strIdioma = m_nucleo.strCodigoIdioma();
        dialogo.intIdioma = m_nucleo.intIdioma();
        dialogo.colDefinicion = m_nucleo.Definicion();
        const kv::CollectionPtr orden = m_nucleo.Orden();
        // Without any entry the dialog is not told that an order is in force.
        if (orden && orden->count() > 0) {
            dialogo.Orden = orden;
            dialogo.booOrdenEstablecido = true;
        }
        // The result is ignored on purpose: the dialog opens with whatever fields were collected.
        QStringList visibles;
        (void)m_nucleo.booObtenerCamposVisibles(visibles);
        dialogo.CamposOrdenables = visibles;
        dialogo.Form_Load();
        // A handler set from outside takes the place of the modal run. It has to leave booAceptar
        // set, or the new order is dropped below.
        if (mostrarOrdenar)
            mostrarOrdenar(dialogo);
        else
            dialogo.exec();
        // Lets the windows repaint where the dialog stood before the reload occupies the thread.
        QCoreApplication::processEvents();
        if (!dialogo.booAceptar)
            return;
        m_nucleo.setOrden(dialogo.Orden);
        // The row selected before is selected again in the new order.
        const kv::CollectionPtr seleccionado = m_nucleo.colElementoSeleccionado;
        // The selected record was put aside first because the load may replace it in the core. The
        // query is refreshed for the new order but not the counter, since sorting does not change
        // the number of rows.
        CargarDatos(true, false);
        Posicionar(seleccionado);
    } catch (...) {
        // A failing step of the button is passed over.
    }
}

// ---- Printing -------------------------------------------------------------------------------------

void ctrlLista::cmdImprimirLista_Click()
{
    try {
        // Raised before anything is read, so that the handler can still set the titles, totals and
        // print type used below.
        if (BeforePrint)
            BeforePrint();
        if (!m_nucleo.recordset())
            return;
        QCoreApplication::processEvents();
        if (platform::MsgBox(strTextoLista(119 + m_nucleo.intIdioma()), platform::vbYesNo | platform::vbQuestion,
                             strTituloImpresion)
            != platform::vbYes)
            return;
        // Then the printer, when there is more than one to print on.
        if (!kvw::booElegirImpresora(impresora ? *impresora : kvw::PrinterObject::instance(),
                                     impresoras ? impresoras() : kvw::ImpresorasDisponibles(),
                                     m_nucleo.intIdioma() == 0 ? QStringLiteral("C") : QStringLiteral("E"), window(),
                                     mostrarImpresora))
            return;
        const kv::CollectionPtr registros = NucleoLista::colLeerRegistros(m_nucleo.recordset(), -1);
        const QString tituloAplicacion = QGuiApplication::applicationDisplayName();
        // For the duration of the listing the application takes the print title as its display
        // name. A blank title gives way to the subtitle, and with both blank the name stays as it
        // is.
        if (!vb::Trim(strTituloImpresion).isEmpty())
            QGuiApplication::setApplicationDisplayName(strTituloImpresion);
        else if (!vb::Trim(strSubTituloImpresion).isEmpty())
            QGuiApplication::setApplicationDisplayName(strSubTituloImpresion);
        ImprimirLista(registros);
        QGuiApplication::setApplicationDisplayName(tituloAplicacion);
    } catch (...) {
        informar("cmdImprimirLista_Click");
    }
}

void ctrlLista::ImprimirLista(const kv::CollectionPtr& registros)
{
    const QString titulo = QStringLiteral("Imprimir ListView");
    // Shows the failure in a box and goes on with the next step, so that, for example, a printer
    // that refuses the orientation still gets its listing.
    auto paso = [&](const std::function<void()>& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            platform::MsgBox(vb::toError(std::current_exception()).description(), platform::vbInformation, titulo);
        }
    };
    platform::setBusyPointer(true);
    kvw::PrinterObject& salida = impresora ? *impresora : kvw::PrinterObject::instance();
    // The orientation comes before the measuring below, because the height of the page depends on
    // it.
    paso([&] {
        salida.setOrientation(TipoImpresion == 0 ? kvw::PrinterObject::vbPRORLandscape
                                                 : kvw::PrinterObject::vbPRORPortrait);
    });
    // Two cases are kept apart: without a collection of totals the core gets a null pointer, with
    // an empty one it gets an empty list.
    QStringList totales;
    if (colTotalesImpresion)
        for (const kv::Variant& t : *colTotalesImpresion)
            totales << vb::CStr(t);
    // How many lines of the listing's font a page holds, so that each page opens with the title
    // and the column labels; 0 (one long run) when the printer cannot tell.
    int lineasPorPagina = 0;
    try {
        // The font is set before measuring, so that the height is the one of the size used for the
        // listing.
        kun::ImprimirCadenaFuente(salida, false, intTamanoFuenteImpresion);
        const double alto = salida.TextHeight(QStringLiteral("X"));
        // A page of 16000 units and lines of 240 give 66.67, cut to 66: a line that would fit just
        // in part is not counted. The test also prevents a division by zero.
        if (alto > 0)
            lineasPorPagina = static_cast<int>(salida.ScaleHeight() / alto);
    } catch (...) {
    }
    QList<NucleoLista::LineaImpresa> lineas;
    // The core lays out the whole listing before the first line is printed. If that fails, the
    // list stays empty and just the closing of the document is left to do.
    paso([&] {
        lineas = m_nucleo.lineasImpresion(strTituloImpresion, strSubTituloImpresion, strTituloModelo, registros,
                                          colTotalesImpresion ? &totales : nullptr, reloj(), lineasPorPagina);
    });
    for (const NucleoLista::LineaImpresa& l : lineas) {
        // The break comes before the marked line, which thus becomes the first of the new page.
        if (l.nuevaPagina)
            paso([&] { salida.NewPage(); });
        kun::ImprimirCadena(salida, l.negrita, l.texto, intTamanoFuenteImpresion);
    }
    paso([&] { salida.EndDoc(); });
    platform::setBusyPointer(false);
}

// ---- End ------------------------------------------------------------------------------------------

void ctrlLista::Terminar()
{
    // The widths are saved first, while the view and the INI file name are still at hand. A
    // failure here must not stop the rest of the closing.
    try {
        m_vista->GuardarConfiguracion(m_nucleo.FicheroINI);
    } catch (...) {
    }
    if (m_buscar) {
        frmListaBuscar* ventana = m_buscar;
        m_buscar = nullptr;
        // Disconnected before state 6 is set: otherwise BusquedaPedida could answer it, close the
        // window a second time and report a row click in the middle of the closing.
        ventana->disconnect(this);
        ventana->setEstado(6);
        ventana->hide();
        ventana->deleteLater();
    }
    // Keeps the destructor from running all this again after the host has called it.
    m_booTerminado = true;
    m_nucleo.colClaves.clear();
    m_nucleo.colElementoAnterior.reset();
    m_nucleo.colElementoSeleccionado.reset();
    m_nucleo.colElementoSiguiente.reset();
    // From here on HabilitarControlesDependientes returns at once, so the host's window is not
    // touched again even if it goes before this control.
    m_formulario = nullptr;
    m_dependientes.clear();
    m_nucleo.CerrarConsulta();
}

} // namespace listctl
