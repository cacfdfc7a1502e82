// Typed reads out of a property bag.
#include "clsColPropiedades.h"

#include "core/Error.h"
#include "core/vb.h"

#include <QRegularExpression>

namespace eg41 {

namespace {

// The runtime's numeric coercion of a value: numbers as they are, Booleans -1/0, texts that read
// as a number (one "," or "." before the decimals); anything else is a type mismatch.
double numberOf(const kv::Variant& v)
{
    if (v.isNumeric())
        return v.toDouble();
    if (v.type() == kv::VarType::Boolean)
        return v.toBool() ? -1 : 0;
    // A text passes with at most one separator, so "1,5" becomes "1.5" and gives 1.5, while
    // "1.234,5" has two, fails the match and ends in the type mismatch below.
    if (v.isString()) {
        static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
        QString text = v.toString();
        if (number.match(text).hasMatch())
            return text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble();
    }
    throw vb::Error(vb::errTypeMismatch);
}

} // namespace

kv::Variant clsColPropiedades::Propiedad(const kv::Variant& p_varClave) const
{
    // Without a collection this raises an error instead of reading through a null pointer;
    // booExiste turns that error into false.
    if (!m_col)
        throw vb::Error(vb::errObjectNotSet);
    // The type of the argument decides: the text "2" is looked up as a key, the number 2 as a
    // position.
    if (p_varClave.isString())
        return m_col->item(p_varClave.toString());
    return m_col->item(vb::CLng(p_varClave.toDouble()));
}

bool clsColPropiedades::booExiste(const kv::Variant& p_varClave, kv::Variant* p_varValor) const
{
    try {
        // Absence is found by trying the read, so any runtime error from Propiedad counts as "not
        // there", a missing collection included. The caller's variable is written only after a
        // successful read and keeps its old value otherwise.
        const kv::Variant value = Propiedad(p_varClave);
        if (p_varValor)
            *p_varValor = value;
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

bool clsColPropiedades::booTieneValor(const kv::Variant& p_varClave, kv::Variant* p_varValor) const
{
    kv::Variant value;
    // The item goes into a local first, so an empty or null one never reaches the caller's
    // variable.
    if (!booExiste(p_varClave, &value) || value.isEmpty() || value.isNull())
        return false;
    if (p_varValor)
        *p_varValor = value;
    return true;
}

QString clsColPropiedades::strPropiedad(const kv::Variant& p_varClave) const
{
    kv::Variant value;
    return booTieneValor(p_varClave, &value) ? vb::CStr(value) : QString();
}

std::int32_t clsColPropiedades::lngPropiedad(const kv::Variant& p_varClave) const
{
    kv::Variant value;
    // The conversion runs outside booExiste's try block, so an unconvertible item raises its error
    // to the caller instead of reading as 0.
    return booTieneValor(p_varClave, &value) ? vb::CLng(numberOf(value)) : 0;
}

std::int16_t clsColPropiedades::intPropiedad(const kv::Variant& p_varClave) const
{
    kv::Variant value;
    return booTieneValor(p_varClave, &value) ? vb::CInt(numberOf(value)) : std::int16_t(0);
}

kv::Currency clsColPropiedades::curPropiedad(const kv::Variant& p_varClave) const
{
    kv::Variant value;
    if (!booTieneValor(p_varClave, &value))
        return {};
    // A currency item is returned directly because the trip through double below could round a
    // large amount.
    if (value.type() == kv::VarType::Currency)
        return value.toCurrency();
    return kv::Currency::fromDouble(numberOf(value));
}

double clsColPropiedades::dblPropiedad(const kv::Variant& p_varClave) const
{
    kv::Variant value;
    return booTieneValor(p_varClave, &value) ? numberOf(value) : 0;
}

} // namespace eg41
