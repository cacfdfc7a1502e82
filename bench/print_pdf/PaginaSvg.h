#pragma once
// The page image both PDF benchmarks print on: an A4 SVG of 40 labelled boxes.

#include <QByteArray>
#include <QFile>
#include <QString>

inline void escribirPaginaSvg(const QString& ruta)
{
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    QByteArray s = "<svg xmlns='http://www.w3.org/2000/svg' width='210mm' height='297mm' viewBox='0 0 794 1123'>";
    for (int i = 0; i < 40; ++i)
        s += QStringLiteral("<rect x='40' y='%1' width='700' height='24' fill='none' stroke='black'/>"
                            "<text x='44' y='%2' font-size='9'>Casilla %3</text>")
                 .arg(40 + i * 26)
                 .arg(54 + i * 26)
                 .arg(i)
                 .toUtf8();
    f.write(s + "</svg>");
}
