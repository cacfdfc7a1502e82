// CopiaSobre: an unnamed file (O_TMPFILE) written at offsets and linked in place at the end, as the
// whole-file copy's save file is.
#include "CopiaSobre.h"

#include "platform/LargeWrites.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace gxml {

CopiaSobre::CopiaSobre(const QString& p_strDestino, qsizetype p_lngCabeza, qint64 p_lngPrevisto)
    : m_strDestino(p_strDestino), m_lngCabeza(p_lngCabeza)
{
    if (p_strDestino.isEmpty() || p_lngCabeza < 0)
        return;
    // Made as the whole-file copy's save file is: the permissions the process gives a new file.
    const QByteArray carpeta = QFile::encodeName(QFileInfo(p_strDestino).absolutePath());
    m_fd = ::open(carpeta.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Its blocks taken at once make the writes cheaper; the size is set exactly at the end.
    if (m_fd >= 0 && p_lngPrevisto > 0)
        ::fallocate(m_fd, 0, 0, p_lngPrevisto);
}

CopiaSobre::~CopiaSobre()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CopiaSobre::escribirEn(const char* p_datos, qsizetype p_lngBytes, qint64 p_lngPosicion)
{
    while (p_lngBytes > 0 && !m_fallo) {
        const ssize_t n = ::pwrite(m_fd, p_datos, static_cast<std::size_t>(p_lngBytes), p_lngPosicion);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_fallo = true;
            break;
        }
        p_datos += n;
        p_lngBytes -= n;
        p_lngPosicion += n;
    }
    return !m_fallo;
}

void CopiaSobre::escribir(const char* p_datos, qsizetype p_lngHasta)
{
    if (!valida() || p_lngHasta <= m_lngEscritos)
        return;
    const qint64 inicio = m_lngCabeza + m_lngEscritos;
    platform::writeInPieces(p_datos + m_lngEscritos, p_lngHasta - m_lngEscritos,
                            [&](const char* bytes, qsizetype n, qsizetype desde) {
                                if (!escribirEn(bytes, n, inicio + desde))
                                    return false;
                                // Their way to the disk starts now, so that the flush at the end has
                                // little left to wait for.
                                ::sync_file_range(m_fd, inicio + desde, n, SYNC_FILE_RANGE_WRITE);
                                m_lngEscritos += n;
                                return true;
                            });
}

bool CopiaSobre::booTerminar(const QByteArray& p_cabeza, const QByteArray& p_fichero, const QByteArray& p_cola)
{
    if (!valida() || p_cabeza.size() != m_lngCabeza || m_lngEscritos > p_fichero.size())
        return false;
    escribir(p_fichero.constData(), p_fichero.size());
    if (!escribirEn(p_cola.constData(), p_cola.size(), m_lngCabeza + p_fichero.size())
        || !escribirEn(p_cabeza.constData(), p_cabeza.size(), 0))
        return false;
    if (::ftruncate(m_fd, m_lngCabeza + p_fichero.size() + p_cola.size()) != 0 || ::fdatasync(m_fd) != 0)
        return false;
    // The earlier copy goes, then the unnamed file takes its name.
    const QByteArray destino = QFile::encodeName(m_strDestino);
    const QByteArray enlace = "/proc/self/fd/" + QByteArray::number(m_fd);
    QFile::remove(m_strDestino);
    return ::linkat(AT_FDCWD, enlace.constData(), AT_FDCWD, destino.constData(), AT_SYMLINK_FOLLOW) == 0;
}

} // namespace gxml
