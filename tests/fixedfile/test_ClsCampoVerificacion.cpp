// Fields filled from format-table rows, their data and report lines, values as list items,
// verification of a record and the viewer attributes.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"
#include "clsInformeErrores.h"

#include <gtest/gtest.h>

using fftest::campo;

namespace {
// Turns a collection into a plain string list in collection order, so a test can compare number,
// order and text of the entries with a single check.
QStringList textosDeVerificacion(const kv::Collection& c)
{
    QStringList t;
    for (const auto& v : c)
        t << v.toString();
    return t;
}
} // namespace

// Each row gives the raw text of four columns and the values the field must hold after loading.
// Text that is no number, such as "TAB", "abc" or nothing, becomes 0, and "2.5" becomes 2. The two
// flags accept "S" in either case, but "SI" leaves the mandatory flag off, so a longer word
// beginning with S does not count. Names, types and defaults come out trimmed and in capitals.
TEST(AsignarPropiedades, ReadsColumnsAsTheFormatTableHoldsThem)
{
    struct Caso {
        const char* contador;
        const char* longitud;
        const char* defineReg;
        const char* obligatorio;
        long contadorEsperado;
        short longitudEsperada;
        bool define;
        bool obliga;
    };
    const Caso casos[] = {
        {"TAB", " 12 ", " s ", "SI", 0, 12, true, false},
        {"", "abc", "N", "S", 0, 0, false, true},
        {"abc", "3", "", "s", 0, 3, false, true},
        {"17", "2.5", "S", "", 17, 2, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contador);
        auto f = fftest::fila({.nombre = " nif ", .tipo = " txt ", .valDef = " filler "});
        f->set(QStringLiteral("CONTADOR"), QString::fromLatin1(c.contador));
        f->set(QStringLiteral("LONGITUD"), QString::fromLatin1(c.longitud));
        f->set(QStringLiteral("DEFINE_REG"), QString::fromLatin1(c.defineReg));
        f->set(QStringLiteral("OBLIGATORIO"), QString::fromLatin1(c.obligatorio));
        // A new field for each row, so no value can be carried over from the row before.
        gfic::ClsCampo campo;
        EXPECT_TRUE(campo.booAsignarPropiedades(*f, QStringLiteral("1"), QStringLiteral("MI_FORMATO_ENTRADA")));
        EXPECT_EQ(campo.strNombreCampo(), QStringLiteral("NIF"));
        EXPECT_EQ(campo.strTipoCampo(), QStringLiteral("TXT"));
        EXPECT_EQ(campo.strCampoCiego(), QStringLiteral("FILLER"));
        EXPECT_EQ(campo.lngContador(), c.contadorEsperado);
        EXPECT_EQ(campo.intLongCampo(), c.longitudEsperada);
        EXPECT_EQ(campo.booDefineTipo(), c.define);
        EXPECT_EQ(campo.booObligatorio(), c.obliga);
    }
    // Counted once after the loop: none of the four rows, unreadable numbers included, may show a
    // box. The count of exactly one box further down relies on this zero.
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A missing column: one box naming it, the format and the table; the field is still filled.
    auto sinDescripcion = fftest::fila({.nombre = "A", .descripcion = "x"});
    // Removing the column is a different case from leaving it empty: the empty texts in the rows
    // above load silently, an absent column is reported.
    sinDescripcion->remove(QStringLiteral("DESCRIPCION"));
    gfic::ClsCampo campo;
    EXPECT_TRUE(campo.booAsignarPropiedades(*sinDescripcion, QStringLiteral("1"), QStringLiteral("MI_FORMATO_ENTRADA")));
    // QString equality treats null and empty as the same, so this accepts either.
    EXPECT_EQ(campo.strCampoDescripcion(), QString());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se pudo recuperar la propiedad 'DESCRIPCION' del formato '1' "
                                                          "de la tabla 'MI_FORMATO_ENTRADA'."));
    EXPECT_EQ(kvtest::boxes().last().title, QString());
}

// The field is nine characters long and starts at 1, so values 3, 4 and 11 are all 9 here. A
// change that swaps them would still pass; a field with another start would tell them apart.
TEST(DatosCampo, TwelveValuesAndTheReportLine)
{
    const auto nif = campo({.nombre = "NIF", .tipo = "TXT", .longitud = 9, .descripcion = "NIF"});
    kv::Collection datos;
    EXPECT_EQ(nif->ObtenerDatosCampo(4, 0, datos), QString());
    ASSERT_EQ(datos.count(), 12);
    EXPECT_EQ(datos.item(1).toInteger(), 4);
    EXPECT_EQ(datos.item(2).toLong(), 1);
    EXPECT_EQ(datos.item(3).toLong(), 9);
    EXPECT_EQ(datos.item(4).toInteger(), 9);
    EXPECT_EQ(datos.text(5), QStringLiteral("TXT"));
    EXPECT_EQ(datos.text(6), QString());
    EXPECT_EQ(datos.text(7), QStringLiteral("NIF"));
    EXPECT_FALSE(datos.item(9).toBool());
    EXPECT_EQ(datos.item(11).toInteger(), 9);

    kv::Collection lineas;
    nif->ObtenerInforme(0, lineas, 1);
    ASSERT_EQ(lineas.count(), 1);
    // The widths add up to the 85 checked below: 35 characters for the numbers and the type, 10
    // blanks, then NIF with 37 blanks filling a column of 40.
    const QString esperada = QStringLiteral("    1     1     9     9       TXT  ") + QString(10, QLatin1Char(' '))
                             + QStringLiteral("NIF") + QString(37, QLatin1Char(' '));
    EXPECT_EQ(lineas.text(1), esperada);
    EXPECT_EQ(lineas.text(1).size(), 85);
}

TEST(ValoresComoColeccion, ListItemsAndNameValueEntries)
{
    // Length 3 lets "AB " fill the field exactly, so its trailing blank must survive as part of
    // the value. The mandatory flag matters only for the empty record at the end of the test.
    const auto nif = campo({.nombre = "NIF", .tipo = "TXT", .longitud = 3, .obligatorio = true});
    kv::Collection valores;
    EXPECT_TRUE(nif->booLlenarColeccion(QStringLiteral("AB "), 0, valores));
    // Goes into the same collection as the plain item before it: entry 1 is a bare text, entry 2 a
    // nested collection with the keys CAMPO and VALOR.
    EXPECT_TRUE(nif->booFTO_CamposValoresCOL(QStringLiteral("AB "), 0, valores));
    ASSERT_EQ(valores.count(), 2);
    EXPECT_EQ(valores.text(1), QStringLiteral("AB "));
    EXPECT_EQ(valores.collection(2)->text(QStringLiteral("CAMPO")), QStringLiteral("NIF"));
    EXPECT_EQ(valores.collection(2)->text(QStringLiteral("VALOR")), QStringLiteral("AB "));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Row 2 of a table column: the entry's name carries the row number.
    gfic::ClsCampo columna;
    (void)columna.booAsignarPropiedades(*fftest::fila({.nombre = "NIF", .longitud = 2}), "F", "T");
    long p = 1;
    // The column starts at 1 and its rows are 2 characters apart, so row 2 starts at 1 + 2 = 3 and
    // reads "BB" from "AABB".
    columna.booAgregar_LngIni_Campos(true, p, 2);
    kv::Collection entradas;
    EXPECT_TRUE(columna.booFTO_CamposValoresCOL(QStringLiteral("AABB"), 2, entradas));
    EXPECT_EQ(entradas.collection(1)->text(QStringLiteral("CAMPO")), QStringLiteral("NIF2"));
    EXPECT_EQ(entradas.collection(1)->text(QStringLiteral("VALOR")), QStringLiteral("BB"));

    // A mandatory field beyond the record's end adds nothing.
    EXPECT_FALSE(nif->booLlenarColeccion(QString(), 0, valores));
    EXPECT_EQ(valores.count(), 2);
    // The name runs straight into "es", and this box has no final full stop, while the
    // verification text for the same condition has one. The two literals are not interchangeable.
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El campo NIFes obligatorio. No tiene valor"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Carga Maestro"));
}

// Verification of one field: each case gives the record, and the error texts expected.
TEST(VerificarRegistro, ChecksMandatoryMarksAndContent)
{
    struct Caso {
        const char* nombre;
        const char* tipo;
        int longitud;
        bool obligatorio;
        // Turning this off spares NUM its digit check, but an NE+ field with a blank inside is
        // still reported.
        bool validarNumeros;
        QString registro;
        QStringList errores;
    };
    // These texts are compared character by character. The last two content messages join the
    // field name to the text without a space, unlike the first three.
    const QString pre = QStringLiteral("El prefijo de campo no es correcto F 1");
    const QString suf = QStringLiteral("El sufijo de campo no es correcto F 1");
    const QString dig = QStringLiteral("Contenido Alfanumerico en un Campo numérico F 1");
    const QString sig = QStringLiteral("Contenido Erroneo en un Campo numérico con signoF 1");
    const QString dec = QStringLiteral("Contenido Erroneo en un Campo numérico con 3 decimalesF 1");
    const QString obl = QStringLiteral("El campo Fes obligatorio. No tiene valor.");
    // An NE+ field of length 5 takes nine characters of the record: "*@+", five digits and "#".
    // With "*@-00123#" only the prefix differs, so one error comes out. An empty record gives the
    // mandatory error, then prefix, then suffix, and no digit error, as there is no content to
    // check. NUMN accepts N, blank or plus in its first position, yet a lone N fails because no
    // digit follows. DEC3 wants a point before the last three digits: "01.345" passes and "01,345"
    // does not.
    const QList<Caso> casos = {
        {"NE+ correct", "NE+", 5, false, true, "*@+00123#", {}},
        {"NE+ wrong prefix", "NE+", 5, false, true, "*@-00123#", {pre}},
        {"NE+ letters", "NE+", 5, false, true, "*@+00A23#", {dig}},
        {"NE+ short record", "NE+", 5, true, true, "", {obl, pre, suf}},
        {"NUM blank inside, numbers checked", "NUM", 5, false, true, "12 45", {dig}},
        {"NUM blank inside, numbers not checked", "NUM", 5, false, false, "12 45", {}},
        {"NE+ blank inside, numbers not checked", "NE+", 5, false, false, "*@+12 45#", {dig}},
        {"TXT of blanks is a value", "TXT", 3, true, true, "   ", {}},
        {"NUMN with N", "NUMN", 5, false, true, "N0012", {}},
        {"NUMN with blank", "NUMN", 5, false, true, " 0012", {}},
        {"NUMN with plus", "NUMN", 5, false, true, "+0012", {}},
        {"NUMN with X", "NUMN", 5, false, true, "X0012", {sig}},
        {"NUMN lone N", "NUMN", 1, false, true, "N", {sig}},
        {"NUM+- without sign", "NUM+-", 4, false, true, "0012", {sig}},
        {"DEC3+- correct", "DEC3+-", 7, false, true, "+01.345", {}},
        {"DEC3+- no sign", "DEC3+-", 7, false, true, "001.345", {dec}},
        {"DEC3+- no point", "DEC3+-", 7, false, true, "+013450", {dec}},
        {"DEC3 correct", "DEC3", 6, false, true, "01.345", {}},
        {"DEC3 comma", "DEC3", 6, false, true, "01,345", {dec}},
        {"CENT gets no content check", "CENT", 4, false, true, "12AB", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto f = campo({.nombre = "F", .tipo = c.tipo, .longitud = c.longitud, .obligatorio = c.obligatorio});
        kv::Collection errores;
        // The earlier entry proves two things: verification appends without clearing the list, and
        // its result depends on its own findings, since a correct record returns true although the
        // list is not empty.
        errores.add(QStringLiteral("anterior"));
        const bool ok = f->booVerificarRegistro(c.registro, 0, errores, nullptr, c.validarNumeros);
        EXPECT_EQ(ok, c.errores.isEmpty());
        EXPECT_EQ(textosDeVerificacion(errores), QStringList{QStringLiteral("anterior")} + c.errores);
    }
    // Verification errors go to the list alone; no case may show a box.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(VerificarRegistro, NotesGoToTheReportInTheOrderOfTheChecks)
{
    // The minus in the prefix and the letter among the digits make two separate checks fail on one
    // line, which is what lets the order of the notes be seen.
    const auto f = campo({.nombre = "F", .tipo = "NE+", .longitud = 5, .contador = 4, .descripcion = "Número"});
    gfic::clsInformeErrores informe;
    // The report gets the same line that is verified below, and its corrected record is that line
    // with the failing field replaced.
    informe.Inicializar(QStringLiteral("1"), QStringLiteral("*@-00A23#"));
    kv::Collection errores;
    EXPECT_FALSE(f->booVerificarRegistro(QStringLiteral("*@-00A23#"), 0, errores, &informe, true));
    ASSERT_EQ(informe.colNotas->count(), 2);
    const auto prefijo = informe.colNotas->item(1).toObjectAs<gfic::clsInformeNota>();
    const auto digitos = informe.colNotas->item(2).toObjectAs<gfic::clsInformeNota>();
    // The prefix note carries number 3 and the digits note number 2, so notes stand in the order
    // they were found and not by number.
    EXPECT_EQ(prefijo->lngError, 3);
    EXPECT_EQ(prefijo->strDesCas, QStringLiteral("El prefijo del campo no es correcto"));
    // The note's value is the content without its marks: "00A23" out of "*@-00A23#".
    EXPECT_EQ(prefijo->strValor, QStringLiteral("00A23"));
    EXPECT_EQ(digitos->lngError, 2);
    EXPECT_EQ(digitos->strDesCas, QStringLiteral("Contenido incorrecto en campo numérico"));
    EXPECT_EQ(digitos->strDesEus, QStringLiteral("@"));
    // The whole field, marks included, is rewritten with its default.
    EXPECT_EQ(informe.strRegistroCorregido, QStringLiteral("*@+00000#"));
}

TEST(AtributosTipoVisor, AttributesEndWithACommaAndDecideImport)
{
    struct Caso {
        const char* visor;
        const char* atributos;
        bool importable;
    };
    // Only text closed by a comma counts: "A,B" yields just A, and "FILLER" without its comma
    // yields nothing, so that field stays importable. A leading comma adds no empty attribute, and
    // lower case is raised to capitals before the import decision.
    const Caso casos[] = {
        {"A,B,", "A|B", true},  {"A,B", "A", true},      {"FILLER,", "FILLER", false}, {"FILLER", "", true},
        {",OCULTO,", "OCULTO", false}, {"importacion_oculto,", "IMPORTACION_OCULTO", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.visor);
        const auto f = campo({.nombre = "F", .tipoVisor = c.visor});
        kv::Collection atributos;
        f->ObtenerAtributosTipoVisor(atributos);
        EXPECT_EQ(textosDeVerificacion(atributos).join(QLatin1Char('|')), QString::fromLatin1(c.atributos));
        EXPECT_EQ(f->booImportable(), c.importable);
    }
    // This must be zero for the single box expected from the repeated attribute to be counted
    // correctly.
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // A repeated attribute shows its box and the scan goes on.
    const auto doble = campo({.nombre = "F", .tipoVisor = "A,A,B,"});
    kv::Collection atributos;
    doble->ObtenerAtributosTipoVisor(atributos);
    EXPECT_EQ(textosDeVerificacion(atributos), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Obtener Atributos Tipo Visor"));
    // The text ends with the field name, its whole attribute string and, after the bar, the
    // attribute that was refused.
    EXPECT_TRUE(kvtest::boxes().last().text.endsWith(QStringLiteral("\r\nF(A,A,B,|A)")));
}
