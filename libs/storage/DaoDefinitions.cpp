// Snapshot recordsets, saved queries and the table and query definitions of a database.
#include "DaoDatabase.h"

#include "DaoInternal.h"
#include "DaoJetSql.h"
#include "DaoLiterals.h"

namespace dao {

using detail::plainName;
using detail::prepareOne;
using detail::requireOpen;
using detail::Stmt;

// ---- Recordset ----

void Recordset::moveNext()
{
    if (m_closed || eof())
        throw engineError(errNoCurrentRecord);
    // From the last row this reaches the end position: with 3 rows, position 2 becomes 3, and a
    // further call throws.
    ++m_position;
}

void Recordset::setAbsolutePosition(int position)
{
    // The end position, equal to recordCount(), is accepted: with 3 rows, 0 to 3 are valid, and an
    // empty recordset takes only 0.
    if (m_closed || position < 0 || position > recordCount())
        throw engineError(errNoCurrentRecord);
    m_position = position;
}

void Recordset::close()
{
    m_closed = true;
    // Dropping the rows invalidates the references that value() and row() handed out earlier. The
    // names and types stay, so fieldName() and fieldIndex() still answer after closing.
    m_rows.clear();
    m_position = 0;
}

QString Recordset::fieldName(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw engineError(errItemNotFound);
    return m_names.at(index);
}

QString Recordset::fieldType(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw engineError(errItemNotFound);
    return m_types.at(index);
}

// Returns -1 for an unknown name instead of throwing. When two columns share a name, the first one
// wins.
int Recordset::fieldIndex(const QString& name) const
{
    const QString n = unbracket(name);
    for (int i = 0; i < fieldCount(); ++i)
        if (m_names.at(i).compare(n, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const kv::Variant& Recordset::value(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw engineError(errItemNotFound);
    if (m_closed || eof())
        throw engineError(errNoCurrentRecord);
    return m_rows[static_cast<std::size_t>(m_position)][static_cast<std::size_t>(index)];
}

const kv::Variant& Recordset::value(const QString& name) const
{
    // An unknown name arrives as -1, which the range check in value(int) turns into
    // errItemNotFound.
    return value(fieldIndex(name));
}

// Reads a row by number without moving the current position. Unlike setAbsolutePosition(), it
// refuses recordCount(), since no row stands there.
const std::vector<kv::Variant>& Recordset::row(int position) const
{
    if (m_closed || position < 0 || position >= recordCount())
        throw engineError(errNoCurrentRecord);
    return m_rows[static_cast<std::size_t>(position)];
}

// ---- QueryDef ----

void QueryDef::setParameter(const QString& name, const kv::Variant& value)
{
    const QString n = plainName(name);
    for (int i = 0; i < m_parameters.size(); ++i)
        if (m_parameters.at(i).compare(n, Qt::CaseInsensitive) == 0) {
            // m_parameters, m_values and m_given run in parallel by index. The flag records that a
            // value was set, so an explicit null counts as given and openRecordset() does not
            // report it as missing.
            m_values[i] = value;
            m_given[i] = true;
            return;
        }
    throw engineError(errItemNotFound);
}

RecordsetPtr QueryDef::openRecordset()
{
    // The query holds only a weak link to its database, so lock() gives null once the database is
    // gone. A closed database is refused with the same error.
    const DatabasePtr db = m_db.lock();
    if (!db || !db->isOpen())
        throw engineError(errObjectInvalid);
    Parameters ps;
    int missing = 0;
    for (int i = 0; i < m_parameters.size(); ++i) {
        if (!m_given.at(i))
            ++missing;
        ps.append({m_parameters.at(i), m_values.at(i)});
    }
    // The detail counts all the unset parameters, not just the first: with three parameters and
    // one of them set, the text reads "Pocos parámetros. Se esperaba 2."
    if (missing > 0)
        throw engineError(errTooFewParameters, QString::number(missing));
    return db->query(m_sql, ps, true);
}

QStringList QueryDef::fieldNames() const
{
    const DatabasePtr db = m_db.lock();
    if (!db || !db->isOpen())
        throw engineError(errObjectInvalid);
    Stmt st;
    // The column names come from the prepared statement, which is not stepped here, so parameters
    // still without a value do not matter.
    prepareOne(db->handle(), jet::rewrite(m_sql).sql, st);
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(st.p); ++i)
        names.append(QString::fromUtf8(sqlite3_column_name(st.p, i)));
    return names;
}

namespace {

// The condition that leaves SQLite's and the layer's own objects out of sqlite_master, on the name
// column given.
QString sinPropios(const char* columna)
{
    const QString c = QLatin1String(columna);
    // The prefixes are compared with substr because in LIKE the underscore would match any
    // character. Upper case catches sqlite_sequence and _kv_querydefs alike, while _kvx stays in.
    // The column name becomes part of the SQL text, so callers pass a literal.
    return QStringLiteral("upper(substr(%1, 1, 7)) <> 'SQLITE_' AND upper(substr(%1, 1, 4)) <> '_KV_'").arg(c);
}

// Names from sqlite_master of one type, without SQLite's and the layer's own objects.
QStringList masterNames(Database& db, const QString& type)
{
    const RecordsetPtr rs = db.openRecordset(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND ") + sinPropios("name")
            + QStringLiteral(" ORDER BY name"),
        {{QString(), type}});
    QStringList names;
    for (; !rs->eof(); rs->moveNext())
        names.append(rs->value(0).toString());
    return names;
}

bool masterHas(Database& db, const QString& type, const QString& name)
{
    const RecordsetPtr rs = db.openRecordset(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE AND ")
            + sinPropios("name"),
        {{QString(), type}, {QString(), unbracket(name)}});
    return rs->value(0).toLong() > 0;
}

// The SQL texts below spell this table name out, so a change here has to be made there too.
const QString kQueryDefs = QStringLiteral("_KV_QUERYDEFS");

bool hasQueryDefsTable(Database& db)
{
    // masterHas() cannot serve here: its filter drops names that start with _KV_ and would report
    // this table as absent.
    const RecordsetPtr rs = db.openRecordset(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        {{QString(), kQueryDefs}});
    return rs->value(0).toLong() > 0;
}

} // namespace

QStringList Database::tableNames() const
{
    return masterNames(const_cast<Database&>(*this), QStringLiteral("table"));
}

bool Database::hasTable(const QString& name) const
{
    return masterHas(const_cast<Database&>(*this), QStringLiteral("table"), name);
}

QStringList Database::tableFields(const QString& name) const
{
    // The columns only when the name is one of hasTable's tables, in one statement: a table has at
    // least one column, so no row means no such table.
    const QString n = unbracket(name);
    const RecordsetPtr rs = const_cast<Database*>(this)->openRecordset(
        QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE EXISTS (SELECT 1 FROM sqlite_master WHERE "
                       "type = 'table' AND name = ? COLLATE NOCASE AND ")
            + sinPropios("name") + QLatin1Char(')'),
        {{QString(), n}, {QString(), n}});
    QStringList names;
    for (; !rs->eof(); rs->moveNext())
        names.append(rs->value(0).toString());
    if (names.isEmpty())
        throw engineError(errItemNotFound);
    return names;
}

QList<std::pair<QString, QStringList>> Database::tablesFields() const
{
    const RecordsetPtr rs = const_cast<Database*>(this)->openRecordset(
        QStringLiteral("SELECT m.name, p.name FROM sqlite_master m JOIN pragma_table_info(m.name) p WHERE "
                       "m.type = 'table' AND ")
        + sinPropios("m.name") + QStringLiteral(" ORDER BY m.name, p.cid"));
    QList<std::pair<QString, QStringList>> tables;
    for (; !rs->eof(); rs->moveNext()) {
        const QString table = rs->value(0).toString();
        // Looks at the last entry only, which works because the rows arrive sorted by table name.
        // Rows (A, x), (A, y), (B, z) give A with x and y, then B with z.
        if (tables.isEmpty() || tables.back().first != table)
            tables.append({table, {}});
        tables.back().second.append(rs->value(1).toString());
    }
    return tables;
}

QStringList Database::queryNames() const
{
    auto& self = const_cast<Database&>(*this);
    // Views come first, then saved queries, each group sorted by itself; a name present in both
    // appears twice.
    QStringList names = masterNames(self, QStringLiteral("view"));
    // The table may not exist before createQueryDef() has run, and a SELECT on a missing table
    // would not prepare.
    if (hasQueryDefsTable(self)) {
        const RecordsetPtr rs = self.openRecordset(QStringLiteral("SELECT NAME FROM _KV_QUERYDEFS ORDER BY NAME"));
        for (; !rs->eof(); rs->moveNext())
            names.append(rs->value(0).toString());
    }
    return names;
}

bool Database::hasQuery(const QString& name) const
{
    auto& self = const_cast<Database&>(*this);
    if (masterHas(self, QStringLiteral("view"), name))
        return true;
    if (!hasQueryDefsTable(self))
        return false;
    const RecordsetPtr rs = self.openRecordset(
        QStringLiteral("SELECT count(*) FROM _KV_QUERYDEFS WHERE NAME = ? COLLATE NOCASE"), {{QString(), unbracket(name)}});
    return rs->value(0).toLong() > 0;
}

QueryDefPtr Database::queryDef(const QString& name)
{
    requireOpen(m_db);
    const QString n = unbracket(name);
    auto qd = std::make_shared<QueryDef>();
    qd->m_db = std::static_pointer_cast<Database>(shared_from_this());
    // Views are looked up first, so a view hides a saved query of the same name.
    const RecordsetPtr view = openRecordset(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view' AND name = ? COLLATE NOCASE"), {{QString(), n}});
    if (!view->eof()) {
        qd->m_name = view->value(0).toString();
        qd->m_sql = QStringLiteral("SELECT * FROM [") + qd->m_name + QLatin1Char(']');
        return qd;
    }
    if (hasQueryDefsTable(*this)) {
        const RecordsetPtr rs = openRecordset(
            QStringLiteral("SELECT NAME, SQL FROM _KV_QUERYDEFS WHERE NAME = ? COLLATE NOCASE"), {{QString(), n}});
        if (!rs->eof()) {
            qd->m_name = rs->value(0).toString();
            qd->m_sql = rs->value(1).isNull() ? QString() : rs->value(1).toString();
            qd->m_parameters = jet::parameterNames(qd->m_sql);
            // The values and flags are filled to the length of the parameter list, since
            // setParameter() and openRecordset() index all three together.
            for (int i = 0; i < qd->m_parameters.size(); ++i) {
                qd->m_values.append(kv::Variant::null());
                qd->m_given.append(false);
            }
            return qd;
        }
    }
    throw engineError(errItemNotFound);
}

void Database::createQueryDef(const QString& name, const QString& sql)
{
    requireOpen(m_db);
    execute(QStringLiteral("CREATE TABLE IF NOT EXISTS _KV_QUERYDEFS(NAME TEXT PRIMARY KEY COLLATE NOCASE, SQL TEXT)"));
    // There is no OR REPLACE, and the key ignores case: saving "Ventas" after "VENTAS" violates
    // the primary key rather than overwriting the first text.
    execute(QStringLiteral("INSERT INTO _KV_QUERYDEFS(NAME, SQL) VALUES(?, ?)"), {{QString(), name}, {QString(), sql}});
}


} // namespace dao
