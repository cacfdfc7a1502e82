// clsGrupoErrores: one group of an error tree.
#include "clsGrupoErrores.h"

#include "core/Error.h"
#include "core/vb.h"

#include <QSet>
#include <vector>

namespace gpre {

clsGrupoErrores::clsGrupoErrores()
    : colHijos(kv::Collection::create())
    , colErrores(kv::Collection::create())
{
}

std::int16_t clsGrupoErrores::intImagen() const
{
    const QString tipo = vb::UCase(vb::Trim(strTipoGrupo));
    if (tipo == QLatin1String("ERROR"))
        return 1;
    if (tipo == QLatin1String("GRUPO"))
        return 2;
    if (tipo == QLatin1String("INFORMATIVO"))
        return 3;
    return 0;
}

void clsGrupoErrores::AgregarError(const QString& p_strMensaje, const QString& p_strCampo, const QString& p_strValor)
{
    auto item = kv::Collection::create();
    item->add(vb::Trim(p_strMensaje));
    item->add(vb::Trim(p_strCampo));
    item->add(vb::Trim(p_strValor));
    colErrores->add(item);
}

std::int32_t clsGrupoErrores::lngNumeroErrores(const kv::Collection& p_colErrores) const
{
    std::int64_t total = 0;
    const bool ok = vb::Trap(QStringLiteral("lngNumeroErrores")).step([&] {
        // The group's own errors plus its descendants', walked without recursion so deep chains
        // cannot exhaust the stack; a group met twice (a loop of keys) counts once.
        std::vector<const clsGrupoErrores*> pendientes{this};
        QSet<const clsGrupoErrores*> vistos{this};
        while (!pendientes.empty()) {
            const clsGrupoErrores* g = pendientes.back();
            pendientes.pop_back();
            total += g->colErrores->count();
            for (const kv::Variant& hijo : *g->colHijos) {
                const auto h = p_colErrores.item(hijo.toString()).toObjectAs<clsGrupoErrores>();
                if (!h)
                    throw vb::Error(vb::errTypeMismatch);
                if (!vistos.contains(h.get())) {
                    vistos.insert(h.get());
                    pendientes.push_back(h.get());
                }
            }
        }
        if (total > INT32_MAX)
            throw vb::Error(vb::errOverflow);
    });
    return ok ? static_cast<std::int32_t>(total) : 0;
}

void clsGrupoErrores::EliminarHijo(const QString& p_strClave)
{
    vb::Trap(QStringLiteral("Eliminar Hijo")).step([&] { colHijos->remove(vb::UCase(vb::Trim(p_strClave))); });
}

} // namespace gpre
