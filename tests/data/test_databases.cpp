// The database build: the mkdb tool, the write-database template and the network database.
#include "DataFixture.h"
#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

using datatest::Db;
using datatest::builtDatabase;

namespace {

// Runs the tool and waits up to 30 seconds for it. A crash gives -1, which none of the tests
// expect, so it cannot pass for one of the tool's own codes.
int runMkdb(const QStringList& args, QString* errors = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(KV_MKDB_PROGRAM), args);
    p.waitForFinished(30000);
    if (errors)
        *errors = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Names of one type of object, "table" or "view", without SQLite's internal ones such as
// sqlite_sequence. A set is returned so that tests compare content and not order.
QSet<QString> tableNames(const Db& db, const QString& type)
{
    const QStringList names = db.column(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = '%1' AND name NOT LIKE 'sqlite_%' "
                       "ORDER BY name").arg(type));
    return QSet<QString>(names.begin(), names.end());
}

} // namespace

TEST(MkdbTool, BuildsFromFilesInOrderAndRefusesToLeaveAHalfMadeFile)
{
    kvtest::TempDir dir;
    const QString first = dir.write("a.sql", "CREATE TABLE T (X INTEGER);\nINSERT INTO T VALUES (1);\n");
    const QString second = dir.write("b.sql", "INSERT INTO T VALUES (2);\n");
    // The first statement is valid and the second line is blank, so the "c.sql:3:" expected below
    // shows that blank lines are counted.
    const QString bad = dir.write("c.sql", "INSERT INTO T VALUES (3);\n\nINSERT INTO MISSING VALUES (4);\n");

    const QString good = dir.file("good.db");
    // The output comes first and the scripts after it. b.sql inserts into the table that a.sql
    // creates, so running them in another order would fail.
    ASSERT_EQ(runMkdb({good, first, second}), 0);
    // The temporary Db closes at the end of this statement, so the file is no longer open when a
    // later step builds over it.
    EXPECT_EQ(Db(good).value("SELECT group_concat(X) FROM T"), "1,2");

    // A failing statement: non-zero status, message naming file and line, no output file.
    const QString broken = dir.file("broken.db");
    QString errors;
    EXPECT_EQ(runMkdb({broken, first, bad}, &errors), 1);
    EXPECT_TRUE(errors.contains("c.sql:3:")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("MISSING")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(broken));
    // The unfinished file under its temporary name has to go as well.
    EXPECT_FALSE(QFile::exists(broken + ".tmp"));

    // A view over a missing table is refused at build time, not at first use.
    const QString view = dir.write("v.sql", "CREATE VIEW V AS SELECT * FROM NOWHERE;\n");
    EXPECT_EQ(runMkdb({dir.file("view.db"), view}, &errors), 1);
    EXPECT_FALSE(QFile::exists(dir.file("view.db")));

    // A rebuild over an existing good file keeps it when the new build fails.
    EXPECT_EQ(runMkdb({good, bad}), 1);
    // c.sql alone never creates T, so that build fails at its first statement. The 2 rows are
    // those of a.sql and b.sql from the first build.
    EXPECT_EQ(Db(good).value("SELECT COUNT(*) FROM T"), "2");

    // An output without any script is a wrong call, told apart by status 2 from a build that
    // failed, which gives 1.
    EXPECT_EQ(runMkdb({good}), 2);
}

TEST(WriteTemplate, HoldsExactlyTheNineTablesOfTheDeclaration)
{
    Db db(builtDatabase("TERCIOW10VB.MDB"));
    const QSet<QString> expected{"PERSONAS", "PRESENTADOR", "DECLARANTE", "DECLARADO", "ARRENDAMIENTO",
                                 "MARCAS_IMPORTACION", "T_DESTINOS", "T_VERSION",
                                 "RESUMEN_CONFIGURACION"};
    // The sets must be equal, so an extra table fails the test just as a missing one does.
    EXPECT_EQ(tableNames(db, "table"), expected);
    // A minimum and not an exact number, so later versions can be added without touching this
    // test.
    EXPECT_GE(db.value("SELECT MAX(NUMERO) FROM T_VERSION").toInt(), 3);
    // Shipped empty, except the fixed rows.
    for (const char* table : {"PERSONAS", "PRESENTADOR", "DECLARANTE", "DECLARADO", "ARRENDAMIENTO",
                              "MARCAS_IMPORTACION", "RESUMEN_CONFIGURACION"})
        EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), "0") << table;
    EXPECT_EQ(db.columnsOf("MARCAS_IMPORTACION"), QStringList{"IDENTIFICADOR"});
}

// The lookups that run once per stored record or marked filer find their rows through an index
// or the rowid: none reads a whole table, so they cost no more with many rows than with few.
TEST(WriteTemplate, LookupsRunPerStoredRecordReadNoWholeTable)
{
    Db db(builtDatabase("TERCIOW10VB.MDB"));
    for (const char* sql : {"DELETE FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = ?",
             "SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION WHERE IDENTIFICADOR = ?",
             "SELECT MAX(COD_OPER) FROM DECLARADO", "SELECT MAX(COD_ARREN) FROM ARRENDAMIENTO",
             "UPDATE PERSONAS SET PRO_COD = ?, PRO_DES = ?, PAIS_COD = 0, PAIS_DES = NULL WHERE NIF = ?",
             "UPDATE DECLARADO SET PROVINCIA_PAIS_COD = ?1, PROVINCIA_PAIS = ?2 WHERE NIF = ?3 AND COD_REP = ?4",
             "SELECT NIF FROM DECLARANTE WHERE NIF = ?"}) {
        sqlite3_stmt* st = nullptr;
        // EXPLAIN QUERY PLAN describes a statement without running it. The parameters can
        // therefore stay unbound, and the DELETE and UPDATE statements change nothing and work on
        // this read-only connection.
        ASSERT_EQ(sqlite3_prepare_v2(db.handle(), (QByteArray("EXPLAIN QUERY PLAN ") + sql).constData(), -1, &st,
                      nullptr),
            SQLITE_OK)
            << sql;
        QStringList plan;
        // Column 3 of the plan holds the readable description of the step.
        while (sqlite3_step(st) == SQLITE_ROW)
            plan << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
        sqlite3_finalize(st);
        // With an empty plan the loop below would check nothing and the statement would pass
        // unnoticed.
        EXPECT_FALSE(plan.isEmpty()) << sql;
        // SQLite starts a step with SEARCH when it goes to part of a table through an index or the
        // rowid, and with SCAN when it walks through all of it. MAX on an indexed column counts as
        // a SEARCH, since it goes straight to the end of the index. Dropping one of these indexes
        // makes this fail.
        for (const QString& paso : plan)
            EXPECT_TRUE(paso.startsWith(QLatin1String("SEARCH "))) << sql << ": " << paso.toStdString();
    }
}

TEST(WriteTemplate, EverySavedQueryRunsWithTheColumnsItsReadersName)
{
    Db db(builtDatabase("TERCIOW10VB.MDB"));
    struct Case {
        const char* view;
        QStringList columns; // names the readers use; positions matter where listed first
        bool positional;
    };
    // With positional set, the listed names must be the first columns in this very order, because
    // readers take them by number. Otherwise they just have to be present.
    const std::vector<Case> cases{
        {"LST01", {"C010_NIF", "C020_NOMBRE", "MARCA"}, false},
        {"LST02", {"MARCA", "NIF", "COD_REP", "COD_OPER", "NOMBRE", "CLAVE_OPER", "NIF_REP", "NIF_DEC",
                   "PROVINCIA_PAIS_COD", "IMPORTE_OPER"}, true},
        {"LST03", {"COD_ARREN", "COD_OPER", "VIA", "IMPORTE_OPER", "NIF_DEC", "NIF", "COD_REP"}, false},
        {"LST04", {"MARCA", "NIF", "COD_REP", "COD_OPER", "CLAVE_OPER", "NOMBRE", "NIF_DEC",
                   "IMPORTE_OPER", "TIPO_DECLARADO", "PROVINCIA_PAIS_COD", "COD_ARREN", "VIA"}, false},
        {"LST05", {"MARCA", "NIF", "NIF_VISIBLE", "NIF_REP", "COD_REP", "COD_OPER", "NOMBRE", "NIF_DEC",
                   "TIPO_DECLARADO", "PROVINCIA_PAIS_COD", "IMPORTE_OPER"}, false},
        {"LST06", {"NIF", "EJERCICIO"}, false},
        {"LST07", {"NIF_DEC", "NIF", "COD_REP", "COD_OPER", "NOMBRE"}, false},
        {"CS_LISTA_REG_DEC", {"NIF", "NUM_TOTAL_REG"}, true},
        {"RESUMEN_PRESENTADOR", {"NIF", "NOMBRE"}, true},
        {"RESUMEN_DECLARANTES", {"NIF", "NOMBRE"}, false},
        {"CONSULTA_DDOS_CAS", {"NIF_DEC", "NOMBRE", "PROVINCIA_PAIS_COD", "CLAVE_OPER", "IMPORTE_OPER",
                               "IMPORTE_METALICO", "IMPORTE_INMU_IVA"}, false},
        {"CONSULTA_DDOS_EUS", {"NIF_DEC", "NOMBRE", "PROVINCIA_PAIS_COD", "CLAVE_OPER", "IMPORTE_OPER",
                               "IMPORTE_METALICO", "IMPORTE_INMU_IVA"}, false},
        {"CONSULTA_ARREN", {"NIF_DEC", "NOMBRE", "PROVINCIA_COD", "SITUACION", "IMPORTE_OPER"}, false},
    };
    QSet<QString> tested;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        tested << c.view;
        // Reading the view is what makes SQLite resolve its tables and columns, and rows fails the
        // test if that goes wrong. No rows are expected because the filers' tables ship empty.
        EXPECT_TRUE(db.rows(QStringLiteral("SELECT * FROM %1").arg(c.view)).empty());
        const QStringList actual = db.columnsOf(c.view);
        if (c.positional) {
            // Just the beginning is compared, so a view may gain columns at its end. For
            // CS_LISTA_REG_DEC, NIF must come first and NUM_TOTAL_REG second.
            EXPECT_EQ(actual.mid(0, c.columns.size()), c.columns);
        }
        for (const QString& col : c.columns)
            EXPECT_TRUE(actual.contains(col)) << col.toStdString();
    }
    // Every view of the template is one the readers know.
    EXPECT_EQ(tableNames(db, "view"), tested);
}

TEST(NetworkDatabase, HoldsOnlyTheLockTableWhoseKeyIsTheLock)
{
    Db shipped(builtDatabase("TERCION10.MDB"));
    EXPECT_EQ(tableNames(shipped, "table"), QSet<QString>{"BLOQUEOS"});
    EXPECT_EQ(shipped.columnsOf("BLOQUEOS"), (QStringList{"OBJETO", "VALOR", "USUARIO"}));

    kvtest::TempDir dir;
    const QString copy = dir.file("TERCION10.MDB");
    // The inserts go into a copy, since locks written to the built file would stay there for
    // whoever uses it next.
    ASSERT_TRUE(QFile::copy(builtDatabase("TERCION10.MDB"), copy));
    // QFile::copy also copies the permissions, so a read-only original would give a copy that
    // cannot be written.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    Db db(copy, true);
    EXPECT_EQ(db.exec("INSERT INTO BLOQUEOS VALUES ('DECLARANTE', '12345678Z', 'Usuario_0001.TXT')"),
              SQLITE_OK);
    // Another user asking for the same record (keys compared without case) is refused.
    EXPECT_EQ(db.exec("INSERT INTO BLOQUEOS VALUES ('declarante', '12345678z', 'Usuario_0002.TXT')"),
              SQLITE_CONSTRAINT_UNIQUE);
    // The user refused above gets this row, so the lock depends on the object and its value and
    // not on who asks.
    EXPECT_EQ(db.exec("INSERT INTO BLOQUEOS VALUES ('PRESENTADOR', '-', 'Usuario_0002.TXT')"), SQLITE_OK);
}
