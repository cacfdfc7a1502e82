// The list-window tests' list control.
#include "ControlListaDoble.h"

#include "Controles.h"
#include "DaoLiterals.h"
#include "core/vb.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace liststest {

namespace {

// Null and empty values both become an empty string, so Posicionar treats them as equal and the
// table shows a blank cell.
QString texto(const kv::Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : vb::CStr(v);
}

// Passes the table's Enter keys to the host before the table sees them.
class FiltroTeclas final : public QObject {
public:
    // The filter is owned by the control's widget and keeps only a plain pointer to the control.
    explicit FiltroTeclas(ControlListaDoble* c) : QObject(c->widget()), m_c(c) {}
    // Each key press goes to KeyPress, not just Enter, as a Qt key code. If the host sets it to 0
    // the event stops here; another value lets the original event through unchanged.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !m_c->KeyPress)
            return false;
        int tecla = static_cast<QKeyEvent*>(e)->key();
        m_c->KeyPress(tecla);
        return tecla == 0;
    }

private:
    ControlListaDoble* m_c;
};

} // namespace

ControlListaDoble::ControlListaDoble()
    : m_tabla(new QTableWidget)
{
    m_tabla->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabla->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabla->verticalHeader()->setVisible(false);
    m_tabla->horizontalHeader()->setStretchLastSection(true);
    m_tabla->installEventFilter(new FiltroTeclas(this));
    // Table rows count from 0 and actual from 1, with 0 for no row. Clicks update actual; moving
    // with the arrow keys does not.
    QObject::connect(m_tabla, &QTableWidget::cellClicked, m_tabla, [this](int r, int) { actual = r + 1; });
    QObject::connect(m_tabla, &QTableWidget::cellDoubleClicked, m_tabla, [this](int r, int) {
        // Set before the call so that a host reading colElementoSeleccionado in DblClick gets the
        // row clicked.
        actual = r + 1;
        if (DblClick)
            DblClick();
    });
}

ControlListaDoble::~ControlListaDoble() = default;

// Builds a new collection with the configured fields, so adding or removing entries does not alter
// the stored row. Gives nullptr when actual points at no row.
kv::CollectionPtr ControlListaDoble::colElementoSeleccionado() const
{
    if (actual < 1 || actual > filas.size())
        return nullptr;
    auto copia = kv::Collection::create();
    const kv::CollectionPtr& f = filas.at(actual - 1);
    for (const Columna& c : columnas)
        copia->add(f->item(c.campo), c.campo);
    return copia;
}

// Needs the read database to be set. Columns keep the order of dgPosicion, and the first one
// supplies the table name for CargarDatos. An "X" in dgClave, in either case, marks a key column.
void ControlListaDoble::ConfigurarLista(const QString& p_strDefinicion)
{
    columnas.clear();
    const auto rs = m_bdRead->openRecordset(QStringLiteral("SELECT dgOrigenDato, dgTextoCAS, dgTabla, dgAncho, dgClave "
                                                           "FROM DefGListas WHERE dgNombre = ")
                                            + dao::quoteText(p_strDefinicion) + QStringLiteral(" ORDER BY dgPosicion"));
    for (; !rs->eof(); rs->moveNext())
        columnas.append({texto(rs->value(0)), texto(rs->value(1)), texto(rs->value(2)), rs->value(3).toLong(),
                         vb::UCase(texto(rs->value(4))) == QLatin1String("X")});
}

// Kept twice: as text such as "Cmd(1)" and as the name and index pair that habilitarDependientes
// looks up.
void ControlListaDoble::AddControlDependiente(const QString& p_strNombre, std::int16_t p_intIndice)
{
    dependientes.append(p_strNombre + QLatin1Char('(') + QString::number(p_intIndice) + QLatin1Char(')'));
    m_dependientes.append({p_strNombre, p_intIndice});
}

// A collection passed in is extended and kept, so handing the same one to successive calls builds
// an order over several fields; null starts a new one. The field is not checked, and the order
// applies from the next CargarDatos that renews the query.
bool ControlListaDoble::booEstablecerOrden(const QString& p_strCampo, const kv::CollectionPtr& p_Orden,
                                           const QString& p_strTipo)
{
    kv::CollectionPtr orden = p_Orden ? p_Orden : kv::Collection::create();
    auto item = kv::Collection::create();
    item->add(p_strCampo, QStringLiteral("CAMPO"));
    item->add(p_strTipo, QStringLiteral("TIPO_ORDEN"));
    orden->add(item);
    m_orden = orden;
    return true;
}

// With p_booActualizarConsulta false no query runs: the rows held are painted again, though the
// load is still counted in cargas.
void ControlListaDoble::CargarDatos(bool p_booActualizarConsulta, bool)
{
    ++cargas;
    if (p_booActualizarConsulta) {
        QStringList campos;
        for (const Columna& c : columnas)
            campos << c.campo;
        QString sql = QStringLiteral("SELECT ") + campos.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
            + (columnas.isEmpty() ? QString() : columnas.first().tabla);
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where;
        if (m_orden && m_orden->count() > 0) {
            QStringList orden;
            for (const kv::Variant& v : *m_orden) {
                const auto item = v.toObjectAs<kv::Collection>();
                orden << item->text(QStringLiteral("CAMPO")) + QLatin1Char(' ') + item->text(QStringLiteral("TIPO_ORDEN"));
            }
            sql += QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
        }
        // Recorded before it is run, so consultas also holds a statement that fails.
        consultas.append(sql);
        filas.clear();
        marcas.clear();
        const auto rs = m_bdWrite->openRecordset(sql);
        for (; !rs->eof(); rs->moveNext()) {
            auto fila = kv::Collection::create();
            for (int i = 0; i < rs->fieldCount(); ++i)
                fila->add(rs->value(i), rs->fieldName(i));
            QString marca;
            // The host sees the row before it is stored, so fields it changes there are what the
            // list shows. Each row adds one entry to marcas as well, which pintar relies on.
            if (BeforeShow)
                BeforeShow(fila, marca);
            filas.append(fila);
            marcas.append(marca);
        }
    }
    // Keeps the current row within the new rows: 5 with three rows left becomes 3, and with none
    // 0. The next step turns 0 into 1 once there are rows.
    if (actual > filas.size())
        actual = static_cast<int>(filas.size());
    if (actual < 1 && !filas.isEmpty())
        actual = 1;
    pintar();
    habilitarDependientes();
}

// Adds the missing key fields with an empty text and leaves those already present as they are.
void ControlListaDoble::InicializarColeccionSeleccion(kv::Collection& p_Seleccion)
{
    for (const Columna& c : columnas)
        if (c.clave && !p_Seleccion.contains(c.campo))
            p_Seleccion.add(QString(), c.campo);
}

void ControlListaDoble::ModificarCampoElementoSel(kv::Collection& p_Seleccion, const QString& p_strClave,
                                                  const QString& p_strValor)
{
    // Removing first keeps the key single; a key not yet present is simply added.
    if (p_Seleccion.contains(p_strClave))
        p_Seleccion.remove(p_strClave);
    p_Seleccion.add(p_strValor, p_strClave);
}

// Compares only key columns that p_Valores contains, and the first matching row wins. If it
// contains none of them, row 1 matches; if no row matches, the current one stays.
void ControlListaDoble::Posicionar(const kv::CollectionPtr& p_Valores)
{
    if (!p_Valores)
        return;
    for (int r = 0; r < filas.size(); ++r) {
        bool coincide = true;
        for (const Columna& c : columnas)
            if (c.clave && p_Valores->contains(c.campo)
                && texto(filas.at(r)->item(c.campo)) != texto(p_Valores->item(c.campo)))
                coincide = false;
        if (coincide) {
            seleccionar(r + 1);
            return;
        }
    }
}

void ControlListaDoble::seleccionar(int n)
{
    actual = n;
    // actual is set in any case, but only a row the table has can be selected.
    if (n >= 1 && n <= m_tabla->rowCount())
        m_tabla->selectRow(n - 1);
}

QString ControlListaDoble::seleccionado(const QString& p_strCampo) const
{
    const kv::CollectionPtr f = colElementoSeleccionado();
    return f ? texto(f->item(p_strCampo)) : QString();
}

QStringList ControlListaDoble::columna(const QString& p_strCampo) const
{
    QStringList out;
    for (const auto& f : filas)
        out << texto(f->item(p_strCampo));
    return out;
}

// Column 0 holds the mark, so visible column i is painted at i + 1. Columns without width are left
// out but stay in the rows' data.
void ControlListaDoble::pintar()
{
    QList<Columna> visibles;
    for (const Columna& c : columnas)
        if (c.ancho > 0)
            visibles << c;
    m_tabla->clear();
    m_tabla->setColumnCount(static_cast<int>(visibles.size()) + 1);
    QStringList titulos{QString()};
    for (const Columna& c : visibles)
        titulos << c.titulo;
    m_tabla->setHorizontalHeaderLabels(titulos);
    m_tabla->setColumnWidth(0, 24);
    // A defined width of 1500 gives 100 pixels.
    for (int i = 0; i < visibles.size(); ++i)
        m_tabla->setColumnWidth(i + 1, visibles.at(i).ancho / 15);
    m_tabla->setRowCount(static_cast<int>(filas.size()));
    for (int r = 0; r < filas.size(); ++r) {
        // The table takes ownership of the items and deletes them when they are cleared or
        // replaced.
        m_tabla->setItem(r, 0, new QTableWidgetItem(marcas.at(r)));
        for (int i = 0; i < visibles.size(); ++i)
            m_tabla->setItem(r, i + 1, new QTableWidgetItem(texto(filas.at(r)->item(visibles.at(i).campo))));
    }
    if (actual >= 1)
        m_tabla->selectRow(actual - 1);
}

void ControlListaDoble::habilitarDependientes()
{
    // Without a host or its registry nothing is switched. A name that is not registered, or is no
    // widget, casts to null and is skipped.
    auto* registro = m_form ? roza::RegistroControles::buscar(m_form) : nullptr;
    if (!registro)
        return;
    for (const auto& [nombre, indice] : m_dependientes)
        if (auto* w = qobject_cast<QWidget*>(registro->control(nombre, indice)))
            w->setEnabled(!filas.isEmpty());
}

} // namespace liststest
