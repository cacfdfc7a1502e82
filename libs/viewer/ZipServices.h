// The zip service of the document manager: "ZIP" with "COMPRIMIR" (the file "FICHERO" into the zip
// "FIC_ZIP"), "DESCOMPRIMIR" (the single member of "FIC_ZIP" into the file "FICHERO") and
// "DESCOMPRIMIR_CARPETA" (every member of "FIC_ZIP" into the folder "CARPETA").
//
// Member names that are absolute or step outside the folder refuse the whole zip; nothing is
// written outside the destination.
#pragma once

#include "IServicios.h"

namespace giix {

class ZipServices : public IServicios {
public:
    // Key of the error entry that says why an archive was refused for its size (past its declared
    // size, the client's limit or the free space), for the user's box.
    static inline const QString kMotivo = QStringLiteral("MOTIVO");

    bool booEjecutarServicio(const QString& servicio, const QString& operacion, const kv::CollectionPtr& parametros,
                             kv::CollectionPtr& errores) override;

private:
    bool booComprimir(const QString& fichero, const QString& zip, kv::CollectionPtr& errores);
    bool booDescomprimir(const QString& zip, const QString& fichero, kv::CollectionPtr& errores);
    bool booDescomprimirCarpeta(const QString& zip, const QString& carpeta, kv::CollectionPtr& errores);
};

} // namespace giix
