// FlexGrid: a grid of text cells over QTableWidget with the members the screen engine's grids
// use: rows counted with the fixed header rows, current cell and selection corner, cell texts by
// row and column, column widths in twips (0 hides a column), alignment codes, Tab-separated
// lines inserted at a row, the top row, and the generic ascending sort (numbers as numbers).
#pragma once

#include <QString>
#include <QTableWidget>
#include <QVector>

namespace roza {

class FlexGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Rows including the fixed ones (the header row is row 0 when FixedRows is 1).
    int Rows() const;
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    // 0 or 1 fixed rows; a fixed row shows as the column headers.
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int fixed);

    // Current cell and the other corner of the selection. Setting Row or Col collapses the
    // selection to the current cell. Out-of-range values raise runtime error 30009.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);

    // Text of the current cell.
    QString Text() const { return TextMatrix(m_row, m_col); }
    void setText(const QString& text) { setTextMatrix(m_row, m_col, text); }
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // Width in twips; 0 hides the column.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // Alignment codes: 0-2 left, 3-5 centred, 6-8 right (top, middle, bottom), 9 general.
    int ColAlignment(int col) const;
    void setColAlignment(int col, int code);

    // First data row shown at the top of the view.
    int TopRow() const;
    void setTopRow(int row);
    bool RowIsVisible(int row) const;

    // Inserts a line of Tab-separated cell texts before grid row `index` (-1: at the end).
    void AddItem(const QString& line, int index = -1);
    // Removes a non-fixed row; the last non-fixed row cannot be removed (error 30015).
    void RemoveItem(int index);
    // Sorts the non-fixed rows ascending by a column: cells that read as numbers compare as
    // numbers and come before texts, texts compare without regard to case.
    void SortGenericAscending(int col);
    // Whether a cell text reads as a number for the generic sort.
    static bool esNumero(const QString& text, double* value = nullptr);

    // Runtime errors of the grid.
    static constexpr int errSubscript = 30009;
    static constexpr int errLastRow = 30015;

Q_SIGNALS:
    // The current cell or the selection changed by the user.
    void SelChange();
    void DblClick();

private:
    struct Quieto;
    void checkRow(int row) const;
    void checkCol(int col) const;
    // A grid holds at least one row below its headers: when that row is its only one and is
    // blank, the grid has no data and shows no selection (Row and RowSel keep their values).
    bool filaEnBlancoSola() const;
    QTableWidgetItem* cell(int row, int col, bool create);
    void applySelection();
    void applyAlignment(int col);

    int m_fixedRows = 1;
    int m_row = 1;
    int m_col = 0;
    int m_rowSel = 1;
    int m_colSel = 0;
    bool m_applying = false;
    QVector<int> m_alignment;
    QVector<int> m_widthTwips;
};

} // namespace roza
