// A second running copy of the program for the network tests: a network manager on the given
// program folder, users folder and network database, driven by one command a line on stdin,
// answering one line on stdout.
//   bloquear <objeto> <valor>   -> 1 / 0
//   desbloquear <objeto> <valor>
//   exclusivo / compartido      -> 1 / 0
//   conectado                   -> 1 / 0
//   enlinea                     -> strUsuarioenLinea
//   salir                       releases everything and ends
#include "clsGestorRed.h"

#include <QCoreApplication>
#include <QStringList>
#include <iostream>
#include <string>

namespace {

void responder(const QString& linea)
{
    std::cout << linea.toStdString() << std::endl;
}

QString argumento(const QStringList& partes, int i)
{
    const QString a = partes.value(i);
    return a == QStringLiteral("_") ? QString() : a;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        responder(QStringLiteral("USO red_copia <programa> <usuarios> <bd>"));
        return 2;
    }
    auto red = std::make_unique<tercio::clsGestorRed>(args[1]);
    QString usuarios = args[2];
    red->setStrBD_RED(args[3]);
    if (!red->booInicializar(usuarios) || !red->booConectarAccesoCompartido()) {
        responder(QStringLiteral("FALLO"));
        return 1;
    }
    responder(QStringLiteral("USUARIO ") + red->strUsuario());

    std::string linea;
    while (std::getline(std::cin, linea)) {
        const QStringList partes = QString::fromStdString(linea).split(QLatin1Char(' '));
        const QString orden = partes.value(0);
        if (orden == QStringLiteral("bloquear"))
            responder(red->booBloquear(argumento(partes, 1), argumento(partes, 2)) ? QStringLiteral("1") : QStringLiteral("0"));
        else if (orden == QStringLiteral("desbloquear")) {
            red->Desbloquear(argumento(partes, 1), argumento(partes, 2));
            responder(QStringLiteral("OK"));
        } else if (orden == QStringLiteral("exclusivo"))
            responder(red->booConectarAccesoExclusivo() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (orden == QStringLiteral("compartido"))
            responder(red->booConectarAccesoCompartido() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (orden == QStringLiteral("conectado"))
            responder(red->booConectado() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (orden == QStringLiteral("enlinea"))
            responder(red->strUsuarioenLinea());
        else if (orden == QStringLiteral("salir"))
            break;
        else
            responder(QStringLiteral("?"));
    }
    red.reset();
    responder(QStringLiteral("FIN"));
    return 0;
}
