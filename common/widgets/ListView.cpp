// List view in report view over QTreeWidget.
#include "ListView.h"

#include "core/Error.h"

#include <QCollator>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace kvw {

namespace {

// These roles hold a column's key and tag on the header item.
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;

// Codes are 0 left, 1 right and 2 centred; any other code counts as left. headerAlignment turns
// the flags back into these codes.
Qt::Alignment alignmentOf(int code)
{
    switch (code) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Paints the cell, then its right and bottom grid lines when the list shows them.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The cell is painted first so that its background does not cover the lines. The delegate
        // finds the list through its parent, so it must be created with the list as parent.
        QStyledItemDelegate::paint(painter, option, index);
        const auto* view = qobject_cast<const ListView*>(parent());
        if (!view || !view->gridLines())
            return;
        painter->save();
        painter->setPen(QColor(0xd0, 0xd0, 0xd0));
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

} // namespace

QColor colorFromRuntime(int color)
{
    // The lowest byte is red and the third is blue: 0x0000FF gives pure red, 0xFF0000 pure blue.
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

// ---- Rows --------------------------------------------------------------------------------------

ListViewItem::ListViewItem(ListView* owner, const QString& key, int columns)
    : QTreeWidgetItem(QTreeWidgetItem::UserType)
    , m_owner(owner)
    , m_key(key)
{
    // There is at least one cell even in a list without columns, because newItem writes the row's
    // text to column 0.
    m_cellData.resize(static_cast<std::size_t>(std::max(columns, 1)));
}

ListViewItem::~ListViewItem()
{
    // A row deleted on its own takes its key out of the list's index, which would otherwise keep a
    // dangling pointer.
    if (m_owner)
        m_owner->forget(this);
}

const ListViewItem::Cell* ListViewItem::cellAt(int column) const
{
    return column >= 0 && static_cast<std::size_t>(column) < m_cellData.size()
        ? &m_cellData[static_cast<std::size_t>(column)]
        : nullptr;
}

QVariant ListViewItem::data(int column, int role) const
{
    // Texts and sort keys live in m_cellData, while the other roles stay in the base class.
    // setData splits them the same way, and the two must agree.
    const Cell* c = cellAt(column);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return c && c->hasText ? QVariant(c->text) : QVariant();
    case ListView::SortKeyRole: return c && c->hasSortKey ? QVariant::fromValue<qlonglong>(c->sortKey) : QVariant();
    case Qt::TextAlignmentRole: {
        QVariant own = QTreeWidgetItem::data(column, role);
        // An alignment set on the cell itself wins. Otherwise a filled cell follows its column's
        // header, so nothing needs to be stored per row.
        if (own.isValid() || !m_owner || column < 0 || column >= m_cells)
            return own;
        return QVariant::fromValue(alignmentOf(m_owner->headerAlignment(column)));
    }
    default: return QTreeWidgetItem::data(column, role);
    }
}

void ListViewItem::setData(int column, int role, const QVariant& value)
{
    if (column < 0)
        return;
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != ListView::SortKeyRole) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    const auto at = static_cast<std::size_t>(column);
    if (at >= m_cellData.size()) {
        // Clearing a cell that does not exist must not enlarge the row.
        if (!value.isValid())
            return;
        m_cellData.resize(at + 1);
    }
    Cell& c = m_cellData[at];
    if (role == ListView::SortKeyRole) {
        c.hasSortKey = value.isValid();
        c.sortKey = value.isValid() ? value.toLongLong() : 0;
    } else {
        QString text = value.toString();
        // An unchanged text sends no notification. A null text and an empty one count as
        // different.
        if (c.hasText == value.isValid() && c.text == text && c.text.isNull() == text.isNull())
            return;
        c.text = std::move(text);
        c.hasText = value.isValid();
    }
    // A row not yet in a list has no view to notify, so it can be filled before insertion without
    // that cost.
    if (treeWidget())
        emitDataChanged();
}

void ListViewItem::applyStyle(int column)
{
    // Cells start plain and in the default colour: only differences are written (a cell without
    // a font of its own shows the list's). Alignments come from the columns (data()).
    const QVariant fuente = data(column, Qt::FontRole);
    // The font is written when the row is bold or when the cell has a bold font to undo; a plain
    // cell in a plain row is left alone.
    if (m_bold || (fuente.isValid() && qvariant_cast<QFont>(fuente).bold())) {
        QFont f = font(column);
        f.setBold(m_bold);
        setFont(column, f);
    }
    // -1 means that the row has no colour of its own.
    if (m_foreColor != -1)
        setForeground(column, colorFromRuntime(m_foreColor));
}

void ListViewItem::setBold(bool bold)
{
    m_bold = bold;
    // Only the cells filled so far are restyled; addSubItem applies the row's style to those that
    // come later.
    for (int c = 0; c < m_cells; ++c)
        applyStyle(c);
}

void ListViewItem::setForeColor(int color)
{
    m_foreColor = color;
    for (int c = 0; c < m_cells; ++c)
        applyStyle(c);
}

void ListViewItem::addSubItem(const QString& text)
{
    // m_cells is both the number of filled cells and the next column to fill. With 3 columns and 3
    // filled cells, another one throws before anything changes.
    if (m_owner && m_cells >= m_owner->columnCount())
        throw vb::Error(ListView::errIndexOutOfBounds, QStringLiteral("Índice fuera de los límites"));
    setText(m_cells, text);
    applyStyle(m_cells);
    ++m_cells;
}

bool ListViewItem::operator<(const QTreeWidgetItem& other) const
{
    // Texts in the user's (Spanish) collation without regard to case, as the runtime's list sorts.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int column = m_owner ? m_owner->sortKey() : 0;
    // Between two rows of the list their cells are compared where they are kept.
    if (const auto* o = dynamic_cast<const ListViewItem*>(&other)) {
        const Cell* x = cellAt(column);
        const Cell* y = o->cellAt(column);
        // Numeric keys decide only when both cells have one; otherwise the texts do. Rows with
        // texts "9" and "10" and keys 9 and 10 sort as 9, 10, while by text "10" comes first. Give
        // keys to a whole column or to none, so that all its rows are compared by the same rule.
        if (x && y && x->hasSortKey && y->hasSortKey)
            return x->sortKey < y->sortKey;
        return collator.compare(x && x->hasText ? QStringView(x->text) : QStringView(),
                   y && y->hasText ? QStringView(y->text) : QStringView())
            < 0;
    }
    // A row of another class has no cells to reach directly, so both sides go through data().
    const QVariant a = data(column, ListView::SortKeyRole);
    const QVariant b = other.data(column, ListView::SortKeyRole);
    if (a.isValid() && b.isValid())
        return a.toLongLong() < b.toLongLong();
    return collator.compare(text(column), other.text(column)) < 0;
}

// ---- The list ----------------------------------------------------------------------------------

ListView::ListView(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setItemsExpandable(false);
    // The widget's own sorting stays off: rows are ordered only by sortNow, and a click on a
    // header just emits columnClicked.
    setSortingEnabled(false);
    setColumnCount(0);
    header()->setSectionsMovable(false);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    setItemDelegate(new GridDelegate(this));
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::columnClicked);
}

// The base class deletes the rows after this class's members are destroyed, so a row still
// pointing here would reach an index that no longer exists.
ListView::~ListView()
{
    // Rows forget their list before it goes, so their destructors leave the key index alone.
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (auto* it = dynamic_cast<ListViewItem*>(topLevelItem(i)))
            it->m_owner = nullptr;
}

int ListView::addColumnHeader(const QString& key, const QString& text)
{
    // Empty keys may repeat; others must differ in more than case. The check comes before the
    // column is added, so a refused key leaves the list as it was.
    if (!key.isEmpty())
        for (const QString& k : m_headerKeys)
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                throw vb::Error(errKeyNotUnique, QStringLiteral("La clave no es única en la colección"));
    const int column = columnCount();
    setColumnCount(column + 1);
    // m_headerKeys runs parallel to the columns, so both must grow and be cleared together.
    m_headerKeys.append(key);
    headerItem()->setText(column, text);
    headerItem()->setData(column, kKeyRole, key);
    headerItem()->setTextAlignment(column, alignmentOf(0));
    return column;
}

void ListView::clearColumnHeaders()
{
    clearItems();
    setColumnCount(0);
    m_headerKeys.clear();
}

QString ListView::headerKey(int column) const
{
    return column >= 0 && column < m_headerKeys.size() ? m_headerKeys[column] : QString();
}

QString ListView::headerTag(int column) const
{
    return headerItem()->data(column, kTagRole).toString();
}

void ListView::setHeaderTag(int column, const QString& tag)
{
    headerItem()->setData(column, kTagRole, tag);
}

QString ListView::headerText(int column) const
{
    return headerItem()->text(column);
}

void ListView::setHeaderText(int column, const QString& text)
{
    headerItem()->setText(column, text);
}

int ListView::headerAlignment(int column) const
{
    if (column < 0 || column >= columnCount())
        return 0;
    const Qt::Alignment a = Qt::Alignment(headerItem()->textAlignment(column));
    if (a & Qt::AlignRight)
        return 1;
    if (a & Qt::AlignHCenter)
        return 2;
    return 0;
}

void ListView::setHeaderAlignment(int column, int alignment)
{
    if (column < 0 || column >= columnCount())
        throw vb::Error(errIndexOutOfBounds, QStringLiteral("Índice fuera de los límites"));
    headerItem()->setTextAlignment(column, alignmentOf(alignment));
    // Rows already present get the alignment written into their cells, replacing any they had;
    // rows added later take it from the header through data().
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setTextAlignment(column, alignmentOf(alignment));
}

void ListView::setHeaderIcon(int column, int number)
{
    headerItem()->setIcon(column, image(number));
}

void ListView::addImage(const QString& key, const QIcon& icon)
{
    m_images.append({key, icon});
}

QIcon ListView::image(int number) const
{
    // Images are numbered from 1: with three of them, 1 to 3 are valid and number 1 is stored at
    // position 0.
    if (number < 1 || number > m_images.size())
        throw vb::Error(errIndexOutOfBounds, QStringLiteral("Índice fuera de los límites"));
    return m_images[number - 1].second;
}

QIcon ListView::image(const QString& key) const
{
    // Keys are not checked when images are added, so for a repeated key the first image is
    // returned.
    for (const auto& [k, icon] : m_images)
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return icon;
    throw vb::Error(errElementNotFound, QStringLiteral("No se encontró el elemento"));
}

ListViewItem* ListView::addItem(const QString& key, const QString& text)
{
    ListViewItem* it = newItem(key, text);
    insertItem(it);
    return it;
}

ListViewItem* ListView::newItem(const QString& key, const QString& text)
{
    // The key is checked here but enters the index only in insertItem or insertItems. Until then
    // the caller owns the row.
    if (!key.isEmpty() && m_keys.contains(key.toCaseFolded()))
        throw vb::Error(errKeyNotUnique, QStringLiteral("La clave no es única en la colección"));
    auto* it = new ListViewItem(this, key, columnCount());
    it->setText(0, text);
    it->setFlags((it->flags() | Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren)
                 & ~Qt::ItemIsEditable);
    // A cell shows a check box only once it has a check state, so the unchecked state is written
    // explicitly.
    if (m_checkboxes)
        it->setCheckState(0, Qt::Unchecked);
    return it;
}

void ListView::insertItem(ListViewItem* it)
{
    if (!it->key().isEmpty()) {
        const QString folded = it->key().toCaseFolded();
        // The key is checked again because two rows with the same key may have been made before
        // either was inserted. The refused row is deleted, so the caller must not use it after the
        // exception.
        if (m_keys.contains(folded)) {
            delete it;
            throw vb::Error(errKeyNotUnique, QStringLiteral("La clave no es única en la colección"));
        }
        m_keys.insert(folded, it);
    }
    addTopLevelItem(it);
    scheduleSort();
}

void ListView::insertItems(const QList<ListViewItem*>& items)
{
    // The batch goes in whole or not at all. Its keys are gathered apart and compared with the
    // list's and with each other, so "A" and "a" clash; on a clash all the rows are deleted and
    // the list stays unchanged.
    QHash<QString, ListViewItem*> keys;
    for (ListViewItem* it : items) {
        if (it->key().isEmpty())
            continue;
        const QString folded = it->key().toCaseFolded();
        if (m_keys.contains(folded) || keys.contains(folded)) {
            qDeleteAll(items);
            throw vb::Error(errKeyNotUnique, QStringLiteral("La clave no es única en la colección"));
        }
        keys.insert(folded, it);
    }
    m_keys.insert(keys);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(items.size());
    for (ListViewItem* it : items)
        rows.append(it);
    addTopLevelItems(rows);
    if (!items.isEmpty())
        scheduleSort();
}

ListViewItem* ListView::item(int number)
{
    // A waiting sort runs first, so that the number, counted from 1, refers to the final order.
    ensureSorted();
    if (number < 1 || number > topLevelItemCount())
        throw vb::Error(errIndexOutOfBounds, QStringLiteral("Índice fuera de los límites"));
    return static_cast<ListViewItem*>(topLevelItem(number - 1));
}

ListViewItem* ListView::itemByKey(const QString& key) const
{
    return m_keys.value(key.toCaseFolded(), nullptr);
}

int ListView::itemNumber(const ListViewItem* it)
{
    ensureSorted();
    // A row that is not in the list gives 0, as the index is then -1.
    return indexOfTopLevelItem(const_cast<ListViewItem*>(it)) + 1;
}

ListViewItem* ListView::current() const
{
    return dynamic_cast<ListViewItem*>(currentItem());
}

void ListView::clearItems()
{
    clear();
    m_keys.clear();
    // With no rows left the waiting sort is dropped; a timer already started finds the flag down
    // and does nothing.
    m_sortPending = false;
}

void ListView::forget(ListViewItem* it)
{
    if (!it->key().isEmpty()) {
        const auto found = m_keys.find(it->key().toCaseFolded());
        // The entry is erased only if it points to this very row: a duplicate deleted by
        // insertItem must not remove the key of the row already listed.
        if (found != m_keys.end() && found.value() == it)
            m_keys.erase(found);
    }
}

void ListView::setSorted(bool sorted)
{
    m_sorted = sorted;
    if (sorted)
        sortNow();
}

void ListView::setSortKey(int column)
{
    m_sortKey = column;
    if (m_sorted)
        sortNow();
}

void ListView::setSortOrder(int order)
{
    // Any value other than 1 means ascending.
    m_sortOrder = order == 1 ? 1 : 0;
    if (m_sorted)
        sortNow();
}

void ListView::scheduleSort()
{
    // One waiting sort serves any number of insertions: adding 1000 rows in a loop starts one
    // timer. Since it fires when control is back in the event loop, the cells and sort keys set
    // right after addItem are already in place.
    if (!m_sorted || m_sortPending)
        return;
    m_sortPending = true;
    QTimer::singleShot(0, this, &ListView::ensureSorted);
}

void ListView::ensureSorted()
{
    if (m_sortPending)
        sortNow();
}

void ListView::sortNow()
{
    m_sortPending = false;
    // A sort column outside the list leaves the rows in their present order.
    if (m_sortKey >= 0 && m_sortKey < columnCount())
        sortItems(m_sortKey, m_sortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void ListView::setGridLines(bool on)
{
    m_gridLines = on;
    // The delegate draws the lines, so the change shows only after a repaint.
    viewport()->update();
}

} // namespace kvw
