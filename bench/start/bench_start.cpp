// Times the start of the real program to its main window against a bare Qt window of the same
// build, each a fresh process that quits as soon as its window is up (TERCIO_QUIT_AFTER_MS=1), so
// the figure is start to window plus a prompt exit. The program runs from an install folder that
// holds the build's files (databases, shipped INI, help pages, the automatic-backup program VELTA,
// which it starts and waits for at every start, configured as the shipped INI has it), with a
// program INI past its first start. The first start of each side is cold (the write database just
// seeded from its template); the median of the next starts is warm. Wall and CPU time (the
// process with its children, VELTA included) are printed with their ratios.
//
// Usage: bench_start [starts]   (default 7)
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Medida {
    double pared = 0; // ms
    double cpu = 0;   // ms, user + system of the process and what it waited for
    bool ok = false;
};

double cpuHijos()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

Medida arrancar(const QString& programa, const QProcessEnvironment& entorno)
{
    QProcess p;
    p.setProcessEnvironment(entorno);
    // The platform plugin's notices would bury the table; a failed start shows as FAILED.
    p.setStandardErrorFile(QProcess::nullDevice());
    const double cpu = cpuHijos();
    QElapsedTimer t;
    t.start();
    p.start(programa, {});
    Medida m;
    m.ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    m.pared = static_cast<double>(t.nsecsElapsed()) / 1e6;
    m.cpu = cpuHijos() - cpu;
    return m;
}

Medida mediana(std::vector<Medida> v)
{
    Medida m;
    m.ok = std::all_of(v.begin(), v.end(), [](const Medida& x) { return x.ok; });
    std::sort(v.begin(), v.end(), [](const Medida& a, const Medida& b) { return a.pared < b.pared; });
    m.pared = v[v.size() / 2].pared;
    std::sort(v.begin(), v.end(), [](const Medida& a, const Medida& b) { return a.cpu < b.cpu; });
    m.cpu = v[v.size() / 2].cpu;
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int arranques = argc > 1 ? qMax(1, std::atoi(argv[1])) : 7;
    QTemporaryDir dir;
    const QString instalacion = dir.filePath(QStringLiteral("programa"));
    const QString datos = dir.filePath(QStringLiteral("datos"));
    QDir().mkpath(instalacion);
    QDir().mkpath(datos);
    // The install folder: the build's files, linked.
    QDirIterator bin(QStringLiteral(KV_BIN), QDir::AllEntries | QDir::NoDotAndDotDot);
    while (bin.hasNext()) {
        bin.next();
        QFile::link(bin.filePath(), instalacion + QLatin1Char('/') + bin.fileName());
    }
    // The program INI as shipped, past the first start of a local installation.
    QFile ini(QStringLiteral(KV_BIN "/TERCIO_2010.INI"));
    if (!ini.open(QIODevice::ReadOnly))
        return 1;
    QString texto = QString::fromLatin1(ini.readAll());
    texto.replace(QRegularExpression(QStringLiteral("\\[Instalacion\\]\\r?\\n")),
                  QStringLiteral("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\n"));
    QFile copia(datos + QStringLiteral("/TERCIO_2010.INI"));
    if (!copia.open(QIODevice::WriteOnly) || copia.write(texto.toLatin1()) < 0)
        return 1;
    copia.close();

    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    if (!entorno.contains(QStringLiteral("QT_QPA_PLATFORM")))
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("TERCIO_QUIT_AFTER_MS"), QStringLiteral("1"));
    entorno.insert(QStringLiteral("TERCIO_PROGRAM_DIR"), instalacion);
    entorno.insert(QStringLiteral("TERCIO_DATA_DIR"), datos);
    entorno.insert(QStringLiteral("TERCIO_CLIENT_DIR"), dir.filePath(QStringLiteral("cliente")));
    entorno.insert(QStringLiteral("TERCIO_SYSTEM_DIR"), dir.filePath(QStringLiteral("sistema")));
    entorno.insert(QStringLiteral("TERCIO_TEMP_DIR"), dir.filePath(QStringLiteral("tmp")));
    QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
    const QString programa = QStringLiteral(KV_BIN "/TERCIO_2010");
    const QString vacia = QStringLiteral(KV_VENTANA_VACIA);

    // Cold: the first start of each; then both in turn, so that load on the machine falls on both.
    const Medida programaFrio = arrancar(programa, entorno);
    const Medida vaciaFria = arrancar(vacia, entorno);
    std::vector<Medida> programaCaliente, vaciaCaliente;
    for (int i = 0; i < arranques; ++i) {
        programaCaliente.push_back(arrancar(programa, entorno));
        vaciaCaliente.push_back(arrancar(vacia, entorno));
    }
    const Medida p = mediana(programaCaliente), v = mediana(vaciaCaliente);
    std::printf("%-22s %10s %10s | %10s %10s\n", "start to window", "wall ms", "cpu ms", "x wall", "x cpu");
    const auto linea = [](const char* que, const Medida& m, const Medida& base) {
        std::printf("%-22s %10.1f %10.1f | %10.2f %10.2f%s\n", que, m.pared, m.cpu, m.pared / base.pared,
                    m.cpu / base.cpu, m.ok ? "" : "  FAILED");
    };
    linea("program, cold", programaFrio, vaciaFria);
    linea("bare window, cold", vaciaFria, vaciaFria);
    linea("program, warm median", p, v);
    linea("bare window, warm", v, v);
    return programaFrio.ok && vaciaFria.ok && p.ok && v.ok ? 0 : 1;
}
