// Entry point of the main program: the application object, the platform services, the program's
// set-up (shared with the command tests), then the start-up, which ends with the main window shown
// or with the program ending.
#include "PrecargaGrafica.h"
#include "PrepararPrograma.h"
#include "QtMessageBoxHandler.h"
#include "TERCIO_MAIN_Inicio.h"
#include "Componentes.h"
#include "platform/DesktopServices.h"
#include "platform/DesktopServicesQt.h"
#include "platform/Memory.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    // Fresh memory is paid page by page; the start allocates a few MiB, the main window's first
    // frame alone 3 MiB: large pages make that a handful of faults.
    platform::reserveHeapInLargePages();
    QApplication app(argc, argv);
    // The fonts and image readers the first windows need load meanwhile.
    const tercio::PrecargaGrafica precargaGrafica;
    platform::setMessageBoxHandler(std::make_shared<platform::QtMessageBoxHandler>());
    platform::setDesktopServices(std::make_shared<platform::QtDesktopServices>());
    tercio::PrepararPrograma(app);
    // TERCIO_INFORME_COMPONENTES names a file for the commands' libraries this program left
    // uninstalled, one per line (none when every command is wired); the program then ends.
    if (const QString informe = qEnvironmentVariable("TERCIO_INFORME_COMPONENTES"); !informe.isEmpty()) {
        QFile f(informe);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        for (const QString& nombre : tercio::ComponentesSinInstalar())
            f.write(nombre.toLatin1() + '\n');
        return 0;
    }

    if (!tercio::Main())
        return 1;

    // TERCIO_QUIT_AFTER_MS lets scripts check that the program starts and quits.
    const int quitAfter = qEnvironmentVariableIntValue("TERCIO_QUIT_AFTER_MS");
    if (quitAfter > 0)
        QTimer::singleShot(quitAfter, &app, [] {
            tercio::LiberarGestoresPrograma();
            QApplication::exit(0);
        });
    return app.exec();
}
