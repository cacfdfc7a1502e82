// clsListView: columns, rows, sorting, selection and the stored layout of a list view.
#include "clsListView.h"

#include "AnchoColumnas.h"
#include "Controles.h"
#include "KUN_FINI.h"
#include "ListView.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"

#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelection>
#include <cstdlib>

namespace forms {

using kv::Collection;
using kv::Variant;

namespace {

kvw::ListView& requerir(kvw::ListView* control)
{
    if (!control)
        throw vb::Error(vb::errObjectNotSet);
    return *control;
}

// A number as the user's locale reads it (Spanish: "," before the decimals, "." grouping).
bool numeroUsuario(const QString& texto, double& valor)
{
    QString t = vb::Trim(texto);
    if (t.isEmpty())
        return false;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok;
}

// Tells which column the user sizes by dragging an edge of the header: the first column resized
// while a mouse button is down on the header (a stretched last column follows the drag by
// itself, and a window that fits its columns to a new width afterwards does so by code).
class VigiaCabecera : public QObject {
public:
    VigiaCabecera(QHeaderView& cabecera, std::function<void(int)> alElegir)
        : QObject(&cabecera)
        , m_alElegir(std::move(alElegir))
    {
        cabecera.viewport()->installEventFilter(this);
        connect(&cabecera, &QHeaderView::sectionResized, this, [this](int columna, int, int) {
            if (m_pulsado && !m_elegida) {
                m_elegida = true;
                m_alElegir(columna);
            }
        });
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::MouseButtonPress) {
            m_pulsado = true;
            m_elegida = false;
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            m_pulsado = false;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void(int)> m_alElegir;
    bool m_pulsado = false;
    bool m_elegida = false;
};

} // namespace

clsListView::clsListView()
    : m_columnas(Collection::create())
{
}

clsListView::~clsListView() { delete m_vigia.data(); }

void clsListView::booPermitirOrdenar(bool p_booValor)
{
    if (m_control)
        m_control->setSorted(p_booValor);
}

void clsListView::Conectar(kvw::ListView* p_Control, bool p_booInicializar, bool p_booPermitirOrdenar,
                           bool p_booMultiSelect)
{
    vb::Trap(QStringLiteral("Conectar")).step([&] {
        delete m_vigia.data();
        m_anchoVentana.clear();
        m_anchoUsuario.clear();
        m_control = p_Control;
        kvw::ListView& c = requerir(p_Control);
        m_vigia = new VigiaCabecera(*c.header(), [this](int columna) { AnchoElegido(columna); });
        if (p_booInicializar) {
            // The selection stays visible without the focus.
            QPalette pal = c.palette();
            pal.setBrush(QPalette::Inactive, QPalette::Highlight, pal.brush(QPalette::Active, QPalette::Highlight));
            pal.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                         pal.brush(QPalette::Active, QPalette::HighlightedText));
            c.setPalette(pal);
            c.setGridLines(true);
            c.setSelectionMode(p_booMultiSelect ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
            c.setSelectionBehavior(QAbstractItemView::SelectRows);
            c.setSorted(p_booPermitirOrdenar);
            c.setEditTriggers(QAbstractItemView::NoEditTriggers);
        }
        if (strFicheroConfiguracion.isEmpty())
            strFicheroConfiguracion = platform::folder(platform::Folder::Data) + QLatin1Char('/')
                + roza::strNombreControl(p_Control) + QStringLiteral(".INI");
    });
}

// ---- Columns -----------------------------------------------------------------------------------

bool clsListView::booAgregarColumna(const QString& p_strTitulo, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion,
                                    bool p_booVisible, std::int32_t p_lngIcono, const QString& p_strTag)
{
    vb::Trap trap(QStringLiteral("Agregar Columna"));
    const QString clave = kv::key(m_contadorClaves++);
    if (p_booVisible) {
        int columna = -1;
        if (trap.step([&] { columna = requerir(m_control).addColumnHeader(clave, p_strTitulo); })) {
            trap.step([&] {
                kvw::ListView& c = *m_control;
                c.setHeaderTag(columna, p_strTag);
                if (p_lngAlineacion != -1)
                    c.setHeaderAlignment(columna, columna == 0 ? 0 : p_lngAlineacion);
                if (p_lngAncho != -1)
                    c.setColumnWidth(columna, roza::intTwipsAPixeles(p_lngAncho, &c));
                if (p_lngIcono != 0)
                    c.setHeaderIcon(columna, p_lngIcono);
                m_anchoVentana.insert(clave, c.columnWidth(columna));
            });
        }
    }
    trap.step([&] {
        auto d = Collection::create();
        d->add(p_strTitulo, QStringLiteral("TITULO"));
        d->add(p_booVisible, QStringLiteral("VISIBLE"));
        d->add(clave, QStringLiteral("KEY"));
        m_columnas->add(d, clave);
    });
    return trap.ok();
}

void clsListView::AlineacionColumna(std::int32_t p_lngColumna, std::int32_t p_lngAlineacion)
{
    vb::Trap(QStringLiteral("Alineacion Columna")).step([&] {
        kvw::ListView& c = requerir(m_control);
        if (p_lngColumna < 1 || p_lngColumna > c.columnCount())
            throw vb::Error(kvw::ListView::errIndexOutOfBounds, QStringLiteral("Índice fuera de los límites"));
        if (p_lngColumna == 1 && p_lngAlineacion != 0)
            throw vb::Error(380, QStringLiteral("La primera columna siempre está alineada a la izquierda"));
        c.setHeaderAlignment(p_lngColumna - 1, p_lngAlineacion);
    });
}

void clsListView::AnchoColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho)
{
    vb::Trap(QStringLiteral("AnchoColumna")).step([&] {
        kvw::ListView& c = requerir(m_control);
        if (p_lngColumna < 1 || p_lngColumna > c.columnCount())
            throw vb::Error(kvw::ListView::errIndexOutOfBounds, QStringLiteral("Índice fuera de los límites"));
        c.setColumnWidth(p_lngColumna - 1, roza::intTwipsAPixeles(p_lngAncho, &c));
        m_anchoVentana.insert(c.headerKey(p_lngColumna - 1), c.columnWidth(p_lngColumna - 1));
    });
}

void clsListView::AnchoElegido(int p_intColumna)
{
    if (m_control && p_intColumna >= 0 && p_intColumna < m_control->columnCount())
        m_anchoUsuario.insert(m_control->headerKey(p_intColumna));
}

bool clsListView::booAnchoDelUsuario(std::int32_t p_lngColumna) const
{
    return m_control && p_lngColumna >= 1 && p_lngColumna <= m_control->columnCount()
        && m_anchoUsuario.contains(m_control->headerKey(p_lngColumna - 1));
}

void clsListView::AmpliarColumnasAlContenido(bool p_booValores)
{
    if (!m_control)
        return;
    kvw::ListView& c = *m_control;
    const auto delUsuario = [&](int columna) { return m_anchoUsuario.contains(c.headerKey(columna)); };
    if (p_booValores)
        kvw::AmpliarColumnasAlContenido(c, *c.header(), delUsuario);
    else
        kvw::AmpliarColumnasAlTitulo(*c.header(), delUsuario);
}

// ---- Rows --------------------------------------------------------------------------------------

bool clsListView::booAgregarFila(const kv::Collection& p_colFila, const QString& p_strkey, const QString& p_strIcono,
                                 bool p_booBold, const QString& p_strTag, bool p_booDetectarFtoNumerico,
                                 std::int32_t p_lngForeColor)
{
    vb::Trap trap(QStringLiteral("Agregar Fila"));
    // The row is built apart and goes into the list once, with the cells made before any failure.
    std::unique_ptr<kvw::ListViewItem> fila;
    for (int i = 1; i <= p_colFila.count(); ++i) {
        const bool ok = trap.step([&] {
            QString texto = vb::CStr(p_colFila.item(i));
            if (texto.isEmpty())
                texto = QStringLiteral(" ");
            if (!m_columnas->collection(i)->item(QStringLiteral("VISIBLE")).toBool())
                return;
            double valor = 0;
            if (p_booDetectarFtoNumerico && numeroUsuario(texto, valor) && vb::Val(texto) != 0.0)
                texto = vb::FormatNumber(valor, QStringLiteral("##,##0.00"));
            kvw::ListView& c = requerir(m_control);
            if (!fila) {
                fila.reset(c.newItem(p_strkey, texto));
                if (!p_strIcono.isEmpty()) {
                    double numero = 0;
                    const QIcon icono = numeroUsuario(p_strIcono, numero) ? c.image(vb::CLng(numero)) : c.image(p_strIcono);
                    fila->setIcon(0, icono);
                }
                fila->setTag(p_strTag);
                fila->setBold(p_booBold);
                if (p_lngForeColor != -1)
                    fila->setForeColor(p_lngForeColor);
            } else {
                fila->addSubItem(texto);
            }
        });
        if (!ok)
            break;
    }
    if (fila)
        trap.step([&] {
            kvw::ListViewItem* nueva = fila.release();
            m_control->insertItem(nueva);
            nueva->setSelected(false);
        });
    return trap.ok();
}

void clsListView::Clear()
{
    if (m_control)
        m_control->clearItems();
}

// ---- Sorting -----------------------------------------------------------------------------------

void clsListView::ColumnClick(int columnHeader)
{
    if (m_control)
        OrdenarPorColumna(m_control->header()->visualIndex(columnHeader) + 1, true);
}

void clsListView::OrdenarPorColumna(std::int32_t p_lngColumna, bool p_booInvertirOrden)
{
    try {
        kvw::ListView& c = requerir(m_control);
        if (p_lngColumna - 1 != c.sortKey())
            c.setSortKey(p_lngColumna - 1);
        else if (p_booInvertirOrden)
            c.setSortOrder(c.sortOrder() == 0 ? 1 : 0);
        if (!c.sorted())
            return;
        for (int h = 0; h < c.columnCount(); ++h) {
            QString texto = m_columnas->collection(c.headerKey(h))->text(QStringLiteral("TITULO"));
            if (h == p_lngColumna - 1)
                texto += c.sortOrder() == 0 ? QStringLiteral(" +") : QStringLiteral(" -");
            c.setHeaderText(h, texto);
        }
    } catch (const vb::Error&) {
        // Sorting failures are passed over.
    }
}

// ---- Selection ---------------------------------------------------------------------------------

bool clsListView::booElementosSeleccionados(kv::Collection& p_colElementos)
{
    return vb::Trap(QStringLiteral("Elementos seleccionados")).step([&] {
        kvw::ListView& c = requerir(m_control);
        for (int i = 1; i <= c.itemCount(); ++i)
            if (c.item(i)->isSelected())
                p_colElementos.add(static_cast<std::int32_t>(i));
    });
}

bool clsListView::booElementosCheckeados(kv::Collection& p_colElementos)
{
    return vb::Trap(QStringLiteral("Elementos booElementosCheckeados")).step([&] {
        kvw::ListView& c = requerir(m_control);
        for (int i = 1; i <= c.itemCount(); ++i)
            if (c.item(i)->checked())
                p_colElementos.add(static_cast<std::int32_t>(i));
    });
}

void clsListView::SeleccionarTodos()
{
    vb::Trap(QStringLiteral("Seleccionar Todos")).step([&] {
        kvw::ListView& c = requerir(m_control);
        if (c.itemCount() == 0)
            return;
        c.ensureSorted();
        const QItemSelection todo(c.model()->index(0, 0), c.model()->index(c.itemCount() - 1, 0));
        c.selectionModel()->select(todo, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    });
}

void clsListView::SeleccionarFila(std::int32_t p_lngFila)
{
    try {
        kvw::ListView& c = requerir(m_control);
        if (p_lngFila < 1 || p_lngFila > c.itemCount())
            return;
        kvw::ListViewItem* fila = c.item(p_lngFila);
        const auto modo = c.selectionMode() == QAbstractItemView::SingleSelection
            ? QItemSelectionModel::ClearAndSelect
            : QItemSelectionModel::Select;
        c.setCurrentItem(fila, 0, modo | QItemSelectionModel::Rows);
        c.scrollToItem(fila);
    } catch (const vb::Error&) {
        // The selection stays as it was.
    }
}

void clsListView::SeleccionarFilaPorKey(const QString& p_strkey, bool p_booSeleccionarSiempreAlgo)
{
    if (!m_control)
        return;
    const QString clave = vb::UCase(vb::Trim(p_strkey));
    if (!clave.isEmpty())
        if (kvw::ListViewItem* fila = m_control->itemByKey(clave)) {
            SeleccionarFila(m_control->itemNumber(fila));
            return;
        }
    if (p_booSeleccionarSiempreAlgo && m_control->itemCount() > 0)
        SeleccionarFila(1);
}

QString clsListView::strKeyElementoSeleccionado() const
{
    const kvw::ListViewItem* fila = m_control ? m_control->current() : nullptr;
    return fila ? fila->key() : QString();
}

std::int32_t clsListView::lngElementoSeleccionado()
{
    if (!m_control)
        return 0;
    m_control->ensureSorted();
    int primera = 0;
    for (const QModelIndex& i : m_control->selectionModel()->selectedRows())
        if (primera == 0 || i.row() + 1 < primera)
            primera = i.row() + 1;
    return primera;
}

std::int32_t clsListView::lngElementos() const
{
    return m_control ? m_control->itemCount() : 0;
}

std::int32_t clsListView::lngSigSel_AlBorrar() const
{
    if (!m_control)
        return 0;
    const int n = m_control->itemCount();
    kvw::ListViewItem* actual = m_control->current();
    if (n < 2 || !actual)
        return 0;
    const int i = m_control->itemNumber(actual);
    return i < n ? i + 1 : i - 1;
}

QString clsListView::strSigKey_AlBorrar() const
{
    const int k = lngSigSel_AlBorrar();
    if (k <= 0 || k > lngElementos())
        return {};
    return m_control->item(k)->key();
}

// ---- Stored layout -----------------------------------------------------------------------------

QString clsListView::seccionConfiguracion() const
{
    return strNombre.isEmpty() ? QStringLiteral("Configuracion") : strNombre + QStringLiteral(" - Configuracion");
}

QString clsListView::seccionColumna(int n) const
{
    const QString s = QStringLiteral("Columna") + QString::number(n);
    return strNombre.isEmpty() ? s : strNombre + QStringLiteral(" - ") + s;
}

void clsListView::GuardarConfiguracion(QString& p_strFichero)
{
    if (p_strFichero.isEmpty())
        p_strFichero = strFicheroConfiguracion;
    if (!m_control)
        return;
    kvw::ListView& c = *m_control;
    const QString s = seccionConfiguracion();
    kun::EscribirINI(p_strFichero, s, QStringLiteral("Sorted"), c.sorted() ? QStringLiteral("S") : QStringLiteral("N"));
    if (c.sorted()) {
        kun::EscribirINI(p_strFichero, s, QStringLiteral("SortKey"), QString::number(c.sortKey()));
        kun::EscribirINI(p_strFichero, s, QStringLiteral("SortOrder"), QString::number(c.sortOrder()));
    }
    kun::EscribirINI(p_strFichero, s, QStringLiteral("Columnas"), QString::number(c.columnCount()));
    for (int h = 0; h < c.columnCount(); ++h) {
        const QString clave = c.headerKey(h);
        const int ancho = m_anchoUsuario.contains(clave) ? c.columnWidth(h) : m_anchoVentana.value(clave, c.columnWidth(h));
        kun::EscribirINI(p_strFichero, seccionColumna(h + 1), QStringLiteral("Ancho"),
                         vb::CStr(static_cast<double>(static_cast<float>(roza::intPixelesATwips(ancho, &c)))));
    }
}

void clsListView::CargarConfiguracion(QString& p_strFichero)
{
    if (p_strFichero.isEmpty())
        p_strFichero = strFicheroConfiguracion;
    const QFileInfo fi(p_strFichero);
    if (!m_control || !fi.exists() || fi.size() == 0)
        return;
    kvw::ListView& c = *m_control;
    for (int h = 0; h < c.columnCount(); ++h) {
        const double ancho = vb::Val(kun::strLeerINI(p_strFichero, seccionColumna(h + 1), QStringLiteral("Ancho"),
                                                     QStringLiteral("0")));
        if (ancho <= 0)
            continue;
        const int px = roza::intTwipsAPixeles(static_cast<int>(ancho + 0.5), &c);
        const QString clave = c.headerKey(h);
        // The window's own width comes back from twips a pixel off at most.
        if (!m_anchoVentana.contains(clave) || std::abs(px - m_anchoVentana.value(clave)) > 1)
            m_anchoUsuario.insert(clave);
        c.setColumnWidth(h, px);
    }
    const QString s = seccionConfiguracion();
    if (vb::UCase(vb::Trim(kun::strLeerINI(p_strFichero, s, QStringLiteral("Sorted"), QStringLiteral("N"))))
        != QLatin1String("S"))
        return;
    c.setSorted(true);
    const QString orden = kun::strLeerINI(p_strFichero, s, QStringLiteral("SortOrder"), {});
    double valor = 0;
    if (numeroUsuario(orden, valor))
        c.setSortOrder(static_cast<int>(valor));
    const QString clave = kun::strLeerINI(p_strFichero, s, QStringLiteral("SortKey"), {});
    OrdenarPorColumna(static_cast<std::int32_t>(vb::Val(clave)) + 1, false);
}

} // namespace forms
