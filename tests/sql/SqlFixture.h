// Fixture databases for the SQL manager tests: a definitions database and a write database.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "clsGestorConexSQL.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"

#include <QString>

namespace sqltest {

// A database built from fixtures/<name>.sql (with extra statements after it).
// The file is <name>.MDB, name defaulting to the fixture's.
QString buildDatabase(const kvtest::TempDir& dir, const QString& fixture, const QString& extra = {},
                      const QString& name = {});

// The manager, the object manager and both databases, loaded.
struct Loaded {
    kvtest::TempDir dir;
    gbd::clsInterfazAlmacDAO36 lectura;
    gbd::clsInterfazAlmacDAO36 escritura;
    gobj::clsgestorObjetos objetos;
    gsql::clsGestorConexSQL sql;
    bool ok = false;
    explicit Loaded(const QString& extraDefinitions = {});
};

// The object and the connection of the fixture's REGISTRO table.
inline const QString kReg = QStringLiteral("REG");
inline const QString kConexionRegistro = QStringLiteral("DATOS_REGISTRO");
// An amount from its exact text.
kv::Currency importe(const char* text);

// A fresh instance of an object at its defaults.
gobj::Instancia instancia(gobj::clsgestorObjetos& objetos, const QString& objeto);
// Values of the fixture's REG object, amounts as exact texts.
struct Valores {
    std::int32_t id;
    const char* imp[5];
    std::int32_t numero;
    bool marca;
    const char* nombre;
    const char* fecha;
};
// A fresh REG instance with the values (the id given, or the values' own when 0).
gobj::Instancia rellenar(Loaded& f, const Valores& v, std::int32_t id = 0);

// Statements of a collection as a list.
QStringList texts(const kv::Collection& c);

} // namespace sqltest
