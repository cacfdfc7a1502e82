// Temporary and unique files.
#include "clsFicheroTemporal.h"
#include "clsFicheroUnico.h"

#include "GeneralTestSupport.h"
#include "TestSupport.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using eg41::clsFicheroTemporal;
using eg41::clsFicheroUnico;

namespace {

// Points the temporary folder at a test folder for the life of the object.
class TempFolder {
public:
    // m_dir is built before this body runs, so its path is ready to be set. The setting belongs to
    // the platform layer and not to one object, so a test declares this helper before it asks for
    // a temporary file.
    TempFolder() { platform::setFolder(platform::Folder::Temp, m_dir.path()); }
    // Runs before m_dir is destroyed, so the setting changes while the folder is still there.
    ~TempFolder() { platform::setFolder(platform::Folder::Temp, QString()); }
    const kvtest::TempDir& dir() const { return m_dir; }

private:
    kvtest::TempDir m_dir;
};

} // namespace

TEST(FicheroTemporal, CreatesAndDeletesItsFile)
{
    TempFolder temp;
    clsFicheroTemporal t;
    EXPECT_FALSE(t.booCreado());
    // There is no name to create again until strCrear has succeeded.
    EXPECT_FALSE(t.booReCrear());
    const QString path = t.strCrear();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(temp.dir().path()).absolutePath());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^_\\$\\$[0-9A-F]{4}\\.TMP$")).match(QFileInfo(path).fileName()).hasMatch())
        << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(t.strNF_Temporal(), path);
    EXPECT_TRUE(t.booCreado());
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);

    {
        // The inner block closes the file, so the four bytes are on disk before booReCrear has to
        // empty it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("data");
    }
    EXPECT_TRUE(t.booReCrear());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    QFile::remove(path);
    // The name outlives the file: with the file gone, booReCrear makes it again at the same path.
    EXPECT_TRUE(t.booReCrear());
    EXPECT_TRUE(QFileInfo::exists(path));

    t.Borrar();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(t.booCreado());
    EXPECT_EQ(t.strNF_Temporal(), QString());
}

TEST(FicheroTemporal, FolderPrefixAndIndex)
{
    kvtest::TempDir first;
    kvtest::TempDir second;
    clsFicheroTemporal t;
    const QString a = t.strCrear(first.path(), QStringLiteral("LIS"));
    ASSERT_FALSE(a.isEmpty());
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QLatin1String("LIS")));
    // The folder of the first call stays; the old file is forgotten, not deleted.
    const QString b = t.strCrear(second.path(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(QFileInfo(b).absolutePath(), QDir(first.path()).absolutePath());
    // Prefixes are cut to three characters, ABCDEF to ABC; a shorter one such as XY is not filled.
    EXPECT_TRUE(QFileInfo(b).fileName().startsWith(QLatin1String("ABC")));
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo::exists(a));
    EXPECT_EQ(t.strPath(), first.path());

    // A given number builds the name without creating the file.
    const QString c = t.strCrear(std::nullopt, QStringLiteral("XY"), std::int16_t(0x1A));
    // 0x1A becomes four hexadecimal digits, 001A, after the prefix.
    EXPECT_EQ(QFileInfo(c).fileName(), QStringLiteral("XY001A.TMP"));
    EXPECT_FALSE(QFileInfo::exists(c));

    // Many calls never repeat a name.
    QSet<QString> names;
    for (int i = 0; i < 50; ++i)
        names.insert(t.strCrear());
    EXPECT_EQ(names.size(), 50);

    clsFicheroTemporal missing;
    EXPECT_EQ(missing.strCrear(first.file(QStringLiteral("no/such"))), QString());
    EXPECT_FALSE(missing.booCreado());
}

TEST(FicheroTemporal, DestroyingDoesNotDelete)
{
    TempFolder temp;
    QString path;
    {
        clsFicheroTemporal t;
        path = t.strCrear();
    }
    // Leaving the scope keeps the file; removal takes a call to Borrar.
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(FicheroUnico, SettingsAndRefusals)
{
    kvtest::TempDir dir;
    clsFicheroUnico u;
    // One object runs through the rows in order. A leading dot is added when absent, and an inner
    // dot passes only without a leading one: "a.b" gives ".a.b", while ".a.b" is refused and the
    // extension still reads ".dat" as in the row before.
    const struct {
        const char* ext;
        const char* stored;
    } exts[] = { { "txt", ".txt" }, { ".dat", ".dat" }, { ".", ".dat" }, { ".a.b", ".dat" }, { "  ", ".dat" },
        { "a.b", ".a.b" } };
    for (const auto& e : exts) {
        u.strFileExt(QString::fromLatin1(e.ext));
        EXPECT_EQ(u.strFileExt(), QString::fromLatin1(e.stored)) << e.ext;
    }
    u.strPath(QStringLiteral("   "));
    EXPECT_EQ(u.strPath(), QString());
    u.strPath(QLatin1Char(' ') + dir.path() + QLatin1Char(' '));
    EXPECT_EQ(u.strPath(), dir.path() + QLatin1Char('/'));

    // The number is the length of prefix plus counter, so it must exceed the prefix length: U with
    // 5 leaves four digits, UUU with 3 leaves none.
    EXPECT_EQ(u.strCrear(std::nullopt, QStringLiteral("U"), std::int16_t(0)), QString());
    EXPECT_EQ(u.strCrear(std::nullopt, QStringLiteral("UUU"), std::int16_t(3)), QString());
    clsFicheroUnico noFolder;
    EXPECT_EQ(noFolder.strCrear(std::nullopt, QStringLiteral("U"), std::int16_t(5)), QString());
    EXPECT_EQ(noFolder.strCrear(dir.file(QStringLiteral("missing")), QStringLiteral("U"), std::int16_t(5)), QString());
    EXPECT_EQ(
        noFolder.strCrear(dir.write(QStringLiteral("plain"), "x"), QStringLiteral("U"), std::int16_t(5)), QString());
    EXPECT_FALSE(u.booAbierto());
}

TEST(FicheroUnico, HoldersGetSuccessiveCountersAndFreeThem)
{
    kvtest::TempDir dir;
    auto first = std::make_unique<clsFicheroUnico>();
    const QString a = first->strCrear(dir.path(), QStringLiteral("U"), std::int16_t(5), QStringLiteral("txt"));
    EXPECT_EQ(a, dir.path() + QStringLiteral("/U0000.txt"));
    EXPECT_TRUE(first->booAbierto());
    EXPECT_EQ(first->strCodigo(), QStringLiteral("0000"));
    EXPECT_EQ(first->strFileName(), QStringLiteral("U0000.txt"));
    EXPECT_EQ(first->strCrear(), QString()); // already open

    clsFicheroUnico second;
    EXPECT_EQ(second.strCrear(dir.path(), QStringLiteral("U"), std::int16_t(5), QStringLiteral("txt")),
        dir.path() + QStringLiteral("/U0001.txt"));
    clsFicheroUnico fromFive;
    // The last argument is the counter to start from, so 0002 to 0004 are passed over though free.
    EXPECT_EQ(fromFive.strCrear(dir.path(), QStringLiteral("U"), std::int16_t(5), QStringLiteral("txt"), 5),
        dir.path() + QStringLiteral("/U0005.txt"));

    first.reset();
    EXPECT_FALSE(QFileInfo::exists(a));
    clsFicheroUnico third;
    // Destroying the first holder deleted U0000.txt, and the search starts at 0 again, so the
    // freed name comes back before 0002.
    EXPECT_EQ(third.strCrear(dir.path(), QStringLiteral("U"), std::int16_t(5), QStringLiteral("txt")), a);
    EXPECT_TRUE(QFileInfo::exists(a));
}

TEST(FicheroUnico, NeverTouchesAFileAnotherHolds)
{
    kvtest::TempDir dir;
    clsFicheroUnico holder;
    const QString held = holder.strCrear(dir.path(), QStringLiteral("U"), std::int16_t(3), QStringLiteral("lck"));
    ASSERT_FALSE(held.isEmpty());
    {
        // Writes through a separate handle, which leaves content whose loss would show if another
        // request emptied the file.
        QFile f(held);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("holder's data");
    }
    // A second request must not empty the held file on its way to the next name.
    clsFicheroUnico other;
    EXPECT_EQ(other.strCrear(dir.path(), QStringLiteral("U"), std::int16_t(3), QStringLiteral("lck")),
        dir.path() + QStringLiteral("/U01.lck"));
    EXPECT_EQ(kvtest::readAll(held), QByteArray("holder's data"));

    // A name given up by a close and taken by another holder is not deleted by the first one.
    holder.booCerrar();
    EXPECT_FALSE(holder.booAbierto());
    // Closing gives up the hold but keeps the name readable and the file on disk.
    EXPECT_EQ(holder.strFileName(), QStringLiteral("U00.lck"));
    auto taker = std::make_unique<clsFicheroUnico>();
    EXPECT_EQ(taker->strCrear(dir.path(), QStringLiteral("U"), std::int16_t(3), QStringLiteral("lck")), held);
    EXPECT_EQ(QFileInfo(held).size(), 0); // a left-over file is taken and emptied
    // The holder's name still matches this file, but it no longer holds it, so the delete must
    // leave it alone.
    holder.booBorrar();
    EXPECT_TRUE(QFileInfo::exists(held));
    taker.reset();
    EXPECT_FALSE(QFileInfo::exists(held));
}

TEST(FicheroUnico, EveryCounterTaken)
{
    kvtest::TempDir dir;
    // Keeps the ten holders alive; destroying one would free its counter.
    std::vector<std::unique_ptr<clsFicheroUnico>> all;
    for (int i = 0; i < 10; ++i) {
        all.push_back(std::make_unique<clsFicheroUnico>());
        EXPECT_EQ(all.back()->strCrear(dir.path(), QStringLiteral("Q"), std::int16_t(2)),
            dir.path() + QStringLiteral("/Q") + QString::number(i));
    }
    clsFicheroUnico eleventh;
    // Length 2 with prefix Q leaves one digit, 0 to 9. With all ten taken the answer is an empty
    // path, not a longer number.
    EXPECT_EQ(eleventh.strCrear(dir.path(), QStringLiteral("Q"), std::int16_t(2)), QString());
}

TEST(FicheroUnico, ProcessesAskingAtOnceGetDifferentFiles)
{
    kvtest::TempDir dir;
    const QStringList args { dir.path(), QStringLiteral("P"), QStringLiteral("4"), QStringLiteral("tmp") };
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 4; ++i) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(QStringLiteral(GENERAL_UNIQUE_HELPER), args);
    }
    clsFicheroUnico mine;
    // Asked while the copies are starting, so five requests may overlap on the same folder.
    const QString own = mine.strCrear(dir.path(), QStringLiteral("P"), std::int16_t(4), QStringLiteral("tmp"));
    QSet<QString> paths { own };
    for (auto& p : copies) {
        ASSERT_TRUE(p->waitForStarted(5000));
        // Output may arrive in pieces, so the loop waits until a whole line is there.
        while (!p->canReadLine())
            ASSERT_TRUE(p->waitForReadyRead(10000));
        const QString path = QString::fromLocal8Bit(p->readLine()).trimmed();
        ASSERT_FALSE(path.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(path));
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), 5);
    // Length 4 less the prefix P leaves three digits, so the five names must be P000 to P004,
    // whoever won which, with no number skipped.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(paths.contains(dir.path() + QStringLiteral("/P%1.tmp").arg(i, 3, 10, QLatin1Char('0'))));
    // Each copy deletes its file when it ends.
    for (auto& p : copies) {
        // End of input is the only signal the test gives a copy to finish, so it comes after the
        // checks that need the files to exist.
        p->closeWriteChannel();
        ASSERT_TRUE(p->waitForFinished(10000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    paths.remove(own);
    for (const QString& path : paths)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    // mine is still alive, so its file must outlast the copies.
    EXPECT_TRUE(QFileInfo::exists(own));
}
