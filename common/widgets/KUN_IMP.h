// Printing one text line of a plain listing in a fixed-pitch font.
#pragma once

#include <QString>
#include <cstdint>

namespace kvw {
class PrinterObject;
}

namespace kun {

// Prints text as one line on the process-wide printer in "Courier new" (or the "Courier"
// fallback) at size points, bold or not; the print position moves to the next line. Failures are
// passed over silently.
void ImprimirCadena(bool bold, const QString& text, std::int32_t size);
// The same on a given printer object.
void ImprimirCadena(kvw::PrinterObject& printer, bool bold, const QString& text, std::int32_t size);
// Sets the printer's font as ImprimirCadena prints with it, printing nothing (to measure lines).
void ImprimirCadenaFuente(kvw::PrinterObject& printer, bool bold, std::int32_t size);

} // namespace kun
