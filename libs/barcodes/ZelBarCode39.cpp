// Code 39 and Code 93 with their full-ASCII forms and check characters.
#include "ZelBarCodeX.h"

#include "ZelBarCodeArit.h"

namespace gdll {

namespace {

// Draws Code 39 and Code 93 symbols element by element, moving m_cursorX to the right from where
// paintBarcode left it. The plain and full-ASCII forms share one routine per symbology, and
// m_barType decides whether a character is first expanded through a table. A character's position
// in its table is also its value, so drawing data gathers what the check characters need. A
// character that the table lacks is skipped.
const QString kColores39 = QStringLiteral("bwbwbwbwb");
const QString kColores93 = QStringLiteral("bwbwbw");

// Code 93's C or K: weights from the rightmost value 1, 2, ... up to the limit, then 1 again.
std::int16_t control93(const QList<int>& valores, int limite)
{
    std::int16_t suma = 0;
    int peso = 1;
    for (qsizetype i = valores.size() - 1; i >= 0; --i) {
        // Both helpers throw on 16-bit overflow, so very long data ends in an error instead of a
        // wrapped sum.
        suma = bc::add(suma, bc::mul(valores[i], peso));
        peso = peso == limite ? 1 : peso + 1;
    }
    return static_cast<std::int16_t>(suma % 47);
}

} // namespace

void ZelBarCodeX::paintBAR39()
{
    paintBAR39Ext();
}

void ZelBarCodeX::paintBAR39Ext()
{
    const bool ext = m_barType == bcCode39Ext;
    std::int16_t hueco = bc::mul(m_Isize, m_Xsize);
    // A Code 39 character begins and ends with a bar, so without a gap two neighbours would merge.
    if (hueco == 0)
        hueco = 1;
    auto dibujar = [&](std::int16_t k) {
        paintChar(kColores39, m_t.code39[2 * k + 1]);
        m_cursorX = bc::add(m_cursorX, hueco);
    };

    dibujar(findChar(m_t.code39, m_t.nCode39, QStringLiteral("*")));
    int suma = 0;
    auto dato = [&](const QString& ch) {
        const std::int16_t k = findChar(m_t.code39, m_t.nCode39, ch);
        if (k < 0)
            return;
        dibujar(k);
        suma += k;
    };
    for (QChar ch : m_barcode) {
        if (!ext) {
            dato(QString(ch));
            continue;
        }
        const int codigo = bc::codigo(ch);
        if (codigo < 0 || codigo > 127)
            continue;
        // Code 97 ("a") gives "+A": two characters are drawn and 41 + 10 goes into the sum.
        const QString& entrada = m_t.code39Ext[codigo];
        for (QChar parte : entrada)
            dato(QString(parte));
    }
    if (m_barcheckCharacter) {
        // For "AB1" the sum is 10 + 11 + 1 = 22, which is "M".
        const auto v = static_cast<std::int16_t>(suma % 43);
        dibujar(v);
        m_textToPaint = m_barcode + m_t.code39[2 * v];
    }
    // The stop character takes no gap after it.
    paintChar(kColores39, m_t.code39[2 * findChar(m_t.code39, m_t.nCode39, QStringLiteral("*")) + 1]);
}

void ZelBarCodeX::paintBAR93()
{
    paintBAR93Ext();
}

void ZelBarCodeX::paintBAR93Ext()
{
    const bool ext = m_barType == bcCode93Ext;
    paintChar(kColores93, QStringLiteral("111141"));
    QList<int> valores;
    auto dato = [&](const QString& ch) {
        const std::int16_t k = findChar(m_t.code93, m_t.nCode93, ch);
        if (k < 0)
            return;
        paintChar(kColores93, m_t.code93[2 * k + 1]);
        valores << k;
    };
    for (QChar ch : m_barcode) {
        if (!ext) {
            dato(QString(ch));
            continue;
        }
        const int codigo = bc::codigo(ch);
        if (codigo < 0 || codigo > 127)
            continue;
        const QString& entrada = m_t.code93Ext[codigo];
        // Three characters are a shift token and its letter: "_4A" is looked up as "_4" and "A".
        if (entrada.size() == 3) {
            dato(entrada.left(2));
            dato(entrada.mid(2));
        } else {
            dato(entrada);
        }
    }
    if (m_barcheckCharacter) {
        const std::int16_t c = control93(valores, 20);
        // K also covers C, so C must join the list first. For "AB", C = 11*1 + 10*2 = 31 and K =
        // (31*1 + 11*2 + 10*3) % 47 = 36.
        valores << c;
        const std::int16_t k = control93(valores, 15);
        paintChar(kColores93, m_t.code93[2 * c + 1]);
        paintChar(kColores93, m_t.code93[2 * k + 1]);
        m_textToPaint = m_barcode + m_t.code93[2 * c].left(1) + m_t.code93[2 * k].left(1);
    }
    // The seventh element closes the symbol with a bar, as a Code 93 character ends in a space.
    paintChar(QStringLiteral("bwbwbwb"), QStringLiteral("1111411"));
}

} // namespace gdll
