// Path texts, single files and folders.
#include "KUN_FIC.h"

#include "FileErrors.h"
#include "KUN_STR.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kun {

namespace {

// Title shared by the copy boxes: avisarCopia appends ":booCopiarFichero" to it, for
// booReemplazarFichero as well.
const QString kModule = QStringLiteral("Funciones generales de ficheros");
const QChar kSep = QLatin1Char('/');

} // namespace

// Swaps separators only. It neither trims nor joins doubled separators, so callers that need a
// trimmed path trim it themselves.
QString strRutaLocal(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), kSep);
    return p;
}

// ---- Path texts -------------------------------------------------------------------------------

QString strComponerRuta(const QString& folder, const QString& name)
{
    QString f = vb::Trim(strRutaLocal(folder));
    QString n = vb::Trim(strRutaLocal(name));
    if (f.isEmpty())
        return n;
    // Added only when missing, so "/" with "x" gives "/x". The early return above guarantees that
    // back() has a character to read.
    if (f.back() != kSep)
        f += kSep;
    if (!n.isEmpty() && n.front() == kSep)
        n = vb::Trim(n.mid(1));
    return f + n;
}

QString strQuitarBarras(const QString& text)
{
    QString s = strRutaLocal(text);
    if (s.isEmpty())
        return s;
    // Separators are blanked rather than cut, and the closing Trim drops them with any blanks
    // beside them: "/ a /" gives "a". The tests see the untrimmed text, so " /a" keeps its slash.
    if (s.front() == kSep)
        s[0] = QLatin1Char(' ');
    if (s.back() == kSep)
        s[s.size() - 1] = QLatin1Char(' ');
    return vb::Trim(s);
}

QString strExtraerRuta(const QString& path, bool strip)
{
    const QString p = vb::Trim(strRutaLocal(path));
    // Positions count from 1 and 0 means not found. For "/a/b.txt" this is 3, and left(3) gives
    // "/a/" with its separator.
    const int last = strBurcarCaracterDesdeElFinal(p, QString(kSep));
    if (last == 0)
        return {};
    QString folder = vb::Trim(p.left(last));
    // Only the trailing separator goes: a leading "/" is the root of an absolute path here.
    if (strip && folder.size() > 1 && folder.back() == kSep)
        folder = vb::Trim(folder.chopped(1));
    return folder;
}

QString strExtraerNombreFichero(const QString& path)
{
    const QString p = vb::Trim(strRutaLocal(path));
    const int last = strBurcarCaracterDesdeElFinal(p, QString(kSep));
    if (last == 0)
        return p;
    if (last == p.size())
        return {};
    // A position counted from 1 is also the zero-based index of the character after it: with
    // "/a/b.txt", mid(3) gives "b.txt".
    return vb::Trim(p.mid(last));
}

QString strExtraerExtension(const QString& path)
{
    const QString name = strExtraerNombreFichero(path);
    // Searched in the name alone, so a dot in a folder ("/a.b/c") is not taken for an extension.
    // "a.tar.gz" has its last dot at 6 and gives "gz".
    const int dot = strBurcarCaracterDesdeElFinal(name, QStringLiteral("."));
    if (dot == 0 || dot == name.size())
        return {};
    return name.mid(dot);
}

QString strExtraerNombreSinExtension(const QString& path)
{
    const QString name = strExtraerNombreFichero(path);
    const int dot = strBurcarCaracterDesdeElFinal(name, QStringLiteral("."));
    if (dot == 0)
        return name;
    // A name whose only dot comes first, such as ".profile", is all extension: nothing is left
    // here and strExtraerExtension gives "profile".
    if (dot == 1)
        return {};
    return vb::Trim(name.left(dot - 1));
}

QString strCambiarExtension(const QString& path, const QString& newExtension)
{
    const QString p = vb::Trim(path);
    // "/a/b.txt" with "ini" becomes "/a/" plus "b.ini"; a name without extension gains one. The
    // dot is added here, so the new extension comes without its own: ".ini" would give "b..ini".
    return strComponerRuta(strExtraerRuta(p, false),
                           strExtraerNombreSinExtension(p) + QLatin1Char('.') + vb::Trim(newExtension));
}

QString strRutaCorta(const QString& path)
{
    const QString p = strRutaLocal(path);
    // The path is looked up untrimmed and trimmed only in the result. A link whose target is
    // missing counts as missing.
    if (p.isEmpty() || !QFileInfo::exists(p))
        return {};
    return vb::Trim(p);
}

QString strDirectorioWindows()
{
    return platform::folder(platform::Folder::Client);
}

QString strDirectorioSystem()
{
    return platform::folder(platform::Folder::System);
}

QString strDirectorioTemporal()
{
    QString t = platform::folder(platform::Folder::Temp);
    // crearFicheroTemporal appends the file name directly, so the separator must be there.
    if (!t.endsWith(kSep))
        t += kSep;
    return t;
}

namespace {

// Reserves a new name by creating the file exclusively, readable by its owner alone; throws the
// failure.
QString crearFicheroTemporal(const QString& prefix)
{
    QString pre = vb::Trim(vb::UCase(prefix));
    if (pre.isEmpty())
        pre = QStringLiteral("_$$");
    pre = pre.left(3);
    const QString folder = strDirectorioTemporal();
    if (!QFileInfo(folder).isDir())
        throw vb::Error(vb::errPathNotFound);
    // Allows as many attempts as there are four-digit names. Draws may repeat, so running out does
    // not prove that every name is taken.
    for (int attempt = 0; attempt < 0x10000; ++attempt) {
        const quint32 n = QRandomGenerator::global()->bounded(0x10000u);
        // toUpper binds to the digits alone, so the folder keeps its case. Prefix "informe" and n
        // = 0x2f give "INF002F.TMP".
        const QString candidate = folder + pre + QStringLiteral("%1").arg(n, 4, 16, QLatin1Char('0')).toUpper()
                                  + QStringLiteral(".TMP");
        const QByteArray native = QFile::encodeName(candidate);
        // O_EXCL makes the existence test and the creation one step, so two processes can never
        // both get the same name.
        const int fd = ::open(native.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            // The empty file stays on disk to hold the name; deleting it is up to the caller.
            return candidate;
        }
        // Only a name already taken is worth another draw; any other failure is reported at once.
        if (errno != EEXIST)
            throw detail::errnoError(errno);
    }
    throw vb::Error(vb::errFileExists);
}

} // namespace

QString strNombreFicheroTemporal(const QString& prefix)
{
    QString result;
    vb::Trap trap(QString{});
    // step shows the failure in a box, where strNuevoFicheroTemporal uses quiet; in both, result
    // stays empty when the lambda throws before assigning it.
    trap.step([&] { result = crearFicheroTemporal(prefix); });
    return result;
}

QString strNuevoFicheroTemporal(const QString& prefix)
{
    QString result;
    vb::Trap trap(QString{});
    trap.quiet([&] { result = crearFicheroTemporal(prefix); });
    return result;
}

QString strFicheroIniCliente()
{
    return strComponerRuta(strDirectorioWindows(), QStringLiteral("ZEL.INI"));
}

// ---- Single files and folders -----------------------------------------------------------------

bool booExisteFichero(const QString& path)
{
    // QFileInfo follows links: a link to a file counts, a link to a folder or to nothing does not.
    const QFileInfo info(vb::Trim(strRutaLocal(path)));
    return info.exists() && info.isFile();
}

bool booExisteCarpeta(const QString& path)
{
    const QString p = strRutaLocal(path);
    return !p.isEmpty() && QFileInfo(p).isDir();
}

bool booDesprotegerFichero(const QString& path)
{
    const QString p = strRutaLocal(path);
    const QFileInfo info(p);
    if (p.isEmpty())
        return false;
    // Tested before exists(), which follows the link and would report a dangling one as missing.
    if (info.isSymLink())
        return true; // a link carries no protection of its own; its target is not ours to change
    if (!info.exists())
        return false;
    // setPermissions replaces the whole set, so the rights already there are passed along with the
    // new one.
    return QFile::setPermissions(p, info.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

bool booEliminarFichero(const QString& path)
{
    const QString p = vb::Trim(strRutaLocal(path));
    if (p.isEmpty())
        return true;
    // The result is ignored because the remove below decides the outcome.
    booDesprotegerFichero(p);
    // QFile::remove unlinks a symbolic link itself; a folder is never removed here.
    if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink())
        return false;
    // A missing file gives false here, unlike an empty path.
    return QFile::remove(p);
}

namespace {

// Copies the bytes of src onto dst (created or truncated); flushed to disk when sync is true.
// Raises the runtime error of the failing step.
void copiarContenido(const QString& src, const QString& dst, bool sync)
{
    QFile in(src);
    if (!QFileInfo(src).isFile() || !in.open(QIODevice::ReadOnly))
        throw detail::openError(src, true);
    const QFileInfo dstInfo(dst);
    // Opening with Truncate would empty the source if both paths led to the same file, so they are
    // compared with links resolved.
    if (dstInfo.exists() && dstInfo.canonicalFilePath() == QFileInfo(src).canonicalFilePath())
        throw vb::Error(vb::errPermissionDenied);
    if (dstInfo.exists() && detail::soloLectura(dstInfo))
        throw vb::Error(vb::errPathFileAccess);
    QFile out(dst);
    // From here the destination's old content is gone, and a later failure leaves a partial file.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw detail::openError(dst, false);
    while (!in.atEnd()) {
        const QByteArray block = in.read(64 * 1024);
        if (block.isEmpty() && in.error() != QFileDevice::NoError)
            throw vb::Error(vb::errIo);
        if (out.write(block) != block.size())
            throw vb::Error(vb::errDiskFull);
    }
    // Flushed explicitly because closing in the destructor could not report a failed write. flush
    // hands the data to the system; fsync waits for the disk.
    if (!out.flush() || (sync && ::fsync(out.handle()) != 0))
        throw vb::Error(vb::errDiskFull);
}

void avisarCopia(const QString& source, const QString& destination)
{
    // Reads the exception being handled, so this may be called only from inside a catch block.
    const vb::Error e = vb::toError(std::current_exception());
    platform::MsgBox(QStringLiteral("Origen: ") + source + QStringLiteral("\r\nDestino: ") + destination
                         + QStringLiteral("\r\nError: ") + e.description(),
                     platform::vbInformation, kModule + QStringLiteral(":booCopiarFichero"));
}

} // namespace

bool booCopiarFichero(const QString& source, const QString& destination)
{
    try {
        // Writes straight over the destination; booReemplazarFichero is the one that keeps the old
        // file when the copy fails.
        copiarContenido(strRutaLocal(source), strRutaLocal(destination), false);
        return true;
    } catch (...) {
        avisarCopia(source, destination);
        return false;
    }
}

bool booReemplazarFichero(const QString& source, const QString& destination)
{
    const QString dst = strRutaLocal(destination);
    // Placed in the destination's own folder because rename cannot cross file systems. "/a/b.txt"
    // gives a name like "/a/b.txt.0012ab3f.tmp".
    const QString temporal = dst + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                   QLatin1Char('0'));
    try {
        const QFileInfo dstInfo(dst);
        // rename asks for write rights on the folder, not on the file it replaces, and
        // copiarContenido sees only the temporary, so read-only protection must be checked here.
        if (dstInfo.exists() && detail::soloLectura(dstInfo))
            throw vb::Error(vb::errPathFileAccess);
        // Synced before the rename, so the final name never points to data that has not reached
        // the disk.
        copiarContenido(strRutaLocal(source), temporal, true);
        // Done before the rename, so the new file takes over the old one's rights before it
        // appears under the final name.
        if (dstInfo.exists())
            QFile::setPermissions(temporal, QFile::permissions(dst));
        if (::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(dst).constData()) != 0)
            throw vb::Error(vb::errPathFileAccess);
        // The new name lasts only once the folder's entry is on disk.
        const int dir = ::open(QFile::encodeName(QFileInfo(dst).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
        // The replacement is already in place, so a folder that cannot be opened or synced does
        // not change the result.
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    } catch (...) {
        QFile::remove(temporal);
        avisarCopia(source, destination);
        return false;
    }
}

bool booCrearCarpeta(const QString& path)
{
    const QString p = strRutaLocal(path);
    if (p.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(p);
    // The process umask reduces 0777. An existing folder makes mkdir fail, which is why
    // booCrearRuta looks for it first.
    return ::mkdir(native.constData(), 0777) == 0;
}

void CrearCarpeta(const QString& path)
{
    booCrearCarpeta(path);
}

bool booEliminarCarpetaVacia(const QString& path)
{
    const QString p = strRutaLocal(path);
    if (p.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(p);
    // rmdir refuses a folder that still has entries, so no content is lost here.
    return ::rmdir(native.constData()) == 0;
}

void EliminarCarpeta(const QString& path)
{
    booEliminarCarpetaVacia(path);
}

bool booCrearRuta(const QString& path)
{
    QString p = strRutaLocal(path);
    // A level is made when the separator after it is reached, so without a closing one the last
    // level would be skipped. "/a/b" becomes "/a/b/" and the loop handles "/a", then "/a/b".
    if (!p.isEmpty() && p.back() != kSep)
        p += kSep;
    QString prefix;
    for (const QChar c : p) {
        // The empty prefix before a leading "/" is the root here, as "\" and "\\" were.
        if (c == kSep && !prefix.isEmpty() && prefix != QStringLiteral("/") && prefix != QStringLiteral("//")) {
            if (!booExisteCarpeta(prefix) && !booCrearCarpeta(prefix))
                return false;
        }
        prefix += c;
    }
    return true;
}

} // namespace kun
