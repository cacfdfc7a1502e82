// Times writing, marking and zipping an XML filing file of 100 declarations with 50,000 fixed-width
// records in all, against writing the same records raw, digesting them with MD5 and zipping them.
// The filing file is made first in the process (cold), then again from other records (warm); the
// raw work runs last, on the second file's records.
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

// Record j of declaration d; `semilla` gives other contents of the same shape.
QString registro(int d, int j, int semilla)
{
    return QStringLiteral("2347%1%2")
        .arg(d + semilla, 9, 10, QLatin1Char('0'))
        .arg((j * 7919 + semilla) % 1000003, 237, 10, QLatin1Char(' '));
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

    const auto generar = [&](const QString& salida, int semilla, bool& ok) {
        QElapsedTimer timer;
        timer.start();
        gxml::clsGestor_XML gestor;
        gestor.strZELNET = dir.filePath(QStringLiteral("ZELNET.TXT"));
        gestor.lngMaxTamano = 1 << 30;
        ok = gestor.booCargarFormato(dao::Database::open(bd, false, true), QStringLiteral("FORMATO"));
        for (int d = 1; d <= kDeclaraciones && ok; ++d) {
            auto datos = kv::Collection::create();
            datos->add(QStringLiteral("%1").arg(d + semilla, 9, 10, QLatin1Char('0')), kv::key(1));
            datos->add(QStringLiteral("DECLARANTE %1").arg(d + semilla), kv::key(2));
            auto registros = kv::Collection::create();
            for (int j = 1; j <= kRegistros; ++j)
                registros->add(registro(d, j, semilla));
            gestor.AddDeclaracion(datos, kv::Collection::create(), registros, d == 1, QString());
        }
        auto cabecera = kv::Collection::create();
        ok = ok && gestor.booGenerarFichero(salida, cabecera, false, kDeclaraciones, QStringLiteral("1"),
                                            QStringLiteral("0"), QStringLiteral("0"));
        return timer.nsecsElapsed() / 1e6;
    };
    const QString salida = dir.filePath(QStringLiteral("A.347"));
    const QString salida2 = dir.filePath(QStringLiteral("B.347"));
    bool ok = false, ok2 = false;
    const double frio = generar(salida, 0, ok);
    const double caliente = generar(salida2, 4000, ok2);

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
                f.write(registro(d, j, 4000).toLatin1() + "\r\n");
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
    std::printf("%-34s %10s %10s %10s %8s %8s\n", "filing file", "cold ms", "warm ms", "raw ms", "cold x", "warm x");
    std::printf("%3d declarations, %6d records    %10.1f %10.1f %10.1f %8.1f %8.1f  (%lld bytes zipped)%s\n",
                kDeclaraciones, kDeclaraciones * kRegistros, frio, caliente, rawMs, frio / rawMs, caliente / rawMs,
                static_cast<long long>(QFileInfo(salida2).size()), ok && ok2 ? "" : "  FAILED");
    return ok && ok2 ? 0 : 1;
}
