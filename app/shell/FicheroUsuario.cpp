// User files held with open-file-description locks.
#include "FicheroUsuario.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tercio::red {

namespace {

// A non-blocking write lock over the whole file on this open description.
bool booBloquearDescriptor(int fd)
{
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    fl.l_pid = 0;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// Does the path still name the file open on the descriptor?
bool booMismoFichero(int fd, const QByteArray& path)
{
    struct stat abierto = {};
    struct stat nombrado = {};
    if (::fstat(fd, &abierto) != 0 || ::stat(path.constData(), &nombrado) != 0)
        return false;
    return abierto.st_dev == nombrado.st_dev && abierto.st_ino == nombrado.st_ino;
}

} // namespace

int intTomarFicheroUsuario(const QString& p_strRuta)
{
    const QByteArray path = QFile::encodeName(p_strRuta);
    // A few rounds: a copy that found the previous holder gone may unlink the name between our
    // open and our lock; the next round opens the new file of that name.
    for (int intento = 0; intento < 3; ++intento) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return -1;
        if (!booBloquearDescriptor(fd)) {
            ::close(fd);
            return -1;
        }
        if (booMismoFichero(fd, path))
            return fd;
        ::close(fd);
    }
    return -1;
}

void LiberarFicheroUsuario(int p_intDescriptor, const QString& p_strRuta)
{
    if (!p_strRuta.isEmpty())
        ::unlink(QFile::encodeName(p_strRuta).constData());
    if (p_intDescriptor >= 0)
        ::close(p_intDescriptor);
}

bool booTitularVivo(const QString& p_strRuta)
{
    const QByteArray path = QFile::encodeName(p_strRuta);
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno != ENOENT;
    if (!booBloquearDescriptor(fd)) {
        ::close(fd);
        return true;
    }
    // Nobody holds it: the holder is gone; its file goes while we hold the lock.
    const bool borrado = ::unlink(path.constData()) == 0 || errno == ENOENT;
    ::close(fd);
    return !borrado;
}

} // namespace tercio::red
