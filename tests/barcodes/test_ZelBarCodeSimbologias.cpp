// UPC and EAN, Code 39 and Code 93, the two-of-five family, Code 11, Codabar, MSI and POSTNET:
// check characters and printed texts, bars against zint where both follow the standards, and
// bitmaps read back by zxing-cpp.
#include "BarcodeReader.h"
#include "Barras.h"
#include "ZelBarCodeX.h"

#include "TestSupport.h"
#include "core/Error.h"

#include <gtest/gtest.h>
#include <zint.h>

using gdll::ZelBarCodeX;

namespace {

// What one painting needs. The short form {6, "01234567890"} leaves the check character on and
// wide elements at two modules.
struct Simbolo {
    int tipo;
    QString datos;
    bool check = true;
    // Width of a wide element in modules, for the symbologies that have narrow and wide ones.
    int nsize = 2;
};

// A control painted with one-pixel modules on a wide surface.
std::unique_ptr<ZelBarCodeX> pintar(const Simbolo& s)
{
    auto c = std::make_unique<ZelBarCodeX>();
    c->setWidth(900 * 15);
    c->setHeight(100 * 15);
    c->setBarType(s.tipo);
    c->setBarcode(s.datos);
    c->setBarcheckCharacter(s.check);
    c->setNsize(static_cast<std::int16_t>(s.nsize));
    c->setBarHeight(40);
    c->setBarleftMargin(40);
    // The completed data, the text and the positions are there to read only after this call. A
    // character that cannot be drawn throws from here, and numeroError turns that into a number.
    c->paintBarcode();
    return c;
}

// ---- Check characters, completed data and printed texts -------------------------------------

struct CasoTexto {
    // Used as the test name: letters and digits only, and no repeats within the suite.
    const char* nombre;
    Simbolo s;
    QString barcodeDespues; // the data property after painting
    QString texto;          // textToPaint
};

class Textos : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(Textos, CheckCharactersAndText)
{
    const CasoTexto& k = GetParam();
    auto c = pintar(k.s);
    // UPC and EAN write their check digit back into the data. The others leave the data as given
    // and show a check character, if at all, in the text alone.
    EXPECT_EQ(c->barcode(), k.barcodeDespues);
    EXPECT_EQ(c->textToPaint(), k.texto);
}

// UPC-E drops zeros from the completed UPC-A number: 0 42100 00526 4 keeps 42, 526 and the
// manufacturer's third digit 1, giving 425261. Code 39 adds its values modulo 43: CODE39 is
// 12+24+13+14+3+9 = 75, which leaves 32, a "W". Characters without a pattern stay in the text but
// do not count, so "abc" gets "0". Interleaved 2 of 5 needs an even number of digits, check
// included, and puts a zero in front otherwise: 123456 with check 5 becomes 01234565. Code 11 gets
// one check for 6 characters and two for 11.
INSTANTIATE_TEST_SUITE_P(
    ZelBarCodeX, Textos,
    ::testing::Values(
        CasoTexto{"UpcA", {6, "01234567890"}, "012345678905", "012345678905"},
        CasoTexto{"Ean13", {10, "400638133393"}, "4006381333931", "4006381333931"},
        CasoTexto{"Ean8", {11, "9638507"}, "96385074", "96385074"},
        CasoTexto{"UpcEFromElevenDigits", {12, "04210000526"}, "042100005264", "425261"},
        CasoTexto{"UpcESuppressRule2", {12, "012300000451"}, "012300000451", "123453"},
        CasoTexto{"UpcESuppressRule3", {12, "012340000053"}, "012340000053", "123454"},
        CasoTexto{"UpcESuppressRule4", {12, "012345000072"}, "012345000072", "123457"},
        CasoTexto{"Code39", {0, "CODE39"}, "CODE39", "CODE39W"},
        CasoTexto{"Code39LowerCaseIsSkipped", {0, "abc"}, "abc", "abc0"},
        CasoTexto{"Code39NoCheck", {0, "CODE39", false}, "CODE39", "CODE39"},
        CasoTexto{"Code39Ext", {1, "a"}, "a", "a8"},
        CasoTexto{"Code39ExtEuroLeftOut", {1, QStringLiteral("a\u20AC")}, QStringLiteral("a\u20AC"),
                  QStringLiteral("a\u20AC8")},
        CasoTexto{"Code93", {9, "TEST93"}, "TEST93", "TEST93+6"},
        CasoTexto{"Code93LowerCaseLeftOut", {9, "TEsT93"}, "TEsT93", "TEsT93R_"},
        CasoTexto{"Code93Empty", {9, ""}, "", "00"},
        CasoTexto{"I25OddWithCheck", {2, "1234567"}, "1234567", "12345670"},
        CasoTexto{"I25EvenWithCheck", {2, "123456"}, "123456", "01234565"},
        CasoTexto{"I25OddNoCheck", {2, "12345", false}, "12345", "012345"},
        CasoTexto{"I25EmptyWithCheck", {2, ""}, "", "00"},
        CasoTexto{"Industrial25TextWithoutCheck", {7, "1234567"}, "1234567", "1234567"},
        CasoTexto{"Matrix25NoCheck", {8, "1234567"}, "1234567", "1234567"},
        CasoTexto{"Code11OneCheck", {3, "123-45"}, "123-45", "123-455"},
        CasoTexto{"Code11TwoChecks", {3, "12345678901"}, "12345678901", "123456789014-"},
        CasoTexto{"Code11SkipsLetters", {3, "12A3"}, "12A3", "12A3-"},
        CasoTexto{"Codabar", {4, "40156"}, "40156", "40156+"},
        CasoTexto{"Msi", {5, "1234567"}, "1234567", "12345674"},
        CasoTexto{"PostnetTextWithoutCheck", {15, "12345"}, "12345", "12345"}),
    [](const auto& i) { return std::string(i.param.nombre); });

// ---- Bars against zint ------------------------------------------------------------------------

struct CasoZint {
    // Also the test name, with the same limits as in CasoTexto.
    const char* nombre;
    Simbolo s;
    int zintTipo;
    QByteArray zintDatos;
    // 1 asks zint for one check character where the symbology leaves it optional, to match the
    // control's. Where zint adds it by itself, as in UPC, EAN and Code 93, it stays 0.
    int option2;
};

class ContraZint : public ::testing::TestWithParam<CasoZint> {};

TEST_P(ContraZint, SameModules)
{
    const CasoZint& k = GetParam();
    auto c = pintar(k.s);
    const QString zint = bctest::modulosZint(k.zintTipo, k.zintDatos, 0, k.option2);
    // Stops the case when zint rejects the data, which is then a mistake in the table and not a
    // difference in the bars.
    ASSERT_FALSE(zint.isEmpty());
    EXPECT_EQ(bctest::modulosControl(*c, 1).toStdString(), zint.toStdString());
}

// Both sides get the same data except in two symbologies. For UPC-E zint takes the number system
// and the six short digits, 0 and 425261, where the control takes eleven digits. For Codabar zint
// needs the start and stop letters written out, and the control adds A and B from its own
// properties. EANX picks EAN-8 or EAN-13 by the length. Interleaved 2 of 5 uses nsize 3 because
// zint draws its wide elements three modules wide.
INSTANTIATE_TEST_SUITE_P(
    ZelBarCodeX, ContraZint,
    ::testing::Values(CasoZint{"UpcA", {6, "01234567890"}, BARCODE_UPCA, "01234567890", 0},
                      CasoZint{"Ean13", {10, "400638133393"}, BARCODE_EANX, "400638133393", 0},
                      CasoZint{"Ean8", {11, "9638507"}, BARCODE_EANX, "9638507", 0},
                      CasoZint{"UpcESystem0", {12, "04210000526"}, BARCODE_UPCE, "0425261", 0},
                      CasoZint{"UpcESystem1", {12, "14210000526"}, BARCODE_UPCE, "1425261", 0},
                      CasoZint{"Code39", {0, "CODE39", true, 2}, BARCODE_CODE39, "CODE39", 1},
                      CasoZint{"Code39Ext", {1, "a+b", true, 2}, BARCODE_EXCODE39, "a+b", 1},
                      CasoZint{"Code93", {9, "TEST93"}, BARCODE_CODE93, "TEST93", 0},
                      CasoZint{"Code93Ext", {14, "Test-93a"}, BARCODE_CODE93, "Test-93a", 0},
                      CasoZint{"I25", {2, "1234567", true, 3}, BARCODE_C25INTER, "1234567", 1},
                      CasoZint{"Code11", {3, "123-45"}, BARCODE_CODE11, "123-45", 1},
                      CasoZint{"Codabar", {4, "40156"}, BARCODE_CODABAR, "A40156B", 1},
                      CasoZint{"Msi", {5, "1234567"}, BARCODE_MSI_PLESSEY, "1234567", 1}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Where the control differs from zint, its own patterns hold: lower case is not folded in Code 39,
// and the industrial and matrix forms use the control's element widths.
TEST(ZelBarCodeSimbologias, PatternsWhereTheControlDiffersFromZint)
{
    auto minusculas = pintar({0, "ab", false, 2});
    EXPECT_NE(bctest::modulosControl(*minusculas, 1), bctest::modulosZint(BARCODE_CODE39, "ab"));
    // Neither letter is drawn and the check is off, which leaves two characters of 12 modules with
    // a gap of one between them: 25 in all.
    EXPECT_EQ(minusculas->barsymbolEnd() - minusculas->barleftMargin(), 2 * (12 + 1) - 1) << "start and stop only";

    // Industrial: start, each element a bar then a wide space, stop; digit 0 = nnwwn.
    auto ind = pintar({7, "0", false});
    // Odd places are bars and even places are spaces, all of them wide here. The bars 2,2,1 are
    // the start, 1,1,2,2,1 the digit and 2,1,2 the stop.
    EXPECT_EQ(bctest::anchosControl(*ind).toStdString(), "2,2,2,2,1,2,1,2,1,2,2,2,2,2,1,2,2,2,1,2,2");
    // Matrix: start wnnnnn, digit 0 nnwwn + narrow space, stop wnnnnn.
    auto mat = pintar({8, "0", true});
    // The check is on, yet only the one digit stands between start and stop. The last of the 18
    // runs is a space, which barsymbolEnd counts as part of the symbol.
    EXPECT_EQ(bctest::anchosControl(*mat).toStdString(), "2,1,1,1,1,1,1,1,2,2,1,1,2,1,1,1,1,1");
    EXPECT_NE(bctest::modulosControl(*ind, 1), bctest::modulosZint(BARCODE_C25IND, "0"));
    EXPECT_NE(bctest::modulosControl(*mat, 1), bctest::modulosZint(BARCODE_C25STANDARD, "0"));
}

TEST(ZelBarCodeSimbologias, Code39GapIsAtLeastOnePixel)
{
    Simbolo s{0, "A", false};
    auto uno = pintar(s);
    // Painted by hand because the gap has to be set before the painting, and pintar has no
    // parameter for it.
    ZelBarCodeX c;
    c.setWidth(900 * 15);
    c.setBarType(0);
    c.setBarcode(QStringLiteral("A"));
    c.setBarcheckCharacter(false);
    c.setIsize(0);
    c.paintBarcode();
    // Widths are compared and not end positions, since the two controls have different left
    // margins.
    EXPECT_EQ(c.barsymbolEnd() - c.barleftMargin(), uno->barsymbolEnd() - uno->barleftMargin());
}

TEST(ZelBarCodeSimbologias, UpcAndEanLengthsAndAddOns)
{
    // A second painting adds nothing to the completed data.
    ZelBarCodeX upca;
    upca.setBarType(6);
    upca.setBarcode(QStringLiteral("01234567890"));
    upca.paintBarcode();
    const QString primera = bctest::modulosControl(upca, 1);
    // The data now holds twelve digits, check included, and the painter must take them as
    // complete.
    upca.paintBarcode();
    EXPECT_EQ(upca.barcode(), QStringLiteral("012345678905"));
    EXPECT_EQ(bctest::modulosControl(upca, 1), primera);

    // Twelve EAN-13 characters without the check digit: nothing is drawn.
    auto corto = pintar({10, "400638133393", false});
    EXPECT_EQ(corto->barsymbolEnd(), corto->barleftMargin());

    // UPC-A of 14 and of 5 characters: every character drawn, the centre guard after the sixth.
    auto largo = pintar({6, "12345678901234", false});
    // Guard 3, fourteen characters of 7, centre 5 and guard 3 make 109 modules.
    EXPECT_EQ(largo->barsymbolEnd() - largo->barleftMargin(), 3 + 14 * 7 + 5 + 3);
    auto cinco = pintar({6, "12345", false});
    // With five characters the sixth is never reached, so there is no centre guard: 3 + 35 + 3 =
    // 41.
    EXPECT_EQ(cinco->barsymbolEnd() - cinco->barleftMargin(), 3 + 5 * 7 + 3);

    // Add-ons: their parity against zint's add-on modules (the last 20 or 47 of its symbol).
    struct Addon {
        QString datos;
        bool dos;
        bool cinco;
        QString suplemento;
        QByteArray zint;
        int modulos; // 0: no add-on drawn
    };
    // A two-digit add-on takes 20 modules: a guard of 4, two digits of 7 and a separator of 2. A
    // five-digit one takes 4 + 5*7 + 4*2 = 47. The parity of two digits follows their value modulo
    // 4: 12 leaves 0 and gives OO, 34 leaves 2 and gives EO. With no supplement text the control
    // takes "06" from 4006381333931.
    const QList<Addon> casos = {
        {"4006381333931", true, false, "", "4006381333931+06", 20},   // characters 3-4 of the data
        {"4006381333931", true, false, "12", "4006381333931+12", 20}, // OO
        {"4006381333931", true, false, "34", "4006381333931+34", 20}, // EO
        {"4006381333931", false, true, "52495", "4006381333931+52495", 47},
        {"4006381333931", true, true, "12", "4006381333931+12", 20},  // both set: the 2-digit one
        {"4006381333931", true, false, "12345", "", 0},               // five digits for the 2-digit painter
    };
    for (const Addon& a : casos) {
        SCOPED_TRACE(a.suplemento.toStdString());
        ZelBarCodeX c;
        c.setWidth(900 * 15);
        c.setBarType(10);
        c.setBarcode(a.datos);
        // The two switches are text properties, so they take "True" or "False" and not a bool.
        c.setBarUPCEANSupplement2(a.dos ? QStringLiteral("True") : QStringLiteral("False"));
        c.setBarUPCEANSupplement5(a.cinco ? QStringLiteral("True") : QStringLiteral("False"));
        c.setBarsupplement(a.suplemento);
        c.setBarsupSeparation(9);
        c.paintBarcode();
        if (a.modulos == 0) {
            // The cursor still stands at the end of the main symbol, so no add-on was begun. The
            // checks below would have nothing to read.
            EXPECT_EQ(c.cursorX(), c.barsymbolEnd());
            continue;
        }
        EXPECT_EQ(c.supplementText(), a.suplemento.isEmpty() ? QStringLiteral("06") : a.suplemento);
        EXPECT_EQ(c.barsupEnd() - c.barsupStart(), a.modulos);
        QString mio;
        for (int x = c.barsupStart(); x < c.barsupEnd(); ++x)
            mio += bctest::esBarra(c, x, c.bartopMargin() + 10) ? QLatin1Char('1') : QLatin1Char('0');
        // zint puts the main symbol and the gap before the add-on in the same row, so only the
        // last modules are compared.
        EXPECT_EQ(mio.toStdString(), bctest::modulosZint(BARCODE_EANX, a.zint).right(a.modulos).toStdString());
    }
}

TEST(ZelBarCodeSimbologias, UpcEParityFollowsTheNumberSystemOfTheData)
{
    // The same digits in number systems 0 and 1 (check digits 2 and 9), whatever the property says.
    struct Caso {
        QString datos;
        QString paridad;
    };
    // The property is tried with both values against both data, so in half of the cases it
    // contradicts the first digit, and the digit must win.
    for (int propiedad : {0, 1}) {
        for (const Caso& k : {Caso{"01234500007", "EEOOEO"}, Caso{"11234500007", "OEEOEO"}}) {
            SCOPED_TRACE(k.datos.toStdString() + " property " + std::to_string(propiedad));
            ZelBarCodeX c;
            c.setWidth(900 * 15);
            c.setBarType(12);
            c.setBarUPCESytem(propiedad);
            c.setBarcode(k.datos);
            c.paintBarcode();
            EXPECT_EQ(c.textToPaint(), QStringLiteral("123457"));
            // zint wants the number system in front of the six digits, for example "0123457", and
            // works out the check digit itself.
            const QByteArray zint = (k.datos.left(1) + c.textToPaint()).toLatin1();
            EXPECT_EQ(bctest::modulosControl(c, 1).toStdString(), bctest::modulosZint(BARCODE_UPCE, zint).toStdString());
            // Odd parity (set A) has an odd number of bar modules in a digit.
            QString paridad;
            // The six digits follow the left guard without gaps, seven one-pixel modules each.
            for (int d = 0; d < 6; ++d) {
                int barras = 0;
                for (int m = 0; m < 7; ++m)
                    barras += bctest::esBarra(c, c.barleftGuardBar() + 7 * d + m, c.bartopMargin() + 5);
                // For example, digit 1 is 0011001 in set A, with three bar modules, and 0110011 in
                // set B, with four.
                paridad += barras % 2 ? QLatin1Char('O') : QLatin1Char('E');
            }
            EXPECT_EQ(paridad, k.paridad);
        }
    }
}

TEST(ZelBarCodeSimbologias, PostnetBarsOfTwoHeights)
{
    auto c = pintar({15, "12345"});
    const int y = c->bartopMargin();
    // A frame bar, five digits of five bars, the check digit and a frame bar make 32 bars. The
    // digits add up to 15, so the check is 5, again 01010. It is drawn although the printed text
    // leaves it out.
    const QString esperado = QStringLiteral("1") + "00011" "00101" "00110" "01001" "01010" + "01010" + "1";
    QString leido;
    for (int k = 0; k < 32; ++k) {
        // Each bar takes three pixels: one for the bar and two for the space after it.
        const int x = c->barleftMargin() + 3 * k;
        // Tall bars fill rows 0 to 19 below the margin and short ones rows 10 to 19, so the foot
        // is common and only the top row tells a 1 from a 0.
        EXPECT_TRUE(bctest::esBarra(*c, x, y + 19)) << "bars stand on one row";
        EXPECT_FALSE(bctest::esBarra(*c, x, y + 20));
        EXPECT_FALSE(bctest::esBarra(*c, x + 1, y + 19)) << "a wide space follows";
        leido += bctest::esBarra(*c, x, y) ? QLatin1Char('1') : QLatin1Char('0');
        if (!bctest::esBarra(*c, x, y)) {
            EXPECT_TRUE(bctest::esBarra(*c, x, y + 10) && !bctest::esBarra(*c, x, y + 9)) << "short bars";
        }
    }
    EXPECT_EQ(leido, esperado);
    // The space after the last bar is counted too.
    EXPECT_EQ(c->cursorX(), c->barleftMargin() + 32 * 3);
}

TEST(ZelBarCodeSimbologias, CharactersAnEncoderCannotDraw)
{
    // The error leaves pintar before it returns a control, so these four cases can check only its
    // number.
    EXPECT_EQ(bctest::numeroError([] { pintar({2, "12A4"}); }), vb::errSubscript);
    EXPECT_EQ(bctest::numeroError([] { pintar({15, "12A4"}); }), vb::errSubscript);
    EXPECT_EQ(bctest::numeroError([] { pintar({10, "400638133A931"}); }), vb::errSubscript);
    EXPECT_EQ(bctest::numeroError([] { pintar({6, "0123456789X"}); }), vb::errSubscript);

    // Codabar: a start character outside the table fails before anything is drawn.
    ZelBarCodeX c;
    c.setBarType(4);
    c.setBarCODABARStartChar(QStringLiteral("X"));
    EXPECT_EQ(bctest::numeroError([&] { c.paintBarcode(); }), vb::errSubscript);
    // The cursor has not left the margin, so the start character is looked up before any bar is
    // painted.
    EXPECT_EQ(c.cursorX(), c.barleftMargin());
    // The start is valid again, so that this time only the stop can fail. The same control is used
    // after its error and starts over from the left margin.
    c.setBarCODABARStartChar(QStringLiteral("A"));
    c.setBarCODABARStopChar(QStringLiteral("Z"));
    c.setBarcode(QStringLiteral("12"));
    EXPECT_EQ(bctest::numeroError([&] { c.paintBarcode(); }), vb::errSubscript);
    // The start A has three wide elements in seven, 10 modules, and the digits 1 and 2 have two, 9
    // modules each. A gap of one follows each: 11 + 10 + 10.
    EXPECT_EQ(c.cursorX(), c.barleftMargin() + 11 + 10 + 10) << "start and data drawn, then the stop fails";
}

// zxing-cpp reads the symbologies it knows back to their data.
TEST(ZelBarCodeSimbologias, BitmapsReadBack)
{
    struct Caso {
        Simbolo s;
        QString formato;
        QString texto;
    };
    // The texts are what the reader returns, which differs by symbology. UPC-E comes with number
    // system and check digit around the six digits: 0, 425261, 4. Code 93 comes without its two
    // check characters, while Code 39, ITF and Codabar keep theirs as data.
    const QList<Caso> casos = {
        {{10, "400638133393"}, "EAN-13", "4006381333931"},
        {{11, "9638507"}, "EAN-8", "96385074"},
        {{6, "01234567890"}, "UPC-A", "012345678905"},
        {{12, "04210000526"}, "UPC-E", "04252614"},
        {{12, "14210000526"}, "UPC-E", "14252611"},
        {{0, "CODE39", true, 2}, "Code39", "CODE39W"},
        {{9, "TEST93"}, "Code93", "TEST93"},
        {{14, "Test93"}, "Code93", "Test93"},
        {{2, "1234567", true, 3}, "ITF", "12345670"},
        {{4, "40156"}, "Codabar", "40156+"},
    };
    kvtest::TempDir dir;
    int i = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.s.datos.toStdString());
        ZelBarCodeX c;
        c.setWidth(700 * 15);
        c.setHeight(80 * 15);
        // Only type, data and nsize are taken from the Simbolo. The check setting stays at the
        // control's default, so these cases leave it at true.
        c.setBarType(k.s.tipo);
        c.setBarcode(k.s.datos);
        c.setNsize(static_cast<std::int16_t>(k.s.nsize));
        c.setXsize(2);
        c.setBarHeight(50);
        // At two pixels per module this leaves 20 blank modules before the first bar, the quiet
        // zone a reader needs.
        c.setBarleftMargin(40);
        c.setBardrawText(false);
        const QString nombre = dir.file(QStringLiteral("s%1").arg(++i));
        // A failed save ends the whole test here, before the reader looks for the file.
        ASSERT_EQ(c.saveToBMP(nombre), 0);
        const bctest::Lectura l = bctest::leer(nombre + QStringLiteral(".bmp"));
        ASSERT_TRUE(l.valida);
        EXPECT_EQ(l.formato, k.formato);
        EXPECT_EQ(l.texto, k.texto);
    }
}

} // namespace
