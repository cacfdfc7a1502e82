// SQL literals shared by every module that writes SQL text: quoted texts, checked numbers, dates.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace dao {

// 'text' with every apostrophe doubled: the value cannot end the literal early.
QString quoteText(const QString& value);
// True for an optional "-", digits and optionally "." and digits: the only text written bare.
bool isNumberLiteral(const QString& text);
// The text itself when it is a number literal; empty optional otherwise.
std::optional<QString> numberLiteral(const QString& text);
// The text when it is a number literal; otherwise raises runtime error 13 (type mismatch).
QString checkedNumber(const QString& text);
// True for 'text' whose inner apostrophes are all doubled (a literal that quoteText could give).
bool isTextLiteral(const QString& text);
// A date as stored in the databases: 'yyyy-mm-dd' (with ' hh:mm:ss' when a time is given).
QString dateLiteral(const QDate& date);
QString dateLiteral(const QDateTime& dateTime);
// [name]: a table, query or column name in brackets (a "]" in the name raises error 5).
QString bracketName(const QString& name);
// A name without one pair of surrounding brackets: "[T]" -> "T".
QString unbracket(const QString& name);

} // namespace dao
