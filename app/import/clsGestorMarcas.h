// clsGestorMarcas: the mark of each error code of one validated record, with a default mark for
// the codes that have none.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace tercio {

class clsGestorMarcas {
public:
    // The mark of an unregistered code.
    QString strMarcaDefecto = QStringLiteral("@");

    // Registers the mark of a code; a code already registered keeps its first mark (the
    // collection's duplicate-key error is shown in an information box).
    void AgregarMarca(std::int32_t p_lngCodigoError, const QString& p_strMarca);
    // The code's mark, or strMarcaDefecto.
    QString strObtenerMarca(std::int32_t p_lngError) const;

private:
    static QString strClaveMarca(std::int32_t p_lngCodigo) { return kv::key(p_lngCodigo); }

    kv::Collection m_colMarcas;
};

} // namespace tercio
