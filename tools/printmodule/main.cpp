// kvm34710: the print module, started by the filing run with the parameter file's path.
#include "ModuloImpresion.h"
#include "SuperficieImpresora.h"

#include "QtMessageBoxHandler.h"
#include "platform/MsgBox.h"

#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    // The font configuration (its files parsed, the font list read) loads on a thread while the
    // application starts, opens its database and reads the parameters: the first text measured,
    // the progress window's, then finds it loaded. A configuration asked for meanwhile is loaded
    // there too and the first one kept (fontconfig's own rule), so the order does not matter.
    std::thread([] { FcInit(); }).detach();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvm34710"));
    platform::setMessageBoxHandler(std::make_shared<platform::QtMessageBoxHandler>());
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    kvm::EntornoModulo entorno = kvm::entornoPorDefecto();
#if !defined(__SANITIZE_ADDRESS__)
    entorno.procesoTermina = true;
#endif
    const int salida = kvm::Ejecutar(argumentos, entorno);
    // Everything the run leaves is written and closed by now; the printer surface is released as
    // at a normal end (a document still open is finished). The rest of an orderly end (windows,
    // fonts, plugins, libraries) leaves nothing behind and is not waited for.
    giix::EstablecerSuperficieImpresora(nullptr);
    std::fflush(nullptr);
    ::_exit(salida);
}
