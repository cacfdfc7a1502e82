// Zip archives: writing one from a list of files and extracting a whole one into a folder, with an
// optional password (traditional zip encryption).
#pragma once

#include "core/Collection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

namespace gdll::deflate_bloques {
class Adelanto;
}

namespace gdll {

class clsCompresorZip {
public:
    // Loads the zip library (and what it stands on) now, on the calling thread, instead of at the
    // first archive: a run that will zip can have it loaded while it does other work.
    static void CargarBiblioteca();

    clsCompresorZip();

    QString strPassword; // password of the next compression or extraction; "" = none
    qint32 lngFiles = 0; // kept for the caller; the class neither sets nor reads it
    // Deflate level of the next compression, 1 (fastest) to 9 (smallest); 0 keeps the zip
    // library's own level.
    int intNivelCompresion = 0;
    // The most bytes all entries of the next extraction may expand to together; 0 takes the
    // client setting (kun::zel::limiteDescompresion).
    qint64 lngLimiteDescompresion = 0;

    // Before a compression: the paths to put in the archive, in the order added. After an
    // extraction: the names of the archive's entries, in archive order.
    const kv::CollectionPtr& colFiles() const { return m_colFiles; }
    void setColFiles(kv::CollectionPtr files) { m_colFiles = files ? std::move(files) : kv::Collection::create(); }

    // Appends the path unchanged to colFiles.
    void AddFile(const QString& p_strFile);
    // Adds an entry made from bytes in memory: its content is the pieces one after the other, its
    // name p_strNombre. Such entries follow the listed files; the next booComprimir takes them.
    // p_adelanto, when given, holds blocks of the entry's deflate stream done ahead from these same
    // bytes (deflate_bloques::comprimir takes them); it must live until booComprimir returns.
    void AddDatos(const QString& p_strNombre, const QList<QByteArray>& p_partes,
                  deflate_bloques::Adelanto* p_adelanto = nullptr);

    // Writes the archive p_strFile anew (an existing file there is replaced) with one entry per
    // listed file under the file's name alone, its case kept; colFiles is emptied. False when a
    // file cannot be read or the archive cannot be written (no message; the archive is not
    // left half written).
    [[nodiscard]] bool booComprimir(const QString& p_strFile);

    // Extracts every entry of p_strFileZip directly into p_strCarpetaDestino under the entry's
    // name alone, trimmed of spaces as paths are, and lists those names in colFiles. An entry
    // whose name is empty or blank, "." or "..", holds a ".." step, is absolute or names a link
    // refuses the whole archive; a wrong password, a damaged entry or a write failure also fail.
    // So does an archive whose declared sizes together pass the bound (lngLimiteDescompresion) or
    // the folder's free space, checked before anything is written, and an entry that expands past
    // the size it declares, stopped at that size. On failure the folder is left as it was: files
    // an entry had replaced are put back. Two entries whose names as written differ only in letter
    // case, in their folders or in spaces around them would land on one file: the archive is
    // refused. strError says why for a refused archive (a bound passed, such a duplicate).
    [[nodiscard]] bool booDescomprimir(const QString& p_strFileZip, const QString& p_strCarpetaDestino);

    // Why the last booDescomprimir failed when the archive was refused for its content (a bound
    // passed, a duplicate name), naming the archive; "" after a success or another failure.
    const QString& strError() const { return m_strError; }

    // The destination folder of the last extraction joined with entry number p_lngNumArchivo
    // (from 1); "" when the number is out of range.
    QString strArchivo(qint32 p_lngNumArchivo) const;

private:
    kv::CollectionPtr m_colFiles;
    struct Datos {
        QString nombre;
        QList<QByteArray> partes;
        deflate_bloques::Adelanto* adelanto = nullptr;
    };
    QList<Datos> m_datos;
    QString m_strCarpetaDestino;
    QString m_strError;
};

} // namespace gdll
