// The print preview window as the print engine sees it. The engine links no window library: the
// program (or a test) installs the function that shows the window on a print-record file and
// returns when the window has closed.
#pragma once

#include <QString>
#include <functional>

namespace giix {

class ClsProcesadorImpresion;

struct PeticionPreview {
    ClsProcesadorImpresion* pi = nullptr;
    QString fichero;    // the print-record file shown
    QString referencia; // upper-cased and trimmed; empty in free mode
    QString impresora;
    qint32 tipo = 0;    // 0 free, 1 draft, 2 declaration
    bool noValido = false; // draft printing adds the invalid-copy marks
};

// Shows the window and waits for it; true when the user closed it asking to print.
using FnVentanaPreview = std::function<bool(const PeticionPreview&)>;

// Installs the window (an empty function removes it); returns the previous one.
FnVentanaPreview EstablecerVentanaPreview(FnVentanaPreview fn);
const FnVentanaPreview& ventanaPreview();

} // namespace giix
