// Starting programs: always with a program and an argument list, never through a shell.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

struct ProcessOutcome {
    bool started = false;   // the program was started
    bool finished = false;  // it was waited for and ended normally
    int exitCode = -1;      // its exit status when finished
    int errorNumber = 0;    // runtime error number when not started (53: no such program)
};

// Starts a program. With wait true, blocks until it ends (no time limit) and reports its exit
// status; with wait false the program runs on detached from this process. The working folder
// defaults to the current one.
ProcessOutcome startProgram(const QString& program, const QStringList& arguments, bool wait,
                            const QString& workingFolder = {});

// Splits a command line into program and arguments: "..." groups blanks, three quotes in a row
// stand for one quote character. Nothing is expanded.
QStringList splitCommandLine(const QString& commandLine);

} // namespace platform
