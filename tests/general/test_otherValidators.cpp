// Bank account, intra-community VAT number, fixed number and ISIN validators.
#include "ClsValNifIntra.h"
#include "clsValBanco.h"
#include "clsValCodISIN.h"
#include "clsValNumFijo.h"

#include "GeneralTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace eg41;

// Runs tables of inputs through four validators: bank accounts with control digits, VAT numbers by
// country, fixed numbers with a check letter and ISIN codes with a check digit. The tables of
// verdicts build a new validator per row, store the parts and then read the results, so rows do
// not affect each other. The tests of stored formatting and of the kept type reuse one object
// across stores.
TEST(ValBanco, ControlDigits)
{
    // For 1234 5678 the bank gives 75 and the branch 5*9 + 6*7 + 7*3 + 8*6 = 156: 231 mod 11 = 0,
    // and 11 - 0 = 11 is taken as 0. The account 1234567890 sums to 280, 280 mod 11 = 5, 11 - 5 =
    // 6, hence 06. Bank 1009 with branch 0001 sums to 100, which leaves 1, and the resulting 10
    // becomes 1.
    const struct {
        const char* name;
        const char* bank;
        const char* branch;
        const char* dc;
        const char* account;
        bool valid;
        const char* computed; // the control digits the stored parts give
    } cases[] = {
        { "right digits", "1234", "5678", "06", "1234567890", true, "06" },
        { "digits swapped", "1234", "5678", "60", "1234567890", false, "06" },
        { "first digit 10 becomes 1", "1009", "0001", "16", "1234567890", true, "16" },
        { "first digit 10 not kept as 0", "1009", "0001", "06", "1234567890", false, "16" },
        { "control digits one digit", "1234", "5678", "6", "1234567890", true, "06" },
        { "short parts zero-filled", "49", "1", "", "1", false, "55" },
        { "bank zero never valid", "0", "5678", "96", "1234567890", false, "96" },
        { "account zero never valid", "1234", "5678", "00", "0000000000", false, "00" },
        { "letter in account counts 0", "1234", "5678", "00", "12345A7890", true, "00" },
        { "five-digit bank shifts branch", "12345", "5678", "56", "1234567890", true, "56" },
        { "branch zero accepted", "1234", "0000", "96", "1234567890", false, "26" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsValBanco b;
        b.strCuenta(QString::fromLatin1(c.account));
        b.strDC(QString::fromLatin1(c.dc));
        b.strSucursal(QString::fromLatin1(c.branch));
        b.strEntidad(QString::fromLatin1(c.bank));
        // Matching digits are not enough: bank 0 with 96 and account 0 with 00 agree with the
        // computed digits and still fail.
        EXPECT_EQ(b.booValidar(), c.valid);
        // Computed from bank, branch and account alone, so a wrong or short stored pair does not
        // change it.
        EXPECT_EQ(b.strCalcularDC(), QString::fromLatin1(c.computed));
    }
}

TEST(ValBanco, BranchZeroIsCheckedLikeAnyOther)
{
    // Bank 1234 and branch 0000: 1*4 + 2*8 + 3*5 + 4*10 = 75, 75 mod 11 = 9, first digit 2.
    clsValBanco b;
    b.strEntidad(QStringLiteral("1234"));
    b.strSucursal(QStringLiteral("0000"));
    b.strCuenta(QStringLiteral("1234567890"));
    b.strDC(QStringLiteral("26"));
    EXPECT_TRUE(b.booValidar());
}

TEST(ValBanco, PartsAreStoredFormatted)
{
    clsValBanco b;
    EXPECT_EQ(b.strEntidad(), QStringLiteral("0000"));
    EXPECT_EQ(b.strSucursal(), QStringLiteral("0000"));
    EXPECT_EQ(b.strDC(), QStringLiteral("00"));
    EXPECT_EQ(b.strCuenta(), QStringLiteral("0000000000"));
    EXPECT_FALSE(b.booValidar());
    // Text that reads as a number is rounded and zero-filled to four digits, with the comma as
    // decimal mark: "12,6" gives 13, then 0013. Longer numbers are not cut, a minus sign stands
    // before the padding, and text that is not a number is kept as given.
    const struct {
        const char* in;
        const char* bank;
    } cases[] = {
        { "49", "0049" },
        { "12345", "12345" },
        { " 7 ", "0007" },
        { "12,6", "0013" },
        { "12,4", "0012" },
        { "-5", "-0005" },
        { "ABC", "ABC" },
        { "", "" },
        { "12A", "12A" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        b.strEntidad(QString::fromLatin1(c.in));
        EXPECT_EQ(b.strEntidad(), QString::fromLatin1(c.bank));
    }
    b.strDC(QStringLiteral("7"));
    EXPECT_EQ(b.strDC(), QStringLiteral("07"));
    b.strCuenta(QStringLiteral("123"));
    EXPECT_EQ(b.strCuenta(), QStringLiteral("0000000123"));
}

TEST(ValNifIntra, CountryTable)
{
    // The code must be in upper case; blanks around code or number are ignored by the check.
    // Greece passes as EL and not GR, ES is refused, and the number goes without its country
    // prefix. The GB rows go by length: 5, 9 and 12 characters pass, even with a hyphen or
    // letters, and 6 do not.
    const struct {
        const char* country;
        const char* number;
        bool valid;
    } cases[] = {
        { "DK", "12345678", true },
        { "DK", "1234567", false },
        { "DK", "123456789", false },
        { "DK", "1234567A", false },
        { "dk", "12345678", false },
        { " DK ", " 12345678 ", true },
        { "FI", "12345678", true },
        { "LU", "12345678", true },
        { "SI", "12345678", true },
        { "HU", "12345678", true },
        { "MT", "12345678", true },
        { "MT", "1234567X", false },
        { "CZ", "12345678", true },
        { "CZ", "123456789", true },
        { "CZ", "1234567890", true },
        { "CZ", "1234567", false },
        { "CZ", "12345678901", false },
        { "IE", "1234567X", true },
        { "IE", "123456789", false },
        { "AT", "U12345678", true },
        { "CY", "12345678L", true },
        { "AT", "U1234567", false },
        { "DE", "123456789", true },
        { "EL", "123456789", true },
        { "PT", "123456789", true },
        { "EE", "123456789", true },
        { "DE", "12345678A", false },
        { "BG", "123456789", true },
        { "BG", "1234567890", true },
        { "BG", "12345678", false },
        { "LT", "123456789", true },
        { "LT", "123456789012", true },
        { "LT", "1234567890", false },
        { "LT", "12345678901", false },
        { "PL", "1234567890", true },
        { "SK", "1234567890", true },
        { "BE", "1234567890", true },
        { "BE", "123456789", false },
        { "RO", "12", true },
        { "RO", "1", false },
        { "RO", "1234567890", true },
        { "RO", "12345678901", false },
        { "FR", "AB123456789", true },
        { "FR", "1234567890", false },
        { "IT", "12345678901", true },
        { "LV", "12345678901", true },
        { "IT", "1234567890A", false },
        { "NL", "123456789B01", true },
        { "NL", "12345678901", false },
        { "SE", "123456789012", true },
        { "SE", "12345678901B", false },
        { "GB", "12345", true },
        { "GB", "123456", false },
        { "GB", "1234-5678", true },
        { "GB", "GD123456789A", true },
        { "ES", "12345678Z", false },
        { "GR", "123456789", false },
        { "DK", "DK12345678", false },
        { "", "12345678", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.number);
        ClsValNifIntra v;
        v.strCodPais(QString::fromLatin1(c.country));
        v.strNifIntraComunitario(QString::fromLatin1(c.number));
        EXPECT_EQ(v.booValidarNifIntracomunitario(), c.valid);
        EXPECT_EQ(v.strCodPais(), QString::fromLatin1(c.country)); // stored unchanged
    }
    ClsValNifIntra fresh;
    EXPECT_EQ(fresh.strCodPais(), QStringLiteral("DK"));
    EXPECT_FALSE(fresh.booValidarNifIntracomunitario());
    // Covers the rows above as well: refusals come back as false and open no message box.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ValNumFijo, TableOfValues)
{
    // A leading letter does not change the check letter: 3141592 gives K with or without X.
    // Completion puts the zeros after such a letter, "x1592w" to X0001592W, and fills digits that
    // lack a check letter only to seven, so "12345" still fails with code 2.
    const struct {
        const char* name;
        const char* in;
        bool autoFormat;
        const char* stored;
        bool fmt;
        bool val;
        int error;
        // The letter computed from the digits, not the one typed: 3141592Z expects K. Empty when
        // the format is refused.
        const char* letter;
        const char* tipo;
    } cases[] = {
        { "digits and letter", "3141592K", false, "3141592K", true, true, 0, "K", "" },
        { "leading letter", "X3141592K", false, "X3141592K", true, true, 0, "K", "X" },
        { "X stands for O", "1111111X", false, "1111111X", true, true, 0, "X", "" },
        { "Y stands for I", "0001234Y", false, "0001234Y", true, true, 0, "Y", "" },
        { "wrong letter", "3141592Z", false, "3141592Z", true, false, 0, "K", "" },
        { "seven characters", "1234567", false, "1234567", false, false, 2, "", "" },
        { "nine from a digit", "123456789", false, "123456789", false, false, 1, "", "" },
        { "letter among digits", "31K1592K", false, "31K1592K", false, false, 5, "", "" },
        { "lower case and blanks", " x3141592k ", false, "X3141592K", true, true, 0, "K", "X" },
        { "completed", "1234Y", true, "0001234Y", true, true, 0, "Y", "" },
        { "completed digits only", "12345", true, "0012345", false, false, 2, "", "" },
        { "long not completed", "123456789", true, "123456789", false, false, 1, "", "" },
        { "completed after letter", "x1592w", true, "X0001592W", true, true, 0, "W", "X" },
        { "not completed when off", "1234Y", false, "1234Y", false, false, 2, "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsValNumFijo v;
        v.booAutoFormato(c.autoFormat);
        v.strValor(QString::fromLatin1(c.in));
        EXPECT_EQ(v.strValor(), QString::fromLatin1(c.stored));
        EXPECT_EQ(v.booFmtCorrecto(), c.fmt);
        EXPECT_EQ(v.booValCorrecto(), c.val);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.strLetraControl(), QString::fromLatin1(c.letter));
        EXPECT_EQ(v.strTipo(), QString::fromLatin1(c.tipo));
    }
}

TEST(ValNumFijo, EmptyValueKeepsTheLastType)
{
    clsValNumFijo v;
    v.strValor(QStringLiteral("X3141592K"));
    v.strValor(QString());
    EXPECT_EQ(v.strValor(), QString());
    EXPECT_EQ(v.strLetraControl(), QString());
    EXPECT_FALSE(v.booFmtCorrecto());
    EXPECT_FALSE(v.booValCorrecto());
    // The type is left over from the previous value, so it does not tell whether a value is
    // present.
    EXPECT_EQ(v.strTipo(), QStringLiteral("X"));
    // The switch acts on the next store only.
    v.strValor(QStringLiteral("1234Y"));
    EXPECT_EQ(v.intError(), 2);
    v.booAutoFormato(true);
    EXPECT_EQ(v.strValor(), QStringLiteral("1234Y"));
    // An equal text is not skipped here: it is worked through again, now filled to 0001234Y.
    v.strValor(QStringLiteral("1234Y"));
    EXPECT_TRUE(v.booValCorrecto());
}

TEST(ValCodISIN, Codes)
{
    // Letters count as two digits, A = 10 to Z = 35; starting from the last, every second digit is
    // doubled and the digits of a product are added. ES012345678 becomes 1428012345678, which sums
    // to 56, so 4 completes it to 60.
    const struct {
        const char* code;
        bool fmt;
        bool val;
        const char* check;
    } cases[] = {
        { "ES0123456784", true, true, "4" },
        { "ES0123456785", true, false, "4" },
        { "ES0000000010", true, true, "0" },
        { "es0123456784", true, true, "4" },
        { "US0378331005", true, true, "5" },
        { "1S0123456784", true, false, "9" },
        { "E10123456784", true, false, "2" },
        { "ES012345678", false, false, "" },
        { "ES01234567840", false, false, "" },
        { " ES012345678", true, false, "6" },
        { "", false, false, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        clsValCodISIN v;
        v.strValor(QString::fromLatin1(c.code));
        EXPECT_EQ(v.strValor(), QString::fromLatin1(c.code));
        // In these rows the format depends on the length of twelve: a digit in the country code or
        // a leading blank still passes. The blank takes up a place, so " ES012345678" has its last
        // digit 8 compared with the computed 6 and fails.
        EXPECT_EQ(v.booFmtCorrecto(), c.fmt);
        EXPECT_EQ(v.booValCorrecto(), c.val);
        EXPECT_EQ(v.strNumeroControl(), QString::fromLatin1(c.check));
    }
}
