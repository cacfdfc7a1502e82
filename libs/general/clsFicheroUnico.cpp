// Locked unique files.
#include "clsFicheroUnico.h"

#include "FuncionesBasicas.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eg41 {

namespace {

enum class Attempt { Taken, Busy, Impossible };

// Opens without truncating, takes the exclusive lock, makes sure the locked file is still the
// one under the name (another holder may have deleted it meanwhile), and only then empties it, so
// a file another holder has locked is never touched.
Attempt tryTake(const QString& path, int& fdOut)
{
    const QByteArray name = QFile::encodeName(path);
    for (;;) {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            // A file of that name we may not open leaves the other names free; a folder we may
            // not write to holds no free name at all.
            if ((errno == EACCES || errno == EPERM) && QFileInfo::exists(path))
                return Attempt::Busy;
            return errno == EISDIR || errno == ETXTBSY ? Attempt::Busy : Attempt::Impossible;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return Attempt::Busy;
        }
        struct stat held { };
        struct stat named { };
        if (::fstat(fd, &held) != 0 || ::stat(name.constData(), &named) != 0 || held.st_ino != named.st_ino
            || held.st_dev != named.st_dev) {
            ::close(fd);
            continue;
        }
        if (::ftruncate(fd, 0) != 0) {
            ::close(fd);
            return Attempt::Impossible;
        }
        fdOut = fd;
        return Attempt::Taken;
    }
}

} // namespace

clsFicheroUnico::~clsFicheroUnico() { booBorrar(); }

void clsFicheroUnico::strFileExt(const QString& ext)
{
    const QString trimmed = FuncionesBasicas::booStrVacio(ext) ? QString() : ext;
    if (trimmed.isEmpty() || trimmed == QLatin1String("."))
        return;
    if (!trimmed.startsWith(QLatin1Char('.')))
        m_strFileExt = QLatin1Char('.') + trimmed;
    else if (!trimmed.mid(1).contains(QLatin1Char('.')))
        m_strFileExt = trimmed;
}

void clsFicheroUnico::strPath(const QString& path)
{
    if (FuncionesBasicas::booStrVacio(path))
        return;
    m_strPath = FuncionesBasicas::strAddBS(path);
}

QString clsFicheroUnico::strCrear(const std::optional<QString>& p_strPath, const std::optional<QString>& p_strPrefijo,
    const std::optional<std::int16_t>& p_intLongitud, const std::optional<QString>& p_strFileExt,
    const std::optional<std::int32_t>& p_intCodigoInicio)
{
    if (booAbierto())
        return {};
    if (p_strPath)
        strPath(*p_strPath);
    if (p_strPrefijo)
        m_strPrefijo = *p_strPrefijo;
    if (p_intLongitud)
        m_intLongitud = *p_intLongitud;
    if (p_strFileExt)
        strFileExt(*p_strFileExt);
    std::int64_t counter = p_intCodigoInicio.value_or(0);

    if (FuncionesBasicas::booStrVacio(m_strPath) || !QFileInfo(m_strPath).isDir() || m_intLongitud == 0)
        return {};
    const int digits = m_intLongitud - static_cast<int>(m_strPrefijo.size());
    if (digits < 1)
        return {};
    std::int64_t largest = 1;
    for (int i = 0; i < digits && largest <= (std::int64_t(1) << 40); ++i)
        largest *= 10;
    largest -= 1;

    for (; counter <= largest; ++counter) {
        const QString code
            = FuncionesBasicas::strAlinNumeroDer(QString::number(counter), static_cast<std::int16_t>(digits));
        const QString name = m_strPrefijo + code + m_strFileExt;
        const QString path = m_strPath + name;
        int fd = -1;
        switch (tryTake(path, fd)) {
        case Attempt::Taken:
            m_fd = fd;
            m_strCodigo = code;
            m_strFileName = name;
            return path;
        case Attempt::Busy:
            break;
        case Attempt::Impossible:
            return {};
        }
    }
    return {};
}

bool clsFicheroUnico::booCerrar()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    return false;
}

bool clsFicheroUnico::booBorrar()
{
    // The name is removed only under our lock, so a file another holder took after a close is
    // never deleted, and no holder can take the name between the removal and the close.
    if (!m_strFileName.isEmpty() && !m_strPath.isEmpty()) {
        const QByteArray name = QFile::encodeName(m_strPath + m_strFileName);
        if (m_fd < 0) {
            m_fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
            if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
                return booCerrar();
        }
        if (m_fd >= 0)
            ::unlink(name.constData());
    }
    booCerrar();
    return false;
}

} // namespace eg41
