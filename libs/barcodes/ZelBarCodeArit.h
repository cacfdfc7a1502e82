// 16-bit arithmetic of the barcode control: every result outside -32768..32767 is vb::Error 6.
#pragma once

#include "core/Error.h"
#include "core/cp1252.h"

#include <QString>

#include <cstdint>

namespace gdll::bc {

inline std::int16_t i16(long long v)
{
    if (v < -32768 || v > 32767)
        throw vb::Error(vb::errOverflow);
    return static_cast<std::int16_t>(v);
}
inline std::int16_t add(long long a, long long b) { return i16(a + b); }
inline std::int16_t mul(long long a, long long b) { return i16(a * b); }

// The character's code in the single-byte code page, or -1 when it has none.
inline int codigo(QChar c)
{
    return cp1252::byteOf(c);
}

// Whole value of a digit character, 0 for any other character (as a numeric reading of it).
inline int valorDigito(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
}

} // namespace gdll::bc
