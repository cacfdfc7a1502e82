// String functions.
#include "KUN_STR.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kTitle = QStringLiteral("Funciones generales de cadenas de caracteres:");

QString SCadenas(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(KunStr, DividirCadenaCases)
{
    struct Case {
        const char* text;
        const char* sep;
        bool trim;
        bool result;
        const char* first;
        const char* rest;
    };
    const Case cases[] = {
        {"abc", "", false, true, "abc", ""},        // empty separator means "|"
        {"a|b", "", false, true, "a", "b"},
        {"a=b=c", "=>", false, true, "a", "b=c"},   // only the first character counts
        {"", ",", false, false, "", ""},
        {",x", ",", false, true, "", "x"},
        {"x,", ",", false, true, "x", ""},
        {" a , b ", ",", false, true, " a ", " b "},
        {" a , b ", ",", true, true, "a", "b"},
        {"  ", ",", true, true, "", ""},            // not empty: true, parts trimmed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString first = QStringLiteral("old");
        QString rest = QStringLiteral("old");
        EXPECT_EQ(kun::DividirCadena(SCadenas(c.text), SCadenas(c.sep), first, rest, c.trim), c.result);
        EXPECT_EQ(first, SCadenas(c.first));
        EXPECT_EQ(rest, SCadenas(c.rest));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunStr, TodoDigitos)
{
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"0123", true}, {"12 3", false}, {"1.5", false}, {"-1", false},
        {"+1", false}, {"1e3", false}, {"٣", false}, // an Arabic-Indic digit is not 0-9
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(kun::booTodoDigitos(SCadenas(text)), expected);
    }
}

TEST(KunStr, JustificarCases)
{
    struct Case {
        const char* text;
        qint16 kind;
        qint16 alignment;
        qint32 width;
        const char* expected;
    };
    const Case cases[] = {
        {"7", 33, 10, 3, "007"},
        {"-12", 33, 10, 5, "00012"},   // sign dropped
        {"+12", 33, 11, 4, "1200"},
        {"12345", 33, 10, 3, "345"},   // numbers keep their rightmost digits
        {"12", 33, 11, 4, "1200"},
        {"  ab ", 31, 11, 5, "ab   "},
        {"ab", 31, 12, 5, " ab  "},    // odd extra goes behind
        {"ab", 31, 12, 6, "  ab  "},
        {"abcdef", 31, 10, 3, "abc"},  // texts keep their leftmost characters
        {"ab cd", 31, 10, 3, " ab"},   // cut to "ab ", trimmed, filled back
        {"-ab", 31, 10, 4, " -ab"},    // texts keep their sign
        {"abc", 31, 10, 0, ""},
        {"abc", 33, 10, 0, ""},
        {"  ab  ", 31, 13, 5, "ab"},   // unknown alignment: no fill
        {"abcdef", 31, 13, 3, "abc"},
        {"", 31, 11, 2, "  "},
        {"", 33, 10, 2, "00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 kind %2 align %3 width %4").arg(SCadenas(c.text)).arg(c.kind).arg(c.alignment).arg(c.width).toStdString());
        EXPECT_EQ(kun::strJustificar(SCadenas(c.text), c.kind, c.alignment, c.width), SCadenas(c.expected));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(kun::strJustificarTexto(QStringLiteral(" ab"), 10, 4), QStringLiteral("  ab"));
    EXPECT_EQ(kun::varJustificarTexto(QStringLiteral("ab"), 11, 3).toString(), QStringLiteral("ab "));
}

TEST(KunStr, JustificarNegativeWidthShowsBoxAndGivesTrimmedText)
{
    for (const qint16 kind : {qint16(31), qint16(33)}) {
        kvtest::boxes().clear();
        EXPECT_EQ(kun::strJustificar(QStringLiteral("  -ab "), kind, 10, -1),
                  kind == 33 ? QStringLiteral("ab") : QStringLiteral("-ab"));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, kTitle + QStringLiteral("strJustificar"));
        EXPECT_EQ(kvtest::boxes().last().style, 64);
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Llamada a procedimiento o argumento no válidos"));
    }
}

TEST(KunStr, LastOccurrence)
{
    struct Case {
        const char* text;
        const char* character;
        qint32 expected;
    };
    const Case cases[] = {
        {"C:\\A\\B.TXT", "\\", 5}, {"C:\\A\\B.TXT", "\\x", 5}, {"C:\\A\\B.TXT", "", 0},
        {"", "\\", 0},           {"abc", "x", 0},          {"aAa", "A", 2}, // exact case
        {"a", "a", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kun::strBurcarCaracterDesdeElFinal(SCadenas(c.text), SCadenas(c.character)), c.expected);
    }
}

TEST(KunStr, TextBetweenDelimiters)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"x<a>y</a>", "y"},   {"<a>", ""},           {"<a>y", ""},        {"<a></a>", ""},
        {"y</a>", ""},        {"<a>1</a><a>2</a>", "1"}, {"<A>y</A>", ""}, // exact case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kun::strExtraerTextoDelimitado(SCadenas(c.text), QStringLiteral("<a>"), QStringLiteral("</a>")),
                  SCadenas(c.expected));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunStr, QuitarComillas)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"\"abc\"", "abc"},       {"\"\"", ""},          {" \"abc\"", "\"abc"},
        {"  abc  ", "  abc  "},   {"\" \"a\" \"", "a"},  {"", ""},
        {"\"abc", "abc"},         {"abc\"", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kun::strQuitarComillas(SCadenas(c.text)), SCadenas(c.expected));
    }
}
