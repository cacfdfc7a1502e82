// Files and folders ("Funciones generales de ficheros"): path texts, single files and folders,
// folder listings and trees, file contents.
//
// Paths use "/" as separator; a "\" handed in (read from an INI file, a database or a user) is
// taken as "/". Paths keep their case. Failures are shown in information boxes titled
// "Funciones generales de ficheros:<procedure>" unless stated otherwise; the procedure goes on and
// its result reports the failure.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace kun {

// The path with every "\" turned into "/".
QString strRutaLocal(const QString& path);

// ---- Path texts -------------------------------------------------------------------------------

// Folder + "/" + name, both trimmed; one leading separator of the name is dropped; an empty folder
// gives the trimmed name alone; an empty name gives the folder with a trailing "/".
QString strComponerRuta(const QString& folder, const QString& name);
// The folder part, up to and including the last "/" ("" when there is none). With strip true the
// trailing "/" goes (a root "/" stays, so an absolute path stays absolute).
QString strExtraerRuta(const QString& path, bool strip);
// The text after the last "/" ("" when the path ends in "/").
QString strExtraerNombreFichero(const QString& path);
// The file name's extension without its dot ("" when none or when the name ends in ".").
QString strExtraerExtension(const QString& path);
// The file name without its last "." and what follows.
QString strExtraerNombreSinExtension(const QString& path);
// The path with its extension replaced (an empty new extension leaves a trailing ".").
QString strCambiarExtension(const QString& path, const QString& newExtension);
// The text without one leading and one trailing "/", trimmed.
QString strQuitarBarras(const QString& text);
// Short names do not exist here: an existing path comes back trimmed, a missing one as "".
QString strRutaCorta(const QString& path);
// The client folder (in place of the Windows folder), case kept, without trailing "/".
QString strDirectorioWindows();
// The private system folder, case kept, without trailing "/".
QString strDirectorioSystem();
// The temporary folder, case kept, with a trailing "/".
QString strDirectorioTemporal();
// Creates a new empty file (exclusively, mode 0600) in the temporary folder named by the first
// three characters of the upper-cased prefix ("_$$" when empty), four hex digits and ".TMP";
// returns its full path, or "" after a box with the failure's description.
QString strNombreFicheroTemporal(const QString& prefix);
// The same without a box: "" on failure.
QString strNuevoFicheroTemporal(const QString& prefix);
// The full path of the client-wide INI file ZEL.INI.
QString strFicheroIniCliente();

// ---- Single files and folders (nothing is shown unless stated) -------------------------------

// True when the (trimmed) path names a file whose size can be read.
bool booExisteFichero(const QString& path);
// True when the path (not trimmed) names a folder.
bool booExisteCarpeta(const QString& path);
// Clears read-only protection (adds the owner's write right); false on failure. Symbolic links
// are left alone (their target is never touched).
bool booDesprotegerFichero(const QString& path);
// Deletes a file (protection cleared first; a link is removed, not its target); an empty or
// all-blank path gives true.
bool booEliminarFichero(const QString& path);
// Copies a file, replacing the destination. Failure shows "Origen: ...\r\nDestino: ...\r\nError: ..."
// titled "Funciones generales de ficheros:booCopiarFichero".
bool booCopiarFichero(const QString& source, const QString& destination);
// Replaces the destination by a copy of the source as one step: the copy is written beside the
// destination, flushed to disk and renamed over it, so the destination is either the old file or
// the whole new one. Failure shows the booCopiarFichero box and leaves the destination as it was.
bool booReemplazarFichero(const QString& source, const QString& destination);
// Creates one folder level; failures ignored.
void CrearCarpeta(const QString& path);
// Creates one folder level; false when it exists, its parent is missing or it cannot be made.
bool booCrearCarpeta(const QString& path);
// Removes an empty folder; failures ignored.
void EliminarCarpeta(const QString& path);
// Removes an empty folder; false on failure.
bool booEliminarCarpetaVacia(const QString& path);
// Creates every missing folder level of a path from the left; false at the first level that
// neither exists nor can be made (levels made before it stay). An empty path gives true.
bool booCrearRuta(const QString& path);

// ---- Folder listings and trees ---------------------------------------------------------------
// Hidden entries (names beginning with ".") are never listed. A symbolic link is never taken for a
// folder: it is listed as a file, so a recursive walk or a tree deletion never enters its target.
// Patterns use "*" and "?", compared without regard to case; "*.*" or "" means every file.

// Lists the files of a folder matching a pattern into the caller's collection (names alone, or
// with recurse true full paths, sub-folders first, depth first, appended to what is there).
// A maximum > 0 stops a folder's listing when the collection's count reaches it.
bool booObtenerListaArchivos(const QString& folder, const QString& pattern, kv::Collection* collection,
                             bool recurse, qint32 maximum, bool emptyFirst);
// Lists the names of the sub-folders of a folder (the collection is emptied first).
bool booObtenerListaCarpetas(const QString& folder, kv::Collection* collection, qint32 maximum = 0);
// True when the folder holds no listed file and no listed sub-folder.
bool booCarpetaVacia(const QString& folder);
// Deletes the listed files of a folder; the first file that cannot be deleted (a read-only file
// included) shows a box titled "Vaciar Carpeta" and ends the procedure.
void VaciarCarpeta(const QString& folder);
// Removes a folder tree, deepest levels first. Unlike the listings it reaches every entry (dot
// names, blanks, control characters), through the folder's handle by the name the system gives,
// and never follows a link: a link inside is removed as a link, and a link given as the folder
// is removed itself, its target untouched. A file or folder that cannot be removed shows a
// critical box with an empty title and the procedure gives false.
bool booEliminarCarpeta(const QString& folder, bool deleteFiles = true);
// Creates a new folder of this run alone below the parent: the prefix followed by six random
// characters, made at once with the owner's rights only (no one can have placed it beforehand,
// and no one else may write into it). Its path, or "" when it cannot be made.
QString strCrearCarpetaPrivada(const QString& parent, const QString& prefix);

// ---- File contents ----------------------------------------------------------------------------

// Appends the whole source file to the destination (created when missing). A missing source is a
// failure. Boxes titled "booAgregarFichero".
bool booAgregarFichero(const QString& destination, const QString& source);
// Deletes the destination, then, for a source of at least `length` bytes, gives its first
// `length` bytes (one character per cp1252 byte) as the leading text and writes the rest to the
// destination; a shorter source is copied whole with an empty leading text; length 0 copies the
// file whole. Boxes titled "booExtraerCadenaFichero".
bool booExtraerCadenaFichero(const QString& source, const QString& destination, qint32 length,
                             QString& leadingText);
// True when both files hold the same bytes. verdict: "Iguales", "Diferentes" or "Error"; detail:
// "", "Tamaño diferente", "Contenido diferente", "No se encuentra <path>" or the failure's
// description (shown in a box titled "Comparar Ficheros").
bool booCompararFicheros(const QString& first, const QString& second, QString& verdict, QString& detail);

} // namespace kun
