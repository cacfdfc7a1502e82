// ClsProcesadorImpresion: the print processor. Started on a database of print definitions, it
// holds one document's pages (with their lists and fields), the print engine's messages and the
// print settings; printing goes through mode processors that share its pages.
#pragma once

#include "F_IMAGENES.h"
#include "F_PROCESADOR_DOC.h"
#include "SalidaImpresion.h"
#include "clsDocumentoImpresion.h"
#include "clsGesMSG.h"
#include "clsPaginaImpresion.h"
#include "core/Collection.h"
#include "DaoDatabase.h"

#include <QString>
#include <memory>

namespace giix {

class ClsProcesadorImpresion;
using ProcesadorPtr = std::shared_ptr<ClsProcesadorImpresion>;

class ClsProcesadorImpresion : public kv::Object {
public:
    enum ModoImpresion : qint32 { ModoNinguno = 0, ModoFichero = 1, ModoImpresora = 2 };

    ClsProcesadorImpresion();

    QString strSeparadorFicheroCarga = QStringLiteral("@");
    QString strGrupo;
    QString strIDContenido;
    // Job folders made by file-mode starts; shared with the mode processors.
    kv::CollectionPtr colCarpetasTemporales = kv::Collection::create();

    bool booModoGeneracionFicXML() const;
    kv::CollectionPtr colPaginas() const { return m_paginas; }
    // True for a test build (revision above 0).
    bool booDesarrollo() const { return m_appRevision > 0; }
    // "V" + major and minor, two digits each at least.
    QString strVersionAplicacion() const;

    // Loads the definitions of a document ("" for every document) from the database, the message
    // table and checks the image folder. False after a box naming what failed.
    bool booIniciar(const dao::DatabasePtr& dtb, const QString& idioma, const QString& documento,
                    const QString& carpetaWMF, const QString& codigoAplicacion, qint32 appMajor, qint32 appMinor,
                    qint32 appRevision, const QString& tablaDocumentos = QStringLiteral("MI_DEFIMP_DOCUMENTOS"),
                    const QString& tablaPaginas = QStringLiteral("MI_DEFIMP_PAGINAS"),
                    const QString& tablaCampos = QStringLiteral("MI_DEFIMP_CAMPOS"),
                    const QString& tablaListas = QStringLiteral("MI_DEFIMP_LISTAS"),
                    const QString& tablaMensajes = QStringLiteral("MI_MENSAJES_PROIMP"));

    const QString& strCarpetaWMF() const { return m_carpetaWMF; }
    const QString& strCodigoAplicacion() const { return m_codigoAplicacion; }
    void strImpresora(const QString& v);
    const QString& strImpresora() const { return m_impresora; }
    qint32 lngOrientacion() const { return m_orientacion; }
    // 1 or 2; any other value leaves the orientation and shows a box.
    void lngOrientacion(qint32 v);
    void TipoLetra(const QString& v);
    // The font name, "COURIER" when none is set.
    QString strTipoLetra() const;
    // "" sets 0; a text that is not a number leaves the size.
    void TamanoLetra(const QString& v);
    double dblTamanoLetra() const { return m_tamanoLetra; }
    void Copias(const QString& v);
    qint32 lngNumCopias() const { return m_numCopias; }

    qint32 lngNumPaginas() const;
    // Fields of the page with exactly this key; 0 when there is none.
    qint32 lngNumCampos(const QString& codigo);
    // Code of the n-th page (from 1); "" when there is none.
    QString strCodigoPagina(qint32 n) const;
    // The page (code trimmed, upper-cased); nothing after a plain box when there is none.
    PaginaPtr objPagina(const QString& codigo) const;
    // The page's fields; nothing after a box.
    kv::CollectionPtr colCamposPagina(const QString& codigo);

    kv::CollectionPtr colPaginasNormales() const { return m_paginasNormales; }
    kv::CollectionPtr colPaginasAnexo() const { return m_paginasAnexo; }
    // The print engine's message manager, loaded at start from its message table.
    std::shared_ptr<forms::clsGesMSG> objGesMensajes() const { return m_gesMensajes; }
    bool booEsPaginaAnexo(const QString& codigo) const;

    // Library-internal.
    const dao::DatabasePtr& objDtbImpresos() const { return m_dtb; }
    const QString& strTablaImpresosCampos() const { return m_tablaCampos; }
    qint32 lngModoImpresion() const { return m_modo; }
    // The output of a mode processor: the printer (mode 2) or the print-record page writer (mode 1).
    ISalidaImpresion* salida() const { return m_salida.get(); }
    void EstablecerSalida(qint32 modo, std::shared_ptr<ISalidaImpresion> salida);
    kv::CollectionPtr colDocumentos() const { return m_documentos; }
    const QString& strIdioma() const { return m_idioma; }
    const QString& strDocumento() const { return m_documento; }

    // Starts this processor as a copy sharing another's pages and messages (mode processors).
    bool booIniciarCopia(const ClsProcesadorImpresion& origen);
    // The watermark pictures of copies not valid for filing and of test builds.
    std::shared_ptr<ImagenImpresion> picMarcaNoValido() const { return m_imagenes.picEjemplarNoValido(); }
    std::shared_ptr<ImagenImpresion> picMarcaNoValidoDesarrollo() const
    {
        return m_imagenes.picEjemplarNoValidoDesarrollo();
    }
    // The file-mode page writer; none outside file mode or after Cerrar_DOC.
    F_PROCESADOR_DOC* frmProcesadorDOC() const { return m_procesadorDOC.get(); }

    // Output modes and the document's life.
    // A processor sharing this one's definitions, started for a printer; none after a box.
    ProcesadorPtr objProcesadorImpresion_ModoImpresion(const QString& impresora);
    // A processor sharing this one's definitions, writing a print-record file in a new job folder
    // (listed in colCarpetasTemporales); with an XML path it also writes the XML page data.
    ProcesadorPtr objProcesadorImpresion_ModoFichero(const QString& tipoEjemplar, const QString& referencia,
                                                     bool soloDatos, const QString& ficheroXML,
                                                     const kv::CollectionPtr& valoresObjetoPropiedad);
    // Ends the document: the last page written (file) or the printed document ended (printer).
    void FinalizarDocumento();
    // File mode: the job folder emptied and removed; the writer released.
    void Cerrar_DOC();
    // Printer mode: -1 applies the processor's own orientation.
    void EstablecerOrientacion(qint32 orientacion = -1);
    QString strFicheroDOC() const;
    // Empties and removes every listed job folder and forgets them.
    void DestruirCarpetasTemporales();

    // Page and annex printing on a mode processor.
    // Prints a page with its lists cut into page-sized portions: further copies of the page, annex
    // pages of simple lists, annex sheets of detail elements. The caller's list data is not
    // changed. False for an unknown page, after an error or when a page print failed.
    bool booImprimirPagina_y_Anexos(const QString& codigo, const kv::CollectionPtr& datos,
                                    const kv::CollectionPtr& datosListas, bool imprimirSiempre,
                                    bool* paginaImpresa = nullptr);
    bool booImprimirPagina(const QString& codigo, const kv::CollectionPtr& datos, const kv::CollectionPtr& datosListas,
                           bool imprimirSiempre, bool* paginaImpresa = nullptr);
    void MAC_ImprimirPagina(const kv::CollectionPtr& datos, const QString& pagina, bool imprimirSiempre = false,
                            const kv::CollectionPtr& datosListas = {});
    // The same with the job title set for the while.
    void ImprimirPagina(const kv::CollectionPtr& datos, const QString& pagina, const QString& titulo,
                        bool imprimirSiempre = false, const kv::CollectionPtr& datosListas = {});
    // A listing over as many pages as its rows need, `maximo` rows a page; the rows are consumed.
    void MAC_ImprimirListado(const kv::CollectionPtr& datos, const kv::CollectionPtr& filas, const QString& pagina,
                             qint32 maximo, const QString& titulo, qint32 salto = 200);
    void COL_ImprimirAnexo(const kv::CollectionPtr& datos, const QString& pagina);
    void ImprimirDePrueba(const QString& pagina);

    // Preview of the print-record file of a file-mode job, in the window the program installed
    // (VentanaPreview.h); the call returns when the window closes. In printer mode, or before the
    // file exists, a box says why and nothing is shown. p_booImpresionSolicitada: the user asked
    // to print (free mode) or for the declaration (declaration mode).
    void Preview_ModoLibre(const QString& p_strIdioma, const QString& p_strImpresora, bool& p_booImpresionSolicitada);
    void Preview_ModoBorrador(const QString& p_strReferenciaDocumento, const QString& p_strIdioma,
                              const QString& p_strImpresora);
    void Preview_ModoDeclaracion(const QString& p_strReferenciaDocumento, const QString& p_strIdioma,
                                 const QString& p_strImpresora, bool& p_booImpresionSolicitada);
    // Prints every printable page of a print-record file; with p_booEndDoc false the printed
    // document stays open for the next file, until FinImpresionDocFichero.
    bool booImprimir_DocFichero(const QString& p_strFichero, const QString& p_strImpresora, bool p_booEndDoc,
                                const QString& p_strPaginaAdic = {}, const kv::CollectionPtr& p_colDatoAdic = {});
    void FinImpresionDocFichero();
    // Appends every record but DOC records of the file to this job's print-record file.
    bool booAgregarFicheroImpresion(const QString& p_strFichero);
    // Grid texts of definition browsers: the n-th page (from 1), and field n of a page by code.
    QString strPaginaGrid(qint16 p_intPagina);
    QString strCamposGrid(ClsProcesadorImpresion& p_objPi, const QString& p_strPagina, qint32 p_lngNumCampo);

private:
    struct Compartido {
        kv::CollectionPtr paginas;
        kv::CollectionPtr normales;
        kv::CollectionPtr anexo;
        std::shared_ptr<forms::clsGesMSG> mensajes;
    };
    void Preview(bool noValido, const QString& referencia, const QString& impresora, qint32 tipo,
                 bool& solicitada);
    bool booIniciarObjeto(const QString& titulo, const dao::DatabasePtr& dtb, const QString& idioma,
                          const QString& documento, const QString& carpetaWMF, const QString& codigoAplicacion,
                          qint32 appMajor, qint32 appMinor, qint32 appRevision, const QString& tablaDocumentos,
                          const QString& tablaPaginas, const QString& tablaCampos, const QString& tablaListas,
                          const QString& tablaMensajes, const Compartido* compartido);
    bool booCargarDefinicionImpresos(const dao::DatabasePtr& dtb, const QString& idioma, const QString& documento,
                                     const QString& tablaDocumentos, const QString& tablaPaginas,
                                     const QString& tablaCampos, const QString& tablaListas);
    bool booCargarMensajes(const dao::DatabasePtr& dtb, const QString& tabla, const QString& idioma);
    ProcesadorPtr objCopiaProcesadorImpresion();
    // The page under the code as passed; nothing after the "No se encuentra la página" box.
    PaginaPtr objPaginaExacta(const QString& codigo, const QString& titulo);
    bool booIniciarDOC_ModoImpresora(const QString& impresora);
    bool booIniciarDOC_ModoFichero(const QString& tipoEjemplar, const QString& referencia, bool soloDatos,
                                   const QString& ficheroXML, const kv::CollectionPtr& valores);
    std::shared_ptr<F_PROCESADOR_DOC> m_procesadorDOC;
    F_IMAGENES m_imagenes;

    dao::DatabasePtr m_dtb;
    QString m_tablaDocumentos;
    QString m_tablaPaginas;
    QString m_tablaCampos;
    QString m_tablaListas;
    QString m_tablaMensajes;
    QString m_idioma;
    QString m_documento;
    kv::CollectionPtr m_documentos;
    kv::CollectionPtr m_paginas = kv::Collection::create();
    kv::CollectionPtr m_paginasNormales;
    kv::CollectionPtr m_paginasAnexo;
    std::shared_ptr<forms::clsGesMSG> m_gesMensajes;
    QString m_carpetaWMF;
    QString m_codigoAplicacion;
    qint32 m_appMajor = 0;
    qint32 m_appMinor = 0;
    qint32 m_appRevision = 0;
    qint32 m_modo = ModoNinguno;
    std::shared_ptr<ISalidaImpresion> m_salida;
    QString m_impresora;
    qint32 m_orientacion = 1;
    qint32 m_numCopias = 1;
    QString m_tipoLetra = QStringLiteral("COURIER NEW");
    double m_tamanoLetra = 8;
};

// True for a table name of letters, digits, "_" and blanks only (names are put in brackets).
bool booNombreTablaValido(const QString& nombre);

} // namespace giix
