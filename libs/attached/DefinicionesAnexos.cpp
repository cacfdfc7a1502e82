// Refresh of the library database's definitions from the shipped file.
#include "DefinicionesAnexos.h"

#include "DaoDatabase.h"
#include "ResumenSha256.h"

#include <QSet>

#include <array>

namespace anx {

namespace {

// The data folder's file keeps the stamp of the shipped file its definitions came from. Hidden
// from the storage layer's table lists, like its other private tables.
const QString kTablaHuella = QStringLiteral("_KV_DEFINICIONES");
// Schema name of the shipped file while it is attached.
constexpr const char* kEnvio = "envio";

std::function<void(int)>& alPaso()
{
    static std::function<void(int)> fn;
    return fn;
}

QString nombreSql(const QString& p_strNombre)
{
    QString n = p_strNombre;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

bool esDocumento(const QString& p_strTabla)
{
    return tablasDocumentos().contains(p_strTabla, Qt::CaseInsensitive);
}

bool esDelMotor(const QString& p_strNombre)
{
    return p_strNombre.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

QString huellaGuardada(dao::Database& p_db)
{
    const dao::BoundValue hay = p_db.firstValuePrepared(
        QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?"),
        std::array{ dao::BoundValue::ofText(kTablaHuella) });
    if (hay.integer == 0)
        return {};
    return p_db.firstValuePrepared(QStringLiteral("SELECT HUELLA FROM main.") + kTablaHuella).text;
}

struct Objeto {
    QString tipo, nombre, tabla, sql;
};

QList<Objeto> objetos(dao::Database& p_db, const QString& p_strEsquema)
{
    QList<Objeto> r;
    // Tables first, then their indexes, then the views and triggers that read them.
    const dao::RecordsetPtr rs = p_db.openRecordset(
        QStringLiteral("SELECT type, name, tbl_name, sql FROM %1.sqlite_master WHERE sql IS NOT NULL "
                       "ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END, rowid")
            .arg(p_strEsquema));
    for (; !rs->eof(); rs->moveNext()) {
        Objeto o{ rs->value(0).toString(), rs->value(1).toString(), rs->value(2).toString(), rs->value(3).toString() };
        if (!esDelMotor(o.nombre) && o.nombre.compare(kTablaHuella, Qt::CaseInsensitive) != 0)
            r.append(o);
    }
    return r;
}

// The column definitions of a CREATE TABLE text, as written (type, collation, default), without
// the table's own constraints.
QStringList definicionesColumnas(const QString& p_strSql)
{
    QStringList r;
    const int inicio = p_strSql.indexOf(QLatin1Char('('));
    const int fin = p_strSql.lastIndexOf(QLatin1Char(')'));
    if (inicio < 0 || fin <= inicio)
        return r;
    int nivel = 0;
    QChar comilla;
    QString actual;
    const auto cerrar = [&] {
        const QString d = actual.trimmed();
        actual.clear();
        static const QStringList restricciones = { QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"),
                                                   QStringLiteral("UNIQUE"), QStringLiteral("CHECK"),
                                                   QStringLiteral("FOREIGN") };
        const QString primera = d.section(QLatin1Char(' '), 0, 0).toUpper();
        if (!d.isEmpty() && !restricciones.contains(primera))
            r.append(d);
    };
    for (int i = inicio + 1; i < fin; ++i) {
        const QChar c = p_strSql.at(i);
        if (!comilla.isNull()) {
            if (c == comilla)
                comilla = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`')) {
            comilla = c;
        } else if (c == QLatin1Char('[')) {
            comilla = QLatin1Char(']');
        } else if (c == QLatin1Char('(')) {
            ++nivel;
        } else if (c == QLatin1Char(')')) {
            --nivel;
        } else if (c == QLatin1Char(',') && nivel == 0) {
            cerrar();
            continue;
        }
        actual += c;
    }
    cerrar();
    return r;
}

QString nombreColumna(const QString& p_strDefinicion)
{
    QString n = p_strDefinicion.simplified().section(QLatin1Char(' '), 0, 0);
    if (n.size() >= 2 && (n.front() == QLatin1Char('"') || n.front() == QLatin1Char('[') || n.front() == QLatin1Char('`')))
        n = n.mid(1, n.size() - 2);
    return n;
}

// A document table of the shipped design over the stored one: the columns it lacks are added
// (empty in the stored rows); none is removed.
void completarColumnas(dao::Database& p_db, const Objeto& p_tabla)
{
    const QStringList tiene = p_db.tableFields(p_tabla.nombre);
    for (const QString& d : definicionesColumnas(p_tabla.sql)) {
        if (!tiene.contains(nombreColumna(d), Qt::CaseInsensitive))
            p_db.executeScript(QStringLiteral("ALTER TABLE main.%1 ADD COLUMN %2").arg(nombreSql(p_tabla.nombre), d));
    }
}

// Every step of the refresh, inside the open transaction.
void renovar(dao::Database& p_db, const QString& p_strHuella)
{
    int paso = 0;
    const auto hecho = [&] {
        if (alPaso())
            alPaso()(++paso);
    };
    const QList<Objeto> propios = objetos(p_db, QStringLiteral("main"));
    QSet<QString> indicesPropios;
    // The definitions of the earlier program go: views and triggers first, then the tables with
    // their indexes. The document tables stay.
    for (const Objeto& o : propios) {
        if (o.tipo == QLatin1String("index"))
            indicesPropios.insert(o.nombre.toUpper());
        if (o.tipo == QLatin1String("view") || o.tipo == QLatin1String("trigger")) {
            p_db.executeScript(QStringLiteral("DROP %1 main.%2").arg(o.tipo.toUpper(), nombreSql(o.nombre)));
            hecho();
        }
    }
    for (const Objeto& o : propios) {
        if (o.tipo == QLatin1String("table") && !esDocumento(o.nombre)) {
            p_db.executeScript(QStringLiteral("DROP TABLE main.%1").arg(nombreSql(o.nombre)));
            hecho();
        }
    }
    // The shipped definitions come with their rows; a document table the stored file lacks comes
    // empty, one it has takes the shipped design's new columns.
    for (const Objeto& o : objetos(p_db, QString::fromLatin1(kEnvio))) {
        if (o.tipo == QLatin1String("table")) {
            if (!esDocumento(o.nombre)) {
                p_db.executeScript(o.sql);
                p_db.executeScript(QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1").arg(nombreSql(o.nombre), QString::fromLatin1(kEnvio)));
            } else if (p_db.hasTable(o.nombre)) {
                completarColumnas(p_db, o);
            } else {
                p_db.executeScript(o.sql);
            }
        } else if (o.tipo == QLatin1String("index")) {
            if (esDocumento(o.tabla) && indicesPropios.contains(o.nombre.toUpper()))
                continue;
            p_db.executeScript(o.sql);
        } else {
            p_db.executeScript(o.sql);
        }
        hecho();
    }
    p_db.executeScript(QStringLiteral("CREATE TABLE IF NOT EXISTS main.%1 (HUELLA TEXT); DELETE FROM main.%1;").arg(kTablaHuella));
    p_db.executePrepared(QStringLiteral("INSERT INTO main.%1 (HUELLA) VALUES (?)").arg(kTablaHuella),
                         std::array{ dao::BoundValue::ofText(p_strHuella) });
    hecho();
}

} // namespace

const QStringList& tablasDocumentos()
{
    static const QStringList tablas = { QStringLiteral("REQUERIMIENTO"), QStringLiteral("RECTIFICACION"),
                                        QStringLiteral("RECURSO"), QStringLiteral("PERSONAS") };
    return tablas;
}

QString strHuellaDefiniciones(const QString& p_strEnvio)
{
    return QString::fromLatin1(gdll::ResumenSha256::deFichero(p_strEnvio).toHex());
}

bool booRenovarDefiniciones(const QString& p_strBD, const QString& p_strEnvio)
{
    const QString huella = strHuellaDefiniciones(p_strEnvio);
    if (huella.isEmpty())
        throw dao::engineError(dao::errFileNotFound, p_strEnvio);
    const dao::DatabasePtr db = dao::Database::open(p_strBD, false, false);
    if (huellaGuardada(*db) == huella)
        return false;
    if (alPaso())
        alPaso()(0);
    db->attachReadOnly(p_strEnvio, kEnvio);
    bool renovado = false;
    try {
        // One copy at a time: the other waits for this one's commit, then finds the stamp.
        dao::Transaction tr(*db);
        if (huellaGuardada(*db) != huella) {
            renovar(*db, huella);
            renovado = true;
        }
        tr.commit();
    } catch (...) {
        try {
            db->detach(kEnvio);
        } catch (...) {
        }
        throw;
    }
    db->detach(kEnvio);
    return renovado;
}

void setAlPasoRenovacion(std::function<void(int)> p_fn)
{
    alPaso() = std::move(p_fn);
}

} // namespace anx
