// Test helpers: the message-box recorder installed for every test, temporary folders, fixtures.
#pragma once

#include "core/Error.h"
#include "platform/MsgBox.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace kvtest {

// The recorder that answers every box of the running test (fresh for each test).
platform::MessageBoxRecorder& boxes();
// The boxes recorded so far as "title|text" lines, to compare a sequence at once.
QStringList boxLines();

// A temporary folder removed after the test.
class TempDir {
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    // Writes bytes to a file in the folder and returns its path.
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
};

QByteArray readAll(const QString& path);
// The folder of the running test binary's sources (KV_TEST_SOURCE_DIR), for fixtures.
QString sourceDir();
// The build folder (KV_BUILD_DIR), where built databases live.
QString buildDir();

// The definitions table OBJETOS without the checks of the shipped read database, so fixtures can
// hold rows the loaders must refuse. Fixtures that need it run it before their rows.
QString tablaObjetos();

// The number of the run-time error a call raises (0 when it raises none).
template <class F> int errorOf(F&& f)
{
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

// Installs the per-test recorder; called by the test mains.
void installListener();

} // namespace kvtest
