// The declared-party query's list over a filer with many parties, against raw SQLite reading the
// rows of the same statement as text in the same run. The engine is measured cold (its first
// load in this process for that size) and warm (the same load again).
#include "Controles.h"
#include "ListView.h"
#include "TERCIO_MAIN.h"
#include "clsConsultas.h"
#include "clsControlConsultas.h"
#include "ctlTextBox.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>

namespace {

// CPU time of the process in milliseconds: less noisy than wall-clock time on a shared machine.
double cpuMs()
{
    timespec t {};
    // The process clock adds up the time of all threads, so a CPU figure can exceed the elapsed
    // time of the same step.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The declaration: one filer with n parties of varied names, provinces, keys and amounts.
void llenar(const QString& ruta, int n)
{
    const dao::DatabasePtr db = dao::Database::open(ruta, false, false);
    // The same file is refilled for each size, so the rows of the previous size go first. The
    // filer's tax id here must stay equal to the NIF_DEC of the parties below and to the text that
    // main puts in box 0.
    for (const char* sql : { "DELETE FROM DECLARADO", "DELETE FROM DECLARANTE", "DELETE FROM PERSONAS",
             "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'ZUBIRI ETXEA SL')",
             "INSERT INTO DECLARANTE (NIF, MARCA) VALUES ('22222222J', '')" })
        db->execute(QString::fromUtf8(sql));
    // One transaction holds all the inserts; without it each row would be committed on its own and
    // filling 100,000 parties would take far longer.
    db->beginImmediate();
    const char* claves = "ABCDEFG";
    for (int i = 1; i <= n; ++i) {
        const QString nif = QStringLiteral("%1Z").arg(i, 8, 10, QLatin1Char('0'));
        // Multiplying by 7919 scatters the names, so that their order differs from the insertion
        // order: with n = 1000, party 1 is "PARTE 919 DE 1" and party 2 is "PARTE 838 DE 2". At i
        // = 100000 the product is 791,900,000, which still fits an int.
        db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (:NIF, :NOMBRE)"),
            { { QStringLiteral("NIF"), nif },
                { QStringLiteral("NOMBRE"), QStringLiteral("PARTE %1 DE %2").arg(i * 7919 % n).arg(i % 97) } });
        // The values cycle at different lengths. Party 1000 gets province 13 (1000 % 52 + 1), key
        // G (1000 % 7 = 6), amount 40005.5 (3005.5 + 37000) and 0 in cash (1000 % 5 = 0).
        db->execute(
            QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, PROVINCIA_PAIS_COD,"
                           " PROVINCIA_PAIS, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER, IMPORTE_METALICO,"
                           " IMPORTE_INMU_IVA, EJ_DEVENGO, MARCA) VALUES (:C, '22222222J', :NIF, '', '0', :P, 'PROV',"
                           " :K, 'N', :I, :M, 0, 0, '')"),
            { { QStringLiteral("C"), i }, { QStringLiteral("NIF"), nif },
                { QStringLiteral("P"), QStringLiteral("%1").arg(i % 52 + 1, 2, 10, QLatin1Char('0')) },
                { QStringLiteral("K"), QString(QLatin1Char(claves[i % 7])) },
                { QStringLiteral("I"), 3005.5 + (i * 37 % 100000) }, { QStringLiteral("M"), (i % 5) * 10.25 } });
    }
    db->commit();
    db->close();
}

// Returns the elapsed milliseconds and hands back the row count and the CPU time. Opening,
// preparing and closing are inside both timings, not only the stepping.
double crudo(const QString& ruta, const QString& sql, int& filas, double& cpu)
{
    QElapsedTimer t;
    t.start();
    const double c0 = cpuMs();
    sqlite3* db = nullptr;
    sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
    filas = 0;
    // One list is reused for all rows: each value is converted to a QString, but nothing is kept,
    // so memory does not grow with the row count.
    QStringList textos;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++filas;
        textos.clear();
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            textos << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    cpu = cpuMs() - c0;
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// A query window reduced to the controls the engine reaches.
struct Ventana : QWidget {
    Ventana()
    {
        setObjectName(QStringLiteral("F_CONSULTA_DDOS"));
        setProperty("booDesarrollo", false);
        // Controls are registered under a name and an index, which must match what the engine
        // looks up. The window is the Qt parent of them all and deletes them, so the pointers
        // below are plain.
        auto& r = roza::RegistroControles::de(this);
        for (int i = 0; i <= 12; ++i)
            r.registrar(QStringLiteral("Txt"), i, txt[i] = new kvw::ctlTextBox(this));
        r.registrar(QStringLiteral("lblEstado"), 0, estado = new QLabel(this));
        r.registrar(QStringLiteral("cmd"), 1, new QPushButton(this));
        r.registrar(QStringLiteral("cmd"), 4, new QPushButton(this));
        r.registrar(QStringLiteral("Lis"), 0, lista = new kvw::ListView(this));
    }
    kvw::ctlTextBox* txt[13];
    QLabel* estado;
    kvw::ListView* lista;
};

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is built, so this has to come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setMessageBoxHandler(std::make_shared<platform::MessageBoxRecorder>());
    QTemporaryDir dir;
    const QString bin = QStringLiteral(KV_BIN_DIR "/");
    const QString escritura = dir.filePath(QStringLiteral("TERCIOW10.MDB"));
    QFile::copy(bin + QStringLiteral("TERCIOW10VB.MDB"), escritura);
    // The copy takes over the permissions of its source; llenar needs to write to it even when the
    // source is read-only.
    QFile::setPermissions(escritura, QFile::ReadOwner | QFile::WriteOwner);
    std::printf("%-10s %12s %12s %14s %8s   %s\n", "parties", "cold ms", "warm ms", "raw SQLite ms", "ratio",
        "CPU ms: cold / warm / raw");
    // Sizes may be given on the command line (one size alone, for a profile).
    QList<int> tamanos { 1000, 10000, 100000 };
    if (argc > 1) {
        tamanos.clear();
        for (int i = 1; i < argc; ++i)
            tamanos << QString::fromLocal8Bit(argv[i]).toInt();
    }
    for (int n : tamanos) {
        llenar(escritura, n);
        if (!tercio::booCrearGestores(bin + QStringLiteral("TERCIOR10.MDB"), escritura)) {
            std::printf("the managers did not load\n");
            return 1;
        }
        // Declared before the engine object, so the window is destroyed after it.
        Ventana w;
        tercio::clsConsultas m;
        m.strConsultaDatos = QStringLiteral("CONSULTA_DDOS_CAS");
        m.StrFicheroINI = QStringLiteral("BENCH.INI");
        m.DtbEscritura = dao::Database::open(escritura, false, true);
        m.DtbLectura = dao::Database::open(bin + QStringLiteral("TERCIOR10.MDB"), false, true);
        m.objControlConsultas = std::make_shared<tercio::clsControlConsultasDdo>();
        if (!m.booInicializar(&w, w.lista)) {
            std::printf("the engine did not set up\n");
            return 1;
        }
        w.txt[0]->setText(QStringLiteral("22222222J"));
        double tiempos[2];
        double cpu[2];
        // Pass 0 gives the cold figures and pass 1 the warm ones, with the same window and engine
        // object.
        for (int vez = 0; vez < 2; ++vez) {
            QElapsedTimer t;
            t.start();
            const double c0 = cpuMs();
            const bool ok = m.booCargarListView(&w, w.lista, -1, true);
            // Both clocks are read before the result is checked, so the check is not timed.
            cpu[vez] = cpuMs() - c0;
            tiempos[vez] = static_cast<double>(t.nsecsElapsed()) / 1e6;
            if (!ok || w.lista->itemCount() != n) {
                std::printf("wrong list for %d parties\n", n);
                return 1;
            }
        }
        // A column click sorts the listed rows: by an amount (sort keys), then by the name (texts).
        double orden[2];
        for (int vez = 0; vez < 2; ++vez) {
            QElapsedTimer t;
            t.start();
            m.OrdenarList(&w, w.lista, vez == 0 ? 9 : 1);
            // Kept inside the timed span, so that any sorting still pending after OrdenarList is
            // counted.
            w.lista->ensureSorted();
            orden[vez] = static_cast<double>(t.nsecsElapsed()) / 1e6;
        }
        // The engine writes the statement from the same window state, so the baseline reads the
        // rows that the list shows.
        QString sql;
        (void)m.GenerarConsulta(&w, sql);
        int filas = 0;
        double cpuBase = 0;
        const double base = crudo(escritura, sql, filas, cpuBase);
        QElapsedTimer r;
        r.start();
        (void)m.DtbEscritura->openRecordset(sql);
        std::printf("  (the snapshot recordset alone %.1f ms; sorting by an amount %.1f ms, by the name %.1f ms)\n",
            static_cast<double>(r.nsecsElapsed()) / 1e6, orden[0], orden[1]);
        // A different row count would make the ratio compare unequal work, so the program ends
        // with status 1.
        if (filas != n)
            return 1;
        // The ratio is cold elapsed time over raw elapsed time: 300 ms against 200 ms prints 1.50.
        std::printf("%-10d %12.1f %12.1f %14.1f %8.2f   %.1f / %.1f / %.1f\n", n, tiempos[0], tiempos[1], base,
            tiempos[0] / base, cpu[0], cpu[1], cpuBase);
        // Pairs with booCrearGestores at the top of the loop, which runs again for the next size
        // once the file is refilled.
        tercio::LiberarGestores();
    }
    return 0;
}
