// Archives crafted as a hostile sender would: the expanded size an archive declares for its
// entries rewritten after the fact, in the local headers and the central directory alike.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace kvtest {

// Rewrites the 32-bit uncompressed size of every entry of the zip file at `path` to `declarado`.
inline void declararTamanoZip(const QString& path, quint32 declarado)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return;
    QByteArray b = f.readAll();
    const auto poner = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<char>((declarado >> (8 * i)) & 0xFF);
    };
    for (qsizetype at = b.indexOf(QByteArray("PK\x03\x04", 4)); at >= 0; at = b.indexOf(QByteArray("PK\x03\x04", 4), at + 4))
        poner(at + 22);
    for (qsizetype at = b.indexOf(QByteArray("PK\x01\x02", 4)); at >= 0; at = b.indexOf(QByteArray("PK\x01\x02", 4), at + 4))
        poner(at + 24);
    f.seek(0);
    f.write(b);
}

} // namespace kvtest
