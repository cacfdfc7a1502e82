// Fixture helpers shared by the file-function tests.
#pragma once

#include "TestSupport.h"
#include "platform/Folders.h"

#include <QFile>
#include <QString>

#include <unistd.h>

namespace fictest {

// A folder where nothing can be created or removed, whoever runs the test: a write-protected
// folder holding one file, or for the superuser (who passes any protection) a /proc folder.
inline QString carpetaBloqueada(const kvtest::TempDir& dir)
{
    if (::geteuid() == 0)
        return QStringLiteral("/proc/self/fdinfo");
    dir.write(QStringLiteral("bloqueada/f.txt"), "x");
    const QString folder = dir.file(QStringLiteral("bloqueada"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return folder;
}

// Gives the owner back the right to write a folder made by carpetaBloqueada, so it can be cleaned.
inline void desbloquear(const QString& folder)
{
    if (!folder.startsWith(QStringLiteral("/proc")))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Points a folder of the platform at a path for the life of the object.
class CarpetaTemporal {
public:
    CarpetaTemporal(platform::Folder which, const QString& path) : m_which(which) { platform::setFolder(which, path); }
    ~CarpetaTemporal() { platform::setFolder(m_which, {}); }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

private:
    platform::Folder m_which;
};

} // namespace fictest
