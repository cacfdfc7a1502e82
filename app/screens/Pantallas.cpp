// Routines the main program's edit windows share over the screen manager.
#include "Pantallas.h"

namespace tercio {

void AgregarOrden(const QString& p_strCampo, kv::Collection& p_colOrden, const QString& p_strTipoOrden)
{
    if (p_strCampo.trimmed().isEmpty())
        return;
    auto item = kv::Collection::create();
    item->add(p_strCampo.trimmed(), QStringLiteral("CAMPO"));
    item->add(p_strTipoOrden, QStringLiteral("TIPO_ORDEN"));
    p_colOrden.add(item);
}

} // namespace tercio
