// clsImpresion: printing an attached document through the print engine. A document's long free
// text is cut into print lines; the lines that fit stay in the list of the normal page, the rest
// continue on annex pages, and the normal page shows how many annex sheets follow. The class keeps
// no state: each operation works on its arguments.
#pragma once

#include "IDocumentoAnexo.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace giix {
class ClsProcesadorImpresion;
class clsPaginaImpresion;
}

namespace anx {

class clsImpresion {
public:
    // Prints a normal page with the document's values; the lines of each list that do not fit are
    // filed in p_colListadosAnexos under the list's annex page code and list id (lines of lists
    // naming the same annex page are gathered there, none lost).
    void ImprimirPaginaNormal(giix::ClsProcesadorImpresion& p_objProcImp, giix::clsPaginaImpresion& p_objPagina,
                              const kv::CollectionPtr& p_colMAC, const QString& p_strTitulo,
                              const kv::CollectionPtr& p_colListadosAnexos);
    // The lists data of a normal page ({DATOS, TOTALES} per list id) as ImprimirPaginaNormal
    // prints it; the overflow goes to p_colListadosAnexos.
    kv::CollectionPtr colDatosListas(giix::clsPaginaImpresion& p_objPagina, const kv::CollectionPtr& p_colMAC,
                                     const kv::CollectionPtr& p_colListadosAnexos);
    // Prints an annex page with the given lines as the data of its first list.
    void ImprimirPaginaAnexo(giix::ClsProcesadorImpresion& p_objProcImp, giix::clsPaginaImpresion& p_objPagAnexo,
                             const kv::CollectionPtr& p_colMAC, const kv::CollectionPtr& p_colDetalles);
    // The print options dialog (administration copies hidden); True with place, date, printer and
    // copies when the user accepted.
    bool booRecuperarDatosImpresion(const ContextoPtr& p_ctx, const QString& p_strIdioma, QString& p_strLoc,
                                    QString& p_strFecha, QString& p_strImpresora, std::int16_t& p_intCop);

    // The text cut into lines of at most p_lngLongitud characters (a break at a blank keeps the
    // blank; CR LF ends a line), each upper-cased without accents, appended to p_colDestino. A
    // length below 1 appends the whole text as one line.
    static void TextoAColeccion(kv::Collection& p_colDestino, const QString& p_strTexto, std::int32_t p_lngLongitud);
    // Sheets needed for p_intLineas at p_intLineasHoja a sheet (0 without lines or sheet size).
    static std::int16_t CalcularNumeroHojas(std::int32_t p_intLineas, std::int32_t p_intLineasHoja);

    // The print options dialog the print asks; tests answer it.
    using PedirOpciones = std::function<bool(const ContextoPtr&, const QString& p_strIdioma, QString& p_strLoc,
                                             QString& p_strFecha, QString& p_strImpresora, QString& p_strCopias)>;
    static void setPedirOpciones(PedirOpciones p_pedir);
};

// The print of a document window: loads and validates the whole document (an incomplete or
// invalid document prints nothing and says why), asks the print options, writes place and date
// into the signature field, records the normal pages and the annex pages that received lines into
// a print-record file and prints that file once per copy on the chosen printer. False when nothing
// was printed.
bool booImprimirDocumento(IDocumentoAnexo& p_objDocumento, const QString& p_strIdioma, const QString& p_strTitulo);

} // namespace anx
