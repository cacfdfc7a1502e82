// A second process holding a database open (the storage tests' helper program), for tests that
// need another copy of the program to hold the file. The including target defines
// STORAGE_LOCK_HELPER as the helper's path and depends on it.
#pragma once

#include <QProcess>
#include <QString>

namespace storagetest {

// A second process holding the database open until it is told to stop.
class Holder {
public:
    Holder(const QString& path, bool exclusive)
    {
        m_process.start(QStringLiteral(STORAGE_LOCK_HELPER),
                        {path, exclusive ? QStringLiteral("exclusive") : QStringLiteral("shared")});
        m_started = m_process.waitForStarted(10000);
        if (m_started && m_process.waitForReadyRead(10000))
            m_answer = QString::fromLatin1(m_process.readLine()).trimmed();
    }
    ~Holder() { stop(); }
    const QString& answer() const { return m_answer; }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("\n");
        m_process.closeWriteChannel();
        m_process.waitForFinished(10000);
    }

private:
    QProcess m_process;
    bool m_started = false;
    QString m_answer;
};

} // namespace storagetest
