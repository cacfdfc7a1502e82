// Small SQLite fixtures for the storage tests, made in a temporary folder.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"

#include <QString>

namespace storagetest {

// Creates a database file from a script (several statements) and closes it; returns its path.
QString makeDatabase(const kvtest::TempDir& dir, const QString& name, const QString& script);

// A file with the declaration tables the tests use: PERSONAS, DECLARADO (foreign key to
// PERSONAS), LISTA_MESES, IMPORTES, a view and a parameter query.
QString makeSampleDatabase(const kvtest::TempDir& dir, const QString& name = QStringLiteral("TERCIOW10.MDB"));

// Collections of texts built in one expression.
kv::CollectionPtr texts(std::initializer_list<QString> items);

} // namespace storagetest
