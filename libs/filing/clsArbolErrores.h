// clsArbolErrores: validation errors gathered under named, nested groups, counted against a
// maximum, pruned of groups that hold no error and shown in the error tree window.
#pragma once

#include "clsGrupoErrores.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace forms {
class clsGesMSG;
}

namespace gpre {

class F_ARBOL_ERRORES;

class clsArbolErrores : public kv::Object {
public:
    clsArbolErrores();

    // Errors accepted so far by booAgregarError.
    std::int32_t lngNumErrores = 0;
    // Most errors the tree accepts.
    std::int32_t lngNumeroMaximoErrores = 500;
    // Set once an error was dropped because the maximum was reached.
    bool booDemasiadosErrores = false;
    // The groups (clsGrupoErrores) keyed by group key, in order of addition.
    kv::CollectionPtr colErrores;
    void setStrModelo(const QString& modelo) { m_strModelo = modelo; }

    // Empties the tree; the maximum stays.
    void Inicializar();
    // Adds a group under its trimmed, upper-cased key and links it to its parent, which must exist.
    void AgregarGrupo(const QString& p_strTexto, const QString& p_strClave, const QString& p_strClavePadre,
                      bool p_booDesplegado, const QString& p_strTipoGrupo);
    // Adds items (collections of message, field, value; shorter ones are padded in place) until
    // one is refused.
    void AgregarColeccionErrores(const QString& p_strClaveGrupo, const kv::CollectionPtr& p_colErrores);
    // Stores one error; true also when dropped at the maximum, false when the group is missing.
    bool booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion, const QString& p_strCampo,
                         const QString& p_strValor);
    // Prunes empty groups (unless told not to) and shows the window modally on this tree.
    void MostrarVentana(forms::clsGesMSG* p_objGesMensajes, bool p_booEliminarNodosVacios = true);
    // Removes every group that holds no error, directly or below it.
    void EliminarNodosVacios(forms::clsGesMSG* p_objGesMensajes);

    // Shows the window modally (replaced by tests).
    std::function<void(F_ARBOL_ERRORES&)> fnMostrarModal;

private:
    QString m_strModelo;
};

using clsArbolErroresPtr = std::shared_ptr<clsArbolErrores>;

} // namespace gpre
