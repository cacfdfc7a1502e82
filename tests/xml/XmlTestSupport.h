// Helpers of the XML filing library's tests.
#pragma once

#include "TestSupport.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
