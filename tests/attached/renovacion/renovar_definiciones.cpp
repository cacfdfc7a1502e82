// Another copy of the program starting the attached-documents library, for the refresh tests:
// brings the definitions of a database to those of a shipped file.
//   renovar_definiciones <database> <shipped> [matar=<step>] [esperar=<step>]
// matar: the process kills itself right after that step of the refresh, inside its transaction.
// esperar: at that step (0: the stamp found old, before the lock) it answers "esperando" on stdout
// and goes on when a line comes on stdin.
// At the end it answers "renovado=<0|1> pasos=<steps>" and ends with 0; a failure answers
// "error=<text>" and ends with 1.
#include "DefinicionesAnexos.h"

#include "core/Error.h"

#include <QCoreApplication>
#include <QStringList>
#include <csignal>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::cout << "USO renovar_definiciones <bd> <envio> [matar=<paso>] [esperar=<paso>]" << std::endl;
        return 2;
    }
    int matarEn = -1, esperarEn = -1;
    for (const QString& a : args.mid(3)) {
        if (a.startsWith(QLatin1String("matar=")))
            matarEn = a.mid(6).toInt();
        else if (a.startsWith(QLatin1String("esperar=")))
            esperarEn = a.mid(8).toInt();
    }
    int pasos = 0;
    anx::setAlPasoRenovacion([&](int p_paso) {
        pasos = p_paso;
        if (p_paso == esperarEn) {
            std::cout << "esperando" << std::endl;
            std::string linea;
            std::getline(std::cin, linea);
        }
        if (p_paso == matarEn)
            std::raise(SIGKILL);
    });
    try {
        const bool renovado = anx::booRenovarDefiniciones(args.at(1), args.at(2));
        std::cout << "renovado=" << (renovado ? 1 : 0) << " pasos=" << pasos << std::endl;
        return 0;
    } catch (const vb::Error& e) {
        std::cout << "error=" << e.description().toStdString() << std::endl;
    } catch (...) {
        std::cout << "error=?" << std::endl;
    }
    return 1;
}
