// Runtime errors with the original runtime's numbers, and the trap helper that reports them.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string>

namespace vb {

// Runtime error numbers used across the system.
enum ErrorNumber : int {
    errInvalidCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscript = 9,
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errBadFileName = 52,
    errFileNotFound = 53,
    errBadFileMode = 54,
    errFileAlreadyOpen = 55,
    errIo = 57,
    errFileExists = 58,
    errDiskFull = 61,
    errInputPastEnd = 62,
    errPermissionDenied = 70,
    errDiskNotReady = 71,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errObjectNotSet = 91,
    errDuplicateKey = 457,
};

// The runtime's Spanish description of an error number ("" when unknown).
QString errorDescription(int number);

// A runtime error: number and description, thrown by the core types and trapped by Trap.
class Error : public std::exception {
public:
    explicit Error(int number, QString description = {});
    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    int m_number;
    QString m_description;
    std::string m_what;
};

// Runs the steps of a procedure that traps its errors: a failing step shows the error's
// description in a message box (information icon, OK) titled as the procedure says, marks the
// procedure failed and lets the caller go on with its next step.
class Trap {
public:
    explicit Trap(QString title, int style = 64);

    // Runs one step; returns false when it raised an error (the box was shown). Steps run
    // inline (no std::function): traps sit on the hottest paths of the file engine.
    template <class Body>
    bool step(Body&& body)
    {
        try {
            body();
            return true;
        } catch (...) {
            return caught(true);
        }
    }
    // Runs one step without a box; the error is kept and the procedure marked failed.
    template <class Body>
    bool quiet(Body&& body)
    {
        try {
            body();
            return true;
        } catch (...) {
            return caught(false);
        }
    }

    bool failed() const { return m_failed; }
    bool ok() const { return !m_failed; }
    void fail() { m_failed = true; }
    int lastNumber() const { return m_lastNumber; }
    const QString& lastDescription() const { return m_lastDescription; }
    const QString& title() const { return m_title; }

private:
    // Records the exception in flight (called from a catch block) and shows its box; false.
    bool caught(bool showBox);

    QString m_title;
    int m_style;
    bool m_failed = false;
    int m_lastNumber = 0;
    QString m_lastDescription;
};

// Converts any exception in flight into an Error (non-runtime exceptions become error 5 with their text).
Error toError(std::exception_ptr e);

} // namespace vb
