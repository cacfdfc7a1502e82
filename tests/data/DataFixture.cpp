/*
 * Opens a SQLite database for the data tests and turns query results into lists of texts. The
 * query helpers all go through rows, so a statement that fails is reported in one place as a
 * failure of the running test. exec returns a code instead, which lets a test expect a refusal.
 * After a failed open m_db is null, and queries then give empty results.
 */
#include "DataFixture.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace datatest {

QString builtDatabase(const QString& fileName)
{
    return kvtest::buildDir() + QStringLiteral("/bin/") + fileName;
}

Db::Db(const QString& path, bool writable)
{
    const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path.toStdString() << ": "
                      << (m_db ? sqlite3_errmsg(m_db) : "out of memory");
        // SQLite usually allocates a handle even when opening fails, and it must be closed.
        // Closing a null one does nothing.
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Foreign key enforcement belongs to the connection, not to the database file, so it is set at
    // each open.
    sqlite3_exec(m_db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
}

Db::~Db()
{
    sqlite3_close(m_db);
}

Rows Db::rows(const QString& sql) const
{
    Rows out;
    if (!m_db)
        return out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(m_db);
        return out;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
            row << (text ? QString::fromUtf8(text) : QString());
        }
        out.push_back(row);
    }
    // The loop also ends on an error, and only SQLITE_DONE means that the result was read to its
    // end.
    if (rc != SQLITE_DONE)
        ADD_FAILURE() << sql.toStdString() << ": " << sqlite3_errmsg(m_db);
    // sqlite3_close refuses to close a connection that still has an unfinalized statement.
    sqlite3_finalize(stmt);
    return out;
}

QStringList Db::column(const QString& sql) const
{
    QStringList out;
    for (const auto& row : rows(sql))
        out << row.value(0);
    return out;
}

QString Db::value(const QString& sql) const
{
    const Rows r = rows(sql);
    return r.empty() ? QString() : r.front().value(0);
}

int Db::exec(const QString& sql) const
{
    if (!m_db)
        return SQLITE_CANTOPEN;
    sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    return sqlite3_extended_errcode(m_db);
}

QStringList Db::columnsOf(const QString& table) const
{
    QStringList out;
    for (const auto& row : rows(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
        out << row.value(0);
    return out;
}

} // namespace datatest
