// Prepared statements kept per connection, with compared and inserted literals bound.
#include "DaoStatements.h"

#include "DaoInternal.h"
#include "DaoJetSql.h"
#include "core/Error.h"

#include <utility>
#include <vector>

namespace dao::detail {

namespace {

using jet::Token;

bool wholeNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Digits, a point and digits: a number with a fraction as SQLite reads it, with no exponent.
bool decimalFraction(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 1 || point == text.size() - 1 || text.size() > 40)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (i != point && (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')))
            return false;
    return true;
}

// A token after which a literal is the value compared with: the last character of =, <>, !=,
// <, >, <=, >= or the word LIKE.
bool comparison(const Token& t)
{
    if (t.kind == Token::Symbol)
        return t.text == QLatin1String("=") || t.text == QLatin1String("<") || t.text == QLatin1String(">");
    return jet::isWord(t, "LIKE");
}

} // namespace

QString liftLiterals(const QString& sql, QList<Literal>& literals)
{
    literals.clear();
    const QList<Token> tokens = jet::tokenize(sql);
    for (const Token& t : tokens)
        if (t.kind == Token::Parameter || jet::isSymbol(t, "?"))
            return sql;

    // "INSERT ... VALUES (...)" with no SELECT anywhere: its VALUES items go straight to columns.
    bool plainInsert = !tokens.isEmpty() && jet::isWord(tokens.first(), "INSERT");
    for (const Token& t : tokens)
        plainInsert = plainInsert && !jet::isWord(t, "SELECT");

    std::vector<bool> selectList(1, false);
    int depth = 0;
    int valuesDepth = -1;
    QList<int> lifted;
    for (int i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (jet::isSymbol(t, "(")) {
            ++depth;
            if (static_cast<int>(selectList.size()) <= depth)
                selectList.resize(static_cast<std::size_t>(depth) + 1, false);
            selectList[static_cast<std::size_t>(depth)] = false;
            continue;
        }
        if (jet::isSymbol(t, ")")) {
            if (depth > 0)
                --depth;
            continue;
        }
        if (jet::isWord(t, "SELECT"))
            selectList[static_cast<std::size_t>(depth)] = true;
        else if (jet::isWord(t, "FROM"))
            selectList[static_cast<std::size_t>(depth)] = false;
        else if (jet::isWord(t, "VALUES"))
            valuesDepth = depth + 1;
        const bool text = t.kind == Token::String && sql.at(t.start) == QLatin1Char('\'');
        const bool number = t.kind == Token::Number && wholeNumber(t.text);
        const bool fraction = plainInsert && t.kind == Token::Number && decimalFraction(t.text);
        if ((!text && !number && !fraction) || i == 0)
            continue;
        bool inResultColumns = false;
        for (int d = 0; d <= depth; ++d)
            inResultColumns = inResultColumns || selectList[static_cast<std::size_t>(d)];
        if (inResultColumns)
            continue;
        const Token& before = tokens[i - 1];
        const bool item = depth == valuesDepth && (jet::isSymbol(before, "(") || jet::isSymbol(before, ","));
        if (!item && (fraction || !comparison(before)))
            continue;
        // A value followed by an operator may be part of an expression: only whole operands go.
        if (i + 1 < tokens.size()) {
            const Token& after = tokens[i + 1];
            if (after.kind == Token::Symbol && !jet::isSymbol(after, ",") && !jet::isSymbol(after, ")")
                && !jet::isSymbol(after, ";"))
                continue;
        }
        Literal l;
        l.isText = text || fraction;
        l.isFraction = fraction;
        if (l.isText)
            l.text = t.text;
        else
            l.number = t.text.toLongLong();
        literals.append(l);
        lifted.append(i);
    }
    if (lifted.isEmpty())
        return sql;
    QString out;
    out.reserve(sql.size());
    int at = 0;
    for (const int i : lifted) {
        const Token& t = tokens[i];
        out += QStringView(sql).mid(at, t.start - at);
        out += t.kind == Token::Number && !wholeNumber(t.text) ? QStringLiteral("CAST(? AS REAL)") : QStringLiteral("?");
        at = t.start + t.length;
    }
    out += QStringView(sql).mid(at);
    return out;
}

sqlite3_stmt* StatementCache::take(const QString& sql)
{
    const auto it = m_entries.find(sql);
    if (it == m_entries.end())
        return nullptr;
    sqlite3_stmt* st = it->st;
    m_entries.erase(it);
    return st;
}

void StatementCache::give(const QString& sql, sqlite3_stmt* st)
{
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (m_entries.contains(sql)) {
        sqlite3_finalize(st);
        return;
    }
    if (m_entries.size() >= kLimit) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->used < oldest->used)
                oldest = it;
        sqlite3_finalize(oldest->st);
        m_entries.erase(oldest);
    }
    m_entries.insert(sql, Entry { st, ++m_clock });
}

void StatementCache::clear()
{
    for (const Entry& e : std::as_const(m_entries))
        sqlite3_finalize(e.st);
    m_entries.clear();
}

CachedStmt::CachedStmt(StatementCache& cache, sqlite3* db, const QString& sql, bool cacheable, bool lift)
    : m_cache(cache)
    , m_cacheable(cacheable)
{
    Stmt st;
    if (!cacheable) {
        prepareOne(db, sql, st);
        p = std::exchange(st.p, nullptr);
        return;
    }
    m_key = lift ? liftLiterals(sql, m_literals) : sql;
    p = cache.take(m_key);
    if (p) {
        m_fromCache = true;
        return;
    }
    if (!m_literals.isEmpty()) {
        try {
            prepareOne(db, m_key, st);
        } catch (const vb::Error&) {
            // Prepared as written, the statement gives its own answer (an error or a statement).
            sqlite3_finalize(std::exchange(st.p, nullptr));
            m_literals.clear();
            m_key = sql;
        }
    }
    if (!st.p)
        prepareOne(db, m_key, st);
    p = std::exchange(st.p, nullptr);
}

CachedStmt::~CachedStmt()
{
    if (!p)
        return;
    if (m_cacheable)
        m_cache.give(m_key, p);
    else
        sqlite3_finalize(p);
}

void CachedStmt::bindLiterals()
{
    for (int i = 0; i < m_literals.size(); ++i) {
        const Literal& l = m_literals[i];
        if (l.isText) {
            const QByteArray utf8 = l.text.toUtf8();
            sqlite3_bind_text(p, i + 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(p, i + 1, l.number);
        }
    }
}

bool CachedStmt::retryFresh(int rc)
{
    const int primary = rc & 0xff;
    if (!m_fromCache || (primary != SQLITE_ERROR && primary != SQLITE_SCHEMA))
        return false;
    m_cacheable = false;
    m_cache.clear();
    return true;
}

} // namespace dao::detail
