// Sidecar lock files with open-file-description locks.
#include "DaoLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dao {

namespace {

// A non-waiting lock of the whole sidecar; false with errno set when refused.
bool lockWhole(int fd, bool exclusive)
{
    struct flock fl = {};
    fl.l_type = exclusive ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;  // the whole file
    fl.l_pid = 0;  // required for OFD locks
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

FileLock::Result refusal(int err)
{
    return (err == EAGAIN || err == EACCES) ? FileLock::Result::Conflict : FileLock::Result::Unavailable;
}

// The sidecar serves every user of a shared work folder: another user's exclusive open needs to
// open it for writing. The creation mode is cut by the umask, so the owner (who created it, or
// met one left narrower) widens it to read and write for all. Others' files are left alone.
void shareWithEveryUser(int fd)
{
    struct stat st = {};
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 0666) != 0666)
        (void)::fchmod(fd, (st.st_mode & 07777) | 0666);
}

} // namespace

FileLock::~FileLock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // closing the description releases its lock
}

std::unique_ptr<FileLock> FileLock::acquire(const QString& databasePath, bool exclusive, Result& result)
{
    const QByteArray path = QFile::encodeName(sidecarPath(databasePath));
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0)
        shareWithEveryUser(fd);
    if (fd < 0 && !exclusive)
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);  // a read lock needs read access only
    if (fd < 0) {
        result = Result::Unavailable;
        return nullptr;
    }
    if (!lockWhole(fd, exclusive)) {
        const int err = errno;
        ::close(fd);
        result = refusal(err);
        return nullptr;
    }
    result = Result::Locked;
    return std::unique_ptr<FileLock>(new FileLock(fd));
}

FileLock::Result FileLock::change(bool exclusive)
{
    // The kernel converts a lock of the same open file atomically; a conversion it refuses
    // leaves the lock held as it was.
    if (!lockWhole(m_fd, exclusive))
        return refusal(errno);
    return Result::Locked;
}

} // namespace dao
