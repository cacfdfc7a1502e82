// Opening databases: shared, exclusive and read-only opens, in one process and across two.
#include "DaoDatabase.h"
#include "DaoLock.h"
#include "LockHolder.h"
#include "StorageFixture.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

using storagetest::Holder;
using storagetest::makeSampleDatabase;

namespace {

// The engine error number an open raises, 0 when it opens.
int openError(const QString& path, bool exclusive, bool readOnly, dao::DatabasePtr* keep = nullptr)
{
    try {
        dao::DatabasePtr db = dao::Database::open(path, exclusive, readOnly);
        if (keep)
            *keep = db;
        return 0;
    } catch (const vb::Error& e) {
        return e.number();
    }
}

} // namespace

TEST(DaoOpen, ExclusiveAndSharedConflictWithinOneProcess)
{
    kvtest::TempDir dir;
    const QString path = makeSampleDatabase(dir);
    struct Case {
        const char* name;
        bool firstExclusive;
        bool secondExclusive;
        bool secondReadOnly;
        int expected;
    } cases[] = {
        {"shared then shared", false, false, false, 0},
        {"shared then read-only shared", false, false, true, 0},
        {"shared then exclusive", false, true, false, dao::errHeldExclusively},
        {"exclusive then shared", true, false, false, dao::errHeldExclusively},
        {"exclusive then read-only shared", true, false, true, dao::errHeldExclusively},
        {"exclusive then exclusive", true, true, false, dao::errHeldExclusively},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dao::DatabasePtr first;
        ASSERT_EQ(openError(path, c.firstExclusive, false, &first), 0);
        EXPECT_EQ(openError(path, c.secondExclusive, c.secondReadOnly), c.expected);
        first->close();
        // Once the first is closed, the second open succeeds.
        EXPECT_EQ(openError(path, c.secondExclusive, c.secondReadOnly), 0);
    }
}

TEST(DaoOpen, LocksHoldAcrossTwoProcesses)
{
    kvtest::TempDir dir;
    const QString path = makeSampleDatabase(dir);
    {
        Holder other(path, true);
        ASSERT_EQ(other.answer(), QStringLiteral("OPEN"));
        EXPECT_EQ(openError(path, false, false), dao::errHeldExclusively);
        EXPECT_EQ(openError(path, true, true), dao::errHeldExclusively);
        other.stop();
        EXPECT_EQ(openError(path, true, false), 0);
    }
    {
        Holder other(path, false);
        ASSERT_EQ(other.answer(), QStringLiteral("OPEN"));
        EXPECT_EQ(openError(path, false, false), 0);  // two shared opens
        EXPECT_EQ(openError(path, true, false), dao::errHeldExclusively);
    }
    {
        dao::DatabasePtr mine = dao::Database::open(path, true, false);
        Holder other(path, false);
        EXPECT_EQ(other.answer(), QStringLiteral("ERR 3356"));
    }
    {
        dao::DatabasePtr mine = dao::Database::open(path, false, false);
        Holder other(path, false);
        EXPECT_EQ(other.answer(), QStringLiteral("OPEN"));
        Holder third(path, true);
        EXPECT_EQ(third.answer(), QStringLiteral("ERR 3356"));
    }
}

// A connection turned exclusive and back in place keeps its hold of the file all along: a refused
// request leaves it shared, so no other opener is granted the file in between.
TEST(DaoOpen, ChangeHoldInPlace)
{
    kvtest::TempDir dir;
    const QString path = makeSampleDatabase(dir);
    dao::DatabasePtr mine = dao::Database::open(path, false, false);
    {
        Holder other(path, false);
        ASSERT_EQ(other.answer(), QStringLiteral("OPEN"));
        EXPECT_FALSE(mine->changeHold(true));
        EXPECT_FALSE(mine->isExclusive());
        // Still held shared: another process's exclusive open is refused.
        Holder third(path, true);
        EXPECT_EQ(third.answer(), QStringLiteral("ERR 3356"));
    }
    ASSERT_TRUE(mine->changeHold(true));
    EXPECT_TRUE(mine->isExclusive());
    EXPECT_TRUE(mine->changeHold(true));
    {
        Holder other(path, false);
        EXPECT_EQ(other.answer(), QStringLiteral("ERR 3356"));
    }
    EXPECT_EQ(openError(path, false, true), dao::errHeldExclusively);
    mine->execute(QStringLiteral("CREATE TABLE T_HOLD (A)"));  // the connection itself still works
    ASSERT_TRUE(mine->changeHold(false));
    EXPECT_FALSE(mine->isExclusive());
    {
        Holder other(path, false);
        EXPECT_EQ(other.answer(), QStringLiteral("OPEN"));
        Holder third(path, true);
        EXPECT_EQ(third.answer(), QStringLiteral("ERR 3356"));
    }
    // A read-only connection has no hold to change.
    dao::DatabasePtr lector = dao::Database::open(path, false, true);
    EXPECT_FALSE(lector->changeHold(true));
    mine->close();
    EXPECT_FALSE(mine->changeHold(true));
}

// The lock file is read and write for every user whatever the umask, so that another user of a
// shared work folder can open the database exclusively.
TEST(DaoOpen, LockFileIsWritableForEveryUser)
{
    kvtest::TempDir dir;
    const QString path = makeSampleDatabase(dir);
    const QString lock = dao::FileLock::sidecarPath(path);
    QFile::remove(lock);
    const mode_t before = ::umask(022);
    dao::DatabasePtr db;
    try {
        db = dao::Database::open(path, false, false);
    } catch (const vb::Error& e) {
        ADD_FAILURE() << e.number() << " " << e.description().toStdString();
    }
    struct stat st = {};
    EXPECT_EQ(::stat(QFile::encodeName(lock).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    db.reset();
    // One left narrower by an older run is widened by its owner's next open.
    ::chmod(QFile::encodeName(lock).constData(), 0600);
    (void)dao::Database::open(path, true, false);
    EXPECT_EQ(::stat(QFile::encodeName(lock).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    ::umask(before);
}

TEST(DaoOpen, MissingFileAndNotADatabase)
{
    kvtest::TempDir dir;
    const QString text = dir.write(QStringLiteral("NOTES.MDB"), QByteArray("Standard Jet DB, but not really\n"));
    const QString empty = dir.write(QStringLiteral("EMPTY.MDB"), QByteArray());
    EXPECT_EQ(openError(dir.file(QStringLiteral("MISSING.MDB")), false, false), dao::errFileNotFound);
    EXPECT_EQ(openError(text, false, false), dao::errUnrecognizedFormat);
    EXPECT_EQ(openError(text, false, true), dao::errUnrecognizedFormat);
    EXPECT_EQ(openError(empty, false, false), dao::errUnrecognizedFormat);
    try {
        dao::Database::open(dir.file(QStringLiteral("MISSING.MDB")), false, false);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_TRUE(e.description().contains(dir.file(QStringLiteral("MISSING.MDB"))));
    }
    // A failed open leaves no lock behind.
    const QString good = makeSampleDatabase(dir);
    EXPECT_EQ(openError(good, true, false), 0);
}

TEST(DaoOpen, NewDatabaseReopensEvenWhenLeftEmpty)
{
    kvtest::TempDir dir;
    const QString path = dir.file(QStringLiteral("NUEVA.MDB"));
    dao::Database::create(path)->close();
    // Created and closed without a table: still a database, with nothing in it.
    dao::DatabasePtr db;
    ASSERT_EQ(openError(path, false, false, &db), 0);
    EXPECT_TRUE(db->tableNames().isEmpty());
    db->close();
    // Creating over an existing file is refused and leaves the file as it was.
    const QByteArray before = kvtest::readAll(path);
    try {
        dao::Database::create(path);
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::errDatabaseExists);
    }
    EXPECT_EQ(kvtest::readAll(path), before);
}

TEST(DaoOpen, ConnectionUsesRollbackJournalAndReadOnlyRefusesWrites)
{
    kvtest::TempDir dir;
    const QString path = makeSampleDatabase(dir);
    const dao::DatabasePtr db = dao::Database::open(path, false, false);
    const auto mode = db->openRecordset(QStringLiteral("PRAGMA journal_mode"));
    EXPECT_EQ(mode->value(0).toString().toLower(), QStringLiteral("delete"));
    const auto sync = db->openRecordset(QStringLiteral("PRAGMA synchronous"));
    EXPECT_EQ(sync->value(0).toLong(), 2);  // FULL
    db->close();

    const dao::DatabasePtr ro = dao::Database::open(path, false, true);
    try {
        ro->execute(QStringLiteral("DELETE FROM PERSONAS"));
        FAIL() << "a read-only database accepted a write";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::errReadOnly);
    }
    EXPECT_EQ(ro->openRecordset(QStringLiteral("SELECT count(*) FROM PERSONAS"))->value(0).toLong(), 3);
}

TEST(DaoOpen, ReadOnlyOpenOfAFileInAReadOnlyFolderWorksUnlocked)
{
    kvtest::TempDir dir;
    const QString path = makeSampleDatabase(dir);
    QFile::remove(path + QStringLiteral(".lck"));
    QFile(dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    dao::OpenOptions options;
    options.readOnly = true;
    options.immutable = true;
    int count = -1;
    try {
        count = dao::Database::open(path, options)->openRecordset(QStringLiteral("SELECT count(*) FROM PERSONAS"))->value(0).toLong();
    } catch (const vb::Error& e) {
        ADD_FAILURE() << e.number() << " " << e.description().toStdString();
    }
    QFile(dir.path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(count, 3);
}

TEST(DaoOpen, ProgramFolderDatabasesOpenReadOnlyAsImmutable)
{
    kvtest::TempDir dir;
    const QString path = makeSampleDatabase(dir);
    // A writer in the middle of a write holds the file's exclusive lock: ordinary readers wait.
    const dao::DatabasePtr reader = dao::Database::open(path, false, true);
    sqlite3_busy_timeout(reader->handle(), 50);
    const dao::DatabasePtr writer = dao::Database::open(path, false, false);
    writer->executeScript(QStringLiteral("BEGIN EXCLUSIVE; UPDATE PERSONAS SET PROVINCIA_COD = 0;"));
    try {
        reader->openRecordset(QStringLiteral("SELECT count(*) FROM PERSONAS"));
        ADD_FAILURE() << "read through an exclusive lock";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), dao::errLocked);
    }
    // Shipped files (program folder) are never written while the program runs: no locks taken.
    platform::setFolder(platform::Folder::Program, dir.path());
    int rows = -1;
    try {
        rows = dao::Database::open(path, false, true)->openRecordset(QStringLiteral("SELECT count(*) FROM PERSONAS"))->value(0).toLong();
    } catch (const vb::Error& e) {
        ADD_FAILURE() << e.description().toStdString();
    }
    platform::setFolder(platform::Folder::Program, QString());
    EXPECT_EQ(rows, 3);
    writer->executeScript(QStringLiteral("ROLLBACK;"));
}
