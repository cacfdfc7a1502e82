// B_DOCZEL: names and folders of the print library's packages and the unpacking of a package after
// a transfer.
//
// Under the library root, root/CODE holds the packages CODE_VERSION.ZEB and root/CODE/VERSION the
// plain files of one version (page forms and definition files). Codes and versions come from
// documents, so only plain names are accepted (letters, digits, "_", "-", "."; not "." or "..");
// any other gives the empty text and no path is built from it.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace giix {

class clsGesDocZEL;

// True for a plain name component: [A-Za-z0-9_.-]+, neither "." nor "..".
bool booNombreSimple(const QString& nombre);

// CODE_VERSION.ZEB, both parts trimmed and upper-cased.
QString strNombreLibreria(const QString& codigo, const QString& version);
// root/CODE.
QString strCarpetaLibreria(const QString& biblioteca, const QString& codigo);
// The server folder of the package: the code trimmed and upper-cased.
QString strSubCarpetaFTPLibreria(const QString& codigo);
// root/CODE/VERSION.
QString strCarpetaVersionLibreria(const QString& biblioteca, const QString& codigo, const QString& version);
// root/CODE/CODE_VERSION.ZEB.
QString strFicheroLibreria(const QString& biblioteca, const QString& codigo, const QString& version);

// After a transfer that was made, unpacks the package of the version into its folder through the
// manager; true when there was nothing to unpack or the unpacking succeeded.
bool booGestionarComprimidoBiblioteca(bool transferenciaRealizada, const QString& biblioteca, const QString& codigo,
                                      const QString& version, kv::CollectionPtr& log, clsGesDocZEL& gesDoc);

} // namespace giix
