// The file processor on a fixture format table: loading, the catalogue operations, building
// records, reading a data file of mixed record types, verification and correction, text output.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"
#include "clsProcesadorFicheros.h"

#include "DaoDatabase.h"
#include "core/cp1252.h"

#include <gtest/gtest.h>

using fftest::textos;

namespace {

// Runs the fixture script into a new database file inside the caller's directory. Each test
// therefore has its own copy, and the UPDATE and INSERT statements that some tests issue cannot
// change the formats another test loads.
dao::DatabasePtr baseFormatos(const kvtest::TempDir& dir)
{
    auto db = dao::Database::create(dir.file(QStringLiteral("formatos.db")));
    db->executeScript(QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/formatos.sql"))));
    return db;
}

// The order of the members matters: db is initialised from dir, and p is loaded from db in the
// constructor body. Destruction runs the other way, so the processor and the database handle go
// before the directory that holds the file. A failed load is reported as a test failure here, but
// the test body still runs.
struct Procesador {
    kvtest::TempDir dir;
    dao::DatabasePtr db = baseFormatos(dir);
    gfic::clsProcesadorFicheros p;
    Procesador() { EXPECT_TRUE(p.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_PRUEBA"))); }
};

// Reads the catalogue through ColeccionFormato rather than through colFormatos, so the expected
// lists check the names and their order as a caller receives them.
QStringList nombres(gfic::clsProcesadorFicheros& p)
{
    kv::Collection c;
    p.ColeccionFormato(c);
    QStringList t;
    for (const auto& v : c)
        t << v.toString();
    return t;
}

// Builds a record of format 1 from raw texts. Values are keyed "K_" plus the field's counter, so
// K_104 fills NOMBRE, whose counter is 104. The record type is not among the values: the format
// supplies it. A failed build comes back as an empty string, not as an error.
QString declarante(gfic::clsProcesadorFicheros& p, const char* nif, const char* nombre, const char* num)
{
    auto mac = textos({{"K_103", nif}, {"K_104", nombre}, {"K_105", num}});
    return p.strMAC_FTO(QStringLiteral("1"), *mac);
}

// Builds a record of format 2. The rows of its table go in a nested collection under the table's
// name, MESES, and their values are keyed by field name instead of by counter. One row is given
// while the table has two, so the second is filled with defaults.
QString declarado(gfic::clsProcesadorFicheros& p, const char* nif, const char* importe, const char* mes1)
{
    auto mac = textos({{"K_203", nif}, {"K_205", importe}, {"K_206", "2010"}});
    auto meses = kv::Collection::create();
    meses->add(textos({{"MES_IMP", mes1}}));
    mac->add(meses, QStringLiteral("MESES"));
    return p.strMAC_FTO(QStringLiteral("2"), *mac);
}

} // namespace

// The lengths checked here explain the literals used in the rest of the tests. Format 1 is 1 + 9 +
// 5 + 20 = 35 characters. In format 2 the table takes 2 rows of 8, that is 16 of its 46
// characters.
TEST(ProcesadorCarga, FormatsInTypeOrderFieldsInNumericOrden)
{
    Procesador t;
    EXPECT_EQ(nombres(t.p), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    const auto uno = t.p.colFormatos().item(QStringLiteral("1")).toObjectAs<gfic::ClsFormato>();
    ASSERT_TRUE(uno);
    QStringList campos;
    // kv::Collection counts from 1, unlike the Qt lists, hence the bounds of this loop.
    for (int i = 1; i <= uno->colCampos().count(); ++i)
        campos << uno->colCampos().keyAt(i);
    EXPECT_EQ(campos, (QStringList{"TIPO", "NIF", "NUM_DECLARADOS", "NOMBRE"}));
    EXPECT_EQ(uno->lnglongitud(), 35);
    EXPECT_EQ(t.p.lngLongitudCampo(QStringLiteral("2"), QStringLiteral("MESES"), QStringLiteral("MES_IMP")), 8);
    EXPECT_EQ(t.p.lngNumFilasTabla(QStringLiteral("2"), QStringLiteral("MESES")), 2);
    EXPECT_EQ(t.p.lngContadorCampo(QStringLiteral("1"), QStringLiteral("NOMBRE")), 104);
    EXPECT_EQ(t.p.strNombreFormato(3).toString(), QStringLiteral("3"));
    // Position 0 lies before the first format and gives an empty name, whereas position 3 gives
    // the last of the three.
    EXPECT_TRUE(t.p.strNombreFormato(0).isEmpty());

    // A second load replaces the catalogue.
    EXPECT_TRUE(t.p.booFormatos_Cargar(t.db, QStringLiteral("MI_FORMATO_VOLCADO")));
    EXPECT_EQ(nombres(t.p), (QStringList{"DEC", "FIR", "INI", "XYZ"}));
}

// A failed load still empties the catalogue: the three formats loaded by the fixture are gone
// afterwards. Code that keeps using the processor after a false answer has no formats to work
// with.
TEST(ProcesadorCarga, MissingTableAndUnsafeNamesAreRefused)
{
    Procesador t;
    EXPECT_FALSE(t.p.booFormatos_Cargar(t.db, QStringLiteral("NO_EXISTE")));
    EXPECT_TRUE(nombres(t.p).isEmpty());
    // Two boxes for one failure: the first comes from the query itself, the second names the table
    // and shows the SQL text that was run.
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("Consulta Base Datos"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text,
              QStringLiteral("Error al recuperar los formatos de la tabla 'NO_EXISTE'.\r\n"
                             "SELECT DISTINCT [TIPO_REG] FROM [NO_EXISTE] ORDER BY [TIPO_REG]"));

    // A name that could change the query never reaches it.
    kvtest::boxes().clear();
    EXPECT_FALSE(t.p.booFormatos_Cargar(t.db, QStringLiteral("MI_FORMATO_PRUEBA] WHERE 1=0 --")));
    // A single box shows that the load stopped before the database was asked; a query that had
    // been run and failed would have added the "Consulta Base Datos" box seen above.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(QStringLiteral("Error al recuperar los formatos de la tabla")));
    EXPECT_TRUE(t.db->hasTable(QStringLiteral("MI_FORMATO_PRUEBA")));
}

// Two faults in one load. The answer is false, yet loading goes on past each fault and the
// catalogue ends with the three formats, so false does not mean an empty catalogue here, unlike
// the case of a missing table.
TEST(ProcesadorCarga, TableLeftOpenAndRepeatedTypes)
{
    Procesador t;
    // In a table's header row LONGITUD holds the number of field rows expected, not a width.
    // Raising it to 3 leaves the table still waiting for a field when the rows of the format run
    // out.
    t.db->execute(QStringLiteral("UPDATE MI_FORMATO_PRUEBA SET LONGITUD = 3 WHERE CONTADOR = 'TAB'"));
    // The type ' 1' differs from '1' for SELECT DISTINCT, so it arrives as a separate type, but
    // the catalogue drops the blank and finds the code already taken.
    t.db->execute(QStringLiteral("INSERT INTO MI_FORMATO_PRUEBA (TIPO_REG, ORDEN, CONTADOR, NOMBRE, TIPO_DATO, LONGITUD) "
                                 "VALUES (' 1', 1, '0', 'X', 'TXT', 1)"));
    EXPECT_FALSE(t.p.booFormatos_Cargar(t.db, QStringLiteral("MI_FORMATO_PRUEBA")));
    QStringList textosCajas;
    for (const auto& b : kvtest::boxes().boxes())
        textosCajas << b.text;
    EXPECT_TRUE(textosCajas.contains(QStringLiteral("Ya hay un formato con el mismo código")));
    EXPECT_TRUE(textosCajas.contains(QStringLiteral("No se cargó correctamente la tabla 'MESES' del formato '2'.")));
    EXPECT_EQ(nombres(t.p), (QStringList{"1", "2", "3"}));
}

// Names are stored in upper case and looked up without regard to case: "a" is added, found as "A",
// and renamed "b" becomes B. An empty name is refused silently, while the later refusals show
// boxes.
TEST(ProcesadorCatalogo, AddRemoveAndRename)
{
    gfic::clsProcesadorFicheros p;
    EXPECT_TRUE(p.booAgregarFormato(QStringLiteral("a")));
    EXPECT_TRUE(p.booAgregarFormato(QStringLiteral("C")));
    EXPECT_FALSE(p.booAgregarFormato(QString()));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_TRUE(p.booModificarFormato(QStringLiteral("A"), QStringLiteral("b")));
    EXPECT_EQ(nombres(p), (QStringList{"B", "C"}));

    // A new name that exists: both boxes, and the format keeps its name and key.
    EXPECT_FALSE(p.booModificarFormato(QStringLiteral("B"), QStringLiteral("c")));
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("Modificar Formato"));
    // The message quotes the new name as the caller typed it, in lower case, although the format
    // it collides with is stored as C.
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("El Formato c definido existe"));
    EXPECT_EQ(nombres(p), (QStringList{"B", "C"}));
    EXPECT_TRUE(p.colFormatos().contains(QStringLiteral("B")));

    EXPECT_FALSE(p.booBorrarFormato(QStringLiteral("Z")));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No existe Z' en la Colección de Formatos"));
    EXPECT_TRUE(p.booBorrarFormato(QStringLiteral("b")));
    EXPECT_EQ(nombres(p), QStringList{"C"});
    // With an empty format name the row count is 0 and a box explains it, so 0 alone does not tell
    // a table without rows from a failed lookup.
    EXPECT_EQ(p.lngNumFilasTabla(QString(), QStringLiteral("T")), 0);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Nombre de Formato vácio"));
}

// Text fields are padded with blanks on the right and numeric ones with zeros on the left. The
// count "7" becomes 00007 in 5 positions, and the name of 10 characters takes 10 blanks to fill
// 20.
TEST(ProcesadorGeneracion, MacBuildsLinesExactlyAsLongAsTheFormat)
{
    Procesador t;
    const QString linea = declarante(t.p, "12345678Z", "PEÑA MUÑOZ", "7");
    EXPECT_EQ(linea, QStringLiteral("112345678Z00007PEÑA MUÑOZ          "));
    EXPECT_EQ(linea.size(), 35);
    EXPECT_EQ(t.p.strErrorUltimoRegistro(), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);

    const QString dos = declarado(t.p, "B12345678", "-1500.5", "3");
    // Read in pieces: 2D, the NIF of 9, the amount in 15, two table rows of 8, and the year. The
    // amount -1500.5 is written with its sign first and two implied decimals, -00000000150050. The
    // month 3 becomes 00000300, and the row that was not given becomes 00000000. The sum is 2 + 9
    // + 15 + 16 + 4 = 46.
    EXPECT_EQ(dos, QStringLiteral("2DB12345678-0000000015005000000300000000002010"));
    EXPECT_EQ(dos.size(), 46);
    // Blanks around the type and lower case do not matter.
    auto mac = textos({{"K_903", "REF"}});
    // Format 3 writes records that begin with 2I, so the name of a format is not necessarily the
    // first character of its lines. Identification has to tell 2I from the 2D of format 2.
    EXPECT_EQ(t.p.strMAC_FTO(QStringLiteral(" 3 "), *mac), QStringLiteral("2IREF                 "));
}

// The format found for a type text follows the catalogue: a renamed, removed or reloaded format
// is looked up again even when the caller hands the same text every time.
TEST(ProcesadorGeneracion, SameTypeTextFollowsTheCatalogue)
{
    Procesador t;
    const QString tipo = QStringLiteral(" 1");
    // Clears the boxes before each build, so a count read afterwards belongs to the last call
    // alone.
    const auto linea = [&] {
        kvtest::boxes().clear();
        auto mac = textos({ { "K_103", "12345678Z" }, { "K_104", "PEÑA" }, { "K_105", "7" } });
        return t.p.strMAC_FTO(tipo, *mac);
    };
    const QString esperada = QStringLiteral("112345678Z00007PEÑA                ");
    EXPECT_EQ(linea(), esperada);
    EXPECT_EQ(linea(), esperada);
    ASSERT_TRUE(t.p.booModificarFormato(QStringLiteral("1"), QStringLiteral("9")));
    EXPECT_EQ(linea(), QString());
    // The lookup's own box, then the one that names the type.
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encuentra el formato '1'."));
    ASSERT_TRUE(t.p.booModificarFormato(QStringLiteral("9"), QStringLiteral("1")));
    EXPECT_EQ(linea(), esperada);
    ASSERT_TRUE(t.p.booBorrarFormato(QStringLiteral("1")));
    EXPECT_EQ(linea(), QString());
    EXPECT_EQ(kvtest::boxes().count(), 2);
    ASSERT_TRUE(t.p.booFormatos_Cargar(t.db, QStringLiteral("MI_FORMATO_PRUEBA")));
    EXPECT_EQ(linea(), esperada);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A build has several ways to fail, and each leaves a different trace: boxes, the text of
// strErrorUltimoRegistro, or the list of rechazosUltimoRegistro. An empty line means that nothing
// usable was built, but a line of full length can still carry a refused value, so callers must
// look at the list too.
TEST(ProcesadorGeneracion, FailuresGiveEmptyLinesAndSayWhy)
{
    Procesador t;
    kv::Collection vacia;
    // An empty set of values is refused with one box even though format 1 exists; it is not
    // treated as a request for a record of defaults. That is what strMAVAC_FTO does, further down.
    EXPECT_EQ(t.p.strMAC_FTO(QStringLiteral("1"), vacia), QString());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Intenta generar un registro del tipo '1' sin datos."));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Generar Registro"));

    kvtest::boxes().clear();
    auto mac = textos({{"K_1", "x"}});
    EXPECT_EQ(t.p.strCOL_FTO(QStringLiteral("9"), *mac), QString());
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("strCOL_FTO"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("No se encuentra el formato '9'."));
    EXPECT_EQ(kvtest::boxes().boxes()[1].title, QStringLiteral("Generar registro"));

    // Without the table's rows the line comes out short: dropped, and reported with both lengths.
    kvtest::boxes().clear();
    auto sinMeses = textos({{"K_203", "B12345678"}, {"K_205", "1"}, {"K_206", "2009"}});
    EXPECT_EQ(t.p.strMAC_FTO(QStringLiteral("2"), *sinMeses), QString());
    // The length 30 is the 46 of the format less the 2 rows of 8 of the table, which contributed
    // nothing.
    EXPECT_EQ(t.p.strErrorUltimoRegistro(), QStringLiteral("El registro del tipo '2' tiene longitud 30 y su formato 46."));
    EXPECT_EQ(kvtest::boxes().last().text, t.p.strErrorUltimoRegistro());

    // A refused amount keeps the line and is listed for the caller.
    kvtest::boxes().clear();
    // The amount 1.005 has three decimals and the field writes two, so it cannot be stored
    // exactly. The field is still filled to its width, which is why the length stays at 46 and
    // gives no hint of the refusal.
    EXPECT_EQ(declarado(t.p, "B12345678", "1.005", "0").size(), 46);
    ASSERT_EQ(t.p.rechazosUltimoRegistro().size(), 1);
    EXPECT_EQ(t.p.rechazosUltimoRegistro()[0].campo, QStringLiteral("IMPORTE"));

    // The record of defaults of a format with a table: the table's two boxes and "".
    kvtest::boxes().clear();
    // Defaults follow the type of each field: the record type keeps its fixed 1, the 9 positions
    // of the NIF and the 20 of the name are blank, and the count is zeros.
    EXPECT_EQ(t.p.strMAVAC_FTO(QStringLiteral("1")), QStringLiteral("1") + QString(9, QLatin1Char(' ')) + QStringLiteral("00000")
                                                         + QString(20, QLatin1Char(' ')));
    kvtest::boxes().clear();
    EXPECT_EQ(t.p.strMAVAC_FTO(QStringLiteral("2")), QString());
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("No se encuentra la Tabla 'MESES' en el objeto 'MESES'."));
}

// Follows records through the whole round trip: built in memory, written, read back, identified,
// verified and, once damaged on purpose, corrected. The three formats share one file, so each line
// has to be recognised from its own contents.
TEST(ProcesadorLectura, DataFileOfMixedTypesIsIdentifiedVerifiedAndCorrected)
{
    Procesador t;
    auto mac3 = textos({{"K_903", "9872023VH5797S0001WX"}});
    kv::Collection lineas;
    lineas.add(declarante(t.p, "12345678Z", "IBÁÑEZ", "2"));
    lineas.add(declarado(t.p, "B12345678", "1500.5", "3"));
    lineas.add(t.p.strMAC_FTO(QStringLiteral("3"), *mac3));
    // A box shown while the records were built would mean that one of them is empty or altered, so
    // it is reported here, before the file comparisons fail for a less obvious reason.
    for (const auto& b : kvtest::boxes().boxes())
        ADD_FAILURE() << b.title.toStdString() << " / " << b.text.toStdString();
    const QString fichero = t.dir.file(QStringLiteral("DATOS.TXT"));
    EXPECT_TRUE(t.p.booGenerarFichero(fichero, lineas));

    // Written in cp1252 with CR LF, read back identical.
    const QByteArray bytes = kvtest::readAll(fichero);
    // In cp1252 each character takes one byte, accents included, so the size is the sum of the
    // record lengths plus a CR LF for each line: 35 + 46 + 22 + 6 = 109. A multibyte encoding
    // would give more.
    EXPECT_EQ(bytes.size(), 35 + 46 + 22 + 3 * 2);
    // The literal is split before EZ because a hexadecimal escape takes as many hex digits as
    // follow it: without the split, E would be read as part of the \xD1 escape.
    EXPECT_TRUE(bytes.contains("IB\xC1\xD1""EZ"));
    const QStringList leidas = cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    // Three lines give four pieces because the last line also ends in CR LF, which leaves an empty
    // piece after it.
    ASSERT_EQ(leidas.size(), 4);
    EXPECT_EQ(leidas[3], QString());

    const QStringList tipos = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(leidas[i], lineas.text(i + 1));
        EXPECT_EQ(t.p.strFormato(leidas[i]), tipos[i]);
        kv::Collection errores;
        EXPECT_TRUE(t.p.booFTO_Validar(leidas[i], errores));
        EXPECT_EQ(errores.count(), 0);
    }

    // Reading back by counter gives the raw field texts.
    kv::Collection mac;
    QString formato;
    // The format name goes in empty and comes back filled with the one identified. The values keep
    // their padding, so NOMBRE is returned with its full 20 positions.
    EXPECT_TRUE(t.p.booFTO_MAC(leidas[0], mac, formato));
    EXPECT_EQ(formato, QStringLiteral("1"));
    EXPECT_EQ(mac.text(QStringLiteral("K_104")), QStringLiteral("IBÁÑEZ              "));
    EXPECT_EQ(t.p.lngFTO_ExtraerCampo(leidas[0], QStringLiteral("NUM_DECLARADOS"), QString(), 0), 2);
    EXPECT_EQ(t.p.curFTO_ExtraerCampo(leidas[1], QStringLiteral("IMPORTE"), QString(), 0, kv::Currency::fromUnits(1)),
              *kv::Currency::parse(QStringLiteral("1500.50")));

    // A wrong amount field is corrected with its report entry.
    QString roto = leidas[0];
    // Offset 10 is the start of NUM_DECLARADOS, after the type (1) and the NIF (9). QString counts
    // from 0 and the messages count from 1, which is why the error below says 11.
    roto.replace(10, 5, QStringLiteral("12A45"));
    kv::Collection errores;
    EXPECT_FALSE(t.p.booFTO_Validar(roto, errores));
    EXPECT_EQ(errores.text(1), QStringLiteral("Contenido Alfanumerico en un Campo numérico NUM_DECLARADOS 11"));
    kv::Collection modificaciones;
    const QString corregido = t.p.strCorregirErroresFormato(roto, QStringLiteral("1"), modificaciones);
    // The correction replaces the whole field with zeros; it does not try to rescue the digits of
    // 12A45. The original text survives only in the modification entry, under CAMPO_VALOR.
    EXPECT_EQ(corregido, QStringLiteral("112345678Z00000IBÁÑEZ              "));
    ASSERT_EQ(modificaciones.count(), 1);
    EXPECT_EQ(modificaciones.collection(1)->text(QStringLiteral("ERROR_DESCRIPCION")),
              QStringLiteral("Contenido no numérico, se asume '00000'."));
    EXPECT_EQ(modificaciones.collection(1)->text(QStringLiteral("CAMPO_DESCRIPCION")), QStringLiteral("Número de declarados"));
    EXPECT_EQ(modificaciones.collection(1)->text(QStringLiteral("CAMPO_VALOR")), QStringLiteral("12A45"));

    // A line of no format.
    kv::Collection sinFormato;
    EXPECT_FALSE(t.p.booFTO_Validar(QStringLiteral("9XYZ"), sinFormato));
    EXPECT_EQ(sinFormato.text(1), QStringLiteral("El registro no pertenece a ninguno de los formatos posibles."));
}

// The collection starts with an item in it, so each case also checks that booFSP_COL empties its
// output first. An empty value between separators is kept, while the one after a trailing
// separator is dropped unless a number of fields is asked for: "A;B;" gives two values with 0 and
// three with 3.
TEST(ProcesadorLectura, SplitsSeparatedLines)
{
    gfic::clsProcesadorFicheros p;
    struct Caso {
        const char* nombre;
        QString linea;
        QString separador;
        int campos;
        QStringList valores;
    };
    const QList<Caso> casos = {
        {"empty value", "A;B;;C", ";", 0, {"A", "B", "", "C"}},
        {"trimmed", " A ; B ", ";", 0, {"A", "B"}},
        {"trailing separator", "A;B;", ";", 0, {"A", "B"}},
        {"padded", "A;B;", ";", 3, {"A", "B", ""}},
        {"long separator", "A;B", ";;", 0, {"A;B"}},
        {"empty separator", "A\tB", "", 0, {"A", "B"}},
        {"line end", "A;B\r\n", ";", 0, {"A", "B"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        kv::Collection datos;
        datos.add(QStringLiteral("previo"));
        EXPECT_TRUE(p.booFSP_COL(c.linea, datos, c.separador, c.campos));
        QStringList v;
        for (const auto& x : datos)
            v << x.toString();
        EXPECT_EQ(v, c.valores);
    }
}

// The last argument of booCOL_FTX decides whether the final line goes without its CR LF. The
// second call writes to the same path and replaces the contents instead of appending to them.
TEST(ProcesadorSalida, TextFilesAndConverters)
{
    kvtest::TempDir dir;
    gfic::clsProcesadorFicheros p;
    kv::Collection lineas;
    lineas.add(QStringLiteral("A"));
    lineas.add(QStringLiteral("Ñ"));
    const QString f = dir.file(QStringLiteral("x.txt"));
    EXPECT_TRUE(p.booCOL_FTX(f, lineas, true));
    EXPECT_EQ(kvtest::readAll(f), QByteArray("A\r\n\xD1"));
    EXPECT_TRUE(p.booCOL_FTX(f, lineas, false));
    EXPECT_EQ(kvtest::readAll(f), QByteArray("A\r\n\xD1\r\n"));
    EXPECT_FALSE(p.booCOL_FTX(dir.file(QStringLiteral("no/existe/x.txt")), lineas));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("COL_FXT"));

    EXPECT_EQ(gfic::clsProcesadorFicheros::strCUR_FIC(*kv::Currency::parse(QStringLiteral("12.5")), 2, QStringLiteral(","), false),
              QStringLiteral("12,50"));
    EXPECT_EQ(gfic::clsProcesadorFicheros::strCUR_FIC(*kv::Currency::parse(QStringLiteral("-0.5")), 2, QStringLiteral("."), true),
              QStringLiteral("-0.50"));
    // 0.125 lies halfway between two results and goes up to 0.13; rounding halves to the even
    // digit would give 0.12. With no separator given, a point is used.
    EXPECT_EQ(gfic::clsProcesadorFicheros::strCUR_FIC(*kv::Currency::parse(QStringLiteral("0.125")), 2, QString(), true),
              QStringLiteral("0.13"));
    EXPECT_EQ(gfic::clsProcesadorFicheros::strLNG_FIC(-12), QStringLiteral("-12"));
    EXPECT_EQ(gfic::clsProcesadorFicheros::strBOO_FIC_X(false), QStringLiteral(" "));
    EXPECT_EQ(gfic::clsProcesadorFicheros::strBOO_FIC_SN(true), QStringLiteral("S"));
}

// An empty format name asks for the whole catalogue in one file. A name that is not in the
// catalogue is still answered with true, and the file is left empty, so an earlier report at that
// path is lost.
TEST(ProcesadorSalida, LayoutReportOfAllFormatsInOneFile)
{
    Procesador t;
    const QString f = t.dir.file(QStringLiteral("formatos.txt"));
    EXPECT_TRUE(t.p.booFormato_A_Fichero(QString(), f));
    const QStringList lineas = cp1252::decode(kvtest::readAll(f)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lineas[1], QStringLiteral("    Formato: 1"));
    EXPECT_TRUE(lineas.contains(QStringLiteral("    Formato: 2  tiene longitud de Registro 46")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("    Formato: 3  tiene longitud de Registro 22")));
    EXPECT_TRUE(t.p.booFormato_A_Fichero(QStringLiteral("nada"), f));
    EXPECT_EQ(kvtest::readAll(f), QByteArray());
}

// Sets the readers side by side where their answers differ for the same line: how a blank format
// name is taken, how a field is read as a boolean, a number or an amount, and which of the
// verifications adds the message about an unknown format.
TEST(ProcesadorLectura, NamedAndIdentifiedLookupsAndFieldReaders)
{
    Procesador t;
    const QString linea = declarante(t.p, "x", "N", "12");
    ASSERT_EQ(linea.size(), 35);

    // Two blanks: MAO identifies the record, MAC looks the name up and fails.
    kv::Collection datos;
    QString blancos = QStringLiteral("  ");
    EXPECT_TRUE(t.p.booFTO_MAO(linea, datos, blancos));
    EXPECT_EQ(blancos, QStringLiteral("1"));
    // The values of booFTO_MAO are nested two levels deep, a group and then a field, where
    // booFTO_MAC gives one flat level keyed by counter.
    EXPECT_EQ(datos.collection(QStringLiteral("DECLARANTE"))->text(QStringLiteral("NIF")), QStringLiteral("x        "));
    QString otrosBlancos = QStringLiteral("  ");
    EXPECT_FALSE(t.p.booFTO_MAC(linea, datos, otrosBlancos));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("FTO_MAC"));
    // The failed call has emptied the collection, so the values read by the previous call are no
    // longer there.
    EXPECT_EQ(datos.count(), 0);

    kvtest::boxes().clear();
    // As a boolean, a field holding a lower case x padded with blanks is true, and one holding N
    // is false. Neither reading shows a box.
    EXPECT_TRUE(t.p.booFTO_ExtraerCampo(linea, QStringLiteral("NIF"), QString(), 0));
    EXPECT_FALSE(t.p.booFTO_ExtraerCampo(linea, QStringLiteral("NOMBRE"), QString(), 0));
    EXPECT_EQ(t.p.lngFTO_ExtraerCampo(linea, QStringLiteral("NUM_DECLARADOS"), QString(), 0), 12);
    EXPECT_EQ(t.p.curFTO_ExtraerCampoDecimal(linea, QStringLiteral("NUM_DECLARADOS"), QString(), 0),
              kv::Currency::fromUnits(12));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // Text in a field read as a number gives 0 with a box, so the box is what separates this from
    // a field that really holds 0.
    EXPECT_EQ(t.p.lngFTO_ExtraerCampo(linea, QStringLiteral("NOMBRE"), QString(), 0), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("FTO_ExtraerCampo"));

    // Named verification: never the no-format text; FTO_VerificarRegistro adds it after the field errors.
    kv::Collection errores;
    QString uno = QStringLiteral("1");
    // The record is the single character 1, which is enough to belong to format 1 but far short of
    // its 35 positions.
    EXPECT_FALSE(t.p.booVerificarRegistro_Extendida(QStringLiteral("1"), errores, uno));
    EXPECT_EQ(errores.count(), 1);
    kv::Collection mas;
    EXPECT_FALSE(t.p.booFTO_VerificarRegistro(QStringLiteral("1"), mas, QStringLiteral("1")));
    ASSERT_EQ(mas.count(), 2);
    EXPECT_EQ(mas.text(2), QStringLiteral("El registro no pertenece a ninguno de los formatos posibles."));

    // A record without correctable faults comes back unchanged and adds no modifications.
    kv::Collection modificaciones;
    modificaciones.add(QStringLiteral("previa"));
    EXPECT_EQ(t.p.strCorregirErroresFormato(linea, QStringLiteral("1"), modificaciones), linea);
    EXPECT_EQ(modificaciones.count(), 1);
    // A format that does not exist gives an empty string, while a line with nothing to correct
    // comes back whole. Callers must therefore test for empty before replacing their line.
    EXPECT_EQ(t.p.strCorregirErroresFormato(linea, QStringLiteral("9"), modificaciones), QString());
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("strCorregirErroresFormato"));
}

// Each case runs twice from the same input, first through the two separate calls and then through
// the combined one. Line and type are copied for each run because the calls may change them, and
// the boxes are collected and cleared between runs.
TEST(ProcesadorLectura, CorrectionAndCheckInOneCallAnswerAsTheTwoCalls)
{
    // booCorregirYVerificar skips the second run of the checks when the first one corrected
    // nothing on a format without tables; whatever the line, it must answer, report and show
    // boxes exactly as strCorregirErroresFormato followed by booVerificarRegistro_Extendida.
    Procesador t;
    const QString valido = declarante(t.p, "12345678Z", "IBÁÑEZ", "2");
    // The two damaged lines reach different paths: this one breaks a number in a format without
    // tables, and importeRoto overwrites the first 3 positions of the amount, offset 11, in the
    // format that holds a table.
    QString numeroRoto = valido;
    numeroRoto.replace(10, 5, QStringLiteral("12A45"));
    const QString partido = declarado(t.p, "B12345678", "1500.5", "3");
    QString importeRoto = partido;
    importeRoto.replace(11, 3, QStringLiteral("X?Z"));
    const QString arrendamiento = t.p.strMAC_FTO(QStringLiteral("3"), *textos({{"K_903", "9872023VH5797S0001WX"}}));
    struct Caso {
        QString linea;
        QString tipo;
    };
    // Besides valid and damaged lines, the list holds records cut to 1 and 12 characters, an empty
    // one, a line checked under another format's name, and a name that is not in the catalogue.
    const std::vector<Caso> casos = {{valido, "1"}, {numeroRoto, "1"}, {valido.left(1), "1"}, {valido.left(12), "1"},
                                     {QString(), "1"}, {partido, "2"}, {importeRoto, "2"}, {arrendamiento, "3"},
                                     {valido, "3"}, {valido, "9"}};
    // Serves both collections: errors are stored as plain texts, and modifications as collections,
    // from which the description and the replaced value are joined into one text.
    const auto textosDe = [](const kv::Collection& c) {
        QStringList r;
        for (const kv::Variant& v : c) {
            if (v.isString()) {
                r << v.toString();
            } else {
                const auto m = v.toObjectAs<kv::Collection>();
                r << m->text(QStringLiteral("ERROR_DESCRIPCION")) + m->text(QStringLiteral("CAMPO_VALOR"));
            }
        }
        return r;
    };
    const auto cajas = [] {
        QStringList r;
        for (const auto& b : kvtest::boxes().boxes())
            r << b.title + QStringLiteral(": ") + b.text;
        kvtest::boxes().clear();
        return r;
    };
    int atajos = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.tipo + QStringLiteral(" / ") + c.linea).toStdString());
        kvtest::boxes().clear();
        QString linea = c.linea;
        QString tipo = c.tipo;
        kv::Collection modificaciones;
        kv::Collection errores;
        const QString corregida = t.p.strCorregirErroresFormato(linea, tipo, modificaciones);
        // An empty answer means that the correction could not be made, so the original line goes
        // on to the check, which is also what the combined call has to do.
        if (!corregida.isEmpty())
            linea = corregida;
        const bool esperado = t.p.booVerificarRegistro_Extendida(linea, errores, tipo);
        const QStringList cajasEsperadas = cajas();

        QString enUna = c.linea;
        QString tipoEnUna = c.tipo;
        kv::Collection modificacionesEnUna;
        kv::Collection erroresEnUna;
        EXPECT_EQ(t.p.booCorregirYVerificar(enUna, tipoEnUna, modificacionesEnUna, erroresEnUna), esperado);
        EXPECT_EQ(enUna, linea);
        EXPECT_EQ(tipoEnUna, tipo);
        EXPECT_EQ(textosDe(erroresEnUna), textosDe(errores));
        EXPECT_EQ(textosDe(modificacionesEnUna), textosDe(modificaciones));
        EXPECT_EQ(cajas(), cajasEsperadas);
        // Counts the lines of format 1, which has no table, where nothing was corrected. Without
        // this count the test could pass while never reaching the case in which the second check
        // is skipped.
        atajos += modificaciones.count() == 0 && c.tipo == QLatin1String("1") ? 1 : 0;
    }
    // The cases hold lines of both paths: with errors and nothing corrected, and corrected.
    EXPECT_GE(atajos, 2);
}

// A line's format, and a format by name, are found in the catalogue as it is now: formats renamed
// (taken out and put back in another place), removed, loaded again, an item that is no format,
// and names in another case; each answer is the one a walk of the catalogue gives.
TEST(ProcesadorLectura, FormatsAreFoundInTheCatalogueAsItIsNow)
{
    Procesador t;
    const QStringList lineas { declarante(t.p, "12345678Z", "PEÑA", "7"), declarado(t.p, "X", "100", "1"),
        QStringLiteral("9 no es de nadie") };
    // The reference answer: it walks the catalogue in order with nothing remembered, and the first
    // format that recognises the line wins.
    const auto porRecorrido = [&](const QString& linea) {
        for (const kv::Variant& v : t.p.colFormatos()) {
            const auto f = v.toObjectAs<gfic::ClsFormato>();
            if (f && f->booIdentificarRegistro(linea))
                return f->strNombre();
        }
        return QString();
    };
    const auto comparar = [&](const char* caso) {
        SCOPED_TRACE(caso);
        // The second pass repeats the same questions with the catalogue untouched, so answers that
        // the first pass may have left stored are compared as well.
        for (int vez = 0; vez < 2; ++vez)
            for (const QString& l : lineas) {
                EXPECT_EQ(t.p.strFormato(l), porRecorrido(l)) << l.toStdString();
                for (const QString& nombre : { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9") }) {
                    const kv::Variant* v = t.p.colFormatos().find(nombre);
                    const auto f = v ? v->toObjectAs<gfic::ClsFormato>() : nullptr;
                    // Compares pointers, not contents: the answer must be the object owned by the
                    // format that now has that name, and null when there is none.
                    EXPECT_EQ(t.p.camposFTO_MAC(nombre), f ? f->camposMAC() : nullptr) << nombre.toStdString();
                    if (f) {
                        EXPECT_EQ(t.p.lngContadorCampo(nombre.toLower(), QStringLiteral("NIF")),
                                  f->lngContadorCampo(QStringLiteral("NIF")));
                    }
                }
            }
    };
    comparar("as loaded");
    ASSERT_TRUE(t.p.booModificarFormato(QStringLiteral("1"), QStringLiteral("9")));
    comparar("1 renamed 9");
    ASSERT_TRUE(t.p.booModificarFormato(QStringLiteral("9"), QStringLiteral("1")));
    comparar("renamed back");
    ASSERT_TRUE(t.p.booBorrarFormato(QStringLiteral("2")));
    comparar("2 removed");
    ASSERT_TRUE(t.p.booFormatos_Cargar(t.db, QStringLiteral("MI_FORMATO_PRUEBA")));
    comparar("loaded again");
    kvtest::boxes().clear();
    // An item that holds no object after the formats: only a line no format identifies reaches it.
    t.p.colFormatos().add(QStringLiteral("no es un formato"), QStringLiteral("X"));
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(t.p.strFormato(lineas[0]), QStringLiteral("1"));
        EXPECT_EQ(kvtest::boxes().count(), vez);
        EXPECT_EQ(t.p.strFormato(lineas[2]), QString());
        EXPECT_EQ(kvtest::boxes().count(), vez + 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("objFormato"));
    }
    // Put before the formats, it is met by every line.
    t.p.colFormatos().remove(QStringLiteral("X"));
    t.p.colFormatos().addBefore(QStringLiteral("no es un formato"), 1, QStringLiteral("X"));
    kvtest::boxes().clear();
    // The walk stops at the item that is not a format instead of skipping it, so even a line of
    // format 1 gets an empty answer.
    EXPECT_EQ(t.p.strFormato(lineas[0]), QString());
    EXPECT_EQ(kvtest::boxes().count(), 1);
    t.p.colFormatos().remove(QStringLiteral("X"));
    kvtest::boxes().clear();
    comparar("the item taken out");
    // The comparison also asks for format 9, which does not exist at this point, so this shows
    // that camposFTO_MAC answers null without a box.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The reading of records for several threads answers as the usual calls: the format identified,
// the verification with its errors and a field's text, for whole, short and unknown records; it is
// refused while a format holds a table (its check can show a box).
TEST(ProcesadorLectura, ConcurrentReadingAnswersAsTheUsualCalls)
{
    Procesador t;
    const QString uno = declarante(t.p, "12345678Z", "IBÁÑEZ", "2");
    const QString tres = t.p.strMAC_FTO(QStringLiteral("3"), *textos({{"K_903", "9872023VH5797S0001WX"}}));
    EXPECT_FALSE(t.p.booPrepararLecturaConcurrente()) << "format 2 holds a table";
    ASSERT_TRUE(t.p.booBorrarFormato(QStringLiteral("2")));
    ASSERT_TRUE(t.p.booPrepararLecturaConcurrente());

    QString roto = uno;
    roto.replace(10, 5, QStringLiteral("12A45"));
    // Besides the two whole records there is one with a broken number, one cut to 12 characters,
    // one 3 characters too long, one of no format and an empty one.
    const QStringList lineas = {uno, tres, roto, uno.left(12), uno + QStringLiteral("MAS"), QStringLiteral("9XYZ"),
                                QString()};
    for (const QString& l : lineas) {
        SCOPED_TRACE(l.toStdString());
        kv::Collection esperados;
        QString nombre;
        // The name goes in empty, so the usual call identifies the record itself and leaves the
        // name empty when no format matches. That is compared with the null pointer of
        // formatoConcurrente.
        const bool valido = t.p.booVerificarRegistro_Extendida(l, esperados, nombre);
        const gfic::ClsFormato* f = t.p.formatoConcurrente(l);
        EXPECT_EQ(f ? f->strNombre() : QString(), nombre);
        if (!f)
            continue;
        kv::Collection errores;
        EXPECT_EQ(f->booVerificarRegistro(l, errores, nullptr, true), valido);
        ASSERT_EQ(errores.count(), esperados.count());
        for (int i = 1; i <= errores.count(); ++i)
            EXPECT_EQ(errores.text(i), esperados.text(i));
        // The field names read below belong to format 1, and asking a format for a field it does
        // not have shows a box, which would spoil the count of 0 after the loop.
        if (nombre != QLatin1String("1"))
            continue;
        for (const char* campo : {"NIF", "NOMBRE", "NUM_DECLARADOS"}) {
            const gfic::ClsCampo* c = f->campoConcurrente(QLatin1String(campo));
            ASSERT_TRUE(c) << campo;
            EXPECT_EQ(f->strExtraerCampo(l, *c), t.p.strFTO_ExtraerCampo(l, QLatin1String(campo), QString(), 0, nombre))
                << campo;
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
    const auto f = t.p.colFormatos().item(QStringLiteral("1")).toObjectAs<gfic::ClsFormato>();
    EXPECT_EQ(f->campoConcurrente(QStringLiteral("NO_EXISTE")), nullptr);
    EXPECT_EQ(kvtest::boxes().count(), 1);
    kvtest::boxes().clear();
}
