// firmacin: the release step of update packages.
//   firmacin clave <private key PEM> <public key PEM>
//       makes a new Ed25519 release key pair: the private half goes to a new file readable by its
//       owner only (an existing file is never replaced; its folders, when missing, are made
//       owner-only) and must be kept outside the repository;
//       the public half replaces the file the build compiles into the program
//       (data/actualizaciones/clave_publica.pem).
//   firmacin <private key PEM> <package>
//       prints the [CURRENT VERSION] lines that describe the package for the update-information
//       file: SIZE, CONTROL (the program's MD5) and SIGNATURE (Ed25519 over the package's
//       SHA-256).
#include "FirmaPaquete.h"
#include "clsMD5.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace {

int uso()
{
    std::fprintf(stderr,
        "uso: firmacin clave <clave_privada.pem> <clave_publica.pem>\n"
        "     firmacin <clave_privada.pem> <paquete>\n");
    return 2;
}

int generarClaves(const QString& p_strPrivada, const QString& p_strPublica)
{
    if (QFileInfo::exists(p_strPrivada)) {
        std::fprintf(stderr, "ya existe la clave privada, no se sustituye: %s\n", qPrintable(p_strPrivada));
        return 1;
    }
    // The private key's folder, made when missing (as a first release's ~/tercio-release is):
    // each folder made is its owner's only. An existing folder is left as it is.
    const QString carpeta = QFileInfo(p_strPrivada).absolutePath();
    QStringList faltan;
    for (QString c = carpeta; !QFileInfo::exists(c); c = QFileInfo(c).absolutePath())
        faltan.prepend(c);
    for (const QString& c : faltan) {
        if (!QDir().mkdir(c, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
            std::fprintf(stderr, "no se pudo crear la carpeta de la clave privada: %s\n", qPrintable(c));
            return 1;
        }
    }
    QByteArray privada, publica;
    if (!gdll::booGenerarParClaves(privada, publica)) {
        std::fprintf(stderr, "no se pudo generar el par de claves\n");
        return 1;
    }
    // The private half: a new file, owner read/write only from the moment it exists.
    QFile fp(p_strPrivada);
    if (!fp.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || fp.write(privada) != privada.size() || !fp.flush()) {
        std::fprintf(stderr, "no se pudo escribir la clave privada: %s\n", qPrintable(p_strPrivada));
        fp.remove();
        return 1;
    }
    fp.close();
    QSaveFile fq(p_strPublica);
    if (!fq.open(QIODevice::WriteOnly) || fq.write(publica) != publica.size() || !fq.commit()) {
        std::fprintf(stderr, "no se pudo escribir la clave pública: %s\n", qPrintable(p_strPublica));
        QFile::remove(p_strPrivada);
        return 1;
    }
    std::printf("clave privada: %s\nclave pública: %s\n", qPrintable(p_strPrivada), qPrintable(p_strPublica));
    return 0;
}

int firmar(const QString& p_strClave, const QString& p_strPaquete)
{
    QFile clave(p_strClave);
    if (!clave.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no se puede leer la clave: %s\n", qPrintable(p_strClave));
        return 1;
    }
    const QString firma = gdll::strFirmar(p_strPaquete, clave.readAll());
    giix::clsMD5 md5;
    const QString control = md5.DigestFileToHexStr(p_strPaquete, 0);
    if (firma.isEmpty() || !md5.booProcesoOK()) {
        std::fprintf(stderr, "no se pudo firmar el paquete: %s\n", qPrintable(p_strPaquete));
        return 1;
    }
    std::printf("SIZE=%lld\r\nCONTROL=%s\r\nSIGNATURE=%s\r\n", static_cast<long long>(QFileInfo(p_strPaquete).size()),
        qPrintable(control), qPrintable(firma));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("clave"))
        return generarClaves(args.at(2), args.at(3));
    if (args.size() == 3)
        return firmar(args.at(1), args.at(2));
    return uso();
}
