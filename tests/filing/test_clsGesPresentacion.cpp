// The filing manager: columns and combos, the declarations query, the personal configuration,
// the rows, the printed list and the start of the print-module program.
#include "F_IMPRESORA.h"
#include "FilingTestSupport.h"
#include "IniFile.h"
#include "KUN_FINI.h"
#include "LectorPdf.h"
#include "PrinterObject.h"
#include "clsGesPresentacion.h"
#include "frmProgreso.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QFile>
#include <gtest/gtest.h>

using filingtest::cajas;
using filingtest::q;
using gpre::clsCampoConsulta;
using gpre::clsComboConsulta;
using gpre::clsGesPresentacion;
using kv::Collection;

namespace {

// The configuration tables are read from this database, produced by the build. The list of
// declarations lives in a separate one that each test creates for itself.
QString lectura() { return kvtest::buildDir() + q("/bin/TERCIOR10.MDB"); }

// A columns-table row with the given fields over sensible defaults.
kv::CollectionPtr filaPtr(std::initializer_list<std::pair<const char*, const char*>> cambios)
{
    // A list of pairs, not a map, so that the fields enter the collection in this fixed order.
    QList<std::pair<QString, QString>> campos = {
        {q("CAMPO"), q("X")}, {q("TIPO"), q("STR")}, {q("LONGITUD"), q("10")}, {q("ALINEACION"), q("I")},
        {q("DES_CAS"), q("des")}, {q("DES_EUS"), q("des eu")}, {q("VISIBLE"), q("S")}, {q("ORDENABLE"), q("S")},
        {q("ORDEN_INICIAL"), q("0")}, {q("CAMPO_TABLA_CAS"), {}}, {q("CAMPO_TABLA_EUS"), {}},
        {q("TIT_CAS"), q("tit")}, {q("TIT_EUS"), q("tit eu")}, {q("FORMATEO"), {}}, {q("ORDEN"), q("1")}};
    auto c = Collection::create();
    // A change replaces the value of a field that is already listed. A misspelt name in a test
    // matches nothing and is silently ignored.
    for (auto& [k, v] : campos)
        for (const auto& [ck, cv] : cambios)
            if (k == q(ck))
                v = q(cv);
    for (const auto& [k, v] : campos)
        c->add(v, k);
    return c;
}
// Variadic because the commas inside a braced list would otherwise split it into several macro
// arguments. The row lives only until the end of the full expression, so it can be passed to a
// call but not kept by reference.
#define fila(...) (*filaPtr(__VA_ARGS__))

TEST(CampoConsulta, LoadingRules)
{
    clsGesPresentacion g;
    clsCampoConsulta c;
    c.objGesPresentacion = &g;
    // The name is trimmed and put in upper case. With both table fields empty, the name itself
    // serves as the table field, in either language.
    ASSERT_TRUE(c.booCargar(fila({{"CAMPO", " nif "}})));
    EXPECT_EQ(c.strNombre, q("NIF"));
    EXPECT_EQ(c.strCampoTabla(), q("NIF"));
    // The language is asked of the manager at each call, so the change acts on a column that is
    // already loaded.
    g.strIdioma = q("E");
    EXPECT_EQ(c.strCampoTabla(), q("NIF"));

    clsCampoConsulta d;
    d.objGesPresentacion = &g;
    // The flag "S" is accepted in lower case and with blanks around it, and an unknown alignment
    // letter falls back to 0 without a message.
    ASSERT_TRUE(d.booCargar(fila({{"CAMPO_TABLA_CAS", " des_cas "}, {"VISIBLE", " s "}, {"ALINEACION", "Z"}})));
    EXPECT_EQ(d.strCampoTabla(), q("DES_CAS")); // Basque falls back to the Spanish field
    EXPECT_TRUE(d.booVisible);
    EXPECT_EQ(d.lngColAlignment(), 0);
    EXPECT_EQ(d.strTitulo, q("tit eu"));

    clsCampoConsulta oculta;
    // No manager is set here, and loading still works. A hidden column ignores its alignment "D"
    // and takes "I", but keeps its length: "ab" is filled up to 4 places.
    ASSERT_TRUE(oculta.booCargar(fila({{"VISIBLE", "N"}, {"ALINEACION", "D"}, {"LONGITUD", "4"}})));
    EXPECT_EQ(oculta.strAlinecion, q("I"));
    EXPECT_EQ(oculta.strValorFormateado(q("ab")), q("ab  "));

    // Text is filled or cut to the column's length. Centring "AB" in 5 leaves 3 blanks, 1 on the
    // left and 2 on the right. An empty or non-numeric length counts as 0 and yields an empty
    // text.
    struct Formato {
        const char *longitud, *alineacion, *valor, *esperado;
    } formatos[] = {{"5", "C", "AB", " AB  "}, {"5", "D", "AB", "   AB"}, {"3", "I", "ABCDE", "ABC"}, {"", "I", "AB", ""},
                    {"x", "D", "AB", ""}};
    for (const Formato& f : formatos) {
        clsCampoConsulta e;
        ASSERT_TRUE(e.booCargar(fila({{"LONGITUD", f.longitud}, {"ALINEACION", f.alineacion}})));
        EXPECT_EQ(e.strValorFormateado(q(f.valor)), q(f.esperado)) << f.longitud << f.alineacion;
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The pointer is kept in a variable because the row is changed before use; the shorthand's
    // temporary would be gone by then.
    auto sinTipoPtr = filaPtr({});
    Collection& sinTipo = *sinTipoPtr;
    sinTipo.remove(q("TIPO"));
    clsCampoConsulta f;
    // A missing field makes the load return false with one box, but does not end it. The title is
    // the Spanish one, as no manager gives a language.
    EXPECT_FALSE(f.booCargar(sinTipo));
    EXPECT_EQ(f.strTitulo, q("tit")); // later fields still read
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, q("Cargar Valores de Campo"));
}

TEST(CampoConsulta, SqlValues)
{
    // Text is trimmed, quoted and its apostrophes doubled: " O'Neil " becomes 'O''Neil'. A numeric
    // type goes in unquoted, and only if the whole text is a number; otherwise the result is NULL,
    // as it is for blanks. The word "null" in a text column stays a quoted value, distinct from
    // that NULL.
    struct Caso {
        const char *tipo, *valor, *sql;
    } casos[] = {
        {"STR", "   ", "NULL"}, {"LNG", "7", "7"}, {"STR", "7", "'7'"}, {"LNG", "7a", "NULL"},
        {"STR", " O'Neil ", "'O''Neil'"}, {"CUR", "-12.50", "-12.50"}, {"CUR", "1.2.3", "NULL"},
        {"STR", "null", "'null'"}, {"LNG", "1; DROP TABLE X", "NULL"},
    };
    for (const Caso& c : casos) {
        clsCampoConsulta col;
        col.strTipo = q(c.tipo);
        col.strValorSeleccion = q(c.valor);
        EXPECT_EQ(col.strValorSQL(), q(c.sql)) << c.tipo << " " << c.valor;
    }
}

// A manager configured from the built read database over a fixture list table.
class Gestor : public ::testing::Test {
protected:
    // The database has to exist before a manager is pointed at it. Every test gets its own
    // directory, so no saved configuration passes from one to the next.
    void SetUp() override
    {
        filingtest::crearListaDeclaraciones(dir.file(q("TERCIOW10.MDB")), filingtest::filasListaDeclaraciones());
        nuevo();
    }
    // A fresh manager over the fixture.
    void nuevo()
    {
        // The new manager is built first and the assignment then releases the old one, which may
        // save its configuration. That save is finished before the new manager reads the same file
        // in configurar().
        g = std::make_unique<clsGesPresentacion>();
        g->strModelo = q("347");
        g->strBD = dir.file(q("TERCIOW10.MDB"));
        g->strConsulta = q("LST06");
        g->strFicConfiguracion = ini;
    }
    bool configurar(const char* idioma = "C")
    {
        // The language must be set before loading, since titles are chosen while the columns are
        // read.
        g->strIdioma = q(idioma);
        return g->booCargarConfiguracion(lectura());
    }
    // The references returned here and by campo() belong to the current manager; do not hold one
    // across nuevo().
    clsComboConsulta& combo(const char* nombre) { return *g->colCombos->item(q(nombre)).toObjectAs<clsComboConsulta>(); }
    clsCampoConsulta& campo(const char* nombre) { return *g->colCampos->item(q(nombre)).toObjectAs<clsCampoConsulta>(); }

    // The order of these members matters. The path of the file is made from the directory, and
    // destruction runs in reverse, so the manager is released, and may save, while its directory
    // still exists.
    kvtest::TempDir dir;
    QString ini = dir.file(q("TERCIO_2010.INI"));
    std::unique_ptr<clsGesPresentacion> g;
};

// These are table fields, not column names: the column IMPORTE appears as IMP_OPER_DEC, and the
// description of the destination has the field of the chosen language.
const QString kCampos = q("NIF,EJERCICIO,NOMBRE,NUM_DECLARADOS,NUM_INMUEBLES,IMP_OPER_DEC,FECHA,HORA,DESTINO,"
                          "DESTINO_CAS,MARCA");

TEST_F(Gestor, StatementFromColumnsFiltersAndOrder)
{
    ASSERT_TRUE(configurar());
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(g->strListaOrdenacion(), q("Nombre o razón social, NIF del declarante"));
    // The cases share one manager and build on each other, so their order is part of the test. The
    // NIF filter set in the third is still there in the fourth.
    struct Caso {
        const char* name;
        std::function<void()> preparar;
        QString sql;
    } casos[] = {
        {"no filter", [] {}, q("SELECT ") + kCampos + q(" FROM LST06 ORDER BY NOMBRE,NIF")},
        {"text with an apostrophe", [&] { campo("NIF").strValorSeleccion = q("a'b"); },
         q("SELECT ") + kCampos + q(" FROM LST06 WHERE NIF='a''b' ORDER BY NOMBRE,NIF")},
        {"null in lower case is a value", [&] { campo("NIF").strValorSeleccion = q("null"); },
         q("SELECT ") + kCampos + q(" FROM LST06 WHERE NIF='null' ORDER BY NOMBRE,NIF")},
        {"number and text together",
         [&] {
             // The blanks around 2010 are trimmed and the number goes in unquoted, while DESTINO
             // is text and gets quotes.
             campo("EJERCICIO").strValorSeleccion = q(" 2010 ");
             campo("DESTINO").strValorSeleccion = q("I");
         },
         q("SELECT ") + kCampos + q(" FROM LST06 WHERE NIF='null' AND EJERCICIO=2010 AND DESTINO='I' ORDER BY NOMBRE,NIF")},
        {"text on a numeric column sets no condition",
         [&] {
             // The two text filters are removed first, so that a WHERE could come only from
             // EJERCICIO. Its value is not a number, gives NULL and is left out.
             campo("NIF").strValorSeleccion.clear();
             campo("DESTINO").strValorSeleccion.clear();
             campo("EJERCICIO").strValorSeleccion = q("2010 OR 1=1");
         },
         q("SELECT ") + kCampos + q(" FROM LST06 ORDER BY NOMBRE,NIF")},
        {"another sort order",
         [&] {
             // The sort list is keyed by column name, but the statement must use the table field,
             // hence IMP_OPER_DEC.
             g->colOrden->clear();
             g->colOrden->add(g->colCampos->item(q("IMPORTE")), q("IMPORTE"));
         },
         q("SELECT ") + kCampos + q(" FROM LST06 ORDER BY IMP_OPER_DEC")},
        {"no sort order", [&] { g->colOrden->clear(); }, q("SELECT ") + kCampos + q(" FROM LST06")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        c.preparar();
        EXPECT_EQ(g->strSQL_SELECT(), c.sql);
    }
    // In Basque the description field of the destination is the Basque one.
    clsGesPresentacion e;
    e.strIdioma = q("E");
    e.strBD = g->strBD;
    e.strConsulta = q("LST06");
    // A file of its own, because both managers may save when released and would otherwise write
    // over each other.
    e.strFicConfiguracion = dir.file(q("OTRO.INI"));
    ASSERT_TRUE(e.booCargarConfiguracion(lectura()));
    EXPECT_TRUE(e.strSQL_SELECT().contains(q(",DESTINO_EUS,")));
}

TEST_F(Gestor, RowsCarryAmountsAsScreenTextInFieldOrder)
{
    ASSERT_TRUE(configurar());
    ASSERT_TRUE(g->booCargarDeclaraciones());
    ASSERT_EQ(g->colDeclaraciones->count(), 3);
    // Without a saved configuration the initial order applies: NOMBRE first, then NIF.
    const auto primera = g->colDeclaraciones->collection(1); // sorted by name
    EXPECT_EQ(primera->text(q("NOMBRE")), q("ARRATIA SA"));
    // Rows are keyed by table field, in the order of the SELECT, where IMP_OPER_DEC is sixth.
    EXPECT_EQ(primera->keyAt(6), q("IMP_OPER_DEC"));
    // The amount is already text for the screen, with a dot for thousands and a comma for
    // decimals. It can be shown as it is but not used for arithmetic.
    EXPECT_EQ(g->colDeclaraciones->collection(3)->text(q("IMP_OPER_DEC")), q("1.234,50"));
    EXPECT_EQ(g->colDeclaraciones->collection(2)->text(q("IMP_OPER_DEC")), q("6.000,25"));
    // True only when all rows share one value: the list mixes Internet and Papel, but has a single
    // EJERCICIO.
    EXPECT_FALSE(g->booComprobarCampoComun(q("DESTINO"), *g->colDeclaraciones));
    EXPECT_TRUE(g->booComprobarCampoComun(q("EJERCICIO"), *g->colDeclaraciones));
}

TEST_F(Gestor, CombosHoldTheDistinctPairsWithTheNoFilterEntryFirst)
{
    // The file is written by hand before configuring, since that is when it is read. The count of
    // 1 announces the single section "Campo 1".
    ASSERT_TRUE(kun::EscribirINI(ini, q("PRESENTACION - Campo 1"), q("Nombre"), q("DESTINO")));
    ASSERT_TRUE(kun::EscribirINI(ini, q("PRESENTACION - Campo 1"), q("Valor Seleccion"), q("i ")));
    ASSERT_TRUE(kun::EscribirINI(ini, q("Gestion de Presentaciones - PRESENTACION"), q("Numero Campos"), q("1")));
    ASSERT_TRUE(configurar());
    clsComboConsulta& destino = combo("DESTINO");
    // Two destinations occur in the list; the third entry is the empty pair in front that stands
    // for no filter.
    ASSERT_EQ(destino.colValores->count(), 3);
    EXPECT_TRUE(destino.colValores->collection(1)->isEmpty());
    QComboBox cbo;
    destino.CargarComboBox(&cbo);
    EXPECT_EQ(cbo.count(), 3);
    EXPECT_EQ(cbo.itemText(0), q("(Todos)"));
    EXPECT_EQ(cbo.itemText(1), q("Internet"));
    EXPECT_EQ(cbo.currentIndex(), 1); // the restored "i " selects code I
    EXPECT_EQ(cbo.toolTip(), q("Destino de la presentación"));
    // The argument is the combo's own index, from 0, while colValores counts from 1. Index 2 is
    // therefore the third pair, code P. Index 0 and the -1 of a combo without selection both clear
    // the filter.
    destino.lngValorSeleccionado(2);
    EXPECT_EQ(campo("DESTINO").strValorSeleccion, q("P"));
    destino.lngValorSeleccionado(0);
    EXPECT_EQ(campo("DESTINO").strValorSeleccion, QString());
    destino.lngValorSeleccionado(-1);
    EXPECT_EQ(campo("DESTINO").strValorSeleccion, QString());

    // A combo whose code is its own description.
    // A combo whose code is its own description; with no filter both the "(TODOS)" entry and the
    // empty code match, and the last match stays selected.
    QComboBox marcas;
    combo("MARCA").CargarComboBox(&marcas);
    EXPECT_EQ(marcas.count(), 3);
    EXPECT_EQ(marcas.currentIndex(), 1);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Gestor, PersonalConfigurationRoundTripsAndSurvivesHandEdits)
{
    ASSERT_TRUE(configurar());
    // A filter and a sort order that differ from the defaults, so that finding them again proves
    // they were read from the file.
    campo("NIF").strValorSeleccion = q("11111111H");
    g->colOrden->clear();
    g->colOrden->add(g->colCampos->item(q("FECHA")), q("FECHA"));
    g->Cerrar();
    g->Cerrar(); // twice: nothing
    // One numbered section is written for each of the 11 columns, and NIF is the first.
    EXPECT_EQ(kun::strLeerINI(ini, q("Gestion de Presentaciones - PRESENTACION"), q("Numero Campos"), {}), q("11"));
    EXPECT_EQ(kun::strLeerINI(ini, q("PRESENTACION - Campo 1"), q("Valor Seleccion"), {}), q("11111111H"));

    nuevo();
    ASSERT_TRUE(configurar());
    // The saved order replaces the initial NOMBRE,NIF; it is not added to it.
    EXPECT_EQ(g->strSQL_SELECT(), q("SELECT ") + kCampos + q(" FROM LST06 WHERE NIF='11111111H' ORDER BY FECHA"));

    // Hand edits: SQL in a value stays a quoted value; an unknown sort column stops the reading.
    g.reset(); // saved on release; the edits come after
    ASSERT_TRUE(kun::EscribirINI(ini, q("PRESENTACION - Campo 1"), q("Valor Seleccion"), q("x' OR '1'='1")));
    ASSERT_TRUE(kun::EscribirINI(ini, q("Gestion de Presentaciones - PRESENTACION"), q("Campo Ordenacion 1"), q("NO_EXISTE")));
    nuevo();
    kvtest::boxes().clear();
    ASSERT_TRUE(configurar());
    // The bad sort column costs one box, not the configuration, which still loads. The statement
    // is then left with neither order nor filter, so the edited NIF value is not taken over
    // either.
    ASSERT_EQ(cajas().size(), 1);
    EXPECT_TRUE(cajas().first().startsWith(q("Cargar Configuracion Personal|")));
    EXPECT_EQ(g->strSQL_SELECT(), q("SELECT ") + kCampos + q(" FROM LST06"));
    // Set directly, since the reading stopped before it could be restored.
    campo("NIF").strValorSeleccion = q("x' OR '1'='1");
    EXPECT_EQ(g->strSQL_SELECT(), q("SELECT ") + kCampos + q(" FROM LST06 WHERE NIF='x'' OR ''1''=''1'"));
    ASSERT_TRUE(g->booCargarDeclaraciones());
    // The doubled apostrophes keep the whole text one literal. It is compared with NIF as such,
    // matches none of the three rows, and the query still succeeds.
    EXPECT_EQ(g->colDeclaraciones->count(), 0);
}

// Saving here would replace a user's stored filters and order with those of a manager that never
// loaded any columns.
TEST_F(Gestor, AnUnconfiguredManagerWritesNoFile)
{
    g->Cerrar();
    EXPECT_FALSE(QFile::exists(ini));
    // A failed configuration (no read database) is not saved either.
    nuevo();
    g->strIdioma = q("C");
    EXPECT_FALSE(g->booCargarConfiguracion(dir.file(q("NO_EXISTE.MDB"))));
    ASSERT_FALSE(cajas().isEmpty());
    EXPECT_TRUE(cajas().first().startsWith(q("Cargar Configuracion Gestor de Presentacion|")));
    g->Cerrar();
    EXPECT_FALSE(QFile::exists(ini));
}

TEST_F(Gestor, PrintedListLinesAndPdf)
{
    ASSERT_TRUE(configurar());
    ASSERT_TRUE(g->booCargarDeclaraciones());
    const QStringList lineas = g->lineasListaDeclaraciones();
    const QString cab = q(" NIF       Nombre o razón social                    Declarados Inmuebles           Importe"
                          "   Fecha      Hora   Destino              Err");
    // Every line has a margin of 5 blanks, and the header has 5 more on the right, so the rule is
    // 10 longer than the column titles.
    const QString regla(cab.size() + 10, QLatin1Char('-'));
    const QStringList esperadas = {
        regla, q("     Relación de declaraciones"), regla, q("     ") + cab + q("     "), regla, QString(),
        q("      22222222J ARRATIA SA                                        1         0                   "
          "                    Internet              @ "),
        q("      33333333P BIDASOA SL                                        2         0          6.000,25 "
          "                    Internet                "),
        q("      11111111H ZAPATERÍA LUR SL                                  3         1          1.234,50 "
          "10-02-2011 10:00:00 Papel                   "),
        QString(), regla, q("     Número de declaraciones: 3"), regla};
    EXPECT_EQ(lineas, esperadas);

    // The skip ends the test at this point, after the lines themselves have been compared; only
    // the check of the printed page depends on the tool.
    if (!kvtest::havePdftotext())
        GTEST_SKIP() << "pdftotext is not installed";
    kvw::PrinterObject impresora;
    impresora.setPdfFile(dir.file(q("lista.pdf")));
    g->ImprimirListaDeclaraciones(&impresora);
    QStringList vistas, previstas;
    // Text extracted from a PDF does not keep runs of blanks or empty lines reliably. Both sides
    // are reduced to single blanks and their empty lines dropped before comparing, so this checks
    // words and order, not alignment.
    for (const QString& l : kvtest::pdfText(dir.file(q("lista.pdf"))).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            vistas << l.simplified();
    for (const QString& l : esperadas)
        if (!l.trimmed().isEmpty())
            previstas << l.simplified();
    EXPECT_EQ(vistas, previstas);
}

// A declaration whose line cannot be built (its row lacks a listed column) prints as an empty line
// after the indentation; the others and the count are printed as ever.
TEST_F(Gestor, ALineThatCannotBeBuiltPrintsEmptyAndTheListGoesOn)
{
    ASSERT_TRUE(configurar());
    ASSERT_TRUE(g->booCargarDeclaraciones());
    ASSERT_EQ(g->colDeclaraciones->count(), 3);
    const QString completa = g->lineasListaDeclaraciones().at(7);
    auto rota = kv::Collection::create();
    rota->add(kv::Variant(q("44444444A")), q("NIF"));
    g->colDeclaraciones->addBefore(rota, 2);
    const QStringList lineas = g->lineasListaDeclaraciones();
    // The normal list has 13 lines: 6 above, 3 declarations and 4 below. The broken row still
    // takes a line and is counted, which gives 14 and a total of 4.
    ASSERT_EQ(lineas.size(), 14);
    EXPECT_EQ(lineas.at(7), q("     "));
    EXPECT_EQ(lineas.at(8), completa);
    EXPECT_EQ(lineas.at(12), q("     Número de declaraciones: 4"));
    ASSERT_EQ(cajas().size(), 1);
    EXPECT_TRUE(cajas().first().startsWith(q("Imprimir Lista|")));
}

TEST_F(Gestor, EmptyListAndNoVisibleColumn)
{
    ASSERT_TRUE(configurar());
    // Only the columns are hidden and no declarations are loaded, so the list must cope with both
    // at once.
    for (const kv::Variant& v : *g->colCampos)
        v.toObjectAs<clsCampoConsulta>()->booVisible = false;
    const QStringList lineas = g->lineasListaDeclaraciones();
    // With no column titles only the two margins of 5 are left, which makes the rule 10 characters
    // long.
    const QString regla(10, QLatin1Char('-'));
    EXPECT_EQ(lineas, (QStringList{regla, q("     Relación de declaraciones"), regla, QString(10, QLatin1Char(' ')),
                                   regla, QString(), QString(), regla, q("     Número de declaraciones: 0"), regla}));
}

TEST_F(Gestor, PrintModuleProgramIsWaitedForAndItsEndChecked)
{
    const QString salida = dir.file(q("argumento.txt"));
    // With no program given there is nothing to start, and that counts as success.
    EXPECT_TRUE(g->booLlamarModuloImpresion({}, {}));
    // After the script, "sh" fills $0, the path with blanks is $1 and the output file $2. The path
    // must arrive as one argument, not split at its blanks.
    EXPECT_TRUE(g->booLlamarModuloImpresion(q("/bin/sh"), {q("-c"), q("printf '%s' \"$1\" > \"$2\""), q("sh"),
                                                           q("/ruta con blancos/ZELPAR.TXT"), salida}));
    // The file is read straight after the call, so it can be complete only if the call waited for
    // the program to end.
    EXPECT_EQ(kvtest::readAll(salida), QByteArray("/ruta con blancos/ZELPAR.TXT"));
    // Starting is not enough for success. A non-zero exit code, an end by a signal and a program
    // that cannot be started each return false.
    EXPECT_FALSE(g->booLlamarModuloImpresion(q("/bin/sh"), {q("-c"), q("exit 3")}));
    EXPECT_FALSE(g->booLlamarModuloImpresion(q("/bin/sh"), {q("-c"), q("kill -SEGV $$")}));
    EXPECT_FALSE(g->booLlamarModuloImpresion(dir.file(q("no-existe")), {}));
}

TEST_F(Gestor, PaymentNoticesAndTheWindowsTitles)
{
    ASSERT_TRUE(configurar());
    // Starts as true to show that the call itself clears it when there is nothing to announce.
    bool cancelado = true;
    g->MostrarMensajeDomiciliacionCartaPago(0, 0, cancelado, nullptr);
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // The answer is queued beforehand, because the box is answered from the queue while the call
    // runs.
    kvtest::boxes().pushAnswer(platform::vbCancel);
    g->MostrarMensajeDomiciliacionCartaPago(2, 1, cancelado, nullptr);
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(kvtest::boxes().last().text,
              q("Declaraciones con domiciliación bancaria: 2\r\nDeclaraciones con carta de pago: 1"));
    EXPECT_EQ(kvtest::boxes().last().title, q("Forma de pago"));
    g->MostrarFormularioProgreso();
    EXPECT_EQ(g->frmProgreso->windowTitle(), q("Presentación de declaraciones"));
    g->frmProgreso->Descargar();
}

} // namespace

namespace {

TEST_F(Gestor, SelectionScreenWaitAndFileDisplay)
{
    ASSERT_TRUE(configurar());
    // Without a function to create the screen the call returns false.
    g->fnCrearPantallaSeleccion = nullptr;
    EXPECT_FALSE(g->booMostrarPantallaSeleccion()); // no screen to show
    kvtest::boxes().clear();
    bool visto = false;
    // The timer fires only once an event loop runs, so by then the screen must be shown and stored
    // in frmSeleccion. It then closes the screen, without which the call would not return. Using
    // the widget as context cancels the timer if the widget goes first.
    g->fnCrearPantallaSeleccion = [&](clsGesPresentacion& gestor) {
        auto* w = new QWidget;
        QTimer::singleShot(0, w, [&, w] {
            visto = w->isVisible() && gestor.frmSeleccion == w;
            w->close();
        });
        return w;
    };
    EXPECT_TRUE(g->booMostrarPantallaSeleccion());
    EXPECT_TRUE(visto);
    EXPECT_TRUE(g->frmSeleccion.isNull()); // the screen deleted itself on closing

    const QString fichero = dir.write(q("ZELERR.TXT"), "GRV error en el registro 2\r\n");
    QString mostrado;
    // Queued before the call, because booMostrarFichero blocks in its modal window and only a
    // timer can act from inside it. If no window opens, the text stays empty and the check below
    // fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (auto* t = w->findChild<QPlainTextEdit*>())
                mostrado = t->toPlainText();
            w->close();
        }
    });
    g->booMostrarFichero(fichero);
    EXPECT_TRUE(mostrado.startsWith(q("GRV error en el registro 2")));
    // A missing file gives a box in place of a window, so this call needs no timer to close
    // anything.
    g->booMostrarFichero(dir.file(q("NO.TXT")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, q("Mostrar Fichero"));
}

} // namespace

// The file's own shorthand ends here: the sources compiled after it in a batch keep the name.
#undef fila
