// Folder listings and folder trees.
#include "KUN_FIC.h"

#include "FileErrors.h"
#include "KUN_COL.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kun {

namespace {

const QString kModuloListas = QStringLiteral("Funciones generales de ficheros");

// Wildcard match with "*" and "?", without regard to case.
bool coincide(const QString& name, qsizetype ni, const QString& pattern, qsizetype pi)
{
    while (pi < pattern.size()) {
        const QChar p = pattern.at(pi);
        if (p == QLatin1Char('*')) {
            while (pi < pattern.size() && pattern.at(pi) == QLatin1Char('*'))
                ++pi;
            if (pi == pattern.size())
                return true;
            for (qsizetype k = ni; k <= name.size(); ++k) {
                if (coincide(name, k, pattern, pi))
                    return true;
            }
            return false;
        }
        if (ni >= name.size())
            return false;
        if (p != QLatin1Char('?') && p.toCaseFolded() != name.at(ni).toCaseFolded())
            return false;
        ++ni;
        ++pi;
    }
    return ni == name.size();
}

bool coincidePatron(const QString& name, QString pattern)
{
    if (pattern.isEmpty() || pattern == QStringLiteral("*.*"))
        return true;
    if (coincide(name, 0, pattern, 0))
        return true;
    // "NAME.*" also matches NAME without any extension.
    if (pattern.endsWith(QStringLiteral(".*")))
        return coincide(name, 0, pattern.chopped(2), 0);
    return false;
}

enum class Clase { Fichero, Carpeta, Ninguna };

// Hidden entries (leading ".") and special files are never listed; a symbolic link counts as a
// file whatever it points to, so no walk ever enters a linked folder.
Clase clase(const QFileInfo& info)
{
    if (info.fileName().startsWith(QLatin1Char('.')))
        return Clase::Ninguna;
    if (info.isSymLink())
        return Clase::Fichero;
    if (info.isDir())
        return Clase::Carpeta;
    if (info.isFile())
        return Clase::Fichero;
    return Clase::Ninguna;
}

// The names of a folder's entries of one class matching a pattern, by name. A missing folder
// gives none; a folder that cannot be read is error 75.
QStringList explorar(const QString& folder, const QString& pattern, Clase wanted)
{
    const QString dir = folder.isEmpty() ? QStringLiteral(".") : folder;
    const QFileInfo dirInfo(dir);
    if (!dirInfo.isDir())
        return {};
    if (!dirInfo.isReadable() || !dirInfo.isExecutable())
        throw vb::Error(vb::errPathFileAccess);
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    QStringList names;
    for (const QFileInfo& e : entries) {
        if (clase(e) == wanted && coincidePatron(e.fileName(), pattern))
            names.append(e.fileName());
    }
    return names;
}

void necesita(kv::Collection* collection)
{
    if (!collection)
        throw vb::Error(vb::errObjectNotSet);
}

} // namespace

bool booObtenerListaArchivos(const QString& folder, const QString& pattern, kv::Collection* collection,
                             bool recurse, qint32 maximum, bool emptyFirst)
{
    vb::Trap trap(kModuloListas + QStringLiteral(":Obtener lista archivos"));
    bool result = true;
    const QString patron = pattern.isEmpty() ? QStringLiteral("*.*") : pattern;

    if (recurse) {
        auto subs = kv::Collection::create();
        if (booObtenerListaCarpetas(folder, subs.get(), 0)) {
            while (subs->count() > 0) {
                const QString sub = subs->text(1);
                if (!booObtenerListaArchivos(strComponerRuta(folder, sub), patron, collection, true, maximum, true))
                    result = false;
                subs->remove(1);
            }
        }
    } else if (emptyFirst) {
        trap.step([&] {
            necesita(collection);
            VaciarColeccion(collection);
        });
    }

    // The pattern may carry a folder part of its own, as the directory scan allowed.
    const QString full = strComponerRuta(folder, patron);
    const QString dir = strExtraerRuta(full, false);
    const QString namePattern = strExtraerNombreFichero(full);
    trap.step([&] {
        necesita(collection);
        for (const QString& name : explorar(dir, namePattern, Clase::Fichero)) {
            collection->add(recurse ? strComponerRuta(folder, name) : name);
            if (maximum > 0 && collection->count() == maximum)
                break;
        }
    });
    return result && trap.ok();
}

bool booObtenerListaCarpetas(const QString& folder, kv::Collection* collection, qint32 maximum)
{
    vb::Trap trap(kModuloListas + QStringLiteral(":Obtener lista carpetas"));
    trap.step([&] {
        necesita(collection);
        VaciarColeccion(collection);
    });
    trap.step([&] {
        necesita(collection);
        for (const QString& name : explorar(strRutaLocal(folder), QStringLiteral("*"), Clase::Carpeta)) {
            collection->add(name);
            if (maximum > 0 && collection->count() >= maximum)
                break;
        }
    });
    return trap.ok();
}

bool booCarpetaVacia(const QString& folder)
{
    auto files = kv::Collection::create();
    if (!booObtenerListaArchivos(folder, QStringLiteral("*.*"), files.get(), false, 1, true) || files->count() > 0)
        return false;
    auto subs = kv::Collection::create();
    if (!booObtenerListaCarpetas(folder, subs.get(), 1) || subs->count() > 0)
        return false;
    return true;
}

void VaciarCarpeta(const QString& folder)
{
    auto files = kv::Collection::create();
    if (!booObtenerListaArchivos(folder, QStringLiteral("*.*"), files.get(), false, 0, true))
        return;
    vb::Trap trap(QStringLiteral("Vaciar Carpeta"));
    while (files->count() > 0 && trap.ok()) {
        const QString path = strComponerRuta(folder, files->text(1));
        files->remove(1);
        // Deleted as it stands: a read-only file is refused, as the protection is not cleared.
        trap.step([&] {
            const QFileInfo info(path);
            if (!info.isSymLink() && detail::soloLectura(info))
                throw vb::Error(vb::errPathFileAccess);
            if (!QFile::remove(path))
                throw vb::Error(vb::errPathFileAccess);
        });
    }
}

namespace {

// The name of an entry as the user reads it (any bytes, shown as the file system's encoding).
QString mostrado(const QString& folder, const QByteArray& name)
{
    return strComponerRuta(folder, QString()) + QFile::decodeName(name);
}

// The entries of an open folder, by the names the system gives (dot names, blanks and control
// characters included), sub-folders apart from everything else (files, links, special files).
bool leerEntradas(int fd, QList<QByteArray>& carpetas, QList<QByteArray>& otras)
{
    const int copia = ::dup(fd);
    if (copia < 0)
        return false;
    DIR* d = ::fdopendir(copia);
    if (!d) {
        ::close(copia);
        return false;
    }
    bool ok = true;
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat st {};
        if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            ok = false;
            break;
        }
        (S_ISDIR(st.st_mode) ? carpetas : otras).append(name);
        errno = 0;
    }
    if (errno != 0)
        ok = false;
    ::closedir(d);
    return ok;
}

// Empties the open folder fd (shown as `folder`): its sub-folders first, deepest levels first,
// then its own entries when deleteFiles. Every name is reached through the folder's handle as
// listed, never composed again into a path, and no link is ever followed. False after the first
// failure, which shows its box.
bool vaciarArbol(int fd, const QString& folder, bool deleteFiles)
{
    QList<QByteArray> carpetas, otras;
    if (!leerEntradas(fd, carpetas, otras)) {
        platform::MsgBox(QStringLiteral("No se pudo leer la carpeta '") + folder + QLatin1Char('\''),
                         platform::vbCritical, QString());
        return false;
    }
    for (const QByteArray& name : carpetas) {
        const QString sub = mostrado(folder, name);
        const int subFd = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        bool ok = subFd >= 0;
        if (ok) {
            ok = vaciarArbol(subFd, sub, true);
            ::close(subFd);
            if (!ok)
                return false;
        }
        if (!ok || ::unlinkat(fd, name.constData(), AT_REMOVEDIR) != 0) {
            platform::MsgBox(QStringLiteral("No se pudo borrar la carpeta '") + sub + QLatin1Char('\''),
                             platform::vbCritical, QString());
            return false;
        }
    }
    if (!deleteFiles)
        return true;
    for (const QByteArray& name : otras) {
        if (::unlinkat(fd, name.constData(), 0) != 0 && errno != ENOENT) {
            platform::MsgBox(QStringLiteral("No se pudo borrar el fichero '") + mostrado(folder, name) + QLatin1Char('\''),
                             platform::vbCritical, QString());
            return false;
        }
    }
    return true;
}

} // namespace

bool booEliminarCarpeta(const QString& folder, bool deleteFiles)
{
    platform::setBusyPointer(true);
    const QString path = strRutaLocal(folder);
    const QByteArray native = QFile::encodeName(path);
    bool failed = false;
    struct stat st {};
    if (!path.isEmpty() && ::lstat(native.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // A link given as the folder is removed as the link it is; its target is never entered.
        failed = ::unlink(native.constData()) != 0;
        if (failed)
            platform::MsgBox(QStringLiteral("No se pudo borrar la carpeta '") + folder + QLatin1Char('\''),
                             platform::vbCritical, QString());
        platform::setBusyPointer(false);
        return !failed;
    }
    const int fd = path.isEmpty() ? -1 : ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        failed = !vaciarArbol(fd, strComponerRuta(folder, QString()).chopped(1), deleteFiles);
        ::close(fd);
    }
    platform::setBusyPointer(false);
    platform::setBusyPointer(true);
    if (!failed && !booEliminarCarpetaVacia(path)) {
        platform::MsgBox(QStringLiteral("No se pudo borrar la carpeta '") + folder + QLatin1Char('\''),
                         platform::vbCritical, QString());
        failed = true;
    }
    platform::setBusyPointer(false);
    return !failed;
}

QString strCrearCarpetaPrivada(const QString& parent, const QString& prefix)
{
    QByteArray plantilla = QFile::encodeName(strComponerRuta(parent, prefix) + QStringLiteral("XXXXXX"));
    if (::mkdtemp(plantilla.data()) == nullptr)
        return {};
    return QFile::decodeName(plantilla);
}

} // namespace kun
