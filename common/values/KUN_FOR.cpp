// Value formatting ("Funciones generales de conversión de formatos").
#include "KUN_FOR.h"

#include "core/Error.h"
#include "core/vb.h"

#include <QRegularExpression>
#include <limits>

namespace kun {

namespace {

// Converts amounts and whole numbers between stored, screen and file texts. Stored amounts take
// one path: strFormalizarValorBaseDatos brings the text to a plain form with a point,
// voidTrocearNumero splits it, and curCrearCurrency rounds and joins the parts. File texts get
// their decimal point and then join that path, screen texts enter at the split, and output for the
// screen passes through the stored form before StrValorPantalla lays it out. Mode "E" keeps two
// decimals and any other mode rounds to whole units. No call leaves state for the next, and the
// conversions trap their failures under a title naming the procedure.
const QString kFormatModule = QStringLiteral("Funciones generales de conversión de formatos");

QString title(const char* procedure) { return kFormatModule + QLatin1Char(':') + QLatin1String(procedure); }

bool esDigitoFormato(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isTwoDecimalMode(const QString& mode) { return mode == QLatin1String("E"); }

// Whole value of a digit run (empty reads as 0); beyond 32 bits is overflow.
std::int32_t digitsAsLong(const QString& digits)
{
    if (digits.isEmpty())
        return 0;
    for (QChar c : digits)
        if (!esDigitoFormato(c))
            throw vb::Error(vb::errTypeMismatch);
    bool ok = false;
    // Reading into 64 bits lets "3000000000" be recognised as too large for 32 bits; runs too long
    // even for that leave ok false.
    const qlonglong v = digits.toLongLong(&ok);
    if (!ok || v > std::numeric_limits<std::int32_t>::max())
        throw vb::Error(vb::errOverflow);
    return static_cast<std::int32_t>(v);
}

} // namespace

void voidTrocearNumero(
    const QString& text, QString& sign, QString& integer, QString& fraction, const QString& separator)
{
    // These are the answers for empty text. They are written before text is read, so text must not
    // be one of the output objects.
    sign = QStringLiteral("+");
    integer = QStringLiteral("0");
    fraction = QStringLiteral("0");
    vb::Trap trap(title("voidTrocearNumero"));
    trap.step([&] {
        QString t = vb::Trim(text);
        if (t.isEmpty())
            return;
        if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-')) {
            sign = t.at(0);
            t[0] = QLatin1Char(' ');
            t = vb::Trim(t);
        }
        // The last separator splits the number, and earlier ones vanish with the other non-digits.
        // An empty separator means there is no fraction.
        const int at = separator.isEmpty() ? -1 : t.lastIndexOf(separator);
        QString intText = t;
        QString fracText = QStringLiteral("0");
        if (at >= 0) {
            // The added zeros keep both pieces non-empty and shift positions by one. For "12.5"
            // the separator is at 2 and padded is "012.50", giving "012" and "50", which are then
            // trimmed to "12" and "5".
            const QString padded = QLatin1Char('0') + t + QLatin1Char('0');
            intText = padded.left(at + 1);
            fracText = padded.mid(at + 1 + separator.size());
        }
        integer = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(intText));
        fraction = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(fracText));
    });
}

// Differs from the overload with a separator: it chooses the separator itself, keeps leading and
// trailing zeros, and leaves missing parts, including an unwritten sign, empty.
void voidTrocearNumero(const QString& text, QString& sign, QString& integer, QString& fraction)
{
    sign.clear();
    integer.clear();
    fraction.clear();
    vb::Trap trap(title("voidTrocearNumero"));
    trap.step([&] {
        const QString t = vb::Trim(text);
        if (t.isEmpty())
            return;
        // A comma decides if there is one; otherwise a single dot does. "12.50" splits into "12"
        // and "50", while "1.234.567" has several dots and is all integer digits.
        QChar separator = QLatin1Char(',');
        if (!t.contains(QLatin1Char(',')) && t.count(QLatin1Char('.')) == 1)
            separator = QLatin1Char('.');
        if (t.at(0) == QLatin1Char('+') || t.at(0) == QLatin1Char('-'))
            sign = t.at(0);
        bool inFraction = false;
        for (QChar c : t) {
            if (esDigitoFormato(c))
                (inFraction ? fraction : integer).append(c);
            else if (c == separator)
                inFraction = true;
        }
    });
}

// The last character always stays, so "000" gives "0"; strFormalizarValorBaseDatos compares with
// exactly that text to detect a zero fraction.
QString strEliminarCerosDerecha(const QString& text)
{
    QString t = text;
    while (t.size() > 1 && t.endsWith(QLatin1Char('0')))
        t.chop(1);
    return t;
}

QString strEliminarCerosIzquierda(const QString& text)
{
    QString t = text;
    while (t.size() > 1 && t.startsWith(QLatin1Char('0')))
        t.remove(0, 1);
    return t;
}

// Signs and separators go too, so "-1.234" gives "1234"; a caller that needs the sign must take it
// beforehand.
QString strEliminarCaracteresNoNumericos(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (esDigitoFormato(c))
            digits.append(c);
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// Computed in double because powers such as 10 to the 10th do not fit in 32 bits.
double lngPotencia(std::int32_t base, std::int16_t exponent)
{
    if (exponent < 0)
        return 0;
    double result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// Takes the digits after the decimal sign and returns them as a part of one, rounded to n places.
// The result can reach 1, which carries into the integer part when curCrearCurrency adds it.
double strRedondearDecimales(const QString& digits, std::int16_t n)
{
    double result = 0;
    vb::Trap trap(title("strRedondearDecimales"));
    trap.step([&] {
        QString d = digits;
        const int keep = n < 0 ? 0 : n;
        // Zeros are added on the right, where they do not change a fraction: "5" with n 2 becomes
        // "50" and gives 0.5.
        if (d.size() < keep)
            d += QString(keep - d.size(), QLatin1Char('0'));
        if (d.size() == keep) {
            result = digitsAsLong(d) / lngPotencia(10, n);
            return;
        }
        // For "995" and n 2, 99 is kept and the dropped 5 raises it to 100, so the result is 1.
        // With n 0 nothing is kept, and the first digit alone decides between 0 and 1.
        std::int32_t kept = keep < 1 ? 0 : digitsAsLong(d.left(keep));
        // The dropped digits reach half a unit of the last kept place exactly when the first of
        // them is 5 or more.
        if (d.at(keep) >= QLatin1Char('5'))
            ++kept;
        result = kept / lngPotencia(10, static_cast<std::int16_t>(keep));
    });
    return result;
}

kv::Currency curCrearCurrency(const QString& sign, const QString& integer, const QString& fraction, const QString& mode)
{
    kv::Currency result;
    vb::Trap trap(title("curCrearCurrency"));
    trap.step([&] {
        // Mode "E" turns "1" and "995" into 2.00; with another mode "2" and "5" give 3.
        const std::int16_t n = isTwoDecimalMode(mode) ? 2 : 0;
        kv::Currency value;
        const QString i = vb::Trim(integer);
        if (!i.isEmpty()) {
            const auto read = kv::Currency::parse(i, QLatin1Char(','));
            // A failed parse is told apart by content: a non-digit means type mismatch, digits
            // alone mean out of range. Either way the trap shows the box and the answer is 0.
            if (!read)
                throw vb::Error(
                    i.contains(QRegularExpression(QStringLiteral("[^0-9]"))) ? vb::errTypeMismatch : vb::errOverflow);
            value = *read;
        }
        // An amount beyond the range is refused whole (0), never kept as its fraction alone.
        value += kv::Currency::fromDouble(strRedondearDecimales(fraction, n));
        // The sign is applied after rounding the magnitude, so halves move away from zero: -2.5 in
        // whole units gives -3.
        result = sign == QLatin1String("-") ? -value : value;
    });
    return result;
}

// Yields an optional "-", digits without leading zeros and, if the fraction is not zero, a point
// and its digits. Empty text, a lone sign and any form of zero give "0".
QString strFormalizarValorBaseDatos(const QString& text)
{
    QString result = QStringLiteral("0");
    vb::Trap trap(title("strFormalizarValorBaseDatos"));
    trap.step([&] {
        QString t = vb::Trim(text);
        if (t.isEmpty())
            return;
        QString sign;
        if (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')) {
            if (t.at(0) == QLatin1Char('-'))
                sign = QStringLiteral("-");
            t[0] = QLatin1Char(' ');
            t = vb::Trim(t);
            if (t.isEmpty())
                return;
        }
        // The last non-digit is taken as the decimal sign, whichever character it is: "1.234,50"
        // becomes "1234.5". Grouped text must therefore carry decimals, since "1.234" keeps its
        // dot as the decimal point.
        int at = -1;
        for (int k = t.size() - 1; k >= 0; --k)
            if (!esDigitoFormato(t.at(k))) {
                at = k;
                break;
            }
        QString intText = t;
        QString fracText = QStringLiteral("0");
        if (at >= 0) {
            const QString padded = QLatin1Char('0') + t + QLatin1Char('0');
            intText = padded.left(at + 1);
            // One position is for the zero put in front and one for the separator itself.
            fracText = padded.mid(at + 2);
        }
        const QString i = strEliminarCerosIzquierda(strEliminarCaracteresNoNumericos(intText));
        const QString f = strEliminarCerosDerecha(strEliminarCaracteresNoNumericos(fracText));
        // A zero fraction is dropped with its point, so "12.00" gives "12". When both parts are
        // zero the initial "0" stands, so "-0.00" loses its sign.
        if (f != QLatin1String("0"))
            result = sign + i + QLatin1Char('.') + f;
        else if (i != QLatin1String("0"))
            result = sign + i;
    });
    return result;
}

// The split can rely on "." because the formalised text uses no other separator. In mode "E",
// "1.234,567" passes through "1234.567" and becomes 1234.57.
kv::Currency curBAS_VAL(const QString& text, const QString& mode)
{
    kv::Currency result;
    vb::Trap trap(title("curBAS_VAL"));
    trap.step([&] {
        QString sign, integer, fraction;
        voidTrocearNumero(strFormalizarValorBaseDatos(text), sign, integer, fraction, QStringLiteral("."));
        result = curCrearCurrency(sign, integer, fraction, mode);
    });
    return result;
}

QString strCurrencyVAL_BAS(kv::Currency value, const QString& mode)
{
    QString result;
    vb::Trap trap(title("strCurrencyVAL_BAS"));
    trap.step([&] {
        // Rounding is done by a trip through text. It does not matter which decimal sign vb::CStr
        // writes, since the formaliser accepts any.
        const kv::Currency rounded = curBAS_VAL(vb::Trim(vb::CStr(value)), mode);
        // Trailing zeros go: 12.50 is written "12.5", and zero is written "0", not empty text.
        result = strFormalizarValorBaseDatos(vb::Trim(vb::CStr(rounded)));
    });
    return result;
}

QString strCurrencyVAL_PAN(kv::Currency value, const QString& mode)
{
    QString result;
    vb::Trap trap(title("strCurrencyVAL_PAN"));
    trap.step([&] {
        QString sign, integer, fraction;
        voidTrocearNumero(strCurrencyVAL_BAS(value, mode), sign, integer, fraction, QStringLiteral("."));
        // Only "P" shows no decimals. A mode that is neither "P" nor "E" has been rounded to whole
        // units but is still shown with ",00".
        result = StrValorPantalla(sign, integer, fraction, mode == QLatin1String("P") ? 0 : 2, true);
    });
    return result;
}

QString strCurrencyBAS_PAN(const QString& text, const QString& mode)
{
    QString result;
    vb::Trap trap(title("strCurrencyBAS_PAN"));
    trap.step([&] { result = strCurrencyVAL_PAN(curBAS_VAL(text, mode), mode); });
    return result;
}

// Zero is shown as empty text. Surplus decimals are cut and not rounded, so callers round first,
// as strCurrencyVAL_PAN does through strCurrencyVAL_BAS.
QString StrValorPantalla(const QString& sign, const QString& integer, const QString& fraction, std::int16_t decimals,
    bool thousandsSeparators)
{
    QString result;
    vb::Trap trap(title("StrValorPantalla"));
    trap.step([&] {
        const QString shownSign = sign == QLatin1String("-") ? QStringLiteral("-") : QString();
        const QString i = strEliminarCerosIzquierda(strCeroSiVacio(integer));
        // Grouping works on the unsigned digits, because a sign would be counted as one of them.
        const QString grouped = thousandsSeparators ? strIncorporarSeparadoresDeMiles(i, QStringLiteral(".")) : i;
        if (decimals < 1) {
            if (vb::Val(i) != 0)
                result = shownSign + grouped;
            return;
        }
        // Trailing zeros are removed for the zero test and then refilled to the wanted width: "-",
        // "1234", "5" with 2 decimals gives "-1.234,50".
        QString f = strEliminarCerosDerecha(strCeroSiVacio(fraction));
        if (vb::Val(i) == 0 && vb::Val(f) == 0)
            return;
        if (f.size() > decimals)
            f.truncate(decimals);
        else if (f.size() < decimals)
            f += QString(decimals - f.size(), QLatin1Char('0'));
        result = shownSign + grouped + QLatin1Char(',') + f;
    });
    return result;
}

QString strCeroSiVacio(const QString& text)
{
    const QString t = vb::Trim(text);
    return t.isEmpty() ? QStringLiteral("0") : t;
}

QString strIncorporarSeparadoresDeMiles(const QString& text, const QString& separator)
{
    QString result;
    vb::Trap trap(title("strIncorporarSeparadoresDeMiles"));
    trap.step([&] {
        const QString t = vb::Trim(text);
        int counted = 0;
        for (int k = t.size() - 1; k >= 0; --k) {
            result.prepend(t.at(k));
            ++counted;
            // The test on k prevents a separator in front of the first digit: "123456" gives
            // "123.456".
            if (counted % 3 == 0 && k > 0)
                result.prepend(separator);
        }
    });
    return result;
}

namespace {

bool isDigitRun(QStringView s)
{
    for (QChar c : s)
        if (!esDigitoFormato(c))
            return false;
    return true;
}

// A plain number: optional sign, then digits with an optional [.,] and decimals, or [.,] and
// decimals; a single trailing line feed is admitted, as an end-anchored pattern admits it.
bool isPlainNumber(QStringView t)
{
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    if (!t.isEmpty() && (t.front() == QLatin1Char('+') || t.front() == QLatin1Char('-')))
        t = t.mid(1);
    qsizetype at = 0;
    while (at < t.size() && esDigitoFormato(t.at(at)))
        ++at;
    // Digits up to the end make a number only if there was at least one, so a lone sign or empty
    // text is refused.
    if (at == t.size())
        return at > 0;
    if (t.at(at) != QLatin1Char('.') && t.at(at) != QLatin1Char(','))
        return false;
    const QStringView decimals = t.mid(at + 1);
    // "12." and ".5" pass, "." alone does not, and "1.234,5" fails because its decimals contain a
    // comma.
    return isDigitRun(decimals) && (at > 0 || !decimals.isEmpty());
}

} // namespace

std::int32_t lngBAS_VAL(const QString& text)
{
    // The explicit view selects the other overload; passing text itself would call this function
    // again without end.
    return lngBAS_VAL(QStringView(text));
}

std::int32_t lngBAS_VAL(QStringView text)
{
    // Blank-trimmed view; no copy of the text.
    QStringView t(text);
    // Only blanks are removed; a leading tab stays and makes the text no plain number.
    while (!t.isEmpty() && t.front() == QLatin1Char(' '))
        t = t.mid(1);
    while (!t.isEmpty() && t.back() == QLatin1Char(' '))
        t.chop(1);
    // Text that is not a number gives 0 without a box. Past this point t has at least one
    // character, which the front() calls below need.
    if (!isPlainNumber(t))
        return 0;

    // Up to nine digits with an optional sign always fit: read them directly, nothing can fail.
    const bool signed_ = t.front() == QLatin1Char('+') || t.front() == QLatin1Char('-');
    const QStringView digits = signed_ ? t.mid(1) : t;
    if (digits.size() <= 9 && isDigitRun(digits)) {
        std::int32_t v = 0;
        for (QChar c : digits)
            v = v * 10 + (c.unicode() - '0');
        return t.front() == QLatin1Char('-') ? -v : v;
    }

    // Decimals, long numbers or a trailing line feed: rounded and range-checked as a double.
    static const QString kTitle = title("lngBAS_VAL");
    std::int32_t result = 0;
    vb::Trap trap(kTitle);
    trap.step([&] {
        QString number = t.toString();
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        result = vb::CLng(number.toDouble());
    });
    return result;
}

// A double holds every 32-bit whole number exactly, so nothing is lost in the wider return type.
double lngPAN_VAL(const QString& text) { return lngBAS_VAL(text); }

kv::Currency curPAN_VAL(const QString& text, const QString& mode)
{
    kv::Currency result;
    vb::Trap trap(title("curPAN_VAL"));
    trap.step([&] {
        QString sign, integer, fraction;
        // With "," as separator, dots are plain grouping: "1.234" is 1234 here, whereas curBAS_VAL
        // takes that dot as the decimal point.
        voidTrocearNumero(text, sign, integer, fraction, QStringLiteral(","));
        result = curCrearCurrency(sign, integer, fraction, mode);
    });
    return result;
}

QString insertarseparadordecimales(const QString& text, const QString& separator, std::int16_t n)
{
    QString result;
    vb::Trap trap(title("insertarseparadordecimales"));
    trap.step([&] {
        QString t = vb::Trim(text);
        if (n < 1) {
            result = t;
            return;
        }
        // A sign is no digit: it stays in front of the number, so "-5" reads as -0.05.
        QString sign;
        if (!t.isEmpty() && (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+'))) {
            sign = t.at(0);
            t.remove(0, 1);
        }
        int counted = 0;
        // Counts n characters from the right and puts the separator before them: "12345" with n 2
        // gives "123.45". Exactly n characters give ".45" with no leading zero, which
        // strFormalizarValorBaseDatos accepts.
        for (int k = t.size() - 1; k >= 0; --k) {
            result.prepend(t.at(k));
            ++counted;
            if (counted == n)
                result.prepend(separator);
        }
        // Shorter texts are filled with zeros after the separator: "5" with n 2 gives "0.05", and
        // empty text gives "0.00".
        if (counted < n)
            result = QLatin1Char('0') + separator + QString(n - counted, QLatin1Char('0')) + result;
        result.prepend(sign);
    });
    return result;
}

kv::Currency curFic_VAL(const QString& text, const QString& mode)
{
    kv::Currency result;
    vb::Trap trap(title("curFic_VAL"));
    trap.step([&] {
        // In mode "E" the last two digits of a file amount are its decimals, so "12345" becomes
        // "123.45"; in other modes the text is read as written.
        const QString t
            = isTwoDecimalMode(mode) ? insertarseparadordecimales(text, QStringLiteral("."), 2) : vb::Trim(text);
        result = curBAS_VAL(t, mode);
    });
    return result;
}

} // namespace kun
