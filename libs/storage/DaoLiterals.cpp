// SQL literal helpers.
#include "DaoLiterals.h"

#include "core/Error.h"

namespace dao {

QString quoteText(const QString& value)
{
    // Built in one text: the value's runs, each apostrophe written twice.
    QString out;
    // Enough for a value without apostrophes; each one found makes the text a character longer.
    out.reserve(value.size() + 2);
    out += QLatin1Char('\'');
    qsizetype from = 0;
    for (qsizetype at; (at = value.indexOf(QLatin1Char('\''), from)) >= 0; from = at + 1) {
        // The run includes its apostrophe and the next line adds the second: O'Brien gives O' and
        // ', then Brien.
        out += QStringView(value).mid(from, at + 1 - from);
        out += QLatin1Char('\'');
    }
    out += QStringView(value).mid(from);
    out += QLatin1Char('\'');
    return out;
}

bool isNumberLiteral(const QString& text)
{
    int i = 0;
    const int n = static_cast<int>(text.size());
    if (i < n && text.at(i) == QLatin1Char('-'))
        ++i;
    const int digitsStart = i;
    // Compared with 0 to 9 and not by isDigit(), which would let the digits of other scripts into
    // the SQL.
    while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
        ++i;
    if (i == digitsStart)
        return false;
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        const int fracStart = i;
        while (i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
            ++i;
        if (i == fracStart)
            return false;
    }
    // Anything left over refuses the text: 1e3 and "5 " fail here, while .5 and 5. have failed
    // above.
    return i == n;
}

std::optional<QString> numberLiteral(const QString& text)
{
    if (isNumberLiteral(text))
        return text;
    return std::nullopt;
}

QString checkedNumber(const QString& text)
{
    // The text is returned unchanged or not at all, so callers can put the result straight into a
    // statement.
    if (!isNumberLiteral(text))
        throw vb::Error(vb::errTypeMismatch);
    return text;
}

bool isTextLiteral(const QString& text)
{
    // The size test is needed because a single apostrophe both starts and ends the text.
    if (text.size() < 2 || !text.startsWith(QLatin1Char('\'')) || !text.endsWith(QLatin1Char('\'')))
        return false;
    const QString inner = text.mid(1, text.size() - 2);
    for (int i = 0; i < inner.size(); ++i) {
        if (inner.at(i) != QLatin1Char('\''))
            continue;
        if (i + 1 >= inner.size() || inner.at(i + 1) != QLatin1Char('\''))
            return false;
        // Steps over the second of a pair, so that it is not taken as the start of another: ''''
        // is accepted, ''' is not.
        ++i;
    }
    return true;
}

QString dateLiteral(const QDate& date)
{
    return QLatin1Char('\'') + date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
}

QString dateLiteral(const QDateTime& dateTime)
{
    // Midnight is written as the date alone, the form CDATE gives too.
    if (dateTime.time() == QTime(0, 0))
        return dateLiteral(dateTime.date());
    return QLatin1Char('\'') + dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('\'');
}

QString bracketName(const QString& name)
{
    // A bracketed name ends at the first "]" and has no escape for it.
    if (name.contains(QLatin1Char(']')))
        throw vb::Error(vb::errInvalidCall);
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString unbracket(const QString& name)
{
    // Only the outer pair goes: [[T]] gives [T].
    if (name.size() >= 2 && name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        return name.mid(1, name.size() - 2);
    return name;
}

} // namespace dao
