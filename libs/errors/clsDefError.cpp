// clsDefError: severity words and their tests.
#include "clsDefError.h"

#include "clsGestorErrores.h"
#include "core/vb.h"

namespace gerr {

// Compares severity words after trimming and upper-casing them. booValidarTipoError rewrites the
// caller's string even when it answers false, while the three booEs tests share esTipo, which
// works on a copy and leaves m_strTipo as stored.
bool clsDefError::booValidarTipoError(QString& p_strTipo)
{
    p_strTipo = vb::UCase(vb::Trim(p_strTipo));
    return p_strTipo == clsGestorErrores::strCodigoGRAVE() || p_strTipo == clsGestorErrores::strCodigoAVISO()
        || p_strTipo == clsGestorErrores::strCodigoMENSAJE();
}

namespace {

bool esTipo(const QString& stored, const QString& word, const char* shortCode)
{
    const QString tipo = vb::UCase(vb::Trim(stored));
    // A stored " avi " becomes "AVI" and passes booEsAviso by its short code, a form
    // booValidarTipoError does not accept.
    return tipo == word || tipo == QLatin1String(shortCode);
}

} // namespace

bool clsDefError::booEsAviso(const clsGestorErrores& p_objGesErrores) const
{
    return esTipo(m_strTipo, p_objGesErrores.strCodigoAVISO(), "AVI");
}

bool clsDefError::booEsGrave(const clsGestorErrores& p_objGesErrores) const
{
    return esTipo(m_strTipo, p_objGesErrores.strCodigoGRAVE(), "GRV");
}

bool clsDefError::booEsMensaje(const clsGestorErrores& p_objGesErrores) const
{
    return esTipo(m_strTipo, p_objGesErrores.strCodigoMENSAJE(), "MEN");
}

} // namespace gerr
