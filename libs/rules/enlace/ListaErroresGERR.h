// An error list of the error manager seen through the rules' interface.
#pragma once

#include "GesValServicios.h"
#include "clsListaErrores.h"

#include <functional>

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
        return agregar(*m_lista, codigo, objeto, campo, valorCampo);
    }

    static bool agregar(gerr::clsListaErrores& lista, std::int32_t codigo, const QString& objeto,
                        const QString& campo, const QString& valorCampo)
    {
        return lista.booAgregarError(codigo, objeto, 0, campo, QString(), 0, 0, valorCampo);
    }

private:
    gerr::ListaErroresPtr m_lista;
};

// The same, with the list made by the maker only when the first error comes or when asked for:
// most records have no error. When the maker gives no list, the error is not kept.
class ListaErroresDiferida final : public ListaErrores {
public:
    explicit ListaErroresDiferida(std::function<gerr::ListaErroresPtr()> crear)
        : m_crear(std::move(crear))
    {
    }
    // The list, made now if no error came; nullptr when the maker gave none (it is asked once).
    const gerr::ListaErroresPtr& lista()
    {
        if (!m_pedida) {
            m_pedida = true;
            m_lista = m_crear();
        }
        return m_lista;
    }

    bool booAgregarError(std::int32_t codigo, const QString& objeto, const QString& campo,
                         const QString& valorCampo) override
    {
        const gerr::ListaErroresPtr& l = lista();
        return l && ListaErroresGERR::agregar(*l, codigo, objeto, campo, valorCampo);
    }

private:
    std::function<gerr::ListaErroresPtr()> m_crear;
    gerr::ListaErroresPtr m_lista;
    bool m_pedida = false;
};

} // namespace gesval
