// The storage interface and its engine operations: connections, statements, rows, saved
// queries, the design check and lookup lists.
#include "DaoDatabase.h"
#include "StorageFixture.h"
#include "clsInterfazAlmacDAO36.h"

#include <gtest/gtest.h>

using storagetest::makeSampleDatabase;
using storagetest::texts;

namespace {

// Reads a row by position, from 1 as the collection counts, so a comparison with the result checks
// field order as well as values. Keys play no part, which lets it read rows loaded without names
// too.
QStringList rowTexts(const kv::Collection& row)
{
    QStringList out;
    for (int i = 1; i <= row.count(); ++i)
        out.append(row.text(i));
    return out;
}

// Builds one condition in the shape strConstruirWhere takes: an entry keyed CAMPO, TIPO and VALOR.
// TIPO decides the quoting, so NIF, TEXTO, AB'C comes out as [NIF]='AB''C', while NUM, NUMERICO, 5
// comes out as [NUM]=5.
kv::CollectionPtr option(const QString& campo, const QString& tipo, const QString& valor)
{
    auto o = kv::Collection::create();
    o->add(campo, QStringLiteral("CAMPO"));
    o->add(tipo, QStringLiteral("TIPO"));
    o->add(valor, QStringLiteral("VALOR"));
    return o;
}

// Builds one entry for the design check: the object's name under TABLA and a nested collection of
// field names under CAMPOS. With no fields, the entry asks just whether the table or query exists.
kv::CollectionPtr designEntry(const QString& tabla, std::initializer_list<QString> campos)
{
    auto e = kv::Collection::create();
    e->add(tabla, QStringLiteral("TABLA"));
    e->add(texts(campos), QStringLiteral("CAMPOS"));
    return e;
}

} // namespace

TEST(Interfaz, ConnectOpensClosesAndReportsFailures)
{
    kvtest::TempDir dir;
    const QString path = makeSampleDatabase(dir);
    const QString second = makeSampleDatabase(dir, QStringLiteral("SECOND.MDB"));
    gbd::clsInterfazAlmacDAO36 bd;

    // Missing file, shared: the Retry/Cancel box; Cancel gives false and no database.
    kvtest::boxes().pushAnswer(platform::vbCancel);
    EXPECT_FALSE(bd.booConectar(dir.file(QStringLiteral("NONE.MDB")), false, false));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().style, 53);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Base de Datos"));
    EXPECT_TRUE(kvtest::boxes().last().text.contains(QStringLiteral("NONE.MDB")));
    EXPECT_EQ(bd.Dtb(), nullptr);

    // Connecting twice closes the first database: it can then be opened exclusively.
    ASSERT_TRUE(bd.booConectar(path, false, false));
    ASSERT_TRUE(bd.booConectar(second, false, false));
    EXPECT_EQ(bd.Dtb()->path(), second);
    // This open is the proof that the first file was let go: an exclusive open is refused while
    // another connection holds the file.
    EXPECT_NO_THROW(dao::Database::open(path, true, false));

    // An exclusive open that fails shows nothing.
    gbd::clsInterfazAlmacDAO36 other;
    EXPECT_FALSE(other.booConectar(second, true, false));
    // The count is still the one box of the missing file above, so the refused exclusive open
    // added none.
    EXPECT_EQ(kvtest::boxes().count(), 1);

    // A shared open refused while another holds the file: Retry after it is released works.
    bd.CerrarBD();
    // The second file must be free here, or the exclusive open on the next lines would be refused
    // and the retry case could not be set up.
    EXPECT_EQ(bd.Dtb(), nullptr);
    ASSERT_TRUE(other.booConectar(second, true, false));
    // Plays a user who waits for the file to be released and then presses Retry. Closing the
    // holder inside show() puts the release between the two attempts: the first finds the file in
    // use, the second finds it free. The counter shows that one box was enough.
    struct Releaser : platform::IMessageBoxHandler {
        gbd::clsInterfazAlmacDAO36* holder;
        int shown = 0;
        int show(const QString&, int, const QString&) override
        {
            ++shown;
            holder->CerrarBD();
            return platform::vbRetry;
        }
    };
    auto releaser = std::make_shared<Releaser>();
    // A plain pointer, valid because the other interface object lives until the end of the test,
    // past the last box this handler can show.
    releaser->holder = &other;
    // The call hands back the handler it replaces. That one is put back right after the connection
    // attempt, before the checks, so boxes raised later go where they went before.
    const auto previous = platform::setMessageBoxHandler(releaser);
    const bool reopened = bd.booConectar(second, false, false);
    platform::setMessageBoxHandler(previous);
    EXPECT_TRUE(reopened);
    EXPECT_EQ(releaser->shown, 1);
}

// The return value and the cancel flag have to be read together. A free file gives true with
// cancel false; a file in use that the user gives up on gives true with cancel true; another
// failure given up on gives false with cancel true. A true result alone therefore does not mean
// the file could be had exclusively.
TEST(Interfaz, ExclusiveModeCheck)
{
    kvtest::TempDir dir;
    QString path = makeSampleDatabase(dir);
    gbd::clsInterfazAlmacDAO36 bd;
    // Starts as true so that the false expected after the first call proves the call itself writes
    // the flag.
    bool cancel = true;
    EXPECT_TRUE(bd.booModoExclusivo(path, cancel));
    EXPECT_FALSE(cancel);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // This shared connection stays open to the end of the test, so Retry meets the same refusal.
    // Two attempts give two boxes: the first answered Retry, the second Cancel.
    const dao::DatabasePtr holder = dao::Database::open(path, false, false);
    kvtest::boxes().pushAnswer(platform::vbRetry);
    kvtest::boxes().pushAnswer(platform::vbCancel);
    EXPECT_TRUE(bd.booModoExclusivo(path, cancel));  // Cancel after the file was in use
    EXPECT_TRUE(cancel);
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se ha podido abrir la base de datos \r\n") + path
                                               + QStringLiteral("\r\nporque está siendo utilizada por otro usuario"));
    EXPECT_EQ(kvtest::boxes().last().style, 53);
    // Though the call returned true, it leaves no database open in the object.
    EXPECT_EQ(bd.Dtb(), nullptr);

    // Another failure with Cancel gives false.
    QString missing = dir.file(QStringLiteral("NONE.MDB"));
    kvtest::boxes().pushAnswer(platform::vbCancel);
    EXPECT_FALSE(bd.booModoExclusivo(missing, cancel));
    EXPECT_TRUE(cancel);
}

TEST(Interfaz, ExecuteWithMessageFlagsAndDuplicateKey)
{
    kvtest::TempDir dir;
    gbd::clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(makeSampleDatabase(dir), false, false));
    // The sample data already holds this NIF, so each run of the statement breaks the key and
    // leaves the table as it was; the cases can share it.
    const QString dup = QStringLiteral("INSERT INTO PERSONAS(NIF) VALUES('11111111H')");
    // The first flag governs boxes as a whole and the second governs duplicates within that. With
    // true and false a duplicate is silent, with true and true it shows one box, and with false
    // and true it is silent again because the first flag wins.
    struct Case {
        const char* name;
        bool mensaje;
        bool mensajeDuplicado;
        int boxes;
    } cases[] = {{"quiet on duplicate", true, false, 0}, {"message on duplicate", true, true, 1}, {"no message", false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvtest::boxes().clear();
        EXPECT_FALSE(bd.booEjecutarSQL(dup, c.mensaje, c.mensajeDuplicado));
        // The duplicate state is set whether or not a box was shown, so a caller that asked for
        // silence can still tell why the call failed.
        EXPECT_TRUE(bd.booClaveDuplicada());
        ASSERT_EQ(kvtest::boxes().count(), c.boxes);
        if (c.boxes > 0) {
            EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Error de grabación en Base de Datos "));
            // The box carries the error text, a blank line and then the statement exactly as it
            // was passed in.
            EXPECT_EQ(kvtest::boxes().last().text, dao::errorText(3022) + QStringLiteral("\r\n\r\n") + dup);
            EXPECT_EQ(kvtest::boxes().last().style, 64);
        }
    }

    // Another failure shows its box even when duplicates are quiet; a success clears the state.
    kvtest::boxes().clear();
    EXPECT_FALSE(bd.booEjecutarSQL(QStringLiteral("DELETE FROM NO_EXISTE"), true, false));
    EXPECT_FALSE(bd.booClaveDuplicada());
    EXPECT_EQ(kvtest::boxes().count(), 1);
    // Sets the duplicate state again on purpose. The failure before it had already cleared the
    // state, so without this line the success that follows would prove nothing.
    EXPECT_FALSE(bd.booEjecutarSQL(dup, false, false));
    EXPECT_TRUE(bd.booEjecutarSQL(QStringLiteral("UPDATE PERSONAS SET PROVINCIA_COD = 1"), true, true));
    EXPECT_FALSE(bd.booClaveDuplicada());
    EXPECT_EQ(bd.lngUltimoError(), 0);
    // One call takes one statement: text after the first is refused with an error of its own, kept
    // in lngUltimoError even when no box is asked for.
    EXPECT_FALSE(bd.booEjecutarSQL(QStringLiteral("DELETE FROM PERSONAS; DELETE FROM DECLARADO"), false, false));
    EXPECT_EQ(bd.lngUltimoError(), dao::errTextAfterStatement);
}

TEST(Interfaz, RowsComeTrimmedInFieldOrder)
{
    kvtest::TempDir dir;
    gbd::clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(makeSampleDatabase(dir), false, true));

    // SQL text: an empty field list comes back with the names; values trimmed, Null empty.
    kv::Collection datos;
    // The last argument keys each value by its field name, which is then found in any letter case.
    // ORDER BY NIF fixes which person is at positions 1, 2 and 3 for the checks below.
    ASSERT_TRUE(bd.booRecuperarDatosSQL(QStringLiteral("SELECT NOMBRE, NIF, PROVINCIA_COD FROM PERSONAS ORDER BY NIF"), datos, true));
    ASSERT_EQ(datos.count(), 3);
    EXPECT_EQ(rowTexts(*datos.collection(1)), (QStringList{QStringLiteral("ANA PEREZ"), QStringLiteral("11111111H"), QStringLiteral("48")}));
    EXPECT_EQ(datos.collection(2)->text(QStringLiteral("nombre")), QStringLiteral("O'BRIEN"));
    // The same value is reached by position and by name: NIF is the second field selected.
    EXPECT_EQ(datos.collection(3)->text(2), datos.collection(3)->text(QStringLiteral("NIF")));
    EXPECT_EQ(datos.collection(3)->text(1), QString());

    // Not indexed: by position only.
    ASSERT_TRUE(bd.booRecuperarDatosSQL(QStringLiteral("SELECT NIF FROM PERSONAS"), datos));
    // The collection still held three rows from the call before; three and not six shows that a
    // load replaces what was there.
    EXPECT_EQ(datos.count(), 3);
    EXPECT_THROW(datos.collection(1)->text(QStringLiteral("NIF")), vb::Error);

    // Lists: DISTINCT, bracketed names, given field order, options as condition.
    auto campos = texts({QStringLiteral("NIF_DEC"), QStringLiteral("IMPORTE_OPER")});
    auto tablas = texts({QStringLiteral("DECLARADO")});
    kv::Collection opciones, orden;
    opciones.add(option(QStringLiteral("NIF"), QStringLiteral("TEXTO"), QStringLiteral("22222222J")));
    orden.add(QStringLiteral("IMPORTE_OPER"));
    ASSERT_TRUE(bd.booRecuperarDatos(*campos, *tablas, opciones, orden, datos));
    ASSERT_EQ(datos.count(), 2);
    EXPECT_EQ(rowTexts(*datos.collection(1)), (QStringList{QStringLiteral("99999999R"), QStringLiteral("0,1")}));
    // Amounts arrive as text with a decimal comma and keep their four decimals even with eleven
    // digits before it.
    EXPECT_EQ(rowTexts(*datos.collection(2)), (QStringList{QStringLiteral("88888888Y"), QStringLiteral("12345678901,2345")}));
    // Empty conditions and an empty order are valid input: the statement then has neither WHERE
    // nor ORDER BY.
    kv::Collection sinOpciones, sinOrden;
    auto soloNifDec = texts({QStringLiteral("NIF_DEC")});
    ASSERT_TRUE(bd.booRecuperarDatos(*soloNifDec, *tablas, sinOpciones, sinOrden, datos));
    EXPECT_EQ(datos.count(), 2);  // three rows, two distinct values
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A missing table: the "Consulta SQL" box and false.
    auto mala = texts({QStringLiteral("NO_EXISTE")});
    EXPECT_FALSE(bd.booRecuperarDatos(*soloNifDec, *mala, sinOpciones, sinOrden, datos));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Consulta SQL"));

    // A field the recordset lacks: one box naming it, the call fails.
    kvtest::boxes().clear();
    // The engine object is called directly so that the field list and the statement can disagree.
    // The SQL is valid and selects just NIF, so the lack of FALTA comes to light when the row's
    // values are read and not when the statement runs.
    gbd::clsSGBD sgbd;
    auto conFalta = texts({QStringLiteral("NIF"), QStringLiteral("FALTA")});
    kv::Collection vacia;
    EXPECT_FALSE(sgbd.booRecuperarDatos(bd.Dtb(), *conFalta, vacia, QString(), vacia, datos,
                                        QStringLiteral("SELECT NIF FROM PERSONAS")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booObtenerValores 'FALTA'"));
    // The two rows left from the earlier call are gone as well: after this failure the caller
    // finds an empty collection, not old data.
    EXPECT_EQ(datos.count(), 0);
}

// No database is opened here: both builders work on text alone.
TEST(Interfaz, SelectAndWhereTexts)
{
    gbd::clsSGBD sgbd;
    gbd::clsInterfazAlmacDAO36 bd;
    kv::Collection vacia;
    // The expected texts are compared to the last space. With an order and no condition there are
    // two spaces before ORDER BY, and a condition made of blanks counts as none. The condition
    // goes in as given, while field, table and order names get their brackets from the builder.
    struct Case {
        const char* name;
        kv::CollectionPtr campos;
        QString where;
        kv::CollectionPtr orden;
        const char* expected;
    } cases[] = {
        {"order without condition", texts({QStringLiteral("CODIGO"), QStringLiteral("TXT_CAS")}), QString(),
         texts({QStringLiteral("CODIGO")}), "SELECT DISTINCT [CODIGO],[TXT_CAS] FROM [LISTA_MESES]  ORDER BY [CODIGO]"},
        {"neither", texts({QStringLiteral("CODIGO")}), QStringLiteral("  "), texts({}),
         "SELECT DISTINCT [CODIGO] FROM [LISTA_MESES]"},
        {"condition only", texts({QStringLiteral("CODIGO")}), QStringLiteral("[CODIGO]=1"), texts({}),
         "SELECT DISTINCT [CODIGO] FROM [LISTA_MESES] WHERE [CODIGO]=1"},
        {"both", texts({QStringLiteral("A"), QStringLiteral("B")}), QStringLiteral("[A]='x'"),
         texts({QStringLiteral("B"), QStringLiteral("A")}),
         "SELECT DISTINCT [A],[B] FROM [LISTA_MESES] WHERE [A]='x' ORDER BY [B],[A]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tablas = texts({QStringLiteral("LISTA_MESES")});
        EXPECT_EQ(sgbd.strConstruirSELECT(*c.campos, *tablas, c.where, *c.orden), QString::fromUtf8(c.expected));
    }

    // The same collection grows through the test, so each check covers the earlier conditions
    // again and how they are joined with AND.
    kv::Collection opciones;
    EXPECT_EQ(bd.strConstruirWhere(opciones), QString());
    opciones.add(option(QStringLiteral("NIF"), QStringLiteral("TEXTO"), QStringLiteral("AB'C")));
    EXPECT_EQ(bd.strConstruirWhere(opciones), QStringLiteral("[NIF]='AB''C'"));
    opciones.add(option(QStringLiteral("NUM"), QStringLiteral("NUMERICO"), QStringLiteral("5")));
    EXPECT_EQ(bd.strConstruirWhere(opciones), QStringLiteral("[NIF]='AB''C' AND [NUM]=5"));
    // A "number" that is not one never goes into the statement bare.
    opciones.add(option(QStringLiteral("X"), QStringLiteral("NUMERICO"), QStringLiteral("1 OR 1=1")));
    // The type name is matched with its letter case: "numerico" is not taken as NUMERICO, so 7 is
    // quoted as a text. The X condition before it is left out of the result, and its box is the
    // one counted below.
    opciones.add(option(QStringLiteral("Y"), QStringLiteral("numerico"), QStringLiteral("7")));
    EXPECT_EQ(bd.strConstruirWhere(opciones), QStringLiteral("[NIF]='AB''C' AND [NUM]=5 AND [Y]='7'"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Construir Where"));
}

TEST(Interfaz, SavedQueryResults)
{
    kvtest::TempDir dir;
    gbd::clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(makeSampleDatabase(dir), false, true));
    kv::Collection parametros, resultado;
    // Each parameter is an entry with its name under PARAMETRO and its value under VALOR. The
    // value can be a text, as here, or a number, as in the next entry.
    auto p1 = kv::Collection::create();
    p1->add(QStringLiteral("NIF_DEC"), QStringLiteral("PARAMETRO"));
    p1->add(QStringLiteral("99999999R"), QStringLiteral("VALOR"));
    auto p2 = kv::Collection::create();
    p2->add(QStringLiteral("DESDE"), QStringLiteral("PARAMETRO"));
    p2->add(std::int32_t(1), QStringLiteral("VALOR"));
    parametros.add(p1);
    parametros.add(p2);
    ASSERT_TRUE(bd.booObtenerDatosQuery(QStringLiteral("DECLARADOS_DE"), parametros, resultado));
    ASSERT_EQ(resultado.count(), 2);
    EXPECT_EQ(resultado.collection(1)->text(QStringLiteral("NIF")), QStringLiteral("11111111H"));
    EXPECT_EQ(resultado.collection(2)->text(QStringLiteral("cod_rep")), QStringLiteral("12"));

    // Untrimmed values; a view needs no parameters.
    kv::Collection ninguno;
    // The name is accepted with brackets around it, and an empty parameter list is fine for a
    // query that takes none.
    ASSERT_TRUE(bd.booObtenerDatosQuery(QStringLiteral("[LST02]"), ninguno, resultado));
    ASSERT_EQ(resultado.count(), 3);
    // The blanks around the name are kept, while booRecuperarDatosSQL gives "ANA PEREZ" for the
    // same person.
    EXPECT_EQ(resultado.collection(1)->text(QStringLiteral("NOMBRE")), QStringLiteral("  ANA PEREZ  "));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    EXPECT_FALSE(bd.booObtenerDatosQuery(QStringLiteral("NO_EXISTE"), ninguno, resultado));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booObtenerDatosQuery"));
    // A query that cannot be found empties the result too, so the three rows of the view do not
    // linger.
    EXPECT_EQ(resultado.count(), 0);
}

TEST(Interfaz, DesignCheckNamesTheFirstMissingObject)
{
    kvtest::TempDir dir;
    gbd::clsInterfazAlmacDAO36 bd;
    const QString ruta = makeSampleDatabase(dir);
    ASSERT_TRUE(bd.booConectar(ruta, false, true));
    const QString title = QStringLiteral("Comprobación del diseño de la Base de Datos");
    // The check reads in one transaction and lets go of it whatever it found: another copy may
    // write as soon as it ends.
    const auto sinBloqueo = [&] {
        EXPECT_FALSE(bd.Dtb()->inReadPhase());
        EXPECT_NO_THROW(dao::Database::open(ruta, false, false)->execute(QStringLiteral("UPDATE PERSONAS SET NIF = NIF")));
    };
    {
        kv::Collection diseno;
        // Names may differ in letter case from the database, and a saved query such as LST02 is
        // accepted where a table name is expected.
        diseno.add(designEntry(QStringLiteral("[PERSONAS]"), {QStringLiteral("[NIF]"), QStringLiteral("[nombre]")}));
        diseno.add(designEntry(QStringLiteral("[LST02]"), {QStringLiteral("[NIF_DEC]")}));
        EXPECT_TRUE(bd.booValidarDisenoBaseDatos(diseno));
        // The check uses up the collection: entries are taken out as they are tested, so nothing
        // is left when all pass. A caller that needs the design again has to build it again.
        EXPECT_EQ(diseno.count(), 0);
        EXPECT_EQ(kvtest::boxes().count(), 0);    sinBloqueo();
    }
    // The message tells a table from a query and repeats the names as the entry wrote them,
    // brackets included.
    struct Case {
        const char* name;
        kv::CollectionPtr second;
        const char* message;
    } cases[] = {
        {"missing field of a table", designEntry(QStringLiteral("[DECLARADO]"), {QStringLiteral("[NIF]"), QStringLiteral("[FALTA]")}),
         "No existe el campo '[FALTA]' en la Tabla '[DECLARADO]' de la base de datos."},
        {"missing field of a query", designEntry(QStringLiteral("[LST02]"), {QStringLiteral("[FALTA]")}),
         "No existe el campo '[FALTA]' en la consulta '[LST02]' de la base de datos."},
        {"missing table", designEntry(QStringLiteral("[NO_EXISTE]"), {}),
         "No existe la tabla ni la consulta '[NO_EXISTE]' en la base de datos."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvtest::boxes().clear();
        kv::Collection diseno;
        diseno.add(designEntry(QStringLiteral("[PERSONAS]"), {QStringLiteral("[NIF]")}));
        diseno.add(c.second);
        // This table does not exist either. One box and this entry still in place show that the
        // check stopped at the second one.
        diseno.add(designEntry(QStringLiteral("[NO_COMPROBADA]"), {}));
        EXPECT_FALSE(bd.booValidarDisenoBaseDatos(diseno));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(kvtest::boxes().last().title, title);
        EXPECT_EQ(kvtest::boxes().last().style, 64);
        // Of three entries, the one that passed and the one that failed have been taken out: 3 - 2
        // = 1.
        ASSERT_EQ(diseno.count(), 1);  // the third entry stays untested
        EXPECT_EQ(diseno.collection(1)->text(QStringLiteral("TABLA")), QStringLiteral("[NO_COMPROBADA]"));
        sinBloqueo();
    }
}

// The check reads every table's columns at once: names are still matched as the file matches them
// (ASCII letters in any case, other letters as written), hidden tables stay hidden.
TEST(Interfaz, DesignCheckMatchesTableNamesAsTheFileDoes)
{
    kvtest::TempDir dir;
    const QString ruta = makeSampleDatabase(dir);
    {
        // The block ends this connection before the interface opens the file, so the check works
        // on tables already in place.
        const dao::DatabasePtr db = dao::Database::open(ruta, false, false);
        db->execute(QString::fromUtf8("CREATE TABLE [Año] (Ejercicio TEXT, [Con Blanco] TEXT)"));
        db->execute(QStringLiteral("CREATE TABLE _kv_propia (A TEXT)"));
        // AUTOINCREMENT makes SQLite create its own sqlite_sequence table. The case for that name
        // below thus tests a table that exists and has to be reported as missing.
        db->execute(QStringLiteral("CREATE TABLE CON_AUTO (ID INTEGER PRIMARY KEY AUTOINCREMENT)"));
    }
    gbd::clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(ruta, false, true));
    const auto noExiste = [](const char* tabla) {
        return QString::fromUtf8("No existe la tabla ni la consulta '%1' en la base de datos.").arg(QString::fromUtf8(tabla));
    };
    // "año" finds the table Año because they differ just in the ASCII letter A; "[AÑO]" does not,
    // because Ñ and ñ are not matched. A hidden table is reported as missing even when the field
    // asked for exists in it, as with A in _kv_propia. The query declarados_de takes parameters,
    // yet its columns are checked without values for them.
    struct Case {
        const char* tabla;
        std::vector<const char*> campos;
        QString message;  // empty: the entry passes
    } cases[] = {
        {"[Año]", {"[ejercicio]", "[CON BLANCO]"}, {}},
        {"año", {"Ejercicio"}, {}},
        {"[AÑO]", {"[Ejercicio]"}, noExiste("[AÑO]")},
        {"[Año]", {"[FALTA]"}, QString::fromUtf8("No existe el campo '[FALTA]' en la Tabla '[Año]' de la base de datos.")},
        {"personas", {"provincia_cod"}, {}},
        {"[con_auto]", {"[id]"}, {}},
        {"[_KV_PROPIA]", {"[A]"}, noExiste("[_KV_PROPIA]")},
        {"[_KV_QUERYDEFS]", {}, noExiste("[_KV_QUERYDEFS]")},
        {"[sqlite_sequence]", {}, noExiste("[sqlite_sequence]")},
        {"[sqlite_master]", {}, noExiste("[sqlite_master]")},
        {"[lst02]", {"[NIF_DEC]"}, {}},
        {"[declarados_de]", {"[COD_REP]"}, {}},
        {"[]", {}, noExiste("[]")},
    };
    // Each design holds a single entry, so the result depends on that name and its fields alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabla);
        kvtest::boxes().clear();
        auto entrada = kv::Collection::create();
        entrada->add(QString::fromUtf8(c.tabla), QStringLiteral("TABLA"));
        auto campos = kv::Collection::create();
        for (const char* campo : c.campos)
            campos->add(QString::fromUtf8(campo));
        entrada->add(campos, QStringLiteral("CAMPOS"));
        kv::Collection diseno;
        diseno.add(entrada);
        // An empty expected message stands for success, so this one comparison covers the passing
        // and the failing cases.
        EXPECT_EQ(bd.booValidarDisenoBaseDatos(diseno), c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_EQ(kvtest::boxes().count(), 0);
        } else {
            ASSERT_EQ(kvtest::boxes().count(), 1);
            EXPECT_EQ(kvtest::boxes().last().text, c.message);
        }
    }
}

TEST(Interfaz, LookupLists)
{
    kvtest::TempDir dir;
    gbd::clsInterfazAlmacDAO36 bd;
    // The rows are chosen for the checks below: month 1 appears twice in full, codes 01 and 1
    // differ as text but not as numbers, and the SIGLAS codes have outer blanks, a letter after
    // digits, leading zeros or no digits at all.
    const QString path = storagetest::makeDatabase(dir, QStringLiteral("TERCIOR10.MDB"), QStringLiteral(R"(
CREATE TABLE LISTA_MESES(CODIGO TEXT COLLATE NOCASE, TXT_CAS TEXT, TXT_EUS TEXT, ORDEN INTEGER);
INSERT INTO LISTA_MESES VALUES('2', 'Febrero', 'Otsaila', 2), ('1', 'Enero', 'Urtarrila', 1), ('1', 'Enero', 'Urtarrila', 1);
CREATE TABLE LISTA_NUM(CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT, ORDEN INTEGER);
INSERT INTO LISTA_NUM VALUES('01', 'Uno', 'Bat', 1), ('1', 'Otro uno', 'Beste bat', 2);
CREATE TABLE LISTA_SIGLAS(CODIGO TEXT, TXT_CAS TEXT, TXT_EUS TEXT, ORDEN INTEGER);
INSERT INTO LISTA_SIGLAS VALUES(' ab ', ' Calle ', 'Kalea', 3), ('12A', 'Doce', 'Hamabi', 1), ('007', 'Siete', 'Zazpi', 2);
)"));
    ASSERT_TRUE(bd.booConectar(path, false, true));
    kv::Collection listas;
    const QString c = QStringLiteral("CODIGO"), cas = QStringLiteral("TXT_CAS"), eus = QStringLiteral("TXT_EUS"),
                  ord = QStringLiteral("ORDEN");
    // The list's name is trimmed and upper-cased before it becomes the key, so " meses " is stored
    // as MESES and is found in any letter case.
    ASSERT_TRUE(bd.booAgregarLista(QStringLiteral(" meses "), c, false, cas, eus, ord, QStringLiteral("LISTA_MESES"), listas));
    const kv::CollectionPtr meses = listas.collection(QStringLiteral("meses"));
    EXPECT_EQ(listas.keyAt(1), QStringLiteral("MESES"));
    ASSERT_EQ(meses->count(), 2);  // DISTINCT
    // Entries are keyed K_ plus the code unless the order is asked for, which gives K_2 for code
    // 2. Each one holds the code and the two descriptions, renamed DES_CAS and DES_EUS; the order
    // column is not among its values.
    const kv::CollectionPtr feb = meses->collection(QStringLiteral("K_2"));
    EXPECT_EQ(rowTexts(*feb), (QStringList{QStringLiteral("2"), QStringLiteral("Febrero"), QStringLiteral("Otsaila")}));
    EXPECT_EQ(feb->text(QStringLiteral("DES_EUS")), QStringLiteral("Otsaila"));

    // Keyed by order: sorted by it and keyed with it; codes trimmed and upper-cased.
    ASSERT_TRUE(bd.booAgregarLista(QStringLiteral("SIGLAS"), c, false, cas, eus, ord, QStringLiteral("LISTA_SIGLAS"), listas, true));
    const kv::CollectionPtr siglas = listas.collection(QStringLiteral("SIGLAS"));
    EXPECT_EQ(siglas->keyAt(1), QStringLiteral("K_1"));
    EXPECT_EQ(siglas->collection(QStringLiteral("K_3"))->text(QStringLiteral("CODIGO")), QStringLiteral("AB"));
    EXPECT_EQ(siglas->collection(QStringLiteral("K_3"))->text(QStringLiteral("DES_CAS")), QStringLiteral("Calle"));
    // Numeric codes: 007 -> 7, 12A -> 12.
    ASSERT_TRUE(bd.booAgregarLista(QStringLiteral("SIGLAS_NUM"), c, true, cas, eus, ord, QStringLiteral("LISTA_SIGLAS"), listas));
    const kv::CollectionPtr num = listas.collection(QStringLiteral("SIGLAS_NUM"));
    EXPECT_TRUE(num->contains(QStringLiteral("K_7")));
    EXPECT_TRUE(num->contains(QStringLiteral("K_12")));
    // A code that does not start with a digit counts as 0, as ' ab ' does here.
    EXPECT_TRUE(num->contains(QStringLiteral("K_0")));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // 01 and 1 collide in a numeric list: "Crear Lista", not added.
    EXPECT_FALSE(bd.booAgregarLista(QStringLiteral("NUM"), c, true, cas, eus, ord, QStringLiteral("LISTA_NUM"), listas));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Crear Lista"));
    EXPECT_FALSE(listas.contains(QStringLiteral("NUM")));
    // The same name twice: "Agregar Lista"; a missing table: "Consulta SQL" only.
    EXPECT_FALSE(bd.booAgregarLista(QStringLiteral("MESES"), c, false, cas, eus, ord, QStringLiteral("LISTA_MESES"), listas));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Agregar Lista"));
    kvtest::boxes().clear();
    EXPECT_FALSE(bd.booAgregarLista(QStringLiteral("X"), c, false, cas, eus, ord, QStringLiteral("LISTA_X"), listas));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Consulta SQL"));
    // The three lists that loaded, MESES, SIGLAS and SIGLAS_NUM, are still there: none of the
    // failed calls added or removed one.
    EXPECT_EQ(listas.count(), 3);
}

TEST(Interfaz, LoadCollectionGivesColumnKeyedRows)
{
    kvtest::TempDir dir;
    gbd::clsInterfazAlmacDAO36 bd;
    kv::Collection col;
    // An item from before the load. The count of three after the first good load, and not four,
    // shows that the old content is dropped.
    col.add(QStringLiteral("previo"));
    // No database yet: the query box, false.
    EXPECT_FALSE(bd.booCargarColeccion(col, QStringLiteral("SELECT 1"), 0));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Consulta Base Datos"));
    ASSERT_TRUE(bd.booConectar(makeSampleDatabase(dir), false, true));
    ASSERT_TRUE(bd.booCargarColeccion(col, QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF"), 0));
    ASSERT_EQ(col.count(), 3);
    EXPECT_EQ(col.collection(1)->text(QStringLiteral("nombre")), QStringLiteral("  ANA PEREZ  "));
    // The last argument limits the rows: 2 gives two of the three persons, while 0 in the call
    // above means no limit.
    ASSERT_TRUE(bd.booCargarColeccion(col, QStringLiteral("SELECT NIF FROM PERSONAS ORDER BY NIF"), 2));
    EXPECT_EQ(col.count(), 2);
}

TEST(Interfaz, KeptRowsByPositionAndTheirReadTexts)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(makeSampleDatabase(dir), false, true);
    const dao::RecordsetPtr rs
        = db->openRecordset(QStringLiteral("SELECT NOMBRE, PROVINCIA_COD, NIF FROM PERSONAS ORDER BY NIF"));
    ASSERT_EQ(rs->recordCount(), 3);
    // Each row holds what value() gives on that record, whatever the current record.
    rs->moveNext();
    for (int f = rs->recordCount() - 1; f >= 0; --f) {
        SCOPED_TRACE(f);
        // Held by reference while the current record moves below: moving must not alter a row
        // already handed out.
        const std::vector<kv::Variant>& fila = rs->row(f);
        rs->setAbsolutePosition(f);
        ASSERT_EQ(static_cast<int>(fila.size()), rs->fieldCount());
        for (int i = 0; i < rs->fieldCount(); ++i)
            EXPECT_TRUE(fila[static_cast<std::size_t>(i)] == rs->value(i));
    }
    // The texts the row reads give: trimmed, Null as "", numbers in the regional form.
    EXPECT_EQ(gbd::strValorLeido(rs->row(0)[0]), QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(gbd::strValorLeido(rs->row(0)[1]), QStringLiteral("48"));
    EXPECT_EQ(gbd::strValorLeido(rs->row(2)[0]), QString());
    // A currency's raw value counts ten-thousandths, so 1000 is 0.1, written with a decimal comma.
    EXPECT_EQ(gbd::strValorLeido(kv::Currency::fromRaw(1000)), QStringLiteral("0,1"));
    EXPECT_EQ(gbd::strValorLeido(kv::Variant()), QString());
    // Outside the rows, and once closed: no current record.
    for (const int f : { -1, 3 }) {
        try {
            (void)rs->row(f);
            ADD_FAILURE() << "row " << f;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), dao::errNoCurrentRecord);
        }
    }
    rs->close();
    // Row 0 was readable a moment ago; closing the recordset takes its rows out of reach too.
    EXPECT_THROW((void)rs->row(0), vb::Error);
}
