// Helpers shared by the layer's source files (not part of the public interface).
#pragma once

#include "DaoDatabase.h"

#include <QString>
#include <QStringDecoder>
#include <sqlite3.h>

namespace dao::detail {

// Finalizes a statement when the scope ends.
struct Stmt {
    sqlite3_stmt* p = nullptr;
    Stmt() = default;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    ~Stmt() { sqlite3_finalize(p); }
};

// Prepares exactly one statement: anything but blanks, comments and ";" after it is refused
// (3142); an empty text is 3129; SQLite's failure is raised mapped.
void prepareOne(sqlite3* db, const QString& sql, Stmt& st);
// A parameter or item name without ":"/"@"/"$" and without one pair of brackets.
QString plainName(const QString& name);
[[noreturn]] void fail(sqlite3* db, bool isDelete = false);
// For a statement SQLite refused to prepare with a plain SQLITE_ERROR: finds from the statement
// and the schema what it lacks (a table 3078, a column of an INSERT list 3127, a column an UPDATE
// sets 3061) and gives its number and the name; false when nothing is missing.
bool diagnose(sqlite3* db, const QString& sql, int& number, QString& detail);
// Refuses a closed database (3420).
void requireOpen(sqlite3* db);

// A text value exactly as stored: read as UTF-8 and decoded here, since SQLite's own conversion
// to UTF-16 turns U+FFFE and U+FFFF into U+FFFD, and the usual decoders drop a leading U+FEFF.
inline QString storedText(const unsigned char* utf8, int bytes)
{
    if (!utf8)
        return {};
    const bool marca = bytes >= 3 && utf8[0] == 0xEF && utf8[1] == 0xBB && utf8[2] == 0xBF;
    if (!marca)
        return QString::fromUtf8(reinterpret_cast<const char*>(utf8), bytes);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8, bytes));
}

} // namespace dao::detail

namespace dao {

// A write about to run inside a read phase: the phase's read transaction ends for the scope and
// starts again after it.
class ReadSuspension {
public:
    explicit ReadSuspension(Database& db)
        : m_db(db)
    {
        m_db.suspendRead();
    }
    ~ReadSuspension() { m_db.resumeRead(); }
    ReadSuspension(const ReadSuspension&) = delete;
    ReadSuspension& operator=(const ReadSuspension&) = delete;

private:
    Database& m_db;
};

} // namespace dao
