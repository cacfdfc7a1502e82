/*
 * Writes a collection's values one after another into a byte block, each behind a tag, and
 * rebuilds the collection from it. pack goes through the items in order, packs inner collections
 * recursively into a list of children, and takes the keys from a layout shared through Layouts.
 * unpack copies that layout's prototype and reads the block in the same order. The block holds no
 * count or positions, so the two switches must agree on every tag and on the exact bytes that
 * follow it.
 */
#include "PackedCollection.h"

#include "Currency.h"

#include <cstring>
#include <typeinfo>

namespace kv {

namespace {

// One byte of kind before each value; texts say their length and width.
enum Tag : unsigned char {
    tEmpty,
    tNull,
    tInteger,
    tLong,
    tDouble,
    tCurrency,
    tBoolFalse,
    tBoolTrue,
    tNullText, // a null text (not the same as an empty one)
    tNarrowText, // length, then one byte a character (each below 256)
    tWideText, // length, then two bytes a character
    tNothing, // an object reference to nothing
    tPacked, // a collection held by this one only, packed in turn: its place among the children
};

// Copied with memcpy because values follow tags and texts of any length, so their place in the
// block is seldom aligned for T.
template <typename T>
void put(std::vector<unsigned char>& out, T value)
{
    const std::size_t at = out.size();
    out.resize(at + sizeof(T));
    std::memcpy(out.data() + at, &value, sizeof(T));
}

// Moves p past the value. T must be the very type that put wrote, or all that follows is read out
// of step.
template <typename T>
T get(const unsigned char*& p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    p += sizeof(T);
    return value;
}

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
// Lengths below 128 take one byte, zero included.
void putLength(std::vector<unsigned char>& out, std::size_t n)
{
    while (n >= 0x80) {
        out.push_back(static_cast<unsigned char>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<unsigned char>(n));
}

std::size_t getLength(const unsigned char*& p)
{
    std::size_t n = 0;
    for (int shift = 0;; shift += 7) {
        const unsigned char b = *p++;
        n |= static_cast<std::size_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0)
            return n;
    }
}

// Keys match only when identical character by character, case included, and a null key differs
// from an empty one; otherwise a shared layout would give back keys other than those packed. Equal
// data pointers spare the comparison.
bool sameKey(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.isNull() == b.isNull()
        && (a.constData() == b.constData()
            || std::memcmp(a.constData(), b.constData(), static_cast<std::size_t>(a.size()) * sizeof(QChar)) == 0);
}

// Appends the characters of a text one byte each: false, with nothing appended, when one does not
// fit in a byte.
bool putNarrow(std::vector<unsigned char>& out, const char16_t* d, std::size_t n)
{
    const std::size_t at = out.size();
    out.resize(at + n);
    unsigned char* o = out.data() + at;
    for (std::size_t i = 0; i < n; ++i) {
        if (d[i] > 0xFF) {
            out.resize(at);
            return false;
        }
        o[i] = static_cast<unsigned char>(d[i]);
    }
    return true;
}

} // namespace

std::shared_ptr<const PackedCollection::Layouts::Layout> PackedCollection::Layouts::find(const Collection& collection)
{
    const int n = collection.count();
    for (const auto& layout : m_layouts) {
        if (static_cast<int>(layout->keys.size()) != n)
            continue;
        bool same = true;
        // keyAt counts from 1, the vector from 0.
        for (int i = 0; i < n && same; ++i)
            same = sameKey(layout->keys[static_cast<std::size_t>(i)], collection.keyAt(i + 1));
        if (same)
            return layout;
    }
    auto layout = std::make_shared<Layout>();
    layout->keys.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        layout->keys.push_back(collection.keyAt(i));
        layout->prototype.add(Variant(), collection.keyAt(i));
    }
    constexpr std::size_t kMaxLayouts = 32;
    // Once the list is full the new layout is still returned, but only its packed collection holds
    // it, and the next collection with those keys builds another.
    if (m_layouts.size() < kMaxLayouts)
        m_layouts.push_back(layout);
    return layout;
}

std::shared_ptr<PackedCollection> PackedCollection::pack(const Collection& collection, Layouts& layouts)
{
    // The values are written in a buffer kept from one call to the next (the block is then made
    // to their size); a collection within this one is written in one of its own.
    thread_local std::vector<unsigned char> buffer;
    // Clearing keeps the capacity, so later calls on this thread seldom allocate.
    buffer.clear();
    return pack(collection, layouts, buffer);
}

std::shared_ptr<PackedCollection> PackedCollection::pack(
    const Collection& collection, Layouts& layouts, std::vector<unsigned char>& out)
{
    // Only a first guess at the room; the buffer grows past it when texts need more.
    out.reserve(static_cast<std::size_t>(collection.count()) * 16);
    std::vector<std::shared_ptr<const PackedCollection>> children;
    for (const Variant& v : collection) {
        switch (v.type()) {
        case VarType::Empty:
            out.push_back(tEmpty);
            break;
        case VarType::Null:
            out.push_back(tNull);
            break;
        case VarType::Integer:
            out.push_back(tInteger);
            put(out, v.toInteger());
            break;
        case VarType::Long:
            out.push_back(tLong);
            put(out, v.toLong());
            break;
        case VarType::Double:
            out.push_back(tDouble);
            put(out, v.toDouble());
            break;
        case VarType::Currency:
            out.push_back(tCurrency);
            put(out, v.toCurrency().raw());
            break;
        case VarType::Boolean:
            out.push_back(v.toBool() ? tBoolTrue : tBoolFalse);
            break;
        case VarType::String: {
            const QString& s = v.toString();
            // Tested first because a null text also has size 0 and would come back as an empty
            // one.
            if (s.isNull()) {
                out.push_back(tNullText);
                break;
            }
            // The text is taken as narrow and the tag's place remembered. If a character does not
            // fit, only the tag is rewritten: the length counts characters, not bytes, so it holds
            // for both widths.
            const std::size_t tag = out.size();
            out.push_back(tNarrowText);
            const auto n = static_cast<std::size_t>(s.size());
            putLength(out, n);
            const char16_t* const d = reinterpret_cast<const char16_t*>(s.constData());
            if (!putNarrow(out, d, n)) {
                out[tag] = tWideText;
                const std::size_t at = out.size();
                out.resize(at + n * sizeof(char16_t));
                std::memcpy(out.data() + at, d, n * sizeof(char16_t));
            }
            break;
        }
        case VarType::Object: {
            const ObjectPtr o = v.toObject();
            if (!o) {
                out.push_back(tNothing);
                break;
            }
            // A plain collection nobody else holds (the item and o here) is packed with this one:
            // unpacked, it comes back as a new collection, which nobody can tell apart.
            const auto& objeto = *o;
            // The exact type is required, as a class derived from Collection would come back as a
            // plain one. The same collection listed twice here counts three owners with o and is
            // refused, since unpacking would split it in two.
            if (typeid(objeto) != typeid(Collection) || o.use_count() > 2)
                return nullptr;
            // The child needs its own buffer because out already holds the first values of this
            // collection.
            std::vector<unsigned char> own;
            auto child = pack(static_cast<const Collection&>(*o), layouts, own);
            // One value that cannot be packed, at any depth, gives up the whole collection; the
            // original is left untouched.
            if (!child)
                return nullptr;
            children.push_back(std::move(child));
            out.push_back(tPacked);
            // The block stores the child's index in m_children, which unpack uses to find it.
            put(out, static_cast<std::uint32_t>(children.size() - 1));
            break;
        }
        default:
            // Dates and other objects stay in a collection.
            return nullptr;
        }
    }
    auto packed = std::make_shared<PackedCollection>();
    if (!children.empty())
        packed->m_children = std::make_unique<std::vector<std::shared_ptr<const PackedCollection>>>(std::move(children));
    // Looked up only after all values were accepted, so a refused collection does not take one of
    // the limited places with its own keys.
    packed->m_layout = layouts.find(collection);
    packed->m_size = static_cast<std::uint32_t>(out.size());
    packed->m_bytes = std::make_unique_for_overwrite<unsigned char[]>(out.size());
    if (!out.empty())
        std::memcpy(packed->m_bytes.get(), out.data(), out.size());
    return packed;
}

// Leaves the block as it is, so it can be called again; each call builds new collections, inner
// ones included.
CollectionPtr PackedCollection::unpack() const
{
    auto c = Collection::create();
    c->copyFrom(m_layout->prototype);
    const unsigned char* p = m_bytes.get();
    // The count comes from the prototype, which has one item for each value in the block.
    for (int posicion = 1, total = c->count(); posicion <= total; ++posicion) {
        Variant v;
        switch (*p++) {
        // v is already Empty.
        case tEmpty:
            break;
        case tNull:
            v = Variant::null();
            break;
        case tInteger:
            // The type read also picks the Variant constructor, and so the kind: 16 bits give an
            // Integer, 32 a Long.
            v = get<std::int16_t>(p);
            break;
        case tLong:
            v = get<std::int32_t>(p);
            break;
        case tDouble:
            v = get<double>(p);
            break;
        case tCurrency:
            v = Currency::fromRaw(get<std::int64_t>(p));
            break;
        case tBoolFalse:
            v = false;
            break;
        case tBoolTrue:
            v = true;
            break;
        case tNullText:
            v = QString();
            break;
        case tNarrowText: {
            const std::size_t n = getLength(p);
            QString s(static_cast<qsizetype>(n), Qt::Uninitialized);
            QChar* d = s.data();
            // Each byte is the character's own code, as putNarrow took only those up to 0xFF.
            for (std::size_t i = 0; i < n; ++i)
                d[i] = QChar(static_cast<char16_t>(p[i]));
            p += n;
            v = std::move(s);
            break;
        }
        case tNothing:
            // An Object holding no reference, which is not the same kind as Empty.
            v = ObjectPtr();
            break;
        case tPacked:
            v = (*m_children)[get<std::uint32_t>(p)]->unpack();
            break;
        case tWideText: {
            const std::size_t n = getLength(p);
            QString s(static_cast<qsizetype>(n), Qt::Uninitialized);
            std::memcpy(static_cast<void*>(s.data()), p, n * sizeof(char16_t));
            p += n * sizeof(char16_t);
            v = std::move(s);
            break;
        }
        }
        c->set(posicion, v);
    }
    return c;
}

} // namespace kv
