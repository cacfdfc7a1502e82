// Currency: a signed 64-bit amount scaled by 10,000 (four exact decimals), as the original runtime.
#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace kv {

class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;
    // Whole units; overflow is runtime error 6.
    static Currency fromUnits(std::int64_t units);
    // Raw value in ten-thousandths.
    static constexpr Currency fromRaw(std::int64_t raw) { Currency c; c.m_raw = raw; return c; }
    // Rounds half to even at the fourth decimal; out of range or not finite is error 6.
    static Currency fromDouble(double value);
    // Reads an exact decimal text: optional sign, digits, optional "." (or the given separator)
    // and up to any number of decimals (rounded half to even at the fourth). Blanks around are
    // allowed. Empty optional when the text is not such a number or is out of range.
    static std::optional<Currency> parse(const QString& text, QChar separator = QLatin1Char('.'));

    constexpr std::int64_t raw() const { return m_raw; }
    double toDouble() const { return static_cast<double>(m_raw) / Scale; }
    bool isZero() const { return m_raw == 0; }
    bool isNegative() const { return m_raw < 0; }
    // Whole part (truncated toward zero) and fraction digits (0..9999, sign dropped).
    std::int64_t wholePart() const { return m_raw / Scale; }
    // (The remainder is taken before the sign is dropped: the lowest amount has no opposite.)
    int fractionRaw() const
    {
        const int r = static_cast<int>(m_raw % Scale);
        return r < 0 ? -r : r;
    }

    // "#0.0000" with "." as decimal point: "-12.5000".
    QString toFixed4() const;
    // Shortest exact text with the given decimal separator: "12.5", "-0.0001", "3".
    QString toPlain(QChar separator = QLatin1Char('.')) const;

    Currency operator-() const;
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    // Exact product rounded half to even at the fourth decimal.
    Currency operator*(Currency other) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency, Currency) = default;

private:
    std::int64_t m_raw = 0;
};

} // namespace kv
