// Import marks: marking, unmarking by identifier or prefix, the table check and the marks file.
#include "clsGestorMarImpPA.h"
#include "TestSupport.h"

#include "KUN_FINI.h"
#include "platform/MsgBox.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// These tests run the import marks manager on a database file made anew in a temporary folder.
// SetUp has booComprobarBD create the marks table, so a test starts with the table present and
// empty. The tests then call the manager and read the table back with filas, which bypasses the
// manager and shows what was really stored. insertar also bypasses it, to plant rows that
// booMarcar would refuse or change. Questions and failures are checked through the recorded
// message boxes, whose answers must be queued before the call that asks.
class Marcas : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = dao::Database::create(dir.file(QStringLiteral("W.MDB")));
        // The new database has no marks table yet, so this call creates it. A fatal failure here
        // makes gtest skip the test body, which could not work without the table.
        ASSERT_TRUE(marcas.booComprobarBD(db));
    }
    // Returns the marks sorted, whatever order they were inserted in, so expected lists must be
    // written in that order. A Null shows as '<null>' and stays distinct from an empty identifier.
    QStringList filas() const
    {
        QStringList out;
        const dao::RecordsetPtr rs =
            db->openRecordset(QStringLiteral("SELECT IFNULL(IDENTIFICADOR, '<null>') FROM MARCAS_IMPORTACION ORDER BY 1"));
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(0).toString();
        return out;
    }
    // Stores the identifiers exactly as given, with no trimming, upper-casing or check for
    // duplicates.
    void insertar(const QStringList& ids)
    {
        for (const QString& id : ids)
            db->execute(QStringLiteral("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES (?)"), {{{}, id}});
    }

    // Declared before the database so that it is destroyed after it: the fixture gives up its
    // database reference before the folder object goes.
    kvtest::TempDir dir;
    dao::DatabasePtr db;
    gimp::clsGestorMarImpPA marcas;
};

TEST_F(Marcas, MarkedOnceTrimmedAndUpperCased)
{
    EXPECT_TRUE(marcas.booMarcar(QStringLiteral(" ab'c "), db));
    // Marking again succeeds but adds no row. The apostrophe shows that an identifier may hold
    // SQL's own quote character.
    EXPECT_TRUE(marcas.booMarcar(QStringLiteral(" ab'c "), db));
    EXPECT_EQ(filas(), QStringList{QStringLiteral("AB'C")});
    EXPECT_TRUE(marcas.booMarcado(QStringLiteral("ab'c"), db));
    // "ab" is merely the start of the stored AB'C; booMarcado compares whole identifiers.
    EXPECT_FALSE(marcas.booMarcado(QStringLiteral("ab"), db));

    // Blank identifiers do nothing.
    EXPECT_TRUE(marcas.booMarcar(QStringLiteral("   "), db));
    // Prefix mode is the risky case: a blank trimmed to an empty prefix would match all the marks.
    // AB'C surviving below shows that the call stops before deleting.
    EXPECT_TRUE(marcas.booDesMarcar(QStringLiteral("  "), db, true));
    EXPECT_FALSE(marcas.booMarcado(QStringLiteral(" "), db));
    EXPECT_EQ(filas(), QStringList{QStringLiteral("AB'C")});

    EXPECT_TRUE(marcas.booDesMarcar(QStringLiteral("ab'c "), db));
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Marcas, PrefixUnmarkingHasNoWildcards)
{
    // quedan lists the marks left after unmarking, in the order filas returns them.
    struct Caso {
        const char* prefijo;
        bool porPrefijo;
        QStringList quedan;
    };
    // Already in byte order ('*' before '1' before 'B' before '_'), so it can also serve as the
    // expected result when nothing is removed.
    const QStringList todas{"A", "A*B", "A1", "AB'C", "A_1", "BA"};
    // Pattern characters count as plain text. "A_" removes A_1 alone, where a LIKE pattern would
    // also take A1, A*B and AB'C; "A*" removes just A*B; "[A]" removes nothing because no mark
    // starts with a bracket. The fourth case turns prefix mode off, so "A" takes only the
    // identical mark.
    const Caso casos[] = {
        {"a", true, {"BA"}},
        {"A*", true, {"A", "A1", "AB'C", "A_1", "BA"}},
        {"A_", true, {"A", "A*B", "A1", "AB'C", "BA"}},
        {"A", false, {"A*B", "A1", "AB'C", "A_1", "BA"}},
        {"[A]", true, todas},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.prefijo);
        // Each case needs the full list again, since the one before may have removed marks.
        db->execute(QStringLiteral("DELETE FROM MARCAS_IMPORTACION"));
        insertar(todas);
        EXPECT_TRUE(marcas.booDesMarcar(QString::fromLatin1(c.prefijo), db, c.porPrefijo));
        EXPECT_EQ(filas(), c.quedan);
    }
    // Without the table the statement fails silently.
    db->execute(QStringLiteral("DROP TABLE MARCAS_IMPORTACION"));
    EXPECT_FALSE(marcas.booDesMarcar(QStringLiteral("A"), db));
    EXPECT_FALSE(marcas.booMarcar(QStringLiteral("A"), db));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Marcas, TableCheck)
{
    // Present with its column: nothing asked.
    EXPECT_TRUE(marcas.booComprobarBD(db));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Without the column: No leaves it, Yes replaces it.
    db->execute(QStringLiteral("DROP TABLE MARCAS_IMPORTACION"));
    // The lower-case name shows that the check finds the table whatever its case, and OTRA stands
    // in place of the column it needs.
    db->execute(QStringLiteral("CREATE TABLE marcas_importacion (OTRA TEXT)"));
    kvtest::boxes().pushAnswer(platform::vbNo);
    EXPECT_FALSE(marcas.booComprobarBD(db));
    // Fatal on failure, because last() below needs a box to read.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Ya existe la tabla 'marcas_importacion' ¿Desea eliminarla?"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbQuestion | platform::vbYesNo);
    // The old column is still there, so answering No left the table untouched.
    EXPECT_EQ(db->tableFields(QStringLiteral("MARCAS_IMPORTACION")), QStringList{QStringLiteral("OTRA")});

    kvtest::boxes().pushAnswer(platform::vbYes);
    EXPECT_TRUE(marcas.booComprobarBD(db));
    EXPECT_EQ(db->tableFields(QStringLiteral("MARCAS_IMPORTACION")), QStringList{QStringLiteral("IDENTIFICADOR")});
    // The replaced table is usable at once, with no further check.
    EXPECT_TRUE(marcas.booMarcar(QStringLiteral("x"), db));
}

// Marking finds an identifier's rows through the index on the column, whichever way the table
// came to be: made by the check, made earlier without the index (work databases of earlier
// start-ups), as the template makes it (with the index already), or made again after the user
// agreed. The marks stay as they were.
TEST_F(Marcas, TheCheckLeavesTheMarksIndexed)
{
    // SQLite compares tbl_name with case, so this counts indexes on a table created under the
    // upper-case name.
    const auto indices = [&] {
        const dao::RecordsetPtr rs = db->openRecordset(QStringLiteral(
            "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'MARCAS_IMPORTACION'"));
        return rs->value(0).toLong();
    };
    // Joins the plan's steps; column 3 holds the readable description. EXPLAIN QUERY PLAN does not
    // run the DELETE, so the marks survive it.
    const auto plan = [&] {
        QString pasos;
        const dao::RecordsetPtr rs = db->openRecordset(
            QStringLiteral("EXPLAIN QUERY PLAN DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = 'X'"));
        for (; !rs->eof(); rs->moveNext())
            pasos += rs->value(3).toString() + QLatin1Char(';');
        return pasos;
    };
    // The order of the cases matters: each starts from the table the one before left. The first
    // relies on SetUp's check, and the second drops the index that then exists.
    const struct {
        const char* caso;
        const char* antes; // statements run before the check
        int respuesta; // the answer to the check's question, 0 for none asked
    } casos[] = {
        { "made by the check", "", 0 },
        { "made without the index", "DROP INDEX MARCAS_IMPORTACION_IDENTIFICADOR", 0 },
        { "made as the template makes it",
            "DROP TABLE MARCAS_IMPORTACION;"
            "CREATE TABLE MARCAS_IMPORTACION (IDENTIFICADOR TEXT(50) COLLATE NOCASE);"
            "CREATE INDEX MARCAS_IMPORTACION_IDENTIFICADOR ON MARCAS_IMPORTACION (IDENTIFICADOR)",
            0 },
        { "made again", "DROP TABLE MARCAS_IMPORTACION; CREATE TABLE MARCAS_IMPORTACION (OTRA TEXT)", platform::vbYes },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Runs the statements one by one. The empty text of the first case yields none, because
        // empty parts are skipped.
        for (const QString& sql : QString::fromLatin1(c.antes).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            db->execute(sql.trimmed());
        // The case with an answer has a table without IDENTIFICADOR, where this insert could not
        // work.
        if (!c.respuesta)
            insertar({ "B", "A" });
        kvtest::boxes().clear();
        if (c.respuesta)
            kvtest::boxes().pushAnswer(c.respuesta);
        EXPECT_TRUE(marcas.booComprobarBD(db));
        EXPECT_EQ(kvtest::boxes().count(), c.respuesta ? 1 : 0);
        // Exactly one: the check adds the index when it is absent and does not add a second beside
        // the template's.
        EXPECT_EQ(indices(), 1);
        // SEARCH means a lookup through the index, where SCAN would read the whole table. The text
        // is SQLite's own wording, so a library that phrases its plans differently would fail
        // here.
        EXPECT_TRUE(plan().startsWith(QStringLiteral("SEARCH MARCAS_IMPORTACION USING INDEX MARCAS_IMPORTACION_IDENTIFICADOR (IDENTIFICADOR=?)"))) << plan().toStdString();
        // Checked again, nothing more.
        EXPECT_TRUE(marcas.booComprobarBD(db));
        EXPECT_EQ(indices(), 1);
        EXPECT_EQ(filas(), c.respuesta ? QStringList() : (QStringList { "A", "B" }));
        // "a" is already marked as A where the rows were kept, so nothing is added; in the table
        // made again it becomes the sole mark.
        EXPECT_TRUE(marcas.booMarcar(QStringLiteral("a"), db));
        EXPECT_EQ(filas(), c.respuesta ? QStringList { "A" } : (QStringList { "A", "B" }));
        db->execute(QStringLiteral("DELETE FROM MARCAS_IMPORTACION"));
    }
}

TEST_F(Marcas, MarksFileInOrderAndItsKey)
{
    // Inserted out of order and with blanks, to show that the file is sorted and leaves out empty,
    // blank and Null identifiers.
    insertar({"B", "A", "", "  "});
    db->execute(QStringLiteral("INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES (NULL)"));
    const QString fichero = dir.file(QStringLiteral("marcas.txt"));
    const QString parametros = dir.write(QStringLiteral("param.ini"), "[Parametros]\r\nX=1\r\n");
    // The old content is 27 bytes and the new one 6, so a file not cut before writing would keep a
    // visible tail.
    dir.write(QStringLiteral("marcas.txt"), "viejo contenido mas largo\r\n");
    EXPECT_TRUE(marcas.booGenerarFicheroMarcas(db, fichero, parametros));
    EXPECT_EQ(kvtest::readAll(fichero), QByteArray("A\r\nB\r\n"));
    EXPECT_EQ(kun::strLeerINI(parametros, QStringLiteral("ZEL"), QStringLiteral("FicheroMarcasImportacion"), {}),
              fichero);
    // Writing the key must leave the other sections of the parameters file as they were.
    EXPECT_EQ(kun::strLeerINI(parametros, QStringLiteral("Parametros"), QStringLiteral("X"), {}), QStringLiteral("1"));

    db->execute(QStringLiteral("DELETE FROM MARCAS_IMPORTACION"));
    const QString vacio = dir.file(QStringLiteral("vacio.txt"));
    // With no marks the file is still created, empty, and the key moves on to the new path.
    EXPECT_TRUE(marcas.booGenerarFicheroMarcas(db, vacio, parametros));
    EXPECT_TRUE(QFile::exists(vacio));
    EXPECT_EQ(kvtest::readAll(vacio), QByteArray());
    EXPECT_EQ(kun::strLeerINI(parametros, QStringLiteral("ZEL"), QStringLiteral("FicheroMarcasImportacion"), {}),
              vacio);

    // A marks file that cannot be written: its box, no key.
    const QString otro = dir.write(QStringLiteral("otro.ini"), "");
    // The folder "no" does not exist, so the file cannot be created. The key is then absent and
    // reading it gives the empty default.
    EXPECT_FALSE(marcas.booGenerarFicheroMarcas(db, dir.file(QStringLiteral("no/existe.txt")), otro));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booGenerarFicheroMarcas"));
    EXPECT_EQ(kun::strLeerINI(otro, QStringLiteral("ZEL"), QStringLiteral("FicheroMarcasImportacion"), {}), QString());
}

} // namespace
