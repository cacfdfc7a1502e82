// Helpers of the form support tests.
#pragma once

#include "TestSupport.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace formstest {

inline QString q(const char* s) { return QString::fromUtf8(s); }

} // namespace formstest
