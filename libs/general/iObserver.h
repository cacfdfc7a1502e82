// Observer interface: an observed object calls obsUpdate on every registered observer.
#pragma once

#include "core/Variant.h"

namespace eg41 {

class iObserver {
public:
    virtual ~iObserver() = default;
    // The library's own member does nothing.
    virtual void obsUpdate(const kv::Variant& p_varDatos = kv::Variant(std::int32_t(0))) { (void)p_varDatos; }
};

} // namespace eg41
