// Temporary file names: new, empty, private files named ZEL*.TMP.
#include "clsFicTemporal.h"

#include "TestSupport.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Each test gets its own temporary folder. TearDown sets an empty path because the folder setting
// outlives the fixture, whereas m_dir belongs to it.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override { platform::setFolder(platform::Folder::Temp, m_dir.path()); }
    void TearDown() override { platform::setFolder(platform::Folder::Temp, {}); }
    kvtest::TempDir m_dir;
};

} // namespace

TEST_F(TempFolder, TwoCallsGiveTwoExistingEmptyPrivateFiles)
{
    gdll::clsFicTemporal t;
    EXPECT_EQ(t.strGetTempPath(), m_dir.path() + QLatin1Char('/'));
    const QString a = t.strCrear();
    const QString b = t.strCrear();
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    // A caller may ask for several names before using one, so the first file must still count as
    // taken.
    EXPECT_NE(a, b);
    for (const QString& p : {a, b}) {
        SCOPED_TRACE(p.toStdString());
        const QFileInfo info(p);
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(info.absolutePath(), QFileInfo(m_dir.path()).absoluteFilePath());
        EXPECT_TRUE(info.fileName().startsWith(QLatin1String("ZEL")));
        EXPECT_TRUE(info.fileName().endsWith(QLatin1String(".TMP")));
        // Just the read and write bits of group and others are masked; the owner's bits and the
        // execute bits may vary.
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                  QFile::Permissions());
    }
}

// The folder is changed after t is constructed, so strCrear has to look it up when called and not
// keep an earlier one.
TEST_F(TempFolder, AFileInPlaceOfTheFolderGivesEmptyTextWithoutAMessage)
{
    gdll::clsFicTemporal t;
    const QString file = m_dir.write(QStringLiteral("plain"), "x");
    platform::setFolder(platform::Folder::Temp, file);
    EXPECT_EQ(t.strCrear(), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(TempFolder, UnwritableFolderGivesEmptyText)
{
    gdll::clsFicTemporal t;
    // /proc refuses new files even to the superuser.
    platform::setFolder(platform::Folder::Temp, QStringLiteral("/proc"));
    EXPECT_EQ(t.strCrear(), QString());
    // The superuser ignores permission bits, so a read-only folder would accept the file and the
    // check would fail.
    if (::geteuid() != 0) {
        const QString ro = m_dir.file(QStringLiteral("ro"));
        ASSERT_TRUE(QDir().mkdir(ro));
        QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
        platform::setFolder(platform::Folder::Temp, ro);
        EXPECT_EQ(t.strCrear(), QString());
        // If strCrear did leave a file in it, the folder needs its write bit back before that file
        // can be deleted.
        QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
