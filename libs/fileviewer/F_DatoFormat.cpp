// F_DatoFormat: the record field grid.
#include "F_DatoFormat.h"

#include "AnchoColumnas.h"
#include "Controles.h"
#include "KUN_STR.h"
#include "clsVisor.h"
#include "core/Collection.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QTableWidget>

#include <algorithm>

namespace visor {

namespace {
// Design sizes are in twips; 15 twips make a pixel at the usual resolution.
constexpr int twips(int t) { return t / 15; }
} // namespace

// Builds the window at its design size with a grid of one empty row and three columns. The data is
// loaded later, on the first show.
F_DatoFormat::F_DatoFormat(QWidget* parent)
    : QDialog(parent)
    , m_lblLongitud(new QLabel(QStringLiteral("#"), this))
    , m_grid(new QTableWidget(1, 3, this))
{
    setObjectName(QStringLiteral("F_DatoFormat"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(twips(6150), twips(6405));
    m_lblLongitud->setObjectName(QStringLiteral("lblLongitud"));
    m_lblLongitud->setGeometry(twips(315), twips(150), twips(5715), twips(225));
    m_lblLongitud->setProperty("Tag", QStringLiteral("M_FRM_DATOF_LBL"));
    m_grid->setObjectName(QStringLiteral("GridValorCampo"));
    m_grid->setGeometry(twips(240), twips(450), twips(5790), twips(5505));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setWordWrap(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: rgb(224,224,224); }"));
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The space around the grid, taken once the window and the grid have their design sizes: 410 -
    // 386 = 24 pixels across and 427 - 367 = 60 down. resizeEvent relies on these two values to
    // keep the margins.
    m_margenAncho = width() - m_grid->width();
    m_margenAlto = height() - m_grid->height();
    auto& r = roza::RegistroControles::de(this);
    r.registrar(QStringLiteral("lblLongitud"), m_lblLongitud);
    r.registrar(QStringLiteral("GridValorCampo"), m_grid);
}

QString F_DatoFormat::strTotal(long p_lngTotal, const QString& p_strIdioma)
{
    // "###,###,##0": every group of three digits after the first set off by the grouping character.
    QString digitos = QString::number(p_lngTotal < 0 ? -p_lngTotal : p_lngTotal);
    // The separator follows the application's default locale, not p_strIdioma, which chooses just
    // the word at the end.
    const QString separador = QLocale().groupSeparator();
    // Works from right to left, so an inserted separator does not shift the positions still to
    // come. For 1234567 it inserts at 4 and then at 1, giving 1, 234 and 567 as groups; three
    // digits or fewer get none.
    for (int i = static_cast<int>(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(i, separador);
    // The sign goes on after the grouping. Counted as a character, it would put a separator right
    // after the minus in -123.
    if (p_lngTotal < 0)
        digitos.prepend(QLatin1Char('-'));
    return digitos + (p_strIdioma == QLatin1String("E") ? QStringLiteral(" Karaktere.") : QStringLiteral(" Caracteres."));
}

// Loads on the first show and not on later ones, so objVisor, strNombre and strRegistro have to be
// set before the window is shown.
void F_DatoFormat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_cargado) {
        // Set before loading, so that another show event arriving during the load, which may open
        // message boxes, does not start a second one.
        m_cargado = true;
        Cargar();
    }
}

void F_DatoFormat::Cargar()
{
    vb::Trap trap(QStringLiteral("Frm Grid Datos"));
    // Every failing step shows the same text and the load goes on.
    auto paso = [&](auto&& cuerpo) {
        try {
            cuerpo();
        } catch (...) {
            platform::MsgBox(QStringLiteral("Error en la carga de Col "), platform::vbInformation, QStringLiteral("Frm Grid Datos"));
        }
    };
    kv::Collection campos;
    kv::Collection formato;
    paso([&] {
        if (!objVisor)
            throw vb::Error(vb::errObjectNotSet);
        objVisor->objGesMsg->CargarMensajes(this, QStringLiteral("M_FRM_DATOF"));
    });
    // Appends to the title the window has at this point, so running the load twice would repeat
    // the name.
    paso([&] { setWindowTitle(windowTitle() + QLatin1Char(' ') + strNombre); });
    QString nombreFormato;
    // The format name has to be known first: the next two steps use it to get the format and the
    // field values.
    paso([&] { nombreFormato = objVisor->strObtenerFormato(strRegistro); });
    paso([&] { objVisor->GesFicheros->ObtenerDatosFormato(nombreFormato, formato); });
    paso([&] {
        // When the values cannot be obtained the grid is left as it is.
        if (objVisor->GesFicheros->booFTO_CamposValoresCOL(strRegistro, campos, nombreFormato))
            CargarGridValorCampo(campos, formato);
    });
}

void F_DatoFormat::VaciarGrid()
{
    // The header row stays apart from the rows: the grid keeps its header and one empty row.
    m_grid->clearContents();
    // Stops with one row left. CargarGridValorCampo adds its rows after that one and removes it at
    // the end.
    while (m_grid->rowCount() >= 2)
        m_grid->removeRow(0);
}

// The width is given in twips and converted here: 1600 becomes 106 pixels. The grid takes
// ownership of the heading item.
void F_DatoFormat::ConfigurarColumna(int p_intColumna, int p_lngAncho, Qt::Alignment p_alineacion, const QString& p_strTexto)
{
    auto* cabecera = new QTableWidgetItem(p_strTexto);
    cabecera->setTextAlignment(p_alineacion);
    m_grid->setHorizontalHeaderItem(p_intColumna, cabecera);
    m_grid->setColumnWidth(p_intColumna, twips(p_lngAncho));
}

// Pairs values and format by position: field 1 with format entry 1, and so on, so both collections
// must be in the same order. Each row is built in small steps, so a part that cannot be read
// leaves its cell empty and the rest goes on.
void F_DatoFormat::CargarGridValorCampo(kv::Collection& p_colCampos, kv::Collection& p_colFormato)
{
    vb::Trap trap(QStringLiteral("Cargar Grid Valor Campo"));
    trap.step([&] { VaciarGrid(); });
    const bool euskera = objVisor->strIdioma == QLatin1String("E");
    const Qt::Alignment izquierda = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignTop;
    trap.step([&] {
        ConfigurarColumna(0, 1600, izquierda, euskera ? QStringLiteral("Eremua") : QStringLiteral("Campo"));
        ConfigurarColumna(1, 1600, centro, euskera ? QStringLiteral("Luzera") : QStringLiteral("Longitud"));
        ConfigurarColumna(2, 20100, izquierda, euskera ? QStringLiteral("Balioa") : QStringLiteral("Valor"));
    });
    long total = 0;
    const Qt::Alignment alineaciones[] = {izquierda, centro, izquierda};
    for (int numero = 1; numero <= p_colCampos.count(); ++numero) {
        // Declared inside the loop, so a failed step shows an empty cell and not the text of the
        // previous field.
        QString nombre, valor, longitud;
        kv::CollectionPtr definicion;
        trap.step([&] { definicion = p_colFormato.collection(numero); });
        QStringList partes;
        trap.step([&] { partes = kun::lstDescomponerCadena(definicion->item(13).toString(), QStringLiteral(","), 0, true).mid(0, 10); });
        trap.step([&] { nombre = definicion->item(9).toString(); });
        trap.step([&] {
            const auto campo = p_colCampos.collection(numero);
            valor = campo->text(QStringLiteral("VALOR"));
            // Measured before a hidden field is blanked, so the length of its value still appears.
            longitud = QString::number(valor.size());
        });
        // A field marked OCULTO, whatever the letter case or the blanks around it, loses its name
        // and value but keeps its row, its length and its share of the total.
        for (const QString& p : partes)
            if (vb::UCase(vb::Trim(p)) == QLatin1String("OCULTO")) {
                nombre.clear();
                valor.clear();
            }
        trap.step([&] {
            const int fila = m_grid->rowCount();
            // Adds at the end, below the empty row left by VaciarGrid. The grid takes ownership of
            // the items set in it.
            m_grid->insertRow(fila);
            const QString celdas[] = {nombre, longitud, valor};
            for (int c = 0; c < 3; ++c) {
                auto* it = new QTableWidgetItem(celdas[c]);
                it->setTextAlignment(alineaciones[c]);
                m_grid->setItem(fila, c, it);
            }
        });
        // The total adds up the sizes given by the format, not the lengths shown in the second
        // column, so the two can differ.
        trap.step([&] { total += definicion->item(5).toLong(); });
    }
    trap.step([&] {
        // Removes the leading empty row: three fields make four rows, and three remain. With no
        // fields the single row stays.
        if (m_grid->rowCount() > 1)
            m_grid->removeRow(0);
    });
    // A field's name, its length and its value are shown whole: a column narrower than its heading
    // or its texts is widened (the grid scrolls sideways).
    trap.step([&] {
        // Runs after the rows are in, since the widths depend on their texts, and before the
        // window is sized from those widths. The value column counts for at most 2400 twips, 160
        // pixels, so a long value does not stretch the window.
        kvw::AmpliarColumnasAlContenido(*m_grid, *m_grid->horizontalHeader());
        // The window grows, within the screen, until the names, the lengths and the start of the
        // values are in sight.
        kvw::AgrandarVentanaParaColumnas(
            *this, *m_grid, m_grid->columnWidth(0) + m_grid->columnWidth(1) + std::min(m_grid->columnWidth(2), twips(2400)));
    });
    // Adds the total to the text the label already has, so this too must run once per window.
    trap.step([&] { m_lblLongitud->setText(m_lblLongitud->text() + strTotal(total, objVisor->strIdioma)); });
    trap.step([&] {
        m_grid->setCurrentCell(0, 0);
        m_grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 2), true);
        // With no fields the remaining row has no items, so there is nothing to scroll to.
        if (QTableWidgetItem* primero = m_grid->item(0, 0))
            m_grid->scrollToItem(primero, QAbstractItemView::PositionAtTop);
    });
}

void F_DatoFormat::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Gives the grid the window's size less the margins taken in the constructor: a window 510
    // pixels wide leaves 510 - 24 = 486. If either result is not positive, the grid keeps its last
    // size.
    const int ancho = width() - m_margenAncho;
    const int alto = height() - m_margenAlto;
    if (ancho > 0 && alto > 0)
        m_grid->resize(ancho, alto);
}

} // namespace visor
