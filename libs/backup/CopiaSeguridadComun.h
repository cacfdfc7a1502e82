// Small file helpers shared by the backup manager's routines.
#pragma once

#include <QString>

#include <functional>

class QFile;

namespace gdll {
class ResumenSha256;
}

namespace gcs::detalle {

// The busy pointer for the length of a scope.
class RelojOcupado {
public:
    RelojOcupado();
    ~RelojOcupado();
    RelojOcupado(const RelojOcupado&) = delete;
    RelojOcupado& operator=(const RelojOcupado&) = delete;
};

// The prefix of the private folders of saves and data transfers in the system's temporary folder.
inline constexpr char kCarpetaTemporal[] = "ZELCS";

// Called at named points of a save or restore, where a test pauses a run; unset in the program.
std::function<void(const char* p_strPunto)>& gfnPuntoDeControl();

// A folder of one save or restore alone, made new below the parent as the prefix, "." and six
// random characters, and marked as in use (a lock held on a file inside) for as long as the
// object lives. It is made and marked under a lock of the parent, which BarrerRestos takes too:
// no sweep ever finds it made and not yet marked. It is removed whole when the object goes; a run
// that was killed leaves it unlocked, and BarrerRestos removes it at the next start.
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
// While another run is making its folder there the sweep is left for the next start.
void BarrerRestos(const QString& p_strPadre, const QString& p_strPrefijo);

// A folder of the parent by its name, opened as that folder itself and never through a link:
// made when missing; a link, a file or anything else in its place is refused (abierta() false).
// What goes in goes through the descriptor opened, never the path again.
class CarpetaPropia {
public:
    // Raises an error when the parent cannot be opened or the folder cannot be made.
    CarpetaPropia(const QString& p_strPadre, const QString& p_strNombre);
    ~CarpetaPropia();
    CarpetaPropia(const CarpetaPropia&) = delete;
    CarpetaPropia& operator=(const CarpetaPropia&) = delete;
    bool abierta() const { return m_fd >= 0; }
    // Moves the file (of the same file system) into the folder as the first free name of the base,
    // a number from 1 and the end, never over a file there; the name it took. Raises an error when
    // it cannot be moved.
    QString strMoverNumerado(const QString& p_strOrigen, const QString& p_strBase, const QString& p_strFin);

private:
    int m_fd = -1;
};

// A new empty temporary file ("ZEL....TMP") in the folder (the system's temporary folder when
// empty); raises an error when none can be made.
QString strTemporal(const QString& p_strCarpeta = QString());
// Appends the whole file at the path to the open file, in blocks.
void AnexarFichero(QFile& p_destino, const QString& p_strOrigen);
// Copies the next p_lngBytes bytes of the open file into a new file at the path, in blocks; a
// file that ends first is error 62. A digest given is fed the bytes as they pass.
void CopiarTramo(
    QFile& p_origen, qint64 p_lngBytes, const QString& p_strDestino, gdll::ResumenSha256* p_resumen = nullptr);
// True when the file starts as an SQLite database.
bool booEsBaseDatos(const QString& p_strRuta);
// True when the file starts as a database of the older Jet engine.
bool booEsBaseDatosJet(const QString& p_strRuta);
// A new file beside the target ("<target>.xxxxxxxx.tmp", created exclusively), marked as in use
// (a lock held on it) for as long as the object lives. It is made and marked under a lock of the
// target's folder, as a private folder is: no other save's sweep ever finds it made and not yet
// marked. The files of that form that killed saves left in the folder (no longer in use) are
// removed first, as BarrerRestos does.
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
