// Opening a file, folder or address with the program the desktop associates with it. The service
// is replaceable: the program installs the Qt one (DesktopServicesQt.h), tests a recorder.
#pragma once

#include <QList>
#include <QUrl>
#include <memory>

namespace platform {

class IDesktopServices {
public:
    virtual ~IDesktopServices() = default;
    // True when the request was handed to the desktop.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The installed service; by default it hands the address to xdg-open (started without a shell).
IDesktopServices& desktopServices();
// Installs a service (nullptr restores the default); returns the previous one.
std::shared_ptr<IDesktopServices> setDesktopServices(std::shared_ptr<IDesktopServices> service);

// A service that records the requests and answers them with a fixed result.
class DesktopServicesRecorder : public IDesktopServices {
public:
    bool openUrl(const QUrl& url) override
    {
        m_requests.append(url);
        return m_answer;
    }
    const QList<QUrl>& requests() const { return m_requests; }
    void setAnswer(bool answer) { m_answer = answer; }

private:
    QList<QUrl> m_requests;
    bool m_answer = true;
};

} // namespace platform
