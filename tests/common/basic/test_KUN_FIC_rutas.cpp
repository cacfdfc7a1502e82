// Path texts, the folders in place of the Windows ones and temporary files.
#include "FicTestSupport.h"
#include "KUN_FIC.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace {

QString SRutas(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(KunFicRutas, ComponerRuta)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"/datos", "FIC.TXT", "/datos/FIC.TXT"},
        {"/datos/", "/FIC.TXT", "/datos/FIC.TXT"},
        {"  /datos ", " FIC.TXT  ", "/datos/FIC.TXT"},
        {"/datos", "", "/datos/"},
        {"", " /FIC.TXT ", "/FIC.TXT"},        // empty folder: the name as it is
        {"/datos", "//FIC.TXT", "/datos//FIC.TXT"}, // only one leading separator goes
        {"/datos", "/ FIC.TXT", "/datos/FIC.TXT"},
        {"/", "A", "/A"},
        {"Datos", "a", "Datos/a"},            // case kept
        {"C:\\DATOS", "FIC.TXT", "C:/DATOS/FIC.TXT"}, // "\" from outside becomes "/"
        {"C:\\DATOS\\", "\\FIC.TXT", "C:/DATOS/FIC.TXT"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("[%1] [%2]").arg(SRutas(c.folder), SRutas(c.name)).toStdString());
        EXPECT_EQ(kun::strComponerRuta(SRutas(c.folder), SRutas(c.name)), SRutas(c.expected));
    }
}

TEST(KunFicRutas, SplittingPaths)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* folderStripped;
        const char* name;
        const char* extension;
        const char* stem;
    };
    const Case cases[] = {
        {"/a/b.txt", "/a/", "/a", "b.txt", "txt", "b"},
        {"b.TXT", "", "", "b.TXT", "TXT", "b"},
        {"/a/b/", "/a/b/", "/a/b", "", "", ""},
        {"/a.b/c", "/a.b/", "/a.b", "c", "", "c"},          // a dot in a folder never counts
        {"/x/b.tar.gz", "/x/", "/x", "b.tar.gz", "gz", "b.tar"},
        {"/x/b.", "/x/", "/x", "b.", "", "b"},
        {"/x/.profile", "/x/", "/x", ".profile", "profile", ""},
        {"/x/b .txt", "/x/", "/x", "b .txt", "txt", "b"},    // blank before the dot goes
        {" /x/y ", "/x/", "/x", "y", "", "y"},
        {"/", "/", "/", "", "", ""},                         // the root stays absolute
        {"\\\\SERVIDOR\\A\\B", "//SERVIDOR/A/", "//SERVIDOR/A", "B", "", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(kun::strExtraerRuta(SRutas(c.path), false), SRutas(c.folder));
        EXPECT_EQ(kun::strExtraerRuta(SRutas(c.path), true), SRutas(c.folderStripped));
        EXPECT_EQ(kun::strExtraerNombreFichero(SRutas(c.path)), SRutas(c.name));
        EXPECT_EQ(kun::strExtraerExtension(SRutas(c.path)), SRutas(c.extension));
        EXPECT_EQ(kun::strExtraerNombreSinExtension(SRutas(c.path)), SRutas(c.stem));
    }
}

TEST(KunFicRutas, CambiarExtensionYQuitarBarras)
{
    EXPECT_EQ(kun::strCambiarExtension(QStringLiteral("/a/b.old"), QStringLiteral("TXT")), QStringLiteral("/a/b.TXT"));
    EXPECT_EQ(kun::strCambiarExtension(QStringLiteral("b"), QStringLiteral(" txt ")), QStringLiteral("b.txt"));
    EXPECT_EQ(kun::strCambiarExtension(QStringLiteral("/a/b.old"), QString()), QStringLiteral("/a/b."));
    EXPECT_EQ(kun::strCambiarExtension(QStringLiteral("C:\\A\\B.OLD"), QStringLiteral("TXT")), QStringLiteral("C:/A/B.TXT"));

    const std::pair<const char*, const char*> cases[] = {
        {"/name/", "name"}, {"name", "name"}, {"", ""}, {"/", ""}, {"//", ""},
        {"//a//", "/a/"}, {"/ a /", "a"}, {"\\a\\", "a"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(kun::strQuitarBarras(SRutas(text)), SRutas(expected));
    }
}

TEST(KunFicRutas, FoldersKeepTheirCase)
{
    kvtest::TempDir dir;
    const QString client = dir.file(QStringLiteral("Cliente"));
    const QString temp = dir.file(QStringLiteral("TmpMixed"));
    fictest::CarpetaTemporal c(platform::Folder::Client, client);
    fictest::CarpetaTemporal t(platform::Folder::Temp, temp);
    EXPECT_EQ(kun::strDirectorioWindows(), client);
    EXPECT_EQ(kun::strDirectorioTemporal(), temp + QLatin1Char('/'));
    EXPECT_EQ(kun::strFicheroIniCliente(), client + QStringLiteral("/ZEL.INI"));
    EXPECT_FALSE(kun::strDirectorioSystem().isEmpty());
}

TEST(KunFicRutas, RutaCortaAnswersExistingPathsUnchanged)
{
    kvtest::TempDir dir;
    const QString f = dir.write(QStringLiteral("Un Nombre Largo.txt"), "x");
    EXPECT_EQ(kun::strRutaCorta(f), f);
    EXPECT_EQ(kun::strRutaCorta(dir.path()), dir.path());
    EXPECT_EQ(kun::strRutaCorta(dir.file(QStringLiteral("missing"))), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFicRutas, TemporaryFilesAreNewPrivateAndDistinct)
{
    kvtest::TempDir dir;
    auto temp = std::make_unique<fictest::CarpetaTemporal>(platform::Folder::Temp, dir.path());
    const QString a = kun::strNombreFicheroTemporal(QString());
    const QString b = kun::strNombreFicheroTemporal(QStringLiteral("   "));
    const QString c = kun::strNombreFicheroTemporal(QStringLiteral("zelpdf"));
    for (const QString& f : {a, b, c}) {
        SCOPED_TRACE(f.toStdString());
        const QFileInfo info(f);
        ASSERT_TRUE(info.isFile());
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath(), dir.path());
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(f).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().contains(QRegularExpression(QStringLiteral("^_\\$\\$[0-9A-F]{4}\\.TMP$"))));
    EXPECT_TRUE(QFileInfo(b).fileName().startsWith(QStringLiteral("_$$")));
    EXPECT_TRUE(QFileInfo(c).fileName().contains(QRegularExpression(QStringLiteral("^ZEL[0-9A-F]{4}\\.TMP$"))));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A temporary folder that cannot exist (under a file): a box with the application's title.
    dir.write(QStringLiteral("afile"), "x");
    temp.reset(); // the old override goes before the new one is set
    temp = std::make_unique<fictest::CarpetaTemporal>(platform::Folder::Temp, dir.file(QStringLiteral("afile/sub")));
    EXPECT_EQ(kun::strNombreFicheroTemporal(QStringLiteral("x")), QString());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QString());
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se ha encontrado la ruta de acceso"));
}
