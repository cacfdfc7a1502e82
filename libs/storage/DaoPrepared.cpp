// Statements written for SQLite, kept prepared per connection and text, values bound.
#include "DaoDatabase.h"

#include "DaoInternal.h"
#include "DaoStatements.h"
#include "core/Error.h"

#include <QVarLengthArray>
#include <sqlite3.h>

namespace dao {

namespace {

using Utf8Buffer = QVarLengthArray<char, 1024>;

// Binds the values in order, each text's bytes in `utf8` from at[i] to at[i + 1].
void bindAt(sqlite3_stmt* st, std::span<const BoundValue> values, const Utf8Buffer& utf8,
    const QVarLengthArray<qsizetype, 32>& at)
{
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        const BoundValue& v = values[static_cast<std::size_t>(i)];
        switch (v.kind) {
        case BoundValue::Kind::Null: sqlite3_bind_null(st, i + 1); break;
        case BoundValue::Kind::Integer: sqlite3_bind_int64(st, i + 1, v.integer); break;
        case BoundValue::Kind::Text:
            // A text's bytes end where the next value's begin; empty texts are texts, not Null.
            sqlite3_bind_text(st, i + 1, utf8.constData() + at[i], static_cast<int>(at[i + 1] - at[i]),
                              SQLITE_STATIC);
            break;
        }
    }
}

// The texts' characters copied as bytes, the buffer sized once for all of them: their UTF-8 when
// every character is ASCII (no bit above the seventh in any); false, with the buffer and places
// to be made again, otherwise.
bool copiedAsAscii(std::span<const BoundValue> values, Utf8Buffer& utf8, QVarLengthArray<qsizetype, 32>& at)
{
    qsizetype total = 0;
    for (const BoundValue& v : values)
        if (v.kind == BoundValue::Kind::Text)
            total += v.text.size();
    utf8.resize(total);
    char* out = utf8.data();
    qsizetype pos = 0;
    char16_t bits = 0;
    for (const BoundValue& v : values) {
        at.append(pos);
        if (v.kind != BoundValue::Kind::Text)
            continue;
        const qsizetype n = v.text.size();
        const char16_t* in = reinterpret_cast<const char16_t*>(v.text.constData());
        for (qsizetype i = 0; i < n; ++i) {
            bits |= in[i];
            out[pos + i] = static_cast<char>(in[i]);
        }
        pos += n;
    }
    at.append(pos);
    return bits < 0x80;
}

// Binds the values in order. Texts are converted first into `utf8`, so that the buffer no longer
// moves when they are bound; it must outlive the run.
void bindValues(sqlite3_stmt* st, std::span<const BoundValue> values, Utf8Buffer& utf8)
{
    if (sqlite3_bind_parameter_count(st) != static_cast<int>(values.size()))
        throw vb::Error(vb::errInvalidCall, QStringLiteral("Valores enlazados: ") + QString::number(values.size()));
    QVarLengthArray<qsizetype, 32> at;
    if (copiedAsAscii(values, utf8, at)) {
        bindAt(st, values, utf8, at);
        return;
    }
    // A character above ASCII among them: each text replaced by its UTF-8.
    utf8.clear();
    at.clear();
    for (const BoundValue& v : values) {
        at.append(utf8.size());
        if (v.kind == BoundValue::Kind::Text) {
            const QByteArray bytes = v.text.toUtf8();
            utf8.append(bytes.constData(), bytes.size());
        }
    }
    at.append(utf8.size());
    bindAt(st, values, utf8, at);
}

} // namespace

void Database::executePrepared(const QString& sql, std::span<const BoundValue> values)
{
    detail::requireOpen(m_db);
    const ReadSuspension pause(*this);
    detail::CachedStmt st(statements(), m_db, sql, true, false);
    Utf8Buffer utf8;
    bindValues(st.p, values, utf8);
    int rc;
    while ((rc = sqlite3_step(st.p)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        if (st.retryFresh(rc))
            return executePrepared(sql, values);
        detail::fail(m_db);
    }
    m_recordsAffected = sqlite3_changes(m_db);
}

BoundValue Database::firstValuePrepared(const QString& sql, std::span<const BoundValue> values)
{
    detail::requireOpen(m_db);
    detail::CachedStmt st(statements(), m_db, sql, true, false);
    Utf8Buffer utf8;
    bindValues(st.p, values, utf8);
    const int rc = sqlite3_step(st.p);
    if (rc == SQLITE_DONE)
        return {};
    if (rc != SQLITE_ROW) {
        if (st.retryFresh(rc))
            return firstValuePrepared(sql, values);
        detail::fail(m_db);
    }
    if (sqlite3_column_count(st.p) < 1)
        return {};
    switch (sqlite3_column_type(st.p, 0)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return BoundValue::ofInteger(sqlite3_column_int64(st.p, 0));
    default: {
        const unsigned char* text = sqlite3_column_text(st.p, 0);
        return BoundValue::ofText(detail::storedText(text, sqlite3_column_bytes(st.p, 0)));
    }
    }
}

void Database::runKept(const QString& sql, bool remember)
{
    detail::CachedStmt st(statements(), m_db, sql, true, false, nullptr, remember);
    const int rc = sqlite3_step(st.p);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        if (st.retryFresh(rc))
            return runKept(sql, remember);
        detail::fail(m_db);
    }
}

qint64 Database::lastInsertRowid() const
{
    detail::requireOpen(m_db);
    return sqlite3_last_insert_rowid(m_db);
}

qint64 Database::totalChanges() const
{
    detail::requireOpen(m_db);
    return sqlite3_total_changes64(m_db);
}

bool Database::foreignKeysEnforced() const
{
    detail::requireOpen(m_db);
    int on = 0;
    return sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_FKEY, -1, &on) == SQLITE_OK && on == 1;
}

} // namespace dao
