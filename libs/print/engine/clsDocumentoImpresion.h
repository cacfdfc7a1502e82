// clsDocumentoImpresion: a printable document of the print definitions: its code, description and
// the mark names its pages may carry.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace giix {

class clsDocumentoImpresion : public kv::Object {
public:
    QString strCodigo;
    QString strDescripcion;

    // The registered mark names, each keyed by itself; nothing before the first assignment.
    kv::CollectionPtr colMarcasRegistradas() const { return m_marcas; }
    // Takes ID_DOCUMENTO, DESCRIPCION and MARCAS (names split at ","); false when a column is
    // missing, after a box titled "booAsignarPopiedades".
    bool booAsignarPopiedades(const kv::CollectionPtr& datos);
    // True when the name (trimmed, upper-cased) is registered; the empty name always is.
    bool booMarcaRegistrada(const QString& marca) const;

private:
    kv::CollectionPtr m_marcas;
};

using DocumentoPtr = std::shared_ptr<clsDocumentoImpresion>;

} // namespace giix
