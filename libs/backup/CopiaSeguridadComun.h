// Small file helpers shared by the backup manager's routines.
#pragma once

#include <QString>

class QFile;

namespace gcs::detalle {

// The busy pointer for the length of a scope.
class RelojOcupado {
public:
    RelojOcupado();
    ~RelojOcupado();
    RelojOcupado(const RelojOcupado&) = delete;
    RelojOcupado& operator=(const RelojOcupado&) = delete;
};

// A new empty temporary file ("ZEL....TMP"); raises an error when none can be made.
QString strTemporal();
// Appends the whole file at the path to the open file, in blocks.
void AnexarFichero(QFile& p_destino, const QString& p_strOrigen);
// Copies the next p_lngBytes bytes of the open file into a new file at the path, in blocks; a
// file that ends first is error 62.
void CopiarTramo(QFile& p_origen, qint64 p_lngBytes, const QString& p_strDestino);
// True when the file starts as an SQLite database.
bool booEsBaseDatos(const QString& p_strRuta);
// True when the file starts as a database of the older Jet engine.
bool booEsBaseDatosJet(const QString& p_strRuta);
// Opens a new file beside the target for writing (created exclusively); its path.
QString strTemporalJunto(const QString& p_strDestino);
// Renames the file over the target and makes the folder entry last.
void RenombrarSobre(const QString& p_strOrigen, const QString& p_strDestino);

} // namespace gcs::detalle
