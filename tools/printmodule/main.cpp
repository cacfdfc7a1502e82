// kvm34710: the print module, started by the filing run with the parameter file's path.
#include "ModuloImpresion.h"
#include "SuperficieImpresora.h"

#include "QtMessageBoxHandler.h"
#include "platform/MsgBox.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvm34710"));
    platform::setMessageBoxHandler(std::make_shared<platform::QtMessageBoxHandler>());
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    const int salida = kvm::Ejecutar(argumentos, kvm::entornoPorDefecto());
    // Everything the run leaves is written and closed by now; the printer surface is released as
    // at a normal end (a document still open is finished). The rest of an orderly end (windows,
    // fonts, plugins, libraries) leaves nothing behind and is not waited for.
    giix::EstablecerSuperficieImpresora(nullptr);
    std::fflush(nullptr);
    ::_exit(salida);
}
