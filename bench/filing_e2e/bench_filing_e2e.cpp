// Times the whole filing run as a user starts it: the filing driver's Internet run
// (booRealizarPresentacion), its options accepted, every filer and party read and validated and its
// records written to the data file, the real print module (MODIMP/kvm34710 of the build, batch mode)
// checking that file and writing the online filing file, the filers stamped. An online filing file
// holds at most 100 declarations, so 1,000 filers are filed as a user files them: ten runs of 100
// filers, one after the other. The module's own time (its process, through a small watch program
// that notes when it starts and ends) is shown beside the whole. Two work databases of
// varied data (distinct tax ids, names and amounts; every tenth party rents out one property, of its
// own amount and address number): 1 filer x 100,000 parties and 1,000 filers x 100 parties. Each is
// filed in a fresh process, first in that process (cold), then again (warm). Beside them, in the same
// process and on the same file, the raw baseline: one sorted read of the parties with their persons
// and one of the rentals, a 500-character line written per row.
//
// The program checks its own output (the run succeeds, its one box the closing summary that names
// the online filing file it wrote; the data file has a line per party and rental, two per filer and
// two for the submitter of a collective run; the online file is there) and prints the MD5 of the
// data file, which must not change between versions.
//
// Usage: bench_filing_e2e [FILERSxPARTIES ...]   (default 1x100000 1000x100)
// With BENCH_KEEP set, each size's folder (database, data file, module log) is left in TMPDIR for
// replaying its runs.
#include "CarreteraBench.h"
#include "ClsPresentacion.h"
#include "F_IMPRESORA.h"
#include "Impresoras.h"
#include "TERCIO_MAIN.h"
#include "clsArrendamiento.h"
#include "clsDeclarado.h"
#include "clsDeclarante.h"
#include "clsGesPresentacion.h"
#include "clsPresentador.h"

#include "platform/Folders.h"
#include "platform/Memory.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using namespace tercio;
using namespace carretera;
// The benchmark's record builder, not the program's record namespace of the same name.
using carretera::registro;
using namespace carretera::datos;

const QString kDdo = QStringLiteral("DECLARADO");
const QString kDec = QStringLiteral("DECLARANTE");
const QString kArr = QStringLiteral("ARRENDAMIENTO");

double cpu()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The tax id of filer f (apart from the parties' ones).
QString nifDeclarante(int f) { return nif(200000 + f); }

// A party of every ten rents out a property.
bool alquila(int g) { return g % 10 == 1; }

struct Provincia {
    const char* codigo;
    const char* nombre;
};
const Provincia kProvincias[] = { { "48", "ORVALIA" }, { "20", "GUIPUZCOA" } };

// ---- The work database ----

// The submitter, the filers and two model parties (one of key A, one renting out) through the
// record classes; then every party, its person and its rental copied from a model's rows in one
// transaction with their own tax id, name, amount, province and numbers.
void construir(const QString& bin, const QString& escritura, int declarantes, int partes)
{
    check(QFile::copy(bin + QStringLiteral("/TERCIOW10VB.MDB"), escritura), QStringLiteral("write database copied"));
    QFile::setPermissions(escritura, QFile::ReadOwner | QFile::WriteOwner);
    platform::ScopedMessageBoxRecorder cajas;
    check(booCrearGestores(bin + QStringLiteral("/TERCIOR10.MDB"), escritura), QStringLiteral("managers created"));
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    guardarPresentador();
    {
        dao::Transaction transaccion(*gobjBDEscritura->Dtb());
        for (int f = 0; f < declarantes; ++f) {
            bool importacion = false;
            check(clsDeclarante().booMEM_BAS(
                      registro({ { kDec,
                          instancia(kDec,
                              { { s("NIF"), nifDeclarante(f) }, { s("NOMBRE"), s("CONSTRUCCIONES ") + nombre(f) },
                                  { s("TEL_CONTACTO"), QString::number(944000000 + f) },
                                  { s("NOM_CONTACTO"), nombre(f + 7) }, { s("NOMBRE_REP"), nombre(f + 11) },
                                  { s("CARGO_REP"), s("GERENTE") } }) } }),
                      true, s("C"), importacion),
                s("filer saved"));
        }
        transaccion.commit();
    }
    const auto dec = instancia(kDec, { { s("NIF"), nifDeclarante(0) } });
    const auto modelo = [&](int g) {
        const Provincia& p = kProvincias[g % 2];
        return instancia(kDdo,
            { { s("NIF"), nif(g) }, { s("NOMBRE"), nombre(g) }, { s("COD_REP"), s("0") },
                { s("PROVINCIA_PAIS_COD"), s(p.codigo) }, { s("PROVINCIA_PAIS"), s(p.nombre) },
                { s("CLAVE_OPER"), alquila(g) ? s("B") : s("A") }, { s("TIPO_OPER"), alquila(g) ? s("A") : s("N") },
                { s("IMPORTE_OPER"), importe(g) } });
    };
    const auto numero = [&](const QString& objeto, const char* propiedad, const gobj::Instancia& i) {
        kv::Variant n { std::int32_t(0) };
        gobjGestorObjetos->RecuperarValor(objeto, s(propiedad), n, i);
        return n.toLong();
    };
    const auto primera = modelo(0);
    check(clsDeclarado().booMEM_BAS(*registro({ { kDdo, primera }, { kDec, dec } }), true, s("C"), false, false),
        s("model party saved"));
    const auto segunda = modelo(1);
    check(clsDeclarado().booMEM_BAS(*registro({ { kDdo, segunda }, { kDec, dec } }), true, s("C"), false, false),
        s("model renting party saved"));
    const std::int32_t modelos[2] = { numero(kDdo, "COD_OPER", primera), numero(kDdo, "COD_OPER", segunda) };
    const auto arr = instancia(kArr,
        { { s("IMPORTE_OPER"), importe(1) }, { s("SITUACION"), std::int32_t(2) },
            { s("REFERENCIA_CAT"), s("9872023VH5797S0001WX") }, { s("TIPO_VIA"), s("CALLE") },
            { s("VIA"), s("ALAMEDA DE MORVALEDO") }, { s("NUMERO"), s("1") }, { s("MUNICIPIO"), s("BORVAL") },
            { s("MUNICIPIO_COD"), s("48020") }, { s("PROVINCIA_COD"), std::int32_t(48) },
            { s("PROVINCIA"), s("ORVALIA") }, { s("CP"), s("48009") } });
    check(clsArrendamiento().booMEM_BAS(*registro({ { kArr, arr }, { kDec, dec }, { kDdo, segunda } }), true, s("C"),
              false),
        s("model rental saved"));
    check(cajas->count() == 0, s("no box while building"));
    const std::int32_t modeloAlquiler = numero(kArr, "COD_ARREN", arr);
    const std::int32_t primerNumero = std::max(modelos[0], modelos[1]) + 1;

    // The copies, column lists taken from the tables.
    const dao::DatabasePtr db = gobjBDEscritura->Dtb();
    const auto copia = [&](const QString& tabla, const QString& clave, const QStringList& propias) {
        const QStringList columnas = db->tableFields(tabla);
        QStringList valores;
        for (const QString& c : columnas)
            valores << (propias.contains(c, Qt::CaseInsensitive) ? QStringLiteral("?%1").arg(propias.indexOf(c) + 1) : c);
        return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
            .arg(tabla, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), clave)
            .toUtf8();
    };
    const QByteArray persona = copia(s("PERSONAS"), s("NIF = ?5"), { s("NIF"), s("NOMBRE"), s("PRO_COD"), s("PRO_DES") });
    const QByteArray operacion = copia(s("DECLARADO"), s("COD_OPER = ?7"),
        { s("NIF"), s("COD_OPER"), s("NIF_DEC"), s("IMPORTE_OPER"), s("PROVINCIA_PAIS_COD"), s("PROVINCIA_PAIS") });
    const QByteArray alquiler = copia(s("ARRENDAMIENTO"), s("COD_ARREN = ?5"), { s("COD_ARREN"), s("COD_OPER"),
        s("IMPORTE_OPER"), s("NUMERO") });
    LiberarGestores();

    sqlite3* raw = abrir(escritura);
    sqlite3_stmt* st[3] = {};
    check(sqlite3_prepare_v2(raw, persona.constData(), -1, &st[0], nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(raw, operacion.constData(), -1, &st[1], nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(raw, alquiler.constData(), -1, &st[2], nullptr) == SQLITE_OK,
        s("copies prepared: ") + QString::fromUtf8(sqlite3_errmsg(raw)));
    const auto texto = [](sqlite3_stmt* x, int i, const QString& v) {
        const QByteArray u = v.toUtf8();
        sqlite3_bind_text(x, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
    };
    const auto paso = [&](sqlite3_stmt* x) {
        check(sqlite3_step(x) == SQLITE_DONE, s("copy: ") + QString::fromUtf8(sqlite3_errmsg(raw)));
        sqlite3_reset(x);
    };
    sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int arrendamiento = modeloAlquiler;
    for (int f = 0; f < declarantes; ++f) {
        for (int p = 0; p < partes; ++p) {
            const int g = f * partes + p;
            if (g < 2)
                continue;
            const Provincia& pr = kProvincias[g % 2];
            const int base = alquila(g) ? 1 : 0;
            texto(st[0], 1, nif(g));
            texto(st[0], 2, nombre(g));
            sqlite3_bind_int(st[0], 3, QByteArray(pr.codigo).toInt());
            texto(st[0], 4, s(pr.nombre));
            texto(st[0], 5, nif(base));
            paso(st[0]);
            texto(st[1], 1, nif(g));
            sqlite3_bind_int(st[1], 2, primerNumero + g);
            texto(st[1], 3, nifDeclarante(f));
            sqlite3_bind_double(st[1], 4, importe(g).toCurrency().toDouble());
            texto(st[1], 5, s(pr.codigo));
            texto(st[1], 6, s(pr.nombre));
            sqlite3_bind_int(st[1], 7, modelos[base]);
            paso(st[1]);
            if (alquila(g)) {
                sqlite3_bind_int(st[2], 1, ++arrendamiento);
                sqlite3_bind_int(st[2], 2, primerNumero + g);
                sqlite3_bind_double(st[2], 3, importe(g).toCurrency().toDouble());
                texto(st[2], 4, QString::number(1 + g % 200));
                sqlite3_bind_int(st[2], 5, modeloAlquiler);
                paso(st[2]);
            }
        }
    }
    check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, s("copies committed"));
    for (sqlite3_stmt* x : st)
        sqlite3_finalize(x);
    sqlite3_close(raw);
}

// ---- The raw baseline ----

struct Crudo {
    int filas = 0;
    double segundos = 0;
};

// The parties with their persons sorted by filer and name, and the rentals by operation, read once
// each; one 500-character line written per row.
Crudo leerEscribirCrudo(const QString& ruta, const QString& salida)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = abrir(ruta);
    std::FILE* out = std::fopen(salida.toLocal8Bit().constData(), "wb");
    check(out != nullptr, QStringLiteral("raw file"));
    char linea[503];
    Crudo c;
    const auto escribir = [&](int n) {
        std::fill(linea + n, linea + 500, ' ');
        linea[500] = '\r';
        linea[501] = '\n';
        std::fwrite(linea, 1, 502, out);
        ++c.filas;
    };
    const auto texto = [](sqlite3_stmt* st, int i) {
        const unsigned char* valor = sqlite3_column_text(st, i);
        return valor ? reinterpret_cast<const char*>(valor) : "";
    };
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(db,
              "SELECT O.NIF_DEC, O.NIF, P.NOMBRE, O.PROVINCIA_PAIS_COD, O.CLAVE_OPER, O.IMPORTE_OPER FROM DECLARADO AS O"
              " LEFT JOIN PERSONAS AS P ON P.NIF = O.NIF ORDER BY O.NIF_DEC, P.NOMBRE, O.COD_REP, O.COD_OPER",
              -1, &st, nullptr)
            == SQLITE_OK,
        QStringLiteral("raw prepare"));
    while (sqlite3_step(st) == SQLITE_ROW)
        escribir(std::snprintf(linea, sizeof linea, "2347%04d%-9s%-9s%-40.40s%-1s%-2.2s%015lld", 2010, texto(st, 0),
            texto(st, 1), texto(st, 2), texto(st, 4), texto(st, 3),
            static_cast<long long>(sqlite3_column_double(st, 5) * 100 + 0.5)));
    sqlite3_finalize(st);
    check(sqlite3_prepare_v2(db,
              "SELECT A.COD_OPER, A.REFERENCIA_CAT, A.VIA, A.NUMERO, A.IMPORTE_OPER FROM ARRENDAMIENTO AS A"
              " ORDER BY A.COD_OPER, A.COD_ARREN",
              -1, &st, nullptr)
            == SQLITE_OK,
        QStringLiteral("raw prepare"));
    while (sqlite3_step(st) == SQLITE_ROW)
        escribir(std::snprintf(linea, sizeof linea, "2347%04d%09d%-20.20s%-50.50s%-5.5s%015lld", 2010,
            sqlite3_column_int(st, 0), texto(st, 1), texto(st, 2), texto(st, 3),
            static_cast<long long>(sqlite3_column_double(st, 4) * 100 + 0.5)));
    sqlite3_finalize(st);
    std::fclose(out);
    sqlite3_close(db);
    c.segundos = seconds(t);
    return c;
}

// ---- One process: the run, cold then warm ----

// The filers of one online filing file at most.
constexpr int kDeclarantesPorFichero = 100;

struct Ejecucion {
    double segundos = 0;
    double cpu = 0;
    double modulo = 0;
    QByteArray md5;
    qint64 lineas = 0;
    qint64 internet = 0;
};

// The module's runs as noted by its watch: the sum of their seconds, the notes emptied.
double tiempoModulo(const QString& notas)
{
    QFile f(notas);
    double total = 0;
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& l : f.readAll().split('\n'))
            if (const QList<QByteArray> t = l.split(' '); t.size() == 2)
                total += t.at(1).toDouble() - t.at(0).toDouble();
    f.close();
    QFile::remove(notas);
    return total;
}

// One Internet run of filers [desde, hasta).
Ejecucion presentar(gpre::clsGesPresentacion& gestor, ClsPresentacion& driver, const QString& datos, int desde,
    int hasta, platform::ScopedMessageBoxRecorder& cajas)
{
    // The user accepts the options of an Internet run (the proposed file stays); any other dialog
    // is closed and fails the run.
    QTimer respuesta;
    respuesta.setInterval(2);
    bool aceptado = false;
    QString otroDialogo;
    QObject::connect(&respuesta, &QTimer::timeout, [&] {
        gpre::F_IMPRESORA* d = gestor.frmImpresora.get();
        if (!aceptado && d && d->isVisible()) {
            aceptado = true;
            d->cboImpresoras()->setCurrentIndex(d->cboImpresoras()->findText(kvw::strImpresoraPdf()));
            d->cmd(0)->click();
        } else if (auto* otro = qobject_cast<QDialog*>(QApplication::activeModalWidget()); otro && otro != d) {
            otroDialogo = otro->windowTitle();
            otro->reject();
        }
    });
    respuesta.start();
    auto seleccion = kv::Collection::create();
    for (int f = desde; f < hasta; ++f) {
        auto fila = kv::Collection::create();
        fila->add(nifDeclarante(f), QStringLiteral("NIF"));
        fila->add(QStringLiteral("2010"), QStringLiteral("EJERCICIO"));
        seleccion->add(fila);
    }
    QDir(datos + QStringLiteral("/OrvaNet")).removeRecursively();
    QString tipo = QStringLiteral("I");
    bool refrescar = false;
    Ejecucion e;
    QElapsedTimer reloj;
    reloj.start();
    const double antes = cpu();
    const bool ok = driver.booRealizarPresentacion(seleccion, tipo, refrescar, gestor);
    e.segundos = seconds(reloj);
    e.cpu = cpu() - antes;
    QString boxes;
    for (const auto& b : cajas->boxes())
        boxes += b.title + QStringLiteral(": ") + b.text + QStringLiteral(" | ");
    check(otroDialogo.isEmpty(), QStringLiteral("a dialog shown: ") + otroDialogo);
    check(ok && refrescar, QStringLiteral("the run filed: ") + boxes.left(600));
    check(cajas->count() == 1 && cajas->boxes().first().text.contains(QStringLiteral("/OrvaNet/")),
        QStringLiteral("one box, the summary naming the online filing file: ") + boxes.left(600));
    cajas->clear();
    QFile fichero(datos + QStringLiteral("/ZELDAT.TXT"));
    check(fichero.open(QIODevice::ReadOnly), QStringLiteral("data file read"));
    const QByteArray bytes = fichero.readAll();
    e.lineas = bytes.size() / 502;
    check(bytes.size() % 502 == 0, QStringLiteral("lines of 502 bytes"));
    e.md5 = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    const QFileInfoList internet
        = QDir(datos + QStringLiteral("/OrvaNet")).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    check(internet.size() == 1 && internet.first().size() > 0, QStringLiteral("one online filing file"));
    e.internet = internet.first().size();
    return e;
}

// The whole filing of the filers, in runs of at most kDeclarantesPorFichero; their data files
// digested one after the other.
Ejecucion presentarTodos(gpre::clsGesPresentacion& gestor, ClsPresentacion& driver, const QString& datos,
    int declarantes, platform::ScopedMessageBoxRecorder& cajas, const QString& notas)
{
    Ejecucion total;
    QCryptographicHash md5(QCryptographicHash::Md5);
    for (int desde = 0; desde < declarantes; desde += kDeclarantesPorFichero) {
        const int hasta = std::min(declarantes, desde + kDeclarantesPorFichero);
        const Ejecucion e = presentar(gestor, driver, datos, desde, hasta, cajas);
        total.segundos += e.segundos;
        total.cpu += e.cpu;
        total.lineas += e.lineas;
        total.internet += e.internet;
        // One run: its data file's MD5; several: the MD5 of theirs in order.
        total.md5 = e.md5;
        md5.addData(e.md5);
    }
    if (declarantes > kDeclarantesPorFichero)
        total.md5 = md5.result().toHex();
    total.modulo = tiempoModulo(notas);
    return total;
}

int ejecutar(const QString& dir, int declarantes, int partes)
{
    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");
    platform::setFolder(platform::Folder::Client, dir + QStringLiteral("/cliente"));
    platform::setFolder(platform::Folder::Temp, dir);
    platform::setFolder(platform::Folder::Data, dir);
    // The module runs as its own process in this run's folders, without a user.
    for (const auto& [variable, valor] : { std::pair { "TERCIO_DATA_DIR", dir }, std::pair { "TERCIO_TEMP_DIR", dir },
             std::pair { "TERCIO_SYSTEM_DIR", dir + QStringLiteral("/sistema") },
             std::pair { "TERCIO_CLIENT_DIR", dir + QStringLiteral("/cliente") } })
        qputenv(variable, valor.toLocal8Bit());
    qputenv("KVM_BATCH", "1");
    const QString escritura = dir + QStringLiteral("/TERCIOW10.MDB");
    const QString lectura = bin + QStringLiteral("/TERCIOR10.MDB");

    const Crudo crudo = leerEscribirCrudo(escritura, dir + QStringLiteral("/CRUDO.TXT"));
    const int alquileres = crudo.filas - declarantes * partes;

    platform::ScopedMessageBoxRecorder cajas;
    QElapsedTimer t;
    t.start();
    check(booCrearGestores(lectura, escritura), QStringLiteral("managers created"));
    gpre::clsGesPresentacion gestor;
    gestor.strIdioma = QStringLiteral("C");
    gestor.strModelo = QStringLiteral("347");
    gestor.strBD = escritura;
    gestor.strConsulta = QStringLiteral("LST06");
    gestor.strFicConfiguracion = dir + QStringLiteral("/KV10_GPRE.INI");
    check(gestor.booCargarConfiguracion(lectura), QStringLiteral("filing manager configured"));
    // The module through a watch that notes when each of its runs starts and ends.
    const QString notas = dir + QStringLiteral("/MODULO.TXT");
    qputenv("CRONOMETRO_PROGRAMA", (bin + QStringLiteral("/MODIMP/kvm34710")).toLocal8Bit());
    qputenv("CRONOMETRO_NOTAS", notas.toLocal8Bit());
    auto driver = std::make_shared<ClsPresentacion>();
    driver->strCarpetaDatos = dir;
    driver->strModuloImpresion = QStringLiteral(KV_CRONOMETRO);
    gestor.objPresentacion = driver;
    const double inicio = seconds(t);

    const Ejecucion fria = presentarTodos(gestor, *driver, dir, declarantes, cajas, notas);
    const Ejecucion caliente = presentarTodos(gestor, *driver, dir, declarantes, cajas, notas);
    // A line per party and rental, two per filer, and two for the submitter of each run of several.
    qint64 esperadas = qint64(declarantes) * partes + alquileres + 2 * declarantes;
    for (int desde = 0; desde < declarantes; desde += kDeclarantesPorFichero)
        esperadas += std::min(declarantes, desde + kDeclarantesPorFichero) - desde > 1 ? 2 : 0;
    check(fria.lineas == esperadas, QStringLiteral("%1 lines, %2 expected").arg(fria.lineas).arg(esperadas));
    check(fria.md5 == caliente.md5, QStringLiteral("the same data file twice"));
    gestor.Cerrar();
    LiberarGestores();

    std::printf("%5d x %-7d %9.3fs %7d | %8.3fs %9.3fs %9.3fs %9.3fs %6.1fx | %9.3fs %9.3fs %9.3fs %6.1fx | %10lld %s\n",
        declarantes, partes, crudo.segundos, crudo.filas, inicio, fria.segundos, fria.cpu, fria.modulo,
        fria.segundos / crudo.segundos, caliente.segundos, caliente.cpu, caliente.modulo,
        caliente.segundos / crudo.segundos, static_cast<long long>(fria.internet), fria.md5.constData());
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The program's own heap settings: the driver runs in its process.
    platform::reserveHeapInLargePages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 5 && args.at(1) == QLatin1String("--ejecutar"))
            return ejecutar(args.at(2), args.at(3).toInt(), args.at(4).toInt());

        QStringList tamanos = args.mid(1);
        if (tamanos.isEmpty())
            tamanos = { QStringLiteral("1x100000"), QStringLiteral("1000x100") };
        const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");
        std::printf("whole Internet filing with the print module, varied parties, in runs of up to %d filers; cold = "
                    "first in a fresh process, warm = again; cpu = this process's; ratios to the raw read+write of "
                    "the same rows\n",
            kDeclarantesPorFichero);
        std::printf("%-15s %10s %7s | %9s %10s %10s %10s %7s | %10s %10s %10s %7s | %10s %s\n", "filers x parties",
            "raw", "rows", "start", "cold", "(cpu)", "(module)", "ratio", "warm", "(cpu)", "(module)", "ratio",
            "online B", "data file MD5");
        std::fflush(stdout);
        int fallos = 0;
        for (const QString& tamano : tamanos) {
            const QStringList partes = tamano.split(QLatin1Char('x'));
            check(partes.size() == 2 && partes.at(0).toInt() > 0 && partes.at(1).toInt() > 0,
                QStringLiteral("size as FILERSxPARTIES: ") + tamano);
            QTemporaryDir dir;
            check(dir.isValid(), QStringLiteral("temporary folder"));
            dir.setAutoRemove(!qEnvironmentVariableIsSet("BENCH_KEEP"));
            QTemporaryDir cliente;
            platform::setFolder(platform::Folder::Client, cliente.path());
            platform::setFolder(platform::Folder::Temp, dir.path());
            construir(bin, dir.filePath(QStringLiteral("TERCIOW10.MDB")), partes.at(0).toInt(), partes.at(1).toInt());
            QDir(dir.path()).mkpath(QStringLiteral("cliente"));
            QProcess hijo;
            hijo.setProcessChannelMode(QProcess::ForwardedChannels);
            hijo.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("--ejecutar"), dir.path(), partes.at(0), partes.at(1) });
            check(hijo.waitForFinished(-1), QStringLiteral("the run's process ended"));
            if (hijo.exitStatus() != QProcess::NormalExit || hijo.exitCode() != 0)
                ++fallos;
        }
        return fallos == 0 ? 0 : 1;
    } catch (const Failure& e) {
        std::fprintf(stderr, "bench_filing_e2e: %s\n", qPrintable(e.what));
        return 1;
    }
}
