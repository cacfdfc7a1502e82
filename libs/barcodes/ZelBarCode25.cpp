// The two-of-five family (interleaved, industrial, matrix), Code 11, Codabar, MSI and POSTNET.
#include "ZelBarCodeX.h"

#include "ZelBarCodeArit.h"

namespace gdll {

namespace {

// Modulo-10 check digit with weights 3, 1, 3, ... from the last digit.
QString control25(const QString& digitos)
{
    // For "1234" the sum is 4*3 + 3*1 + 2*3 + 1*1 = 22 and the digit is 8. The outer modulo turns
    // a 10 into 0 when the sum is already a multiple of ten.
    std::int16_t suma = 0;
    int peso = 3;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        suma = bc::add(suma, bc::mul(bc::valorDigito(digitos[i]), peso));
        peso = peso == 3 ? 1 : 3;
    }
    return QString::number((10 - suma % 10) % 10);
}

// Code 11's C or K: weights from the last value 1 up to the limit, then 1 again; modulo 11.
std::int16_t control11(const QList<int>& valores, int limite)
{
    // Values 1, 2, 3 give 3*1 + 2*2 + 1*3 = 10. The result, 0 to 10, is used by paintCODE11 as an
    // entry number of the code11 table, so the order of that table matters.
    std::int16_t suma = 0;
    int peso = 1;
    for (qsizetype i = valores.size() - 1; i >= 0; --i) {
        suma = bc::add(suma, bc::mul(valores[i], peso));
        peso = peso == limite ? 1 : peso + 1;
    }
    return static_cast<std::int16_t>(suma % 11);
}

// Twice a decimal number written as digits, as digits.
QString doble(const QString& numero)
{
    // Works on text so that the length of the number cannot overflow an integer. "75" gives 0
    // carry 1, then 15 as 5 carry 1, and the last carry makes "150".
    QString r;
    int acarreo = 0;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        const int v = 2 * (numero[i].unicode() - '0') + acarreo;
        r.prepend(QChar('0' + v % 10));
        acarreo = v / 10;
    }
    if (acarreo)
        r.prepend(QChar('0' + acarreo));
    return r;
}

} // namespace

void ZelBarCodeX::paintInterleaved25()
{
    paintChar(QStringLiteral("bwbw"), QStringLiteral("nnnn"));
    QString t = m_barcode;
    const bool par = t.size() % 2 == 0;
    // Digits are drawn in pairs, so the total with any check digit must be even. "1234" with a
    // check digit becomes "01234" and then "012348"; the zero in front does not change the check
    // digit, whose weights count from the right.
    if ((m_barcheckCharacter && par) || (!m_barcheckCharacter && !par))
        t.prepend(QLatin1Char('0'));
    if (m_barcheckCharacter)
        t += control25(t);
    for (qsizetype i = 0; i + 1 < t.size(); i += 2) {
        const QString barras = pattern(m_t.i25, m_t.nI25, t.mid(i, 1));
        const QString espacios = pattern(m_t.i25, m_t.nI25, t.mid(i + 1, 1));
        QString anchos;
        // The first digit of the pair sets the five bars and the second the five spaces between
        // them: "nnwwn" with "wnnnw" gives "nwnnwnwnnw".
        for (int j = 0; j < 5; ++j)
            anchos += barras.mid(j, 1) + espacios.mid(j, 1);
        paintChar(QStringLiteral("bwbwbwbwbw"), anchos);
    }
    paintChar(QStringLiteral("bwb"), QStringLiteral("wnn"));
    m_textToPaint = t;
}

void ZelBarCodeX::paintIND25()
{
    paintChar(QStringLiteral("bwbwbw"), QStringLiteral("wwwwnw"));
    QString digitos;
    // Characters without a pattern are removed first, so the check digit is worked out from
    // exactly the digits that are drawn.
    for (QChar ch : m_barcode)
        if (findChar(m_t.i25, m_t.nI25, QString(ch)) >= 0)
            digitos += ch;
    if (m_barcheckCharacter)
        digitos += control25(digitos);
    for (QChar ch : digitos) {
        const QString p = pattern(m_t.i25, m_t.nI25, QString(ch));
        QString anchos;
        // The digit is carried by the bars alone; each space gets the same width letter.
        for (QChar e : p)
            anchos += QString(e) + QLatin1Char('w');
        paintChar(QStringLiteral("bwbwbwbwbw"), anchos);
    }
    paintChar(QStringLiteral("bwbwb"), QStringLiteral("wwnww"));
}

void ZelBarCodeX::paintMAT25()
{
    paintChar(QStringLiteral("bwbwbw"), QStringLiteral("wnnnnn"));
    for (QChar ch : m_barcode) {
        const std::int16_t k = findChar(m_t.i25, m_t.nI25, QString(ch));
        // The tables alternate character and pattern, so entry k has its character at 2k and its
        // pattern at 2k + 1. Here the five widths cover bars and spaces alike, and the added
        // narrow space parts this character from the next.
        if (k >= 0)
            paintChar(QStringLiteral("bwbwbw"), m_t.i25[2 * k + 1] + QLatin1Char('n'));
    }
    paintChar(QStringLiteral("bwbwbw"), QStringLiteral("wnnnnn"));
}

void ZelBarCodeX::paintCODE11()
{
    const QString colores = QStringLiteral("bwbwbw");
    paintChar(colores, QStringLiteral("nnwwnn"));
    QList<int> valores;
    for (QChar ch : m_barcode) {
        const std::int16_t k = findChar(m_t.code11, m_t.nCode11, QString(ch));
        if (k < 0)
            continue;
        paintChar(colores, m_t.code11[2 * k + 1] + QLatin1Char('n'));
        valores << k;
    }
    if (m_barcheckCharacter) {
        // C must be worked out and appended before K, because K also covers C. K is drawn only
        // when the barcode has more than ten characters.
        const std::int16_t c = control11(valores, 10);
        valores << c;
        const std::int16_t k = control11(valores, 9);
        paintChar(colores, m_t.code11[2 * c + 1] + QLatin1Char('n'));
        m_textToPaint = m_barcode + m_t.code11[2 * c];
        if (m_barcode.size() > 10) {
            paintChar(colores, m_t.code11[2 * k + 1] + QLatin1Char('n'));
            m_textToPaint += m_t.code11[2 * k];
        }
    }
    paintChar(QStringLiteral("bwbwb"), QStringLiteral("nnwwn"));
}

void ZelBarCodeX::paintCODABAR()
{
    const QString colores = QStringLiteral("bwbwbwbw");
    const std::int16_t inicio = findChar(m_t.codabar, m_t.nCodabar, m_barCODABARStartChar);
    // Without this test a character missing from the table would give a negative index into the
    // patterns. The same holds for the stop character, whose error comes after the data have been
    // painted.
    if (inicio < 0)
        throw vb::Error(vb::errSubscript);
    paintChar(colores, m_t.codabar[2 * inicio + 1] + QLatin1Char('n'));
    // The check value covers the start and stop characters too, which is why the stop character is
    // looked up before the check character is drawn, though it is painted last.
    std::int16_t suma = inicio;
    for (QChar ch : m_barcode) {
        const std::int16_t k = findChar(m_t.codabar, m_t.nCodabar, QString(ch));
        if (k < 0)
            continue;
        paintChar(colores, m_t.codabar[2 * k + 1] + QLatin1Char('n'));
        suma = bc::add(suma, k);
    }
    const std::int16_t fin = findChar(m_t.codabar, m_t.nCodabar, m_barCODABARStopChar);
    if (fin < 0)
        throw vb::Error(vb::errSubscript);
    suma = bc::add(suma, fin);
    if (m_barcheckCharacter) {
        const int r = suma % 16;
        // Brings the sum up to a multiple of 16: a sum of 35 leaves 3, so entry 13 is added and
        // makes 48. A remainder of 0 must stay 0, as 16 is outside the range of the check values.
        const int v = r == 0 ? 0 : 16 - r;
        paintChar(colores, m_t.codabar[2 * v + 1] + QLatin1Char('n'));
        m_textToPaint = m_barcode + m_t.codabar[2 * v];
    }
    // The last character has no separating space after it, so it takes seven elements instead of
    // eight and ends in a bar.
    paintChar(QStringLiteral("bwbwbwb"), m_t.codabar[2 * fin + 1]);
}

void ZelBarCodeX::paintMSI()
{
    const QString colores = QStringLiteral("bwbwbwbw");
    paintChar(QStringLiteral("bw"), QStringLiteral("wn"));
    QString digitos;
    for (QChar ch : m_barcode) {
        const std::int16_t k = findChar(m_t.msi, m_t.nMsi, QString(ch));
        if (k < 0)
            continue;
        paintChar(colores, m_t.msi[2 * k + 1]);
        digitos += ch;
    }
    // For "1234" the odd positions from the last give "24", doubled "48", whose digits add 12; the
    // others add 1 + 3. The sum 16 makes the check digit 4.
    if (m_barcheckCharacter) {
        // Digits in odd positions from the last, as one number, doubled; its digits added to the
        // digits in even positions.
        QString impares;
        std::int16_t suma = 0;
        for (qsizetype i = 0; i < digitos.size(); ++i) {
            if ((digitos.size() - i) % 2 == 1)
                impares += digitos[i];
            else
                suma = bc::add(suma, bc::valorDigito(digitos[i]));
        }
        for (QChar d : doble(impares))
            suma = bc::add(suma, bc::valorDigito(d));
        const QString check = QString::number((10 - suma % 10) % 10);
        paintChar(colores, pattern(m_t.msi, m_t.nMsi, check));
        m_textToPaint = m_barcode + check;
    }
    paintChar(QStringLiteral("bwb"), QStringLiteral("nwn"));
}

void ZelBarCodeX::paintPostNetChar(const QString& flags, std::int16_t y)
{
    // Tall and short bars stand on the same bottom row; any other flag only moves on.
    const QRgb color = colorFromOle(m_barForeColor).rgb();
    for (QChar flag : flags) {
        if (flag == QLatin1Char('1') || flag == QLatin1Char('0')) {
            // A short bar starts lower by the difference of the heights. With heights 20 and 10
            // and y = 2, a tall bar fills rows 2 to 21 and a short one rows 12 to 21.
            const int arriba = flag == QLatin1Char('1')
                                   ? y
                                   : bc::add(y, bc::add(m_barpostnetHeightTallBar, -m_barpostnetHeightShortBar));
            const int abajo = bc::add(y, bc::add(m_barpostnetHeightTallBar, -1));
            const int x0 = std::max<int>(0, m_cursorX);
            const int x1 = std::min<int>(m_surface.width(), bc::add(m_cursorX, m_narrowWidth));
            for (int row = std::max(0, arriba); row <= std::min(m_surface.height() - 1, abajo) && x0 < x1; ++row) {
                // Pixels are written straight into the row as 32-bit values, so the surface must
                // have a 32-bit format; the limits above keep the writing inside the image.
                auto* line = reinterpret_cast<QRgb*>(m_surface.scanLine(row));
                std::fill(line + x0, line + x1, color);
            }
        }
        // The cursor moves by one bar and one gap even when the bar was clipped, so later bars
        // keep their places.
        m_cursorX = bc::add(m_cursorX, bc::add(m_narrowWidth, m_wideWidth));
    }
}

void ZelBarCodeX::paintPOSTNET()
{
    QString digitos = m_barcode;
    if (m_barcheckCharacter) {
        std::int16_t suma = 0;
        for (QChar d : m_barcode)
            suma = bc::add(suma, bc::valorDigito(d));
        // The check digit brings the digit sum to a multiple of ten: "12345" adds up to 15 and
        // gets a 5.
        digitos += QString::number((10 - suma % 10) % 10);
    }
    // A single tall bar frames the digits at each end; the cursor carried in m_cursorX places
    // every call after the one before.
    paintPostNetChar(QStringLiteral("1"), m_cursorY);
    for (QChar d : digitos)
        paintPostNetChar(pattern(m_t.postnet, m_t.nPostnet, QString(d)), m_cursorY);
    paintPostNetChar(QStringLiteral("1"), m_cursorY);
}

} // namespace gdll
