/*
 * Runs a program through QProcess, either detached or waited for without a time limit, and turns a
 * failed start into a runtime error number by looking for the program afterwards.
 */
#include "Process.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

// 53 when there is no such program, 70 when it exists but may not be run.
int motivoFallo(const QString& program)
{
    const QString found = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    const QFileInfo info(found);
    if (found.isEmpty() || !info.exists())
        return 53;
    return 70;
}

} // namespace

ProcessOutcome startProgram(const QString& program, const QStringList& arguments, bool wait, const QString& workingFolder)
{
    ProcessOutcome o;
    if (program.isEmpty()) {
        o.errorNumber = 53;
        return o;
    }
    if (!wait) {
        qint64 pid = 0;
        o.started = QProcess::startDetached(program, arguments, workingFolder, &pid);
        if (!o.started)
            o.errorNumber = motivoFallo(program);
        return o;
    }
    QProcess p;
    // Output goes straight to this process's own streams, so no pipe has to be read while waiting.
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!workingFolder.isEmpty())
        p.setWorkingDirectory(workingFolder);
    p.start(program, arguments);
    if (!p.waitForStarted(-1)) {
        o.errorNumber = motivoFallo(program);
        return o;
    }
    o.started = true;
    // Gives the program end of input, so one that reads its standard input does not wait forever.
    p.closeWriteChannel();
    p.waitForFinished(-1);
    // After a crash started stays true and finished false; exitCode has meaning just when finished
    // is true.
    o.finished = p.exitStatus() == QProcess::NormalExit;
    o.exitCode = p.exitCode();
    return o;
}

QStringList splitCommandLine(const QString& commandLine)
{
    return QProcess::splitCommand(commandLine);
}

} // namespace platform
