// Internal to the ClsFormato sources: telling a format's items apart and reaching them as what
// they are.
#pragma once

#include "ClsCampo.h"
#include "clsTabla.h"

#include "core/Error.h"

#include <memory>

namespace gfic::formato_items {

inline bool esCampo(const std::shared_ptr<ItemFormato>& i)
{
    return i->strTipoObjeto() == QLatin1String("CAMPO");
}

// The item as a field; a type mismatch when it is none.
inline ClsCampoPtr comoCampo(const std::shared_ptr<ItemFormato>& i)
{
    auto c = std::dynamic_pointer_cast<ClsCampo>(i);
    if (!c)
        throw vb::Error(vb::errTypeMismatch);
    return c;
}

// The item as a repeated table; a type mismatch when it is none.
inline clsTablaPtr comoTabla(const std::shared_ptr<ItemFormato>& i)
{
    auto t = std::dynamic_pointer_cast<clsTabla>(i);
    if (!t)
        throw vb::Error(vb::errTypeMismatch);
    return t;
}

} // namespace gfic::formato_items
