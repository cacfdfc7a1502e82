// Value formatting: number parts, stored/screen/file texts of amounts in modes "E" and "P".
#include "KUN_FOR.h"
#include "ValuesTestSupport.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using valtest::amount;
using valtest::q;

namespace {
// The title of an error box is this prefix followed directly by the name of the function that
// failed.
const QString kTitlePrefix = QStringLiteral("Funciones generales de conversión de formatos:");
}

// The three readers take the same digits differently. BAS treats a lone dot as the decimal mark
// ("1.234" is 1.23), PAN treats dots as grouping ("12.5" is 125), and FIC in mode "E" takes the
// last two digits as decimals ("5" is 0.05). Mode "E" rounds to two decimals and "P" to none,
// halves going away from zero, so "-2,5" in "P" is -3. The unknown mode "X" rounds like "P".
TEST(KunFor, AmountReaders)
{
    const struct {
        const char* call;
        const char* input;
        const char* mode;
        const char* value;
    } cases[] = {
        { "BAS", "12,345", "E", "12.35" },
        { "BAS", "0,005", "E", "0.01" },
        { "BAS", "-0,005", "E", "-0.01" },
        { "BAS", "2,5", "P", "3" },
        { "BAS", "", "E", "0" },
        { "BAS", "1.234", "E", "1.23" },
        { "BAS", "1.000.000", "E", "1000" },
        { "BAS", "-2,5", "P", "-3" },
        { "BAS", "2,5", "X", "3" },
        { "BAS", "0,995", "E", "1" },
        { "BAS", "abc", "E", "0" },
        { "BAS", "12", "E", "12" },
        { "PAN", "1.234,5", "E", "1234.5" },
        { "PAN", "12.5", "E", "125" },
        { "PAN", "-1.234,567", "E", "-1234.57" },
        { "PAN", "", "E", "0" },
        { "PAN", "12,5", "P", "13" },
        { "PAN", "7,4", "P", "7" },
        { "FIC", "012", "E", "0.12" },
        { "FIC", "5", "E", "0.05" },
        { "FIC", "", "E", "0" },
        { "FIC", "12345", "E", "123.45" },
        { "FIC", "-5", "E", "-0.05" },
        { "FIC", "-12345", "E", "-123.45" },
        { "FIC", "-12", "E", "-0.12" },
        { "FIC", "+5", "E", "0.05" },
        { "FIC", " 12,5 ", "P", "13" },
        { "FIC", "000000012345", "E", "123.45" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.input + " " + c.mode);
        const QString call = q(c.call);
        // A name other than "BAS" or "PAN" falls through to curFic_VAL, so a mistyped call in the
        // table would silently test that reader.
        const kv::Currency v = call == QLatin1String("BAS") ? kun::curBAS_VAL(q(c.input), q(c.mode))
            : call == QLatin1String("PAN")                  ? kun::curPAN_VAL(q(c.input), q(c.mode))
                                                            : kun::curFic_VAL(q(c.input), q(c.mode));
        EXPECT_EQ(v, amount(c.value));
    }
    // Text that is no number, such as "abc", reads as 0 without telling the user; only errors
    // raise a box.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The last separator is the decimal mark and earlier ones are dropped: "1.000.000" splits into
// 1000 and 000, and the zero fraction goes, leaving "1000". Decimals are not rounded here ("1.234"
// stays), and a zero loses its minus sign.
TEST(KunFor, FormalizarValorBaseDatos)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "1.000.000", "1000" },
        { "1.234", "1.234" },
        { "-0,50", "-0.5" },
        { "+12,00", "12" },
        { "-0", "0" },
        { "abc", "0" },
        { "", "0" },
        { "-", "0" },
        { " 007 ", "7" },
        { "-,5", "-0.5" },
        { "12.", "12" },
        { "1 234,50", "1234.5" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(kun::strFormalizarValorBaseDatos(q(c.in)), q(c.out));
    }
}

// The stored text uses a dot, no grouping and no trailing zeros, while the screen text groups with
// dots and shows zero as empty. Rounding comes before the zero check: -0.004 in "E" becomes 0, so
// it is stored as "0" without a sign and shown as "". Mode "Z" rounds to whole units like "P" but
// still shows two decimals, "123,00".
TEST(KunFor, AmountWriters)
{
    const struct {
        const char* value;
        const char* mode;
        const char* stored;
        const char* screen;
    } cases[] = {
        { "1234567.5", "E", "1234567.5", "1.234.567,50" },
        { "1234567.5", "P", "1234568", "1.234.568" },
        { "0", "E", "0", "" },
        { "-0.004", "E", "0", "" },
        { "-1234.5678", "E", "-1234.57", "-1.234,57" },
        { "0.005", "E", "0.01", "0,01" },
        { "-0.5", "P", "-1", "-1" },
        { "12", "E", "12", "12,00" },
        { "123.45", "Z", "123", "123,00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.mode);
        EXPECT_EQ(kun::strCurrencyVAL_BAS(amount(c.value), q(c.mode)), q(c.stored));
        EXPECT_EQ(kun::strCurrencyVAL_PAN(amount(c.value), q(c.mode)), q(c.screen));
    }
    // The input here has a decimal comma although strCurrencyVAL_BAS writes a dot; the conversion
    // takes it as the decimal mark all the same.
    EXPECT_EQ(kun::strCurrencyBAS_PAN(q("1234567,5"), q("E")), q("1.234.567,50"));
    EXPECT_EQ(kun::strCurrencyBAS_PAN(q(""), q("E")), q(""));
}

// Decimals are cut, not rounded: "567" at 2 gives "56", and a short fraction is padded, "5" to
// "50". A value whose shown digits are all zero gives an empty text, so 0 and "9" at 0 decimals
// shows nothing. Callers must therefore round beforehand.
TEST(KunFor, ValorPantalla)
{
    const struct {
        const char* sign;
        const char* integer;
        const char* fraction;
        std::int16_t decimals;
        bool grouping;
        const char* out;
    } cases[] = {
        { "-", "0", "0", 2, true, "" },
        { "+", "12", "", 0, false, "12" },
        { "-", "123", "567", 2, false, "-123,56" },
        { "+", "1234", "5", 2, true, "1.234,50" },
        { "-", "0", "5", 2, false, "-0,50" },
        { "", "", "", 2, true, "" },
        { "+", "0", "9", 0, true, "" },
        { "-", "001234567", "", 0, true, "-1.234.567" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sign) + "|" + c.integer + "|" + c.fraction);
        EXPECT_EQ(kun::StrValorPantalla(q(c.sign), q(c.integer), q(c.fraction), c.decimals, c.grouping), q(c.out));
    }
}

// With the separator given, its last occurrence splits the number: "1,2,30" gives 12 and "30", and
// the fraction then loses its trailing zero. Missing parts come back as "0" and a missing sign as
// "+", so the caller never receives an empty part.
TEST(KunFor, TrocearNumeroFiveArguments)
{
    const struct {
        const char* in;
        const char* separator;
        const char* sign;
        const char* integer;
        const char* fraction;
    } cases[] = {
        { "  -1.234,50  ", ",", "-", "1234", "5" },
        { "12", ",", "+", "12", "0" },
        { "abc", ",", "+", "0", "0" },
        { "", ",", "+", "0", "0" },
        { "1,2,30", ",", "+", "12", "3" },
        { ",", ",", "+", "0", "0" },
        { "-007.0100", ".", "-", "7", "01" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        QString sign, integer, fraction;
        kun::voidTrocearNumero(q(c.in), sign, integer, fraction, q(c.separator));
        EXPECT_EQ(sign, q(c.sign));
        EXPECT_EQ(integer, q(c.integer));
        EXPECT_EQ(fraction, q(c.fraction));
    }
}

// Without a separator argument, the rule for the split differs. A single dot is the decimal mark,
// several dots are grouping, and with commas the first one splits, so "1,2,3" gives "1" and "23".
// Parts that are absent stay empty and trailing zeros are kept ("50").
TEST(KunFor, TrocearNumeroFourArguments)
{
    const struct {
        const char* in;
        const char* sign;
        const char* integer;
        const char* fraction;
    } cases[] = {
        { "-1.234", "-", "1", "234" },
        { "1.234.567", "", "1234567", "" },
        { "12a,3b", "", "12", "3" },
        { "", "", "", "" },
        { "+0,50", "+", "0", "50" },
        { "abc", "", "", "" },
        { "1,2,3", "", "1", "23" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // The outputs start as "x" so that an output left untouched for empty input would show up
        // as a failure.
        QString sign = q("x"), integer = q("x"), fraction = q("x");
        kun::voidTrocearNumero(q(c.in), sign, integer, fraction);
        EXPECT_EQ(sign, q(c.sign));
        EXPECT_EQ(integer, q(c.integer));
        EXPECT_EQ(fraction, q(c.fraction));
    }
}

TEST(KunFor, DigitHelpers)
{
    EXPECT_EQ(kun::strEliminarCerosDerecha(q("1200")), q("12"));
    EXPECT_EQ(kun::strEliminarCerosIzquierda(q("007")), q("7"));
    // A text of zeros keeps one digit, whereas an empty text stays empty; strCeroSiVacio is the
    // helper that turns blank into "0".
    EXPECT_EQ(kun::strEliminarCerosDerecha(q("000")), q("0"));
    EXPECT_EQ(kun::strEliminarCerosIzquierda(q("000")), q("0"));
    EXPECT_EQ(kun::strEliminarCerosDerecha(q("")), q(""));
    // The sign and the decimal mark go too, so a caller that needs them must split the number
    // first.
    EXPECT_EQ(kun::strEliminarCaracteresNoNumericos(q("a1-2.3")), q("123"));
    EXPECT_EQ(kun::strEliminarCaracteresNoNumericos(q("abc")), q("0"));
    EXPECT_EQ(kun::strCeroSiVacio(q("  ")), q("0"));
    EXPECT_EQ(kun::strCeroSiVacio(q(" 5 ")), q("5"));
    EXPECT_EQ(kun::strIncorporarSeparadoresDeMiles(q("1234567"), q(".")), q("1.234.567"));
    EXPECT_EQ(kun::strIncorporarSeparadoresDeMiles(q("123"), q(".")), q("123"));
    // A length that is a multiple of three must not get a leading separator.
    EXPECT_EQ(kun::strIncorporarSeparadoresDeMiles(q("123456"), q(".")), q("123.456"));
    EXPECT_EQ(kun::strIncorporarSeparadoresDeMiles(q(""), q(".")), q(""));

    // A negative exponent gives 0, not a fraction such as 0.1.
    EXPECT_EQ(kun::lngPotencia(10, -1), 0.0);
    EXPECT_EQ(kun::lngPotencia(10, 0), 1.0);
    EXPECT_EQ(kun::lngPotencia(10, 3), 1000.0);
    EXPECT_EQ(kun::lngPotencia(2, 10), 1024.0);

    // The digits are those after the decimal mark, and the result is that fraction rounded to n
    // places. It can reach 1, which the caller must carry into the integer part: "995" at 2 is
    // 0.995 and becomes 1.0. Leading zeros count, so "0049999" is 0.0049999 and becomes 0.
    const struct {
        const char* digits;
        std::int16_t n;
        double value;
    } rounds[] = { { "999", 2, 1.0 }, { "5", 2, 0.5 }, { "49", 0, 0 }, { "5", 0, 1 }, { "125", 2, 0.13 },
        { "124", 2, 0.12 }, { "12", 2, 0.12 }, { "", 2, 0 }, { "0049999", 2, 0 }, { "995", 2, 1.0 } };
    for (const auto& c : rounds) {
        SCOPED_TRACE(c.digits);
        EXPECT_DOUBLE_EQ(kun::strRedondearDecimales(q(c.digits), c.n), c.value);
    }
}

// The last n digits become the decimals, with the sign kept in front. Too few digits are padded
// and get a leading zero ("5" gives "0.05"), but exactly n digits get none ("12" gives ".12").
// With n at 0 no separator is added.
TEST(KunFor, InsertarSeparadorDecimales)
{
    const struct {
        const char* in;
        std::int16_t n;
        const char* out;
    } cases[] = {
        { "", 2, "0.00" },
        { "12", 2, ".12" },
        { "5", 2, "0.05" },
        { "12345", 2, "123.45" },
        { " 7 ", 0, "7" },
        { "-5", 2, "-0.05" },
        { "-12", 2, "-.12" },
        { "-123", 2, "-1.23" },
        { "+5", 2, "+0.05" },
        { "123", 3, ".123" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(kun::insertarseparadordecimales(q(c.in), q("."), c.n), q(c.out));
    }
}

// A dot and a comma both act as the decimal mark, and halves go to the even number, unlike the
// amounts: "2.5" gives 2, "3,5" gives 4 and ",5" gives 0. Two separators or a stray letter make
// the whole text 0 rather than a partial number.
TEST(KunFor, WholeNumbers)
{
    const struct {
        const char* in;
        std::int32_t value;
    } cases[] = { { " 42 ", 42 }, { "abc", 0 }, { "", 0 }, { "-17", -17 }, { "2.5", 2 }, { "3,5", 4 }, { "+8", 8 },
        { "12abc", 0 }, { "1.2.3", 0 }, { ",5", 0 }, { "2147483647", 2147483647 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(kun::lngBAS_VAL(q(c.in)), c.value);
        EXPECT_EQ(kun::lngPAN_VAL(q(c.in)), static_cast<double>(c.value));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFor, OverflowShowsModuleTitleAndGivesZero)
{
    // This is one more than the largest 32-bit signed value.
    EXPECT_EQ(kun::lngBAS_VAL(q("2147483648")), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(6));
    EXPECT_EQ(kvtest::boxes().last().title, kTitlePrefix + q("lngBAS_VAL"));
    EXPECT_EQ(kvtest::boxes().last().style, 64);

    // An integer part beyond the Currency range: the amount is refused whole, not kept as its
    // fraction alone.
    kvtest::boxes().clear();
    EXPECT_EQ(kun::curBAS_VAL(q("-12345678901234567,75"), q("E")), kv::Currency());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(6));
    EXPECT_EQ(kvtest::boxes().last().title, kTitlePrefix + q("curCrearCurrency"));

    kvtest::boxes().clear();
    // The integer part alone fits in a Currency, whose limit is 922337203685477.5807. In "E" the
    // fraction .995 rounds to 1.00, and the carry pushes the amount past the limit.
    EXPECT_EQ(kun::curCrearCurrency(q("+"), q("922337203685477"), q("995"), q("E")), kv::Currency());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, kTitlePrefix + q("curCrearCurrency"));

    kvtest::boxes().clear();
    // Two digits go to the decimals, which leaves the integer part 1234567890123456, still beyond
    // the range.
    EXPECT_EQ(kun::curFic_VAL(q("123456789012345678"), q("E")), kv::Currency());
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

namespace {

// The whole-number rule as a pattern match and a rounded double, box title included: the
// reference the hand-written reader must agree with.
std::int32_t wholeNumberByPattern(const QString& text)
{
    // When the conversion overflows, the assignment is never completed, so the function returns
    // this 0 after the trap has shown its box.
    std::int32_t result = 0;
    vb::Trap trap(kTitlePrefix + QStringLiteral("lngBAS_VAL"));
    trap.step([&] {
        // \d matches only ASCII digits here, so Arabic or full-width digits are refused. The $
        // also matches before one final line end, so "12\n" gets through but "12\n\n" does not;
        // the hand-written reader has to copy this.
        static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
        const QString t = vb::Trim(text);
        if (t.isEmpty() || !plain.match(t).hasMatch())
            return;
        QString number = t;
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        result = vb::CLng(number.toDouble());
    });
    return result;
}

struct WholeNumberOutcome {
    std::int32_t value;
    QList<platform::MessageBoxRecorder::Box> boxes;
};

template <class Reader>
WholeNumberOutcome readWholeNumber(Reader reader, const QString& text)
{
    // The recorder is shared, so it is emptied first and the boxes returned belong to this one
    // read.
    kvtest::boxes().clear();
    const std::int32_t v = reader(text);
    return { v, kvtest::boxes().boxes() };
}

void expectSameAsPattern(const QString& text)
{
    SCOPED_TRACE(text.toStdString());
    const WholeNumberOutcome expected = readWholeNumber(wholeNumberByPattern, text);
    // The text itself, and a view of it inside a longer text.
    const QString dentro = QStringLiteral("9") + text + QStringLiteral("9");
    for (const WholeNumberOutcome& actual :
        { readWholeNumber(static_cast<std::int32_t (*)(const QString&)>(kun::lngBAS_VAL), text),
            readWholeNumber([&](const QString&) { return kun::lngBAS_VAL(QStringView(dentro).sliced(1, text.size())); },
                text) }) {
        EXPECT_EQ(actual.value, expected.value);
        // The loop below indexes both lists by the same k, so unequal sizes must stop the check
        // here.
        ASSERT_EQ(actual.boxes.size(), expected.boxes.size());
        for (int k = 0; k < actual.boxes.size(); ++k) {
            EXPECT_EQ(actual.boxes[k].text, expected.boxes[k].text);
            EXPECT_EQ(actual.boxes[k].title, expected.boxes[k].title);
            EXPECT_EQ(actual.boxes[k].style, expected.boxes[k].style);
        }
    }
}

} // namespace

TEST(KunFor, WholeNumberReaderAgreesWithPattern)
{
    // Besides malformed texts, the cases sit on the rounding edge of the range: 2147483647.4
    // rounds down and fits, 2147483647.5 rounds to the even 2147483648 and overflows, and
    // -2147483648.5 rounds to -2147483648 and fits.
    const char16_t* cases[] = { u"", u" ", u"   ", u"0", u"-0", u"+0", u"7", u" 42 ", u"+8", u"-17", u"+", u"-", u"+-1",
        u"--1", u"1-", u" - 5", u"- 5", u"1 2", u"1,", u"1.", u",", u".", u",5", u".5", u"-,5", u"+.5", u"2.5",
        u"3,5", u"-2.5", u"-3,5", u"1.5000", u"0,4999", u"1.2.3", u"1,2,3", u"1.2,3", u"12abc", u"abc", u"1e5",
        u"0x10", u"١٢", u"１２", u"12\n", u"12\n\n", u"\n12", u"12 \n", u"12\n ", u"-3,5\n", u"\t12", u"12\t",
        u"000000000012", u"999999999", u"-999999999", u"1000000000", u"2147483647", u"-2147483647",
        u"-2147483648", u"2147483648", u"-2147483649", u"2147483647.4", u"2147483647.5", u"-2147483648.5",
        u"99999999999999999999", u"0000000000000000000000000000001", u"1,0000000000000000000000000001" };
    for (const char16_t* c : cases)
        expectSameAsPattern(QString::fromUtf16(c));

    // Every short text over the characters the rule cares about.
    const QString alphabet = QStringLiteral("0 9+-.,x\n");
    for (int len = 1; len <= 4; ++len) {
        // Each entry is an index into the alphabet, and together they count like an odometer.
        std::vector<int> at(len, 0);
        for (;;) {
            QString text;
            for (int k : at)
                text += alphabet.at(k);
            expectSameAsPattern(text);
            int k = len - 1;
            // The last index advances; one that reaches the end returns to 0 and carries to its
            // left, so {0, 8} becomes {1, 0}. When the first one wraps too, k drops to -1 and this
            // length is done.
            while (k >= 0 && ++at[k] == alphabet.size())
                at[k--] = 0;
            if (k < 0)
                break;
        }
    }
    kvtest::boxes().clear();
}
