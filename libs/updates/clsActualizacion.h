// clsActualizacion: the update-information file that the update server publishes: the version
// of the latest program, the address, size, MD5 value and signature of its package, its date and
// one change report per language.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace gdll {

class clsActualizacion {
public:
    qint32 lngAppMajor = 0;
    qint32 lngAppMinor = 0;
    qint32 lngAppRevision = 0;
    QString strFile; // FILE, trimmed: address of the package
    QString strControl; // CONTROL as written: MD5 of the package, 32 upper-case hex digits
    QString strDate; // DATE as written
    QString strCheck; // CHECK as written: "2352"
    QString strFirma; // SIGNATURE, trimmed: Base64 Ed25519 signature over the package's SHA-256
    qint32 lngSize = 0; // SIZE
    QString strMensajeError;

    // Reads and checks a local copy of the file (cp1252). A missing file shows a box and leaves
    // strMensajeError alone; a failed check or read error sets it. FILE, SIZE, CONTROL and
    // SIGNATURE are not examined here.
    [[nodiscard]] bool booCargarArchivoIAV(const QString& p_strArchivo);

    // The report lines of a language ("C" or "E"), falling back to Castilian, then to the first
    // report; null when the file has none.
    kv::CollectionPtr colInforme(const QString& p_strIdioma) const;

    // "major.minor", with ".revision" only when the revision is not 0.
    QString strDescripcionVersion_Numero() const;
    // "v" + the version number + " " + the date.
    QString strDescripcionVersion() const;
    // major*10000 + minor*100 + revision; 0 when it does not fit 32 signed bits.
    qint32 lngVersionUnica() const;

    // The same single number for any version.
    static qint32 lngVersionUnica(qint32 major, qint32 minor, qint32 revision);

private:
    kv::CollectionPtr m_colInformes = kv::Collection::create();
};

} // namespace gdll
