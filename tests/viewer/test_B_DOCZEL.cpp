// Names and folders of print-library packages, and the unpacking of a package after a transfer.
#include "B_DOCZEL.h"
#include "B_FUN_IMAGEN.h"
#include "ViewerFixture.h"
#include "ZipServices.h"
#include "clsB64.h"
#include "clsCompresorZip.h"
#include "clsGesDocZEL.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace viewertest;

// Checks how the code and version of a document become names and paths, first with good values and
// then with values that must be refused.
TEST(PaquetesBiblioteca, NamesAndFolders)
{
    // The code is trimmed and put in upper case before it is joined to the version with an
    // underscore.
    EXPECT_EQ(giix::strNombreLibreria(QStringLiteral("  app347 "), QStringLiteral("V0100")), QStringLiteral("APP347_V0100.ZEB"));
    EXPECT_EQ(giix::strSubCarpetaFTPLibreria(QStringLiteral("app347")), QStringLiteral("APP347"));
    // The root is tried with and without its final slash; both must give the same path, with a
    // single separator.
    for (const QString& raiz : {QStringLiteral("/bib"), QStringLiteral("/bib/")}) {
        EXPECT_EQ(giix::strCarpetaLibreria(raiz, QStringLiteral("APP347")), QStringLiteral("/bib/APP347"));
        EXPECT_EQ(giix::strCarpetaVersionLibreria(raiz, QStringLiteral("APP347"), QStringLiteral("v0100")),
                  QStringLiteral("/bib/APP347/V0100"));
        // The package lies in the folder of its code, beside the version folder and not inside it.
        EXPECT_EQ(giix::strFicheroLibreria(raiz, QStringLiteral("app347"), QStringLiteral("V0100")),
                  QStringLiteral("/bib/APP347/APP347_V0100.ZEB"));
    }
    // Codes and versions come from documents: anything but a plain name builds no path.
    for (const char* malo : {"..", ".", "../../x", "A/B", "A\\B", "", "  ", "C:X", "a b"}) {
        SCOPED_TRACE(malo);
        const QString m = QString::fromUtf8(malo);
        EXPECT_EQ(giix::strNombreLibreria(m, QStringLiteral("V1")), QString());
        EXPECT_EQ(giix::strCarpetaLibreria(QStringLiteral("/bib"), m), QString());
        // Here the bad value is the version and the code is a plain one, so the version has to be
        // refused by itself.
        EXPECT_EQ(giix::strCarpetaVersionLibreria(QStringLiteral("/bib"), QStringLiteral("APP"), m), QString());
        EXPECT_EQ(giix::strFicheroLibreria(QStringLiteral("/bib"), QStringLiteral("APP"), m), QString());
        EXPECT_EQ(giix::strSubCarpetaFTPLibreria(m), QString());
    }
}

// The first argument of booGestionarComprimidoBiblioteca says whether a transfer took place. The
// same package is offered with false and then with true, so the flag alone explains the
// difference.
TEST(PaquetesBiblioteca, PackageIsUnpackedOnlyAfterATransfer)
{
    kvtest::TempDir dir;
    const QString raiz = dir.file(QStringLiteral("BIB"));
    QDir().mkpath(raiz + QStringLiteral("/APP347"));
    // The package: members in Base64 of the own alphabet.
    gxml::clsB64 b64;
    QString texto;
    ASSERT_TRUE(b64.booCodificarByteArray(QByteArrayLiteral("ID;DES\r\n"), texto, true));
    escribir(dir.file(QStringLiteral("DOCS.TXT")), texto.toLatin1());
    gdll::clsCompresorZip zip;
    zip.AddFile(dir.file(QStringLiteral("DOCS.TXT")));
    ASSERT_TRUE(zip.booComprimir(raiz + QStringLiteral("/APP347/APP347_V0100.ZEB")));

    // Unpacking needs just the zip service here; no database, library folder or FTP client is set.
    giix::clsGesDocZEL ges;
    ges.objInterfaz = std::make_shared<giix::ZipServices>();
    kv::CollectionPtr log = kv::Collection::create();
    EXPECT_TRUE(giix::booGestionarComprimidoBiblioteca(false, raiz, QStringLiteral("APP347"), QStringLiteral("V0100"),
                                                       log, ges));
    // Has to be checked before the next call, which creates this very folder. The call without a
    // transfer still answered True: having nothing to do is no failure.
    EXPECT_FALSE(QFile::exists(raiz + QStringLiteral("/APP347/V0100")));
    EXPECT_TRUE(giix::booGestionarComprimidoBiblioteca(true, raiz, QStringLiteral("APP347"), QStringLiteral("V0100"),
                                                       log, ges))
        << textoLog(log).toStdString();
    // The member is compared with the 8 bytes that were encoded, so it must have been decoded and
    // not merely extracted.
    EXPECT_EQ(leer(raiz + QStringLiteral("/APP347/V0100/DOCS.TXT")), QByteArray("ID;DES\r\n"));

    giix::EstablecerLogHabilitado(true);
    // A new collection, so that the check on the start of the text sees the first line of this
    // call and nothing earlier.
    log = kv::Collection::create();
    EXPECT_FALSE(giix::booGestionarComprimidoBiblioteca(true, raiz, QStringLiteral("APP347"), QStringLiteral("../x"),
                                                        log, ges));
    // The log switch is not part of ges, so it is turned off again for the tests that follow.
    giix::EstablecerLogHabilitado(false);
    EXPECT_TRUE(textoLog(log).startsWith(QStringLiteral("[ERR]:[booGestionarComprimidoBiblioteca]:[EJEC]:")))
        << textoLog(log).toStdString();
    // Joined as it stands, BIB/APP347/../x would be BIB/x, so that is where a stray folder would
    // appear.
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("BIB/x"))));
}
