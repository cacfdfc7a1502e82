// The managers the attached-documents library shares while one document is shown: one context
// object, made by the start-up and dropped by the shutdown, in place of module-wide globals.
#pragma once

#include "core/Variant.h"

#include <memory>

namespace gbd {
class clsInterfazAlmacDAO36;
}
namespace gmen {
class clsGestorMensajes;
}
namespace roza {
class clsGestorPantallas;
}
namespace gobj {
class clsgestorObjetos;
}
namespace gsql {
class clsGestorConexSQL;
}
namespace giix {
class ClsProcesadorImpresion;
}

namespace anx {

class clsContextoAnexos : public kv::Object {
public:
    ~clsContextoAnexos() override;

    // Storage interface over ANX10.MDB, shared and writable.
    std::shared_ptr<gbd::clsInterfazAlmacDAO36> gobjInterfazBD;
    // Messages of ANX10.MDB, group "CON" held whole.
    std::shared_ptr<gmen::clsGestorMensajes> gobjGestorMensajes;
    std::shared_ptr<roza::clsGestorPantallas> gobjGestorPantallas;
    std::shared_ptr<gobj::clsgestorObjetos> gobjGestorObjetos;
    std::shared_ptr<gsql::clsGestorConexSQL> gobjGestorSQL;
    // Print definitions of the document being shown.
    std::shared_ptr<giix::ClsProcesadorImpresion> gobjProcesadorImpresion;

    // Drops every manager in the shutdown's order (the database closes with the storage
    // interface; the print engine first deletes its temporary folders). Errors are ignored.
    void Liberar();
    // True while any manager is held.
    bool booActivo() const;
};

using ContextoPtr = std::shared_ptr<clsContextoAnexos>;

} // namespace anx
