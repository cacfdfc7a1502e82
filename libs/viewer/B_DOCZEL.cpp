/*
 * Builds the folder and file names of the print library and unpacks a fetched package into its
 * version folder. Codes and versions pass through one private helper that cleans and checks them;
 * an unusable part becomes empty text, and each function built on it hands that emptiness on
 * instead of a partial path. The unpacking step uses the same functions, so package and folder
 * agree on the spelling.
 */
#include "B_DOCZEL.h"

#include "B_FUN_IMAGEN.h"
#include "KUN_FIC.h"
#include "clsGesDocZEL.h"
#include "core/Error.h"
#include "core/vb.h"

#include <QRegularExpression>

namespace giix {

namespace {

// Library path components are upper case on disk, so one code never lands in two folders on a
// case-sensitive file system.
QString strComponente(const QString& texto)
{
    // Case and outer blanks are settled before the check, so " ab1 " gives "AB1", while "a/b"
    // gives empty text.
    const QString t = texto.trimmed().toUpper();
    return booNombreSimple(t) ? t : QString();
}

} // namespace

bool booNombreSimple(const QString& nombre)
{
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    // "." and ".." consist of permitted characters, so the pattern alone would accept them; they
    // are refused by name.
    return nombre != QStringLiteral(".") && nombre != QStringLiteral("..") && simple.match(nombre).hasMatch();
}

QString strNombreLibreria(const QString& codigo, const QString& version)
{
    const QString c = strComponente(codigo);
    const QString v = strComponente(version);
    if (c.isEmpty() || v.isEmpty())
        return {};
    // For example, code "ab" and version "1" give "AB_1.ZEB".
    return c + QLatin1Char('_') + v + QStringLiteral(".ZEB");
}

QString strCarpetaLibreria(const QString& biblioteca, const QString& codigo)
{
    const QString c = strComponente(codigo);
    return c.isEmpty() || biblioteca.trimmed().isEmpty() ? QString() : kun::strComponerRuta(biblioteca, c);
}

QString strSubCarpetaFTPLibreria(const QString& codigo)
{
    return strComponente(codigo);
}

QString strCarpetaVersionLibreria(const QString& biblioteca, const QString& codigo, const QString& version)
{
    const QString carpeta = strCarpetaLibreria(biblioteca, codigo);
    const QString v = strComponente(version);
    return carpeta.isEmpty() || v.isEmpty() ? QString() : kun::strComponerRuta(carpeta, v);
}

QString strFicheroLibreria(const QString& biblioteca, const QString& codigo, const QString& version)
{
    const QString carpeta = strCarpetaLibreria(biblioteca, codigo);
    const QString nombre = strNombreLibreria(codigo, version);
    return carpeta.isEmpty() || nombre.isEmpty() ? QString() : kun::strComponerRuta(carpeta, nombre);
}

bool booGestionarComprimidoBiblioteca(bool transferenciaRealizada, const QString& biblioteca, const QString& codigo,
                                      const QString& version, kv::CollectionPtr& log, clsGesDocZEL& gesDoc)
{
    if (!transferenciaRealizada)
        return true;
    const QString tag = QStringLiteral("booGestionarComprimidoBiblioteca");
    bool ok = false;
    vb::Trap trap(tag);
    trap.quiet([&] {
        const QString paquete = strFicheroLibreria(biblioteca, codigo, version);
        const QString carpeta = strCarpetaVersionLibreria(biblioteca, codigo, version);
        // Checked before the folder is created, so a rejected code or version leaves nothing on
        // disk.
        if (paquete.isEmpty() || carpeta.isEmpty())
            throw vb::Error(vb::errBadFileName);
        if (!kun::booCrearRuta(carpeta))
            throw vb::Error(vb::errPathFileAccess);
        ok = gesDoc.booDescomprimirCarpeta(paquete, carpeta, log);
    });
    // Only raised errors are logged here; a plain false from the manager is just returned.
    if (trap.failed()) {
        AgregarErrorLog(trap.lastDescription(), tag, log, true);
        ok = false;
    }
    return ok;
}

} // namespace giix
