// Prepared statements kept per connection: a statement text is parsed once and its prepared form
// reused. Compared and inserted values written as literals are lifted out of the text and bound,
// so that statements differing only in those values share one prepared form.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <sqlite3.h>

namespace dao::detail {

// A value lifted out of a statement: an apostrophe-quoted text or a whole number.
struct Literal {
    bool isText = true;
    QString text;
    qint64 number = 0;
    // A number with a fraction, kept as written in text and bound to "CAST(? AS REAL)".
    bool isFraction = false;
};

// The statement with the literals that are the right-hand side of a comparison (=, <>, !=, <, >,
// <=, >=, LIKE) or an item of a VALUES list replaced by "?", in order, and the literals. Literals
// of a SELECT's result columns stay (they name the columns), as do numbers with an exponent and
// numbers with a fraction anywhere but in the VALUES list of a plain INSERT. There a fraction
// becomes "CAST(? AS REAL)" bound to its text: SQLite reads the text with the routine it reads
// the literal with, and the column's affinity then applies alike. Statements with parameters of
// their own are left whole.
QString liftLiterals(const QString& sql, QList<Literal>& literals);

// The connection's prepared statements by text, the least recently used finalized beyond a limit.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db)
        : m_db(db)
    {
    }
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The kept statement of a text (taken out of the cache while used), or nullptr.
    sqlite3_stmt* take(const QString& sql);
    // Gives a statement back, reset and with its bindings cleared.
    void give(const QString& sql, sqlite3_stmt* st);
    // Finalizes every kept statement (before the schema changes or the connection closes).
    void clear();

private:
    struct Entry {
        sqlite3_stmt* st = nullptr;
        quint64 used = 0;
    };
    static constexpr int kLimit = 64;
    sqlite3* m_db;
    QHash<QString, Entry> m_entries;
    quint64 m_clock = 0;
};

// One run of a statement: from the cache, or prepared (prepareOne) and kept afterwards when the
// text may be cached. Literals are lifted when the statement has no outside parameters.
class CachedStmt {
public:
    CachedStmt(StatementCache& cache, sqlite3* db, const QString& sql, bool cacheable, bool lift);
    ~CachedStmt();
    CachedStmt(const CachedStmt&) = delete;
    CachedStmt& operator=(const CachedStmt&) = delete;

    // True when literals were lifted: bind them with bindLiterals(), not the caller's parameters.
    bool lifted() const { return !m_literals.isEmpty(); }
    void bindLiterals();
    // After a failed step: true when the statement came from the cache and the failure may come
    // from a schema changed since it was prepared. The cache is then emptied; the caller runs the
    // text again, freshly prepared, for the answer a fresh statement gives.
    bool retryFresh(int rc);

    sqlite3_stmt* p = nullptr;

private:
    StatementCache& m_cache;
    QString m_key;
    QList<Literal> m_literals;
    bool m_cacheable = false;
    bool m_fromCache = false;
};

} // namespace dao::detail
