// Folder listings and folder trees, on a fixture tree made in a temporary folder.
#include "FicTestSupport.h"
#include "KUN_FIC.h"
#include "platform/UiHooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QStringList textos(const kv::Collection& c)
{
    QStringList out;
    for (int i = 1; i <= c.count(); ++i)
        out.append(c.text(i));
    return out;
}

// root: a.txt b.TXT c.dat .oculto  sub1/{s1.txt deep/d.txt}  sub2/s2.txt  enlace -> outside
// outside (beside root): keep.txt
struct Arbol {
    kvtest::TempDir dir;
    QString root;
    QString outside;

    Arbol()
    {
        for (const char* f : {"root/a.txt", "root/b.TXT", "root/c.dat", "root/.oculto", "root/sub1/s1.txt",
                              "root/sub1/deep/d.txt", "root/sub2/s2.txt", "outside/keep.txt"})
            dir.write(QString::fromUtf8(f), QByteArray("content of ") + f);
        root = dir.file(QStringLiteral("root"));
        outside = dir.file(QStringLiteral("outside"));
        QFile::link(outside, root + QStringLiteral("/enlace"));
    }
    QString p(const char* rel) const { return root + QLatin1Char('/') + QString::fromUtf8(rel); }
};

} // namespace

TEST(KunFicListas, FilesOfOneFolder)
{
    Arbol t;
    kv::Collection c;
    c.add(QStringLiteral("previous"));
    ASSERT_TRUE(kun::booObtenerListaArchivos(t.root, QStringLiteral("*.*"), &c, false, 0, true));
    // Names alone; no sub-folder, no hidden file; the link is an entry of its own, never entered.
    EXPECT_EQ(textos(c), (QStringList{"a.txt", "b.TXT", "c.dat", "enlace"}));

    ASSERT_TRUE(kun::booObtenerListaArchivos(t.root, QString(), &c, false, 0, true));
    EXPECT_EQ(c.count(), 4); // an empty pattern lists like "*.*"

    ASSERT_TRUE(kun::booObtenerListaArchivos(t.root, QStringLiteral("*.txt"), &c, false, 0, true));
    EXPECT_EQ(textos(c), (QStringList{"a.txt", "b.TXT"})); // patterns ignore case

    ASSERT_TRUE(kun::booObtenerListaArchivos(t.root, QStringLiteral("?.dat"), &c, false, 0, false));
    EXPECT_EQ(textos(c), (QStringList{"a.txt", "b.TXT", "c.dat"})); // empty first false appends

    ASSERT_TRUE(kun::booObtenerListaArchivos(t.root + QStringLiteral("\\sub1"), QStringLiteral("S1.*"), &c, false, 0, true));
    EXPECT_EQ(textos(c), (QStringList{"s1.txt"}));

    for (int maximum : {1, 2}) {
        ASSERT_TRUE(kun::booObtenerListaArchivos(t.root, QStringLiteral("*.*"), &c, false, maximum, true));
        EXPECT_EQ(c.count(), maximum);
        EXPECT_EQ(textos(c).removeDuplicates(), 0);
    }
    ASSERT_TRUE(kun::booObtenerListaArchivos(t.p("nada"), QStringLiteral("*.*"), &c, false, 0, true));
    EXPECT_EQ(c.count(), 0); // a missing folder lists nothing
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFicListas, RecursiveListingGivesFullPathsSubFoldersFirst)
{
    Arbol t;
    kv::Collection c;
    c.add(QStringLiteral("keep me"));
    ASSERT_TRUE(kun::booObtenerListaArchivos(t.root, QStringLiteral("*.txt"), &c, true, 0, true));
    EXPECT_EQ(textos(c), (QStringList{"keep me", t.p("sub1/deep/d.txt"), t.p("sub1/s1.txt"), t.p("sub2/s2.txt"),
                                      t.p("a.txt"), t.p("b.TXT")}));
    // Nothing from the linked outside folder.
    for (const QString& s : textos(c))
        EXPECT_FALSE(s.contains(QStringLiteral("keep.txt")));

    // The maximum counts the whole collection, entries put in before included.
    // A second pass appends 5 more; the root's listing stops at the addition that makes 10.
    ASSERT_TRUE(kun::booObtenerListaArchivos(t.root, QStringLiteral("*.txt"), &c, true, 10, true));
    EXPECT_EQ(c.count(), 10);
    EXPECT_EQ(c.text(10), t.p("a.txt"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFicListas, SubFolderListing)
{
    Arbol t;
    kv::Collection c;
    c.add(QStringLiteral("previous"));
    ASSERT_TRUE(kun::booObtenerListaCarpetas(t.root, &c, 0));
    EXPECT_EQ(textos(c), (QStringList{"sub1", "sub2"})); // no ".", "..", file or link
    ASSERT_TRUE(kun::booObtenerListaCarpetas(t.root, &c, 1));
    EXPECT_EQ(c.count(), 1);
    ASSERT_TRUE(kun::booObtenerListaCarpetas(t.p("sub2"), &c, 0));
    EXPECT_EQ(c.count(), 0);
    ASSERT_TRUE(kun::booObtenerListaCarpetas(t.p("nada"), &c, 0));
    EXPECT_EQ(c.count(), 0);

    EXPECT_FALSE(kun::booObtenerListaCarpetas(t.root, nullptr, 0));
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Funciones generales de ficheros:Obtener lista carpetas"));
}

TEST(KunFicListas, EmptyFolderTest)
{
    kvtest::TempDir dir;
    const QString f = dir.file(QStringLiteral("f"));
    QDir().mkpath(f);
    EXPECT_TRUE(kun::booCarpetaVacia(f));
    dir.write(QStringLiteral("f/.solo_oculto"), "x");
    EXPECT_TRUE(kun::booCarpetaVacia(f)); // hidden entries are not seen
    dir.write(QStringLiteral("f/uno.txt"), "x");
    EXPECT_FALSE(kun::booCarpetaVacia(f));
    QFile::remove(dir.file(QStringLiteral("f/uno.txt")));
    QDir().mkpath(dir.file(QStringLiteral("f/sub")));
    EXPECT_FALSE(kun::booCarpetaVacia(f));
}

TEST(KunFicListas, VaciarCarpetaStopsAtAProtectedFile)
{
    kvtest::TempDir dir;
    for (const char* f : {"v/a.txt", "v/b.txt", "v/c.txt", "v/.oculto", "v/sub/x.txt"})
        dir.write(QString::fromUtf8(f), "x");
    QFile::setPermissions(dir.file(QStringLiteral("v/b.txt")), QFileDevice::ReadOwner);
    kun::VaciarCarpeta(dir.file(QStringLiteral("v")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Vaciar Carpeta"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error de acceso a la ruta o el archivo"));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("v/a.txt"))));
    for (const char* f : {"v/b.txt", "v/c.txt", "v/.oculto", "v/sub/x.txt"})
        EXPECT_TRUE(QFileInfo::exists(dir.file(QString::fromUtf8(f)))) << f;

    QFile::setPermissions(dir.file(QStringLiteral("v/b.txt")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    kvtest::boxes().clear();
    kun::VaciarCarpeta(dir.file(QStringLiteral("v")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("v/sub/x.txt"))));
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("v/.oculto"))));
}

TEST(KunFicListas, TreeDeletionRemovesLinksNeverTheirTargets)
{
    Arbol t;
    QFile::setPermissions(t.p("sub1/deep/d.txt"), QFileDevice::ReadOwner);
    QFile::setPermissions(t.outside + QStringLiteral("/keep.txt"), QFileDevice::ReadOwner);
    QFile::remove(t.p(".oculto"));
    QList<bool> pointer;
    platform::setBusyPointerHandler([&](bool busy) { pointer.append(busy); });

    EXPECT_TRUE(kun::booEliminarCarpeta(t.root, true));
    platform::setBusyPointerHandler({});
    EXPECT_FALSE(QFileInfo::exists(t.root));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // The linked folder outside the tree is untouched, its protection included.
    EXPECT_EQ(kvtest::readAll(t.outside + QStringLiteral("/keep.txt")), QByteArray("content of outside/keep.txt"));
    EXPECT_FALSE(QFileInfo(t.outside + QStringLiteral("/keep.txt")).permissions() & QFileDevice::WriteOwner);
    ASSERT_FALSE(pointer.isEmpty());
    EXPECT_FALSE(pointer.last());
    EXPECT_EQ(pointer.count(true), pointer.count(false));
}

TEST(KunFicListas, TreeDeletionReachesEveryNameAndNeverFollowsALink)
{
    kvtest::TempDir dir;
    // Names the listings pass over or would trim: dot names, blanks, control characters.
    for (const char* f : { "t/.oculto", "t/sub/.oculto", "t/ /x", "t/ a /b", "t/\x01\t\x7f/c", "t/.d/.e",
             "t/trailing /f", "fuera/keep.txt" })
        dir.write(QString::fromUtf8(f), "x");
    const QString fuera = dir.file(QStringLiteral("fuera"));
    QFile::link(fuera, dir.file(QStringLiteral("t/enlace")));
    QFile::link(dir.file(QStringLiteral("fuera/keep.txt")), dir.file(QStringLiteral("t/ /enlace")));
    EXPECT_TRUE(kun::booEliminarCarpeta(dir.file(QStringLiteral("t"))));
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("t"))));
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("fuera/keep.txt"))), QByteArray("x"));

    // A link given as the folder goes as a link: the folder it points to keeps everything.
    const QString enlace = dir.file(QStringLiteral("_TmpCs"));
    ASSERT_TRUE(QFile::link(fuera, enlace));
    EXPECT_TRUE(kun::booEliminarCarpeta(enlace, true));
    EXPECT_FALSE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(QDir(fuera).entryList(QDir::Files), QStringList { QStringLiteral("keep.txt") });
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFicListas, PrivateFoldersAreNewAndTheOwnersAlone)
{
    kvtest::TempDir dir;
    const QString a = kun::strCrearCarpetaPrivada(dir.path(), QStringLiteral("_TmpCs."));
    const QString b = kun::strCrearCarpetaPrivada(dir.path(), QStringLiteral("_TmpCs."));
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("_TmpCs.")));
    EXPECT_EQ(QFileInfo(a).fileName().size(), 13);
    EXPECT_EQ(QFileInfo(a).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                               | QFileDevice::WriteOther | QFileDevice::ExeOther | QFileDevice::ExeGroup),
        QFileDevice::Permissions {});
    EXPECT_TRUE(kun::strCrearCarpetaPrivada(dir.file(QStringLiteral("missing")), QStringLiteral("x")).isEmpty());
}

TEST(KunFicListas, TreeDeletionFailures)
{
    kvtest::TempDir dir;
    // With delete files false the folder's own files stay and its removal fails.
    kvtest::boxes().clear();
    dir.write(QStringLiteral("u/sub/x.txt"), "x");
    dir.write(QStringLiteral("u/y.txt"), "x");
    EXPECT_FALSE(kun::booEliminarCarpeta(dir.file(QStringLiteral("u")), false));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("u/sub"))));
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("u/y.txt"))));

    // A file that cannot be deleted: the file message, and the walk stops.
    kvtest::boxes().clear();
    const QString locked = fictest::carpetaBloqueada(dir);
    EXPECT_FALSE(kun::booEliminarCarpeta(locked));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(QStringLiteral("No se pudo borrar el fichero '") + locked + QLatin1Char('/')));
    EXPECT_EQ(kvtest::boxes().last().style, 16);
    EXPECT_TRUE(QFileInfo(locked).isDir());
    fictest::desbloquear(locked);
}
