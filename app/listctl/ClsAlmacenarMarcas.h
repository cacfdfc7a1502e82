// ClsAlmacenarMarcas: the marks a list window keeps for its rows, keyed by the window's own row
// names (compared without regard to case).
#pragma once

#include "core/Collection.h"

#include <QString>

namespace listctl {

class ClsAlmacenarMarcas {
public:
    // Removes every mark (failure: box "Vaciar").
    void Vaciar();
    // Adds the mark under the key; a key already stored keeps its first mark (box "Asignar Marca").
    void AsignarMarca(const QString& p_strKey, const QString& p_strMarca);
    // True and the mark when the key is stored; false and " " when it is not.
    bool booRecuperarMarca(const QString& p_strKey, QString& p_strMarca) const;

private:
    kv::Collection m_colMarcas;
};

} // namespace listctl
