// The runtime's printer object over QPrinter/QPainter: positions in twips (or another scale
// mode), a current print position, Print = text + move to the next line, an automatic new page
// when a line no longer fits, NewPage and EndDoc. With no printer installed (or a PDF file asked
// for) the document goes to a PDF file.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>

class QImage;
class QPainter;
class QPrinter;
class QTextDocument;

namespace kvw {

class PrinterObject {
public:
    // Scale modes of the runtime.
    enum ScaleModes : int {
        vbUser = 0,
        vbTwips = 1,
        vbPoints = 2,
        vbPixels = 3,
        vbCharacters = 4,
        vbInches = 5,
        vbMillimeters = 6,
        vbCentimeters = 7,
    };
    // Orientation codes of the runtime.
    enum Orientations : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };

    PrinterObject();
    virtual ~PrinterObject();
    PrinterObject(const PrinterObject&) = delete;
    PrinterObject& operator=(const PrinterObject&) = delete;

    // The process-wide printer every listing prints on.
    static PrinterObject& instance();

    // Device names of the installed printers, in the system's order, and the default one ("" when
    // there is none).
    static QStringList installedPrinters();
    static QString defaultPrinter();
    // Makes an installed printer current for the next document; false when it is not installed.
    bool setDeviceName(const QString& deviceName);
    // The current printer's device name; "" while the output is a PDF file.
    QString DeviceName() const;
    // Sends the next documents to a PDF file (empty: back to the printer, or, when no printer is
    // installed, to the PDF printer: $TERCIO_PRINT_PDF when set, else a new file per document in
    // the PDF printer's folder).
    void setPdfFile(const QString& path);
    // Makes the PDF printer current: each document goes to a new file of its folder, and the user
    // is told that file's path when the document ends.
    void setImpresoraPdf();
    // The file the last document of the PDF printer went to ("" when none yet).
    QString ultimoPdf() const { return m_ultimoPdf; }
    // The PDF file the current or next document goes to; "" when it goes to a printer.
    QString pdfFile() const;

    int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int mode);
    int Orientation() const { return m_orientation; }
    // Takes effect on the next document (or page when none has begun yet).
    void setOrientation(int orientation);

    double CurrentX() const;
    double CurrentY() const;
    void setCurrentX(double x);
    void setCurrentY(double y);

    // The family really used for the requested name (the runtime reads back the substitute).
    QString FontName() const { return m_font.family(); }
    void setFontName(const QString& name);
    double FontSize() const { return m_font.pointSizeF(); }
    void setFontSize(double points);
    bool FontBold() const { return m_font.bold(); }
    void setFontBold(bool bold) { m_font.setBold(bold); }
    bool FontItalic() const { return m_font.italic(); }
    void setFontItalic(bool italic) { m_font.setItalic(italic); }
    bool FontUnderline() const { return m_font.underline(); }
    void setFontUnderline(bool underline) { m_font.setUnderline(underline); }
    // Text drawn without painting the background behind it.
    bool FontTransparent() const { return m_fontTransparent; }
    void setFontTransparent(bool transparent) { m_fontTransparent = transparent; }
    // The device context's background mode (true = transparent), as the runtime's SetBkMode.
    void setBackgroundTransparent(bool transparent) { m_backgroundTransparent = transparent; }
    bool backgroundTransparent() const { return m_backgroundTransparent; }
    // Text colour as the runtime's colour number (&H00BBGGRR).
    int ForeColor() const { return m_foreColor; }
    void setForeColor(int color) { m_foreColor = color; }

    // The printable area and text measures in the current scale mode.
    double ScaleWidth() const;
    double ScaleHeight() const;
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // The device resolution in dots per inch.
    int PrintQuality() const;
    // The runtime's "high" print quality: the device prints at the printer's high resolution
    // (QPrinter::HighResolution), which every document of this object does.
    bool booCalidadAlta() const { return m_calidadAlta; }
    // The page being printed (1 for the first; 0 before a document has begun).
    int Page() const { return m_page; }

    // Prints text at the current position and moves to the start of the next line; a line that
    // does not fit below the current position goes to a new page first.
    void Print(const QString& text);
    // Prints text at the current position and leaves the position after it on the same line.
    void PrintText(const QString& text);
    void Line(double x1, double y1, double x2, double y2);
    // Draws an image with its top-left corner at (x, y); a width or height below 0 means the
    // image's own size.
    void PaintPicture(const QImage& image, double x, double y, double width = -1, double height = -1);
    void NewPage();
    // Ends the document: the pages go to the printer or the PDF file is written.
    void EndDoc();
    // Abandons the document.
    void KillDoc();
    // Prints a rich-text document as a document of its own on the current printer (an open one
    // is ended first); with the PDF printer, a new file named to the user. False when nothing
    // could be printed.
    bool ImprimirDocumento(QTextDocument& documento);
    bool documentOpen() const { return m_painter != nullptr; }

    // Runtime error raised when the output cannot be opened.
    static constexpr int errPrinter = 482;

protected:
    // The installed family that a requested font name resolves to. "Courier new" and the other
    // fixed-pitch names of the original printer fonts resolve to an installed monospace font when
    // they are missing.
    virtual QString resolveFamily(const QString& requested) const;

private:
    // The configured output device (created on first need; no document is begun).
    QPrinter& device() const;
    // The next document goes to a PDF file (without naming it).
    bool booSalidaPdf() const;
    // After a document's painter ended: the PDF takes its name when complete, the user is told.
    void TerminarDocumento(bool terminado);
    void begin();
    double unitsPerTwipX() const;
    double unitsPerTwipY() const;
    double toDeviceX(double units) const;
    double toDeviceY(double units) const;
    double fromDeviceX(double px) const;
    double fromDeviceY(double px) const;
    double deviceResolution() const;
    QFont deviceFont() const;
    void drawText(const QString& text);

    mutable std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QString m_deviceName;
    QString m_pdfFile;
    mutable QString m_pdfDestino; // the PDF the current document becomes at EndDoc
    mutable QString m_pdfParcial; // where it is written meanwhile
    int m_scaleMode = vbTwips;
    int m_orientation = vbPRORPortrait;
    double m_x = 0; // twips
    double m_y = 0; // twips
    QFont m_font;
    bool m_fontTransparent = true;
    bool m_backgroundTransparent = false;
    int m_foreColor = 0;
    int m_page = 0;
    bool m_calidadAlta = true;

    // The PDF printer is current: a new file per document, named when first asked for.
    mutable bool m_pdfPorDocumento = false;
    mutable QString m_pdfDocumento;
    QString m_ultimoPdf;
};

} // namespace kvw
