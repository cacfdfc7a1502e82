// Times 10,000 EAN-128 labels drawn by the barcode host and saved as bitmaps, and 1,000 filings
// of three labels each, beside the raw baseline of the same work: each label's text encoded as
// Code 128 by zint, its raster turned into a 1-bit image and saved as a BMP file. The host's
// labels run first in the process (cold), then again with other numbers (warm); the baseline last.
#include "F_BARCODE.h"
#include "clsZelCode1D.h"

#include "platform/Folders.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

#include <zint.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    platform::setFolder(platform::Folder::Client, dir.path());
    platform::setFolder(platform::Folder::System, dir.path());
    constexpr int kEtiquetas = 10000;

    const auto texto = [](int i) { return QStringLiteral("9001675024%1ZGARC").arg(12345678 + i, 8, 10, QLatin1Char('0')); };
    int fallos = 0;
    const auto etiquetas = [&](int desde) {
        QElapsedTimer reloj;
        reloj.start();
        for (int i = desde; i < desde + kEtiquetas; ++i) {
            gdll::F_BARCODE host;
            fallos += !host.booObtenerCodigoBarras(texto(i), dir.filePath(QStringLiteral("L%1.BMP").arg(i % 100)), 7800);
        }
        return reloj.elapsed();
    };
    const qint64 frio = etiquetas(0);
    const qint64 caliente = etiquetas(kEtiquetas);

    // Baseline: the same texts encoded by zint and saved as 1-bit bitmaps.
    QElapsedTimer t;
    t.start();
    for (int i = kEtiquetas; i < 2 * kEtiquetas; ++i) {
        const QByteArray datos = texto(i).toLatin1();
        zint_symbol* s = ZBarcode_Create();
        s->symbology = BARCODE_CODE128;
        s->show_hrt = 0; // the host draws its text apart
        fallos += ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char*>(datos.constData()),
                                             static_cast<int>(datos.size()), 0) >= ZINT_ERROR;
        QImage mono(s->bitmap_width, s->bitmap_height, QImage::Format_Mono);
        mono.setColorCount(2);
        mono.setColor(0, qRgb(255, 255, 255));
        mono.setColor(1, qRgb(0, 0, 0));
        mono.fill(0);
        for (int y = 0; y < s->bitmap_height; ++y) {
            uchar* fila = mono.scanLine(y);
            const unsigned char* rgb = s->bitmap + static_cast<qsizetype>(y) * s->bitmap_width * 3;
            for (int x = 0; x < s->bitmap_width; ++x)
                if (rgb[3 * x] < 128)
                    fila[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
        }
        // A new file each time, as the host makes it (a truncated one would be flushed on close).
        const QString ruta = dir.filePath(QStringLiteral("raw%1.bmp").arg(i % 100));
        QFile::remove(ruta);
        fallos += !mono.save(ruta, "BMP");
        ZBarcode_Delete(s);
    }
    const qint64 base = t.elapsed();

    // Drawing alone, in memory.
    t.restart();
    for (int i = 0; i < kEtiquetas; ++i) {
        gdll::F_BARCODE host;
        host.zelBarCode.setWidth(7800);
        host.zelBarCode.setBarcode(QStringLiteral("9001675024%1ZGARC").arg(12345678 + i, 8, 10, QLatin1Char('0')));
        host.zelBarCode.paintBarcode();
    }
    const qint64 dibujo = t.elapsed();

    // Whole filings: three records, receipt code and three bitmaps each.
    constexpr int kPresentaciones = 1000;
    t.restart();
    gdll::clsZelCode1D z;
    for (int i = 0; i < kPresentaciones; ++i) {
        QString r[6];
        fallos += !z.booGenerarEtiquetas(QStringLiteral("347"), QStringLiteral("%1Z").arg(10000000 + i), true,
                                                QStringLiteral("GARCIA LOPEZ JUAN"), 2010, QStringLiteral("0A"),
                                                kv::Currency::fromDouble(1234.56), r[0], r[1], r[2], r[3], r[4], r[5]);
    }
    const qint64 presentaciones = t.elapsed();

    std::printf("filings: %d filings of three labels each in %lld ms\n", kPresentaciones,
                static_cast<long long>(presentaciones));
    std::printf("drawing: %d EAN-128 labels drawn in memory in %lld ms\n", kEtiquetas, static_cast<long long>(dibujo));
    std::printf("labels: %d EAN-128 labels drawn and saved: cold %lld ms, warm %lld ms (%d failed)\n", kEtiquetas,
                static_cast<long long>(frio), static_cast<long long>(caliente), fallos);
    std::printf("baseline: %d Code 128 labels encoded by zint and saved as 1-bit bitmaps in %lld ms\n", kEtiquetas,
                static_cast<long long>(base));
    std::printf("ratio: cold %.2f, warm %.2f\n", base > 0 ? static_cast<double>(frio) / static_cast<double>(base) : 0.0,
                base > 0 ? static_cast<double>(caliente) / static_cast<double>(base) : 0.0);
    return fallos == 0 ? 0 : 1;
}
