// Where the attached-documents library keeps its files: the database of stored documents in the
// writable program folder (seeded from the shipped one on first use, its definitions those of the
// shipped one) and the page images in the install folder.
#pragma once

#include <QString>

namespace anx {

// Full path of ANX10.MDB. Unless overridden, <writable folder>/_ANX/ANX10.MDB, copied from
// <install folder>/_ANX/ANX10.MDB the first time it is asked for while missing; when there is
// nothing to copy the path is returned all the same (opening it then fails).
QString strRutaBaseDatos();
// The shipped <install folder>/_ANX/ANX10.MDB whose definitions the database of
// strRutaBaseDatos() takes at start-up: "" when the path is overridden, when nothing is shipped or
// when the two are one file.
QString strRutaDefinicionesEnvio();
// Overrides the database path for the rest of the run ("" restores the default).
void setRutaBaseDatos(const QString& p_strRuta);
// Folder of the page images the print engine reads: <install folder>/_ANX/_WMF, or the override.
QString strCarpetaWMF();
void setCarpetaWMF(const QString& p_strRuta);

} // namespace anx
