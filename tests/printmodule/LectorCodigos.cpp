// Works along two separate paths: paginaPdf turns a PDF page into an image that leerCodigos scans
// for barcodes, while the other functions parse what the kvtest text and page helpers return. A
// page that could not be rendered travels on as a null image and ends as an empty list. The macro
// must stay above the ZXing include, because it makes text() return UTF-8 in a std::string.
#define ZX_USE_UTF8 1
#include "LectorCodigos.h"

#include "LectorPdf.h"
#include "TestSupport.h"

#include <QRegularExpression>

#include <ZXing/ReadBarcode.h>

namespace pmtest {


QImage paginaPdf(const QString& pdf, int pagina, int ppp)
{
    kvtest::TempDir dir;
    const QString prefijo = dir.file(QStringLiteral("pagina"));
    kvtest::toolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-f"),
                                        QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                                        QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                        pdf, prefijo});
    // With -singlefile the output is named prefix plus .png, with no page number; QImage loads the
    // pixels here, while dir still exists.
    return QImage(prefijo + QStringLiteral(".png"));
}

QList<Simbolo> leerCodigos(const QImage& imagen, const QString& formato)
{
    QList<Simbolo> r;
    if (imagen.isNull())
        return r;
    const QImage gris = imagen.convertToFormat(QImage::Format_Grayscale8);
    // The view only points at the pixels, so gris must outlive the read; rows are padded to 4
    // bytes, so a width of 1001 has a stride of 1004.
    const ZXing::ImageView vista(gris.constBits(), gris.width(), gris.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(gris.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setFormats(ZXing::BarcodeFormatFromString(formato.toStdString()));
    for (const ZXing::Result& res : ZXing::ReadBarcodes(vista, hints)) {
        if (!res.isValid())
            continue;
        Simbolo s;
        s.formato = QString::fromStdString(ZXing::ToString(res.format()));
        const ZXing::ByteArray& b = res.bytes();
        s.bytes = QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
        s.texto = QString::fromStdString(res.text());
        s.indice = res.sequenceIndex();
        s.total = res.sequenceSize();
        r << s;
    }
    return r;
}

QStringList textosPdf(const QString& pdf)
{
    QStringList paginas = kvtest::pdfText(pdf).split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed: "a\fb\f" splits into three and the empty tail
    // goes.
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

int paginasPdf(const QString& pdf)
{
    return kvtest::pdfPages(pdf);
}

QList<Palabra> palabrasPdf(const QString& pdf, int pagina)
{
    const QString html = kvtest::pdfWordBoxes(pdf, pagina, pagina);
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Palabra> r;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // Captures are reordered to match Palabra's fields: text (5) first, then the box (1 to 4).
        r.append({m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")), m.captured(1).toDouble(),
                  m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return r;
}

} // namespace pmtest
