// Keyed collection that can also tell the key at a position and the position of a key.
#pragma once

#include "core/Collection.h"
#include "core/Variant.h"

#include <QString>
#include <cstdint>

namespace eg41 {

// Items with optional keys (compared without regard to case). No member raises: a duplicate key
// adds nothing, a missing item reads as an empty value. Positions always follow the items, also
// after a removal.
class clsColeccion {
public:
    clsColeccion() = default;
    ~clsColeccion() { Clear(); }
    clsColeccion(const clsColeccion&) = delete;
    clsColeccion& operator=(const clsColeccion&) = delete;

    // A blank key adds the item without key.
    void Add(const kv::Variant& p_varItem, const QString& p_strClave = {});
    // Removes the item with the key, or at the position when that item has a key; an item added
    // without key cannot be removed, and a missing key or position removes nothing.
    void Remove(const kv::Variant& p_varClave);
    // The item under a key (text) or at a position (number); an empty value when there is none.
    kv::Variant Item(const kv::Variant& p_varClave) const;
    // The key of the item at a position; "" when there is none or the item has no key.
    QString strClave(std::int32_t p_lngIndice) const;
    // The position of the item with the key; 0 when absent.
    std::int32_t lngIndice(const QString& p_strClave) const;
    std::int32_t lngCount() const;
    void Clear();

    // Iteration over the items in order.
    kv::Collection::const_iterator begin() const;
    kv::Collection::const_iterator end() const;

private:
    // Position addressed by a key or position argument; 0 when it addresses nothing.
    int positionOf(const kv::Variant& keyOrPosition) const;

    kv::CollectionPtr m_colElementos;
};

} // namespace eg41
