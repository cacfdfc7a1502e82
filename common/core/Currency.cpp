/*
 * Does exact arithmetic on amounts held as a 64-bit count of ten-thousandths, and turns them to
 * and from text. Integer results are worked out in 128 bits and narrowed by checked, which throws
 * error 6 when they no longer fit. parse answers an empty optional instead of throwing. toPlain
 * trims the text that toFixed4 builds.
 */
#include "Currency.h"

#include "Error.h"

#include <cmath>
#include <limits>

namespace kv {

namespace {

// Rounds a 128-bit numerator divided by a positive denominator half to even.
__int128 divRoundHalfEven(__int128 num, __int128 den)
{
    __int128 q = num / den;
    __int128 r = num % den;
    if (r < 0)
        r = -r;
    const __int128 twice = r * 2;
    // The sign comes from num because q may be 0. With den 10000, 5000 is a tie on even 0 and
    // stays 0, 15000 goes from 1 to 2, and -15000 from -1 to -2.
    if (twice > den || (twice == den && (q % 2 != 0)))
        q += (num < 0) ? -1 : 1;
    return q;
}

Currency checked(__int128 raw)
{
    if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
        throw vb::Error(vb::errOverflow);
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

} // namespace

Currency Currency::fromUnits(std::int64_t units)
{
    return checked(static_cast<__int128>(units) * Scale);
}

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw vb::Error(vb::errOverflow);
    const double scaled = value * Scale;
    // The bound is 2^63 as a double. The highest int64 has no exact double, so the upper test
    // excludes the bound itself; -2^63 is exact and allowed. Casting anything beyond would be
    // undefined.
    if (scaled >= 9.2233720368547758e18 || scaled < -9.2233720368547758e18)
        throw vb::Error(vb::errOverflow);
    // nearbyint under the default rounding mode rounds half to even.
    return fromRaw(static_cast<std::int64_t>(std::nearbyint(scaled)));
}

std::optional<Currency> Currency::parse(const QString& text, QChar separator)
{
    QString t = text;
    int b = 0;
    int e = t.size();
    while (b < e && t.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && t.at(e - 1) == QLatin1Char(' '))
        --e;
    if (b == e)
        return std::nullopt;
    bool negative = false;
    if (t.at(b) == QLatin1Char('-') || t.at(b) == QLatin1Char('+')) {
        negative = t.at(b) == QLatin1Char('-');
        ++b;
    }
    __int128 whole = 0;
    __int128 frac = 0;
    int fracDigits = 0;
    bool sawDigit = false;
    bool sawSep = false;
    bool extraNonZero = false; // digits beyond the fifth decimal, for exact half-to-even
    int fifth = -1;
    for (int i = b; i < e; ++i) {
        const QChar c = t.at(i);
        // A second separator falls through to the digit test and rejects the text.
        if (c == separator && !sawSep) {
            sawSep = true;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        sawDigit = true;
        const int d = c.unicode() - '0';
        if (!sawSep) {
            whole = whole * 10 + d;
            // Keeps whole * 10 and whole * Scale within 128 bits; anything this large is far out
            // of range anyway.
            if (whole > (static_cast<__int128>(1) << 80))
                return std::nullopt;
        } else if (fracDigits < 4) {
            frac = frac * 10 + d;
            ++fracDigits;
        } else if (fifth < 0) {
            fifth = d;
        } else if (d != 0) {
            extraNonZero = true;
        }
    }
    if (!sawDigit)
        return std::nullopt;
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    __int128 raw = whole * Scale + frac;
    // Rounds the magnitude, before the sign: "0.00005" stays 0, "0.00015" goes from 1 to 2, and
    // "0.000051" is past the tie and gives 1.
    if (fifth > 5 || (fifth == 5 && (extraNonZero || raw % 2 != 0)))
        raw += 1;
    // Negated before the range test, since the lowest amount has a magnitude one above the
    // highest.
    if (negative)
        raw = -raw;
    if (raw > std::numeric_limits<std::int64_t>::max() || raw < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return fromRaw(static_cast<std::int64_t>(raw));
}

QString Currency::toFixed4() const
{
    const QString frac = QStringLiteral("%1").arg(fractionRaw(), 4, 10, QLatin1Char('0'));
    // Divided before negating, as the lowest m_raw has no opposite in 64 bits. The sign is written
    // apart because w is 0 for -0.5.
    const unsigned long long w = m_raw < 0 ? static_cast<unsigned long long>(-(m_raw / Scale))
                                           : static_cast<unsigned long long>(m_raw / Scale);
    return (m_raw < 0 ? QStringLiteral("-") : QString()) + QString::number(w) + QLatin1Char('.') + frac;
}

QString Currency::toPlain(QChar separator) const
{
    QString s = toFixed4();
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    // Replaced last: the trimming above relies on "." to stop at.
    s.replace(QLatin1Char('.'), separator);
    return s;
}

Currency Currency::operator-() const
{
    return checked(-static_cast<__int128>(m_raw));
}

Currency Currency::operator+(Currency other) const
{
    return checked(static_cast<__int128>(m_raw) + other.m_raw);
}

Currency Currency::operator-(Currency other) const
{
    return checked(static_cast<__int128>(m_raw) - other.m_raw);
}

Currency Currency::operator*(Currency other) const
{
    // The raw product carries Scale twice, so one is divided out: 1.5 * 2.25 is 15000 * 22500 /
    // 10000 = 33750, or 3.375.
    return checked(divRoundHalfEven(static_cast<__int128>(m_raw) * other.m_raw, Scale));
}

} // namespace kv
