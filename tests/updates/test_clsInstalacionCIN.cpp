// Installation packages: built by the tool's code, installed once per state of the package,
// index lines that fail or try to leave the target folder.
#include "clsInstalacionCIN.h"

#include "KUN_FINI.h"
#include "TestSupport.h"
#include "clsCompresorZip.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using gdll::clsInstalacionCIN;

namespace {

// Relative paths of the files below a folder, hidden ones included. Empty folders do not appear,
// and a missing folder gives an empty list just like an empty one. The sort is case-sensitive, so
// expected lists put "Manejo.htm" before "css/estilo.css".
QStringList arbol(const QString& carpeta)
{
    QStringList r;
    QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        r << QDir(carpeta).relativeFilePath(it.next());
    r.sort();
    return r;
}

// A package written member by member, as an outside tool could.
QString paquete(const kvtest::TempDir& dir, const QByteArray& indice, int miembros = 1)
{
    gdll::clsCompresorZip zip;
    // A00000.DAT is the index. The members follow with five-digit numbers: member 1 is A00001.DAT
    // and holds "contenido 1", which tests read back after installing.
    zip.AddDatos(QStringLiteral("A00000.DAT"), { indice });
    for (int i = 1; i <= miembros; ++i)
        zip.AddDatos(
            QStringLiteral("A%1.DAT").arg(i, 5, 10, QLatin1Char('0')), { "contenido " + QByteArray::number(i) });
    const QString ruta = dir.file(QStringLiteral("_HTML.CIN"));
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(zip.booComprimir(ruta));
    return ruta;
}

// The seal saved beside the package by an install. The default text tells a package with no seal
// from one whose seal is empty.
QString sello(const QString& paquete)
{
    return kun::strLeerINI(kv::Variant(clsInstalacionCIN::strArchivoSello(paquete)), QStringLiteral("CIN"),
        QStringLiteral("HASH"), QStringLiteral("<ninguno>"));
}

} // namespace

// Follows one package through first install, unchanged start and changed start. The package name
// fixes the rest: _HTML.CIN installs into the folder _HTML and keeps its seal in _HTML.ini, both
// next to it.
TEST(clsInstalacionCIN, BuiltPackageInstallsOnceAndAgainWhenTouched)
{
    kvtest::TempDir fuente, programa;
    fuente.write(QStringLiteral("pagina.htm"), "<html>hola</html>");
    QDir(fuente.path()).mkpath(QStringLiteral("img/iconos"));
    fuente.write(QStringLiteral("img/iconos/a.png"), QByteArray(5000, 'p'));
    fuente.write(QStringLiteral("img/Fondo.GIF"), "gif");
    const QString cin = programa.file(QStringLiteral("_HTML.CIN"));
    clsInstalacionCIN c;
    ASSERT_TRUE(c.booGenerarPaquete_CIN(fuente.path(), cin));

    // A file of an earlier install that the package does not hold is gone afterwards.
    programa.write(QStringLiteral("_HTML/viejo.htm"), "x");
    QDir(programa.path()).mkpath(QStringLiteral("_HTML"));
    programa.write(QStringLiteral("_HTML/viejo.htm"), "x");
    c.GestionarArchivoCIN(cin);
    const QString destino = programa.file(QStringLiteral("_HTML"));
    // viejo.htm is missing from the list because the install replaces the folder instead of adding
    // to it.
    EXPECT_EQ(arbol(destino), (QStringList { "img/Fondo.GIF", "img/iconos/a.png", "pagina.htm" }));
    EXPECT_EQ(kvtest::readAll(destino + QStringLiteral("/img/iconos/a.png")), QByteArray(5000, 'p'));
    EXPECT_EQ(clsInstalacionCIN::strArchivoSello(cin), programa.file(QStringLiteral("_HTML.ini")));
    const QFileInfo fi(cin);
    // The seal is the package's modification time to the second plus its size padded to 12 digits:
    // 1234 bytes end in 000000001234. A change of either one makes the seal differ.
    EXPECT_EQ(sello(cin),
        fi.lastModified().toString(QStringLiteral("yyyyMMdd-HHmmss-"))
            + QStringLiteral("%1").arg(fi.size(), 12, 10, QLatin1Char('0')));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}-\\d{6}-\\d{12}$")).match(sello(cin)).hasMatch());

    // A second start changes nothing.
    programa.write(QStringLiteral("_HTML/marca.txt"), "m");
    c.GestionarArchivoCIN(cin);
    EXPECT_TRUE(QFile::exists(destino + QStringLiteral("/marca.txt")));

    // A touched package installs again.
    QFile f(cin);
    // Qt sets file times only on an open file, and nothing is written to it.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The time goes back an hour while the size stays the same, so an older package also counts as
    // changed: the seals are compared for equality, not for which is newer.
    ASSERT_TRUE(f.setFileTime(fi.lastModified().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    c.GestionarArchivoCIN(cin);
    EXPECT_FALSE(QFile::exists(destino + QStringLiteral("/marca.txt")));
    EXPECT_TRUE(QFile::exists(destino + QStringLiteral("/pagina.htm")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// An index line reads member | file name | folder, where an empty folder means the target itself.
// Blank lines are skipped and backslashes separate folders, so img\iconos becomes img/iconos. Each
// refused row has a single bad line and must leave no files, no seal and a final box.
TEST(clsInstalacionCIN, IndexLinesTable)
{
    const struct {
        const char* nombre;
        QByteArray indice;
        bool instala;
        QStringList ficheros;
    } casos[] = {
        { "straight into the folder", "A00001.DAT | pagina.htm | \r\n", true, { "pagina.htm" } },
        { "two levels", "\r\n  \r\nA00001.DAT | icono.png | img\\iconos\r\n", true, { "img/iconos/icono.png" } },
        { "no bar", "A00001.DAT\r\n", false, {} },
        { "climbs out", "A00001.DAT | x | ..\\fuera\r\n", false, {} },
        { "name climbs out", "A00001.DAT | ..\\x | \r\n", false, {} },
        { "absolute", "A00001.DAT | x | /tmp\r\n", false, {} },
        { "drive", "A00001.DAT | x | C:\\WINDOWS\r\n", false, {} },
        { "alias climbs out", "..\\..\\etc\\passwd | x | \r\n", false, {} },
        // A hidden file or folder would outlive the removal of the target folder and stop every
        // later install.
        { "hidden name", "A00001.DAT | .oculto | \r\n", false, {} },
        { "hidden folder", "A00001.DAT | x.htm | img\\.cache\r\n", false, {} },
        { "name of dots", "A00001.DAT | ... | \r\n", false, {} },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        // The recorder is renewed per test, not per row, so the boxes of the previous row are
        // dropped by hand.
        kvtest::boxes().clear();
        kvtest::TempDir programa;
        const QString cin = paquete(programa, k.indice);
        clsInstalacionCIN c;
        EXPECT_EQ(c.booInstalarPaquete_CIN(cin), k.instala);
        // For the refused rows this passes whether the target folder is absent or merely empty.
        EXPECT_EQ(arbol(programa.file(QStringLiteral("_HTML"))), k.ficheros);
        // Nothing lands beside the target folder.
        QStringList fuera = QDir(programa.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // The folder, the package and its seal are the names that may be present; what remains
        // after removing them was written outside the target.
        fuera.removeAll(QStringLiteral("_HTML"));
        fuera.removeAll(QStringLiteral("_HTML.CIN"));
        fuera.removeAll(QStringLiteral("_HTML.ini"));
        EXPECT_TRUE(fuera.isEmpty()) << fuera.join(QLatin1Char(',')).toStdString();
        if (k.instala) {
            // The saved seal must equal the one computed from the package now, or the next start
            // would install it again.
            EXPECT_EQ(sello(cin), clsInstalacionCIN::strSello(cin));
            EXPECT_EQ(kvtest::boxes().count(), 0);
        } else {
            EXPECT_EQ(sello(cin), QStringLiteral("<ninguno>"));
            // A more specific box may come first, so only the last one is compared with the
            // general message.
            ASSERT_GE(kvtest::boxes().count(), 1);
            EXPECT_EQ(kvtest::boxes().last().text,
                QStringLiteral("No se pudo instalar correctamente el paquete '") + cin + QStringLiteral("'."));
        }
    }
}

// The target's place is taken by a link to a folder that belongs to someone else. Clearing the
// target through the link would delete dato.txt, so the link itself has to go and a real folder
// take its place.
TEST(clsInstalacionCIN, ALinkInTheTargetsPlaceIsReplacedNeverEmptied)
{
    kvtest::TempDir programa, fuera;
    fuera.write(QStringLiteral("ajeno/dato.txt"), "de otro");
    const QString cin = paquete(programa, "A00001.DAT | pagina.htm | \r\n");
    const QString destino = programa.file(QStringLiteral("_HTML"));
    ASSERT_TRUE(QFile::link(fuera.file(QStringLiteral("ajeno")), destino));
    clsInstalacionCIN c;
    EXPECT_TRUE(c.booInstalarPaquete_CIN(cin)) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_EQ(kvtest::readAll(fuera.file(QStringLiteral("ajeno/dato.txt"))), QByteArray("de otro"));
    EXPECT_EQ(arbol(fuera.file(QStringLiteral("ajeno"))), QStringList { QStringLiteral("dato.txt") });
    EXPECT_FALSE(QFileInfo(destino).isSymLink());
    EXPECT_EQ(arbol(destino), QStringList { QStringLiteral("pagina.htm") });
    EXPECT_EQ(kvtest::readAll(destino + QStringLiteral("/pagina.htm")), QByteArray("contenido 1"));
}

// Every file below a folder with its bytes, links and all, to tell that nothing in it changed.
QMap<QString, QByteArray> contenido(const QString& carpeta)
{
    QMap<QString, QByteArray> r;
    // System makes the listing include broken links. Links to folders are listed but not entered,
    // as FollowSymlinks is not given.
    QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString ruta = it.next();
        const QFileInfo fi(ruta);
        // The link test comes first because isDir and readAll would follow the link and describe
        // its target. Folders get a marker, so an empty folder that appears or vanishes also shows
        // up in a comparison.
        r.insert(QDir(carpeta).relativeFilePath(ruta),
            fi.isSymLink() ? "-> " + fi.symLinkTarget().toUtf8() : fi.isDir() ? "<dir>" : kvtest::readAll(ruta));
    }
    return r;
}

// An earlier install of the help pages, to be kept as it is by a package that is refused.
void instalacionAnterior(const kvtest::TempDir& programa)
{
    QDir(programa.path()).mkpath(QStringLiteral("_HTML/img"));
    programa.write(QStringLiteral("_HTML/viejo.htm"), "<html>anterior</html>");
    programa.write(QStringLiteral("_HTML/img/logo.png"), QByteArray(3000, 'l'));
}

// The first member's stored bytes of a package made by paquete(), altered in the middle.
void danarMiembro(const QString& cin)
{
    // Finds where the member's data starts from its local header and flips bits there. The file
    // keeps its length and its headers, so the damage shows only when the member is expanded.
    QFile f(cin);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray datos = f.readAll();
    // The local header: signature, then the name's and the extra field's lengths at 26 and 28.
    const qsizetype nombre = datos.indexOf("A00001.DAT");
    // The name follows the 30 fixed bytes of a local header, so a smaller position could not
    // belong to one and would make cabecera negative.
    ASSERT_GE(nombre, 30);
    const qsizetype cabecera = nombre - 30;
    // The index also mentions A00001.DAT in its text. The signature check stops the helper if the
    // name found was not the one in a header.
    ASSERT_EQ(datos.mid(cabecera, 4), QByteArray("PK\x03\x04", 4));
    // The extra field's length is a 16-bit little-endian value: bytes 04 and 01 make 4 + 256 =
    // 260.
    const int extra = quint8(datos[cabecera + 28]) | quint8(datos[cabecera + 29]) << 8;
    // 10 is the length of "A00001.DAT". With the name at 200 and no extra field, the data starts
    // at 210 and bytes 213 and 214 are altered.
    const qsizetype inicio = nombre + 10 + extra;
    // XOR with a nonzero value changes the byte whatever it held.
    datos[inicio + 3] = char(datos[inicio + 3] ^ 0x5a);
    datos[inicio + 4] = char(datos[inicio + 4] ^ 0xa5);
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(datos), datos.size());
}

// Installs refused packages over an earlier install and compares the folder before and after. Most
// rows put a good line first, so an installer that copied files while still reading the index
// would be caught by a.htm.
TEST(clsInstalacionCIN, ARefusedPackageLeavesTheInstalledFolderAsItWas)
{
    const struct {
        const char* nombre;
        QByteArray indice; // empty: a package without an index
        bool danado;
        QString primerAviso; // the first box, before the final one; empty when there is only that
    } casos[] = {
        { "no index", {}, false, QStringLiteral("No se encuentra el archivo de índices '") },
        // A bad line after good ones: nothing of the good ones is installed either.
        { "line without a bar", "A00001.DAT | a.htm | \r\nA00002.DAT\r\n", false, {} },
        { "line climbing out", "A00001.DAT | a.htm | \r\nA00002.DAT | b.htm | ..\\..\\fuera\r\n", false, {} },
        { "hidden name", "A00001.DAT | a.htm | \r\nA00002.DAT | .b | \r\n", false, {} },
        { "member the package lacks", "A00001.DAT | a.htm | \r\nA00009.DAT | b.htm | \r\n", false, {} },
        { "member named twice", "A00001.DAT | a.htm | \r\nA00001.DAT | b.htm | img\r\n", false, {} },
        { "damaged member", "A00001.DAT | a.htm | \r\nA00002.DAT | b.htm | \r\n", true,
            QStringLiteral("No se pudo descomprimir el paquete de instalación '") },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        kvtest::boxes().clear();
        kvtest::TempDir programa;
        instalacionAnterior(programa);
        const QString destino = programa.file(QStringLiteral("_HTML"));
        // Taken before the attempt, with the bytes and folders as well as the names, so a file
        // rewritten or a folder emptied would be noticed.
        const auto antes = contenido(destino);
        QString cin;
        // An empty index here means no A00000.DAT at all, so the package is built by hand instead
        // of with paquete().
        if (k.indice.isEmpty()) {
            gdll::clsCompresorZip zip;
            zip.AddDatos(QStringLiteral("A00001.DAT"), { "uno" });
            cin = programa.file(QStringLiteral("_HTML.CIN"));
            ASSERT_TRUE(zip.booComprimir(cin));
        } else {
            // Two members, so that A00002.DAT exists in the rows naming it and A00009.DAT is the
            // one that is lacking.
            cin = paquete(programa, k.indice, 2);
        }
        if (k.danado) {
            // Enough content that the member is compressed, so that the damage is in its stream.
            gdll::clsCompresorZip zip;
            zip.AddDatos(QStringLiteral("A00000.DAT"), { k.indice });
            // The repeated tags make the text compressible, while the numbers vary from line to
            // line: 1 gives 919 and 2 gives 838.
            QByteArray texto;
            for (int i = 0; i < 400; ++i)
                texto += "<p>linea " + QByteArray::number(i * 7919 % 1000) + "</p>\n";
            zip.AddDatos(QStringLiteral("A00001.DAT"), { texto });
            zip.AddDatos(QStringLiteral("A00002.DAT"), { "dos" });
            // Overwrites the package paquete() has just made at the same path, before the damage
            // is done.
            ASSERT_TRUE(zip.booComprimir(cin));
            danarMiembro(cin);
        }
        clsInstalacionCIN c;
        EXPECT_FALSE(c.booInstalarPaquete_CIN(cin));
        EXPECT_EQ(contenido(destino), antes);
        EXPECT_EQ(sello(cin), QStringLiteral("<ninguno>"));
        // Nothing of the attempt is left beside the folder.
        EXPECT_EQ(QDir(programa.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList { "_HTML", "_HTML.CIN" }));
        const QStringList textos = kvtest::boxLines();
        // Bad index lines show the general box alone; a missing index or a failed extraction shows
        // its own box first. The list of boxes is printed when the count differs.
        ASSERT_EQ(kvtest::boxes().count(), k.primerAviso.isEmpty() ? 1 : 2) << textos.join('\n').toStdString();
        if (!k.primerAviso.isEmpty()) {
            EXPECT_TRUE(kvtest::boxes().boxes().at(0).text.startsWith(k.primerAviso));
        }
        EXPECT_EQ(kvtest::boxes().last().text,
            QStringLiteral("No se pudo instalar correctamente el paquete '") + cin + QStringLiteral("'."));
    }
}

// The earlier install also has an img folder, yet its logo.png must not survive: the new tree
// takes the place of the old one and is not merged into it. The index also asks for img\nuevo, two
// levels that the install has to create.
TEST(clsInstalacionCIN, AGoodPackageAfterARefusedOneReplacesTheFolderWhole)
{
    kvtest::TempDir programa;
    instalacionAnterior(programa);
    const QString destino = programa.file(QStringLiteral("_HTML"));
    clsInstalacionCIN c;
    const QString cin = paquete(programa, "A00001.DAT | a.htm | \r\nA00002.DAT | b.htm | img\\nuevo\r\n", 2);
    ASSERT_TRUE(c.booInstalarPaquete_CIN(cin)) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_EQ(arbol(destino), (QStringList { "a.htm", "img/nuevo/b.htm" }));
    EXPECT_EQ(kvtest::readAll(destino + QStringLiteral("/img/nuevo/b.htm")), QByteArray("contenido 2"));
    // The installed folder has the usual rights, not those of the private folder it was built in.
    EXPECT_EQ(QDir(programa.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList { "_HTML", "_HTML.CIN", "_HTML.ini" }));
    // Created after the listing above, where it would count as an extra entry. It serves as the
    // sample of the rights an ordinary new folder gets in this process.
    ASSERT_TRUE(QDir(programa.path()).mkdir(QStringLiteral("corriente")));
    EXPECT_EQ(QFileInfo(destino).permissions(), QFileInfo(programa.file(QStringLiteral("corriente"))).permissions());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The two entry points treat a missing package differently: GestionarArchivoCIN does nothing and
// says nothing, while booInstalarPaquete_CIN fails and shows a box.
TEST(clsInstalacionCIN, MissingPackage)
{
    kvtest::TempDir programa;
    const QString cin = programa.file(QStringLiteral("_HTML.CIN"));
    // A missing file still gets a seal of the usual shape, with a fixed date and size 0, so
    // callers need no special case to compare it.
    EXPECT_EQ(clsInstalacionCIN::strSello(cin), QStringLiteral("20000101-000000-000000000000"));
    clsInstalacionCIN c;
    c.GestionarArchivoCIN(cin);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // No target folder and no seal may be created when there is nothing to install.
    EXPECT_TRUE(QDir(programa.path()).isEmpty());
    EXPECT_FALSE(c.booInstalarPaquete_CIN(cin));
    EXPECT_EQ(kvtest::boxes().boxes().at(0).text,
        QStringLiteral("No se encontró el paquete de instalación: '") + cin + QStringLiteral("'."));
}

// Runs the built mkcin program as a separate process and installs its output with the library, so
// the two must agree on the package format. The program has to be in bin under the build folder
// beforehand.
TEST(mkcin, PacksAFolderThatInstallsTheSame)
{
    kvtest::TempDir fuente, programa;
    QDir(fuente.path()).mkpath(QStringLiteral("css"));
    fuente.write(QStringLiteral("css/estilo.css"), "body{}");
    fuente.write(QStringLiteral("Manejo.htm"), "m");
    const QString cin = programa.file(QStringLiteral("_HTML.CIN"));
    QProcess p;
    p.start(kvtest::buildDir() + QStringLiteral("/bin/mkcin"), { fuente.path(), cin });
    // Also false when the program cannot be started, which ends the test before the exit code is
    // read.
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    clsInstalacionCIN c;
    ASSERT_TRUE(c.booInstalarPaquete_CIN(cin));
    EXPECT_EQ(arbol(programa.file(QStringLiteral("_HTML"))), (QStringList { "Manejo.htm", "css/estilo.css" }));
    // The same QProcess can be started again because the first run has finished. Leaving out the
    // package path must end with exit code 2.
    p.start(kvtest::buildDir() + QStringLiteral("/bin/mkcin"), { fuente.path() });
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 2);
}
