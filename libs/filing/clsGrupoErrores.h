// clsGrupoErrores: one group of an error tree — its key, its parent's key, the keys of its
// children, its description, type and expanded state, and its own errors (message, field, value).
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace gpre {

class clsGrupoErrores : public kv::Object {
public:
    clsGrupoErrores();

    QString strClave;
    QString strClavePadre;
    QString strDescripcion;
    bool booDesplegado = false;
    // "ERROR", "GRUPO", "INFORMATIVO" or any other text.
    QString strTipoGrupo;
    // Keys of the child groups, each item keyed by itself.
    kv::CollectionPtr colHijos;
    // Error items: collections of three texts (message, field, value).
    kv::CollectionPtr colErrores;

    // 1 error, 2 group, 3 information, 0 for any other type.
    std::int16_t intImagen() const;
    // Appends an error item of the three texts, trimmed.
    void AgregarError(const QString& p_strMensaje, const QString& p_strCampo, const QString& p_strValor);
    // Errors of the group and of every group below it (p_colErrores: the tree's list of groups);
    // 0 after a failure, shown in a box titled "lngNumeroErrores".
    std::int32_t lngNumeroErrores(const kv::Collection& p_colErrores) const;
    // Removes a child key (trimmed, upper-cased); a failure shows a box titled "Eliminar Hijo".
    void EliminarHijo(const QString& p_strClave);
};

using clsGrupoErroresPtr = std::shared_ptr<clsGrupoErrores>;

} // namespace gpre
