// Helpers with the original runtime's text and number semantics.
#pragma once

#include "Currency.h"
#include "Variant.h"

#include <QDateTime>
#include <QString>

namespace vb {

// Removes leading and trailing blanks (spaces only; tabs and line ends stay).
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
// Trim's answer as a view into the text itself (nothing copied).
QStringView TrimView(QStringView s);
// Whether Trim(s) is "": the text holds nothing but blanks (the trimmed text is not made).
bool EsBlanco(const QString& s);
// Upper/lower case character by character; the length never changes ("ß" stays "ß").
QString UCase(const QString& s);
QString LCase(const QString& s);
// 1-based substring; start beyond the end gives ""; length < 0 means to the end. start < 1 is error 5.
QString Mid(const QString& s, int start, int length = -1);
QString Left(const QString& s, int length);
// At most `length` characters of the text, cut by whole characters: one fewer when the cut would
// split a surrogate pair (half an emoji cannot be stored or shown).
QString LeftWhole(const QString& s, int length);
QString Right(const QString& s, int length);
QString Space(int n);
QString String(int n, QChar c);
// 1-based position of what in s from start (exact comparison, or without case when noCase); 0 when absent.
// An empty what answers start (when start <= len + 1), as the runtime does.
int InStr(int start, const QString& s, const QString& what, bool noCase = false);
inline int InStr(const QString& s, const QString& what, bool noCase = false) { return InStr(1, s, what, noCase); }
// Last position of what at or before start (-1 = from the end); 0 when absent.
int InStrRev(const QString& s, const QString& what, int start = -1, bool noCase = false);
QString Replace(const QString& s, const QString& find, const QString& with);

// Numeric value of the leading number of a text: blanks, tabs and line feeds are skipped
// anywhere, an optional sign, digits, one "." and an exponent (E or D) are read; "," and any other
// character stop the reading; "&H"/"&O" prefixes read hexadecimal/octal. No number gives 0.
double Val(const QString& s);

// Rounding to integer, half to even, as the runtime's conversions; out of range is error 6.
std::int32_t CLng(double v);
std::int16_t CInt(double v);
// Whole part toward minus infinity, as Int().
double Int(double v);
// Whole part toward zero, as Fix().
double Fix(double v);

// The runtime's default text of a value, with the Spanish regional convention: "," before the
// decimals, no grouping, Booleans "Verdadero"/"Falso", dates dd/mm/yyyy[ hh:mm:ss], Empty and
// Null "" (CStr of Null is error 94 in the runtime; callers here always want "").
QString CStr(const kv::Variant& v);
QString CStr(double v);
QString CStr(kv::Currency v);

// Format of a number with a pattern of "0", "#", "." and "," placeholders (a subset of the
// runtime's Format). With regional true "." prints as "," and "," as "." (Spanish settings);
// rounding is half away from zero, as Format does.
QString FormatNumber(double v, const QString& pattern, bool regional = true);
QString FormatNumber(kv::Currency v, const QString& pattern, bool regional = true);
// Format of a date and time with dd, mm, yyyy, yy, hh, nn, ss and literal separators.
QString FormatDate(const QDateTime& v, const QString& pattern);

} // namespace vb
