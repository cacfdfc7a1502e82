// Reads the printed output back: pages of a PDF rendered with pdftoppm and read with zxing-cpp,
// page texts with pdftotext (also word by word with their boxes), page counts with pdfinfo.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace pmtest {

struct Simbolo {
    QString formato;
    QByteArray bytes;
    QString texto;
    int indice = -1; // position in a macro sequence from 0, -1 outside one
    int total = -1;
};

// A word of a page and its box, in points from the page's top-left corner.
struct Palabra {
    QString texto;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// One page rendered at the resolution given (dots per inch).
QImage paginaPdf(const QString& pdf, int pagina, int ppp);
// Every barcode of the formats named ("PDF417", "Code128") on an image.
QList<Simbolo> leerCodigos(const QImage& imagen, const QString& formato);
// The text of every page, in order.
QStringList textosPdf(const QString& pdf);
int paginasPdf(const QString& pdf);
// The words of one page (from 1), in reading order.
QList<Palabra> palabrasPdf(const QString& pdf, int pagina);

} // namespace pmtest
