// Code 128 and EAN-128: the symbol characters of each case, the bars against zint where both
// follow the standard, and bitmaps read back by zxing-cpp.
#include "BarcodeReader.h"
#include "Barras.h"
#include "F_BARCODE.h"
#include "ZelBarCodeX.h"

#include "TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>
#include <zint.h>

using gdll::ZelBarCodeX;

namespace {

// One painting and the symbol values it must give: start, data, check value if asked for, stop.
// Types 16 and 13 are EAN-128 and Code 128. Sets 0, 1 and 2 start with 103, 104 and 105.
struct Caso128 {
    // Becomes part of the test name, so it may hold only letters and digits and must be unique in
    // the suite.
    const char* nombre;
    int tipo;
    int set;
    QString datos;
    bool check;
    QList<int> valores; // start .. stop (106)
};

class Valores128 : public ::testing::TestWithParam<Caso128> {};

TEST_P(Valores128, SymbolCharacters)
{
    const Caso128& k = GetParam();
    ZelBarCodeX c;
    c.setWidth(30000);
    c.setBarType(k.tipo);
    c.setBarCode128Set(k.set);
    c.setBarcheckCharacter(k.check);
    c.setBarcode(k.datos);
    c.paintBarcode();
    EXPECT_EQ(c.code128Values(), k.valores);
    // Every value drawn is 11 modules, the stop 13: the symbol ends where they add up to.
    EXPECT_EQ(c.barsymbolEnd() - c.barleftMargin(), 11 * (k.valores.size() - 1) + 13);
    // This holds for characters that are not drawn too: set A leaves out the "b" of "AbB", yet the
    // text keeps it.
    EXPECT_EQ(c.textToPaint(), k.datos) << "the printed text is the data itself";
}

// In the data this character is drawn as FNC1, value 102, in addition to the 102 that EAN-128 puts
// after its start.
const QString kFnc1 = QString(QChar(0xCA)); // Ê

// The check value is the start plus each value times its position, modulo 103. For "123": 105 +
// 102*1 + 12*2 + 100*3 + 19*4 = 607, which leaves 92. The 100 switches to set B for the odd last
// digit. After a letter, four digits switch back to set C with 99, while five digits give one to
// set B first and then pair up. Empty data gets no FNC1, so its check is 105 modulo 103 = 2.
INSTANTIATE_TEST_SUITE_P(
    ZelBarCodeX, Valores128,
    ::testing::Values(
        Caso128{"Ean128EvenDigits", 16, 2, "0012345678", true, {105, 102, 0, 12, 34, 56, 78, 97, 106}},
        Caso128{"Ean128OddDigits", 16, 2, "123", true, {105, 102, 12, 100, 19, 92, 106}},
        Caso128{"Ean128LetterThenFourDigits", 16, 2, "A1234", true, {105, 102, 100, 33, 99, 12, 34, 33, 106}},
        Caso128{"Ean128LetterThenFiveDigits", 16, 2, "A12345", true, {105, 102, 100, 33, 17, 99, 23, 45, 80, 106}},
        Caso128{"Ean128LeadingFnc1Token", 16, 2, kFnc1 + "1234", true, {105, 102, 102, 12, 34, 68, 106}},
        Caso128{"Ean128Fnc1TokenInside", 16, 2, "12" + kFnc1 + "3456", true, {105, 102, 12, 102, 34, 56, 26, 106}},
        Caso128{"Ean128LowerCase", 16, 2, "1a", true, {105, 102, 100, 17, 65, 100, 106}},
        Caso128{"Ean128TabWrittenAsHash", 16, 2, "1\t", true, {105, 102, 100, 17, 3, 58, 106}},
        Caso128{"Ean128NoCheck", 16, 0, "0012345678", false, {105, 102, 0, 12, 34, 56, 78, 106}},
        Caso128{"Ean128Empty", 16, 2, "", true, {105, 2, 106}},
        Caso128{"Code128SetCOddLength", 13, 2, "12345", true, {105, 12, 34, 100, 21, 54, 106}},
        Caso128{"Code128SetB", 13, 1, "AbC", true, {104, 33, 66, 35, 65, 106}},
        Caso128{"Code128UnknownSetIsA", 13, 7, "AB", true, {103, 33, 34, 101, 106}},
        Caso128{"Code128SetASkipsLowerCase", 13, 0, "AbB", true, {103, 33, 34, 101, 106}},
        Caso128{"Code128NoCheck", 13, 1, "AbC", false, {104, 33, 66, 35, 106}},
        // zint starts "90ABC" in set B; EAN-128 always starts in set C.
        Caso128{"Ean128ShortDigitRunStaysInC", 16, 2, "90ABC", true, {105, 102, 90, 100, 33, 34, 35, 66, 106}},
        // zint starts "1234AB" in set C; the control keeps the set it was given.
        Caso128{"Code128SetBDigits", 13, 1, "1234AB", true, {104, 17, 18, 19, 20, 33, 34, 45, 106}}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(ZelBarCode128, Ean128LeavesTheSetAtC)
{
    ZelBarCodeX c;
    c.setBarType(gdll::bcEAN128);
    // Set after the type and different from 2, so the 2 read back below can only come from the
    // painting.
    c.setBarCode128Set(0);
    c.paintBarcode();
    EXPECT_EQ(c.barCode128Set(), 2);
}

TEST(ZelBarCode128, HelpersOfTheEncoders)
{
    ZelBarCodeX c;
    // The index counts from 0, so the digits start at 1. A run of four switches to set C, but five
    // is odd and two is too short.
    EXPECT_TRUE(c.booCambiarModoC(QStringLiteral("A1234"), 1));
    EXPECT_FALSE(c.booCambiarModoC(QStringLiteral("A12345"), 1));
    EXPECT_FALSE(c.booCambiarModoC(QStringLiteral("A12"), 1));
    EXPECT_EQ(c.getNextLowerCase(QStringLiteral("AB cD"), 0), 3);
    // 9999 means that nothing was found, unlike findInArray below, which answers -1.
    EXPECT_EQ(c.getNextLowerCase(QStringLiteral("ABC"), 0), 9999);
    EXPECT_EQ(c.getNextControlChar(QStringLiteral("AB\tC"), 0), 2);
    QString ch = QString(QChar(0xC4)); // Ä
    // The argument is changed in place as well as returned, so a caller must not expect its text
    // to stay as it was.
    EXPECT_EQ(c.convertCode128ControlChar(ch), QStringLiteral("_96"));
    EXPECT_EQ(ch, QStringLiteral("_96"));
    EXPECT_EQ(c.findInArray(c.tablas().code128SetB, c.tablas().nCode128, QStringLiteral("|")), -1);
    // The index found is the symbol value: in set A the control characters follow the 64 printable
    // ones, so TAB (9) is 73.
    EXPECT_EQ(c.findInArray(c.tablas().code128SetA, c.tablas().nCode128, QString(QChar(9))), 64 + 9);
}

// Where the control and zint both follow the standard, the bars are the same module by module.
TEST(ZelBarCode128, BarsEqualZintWhereBothFollowTheStandard)
{
    struct Caso {
        int tipo;
        int set;
        QString datos;
        int zintTipo;
        QByteArray zintDatos;
        int modo;
    };
    // The control gets plain digits, while zint in GS1 mode needs the application identifier in
    // brackets; the brackets themselves are not encoded.
    const QList<Caso> casos = {
        {16, 2, "900167502412345678", BARCODE_GS1_128, "[90]0167502412345678", GS1_MODE},
        {16, 2, "9012345678", BARCODE_GS1_128, "[90]12345678", GS1_MODE},
        {13, 1, "Hello World", BARCODE_CODE128B, "Hello World", 0},
        {13, 2, "123456", BARCODE_CODE128, "123456", 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.datos.toStdString());
        ZelBarCodeX c;
        c.setWidth(30000);
        // Two pixels per module, which must match the step of 2 given to modulosControl below.
        c.setXsize(2);
        c.setBarHeight(30);
        c.setBarType(k.tipo);
        c.setBarCode128Set(k.set);
        c.setBarcode(k.datos);
        c.paintBarcode();
        const QString zint = bctest::modulosZint(k.zintTipo, k.zintDatos, k.modo);
        // An empty string means that zint refused the data, so there would be nothing to compare
        // with.
        ASSERT_FALSE(zint.isEmpty());
        EXPECT_EQ(bctest::modulosControl(c, 2).toStdString(), zint.toStdString());
    }
}

// The host draws records as the labels do, and zxing-cpp reads each bitmap back to its record.
TEST(ZelBarCode128, HostBitmapsReadBack)
{
    kvtest::TempDir dir;
    const struct {
        QString registro;
        int ancho;
    } casos[] = {
        {"900167502412345678ZGARC", 7800},
        {"900177502403473123456782", 6400},
        {"905397502434731234567820000001234563471012345678Z0AGARC", 14000},
        {"90016750240X1234567LI  ", 7800},
    };
    int i = 0;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.registro.toStdString());
        gdll::F_BARCODE host;
        const QString ruta = dir.file(QStringLiteral("L%1.BMP").arg(++i));
        ASSERT_TRUE(host.booObtenerCodigoBarras(k.registro, ruta, k.ancho));
        // The host keeps the name as given, with its upper-case extension. This check needs a file
        // system that tells upper from lower case.
        EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("L%1.bmp").arg(i))));
        const bctest::Lectura l = bctest::leer(ruta);
        ASSERT_TRUE(l.valida);
        EXPECT_EQ(l.formato, QStringLiteral("Code128"));
        // The text must match to the last character, including the two spaces that end the fourth
        // record.
        EXPECT_EQ(l.texto, k.registro);
        // barsymbolEnd is the column just after the symbol, so it may equal the surface width.
        EXPECT_LE(host.zelBarCode.barsymbolEnd(), host.zelBarCode.surface().width()) << "the symbol fits";
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ZelBarCode128, Code128BitmapsReadBack)
{
    kvtest::TempDir dir;
    for (const QString& datos : {QStringLiteral("AbC-123"), QStringLiteral("1234AB")}) {
        ZelBarCodeX c;
        c.setWidth(6000);
        c.setHeight(900);
        c.setBarType(gdll::bcCode128);
        // The code set stays at its default. The lower-case "b" is read back, which set A would
        // have left out.
        c.setBarcode(datos);
        c.setXsize(2);
        c.setBarHeight(30);
        c.setBardrawText(false);
        // saveToBMP paints by itself, takes the name without extension, adds ".bmp" and returns 0
        // on success.
        ASSERT_EQ(c.saveToBMP(dir.file(QStringLiteral("c128"))), 0);
        const bctest::Lectura l = bctest::leer(dir.file(QStringLiteral("c128.bmp")));
        EXPECT_TRUE(l.valida);
        EXPECT_EQ(l.texto, datos);
    }
}

} // namespace
