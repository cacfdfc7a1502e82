// Fixture read databases for the screen engine: the shipped schema of the screen tables and the
// definitions table, with the rows a test gives, opened read-only through a storage interface.
#pragma once

#include "TestSupport.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace screenstest {

// Path of a file of the source tree's data/ folder.
QString dataFile(const QString& relative);

// A read database with the three screen tables and OBJETOS, then `rows` (SQL text).
struct LecturaPantallas {
    kvtest::TempDir dir;
    gbd::clsInterfazAlmacDAO36 lectura;
    bool abierta = false;
    explicit LecturaPantallas(const QString& rows);
};

// Renders a window into <build>/screens/<name>.png for a look at it without a display.

// Titles and texts of the boxes recorded so far, one "title|text" line each.
QStringList cajas();

} // namespace screenstest
