// The library message catalog and the GESACTS table.
#include "TablaGESACTS.h"
#include "clsGesMsgDll.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using gdll::clsGesMsgDll;

// The dollar sign marks a text that came from the caller's default and not from the catalog.
TEST(clsGesMsgDll, EmptyCatalogAnswersDollarAndDefault)
{
    clsGesMsgDll c;
    EXPECT_EQ(c.strMensaje(64, QStringLiteral("Aviso")), QStringLiteral("$Aviso"));
}

// Only an exact "E" selects the second text. Lower case, a leading blank or an empty language all
// give the first one.
TEST(clsGesMsgDll, LanguageChoosesTheStoredText)
{
    const struct {
        const char* idioma;
        const char* esperado;
    } casos[] = { { "E", "Oharra" }, { "C", "Aviso" }, { "e", "Aviso" }, { "", "Aviso" }, { " E", "Aviso" } };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.idioma);
        clsGesMsgDll c;
        c.strIdioma = QString::fromUtf8(k.idioma);
        gdll::CargarMensaje(
            c, QStringLiteral("GESACTS"), QStringLiteral("64"), QStringLiteral("Aviso"), QStringLiteral("Oharra"));
        EXPECT_EQ(c.strMensaje(64, QStringLiteral("x")), QString::fromUtf8(k.esperado));
    }
}

// Leading zeros are dropped and reading stops at the first character that is not part of the
// number: "012" is 12 and "7abc" is 7. A text with no leading number is stored under 0, not
// refused.
TEST(clsGesMsgDll, NumberTextIsReadAsItsLeadingNumber)
{
    clsGesMsgDll c;
    c.CargarMensaje(QStringLiteral("doce"), QStringLiteral("012"));
    c.CargarMensaje(QStringLiteral("siete"), QStringLiteral("7abc"));
    c.CargarMensaje(QStringLiteral("cero"), QStringLiteral("abc"));
    EXPECT_EQ(c.strMensaje(12, QStringLiteral("d")), QStringLiteral("doce"));
    EXPECT_EQ(c.strMensaje(7, QStringLiteral("d")), QStringLiteral("siete"));
    EXPECT_EQ(c.strMensaje(0, QStringLiteral("d")), QStringLiteral("cero"));
    EXPECT_EQ(c.strMensaje(13, QStringLiteral("d")), QStringLiteral("$d"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(clsGesMsgDll, RepeatedNumberShowsBoxAndKeepsTheFirstText)
{
    clsGesMsgDll c;
    gdll::CargarMensaje(
        c, QStringLiteral("T"), QStringLiteral("5"), QStringLiteral("primero"), QStringLiteral("lehena"));
    gdll::CargarMensaje(
        c, QStringLiteral("T"), QStringLiteral("5"), QStringLiteral("segundo"), QStringLiteral("bigarrena"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("CargarMensaje"));
    // The mask leaves bits 4 to 6, so the comparison with 64 holds whatever the other style bits
    // are.
    EXPECT_EQ(kvtest::boxes().last().style & 0x70, 64);
    EXPECT_EQ(c.strMensaje(5, QStringLiteral("d")), QStringLiteral("primero"));
}

TEST(GESACTS, HoldsSeventyRowsInOrderAndLoadsInBothLanguages)
{
    // Numbers run from 1 without gaps, so message 64 sits at index 63. A row inserted in the
    // middle has to renumber those after it.
    for (int i = 0; i < gdll::kFilasGESACTS; ++i)
        EXPECT_EQ(gdll::kGESACTS[i].numero, i + 1);
    // An unknown language such as "X" gets the first text. Trailing blanks and ampersands belong
    // to the stored texts and must survive the load.
    const struct {
        const char* idioma;
        int n;
        const char* texto;
    } casos[] = {
        { "E", 64, "Oharra" },
        { "C", 64, "Aviso" },
        { "X", 64, "Aviso" },
        { "C", 1, "Proceso de actualización de la aplicación" },
        { "E", 54, "Fitxategiaren osotasuna egiaztatzeko prozesua utzi nahi duzu? " },
        { "E", 61, "Eguneratze-tamaina eta konexio-abiaduraren arabera, prozesuak hainbat minutu iraun dezake. " },
        { "C", 32, "Si&guiente" },
        { "C", 53, "&Salir" },
        { "C", 57, "Hacer copia de seguridad . . ." },
        { "E", 70, "&Onartu" },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.n);
        // A new catalog per row, since loading the table twice into one would repeat its numbers
        // and show boxes.
        clsGesMsgDll c;
        c.strIdioma = QString::fromUtf8(k.idioma);
        gdll::CargarMensajesGESACTS(c);
        EXPECT_EQ(c.strMensaje(k.n, QStringLiteral("?")), QString::fromUtf8(k.texto));
    }
    // A number repeated inside the table would have shown a box in one of the loads.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
