// clsCampo_XML: one element of the XML filing format, as a row of the format table describes it.
#pragma once

#include "core/Variant.h"
#include "core/vb.h"

#include <QString>
#include <cstdint>

namespace gxml {

class clsCampo_XML : public kv::Object {
public:
    QString strNombre;          // element name (also the keywords FCREAC, HCREAC, HASH, VERSION)
    std::int32_t lngLongitud = 0;
    std::int32_t lngContador = 0; // the value's key "K_" + counter in a value collection
    QString strVDefecto;        // "V": always empty; other text: fixed value; "": from the data
    QString strObjeto;
    QString strPropiedad;
    bool booImprimible = false; // IMP attribute
    bool booTratable = false;   // PRC attribute
    QString strFTO_XML;
    QString strTabla;           // data table whose records repeat the element; "" for the common part
    QString strFormatoNombre;   // number pattern of the record number appended to a repeated name
    bool booGenerable = false;  // false: the row makes no element
    bool booBiling = false;

    bool booCampoTabla() const { return !vb::Trim(strTabla).isEmpty(); }
};

} // namespace gxml
