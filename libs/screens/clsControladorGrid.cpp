// The grid controller: configuration, loading a connection's rows into instances and the grid,
// selection of a remembered row and the host's dependent controls.
#include "clsControladorGrid.h"

#include "AnchoColumnas.h"
#include "Controles.h"
#include "clsGestorConexSQL.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QWidget>

namespace roza {

namespace {

// Error title shared by CargarGrid and CargarFlexGrid, so a failure in either one shows under the
// same heading.
const QString kCargarGrid = QStringLiteral("Cargar Grid");

// Lets pending events such as repaints run between two rows of a long load. User input is held
// back, so a click or key cannot start a second load while m_Datos and the grid are half filled.
void dejarCorrerMensajes()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Two values as the runtime compares variants: numbers by value, anything else by its text.
bool mismoValor(const kv::Variant& a, const kv::Variant& b)
{
    // Either match is enough: two numbers equal as currency are the same value even when their
    // doubles differ in the last binary digits.
    if (a.isNumeric() && b.isNumeric())
        return a.toCurrency() == b.toCurrency() || a.toDouble() == b.toDouble();
    // Nulls and objects go to the Variant's own equality and never reach the text comparison, so a
    // null is not turned into text to be matched against an empty string.
    if (a.isObject() || b.isObject() || a.isNull() || b.isNull())
        return a == b;
    return vb::CStr(a) == vb::CStr(b);
}

} // namespace

// The four collections exist from the start, so the Add methods and the loops over them need no
// null check. Only m_Datos can become null later, through setDatos.
clsControladorGrid::clsControladorGrid()
    : m_Datos(kv::Collection::create())
    , m_colColumnas(kv::Collection::create())
    , m_colCondicionesConsulta(kv::Collection::create())
    , m_colControlesDependientes(kv::Collection::create())
{
}

clsControladorGrid::~clsControladorGrid() = default;

// The wrapper has to hold the same instance, not a copy: booCargarLista lets booBAS_MEM fill it
// through a temporary wrapper and then stores the instance itself.
kv::CollectionPtr clsControladorGrid::registro(const kv::CollectionPtr& instancia) const
{
    auto r = kv::Collection::create();
    r->add(instancia, m_strItem);
    return r;
}

// ---- Configuration -----------------------------------------------------------------------------

void clsControladorGrid::ValoresSeleccion_ADD(const kv::Variant& p_varValor)
{
    // Values pair by position with the numbers given to AddCampoSeleccion: the first value belongs
    // to the first number, and so on. The search runs only when both lists have the same length.
    m_colValoresSeleccion.append(p_varValor);
}

void clsControladorGrid::ValoresSeleccion_RESET()
{
    // Only the values go; the positions from AddCampoSeleccion stay. To remember another row, a
    // host resets and then adds one value per position, in the same order.
    m_colValoresSeleccion.clear();
}

// Only stores the setting. The grid receives it in ConfigurarColumnasGrid, which Inicializar
// calls, so columns have to be added before Inicializar.
void clsControladorGrid::AddColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion)
{
    auto c = kv::Collection::create();
    c->add(p_lngColumna, QStringLiteral("COLUMNA"));
    c->add(p_lngAncho, QStringLiteral("ANCHO"));
    c->add(p_lngAlineacion, QStringLiteral("ALINEACION"));
    m_colColumnas->add(c);
}

void clsControladorGrid::AddCondicionConsulta(const QString& p_strCampoItem, const QString& p_strOperando,
                                              const kv::Variant& p_varValor, const QString& p_strCampo)
{
    auto c = kv::Collection::create();
    c->add(p_strCampoItem, QStringLiteral("PROPIEDAD"));
    c->add(p_strOperando, QStringLiteral("OPERADOR"));
    c->add(p_varValor, QStringLiteral("VALOR"));
    // Without a field name the entry has no CAMPO key at all, rather than an empty one;
    // Inicializar adds the key after asking the connection.
    if (!p_strCampo.isEmpty())
        c->add(p_strCampo, QStringLiteral("CAMPO"));
    m_colCondicionesConsulta->add(c);
}

void clsControladorGrid::RemoveCondicionConsulta(const QString& p_strCampoItem)
{
    // The comparison is case-sensitive. The loop leaves right after the removal, because the later
    // positions have shifted; two conditions on one property, such as the ends of a range, need
    // two calls.
    for (int i = 1; i <= m_colCondicionesConsulta->count(); ++i)
        if (m_colCondicionesConsulta->collection(i)->text(QStringLiteral("PROPIEDAD")) == p_strCampoItem) {
            m_colCondicionesConsulta->remove(i);
            return;
        }
}

// Stores only the name and index. The control is looked up again in the host's window at the end
// of every CargarGrid, so it need not exist yet when this is called.
void clsControladorGrid::AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndex)
{
    auto c = kv::Collection::create();
    c->add(p_strNombre, QStringLiteral("NOMBRE"));
    c->add(p_intIndex, QStringLiteral("INDEX"));
    m_colControlesDependientes->add(c);
}

// The order of the calls matters, since the n-th number is compared with the n-th value of
// ValoresSeleccion_ADD.
void clsControladorGrid::AddCampoSeleccion(std::int16_t p_intNumero)
{
    m_colCamposSeleccion.append(p_intNumero);
}

void clsControladorGrid::Inicializar(std::shared_ptr<clsGestorPantallas> p_GestorPantallas,
                                     std::shared_ptr<gsql::clsGestorConexSQL> p_GestorConexionesSQL,
                                     std::shared_ptr<gbd::clsInterfazAlmacDAO36> p_GestorAlmacenamiento,
                                     std::shared_ptr<gobj::clsgestorObjetos> p_GestorObjetos, QWidget* p_Form,
                                     const QString& p_strConexion, const QString& p_strItem, const QString&,
                                     FlexGrid* p_Grid)
{
    vb::Trap t(QStringLiteral("Inicialización del Grid ..."));
    // The members are stored first because the lookups below use the connection and object names,
    // and ConfigurarColumnasGrid uses the grid.
    m_objGestorPantallas = std::move(p_GestorPantallas);
    m_objGestorConexionesSQL = std::move(p_GestorConexionesSQL);
    m_objGestorAlmacenamiento = std::move(p_GestorAlmacenamiento);
    m_objGestorObjetos = std::move(p_GestorObjetos);
    m_objForm = p_Form;
    m_strConexion = p_strConexion;
    m_strItem = p_strItem;
    m_objGrid = p_Grid;

    // Each condition has its own step, so one failed lookup does not stop the others. A condition
    // added after this point keeps just the field name passed to AddCondicionConsulta.
    for (int i = 1; i <= m_colCondicionesConsulta->count(); ++i)
        t.step([&] {
            const kv::CollectionPtr c = m_colCondicionesConsulta->collection(i);
            if (!m_objGestorConexionesSQL)
                throw vb::Error(vb::errObjectNotSet);
            const QString campo = m_objGestorConexionesSQL->strNombreCampoBas(
                m_strConexion, m_strItem, c->text(QStringLiteral("PROPIEDAD")));
            c->add(campo, QStringLiteral("CAMPO"));
        });
    ConfigurarColumnasGrid();
}

void clsControladorGrid::ConfigurarColumnasGrid()
{
    vb::Trap t(QStringLiteral("Columnas del grid"));
    // One step per column: a setting the grid rejects leaves the remaining columns to be applied.
    for (const kv::Variant& v : *m_colColumnas)
        t.step([&] {
            const auto c = v.toObjectAs<kv::Collection>();
            if (!m_objGrid)
                throw vb::Error(vb::errObjectNotSet);
            // Hosts count columns from 1 and the grid from 0, so COLUMNA 3 sets grid column 2.
            const int columna = c->item(QStringLiteral("COLUMNA")).toLong() - 1;
            m_objGrid->setColWidth(columna, c->item(QStringLiteral("ANCHO")).toLong());
            m_objGrid->setColAlignment(columna, c->item(QStringLiteral("ALINEACION")).toLong());
        });
}

// ---- State ---------------------------------------------------------------------------------------

std::int32_t clsControladorGrid::lngFilas() const
{
    // setDatos accepts a null pointer, which counts as no rows.
    return m_Datos ? m_Datos->count() : 0;
}

std::int32_t clsControladorGrid::lngFilaSeleccionada() const
{
    // RowSel counts the heading rows too. With one fixed row, grid row 1 is the first instance of
    // Datos, so the number serves directly as a position there; 0 means the heading or no grid.
    return m_objGrid ? m_objGrid->RowSel() : 0;
}

// ---- Loading -------------------------------------------------------------------------------------

kv::Variant clsControladorGrid::CargarGrid(const kv::Collection& p_CamposOrden, bool p_booFilaTopRow)
{
    // Three guarded steps: query into m_Datos, fill the grid, select the remembered row. A failure
    // in one still lets the next run, so after a failed query the grid is emptied instead of
    // showing the previous rows.
    vb::Trap t(kCargarGrid);
    bool hayFilas = false;
    t.step([&] {
        // A new collection rather than a cleared one: a caller that kept the previous pointer
        // still has the old rows intact.
        m_Datos = kv::Collection::create();
        // The result is not needed here. If a row fails midway, the instances converted before it
        // stay in m_Datos and are shown.
        booCargarLista(*m_Datos, p_CamposOrden);
    });
    t.step([&] {
        if (!m_objGestorObjetos)
            throw vb::Error(vb::errObjectNotSet);
        CargarFlexGrid(m_objGrid, m_Datos, *m_objGestorObjetos, m_strItem, strIdioma);
    });
    t.step([&] {
        hayFilas = m_Datos && m_Datos->count() > 0;
        if (!hayFilas)
            return;
        // With no match the result is -1 and the selection stays on the first data row, where
        // CargarFlexGrid left it.
        const std::int32_t fila = lngBuscarFilaSeleccion();
        if (fila <= 0)
            return;
        SeleccionarFilaGrid(m_objGrid, fila);
        // Scrolling is a convenience: an error of the grid here is dropped without a message, and
        // the selection already made stands.
        try {
            if (p_booFilaTopRow && m_objGrid && !m_objGrid->RowIsVisible(fila))
                m_objGrid->setTopRow(fila);
        } catch (const vb::Error&) {
        }
    });
    // Runs outside the steps, so the dependent controls are switched even after a failure.
    // hayFilas starts as false, which leaves them disabled when nothing was loaded.
    HabilitarControlesDependientes(hayFilas);
    return {};
}

bool clsControladorGrid::booCargarLista(kv::Collection& p_colDestino, const kv::Collection& p_CamposOrden)
{
    vb::Trap t(QStringLiteral("Carga de una lista"));
    kv::Collection filas;
    t.step([&] {
        p_colDestino.clear();
        if (!m_objGestorObjetos || !m_objGestorConexionesSQL || !m_objGestorAlmacenamiento)
            throw vb::Error(vb::errObjectNotSet);
        // This instance is a template, not a result: it carries the condition values in its
        // properties and goes to booGenerarCONSULTA together with the conditions.
        auto instancia = kv::Collection::create();
        m_objGestorObjetos->booCrearObjeto(m_strItem, instancia);
        for (const kv::Variant& v : *m_colCondicionesConsulta) {
            const auto c = v.toObjectAs<kv::Collection>();
            m_objGestorObjetos->AsignarValor(m_strItem, c->text(QStringLiteral("PROPIEDAD")),
                                             c->item(QStringLiteral("VALOR")), instancia);
        }
        QString sql;
        if (!m_objGestorConexionesSQL->booGenerarCONSULTA(m_strConexion, *registro(instancia), p_CamposOrden,
                                                          *m_colCondicionesConsulta, *m_objGestorObjetos, sql)) {
            // The managers report failure by returning false, not by throwing. fail() records it,
            // so the loop below is skipped and the method returns false.
            t.fail();
            return;
        }
        if (!m_objGestorAlmacenamiento->booRecuperarDatosSQL(sql, filas))
            t.fail();
    });
    // Rows are taken from the front until none is left. The ok() test is what ends the loop after
    // an error: a row that fails before the remove below stays first and would be tried again
    // forever.
    while (t.ok() && !filas.isEmpty()) {
        t.step([&] {
            auto instancia = kv::Collection::create();
            m_objGestorObjetos->booCrearObjeto(m_strItem, instancia);
            (void)m_objGestorConexionesSQL->booBAS_MEM(m_strConexion, *filas.collection(1), *registro(instancia),
                                                       *m_objGestorObjetos);
            p_colDestino.add(instancia);
            // Removed only after its instance is stored, so each converted row leaves filas while
            // the load goes on.
            filas.remove(1);
        });
        dejarCorrerMensajes();
    }
    return t.ok();
}

kv::Variant clsControladorGrid::CargarFlexGrid(FlexGrid* p_Grid, const kv::CollectionPtr& p_Datos,
                                               gobj::clsgestorObjetos& p_GestorObjetos, const QString& p_strObjeto,
                                               const QString& p_strIdioma)
{
    vb::Trap t(kCargarGrid);
    auto propiedades = kv::Collection::create();
    InterfazPtr interfaz;
    t.step([&] {
        if (!p_Grid)
            throw vb::Error(vb::errObjectNotSet);
        // One step for the whole grid: a reload of a long grid row by row is quadratic.
        if (p_Grid->Rows() > p_Grid->FixedRows() + 1)
            p_Grid->setRows(p_Grid->FixedRows() + 1);
    });
    t.step([&] { p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades); });
    t.step([&] {
        if (!m_objGestorPantallas)
            throw vb::Error(vb::errObjectNotSet);
        // Fetched once for all rows. The interface is chosen by the controller's own object name,
        // m_strItem, while the headings come from p_strObjeto.
        interfaz = m_objGestorPantallas->interfaz(m_strItem);
    });
    const int total = p_Datos ? p_Datos->count() : 0;
    for (int i = 1; i <= total; ++i) {
        t.step([&] {
            if (!interfaz || !m_objGestorObjetos)
                throw vb::Error(vb::errObjectNotSet);
            const QString linea = interfaz->strMEM_GRID(*registro(p_Datos->collection(i)), *m_objGestorObjetos,
                                                        m_objGestorPantallas.get(), p_strIdioma);
            // The first step left one old data row, and each line goes in above it. With one fixed
            // row and 3 instances, the grid grows from 2 rows to 5, with the old row last.
            p_Grid->AddItem(linea, i);
        });
        dejarCorrerMensajes();
    }
    t.step([&] {
        p_Grid->setRow(0);
        // Property k heads column k - 1, in the definition order of the object. The listing relies
        // on the same pairing when it reads column widths.
        for (int k = 1; k <= propiedades->count(); ++k) {
            p_Grid->setCol(k - 1);
            p_Grid->setText(p_GestorObjetos.strDescripcion(p_strObjeto, propiedades->text(k), p_strIdioma));
        }
        // No heading is cut by the width its column was given.
        kvw::AmpliarColumnasAlTitulo(*p_Grid->horizontalHeader());
    });
    // Drops the old row pushed to the end: with 3 instances, 5 rows become 4. With no instances
    // the grid has just that one row, the test fails and the row stays.
    t.step([&] {
        if (p_Grid->Rows() > p_Grid->FixedRows() + 1)
            p_Grid->RemoveItem(p_Grid->Rows() - 1);
    });
    // With nothing loaded, the remaining data row still shows an old instance, so its cells are
    // blanked one by one.
    t.step([&] {
        if (total == 0)
            for (int c = 0; c < p_Grid->Cols(); ++c) {
                p_Grid->setCol(c);
                p_Grid->setRow(1);
                p_Grid->setText(QString());
            }
    });
    SeleccionarFilaGrid(p_Grid, 1);
    return {};
}

void clsControladorGrid::SeleccionarFilaGrid(FlexGrid* p_Grid, std::int32_t p_lngNum)
{
    try {
        if (!p_Grid)
            return;
        // Data row n lies below the fixed rows: n = 1 with one fixed row gives grid row 1, and n =
        // 4 with two gives row 5.
        const int fila = p_lngNum + p_Grid->FixedRows() - 1;
        // The current cell is placed first at the left end of the row; ColSel and RowSel then
        // extend the selection from it to the last column.
        p_Grid->setCol(0);
        p_Grid->setRow(fila);
        p_Grid->setColSel(p_Grid->Cols() - 1);
        p_Grid->setRowSel(fila);
    } catch (const vb::Error&) {
    }
}

// Finds the first instance whose properties all equal the remembered values. Positions 1 and 3
// with values A and 7 match when the first defined property is A and the third is 7. An exception
// ends the search as no match.
std::int32_t clsControladorGrid::lngBuscarFilaSeleccion() const
{
    try {
        // Different lengths would make the index j below run past the end of the values. Having no
        // positions means that no row is remembered.
        if (m_colCamposSeleccion.isEmpty() || m_colValoresSeleccion.size() != m_colCamposSeleccion.size())
            return -1;
        // Positions count in the object's definition order, whatever order the instance keeps.
        auto propiedades = kv::Collection::create();
        m_objGestorObjetos->ObtenerListaPropiedades(m_strItem, propiedades);
        for (int i = 1; i <= m_Datos->count(); ++i) {
            const kv::CollectionPtr instancia = m_Datos->collection(i);
            bool coincide = true;
            for (int j = 0; j < m_colCamposSeleccion.size() && coincide; ++j) {
                const QString propiedad = propiedades->text(m_colCamposSeleccion[j]);
                coincide = mismoValor(instancia->item(propiedad), m_colValoresSeleccion[j]);
            }
            // The position in m_Datos is also the data row number, since CargarFlexGrid adds one
            // line per instance in the same order.
            if (coincide)
                return i;
        }
    } catch (const std::exception&) {
    }
    return -1;
}

void clsControladorGrid::HabilitarControlesDependientes(bool p_booHabilitar)
{
    for (const kv::Variant& v : *m_colControlesDependientes) {
        // The guard is inside the loop, so a control that cannot be found or has no such property
        // does not stop the others from being switched.
        try {
            const auto c = v.toObjectAs<kv::Collection>();
            QObject* control = ObtenerControl(m_objForm, c->text(QStringLiteral("NOMBRE")),
                                              c->item(QStringLiteral("INDEX")).toInteger());
            AsignarPropiedad(control, QStringLiteral("Enabled"), p_booHabilitar);
        } catch (const std::exception&) {
        }
    }
}

} // namespace roza
