// clsDefObjeto and clsDefCampo: a master object of the declaration and the fields it defines.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace gerr {

class clsDefCampo : public kv::Object {
public:
    QString strNombre;
    QString strDesCas;
    QString strDesEus;
    std::int32_t lngOrden = 0;
};
using DefCampoPtr = std::shared_ptr<clsDefCampo>;

class clsDefObjeto : public kv::Object {
public:
    QString strNombre;
    QString strDesCas;
    QString strDesEus;
    std::int32_t lngOrden = 0;
    // clsDefCampo items keyed by field name, in load order.
    kv::CollectionPtr colCampos = kv::Collection::create();

    // Normalises the name in place (trimmed, upper case) and answers its field; none with the
    // box "No existe el campo ..." (title "Propiedad Obtener Campo") when it is not defined.
    DefCampoPtr objCampo(QString& p_strNombreCampo) const;
};
using DefObjetoPtr = std::shared_ptr<clsDefObjeto>;

} // namespace gerr
