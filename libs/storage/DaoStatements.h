// Prepared statements kept per connection: a statement text is parsed once and its prepared form
// reused. Compared and inserted values written as literals are lifted out of the text and bound,
// so that statements differing only in those values share one prepared form.
#pragma once

#include "DaoJetSql.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <sqlite3.h>
#include <unordered_map>
#include <vector>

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

// A lifted literal as a place in the statement's text.
struct LiftedSpan {
    jet::Span token;
    bool fraction = false;
};
using LiftedSpans = QVarLengthArray<LiftedSpan, 32>;

// The literals liftLiterals() lifts, found among the statement's tokens (none when the statement
// has parameters of its own).
void findLiterals(QStringView sql, const jet::Spans& tokens, LiftedSpans& lifted);
// Appends the statement with the lifted literals replaced by their placeholders.
void appendShape(QString& out, QStringView sql, const LiftedSpans& lifted);

// The result columns of a kept statement, as read from it before its first step.
struct ColumnInfo {
    QStringList names;
    QStringList types;
    std::vector<int> kinds;
    int reprepared = 0;  // the statement's re-preparation count when these were read
};

struct QStringKeyHash {
    std::size_t operator()(const QString& s) const noexcept { return qHash(s); }
};

// The connection's prepared statements by text, the least recently used finalized beyond a limit.
class StatementCache {
public:
    struct Entry {
        sqlite3_stmt* st = nullptr;
        quint64 used = 0;
        std::shared_ptr<const ColumnInfo> columns;
        bool busy = false;  // taken by a run
    };
    using Map = std::unordered_map<QString, Entry, QStringKeyHash>;

    explicit StatementCache(sqlite3* db)
        : m_db(db)
    {
    }
    ~StatementCache() { clear(); }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // The kept statement of a text, marked taken while used (its entry stays where it is), or
    // nullptr when none is kept or it is taken already. With `remember`, the text object is held
    // so that the next run of the same object finds its entry without hashing (not for a buffer
    // its owner writes in again).
    Entry* take(const QString& sql, bool remember = true);
    // Gives a taken statement back, reset and with its bindings cleared.
    void give(Entry& entry);
    // Keeps a statement prepared by a run, reset and with its bindings cleared.
    void keep(const QString& sql, sqlite3_stmt* st, std::shared_ptr<const ColumnInfo> columns);
    // Finalizes every kept statement (before the schema changes or the connection closes); the
    // ones taken are finalized by their runs.
    void clear();
    // Statements taken before the last clear() are not given back.
    quint64 generation() const { return m_generation; }
    // A text kept from run to run to build statement shapes in without allocating.
    QString& shapeBuffer() { return m_shape; }

private:
    static constexpr int kLimit = 64;
    // Texts found lately, held (so their buffers can neither go nor change) with their entries: a
    // caller that runs the same text object again (a statement text kept by its owner) is
    // answered without hashing the text. Forgotten whenever an entry goes.
    struct Reciente {
        QString texto;
        Entry* entry = nullptr;
    };
    static constexpr int kRecientes = 16;
    Entry* reciente(const QString& sql);
    void recordar(const QString& sql, Entry* entry);
    void olvidarRecientes();
    Reciente m_recientes[kRecientes];
    int m_siguienteReciente = 0;
    sqlite3* m_db;
    Map m_entries;
    quint64 m_clock = 0;
    quint64 m_generation = 0;
    QString m_shape;
};

// One run of a statement: from the cache, or prepared (prepareOne) and kept afterwards when the
// text may be cached. Literals are lifted when the statement has no outside parameters. `tokens`,
// when given, are the tokens of `sql` (saves scanning it again).
class CachedStmt {
public:
    // `remember`: the text object is kept by its owner and run again (StatementCache::take).
    CachedStmt(StatementCache& cache, sqlite3* db, const QString& sql, bool cacheable, bool lift,
               const jet::Spans* tokens = nullptr, bool remember = true);
    ~CachedStmt();
    CachedStmt(const CachedStmt&) = delete;
    CachedStmt& operator=(const CachedStmt&) = delete;

    // True when literals were lifted: bind them with bindLiterals(), not the caller's parameters.
    bool lifted() const { return !m_lifted.isEmpty(); }
    void bindLiterals();
    // After a failed step: true when the statement came from the cache and the failure may come
    // from a schema changed since it was prepared. The cache is then emptied; the caller runs the
    // text again, freshly prepared, for the answer a fresh statement gives.
    bool retryFresh(int rc);
    // The result columns read before, while the statement has not been prepared again since;
    // otherwise null.
    std::shared_ptr<const ColumnInfo> columns() const;
    void keepColumns(std::shared_ptr<const ColumnInfo> columns) { m_columns = std::move(columns); }

    sqlite3_stmt* p = nullptr;

private:
    StatementCache& m_cache;
    QString m_sql;
    QString m_key;
    StatementCache::Entry* m_entry = nullptr;
    LiftedSpans m_lifted;
    // The lifted texts as UTF-8, bound without a copy: they live as long as the run.
    QVarLengthArray<char, 1024> m_utf8;
    std::shared_ptr<const ColumnInfo> m_columns;
    quint64 m_generation = 0;
    bool m_cacheable = false;
    bool m_fromCache = false;
};

} // namespace dao::detail
