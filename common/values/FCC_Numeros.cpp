// Number texts of the field conversions: separators, grouping, splitting, building and rounding
// amounts.
#include "FCC.h"

#include "FCC_internal.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace fcc {

namespace {

// Takes number texts apart, groups their digits, and builds and rounds Currency amounts.
// voidSepararNumeroEnPartes yields the sign, integer and fraction texts that curFormarCurrency
// joins; curRedondear does integer arithmetic on the raw value and uses that pair only near the
// ends of the range. The conversions run inside trap steps, so a failure leaves the caller with
// whatever the result held at that moment. The one shared state is this separator, which has to be
// read through strSeparadorDecimal because it is blank until then; the thousands separator is
// derived from it.
QString g_decimalSeparator; // blank until the first strSeparadorDecimal call

const QString kTooLarge = QStringLiteral("Importe demasiado grande");

bool esDigitoNumero(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A digit run as a whole amount; empty optional when beyond the Currency range. Anything but
// digits is a type mismatch, as the runtime's conversion of such a text.
std::optional<kv::Currency> wholeAmount(const QString& digits)
{
    for (QChar c : digits)
        if (!esDigitoNumero(c))
            throw vb::Error(vb::errTypeMismatch);
    return kv::Currency::parse(digits);
}

// 1 divided by 10 once per decimal, each division in double precision back to Currency.
kv::Currency unitOfPlace(int decimals)
{
    // curRedondear calls this with 0 to 3 decimals, which gives 1, 0.1, 0.01 or 0.001.
    kv::Currency unit = kv::Currency::fromUnits(1);
    for (int i = 0; i < decimals; ++i)
        unit = kv::Currency::fromDouble(unit.toDouble() / 10.0);
    return unit;
}

} // namespace

namespace detail {

int clampDecimals(int decimals) { return decimals < 0 ? 0 : (decimals > 4 ? 4 : decimals); }

std::int16_t toInt16(std::int32_t value)
{
    // The range is tested before the cast, which would otherwise wrap without notice: 40000 would
    // turn into -25536.
    if (value < -32768 || value > 32767)
        throw vb::Error(vb::errOverflow);
    return static_cast<std::int16_t>(value);
}

void showUntreatable(const QString& what)
{
    platform::MsgBox(QStringLiteral("Variable de tipo no tratable '") + what + QLatin1Char('\''),
        platform::vbInformation, QString());
}

} // namespace detail

QString strSeparadorDecimal()
{
    if (vb::Trim(g_decimalSeparator).isEmpty())
        g_decimalSeparator = QStringLiteral(",");
    return g_decimalSeparator;
}

QString strSeparadorMiles()
{
    return strSeparadorDecimal() == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
}

QString strPonerSeparadoresMiles(const QString& text)
{
    QString result;
    vb::Trap trap(QStringLiteral("Poner Separadores Miles"));
    trap.step([&] {
        QString t = vb::Trim(text);
        QString sign;
        // The sign comes off before grouping because it would count as a digit: "-123" would end
        // up as "-.123".
        if (!t.isEmpty() && t.at(0) == QLatin1Char('+')) {
            t = vb::Trim(t.mid(1));
        } else if (!t.isEmpty() && t.at(0) == QLatin1Char('-')) {
            t = vb::Trim(t.mid(1));
            sign = QStringLiteral("-");
        }
        const QString separator = strSeparadorMiles();
        int counter = 0;
        // Works from the right and puts a separator in only when a further character follows, so
        // "123" gets none and "1234567" becomes "1.234.567". Every character counts towards the
        // three, so the text must not be grouped already.
        for (int i = t.size() - 1; i >= 0; --i) {
            if (counter == 3) {
                result.prepend(separator);
                counter = 0;
            }
            result.prepend(t.at(i));
            ++counter;
        }
        if (!result.isEmpty())
            result.prepend(sign);
    });
    return result;
}

void voidSepararNumeroEnPartes(const QString& text, const QString& separator, QString& sign, QString& integer,
    QString& fraction, std::int16_t maxDecimals)
{
    // The outputs are cleared before text is read, so text must not be the same object as one of
    // them.
    sign.clear();
    integer.clear();
    fraction.clear();
    vb::Trap trap(QStringLiteral("Separar Numero en Partes"));
    trap.step([&] {
        QString t = vb::Trim(text);
        if (!t.isEmpty() && (t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+'))) {
            sign = t.at(0);
            // A blank replaces the sign instead of shortening the text; the loop below ignores it.
            t[0] = QLatin1Char(' ');
        }
        bool separatorMet = false;
        // After the first separator all digits belong to the fraction. With "," as separator,
        // "1.234,50" gives "1234" and "50", the dot being dropped. The comparison is with one
        // character at a time, so a longer separator would never match.
        for (QChar c : t) {
            if (esDigitoNumero(c))
                (separatorMet ? fraction : integer).append(c);
            else if (QString(c) == separator)
                separatorMet = true;
        }
        if (sign == QLatin1String("+"))
            sign.clear();
        // Missing parts become "0", so ",5" yields "0" and "5" and callers can index or convert
        // both parts without testing for empty text.
        if (integer.isEmpty())
            integer = QStringLiteral("0");
        if (fraction.isEmpty())
            fraction = QStringLiteral("0");
        // A maxDecimals of 0 or less leaves the fraction at full length.
        if (maxDecimals > 0 && fraction.size() > maxDecimals)
            fraction.truncate(maxDecimals);
    });
}

kv::Currency curFormarCurrency(const QString& sign, const QString& integer, const QString& fraction)
{
    kv::Currency result;
    vb::Trap trap(QStringLiteral("Formar Currency"));
    trap.step([&] {
        const QString s = vb::Trim(sign);
        const QString i = vb::Trim(integer);
        const QString f = vb::Trim(fraction);
        kv::Currency whole;
        if (!i.isEmpty()) {
            const auto read = wholeAmount(i);
            if (!read) {
                // The amount cannot be built without its integer part: answer 0.
                platform::MsgBox(kTooLarge, platform::vbInformation, QString());
                return;
            }
            whole = *read;
        }
        kv::Currency part;
        if (!f.isEmpty()) {
            const auto read = wholeAmount(f);
            // Unlike the integer part, an oversized fraction goes to the trap as a runtime
            // overflow; the result is still 0.
            if (!read)
                throw vb::Error(vb::errOverflow);
            part = *read;
            // One division per character keeps leading zeros significant: "05" goes 5, 0.5, 0.05.
            // Each step returns to Currency, so nothing finer than four decimals survives.
            for (int k = 0; k < f.size(); ++k)
                part = kv::Currency::fromDouble(part.toDouble() / 10.0);
        }
        kv::Currency sum;
        // Caught here and not by the trap, so that the user sees the amount message instead of the
        // runtime's description.
        try {
            sum = whole + part;
        } catch (const vb::Error&) {
            platform::MsgBox(kTooLarge, platform::vbInformation, QString());
            return;
        }
        // The sign goes on the finished sum, so "-", "1", "5" gives -1.5; negating only the whole
        // part would give -0.5.
        result = s == QLatin1String("-") ? -sum : sum;
    });
    return result;
}

kv::Currency curRedondear(kv::Currency value, std::int16_t decimals)
{
    kv::Currency result;
    vb::Trap trap(QStringLiteral("Redondear"));
    trap.step([&] {
        const int kept = detail::clampDecimals(decimals);
        if (kept == 4) {
            // Four decimals are the amount's own precision: nothing to round.
            result = value;
            return;
        }
        if (value.isZero())
            return;
        // Amounts well inside the range are rounded on their scaled value: the dropped digits
        // round the kept ones up from a half. Near the ends of the range the text steps below
        // keep their overflow handling.
        constexpr std::int64_t kDentro = 900'000'000'000'000'000;
        // The bound is about a tenth of the 64-bit range, so neither the negation nor adding
        // unidad, at most 10000, can overflow.
        if (value.raw() > -kDentro && value.raw() < kDentro) {
            std::int64_t unidad = 1;
            // The raw value counts ten-thousandths, so keeping 2 decimals makes unidad 100 and
            // keeping none makes it 10000.
            for (int i = kept; i < 4; ++i)
                unidad *= 10;
            const std::int64_t magnitud = value.raw() < 0 ? -value.raw() : value.raw();
            // For 1.2350 kept to 2 decimals, 12350 is cut to 12300; the remainder 50 reaches half
            // of 100, so 12400 results, or 1.24. Working on the magnitude makes -1.2350 give
            // -1.24.
            std::int64_t redondeado = magnitud - magnitud % unidad;
            if (magnitud % unidad >= unidad / 2)
                redondeado += unidad;
            result = kv::Currency::fromRaw(value.raw() < 0 ? -redondeado : redondeado);
            return;
        }
        // The magnitude is read from the text: the lowest amount has no opposite.
        const bool negative = value.isNegative();
        QString text = value.toFixed4();
        if (negative)
            text.remove(0, 1);
        // Four decimals follow the separator, so it stands fifth from the end; it becomes "," to
        // match the split below.
        text[text.size() - 5] = QLatin1Char(',');
        QString sign, integer, fraction;
        voidSepararNumeroEnPartes(text, QStringLiteral(","), sign, integer, fraction, 4);
        kv::Currency increment;
        if (fraction.size() > kept) {
            // The first dropped digit alone decides the rounding. With kept 0 the fraction becomes
            // empty, which curFormarCurrency reads as 0.
            const QChar dropped = fraction.at(kept);
            fraction.truncate(kept);
            if (dropped >= QLatin1Char('5'))
                increment = unitOfPlace(kept);
        }
        // Rounding up next to the limit can leave the Currency range; the addition then throws and
        // the answer stays 0.
        const kv::Currency rounded = curFormarCurrency(QString(), integer, fraction) + increment;
        result = negative ? -rounded : rounded;
    });
    return result;
}

QString strNormalizarSeparadorDecimal(const QString& text)
{
    QString result = text;
    vb::Trap trap(QString {});
    trap.step([&] {
        // A lone dot counts as the decimal sign even before three digits: "1.234" becomes "1,234",
        // while "1.234.567" stays as it is.
        if (!text.contains(QLatin1Char(',')) && text.count(QLatin1Char('.')) == 1)
            result.replace(QLatin1Char('.'), QLatin1Char(','));
    });
    return result;
}

} // namespace fcc
