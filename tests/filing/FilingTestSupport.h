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

// A write database holding the declarations list table LST06 with rows given as SQL value lists.
inline void crearListaDeclaraciones(const QString& fichero, const QStringList& filas)
{
    auto db = dao::Database::create(fichero);
    db->execute(QStringLiteral("CREATE TABLE LST06 (NIF TEXT, EJERCICIO INTEGER, NOMBRE TEXT, NUM_DECLARADOS INTEGER, "
                               "NUM_INMUEBLES INTEGER, IMP_OPER_DEC NUMERIC, FECHA TEXT, HORA TEXT, DESTINO TEXT, "
                               "DESTINO_CAS TEXT, DESTINO_EUS TEXT, MARCA TEXT)"));
    for (const QString& f : filas)
        db->execute(QStringLiteral("INSERT INTO LST06 VALUES (") + f + QStringLiteral(")"));
    db->close();
}

// The three declarations of the list fixtures: one on paper, two for Internet, one marked.
inline QStringList filasListaDeclaraciones()
{
    return {q("'11111111H', 2010, 'ZAPATERÍA LUR SL', 3, 1, 1234.5, '10-02-2011', '10:00:00', 'P', 'Papel', 'Papera', ''"),
            q("'22222222J', 2010, 'ARRATIA SA', 1, 0, 0, '', '', 'I', 'Internet', 'Internet', '@'"),
            q("'33333333P', 2010, 'BIDASOA SL', 2, 0, 6000.25, '', '', 'I', 'Internet', 'Internet', ''")};
}

} // namespace filingtest
