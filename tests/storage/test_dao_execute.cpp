// Statements: one per call, failure on error with the engine's numbers, Jet forms, amounts,
// transactions and whole-file copies.
#include "DaoDatabase.h"
#include "DaoErrors.h"
#include "DaoLiterals.h"
#include "StorageFixture.h"

#include <QFileInfo>
#include <sqlite3.h>
#include <gtest/gtest.h>

using storagetest::makeDatabase;
using storagetest::makeSampleDatabase;

namespace {

// Turns the outcome of a statement into a number that can be compared: 0 when it ran, otherwise
// the number of the vb::Error. An exception of another type is not caught and fails the test.
int executeError(dao::Database& db, const QString& sql)
{
    try {
        db.execute(sql);
        return 0;
    } catch (const vb::Error& e) {
        return e.number();
    }
}

// Reads the first column of the first row without checking eof, so the query must return a row. A
// count(*) without GROUP BY returns one even when nothing matches.
long long count(dao::Database& db, const QString& sql)
{
    return db.openRecordset(sql)->value(0).toLong();
}

} // namespace

// All cases run in turn on the same database, so the counts after the loop show whether a single
// one of them left a trace.
TEST(DaoExecute, FailuresMapToEngineNumbersAndChangeNothing)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(makeSampleDatabase(dir), false, false);
    // The expected numbers follow Jet rather than SQLite. An unknown column in an UPDATE, for
    // example, counts as a parameter nobody supplied, hence errTooFewParameters for NO_EXISTE. The
    // two foreign-key cases get different numbers: inserting a row whose parent is missing, and
    // deleting a parent that still has rows.
    struct Case {
        const char* sql;
        int expected;
    } cases[] = {
        {"INSERT INTO PERSONAS(NIF, NOMBRE) VALUES('11111111H', 'OTRA')", dao::errDuplicateKey},
        {"INSERT INTO PERSONAS(NIF, NOMBRE) VALUES('11111111h', 'CASE')", dao::errDuplicateKey},  // NOCASE key
        {"UPDATE PERSONAS SET NIF = '22222222J' WHERE NIF = '33333333P'", dao::errDuplicateKey},
        {"INSERT INTO DECLARADO(COD_OPER, NIF) VALUES(9, '00000000T')", dao::errRelatedRecordRequired},
        {"DELETE FROM PERSONAS WHERE NIF = '11111111H'", dao::errRelatedRecordsExist},
        {"INSERT INTO DECLARADO(COD_OPER, NIF) VALUES(9, NULL)", dao::errFieldRequired},
        {"DELETE FROM NO_EXISTE", dao::errTableNotFound},
        {"UPDATE PERSONAS SET NO_EXISTE = 1", dao::errTooFewParameters},
        {"UPDATE PERSONAS SET NOMBRE = 'X' WHERE", dao::errSyntax},
        {"DELETE FROM PERSONAS WHERE NIF = 'A'; DELETE FROM PERSONAS", dao::errTextAfterStatement},
        {"UPDATE PERSONAS SET NOMBRE = 'X'; -- comment\n; DROP TABLE PERSONAS", dao::errTextAfterStatement},
        {"SELECT * FROM PERSONAS", dao::errSelectInExecute},
        {"   ", dao::errInvalidSql},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(executeError(*db, QString::fromUtf8(c.sql)), c.expected);
    }
    // The multi-row update that failed half way changed nothing; the stacked statements ran none.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM PERSONAS")), 3);
    // Three of the statements above would have written 'X', among them the one followed by a
    // comment and a DROP. A count of 0 shows that the first statement of a refused text is not run
    // either.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM PERSONAS WHERE NOMBRE = 'X'")), 0);
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM DECLARADO")), 3);
    // A trailing ";" is one statement.
    EXPECT_EQ(executeError(*db, QStringLiteral("UPDATE PERSONAS SET PROVINCIA_COD = 2 WHERE NIF = '33333333P';")), 0);
    // Only the row '33333333P' matches, and the count belongs to the latest statement, not to the
    // sum of those before it.
    EXPECT_EQ(db->recordsAffected(), 1);
}

// Failures are told apart by SQLite's result codes and, for a statement SQLite refuses as plain
// wrong, by what the statement names that the schema lacks; never by SQLite's words, which a
// name in the statement can echo.
TEST(DaoExecute, FailuresAreClassifiedByCodeAndStatementNotByMessageText)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(makeSampleDatabase(dir), false, false);
    struct Case {
        const char* sql;
        int expected;
        const char* name;  // the name the error text carries ("" when none)
    } cases[] = {
        {"SELECT NIF FROM PERSONAS, NO_EXISTE", dao::errTableNotFound, "NO_EXISTE"},
        {"SELECT P.NIF FROM PERSONAS P JOIN [OTRA TABLA] O ON O.NIF = P.NIF", dao::errTableNotFound, "OTRA TABLA"},
        {"INSERT INTO main.NO_EXISTE (NIF) VALUES ('1')", dao::errTableNotFound, "NO_EXISTE"},
        {"INSERT INTO PERSONAS (NIF, [NO EXISTE]) VALUES ('1', 2)", dao::errUnknownInsertField, "NO EXISTE"},
        {"UPDATE PERSONAS SET NOMBRE = 'A', NO_EXISTE = (1) WHERE NIF = 'x'", dao::errTooFewParameters, "NO_EXISTE"},
        // Names that read like SQLite's own messages change nothing.
        {"SELECT [no such table] FROM PERSONAS", dao::errSyntax, ""},
        {"SELECT NIF FROM PERSONAS WHERE NOMBRE = [has no column named X]", dao::errSyntax, ""},
        {"SELECT [type mismatch] FROM PERSONAS", dao::errSyntax, ""},
        {"SELECT COUNT( FROM PERSONAS", dao::errSyntax, ""},
        // A Jet function's refusal carries its own result code.
        {"UPDATE PERSONAS SET NOMBRE = MID(NOMBRE, 0)", dao::errTypeMismatch, ""},
    };
    // Each text goes through execute, the SELECT ones too: a missing table or bad syntax is
    // reported ahead of errSelectInExecute, which the previous test gets for a valid SELECT.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        try {
            db->execute(QString::fromUtf8(c.sql));
            ADD_FAILURE() << "no failure";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), c.expected);
            // Cases with no name to look for are checked by number alone.
            if (*c.name) {
                // The name must stand between apostrophes or parentheses, so a message that merely
                // repeats the statement, where OTRA TABLA is in square brackets, does not pass.
                EXPECT_TRUE(e.description().contains(QLatin1Char('\'') + QString::fromUtf8(c.name) + QLatin1Char('\''))
                    || e.description().contains(QLatin1Char('(') + QString::fromUtf8(c.name) + QLatin1Char(')')))
                    << e.description().toStdString();
            }
        }
    }
    // The mapping is also checked directly, with codes that are awkward to provoke through a
    // statement.
    EXPECT_EQ(dao::mapSqliteError(SQLITE_ERROR, false), dao::errSyntax);
    EXPECT_EQ(dao::mapSqliteError(SQLITE_CONSTRAINT_UNIQUE, false), dao::errDuplicateKey);
    // SQLite has one code for both kinds of foreign-key failure, a missing parent and remaining
    // children. The second argument tells them apart: true gives errRelatedRecordsExist.
    EXPECT_EQ(dao::mapSqliteError(SQLITE_CONSTRAINT_FOREIGNKEY, true), dao::errRelatedRecordsExist);
    // This is an extended code of SQLITE_BUSY; it has to count as locked like the plain one.
    EXPECT_EQ(dao::mapSqliteError(SQLITE_BUSY_SNAPSHOT, false), dao::errLocked);
}

// Jet lets a statement name another file with IN 'path', write DELETE * and leave some keywords
// bare, none of which SQLite accepts as it stands.
TEST(DaoExecute, JetFormsAreAccepted)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(makeSampleDatabase(dir), false, false);
    // PERSONAS has the sample's three columns in reverse order here. A copy by position would put
    // the NIF into PROVINCIA_COD, which the reading below would show.
    const QString other = makeDatabase(dir, QStringLiteral("OTHER.MDB"), QStringLiteral(
        "CREATE TABLE PERSONAS(PROVINCIA_COD INTEGER, NOMBRE TEXT COLLATE NOCASE, NIF TEXT COLLATE NOCASE PRIMARY KEY);"
        "CREATE TABLE SOLO_NIF(NIF TEXT);"
        "INSERT INTO SOLO_NIF VALUES('X');"));

    // INSERT ... SELECT * into a table of another file, matched by column name, not position.
    db->execute(QStringLiteral("INSERT INTO [PERSONAS]  IN '") + other + QStringLiteral("' SELECT  * FROM [PERSONAS]"));
    {
        // The block closes this read-only connection before the following statements write to the
        // same file.
        const dao::DatabasePtr o = dao::Database::open(other, false, true);
        const auto rs = o->openRecordset(QStringLiteral("SELECT NIF, NOMBRE, PROVINCIA_COD FROM PERSONAS WHERE NIF = '22222222J'"));
        ASSERT_FALSE(rs->eof());
        EXPECT_EQ(rs->value(QStringLiteral("nombre")).toString(), QStringLiteral("O'BRIEN"));
        // The third selected column is PROVINCIA_COD, so 20 arriving here shows that each value
        // followed its column name.
        EXPECT_EQ(rs->value(2).toLong(), 20);
    }
    // Named columns with an alias; UPDATE and DELETE * in the other file.
    db->execute(QStringLiteral("UPDATE [PERSONAS]  IN '") + other + QStringLiteral("' SET NOMBRE = 'N'"));
    // Removes the 'X' row, so that the first row read from SOLO_NIF below can only come from the
    // INSERT that follows.
    db->execute(QStringLiteral("DELETE * FROM [SOLO_NIF]  IN '") + other + QStringLiteral("'"));
    // The source column is called NIF_DEC; its alias NIF is what matches it to the destination
    // column.
    db->execute(QStringLiteral("INSERT INTO [SOLO_NIF]  IN '") + other + QStringLiteral("' SELECT NIF_DEC AS NIF FROM DECLARADO WHERE COD_OPER = 3"));
    {
        const dao::DatabasePtr o = dao::Database::open(other, false, true);
        EXPECT_EQ(count(*o, QStringLiteral("SELECT count(*) FROM PERSONAS WHERE NOMBRE = 'N'")), 3);
        EXPECT_EQ(o->openRecordset(QStringLiteral("SELECT NIF FROM SOLO_NIF"))->value(0).toString(), QStringLiteral("88888888Y"));
    }
    // The source has a column the destination lacks: the insert fails and writes nothing.
    EXPECT_EQ(executeError(*db, QStringLiteral("INSERT INTO [SOLO_NIF] IN '") + other + QStringLiteral("' SELECT * FROM PERSONAS")),
              dao::errUnknownInsertField);
    // A missing other file is not created.
    EXPECT_EQ(executeError(*db, QStringLiteral("DELETE * FROM [SOLO_NIF] IN '") + dir.file(QStringLiteral("NONE.MDB")) + QStringLiteral("'")),
              dao::errFileNotFound);
    // SQLite creates a missing file on an ordinary open, so the error number alone would not show
    // that the folder was left as it was.
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("NONE.MDB"))));
    // A path with an apostrophe is a bound value, not SQL.
    const QString odd = makeDatabase(dir, QStringLiteral("O'NEIL.MDB"), QStringLiteral("CREATE TABLE SOLO_NIF(NIF TEXT);"));
    // Inside the statement the path is an SQL text literal, so its apostrophe is doubled:
    // O'NEIL.MDB is written O''NEIL.MDB. The real path stays in odd for the check afterwards.
    QString quoted = odd;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    db->execute(QStringLiteral("INSERT INTO [SOLO_NIF] IN '") + quoted + QStringLiteral("' SELECT NIF FROM PERSONAS"));
    EXPECT_EQ(count(*dao::Database::open(odd, false, true), QStringLiteral("SELECT count(*) FROM SOLO_NIF")), 3);

    // DELETE * FROM in the database itself; a column named INDEX written bare.
    db->execute(QStringLiteral("DELETE * FROM LISTA_MESES WHERE CODIGO = '1'"));
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM LISTA_MESES")), 1);
    // INDEX is an SQLite keyword and needs brackets in this script. The INSERT and SELECT that
    // follow leave it bare, in the column list, the select list and ORDER BY.
    db->executeScript(QStringLiteral("CREATE TABLE ANX_ORGANO([INDEX] INTEGER PRIMARY KEY, ORG_CAS TEXT);"));
    db->execute(QStringLiteral("INSERT INTO ANX_ORGANO (INDEX, ORG_CAS) VALUES (1, 'X')"));
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT INDEX, ORG_CAS FROM ANX_ORGANO ORDER BY INDEX"))->value(QStringLiteral("index")).toLong(), 1);
}

// Currency holds exactly four decimals, while SQLite computes fractions in binary floating point;
// the reading has to bring the value back to the exact amount.
TEST(DaoExecute, AmountsComeBackExactToFourDecimals)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(makeSampleDatabase(dir), false, false);
    db->executeScript(QStringLiteral("CREATE TABLE IMPORTES(ID INTEGER PRIMARY KEY, IMPORTE NUMERIC);"));
    // In floating point 0.1 + 0.2 gives 0.30000000000000004, which must read back as 0.3. The two
    // largest amounts have eleven digits before the point and four after, fifteen in all, which is
    // as many as a double keeps reliably.
    struct Case {
        const char* written;  // SQL expression
        const char* expected; // exact value
    } cases[] = {
        {"0.1 + 0.2", "0.3"},
        {"12345678901.2345", "12345678901.2345"},
        {"-99999999999.9999", "-99999999999.9999"},
        {"1500", "1500"},
        {"0.0001", "0.0001"},
        {"1234.5678 * 3", "3703.7034"},
    };
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        ++id;
        db->execute(QStringLiteral("INSERT INTO IMPORTES VALUES(%1, %2)").arg(id).arg(QString::fromUtf8(c.written)));
        const auto rs = db->openRecordset(QStringLiteral("SELECT IMPORTE FROM IMPORTES WHERE ID = %1").arg(id));
        // SQLite stores 1500 in a NUMERIC column as an integer, yet it must come back as Currency:
        // the declared type of the column decides, not the form in which the value is stored.
        ASSERT_EQ(rs->value(0).type(), kv::VarType::Currency);
        EXPECT_EQ(rs->value(0).toCurrency(), *kv::Currency::parse(QString::fromUtf8(c.expected)));
    }
    // A bound Currency is stored exact too, and the text form is the regional one.
    db->execute(QStringLiteral("INSERT INTO IMPORTES VALUES(?, ?)"),
                {{QString(), static_cast<std::int32_t>(99)}, {QString(), *kv::Currency::parse(QStringLiteral("7654321.0987"))}});
    const auto rs = db->openRecordset(QStringLiteral("SELECT IMPORTE FROM IMPORTES WHERE ID = 99"));
    // textOf writes a decimal comma, whereas number literals in SQL take a point.
    EXPECT_EQ(dao::textOf(rs->value(0)), QStringLiteral("7654321,0987"));
}

// The expected types come from the column declarations, so dates, amounts and flags return as such
// and not as whatever SQLite stores for them.
TEST(DaoExecute, ValuesReadBackByDeclaredType)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(makeSampleDatabase(dir), false, true);
    // COUNT(*) makes this an aggregate query with a single row. N is an expression and has no
    // declared type, so it covers the case where the type must come from the value itself.
    const auto rs = db->openRecordset(QStringLiteral(
        "SELECT COD_OPER, NIF, IMPORTE_OPER, FECHA, MARCA, COUNT(*) AS N FROM DECLARADO WHERE COD_OPER = 1"));
    EXPECT_EQ(rs->value(QStringLiteral("cod_oper")), kv::Variant(std::int32_t(1)));
    EXPECT_EQ(rs->value(QStringLiteral("NIF")), kv::Variant(QStringLiteral("11111111H")));
    EXPECT_EQ(rs->value(QStringLiteral("IMPORTE_OPER")).toCurrency(), *kv::Currency::parse(QStringLiteral("1500.25")));
    EXPECT_EQ(rs->value(QStringLiteral("FECHA")).toDate().date(), QDate(2010, 5, 3));
    EXPECT_EQ(rs->value(QStringLiteral("MARCA")), kv::Variant(true));
    EXPECT_EQ(rs->value(QStringLiteral("N")), kv::Variant(std::int32_t(1)));
    // The text form of a date is day/month/year: 3 May 2010 gives 03/05/2010.
    EXPECT_EQ(dao::textOf(rs->value(QStringLiteral("FECHA"))), QStringLiteral("03/05/2010"));
    EXPECT_EQ(dao::textOf(rs->value(QStringLiteral("IMPORTE_OPER"))), QStringLiteral("1500,25"));
    EXPECT_EQ(rs->recordCount(), 1);
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    // Past the last row there is no current record, so even a valid column index raises an error.
    // Callers must test eof before reading.
    EXPECT_THROW(rs->value(0), vb::Error);
    EXPECT_THROW(rs->value(QStringLiteral("NO_EXISTE")), vb::Error);
    const auto none = db->openRecordset(QStringLiteral("SELECT NIF FROM PERSONAS WHERE NIF = 'Z'"));
    EXPECT_TRUE(none->eof());
    // An empty result is at its beginning and its end at once, which is how DAO code recognises
    // it.
    EXPECT_TRUE(none->bof());
    EXPECT_EQ(none->recordCount(), 0);
}

TEST(DaoExecute, BoundValuesAndLiteralsCannotChangeTheStatement)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(makeSampleDatabase(dir), false, false);
    // Pasted between apostrophes without quoting, this text would close the literal and the VALUES
    // list, then empty the table and comment out the rest.
    const QString hostile = QStringLiteral("X'); DELETE FROM PERSONAS; --");
    // Parameters match without regard to case and with or without the colon: NIF serves :nif, and
    // :nombre serves :NOMBRE.
    db->execute(QStringLiteral("INSERT INTO PERSONAS(NIF, NOMBRE) VALUES(:nif, :NOMBRE)"),
                {{QStringLiteral("NIF"), QStringLiteral("44444444A")}, {QStringLiteral(":nombre"), hostile}});
    db->execute(QStringLiteral("INSERT INTO PERSONAS(NIF, NOMBRE) VALUES('55555555B', ") + dao::quoteText(hostile) + QLatin1Char(')'));
    // The three sample rows plus the two inserted make five, so the DELETE inside the text never
    // ran.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM PERSONAS")), 5);
    // The bound value and the quoted literal must have stored the same text for both rows to
    // match.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM PERSONAS WHERE NOMBRE = ") + dao::quoteText(hostile)), 2);
    // A parameter without a value is refused.
    EXPECT_EQ(executeError(*db, QStringLiteral("DELETE FROM PERSONAS WHERE NIF = :NIF")), dao::errTooFewParameters);

    // A number here is an optional minus, digits and, if there is a point, digits on both sides of
    // it. Thus -3.50 passes, while 3. and .5 do not, nor do exponents or a decimal comma.
    struct Literal {
        const char* text;
        bool number;
    } literals[] = {{"12", true}, {"-3.50", true}, {"0", true}, {"", false}, {"1e5", false}, {"1,5", false},
                    {"12 OR 1=1", false}, {"-", false}, {"3.", false}, {".5", false}};
    for (const Literal& l : literals) {
        SCOPED_TRACE(l.text);
        // checkedNumber must agree with isNumberLiteral: it returns accepted text unchanged, so
        // -3.50 keeps its final zero, and throws for the rest.
        EXPECT_EQ(dao::isNumberLiteral(QString::fromUtf8(l.text)), l.number);
        if (l.number)
            EXPECT_EQ(dao::checkedNumber(QString::fromUtf8(l.text)), QString::fromUtf8(l.text));
        else
            EXPECT_THROW(dao::checkedNumber(QString::fromUtf8(l.text)), vb::Error);
    }
    EXPECT_EQ(dao::quoteText(QStringLiteral("AB'C")), QStringLiteral("'AB''C'"));
    EXPECT_TRUE(dao::isTextLiteral(QStringLiteral("'AB''C'")));
    // The apostrophe after AB is not doubled and ends the literal there, leaving C' as stray SQL.
    // The next case fails for the same reason.
    EXPECT_FALSE(dao::isTextLiteral(QStringLiteral("'AB'C'")));
    EXPECT_FALSE(dao::isTextLiteral(QStringLiteral("'A' OR '1'='1'")));
    EXPECT_EQ(dao::dateLiteral(QDate(2010, 1, 9)), QStringLiteral("'2010-01-09'"));
}

// Texts come back as they were written, the byte-order mark and the two noncharacters included,
// whether they went in as literals or as bound values.
TEST(DaoExecute, TextsReadBackAsWritten)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(makeSampleDatabase(dir), false, false);
    // A text decoder may drop a leading U+FEFF as a byte-order mark or replace U+FFFE and U+FFFF.
    // The emoji takes two UTF-16 units and four bytes in UTF-8, so it tests the conversion both
    // ways.
    const QString texts[] = {
        QString(QChar(0xFEFF)) + QStringLiteral("INICIO"),
        QStringLiteral("A") + QChar(0xFFFE) + QStringLiteral("B") + QChar(0xFFFF),
        QStringLiteral("EMOJI ") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral(" ÑANDÚ"),
    };
    int n = 0;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // The counter advances here and is reused on the next line, giving the pairs L1 and B1, L2
        // and B2, so the keys never collide.
        const QString literalNif = QStringLiteral("L%1").arg(++n);
        const QString boundNif = QStringLiteral("B%1").arg(n);
        db->execute(QStringLiteral("INSERT INTO PERSONAS(NIF, NOMBRE) VALUES(") + dao::quoteText(literalNif) + QStringLiteral(", ")
                    + dao::quoteText(text) + QLatin1Char(')'));
        db->execute(QStringLiteral("INSERT INTO PERSONAS(NIF, NOMBRE) VALUES(:NIF, :NOMBRE)"),
                    {{QStringLiteral("NIF"), boundNif}, {QStringLiteral("NOMBRE"), text}});
        for (const QString& nif : {literalNif, boundNif}) {
            // UCASE is not an SQLite built-in, so its column sends the text through one more
            // conversion, into the function and back out.
            const auto rs = db->openRecordset(QStringLiteral("SELECT NOMBRE, UCASE(NOMBRE) AS U FROM PERSONAS WHERE NIF = ")
                                              + dao::quoteText(nif));
            EXPECT_EQ(rs->value(0).toString(), text);
            EXPECT_EQ(rs->value(1).toString(), text.toUpper());
        }
    }
}

TEST(DaoExecute, TransactionRollsBackUnlessCommitted)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(makeSampleDatabase(dir), false, false);
    {
        // Leaving the block without commit destroys the Transaction, and that rolls the deletion
        // back; an exception would take the same way out.
        dao::Transaction t(*db);
        db->execute(QStringLiteral("DELETE FROM LISTA_MESES"));
        EXPECT_TRUE(db->inTransaction());
    }
    EXPECT_FALSE(db->inTransaction());
    // Both rows are back, seen through the connection that had deleted them.
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM LISTA_MESES")), 2);
    {
        dao::Transaction t(*db);
        db->execute(QStringLiteral("DELETE FROM LISTA_MESES WHERE CODIGO = '1'"));
        t.commit();
    }
    EXPECT_EQ(count(*db, QStringLiteral("SELECT count(*) FROM LISTA_MESES")), 1);
    // A second connection cannot start writing while the immediate transaction is open.
    const dao::DatabasePtr other = dao::Database::open(db->path(), false, false);
    // Begins the write at once, before a statement needs it, which is why the other connection is
    // refused although this one has changed nothing. Declared last, it is destroyed first and
    // rolls back while its database is still open.
    dao::Transaction t(*db);
    // Limits the wait for the lock to 100 milliseconds, so the expected failure comes quickly.
    sqlite3_busy_timeout(other->handle(), 100);
    EXPECT_EQ(executeError(*other, QStringLiteral("DELETE FROM LISTA_MESES")), dao::errLocked);
}

TEST(DaoExecute, WholeFileCopiesGoThroughTheBackupInterface)
{
    kvtest::TempDir dir;
    const QString source = makeSampleDatabase(dir);
    const QString target = makeDatabase(dir, QStringLiteral("TARGET.MDB"), QStringLiteral("CREATE TABLE VIEJA(A);"));
    dao::copyDatabase(source, target);
    {
        const dao::DatabasePtr t = dao::Database::open(target, false, true);
        EXPECT_TRUE(t->hasTable(QStringLiteral("PERSONAS")));
        // The copy replaces the whole content of the target; tables found there before are not
        // merged with the new ones.
        EXPECT_FALSE(t->hasTable(QStringLiteral("VIEJA")));
        EXPECT_EQ(count(*t, QStringLiteral("SELECT count(*) FROM DECLARADO")), 3);
    }
    // A destination held by someone else is not overwritten.
    {
        // A shared open is enough to block the copy; the holder need not have the file
        // exclusively.
        const dao::DatabasePtr holder = dao::Database::open(target, false, false);
        try {
            dao::copyDatabase(source, target);
            ADD_FAILURE() << "copied over an open database";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), dao::errHeldExclusively);
        }
    }
    // Restoring into an open connection replaces its content.
    const QString empty = makeDatabase(dir, QStringLiteral("EMPTY.MDB"), QStringLiteral("CREATE TABLE SOLA(A);"));
    const dao::DatabasePtr db = dao::Database::open(target, false, false);
    // The same connection goes on being used: its next look at the schema must find the restored
    // tables and not the earlier ones.
    db->restoreFrom(empty);
    EXPECT_FALSE(db->hasTable(QStringLiteral("PERSONAS")));
    EXPECT_TRUE(db->hasTable(QStringLiteral("SOLA")));
}

namespace {

TEST(DaoExecute, AnAttachedFileIsReadUnderItsSchemaNameAndNeverWritten)
{
    kvtest::TempDir dir;
    // Both files have a table called T, so only the schema name, main or fuera, tells which one a
    // statement means.
    const QString other = makeDatabase(dir, QStringLiteral("OTRA.MDB"),
                                       QStringLiteral("CREATE TABLE T (A TEXT); INSERT INTO T VALUES ('otra');"));
    const QString path = makeDatabase(dir, QStringLiteral("PROPIA.MDB"), QStringLiteral("CREATE TABLE T (A TEXT);"));
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    db->attachReadOnly(other, "fuera");
    {
        // The attached file can be read inside a transaction on the main one, and the commit keeps
        // the copied row.
        dao::Transaction tr(*db);
        db->executeScript(QStringLiteral("INSERT INTO main.T SELECT A FROM fuera.T;"));
        tr.commit();
    }
    // main.T was created empty, so this row can only have come from the attached file.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT A FROM main.T"))->value(0).toString(), QStringLiteral("otra"));
    // The connection itself is open for writing; the refusal applies to the attached schema alone.
    EXPECT_THROW(db->executeScript(QStringLiteral("DELETE FROM fuera.T;")), vb::Error);
    db->detach("fuera");
    // After detach the schema name is unknown again, which frees it for the next attachReadOnly.
    EXPECT_THROW(db->openRecordset(QStringLiteral("SELECT A FROM fuera.T")), vb::Error);
    try {
        db->attachReadOnly(dir.file(QStringLiteral("FALTA.MDB")), "fuera");
        ADD_FAILURE() << "attached a missing file";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::errFileNotFound);
    }
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("FALTA.MDB")))) << "nothing created";
    // Read through a separate connection, the other file still has its one row: neither the copy
    // nor the refused DELETE changed it.
    EXPECT_EQ(count(*dao::Database::open(other, false, true), QStringLiteral("SELECT count(*) FROM T")), 1);
}

} // namespace
