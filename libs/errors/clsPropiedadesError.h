// clsPropiedadesError: a flat record of one registered error's properties, descriptions resolved.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace gerr {

class clsPropiedadesError : public kv::Object {
public:
    QString strObjeto_Nombre;
    QString strObjeto_Descripcion;
    QString strObjeto_Index;
    QString strCampo_Nombre;
    QString strCampo_Index;
    QString strCampo_Descripcion;
    QString strCampo_Valor;
    QString strCampoAdicional_Nombre;
    QString strCampoAdicional_Index;
    QString strCampoAdicional_Descripcion;
    QString strCampoAdicional_Valor;
    QString strError_Tipo;
    std::int32_t strError_Codigo = 0; // a number, whatever its name says
    QString strError_Descripcion;
    QString strTextoComplementario;
    kv::CollectionPtr colValoresAdicionales;
};
using PropiedadesErrorPtr = std::shared_ptr<clsPropiedadesError>;

} // namespace gerr
