// Print helpers shared by the fields, the pages and the stored-page printing: fitting a text to a
// width in characters.
#pragma once

#include <QString>

namespace giix {

// "D" right, "C" centre, "I" left (code trimmed, upper-cased); any other code gives "". A width
// above 32767 shows the overflow in a box titled "Alinear" and gives "".
QString Alinear(const QString& codigo, const QString& texto, qint32 ancho);
// Blanks in front up to the width; a longer text keeps its rightmost characters.
QString strAlinearDerecha(const QString& texto, qint16 ancho);
// The missing blanks split with the right share rounded half to even, the odd one on the left;
// a longer text keeps its leftmost characters.
QString strCentrarTexto(const QString& texto, qint16 ancho);
// Blanks behind up to the width; a longer text keeps its leftmost characters.
QString strAlinearIzquierda(const QString& texto, qint16 ancho);
// A negative width gives each fitting helper's text unchanged.

} // namespace giix
