// clsGesDocZEL: the document manager: the settings read by documents, the container reader and
// the viewer, and the unzipping of official document files and print-library packages through the
// caller's services object.
#pragma once

#include "DaoDatabase.h"
#include "IServicios.h"
#include "core/Collection.h"

#include <QString>
#include <memory>

namespace giix {

class ClsProcesadorImpresion;
class clsDocZEL;
class clsFTP;

class clsGesDocZEL {
public:
    ServiciosPtr objInterfaz;                     // zip services
    dao::DatabasePtr objDTB;                      // holds the table FORMATO_ZEL
    std::shared_ptr<clsFTP> objFTP;               // fetches missing forms and definition files
    std::shared_ptr<ClsProcesadorImpresion> objPI; // handed to the viewer
    QString strBiblioteca;                        // print-library root folder
    QString strArchivoINI;                        // the viewer's INI file
    bool booLogActivo = false;                    // copied into the log switch by the preview

    // Unzips a package into the folder and decodes its members (Base64, own alphabet) there. The
    // package is unpacked into an empty temporary folder first; only its members are decoded,
    // then moved into the destination, so files already there are left alone and a failure
    // leaves no half-decoded member behind.
    bool booDescomprimirCarpeta(const QString& p_strArchivo, const QString& p_strCarpetaDestino,
                                kv::CollectionPtr& p_colErrores);
    // Unzips the single member of p_strArchivo into the file p_strDestino.
    bool booDescomprimir(const QString& p_strArchivo, const QString& p_strDestino, kv::CollectionPtr& p_colErrores);

    // Loads an official document file (a container, or the XML form when its extension is ZEX)
    // into documents (clsDocZEL, in file order) and puts the page forms they need into the print
    // library, from the file or by FTP. p_colDocumentos is replaced even on failure and keeps the
    // documents built before it. The log goes to ZEL-LOAD.LOG.
    bool booCargar(const QString& p_strArchivo, kv::CollectionPtr& p_colDocumentos);
    // Why the last booCargar failed when the file could not be unpacked (too large, damaged), for
    // the user's box; "" otherwise.
    QString strMotivoError;
    // Shows a document in the document viewer, or the blank document when it cannot be opened,
    // and returns when the viewer closes.
    void PrevisualizarDocumento(const QString& p_strDocumento, const QString& p_strDocumentoBlanco);

private:
    bool booCargarDeFicheroZEL(const QString& fichero, const kv::CollectionPtr& documentos, kv::CollectionPtr& log);
    bool booCargarDeColeccionZEL(const kv::CollectionPtr& registros, const kv::CollectionPtr& documentos,
                                 const kv::CollectionPtr& formas, const kv::CollectionPtr& variables,
                                 kv::CollectionPtr& log);
    bool booCargarDeFicheroXML(const QString& fichero, const kv::CollectionPtr& documentos, kv::CollectionPtr& log);
    bool booLocalizarPreimpresos(clsDocZEL& documento, const std::shared_ptr<clsFTP>& ftp, kv::CollectionPtr& log);
};

// The first main section name ("R0", "IMPRESOS") that the trimmed, upper-cased line opens; "".
QString strTipoSeccionPrincipal(const QString& linea);
// The element text of a line: after its first ">", up to the last "<" of the rest, when that "<"
// is the rest's third character or later; "" otherwise.
QString DescomponerCampoHTML(const QString& linea);
// The page's form under the library root: root/CODE/VERSION/FORM, each part a plain name; ""
// when a part is not (a document from outside cannot name a path out of the library).
QString strRutaPreimpresoBiblioteca(const QString& biblioteca, const kv::CollectionPtr& doc,
                                    const kv::CollectionPtr& pagina);

} // namespace giix
