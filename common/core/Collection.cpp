#include "Collection.h"

#include "Error.h"

#include <QSet>

#include <cstring>
#include <mutex>
#include <new>
#include <type_traits>

namespace kv {

std::atomic<std::uint64_t> Collection::s_watchedChanges { 1 };

namespace {

constexpr std::uint64_t kLaneHigh = 0x8000800080008000ull;

// Four UTF-16 units in one word with the ASCII capitals lowered and every other unit unchanged:
// the high bit of each lane is masked off so the range tests cannot carry into the next lane.
inline std::uint64_t lowerAscii4(std::uint64_t w)
{
    const std::uint64_t x = w & ~kLaneHigh;
    const std::uint64_t atLeastA = x + 0x7FBF7FBF7FBF7FBFull; // lane high bit set: unit >= 'A'
    const std::uint64_t pastZ = x + 0x7FA57FA57FA57FA5ull; // lane high bit set: unit > 'Z'
    return w + ((atLeastA & ~pastZ & ~w & kLaneHigh) >> 10);
}

inline std::uint64_t load4(const char16_t* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The last one to three units, in the lanes load4 would give them.
inline std::uint64_t loadTail(const char16_t* p, std::size_t n)
{
    std::uint64_t w = 0;
    for (std::size_t k = 0; k < n; ++k)
        w |= static_cast<std::uint64_t>(p[k]) << (16 * k);
    return w;
}

constexpr char16_t lowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// Hash of a key in folded form with ASCII letters lowered on the fly, so an ASCII key of any case
// and the folded form of a non-ASCII key hash alike. Never 0: 0 marks an item without key.
// Tells through `ascii` whether every unit was ASCII (then the key is its own folded form).
std::uint32_t foldedHash(QStringView s, bool* ascii = nullptr)
{
    const char16_t* p = s.utf16();
    std::size_t n = static_cast<std::size_t>(s.size());
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    std::uint64_t units = 0;
    for (; n >= 4; p += 4, n -= 4) {
        const std::uint64_t w = load4(p);
        units |= w;
        h = (h ^ lowerAscii4(w)) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
    }
    if (n > 0) {
        const std::uint64_t w = loadTail(p, n);
        units |= w;
        h = (h ^ lowerAscii4(w)) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
    }
    if (ascii)
        *ascii = (units & 0xFF80FF80FF80FF80ull) == 0;
    h ^= h >> 29;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 32;
    const auto h32 = static_cast<std::uint32_t>(h);
    return h32 != 0 ? h32 : 1;
}

// Equal once ASCII letters are lowered (both sides are keys as given when ASCII, folded otherwise).
bool sameFolded(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const char16_t* p = a.utf16();
    const char16_t* q = b.utf16();
    std::size_t n = static_cast<std::size_t>(a.size());
    for (; n >= 4; p += 4, q += 4, n -= 4) {
        const std::uint64_t x = load4(p), y = load4(q);
        if (x != y && lowerAscii4(x) != lowerAscii4(y))
            return false;
    }
    for (; n > 0; ++p, ++q, --n)
        if (*p != *q && lowerAscii(*p) != lowerAscii(*q))
            return false;
    return true;
}

// Index size for a number of keys: a power of two, at most half full when built.
std::size_t indexCapacityFor(std::size_t keys)
{
    std::size_t capacity = 32;
    while (capacity < keys * 2)
        capacity *= 2;
    return capacity;
}

// Item nodes come and go by the thousand (instances, output collections), all of one size: each
// thread keeps the memory of nodes it freed for its next ones. Builds with the address sanitizer
// allocate every node on its own, so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kNodosGuardados = 0;
constexpr bool kBloques = false;
#else
constexpr std::size_t kNodosGuardados = 4096;
constexpr bool kBloques = true;
#endif
// Copies of at least this many items take their nodes in one allocation.
constexpr std::size_t kNodosMinimosBloque = 8;

// Collections held by globals are destroyed after the thread's own objects: once the list is gone
// nodes come from and go to the allocator directly. The state is a plain value, still readable then.
enum class EstadoNodos : unsigned char { SinCrear, Vivo, Destruido };
thread_local EstadoNodos t_estadoNodos = EstadoNodos::SinCrear;

struct NodosLibres {
    std::vector<void*> libres;
    NodosLibres() { t_estadoNodos = EstadoNodos::Vivo; }
    ~NodosLibres()
    {
        t_estadoNodos = EstadoNodos::Destruido;
        for (void* p : libres)
            ::operator delete(p);
    }
};
thread_local NodosLibres t_nodos;

void* memoriaNodo(std::size_t size)
{
    if (t_estadoNodos != EstadoNodos::Destruido && !t_nodos.libres.empty()) {
        void* p = t_nodos.libres.back();
        t_nodos.libres.pop_back();
        return p;
    }
    return ::operator new(size);
}

void liberarNodo(void* p) noexcept
{
    if (kNodosGuardados > 0 && t_estadoNodos != EstadoNodos::Destruido && t_nodos.libres.size() < kNodosGuardados) {
        try {
            t_nodos.libres.push_back(p);
            return;
        } catch (...) {
        }
    }
    ::operator delete(p);
}

} // namespace

// A key ready for lookup: its folded form (the key itself when ASCII: folding only lowers its
// letters, which hashing and comparing do on the fly) and its hash.
struct Collection::Probe {
    explicit Probe(const QString& k) : key(k)
    {
        bool ascii = true;
        hash = foldedHash(k, &ascii);
        if (!ascii) {
            folded = k.toCaseFolded();
            hash = foldedHash(folded);
        }
    }
    explicit Probe(const Collection::Key& k) : key(k.m_key), folded(k.m_folded), hash(k.m_hash) {}
    QStringView view() const { return folded.isEmpty() ? QStringView(key) : QStringView(folded); }
    bool matches(const Node& node) const
    {
        const QString& stored = node.key;
        const QStringView wanted = view();
        if (stored.size() == wanted.size()) {
            // Keys often share their text with the stored one: then there is nothing to compare.
            if (stored.constData() == wanted.data() || sameFolded(stored, wanted))
                return true;
        }
        // A stored key beyond ASCII compares in its folded form (which may differ in length).
        return !isAscii(stored) && sameFoldedSized(stored.toCaseFolded(), wanted);
    }
    static bool sameFoldedSized(QStringView a, QStringView b) { return a.size() == b.size() && sameFolded(a, b); }
    static bool isAscii(QStringView s)
    {
        for (const QChar c : s)
            if (c.unicode() >= 0x80)
                return false;
        return true;
    }

    const QString& key;
    QString folded;
    std::uint32_t hash = 0;
};

Collection::~Collection()
{
    for (std::size_t i = m_head; i < m_items.size(); ++i)
        destroy(m_items[i].node);
    liberarBloque();
}

bool Collection::enBloque(const Node* node) const
{
    const auto p = reinterpret_cast<std::uintptr_t>(node);
    const auto inicio = reinterpret_cast<std::uintptr_t>(m_bloque);
    return m_bloque && p >= inicio && p < inicio + m_nodosBloque * sizeof(Node);
}

void Collection::liberarBloque()
{
    ::operator delete(m_bloque);
    m_bloque = nullptr;
    m_nodosBloque = 0;
}

void Collection::destroy(Node* node)
{
    node->~Node();
    if (!enBloque(node))
        liberarNodo(node);
}

Collection::Node* Collection::findNode(const Probe& probe) const
{
    if (m_keyed == 0)
        return nullptr;
    if (m_slots) {
        for (std::size_t i = probe.hash & m_mask;; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (!slot.node)
                return nullptr;
            if (slot.hash == probe.hash && probe.matches(*slot.node))
                return slot.node;
        }
    }
    const std::size_t position = findPosition(probe);
    return position == npos ? nullptr : m_items[m_head + position].node;
}

std::size_t Collection::findPosition(const Probe& probe) const
{
    if (m_keyed == 0)
        return npos;
    if (m_slots) {
        const Node* node = findNode(probe);
        return node ? positionOf(node) : npos;
    }
    const Item* const first = m_items.data() + m_head;
    const Item* const end = m_items.data() + m_items.size();
    const std::uint32_t hash = probe.hash;
    for (const Item* it = first; it != end; ++it)
        if (it->hash == hash && probe.matches(*it->node))
            return static_cast<std::size_t>(it - first);
    return npos;
}

std::size_t Collection::positionOf(const Node* node) const
{
    for (std::size_t i = m_head; i < m_items.size(); ++i)
        if (m_items[i].node == node)
            return i - m_head;
    throw vb::Error(vb::errInvalidCall);
}

Collection::Node& Collection::nodeFor(const QString& key) const
{
    // An empty key is never present: reading or removing it fails like a missing one.
    if (!key.isEmpty())
        if (Node* node = findNode(Probe(key)))
            return *node;
    throw vb::Error(vb::errInvalidCall);
}

std::size_t Collection::positionFor(const QString& key) const
{
    if (!key.isEmpty()) {
        const std::size_t position = findPosition(Probe(key));
        if (position != npos)
            return position;
    }
    throw vb::Error(vb::errInvalidCall);
}

void Collection::buildIndex(std::size_t capacity)
{
    auto table = std::make_unique<Slot[]>(capacity);
    const std::size_t mask = capacity - 1;
    for (std::size_t i = m_head; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.hash == 0)
            continue;
        std::size_t s = item.hash & mask;
        while (table[s].node)
            s = (s + 1) & mask;
        table[s] = Slot{item.node, item.hash};
    }
    m_slots = std::move(table);
    m_mask = mask;
}

void Collection::dropIndex()
{
    m_slots.reset();
    m_mask = 0;
}

void Collection::indexAdd(Node* node, std::uint32_t hash)
{
    std::size_t s = hash & m_mask;
    while (m_slots[s].node)
        s = (s + 1) & m_mask;
    m_slots[s] = Slot{node, hash};
}

void Collection::indexRemove(const Node* node, std::uint32_t hash)
{
    std::size_t hole = hash & m_mask;
    while (m_slots[hole].node != node)
        hole = (hole + 1) & m_mask;
    // Backward shift: a later slot of the same run moves into the hole unless its home lies
    // cyclically after the hole, so every key stays reachable from its home without tombstones.
    for (std::size_t j = (hole + 1) & m_mask; m_slots[j].node; j = (j + 1) & m_mask) {
        const std::size_t home = m_slots[j].hash & m_mask;
        if (((j - home) & m_mask) >= ((j - hole) & m_mask)) {
            m_slots[hole] = m_slots[j];
            hole = j;
        }
    }
    m_slots[hole] = Slot{};
}

void Collection::afterGrowth()
{
    if (m_slots || m_keyed == 0 || count() <= kScanLimit)
        return;
    try {
        buildIndex(indexCapacityFor(m_keyed));
    } catch (const std::bad_alloc&) {
        // Without the index lookups scan the items: slower, still right.
    }
}

void Collection::afterShrink()
{
    if (m_slots && (m_keyed == 0 || count() <= kScanLimit / 2))
        dropIndex();
}

void Collection::insertAt(std::size_t index, const Variant& value, const QString& key)
{
    // A node made and not yet linked goes back when a later step fails.
    const auto borrar = [this](Node* n) { destroy(n); };
    std::unique_ptr<Node, decltype(borrar)> node(nullptr, borrar);
    const auto nuevo = [](const Variant& v, const QString& k) {
        void* memoria = memoriaNodo(sizeof(Node));
        try {
            return new (memoria) Node{v, k};
        } catch (...) {
            liberarNodo(memoria);
            throw;
        }
    };
    std::uint32_t hash = 0;
    if (key.isEmpty()) {
        node.reset(nuevo(value, key));
    } else {
        Probe probe(key);
        if (findNode(probe))
            throw vb::Error(vb::errDuplicateKey);
        hash = probe.hash;
        node.reset(nuevo(value, key));
        // Grow the index before the item goes in, so that adding to it cannot fail afterwards.
        if (m_slots && (m_keyed + 1) * 4 > (m_mask + 1) * 3)
            buildIndex((m_mask + 1) * 2);
    }
    // Small collections are the common case: room for a few items in one allocation.
    if (m_items.capacity() == 0)
        m_items.reserve(4);
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(m_head + index), Item{node.get(), hash});
    Node* added = node.release();
    if (hash != 0) {
        ++m_keyed;
        if (m_slots)
            indexAdd(added, hash);
    }
    changed();
    afterGrowth();
}

std::size_t Collection::checkedIndex(int position) const
{
    if (position < 1 || position > count())
        throw vb::Error(vb::errSubscript);
    return static_cast<std::size_t>(position - 1);
}

void Collection::add(const Variant& value, const QString& key)
{
    insertAt(static_cast<std::size_t>(count()), value, key);
}

void Collection::addBefore(const Variant& value, int before, const QString& key)
{
    insertAt(checkedIndex(before), value, key);
}

void Collection::addAfter(const Variant& value, int after, const QString& key)
{
    insertAt(checkedIndex(after) + 1, value, key);
}

void Collection::addBefore(const Variant& value, const QString& beforeKey, const QString& key)
{
    insertAt(positionFor(beforeKey), value, key);
}

void Collection::addAfter(const Variant& value, const QString& afterKey, const QString& key)
{
    insertAt(positionFor(afterKey) + 1, value, key);
}

const Variant& Collection::item(int position) const
{
    return m_items[m_head + checkedIndex(position)].node->value;
}

const Variant& Collection::item(const QString& key) const
{
    return nodeFor(key).value;
}

void Collection::set(int position, const Variant& value)
{
    m_items[m_head + checkedIndex(position)].node->value = value;
    changed();
}

void Collection::set(const QString& key, const Variant& value)
{
    nodeFor(key).value = value;
    changed();
}

void Collection::remove(int position)
{
    const std::size_t i = checkedIndex(position);
    const Item item = m_items[m_head + i];
    if (item.hash != 0) {
        if (m_slots)
            indexRemove(item.node, item.hash);
        --m_keyed;
    }
    unlinkAt(i);
    changed();
    afterShrink();
    destroy(item.node);
}

void Collection::unlinkAt(std::size_t index)
{
    if (index == 0) {
        ++m_head;
        if (m_head == m_items.size()) {
            m_items.clear();
            m_head = 0;
        } else if (m_head * 2 >= m_items.size()) {
            m_items.erase(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(m_head));
            m_head = 0;
        }
    } else {
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(m_head + index));
    }
}

void Collection::remove(const QString& key)
{
    remove(static_cast<int>(positionFor(key)) + 1);
}

void Collection::moveToEnd(const QString& key, const Variant& value)
{
    if (key.isEmpty())
        throw vb::Error(vb::errInvalidCall);
    Probe probe(key);
    const std::size_t i = findPosition(probe);
    if (i == npos)
        throw vb::Error(vb::errInvalidCall);
    moveNodeToEnd(i, key, value);
}

bool Collection::tryMoveToEnd(const Key& key, const Variant& value)
{
    if (key.m_hash == 0 || m_keyed == 0)
        return false;
    // Keys are unique: an item at the hinted position with a matching key is the one. The stored
    // key sharing the characters of the one found equal last time is that key, case included.
    std::size_t i = key.m_hint;
    bool igual = false;
    bool hallado = false;
    if (i < m_items.size() - m_head) {
        const Item& item = m_items[m_head + i];
        if (item.hash == key.m_hash) {
            const QString& guardada = item.node->key;
            igual = guardada.constData() == key.m_igual.constData() && guardada.size() == key.m_igual.size()
                && !key.m_igual.isNull();
            hallado = igual || Probe(key).matches(*item.node);
        }
    }
    if (!hallado) {
        i = findPosition(Probe(key));
        if (i == npos)
            return false;
        key.m_hint = i;
    }
    if (!igual) {
        const QString& guardada = m_items[m_head + i].node->key;
        igual = guardada == key.m_key;
        if (igual)
            key.m_igual = guardada;
    }
    // The last item written again under its very key text with the text it holds (null and empty
    // told apart) is where it would go, as it would be: nothing changes, the revision included, so
    // that what readers derived from the collection still holds.
    if (igual && i + 1 == m_items.size() - m_head && value.isString()) {
        const Variant& actual = m_items[m_head + i].node->value;
        if (actual.isString() && actual.toString().isNull() == value.toString().isNull()
            && actual.toString() == value.toString())
            return true;
    }
    moveNodeToEnd(i, key.m_key, value, igual);
    return true;
}

void Collection::reserve(int items)
{
    if (items <= count())
        return;
    const auto total = static_cast<std::size_t>(items);
    m_items.reserve(m_head + total);
    // The index the items will need, built now rather than grown on the way.
    if (items > kScanLimit && !m_slots) {
        try {
            buildIndex(indexCapacityFor(total));
        } catch (const std::bad_alloc&) {
            // Built later, as the items come.
        }
    }
}

void Collection::moveNodeToEnd(std::size_t i, const QString& key, const Variant& value, bool sameKey)
{
    const Item item = m_items[m_head + i];
    // The new key folds to the stored one (the lookup matched it), so the hash and the index stay.
    item.node->value.assign(value);
    // A key equal to the stored text is that text already.
    if (!sameKey) {
        if ((item.node->key.constData() != key.constData() || item.node->key.size() != key.size())
            && item.node->key != key)
            item.node->key = key;
    }
    const std::size_t n = m_items.size() - m_head;
    if (i == 0 && n > 1) {
        // The first item: the front moves on (cheap for instances written in their order).
        unlinkAt(0);
        m_items.push_back(item);
    } else if (i + 1 != n) {
        // The later items shift down one place and the item takes the last.
        static_assert(std::is_trivially_copyable_v<Item>);
        Item* const base = m_items.data() + m_head;
        std::memmove(static_cast<void*>(base + i), base + i + 1, (n - i - 1) * sizeof(Item));
        base[n - 1] = item;
    }
    changed(2);
}

void Collection::clear()
{
    std::vector<Item> items;
    items.swap(m_items);
    const std::size_t head = m_head;
    m_head = 0;
    m_keyed = 0;
    dropIndex();
    changed();
    for (std::size_t i = head; i < items.size(); ++i)
        destroy(items[i].node);
    liberarBloque();
}

bool Collection::sameKeysAs(const Collection& other) const
{
    if (count() != other.count() || m_keyed != other.m_keyed)
        return false;
    for (std::size_t i = 0, n = m_items.size() - m_head; i < n; ++i) {
        const Item& a = m_items[m_head + i];
        const Item& b = other.m_items[other.m_head + i];
        if (a.hash != b.hash)
            return false;
        const QString& k = a.node->key;
        const QString& l = b.node->key;
        if (k.size() != l.size() || (k.constData() != l.constData() && k != l))
            return false;
    }
    return true;
}

void Collection::copyFrom(const Collection& other)
{
    if (&other == this)
        return;
    // Holding the other's very keys in its order already (an instance made again from the same
    // prototype), the collection takes the other's values in place: the same result, no node made.
    if (!isEmpty() && sameKeysAs(other)) {
        for (std::size_t i = 0, n = m_items.size() - m_head; i < n; ++i)
            m_items[m_head + i].node->value.assign(other.m_items[other.m_head + i].node->value);
        changed(static_cast<std::uint64_t>(count()) + 1);
        return;
    }
    if (!isEmpty() && retomarBloque(other))
        return;
    if (!isEmpty())
        clear();
    // An empty collection holds no live node: a block of earlier nodes goes.
    if (m_bloque)
        liberarBloque();
    reserve(other.count());
    // The nodes of a copy of some size are made in one allocation (instances are copies of their
    // object's prototype, made by the thousand and often kept).
    const auto nodos = static_cast<std::size_t>(other.count());
    if (kBloques && nodos >= kNodosMinimosBloque) {
        try {
            m_bloque = static_cast<Node*>(::operator new(nodos * sizeof(Node)));
            m_nodosBloque = nodos;
        } catch (const std::bad_alloc&) {
            // Node by node, as any other addition.
        }
    }
    std::size_t libre = 0; // next unused node of the block
    // The other's keys are unique and hashed already: each item is appended with its hash and no
    // lookup. A failure leaves the items copied so far, as a failed add would.
    for (std::size_t i = other.m_head; i < other.m_items.size(); ++i) {
        const Item& from = other.m_items[i];
        // Grow the index before the item goes in, so that adding to it cannot fail afterwards.
        if (from.hash != 0 && m_slots && (m_keyed + 1) * 4 > (m_mask + 1) * 3)
            buildIndex((m_mask + 1) * 2);
        if (m_items.size() == m_items.capacity())
            m_items.reserve(m_items.size() * 2 + 4);
        const bool delBloque = libre < m_nodosBloque;
        void* memoria = delBloque ? static_cast<void*>(m_bloque + libre) : memoriaNodo(sizeof(Node));
        Node* node;
        try {
            node = new (memoria) Node{from.node->value, from.node->key};
        } catch (...) {
            // A node of the block that was not made is never destroyed: it stays unused.
            if (!delBloque)
                liberarNodo(memoria);
            throw;
        }
        if (delBloque)
            ++libre;
        m_items.push_back(Item{node, from.hash});
        if (from.hash != 0) {
            ++m_keyed;
            if (m_slots)
                indexAdd(node, from.hash);
        }
        changed();
    }
    afterGrowth();
}

bool Collection::retomarBloque(const Collection& other)
{
    // A copy whose items were since only written and moved holds the other's keys in its block,
    // in the other's order: the block's order is taken again, with the other's values and keys,
    // the same items a new copy would make. Each of the block's nodes is live when every item's
    // node is one of them and there are as many items as nodes.
    const std::size_t n = m_nodosBloque;
    if (n == 0 || static_cast<std::size_t>(count()) != n || static_cast<std::size_t>(other.count()) != n
        || m_keyed != other.m_keyed)
        return false;
    const auto inicio = reinterpret_cast<std::uintptr_t>(m_bloque);
    const auto fin = inicio + n * sizeof(Node);
    for (std::size_t i = m_head; i < m_items.size(); ++i) {
        const auto p = reinterpret_cast<std::uintptr_t>(m_items[i].node);
        if (p < inicio || p >= fin)
            return false;
    }
    for (std::size_t k = 0; k < n; ++k) {
        const QString& mia = m_bloque[k].key;
        const QString& suya = other.m_items[other.m_head + k].node->key;
        if (mia.size() != suya.size() || (mia.constData() != suya.constData() && mia != suya))
            return false;
    }
    // The index a new copy of this size would have; a failure to build it leaves the items as
    // they are.
    if ((n > static_cast<std::size_t>(kScanLimit)) != hasKeyIndex()) {
        if (hasKeyIndex()) {
            dropIndex();
        } else {
            try {
                buildIndex(indexCapacityFor(n));
            } catch (const std::bad_alloc&) {
                // Lookups scan the items, as after a copy whose index could not be built.
            }
        }
    }
    for (std::size_t k = 0; k < n; ++k) {
        const Item& from = other.m_items[other.m_head + k];
        Node& node = m_bloque[k];
        node.value.assign(from.node->value);
        if (node.key.constData() != from.node->key.constData())
            node.key = from.node->key;
        m_items[k] = Item{&node, from.hash};
    }
    m_items.resize(n);
    m_head = 0;
    // As many changes as emptying and adding each item make.
    changed(static_cast<std::uint64_t>(n) + 1, static_cast<std::uint64_t>(n) + 1);
    return true;
}

void Collection::removeMarked(const std::vector<char>& marked)
{
    // The index is rebuilt after the sweep (from the stored hashes) rather than edited per item.
    const bool indexed = m_slots != nullptr;
    bool keyedGone = false;
    std::size_t out = m_head;
    for (std::size_t i = m_head; i < m_items.size(); ++i) {
        const std::size_t position = i - m_head + 1;
        if (position < marked.size() && marked[position]) {
            if (m_items[i].hash != 0) {
                if (!keyedGone && indexed)
                    dropIndex();
                keyedGone = true;
                --m_keyed;
            }
            destroy(m_items[i].node);
            continue;
        }
        if (out != i)
            m_items[out] = m_items[i];
        ++out;
    }
    if (out == m_items.size())
        return;
    m_items.resize(out);
    changed();
    if (keyedGone && indexed && m_keyed > 0 && count() > kScanLimit / 2) {
        try {
            buildIndex(indexCapacityFor(m_keyed));
        } catch (const std::bad_alloc&) {
            // Lookups scan the items until the next growth builds the index again.
        }
    }
    afterShrink();
}

bool Collection::contains(const QString& key) const
{
    return !key.isEmpty() && findNode(Probe(key)) != nullptr;
}

const Variant* Collection::find(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    const Node* node = findNode(Probe(key));
    return node ? &node->value : nullptr;
}

const Variant* Collection::find(const Key& key) const
{
    if (key.m_hash == 0 || m_keyed == 0)
        return nullptr;
    const std::size_t n = m_items.size() - m_head;
    // The hinted item stored under the key's very text (a key without a folded form is its own):
    // the one the probe below would match there, known without making it.
    if (key.m_hint < n && key.m_folded.isEmpty()) {
        const Item& item = m_items[m_head + key.m_hint];
        if (item.hash == key.m_hash && item.node->key.constData() == key.m_key.constData()
            && item.node->key.size() == key.m_key.size())
            return &item.node->value;
    }
    const Probe probe(key);
    // Collections built alike hold the key at the same place: the hinted item is tried first, and
    // a scan notes where it found the key (only a guess for the next lookup, checked then).
    // Instances laid out two ways (written in different orders) are read in turn: the place before
    // the last is tried too.
    for (const std::size_t hint : {key.m_hint, key.m_hintAnterior}) {
        if (hint < n) {
            const Item& item = m_items[m_head + hint];
            if (item.hash == key.m_hash && probe.matches(*item.node))
                return &item.node->value;
        }
    }
    if (m_slots) {
        const Node* node = findNode(probe);
        return node ? &node->value : nullptr;
    }
    const std::size_t i = findPosition(probe);
    if (i == npos)
        return nullptr;
    key.m_hintAnterior = key.m_hint;
    key.m_hint = i;
    return &m_items[m_head + i].node->value;
}

Collection::Key::Key(const QString& key) : m_key(key)
{
    if (key.isEmpty())
        return;
    const Probe probe(key);
    m_folded = probe.folded;
    m_hash = probe.hash;
}

QString permanentText(const QString& text)
{
    if (text.isNull())
        return text;
    static const char16_t vacio[1] = { 0 };
    if (text.isEmpty())
        return QString::fromRawData(reinterpret_cast<const QChar*>(vacio), 0);
    // Never destroyed: the texts outlive every collection, those of globals included.
    static std::mutex cerrojo;
    static auto* const textos = new QSet<QString>();
    const std::lock_guard<std::mutex> guarda(cerrojo);
    auto it = textos->constFind(text);
    if (it == textos->constEnd())
        it = textos->insert(QString(text.constData(), text.size())); // a copy no one else holds
    return QString::fromRawData(it->constData(), it->size());
}

const QString& Collection::keyAt(int position) const
{
    return m_items[m_head + checkedIndex(position)].node->key;
}

int Collection::indexOf(const QString& key) const
{
    if (key.isEmpty())
        return 0;
    const std::size_t position = findPosition(Probe(key));
    return position == npos ? 0 : static_cast<int>(position) + 1;
}

} // namespace kv
