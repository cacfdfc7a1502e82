// Times writing, marking and zipping an XML filing file of 100 declarations with 50,000 fixed-width
// records in all, against writing the same records raw, digesting them with MD5 and zipping them.
#include "DaoDatabase.h"
#include "clsCompresorZip.h"
#include "clsGestor_XML.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kDeclaraciones = 100;
constexpr int kRegistros = 500;

QString registro(int d, int j)
{
    return QStringLiteral("2347%1%2").arg(d, 9, 10, QLatin1Char('0')).arg(j, 237, 10, QLatin1Char(' '));
}

bool formato(const QString& ruta)
{
    auto db = dao::Database::create(ruta);
    db->executeScript(QStringLiteral(
        "CREATE TABLE FORMATO (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, CONTADOR TEXT, VALOR TEXT, OBJETO TEXT,"
        " PROPIEDAD TEXT, TRATABLE TEXT, IMPRIMIBLE TEXT, TIPO_DATO TEXT, LONGITUD TEXT, TABLA TEXT, FTO TEXT,"
        " BILING TEXT, GENERABLE TEXT);"
        "INSERT INTO FORMATO (TIPO_REG, ORDEN, NOMBRE, CONTADOR, VALOR) VALUES"
        " ('R0', 1, 'MODELO', '', '347'), ('R0', 2, 'VERSION', '', ''), ('RI', 3, 'NIF', '1', ''),"
        " ('RP', 4, 'NIF', '1', ''), ('RP', 5, 'NOMBRE', '2', ''), ('RC', 6, 'HASH', '', ''),"
        " ('RC', 7, 'FCREAC', '', '');"));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    platform::setFolder(platform::Folder::Temp, dir.path());
    const QString bd = dir.filePath(QStringLiteral("formato.db"));
    formato(bd);

    // Raw: the same record lines written, digested and zipped.
    QElapsedTimer raw;
    raw.start();
    {
        const QString ruta = dir.filePath(QStringLiteral("raw.txt"));
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (int d = 1; d <= kDeclaraciones; ++d)
            for (int j = 1; j <= kRegistros; ++j)
                f.write(registro(d, j).toLatin1() + "\r\n");
        f.close();
        QFile g(ruta);
        g.open(QIODevice::ReadOnly);
        QCryptographicHash md5(QCryptographicHash::Md5);
        md5.addData(&g);
        gdll::clsCompresorZip zip;
        zip.AddFile(ruta);
        if (!zip.booComprimir(dir.filePath(QStringLiteral("raw.zip"))))
            return 1;
    }
    const double rawMs = raw.nsecsElapsed() / 1e6;

    QElapsedTimer timer;
    timer.start();
    const QString salida = dir.filePath(QStringLiteral("B.347"));
    {
        gxml::clsGestor_XML gestor;
        gestor.strZELNET = dir.filePath(QStringLiteral("ZELNET.TXT"));
        gestor.lngMaxTamano = 1 << 30;
        if (!gestor.booCargarFormato(dao::Database::open(bd, false, true), QStringLiteral("FORMATO")))
            return 1;
        for (int d = 1; d <= kDeclaraciones; ++d) {
            auto datos = kv::Collection::create();
            datos->add(QStringLiteral("%1").arg(d, 9, 10, QLatin1Char('0')), kv::key(1));
            datos->add(QStringLiteral("DECLARANTE %1").arg(d), kv::key(2));
            auto registros = kv::Collection::create();
            for (int j = 1; j <= kRegistros; ++j)
                registros->add(registro(d, j));
            gestor.AddDeclaracion(datos, kv::Collection::create(), registros, d == 1, QString());
        }
        auto cabecera = kv::Collection::create();
        if (!gestor.booGenerarFichero(salida, cabecera, false, kDeclaraciones, QStringLiteral("1"),
                                      QStringLiteral("0"), QStringLiteral("0")))
            return 1;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("%-34s %10s %10s %8s\n", "filing file", "ms", "raw ms", "ratio");
    std::printf("%3d declarations, %6d records    %10.1f %10.1f %8.1f  (%lld bytes zipped)\n", kDeclaraciones,
                kDeclaraciones * kRegistros, ms, rawMs, ms / rawMs, static_cast<long long>(QFileInfo(salida).size()));
    return 0;
}
