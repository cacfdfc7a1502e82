// Printing one text line of a plain listing in a fixed-pitch font.
#include "KUN_IMP.h"

#include "PrinterObject.h"
#include "core/Error.h"
#include "core/vb.h"

namespace kun {

void ImprimirCadena(bool bold, const QString& text, std::int32_t size)
{
    ImprimirCadena(kvw::PrinterObject::instance(), bold, text, size);
}

void ImprimirCadena(kvw::PrinterObject& printer, bool bold, const QString& text, std::int32_t size)
{
    // The font is set again for each line, so lines of different size or weight can follow one
    // another on the same printer.
    ImprimirCadenaFuente(printer, bold, size);
    vb::Trap trap(QString {});
    trap.quiet([&] { printer.Print(text); });
}

void ImprimirCadenaFuente(kvw::PrinterObject& printer, bool bold, std::int32_t size)
{
    // Every step is passed over silently when it fails.
    vb::Trap trap(QString {});
    const double points = static_cast<float>(size);
    // Each setting has its own quiet call, so one that fails does not keep the following ones from
    // being tried.
    trap.quiet([&] { printer.setScaleMode(kvw::PrinterObject::vbTwips); });
    trap.quiet([&] { printer.setFontTransparent(true); });
    trap.quiet([&] { printer.setFontName(QStringLiteral("Courier new")); });
    trap.quiet([&] { printer.setFontSize(points); });
    trap.quiet([&] { printer.setFontBold(bold); });
    trap.quiet([&] { printer.setBackgroundTransparent(true); });
    trap.quiet([&] {
        // The font name is read back to learn which font the printer really took. If it is not a
        // Courier New, size, name and weight are set again for "Courier".
        if (!vb::UCase(vb::Trim(printer.FontName())).startsWith(QLatin1String("COURIER NEW"))) {
            trap.quiet([&] { printer.setFontSize(points); });
            trap.quiet([&] { printer.setFontName(QStringLiteral("Courier")); });
            trap.quiet([&] { printer.setFontBold(bold); });
        }
    });
}

} // namespace kun
