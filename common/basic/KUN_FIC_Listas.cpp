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

bool booEliminarCarpeta(const QString& folder, bool deleteFiles)
{
    platform::setBusyPointer(true);
    bool failed = false;

    auto subs = kv::Collection::create();
    if (!booObtenerListaCarpetas(folder, subs.get(), 0)) {
        failed = true;
    } else {
        while (subs->count() > 0) {
            const QString sub = strComponerRuta(folder, subs->text(1));
            subs->remove(1);
            if (!booEliminarCarpeta(sub, true)) {
                failed = true;
                break;
            }
        }
    }
    platform::setBusyPointer(false);
    platform::setBusyPointer(true);

    if (!failed && deleteFiles) {
        auto files = kv::Collection::create();
        if (!booObtenerListaArchivos(folder, QStringLiteral("*.*"), files.get(), false, 0, true)) {
            failed = true;
        } else {
            while (files->count() > 0) {
                const QString path = strComponerRuta(folder, files->text(1));
                files->remove(1);
                if (!booEliminarFichero(path)) {
                    platform::MsgBox(QStringLiteral("No se pudo borrar el fichero '") + path + QLatin1Char('\''),
                                     platform::vbCritical, QString());
                    failed = true;
                    break;
                }
            }
        }
    }
    platform::setBusyPointer(false);
    platform::setBusyPointer(true);

    if (!failed && !booEliminarCarpetaVacia(folder)) {
        platform::MsgBox(QStringLiteral("No se pudo borrar la carpeta '") + folder + QLatin1Char('\''),
                         platform::vbCritical, QString());
        failed = true;
    }
    platform::setBusyPointer(false);
    return !failed;
}

} // namespace kun
