// The barcode control's frame: properties and their persistence, sizes, drawing primitives,
// painting with the human-readable text, and the bitmap output.
#include "ZelBarCodeX.h"

#include "ZelBarCodeArit.h"

#include "core/vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

#include <sys/stat.h>

namespace gdll {

// Holds the state of the barcode control and turns it into pixels on m_surface. Property setters
// store a value and report it through changed, which in design mode repaints at once. A painting
// runs through paintBarcode: it clears the surface, computes the sizes, sets the cursor, hands
// over to the routine for m_barType and finally adds the text. Those routines draw through
// paintChar and paintGuardChar, which end in addBar, the one place that writes bars and moves
// m_cursorX. Arithmetic on sizes is checked to 16 bits, so an oversized symbol throws vb::Error;
// refresh swallows it and saveToFile returns its number.
ZelBarCodeX::Tablas construirTablas();

using bc::add;
using bc::i16;
using bc::mul;

namespace {

// There are 1440 twips to the inch, so at 96 dots per inch a pixel is 15 of them.
constexpr int kTwipsPorPixel = 15;
// The surface's own colours: window background white, button text (black).
constexpr std::int32_t kFondoSuperficie = 0xFFFFFF;
// The high bit marks a system colour. colorFromOle has no case of its own for 0x12, so its default
// gives black.
constexpr std::int32_t kTintaSuperficie = static_cast<std::int32_t>(0x80000012u);
// 96 dots per inch, so a point is 4/3 of a pixel as on the original screen.
constexpr int kPuntosPorMetro = 3780;

QFont fuenteSuperficie()
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8.25);
    f.setWeight(QFont::Normal);
    return f;
}

// Goes through double, so a number stored as text is read as well; a value that is no number
// throws a type mismatch, which ReadProperties catches for each entry.
std::int16_t aInt16(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw vb::Error(vb::errTypeMismatch);
    return vb::CInt(d);
}

std::int32_t aInt32(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw vb::Error(vb::errTypeMismatch);
    return vb::CLng(d);
}

bool aBool(const QVariant& v)
{
    // A stored Boolean is taken directly; anything else is read as text, so words and numbers work
    // too.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    return booleanFromText(v.toString());
}

// The tables are the same for every control: built once, shared by implicit copies.
const ZelBarCodeX::Tablas& tablasCompartidas()
{
    static const ZelBarCodeX::Tablas t = construirTablas();
    return t;
}

// The picture to write: one bit a pixel when it holds two colours at most (a label), otherwise
// the surface as it is. Bit 1 is the second colour met, scanning row by row.
QImage imagenParaGuardar(const QImage& surface)
{
    // The loops below read each row as 32-bit QRgb values, so any other format is converted first.
    const QImage origen = surface.format() == QImage::Format_RGB32 || surface.format() == QImage::Format_ARGB32
                              ? surface
                              : surface.convertToFormat(QImage::Format_ARGB32);
    const int w = origen.width();
    const int h = origen.height();
    QRgb colores[2] = {0, 0};
    int n = 0;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(origen.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            // The tests on n keep the zeros that fill the array at the start from counting as
            // colours already met.
            if ((n > 0 && c == colores[0]) || (n > 1 && c == colores[1]))
                continue;
            // A third colour ends the attempt, and the surface is returned with its full colours.
            if (n == 2)
                return surface;
            colores[n++] = c;
        }
    }
    QImage mono(origen.size(), QImage::Format_Mono);
    mono.setColorTable(QList<QRgb>(colores, colores + n));
    mono.fill(0);
    // With a single colour every pixel is index 0, which the fill has already written.
    if (n < 2)
        return mono;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(origen.constScanLine(y));
        uchar* bits = mono.scanLine(y);
        // Format_Mono puts the leftmost pixel in the highest bit: pixel 10 is byte 1, mask 0x80 >>
        // 2 = 0x20.
        for (int x = 0; x < w; ++x)
            if (line[x] == colores[1])
                bits[x >> 3] |= static_cast<uchar>(0x80u >> (x & 7));
    }
    return mono;
}

} // namespace

// ---- Colours and Booleans ------------------------------------------------------------------

QColor colorFromOle(std::int32_t ole)
{
    // The unsigned copy lets the high bit be tested and the bytes be shifted without sign
    // extension.
    const auto u = static_cast<std::uint32_t>(ole);
    if (u & 0x80000000u) {
        // System colours: the few a barcode uses, as a plain desktop theme shows them.
        switch (u & 0xFFu) {
        case 0x05: return QColor(255, 255, 255); // window background
        case 0x0F: return QColor(240, 240, 240); // button face
        default: return QColor(0, 0, 0);         // window and button text
        }
    }
    // Red is in the lowest byte and blue in the third, the reverse of QRgb: 0x0000FF is red and
    // 0xFF0000 is blue.
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF), static_cast<int>((u >> 16) & 0xFF));
}

// Accepts the Spanish and English words in any letter case, then any number, where a comma counts
// as the decimal point: "0,5" is true and "0" is false. Text that is neither throws a type
// mismatch.
bool booleanFromText(const QString& text)
{
    const QString t = vb::Trim(text);
    if (t.compare(QStringLiteral("Verdadero"), Qt::CaseInsensitive) == 0
        || t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("Falso"), Qt::CaseInsensitive) == 0
        || t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double d = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        throw vb::Error(vb::errTypeMismatch);
    return d != 0.0;
}

// ---- Property bag --------------------------------------------------------------------------

void PropertyBag::write(const QString& name, const QVariant& value)
{
    // Names are compared without regard to case and an existing entry is overwritten, so the bag
    // holds one entry per name.
    for (Entry& e : m_entries) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0) {
            e.value = value;
            return;
        }
    }
    m_entries.append({name, value});
}

// An absent name gives nullopt, which a caller can tell from a stored empty value.
std::optional<QVariant> PropertyBag::read(const QString& name) const
{
    for (const Entry& e : m_entries)
        if (e.name.compare(name, Qt::CaseInsensitive) == 0)
            return e.value;
    return std::nullopt;
}

// ---- Creation and container ----------------------------------------------------------------

ZelBarCodeX::ZelBarCodeX()
    : m_t(tablasCompartidas())
    , m_barBackColor(kFondoSuperficie)
    , m_barForeColor(kTintaSuperficie)
    , m_font(fuenteSuperficie())
{
    resizeSurface();
    clearSurface();
}

void ZelBarCodeX::setWidth(std::int32_t twips)
{
    m_widthTwips = twips;
    resizeSurface();
}

void ZelBarCodeX::setHeight(std::int32_t twips)
{
    m_heightTwips = twips;
    resizeSurface();
}

void ZelBarCodeX::setSize(std::int16_t w, std::int16_t h)
{
    setHeight(h);
    setWidth(w);
}

void ZelBarCodeX::resizeSurface()
{
    // A QImage of zero width or height is null and cannot be painted on, so each side is at least
    // one pixel. The division drops the remainder: 1000 twips give 66 pixels.
    const int w = std::max(1, m_widthTwips / kTwipsPorPixel);
    const int h = std::max(1, m_heightTwips / kTwipsPorPixel);
    // An unchanged size keeps the present drawing; a new size starts again from an empty
    // background.
    if (m_surface.width() == w && m_surface.height() == h)
        return;
    // addBar writes rows of QRgb directly, so the surface must keep a 32-bit format.
    m_surface = QImage(w, h, QImage::Format_RGB32);
    m_surface.setDotsPerMeterX(kPuntosPorMetro);
    m_surface.setDotsPerMeterY(kPuntosPorMetro);
    clearSurface();
}

void ZelBarCodeX::clearSurface()
{
    m_surface.fill(colorFromOle(m_barBackColor));
}

void ZelBarCodeX::refresh()
{
    // A repaint from a property write: a failing painting leaves the surface as it got.
    try {
        Paint();
    } catch (const vb::Error&) {
    }
}

void ZelBarCodeX::Paint()
{
    paintBarcode();
}

void ZelBarCodeX::changed(const char* name)
{
    // A stand-alone control neither repaints nor notifies when a property is written.
    if (m_standAlone)
        return;
    // The repaint comes before the callback, so a listener already finds the new picture.
    if (designMode())
        refresh();
    if (onPropertyChanged)
        onPropertyChanged(QString::fromLatin1(name));
}

// ---- Property accessors --------------------------------------------------------------------

void ZelBarCodeX::setBarBackColor(std::int32_t v)
{
    m_barBackColor = v;
    // Erases the present bars at once, even when changed does not repaint, so outside design mode
    // the symbol is gone until the next painting.
    clearSurface();
    changed("barBackColor");
}
void ZelBarCodeX::setBarForeColor(std::int32_t v)
{
    m_barForeColor = v;
    changed("barForeColor");
}
void ZelBarCodeX::setBartopMargin(std::int16_t v)
{
    m_bartopMargin = v;
    changed("bartopMargin");
}
void ZelBarCodeX::setBarleftMargin(std::int16_t v)
{
    m_barleftMargin = v;
    changed("barleftMargin");
}
void ZelBarCodeX::setBarcode(const QString& v)
{
    m_barcode = v;
    changed("barcode");
}
void ZelBarCodeX::setBarHeight(std::int16_t v)
{
    m_barHeight = v;
    changed("barHeight");
}
void ZelBarCodeX::setBarType(std::int32_t v)
{
    m_barType = v;
    changed("barType");
}
void ZelBarCodeX::setBarpostnetHeightTallBar(std::int16_t v)
{
    m_barpostnetHeightTallBar = v;
    changed("barpostnetHeightTallBar");
}
void ZelBarCodeX::setBarpostnetHeightShortBar(std::int16_t v)
{
    m_barpostnetHeightShortBar = v;
    changed("barpostnetHeightShortBar");
}
void ZelBarCodeX::setBarsuplementTopMargin(std::int16_t v)
{
    m_barsuplementTopMargin = v;
    changed("barsuplementTopMargin");
}
void ZelBarCodeX::setBarextraHeight(std::int16_t v)
{
    m_barextraHeight = v;
    changed("barextraHeight");
}
void ZelBarCodeX::setXsize(std::int16_t v)
{
    m_Xsize = v;
    changed("Xsize");
}
void ZelBarCodeX::setHsize(double v)
{
    m_Hsize = v;
    changed("Hsize");
}
void ZelBarCodeX::setIsize(std::int16_t v)
{
    m_Isize = v;
    changed("Isize");
}
void ZelBarCodeX::setNsize(std::int16_t v)
{
    m_Nsize = v;
    changed("Nsize");
}
void ZelBarCodeX::setLsize(std::int16_t v)
{
    // calculateSizes replaces this value for each barcode type it has a case for. It does not go
    // through changed, so onPropertyChanged is not called.
    m_Lsize = v;
    if (designMode())
        refresh();
}
void ZelBarCodeX::setBarsupSeparation(std::int16_t v)
{
    m_barsupSeparation = v;
    changed("barsupSeparation");
}
void ZelBarCodeX::setBarsupHeight(std::int16_t v)
{
    m_barsupHeight = v;
    changed("barsupHeight");
}
void ZelBarCodeX::setBarCode128Set(std::int32_t v)
{
    m_barCode128Set = v;
    changed("barCode128Set");
}
QString ZelBarCodeX::barUPCEANSupplement2() const
{
    // The property is text over a bool member: this direction goes through vb::CStr, and the
    // setter reads the text back with booleanFromText.
    return vb::CStr(kv::Variant(m_barUPCEANSupplement2));
}
void ZelBarCodeX::setBarUPCEANSupplement2(const QString& v)
{
    // Unreadable text throws here, before the member changes or anyone is notified.
    m_barUPCEANSupplement2 = booleanFromText(v);
    changed("barUPCEANSupplement2");
}
QString ZelBarCodeX::barUPCEANSupplement5() const
{
    return vb::CStr(kv::Variant(m_barUPCEANSupplement5));
}
void ZelBarCodeX::setBarUPCEANSupplement5(const QString& v)
{
    m_barUPCEANSupplement5 = booleanFromText(v);
    changed("barUPCEANSupplement5");
}
void ZelBarCodeX::setBarCODABARStopChar(const QString& v)
{
    m_barCODABARStopChar = v;
    changed("barCODABARStopChar");
}
void ZelBarCodeX::setBarCODABARStartChar(const QString& v)
{
    m_barCODABARStartChar = v;
    changed("barCODABARStartChar");
}
std::int32_t ZelBarCodeX::barUPCESytem() const
{
    // The member is kept as text, and its number is worked out at each reading.
    return vb::CLng(vb::Val(m_barUPCESytem));
}
void ZelBarCodeX::setBarUPCESytem(std::int32_t v)
{
    m_barUPCESytem = QString::number(v);
    changed("barUPCESytem");
}
void ZelBarCodeX::setBarsupplement(const QString& v)
{
    m_barsupplement = v;
    changed("barsupplement");
}
void ZelBarCodeX::setBartextOnTop(bool v)
{
    m_bartextOnTop = v;
    changed("bartextOnTop");
}
void ZelBarCodeX::setBardrawText(bool v)
{
    m_bardrawText = v;
    // Repaints in design mode like the other setters but leaves out the onPropertyChanged call.
    if (!m_standAlone && designMode())
        refresh();
}
void ZelBarCodeX::setBarFontColor(std::int32_t v)
{
    m_barFontColor = v;
    changed("barFontColor");
}
void ZelBarCodeX::setBarFont(const QFont& v)
{
    m_font = v;
    changed("barFont");
}
void ZelBarCodeX::setBarcheckCharacter(bool v)
{
    m_barcheckCharacter = v;
    changed("barcheckCharacter");
}
void ZelBarCodeX::setBarguardBars(bool v)
{
    m_barguardBars = v;
    changed("barguardBars");
}

// ---- Persistence ---------------------------------------------------------------------------

void ZelBarCodeX::WriteProperties(PropertyBag& bag) const
{
    // The names here and in ReadProperties must agree apart from letter case, or a saved value is
    // not found and the default is used. m_Lsize is not stored, as painting derives it from the
    // other sizes.
    bag.write(QStringLiteral("barCode"), m_barcode);
    bag.write(QStringLiteral("barHeight"), static_cast<int>(m_barHeight));
    bag.write(QStringLiteral("barleftMargin"), static_cast<int>(m_barleftMargin));
    bag.write(QStringLiteral("bartopMargin"), static_cast<int>(m_bartopMargin));
    bag.write(QStringLiteral("barbackColor"), m_barBackColor);
    bag.write(QStringLiteral("barForeColor"), m_barForeColor);
    bag.write(QStringLiteral("barFontColor"), m_barFontColor);
    bag.write(QStringLiteral("barFont"), m_font);
    bag.write(QStringLiteral("barguardBars"), m_barguardBars);
    bag.write(QStringLiteral("barCODABARStopChar"), m_barCODABARStopChar);
    bag.write(QStringLiteral("barCODABARStartChar"), m_barCODABARStartChar);
    bag.write(QStringLiteral("barcheckCharacter"), m_barcheckCharacter);
    bag.write(QStringLiteral("barsupHeight"), static_cast<int>(m_barsupHeight));
    bag.write(QStringLiteral("barCode128Set"), m_barCode128Set);
    bag.write(QStringLiteral("bardrawText"), m_bardrawText);
    bag.write(QStringLiteral("barsuplementTopMargin"), static_cast<int>(m_barsuplementTopMargin));
    bag.write(QStringLiteral("barextraHeight"), static_cast<int>(m_barextraHeight));
    bag.write(QStringLiteral("Xsize"), static_cast<int>(m_Xsize));
    bag.write(QStringLiteral("Hsize"), m_Hsize);
    bag.write(QStringLiteral("Isize"), static_cast<int>(m_Isize));
    bag.write(QStringLiteral("Nsize"), static_cast<int>(m_Nsize));
    bag.write(QStringLiteral("barsupSeparation"), static_cast<int>(m_barsupSeparation));
    bag.write(QStringLiteral("bartextOnTop"), m_bartextOnTop);
    bag.write(QStringLiteral("barType"), m_barType);
    bag.write(QStringLiteral("barUPCEANSupplement2"), barUPCEANSupplement2());
    bag.write(QStringLiteral("barUPCEANSupplement5"), barUPCEANSupplement5());
    bag.write(QStringLiteral("barUPCESytem"), barUPCESytem());
    bag.write(QStringLiteral("barpostnetHeightShortBar"), static_cast<int>(m_barpostnetHeightShortBar));
    bag.write(QStringLiteral("barpostnetHeightTallBar"), static_cast<int>(m_barpostnetHeightTallBar));
}

void ZelBarCodeX::ReadProperties(const PropertyBag& bag)
{
    // Raised while the entries are read and lowered at the end. A vb::Error cannot skip the
    // lowering, because leer catches it entry by entry.
    m_readingProperties = true;
    // Each entry on its own: one that cannot be read or converted leaves its property alone.
    auto leer = [&](const char* name, const QVariant& porDefecto, const std::function<void(const QVariant&)>& poner) {
        try {
            // A missing entry is not an error: the default goes through the same conversion and
            // setter as a stored value. For most entries that default is the present value.
            poner(bag.read(QString::fromLatin1(name)).value_or(porDefecto));
        } catch (const vb::Error&) {
        }
    };
    // The data and the height are written straight to their members, so these two entries cause no
    // repaint and no notification. A height of 0 makes calculateSizes derive it from the symbol's
    // width.
    leer("barCode", QStringLiteral("012345678912"), [&](const QVariant& v) { m_barcode = v.toString(); });
    leer("barHeight", 0, [&](const QVariant& v) { m_barHeight = aInt16(v); });
    leer("barleftMargin", 10, [&](const QVariant& v) { setBarleftMargin(aInt16(v)); });
    leer("bartopMargin", 10, [&](const QVariant& v) { setBartopMargin(aInt16(v)); });
    leer("barbackColor", m_barBackColor, [&](const QVariant& v) { setBarBackColor(aInt32(v)); });
    leer("barForeColor", m_barForeColor, [&](const QVariant& v) { setBarForeColor(aInt32(v)); });
    leer("barFontColor", m_barFontColor, [&](const QVariant& v) { setBarFontColor(aInt32(v)); });
    leer("barFont", m_font, [&](const QVariant& v) {
        // Without this test a value of another kind would quietly become a default font, since
        // value() reports no failure.
        if (!v.canConvert<QFont>())
            throw vb::Error(vb::errTypeMismatch);
        setBarFont(v.value<QFont>());
    });
    leer("barguardBars", m_barguardBars, [&](const QVariant& v) { setBarguardBars(aBool(v)); });
    leer("barCODABARStopChar", m_barCODABARStopChar, [&](const QVariant& v) { setBarCODABARStopChar(v.toString()); });
    leer("barCODABARStartChar", m_barCODABARStartChar,
         [&](const QVariant& v) { setBarCODABARStartChar(v.toString()); });
    leer("barcheckCharacter", m_barcheckCharacter, [&](const QVariant& v) { setBarcheckCharacter(aBool(v)); });
    leer("barsupHeight", m_barsupHeight, [&](const QVariant& v) { setBarsupHeight(aInt16(v)); });
    leer("barCode128Set", m_barCode128Set, [&](const QVariant& v) { setBarCode128Set(aInt32(v)); });
    leer("bardrawText", m_bardrawText, [&](const QVariant& v) { setBardrawText(aBool(v)); });
    leer("barsuplementTopMargin", m_barsuplementTopMargin,
         [&](const QVariant& v) { setBarsuplementTopMargin(aInt16(v)); });
    leer("barextraHeight", m_barextraHeight, [&](const QVariant& v) { setBarextraHeight(aInt16(v)); });
    leer("Xsize", m_Xsize, [&](const QVariant& v) { setXsize(aInt16(v)); });
    leer("Hsize", m_Hsize, [&](const QVariant& v) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            throw vb::Error(vb::errTypeMismatch);
        setHsize(d);
    });
    leer("Isize", m_Isize, [&](const QVariant& v) { setIsize(aInt16(v)); });
    leer("Nsize", m_Nsize, [&](const QVariant& v) { setNsize(aInt16(v)); });
    leer("barsupSeparation", m_barsupSeparation, [&](const QVariant& v) { setBarsupSeparation(aInt16(v)); });
    leer("bartextOnTop", m_bartextOnTop, [&](const QVariant& v) { setBartextOnTop(aBool(v)); });
    leer("barType", m_barType, [&](const QVariant& v) { setBarType(aInt32(v)); });
    // The default is taken as text, the form in which WriteProperties stores it and the setter
    // expects it.
    leer("barUPCEANSupplement2", barUPCEANSupplement2(),
         [&](const QVariant& v) { setBarUPCEANSupplement2(v.toString()); });
    leer("barUPCEANSupplement5", barUPCEANSupplement5(),
         [&](const QVariant& v) { setBarUPCEANSupplement5(v.toString()); });
    leer("barUPCESytem", barUPCESytem(), [&](const QVariant& v) { setBarUPCESytem(aInt32(v)); });
    leer("barpostnetHeightShortBar", m_barpostnetHeightShortBar,
         [&](const QVariant& v) { setBarpostnetHeightShortBar(aInt16(v)); });
    leer("barpostnetHeightTallBar", m_barpostnetHeightTallBar,
         [&](const QVariant& v) { setBarpostnetHeightTallBar(aInt16(v)); });
    m_readingProperties = false;
}

// ---- Sizes ---------------------------------------------------------------------------------

void ZelBarCodeX::calculateSizes()
{
    // The widths used by paintChar2 are set here, so this must run before anything is drawn. Every
    // step through add, mul and i16 is checked, and an overflow in any intermediate result stops
    // the painting before the first bar.
    m_narrowWidth = m_Xsize;
    m_wideWidth = mul(m_Xsize, m_Nsize);
    const long long X = m_Xsize;
    const long long N = m_Nsize;
    const long long I = m_Isize;
    const std::int16_t n = i16(m_barcode.size());
    const std::int16_t c = m_barcheckCharacter ? 1 : 0;

    // Characters of the full-ASCII forms: Code 39 counts each entry's length, Code 93 one
    // character or two.
    auto caracteresExt = [&](bool code93) {
        // The count starts with the check character, if there is one, and then adds what each data
        // character expands to. "a" becomes "+A" and so counts as two in both symbologies.
        std::int16_t m = c;
        for (QChar ch : m_barcode) {
            const int k = bc::codigo(ch);
            if (k < 0 || k > 127)
                continue;
            const qsizetype len = m_t.code39Ext[k].size();
            m = add(m, code93 ? (len == 1 ? 1 : 2) : len);
        }
        return m;
    };

    switch (m_barType) {
    case bcCode39: {
        // The 2 stands for the start and stop characters. Each character has three wide and six
        // narrow elements, and there is one gap fewer than characters. With N = 2, I = 1, X = 1
        // and three data characters without a check, that is 12 * 5 + 4 = 64.
        const std::int16_t k = add(add(n, c), 2);
        m_Lsize = mul(add(mul(add(mul(3, N), 6), k), mul(add(add(n, c), 1), I)), X);
        break;
    }
    case bcCode39Ext: {
        const std::int16_t m = caracteresExt(false);
        m_Lsize = mul(add(mul(add(mul(3, N), 6), add(m, 2)), mul(add(m, 1), I)), X);
        break;
    }
    case bcInterleaved25: {
        std::int16_t k = add(n, c);
        // Digits are coded in pairs, so an odd count is rounded up: 5 digits take the room of 6.
        if (k % 2 != 0)
            k = add(k, 1);
        m_Lsize = vb::CInt((k / 2.0) * static_cast<double>(add(mul(2, N), 3)) * static_cast<double>(X)
                           + static_cast<double>(mul(7, X)));
        break;
    }
    case bcCode11: {
        const std::int16_t k = (n > 10 || c == 1) ? add(n, 1) : n;
        m_Lsize = mul(mul(add(mul(2, N), 3), add(k, 3)), X);
        break;
    }
    case bcCodabar: m_Lsize = mul(mul(add(mul(3, N), 4), add(add(n, c), 2)), X); break;
    case bcMSI: {
        // Each MSI digit is four bits of one narrow and one wide element, so 4N + 4 modules. The
        // next line adds N + 1 and N + 2 for the two ends: with N = 2, four characters give 48 + 3
        // + 4 = 55.
        const std::int16_t datos = mul(add(mul(4, N), 4), add(n, c));
        m_Lsize = mul(add(add(datos, add(N, 1)), add(N, 2)), X);
        break;
    }
    // Seven modules for a digit and 11 for the guards (3 + 5 + 3): 11 digits and a check digit
    // make 12 * 7 + 11 = 95.
    case bcUPCA: m_Lsize = mul(add(mul(7, add(n, c)), 11), X); break;
    case bcIndustrial25:
    case bcMatrix25: m_Lsize = mul(add(mul(add(mul(2, N), 3), add(n, c)), 7), X); break;
    case bcCode93:
    case bcCode93Ext: {
        const std::int16_t m = caracteresExt(true);
        m_Lsize = mul(add(mul(9, add(m, 2)), mul(add(m, 1), I)), X);
        break;
    }
    case bcEAN13:
    case bcEAN8: m_Lsize = mul(add(mul(7, n), 11), X); break;
    // A fixed width: 3 for the opening guard, 6 * 7 for the digits and 6 for the closing guard.
    case bcUPCE: m_Lsize = mul(51, X); break;
    case bcCode128: {
        const std::int16_t k = add(n, c);
        // With the value 2 a character counts 5.5 modules instead of 11, as two digits then share
        // one symbol character. Ten characters give 90 modules instead of 145.
        if (m_barCode128Set == 2)
            m_Lsize = vb::CInt((5.5 * k + 35.0) * static_cast<double>(X));
        else
            m_Lsize = mul(add(mul(11, k), 35), X);
        break;
    }
    case bcPOSTNET: m_Lsize = mul(10, X); break;
    case bcEAN128: m_Lsize = mul(add(mul(11, add(n, c)), 35), X); break;
    default: break;
    }

    // Comes after the switch because the derived height needs m_Lsize: a width of 200 and an Hsize
    // of 0.15 give 30 pixels. Any barHeight other than 0 takes precedence.
    m_barPixelHeight = m_barHeight != 0 ? m_barHeight : vb::CInt(static_cast<double>(m_Lsize) * m_Hsize);
}

// ---- Drawing primitives --------------------------------------------------------------------

void ZelBarCodeX::addBar(std::int16_t w, bool black, std::int16_t& y)
{
    // The last row is inclusive: y = 10 with a height of 50 ends at row 59, and a guard extension
    // of 5 moves that to 64. Both sums are checked before any pixel is written.
    const std::int16_t ultimaFila = add(add(y, m_barPixelHeight), m_guardExtension - 1);
    const std::int16_t fin = add(m_cursorX, w);
    const QRgb color = colorFromOle(black ? m_barForeColor : m_barBackColor).rgb();
    // Only the part inside the surface is filled. The cursor still moves by the full width, so
    // later positions do not depend on the clipping.
    const int x0 = std::max<int>(0, m_cursorX);
    const int x1 = std::min<int>(m_surface.width(), fin);
    const int y0 = std::max<int>(0, y);
    const int y1 = std::min<int>(m_surface.height() - 1, ultimaFila);
    // The test on x0 and x1 skips bars wholly outside the surface, for which std::fill would get a
    // reversed range.
    for (int row = y0; row <= y1 && x0 < x1; ++row) {
        auto* line = reinterpret_cast<QRgb*>(m_surface.scanLine(row));
        std::fill(line + x0, line + x1, color);
    }
    m_cursorX = fin;
}

void ZelBarCodeX::paintChar2(const QString& patternColor, const QString& patternBars, std::int16_t& bartopMargin)
{
    for (qsizetype i = 0; i < patternColor.size(); ++i) {
        // Colours beyond the end of the width pattern are ignored, so a short pattern draws fewer
        // elements.
        if (i >= patternBars.size())
            continue;
        std::int16_t w = 0;
        switch (patternBars[i].unicode()) {
        // Letters give the narrow width or the wide one that depends on Nsize; digits are
        // multiples of the narrow width. With Xsize 2, "3" is 6 pixels. Any other character draws
        // nothing and leaves the cursor where it is.
        case 'n': w = m_narrowWidth; break;
        case 'w': w = m_wideWidth; break;
        case '1': w = m_narrowWidth; break;
        case '2': w = mul(m_narrowWidth, 2); break;
        case '3': w = mul(m_narrowWidth, 3); break;
        case '4': w = mul(m_narrowWidth, 4); break;
        default: continue;
        }
        addBar(w, patternColor[i] == QLatin1Char('b'), bartopMargin);
    }
}

void ZelBarCodeX::paintChar(const QString& patternColor, const QString& patternBars)
{
    std::int16_t y = m_cursorY;
    paintChar2(patternColor, patternBars, y);
}

void ZelBarCodeX::paintGuardChar(const QString& patternColor, const QString& patternBars, std::int16_t& topOffset)
{
    // Every caller's drawing starts at cursorY; the offset only places the add-on's text.
    Q_UNUSED(topOffset);
    // addBar reads this member, which is how guard bars reach below the digit bars. It has to be 0
    // again afterwards, also when an error passes through, or the following bars would be
    // lengthened too.
    m_guardExtension = m_barextraHeight;
    std::int16_t y = m_cursorY;
    try {
        paintChar2(patternColor, patternBars, y);
    } catch (...) {
        m_guardExtension = 0;
        throw;
    }
    m_guardExtension = 0;
}

QVariant ZelBarCodeX::myMid(const QString& s, std::int16_t i, std::int16_t length) const
{
    // The index counts from 0: index 1 with length 1 of "ABC" gives "B". A start past the end
    // gives an empty string.
    const std::int16_t inicio = add(i, 1);
    if (inicio > s.size())
        return QString();
    return s.mid(inicio - 1, length);
}

// For tables that alternate key and pattern. The result counts pairs, so the pattern is at 2 * k +
// 1: "A" is element 20 of the Code 39 table and gives 10. The comparison is exact, letter case
// included, and -1 means not found.
std::int16_t ZelBarCodeX::findChar(const QStringList& table, std::int16_t length, const QString& text) const
{
    for (std::int16_t k = 0; k < length && 2 * k < table.size(); ++k)
        if (table[2 * k] == text)
            return k;
    return -1;
}

// The counterpart of findChar for list tables, where the result is the element's own position.
std::int16_t ZelBarCodeX::findInArray(const QStringList& table, std::int16_t length, const QString& text) const
{
    for (std::int16_t k = 0; k < length && k < table.size(); ++k)
        if (table[k] == text)
            return k;
    return -1;
}

QString ZelBarCodeX::pattern(const QStringList& table, std::int16_t count, const QString& key) const
{
    const std::int16_t k = findChar(table, count, key);
    // Unlike a direct findChar, a missing key is an error here, so a caller never receives an
    // empty pattern that would draw nothing.
    if (k < 0)
        throw vb::Error(vb::errSubscript);
    return table[2 * k + 1];
}

// ---- Painting ------------------------------------------------------------------------------

void ZelBarCodeX::paintBarcode()
{
    ++m_paintCount;
    // The texts and the surface are emptied before the sizes are computed, so a failure there
    // leaves a blank picture rather than the previous symbol.
    clearSurface();
    m_textToPaint.clear();
    m_supplementText.clear();
    calculateSizes();
    m_cursorX = m_barleftMargin;
    m_cursorY = m_bartopMargin;
    // Zero means that the routine has not recorded an end itself. The UPC and EAN routines do so
    // before their add-on; for the others the final cursor position is taken after the switch.
    m_barsymbolEnd = 0;
    m_guardExtension = 0;

    switch (m_barType) {
    case bcCode39: paintBAR39(); break;
    case bcCode39Ext: paintBAR39Ext(); break;
    case bcInterleaved25: paintInterleaved25(); break;
    case bcCode11: paintCODE11(); break;
    case bcCodabar: paintCODABAR(); break;
    case bcMSI: paintMSI(); break;
    case bcUPCA: paintUPCA(); break;
    case bcIndustrial25: paintIND25(); break;
    case bcMatrix25: paintMAT25(); break;
    case bcCode93: paintBAR93(); break;
    case bcEAN13: paintEAN13(); break;
    case bcEAN8: paintEAN8(); break;
    case bcUPCE: paintUPCE(); break;
    case bcCode128: paintCode128(); break;
    case bcCode93Ext: paintBAR93Ext(); break;
    case bcPOSTNET: paintPOSTNET(); break;
    case bcEAN128: paintEAN128(); break;
    default: break;
    }

    if (m_barsymbolEnd == 0)
        m_barsymbolEnd = m_cursorX;
    // Routines that show something other than the data, such as an added check character, have
    // filled this already.
    if (m_textToPaint.isEmpty())
        m_textToPaint = m_barcode;
    if (m_bardrawText)
        paintText();
}

void ZelBarCodeX::drawText(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    QPainter p(&m_surface);
    p.setFont(m_font);
    p.setPen(colorFromOle(m_barFontColor));
    p.setBackgroundMode(Qt::TransparentMode);
    // QPainter places text by its baseline, while y is the top of the line, hence the ascent.
    p.drawText(x, y + QFontMetrics(m_font, &m_surface).ascent(), text);
}

// Gives the offset from a, not a position, so callers add a themselves. The text width is
// estimated as its length times w: six characters of 8 between 10 and 100 give (90 - 48) / 2 = 21.
// Text wider than the space starts at a.
std::int16_t ZelBarCodeX::centring(const QString& t, int a, int b, int w) const
{
    const double d = (static_cast<double>(b) - a - static_cast<double>(t.size()) * w) / 2.0;
    const std::int16_t r = vb::CInt(d);
    return r < 0 ? 0 : r;
}

void ZelBarCodeX::paintText()
{
    const QFontMetrics fm(m_font, &m_surface);
    const int H = fm.height();
    int W = fm.horizontalAdvance(QLatin1Char('X'));
    // A font without an advance for "X" would make every text count as zero wide, so the line
    // height stands in.
    if (W == 0)
        W = H;

    // The add-on positions are set only by the UPC and EAN routines, so other types must not use
    // them even with a flag set.
    if ((m_barUPCEANSupplement2 || m_barUPCEANSupplement5)
        && (m_barType == bcUPCA || m_barType == bcEAN13 || m_barType == bcEAN8 || m_barType == bcUPCE)) {
        const int x = m_barsupStart + centring(m_supplementText, m_barsupStart, m_barsupEnd, W);
        drawText(x, add(m_bartopMargin, m_barsuplementTopMargin) - 2, m_supplementText);
    }

    const QString& t = m_textToPaint;
    // The text starts four pixels below the ordinary bars, and the longer guard bars run down
    // beside it.
    const int debajo = add(add(m_barPixelHeight, m_bartopMargin), 4);
    auto centrado = [&](const QString& pieza, int a, int b) { drawText(a + centring(pieza, a, b, W), debajo, pieza); };

    if (m_barType == bcPOSTNET) {
        // POSTNET bars do not follow m_barPixelHeight, so the text is placed from the height of
        // the tall bar.
        drawText(m_barleftMargin + centring(t, m_barleftMargin, m_barsymbolEnd, W),
                 add(add(add(m_barpostnetHeightTallBar, H), m_bartopMargin), 1), t);
    } else if (m_barType == bcEAN13 && m_barguardBars && t.size() >= 13) {
        // The leading digit stands to the left of the symbol, and the other twelve go six and six
        // between the guards.
        drawText(m_barleftMargin - W - 2, debajo, t.mid(0, 1));
        centrado(t.mid(1, 6), m_barleftGuardBar, m_barcenterGuardStart);
        centrado(t.mid(7, 6), m_barcenterGuardEnd, m_barrightGuardStart);
    } else if (m_barType == bcUPCA && m_barguardBars && t.size() >= 12) {
        // UPC-A puts its first and last digits outside: 012345678905 is shown as 0, 12345, 67890
        // and 5.
        drawText(m_barleftMargin - W, debajo, t.mid(0, 1));
        centrado(t.mid(1, 5), m_barleftGuardBar, m_barcenterGuardStart);
        centrado(t.mid(6, 5), m_barcenterGuardEnd, m_barrightGuardStart);
        drawText(m_barsymbolEnd + 3, debajo, t.mid(11, 2));
    } else if (m_barType == bcEAN8 && m_barguardBars && t.size() >= 8) {
        centrado(t.mid(0, 4), m_barleftGuardBar, m_barcenterGuardStart);
        centrado(t.mid(4, 4), m_barcenterGuardEnd, m_barrightGuardStart);
    } else if (m_barType == bcUPCE && m_barguardBars) {
        // The text holds only the six reduced digits, so the number system digit is taken from the
        // data.
        drawText(m_barleftMargin - W - 2, debajo, m_barcode.left(1));
        centrado(t, m_barleftGuardBar, m_barrightGuardStart);
    } else {
        // bartextOnTop counts only in this branch; the layouts above always write below the bars.
        drawText(m_barleftMargin + centring(t, m_barleftMargin, m_barsymbolEnd, W), m_bartextOnTop ? 4 : debajo, t);
    }
}

// ---- Bitmap output -------------------------------------------------------------------------

std::int16_t ZelBarCodeX::saveToBMP(const QString& name)
{
    return saveToFile(name + QStringLiteral(".bmp"));
}

std::int16_t ZelBarCodeX::saveToFile(const QString& ruta)
{
    try {
        m_persistent = true;
        // Painting comes before the file is opened, so data that cannot be drawn leaves an
        // existing file untouched.
        paintBarcode();
        // Labels carry tax data: readable by their owner alone.
        QFile f(ruta);
        // The permissions given here apply only when the file is created; the fchmod below sets
        // the same ones on a file that was already there.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            // The folder is examined only after a failed open, to choose the error number.
            if (!QFileInfo(QFileInfo(ruta).absolutePath()).isDir())
                throw vb::Error(vb::errPathNotFound);
            throw vb::Error(f.error() == QFileDevice::PermissionsError ? vb::errPermissionDenied
                                                                        : vb::errPathFileAccess);
        }
        ::fchmod(f.handle(), S_IRUSR | S_IWUSR);
        if (!imagenParaGuardar(m_surface).save(&f, "BMP")) {
            f.close();
            // A failed write removes the file, so no partial picture is left behind.
            f.remove();
            throw vb::Error(vb::errPathFileAccess);
        }
        f.close();
        clearSurface();
        m_persistent = false;
        return 0;
    } catch (const vb::Error& e) {
        // Errors leave as a number instead of an exception, so a caller has to test the result; 0
        // means that the file was written.
        return i16(e.number());
    }
}

} // namespace gdll
