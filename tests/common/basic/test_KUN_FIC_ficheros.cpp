// Single files and folders.
#include "KUN_FIC.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Replaces the whole set of permissions, so every write bit goes, not just the owner's.
void hacerSoloLectura(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
}

} // namespace

TEST(KunFicFicheros, ExistenceTests)
{
    kvtest::TempDir dir;
    const QString f = dir.write(QStringLiteral("a.txt"), "x");
    EXPECT_TRUE(kun::booExisteFichero(f));
    // Blanks around a file name are ignored, while the folder test below takes its path literally.
    EXPECT_TRUE(kun::booExisteFichero(QStringLiteral("  ") + f + QStringLiteral(" ")));
    EXPECT_FALSE(kun::booExisteFichero(dir.file(QStringLiteral("b.txt"))));
    EXPECT_FALSE(kun::booExisteFichero(QString()));

    EXPECT_TRUE(kun::booExisteCarpeta(dir.path()));
    // Each test asks for its own kind: a path that exists as a file is no folder.
    EXPECT_FALSE(kun::booExisteCarpeta(f));
    EXPECT_FALSE(kun::booExisteCarpeta(dir.file(QStringLiteral("nada"))));
    EXPECT_FALSE(kun::booExisteCarpeta(dir.path() + QStringLiteral(" "))); // not trimmed
    EXPECT_FALSE(kun::booExisteCarpeta(QString()));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFicFicheros, DeletingFiles)
{
    kvtest::TempDir dir;
    // An empty or blank name means there is nothing to delete and counts as success, whereas a
    // named file that is already gone gives false further down.
    EXPECT_TRUE(kun::booEliminarFichero(QString()));
    EXPECT_TRUE(kun::booEliminarFichero(QStringLiteral("   ")));

    const QString ro = dir.write(QStringLiteral("ro.txt"), "x");
    hacerSoloLectura(ro);
    // Read-only protection does not stop the deletion, and the leading blank is trimmed off first.
    EXPECT_TRUE(kun::booEliminarFichero(QStringLiteral(" ") + ro));
    EXPECT_FALSE(QFileInfo::exists(ro));
    EXPECT_FALSE(kun::booEliminarFichero(ro));
    EXPECT_FALSE(kun::booEliminarFichero(dir.path())); // a folder is no file

    // A link is removed; its target and the target's protection stay as they were.
    const QString target = dir.write(QStringLiteral("target.txt"), "keep");
    hacerSoloLectura(target);
    const QString link = dir.file(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(kun::booEliminarFichero(link));
    // isSymLink looks at the link itself, whereas exists would follow it to the target.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(kvtest::readAll(target), QByteArray("keep"));
    // Changing permissions through a link acts on its target. Lifting the protection before
    // deleting, as a read-only file might seem to need, would leave the target writable.
    EXPECT_FALSE(QFileInfo(target).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFicFicheros, CopyReplacesDestinationAndReportsFailures)
{
    kvtest::TempDir dir;
    // The length is given because the first byte is zero: built from the bare literal, the array
    // would be empty.
    const QString src = dir.write(QStringLiteral("src.bin"), QByteArray("\x00\x01\xff zz", 6));
    // 24 bytes against the 6 of the source, so a copy that did not truncate would leave a visible
    // tail.
    const QString dst = dir.write(QStringLiteral("dst.bin"), "older and longer content");
    EXPECT_TRUE(kun::booCopiarFichero(src, dst));
    EXPECT_EQ(kvtest::readAll(dst), kvtest::readAll(src));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    struct Case {
        QString source;
        QString destination;
        QString error;
    };
    const QString missing = dir.file(QStringLiteral("missing.bin"));
    const QString noFolder = dir.file(QStringLiteral("nofolder/x.bin"));
    // A file copied onto itself has to be refused before the destination is opened for writing,
    // since opening it would empty the source; the size check after the loop confirms that it did
    // not.
    const Case cases[] = {
        {missing, dst, QStringLiteral("No se ha encontrado el archivo")},
        {src, noFolder, QStringLiteral("No se ha encontrado la ruta de acceso")},
        {src, src, QStringLiteral("Permiso denegado")}, // never truncates the source
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error.toStdString());
        kvtest::boxes().clear();
        EXPECT_FALSE(kun::booCopiarFichero(c.source, c.destination));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        // The box names both paths exactly as they were passed in, which tells the user which copy
        // failed.
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Origen: ") + c.source + QStringLiteral("\r\nDestino: ")
                                                   + c.destination + QStringLiteral("\r\nError: ") + c.error);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Funciones generales de ficheros:booCopiarFichero"));
        EXPECT_EQ(kvtest::boxes().last().style, 64);
    }
    EXPECT_EQ(kvtest::readAll(src).size(), 6);
}

TEST(KunFicFicheros, CreatingAndRemovingFolders)
{
    kvtest::TempDir dir;
    const QString a = dir.file(QStringLiteral("A"));
    EXPECT_TRUE(kun::booCrearCarpeta(a));
    EXPECT_FALSE(kun::booCrearCarpeta(a)); // exists already
    kun::CrearCarpeta(a);                  // ignored
    // Only the last level is created; for several missing levels there is booCrearRuta.
    EXPECT_FALSE(kun::booCrearCarpeta(dir.file(QStringLiteral("X/Y")))); // parent missing

    dir.write(QStringLiteral("A/f.txt"), "x");
    EXPECT_FALSE(kun::booEliminarCarpetaVacia(a));
    // Returns nothing, so the folder check that follows is the only way to see that a folder with
    // content is left in place.
    kun::EliminarCarpeta(a);
    EXPECT_TRUE(QFileInfo(a).isDir());
    QFile::remove(dir.file(QStringLiteral("A/f.txt")));
    EXPECT_TRUE(kun::booEliminarCarpetaVacia(a));
    EXPECT_FALSE(QFileInfo::exists(a));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFicFicheros, CrearRutaMakesEveryMissingLevel)
{
    kvtest::TempDir dir;
    // An empty path has no level to make and counts as done.
    EXPECT_TRUE(kun::booCrearRuta(QString()));
    EXPECT_TRUE(kun::booCrearRuta(dir.file(QStringLiteral("DATOS/A/B"))));
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("DATOS/A/B"))).isDir());
    // Levels that exist already are success here, unlike in booCrearCarpeta, and a closing slash
    // adds no level.
    EXPECT_TRUE(kun::booCrearRuta(dir.file(QStringLiteral("DATOS/A/B/"))));
    EXPECT_TRUE(kun::booCrearRuta(dir.file(QStringLiteral("DATOS\\C\\D\\")))); // "\" from outside
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("DATOS/C/D"))).isDir());

    // A level that is a file stops the walk; nothing is made below it.
    dir.write(QStringLiteral("DATOS/F"), "x");
    // F exists but is a file, so G and H cannot go under it and the result is false.
    EXPECT_FALSE(kun::booCrearRuta(dir.file(QStringLiteral("DATOS/F/G/H"))));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("DATOS/F/G"))));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFicFicheros, UnprotectingGivesTheOwnerTheRightToWrite)
{
    kvtest::TempDir dir;
    const QString ro = dir.write(QStringLiteral("ro.txt"), "x");
    hacerSoloLectura(ro);
    EXPECT_TRUE(kun::booDesprotegerFichero(ro));
    // Checks the permission bit itself rather than trying a write, which would pass anyway for a
    // user with full rights.
    EXPECT_TRUE(QFileInfo(ro).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(kvtest::readAll(ro), QByteArray("x")); // the content is untouched
    EXPECT_TRUE(kun::booDesprotegerFichero(ro));      // already writable: still true

    EXPECT_FALSE(kun::booDesprotegerFichero(dir.file(QStringLiteral("missing.txt"))));
    // An empty name is a failure here, although booEliminarFichero accepts it.
    EXPECT_FALSE(kun::booDesprotegerFichero(QString()));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
