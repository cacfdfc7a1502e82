// ClsAlmacenarMarcas: marks of a list window's rows.
#include "ClsAlmacenarMarcas.h"

#include "core/Error.h"

namespace listctl {

// Keeps the marks as texts in one keyed collection, which AsignarMarca fills, booRecuperarMarca
// reads without reporting anything, and Vaciar empties from the front.
void ClsAlmacenarMarcas::Vaciar()
{
    vb::Trap trap(QStringLiteral("Vaciar"));
    trap.step([&] {
        while (m_colMarcas.count() > 0)
            m_colMarcas.remove(1);
    });
}

void ClsAlmacenarMarcas::AsignarMarca(const QString& p_strKey, const QString& p_strMarca)
{
    vb::Trap trap(QStringLiteral("Asignar Marca"));
    trap.step([&] { m_colMarcas.add(p_strMarca, p_strKey); });
}

bool ClsAlmacenarMarcas::booRecuperarMarca(const QString& p_strKey, QString& p_strMarca) const
{
    // Written before the lookup, so the caller's previous text cannot survive as the mark.
    p_strMarca = QStringLiteral(" ");
    if (!m_colMarcas.contains(p_strKey))
        return false;
    p_strMarca = m_colMarcas.text(p_strKey);
    return true;
}

} // namespace listctl
