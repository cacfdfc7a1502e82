// mkcin: packs a folder into an installation package (".CIN") that the program installs at
// start-up: mkcin <folder> <package>. The package is replaced; the exit status is 0 on success.
#include "clsInstalacionCIN.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: mkcin <carpeta> <paquete.CIN>\n");
        return 2;
    }
    gdll::clsInstalacionCIN cin;
    return cin.booGenerarPaquete_CIN(args.at(1), args.at(2)) ? 0 : 1;
}
