// Unpacking is bounded: archives and DCL streams from outside that expand past their declared
// size, past the client's limit or past the free space stop early, name the file and leave nothing.
#include "PkwareDcl.h"
#include "ZelIni.h"
#include "IniFile.h"
#include "clsCompresorPkware.h"
#include "clsCompresorZip.h"

#include "TestSupport.h"
#include "ZipCrafted.h"
#include "platform/Folders.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <functional>
#include <gtest/gtest.h>

using gdll::clsCompresorZip;

namespace {

constexpr qint64 kMB = 1024 * 1024;

// Hidden and system entries are listed too, otherwise a leftover whose name starts with a dot
// would go unnoticed. Without "." and ".." an empty folder gives an empty list.
QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Private client and temporary folders, so the setting and the leftovers are this test's own.
class Limites : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Client, cliente.path());
        platform::setFolder(platform::Folder::Temp, tmp.path());
        // The old value has to be read before it is replaced. TMPDIR is redirected as well as the
        // platform folder, so that temporary files placed through the environment also land in
        // tmp, where the tests look for leftovers.
        m_tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    }
    void TearDown() override
    {
        platform::setFolder(platform::Folder::Client, QString());
        platform::setFolder(platform::Folder::Temp, QString());
        // qgetenv gives an empty value both for an unset and for an empty variable; either way the
        // variable ends up unset.
        if (m_tmpdir.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir);
    }

    // An archive of the given entries (name, bytes), written by our own writer.
    QString archivo(const QString& nombre, const QList<std::pair<QString, QByteArray>>& entradas)
    {
        clsCompresorZip z;
        for (const auto& [n, datos] : entradas)
            z.AddDatos(n, {datos});
        // EXPECT and not ASSERT, because the fatal gtest macros can only be used in functions that
        // return void.
        EXPECT_TRUE(z.booComprimir(dir.file(nombre)));
        return dir.file(nombre);
    }

    // Archives and output go in dir, apart from tmp, so that a test can require tmp to be empty
    // while its own files still exist.
    kvtest::TempDir dir;
    kvtest::TempDir cliente;
    kvtest::TempDir tmp;
    QByteArray m_tmpdir;
};

} // namespace

// Each case builds its archive through a function called inside the loop, so a failure while
// building is reported under the name of that case. The cases share one destination folder, which
// works because each must leave it empty for the next.
TEST_F(Limites, ArchivesPastTheirBoundFailFastNamingTheFileAndLeaveNothing)
{
    struct Caso {
        const char* nombre;
        std::function<QString()> archivo;
        qint64 limite; // 0 = the setting's default
        const char* motivo;
    } casos[] = {
        {"an entry expands far past the small size it declares",
         [&] {
             // 16 MB of zeros pack into very little. The declared size is then rewritten to 1000
             // bytes, and the expected message is the one about the declaration, not the one about
             // the limit in MB.
             const QString a = archivo(QStringLiteral("bomba.zel"), {{QStringLiteral("m"), QByteArray(16 * kMB, '\0')}});
             kvtest::declararTamanoZip(a, 1000);
             return a;
         },
         0, "ocupa más de lo que declara"},
        {"an entry declares a huge size",
         [&] {
             // The entry really holds 4 bytes, so it is the declared size, 4294967280 bytes, that
             // has to cause the refusal.
             const QString a = archivo(QStringLiteral("enorme.zip"), {{QStringLiteral("m"), QByteArray("hola")}});
             kvtest::declararTamanoZip(a, 0xFFFFFFF0u);
             return a;
         },
         0, "MB"},
        {"an honest entry past the bound",
         [&] { return archivo(QStringLiteral("grande.zip"), {{QStringLiteral("m"), QByteArray(2 * kMB, 'x')}}); }, kMB,
         "más de 1 MB"},
        {"entries together past the bound",
         [&] {
             // Each entry is 614400 bytes, under the bound of 1048576, but together they make
             // 1228800. The bound therefore has to count the whole archive and not each entry.
             return archivo(QStringLiteral("dos.zip"), {{QStringLiteral("a"), QByteArray(600 * 1024, 'a')},
                                                       {QStringLiteral("b"), QByteArray(600 * 1024, 'b')}});
         },
         kMB, "más de 1 MB"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString a = c.archivo();
        const QString destino = dir.file(QStringLiteral("destino"));
        QDir().mkpath(destino);
        clsCompresorZip z;
        z.lngLimiteDescompresion = c.limite;
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(z.booDescomprimir(a, destino));
        // In milliseconds. An unpacker that expanded everything first and compared sizes
        // afterwards would risk going over.
        EXPECT_LT(reloj.elapsed(), 1000);
        EXPECT_TRUE(z.strError().contains(a)) << z.strError().toStdString();
        EXPECT_TRUE(z.strError().contains(QString::fromUtf8(c.motivo))) << z.strError().toStdString();
        // Entries finished before the bound was passed, such as "a" in the last case, must not
        // stay listed either.
        EXPECT_EQ(z.colFiles()->count(), 0);
        EXPECT_TRUE(listing(destino).isEmpty());
        EXPECT_TRUE(listing(tmp.path()).isEmpty());
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Limites, ArchivesWithinTheBoundUnpackAndTheClientSettingMovesIt)
{
    // The content is exactly as long as the bound, which shows that the bound itself is still
    // allowed.
    const QString a = archivo(QStringLiteral("justo.zip"), {{QStringLiteral("m"), QByteArray(kMB, 'x')}});
    const QString destino = dir.file(QStringLiteral("destino"));
    clsCompresorZip z;
    z.lngLimiteDescompresion = kMB;
    ASSERT_TRUE(z.booDescomprimir(a, destino)) << z.strError().toStdString();
    EXPECT_EQ(QFileInfo(z.strArchivo(1)).size(), kMB);
    EXPECT_TRUE(z.strError().isEmpty());

    // The client folder is private and nothing has been written to it yet, so this reads the
    // default.
    EXPECT_EQ(kun::zel::limiteDescompresion(), kun::zel::kLimiteDescompresionMB * kMB);
    const QString dos = archivo(QStringLiteral("dos.zip"), {{QStringLiteral("m"), QByteArray(2 * kMB, 'x')}});
    // The setting is in MB: "1" means 1048576 bytes, which the 2 MB entry of dos.zip exceeds.
    ASSERT_TRUE(kun::IniFile(kun::zel::ruta()).setValue(kun::zel::kDescompresion, kun::zel::kLimiteMB, QStringLiteral("1")));
    clsCompresorZip conAjuste;
    EXPECT_FALSE(conAjuste.booDescomprimir(dos, destino));
    EXPECT_TRUE(conAjuste.strError().contains(QStringLiteral("más de 1 MB")));
    // A value that is no positive number leaves the default.
    ASSERT_TRUE(kun::IniFile(kun::zel::ruta()).setValue(kun::zel::kDescompresion, kun::zel::kLimiteMB, QStringLiteral("-5")));
    // The object that refused this archive above now accepts it, so the setting is read at each
    // call and not kept from construction.
    EXPECT_TRUE(conAjuste.booDescomprimir(dos, destino));
}

TEST_F(Limites, DclStreamsStopAtTheBoundAndRemoveWhatTheyWrote)
{
    QByteArray flujo;
    ASSERT_EQ(gdll::dcl::implodeBytes(QByteArray(16 * kMB, '\0'), flujo, 0, 4096), gdll::dcl::Ok);
    // Checks the premise: the input has to be much smaller than its 16 MB of content, or the test
    // would not show expansion being stopped.
    ASSERT_LT(flujo.size(), 2 * kMB);
    const QString origen = dir.write(QStringLiteral("bomba.dcl"), flujo);
    const QString destino = dir.file(QStringLiteral("salida"));

    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(gdll::clsCompresorPkware().bPKWExtract(origen, destino, kMB));
    EXPECT_LT(reloj.elapsed(), 1000);
    // Output is written as the stream expands, so a stop halfway must also remove the part already
    // on disk.
    EXPECT_FALSE(QFileInfo::exists(destino));

    // The stream functions stop at the bound with their own code and write no more than it.
    QFile in(origen);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray salida;
    QBuffer out(&salida);
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(gdll::dcl::explode(in, out, kMB), gdll::dcl::Excedido);
    EXPECT_LE(salida.size(), kMB);

    // The client setting bounds the calls that take none, and those whose bound (a size a file
    // declares) is larger.
    ASSERT_TRUE(kun::IniFile(kun::zel::ruta()).setValue(kun::zel::kDescompresion, kun::zel::kLimiteMB, QStringLiteral("1")));
    EXPECT_FALSE(gdll::clsCompresorPkware().bPKWExtract(origen, destino));
    // 900 MB is far above the 1 MB setting. The smaller of the two applies, so a size declared by
    // a file can lower the limit but not raise it.
    EXPECT_FALSE(gdll::clsCompresorPkware().bPKWExtract(origen, destino, qint64(900) << 20));
    EXPECT_FALSE(QFileInfo::exists(destino));
    QByteArray todo;
    EXPECT_EQ(gdll::dcl::explodeBytes(flujo, todo), gdll::dcl::Excedido);

    // Within the bound the stream expands whole.
    QByteArray pequeno;
    // The 1 MB setting is still in force here, and the content is exactly that long, so it passes.
    ASSERT_EQ(gdll::dcl::implodeBytes(QByteArray(kMB, 'z'), pequeno, 1, 4096), gdll::dcl::Ok);
    const QString bien = dir.write(QStringLiteral("bien.dcl"), pequeno);
    ASSERT_TRUE(gdll::clsCompresorPkware().bPKWExtract(bien, destino));
    EXPECT_EQ(QFileInfo(destino).size(), kMB);
    EXPECT_TRUE(listing(tmp.path()).isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
