// Access to the built databases for the data tests: plain SQLite, rows as texts.
#pragma once

#include <QString>
#include <QStringList>
#include <sqlite3.h>
#include <vector>

namespace datatest {

using Rows = std::vector<QStringList>;

// Path of a database built into the program folder of the build (bin/).
QString builtDatabase(const QString& fileName);

// One SQLite connection; closed on destruction.
class Db {
public:
    // Opens read-only unless `writable`; a failed open fails the running test.
    explicit Db(const QString& path, bool writable = false);
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    // Rows of a query, each value as text (NULL as an empty text). A failing statement fails
    // the running test and gives no rows.
    Rows rows(const QString& sql) const;
    // First column of every row.
    QStringList column(const QString& sql) const;
    // First value of the first row, or an empty text.
    QString value(const QString& sql) const;
    // Runs a statement; returns the SQLite extended result code (SQLITE_OK on success).
    int exec(const QString& sql) const;
    // Names of the columns of a table or view, in order.
    QStringList columnsOf(const QString& table) const;
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

} // namespace datatest
