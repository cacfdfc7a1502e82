// The barcode control's frame: defaults, stored properties, writes in design mode, sizes, the
// drawing primitives, the text, the bitmap output and overflow reaching the caller.
#include "Barras.h"
#include "F_BARCODE.h"
#include "ZelBarCodeX.h"

#include "TestSupport.h"
#include "core/Error.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using gdll::PropertyBag;
using gdll::ZelBarCodeX;

namespace {

// The list is compared with the written names by QStringList equality, so both the order and the
// mixed spelling (barbackColor beside barForeColor) are part of the expectation. A new stored
// property needs its name here at the position where WriteProperties writes it.
const QStringList kNombresGuardados = {
    "barCode", "barHeight", "barleftMargin", "bartopMargin", "barbackColor", "barForeColor", "barFontColor",
    "barFont", "barguardBars", "barCODABARStopChar", "barCODABARStartChar", "barcheckCharacter", "barsupHeight",
    "barCode128Set", "bardrawText", "barsuplementTopMargin", "barextraHeight", "Xsize", "Hsize", "Isize", "Nsize",
    "barsupSeparation", "bartextOnTop", "barType", "barUPCEANSupplement2", "barUPCEANSupplement5", "barUPCESytem",
    "barpostnetHeightShortBar", "barpostnetHeightTallBar"};

// Pixels painted in any colour but the background inside a rectangle of the surface.
int pintados(const ZelBarCodeX& c, int x0, int y0, int x1, int y1)
{
    // The background is read from the control at the moment of counting, through the same OLE
    // colour conversion the test uses for its reference, so the count follows whatever colour is
    // set.
    const QColor fondo = gdll::colorFromOle(c.barBackColor());
    int n = 0;
    // Both corners are inclusive and clamped to the surface, which lets callers pass width() and
    // height() as the far corner without reading outside the image. A band that lies wholly off
    // the surface gives 0, so a test that expects 0 needs a surface tall enough to hold the band.
    for (int y = std::max(0, y0); y <= std::min(c.surface().height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(c.surface().width() - 1, x1); ++x)
            n += c.surface().pixelColor(x, y) != fondo;
    return n;
}

TEST(ZelBarCodeX, DefaultsOfANewControlAndOfAStoredOneWithoutEntries)
{
    // The constructor and ReadProperties have different defaults: the new control starts with
    // 123456789012, while loading an empty bag gives 012345678912.
    ZelBarCodeX nuevo;
    EXPECT_EQ(nuevo.barcode(), QStringLiteral("123456789012"));
    EXPECT_EQ(nuevo.barType(), 0);
    EXPECT_EQ(nuevo.bartopMargin(), 10);
    EXPECT_EQ(nuevo.Xsize(), 1);
    EXPECT_DOUBLE_EQ(nuevo.Hsize(), 0.45);
    EXPECT_EQ(nuevo.barCode128Set(), 1);
    EXPECT_EQ(nuevo.barUPCEANSupplement2(), QStringLiteral("Falso"));
    EXPECT_EQ(nuevo.barUPCESytem(), 1);
    EXPECT_TRUE(nuevo.bardrawText());
    EXPECT_TRUE(nuevo.barcheckCharacter());

    ZelBarCodeX cargado;
    // These three values differ from the defaults on purpose, so the checks can tell a property
    // reset by the load from one left alone: height 12 becomes 0 and top margin 3 becomes 10, but
    // Xsize stays 4.
    cargado.setBarHeight(12);
    cargado.setBartopMargin(3);
    cargado.setXsize(4);
    cargado.ReadProperties(PropertyBag());
    EXPECT_EQ(cargado.barcode(), QStringLiteral("012345678912"));
    EXPECT_EQ(cargado.barHeight(), 0);
    EXPECT_EQ(cargado.bartopMargin(), 10);
    EXPECT_EQ(cargado.Xsize(), 4) << "a missing entry keeps the current value";
}

TEST(ZelBarCodeX, SavesTheTwentyNineEntriesInOrderAndReadsThemBack)
{
    // Flags and numbers are moved away from the defaults seen above (check character and text off,
    // code set 0, Xsize 3), because a property that was lost on the way would otherwise still
    // compare equal.
    ZelBarCodeX a;
    a.setBarcode(QStringLiteral("ABC-1"));
    a.setBarHeight(40);
    a.setBarleftMargin(7);
    a.setBartopMargin(5);
    a.setBarBackColor(0x00FFEEDD);
    a.setBarForeColor(0x00112233);
    a.setBarFontColor(0x000000FF);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(10);
    a.setBarFont(f);
    a.setBarguardBars(false);
    a.setBarCODABARStopChar(QStringLiteral("D"));
    a.setBarCODABARStartChar(QStringLiteral("C"));
    a.setBarcheckCharacter(false);
    a.setBarsupHeight(2);
    a.setBarCode128Set(0);
    a.setBardrawText(false);
    a.setBarsuplementTopMargin(-3);
    a.setBarextraHeight(6);
    a.setXsize(3);
    a.setHsize(0.75);
    a.setIsize(2);
    a.setNsize(3);
    a.setBarsupSeparation(8);
    a.setBartextOnTop(true);
    a.setBarType(gdll::bcCodabar);
    a.setBarUPCEANSupplement2(QStringLiteral("Verdadero"));
    // The supplement flags are texts with a boolean meaning. "-1" is accepted as true and comes
    // back as "Verdadero", which the last check of this test relies on.
    a.setBarUPCEANSupplement5(QStringLiteral("-1"));
    a.setBarUPCESytem(0);
    a.setBarpostnetHeightShortBar(7);
    a.setBarpostnetHeightTallBar(19);
    // No saved name stands for this text, so the value 12 must be absent from the control that is
    // loaded later.
    a.setBarsupplement(QStringLiteral("12")); // not saved

    PropertyBag bag;
    a.WriteProperties(bag);
    QStringList nombres;
    for (const auto& e : bag.entries())
        nombres << e.name;
    // Only names are compared here; the values are checked by the second round trip, so a wrong
    // value under the right name fails further down.
    EXPECT_EQ(nombres, kNombresGuardados);

    // The host keeps the names in lower case: they are read without regard to case.
    PropertyBag minusculas;
    for (const auto& e : bag.entries())
        minusculas.write(e.name.toLower(), e.value);
    ZelBarCodeX b;
    b.ReadProperties(minusculas);
    // Writing the loaded control into a further bag turns the comparison of 29 getters into one of
    // two lists, and it exercises reading and writing together.
    PropertyBag otra;
    b.WriteProperties(otra);
    // The sizes must agree before the loop, since it indexes both lists with the same i; a shorter
    // second list would be read past its end.
    ASSERT_EQ(otra.entries().size(), bag.entries().size());
    for (qsizetype i = 0; i < bag.entries().size(); ++i)
        EXPECT_EQ(otra.entries()[i].value, bag.entries()[i].value) << bag.entries()[i].name.toStdString();
    EXPECT_EQ(b.barsupplement(), QString());
    EXPECT_EQ(b.barUPCEANSupplement2(), QStringLiteral("Verdadero"));
    EXPECT_EQ(b.barUPCEANSupplement5(), QStringLiteral("Verdadero"));
}

TEST(ZelBarCodeX, AnEntryThatCannotBeReadLeavesItsPropertyAndLoadingGoesOn)
{
    // Two unreadable values share the bag with two good ones. "Quizás" is no boolean and "ancho"
    // is no number, so those properties keep their constructor values, while "True" and 13 must
    // still arrive.
    PropertyBag bag;
    bag.write(QStringLiteral("barUPCEANSupplement2"), QStringLiteral("Quizás"));
    bag.write(QStringLiteral("Xsize"), QStringLiteral("ancho"));
    bag.write(QStringLiteral("barUPCEANSupplement5"), QStringLiteral("True"));
    bag.write(QStringLiteral("barType"), 13);
    ZelBarCodeX c;
    c.ReadProperties(bag);
    EXPECT_EQ(c.barUPCEANSupplement2(), QStringLiteral("Falso"));
    EXPECT_EQ(c.Xsize(), 1);
    EXPECT_EQ(c.barUPCEANSupplement5(), QStringLiteral("Verdadero"));
    EXPECT_EQ(c.barType(), 13);

    // The same kind of bad text raises a type mismatch when it is assigned directly, unlike during
    // loading where it is skipped. The property must be unchanged after the error, so the
    // conversion has to come before the store.
    EXPECT_EQ(bctest::numeroError([&] { c.setBarUPCEANSupplement5(QStringLiteral("tal vez")); }), vb::errTypeMismatch);
    EXPECT_EQ(c.barUPCEANSupplement5(), QStringLiteral("Verdadero"));
}

TEST(ZelBarCodeX, HostLoadsItsStoredSettings)
{
    // Constructing the host is enough to load the control, with no call in between. These values
    // are what the labels are drawn with, so a changed stored setting shows up here first.
    gdll::F_BARCODE host;
    const ZelBarCodeX& c = host.zelBarCode;
    EXPECT_EQ(c.barType(), gdll::bcEAN128);
    EXPECT_EQ(c.barHeight(), 35);
    EXPECT_EQ(c.barleftMargin(), 10);
    EXPECT_EQ(c.bartopMargin(), 2);
    EXPECT_EQ(c.Xsize(), 2);
    EXPECT_DOUBLE_EQ(c.Hsize(), 1.0);
    EXPECT_EQ(c.barsupSeparation(), 5);
    EXPECT_EQ(c.barCode128Set(), 2);
    EXPECT_FALSE(c.bardrawText());
    EXPECT_TRUE(c.barcheckCharacter());
    EXPECT_EQ(c.barBackColor(), 0xFFFFFF);
    EXPECT_EQ(c.barUPCEANSupplement2(), QStringLiteral("Falso"));
    EXPECT_EQ(c.barcode(), QStringLiteral("123456789012"));
    // Sizes are given in twips at 15 to the pixel: 705 / 15 = 47 rows, the height the bitmap test
    // below also expects.
    EXPECT_EQ(c.surface().height(), 47);
}

TEST(ZelBarCodeX, WritesRepaintInDesignModeAndReportTheirNames)
{
    ZelBarCodeX c;
    QStringList avisos;
    // The callback collects the reported names in order, which separates two effects of a write:
    // the repaint, seen in paintCount, and the report, seen in this list.
    c.onPropertyChanged = [&](const QString& n) { avisos << n; };

    c.setUserMode(true);
    c.setBarHeight(20);
    EXPECT_EQ(c.paintCount(), 0) << "user mode: the host paints";
    EXPECT_EQ(avisos, QStringList{QStringLiteral("barHeight")});

    // In design mode each of the next three writes adds one paint, but only the type is reported.
    // The list therefore ends with two names after three repaints, and a setter that starts to
    // report would break the comparison.
    c.setUserMode(false);
    c.setBarType(gdll::bcCode128);
    EXPECT_EQ(c.paintCount(), 1);
    c.setBardrawText(false);
    EXPECT_EQ(c.paintCount(), 2);
    c.setLsize(99);
    EXPECT_EQ(c.paintCount(), 3);
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("barHeight"), QStringLiteral("barType")}));

    // standAlone: no repaint, no report; the background still changes at once; Lsize repaints.
    c.setStandAlone(true);
    // OLE colours hold red in the lowest byte, so 0x0000FF is pure red and must come out as
    // QColor(255, 0, 0), not blue. The pixel changes although paintCount stays at 3.
    c.setBarBackColor(0x0000FF);
    EXPECT_EQ(c.paintCount(), 3);
    EXPECT_EQ(c.surface().pixelColor(0, 0), QColor(255, 0, 0));
    c.setLsize(5);
    EXPECT_EQ(c.paintCount(), 4);
    EXPECT_EQ(avisos.size(), 2);
}

struct CasoTamano {
    const char* nombre;
    int tipo;
    QString datos;
    bool check;
    int X, N, I, set;
    std::int16_t lsize;
};

class Tamanos : public ::testing::TestWithParam<CasoTamano> {};

TEST_P(Tamanos, NominalLength)
{
    // Each row gets a fresh control, because an unknown type keeps the last length and a reused
    // control could carry a result from one row to the next.
    const CasoTamano& k = GetParam();
    ZelBarCodeX c;
    c.setBarType(k.tipo);
    c.setBarcode(k.datos);
    c.setBarcheckCharacter(k.check);
    c.setXsize(static_cast<std::int16_t>(k.X));
    c.setNsize(static_cast<std::int16_t>(k.N));
    c.setIsize(static_cast<std::int16_t>(k.I));
    c.setBarCode128Set(k.set);
    // Sizes are computed without painting, so these rows depend on neither the surface width nor
    // the fonts.
    c.calculateSizes();
    EXPECT_EQ(c.Lsize(), k.lsize);
    EXPECT_EQ(c.narrowWidth(), k.X);
    // The wide element follows from the narrow one: with X = 2 and N = 2 it is 4 pixels.
    EXPECT_EQ(c.wideWidth(), k.X * k.N);
}

// Lengths count modules times X. Code 39 with ten letters, check, start and stop has 13 characters
// of 12 modules and 12 gaps between them: 156 + 12 = 168. EAN-13 gives 7 * 12 + 11 = 95, and UPC-A
// the same 95 doubled by X = 2. UPC-E expects 51 * 3 = 153 even for the text "x". The row names
// become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ZelBarCodeX, Tamanos,
    ::testing::Values(CasoTamano{"Code39", 0, "ABCDEFGHIJ", true, 1, 2, 1, 1, 168},
                      CasoTamano{"Code39ExtLowerCaseAndEuro", 1, QStringLiteral("a\u20AC"), true, 1, 2, 1, 1,
                                 (12 * 5 + 4) * 1},
                      CasoTamano{"I25FiveNoCheck", 2, "12345", false, 1, 2, 1, 1, 28},
                      CasoTamano{"I25SixWithCheck", 2, "123456", true, 1, 2, 1, 1, 35},
                      CasoTamano{"Code11Short", 3, "12", false, 1, 2, 1, 1, 7 * 5},
                      CasoTamano{"Codabar", 4, "40156", true, 1, 2, 1, 1, 10 * 8},
                      CasoTamano{"MSI", 5, "1234", true, 1, 2, 1, 1, 12 * 5 + 3 + 4},
                      CasoTamano{"UPCA", 6, "01234567890", true, 2, 2, 1, 1, (7 * 12 + 11) * 2},
                      CasoTamano{"Matrix25", 8, "123", false, 1, 3, 1, 1, 9 * 3 + 7},
                      CasoTamano{"Code93", 9, "TEST93", true, 1, 2, 1, 1, 9 * 9 + 8},
                      CasoTamano{"EAN13", 10, "400638133393", true, 1, 2, 1, 1, 7 * 12 + 11},
                      CasoTamano{"UPCE", 12, "x", true, 3, 2, 1, 1, 153},
                      CasoTamano{"Code128SetC", 13, "123456789012", true, 2, 2, 1, 2, 213},
                      CasoTamano{"Code128SetB", 13, "AbC", true, 1, 2, 1, 1, 11 * 4 + 35},
                      CasoTamano{"POSTNET", 15, "12345", true, 2, 2, 1, 1, 20},
                      CasoTamano{"EAN128", 16, "0012345678", true, 2, 2, 1, 2, 312}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(ZelBarCodeX, BarHeightIsFixedOrAFractionOfTheLength)
{
    ZelBarCodeX c;
    c.setBarType(gdll::bcCode39);
    c.setBarcode(QStringLiteral("ABCDEFGHIJ"));
    // With barHeight at 0 the height is Hsize times the length: 0.45 * 168 = 75.6, which rounds up
    // to 76. A height other than 0 replaces that product, as the 35 below shows.
    c.calculateSizes();
    EXPECT_EQ(c.Lsize(), 168);
    EXPECT_EQ(c.barPixelHeight(), 76) << "75.6 rounded";
    c.setBarHeight(35);
    c.calculateSizes();
    EXPECT_EQ(c.barPixelHeight(), 35);

    // A written length is replaced by the computed one; an unknown symbology keeps the last.
    c.setLsize(1000);
    // Painting recomputes the sizes first, so a length written by hand does not survive it.
    c.paintBarcode();
    EXPECT_EQ(c.Lsize(), 168);
    c.setBarType(17);
    c.setBarcode(QStringLiteral("X"));
    c.paintBarcode();
    EXPECT_EQ(c.Lsize(), 168);
    // barsymbolEnd is taken from the cursor's progress, so with nothing drawn it still equals the
    // left margin.
    EXPECT_EQ(c.barsymbolEnd(), c.barleftMargin()) << "no bars";
}

TEST(ZelBarCodeX, ElementsAdvanceTheCursorByTheirWidths)
{
    ZelBarCodeX c;
    // The width is in twips, so 100 * 15 gives a surface of 100 pixels, enough for the positions
    // up to 62 used below.
    c.setWidth(100 * 15);
    c.setXsize(2);
    c.setBarHeight(5);
    c.calculateSizes();

    c.setCursor(10, 0);
    // Colours and widths are read in pairs. With Xsize 2 each n is 2 pixels: bar on 10 and 11,
    // space on 12 and 13, bar on 14 and 15, and the cursor ends at 16.
    c.paintChar(QStringLiteral("bwb"), QStringLiteral("nnn"));
    EXPECT_EQ(c.cursorX(), 16);
    // The loop also looks two columns to either side of the element run, so a bar one pixel too
    // wide or shifted is caught.
    for (int x = 8; x < 18; ++x)
        EXPECT_EQ(bctest::esBarra(c, x, 0), x == 10 || x == 11 || x == 14 || x == 15) << x;
    EXPECT_TRUE(bctest::esBarra(c, 10, 4));
    EXPECT_FALSE(bctest::esBarra(c, 10, 5)) << "bars are barPixelHeight rows high";

    // An unknown width character draws nothing and does not move; extra colours draw nothing.
    c.setCursor(30, 0);
    // The first bar takes 30 and 31, the X is skipped without moving, and the third element starts
    // at 32, so the cursor stops at 34 rather than 36.
    c.paintChar(QStringLiteral("bwb"), QStringLiteral("nXn"));
    EXPECT_EQ(c.cursorX(), 34);
    EXPECT_TRUE(bctest::esBarra(c, 32, 0)) << "the second bar starts where the first ended";
    c.setCursor(50, 0);
    // A digit means that many narrow widths and w means the wide one: 4 * 2 = 8 plus 2 * 2 = 4, so
    // the cursor goes from 50 to 62. The widths run out after two elements, which ends the
    // drawing.
    c.paintChar(QStringLiteral("bwbwb"), QStringLiteral("4w"));
    EXPECT_EQ(c.cursorX(), 50 + 8 + 4);

    // Positions in myMid count from 0, so start 1 gives "BC". A start equal to the length gives an
    // empty text and no error, which a loop over the data can rely on at its end.
    EXPECT_EQ(c.myMid(QStringLiteral("ABCDE"), 1, 2).toString(), QStringLiteral("BC"));
    EXPECT_EQ(c.myMid(QStringLiteral("ABCDE"), 5, 2).toString(), QString());
}

TEST(ZelBarCodeX, GuardPatternsReachBelowTheBarsAndDigitsSitBetween)
{
    ZelBarCodeX c;
    c.setWidth(300 * 15);
    // The surface has 80 rows, enough for the guard bars (35 + 10 = 45 rows) and the digits
    // printed under the data bars.
    c.setHeight(80 * 15);
    c.setBarType(gdll::bcEAN13);
    c.setBarcode(QStringLiteral("400638133393"));
    c.setBarHeight(35);
    c.setBarextraHeight(10);
    c.paintBarcode();
    // After painting, cursorY is the top row of the bars, so the row checks below are offsets from
    // it.
    const int y = c.cursorY();
    const int guarda = c.barleftMargin();           // first bar of the left guard
    // The leading 4 of an EAN-13 has no bars of its own; it sets the parity of the left half. The
    // first coded digit is thus the second one, 0, which opens with a space of 3 modules.
    const int dato = c.barleftGuardBar() + 3;       // a bar of the second digit (0: 3211, bar at 3)
    // Guards are barHeight + barextraHeight = 45 rows high, so row 44 is their last. Data bars
    // stop after row 34.
    EXPECT_TRUE(bctest::esBarra(c, guarda, y + 44));
    EXPECT_FALSE(bctest::esBarra(c, guarda, y + 45));
    EXPECT_TRUE(bctest::esBarra(c, dato, y + 34));
    EXPECT_FALSE(bctest::esBarra(c, dato, y + 35));
    // Digits are printed from row y + 39 between the guards.
    EXPECT_GT(pintados(c, c.barleftGuardBar(), y + 39, c.barcenterGuardStart() - 1, y + 39 + 12), 0);
    // Rows 35 to 38 are the gap between the data bars and the digits. The columns run from the end
    // of the left guard to just before the centre guard, because the longer guard bars would count
    // as painted pixels.
    EXPECT_EQ(pintados(c, c.barleftGuardBar(), y + 35, c.barcenterGuardStart() - 1, y + 38), 0);
}

TEST(ZelBarCodeX, TextIsPrintedOnlyWhenAsked)
{
    ZelBarCodeX c;
    c.setWidth(400 * 15);
    c.setHeight(80 * 15);
    c.setBarType(gdll::bcCode128);
    c.setBarcode(QStringLiteral("HOLA"));
    c.setBarHeight(30);
    c.paintBarcode();
    // Top margin 10, bars of 30 rows and a gap of 4 put the first text row at 44.
    const int filaTexto = c.bartopMargin() + 30 + 4;
    EXPECT_GT(pintados(c, 0, filaTexto, c.surface().width(), c.surface().height()), 0);

    c.setBardrawText(false);
    c.paintBarcode();
    // The scan starts directly at the first row under the bars, row 40, so text printed anywhere
    // below them would be found.
    EXPECT_EQ(pintados(c, 0, c.bartopMargin() + 30, c.surface().width(), c.surface().height()), 0);

    // Text on top: printed from row 4, above the bars when they start lower.
    c.setBardrawText(true);
    c.setBartextOnTop(true);
    // The margin of 30 leaves rows 4 to 25 free for the text and puts the bars on rows 30 to 59,
    // so from row 60 down nothing may be painted.
    c.setBartopMargin(30);
    c.paintBarcode();
    EXPECT_GT(pintados(c, 0, 4, c.surface().width(), 25), 0);
    EXPECT_EQ(pintados(c, 0, 60, c.surface().width(), c.surface().height()), 0);

    // Nothing to print: an unknown symbology with an empty text.
    c.setBarType(20);
    c.setBarcode(QString());
    c.paintBarcode();
    // The whole surface is scanned, so this also shows that painting clears the previous symbol
    // and its text.
    EXPECT_EQ(pintados(c, 0, 0, c.surface().width(), c.surface().height()), 0);
}

TEST(ZelBarCodeX, SavesTheWholeSurfaceAsAPrivateBitmap)
{
    kvtest::TempDir dir;
    ZelBarCodeX c;
    // 6400 twips are 426.67 pixels and are cut to 426; 705 twips give exactly 47.
    c.setWidth(6400);
    c.setHeight(705);
    c.setBarType(gdll::bcEAN128);
    c.setBarcode(QStringLiteral("12345678"));
    // The name is passed without an extension and the file appears as label.bmp. saveToBMP answers
    // with an error number, 0 for success, instead of raising.
    EXPECT_EQ(c.saveToBMP(dir.file(QStringLiteral("label"))), 0);
    EXPECT_FALSE(c.persistent());
    const QString f = dir.file(QStringLiteral("label.bmp"));
    const QImage img(f, "BMP");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(426, 47));
    // Qt reports the permissions as flags, so the masked result must be 0: the group can neither
    // read nor write the file and others cannot read it.
    EXPECT_EQ(QFileInfo(f).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup), 0);

    // The folder is missing, so the save returns the path error. The persistent flag differs by
    // outcome, false after the good save above and true here, so code that reads it must expect
    // both.
    EXPECT_EQ(c.saveToBMP(dir.file(QStringLiteral("no/such/folder/label"))), vb::errPathNotFound);
    EXPECT_TRUE(c.persistent()) << "drawing stays persistent after a failure";
}

// A two-colour drawing is written with the same bytes as Qt's own palette conversion of the
// painted surface, colours in the order they are met; a drawing of more colours (smoothed text)
// is written as the surface is.
TEST(ZelBarCodeX, SavedBitmapMatchesItsReferenceConversion)
{
    kvtest::TempDir dir;
    // dosColores states which way the reference is built and is itself checked against the painted
    // pixels before it is used.
    const struct {
        int tipo;
        const char* datos;
        std::int32_t fondo;
        bool texto;
        bool dosColores;
    } casos[] = {
        {gdll::bcEAN128, "9001675024123456ZGARC", 0xFFFFFF, false, true},
        {gdll::bcCode128, "ABC123", 0x00FF00, false, true}, // a coloured background
        {gdll::bcCode128, "ABC123", 0xFFFFFF, true, false},
    };
    for (const auto& caso : casos) {
        ZelBarCodeX c;
        c.setWidth(7800);
        c.setBarType(caso.tipo);
        c.setBarBackColor(caso.fondo);
        c.setBardrawText(caso.texto);
        c.setBarcode(QString::fromLatin1(caso.datos));
        c.paintBarcode();
        const QImage pintada = c.surface();
        // Colours are gathered row by row from the top left, so the pixel at (0, 0) takes palette
        // index 0. The order matters for the bytes: swapping the two entries would show the same
        // picture but with every bit inverted.
        QList<QRgb> colores;
        for (int y = 0; y < pintada.height(); ++y)
            for (int x = 0; x < pintada.width(); ++x)
                if (!colores.contains(pintada.pixel(x, y)))
                    colores << pintada.pixel(x, y);
        // If the drawing did not have the expected number of colours, the reference below would be
        // converted the wrong way and the byte comparison would say nothing, so the test stops
        // here.
        ASSERT_EQ(colores.size() == 2, caso.dosColores) << caso.datos;
        QByteArray esperado;
        QBuffer b(&esperado);
        b.open(QIODevice::WriteOnly);
        // With an explicit colour table Qt maps each pixel to one of the two listed colours; as
        // both occur exactly in the drawing, the conversion to one bit per pixel loses nothing.
        ASSERT_TRUE((caso.dosColores ? pintada.convertToFormat(QImage::Format_Mono, colores, Qt::ThresholdDither)
                                     : pintada)
                        .save(&b, "BMP"));

        ASSERT_EQ(c.saveToBMP(dir.file(QStringLiteral("guardada"))), 0);
        QFile f(dir.file(QStringLiteral("guardada.bmp")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The entire file is compared, header and palette included, so a change in resolution
        // fields or palette order fails even when the image looks the same.
        EXPECT_EQ(f.readAll(), esperado) << caso.datos;
    }
}

TEST(ZelBarCodeX, OverflowReachesTheCaller)
{
    ZelBarCodeX c;
    // The wide element would be 20000 * 2 = 40000, above the 16-bit limit of 32767, so painting
    // must fail and not wrap to a negative width.
    c.setXsize(20000);
    c.setNsize(2);
    EXPECT_EQ(bctest::numeroError([&] { c.paintBarcode(); }), vb::errOverflow) << "wideWidth";

    ZelBarCodeX largo;
    largo.setBarType(gdll::bcCode128);
    // At 11 modules for each symbol character, 3000 letters need at least 33000 pixels with X = 1,
    // more than the 16-bit length can hold.
    largo.setBarcode(QString(3000, QLatin1Char('A')));
    EXPECT_EQ(bctest::numeroError([&] { largo.paintBarcode(); }), vb::errOverflow) << "Lsize";
    // saveToBMP turns the raised error into its return value. The folder is invalid too, so the
    // result shows that the overflow is met before the path matters.
    EXPECT_EQ(largo.saveToBMP(QStringLiteral("/nonexistent/x")), vb::errOverflow);

    // Beyond the 16-bit positions: a cursor pushed past 32767 by the elements.
    ZelBarCodeX posicion;
    posicion.setBarType(gdll::bcCode128);
    // Here the length itself is small and only the position overflows. Start, four letters and
    // check are 6 * 11 = 66 modules and the stop 13, so the cursor would pass from 32700 to 32779.
    posicion.setBarleftMargin(32700);
    posicion.setBarcode(QStringLiteral("AAAA"));
    EXPECT_EQ(bctest::numeroError([&] { posicion.paintBarcode(); }), vb::errOverflow);

    // The host reports it under its own title and writes no file.
    kvtest::TempDir dir;
    gdll::F_BARCODE host;
    host.zelBarCode.setXsize(20000);
    // The host turns the error into False and a single message box, so its caller has no exception
    // to handle.
    EXPECT_FALSE(host.booObtenerCodigoBarras(QStringLiteral("123"), dir.file(QStringLiteral("x.BMP")), 7800));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booObtenerCodigoBarras"));
    EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(vb::errOverflow));
    // Both spellings are looked for, because on a file system that minds case x.bmp and x.BMP are
    // different files.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("x.bmp"))));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("x.BMP"))));
}

} // namespace
