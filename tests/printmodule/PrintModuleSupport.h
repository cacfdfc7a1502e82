// Shared helpers of the print-module tests: the built databases, small fixture databases and the
// lines of the files the module writes.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "Impresoras.h"
#include "core/cp1252.h"
#include "platform/DesktopServices.h"
#include "platform/Folders.h"

#include <QString>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace pmtest {

inline QString rutaBaseModulo()
{
    return kvtest::buildDir() + QStringLiteral("/bin/MODIMP/KVM34710.MDB");
}
inline dao::DatabasePtr baseModulo()
{
    return dao::Database::open(rutaBaseModulo(), false, true);
}
inline dao::DatabasePtr baseLectura()
{
    return dao::Database::open(kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"), false, true);
}

// A new database in a temporary folder made from an SQL script.
inline dao::DatabasePtr baseFixture(const kvtest::TempDir& dir, const QString& script)
{
    auto db = dao::Database::create(dir.file(QStringLiteral("fixture.db")));
    db->executeScript(script);
    return db;
}

// The lines of a cp1252 file with CR LF line ends; false in ok when one line lacks its CR.
inline QStringList lineas(const QString& ruta, bool* crlf = nullptr)
{
    const QByteArray bytes = kvtest::readAll(ruta);
    QStringList l = cp1252::decode(bytes).split(QStringLiteral("\n"));
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    bool todas = true;
    for (QString& s : l) {
        todas = todas && s.endsWith(QLatin1Char('\r'));
        if (s.endsWith(QLatin1Char('\r')))
            s.chop(1);
    }
    if (crlf)
        *crlf = todas;
    return l;
}

// Fields of an error record of the shipped layout (166 characters).
struct LineaError {
    QString correlativo, referencia, codigo, tipo, descripcion;
};
inline LineaError campos(const QString& l)
{
    return {l.mid(0, 10).trimmed(), l.mid(11, 40).trimmed(), l.mid(52, 5).trimmed(), l.mid(58, 7).trimmed(),
            l.mid(66, 100).trimmed()};
}

// The folders a run writes to (client INI and labels, system folder, PDF printer), inside a test
// folder for the life of the object; the desktop service records what the run asks it to open.
class CarpetasAisladas {
public:
    explicit CarpetasAisladas(const kvtest::TempDir& dir)
        : escritorio(std::make_shared<platform::DesktopServicesRecorder>())
        , m_escritorioAnterior(platform::setDesktopServices(escritorio))
    {
        platform::setFolder(platform::Folder::Client, dir.file(QStringLiteral("cliente")));
        platform::setFolder(platform::Folder::System, dir.file(QStringLiteral("sistema")));
        kvw::setCarpetaPdf(dir.file(QStringLiteral("pdf")));
    }
    ~CarpetasAisladas()
    {
        platform::setFolder(platform::Folder::Client, {});
        platform::setFolder(platform::Folder::System, {});
        kvw::setCarpetaPdf({});
        platform::setDesktopServices(m_escritorioAnterior);
    }
    CarpetasAisladas(const CarpetasAisladas&) = delete;
    CarpetasAisladas& operator=(const CarpetasAisladas&) = delete;

    const std::shared_ptr<platform::DesktopServicesRecorder> escritorio;

private:
    std::shared_ptr<platform::IDesktopServices> m_escritorioAnterior;
};

} // namespace pmtest
