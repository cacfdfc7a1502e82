// Number texts of the field conversions: grouping, splitting, building and rounding amounts.
#include "FCC.h"
#include "ValuesTestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using valtest::amount;
using valtest::q;

// The texts in the other tables are written with these two characters, so when this test fails,
// failures elsewhere probably have the same cause.
TEST(FccNumeros, SeparatorsAreCommaAndDot)
{
    EXPECT_EQ(fcc::strSeparadorDecimal(), q(","));
    EXPECT_EQ(fcc::strSeparadorMiles(), q("."));
}

// The sign is taken off before the groups are counted from the right, so it never gets a dot
// behind it. A minus is put back and a plus is dropped; a sign with no digits gives empty text.
// Spaces are removed, even between sign and digits.
TEST(FccNumeros, PonerSeparadoresMiles)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "-1234", "-1.234" },
        { "+1234", "1.234" },
        { "123456", "123.456" },
        { "1234567", "1.234.567" },
        { "123", "123" },
        { "", "" },
        { "-", "" },
        { "+", "" },
        { " - 12345 ", "-12.345" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(fcc::strPonerSeparadoresMiles(q(c.in)), q(c.out));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Grouping dots vanish because characters other than digits and the chosen separator are ignored.
// Missing parts become "0", so ",5" gives "0" and "5". The sign counts only in front of the
// digits: "7-" has none.
TEST(FccNumeros, SepararNumeroEnPartes)
{
    const struct {
        const char* in;
        const char* separator;
        // Extra digits are cut, not rounded: "0,99999" with 4 leaves "9999". A caller that wants
        // rounding must do it itself.
        std::int16_t maxDecimals;
        const char* sign;
        const char* integer;
        const char* fraction;
    } cases[] = {
        { "-1.234,56789", ",", 4, "-", "1234", "5678" },
        { ",5", ",", 4, "", "0", "5" },
        { "7-", ",", 4, "", "7", "0" },
        { "", ",", 4, "", "0", "0" },
        { "0,12345", ",", 4, "", "0", "1234" },
        { "0,99999", ",", 4, "", "0", "9999" },
        { "+12,3,4", ",", 4, "", "12", "34" }, // further separators change nothing
        { "1a2 3,4b", ",", 4, "", "123", "4" }, // other characters ignored
        { "12,345678", ",", 0, "", "12", "345678" }, // 0 = no cut
        { "12.5", ".", 4, "", "12", "5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // Filled with a wrong text so that a part left untouched is noticed, above all the sign,
        // which is expected to be empty in most rows.
        QString sign = q("x"), integer = q("x"), fraction = q("x");
        fcc::voidSepararNumeroEnPartes(q(c.in), q(c.separator), sign, integer, fraction, c.maxDecimals);
        EXPECT_EQ(sign, q(c.sign));
        EXPECT_EQ(integer, q(c.integer));
        EXPECT_EQ(fraction, q(c.fraction));
    }
}

// The fraction holds the digits that follow the decimal point, so "5" means 0.5 and "0001" means
// 0.0001. The sign covers both parts: "-", "12" and "05" give -12.05. Empty parts count as zero,
// and outer spaces are ignored.
TEST(FccNumeros, FormarCurrency)
{
    const struct {
        const char* sign;
        const char* integer;
        const char* fraction;
        const char* expected;
    } cases[] = {
        { "-", "12", "05", "-12.05" },
        { "", "", "", "0" },
        { " ", " 7 ", " 5 ", "7.5" },
        { "", "0", "9999", "0.9999" },
        { "+", "3", "", "3" },
        { "", "922337203685477", "5807", "922337203685477.5807" },
        { "-", "0", "0001", "-0.0001" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sign) + "|" + c.integer + "|" + c.fraction);
        EXPECT_EQ(fcc::curFormarCurrency(q(c.sign), q(c.integer), q(c.fraction)), amount(c.expected));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(FccNumeros, FormarCurrencyBeyondRangeWarnsAndGivesZero)
{
    // A 16-digit integer part: the amount cannot be built; it is refused whole, not kept as its
    // fraction alone.
    EXPECT_EQ(fcc::curFormarCurrency(q("-"), q("1234567890123456"), q("5")), kv::Currency());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, q("Importe demasiado grande"));
    EXPECT_EQ(kvtest::boxes().last().title, QString());
    EXPECT_EQ(kvtest::boxes().last().style, 64);

    // The largest integer part fits, but the sum with the fraction does not.
    kvtest::boxes().clear();
    // 922337203685477.5807 is the largest amount, so a fraction of 5808 is a single step too far.
    // The range has to be checked on the finished sum, not on the integer part alone.
    EXPECT_EQ(fcc::curFormarCurrency(q(""), q("922337203685477"), q("5808")), kv::Currency());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, q("Importe demasiado grande"));
}

// Halves move away from zero on both sides: 2.345 gives 2.35 and -2.345 gives -2.35. Decimals
// above 4 leave the amount as it is, and negative ones act as 0.
TEST(FccNumeros, RedondearHalfAwayFromZero)
{
    const struct {
        const char* value;
        std::int16_t decimals;
        const char* expected;
    } cases[] = {
        { "2.345", 2, "2.35" },
        { "-2.345", 2, "-2.35" },
        { "2.3449", 2, "2.34" },
        { "0.5", 0, "1" },
        { "-0.5", 0, "-1" },
        { "1.2345", 4, "1.2345" },
        { "-0.004", 2, "0" },
        { "9.995", 2, "10" },
        { "1.23456", 9, "1.2346" },
        { "1.5", -1, "2" },
        { "0", 2, "0" },
        { "0.05", 1, "0.1" },
        { "123.4449", 3, "123.445" },
        { "999999.9999", 0, "1000000" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " to " + std::to_string(c.decimals));
        EXPECT_EQ(fcc::curRedondear(amount(c.value), c.decimals), amount(c.expected));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Over a sweep of scaled values, small and near the ends of the range: the rounded amount is a
// whole number of units of the kept place, at most half a unit away, a half going away from zero.
TEST(FccNumeros, RedondearSweepKeepsTheNearestUnit)
{
    // Raw values count ten-thousandths. The four long literals end in 5000, an exact half when
    // rounding to whole units, to test ties on large amounts too.
    std::vector<std::int64_t> raws = { 0, 1, -1, 49, 50, -50, 4999, 5000, -5000, 5001, -4999,
        899'999'999'999'995'000, -899'999'999'999'995'000, 900'000'000'000'005'000, -900'000'000'000'005'000,
        std::numeric_limits<std::int64_t>::max() / 2 + 5, std::numeric_limits<std::int64_t>::min() / 2 - 5 };
    std::uint64_t x = 0x2545f4914f6cdd1dull;
    for (int i = 0; i < 4000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // A shift of at least 2 keeps the values within a quarter of the 64-bit range, so neither
        // the rounding nor the subtraction below can overflow.
        raws.push_back(static_cast<std::int64_t>(x) >> (2 + i % 60));
    }
    for (std::int64_t raw : raws)
        for (std::int16_t kept = 0; kept <= 3; ++kept) {
            // The kept place in raw steps: 10000 for whole units, 100 for two decimals. Four
            // decimals are not swept, because the unit would be 1, its half 0, and every exact
            // result would look like a tie.
            std::int64_t unidad = 1;
            for (int i = kept; i < 4; ++i)
                unidad *= 10;
            const std::int64_t r = fcc::curRedondear(kv::Currency::fromRaw(raw), kept).raw();
            const std::int64_t distancia = r - raw;
            ASSERT_EQ(r % unidad, 0) << raw << " / " << kept;
            ASSERT_LE(distancia < 0 ? -distancia : distancia, unidad / 2) << raw << " / " << kept;
            // Only exact ties get here. With two decimals, raw 50 goes to 100, a distance of +50,
            // and raw -50 goes to -100, a distance of -50: the distance must have the sign of the
            // value.
            if (distancia == unidad / 2 || distancia == -unidad / 2) {
                ASSERT_EQ(distancia > 0, raw > 0) << raw << " / " << kept;
            }
        }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The point becomes a comma only when it is the sole separator. With several points, or with a
// comma present, the points are taken as grouping and the text stays as it is.
TEST(FccNumeros, NormalizarSeparadorDecimal)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "12.5", "12,5" },
        { "1.234.567", "1.234.567" },
        { "1.234,5", "1.234,5" },
        { "1,5", "1,5" },
        { "15", "15" },
        { ".", "," },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(fcc::strNormalizarSeparadorDecimal(q(c.in)), q(c.out));
    }
}
