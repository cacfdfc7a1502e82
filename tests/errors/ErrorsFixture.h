// Helpers for the error-library tests: a read database built from the fixture, a loaded manager.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"

#include <QStringList>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace errtest {

// A read database in a temporary folder, built from fixtures/lectura.sql and then changed by the
// given statements (one statement each).
struct ReadDatabase {
    kvtest::TempDir dir;
    QString path;
    explicit ReadDatabase(const QStringList& changes = {});
};

// A manager named and initialised as the program does, on a read database.
gerr::GestorErroresPtr manager(const QString& path, bool* loaded = nullptr);

// A manager loaded from the unchanged fixture (kept alive with its database), boxes cleared.
struct Loaded {
    ReadDatabase db;
    gerr::GestorErroresPtr gestor;
    Loaded();
};

// The recorded boxes as "title|text" lines.
QStringList boxLines();

} // namespace errtest
