// Helpers for the object-definition tests.
#include "ObjectsFixture.h"

#include <gtest/gtest.h>

namespace objtest {

// The bytes are read once and used twice: searched for the table name, then run as the script. A
// missing fixture marks the test as failed but does not stop here, as EXPECT does not return.
dao::DatabasePtr fixtureDatabase(const kvtest::TempDir& dir, const QString& fixture)
{
    const QByteArray sql = kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/") + fixture);
    EXPECT_FALSE(sql.isEmpty()) << "fixture missing: " << fixture.toStdString();
    auto db = dao::Database::create(dir.file(QStringLiteral("TERCIOR10.MDB")));
    // A fixture that shows bad definitions brings its own table; the others use the shared one.
    if (!sql.contains("CREATE TABLE OBJETOS"))
        db->executeScript(kvtest::tablaObjetos());
    // Runs after the shared table exists, so a fixture without its own CREATE TABLE can insert
    // into OBJETOS.
    db->executeScript(QString::fromUtf8(sql));
    return db;
}

std::unique_ptr<Loaded> load(const QString& fixture)
{
    auto result = std::make_unique<Loaded>();
    result->db = fixtureDatabase(result->dir, fixture);
    result->loaded = result->gestor->booCargarGestorObjetos(result->db, QStringLiteral("OBJETOS"));
    return result;
}

kv::CollectionPtr row(std::initializer_list<std::pair<const char*, const char*>> columns)
{
    // The row gets these columns in this order, whatever order the caller lists them in.
    static const char* const all[] = {"OBJETO", "ORDEN", "CAMPO", "NUM", "LON_EXT", "LON_SAL", "CONTADOR",
                                      "CONTADOR_ALTERNATIVO", "TIPO", "TIPO_DATO", "TIPO_EXT", "TIPO_SAL",
                                      "MODALIDAD", "TAG", "OBLIGATORIO", "ADMITE_NEG", "DES_CAS", "DES_EUS",
                                      "VAL_DEF", "PARTIDA", "SUBPARTIDA", "DECIMALES", "VAR_XML"};
    auto r = kv::Collection::create();
    for (const char* name : all) {
        QString value;
        // There is no break, so when a column is given twice the last text wins. The comparison is
        // case-sensitive, and a name outside the list above adds nothing to the row.
        for (const auto& [column, text] : columns)
            if (qstrcmp(column, name) == 0)
                value = QString::fromUtf8(text);
        r->add(value, QString::fromLatin1(name));
    }
    return r;
}

QStringList boxLines()
{
    return kvtest::boxLines();
}

} // namespace objtest
