// The list control's first page over a large list, against raw SQLite reading every row of the
// same statement in the same run (the list reads them all too: its recordset is a snapshot).
#include "NucleoLista.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

void llenar(const dao::DatabasePtr& db, int n)
{
    db->execute(QStringLiteral("DELETE FROM LST01"));
    db->beginImmediate();
    for (int i = 1; i <= n; ++i)
        db->execute(QStringLiteral("INSERT INTO LST01 VALUES (:NIF, :NOMBRE, :IMPORTE, '')"),
                    { { QStringLiteral("NIF"), QStringLiteral("N%1").arg(i, 8, 10, QLatin1Char('0')) },
                      { QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE DE LA PARTE %1").arg(i) },
                      { QStringLiteral("IMPORTE"), 1234.5 + i } });
    db->commit();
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
    std::printf("%-10s %16s %16s %8s\n", "rows", "first page ms", "raw SQLite ms", "ratio");
    for (int n : { 1000, 10000, 100000 }) {
        llenar(db, n);
        QElapsedTimer t;
        t.start();
        listctl::NucleoLista lista;
        lista.BDRead = db;
        lista.BDWrite = db;
        lista.FilasPagina = 20;
        lista.ConfigurarLista(QStringLiteral("LST01_ITEM"));
        lista.CargarDatos(true, true);
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (lista.colPagina().size() != 20 || lista.lngNumRegistros() != n) {
            std::printf("wrong first page for %d rows\n", n);
            return 1;
        }
        const double base = crudo(ruta, lista.strConsulta());
        QElapsedTimer r;
        r.start();
        (void)db->openRecordset(lista.strConsulta());
        std::printf("  (recordset alone %.1f ms)\n", static_cast<double>(r.nsecsElapsed()) / 1e6);
        std::printf("%-10d %16.1f %16.1f %8.2f\n", n, ms, base, ms / base);
    }
    return 0;
}
