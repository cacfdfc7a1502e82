// Tax identifier validator: formats, control characters, kinds, completion and switches.
#include "clsValNIF.h"

#include "GeneralTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using eg41::clsValNIF;

namespace {

// Every kind property by name, so a case can say which single kind (if any) reads true.
const std::map<std::string, std::function<bool(const clsValNIF&)>>& kinds()
{
    // Built on the first call and shared by the later ones. The member pointers are wrapped as
    // functions taking the validator, so one loop can read them all. Properties that cover several
    // kinds must stay out, because they read true together with a single kind and would break the
    // check for just one.
    static const std::map<std::string, std::function<bool(const clsValNIF&)>> all = {
        { "PFNormal", &clsValNIF::booPFNormal },
        { "PFMenorDeEdad", &clsValNIF::booPFMenorDeEdad },
        { "PFResidenteEnExtranjero", &clsValNIF::booPFResidenteEnExtranjero },
        { "PFExtranjeroConNie_X", &clsValNIF::booPFExtranjeroConNie_X },
        { "PFExtranjeroConNie_Y", &clsValNIF::booPFExtranjeroConNie_Y },
        { "PFExtranjeroConNie_Z", &clsValNIF::booPFExtranjeroConNie_Z },
        { "PFExtranjeroConNieNoResidente", &clsValNIF::booPFExtranjeroConNieNoResidente },
        { "PFExtranjeroSinNie", &clsValNIF::booPFExtranjeroSinNie },
        { "PJSociedadAnonima", &clsValNIF::booPJSociedadAnonima },
        { "PJSociedadLimitada", &clsValNIF::booPJSociedadLimitada },
        { "PJSociedadColectiva", &clsValNIF::booPJSociedadColectiva },
        { "PJSociedadComanditaria", &clsValNIF::booPJSociedadComanditaria },
        { "PJComunidadDeBienes", &clsValNIF::booPJComunidadDeBienes },
        { "PJSociedadCooperativa", &clsValNIF::booPJSociedadCooperativa },
        { "PJAsociacion", &clsValNIF::booPJAsociacion },
        { "PJSociedadCivil", &clsValNIF::booPJSociedadCivil },
        { "PJComunidadDePropietarios", &clsValNIF::booPJComunidadDePropietarios },
        { "PJCorporacionLocal", &clsValNIF::booPJCorporacionLocal },
        { "PJOrganismoAutonomo", &clsValNIF::booPJOrganismoAutonomo },
        { "PJOrganoDeLaAdministracion", &clsValNIF::booPJOrganoDeLaAdministracion },
        { "PJUnionTemporalEmpresas", &clsValNIF::booPJUnionTemporalEmpresas },
        { "PJOtrasAsociaciones", &clsValNIF::booPJOtrasAsociaciones },
        { "PJEstablecimientoNOResidente", &clsValNIF::booPJEstablecimientoNOResidente },
        { "PJInstitucionReligiosa", &clsValNIF::booPJInstitucionReligiosa },
    };
    return all;
}

// Reads the whole map and expects true for the given name alone. A name that is not in the map,
// the empty one included, thus asks for all of them to read false.
void expectOnlyKind(const clsValNIF& v, const std::string& kind)
{
    for (const auto& [name, read] : kinds())
        EXPECT_EQ(read(v), name == kind) << name;
}

struct NifCase {
    const char* name;
    const char* input;
    // A revision above 0 makes the validator accept the "OVTX" test prefix.
    std::int16_t revision;
    // Lets the validator fill a short text with zeros up to nine characters.
    bool autoFormat;
    // The text as held after trimming, upper-casing and, where switched on, completion.
    const char* stored;
    bool fmt;
    bool val;
    // 0 does not mean valid: a wrong letter on a personal number fails with error 0, while a wrong
    // control character on a legal entity gives 4.
    int error;
    // The control letter worked out from the digits, not the one typed. "12345678A" therefore
    // expects "Z" here.
    const char* letter;
    const char* digit;
    // Person and legal entity are separate flags because the test prefix sets both.
    bool pf;
    bool pj;
    const char* kind; // the one kind property that reads true ("" = none)
};

// A personal number takes its letter from the remainder by 23: 12345678 leaves 14, which is Z, and
// 1234567 leaves 19, which is L. A leading X, Y or Z counts as 0, 1 or 2, so Y0000000 is worked
// out as 10000000, again remainder 14. K, L, M and T are left out of the sum. Completion puts the
// zeros after a leading letter, "x123l" giving "X0000123L", or in front of the digits. The number
// 1 is refused although R is its right letter.
const NifCase kNifCases[] = {
    { "plain NIF", "12345678Z", 0, false, "12345678Z", true, true, 0, "Z", "", true, false, "PFNormal" },
    { "NIF wrong letter", "12345678A", 0, false, "12345678A", true, false, 0, "Z", "", true, false, "PFNormal" },
    { "NIF lower case and blanks", " 12345678z ", 0, false, "12345678Z", true, true, 0, "Z", "", true, false,
        "PFNormal" },
    { "completed NIF", " 1234567l ", 0, true, "01234567L", true, true, 0, "L", "", true, false, "PFNormal" },
    { "completed NIE", "x123l", 0, true, "X0000123L", true, false, 0, "P", "", true, false, "PFExtranjeroConNie_X" },
    { "completed digits stay short", "12345678", 0, true, "12345678", false, false, 2, "", "", false, false, "" },
    { "short without completion", "1234567L", 0, false, "1234567L", false, false, 2, "", "", false, false, "" },
    { "NIE X", "X0000000T", 0, false, "X0000000T", true, true, 0, "T", "", true, false, "PFExtranjeroConNie_X" },
    { "NIE Y", "Y0000000Z", 0, false, "Y0000000Z", true, true, 0, "Z", "", true, false, "PFExtranjeroConNie_Y" },
    { "NIE Z", "Z0000000M", 0, false, "Z0000000M", true, true, 0, "M", "", true, false, "PFExtranjeroConNie_Z" },
    { "NIE wrong letter", "Y0000000A", 0, false, "Y0000000A", true, false, 0, "Z", "", true, false,
        "PFExtranjeroConNie_Y" },
    { "minor K", "K1234567L", 0, false, "K1234567L", true, true, 0, "L", "", true, false, "PFMenorDeEdad" },
    { "resident abroad L", "L1234567L", 0, false, "L1234567L", true, true, 0, "L", "", true, false,
        "PFResidenteEnExtranjero" },
    { "non-resident M", "M1234567L", 0, false, "M1234567L", true, true, 0, "L", "", true, false,
        "PFExtranjeroConNieNoResidente" },
    { "without NIE T", "T1234567L", 0, false, "T1234567L", true, true, 0, "L", "", true, false, "PFExtranjeroSinNie" },
    { "number exactly 1", "00000001R", 0, false, "00000001R", true, false, 0, "", "", true, false, "PFNormal" },
    { "CIF with digit", "B12345674", 0, false, "B12345674", true, true, 0, "D", "4", false, true,
        "PJSociedadLimitada" },
    { "CIF lower case", " b12345674 ", 0, false, "B12345674", true, true, 0, "D", "4", false, true,
        "PJSociedadLimitada" },
    { "CIF B refuses the letter", "B1234567D", 0, false, "B1234567D", true, false, 4, "D", "4", false, true,
        "PJSociedadLimitada" },
    { "CIF wrong digit", "A12345675", 0, false, "A12345675", true, false, 4, "D", "4", false, true,
        "PJSociedadAnonima" },
    { "CIF Q takes the letter", "Q1234567D", 0, false, "Q1234567D", true, true, 0, "D", "4", false, true,
        "PJOrganismoAutonomo" },
    { "CIF Q refuses the digit", "Q12345674", 0, false, "Q12345674", true, false, 4, "D", "4", false, true,
        "PJOrganismoAutonomo" },
    { "CIF N letter only", "N0012345E", 0, false, "N0012345E", true, true, 0, "E", "", false, true,
        "PJEntidadNoResidente" },
    { "CIF N has no digit", "N00123455", 0, false, "N00123455", true, false, 4, "E", "", false, true,
        "PJEntidadNoResidente" },
    { "CIF control 0", "A00000000", 0, false, "A00000000", true, true, 0, "J", "0", false, true, "PJSociedadAnonima" },
    { "CIF bad digit place", "B12A45674", 0, false, "B12A45674", false, false, 5, "", "", false, false, "" },
    { "digit then letters", "1234567AB", 0, false, "1234567AB", false, false, 3, "", "", false, false, "" },
    { "too long", "ABCDEFGHIJ", 0, false, "ABCDEFGHIJ", false, false, 1, "", "", false, false, "" },
    { "unknown letter", "I12345678", 0, false, "I12345678", false, false, 4, "", "", false, false, "" },
    { "empty", "", 0, false, "", false, false, 0, "", "", false, false, "" },
    { "blanks only", "   ", 0, true, "", false, false, 0, "", "", false, false, "" },
    { "test prefix in release", "OVTX12345", 0, false, "OVTX12345", false, false, 4, "", "", false, false, "" },
    { "test prefix in test build", "ovtx12345", 1, false, "OVTX12345", true, true, 0, "", "", true, true, "" },
    { "test prefix too short", "OVTX1234", 1, false, "OVTX1234", false, false, 2, "", "", false, false, "" },
};

} // namespace

TEST(ValNIF, TableOfIdentifiers)
{
    for (const auto& c : kNifCases) {
        SCOPED_TRACE(c.name);
        // The revision is given to each object, so rows for test and release behaviour can share
        // one table.
        clsValNIF v(c.revision);
        // Set before the text, because completion takes place during the check that the assignment
        // starts.
        v.booAutoFormato(c.autoFormat);
        v.strValor(QString::fromLatin1(c.input));
        EXPECT_EQ(v.strValor(), QString::fromLatin1(c.stored));
        EXPECT_EQ(v.booFmt_Correcto(), c.fmt);
        EXPECT_EQ(v.booVal_Correcto(), c.val);
        // Code 4 has two uses: a first letter that is not allowed, with the form rejected, and a
        // wrong control character, with the form accepted. Reading booFmt_Correcto() as well tells
        // them apart.
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.strLetra_Control(), QString::fromLatin1(c.letter));
        EXPECT_EQ(v.strDigito_Control(), QString::fromLatin1(c.digit));
        EXPECT_EQ(v.booPF(), c.pf);
        EXPECT_EQ(v.booPJ(), c.pj);
        expectOnlyKind(v, c.kind);
    }
    // Failures are reported through the properties only; no row may bring up a message box.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The digits in even places add up to 2+4+6 = 12. Those in odd places are doubled and their
// figures added: 2, 6, 1 and 5 make 14. The total is 26, and 4 is missing to the next ten.
// Counting from J as 0, the fourth letter is D.
TEST(ValNIF, EveryLegalEntityKindAndItsControlCharacter)
{
    // Digits 1234567 give control digit 4 and control letter D.
    struct Kind {
        char letter;
        const char* kind;
        // True where the control character must be the letter; with false it must be the digit.
        bool letterOnly;
    };
    const Kind all[] = {
        { 'A', "PJSociedadAnonima", false },
        { 'B', "PJSociedadLimitada", false },
        { 'C', "PJSociedadColectiva", false },
        { 'D', "PJSociedadComanditaria", false },
        { 'E', "PJComunidadDeBienes", false },
        { 'F', "PJSociedadCooperativa", false },
        { 'G', "PJAsociacion", false },
        { 'H', "PJComunidadDePropietarios", false },
        { 'J', "PJSociedadCivil", false },
        { 'U', "PJUnionTemporalEmpresas", false },
        { 'V', "PJOtrasAsociaciones", false },
        { 'N', "", true },
        { 'W', "PJEstablecimientoNOResidente", true },
        { 'P', "PJCorporacionLocal", true },
        { 'Q', "PJOrganismoAutonomo", true },
        { 'R', "PJInstitucionReligiosa", true },
        { 'S', "PJOrganoDeLaAdministracion", true },
    };
    for (const auto& k : all) {
        SCOPED_TRACE(std::string(1, k.letter));
        const QString letter(QLatin1Char(k.letter));
        // Two validators hold the same number with each form of control character, so accepting
        // one and refusing the other are checked side by side.
        clsValNIF withDigit(0);
        withDigit.strValor(letter + QStringLiteral("12345674"));
        clsValNIF withLetter(0);
        withLetter.strValor(letter + QStringLiteral("1234567D"));
        EXPECT_TRUE(withDigit.booFmt_Correcto());
        EXPECT_TRUE(withLetter.booFmt_Correcto());
        // The two checks are opposites: for each initial here exactly one of the forms passes,
        // while both have a correct format.
        EXPECT_EQ(withDigit.booVal_Correcto(), !k.letterOnly);
        EXPECT_EQ(withLetter.booVal_Correcto(), k.letterOnly);
        // N and W report no control digit at all, although P, Q, R and S report one that they do
        // not accept. The control letter is given for all of them.
        const bool hasDigit = k.letter != 'N' && k.letter != 'W';
        EXPECT_EQ(withDigit.strDigito_Control(), hasDigit ? QStringLiteral("4") : QString());
        EXPECT_EQ(withLetter.strLetra_Control(), QStringLiteral("D"));
        // N has no property of its own in kinds(); it shows only through the non-resident group
        // checked below.
        if (k.letter != 'N')
            expectOnlyKind(withDigit, k.kind);
        // The groups of kinds.
        EXPECT_EQ(withDigit.booPJEntidadRegimenAtribucionRentas(), k.letter == 'E' || k.letter == 'J');
        // A group reads true for several initials, so W answers both to its own kind and to this
        // group.
        EXPECT_EQ(withDigit.booPJEntidadNoResidente(), k.letter == 'N' || k.letter == 'W');
        EXPECT_EQ(withDigit.booPJOrganismoEstatalLocal(), k.letter == 'P' || k.letter == 'Q' || k.letter == 'S');
        EXPECT_FALSE(withDigit.booPFExtranjeroConNie());
    }
}

TEST(ValNIF, GroupRestrictedAssignments)
{
    clsValNIF v(0);
    // This assignment admits persons only. A correct legal-entity number is refused with 4, the
    // code for an initial that is not allowed.
    v.strValorNIF(QStringLiteral("B12345674"));
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 4);
    // The restriction works the other way here: a text that starts with a digit cannot be a legal
    // entity and gives 3, while the X below gives 4.
    v.strValorCIF(QStringLiteral("12345678Z"));
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 3);
    v.strValorCIF(QStringLiteral("X0000000T"));
    EXPECT_EQ(v.intError(), 4);
    // The result therefore remains that of the legal-entity assignment, even though this text
    // would pass as a person.
    v.strValorNIF(QStringLiteral("X0000000T")); // the same text again: no second check
    EXPECT_EQ(v.intError(), 4);
    // A different text is needed to make the check run again.
    v.strValorNIF(QStringLiteral("Y0000000Z"));
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_TRUE(v.booPFExtranjeroConNie());
    v.strValorCIF(QStringLiteral("B12345674"));
    EXPECT_TRUE(v.booVal_Correcto());
    // Flags from the person held before must not outlast the new value.
    EXPECT_FALSE(v.booPF());
    // The test prefix earns the legal-entity flag only through the assignment of either group.
    clsValNIF test(1);
    // The table sees both flags after a plain strValor(); assigned as a person, the same text sets
    // only the person flag.
    test.strValorNIF(QStringLiteral("OVTX12345"));
    EXPECT_TRUE(test.booVal_Correcto());
    EXPECT_TRUE(test.booPF());
    EXPECT_FALSE(test.booPJ());
}

TEST(ValNIF, UnknownSwitchAcceptsAnythingAndRechecks)
{
    clsValNIF v(0);
    v.strValor(QStringLiteral("HELLO"));
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.intError(), 2);
    // Turning the switch on checks the held text at once, so the error from the five-character
    // "HELLO" disappears without a new assignment.
    v.booDesconocido(true);
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    // Accepting a text this way does not classify it, so both group flags stay false.
    EXPECT_FALSE(v.booPF());
    EXPECT_FALSE(v.booPJ());
    v.booAutoFormato(true);
    // Trimming and upper-casing still apply with the switch on; only the zeros are held back.
    v.strValor(QStringLiteral("abc"));
    EXPECT_EQ(v.strValor(), QStringLiteral("ABC")); // not completed while the switch is on
    EXPECT_TRUE(v.booVal_Correcto());
    // Switching it off checks the held value again, completion included.
    v.booDesconocido(false);
    // The first letter stays in place and "BC" is filled to eight characters, making nine in all.
    // The B then stands in the eighth place, where a digit is required, hence error 5.
    EXPECT_EQ(v.strValor(), QStringLiteral("A000000BC"));
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 5);
    // A NIF with number 1 passes only with the switch.
    v.strValor(QStringLiteral("00000001R"));
    EXPECT_FALSE(v.booVal_Correcto());
    v.booDesconocido(true);
    EXPECT_TRUE(v.booVal_Correcto());
}

TEST(ValNIF, SameNormalisedTextRunsNoSecondCheck)
{
    clsValNIF v(0);
    v.strValor(QStringLiteral("OVTX12345"));
    EXPECT_EQ(v.intError(), 4);
    // Changing the revision does not check the held text again, unlike booDesconocido().
    v.intAppRevision(1);
    v.strValor(QStringLiteral("OVTX12345"));
    EXPECT_FALSE(v.booVal_Correcto());
    // The comparison uses the normalised text. Blanks and lower case do not make this a new value,
    // so the old refusal stands.
    v.strValor(QStringLiteral(" ovtx12345 "));
    EXPECT_FALSE(v.booVal_Correcto());
    // A different text, then the prefixed one again: checked with the new revision.
    v.strValor(QStringLiteral("12345678Z"));
    v.strValor(QStringLiteral("OVTX12345"));
    EXPECT_TRUE(v.booVal_Correcto());
    // An empty text clears the value.
    v.strValor(QString());
    EXPECT_EQ(v.strValor(), QString());
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booPF());
    EXPECT_EQ(v.intError(), 0);
}

TEST(ValNIF, DefaultRevisionIsTheBuildsOwn)
{
    // Without an argument the validator takes its revision from the build. The expected result is
    // worked out from the same macro, so the test holds for a build with revision 0 and for one
    // above it.
    clsValNIF v;
    v.strValor(QStringLiteral("OVTX12345"));
    EXPECT_EQ(v.booVal_Correcto(), TERCIO_REVISION > 0);
}
