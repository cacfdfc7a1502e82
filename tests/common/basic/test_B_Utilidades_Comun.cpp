// Common utilities: INI access by folder, launching programs, the Tab move, the version suffix.
#include "B_API.h"
#include "B_Utilidades_Comun.h"
#include "FicTestSupport.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "platform/DesktopServices.h"
#include "platform/Process.h"
#include "platform/UiHooks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Writes an executable shell script; the child writes its first argument into the file named by
// its second and ends with the status given by its third.
QString script(const kvtest::TempDir& dir, const QString& name)
{
    // The fourth argument is a delay in seconds before the write, so the output file appears only
    // once the delay is over. Status and delay are 0 when left out. The '%s' writes the text as it
    // is, with no line end added.
    const QString path = dir.write(name, "#!/bin/sh\nsleep \"${4:-0}\"\nprintf '%s' \"$1\" > \"$2\"\nexit \"${3:-0}\"\n");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Looks every 20 ms for at most 10 seconds and returns as soon as the file is there. The shell
// creates the file before printf fills it, so a true result proves that the file exists, not that
// its content is complete.
bool esperarFichero(const QString& path)
{
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(path) && t.elapsed() < 10000)
        QThread::msleep(20);
    return QFileInfo::exists(path);
}

} // namespace

TEST(UtilidadesComun, ResolverRutaINI)
{
    kvtest::TempDir dir;
    fictest::CarpetaTemporal client(platform::Folder::Client, dir.file(QStringLiteral("Windows")));
    const QString win = dir.file(QStringLiteral("Windows"));
    EXPECT_EQ(kun::strCarpetaWindows(), win);
    struct Case {
        QString folder;
        QString name;
        QString expected;
    };
    // The placeholder is recognised in either case and with blanks around it, the file name is
    // trimmed, and exactly one slash joins the two parts. An empty folder and a blank one differ:
    // the first gives the working directory, the second the root.
    const Case cases[] = {
        {QStringLiteral(" ($windir) "), QStringLiteral("ZEL.INI"), win + QStringLiteral("/ZEL.INI")},
        {QStringLiteral("($WINDIR)"), QStringLiteral(" ZEL.INI "), win + QStringLiteral("/ZEL.INI")},
        {QStringLiteral("/opt/prog/"), QStringLiteral("a.ini"), QStringLiteral("/opt/prog/a.ini")},
        {QStringLiteral("/opt/prog"), QStringLiteral("a.ini"), QStringLiteral("/opt/prog/a.ini")},
        {QStringLiteral("C:\\PROG"), QStringLiteral("a.ini"), QStringLiteral("C:/PROG/a.ini")},
        {QString(), QStringLiteral("a.ini"), QDir::currentPath() + QStringLiteral("/a.ini")},
        {QStringLiteral("   "), QStringLiteral("a.ini"), QStringLiteral("/a.ini")}, // the root
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(kun::varResolverRutaINI(c.folder, c.name).toString(), c.expected);
    }
    EXPECT_EQ(kun::strRecortarBuffer(QStringLiteral("abc   "), 3), QStringLiteral("abc"));
    // A length of zero or below gives an empty text instead of an error, so a caller can pass on a
    // count without testing it first.
    EXPECT_EQ(kun::strRecortarBuffer(QStringLiteral("abc"), 0), QString());
    EXPECT_EQ(kun::strRecortarBuffer(QStringLiteral("abc"), -2), QString());
}

TEST(UtilidadesComun, IniByFolderAndFileName)
{
    kvtest::TempDir dir;
    fictest::CarpetaTemporal client(platform::Folder::Client, dir.path());
    ASSERT_TRUE(kun::EscribirINIRuta(QStringLiteral("($WINDIR)"), QStringLiteral("ZEL.INI"), QStringLiteral("OPCIONES IMPRESION"),
                                     QStringLiteral("Localidad"), QStringLiteral("  Irun  ")));
    // The blanks around the value reach the file unchanged; they are lost only on reading.
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("ZEL.INI"))), QByteArray("[OPCIONES IMPRESION]\r\nLocalidad=  Irun  \r\n"));
    // The reader itself trims; nothing more is done.
    EXPECT_EQ(kun::strLeerINIRuta(dir.path(), QStringLiteral("ZEL.INI"), QStringLiteral("opciones impresion"),
                                  QStringLiteral("LOCALIDAD"), QString()),
              QStringLiteral("Irun"));
    // With no such section the default comes back, but without its trailing blank: \" d \" becomes
    // \" d\". The leading blank stays, unlike with a value read from the file.
    EXPECT_EQ(kun::strLeerINIRuta(dir.path(), QStringLiteral("ZEL.INI"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral(" d ")),
              QStringLiteral(" d"));

    const QString longValue = QString(1500, QLatin1Char('z'));
    ASSERT_TRUE(kun::EscribirINIFichero(dir.file(QStringLiteral("b.ini")), QStringLiteral("s"), QStringLiteral("k"), longValue));
    // The value comes back cut to 1023 characters, so the last 477 of the 1500 are lost. The
    // folder is given with a trailing slash here, which must not change the file found.
    EXPECT_EQ(kun::strLeerINIRuta(dir.path() + QLatin1Char('/'), QStringLiteral("b.ini"), QStringLiteral("s"), QStringLiteral("k"), {}),
              longValue.left(1023));
    // The folder \"no\" does not exist, so the write fails. The caller learns it from the result
    // alone, as no box is shown.
    EXPECT_FALSE(kun::EscribirINIFichero(dir.file(QStringLiteral("no/b.ini")), QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(UtilidadesComun, ChildGetsArgumentsUnchangedAndItsExitStatusIsSeen)
{
    kvtest::TempDir dir;
    const QString prog = script(dir, QStringLiteral("child.sh"));
    const QString out = dir.file(QStringLiteral("out.txt"));
    // Quotes, double blanks, a variable and backticks would all be altered by a shell. Getting
    // them back unchanged shows that the arguments go straight to the program.
    const QString arg = QStringLiteral("a \"quoted\" value with  blanks and 'single' quotes; $HOME `x`");
    // The status 7 differs from the script's default of 0, so it can only come from the third
    // argument having arrived in its place.
    const platform::ProcessOutcome o = platform::startProgram(prog, {arg, out, QStringLiteral("7")}, true);
    EXPECT_TRUE(o.started);
    EXPECT_TRUE(o.finished);
    EXPECT_EQ(o.exitCode, 7);
    EXPECT_EQ(QString::fromUtf8(kvtest::readAll(out)), arg);

    const platform::ProcessOutcome missing = platform::startProgram(dir.file(QStringLiteral("nope")), {}, true);
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.errorNumber, 53);
}

TEST(UtilidadesComun, CommandLinesAreSplitWithoutAShell)
{
    struct Case {
        const char* line;
        QStringList expected;
    };
    // Quotes group words and are then dropped. In the last case $HOME;rm stays one word, since
    // neither the variable nor the semicolon has a meaning without a shell.
    const Case cases[] = {
        {"prog a b", {"prog", "a", "b"}},
        {"\"/opt/mi prog/velta\" \"/datos/con blancos.ini\"", {"/opt/mi prog/velta", "/datos/con blancos.ini"}},
        {"prog \"\"\"x\"\"\"", {"prog", "\"x\""}}, // three quotes in a row stand for one
        {"prog $HOME;rm", {"prog", "$HOME;rm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(platform::splitCommandLine(QString::fromUtf8(c.line)), c.expected);
    }
}

TEST(UtilidadesComun, LanzarProcesoWaitsWhenAsked)
{
    kvtest::TempDir dir;
    const QString prog = script(dir, QStringLiteral("mi programa.sh")); // a blank in the program's path
    qint32 style = 1;
    // A blank command line counts as success: there is nothing to start and no box is shown.
    EXPECT_TRUE(kun::booLanzarProceso(QStringLiteral("   "), true, style));

    const QString waited = dir.file(QStringLiteral("waited.txt"));
    // The quotes keep the program's path in one piece despite its blank. The child waits 0.3
    // seconds and ends with 3; the launcher still returns true, so its result tells that the
    // program ran, not how it ended.
    const QString line = QStringLiteral("\"%1\" \"con blancos\" \"%2\" 3 0.3").arg(prog, waited);
    EXPECT_TRUE(kun::booLanzarProceso(line, true, style));
    EXPECT_EQ(kvtest::readAll(waited), QByteArray("con blancos")); // done when the call returns

    const QString later = dir.file(QStringLiteral("later.txt"));
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(kun::booLanzarProceso(prog, {QStringLiteral("x"), later, QStringLiteral("0"), QStringLiteral("1")}, false));
    // The child sleeps for a second before it writes, so a return within 900 ms shows that the
    // launcher did not wait for it.
    EXPECT_LT(t.elapsed(), 900);
    EXPECT_FALSE(QFileInfo::exists(later));
    // Also keeps the temporary directory alive until the child has created its file there.
    EXPECT_TRUE(esperarFichero(later));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The launcher of a program and its arguments apart: waited for, the program has ended when the
// call returns; a missing program gives false with the launcher's box, waited for or not; without
// a wait, the program runs on alone.
TEST(UtilidadesComun, LanzadorDeArgumentosEsperaOInformaDelProgramaQueFalta)
{
    kvtest::TempDir dir;
    const QString prog = dir.write(QStringLiteral("escribe.sh"),
        "#!/bin/sh\n[ -e \"$1\" ] && sleep 0.3\nprintf visto > \"$2\"\nexit 0\n");
    QFile::setPermissions(prog, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Not created until after the loop, so the script runs without its pause in the table's cases.
    const QString senal = dir.file(QStringLiteral("senal"));
    const QString salida = dir.file(QStringLiteral("salida.txt"));

    struct Caso {
        const char* nombre;
        QString programa;
        bool esperar;
        bool resultado;
        int cajas;
    };
    const Caso casos[] = {
        { "esperado", prog, true, true, 0 },
        { "sin programa ni espera", dir.file(QStringLiteral("no_hay.sh")), false, false, 1 },
        { "sin programa", dir.file(QStringLiteral("no_hay.sh")), true, false, 1 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The output file and the boxes outlive a case, so both are cleared; otherwise the file of
        // the first case would make the later ones fail.
        QFile::remove(salida);
        kvtest::boxes().clear();
        EXPECT_EQ(kun::booLanzarProceso(c.programa, { senal, salida }, c.esperar), c.resultado);
        EXPECT_EQ(kvtest::boxes().count(), c.cajas);
        // The program waited for has written its file before the call returned.
        EXPECT_EQ(QFileInfo::exists(salida), c.esperar && c.resultado);
    }
    // Started without a wait, the program runs on alone (it pauses while the signal file exists).
    QFile::remove(salida);
    {
        QFile f(senal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(kun::booLanzarProceso(prog, { senal, salida }, false));
    EXPECT_FALSE(QFileInfo::exists(salida));
    EXPECT_TRUE(esperarFichero(salida));
}

TEST(UtilidadesComun, MissingProgramShowsTheLauncherBox)
{
    kvtest::TempDir dir;
    qint32 style = 1;
    const QString missing = dir.file(QStringLiteral("VELTA.exe"));
    EXPECT_FALSE(kun::booLanzarProceso(missing + QStringLiteral(" /x/TERCIO_2010.INI"), true, style));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booLanzarProceso"));
    EXPECT_EQ(kvtest::boxes().last().style, 64);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se ha encontrado el archivo"));

    // The other launcher also hands the description back.
    kvtest::boxes().clear();
    // Starts with an old text to show that a failure replaces it.
    QString error = QStringLiteral("old");
    EXPECT_FALSE(kun::api::booLanzarProceso(missing, 1, false, error));
    EXPECT_EQ(error, QStringLiteral("No se ha encontrado el archivo"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booLanzarProceso"));
    EXPECT_EQ(kvtest::boxes().last().text, error);

    // A file that exists but may not be run.
    kvtest::boxes().clear();
    // The file is written without the right to execute, which stops even the superuser from
    // running it, so the result does not depend on who runs the test.
    const QString plain = dir.write(QStringLiteral("plain.txt"), "x");
    EXPECT_FALSE(kun::api::booLanzarProceso(plain, 1, true, error));
    EXPECT_EQ(error, QStringLiteral("Permiso denegado"));

    kvtest::boxes().clear();
    EXPECT_TRUE(kun::api::booLanzarProceso(QStringLiteral("  "), 1, true, error));
    // The text of the failure before must be gone: success empties the description, so a caller
    // never sees an old one.
    EXPECT_EQ(error, QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(UtilidadesComun, ApiLauncherWaitsAndOpensThroughTheDesktopService)
{
    kvtest::TempDir dir;
    const QString prog = script(dir, QStringLiteral("p.sh"));
    const QString out = dir.file(QStringLiteral("o.txt"));
    QString error;
    EXPECT_TRUE(kun::api::booLanzarProceso(QStringLiteral("\"%1\" hola \"%2\"").arg(prog, out), 1, true, error));
    EXPECT_EQ(kvtest::readAll(out), QByteArray("hola"));
    EXPECT_EQ(error, QString());

    // Takes the place of the desktop service and keeps the requests, so no real program opens
    // during the test.
    auto recorder = std::make_shared<platform::DesktopServicesRecorder>();
    recorder->setAnswer(false); // no associated program: still a request made
    auto previous = platform::setDesktopServices(recorder);
    EXPECT_TRUE(kun::api::booAbrirConProgramaAsociado(0, QStringLiteral("/datos/con blancos/TERCIO_2010.INI"), {}, {}));
    // Backslashes become slashes and a relative path is completed with the working directory, so
    // docs\\a.ini is asked for as docs/a.ini below it.
    EXPECT_TRUE(kun::api::booAbrirConProgramaAsociado(0, QStringLiteral("docs\\a.ini"), {}, {}));
    kun::api::booExplorarCarpeta(0, QStringLiteral("/datos/descargas"));
    // Put back before the checks, because a failed ASSERT leaves the test at once and the recorder
    // would stay installed for the tests that follow.
    platform::setDesktopServices(previous);
    ASSERT_EQ(recorder->requests().size(), 3);
    EXPECT_EQ(recorder->requests().at(0).toLocalFile(), QStringLiteral("/datos/con blancos/TERCIO_2010.INI"));
    EXPECT_EQ(recorder->requests().at(1).toLocalFile(), QDir::currentPath() + QStringLiteral("/docs/a.ini"));
    EXPECT_EQ(recorder->requests().at(2), QUrl::fromLocalFile(QStringLiteral("/datos/descargas")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(UtilidadesComun, TabMoveAndVersionSuffix)
{
    int moves = 0;
    // The handler refers to a local counter, so it must be replaced before the test ends; the two
    // later calls see to that.
    platform::setFocusNextControlHandler([&] { ++moves; });
    qint16 key = 13;
    kun::EnviarTecla_Tab(key);
    // The key is set to zero so that the control does not handle Enter again after the move.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(moves, 1);

    // An error raised by the move must not leave the routine: it ends in a box that names the
    // routine, and the key is swallowed all the same.
    platform::setFocusNextControlHandler([] { throw vb::Error(vb::errInvalidCall); });
    key = 13;
    kun::EnviarTecla_Tab(key);
    EXPECT_EQ(key, 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Error"));
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("Llamada a procedimiento o argumento no válidos\r\nen B_Utilidades_Comun.EnviarTecla_Tab.\r\n"));
    platform::setFocusNextControlHandler({});
    key = 13;
    kun::EnviarTecla_Tab(key); // no service installed: the key is still swallowed
    EXPECT_EQ(key, 0);

    QObject form;
    // The title is handled as a property, so a plain object can play the form and the test needs
    // no window.
    form.setProperty("windowTitle", QStringLiteral("Declaración 347"));
    kun::MostrarVersionTitulo(&form, 1, 1, 0);
    EXPECT_EQ(form.property("windowTitle").toString(), QStringLiteral("Declaración 347 (v1.1)"));
    // The title already ends in (v1.1) from the call before. That part is not added twice; the
    // third number, when not zero, only adds the Test part.
    kun::MostrarVersionTitulo(&form, 1, 1, 3);
    EXPECT_EQ(form.property("windowTitle").toString(), QStringLiteral("Declaración 347 (v1.1) (Test v1.1.3)"));
    // A null form is accepted: the check is simply that the call returns.
    kun::MostrarVersionTitulo(nullptr, 1, 1, 0);
}
