// The printer side of the print engine: selecting and preparing the printer, drawing pre-printed
// pages, pictures and values in twips, page breaks and the end of the printed document, all on
// the process-wide printer surface.
#pragma once

#include "PantallaImpresion.h"

#include <QString>

namespace giix {

class ClsProcesadorImpresion;
class ImagenImpresion;

// False when no printer is installed. An empty name or one that no printer has keeps the current.
bool booSeleccionarImpresora(const QString& nombre);
bool booInicializarImpresora(const QString& nombre, qint32 orientacion);
// 1 or 2 when it differs from the current orientation; anything else changes nothing.
void EstablecerOrientacion(qint32 orientacion);
void Impresora_PrepararPagina();
void Impresora_NuevaPagina(bool& fallo);
void Impresora_FinDocumento();
// Draws the page's background image at (0, 0); a missing file shows a box and draws nothing.
void Impresora_ImprimirPreimpreso(const QString& ruta, bool& fallo);
// Draws an image file at (x, y), at the size its ZELBMPRBC_ name carries or its own. A file outside
// the allowed folders (when any are given) is not opened: nothing is drawn and the log says so.
void Impresora_ImprimirImagen(const QString& ruta, qint32 x, qint32 y, const CarpetasPermitidas& permitidas = {});
void Impresora_ImprimirPictureConTransparencia(const ImagenImpresion& imagen, qint32 x, qint32 y);
// Draws one value: "BMP" an image path, "MBO" a grey mark in Impact 14, anything else the text in
// the processor's font with "#" printed as an apostrophe, the cell's top 10 + (161 - height of
// "[") twips below y.
void Impresora_ImprimirValor(ClsProcesadorImpresion& pi, qint32 x, qint32 y, const QString& tipo, const QString& valor,
                             const CarpetasPermitidas& permitidas = {});

} // namespace giix
