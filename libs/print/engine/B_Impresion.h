// Print helpers shared by the fields, the pages and the stored-page printing: fitting a text to a
// width in characters.
#pragma once

#include "PantallaImpresion.h"
#include "core/Collection.h"

#include <QString>

namespace giix {

class ClsProcesadorImpresion;
class ImagenImpresion;

// "D" right, "C" centre, "I" left (code trimmed, upper-cased); any other code gives "". A width
// above 32767 shows the overflow in a box titled "Alinear" and gives "".
QString Alinear(const QString& codigo, const QString& texto, qint32 ancho);
// Blanks in front up to the width; a longer text keeps its rightmost characters.
QString strAlinearDerecha(const QString& texto, qint16 ancho);
// The missing blanks split with the right share rounded half to even, the odd one on the left;
// a longer text keeps its leftmost characters.
QString strCentrarTexto(const QString& texto, qint16 ancho);
// Blanks behind up to the width; a longer text keeps its leftmost characters.
QString strAlinearIzquierda(const QString& texto, qint16 ancho);
// A negative width gives each fitting helper's text unchanged.

// A page break in the processor's output mode (file-mode page or printer page); silent.
void NuevaPaginaModoSalida(ClsProcesadorImpresion& pi);
// The watermark on the printer: the picture at (0, 0), (4000, 2000) and (4000, 7000), then the
// text "Ejemplar no válido para su presentación." as a value at (0, 0).
void ImprimirMarcarEjemplarNoValido(ClsProcesadorImpresion& pi, const ImagenImpresion& imagen);
// Prints one stored page on the printer; as its own document it selects the printer and ends the
// document. Image paths (the pre-printed image, "BMP" fields) outside the allowed folders, when
// any are given, are not opened: they are not printed and the log says so.
void ImprimirPaginaMemorizada(ClsProcesadorImpresion& pi, const kv::CollectionPtr& doc, const kv::CollectionPtr& pagina,
                              bool propioDocumento, bool noValido, const QString& impresora, const QString& carpeta,
                              const CarpetasPermitidas& permitidas = {});
void ImprimirPaginaMemorizadaEnImpresora(ClsProcesadorImpresion& pi, const kv::CollectionPtr& doc,
                                         const kv::CollectionPtr& pagina, const QString& impresora, bool noValido,
                                         const QString& carpeta, const CarpetasPermitidas& permitidas = {});
void ImprimirPaginaMemorizadaEnDocumento(ClsProcesadorImpresion& pi, const kv::CollectionPtr& doc,
                                         const kv::CollectionPtr& pagina, const CarpetasPermitidas& permitidas = {});
// Prints every printable page of a print-record file into the printer's document; the document is
// ended only when asked, so several files can print as one document. False after a box. Images
// print only from the processor's image folder, its job folders and the file's own folder.
bool booImprimirDocumentoFichero(ClsProcesadorImpresion& pi, const QString& fichero, const QString& impresora,
                                 bool finDocumento, const QString& identificativo = {},
                                 const kv::CollectionPtr& campoExtra = {});

} // namespace giix
