// The filing driver's check of the print module's error file after the print module ended.
#pragma once

#include "DaoDatabase.h"
#include <QString>
#include <memory>

namespace tercio {

// True when the error file holds a grave error: a line whose TIPO_ERROR (read with the read
// database's MI_FORMATO_LOG), trimmed and upper-cased, is "GRV" or "GRAVE". A layout that will not
// load, an error file that cannot be opened and a failed read count as grave too, so a filing
// whose outcome is unknown is never stamped. Boxes are titled " Hay Error Grave".
bool booHayErrorGrave(const dao::DatabasePtr& p_dbLectura, const QString& p_strFicheroErrores);
// The summary lines (type MEN) of the print module's error file, one per line: what was checked,
// printed (and where) and written. Empty when there are none or the file cannot be read.
QString strResumenEjecucion(const dao::DatabasePtr& p_dbLectura, const QString& p_strFicheroErrores);

} // namespace tercio
