// Database utilities: queries into column-keyed rows, existence checks and the previous-year boxes
// (the enabled state of a window's controls is kept by KUN_BAS_Controles of the widgets).
#pragma once

#include "DaoDatabase.h"
#include "core/Collection.h"

#include <QString>

class QObject;

namespace kun {

// Rows (emptied first) of a query: each row keyed by column name (trimmed, upper-cased); rows
// keyed by the key columns ("A,B" -> "X_Y"), or "K_"+n with numbering, or without key. Stops at
// the row limit (0 = no limit). Failure: box "Consulta Base Datos", rows read so far stay, false.
bool booConsultaBaseDatos(const dao::DatabasePtr& db, kv::Collection& rows, const QString& sql, int limite = 0,
                          const QString& columnasClave = {}, bool formaPar = false, bool sinRestriccion = false,
                          bool numeracion = false);
// A new row collection, or null after a failure.
kv::CollectionPtr colConsultaDAO(const dao::DatabasePtr& db, const QString& sql, int limite = 0,
                                 const QString& columnasClave = {}, bool formaPar = false,
                                 bool sinRestriccion = false, bool numeracion = false);
bool booExisteConsulta(const dao::DatabasePtr& db, const QString& nombre);
bool booExisteTabla(const dao::DatabasePtr& db, const QString& nombre);
// Opens the file exclusively and read-only and looks for a table (kind 1) or saved query (2).
bool booComprobarBaseDatos(const QString& ruta, int tipo, const QString& nombre);
// Does a row with [column]=value exist? The value is an SQL literal: a number (checked) or a
// quoted text.
bool booExisteRegistro(const QString& ruta, const QString& tabla, const QString& campo, const QString& valor,
                       const QString& condicion = {});
bool booDAO_ExisteRegistro(const dao::DatabasePtr& db, const QString& tabla, const QString& campo,
                           const QString& valor, const QString& condicion = {});

bool booPreguntarRecuperarEjercicioAnterior();
void AvisarBDEjercicioAnteriorIncorrecta();

} // namespace kun
