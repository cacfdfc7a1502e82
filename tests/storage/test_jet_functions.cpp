// The engine functions and LIKE patterns that statements use, evaluated by SQLite.
#include "DaoDatabase.h"
#include "DaoJetSql.h"
#include "StorageFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The expression is what follows SELECT, so it may carry its own FROM and WHERE, as the DECLARADO
// cases do.
struct Case {
    const char* expression;
    const char* expected;  // the value's text, "NULL" for Null, "ERR" for a failure
};

// Reads the first column of the first row. Null is tested before the text is taken, which keeps it
// apart from an empty string: MID('ABC', 5, 2) gives "" and MID(NULL, 1, 2) gives "NULL". Only a
// vb::Error becomes "ERR"; another exception leaves the function and fails the test.
QString evaluate(dao::Database& db, const QString& expression)
{
    try {
        const kv::Variant v = db.openRecordset(QStringLiteral("SELECT ") + expression)->value(0);
        return v.isNull() ? QStringLiteral("NULL") : dao::textOf(v);
    } catch (const vb::Error&) {
        return QStringLiteral("ERR");
    }
}

} // namespace

TEST(JetFunctions, AnswerAsTheEngineDid)
{
    // Declared before the database pointer, so it is destroyed after it; keep this order.
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(storagetest::makeSampleDatabase(dir), false, false);
    // VAL reads a point as the decimal sign and stops at a comma, so '1,5' gives 1, while the text
    // of a value is written with a comma: '-3.5' comes out as -3,5. Dates are read day first, so
    // 03/05/2010 is the 3rd of May, and a day the month lacks is an error. LEN counts characters,
    // not UTF-8 bytes: 'ñandú' is 5. ISNUMERIC answers -1 for true, but NOT is SQLite's own
    // operator and answers 1.
    const Case cases[] = {
        {"VAL('12')", "12"},
        {"VAL(' 1 2 ')", "12"},
        {"VAL('12A')", "12"},
        {"VAL('A12')", "0"},
        {"VAL('')", "0"},
        {"VAL('-3.5')", "-3,5"},
        {"VAL('1,5')", "1"},
        {"VAL(7)", "7"},
        {"VAL(NULL)", "NULL"},
        {"MID('99FR', 1, 2)", "99"},
        {"MID('ABCDEF', 3)", "CDEF"},
        {"MID('ABC', 5, 2)", ""},
        {"MID('ABC', 2, 10)", "BC"},
        {"MID('ABC', 0, 1)", "ERR"},
        {"MID(NULL, 1, 2)", "NULL"},
        {"mid(12345, 2, 2)", "23"},
        {"UCASE('niño ß')", "NIÑO ß"},
        {"LCASE('ÁRBOL')", "árbol"},
        {"LEN('  ab ')", "5"},
        {"LEN('ñandú')", "5"},
        {"LEN(NULL)", "NULL"},
        {"TRIM('  99ES  ')", "99ES"},
        {"LTRIM('  a ')", "a "},
        {"RTRIM('  a ')", "  a"},
        {"TRIM(NULL)", "NULL"},
        {"ISNUMERIC('12')", "-1"},
        {"ISNUMERIC(' 1,5 ')", "-1"},
        {"ISNUMERIC('1.234,5')", "-1"},
        {"ISNUMERIC('-7')", "-1"},
        {"ISNUMERIC('1E3')", "-1"},
        {"ISNUMERIC('&H1F')", "-1"},
        {"ISNUMERIC('12A')", "0"},
        {"ISNUMERIC('')", "0"},
        {"ISNUMERIC(NULL)", "0"},
        {"ISNUMERIC(3.5)", "-1"},
        {"NOT ISNUMERIC('T1')", "1"},
        {"CDATE('03/05/2010')", "2010-05-03"},
        {"CDATE('3/5/10')", "2010-05-03"},
        {"CDATE('31/12/2010 10:20:30')", "2010-12-31 10:20:30"},
        {"CDATE('2010-05-03')", "2010-05-03"},
        {"CDATE('31/02/2010')", "ERR"},
        {"CDATE('mañana')", "ERR"},
        {"CDATE(NULL)", "NULL"},
        {"MAX(VAL(COD_REP)) FROM DECLARADO WHERE NIF_DEC = '99999999R'", "12"},
        {"COUNT(*) FROM DECLARADO WHERE FECHA >= CDATE('01/05/2010')", "2"},
        {"SUM(IMPORTE_OPER) FROM DECLARADO WHERE COD_OPER < 3", "1500,35"},
        {"COUNT(*) FROM DECLARADO WHERE MID(PROVINCIA_PAIS_COD,1,2) = '99' AND TRIM(PROVINCIA_PAIS_COD) NOT LIKE '99ES'", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(evaluate(*db, QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected));
    }
}

TEST(JetFunctions, LikePatterns)
{
    // In these patterns * stands for any run of characters, even an empty one, ? for exactly one,
    // # for one digit and [!A-C] for one character outside the range. % and _ are ordinary
    // characters, so '50%' does not match 500. Case is ignored.
    struct LikeCase {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"ABC", "*B*", true},      {"abc", "*B*", true},     {"ABC", "A?C", true},   {"AC", "A?C", false},
        {"A1C", "A#C", true},      {"AXC", "A#C", false},    {"B", "[A-C]", true},   {"D", "[A-C]", false},
        {"D", "[!A-C]", true},     {"50%", "50%", true},     {"500", "50%", false},  {"A_B", "A_B", true},
        {"AXB", "A_B", false},     {"99ES", "99ES", true},   {"99FR", "99ES", false}, {"", "*", true},
        {"ABCABC", "*ABC", true},  {"ABCAB", "*ABC", false}, {"IDENT-1", "IDENT*", true},
    };
    for (const LikeCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " LIKE " + c.pattern);
        // The pattern is the first argument and the text the second, the reverse of the order in
        // the table and in SQL.
        EXPECT_EQ(dao::jet::likeMatch(QString::fromUtf8(c.pattern), QString::fromUtf8(c.text)), c.match);
    }
    // The operator uses the same patterns inside SQLite.
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(storagetest::makeSampleDatabase(dir), false, true);
    // SQLite's built-in LIKE takes * as a plain character, so the count of 1 depends on the
    // replaced operator.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT count(*) FROM PERSONAS WHERE NOMBRE LIKE '*brien*'"))->value(0).toLong(), 1);
    // A pattern bound as a parameter must work like one written in the statement. The parameter is
    // given with an empty name, for the unnamed ? placeholder.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT count(*) FROM PERSONAS WHERE NIF LIKE ?"),
                                {{QString(), QStringLiteral("1111????H")}})->value(0).toLong(), 1);
}

TEST(JetFunctions, RewritingLeavesLiteralsAndNamesAlone)
{
    // The output is compared to the blank: a removed part leaves the spaces on both sides of it.
    // Two before IN and one after its path make the three before SELECT. The attach path comes
    // without its quotes and with '' reduced to one quote; it is empty when the statement names no
    // other database. IN followed by a parenthesis is the ordinary operator, and INDEX is
    // bracketed as a column but not after CREATE.
    struct RewriteCase {
        const char* in;
        const char* out;
        const char* attach;
    } cases[] = {
        {"DELETE * FROM [T]", "DELETE  FROM [T]", ""},
        {"SELECT 'DELETE * FROM X' FROM T", "SELECT 'DELETE * FROM X' FROM T", ""},
        {"INSERT INTO [T]  IN 'C:/a b/O''X.MDB' SELECT * FROM [T]", "INSERT INTO kvext.[T]   SELECT * FROM [T]", "C:/a b/O'X.MDB"},
        {"UPDATE [T] IN '/x.mdb' SET A = 'IN ''y'''", "UPDATE kvext.[T]  SET A = 'IN ''y'''", "/x.mdb"},
        {"SELECT A FROM T WHERE A IN ('1','2')", "SELECT A FROM T WHERE A IN ('1','2')", ""},
        {"SELECT INDEX, [INDEX] FROM X", "SELECT [INDEX], [INDEX] FROM X", ""},
        {"CREATE INDEX I ON T(A)", "CREATE INDEX I ON T(A)", ""},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.in);
        const dao::jet::Rewritten r = dao::jet::rewrite(QString::fromUtf8(c.in));
        EXPECT_EQ(r.sql, QString::fromUtf8(c.out));
        EXPECT_EQ(r.attachPath, QString::fromUtf8(c.attach));
    }
    // A name inside a literal is no parameter. Names that differ only in case count once, in the
    // spelling met first, so :Nif and :nif give the single entry Nif.
    EXPECT_EQ(dao::jet::parameterNames(QStringLiteral("SELECT ':X' FROM T WHERE A = :Nif AND B = :nif OR C = :Otro")),
              (QStringList{QStringLiteral("Nif"), QStringLiteral("Otro")}));
}

// The token places the statement path reads are the tokens of the tokenizer, and the places left
// by rewriting are those of the rewritten text.
TEST(JetFunctions, TokenPlacesMatchTheTokenizer)
{
    // Unclosed quotes and brackets, an empty text and one of blanks only are here because both
    // readers must agree on malformed input too.
    const char* const statements[] = {
        "SELECT A, [B C], \"D\", `E` FROM T WHERE N = 'x''y' AND M LIKE 'a*' -- note\n AND Z = :P",
        "INSERT INTO T (A, B) VALUES (5000.0000, 'O''X') /* c */ ;",
        "DELETE * FROM [T] WHERE INDEX = 3",
        "UPDATE [T] IN '/x.mdb' SET A = 'IN ''y'''",
        "SELECT 'unterminated''",
        "SELECT [open",
        "SELECT 1e5, .5, @a, $b, ?, a.b FROM T WHERE X<>1 AND Y<=2 AND Ñ = 'ñ€'",
        "",
        "   ",
    };
    for (const char* text : statements) {
        SCOPED_TRACE(text);
        const QString sql = QString::fromUtf8(text);
        const QList<dao::jet::Token> tokens = dao::jet::tokenize(sql);
        dao::jet::Spans spans;
        dao::jet::scan(sql, spans);
        // ASSERT rather than EXPECT, since the loop indexes both lists by the same position and
        // lists of different length would be read past the end. It leaves the whole test, so later
        // statements are not tried.
        ASSERT_EQ(spans.size(), tokens.size());
        for (qsizetype i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].kind, tokens[i].kind);
            EXPECT_EQ(spans[i].start, tokens[i].start);
            EXPECT_EQ(spans[i].length, tokens[i].length);
            EXPECT_EQ(dao::jet::tokenText(sql, spans[i]), tokens[i].text);
        }
        dao::jet::Spans after;
        const dao::jet::Rewritten r = dao::jet::rewrite(sql, after);
        // Both overloads must yield the same text; the one with spans adds only the places.
        EXPECT_EQ(r.sql, dao::jet::rewrite(sql).sql);
        const QList<dao::jet::Token> rewritten = dao::jet::tokenize(r.sql);
        ASSERT_EQ(after.size(), rewritten.size());
        // The starts are checked against a fresh tokenizing of the rewritten text, which catches
        // places not shifted after a part was removed or a kvext. prefix inserted.
        for (qsizetype i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].start, rewritten[i].start);
    }
}

// A statement the engine cannot take for its length or its nesting is "query too complex" (3360),
// whatever SQLite's own words were; an ordinary syntax error stays 3075.
TEST(JetFunctions, StatementsTooLongOrTooDeepAreTooComplex)
{
    kvtest::TempDir dir;
    const dao::DatabasePtr db = dao::Database::open(storagetest::makeSampleDatabase(dir), false, false);
    // Gives 0 when the statement opens without error, so a statement wrongly accepted also fails
    // the comparison with an error number.
    auto numero = [&](const QString& sql) {
        try {
            (void)db->openRecordset(sql);
            return 0;
        } catch (const vb::Error& e) {
            return e.number();
        }
    };
    QString profundo = QStringLiteral("1");
    // Each turn wraps the text once more: 1, (1 + 1), ((1 + 1) + 1). At 1200 levels it exceeds
    // SQLite's default expression depth limit of 1000.
    for (int i = 0; i < 1200; ++i)
        profundo = QStringLiteral("(") + profundo + QStringLiteral(" + 1)");
    EXPECT_EQ(numero(QStringLiteral("SELECT ") + profundo), dao::errQueryTooComplex);
    // The limit holds for this connection from here on. It must come after the nesting check,
    // whose statement of over 7000 characters would otherwise be refused for its length and no
    // longer test the depth.
    sqlite3_limit(db->handle(), SQLITE_LIMIT_SQL_LENGTH, 200);
    EXPECT_EQ(numero(QStringLiteral("SELECT '") + QString(400, QLatin1Char('x')) + QStringLiteral("'")),
              dao::errQueryTooComplex);
    // At 10 characters this is well inside the lowered limit, so only the missing operand can make
    // it fail.
    EXPECT_EQ(numero(QStringLiteral("SELECT 1 +")), dao::errSyntax);
}
