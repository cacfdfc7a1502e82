// Whole-file DCL compression: round trips, the stream header, and the failures callers rely on.
#include "PkwareDcl.h"
#include "ResumenSha256.h"
#include "clsCompresorPkware.h"

#include "TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using gdll::clsCompresorPkware;

namespace {

// The fixed seed gives the same bytes on every run, so a failing round trip can be repeated. Noise
// like this hardly compresses, which exercises the case where the output is no smaller than the
// input.
QByteArray randomBytes(int n)
{
    QByteArray b(n, '\0');
    QRandomGenerator gen(347);
    for (char& c : b)
        c = static_cast<char>(gen.bounded(256));
    return b;
}

// Just the counter changes from line to line, so nearly the whole text is repeats. The 2000 lines
// come to 104890 bytes: 49 fixed bytes a line plus 6890 digits.
QByteArray textBytes()
{
    QByteArray b;
    for (int i = 0; i < 2000; ++i)
        b += "B12345678;DECLARADO NUMERO " + QByteArray::number(i) + ";IMPORTE 0000123456;\r\n";
    return b;
}

struct Caso {
    const char* name;
    QByteArray data;
};

} // namespace

TEST(clsCompresorPkware, RoundTripsFilesByteForByte)
{
    const Caso casos[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray("x")},
        {"1 MB random", randomBytes(1024 * 1024)},
        {"text", textBytes()},
    };
    kvtest::TempDir dir;
    // One object serves the whole loop, so anything a call left behind in it would show in the
    // next case.
    clsCompresorPkware pk;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        // The three paths are reused in each round. The text case (104890 bytes) therefore lands
        // on the 1 MB output of the case before, and a destination that was not truncated would
        // fail the comparison.
        const QString src = dir.write(QStringLiteral("src"), c.data);
        const QString cmp = dir.file(QStringLiteral("cmp"));
        const QString out = dir.file(QStringLiteral("out"));
        ASSERT_TRUE(pk.bPKWCompress(src, cmp));
        const QByteArray stream = kvtest::readAll(cmp);
        // The empty source is held to this too: its stream still carries the two header bytes.
        ASSERT_GE(stream.size(), 2);
        // Mode 1 with a 4096-byte dictionary.
        EXPECT_EQ(stream.left(2), QByteArray("\x01\x06", 2));
        ASSERT_TRUE(pk.bPKWExtract(cmp, out));
        EXPECT_TRUE(kvtest::readAll(out) == c.data);
        // Unpacked again with a digest fed as the bytes are written: the SHA-256 of the file.
        gdll::ResumenSha256 resumen;
        ASSERT_TRUE(pk.bPKWExtract(cmp, out, 0, &resumen));
        EXPECT_EQ(resumen.resultado().toHex(), QCryptographicHash::hash(c.data, QCryptographicHash::Sha256).toHex());
        // The digest above comes from the bytes as they were handed over, this one from reading
        // the finished file back; together they tie what was hashed to what reached the disk.
        EXPECT_EQ(gdll::ResumenSha256::deFichero(out).toHex(),
            QCryptographicHash::hash(c.data, QCryptographicHash::Sha256).toHex());
    }
    // Text shrinks; the stream stays a stream even when random data does not.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ResumenSha256, DaElResumenConocidoPorPartesYEmpiezaDeNuevoTrasCadaResultado)
{
    gdll::ResumenSha256 resumen;
    resumen.agregar(QByteArray("ab"));
    resumen.agregar(QByteArray("c"));
    EXPECT_EQ(resumen.resultado().toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Nothing was added since the previous call, so this is the digest of empty input. State kept
    // from "abc" would give another value.
    EXPECT_EQ(resumen.resultado().toHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // A file that cannot be opened yields an empty array, which differs from the 32-byte digest of
    // an empty file.
    EXPECT_TRUE(gdll::ResumenSha256::deFichero(kvtest::TempDir().file(QStringLiteral("no_existe"))).isEmpty());
}

TEST(clsCompresorPkware, TextCompresses)
{
    kvtest::TempDir dir;
    const QByteArray text = textBytes();
    const QString src = dir.write(QStringLiteral("src"), text);
    ASSERT_TRUE(clsCompresorPkware().bPKWCompress(src, dir.file(QStringLiteral("cmp"))));
    // With 104890 bytes of text the limit is 34963 bytes.
    EXPECT_LT(QFileInfo(dir.file(QStringLiteral("cmp"))).size(), text.size() / 3);
}

TEST(clsCompresorPkware, ExpandingDamagedOrForeignDataFailsSilently)
{
    kvtest::TempDir dir;
    QByteArray stream;
    // The stream is built in memory and is valid, so the two cut cases begin with a correct header
    // and fail for lack of data. Three bytes leave the header and one byte after it.
    ASSERT_EQ(gdll::dcl::implodeBytes(textBytes(), stream, 1, 4096), gdll::dcl::Ok);
    const Caso casos[] = {
        {"truncated", stream.left(stream.size() / 2)},
        {"cut to three bytes", stream.left(3)},
        {"garbage", QByteArray("this is not an imploded stream at all")},
        {"empty file", QByteArray()},
    };
    clsCompresorPkware pk;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        const QString src = dir.write(QStringLiteral("bad"), c.data);
        EXPECT_FALSE(pk.bPKWExtract(src, dir.file(QStringLiteral("out"))));
    }
    EXPECT_FALSE(pk.bPKWExtract(dir.file(QStringLiteral("missing")), dir.file(QStringLiteral("out2"))));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(clsCompresorPkware, MissingSourceLeavesAnEmptyDestination)
{
    kvtest::TempDir dir;
    const QString dst = dir.file(QStringLiteral("dst"));
    EXPECT_FALSE(clsCompresorPkware().bPKWCompress(dir.file(QStringLiteral("missing")), dst));
    ASSERT_TRUE(QFileInfo::exists(dst));
    // The file's existence says nothing about success here. Its size does: a compressed empty
    // source has at least two bytes, this one none.
    EXPECT_EQ(QFileInfo(dst).size(), 0);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(clsCompresorPkware, DestinationInAMissingFolderFails)
{
    kvtest::TempDir dir;
    const QString src = dir.write(QStringLiteral("src"), "data");
    const QString dst = dir.file(QStringLiteral("nofolder/dst"));
    EXPECT_FALSE(clsCompresorPkware().bPKWCompress(src, dst));
    EXPECT_FALSE(QFileInfo::exists(dst));
    // Extraction needs a sound stream first, so that the missing folder is the one reason left for
    // it to fail.
    QString cmp = dir.file(QStringLiteral("cmp"));
    ASSERT_TRUE(clsCompresorPkware().bPKWCompress(src, cmp));
    EXPECT_FALSE(clsCompresorPkware().bPKWExtract(cmp, dst));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(PkwareDcl, BothLiteralCodingsExpand)
{
    const QByteArray data = textBytes();
    for (unsigned modo : {0u, 1u}) {
        for (unsigned dict : {1024u, 2048u, 4096u}) {
            SCOPED_TRACE(QStringLiteral("mode %1 dictionary %2").arg(modo).arg(dict).toStdString());
            QByteArray stream, back;
            ASSERT_EQ(gdll::dcl::implodeBytes(data, stream, modo, dict), gdll::dcl::Ok);
            EXPECT_EQ(static_cast<unsigned char>(stream[0]), modo);
            ASSERT_EQ(gdll::dcl::explodeBytes(stream, back), gdll::dcl::Ok);
            EXPECT_TRUE(back == data);
        }
    }
    // 3000 lies between two accepted dictionary sizes, so the call must refuse it rather than
    // round it to 2048 or 4096.
    QByteArray out;
    EXPECT_EQ(gdll::dcl::implodeBytes(data, out, 1, 3000), gdll::dcl::DiccionarioInvalido);
}
