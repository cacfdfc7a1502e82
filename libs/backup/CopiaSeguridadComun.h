// Small file helpers shared by the backup manager's routines.
#pragma once

#include <QString>

class QCryptographicHash;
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

// A folder of one save or restore alone, made new below the parent as the prefix, "." and six
// random characters, and marked as in use (a lock held on a file inside) for as long as the
// object lives. It is removed whole when the object goes; a run that was killed leaves it
// unlocked, and BarrerRestos removes it at the next start.
class CarpetaPrivada {
public:
    CarpetaPrivada(const QString& p_strPadre, const QString& p_strPrefijo);
    ~CarpetaPrivada();
    CarpetaPrivada(const CarpetaPrivada&) = delete;
    CarpetaPrivada& operator=(const CarpetaPrivada&) = delete;
    // "" when the folder could not be made.
    const QString& strRuta() const { return m_strRuta; }

private:
    QString m_strRuta;
    int m_fdUso = -1;
};

// Removes what killed runs left below the parent: the folders named as the prefix or the prefix,
// "." and six characters that no living run holds (links among them as links), without a box.
void BarrerRestos(const QString& p_strPadre, const QString& p_strPrefijo);

// A new empty temporary file ("ZEL....TMP") in the folder (the system's temporary folder when
// empty); raises an error when none can be made.
QString strTemporal(const QString& p_strCarpeta = QString());
// Appends the whole file at the path to the open file, in blocks.
void AnexarFichero(QFile& p_destino, const QString& p_strOrigen);
// Copies the next p_lngBytes bytes of the open file into a new file at the path, in blocks; a
// file that ends first is error 62.
void CopiarTramo(QFile& p_origen, qint64 p_lngBytes, const QString& p_strDestino, QCryptographicHash* p_hash = nullptr);
// The SHA-256 of a file's content; empty when it cannot be read.
QByteArray bytResumenFichero(const QString& p_strRuta);
// True when the file starts as an SQLite database.
bool booEsBaseDatos(const QString& p_strRuta);
// True when the file starts as a database of the older Jet engine.
bool booEsBaseDatosJet(const QString& p_strRuta);
// A new file beside the target ("<target>.xxxxxxxx.tmp", created exclusively), marked as in use
// for as long as the object lives; the files of that form left by killed saves in the target's
// folder (no longer in use) are removed first.
class TemporalJunto {
public:
    explicit TemporalJunto(const QString& p_strDestino);
    ~TemporalJunto();
    TemporalJunto(const TemporalJunto&) = delete;
    TemporalJunto& operator=(const TemporalJunto&) = delete;
    const QString& strRuta() const { return m_strRuta; }

private:
    QString m_strRuta;
    int m_fd = -1;
};
// Renames the file over the target and makes the folder entry last.
void RenombrarSobre(const QString& p_strOrigen, const QString& p_strDestino);

} // namespace gcs::detalle
