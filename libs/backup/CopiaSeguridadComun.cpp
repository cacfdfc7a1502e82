// Small file helpers shared by the backup manager's routines.
#include "CopiaSeguridadComun.h"

#include "KUN_FIC.h"
#include "ResumenSha256.h"
#include "clsFicTemporal.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gcs::detalle {

namespace {

constexpr qint64 kBloque = 64 * 1024;

// Moves the next n bytes of one open file to the end of another, in blocks; error 62 when the
// origin ends first.
void moverBloques(QFile& origen, QFile& destino, qint64 n, gdll::ResumenSha256* resumen = nullptr)
{
    while (n > 0) {
        const QByteArray bloque = origen.read(qMin(n, kBloque));
        if (bloque.isEmpty())
            throw vb::Error(vb::errInputPastEnd);
        if (resumen)
            resumen->agregar(bloque);
        if (destino.write(bloque) != bloque.size())
            throw vb::Error(vb::errDiskFull);
        n -= bloque.size();
    }
}

QByteArray cabeza(const QString& ruta, qint64 n)
{
    QFile f(kun::strRutaLocal(ruta));
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// The file marking a private folder as in use; a lock on it is held while its run lives.
const char* const kUso = ".en_uso";

// True when no living run holds the lock on the file (missing included).
bool libre(const QByteArray& fichero)
{
    const int fd = ::open(fichero.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    const bool tomado = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return tomado;
}

// A new file named the start, eight random hexadecimal digits and the end, made here and now (no
// one can have placed it): its descriptor, its name in p_strRuta; -1 when none could be made.
int abrirNuevo(const QString& p_strInicio, const QString& p_strFin, mode_t p_modo, int p_intentos, QString& p_strRuta)
{
    for (int intento = 0; intento < p_intentos; ++intento) {
        const QString t = p_strInicio
            + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) + p_strFin;
        const int fd = ::open(QFile::encodeName(t).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, p_modo);
        if (fd >= 0) {
            p_strRuta = t;
            return fd;
        }
        if (errno != EEXIST)
            break;
    }
    return -1;
}

// A lock on the folder itself (its descriptor) for the length of a scope: the private folders
// below it are made and marked, and swept, under it. A file system without locks on folders
// gives no lock and stops nothing.
class BloqueoCarpeta {
public:
    BloqueoCarpeta(const QString& carpeta, bool esperar)
        : m_fd(::open(QFile::encodeName(kun::strRutaLocal(carpeta)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_fd < 0)
            return;
        while (::flock(m_fd, LOCK_EX | (esperar ? 0 : LOCK_NB)) != 0) {
            if (errno == EINTR)
                continue;
            m_ocupado = errno == EWOULDBLOCK;
            break;
        }
    }
    ~BloqueoCarpeta()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BloqueoCarpeta(const BloqueoCarpeta&) = delete;
    BloqueoCarpeta& operator=(const BloqueoCarpeta&) = delete;
    // Another run holds the lock.
    bool ocupado() const { return m_ocupado; }

private:
    int m_fd;
    bool m_ocupado = false;
};

// Removes what killed runs left in the folder: the entries the name picks that no living run
// holds, a folder by the lock on its mark file, a file by the lock on itself (a link of those
// names is never a run's own and goes as a link). It runs under the folder's lock, taken without
// waiting: a run making its own there right now holds it, and the sweep is left for the next time.
void barrer(const QString& carpeta, bool carpetas, const std::function<bool(const QString&)>& esResto)
{
    const QString padre = kun::strRutaLocal(carpeta);
    if (padre.isEmpty() || !QFileInfo(padre).isDir())
        return;
    platform::CajasSilenciadas silencio;
    const BloqueoCarpeta bloqueo(padre, false);
    if (bloqueo.ocupado())
        return;
    const QStringList nombres = QDir(padre).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& nombre : nombres) {
        if (!esResto(nombre))
            continue;
        const QString ruta = padre + QLatin1Char('/') + nombre;
        const QByteArray nativo = QFile::encodeName(ruta);
        struct stat st {};
        if (::lstat(nativo.constData(), &st) != 0)
            continue;
        if (S_ISLNK(st.st_mode))
            ::unlink(nativo.constData());
        else if (carpetas && S_ISDIR(st.st_mode) && libre(nativo + '/' + kUso))
            kun::booEliminarCarpeta(ruta, true);
        else if (!carpetas && S_ISREG(st.st_mode) && libre(nativo))
            ::unlink(nativo.constData());
    }
}

} // namespace

std::function<void(const char* p_strPunto)>& gfnPuntoDeControl()
{
    static std::function<void(const char*)> f;
    return f;
}

CarpetaPrivada::CarpetaPrivada(const QString& p_strPadre, const QString& p_strPrefijo)
{
    const BloqueoCarpeta bloqueo(p_strPadre, true);
    const QString ruta = kun::strCrearCarpetaPrivada(p_strPadre, p_strPrefijo + QLatin1Char('.'));
    if (ruta.isEmpty())
        return;
    if (gfnPuntoDeControl())
        gfnPuntoDeControl()("carpeta-privada");
    // A file system without locks (some shares) still gets the folder; only its sweep after a
    // killed run then waits for one that has them.
    m_fdUso = ::open(QFile::encodeName(ruta + QLatin1Char('/') + QLatin1String(kUso)).constData(),
        O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fdUso >= 0)
        ::flock(m_fdUso, LOCK_EX | LOCK_NB);
    if (m_fdUso < 0) {
        kun::booEliminarCarpeta(ruta, true);
        return;
    }
    m_strRuta = ruta;
}

CarpetaPrivada::~CarpetaPrivada()
{
    if (!m_strRuta.isEmpty()) {
        platform::CajasSilenciadas silencio;
        kun::booEliminarCarpeta(m_strRuta, true);
    }
    if (m_fdUso >= 0)
        ::close(m_fdUso);
}

void BarrerRestos(const QString& p_strPadre, const QString& p_strPrefijo)
{
    // Matched as the names of this system's runs are made, letters' case apart.
    barrer(vb::Trim(p_strPadre), true, [&](const QString& nombre) {
        return nombre.compare(p_strPrefijo, Qt::CaseInsensitive) == 0
               || (nombre.size() == p_strPrefijo.size() + 7
                   && nombre.startsWith(p_strPrefijo + QLatin1Char('.'), Qt::CaseInsensitive));
    });
}

CarpetaPropia::CarpetaPropia(const QString& p_strPadre, const QString& p_strNombre)
{
    const int padre
        = ::open(QFile::encodeName(kun::strRutaLocal(p_strPadre)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (padre < 0)
        throw vb::Error(vb::errPathNotFound, QString::fromLocal8Bit(strerror(errno)));
    const QByteArray nombre = QFile::encodeName(p_strNombre);
    const auto abrir
        = [&] { return ::openat(padre, nombre.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); };
    m_fd = abrir();
    if (m_fd < 0 && errno == ENOENT) {
        if (::mkdirat(padre, nombre.constData(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            ::close(padre);
            throw vb::Error(vb::errPathNotFound, QString::fromLocal8Bit(strerror(error)));
        }
        m_fd = abrir();
    }
    const int error = errno;
    ::close(padre);
    // A link (ELOOP) or something that is no folder (ENOTDIR) is refused; anything else is an error.
    if (m_fd < 0 && error != ELOOP && error != ENOTDIR)
        throw vb::Error(vb::errPathNotFound, QString::fromLocal8Bit(strerror(error)));
}

CarpetaPropia::~CarpetaPropia()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString CarpetaPropia::strMoverNumerado(const QString& p_strOrigen, const QString& p_strBase, const QString& p_strFin)
{
    const QByteArray origen = QFile::encodeName(kun::strRutaLocal(p_strOrigen));
    for (int n = 1; n < 1000000; ++n) {
        const QString nombre = p_strBase + QString::number(n) + p_strFin;
        const QByteArray destino = QFile::encodeName(nombre);
        int r = ::renameat2(AT_FDCWD, origen.constData(), m_fd, destino.constData(), RENAME_NOREPLACE);
        if (r != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system that cannot refuse to replace in the rename itself.
            struct stat st { };
            if (::fstatat(m_fd, destino.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                continue;
            r = ::renameat(AT_FDCWD, origen.constData(), m_fd, destino.constData());
        }
        if (r == 0) {
            ::fsync(m_fd);
            return nombre;
        }
        if (errno != EEXIST)
            throw vb::Error(vb::errPathFileAccess, QString::fromLocal8Bit(strerror(errno)));
    }
    throw vb::Error(vb::errPathFileAccess);
}

RelojOcupado::RelojOcupado()
{
    platform::setBusyPointer(true);
}

RelojOcupado::~RelojOcupado()
{
    platform::setBusyPointer(false);
}

QString strTemporal(const QString& p_strCarpeta)
{
    if (p_strCarpeta.isEmpty()) {
        const QString t = gdll::clsFicTemporal().strCrear();
        if (t.isEmpty())
            throw vb::Error(vb::errPathFileAccess, QStringLiteral("No se pudo crear un fichero temporal."));
        return t;
    }
    QString t;
    const int fd = abrirNuevo(kun::strRutaLocal(p_strCarpeta) + QStringLiteral("/ZEL"), QStringLiteral(".TMP"), 0600, 64, t);
    if (fd < 0)
        throw vb::Error(vb::errPathFileAccess, QStringLiteral("No se pudo crear un fichero temporal."));
    ::close(fd);
    return t;
}

void AnexarFichero(QFile& p_destino, const QString& p_strOrigen)
{
    QFile origen(kun::strRutaLocal(p_strOrigen));
    if (!origen.open(QIODevice::ReadOnly))
        throw vb::Error(vb::errFileNotFound, origen.errorString());
    if (!p_destino.seek(p_destino.size()))
        throw vb::Error(vb::errIo);
    moverBloques(origen, p_destino, origen.size());
}

void CopiarTramo(QFile& p_origen, qint64 p_lngBytes, const QString& p_strDestino, gdll::ResumenSha256* p_resumen)
{
    QFile destino(kun::strRutaLocal(p_strDestino));
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw vb::Error(vb::errPathFileAccess, destino.errorString());
    moverBloques(p_origen, destino, p_lngBytes, p_resumen);
    if (!destino.flush())
        throw vb::Error(vb::errDiskFull);
}

bool booEsBaseDatos(const QString& p_strRuta)
{
    return cabeza(p_strRuta, 16) == QByteArrayLiteral("SQLite format 3\0");
}

bool booEsBaseDatosJet(const QString& p_strRuta)
{
    const QByteArray c = cabeza(p_strRuta, 20);
    return c.size() == 20 && c.startsWith(QByteArrayLiteral("\0\1\0\0"))
           && (c.mid(4) == QByteArrayLiteral("Standard Jet DB\0") || c.mid(4) == QByteArrayLiteral("Standard ACE DB\0"));
}

TemporalJunto::TemporalJunto(const QString& p_strDestino)
{
    const QString destino = kun::strRutaLocal(p_strDestino);
    const QString carpeta = QFileInfo(destino).absolutePath();
    // What killed saves left beside copies of this folder, once no save holds it any more.
    static const QRegularExpression resto(QStringLiteral("^.+\\.ZEL\\.[0-9a-f]{8}\\.tmp$"),
        QRegularExpression::CaseInsensitiveOption);
    barrer(carpeta, false, [](const QString& nombre) { return resto.match(nombre).hasMatch(); });
    if (gfnPuntoDeControl())
        gfnPuntoDeControl()("restos-barridos");
    {
        // Made and marked under the folder's lock, which the sweep takes too: no sweep ever finds
        // it made and not yet marked.
        const BloqueoCarpeta bloqueo(carpeta, true);
        m_fd = abrirNuevo(destino + QLatin1Char('.'), QStringLiteral(".tmp"), 0666, 16, m_strRuta);
        if (m_fd >= 0) {
            if (gfnPuntoDeControl())
                gfnPuntoDeControl()("temporal-junto");
            ::flock(m_fd, LOCK_EX | LOCK_NB);
            return;
        }
    }
    throw vb::Error(vb::errPathFileAccess, QStringLiteral("No se puede escribir en '") + p_strDestino + QStringLiteral("'."));
}

TemporalJunto::~TemporalJunto()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void RenombrarSobre(const QString& p_strOrigen, const QString& p_strDestino)
{
    const QString destino = kun::strRutaLocal(p_strDestino);
    if (::rename(QFile::encodeName(kun::strRutaLocal(p_strOrigen)).constData(), QFile::encodeName(destino).constData())
        != 0)
        throw vb::Error(vb::errPathFileAccess, QString::fromLocal8Bit(strerror(errno)));
    const int dir = ::open(QFile::encodeName(QFileInfo(destino).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace gcs::detalle
