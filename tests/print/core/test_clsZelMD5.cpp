// The keyed MD5 mark: sealing, checking, keys and the outcomes of damaged or missing files.
#include "PrintCoreTestSupport.h"
#include "clsZelMD5.h"

#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <gtest/gtest.h>

using giix::clsZelMD5;

namespace {

const QByteArray Body("DEF0001 contenido del documento\r\nsegunda linea\r\n");

QString defaultKey()
{
    return QString::fromLatin1(giix::kClaveMarcaMD5).leftJustified(64, QLatin1Char(' '));
}

// A file sealed in place (no temporary copy).
QString sealedFile(const kvtest::TempDir& dir, const QString& name, const QByteArray& body = Body)
{
    const QString path = dir.write(name, body);
    clsZelMD5 zel;
    zel.booUtilizarTemporal = false;
    EXPECT_TRUE(zel.booCodificarFichero(path));
    return path;
}

} // namespace

TEST(clsZelMD5, SealsACopyAndTheCopyChecks)
{
    kvtest::TempDir dir;
    const QString path = dir.write(QStringLiteral("doc.txt"), Body);
    clsZelMD5 zel;
    ASSERT_TRUE(zel.booCodificarFichero(path));
    EXPECT_EQ(zel.intError(), 0);
    EXPECT_EQ(kvtest::readAll(path), Body);

    // The mark is the keyed digest of the content, computed by the digest class with the built-in key.
    giix::clsMD5 md5;
    const QString digest = md5.DigestFileToHexStr(path, 0, defaultKey());
    EXPECT_EQ(zel.strMD5(), digest);
    const QString copy = zel.strFicheroCodificado();
    EXPECT_TRUE(QFileInfo(copy).fileName().startsWith(QStringLiteral("ZEL")));
    EXPECT_EQ(kvtest::readAll(copy), Body + "Z" + digest.toLatin1() + "\r\n");

    clsZelMD5 check;
    EXPECT_TRUE(check.booDecodificarFichero(copy));
    EXPECT_EQ(check.strMarcaFichero(), digest);
    EXPECT_EQ(check.strMD5(), digest);
    EXPECT_FALSE(check.booClaveIncorrecta());
    EXPECT_EQ(check.strError(), QString());
    EXPECT_EQ(kvtest::readAll(copy), Body + "Z" + digest.toLatin1() + "\r\n");

    zel.DestruirFicheroTemporal();
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(clsZelMD5, SealsInPlaceAndLeavesTheFileToTheCaller)
{
    kvtest::TempDir dir;
    const QString path = dir.write(QStringLiteral("doc.txt"), Body);
    clsZelMD5 zel;
    zel.booUtilizarTemporal = false;
    ASSERT_TRUE(zel.booCodificarFichero(path));
    EXPECT_EQ(zel.strFicheroCodificado(), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(kvtest::readAll(path).size(), Body.size() + 35);
    zel.DestruirFicheroTemporal();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(clsZelMD5().booDecodificarFichero(path));

    // A second seal appends a second mark; the first counts as content.
    ASSERT_TRUE(zel.booCodificarFichero(path));
    EXPECT_EQ(kvtest::readAll(path).size(), Body.size() + 70);
    EXPECT_TRUE(clsZelMD5().booDecodificarFichero(path));
}

TEST(clsZelMD5, DamagedMarksAndContent)
{
    kvtest::TempDir dir;
    const QByteArray sealed = kvtest::readAll(sealedFile(dir, QStringLiteral("ok.txt")));
    const int markAt = sealed.size() - 35;

    struct Case {
        const char* name;
        std::function<QByteArray(QByteArray)> change;
        bool passes;
    } cases[] = {
        {"content changed", [&](QByteArray b) { b[3] = 'X'; return b; }, false},
        {"a digit changed", [&](QByteArray b) { b[markAt + 5] = b[markAt + 5] == '0' ? '1' : '0'; return b; }, false},
        {"lower-case digits", [&](QByteArray b) { return b.left(markAt + 1) + b.mid(markAt + 1, 32).toLower() + "\r\n"; },
         false},
        {"first byte not Z", [&](QByteArray b) { b[markAt] = 'Q'; return b; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray changed = c.change(sealed);
        // A change that does not touch a hexadecimal letter leaves the lower-case case equal.
        if (changed == sealed && !c.passes)
            continue;
        const QString path = dir.write(QStringLiteral("changed.txt"), changed);
        clsZelMD5 zel;
        EXPECT_EQ(zel.booDecodificarFichero(path), c.passes);
        if (!c.passes) {
            EXPECT_EQ(zel.intError(), -2);
            EXPECT_TRUE(zel.booClaveIncorrecta());
            EXPECT_EQ(zel.strError(), QStringLiteral("La clave del fichero no coincide con su contenido."));
            zel.MsgBoxError();
            ASSERT_EQ(kvtest::boxes().count(), 1);
            EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("MD5"));
            EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
            kvtest::boxes().clear();
        }
    }
}

TEST(clsZelMD5, Keys)
{
    kvtest::TempDir dir;
    const QString path = sealedFile(dir, QStringLiteral("doc.txt"));

    // 65 characters are refused and the key in force stays.
    clsZelMD5 zel;
    zel.strClave(QString(65, QLatin1Char('k')));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("La longitud de la clave no puede ser superior a 64 caracteres."));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("ZEL"));
    EXPECT_TRUE(zel.booDecodificarFichero(path));

    // Another key: the default mark no longer checks.
    zel.strClave(QStringLiteral("otra"));
    EXPECT_FALSE(zel.booDecodificarFichero(path));
    EXPECT_EQ(zel.intError(), -2);

    // 64 characters are taken unpadded; a shorter key is padded with blanks.
    const QString key64 = QString(63, QLatin1Char('x')) + QLatin1Char('y');
    const QString p64 = dir.write(QStringLiteral("k64.txt"), Body);
    zel.booUtilizarTemporal = false;
    zel.strClave(key64);
    ASSERT_TRUE(zel.booCodificarFichero(p64));
    EXPECT_EQ(zel.strMD5(), giix::clsMD5().DigestFileToHexStr(dir.write(QStringLiteral("plain"), Body), 0, key64));
    zel.strClave(QStringLiteral("otra"));
    const QString pShort = dir.write(QStringLiteral("short.txt"), Body);
    ASSERT_TRUE(zel.booCodificarFichero(pShort));
    EXPECT_EQ(zel.strMD5(), giix::clsMD5().DigestFileToHexStr(dir.file(QStringLiteral("plain")), 0,
                                                               QStringLiteral("otra").leftJustified(64, QLatin1Char(' '))));

    // An empty key: no key block, and the file checks only while the key is empty.
    const QString pEmpty = dir.write(QStringLiteral("empty.txt"), Body);
    zel.strClave(QString());
    ASSERT_TRUE(zel.booCodificarFichero(pEmpty));
    EXPECT_EQ(zel.strMD5(), giix::clsMD5().DigestFileToHexStr(dir.file(QStringLiteral("plain")), 0));
    EXPECT_TRUE(zel.booDecodificarFichero(pEmpty));
    EXPECT_FALSE(clsZelMD5().booDecodificarFichero(pEmpty));
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST(clsZelMD5, MissingAndShortFiles)
{
    kvtest::TempDir dir;
    const QString missing = dir.file(QStringLiteral("missing.txt"));
    clsZelMD5 zel;
    EXPECT_FALSE(zel.booCodificarFichero(missing));
    EXPECT_EQ(zel.intError(), 53);
    EXPECT_EQ(zel.strError(), QStringLiteral("No se ha encontrado el archivo"));
    EXPECT_EQ(zel.strFicheroCodificado(), QString());
    EXPECT_FALSE(zel.booDecodificarFichero(missing));
    EXPECT_EQ(zel.intError(), 53);
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString shortFile = dir.write(QStringLiteral("short.txt"), "Z0123\r\n");
    EXPECT_FALSE(zel.booDecodificarFichero(shortFile));
    EXPECT_GT(zel.intError(), 0);
    EXPECT_FALSE(zel.booClaveIncorrecta());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The mark of bytes in memory is the one sealing a file of those bytes gives; nothing is written.
TEST(clsZelMD5, MarkOfBytesInMemory)
{
    kvtest::TempDir dir;
    for (const QByteArray& cuerpo : {Body, QByteArray(), QByteArray(128, 'x'), Body.repeated(50)}) {
        SCOPED_TRACE(cuerpo.size());
        const QString path = dir.write(QStringLiteral("doc.txt"), cuerpo);
        clsZelMD5 fichero;
        ASSERT_TRUE(fichero.booCodificarFichero(path));
        fichero.DestruirFicheroTemporal();
        clsZelMD5 memoria;
        ASSERT_TRUE(memoria.booCalcularMD5Datos(cuerpo));
        EXPECT_EQ(memoria.strMD5(), fichero.strMD5());
        EXPECT_EQ(memoria.intError(), 0);
        EXPECT_EQ(memoria.strFicheroCodificado(), QString());

        // Another key gives another mark, as it does for files.
        clsZelMD5 otra;
        otra.strClave(QStringLiteral("OTRA"));
        ASSERT_TRUE(otra.booCalcularMD5Datos(cuerpo));
        EXPECT_NE(otra.strMD5(), memoria.strMD5());

        // Begun on its first whole blocks while the rest is still being made: the same mark; and
        // the next mark of the same object starts afresh.
        if (cuerpo.size() > 64) {
            clsZelMD5 empezada;
            empezada.EmpezarMD5Datos(cuerpo.constData(), (cuerpo.size() - 1) / 64);
            ASSERT_TRUE(empezada.booCalcularMD5Datos(cuerpo));
            EXPECT_EQ(empezada.strMD5(), memoria.strMD5());
            ASSERT_TRUE(empezada.booCalcularMD5Datos(cuerpo));
            EXPECT_EQ(empezada.strMD5(), memoria.strMD5());

            // Begun on nothing and gone on in uneven runs of blocks, up to the last whole block
            // that more bytes follow: the same mark.
            const qsizetype bloques = (cuerpo.size() - 1) / 64;
            for (const qsizetype paso : {qsizetype(1), qsizetype(3), bloques}) {
                SCOPED_TRACE(paso);
                clsZelMD5 seguida;
                seguida.EmpezarMD5Datos(cuerpo.constData(), 0);
                for (qsizetype hechos = 0; hechos < bloques;) {
                    const qsizetype n = std::min(paso + hechos % 2, bloques - hechos);
                    seguida.SeguirMD5Datos(cuerpo.constData() + 64 * hechos, n);
                    hechos += n;
                }
                ASSERT_TRUE(seguida.booCalcularMD5Datos(cuerpo));
                EXPECT_EQ(seguida.strMD5(), memoria.strMD5());
            }
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
