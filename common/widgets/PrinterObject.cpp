// The runtime's printer object over QPrinter/QPainter.
#include "PrinterObject.h"

#include "Impresoras.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace kvw {

namespace {

constexpr double kTwipsPerInch = 1440.0;

QColor colorOf(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

vb::Error printerError() { return vb::Error(PrinterObject::errPrinter, QStringLiteral("Error de impresora")); }

} // namespace

PrinterObject::PrinterObject() { m_font.setPointSizeF(10); }

PrinterObject::~PrinterObject()
{
    if (m_painter)
        EndDoc();
}

PrinterObject& PrinterObject::instance()
{
    // Never destroyed: the printer must not outlive the application object's font and print
    // services at exit; callers end their documents with EndDoc.
    static PrinterObject* printer = new PrinterObject;
    return *printer;
}

QStringList PrinterObject::installedPrinters() { return QPrinterInfo::availablePrinterNames(); }

QString PrinterObject::defaultPrinter() { return QPrinterInfo::defaultPrinterName(); }

bool PrinterObject::setDeviceName(const QString& deviceName)
{
    if (!installedPrinters().contains(deviceName))
        return false;
    m_deviceName = deviceName;
    m_pdfFile.clear();
    m_pdfPorDocumento = false;
    m_pdfDocumento.clear();
    if (!m_painter)
        m_printer.reset();
    return true;
}

QString PrinterObject::DeviceName() const
{
    // Asking which printer is current never names a PDF: its file is named when its document begins.
    if (booSalidaPdf())
        return {};
    return m_deviceName.isEmpty() ? defaultPrinter() : m_deviceName;
}

void PrinterObject::setPdfFile(const QString& path)
{
    m_pdfFile = path;
    m_pdfPorDocumento = false;
    m_pdfDocumento.clear();
    if (!m_painter)
        m_printer.reset();
}

void PrinterObject::setImpresoraPdf()
{
    m_pdfFile.clear();
    m_pdfPorDocumento = true;
    if (!m_painter) {
        m_pdfDocumento.clear();
        m_printer.reset();
    }
}

bool PrinterObject::booSalidaPdf() const
{
    return !m_pdfFile.isEmpty() || m_pdfPorDocumento
        || (m_deviceName.isEmpty() && defaultPrinter().isEmpty());
}

QString PrinterObject::pdfFile() const
{
    if (!m_pdfFile.isEmpty())
        return m_pdfFile;
    if (!m_pdfPorDocumento) {
        if (!m_deviceName.isEmpty() || !defaultPrinter().isEmpty())
            return {};
        const QString fromEnvironment = qEnvironmentVariable("TERCIO_PRINT_PDF");
        if (!fromEnvironment.isEmpty())
            return fromEnvironment;
        // No printer installed: the PDF printer.
        m_pdfPorDocumento = true;
    }
    if (m_pdfDocumento.isEmpty())
        m_pdfDocumento = strNuevoFicheroPdf();
    return m_pdfDocumento;
}

void PrinterObject::setScaleMode(int mode)
{
    if (mode < vbUser || mode > vbCentimeters)
        throw vb::Error(380, QStringLiteral("Valor de propiedad no válido"));
    m_scaleMode = mode;
}

void PrinterObject::setOrientation(int orientation)
{
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
        throw vb::Error(380, QStringLiteral("Valor de propiedad no válido"));
    m_orientation = orientation;
    if (m_printer)
        m_printer->setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// ---- Scale -------------------------------------------------------------------------------------

double PrinterObject::unitsPerTwipX() const
{
    switch (m_scaleMode) {
    case vbPoints:
        return 1.0 / 20.0;
    case vbPixels:
        return 1.0 / 15.0;
    case vbCharacters:
        return 1.0 / 120.0;
    case vbInches:
        return 1.0 / kTwipsPerInch;
    case vbMillimeters:
        return 25.4 / kTwipsPerInch;
    case vbCentimeters:
        return 2.54 / kTwipsPerInch;
    default:
        return 1.0;
    }
}

double PrinterObject::unitsPerTwipY() const { return m_scaleMode == vbCharacters ? 1.0 / 240.0 : unitsPerTwipX(); }

double PrinterObject::deviceResolution() const { return device().resolution(); }

double PrinterObject::toDeviceX(double units) const
{
    return units / unitsPerTwipX() * deviceResolution() / kTwipsPerInch;
}

double PrinterObject::toDeviceY(double units) const
{
    return units / unitsPerTwipY() * deviceResolution() / kTwipsPerInch;
}

double PrinterObject::fromDeviceX(double px) const { return px * kTwipsPerInch / deviceResolution() * unitsPerTwipX(); }

double PrinterObject::fromDeviceY(double px) const { return px * kTwipsPerInch / deviceResolution() * unitsPerTwipY(); }

double PrinterObject::CurrentX() const { return m_x * unitsPerTwipX(); }

double PrinterObject::CurrentY() const { return m_y * unitsPerTwipY(); }

void PrinterObject::setCurrentX(double x) { m_x = x / unitsPerTwipX(); }

void PrinterObject::setCurrentY(double y) { m_y = y / unitsPerTwipY(); }

// ---- Fonts -------------------------------------------------------------------------------------

QString PrinterObject::resolveFamily(const QString& requested) const
{
    const QString name = vb::Trim(requested);
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families)
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return family;
    if (vb::UCase(name).startsWith(QLatin1String("COURIER"))) {
        static const char* const monospace[] = { "Liberation Mono", "DejaVu Sans Mono", "FreeMono", "Nimbus Mono PS" };
        for (const char* candidate : monospace)
            if (families.contains(QLatin1String(candidate)))
                return QLatin1String(candidate);
        return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }
    return QFontInfo(QFont(name)).family();
}

void PrinterObject::setFontName(const QString& name) { m_font.setFamily(resolveFamily(name)); }

void PrinterObject::setFontSize(double points)
{
    if (!(points > 0) || points > 2160)
        throw vb::Error(380, QStringLiteral("Valor de propiedad no válido"));
    m_font.setPointSizeF(points);
}

QFont PrinterObject::deviceFont() const { return m_font; }

// ---- Measures ----------------------------------------------------------------------------------

double PrinterObject::ScaleWidth() const { return fromDeviceX(device().pageRect(QPrinter::DevicePixel).width()); }

double PrinterObject::ScaleHeight() const { return fromDeviceY(device().pageRect(QPrinter::DevicePixel).height()); }

double PrinterObject::TextWidth(const QString& text) const
{
    return fromDeviceX(QFontMetricsF(deviceFont(), &device()).horizontalAdvance(text));
}

double PrinterObject::TextHeight(const QString& text) const
{
    const QFontMetricsF metrics(deviceFont(), &device());
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return fromDeviceY(metrics.lineSpacing() * lines);
}

int PrinterObject::PrintQuality() const { return static_cast<int>(deviceResolution()); }

// ---- Document ----------------------------------------------------------------------------------

QPrinter& PrinterObject::device() const
{
    if (m_printer)
        return *m_printer;
    auto printer = std::make_unique<QPrinter>(m_calidadAlta ? QPrinter::HighResolution : QPrinter::ScreenResolution);
    // A document of the PDF printer is named now, as it begins: a name asked for earlier (a
    // printout that never began, another program's job) would date it before it was made.
    m_pdfDocumento.clear();
    const QString pdf = pdfFile();
    if (!pdf.isEmpty()) {
        // The document is written under a hidden name beside the PDF and takes the PDF's name only
        // when it is complete (EndDoc): a run that dies half way never leaves a partial file there.
        m_pdfDestino = pdf;
        m_pdfParcial = strPdfParcial(pdf);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_pdfParcial);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    } else {
        printer->setPrinterName(DeviceName());
    }
    printer->setPageOrientation(m_orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer->setFullPage(false);
    m_printer = std::move(printer);
    return *m_printer;
}

void PrinterObject::begin()
{
    if (m_painter)
        return;
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&device())) {
        m_printer.reset();
        throw printerError();
    }
    m_painter = std::move(painter);
    m_page = 1;
}

void PrinterObject::drawText(const QString& text)
{
    begin();
    const QFont font = deviceFont();
    m_painter->setFont(font);
    const QFontMetricsF metrics(font, m_printer.get());
    const QPointF topLeft(toDeviceX(CurrentX()), toDeviceY(CurrentY()));
    if (!m_fontTransparent && !m_backgroundTransparent)
        m_painter->fillRect(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.lineSpacing())), Qt::white);
    m_painter->setPen(colorOf(m_foreColor));
    m_painter->drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void PrinterObject::Print(const QString& text)
{
    begin();
    const double lineTwips
        = QFontMetricsF(deviceFont(), m_printer.get()).lineSpacing() * kTwipsPerInch / m_printer->resolution();
    const double pageTwips
        = m_printer->pageRect(QPrinter::DevicePixel).height() * kTwipsPerInch / m_printer->resolution();
    if (m_y > 0 && m_y + lineTwips > pageTwips)
        NewPage();
    if (!text.isEmpty())
        drawText(text);
    m_x = 0;
    m_y += lineTwips;
}

void PrinterObject::PrintText(const QString& text)
{
    drawText(text);
    m_x += QFontMetricsF(deviceFont(), m_printer.get()).horizontalAdvance(text) * kTwipsPerInch
        / m_printer->resolution();
}

void PrinterObject::Line(double x1, double y1, double x2, double y2)
{
    begin();
    QPen pen(colorOf(m_foreColor));
    pen.setWidthF(m_printer->resolution() / 96.0);
    m_painter->setPen(pen);
    m_painter->drawLine(QPointF(toDeviceX(x1), toDeviceY(y1)), QPointF(toDeviceX(x2), toDeviceY(y2)));
    m_x = x2 / unitsPerTwipX();
    m_y = y2 / unitsPerTwipY();
}

void PrinterObject::PaintPicture(const QImage& image, double x, double y, double width, double height)
{
    begin();
    const double w = width < 0 ? image.width() * m_printer->resolution() / image.logicalDpiX() : toDeviceX(width);
    const double h = height < 0 ? image.height() * m_printer->resolution() / image.logicalDpiY() : toDeviceY(height);
    m_painter->drawImage(QRectF(toDeviceX(x), toDeviceY(y), w, h), image);
}

void PrinterObject::NewPage()
{
    if (!m_painter) {
        begin();
    }
    if (!m_printer->newPage())
        throw printerError();
    ++m_page;
    m_x = 0;
    m_y = 0;
}

void PrinterObject::EndDoc()
{
    const bool terminado = m_painter && m_painter->end();
    m_painter.reset();
    TerminarDocumento(terminado);
}

bool PrinterObject::ImprimirDocumento(QTextDocument& documento)
{
    if (m_painter)
        EndDoc();
    QPrinter& salida = device();
    documento.print(&salida);
    // The document's own painter has ended: a PDF is complete once it holds its pages.
    const bool terminado = m_pdfParcial.isEmpty() || QFileInfo(m_pdfParcial).size() > 0;
    TerminarDocumento(terminado);
    return terminado;
}

void PrinterObject::TerminarDocumento(bool terminado)
{
    m_printer.reset();
    if (!m_pdfParcial.isEmpty()) {
        (void)booPublicarPdf(m_pdfParcial, m_pdfDestino, terminado);
        m_pdfParcial.clear();
        m_pdfDestino.clear();
    }
    m_page = 0;
    m_x = 0;
    m_y = 0;
    // A document of the PDF printer is done: the user learns where it is, and the next document
    // goes to a new file.
    if (m_pdfPorDocumento && !m_pdfDocumento.isEmpty() && booAvisarPdfImpreso(m_pdfDocumento)) {
        m_ultimoPdf = m_pdfDocumento;
        m_pdfDocumento.clear();
    }
}

void PrinterObject::KillDoc()
{
    if (m_printer)
        m_printer->abort();
    // An aborted document is not complete: it never takes the PDF's name.
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    EndDoc();
}

} // namespace kvw
