// Window titles without the application's name appended.
#include "TitulosVentanas.h"

#include <QGuiApplication>

namespace kvw {

void InstalarTitulosVentanas()
{
    // The toolkit appends the display name to every title once one is set (and a title already
    // ending with it, or an empty display name, gets nothing appended).
    QGuiApplication::setApplicationDisplayName(QString());
}

} // namespace kvw
