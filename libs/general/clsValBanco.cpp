// Bank account validator.
#include "clsValBanco.h"

#include "CaracteresEG41.h"

#include "core/vb.h"

#include <QRegularExpression>

namespace eg41 {

namespace {

// The text as the runtime's Format with a pattern of `width` zeros writes it: a text that reads
// as a number (Spanish settings: "," before the decimals) becomes a whole number zero-filled to
// at least `width` digits; any other text stays as it is.
QString formatPart(const QString& value, int width)
{
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?)(\\d*)(?:,(\\d*))?\\s*$"));
    const auto m = number.match(value);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return value;
    const QString sign = m.captured(1) == QLatin1String("-") ? QStringLiteral("-") : QString();
    QString digits = m.captured(2);
    if (!m.captured(3).isEmpty()) {
        // A fraction is rounded away, halves away from zero, as Format does.
        const double whole = vb::Val(digits + QLatin1Char('.') + m.captured(3));
        digits = vb::FormatNumber(whole, QStringLiteral("0"), false);
    }
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits.remove(0, 1);
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    if (sign.size() && digits.count(QLatin1Char('0')) == digits.size())
        return digits.rightJustified(width, QLatin1Char('0'));
    return sign + digits.rightJustified(width, QLatin1Char('0'));
}

// Digit value at a 1-based position; 0 for any other character or beyond the end.
int digitAt(const QString& s, int position)
{
    if (position > s.size())
        return 0;
    const QChar c = s.at(position - 1);
    return detail::isDigit(c) ? c.unicode() - '0' : 0;
}

int controlDigit(int sum)
{
    int d = 11 - sum % 11;
    if (d == 10)
        d = 1;
    else if (d == 11)
        d = 0;
    return d;
}

} // namespace

void clsValBanco::strEntidad(const QString& value) { m_strEntidad = formatPart(value, 4); }
void clsValBanco::strSucursal(const QString& value) { m_strSucursal = formatPart(value, 4); }
void clsValBanco::strDC(const QString& value) { m_strDC = formatPart(value, 2); }
void clsValBanco::strCuenta(const QString& value) { m_strCuenta = formatPart(value, 10); }

QString clsValBanco::strCalcularDC() const
{
    const QString bankBranch = m_strEntidad + m_strSucursal;
    int sum = 0;
    for (int i = 8; i >= 1; --i)
        sum += digitAt(bankBranch, i) * bytPesos[i + 1];
    const int d1 = controlDigit(sum);
    sum = 0;
    for (int i = 10; i >= 1; --i)
        sum += digitAt(m_strCuenta, i) * bytPesos[i - 1];
    const int d2 = controlDigit(sum);
    return QString::number(d1) + QString::number(d2);
}

bool clsValBanco::booValidar() const
{
    if (vb::Val(m_strEntidad) == 0 || vb::Val(m_strCuenta) == 0)
        return false;
    return strCalcularDC() == m_strDC;
}

} // namespace eg41
