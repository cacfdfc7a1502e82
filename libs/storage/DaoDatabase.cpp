// Databases, statements and snapshot recordsets over the sqlite3 C API.
#include "DaoDatabase.h"

#include "DaoJetSql.h"
#include "DaoLiterals.h"
#include "DaoInternal.h"
#include "DaoLock.h"
#include "DaoStatements.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <QVarLengthArray>
#include <sqlite3.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>
#include <string>

namespace dao {

namespace {

QString sqliteMessage(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The name or detail an engine error is about, taken from SQLite's message.
QString detailFor(int number, const QString& message)
{
    const int colon = message.lastIndexOf(QStringLiteral(": "));
    switch (number) {
    case errFieldRequired:
        return colon >= 0 ? message.mid(colon + 2) : QString();
    case errSyntax:
    case errReserved:
    case errTypeMismatch:
        return message;
    default:
        return {};
    }
}

} // namespace

namespace detail {

[[noreturn]] void fail(sqlite3* db, bool isDelete)
{
    const QString message = sqliteMessage(db);
    const int number = mapSqliteError(sqlite3_extended_errcode(db), isDelete);
    // SQLite's words serve only as the detail shown with the engine's text.
    throw engineError(number, detailFor(number, message));
}

// Prepares exactly one statement: anything but blanks, comments and ";" after it is refused.
void prepareOne(sqlite3* db, const QString& sql, Stmt& st)
{
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &st.p, &tail) != SQLITE_OK) {
        // Too long a statement, or one nested deeper than the parser takes, is the engine's
        // "query too complex". SQLite tells the depth only in its words: no code of its own.
        if (sqlite3_extended_errcode(db) == SQLITE_TOOBIG)
            throw engineError(errQueryTooComplex);
        if (sqlite3_extended_errcode(db) == SQLITE_ERROR) {
            const QString message = sqliteMessage(db);
            if (message.startsWith(QLatin1String("Expression tree is too large"))
                || message.startsWith(QLatin1String("parser stack overflow")))
                throw engineError(errQueryTooComplex);
            int number = 0;
            QString detail;
            if (diagnose(db, sql, number, detail))
                throw engineError(number, detail);
            throw engineError(errSyntax, message);
        }
        fail(db);
    }
    const QString rest = QString::fromUtf8(tail, static_cast<int>(utf8.constData() + utf8.size() - tail));
    jet::Spans tokens;
    jet::scan(rest, tokens);
    for (const jet::Span& t : tokens)
        if (!jet::isSymbol(rest, t, u';'))
            throw engineError(errTextAfterStatement);
    if (!st.p)
        throw engineError(errInvalidSql);
}

QString plainName(const QString& name)
{
    QString n = name;
    if (n.startsWith(QLatin1Char(':')) || n.startsWith(QLatin1Char('@')) || n.startsWith(QLatin1Char('$')))
        n.remove(0, 1);
    return unbracket(n);
}

void requireOpen(sqlite3* db)
{
    if (!db)
        throw engineError(errObjectInvalid);
}

} // namespace detail

using detail::fail;
using detail::plainName;
using detail::prepareOne;
using detail::requireOpen;
using detail::Stmt;

namespace {

[[noreturn]] void failCode(int rc, const QString& detail)
{
    const int number = mapSqliteError(rc, false);
    throw engineError(number, detail);
}

void exec(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db);
}

void bindValue(sqlite3_stmt* st, int index, const kv::Variant& v)
{
    switch (v.type()) {
    case kv::VarType::Empty:
    case kv::VarType::Null: sqlite3_bind_null(st, index); break;
    case kv::VarType::Integer:
    case kv::VarType::Long: sqlite3_bind_int64(st, index, v.toLong()); break;
    case kv::VarType::Double: sqlite3_bind_double(st, index, v.toDouble()); break;
    case kv::VarType::Currency: {
        const kv::Currency c = v.toCurrency();
        if (c.fractionRaw() == 0)
            sqlite3_bind_int64(st, index, c.wholePart());
        else
            sqlite3_bind_double(st, index, c.toDouble());
        break;
    }
    case kv::VarType::Date: {
        const QDateTime d = v.toDate();
        QString text = d.toString(d.time() == QTime(0, 0) ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(st, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case kv::VarType::String: {
        const QByteArray utf8 = v.toString().toUtf8();
        sqlite3_bind_text(st, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case kv::VarType::Boolean: sqlite3_bind_int(st, index, v.toBool() ? -1 : 0); break;  // the engine's True is -1
    case kv::VarType::Object: throw vb::Error(vb::errTypeMismatch);
    }
}

// Binds named parameters (":NAME", matched without regard to case) and "?" ones in order.
void bindAll(sqlite3_stmt* st, const Parameters& parameters)
{
    const int n = sqlite3_bind_parameter_count(st);
    int positional = 0;
    int missing = 0;
    for (int i = 1; i <= n; ++i) {
        const char* raw = sqlite3_bind_parameter_name(st, i);
        const Parameter* found = nullptr;
        if (!raw || raw[0] == '?') {
            int seen = 0;
            for (const Parameter& p : parameters)
                if (p.name.isEmpty() && seen++ == positional) {
                    found = &p;
                    break;
                }
            ++positional;
        } else {
            const QString name = plainName(QString::fromUtf8(raw));
            for (const Parameter& p : parameters)
                if (!p.name.isEmpty() && plainName(p.name).compare(name, Qt::CaseInsensitive) == 0) {
                    found = &p;
                    break;
                }
        }
        if (!found) {
            ++missing;
            continue;
        }
        bindValue(st, i, found->value);
    }
    if (missing > 0)
        throw engineError(errTooFewParameters, QString::number(missing));
}

enum class Kind { ByStorage, Currency, Date, Boolean };

// A connection is used by one thread at a time (the program's storage runs on its main thread):
// SQLite need not lock it around every call, which a row's column reads pay for once per value.
constexpr int kOneThreadAtATime = SQLITE_OPEN_NOMUTEX;

Kind kindOf(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("BOOL")) || t == QLatin1String("BIT") || t.contains(QLatin1String("YESNO"))
        || t.contains(QLatin1String("LOGICAL")))
        return Kind::Boolean;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME")))
        return Kind::Date;
    if (t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL"))
        || t.contains(QLatin1String("MONEY")) || t.contains(QLatin1String("CURRENCY")))
        return Kind::Currency;
    return Kind::ByStorage;
}

kv::Variant dateFromText(const QString& text)
{
    static const QStringList forms = {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                      QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm")};
    for (const QString& f : forms) {
        const QDateTime d = QDateTime::fromString(text, f);
        if (d.isValid())
            return d;
    }
    const QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
    if (t.isValid())
        return QDateTime(QDate(1899, 12, 30), t);  // a time alone sits on the runtime's day zero
    return text;
}

// The value of a stored text or blob in a column of a kind.
kv::Variant textValue(const unsigned char* t, int bytes, Kind kind)
{
    const QString text = detail::storedText(t, bytes);
    if (kind == Kind::Date)
        return dateFromText(text);
    if (kind == Kind::Currency) {
        if (auto c = kv::Currency::parse(text))
            return *c;
    }
    return text;
}

// The value of a stored whole number in a column of a kind.
kv::Variant integerValue(sqlite3_int64 v, Kind kind)
{
    if (kind == Kind::Boolean)
        return v != 0;
    if (kind == Kind::Currency) {
        try {
            return kv::Currency::fromUnits(v);
        } catch (const vb::Error&) {
            return static_cast<double>(v);
        }
    }
    if (v >= INT32_MIN && v <= INT32_MAX)
        return static_cast<std::int32_t>(v);
    return static_cast<double>(v);
}

// The value of a stored floating-point number in a column of a kind.
kv::Variant floatValue(double v, Kind kind)
{
    if (kind == Kind::Boolean)
        return v != 0;
    if (kind == Kind::Currency) {
        // Amounts are stored exact to four decimals: rounding at the fourth gives them back.
        try {
            return kv::Currency::fromDouble(v);
        } catch (const vb::Error&) {
            return v;
        }
    }
    return v;
}

} // namespace

namespace detail {

// A column's stored texts converted once per value: a text that holds the same bytes as the one
// before, or as a text met before, gets the same value, shared (the conversion of a stored text
// depends on its bytes and the column's kind alone). Columns of few different values (codes,
// keys, provinces) are converted once per value; a column whose texts seldom repeat stops keeping
// them once that shows. The texts met are kept in one buffer with an open-addressed table of their
// places, so that keeping one costs no allocation of its own (most columns of a small read are
// all different texts, each kept and never met again).
class TextValues {
public:
    // The value of the text at t (not null) of n bytes.
    const kv::Variant& value(const unsigned char* t, int n, Kind kind)
    {
        const auto* bytes = reinterpret_cast<const char*>(t);
        const auto largo = static_cast<std::size_t>(n);
        if (m_hayUltimo && m_ultimo.size() == largo && std::memcmp(m_ultimo.data(), t, largo) == 0)
            return m_valorUltimo;
        const kv::Variant* hallado = nullptr;
        std::uint32_t h = 0;
        std::size_t casilla = 0;
        if (m_todos) {
            ++m_buscados;
            h = hash(bytes, largo);
            casilla = buscar(h, bytes, largo);
            if (!m_casillas.empty() && m_casillas[casilla] != 0) {
                ++m_hallados;
                hallado = &m_textos[m_casillas[casilla] - 1].valor;
            }
        }
        kv::Variant valor = hallado ? *hallado : textValue(t, n, kind);
        if (m_todos && !hallado) {
            if (m_buscados >= kPrueba && m_hallados * 8 < m_buscados) {
                m_todos = false;
                m_casillas = {};
                m_textos = {};
                m_bytes = {};
            } else if (m_textos.size() < kTextosVistos) {
                guardar(h, casilla, bytes, largo, valor);
            }
        }
        m_ultimo.assign(bytes, largo);
        m_valorUltimo = std::move(valor);
        m_hayUltimo = true;
        return m_valorUltimo;
    }

private:
    static constexpr std::size_t kTextosVistos = 256; // different texts kept per column
    static constexpr int kPrueba = 512; // texts read before a column with under 1 in 8 repeats narrows

    struct Texto {
        std::uint32_t hash = 0;
        std::uint32_t desde = 0;
        std::uint32_t largo = 0;
        kv::Variant valor;
    };

    // FNV-1a over the text's eight-byte words and its last bytes, folded to 32 bits.
    static std::uint32_t hash(const char* t, std::size_t n)
    {
        std::uint64_t h = 14695981039346656037ull ^ n;
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, t + i, 8);
            h = (h ^ w) * 1099511628211ull;
            h ^= h >> 29;
        }
        for (; i < n; ++i)
            h = (h ^ static_cast<unsigned char>(t[i])) * 1099511628211ull;
        h ^= h >> 32;
        return static_cast<std::uint32_t>(h);
    }

    // The slot holding the text (1 + its place in m_textos), or the free slot where it would go;
    // 0 when there is no table yet.
    std::size_t buscar(std::uint32_t h, const char* t, std::size_t n) const
    {
        if (m_casillas.empty())
            return 0;
        const std::size_t mascara = m_casillas.size() - 1;
        for (std::size_t i = h & mascara;; i = (i + 1) & mascara) {
            const std::uint32_t c = m_casillas[i];
            if (c == 0)
                return i;
            const Texto& x = m_textos[c - 1];
            if (x.hash == h && x.largo == n && std::memcmp(m_bytes.data() + x.desde, t, n) == 0)
                return i;
        }
    }

    // Keeps a text not met before in its free slot (found by buscar for this hash).
    void guardar(std::uint32_t h, std::size_t casilla, const char* t, std::size_t n, const kv::Variant& valor)
    {
        if (m_bytes.size() + n > std::numeric_limits<std::uint32_t>::max())
            return;
        // At most half the slots taken, so that a probe ends soon.
        if ((m_textos.size() + 1) * 2 > m_casillas.size()) {
            crecer();
            casilla = buscar(h, t, n);
        }
        m_textos.push_back({ h, static_cast<std::uint32_t>(m_bytes.size()), static_cast<std::uint32_t>(n), valor });
        m_bytes.append(t, n);
        m_casillas[casilla] = static_cast<std::uint32_t>(m_textos.size());
    }

    void crecer()
    {
        std::vector<std::uint32_t> casillas(std::max<std::size_t>(32, m_casillas.size() * 2), 0);
        const std::size_t mascara = casillas.size() - 1;
        for (std::size_t k = 0; k < m_textos.size(); ++k) {
            std::size_t i = m_textos[k].hash & mascara;
            while (casillas[i] != 0)
                i = (i + 1) & mascara;
            casillas[i] = static_cast<std::uint32_t>(k + 1);
        }
        m_casillas = std::move(casillas);
    }

    std::vector<std::uint32_t> m_casillas;
    std::vector<Texto> m_textos;
    std::string m_bytes; // the kept texts' bytes, one after the other
    bool m_todos = true; // looks among all the texts kept, not only the last
    int m_buscados = 0, m_hallados = 0;
    std::string m_ultimo;
    kv::Variant m_valorUltimo;
    bool m_hayUltimo = false;
};

} // namespace detail

namespace {

// Attaches the database file of a "[T] IN '<file>'" statement as kvext for one statement.
class AttachGuard {
public:
    AttachGuard(sqlite3* db, const QString& path)
        : m_db(db)
    {
        if (path.isEmpty())
            return;
        if (!QFileInfo(path).isFile())
            throw engineError(errFileNotFound, path);
        FileLock::Result result;
        m_lock = FileLock::acquire(path, false, result);
        if (result == FileLock::Result::Conflict)
            throw engineError(errHeldExclusively, path);
        Stmt st;
        prepareOne(db, QStringLiteral("ATTACH DATABASE ? AS kvext"), st);
        const QByteArray utf8 = path.toUtf8();
        sqlite3_bind_text(st.p, 1, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st.p) != SQLITE_DONE)
            fail(db);
        m_attached = true;
    }
    ~AttachGuard()
    {
        if (m_attached)
            sqlite3_exec(m_db, "DETACH DATABASE kvext", nullptr, nullptr, nullptr);
    }
    AttachGuard(const AttachGuard&) = delete;
    AttachGuard& operator=(const AttachGuard&) = delete;

private:
    sqlite3* m_db;
    std::unique_ptr<FileLock> m_lock;
    bool m_attached = false;
};

// Files shipped in the program folder never change while the program runs.
bool inProgramFolder(const QString& path)
{
    const QString program = QFileInfo(platform::folder(platform::Folder::Program)).canonicalFilePath();
    return !program.isEmpty() && QFileInfo(path).canonicalPath() == program;
}

// How long a statement waits for a lock another copy of the program holds (a write being saved,
// an import) before it fails with 3218. Saves are short; a long wait is only ever another copy's
// large write, which a user's save should outlast rather than fail.
constexpr int kBusyWaitMs = 30000;

QString uriFor(const QString& path, bool readOnly, bool immutable, bool create = false)
{
    QString uri = QStringLiteral("file:")
                  + QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/"));
    uri += readOnly ? QStringLiteral("?mode=ro") : create ? QStringLiteral("?mode=rwc") : QStringLiteral("?mode=rw");
    if (immutable)
        uri += QStringLiteral("&immutable=1");
    return uri;
}

// Runs a backup from one open connection into another, waiting a few seconds on busy files.
void runBackup(sqlite3* to, sqlite3* from, const QString& detail)
{
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (!b)
        fail(to);
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < 100; ++attempt) {
        rc = sqlite3_backup_step(b, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        QThread::msleep(50);
    }
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE)
        failCode(rc, detail);
}

} // namespace

// ---- Database ----

DatabasePtr Database::open(const QString& path, bool exclusive, bool readOnly)
{
    OpenOptions o;
    o.exclusive = exclusive;
    o.readOnly = readOnly;
    return open(path, o);
}

namespace {

// SQLite's memory statistics are read nowhere: without them none of the engine's allocations takes
// the statistics lock or counts itself. Set before the engine's first use in the process (after
// it, SQLite refuses the change and keeps its default).
void configureEngine()
{
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

} // namespace

DatabasePtr Database::open(const QString& path, const OpenOptions& options)
{
    configureEngine();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        throw engineError(errFileNotFound, path);
    if (info.size() == 0)
        throw engineError(errUnrecognizedFormat, path);

    DatabasePtr db(new Database());
    db->m_path = path;
    db->m_options = options;
    if (options.readOnly && !options.immutable && inProgramFolder(path))
        db->m_options.immutable = true;

    FileLock::Result result;
    db->m_lock = FileLock::acquire(path, options.exclusive, result);
    if (result == FileLock::Result::Conflict)
        throw engineError(errHeldExclusively, path);
    if (result == FileLock::Result::Unavailable && !options.readOnly)
        throw engineError(errCannotOpenFile, path);

    const QByteArray uri = uriFor(path, options.readOnly, db->m_options.immutable).toUtf8();
    const int flags = SQLITE_OPEN_URI | kOneThreadAtATime | (options.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    const int rc = sqlite3_open_v2(uri.constData(), &db->m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db->m_db);
        db->m_db = nullptr;
        failCode(rc, path);
    }
    try {
        db->prepareConnection();
    } catch (const vb::Error& e) {
        db->close();
        if (e.number() == errUnrecognizedFormat || e.number() == errReserved)
            throw engineError(errUnrecognizedFormat, path);
        throw;
    }
    return db;
}

bool Database::changeHold(bool exclusive)
{
    if (!m_db || m_options.readOnly || !m_lock)
        return false;
    if (exclusive == m_options.exclusive)
        return true;
    if (m_lock->change(exclusive) != FileLock::Result::Locked)
        return false;
    m_options.exclusive = exclusive;
    return true;
}

DatabasePtr Database::create(const QString& path)
{
    configureEngine();
    if (QFileInfo::exists(path))
        throw engineError(errDatabaseExists, path);
    DatabasePtr db(new Database());
    db->m_path = path;
    FileLock::Result result;
    db->m_lock = FileLock::acquire(path, false, result);
    if (result != FileLock::Result::Locked)
        throw engineError(result == FileLock::Result::Conflict ? errHeldExclusively : errCannotOpenFile, path);
    const QByteArray uri = uriFor(path, false, false, true).toUtf8();
    const int rc = sqlite3_open_v2(uri.constData(), &db->m_db,
                                   SQLITE_OPEN_URI | kOneThreadAtATime | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db->m_db);
        db->m_db = nullptr;
        failCode(rc, path);
    }
    db->prepareConnection();
    // Write the first page now: an empty file would not be recognised as a database.
    exec(db->m_db, "CREATE TABLE _KV_NUEVA(A); DROP TABLE _KV_NUEVA;");
    return db;
}

namespace {

// The databases with an open read phase, so that a box waiting for the user lets go of their locks.
std::vector<Database*>& openPhases()
{
    static std::vector<Database*> phases;
    return phases;
}

} // namespace

Database::~Database()
{
    close();
}

void Database::prepareConnection()
{
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    jet::registerFunctions(m_db);
    // Reading the schema tells a database from any other file.
    exec(m_db, "SELECT count(*) FROM sqlite_master");
    if (!m_options.readOnly) {
        // Never WAL: the work folder may be on a network share.
        exec(m_db, "PRAGMA journal_mode=DELETE");
    }
    exec(m_db, "PRAGMA synchronous=FULL");
    exec(m_db, "PRAGMA foreign_keys=ON");
    if (m_options.readOnly)
        exec(m_db, "PRAGMA query_only=1");
}

detail::StatementCache& Database::statements()
{
    if (!m_statements)
        m_statements = std::make_unique<detail::StatementCache>(m_db);
    return *m_statements;
}

void Database::close()
{
    // Kept statements are finalized first: the connection closes only without them.
    m_statements.reset();
    suspendRead();
    if (m_readDepth > 0) {
        std::erase(openPhases(), this);
        m_readDepth = 0;
    }
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_lock.reset();
}

void Database::execute(const QString& sql, const Parameters& parameters)
{
    requireOpen(m_db);
    const ReadSuspension pause(*this);
    jet::Spans tokens;
    const jet::Rewritten rw = jet::rewrite(sql, tokens);
    const bool isDelete = rw.firstWord == QLatin1String("DELETE");
    AttachGuard attach(m_db, rw.attachPath);
    QString text = rw.sql;
    if (rw.insertSelectAt >= 0) {
        // The engine matches INSERT ... SELECT columns by name: give SQLite the names.
        const QString selectPart = text.mid(rw.insertSelectAt);
        Stmt sel;
        prepareOne(m_db, selectPart, sel);
        QStringList columns;
        for (int i = 0; i < sqlite3_column_count(sel.p); ++i)
            columns.append(bracketName(QString::fromUtf8(sqlite3_column_name(sel.p, i))));
        text = text.left(rw.insertSelectAt) + QLatin1Char('(') + columns.join(QLatin1Char(',')) + QStringLiteral(") ")
               + selectPart;
    }
    // Statements that read or change rows are kept prepared; any other may change the schema the
    // kept ones were prepared on.
    const bool dml = rw.firstWord == QLatin1String("SELECT") || rw.firstWord == QLatin1String("INSERT")
                     || rw.firstWord == QLatin1String("UPDATE") || rw.firstWord == QLatin1String("DELETE")
                     || rw.firstWord == QLatin1String("WITH");
    const bool cacheable = dml && rw.attachPath.isEmpty() && rw.insertSelectAt < 0;
    if (!dml)
        statements().clear();
    // A cacheable text is the rewritten one, whose tokens are known.
    detail::CachedStmt st(statements(), m_db, text, cacheable, parameters.isEmpty(), cacheable ? &tokens : nullptr);
    if (sqlite3_column_count(st.p) > 0 && sqlite3_stmt_readonly(st.p))
        throw engineError(errSelectInExecute);
    if (st.lifted())
        st.bindLiterals();
    else
        bindAll(st.p, parameters);
    int rc;
    while ((rc = sqlite3_step(st.p)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        // A failed statement changed nothing: one prepared on an older schema runs again afresh.
        if (st.retryFresh(rc))
            return execute(sql, parameters);
        fail(m_db, isDelete);
    }
    m_recordsAffected = sqlite3_changes(m_db);
}

RecordsetPtr Database::openRecordset(const QString& sql, const Parameters& parameters)
{
    return query(sql, parameters, true);
}

} // namespace dao

namespace dao::detail {

// Where the rows of a SELECT go as they are stepped.
class RowSink {
public:
    virtual ~RowSink() = default;
    // The rows start (again, after the statement was prepared anew): the result's columns.
    virtual void begin(const ColumnInfo& info, int columns) = 0;
    // The statement's current row.
    virtual void add(sqlite3_stmt* st) = 0;
};

// The rows as their values.
class RecordsetSink final : public RowSink {
public:
    void begin(const ColumnInfo& info, int columns) override
    {
        names = info.names;
        types = info.types;
        m_kinds = info.kinds;
        m_textos.assign(static_cast<std::size_t>(columns), TextValues());
        rows.clear();
    }
    void add(sqlite3_stmt* st) override
    {
        const std::size_t columns = m_kinds.size();
        std::vector<kv::Variant> row;
        row.reserve(columns);
        for (std::size_t i = 0; i < columns; ++i) {
            const auto kind = static_cast<Kind>(m_kinds[i]);
            // The column's value read once, then its class, text and length from it: the same
            // answers as the column calls, without each one's checks. The value is unprotected (no
            // lock held for it), which differs from a protected one only on connections that lock
            // their calls; ours are opened without (kOneThreadAtATime).
            sqlite3_value* v = sqlite3_column_value(st, static_cast<int>(i));
            switch (sqlite3_value_type(v)) {
            case SQLITE_NULL: row.push_back(kv::Variant::null()); break;
            case SQLITE_INTEGER: row.push_back(integerValue(sqlite3_value_int64(v), kind)); break;
            case SQLITE_FLOAT: row.push_back(floatValue(sqlite3_value_double(v), kind)); break;
            default: {
                const unsigned char* t = sqlite3_value_text(v);
                const int n = sqlite3_value_bytes(v);
                row.push_back(t ? m_textos[i].value(t, n, kind) : textValue(t, n, kind));
            }
            }
        }
        rows.push_back(std::move(row));
    }

    QStringList names;
    QStringList types;
    std::vector<std::vector<kv::Variant>> rows;

private:
    std::vector<int> m_kinds;
    std::vector<TextValues> m_textos;
};

// The rows packed: per value a tag byte, then a whole number or a double (8 bytes), or a text's
// length (4 bytes) and its bytes.
enum Etiqueta : unsigned char { kNulo, kEntero, kDoble, kTexto, kTextoNulo };

class PackedSink final : public RowSink {
public:
    explicit PackedSink(PackedRows& rows) : m_rows(rows) {}
    void begin(const ColumnInfo& info, int columns) override;
    void add(sqlite3_stmt* st) override;

private:
    PackedRows& m_rows;
    std::vector<unsigned char> m_fila;
};

} // namespace dao::detail

namespace dao {

struct PackedRows::Values {
    std::vector<int> kinds;
    // Shared texts per column, as a recordset's (made as rows are asked).
    std::vector<detail::TextValues> texts;
};

PackedRows::PackedRows() : m_values(std::make_unique<Values>()) {}
PackedRows::~PackedRows() = default;

const unsigned char* PackedRows::start(int position) const
{
    if (position < 0 || position >= count())
        throw engineError(errNoCurrentRecord);
    const auto [bloque, desde] = m_rows[static_cast<std::size_t>(position)];
    return m_blocks[bloque].get() + desde;
}

namespace {

// The value packed at p (moved past it) of a column of a kind.
kv::Variant packedValue(const unsigned char*& p, Kind kind, detail::TextValues& textos)
{
    switch (*p++) {
    case detail::kNulo: return kv::Variant::null();
    case detail::kEntero: {
        sqlite3_int64 v;
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
        return integerValue(v, kind);
    }
    case detail::kDoble: {
        double v;
        std::memcpy(&v, p, sizeof v);
        p += sizeof v;
        return floatValue(v, kind);
    }
    case detail::kTexto: {
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        p += sizeof n;
        const unsigned char* t = p;
        p += n;
        return textos.value(t, static_cast<int>(n), kind);
    }
    default: return textValue(nullptr, 0, kind);
    }
}

// Moves p past the value packed there.
void saltar(const unsigned char*& p)
{
    switch (*p++) {
    case detail::kEntero:
    case detail::kDoble: p += 8; break;
    case detail::kTexto: {
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        p += sizeof n + n;
        break;
    }
    default: break;
    }
}

} // namespace

void PackedRows::row(int position, std::vector<kv::Variant>& out) const
{
    const unsigned char* p = start(position);
    out.clear();
    out.reserve(static_cast<std::size_t>(m_fields));
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_fields); ++i)
        out.push_back(packedValue(p, static_cast<Kind>(m_values->kinds[i]), m_values->texts[i]));
}

kv::Variant PackedRows::value(int position, int field) const
{
    if (field < 0 || field >= m_fields)
        throw engineError(errItemNotFound);
    const unsigned char* p = start(position);
    for (int i = 0; i < field; ++i)
        saltar(p);
    const auto f = static_cast<std::size_t>(field);
    return packedValue(p, static_cast<Kind>(m_values->kinds[f]), m_values->texts[f]);
}

int PackedRows::lastField(std::span<const int> fields, std::size_t answers) const
{
    if (fields.size() != answers)
        throw vb::Error(vb::errInvalidCall);
    int ultimo = -1;
    for (const int f : fields) {
        if (f < 0 || f >= m_fields)
            throw engineError(errItemNotFound);
        ultimo = std::max(ultimo, f);
    }
    return ultimo;
}

void PackedRows::values(int position, std::span<const int> fields, std::span<kv::Variant> out) const
{
    const int ultimo = lastField(fields, out.size());
    // One walk along the row, each value made once however often it is asked for: the first
    // place asking for each field, then the places asking again.
    QVarLengthArray<int, 64> primera(ultimo + 1, -1);
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (primera[fields[k]] < 0)
            primera[fields[k]] = static_cast<int>(k);
    const unsigned char* p = start(position);
    for (int c = 0; c <= ultimo; ++c) {
        if (primera[c] < 0) {
            saltar(p);
            continue;
        }
        const auto i = static_cast<std::size_t>(c);
        out[static_cast<std::size_t>(primera[c])]
            = packedValue(p, static_cast<Kind>(m_values->kinds[i]), m_values->texts[i]);
    }
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (const auto j = static_cast<std::size_t>(primera[fields[k]]); j != k)
            out[k] = out[j];
}

namespace {

// The value packed at p as it was stored (p left at it).
PackedRows::Stored almacenado(const unsigned char* p)
{
    using Stored = PackedRows::Stored;
    Stored s;
    switch (*p++) {
    case detail::kEntero:
        s.kind = Stored::Class::Integer;
        std::memcpy(&s.integer, p, sizeof s.integer);
        break;
    case detail::kDoble:
        s.kind = Stored::Class::Float;
        std::memcpy(&s.real, p, sizeof s.real);
        break;
    case detail::kTexto: {
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        s.kind = Stored::Class::Text;
        s.bytes = std::string_view(reinterpret_cast<const char*>(p + sizeof n), n);
        break;
    }
    case detail::kNulo: break;
    default: s.kind = Stored::Class::Other; break;
    }
    return s;
}

} // namespace

bool PackedRows::reorder(std::span<const int> order)
{
    if (order.size() != m_rows.size())
        return false;
    std::vector<bool> visto(m_rows.size(), false);
    for (const int p : order) {
        if (p < 0 || static_cast<std::size_t>(p) >= m_rows.size() || visto[static_cast<std::size_t>(p)])
            return false;
        visto[static_cast<std::size_t>(p)] = true;
    }
    // Each row's length: up to the next row of its block, or to the block's last byte taken.
    const auto largo = [&](std::size_t i) -> std::size_t {
        const auto [bloque, desde] = m_rows[i];
        if (i + 1 < m_rows.size() && m_rows[i + 1].first == bloque)
            return m_rows[i + 1].second - desde;
        if (bloque + 1 == m_blocks.size())
            return m_used - desde;
        // The last row of an earlier block: its length found by walking it.
        const unsigned char* p = m_blocks[bloque].get() + desde;
        const unsigned char* q = p;
        for (int c = 0; c < m_fields; ++c)
            saltar(q);
        return static_cast<std::size_t>(q - p);
    };
    std::size_t total = 0;
    std::vector<std::size_t> largos(m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        total += largos[i] = largo(i);
    if (total > std::numeric_limits<std::uint32_t>::max())
        return false;
    // One block for all of them, written in order.
    auto bloque = std::make_unique_for_overwrite<unsigned char[]>(std::max<std::size_t>(total, 1));
    std::vector<std::pair<std::uint32_t, std::uint32_t>> filas(m_rows.size());
    std::size_t usado = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto i = static_cast<std::size_t>(order[k]);
        std::memcpy(bloque.get() + usado, m_blocks[m_rows[i].first].get() + m_rows[i].second, largos[i]);
        filas[k] = { 0, static_cast<std::uint32_t>(usado) };
        usado += largos[i];
    }
    m_blocks.clear();
    m_blocks.push_back(std::move(bloque));
    m_rows = std::move(filas);
    m_used = usado;
    m_room = std::max<std::size_t>(total, 1);
    return true;
}

PackedRows::Stored PackedRows::stored(int position, int field) const
{
    Stored s;
    stored(position, std::span<const int>(&field, 1), std::span<Stored>(&s, 1));
    return s;
}

void PackedRows::stored(int position, std::span<const int> fields, std::span<Stored> out) const
{
    const int ultimo = lastField(fields, out.size());
    const unsigned char* p = start(position);
    for (int c = 0; c <= ultimo; ++c) {
        for (std::size_t k = 0; k < fields.size(); ++k)
            if (fields[k] == c)
                out[k] = almacenado(p);
        saltar(p);
    }
}

void detail::PackedSink::begin(const ColumnInfo& info, int columns)
{
    m_rows.m_blocks.clear();
    m_rows.m_rows.clear();
    m_rows.m_used = m_rows.m_room = 0;
    m_rows.m_fields = columns;
    m_rows.m_values->kinds = info.kinds;
    m_rows.m_values->texts.assign(static_cast<std::size_t>(columns), detail::TextValues());
}

void detail::PackedSink::add(sqlite3_stmt* st)
{
    // The row laid out in m_fila (grown as needed, never shrunk), then copied into its block.
    std::size_t largo = 0;
    const auto sitio = [&](std::size_t n) {
        if (largo + n > m_fila.size())
            m_fila.resize(std::max(m_fila.size() * 2, largo + n + 256));
        unsigned char* d = m_fila.data() + largo;
        largo += n;
        return d;
    };
    for (int i = 0; i < m_rows.m_fields; ++i) {
        // Read as the recordset's rows read it (RecordsetSink::add).
        sqlite3_value* v = sqlite3_column_value(st, i);
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL: *sitio(1) = kNulo; break;
        case SQLITE_INTEGER: {
            const sqlite3_int64 n = sqlite3_value_int64(v);
            unsigned char* d = sitio(1 + sizeof n);
            *d = kEntero;
            std::memcpy(d + 1, &n, sizeof n);
            break;
        }
        case SQLITE_FLOAT: {
            const double x = sqlite3_value_double(v);
            unsigned char* d = sitio(1 + sizeof x);
            *d = kDoble;
            std::memcpy(d + 1, &x, sizeof x);
            break;
        }
        default: {
            const unsigned char* t = sqlite3_value_text(v);
            const int n = sqlite3_value_bytes(v);
            if (!t) {
                *sitio(1) = kTextoNulo;
                break;
            }
            const auto n32 = static_cast<std::uint32_t>(n);
            unsigned char* d = sitio(1 + sizeof n32 + n32);
            *d = kTexto;
            std::memcpy(d + 1, &n32, sizeof n32);
            std::memcpy(d + 1 + sizeof n32, t, n32);
        }
        }
    }
    // Blocks of 64 KB for the first rows, then of 4 MB, taken as rows need them (their pages
    // written once, as the rows go in).
    const std::size_t kBloque = m_rows.m_blocks.empty() ? std::size_t(64) << 10 : std::size_t(4) << 20;
    if (m_rows.m_blocks.empty() || m_rows.m_room - m_rows.m_used < largo) {
        const std::size_t tam = std::max(kBloque, largo);
        m_rows.m_blocks.push_back(std::make_unique_for_overwrite<unsigned char[]>(tam));
        m_rows.m_used = 0;
        m_rows.m_room = tam;
    }
    std::memcpy(m_rows.m_blocks.back().get() + m_rows.m_used, m_fila.data(), largo);
    m_rows.m_rows.emplace_back(
        static_cast<std::uint32_t>(m_rows.m_blocks.size() - 1), static_cast<std::uint32_t>(m_rows.m_used));
    m_rows.m_used += largo;
}

RecordsetPtr Database::query(const QString& sql, const Parameters& parameters, bool translate)
{
    detail::RecordsetSink sink;
    readRows(sql, parameters, translate, sink);
    auto rs = std::make_shared<Recordset>();
    rs->m_names = std::move(sink.names);
    rs->m_types = std::move(sink.types);
    rs->m_rows = std::move(sink.rows);
    return rs;
}

PackedRowsPtr Database::openPacked(const QString& sql, const Parameters& parameters)
{
    auto rows = std::make_shared<PackedRows>();
    detail::PackedSink sink(*rows);
    readRows(sql, parameters, true, sink);
    return rows;
}

void Database::readRows(const QString& sql, const Parameters& parameters, bool translate, detail::RowSink& sink)
{
    requireOpen(m_db);
    jet::Spans tokens;
    const jet::Rewritten rw = translate ? jet::rewrite(sql, tokens) : jet::Rewritten{sql, {}, {}, -1};
    // A file is attached outside any transaction: a read phase's ends for the query.
    std::optional<ReadSuspension> pause;
    if (!rw.attachPath.isEmpty())
        pause.emplace(*this);
    AttachGuard attach(m_db, rw.attachPath);
    const bool cacheable = rw.attachPath.isEmpty()
                           && (rw.firstWord == QLatin1String("SELECT") || rw.firstWord == QLatin1String("WITH"));
    detail::CachedStmt st(statements(), m_db, rw.sql, cacheable, parameters.isEmpty(), translate ? &tokens : nullptr);
    const int columns = sqlite3_column_count(st.p);
    if (columns == 0)
        throw engineError(errInvalidOperation);
    if (st.lifted())
        st.bindLiterals();
    else
        bindAll(st.p, parameters);
    // The result columns are read once per prepared statement and kept with it.
    std::shared_ptr<const detail::ColumnInfo> info = st.columns();
    if (!info) {
        auto read = std::make_shared<detail::ColumnInfo>();
        for (int i = 0; i < columns; ++i) {
            read->names.append(QString::fromUtf8(sqlite3_column_name(st.p, i)));
            const char* declared = sqlite3_column_decltype(st.p, i);
            read->types.append(declared ? QString::fromUtf8(declared) : QString());
            read->kinds.push_back(static_cast<int>(kindOf(read->types.last())));
        }
        read->reprepared = sqlite3_stmt_status(st.p, SQLITE_STMTSTATUS_REPREPARE, 0);
        info = read;
        st.keepColumns(info);
    }
    sink.begin(*info, columns);
    int rc;
    while ((rc = sqlite3_step(st.p)) == SQLITE_ROW)
        sink.add(st.p);
    if (rc != SQLITE_DONE) {
        if (st.retryFresh(rc)) {
            readRows(sql, parameters, translate, sink);
            return;
        }
        fail(m_db);
    }
}

void Database::executeScript(const QString& sql)
{
    requireOpen(m_db);
    ++m_undoCount;
    const ReadSuspension pause(*this);
    statements().clear();
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_exec(m_db, utf8.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(m_db);
}

void Database::backupTo(const QString& destinationPath) const
{
    requireOpen(m_db);
    FileLock::Result result;
    const auto lock = FileLock::acquire(destinationPath, true, result);
    if (result == FileLock::Result::Conflict)
        throw engineError(errHeldExclusively, destinationPath);
    sqlite3* out = nullptr;
    const QByteArray path = QFileInfo(destinationPath).absoluteFilePath().toUtf8();
    const int rc = sqlite3_open_v2(path.constData(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(out);
        failCode(rc, destinationPath);
    }
    sqlite3_busy_timeout(out, kBusyWaitMs);
    try {
        runBackup(out, m_db, destinationPath);
    } catch (...) {
        sqlite3_close(out);
        throw;
    }
    sqlite3_close(out);
}

void Database::restoreFrom(const QString& sourcePath)
{
    requireOpen(m_db);
    ++m_undoCount;
    const ReadSuspension pause(*this);
    statements().clear();
    const DatabasePtr source = open(sourcePath, false, true);
    runBackup(m_db, source->handle(), m_path);
}

void Database::attachReadOnly(const QString& path, const char* schema)
{
    requireOpen(m_db);
    if (!QFileInfo(path).isFile())
        throw engineError(errFileNotFound, path);
    const ReadSuspension pause(*this);
    statements().clear();
    Stmt st;
    prepareOne(m_db, QStringLiteral("ATTACH DATABASE ? AS ") + QLatin1String(schema), st);
    const QByteArray uri = uriFor(path, true, inProgramFolder(path)).toUtf8();
    sqlite3_bind_text(st.p, 1, uri.constData(), static_cast<int>(uri.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.p) != SQLITE_DONE)
        fail(m_db);
}

void Database::detach(const char* schema)
{
    requireOpen(m_db);
    const ReadSuspension pause(*this);
    statements().clear();
    exec(m_db, (QByteArrayLiteral("DETACH DATABASE ") + schema).constData());
}

void copyDatabase(const QString& sourcePath, const QString& destinationPath)
{
    const DatabasePtr source = Database::open(sourcePath, false, true);
    source->backupTo(destinationPath);
}

bool removeDatabaseFile(const QString& path)
{
    QFile::remove(FileLock::sidecarPath(path));
    return !QFileInfo::exists(path) || QFile::remove(path);
}

void Database::beginImmediate()
{
    requireOpen(m_db);
    ++m_undoCount;
    suspendRead();
    try {
        exec(m_db, "BEGIN IMMEDIATE");
    } catch (...) {
        resumeRead();
        throw;
    }
}

void Database::commit()
{
    requireOpen(m_db);
    ++m_undoCount;
    exec(m_db, "COMMIT");
    resumeRead();
}

void Database::rollback()
{
    requireOpen(m_db);
    ++m_undoCount;
    exec(m_db, "ROLLBACK");
    resumeRead();
}

bool Database::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db) && !m_readOpen;
}

void Database::releaseReadLocks()
{
    for (Database* db : openPhases()) {
        // A new deferred transaction takes no lock until the phase reads again.
        db->suspendRead();
        db->resumeRead();
    }
}

void Database::beginReadPhase()
{
    requireOpen(m_db);
    if (m_readDepth++ == 0) {
        openPhases().push_back(this);
        platform::setBeforeUserWait(&Database::releaseReadLocks);
        resumeRead();
    }
}

void Database::endReadPhase()
{
    if (m_readDepth == 0 || --m_readDepth > 0)
        return;
    std::erase(openPhases(), this);
    suspendRead();
}

void Database::suspendRead()
{
    if (!m_readOpen)
        return;
    m_readOpen = false;
    // Nothing was written in it: ending it only releases the shared lock.
    if (m_db && !sqlite3_get_autocommit(m_db) && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::resumeRead()
{
    // Inside a write transaction, or when BEGIN fails, the statements lock as without a phase.
    if (m_db && m_readDepth > 0 && !m_readOpen && sqlite3_get_autocommit(m_db))
        m_readOpen = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ReadPhase::ReadPhase(DatabasePtr db)
    : m_db(std::move(db))
{
    if (m_db && m_db->isOpen())
        m_db->beginReadPhase();
    else
        m_db.reset();
}

ReadPhase::~ReadPhase()
{
    if (m_db)
        m_db->endReadPhase();
}

const Database::SavepointTexts& Database::savepointTexts(const char* name)
{
    for (const SavepointTexts& t : m_savepointTexts)
        if (t.name == name)
            return t;
    // A handful of names at most: the program's own.
    if (m_savepointTexts.size() >= 16)
        m_savepointTexts.erase(m_savepointTexts.begin());
    const QString n = QLatin1String(name);
    m_savepointTexts.push_back(SavepointTexts { QByteArray(name), QStringLiteral("SAVEPOINT ") + n,
        QStringLiteral("RELEASE ") + n, QStringLiteral("ROLLBACK TO ") + n });
    return m_savepointTexts.back();
}

void Database::savepoint(const char* name)
{
    requireOpen(m_db);
    suspendRead();
    runKept(savepointTexts(name).open, true);
}

void Database::releaseSavepoint(const char* name)
{
    requireOpen(m_db);
    runKept(savepointTexts(name).release, true);
    resumeRead();
}

void Database::rollbackToSavepoint(const char* name)
{
    requireOpen(m_db);
    ++m_undoCount;
    const SavepointTexts& texts = savepointTexts(name);
    runKept(texts.rollback, true);
    runKept(texts.release, true);
    resumeRead();
}

Transaction::Transaction(Database& db)
    : m_db(db)
{
    m_db.beginImmediate();
}

Transaction::~Transaction()
{
    if (!m_done && m_db.inTransaction()) {
        try {
            m_db.rollback();
        } catch (...) {
        }
    }
}

void Transaction::commit()
{
    m_db.commit();
    m_done = true;
}

QString textOf(const kv::Variant& value)
{
    return vb::CStr(value);
}

} // namespace dao
