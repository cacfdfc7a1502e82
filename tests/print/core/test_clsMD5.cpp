// The MD5 digest: RFC 1321 where the finish agrees, this system's own values where it does not,
// keyed file digests, trailing marks, progress and cancellation.
#include "PrintCoreTestSupport.h"
#include "clsMD5.h"
#include "core/Error.h"

#include <QCryptographicHash>
#include <QStringList>
#include <gtest/gtest.h>

using giix::clsMD5;

namespace {

QString rfc(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper());
}

QByteArray keyBlock(const QString& key)
{
    QByteArray block(64, ' ');
    for (int i = 0; i < 64 && i < key.size(); ++i)
        block[i] = static_cast<char>(key.at(i).unicode() & 0xFF);
    return block;
}

QByteArray content(int n, int seed = 1)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 31 + seed * 7 + (i >> 8)) & 0xFF);
    return b;
}

class Recorder : public giix::IProgressReceiver {
public:
    explicit Recorder(clsMD5* md5 = nullptr, int cancelAt = 0)
        : m_md5(md5)
        , m_cancelAt(cancelAt)
    {
    }
    void ControlProceso(kv::Collection& progress) override
    {
        texts << progress.text(1);
        if (m_md5 && texts.size() == m_cancelAt)
            m_md5->booSolicitudCancelacion = true;
    }
    QStringList texts;

private:
    clsMD5* m_md5;
    int m_cancelAt;
};

class Throwing : public giix::IProgressReceiver {
public:
    void ControlProceso(kv::Collection&) override { throw vb::Error(438); }
};

} // namespace

TEST(clsMD5, TextDigestsAgreeWithRfcExceptWhereTheFinishDiffers)
{
    clsMD5 md5;
    EXPECT_EQ(md5.DigestStrToHexStr(QStringLiteral("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(md5.DigestStrToHexStr(QString()), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(md5.DigestStrToHexStr(QString(56, QLatin1Char('a'))), QStringLiteral("959729528C4D3149AAED8B0ACA8859BB"));
    EXPECT_EQ(md5.DigestStrToHexStr(QString(121, QLatin1Char('a'))), QStringLiteral("5F2AA09B083787F31CFC627C7902789C"));
    for (int n : {1, 55, 57, 63, 64, 119, 128, 1000}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(md5.DigestStrToHexStr(QString(n, QLatin1Char('a'))), rfc(QByteArray(n, 'a')));
    }
    // Texts go through cp1252: "ñ" and "€" are one byte each.
    EXPECT_EQ(md5.DigestStrToHexStr(QStringLiteral("Peña 5€")), rfc(QByteArray("Pe\xF1" "a 5\x80")));
    EXPECT_EQ(md5.intError(), 0);
}

TEST(clsMD5, TextWithoutSingleByteCodeRaisesOverflow)
{
    clsMD5 md5;
    try {
        (void)md5.DigestStrToHexStr(QStringLiteral("Ω"));
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::errOverflow);
    }
}

TEST(clsMD5, StepOperationsAndRegisters)
{
    clsMD5 md5;
    EXPECT_EQ(md5.GetValues(), QString(32, QLatin1Char('0')));
    md5.MD5Init();
    EXPECT_EQ(md5.RegisterA(), QStringLiteral("1732584193"));
    EXPECT_EQ(md5.RegisterB(), QStringLiteral("-271733879"));
    EXPECT_EQ(md5.RegisterC(), QStringLiteral("-1732584194"));
    EXPECT_EQ(md5.RegisterD(), QStringLiteral("271733878"));

    // Fed in pieces, the digest is the one of the whole text.
    md5.MD5Init();
    const QByteArray whole = content(300);
    md5.MD5Update(10, whole);
    md5.MD5Update(100, whole.mid(10));
    md5.MD5Update(190, whole.mid(110));
    md5.MD5Final();
    EXPECT_EQ(md5.GetValues(), rfc(whole));

    // A count of 0 or less places nothing; a negative count lowers the counter.
    md5.MD5Init();
    md5.MD5Update(3, QByteArray("abc"));
    md5.MD5Update(0, QByteArray("xyz"));
    md5.MD5Update(-3, QByteArray("xyz"));
    md5.MD5Final();
    EXPECT_EQ(md5.GetValues(), rfc(QByteArray()));

    // A count past the end of the buffer.
    try {
        md5.MD5Update(4, QByteArray("abc"));
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::errSubscript);
    }
}

TEST(clsMD5, LongLeftRotate)
{
    struct Case {
        std::int32_t value, bits, result, bitsAfter;
    } cases[] = {
        {0x12345678, 36, 0x23456781, 4},
        {0x12345678, -3, 0x12345678, -3},
        {0x12345678, 0, 0x12345678, 0},
        {static_cast<std::int32_t>(0x80000001u), 1, 3, 1},
        {0x12345678, 32, 0x12345678, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        std::int32_t value = c.value, bits = c.bits;
        EXPECT_EQ(clsMD5::LongLeftRotate(value, bits), c.result);
        EXPECT_EQ(value, c.result);
        EXPECT_EQ(bits, c.bitsAfter);
    }
}

TEST(clsMD5, FileDigests)
{
    kvtest::TempDir dir;
    clsMD5 md5;
    const QString abc = dir.write(QStringLiteral("abc"), "abc");
    EXPECT_EQ(md5.DigestFileToHexStr(abc, 0), md5.DigestStrToHexStr(QStringLiteral("abc")));
    EXPECT_TRUE(md5.booProcesoOK());

    // Every file of 64 bytes digests alike: its only block is counted but never transformed.
    for (int seed : {1, 2, 3}) {
        const QString f = dir.write(QStringLiteral("f64"), content(64, seed));
        EXPECT_EQ(md5.DigestFileToHexStr(f, 0), QStringLiteral("E03F5782CD04D3C197C9945FCD973CE3"));
    }
    // 120 bytes leave 56 pending: no 0x80 byte, unlike RFC 1321.
    const QString f120 = dir.write(QStringLiteral("f120"), QByteArray(120, 'a'));
    EXPECT_EQ(md5.DigestFileToHexStr(f120, 0), md5.DigestStrToHexStr(QString(120, QLatin1Char('a'))));
    EXPECT_NE(md5.DigestFileToHexStr(f120, 0), rfc(QByteArray(120, 'a')));
    // Lengths that are no multiple of 64 and finish with fewer than 56 pending bytes are RFC's.
    for (int n : {1, 55, 65, 100, 1000, 4097}) {
        SCOPED_TRACE(n);
        const QString f = dir.write(QStringLiteral("f"), content(n));
        EXPECT_EQ(md5.DigestFileToHexStr(f, 0), rfc(content(n)));
    }
}

TEST(clsMD5, KeyedFileDigests)
{
    kvtest::TempDir dir;
    clsMD5 md5;
    const QString key = QStringLiteral("Clave de prueba");
    // An empty file, or one holding only its mark, gives the digest of the key block.
    const QString empty = dir.write(QStringLiteral("empty"), QByteArray());
    EXPECT_EQ(md5.DigestFileToHexStr(empty, 0, key), rfc(keyBlock(key)));
    const QString onlyMark = dir.write(QStringLiteral("mark"), QByteArray("Z0123456789ABCDEF0123456789ABCDEF\r\n"));
    EXPECT_EQ(md5.DigestFileToHexStr(onlyMark, 35, key), rfc(keyBlock(key)));
    EXPECT_EQ(md5.strMarcaFichero(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));

    // The key block is digested ahead of the content.
    const QString f = dir.write(QStringLiteral("f"), content(200));
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, key), rfc(keyBlock(key) + content(200)));

    // A key of 70 characters digests like its first 64; an empty key is a block of blanks.
    const QString longKey = QString(64, QLatin1Char('k')) + QStringLiteral("xxxxxx");
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, longKey), md5.DigestFileToHexStr(f, 0, longKey.left(64)));
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, QString()), rfc(QByteArray(64, ' ') + content(200)));
    EXPECT_NE(md5.DigestFileToHexStr(f, 0, QString()), md5.DigestFileToHexStr(f, 0));

    // Digested lengths that are positive multiples of 64 ignore the bytes of their last block.
    QByteArray a = content(128), b = content(128);
    b[100] = static_cast<char>(b[100] ^ 0x55);
    const QString fa = dir.write(QStringLiteral("a"), a + "MARK");
    const QString fb = dir.write(QStringLiteral("b"), b + "mark");
    const QString digestA = md5.DigestFileToHexStr(fa, 4, key);
    EXPECT_EQ(md5.strMarcaFichero(), QStringLiteral("A"));
    EXPECT_EQ(md5.DigestFileToHexStr(fb, 4, key), digestA);
    EXPECT_EQ(md5.strMarcaFichero(), QStringLiteral("a"));
    EXPECT_TRUE(md5.booProcesoOK());
}

TEST(clsMD5, FileDigestDoesNotDependOnTheReadSize)
{
    kvtest::TempDir dir;
    for (int n : {0, 63, 64, 120, 121, 4096, 70000, 131072 + 57}) {
        SCOPED_TRACE(n);
        const QString f = dir.write(QStringLiteral("f"), content(n, n));
        clsMD5 reference;
        reference.setReadBufferSize(64);
        for (const std::int32_t mark : {0, 35}) {
            const QString expected = reference.DigestFileToHexStr(f, mark, QStringLiteral("k"));
            for (int size : {128, 4096, 65536, 1 << 20}) {
                clsMD5 md5;
                md5.setReadBufferSize(size);
                EXPECT_EQ(md5.DigestFileToHexStr(f, mark, QStringLiteral("k")), expected);
                EXPECT_EQ(md5.intError(), reference.intError());
            }
        }
    }
}

TEST(clsMD5, FailuresAreKeptInIntError)
{
    kvtest::TempDir dir;
    clsMD5 md5;
    (void)md5.DigestFileToHexStr(dir.file(QStringLiteral("missing")), 0);
    EXPECT_FALSE(md5.booProcesoOK());
    EXPECT_EQ(md5.intError(), vb::errFileNotFound);
    EXPECT_EQ(md5.strError(), QStringLiteral("No se ha encontrado el archivo"));

    // Shorter than the mark.
    const QString small = dir.write(QStringLiteral("small"), "abc");
    (void)md5.DigestFileToHexStr(small, 35);
    EXPECT_GT(md5.intError(), 0);

    // A mark longer than the block buffer, and one too short to trim.
    const QString f = dir.write(QStringLiteral("f"), content(300));
    (void)md5.DigestFileToHexStr(f, 65);
    EXPECT_GT(md5.intError(), 0);
    EXPECT_EQ(md5.strMarcaFichero(), QString());
    (void)md5.DigestFileToHexStr(f, 2);
    EXPECT_GT(md5.intError(), 0);
    EXPECT_EQ(md5.strMarcaFichero().size(), 2);

    // A good run clears the error.
    (void)md5.DigestFileToHexStr(f, 0);
    EXPECT_TRUE(md5.booProcesoOK());
    EXPECT_EQ(md5.strError(), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(clsMD5, ProgressIsReportedBeforeEachBlock)
{
    kvtest::TempDir dir;
    clsMD5 md5;
    Recorder progress;
    const QString f = dir.write(QStringLiteral("f"), content(129));
    const QString digest = md5.DigestFileToHexStr(f, 0, std::nullopt, &progress);
    EXPECT_EQ(progress.texts, (QStringList{QStringLiteral("33,33%"), QStringLiteral("66,67%"), QStringLiteral("100,00%")}));
    EXPECT_EQ(digest, rfc(content(129)));

    Recorder none;
    const QString empty = dir.write(QStringLiteral("e"), QByteArray());
    (void)md5.DigestFileToHexStr(empty, 0, std::nullopt, &none);
    EXPECT_TRUE(none.texts.isEmpty());

    // A receiver that fails is ignored.
    Throwing throwing;
    EXPECT_EQ(md5.DigestFileToHexStr(f, 0, std::nullopt, &throwing), digest);
    EXPECT_TRUE(md5.booProcesoOK());
}

TEST(clsMD5, CancelAsksFirst)
{
    kvtest::TempDir dir;
    const QString f = dir.write(QStringLiteral("f"), content(1000));
    {
        clsMD5 md5;
        md5.strMensajeSolicitudCancelacion = QStringLiteral("¿Cancelar la comprobación?");
        Recorder progress(&md5, 2);
        kvtest::boxes().pushAnswer(platform::vbYes);
        EXPECT_EQ(md5.DigestFileToHexStr(f, 35, std::nullopt, &progress), QString());
        EXPECT_EQ(progress.texts.size(), 2);
        EXPECT_TRUE(md5.booProcesoOK());
        EXPECT_TRUE(md5.booSolicitudCancelacion);
        EXPECT_EQ(md5.strMarcaFichero(), QString());
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("¿Cancelar la comprobación?"));
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbYesNo | platform::vbQuestion);
        EXPECT_EQ(kvtest::boxes().last().title, QString());
    }
    {
        clsMD5 md5;
        Recorder progress(&md5, 2);
        kvtest::boxes().pushAnswer(platform::vbNo);
        EXPECT_EQ(md5.DigestFileToHexStr(f, 0, std::nullopt, &progress), rfc(content(1000)));
        EXPECT_EQ(progress.texts.size(), 16);
        EXPECT_FALSE(md5.booSolicitudCancelacion);
    }
}

// Bytes in memory digest exactly as a file holding them, around every finish case: empty, short,
// 55/56/57 pending bytes, whole blocks (whose last block is never transformed), keyed or not.
TEST(clsMD5, BytesDigestAsAFileHoldingThem)
{
    kvtest::TempDir dir;
    clsMD5 md5;
    const std::optional<QString> claves[] = {std::nullopt, QString(), QStringLiteral("Clave de prueba")};
    for (int n : {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 121, 127, 128, 129, 192, 1000, 65536, 65600}) {
        const QByteArray bytes = content(n, n);
        const QString f = dir.write(QStringLiteral("b"), bytes);
        for (const auto& clave : claves) {
            SCOPED_TRACE(testing::Message() << n << " bytes, key " << (clave ? clave->toStdString() : "none"));
            const QString enFichero = md5.DigestFileToHexStr(f, 0, clave);
            EXPECT_EQ(md5.DigestBytesToHexStr(bytes, clave), enFichero);
            EXPECT_TRUE(md5.booProcesoOK());
            EXPECT_EQ(md5.strMarcaFichero(), QString());
        }
    }
}

// Bytes digested in pieces (whole blocks first, more bytes after them) give the digest of all of
// them at once, whatever the split, keyed or not.
TEST(clsMD5, BytesInPiecesDigestAsAllAtOnce)
{
    clsMD5 md5;
    const std::optional<QString> claves[] = {std::nullopt, QStringLiteral("Clave de prueba")};
    for (int n : {1, 55, 56, 57, 64, 65, 120, 121, 128, 129, 192, 1000}) {
        const QByteArray bytes = content(n, n + 3);
        for (const auto& clave : claves) {
            const QString entero = md5.DigestBytesToHexStr(bytes, clave);
            for (int bloques = 0; 64 * bloques < n; ++bloques) {
                SCOPED_TRACE(testing::Message() << n << " bytes, " << bloques << " blocks first, key "
                                                << (clave ? clave->toStdString() : "none"));
                clsMD5 piezas;
                piezas.DigestBytesBegin(clave);
                piezas.DigestBytesPart(bytes.constData(), bloques);
                EXPECT_EQ(piezas.DigestBytesEnd(bytes.constData() + 64 * bloques, n - 64 * bloques), entero);
                EXPECT_TRUE(piezas.booProcesoOK());
            }
        }
    }
}
