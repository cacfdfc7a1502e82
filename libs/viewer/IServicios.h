// The services the caller of the document manager provides: zipping and unzipping files.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace giix {

class IServicios {
public:
    virtual ~IServicios() = default;
    // Runs an operation of a service with text parameters keyed by name; the service may append
    // error texts to errores. True on success.
    virtual bool booEjecutarServicio(const QString& servicio, const QString& operacion,
                                     const kv::CollectionPtr& parametros, kv::CollectionPtr& errores) = 0;
};

using ServiciosPtr = std::shared_ptr<IServicios>;

} // namespace giix
