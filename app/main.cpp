// Entry point of the main program: the application object, the message-box handler and the
// main window.
#include "FocoSiguiente.h"
#include "ImpresoraPrinterObject.h"
#include "QtMessageBoxHandler.h"
#include "platform/DesktopServices.h"
#include "platform/DesktopServicesQt.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Modelo 347 - 2010"));
    platform::setMessageBoxHandler(std::make_shared<platform::QtMessageBoxHandler>());
    platform::setDesktopServices(std::make_shared<platform::QtDesktopServices>());
    // Listings of the file engine print on the program's printer object.
    gfic::InstalarImpresoraPrinterObject();
    platform::setBusyPointerHandler([](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    kvw::InstalarFocoSiguiente();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Modelo 347 - 2010"));
    window.setCentralWidget(new QMdiArea(&window));
    window.resize(1024, 720);
    window.show();

    // TERCIO_QUIT_AFTER_MS lets scripts check that the program starts and quits.
    const int quitAfter = qEnvironmentVariableIntValue("TERCIO_QUIT_AFTER_MS");
    if (quitAfter > 0)
        QTimer::singleShot(quitAfter, &app, &QApplication::quit);
    return app.exec();
}
