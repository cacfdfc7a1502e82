// Number validator and the shared validator state.
#include "clsValNumero.h"
#include "clsValidacion.h"

#include "GeneralTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using eg41::clsValidacion;
using eg41::clsValNumero;

// Drives the shared validator state directly, then the number validator that splits a text into
// sign, integer part, separator and decimals. Storing a text starts the work, so the tests store
// first and then read verdicts, error code and parts from the same object. A table covers accepted
// and refused numbers; the later tests cover parts read as numbers, a changed separator list,
// thousands grouping and a value too large for a double.
TEST(Validacion, StoringAndVerdictInvariants)
{
    clsValidacion s;
    s.strValor(QStringLiteral("ABC"));
    EXPECT_TRUE(s.needsAnalysis());
    s.booFormato_Correcto(true);
    s.booValor_Correcto(true);
    s.booValor_Cambiado(false);
    // The same text again changes nothing.
    s.strValor(QStringLiteral("ABC"));
    EXPECT_FALSE(s.booValor_Cambiado());
    EXPECT_TRUE(s.booValor_Correcto());
    // Another case is another text.
    s.strValor(QStringLiteral("abc"));
    // The comparison is case-sensitive, so "abc" after "ABC" needs a new analysis and loses both
    // verdicts.
    EXPECT_TRUE(s.needsAnalysis());
    EXPECT_FALSE(s.booFormato_Correcto());
    EXPECT_FALSE(s.booValor_Correcto());
    // Clearing the format clears the value verdict at once.
    s.booFormato_Correcto(true);
    s.booValor_Correcto(true);
    s.booFormato_Correcto(false);
    EXPECT_FALSE(s.booValor_Correcto());
    // The value verdict stored alone reads false until the format verdict follows.
    s.intError(5);
    s.booValor_Correcto(true);
    // The planted 5 is gone because storing a true verdict resets the error code, even while the
    // format verdict is still false.
    EXPECT_EQ(s.intError(), 0);
    EXPECT_FALSE(s.booValor_Correcto());
    s.booFormato_Correcto(true);
    EXPECT_TRUE(s.booValor_Correcto());
    s.intError(7);
    s.booProvincia_Correcto(true);
    EXPECT_EQ(s.intError(), 0);
    EXPECT_TRUE(s.booProvincia_Correcto());
    // An empty text: no value, no verdict, no error; the changed flag stays as it was.
    s.booValor_Cambiado(false);
    s.strValor(QString());
    EXPECT_EQ(s.strValor(), QString());
    EXPECT_FALSE(s.booValor_Iniciado());
    EXPECT_FALSE(s.booValor_Cambiado());
    EXPECT_FALSE(s.booFormato_Correcto());
    EXPECT_FALSE(s.booProvincia_Correcto());
    EXPECT_EQ(s.intError(), 0);
}

namespace {

struct NumberCase {
    const char* name;
    const char* text;
    int error; // 0: format correct
    const char* sign;
    bool negative;
    // Zeros dropped before the integer part. The last digit stays, so "000" drops 2 and keeps "0".
    int leadingZeros;
    const char* integer;
    int integerCount;
    // A single blank means a correct number without separator; an empty string means the format
    // was refused.
    const char* separator;
    const char* decimals;
    int decimalCount;
    double value;
    // False for refused texts although their value reads 0; true for a sign alone, which passes as
    // a correct zero.
    bool zero;
};

// Code 2 marks a bad character in the integer part, 1 a separator with no digit before it, 3 a bad
// character after the separator. In "1.000,5" the point is already the decimal separator, so the
// comma gives 3. In "  12" the first blank is taken as the sign and the second gives 2.
const NumberCase kNumbers[] = {
    { "signed with zeros", "-007,50", 0, "-", true, 2, "7", 1, ",", "50", 2, -7.5, false },
    { "only zeros", "000", 0, "", false, 2, "0", 1, " ", "", 0, 0, true },
    { "zero point five", "0.5", 0, "", false, 0, "0", 1, ".", "5", 1, 0.5, false },
    { "separator without decimals", "1.", 0, "", false, 0, "1", 1, ".", "", 0, 1, false },
    { "sign alone", "-", 0, "-", true, 0, "", 0, " ", "", 0, 0, true },
    { "blank as sign", " 12", 0, " ", false, 0, "12", 2, " ", "", 0, 12, false },
    { "plus sign", "+5", 0, "+", false, 0, "5", 1, " ", "", 0, 5, false },
    { "inner zeros count", "1002,030", 0, "", false, 0, "1002", 4, ",", "030", 3, 1002.03, false },
    { "two blanks", "  12", 2, "", false, 0, "", 0, "", "", 0, 0, false },
    { "separator first", ".5", 1, "", false, 0, "", 0, "", "", 0, 0, false },
    { "two separators", "1.000,5", 3, "", false, 0, "", 0, "", "", 0, 0, false },
    { "blank inside", "1 000", 2, "", false, 0, "", 0, "", "", 0, 0, false },
    { "letter in integer part", "12a", 2, "", false, 0, "", 0, "", "", 0, 0, false },
    { "letter in decimals", "1.2a", 3, "", false, 0, "", 0, "", "", 0, 0, false },
};

} // namespace

TEST(ValNumero, TableOfNumbers)
{
    for (const auto& c : kNumbers) {
        SCOPED_TRACE(c.name);
        clsValNumero n;
        n.strValor(QString::fromLatin1(c.text));
        const bool ok = c.error == 0;
        EXPECT_EQ(n.strValor(), QString::fromLatin1(c.text));
        EXPECT_EQ(n.booFmt_Correcto(), ok);
        EXPECT_EQ(n.booVal_Correcto(), ok);
        EXPECT_EQ(n.intError(), c.error);
        EXPECT_EQ(n.strSigno(), QString::fromLatin1(c.sign));
        EXPECT_EQ(n.booTiene_Signo(), *c.sign != 0);
        EXPECT_EQ(n.booNegativo(), c.negative);
        // Zero counts as positive: "000" has no minus sign, so it is expected positive and zero at
        // once.
        EXPECT_EQ(n.booPositivo(), ok && !c.negative);
        EXPECT_EQ(n.intNum_Ceros_Izquierda(), c.leadingZeros);
        EXPECT_EQ(n.strValor_Entero(), QString::fromLatin1(c.integer));
        EXPECT_EQ(n.intNum_Enteros(), c.integerCount);
        EXPECT_EQ(n.strSeparador_Decimal(), QString::fromLatin1(c.separator));
        EXPECT_EQ(n.booEs_Decimal(), ok && QString::fromLatin1(c.separator) != QLatin1String(" "));
        EXPECT_EQ(n.strValor_Decimal(), QString::fromLatin1(c.decimals));
        EXPECT_EQ(n.intNum_Decimales(), c.decimalCount);
        EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), c.value);
        EXPECT_EQ(n.booEs_Cero(), c.zero);
    }
}

TEST(ValNumero, PartsAsNumbers)
{
    clsValNumero n;
    n.strValor(QStringLiteral("-007,50"));
    // The integer part carries no sign, so -007,50 gives 7, and the decimals are read as a whole
    // number, 50 and not 0.5.
    EXPECT_DOUBLE_EQ(n.dblValor_Entero(), 7);
    EXPECT_DOUBLE_EQ(n.dblValor_Decimal(), 50);
    n.strValor(QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(n.dblValor_Entero(), 0);
    EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), 0);
    EXPECT_EQ(n.strEntero_con_miles(), QString());
    n.strValor(QString());
    EXPECT_FALSE(n.booFmt_Correcto());
    EXPECT_EQ(n.intError(), 0);
    EXPECT_EQ(n.strValor(), QString());
}

TEST(ValNumero, AcceptedSeparatorsReanalyse)
{
    clsValNumero n;
    EXPECT_EQ(n.strSeparadores_Decimales_Validos(), QStringLiteral(".,"));
    n.strSeparadores_Decimales_Validos(QString());
    n.strValor(QStringLiteral("1x5"));
    EXPECT_TRUE(n.booVal_Correcto());
    EXPECT_EQ(n.strSeparador_Decimal(), QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(n.dblValor_Numerico(), 1.5);
    n.strSeparadores_Decimales_Validos(QStringLiteral(".,"));
    // Setting the list analyses the stored text again with no new store: under ".," the x of "1x5"
    // is a bad character in the integer part, while the empty list had accepted it as separator.
    EXPECT_FALSE(n.booFmt_Correcto());
    EXPECT_EQ(n.intError(), 2);
    n.strSeparadores_Decimales_Validos(QStringLiteral("x"));
    EXPECT_TRUE(n.booVal_Correcto());
}

TEST(ValNumero, ThousandsSeparators)
{
    const struct {
        const char* text;
        const char* separator; // nullptr: omitted
        const char* expected;
    } cases[] = {
        { "1234567,89", nullptr, "1.234.567" },
        { "-1234567,89", nullptr, "1.234.567" },
        { "1234567", "'", "1'234'567" },
        { "1234567", "ab", "1a234a567" },
        { "1234567", "", "1234567" },
        { "12", nullptr, "12" },
        { "123456", nullptr, "123.456" },
        { "000", nullptr, "0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        clsValNumero n;
        n.strValor(QString::fromLatin1(c.text));
        // An omitted separator and an empty one differ: nullopt groups with a point, while ""
        // leaves the digits ungrouped. Of a longer text such as "ab" only the first character is
        // used.
        const auto sep = c.separator ? std::optional<QString>(QString::fromLatin1(c.separator)) : std::nullopt;
        EXPECT_EQ(n.strEntero_con_miles(sep), QString::fromLatin1(c.expected));
    }
}

TEST(ValNumero, TrappedOverflowShowsItsBoxOnceAndSetsCode100)
{
    clsValNumero n;
    // 10 to the power 400, beyond the largest double of about 1.8e308, so the conversion to a
    // number overflows.
    const QString huge = QStringLiteral("1") + QString(400, QLatin1Char('0'));
    n.strValor(huge);
    EXPECT_FALSE(n.booFmt_Correcto());
    EXPECT_EQ(n.intError(), 100);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("[6]:Desbordamiento"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Analizar"));
    EXPECT_EQ(kvtest::boxes().last().style, 10);
    // The same text again is not analysed again.
    n.strValor(huge);
    EXPECT_EQ(kvtest::boxes().count(), 1);
}
