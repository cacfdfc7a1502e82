#include "Screens.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace kvtest {

bool saveScreen(QWidget& window, const QString& name)
{
    if (!window.isVisible())
        window.show();
    QCoreApplication::processEvents();
    const QString folder = buildDir() + QStringLiteral("/screens");
    if (!QDir().mkpath(folder))
        return false;
    return window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace kvtest
