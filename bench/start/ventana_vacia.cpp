// The bare Qt window of the start-up benchmark: an application object and one empty main window,
// shown, its first exposure reported as the real program reports its main window's, then the
// program quits as the real one does under TERCIO_QUIT_AFTER_MS.
#include "PrimeraExposicion.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.resize(800, 600);
    kvw::PrimeraExposicion::vigilar(ventana);
    ventana.show();
    QTimer::singleShot(qMax(1, qEnvironmentVariableIntValue("TERCIO_QUIT_AFTER_MS")), &app, &QApplication::quit);
    return app.exec();
}
