// Times 10,000 EAN-128 labels drawn by the barcode host and saved as bitmaps, and 1,000 filings
// of three labels each, beside the raw baseline of writing the bytes of a bitmap of the same size
// to a file.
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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    platform::setFolder(platform::Folder::Client, dir.path());
    platform::setFolder(platform::Folder::System, dir.path());
    constexpr int kEtiquetas = 10000;

    // Baseline: the bytes of a label bitmap of the same size written to a file, as many times.
    QImage blanco(520, 47, QImage::Format_Mono);
    blanco.fill(1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    blanco.save(&buffer, "BMP");
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kEtiquetas; ++i) {
        QFile f(dir.filePath(QStringLiteral("raw%1.bmp").arg(i % 100)));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
    const qint64 base = t.elapsed();

    t.restart();
    int fallos = 0;
    for (int i = 0; i < kEtiquetas; ++i) {
        gdll::F_BARCODE host;
        const QString registro = QStringLiteral("9001675024%1ZGARC").arg(12345678 + i, 8, 10, QLatin1Char('0'));
        fallos += !host.booObtenerCodigoBarras(registro, dir.filePath(QStringLiteral("L%1.BMP").arg(i % 100)), 7800);
    }
    const qint64 etiquetas = t.elapsed();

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
    std::printf("labels: %d EAN-128 labels drawn and saved in %lld ms (%d failed)\n", kEtiquetas,
                static_cast<long long>(etiquetas), fallos);
    std::printf("baseline: %d files of a label bitmap's bytes written in %lld ms\n", kEtiquetas,
                static_cast<long long>(base));
    std::printf("ratio: %.2f\n", base > 0 ? static_cast<double>(etiquetas) / static_cast<double>(base) : 0.0);
    return fallos == 0 ? 0 : 1;
}
