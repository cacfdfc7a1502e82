// Statements run prepared with bound values, and read phases: one read transaction for many
// statements, ended around every write so that writes are seen by others as without the phase.
#include "DaoDatabase.h"
#include "DaoErrors.h"
#include "StorageFixture.h"

#include "core/Error.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>

using storagetest::makeDatabase;

namespace {

dao::BoundValue nulo() { return {}; }
const auto entero = dao::BoundValue::ofInteger;
const auto texto = dao::BoundValue::ofText;

// quote() and typeof() of every column of T's rows, by key.
QStringList filas(dao::Database& db)
{
    QStringList out;
    const dao::RecordsetPtr rs = db.openRecordset(
        QStringLiteral("SELECT K, quote(A) || ':' || typeof(A) || ' ' || quote(B) || ':' || typeof(B) FROM T ORDER BY K"));
    for (; !rs->eof(); rs->moveNext())
        out << dao::textOf(rs->value(0)) + QLatin1Char('=') + dao::textOf(rs->value(1));
    return out;
}

// A second connection that never waits for a lock: whether it can write now.
bool otroEscribe(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

int otroCuenta(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM T", -1, &st, nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

} // namespace

TEST(DaoPrepared, BoundValuesStoreWhatTheirLiteralsStore)
{
    kvtest::TempDir dir;
    const QString path = makeDatabase(dir, QStringLiteral("P.MDB"),
        QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, A NUMERIC, B TEXT);"));
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    // The same values once as literals, once bound (keys 1.. and 101..).
    struct Case {
        const char* literales;
        std::vector<dao::BoundValue> valores;
        const char* texto;
    };
    const Case cases[] = {
        { "NULL, NULL", { nulo(), nulo() }, "?, ?" },
        { "42, ''", { entero(42), texto(QString()) }, "?, ?" },
        { "-7, 'O''Neil Ñúñez'", { entero(-7), texto(QStringLiteral("O'Neil Ñúñez")) }, "?, ?" },
        { "12345678901.2345, '5'", { texto(QStringLiteral("12345678901.2345")), texto(QStringLiteral("5")) },
            "CAST(? AS REAL), ?" },
        { "-0.001, 'x''); DROP TABLE T; --'", { texto(QStringLiteral("-0.001")), texto(QStringLiteral("x'); DROP TABLE T; --")) },
            "CAST(? AS REAL), ?" },
        { "1500.00, '\xF0\x9F\x99\x82'", { texto(QStringLiteral("1500.00")), texto(QString::fromUtf8("\xF0\x9F\x99\x82")) },
            "CAST(? AS REAL), ?" },
    };
    int k = 0;
    for (const Case& c : cases) {
        ++k;
        db->execute(QStringLiteral("INSERT INTO T (K, A, B) VALUES (%1, %2)").arg(k).arg(QString::fromUtf8(c.literales)));
        std::vector<dao::BoundValue> valores { entero(100 + k) };
        valores.insert(valores.end(), c.valores.begin(), c.valores.end());
        db->executePrepared(QStringLiteral("INSERT INTO T (K, A, B) VALUES (?, %1)").arg(QString::fromUtf8(c.texto)),
            valores);
        EXPECT_EQ(db->recordsAffected(), 1);
    }
    QStringList todas = filas(*db);
    ASSERT_EQ(todas.size(), 2 * k);
    for (int i = 0; i < k; ++i)
        EXPECT_EQ(todas.at(i).section(QLatin1Char('='), 1), todas.at(k + i).section(QLatin1Char('='), 1)) << i + 1;

    // The kept statement runs again with other values; an UPDATE reports the rows it changed.
    db->executePrepared(QStringLiteral("UPDATE T SET B = ? WHERE K >= ?"), std::vector { texto(QStringLiteral("z")), entero(105) });
    EXPECT_EQ(db->recordsAffected(), 2);
    db->executePrepared(QStringLiteral("UPDATE T SET B = ? WHERE K >= ?"), std::vector { nulo(), entero(106) });
    EXPECT_EQ(db->recordsAffected(), 1);
    todas = filas(*db);
    EXPECT_EQ(todas.at(2 * k - 2), QStringLiteral("105=-0.001:real 'z':text"));
    EXPECT_EQ(todas.at(2 * k - 1), QStringLiteral("106=1500:integer NULL:null"));
}

// Texts bound side by side come back as they were, whatever characters they hold and wherever:
// ASCII only, a character above it first, last or alone, the first one above it (U+0080), one
// outside the basic plane, long ones (past the buffer's first size) and an empty one.
TEST(DaoPrepared, TextsBindAsTheyAreWhateverTheirCharacters)
{
    kvtest::TempDir dir;
    const QString path
        = makeDatabase(dir, QStringLiteral("P.MDB"), QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, A TEXT, B TEXT);"));
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    const QStringList textos { QStringLiteral("ZUBIZARRETA"), QString::fromUtf8("\xC3\x91" "ANDU"), QStringLiteral("\x7F"),
        QString::fromUtf8("IBON \xC3\x91"), QString(QChar(0x80)), QString::fromUtf8("a\xF0\x9F\x99\x82" "b"),
        QString(300, QLatin1Char('x')), QString::fromUtf8("\xE2\x82\xAC"), QString(2000, QLatin1Char('y')), QString(),
        QString(1500, QLatin1Char('z')), QString::fromUtf8("\xC3\xA9") + QString(1200, QLatin1Char('w')),
        QStringLiteral("FIN") };
    for (int i = 0; i + 1 < textos.size(); ++i)
        db->executePrepared(QStringLiteral("INSERT INTO T (K, A, B) VALUES (?, ?, ?)"),
            std::vector { entero(i), texto(textos.at(i)), texto(textos.at(i + 1)) });
    const dao::RecordsetPtr rs = db->openRecordset(QStringLiteral("SELECT K, A, B FROM T ORDER BY K"));
    int i = 0;
    for (; !rs->eof(); rs->moveNext(), ++i) {
        EXPECT_EQ(dao::textOf(rs->value(1)), textos.at(i)) << i;
        EXPECT_EQ(dao::textOf(rs->value(2)), textos.at(i + 1)) << i;
    }
    EXPECT_EQ(i, textos.size() - 1);
}

TEST(DaoPrepared, FailuresRaiseAsExecuteDoes)
{
    kvtest::TempDir dir;
    const QString path = makeDatabase(dir, QStringLiteral("P.MDB"),
        QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, A NUMERIC, B TEXT NOT NULL);"
                       "INSERT INTO T VALUES (1, 1, 'a');"));
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    const QString insert = QStringLiteral("INSERT INTO T (K, A, B) VALUES (?, ?, ?)");
    const auto numero = [&](std::vector<dao::BoundValue> v) {
        try {
            db->executePrepared(insert, v);
        } catch (const vb::Error& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(numero({ entero(1), nulo(), texto(QStringLiteral("b")) }), dao::errDuplicateKey);
    EXPECT_EQ(numero({ entero(2), nulo(), nulo() }), dao::errFieldRequired);
    // A count of values other than the statement's placeholders runs nothing.
    EXPECT_NE(numero({ entero(3), nulo() }), 0);
    EXPECT_EQ(numero({ entero(3), nulo(), texto(QStringLiteral("c")) }), 0);
    EXPECT_EQ(filas(*db).size(), 2);
}

TEST(DaoPrepared, FirstValueReadsWhatTheTableHoldsNow)
{
    kvtest::TempDir dir;
    const QString path = makeDatabase(
        dir, QStringLiteral("P.MDB"), QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, A NUMERIC, B TEXT);"));
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    const QString maximo = QStringLiteral("SELECT MAX(K) FROM T");
    const auto kind = [](const dao::BoundValue& v) { return static_cast<int>(v.kind); };
    // An empty table's maximum is Null.
    EXPECT_EQ(kind(db->firstValuePrepared(maximo)), kind(nulo()));

    // The kept statement follows every write, also inside a transaction, after a deletion and
    // after a rollback.
    db->execute(QStringLiteral("INSERT INTO T (K, A, B) VALUES (41, 2.5, 'x')"));
    EXPECT_EQ(db->firstValuePrepared(maximo).integer, 41);
    {
        dao::Transaction t(*db);
        db->executePrepared(QStringLiteral("INSERT INTO T (K) VALUES (?)"), std::vector { entero(90) });
        EXPECT_EQ(db->firstValuePrepared(maximo).integer, 90);
        db->execute(QStringLiteral("DELETE FROM T WHERE K = 90"));
        db->execute(QStringLiteral("INSERT INTO T (K) VALUES (60)"));
        EXPECT_EQ(db->firstValuePrepared(maximo).integer, 60);
    }
    EXPECT_EQ(db->firstValuePrepared(maximo).integer, 41);
    // Another connection's commit is read at once.
    ASSERT_TRUE(otroEscribe(path, "INSERT INTO T (K) VALUES (77)"));
    const dao::BoundValue leido = db->firstValuePrepared(maximo);
    EXPECT_EQ(kind(leido), kind(entero(0)));
    EXPECT_EQ(leido.integer, 77);

    // Values bound; a value that is no whole number comes as its text; no row is Null.
    const QString columna = QStringLiteral("SELECT %1 FROM T WHERE K = ?");
    EXPECT_EQ(
        db->firstValuePrepared(columna.arg(QStringLiteral("B")), std::vector { entero(41) }).text, QStringLiteral("x"));
    const dao::BoundValue real = db->firstValuePrepared(columna.arg(QStringLiteral("A")), std::vector { entero(41) });
    EXPECT_EQ(kind(real), kind(texto(QString())));
    EXPECT_EQ(real.text, QStringLiteral("2.5"));
    EXPECT_EQ(kind(db->firstValuePrepared(columna.arg(QStringLiteral("A")), std::vector { entero(5) })), kind(nulo()));

    // A statement that cannot run raises, as a query does.
    EXPECT_THROW(db->firstValuePrepared(QStringLiteral("SELECT MAX(K) FROM NINGUNA")), vb::Error);
}

TEST(DaoPrepared, ATextObjectRunAgainRunsWhatItSaysNow)
{
    kvtest::TempDir dir;
    const QString path
        = makeDatabase(dir, QStringLiteral("P.MDB"), QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, A, B);"));
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    // The statement's own text object, run again and again, then changed in place; others made
    // from it; the kept statements pushed out by many others; the schema changed.
    QString sql = QString::fromLatin1("INSERT INTO T (K, B) VALUES (?, 'a')");
    db->executePrepared(sql, std::vector { entero(1) });
    QString otra = sql;
    otra.replace(QStringLiteral("'a'"), QStringLiteral("'b'"));
    db->executePrepared(otra, std::vector { entero(2) });
    db->executePrepared(sql, std::vector { entero(3) });
    sql.replace(QStringLiteral("'a'"), QStringLiteral("'c'"));
    db->executePrepared(sql, std::vector { entero(4) });
    for (int i = 0; i < 80; ++i)
        db->firstValuePrepared(QStringLiteral("SELECT K FROM T WHERE K = %1").arg(i));
    db->executePrepared(sql, std::vector { entero(5) });
    db->execute(QStringLiteral("CREATE TABLE U (K INTEGER)"));
    db->executePrepared(sql, std::vector { entero(6) });
    db->executePrepared(otra, std::vector { entero(7) });
    EXPECT_EQ(filas(*db),
        (QStringList { QStringLiteral("1=NULL:null 'a':text"), QStringLiteral("2=NULL:null 'b':text"),
            QStringLiteral("3=NULL:null 'a':text"), QStringLiteral("4=NULL:null 'c':text"),
            QStringLiteral("5=NULL:null 'c':text"), QStringLiteral("6=NULL:null 'c':text"),
            QStringLiteral("7=NULL:null 'b':text") }));
}

TEST(DaoSavepoint, KeptSavepointsUndoOrKeepTheirWritesAndHoldNothingAfter)
{
    kvtest::TempDir dir;
    const QString path
        = makeDatabase(dir, QStringLiteral("P.MDB"), QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, A, B);"));
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    {
        dao::Transaction t(*db);
        // The same savepoint many times over, as a run of saves uses it: undone, kept, nested.
        for (int k = 1; k <= 6; ++k) {
            db->savepoint("KV_PRUEBA");
            db->executePrepared(QStringLiteral("INSERT INTO T (K) VALUES (?)"), std::vector { entero(k) });
            if (k % 2 == 0) {
                db->savepoint("KV_DENTRO");
                db->executePrepared(QStringLiteral("INSERT INTO T (K) VALUES (?)"), std::vector { entero(100 + k) });
                db->rollbackToSavepoint("KV_DENTRO");
            }
            if (k % 3 == 0)
                db->rollbackToSavepoint("KV_PRUEBA");
            else
                db->releaseSavepoint("KV_PRUEBA");
            EXPECT_TRUE(db->inTransaction());
        }
        // Releasing a savepoint that is not open raises, and the transaction goes on.
        EXPECT_THROW(db->releaseSavepoint("KV_NINGUNO"), vb::Error);
        EXPECT_TRUE(db->inTransaction());
        t.commit();
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(filas(*db),
        (QStringList { QStringLiteral("1=NULL:null NULL:null"), QStringLiteral("2=NULL:null NULL:null"),
            QStringLiteral("4=NULL:null NULL:null"), QStringLiteral("5=NULL:null NULL:null") }));
    // The kept statements hold no lock once the transaction ended.
    EXPECT_TRUE(otroEscribe(path, "INSERT INTO T (K) VALUES (50)"));
}

TEST(DaoReadPhase, ReadsHoldOneLockAndWritesRunAsWithoutThePhase)
{
    kvtest::TempDir dir;
    const QString path = makeDatabase(dir, QStringLiteral("P.MDB"),
        QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, A NUMERIC, B TEXT); INSERT INTO T VALUES (1, 1, 'a');"));
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    {
        const dao::ReadPhase fase(db);
        EXPECT_TRUE(db->inReadPhase());
        EXPECT_FALSE(db->inTransaction());
        EXPECT_EQ(filas(*db).size(), 1);
        // The phase reads under one shared lock: nobody else commits a write meanwhile.
        EXPECT_FALSE(otroEscribe(path, "INSERT INTO T VALUES (2, 2, 'b')"));

        // A write of the phase's connection is committed and seen at once, and afterwards the
        // phase reads in a new transaction, holding its lock again.
        db->execute(QStringLiteral("INSERT INTO T VALUES (3, 3, 'c')"));
        EXPECT_EQ(otroCuenta(path), 2);
        db->executePrepared(QStringLiteral("UPDATE T SET B = ? WHERE K = ?"), std::vector { texto(QStringLiteral("d")), entero(3) });
        EXPECT_EQ(filas(*db).size(), 2);
        EXPECT_FALSE(otroEscribe(path, "INSERT INTO T VALUES (4, 4, 'e')"));

        // A write transaction inside the phase is its own: savepoint-free, committed by its commit.
        {
            const dao::ReadPhase anidada(db);
            dao::Transaction t(*db);
            EXPECT_TRUE(db->inTransaction());
            db->execute(QStringLiteral("INSERT INTO T VALUES (5, 5, 'f')"));
            t.commit();
        }
        EXPECT_TRUE(db->inReadPhase());
        EXPECT_FALSE(db->inTransaction());
        EXPECT_EQ(otroCuenta(path), 3);
        // One rolled back leaves nothing behind and the phase reading.
        {
            dao::Transaction t(*db);
            db->execute(QStringLiteral("INSERT INTO T VALUES (6, 6, 'g')"));
        }
        EXPECT_EQ(filas(*db).size(), 3);
        EXPECT_FALSE(otroEscribe(path, "INSERT INTO T VALUES (7, 7, 'h')"));
    }
    // Ended, the phase holds nothing.
    EXPECT_FALSE(db->inReadPhase());
    EXPECT_TRUE(otroEscribe(path, "INSERT INTO T VALUES (8, 8, 'i')"));
    EXPECT_EQ(filas(*db).size(), 4);
    // No phase for a database that is not there.
    const dao::ReadPhase ninguna(nullptr);
}

namespace {

// A box whose user, while it waits, has another copy of the program write to the database.
class CajaConOtroUsuario : public platform::IMessageBoxHandler {
public:
    explicit CajaConOtroUsuario(QString path)
        : m_path(std::move(path))
    {
    }
    int show(const QString&, int style, const QString&) override
    {
        ++m_intentos;
        m_escribio = otroEscribe(m_path, ("INSERT INTO T VALUES (" + std::to_string(100 + m_intentos) + ", 1, 'x')").c_str());
        return platform::defaultAnswer(style);
    }
    bool m_escribio = false;

private:
    QString m_path;
    int m_intentos = 0;
};

} // namespace

TEST(DaoReadPhase, ABoxWaitingForTheUserHoldsNobodyBack)
{
    kvtest::TempDir dir;
    const QString path = makeDatabase(dir, QStringLiteral("P.MDB"),
        QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, A NUMERIC, B TEXT); INSERT INTO T VALUES (1, 1, 'a');"));
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    const auto caja = std::make_shared<CajaConOtroUsuario>(path);
    const auto anterior = platform::setMessageBoxHandler(caja);
    {
        const dao::ReadPhase fase(db);
        EXPECT_EQ(filas(*db).size(), 1);
        EXPECT_FALSE(otroEscribe(path, "INSERT INTO T VALUES (2, 2, 'b')"));
        // While the box waits, the other copy writes; after it the phase reads what it wrote and
        // holds its lock again.
        platform::MsgBox(QStringLiteral("¿Continuar?"), platform::vbYesNo);
        EXPECT_TRUE(caja->m_escribio);
        EXPECT_EQ(filas(*db).size(), 2);
        EXPECT_FALSE(otroEscribe(path, "INSERT INTO T VALUES (3, 3, 'c')"));
        // An input box lets go the same way.
        platform::setInputBoxHandler(nullptr);
        platform::InputBox(QStringLiteral("Nombre"));
        EXPECT_TRUE(otroEscribe(path, "INSERT INTO T VALUES (4, 4, 'd')"));
    }
    platform::setMessageBoxHandler(anterior);
    // A database that goes while in a phase is forgotten: a later box touches nothing of it.
    dao::Database::open(path, false, false)->beginReadPhase();
    platform::MsgBox(QStringLiteral("Fin"));
    EXPECT_TRUE(otroEscribe(path, "INSERT INTO T VALUES (5, 5, 'e')"));
}
