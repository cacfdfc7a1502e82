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

class clsGesDocZEL {
public:
    ServiciosPtr objInterfaz;                     // zip services
    dao::DatabasePtr objDTB;                      // holds the table FORMATO_ZEL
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
};

} // namespace giix
