#include "Collection.h"

#include "Error.h"

namespace kv {

const Variant& Collection::const_iterator::operator*() const
{
    return (*m_it)->value;
}

void Collection::insertAt(std::size_t index, const Variant& value, const QString& key)
{
    auto node = std::make_shared<Node>(Node{value, key});
    if (!key.isEmpty()) {
        const QString k = fold(key);
        if (m_keys.contains(k))
            throw vb::Error(vb::errDuplicateKey);
        m_keys.insert(k, node);
    }
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), std::move(node));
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
        auto it = m_keys.constFind(fold(key));
        if (it != m_keys.constEnd())
            return it.value();
    }
    throw vb::Error(vb::errInvalidCall);
}

std::size_t Collection::indexOfNode(const Node* node) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == node)
            return i;
    throw vb::Error(vb::errInvalidCall);
}

void Collection::add(const Variant& value, const QString& key)
{
    insertAt(m_items.size(), value, key);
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
    return m_items[checkedIndex(position)]->value;
}

const Variant& Collection::item(const QString& key) const
{
    return nodeFor(key)->value;
}

void Collection::set(int position, const Variant& value)
{
    m_items[checkedIndex(position)]->value = value;
}

void Collection::set(const QString& key, const Variant& value)
{
    nodeFor(key)->value = value;
}

void Collection::remove(int position)
{
    const std::size_t i = checkedIndex(position);
    if (!m_items[i]->key.isEmpty())
        m_keys.remove(fold(m_items[i]->key));
    if (i == 0)
        m_items.pop_front();
    else
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
}

void Collection::remove(const QString& key)
{
    const auto node = nodeFor(key);
    remove(static_cast<int>(indexOfNode(node.get())) + 1);
}

void Collection::clear()
{
    m_items.clear();
    m_keys.clear();
}

bool Collection::contains(const QString& key) const
{
    return !key.isEmpty() && m_keys.contains(fold(key));
}

QString Collection::keyAt(int position) const
{
    return m_items[checkedIndex(position)]->key;
}

int Collection::indexOf(const QString& key) const
{
    if (!contains(key))
        return 0;
    return static_cast<int>(indexOfNode(m_keys.value(fold(key)).get())) + 1;
}

} // namespace kv
