// Times the grid controller at 1,000 / 10,000 / 100,000 rentals of one operation: CargarGrid
// (query through the SQL manager, one instance per row, one grid line per instance through the
// screen interface, headers, reselection of the last row's key) and the listing of the loaded
// instances (ListadoFlexGrid). Beside each, a raw baseline in the same run: the same sorted query
// through sqlite3 with every row's columns read as text, and the same lines formatted directly.
// The program checks its own output (N rows loaded, the last row selected, N + 11 listing lines,
// no box). Each size runs in a fresh process: its first load is cold, the same load again warm
// (a reload, which first clears the loaded grid; its ratio to the first load is printed too), the
// raw read after them.
//
// Usage: bench_grid [N ...]   (default 1000 10000 100000)
#include "FlexGrid.h"
#include "clsControladorGrid.h"
#include "clsGestorConexSQL.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"

#include "platform/MsgBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <sqlite3.h>

#include <cstdio>

#include "../support/CasosAislados.h"

namespace {

struct Failure {
    QString what;
};

void check(bool ok, const QString& what)
{
    if (!ok)
        throw Failure{what};
}

double seconds(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e9; }

// Fills the write database with one operation and n rentals through raw SQL.
void llenar(const QString& ruta, int n)
{
    sqlite3* db = nullptr;
    check(sqlite3_open(ruta.toUtf8().constData(), &db) == SQLITE_OK, QStringLiteral("open"));
    sqlite3_exec(db,
                 "BEGIN;"
                 "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'DECLARANTE SA'), ('22222222J', 'ARRENDADOR');"
                 "INSERT INTO DECLARANTE (NIF) VALUES ('11111111H');"
                 "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES (7, '11111111H', '22222222J', '0');",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, VIA, NUMERO, MUNICIPIO)"
                       " VALUES (?, 7, ?, 1, ?, ?, 'BORVAL')",
                       -1, &st, nullptr);
    for (int i = 1; i <= n; ++i) {
        sqlite3_bind_int(st, 1, i);
        sqlite3_bind_double(st, 2, 100.0 + i % 997);
        const QByteArray via = QStringLiteral("CALLE %1").arg(i % 5000, 4, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_text(st, 3, via.constData(), -1, SQLITE_TRANSIENT);
        const QByteArray numero = QByteArray::number(i % 300);
        sqlite3_bind_text(st, 4, numero.constData(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(st) == SQLITE_DONE, QStringLiteral("insert"));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Raw baseline of the load: the sorted query with every column read as text.
double cargaCruda(const QString& ruta, int n)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT DISTINCT COD_ARREN, VIA, NUMERO, MUNICIPIO, IMPORTE_OPER, COD_OPER, NIF_DEC, NIF, COD_REP,"
                       " SITUACION FROM LST03 WHERE COD_OPER = 7 ORDER BY COD_ARREN ASC",
                       -1, &st, nullptr);
    int filas = 0;
    QStringList textos;
    while (sqlite3_step(st) == SQLITE_ROW) {
        textos.clear();
        for (int c = 0; c < 10; ++c)
            textos.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
        ++filas;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    check(filas == n, QStringLiteral("raw rows"));
    return seconds(t);
}

// Raw baseline of the listing: one fixed-width line per row.
double listadoCrudo(const roza::clsControladorGrid& g)
{
    QElapsedTimer t;
    t.start();
    QStringList lineas;
    int r = 0;
    for (const kv::Variant& v : *g.Datos()) {
        const auto i = v.toObjectAs<kv::Collection>();
        lineas.append(QString::number(++r).rightJustified(4) + QLatin1Char('.')
                      + QLatin1Char(' ') + i->item(QStringLiteral("VIA")).toString().leftJustified(50)
                      + QLatin1Char(' ') + i->item(QStringLiteral("NUMERO")).toString().leftJustified(5)
                      + QLatin1Char(' ') + i->item(QStringLiteral("MUNICIPIO")).toString().leftJustified(30)
                      + QLatin1Char(' ') + i->item(QStringLiteral("IMPORTE_OPER")).toCurrency().toPlain(QLatin1Char(',')).rightJustified(15));
    }
    check(lineas.size() == g.Datos()->count(), QStringLiteral("raw lines"));
    return seconds(t);
}

void medir(const QString& bin, int n)
{
    QTemporaryDir dir;
    const QString escritura = dir.filePath(QStringLiteral("TERCIOW10.MDB"));
    check(QFile::copy(bin + QStringLiteral("TERCIOW10VB.MDB"), escritura), QStringLiteral("template"));
    QFile::setPermissions(escritura, QFile::ReadOwner | QFile::WriteOwner);
    llenar(escritura, n);

    auto lectura = std::make_shared<gbd::clsInterfazAlmacDAO36>();
    auto datos = std::make_shared<gbd::clsInterfazAlmacDAO36>();
    auto objetos = std::make_shared<gobj::clsgestorObjetos>();
    auto sql = std::make_shared<gsql::clsGestorConexSQL>();
    auto pantallas = std::make_shared<roza::clsGestorPantallas>();
    check(lectura->booConectar(bin + QStringLiteral("TERCIOR10.MDB"), false, true), QStringLiteral("read db"));
    check(datos->booConectar(escritura, false, false), QStringLiteral("write db"));
    check(objetos->booCargarGestorObjetos(lectura->Dtb(), QStringLiteral("OBJETOS")), QStringLiteral("objects"));
    check(sql->booCargarConexiones(*lectura), QStringLiteral("connections"));
    check(pantallas->booCargarGestorPantallas(*lectura), QStringLiteral("screens"));

    QWidget ventana;
    auto* grid = new roza::FlexGrid(&ventana);
    grid->setCols(10);
    roza::clsControladorGrid g;
    for (int c = 1; c <= 10; ++c)
        g.AddColumna(c, c <= 5 ? 1200 : 0, c == 5 ? 6 : 0);
    g.AddCondicionConsulta(QStringLiteral("COD_OPER"), QStringLiteral("="), std::int32_t(7));
    g.AddCampoSeleccion(1);
    g.Inicializar(pantallas, sql, datos, objetos, &ventana, QStringLiteral("LISTA_DDO_ARRENDAMIENTOS"),
                  QStringLiteral("LST03_ITEM"), QStringLiteral("C"), grid);
    g.ValoresSeleccion_ADD(std::int32_t(n));
    kv::Collection orden;
    orden.add(QStringLiteral("COD_ARREN"));

    // The first load of the process is cold; the same load again warm; the raw read last.
    QElapsedTimer t;
    t.start();
    g.CargarGrid(orden, true);
    const double carga = seconds(t);
    check(g.lngFilas() == n, QStringLiteral("rows loaded"));
    check(g.lngFilaSeleccionada() == n, QStringLiteral("last row selected"));
    t.restart();
    g.CargarGrid(orden, true);
    const double recarga = seconds(t);
    check(g.lngFilas() == n, QStringLiteral("rows loaded again"));
    const double crudo = cargaCruda(escritura, n);

    const double listadoBase = listadoCrudo(g);
    kv::Collection totales;
    totales.add(QStringLiteral("IMPORTE_OPER"));
    t.restart();
    const QList<roza::LineaListado> lineas = g.ListadoFlexGrid(QStringLiteral("Arrendamientos"), QString(), grid,
                                                               g.Datos(), *objetos, QStringLiteral("LST03_ITEM"),
                                                               QStringLiteral("C"), totales);
    const double listado = seconds(t);
    check(lineas.size() == n + 11, QStringLiteral("listing lines"));

    // The reload clears the loaded grid first: it should take about as long as the first load.
    std::printf("%7d rentals | load cold %8.3f s  warm %8.3f s  raw %7.3f s  x%6.1f  x%6.1f | reload/load x%5.2f | "
                "listing %7.3f s  raw %7.3f s  x%6.1f\n",
                n, carga, recarga, crudo, carga / crudo, recarga / crudo, recarga / carga, listado, listadoBase,
                listado / listadoBase);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kvbench::casosAislados(argc, argv, {QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("100000")},
                                  nullptr, [](const QString& caso) {
        auto cajas = std::make_shared<platform::MessageBoxRecorder>();
        platform::setMessageBoxHandler(cajas);
        const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin/");
        try {
            medir(QDir::cleanPath(bin) + QLatin1Char('/'), caso.toInt());
            check(cajas->count() == 0, QStringLiteral("a box was shown: ") + (cajas->count() ? cajas->last().text : QString()));
        } catch (const Failure& f) {
            std::fprintf(stderr, "bench_grid: %s\n", qPrintable(f.what));
            return 1;
        }
        return 0;
    });
}
