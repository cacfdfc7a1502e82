// Table and saved-query definitions: names without case and in brackets, views and parameter queries.
#include "DaoDatabase.h"
#include "DaoLiterals.h"
#include "StorageFixture.h"

#include <gtest/gtest.h>

// One read-only connection serves tables first and saved queries after. The lookups vary case and
// brackets because Jet names ignore case and may be written in square brackets.
TEST(DaoDefinitions, TablesAndQueriesAreFoundByNameInAnyCaseAndBrackets)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(storagetest::makeSampleDatabase(dir), false, true);
    // Comparing whole lists fixes the order as well as the content: tables come back sorted by
    // name, without the view LST02 and without _KV_QUERYDEFS.
    EXPECT_EQ(db->tableNames(), (QStringList{QStringLiteral("DECLARADO"), QStringLiteral("LISTA_MESES"), QStringLiteral("PERSONAS")}));
    for (const char* name : {"PERSONAS", "personas", "[Personas]"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(db->hasTable(QString::fromUtf8(name)));
        EXPECT_EQ(db->tableFields(QString::fromUtf8(name)),
                  (QStringList{QStringLiteral("NIF"), QStringLiteral("NOMBRE"), QStringLiteral("PROVINCIA_COD")}));
    }
    EXPECT_FALSE(db->hasTable(QStringLiteral("_KV_QUERYDEFS")));
    EXPECT_FALSE(db->hasTable(QStringLiteral("sqlite_master")));
    EXPECT_FALSE(db->hasTable(QStringLiteral("LST02")));  // a view is a query, not a table
    EXPECT_THROW(db->tableFields(QStringLiteral("NO_EXISTE")), vb::Error);

    // The expected order is not alphabetical: LST02, a view, comes before the parameter query
    // DECLARADOS_DE.
    EXPECT_EQ(db->queryNames(), (QStringList{QStringLiteral("LST02"), QStringLiteral("DECLARADOS_DE")}));
    EXPECT_TRUE(db->hasQuery(QStringLiteral("[lst02]")));
    EXPECT_TRUE(db->hasQuery(QStringLiteral("declarados_de")));
    EXPECT_FALSE(db->hasQuery(QStringLiteral("PERSONAS")));
    EXPECT_EQ(db->queryDef(QStringLiteral("[LST02]"))->fieldNames(),
              (QStringList{QStringLiteral("NIF"), QStringLiteral("NOMBRE"), QStringLiteral("COD_REP"), QStringLiteral("NIF_DEC")}));
    // The field names of a parameter query can be read before its parameters have values; only
    // running it needs them.
    EXPECT_EQ(db->queryDef(QStringLiteral("DECLARADOS_DE"))->fieldNames(), (QStringList{QStringLiteral("NIF"), QStringLiteral("COD_REP")}));
    try {
        db->queryDef(QStringLiteral("NO_EXISTE"));
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::errItemNotFound);
    }
}

// tableFields answers in one statement what hasTable and the column list answered in two: the
// same columns, or errItemNotFound, for every kind of name that is not a plain table.
TEST(DaoDefinitions, TableFieldsAgreeWithHasTableAndTheColumnList)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(storagetest::makeSampleDatabase(dir), false, false);
    db->execute(QStringLiteral("CREATE TABLE _kv_propia (A TEXT, B TEXT)"));
    // AUTOINCREMENT makes SQLite create sqlite_sequence, so that name in the list below belongs to
    // a real table which must still be refused.
    db->execute(QStringLiteral("CREATE TABLE CON_AUTO (ID INTEGER PRIMARY KEY AUTOINCREMENT, [Con Blanco] TEXT)"));
    db->execute(QStringLiteral("INSERT INTO CON_AUTO ([Con Blanco]) VALUES ('x')"));
    const auto columnas = [&](const QString& name) {
        QStringList names;
        const dao::RecordsetPtr rs = db->openRecordset(QStringLiteral("SELECT name FROM pragma_table_info(?)"),
                                                       {{QString(), dao::unbracket(name)}});
        for (; !rs->eof(); rs->moveNext())
            names.append(rs->value(0).toString());
        return names;
    };
    for (const char* name : {"PERSONAS", "personas", "[Personas]", "con_auto", "LST02", "[lst02]", "DECLARADOS_DE",
                             "_KV_QUERYDEFS", "_kv_propia", "sqlite_master", "sqlite_sequence", "NO_EXISTE", "",
                             "[]"}) {
        SCOPED_TRACE(name);
        const QString n = QString::fromUtf8(name);
        if (db->hasTable(n)) {
            // Two empty lists would compare equal, so the reference list must first be shown to
            // hold something.
            EXPECT_FALSE(columnas(n).isEmpty());
            EXPECT_EQ(db->tableFields(n), columnas(n));
            continue;
        }
        // Views such as LST02 and internal tables land here as well as unknown names: having
        // columns is not enough to be a table.
        try {
            (void)db->tableFields(n);
            ADD_FAILURE() << "columns for a name that is not a table";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), dao::errItemNotFound);
        }
    }
    // The loop only compares two readings with each other; this pins the actual result, in
    // declared order, with the space kept and the brackets gone.
    EXPECT_EQ(db->tableFields(QStringLiteral("CON_AUTO")), (QStringList{QStringLiteral("ID"), QStringLiteral("Con Blanco")}));
}

// The columns of all tables read at once are the tables and columns asked one by one.
TEST(DaoDefinitions, TablesFieldsListsEveryTableAsTableFieldsDoes)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(storagetest::makeSampleDatabase(dir), false, false);
    db->execute(QString::fromUtf8("CREATE TABLE [Año] (Ejercicio TEXT, [Con Blanco] TEXT)"));
    db->execute(QStringLiteral("CREATE TABLE _kv_propia (A TEXT)"));
    db->execute(QStringLiteral("CREATE TABLE CON_AUTO (ID INTEGER PRIMARY KEY AUTOINCREMENT, B TEXT)"));
    // Built in the order of tableNames, so the comparison below also requires tablesFields to list
    // its tables in that order.
    QList<std::pair<QString, QStringList>> unoAUno;
    for (const QString& tabla : db->tableNames())
        unoAUno.append({tabla, db->tableFields(tabla)});
    EXPECT_EQ(db->tablesFields(), unoAUno);
    // Three sample tables plus Año and CON_AUTO make five; _kv_propia and sqlite_sequence are left
    // out. The fixed number also keeps the comparison above from passing on two empty lists.
    EXPECT_EQ(unoAUno.size(), 5);
}

TEST(DaoDefinitions, SavedQueriesRunWithAndWithoutParameters)
{
    kvtest::TempDir dir;
    // Opened for writing because createQueryDef stores a new query further down.
    const dao::DatabasePtr db = dao::Database::open(storagetest::makeSampleDatabase(dir), false, false);
    const dao::QueryDefPtr view = db->queryDef(QStringLiteral("lst02"));
    EXPECT_FALSE(view->hasParameters());
    EXPECT_EQ(view->openRecordset()->recordCount(), 3);

    const dao::QueryDefPtr q = db->queryDef(QStringLiteral("[DECLARADOS_DE]"));
    // Parameter names keep the spelling of the query, while setParameter accepts them in another
    // case and in brackets, as the calls below do.
    EXPECT_EQ(q->parameterNames(), (QStringList{QStringLiteral("NIF_DEC"), QStringLiteral("desde")}));
    q->setParameter(QStringLiteral("nif_dec"), QStringLiteral("99999999R"));
    // One of the two parameters is set at this point. The failed run leaves the query usable: the
    // value already given is kept, and adding the second is enough for the next run.
    try {
        q->openRecordset();
        FAIL() << "ran with a parameter missing";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::errTooFewParameters);
    }
    q->setParameter(QStringLiteral("[DESDE]"), std::int32_t(2));
    const dao::RecordsetPtr rs = q->openRecordset();
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("COD_REP")).toString(), QStringLiteral("12"));
    // A name the query does not declare is refused when it is set, not later when the query runs.
    EXPECT_THROW(q->setParameter(QStringLiteral("OTRO"), 1), vb::Error);

    // A query stored through the layer is found the same way.
    db->createQueryDef(QStringLiteral("PERSONA_POR_NIF"), QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = :NIF"));
    const dao::QueryDefPtr p = db->queryDef(QStringLiteral("persona_por_nif"));
    p->setParameter(QStringLiteral("NIF"), QStringLiteral("22222222J"));
    EXPECT_EQ(p->openRecordset()->value(0).toString(), QStringLiteral("O'BRIEN"));
}
