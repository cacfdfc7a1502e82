// Times the keyed file digest of clsMD5 on files of 1, 10 and 100 MB of varied bytes against the
// raw baseline of the same work: reading the same file and computing its standard MD5. Each size
// runs in a fresh process: the project's side runs first (cold), then again on the same file
// (warm); both figures and their ratios to the baseline are printed.
#include "clsMD5.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

#include "../support/CasosAislados.h"

namespace {

double md5Crudo(const QString& path, QByteArray& digest)
{
    QElapsedTimer t;
    t.start();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QCryptographicHash h(QCryptographicHash::Md5);
    QByteArray buffer(64 * 1024, '\0');
    qint64 n = 0;
    while ((n = f.read(buffer.data(), buffer.size())) > 0)
        h.addData(QByteArrayView(buffer.constData(), n));
    digest = h.result().toHex();
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double digestProyecto(const QString& path, QString& digest)
{
    giix::clsMD5 md5;
    QElapsedTimer t;
    t.start();
    digest = md5.DigestFileToHexStr(path, 35, QString(64, QLatin1Char('k')));
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return kvbench::casosAislados(argc, argv, {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("100")},
                                  "size        cold ms    warm ms   raw md5 ms   cold x   warm x", [](const QString& caso) {
        const qint64 mb = caso.toLongLong();
        QTemporaryDir dir;
        QRandomGenerator g(static_cast<quint32>(20101231 + mb));
        const QString path = dir.filePath(QStringLiteral("data%1.bin").arg(mb));
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly))
                return 1;
            QByteArray chunk(1 << 20, '\0');
            for (qint64 i = 0; i < mb; ++i) {
                g.fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
                f.write(chunk);
            }
        }
        QString digest;
        const double frio = digestProyecto(path, digest);
        const double caliente = digestProyecto(path, digest);
        QByteArray estandar;
        const double crudo = md5Crudo(path, estandar);
        std::printf("%4lld MB  %10.1f %10.1f %12.1f %8.1f %8.1f  %s (standard %s)\n", static_cast<long long>(mb), frio,
                    caliente, crudo, frio / crudo, caliente / crudo, qPrintable(digest), estandar.constData());
        return 0;
    });
}
