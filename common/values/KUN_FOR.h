// Value formatting ("Funciones generales de conversión de formatos"): number texts taken apart,
// normalised and rebuilt between stored text (BAS), screen text (PAN), fixed-file field (FIC) and
// the value itself (VAL). The mode letter selects the precision of amounts: "E" two decimals,
// "P" whole units (every caller passes "E").
//
// A failure (Currency or 32-bit overflow) shows a box with the runtime's description titled
// "Funciones generales de conversión de formatos:<procedure>"; the procedure goes on, and what the
// failed step would have set keeps its previous value (amount readers answer 0).
#pragma once

#include "core/Currency.h"

#include <QString>
#include <cstdint>

namespace kun {

// Splits at the last occurrence of separator: sign "+" or "-", integer part without leading
// zeros, fraction part without trailing zeros; both parts "0" when they hold no digit.
void voidTrocearNumero(
    const QString& text, QString& sign, QString& integer, QString& fraction, const QString& separator);
// Splits with "," as separator, or "." when the text has no "," and exactly one "."; the raw
// digits of each side, sign "" / "+" / "-"; no zeros supplied or stripped.
void voidTrocearNumero(const QString& text, QString& sign, QString& integer, QString& fraction);

QString strEliminarCerosDerecha(const QString& text);
QString strEliminarCerosIzquierda(const QString& text);
// The digits of the text, or "0" when it has none.
QString strEliminarCaracteresNoNumericos(const QString& text);
// base ^ exponent in double precision; a negative exponent gives 0.
double lngPotencia(std::int32_t base, std::int16_t exponent);
// Value of fraction digits kept to n digits, half up on the dropped digits (may reach 1).
double strRedondearDecimales(const QString& digits, std::int16_t n);
// Amount from parts; the fraction is rounded to 2 decimals in mode "E", to whole units otherwise.
kv::Currency curCrearCurrency(
    const QString& sign, const QString& integer, const QString& fraction, const QString& mode);
// Any number text -> stored text: the last non-digit is the decimal separator; "0" for zero.
QString strFormalizarValorBaseDatos(const QString& text);
kv::Currency curBAS_VAL(const QString& text, const QString& mode);
QString strCurrencyVAL_BAS(kv::Currency value, const QString& mode);
// Amount -> screen text, grouped, 2 decimals ("P": none); zero gives "".
QString strCurrencyVAL_PAN(kv::Currency value, const QString& mode);
QString strCurrencyBAS_PAN(const QString& text, const QString& mode);
// Screen text from parts: "-1.234,50"; zero gives ""; the fraction is cut or padded, not rounded.
QString StrValorPantalla(const QString& sign, const QString& integer, const QString& fraction, std::int16_t decimals,
    bool thousandsSeparators);
// The trimmed text, or "0" when it is empty.
QString strCeroSiVacio(const QString& text);
QString strIncorporarSeparadoresDeMiles(const QString& text, const QString& separator);
// Whole number of a plain number text (optional sign, one "." or ","), halves to even; 0 when
// empty, not a number, or beyond 32 bits (with the overflow box).
std::int32_t lngBAS_VAL(const QString& text);
// The same for the characters a view shows.
std::int32_t lngBAS_VAL(QStringView text);
double lngPAN_VAL(const QString& text);
// Screen amount: only "," separates decimals, every other non-digit is dropped.
kv::Currency curPAN_VAL(const QString& text, const QString& mode);
// Puts separator before the last n characters: "12345" -> "123.45", "5" -> "0.05". A leading
// sign is kept in front and not counted: "-5" -> "-0.05".
QString insertarseparadordecimales(const QString& text, const QString& separator, std::int16_t n);
// Fixed-file field: mode "E" has two implied decimals ("012" -> 0.12).
kv::Currency curFic_VAL(const QString& text, const QString& mode);

} // namespace kun
