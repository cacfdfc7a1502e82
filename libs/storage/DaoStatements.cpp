// Prepared statements kept per connection, with compared and inserted literals bound.
#include "DaoStatements.h"

#include "DaoInternal.h"
#include "DaoJetSql.h"
#include "core/Error.h"

#include <utility>
#include <vector>

namespace dao::detail {

namespace {

using jet::Span;
using jet::Token;

// At most 18 digits pass, so the later toLongLong() cannot overflow: the largest 64-bit value has
// 19. An empty text, a sign, a point or an exponent gives false. The sign of "-5" is a token of
// its own, so only "5" is ever tested here.
bool wholeNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 18)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Digits, a point and digits: a number with a fraction as SQLite reads it, with no exponent.
bool decimalFraction(QStringView text)
{
    // The first point must have a digit on both sides: "1.5" passes, ".5" and "5." do not. A
    // second point, as in "1.2.3", fails in the loop below because only the first position is
    // exempt from the digit test.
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
bool comparison(QStringView sql, const Span& t)
{
    // Symbols are matched one character at a time, so the last character of a two-character
    // operator is enough: "<>" is recognised by its ">" and "!=" by its "=".
    if (t.kind == Token::Symbol)
        return jet::isSymbol(sql, t, u'=') || jet::isSymbol(sql, t, u'<') || jet::isSymbol(sql, t, u'>');
    return jet::isWord(sql, t, QLatin1String("LIKE"));
}

// Appends a text as UTF-8; plain ASCII is copied without building a byte array.
void appendUtf8(QVarLengthArray<char, 1024>& out, QStringView text)
{
    const qsizetype at = out.size();
    // Room for one byte per character, which is exact while the text stays ASCII.
    out.resize(at + text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            // The first character above ASCII drops the bytes copied so far and converts the whole
            // text again. For "añ" the "a" is already written, then the buffer shrinks back to its
            // old size and three UTF-8 bytes are appended.
            out.resize(at);
            const QByteArray utf8 = text.toUtf8();
            out.append(utf8.constData(), utf8.size());
            return;
        }
        out[at + i] = static_cast<char>(c);
    }
}

// The value of a lifted text literal: its characters between the apostrophes when none is
// doubled (the usual case), else the tokenizer's own reading.
template <typename F>
void withTextValue(QStringView sql, const Span& t, F&& use)
{
    // Cuts the opening apostrophe, then the closing one if there is one. 'abc' gives abc without a
    // copy, while 'O''Brien' still holds apostrophes inside and goes through tokenText().
    QStringView inner = sql.mid(t.start + 1, t.length - 1);
    if (!inner.isEmpty() && inner.back() == QLatin1Char('\''))
        inner.chop(1);
    if (!inner.contains(QLatin1Char('\'')))
        return use(inner);
    const QString value = jet::tokenText(sql, t);
    // The view points into a local string here, so `use` must consume it before returning and
    // never keep it.
    use(QStringView(value));
}

} // namespace

// Walks the tokens once, tracking the parenthesis depth, and collects literals in text order. That
// order is the contract with appendShape() and bindLiterals(): the n-th span becomes the n-th
// placeholder and is bound as parameter n.
void findLiterals(QStringView sql, const jet::Spans& tokens, LiftedSpans& lifted)
{
    // Cleared before the parameter test, so a statement with parameters of its own leaves the list
    // empty and is run as written.
    lifted.clear();
    for (const Span& t : tokens)
        if (t.kind == Token::Parameter || jet::isSymbol(sql, t, u'?'))
            return;

    // "INSERT ... VALUES (...)" with no SELECT anywhere: its VALUES items go straight to columns.
    bool plainInsert = !tokens.isEmpty() && jet::isWord(sql, tokens.first(), QLatin1String("INSERT"));
    for (qsizetype i = 0; plainInsert && i < tokens.size(); ++i)
        plainInsert = !jet::isWord(sql, tokens[i], QLatin1String("SELECT"));

    // One flag per parenthesis depth: true between a SELECT and its FROM at that depth. Depth 0
    // exists from the start.
    QVarLengthArray<bool, 16> selectList(1, false);
    int depth = 0;
    int valuesDepth = -1;
    const int count = static_cast<int>(tokens.size());
    for (int i = 0; i < count; ++i) {
        const Span& t = tokens[i];
        if (jet::isSymbol(sql, t, u'(')) {
            ++depth;
            if (selectList.size() <= depth)
                selectList.resize(depth + 1);
            // A previous group at the same depth may have left its flag set, as in "(SELECT 1) ...
            // (x = 2)", so each opening parenthesis starts clean.
            selectList[depth] = false;
            continue;
        }
        if (jet::isSymbol(sql, t, u')')) {
            // An unmatched closing parenthesis leaves the depth at 0, so it stays a valid index
            // into selectList.
            if (depth > 0)
                --depth;
            continue;
        }
        if (t.kind == Token::Word) {
            if (jet::isWord(sql, t, QLatin1String("SELECT")))
                selectList[depth] = true;
            else if (jet::isWord(sql, t, QLatin1String("FROM")))
                selectList[depth] = false;
            else if (jet::isWord(sql, t, QLatin1String("VALUES")))
                valuesDepth = depth + 1;
            continue;
        }
        const bool text = t.kind == Token::String && sql.at(t.start) == QLatin1Char('\'');
        const bool number = t.kind == Token::Number && wholeNumber(jet::spanView(sql, t));
        const bool fraction = plainInsert && t.kind == Token::Number && decimalFraction(jet::spanView(sql, t));
        // The first token has no token before it, and the tests below read tokens[i - 1].
        if ((!text && !number && !fraction) || i == 0)
            continue;
        bool inResultColumns = false;
        // Outer levels count too: in "SELECT (a = 5) FROM t" the 5 is at depth 1, but the SELECT
        // open at depth 0 keeps it in the text.
        for (int d = 0; d <= depth; ++d)
            inResultColumns = inResultColumns || selectList[d];
        if (inResultColumns)
            continue;
        const Span& before = tokens[i - 1];
        const bool item
            = depth == valuesDepth && (jet::isSymbol(sql, before, u'(') || jet::isSymbol(sql, before, u','));
        // A fraction is taken only as a VALUES item, never after a comparison. Whole numbers and
        // texts are taken in both places.
        if (!item && (fraction || !comparison(sql, before)))
            continue;
        // A value followed by an operator may be part of an expression: only whole operands go.
        if (i + 1 < count) {
            const Span& after = tokens[i + 1];
            // In "a = 5 + b" the plus sign keeps the 5 in the text, and in "a = 5 AND b = 6" both
            // numbers go, since AND is a word and the end of the text needs no test.
            if (after.kind == Token::Symbol && !jet::isSymbol(sql, after, u',') && !jet::isSymbol(sql, after, u')')
                && !jet::isSymbol(sql, after, u';'))
                continue;
        }
        lifted.append({t, fraction});
    }
}

void appendShape(QString& out, QStringView sql, const LiftedSpans& lifted)
{
    qsizetype at = 0;
    for (const LiftedSpan& l : lifted) {
        // Copies the text between the previous literal and this one, then the placeholder. "a = 5
        // AND b = 'x'" becomes "a = ? AND b = ?". The spans must be in ascending order and must
        // belong to this same `sql`.
        out += sql.mid(at, l.token.start - at);
        out += l.fraction ? QLatin1String("CAST(? AS REAL)") : QLatin1String("?");
        at = l.token.start + l.token.length;
    }
    out += sql.mid(at);
}

QString liftLiterals(const QString& sql, QList<Literal>& literals)
{
    literals.clear();
    jet::Spans tokens;
    jet::scan(sql, tokens);
    LiftedSpans lifted;
    findLiterals(sql, tokens, lifted);
    if (lifted.isEmpty())
        return sql;
    for (const LiftedSpan& l : lifted) {
        Literal literal;
        // A fraction travels as text, with isFraction telling it from a quoted one.
        literal.isText = l.token.kind == Token::String || l.fraction;
        literal.isFraction = l.fraction;
        if (literal.isText)
            literal.text = jet::tokenText(sql, l.token);
        else
            literal.number = jet::spanView(sql, l.token).toLongLong();
        literals.append(literal);
    }
    QString out;
    out.reserve(sql.size());
    appendShape(out, sql, lifted);
    return out;
}

StatementCache::Entry* StatementCache::reciente(const QString& sql)
{
    // Only a text with a buffer of its own (counted references): one held here cannot change.
    if (sql.isEmpty() || !const_cast<QString&>(sql).data_ptr().d_ptr())
        return nullptr;
    // Compares the buffer address and the size, not the characters. The copy held in the slot
    // keeps the buffer alive and shared, so a writer detaches first, and an equal address means an
    // equal text.
    for (const Reciente& r : m_recientes)
        if (r.entry && r.texto.constData() == sql.constData() && r.texto.size() == sql.size())
            return r.entry;
    return nullptr;
}

void StatementCache::recordar(const QString& sql, Entry* entry)
{
    if (sql.isEmpty() || !const_cast<QString&>(sql).data_ptr().d_ptr())
        return;
    m_recientes[m_siguienteReciente] = Reciente{sql, entry};
    // The slots are used as a ring, so the oldest remembered text is overwritten first.
    m_siguienteReciente = (m_siguienteReciente + 1) % kRecientes;
}

void StatementCache::olvidarRecientes()
{
    for (Reciente& r : m_recientes)
        r = Reciente{};
}

StatementCache::Entry* StatementCache::take(const QString& sql, bool remember)
{
    Entry* entry = remember ? reciente(sql) : nullptr;
    if (!entry) {
        const auto it = m_entries.find(sql);
        if (it == m_entries.end())
            return nullptr;
        // Pointers to the elements of an unordered_map survive later insertions and rehashing.
        // Only erasing the entry or clearing the map makes them dangle.
        entry = &it->second;
        if (remember)
            recordar(sql, entry);
    }
    // The same text may be run again while an outer run still steps its statement. The inner run
    // gets nullptr, prepares a statement of its own, and keep() finalizes that one when it finds
    // the text already kept.
    if (entry->busy)
        return nullptr;
    entry->busy = true;
    return entry;
}

void StatementCache::give(Entry& entry)
{
    sqlite3_reset(entry.st);
    // Texts are bound with SQLITE_STATIC, so a kept statement would otherwise go on pointing at a
    // run's buffer after it is gone.
    sqlite3_clear_bindings(entry.st);
    entry.used = ++m_clock;
    entry.busy = false;
}

void StatementCache::keep(const QString& sql, sqlite3_stmt* st, std::shared_ptr<const ColumnInfo> columns)
{
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    if (m_entries.count(sql) > 0) {
        sqlite3_finalize(st);
        return;
    }
    if (m_entries.size() >= kLimit) {
        auto oldest = m_entries.end();
        // Looks for the lowest `used` stamp among the entries not taken. When all are taken
        // nothing is evicted and the map grows past the limit for a while.
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (!it->second.busy && (oldest == m_entries.end() || it->second.used < oldest->second.used))
                oldest = it;
        if (oldest != m_entries.end()) {
            sqlite3_finalize(oldest->second.st);
            // The remembered texts hold raw Entry pointers, so they are forgotten before the entry
            // is erased.
            olvidarRecientes();
            m_entries.erase(oldest);
        }
    }
    // A copy of its own: the key must not share the caller's buffer.
    m_entries.emplace(QString(sql.constData(), sql.size()), Entry{st, ++m_clock, std::move(columns), false});
}

void StatementCache::clear()
{
    for (const auto& e : m_entries)
        if (!e.second.busy)
            sqlite3_finalize(e.second.st);
    olvidarRecientes();
    m_entries.clear();
    ++m_generation;
}

CachedStmt::CachedStmt(StatementCache& cache, sqlite3* db, const QString& sql, bool cacheable, bool lift,
                       const jet::Spans* tokens, bool remember)
    : m_cache(cache)
    , m_generation(cache.generation())
    , m_cacheable(cacheable)
{
    Stmt st;
    // A text that may not be cached is prepared as written; no literal is lifted from it, whatever
    // `lift` says.
    if (!cacheable) {
        prepareOne(db, sql, st);
        p = std::exchange(st.p, nullptr);
        return;
    }
    // The lifted spans are only positions, so the text they refer to is held until bindLiterals()
    // has read it.
    m_sql = sql;
    if (lift) {
        if (tokens) {
            findLiterals(sql, *tokens, m_lifted);
        } else {
            jet::Spans own;
            jet::scan(sql, own);
            findLiterals(sql, own, m_lifted);
        }
    }
    // The shape is built in the cache's buffer: a statement kept already costs no allocation.
    QString& shape = cache.shapeBuffer();
    if (!m_lifted.isEmpty()) {
        shape.resize(0);
        appendShape(shape, sql, m_lifted);
    }
    const QString& key = m_lifted.isEmpty() ? sql : shape;
    // The shape buffer is written again by the next run: only the caller's own text is held.
    m_entry = cache.take(key, remember && m_lifted.isEmpty());
    if (m_entry) {
        p = m_entry->st;
        m_columns = m_entry->columns;
        m_fromCache = true;
        return;
    }
    // A deep copy of the shape: the shared buffer may be rewritten by another run before this key
    // reaches keep().
    m_key = m_lifted.isEmpty() ? sql : QString(shape.constData(), shape.size());
    if (!m_lifted.isEmpty()) {
        try {
            prepareOne(db, m_key, st);
        } catch (const vb::Error&) {
            // Prepared as written, the statement gives its own answer (an error or a statement).
            sqlite3_finalize(std::exchange(st.p, nullptr));
            m_lifted.clear();
            m_key = sql;
        }
    }
    // Still empty when nothing was lifted or when the lifted shape could not be prepared. An error
    // here goes to the caller.
    if (!st.p)
        prepareOne(db, m_key, st);
    p = std::exchange(st.p, nullptr);
}

CachedStmt::~CachedStmt()
{
    if (!p)
        return;
    // The generation is checked before m_entry is touched: after a clear() that entry no longer
    // exists.
    if (!m_cacheable || m_generation != m_cache.generation()) {
        sqlite3_finalize(p);
        return;
    }
    if (m_entry) {
        m_entry->columns = std::move(m_columns);
        m_cache.give(*m_entry);
    } else {
        // A first run hands its statement over under m_key, and from then on the cache owns it.
        m_cache.keep(m_key, p, std::move(m_columns));
    }
}

void CachedStmt::bindLiterals()
{
    // Every text is converted first, so that the buffer no longer moves when they are bound.
    QVarLengthArray<std::pair<qsizetype, qsizetype>, 32> texts;
    m_utf8.clear();
    for (const LiftedSpan& l : m_lifted) {
        const qsizetype at = m_utf8.size();
        if (l.token.kind == Token::String)
            withTextValue(m_sql, l.token, [&](QStringView v) { appendUtf8(m_utf8, v); });
        else if (l.fraction)
            appendUtf8(m_utf8, jet::spanView(m_sql, l.token));
        // Numbers get an empty place too, so that texts[i] and m_lifted[i] stay in step.
        texts.append({at, m_utf8.size() - at});
    }
    for (int i = 0; i < m_lifted.size(); ++i) {
        const LiftedSpan& l = m_lifted[i];
        if (l.token.kind == Token::String || l.fraction)
            sqlite3_bind_text(p, i + 1, m_utf8.constData() + texts[i].first, static_cast<int>(texts[i].second),
                              SQLITE_STATIC);
        else
            sqlite3_bind_int64(p, i + 1, jet::spanView(m_sql, l.token).toLongLong());
    }
}

bool CachedStmt::retryFresh(int rc)
{
    // The low byte is the primary code of an extended result: 513 & 0xff is 1, SQLITE_ERROR.
    const int primary = rc & 0xff;
    if (!m_fromCache || (primary != SQLITE_ERROR && primary != SQLITE_SCHEMA))
        return false;
    // The destructor now finalizes this statement instead of giving it back. The caller's second
    // run finds an empty cache and prepares afresh, so m_fromCache is false there and a further
    // failure is reported, not retried again.
    m_cacheable = false;
    m_cache.clear();
    return true;
}

std::shared_ptr<const ColumnInfo> CachedStmt::columns() const
{
    // SQLite may prepare a statement again by itself while stepping, after a schema change. A
    // different count means the remembered names and types may no longer fit. The final 0 leaves
    // the counter as it is.
    if (m_columns && m_columns->reprepared == sqlite3_stmt_status(p, SQLITE_STMTSTATUS_REPREPARE, 0))
        return m_columns;
    return nullptr;
}

} // namespace dao::detail
