#include "Collection.h"

#include "Error.h"

namespace kv {

namespace {

constexpr char16_t lowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

bool isAscii(QStringView s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

// FNV-1a over the UTF-16 units with ASCII letters lowered: the same value for a folded key and for
// an ASCII key of any case.
std::size_t Collection::KeyHash::operator()(QStringView folded) const noexcept
{
    std::uint64_t h = 14695981039346656037ull;
    for (const QChar c : folded) {
        h ^= lowerAscii(c.unicode());
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h);
}

bool Collection::KeyEqual::operator()(const AsciiKey& a, const QString& folded) const noexcept
{
    if (a.text.size() != folded.size())
        return false;
    const QChar* f = folded.constData();
    for (qsizetype i = 0; i < folded.size(); ++i)
        if (lowerAscii(a.text[i].unicode()) != f[i].unicode())
            return false;
    return true;
}

Collection::KeyMap::const_iterator Collection::findKey(const QString& key) const
{
    if (isAscii(key))
        return m_keys.find(AsciiKey{key});
    return m_keys.find(key.toCaseFolded());
}

const Variant& Collection::const_iterator::operator*() const
{
    return (*m_it)->value;
}

void Collection::insertAt(std::size_t index, const Variant& value, const QString& key)
{
    auto node = std::make_shared<Node>(Node{value, key});
    // One lookup: the folded key goes in unless an equal one is there.
    if (!key.isEmpty() && !m_keys.try_emplace(key.toCaseFolded(), node).second)
        throw vb::Error(vb::errDuplicateKey);
    // Small collections are the common case: room for a few items in one allocation.
    if (m_items.capacity() == 0)
        m_items.reserve(4);
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(m_head + index), std::move(node));
    ++m_revision;
}

std::size_t Collection::checkedIndex(int position) const
{
    if (position < 1 || position > count())
        throw vb::Error(vb::errSubscript);
    return static_cast<std::size_t>(position - 1);
}

std::shared_ptr<Collection::Node> Collection::nodeFor(const QString& key) const
{
    // An empty key is never present: reading or removing it fails like a missing one.
    if (!key.isEmpty()) {
        const auto it = findKey(key);
        if (it != m_keys.end())
            return it->second;
    }
    throw vb::Error(vb::errInvalidCall);
}

std::size_t Collection::indexOfNode(const Node* node) const
{
    for (std::size_t i = m_head; i < m_items.size(); ++i)
        if (m_items[i].get() == node)
            return i - m_head;
    throw vb::Error(vb::errInvalidCall);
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
    insertAt(indexOfNode(nodeFor(beforeKey).get()), value, key);
}

void Collection::addAfter(const Variant& value, const QString& afterKey, const QString& key)
{
    insertAt(indexOfNode(nodeFor(afterKey).get()) + 1, value, key);
}

const Variant& Collection::item(int position) const
{
    return m_items[m_head + checkedIndex(position)]->value;
}

const Variant& Collection::item(const QString& key) const
{
    return nodeFor(key)->value;
}

void Collection::set(int position, const Variant& value)
{
    m_items[m_head + checkedIndex(position)]->value = value;
    ++m_revision;
}

void Collection::set(const QString& key, const Variant& value)
{
    nodeFor(key)->value = value;
    ++m_revision;
}

void Collection::remove(int position)
{
    const std::size_t i = checkedIndex(position);
    const Node& node = *m_items[m_head + i];
    if (!node.key.isEmpty())
        m_keys.erase(findKey(node.key));
    eraseAt(i);
    ++m_revision;
}

void Collection::eraseAt(std::size_t index)
{
    if (index == 0) {
        m_items[m_head++].reset();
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
    const auto node = nodeFor(key);
    remove(static_cast<int>(indexOfNode(node.get())) + 1);
}

void Collection::moveToEnd(const QString& key, const Variant& value)
{
    const auto node = nodeFor(key);
    const std::size_t i = indexOfNode(node.get());
    // The stored folded key already equals the new key's fold (the lookup matched it).
    node->value = value;
    node->key = key;
    if (i + 1 != static_cast<std::size_t>(count())) {
        eraseAt(i);
        m_items.push_back(node);
    }
    m_revision += 2;
}

void Collection::clear()
{
    m_items.clear();
    m_head = 0;
    m_keys.clear();
    ++m_revision;
}

void Collection::removeMarked(const std::vector<char>& marked)
{
    std::size_t out = m_head;
    for (std::size_t i = m_head; i < m_items.size(); ++i) {
        const std::size_t position = i - m_head + 1;
        if (position < marked.size() && marked[position]) {
            if (!m_items[i]->key.isEmpty())
                m_keys.erase(findKey(m_items[i]->key));
            continue;
        }
        if (out != i)
            m_items[out] = std::move(m_items[i]);
        ++out;
    }
    if (out == m_items.size())
        return;
    m_items.resize(out);
    ++m_revision;
}

bool Collection::contains(const QString& key) const
{
    return !key.isEmpty() && findKey(key) != m_keys.end();
}

const Variant* Collection::find(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    const auto it = findKey(key);
    return it == m_keys.end() ? nullptr : &it->second->value;
}

QString Collection::keyAt(int position) const
{
    return m_items[m_head + checkedIndex(position)]->key;
}

int Collection::indexOf(const QString& key) const
{
    if (key.isEmpty())
        return 0;
    const auto it = findKey(key);
    if (it == m_keys.end())
        return 0;
    return static_cast<int>(indexOfNode(it->second.get())) + 1;
}

} // namespace kv
