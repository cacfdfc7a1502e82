// Fixtures of the viewer tests: a viewer over the built read database or over a small database
// of our own, and filing records made by the record formats.
#pragma once

#include "TestSupport.h"
#include "clsVisor.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>

namespace visortest {

QString bdLectura();

// A configured viewer over the built read database (not yet initialised).
std::unique_ptr<visor::clsVisor> visorConfigurado(const QString& idioma = QStringLiteral("C"));

// A record of a format with the named fields set (other fields at their defaults).
QString registro(visor::clsVisor& v, const QString& tipo, const QMap<QString, QString>& campos);

// The records of a collective filing (submitter, filer with two parties and a rental, a second
// filer with one party) and of an individual one (the first filer alone).
QStringList ficheroColectivo(visor::clsVisor& v);
QStringList ficheroIndividual(visor::clsVisor& v);

// Writes lines as a fixed-layout filing file (cp1252, CR LF).
QString escribirFichero(const kvtest::TempDir& dir, const QString& nombre, const QStringList& lineas);

// A database of our own: the viewer's two tables and a format table "FORMATOS" made from the
// scripts, for cases the shipped rows do not hold.
QString bdPropia(const kvtest::TempDir& dir, const QString& script);
// The schemas of the three tables of bdPropia.
QString esquemaVisor();

} // namespace visortest
