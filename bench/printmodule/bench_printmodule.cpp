// Times the print module's check of a whole data file (identification, verification, order and
// totals of every record) for 1,000, 10,000 and 100,000 declared parties in ten filers (varied
// names, tax ids and amounts), beside the raw baseline of the same checks done by hand: the file
// read and split into lines, each line's layout taken from its type, its length checked, every
// numeric field of the layout checked for digits and signs, the amounts summed per filer and compared with
// the filer's total. Then the electronic filing file of a collective run of 50,000 records (XML,
// envelope, mark and zip), beside writing the same records raw, digesting them with MD5 and
// zipping them. Each case (a size, "internet") runs in a fresh process: the first check or file
// is cold, the second (other parties of the same size) warm; the raw work runs last.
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
#include <memory>

#include "../support/CasosAislados.h"
#include "../support/LineasVariadas.h"
#include "ClsCampo.h"
#include "ClsFormato.h"

#include <QRandomGenerator>

namespace {

// CPU time of the process (user and system), in ms: on a busy machine a steadier figure than the
// elapsed time.
double cpuMs()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
}

using banco::registro;

// Ten filers with their parties: names, tax ids and amounts drawn from `semilla`.
QByteArray fichero(gfic::clsProcesadorFicheros& motor, int declarados, quint32 semilla)
{
    constexpr int kDeclarantes = 10;
    QRandomGenerator g(semilla);
    QByteArray b;
    const auto linea = [&](const QString& l) { b += cp1252::encode(l) + "\r\n"; };
    linea(registro(motor, "0", {{1, "0"}, {2, "347"}, {3, "2010"}, {4, "B48123456"}, {16, "10"},
                                {17, QString::number(declarados)}}));
    linea(registro(motor, "6", {{601, "6"}, {602, "347"}, {603, "2010"}, {604, "B48123456"}}));
    for (int d = 0; d < kDeclarantes; ++d) {
        const int n = declarados / kDeclarantes;
        const QString nif = QStringLiteral("A4876%1").arg(d, 4, 10, QLatin1Char('0'));
        QStringList partes;
        qint64 total = 0;
        for (int i = 0; i < n; ++i)
            partes << banco::declaradoVariado(motor, g, nif, total);
        linea(registro(motor, "1", {{101, "1"}, {102, "347"}, {104, "2010"}, {103, nif}, {113, QString::number(n)},
                                    {114, QString::number(total)}, {115, "0"}, {116, "0"}}));
        linea(registro(motor, "8", {{801, "8"}, {802, "347"}, {804, "2010"}, {803, nif}}));
        for (const QString& p : partes)
            linea(p);
    }
    return b;
}

// A record layout for the raw check: its length, its numeric fields' columns, its amount's.
struct Disposicion {
    long longitud = 0;
    std::vector<std::pair<int, int>> numericos; // first column (from 0), width
    std::pair<int, int> importe{-1, 0};
    std::pair<int, int> total{-1, 0};
};

std::map<QChar, Disposicion> disposiciones(gfic::clsProcesadorFicheros& motor)
{
    std::map<QChar, Disposicion> r;
    for (const char* tipo : {"0", "6", "1", "8", "2"}) {
        const auto f = motor.colFormatos().item(QString::fromLatin1(tipo)).toObjectAs<gfic::ClsFormato>();
        Disposicion& d = r[QLatin1Char(tipo[0])];
        d.longitud = f->lnglongitud();
        for (const kv::Variant& v : f->colCampos()) {
            const auto c = v.toObjectAs<gfic::ClsCampo>();
            if (!c)
                continue;
            const std::pair<int, int> columnas{static_cast<int>(c->lngPosicionInicial(0) - 1),
                                               static_cast<int>(c->lngPosicionFinal(0) - c->lngPosicionInicial(0))};
            if (c->strTipoCampo().startsWith(QLatin1String("NUM")) || c->strTipoCampo().contains(QLatin1String("NE")))
                d.numericos.push_back(columnas);
            if (c->strNombreCampo() == QLatin1String("IMPORTE_OPER"))
                d.importe = columnas;
            if (c->strNombreCampo() == QLatin1String("IMP_OPER_DEC"))
                d.total = columnas;
        }
    }
    return r;
}

// The raw check; the number of problems found.
long comprobarCrudo(const QString& ruta, const std::map<QChar, Disposicion>& disp)
{
    QFile raw(ruta);
    raw.open(QIODevice::ReadOnly);
    long problemas = 0;
    qint64 suma = 0, total = 0;
    bool abierto = false;
    const auto cerrar = [&] {
        problemas += abierto && suma != total ? 1 : 0;
        suma = 0;
    };
    for (const QString& l : cp1252::decode(raw.readAll()).split(QStringLiteral("\r\n"))) {
        if (l.isEmpty())
            continue;
        const auto d = disp.find(l.at(0));
        if (d == disp.end() || l.size() != d->second.longitud) {
            ++problemas;
            continue;
        }
        for (const auto& [desde, ancho] : d->second.numericos)
            for (int i = desde; i < desde + ancho; ++i)
                if (!l.at(i).isDigit() && l.at(i) != QLatin1Char(' ') && l.at(i) != QLatin1Char('+') &&
                    l.at(i) != QLatin1Char('-')) {
                    if (qEnvironmentVariableIsSet("BENCH_DEPURAR"))
                        std::printf("raw: line type %c, column %d: '%s'\n", l.at(0).toLatin1(), desde + 1,
                                    qPrintable(l.mid(desde, ancho)));
                    ++problemas;
                    break;
                }
        if (l.at(0) == QLatin1Char('1')) {
            cerrar();
            abierto = true;
            total = QStringView(l).mid(d->second.total.first, d->second.total.second).toLongLong();
        } else if (l.at(0) == QLatin1Char('2')) {
            suma += QStringView(l).mid(d->second.importe.first, d->second.importe.second).toLongLong();
        }
    }
    cerrar();
    return problemas;
}

int casoComprobacion(const QTemporaryDir& dir, gfic::clsProcesadorFicheros& motor, int declarados)
{
    const auto escribir = [&](quint32 semilla) {
        const QString ruta = dir.filePath(QStringLiteral("datos%1_%2.txt").arg(declarados).arg(semilla));
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(fichero(motor, declarados, semilla));
        return ruta;
    };
    const QString primero = escribir(347), segundo = escribir(2010);
    const auto comprobar = [&](const QString& ruta, double& cpu, bool& ok) {
        const double antes = cpuMs();
        QElapsedTimer t;
        t.start();
        kvm::ComprobadorDatos comprobador(motor);
        ok = comprobador.booComprobar(ruta);
        if (!ok && !comprobador.problemas().empty())
            std::printf("check: %zu problems, first %s %s\n", comprobador.problemas().size(),
                        qPrintable(comprobador.problemas().front().codigo),
                        qPrintable(comprobador.problemas().front().argumentos.join(QLatin1Char('|'))));
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        cpu = cpuMs() - antes;
        return ms;
    };
    double cpuFrio = 0, cpuCaliente = 0;
    bool okFrio = false, okCaliente = false;
    const double frio = comprobar(primero, cpuFrio, okFrio);
    const double caliente = comprobar(segundo, cpuCaliente, okCaliente);
    const auto disp = disposiciones(motor);
    QElapsedTimer t;
    t.start();
    const long problemas = comprobarCrudo(segundo, disp);
    const double base = static_cast<double>(t.nsecsElapsed()) / 1e6;
    std::printf("%-10d %10.1f %10.1f %10.1f %10.1f %10.1f %8.1f %8.1f%s\n", declarados, base, frio, caliente, cpuFrio,
                cpuCaliente, frio / base, caliente / base,
                okFrio && okCaliente && problemas == 0 ? "" : "  CHECK FAILED");
    return okFrio && okCaliente && problemas == 0 ? 0 : 1;
}

int casoInternet(const QTemporaryDir& dir, gfic::clsProcesadorFicheros& motor, const dao::DatabasePtr& db)
{
    // Ten filers of 4,998 parties: 50,002 records with the submitter's and filers' own.
    const auto comprobado = [&](quint32 semilla, QByteArray& datos) {
        const QString ruta = dir.filePath(QStringLiteral("internet%1.txt").arg(semilla));
        datos = fichero(motor, 49980, semilla);
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(datos);
        f.close();
        auto comprobador = std::make_unique<kvm::ComprobadorDatos>(motor);
        if (!comprobador->booComprobar(ruta))
            std::printf("check failed: %zu problems\n", comprobador->problemas().size());
        return comprobador;
    };
    QByteArray datosFrio, datos;
    const auto frio = comprobado(347, datosFrio);
    const auto caliente = comprobado(2010, datos);
    if (!frio->problemas().empty() || !caliente->problemas().empty())
        return 1;
    // The plain copy goes to a folder of its own, as the module's data folder is.
    QDir(dir.path()).mkdir(QStringLiteral("datos"));
    const auto generar = [&](const kvm::ComprobadorDatos& comprobador, const QString& salida, double& cpu,
                             QString& huella, QByteArray& sobre) {
        QElapsedTimer t;
        t.start();
        const double cpuAntes = cpuMs();
        kvm::FicheroInternet xml(motor, db);
        xml.strZELNET = dir.filePath(QStringLiteral("datos/ZELNET.TXT"));
        // A fixed clock, so the envelope's bytes (and their MD5 below) are the same on every run.
        xml.ahora = [] { return QDateTime(QDate(2011, 1, 20), QTime(9, 5, 7)); };
        QString motivo;
        if (!xml.booGenerar(comprobador, salida, motivo)) {
            std::printf("electronic file failed: %s\n", qPrintable(motivo));
            return -1.0;
        }
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        cpu = cpuMs() - cpuAntes;
        huella = xml.strHash();
        QFile envio(xml.strZELNET);
        envio.open(QIODevice::ReadOnly);
        sobre = envio.readAll();
        return ms;
    };
    double cpuFrio = 0, cpuCaliente = 0;
    QString huella;
    QByteArray sobre;
    const double msFrio = generar(*frio, dir.filePath(QStringLiteral("2010A00cE000001.347")), cpuFrio, huella, sobre);
    const QString salida = dir.filePath(QStringLiteral("2010A00cE000002.347"));
    const double msCaliente = generar(*caliente, salida, cpuCaliente, huella, sobre);
    if (msFrio < 0 || msCaliente < 0)
        return 1;

    // Raw: the second file's records written, digested and zipped.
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
    const double base = static_cast<double>(t.nsecsElapsed()) / 1e6;
    std::printf("\n%-10s %10s %10s %10s %10s %10s %8s %8s\n", "registros", "raw ms", "cold ms", "warm ms", "cold cpu",
                "warm cpu", "cold x", "warm x");
    std::printf("%-10lld %10.1f %10.1f %10.1f %10.1f %10.1f %8.1f %8.1f  (%lld bytes zipped)\n",
                static_cast<long long>(datos.count('\n')), base, msFrio, msCaliente, cpuFrio, cpuCaliente,
                msFrio / base, msCaliente / base, static_cast<long long>(QFileInfo(salida).size()));
    // The envelope (the zip's member, also its plain copy) must not change with the writer's speed.
    std::printf("envelope MD5 %s (%lld bytes), mark %s\n",
                QCryptographicHash::hash(sobre, QCryptographicHash::Md5).toHex().constData(),
                static_cast<long long>(sobre.size()), qPrintable(huella));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return kvbench::casosAislados(
        argc, argv, {QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("100000"), QStringLiteral("internet")},
        "declarados     raw ms    cold ms    warm ms   cold cpu   warm cpu   cold x   warm x", [](const QString& caso) {
            QTemporaryDir dir;
            auto db = dao::Database::open(QStringLiteral(KVM_DB), false, true);
            gfic::clsProcesadorFicheros motor;
            if (!motor.booFormatos_Cargar(db, QStringLiteral("MI_FORMATO_ENTRADA")))
                return 1;
            if (caso == QLatin1String("internet"))
                return casoInternet(dir, motor, db);
            return casoComprobacion(dir, motor, caso.toInt());
        });
}
