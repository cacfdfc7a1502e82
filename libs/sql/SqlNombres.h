// Names of connections, tables and columns as the SQL manager compares and writes them.
#pragma once

#include "core/vb.h"

#include <QString>

namespace gsql::detail {

// A definition name as it is compared: upper case, blanks at both ends removed.
inline QString strNormalizado(const QString& s)
{
    return vb::Trim(vb::UCase(s));
}

// A table's or a column's name inside SQL text: the normalised name between square brackets.
inline QString strNombreSQL(const QString& s)
{
    return QLatin1Char('[') + strNormalizado(s) + QLatin1Char(']');
}

} // namespace gsql::detail
