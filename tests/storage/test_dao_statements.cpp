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
        // Fractions go only as items of a plain INSERT's VALUES list, read by SQLite from their text.
        { "INSERT INTO T (A, B, C) VALUES (5000.0000, 'x', 0.5)",
            "INSERT INTO T (A, B, C) VALUES (CAST(? AS REAL), ?, CAST(? AS REAL))", "'5000.0000' 'x' '0.5'" },
        { "INSERT INTO T (A, B) VALUES (-1.5, 2.5 * 2)", "INSERT INTO T (A, B) VALUES (-1.5, 2.5 * 2)", "" },
        { "INSERT INTO T (A, B) VALUES (1e5, 1.5e3)", "INSERT INTO T (A, B) VALUES (1e5, 1.5e3)", "" },
        { "INSERT INTO T (A) SELECT 1.5 FROM U WHERE V = 2.5", "INSERT INTO T (A) SELECT 1.5 FROM U WHERE V = 2.5",
            "" },
        { "UPDATE T SET A = 1.5 WHERE B = 2.5", "UPDATE T SET A = 1.5 WHERE B = 2.5", "" },
    };
    for (const Case& c : cases) {
        QList<dao::detail::Literal> ls;
        EXPECT_EQ(dao::detail::liftLiterals(QString::fromUtf8(c.sql), ls).toStdString(), std::string(c.lifted));
        EXPECT_EQ(literales(ls).toStdString(), std::string(c.values)) << c.sql;
    }
}

TEST(DaoStatements, OneShapeManyValuesGivesEachRunItsOwnRows)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(
        makeDatabase(dir, QStringLiteral("a.db"),
            QStringLiteral("CREATE TABLE T (K TEXT COLLATE NOCASE PRIMARY KEY, N INTEGER, A NUMERIC);")),
        false, false);
    {
        dao::Transaction t(*db);
        for (int i = 1; i <= 200; ++i)
            db->execute(QStringLiteral("INSERT INTO T (K, N, A) VALUES ('k%1', %1, 0)").arg(i));
        t.commit();
    }
    db->execute(QStringLiteral("UPDATE T SET A = 5 WHERE K = 'K7'"));
    EXPECT_EQ(db->recordsAffected(), 1);
    for (int i = 1; i <= 200; i += 37) {
        const auto rs = db->openRecordset(QStringLiteral("SELECT N, A FROM T WHERE K = 'K%1'").arg(i));
        ASSERT_FALSE(rs->eof()) << i;
        EXPECT_EQ(rs->value(0).toLong(), i);
    }
    EXPECT_EQ(dao::textOf(db->openRecordset(QStringLiteral("SELECT A FROM T WHERE N = 7"))->value(0)),
        QStringLiteral("5"));
    EXPECT_EQ(dao::textOf(db->openRecordset(QStringLiteral("SELECT A FROM T WHERE N = 8"))->value(0)),
        QStringLiteral("0"));
    EXPECT_TRUE(db->openRecordset(QStringLiteral("SELECT N FROM T WHERE K = 'K999'"))->eof());
    // A refused row is refused every time, with the same number.
    for (int i = 0; i < 2; ++i) {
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

// A fraction bound from its text stores what the literal stores, in columns of every affinity:
// the same type and, for numbers, the same value to the last bit.
TEST(DaoStatements, LiftedFractionsStoreWhatTheLiteralStores)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(makeDatabase(dir, QStringLiteral("f.db"),
                                            QStringLiteral("CREATE TABLE T (K TEXT, N INTEGER, C CURRENCY, R REAL, "
                                                           "X TEXT, B BLOB, S);")),
        false, false);
    const char* const valores[] = { "5000.0000", "0.1", "5001.0100", "123456789.123456789", "0.30000000000000004",
        "1.00000000000000000001", "3.14159265358979323846264338327950288", "99999999999999999999.5", "7.0" };
    for (const char* v : valores) {
        const QString lista = QStringLiteral("%1, %1, %1, %1, %1, %1").arg(QString::fromLatin1(v));
        // Through the kept, lifted form; then with the literal read by the parser (a SELECT stays whole).
        db->execute(QStringLiteral("INSERT INTO T (K, N, C, R, X, B, S) VALUES ('kept', %1)").arg(lista));
        db->execute(QStringLiteral("INSERT INTO T (K, N, C, R, X, B, S) SELECT 'literal', %1").arg(lista));
        const auto rs = db->openRecordset(QStringLiteral(
            "SELECT count(*) FROM T a, T b WHERE a.K = 'kept' AND b.K = 'literal' AND a.N IS b.N AND "
            "typeof(a.N) = typeof(b.N) AND a.C IS b.C AND typeof(a.C) = typeof(b.C) AND a.R IS b.R AND "
            "a.X IS b.X AND typeof(a.X) = typeof(b.X) AND a.B IS b.B AND typeof(a.B) = typeof(b.B) AND "
            "a.S IS b.S AND typeof(a.S) = typeof(b.S)"));
        EXPECT_EQ(rs->value(0).toLong(), 1) << v;
        db->execute(QStringLiteral("DELETE FROM T"));
    }
}

TEST(DaoStatements, SchemaChangesByEitherConnectionAnswerAsAFreshStatement)
{
    kvtest::TempDir dir;
    const QString path
        = makeDatabase(dir, QStringLiteral("a.db"), QStringLiteral("CREATE TABLE T (K TEXT, N INTEGER);"));
    const auto db = dao::Database::open(path, false, false);
    const auto otra = dao::Database::open(path, false, false);
    db->execute(QStringLiteral("INSERT INTO T (K, N) VALUES ('a', 1)"));
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT N FROM T WHERE K = 'a'"))->value(0).toLong(), 1);

    // Another connection drops the table and makes it again with another column.
    otra->execute(QStringLiteral("DROP TABLE T"));
    otra->execute(QStringLiteral("CREATE TABLE T (K TEXT, M INTEGER)"));
    otra->execute(QStringLiteral("INSERT INTO T (K, M) VALUES ('a', 2)"));
    int numero = 0;
    try {
        db->openRecordset(QStringLiteral("SELECT N FROM T WHERE K = 'a'"));
    } catch (const vb::Error& e) {
        numero = e.number();
    }
    int fresco = 0;
    try {
        otra->openRecordset(QStringLiteral("SELECT N FROM T WHERE K = 'b'"));
    } catch (const vb::Error& e) {
        fresco = e.number();
    }
    EXPECT_NE(fresco, 0);
    EXPECT_EQ(numero, fresco);
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT M FROM T WHERE K = 'a'"))->value(0).toLong(), 2);

    // This connection changes the schema: what it kept is dropped.
    db->execute(QStringLiteral("DROP TABLE T"));
    db->execute(QStringLiteral("CREATE TABLE T (K TEXT, M TEXT)"));
    db->execute(QStringLiteral("INSERT INTO T (K, M) VALUES ('a', 'x')"));
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT M FROM T WHERE K = 'a'"))->value(0).toString(), QStringLiteral("x"));
    db->close();
    EXPECT_FALSE(db->isOpen());
}

// A text bound from a lifted literal stores what the literal read by the parser stores: the same
// type and the same bytes, for doubled apostrophes, an empty text and characters beyond ASCII.
TEST(DaoStatements, LiftedTextsStoreWhatTheLiteralStores)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(
        makeDatabase(dir, QStringLiteral("t.db"), QStringLiteral("CREATE TABLE T (K TEXT, X TEXT, N NUMERIC, S);")),
        false, false);
    const QString valores[] = { QStringLiteral("O''BRIEN"), QStringLiteral(""), QStringLiteral("''"),
        QStringLiteral("''''x''"), QStringLiteral("IÑIGO ZURIÑE"), QStringLiteral("5 €"),
        QString::fromUtf8("\xF0\x9F\x98\x80 a"), QString(QChar(0xFEFF)) + QStringLiteral("x"),
        QString(QChar(0xFFFE)), QStringLiteral("12"), QStringLiteral("-0.50"), QString(QChar(0xD800)) };
    const int n = static_cast<int>(std::size(valores));
    for (int i = 0; i < n; ++i) {
        const QString& v = valores[i];
        SCOPED_TRACE(v.toStdString());
        // Its neighbours in the same statement: each value bound from its own place.
        const QString lista = QStringLiteral("'%1', '%2', '%3'").arg(v, valores[(i + 1) % n], valores[(i + 5) % n]);
        db->execute(QStringLiteral("INSERT INTO T (K, X, N, S) VALUES ('kept', %1)").arg(lista));
        db->execute(QStringLiteral("INSERT INTO T (K, X, N, S) SELECT 'literal', %1").arg(lista));
        const auto rs = db->openRecordset(QStringLiteral(
            "SELECT count(*) FROM T a, T b WHERE a.K = 'kept' AND b.K = 'literal' AND a.X IS b.X AND "
            "hex(a.X) = hex(b.X) AND a.N IS b.N AND typeof(a.N) = typeof(b.N) AND a.S IS b.S AND "
            "typeof(a.S) = typeof(b.S)"));
        EXPECT_EQ(rs->value(0).toLong(), 1);
        // Compared as a lifted value, the text finds its row.
        EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT count(*) FROM T WHERE X = '%1' AND S = '%2'")
                                        .arg(v, valores[(i + 5) % n]))
                      ->value(0)
                      .toLong(),
            2);
        db->execute(QStringLiteral("DELETE FROM T"));
    }
}

// More shapes than are kept: the least recently used go, and every run still gets its own rows.
TEST(DaoStatements, ShapesBeyondTheKeptOnesStillAnswer)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(
        makeDatabase(dir, QStringLiteral("s.db"), QStringLiteral("CREATE TABLE T (K TEXT, N INTEGER);")), false, false);
    {
        dao::Transaction t(*db);
        for (int i = 0; i < 100; ++i)
            db->execute(QStringLiteral("INSERT INTO T (K, N) VALUES ('k%1', %1)").arg(i));
        t.commit();
    }
    for (int vuelta = 0; vuelta < 3; ++vuelta)
        for (int i = 0; i < 100; i += 3) {
            // A shape of its own per i: the column list grows with i.
            QString columnas = QStringLiteral("N");
            for (int c = 0; c < i % 90; ++c)
                columnas += QStringLiteral(", K");
            const auto rs = db->openRecordset(QStringLiteral("SELECT %1 FROM T WHERE K = 'k%2'").arg(columnas).arg(i));
            ASSERT_FALSE(rs->eof()) << i;
            EXPECT_EQ(rs->value(0).toLong(), i);
            EXPECT_EQ(rs->fieldCount(), 1 + i % 90);
        }
}

// A kept statement's result columns follow the table when another connection changes it: by the
// second run at the latest, names, declared types and value kinds are a fresh statement's.
TEST(DaoStatements, KeptResultColumnsFollowSchemaChanges)
{
    kvtest::TempDir dir;
    const QString path = makeDatabase(dir, QStringLiteral("c.db"),
        QStringLiteral("CREATE TABLE T (K TEXT, A NUMERIC); INSERT INTO T VALUES ('a', 5);"));
    const auto db = dao::Database::open(path, false, false);
    const QString sql = QStringLiteral("SELECT * FROM T WHERE K = 'a'");
    for (int i = 0; i < 2; ++i) {
        const auto rs = db->openRecordset(sql);
        EXPECT_EQ(rs->fieldNames(), (QStringList { QStringLiteral("K"), QStringLiteral("A") }));
        EXPECT_EQ(rs->value(1).type(), kv::VarType::Currency);
    }
    {
        const auto otra = dao::Database::open(path, false, false);
        otra->execute(QStringLiteral("DROP TABLE T"));
        otra->execute(QStringLiteral("CREATE TABLE T (K TEXT, A TEXT, Z INTEGER)"));
        otra->execute(QStringLiteral("INSERT INTO T VALUES ('a', '5', 7)"));
    }
    const auto fresca = dao::Database::open(path, false, true)->openRecordset(sql);
    ASSERT_EQ(fresca->fieldCount(), 3);
    for (int i = 0; i < 2; ++i) {
        try {
            (void)db->openRecordset(sql);
        } catch (const vb::Error&) {
            // The first run after the change may refuse the statement: a fresh one answers next.
        }
    }
    const auto rs = db->openRecordset(sql);
    EXPECT_EQ(rs->fieldNames(), fresca->fieldNames());
    EXPECT_EQ(rs->fieldType(1), fresca->fieldType(1));
    EXPECT_EQ(rs->value(1).type(), fresca->value(1).type());
    EXPECT_EQ(rs->value(1).type(), kv::VarType::String);
    EXPECT_EQ(rs->value(2).toLong(), 7);
}

// Rows read in one go give each column the value a read of that row alone gives, also where a
// column repeats the row before's bytes, changes storage class, or holds a text of a kind
// (date, amount) that converts.
TEST(DaoStatements, RepeatedTextsReadAsEachRowAlone)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(makeDatabase(dir, QStringLiteral("r.db"),
                                            QStringLiteral("CREATE TABLE R (N INTEGER PRIMARY KEY, T TEXT, "
                                                           "D DATETIME, M CURRENCY, X);")),
        false, false);
    const char* filas[] = {
        "1, 'abc', '2010-05-31', '12,50', 'abc'",
        "2, 'abc', '2010-05-31', '12,50', 'abc'",
        "3, 'abd', '2010-05-31 10:00:00', '12.50', X'616263'",
        "4, 'abd', '10:00:00', 'x', X'616263'",
        "5, '', '', '', X''",
        "6, '', '', '', ''",
        "7, NULL, NULL, NULL, NULL",
        "8, '', 'no es fecha', 7, 7",
        "9, 'ñandú', 'no es fecha', 7, '7'",
        "10, 'ñandú', '2010-05-31', '7', 7.5",
        "11, char(65279) || 'x', '2010-05-31', '7', '7.5'",
        "12, char(65279) || 'x', '2010-05-31', '7', '7.5'",
        "13, 'x', '2010-05-31', '7', '7.5'",
    };
    for (const char* f : filas)
        db->execute(QStringLiteral("INSERT INTO R (N, T, D, M, X) VALUES (") + QString::fromUtf8(f)
            + QLatin1Char(')'));
    const auto todas = db->openRecordset(QStringLiteral("SELECT T, D, M, X FROM R ORDER BY N"));
    ASSERT_EQ(todas->recordCount(), static_cast<int>(std::size(filas)));
    for (int n = 1; n <= todas->recordCount(); ++n) {
        SCOPED_TRACE(n);
        const auto sola = db->openRecordset(QStringLiteral("SELECT T, D, M, X FROM R WHERE N = %1").arg(n));
        ASSERT_EQ(sola->recordCount(), 1);
        for (int c = 0; c < 4; ++c) {
            const kv::Variant& a = todas->row(n - 1)[static_cast<std::size_t>(c)];
            const kv::Variant& b = sola->row(0)[static_cast<std::size_t>(c)];
            EXPECT_EQ(a.typeNumber(), b.typeNumber()) << c;
            EXPECT_TRUE(a == b) << c;
        }
    }
    // The same bytes give the same value; another kind of column converts them its own way.
    EXPECT_EQ(todas->row(0)[1].typeNumber(), kv::Variant(QDateTime()).typeNumber());
    EXPECT_TRUE(todas->row(0)[0].isString());
    EXPECT_TRUE(todas->row(11)[0] == todas->row(10)[0]);
    EXPECT_EQ(todas->row(11)[0].toString().size(), 2);
}

// Texts that come back among a few others (codes, keys) share one value per text, repeats apart
// included; a column whose texts seldom repeat still reads each row right once it stops looking
// back, runs of one text included.
TEST(DaoStatements, TextsAmongFewOthersShareOneValue)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(makeDatabase(dir, QStringLiteral("p.db"),
                                            QStringLiteral("CREATE TABLE P (N INTEGER PRIMARY KEY, COD TEXT, "
                                                           "NOMBRE TEXT, M CURRENCY);")),
        false, false);
    const int filas = 1500;
    db->beginImmediate();
    for (int n = 1; n <= filas; ++n) {
        // Twelve codes in turn; names all different but for a run of one name near the end; amounts
        // stored as texts among five.
        const QString nombre = n > 1400 && n <= 1410 ? QStringLiteral("MISMO") : QStringLiteral("NOMBRE %1").arg(n);
        db->execute(QStringLiteral("INSERT INTO P (N, COD, NOMBRE, M) VALUES (:N, :C, :NOMBRE, :M)"),
            { { QStringLiteral("N"), n }, { QStringLiteral("C"), QStringLiteral("C%1").arg(n * 7 % 12) },
                { QStringLiteral("NOMBRE"), nombre }, { QStringLiteral("M"), QStringLiteral("%1,5").arg(n % 5) } });
    }
    db->commit();
    const auto todas = db->openRecordset(QStringLiteral("SELECT COD, NOMBRE, M FROM P ORDER BY N"));
    ASSERT_EQ(todas->recordCount(), filas);
    for (int n : { 1, 2, 13, 511, 512, 513, 700, 1400, 1401, 1405, 1410, 1411, filas }) {
        SCOPED_TRACE(n);
        const auto sola = db->openRecordset(QStringLiteral("SELECT COD, NOMBRE, M FROM P WHERE N = %1").arg(n));
        for (std::size_t c = 0; c < 3; ++c) {
            const kv::Variant& a = todas->row(n - 1)[c];
            EXPECT_EQ(a.typeNumber(), sola->row(0)[c].typeNumber()) << c;
            EXPECT_TRUE(a == sola->row(0)[c]) << c;
        }
    }
    // Row 13 has row 1's code, eleven rows apart: one text for both.
    EXPECT_EQ(todas->row(12)[0].toString(), todas->row(0)[0].toString());
    EXPECT_EQ(todas->row(12)[0].toString().constData(), todas->row(0)[0].toString().constData());
    EXPECT_EQ(todas->row(1200)[0].toString().constData(), todas->row(1212)[0].toString().constData());
    EXPECT_EQ(todas->row(1409)[1].toString().constData(), todas->row(1400)[1].toString().constData());
}
