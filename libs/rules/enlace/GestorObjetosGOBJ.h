// The program's object manager seen through the rules' interface.
#pragma once

#include "GesValServicios.h"
#include "clsgestorObjetos.h"

#include <memory>

namespace gesval {

class GestorObjetosGOBJ final : public GestorObjetos {
public:
    explicit GestorObjetosGOBJ(std::shared_ptr<gobj::clsgestorObjetos> gestor)
        : m_gestor(std::move(gestor))
    {
    }
    const std::shared_ptr<gobj::clsgestorObjetos>& gestor() const { return m_gestor; }

    bool RecuperarValor(const QString& objeto, const QString& propiedad, kv::Variant& valor,
                        const kv::CollectionPtr& instancia) override;
    bool booErrorDatoObligatorio(const QString& objeto, const QString& propiedad,
                                 const kv::CollectionPtr& instancia) override;
    void ObtenerListaPropiedades(const QString& objeto, const kv::CollectionPtr& lista) override;
    std::int32_t lngNumero(const QString& objeto, const QString& propiedad) override;

private:
    std::shared_ptr<gobj::clsgestorObjetos> m_gestor;
};

} // namespace gesval
