// The XML page data of a file-mode job: one PAGINA element per page with one PARTIDA element per
// printed box, in the lines of the common XML transmission format; list fields go to the list
// registry behind a bookmark line.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace giix {

class ClsProcesadorImpresion;
class clsFicFC_XML;

// Adds the lines of one record (PAG opening or closing, or a CAM field) to the page's lines, or
// hands a list field's lines to the registry. False when the value does not convert.
bool booGenerarRegistroXML(ClsProcesadorImpresion* pi, const QString& tipoRegistro, const kv::CollectionPtr& lineas,
                           const kv::CollectionPtr& pagina, const kv::CollectionPtr& campo, bool cierre,
                           clsFicFC_XML& fichero);
// The common type and value of a box value by its type code (MR, EP, TX, N0, IM, N3, PR, FE);
// false after a box for an unknown type or a date of the wrong length.
bool booConversionValorTipoXML(const QString& tipo, const QString& valor, QString& tipoXML, QString& valorXML);
// True when the page's IDENTIFICATIVO names an annex page of the processor.
bool booEsPaginaAnexoRegistro(ClsProcesadorImpresion* pi, const kv::CollectionPtr& pagina);

} // namespace giix
