// Kept prepared statements: which literals are lifted out of a statement, and that statements
// sharing one prepared form still give each run its own values, across schema changes made by
// this connection or another one.
#include "DaoDatabase.h"
#include "DaoErrors.h"
#include "DaoStatements.h"
#include "StorageFixture.h"

#include <gtest/gtest.h>

using storagetest::makeDatabase;

namespace {

// Writes the literals on one line so that a case can state them as plain text: texts in quotes,
// numbers bare, a blank between them. Quotes inside a text are not doubled again, so SQL 'x''y',
// whose value is x'y, prints as 'x'y'. An empty list gives an empty string.
QString literales(const QList<dao::detail::Literal>& ls)
{
    QStringList out;
    for (const auto& l : ls)
        out << (l.isText ? QStringLiteral("'") + l.text + QStringLiteral("'") : QString::number(l.number));
    return out.join(QLatin1Char(' '));
}

} // namespace

TEST(DaoStatements, ComparedAndInsertedLiteralsAreLiftedOthersStay)
{
    struct Case {
        const char* sql;
        const char* lifted;
        const char* values;
    };
    // Each case gives the SQL, the form expected after lifting and the values taken out, in the
    // order of their question marks. A literal is lifted when it stands alone beside a comparison
    // or LIKE, or as an item of VALUES or SET. An inner SELECT follows the same rule inside WHERE
    // but stays whole among the result columns. The 21-digit number does not fit in 64 bits and
    // stays in the text, as does "a", which SQL reads as a name.
    const Case cases[] = {
        { "SELECT A FROM T WHERE N = 'x''y' AND C <> 5", "SELECT A FROM T WHERE N = ? AND C <> ?", "'x'y' 5" },
        { "SELECT A FROM T WHERE C >= 10 AND C <= 20 AND D != 'z' AND E LIKE 'A*'",
            "SELECT A FROM T WHERE C >= ? AND C <= ? AND D != ? AND E LIKE ?", "10 20 'z' 'A*'" },
        { "INSERT INTO T (A, B, C) VALUES ('a', 7, NULL)", "INSERT INTO T (A, B, C) VALUES (?, ?, NULL)", "'a' 7" },
        { "UPDATE T SET A = 'b', C = 3 WHERE K = 'k'", "UPDATE T SET A = ?, C = ? WHERE K = ?", "'b' 3 'k'" },
        // Result columns, ORDER BY positions, fractions, expressions and IN lists stay as written.
        { "SELECT 'x' = 'x', A FROM T ORDER BY 1", "SELECT 'x' = 'x', A FROM T ORDER BY 1", "" },
        { "SELECT (SELECT B FROM U WHERE U.K = 'q') FROM T", "SELECT (SELECT B FROM U WHERE U.K = 'q') FROM T", "" },
        { "SELECT A FROM T WHERE X = 1.5 OR Y = 2 + 3 OR Z IN ('a', 'b') OR W = -4",
            "SELECT A FROM T WHERE X = 1.5 OR Y = 2 + 3 OR Z IN ('a', 'b') OR W = -4", "" },
        { "SELECT A FROM T WHERE K = 'a' || 'b'", "SELECT A FROM T WHERE K = 'a' || 'b'", "" },
        { "SELECT A FROM T WHERE K = \"a\"", "SELECT A FROM T WHERE K = \"a\"", "" },
        { "SELECT A FROM T WHERE K = 123456789012345678901", "SELECT A FROM T WHERE K = 123456789012345678901", "" },
        // A statement with parameters of its own is left whole.
        { "SELECT A FROM T WHERE K = :K AND N = 'x'", "SELECT A FROM T WHERE K = :K AND N = 'x'", "" },
        { "SELECT A FROM T WHERE K = ? AND N = 'x'", "SELECT A FROM T WHERE K = ? AND N = 'x'", "" },
        { "SELECT A FROM T WHERE K IN (SELECT K FROM U WHERE N = 'x')",
            "SELECT A FROM T WHERE K IN (SELECT K FROM U WHERE N = ?)", "'x'" },
    };
    for (const Case& c : cases) {
        // A new list for each case, so values from one statement cannot show up in the next
        // comparison.
        QList<dao::detail::Literal> ls;
        EXPECT_EQ(dao::detail::liftLiterals(QString::fromUtf8(c.sql), ls).toStdString(), std::string(c.lifted));
        EXPECT_EQ(literales(ls).toStdString(), std::string(c.values)) << c.sql;
    }
}

// Statements that differ only in their literals are run many times on one connection, and any
// value left over from an earlier run would show as a wrong row, count or error.
TEST(DaoStatements, OneShapeManyValuesGivesEachRunItsOwnRows)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(
        makeDatabase(dir, QStringLiteral("a.db"),
            QStringLiteral("CREATE TABLE T (K TEXT COLLATE NOCASE PRIMARY KEY, N INTEGER, A NUMERIC);")),
        false, false);
    {
        dao::Transaction t(*db);
        // arg() replaces both %1 marks, so pass 7 inserts 'k7' and 7. Once lifted, all 200 inserts
        // have the same text, and only the bound values tell them apart.
        for (int i = 1; i <= 200; ++i)
            db->execute(QStringLiteral("INSERT INTO T (K, N, A) VALUES ('k%1', %1, 0)").arg(i));
        t.commit();
    }
    // The rows were stored as k7 and so on, so this matches only if the NOCASE collation of K
    // still applies when the value is bound and not written in the SQL.
    db->execute(QStringLiteral("UPDATE T SET A = 5 WHERE K = 'K7'"));
    EXPECT_EQ(db->recordsAffected(), 1);
    // Takes i = 1, 38, 75, 112, 149 and 186. The text changes only in the key, so a result kept
    // from the previous pass would give the wrong N.
    for (int i = 1; i <= 200; i += 37) {
        const auto rs = db->openRecordset(QStringLiteral("SELECT N, A FROM T WHERE K = 'K%1'").arg(i));
        ASSERT_FALSE(rs->eof()) << i;
        EXPECT_EQ(rs->value(0).toLong(), i);
    }
    // N = 7 and N = 8 share one form. Only k7 was updated, so a stale value would give 5 for both
    // queries.
    EXPECT_EQ(dao::textOf(db->openRecordset(QStringLiteral("SELECT A FROM T WHERE N = 7"))->value(0)),
        QStringLiteral("5"));
    EXPECT_EQ(dao::textOf(db->openRecordset(QStringLiteral("SELECT A FROM T WHERE N = 8"))->value(0)),
        QStringLiteral("0"));
    EXPECT_TRUE(db->openRecordset(QStringLiteral("SELECT N FROM T WHERE K = 'K999'"))->eof());
    // A refused row is refused every time, with the same number.
    for (int i = 0; i < 2; ++i) {
        // K1 collides with k1 because the key ignores case. The second pass shows that a failed
        // run leaves the shared statement fit to run again and to report the same error.
        try {
            db->execute(QStringLiteral("INSERT INTO T (K, N, A) VALUES ('K1', 1, 0)"));
            ADD_FAILURE() << "duplicate accepted";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), dao::errDuplicateKey);
        }
    }
    // A value that would read as a column or a keyword stays a value.
    db->execute(QStringLiteral("INSERT INTO T (K, N, A) VALUES ('N', 9, 0)"));
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT N FROM T WHERE K = 'N'"))->value(0).toLong(), 9);
}

TEST(DaoStatements, SchemaChangesByEitherConnectionAnswerAsAFreshStatement)
{
    kvtest::TempDir dir;
    const QString path
        = makeDatabase(dir, QStringLiteral("a.db"), QStringLiteral("CREATE TABLE T (K TEXT, N INTEGER);"));
    const auto db = dao::Database::open(path, false, false);
    const auto otra = dao::Database::open(path, false, false);
    db->execute(QStringLiteral("INSERT INTO T (K, N) VALUES ('a', 1)"));
    // Run once before the other connection touches the table, so that db already has a statement
    // of this form when the schema changes under it.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT N FROM T WHERE K = 'a'"))->value(0).toLong(), 1);

    // Another connection drops the table and makes it again with another column.
    otra->execute(QStringLiteral("DROP TABLE T"));
    otra->execute(QStringLiteral("CREATE TABLE T (K TEXT, M INTEGER)"));
    otra->execute(QStringLiteral("INSERT INTO T (K, M) VALUES ('a', 2)"));
    // Zero stands for no error raised, both here and for fresco.
    int numero = 0;
    try {
        db->openRecordset(QStringLiteral("SELECT N FROM T WHERE K = 'a'"));
    } catch (const vb::Error& e) {
        numero = e.number();
    }
    int fresco = 0;
    try {
        // This connection has not run the query before, so its error number is the one a newly
        // prepared statement gives. The value 'b' in place of 'a' does not change the form.
        otra->openRecordset(QStringLiteral("SELECT N FROM T WHERE K = 'b'"));
    } catch (const vb::Error& e) {
        fresco = e.number();
    }
    // Without this check the comparison below would also pass if neither query failed, since both
    // numbers would be 0.
    EXPECT_NE(fresco, 0);
    EXPECT_EQ(numero, fresco);
    // The failed query must not spoil the connection: db now sees the new column and the row
    // written by otra.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT M FROM T WHERE K = 'a'"))->value(0).toLong(), 2);

    // This connection changes the schema: what it kept is dropped.
    db->execute(QStringLiteral("DROP TABLE T"));
    db->execute(QStringLiteral("CREATE TABLE T (K TEXT, M TEXT)"));
    db->execute(QStringLiteral("INSERT INTO T (K, M) VALUES ('a', 'x')"));
    // The same SQL text returned the number 2 above. After the table is rebuilt it must read the
    // new row, now with M as text.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT M FROM T WHERE K = 'a'"))->value(0).toString(), QStringLiteral("x"));
    db->close();
    EXPECT_FALSE(db->isOpen());
}
