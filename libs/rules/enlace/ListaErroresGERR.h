// An error list of the error manager seen through the rules' interface.
#pragma once

#include "GesValServicios.h"
#include "clsListaErrores.h"

namespace gesval {

// Adds each error with object index 0, no extra field, field indexes 0 and no extra value,
// complementary text or additional values; the list normalises and checks it.
class ListaErroresGERR final : public ListaErrores {
public:
    explicit ListaErroresGERR(gerr::ListaErroresPtr lista)
        : m_lista(std::move(lista))
    {
    }
    const gerr::ListaErroresPtr& lista() const { return m_lista; }

    bool booAgregarError(std::int32_t codigo, const QString& objeto, const QString& campo,
                         const QString& valorCampo) override
    {
        return m_lista->booAgregarError(codigo, objeto, 0, campo, QString(), 0, 0, valorCampo);
    }

private:
    gerr::ListaErroresPtr m_lista;
};

} // namespace gesval
