// The sidecar lock file "<db>.lck" that gives a database its shared and exclusive opens.
#pragma once

#include <QString>
#include <memory>

namespace dao {

// An open-file-description lock on "<db>.lck" held for the life of the object: a read lock for a
// shared open, a write lock for an exclusive one. Such locks belong to the open file, not to the
// process, so two opens in one process conflict as two programs would. The file is never
// deleted (deleting it would let a second holder lock a new file of the same name).
class FileLock {
public:
    enum class Result { Locked, Conflict, Unavailable };

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Tries the lock without waiting. Unavailable: the sidecar cannot be opened (read-only
    // folder) or locked for another reason than a conflict.
    static std::unique_ptr<FileLock> acquire(const QString& databasePath, bool exclusive, Result& result);
    // Turns the held lock into a write lock (exclusive) or a read lock in place, on the same
    // open file: the hold is never let go meanwhile. A refused write lock (another holder) keeps
    // the read lock and gives Conflict.
    Result change(bool exclusive);
    static QString sidecarPath(const QString& databasePath) { return databasePath + QStringLiteral(".lck"); }

private:
    explicit FileLock(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

} // namespace dao
