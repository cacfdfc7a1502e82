// Collection: the runtime's ordered collection of Variants with optional text keys.
#pragma once

#include "Variant.h"

#include <QString>
#include <QStringView>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace kv {

class Collection;
using CollectionPtr = std::shared_ptr<Collection>;

// Items keep insertion order and are reached by position from 1 or by key. Keys are stored as
// given, compared without regard to case and never trimmed. Errors: duplicate key 457, missing
// key 5, bad position 9.
class Collection : public Object {
public:
    Collection() = default;
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;
    ~Collection() override;

    static CollectionPtr create() { return std::make_shared<Collection>(); }

    int count() const { return static_cast<int>(m_items.size() - m_head); }
    bool isEmpty() const { return m_items.size() == m_head; }
    // Grows with every change of items, keys or values: lets a reader keep what it derived from
    // the collection until the collection changes.
    std::uint64_t revision() const { return m_revision; }
    // Marks the collection as watched: from then on each of its changes also moves one count
    // shared by all watched collections, so that a reader holding many of them learns from a
    // single load that none has changed since it noted the count. Never unmarked.
    void watch() const
    {
        if (!m_watched.load(std::memory_order_relaxed))
            m_watched.store(true, std::memory_order_relaxed);
    }
    // The count of changes of watched collections (never 0).
    static std::uint64_t watchedChanges() { return s_watchedChanges.load(std::memory_order_relaxed); }

    // A key made ready once for many lookups in any collection: its folded form and hash. A
    // lookup notes where it found the key, so one key is used by one thread at a time.
    class Key {
    public:
        explicit Key(const QString& key);
        const QString& text() const { return m_key; }

    private:
        friend class Collection;
        QString m_key;
        QString m_folded; // the key case-folded when it is not plain ASCII; empty otherwise
        std::uint32_t m_hash = 0; // 0 for the empty key, which is never present
        // Where the key was last found (from the first item): collections built alike hold it
        // there again. Only a guess, checked before use.
        mutable std::size_t m_hint = 0;
        mutable std::size_t m_hintAnterior = 0; // find's place before the last
        // A stored key found equal to this one, case included: held, so that a stored key sharing
        // its characters is known equal without comparing.
        mutable QString m_igual;
    };

    // Adds at the end, or before/after the item at a position (positions from 1).
    void add(const Variant& value, const QString& key = {});
    void addBefore(const Variant& value, int before, const QString& key = {});
    void addAfter(const Variant& value, int after, const QString& key = {});
    // Adds before/after the item with a key (missing key: error 5).
    void addBefore(const Variant& value, const QString& beforeKey, const QString& key);
    void addAfter(const Variant& value, const QString& afterKey, const QString& key);

    const Variant& item(int position) const;
    const Variant& item(const QString& key) const;
    // Replaces the value at a position or under a key, keeping its place and key.
    void set(int position, const Variant& value);
    void set(const QString& key, const Variant& value);

    void remove(int position);
    void remove(const QString& key);
    // The same as remove(key) then add(value, key), without rebuilding the item: the item under
    // the key takes the value and the key as given and moves to the end (missing key: error 5).
    void moveToEnd(const QString& key, const Variant& value);
    // moveToEnd with a prepared key; false, with nothing changed, when the key is absent. The last
    // item given the text it holds under its own key text is left as it is (no revision step).
    bool tryMoveToEnd(const Key& key, const Variant& value);
    void clear();
    // Replaces every item with a copy of another collection's items: the same values (shared as
    // Variants share them), keys as given and order, as if each had been added in turn. A
    // collection holding exactly the other's keys (case included) in the same order keeps its
    // items and takes the other's values.
    void copyFrom(const Collection& other);
    // Makes room for this many items in all, so that adding up to them allocates only their nodes.
    void reserve(int items);
    // Removes in one sweep every item whose position p has marked[p] != 0 (positions from 1;
    // positions past the end of marked stay). The others keep their order, keys and values.
    void removeMarked(const std::vector<char>& marked);

    bool contains(const QString& key) const;
    // The value under a key, nullptr when there is none (a lookup that raises no error).
    const Variant* find(const QString& key) const;
    const Variant* find(const Key& key) const;
    // Key of the item at a position ("" when it has none), valid until that item changes.
    const QString& keyAt(int position) const;
    // The key and value of the item at a position, both null when there is no such position: what
    // keyAt and item give, without an error, for callers that look again where they found a key.
    struct Entry {
        const QString* key = nullptr;
        const Variant* value = nullptr;
    };
    Entry entryAt(int position) const noexcept
    {
        // Positions below 1 wrap past every count.
        const std::size_t i = static_cast<std::size_t>(position) - 1;
        if (i >= m_items.size() - m_head)
            return {};
        const Node* node = m_items[m_head + i].node;
        return {&node->key, &node->value};
    }
    // Position of the item with a key, 0 when absent.
    int indexOf(const QString& key) const;

    // Shortcuts for collections of collections and of texts.
    CollectionPtr collection(int position) const { return item(position).toObjectAs<Collection>(); }
    CollectionPtr collection(const QString& key) const { return item(key).toObjectAs<Collection>(); }
    const QString& text(int position) const { return item(position).toString(); }
    const QString& text(const QString& key) const { return item(key).toString(); }

    // Collections of up to this many items find keys by scanning the items' stored hashes; larger
    // ones with keys (or made room for by reserve) keep an open-addressing index, dropped again
    // when they shrink to half that. A scan of a few dozen hashes costs about what a probe does,
    // while an index is room of its own for every instance (an object's instance holds some
    // fifty properties and large imports keep one per record).
    static constexpr int kScanLimit = 64;
    // Whether lookups go through the index (lets tests drive both representations).
    bool hasKeyIndex() const { return m_slots != nullptr; }

private:
    // One heap node per item, so references to values stay valid while other items come and go.
    // The key's folded form is not kept: a key of plain ASCII compares as it is, and the rare key
    // beyond ASCII is folded when its hash matches (a node is two texts' room smaller, and each
    // instance holds dozens of them).
    struct Node {
        Variant value;
        QString key; // as given
    };
    struct Item {
        Node* node;
        std::uint32_t hash; // hash of the folded key (0 for an item without key)
    };
    // Index slot: a keyed node and its hash; an empty slot has no node.
    struct Slot {
        Node* node;
        std::uint32_t hash;
    };
    struct Probe;

public:
    // Iteration over the values in order.
    class const_iterator {
    public:
        explicit const_iterator(const Item* it) : m_it(it) {}
        const Variant& operator*() const { return m_it->node->value; }
        const_iterator& operator++() { ++m_it; return *this; }
        bool operator!=(const const_iterator& o) const { return m_it != o.m_it; }
        bool operator==(const const_iterator& o) const { return m_it == o.m_it; }

    private:
        const Item* m_it;
    };
    const_iterator begin() const { return const_iterator(m_items.data() + m_head); }
    const_iterator end() const { return const_iterator(m_items.data() + m_items.size()); }

private:
    void insertAt(std::size_t index, const Variant& value, const QString& key);
    // The same keys, case included, in the same order (and the same items without key).
    bool sameKeysAs(const Collection& other) const;
    std::size_t checkedIndex(int position) const;
    Node* findNode(const Probe& probe) const;
    // Position (from m_head) of the item with a key; npos when absent.
    std::size_t findPosition(const Probe& probe) const;
    std::size_t positionOf(const Node* node) const;
    // Gives the node a new value and its key as given, and moves its item at a position to the end.
    // sameKey: the stored key is known to equal key, case included.
    void moveNodeToEnd(std::size_t index, const QString& key, const Variant& value, bool sameKey = false);
    Node& nodeFor(const QString& key) const;
    std::size_t positionFor(const QString& key) const;
    // Takes the item at a position out of the order, leaving its node and the index alone.
    void unlinkAt(std::size_t index);
    void destroy(Node* node);

    void buildIndex(std::size_t capacity);
    void dropIndex();
    void indexAdd(Node* node, std::uint32_t hash);
    void indexRemove(const Node* node, std::uint32_t hash);
    void afterGrowth();
    void afterShrink();

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Items in order from m_head; removing the first item only moves m_head (the dead prefix is
    // dropped once it is half the vector), so queue-like use stays cheap.
    std::vector<Item> m_items;
    std::size_t m_head = 0;
    std::size_t m_keyed = 0; // items with a key
    std::unique_ptr<Slot[]> m_slots; // linear probing, power-of-two size, at most 3/4 full
    std::size_t m_mask = 0;
    // The nodes of a copy made in one allocation (copyFrom): each is destroyed in place when its
    // item goes, and the memory goes with the collection (or at clear).
    Node* m_bloque = nullptr;
    std::size_t m_nodosBloque = 0;
    bool enBloque(const Node* node) const;
    void liberarBloque();
    std::uint64_t m_revision = 0;
    mutable std::atomic<bool> m_watched { false };
    static std::atomic<std::uint64_t> s_watchedChanges;
    // Moves the revision, and the shared count when the collection is watched.
    void changed(std::uint64_t steps = 1, std::uint64_t watchedSteps = 1)
    {
        m_revision += steps;
        if (m_watched.load(std::memory_order_relaxed))
            s_watchedChanges.fetch_add(watchedSteps, std::memory_order_relaxed);
    }
    // copyFrom over a copy of the other whose items were moved: false when it is not one.
    bool retomarBloque(const Collection& other);
};

// A text equal to the given one whose characters are kept for the rest of the process: its copies
// share them with no reference count, so copying and dropping them costs no atomic operation (keys
// and values copied into many collections). Equal texts share one copy; a null text stays null.
QString permanentText(const QString& text);

// "K_" + value: the key form used for items keyed by a value or a counter.
inline QString key(const QString& value) { return QStringLiteral("K_") + value; }
// "K_" and the number's digits (as QString::number writes them), made as one text.
inline QString key(long long n)
{
    char16_t texto[24];
    char16_t* const fin = texto + 24;
    char16_t* p = fin;
    unsigned long long m = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    do {
        *--p = static_cast<char16_t>(u'0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (n < 0)
        *--p = u'-';
    *--p = u'_';
    *--p = u'K';
    return QString(reinterpret_cast<const QChar*>(p), fin - p);
}

} // namespace kv
