// Reads barcodes back from bitmap files with zxing-cpp.
#pragma once

#include <QByteArray>
#include <QString>

namespace bctest {

struct Lectura {
    bool valida = false;
    QByteArray bytes;
    QString texto;
    int indice = -1; // structured-append position from 0, -1 outside a sequence
    int total = -1;
    QString formato;
};

// Reads the one barcode of a bitmap file.
Lectura leer(const QString& bmp);

} // namespace bctest
