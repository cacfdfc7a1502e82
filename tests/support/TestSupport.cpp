/*
 * Gives each test a fresh message-box recorder and supplies fixtures with files, folders and
 * paths. The listener puts a new recorder in a shared slot and registers that same object as the
 * platform's handler, so boxes() reads what the running code has shown. installListener therefore
 * has to be called before the tests run.
 */
#include "TestSupport.h"

#include "Aceleradores.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <gtest/gtest.h>

namespace kvtest {

namespace {

// Returned by reference so that the listener can replace the pointer. It starts with a recorder,
// so boxes() has one to return before the first test.
std::shared_ptr<platform::MessageBoxRecorder>& recorderSlot()
{
    static std::shared_ptr<platform::MessageBoxRecorder> r = std::make_shared<platform::MessageBoxRecorder>();
    return r;
}

class RecorderListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        // The previous recorder leaves the slot here, so a reference from boxes() must not be kept
        // from one test to the next.
        recorderSlot() = std::make_shared<platform::MessageBoxRecorder>();
        platform::setMessageBoxHandler(recorderSlot());
    }
};

} // namespace

platform::MessageBoxRecorder& boxes()
{
    return *recorderSlot();
}

QStringList boxLines()
{
    QStringList lines;
    for (const auto& box : boxes().boxes())
        lines << box.title + QLatin1Char('|') + box.text;
    return lines;
}

TempDir::TempDir()
{
    m_dir.setAutoRemove(true);
}

QString TempDir::write(const QString& name, const QByteArray& bytes) const
{
    const QString p = file(name);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
    return p;
}

// A file that cannot be opened reads the same as an empty one.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("KV_TEST_SOURCE_DIR"));
}

QString buildDir()
{
    return QString::fromLocal8Bit(qgetenv("KV_BUILD_DIR"));
}

// NOCASE also applies to the primary key: rows whose OBJETO and CAMPO differ only in ASCII case
// collide.
QString tablaObjetos()
{
    return QStringLiteral(
        "CREATE TABLE OBJETOS (\n"
        "  OBJETO TEXT COLLATE NOCASE, ORDEN INTEGER, CAMPO TEXT COLLATE NOCASE, NUM INTEGER,\n"
        "  LON_EXT INTEGER, LON_SAL INTEGER, CONTADOR INTEGER, CONTADOR_ALTERNATIVO INTEGER,\n"
        "  TIPO TEXT COLLATE NOCASE, TIPO_DATO TEXT COLLATE NOCASE, TIPO_EXT TEXT COLLATE NOCASE,\n"
        "  TIPO_SAL TEXT COLLATE NOCASE, MODALIDAD TEXT COLLATE NOCASE, TAG TEXT COLLATE NOCASE,\n"
        "  OBLIGATORIO TEXT COLLATE NOCASE, ADMITE_NEG TEXT COLLATE NOCASE, DES_CAS TEXT COLLATE NOCASE,\n"
        "  DES_EUS TEXT COLLATE NOCASE, VAL_DEF TEXT COLLATE NOCASE, PARTIDA INTEGER,\n"
        "  SUBPARTIDA TEXT COLLATE NOCASE, DECIMALES INTEGER, VAR_XML TEXT COLLATE NOCASE,\n"
        "  PRIMARY KEY (OBJETO, CAMPO));\n");
}

void installListener()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new RecorderListener);
}

// A doubled & is a literal ampersand and is skipped as a pair: "A && &b" gives B. An & at the very
// end gives no letter.
QChar letraAceleradora(const QString& texto)
{
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto.at(i) != QLatin1Char('&'))
            continue;
        if (texto.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return texto.at(i + 1).toUpper();
    }
    return {};
}

} // namespace kvtest
