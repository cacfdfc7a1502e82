// Runs of the print module on data files made with the real record layouts: good files end with
// summary lines only; each structure, totals and parameter fault ends with a grave error that the
// filing driver's check finds.
#include "ClsPresentacion_Log.h"
#include "ModuloImpresion.h"
#include "PrintModuleFixtures.h"
#include "PrintModuleSupport.h"
#include "ClsCampo.h"
#include "ClsFormato.h"
#include "clsProcesadorFicheros.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <map>

using namespace pmtest;

TEST(ModuloImpresion, GoodFilesEndWithTheSummaryOnly)
{
    Constructor c;
    const std::vector<std::vector<Declarante>> casos = {
        {{"A48765432", {150075, -2500}, {}}},
        {{"A48765432", {150075}, {125000, 99}}, {"B20987654", {987654321}, {}}, {"12345678Z", {1, 2, 3}, {4}}},
    };
    for (const auto& caso : casos) {
        kvtest::TempDir dir;
        const Ejecucion e = ejecutar(dir, fichero(c, caso));
        EXPECT_EQ(e.salida, kvm::SalidaCorrecta);
        EXPECT_EQ(e.tipos, (QStringList{"MEN", "MEN", "MEN"}));
        EXPECT_EQ(e.codigos, (QStringList{"340", "341", "342"}));
        EXPECT_FALSE(e.grave);
    }
    for (const auto& b : kvtest::boxes().boxes())
        ADD_FAILURE() << b.title.toStdString() << ": " << b.text.toStdString();
}

TEST(ModuloImpresion, EachDataFaultIsOneGraveErrorNamingTheFiler)
{
    Constructor c;
    const std::vector<Declarante> dos = {{"A48765432", {100, 200}, {300}}, {"B20987654", {400}, {}}};
    struct Caso {
        const char* nombre;
        std::function<QStringList()> datos;
        QStringList codigos;
        QString correlativo, referencia;
    };
    const std::vector<Caso> casos = {
        {"several filers without submitter", [&] { return fichero(c, dos).mid(2); }, {"323"}, "0", ""},
        {"one filer with submitter",
         [&] {
             QStringList l = fichero(c, dos).mid(0, 2) + fichero(c, {dos[0]});
             c.asignar(l[0], "0", "TOT_DECLARANTES", "1");
             c.asignar(l[0], "0", "TOT_DECLARADOS", "3");
             return l;
         },
         {"323"}, "0", "B48123456"},
        {"filer without parties",
         [&] { return fichero(c, {{"A48765432", {}, {}}}); }, {"316"}, "1", "A48765432"},
        {"filer without its record 8",
         [&] {
             QStringList l = fichero(c, dos);
             l.removeAt(3);
             return l;
         },
         {"313"}, "1", "A48765432"},
        // Both records stand out of place against each other.
        {"rental before the party",
         [&] {
             QStringList l = fichero(c, {{"A48765432", {100}, {300}}});
             l.move(3, 2);
             return l;
         },
         {"313", "313"}, "1", "A48765432"},
        {"party after the rentals",
         [&] {
             QStringList l = fichero(c, dos);
             l.move(4, 6);
             return l;
         },
         {"313"}, "1", "A48765432"},
        {"submitter records after a filer",
         [&] {
             QStringList l = fichero(c, dos);
             l.move(0, 9);
             l.move(0, 9);
             return l;
         },
         {"313", "313", "323"}, "2", "B20987654"},
        {"unknown record",
         [&] {
             QStringList l = fichero(c, dos);
             l.insert(8, QStringLiteral("9").repeated(500));
             return l;
         },
         {"312"}, "2", "B20987654"},
        {"record cut short",
         [&] {
             QStringList l = fichero(c, dos);
             l[9].chop(10);
             return l;
         },
         {"312"}, "2", "B20987654"},
        {"wrong number of parties",
         [&] {
             QStringList l = fichero(c, dos);
             c.asignar(l[2], "1", "NUM_DECLARADOS", "3");
             return l;
         },
         {"314"}, "1", "A48765432"},
        {"wrong rental total",
         [&] {
             QStringList l = fichero(c, dos);
             c.asignar(l[2], "1", "IMP_OPER_ARREN", "301");
             return l;
         },
         {"314"}, "1", "A48765432"},
        {"wrong party total of the second filer",
         [&] {
             QStringList l = fichero(c, dos);
             c.asignar(l[9], "2", "IMPORTE_OPER", "-400");
             return l;
         },
         {"314"}, "2", "B20987654"},
        {"wrong collective total",
         [&] {
             QStringList l = fichero(c, dos);
             c.asignar(l[0], "0", "TOT_DECLARADOS", "5");
             return l;
         },
         {"314"}, "0", "B48123456"},
        {"empty file", [&] { return QStringList(); }, {"316"}, "0", ""},
    };
    for (const Caso& caso : casos) {
        kvtest::TempDir dir;
        const Ejecucion e = ejecutar(dir, caso.datos());
        EXPECT_EQ(e.salida, kvm::SalidaErrorGrave) << caso.nombre;
        EXPECT_EQ(e.codigos, caso.codigos) << caso.nombre;
        EXPECT_TRUE(e.grave) << caso.nombre;
        ASSERT_FALSE(e.lineas.isEmpty()) << caso.nombre;
        const LineaError primera = campos(e.lineas.first());
        EXPECT_EQ(primera.tipo, QStringLiteral("GRV")) << caso.nombre;
        EXPECT_EQ(primera.correlativo.toInt(), caso.correlativo.toInt()) << caso.nombre;
        EXPECT_EQ(primera.referencia, caso.referencia) << caso.nombre;
        EXPECT_FALSE(e.codigos.contains(QStringLiteral("340"))) << "no summary after a grave error: " << caso.nombre;
    }
}

TEST(ModuloImpresion, RunParametersDecideBetweenGraveErrorsAndWarnings)
{
    Constructor c;
    const QStringList datos = fichero(c, {{"A48765432", {100}, {}}});
    struct Caso {
        const char* nombre;
        QByteArray extra, copias;
        int salida;
        QStringList codigos;
    };
    const QByteArray papel = "COPIASINTERESADO=1\r\nCOPIASADMINISTRACION=2\r\n";
    const std::vector<Caso> casos = {
        {"paper without copies", "", "COPIASINTERESADO=0\r\nCOPIASADMINISTRACION=0\r\n", 1, {"315"}},
        {"paper with 100 copies", "", "COPIASINTERESADO=100\r\nCOPIASADMINISTRACION=0\r\n", 1, {"315"}},
        {"paper on a printer that does not exist", "IMPRESORA=NO EXISTE\r\n", papel, 1, {"315"}},
        {"copies that are no number", "", "COPIASINTERESADO=dos\r\n", 1, {"310"}},
        {"electronic run with copies", "FICHEROINTERNET=$DIR/OrvaNet/x.347\r\n", papel, 0, {"331", "340", "342", "343", "344"}},
        {"electronic run without copies", "FICHEROINTERNET=$DIR/x.347\r\n", "", 0, {"340", "342", "343", "344"}},
        {"unknown language and preview", "IDIOMA=Z\r\nPREVISUALIZAR=X\r\n", papel, 0, {"334", "332", "340", "341", "342"}},
        {"data file missing", "FICHERODATOS=/no/existe/ZELDAT.TXT\r\n", papel, 1, {"311"}},
    };
    for (const Caso& caso : casos) {
        kvtest::TempDir dir;
        QByteArray extra = caso.extra;
        extra.replace("$DIR", dir.path().toUtf8());
        const Ejecucion e = ejecutar(dir, datos, extra, caso.copias);
        EXPECT_EQ(e.salida, caso.salida) << caso.nombre;
        EXPECT_EQ(e.codigos, caso.codigos) << caso.nombre;
        EXPECT_EQ(e.grave, caso.salida == 1) << caso.nombre;
    }
}

namespace {

struct Proceso {
    int salida = -1;
    QProcess::ExitStatus estado = QProcess::NormalExit;
};

// The program's environment of a batch run whose folders are all inside dir.
QProcessEnvironment entornoPrograma(const kvtest::TempDir& dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KVM_BATCH"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TERCIO_DATA_DIR"), dir.file("datos"));
    env.insert(QStringLiteral("TERCIO_CLIENT_DIR"), dir.file("cliente"));
    env.insert(QStringLiteral("TERCIO_SYSTEM_DIR"), dir.file("sistema"));
    env.insert(QStringLiteral("TERCIO_TEMP_DIR"), dir.file("tmp"));
    QDir().mkpath(dir.file("tmp"));
    env.remove(QStringLiteral("TERCIO_PROGRAM_DIR"));
    return env;
}

Proceso lanzar(const QStringList& argumentos, const QProcessEnvironment& entorno)
{
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.start(QStringLiteral(KVM34710_PATH), argumentos);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.exitStatus()};
}

} // namespace

// The program itself: usage and start failures give 2; a run stopped half way leaves the grave
// sentinel, which the filing driver finds; a finished run replaces it.
TEST(ModuloImpresion, ProgramExitStatusAndSentinel)
{
    Constructor c;
    kvtest::TempDir dir;
    const QString datos = escribir(dir, "ZELDAT.TXT", fichero(c, {{"A48765432", {100}, {}}}));
    const QString errores = dir.file("ZELERR.TXT");
    const QString par = dir.write("ZELPAR.TXT", "[Parametros]\r\nFICHERODATOS=" + datos.toUtf8() +
                                                    "\r\nFICHEROERRORES=" + errores.toUtf8() +
                                                    "\r\nCOPIASINTERESADO=1\r\nIMPRESORA=PDF\r\nIDIOMA=C\r\n");
    const QProcessEnvironment env = entornoPrograma(dir);

    EXPECT_EQ(lanzar({}, env).salida, kvm::SalidaSinArrancar);
    EXPECT_EQ(lanzar({par, par}, env).salida, kvm::SalidaSinArrancar);

    for (const char* punto : {"inicio", "comprobado", "final"}) {
        QFile::remove(errores);
        QProcessEnvironment corte = env;
        corte.insert(QStringLiteral("KVM_TEST_ABORT"), QLatin1String(punto));
        EXPECT_NE(lanzar({par}, corte).salida, kvm::SalidaCorrecta) << punto;
        const QStringList l = lineas(errores);
        ASSERT_EQ(l.size(), 1) << punto;
        EXPECT_EQ(campos(l[0]).tipo, QStringLiteral("GRV"));
        EXPECT_EQ(campos(l[0]).codigo, QStringLiteral("399"));
        EXPECT_EQ(campos(l[0]).descripcion, QStringLiteral("El módulo de impresión no terminó correctamente"));
        EXPECT_TRUE(tercio::booHayErrorGrave(baseLectura(), errores)) << punto;
    }

    EXPECT_EQ(lanzar({par}, env).salida, kvm::SalidaCorrecta);
    EXPECT_FALSE(tercio::booHayErrorGrave(baseLectura(), errores));
    // Summary records, long ones continued on records of their own.
    QStringList resumen;
    for (const QString& l : lineas(errores))
        if (campos(l).tipo != QLatin1String("-----"))
            resumen << campos(l).codigo;
    EXPECT_EQ(resumen, (QStringList{"340", "341", "342"}));
    const QFileInfo registro(dir.file("datos/MODIMP/kvm34710.log"));
    ASSERT_TRUE(registro.exists());
    EXPECT_EQ(registro.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_FALSE(kvtest::readAll(registro.filePath()).contains("DECLARANTE A48765432"))
        << "the log never holds record contents";

    // In batch runs a library's box is logged and answered by its default button: an unreadable
    // marks file is a warning, and the run goes on.
    const QString conMarcas = dir.write("ZELPAR2.TXT", kvtest::readAll(par) + "[ZEL]\r\nFicheroMarcasImportacion=" +
                                                          dir.path().toUtf8() + "\r\n");
    EXPECT_EQ(lanzar({conMarcas}, env).salida, kvm::SalidaCorrecta);
    QStringList codigos;
    for (const QString& l : lineas(errores))
        if (campos(l).tipo != QLatin1String("-----"))
            codigos << campos(l).codigo;
    EXPECT_EQ(codigos, (QStringList{"333", "340", "341", "342"}));
    EXPECT_TRUE(kvtest::readAll(registro.filePath()).contains("caja \""));

    // Without its own database the module cannot start and writes nothing.
    QFile::remove(errores);
    QProcessEnvironment sinBase = env;
    sinBase.insert(QStringLiteral("TERCIO_PROGRAM_DIR"), dir.file("vacia"));
    EXPECT_EQ(lanzar({par}, sinBase).salida, kvm::SalidaSinArrancar);
    EXPECT_FALSE(QFile::exists(errores));
}

namespace {

// A complete PDF: its header, and its end-of-file marker at the end.
bool pdfCompleto(const QString& ruta)
{
    const QByteArray b = kvtest::readAll(ruta);
    return b.startsWith("%PDF-") && b.trimmed().endsWith("%%EOF");
}

} // namespace

// A paper run killed (SIGKILL) at random moments never leaves, under a PDF's name, a file that is
// not a complete PDF; the temporary folders of the killed runs go at the next start.
TEST(ModuloImpresion, KilledPaperRunsLeaveNoPartialPdfAndTheirFoldersGoNextStart)
{
    Constructor c;
    kvtest::TempDir dir;
    std::vector<qint64> muchos;
    for (int i = 1; i <= 100; ++i)
        muchos.push_back(1000 * i);
    const QString datos = escribir(dir, "ZELDAT.TXT", fichero(c, {{"A48765432", muchos, {}}, {"B20987654", muchos, {7}}}));
    const QString par = dir.write("ZELPAR.TXT", "[Parametros]\r\nFICHERODATOS=" + datos.toUtf8() + "\r\nFICHEROERRORES="
                                                    + dir.file("ZELERR.TXT").toUtf8()
                                                    + "\r\nCOPIASINTERESADO=2\r\nCOPIASADMINISTRACION=1\r\n"
                                                      "IMPRESORA=PDF\r\nIDIOMA=C\r\nTIPO_ORIGEN=C\r\n");
    QProcessEnvironment env = entornoPrograma(dir);
    env.insert(QStringLiteral("TERCIO_PDF_DIR"), dir.file("pdf"));
    const auto temporales = [&] {
        return QDir(dir.file("tmp")).entryList({QStringLiteral("kvm34710-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    const auto pdfs = [&] { return QDir(dir.file("pdf")).entryList(QDir::Files | QDir::Hidden); };

    // A whole run, to know how long one lasts.
    QElapsedTimer reloj;
    reloj.start();
    ASSERT_EQ(lanzar({par}, env).salida, kvm::SalidaCorrecta);
    const qint64 duracion = reloj.elapsed();
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_TRUE(pdfCompleto(dir.file("pdf/" + pdfs().first())));

    QRandomGenerator azar(347);
    int muertas = 0;
    // Random moments, then one while the run holds its temporary folder, so that the last run
    // before the check below is a killed one.
    for (int i = 0; i < 6; ++i) {
        const QStringList antes = temporales();
        // The run's own folder: one the earlier (killed) runs did not leave (a run removes theirs
        // as it starts), once it holds the run's alive mark: a folder without one may be a run
        // just starting, which the next run leaves alone for a minute.
        const auto tieneLaSuya = [&] {
            const QStringList ahora = temporales();
            return std::any_of(ahora.begin(), ahora.end(), [&](const QString& nombre) {
                return !antes.contains(nombre) && QFileInfo::exists(dir.file("tmp/" + nombre + "/.vivo"));
            });
        };
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KVM34710_PATH), {par});
        ASSERT_TRUE(p.waitForStarted(10000));
        // Most kills land in the second half, while the pages are being written; the last one as
        // soon as the run has its temporary folder, however slow the machine is today.
        bool viva = true;
        if (i == 5) {
            while (!tieneLaSuya() && (viva = !p.waitForFinished(5))) {
            }
        } else {
            viva = !p.waitForFinished(static_cast<int>(duracion * (30 + azar.bounded(70)) / 100));
        }
        if (viva) {
            p.kill();
            ++muertas;
        }
        p.waitForFinished(10000);
        for (const QString& f : pdfs()) {
            SCOPED_TRACE(f.toStdString());
            if (f.endsWith(QLatin1String(".pdf")))
                EXPECT_TRUE(pdfCompleto(dir.file("pdf/" + f)));
            else
                EXPECT_TRUE(f.startsWith(QLatin1Char('.')) && f.endsWith(QLatin1String(".part")));
        }
    }
    EXPECT_GT(muertas, 0);
    EXPECT_FALSE(temporales().isEmpty()) << "a killed run cannot clean up after itself";

    // The next run removes the folders of the dead runs, and its own at the end.
    ASSERT_EQ(lanzar({par}, env).salida, kvm::SalidaCorrecta);
    EXPECT_TRUE(temporales().isEmpty()) << temporales().join(' ').toStdString();
}
