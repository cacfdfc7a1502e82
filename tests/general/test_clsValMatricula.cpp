// Vehicle plate validator: formats, provinces, separators.
#include "clsValMatricula.h"

#include "GeneralTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using eg41::clsValMatricula;

TEST(ValMatricula, TableOfPlates)
{
    // fmt says that the text splits into prefix, digits and suffix; val says that the parts also
    // fit a known plate. "X1234KLM" splits but fits none, and its error is still 0. With a
    // province, four digits and two letters give "11" and six digits "13", while five digits take
    // "12", "14" or "15" by suffix. A one-letter province needs a blank to fill two places, before
    // or after: "M -1234-AB" passes and "M-1234-AB" does not. An unknown province such as "XX"
    // keeps format "11" but is invalid.
    const struct {
        const char* text;
        bool fmt;
        bool val;
        int error;
        const char* format;
        const char* province;
        const char* withSeparators;
    } cases[] = {
        { "1234BCD", true, true, 0, "2N", "", "1234-BCD" },
        { "E1234KLM", true, true, 0, "2E", "", "E-1234-KLM" },
        { "E-1234-KLM", true, true, 0, "2E", "", "E-1234-KLM" },
        { "R1234KLM", true, true, 0, "2R", "", "R-1234-KLM" },
        { "C-1234-KLM", true, true, 0, "2C", "", "C-1234-KLM" },
        { "X1234KLM", true, false, 0, "", "", "X-1234-KLM" },
        { "E1234 KL", true, false, 0, "", "", "E-1234- KL" },
        { "1234-BCD", false, false, 3, "", "", "" },
        { "1234 BCD", false, false, 4, "", "", "" },
        { "MA-1234-AB", true, true, 0, "11", "MA", "MA-1234-AB" },
        { "MA1234AB", true, true, 0, "11", "MA", "MA-1234-AB" },
        { "MA1234-AB", false, false, 3, "", "", "" },
        { "MA 1234 AB", false, false, 2, "", "", "" },
        { "M-1234-AB", true, false, 0, "", "", "M-1234-AB" },
        { "M -1234-AB", true, true, 0, "11", "M", "M -1234-AB" },
        { " M1234AB", true, true, 0, "11", "M", " M-1234-AB" },
        { "XX-1234-AB", true, false, 0, "11", "", "XX-1234-AB" },
        { "MA-12345-VE", true, true, 0, "14", "MA", "MA-12345-VE" },
        { "MA-12345-R", true, true, 0, "15", "MA", "MA-12345-R" },
        { "MA-12345-A", true, true, 0, "12", "MA", "MA-12345-A" },
        { "MA-123456", true, true, 0, "13", "MA", "MA-123456" },
        { "MA-12345-AB", true, false, 0, "", "", "MA-12345-AB" },
        { "ma-1234-ab", false, false, 1, "", "", "" },
        { "MA/1234/AB", false, false, 1, "", "", "" },
        { "-1234AB", false, false, 1, "", "", "" },
        { " -1234AB", false, false, 1, "", "", "" },
        { "ABC1234", false, false, 2, "", "", "" },
        { "1234567", false, false, 3, "", "", "" },
        { "", false, false, 0, "", "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Built anew for each plate, so no parts or error remain from the row before.
        clsValMatricula m;
        m.strValor(QString::fromLatin1(c.text));
        EXPECT_EQ(m.booFmt_Correcto(), c.fmt);
        EXPECT_EQ(m.booVal_Correcto(), c.val);
        EXPECT_EQ(m.intError(), c.error);
        EXPECT_EQ(m.strFormato(), QString::fromLatin1(c.format));
        EXPECT_EQ(m.strProvincia(), QString::fromLatin1(c.province));
        EXPECT_EQ(m.strMatriculaS(), QString::fromLatin1(c.withSeparators));
    }
    // Checked once after the loop, it covers all the rows: the results are read from the
    // properties, and no message box appears.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ValMatricula, Parts)
{
    clsValMatricula m;
    m.strValor(QStringLiteral("M -1234-AB"));
    // The prefix keeps its filling blank and counts it, whereas strProvincia() gives the bare code
    // "M".
    EXPECT_EQ(m.strPrefijo(), QStringLiteral("M "));
    EXPECT_EQ(m.intNum_Car_Prefijo(), 2);
    EXPECT_TRUE(m.booHay_Espacio_Prefijo());
    EXPECT_EQ(m.strDigitos(), QStringLiteral("1234"));
    EXPECT_EQ(m.intNum_Digitos(), 4);
    EXPECT_EQ(m.strSufijo(), QStringLiteral("AB"));
    EXPECT_EQ(m.intNum_Car_Sufijo(), 2);
    EXPECT_FALSE(m.booHay_Espacio_Sufijo());
    EXPECT_TRUE(m.booHay_Separador());
    EXPECT_EQ(m.strSeparador(), QStringLiteral("-"));
    // Only the separators are dropped; the blank is part of the plate text.
    EXPECT_EQ(m.strMatricula(), QStringLiteral("M 1234AB"));

    m.strValor(QStringLiteral("1234BCD"));
    EXPECT_FALSE(m.booHay_Separador());
    // "0" means an accepted plate without separators. A rejected plate gives an empty string
    // instead, as the last check of this test shows.
    EXPECT_EQ(m.strSeparador(), QStringLiteral("0"));
    EXPECT_EQ(m.strPrefijo(), QString());
    EXPECT_EQ(m.intNum_Car_Prefijo(), 0);

    m.strValor(QStringLiteral("ABC1234")); // error: every part reads empty
    EXPECT_EQ(m.strPrefijo(), QString());
    EXPECT_EQ(m.intNum_Car_Prefijo(), 0);
    EXPECT_EQ(m.strMatricula(), QString());
    EXPECT_EQ(m.strSeparador(), QString());
}

TEST(ValMatricula, EveryProvinceCode)
{
    // The three literals join into one text before the split, so the blank at the end of each
    // piece is what separates its last code from the next one.
    const QStringList codes = QStringLiteral(
        "VI AB A AL O AV BA B BU CC CA S CS CR CO CU GI GR GU SS H HU IB J LE L LU M MA MU NA OU P GC PO LO SA TF "
        "SG SE SO T TE TO V VA BI ZA Z CE ML C")
                                  .split(QLatin1Char(' '));
    // Guards the list itself: losing the blank after "TF" would merge it with "SG" and leave 51
    // codes. Without this stop the loop would test a wrong list.
    ASSERT_EQ(codes.size(), 52);
    for (const QString& code : codes) {
        SCOPED_TRACE(code.toStdString());
        clsValMatricula m;
        // Pads one-letter codes to the two places a prefix needs, so "M" becomes "M 1234AB" and
        // "MA" stays "MA1234AB".
        m.strValor(code.leftJustified(2, QLatin1Char(' ')) + QStringLiteral("1234AB"));
        EXPECT_TRUE(m.booVal_Correcto());
        EXPECT_EQ(m.strFormato(), QStringLiteral("11"));
        // The code must come back without the padding added above.
        EXPECT_EQ(m.strProvincia(), code);
    }
    // Well-formed prefixes that are not in the list must fail. The code is streamed into the
    // message because this loop sets no trace.
    for (const char* notProvince : { "ZZ", "ES", "GE", "AA" }) {
        clsValMatricula m;
        m.strValor(QString::fromLatin1(notProvince) + QStringLiteral("1234AB"));
        EXPECT_FALSE(m.booVal_Correcto()) << notProvince;
    }
}

TEST(ValMatricula, SeparatorListReanalyses)
{
    clsValMatricula m;
    EXPECT_EQ(m.strSeparadores_Validos(), QStringLiteral("-"));
    m.strValor(QStringLiteral("MA/1234/AB"));
    EXPECT_EQ(m.intError(), 1);
    // Replacing the list analyses the held text again, so the plate turns valid without a new
    // assignment.
    m.strSeparadores_Validos(QStringLiteral("/"));
    EXPECT_TRUE(m.booVal_Correcto());
    // The plate is written with the separator that was typed, not with the default dash.
    EXPECT_EQ(m.strMatriculaS(), QStringLiteral("MA/1234/AB"));
    // An empty list stops restricting the separator, which lets "*" through.
    m.strSeparadores_Validos(QString());
    m.strValor(QStringLiteral("MA*1234*AB"));
    EXPECT_TRUE(m.booVal_Correcto());
    // Clearing the value also clears the result: the form is not correct, yet the error is 0, as
    // for a plate that passes.
    m.strValor(QString());
    EXPECT_EQ(m.strValor(), QString());
    EXPECT_FALSE(m.booFmt_Correcto());
    EXPECT_EQ(m.intError(), 0);
    EXPECT_EQ(m.strMatriculaS(), QString());
}
