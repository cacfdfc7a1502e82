// How a value of the data file is shown, by its field's viewer type (TIPO_VISOR of the record
// layout): amounts "1.234,56" (blank when 0), counts without leading zeros (blank when 0, or "0"
// for NUMERO_CERO), codes and texts as stored, filler and hidden fields not at all.
#pragma once

#include <QString>

namespace pm {

// An amount of the file (optional sign, then cents as digits); "" reads as 0.
bool booLeerImporte(const QString& texto, qint64& centimos);
// Cents as "-1.501,75".
QString strImporte(qint64 centimos);
// The text a value shows as, for its viewer type ("IMPORTE,", "NUMERO_CERO,", "FILLER,OCULTO,"...).
QString strValorVisor(const QString& valor, const QString& tipoVisor);

} // namespace pm
