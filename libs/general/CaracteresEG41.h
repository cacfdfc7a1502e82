// Character tests shared by the validators of this library.
#pragma once

#include <QChar>

namespace eg41::detail {

// A decimal digit 0..9; codes are read in ASCII, so other scripts' digits do not count.
inline bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace eg41::detail
