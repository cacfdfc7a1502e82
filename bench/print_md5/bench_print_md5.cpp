// Times the keyed file digest of clsMD5 on files of 1, 10 and 100 MB against reading the same
// file raw, and prints the ratio.
#include "clsMD5.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::printf("%-10s %12s %12s %8s\n", "size", "digest ms", "raw read ms", "ratio");
    for (const qint64 mb : {1, 10, 100}) {
        const QString path = dir.filePath(QStringLiteral("data.bin"));
        {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly))
                return 1;
            QByteArray chunk(1 << 20, '\0');
            for (int i = 0; i < chunk.size(); ++i)
                chunk[i] = static_cast<char>((i * 131) >> 3);
            for (qint64 i = 0; i < mb; ++i)
                f.write(chunk);
        }
        QElapsedTimer raw;
        raw.start();
        {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                return 1;
            QByteArray buffer(64 * 1024, '\0');
            while (f.read(buffer.data(), buffer.size()) > 0) {
            }
        }
        const double rawMs = raw.nsecsElapsed() / 1e6;

        giix::clsMD5 md5;
        QElapsedTimer timer;
        timer.start();
        const QString digest = md5.DigestFileToHexStr(path, 35, QString(64, QLatin1Char('k')));
        const double ms = timer.nsecsElapsed() / 1e6;
        std::printf("%4lld MB    %12.1f %12.1f %8.1f  %s\n", static_cast<long long>(mb), ms, rawMs, ms / rawMs,
                    qPrintable(digest));
    }
    return 0;
}
