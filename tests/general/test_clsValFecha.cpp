// Date validator: forms with and without separators, value checks, the century rules, settings.
#include "clsValFecha.h"

#include "GeneralTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using eg41::clsValFecha;

namespace {

// Builds a validator whose clock is stuck at 2010. Two-digit years get their century from the
// clock, so with the real date the expected values would change as years go by.
clsValFecha in2010(clsValFecha::ReglaSiglo rule = clsValFecha::ReglaSiglo::General)
{
    return clsValFecha(rule, [] { return 2010; });
}

struct DateCase {
    const char* text;
    // intError() gives 0 both for a correct date and for an empty text. The -1 keeps the two apart
    // in the table, where the empty row expects error 0 and yet no valid value.
    int error; // -1: correct
    // True once the text has been split into day, month and year, even if the date itself does not
    // exist.
    bool fmt;
    int day, month, year;
    const char* ddmmaaaa; // strFecha_ddmmaaaa
    // Uses the separator found in the text, or "/" when it had none.
    const char* withS; // strFechaS_ddmmaaaa without argument
    // "0" marks an accepted date typed without separators, and an empty string marks a rejected
    // form.
    const char* separator; // strSeparador
};

// Codes 1 to 4 reject the form and leave the parts empty; codes from 10 up reject the value but
// keep the parts readable. Day 31 in a shorter month gives 14, 30 February 15, and 29 February
// outside a leap year 16, so 1900 fails and 2000 passes. Two-digit years up to 11, one past the
// clock, fall in the 2000s, and 12 becomes 1912. Three-digit years below 500 gain 2000, the others
// 1000: 499 gives 2499 and 500 gives 1500.
const DateCase kDayFirst[] = {
    { "1/5/2010", -1, true, 1, 5, 2010, "01052010", "01/05/2010", "/" },
    { "01-05-2010", -1, true, 1, 5, 2010, "01052010", "01-05-2010", "-" },
    { "01.05.10", -1, true, 1, 5, 2010, "01052010", "01.05.2010", "." },
    { "01052010", -1, true, 1, 5, 2010, "01052010", "01/05/2010", "0" },
    { "01/052010", -1, true, 1, 5, 2010, "01052010", "01/05/2010", "/" },
    { "1/5-2010", 2, false, 0, 0, 0, "", "", "" },
    { "0105/2010", 2, false, 0, 0, 0, "", "", "" },
    { "123/05/2010", 2, false, 0, 0, 0, "", "", "" },
    { "01/05/20101", 4, false, 0, 0, 0, "", "", "" },
    { "01/05/2010/", 3, false, 0, 0, 0, "", "", "" },
    { " 01/05/2010", 1, false, 0, 0, 0, "", "", "" },
    { "1/5/", 3, false, 0, 0, 0, "", "", "" },
    { "1/5", 3, false, 0, 0, 0, "", "", "" },
    { "a/5/2010", 1, false, 0, 0, 0, "", "", "" },
    { "31/04/2010", 14, true, 31, 4, 2010, "31042010", "31/04/2010", "/" },
    { "31/02/2010", 14, true, 31, 2, 2010, "31022010", "31/02/2010", "/" },
    { "30/02/2010", 15, true, 30, 2, 2010, "30022010", "30/02/2010", "/" },
    { "29/02/2010", 16, true, 29, 2, 2010, "29022010", "29/02/2010", "/" },
    { "29/02/2008", -1, true, 29, 2, 2008, "29022008", "29/02/2008", "/" },
    { "29/02/2000", -1, true, 29, 2, 2000, "29022000", "29/02/2000", "/" },
    { "29/02/1900", 16, true, 29, 2, 1900, "29021900", "29/02/1900", "/" },
    { "31/12/2010", -1, true, 31, 12, 2010, "31122010", "31/12/2010", "/" },
    { "00/01/2010", 10, true, 0, 1, 2010, "00012010", "00/01/2010", "/" },
    { "32/01/2010", 10, true, 32, 1, 2010, "32012010", "32/01/2010", "/" },
    { "01/13/2010", 11, true, 1, 13, 2010, "01132010", "01/13/2010", "/" },
    { "01/01/1499", 13, true, 1, 1, 1499, "01011499", "01/01/1499", "/" },
    { "01/01/2501", 12, true, 1, 1, 2501, "01012501", "01/01/2501", "/" },
    { "1/1/9", -1, true, 1, 1, 2009, "01012009", "01/01/2009", "/" },
    { "1/1/00", -1, true, 1, 1, 2000, "01012000", "01/01/2000", "/" },
    { "1/1/11", -1, true, 1, 1, 2011, "01012011", "01/01/2011", "/" },
    { "1/1/12", -1, true, 1, 1, 1912, "01011912", "01/01/1912", "/" },
    { "1/1/99", -1, true, 1, 1, 1999, "01011999", "01/01/1999", "/" },
    { "1/1/499", -1, true, 1, 1, 2499, "01012499", "01/01/2499", "/" },
    { "1/1/500", -1, true, 1, 1, 1500, "01011500", "01/01/1500", "/" },
    { "1/1/010", -1, true, 1, 1, 2010, "01012010", "01/01/2010", "/" },
    { "1/1/995", -1, true, 1, 1, 1995, "01011995", "01/01/1995", "/" },
    { "", 0, false, 0, 0, 0, "", "", "" },
};

} // namespace

TEST(ValFecha, DayMonthYear)
{
    for (const auto& c : kDayFirst) {
        SCOPED_TRACE(c.text);
        // A new validator for each row keeps the state of one text out of the next.
        auto d = in2010();
        d.strValor(QString::fromLatin1(c.text));
        const bool valid = c.error == -1;
        EXPECT_EQ(d.booFmt_Correcto(), c.fmt);
        EXPECT_EQ(d.booVal_Correcto(), valid);
        // Turns the table's -1 back into the 0 that the validator reports for a correct date.
        EXPECT_EQ(d.intError(), valid ? 0 : c.error);
        EXPECT_EQ(d.intDia(), c.day);
        EXPECT_EQ(d.intMes(), c.month);
        EXPECT_EQ(d.intAno_con_siglo(), c.year);
        EXPECT_EQ(d.strFecha_ddmmaaaa(), QString::fromLatin1(c.ddmmaaaa));
        // With the default format, strFecha() and strFechaS() must agree with their explicit
        // ddmmaaaa counterparts.
        EXPECT_EQ(d.strFecha(), QString::fromLatin1(c.ddmmaaaa));
        EXPECT_EQ(d.strFechaS_ddmmaaaa(), QString::fromLatin1(c.withS));
        EXPECT_EQ(d.strFechaS(), QString::fromLatin1(c.withS));
        EXPECT_EQ(d.strSeparador(), QString::fromLatin1(c.separator));
        // The test on c.fmt is needed because a rejected row has an empty separator, which also
        // differs from "0".
        EXPECT_EQ(d.booHay_Separador(), c.fmt && QString::fromLatin1(c.separator) != QLatin1String("0"));
        // Indexes 2 and 5 are the separator places of dd/mm/aaaa, so "01/05/2010" turns into
        // "01-05-2010". Rejected rows have no text to patch and are left out.
        if (c.fmt) {
            EXPECT_EQ(d.strFechaS_ddmmaaaa(QStringLiteral("-")),
                QString::fromLatin1(c.withS).replace(2, 1, u'-').replace(5, 1, u'-'));
        }
    }
}

TEST(ValFecha, PartsAndOtherForms)
{
    auto d = in2010();
    d.strValor(QStringLiteral("7-3-09"));
    // Stops here on failure, since the reads below would otherwise all fail for the same reason.
    ASSERT_TRUE(d.booVal_Correcto());
    // The plain parts come back as typed, while the suffixed ones have a fixed width: "7" against
    // "07", and year "09" against "2009".
    EXPECT_EQ(d.strDia(), QStringLiteral("7"));
    EXPECT_EQ(d.strDia_dd(), QStringLiteral("07"));
    EXPECT_EQ(d.strMes(), QStringLiteral("3"));
    EXPECT_EQ(d.strMes_mm(), QStringLiteral("03"));
    EXPECT_EQ(d.strAno(), QStringLiteral("09"));
    EXPECT_EQ(d.intAno(), 9);
    EXPECT_EQ(d.strAno_con_Siglo(), QStringLiteral("2009"));
    EXPECT_EQ(d.strAno_aaaa(), QStringLiteral("2009"));
    EXPECT_EQ(d.strAno_aa(), QStringLiteral("09"));
    EXPECT_EQ(d.intNum_Digitos_Dia(), 1);
    EXPECT_EQ(d.intNum_Digitos_Mes(), 1);
    EXPECT_EQ(d.intNum_Digitos_Ano(), 2);
    EXPECT_EQ(d.strFecha_ddmmaa(), QStringLiteral("070309"));
    EXPECT_EQ(d.strFecha_aaaammdd(), QStringLiteral("20090307"));
    // This form returns a Variant, unlike its neighbours, and it is an empty Variant rather than
    // an empty text when no date is held.
    EXPECT_EQ(d.strFecha_aammdd(), kv::Variant(QStringLiteral("090307")));
    EXPECT_EQ(d.strFechaS_ddmmaa(), QStringLiteral("07-03-09"));
    // Only the first character of the argument serves as separator, so ".x" gives dots.
    EXPECT_EQ(d.strFechaS_aammdd(QStringLiteral(".x")), QStringLiteral("09.03.07"));
    // A null argument counts as none given, and the dashes of the typed text are used.
    EXPECT_EQ(d.strFechaS_aaaammdd(QString()), QStringLiteral("2009-03-07"));
    EXPECT_EQ(d.strValor(), QStringLiteral("7-3-09"));

    // Clearing the text must also reset the parts read from the previous date.
    d.strValor(QString());
    EXPECT_EQ(d.strValor(), QString());
    EXPECT_EQ(d.intError(), 0);
    EXPECT_FALSE(d.booFmt_Correcto());
    EXPECT_EQ(d.strFechaS_ddmmaa(), QString());
    EXPECT_TRUE(d.strFecha_aammdd().isEmpty());
    EXPECT_EQ(d.strAno_aa(), QString());
    EXPECT_EQ(d.intAno(), 0);
}

TEST(ValFecha, YearMonthDay)
{
    // No row is empty here, so error 0 can stand for a correct date without the -1 of the other
    // table. A trailing separator gives 1 in this order, where day first gives 3.
    const struct {
        const char* text;
        int error;
        const char* aaaammdd;
        const char* separator;
    } cases[] = {
        { "2010/05/01", 0, "20100501", "/" },
        { "20100501", 0, "20100501", "0" },
        { "10/5/1", 0, "20100501", "/" },
        { "2010/05/01/", 1, "", "" },
        { "2010-5-1", 0, "20100501", "-" },
        { "201005011", 4, "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto d = in2010();
        // The order of the parts is chosen before the text is assigned. It also decides what
        // strFecha() returns: "10/5/1" reads as year 10, month 5, day 1 and comes out as
        // "20100501".
        d.Formato(eg41::tipffaaaammdd);
        d.strValor(QString::fromLatin1(c.text));
        EXPECT_EQ(d.booVal_Correcto(), c.error == 0);
        EXPECT_EQ(d.intError(), c.error);
        EXPECT_EQ(d.strFecha(), QString::fromLatin1(c.aaaammdd));
        EXPECT_EQ(d.strSeparador(), QString::fromLatin1(c.separator));
    }
}

TEST(ValFecha, CenturyRules)
{
    using Rule = clsValFecha::ReglaSiglo;
    // The general rule puts two-digit years up to one past the clock in the 2000s; the other rule
    // stops at the clock year itself. With a clock of 2010, "11" is thus 2011 under the first and
    // 1911 under the second. With 1999 the clock counts as 2020, so "21" gives 2021 and "22" gives
    // 1922.
    const struct {
        Rule rule;
        int clock;
        const char* year;
        int withCentury;
    } cases[] = {
        { Rule::General, 2010, "10", 2010 },
        { Rule::General, 2010, "11", 2011 },
        { Rule::General, 2010, "12", 1912 },
        { Rule::Presentacion, 2010, "10", 2010 },
        { Rule::Presentacion, 2010, "11", 1911 },
        { Rule::Presentacion, 2010, "00", 2000 },
        // A clock not after 2000 counts as 2020.
        { Rule::General, 1999, "21", 2021 },
        { Rule::General, 1999, "22", 1922 },
        { Rule::Presentacion, 2000, "20", 2020 },
        { Rule::Presentacion, 2000, "21", 1921 },
        { Rule::General, 2030, "31", 2031 },
        { Rule::General, 2030, "32", 1932 },
        { Rule::Presentacion, 2010, "5", 2005 },
        { Rule::Presentacion, 2010, "010", 2010 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.year) + " at " + std::to_string(c.clock)
            + (c.rule == Rule::General ? " general" : " filing"));
        // Captured by value, so the validator's clock does not depend on the table row.
        const int clock = c.clock;
        clsValFecha d(c.rule, [clock] { return clock; });
        // 1 January is valid in any year, which leaves the year as the only thing under test.
        d.strValor(QStringLiteral("01/01/") + QString::fromLatin1(c.year));
        EXPECT_TRUE(d.booVal_Correcto());
        EXPECT_EQ(d.intAno_con_siglo(), c.withCentury);
        EXPECT_EQ(d.strAno_con_Siglo(), QString::number(c.withCentury));
    }
}

TEST(ValFecha, SettingsReanalyseTheHeldDate)
{
    auto d = in2010();
    EXPECT_EQ(d.intAno_Menor_Valido(), 1500);
    EXPECT_EQ(d.intAno_Mayor_Valido(), 2500);
    EXPECT_EQ(d.strSeparadores_Validos(), QStringLiteral("/-."));
    EXPECT_EQ(d.Formato(), eg41::tipffDDMMAAAA);

    d.strValor(QStringLiteral("01/01/2101"));
    EXPECT_TRUE(d.booVal_Correcto());
    // Changing a limit checks the held date again without a new assignment: 2101 was within 2500
    // and now exceeds 2100, hence error 12.
    d.intAno_Mayor_Valido(2100);
    EXPECT_EQ(d.intError(), 12);
    // Out-of-range or crossing limits are ignored.
    d.intAno_Mayor_Valido(2600);
    // 1500 equals the lower limit. The two limits must stay apart, so the call changes nothing.
    d.intAno_Mayor_Valido(1500);
    EXPECT_EQ(d.intAno_Mayor_Valido(), 2100);
    // The same holds from below: 2100 meets the current upper limit and 1400 lies under the lowest
    // year allowed, so 1500 stays.
    d.intAno_Menor_Valido(2100);
    d.intAno_Menor_Valido(1400);
    EXPECT_EQ(d.intAno_Menor_Valido(), 1500);
    d.intAno_Menor_Valido(2000);
    d.strValor(QStringLiteral("01/01/1999"));
    EXPECT_EQ(d.intError(), 13);

    d.strValor(QStringLiteral("01-05-2010"));
    EXPECT_TRUE(d.booVal_Correcto());
    // The held date uses dashes, which are no longer in the list, so its first dash is now an
    // unexpected character, error 1.
    d.strSeparadores_Validos(QStringLiteral("/"));
    EXPECT_EQ(d.intError(), 1);
    // An empty list lifts the restriction: the held dashes pass again, and so does an "x" used as
    // separator.
    d.strSeparadores_Validos(QString());
    EXPECT_TRUE(d.booVal_Correcto());
    d.strValor(QStringLiteral("01x05x2010"));
    EXPECT_TRUE(d.booVal_Correcto());

    d.strValor(QStringLiteral("01/05/2010"));
    d.Formato(eg41::tipffaaaammdd); // year "01", month 05, day "20" and "10" left over
    EXPECT_FALSE(d.booFmt_Correcto());
    EXPECT_EQ(d.intError(), 4);
    // The text survives a failed analysis, so going back to the first format makes it valid again.
    d.Formato(eg41::tipffDDMMAAAA);
    EXPECT_TRUE(d.booVal_Correcto());
    // An unknown format yields no parts but reports error 0. Callers must therefore read the two
    // correctness flags and not rely on the error alone.
    d.Formato(7);
    EXPECT_FALSE(d.booFmt_Correcto());
    EXPECT_EQ(d.intError(), 0);
    EXPECT_EQ(d.strFecha(), QString());
    EXPECT_EQ(d.strFechaS(), QString());
}
