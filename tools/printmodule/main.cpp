// kvm34710: the print module, started by the filing run with the parameter file's path.
#include "ModuloImpresion.h"

#include "QtMessageBoxHandler.h"
#include "platform/MsgBox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvm34710"));
    platform::setMessageBoxHandler(std::make_shared<platform::QtMessageBoxHandler>());
    QStringList argumentos = QApplication::arguments();
    argumentos.removeFirst();
    return kvm::Ejecutar(argumentos, kvm::entornoPorDefecto());
}
