#include "FileErrors.h"

#include <QDir>
#include <cerrno>

namespace kun::detail {

vb::Error openError(const QString& path, bool forReading)
{
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir())
        return vb::Error(vb::errPathNotFound);
    if (forReading && !info.exists())
        return vb::Error(vb::errFileNotFound);
    return vb::Error(vb::errPathFileAccess);
}

vb::Error errnoError(int err)
{
    switch (err) {
    case ENOENT: return vb::Error(vb::errPathNotFound);
    case EEXIST: return vb::Error(vb::errFileExists);
    case ENOSPC: return vb::Error(vb::errDiskFull);
    case EACCES:
    case EPERM:
    case EROFS: return vb::Error(vb::errPermissionDenied);
    default: return vb::Error(vb::errPathFileAccess);
    }
}

bool soloLectura(const QFileInfo& info)
{
    return !(info.permissions() & QFileDevice::WriteOwner);
}

} // namespace kun::detail
