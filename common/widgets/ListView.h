// A list view in report view: column headers with keys, tags and alignments; rows with a key, a
// tag, an icon, bold text, a text colour and cells; its own sorting by the text of one column
// without regard to case; optional check boxes and grid lines.
#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <vector>

namespace kvw {

class ListView;

// One row. Its cells are the columns' texts; the first is the item text.
class ListViewItem : public QTreeWidgetItem {
public:
    ~ListViewItem() override;

    const QString& key() const { return m_key; }
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }
    bool bold() const { return m_bold; }
    // Bold text in every cell the row has and will get.
    void setBold(bool bold);
    // Text colour as the runtime's colour number (&H00BBGGRR); -1 for the default colour.
    int foreColor() const { return m_foreColor; }
    void setForeColor(int color);
    // Number of cells the row has (the item text counts as the first).
    int cellCount() const { return m_cells; }
    // Adds the next cell (a sub-item) with the row's bold style and colour.
    void addSubItem(const QString& text);
    bool checked() const { return checkState(0) == Qt::Checked; }
    void setChecked(bool checked) { setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }

    // Rows compare by the sort key or else the text of the list's sort column, without regard to
    // case.
    bool operator<(const QTreeWidgetItem& other) const override;

    // The cells' texts and sort keys are kept here, each in one array made once per row (the base
    // class grows its lists a cell at a time, which a long list pays for in every row). A row's
    // own cell without an alignment of its own takes its column's.
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

private:
    friend class ListView;
    ListViewItem(ListView* owner, const QString& key, int columns);
    void applyStyle(int column);

    QPointer<ListView> m_owner;
    QString m_key;
    QString m_tag;
    bool m_bold = false;
    int m_foreColor = -1;
    int m_cells = 1;
    struct Cell {
        QString text;
        qint64 sortKey = 0;
        bool hasText = false;
        bool hasSortKey = false;
    };
    std::vector<Cell> m_cellData;
    // The cell of a column; nullptr beyond the cells kept.
    const Cell* cellAt(int column) const;
};

class ListView : public QTreeWidget {
    Q_OBJECT

public:
    // Runtime errors of the control.
    static constexpr int errKeyNotUnique = 35602;
    static constexpr int errElementNotFound = 35601;
    static constexpr int errIndexOutOfBounds = 35600;

    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // Role of a cell's sort key (a whole number): rows whose cells of the sort column both carry
    // one compare by it instead of by their texts (numbers and dates in their own order).
    static constexpr int SortKeyRole = Qt::UserRole + 40;

    // ---- Column headers (numbers from 1 are the caller's; columns here count from 0) ----
    // Adds a header at the end; error 35602 when the key is already used.
    int addColumnHeader(const QString& key, const QString& text);
    // Removes every column header (the rows go with them).
    void clearColumnHeaders();
    QString headerKey(int column) const;
    QString headerTag(int column) const;
    void setHeaderTag(int column, const QString& tag);
    QString headerText(int column) const;
    void setHeaderText(int column, const QString& text);
    // 0 left, 1 right, 2 centre; the whole column follows.
    int headerAlignment(int column) const;
    void setHeaderAlignment(int column, int alignment);
    // Header image number from the header image list (from 1).
    void setHeaderIcon(int column, int image);
    // Images of the rows and headers, reached by number (from 1) or key.
    void addImage(const QString& key, const QIcon& icon);
    // The image for a number or key; error 35600/35601 when absent.
    QIcon image(int number) const;
    QIcon image(const QString& key) const;

    // ---- Rows (numbers from 1, in the present order) ----
    // Appends a row; error 35602 when the key (non-empty) is already used.
    ListViewItem* addItem(const QString& key, const QString& text);
    // A row not yet in the list (its cells and styles are set before it goes in, which spares the
    // view an update per cell); error 35602 when the key is already used. insertItem appends it.
    ListViewItem* newItem(const QString& key, const QString& text);
    void insertItem(ListViewItem* item);
    // Appends many rows made by newItem at once (one insertion for the view instead of one per
    // row); error 35602, with none of them in the list, when a key is used twice or already used.
    void insertItems(const QList<ListViewItem*>& items);
    int itemCount() const { return topLevelItemCount(); }
    // The row at a number; error 35600 when out of range.
    ListViewItem* item(int number);
    // The row with a key (compared without regard to case), or nullptr.
    ListViewItem* itemByKey(const QString& key) const;
    int itemNumber(const ListViewItem* item);
    ListViewItem* current() const;
    void clearItems();

    // ---- Sorting ----
    bool sorted() const { return m_sorted; }
    void setSorted(bool sorted);
    // Sort column counted from 0.
    int sortKey() const { return m_sortKey; }
    void setSortKey(int column);
    // 0 ascending, 1 descending.
    int sortOrder() const { return m_sortOrder; }
    void setSortOrder(int order);
    // Puts the rows in order now when rows were added since the last sort.
    void ensureSorted();

    bool checkboxes() const { return m_checkboxes; }
    void setCheckboxes(bool on) { m_checkboxes = on; }
    bool gridLines() const { return m_gridLines; }
    void setGridLines(bool on);

signals:
    // A header was clicked (column counted from 0).
    void columnClicked(int column);

private:
    friend class ListViewItem;
    void forget(ListViewItem* item);
    void sortNow();
    void scheduleSort();

    QHash<QString, ListViewItem*> m_keys;
    QStringList m_headerKeys;
    QList<QPair<QString, QIcon>> m_images;
    bool m_sorted = false;
    int m_sortKey = 0;
    int m_sortOrder = 0;
    bool m_sortPending = false;
    bool m_checkboxes = false;
    bool m_gridLines = false;
};

// The runtime's colour number (&H00BBGGRR) as a colour.
QColor colorFromRuntime(int color);

} // namespace kvw
