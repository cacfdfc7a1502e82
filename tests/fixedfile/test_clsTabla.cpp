// Repeated tables: loading from header and field rows, placement row by row, building and
// reading lines, verification and report lines.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"
#include "clsInformeErrores.h"

#include <gtest/gtest.h>

using fftest::DefCampo;
using fftest::fila;
using fftest::textos;

namespace {

// A format: a 10-wide TXT field, a table T of `filas` rows with fields A (NUM 4) and B (TXT 6),
// and a trailing NUM 2 field.
gfic::ClsFormatoPtr formatoConTabla(const QString& filas = QStringLiteral("3"), const QString& campos = QStringLiteral("2"))
{
    auto f = std::make_shared<gfic::ClsFormato>();
    f->setStrNombre(QStringLiteral("2"));
    (void)f->booAgregarCampo(*fila({.nombre = "CABEZA", .tipo = "TXT", .longitud = 10}), "2", "MI_FORMATO_PRUEBA");
    auto t = std::make_shared<gfic::clsTabla>();
    // The name arrives in lower case with blanks around it and is stored as T, the key used by the
    // lookups that follow.
    t->AsignarPropiedades(*fftest::cabeceraTabla(QStringLiteral(" t "), filas, campos));
    f->AgregarTabla(t);
    long restantes = -1;
    f->AgregarCampoTabla(QStringLiteral("T"), *fila({.nombre = "A", .tipo = "NUM", .longitud = 4, .obligatorio = true}),
                         "2", "MI_FORMATO_PRUEBA", restantes);
    f->AgregarCampoTabla(QStringLiteral("T"), *fila({.nombre = "B", .tipo = "TXT", .longitud = 6}), "2",
                         "MI_FORMATO_PRUEBA", restantes);
    (void)f->booAgregarCampo(*fila({.nombre = "COLA", .tipo = "NUM", .longitud = 2}), "2", "MI_FORMATO_PRUEBA");
    (void)f->booAgregar_LngIni_Campos();
    return f;
}

gfic::clsTablaPtr tabla(const gfic::ClsFormatoPtr& f)
{
    return f->colCampos().item(QStringLiteral("T")).toObjectAs<gfic::clsTabla>();
}

gfic::ClsCampoPtr campoDe(const gfic::ClsFormatoPtr& f, const QString& nombre)
{
    return f->colCampos().item(nombre).toObjectAs<gfic::ClsCampo>();
}

} // namespace

// A field in a table has one start per row: row n begins at 11 + (n - 1) * 10, and B lies 4
// further on, after A. A plain field is asked with row 0. The number of expected fields counts
// down as they are added, so 0 means that the table is complete.
TEST(Tabla, PositionsRepeatRowByRowAndTheNextItemFollows)
{
    const auto f = formatoConTabla();
    const auto t = tabla(f);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->strNombre(), QStringLiteral("T"));
    EXPECT_EQ(t->lngFilas(), 3);
    EXPECT_EQ(t->intCamposEsperados, 0);
    EXPECT_EQ(t->lngLongitudFila(), 10);
    EXPECT_EQ(t->lngLongRealTabla(), 30);
    const auto a = t->Item(QStringLiteral("A"));
    const auto b = t->Item(QStringLiteral("b"));
    EXPECT_EQ((QList<long>{a->lngPosicionInicial(1), a->lngPosicionInicial(2), a->lngPosicionInicial(3)}),
              (QList<long>{11, 21, 31}));
    EXPECT_EQ((QList<long>{b->lngPosicionInicial(1), b->lngPosicionInicial(2), b->lngPosicionInicial(3)}),
              (QList<long>{15, 25, 35}));
    EXPECT_EQ(campoDe(f, QStringLiteral("COLA"))->lngPosicionInicial(0), 41);
    EXPECT_EQ(f->lnglongitud(), 42);
    EXPECT_EQ(f->lngNumFilasTabla(QStringLiteral("T")), 3);
    EXPECT_EQ(f->lngLongitudCampo(QStringLiteral("T"), QStringLiteral("B")), 6);
    EXPECT_TRUE(f->booTieneTabla());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A row count that is not a number is taken as 0 rows without failing, so COLA follows CABEZA
// directly at 11 and the record is 10 + 2 = 12 long.
TEST(Tabla, NonNumericRowCountTakesNoRoom)
{
    const auto f = formatoConTabla(QStringLiteral("x"));
    EXPECT_EQ(tabla(f)->lngFilas(), 0);
    EXPECT_EQ(campoDe(f, QStringLiteral("COLA"))->lngPosicionInicial(0), 11);
    EXPECT_EQ(f->lnglongitud(), 12);
}

TEST(Tabla, FieldRowsBeyondTheExpectedAreRefused)
{
    // LONGITUD 1: the second field row is not added and shows its message.
    const auto f = formatoConTabla(QStringLiteral("2"), QStringLiteral("1"));
    EXPECT_EQ(tabla(f)->intCampos(), 1);
    // At least one box is required rather than exactly one, because only the first message matters
    // here.
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().boxes().first().text, QStringLiteral("La tabla 'T' ya tiene los campos que necesita."));
    EXPECT_EQ(kvtest::boxes().boxes().first().title, QStringLiteral("Gestor Ficheros"));

    // A repeated name is refused and still counted.
    auto t = std::make_shared<gfic::clsTabla>();
    t->AsignarPropiedades(*fftest::cabeceraTabla(QStringLiteral("U"), QStringLiteral("1"), QStringLiteral("2 campos")));
    // The leading number of the text is used, so "2 campos" is read as 2.
    EXPECT_EQ(t->intCamposEsperados, 2);
    t->AgregarCampo(*fila({.nombre = "A"}), "F", "T", false);
    t->AgregarCampo(*fila({.nombre = "a"}), "F", "T", false);
    EXPECT_EQ(t->intCampos(), 1);
    EXPECT_EQ(t->intCamposEsperados, 0);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Agregar Campo"));
}

// Rows are taken by position up to the number the table defines. The fourth row given here is
// ignored without a box, and the result keeps its 3 rows of 10 characters.
TEST(Tabla, BuildsRowsFromTheValuesUnderItsName)
{
    const auto f = formatoConTabla();
    auto filas = kv::Collection::create();
    filas->add(textos({{"A", "1"}, {"B", "uno"}}));
    filas->add(textos({{"A", "2"}, {"B", "dos"}}));
    filas->add(textos({{"A", "3"}, {"B", "tres"}}));
    filas->add(textos({{"A", "4"}, {"B", "cuatro"}}));
    kv::Collection valores;
    valores.add(filas, QStringLiteral("T"));
    EXPECT_EQ(tabla(f)->strValorFichero(valores, QStringLiteral("MAC")),
              QStringLiteral("0001uno   0002dos   0003tres  "));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Two rows for three: the third takes its defaults; the mandatory A reports nothing because
    // its default "0" is a value.
    filas->remove(4);
    filas->remove(3);
    EXPECT_EQ(tabla(f)->strValorFichero(valores, QStringLiteral("VAC")),
              QStringLiteral("0001uno   0002dos   0000      "));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // No item under the table's name: the failure box, the table message, and "".
    kv::Collection sinTabla;
    // An absent table is not filled with defaults, unlike an absent row: the whole text comes back
    // empty, and the record built from it would be too short.
    EXPECT_EQ(tabla(f)->strValorFichero(sinTabla, QStringLiteral("VAC")), QString());
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("Fichero Datos"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("No se encuentra la Tabla 'T' en el objeto 'T'."));
    EXPECT_EQ(kvtest::boxes().boxes()[1].title, QStringLiteral("Valor Fichero"));
}

// Two shapes of the same reading. booObtenerValorCampo gives one collection per row, with the raw
// padded texts in field order. booFTO_CamposValoresCOL gives one entry per cell, row by row, with
// the row number added to the field name, so the third entry is A2.
TEST(Tabla, ReadsRowsIntoCollections)
{
    const auto f = formatoConTabla(QStringLiteral("2"));
    const QString registro = QStringLiteral("CABEZA    0001uno   0002dos   07");
    kv::Collection valores;
    EXPECT_TRUE(tabla(f)->booObtenerValorCampo(registro, valores));
    ASSERT_EQ(valores.count(), 2);
    EXPECT_EQ(valores.collection(2)->text(1), QStringLiteral("0002"));
    EXPECT_EQ(valores.collection(2)->text(2), QStringLiteral("dos   "));

    kv::Collection entradas;
    EXPECT_TRUE(tabla(f)->booFTO_CamposValoresCOL(registro, entradas));
    ASSERT_EQ(entradas.count(), 4);
    EXPECT_EQ(entradas.collection(3)->text(QStringLiteral("CAMPO")), QStringLiteral("A2"));

    // In the format, COL reading gives the field, the rows of the table, then the last field.
    kv::Collection col;
    col.add(QStringLiteral("previo"));
    EXPECT_TRUE(f->booObtenerValorCampoTabla(registro, col));
    // The item added beforehand is gone, and each table row counts as one item: CABEZA, two rows
    // and COLA make 4.
    ASSERT_EQ(col.count(), 4);
    EXPECT_EQ(col.text(1), QStringLiteral("CABEZA    "));
    EXPECT_EQ(col.text(4), QStringLiteral("07"));
}

// The fault is in the second row, so the error gives position 21, the start of A in that row, and
// not the 11 of the first. The correction zeroes those 4 positions and leaves the rest, so the
// record keeps its length.
TEST(Tabla, VerifiesAndRepairsEachRow)
{
    const auto f = formatoConTabla(QStringLiteral("2"));
    const QString registro = QStringLiteral("CABEZA    0001uno   00X2dos   07");
    gfic::clsInformeErrores informe;
    // The report is given the record before the verification, which leaves the corrected text in
    // it.
    informe.Inicializar(QStringLiteral("2"), registro);
    kv::Collection errores;
    EXPECT_FALSE(f->booVerificarRegistro(registro, errores, &informe, true));
    ASSERT_EQ(errores.count(), 1);
    EXPECT_EQ(errores.text(1), QStringLiteral("Contenido Alfanumerico en un Campo numérico A 21"));
    EXPECT_EQ(informe.strRegistroCorregido, QStringLiteral("CABEZA    0001uno   0000dos   07"));
}

TEST(Tabla, ReportAndDefinitionRowsNumberEveryCell)
{
    const auto f = formatoConTabla(QStringLiteral("2"));
    kv::Collection lineas;
    int numero = 4;
    tabla(f)->ObtenerInforme(lineas, numero);
    // Two rows of two fields make 4 cells, numbered 5 to 8, because the counter is raised before
    // each line. The first line shows number 5, start 11, end 14 and length 4.
    EXPECT_EQ(numero, 8);
    ASSERT_EQ(lineas.count(), 4);
    EXPECT_TRUE(lineas.text(1).startsWith(QStringLiteral("    5    11    14     4")));
    EXPECT_TRUE(lineas.text(4).startsWith(QStringLiteral("    8    25    30     6")));

    // Definition rows: a plain field uses the number then raises it; a table raises it first.
    kv::Collection filas;
    f->ObtenerDatosFormato(filas);
    QList<int> numeros;
    for (int i = 1; i <= filas.count(); ++i) {
        EXPECT_EQ(filas.collection(i)->text(1), QStringLiteral("2"));
        EXPECT_EQ(filas.collection(i)->count(), 13);
        numeros << filas.collection(i)->item(2).toInteger();
    }
    // Traced from 0: CABEZA takes 0 and raises it to 1, the four cells take 2 to 5, and COLA uses
    // the 5 as it stands. That is why 1 is absent and 5 appears twice.
    EXPECT_EQ(numeros, (QList<int>{0, 2, 3, 4, 5, 5}));
}

// The header announces 2 rows and no fields, so the row length is 0 and Z starts at position 1.
// Positions are still assigned and the answer is true; the two boxes are the sign that something
// was odd.
TEST(Tabla, TableWithoutFieldsTakesNoRoom)
{
    auto f = std::make_shared<gfic::ClsFormato>();
    f->setStrNombre(QStringLiteral("X"));
    auto t = std::make_shared<gfic::clsTabla>();
    t->AsignarPropiedades(*fftest::cabeceraTabla(QStringLiteral("V"), QStringLiteral("2"), QStringLiteral("0")));
    f->AgregarTabla(t);
    (void)f->booAgregarCampo(*fila({.nombre = "Z", .longitud = 2}), "X", "T");
    EXPECT_TRUE(f->booAgregar_LngIni_Campos());
    EXPECT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(f->colCampos().item(QStringLiteral("Z")).toObjectAs<gfic::ClsCampo>()->lngPosicionInicial(0), 1);
}
