// Text fitting helpers of the engine's general module: columns of fixed width.
#pragma once

#include <QString>

namespace gfic {

// The text fitted to width characters: padded with blanks on the right; a longer text is cut to
// its first width characters when cut is true and kept whole otherwise. A failure shows its
// description in a plain box and gives "".
QString strAjustarTexto(int width, const QString& text, bool cut);

// The number's decimal digits right-aligned in width characters ("" for 0, so a zero prints as
// blanks); a longer number keeps its leading characters.
QString strAjustarNumero(long long number, int width);

} // namespace gfic

namespace gfic {

// True when a text read from a format table is a number (blanks around it allowed, an optional
// sign, digits, an optional decimal part after "." or ","); the number goes to valor.
bool booTextoNumerico(const QString& text, double& valor);

} // namespace gfic
