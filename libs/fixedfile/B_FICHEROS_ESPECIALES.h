// Header texts of multi-file containers: a list of values in braces, "{a},{b},{c}".
#pragma once

#include "core/Collection.h"

#include <QString>

namespace gfic {

// The braced text of the values (each trimmed); "" on failure (box "Componer Registro").
QString strComponerCabecera(const kv::Collection& valores);
// The values of a braced text (the list is emptied first); a value still open at the end is
// dropped. False on failure (box "Descomponer Registro").
bool booDescomponerCabecera(const QString& texto, kv::Collection& valores);

} // namespace gfic
