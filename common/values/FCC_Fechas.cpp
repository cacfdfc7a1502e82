// Date and time texts of the field conversions: dd-mm-yyyy and hh:mm:ss in memory and on screen,
// yyyy-mm-dd stored, yyyymmdd in files.
#include "FCC.h"

#include "FCC_internal.h"
#include "core/vb.h"

#include <QDate>
#include <QRegularExpression>

namespace fcc {

namespace {

// Splits dates and times into three numbers, checks them and writes them back in fixed widths.
// strNormalizarFecha is the centre of the date path: it splits with SepararFecha, has
// strFormatoFecha check the calendar, and is what strFechaBAS_MEM and strFechaConGuiones call
// after or before moving the pieces round. strFechaMEM_FIC stays outside that path and only
// reorders characters. Times take the shorter way from SepararHora to strNormalizarHora. Input
// that fails a check comes back as empty text, with no error raised.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool allDigits(const QString& text)
{
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    return true;
}

// A part of a date or a time: its whole number, or 0 when empty or beyond 32 bits.
std::int32_t partValue(const QString& digits)
{
    bool ok = false;
    const int v = digits.toInt(&ok);
    return ok ? v : 0;
}

// Applying it twice changes nothing, because windowed years are above 99; strNormalizarFecha
// relies on this when the same year passes through it again.
std::int32_t windowYear(std::int32_t year)
{
    if (year >= 0 && year <= 50)
        return year + 2000;
    if (year >= 51 && year <= 99)
        return year + 1900;
    return year;
}

QString twoDigits(std::int32_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

} // namespace

void SepararFecha(const QString& text, std::int32_t& day, std::int32_t& month, std::int32_t& year)
{
    QString t = text;
    // Bare digits get dashes first so one loop serves both forms: "050324" becomes "05-03-24" and
    // reads as 5, 3, 2024.
    if ((t.size() == 6 || t.size() == 8) && allDigits(t))
        t = t.left(2) + QLatin1Char('-') + t.mid(2, 2) + QLatin1Char('-') + t.mid(4);
    QString parts[3];
    int current = 0;
    // The index stops at 2, so extra separators cannot run past the array; other characters are
    // skipped without ending a part.
    for (QChar c : t) {
        if (isDigit(c))
            parts[current].append(c);
        else if (c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char('.'))
            current = current < 2 ? current + 1 : 2;
    }
    day = partValue(parts[0]);
    month = partValue(parts[1]);
    // A missing year counts as 0 and is therefore windowed to 2000: "5/3" gives 5, 3, 2000.
    year = windowYear(partValue(parts[2]));
}

QString strFormatoFecha(const QString& text)
{
    static const QRegularExpression dmy(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{1,4})$"));
    const QRegularExpressionMatch m = dmy.match(vb::Trim(text));
    if (!m.hasMatch())
        return {};
    const QDate date(windowYear(m.captured(3).toInt()), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return {};
    return twoDigits(date.day()) + QLatin1Char('-') + twoDigits(date.month()) + QLatin1Char('-')
        + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString strNormalizarFecha(const QString& text)
{
    const QString t = vb::Trim(text);
    if (t.isEmpty())
        return {};
    std::int32_t day = 0, month = 0, year = 0;
    SepararFecha(t, day, month, year);
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999)
        return {};
    const QString rebuilt = twoDigits(day) + QLatin1Char('/') + twoDigits(month) + QLatin1Char('/')
        + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    const QString formatted = strFormatoFecha(rebuilt);
    // A date the calendar refuses, such as 31/02/2024, comes back empty and splits into day 0,
    // which cannot equal a day already checked to be at least 1.
    std::int32_t day2 = 0, month2 = 0, year2 = 0;
    SepararFecha(formatted, day2, month2, year2);
    if (day2 != day || month2 != month || year2 != year)
        return {};
    return formatted;
}

QString strFechaBAS_MEM(const QString& text)
{
    const QString t = vb::Trim(text);
    if (t.size() != 10)
        return {};
    // Only the positions count: year at 0, month at 5, day at 8. The characters at 4 and 7 are not
    // looked at.
    return strNormalizarFecha(t.mid(8, 2) + QLatin1Char('-') + t.mid(5, 2) + QLatin1Char('-') + t.left(4));
}

QString strFechaConGuiones(const QString& text)
{
    const QString d = strNormalizarFecha(text);
    if (d.isEmpty())
        return {};
    return d.mid(6, 4) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.left(2);
}

QString strFechaMEM_FIC(const QString& text)
{
    const QString t = vb::Trim(text);
    if (t.size() != 8)
        return {};
    return t.mid(4, 4) + t.mid(2, 2) + t.left(2);
}

// Without a colon every digit goes to the hours, so "1230" reads as hour 1230 and
// strNormalizarHora answers "".
void SepararHora(const QString& text, std::int32_t& hours, std::int32_t& minutes, std::int32_t& seconds)
{
    QString parts[3];
    int current = 0;
    for (QChar c : text) {
        if (isDigit(c))
            parts[current].append(c);
        else if (c == QLatin1Char(':'))
            current = current < 2 ? current + 1 : 2;
    }
    hours = partValue(parts[0]);
    minutes = partValue(parts[1]);
    seconds = partValue(parts[2]);
}

QString strNormalizarHora(const QString& text)
{
    const QString t = vb::Trim(text);
    if (t.isEmpty())
        return {};
    std::int32_t h = 0, m = 0, s = 0;
    SepararHora(t, h, m, s);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return {};
    return twoDigits(h) + QLatin1Char(':') + twoDigits(m) + QLatin1Char(':') + twoDigits(s);
}

} // namespace fcc
