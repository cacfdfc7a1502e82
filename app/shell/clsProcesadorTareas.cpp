/*
 * Carries out the clean-up tasks left in a text file and writes back those that failed.
 * PA_ProcesarTareasPendientes reads the lines and hands each one to booProcesarTarea, which
 * chooses the action by keyword. True from an action means that the line can be dropped, so
 * refused paths, targets already gone and unknown keywords count as done. Paths named in tasks
 * pass booRutaPermitida before anything is deleted. ACTZEL_RegistrarBorradoCarpetaEjecucion is the
 * writing side: it leaves a task in another folder's file.
 */
#include "clsProcesadorTareas.h"

#include "KUN_FIC.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace tercio {

namespace {

const QString kFicheroTareas = QStringLiteral("PROG_TASKS.TXT");

// lstat examines the link itself and not its target. A path that cannot be examined gives false.
bool esEnlace(const QString& ruta)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A link whose target is missing still exists here, so a task can remove it.
bool existe(const QString& ruta)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0;
}

// A link to a folder gives false, which keeps the delete methods from treating it as a folder.
bool esCarpeta(const QString& ruta)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Gives paths one textual form so that they can be compared as strings: "/tmp//x/" becomes
// "/tmp/x", while "/" stays as it is.
QString limpia(const QString& ruta)
{
    QString r = QDir::cleanPath(ruta);
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

} // namespace

// An empty argument selects the Data folder. booRutaPermitida takes the chosen folder as one of
// its roots.
clsProcesadorTareas::clsProcesadorTareas(const QString& p_strCarpetaPrograma)
    : m_strCarpetaPrograma(
        p_strCarpetaPrograma.isEmpty() ? platform::folder(platform::Folder::Data) : p_strCarpetaPrograma)
{
}

QString clsProcesadorTareas::strFicheroTareas() const
{
    return kun::strComponerRuta(m_strCarpetaPrograma, kFicheroTareas);
}

bool clsProcesadorTareas::booRutaPermitida(const QString& p_strRuta) const
{
    const QString ruta = kun::strRutaLocal(p_strRuta);
    // ".." is refused before limpia runs, because cleanPath would resolve it in the text and hide
    // it from the checks below.
    if (!QDir::isAbsolutePath(ruta) || ruta.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return false;
    const QString r = limpia(ruta);
    if (r == QLatin1String("/") || r == limpia(QDir::homePath()))
        return false;
    for (const QString& raiz : { m_strCarpetaPrograma, platform::folder(platform::Folder::Data),
             platform::folder(platform::Folder::System), platform::folder(platform::Folder::Temp) }) {
        const QString base = limpia(raiz);
        // The added "/" demands a whole folder name: with base "/tmp", "/tmp/x" matches and
        // "/tmp2/x" does not.
        if (base.isEmpty() || r == base || !r.startsWith(base + QLatin1Char('/')))
            continue;
        // No folder between the root and the target may be a link: the task would act elsewhere.
        QString actual = base;
        const QStringList partes = r.mid(base.size() + 1).split(QLatin1Char('/'));
        bool enlace = false;
        // The last part is left out: for "/tmp/a/b" under "/tmp" only "/tmp/a" is examined. The
        // target itself may be a link for DELETE_FILE, which removes just the link; the folder
        // tasks test it in booCarpetaAlcanzable.
        for (int i = 0; i + 1 < partes.size() && !enlace; ++i) {
            actual += QLatin1Char('/') + partes[i];
            enlace = esEnlace(actual);
        }
        if (!enlace)
            return true;
    }
    return false;
}

void clsProcesadorTareas::PA_ProcesarTareasPendientes()
{
    const QString fichero = strFicheroTareas();
    if (!kun::booExisteFichero(fichero))
        return;
    vb::Trap t(QStringLiteral("PA_ProcesarTareasPendientes"));
    QStringList lineas;
    const bool leido = t.step([&] {
        QFile f(fichero);
        if (!f.open(QIODevice::ReadOnly))
            throw vb::Error(53, f.errorString());
        const QByteArray bytes = f.readAll();
        if (f.error() != QFileDevice::NoError)
            throw vb::Error(57, f.errorString());
        const QString texto = cp1252::decode(bytes);
        // CR LF, LF and CR all end a line. Blank lines are dropped, so the empty piece after the
        // final line end is not a task.
        for (const QString& l : texto.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            const QString linea = vb::Trim(l);
            if (!linea.isEmpty())
                lineas.append(linea);
        }
    });
    // A file that cannot be read keeps its tasks for a later start.
    if (!leido)
        return;
    // The file stays untouched until every task has run. If the program stops halfway, the full
    // list is run again, and deletions already made count as done because their targets are gone.
    QStringList fallidas;
    for (const QString& linea : lineas)
        if (!booProcesarTarea(linea))
            fallidas.append(linea);
    if (fallidas.isEmpty()) {
        t.step([&] { (void)kun::booEliminarFichero(fichero); });
        return;
    }
    // The file is replaced as a whole: a crash leaves the old list or the new one.
    t.step([&] {
        QSaveFile f(fichero);
        if (!f.open(QIODevice::WriteOnly))
            throw vb::Error(75, f.errorString());
        // The closing CR LF matters: a task appended later must begin on a line of its own.
        f.write(cp1252::encode(fallidas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        if (!f.commit())
            throw vb::Error(75, f.errorString());
    });
}

bool clsProcesadorTareas::booProcesarTarea(const QString& p_strLinea)
{
    bool hecho = false;
    vb::Trap t(QStringLiteral("booProcesarTarea"));
    t.quiet([&] {
        // "delete_file | /tmp/a.txt" gives the key "DELETE_FILE" and the argument "/tmp/a.txt".
        // value() returns an empty string for a field that is absent, and fields after the second
        // are ignored.
        const QStringList campos = p_strLinea.split(QLatin1Char('|'));
        const QString clave = vb::UCase(vb::Trim(campos.value(0)));
        const QString argumento = vb::Trim(campos.value(1));
        if (clave == QLatin1String("DELETE_SIMPLE_FOLDER"))
            hecho = booEliminarCarpetaSimple(argumento);
        else if (clave == QLatin1String("DELETE_EMPTY_FOLDER"))
            hecho = booEliminarCarpetaVacia(argumento);
        else if (clave == QLatin1String("DELETE_FILE"))
            hecho = booEliminarFichero(argumento);
        else if (clave == QLatin1String("DELETE_WZSE_FOLDERS")) {
            ProcesarCarpetasWZSE();
            // Done whatever the user answered or whatever was deleted, so this line does not bring
            // the question back at the next start.
            hecho = true;
        } else
            hecho = true;
    });
    // An error inside the step counts as a failure and keeps the line in the file.
    return t.ok() && hecho;
}

// A folder task acts only on a permitted path that is not itself a link.
bool clsProcesadorTareas::booCarpetaAlcanzable(const QString& p_strRuta) const
{
    return booRutaPermitida(p_strRuta) && !esEnlace(p_strRuta);
}

// A path outside the program's folders is refused: the task is dropped and nothing deleted.
bool clsProcesadorTareas::booEliminarFichero(const QString& p_strFichero)
{
    const QString ruta = kun::strRutaLocal(p_strFichero);
    if (!booRutaPermitida(ruta))
        return true;
    if (!existe(ruta))
        return true;
    // A folder is not deleted under the file keyword; the task fails and stays in the list.
    if (esCarpeta(ruta))
        return false;
    (void)kun::booDesprotegerFichero(ruta);
    // unlink removes a link itself, never its target.
    return ::unlink(QFile::encodeName(ruta).constData()) == 0 && !existe(ruta);
}

bool clsProcesadorTareas::booEliminarCarpetaVacia(const QString& p_strCarpeta)
{
    const QString ruta = kun::strRutaLocal(p_strCarpeta);
    if (!booCarpetaAlcanzable(ruta) || !existe(ruta))
        return true;
    // rmdir is itself the test for emptiness: it refuses a folder with content, so nothing inside
    // can be lost and the task stays for later.
    return ::rmdir(QFile::encodeName(ruta).constData()) == 0 && !existe(ruta);
}

bool clsProcesadorTareas::booEliminarCarpetaSimple(const QString& p_strCarpeta)
{
    const QString ruta = kun::strRutaLocal(p_strCarpeta);
    if (!booCarpetaAlcanzable(ruta))
        return true;
    // With no folder at the path, the task is done only if nothing else is there; a file or a link
    // makes it fail.
    if (!esCarpeta(ruta))
        return !existe(ruta);
    // Hidden and system entries are listed too, since one left behind would make the final rmdir
    // fail.
    const QFileInfoList entradas
        = QDir(ruta).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // This pass comes before any deletion, so a folder with a real subfolder is left whole. Links
    // to folders do not count as subfolders and are unlinked below.
    for (const QFileInfo& e : entradas)
        if (e.isDir() && !e.isSymLink())
            return false;
    for (const QFileInfo& e : entradas) {
        const QByteArray nombre = QFile::encodeName(e.absoluteFilePath());
        if (!e.isSymLink())
            (void)kun::booDesprotegerFichero(e.absoluteFilePath());
        // A failure here leaves the folder partly emptied; the task stays and the next run goes on
        // with what remains.
        if (::unlink(nombre.constData()) != 0)
            return false;
    }
    return ::rmdir(QFile::encodeName(ruta).constData()) == 0 && !existe(ruta);
}

bool clsProcesadorTareas::booOLC_WZSE(const QString& p_strCarpeta, kv::Collection& p_Lista)
{
    vb::Trap t(QStringLiteral("Funciones generales de colecciones:Obtener lista carpetas"));
    t.step([&] {
        p_Lista.clear();
        // The pattern is case-sensitive, so "wzse1.tmp" is not listed. Links are left out below.
        const QFileInfoList carpetas = QDir(p_strCarpeta).entryInfoList(
            { QStringLiteral("WZSE*.TMP") }, QDir::Dirs | QDir::NoDotAndDotDot | QDir::CaseSensitive, QDir::Name);
        for (const QFileInfo& c : carpetas)
            if (!c.isSymLink())
                p_Lista.add(kv::Variant(c.fileName()));
    });
    return t.ok();
}

void clsProcesadorTareas::ProcesarCarpetasWZSE()
{
    vb::Trap t(QStringLiteral("ProcesarCarpetasWZSE"));
    const QString temporal = platform::folder(platform::Folder::Temp);
    if (!kun::booExisteCarpeta(temporal))
        return;
    kv::Collection lista;
    if (!booOLC_WZSE(temporal, lista) || lista.count() == 0)
        return;
    QStringList vacias;
    if (!t.step([&] {
            // The collection is numbered from 1.
            for (int i = 1; i <= lista.count(); ++i) {
                const QString ruta = kun::strComponerRuta(temporal, lista.text(i));
                if (kun::booCarpetaVacia(ruta))
                    vacias.append(ruta);
            }
        }))
        return;
    if (vacias.isEmpty())
        return;
    const int respuesta = platform::MsgBox(QStringLiteral("¿Desea eliminar las ") + QString::number(vacias.size())
            + QStringLiteral(" carpetas temporales vacías creadas en el proceso de instalación?"),
        platform::vbYesNo | platform::vbQuestion, QStringLiteral("Orvalko Kontseilua"));
    if (respuesta != platform::vbYes)
        return;
    // Results are ignored: a folder that has received content since the check is simply kept by
    // rmdir.
    for (const QString& c : vacias)
        (void)booEliminarCarpetaVacia(c);
}

void clsProcesadorTareas::ACTZEL_RegistrarBorradoCarpetaEjecucion(const QString& p_strCarpetaPrograma)
{
    try {
        QFile f(kun::strComponerRuta(kun::strRutaLocal(p_strCarpetaPrograma), kFicheroTareas));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        // The path written is this object's own folder, not the argument. Append mode keeps tasks
        // already waiting, and whoever runs the file still applies booRutaPermitida to the path.
        f.write(cp1252::encode(QStringLiteral("DELETE_EMPTY_FOLDER|") + m_strCarpetaPrograma + QStringLiteral("\r\n")));
    } catch (...) {
    }
}

} // namespace tercio
