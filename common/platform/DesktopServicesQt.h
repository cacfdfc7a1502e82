// The desktop service over QDesktopServices, for programs that link Qt6::Gui:
//   platform::setDesktopServices(std::make_shared<platform::QtDesktopServices>());
#pragma once

#include "platform/DesktopServices.h"

#include <QDesktopServices>

namespace platform {

class QtDesktopServices : public IDesktopServices {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

} // namespace platform
