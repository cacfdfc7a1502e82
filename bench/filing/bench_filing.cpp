// Times a paper filing run of one filer with N declared parties (1,000 / 10,000 / 100,000): the
// whole booRealizarPresentacion, options dialog answered, every party validated and written, the
// print module being /bin/true; up to 1,000 parties also the same run with the real print module
// (MODIMP/kvm34710 of the build, batch mode) printing the forms and barcode sheets to a PDF. Beside
// it, a raw SQLite baseline in the same run: one sorted read of the joined rows with one
// 500-character line written per row. It also times the loading of the filer's parties two ways,
// one query per party (the record classes' one-row loads) and the two queries of CargaDeclarante,
// the validation of the loaded parties with their cash totals, and the building of their data-file
// records. The program checks its own output (the run succeeds, N + 2 lines of 502 bytes, the
// progress bar advanced once per party, every party valid, no box but the summary of the run
// through the print module) and prints the MD5 of the data file, which must not change between
// versions of the program.
//
// Usage: bench_filing [N ...]   (default 1000 10000 100000)
#include "CarreteraBench.h"
#include "CargaDeclarante.h"
#include "ClsPresentacion.h"
#include "F_IMPRESORA.h"
#include "Impresoras.h"
#include "TERCIO_MAIN.h"
#include "clsDeclarado.h"
#include "clsDeclarante.h"
#include "clsGesPresentacion.h"
#include "clsPresentador.h"
#include "frmProgreso.h"

#include "platform/Folders.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <vector>

namespace {

using namespace tercio;
using namespace carretera;
// The benchmark's record builder, not the program's record namespace of the same name.
using carretera::registro;

// CPU seconds of this process so far: on a shared machine steadier than the wall clock.
double cpu()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

const QString kDdo = QStringLiteral("DECLARADO");
const QString kDec = QStringLiteral("DECLARANTE");
const QString kNifDec = QStringLiteral("A48765432");

// The submitter, the filer and its first party through their record classes; the other parties
// are copies of the first one's rows with their own tax id, name and operation number.
void guardarDeclaracion(int n)
{
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    guardarPresentador();
    bool importacion = false;
    check(clsDeclarante().booMEM_BAS(registro({ { kDec,
                                         instancia(kDec,
                                             { { s("NIF"), kNifDec }, { s("NOMBRE"), s("CONSTRUCCIONES ARRUE SA") },
                                                 { s("TEL_CONTACTO"), s("944000111") },
                                                 { s("NOM_CONTACTO"), s("IÑAKI ZUBIZARRETA") },
                                                 { s("NOMBRE_REP"), s("JON AGIRRE") }, { s("CARGO_REP"), s("GERENTE") } }) } }),
              true, s("C"), importacion),
        s("filer saved"));
    const auto ddo = instancia(kDdo,
        { { s("NIF"), s("10000000Z") }, { s("NOMBRE"), s("GARCIA LOPEZ ANE") }, { s("COD_REP"), s("0") },
            { s("PROVINCIA_PAIS_COD"), s("48") }, { s("PROVINCIA_PAIS"), s("ORVALIA") }, { s("CLAVE_OPER"), s("A") },
            { s("TIPO_OPER"), s("N") }, { s("IMPORTE_OPER"), kv::Variant(kv::Currency::fromUnits(8000)) } });
    check(clsDeclarado().booMEM_BAS(*registro({ { kDdo, ddo }, { kDec, instancia(kDec, { { s("NIF"), kNifDec } }) } }),
              true, s("C"), false, false),
        s("first party saved"));

    // Copies of the first party's rows: tax id 10000000 + i with its letter, a name of three
    // words of letters, the next operation number.
    const dao::DatabasePtr db = gobjBDEscritura->Dtb();
    const auto copia = [&](const QString& tabla, const QString& clave, const QStringList& propias) {
        QStringList columnas = db->tableFields(tabla);
        QStringList valores;
        for (const QString& c : columnas)
            valores << (propias.contains(c, Qt::CaseInsensitive) ? QStringLiteral(":") + c : c);
        return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
            .arg(tabla, columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), clave);
    };
    const QString persona = copia(s("PERSONAS"), s("NIF = '10000000Z'"), { s("NIF"), s("NOMBRE") });
    const QString operacion = copia(s("DECLARADO"), s("COD_OPER = 1"), { s("NIF"), s("COD_OPER") });
    dao::Transaction transaccion(*db);
    static const char* const letras = "TRWAGMYFPDXBNJZSQVHLCKE";
    for (int i = 1; i < n; ++i) {
        const int numero = 10000000 + i;
        const QString nif = QString::number(numero) + QLatin1Char(letras[numero % 23]);
        QString palabra;
        for (int k = i; k > 0; k /= 26)
            palabra.prepend(QLatin1Char('A' + k % 26));
        db->execute(persona,
            { { s("NIF"), nif }, { s("NOMBRE"), QStringLiteral("GARCIA LOPEZ ") + palabra } });
        db->execute(operacion, { { s("NIF"), nif }, { s("COD_OPER"), std::int32_t(i + 1) } });
    }
    transaccion.commit();
}

// ---- Loading the parties two ways ----

double cargarUnaAUna(int n)
{
    QElapsedTimer t;
    t.start();
    auto dec = kv::Collection::create();
    check(clsDeclarante().booBAS_MEM(dec, kNifDec), QStringLiteral("filer loaded"));
    kv::Collection partes;
    check(clsDeclarante().booObtenerDeclarados(kNifDec, partes), QStringLiteral("parties listed"));
    check(partes.count() == n, QStringLiteral("N parties listed"));
    for (const kv::Variant& v : partes) {
        const kv::CollectionPtr fila = v.toObjectAs<kv::Collection>();
        auto ddo = kv::Collection::create();
        clsDeclarado cls;
        check(cls.booBAS_MEM(ddo, dec, fila->text(1), fila->text(2), fila->text(3).toInt(), true),
            QStringLiteral("party loaded"));
        kv::Collection rentas;
        check(cls.booObtenerArrendamientos(fila->text(3).toInt(), rentas), QStringLiteral("rentals listed"));
    }
    return seconds(t);
}

double cargarDeUnaVez(int n)
{
    QElapsedTimer t;
    t.start();
    auto dec = kv::Collection::create();
    check(clsDeclarante().booBAS_MEM(dec, kNifDec), QStringLiteral("filer loaded"));
    CargaDeclarante carga;
    check(carga.booLeer(kNifDec), QStringLiteral("parties read"));
    check(carga.Declarados().size() == n, QStringLiteral("N parties read"));
    for (int i = 0; i < carga.Declarados().size(); ++i) {
        auto ddo = kv::Collection::create();
        check(carga.booDeclarado(i, ddo, dec), QStringLiteral("party loaded"));
        (void)carga.Arrendamientos(carga.Declarados().at(i).lngCodOper);
    }
    return seconds(t);
}

// The filer and its parties loaded at once, beforehand, for the phases timed on their own.
struct Partes {
    gobj::Instancia dec = kv::Collection::create();
    CargaDeclarante carga;
    QList<gobj::Instancia> partes;
};

void cargarPartes(Partes& p)
{
    check(clsDeclarante().booBAS_MEM(p.dec, kNifDec), QStringLiteral("filer loaded"));
    check(p.carga.booLeer(kNifDec), QStringLiteral("parties read"));
    for (int i = 0; i < p.carga.Declarados().size(); ++i) {
        p.partes << kv::Collection::create();
        check(p.carga.booDeclarado(i, p.partes.last(), p.dec), QStringLiteral("party loaded"));
    }
}

// Building every party's data-file record (the filer's, the party's and the filing variables'
// file forms), the parties loaded beforehand.
double registros(int n)
{
    Partes p;
    cargarPartes(p);
    auto otros = kv::Collection::create();
    check(gobjGestorObjetos->booCrearObjeto(QStringLiteral("OTROS"), otros), QStringLiteral("filing variables"));
    kv::Collection lineas;
    QElapsedTimer t;
    t.start();
    for (const gobj::Instancia& ddo : p.partes)
        check(clsDeclarado().booObtenerRegistros(p.dec, ddo, otros, lineas), QStringLiteral("party record built"));
    const double s = seconds(t);
    check(lineas.count() == n, QStringLiteral("N party records"));
    return s;
}

// Validating every party (rule, marks, tree) and adding it to the cash totals, the parties
// loaded beforehand.
double validar(int n, gpre::clsGesPresentacion& gestor)
{
    Partes p;
    cargarPartes(p);
    const gobj::Instancia& dec = p.dec;
    CargaDeclarante& carga = p.carga;
    const QList<gobj::Instancia>& partes = p.partes;
    ClsPresentacion driver;
    gestor.objArbolErrores->Inicializar();
    gestor.objArbolErrores->AgregarGrupo(QStringLiteral("Declarados"), QStringLiteral("K_1"), QString(), true,
        QStringLiteral("GRUPO"));
    kv::Collection totales;
    QElapsedTimer t;
    t.start();
    std::int32_t grupo = 1;
    bool errores = false;
    for (const gobj::Instancia& ddo : partes) {
        bool errorNif = false, agregados = false;
        check(driver.booValidarRegistroDeclarado(ddo, dec, gestor, ++grupo, 1, errorNif, agregados, &carga),
            QStringLiteral("party validated"));
        check(!agregados && !errorNif,
            QStringLiteral("party valid: ") + ddo->item(QStringLiteral("NIF")).toString() + QLatin1Char(' ')
                + ddo->item(QStringLiteral("NOMBRE")).toString());
        check(driver.booAgregarImporteMetalicoDeclarado(ddo, totales), QStringLiteral("cash added"));
    }
    check(driver.booValidarImportesDeOperacion(totales, gestor, 1, errores) && !errores, QStringLiteral("cash checked"));
    check(partes.size() == n, QStringLiteral("N parties validated"));
    return seconds(t);
}

// ---- One size ----

struct Figures {
    double raw = 0, run = 0, runCpu = 0, conModulo = -1, unaAUna = 0, deUnaVez = 0, validar = 0, registros = 0;
    int pasos = 0;
    QByteArray md5;
};

// Sizes up to this one are also filed with the real print module.
constexpr int kMaximoConModulo = 1000;

Figures medir(int n, const QString& bin)
{
    QTemporaryDir dir;
    check(dir.isValid(), QStringLiteral("temporary folder"));
    platform::setFolder(platform::Folder::Temp, dir.path());
    platform::setFolder(platform::Folder::Data, dir.path());
    const QString escritura = dir.filePath(QStringLiteral("TERCIOW10.MDB"));
    check(QFile::copy(bin + QStringLiteral("/TERCIOW10VB.MDB"), escritura), QStringLiteral("write database copied"));
    QFile::setPermissions(escritura, QFile::ReadOwner | QFile::WriteOwner);
    platform::ScopedMessageBoxRecorder cajas;
    const QString lectura = bin + QStringLiteral("/TERCIOR10.MDB");
    check(booCrearGestores(lectura, escritura), QStringLiteral("managers created"));
    guardarDeclaracion(n);

    Figures f;
    QElapsedTimer t;
    t.start();
    check(leerCrudo(escritura, dir.filePath(QStringLiteral("CRUDO.TXT"))) == n, QStringLiteral("raw rows read"));
    f.raw = seconds(t);
    f.unaAUna = cargarUnaAUna(n);
    f.deUnaVez = cargarDeUnaVez(n);

    gpre::clsGesPresentacion gestor;
    gestor.strIdioma = QStringLiteral("C");
    gestor.strModelo = QStringLiteral("347");
    gestor.strBD = escritura;
    gestor.strConsulta = QStringLiteral("LST06");
    gestor.strFicConfiguracion = dir.filePath(QStringLiteral("KV10_GPRE.INI"));
    check(gestor.booCargarConfiguracion(lectura), QStringLiteral("filing manager configured"));
    f.validar = validar(n, gestor);
    f.registros = registros(n);
    auto driver = std::make_shared<ClsPresentacion>();
    driver->strCarpetaDatos = dir.path();
    gestor.objPresentacion = driver;
    // One paper run of the filer with a print module; its time, its CPU time in cpuUltima.
    double cpuUltima = 0;
    // A run through the real module ends with the paper run's summary, its one box: what it printed.
    const auto presentar = [&](const QString& modulo, bool resumen) {
        driver->strModuloImpresion = modulo;
        // The user accepts the options of a paper run.
        QTimer respuesta;
        respuesta.setInterval(5);
        QObject::connect(&respuesta, &QTimer::timeout, [&] {
            gpre::F_IMPRESORA* d = gestor.frmImpresora.get();
            if (!d->isVisible())
                return;
            respuesta.stop();
            d->Txt(0)->setText(QStringLiteral("BORVAL"));
            d->Txt(1)->setText(QStringLiteral("1"));
            d->Txt(2)->setText(QStringLiteral("0"));
            d->Txt(3)->setText(QStringLiteral("05/03/2011"));
            d->cboImpresoras()->setCurrentIndex(d->cboImpresoras()->findText(kvw::strImpresoraPdf()));
            d->cmd(0)->click();
        });
        respuesta.start();
        auto datos = kv::Collection::create();
        auto fila = kv::Collection::create();
        fila->add(kNifDec, QStringLiteral("NIF"));
        fila->add(QStringLiteral("2010"), QStringLiteral("EJERCICIO"));
        datos->add(fila);
        QString tipo = QStringLiteral("P");
        bool refrescar = false;
        QElapsedTimer reloj;
        reloj.start();
        const double cpuAntes = cpu();
        const bool ok = driver->booRealizarPresentacion(datos, tipo, refrescar, gestor);
        const double segundos = seconds(reloj);
        cpuUltima = cpu() - cpuAntes;
        QString boxes;
        for (const auto& b : cajas->boxes())
            boxes += b.title + QStringLiteral(": ") + b.text + QStringLiteral(" | ");
        check(ok && refrescar, QStringLiteral("the run filed: ") + boxes.left(400));
        if (resumen)
            check(cajas->count() == 1 && cajas->boxes().first().text.contains(QStringLiteral("Impresas")),
                QStringLiteral("the summary its only box: ") + boxes.left(400));
        else
            check(cajas->count() == 0, QStringLiteral("no box: ") + boxes.left(400));
        return segundos;
    };
    f.run = presentar(QStringLiteral("/bin/true"), false);
    f.runCpu = cpuUltima;
    f.pasos = gestor.frmProgreso->lngPasosHechos();
    QFile fichero(dir.filePath(QStringLiteral("ZELDAT.TXT")));
    check(fichero.open(QIODevice::ReadOnly), QStringLiteral("data file read"));
    check(fichero.size() == qint64(n + 2) * 502, QStringLiteral("N + 2 lines of 502 bytes"));
    f.md5 = QCryptographicHash::hash(fichero.readAll(), QCryptographicHash::Md5).toHex();
    check(f.pasos >= n, QStringLiteral("progress advanced per party"));

    if (n <= kMaximoConModulo) {
        // The module runs as its own process in this run's folders, without a user.
        for (const auto& [variable, valor] : { std::pair { "TERCIO_DATA_DIR", dir.path() },
                 std::pair { "TERCIO_TEMP_DIR", dir.path() },
                 std::pair { "TERCIO_SYSTEM_DIR", dir.filePath(QStringLiteral("sistema")) },
                 std::pair { "TERCIO_CLIENT_DIR", platform::folder(platform::Folder::Client) } })
            qputenv(variable, valor.toLocal8Bit());
        qputenv("KVM_BATCH", "1");
        f.conModulo = presentar(bin + QStringLiteral("/MODIMP/kvm34710"), true);
        check(QDir(dir.filePath(QStringLiteral("PDF"))).entryList({ QStringLiteral("*.pdf") }, QDir::Files).size() == 1,
            QStringLiteral("the module printed one PDF"));
        QFile errores(dir.filePath(QStringLiteral("ZELERR.TXT")));
        check(errores.open(QIODevice::ReadOnly) && errores.readAll().contains("MEN"),
            QStringLiteral("the module's summary in its error file"));
    }
    gestor.Cerrar();
    LiberarGestores();
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir carpeta;
    platform::setFolder(platform::Folder::Client, carpeta.path());
    const QString bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin");

    std::vector<int> tamanos;
    for (int i = 1; i < argc; ++i)
        tamanos.push_back(std::atoi(argv[i]));
    if (tamanos.empty())
        tamanos = { 1000, 10000, 100000 };

    std::printf("%9s %10s %10s %10s %8s | %12s %8s | %12s %12s %8s | %10s %10s | %8s %s\n", "parties", "raw read",
        "paper run", "(cpu)", "ratio", "with module", "ratio", "load 1 by 1", "load at once", "speedup", "validate",
        "records", "steps", "data file MD5");
    try {
        for (const int n : tamanos) {
            const Figures f = medir(n, bin);
            const QByteArray modulo = f.conModulo < 0
                ? QByteArray("           - |        -")
                : QStringLiteral("%1s | %2x").arg(f.conModulo, 11, 'f', 3).arg(f.conModulo / f.raw, 7, 'f', 1).toLatin1();
            std::printf("%9d %9.3fs %9.3fs %9.3fs %7.1fx | %s | %11.3fs %11.3fs %7.1fx | %9.3fs %9.3fs | %8d %s\n", n,
                f.raw, f.run, f.runCpu, f.run / f.raw, modulo.constData(), f.unaAUna, f.deUnaVez,
                f.unaAUna / f.deUnaVez, f.validar, f.registros, f.pasos, f.md5.constData());
            std::fflush(stdout);
        }
    } catch (const Failure& e) {
        std::fprintf(stderr, "bench_filing: %s\n", qPrintable(e.what));
        return 1;
    }
    return 0;
}
