// Field value conversions between the four forms of a value: stored text (BAS), in-memory Variant
// (MEM), screen text (PAN) and file text (FIC), with the number and date texts they build on.
//
// Forms per memory kind:
//   amount (Currency)   BAS "-1234.50" (zero = "")   PAN "-1.234,50"       FIC as BAS
//   whole number (Long) BAS "-42"      (zero = "")   PAN digits, zero fill and grouping as asked
//   flag (Boolean)      BAS "S"/"N"                  PAN "S"/"N"
//   text (String)       trimmed, cut to the length
//   date (String)       BAS yyyy-mm-dd   MEM/PAN dd-mm-yyyy   FIC yyyymmdd
//   time (String)       MEM/PAN hh:mm:ss
//
// Every procedure traps its own failures: a runtime error shows a box (information icon, the
// error's description, the procedure's title) and the procedure answers what it had built, i.e.
// the empty text, 0 or false for a failure on its first step.
#pragma once

#include "core/Currency.h"
#include "core/Variant.h"

#include <QString>
#include <cstdint>

namespace fcc {

// ---- Number texts ----------------------------------------------------------------------------

// The decimal separator: "," (set on the first call).
QString strSeparadorDecimal();
// The thousands separator: "." ("," only if the decimal separator were ".").
QString strSeparadorMiles();
// Groups a digit text in threes with the thousands separator, keeping a leading "-" and dropping
// a leading "+": "-1234" -> "-1.234". Empty text or a lone sign gives "".
QString strPonerSeparadoresMiles(const QString& text);
// Splits a number text into sign ("" or "-"), integer digits and fraction digits (both at least
// "0"); characters other than digits and the first separator are ignored. With maxDecimals > 0 the
// fraction is cut (not rounded) to that many digits.
void voidSepararNumeroEnPartes(const QString& text, const QString& separator, QString& sign, QString& integer,
    QString& fraction, std::int16_t maxDecimals);
// Builds an amount from its parts. An integer part or a sum beyond the Currency range shows
// "Importe demasiado grande" (empty title) and gives 0.
kv::Currency curFormarCurrency(const QString& sign, const QString& integer, const QString& fraction);
// Rounds half away from zero to 0..4 decimals (decimals outside that range are clamped).
kv::Currency curRedondear(kv::Currency value, std::int16_t decimals);
// A text without "," and with exactly one "." gets that "." turned into ","; others unchanged.
QString strNormalizarSeparadorDecimal(const QString& text);

// ---- Date and time texts ---------------------------------------------------------------------

// Splits a date written day first with "-", "/" or "." (or as 6/8 digits ddmmyy[yy]) into its
// numbers; unreadable parts are 0; years 0..50 become 2000..2050 and 51..99 become 1951..1999.
void SepararFecha(const QString& text, std::int32_t& day, std::int32_t& month, std::int32_t& year);
// Reads a dd/mm/yyyy calendar date and writes it dd-mm-yyyy; "" when it is no calendar date.
QString strFormatoFecha(const QString& text);
// Any accepted way of writing a date -> dd-mm-yyyy; "" when empty or invalid.
QString strNormalizarFecha(const QString& text);
// Stored yyyy-mm-dd (exactly 10 characters) -> dd-mm-yyyy; "" otherwise.
QString strFechaBAS_MEM(const QString& text);
// Any accepted date -> stored yyyy-mm-dd; "" when invalid.
QString strFechaConGuiones(const QString& text);
// 8-character ddmmyyyy -> yyyymmdd without validation; "" for other lengths.
QString strFechaMEM_FIC(const QString& text);
// Splits h:m:s into its numbers (missing or unreadable parts are 0).
void SepararHora(const QString& text, std::int32_t& hours, std::int32_t& minutes, std::int32_t& seconds);
// Any h[:m[:s]] -> hh:mm:ss; "" when empty or out of range.
QString strNormalizarHora(const QString& text);

// ---- Generic conversions ---------------------------------------------------------------------

// Memory value -> stored text. number = the text's length or the amount's decimals. A kind other
// than Long, Currency, String, Boolean shows "Variable de tipo no tratable '<kind number>'" and
// gives "".
QString strMEM_BAS(const kv::Variant& value, std::int32_t number);
// Memory value -> screen text, with the screen field's format.
QString strMEM_PAN(const kv::Variant& value, std::int32_t length, std::int32_t decimals, bool showZero, bool zeroFill,
    bool thousandsSeparators, const QString& genericFormat, bool zerosLeft, bool zerosRight);
// Screen text -> memory value of the type code "CUR", "LNG", "STR" or "BOO". Trims text in place
// (and, for "CUR" with pointAsComma, normalises its decimal point in place). Another code shows
// "Variable de tipo no tratable '<code>'" and gives the trimmed text as a String.
kv::Variant varPAN_MEM(QString& text, const QString& typeCode, std::int32_t length, std::int32_t decimals,
    const QString& genericFormat, bool pointAsComma, bool negativesAllowed);

// ---- Typed conversions -----------------------------------------------------------------------

// Stored text -> text: trimmed and cut to length (>= 1); type "FEC" reads a stored date.
QString strStringBAS_MEM(const QString& text, std::int32_t length, const QString& typeCode);
// Stored text -> Long (leading number, halves to even); beyond 32 bits: overflow box, 0.
std::int32_t lngLongBAS_MEM(const QString& text, std::int32_t length);
// Stored "S" (any case) -> true.
bool booBooleanBAS_MEM(const QString& text);
// Stored "1234.5" -> amount rounded to the decimals; "" gives 0.
kv::Currency curCurrencyBAS_MEM(const QString& text, std::int32_t decimals);
// Amount -> stored text with exactly the decimals (0..4) and "."; zero gives "".
QString strCurrencyMEM_BAS(kv::Currency value, std::int32_t decimals);
// true -> "S", false -> "N".
QString strBooleanMEM_PAN(bool value);
// Text -> screen text (screen build): trimmed; "FECHA"/"HORA" normalised when length >= 1; cut to
// length; an all-digit text zero-filled to the length on the left and/or right when asked.
QString strStringMEM_PAN(const QString& text, std::int32_t length, const QString& genericFormat, bool zeroFill,
    bool zerosRight, bool zerosLeft);
// Long -> screen text (screen build).
QString strLongMEM_PAN(std::int32_t value, std::int32_t length, bool showZero, bool thousandsSeparators, bool zeroFill,
    bool zerosRight, bool zerosLeft);
// Amount -> screen text "-1.234,50" with 0..4 decimals; exact zero with showZero off gives "".
QString strCurrencyMEM_PAN(kv::Currency value, bool thousandsSeparators, std::int16_t decimals, bool showZero);
// Screen text -> amount rounded to the decimals; grouping dots and other characters are ignored.
kv::Currency curCurrencyPAN_MEM(const QString& text, std::int32_t decimals);
// Screen text -> Long (leading number as vb::Val reads it, halves to even); overflow box and 0.
std::int32_t lngLongPAN_MEM(const QString& text);
// Whether the trimmed text is "S" (any case), as the runtime's text of a flag: vb::CStr(true)
// ("Verdadero") or vb::CStr(false) ("Falso"). Turn it back with booFlagText().
QString strBooleanPAN_MEM(const QString& text);
// The flag a strBooleanPAN_MEM text stands for.
bool booFlagText(const QString& flagText);
// Screen text -> text: as strStringMEM_PAN without zero fill.
QString strStringPAN_MEM(const QString& text, std::int32_t length, const QString& genericFormat);
// Amount -> file text: the stored text for the decimals.
QString strCurrencyMEM_FIC(kv::Currency value, std::int32_t decimals);
// The text without its first "." ("234.56" -> "23456"); a text without "." gives "".
QString strQuitarPuntoDecimal(const QString& text);
// True when every character is a digit 0..9 (the empty text too).
bool booSoloDigitos(const QString& text);

// Builds of the SQL-generation library: zero fill always puts the zeros in front.
namespace gsql {
QString strLongMEM_PAN(std::int32_t value, std::int32_t length, bool showZero, bool thousandsSeparators, bool zeroFill);
} // namespace gsql

// Builds of the XML library: the Long text as the SQL library's; the text never zero-filled.
namespace gxml {
QString strLongMEM_PAN(std::int32_t value, std::int32_t length, bool showZero, bool thousandsSeparators, bool zeroFill);
QString strStringMEM_PAN(const QString& text, std::int32_t length, const QString& genericFormat);
} // namespace gxml

} // namespace fcc
