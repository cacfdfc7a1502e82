// Typed reads out of a property bag (a keyed collection handed in by the caller).
#pragma once

#include "core/Collection.h"
#include "core/Currency.h"
#include "core/Variant.h"

#include <QString>
#include <cstdint>

namespace eg41 {

// Every key argument may hold a key text or a 1-based position. The typed reads give their
// default (empty text, 0) for a missing, empty or null item and raise the runtime's conversion
// error (13, or 6 out of range) for an item that cannot be converted.
class clsColPropiedades {
public:
    // Keeps a reference to the caller's collection (later changes are seen).
    void colPropiedades(kv::CollectionPtr p_col) { m_col = std::move(p_col); }

    // The item itself; a missing item raises the collection's error.
    kv::Variant Propiedad(const kv::Variant& p_varClave) const;
    QString strPropiedad(const kv::Variant& p_varClave) const;
    std::int32_t lngPropiedad(const kv::Variant& p_varClave) const;
    std::int16_t intPropiedad(const kv::Variant& p_varClave) const;
    kv::Currency curPropiedad(const kv::Variant& p_varClave) const;
    double dblPropiedad(const kv::Variant& p_varClave) const;
    // True when there is an item for the key or position (copied into p_varValor when given).
    bool booExiste(const kv::Variant& p_varClave, kv::Variant* p_varValor = nullptr) const;
    // True when the item exists and is neither empty nor null (copied into p_varValor when given).
    bool booTieneValor(const kv::Variant& p_varClave, kv::Variant* p_varValor = nullptr) const;

private:
    kv::CollectionPtr m_col;
};

} // namespace eg41
