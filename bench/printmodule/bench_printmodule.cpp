// Times the print module's check of a whole data file (identification, verification, order and
// totals of every record) for 1,000, 10,000 and 100,000 declared parties in ten filers, beside the
// raw baseline of reading the same file, splitting its lines and summing one amount per line.
// Then the electronic filing file of a collective run of 50,000 records (XML, envelope, mark and
// zip), beside writing the same records raw, digesting them with MD5 and zipping them. With the
// argument "internet", only the latter.
#include "ComprobadorDatos.h"
#include "DaoDatabase.h"
#include "FicheroInternet.h"
#include "RegistroPorContadores.h"
#include "clsCompresorZip.h"
#include "clsProcesadorFicheros.h"

#include "core/cp1252.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>
#include <map>

namespace {

// CPU time of the process (user and system), in ms: on a busy machine a steadier figure than the
// elapsed time.
double cpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
}

QString registro(gfic::clsProcesadorFicheros& motor, const char* tipo, std::initializer_list<std::pair<long, QString>> v)
{
    return kvm::strRegistroPorContadores(motor, QString::fromLatin1(tipo), std::map<long, QString>(v.begin(), v.end()));
}

// Ten filers sharing the parties; every party's operations 1.00.
QByteArray fichero(gfic::clsProcesadorFicheros& motor, int declarados)
{
    constexpr int kDeclarantes = 10;
    QByteArray b;
    const auto linea = [&](const QString& l) { b += cp1252::encode(l) + "\r\n"; };
    linea(registro(motor, "0", {{1, "0"}, {2, "347"}, {3, "2010"}, {4, "B48123456"}, {16, "10"},
                                {17, QString::number(declarados)}}));
    linea(registro(motor, "6", {{601, "6"}, {602, "347"}, {603, "2010"}, {604, "B48123456"}}));
    for (int d = 0; d < kDeclarantes; ++d) {
        const int n = declarados / kDeclarantes;
        const QString nif = QStringLiteral("A4876%1").arg(d, 4, 10, QLatin1Char('0'));
        linea(registro(motor, "1", {{101, "1"}, {102, "347"}, {104, "2010"}, {103, nif}, {113, QString::number(n)},
                                    {114, QString::number(n * 100)}, {115, "0"}, {116, "0"}}));
        linea(registro(motor, "8", {{801, "8"}, {802, "347"}, {804, "2010"}, {803, nif}}));
        const QString parte = registro(motor, "2", {{201, "2"}, {202, "347"}, {204, "2010"}, {203, nif},
                                                    {205, "78945612S"}, {207, "DECLARADO"}, {208, "D"}, {209, "48"},
                                                    {211, "B"}, {212, "100"}, {215, "0"}, {216, "0"}, {217, "0"}});
        for (int i = 0; i < n; ++i)
            linea(parte);
    }
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    auto db = dao::Database::open(QStringLiteral(KVM_DB), false, true);
    gfic::clsProcesadorFicheros motor;
    if (!motor.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_ENTRADA")))
        return 1;
    // "internet" as the argument times the electronic filing file only (for profiling it).
    const bool soloInternet = argc > 1 && QByteArray(argv[1]) == "internet";
    if (!soloInternet)
        std::printf("%-12s %12s %12s %8s\n", "declarados", "raw ms", "check ms", "ratio");
    for (int declarados : {1000, 10000, 100000}) {
        if (soloInternet)
            break;
        const QString ruta = dir.filePath(QStringLiteral("datos%1.txt").arg(declarados));
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(fichero(motor, declarados));
        f.close();

        QElapsedTimer t;
        t.start();
        QFile raw(ruta);
        raw.open(QIODevice::ReadOnly);
        qint64 suma = 0;
        for (const QString& l : cp1252::decode(raw.readAll()).split(QStringLiteral("\r\n")))
            suma += l.mid(82, 16).toLongLong();
        const qint64 base = std::max<qint64>(1, t.elapsed());

        t.restart();
        kvm::ComprobadorDatos comprobador(motor);
        const bool ok = comprobador.booComprobar(ruta);
        const qint64 comprobado = t.elapsed();
        if (!ok || suma == 0) {
            std::printf("check failed: %zu problems\n", comprobador.problemas().size());
            return 1;
        }
        std::printf("%-12d %12lld %12lld %8.1f\n", declarados, static_cast<long long>(base),
                    static_cast<long long>(comprobado), static_cast<double>(comprobado) / base);
    }

    // The electronic filing file of 50,000 records.
    {
        const QString ruta = dir.filePath(QStringLiteral("internet.txt"));
        // Ten filers of 4,998 parties: 50,002 records with the submitter's and filers' own.
        const QByteArray datos = fichero(motor, 49980);
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(datos);
        f.close();
        kvm::ComprobadorDatos comprobador(motor);
        if (!comprobador.booComprobar(ruta)) {
            std::printf("check failed: %zu problems\n", comprobador.problemas().size());
            return 1;
        }
        QElapsedTimer t;
        t.start();
        {
            QFile raw(dir.filePath(QStringLiteral("raw.txt")));
            raw.open(QIODevice::WriteOnly);
            raw.write(datos);
            raw.close();
            raw.open(QIODevice::ReadOnly);
            QCryptographicHash md5(QCryptographicHash::Md5);
            md5.addData(&raw);
            gdll::clsCompresorZip zip;
            zip.AddFile(raw.fileName());
            if (!zip.booComprimir(dir.filePath(QStringLiteral("raw.zip"))))
                return 1;
        }
        const qint64 base = std::max<qint64>(1, t.elapsed());
        t.restart();
        const double cpuAntes = cpuMs();
        kvm::FicheroInternet xml(motor, db);
        // The plain copy goes to a folder of its own, as the module's data folder is.
        QDir(dir.path()).mkdir(QStringLiteral("datos"));
        xml.strZELNET = dir.filePath(QStringLiteral("datos/ZELNET.TXT"));
        // A fixed clock, so the envelope's bytes (and their MD5 below) are the same on every run.
        xml.ahora = [] { return QDateTime(QDate(2011, 1, 20), QTime(9, 5, 7)); };
        QString motivo;
        const QString salida = dir.filePath(QStringLiteral("2010A00cE000001.347"));
        if (!xml.booGenerar(comprobador, salida, motivo)) {
            std::printf("electronic file failed: %s\n", qPrintable(motivo));
            return 1;
        }
        const qint64 generado = t.elapsed();
        const double cpu = cpuMs() - cpuAntes;
        std::printf("\n%-12s %12s %12s %8s %12s\n", "registros", "raw ms", "file ms", "ratio", "file cpu ms");
        std::printf("%-12lld %12lld %12lld %8.1f %12.0f  (%lld bytes zipped)\n", static_cast<long long>(datos.count('\n')),
                    static_cast<long long>(base), static_cast<long long>(generado), static_cast<double>(generado) / base,
                    cpu, static_cast<long long>(QFileInfo(salida).size()));
        // The envelope (the zip's member, also its plain copy) must not change with the writer's speed.
        QFile envio(xml.strZELNET);
        envio.open(QIODevice::ReadOnly);
        std::printf("envelope MD5 %s (%lld bytes), mark %s\n",
                    QCryptographicHash::hash(envio.readAll(), QCryptographicHash::Md5).toHex().constData(),
                    static_cast<long long>(envio.size()), qPrintable(xml.strHash()));
    }
    return 0;
}
