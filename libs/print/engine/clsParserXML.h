// clsParserXML: reads an XRP data file (the <FIELDS> list of <FIELD NAME=...><VALUE>...</VALUE>
// </FIELD> elements in which a document's data reach the print library) into a keyed collection.
//
// It is a scanner over the text, not an XML parser: NUL, TAB, LF and CR are dropped everywhere,
// no entity is decoded, and a field it cannot take apart is passed over. Failures are logged to
// the caller's error list (while the library's log switch is on).
#pragma once

#include "core/Collection.h"

#include <QString>

namespace giix {

class clsParserXML : public kv::Object {
public:
    // The fields in file order, keyed by name (case-insensitive). Each entry holds "NOMBRE" (the
    // NAME attribute upper-cased), "VALOR" (the value as written, with '"' and '\'' turned into
    // '#') and "PROPIEDADES" (every attribute as a record "NOMBRE"/"VALOR", keyed by name).
    // Null when the file cannot be read.
    kv::CollectionPtr colObtenerDatosXRP(const QString& ficheroXRP, kv::CollectionPtr& errores);

    // True when, both upper-cased, the first occurrence of the ending in the text is at its end.
    static bool booTerminaCon(const QString& texto, const QString& final);

private:
    // Takes the gathered text of one field apart and adds at most one entry.
    void AgregarCampoXRP(const QString& textoCampo, const kv::CollectionPtr& campos, kv::CollectionPtr& errores);
};

} // namespace giix
