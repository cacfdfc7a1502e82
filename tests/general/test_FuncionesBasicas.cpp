// Common functions: alignment, rounding, splitting, replacement, texts, paths, INI files and
// collections.
#include "FuncionesBasicas.h"

#include "GeneralTestSupport.h"
#include "TestSupport.h"

#include "core/cp1252.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace fb = eg41::FuncionesBasicas;

TEST(FuncionesBasicas, NumberAlignment)
{
    // A leading sign stays in front and the filler goes between it and the digits: "-12" in width
    // 4 keeps the sign and pads 12 to three places, giving "-012". When the number is too long,
    // right alignment keeps the last digits ("3456") and left alignment the first ("1234"). A sign
    // inside the text, as in "1-2", is an ordinary character. Only the first character of the
    // filler is used. An empty filler adds nothing but still allows cutting, and a negative width
    // returns the number unchanged.
    const struct {
        const char* number;
        int width;
        const char* fill;
        const char* right;
        const char* left;
    } cases[] = {
        { "-12", 4, "0", "-012", "-120" },
        { "123456", 4, "0", "3456", "1234" },
        { "7", 3, " ", "  7", "7  " },
        { "+5", 1, "0", "+", "+" },
        { "-12", -3, "0", "-12", "-12" },
        { "12", 5, "", "12", "12" },
        { "123456", 4, "", "3456", "1234" },
        { "1-2", 5, "xy", "xx1-2", "1-2xx" },
        { "", 2, "0", "00", "00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto width = static_cast<std::int16_t>(c.width);
        EXPECT_EQ(fb::strAlinNumeroDer(QString::fromLatin1(c.number), width, QString::fromLatin1(c.fill)),
            QString::fromLatin1(c.right));
        EXPECT_EQ(fb::strAlinNumeroIzq(QString::fromLatin1(c.number), width, QString::fromLatin1(c.fill)),
            QString::fromLatin1(c.left));
    }
    // Without a filler argument, numbers are padded with zeros.
    EXPECT_EQ(fb::strAlinNumeroDer(QStringLiteral("42"), 4), QStringLiteral("0042"));
}

TEST(FuncionesBasicas, TextAlignment)
{
    // Too long a text is cut: left and centre keep its start, right keeps its end. Width 0 gives
    // an empty text and a negative width changes nothing. In the padded rows the left filler of a
    // centred text is half the width minus half the length, each halved to a whole number: for
    // "AB" in 5 that is 2 - 1 = 1, for "A" in 6 it is 3 - 0 = 3. The odd filler can therefore fall
    // on either side.
    const struct {
        const char* text;
        int width;
        const char* fill;
        const char* left;
        const char* centre;
        const char* right;
    } cases[] = {
        { "AB", 5, "x", "ABxxx", "xABxx", "xxxAB" },
        { "A", 6, "x", "Axxxxx", "xxxAxx", "xxxxxA" },
        { "A", 2, "x", "Ax", "xA", "xA" },
        { "AB", 9, "x", "ABxxxxxxx", "xxxABxxxx", "xxxxxxxAB" },
        { "abcdef", 3, " ", "abc", "abc", "def" },
        { "ab", -1, " ", "ab", "ab", "ab" },
        { "ab", 4, "", "ab", "ab", "ab" },
        { "ab", 0, " ", "", "", "" },
    };
    for (const auto& c : cases) {
        // The width is part of the trace because texts such as "A" and "ab" occur in several rows.
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.width));
        const auto w = static_cast<std::int16_t>(c.width);
        const QString fill = QString::fromLatin1(c.fill);
        EXPECT_EQ(fb::strAlinCadenaIzq(QString::fromLatin1(c.text), w, fill), QString::fromLatin1(c.left));
        EXPECT_EQ(fb::strAlinCadenaCen(QString::fromLatin1(c.text), w, fill), QString::fromLatin1(c.centre));
        EXPECT_EQ(fb::strAlinCadenaDer(QString::fromLatin1(c.text), w, fill), QString::fromLatin1(c.right));
    }
    // Texts are padded with blanks by default, unlike numbers.
    EXPECT_EQ(fb::strAlinCadenaDer(QStringLiteral("ab"), 4), QStringLiteral("  ab"));
}

TEST(FuncionesBasicas, RoundingAndTruncation)
{
    // Rounding takes halves upwards, not away from zero, so -2.5 gives -2. Truncation goes down,
    // not towards zero, so -2.5 gives -3. A negative d works left of the decimal point: 1250.5
    // with -2 scales to 12.505, which rounds to 13 and truncates to 12, giving 1300 and 1200.
    // Truncation leaves a number without decimals alone, so 1234 stays 1234, while rounding with
    // -2 makes it 1200.
    const struct {
        double x;
        int d;
        double round;
        double trunc;
    } cases[] = {
        { 2.5, 0, 3, 2 },
        { -2.5, 0, -2, -3 },
        { -2.6, 0, -3, -3 },
        { 1234, -2, 1200, 1234 },
        { 7, 2, 7, 7 },
        { -2.567, 2, -2.57, -2.57 },
        { 2.567, 2, 2.57, 2.56 },
        { 1250.5, -2, 1300, 1200 },
        { 0.4, 0, 0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.d));
        EXPECT_DOUBLE_EQ(fb::dblRound(c.x, static_cast<std::int16_t>(c.d)), c.round);
        EXPECT_DOUBLE_EQ(fb::dblTruncar(c.x, static_cast<std::int16_t>(c.d)), c.trunc);
    }
    EXPECT_DOUBLE_EQ(fb::dblRound(1.5, 400), 0); // overflow of x * scale
    EXPECT_DOUBLE_EQ(fb::dblRound(1.5e308, 2), 1.5e308); // no fractional part: unchanged
    EXPECT_DOUBLE_EQ(fb::dblMax(1, 2), 2);
    EXPECT_DOUBLE_EQ(fb::dblMax(3, -1), 3);
    EXPECT_DOUBLE_EQ(fb::dblMin(1, 2), 1);
    EXPECT_DOUBLE_EQ(fb::dblMin(3, -1), -1);

    using kv::Currency;
    // Raw values count ten-thousandths, so expected results are exact integers and need no
    // tolerance. Halves go upwards here as in dblRound.
    EXPECT_EQ(fb::curRound(Currency::fromRaw(123456), 2), Currency::fromRaw(123500)); // 12.3456 -> 12.35
    EXPECT_EQ(fb::curRound(Currency::fromRaw(-25000), 0), Currency::fromRaw(-20000)); // -2.5 -> -2
    EXPECT_EQ(fb::curRound(Currency::fromRaw(12340000), -2), Currency::fromRaw(12000000)); // 1234 -> 1200
    EXPECT_EQ(fb::curRound(Currency::fromRaw(70000), 2), Currency::fromRaw(70000));
    // A scale of 0.00001 is finer than the four decimals Currency holds; the result is zero
    // instead of a division error.
    EXPECT_EQ(fb::curRound(Currency::fromRaw(123456), -5), Currency()); // the scale becomes 0
}

TEST(FuncionesBasicas, Splitting)
{
    // Empty parts at the start or in the middle count, but a separator at the very end adds none:
    // "a,b," gives 2. An empty line returns 0 and yet leaves one empty text in the list, so
    // callers must go by the returned count and not by the size of the list. An empty separator
    // gives the whole line as one part.
    const struct {
        const char* line;
        const char* separator;
        int count;
        QStringList parts;
    } cases[] = {
        { "a,b", ",", 2, { "a", "b" } },
        { "a,,b", ",", 3, { "a", "", "b" } },
        { ",a", ",", 2, { "", "a" } },
        { "a,b,", ",", 2, { "a", "b" } },
        { "", ",", 0, { "" } },
        { "a;;b", ";;", 2, { "a", "b" } },
        { "abc", ",", 1, { "abc" } },
        { "abc", "", 1, { "abc" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Starts with two old entries to show that the list is replaced and not added to.
        QStringList parts { QStringLiteral("old"), QStringLiteral("old") };
        EXPECT_EQ(fb::intTrocear(QString::fromLatin1(c.line), QString::fromLatin1(c.separator), parts), c.count);
        EXPECT_EQ(parts, c.parts);
    }
    // A line of 40000 characters, more than a signed 16-bit number can count, also returns 0 but
    // leaves the list untouched. A 0 alone does not tell this case from an empty line.
    QStringList kept { QStringLiteral("kept") };
    EXPECT_EQ(fb::intTrocear(QString(40000, QLatin1Char('a')), QStringLiteral(","), kept), 0);
    EXPECT_EQ(kept, QStringList { QStringLiteral("kept") });
}

TEST(FuncionesBasicas, Replacement)
{
    // A positive count limits the replacements, -1 replaces every match and 0 none; an empty
    // search text changes nothing. With a count of 2, "aXb" and X to XX first gives "aXXb", then
    // the search resumes at the start of the new text and finds its first X again, giving "aXXXb".
    // With -1 the search goes on behind the inserted text, otherwise it would never end.
    const struct {
        const char* where;
        const char* what;
        const char* with;
        bool caseSensitive;
        int times;
        const char* expected;
    } cases[] = {
        { "aXbXc", "X", "-", true, 1, "a-bXc" },
        { "aXbXc", "X", "-", true, -1, "a-b-c" },
        { "axbXc", "X", "-", false, -1, "a-b-c" },
        { "axbXc", "X", "-", true, -1, "axb-c" },
        { "aXbXcX", "X", "-", true, 2, "a-b-cX" },
        { "", "X", "-", true, -1, "" },
        { "aXb", "", "-", true, -1, "aXb" },
        { "aXb", "X", "-", true, 0, "aXb" },
        { "aXXb", "X", "", true, -1, "ab" },
        // The replacement is searched again from its start: a positive count replaces there again.
        { "aXb", "X", "XX", true, 2, "aXXXb" },
        // With a negative count a replacement holding the searched text ends.
        { "aXb", "X", "XX", true, -1, "aXXb" },
        { "aXbX", "X", "YX", true, -1, "aYXbYX" },
        { "axb", "X", "xx", false, -1, "axxb" },
        { "abab", "ab", "b", true, -1, "bb" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " " + c.what + " " + c.with + " " + std::to_string(c.times));
        EXPECT_EQ(fb::strSustituirString(QString::fromLatin1(c.where), QString::fromLatin1(c.what),
                      QString::fromLatin1(c.with), c.caseSensitive, static_cast<std::int16_t>(c.times)),
            QString::fromLatin1(c.expected));
    }
    // More passes than a 16-bit count holds.
    EXPECT_EQ(
        fb::strSustituirString(QString(40000, QLatin1Char('X')), QStringLiteral("X"), QStringLiteral("-"), true, -1),
        QString(40000, QLatin1Char('-')));
    // Each replacement contains the searched text, so this also shows that the growing result is
    // passed over: 40000 matches give exactly 80000 characters.
    EXPECT_EQ(
        fb::strSustituirString(QString(40000, QLatin1Char('X')), QStringLiteral("X"), QStringLiteral("XX"), true, -1),
        QString(80000, QLatin1Char('X')));
}

TEST(FuncionesBasicas, TextsAndPaths)
{
    // Only blanks count as empty. A tab is content, so a general whitespace trim would give a
    // different answer.
    EXPECT_TRUE(fb::booStrVacio(QStringLiteral("   ")));
    EXPECT_TRUE(fb::booStrVacio(QString()));
    EXPECT_FALSE(fb::booStrVacio(QStringLiteral("\t")));
    EXPECT_FALSE(fb::booStrVacio(QStringLiteral(" a ")));

    // The path is trimmed, backslashes become slashes and one slash is added unless the path
    // already ends in one. An empty path turns into "/", the root folder, so callers must test for
    // empty before they build on the result.
    EXPECT_EQ(fb::strAddBS(QString()), QStringLiteral("/"));
    EXPECT_EQ(fb::strAddBS(QStringLiteral(" c:\\temp ")), QStringLiteral("c:/temp/"));
    EXPECT_EQ(fb::strAddBS(QStringLiteral("/tmp/")), QStringLiteral("/tmp/"));
    EXPECT_EQ(fb::strAddBS(QStringLiteral("Datos/Sub")), QStringLiteral("Datos/Sub/"));

    kvtest::TempDir dir;
    const QString file = dir.write(QStringLiteral("a.txt"), "x");
    EXPECT_TRUE(fb::booExisteFile(file));
    // Folders count as existing too, so a true result does not mean the path can be opened as a
    // file.
    EXPECT_TRUE(fb::booExisteFile(dir.path()));
    EXPECT_FALSE(fb::booExisteFile(dir.file(QStringLiteral("missing"))));
    EXPECT_FALSE(fb::booExisteFile(QStringLiteral("  ")));

    EXPECT_EQ(fb::strGetShortFileName(QStringLiteral("  ")), QString());
    // There is no separate short form here: an existing path comes back as it went in.
    EXPECT_EQ(fb::strGetShortFileName(file), file);

    platform::setFolder(platform::Folder::Temp, dir.path());
    EXPECT_EQ(fb::strGetTempPath(), dir.path() + QStringLiteral("/"));
    // The folder setting is global and outlives this test. Without this reset, later tests would
    // still be given this test's folder.
    platform::setFolder(platform::Folder::Temp, QString());
}

TEST(FuncionesBasicas, OemAndAnsi)
{
    // OEM texts arrive as their bytes read through the ANSI code page: the OEM byte of "ñ" (0xA4)
    // reads as "¤", that of "Ñ" (0xA5) as "¥", that of "á" (0xA0) as a no-break space.
    const struct {
        QString oem;
        QString ansi;
    } cases[] = {
        { QStringLiteral("Espa\u00a4a"), QStringLiteral("Espa\u00f1a") },
        { QStringLiteral("\u00a5"), QStringLiteral("\u00d1") },
        { QStringLiteral("\u00a0rbol"), QStringLiteral("\u00e1rbol") },
        { QStringLiteral("plain ASCII 123"), QStringLiteral("plain ASCII 123") },
    };
    // Each pair is checked in both directions, so the two conversions are shown to be inverses for
    // these texts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ansi.toStdString());
        EXPECT_EQ(fb::strOemToAnsi(c.oem), c.ansi);
        EXPECT_EQ(fb::strAnsiToOem(c.ansi), c.oem);
    }
    EXPECT_EQ(fb::strAnsiToOem(QStringLiteral("\u20ac")), QStringLiteral("?")); // the euro sign has no OEM byte
    // Every letter here exists in both code pages. Only such texts survive the round trip; one
    // with the euro sign would come back with a question mark.
    const QString text = QStringLiteral("A\u00f1o \u00d1and\u00fa \u00e7\u00fc");
    EXPECT_EQ(fb::strOemToAnsi(fb::strAnsiToOem(text)), text);
}

TEST(FuncionesBasicas, EmptyingCollections)
{
    auto col = kv::Collection::create();
    col->add(kv::Variant(std::int32_t(1)));
    col->add(kv::Variant(std::int32_t(2)), QStringLiteral("K"));
    col->add(kv::Variant(std::int32_t(3)));
    // Returns how many entries were removed, with or without a key. The collection itself stays
    // usable, as the additions that follow show.
    EXPECT_EQ(fb::lngClearColeccion(col.get()), 3);
    EXPECT_EQ(col->count(), 0);
    col->add(kv::Variant(std::int32_t(1)));
    col->add(kv::Variant(std::int32_t(2)));
    col->add(kv::Variant(std::int32_t(3)));
    // Takes the pointer by reference and sets it to null after emptying, so a second call finds
    // nothing and returns 0.
    EXPECT_EQ(fb::lngBorrarColeccion(col), 3);
    EXPECT_EQ(col, nullptr);
    EXPECT_EQ(fb::lngBorrarColeccion(col), 0);
    EXPECT_EQ(fb::lngClearColeccion(nullptr), 0);
}

TEST(FuncionesBasicas, WindowsMadeIniFile)
{
    kvtest::TempDir dir;
    const QByteArray original = kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/windows.ini"));
    ASSERT_FALSE(original.isEmpty());
    // The test works on a copy because it writes to the file further down; original keeps the
    // fixture's bytes for the later comparison.
    const QString ini = dir.write(QStringLiteral("windows.ini"), original);
    const QString def = QStringLiteral("def");

    // Section and key are found whatever their case, and the value comes back with its backslashes
    // as they are.
    EXPECT_EQ(fb::INI_strLeerString(ini, QStringLiteral("opciones"), QStringLiteral("RUTA"), def),
        QStringLiteral("C:\\Archivos de programa\\Tercio"));
    // Case is ignored for accented letters too: "AÑO" finds "Año". The quotes around the value in
    // the file are dropped, but the blanks inside them are kept.
    EXPECT_EQ(fb::INI_strLeerString(ini, QStringLiteral("Opciones"), QStringLiteral("A\u00d1O"), def),
        QStringLiteral("  Se\u00f1al  "));
    // A missing key, a missing section and a missing file all give the default, so the caller
    // cannot tell them apart.
    EXPECT_EQ(fb::INI_strLeerString(ini, QStringLiteral("Opciones"), QStringLiteral("missing"), def), def);
    EXPECT_EQ(fb::INI_strLeerString(ini, QStringLiteral("Nowhere"), QStringLiteral("idioma"), def), def);
    EXPECT_EQ(
        fb::INI_strLeerString(dir.file(QStringLiteral("none.ini")), QStringLiteral("A"), QStringLiteral("B"), def),
        def);
    EXPECT_EQ(fb::INI_strLeerString(ini, QStringLiteral("CONF_LST02"), QStringLiteral("Largo"), def),
        QString(254, QLatin1Char('x')));

    QStringList keys;
    // The section is found without case, while the keys are listed in file order and in the file's
    // own spelling.
    EXPECT_EQ(fb::INI_intLeerSeccion(ini, QStringLiteral("conf_lst02"), keys), 5);
    EXPECT_EQ(keys,
        (QStringList { QStringLiteral("NUMEROCAMPOS"), QStringLiteral("CAMPO_1"), QStringLiteral("orden_1"),
            QStringLiteral("CAMPO_2"), QStringLiteral("Largo") }));
    // As with intTrocear on an empty line, the count is 0 while the list holds one empty text, and
    // the keys of the previous call are gone.
    EXPECT_EQ(fb::INI_intLeerSeccion(ini, QStringLiteral("Vacia"), keys), 0);
    EXPECT_EQ(keys, QStringList { QString() });
    EXPECT_EQ(fb::INI_intLeerSeccion(dir.file(QStringLiteral("none.ini")), QStringLiteral("A"), keys), 0);

    // Any value other than 0 means success; the exact number is not part of the contract tested
    // here.
    EXPECT_NE(
        fb::INI_intEscribirString(ini, QStringLiteral("CONF_LST02"), QStringLiteral("ORDEN_2"), QStringLiteral("DESC")),
        0);
    EXPECT_EQ(fb::INI_strLeerString(ini, QStringLiteral("CONF_LST02"), QStringLiteral("orden_2"), def),
        QStringLiteral("DESC"));
    // The other lines keep their bytes and line ends.
    const QByteArray after = kvtest::readAll(ini);
    // Compares everything before the written section byte by byte, which catches a rewrite that
    // changes encoding, quotes or line ends elsewhere in the file.
    EXPECT_TRUE(after.startsWith(original.left(original.indexOf("[CONF_LST02]"))));
    EXPECT_TRUE(after.contains("ORDEN_2=DESC\r\n"));
    EXPECT_TRUE(after.contains(cp1252::encode(QStringLiteral("A\u00f1o=\"  Se\u00f1al  \"\r\n"))));
    // The missing folder is not created: the write returns 0 and, as the last check shows, no box
    // appears, so the return value is the only sign of failure.
    EXPECT_EQ(fb::INI_intEscribirString(dir.file(QStringLiteral("no/such/folder.ini")), QStringLiteral("A"),
                  QStringLiteral("B"), QStringLiteral("C")),
        0);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
