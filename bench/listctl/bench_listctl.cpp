// The list control's first page over a large list, against raw SQLite reading every row of the
// same statement in the same run (the list reads them all too: its recordset is a snapshot). Each
// size runs in a fresh process: the first load is cold; the second, over other rows of the same
// size, is warm.
#include "NucleoLista.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "../support/CasosAislados.h"

namespace {

// n rows of varied tax ids, names and amounts; `semilla` gives another set of the same size.
void llenar(const dao::DatabasePtr& db, int n, quint32 semilla)
{
    QRandomGenerator g(semilla);
    db->execute(QStringLiteral("DELETE FROM LST01"));
    db->beginImmediate();
    for (int i = 1; i <= n; ++i) {
        QString nombre;
        for (int c = 0; c < 25; ++c)
            nombre += QChar(u'A' + static_cast<char16_t>(g.bounded(26)));
        db->execute(QStringLiteral("INSERT INTO LST01 VALUES (:NIF, :NOMBRE, :IMPORTE, '')"),
                    { { QStringLiteral("NIF"), QStringLiteral("N%1").arg(g.bounded(100000000), 8, 10, QLatin1Char('0')) },
                      { QStringLiteral("NOMBRE"), nombre },
                      { QStringLiteral("IMPORTE"), g.bounded(100000000) / 100.0 } });
    }
    db->commit();
}

// The list's first page; -1 when it is wrong.
double primeraPagina(const dao::DatabasePtr& db, int n, QString& consulta)
{
    QElapsedTimer t;
    t.start();
    listctl::NucleoLista lista;
    lista.BDRead = db;
    lista.BDWrite = db;
    lista.FilasPagina = 20;
    lista.ConfigurarLista(QStringLiteral("LST01_ITEM"));
    lista.CargarDatos(true, true);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    consulta = lista.strConsulta();
    return lista.colPagina().size() == 20 && lista.lngNumRegistros() == n ? ms : -1;
}

// Raw SQLite: the statement prepared and every row stepped with its values read.
double crudo(const QString& ruta, const QString& sql)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
    long long bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            bytes += sqlite3_column_bytes(st, i) + static_cast<long long>(sqlite3_column_double(st, i) > 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (bytes < 0)
        std::printf("?\n");
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return kvbench::casosAislados(argc, argv, {QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("100000")},
                                  "rows             cold ms        warm ms  raw SQLite ms   cold x   warm x",
                                  [](const QString& caso) {
    const int n = caso.toInt();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("LISTAS.MDB"));
    const dao::DatabasePtr db = dao::Database::create(ruta);
    db->execute(QStringLiteral("CREATE TABLE DefGListas (dgNombre TEXT, dgPosicion INTEGER, dgAlineacion TEXT,"
                               " dgMaxLong INTEGER, dgAncho INTEGER, dgOrigenDato TEXT, dgTipoDato TEXT, dgTabla TEXT,"
                               " dgClave TEXT, dgTextoCAS TEXT, dgTextoEUS TEXT)"));
    db->execute(QStringLiteral("INSERT INTO DefGListas VALUES"
                               " ('LST01_ITEM', 1, 'I', 9, 1500, 'C010_NIF', 'STR', 'LST01', 'X', 'NIF', 'IFZ'),"
                               " ('LST01_ITEM', 2, 'I', 40, 3000, 'C020_NOMBRE', 'STR', 'LST01', '', 'Nombre', 'Izena'),"
                               " ('LST01_ITEM', 3, 'D', 15, 1200, 'IMPORTE', 'IMP', 'LST01', '', 'Importe', 'Zenbatekoa'),"
                               " ('LST01_ITEM', 4, 'C', 1, 0, 'MARCA', 'STR', 'LST01', '', 'Marca', 'Marka')"));
    db->execute(QStringLiteral("CREATE TABLE LST01 (C010_NIF TEXT, C020_NOMBRE TEXT, IMPORTE NUMERIC, MARCA TEXT)"));
    QString consulta;
    llenar(db, n, 347);
    const double frio = primeraPagina(db, n, consulta);
    llenar(db, n, 2010);
    const double caliente = primeraPagina(db, n, consulta);
    if (frio < 0 || caliente < 0) {
        std::printf("wrong first page for %d rows\n", n);
        return 1;
    }
    const double base = crudo(ruta, consulta);
    std::printf("%-10d %14.1f %14.1f %14.1f %8.2f %8.2f\n", n, frio, caliente, base, frio / base, caliente / base);
    return 0;
                                  });
}
