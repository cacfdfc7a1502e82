// The DAO-like layer over SQLite: databases opened shared, exclusive or read-only; statements run
// with failure on error; snapshot recordsets; table and saved-query definitions; transactions.
// Every failure raises vb::Error with the engine's error number (see DaoErrors.h).
#pragma once

#include "DaoErrors.h"
#include "core/Collection.h"
#include "core/Variant.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct sqlite3;

namespace dao {

class Database;
class Recordset;
class QueryDef;
class FileLock;
namespace detail {
class StatementCache;
class RowSink;
class PackedSink;
}
using DatabasePtr = std::shared_ptr<Database>;
using RecordsetPtr = std::shared_ptr<Recordset>;
using QueryDefPtr = std::shared_ptr<QueryDef>;

// A bound parameter: a name (":NAME" placeholders, matched without regard to case) or empty for
// the next "?" in order.
struct Parameter {
    QString name;
    kv::Variant value;
};
using Parameters = QList<Parameter>;

// A value bound in place of the literal it stands for: Null, a whole number or a text. Bound so,
// SQLite stores what it would store for the literal.
struct BoundValue {
    enum class Kind : unsigned char { Null, Integer, Text };
    Kind kind = Kind::Null;
    qint64 integer = 0;
    QString text;

    static BoundValue ofInteger(qint64 n) { return { Kind::Integer, n, {} }; }
    static BoundValue ofText(QString t) { return { Kind::Text, 0, std::move(t) }; }
};

struct OpenOptions {
    bool exclusive = false;  // nobody else may hold the file (write lock on <db>.lck)
    bool readOnly = false;   // no writes through this connection
    // The file never changes while open (shipped databases): no locking or journal checks.
    // Read-only opens of files in the program folder are immutable without asking.
    bool immutable = false;
};

// A snapshot: every row read when the recordset opens, then the statement is finished, so no
// read lock is held while the caller works. Field positions count from 0, as the engine's.
class Recordset {
public:
    bool eof() const { return m_position >= static_cast<int>(m_rows.size()); }
    bool bof() const { return m_rows.empty(); }
    // Number of rows (greater than 0 exactly when there are rows).
    int recordCount() const { return static_cast<int>(m_rows.size()); }
    void moveNext();
    void close();
    // 0-based position of the current row (recordCount() when past the last row); setting a
    // position outside 0..recordCount() is error 3021.
    int absolutePosition() const { return m_position; }
    void setAbsolutePosition(int position);
    void moveFirst() { setAbsolutePosition(0); }

    int fieldCount() const { return static_cast<int>(m_names.size()); }
    // Field name as the statement gives it (error 3265 for a bad position).
    QString fieldName(int index) const;
    const QStringList& fieldNames() const { return m_names; }
    // Declared column type ("NUMERIC", "TEXT", ...; "" for expressions).
    QString fieldType(int index) const;
    // Position of the first field of that name, compared without regard to case; -1 when absent.
    int fieldIndex(const QString& name) const;
    // Value of the current row: Null, Long, Double, Currency (NUMERIC/MONEY columns), Date
    // (DATE/DATETIME columns), Boolean (BOOLEAN/BIT/YESNO columns) or String. No current row:
    // error 3021; unknown field: error 3265.
    const kv::Variant& value(int index) const;
    const kv::Variant& value(const QString& name) const;
    // Every value of the row at a position (from 0), in field order, for a reader that keeps the
    // recordset and goes back to its rows; a position outside the rows is error 3021.
    const std::vector<kv::Variant>& row(int position) const;

private:
    friend class Database;
    QStringList m_names;
    QStringList m_types;
    std::vector<std::vector<kv::Variant>> m_rows;
    int m_position = 0;
    bool m_closed = false;
};

// Every row of one SELECT kept as the engine answered each value (its class, and its number or
// bytes), in a fraction of the memory of the rows' values; a row's values are made when asked, the
// same values a Recordset of the statement holds. For a reader that goes through many rows once.
class PackedRows {
public:
    PackedRows();
    ~PackedRows();
    PackedRows(const PackedRows&) = delete;
    PackedRows& operator=(const PackedRows&) = delete;

    int count() const { return static_cast<int>(m_rows.size()); }
    int fieldCount() const { return m_fields; }
    // The values of the row at a position (from 0) in field order, into `out` (its room kept for
    // the next row); a position outside the rows is error 3021.
    void row(int position, std::vector<kv::Variant>& out) const;
    // One value of that row (error 3265 for a bad field).
    kv::Variant value(int position, int field) const;
    // Values of that row at several fields, in the fields' order, into `out` (as many).
    void values(int position, std::span<const int> fields, std::span<kv::Variant> out) const;
    // A field of that row as the engine gave it, for comparing rows as the engine does: its class
    // and its number, or its bytes for a text (a binary value is packed as its text, and so comes
    // as Text too; Other is a text the engine could not give).
    struct Stored {
        enum class Class { Null, Integer, Float, Text, Other };
        Class kind = Class::Null;
        std::int64_t integer = 0;
        double real = 0;
        std::string_view bytes;
    };
    Stored stored(int position, int field) const;
    // Lays the rows out again in this order of their positions (each position once), so that
    // reading them in that order reads memory in order; false, nothing changed, when the order
    // is not a permutation of the rows.
    bool reorder(std::span<const int> order);
    // Several fields of that row so, in the fields' order, into `out` (as many), in one walk.
    void stored(int position, std::span<const int> fields, std::span<Stored> out) const;

private:
    friend class Database;
    friend class detail::PackedSink;
    struct Values;
    const unsigned char* start(int position) const;
    // The last of the fields asked for, each checked; the answers' room must match the fields.
    int lastField(std::span<const int> fields, std::size_t answers) const;
    // Rows laid out one after the other in blocks; a row never spans two.
    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
    std::size_t m_used = 0;  // bytes taken of the last block
    std::size_t m_room = 0;  // its size
    // Block and offset of each row's start.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_rows;
    int m_fields = 0;
    std::unique_ptr<Values> m_values;
};
using PackedRowsPtr = std::shared_ptr<PackedRows>;

// A saved query: a view (no parameters) or a row of the private table _KV_QUERYDEFS whose SQL
// uses ":NAME" placeholders.
class QueryDef {
public:
    const QString& name() const { return m_name; }
    const QString& sql() const { return m_sql; }
    bool hasParameters() const { return !m_parameters.isEmpty(); }
    // Parameter names without the ":" (in order of first appearance).
    const QStringList& parameterNames() const { return m_parameters; }
    // Gives a parameter its value; the name is compared without regard to case and may carry
    // brackets; an unknown name is error 3265.
    void setParameter(const QString& name, const kv::Variant& value);
    // Runs the query with the parameters given; a parameter without value is error 3061.
    RecordsetPtr openRecordset();
    // Column names of the query's result (for the design check).
    QStringList fieldNames() const;
    void close() {}

private:
    friend class Database;
    std::weak_ptr<Database> m_db;
    QString m_name;
    QString m_sql;
    QStringList m_parameters;
    QList<kv::Variant> m_values;
    QList<bool> m_given;
};

class Database : public kv::Object {
public:
    // Opens an existing database file. Missing file: 3024; not a database: 3343; held
    // exclusively by someone else (or, for an exclusive open, held by anyone, this process
    // included): 3356.
    static DatabasePtr open(const QString& path, bool exclusive, bool readOnly);
    static DatabasePtr open(const QString& path, const OpenOptions& options);
    // Creates a new, empty database file (an existing file is error 3024's opposite: 3051) and
    // opens it shared and writable.
    static DatabasePtr create(const QString& path);

    ~Database() override;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QString& path() const { return m_path; }
    bool isExclusive() const { return m_options.exclusive; }
    // Makes an open connection exclusive or shared again without letting go of the file: no
    // other opener can slip in between. False when the exclusive hold is refused (another
    // connection holds the file, this process's included) or the file has no lock of its own
    // (read-only folder); the connection then stays as it was.
    bool changeHold(bool exclusive);
    bool isReadOnly() const { return m_options.readOnly; }
    sqlite3* handle() const { return m_db; }

    // Runs one action statement with failure on error: a failing statement changes nothing.
    // A second statement in the text is refused (3142); a SELECT is refused (3065).
    // Jet forms accepted: DELETE * FROM, LIKE with * and ?, "[T] IN '<file>'" (the file is
    // attached through a bound parameter), INSERT ... SELECT matched by column name.
    void execute(const QString& sql, const Parameters& parameters = {});
    // Rows changed by the last execute.
    int recordsAffected() const { return m_recordsAffected; }
    // The rowid of the last row an INSERT of this connection stored (0 before any).
    qint64 lastInsertRowid() const;
    // True when the connection enforces foreign keys (every connection this storage opens does).
    bool foreignKeysEnforced() const;
    // Rows written (inserted, changed, deleted, triggers' included) by the statements of this
    // connection that completed since it opened: a statement that failed, and rows undone, leave
    // it as it was.
    qint64 totalChanges() const;
    // Counts the transactions begun, committed and rolled back and the savepoints rolled back
    // through this object (and whole contents restored or scripts run): a caller that noted it
    // knows, finding it unchanged, that no write of its own transaction was undone meanwhile.
    quint64 undoCount() const { return m_undoCount; }
    // Runs one action statement written for SQLite as it is (no Jet forms; "?" placeholders only)
    // with the values bound in order. The statement is prepared once per connection and text and
    // kept; failures raise as execute()'s do.
    void executePrepared(const QString& sql, std::span<const BoundValue> values);
    // The first column of the first row of a SELECT written for SQLite, kept prepared as
    // executePrepared keeps it, values bound: a whole number as Integer, no row or NULL as Null,
    // anything else as Text (its text). Failures raise as openRecordset()'s do.
    BoundValue firstValuePrepared(const QString& sql, std::span<const BoundValue> values = {});
    // Opens a snapshot recordset for one SELECT statement.
    RecordsetPtr openRecordset(const QString& sql, const Parameters& parameters = {});
    // The same rows packed (PackedRows above); failures raise as openRecordset()'s do.
    PackedRowsPtr openPacked(const QString& sql, const Parameters& parameters = {});

    // Table definitions (sqlite_* and _KV_* hidden). Names are compared without regard to case
    // and may come in one pair of brackets.
    QStringList tableNames() const;
    bool hasTable(const QString& name) const;
    // Column names of a table in order; a missing table is error 3265.
    QStringList tableFields(const QString& name) const;
    // Every table of tableNames() with its column names as tableFields gives them, in one read.
    QList<std::pair<QString, QStringList>> tablesFields() const;

    // Saved queries: views and parameter queries of _KV_QUERYDEFS.
    QStringList queryNames() const;
    bool hasQuery(const QString& name) const;
    // A missing query is error 3265.
    QueryDefPtr queryDef(const QString& name);
    // Stores a parameter query (creates _KV_QUERYDEFS when needed).
    void createQueryDef(const QString& name, const QString& sql);

    // Runs several statements as they are, for building schemas and fixtures only; never for
    // statements holding outside values.
    void executeScript(const QString& sql);

    // Copies this database whole into another file through the backup API (the file is
    // replaced; it must not be open elsewhere).
    void backupTo(const QString& destinationPath) const;
    // Replaces this database's whole content by another file's, through the backup API.
    void restoreFrom(const QString& sourcePath);
    // Another database file, read-only, under a schema name of this connection's statements
    // ("<schema>.<table>") until detach(). Both outside a transaction: the engine lets go of a
    // file only between transactions. The schema name is the program's own, never outside text.
    // A missing file is error 3024.
    void attachReadOnly(const QString& path, const char* schema);
    void detach(const char* schema);

    // Transactions for the scope guard below.
    void beginImmediate();
    void commit();
    void rollback();
    // A write transaction is open (a read phase's transaction is none).
    bool inTransaction() const;

    // A read phase (ReadPhase below): the statements run until it ends read inside one read
    // transaction, so that the file is locked once, not per statement. Every write ends that
    // transaction before it runs (an action statement, a script, a write transaction until its
    // commit or rollback) and the phase reads in a new one after it, so writes run and are seen
    // by others as they would be without the phase. Phases nest.
    // While a box waits for the user the phases let go of their locks (others may write
    // meanwhile) and read in a new transaction after it.
    void beginReadPhase();
    void endReadPhase();
    bool inReadPhase() const { return m_readDepth > 0; }
    // A savepoint inside the open transaction (the name is the program's own, never outside
    // text): released into the transaction, or its changes undone and the savepoint released.
    void savepoint(const char* name);
    void releaseSavepoint(const char* name);
    void rollbackToSavepoint(const char* name);

private:
    Database() = default;
    void prepareConnection();
    RecordsetPtr query(const QString& sql, const Parameters& parameters, bool translate);
    // Runs a SELECT and hands each row of its result to the sink (begun again when the statement
    // is prepared again).
    void readRows(const QString& sql, const Parameters& parameters, bool translate, detail::RowSink& sink);
    // The read phase's transaction ended before a write, started again after it.
    void suspendRead();
    void resumeRead();
    // Every open read phase's lock let go (the hook run before a box waits for the user).
    static void releaseReadLocks();
    friend class ReadSuspension;
    // The connection's kept prepared statements (made on first use).
    detail::StatementCache& statements();
    // Runs a statement without values, kept prepared (savepoints run often inside one transaction).
    // `remember`: the text object is kept by the caller and run again.
    void runKept(const QString& sql, bool remember = false);
    // The texts of a savepoint's statements, made once per name and kept, so that a savepoint
    // run again finds its prepared statements without building or hashing its texts.
    struct SavepointTexts {
        QByteArray name;
        QString open;
        QString release;
        QString rollback;
    };
    const SavepointTexts& savepointTexts(const char* name);
    friend class QueryDef;

    sqlite3* m_db = nullptr;
    QString m_path;
    OpenOptions m_options;
    std::unique_ptr<FileLock> m_lock;
    std::unique_ptr<detail::StatementCache> m_statements;
    std::vector<SavepointTexts> m_savepointTexts;
    int m_recordsAffected = 0;
    quint64 m_undoCount = 0;
    int m_readDepth = 0;
    bool m_readOpen = false;  // the read phase's transaction is open
};

// A read phase of a database while the scope lasts (nothing for a null or closed database).
class ReadPhase {
public:
    explicit ReadPhase(DatabasePtr db);
    ~ReadPhase();
    ReadPhase(const ReadPhase&) = delete;
    ReadPhase& operator=(const ReadPhase&) = delete;

private:
    DatabasePtr m_db;
};

// Copies a database file whole through the backup API: destination replaced.
void copyDatabase(const QString& sourcePath, const QString& destinationPath);
// Deletes a private database file (a temporary copy nobody else knows) with its lock sidecar;
// false when the file stays. A missing file counts as deleted.
bool removeDatabaseFile(const QString& path);

// BEGIN IMMEDIATE now; ROLLBACK when the scope ends without commit().
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& m_db;
    bool m_done = false;
};

// The runtime's default text of a stored value (regional numbers and dates, "" for Null).
QString textOf(const kv::Variant& value);

} // namespace dao
