// Fixtures of the official document tests: a database holding the container record layouts, a
// small document (print records and two page forms in a print library) and file helpers.
#pragma once

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "core/Collection.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace viewertest {

// A database with the shipped print-definition tables (FORMATO_ZEL among them), named as given
// or with a fresh name.
dao::DatabasePtr crearBase(const kvtest::TempDir& dir, const QString& nombre = {});

QByteArray leer(const QString& ruta);
void escribir(const QString& ruta, const QByteArray& bytes);

// The fixture's print records: a DOC record, two pages on two forms, fields.
QStringList registrosFixture();
// Writes the two forms of the fixture under <dir>/BIB/APP347/V2010/ and answers the library root.
QString bibliotecaFixture(const kvtest::TempDir& dir);

// Items "CODIGO"/"FICHERO" and "NOMBRE"/"VALOR" as the writer takes them.
kv::CollectionPtr imagenes(std::initializer_list<std::pair<QString, QString>> items);
kv::CollectionPtr variables(std::initializer_list<std::pair<QString, QString>> items);

// Answers the print options dialog shown by a page view: the "PDF" printer, the pages of the
// option (0 the current one, 1 all, 2 the range typed) and the copies, then Accept.
void responderOpciones(QDialog& dialogo, int opcion, const QString& rango, const QString& copias);

// Every line of the log as one text, for failure messages and searches.
QString textoLog(const kv::CollectionPtr& log);

} // namespace viewertest
