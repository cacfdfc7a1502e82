// Helpers of the filing library tests.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "clsGesMSG.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace filingtest {

inline QString q(const char* s) { return QString::fromUtf8(s); }

// The filing library's messages from the built read database, in a language.
inline std::unique_ptr<forms::clsGesMSG> mensajes(const char* idioma = "C")
{
    auto m = std::make_unique<forms::clsGesMSG>();
    m->strTabla = QStringLiteral("PRESENTACION_MENSAJES");
    m->strIdioma = QString::fromLatin1(idioma);
    const auto db = dao::Database::open(kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"), false, true);
    if (!m->booCargar(db))
        return nullptr;
    return m;
}

// Texts and titles of the recorded boxes, "title|text".
inline QStringList cajas()
{
    QStringList out;
    for (const auto& b : kvtest::boxes().boxes())
        out << b.title + QLatin1Char('|') + b.text;
    return out;
}

} // namespace filingtest
