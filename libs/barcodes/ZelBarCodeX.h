// The one-dimensional barcode control: 17 symbologies painted on a pixel surface that can be
// saved as a bitmap file. Positions, margins and widths are 16-bit; arithmetic that leaves the
// 16-bit range raises vb::Error 6 (overflow) to the caller of paintBarcode.
#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>

namespace gdll {

// The named property entries a host keeps for the control; names compare without regard to case.
class PropertyBag {
public:
    struct Entry {
        QString name;
        QVariant value;
    };
    // Replaces the entry of that name, or appends a new one.
    void write(const QString& name, const QVariant& value);
    std::optional<QVariant> read(const QString& name) const;
    const QList<Entry>& entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

// Symbology codes of barType.
enum BarType : std::int32_t {
    bcCode39 = 0,
    bcCode39Ext = 1,
    bcInterleaved25 = 2,
    bcCode11 = 3,
    bcCodabar = 4,
    bcMSI = 5,
    bcUPCA = 6,
    bcIndustrial25 = 7,
    bcMatrix25 = 8,
    bcCode93 = 9,
    bcEAN13 = 10,
    bcEAN8 = 11,
    bcUPCE = 12,
    bcCode128 = 13,
    bcCode93Ext = 14,
    bcPOSTNET = 15,
    bcEAN128 = 16,
};

// A colour as the original stores it: 0x00BBGGRR, or a system colour with the high bit set.
QColor colorFromOle(std::int32_t ole);

class ZelBarCodeX {
public:
    ZelBarCodeX();

    // ---- Container -------------------------------------------------------------------------
    // Container extent in twips (15 twips a pixel); the surface follows it.
    std::int32_t Width() const { return m_widthTwips; }
    void setWidth(std::int32_t twips);
    std::int32_t Height() const { return m_heightTwips; }
    void setHeight(std::int32_t twips);
    // The container's ambient user mode; false means design mode, where writes repaint.
    bool userMode() const { return m_userMode; }
    void setUserMode(bool v) { m_userMode = v; }
    // Receives the change reports of property writes.
    std::function<void(const QString&)> onPropertyChanged;
    // The drawing surface.
    const QImage& surface() const { return m_surface; }
    // True while drawing goes to the persistent image (inside saveToBMP, or after it failed).
    bool persistent() const { return m_persistent; }
    // Number of paintings done (repaint requests included).
    int paintCount() const { return m_paintCount; }

    // ---- Operations ------------------------------------------------------------------------
    void addBar(std::int16_t w, bool black, std::int16_t& y);
    // Sets the height, then the width, in twips.
    void setSize(std::int16_t w, std::int16_t h);
    // Paints into the persistent image and saves it as "<name>.bmp"; 0 or the error number.
    std::int16_t saveToBMP(const QString& name);
    // The same, saved as a bitmap file at the path as given.
    std::int16_t saveToFile(const QString& path);
    void paintPostNetChar(const QString& flags, std::int16_t y);
    void paintPOSTNET();
    // Pair number of the first key equal to text among the first length pairs, or -1.
    std::int16_t findChar(const QStringList& table, std::int16_t length, const QString& text) const;
    void paintInterleaved25();
    void paintIND25();
    QString UPCEANCheck(QString& text) const;
    void paintUPCA();
    void paintEAN13();
    // Position of the first of the first length entries equal to text, or -1.
    std::int16_t findInArray(const QStringList& table, std::int16_t length, const QString& text) const;
    void paintCode128();
    std::int16_t getNextLowerCase(const QString& text, std::int16_t start) const;
    std::int16_t getNextControlChar(const QString& text, std::int16_t start) const;
    // True when an even run of more than 3 digits starts at start (from 0).
    bool booCambiarModoC(const QString& text, std::int16_t start) const;
    // The token of a token character, otherwise the character; left in the argument too.
    QString convertCode128ControlChar(QString& c) const;
    bool isDigit(const QString& text) const;
    void paintEAN128();
    void paintEAN8();
    void paintUPCE();
    void paintSup2(QString& chars);
    void paintSup5(QString& chars);
    // The two- or five-digit add-on that is switched on (neither, when both are off), drawn from
    // the text given for it.
    void paintSupplement(QString p_strSup2, QString p_strSup5);
    void paintMAT25();
    void paintBAR39();
    void paintCODE11();
    void paintCODABAR();
    void paintMSI();
    void paintBAR39Ext();
    void paintBAR93();
    void paintBAR93Ext();
    void paintChar(const QString& patternColor, const QString& patternBars);
    void paintChar2(const QString& patternColor, const QString& patternBars, std::int16_t& bartopMargin);
    // Substring from i (from 0), at most length characters.
    QVariant myMid(const QString& s, std::int16_t i, std::int16_t length) const;
    void paintGuardChar(const QString& patternColor, const QString& patternBars, std::int16_t& topOffset);
    void calculateSizes();
    void paintBarcode();

    // ---- Properties ------------------------------------------------------------------------
    std::int32_t barBackColor() const { return m_barBackColor; }
    void setBarBackColor(std::int32_t v);
    std::int32_t barForeColor() const { return m_barForeColor; }
    void setBarForeColor(std::int32_t v);
    std::int16_t bartopMargin() const { return m_bartopMargin; }
    void setBartopMargin(std::int16_t v);
    std::int16_t barleftMargin() const { return m_barleftMargin; }
    void setBarleftMargin(std::int16_t v);
    const QString& barcode() const { return m_barcode; }
    void setBarcode(const QString& v);
    std::int16_t barHeight() const { return m_barHeight; }
    void setBarHeight(std::int16_t v);
    std::int32_t barType() const { return m_barType; }
    void setBarType(std::int32_t v);
    std::int16_t barpostnetHeightTallBar() const { return m_barpostnetHeightTallBar; }
    void setBarpostnetHeightTallBar(std::int16_t v);
    std::int16_t barpostnetHeightShortBar() const { return m_barpostnetHeightShortBar; }
    void setBarpostnetHeightShortBar(std::int16_t v);
    std::int16_t barsuplementTopMargin() const { return m_barsuplementTopMargin; }
    void setBarsuplementTopMargin(std::int16_t v);
    std::int16_t barextraHeight() const { return m_barextraHeight; }
    void setBarextraHeight(std::int16_t v);
    std::int16_t Xsize() const { return m_Xsize; }
    void setXsize(std::int16_t v);
    double Hsize() const { return m_Hsize; }
    void setHsize(double v);
    std::int16_t Isize() const { return m_Isize; }
    void setIsize(std::int16_t v);
    std::int16_t Nsize() const { return m_Nsize; }
    void setNsize(std::int16_t v);
    std::int16_t Lsize() const { return m_Lsize; }
    void setLsize(std::int16_t v);
    std::int16_t barsupSeparation() const { return m_barsupSeparation; }
    void setBarsupSeparation(std::int16_t v);
    std::int16_t barsupHeight() const { return m_barsupHeight; }
    void setBarsupHeight(std::int16_t v);
    std::int32_t barCode128Set() const { return m_barCode128Set; }
    void setBarCode128Set(std::int32_t v);
    // The Boolean as the platform's text ("Verdadero"/"Falso"); writing takes a Boolean word or a
    // number (vb::Error 13 otherwise, value unchanged).
    QString barUPCEANSupplement2() const;
    void setBarUPCEANSupplement2(const QString& v);
    QString barUPCEANSupplement5() const;
    void setBarUPCEANSupplement5(const QString& v);
    const QString& barCODABARStopChar() const { return m_barCODABARStopChar; }
    void setBarCODABARStopChar(const QString& v);
    const QString& barCODABARStartChar() const { return m_barCODABARStartChar; }
    void setBarCODABARStartChar(const QString& v);
    std::int32_t barUPCESytem() const;
    void setBarUPCESytem(std::int32_t v);
    const QString& barsupplement() const { return m_barsupplement; }
    void setBarsupplement(const QString& v);
    bool bartextOnTop() const { return m_bartextOnTop; }
    void setBartextOnTop(bool v);
    bool bardrawText() const { return m_bardrawText; }
    void setBardrawText(bool v);
    std::int32_t barFontColor() const { return m_barFontColor; }
    void setBarFontColor(std::int32_t v);
    QFont barFont() const { return m_font; }
    void setBarFont(const QFont& v);
    bool barcheckCharacter() const { return m_barcheckCharacter; }
    void setBarcheckCharacter(bool v);
    void setStandAlone(bool v) { m_standAlone = v; }
    bool standAlone() const { return m_standAlone; }
    bool barguardBars() const { return m_barguardBars; }
    void setBarguardBars(bool v);

    // ---- Events ----------------------------------------------------------------------------
    // Repaint request.
    void Paint();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // ---- Drawing state (read by tests and the host) ----------------------------------------
    std::int16_t cursorX() const { return m_cursorX; }
    std::int16_t cursorY() const { return m_cursorY; }
    std::int16_t narrowWidth() const { return m_narrowWidth; }
    std::int16_t wideWidth() const { return m_wideWidth; }
    std::int16_t barPixelHeight() const { return m_barPixelHeight; }
    const QString& textToPaint() const { return m_textToPaint; }
    const QString& supplementText() const { return m_supplementText; }
    std::int16_t barleftGuardBar() const { return m_barleftGuardBar; }
    std::int16_t barcenterGuardStart() const { return m_barcenterGuardStart; }
    std::int16_t barcenterGuardEnd() const { return m_barcenterGuardEnd; }
    std::int16_t barrightGuardStart() const { return m_barrightGuardStart; }
    std::int16_t barsymbolEnd() const { return m_barsymbolEnd; }
    std::int16_t barsupStart() const { return m_barsupStart; }
    std::int16_t barsupEnd() const { return m_barsupEnd; }
    // Values of the symbol characters drawn by the last Code 128 or EAN-128 painting, start,
    // check and stop included (stop as 106).
    const QList<int>& code128Values() const { return m_code128Values; }
    void setCursor(std::int16_t x, std::int16_t y)
    {
        m_cursorX = x;
        m_cursorY = y;
    }

    // ---- Symbology tables --------------------------------------------------------------------
    struct Tablas {
        QStringList code39, code39Ext, code93, code93Ext, i25, msi, code11, codabar, postnet;
        QStringList upcOdd, upcEven, ean13Parity, upceParity0, upceParity1, sup5Parity;
        QStringList code128Patterns, code128SetA, code128SetB, code128SetC;
        // Entry counts: pairs for the pair tables, pieces for the list tables.
        std::int16_t nCode39, nCode39Ext, nCode93, nCode93Ext, nI25, nMsi, nCode11, nCodabar, nPostnet;
        std::int16_t nUpcOdd, nUpcEven, nEan13Parity, nUpceParity0, nUpceParity1, nSup5Parity;
        std::int16_t nCode128;
    };
    const Tablas& tablas() const { return m_t; }

private:
    // Stores, then repaints in design mode and reports the change (unless standAlone).
    void changed(const char* name);
    bool designMode() const { return !m_readingProperties && !m_userMode; }
    void refresh();
    void resizeSurface();
    void clearSurface();
    void drawText(int x, int y, const QString& text);
    std::int16_t centring(const QString& t, int a, int b, int w) const;
    void paintText();
    std::int16_t widthOf(QChar c) const;
    // The pattern of a pair table entry, or vb::Error 9 when the key is missing.
    QString pattern(const QStringList& table, std::int16_t count, const QString& key) const;
    void paintAddOn(QString& chars, int digits);
    void drawCode128(int value, int& position, std::int32_t& sum);

    Tablas m_t;

    // Container and surface.
    std::int32_t m_widthTwips = 4800;
    std::int32_t m_heightTwips = 1200;
    bool m_userMode = true;
    bool m_persistent = false;
    int m_paintCount = 0;
    QImage m_surface;

    // Drawing state.
    std::int16_t m_cursorX = 0;
    std::int16_t m_cursorY = 0;
    std::int16_t m_narrowWidth = 1;
    std::int16_t m_wideWidth = 2;
    std::int16_t m_barPixelHeight = 0;
    std::int16_t m_guardExtension = 0;
    QString m_textToPaint;
    QString m_supplementText;
    std::int16_t m_barleftGuardBar = 0;
    std::int16_t m_barcenterGuardStart = 0;
    std::int16_t m_barcenterGuardEnd = 0;
    std::int16_t m_barrightGuardStart = 0;
    std::int16_t m_barsymbolEnd = 0;
    std::int16_t m_barsupStart = 0;
    std::int16_t m_barsupEnd = 0;
    bool m_readingProperties = false;
    QList<int> m_code128Values;

    // Properties.
    std::int32_t m_barBackColor;
    std::int32_t m_barForeColor;
    std::int16_t m_bartopMargin = 10;
    std::int16_t m_barleftMargin = 10;
    QString m_barcode = QStringLiteral("123456789012");
    std::int16_t m_barHeight = 0;
    std::int32_t m_barType = 0;
    std::int16_t m_barpostnetHeightTallBar = 20;
    std::int16_t m_barpostnetHeightShortBar = 10;
    std::int16_t m_barsuplementTopMargin = 0;
    std::int16_t m_barextraHeight = 10;
    std::int16_t m_Xsize = 1;
    double m_Hsize = 0.45;
    std::int16_t m_Isize = 1;
    std::int16_t m_Nsize = 2;
    std::int16_t m_Lsize = 0;
    std::int16_t m_barsupSeparation = 10;
    std::int16_t m_barsupHeight = 1;
    std::int32_t m_barCode128Set = 1;
    bool m_barUPCEANSupplement2 = false;
    bool m_barUPCEANSupplement5 = false;
    QString m_barCODABARStopChar = QStringLiteral("B");
    QString m_barCODABARStartChar = QStringLiteral("A");
    QString m_barUPCESytem = QStringLiteral("1");
    QString m_barsupplement;
    bool m_bartextOnTop = false;
    bool m_bardrawText = true;
    std::int32_t m_barFontColor = 0;
    QFont m_font;
    bool m_barcheckCharacter = true;
    bool m_standAlone = false;
    bool m_barguardBars = true;
};

// Text form of a Boolean and its reading, as the platform converts them ("Verdadero"/"Falso",
// "True"/"False" or a number). vb::Error 13 for any other text.
bool booleanFromText(const QString& text);

} // namespace gdll
