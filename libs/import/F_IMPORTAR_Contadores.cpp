// The processing step's counter table (one block per entity and the others row) and the record
// grids of the entities.
#include "F_IMPORTAR.h"

#include "Controles.h"
#include "DisposicionContadores.h"
#include "clsGesImportacion.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableWidget>

namespace gimp {

namespace {

// Limit checked by AgregarRegistroGrid before it reads a line: with 500 records in the grid, the
// next one is dropped without a message and the counters are not touched.
constexpr int kMaxRegistrosGrid = 500;
// Fixed column count of each grid. Columns without a field stay hidden, and fields after the
// hundredth are not shown.
constexpr int kColumnasGrid = 100;
constexpr int kMinimoColumna = 500; // twips
const char* const kNumerico = "NUM";

// A copy of a template label: kind, left, width, height, font, alignment and colours.
QLabel* copiaEtiqueta(QLabel* plantilla, int top, const QString& texto)
{
    // Shares the template's parent, which then owns the copy. Left, width and height are taken
    // over in pixels; only top arrives in twips. The explicit show() matters because Qt keeps a
    // child added to an already visible parent hidden.
    auto* l = new QLabel(texto, plantilla->parentWidget());
    l->setObjectName(plantilla->objectName());
    l->setGeometry(plantilla->x(), intPixeles(top), plantilla->width(), plantilla->height());
    l->setFont(plantilla->font());
    l->setAlignment(plantilla->alignment());
    l->setPalette(plantilla->palette());
    l->show();
    return l;
}

// Moves a control vertically, with top and alto in twips. A negative alto keeps the present
// height; left and width never change.
void colocar(QWidget* w, int top, int alto = -1)
{
    w->setGeometry(w->x(), intPixeles(top), w->width(), alto < 0 ? w->height() : intPixeles(alto));
}

// Positions count from 1. A description that is too short gives an empty text instead of a failed
// access.
QString posicion(const kv::Collection& campo, int i)
{
    return i <= campo.count() ? vb::CStr(campo.item(i)) : QString();
}

} // namespace

bool F_IMPORTAR::booCampoMostrable(const kv::Collection& p_colCampo)
{
    // Whole entries are compared, after upper-casing and trimming: "abc, filler," gives "ABC", "
    // FILLER" and "", so the field is hidden, while an entry "FILLER2" would not hide it. An
    // exception while reading item 13 also counts as hidden.
    try {
        // The viewer type is a list of entries, each ended by ",".
        const QStringList entradas = vb::UCase(vb::CStr(p_colCampo.item(13))).split(QLatin1Char(','));
        for (const QString& e : entradas) {
            const QString entrada = vb::Trim(e);
            if (entrada == QLatin1String("IMPORTACION_OCULTO") || entrada == QLatin1String("FILLER"))
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

int F_IMPORTAR::intRegistrosGrid(const QTableWidget* grid)
{
    // The "vacia" property tells the placeholder row from a single real record, since both give a
    // rowCount of 1. ConfigurarGrid sets it and AgregarRegistroGrid clears it.
    if (grid->rowCount() == 1 && grid->property("vacia").toBool())
        return 0;
    return grid->rowCount();
}

void F_IMPORTAR::Incrementar(QLabel* p_lbl)
{
    // The label's text is itself the counter: "41" becomes "42". A text that is no number reads as
    // 0 and so becomes "1". A null label is ignored, so a lookup that finds no row needs no check.
    if (p_lbl)
        p_lbl->setText(QString::number(p_lbl->text().toLongLong() + 1));
}

void F_IMPORTAR::InicializarContadores()
{
    for (auto* fila : { &m_lblRechazados, &m_lblProcesados, &m_lblCorrectos, &m_lblErroneos })
        for (QLabel* l : std::as_const(*fila))
            l->setText(QStringLiteral("0"));
}

void F_IMPORTAR::DescargarFilas()
{
    auto descargar = [](auto& arreglo, int i) {
        if (auto* w = arreglo.take(i))
            delete w;
    };
    // Works on a copy of the keys because take() removes elements from m_lblEntidad during the
    // loop. A row is found through its entity label, which CargarDatosImportar inserts before the
    // row's other controls.
    const QList<int> indices = m_lblEntidad.keys();
    for (int i : indices) {
        // Element 0 is the template the other rows are copied from, so it has to survive;
        // CargarDatosImportar refills it.
        if (i == 0)
            continue;
        if (i == 99) {
            m_lblRechazados[99]->setText(QStringLiteral("0"));
            continue;
        }
        descargar(m_lblEntidad, i);
        descargar(m_lblProcesados, i);
        descargar(m_lblCorrectos, i);
        descargar(m_lblErroneos, i);
        descargar(m_lblRechazados, i);
        descargar(m_shaRectangulo, i);
        descargar(m_grd, i);
    }
}

void F_IMPORTAR::CargarDatosImportar()
{
    vb::Trap t(QStringLiteral("Cargar Datos Importar"));
    const kv::CollectionPtr entidades = objGesImportacion->colEntidades;
    // 99 is the others row: at most 99 entity blocks.
    const int n = std::min(entidades->count(), 99);
    // The whole layout is computed in advance from the number of blocks, in twips; the steps below
    // only apply it.
    const DisposicionContadores d = disponerContadores(n);
    // Old rows go first: inserting into an occupied index would lose the pointer to the earlier
    // control and leave it on the window.
    t.step([&] { DescargarFilas(); });
    t.step([&] {
        colocar(m_shaRectangulo[0], DisenoContadores {}.topRectangulo0, d.altoRectangulo);
        colocar(m_grd[0], DisenoContadores {}.topGrid0, d.altoGrid);
        colocar(m_shaRectangulo[99], d.topRectangulo99);
        colocar(m_lblEntidad[99], d.topEntidad99);
        colocar(m_lblRechazados[99], d.topRechazados99);
    });
    for (int r = 0; r < n; ++r) {
        // Rows count from 0 and the collection from 1. With n at most 99, r ends at 98 and never
        // reaches the others row.
        const auto entidad = entidades->item(r + 1).toObjectAs<clsEntidad>();
        const FilaContadores& f = d.filas.at(r);
        t.step([&] {
            if (r == 0) {
                m_lblEntidad[0]->setText(entidad->strDescripcionPlural);
                for (auto* l : { m_lblProcesados[0], m_lblCorrectos[0], m_lblErroneos[0], m_lblRechazados[0] })
                    l->setText(QStringLiteral("0"));
                // Leaves this step only; ConfigurarGrid below still runs for grid 0.
                return;
            }
            auto cargar = [&](QHash<int, QLabel*>& arreglo, const QString& nombre, int top, const QString& texto) {
                QLabel* l = copiaEtiqueta(arreglo[0], top, texto);
                registrar(l, nombre, r);
                arreglo.insert(r, l);
            };
            cargar(m_lblEntidad, QStringLiteral("lblEntidad"), f.topEntidad, entidad->strDescripcionPlural);
            cargar(m_lblProcesados, QStringLiteral("lblProcesados"), f.topContadores, QStringLiteral("0"));
            cargar(m_lblCorrectos, QStringLiteral("lblCorrectos"), f.topContadores, QStringLiteral("0"));
            cargar(m_lblErroneos, QStringLiteral("lblErroneos"), f.topContadores, QStringLiteral("0"));
            cargar(m_lblRechazados, QStringLiteral("lblRechazados"), f.topContadores, QStringLiteral("0"));
            // The loaded boxes stay hidden: box 0 frames the first block only.
            auto* caja = new QFrame(m_tabla);
            caja->setFrameShape(m_shaRectangulo[0]->frameShape());
            caja->setGeometry(m_shaRectangulo[0]->x(), intPixeles(f.topRectangulo), m_shaRectangulo[0]->width(),
                intPixeles(d.altoRectangulo));
            caja->hide();
            registrar(caja, QStringLiteral("shaRectangulo"), r);
            m_shaRectangulo.insert(r, caja);
            QTableWidget* plantilla = m_grd[0];
            // Its single row counts as a record for intRegistrosGrid until ConfigurarGrid marks it
            // as empty.
            auto* grid = new QTableWidget(1, kColumnasGrid, m_tabla);
            grid->setGeometry(plantilla->x(), intPixeles(f.topGrid), plantilla->width(), intPixeles(d.altoGrid));
            grid->setEditTriggers(plantilla->editTriggers());
            grid->setSelectionBehavior(plantilla->selectionBehavior());
            grid->verticalHeader()->setVisible(false);
            grid->horizontalHeader()->setDefaultAlignment(plantilla->horizontalHeader()->defaultAlignment());
            grid->horizontalHeader()->setTextElideMode(plantilla->horizontalHeader()->textElideMode());
            grid->verticalHeader()->setDefaultSectionSize(plantilla->verticalHeader()->defaultSectionSize());
            grid->setWordWrap(false);
            grid->setFont(plantilla->font());
            grid->show();
            registrar(grid, QStringLiteral("GrdEntidad"), r);
            m_grd.insert(r, grid);
        });
        t.step([&] { ConfigurarGrid(m_grd[r], *entidad); });
    }
    // The others row in front of the blocks above it.
    m_shaRectangulo[99]->raise();
    m_lblEntidad[99]->raise();
    m_lblRechazados[99]->raise();
}

void F_IMPORTAR::ConfigurarGrid(QTableWidget* p_grd, const clsEntidad& p_objEntidad)
{
    vb::Trap t(QStringLiteral("Configurar Grid"));
    // One empty record row under the heading.
    t.step([&] {
        p_grd->clearContents();
        p_grd->setRowCount(1);
        p_grd->setColumnCount(kColumnasGrid);
        p_grd->setProperty("vacia", true);
    });
    // If this stays empty, the loop below hides all the columns.
    kv::Collection campos;
    t.step([&] {
        const auto formato = formatoElegido();
        formato->objGesFicheros->ObtenerDatosFormato(p_objEntidad.strTipoRegistro, campos);
    });
    // Width of one character in twips. If an X takes 120 twips, a field of length 10 gets 1200,
    // and one of length 3 gets 360, raised to kMinimoColumna, 500.
    const int anchoX = QFontMetrics(font()).horizontalAdvance(QLatin1Char('X')) * kTwipsPorPixel;
    for (int j = 0; j < kColumnasGrid; ++j) {
        t.step([&] {
            // Zero means a hidden column: no field at this position, a field that is not to be
            // shown, or one without a heading. The column still keeps its place, so column j
            // always belongs to field j + 1.
            int ancho = 0;
            QString cabecera;
            Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
            if (j + 1 <= campos.count()) {
                const auto campo = campos.item(j + 1).toObjectAs<kv::Collection>();
                if (booCampoMostrable(*campo)) {
                    cabecera = posicion(*campo, 9);
                    if (!cabecera.isEmpty())
                        ancho = std::max(static_cast<int>(vb::Val(posicion(*campo, 5))) * anchoX, kMinimoColumna);
                    if (vb::Trim(vb::UCase(posicion(*campo, 6))) == QLatin1String(kNumerico))
                        alineacion = Qt::AlignRight | Qt::AlignVCenter;
                }
            }
            auto* item = new QTableWidgetItem(cabecera);
            // Stored for AgregarRegistroGrid, which aligns the cells of this column with it.
            item->setData(Qt::UserRole, static_cast<int>(alineacion));
            item->setToolTip(cabecera);
            p_grd->setHorizontalHeaderItem(j, item);
            // Set in both directions, because grid 0 is reused and a column hidden for an earlier
            // format may be needed now.
            p_grd->setColumnHidden(j, ancho == 0);
            // The field's width holds its characters inside the cell's margins, and the column is
            // never narrower than its heading.
            if (ancho > 0) {
                // Must follow setHorizontalHeaderItem, as sectionSizeHint measures the heading set
                // there. A style margin of 2 gives 2 * (2 + 1) = 6 extra pixels.
                const int margen = 2 * (p_grd->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, p_grd) + 1);
                p_grd->setColumnWidth(
                    j, std::max(intPixeles(ancho) + margen, p_grd->horizontalHeader()->sectionSizeHint(j)));
            }
        });
    }
}

void F_IMPORTAR::AgregarRegistroGrid(const QString& p_strLinea, const QString& p_strFormato, QTableWidget* p_grd)
{
    if (intRegistrosGrid(p_grd) >= kMaxRegistrosGrid)
        return;
    vb::Trap t(QStringLiteral("Configurar Grid"));
    std::shared_ptr<clsFtoImportacion> formato;
    kv::Collection campos;
    if (!t.step([&] {
            formato = formatoElegido();
            formato->objGesFicheros->ObtenerDatosFormato(p_strFormato, campos);
        }))
        return;
    QStringList valores;
    t.step([&] {
        // Hidden fields are extracted too, so that value j falls under column j. This also needs
        // p_strFormato to be the record type the grid was configured for.
        for (int i = 1; i <= campos.count(); ++i) {
            const auto campo = campos.item(i).toObjectAs<kv::Collection>();
            valores << formato->objGesFicheros->strFTO_ExtraerCampo(
                p_strLinea, posicion(*campo, 8), QString(), 0, p_strFormato);
        }
    });
    t.step([&] {
        const bool vacia = p_grd->property("vacia").toBool();
        // The first record fills the placeholder row 0; the second finds "vacia" false and a
        // rowCount of 1, and is inserted as row 1.
        const int fila = vacia ? 0 : p_grd->rowCount();
        if (!vacia)
            p_grd->insertRow(fila);
        p_grd->setProperty("vacia", false);
        for (int j = 0; j < valores.size() && j < p_grd->columnCount(); ++j) {
            // The table takes ownership of the cell through setItem.
            auto* celda = new QTableWidgetItem(valores.at(j));
            if (const QTableWidgetItem* cabecera = p_grd->horizontalHeaderItem(j))
                celda->setTextAlignment(Qt::Alignment(cabecera->data(Qt::UserRole).toInt()));
            p_grd->setItem(fila, j, celda);
        }
    });
}

} // namespace gimp
