// Formatting of values into field texts, defaults, and placement of a value into a record.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"

#include "core/cp1252.h"

#include <gtest/gtest.h>

using fftest::campo;
using fftest::DefCampo;

namespace {

// Runs values through the formatter and compares the resulting text, the message and the boxes
// exactly. A case pairs a type and declared width with a value and what must come out; a refused
// value yields the type's zero text together with a message from the builders below. The later
// tests take the neighbouring steps: the raw default that feeds the formatter, the number
// splitting, and writing a formatted text into a record or reading it back. Each formatting case
// clears the shared box log first, because boxes would otherwise pile up from case to case.
struct CasoFormato {
    const char* tipo;
    int longitud;
    QString valor;
    QString esperado;
    QString mensaje; // "" when the value is accepted
};

// The name 'F' is fixed in these builders, so the cases must use a field called F. The wording
// differs from type to type ("para el campo" here, "para campo" in the next one), so they are not
// interchangeable. Marked types such as NE+ are refused with this same text, as they are formatted
// as NUM.
QString refusedNum(const QString& v)
{
    return QStringLiteral("Valor incorrecto '") + v + QStringLiteral("' para el campo numérico sin signo 'F'");
}
// The sign takes one position of the declared width. With width 4 three digits remain: 999 gives
// "+999", 1000 is refused, and -0000012 passes as "-012" because leading zeros do not count. With
// width 1 no digit fits and the answer is a lone "+".
QString refusedSigned(const QString& v)
{
    return QStringLiteral("Valor incorrecto '") + v + QStringLiteral("' para campo numérico con signo 'F'");
}
// NUMN also accepts a leading N as a minus, so N12 gives "-012". N without digits is refused,
// whereas an empty value gives "+000".
QString refusedN(const QString& v)
{
    return QStringLiteral("Valor incorreco '") + v + QStringLiteral("' para campo tipo NUMN 'F'");
}
QString refusedDec3(const QString& v)
{
    return QStringLiteral("Valor incorrecto  '") + v + QStringLiteral("' para campo con 3 decimales sin signo 'F'");
}
// The sign needs one position more than in the unsigned type: width 7 holds sign, two digits,
// point and three decimals, as in "-01.500".
QString refusedDec3Signed(const QString& v)
{
    return QStringLiteral("Valor incorrecto '") + v + QStringLiteral("' para campo con 3 decimales y signo 'F'");
}
// The amount is written in cents without a point, so two positions of the width go to decimals:
// 1.5 gives "150" in width 3. Unlike NUM, a leading blank is enough for a refusal.
QString refusedCent(const QString& v)
{
    return QStringLiteral("Valor incorrecto '") + v + QStringLiteral("' para campo en centieuros sin signo 'F'");
}
// Width 4 leaves three digits after the sign, two of them cents: 5 gives "+500", but 12 would need
// "+1200" and is refused.
QString refusedCentSigned(const QString& v)
{
    return QStringLiteral("Valor incorrecto '") + v + QStringLiteral("' para campo en centieuros con signo 'F'");
}
// Three positions go to decimals here, so 1.5 becomes 1500, filled with zeros on the left up to
// the width. A fourth significant decimal is refused.
QString refusedCent3(const QString& v)
{
    return QStringLiteral("Valor incorrecto '") + v + QStringLiteral("' para campo en milieuros sin signo 'F'");
}
// A refused value still carries a sign: "+0000" in width 5.
QString refusedCent3Signed(const QString& v)
{
    return QStringLiteral("Valor incorrecto '") + v + QStringLiteral("' para campo en milieuros con signo 'F'");
}

// These marks come on top of the declared width: NE+ with width 10 gives 3 + 10 + 1 = 14
// characters. They stay in place around the zeros when the value is refused.
const QString kNE = QStringLiteral("*@+");
const QString kNNE = QStringLiteral("*&+");
// The doubled backslash is C++ escaping; the mark itself has three characters like the other two.
const QString kINE = QStringLiteral("*\\+");

} // namespace

// Every type of the catalogue, byte for byte; refused values give the zero or blank text and
// the exact message, and nothing is ever rounded.
TEST(FormatearValorFichero, EveryTypeByteForByte)
{
    // Cases worth keeping when the table changes: a minus survives on zero ("-0" gives "-000");
    // line ends inside a number are dropped ("12\r\n3" gives "123"); digits outside ASCII are
    // refused; text is trimmed before it is cut or padded, so "  abc" gives "abc  " and not "
    // abc".
    const QList<CasoFormato> casos = {
        {"NUM", 5, "123", "00123", ""},
        {"NUM", 5, "", "00000", ""},
        {"NUM", 5, " 42 ", "00042", ""},
        {"NUM", 5, "007", "00007", ""},
        {"NUM", 5, "123456", "00000", refusedNum("123456")},
        {"NUM", 5, "-5", "00000", refusedNum("-5")},
        {"NUM", 5, "+5", "00000", refusedNum("+5")},
        {"NUM", 5, "12.5", "00000", refusedNum("12.5")},
        {"NUM", 3, "12\r\n3", "123", ""},
        {"NUM+-", 4, "12", "+012", ""},
        {"NUM+-", 4, "-12", "-012", ""},
        {"NUM+-", 4, "", "+000", ""},
        {"NUM+-", 4, "-0", "-000", ""},
        {"NUM+-", 4, "123", "+123", ""},
        {"NUM+-", 4, "1234", "+000", refusedSigned("1234")},
        {"NUM+-", 4, "+", "+000", refusedSigned("+")},
        {"NUMN", 4, "N12", "-012", ""},
        {"NUMN", 4, "12", "+012", ""},
        {"NUMN", 4, "-12", "-012", ""},
        {"NUMN", 4, "", "+000", ""},
        {"NUMN", 4, "N", "+000", refusedN("N")},
        {"NUMN", 4, "N0", "-000", ""},
        {"NUM+-", 4, "0", "+000", ""},
        {"NUM+-", 4, "+0", "+000", ""},
        {"NUM+-", 4, "00000", "+000", ""},
        {"NUM+-", 4, "-0000012", "-012", ""},
        {"NUM+-", 5, "+0001234", "+1234", ""},
        {"NUM+-", 4, "999", "+999", ""},
        {"NUM+-", 4, "-999", "-999", ""},
        {"NUM+-", 4, "-1000", "+000", refusedSigned("-1000")},
        {"NUM+-", 4, " -12 ", "-012", ""},
        {"NUM+-", 4, "-", "+000", refusedSigned("-")},
        {"NUM+-", 4, "+-1", "+000", refusedSigned("+-1")},
        {"NUM+-", 4, "--1", "+000", refusedSigned("--1")},
        {"NUM+-", 4, "1-", "+000", refusedSigned("1-")},
        {"NUM+-", 4, "12a", "+000", refusedSigned("12a")},
        {"NUM+-", 4, "1 2", "+000", refusedSigned("1 2")},
        {"NUM+-", 4, "\u0663", "+000", refusedSigned("\u0663")},
        {"NUM+-", 1, "5", "+", refusedSigned("5")},
        {"NUM+-", 2, "-5", "-5", ""},
        {"NUMN", 4, "1234", "+000", refusedN("1234")},
        {"TXT", 5, "abc", "abc  ", ""},
        {"TXT", 5, "  abc", "abc  ", ""},
        {"TXT", 5, "abcdefg", "abcde", ""},
        {"DEC3", 6, "12.5", "12.500", ""},
        {"DEC3", 6, "", "00.000", ""},
        {"DEC3", 6, "+3", "03.000", ""},
        {"DEC3", 6, "1.2340", "01.234", ""},
        {"DEC3", 6, "-3", "00.000", refusedDec3("-3")},
        {"DEC3", 6, "1,5", "00.000", refusedDec3("1,5")},
        {"DEC3", 6, "123", "00.000", refusedDec3("123")},
        {"DEC3", 6, "1.2345", "00.000", refusedDec3("1.2345")},
        {"DEC3+-", 7, "-1.5", "-01.500", ""},
        {"DEC3+-", 7, "7", "+07.000", ""},
        {"DEC3+-", 7, "1.0005", "+00.000", refusedDec3Signed("1.0005")},
        {"CENT", 3, "1.5", "150", ""},
        {"CENT", 3, "0.01", "001", ""},
        {"CENT", 3, "", "000", ""},
        {"CENT", 3, "1.234", "000", refusedCent("1.234")},
        {"CENT", 3, " 5", "000", refusedCent(" 5")},
        {"CENT", 13, "99999999999.99", "9999999999999", ""},
        {"CENT", 13, "100000000000", "0000000000000", refusedCent("100000000000")},
        {"CENT+-", 4, "-1.23", "-123", ""},
        {"CENT+-", 4, "5", "+500", ""},
        {"CENT+-", 4, "12", "+000", refusedCentSigned("12")},
        {"CENT3", 13, "1.5", "0000000001500", ""},
        {"CENT3", 4, "1.0001", "0000", refusedCent3("1.0001")},
        {"CENT3+-", 5, "-1.5", "-1500", ""},
        {"CENT3+-", 5, "x", "+0000", refusedCent3Signed("x")},
        {"NE+", 10, "123", kNE + "0000000123#", ""},
        {"NE+", 3, "1234", kNE + "000#", refusedNum("1234")},
        {"NNE+", 4, "7", kNNE + "0007#", ""},
        {"INE+", 4, "7", kINE + "0007#", ""},
        {"NE+-", 4, "-12", "*@-012#", ""},
        {"NNE+-", 4, "5", "*&+005#", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3'").arg(QLatin1String(c.tipo)).arg(c.longitud).arg(c.valor).toStdString());
        // The counts below are per case, so boxes left by the previous one have to go.
        kvtest::boxes().clear();
        const auto f = campo({.nombre = "F", .tipo = c.tipo, .longitud = c.longitud});
        // Starts with a leftover text so that an accepted value has to empty the message, not
        // merely leave it alone.
        QString mensaje = QStringLiteral("anterior");
        EXPECT_EQ(f->strFormatearValorFichero(c.valor, true, mensaje), c.esperado);
        EXPECT_EQ(mensaje, c.mensaje);
        // Asks the same field for the same value a second time and checks the width, marks
        // included. It runs before the box checks, so a refused value may have shown more than one
        // box by then.
        EXPECT_EQ(f->strFormatearValorFichero(c.valor, true, mensaje).size(), f->lngLongRealCampo());
        if (c.mensaje.isEmpty()) {
            EXPECT_EQ(kvtest::boxes().count(), 0);
        } else {
            // Only a minimum is required, and the first box is the one examined, because the value
            // has been formatted twice.
            ASSERT_GE(kvtest::boxes().count(), 1);
            EXPECT_EQ(kvtest::boxes().boxes().first().text, c.mensaje);
            EXPECT_EQ(kvtest::boxes().boxes().first().title, QStringLiteral("Formatear Valor Fichero"));
            EXPECT_EQ(kvtest::boxes().boxes().first().style, 64);
        }
    }
}

TEST(FormatearValorFichero, MessagesStayOffScreenWhenNotAsked)
{
    const auto f = campo({.nombre = "F", .tipo = "NUM", .longitud = 5});
    QString mensaje;
    EXPECT_EQ(f->strFormatearValorFichero(QStringLiteral("12.5"), false, mensaje), QStringLiteral("00000"));
    // The flag silences only the box; the message still reaches the caller.
    EXPECT_EQ(mensaje, refusedNum("12.5"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(FormatearValorFichero, UnknownTypeFormatsAsTextAfterItsBox)
{
    const auto f = campo({.nombre = "F", .tipo = "FECHA", .longitud = 4});
    // An unknown type adds no marks, so the real length is the declared one.
    EXPECT_EQ(f->lngLongRealCampo(), 4);
    QString mensaje;
    EXPECT_EQ(f->strFormatearValorFichero(QStringLiteral("ab"), false, mensaje), QStringLiteral("ab  "));
    // The box appears although messages were not asked for, and only one is shown for the two
    // calls above. It has no title and style 0, unlike the refusal boxes.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Tipo de campo desconocido 'FECHA'"));
    EXPECT_EQ(kvtest::boxes().last().title, QString());
    EXPECT_EQ(kvtest::boxes().last().style, 0);
}

TEST(ValorDefecto, DependsOnTheKindWhenEmptyOrFiller)
{
    struct Caso {
        const char* tipo;
        const char* valDef;
        const char* esperado;
    };
    // FILLER counts as empty, whatever its case and surrounding blanks. The replacement then
    // depends on how the type is formatted: signed kinds get a "+", NE+ answers like NUM, and CENT
    // and TXT stay empty. A default that is really given, such as "7", comes back as it is.
    const Caso casos[] = {
        {"NUM", "", "0"},          {"NUM+-", "FILLER", "+0"}, {"NUMN", " filler ", "+0"}, {"DEC3+-", "", "+0.000"},
        {"DEC3", "", "0.000"},     {"CENT", "", ""},          {"TXT", "FILLER", ""},      {"NE+", "", "0"},
        {"NUM", "7", "7"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const auto f = campo({.nombre = "F", .tipo = c.tipo, .longitud = 4, .valDef = c.valDef});
        // The raw default is not padded: "0" comes back although the width is 4.
        EXPECT_EQ(f->strValorDefecto(), QString::fromLatin1(c.esperado));
    }
    // The raw default goes through the formatter like any value.
    EXPECT_EQ(campo({.nombre = "F", .tipo = "NUM+-", .longitud = 4, .valDef = "FILLER"})->strValorFichero_ValDefect(),
              QStringLiteral("+000"));
}

TEST(DescomponerNumero, SplitsSignDigitsAndTrimsZeros)
{
    struct Caso {
        const char* valor;
        bool ok;
        const char* signo;
        const char* enteros;
        const char* decimales;
    };
    // Zeros are dropped on the left of the integers and on the right of the decimals, so ".050"
    // leaves "05". A number made only of zeros keeps one. On failure the parts read so far remain:
    // "1.2.3" stops at the second point with "1" and "2" already set. Empty input succeeds with
    // three empty parts.
    const Caso casos[] = {
        {"-0012.500", true, "-", "12", "5"}, {"000", true, "", "0", ""},     {".050", true, "", "", "05"},
        {"1.2.3", false, "", "1", "2"},      {"1-2", false, "", "1", ""},    {"", true, "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        QString s, e, d;
        EXPECT_EQ(gfic::ClsCampo::booDescomponerNumero(QString::fromLatin1(c.valor), QStringLiteral("."), s, e, d), c.ok);
        EXPECT_EQ(s, QString::fromLatin1(c.signo));
        EXPECT_EQ(e, QString::fromLatin1(c.enteros));
        EXPECT_EQ(d, QString::fromLatin1(c.decimales));
    }
    EXPECT_EQ(gfic::ClsCampo::strQuitarCerosDerecha(QStringLiteral("050")), QStringLiteral("05"));
    // A single zero is kept, so this function never turns it into an empty text.
    EXPECT_EQ(gfic::ClsCampo::strQuitarCerosDerecha(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(gfic::ClsCampo::strQuitarCerosIzquierda(QStringLiteral("000")), QStringLiteral("0"));
}

TEST(AsignarValor, ChangesOnlyTheFieldsPositions)
{
    // The field starts at position 3 and takes five characters, so "AB" before it and "CD" after
    // it must survive.
    const auto f = campo({.nombre = "F", .tipo = "NUM", .longitud = 5}, 3);
    QString registro = QStringLiteral("AB12345CD");
    // Starts with a text so that the accepted value has to clear it.
    QString mensaje = QStringLiteral("x");
    EXPECT_TRUE(f->BooAsignarValor(registro, QStringLiteral("42"), 0, true, mensaje));
    EXPECT_EQ(registro, QStringLiteral("AB00042CD"));
    EXPECT_EQ(mensaje, QString());

    // A refused value still counts as written: zeros at the field and the message to the caller.
    EXPECT_TRUE(f->BooAsignarValor(registro, QStringLiteral("4.2"), 0, false, mensaje));
    EXPECT_EQ(registro, QStringLiteral("AB00000CD"));
    EXPECT_EQ(mensaje, refusedNum("4.2"));

    // A record that ends before the field: the text follows the record directly.
    QString corto = QStringLiteral("A");
    EXPECT_TRUE(f->BooAsignarValor(corto, QStringLiteral("1"), 0, false, mensaje));
    // Nothing fills position 2, so the result has six characters, not seven.
    EXPECT_EQ(corto, QStringLiteral("A00001"));
}

TEST(AsignarValor, AccentedTextKeepsTheLengthInCharactersAndCp1252Bytes)
{
    const auto nombre = campo({.nombre = "NOMBRE", .tipo = "TXT", .longitud = 10}, 2);
    // One character, ten blanks for the field and five digits: 16 characters, a total that must
    // hold after the write.
    QString registro = QStringLiteral("1") + QString(10, QLatin1Char(' ')) + QStringLiteral("00042");
    QString mensaje;
    EXPECT_TRUE(nombre->BooAsignarValor(registro, QStringLiteral("IBÁÑEZ ÉÜ ÇÀ"), 0, true, mensaje));
    // The name has 12 characters. The cut at 10 falls right after the blank that follows "ÉÜ", and
    // the digits behind the field do not move.
    EXPECT_EQ(registro, QStringLiteral("1IBÁÑEZ ÉÜ 00042"));
    EXPECT_EQ(registro.size(), 16);
    // Windows-1252 uses one byte for each of these letters, so bytes and characters agree. UTF-8
    // would need two for each accented one and shift the columns that follow.
    EXPECT_EQ(cp1252::encode(registro).size(), 16);
    EXPECT_EQ(cp1252::decode(cp1252::encode(registro)), registro);
    // Reading returns the field's whole width, trailing blank included.
    EXPECT_EQ(nombre->strExtraerValor(registro, 0), QStringLiteral("IBÁÑEZ ÉÜ "));
}

TEST(ExtraerValor, TakesTheRealLengthAndNothingBeyondTheRecord)
{
    // The real length is 3 + 3 + 1 = 7, so from position 2 the reading takes the marks too and
    // stops before "y".
    const auto f = campo({.nombre = "F", .tipo = "NE+", .longitud = 3}, 2);
    EXPECT_EQ(f->strExtraerValor(QStringLiteral("x*@+001#y"), 0), QStringLiteral("*@+001#"));
    // A record that ends inside the field gives the part that exists, without padding; one that
    // ends before it gives an empty text.
    EXPECT_EQ(f->strExtraerValor(QStringLiteral("x*@+0"), 0), QStringLiteral("*@+0"));
    EXPECT_EQ(f->strExtraerValor(QStringLiteral("x"), 0), QString());
}
