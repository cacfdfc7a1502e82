// Readable failure output for the value tests, and amounts written as decimal texts.
#pragma once

#include "TestSupport.h"
#include "core/Currency.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
inline void PrintTo(const Currency& c, std::ostream* os) { *os << c.toFixed4().toStdString(); }
} // namespace kv

namespace valtest {

inline QString q(const char* s) { return QString::fromUtf8(s); }

// An exact amount from its decimal text ("-12.05").
inline kv::Currency amount(const char* text) { return *kv::Currency::parse(QString::fromUtf8(text)); }

} // namespace valtest
