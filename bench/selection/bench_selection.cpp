// Selection screen: 1,000 / 5,000 declarations loaded by the manager and shown by the screen,
// next to a raw baseline: the same table read with one SELECT into plain QTreeWidget items. Each
// size runs in a fresh process: the screen's first load is cold, its second (other rows of the
// same size) warm; the baseline runs last.
#include "DaoDatabase.h"
#include "F_SELECCION.h"
#include "clsGesPresentacion.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

#include "../support/CasosAislados.h"

namespace {

// Writes an LST06 table into a temporary database, has the selection screen load and show it, and
// compares that time with filling a bare tree from the same table. For each size, two databases
// are filled before anything is timed. pantalla then runs on the first and on the second, and base
// reads the second again. The functions share no state beyond the database files, and a negative
// time from pantalla is what marks the case as failed.
void crearTabla(const QString& fichero, int filas, int desde)
{
    auto db = dao::Database::create(fichero);
    db->execute(QStringLiteral("CREATE TABLE LST06 (NIF TEXT, EJERCICIO INTEGER, NOMBRE TEXT, NUM_DECLARADOS INTEGER, "
                               "NUM_INMUEBLES INTEGER, IMP_OPER_DEC NUMERIC, FECHA TEXT, HORA TEXT, DESTINO TEXT, "
                               "DESTINO_CAS TEXT, DESTINO_EUS TEXT, MARCA TEXT)"));
    dao::Transaction t(*db);
    // Each row derives from its number: i = 100001 gives the NIF 00100001H. The number in the name
    // is scrambled by the multiplication (1 gives 7919, 13 gives 2944), so names do not follow the
    // order of the NIFs.
    for (int i = desde; i < desde + filas; ++i)
        db->execute(QStringLiteral("INSERT INTO LST06 VALUES ('%1H', 2010, 'DECLARANTE %2 SL', %3, %4, %5, "
                                   "'10-02-2011', '10:00:00', '%6', 'Papel', 'Papera', '')")
                        .arg(i, 8, 10, QLatin1Char('0'))
                        .arg((i * 7919) % 100003)
                        .arg(i % 50)
                        .arg(i % 3)
                        .arg(i * 13.25, 0, 'f', 2)
                        .arg(i % 2 ? QStringLiteral("P") : QStringLiteral("I")));
    t.commit();
    // Closed here so that the screen and the baseline open the finished file on connections of
    // their own.
    db->close();
}

double pantalla(const QString& dir)
{
    gpre::clsGesPresentacion g;
    g.strModelo = QStringLiteral("347");
    g.strBD = dir + QStringLiteral("/TERCIOW10.MDB");
    g.strConsulta = QStringLiteral("LST06");
    g.strFicConfiguracion = dir + QStringLiteral("/TERCIO.INI");
    // The configuration is loaded before the clock starts. The -1 cannot be mistaken for a time,
    // and main turns it into a failed case.
    if (!g.booCargarConfiguracion(QStringLiteral(KV_BIN_DIR "/TERCIOR10.MDB")))
        return -1;
    QElapsedTimer reloj;
    reloj.start();
    gpre::F_SELECCION s(g);
    s.show();
    // show() alone leaves events waiting; handling them here brings the first display of the
    // window into the measured time.
    QApplication::processEvents();
    const double ms = reloj.nsecsElapsed() / 1e6;
    s.close();
    return ms;
}

double base(const QString& dir)
{
    QElapsedTimer reloj;
    // Opening the database is inside the baseline's span, along with the query, the items and the
    // first display.
    reloj.start();
    auto db = dao::Database::open(dir + QStringLiteral("/TERCIOW10.MDB"), false, true);
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM LST06 ORDER BY NIF"));
    QTreeWidget arbol;
    // Twelve matches the columns of LST06, which SELECT * returns in the order of the CREATE
    // TABLE.
    arbol.setColumnCount(12);
    while (!rs->eof()) {
        QStringList celdas;
        for (int c = 0; c < 12; ++c)
            celdas << dao::textOf(rs->value(c));
        // The tree takes ownership of the item and deletes it with the rest, after the time has
        // been read.
        arbol.addTopLevelItem(new QTreeWidgetItem(celdas));
        rs->moveNext();
    }
    arbol.show();
    QApplication::processEvents();
    return reloj.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which chooses its platform plugin when it is built. With
    // offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kvbench::casosAislados(argc, argv, {QStringLiteral("1000"), QStringLiteral("5000")},
                                  "rows      cold ms   warm ms  baseline ms   cold x   warm x", [](const QString& caso) {
                                      const int filas = caso.toInt();
                                      QTemporaryDir frio, caliente;
                                      crearTabla(frio.path() + QStringLiteral("/TERCIOW10.MDB"), filas, 0);
                                      // Starts at 100000, so its rows share no NIF with the first
                                      // table, which ends at 4999 at the largest size.
                                      crearTabla(caliente.path() + QStringLiteral("/TERCIOW10.MDB"), filas, 100000);
                                      // The order matters: the first call is the cold one, and
                                      // whatever it leaves loaded in the process makes the second
                                      // one warm.
                                      const double pf = pantalla(frio.path());
                                      const double pc = pantalla(caliente.path());
                                      const double b = base(caliente.path());
                                      std::printf("%-8d %9.1f %9.1f %12.1f %8.2f %8.2f\n", filas, pf, pc, b, pf / b, pc / b);
                                      return pf < 0 || pc < 0 ? 1 : 0;
                                  });
}
