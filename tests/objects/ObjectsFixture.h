// Helpers for the object-definition tests: fixture databases and definitions built from rows.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "clsDefinicionObjeto.h"
#include "clsgestorObjetos.h"

#include <QString>
#include <initializer_list>
#include <ostream>
#include <memory>
#include <utility>

// Failure messages show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace objtest {

// A database built in the folder from a fixture SQL file of tests/objects/fixtures.
dao::DatabasePtr fixtureDatabase(const kvtest::TempDir& dir, const QString& fixture);

// A manager loaded from a fixture's OBJETOS table; the load's boxes are cleared afterwards.
struct Loaded {
    kvtest::TempDir dir;
    dao::DatabasePtr db;
    std::shared_ptr<gobj::clsgestorObjetos> gestor = std::make_shared<gobj::clsgestorObjetos>();
    bool loaded = false;
};
std::unique_ptr<Loaded> load(const QString& fixture = QStringLiteral("objetos.sql"));

// One definition row from column/text pairs (every other column empty).
kv::CollectionPtr row(std::initializer_list<std::pair<const char*, const char*>> columns);

// The boxes recorded so far as "title|text" lines, to compare a sequence at once.
QStringList boxLines();

} // namespace objtest
