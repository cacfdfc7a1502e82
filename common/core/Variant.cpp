/*
 * Tells which kind of value a Variant holds and reads it out. Each accessor tries its own kind
 * first, then those it widens from, and throws error 13 for the rest; none of them changes the
 * stored value.
 */
#include "Variant.h"

#include "Error.h"

namespace kv {

VarType Variant::type() const
{
    // The index is the position in m_v's type list, not the kind number: a bool is at 8 but its
    // kind is 11. Reordering that list means changing these cases.
    switch (m_v.index()) {
    case 0: return VarType::Empty;
    case 1: return VarType::Null;
    case 2: return VarType::Integer;
    case 3: return VarType::Long;
    case 4: return VarType::Double;
    case 5: return VarType::Currency;
    case 6: return VarType::Date;
    case 7: return VarType::String;
    case 8: return VarType::Boolean;
    default: return VarType::Object;
    }
}

bool Variant::isNumeric() const
{
    switch (type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
    case VarType::Currency: return true;
    default: return false;
    }
}

// A Long is refused even when its value would fit.
std::int16_t Variant::toInteger() const
{
    if (auto p = std::get_if<std::int16_t>(&m_v))
        return *p;
    throw vb::Error(vb::errTypeMismatch);
}

std::int32_t Variant::toLong() const
{
    if (auto p = std::get_if<std::int32_t>(&m_v))
        return *p;
    if (auto p = std::get_if<std::int16_t>(&m_v))
        return *p;
    throw vb::Error(vb::errTypeMismatch);
}

double Variant::toDouble() const
{
    if (auto p = std::get_if<double>(&m_v))
        return *p;
    if (auto p = std::get_if<std::int32_t>(&m_v))
        return *p;
    if (auto p = std::get_if<std::int16_t>(&m_v))
        return *p;
    if (auto p = std::get_if<Currency>(&m_v))
        return p->toDouble();
    throw vb::Error(vb::errTypeMismatch);
}

// Takes a Double too, rounded to four decimals, which may throw error 6. Integer and Long cannot
// overflow here.
Currency Variant::toCurrency() const
{
    if (auto p = std::get_if<Currency>(&m_v))
        return *p;
    if (auto p = std::get_if<std::int32_t>(&m_v))
        return Currency::fromUnits(*p);
    if (auto p = std::get_if<std::int16_t>(&m_v))
        return Currency::fromUnits(*p);
    if (auto p = std::get_if<double>(&m_v))
        return Currency::fromDouble(*p);
    throw vb::Error(vb::errTypeMismatch);
}

QDateTime Variant::toDate() const
{
    if (auto p = std::get_if<QDateTime>(&m_v))
        return *p;
    throw vb::Error(vb::errTypeMismatch);
}

// The reference points into this Variant and holds only until its value is replaced or it is
// destroyed.
const QString& Variant::toString() const
{
    if (auto p = std::get_if<QString>(&m_v))
        return *p;
    throw vb::Error(vb::errTypeMismatch);
}

bool Variant::toBool() const
{
    if (auto p = std::get_if<bool>(&m_v))
        return *p;
    throw vb::Error(vb::errTypeMismatch);
}

// Returns a further owner, which PackedCollection::pack allows for when it reads use_count. An
// empty reference comes back null, without an error.
ObjectPtr Variant::toObject() const
{
    if (auto p = std::get_if<ObjectPtr>(&m_v))
        return *p;
    throw vb::Error(vb::errTypeMismatch);
}

} // namespace kv
