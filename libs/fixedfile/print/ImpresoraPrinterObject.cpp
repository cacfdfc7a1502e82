// The engine's line printer over the forms runtime's printer object.
#include "ImpresoraPrinterObject.h"

#include "PrinterObject.h"

namespace gfic {

ImpresoraPrinterObject::ImpresoraPrinterObject(kvw::PrinterObject* impresora)
    : m_impresora(impresora)
{
}

kvw::PrinterObject& ImpresoraPrinterObject::impresora() const
{
    return m_impresora ? *m_impresora : kvw::PrinterObject::instance();
}

void ImpresoraPrinterObject::setFontName(const QString& name)
{
    impresora().setFontName(name);
}

void ImpresoraPrinterObject::setFontSize(double points)
{
    impresora().setFontSize(points);
}

void ImpresoraPrinterObject::Print(const QString& text)
{
    impresora().Print(text);
}

void ImpresoraPrinterObject::EndDoc()
{
    impresora().EndDoc();
}

void InstalarImpresoraPrinterObject()
{
    setImpresoraLineas(std::make_shared<ImpresoraPrinterObject>());
}

} // namespace gfic
