// String functions ("Funciones generales de cadenas de caracteres").
#pragma once

#include "core/Collection.h"

#include <QString>

namespace kun {

// Splits text at the first separator into first and rest; false only for an empty text
// without separator. An empty separator means "|"; a longer one counts by its first character.
bool DividirCadena(const QString& text, QString separator, QString& first, QString& rest, bool trim = false);

// Splits a whole text into parts (emptied first); fills up with empty texts to a minimum count.
// With keyed true each part is added under its own text; a repeated part shows a box and is
// left out.
void DescomponerCadena(const QString& text, const QString& separator, kv::Collection* parts,
                       int minimumCount, bool trim, bool keyed);

} // namespace kun
