// Reading the records of a print-record file: a line is a record type, a colon and a content of
// properties written name='value' (or name="value"). A property list is a collection keyed by
// the upper-cased, trimmed property name whose items are collections of "PROPIEDAD",
// "DESCRIPCION_PROPIEDAD" and "VALOR".
#pragma once

#include "core/Collection.h"

#include <QString>

namespace giix {

// Adds a property under Trim(UCase(name)); a name already present shows its error in a box
// titled "AgregarPropiedad" and the list keeps the first value.
void AgregarPropiedad(kv::Collection& p_colPropiedades, const QString& p_strNombre, const QString& p_strDescripcion,
                      const QString& p_strValor);

// Splits a line at its first colon: the type (trimmed, upper-cased) before it and the whole
// content after it. False, with both empty and no message, when there is no colon or it comes first.
bool booDescomponerRegistroImpresion(const QString& p_strLinea, QString& p_strTipo, QString& p_strContenido);

// The properties of a record's content, in content order. A value runs from an apostrophe or a
// double quote to the next one of either; an unclosed value is dropped; what follows the last
// closing quote is ignored. Null after a run-time error (box "colObtenerValoresRegistro").
kv::CollectionPtr colObtenerValoresRegistro(const QString& p_strContenido);

// The "VALOR" of a property; "" with the information box "No se encontró la propiedad '<name>'."
// when the list does not hold it.
QString strPropiedadObjeto(const kv::CollectionPtr& p_colPropiedades, const QString& p_strNombre);

} // namespace giix
