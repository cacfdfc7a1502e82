// firmacin: prints the [CURRENT VERSION] lines that describe an update package for the
// update-information file: SIZE, CONTROL (the program's MD5) and SIGNATURE (Ed25519 over the
// package's SHA-256 with the release private key, which never enters the repository).
//   firmacin <private key PEM> <package>
#include "FirmaPaquete.h"
#include "clsMD5.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: firmacin <clave_privada.pem> <paquete>\n");
        return 2;
    }
    QFile clave(args.at(1));
    if (!clave.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no se puede leer la clave: %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const QString firma = gdll::strFirmar(args.at(2), clave.readAll());
    giix::clsMD5 md5;
    const QString control = md5.DigestFileToHexStr(args.at(2), 0);
    if (firma.isEmpty() || !md5.booProcesoOK()) {
        std::fprintf(stderr, "no se pudo firmar el paquete: %s\n", qPrintable(args.at(2)));
        return 1;
    }
    std::printf("SIZE=%lld\r\nCONTROL=%s\r\nSIGNATURE=%s\r\n", static_cast<long long>(QFileInfo(args.at(2)).size()),
        qPrintable(control), qPrintable(firma));
    return 0;
}
