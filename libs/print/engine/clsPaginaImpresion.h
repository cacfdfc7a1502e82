// clsPaginaImpresion: one page of a print document: its pre-printed image, marks, lists (loaded
// with the page) and fields (loaded at first use and kept).
#pragma once

#include "clsDocumentoImpresion.h"
#include "clsListaImpresion.h"
#include "core/Collection.h"
#include "DaoDatabase.h"

#include <QString>

namespace giix {

class ClsProcesadorImpresion;

class clsPaginaImpresion : public kv::Object {
public:
    QString strDocumento;
    QString strCodigo;
    QString strDescripcion;
    QString strFichero;
    bool booVital = false;
    QString strTag;
    QString strOrientacion = QStringLiteral("V");
    QString strNumHoja;
    QString strAnexo;
    QString strEspecial;
    QString strIdPagFtoComun;

    // 2 landscape ("H"), 1 portrait.
    qint32 lngOrientacion() const;
    // The lists keyed "K_" + list id, in loading order (shared with the caller).
    kv::CollectionPtr colListasImpresion() const { return m_listas; }
    kv::CollectionPtr colListas() const { return m_listas; }
    bool booEsAnexo() const;
    // The list with that id (trimmed, upper-cased); nothing after a box when there is none.
    ListaPtr objListaImpresion(const QString& codigo) const;
    // A mark's value; "" after a plain box when the page has no such mark.
    QString strMarca(const QString& nombre) const;
    // Replaces a mark's value (as given); a plain box when the page has no such mark.
    void strMarca(const QString& nombre, const QString& valor);
    // Code, description, image file, "S"/"N" vital and tag joined by tabs.
    QString strPropiedadesGrid() const;
    // The grid line of the n-th field; "" when there is none.
    QString strPropiedadesCampos(ClsProcesadorImpresion& pi, qint32 n);

    // Printing (on the processor's output).
    // The pre-printed image and every field's test datum; the page is not ended.
    void ImprimirPaginaPrueba(ClsProcesadorImpresion& pi);
    // Prints the page when it must (always, vital, list data, or a vital field with a value) and
    // ends it; a new-kind list without data keeps the page from printing.
    void ImprimirPag(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos, bool imprimirSiempre = false,
                     const kv::CollectionPtr& datosListas = {}, bool* paginaImpresa = nullptr);
    // One listing page of up to `maximo` rows taken from the front of the rows; not ended.
    void ImprimirListado(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos, const kv::CollectionPtr& filas,
                         qint32 maximo, qint32 salto = 200);
    // An annex page of loose field descriptions, emptied as they print; not ended.
    void ImprimirAnexo(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos);
    void ImprimirPreImpreso(ClsProcesadorImpresion& pi);

    // Library-internal.
    void ImprimirContenidoPagina(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos,
                                 const kv::CollectionPtr& datosListas);
    void ImprimirContenidoListado(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos,
                                  const kv::CollectionPtr& filas, qint32 maximo, qint32 salto);
    QString strRutaPreimpreso(const ClsProcesadorImpresion& pi) const;
    // Sets the page from a page row of a document, then its marks and lists; false after a failure.
    bool AsignarPropiedades(const dao::DatabasePtr& dtb, const clsDocumentoImpresion& documento,
                            const kv::CollectionPtr& fila, const QString& tablaListas, const QString& tablaCampos);
    bool booAsignarMarcas(const QString& marcas, const clsDocumentoImpresion& documento);
    bool booAgregarMarca(const QString& nombre, const QString& valor);
    bool booCargarListas(const dao::DatabasePtr& dtb, const clsDocumentoImpresion& documento,
                         const QString& tablaListas, const QString& tablaCampos);
    // The page's fields outside new-kind lists, top to bottom and left to right, loaded once per
    // assignment; nothing when the load failed (the next call tries again).
    kv::CollectionPtr colCampos(ClsProcesadorImpresion& pi);

private:
    // True when a vital field has a value that is not blank.
    bool booCampoVitalConValor(ClsProcesadorImpresion& pi, const kv::CollectionPtr& datos);

    kv::CollectionPtr m_marcas;
    kv::CollectionPtr m_listas;
    kv::CollectionPtr m_campos = kv::Collection::create();
};

using PaginaPtr = std::shared_ptr<clsPaginaImpresion>;

} // namespace giix
