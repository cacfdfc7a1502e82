// Pending tasks of PROG_TASKS.TXT and the distribution of the help pages.
#include "TestSupport.h"
#include "clsGenerarAyuda.h"
#include "clsProcesadorTareas.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace shelltest {
namespace {

// Checks two chores, the pending deletions and the placing of the help pages, on real files inside
// temporary directories. The first fixture points the program's folders at such a directory,
// writes a task file, runs the processor and looks at what is left on disk, in the task file and
// in the recorded message boxes. The second builds an installation folder with a list and numbered
// pages, distributes them and compares the copies. In both, what one run hands to the next is held
// in files, since each run uses a new object.
class Tareas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(datos()));
        ASSERT_TRUE(QDir().mkpath(temporal()));
        platform::setFolder(platform::Folder::Data, datos());
        platform::setFolder(platform::Folder::Temp, temporal());
        platform::setFolder(platform::Folder::System, datos() + QStringLiteral("/system"));
    }
    // The folder settings outlive the fixture, while its directory goes with it, so they must not
    // keep pointing there.
    void TearDown() override
    {
        for (auto f : { platform::Folder::Data, platform::Folder::Temp, platform::Folder::System })
            platform::setFolder(f, QString());
    }
    QString datos() const { return m_dir.file(QStringLiteral("datos")); }
    QString temporal() const { return m_dir.file(QStringLiteral("temporal")); }
    QString fichero() const { return datos() + QStringLiteral("/PROG_TASKS.TXT"); }
    // Creates the parent folders first and returns the path, so a call can stand inside a larger
    // expression.
    QString crear(const QString& ruta) const
    {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write("x");
        return ruta;
    }
    // Opening for writing truncates, so each call replaces the earlier list. Every line gets its
    // own CRLF, the last one included.
    void tareas(const QStringList& lineas) const
    {
        QFile f(fichero());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : lineas)
            f.write(l.toUtf8() + "\r\n");
    }
    void procesar() const { tercio::clsProcesadorTareas().PA_ProcesarTareasPendientes(); }

    kvtest::TempDir m_dir;
};

// Of the seven lines, the second and fifth survive: one folder has a sub-folder, the other is not
// empty. The blank line, the unknown keyword and the file already gone are dropped along with the
// completed tasks.
TEST_F(Tareas, LasTareasHechasDesaparecenYLasFallidasQuedanEnSuOrden)
{
    const QString protegido = crear(datos() + QStringLiteral("/a/solo_lectura.txt"));
    QFile::setPermissions(protegido, QFile::ReadOwner);
    const QString conHija = datos() + QStringLiteral("/conhija");
    crear(conHija + QStringLiteral("/sub/f.txt"));
    crear(conHija + QStringLiteral("/g.txt"));
    const QString llena = datos() + QStringLiteral("/llena");
    crear(llena + QStringLiteral("/h.txt"));
    const QString simple = datos() + QStringLiteral("/simple");
    crear(simple + QStringLiteral("/1.txt"));
    // A folder listing that skipped hidden entries would miss this file, and the folder could not
    // be removed.
    crear(simple + QStringLiteral("/.oculto"));
    tareas({ QStringLiteral("  delete_file | ") + protegido, QStringLiteral("DELETE_SIMPLE_FOLDER|") + conHija,
        QStringLiteral(""), QStringLiteral("OTRA_COSA|") + llena, QStringLiteral("DELETE_EMPTY_FOLDER|") + llena,
        QStringLiteral("DELETE_SIMPLE_FOLDER|") + simple, QStringLiteral("DELETE_FILE|") + datos()
            + QStringLiteral("/ya_no_existe") });
    procesar();
    EXPECT_FALSE(QFile::exists(protegido));  // lower-case keyword, read-only file
    EXPECT_TRUE(QFile::exists(conHija + QStringLiteral("/g.txt")));  // a sub-folder keeps it all
    EXPECT_TRUE(QFile::exists(llena + QStringLiteral("/h.txt")));
    EXPECT_FALSE(QFile::exists(simple));
    EXPECT_EQ(kvtest::readAll(fichero()),
        ("DELETE_SIMPLE_FOLDER|" + conHija + "\r\nDELETE_EMPTY_FOLDER|" + llena + "\r\n").toUtf8());
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The next start retries them; once they succeed the file goes.
    QDir(conHija + QStringLiteral("/sub")).removeRecursively();
    // With its sub-folder gone, the first folder holds just a plain file, which
    // DELETE_SIMPLE_FOLDER accepts; DELETE_EMPTY_FOLDER needs the other one to hold nothing.
    QFile::remove(llena + QStringLiteral("/h.txt"));
    procesar();
    EXPECT_FALSE(QFile::exists(conHija));
    EXPECT_FALSE(QFile::exists(llena));
    EXPECT_FALSE(QFile::exists(fichero()));
}

// A task file that cannot be read (open, or read) keeps its tasks: it is left as it is.
TEST_F(Tareas, UnFicheroQueNoSePuedeLeerSeQuedaComoEstaba)
{
    QDir().mkpath(datos());
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), fichero()));
    // On Linux /proc/self/mem opens but fails when read from offset 0, so the error comes after a
    // successful open.
    procesar();
    // Looks at the link itself, so a task file deleted or replaced by a new one would show.
    EXPECT_TRUE(QFileInfo(fichero()).isSymLink());
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

// Spaces, an empty line and a tab all count as blank. With no task left to keep, the file is
// removed rather than written back empty.
TEST_F(Tareas, UnFicheroDeLineasEnBlancoSeBorraSinHacerNada)
{
    tareas({ QStringLiteral("   "), QString(), QStringLiteral("\t") });
    procesar();
    EXPECT_FALSE(QFile::exists(fichero()));
}

// Paths a task may never delete: each line is dropped and nothing outside the program's folders
// is touched.
TEST_F(Tareas, NuncaBorraFueraDeLasCarpetasDelPrograma)
{
    kvtest::TempDir fuera;
    const QString ajeno = crear(fuera.file(QStringLiteral("ajeno.txt")));
    const QString carpetaAjena = fuera.file(QStringLiteral("carpeta"));
    crear(carpetaAjena + QStringLiteral("/dentro.txt"));
    // A link inside the program folder that leads outside it.
    ASSERT_TRUE(QFile::link(fuera.path(), datos() + QStringLiteral("/enlace")));
    const QString vacia = fuera.file(QStringLiteral("vacia"));
    QDir().mkpath(vacia);
    // Makes the bare name ajeno.txt below lead to a real file, so that line would do damage if
    // relative paths were accepted. The setting is process-wide and is moved away again before the
    // directory is destroyed.
    QDir::setCurrent(fuera.path());

    // The lines try an absolute path outside, a relative one, paths that pass through the link,
    // the link itself and the data folder itself.
    tareas({ QStringLiteral("DELETE_FILE|") + ajeno, QStringLiteral("DELETE_FILE|ajeno.txt"),
        QStringLiteral("DELETE_SIMPLE_FOLDER|") + carpetaAjena, QStringLiteral("DELETE_EMPTY_FOLDER|") + vacia,
        QStringLiteral("DELETE_SIMPLE_FOLDER|") + datos() + QStringLiteral("/enlace/carpeta"),
        QStringLiteral("DELETE_FILE|") + datos() + QStringLiteral("/enlace/ajeno.txt"),
        QStringLiteral("DELETE_SIMPLE_FOLDER|") + datos() + QStringLiteral("/enlace"),
        QStringLiteral("DELETE_SIMPLE_FOLDER|") + datos(), QStringLiteral("DELETE_FILE|") + datos() + QStringLiteral("/../datos/PROG_TASKS.TXT") });
    procesar();
    EXPECT_TRUE(QFile::exists(ajeno));
    EXPECT_TRUE(QFile::exists(carpetaAjena + QStringLiteral("/dentro.txt")));
    EXPECT_TRUE(QFileInfo(vacia).isDir());
    EXPECT_TRUE(QFileInfo(datos() + QStringLiteral("/enlace")).isSymLink());
    EXPECT_TRUE(QFileInfo(datos()).isDir());
    EXPECT_FALSE(QFile::exists(fichero()));  // refused lines are dropped, not retried
    QDir::setCurrent(QDir::tempPath());

    tercio::clsProcesadorTareas p;
    // Neither this path nor the next exists: permission depends on where a path lies, not on what
    // is there.
    EXPECT_TRUE(p.booRutaPermitida(datos() + QStringLiteral("/x/y.txt")));
    EXPECT_TRUE(p.booRutaPermitida(temporal() + QStringLiteral("/WZSE1.TMP")));
    // What lies below a program folder is permitted, the folder itself is not.
    EXPECT_FALSE(p.booRutaPermitida(temporal()));
    // Never the root or the home folder, not even when a program folder lies below them.
    platform::setFolder(platform::Folder::Temp, QStringLiteral("/"));
    EXPECT_FALSE(p.booRutaPermitida(QStringLiteral("/")));
    // The temporary folder is now the parent of the home folder, so home lies below a program
    // folder and a plain containment test would let it through.
    platform::setFolder(platform::Folder::Temp, QDir::homePath() + QStringLiteral("/.."));
    EXPECT_FALSE(p.booRutaPermitida(QDir::homePath()));
    EXPECT_FALSE(p.booRutaPermitida(QDir::homePath() + QStringLiteral("/")));
}

// Four folders are set up but the question counts 2: WZSE0003.TMP is not empty and OTRA.TMP has
// another name.
TEST_F(Tareas, LasCarpetasVaciasDeInstalacionSeOfrecenPorNumero)
{
    QDir().mkpath(temporal() + QStringLiteral("/WZSE0001.TMP"));
    QDir().mkpath(temporal() + QStringLiteral("/WZSE0002.TMP"));
    crear(temporal() + QStringLiteral("/WZSE0003.TMP/lleno.txt"));
    QDir().mkpath(temporal() + QStringLiteral("/OTRA.TMP"));
    tareas({ QStringLiteral("DELETE_WZSE_FOLDERS") });
    // The answer is queued before the run, because the question is asked inside it.
    kvtest::boxes().pushAnswer(platform::vbNo);
    procesar();
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("¿Desea eliminar las 2 carpetas temporales vacías creadas en el proceso de instalación?"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbYesNo | platform::vbQuestion);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
    EXPECT_TRUE(QFileInfo(temporal() + QStringLiteral("/WZSE0001.TMP")).isDir());
    // Answering No also uses up the task, which is why it is written again below for the Yes case.
    EXPECT_FALSE(QFile::exists(fichero()));

    tareas({ QStringLiteral("DELETE_WZSE_FOLDERS") });
    kvtest::boxes().pushAnswer(platform::vbYes);
    procesar();
    EXPECT_FALSE(QFile::exists(temporal() + QStringLiteral("/WZSE0001.TMP")));
    EXPECT_FALSE(QFile::exists(temporal() + QStringLiteral("/WZSE0002.TMP")));
    EXPECT_TRUE(QFile::exists(temporal() + QStringLiteral("/WZSE0003.TMP/lleno.txt")));
    EXPECT_TRUE(QFileInfo(temporal() + QStringLiteral("/OTRA.TMP")).isDir());
}

// The task goes into the other folder's PROG_TASKS.TXT and names this program's data folder, so
// the deletion is left to whoever processes that file.
TEST_F(Tareas, OtroProgramaRecibeElBorradoDeEstaCarpeta)
{
    kvtest::TempDir otro;
    tercio::clsProcesadorTareas().ACTZEL_RegistrarBorradoCarpetaEjecucion(otro.path());
    EXPECT_EQ(kvtest::readAll(otro.file(QStringLiteral("PROG_TASKS.TXT"))),
        ("DELETE_EMPTY_FOLDER|" + datos() + "\r\n").toUtf8());
}

// ---- Help pages ----

class Ayuda : public ::testing::Test {
protected:
    // The destination's _html folder is not created here, so the distribution has to make it.
    void SetUp() override
    {
        QDir().mkpath(origen() + QStringLiteral("/_html"));
        QDir().mkpath(destino());
    }
    QString origen() const { return m_dir.file(QStringLiteral("instalacion")); }
    QString destino() const { return m_dir.file(QStringLiteral("datos")); }
    QString html(const QString& d) const { return d + QStringLiteral("/_html/"); }
    // Pages are numbered from 1 with three digits: i = 1 writes Ayuda001.dat holding "pagina 1".
    // The number of pages is given apart from the list, so the two may differ.
    void lista(const QByteArray& texto, int datos) const
    {
        m_dir.write(QStringLiteral("instalacion/_html/ayuda.txt"), texto);
        for (int i = 1; i <= datos; ++i)
            m_dir.write(QStringLiteral("instalacion/_html/Ayuda%1.dat").arg(i, 3, 10, QLatin1Char('0')),
                QStringLiteral("pagina %1").arg(i).toUtf8());
    }
    void distribuir(bool borrar) const { tercio::clsGenerarAyuda(origen(), destino()).DistribuirAyuda(borrar); }

    kvtest::TempDir m_dir;
};

// Line n takes page n. Blanks around the parts are trimmed and only the first bar separates, so
// the third line has an empty folder and its page lands directly in _html as "raiz|con
// barra.HTML".
TEST_F(Ayuda, CadaLineaColocaSuFicheroYLaMarcaCopiaLaLista)
{
    const QByteArray texto = "Manejo | Manejo_C.HTML\r\nManejo|Manejo_E.HTML\r\n  | raiz|con barra.HTML\r\n";
    lista(texto, 3);
    distribuir(false);
    EXPECT_EQ(kvtest::readAll(html(destino()) + QStringLiteral("Manejo/Manejo_C.HTML")), QByteArray("pagina 1"));
    EXPECT_EQ(kvtest::readAll(html(destino()) + QStringLiteral("Manejo/Manejo_E.HTML")), QByteArray("pagina 2"));
    EXPECT_EQ(kvtest::readAll(html(destino()) + QStringLiteral("raiz|con barra.HTML")), QByteArray("pagina 3"));
    EXPECT_EQ(kvtest::readAll(html(destino()) + QStringLiteral("ayudalog.txt")), texto);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Done: a second call does nothing; with the flag it distributes again.
    QFile::remove(html(destino()) + QStringLiteral("Manejo/Manejo_C.HTML"));
    // The page just removed stays missing, because ayudalog.txt marks the work as done.
    distribuir(false);
    EXPECT_FALSE(QFile::exists(html(destino()) + QStringLiteral("Manejo/Manejo_C.HTML")));
    distribuir(true);
    EXPECT_TRUE(QFile::exists(html(destino()) + QStringLiteral("Manejo/Manejo_C.HTML")));
    EXPECT_TRUE(QFile::exists(html(destino()) + QStringLiteral("ayudalog.txt")));
}

// The blank second line has no separator: page 1 is already placed, one box appears and the third
// line is never reached. Without the mark, an incomplete distribution does not pass for a finished
// one.
TEST_F(Ayuda, UnaLineaSinSeparadorDetieneLaLecturaSinMarca)
{
    lista("A|uno.HTML\r\n\r\nB|dos.HTML\r\n", 3);
    distribuir(false);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booRecuperarFicheros"));
    EXPECT_TRUE(QFile::exists(html(destino()) + QStringLiteral("A/uno.HTML")));
    EXPECT_FALSE(QFile::exists(html(destino()) + QStringLiteral("B/dos.HTML")));
    EXPECT_FALSE(QFile::exists(html(destino()) + QStringLiteral("ayudalog.txt")));
}

// The first four lines carry ".." or an absolute folder, and each gives one box. A refusal does
// not stop the reading, so the fifth page is still placed.
TEST_F(Ayuda, LasRutasQueSalenDeLaCarpetaDeAyudaSeRechazan)
{
    lista("..|fuera.HTML\r\n/tmp|absoluta.HTML\r\nA/../..|subida.HTML\r\nA|../escape.HTML\r\nA|bien.HTML\r\n", 5);
    distribuir(false);
    EXPECT_EQ(kvtest::boxes().count(), 4);
    EXPECT_FALSE(QFile::exists(destino() + QStringLiteral("/fuera.HTML")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/absoluta.HTML")));
    EXPECT_FALSE(QFile::exists(destino() + QStringLiteral("/subida.HTML")));
    EXPECT_FALSE(QFile::exists(destino() + QStringLiteral("/escape.HTML")));
    EXPECT_TRUE(QFile::exists(html(destino()) + QStringLiteral("A/bien.HTML")));
    // Refused pages are reported; the list itself was read whole, so the mark is written.
    EXPECT_TRUE(QFile::exists(html(destino()) + QStringLiteral("ayudalog.txt")));
}

} // namespace
} // namespace shelltest
