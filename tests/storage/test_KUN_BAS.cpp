// Database utilities: column-keyed queries, existence checks, previous-year boxes.
#include "KUN_BAS.h"
#include "StorageFixture.h"

#include <gtest/gtest.h>

using storagetest::makeSampleDatabase;

namespace {

// The file lives in dir, so dir must outlast the connection. Callers declare dir first, and C++
// destroys locals in reverse order.
dao::DatabasePtr openSample(const kvtest::TempDir& dir)
{
    return dao::Database::open(makeSampleDatabase(dir), false, true);
}

} // namespace

TEST(KunBas, QueryRowsAreKeyedByColumnName)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = openSample(dir);
    kv::Collection rows;
    // Left in the collection on purpose: the query replaces what it is given, so the count below
    // is 3 and not 4.
    rows.add(QStringLiteral("stale"));
    ASSERT_TRUE(kun::booConsultaBaseDatos(db, rows, QStringLiteral("SELECT NIF AS Codigo, NOMBRE AS txt_cas FROM PERSONAS ORDER BY NIF")));
    ASSERT_EQ(rows.count(), 3);
    // Positions start at 1. With ORDER BY NIF, row 1 is 11111111H and row 3 is 33333333P, the one
    // with a null name.
    const kv::CollectionPtr first = rows.collection(1);
    // Keys come from the column aliases in upper case, whatever case the SQL uses, and lookups
    // accept either case.
    EXPECT_EQ(first->keyAt(1), QStringLiteral("CODIGO"));
    EXPECT_EQ(first->keyAt(2), QStringLiteral("TXT_CAS"));
    EXPECT_EQ(first->text(QStringLiteral("codigo")), QStringLiteral("11111111H"));
    EXPECT_EQ(first->text(QStringLiteral("TXT_CAS")), QStringLiteral("  ANA PEREZ  "));  // not trimmed
    EXPECT_EQ(rows.collection(3)->text(QStringLiteral("TXT_CAS")), QString());      // Null
    // No key columns were asked for, so the rows themselves have no key and are reached by
    // position.
    EXPECT_EQ(rows.keyAt(1), QString());

    // No rows: true and empty.
    ASSERT_TRUE(kun::booConsultaBaseDatos(db, rows, QStringLiteral("SELECT NIF FROM PERSONAS WHERE NIF = 'Z'")));
    EXPECT_EQ(rows.count(), 0);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunBas, QueryKeysLimitsAndPairForm)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = openSample(dir);
    db->close();
    // The path is still read from db after its close. The file is opened again with the last
    // argument false because the script below creates and fills a table.
    const dao::DatabasePtr w = dao::Database::open(db->path(), false, false);
    // The recursive part yields 1 to 300, giving A the values x1 to x300. B is ' y ' in every row,
    // which serves both to test trimming in keys and to force equal keys.
    w->executeScript(QStringLiteral(
        "CREATE TABLE MUCHAS(N INTEGER, A TEXT, B TEXT);"
        "WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 300) "
        "INSERT INTO MUCHAS SELECT n, 'x' || n, ' y ' FROM s;"));
    kv::Collection rows;
    // The limit stops the read at 125 of the 300 rows, and the last one holding N = 125 shows that
    // they are the first ones in the query's order.
    ASSERT_TRUE(kun::booConsultaBaseDatos(w, rows, QStringLiteral("SELECT N FROM MUCHAS ORDER BY N"), 125));
    EXPECT_EQ(rows.count(), 125);
    EXPECT_EQ(rows.collection(125)->text(QStringLiteral("N")), QStringLiteral("125"));

    // The row key is built from the named columns: each value loses its outer blanks, they are
    // joined by an underscore and the whole is put in upper case. Row 1 has 'x1' and ' y ', which
    // gives X1_Y.
    ASSERT_TRUE(kun::booConsultaBaseDatos(w, rows, QStringLiteral("SELECT A, B FROM MUCHAS WHERE N <= 2 ORDER BY N"), 0,
                                          QStringLiteral("A, B")));
    EXPECT_EQ(rows.keyAt(1), QStringLiteral("X1_Y"));
    EXPECT_TRUE(rows.contains(QStringLiteral("x2_y")));

    // The last flag makes keys from the row's position. Only A is selected, so the 2 in K_2 cannot
    // come from the data.
    ASSERT_TRUE(kun::booConsultaBaseDatos(w, rows, QStringLiteral("SELECT A FROM MUCHAS WHERE N <= 2 ORDER BY N"), 0, QString(),
                                          false, false, true));
    EXPECT_EQ(rows.keyAt(2), QStringLiteral("K_2"));

    // In pair form a field is not a text but a small collection of its own, with the column name
    // under NOMBRE and the value under VALOR.
    ASSERT_TRUE(kun::booConsultaBaseDatos(w, rows, QStringLiteral("SELECT a FROM MUCHAS WHERE N = 1"), 0, QString(), true));
    const kv::CollectionPtr pair = rows.collection(1)->collection(QStringLiteral("A"));
    EXPECT_EQ(pair->text(QStringLiteral("NOMBRE")), QStringLiteral("A"));
    EXPECT_EQ(pair->text(QStringLiteral("VALOR")), QStringLiteral("x1"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Equal key values: the second row fails the query; the first stays.
    EXPECT_FALSE(kun::booConsultaBaseDatos(w, rows, QStringLiteral("SELECT B FROM MUCHAS ORDER BY N"), 0, QStringLiteral("B")));
    // Rows are added as they are read and are not taken back on failure, so after a false result
    // the collection may hold part of the answer.
    EXPECT_EQ(rows.count(), 1);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Consulta Base Datos"));
}

TEST(KunBas, QueryFailures)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = openSample(dir);
    // Both cases leave no rows. The repeated column fails while the first row is being built,
    // since a row cannot hold the key NIF twice, and that unfinished row is not added.
    struct Case {
        const char* name;
        const char* sql;
        int rowsLeft;
    } cases[] = {
        {"invalid SQL", "SELEC NIF FROM PERSONAS", 0},
        {"same column twice", "SELECT NIF, NIF FROM PERSONAS", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record of boxes is shared by all calls, so it is emptied before each case to make
        // the count of exactly 1 meaningful.
        kvtest::boxes().clear();
        kv::Collection rows;
        EXPECT_FALSE(kun::booConsultaBaseDatos(db, rows, QString::fromUtf8(c.sql)));
        EXPECT_EQ(rows.count(), c.rowsLeft);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Consulta Base Datos"));
        EXPECT_EQ(kvtest::boxes().last().style, 64);
        // Where the other form returns false, this one returns a null pointer, so callers must
        // test it before use. It comes after the box checks so that a box it shows cannot disturb
        // their count.
        EXPECT_EQ(kun::colConsultaDAO(db, QString::fromUtf8(c.sql)), nullptr);
    }
    const kv::CollectionPtr all = kun::colConsultaDAO(db, QStringLiteral("SELECT NIF FROM PERSONAS"));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->count(), 3);
    // No database: a box, false.
    kvtest::boxes().clear();
    kv::Collection rows;
    // A null connection is reported like any other failure and is not dereferenced.
    EXPECT_FALSE(kun::booConsultaBaseDatos(nullptr, rows, QStringLiteral("SELECT 1")));
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST(KunBas, ExistenceChecks)
{
    kvtest::TempDir dir;
    const QString path = makeSampleDatabase(dir);
    {
        // The inner block releases this connection before the checks by path further down, which
        // fail while the file is open elsewhere.
        const dao::DatabasePtr db = dao::Database::open(path, false, true);
        EXPECT_TRUE(kun::booExisteTabla(db, QStringLiteral("personas")));
        EXPECT_FALSE(kun::booExisteTabla(db, QStringLiteral("LST02")));
        EXPECT_TRUE(kun::booExisteConsulta(db, QStringLiteral("lst02")));
        EXPECT_TRUE(kun::booExisteConsulta(db, QStringLiteral("DECLARADOS_DE")));
        EXPECT_FALSE(kun::booExisteConsulta(db, QStringLiteral("PERSONAS")));
        EXPECT_FALSE(kun::booExisteTabla(nullptr, QStringLiteral("PERSONAS")));

        // The value is given as SQL text: a number bare, a text already in quotes with inner
        // quotes doubled, as in the next check.
        EXPECT_TRUE(kun::booDAO_ExisteRegistro(db, QStringLiteral("DECLARADO"), QStringLiteral("COD_OPER"), QStringLiteral("2")));
        EXPECT_TRUE(kun::booDAO_ExisteRegistro(db, QStringLiteral("PERSONAS"), QStringLiteral("NOMBRE"), QStringLiteral("'O''BRIEN'")));
        EXPECT_FALSE(kun::booDAO_ExisteRegistro(db, QStringLiteral("DECLARADO"), QStringLiteral("COD_OPER"), QStringLiteral("9")));
        // The optional last argument is a further condition that must hold for the same row.
        // Operation 2 has NIF_DEC 99999999R, so this finds it and the check with 88888888Y does
        // not.
        EXPECT_TRUE(kun::booDAO_ExisteRegistro(db, QStringLiteral("DECLARADO"), QStringLiteral("COD_OPER"), QStringLiteral("2"),
                                               QStringLiteral("NIF_DEC = '99999999R'")));
        EXPECT_FALSE(kun::booDAO_ExisteRegistro(db, QStringLiteral("DECLARADO"), QStringLiteral("COD_OPER"), QStringLiteral("2"),
                                                QStringLiteral("NIF_DEC = '88888888Y'")));
        EXPECT_EQ(kvtest::boxes().count(), 0);
        // A value that is neither a number nor a quoted text is refused, not run.
        EXPECT_FALSE(kun::booDAO_ExisteRegistro(db, QStringLiteral("DECLARADO"), QStringLiteral("COD_OPER"), QStringLiteral("2 OR 1=1")));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booDAO_ExisteRegistro"));
        // A missing table: the query box first.
        kvtest::boxes().clear();
        EXPECT_FALSE(kun::booDAO_ExisteRegistro(db, QStringLiteral("NO_EXISTE"), QStringLiteral("A"), QStringLiteral("1")));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Consulta Base Datos"));
        kvtest::boxes().clear();
    }
    // This form takes a path where the one above takes a connection, and it follows the same
    // quoting rule for the value.
    EXPECT_TRUE(kun::booExisteRegistro(path, QStringLiteral("PERSONAS"), QStringLiteral("NIF"), QStringLiteral("'22222222J'")));
    EXPECT_FALSE(kun::booExisteRegistro(path, QStringLiteral("PERSONAS"), QStringLiteral("NIF"), QStringLiteral("'X'")));

    // The number selects what to look for: 1 a table, 2 a query. Any view counts as a query, and 3
    // gives false even though PERSONAS exists.
    EXPECT_TRUE(kun::booComprobarBaseDatos(path, 2, QStringLiteral("LST02")));
    EXPECT_TRUE(kun::booComprobarBaseDatos(path, 1, QStringLiteral("PERSONAS")));
    EXPECT_FALSE(kun::booComprobarBaseDatos(path, 2, QStringLiteral("PERSONAS")));
    EXPECT_FALSE(kun::booComprobarBaseDatos(path, 3, QStringLiteral("PERSONAS")));
    // A plain "not found" is silent. Boxes are kept for checks that could not be carried out, such
    // as the missing file below.
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_FALSE(kun::booComprobarBaseDatos(dir.file(QStringLiteral("NONE.MDB")), 2, QStringLiteral("LST02")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Comprobar Base de Datos"));
    // A file open elsewhere cannot be checked.
    const dao::DatabasePtr holder = dao::Database::open(path, false, false);
    // LST02 was found in this file a few lines above, so the false comes from the open holder,
    // even though holder did not ask for exclusive use.
    EXPECT_FALSE(kun::booComprobarBaseDatos(path, 2, QStringLiteral("LST02")));
    // Two, because the box for the missing file has not been cleared.
    EXPECT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Comprobar Base de Datos"));
}

TEST(KunBas, PreviousYearBoxes)
{
    for (const int answer : {platform::vbYes, platform::vbNo}) {
        kvtest::boxes().clear();
        // The answer has to be queued before the call, since the function asks its question and
        // returns within it. Yes must give true and No false.
        kvtest::boxes().pushAnswer(answer);
        EXPECT_EQ(kun::booPreguntarRecuperarEjercicioAnterior(), answer == platform::vbYes);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text,
                  QStringLiteral("No se ha encontrado la instalación del programa del ejercicio anterior.\r\n"
                                 "¿Desea intentar recuperar datos del Ejercicio anterior de todas formas?"));
        EXPECT_EQ(kvtest::boxes().last().style, 36);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
    }
    kun::AvisarBDEjercicioAnteriorIncorrecta();
    // Reads the newest box, so the one left by the last pass of the loop does not need clearing.
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("La base de datos escogida no corresponde al programa del ejercicio anterior"));
    EXPECT_EQ(kvtest::boxes().last().style, 64);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvaliako Kontseilua"));
}
