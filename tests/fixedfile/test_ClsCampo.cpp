// Field definition: text fitting, marks and real lengths, placement, type list, grid and
// summary lines.
#include "FixedFileTestSupport.h"
#include "GeneralFicheros.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using fftest::campo;

// Checks a field definition on its own, apart from any record. A definition row goes in through
// campo or booAsignarPropiedades, and the expectations are the marks, lengths, positions and
// listing lines derived from it. Placement depends on call order, because one running position is
// handed from field to field. Failures are observed through the kvtest::boxes() log, which keeps
// growing during a test, so counts and last() refer to what that test has shown so far.
TEST(AjusteTexto, FitsTextsAndNumbersIntoColumns)
{
    // The flag decides whether long text is cut: with true "abcdef" becomes "abcd", with false it
    // keeps its six characters although the width is 4.
    EXPECT_EQ(gfic::strAjustarTexto(4, QStringLiteral("abcdef"), true), QStringLiteral("abcd"));
    EXPECT_EQ(gfic::strAjustarTexto(4, QStringLiteral("abcdef"), false), QStringLiteral("abcdef"));
    EXPECT_EQ(gfic::strAjustarTexto(4, QStringLiteral("ab"), true), QStringLiteral("ab  "));
    EXPECT_EQ(gfic::strAjustarTexto(2, QStringLiteral("ab"), true), QStringLiteral("ab"));
    // Zero gives blanks, not "0". A number that is too long keeps its leftmost digits (12345
    // becomes "123"), and a short one is aligned to the right.
    EXPECT_EQ(gfic::strAjustarNumero(0, 3), QStringLiteral("   "));
    EXPECT_EQ(gfic::strAjustarNumero(12345, 3), QStringLiteral("123"));
    EXPECT_EQ(gfic::strAjustarNumero(-5, 3), QStringLiteral(" -5"));
    // Confirms that the calls above were silent, so the single box counted below can only come
    // from the negative width.
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // A failure shows its description in a plain box and gives "".
    EXPECT_EQ(gfic::strAjustarTexto(-1, QStringLiteral("ab"), true), QString());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QString());
}

TEST(CatalogoTipos, MarksAndRealLengths)
{
    // The real length is the declared length plus both marks: NE+ gives 3 + 10 + 1 = 14, while
    // NE+- has a prefix of only two characters and gives 13.
    struct Caso {
        const char* tipo;
        const char* prefijo;
        const char* sufijo;
        const char* formateo;
        long real;
    };
    // The marked types share the formatting of plain numbers, FTO_NUM or FTO_NUM+-. The DEC3 pair
    // does not follow the naming of the others: DEC3 goes with FTO_DEC3+ and DEC3+- with FTO_DEC3.
    const Caso casos[] = {
        {"TXT", "", "", "FTO_TXT", 10},        {"NUM", "", "", "FTO_NUM", 10},
        {"NUM+-", "", "", "FTO_NUM+-", 10},    {"NUMN", "", "", "FTO_NUMN", 10},
        {"DEC3", "", "", "FTO_DEC3+", 10},     {"DEC3+-", "", "", "FTO_DEC3", 10},
        {"CENT", "", "", "FTO_CENT", 10},      {"CENT+-", "", "", "FTO_CENT+-", 10},
        {"CENT3", "", "", "FTO_CENT3", 10},    {"CENT3+-", "", "", "FTO_CENT3+-", 10},
        {"NE+", "*@+", "#", "FTO_NUM", 14},    {"NE+-", "*@", "#", "FTO_NUM+-", 13},
        {"NNE+", "*&+", "#", "FTO_NUM", 14},   {"NNE+-", "*&", "#", "FTO_NUM+-", 13},
        {"INE+", "*\\+", "#", "FTO_NUM", 14},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const auto f = campo({.nombre = "F", .tipo = c.tipo, .longitud = 10});
        EXPECT_EQ(f->strPrefijo(), QString::fromLatin1(c.prefijo));
        EXPECT_EQ(f->strSufijo(), QString::fromLatin1(c.sufijo));
        EXPECT_EQ(f->strTipoFormateo(), QString::fromLatin1(c.formateo));
        EXPECT_EQ(f->lngLongRealCampo(), c.real);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The type list replaces whatever the collection held.
    kv::Collection lista;
    // This entry must be gone from the joined text below.
    lista.add(QStringLiteral("otro"));
    gfic::ClsCampo::ObtenerListaTipos(lista);
    QStringList nombres;
    for (const auto& v : lista)
        nombres << v.toString();
    // Joining the names checks their number and their order in one comparison; the order is not
    // that of the table above.
    EXPECT_EQ(nombres.join(QLatin1Char(',')),
              QStringLiteral("TXT,NUM,NUM+-,DEC3+-,DEC3,INE+,NE+,NNE+,NE+-,NNE+-,CENT+-,CENT,CENT3+-,CENT3,NUMN"));
}

TEST(Posiciones, FieldsAbutAndTableColumnsRepeatByRow)
{
    gfic::ClsCampo a, b, c;
    (void)a.booAsignarPropiedades(*fftest::fila({.nombre = "A", .longitud = 2}), "F", "T");
    (void)b.booAsignarPropiedades(*fftest::fila({.nombre = "B", .tipo = "NE+", .longitud = 5}), "F", "T");
    (void)c.booAsignarPropiedades(*fftest::fila({.nombre = "C", .longitud = 3}), "F", "T");
    // The position is passed by reference and starts at 1. Each call stores it and moves it by the
    // real length: 1, 3, 12, 15. B takes 9 positions, its 5 digits plus 4 characters of marks.
    long p = 1;
    EXPECT_TRUE(a.booAgregar_LngIni_Campos(false, p, 0));
    EXPECT_TRUE(b.booAgregar_LngIni_Campos(false, p, 0));
    EXPECT_TRUE(c.booAgregar_LngIni_Campos(false, p, 0));
    EXPECT_EQ(a.lngPosicionInicial(0), 1);
    EXPECT_EQ(b.lngPosicionInicial(0), 3);
    EXPECT_EQ(c.lngPosicionInicial(0), 12);
    // The final position is the one just after the field, 12 + 3 = 15, and so equals the start of
    // whatever comes next.
    EXPECT_EQ(c.lngPosicionFinal(0), 15);
    EXPECT_EQ(p, 15);

    gfic::ClsCampo col;
    (void)col.booAsignarPropiedades(*fftest::fila({.nombre = "COL", .longitud = 4}), "F", "T");
    // Row n of a table column starts at 20 + (n - 1) * 30, so row 3 starts at 80 and ends before
    // 84.
    long q = 20;
    EXPECT_TRUE(col.booAgregar_LngIni_Campos(true, q, 30));
    EXPECT_EQ(col.lngPosicionInicial(1), 20);
    EXPECT_EQ(col.lngPosicionInicial(3), 80);
    EXPECT_EQ(col.lngPosicionFinal(3), 84);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Row 0 is valid for a plain field, as above, but a table column answers 0 and shows a box.
    EXPECT_EQ(col.lngPosicionInicial(0), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Debe especificar el número de la fila del campo que desea recuperar."));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Posición Inicial"));

    // A table column with a row length of 0 is placed all the same and reports failure.
    gfic::ClsCampo cero;
    long r = 5;
    EXPECT_FALSE(cero.booAgregar_LngIni_Campos(true, r, 0));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("La longitud de la fila no puede ser 0 en un campo de una tabla."));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Establecer posiciones iniciales"));
}

TEST(Listados, GridAndSummaryLines)
{
    const auto nif = campo({.nombre = "NIF", .tipo = "TXT", .longitud = 9, .obligatorio = true, .objeto = "DECLARADO",
                            .propiedad = "NIF", .descripcion = "NIF del declarado"});
    kv::Collection lista;
    nif->PropiedadesGrid(lista);
    ASSERT_EQ(lista.count(), 1);
    // Columns are separated by tabs and empty ones are kept: the fifth is empty, the sixth is a
    // single blank, and the line ends in a tab.
    EXPECT_EQ(lista.text(1), QStringLiteral("-\tNIF\tTXT\t9\t\t \tNIF del declarado\tS\tDECLARADO\tNIF\t"));

    const auto importe = campo({.nombre = "IMPORTE", .tipo = "CENT+-", .longitud = 13, .valDef = "0", .contador = 45,
                                .objeto = "DECLARADO", .propiedad = "IMPORTE_OPER", .defineReg = true,
                                .descripcion = "Importe de las operaciones del año"});
    const QString resumen = importe->strResumenPropiedades();
    // The summary has fixed widths and no separators between its last columns. The description is
    // cut at 32 characters, which drops "ño" and leaves DECLARADO right behind it.
    EXPECT_EQ(resumen.size(), 99);
    EXPECT_EQ(resumen, QStringLiteral("45 IMPORTE           C 1345 0     Importe de las operaciones del aDECLARADO      "
                                      "IMPORTE_OPER      "));
}
