// Value formatters: province/country code, name, postcode and tax identifier.
#include "TERCIO_MAIN.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace tercio;

struct Par {
    const char* entrada;
    const char* salida;
};

TEST(Formatos, ProvinceOrCountryCode)
{
    const Par casos[] = { { "28", "28   " }, { "7", "07   " }, { " 28 ", "28   " }, { "280", "28   " },
        { "28XYZ", "28   " }, { "28XYZW", "28   " }, { "99", "99" }, { "99FR", "99FR" }, { " 99FR ", "99FR" },
        { "AB", "" }, { "9X", "" }, { "4X", "" }, { "", "" }, { "00", "00   " }, { "0", "00   " },
        { " 7", "07   " }, { "48 ", "48   " }, { "09", "09   " } };
    for (const Par& c : casos)
        EXPECT_EQ(strFormatearCodigoProvinciaPais(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.salida))
            << c.entrada;
    // Digits of other scripts are no province's: the two-digit form is for ASCII digits only.
    EXPECT_EQ(strFormatearCodigoProvinciaPais(QString::fromUtf8("\u0664\u0668")), QString());
    EXPECT_EQ(strFormatearCodigoProvinciaPais(QString::fromUtf8("4\u0668")), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(Formatos, NameByKindOfTaxIdentifier)
{
    const char* nombre = "  ana  garcia,  lopez.  ";
    struct Caso {
        const char* nif;
        const char* salida;
    };
    const Caso casos[] = {
        { "12345678Z", "ANA GARCIA LOPEZ" }, // natural person: commas and stops separate words
        { "A48001234", "ANA GARCIA, LOPEZ." }, // company: one blank between words, marks kept
        { "12345678A", "ANA  GARCIA,  LOPEZ." }, // invalid identifier: only trimmed and upper-cased
        { "", "ANA  GARCIA,  LOPEZ." },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(
            strFormatearNombre(QString::fromLatin1(nombre), QString::fromLatin1(c.nif)), QString::fromLatin1(c.salida))
            << c.nif;
    EXPECT_EQ(strFormatearNombre(QStringLiteral("   "), QStringLiteral("12345678Z")), QString());
    // Letters beyond ASCII, a name made only of marks, one blank or one letter, and a long name:
    // the formatted text holds exactly the characters kept, whatever its length.
    struct Otro {
        QString nombre;
        const char* nif;
        QString salida;
    };
    const QString largo = QString(300, QLatin1Char('a')) + QStringLiteral(",  ") + QString(300, QLatin1Char('b'));
    const Otro otros[] = {
        { QStringLiteral("  peña,,  ibáñez €. "), "12345678Z", QStringLiteral("PEÑA IBÁÑEZ €") },
        { QStringLiteral("  peña,,  ibáñez €. "), "A48001234", QStringLiteral("PEÑA,, IBÁÑEZ €.") },
        { QStringLiteral(",.,."), "12345678Z", QString() },
        { QStringLiteral(",.,."), "A48001234", QStringLiteral(",.,.") },
        { QStringLiteral("x"), "12345678Z", QStringLiteral("X") },
        { largo, "12345678Z", QString(300, QLatin1Char('A')) + QLatin1Char(' ') + QString(300, QLatin1Char('B')) },
        { largo, "A48001234", QString(300, QLatin1Char('A')) + QStringLiteral(", ") + QString(300, QLatin1Char('B')) },
    };
    for (const Otro& c : otros)
        EXPECT_EQ(strFormatearNombre(c.nombre, QString::fromLatin1(c.nif)), c.salida) << c.nombre.left(20).toStdString();
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(Formatos, Postcode)
{
    const Par casos[] = { { "8", "08000" }, { "28", "28000" }, { "280", "28000" }, { "4800", "04800" },
        { "28001", "28001" }, { "ABC", "ABC00" }, { " 48 ", "48000" }, { "", "" } };
    for (const Par& c : casos)
        EXPECT_EQ(strFormatearCodigoPostal(QString::fromLatin1(c.entrada)), QString::fromLatin1(c.salida)) << c.entrada;
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Too long to fill: the box, and the postcode back as typed (trimmed).
    EXPECT_EQ(strFormatearCodigoPostal(QStringLiteral(" 480011 ")), QStringLiteral("480011"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Formatear Código Postal"));
    EXPECT_EQ(kvtest::boxes().last().style, 64);
}

TEST(Formatos, TaxIdentifierUpperCasedAndFormatted)
{
    EXPECT_EQ(strFormatearNif(QStringLiteral("  12345678z ")), QStringLiteral("12345678Z"));
    EXPECT_EQ(strFormatearNif(QStringLiteral(" a48001234")), QStringLiteral("A48001234"));
    // Short identifiers are filled with zeros by the validator.
    EXPECT_EQ(strFormatearNif(QStringLiteral("1234567l")), QStringLiteral("01234567L"));
    EXPECT_EQ(strFormatearNif(QString()), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace
