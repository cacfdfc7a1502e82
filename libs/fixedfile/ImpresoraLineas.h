// The printer the engine prints its line lists on: an interface, so that the engine stays
// without widgets; a program with windows installs one over the printer object.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <memory>

namespace gfic {

class ImpresoraLineas {
public:
    virtual ~ImpresoraLineas() = default;
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    // Prints the text and moves to the next line (a new page when the page is full).
    virtual void Print(const QString& text) = 0;
    // Ends the document and sends it out.
    virtual void EndDoc() = 0;
};

// The installed printer (none until a program installs one); returns the previous one.
std::shared_ptr<ImpresoraLineas> setImpresoraLineas(std::shared_ptr<ImpresoraLineas> impresora);
std::shared_ptr<ImpresoraLineas> impresoraLineas();

// Prints every line in "Courier New" 8 points and ends the document when finalizar is true.
// Every failed step (no printer installed: runtime error 482) shows its description titled
// titulo; the result is false after any failure.
bool booImprimirLineas(const kv::Collection& lineas, bool finalizar, const QString& titulo = QStringLiteral("COL_IMP"));

} // namespace gfic
