#define ZX_USE_UTF8 1
#include "LectorCodigos.h"

#include "TestSupport.h"

#include <QProcess>
#include <QRegularExpression>

#include <ZXing/ReadBarcode.h>

namespace pmtest {

namespace {

QByteArray salida(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

} // namespace

QImage paginaPdf(const QString& pdf, int pagina, int ppp)
{
    kvtest::TempDir dir;
    const QString prefijo = dir.file(QStringLiteral("pagina"));
    salida(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-f"),
                                        QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                                        QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                        pdf, prefijo});
    return QImage(prefijo + QStringLiteral(".png"));
}

QList<Simbolo> leerCodigos(const QImage& imagen, const QString& formato)
{
    QList<Simbolo> r;
    if (imagen.isNull())
        return r;
    const QImage gris = imagen.convertToFormat(QImage::Format_Grayscale8);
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
    QStringList paginas = QString::fromUtf8(salida(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                                 QStringLiteral("-")}))
                              .split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}

int paginasPdf(const QString& pdf)
{
    const QString info = QString::fromUtf8(salida(QStringLiteral("pdfinfo"), {pdf}));
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QList<Palabra> palabrasPdf(const QString& pdf, int pagina)
{
    const QString html = QString::fromUtf8(
        salida(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(pagina),
                                             QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")}));
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Palabra> r;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r.append({m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")), m.captured(1).toDouble(),
                  m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return r;
}

} // namespace pmtest
