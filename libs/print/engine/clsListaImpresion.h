// clsListaImpresion: a block of repeating entries on a print definition page. A list of the new
// kind (CONTADOR 0) owns the fields that name it in LST_ID; one of the old kind is found through
// its guide field, a table field whose counter is the list's CONTADOR. On its additional page a
// list is loaded again as an external list, its element fields moved to ADI_PX/ADI_PY.
#pragma once

#include "core/Collection.h"
#include "DaoDatabase.h"

#include <QString>

namespace giix {

class ClsProcesadorImpresion;
class clsPaginaImpresion;

class clsListaImpresion : public kv::Object {
public:
    QString strID_Documento;
    QString strID_Pagina;
    QString strID_Lista;
    QString strID_PaginaDefinicion;
    qint32 lngContador = 0;
    qint32 lngLineas = 0;
    qint32 lngSalto = 0;
    QString strOrientacion;
    QString strID_PaginaAnexo;
    qint32 lngAdi_Px = 0;
    qint32 lngAdi_Py = 0;
    qint32 lngAdi_NumLineas = 0;
    qint32 lngSublista_Numero = 0;
    qint32 lngSublista_Salto = 0;
    QString strSublista_Tipo;
    QString strCampoLibre;

    bool booListaConAnexoPersonalizado() const;
    // Elements that fit on the list's page: (sub-lists) x lines.
    qint32 lngCapacidad() const { return (lngSublista_Numero + 1) * lngLineas; }
    // The field collection; nothing (after a box) when the fields were never loaded.
    kv::CollectionPtr colCampos() const;
    qint32 lngIncrementoX() const;
    qint32 lngIncrementoY() const;
    bool booNuevaVersion() const { return lngContador == 0; }
    bool booExterna() const { return strID_PaginaDefinicion != strID_Pagina; }

    // Loads the list from its row for a page, then its fields; boxes titled "booCargar".
    bool booCargar(const clsPaginaImpresion& pagina, const kv::CollectionPtr& propiedades, const dao::DatabasePtr& dtb,
                   const QString& tablaCampos);
    // Prints the list's data: "SIMPLE" data holds DATOS and TOTALES, "DETALLE" data one such pair
    // per sub-list. False when the data is malformed or an element failed.
    bool booImprimir(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos, bool recuperarPorContador = true);
    // Prints one element (or, with tipo "TOTAL", a totals entry) of sub-list s.
    bool booImprimirElementoLista(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos, qint32 subLista,
                                  qint32 numElemento, bool recuperarPorContador = true,
                                  const QString& tipoElemento = QStringLiteral("DETALLE"));

    // Library-internal.
    bool booCargarCampos(const dao::DatabasePtr& dtb, const QString& tablaCampos);
    bool booComprobarParametros(const kv::CollectionPtr& datos);

private:
    kv::CollectionPtr m_campos;
};

using ListaPtr = std::shared_ptr<clsListaImpresion>;

} // namespace giix
