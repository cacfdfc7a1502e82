// Table and saved-query definitions: names without case and in brackets, views and parameter queries.
#include "DaoDatabase.h"
#include "StorageFixture.h"

#include <gtest/gtest.h>

TEST(DaoDefinitions, TablesAndQueriesAreFoundByNameInAnyCaseAndBrackets)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(storagetest::makeSampleDatabase(dir), false, true);
    // The names are expected in alphabetical order, although the script creates PERSONAS first,
    // and without the view or the _KV_QUERYDEFS table.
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

    // The view comes before the stored query, so this list is not alphabetical as a whole.
    // _KV_QUERYDEFS supplies the second name.
    EXPECT_EQ(db->queryNames(), (QStringList{QStringLiteral("LST02"), QStringLiteral("DECLARADOS_DE")}));
    EXPECT_TRUE(db->hasQuery(QStringLiteral("[lst02]")));
    EXPECT_TRUE(db->hasQuery(QStringLiteral("declarados_de")));
    EXPECT_FALSE(db->hasQuery(QStringLiteral("PERSONAS")));
    EXPECT_EQ(db->queryDef(QStringLiteral("[LST02]"))->fieldNames(),
              (QStringList{QStringLiteral("NIF"), QStringLiteral("NOMBRE"), QStringLiteral("COD_REP"), QStringLiteral("NIF_DEC")}));
    EXPECT_EQ(db->queryDef(QStringLiteral("DECLARADOS_DE"))->fieldNames(), (QStringList{QStringLiteral("NIF"), QStringLiteral("COD_REP")}));
    try {
        db->queryDef(QStringLiteral("NO_EXISTE"));
        // FAIL() records the failure and returns from the test; it does not throw a vb::Error, so
        // the catch below cannot hide it.
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::errItemNotFound);
    }
}

TEST(DaoDefinitions, SavedQueriesRunWithAndWithoutParameters)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(storagetest::makeSampleDatabase(dir), false, false);
    const dao::QueryDefPtr view = db->queryDef(QStringLiteral("lst02"));
    EXPECT_FALSE(view->hasParameters());
    // Three DECLARADO rows each join exactly one PERSONAS row, NIF being the key there, which
    // gives 3.
    EXPECT_EQ(view->openRecordset()->recordCount(), 3);

    const dao::QueryDefPtr q = db->queryDef(QStringLiteral("[DECLARADOS_DE]"));
    // Names are reported without the colon, in the order they appear in the SQL, and with the case
    // written there.
    EXPECT_EQ(q->parameterNames(), (QStringList{QStringLiteral("NIF_DEC"), QStringLiteral("desde")}));
    q->setParameter(QStringLiteral("nif_dec"), QStringLiteral("99999999R"));
    // Only one of the two parameters has a value at this point, so opening must fail instead of
    // running with desde as null.
    try {
        q->openRecordset();
        FAIL() << "ran with a parameter missing";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::errTooFewParameters);
    }
    // Setting the missing value is enough: the same object runs after the failed attempt and still
    // has its first value. Operations 1 and 2 have NIF_DEC 99999999R, and COD_OPER >= 2 leaves
    // only operation 2, whose COD_REP is 12.
    q->setParameter(QStringLiteral("[DESDE]"), std::int32_t(2));
    const dao::RecordsetPtr rs = q->openRecordset();
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("COD_REP")).toString(), QStringLiteral("12"));
    // A name the query does not have is an error, so a mistyped parameter is not silently ignored.
    EXPECT_THROW(q->setParameter(QStringLiteral("OTRO"), 1), vb::Error);

    // A query stored through the layer is found the same way.
    db->createQueryDef(QStringLiteral("PERSONA_POR_NIF"), QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = :NIF"));
    const dao::QueryDefPtr p = db->queryDef(QStringLiteral("persona_por_nif"));
    p->setParameter(QStringLiteral("NIF"), QStringLiteral("22222222J"));
    EXPECT_EQ(p->openRecordset()->value(0).toString(), QStringLiteral("O'BRIEN"));
}
