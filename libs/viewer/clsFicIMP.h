// clsFicIMP: the official document container file. Writes the kind "IMP"/"WMF+RIM" (header
// records, page images, print records, keyed MD5 mark) and reads it back; reads the header,
// variables and XRP data of the kind "XML"/"XML:RP".
//
// Header records are fixed-width lines whose layouts come from the table FORMATO_ZEL. Every step
// writes INF/ERR lines into the caller's log; nothing is raised and no box is shown by the class
// itself.
#pragma once

#include "DaoDatabase.h"
#include "core/Collection.h"

#include <QString>
#include <memory>

class QFile;

namespace giix {

class clsFTP;
class clsGesDocZEL;

class clsFicIMP {
public:
    clsFicIMP();
    ~clsFicIMP();
    clsFicIMP(const clsFicIMP&) = delete;
    clsFicIMP& operator=(const clsFicIMP&) = delete;

    // Print records of the last load, one line each, in file order.
    kv::CollectionPtr colRegsRIM;
    // One entry per image loaded, keyed by its code: the "CAW" field values plus "ARCHIVO", the
    // temporary file holding the image. Those files are deleted with the instance.
    kv::CollectionPtr colArchivosWMF;
    // Variables loaded, keyed by upper-cased name: "NOMBRE" and "VALOR".
    kv::CollectionPtr colVariables;
    // The FTP object of a loaded "XML:RP" container: its own server when the container is sealed
    // and names an allowed host, else the manager's.
    std::shared_ptr<clsFTP> objFTP;

    // Loads the record layouts from the table (rows ordered by REGISTRO, ORDEN).
    bool booCargarFormato(const dao::DatabasePtr& db, kv::CollectionPtr& p_colInforme, const QString& p_strTabla);

    // Writes a container from the print-record file and its record count, the images (items with
    // "CODIGO" and "FICHERO") and the variables (items with "NOMBRE" and "VALOR", may be none).
    // An empty result path gets a new "ZEL" temporary file. The file is written beside the result
    // and renamed over it only when complete and sealed.
    bool booGenerarFichero(const QString& p_strRIM, qint32 p_lngNumRIM, const kv::CollectionPtr& p_colWMF,
                           const kv::CollectionPtr& p_colVariablesInternet, QString& p_strResultado,
                           kv::CollectionPtr& p_colInforme);

    // Reads a container into the public members; p_booGuardar comes back true for "XML:RP".
    bool booCargar(const QString& p_strFichero, clsGesDocZEL* p_objGesDoc, bool& p_booGuardar,
                   kv::CollectionPtr& p_colInforme);

    // Makes the print records of XRP data with the print library's definition files, fetched by
    // FTP (as the library's package) when missing. Codes and versions must be plain names.
    bool booGenerarArchivoRIM(const QString& p_strFic_FXRP, const std::shared_ptr<clsFTP>& p_objFTP,
                              const QString& p_strCodigo, const QString& p_strVersion, const QString& p_strModelo,
                              const QString& p_strIdioma, const QString& p_strOnline, const QString& p_strBiblioteca,
                              QString& p_strArchivoRIM, const kv::CollectionPtr& p_colRegsRIM, clsGesDocZEL* p_objGesDoc,
                              kv::CollectionPtr& p_colInforme);

    // The value of a loaded variable ("" when missing; "V0100" for an empty or missing VERSION).
    QString strValorVariable(const QString& nombre) const;

private:
    class Lector;

    bool booCargarRegistro(Lector& lector, const QString& nombre, kv::CollectionPtr& campos, kv::CollectionPtr& log);
    bool booCargarFichero_Formato1(const QString& fichero, Lector& lector, kv::CollectionPtr& log);
    bool booCargarFichero_Formato2(const QString& fichero, Lector& lector, clsGesDocZEL* gesDoc,
                                   kv::CollectionPtr& log);
    bool booCargarVariables(Lector& lector, qint32 numero, kv::CollectionPtr& log);
    bool booCargarVariable(const QString& texto, kv::CollectionPtr& log, bool sinErrores);
    bool booEscribirRegistro(QFile& f, const QString& nombre, const kv::CollectionPtr& valores, kv::CollectionPtr& log);
    void LiberarArchivos();

    kv::CollectionPtr m_formato;
    bool m_marcaCorrecta = false; // the mark of the last load checked
};

} // namespace giix
