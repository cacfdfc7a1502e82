// Reads barcodes back from bitmap files with zxing-cpp.
#define ZX_USE_UTF8 1
#include "BarcodeReader.h"

#include <QImage>

#include <ZXing/ReadBarcode.h>

namespace bctest {

Lectura leer(const QString& bmp)
{
    Lectura l;
    QImage img(bmp, "BMP");
    // An image that cannot be loaded gives the default Lectura, with valida false.
    if (img.isNull())
        return l;
    img = img.convertToFormat(QImage::Format_Grayscale8);
    // The view points into the pixels of img, which must stay alive and unchanged until the read
    // ends. QImage pads rows to four bytes, so the stride is passed too: 101 gray pixels take 104
    // bytes.
    const ZXing::ImageView vista(img.constBits(), img.width(), img.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(img.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    const ZXing::Result r = ZXing::ReadBarcode(vista, hints);
    l.valida = r.isValid();
    const ZXing::ByteArray& b = r.bytes();
    l.bytes = QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
    l.texto = QString::fromStdString(r.text());
    l.indice = r.sequenceIndex();
    l.total = r.sequenceSize();
    l.formato = QString::fromStdString(ZXing::ToString(r.format()));
    return l;
}

} // namespace bctest
