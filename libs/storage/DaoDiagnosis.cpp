// What a statement that SQLite refused to prepare is missing, found from the statement itself and
// the schema (never from SQLite's message): a table, a column of an INSERT list or a column an
// UPDATE sets.
#include "DaoInternal.h"
#include "DaoErrors.h"
#include "DaoJetSql.h"

#include <QSet>

namespace dao::detail {

namespace {

using jet::isName;
using jet::isSymbol;
using jet::isWord;
using jet::Token;

// The schemas of the connection (main, temp, attached) as SQLite names them.
QStringList schemas(sqlite3* db)
{
    QStringList out;
    Stmt st;
    if (sqlite3_prepare_v2(db, "PRAGMA database_list", -1, &st.p, nullptr) != SQLITE_OK)
        return out;
    while (sqlite3_step(st.p) == SQLITE_ROW)
        out.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.p, 1))));
    return out;
}

QString quoted(const QString& name)
{
    QString n = name;
    return QLatin1Char('"') + n.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The schema that holds a table or view of that name (without regard to case); "" when none does.
// A qualified name is looked up in its schema only.
QString schemaOf(sqlite3* db, const QString& schema, const QString& table)
{
    for (const QString& s : schemas(db)) {
        if (!schema.isEmpty() && s.compare(schema, Qt::CaseInsensitive) != 0)
            continue;
        const QString master = s == QLatin1String("temp") ? QStringLiteral("sqlite_temp_master") : QStringLiteral("sqlite_master");
        const QByteArray sql = (QStringLiteral("SELECT 1 FROM ") + quoted(s) + QLatin1Char('.') + master
                                + QStringLiteral(" WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE"))
                                   .toUtf8();
        Stmt st;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st.p, nullptr) != SQLITE_OK)
            continue;
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(st.p, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st.p) == SQLITE_ROW)
            return s;
    }
    return {};
}

// The column names of a table, upper case.
QSet<QString> columnsOf(sqlite3* db, const QString& schema, const QString& table)
{
    QSet<QString> out;
    const QByteArray sql = (QStringLiteral("PRAGMA ") + quoted(schema) + QStringLiteral(".table_info(") + quoted(table)
                            + QLatin1Char(')'))
                               .toUtf8();
    Stmt st;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st.p, nullptr) != SQLITE_OK)
        return out;
    while (sqlite3_step(st.p) == SQLITE_ROW)
        out.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.p, 1))).toUpper());
    return out;
}

struct TableRef {
    QString schema;
    QString name;
    qsizetype next = 0;  // index of the token after the reference
};

// A table reference at token i: name or schema.name.
bool tableAt(const QList<Token>& t, qsizetype i, TableRef& ref)
{
    if (i >= t.size() || !isName(t[i]))
        return false;
    if (i + 2 < t.size() && isSymbol(t[i + 1], ".") && isName(t[i + 2])) {
        ref = {t[i].text, t[i + 2].text, i + 3};
        return true;
    }
    ref = {QString(), t[i].text, i + 1};
    return true;
}

// The names of a parenthesised list of names starting at token i ("(" ... ")").
QStringList namesInParentheses(const QList<Token>& t, qsizetype i)
{
    QStringList out;
    if (i >= t.size() || !isSymbol(t[i], "("))
        return out;
    for (++i; i < t.size() && !isSymbol(t[i], ")"); ++i)
        if (isName(t[i]))
            out.append(t[i].text);
    return out;
}

} // namespace

bool diagnose(sqlite3* db, const QString& sql, int& number, QString& detail)
{
    static const char* const kEndOfFrom[] = {"WHERE", "GROUP", "ORDER", "HAVING", "LIMIT", "UNION", "ON", "SET",
                                             "VALUES", "SELECT", "INNER", "LEFT", "RIGHT", "JOIN"};
    const QList<Token> t = jet::tokenize(sql);
    // Every referenced table must exist.
    bool inFrom = false;
    int depth = 0;
    int fromDepth = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (isSymbol(t[i], "("))
            ++depth;
        else if (isSymbol(t[i], ")"))
            --depth;
        bool expectTable = false;
        if (isWord(t[i], "FROM")) {
            inFrom = true;
            fromDepth = depth;
            expectTable = true;
        } else if (isWord(t[i], "JOIN") || isWord(t[i], "INTO") || (isWord(t[i], "UPDATE") && i == 0)) {
            expectTable = true;
        } else if (inFrom && depth == fromDepth && isSymbol(t[i], ",")) {
            expectTable = true;
        } else if (inFrom && t[i].kind == Token::Word) {
            for (const char* w : kEndOfFrom)
                if (isWord(t[i], w))
                    inFrom = false;
        }
        TableRef ref;
        if (expectTable && tableAt(t, i + 1, ref) && schemaOf(db, ref.schema, ref.name).isEmpty()) {
            number = errTableNotFound;
            detail = ref.name;
            return true;
        }
    }
    TableRef ref;
    if (t.size() > 2 && isWord(t[0], "INSERT") && isWord(t[1], "INTO") && tableAt(t, 2, ref)) {
        const QSet<QString> columns = columnsOf(db, schemaOf(db, ref.schema, ref.name), ref.name);
        for (const QString& c : namesInParentheses(t, ref.next))
            if (!columns.contains(c.toUpper())) {
                number = errUnknownInsertField;
                detail = c;
                return true;
            }
    }
    if (t.size() > 2 && isWord(t[0], "UPDATE") && tableAt(t, 1, ref) && ref.next < t.size()
        && isWord(t[ref.next], "SET")) {
        const QSet<QString> columns = columnsOf(db, schemaOf(db, ref.schema, ref.name), ref.name);
        // The targets: each name followed by "=" at the top level of the SET list.
        int level = 0;
        for (qsizetype i = ref.next + 1; i + 1 < t.size(); ++i) {
            if (isSymbol(t[i], "("))
                ++level;
            else if (isSymbol(t[i], ")"))
                --level;
            else if (level == 0 && isWord(t[i], "WHERE"))
                break;
            else if (level == 0 && isName(t[i]) && isSymbol(t[i + 1], "=") && (i == ref.next + 1 || isSymbol(t[i - 1], ","))
                     && !columns.contains(t[i].text.toUpper())) {
                number = errTooFewParameters;
                detail = QStringLiteral("1 (") + t[i].text + QLatin1Char(')');
                return true;
            }
        }
    }
    return false;
}

}  // namespace dao::detail
