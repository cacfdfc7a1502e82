// ISIN code validator.
#include "clsValCodISIN.h"

#include "CaracteresEG41.h"

namespace eg41 {

namespace {

using detail::isDigit;

// A letter's value as two digits ("10" for A or a ... "35" for Z or z); "" for any other character.
QString strLetraANumero(QChar c)
{
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return QString::number(c.unicode() - 'A' + 10);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QString::number(c.unicode() - 'a' + 10);
    return {};
}

} // namespace

bool clsValCodISIN::booFmtCorrecto() const { return m_strValor.size() == 12; }

QString clsValCodISIN::strNumeroControl() const { return booFmtCorrecto() ? strCalcularNumeroControl() : QString(); }

bool clsValCodISIN::booValCorrecto() const { return booFmtCorrecto() && booComprobarCodigo(); }

// Letters expand to two digits first ("ES" becomes "1428"), so the digit text varies in length and
// the weights are counted from its right end: the last digit is doubled, the next one is not.
QString clsValCodISIN::strCalcularNumeroControl() const
{
    QString digits;
    for (int i = 0; i < 11 && i < m_strValor.size(); ++i) {
        const QChar c = m_strValor.at(i);
        digits += isDigit(c) ? QString(c) : strLetraANumero(c);
    }
    int sum = 0;
    int count = 1;
    for (auto i = digits.size() - 1; i >= 0; --i, ++count) {
        const int d = digits.at(i).unicode() - '0';
        const int product = count % 2 == 1 ? 2 * d : d;
        // Adds the two digits of the product, not the product: a doubled 8 gives 16 and adds 1 + 6
        // = 7.
        sum += product / 10 + product % 10;
    }
    // The outer modulus turns 10 into 0 when the sum is a multiple of ten; a sum of 43 gives 7.
    const int check = (10 - sum % 10) % 10;
    return QString::number(check);
}

bool clsValCodISIN::booComprobarCodigo() const
{
    // Reading places 0 and 1 needs a text of at least two characters; booValCorrecto tests the
    // length before calling this.
    if (strLetraANumero(m_strValor.at(0)).isEmpty() || strLetraANumero(m_strValor.at(1)).isEmpty())
        return false;
    return strCalcularNumeroControl() == m_strValor.mid(11, 1);
}

} // namespace eg41
