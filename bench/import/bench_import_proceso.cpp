// Times the processing of an import file (the wizard's step 1 without its window) at 1,000 /
// 10,000 / 100,000 lines of the declaration layouts: lines read, converted, identified, corrected,
// verified, split, linked to their parent records and handed to an application that accepts them
// all (no storage), with every rejected line written to the log. Beside it, in the same run, a raw
// baseline reads the same file line by line, decodes it, takes the record type from the first
// character and cuts every field of the layout out of the line. The program checks its own result
// (every line accepted, keys numbered 1..N, no box) and prints the time per line, so that a cost
// that grows with the file shows as a growing figure, and both CPU times (steadier than the wall
// clock on a busy machine).
//
// Usage: bench_import_proceso [N ...]   (default 1000 10000 100000)
#include "DaoDatabase.h"
#include "ProcesoImportacion.h"
#include "clsGesImportacion.h"

#include "core/cp1252.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using gimp::clsGesImportacion;

// Accepts every record and keeps nothing.
class AppTrivial : public gimp::IAppImportacion {
public:
    long validados = 0;
    void CargarFormato(QString&) override {}
    bool booIdentificarRegistrosEspeciales(const QString&, QString&, bool&, QString&) override { return false; }
    bool booValidar(const gimp::clsRegistroImp&, const QString&, clsGesImportacion&, QString&, QString&, bool&, bool&,
                    kv::CollectionPtr&) override
    {
        ++validados;
        return true;
    }
    bool booImportar(const gimp::clsRegistroImp&, const QString&, const gimp::clsRegistroImp&, QString&, bool&, bool&, bool&,
                     kv::CollectionPtr&) override
    {
        return true;
    }
};

class SinAvance : public gimp::IAvanceImportacion {
public:
    void Mostrar(const QString&, std::int64_t, bool, bool) override {}
    void Incrementar(std::int64_t, const QString&) override {}
    bool booCancelarPulsado() override { return false; }
    void Descargar(bool) override {}
};

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::exit(1);
    }
}

// A line of the layout: the values written at the fields' positions (1-based start, length).
struct Campo {
    int inicio;
    int longitud;
};

QString ajustar(const QString& v, int n, bool numero)
{
    return numero ? v.rightJustified(n, QLatin1Char('0'), true) : v.leftJustified(n, QLatin1Char(' '), true);
}

const char* const kNombres[] = {"GARCIA LOPEZ ANE", "MARTINEZ SANCHEZ JON", "PEREZ GOMEZ MIREN", "ETXEBERRIA AGIRRE IKER",
                                "ZUBIZARRETA URIARTE LEIRE", "RUIZ MORENO UNAI", "OLANO MENDIZABAL NEREA"};

QString nif(int i)
{
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int numero = 10000000 + i;
    return QString::number(numero) + QLatin1Char(letras[numero % 23]);
}

// N lines: one filer per hundred lines, its parties, every tenth party with a rental.
QByteArray generar(int n)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(n) * 502);
    QString dec;
    for (int i = 0; i < n; ++i) {
        QString l;
        const QString nombre = QString::fromLatin1(kNombres[i % 7]) + QLatin1Char(' ') + QString::number(i);
        if (i % 100 == 0) {
            dec = QStringLiteral("B%1").arg(95000000 + i / 100, 8, 10, QLatin1Char('0'));
            l = QStringLiteral("13472010") + ajustar(dec, 9, false) + ajustar(nombre, 40, false) + QStringLiteral("T");
        } else if (i % 10 == 5) {
            l = QStringLiteral("23472010") + dec + nif(i) + QString(9, QLatin1Char(' ')) + ajustar(nombre, 40, false)
                + QStringLiteral("I") + QString(22, QLatin1Char(' ')) + QStringLiteral("+000000000012345") + QStringLiteral("1");
        } else {
            l = QStringLiteral("23472010") + dec + nif(i) + QString(9, QLatin1Char(' ')) + ajustar(nombre, 40, false)
                + QStringLiteral("D48   B+") + ajustar(QString::number(1000 + i), 15, true) + QStringLiteral("  ")
                + QString(15, QLatin1Char('0')) + QStringLiteral("+000000000000000") + QStringLiteral("2010");
        }
        bytes += cp1252::encode(l.leftJustified(500, QLatin1Char(' '))) + "\r\n";
    }
    return bytes;
}

// CPU milliseconds of this thread: less disturbed by a loaded machine than the wall clock.
double cpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Raw baseline: the same file read by lines, decoded, and every field of its type cut out.
long crudo(const QString& ruta, const std::vector<std::vector<Campo>>& tipos, double& ms)
{
    QElapsedTimer t;
    t.start();
    QFile f(ruta);
    check(f.open(QIODevice::ReadOnly), "raw open");
    long campos = 0;
    const QByteArray todo = f.readAll();
    qsizetype pos = 0;
    while (pos < todo.size()) {
        qsizetype fin = todo.indexOf('\r', pos);
        if (fin < 0)
            fin = todo.size();
        const QString linea = cp1252::decode(todo.mid(pos, fin - pos));
        pos = fin + 2;
        const int tipo = linea.at(0) == QLatin1Char('1') ? 0 : (linea.mid(51, 1) == QLatin1String("I") ? 2 : 1);
        for (const Campo& c : tipos[tipo]) {
            const QString v = linea.mid(c.inicio - 1, c.longitud).trimmed();
            campos += v.isEmpty() ? 0 : 1;
        }
    }
    ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    return campos;
}

} // namespace

int main(int argc, char** argv)
{
    // The manager shows a progress window when it is released: no display is needed for it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto boxes = std::make_shared<platform::MessageBoxRecorder>();
    platform::setMessageBoxHandler(boxes);
    QTemporaryDir dir;
    platform::setFolder(platform::Folder::Data, dir.path());
    platform::setFolder(platform::Folder::Temp, dir.path());
    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");
    const QString lectura = bin + QStringLiteral("/TERCIOR10.MDB");

    std::vector<int> tamanos;
    for (int i = 1; i < argc; ++i)
        tamanos.push_back(std::atoi(argv[i]));
    if (tamanos.empty())
        tamanos = {1000, 10000, 100000};

    // The field positions of the three record layouts, for the baseline.
    std::vector<std::vector<Campo>> tipos(3);
    {
        auto db = dao::Database::open(lectura, false, true);
        for (int t = 0; t < 3; ++t) {
            const auto rs = db->openRecordset(
                QStringLiteral("SELECT LONGITUD FROM MI_FORMATO_ENTRADA WHERE TIPO_REG = :T ORDER BY ORDEN"),
                {{QStringLiteral("T"), QString::number(t + 1)}});
            int inicio = 1;
            for (; !rs->eof(); rs->moveNext()) {
                const int n = static_cast<int>(rs->value(0).toLong());
                tipos[t].push_back({inicio, n});
                inicio += n;
            }
        }
        db->close();
    }

    std::printf("%10s %12s %12s %10s %12s %12s %12s %10s\n", "lines", "process ms", "raw ms", "ratio", "us/line",
        "cpu proc ms", "cpu raw ms", "cpu ratio");
    for (int n : tamanos) {
        const QString ruta = dir.filePath(QStringLiteral("entrada_%1.txt").arg(n));
        {
            QFile f(ruta);
            check(f.open(QIODevice::WriteOnly), "write input");
            f.write(generar(n));
        }
        clsGesImportacion gestor;
        gestor.strModelo = QStringLiteral("347");
        gestor.StrFicheroINI = dir.filePath(QStringLiteral("TERCIO_2010.INI"));
        check(gestor.booInicializar(lectura), "manager initialised");
        check(gestor.booAgregarFormato(QStringLiteral("GZT2001"), lectura, QStringLiteral("MI_FORMATO_ENTRADA"),
                                       QStringLiteral("Declaración anual"), false),
              "format registered");
        auto aplicacion = std::make_shared<AppTrivial>();
        gestor.objAppImportacion = aplicacion;

        gimp::ProcesoImportacion proceso(gestor);
        proceso.strFichero = ruta;
        proceso.intFormato = 1;
        proceso.strFicheroLog = dir.filePath(QStringLiteral("Importacion.Log"));
        gimp::IDestinoImportacion destino;
        SinAvance avance;
        QElapsedTimer t;
        t.start();
        double cpu = cpuMs();
        check(proceso.ProcesarFichero(destino, avance), "processed");
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        cpu = cpuMs() - cpu;
        check(proceso.lngLineas == n, "every line read");
        check(proceso.lngRechazados == 0, "no line rejected");
        check(proceso.colDatosImportacion->count() == n, "every line accepted");
        check(proceso.colDatosImportacion->keyAt(n) == QStringLiteral("K_%1").arg(n), "keys numbered in order");
        check(aplicacion->validados == n, "every line validated");
        check(boxes->count() == 0, "no box");
        double msCrudo = 0;
        double cpuCrudo = cpuMs();
        check(crudo(ruta, tipos, msCrudo) > n, "raw fields cut");
        cpuCrudo = cpuMs() - cpuCrudo;
        std::printf("%10d %12.1f %12.1f %10.1f %12.2f %12.1f %12.1f %10.1f\n", n, ms, msCrudo, ms / msCrudo,
            ms * 1000.0 / n, cpu, cpuCrudo, cpu / cpuCrudo);
    }
    return 0;
}
