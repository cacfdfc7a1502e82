// The print-record file: DOC, PAG and CAM records, one line each (cp1252, CR LF), written from and
// read into property lists; the page index by byte position, loading one page, appending a file.
// The property lists and the reading of one record are in RegistroImpresion.h (print core), which
// the XML filing library uses too.
//
// A property list is a collection of items keyed by the upper-cased, trimmed name; each item holds
// "PROPIEDAD" (the name as given), "DESCRIPCION_PROPIEDAD" and "VALOR". A page is a collection
// with "CAMPOS" (field property lists in order) and "PROPIEDADES" (its PAG property list).
#pragma once

#include "RegistroImpresion.h"
#include "core/Collection.h"

#include <QFile>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace giix {

class ClsProcesadorImpresion;
class clsFicFC_XML;

// An open print-record file (the runtime's channel).
using CanalImpresion = std::shared_ptr<QFile>;

kv::CollectionPtr colPropiedadesDOC();
kv::CollectionPtr colPropiedadesPAG();
kv::CollectionPtr colPropiedadesCAM();
kv::CollectionPtr colNuevaPagina();
// Appends a CAM property list to the page's fields; list attributes are upper-cased and trimmed.
void AgregarCampo(const kv::CollectionPtr& pagina, qint32 x, qint32 y, const QString& valor, const QString& tipo,
                  const QString& contador, const QString& partidaNumero, qint32 secuencia, const QString& partidaTipo,
                  const QString& listaMarca, const QString& listaID, const QString& listaTipo,
                  const QString& listaFtoComun);

QString strPropiedadPagina(const kv::CollectionPtr& pagina, const QString& nombre);
void strPropiedadPagina(const kv::CollectionPtr& pagina, const QString& nombre, const QString& valor);

// The record line "TYPE:" + " NAME='value'" per property. Apostrophes, double quotes, CR and LF
// in values become blanks, so a value can neither end early nor add properties when read back.
QString strRegistro(const QString& tipo, const kv::CollectionPtr& lista);
// Writes the line to the channel (with CR LF) or, given a destination, appends it there.
bool booGenerarRegistro(const CanalImpresion& canal, const QString& tipo, const kv::CollectionPtr& lista,
                        const kv::CollectionPtr& destino = {});
// The values of one CAM record in member order, as AgregarCampo sets them: the compact form the
// file-mode writer keeps its fields in.
using ValoresCAM = std::array<QString, 12>;
// Positions of the values in ValoresCAM.
enum : std::size_t { kCamPX = 0, kCamPY = 1, kCamValor = 2, kCamTipo = 3 };
ValoresCAM valoresCAM(qint32 x, qint32 y, const QString& valor, const QString& tipo, const QString& contador,
                      const QString& partidaNumero, qint32 secuencia, const QString& partidaTipo,
                      const QString& listaMarca, const QString& listaID, const QString& listaTipo,
                      const QString& listaFtoComun);
// The same values as a CAM property list.
kv::CollectionPtr colPropiedadesCAM(const ValoresCAM& valores);
// The CAM line of the values (what strRegistro gives for their property list).
QString strRegistroCAM(const ValoresCAM& valores);
// booGenerarRegistro of a CAM record kept compact.
bool booGenerarRegistro(const CanalImpresion& canal, const ValoresCAM& valores, const kv::CollectionPtr& destino);

// Creates or replaces the file, writes the DOC record and leaves the channel open.
bool booIniciarFicheroDOC(CanalImpresion& canal, const QString& ruta, const kv::CollectionPtr& doc);
// Sets NUM_CAMPOS and writes the PAG and CAM records, then the page's XML data when a
// common-format file is given.
bool booAgregarPagina(const CanalImpresion& canal, const kv::CollectionPtr& pagina, clsFicFC_XML* xml,
                      ClsProcesadorImpresion* pi);
// The same for a page whose fields are kept compact.
bool booAgregarPagina(const CanalImpresion& canal, const kv::CollectionPtr& propiedades,
                      const std::vector<ValoresCAM>& campos, clsFicFC_XML* xml, ClsProcesadorImpresion* pi);

// The printable pages' PAG properties with "SEEK", the 1-based byte position of their line;
// "NOIMPRIMIBLE" pages are left out. Nothing on failure.
kv::CollectionPtr colCargarIndicePaginas(const QString& ruta, kv::CollectionPtr& doc);
kv::CollectionPtr colCargarPagina_PorIndice(const QString& ruta, const kv::CollectionPtr& entrada);
// Reads one page from a channel at a PAG line and leaves it at the next PAG line. When the page's
// IDENTIFICATIVO equals the code, the extra field goes in after its first field.
kv::CollectionPtr colCargarPagina(QFile& canal, const QString& identificativo = {},
                                  const kv::CollectionPtr& campoExtra = {});
// Appends every record of the origin but DOC records to the destination.
bool booAgregarFicImpresion(const QString& origen, const QString& destino);

} // namespace giix
