// The engine's line printer over the forms runtime's printer object.
#pragma once

#include "ImpresoraLineas.h"

namespace kvw {
class PrinterObject;
}

namespace gfic {

class ImpresoraPrinterObject : public ImpresoraLineas {
public:
    // Prints on the given printer object (the process-wide one when none is given).
    explicit ImpresoraPrinterObject(kvw::PrinterObject* impresora = nullptr);
    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    void Print(const QString& text) override;
    void EndDoc() override;

private:
    kvw::PrinterObject& impresora() const;
    kvw::PrinterObject* m_impresora;
};

// Installs the printer object as the engine's printer.
void InstalarImpresoraPrinterObject();

} // namespace gfic
