// Times the start of the real program to its main window against a bare Qt window of the same
// build, each a fresh process. The span measured is start to main window: from the moment the
// process is started to the moment its main window is first exposed with its first frame painted,
// which each program reports (TERCIO_INFORME_VENTANA: monotonic clock, and the CPU time of the
// process and of the children it waited for, VELTA included). Modal windows the program opens once
// its main window is up (the first-activation notices) and the exit are outside that span; the
// whole run to the exit (TERCIO_QUIT_AFTER_MS=1) is printed beside it for reference. The program
// runs from an install folder that holds the build's files (databases, shipped INI, help pages, the
// automatic-backup program VELTA, which it starts and waits for at every start, configured as the
// shipped INI has it), with a program INI past its first start. The first start of each side is
// cold (the write database just seeded from its template); the median of the next starts is warm.
//
// Usage: bench_start [starts]   (default 7)
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Medida {
    double pared = 0;      // ms, start to main window
    double cpu = 0;        // ms, user + system of the process and what it waited for, to the window
    double paredFin = 0;   // ms, start to exit
    double cpuFin = 0;     // ms, the same to exit
    bool ok = false;
};

double relojMonotono()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double cpuHijos()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

Medida arrancar(const QString& programa, QProcessEnvironment entorno, const QString& informe)
{
    QFile::remove(informe);
    entorno.insert(QStringLiteral("TERCIO_INFORME_VENTANA"), informe);
    QProcess p;
    p.setProcessEnvironment(entorno);
    // The platform plugin's notices would bury the table; a failed start shows as FAILED.
    p.setStandardErrorFile(QProcess::nullDevice());
    const double cpu = cpuHijos();
    const double inicio = relojMonotono();
    p.start(programa, {});
    Medida m;
    m.ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    m.paredFin = relojMonotono() - inicio;
    m.cpuFin = cpuHijos() - cpu;
    // "<monotonic ns> <cpu us>", written when the main window was first exposed.
    QFile f(informe);
    const QList<QByteArray> campos = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().split(' ') : QList<QByteArray>();
    if (campos.size() != 2) {
        m.ok = false;
        return m;
    }
    m.pared = campos[0].toDouble() / 1e6 - inicio;
    m.cpu = campos[1].toDouble() / 1e3;
    return m;
}

double mediana(std::vector<Medida> v, double Medida::*campo)
{
    std::sort(v.begin(), v.end(), [campo](const Medida& a, const Medida& b) { return a.*campo < b.*campo; });
    return v[v.size() / 2].*campo;
}

Medida mediana(const std::vector<Medida>& v)
{
    Medida m;
    m.ok = std::all_of(v.begin(), v.end(), [](const Medida& x) { return x.ok; });
    for (double Medida::*campo : { &Medida::pared, &Medida::cpu, &Medida::paredFin, &Medida::cpuFin })
        m.*campo = mediana(v, campo);
    return m;
}

// Programs are linked (nothing writes to them); other files and folders are copied.
bool copiarInstalacion(const QString& origen, const QString& destino)
{
    QDirIterator it(origen, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QFileInfo f = it.fileInfo();
        const QString copia = destino + QLatin1Char('/') + f.fileName();
        if (f.isDir()) {
            if (!QDir().mkpath(copia) || !copiarInstalacion(f.filePath(), copia))
                return false;
        } else if (f.isExecutable()) {
            if (!QFile::link(f.filePath(), copia))
                return false;
        } else if (!QFile::copy(f.filePath(), copia)) {
            return false;
        }
    }
    return true;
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
    // The install folder: the build's programs linked, its other files and folders copied, so that
    // what a start writes in its program folder (the help package it installs, INI files) never
    // reaches the build's own.
    if (!copiarInstalacion(QStringLiteral(KV_BIN), instalacion))
        return 1;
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

    const QString informe = dir.filePath(QStringLiteral("ventana.txt"));

    // The installation's own first start, not measured, in a data folder of its own: it installs
    // the help package the build ships in the program folder, as any installation's first start
    // does, so that the starts measured find it installed.
    {
        const QString preparacion = dir.filePath(QStringLiteral("preparacion"));
        QDir().mkpath(preparacion);
        if (!QFile::copy(datos + QStringLiteral("/TERCIO_2010.INI"), preparacion + QStringLiteral("/TERCIO_2010.INI")))
            return 1;
        QProcessEnvironment primera = entorno;
        primera.insert(QStringLiteral("TERCIO_DATA_DIR"), preparacion);
        if (!arrancar(programa, primera, informe).ok) {
            std::printf("the installation's first start failed\n");
            return 1;
        }
    }

    // Cold: the first start of each; then both in turn, so that load on the machine falls on both.
    const Medida programaFrio = arrancar(programa, entorno, informe);
    const Medida vaciaFria = arrancar(vacia, entorno, informe);
    std::vector<Medida> programaCaliente, vaciaCaliente;
    for (int i = 0; i < arranques; ++i) {
        programaCaliente.push_back(arrancar(programa, entorno, informe));
        vaciaCaliente.push_back(arrancar(vacia, entorno, informe));
    }
    const Medida p = mediana(programaCaliente), v = mediana(vaciaCaliente);
    std::printf("%-22s %10s %10s | %10s %10s || %12s %12s\n", "start to main window", "wall ms", "cpu ms", "x wall",
                "x cpu", "to exit wall", "to exit cpu");
    const auto linea = [](const char* que, const Medida& m, const Medida& base) {
        std::printf("%-22s %10.1f %10.1f | %10.2f %10.2f || %12.1f %12.1f%s\n", que, m.pared, m.cpu,
                    m.pared / base.pared, m.cpu / base.cpu, m.paredFin, m.cpuFin, m.ok ? "" : "  FAILED");
    };
    linea("program, cold", programaFrio, vaciaFria);
    linea("bare window, cold", vaciaFria, vaciaFria);
    linea("program, warm median", p, v);
    linea("bare window, warm", v, v);
    return programaFrio.ok && vaciaFria.ok && p.ok && v.ok ? 0 : 1;
}
