/*
 * Resolves each folder in a fixed order: the path given to setFolder, then the environment
 * variable, then a default for the platform. The overrides live in one process-wide map, and
 * nothing else is cached, so a change takes effect on the next call.
 */
#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QStandardPaths>

namespace platform {

namespace {

QHash<int, QString>& overrides()
{
    static QHash<int, QString> map;
    return map;
}

// Stops at one character so that the root "/" survives; "/tmp//" becomes "/tmp".
QString stripSlash(QString p)
{
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

// mkpath succeeds when the folder already exists, so this can run on every call. The path is
// returned whatever mkpath answers.
QString ensure(const QString& p)
{
    QDir().mkpath(p);
    return p;
}

} // namespace

const char* folderEnvironmentVariable(Folder which)
{
    switch (which) {
    case Folder::Program: return "TERCIO_PROGRAM_DIR";
    case Folder::Data: return "TERCIO_DATA_DIR";
    case Folder::Client: return "TERCIO_CLIENT_DIR";
    case Folder::System: return "TERCIO_SYSTEM_DIR";
    case Folder::Temp: return "TERCIO_TEMP_DIR";
    }
    return "";
}

void setFolder(Folder which, const QString& path)
{
    if (path.isEmpty())
        overrides().remove(static_cast<int>(which));
    else
        overrides().insert(static_cast<int>(which), stripSlash(path));
}

QString folder(Folder which)
{
    const auto it = overrides().constFind(static_cast<int>(which));
    // The program folder is never created, here or below; the other overridden folders are.
    if (it != overrides().constEnd())
        return which == Folder::Program ? it.value() : ensure(it.value());
    const QByteArray env = qgetenv(folderEnvironmentVariable(which));
    if (!env.isEmpty()) {
        const QString p = stripSlash(QString::fromLocal8Bit(env));
        return which == Folder::Program ? p : ensure(p);
    }
    switch (which) {
    case Folder::Program:
        // applicationDirPath needs a QCoreApplication; before one exists, the working directory
        // stands in.
        return QCoreApplication::instance() ? stripSlash(QCoreApplication::applicationDirPath())
                                            : stripSlash(QDir::currentPath());
    case Folder::Data: {
        QString base = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
        // With the variable unset and a home of /home/u, the result is
        // /home/u/.local/share/tercio2010.
        if (base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.local/share");
        return ensure(stripSlash(base) + QStringLiteral("/tercio2010"));
    }
    case Folder::Client: {
        QString base = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
        if (base.isEmpty())
            base = QDir::homePath() + QStringLiteral("/.config");
        return ensure(stripSlash(base) + QStringLiteral("/ZEL"));
    }
    case Folder::System: {
        // Built on the resolved Data folder, so overriding Data moves this one too. The owner-only
        // permissions are set again on each call; the execute bit is what lets the owner enter the
        // folder.
        const QString p = folder(Folder::Data) + QStringLiteral("/system");
        QDir().mkpath(p);
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return p;
    }
    case Folder::Temp: return stripSlash(QDir::tempPath());
    }
    return {};
}

} // namespace platform
