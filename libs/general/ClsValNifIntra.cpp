// Intra-community VAT number validator.
#include "ClsValNifIntra.h"

#include "CaracteresEG41.h"

#include "core/vb.h"

#include <QList>
#include <initializer_list>

namespace eg41 {

namespace {

struct CountryGroup {
    std::initializer_list<const char*> codes;
    bool digitsOnly;
    std::initializer_list<int> lengths;
};

// Tested in this order; codes compare exactly (case-sensitive).
const CountryGroup kGroups[] = {
    { { "DK", "FI", "LU", "SI", "HU", "MT" }, true, { 8 } },
    { { "CZ" }, true, { 8, 9, 10 } },
    { { "IE" }, false, { 8 } },
    { { "AT", "CY" }, false, { 9 } },
    { { "DE", "EL", "PT", "EE" }, true, { 9 } },
    { { "BG" }, true, { 9, 10 } },
    { { "LT" }, true, { 9, 12 } },
    { { "PL", "SK", "BE" }, true, { 10 } },
    { { "RO" }, true, { 2, 3, 4, 5, 6, 7, 8, 9, 10 } },
    { { "FR" }, false, { 11 } },
    { { "IT", "LV" }, true, { 11 } },
    { { "NL" }, false, { 12 } },
    { { "SE" }, true, { 12 } },
    { { "GB" }, false, { 5, 9, 12 } },
};

const CountryGroup* findGroup(const QString& code)
{
    for (const auto& group : kGroups)
        for (const char* c : group.codes)
            if (code == QLatin1String(c))
                return &group;
    return nullptr;
}

// True when every character is a decimal digit (true for an empty text).
bool ComprobarNumeroNif(const QString& text)
{
    for (const QChar c : text)
        if (!detail::isDigit(c))
            return false;
    return true;
}

} // namespace

bool ClsValNifIntra::booValidarNifIntracomunitario() const
{
    const QString number = vb::Trim(m_strNifIntraComunitario);
    const CountryGroup* group = findGroup(vb::Trim(m_strCodPais));
    if (!group)
        return false;
    if (group->digitsOnly && !ComprobarNumeroNif(number))
        return false;
    for (const int length : group->lengths)
        if (number.size() == length)
            return true;
    return false;
}

} // namespace eg41
