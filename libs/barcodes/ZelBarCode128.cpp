// Code 128 in one fixed code set, and EAN-128: Start C with FNC1, moving between sets C and B by
// itself, with five input characters standing for function values.
#include "ZelBarCodeX.h"

#include "ZelBarCodeArit.h"

namespace gdll {

namespace {

// Three bars and three spaces, starting with a bar: the colours that go with the six width digits
// of a symbol. The digits of each start pattern below add up to 11 modules.
const QString kColores = QStringLiteral("bwbwbw");
constexpr int kStartA = 103;
constexpr int kStartB = 104;
constexpr int kStartC = 105;
// Only recorded in m_code128Values; the stop symbol is painted from its own seven widths, not
// through drawCode128.
constexpr int kStop = 106;
constexpr int kCodeC = 99;
constexpr int kCodeB = 100;
constexpr int kFnc1 = 102;

QString anchosStart(int start)
{
    switch (start) {
    case kStartA: return QStringLiteral("211412");
    case kStartB: return QStringLiteral("211214");
    default: return QStringLiteral("211232");
    }
}

} // namespace

// The position goes up before it is used, so the first symbol after the start has weight 1. For
// "1234" in EAN-128 the sum is 105 + 102*1 + 12*2 + 34*3 = 333, and the check value is 333 % 103 =
// 24. The value must be a valid index of code128Patterns, as it is not tested here.
void ZelBarCodeX::drawCode128(int value, int& position, std::int32_t& sum)
{
    paintChar(kColores, m_t.code128Patterns[value]);
    m_code128Values << value;
    ++position;
    sum += bc::mul(value, position);
}

// Compares in string order, so it is meant for one character. An empty text fails, and so does a
// converted one such as "_102", because the underscore sorts after "9".
bool ZelBarCodeX::isDigit(const QString& text) const
{
    return text >= QStringLiteral("0") && text <= QStringLiteral("9");
}

// True when the run of digits from start is even and has at least four. With "12345" it is false
// at the first digit, which then goes in set B, and true at the second, where four remain to be
// paired.
bool ZelBarCodeX::booCambiarModoC(const QString& text, std::int16_t start) const
{
    int cuenta = 0;
    for (qsizetype i = start; i < text.size() && isDigit(text.mid(i, 1)); ++i)
        ++cuenta;
    return cuenta % 2 == 0 && cuenta > 3;
}

// Changes its argument in place as well as returning it; paintEAN128 relies on the change and
// drops the result. The new texts are the names by which the code set tables are searched.
QString ZelBarCodeX::convertCode128ControlChar(QString& c) const
{
    if (c.size() == 1) {
        switch (bc::codigo(c[0])) {
        case 202: c = QStringLiteral("_102"); break;
        case 201: c = QStringLiteral("_101"); break;
        case 200: c = QStringLiteral("_100"); break;
        case 197: c = QStringLiteral("_97"); break;
        case 196: c = QStringLiteral("_96"); break;
        default: break;
        }
    }
    return c;
}

// The result is an index from 0; 9999 means none was found and must be tested for before it is
// used as an index.
std::int16_t ZelBarCodeX::getNextLowerCase(const QString& text, std::int16_t start) const
{
    for (qsizetype i = std::max<qsizetype>(0, start); i < text.size(); ++i)
        if (text[i] >= QLatin1Char('a') && text[i] <= QLatin1Char('z'))
            return static_cast<std::int16_t>(i);
    return 9999;
}

std::int16_t ZelBarCodeX::getNextControlChar(const QString& text, std::int16_t start) const
{
    for (qsizetype i = std::max<qsizetype>(0, start); i < text.size(); ++i)
        if (text[i].unicode() < 32)
            return static_cast<std::int16_t>(i);
    return 9999;
}

void ZelBarCodeX::paintCode128()
{
    m_code128Values.clear();
    const QStringList& set = m_barCode128Set == 1 ? m_t.code128SetB
                             : m_barCode128Set == 2 ? m_t.code128SetC
                                                    : m_t.code128SetA;
    const int start = m_barCode128Set == 1 ? kStartB : m_barCode128Set == 2 ? kStartC : kStartA;
    paintChar(kColores, anchosStart(start));
    m_code128Values << start;
    std::int32_t sum = start;
    int position = 0;

    if (m_barCode128Set == 2) {
        qsizetype i = 0;
        // A pair missing from the set C table is skipped and takes no position, so it does not
        // alter the weights of the pairs after it.
        for (; i + 1 < m_barcode.size(); i += 2) {
            const std::int16_t v = findInArray(set, m_t.nCode128, m_barcode.mid(i, 2));
            if (v >= 0)
                drawCode128(v, position, sum);
        }
        if (i < m_barcode.size()) {
            // A digit left over goes in set B: its value there is the digit plus 16.
            drawCode128(kCodeB, position, sum);
            // With "12345" the pairs 12 and 34 are followed by the change to set B and the value 5
            // + 16 = 21.
            drawCode128(bc::valorDigito(m_barcode[i]) + 16, position, sum);
        }
    } else {
        for (QChar ch : m_barcode) {
            const std::int16_t v = findInArray(set, m_t.nCode128, QString(ch));
            if (v >= 0)
                drawCode128(v, position, sum);
        }
    }

    if (m_barcheckCharacter) {
        paintChar(kColores, m_t.code128Patterns[sum % 103]);
        m_code128Values << sum % 103;
    }
    // The stop symbol has a seventh element, a closing bar, hence its own colour string. It is
    // drawn after the check symbol and never enters the sum.
    paintChar(QStringLiteral("bwbwbwb"), QStringLiteral("2331112"));
    m_code128Values << kStop;
}

void ZelBarCodeX::paintEAN128()
{
    m_code128Values.clear();
    // This overwrites the control's setting, not a local copy, so it still holds after the
    // drawing.
    m_barCode128Set = 2;
    paintChar(kColores, anchosStart(kStartC));
    m_code128Values << kStartC;
    std::int32_t sum = kStartC;
    int position = 0;
    bool enC = true;

    const QStringList& setB = m_t.code128SetB;
    // A character unknown to set B is drawn as "#", so it keeps a place in the symbol, whereas
    // paintCode128 leaves it out.
    auto valorB = [&](const QString& c) {
        std::int16_t v = findInArray(setB, m_t.nCode128, c);
        if (v < 0)
            v = findInArray(setB, m_t.nCode128, QStringLiteral("#"));
        return v;
    };

    qsizetype i = 0;
    while (i < m_barcode.size()) {
        QString c = m_barcode.mid(i, 1);
        convertCode128ControlChar(c);
        // FNC1 right after Start C is what marks the symbol as EAN-128. It counts in the check sum
        // with weight 1, and an empty barcode does not get it.
        if (i == 0 && position == 0)
            drawCode128(kFnc1, position, sum);
        if (enC) {
            if (isDigit(c) && i + 1 < m_barcode.size() && isDigit(m_barcode.mid(i + 1, 1))) {
                drawCode128(findInArray(m_t.code128SetC, m_t.nCode128, m_barcode.mid(i, 2)), position, sum);
                // These three functions exist in set C, so they need no change of set; "_96" and
                // "_97" fall to the branch below, as does a digit without a partner.
                i += 2;
            } else if (c == QLatin1String("_100") || c == QLatin1String("_101") || c == QLatin1String("_102")) {
                drawCode128(findInArray(m_t.code128SetC, m_t.nCode128, c), position, sum);
                ++i;
            } else {
                drawCode128(kCodeB, position, sum);
                enC = false;
                drawCode128(valorB(c), position, sum);
                ++i;
            }
        } else if (booCambiarModoC(m_barcode, bc::i16(i))) {
            // The index stays where it is: the next pass reads the same digits in set C. At least
            // four are waiting there, so that pass takes a pair and the loop cannot switch back
            // and forth.
            drawCode128(kCodeC, position, sum);
            enC = true;
        } else {
            drawCode128(valorB(c), position, sum);
            ++i;
        }
    }

    if (m_barcheckCharacter) {
        paintChar(kColores, m_t.code128Patterns[sum % 103]);
        m_code128Values << sum % 103;
    }
    paintChar(QStringLiteral("bwbwbwb"), QStringLiteral("2331112"));
    m_code128Values << kStop;
}

} // namespace gdll
