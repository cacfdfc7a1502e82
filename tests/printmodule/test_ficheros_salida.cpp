// The output-file copy: folders and drive letters, the diskette limit and disk prompt, the
// destination dialog, disk errors with retry, and a target that a failed copy leaves whole.
#include "ClsGestorErrores.h"
#include "PrintModuleSupport.h"
#include "clsFicherosSalida.h"
#include "clsGestorMensajes.h"
#include "clsGestorProgreso.h"
#include "core/vb.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/resource.h>

using namespace pmtest;
using platform::vbCancel;
using platform::vbOK;
using platform::vbRetry;

namespace {

// Stands in for the destination dialog: it gives back a fixed answer and path, and notes the
// language it was called with. idiomaVisto is not owned and is written on every call, so it must
// point to a string that outlives the selector.
struct Selector : pm::ISelectorDestino {
    bool aceptar;
    QString ruta;
    QString* idiomaVisto;
    Selector(bool a, QString r, QString* i) : aceptar(a), ruta(std::move(r)), idiomaVisto(i) {}
    bool booMostrar(pm::clsGestorMensajes* mensajes, const QString& idioma, QString& path) override
    {
        EXPECT_NE(mensajes, nullptr);
        *idiomaVisto = idioma;
        path = ruta;
        return aceptar;
    }
};

// A copy set up as the print module does it: its managers, a source file in a folder of its own
// and drive letters pointing into the test folder.
struct Copia {
    // Members are destroyed in reverse order: salida, which holds pointers to the three managers,
    // goes first and the folder with the files last. Those pointers are also why a Copia is built
    // in place; a copied one would still point at the managers of the first.
    kvtest::TempDir dir;
    pm::clsGestorMensajes mensajes;
    pm::ClsGestorErrores errores;
    pm::clsGestorProgreso progreso;
    pm::clsFicherosSalida salida;

    // tamano is the size of the source in bytes; the diskette and full-disk tests choose it to
    // fall on, or just past, a limit.
    explicit Copia(qint64 tamano = 1000)
    {
        EXPECT_TRUE(mensajes.booCargarMensajes(baseModulo(), QStringLiteral("MI_MENSAJES_MODIMP")));
        errores.setStrFicheroErrores(dir.file("ZELERR.TXT"));
        EXPECT_TRUE(errores.booInicializar(baseModulo(), QStringLiteral("MI_FORMATO_ERRORES")));
        QDir().mkpath(dir.file("origen"));
        salida.GestorMensajes = &mensajes;
        salida.GestorProgreso = &progreso;
        salida.GestorErrores = &errores;
        // The source is nothing but "x", so a complete copy can be compared with a QByteArray of
        // the same length.
        salida.strFicheroDisco = dir.write("origen/salida.tmp", QByteArray(tamano, 'x'));
        salida.strFicheroSalida = QStringLiteral("2010A00iB1234567.347");
        salida.strIdioma = QStringLiteral("C");
        // Letter A leads to the folder unidadA, and so on. Removing such a folder later leaves its
        // letter mapped, which is how a drive without a disk is set up.
        for (const char* u : {"A", "B", "C"}) {
            QDir().mkpath(dir.file(QLatin1String("unidad") + QLatin1String(u)));
            salida.Unidades.asignar(QLatin1Char(u[0]), dir.file(QLatin1String("unidad") + QLatin1String(u)));
        }
    }
    // The path where a copy should land. The name repeats strFicheroSalida from the constructor,
    // so the two must change together.
    QString en(const char* carpeta) const
    {
        return dir.file(QLatin1String(carpeta) + QStringLiteral("/2010A00iB1234567.347"));
    }
    // Whether the source is still there: a finished copy removes it, while a refused, cancelled or
    // failed one must not.
    bool fuente() const { return QFile::exists(salida.strFicheroDisco); }
};

} // namespace

// Where each destination text lands: folders as they are, letters through the drive map.
TEST(FicherosSalida, DestinationsGoToTheirFolders)
{
    struct Caso {
        const char* unidad;
        const char* carpeta;
    };
    // Case, a colon, a closing backslash and blanks around the letter make no difference: "b",
    // "B:" and "b:" all end in unidadB.
    for (const Caso& caso : {Caso{"b", "unidadB"}, Caso{"B:", "unidadB"}, Caso{"b:", "unidadB"},
                             Caso{"a:\\", "unidadA"}, Caso{"C", "unidadC"}, Caso{" c ", "unidadC"}}) {
        // Each case needs its own Copia, since a successful copy takes the source away.
        Copia c;
        EXPECT_TRUE(c.salida.booMostrar(QLatin1String(caso.unidad))) << caso.unidad;
        EXPECT_TRUE(c.salida.BooAceptar) << caso.unidad;
        EXPECT_EQ(kvtest::readAll(c.en(caso.carpeta)), QByteArray(1000, 'x')) << caso.unidad;
        EXPECT_FALSE(c.fuente()) << "a complete copy is a move: " << caso.unidad;
        // Hidden files are counted too, so a leftover under a dot name would raise the count above
        // the one output file.
        EXPECT_EQ(QDir(c.dir.file(QLatin1String(caso.carpeta))).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "no temporary copy is left: " << caso.unidad;
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A folder path, with the progress lines of the copy; a file of that name is overwritten.
    Copia c;
    QDir().mkpath(c.dir.file("OrvaNet"));
    // The earlier file has 8 bytes and other content, so finding exactly 1000 "x" shows that it
    // was replaced and not appended to.
    c.dir.write("OrvaNet/2010A00iB1234567.347", "anterior");
    EXPECT_TRUE(c.salida.booMostrar(c.dir.file("OrvaNet")));
    EXPECT_EQ(kvtest::readAll(c.en("OrvaNet")), QByteArray(1000, 'x'));
    EXPECT_EQ(c.progreso.curProgreso(), 100);
    EXPECT_EQ(c.progreso.ventana().lblProceso->text(), QStringLiteral("Copiando el fichero de salida"));
    EXPECT_EQ(c.progreso.ventana().lblProcesoGeneral->text(), c.en("OrvaNet"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(FicherosSalida, DisketteLimitAndNewDiskPrompt)
{
    // Exactly the limit goes on a diskette; one byte more is refused with entry 308 and no box.
    {
        Copia c(pm::clsFicherosSalida::kMaxDiskette);
        EXPECT_TRUE(c.salida.booMostrar(QStringLiteral("A")));
        EXPECT_TRUE(QFile::exists(c.en("unidadA")));
    }
    {
        Copia c(pm::clsFicherosSalida::kMaxDiskette + 1);
        kv::Collection entradas;
        EXPECT_FALSE(c.salida.booMostrar(QStringLiteral("A"), &entradas));
        // The two results say different things. False with BooAceptar true is an error, as here;
        // false with BooAceptar false is a cancel at a prompt or disk error; true with BooAceptar
        // false is a cancelled destination dialog.
        EXPECT_TRUE(c.salida.BooAceptar);
        EXPECT_FALSE(QFile::exists(c.en("unidadA")));
        EXPECT_TRUE(c.fuente());
        EXPECT_EQ(kvtest::boxes().count(), 0);
        ASSERT_EQ(entradas.count(), 1);
        const auto e = entradas.collection(1);
        EXPECT_EQ(vb::CStr(e->item(QLatin1String(pm::kCodigo))), QStringLiteral("308"));
        EXPECT_EQ(vb::CStr(e->item(QLatin1String(pm::kTipo))), QStringLiteral("GRV"));
        EXPECT_FALSE(QFile::exists(c.dir.file("ZELERR.TXT"))) << "the error file is not touched";
        // Without a collection the entry goes to the error file held open.
        ASSERT_TRUE(c.errores.booAbrirFicErrores());
        // The refusal above left the source in place, so the same Copia can be used again. The
        // lower-case letter falls under the limit as well.
        EXPECT_FALSE(c.salida.booMostrar(QStringLiteral("a")));
        ASSERT_TRUE(c.errores.booCerrarFicErrores());
        const QStringList l = lineas(c.dir.file("ZELERR.TXT"));
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(campos(l[0]).codigo, QStringLiteral("308"));
        EXPECT_EQ(campos(l[0]).tipo, QStringLiteral("GRV"));
    }
    // "C:" is no diskette: no limit, no prompt.
    {
        // The same size that drive A refuses above.
        Copia c(pm::clsFicherosSalida::kMaxDiskette + 1);
        EXPECT_TRUE(c.salida.booMostrar(QStringLiteral("C")));
        EXPECT_TRUE(QFile::exists(c.en("unidadC")));
    }
    // A drive without its disk asks for one, in the language given exactly ("c" is Basque).
    struct Caso {
        const char* idioma;
        int respuesta;
        const char* texto;
    };
    for (const Caso& caso : {Caso{"C", vbCancel, "Inserte un disco en la unidad B:"},
                             Caso{"c", vbCancel, "Sar ezazu disko unitatean:B:"},
                             Caso{"C", vbOK, "Inserte un disco en la unidad B:"}}) {
        // The record of boxes outlives each Copia, so it is emptied for the count and the first
        // box to belong to this case alone.
        kvtest::boxes().clear();
        Copia c;
        QDir(c.dir.file("unidadB")).removeRecursively();
        c.salida.strIdioma = QLatin1String(caso.idioma);
        // Answers are taken in order. After Cancel no second box appears; after OK the folder is
        // still missing, so the copy fails and the second answer closes the disk error.
        kvtest::boxes().pushAnswer(caso.respuesta);
        kvtest::boxes().pushAnswer(vbCancel); // the disk error after OK
        EXPECT_FALSE(c.salida.booMostrar(QStringLiteral("b")));
        EXPECT_FALSE(c.salida.BooAceptar);
        EXPECT_TRUE(c.fuente()) << "the source stays after a cancel";
        ASSERT_GE(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().boxes()[0].text, QString::fromUtf8(caso.texto));
        EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("Atención..."));
        EXPECT_EQ(kvtest::boxes().count(), caso.respuesta == vbOK ? 2 : 1);
        if (caso.respuesta == vbOK) {
            // Only the text before the first colon is compared, which leaves out the drive named
            // after it.
            EXPECT_EQ(kvtest::boxes().boxes()[1].text.section(QLatin1Char(':'), 0, 0),
                      QStringLiteral("El disco o la unidad no está preparado"));
        }
    }
}

TEST(FicherosSalida, DialogAndMissingSource)
{
    QString idioma;
    {
        Copia c;
        c.salida.strIdioma = QStringLiteral("E");
        // An empty destination is what brings up the dialog. The selector is made by the factory
        // during booMostrar, so capturing the local string by reference is enough.
        c.salida.FabricaSelector = [&] { return std::make_unique<Selector>(false, QString(), &idioma); };
        EXPECT_TRUE(c.salida.booMostrar(QString()));
        EXPECT_FALSE(c.salida.BooAceptar);
        EXPECT_TRUE(c.fuente());
        EXPECT_EQ(idioma, QStringLiteral("E"));
    }
    {
        Copia c;
        const QString carpeta = c.dir.file("elegida");
        QDir().mkpath(carpeta);
        c.salida.FabricaSelector = [&] { return std::make_unique<Selector>(true, carpeta, &idioma); };
        EXPECT_TRUE(c.salida.booMostrar(QString()));
        EXPECT_TRUE(c.salida.BooAceptar);
        EXPECT_TRUE(QFile::exists(c.en("elegida")));
        EXPECT_FALSE(c.fuente());
    }
    {
        Copia c;
        QFile::remove(c.salida.strFicheroDisco);
        EXPECT_FALSE(c.salida.booMostrar(QStringLiteral("B")));
        EXPECT_TRUE(c.salida.BooAceptar);
        EXPECT_FALSE(QFile::exists(c.en("unidadB")));
        // Nothing empties the record between these blocks, so a count of one also shows that the
        // two dialog runs above raised no box.
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Mostrar"));
    }
    // Without its message manager the copy fails with the runtime's boxes and copies nothing.
    {
        kvtest::boxes().clear();
        Copia c;
        c.salida.GestorMensajes = nullptr;
        EXPECT_FALSE(c.salida.booMostrar(QStringLiteral("B")));
        EXPECT_FALSE(QFile::exists(c.en("unidadB")));
        EXPECT_TRUE(c.fuente());
        ASSERT_GE(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Generar Ficheros"));
    }
}

TEST(FicherosSalida, DiskErrorsAskRetryOrCancel)
{
    struct Caso {
        int error;
        const char* texto;
    };
    // The codes are the runtime's error numbers, each with the text it must give. The destination
    // is passed as "A" but shown as "A:".
    for (const Caso& caso : {Caso{61, "El disco está lleno: A:"},
                             Caso{71, "El disco o la unidad no está preparado: A:"},
                             Caso{76, "No se encuentra la ruta de destino: A:"}}) {
        // Retry after the disk change copies again, and the call succeeds.
        {
            kvtest::boxes().clear();
            Copia c;
            int intentos = 0;
            // Replaces the copy step: the first call returns the error without touching the disk,
            // the second does the real copy. Two attempts therefore mean exactly one retry.
            c.salida.fnCopiar = [&](const QString& o, const QString& d) {
                return ++intentos == 1 ? caso.error : pm::clsFicherosSalida::CopiarFichero(o, d);
            };
            kvtest::boxes().pushAnswer(vbRetry);
            EXPECT_TRUE(c.salida.booMostrar(QStringLiteral("A")));
            EXPECT_TRUE(c.salida.BooAceptar);
            EXPECT_EQ(intentos, 2);
            EXPECT_TRUE(QFile::exists(c.en("unidadA")));
            ASSERT_EQ(kvtest::boxes().count(), 1);
            EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8(caso.texto));
            EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Generar Ficheros"));
            // The low four bits of a box style hold its buttons and the icon lies above them:
            // retry/cancel (5) plus critical (16) is 21, and 21 & 0xF gives 5 again.
            EXPECT_EQ(kvtest::boxes().last().style & 0xF, platform::vbRetryCancel);
            EXPECT_EQ(kvtest::boxes().last().style & platform::vbCritical, platform::vbCritical);
        }
        // Cancel keeps the source; in a run without a user Cancel is the answer.
        {
            kvtest::boxes().clear();
            Copia c;
            c.salida.fnCopiar = [&](const QString&, const QString&) { return caso.error; };
            EXPECT_FALSE(c.salida.booMostrar(QStringLiteral("A")));
            EXPECT_FALSE(c.salida.BooAceptar);
            EXPECT_TRUE(c.fuente());
            // The copy step fails each time it is called, so a single box shows that the call did
            // not try again.
            EXPECT_EQ(kvtest::boxes().count(), 1);
        }
    }
}

// A copy that fails half-way (the file size limit stands in for a full disk) leaves the earlier
// file of that name byte for byte, no temporary copy, and the source in place.
TEST(FicherosSalida, FailedCopyLeavesTheEarlierFileWhole)
{
    // Three times the limit set below, so the write breaks off after part of the file is out.
    Copia c(300000);
    const QByteArray anterior = "fichero de una presentación anterior\r\n";
    c.dir.write("unidadC/2010A00iB1234567.347", anterior);

    // By default SIGXFSZ ends the process. Once ignored, a write past the limit returns an error
    // that the copy can handle.
    const auto anteriorSenal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limite), 0);
    rlimit corto = limite;
    // Only the soft limit is lowered: an unprivileged process could not raise a lowered hard limit
    // again.
    corto.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &corto), 0);
    // The copy is tried twice under the limit, directly for its error code and then through
    // booMostrar for the box and the flags. The single box counted below comes from the second.
    const int error = pm::clsFicherosSalida::CopiarFichero(c.salida.strFicheroDisco, c.en("unidadC"));
    kvtest::boxes().pushAnswer(vbCancel);
    const bool resultado = c.salida.booMostrar(QStringLiteral("C"));
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // could otherwise run into it.
    setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, anteriorSenal);

    EXPECT_EQ(error, vb::errDiskFull);
    EXPECT_FALSE(resultado);
    EXPECT_FALSE(c.salida.BooAceptar);
    EXPECT_EQ(kvtest::readAll(c.en("unidadC")), anterior);
    EXPECT_TRUE(c.fuente());
    EXPECT_EQ(QDir(c.dir.file("unidadC")).entryList(QDir::Files | QDir::Hidden).size(), 1);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El disco está lleno: C:"));
}

TEST(FicherosSalida, DriveMapFromTheClientIni)
{
    kvtest::TempDir dir;
    const QString ini = dir.write("ZEL.INI", "[Unidades]\r\na=/media/disquete\r\nZ=\\srv\\compartido\r\nAB=/x\r\n");
    const pm::MapaUnidades mapa = pm::MapaUnidades::desdeIni(ini);
    struct Caso {
        const char* destino;
        const char* ruta;
        int error;
    };
    // Letters match in either case, backslashes become slashes, and "Z:f" gets the slash it lacks.
    // An unmapped letter gives an empty path and error 76. In "/tmp/a:b" the colon does not follow
    // a leading letter, so the path stays as it is.
    for (const Caso& caso : {Caso{"A:", "/media/disquete", 0}, Caso{"a:\\sub\\f.347", "/media/disquete/sub/f.347", 0},
                             Caso{"Z:f", "/srv/compartido/f", 0}, Caso{"Q:", "", 76},
                             Caso{"\\\\servidor\\recurso", "//servidor/recurso", 0},
                             Caso{"/tmp/a:b", "/tmp/a:b", 0}}) {
        // Starts at a value no case expects, so a 0 afterwards shows that success is written and
        // not just left over.
        int error = -1;
        EXPECT_EQ(mapa.strRutaLocal(QLatin1String(caso.destino), error), QLatin1String(caso.ruta)) << caso.destino;
        EXPECT_EQ(error, caso.error) << caso.destino;
    }
    int error = -1;
    // C has no entry in this file either, yet unlike Q it resolves, to the user's home folder.
    EXPECT_EQ(mapa.strRutaLocal(QStringLiteral("C:"), error), QDir::homePath());
}
