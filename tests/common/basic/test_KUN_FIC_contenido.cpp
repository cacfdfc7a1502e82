// File contents: append, split, compare.
#include "FicTestSupport.h"
#include "KUN_FIC.h"
#include "core/cp1252.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Bytes 0..255 repeated: every block boundary shows in the content.
QByteArray bytes(int n, int seed = 0)
{
    QByteArray b(n, '\0');
    // 7 and 256 share no factor, so 256 steps pass through every byte value once before repeating:
    // 0, 7, 14, and at i = 37, 259 & 0xff = 3. As 5000 is no multiple of 256, blocks of that size
    // that were swapped, lost or doubled give different bytes.
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 7 + seed) & 0xff);
    return b;
}

} // namespace

TEST(KunFicContenido, AppendCopiesEveryBlockInOrder)
{
    // The sizes sit just below, on and above 5000, and 12345 makes two such stretches plus 2345
    // bytes. Size 0 must succeed and leave only the head.
    for (const int size : {0, 1, 4999, 5000, 5001, 12345}) {
        SCOPED_TRACE(size);
        kvtest::TempDir dir;
        const QByteArray head("HEAD\r\n");
        const QString dst = dir.write(QStringLiteral("dst.bin"), head);
        const QString src = dir.write(QStringLiteral("src.bin"), bytes(size));
        EXPECT_TRUE(kun::booAgregarFichero(dst, src));
        EXPECT_EQ(kvtest::readAll(dst), head + bytes(size));
        EXPECT_EQ(kvtest::readAll(src), bytes(size));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFicContenido, AppendCreatesDestinationAndReportsFailures)
{
    kvtest::TempDir dir;
    const QString src = dir.write(QStringLiteral("src.bin"), bytes(7000));
    const QString dst = dir.file(QStringLiteral("new.bin"));
    // The destination does not exist yet: appending creates it, so callers need no empty file to
    // start from.
    EXPECT_TRUE(kun::booAgregarFichero(dst, src));
    EXPECT_EQ(kvtest::readAll(dst), bytes(7000));

    // A missing source is a failure and is not created.
    const QString missing = dir.file(QStringLiteral("missing.bin"));
    EXPECT_FALSE(kun::booAgregarFichero(dst, missing));
    EXPECT_FALSE(QFileInfo::exists(missing));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booAgregarFichero"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se ha encontrado el archivo"));
    // A failed append leaves what the destination already held.
    EXPECT_EQ(kvtest::readAll(dst), bytes(7000));

    // A destination in a folder where nothing can be written.
    kvtest::boxes().clear();
    const QString locked = fictest::carpetaBloqueada(dir);
    EXPECT_FALSE(kun::booAgregarFichero(locked + QStringLiteral("/nuevo.bin"), src));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booAgregarFichero"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error de acceso a la ruta o el archivo"));
    fictest::desbloquear(locked);
}

TEST(KunFicContenido, SplitTakesTheLeadingTextOff)
{
    struct Case {
        int size;
        int length;
        int leading;
    };
    // The text is taken only if the file holds at least the asked length. With 60 bytes and length
    // 100 nothing is taken and all 60 go to the destination, still with true. With 100 and 100
    // everything is taken and an empty destination remains.
    const Case cases[] = {{250, 100, 100}, {100, 100, 100}, {60, 100, 0}, {0, 100, 0}, {250, 0, 0}, {1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("size %1 length %2").arg(c.size).arg(c.length).toStdString());
        kvtest::TempDir dir;
        const QByteArray content = bytes(c.size, 0x41);
        const QString src = dir.write(QStringLiteral("src.bin"), content);
        // Both outputs start with old content, so a row that takes nothing also proves that they
        // are replaced and not left over.
        const QString dst = dir.write(QStringLiteral("dst.bin"), "an older destination");
        QString leading = QStringLiteral("old");
        EXPECT_TRUE(kun::booExtraerCadenaFichero(src, dst, c.length, leading));
        // The leading part comes back as text, one character for each byte. It is encoded again to
        // compare bytes, and the size check makes sure none was merged or dropped.
        EXPECT_EQ(cp1252::encode(leading), content.left(c.leading));
        EXPECT_EQ(leading.size(), c.leading);
        // An empty rest must still be a file; this tells it from a destination that was never
        // made.
        ASSERT_TRUE(QFileInfo::exists(dst));
        EXPECT_EQ(kvtest::readAll(dst), content.mid(c.leading));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(KunFicContenido, SplitIntoPartsAndJoinBackIsByteIdentical)
{
    kvtest::TempDir dir;
    const QByteArray original = bytes(1234, 3);
    QString rest = dir.write(QStringLiteral("original.bin"), original);
    // Take parts of 300 bytes off the front until the rest is shorter than a part.
    QStringList parts;
    // The loop has no condition of its own: the rest shrinks by 300 each round until a call
    // returns no text. 1234 bytes give four full parts and a rest of 34, hence the 5 parts
    // expected below.
    for (int i = 0;; ++i) {
        QString leading;
        // Each round needs a new name, because the destination of one call is the source of the
        // next.
        const QString next = dir.file(QStringLiteral("rest%1.bin").arg(i));
        ASSERT_TRUE(kun::booExtraerCadenaFichero(rest, next, 300, leading));
        // No text means that the rest was shorter than a part. The call has then copied it whole
        // to next, which becomes the last part.
        if (leading.isEmpty()) {
            parts.append(next);
            break;
        }
        parts.append(dir.write(QStringLiteral("part%1.bin").arg(i), cp1252::encode(leading)));
        rest = next;
    }
    EXPECT_EQ(parts.size(), 5);
    const QString joined = dir.file(QStringLiteral("joined.bin"));
    // Order matters here: the first append creates the joined file and the others add to its end.
    for (const QString& part : parts)
        ASSERT_TRUE(kun::booAgregarFichero(joined, part));
    QString verdict, detail;
    EXPECT_TRUE(kun::booCompararFicheros(dir.file(QStringLiteral("original.bin")), joined, verdict, detail));
    EXPECT_EQ(verdict, QStringLiteral("Iguales"));
    EXPECT_EQ(kvtest::readAll(joined), original);
}

TEST(KunFicContenido, SplitFailuresStillDeleteTheDestination)
{
    kvtest::TempDir dir;
    const QString dst = dir.write(QStringLiteral("dst.bin"), "old");
    QString leading;
    EXPECT_FALSE(kun::booExtraerCadenaFichero(dir.file(QStringLiteral("missing")), dst, 100, leading));
    // The old destination is gone although the source was never found, so callers cannot count on
    // it after a failure.
    EXPECT_FALSE(QFileInfo::exists(dst));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booExtraerCadenaFichero"));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se ha encontrado el archivo"));

    // Length 0 copies through booCopiarFichero, whose box it is.
    kvtest::boxes().clear();
    EXPECT_FALSE(kun::booExtraerCadenaFichero(dir.file(QStringLiteral("missing")), dst, 0, leading));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Funciones generales de ficheros:booCopiarFichero"));

    kvtest::boxes().clear();
    const QString src = dir.write(QStringLiteral("src.bin"), bytes(10));
    // The source exists this time, so the negative length alone causes the failure, and the box
    // carries this function's own title.
    EXPECT_FALSE(kun::booExtraerCadenaFichero(src, dst, -1, leading));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booExtraerCadenaFichero"));
}

TEST(KunFicContenido, CompareCases)
{
    kvtest::TempDir dir;
    const QString a = dir.write(QStringLiteral("a.bin"), bytes(12345));
    QByteArray lastDiffers = bytes(12345);
    // Flips one bit of the last byte: the sizes stay equal, and only a comparison that reads to
    // the very end finds the difference.
    lastDiffers[12344] = static_cast<char>(lastDiffers[12344] ^ 1);
    QByteArray caseDiffers = bytes(12345);
    // The two files differ only in the case of one letter, which a comparison of text without case
    // would call equal.
    caseDiffers[10] = 'a';
    QByteArray caseOther = caseDiffers;
    caseOther[10] = 'A';
    const QString b = dir.write(QStringLiteral("b.bin"), lastDiffers);
    const QString c = dir.write(QStringLiteral("c.bin"), bytes(12344));
    const QString same = dir.write(QStringLiteral("same.bin"), bytes(12345));
    const QString e1 = dir.write(QStringLiteral("e1.bin"), {});
    const QString e2 = dir.write(QStringLiteral("e2.bin"), {});
    const QString lower = dir.write(QStringLiteral("lower.bin"), caseDiffers);
    const QString upper = dir.write(QStringLiteral("upper.bin"), caseOther);
    const QString missing = dir.file(QStringLiteral("missing.bin"));

    struct Case {
        QString first;
        QString second;
        bool result;
        QString verdict;
        QString detail;
    };
    // The result is false both for files that differ and for a file not found; only the verdict
    // tells them apart. The detail names the missing path, whichever side it is on.
    const Case cases[] = {
        {a, a, true, "Iguales", ""},
        {a, same, true, "Iguales", ""},
        {e1, e2, true, "Iguales", ""},
        {a, b, false, "Diferentes", "Contenido diferente"},
        {lower, upper, false, "Diferentes", "Contenido diferente"},
        {a, c, false, "Diferentes", QStringLiteral("Tamaño diferente")},
        {a, missing, false, "Error", "No se encuentra " + missing},
        {missing, a, false, "Error", "No se encuentra " + missing},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE((QFileInfo(k.first).fileName() + " " + QFileInfo(k.second).fileName()).toStdString());
        // Filled beforehand so that the equal rows prove the detail is emptied, not just left
        // alone.
        QString verdict = QStringLiteral("x"), detail = QStringLiteral("x");
        EXPECT_EQ(kun::booCompararFicheros(k.first, k.second, verdict, detail), k.result);
        EXPECT_EQ(verdict, k.verdict);
        EXPECT_EQ(detail, k.detail);
    }
    // Even a missing file opens no box here, unlike in append and split: the caller has to show
    // the verdict itself.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
