// The Base64 coder: RFC 4648 vectors, line breaks, the three alphabets, files and refusals.
#include "PrintCoreTestSupport.h"
#include "clsB64.h"
#include "core/cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <gtest/gtest.h>

using gxml::clsB64;

namespace {

QStringList errores(const clsB64& b64)
{
    QStringList out;
    if (b64.colErrores)
        for (const kv::Variant& v : *b64.colErrores)
            out << v.toString();
    return out;
}

QByteArray aleatorio(int n, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>(gen.bounded(256));
    return b;
}

} // namespace

TEST(clsB64, Rfc4648VectorsBothWays)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    clsB64 b64;
    ASSERT_TRUE(b64.booInicializarModoStandard());
    for (const auto& [plain, coded] : vectors) {
        SCOPED_TRACE(plain);
        QString out;
        EXPECT_TRUE(b64.booCodificarCadena(QString::fromLatin1(plain), out, true));
        EXPECT_EQ(out, QString::fromLatin1(coded));
        QString back;
        EXPECT_TRUE(b64.booDecodificarCadena(QString::fromLatin1(coded), back));
        EXPECT_EQ(back, QString::fromLatin1(plain));
    }
    EXPECT_TRUE(errores(b64).isEmpty());
}

TEST(clsB64, LineBreaks)
{
    struct Case {
        int bytes;
        QList<int> lines;
    } cases[] = {
        {57, {76}}, {58, {76, 4}}, {114, {76, 76}}, {1000, {76, 76, 76, 76, 76, 76, 76, 76, 76, 76, 76, 76, 76, 76, 76, 76, 76, 44}},
    };
    clsB64 b64;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QByteArray data = aleatorio(c.bytes, 7);
        QString out;
        ASSERT_TRUE(b64.booCodificarByteArray(data, out, true));
        const QStringList lines = out.split(QStringLiteral("\r\n"));
        QList<int> sizes;
        for (const QString& l : lines)
            sizes << int(l.size());
        EXPECT_EQ(sizes, c.lines);
        EXPECT_FALSE(out.contains(QLatin1Char('\n')) && out.count(QLatin1Char('\n')) != lines.size() - 1);
        QByteArray back;
        ASSERT_TRUE(b64.booDecodificarEnByteArray(out, back));
        EXPECT_EQ(back, data);

        // The same text through a file, in blocks.
        kvtest::TempDir dir;
        const QString in = dir.write(QStringLiteral("in.bin"), data);
        ASSERT_TRUE(b64.booCodificarFichero(in, dir.file(QStringLiteral("out.b64")), true));
        EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("out.b64"))), cp1252::encode(out));
    }
}

TEST(clsB64, PaddingAndSkippedCharacters)
{
    clsB64 b64;
    b64.booInicializarModoStandard();
    QByteArray out;
    // "=" and line ends are skipped wherever they stand; blanks and tabs too.
    ASSERT_TRUE(b64.booDecodificarEnByteArray(QStringLiteral("Zm=9v\r\nYm\nFy \t=="), out));
    EXPECT_EQ(out, QByteArray("foobar"));
    // A length of 4n+1 decodes as if the last character were absent.
    ASSERT_TRUE(b64.booDecodificarEnByteArray(QStringLiteral("Zm9vY"), out));
    EXPECT_EQ(out, QByteArray("foo"));
    // A character outside the alphabet fails with an entry, and the output text is kept.
    QString text = QStringLiteral("kept");
    EXPECT_FALSE(b64.booDecodificarCadena(QStringLiteral("Zm9v*mFy"), text));
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_EQ(errores(b64), QStringList{QStringLiteral("booDecodificarEnByteArray: Carácter no válido en el texto Base64: '*'.")});
    // Empty inputs fail with one entry.
    b64.booInicializarModoStandard();
    QString coded = QStringLiteral("x");
    EXPECT_FALSE(b64.booCodificarCadena(QString(), coded, false));
    EXPECT_EQ(coded, QString());
    EXPECT_FALSE(b64.booDecodificarCadena(QStringLiteral("=\r\n"), text));
    EXPECT_EQ(errores(b64).size(), 2);
    EXPECT_TRUE(errores(b64).at(0).startsWith(QStringLiteral("booCodificarByteArray: ")));
}

TEST(clsB64, Alphabets)
{
    const QString own = QString::fromLatin1(gxml::kAlfabetoPropioB64);
    ASSERT_EQ(own.size(), 64);
    ASSERT_EQ(QSet<QChar>(own.begin(), own.end()).size(), 64);
    EXPECT_FALSE(own.contains(QLatin1Char('=')));

    // A new coder uses the own alphabet: value v is the v-th character of it.
    clsB64 b64;
    QString out;
    ASSERT_TRUE(b64.booCodificarByteArray(QByteArray("\x00\x10\x83", 3), out, false));
    EXPECT_EQ(out, QString(own.at(0)) + own.at(1) + own.at(2) + own.at(3));

    // A caller's alphabet, blanks around it trimmed.
    const QString reversed = [] {
        QString s = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_");
        std::reverse(s.begin(), s.end());
        return s;
    }();
    ASSERT_TRUE(b64.booInicializarModoPersonalizado(QStringLiteral("  ") + reversed + QStringLiteral(" ")));
    ASSERT_TRUE(b64.booCodificarByteArray(QByteArray("\x00\x10\x83", 3), out, false));
    EXPECT_EQ(out, QString(reversed.at(0)) + reversed.at(1) + reversed.at(2) + reversed.at(3));

    struct Refusal {
        const char* name;
        QString table;
        QString entry;
    } refusals[] = {
        {"63 characters", reversed.left(63),
         QStringLiteral("booInicializarModoPersonalizado: La tabla debe tener 64 posiciones.")},
        {"65 characters", reversed + QLatin1Char('!'),
         QStringLiteral("booInicializarModoPersonalizado: La tabla debe tener 64 posiciones.")},
        {"repeated", reversed.left(63) + reversed.at(0), {}},
        {"pad character", reversed.left(63) + QLatin1Char('='), {}},
        {"line feed", reversed.left(32) + QLatin1Char('\n') + reversed.mid(33), {}},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        clsB64 coder;
        coder.booInicializarModoPersonalizado(reversed);
        EXPECT_FALSE(coder.booInicializarModoPersonalizado(r.table));
        ASSERT_EQ(errores(coder).size(), 1);
        if (!r.entry.isEmpty())
            EXPECT_EQ(errores(coder).at(0), r.entry);
        else
            EXPECT_TRUE(errores(coder).at(0).startsWith(QStringLiteral("booInicializarModoPersonalizado: La tabla no admite")));
        // The previous alphabet stays in force.
        ASSERT_TRUE(coder.booCodificarByteArray(QByteArray("\x00", 1), out, false));
        EXPECT_EQ(out, QString(reversed.at(0)) + reversed.at(0) + QStringLiteral("=="));
    }
}

TEST(clsB64, FilesRoundTripInEveryAlphabet)
{
    kvtest::TempDir dir;
    const QByteArray data = aleatorio(1 << 20, 42);
    const QString in = dir.write(QStringLiteral("in.bin"), data);
    for (int mode = 0; mode < 3; ++mode) {
        for (bool lines : {true, false}) {
            SCOPED_TRACE(mode * 10 + lines);
            clsB64 b64;
            if (mode == 1)
                b64.booInicializarModoStandard();
            if (mode == 2) {
                ASSERT_TRUE(b64.booInicializarModoPersonalizado(
                    QStringLiteral("zyxwvutsrqponmlkjihgfedcbaZYXWVUTSRQPONMLKJIHGFEDCBA9876543210.,")));
            }
            const QString coded = dir.file(QStringLiteral("coded.b64"));
            const QString back = dir.file(QStringLiteral("back.bin"));
            ASSERT_TRUE(b64.booCodificarFichero(in, coded, lines));
            ASSERT_TRUE(b64.booDecodificarFichero(coded, back));
            EXPECT_EQ(kvtest::readAll(back), data);
            if (mode == 1) {
                QByteArray expected = data.toBase64();
                if (lines)
                    for (qsizetype at = 76; at < expected.size(); at += 78)
                        expected.insert(at, "\r\n");
                EXPECT_EQ(kvtest::readAll(coded), expected);
            }
            EXPECT_TRUE(errores(b64).isEmpty());
        }
    }
}

TEST(clsB64, FileEdgeCases)
{
    kvtest::TempDir dir;
    clsB64 b64;
    // Empty files both ways.
    const QString empty = dir.write(QStringLiteral("empty"), QByteArray());
    ASSERT_TRUE(b64.booCodificarFichero(empty, dir.file(QStringLiteral("e.b64")), true));
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("e.b64"))), QByteArray());
    ASSERT_TRUE(b64.booDecodificarFichero(empty, dir.file(QStringLiteral("e.bin"))));
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("e.bin"))), QByteArray());

    // A Base64 file whose last 4000-byte block holds only pad characters still decodes.
    b64.booInicializarModoStandard();
    const QByteArray data = aleatorio(2999 + 1, 3); // 4000 characters, no padding...
    QByteArray coded = data.left(2999).toBase64();   // ...3999 + 1 pad
    coded.append(QByteArray(4000 - coded.size() % 4000, '='));
    coded.append("==");
    const QString padded = dir.write(QStringLiteral("padded.b64"), coded);
    ASSERT_TRUE(b64.booDecodificarFichero(padded, dir.file(QStringLiteral("p.bin"))));
    EXPECT_EQ(kvtest::readAll(dir.file(QStringLiteral("p.bin"))), data.left(2999));

    // An existing read-only output is replaced.
    const QString in = dir.write(QStringLiteral("in"), "abc");
    const QString out = dir.write(QStringLiteral("ro.b64"), "old");
    QFile(out).setPermissions(QFileDevice::ReadOwner);
    ASSERT_TRUE(b64.booCodificarFichero(in, out, false));
    EXPECT_EQ(kvtest::readAll(out), QByteArray("YWJj"));

    // A missing input: the output has been deleted and none is made.
    const QString missing = dir.file(QStringLiteral("missing"));
    ASSERT_FALSE(b64.booCodificarFichero(missing, out, false));
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_EQ(errores(b64).last(), QStringLiteral("booCodificarFichero: No se encuentra: ") + missing);
    ASSERT_FALSE(b64.booDecodificarFichero(missing, out));
    EXPECT_EQ(errores(b64).last(), QStringLiteral("booDecodificarFichero: No se encuentra: ") + missing);

    // The output may not be the input: nothing is deleted.
    ASSERT_FALSE(b64.booCodificarFichero(in, in, false));
    EXPECT_EQ(kvtest::readAll(in), QByteArray("abc"));
    EXPECT_EQ(errores(b64).last(), QStringLiteral("booCodificarFichero: El fichero de salida no puede ser el de entrada: ") + in);
    ASSERT_FALSE(b64.booDecodificarFichero(in, dir.path() + QStringLiteral("/./in")));
    EXPECT_EQ(kvtest::readAll(in), QByteArray("abc"));

    // A foreign character in a Base64 file fails.
    const QString bad = dir.write(QStringLiteral("bad.b64"), "YWJj*WJj");
    EXPECT_FALSE(b64.booDecodificarFichero(bad, dir.file(QStringLiteral("bad.bin"))));
    EXPECT_TRUE(errores(b64).last().startsWith(QStringLiteral("booDecodificarEnByteArray: ")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
