// The hidden host of the barcode control: one control with its stored settings (EAN-128,
// 35-pixel bars, 2-pixel modules, no text), which draws a record into a bitmap file.
#pragma once

#include "ZelBarCodeX.h"

#include <QString>

#include <cstdint>

namespace gdll {

class F_BARCODE {
public:
    // Loads the control from the host's stored properties.
    F_BARCODE();

    // The property entries the host stores for its control (lower-case names, after the
    // container's two extent entries in HIMETRIC units).
    static PropertyBag propiedadesGuardadas();

    // Draws the record at the width (twips) into the path's folder and name with the extension
    // ".bmp" (at the path itself when its extension is "bmp" in any case). False after a box titled
    // "booObtenerCodigoBarras" when painting or saving failed; a failed save leaves no file.
    bool booObtenerCodigoBarras(const QString& p_strRegistro, const QString& p_strRuta, std::int32_t p_lngAncho);
    // Unloads the form; failures ignored.
    void Cerrar() {}

    ZelBarCodeX zelBarCode;
};

} // namespace gdll
