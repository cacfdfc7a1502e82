#include "PrepararPrograma.h"

#include "FocoSiguiente.h"
#include "IconoPrograma.h"
#include "InstalarComponentes.h"
#include "TitulosVentanas.h"
#include "TraduccionesToolkit.h"
#include "VentanasCentradas.h"
#include "platform/UiHooks.h"

#include <QApplication>

namespace tercio {

void PrepararPrograma(QApplication& app)
{
    QApplication::setApplicationName(QStringLiteral("TERCIO_2010"));
    QApplication::setApplicationVersion(
        QString::number(TERCIO_VERSION_MAJOR) + QLatin1Char('.') + QString::number(TERCIO_VERSION_MINOR));
    // Every window of the program shows the program's icon.
    kvw::InstalarIconoPrograma();
    // The libraries behind the commands.
    InstalarComponentesPrograma();
    platform::setBusyPointerHandler([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    // Titles stand alone, without the application's name after them.
    kvw::InstalarTitulosVentanas();
    // The toolkit's own dialogs and buttons speak the program's language.
    kvw::InstalarTraduccionesToolkit(app);
    kvw::InstalarFocoSiguiente();
    // Every window opens centred over its owner.
    kvw::InstalarVentanasCentradas(app);
    // Every window wide enough for its title (before it is centred: the last installed goes first).
    kvw::InstalarAnchoTitulos(app);
}

} // namespace tercio
