// clsDefObjeto: field lookup of a master object.
#include "clsDefObjeto.h"

#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gerr {

// Finds a field by its normalised name. A null collection, an absent key and an item that is not a
// clsDefCampo all end in the same message box and a null pointer, so callers must test the result.
DefCampoPtr clsDefObjeto::objCampo(QString& p_strNombreCampo) const
{
    p_strNombreCampo = vb::UCase(vb::Trim(p_strNombreCampo));
    if (colCampos && colCampos->contains(p_strNombreCampo)) {
        if (auto campo = colCampos->item(p_strNombreCampo).toObjectAs<clsDefCampo>())
            return campo;
    }
    platform::MsgBox(QStringLiteral("No existe el campo ") + p_strNombreCampo + QStringLiteral(" en el objeto ")
                         + vb::UCase(strNombre),
                     platform::vbInformation, QStringLiteral("Propiedad Obtener Campo"));
    return nullptr;
}

} // namespace gerr
