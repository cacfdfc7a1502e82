/*
 * Cuts, searches, converts and formats text, numbers and dates, keeping no state between calls.
 * Positions are 1-based for the caller and 0-based for Qt, so the functions shift by one on the
 * way in and out, and 0 is left free to mean "not found". Values become text by two routes: CStr,
 * whose Variant form dispatches on the type held, and FormatNumber, which splits a value into
 * decimal digits and lets applyPattern round and lay them out, apart from a shortcut for
 * fixed-width counters. Rejected arguments and numbers out of range are thrown as Error.
 */
#include "vb.h"

#include "Error.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace vb {

namespace {

// The part of a text between its leading and trailing blanks; the text itself (shared, not
// copied) when it has none.
QString sinBlancos(const QString& s, bool delante, bool detras)
{
    const char16_t* p = QStringView(s).utf16();
    qsizetype b = 0;
    qsizetype e = s.size();
    if (delante)
        while (b < e && p[b] == u' ')
            ++b;
    // In a text of blanks only, the first loop has already brought b up to e, so this one stops at
    // once and the result is "".
    if (detras)
        while (e > b && p[e - 1] == u' ')
            --e;
    if (b == 0 && e == s.size())
        return s;
    return s.mid(b, e - b);
}

} // namespace

QString LTrim(const QString& s)
{
    return sinBlancos(s, true, false);
}

QString RTrim(const QString& s)
{
    return sinBlancos(s, false, true);
}

QString Trim(const QString& s)
{
    return sinBlancos(s, true, true);
}

// The view points into the caller's characters, so it must not outlive the text it was made from.
QStringView TrimView(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.sliced(b, e - b);
}

// An empty text counts as blank, since the loop finds nothing to object to.
bool EsBlanco(const QString& s)
{
    const char16_t* p = QStringView(s).utf16();
    for (qsizetype i = 0, n = s.size(); i < n; ++i)
        if (p[i] != u' ')
            return false;
    return true;
}

namespace {

// QChar::toUpper, answered in place for ASCII (where it maps only a-z).
inline QChar mayuscula(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= u'a' && u <= u'z' ? QChar(char16_t(u - (u'a' - u'A'))) : c;
    return c.toUpper();
}

// Four UTF-16 units in one word, and the lanes that hold a small letter (bit 0x80 of each lane):
// 0 when none does. Only for a word whose units are all ASCII, so that no sum carries out of
// its lane.
constexpr std::uint64_t kNoAscii = 0xFF80FF80FF80FF80ull;
constexpr std::uint64_t kBitLane = 0x0080008000800080ull;

// Both sums push a unit over 0x80 at a chosen letter: 'a' (0x61) + 0x1F = 0x80, while 'z' (0x7A) +
// 5 = 0x7F stays below and '{' (0x7B) + 5 reaches it. The largest ASCII unit gives 0x7F + 0x1F =
// 0x9E, which still fits its lane. The lanes are treated alike, so their order in the word does
// not matter.
inline std::uint64_t minusculas4(std::uint64_t w)
{
    const std::uint64_t desdeA = w + 0x001F001F001F001Full; // lane bit set: unit >= 'a'
    const std::uint64_t trasZ = w + 0x0005000500050005ull; // lane bit set: unit > 'z'
    return desdeA & ~trasZ & kBitLane;
}

} // namespace

// Works in two passes: the first looks for a unit that would change, and the second converts from
// there on in a copy. Each unit maps to one unit, which is why the length holds.
QString UCase(const QString& s)
{
    // Text already in capitals (the usual case for keys) is shared, not copied. Runs of four
    // ASCII units are looked at in one word; any other unit one by one.
    const char16_t* in = QStringView(s).utf16();
    const qsizetype n = s.size();
    qsizetype i = 0;
    for (; n - i >= 4; i += 4) {
        std::uint64_t w;
        std::memcpy(&w, in + i, sizeof w);
        if ((w & kNoAscii) != 0 || minusculas4(w) != 0)
            break;
    }
    // The word loop stops at a group with a small letter or a non-ASCII unit, or with fewer than
    // four units left. This loop then finds the exact unit, or runs to the end when nothing
    // changes, as with "ÑU".
    while (i < n && mayuscula(QChar(in[i])) == QChar(in[i]))
        ++i;
    if (i == n)
        return s;
    QString out = s;
    // The non-const data() detaches out from s, so the writes below do not reach the caller's
    // text.
    char16_t* c = reinterpret_cast<char16_t*>(out.data());
    for (; i < n; ++i) {
        if (n - i >= 4) {
            std::uint64_t w;
            std::memcpy(&w, c + i, sizeof w);
            if ((w & kNoAscii) == 0) {
                // Each small letter's lane loses 0x20 ('a' - 'A'): the lane bit shifted down twice.
                w -= minusculas4(w) >> 2;
                std::memcpy(c + i, &w, sizeof w);
                // Three here and one from the loop's own ++i make the four units just converted.
                i += 3;
                continue;
            }
        }
        c[i] = mayuscula(QChar(c[i])).unicode();
    }
    return out;
}

QString LCase(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        c = c.toLower();
    return out;
}

// The 1-based start becomes start - 1 for Qt: Mid("abcdef", 3, 2) takes two characters from index
// 2, "cd". A length past the end is cut at the end.
QString Mid(const QString& s, int start, int length)
{
    if (start < 1)
        throw Error(errInvalidCall);
    if (start > s.size())
        return {};
    return length < 0 ? s.mid(start - 1) : s.mid(start - 1, length);
}

// A length beyond the text gives the whole text; only a negative one is an error.
QString Left(const QString& s, int length)
{
    if (length < 0)
        throw Error(errInvalidCall);
    return s.left(length);
}

QString LeftWhole(const QString& s, int length)
{
    if (length < 0)
        throw Error(errInvalidCall);
    if (length >= s.size())
        return s;
    // The test above ensures that length is a valid index here. For "a" followed by an emoji
    // (three units), a length of 2 would fall between the two surrogates, so it drops to 1.
    if (length > 0 && s.at(length - 1).isHighSurrogate() && s.at(length).isLowSurrogate())
        --length;
    return s.left(length);
}

QString Right(const QString& s, int length)
{
    if (length < 0)
        throw Error(errInvalidCall);
    return s.right(length);
}

// A negative count gives "" instead of an error, and so it does in String.
QString Space(int n)
{
    return QString(qMax(0, n), QLatin1Char(' '));
}

QString String(int n, QChar c)
{
    return QString(qMax(0, n), c);
}

int InStr(int start, const QString& s, const QString& what, bool noCase)
{
    if (start < 1)
        throw Error(errInvalidCall);
    // Tested before the empty what, so an empty s answers 0 whatever is sought.
    if (start > s.size())
        return 0;
    if (what.isEmpty())
        return start;
    const int i = s.indexOf(what, start - 1, noCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return i < 0 ? 0 : i + 1;
}

// A match must end at or before start, not merely begin there: in "abcabc", seeking "abc" from 5
// answers 1, because the second one ends at 6.
int InStrRev(const QString& s, const QString& what, int start, bool noCase)
{
    if (start == 0 || start < -1)
        throw Error(errInvalidCall);
    if (start == -1)
        start = s.size();
    if (start > s.size())
        return 0;
    if (what.isEmpty())
        return start;
    // The last 0-based index at which what still fits before start. It must not go negative,
    // because lastIndexOf counts a negative position from the end of the text.
    const int from = start - what.size();
    if (from < 0)
        return 0;
    const int i = s.lastIndexOf(what, from, noCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    return i < 0 ? 0 : i + 1;
}

QString Replace(const QString& s, const QString& find, const QString& with)
{
    // QString::replace finds an empty text at every position and would insert with all through s.
    if (find.isEmpty())
        return s;
    QString out = s;
    return out.replace(find, with);
}

double Val(const QString& s)
{
    // A plain whole number of up to 15 digits, the usual stored text, is exact as a double.
    {
        const char16_t* p = QStringView(s).utf16();
        const qsizetype n = s.size();
        qsizetype i = n > 0 && (p[0] == u'-' || p[0] == u'+') ? 1 : 0;
        // Fifteen digits stay below 2^53, so neither the integer nor its conversion to double
        // loses anything. A lone sign or an empty text fails this test and falls through to the
        // general reader, which answers 0.
        if (n > i && n - i <= 15) {
            std::int64_t v = 0;
            qsizetype k = i;
            for (; k < n && p[k] >= u'0' && p[k] <= u'9'; ++k)
                v = v * 10 + (p[k] - u'0');
            if (k == n)
                return i == 1 && p[0] == u'-' ? -static_cast<double>(v) : static_cast<double>(v);
        }
    }
    QString t;
    t.reserve(s.size());
    for (QChar c : s)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            t.append(c);
    int i = 0;
    const int n = t.size();
    if (n >= 2 && t.at(0) == QLatin1Char('&')) {
        const QChar p = t.at(1).toUpper();
        int base = p == QLatin1Char('H') ? 16 : (p == QLatin1Char('O') ? 8 : 0);
        if (base == 0)
            return 0;
        qint64 v = 0;
        // Reads digits until one is not valid in the base: "&H1F" gives 1 * 16 + 15 = 31, and
        // "&O19" stops at the 9 and gives 1.
        for (i = 2; i < n; ++i) {
            bool ok = false;
            const int d = QString(t.at(i)).toInt(&ok, base);
            if (!ok)
                break;
            // A value past 64 bits is an overflow, as the runtime's, never a wrapped number.
            if (__builtin_mul_overflow(v, static_cast<qint64>(base), &v) || __builtin_add_overflow(v, d, &v))
                throw Error(errOverflow);
        }
        return static_cast<double>(v);
    }
    QString num;
    if (i < n && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        num.append(t.at(i++));
    bool digits = false;
    // isDigit also accepts the digits of other scripts, hence the ASCII limit.
    while (i < n && t.at(i).isDigit() && t.at(i).unicode() < 128) {
        num.append(t.at(i++));
        digits = true;
    }
    if (i < n && t.at(i) == QLatin1Char('.')) {
        num.append(t.at(i++));
        while (i < n && t.at(i).unicode() < 128 && t.at(i).isDigit()) {
            num.append(t.at(i++));
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < n && (t.at(i).toUpper() == QLatin1Char('E') || t.at(i).toUpper() == QLatin1Char('D'))) {
        QString exp = QStringLiteral("e");
        int j = i + 1;
        if (j < n && (t.at(j) == QLatin1Char('-') || t.at(j) == QLatin1Char('+')))
            exp.append(t.at(j++));
        bool expDigits = false;
        while (j < n && t.at(j).unicode() < 128 && t.at(j).isDigit()) {
            exp.append(t.at(j++));
            expDigits = true;
        }
        if (expDigits)
            num.append(exp);
    }
    if (num.endsWith(QLatin1Char('.')))
        num.chop(1);
    return num.toDouble();
}

// The finite test comes first because NaN would pass both range comparisons. nearbyint follows the
// current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives 4.
std::int32_t CLng(double v)
{
    if (!std::isfinite(v))
        throw Error(errOverflow);
    const double r = std::nearbyint(v);
    if (r > std::numeric_limits<std::int32_t>::max() || r < std::numeric_limits<std::int32_t>::min())
        throw Error(errOverflow);
    return static_cast<std::int32_t>(r);
}

std::int16_t CInt(double v)
{
    if (!std::isfinite(v))
        throw Error(errOverflow);
    const double r = std::nearbyint(v);
    // The range is tested on the rounded value: 32767.5 rounds to 32768 and overflows, while
    // -32768.5 rounds to -32768 and fits.
    if (r > std::numeric_limits<std::int16_t>::max() || r < std::numeric_limits<std::int16_t>::min())
        throw Error(errOverflow);
    return static_cast<std::int16_t>(r);
}

// Differs from Fix for negative fractions: -2.5 gives -3 here and -2 there.
double Int(double v)
{
    return std::floor(v);
}

double Fix(double v)
{
    return std::trunc(v);
}

QString CStr(double v)
{
    // Negative zero also compares equal to 0, so it prints without a sign.
    if (v == 0)
        return QStringLiteral("0");
    // Fifteen significant digits, as the runtime prints a Double.
    QString s = QString::number(v, 'g', 15);
    if (s.contains(QLatin1Char('e'))) {
        // Keep the runtime's exponent form: 1E+20, 1E-05.
        const int e = s.indexOf(QLatin1Char('e'));
        QString mant = s.left(e);
        QString ex = s.mid(e + 1);
        const QChar sign = ex.at(0) == QLatin1Char('-') ? QLatin1Char('-') : QLatin1Char('+');
        ex.remove(0, (ex.at(0) == QLatin1Char('-') || ex.at(0) == QLatin1Char('+')) ? 1 : 0);
        while (ex.size() < 2)
            ex.prepend(QLatin1Char('0'));
        s = mant + QLatin1Char('E') + sign + ex;
    }
    // Done last so that it serves both forms: 1.5e+20 has become "1.5E+20" by now and leaves as
    // "1,5E+20".
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString CStr(kv::Currency v)
{
    return v.toPlain(QLatin1Char(','));
}

QString CStr(const kv::Variant& v)
{
    switch (v.type()) {
    case kv::VarType::Empty:
    case kv::VarType::Null: return {};
    case kv::VarType::Integer:
    case kv::VarType::Long: return QString::number(v.toLong());
    case kv::VarType::Double: return CStr(v.toDouble());
    case kv::VarType::Currency: return CStr(v.toCurrency());
    case kv::VarType::Date: {
        const QDateTime d = v.toDate();
        // A date at exactly midnight prints without its time, so the text does not tell it from a
        // date that never had one. In Qt's patterns MM is the month and mm the minutes, unlike in
        // FormatDate.
        if (d.time() == QTime(0, 0))
            return d.toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case kv::VarType::String: return v.toString();
    case kv::VarType::Boolean: return v.toBool() ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
    case kv::VarType::Object: throw Error(errTypeMismatch);
    }
    return {};
}

namespace {

// Formats a non-negative decimal digit string (whole, fraction) into a numeric pattern.
QString applyPattern(bool negative, QString whole, QString frac, const QString& pattern, bool regional)
{
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const QString wholePat = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPat = dot < 0 ? QString() : pattern.mid(dot + 1);
    const bool group = wholePat.contains(QLatin1Char(','));
    int minWhole = 0;
    for (QChar c : wholePat)
        if (c == QLatin1Char('0'))
            ++minWhole;
    int minFrac = 0;
    int maxFrac = 0;
    for (QChar c : fracPat) {
        if (c == QLatin1Char('0')) {
            ++minFrac;
            ++maxFrac;
        } else if (c == QLatin1Char('#')) {
            ++maxFrac;
        }
    }
    // Round the fraction half away from zero at maxFrac digits.
    if (frac.size() > maxFrac) {
        const bool up = frac.at(maxFrac) >= QLatin1Char('5');
        frac = frac.left(maxFrac);
        if (up) {
            // Whole and fraction are joined so that a carry can cross the point. 9.995 at two
            // decimals: "999" turns into "000", gets a 1 in front, and "1000" splits into "10" and
            // "00". Any growth is on the left, so the fraction keeps its length.
            QString digits = whole + frac;
            int i = digits.size() - 1;
            while (i >= 0) {
                if (digits.at(i) == QLatin1Char('9')) {
                    digits[i] = QLatin1Char('0');
                    --i;
                } else {
                    digits[i] = QChar(digits.at(i).unicode() + 1);
                    break;
                }
            }
            if (i < 0)
                digits.prepend(QLatin1Char('1'));
            whole = digits.left(digits.size() - frac.size());
            frac = digits.right(frac.size());
        }
    }
    // Decimals beyond the "0" places are optional: with "0.0##", 1.500 prints as "1,5".
    while (frac.size() > minFrac && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // A zero whole part is dropped and comes back only if the pattern has a "0" for it: 0.5 gives
    // ",50" with "#.00" and "0,50" with "0.00".
    if (whole == QLatin1String("0"))
        whole.clear();
    while (whole.size() < minWhole)
        whole.prepend(QLatin1Char('0'));
    const QChar decSep = regional ? QLatin1Char(',') : QLatin1Char('.');
    const QChar grpSep = regional ? QLatin1Char('.') : QLatin1Char(',');
    if (group) {
        QString g;
        for (int i = 0; i < whole.size(); ++i) {
            // A separator goes in wherever the digits left are a multiple of three: "1234567" gets
            // one before the 2 and one before the 5.
            if (i > 0 && (whole.size() - i) % 3 == 0)
                g.append(grpSep);
            g.append(whole.at(i));
        }
        whole = g;
    }
    QString out = whole;
    // "0.##" of a whole number keeps its separator, as Format does.
    if (dot >= 0)
        out += decSep + frac;
    // A negative number rounded away to nothing loses its sign: -0.001 with "0.00" prints "0,00".
    bool allZero = true;
    for (QChar c : out)
        if (c.isDigit() && c != QLatin1Char('0'))
            allZero = false;
    if (negative && !allZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

} // namespace

// Starts from the decimal text of the amount, not from a double, so no binary error can tip the
// rounding. The split relies on the "." in that text.
QString FormatNumber(kv::Currency v, const QString& pattern, bool regional)
{
    const QString fixed = v.toFixed4();
    const bool neg = fixed.startsWith(QLatin1Char('-'));
    const QString body = neg ? fixed.mid(1) : fixed;
    const int dot = body.indexOf(QLatin1Char('.'));
    return applyPattern(neg, body.left(dot), body.mid(dot + 1), pattern, regional);
}

QString FormatNumber(double v, const QString& pattern, bool regional)
{
    // Infinity and NaN have no digits to lay out.
    if (!std::isfinite(v))
        throw Error(errOverflow);
    // A whole number, not negative and exact in a Double, in a pattern of zeros only (a counter of
    // fixed width): its digits padded with zeros to the pattern's length, as the pattern gives them.
    if (v >= 0 && v < 9007199254740992.0 && v == std::floor(v) && !pattern.isEmpty()
        && std::all_of(pattern.cbegin(), pattern.cend(), [](QChar c) { return c == QLatin1Char('0'); }))
        return QString::number(static_cast<qint64>(v)).rightJustified(pattern.size(), QLatin1Char('0'));
    const bool neg = v < 0;
    QString s = QString::number(std::fabs(v), 'f', 15);
    const int dot = s.indexOf(QLatin1Char('.'));
    // Keep only fifteen significant digits, the precision of a Double.
    QString whole = s.left(dot);
    QString frac = s.mid(dot + 1);
    // A lone "0" before the point is not a significant digit; 1234.5 has four, which leaves room
    // for eleven decimals.
    const int sig = whole == QLatin1String("0") ? 0 : whole.size();
    if (sig >= 15)
        frac.clear();
    else
        frac = frac.left(15 - sig);
    return applyPattern(neg, whole, frac, pattern, regional);
}

QString FormatDate(const QDateTime& v, const QString& pattern)
{
    QString out;
    const QString p = pattern;
    int i = 0;
    // Matches a token at i without regard to case and moves past it only on success, so the chain
    // below can try one after another.
    auto take = [&](const char* tok) {
        const QString t = QLatin1String(tok);
        if (p.mid(i, t.size()).compare(t, Qt::CaseInsensitive) == 0) {
            i += t.size();
            return true;
        }
        return false;
    };
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // "yyyy" must be tried before "yy", or a four-letter year would print as two short ones. "mm"
    // is always the month, and minutes are "nn". Whatever matches no token, a single "d" included,
    // is copied as it stands.
    while (i < p.size()) {
        if (take("yyyy"))
            out += QStringLiteral("%1").arg(v.date().year(), 4, 10, QLatin1Char('0'));
        else if (take("yy"))
            out += two(v.date().year() % 100);
        else if (take("dd"))
            out += two(v.date().day());
        else if (take("mm"))
            out += two(v.date().month());
        else if (take("hh"))
            out += two(v.time().hour());
        else if (take("nn"))
            out += two(v.time().minute());
        else if (take("ss"))
            out += two(v.time().second());
        else
            out += p.at(i++);
    }
    return out;
}

} // namespace vb
