// Fixed-width record formats in memory: building, fitting, identifying, taking apart, byte ranges.
#include "KUN_FOR_FIC.h"
#include "PrintCoreTestSupport.h"
#include "core/Error.h"
#include "core/cp1252.h"

#include <QFile>

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace giix;
using namespace giix::forfic;

namespace {

// Format F with record DEF: TIPO (text 3, type "DEF"), CODIGO (text 9), IMPORTE (NUM 6); and
// record ABC: TIPO (text 3, type "ABC"), RESTO (text, width 0).
CollectionPtr formatoPrueba()
{
    auto formato = colNuevoFormato(QStringLiteral(" f "));
    auto def = colNuevoRegistro(QStringLiteral("def"));
    EXPECT_TRUE(colNuevoCampo(QStringLiteral("TIPO"), QStringLiteral("TXT"), 3, QStringLiteral(" def "), true, def));
    EXPECT_TRUE(colNuevoCampo(QStringLiteral("codigo"), QStringLiteral("txt"), 9, QString(), false, def));
    EXPECT_TRUE(colNuevoCampo(QStringLiteral("IMPORTE"), QStringLiteral("num"), 6, QString(), false, def));
    EXPECT_TRUE(booAgregarRegistro(formato, def));
    auto abc = colNuevoRegistro(QStringLiteral("ABC"));
    EXPECT_TRUE(colNuevoCampo(QStringLiteral("TIPO"), QStringLiteral("TXT"), 3, QStringLiteral("ABC"), true, abc));
    EXPECT_TRUE(colNuevoCampo(QStringLiteral("RESTO"), QStringLiteral("TXT"), 0, QString(), false, abc));
    EXPECT_TRUE(booAgregarRegistro(formato, abc));
    ObtenerValoresCalculados(formato);
    return formato;
}

CollectionPtr valores(std::initializer_list<std::pair<const char*, const char*>> items)
{
    auto col = kv::Collection::create();
    for (const auto& [k, v] : items)
        col->add(QString::fromUtf8(v), QString::fromUtf8(k));
    return col;
}

} // namespace

TEST(KUN_FOR_FIC, PositionsAndNames)
{
    const auto formato = formatoPrueba();
    EXPECT_EQ(formato->text(FTO_NOM), QStringLiteral("F"));
    const auto def = colObtenerRegistro(formato, QStringLiteral(" Def "));
    ASSERT_TRUE(def);
    EXPECT_EQ(def->item(REG_LONGITUD).toLong(), 18);
    struct Pos {
        const char* campo;
        int ini, fin;
    } expected[] = {{"TIPO", 1, 3}, {"CODIGO", 4, 12}, {"IMPORTE", 13, 18}};
    const auto campos = colCamposRegistro(def);
    for (const Pos& p : expected) {
        SCOPED_TRACE(p.campo);
        const auto campo = campos->collection(QString::fromLatin1(p.campo));
        EXPECT_EQ(campo->item(POS_INI).toLong(), p.ini);
        EXPECT_EQ(campo->item(POS_FIN).toLong(), p.fin);
    }
    EXPECT_EQ(colCamposTipoRegistro(def)->count(), 1);
    EXPECT_EQ(colCamposTipoRegistro(def)->collection(1)->text(CPO_VAL), QStringLiteral("DEF"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Positions are set once: a second call fails on each addition and changes nothing.
    ObtenerValoresCalculados(formato);
    EXPECT_EQ(kvtest::boxes().count(), 2 * 5 + 2);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("ObtenerValoresCalculados"));
    EXPECT_EQ(def->item(REG_LONGITUD).toLong(), 18);
}

TEST(KUN_FOR_FIC, BuildIdentifySplit)
{
    const auto formato = formatoPrueba();
    const auto def = colObtenerRegistro(formato, QStringLiteral("DEF"));
    const QString text = strGenerarRegistro(def, valores({{"CODIGO", "ab"}, {"IMPORTE", "12,5"}}));
    EXPECT_EQ(text, QStringLiteral("DEFab       000125"));

    QString nombre = QStringLiteral("previo");
    EXPECT_TRUE(booIdentificarRegistro(formato, text, nombre));
    EXPECT_EQ(nombre, QStringLiteral("DEF"));
    const auto partes = colValoresRegistro(text, def);
    ASSERT_TRUE(partes);
    EXPECT_EQ(partes->text(QStringLiteral("TIPO")), QStringLiteral("DEF"));
    EXPECT_EQ(partes->text(QStringLiteral("CODIGO")), QStringLiteral("ab"));
    EXPECT_EQ(partes->text(QStringLiteral("IMPORTE")), QStringLiteral("000125"));

    // A width of 0 takes the rest of the text, and builds the value unfitted.
    const auto abc = colObtenerRegistro(formato, QStringLiteral("ABC"));
    EXPECT_EQ(strGenerarRegistro(abc, valores({{"RESTO", "  libre  "}})), QStringLiteral("ABClibre"));
    EXPECT_EQ(colValoresRegistro(QStringLiteral("ABC  todo lo demás "), abc)->text(QStringLiteral("RESTO")),
              QStringLiteral("todo lo demás"));

    // Type values compare exactly: lower case does not match; no match leaves the name alone.
    nombre = QStringLiteral("previo");
    EXPECT_FALSE(booIdentificarRegistro(formato, QStringLiteral("defab"), nombre));
    EXPECT_EQ(nombre, QStringLiteral("previo"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KUN_FOR_FIC, FittingValues)
{
    struct Case {
        const char* name;
        const char* tipo;
        int width;
        const char* value;
        const char* expected;
    } cases[] = {
        {"number keeps the rightmost digits", "NUM", 4, "-1.234,56", "3456"},
        {"number without digits", "NUM", 4, "abc", "0000"},
        {"number filled with zeros", "NUM", 6, "12,5", "000125"},
        {"number of width 0", "NUM", 0, " 1 2 3 ", "123"},
        {"text cut to the width", "TXT", 3, "ABCDEFG", "ABC"},
        {"text trimmed first", "TXT", 5, "  ab  ", "ab   "},
        {"empty text", "TXT", 3, "", "   "},
        {"text of width 0", "X", 0, "  libre  ", "libre"},
        {"text of negative width", "TXT", -2, " a ", "a"},
        {"case kept", "TXT", 4, "aBc", "aBc "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto campo = colNuevoCampo(QStringLiteral("C"), QString::fromLatin1(c.tipo), c.width, QString(), false, nullptr);
        EXPECT_EQ(strValorCampo(campo, QString::fromUtf8(c.value)), QString::fromUtf8(c.expected));
    }
}

TEST(KUN_FOR_FIC, TakingFieldsOutOfShortTexts)
{
    const auto formato = formatoPrueba();
    const auto def = colObtenerRegistro(formato, QStringLiteral("DEF"));
    struct Case {
        const char* text;
        const char* codigo;
        const char* importe;
    } cases[] = {
        {"DEF", "", ""},
        {"DEFabc", "abc", ""},
        {"DEFabcdefghi0012", "abcdefghi", "0012"},
        {"DEF   x     123456789", "x", "123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto partes = colValoresRegistro(QString::fromLatin1(c.text), def);
        EXPECT_EQ(partes->text(QStringLiteral("CODIGO")), QString::fromLatin1(c.codigo));
        EXPECT_EQ(partes->text(QStringLiteral("IMPORTE")), QString::fromLatin1(c.importe));
    }
}

TEST(KUN_FOR_FIC, FirstMatchingRecordWins)
{
    auto formato = colNuevoFormato(QStringLiteral("F"));
    auto a = colNuevoRegistro(QStringLiteral("A"));
    colNuevoCampo(QStringLiteral("T"), QStringLiteral("TXT"), 1, QStringLiteral("X"), true, a);
    auto b = colNuevoRegistro(QStringLiteral("B"));
    colNuevoCampo(QStringLiteral("T"), QStringLiteral("TXT"), 1, QStringLiteral("X"), true, b);
    auto any = colNuevoRegistro(QStringLiteral("ANY"));
    colNuevoCampo(QStringLiteral("T"), QStringLiteral("TXT"), 1, QString(), false, any);
    booAgregarRegistro(formato, a);
    booAgregarRegistro(formato, b);
    booAgregarRegistro(formato, any);
    ObtenerValoresCalculados(formato);
    QString nombre;
    EXPECT_TRUE(booIdentificarRegistro(formato, QStringLiteral("X1"), nombre));
    EXPECT_EQ(nombre, QStringLiteral("A"));
    // A record without type fields matches every text.
    EXPECT_TRUE(booIdentificarRegistro(formato, QStringLiteral("Y1"), nombre));
    EXPECT_EQ(nombre, QStringLiteral("ANY"));
}

TEST(KUN_FOR_FIC, DuplicatesAndMissingValues)
{
    auto formato = colNuevoFormato(QStringLiteral("F"));
    EXPECT_TRUE(booAgregarRegistro(formato, colNuevoRegistro(QStringLiteral("def"))));
    EXPECT_FALSE(booAgregarRegistro(formato, colNuevoRegistro(QStringLiteral("DEF"))));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booAgregarRegistro"));

    auto reg = colNuevoRegistro(QStringLiteral("R"));
    EXPECT_TRUE(colNuevoCampo(QStringLiteral("A"), QStringLiteral("TXT"), 2, QString(), false, reg));
    EXPECT_FALSE(colNuevoCampo(QStringLiteral("a"), QStringLiteral("TXT"), 2, QString(), false, reg));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booAgregarCampo"));
    colNuevoCampo(QStringLiteral("N"), QStringLiteral("NUM"), 3, QString(), false, reg);

    // Missing values: two boxes each, the field filled with blanks or zeros, the text still made.
    kvtest::boxes().clear();
    EXPECT_EQ(strGenerarRegistro(reg, valores({})), QStringLiteral("  000"));
    ASSERT_EQ(kvtest::boxes().count(), 4);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("strGenerarRegistro"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("No se pudo recuperar el valor del campo 'A'."));
    EXPECT_EQ(kvtest::boxes().boxes()[1].title, QString());

    // Missing lists and records show their own messages.
    kvtest::boxes().clear();
    EXPECT_FALSE(colObtenerRegistro(formato, QStringLiteral("xyz")));
    EXPECT_EQ(kvtest::boxes().last().text.left(45), QStringLiteral("Error al recuperar el registro 'xyz' del form"));
    auto bare = kv::Collection::create();
    EXPECT_FALSE(colRegistrosFormato(bare));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encontró la colección de registros del formato."));
    EXPECT_FALSE(colCamposRegistro(bare));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encontró la colección de campos del registro."));
}

TEST(KUN_FOR_FIC, ByteRangeCopies)
{
    kvtest::TempDir dir;
    QByteArray data(20000, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i % 251);
    const QString src = dir.write(QStringLiteral("src.bin"), data);

    for (const auto& [pos, len] : std::initializer_list<std::pair<int, int>>{{1, 12345}, {101, 10000}, {7, 0},
                                                                             {1, 20000}, {19999, 2}}) {
        SCOPED_TRACE(len);
        QString target = dir.file(QStringLiteral("out.bin"));
        dir.write(QStringLiteral("out.bin"), "old content");
        bool toFile = true;
        ASSERT_TRUE(booExtraerCadenadeFichero(src, pos, len, target, toFile));
        EXPECT_EQ(kvtest::readAll(target), data.mid(pos - 1, len));

        QString text = QStringLiteral("previous");
        bool toText = false;
        ASSERT_TRUE(booExtraerCadenadeFichero(src, pos, len, text, toText));
        EXPECT_EQ(text.size(), len);
        EXPECT_EQ(text, cp1252::decode(data.mid(pos - 1, len)));
    }

    // An empty target makes a new temporary file.
    QString target;
    bool toFile = true;
    ASSERT_TRUE(booExtraerCadenadeFichero(src, 1, 10, target, toFile));
    EXPECT_TRUE(QFileInfo(target).fileName().startsWith(QStringLiteral("ZEL")));
    EXPECT_EQ(kvtest::readAll(target), data.left(10));
    QFile::remove(target);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KUN_FOR_FIC, ByteRangesOutsideTheFileFail)
{
    kvtest::TempDir dir;
    const QString src = dir.write(QStringLiteral("src.bin"), QByteArray(100, 'x'));
    struct Case {
        const char* name;
        int pos, len;
        int error;
    } cases[] = {
        {"past the end", 90, 20, 62},
        {"start past the end", 102, 1, 62},
        {"position 0", 0, 5, 5},
        {"negative length", 1, -1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvtest::boxes().clear();
        QString text = QStringLiteral("kept?");
        bool toText = false;
        EXPECT_FALSE(booExtraerCadenadeFichero(src, c.pos, c.len, text, toText));
        EXPECT_EQ(text, QString());
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booExtraerCadenadeFichero"));
        EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(c.error));
    }
    // The whole file is a valid range; a missing source is error 53 and no target is written.
    QString out = dir.file(QStringLiteral("out.bin"));
    bool toFile = true;
    kvtest::boxes().clear();
    EXPECT_FALSE(booExtraerCadenadeFichero(dir.file(QStringLiteral("missing")), 1, 1, out, toFile));
    EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(53));
    EXPECT_FALSE(QFileInfo::exists(out));
}
