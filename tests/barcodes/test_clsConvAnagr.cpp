// The name code: particles, abbreviations, stand-ins for Ñ, punctuation, accents, short and
// empty names.
#include "clsConvAnagr.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using gdll::clsConvAnagr;

namespace {

// resultado defaults to true, so only the rows for empty and blank names need to spell out false.
struct CasoNombre {
    const char* nombre;
    QString entrada;
    QString anagrama;
    bool resultado = true;
};

class Anagramas : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(Anagramas, NameCode)
{
    const CasoNombre& k = GetParam();
    // The output starts with a text that no row expects, so a call that fails without clearing it
    // is caught: "Empty" must return false and leave an empty code.
    QString anagrama = QStringLiteral("previous");
    EXPECT_EQ(clsConvAnagr().booGenerarAnagrama(k.entrada, anagrama), k.resultado);
    EXPECT_EQ(anagrama, k.anagrama);
    // Even a refused name is reported by the return value alone, with no message box.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The code takes up to 4 letters of the first surname, 3 of the second and 1 of the first name:
// GARC + LOP + J. Without a second surname the first name gives 3 letters, as in GARC + JUA. Short
// words are not padded, so LI WANG gives LIWAN, and abbreviations are expanded before the cut:
// FDEZ yields FERN.
INSTANTIATE_TEST_SUITE_P(
    clsConvAnagr, Anagramas,
    ::testing::Values(
        CasoNombre{"ThreeWords", "GARCIA LOPEZ JUAN", "GARCLOPJ"},
        CasoNombre{"AccentsCaseAndComma", QStringLiteral("García López, Juan"), "GARCLOPJ"},
        CasoNombre{"LeadingParticlesOverwritten", "DE LA FUENTE GARCIA JUAN", "FUENGARJ"},
        CasoNombre{"ParticleBetween", "GARCIA Y LOPEZ", "GARCLOP"},
        CasoNombre{"FourthWordNotStored", "GARCIA LOPEZ JUAN CARLOS", "GARCLOPJ"},
        CasoNombre{"TwoWordsSecondIsFirstName", "GARCIA JUAN", "GARCJUA"},
        CasoNombre{"AbbreviatedSurname", "FDEZ DIAZ ANA", "FERNDIAA"},
        CasoNombre{"OtherAbbreviationOfTheSame", "FEDEZ DIAZ ANA", "FERNDIAA"},
        CasoNombre{"AbbreviatedFirstName", "FCO", "FRAN"},
        CasoNombre{"AbbreviationsAnywhere", "HDEZ MNEZ SCHEZ", "HERNMARS"},
        CasoNombre{"HashStandsForEnye", "MU#OZ", QStringLiteral("MU\u00D1O")},
        CasoNombre{"YenStandsForEnye", QStringLiteral("MU\u00A5OZ"), QStringLiteral("MU\u00D1O")},
        CasoNombre{"SlashBetweenLettersIsEnye", "NU/EZ", QStringLiteral("NU\u00D1E")},
        CasoNombre{"LowerCaseEnye", QStringLiteral("Muñoz"), QStringLiteral("MU\u00D1O")},
        CasoNombre{"HyphenSplitsTheFirstSlot", "GARCIA-LOPEZ JUAN", "GARCLOPJ"},
        CasoNombre{"ShorterThanTheCode", "LI", "LI"},
        CasoNombre{"ShortWords", "LI WANG", "LIWAN"},
        CasoNombre{"Organisation", "EXPLOTACIONES AGRICOLAS DEL NORTE S.A.", "EXPLAGRN"},
        CasoNombre{"TrailingParticleDropped", "GARCIA LOPEZ DE", "GARCLOP"},
        CasoNombre{"ControlCharacterIsABlank", "GARCIA\tLOPEZ", "GARCLOP"},
        CasoNombre{"SlashBesideADigitStays", "1/2 PARTES", "1/2PAR"},
        CasoNombre{"SlashBetweenBlanksStays", "A / B", "A/B"},
        CasoNombre{"OnlyExclamationMarks", "!!!", ""},
        CasoNombre{"Empty", "", "", false},
        CasoNombre{"OnlyBlanks", "    ", "", false}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(clsConvAnagr, Normalisation)
{
    const clsConvAnagr c;
    // The cedilla passes unchanged in both cases, so the result is not fully upper case.
    EXPECT_EQ(c.strEquivalencias(QStringLiteral("áéíóúüñÝÇç")), QStringLiteral("AEIOUUÑYÇç"));
    EXPECT_EQ(c.strSustituirNombres(QStringLiteral("  garcía/")), QStringLiteral("GARCIAÑ"))
        << "a slash at the end after a letter";
    // S/N keeps its slash although it stands between letters, an exception to the rule that turns
    // NU/EZ into NUÑEZ.
    EXPECT_EQ(c.strSustituirNombres(QStringLiteral("CALLE S/N")), QStringLiteral("CALLE S/N"));
    EXPECT_EQ(c.strSustituirNombres(QStringLiteral("/ABC")), QStringLiteral("/ABC")) << "first position stays";
    EXPECT_EQ(c.strSustituirNombres(QStringLiteral("A{B}C\\D")), QStringLiteral("AÑBÑCÑD"));

    // The slots: surnames first, a lone second word moves to the first name.
    QString nombre, apellido1, apellido2;
    ASSERT_TRUE(c.booDescomponerNombre(QStringLiteral("GARCIA JUAN"), nombre, apellido1, apellido2));
    // The slots keep a blank after each word, so code that compares or joins them must allow for
    // it.
    EXPECT_EQ(apellido1, QStringLiteral("GARCIA "));
    EXPECT_EQ(apellido2, QString());
    EXPECT_EQ(nombre, QStringLiteral("JUAN "));
}

} // namespace
