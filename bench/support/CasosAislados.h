// Runs each case of a benchmark (a size, a kind of data) in a fresh process of its own, so that
// the project's side of every case runs cold: nothing of it was loaded, cached or warmed by an
// earlier case. Without a case argument the program starts itself once per case, passing
// "--caso=<case>", and its children print straight to its own output; with one it runs that case.
// Cases may also be named on the command line (bench_x 1000 5000).
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace kvbench {

inline int casosAislados(int argc, char** argv, QStringList casos, const char* cabecera,
                         const std::function<int(const QString&)>& caso)
{
    const QString prefijo = QStringLiteral("--caso=");
    const QString primero = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (primero.startsWith(prefijo))
        return caso(primero.mid(prefijo.size()));
    if (argc > 1) {
        casos.clear();
        for (int i = 1; i < argc; ++i)
            casos << QString::fromLocal8Bit(argv[i]);
    }
    if (cabecera)
        std::printf("%s\n", cabecera);
    std::fflush(stdout);
    const QString yo = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    int resultado = 0;
    for (const QString& c : casos) {
        const int r = QProcess::execute(yo, {prefijo + c});
        if (r != 0) {
            std::printf("case %s: exit %d\n", qPrintable(c), r);
            std::fflush(stdout);
            resultado = 1;
        }
    }
    return resultado;
}

} // namespace kvbench
