// Error marks of a validated record.
#include "clsGestorMarcas.h"

#include "core/Error.h"
#include "platform/MsgBox.h"

namespace tercio {

void clsGestorMarcas::AgregarMarca(std::int32_t p_lngCodigoError, const QString& p_strMarca)
{
    try {
        // The key comes from strClaveMarca here and in strObtenerMarca; both must keep using it,
        // or registered marks would no longer be found.
        m_colMarcas.add(p_strMarca, strClaveMarca(p_lngCodigoError));
    } catch (const vb::Error& e) {
        platform::MsgBox(e.description(), platform::vbInformation, QString());
    }
}

QString clsGestorMarcas::strObtenerMarca(std::int32_t p_lngError) const
{
    const QString clave = strClaveMarca(p_lngError);
    // With only code 5 registered, as "A", 5 gives "A" and 6 gives the default, "@" unless the
    // field was changed.
    return m_colMarcas.contains(clave) ? m_colMarcas.text(clave) : strMarcaDefecto;
}

} // namespace tercio
