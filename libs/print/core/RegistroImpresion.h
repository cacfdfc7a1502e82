// Property lists of print records and the reading of one record line of a print-record file: a
// record type, a colon and a content of properties written name='value' (or name="value").
//
// A property list is a collection of items keyed by the upper-cased, trimmed name; each item holds
// "PROPIEDAD" (the name as given), "DESCRIPCION_PROPIEDAD" and "VALOR".
#pragma once

#include "core/Collection.h"

#include <QString>

namespace giix {

// The title of boxes of the print library that carry no title of their own.
inline const QString& strTituloLibreria()
{
    static const QString t = QStringLiteral("KVM10_GIIX");
    return t;
}

// The keys of a property item, and the item itself.
inline const QString kClavePropiedad = QStringLiteral("PROPIEDAD");
inline const QString kClaveDescripcionPropiedad = QStringLiteral("DESCRIPCION_PROPIEDAD");
inline const QString kClaveValorPropiedad = QStringLiteral("VALOR");
kv::CollectionPtr colItemPropiedad(const QString& nombre, const QString& descripcion, const QString& valor);

// Adds a property under Trim(UCase(name)); a name already present shows the error (box
// "AgregarPropiedad") and the list keeps its first value.
void AgregarPropiedad(const kv::CollectionPtr& lista, const QString& nombre, const QString& descripcion,
                      const QString& valor);
// A property's value; "" after a box naming it when the list lacks it.
QString strPropiedadObjeto(const kv::CollectionPtr& lista, const QString& nombre);
void strPropiedadObjeto(const kv::CollectionPtr& lista, const QString& nombre, const QString& valor);

// Splits "type:content" at the first colon (type upper-cased, trimmed); false when the colon is
// missing or first.
bool booDescomponerRegistroImpresion(const QString& linea, QString& tipo, QString& contenido);
// The properties of a record's content; a value closes at either quote; an unclosed value is
// dropped; a repeated name keeps its first value. Null after a run-time error (box
// "colObtenerValoresRegistro").
kv::CollectionPtr colObtenerValoresRegistro(const QString& contenido);

} // namespace giix
