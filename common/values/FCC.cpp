// Field value conversions between stored (BAS), memory (MEM), screen (PAN) and file (FIC) forms.
#include "FCC.h"

#include "FCC_internal.h"
#include "core/Error.h"
#include "core/vb.h"

#include <algorithm>

namespace fcc {

namespace {

// Makes type codes, format names and flags compare equal whatever their case or surrounding
// blanks.
QString upperTrim(const QString& s) { return vb::UCase(vb::Trim(s)); }

} // namespace

// ---- Generic conversions ---------------------------------------------------------------------

QString strMEM_BAS(const kv::Variant& value, std::int32_t number)
{
    // The meaning of number depends on the type: decimals for a Currency, the longest text for a
    // String, and nothing for a Long, whose length matters just with zero fill, off here. A Long
    // or Currency of zero is stored as empty text, because zeros are not shown.
    QString result;
    vb::Trap trap(QStringLiteral("MEM->BAS"));
    trap.step([&] {
        switch (value.type()) {
        case kv::VarType::Long:
            result = strLongMEM_PAN(value.toLong(), number, false, false, false, false, false);
            break;
        case kv::VarType::Currency:
            result = strCurrencyMEM_BAS(value.toCurrency(), number);
            break;
        case kv::VarType::String:
            result = strStringMEM_PAN(value.toString(), number, QString(), false, false, false);
            break;
        case kv::VarType::Boolean:
            result = strBooleanMEM_PAN(value.toBool());
            break;
        default:
            detail::showUntreatable(QString::number(value.typeNumber()));
            break;
        }
        result = vb::Trim(result);
    });
    return result;
}

QString strMEM_PAN(const kv::Variant& value, std::int32_t length, std::int32_t decimals, bool showZero, bool zeroFill,
    bool thousandsSeparators, const QString& genericFormat, bool zerosLeft, bool zerosRight)
{
    QString result;
    vb::Trap trap(QStringLiteral("MEM->PAN"));
    trap.step([&] {
        switch (value.type()) {
        case kv::VarType::Long:
            // The zero-side flags change order here: this function takes left before right, the
            // functions it calls take right before left. Both are bool, so a swap would compile
            // unnoticed.
            result = strLongMEM_PAN(
                value.toLong(), length, showZero, thousandsSeparators, zeroFill, zerosRight, zerosLeft);
            break;
        case kv::VarType::Currency:
            // A Currency takes its size from decimals alone; length and the zero-fill flags do not
            // reach it.
            result = strCurrencyMEM_PAN(value.toCurrency(), thousandsSeparators, detail::toInt16(decimals), showZero);
            break;
        case kv::VarType::String:
            result = strStringMEM_PAN(value.toString(), length, genericFormat, zeroFill, zerosRight, zerosLeft);
            break;
        case kv::VarType::Boolean:
            result = strBooleanMEM_PAN(value.toBool());
            break;
        default:
            detail::showUntreatable(QString::number(value.typeNumber()));
            break;
        }
    });
    return result;
}

kv::Variant varPAN_MEM(QString& text, const QString& typeCode, std::int32_t length, std::int32_t decimals,
    const QString& genericFormat, bool pointAsComma, bool negativesAllowed)
{
    kv::Variant result;
    vb::Trap trap(QStringLiteral("PAN->MEM"));
    trap.step([&] {
        // text belongs to the caller and is changed in place: trimmed for each type and, for CUR
        // with pointAsComma, given its normalised separator too. The caller sees these changes
        // after the call.
        text = vb::Trim(text);
        const QString code = upperTrim(typeCode);
        if (code == QLatin1String("CUR")) {
            if (pointAsComma)
                text = strNormalizarSeparadorDecimal(text);
            kv::Currency v = curCurrencyPAN_MEM(text, decimals);
            // A refused negative becomes zero, not its absolute value: -5 gives 0. LNG below does
            // the same.
            if (!negativesAllowed && v.isNegative())
                v = kv::Currency();
            result = v;
        } else if (code == QLatin1String("LNG")) {
            std::int32_t v = lngLongPAN_MEM(text);
            if (!negativesAllowed && v < 0)
                v = 0;
            result = v;
        } else if (code == QLatin1String("STR")) {
            result = strStringPAN_MEM(text, length, genericFormat);
        } else if (code == QLatin1String("BOO")) {
            result = vb::UCase(text) == QLatin1String("S");
        } else {
            // An unknown code is reported, and the trimmed text is still handed back as the value.
            detail::showUntreatable(typeCode);
            result = text;
        }
    });
    return result;
}

// ---- Stored text to memory ---------------------------------------------------------------------

QString strStringBAS_MEM(const QString& text, std::int32_t length, const QString& typeCode)
{
    QString result;
    vb::Trap trap(QStringLiteral("(string) BAS -> MEM"));
    trap.step([&] {
        const QString t = vb::Trim(text);
        // Dates are recognised first and ignore length. For other types a length below 1 means no
        // limit. The cut text is trimmed again because the cut may fall just after a blank: "AB
        // CD" cut to 3 leaves "AB ", which becomes "AB".
        if (upperTrim(typeCode) == QLatin1String("FEC"))
            result = strFechaBAS_MEM(t);
        else if (length >= 1 && t.size() > length)
            result = vb::Trim(vb::LeftWhole(t, length));
        else
            result = t;
    });
    return result;
}

std::int32_t lngLongBAS_MEM(const QString& text, std::int32_t length)
{
    std::int32_t result = 0;
    vb::Trap trap(QStringLiteral("(long) BAS -> MEM"));
    trap.step([&] {
        // The length cuts the text before it is read as a number, so "12345" with length 3 gives
        // 123. The code TXT just has to differ from FEC, to stay out of the date branch.
        const QString t = strStringBAS_MEM(text, length, QStringLiteral("TXT"));
        if (!t.isEmpty())
            result = vb::CLng(vb::Val(t));
    });
    return result;
}

bool booBooleanBAS_MEM(const QString& text)
{
    bool result = false;
    vb::Trap trap(QStringLiteral("(boolean) BAS -> MEM"));
    // Length 0 leaves the text whole; "S" in either case is true, and other text, empty included,
    // is false.
    trap.step([&] { result = upperTrim(strStringBAS_MEM(text, 0, QStringLiteral("TXT"))) == QLatin1String("S"); });
    return result;
}

kv::Currency curCurrencyBAS_MEM(const QString& text, std::int32_t decimals)
{
    kv::Currency result;
    vb::Trap trap(QStringLiteral("(currency) BAS -> MEM"));
    trap.step([&] {
        QString t = upperTrim(text);
        if (t.isEmpty())
            return;
        // Stored amounts use ".", but curCurrencyPAN_MEM splits at the screen's separator, so the
        // last point is changed into it first. With "," as separator, "1234.5" becomes "1234,5".
        // Without this step the decimals would not be found.
        const QString separator = strSeparadorDecimal();
        if (separator != QLatin1String(".")) {
            const int at = t.lastIndexOf(QLatin1Char('.'));
            if (at >= 0)
                t.replace(at, 1, separator);
        }
        result = curCurrencyPAN_MEM(t, decimals);
    });
    return result;
}

// ---- Memory to stored text ---------------------------------------------------------------------

namespace {

// An amount's text: "-" when negative, its whole units (in threes from the right, the thousands
// separator between them, when one is given) and, with decimals (0..4 kept), the decimal separator
// and that many decimals, read from the rounded amount's scaled value (what its fixed text split
// into parts gives).
QString amountText(kv::Currency value, int kept, QStringView thousands, QStringView separator)
{
    // Rounded before anything is written, so the digits below can simply be cut off. The sign is
    // read from the rounded amount too: -0.001 with 2 decimals rounds to zero and gets no "-".
    const std::int64_t raw = curRedondear(value, static_cast<std::int16_t>(kept)).raw();
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart and negating
    // it as signed would overflow.
    const std::uint64_t magnitude
        = raw < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    const std::uint64_t scale = static_cast<std::uint64_t>(kv::Currency::Scale);
    // Twenty places hold the largest unsigned 64-bit number. The digits are filled from the back:
    // 1234 takes places 16 to 19 and leaves n at 4. The n == 0 test makes an amount below one unit
    // write a "0".
    char16_t whole[20];
    qsizetype n = 0;
    for (std::uint64_t units = magnitude / scale; n == 0 || units > 0; units /= 10)
        whole[19 - n++] = static_cast<char16_t>(u'0' + units % 10);
    const QStringView digits(whole + 20 - n, n);
    QString result;
    // Room for the sign, the digits, the separators between groups and the decimals, so that
    // appending need not reallocate. Seven digits need (7 - 1) / 3 = 2 separators.
    result.reserve(1 + n + (n - 1) / 3 * thousands.size() + separator.size() + kept);
    if (raw < 0)
        result += QLatin1Char('-');
    if (thousands.isEmpty()) {
        result += digits;
    } else {
        // A separator goes before a digit when the digits left, itself included, are a multiple of
        // three. For 1234567 that is at i = 1 (6 left) and i = 4 (3 left): 1, 234, 567. The i > 0
        // test keeps 123456 from starting with one.
        for (qsizetype i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                result += thousands;
            result += QChar(digits[i]);
        }
    }
    if (kept > 0) {
        result += separator;
        std::uint64_t fraction = magnitude % scale;
        // All four decimals are written, last one first, so leading zeros survive: a fraction of
        // 500 becomes "0500", and with 2 kept the text ends in "05".
        char16_t text[4];
        for (int i = 3; i >= 0; --i) {
            text[i] = static_cast<char16_t>(u'0' + fraction % 10);
            fraction /= 10;
        }
        result += QStringView(text, kept);
    }
    return result;
}

// The screen text without thousands separators, its decimal separator turned into ".". A
// separator holding no digit and no "-" stands only where it was put, so the text is then written
// with "." at once.
QString storedAmount(kv::Currency value, std::int32_t decimals)
{
    const std::int16_t wanted = detail::toInt16(decimals);
    const QString separator = strSeparadorDecimal();
    const bool soloSuyo = std::none_of(
        separator.cbegin(), separator.cend(), [](QChar c) { return c.isDigit() || c == QLatin1Char('-'); });
    // Zero is stored as empty text, as on the other path. The test looks at the amount before
    // rounding, so 0.001 with 2 decimals is not taken for zero and gives "0.00".
    if (soloSuyo)
        return value.isZero() ? QString() : amountText(value, detail::clampDecimals(wanted), {}, u".");
    // Reached when the separator contains a digit or "-". Replacing it may then also change
    // characters of the number itself, which is why the direct path above must not be used for
    // such separators: the two texts could differ.
    QString t = strCurrencyMEM_PAN(value, false, wanted, false);
    if (separator != QLatin1String("."))
        t.replace(separator, QStringLiteral("."));
    return t;
}

} // namespace

QString strCurrencyMEM_BAS(kv::Currency value, std::int32_t decimals)
{
    QString result;
    vb::Trap trap(QStringLiteral("MEM->BAS (currency)"));
    // Shares storedAmount with strCurrencyMEM_FIC, so a change there alters both the stored and
    // the file form.
    trap.step([&] { result = storedAmount(value, decimals); });
    return result;
}

// ---- Memory to screen --------------------------------------------------------------------------

QString strBooleanMEM_PAN(bool value) { return value ? QStringLiteral("S") : QStringLiteral("N"); }

namespace {

// Steps shared by the memory-to-screen and screen-to-memory text conversions; zero fill only when
// fill is true.
QString screenText(
    const QString& text, std::int32_t length, const QString& genericFormat, bool fill, bool zerosRight, bool zerosLeft)
{
    const QString t = vb::Trim(text);
    // Without a length the text is just trimmed; even the date and time formats are passed over.
    if (length < 1)
        return t;
    const QString format = upperTrim(genericFormat);
    // Dates and times leave before the length is applied, so they are neither cut nor filled.
    if (format == QLatin1String("FECHA"))
        return strNormalizarFecha(t);
    if (format == QLatin1String("HORA"))
        return strNormalizarHora(t);
    if (t.size() > length)
        return vb::Trim(vb::LeftWhole(t, length));
    // The empty test is needed because booSoloDigitos accepts empty text, which would otherwise
    // become a row of zeros. "42" with length 5 and zeros on the left gives "00042"; "4A" is left
    // as it is.
    if (fill && t.size() < length && !t.isEmpty() && booSoloDigitos(t)) {
        const QString zeros(length - t.size(), QLatin1Char('0'));
        QString r = t;
        if (zerosLeft)
            r.prepend(zeros);
        if (zerosRight)
            r.append(zeros);
        return r;
    }
    return t;
}

} // namespace

QString strStringMEM_PAN(const QString& text, std::int32_t length, const QString& genericFormat, bool zeroFill,
    bool zerosRight, bool zerosLeft)
{
    QString result;
    vb::Trap trap(QStringLiteral("MEM->PAN (string)"));
    trap.step([&] { result = screenText(text, length, genericFormat, zeroFill, zerosRight, zerosLeft); });
    return result;
}

QString strLongMEM_PAN(std::int32_t value, std::int32_t length, bool showZero, bool thousandsSeparators, bool zeroFill,
    bool zerosRight, bool zerosLeft)
{
    QString result;
    vb::Trap trap(QStringLiteral("LNG->PAN (long)"));
    trap.step([&] {
        const std::int32_t len = length < 0 ? 0 : length;
        // Leaves just the step, with result still empty: a zero that is not to be shown is blank,
        // even when zero fill is asked for.
        if (value == 0 && !showZero)
            return;
        QString t = QString::number(value);
        if (zeroFill && len >= 1) {
            // Widened to 64 bits before the sign is changed, since the lowest 32-bit value cannot
            // be negated in 32 bits.
            const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
            t = QString::number(magnitude);
            if (t.size() > len) {
                t.truncate(len);
            } else if (t.size() < len) {
                const QString zeros(len - t.size(), QLatin1Char('0'));
                // Left wins when both sides are asked for, and with neither the number stays
                // short. 42 with length 5 becomes "00042" on the left or "42000" on the right.
                if (zerosLeft)
                    t.prepend(zeros);
                else if (zerosRight)
                    t.append(zeros);
            }
        }
        // Comes after the fill, so the separators are put into the padded text and the result may
        // be longer than length.
        if (thousandsSeparators)
            t = strPonerSeparadoresMiles(t);
        result = t;
    });
    return result;
}

QString strCurrencyMEM_PAN(kv::Currency value, bool thousandsSeparators, std::int16_t decimals, bool showZero)
{
    QString result;
    vb::Trap trap(QStringLiteral("MEM->PAN (currency)"));
    trap.step([&] {
        const int kept = detail::clampDecimals(decimals);
        // Tests the amount before rounding, the same test storedAmount makes; the two must agree
        // for its two paths to give the same text.
        if (value.isZero() && !showZero)
            return;
        // amountText takes views of the separators. The temporary strings behind them live until
        // this statement ends, and the returned text is a copy, so no view outlives its string.
        result = amountText(value, kept, thousandsSeparators ? strSeparadorMiles() : QString(),
            kept > 0 ? strSeparadorDecimal() : QString());
    });
    return result;
}

// ---- Screen to memory --------------------------------------------------------------------------

kv::Currency curCurrencyPAN_MEM(const QString& text, std::int32_t decimals)
{
    kv::Currency result;
    vb::Trap trap(QStringLiteral("PAN->MEM (currency)"));
    trap.step([&] {
        const QString t = vb::Trim(text);
        // Blank text is zero, and the splitting below is not tried on it.
        if (t.isEmpty())
            return;
        QString sign, integer, fraction;
        voidSepararNumeroEnPartes(t, strSeparadorDecimal(), sign, integer, fraction, 4);
        const kv::Currency built = curFormarCurrency(sign, integer, fraction);
        // The amount is put together first and rounded as a whole, so a carry can reach the units:
        // 1.999 with 2 decimals becomes 2.00.
        result = curRedondear(built, static_cast<std::int16_t>(detail::clampDecimals(decimals)));
    });
    return result;
}

std::int32_t lngLongPAN_MEM(const QString& text)
{
    std::int32_t result = 0;
    vb::Trap trap(QStringLiteral("PAN->MEM (long)"));
    trap.step([&] { result = vb::CLng(vb::Val(text)); });
    return result;
}

QString strBooleanPAN_MEM(const QString& text)
{
    QString result;
    vb::Trap trap(QStringLiteral("PAN->MEM (boolean)"));
    // Gives the text CStr makes of a boolean, not "S" or "N". booFlagText compares with the same
    // CStr text, so the two must change together.
    trap.step([&] { result = vb::CStr(kv::Variant(upperTrim(text) == QLatin1String("S"))); });
    return result;
}

// An exact comparison: case and blanks count, and "S" itself is not the flag.
bool booFlagText(const QString& flagText) { return flagText == vb::CStr(kv::Variant(true)); }

QString strStringPAN_MEM(const QString& text, std::int32_t length, const QString& genericFormat)
{
    QString result;
    vb::Trap trap(QStringLiteral("PAN->MEM (string)"));
    // Fill is off, so the two zero-side flags have no effect; the text is still trimmed,
    // normalised as a date or time, or cut to length.
    trap.step([&] { result = screenText(text, length, genericFormat, false, false, false); });
    return result;
}

// ---- Memory to file ----------------------------------------------------------------------------

QString strCurrencyMEM_FIC(kv::Currency value, std::int32_t decimals)
{
    QString result;
    vb::Trap trap(QStringLiteral("MEM->FIC (currency)"));
    trap.step([&] { result = storedAmount(value, decimals); });
    return result;
}

QString strQuitarPuntoDecimal(const QString& text)
{
    QString result;
    vb::Trap trap(QStringLiteral("strQuitarPuntoDecimal"));
    trap.step([&] {
        const int at = text.indexOf(QLatin1Char('.'));
        if (at >= 0)
            result = text.left(at) + text.mid(at + 1);
    });
    return result;
}

bool booSoloDigitos(const QString& text)
{
    // Compares with '0' to '9' instead of using QChar::isDigit, which also accepts the digits of
    // other scripts. Empty text gives true, so a caller that needs at least one digit must test
    // for that itself.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// ---- Builds of other libraries -----------------------------------------------------------------

namespace gsql {
QString strLongMEM_PAN(std::int32_t value, std::int32_t length, bool showZero, bool thousandsSeparators, bool zeroFill)
{
    // Fixes the side of the fill: right off, left on. 7 with length 3 and zero fill gives "007".
    return fcc::strLongMEM_PAN(value, length, showZero, thousandsSeparators, zeroFill, false, true);
}
} // namespace gsql

namespace gxml {
QString strLongMEM_PAN(std::int32_t value, std::int32_t length, bool showZero, bool thousandsSeparators, bool zeroFill)
{
    // Goes through the gsql form, so a change to the fill side there applies here too.
    return gsql::strLongMEM_PAN(value, length, showZero, thousandsSeparators, zeroFill);
}

QString strStringMEM_PAN(const QString& text, std::int32_t length, const QString& genericFormat)
{
    QString result;
    vb::Trap trap(QStringLiteral("MEM->PAN (string)"));
    // Unlike fcc::strStringMEM_PAN this form has no zero fill, so short digit texts keep their
    // length; it takes the same steps as strStringPAN_MEM.
    trap.step([&] { result = screenText(text, length, genericFormat, false, false, false); });
    return result;
}
} // namespace gxml

} // namespace fcc
