// Fixtures of the XML filing library's tests: format tables in SQLite files.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "clsGestor_XML.h"

#include <initializer_list>

namespace xmltest {

// One row of a format table; the columns not named here are empty.
struct Fila {
    const char* tipo;
    int orden;
    const char* nombre;
    const char* contador = "";
    const char* valor = "";
    const char* tratable = "";
    const char* imprimible = "";
    const char* tabla = "";
    const char* generable = "";
    const char* fto = "";
};

// A new database file in the folder with the table FORMATO holding the rows.
dao::DatabasePtr baseFormato(const kvtest::TempDir& dir, std::initializer_list<Fila> filas,
                             const QString& nombre = QStringLiteral("formato.db"));

// A value collection: each text under "K_" + its counter.
kv::CollectionPtr valores(std::initializer_list<std::pair<int, const char*>> items);

// The bytes of a golden file of the fixtures folder.
QByteArray dorado(const QString& nombre);

} // namespace xmltest
