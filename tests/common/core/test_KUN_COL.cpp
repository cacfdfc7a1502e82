// Collections and delimited text files.
#include "KUN_COL.h"
#include "KUN_STR.h"
#include "TestSupport.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"

#include <gtest/gtest.h>

using kv::Collection;
using kv::CollectionPtr;

namespace {

// Writes the page table the grouping tests share and returns its path. extraLines goes after the
// final line break, so it must hold whole rows with their own line ends.
QString pageFile(const kvtest::TempDir& dir, const QString& extraLines = {})
{
    // The line ends are mixed on purpose of coverage: CRLF, an empty line between the two P1 rows,
    // and a lone CR after row b. The tests get both P1 rows in one group only if the empty line is
    // skipped and the lone CR ends a row.
    const QString text = QStringLiteral("ID_DOCUMENTO;ID_PAGINA;X\r\nD1;P1;a\r\n\r\nD1;P1;b\rD1;P2;c\r\n") + extraLines;
    return dir.write(QStringLiteral("paginas.txt"), cp1252::encode(text));
}

// Fixes the separator to a semicolon and hands the error list over by address. key names the field
// rows are grouped by, sub the field that keys the rows inside a group, and zero makes a sub-key
// of zeros count as empty. An empty key, sub or filterField leaves that feature unused.
CollectionPtr load(const QString& path, const QString& key, bool header, const QString& sub, bool zero,
                   const QString& filterField, const QString& filterValue, Collection& errors)
{
    return kun::colCargarFicheroGenerico(path, QStringLiteral(";"), key, header, sub, zero, filterField,
                                         filterValue, &errors);
}

} // namespace

// The filter value " d1 " has to match D1, so it is compared without outer spaces and without
// case. It also keeps the load alive: the added row D2;P1;z comes after P2, and if it were let
// through, P1 would come back and the load would fail.
TEST(DelimitedFile, GroupsByKeyAndFiltersWithoutCase)
{
    kvtest::TempDir dir;
    Collection errors;
    const auto result = load(pageFile(dir, QStringLiteral("D2;P1;z\r\n")), QStringLiteral("ID_PAGINA"), true, {},
                             false, QStringLiteral("ID_DOCUMENTO"), QStringLiteral(" d1 "), errors);
    ASSERT_TRUE(result);
    EXPECT_EQ(errors.count(), 0);
    ASSERT_EQ(result->count(), 2);
    // Group keys are the field's value behind the prefix K_, in the order in which the groups
    // first appear in the file.
    EXPECT_EQ(result->keyAt(1), QStringLiteral("K_P1"));
    EXPECT_EQ(result->keyAt(2), QStringLiteral("K_P2"));
    const auto p1 = result->collection(QStringLiteral("K_P1"));
    ASSERT_EQ(p1->count(), 2);
    // The second row of P1 is b, the one after the empty line. Its field is read as "x" although
    // the header says X, because collection keys match without case.
    EXPECT_EQ(p1->collection(2)->text(QStringLiteral("x")), QStringLiteral("b"));
    EXPECT_EQ(p1->collection(1)->text(QStringLiteral("ID_DOCUMENTO")), QStringLiteral("D1"));
    EXPECT_EQ(result->collection(QStringLiteral("K_P2"))->collection(1)->text(QStringLiteral("ID_PAGINA")),
              QStringLiteral("P2"));
}

// Rows of one group must stand together in the file. Here the order is P1, P1, P2, P1: the last
// row needs K_P1 a second time, which the result refuses as a duplicate key, and the caller gets
// no result instead of the groups read so far.
TEST(DelimitedFile, KeyThatComesBackFailsTheLoad)
{
    kvtest::TempDir dir;
    Collection errors;
    const auto result = load(pageFile(dir, QStringLiteral("D1;P1;d\r\n")), QStringLiteral("ID_PAGINA"), true, {},
                             false, {}, {}, errors);
    EXPECT_FALSE(result);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.text(1), QStringLiteral("Error de ejecución: colCargarFicheroGenerico: Esta clave ya está "
                                             "asociada con un elemento de esta colección"));
}

// This text has no "Error de ejecución" prefix, unlike the failures met while reading, and it
// quotes the path as it was given.
TEST(DelimitedFile, MissingFileIsReported)
{
    kvtest::TempDir dir;
    Collection errors;
    const QString path = dir.file(QStringLiteral("no.txt"));
    EXPECT_FALSE(load(path, {}, true, {}, false, {}, {}, errors));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.text(1), QStringLiteral("colCargarFicheroGenerico: No se encuentra el archivo '") + path +
                                  QStringLiteral("'."));
}

// With the zero flag on, 0 and 000 both give an empty key. Items without a key may repeat in a
// collection, so group A holds three rows, two of them reachable by position only.
TEST(DelimitedFile, SubKeysWithZeroAsEmpty)
{
    kvtest::TempDir dir;
    Collection errors;
    const QString ok = dir.write(QStringLiteral("ok.txt"),
                                 "G;CONTADOR;V\r\nA;0;x\r\nA;000;y\r\nA;1;z\r\nB;1;w\r\n");
    const auto result = load(ok, QStringLiteral("G"), true, QStringLiteral("CONTADOR"), true, {}, {}, errors);
    ASSERT_TRUE(result);
    const auto a = result->collection(QStringLiteral("K_A"));
    ASSERT_EQ(a->count(), 3);
    EXPECT_EQ(a->keyAt(1), QString());
    EXPECT_EQ(a->keyAt(2), QString());
    EXPECT_EQ(a->keyAt(3), QStringLiteral("K_1"));
    // K_1 is used in group A as well: sub-keys need to be unique only within their own group.
    EXPECT_EQ(result->collection(QStringLiteral("K_B"))->keyAt(1), QStringLiteral("K_1"));

    // Two rows of group A with sub-key 1 clash, because only zeros are turned into an empty key.
    // The same error list serves both loads, so the last text is the one looked at.
    const QString bad = dir.write(QStringLiteral("bad.txt"), "G;CONTADOR;V\r\nA;1;x\r\nA;1;y\r\n");
    EXPECT_FALSE(load(bad, QStringLiteral("G"), true, QStringLiteral("CONTADOR"), true, {}, {}, errors));
    EXPECT_TRUE(errors.text(errors.count()).startsWith(QStringLiteral("Error de ejecución: ")));
}

// Without a header the key is a column position counted from 1: "2" groups by K1 and K2. The
// records then have no field names, so their values are read by position.
TEST(DelimitedFile, WithoutHeaderGroupsByPositionAndExtraFieldsAreDropped)
{
    kvtest::TempDir dir;
    Collection errors;
    const QString path = dir.write(QStringLiteral("p.txt"), "a;K1\r\nb;K2\r\nc;K2\r\n");
    const auto result = load(path, QStringLiteral("2"), false, {}, false, {}, {}, errors);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->count(), 2);
    EXPECT_EQ(result->collection(QStringLiteral("K_K2"))->count(), 2);
    EXPECT_EQ(result->collection(QStringLiteral("K_K2"))->collection(2)->text(1), QStringLiteral("c"));

    // No key is given here, so the result holds the records directly, one per row, with no groups
    // between. The header has two names, so the values 3 and 4 of the first row are dropped.
    const QString extra = dir.write(QStringLiteral("e.txt"), "A;B\r\n1;2;3;4\r\n5\r\n");
    const auto plain = load(extra, {}, true, {}, false, {}, {}, errors);
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->count(), 2);
    EXPECT_EQ(plain->collection(1)->count(), 2);
    EXPECT_EQ(plain->collection(1)->text(QStringLiteral("B")), QStringLiteral("2"));
    // A short line is filled up with empty texts to the header's count.
    EXPECT_EQ(plain->collection(2)->text(QStringLiteral("B")), QString());
}

// Key tests ignore case and outer spaces and must leave the collection as it was, hence the count
// after them.
TEST(CollectionHelpers, KeyTestsAndInPlaceReplacement)
{
    Collection c;
    c.add(QStringLiteral("A"), QStringLiteral("KA"));
    c.add(QStringLiteral("B"), QStringLiteral("AB"));
    EXPECT_TRUE(kun::booExisteClaveColeccion(QStringLiteral(" ab "), &c));
    EXPECT_FALSE(kun::booExisteClaveColeccion(QStringLiteral("zz"), &c));
    EXPECT_EQ(c.count(), 2);
    // A null collection answers true, so a true result does not prove that there is a collection
    // to read from.
    EXPECT_TRUE(kun::booExisteClaveColeccion(QStringLiteral("x"), nullptr));
    EXPECT_TRUE(kun::booExisteElemento(QStringLiteral(" ka"), &c));
    EXPECT_FALSE(kun::booExisteElemento(QStringLiteral("kc"), &c));

    Collection r;
    r.add(QStringLiteral("A"), QStringLiteral("KA"));
    r.add(QStringLiteral("B"), QStringLiteral("KB"));
    r.add(QStringLiteral("C"), QStringLiteral("KC"));
    // Replacing keeps both the place and the key: X stands at position 2 under KB, between its old
    // neighbours, and no message box appears.
    kun::SustituirElementoConClave(&r, QStringLiteral("KB"), QStringLiteral("X"));
    EXPECT_EQ(r.count(), 3);
    EXPECT_EQ(r.text(2), QStringLiteral("X"));
    EXPECT_EQ(r.keyAt(2), QStringLiteral("KB"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // An absent key changes nothing in the collection, but the user is told: four boxes are
    // recorded, the last titled with the routine's name.
    kun::SustituirElementoConClave(&r, QStringLiteral("KZ"), QStringLiteral("Y"));
    EXPECT_EQ(kvtest::boxes().count(), 4);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("SustituirElementoConClave"));
    EXPECT_EQ(r.count(), 3);
    EXPECT_EQ(r.text(2), QStringLiteral("X"));

    kun::VaciarColeccion(&r);
    EXPECT_EQ(r.count(), 0);
    // A null pointer must be accepted too; the test passes only if the call simply returns.
    kun::VaciarColeccion(static_cast<Collection*>(nullptr));
}

// The number is the least count of parts, the first flag trims each part and the second also uses
// each part as its key. Every call replaces what the collection held, which is why one collection
// can serve all the cases: 10 parts, then 3, then none.
TEST(StringSplit, DescomponerCadenaCases)
{
    Collection parts;
    kun::DescomponerCadena(QStringLiteral("a,b"), QStringLiteral(","), &parts, 10, true, false);
    EXPECT_EQ(parts.count(), 10);
    EXPECT_EQ(parts.text(2), QStringLiteral("b"));
    EXPECT_EQ(parts.text(10), QString());
    // An empty part in the middle counts, so this gives 3, while the empty rest after a final
    // separator does not: "a," further down gives 1.
    kun::DescomponerCadena(QStringLiteral("1,,3"), QStringLiteral(","), &parts, 0, true, false);
    EXPECT_EQ(parts.count(), 3);
    kun::DescomponerCadena(QString(), QStringLiteral(","), &parts, 0, true, false);
    EXPECT_EQ(parts.count(), 0);
    kun::DescomponerCadena(QStringLiteral(" a , b "), QStringLiteral(","), &parts, 0, true, false);
    ASSERT_EQ(parts.count(), 2);
    EXPECT_EQ(parts.text(1), QStringLiteral("a"));
    EXPECT_EQ(parts.text(2), QStringLiteral("b"));
    kun::DescomponerCadena(QStringLiteral("a,"), QStringLiteral(","), &parts, 0, false, false);
    EXPECT_EQ(parts.count(), 1);
    // As keys, x and X are the same, so the second is refused and reported in a box. That is the
    // only box of the whole test, so the earlier calls raised none.
    kun::DescomponerCadena(QStringLiteral("x,X"), QStringLiteral(","), &parts, 0, true, true);
    EXPECT_EQ(parts.count(), 1);
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title,
              QStringLiteral("Funciones generales de cadenas de caracteres:DescomponerCadena"));
}

// A failure of the loader after the file is found: an "Error de ejecución" text naming the loader
// and the runtime's description, and no result at all (a partly loaded result would pass for a
// whole one).
TEST(DelimitedFile, FailuresListOneTextAndGiveNoResult)
{
    kvtest::TempDir dir;
    const QString withHeader = dir.write(QStringLiteral("h.txt"), "A;B\r\n1;2\r\n");
    const QString noHeader = dir.write(QStringLiteral("n.txt"), "1;2\r\n");
    // A field name the header lacks is reported as an invalid call, whereas a bad column position
    // in a file without header is reported as a subscript error. Both files have two columns, so
    // position 3 is the first one beyond the line.
    const QString missingField = vb::errorDescription(vb::errInvalidCall);
    const struct {
        const char* name;
        QString path;
        bool header;
        const char* key;
        const char* subKey;
        const char* filterField;
        QString description;
    } cases[] = {
        { "filter field not in the header", withHeader, true, "", "", "C", missingField },
        { "key field not in the header", withHeader, true, "C", "", "", missingField },
        { "sub-key field not in the header", withHeader, true, "", "C", "", missingField },
        { "key position beyond the line", noHeader, false, "3", "", "", vb::errorDescription(vb::errSubscript) },
        { "key position that is no number", noHeader, false, "X", "", "", vb::errorDescription(vb::errSubscript) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Collection errors;
        // An entry already in the list shows that the loader neither clears it nor writes over it.
        errors.add(QStringLiteral("kept"));
        const auto result = load(c.path, QString::fromUtf8(c.key), c.header, QString::fromUtf8(c.subKey), false,
                                 QString::fromUtf8(c.filterField), QStringLiteral("x"), errors);
        EXPECT_FALSE(result);
        // Later steps of the same record may list further texts; the first failure comes first.
        ASSERT_GE(errors.count(), 2);
        EXPECT_EQ(errors.text(1), QStringLiteral("kept")); // the caller's list is appended to
        EXPECT_EQ(errors.text(2), QStringLiteral("Error de ejecución: colCargarFicheroGenerico: ") + c.description);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A header name that repeats: the record keeps the first of the two values under that name, the
// problem is listed under IndexarValores, and the load itself goes on and succeeds.
TEST(DelimitedFile, RepeatedHeaderNameIsListedAndTheLoadGoesOn)
{
    // Header names match without case, so "a" repeats "A" and its value 2 is dropped. B must still
    // get the third value: skipping the repeated name must not shift the later columns.
    kvtest::TempDir dir;
    const QString path = dir.write(QStringLiteral("r.txt"), cp1252::encode(QStringLiteral("A;a;B\r\n1;2;Ñandú\r\n")));
    Collection errors;
    const auto result = load(path, {}, true, {}, false, {}, {}, errors);
    ASSERT_TRUE(result);
    ASSERT_EQ(result->count(), 1);
    const auto record = result->collection(1);
    ASSERT_EQ(record->count(), 2);
    EXPECT_EQ(record->text(QStringLiteral("A")), QStringLiteral("1"));
    EXPECT_EQ(record->text(QStringLiteral("B")), QStringLiteral("Ñandú")); // read as cp1252
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.text(1),
              QStringLiteral("Error de ejecución: IndexarValores: ") + vb::errorDescription(vb::errDuplicateKey));
}

// After a failed step (a repeated key) the filling-up to the minimum count adds nothing, and the
// split goes on past the refused part.
TEST(StringSplit, DescomponerCadenaStopsFillingAfterAFailure)
{
    // x is added, X is refused as the same key and y is still added, which leaves 2 parts. Filling
    // up would have made 5.
    Collection parts;
    kun::DescomponerCadena(QStringLiteral("x,X,y"), QStringLiteral(","), &parts, 5, true, true);
    ASSERT_EQ(parts.count(), 2);
    EXPECT_EQ(parts.text(QStringLiteral("X")), QStringLiteral("x"));
    EXPECT_EQ(parts.text(QStringLiteral("y")), QStringLiteral("y"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(vb::errDuplicateKey));
    EXPECT_EQ(kvtest::boxes().last().style, 64);

    // Without a failure the same call fills up to the minimum.
    kun::DescomponerCadena(QStringLiteral("x,y"), QStringLiteral(","), &parts, 5, true, false);
    EXPECT_EQ(parts.count(), 5);
}

// The parts found by position are those of splitting the rest again and again with DividirCadena
// (trimming part and rest), as the splitting was first written.
TEST(StringSplit, PartsMatchRepeatedDivision)
{
    // The reference the faster functions are held to. resto is both the input and the output of
    // each division, so the loop moves through the text until nothing is left to divide.
    auto porDivision = [](const QString& texto, const QString& separador, bool trim) {
        QStringList r;
        QString resto = texto;
        QString parte;
        while (kun::DividirCadena(resto, separador, parte, resto)) {
            if (trim) {
                parte = vb::Trim(parte);
                // The rest is trimmed before the next division, which can change the number of
                // parts: in "a; " the rest becomes empty and only "a" remains, while untrimmed the
                // space is a part of its own.
                resto = vb::Trim(resto);
            }
            r << parte;
        }
        return r;
    };
    // These texts put separators and spaces at the start, at the end and side by side, where
    // trimming and the dropped empty rest affect each other.
    const char* textos[] = {"a;b",  "a; ",   "a;;",  ";",      "  ",   " ; ;a ", "a;b ;", ";a",
                            "a; ;", "a  ;b", "",     " a b ;", "a|b;", "é;ñ ;", "a;\tb"};
    // ";x" occurs in none of the texts, so it covers a separator that is not found. The empty one
    // and the space, which trimming also removes, are the other edge cases.
    const char* separadores[] = {";", ";x", "", " "};
    for (const char* t : textos)
        for (const char* s : separadores)
            for (bool trim : {true, false}) {
                const QString texto = QString::fromUtf8(t);
                SCOPED_TRACE(std::string("'") + t + "' '" + s + "' " + (trim ? "trim" : "as is"));
                const QStringList esperado = porDivision(texto, QString::fromLatin1(s), trim);
                EXPECT_EQ(kun::lstDescomponerCadena(texto, QString::fromLatin1(s), 0, trim), esperado);
                // The count is worked out by a separate function and must agree with the list,
                // trimmed or not.
                EXPECT_EQ(kun::lngContarPartes(texto, QString::fromLatin1(s), trim), esperado.size());
            }
    // A minimum of 3 fills the single part up with two empty ones; the comparisons above use 0,
    // which adds nothing.
    EXPECT_EQ(kun::lstDescomponerCadena(QStringLiteral("a"), QStringLiteral(";"), 3, true),
              QStringList({"a", "", ""}));
}
