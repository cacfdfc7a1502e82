// Field value conversions between stored, memory, screen and file forms.
#include "FCC.h"
#include "ValuesTestSupport.h"
#include "core/Error.h"
#include "core/vb.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include <limits>

using valtest::amount;
using valtest::q;

namespace {

// Each call accounts for one refused conversion: a single box, no title, style 64, and the refused
// code between quotes in the text. It then empties the box list, so a test can make several
// refused calls in a row, provided it calls this helper after each one.
void expectUntreatable(const char* what)
{
    // The count is asserted first because last() has nothing to return when no box was shown.
    // ASSERT_EQ leaves only this helper, not the calling test; the clear below is then skipped, so
    // leftover boxes also upset the caller's next count.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, q("Variable de tipo no tratable '") + q(what) + q("'"));
    EXPECT_EQ(kvtest::boxes().last().title, QString());
    EXPECT_EQ(kvtest::boxes().last().style, 64);
    kvtest::boxes().clear();
}

} // namespace

// Each kind of value has its own rule for the stored text. A zero Long or Currency is stored as
// empty text, a Boolean as S or N, and a String is trimmed before it is cut.
TEST(FccGeneric, MemToBasByKind)
{
    const struct {
        const char* name;
        kv::Variant value;
        // Its meaning depends on the kind: decimals for a Currency, longest length for a String.
        // 234.5 with 2 gives "234.50", while "  ABCDEF  " with 3 gives "ABC"; cutting before
        // trimming would leave only "A". A Long does not use it as a width, so 42 with 6 stays
        // "42".
        std::int32_t number;
        const char* expected;
    } cases[] = {
        { "Long 0", kv::Variant(std::int32_t(0)), 0, "" },
        { "Long -42", kv::Variant(std::int32_t(-42)), 0, "-42" },
        { "Long not filled", kv::Variant(std::int32_t(42)), 6, "42" },
        { "Currency 0", kv::Variant(kv::Currency()), 2, "" },
        { "Currency 234.5", kv::Variant(amount("234.5")), 2, "234.50" },
        { "Currency -3", kv::Variant(amount("-3")), 0, "-3" },
        { "Currency 1234567.891", kv::Variant(amount("1234567.891")), 2, "1234567.89" },
        { "Currency 4 decimals", kv::Variant(amount("0.0001")), 4, "0.0001" },
        { "String empty", kv::Variant(q("")), 10, "" },
        { "String cut", kv::Variant(q("  ABCDEF  ")), 3, "ABC" },
        { "String kept", kv::Variant(q(" 012 ")), 10, "012" }, // no zero fill
        { "True", kv::Variant(true), 0, "S" },
        { "False", kv::Variant(false), 0, "N" },
    };
    for (const auto& c : cases) {
        // All rows share one expectation line, so the row name is the only thing that tells which
        // case failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fcc::strMEM_BAS(c.value, c.number), q(c.expected));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A kind without a conversion gives empty text and one box naming its kind number, both towards
// storage and towards the screen. The 16-bit integer is among them although the 32-bit one is
// accepted, so a std::int16_t has to be widened before it is put in the Variant.
TEST(FccGeneric, OtherKindsAreRefusedWithTheirKindNumber)
{
    const struct {
        kv::Variant value;
        const char* number;
    } cases[] = {
        { kv::Variant(1.5), "5" },
        { kv::Variant(), "0" },
        { kv::Variant(std::int16_t(3)), "2" },
        { kv::Variant(QDateTime(QDate(2010, 6, 5), QTime())), "7" },
        { kv::Variant::null(), "1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(fcc::strMEM_BAS(c.value, 2), q(""));
        // Checked between the two conversions, because the helper expects one pending box and
        // clears it; a single check after both would find two.
        expectUntreatable(c.number);
        EXPECT_EQ(fcc::strMEM_PAN(c.value, 5, 2, true, false, false, QString(), false, false), q(""));
        expectUntreatable(c.number);
    }
}

// After length and decimals the flags run show zero, zero fill, grouping, then the format name,
// then left and right. strLongMEM_PAN takes grouping before zero fill and right before left, so
// arguments can't be copied from one to the other; both orders compile, since the flags are all
// bool.
TEST(FccGeneric, MemToPanPassesTheFieldFormat)
{
    // Long: show zero, zero fill, grouping, zeros on the left / right.
    EXPECT_EQ(fcc::strMEM_PAN(std::int32_t(0), 5, 0, true, false, false, QString(), false, false), q("0"));
    // With show zero off, a zero becomes empty text. The row above differs only in that flag.
    EXPECT_EQ(fcc::strMEM_PAN(std::int32_t(0), 5, 0, false, false, false, QString(), false, false), q(""));
    EXPECT_EQ(fcc::strMEM_PAN(std::int32_t(42), 5, 0, true, true, false, q("CODIGO"), true, false), q("00042"));
    EXPECT_EQ(fcc::strMEM_PAN(std::int32_t(42), 5, 0, true, true, false, q("CODIGO"), false, true), q("42000"));
    EXPECT_EQ(fcc::strMEM_PAN(std::int32_t(1234567), 0, 0, true, false, true, QString(), false, false), q("1.234.567"));
    // Currency: decimals, grouping, show zero.
    EXPECT_EQ(fcc::strMEM_PAN(amount("1234567"), 0, 2, true, false, true, QString(), false, false), q("1.234.567,00"));
    EXPECT_EQ(fcc::strMEM_PAN(kv::Currency(), 0, 2, false, false, true, QString(), false, false), q(""));
    // String: date format and zero fill on both sides.
    EXPECT_EQ(fcc::strMEM_PAN(q("5/6/10"), 10, 0, true, false, false, q("fecha"), false, false), q("05-06-2010"));
    // Each side is filled by the shortfall of the original text: length 4 less two digits gives
    // two zeros in front and two behind, so the result is six characters long, beyond the given
    // length.
    EXPECT_EQ(fcc::strMEM_PAN(q("12"), 4, 0, true, true, false, q("CODIGO"), true, true), q("001200"));
    EXPECT_EQ(fcc::strMEM_PAN(true, 0, 0, false, false, false, QString(), false, false), q("S"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// varPAN_MEM picks the conversion from a type code that is read without regard to case or outer
// spaces ("cur " works like "CUR"). The last two flags are point-as-comma and negatives allowed.
// The text argument is changed in place, which is why every call passes a named QString and some
// rows check it afterwards.
TEST(FccGeneric, PanToMemByTypeCode)
{
    {
        QString text = q(" 12.5 ");
        const kv::Variant v = fcc::varPAN_MEM(text, q("CUR"), 0, 2, QString(), true, true);
        // The caller's text is rewritten as well as read: the outer spaces go and the single point
        // becomes a comma, so " 12.5 " is left as "12,5".
        EXPECT_EQ(text, q("12,5"));
        EXPECT_EQ(v.type(), kv::VarType::Currency);
        EXPECT_EQ(v.toCurrency(), amount("12.5"));
    }
    {
        QString text = q("1.234.567"); // grouping dots, no point-as-comma: read as groups
        const kv::Variant v = fcc::varPAN_MEM(text, q("CUR"), 0, 2, QString(), true, true);
        EXPECT_EQ(text, q("1.234.567"));
        EXPECT_EQ(v.toCurrency(), amount("1234567"));
    }
    {
        QString text = q("12.5"); // point-as-comma off: the dot is a grouping dot
        EXPECT_EQ(fcc::varPAN_MEM(text, q("cur "), 0, 2, QString(), false, true).toCurrency(), amount("125"));
    }
    {
        QString text = q("-3");
        const kv::Variant v = fcc::varPAN_MEM(text, q("CUR"), 0, 2, QString(), false, false);
        // When negatives are not allowed the amount reads as zero; it doesn't lose its sign and
        // become 3, and no box is shown.
        EXPECT_EQ(v.toCurrency(), kv::Currency());
        QString again = q("-3");
        EXPECT_EQ(fcc::varPAN_MEM(again, q("CUR"), 0, 2, QString(), false, true).toCurrency(), amount("-3"));
    }
    {
        QString text = q(" -7 ");
        EXPECT_EQ(fcc::varPAN_MEM(text, q("LNG"), 0, 0, QString(), false, false), kv::Variant(std::int32_t(0)));
        // Refusing a negative changes the value but not the text, which is only trimmed. The next
        // call reads this same text with negatives allowed and gets -7.
        EXPECT_EQ(text, q("-7"));
        EXPECT_EQ(fcc::varPAN_MEM(text, q("lng"), 0, 0, QString(), false, true), kv::Variant(std::int32_t(-7)));
    }
    {
        QString text = q(" abcdef ");
        // For STR the third argument is the longest length, applied after trimming: " abcdef "
        // with 4 gives "abcd".
        EXPECT_EQ(fcc::varPAN_MEM(text, q("STR"), 4, 0, QString(), false, false), kv::Variant(q("abcd")));
        QString date = q("5/6/10");
        // The format name turns plain text into a date: 5/6/10 is read as day 5, month 6, year
        // 2010 and comes back with full width parts.
        EXPECT_EQ(fcc::varPAN_MEM(date, q("STR"), 10, 0, q("FECHA"), false, false), kv::Variant(q("05-06-2010")));
    }
    {
        const char* texts[] = { "s", "S", " s " };
        for (const char* t : texts) {
            QString text = q(t);
            EXPECT_EQ(fcc::varPAN_MEM(text, q("BOO"), 0, 0, QString(), false, false), kv::Variant(true));
        }
        QString no = q("N");
        EXPECT_EQ(fcc::varPAN_MEM(no, q("BOO"), 0, 0, QString(), false, false), kv::Variant(false));
        QString yes = q("SI");
        // Only the single letter S, in either case and with outer spaces allowed, counts as true.
        // A longer word that begins with it is false.
        EXPECT_EQ(fcc::varPAN_MEM(yes, q("BOO"), 0, 0, QString(), false, false), kv::Variant(false));
    }
    // The accepted codes must have shown nothing. This has to come before the unknown code below,
    // which shows a box on purpose.
    EXPECT_EQ(kvtest::boxes().count(), 0);

    QString text = q(" abc ");
    // An unknown code does not lose the input: the trimmed text comes back as a String, and the
    // box quotes the code just as it was passed, in lower case here.
    EXPECT_EQ(fcc::varPAN_MEM(text, q("dbl"), 0, 0, QString(), false, false), kv::Variant(q("abc")));
    expectUntreatable("dbl");
}

// Stored text is trimmed before use. The kind name FEC selects the date reading and TXT the plain
// one; a length cuts the text, and 0 means no cut.
TEST(FccTyped, StoredTextToMemory)
{
    EXPECT_EQ(fcc::strStringBAS_MEM(q("  ABCDEF "), 3, q("TXT")), q("ABC"));
    EXPECT_EQ(fcc::strStringBAS_MEM(q("AB C DEF"), 4, q("TXT")), q("AB C"));
    EXPECT_EQ(fcc::strStringBAS_MEM(q("AB  CDEF"), 3, q("TXT")), q("AB")); // cut then trimmed again
    EXPECT_EQ(fcc::strStringBAS_MEM(q(" ABC "), 0, q("TXT")), q("ABC"));
    // The length 3 is not applied to a date, otherwise nothing readable would remain. The kind
    // name itself is matched without regard to case or outer spaces.
    EXPECT_EQ(fcc::strStringBAS_MEM(q("2010-06-05"), 3, q(" fec ")), q("05-06-2010"));
    // A stored date needs two-digit month and day, so the short form gives empty text instead of a
    // guess.
    EXPECT_EQ(fcc::strStringBAS_MEM(q("2010-6-5"), 0, q("FEC")), q(""));

    // Whole numbers are read leniently: text without a number gives 0 and inner spaces are
    // skipped. The point is a decimal point here, so "1.234" is 1 and not 1234. Halves go to the
    // even neighbour, 2.5 to 2 and 3.5 to 4, unlike amounts, where halves go away from zero.
    const struct {
        const char* text;
        std::int32_t value;
    } longs[] = {
        { "", 0 },
        { "42", 42 },
        { "-42", -42 },
        { "2.5", 2 },
        { "3.5", 4 },
        { "12,5", 12 },
        { "1.234", 1 },
        { "abc", 0 },
        { " 1 2 ", 12 },
        { "2147483647", 2147483647 },
    };
    for (const auto& c : longs) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fcc::lngLongBAS_MEM(q(c.text), 0), c.value);
        // The screen reading has no length argument and must agree with the stored reading at
        // length 0, so one table serves both.
        EXPECT_EQ(fcc::lngLongPAN_MEM(q(c.text)), c.value);
    }
    EXPECT_EQ(fcc::lngLongBAS_MEM(q("12345"), 3), 123); // cut to the length first
    EXPECT_EQ(kvtest::boxes().count(), 0);

    EXPECT_TRUE(fcc::booBooleanBAS_MEM(q(" s ")));
    EXPECT_TRUE(fcc::booBooleanBAS_MEM(q("S")));
    EXPECT_FALSE(fcc::booBooleanBAS_MEM(q("N")));
    EXPECT_FALSE(fcc::booBooleanBAS_MEM(q("")));
    EXPECT_FALSE(fcc::booBooleanBAS_MEM(q("SI")));
}

// 2147483648 is one more than the largest 32-bit value. The overflow does not reach the caller as
// an exception: it ends as a box with the description of error 6, titled with the conversion's own
// name, and a result of 0. A caller can't tell that 0 from a real one.
TEST(FccTyped, WholeNumberOverflowShowsTheProcedureTitleAndGivesZero)
{
    EXPECT_EQ(fcc::lngLongBAS_MEM(q("2147483648"), 0), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(6));
    EXPECT_EQ(kvtest::boxes().last().title, q("(long) BAS -> MEM"));
    EXPECT_EQ(kvtest::boxes().last().style, 64);

    // Emptied so that the second overflow is again the only box and its title can't be mistaken
    // for the first one.
    kvtest::boxes().clear();
    EXPECT_EQ(fcc::lngLongPAN_MEM(q("-99999999999")), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(6));
    EXPECT_EQ(kvtest::boxes().last().title, q("PAN->MEM (long)"));
}

// One table read both ways: stored text <-> amount.
TEST(FccTyped, AmountStoredTextBothWays)
{
    // Since every row is also written back, the stored text must be exactly what writing yields:
    // 234.5 with 2 decimals appears as "234.50", and zero as empty text. Texts that can be read
    // but are never written, such as "2.345" with 2 decimals, are tested after the loop.
    const struct {
        const char* stored;
        std::int32_t decimals;
        const char* value;
    } cases[] = {
        { "234.56", 2, "234.56" },
        { "234.50", 2, "234.5" },
        { "-3", 0, "-3" },
        { "", 2, "0" },
        { "0.1235", 4, "0.1235" },
        { "1234567.8", 1, "1234567.8" },
        { "-0.01", 2, "-0.01" },
        { "12", 0, "12" },
        { "0.001", 3, "0.001" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(fcc::curCurrencyBAS_MEM(q(c.stored), c.decimals), amount(c.value));
        EXPECT_EQ(fcc::strCurrencyMEM_BAS(amount(c.value), c.decimals), q(c.stored));
        EXPECT_EQ(fcc::strCurrencyMEM_FIC(amount(c.value), c.decimals), q(c.stored));
    }
    // Reading rounds half away from zero to the decimals.
    EXPECT_EQ(fcc::curCurrencyBAS_MEM(q("-0.005"), 2), amount("-0.01"));
    EXPECT_EQ(fcc::curCurrencyBAS_MEM(q("2.345"), 2), amount("2.35"));
    EXPECT_EQ(fcc::curCurrencyBAS_MEM(q("2.5"), 0), amount("3"));
    // The last "." is the decimal point.
    EXPECT_EQ(fcc::curCurrencyBAS_MEM(q("1.234.5"), 2), amount("1234.5"));
    // Writing rounds too, and a value that only rounds to zero is written.
    EXPECT_EQ(fcc::strCurrencyMEM_BAS(amount("2.345"), 2), q("2.35"));
    // Empty text is kept for an exact zero. 0.004 is not zero before rounding, so it is written as
    // "0.00".
    EXPECT_EQ(fcc::strCurrencyMEM_BAS(amount("0.004"), 2), q("0.00"));
    // An amount holds four decimals, so a request for 9 is treated as 4 and adds no further zeros.
    EXPECT_EQ(fcc::strCurrencyMEM_BAS(amount("1.5"), 9), q("1.5000"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Both texts have 17 integer digits, while the largest amount, 922337203685477.5807, has 15. The
// stored and the screen reading each show one warning and give zero, never part of the number.
TEST(FccTyped, AmountBeyondRangeWarnsAndReadsAsZero)
{
    EXPECT_EQ(fcc::curCurrencyBAS_MEM(q("12345678901234567.25"), 2), kv::Currency());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, q("Importe demasiado grande"));
    kvtest::boxes().clear();
    EXPECT_EQ(fcc::curCurrencyPAN_MEM(q("-12.345.678.901.234.567,25"), 2), kv::Currency());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, q("Importe demasiado grande"));
}

// The amount is rounded before it is laid out, so 999.995 carries over and gains a group:
// "1.000,00". Decimals are held within 0 to 4, which makes 7 act as 4 and -1 as 0. The rows at
// both ends of the range check that the sign and the rounding don't overflow there.
TEST(FccTyped, AmountScreenText)
{
    const struct {
        const char* value;
        bool grouping;
        std::int16_t decimals;
        // Looks at the value before rounding. With it off, 0 gives empty text but 0.004 still
        // gives "0,00"; -0.004 gives the same, without a minus sign.
        bool showZero;
        const char* text;
    } cases[] = {
        { "1234567", true, 2, true, "1.234.567,00" },
        { "567.891", true, 2, true, "567,89" },
        { "-0.5", false, 0, true, "-1" },
        { "0", false, 2, true, "0,00" },
        { "0", false, 2, false, "" },
        { "0.004", false, 2, false, "0,00" },
        { "-0.004", false, 2, false, "0,00" },
        { "1.23456", false, 7, true, "1,2346" },
        { "1.5", false, -1, true, "2" },
        { "-1234.5", true, 1, true, "-1.234,5" },
        { "-1234.5", false, 3, true, "-1234,500" },
        { "999.995", true, 2, true, "1.000,00" },
        { "-922337203685477.5808", true, 4, true, "-922.337.203.685.477,5808" },
        { "-922337203685477.5808", true, 2, true, "-922.337.203.685.477,58" },
        { "922337203685477.5807", true, 2, true, "922.337.203.685.477,58" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " / " + std::to_string(c.decimals));
        EXPECT_EQ(fcc::strCurrencyMEM_PAN(amount(c.value), c.grouping, c.decimals, c.showZero), q(c.text));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The screen text of an amount is its rounded fixed text split into sign, whole units and
// decimals: compared with that composition over a sweep of scaled values, at every number of
// decimals, with and without thousands separators.
TEST(FccTyped, AmountScreenTextMatchesItsSplitFixedText)
{
    // Builds the expected text by a second route through the separate helpers. For 1234.567 with 2
    // decimals and grouping: rounded to 1234.57, fixed text "1234,5700", split into "1234" and
    // "5700", grouped to "1.234", joined as "1.234,57".
    const auto porPartes = [](kv::Currency value, bool grouping, std::int16_t decimals) {
        const int kept = std::clamp<int>(decimals, 0, 4);
        // Rounding has to come before the split. The later left(kept) only cuts digits, so without
        // this step 0.999 at two decimals would give 0,99 instead of 1,00.
        QString text = fcc::curRedondear(value, static_cast<std::int16_t>(kept)).toFixed4();
        text.replace(QLatin1Char('.'), QLatin1Char(','));
        QString sign, integer, fraction;
        fcc::voidSepararNumeroEnPartes(text, q(","), sign, integer, fraction, 4);
        if (grouping)
            integer = fcc::strPonerSeparadoresMiles(integer);
        // With no decimals kept the separator is left out too, otherwise the text would end in a
        // bare comma.
        return kept > 0 ? sign + integer + fcc::strSeparadorDecimal() + fraction.left(kept) : sign + integer;
    };
    // Raw values count ten-thousandths, so 5000 is 0.5 and 4999 is just below it: the two sides of
    // rounding to whole units.
    std::vector<std::int64_t> raws = { 1, -1, 4999, 5000, -5000, 9999, 10000, -10000, 123456789, -987654321012,
        std::numeric_limits<std::int64_t>::max() / 2, std::numeric_limits<std::int64_t>::min() / 2 };
    // A fixed, nonzero seed for a shift-and-xor generator. The same values come on every run, so a
    // failure can be repeated; a zero seed would produce only zeros.
    std::uint64_t x = 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < 3000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // The growing shift spreads the sizes from full 64-bit values down to five bits, -16 to
        // 15. The cast to signed comes first so that negative values stay negative.
        raws.push_back(static_cast<std::int64_t>(x) >> (i % 60));
    }
    for (std::int64_t raw : raws)
        for (std::int16_t decimals = -1; decimals <= 5; ++decimals)
            for (bool grouping : { false, true }) {
                const kv::Currency value = kv::Currency::fromRaw(raw);
                // Stops at the first mismatch, since one fault would otherwise repeat over
                // thousands of combinations. The raw value, decimals and grouping printed with it
                // are enough to run that case alone.
                ASSERT_EQ(fcc::strCurrencyMEM_PAN(value, grouping, decimals, true), porPartes(value, grouping, decimals))
                    << raw << " / " << decimals << " / " << grouping;
            }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The stored and file texts of an amount are its screen text without grouping, the decimal
// separator turned into "." (written with "." at once): compared with that text over the sweep
// above, at every number of decimals; a number of decimals beyond 16 bits is refused alike.
TEST(FccTyped, AmountStoredTextIsTheScreenTextWithAPoint)
{
    // Here the ends of the range are included. The largest amount, 922337203685477.5807, can't be
    // rounded up to a whole unit, while the value 4999 steps lower ends in .0808 and rounds down
    // without trouble.
    std::vector<std::int64_t> raws = { 0, 1, -1, 49, 50, -50, 4999, 5000, -5000, 9999, 10000, -10000, 123456789,
        -987654321012, 8999999999999999999, -8999999999999999999, std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max() - 4999,
        std::numeric_limits<std::int64_t>::min() + 5000 };
    std::uint64_t x = 0x2545f4914f6cdd1dull;
    for (int i = 0; i < 3000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        raws.push_back(static_cast<std::int64_t>(x) >> (i % 64));
    }
    // The comparison below swaps commas for points, so it means nothing under another separator;
    // the test stops here in that case.
    ASSERT_EQ(fcc::strSeparadorDecimal(), q(","));
    // The boxes one conversion shows (rounding at the ends of the range may show its own).
    const auto textos = [] {
        QStringList t;
        for (const auto& b : kvtest::boxes().boxes())
            t << b.title + q(": ") + b.text;
        // Reading the boxes also empties them, so each call returns what was shown since the
        // previous one. It must therefore follow every conversion directly, or the boxes of two
        // conversions would be mixed.
        kvtest::boxes().clear();
        return t;
    };
    for (std::int64_t raw : raws)
        for (std::int32_t decimals : { -32768, -1, 0, 1, 2, 3, 4, 5, 32767 }) {
            const kv::Currency value = kv::Currency::fromRaw(raw);
            // Grouping is off so that the comma is the only separator to swap, and show zero is
            // off because a stored zero is empty text. The narrowing cast loses nothing: the
            // loop's decimals go up to the 16-bit limits but not past them.
            QString screen = fcc::strCurrencyMEM_PAN(value, false, static_cast<std::int16_t>(decimals), false);
            screen.replace(q(","), q("."));
            const QStringList boxes = textos();
            ASSERT_EQ(fcc::strCurrencyMEM_BAS(value, decimals), screen) << raw << " / " << decimals;
            // Titles are compared as well as texts, so a warning must look the same whichever of
            // the conversions ran into it.
            ASSERT_EQ(textos(), boxes) << raw << " / " << decimals;
            ASSERT_EQ(fcc::strCurrencyMEM_FIC(value, decimals), screen) << raw << " / " << decimals;
            ASSERT_EQ(textos(), boxes) << raw << " / " << decimals;
            ASSERT_EQ(fcc::strMEM_BAS(kv::Variant(value), decimals), screen) << raw << " / " << decimals;
            ASSERT_EQ(textos(), boxes) << raw << " / " << decimals;
        }
    // The first values outside 16 bits on either side. They are refused as an overflow, error 6,
    // with empty text, where 32767 is still accepted and acts as 4.
    for (std::int32_t decimals : { -32769, 32768 }) {
        kvtest::boxes().clear();
        EXPECT_EQ(fcc::strCurrencyMEM_BAS(kv::Currency::fromRaw(12345), decimals), QString());
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(6));
        EXPECT_EQ(kvtest::boxes().last().title, q("MEM->BAS (currency)"));
    }
}

// Digits after the fourth decimal are cut before rounding, so "0,99999" with 4 decimals gives
// 0.9999 and not 1. Within those four, rounding is half away from zero: "12,345" with 2 gives
// 12.35. Letters are skipped, a minus sign after the digits is ignored, and decimals outside 0 to
// 4 are brought to the nearest limit, so "12,5" with -3 becomes 13.
TEST(FccTyped, AmountFromScreenText)
{
    const struct {
        const char* text;
        std::int32_t decimals;
        const char* value;
    } cases[] = {
        { "1.234.567,89", 2, "1234567.89" },
        { "-1.234,5", 2, "-1234.5" },
        { "", 2, "0" },
        { "  ", 2, "0" },
        { "12,345", 2, "12.35" },
        { "0,99999", 4, "0.9999" },
        { "0,999", 2, "1" },
        { "7-", 2, "7" },
        { "1a2b,3", 2, "12.3" },
        { "12,5", 9, "12.5" },
        { "12,5", -3, "13" },
        { "+,5", 1, "0.5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fcc::curCurrencyPAN_MEM(q(c.text), c.decimals), amount(c.value));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Filling works on the digits without their sign, so a filled -42 shows as "00042". The fill comes
// before the grouping: 1234 with length 6 becomes 001234 and then "001.234", one character longer
// than the length. A text that is too long keeps its first digits. The lowest 32-bit value is
// included because its magnitude has no positive 32-bit counterpart.
TEST(FccTyped, LongScreenText)
{
    const struct {
        std::int32_t value;
        std::int32_t length;
        // The order matches the call below. Zero fill does nothing unless right or left names a
        // side, and a hidden zero stays empty even when filling is asked for.
        bool showZero, grouping, zeroFill, right, left;
        const char* text;
    } cases[] = {
        { -42, 5, true, false, true, false, true, "00042" },
        { 123456, 4, true, false, true, false, false, "1234" },
        { -1234567, 0, true, true, false, false, false, "-1.234.567" },
        { 0, 5, false, false, true, false, true, "" },
        { 0, 5, true, false, true, false, true, "00000" },
        { 42, 5, true, false, true, true, false, "42000" },
        { 42, 5, true, false, true, true, true, "00042" }, // left wins
        { 42, 5, true, false, true, false, false, "42" },
        { -42, 5, true, false, false, false, true, "-42" }, // no fill: sign kept
        { -42, -3, true, false, true, false, true, "-42" }, // negative length counts as 0
        { 1234, 6, true, true, true, false, true, "001.234" },
        { std::numeric_limits<std::int32_t>::min(), 10, true, false, true, false, true, "2147483648" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(
            fcc::strLongMEM_PAN(c.value, c.length, c.showZero, c.grouping, c.zeroFill, c.right, c.left), q(c.text));
    }
    // The SQL and XML builds always fill in front.
    EXPECT_EQ(fcc::gsql::strLongMEM_PAN(42, 5, true, false, true), q("00042"));
    EXPECT_EQ(fcc::gxml::strLongMEM_PAN(-42, 5, true, false, true), q("00042"));
    EXPECT_EQ(fcc::gsql::strLongMEM_PAN(0, 5, false, false, true), q(""));
    EXPECT_EQ(fcc::gxml::strLongMEM_PAN(1234567, 0, true, true, false), q("1.234.567"));
}

// Only texts made up of digits are filled, so "12A" and empty text stay as they are. Unlike a
// Long, where left wins, a text with both sides set is filled on both: "12" with length 5 gets
// three zeros on each side. A length of 0 also switches off the date format, which leaves "5/6/10"
// merely trimmed.
TEST(FccTyped, TextScreenText)
{
    const struct {
        const char* text;
        std::int32_t length;
        const char* format;
        bool zeroFill, right, left;
        const char* expected;
    } cases[] = {
        { "12", 5, "", true, false, true, "00012" },
        { "12A", 5, "", true, false, true, "12A" },
        { "  ABCDEFG ", 3, "", false, false, false, "ABC" },
        { "AB CDEF", 3, "", false, false, false, "AB" },
        { "12", 5, "", true, true, false, "12000" },
        { "12", 5, "", true, true, true, "00012000" },
        { "12", 5, "", false, false, true, "12" },
        { "", 5, "", true, false, true, "" },
        { " 5/6/10 ", 0, "FECHA", false, false, false, "5/6/10" },
        { "5/6/10", 10, "FECHA", false, false, false, "05-06-2010" },
        { "31/02/10", 10, " fecha ", false, false, false, "" },
        { "9:5", 8, "HORA", false, false, false, "09:05:00" },
        { "9:5", 8, "CODIGO", false, false, false, "9:5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fcc::strStringMEM_PAN(q(c.text), c.length, q(c.format), c.zeroFill, c.right, c.left), q(c.expected));
        // The other two conversions have no fill arguments, so they can be held against the same
        // expected text only in the rows that don't ask for filling.
        if (!c.zeroFill) {
            EXPECT_EQ(fcc::strStringPAN_MEM(q(c.text), c.length, q(c.format)), q(c.expected));
            EXPECT_EQ(fcc::gxml::strStringMEM_PAN(q(c.text), c.length, q(c.format)), q(c.expected));
        }
    }
    // The screen-to-memory and XML builds never fill.
    EXPECT_EQ(fcc::strStringPAN_MEM(q("12"), 5, QString()), q("12"));
    EXPECT_EQ(fcc::gxml::strStringMEM_PAN(q("12"), 5, q("CODIGO")), q("12"));
}

TEST(FccTyped, FlagsAndFileTexts)
{
    EXPECT_EQ(fcc::strBooleanMEM_PAN(true), q("S"));
    EXPECT_EQ(fcc::strBooleanMEM_PAN(false), q("N"));
    // The screen reading of a flag returns text, not a bool; booFlagText makes the decision from
    // it.
    EXPECT_TRUE(fcc::booFlagText(fcc::strBooleanPAN_MEM(q(" s "))));
    EXPECT_FALSE(fcc::booFlagText(fcc::strBooleanPAN_MEM(q("N"))));
    EXPECT_FALSE(fcc::booFlagText(fcc::strBooleanPAN_MEM(q(""))));

    // Removes the first point only, so "1.2.3" keeps its second. A text without a point gives
    // empty text instead of coming back unchanged, which means whole amounts must be written with
    // decimals before they are passed in.
    const struct {
        const char* in;
        const char* out;
    } points[] = { { "234.56", "23456" }, { "0.50", "050" }, { "15", "" }, { "", "" }, { "1.2.3", "12.3" },
        { "-0.05", "-005" } };
    for (const auto& c : points) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(fcc::strQuitarPuntoDecimal(q(c.in)), q(c.out));
    }
    // Box tables: the two-decimal stored text without its point; zero stays empty.
    EXPECT_EQ(fcc::strQuitarPuntoDecimal(fcc::strCurrencyMEM_FIC(amount("234.56"), 2)), q("23456"));
    EXPECT_EQ(fcc::strQuitarPuntoDecimal(fcc::strCurrencyMEM_FIC(kv::Currency(), 2)), q(""));

    // Empty text passes, as it has no character that isn't a digit. A caller that needs a number
    // must check for emptiness itself.
    EXPECT_TRUE(fcc::booSoloDigitos(q("")));
    EXPECT_TRUE(fcc::booSoloDigitos(q("0123456789")));
    EXPECT_FALSE(fcc::booSoloDigitos(q("12 ")));
    EXPECT_FALSE(fcc::booSoloDigitos(q("-1")));
    EXPECT_FALSE(fcc::booSoloDigitos(q("١"))); // a digit of another script is not 0..9
}
