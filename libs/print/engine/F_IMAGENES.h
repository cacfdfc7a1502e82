// F_IMAGENES: the two watermark pictures stamped on printed pages that may not be filed: a copy
// not valid for filing, and any page of a test build. Drawn in code, 209 by 137 pixels, grey text
// on white written diagonally from the bottom-left to the top-right corner.
#pragma once

#include "SuperficieImpresora.h"

#include <memory>

namespace giix {

class F_IMAGENES {
public:
    // "Ejemplar no válido para su presentación"
    std::shared_ptr<ImagenImpresion> picEjemplarNoValido() const;
    // The same line with "Versión en Desarrollo" below it.
    std::shared_ptr<ImagenImpresion> picEjemplarNoValidoDesarrollo() const;
    void Cerrar();

private:
    mutable std::shared_ptr<ImagenImpresion> m_noValido;
    mutable std::shared_ptr<ImagenImpresion> m_desarrollo;
};

} // namespace giix
