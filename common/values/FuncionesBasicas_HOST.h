// Host character conversion: rewrites a text, one character for one, into the plain character
// set exchanged with the host system (upper-case letters without accents, Ñ, digits, blank and
// plain punctuation), judged by each character's Windows-1252 code.
#pragma once

#include <QString>

namespace fbas {

// Rewrites text in place. blankStar: "*" -> " "; parentheses: "<" ">" -> "(" ")"; blankHash:
// "#" -> " "; upperCase: a..z -> A..Z. Accented letters always lose their accent (lower case ones
// become upper case) and "ñ" always becomes "Ñ". True when every character was converted and the
// length is unchanged; a failure shows a box titled "booConvertir_Cadena_HOST".
bool booConvertir_Cadena_HOST(QString& text, bool blankStar, bool parentheses, bool blankHash, bool upperCase);
// Screen fields: star and hash blanked, angle brackets and plain lower case kept.
bool booConvertirCadenaHOSTPantalla(QString& text);
// Import lines and attached-document lines: all four rules on.
bool booConvertirCadenaHOST(QString& text);

} // namespace fbas
