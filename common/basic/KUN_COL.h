// Collections and delimited text files.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace kun {

// Removes every item; a null collection is left alone.
void VaciarColeccion(kv::Collection* collection);
inline void VaciarColeccion(const kv::CollectionPtr& c) { VaciarColeccion(c.get()); }

// Key test by trial insertion of the trimmed, upper-cased key; the collection is unchanged.
// A null collection counts as holding the key.
bool booExisteClaveColeccion(const QString& key, kv::Collection* collection);
// Key test by lookup of the trimmed, upper-cased key.
bool booExisteElemento(const QString& key, kv::Collection* collection);
// Replaces the item under a key without moving it; each failing step shows a box titled
// "SustituirElementoConClave".
void SustituirElementoConClave(kv::Collection* collection, const QString& key, const QString& value);

// Reads a delimited text file (cp1252, lines end at CR or CRLF) into keyed collections of records.
// Problems are appended to the error list as texts; the result is null on failure.
kv::CollectionPtr colCargarFicheroGenerico(const QString& path, const QString& separator,
                                           const QString& keyField, bool header,
                                           const QString& subKeyField, bool zeroAsEmpty,
                                           const QString& filterField, const QString& filterValue,
                                           kv::Collection* errors);

// Keys the values of a record by the header names; extra values are dropped.
void IndexarValores(kv::Collection* values, kv::Collection* header, kv::Collection* errors);

} // namespace kun
