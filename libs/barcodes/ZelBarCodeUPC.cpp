// UPC-A, EAN-13, EAN-8 and UPC-E with their 2-digit and 5-digit add-ons.
#include "ZelBarCodeX.h"

#include "ZelBarCodeArit.h"

#include "core/vb.h"

namespace gdll {

namespace {

// Draws the UPC and EAN symbols: each routine completes m_barcode with its check digit, then lays
// guards and digits from m_cursorX rightwards. Along the way it records where the guards begin and
// end, and paintText later uses those positions to place the digits under the bars. The end of the
// symbol is recorded before the add-on is drawn, so the main text is centred without it. Digits
// are looked up through pattern, which throws for a character that is not in the table and so
// stops the painting.
const QString kGuarda = QStringLiteral("bwb");
const QString kGuardaAnchos = QStringLiteral("nnn");
const QString kCentro = QStringLiteral("wbwbw");
const QString kCentroAnchos = QStringLiteral("nnnnn");
const QString kIzquierda = QStringLiteral("wbwb");
const QString kDerecha = QStringLiteral("bwbw");

} // namespace

// Weights run 3, 1, 3, ... from the rightmost digit, so one routine serves every data length. The
// text must hold digits only. For 01234567890 the sum is 85 and the check digit 5.
QString ZelBarCodeX::UPCEANCheck(QString& text) const
{
    int s = 0;
    int peso = 3;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        s += (text[i].unicode() - '0') * peso;
        peso = peso == 3 ? 1 : 3;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return QString::number((10 - s % 10) % 10);
}

namespace {

// Appends the check digit to the data when it has exactly the given length and checks are on.
void completar(ZelBarCodeX& c, QString& barcode, qsizetype sinCheck, bool check)
{
    // The digit is added to m_barcode itself, so at the next painting the length no longer matches
    // and it is not added twice.
    if (check && barcode.size() == sinCheck)
        barcode += c.UPCEANCheck(barcode);
}

} // namespace

void ZelBarCodeX::paintUPCA()
{
    completar(*this, m_barcode, 11, m_barcheckCharacter);
    std::int16_t cero = 0;
    paintGuardChar(kGuarda, kGuardaAnchos, cero);
    m_barleftGuardBar = m_cursorX;
    for (qsizetype i = 0; i < m_barcode.size(); ++i) {
        const QString p = pattern(m_t.upcOdd, m_t.nUpcOdd, m_barcode.mid(i, 1));
        // Both halves use the same widths; the left one starts with a space and the right one with
        // a bar.
        paintChar(i < 6 ? kIzquierda : kDerecha, p);
        if (i == 5) {
            m_barcenterGuardStart = m_cursorX;
            paintGuardChar(kCentro, kCentroAnchos, cero);
            m_barcenterGuardEnd = m_cursorX;
        }
    }
    m_barrightGuardStart = m_cursorX;
    paintGuardChar(kGuarda, kGuardaAnchos, cero);
    m_barsymbolEnd = m_cursorX;

    // Without barsupplement neither length fits, so no add-on is drawn by default.
    paintSupplement(m_barcode.mid(1, 3), m_barcode.mid(1, 6));
}

void ZelBarCodeX::paintSupplement(QString p_strSup2, QString p_strSup5)
{
    // The 2-digit add-on wins when both flags are set.
    if (m_barUPCEANSupplement2)
        paintSup2(p_strSup2);
    else if (m_barUPCEANSupplement5)
        paintSup5(p_strSup5);
}

void ZelBarCodeX::paintEAN13()
{
    completar(*this, m_barcode, 12, m_barcheckCharacter);
    if (m_barcode.size() <= 12)
        return;
    const QString datos = m_barcode.left(13);
    std::int16_t cero = 0;
    paintGuardChar(kGuarda, kGuardaAnchos, cero);
    m_barleftGuardBar = m_cursorX;
    // The leading digit gets no bars of its own: it is carried by the choice of sets for the third
    // to seventh digits. A leading 4 selects BAABB.
    const QString paridad = m_t.ean13Parity[bc::valorDigito(datos[0])];
    paintChar(kIzquierda, pattern(m_t.upcOdd, m_t.nUpcOdd, datos.mid(1, 1)));
    for (int i = 2; i <= 6; ++i) {
        const bool b = paridad.mid(i - 2, 1) == QLatin1String("B");
        paintChar(kIzquierda, b ? pattern(m_t.upcEven, m_t.nUpcEven, datos.mid(i, 1))
                                : pattern(m_t.upcOdd, m_t.nUpcOdd, datos.mid(i, 1)));
    }
    m_barcenterGuardStart = m_cursorX;
    paintGuardChar(kCentro, kCentroAnchos, cero);
    m_barcenterGuardEnd = m_cursorX;
    for (int i = 7; i <= 12; ++i)
        paintChar(kDerecha, pattern(m_t.upcOdd, m_t.nUpcOdd, datos.mid(i, 1)));
    m_barrightGuardStart = m_cursorX;
    paintGuardChar(kGuarda, kGuardaAnchos, cero);
    m_barsymbolEnd = m_cursorX;

    // These pieces of the data serve only when m_barsupplement is empty, as paintAddOn prefers
    // that text.
    paintSupplement(m_barcode.mid(2, 2), m_barcode.mid(2, 5));
}

void ZelBarCodeX::paintEAN8()
{
    completar(*this, m_barcode, 7, m_barcheckCharacter);
    if (m_barcode.size() <= 7)
        return;
    const QString datos = m_barcode.left(8);
    std::int16_t cero = 0;
    paintGuardChar(kGuarda, kGuardaAnchos, cero);
    m_barleftGuardBar = m_cursorX;
    // EAN-8 has no parity choice, so all eight digits come from set A.
    for (int i = 0; i < 4; ++i)
        paintChar(kIzquierda, pattern(m_t.upcOdd, m_t.nUpcOdd, datos.mid(i, 1)));
    m_barcenterGuardStart = m_cursorX;
    paintGuardChar(kCentro, kCentroAnchos, cero);
    m_barcenterGuardEnd = m_cursorX;
    for (int i = 4; i < 8; ++i)
        paintChar(kDerecha, pattern(m_t.upcOdd, m_t.nUpcOdd, datos.mid(i, 1)));
    m_barrightGuardStart = m_cursorX;
    paintGuardChar(kGuarda, kGuardaAnchos, cero);
    m_barsymbolEnd = m_cursorX;

    paintSupplement(m_barcode.mid(2, 2), m_barcode.mid(2, 5));
}

void ZelBarCodeX::paintUPCE()
{
    completar(*this, m_barcode, 11, m_barcheckCharacter);
    if (m_barcode.size() <= 11)
        return;
    // Characters counted from 1, as the zero-suppression rules name them.
    auto c = [&](int desde, int n) { return vb::Mid(m_barcode, desde, n); };
    // The check digit is not drawn as bars either; it selects the row of the parity table below.
    const int check = bc::valorDigito(m_barcode[11]);

    QString seis;
    const QString c46 = c(4, 3);
    const QString c56 = c(5, 2);
    // The four cases exclude each other, and digit data always meets one of them. 01200000345 has
    // 000 in places 4 to 6 and gives 12 + 345 + 0 = 123450.
    if (c46 == QLatin1String("000") || c46 == QLatin1String("100") || c46 == QLatin1String("200"))
        seis = c(2, 2) + c(9, 3) + c(4, 1);
    // 01230000045 has 300 there and gives 123 + 45 + 3 = 123453.
    if (c46.size() == 3 && c46[0] >= QLatin1Char('3') && c46[0] <= QLatin1Char('9') && c46.mid(1) == QLatin1String("00"))
        seis = c(2, 3) + c(10, 2) + QStringLiteral("3");
    // 01234000005 has 40 in places 5 and 6 and gives 1234 + 5 + 4 = 123454.
    if (c56.size() == 2 && c56[0] >= QLatin1Char('1') && c56[0] <= QLatin1Char('9') && c56[1] == QLatin1Char('0'))
        seis = c(2, 4) + c(11, 1) + QStringLiteral("4");
    // 01234500006 has a sixth digit other than 0 and gives 12345 + 6 = 123456.
    if (c(6, 1) != QLatin1String("0"))
        seis = c(2, 5) + c(11, 1);
    m_textToPaint = seis;

    std::int16_t cero = 0;
    paintGuardChar(kGuarda, kGuardaAnchos, cero);
    m_barleftGuardBar = m_cursorX;
    // The number system of the data chooses the parity table, so that both systems scan; other
    // data falls back on the barUPCESytem property.
    const QChar sistema = m_barcode[0];
    const bool sistema1 = sistema == QLatin1Char('1') || (sistema != QLatin1Char('0') && barUPCESytem() == 1);
    const QString paridad = (sistema1 ? m_t.upceParity1 : m_t.upceParity0)[check];
    for (qsizetype i = 0; i < seis.size(); ++i) {
        const bool par = paridad.mid(i, 1) == QLatin1String("E");
        paintChar(kIzquierda, par ? pattern(m_t.upcEven, m_t.nUpcEven, seis.mid(i, 1))
                                  : pattern(m_t.upcOdd, m_t.nUpcOdd, seis.mid(i, 1)));
    }
    m_barrightGuardStart = m_cursorX;
    // UPC-E has no centre guard; this six-element guard closes the symbol.
    paintGuardChar(QStringLiteral("wbwbwb"), QStringLiteral("nnnnnn"), cero);
    m_barsymbolEnd = m_cursorX;

    paintSupplement(seis.left(2), seis.left(5));
}

void ZelBarCodeX::paintAddOn(QString& chars, int digitos)
{
    if (!m_barsupplement.isEmpty())
        chars = m_barsupplement;
    m_barsuplementTopMargin = bc::mul(1 - m_barsupHeight, m_barPixelHeight);
    if (m_supplementText.isEmpty())
        m_supplementText = chars;
    // Past this point the length is exact, which the indexing of the five digits below relies on.
    if (chars.size() != digitos)
        return;
    m_cursorX = bc::add(m_cursorX, m_barsupSeparation);
    m_barsupStart = m_cursorX;

    QString paridad;
    if (digitos == 2) {
        static const char* const kPar2[] = {"OO", "OE", "EO", "EE"};
        // The value modulo 4 picks the parity: 53 leaves 1, so "OE". Adding 4 keeps the index
        // within 0 to 3 even for a negative reading.
        paridad = QString::fromLatin1(kPar2[((vb::CLng(vb::Val(chars)) % 4) + 4) % 4]);
    } else {
        const auto d = [&](int i) { return bc::valorDigito(chars[i]); };
        // For 52495 this is 3*(5+4+5) + 9*(2+9) = 141, so row 1, "EOEOO", is used.
        const int s = 3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3));
        paridad = m_t.sup5Parity[s % 10];
    }

    paintGuardChar(QStringLiteral("bwb"), QStringLiteral("112"), m_barsuplementTopMargin);
    for (int i = 0; i < digitos; ++i) {
        const QString k = chars.mid(i, 1);
        const bool par = paridad.mid(i, 1) == QLatin1String("E");
        paintGuardChar(kIzquierda, par ? pattern(m_t.upcEven, m_t.nUpcEven, k) : pattern(m_t.upcOdd, m_t.nUpcOdd, k),
                       m_barsuplementTopMargin);
        // A space and a bar separate the digits; none follows the last one.
        if (i + 1 < digitos)
            paintGuardChar(QStringLiteral("wb"), QStringLiteral("11"), m_barsuplementTopMargin);
    }
    m_barsupEnd = m_cursorX;
}

void ZelBarCodeX::paintSup2(QString& chars)
{
    paintAddOn(chars, 2);
}

void ZelBarCodeX::paintSup5(QString& chars)
{
    paintAddOn(chars, 5);
}

} // namespace gdll
