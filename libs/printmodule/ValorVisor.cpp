/*
 * Turns stored field text into display text: strValorVisor chooses the rule from the viewer type,
 * booLeerImporte parses digits into a signed integer and strImporte formats cents. Text that does
 * not parse is shown trimmed instead of being dropped.
 */
#include "ValorVisor.h"

#include "core/vb.h"

#include <QStringList>

namespace pm {

bool booLeerImporte(const QString& texto, qint64& centimos)
{
    const QString t = vb::Trim(texto);
    centimos = 0;
    if (t.isEmpty())
        return true;
    int i = 0;
    bool negativo = false;
    if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-')) {
        negativo = t.at(0) == QLatin1Char('-');
        i = 1;
    }
    if (i >= t.size())
        return false;
    qint64 n = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        // The bound is tested before multiplying: with n at most 2^58, n * 10 + 9 is about 2.9e18
        // and still fits a qint64, so a longer number is refused instead of overflowing.
        if (c < QLatin1Char('0') || c > QLatin1Char('9') || n > (Q_INT64_C(1) << 58))
            return false;
        n = n * 10 + (c.unicode() - '0');
    }
    centimos = negativo ? -n : n;
    return true;
}

QString strImporte(qint64 centimos)
{
    const bool negativo = centimos < 0;
    const qint64 n = negativo ? -centimos : centimos;
    QString entera = QString::number(n / 100);
    // Working from the right keeps the positions still to come valid: 1234567 gets a dot at 4,
    // then at 1, giving 1.234.567.
    for (int p = static_cast<int>(entera.size()) - 3; p > 0; p -= 3)
        entera.insert(p, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + entera + QLatin1Char(',') +
           QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0'));
}

QString strValorVisor(const QString& valor, const QString& tipoVisor)
{
    const QStringList tipos = vb::UCase(tipoVisor).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A hiding type counts anywhere in the list, while the format comes from the first entry
    // alone.
    for (const QString& t : tipos)
        if (vb::Trim(t) == QLatin1String("FILLER") || vb::Trim(t) == QLatin1String("OCULTO"))
            return {};
    const QString tipo = tipos.isEmpty() ? QString() : vb::Trim(tipos.first());
    const QString v = vb::Trim(valor);
    if (tipo == QLatin1String("IMPORTE")) {
        qint64 centimos = 0;
        if (!booLeerImporte(v, centimos))
            return v;
        return centimos == 0 ? QString() : strImporte(centimos);
    }
    if (tipo == QLatin1String("NUMERO") || tipo == QLatin1String("NUMERO_CERO")) {
        qint64 n = 0;
        if (!booLeerImporte(v, n))
            return v;
        if (n == 0)
            return tipo == QLatin1String("NUMERO_CERO") ? QStringLiteral("0") : QString();
        return QString::number(n);
    }
    return v;
}

} // namespace pm
