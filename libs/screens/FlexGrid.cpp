// Grid of text cells with fixed header rows, selection corners and the generic sort.
#include "FlexGrid.h"

#include "Controles.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QScrollBar>
#include <algorithm>

namespace roza {

// While changed from code the grid neither scrolls to its current cell nor reports a selection
// change: only the user's moves do.
struct FlexGrid::Quieto {
    FlexGrid& grid;
    // The previous values are kept and put back, rather than reset to fixed ones, so a guard
    // inside another leaves the outer one in force.
    bool applying;
    bool autoScroll;
    explicit Quieto(FlexGrid& g)
        : grid(g)
        , applying(g.m_applying)
        , autoScroll(g.hasAutoScroll())
    {
        grid.m_applying = true;
        grid.setAutoScroll(false);
    }
    ~Quieto()
    {
        grid.setAutoScroll(autoScroll);
        grid.m_applying = applying;
    }
};

FlexGrid::FlexGrid(QWidget* parent)
    : QTableWidget(parent)
{
    setColumnCount(2);
    setRowCount(1);
    // Both lists hold one entry per column and must grow and shrink with the column count. 9 is
    // general alignment; -1 means no width has been set in twips.
    m_alignment = QVector<int>(2, 9);
    m_widthTwips = QVector<int>(2, -1);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setTabKeyNavigation(false);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        // Table rows leave out the header while grid rows count it: with one fixed row, a move to
        // table row 0 gives Row 1. A negative index means the table has no current cell. The
        // members are updated before the signal, so its receivers read the new selection.
        if (m_applying || r < 0 || c < 0)
            return;
        m_row = m_rowSel = r + m_fixedRows;
        m_col = m_colSel = c;
        Q_EMIT SelChange();
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) { Q_EMIT DblClick(); });
}

int FlexGrid::Rows() const
{
    return m_fixedRows + rowCount();
}

void FlexGrid::setRows(int rows)
{
    {
        const Quieto quieto(*this);
        // The count includes the header: setRows(5) with one fixed row leaves 4 data rows. The
        // guard covers the change because removing the current row makes the table move its
        // current cell.
        setRowCount(std::max(0, rows - m_fixedRows));
    }
    m_row = std::min(m_row, std::max(0, Rows() - 1));
    m_rowSel = std::min(m_rowSel, std::max(0, Rows() - 1));
}

void FlexGrid::setCols(int cols)
{
    setColumnCount(std::max(0, cols));
    const int before = static_cast<int>(m_alignment.size());
    m_alignment.resize(columnCount());
    m_widthTwips.resize(columnCount());
    for (int c = before; c < columnCount(); ++c) {
        // resize fills new entries with 0, which would read as top left alignment and a hidden
        // column.
        m_alignment[c] = 9;
        m_widthTwips[c] = -1;
    }
    m_col = std::min(m_col, std::max(0, cols - 1));
    m_colSel = std::min(m_colSel, std::max(0, cols - 1));
}

void FlexGrid::setFixedRows(int fixed)
{
    fixed = std::clamp(fixed, 0, 1);
    if (fixed == m_fixedRows)
        return;
    const int total = Rows();
    m_fixedRows = fixed;
    horizontalHeader()->setVisible(fixed > 0);
    // The total is kept and the cell texts stay in their table rows, so their grid numbers shift:
    // without the header, the text of row 1 is read at row 0.
    setRowCount(std::max(0, total - fixed));
    m_row = m_rowSel = std::max(m_row, fixed);
}

void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= Rows())
        throw vb::Error(errSubscript, QStringLiteral("Subíndice fuera del intervalo"));
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= Cols())
        throw vb::Error(errSubscript, QStringLiteral("Subíndice fuera del intervalo"));
}

void FlexGrid::setRow(int row)
{
    checkRow(row);
    m_row = m_rowSel = row;
    // Moving the current cell also collapses the other corner, so RowSel and ColSel must be set
    // after Row and Col.
    m_colSel = m_col;
    applySelection();
}

void FlexGrid::setCol(int col)
{
    checkCol(col);
    m_col = m_colSel = col;
    m_rowSel = m_row;
    applySelection();
}

void FlexGrid::setRowSel(int row)
{
    checkRow(row);
    m_rowSel = row;
    applySelection();
}

void FlexGrid::setColSel(int col)
{
    checkCol(col);
    m_colSel = col;
    applySelection();
}

void FlexGrid::applySelection()
{
    // Selecting from code does not scroll the view: TopRow does that.
    const Quieto quieto(*this);
    // Converts to table rows, where the header would be -1. With one fixed row, Row 0 and RowSel 3
    // give -1 to 2, which is cut to 0 to 2; a selection of the header alone leaves hi negative and
    // selects nothing.
    const int lo = std::min(m_row, m_rowSel) - m_fixedRows;
    const int hi = std::max(m_row, m_rowSel) - m_fixedRows;
    if (hi >= 0 && rowCount() > 0 && columnCount() > 0 && !filaEnBlancoSola()) {
        const int first = std::max(lo, 0);
        const QItemSelection sel(model()->index(first, 0), model()->index(hi, columnCount() - 1));
        // Moves the current cell without touching the highlight, then selects full rows whatever
        // the column corners are. Without the guard above, the currentCellChanged handler would
        // overwrite RowSel and ColSel with the current cell.
        selectionModel()->setCurrentIndex(model()->index(std::max(m_row - m_fixedRows, 0), m_col),
                                          QItemSelectionModel::NoUpdate);
        selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    } else {
        clearSelection();
    }
}

bool FlexGrid::filaEnBlancoSola() const
{
    if (rowCount() != 1)
        return false;
    for (int c = 0; c < columnCount(); ++c)
        if (const QTableWidgetItem* it = item(0, c); it && !it->text().isEmpty())
            return false;
    return true;
}

QTableWidgetItem* FlexGrid::cell(int row, int col, bool create)
{
    if (row < m_fixedRows) {
        QTableWidgetItem* h = horizontalHeaderItem(col);
        if (!h && create) {
            h = new QTableWidgetItem;
            setHorizontalHeaderItem(col, h);
        }
        return h;
    }
    QTableWidgetItem* it = item(row - m_fixedRows, col);
    if (!it && create) {
        it = new QTableWidgetItem;
        // The table takes ownership of the item, as it does with header items.
        setItem(row - m_fixedRows, col, it);
    }
    return it;
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    const QTableWidgetItem* it = row < m_fixedRows ? horizontalHeaderItem(col) : item(row - m_fixedRows, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkRow(row);
    checkCol(col);
    QTableWidgetItem* it = cell(row, col, true);
    it->setText(text);
    if (row >= m_fixedRows) {
        // Worked out again on each write because code 9 depends on the text: "12" goes right, "A1"
        // left. Header cells keep the header's own alignment.
        const int code = m_alignment.value(col, 9);
        Qt::Alignment h = Qt::AlignLeft;
        if (code >= 3 && code <= 5)
            h = Qt::AlignHCenter;
        else if ((code >= 6 && code <= 8) || (code == 9 && esNumero(text)))
            h = Qt::AlignRight;
        // Each group of three runs top, middle, bottom: code 7 is right and 7 % 3 = 1, so middle.
        // Codes outside 0 to 8 are centred vertically.
        const int v = code >= 0 && code <= 8 ? code % 3 : 1;
        it->setTextAlignment(h | (v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom));
    }
}

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    const int twips = m_widthTwips.value(col, -1);
    // A width set from code comes back exactly as given, without the rounding of a trip through
    // pixels.
    return twips >= 0 ? twips : intPixelesATwips(columnWidth(col), this);
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    m_widthTwips[col] = std::max(0, twips);
    // Zero or a negative width is stored as 0 and hides the column; a later positive one shows it
    // again.
    setColumnHidden(col, twips <= 0);
    if (twips > 0)
        setColumnWidth(col, intTwipsAPixeles(twips, this));
}

int FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return m_alignment.value(col, 9);
}

void FlexGrid::setColAlignment(int col, int code)
{
    checkCol(col);
    m_alignment[col] = code;
    applyAlignment(col);
}

void FlexGrid::applyAlignment(int col)
{
    for (int r = m_fixedRows; r < Rows(); ++r)
        if (item(r - m_fixedRows, col))
            setTextMatrix(r, col, TextMatrix(r, col));
}

int FlexGrid::TopRow() const
{
    // rowAt gives -1 when no row lies at the top edge; the first data row is returned then.
    const int r = rowAt(0);
    return (r < 0 ? 0 : r) + m_fixedRows;
}

void FlexGrid::setTopRow(int row)
{
    checkRow(row);
    if (row < m_fixedRows)
        return;
    // The bar's value is a row number because the constructor sets scrolling per item. The bar
    // limits it to its maximum, so a row near the end may not reach the top.
    verticalScrollBar()->setValue(row - m_fixedRows);
}

bool FlexGrid::RowIsVisible(int row) const
{
    checkRow(row);
    if (row < m_fixedRows)
        return true;
    const int y = rowViewportPosition(row - m_fixedRows);
    // The whole row must fit: one 20 pixels high at y 90 in a view of 100 counts as not visible.
    return y >= 0 && y + rowHeight(row - m_fixedRows) <= viewport()->height();
}

void FlexGrid::AddItem(const QString& line, int index)
{
    if (index < 0)
        index = Rows();
    // An index equal to Rows() is valid and appends; the header's place is not.
    if (index < m_fixedRows || index > Rows())
        throw vb::Error(errSubscript, QStringLiteral("Subíndice fuera del intervalo"));
    {
        const Quieto quieto(*this);
        insertRow(index - m_fixedRows);
    }
    const QStringList texts = line.split(QLatin1Char('\t'));
    // Texts beyond the last column are dropped, and columns without a text get no item.
    for (int c = 0; c < Cols() && c < texts.size(); ++c)
        setTextMatrix(index, c, texts[c]);
}

void FlexGrid::RemoveItem(int index)
{
    checkRow(index);
    if (index < m_fixedRows)
        throw vb::Error(errSubscript, QStringLiteral("Subíndice fuera del intervalo"));
    // At least one data row remains after this check, so Rows() - 1 below cannot be negative.
    if (rowCount() <= 1)
        throw vb::Error(errLastRow, QStringLiteral("No se puede quitar la última fila no fija"));
    {
        const Quieto quieto(*this);
        removeRow(index - m_fixedRows);
    }
    m_row = std::min(m_row, Rows() - 1);
    m_rowSel = std::min(m_rowSel, Rows() - 1);
}

bool FlexGrid::esNumero(const QString& text, double* value)
{
    const QString t = vb::Trim(text);
    if (t.isEmpty())
        return false;
    bool ok = false;
    // Reads in the C locale: "12.5" and "1e3" are numbers, "12,5" is not. The value is written
    // only on success.
    const double d = t.toDouble(&ok);
    if (ok && value)
        *value = d;
    return ok;
}

void FlexGrid::SortGenericAscending(int col)
{
    checkCol(col);
    QVector<QStringList> rows;
    for (int r = m_fixedRows; r < Rows(); ++r) {
        QStringList line;
        for (int c = 0; c < Cols(); ++c)
            line.append(TextMatrix(r, c));
        rows.append(line);
    }
    // "B", "10", "a", "9" become "9", "10", "a", "B". An empty cell counts as text, so it follows
    // the numbers. Stability keeps ties such as "1" and "01" in their earlier order.
    std::stable_sort(rows.begin(), rows.end(), [col](const QStringList& a, const QStringList& b) {
        double x = 0, y = 0;
        const bool nx = esNumero(a[col], &x);
        const bool ny = esNumero(b[col], &y);
        if (nx && ny)
            return x < y;
        if (nx != ny)
            return nx;
        return a[col].compare(b[col], Qt::CaseInsensitive) < 0;
    });
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < Cols(); ++c)
            setTextMatrix(r + m_fixedRows, c, rows[r][c]);
}

} // namespace roza
