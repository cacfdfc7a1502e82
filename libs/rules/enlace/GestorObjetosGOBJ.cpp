// The program's object manager seen through the rules' interface.
#include "GestorObjetosGOBJ.h"

namespace gesval {

bool GestorObjetosGOBJ::RecuperarValor(const QString& objeto, const QString& propiedad, kv::Variant& valor,
                                       const kv::CollectionPtr& instancia)
{
    return m_gestor->RecuperarValor(objeto, propiedad, valor, instancia);
}

bool GestorObjetosGOBJ::booErrorDatoObligatorio(const QString& objeto, const QString& propiedad,
                                                const kv::CollectionPtr& instancia)
{
    return m_gestor->booErrorDatoObligatorio(objeto, propiedad, instancia);
}

void GestorObjetosGOBJ::ObtenerListaPropiedades(const QString& objeto, const kv::CollectionPtr& lista)
{
    m_gestor->ObtenerListaPropiedades(objeto, lista);
}

std::int32_t GestorObjetosGOBJ::lngNumero(const QString& objeto, const QString& propiedad)
{
    return m_gestor->lngNumero(objeto, propiedad);
}

} // namespace gesval
