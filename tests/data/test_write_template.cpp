// Keys, relationships and saved queries of the write-database template, on a fresh copy.
#include "DataFixture.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using datatest::Db;

namespace {

// Every test works on its own copy in a temporary folder, so rows it adds or deletes never reach
// the built template or another test.
class WriteCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = m_dir.file("TERCIOW10.MDB");
        ASSERT_TRUE(QFile::copy(datatest::builtDatabase("TERCIOW10VB.MDB"), path));
        // The copy inherits the template's permissions, so write access is granted before the
        // database is opened for writing.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        m_db = std::make_unique<Db>(path, true);
    }

    // Two filers; the first declares a party with a tax id, a party without one (internal id),
    // and an operation with two rentals.
    void loadSample()
    {
        // Persons come first, then filers, operations and rentals, since the foreign keys refuse a
        // row whose parent is not there yet. The counts and sums in the tests rest on these rows:
        // operations of 12000.5, 4000 and 5000, and two rentals that both belong to operation 1. A
        // failed ASSERT leaves only this helper, not the calling test.
        for (const char* sql : {
                 "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'EMPRESA UNO SA')",
                 "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'EMPRESA DOS SL')",
                 "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES, PAIS_COD)"
                 " VALUES ('33333333P', 'LOPEZ GARCIA ANA', 48, 'ORVALIA', '0')",
                 "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('~~0000002', 'SIN NIF SA')",
                 "INSERT INTO DECLARANTE (NIF, TIPO_DEC, MARCA) VALUES ('11111111H', 'N', '')",
                 "INSERT INTO DECLARANTE (NIF, TIPO_DEC) VALUES ('22222222J', 'N')",
                 "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER,"
                 " IMPORTE_OPER, EJ_DEVENGO, PROVINCIA_PAIS_COD)"
                 " VALUES (1, '11111111H', '33333333P', '0', 'B', 'A', 12000.5, 0, '48   ')",
                 "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER,"
                 " IMPORTE_OPER, EJ_DEVENGO) VALUES (2, '11111111H', '~~0000002', '0', 'A', 'N', 4000, 0)",
                 "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER,"
                 " IMPORTE_OPER, EJ_DEVENGO) VALUES (3, '11111111H', '33333333P', '0', 'B', 'A', 5000, 2009)",
                 "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, VIA)"
                 " VALUES (1, 1, 6000, 2, 'MAYOR')",
                 "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, VIA)"
                 " VALUES (2, 1, 6000.5, 2, 'NUEVA')"})
            ASSERT_EQ(m_db->exec(sql), SQLITE_OK) << sql << ": " << sqlite3_errmsg(m_db->handle());
    }

    // Declared before m_db and therefore destroyed after it, so the database is closed before its
    // folder goes.
    kvtest::TempDir m_dir;
    // A pointer because the database can only be opened once SetUp has copied the file.
    std::unique_ptr<Db> m_db;
};

} // namespace

TEST_F(WriteCopy, DuplicateKeysAreRefusedAsDuplicates)
{
    loadSample();
    struct Case {
        const char* what;
        const char* sql;
    };
    // Every parent row these inserts name exists, so only the key can refuse them. '11111111h'
    // clashes with '11111111H', so case does not count in the key. Operation 1 is refused under
    // another filer and rental 2 under another operation: COD_OPER and COD_ARREN are unique on
    // their own, not per parent.
    const Case cases[] = {
        {"person", "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111h', 'OTRA')"},
        {"filer", "INSERT INTO DECLARANTE (NIF) VALUES ('22222222J')"},
        {"submitter", "INSERT INTO PRESENTADOR (COD_PRESENTADOR) VALUES ('PRESENTADOR')"},
        {"operation", "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF) VALUES (1, '22222222J', '33333333P')"},
        {"rental", "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER) VALUES (2, 3)"},
    };
    // loadSample adds no submitter, so the first row is stored here for the submitter case to
    // clash with.
    ASSERT_EQ(m_db->exec("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '11111111H')"),
              SQLITE_OK);
    for (const auto& c : cases) {
        const int rc = m_db->exec(c.sql);
        // SQLite reports a duplicate with one code for a primary key and another for a unique
        // index; both count, while a foreign-key failure does not.
        EXPECT_TRUE(rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_UNIQUE)
            << c.what << ": " << rc;
    }
}

TEST_F(WriteCopy, RelationshipsKeepDeclaredDataConsistent)
{
    loadSample();
    // A filer or a party needs its person row: the "related record required" case.
    EXPECT_EQ(m_db->exec("INSERT INTO DECLARANTE (NIF) VALUES ('44444444A')"), SQLITE_CONSTRAINT_FOREIGNKEY);
    EXPECT_EQ(m_db->exec("UPDATE DECLARANTE SET NIF = '44444444A' WHERE NIF = '22222222J'"),
              SQLITE_CONSTRAINT_FOREIGNKEY);
    // The filer exists here and only the party's person row does not, so this tests the party's
    // relationship alone.
    EXPECT_EQ(m_db->exec("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF) VALUES (9, '22222222J', '55555555K')"),
              SQLITE_CONSTRAINT_FOREIGNKEY);
    // A rental needs its operation.
    EXPECT_EQ(m_db->exec("INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER) VALUES (9, 99)"),
              SQLITE_CONSTRAINT_FOREIGNKEY);

    // A filer's tax-id change carries its operations along.
    ASSERT_EQ(m_db->exec("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('44444444A', 'EMPRESA UNO SA')"), SQLITE_OK);
    ASSERT_EQ(m_db->exec("UPDATE DECLARANTE SET NIF = '44444444A' WHERE NIF = '11111111H'"), SQLITE_OK);
    // All three sample operations belonged to the renamed filer, so all three must show the new
    // NIF and none the old one.
    EXPECT_EQ(m_db->value("SELECT COUNT(*) FROM DECLARADO WHERE NIF_DEC = '44444444A'"), "3");
    EXPECT_EQ(m_db->value("SELECT COUNT(*) FROM DECLARADO WHERE NIF_DEC = '11111111H'"), "0");

    // Deleting an operation deletes its rentals; deleting a filer its operations and rentals.
    ASSERT_EQ(m_db->exec("DELETE FROM DECLARADO WHERE COD_OPER = 1"), SQLITE_OK);
    EXPECT_EQ(m_db->value("SELECT COUNT(*) FROM ARRENDAMIENTO"), "0");
    // Takes the two remaining operations with it; the other filer has none, so the whole table is
    // empty.
    ASSERT_EQ(m_db->exec("DELETE FROM DECLARANTE WHERE NIF = '44444444A'"), SQLITE_OK);
    EXPECT_EQ(m_db->value("SELECT COUNT(*) FROM DECLARADO"), "0");
    // Person rows stay: they may be shared with other roles.
    EXPECT_EQ(m_db->value("SELECT COUNT(*) FROM PERSONAS"), "5");
}

TEST_F(WriteCopy, ListViewsShowTheRowsTheirWindowsExpect)
{
    loadSample();
    EXPECT_EQ(m_db->rows("SELECT C010_NIF, C020_NOMBRE FROM LST01 ORDER BY C010_NIF"),
              (datatest::Rows{{"11111111H", "EMPRESA UNO SA"}, {"22222222J", "EMPRESA DOS SL"}}));

    // Read by position: 2 NIF, 3 COD_REP, 9 province-or-country code.
    const auto lst02 = m_db->rows("SELECT * FROM LST02 WHERE NIF_DEC = '11111111H' ORDER BY NOMBRE, COD_REP, COD_OPER");
    ASSERT_EQ(lst02.size(), 3u);
    // Positions count from 0 here, so mid(1, 4) is columns 2 to 5: NIF, COD_REP, COD_OPER and
    // NOMBRE. Reordering the view's columns breaks this and the ninth-column check below.
    EXPECT_EQ(lst02[0].mid(1, 4), (QStringList{"33333333P", "0", "1", "LOPEZ GARCIA ANA"}));
    // The code comes back with its trailing spaces, five characters as stored.
    EXPECT_EQ(lst02[0].value(8), "48   ");
    EXPECT_EQ(lst02[2].value(4), "SIN NIF SA");

    // Rentals with their party's keys; only operation 1 has rentals.
    EXPECT_EQ(m_db->column("SELECT COD_ARREN FROM LST04 WHERE COD_OPER = 1 ORDER BY COD_ARREN"),
              (QStringList{"1", "2"}));
    EXPECT_EQ(m_db->rows("SELECT NIF_DEC, NIF, COD_REP, VIA FROM LST03 WHERE COD_ARREN = 2"),
              (datatest::Rows{{"11111111H", "33333333P", "0", "NUEVA"}}));

    // Only key B, type A, accrued in the year or without year may take rentals.
    EXPECT_EQ(m_db->column("SELECT COD_OPER FROM LST05 WHERE NIF_DEC = '11111111H'"), QStringList{"1"});

    // The import's reference list and the party list blank internal ids where shown.
    EXPECT_EQ(m_db->value("SELECT NIF_VISIBLE FROM LST02 WHERE COD_OPER = 2"), "");
    EXPECT_EQ(m_db->value("SELECT NIF_VISIBLE FROM LST02 WHERE COD_OPER = 1"), "33333333P");
    EXPECT_EQ(m_db->value("SELECT COUNT(*) FROM LST07"), "3");
}

TEST_F(WriteCopy, FilingViewsCountRecordsPerFiler)
{
    loadSample();
    // The year is stored only with the submitter, yet LST06 below must show 2010 for both filers.
    ASSERT_EQ(m_db->exec("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, EJERCICIO)"
                         " VALUES ('PRESENTADOR', '22222222J', 2010)"), SQLITE_OK);
    // Only the first filer gets a destination, so the second one tests the blank case.
    ASSERT_EQ(m_db->exec("UPDATE DECLARANTE SET DESTINO = 'P', FECHA = '10/02/2011' WHERE NIF = '11111111H'"),
              SQLITE_OK);
    // Three operations and two rentals; a filer with nothing declared counts 0.
    EXPECT_EQ(m_db->rows("SELECT NIF, NUM_TOTAL_REG FROM CS_LISTA_REG_DEC ORDER BY NIF"),
              (datatest::Rows{{"11111111H", "5"}, {"22222222J", "0"}}));
    // 'P' is translated into its description; a filer without a destination keeps its row, with
    // both columns blank.
    EXPECT_EQ(m_db->rows("SELECT NIF, EJERCICIO, NOMBRE, DESTINO, DESTINO_CAS FROM LST06 ORDER BY NIF"),
              (datatest::Rows{{"11111111H", "2010", "EMPRESA UNO SA", "P", "Presentación en papel"},
                              {"22222222J", "2010", "EMPRESA DOS SL", "", ""}}));
    EXPECT_EQ(m_db->rows("SELECT * FROM RESUMEN_PRESENTADOR"), (datatest::Rows{{"22222222J", "EMPRESA DOS SL"}}));
    // 12000.5 + 4000 + 5000 = 21000.5: the operation accrued in 2009 is included and the rental
    // amounts are not added on top.
    EXPECT_EQ(m_db->value("SELECT IMP_OPER_DEC FROM RESUMEN_DECLARANTES WHERE NIF = '11111111H'"), "21000.5");
    EXPECT_EQ(m_db->value("SELECT TIPO_OPER_DES FROM CONSULTA_DDOS_EUS WHERE COD_OPER = 1"), "Errentamendua");
    EXPECT_EQ(m_db->value("SELECT COUNT(*) FROM CONSULTA_ARREN WHERE NIF_DEC = '11111111H'"), "2");
}
