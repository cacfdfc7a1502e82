/*
 * Keeps one process-wide desktop service, starting with one that launches xdg-open, and lets
 * callers swap it. Requests reach the current one through desktopServices.
 */
#include "DesktopServices.h"

#include <QProcess>

namespace platform {

namespace {

// Hands the address to the desktop's opener, started without a shell.
class XdgOpen : public IDesktopServices {
public:
    bool openUrl(const QUrl& url) override
    {
        if (url.isEmpty())
            return false;
        // True means that xdg-open started, not that anything opened. Local files go as plain
        // paths, other addresses percent-encoded.
        return QProcess::startDetached(QStringLiteral("xdg-open"),
                                       {url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    }
};

std::shared_ptr<IDesktopServices>& slot()
{
    static std::shared_ptr<IDesktopServices> service = std::make_shared<XdgOpen>();
    return service;
}

} // namespace

IDesktopServices& desktopServices()
{
    return *slot();
}

std::shared_ptr<IDesktopServices> setDesktopServices(std::shared_ptr<IDesktopServices> service)
{
    auto previous = slot();
    // The slot is never left null, so desktopServices can dereference it unchecked.
    slot() = service ? std::move(service) : std::make_shared<XdgOpen>();
    return previous;
}

} // namespace platform
