// F_SELECCION: the selection screen.
#include "F_SELECCION.h"

#include "AnchoColumnas.h"
#include "Controles.h"
#include "KUN_FINI.h"
#include "F_ORDEN.h"
#include "IFilingDriver.h"
#include "ListView.h"
#include "clsGesPresentacion.h"
#include "core/Error.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace gpre {

namespace {

// Shows the declarations that pass the filters and starts filing, printing, payment and sorting on
// the selected rows. The constructor builds the widgets, InicializarPantalla adds columns and
// filters, and CargarLista fills the rows; a changed filter or sort order comes back to
// CargarLista. Button clicks go through Pulsado, which first copies the selected row numbers into
// m_seleccion, the only source that Presentar and CambiarFormaPago read. Those numbers are 1-based
// positions in the manager's colDeclaraciones. Three flags guard re-entry: m_cargando mutes the
// filters, m_procesando blocks closing, and m_ajustando marks column widths set by code.
const QString kSinDriver = QStringLiteral("No se ha establecido el objeto presentacion");

// The cast gives null both for no object and for one that is not a filing driver. Callers test
// objPresentacion for null first to show their own message, so error 438 here stands for an object
// of the wrong kind.
std::shared_ptr<IFilingDriver> driver(const clsGesPresentacion& g)
{
    auto d = std::dynamic_pointer_cast<IFilingDriver>(g.objPresentacion);
    if (!d)
        throw vb::Error(438, QStringLiteral("El objeto no admite esta propiedad o método"));
    return d;
}

void etiqueta(QObject* control, const char* codigo)
{
    roza::AsignarPropiedad(control, QStringLiteral("Tag"), QString::fromLatin1(codigo));
}

} // namespace

// The manager is kept by pointer and must outlive the screen. The columns have to exist before the
// rows, so InicializarPantalla runs before CargarLista.
F_SELECCION::F_SELECCION(clsGesPresentacion& gestor, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , objGesPresentacion(&gestor)
    , m_seleccion(kv::Collection::create())
    , m_fra(new QFrame(this))
    , m_lst(new kvw::ListView(m_fra))
    , m_filtros(new QHBoxLayout)
    , m_cmdSelAll(new QPushButton(m_fra))
    , m_cmdImprimirLista(new QPushButton(m_fra))
{
    setObjectName(QStringLiteral("F_SELECCION"));
    m_fra->setAutoFillBackground(true);
    QPalette gris = m_fra->palette();
    gris.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    m_fra->setPalette(gris);

    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("fra"), m_fra);
    r.registrar(QStringLiteral("lstPresentacion"), m_lst);

    // The first filter as designed; the others are copies of it made when the filters load.
    auto* combo = new QComboBox(m_fra);
    auto* lblCombo = new QLabel(m_fra);
    m_combos.append(combo);
    m_lblCombos.append(lblCombo);
    // Design rectangles in twips. The layout takes just the widths from them; the left edges serve
    // CrearCombos to work out the next filter's place.
    m_rectCombos.append(QRect(180, 480, 1515, 315));
    m_rectLblCombos.append(QRect(210, 240, 1605, 225));
    r.registrar(QStringLiteral("lblCombo"), 0, lblCombo);
    r.registrar(QStringLiteral("cboSeleccion"), 0, combo);
    // activated is emitted for choices by the user, not for changes made by code, so filling a
    // combo does not reload the list through it.
    connect(combo, &QComboBox::activated, this, [this](int i) { CambioFiltro(0, i); });

    etiqueta(m_cmdSelAll, "M_SEL_TODAS");
    etiqueta(m_cmdImprimirLista, "M_LISTA");
    r.registrar(QStringLiteral("cmdSelAll"), m_cmdSelAll);
    r.registrar(QStringLiteral("cmdImprimirLista"), m_cmdImprimirLista);

    // Button i and label i share an index but not always a purpose: 1 to 3 are icon buttons with
    // their caption in the label, while label 0 shows the sort order and label 4 the hint line. A
    // null entry gets no tag here.
    const char* codigosBoton[5] = {"M_ORDENAR", nullptr, nullptr, nullptr, "M_SALIR"};
    const char* codigosEtiqueta[5] = {nullptr, "M_IMPRIMIR", "M_INTERNET", "M_FORMA_PAGO", "M_TECLAS"};
    for (int i = 0; i < 5; ++i) {
        m_cmd[i] = new QPushButton(m_fra);
        if (codigosBoton[i])
            etiqueta(m_cmd[i], codigosBoton[i]);
        r.registrar(QStringLiteral("cmd"), i, m_cmd[i]);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { Pulsado(i); });
        m_lbl[i] = new QLabel(m_fra);
        if (codigosEtiqueta[i])
            etiqueta(m_lbl[i], codigosEtiqueta[i]);
        r.registrar(QStringLiteral("lbl"), i, m_lbl[i]);
    }
    // The sort order takes what the bottom row leaves, on one line, cut with an ellipsis when long.
    m_lbl[0]->setStyleSheet(QStringLiteral("color: #000080;"));
    m_lbl[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With its size hint ignored, a long sort order cannot widen the window, and setting a new cut
    // text does not change the width it was cut for.
    m_lbl[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_lbl[0]->setMinimumWidth(px(1000));
    m_lbl[0]->installEventFilter(this);
    for (int i : {1, 2, 3}) {
        m_cmd[i]->setIconSize(QSize(16, 16));
        m_cmd[i]->setFixedSize(px(495), px(465));
        m_lbl[i]->setBuddy(m_cmd[i]);
        // A click on a filing button's caption presses the button.
        m_lbl[i]->installEventFilter(this);
    }
    m_cmd[1]->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_cmd[2]->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    m_cmd[3]->setText(QStringLiteral("€"));
    for (int i : {0, 4})
        m_cmd[i]->setMinimumHeight(px(465));
    connect(m_cmdSelAll, &QPushButton::clicked, this, [this] { m_lista.SeleccionarTodos(); });
    connect(m_cmdImprimirLista, &QPushButton::clicked, this, [this] { ImprimirLista(); });

    // Filters in one row at their own widths, the two list buttons at the right; the list takes
    // the height; the hint line; the bottom row of sort order, filing buttons and close.
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(m_fra);
    auto* caja = new QVBoxLayout(m_fra);
    caja->setContentsMargins(px(150), px(150), px(150), px(150));
    auto* arriba = new QHBoxLayout;
    m_filtros->setSpacing(px(100));
    arriba->addLayout(m_filtros);
    arriba->addStretch(1);
    arriba->addWidget(m_cmdSelAll, 0, Qt::AlignBottom);
    arriba->addWidget(m_cmdImprimirLista, 0, Qt::AlignBottom);
    caja->addLayout(arriba);
    caja->addWidget(m_lst, 1);
    caja->addWidget(m_lbl[4]);
    auto* abajo = new QHBoxLayout;
    abajo->setSpacing(px(240));
    abajo->addWidget(m_cmd[0]);
    abajo->addWidget(m_lbl[0], 1);
    for (int i : {3, 1, 2}) {
        // Each filing button with its caption beside it.
        auto* par = new QHBoxLayout;
        par->setSpacing(px(75));
        par->addWidget(m_cmd[i]);
        par->addWidget(m_lbl[i]);
        abajo->addLayout(par);
    }
    abajo->addWidget(m_cmd[4]);
    caja->addLayout(abajo);
    ColocarFiltro(0);
    m_lst->header()->setStretchLastSection(false);
    m_lst->viewport()->installEventFilter(this);
    resize(px(11205), px(7155));

    vb::Trap(QStringLiteral("Form Load")).step([&] { m_manejador.InicializarFormularioNormal(this); });
    m_cargando = true;
    InicializarPantalla();
    CargarLista();
    m_cargando = false;
    // Sizing a column by hand ends the fitting to the list's width.
    connect(m_lst->header(), &QHeaderView::sectionResized, this, [this] {
        if (!m_ajustando)
            m_columnasAuto = false;
    });
}

F_SELECCION::~F_SELECCION() = default;

int F_SELECCION::px(int twips) const
{
    return roza::intTwipsAPixeles(twips, this);
}

// Can be called again for the same filter: the widths are renewed, but the column is added to the
// row only the first time. CrearCombos relies on this for filter 0, which the constructor has
// already placed.
void F_SELECCION::ColocarFiltro(int k)
{
    // Label above combo, both at the filter's width; the row's spacing keeps them apart.
    QComboBox* combo = m_combos[k];
    QLabel* lbl = m_lblCombos[k];
    combo->setFixedWidth(px(m_rectCombos[k].width()));
    lbl->setMaximumWidth(px(m_rectLblCombos[k].width()));
    lbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lbl->setBuddy(combo);
    // indexOf looks only at direct items of the row, and the combo sits in a nested column layout.
    if (m_filtros->indexOf(combo) < 0) {
        auto* columna = new QVBoxLayout;
        columna->setSpacing(px(15));
        columna->addWidget(lbl);
        columna->addWidget(combo);
        m_filtros->addLayout(columna);
    }
}

// Cuts from the full text in m_orden and not from the label's own text, so a wider label shows
// more again.
void F_SELECCION::MostrarOrden()
{
    QLabel* l = m_lbl[0];
    l->setToolTip(m_orden);
    // Before the first layout the label may be narrower than its minimum, so the minimum serves as
    // the lower limit.
    l->setText(l->fontMetrics().elidedText(m_orden, Qt::ElideRight, qMax(l->width(), l->minimumWidth())));
}

namespace {

// Takes up to `exceso` from the widths above their floors, in proportion to what each has above
// its floor; returns what was taken.
int recortar(QList<int>& ancho, const QList<int>& piso, int exceso)
{
    qint64 holgura = 0;
    for (int i = 0; i < ancho.size(); ++i)
        holgura += qMax(0, ancho[i] - piso[i]);
    const int quitar = int(qMin<qint64>(exceso, holgura));
    if (quitar <= 0)
        return 0;
    int quitado = 0;
    for (int i = 0; i < ancho.size(); ++i) {
        const int parte = int(qint64(quitar) * qMax(0, ancho[i] - piso[i]) / holgura);
        ancho[i] -= parte;
        quitado += parte;
    }
    // Rounding down loses less than one pixel per column, and a column whose share was rounded
    // still has room, so one pass is enough.
    for (int i = 0; i < ancho.size() && quitado < quitar; ++i)
        if (ancho[i] > piso[i]) {
            --ancho[i];
            ++quitado;
        }
    return quitado;
}

// Takes up to `exceso` from the widths above their floors, the column of the greatest weight
// first (the name, which reads well cut with an ellipsis), then the next; returns what was taken.
int recortarPorPeso(QList<int>& ancho, const QList<int>& piso, const QList<int>& pesos, int exceso)
{
    QList<int> orden;
    for (int i = 0; i < ancho.size(); ++i)
        orden << i;
    // The stable sort keeps equal weights in column order, so the leftmost of them is cut first.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return pesos.value(a) > pesos.value(b); });
    int quitado = 0;
    for (int i : orden) {
        const int parte = qMin(exceso - quitado, qMax(0, ancho[i] - piso[i]));
        ancho[i] -= parte;
        quitado += parte;
    }
    return quitado;
}

} // namespace

// Runs when the list's viewport is resized, and does nothing once the user has sized a column.
void F_SELECCION::AjustarColumnas()
{
    // Each column gets what its header and its values need; what the list has left over goes to
    // the columns by their printed widths. A shortfall cuts the headers that are wider than their
    // values first, then the values of the widest printed column (the name) and on, so that codes,
    // dates, times and amounts stay whole, and the list does not scroll sideways while that can be
    // avoided.
    QHeaderView* h = m_lst->header();
    const int n = h->count();
    const int disponible = m_lst->viewport()->width();
    if (!m_columnasAuto || n == 0 || disponible <= 0)
        return;
    QList<int> pesos;
    if (objGesPresentacion->colCampos)
        for (const kv::Variant& v : *objGesPresentacion->colCampos) {
            auto c = v.toObjectAs<clsCampoConsulta>();
            // Hidden fields add no weight. Every weight is at least 1, also for a length of 0 and
            // in the padding below, so pesoTotal cannot be zero when it divides.
            if (c->booVisible)
                pesos << qMax(1, int(c->lngLongitud));
        }
    while (pesos.size() < n)
        pesos << 1;
    // No column narrower than the header lets a section be (it grows with the font).
    const int minimo = qMax(px(450), h->minimumSectionSize());
    // valores is what the cells need, ancho the larger of that and the header. So ancho >= valores
    // >= minimo in each column, the order on which the two stages of cutting rest.
    QList<int> valores(n), pisoMinimo(n, minimo), ancho(n);
    int total = 0;
    int pesoTotal = 0;
    for (int i = 0; i < n; ++i) {
        valores[i] = qMax(minimo, static_cast<QAbstractItemView*>(m_lst)->sizeHintForColumn(i));
        ancho[i] = qMax(valores[i], h->sectionSizeHint(i));
        total += ancho[i];
        pesoTotal += pesos[i];
    }
    if (total > disponible && !m_crecida) {
        // The window grows once, within the screen, before a column is cut, when its layout has
        // settled; the list's new width fits the columns again. Made narrower by the user, it
        // cuts them as below.
        m_crecida = true;
        // Queued with this as context, so the call is dropped if the screen is destroyed first.
        // m_crecida is already set by then, which keeps a second pass from queuing another.
        QMetaObject::invokeMethod(
            this, [this, total] { kvw::AgrandarVentanaParaColumnas(*this, *m_lst, total); }, Qt::QueuedConnection);
    }
    if (total < disponible) {
        const int extra = disponible - total;
        int repartido = 0;
        for (int i = 0; i < n; ++i) {
            const int parte = extra * pesos[i] / pesoTotal;
            ancho[i] += parte;
            repartido += parte;
        }
        // The heaviest column also gets the rounding remainder: 100 spare pixels with weights 40,
        // 10, 10 give 66, 16, 16, and the last 2 go to the first.
        ancho[int(std::max_element(pesos.begin(), pesos.end()) - pesos.begin())] += extra - repartido;
    } else if (total > disponible) {
        const int exceso = total - disponible;
        // The inner call runs first and trims ancho down to the values; the outer one takes what
        // is still missing. With 500 available, widths 300, 200, 100 and values 260, 200, 90, the
        // headers give 50, and the heaviest column the other 50. What the floors do not allow
        // stays over, and the list scrolls.
        recortarPorPeso(ancho, pisoMinimo, pesos, exceso - recortar(ancho, valores, exceso));
    }
    // resizeSection emits sectionResized at once; without the flag this would pass for sizing by
    // hand and end the fitting.
    m_ajustando = true;
    for (int i = 0; i < n; ++i)
        h->resizeSection(i, ancho[i]);
    m_ajustando = false;
}

// The steps build on each other: the list is connected before it gets columns, and the stored
// configuration is loaded once the columns it applies to exist.
void F_SELECCION::InicializarPantalla()
{
    clsGesPresentacion& g = *objGesPresentacion;
    vb::Trap trap(QStringLiteral("Inicializar Pantalla"));
    trap.step([&] { setWindowTitle(g.strCaption); });
    trap.step([&] {
        if (g.objGestorMensajes)
            g.objGestorMensajes->CargarMensajes(this, QString());
    });
    trap.step([&] {
        m_cmd[3]->setVisible(g.booHabilitarFormaPago);
        m_lbl[3]->setVisible(g.booHabilitarFormaPago);
        m_cmd[3]->setEnabled(g.booHabilitarFormaPago);
        m_lbl[3]->setEnabled(g.booHabilitarFormaPago);
        m_cmd[2]->setVisible(g.booHabilitarInternet);
        m_lbl[2]->setVisible(g.booHabilitarInternet);
        m_cmd[2]->setEnabled(g.booHabilitarInternet);
        m_lbl[2]->setEnabled(g.booHabilitarInternet);
    });
    trap.step([&] {
        // Leaves only this step's lambda, not the method.
        if (!g.objGestorMensajes)
            return;
        m_cmdImprimirLista->setToolTip(g.objGestorMensajes->strMensaje(QStringLiteral("M_IMPRIMIR_LISTA")));
        m_cmdSelAll->setToolTip(g.objGestorMensajes->strMensaje(QStringLiteral("M_SELECCIONAR_TODAS")));
    });
    trap.step([&] {
        m_lista.strFicheroConfiguracion = g.strFicConfiguracion;
        m_lista.Conectar(m_lst, true, false, true);
    });
    trap.step([&] {
        if (!g.colCampos)
            return;
        for (const kv::Variant& v : *g.colCampos) {
            auto c = v.toObjectAs<clsCampoConsulta>();
            m_lista.booAgregarColumna(c->strTitulo, -1, c->lngColAlignment(), c->booVisible, 0, QString());
        }
    });
    trap.step([&] {
        QString fichero;
        m_lista.CargarConfiguracion(fichero);
        // The columns fill the list while the user has sized none of them.
        m_columnasAuto = true;
        for (int i = 1; i <= m_lst->columnCount(); ++i)
            if (m_lista.booAnchoDelUsuario(i))
                m_columnasAuto = false;
    });
    trap.step([&] { CrearCombos(); });
}

// Turns each definition in colCombos into a filter. Definition k + 1 belongs to combo k, and
// RecargarFiltros and CambioFiltro count on the same pairing.
void F_SELECCION::CrearCombos()
{
    clsGesPresentacion& g = *objGesPresentacion;
    if (!g.colCombos)
        return;
    auto& r = roza::RegistroControles::de(this);
    QWidget* anterior = m_combos[0];
    for (int k = 0; k < g.colCombos->count(); ++k) {
        auto def = g.colCombos->item(k + 1).toObjectAs<clsComboConsulta>();
        if (k > 0) {
            // A copy of element 0 as it stands, one step to the right of the previous combo.
            QRect rc = m_rectCombos[0];
            QRect rl = m_rectLblCombos[0];
            // A reference into the list, so it has to be used before the append below, which may
            // move the elements.
            const QRect& previo = m_rectCombos[k - 1];
            // With a first filter 2000 twips wide, the second starts at 180 + 2000 + 100 = 2280
            // and takes over the width of 2000 unless its own definition sets one.
            rc.moveLeft(previo.left() + previo.width() + 100);
            rl.moveLeft(rc.left());
            auto* combo = new QComboBox(m_fra);
            auto* lbl = new QLabel(m_fra);
            m_combos.append(combo);
            m_lblCombos.append(lbl);
            m_rectCombos.append(rc);
            m_rectLblCombos.append(rl);
            r.registrar(QStringLiteral("cboSeleccion"), k, combo);
            r.registrar(QStringLiteral("lblCombo"), k, lbl);
            QWidget::setTabOrder(anterior, combo);
            connect(combo, &QComboBox::activated, this, [this, k](int i) { CambioFiltro(k, i); });
            combo->show();
            lbl->show();
        }
        // Zero or less keeps the design width. The new width is stored before the next turn of the
        // loop, which reads it as the previous filter's.
        if (def->lngAnchura > 0) {
            m_rectCombos[k].setWidth(def->lngAnchura);
            m_rectLblCombos[k].setWidth(def->lngAnchura);
        }
        ColocarFiltro(k);
        m_lblCombos[k]->setText(def->strDescripcion);
        def->CargarComboBox(m_combos[k]);
        anterior = m_combos[k];
    }
}

// Reloads the declarations under the current filters and order, then refreshes the order text and
// the buttons. The rows are rebuilt, so callers that want to keep a selection must set it again,
// as CambiarFormaPago does.
void F_SELECCION::CargarLista()
{
    clsGesPresentacion& g = *objGesPresentacion;
    vb::Trap trap(QStringLiteral("Cargar Lista"));
    m_cargando = true;
    // Qt stacks override cursors, so each call needs exactly one restoreOverrideCursor; an early
    // return added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    trap.step([&] {
        m_lista.Clear();
        g.booCargarDeclaraciones();
    });
    trap.step([&] {
        // Painting is off while rows are added, so the list is drawn once and not row by row.
        m_lst->setUpdatesEnabled(false);
        // The rows go in in the order of the collection, because a selected row number is later
        // used as a position in colDeclaraciones.
        for (const kv::Variant& v : *g.colDeclaraciones)
            m_lista.booAgregarFila(*v.toObjectAs<kv::Collection>(), QString(), QString(), false, QString(), false, -1);
        m_lst->setUpdatesEnabled(true);
    });
    trap.step([&] {
        // The whole order shows as the tooltip.
        m_orden = g.strListaOrdenacion();
        MostrarOrden();
    });
    trap.step([&] {
        const bool hay = g.colDeclaraciones && !g.colDeclaraciones->isEmpty();
        for (int i : {1, 2}) {
            m_cmd[i]->setEnabled(hay);
            m_lbl[i]->setEnabled(hay);
        }
        // Button 3 follows the row count only where changing the payment is enabled; otherwise it
        // stays disabled as InicializarPantalla left it.
        if (g.booHabilitarFormaPago) {
            m_cmd[3]->setEnabled(hay);
            m_lbl[3]->setEnabled(hay);
        }
    });
    QApplication::restoreOverrideCursor();
    // A plain flag and not a counter: it is false after this call even if the caller had set it.
    m_cargando = false;
}

// Has each filter read its values again and refills its combo. The loop stops at the shorter of
// the two sets, so a definition without a combo is passed over.
void F_SELECCION::RecargarFiltros()
{
    clsGesPresentacion& g = *objGesPresentacion;
    m_cargando = true;
    vb::Trap(QString()).step([&] {
        for (int k = 0; k < g.colCombos->count() && k < m_combos.size(); ++k) {
            auto def = g.colCombos->item(k + 1).toObjectAs<clsComboConsulta>();
            def->CargarValores();
            def->CargarComboBox(m_combos[k]);
        }
    });
    m_cargando = false;
}

// Stores the choice before reloading. If storing it fails, the exception skips the reload and the
// rows stay as they were.
void F_SELECCION::CambioFiltro(int k, int indice)
{
    if (m_cargando)
        return;
    try {
        objGesPresentacion->colCombos->item(k + 1).toObjectAs<clsComboConsulta>()->lngValorSeleccionado(indice);
        CargarLista();
    } catch (...) {
    }
}

// Buttons 1 and 2 fall to the default branch and differ only in the type Presentar derives from
// the index.
void F_SELECCION::Pulsado(int indice)
{
    vb::Trap trap(QStringLiteral("cmd Click"));
    trap.step([&] {
        // The collection is reused between clicks, so it is emptied first; otherwise rows of an
        // earlier selection would be filed again.
        m_seleccion->clear();
        m_lista.booElementosSeleccionados(*m_seleccion);
    });
    switch (indice) {
    case 0: {
        bool modificado = false;
        trap.step([&] {
            F_ORDEN orden(*objGesPresentacion, this);
            orden.exec();
            // Copied out because the dialog ends with this step, while the reload happens after
            // it.
            modificado = orden.booDatosModificados;
        });
        if (modificado)
            CargarLista();
        break;
    }
    case 3:
        CambiarFormaPago();
        break;
    case 4:
        close();
        break;
    default:
        Presentar(indice);
        break;
    }
}

// Validates and then files the selection through the driver. A failure on the way skips the
// remaining filing steps but still reaches the end, where the controls are given back. An empty
// selection is not refused here; it goes to the driver's validation.
void F_SELECCION::Presentar(int indice)
{
    clsGesPresentacion& g = *objGesPresentacion;
    if (!g.colDeclaraciones || g.colDeclaraciones->isEmpty())
        return;
    vb::Trap trap(QStringLiteral("cmd Click"));
    QString tipo = indice == 1 ? QStringLiteral("P") : QStringLiteral("I");
    auto seleccion = kv::Collection::create();
    trap.step([&] {
        // Replaces the row numbers by the declarations themselves: rows 2 and 5 become items 2 and
        // 5 of colDeclaraciones. The driver gets this new collection, and m_seleccion stays
        // unchanged.
        for (const kv::Variant& n : *m_seleccion)
            seleccion->add(g.colDeclaraciones->item(n.toLong()));
    });
    if (trap.ok() && !g.objPresentacion) {
        platform::MsgBox(kSinDriver, platform::vbInformation, windowTitle());
        trap.fail();
    }
    // From here to the end closeEvent refuses to close the window, so it cannot go away while the
    // driver is at work.
    m_procesando = true;
    // The state has to be saved before the controls are disabled, or the restore at the end would
    // bring them back disabled.
    m_manejador.GuardarEstadoControles(this);
    m_manejador.DeshabilitarControles(this);
    if (trap.ok()) {
        trap.step([&] {
            auto errores = kv::Collection::create();
            if (!driver(g)->booValidarSeleccion(seleccion, tipo, errores)) {
                // Of the messages the driver collected only the first is shown.
                platform::MsgBox(errores && errores->count() > 0 ? errores->item(1).toString() : QString(),
                           platform::vbInformation, windowTitle());
                trap.fail();
            }
        });
    }
    if (trap.ok()) {
        bool refrescar = false;
        trap.step([&] {
            if (!driver(g)->booRealizarPresentacion(seleccion, tipo, refrescar, g))
                trap.fail();
        });
        // Tested outside the step and without asking trap.ok(), so a refresh the driver requested
        // takes place even when the filing itself failed. The filters are refilled first and the
        // list loaded after them.
        if (refrescar) {
            RecargarFiltros();
            CargarLista();
        }
    }
    // The connection is offered only after an online filing in which no step failed.
    if (trap.ok() && tipo == QLatin1String("I"))
        g.booMostrarConexionOrvaNet();
    m_manejador.RecuperarEstadoControles(this);
    m_procesando = false;
}

// Works on exactly one declaration: no selection returns silently, more than one shows a message.
void F_SELECCION::CambiarFormaPago()
{
    clsGesPresentacion& g = *objGesPresentacion;
    if (!g.colDeclaraciones || g.colDeclaraciones->isEmpty() || m_seleccion->isEmpty())
        return;
    if (m_seleccion->count() > 1) {
        const QString texto = g.objGestorMensajes ? g.objGestorMensajes->strMensaje(QStringLiteral("M_FP_SELUNA"))
                                                  : QString();
        platform::MsgBox(texto, platform::vbInformation,
                   g.strIdioma == QLatin1String("C") ? QStringLiteral("Cambiar Forma de Pago")
                                                     : QStringLiteral("Aldatu Ordainera"));
        return;
    }
    // Kept in a local, since the reload below rebuilds the rows and the number is needed
    // afterwards to select the row again.
    const std::int32_t fila = m_seleccion->item(1).toLong();
    auto declaracion = g.colDeclaraciones->collection(fila);
    if (!g.objPresentacion) {
        platform::MsgBox(kSinDriver, platform::vbInformation, windowTitle());
        return;
    }
    bool recargar = false;
    // A driver without the operation fails here; the list is reloaded all the same.
    vb::Trap(QStringLiteral("cmd Click")).step([&] {
        // Set before the call so that an exception leaves it true; a normal return overwrites it
        // with the driver's answer.
        recargar = true;
        recargar = driver(g)->booModificarFormaPago(g, declaracion);
    });
    if (recargar) {
        CargarLista();
        m_lista.SeleccionarFila(fila);
    }
}

void F_SELECCION::ImprimirLista()
{
    vb::Trap(QStringLiteral("Imprimir Lista")).step([&] { objGesPresentacion->ImprimirListaDeclaraciones(impresora); });
}

// The list's configuration is saved on closing, and a failure to save does not keep the window
// open. booActivo turns false only when the close is accepted, not when it is refused during a
// filing.
void F_SELECCION::closeEvent(QCloseEvent* event)
{
    if (m_procesando) {
        event->ignore();
        return;
    }
    try {
        QString fichero;
        m_lista.GuardarConfiguracion(fichero);
    } catch (...) {
    }
    booActivo = false;
    event->accept();
}

bool F_SELECCION::eventFilter(QObject* objeto, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i : {1, 2, 3}) {
            // The caption acts like a button: only a left release inside it counts, so dragging
            // off cancels. Releasing on label 2 clicks button 2, and through Pulsado that starts
            // an online filing.
            if (objeto != m_lbl[i])
                continue;
            const auto* raton = static_cast<QMouseEvent*>(event);
            if (raton->button() != Qt::LeftButton || !m_lbl[i]->rect().contains(raton->position().toPoint())
                || !m_cmd[i]->isEnabled() || !m_cmd[i]->isVisible())
                break;
            m_cmd[i]->setFocus(Qt::MouseFocusReason);
            m_cmd[i]->click();
            // Handled here, so the label does not get this release; in the cases that break out
            // above it does.
            return true;
        }
    }
    // Resizes are acted on but not consumed, so the widgets still handle them themselves.
    if (event->type() == QEvent::Resize) {
        if (objeto == m_lbl[0])
            MostrarOrden();
        else if (objeto == m_lst->viewport())
            AjustarColumnas();
    }
    return QWidget::eventFilter(objeto, event);
}

} // namespace gpre
