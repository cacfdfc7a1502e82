#include "clsMarcasEspeciales.h"

#include "core/vb.h"

namespace pm {

QString clsMarcasEspeciales::strMarcaEstadistica(bool p_booZEL, const QString& p_strTipoOrigen,
                                                 bool p_booImportado) const
{
    try {
        if (!p_booZEL)
            return QStringLiteral("M");
        if (vb::UCase(vb::Trim(p_strTipoOrigen)) == QLatin1String("C"))
            return p_booImportado ? QStringLiteral("U") : QStringLiteral("V");
        return p_booImportado ? QStringLiteral("W") : QStringLiteral("X");
    } catch (...) {
        return {};
    }
}

} // namespace pm
