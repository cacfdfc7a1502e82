// clsGestor_XML: the XML filing file of one filing run and its online-filing envelope, driven by a
// format table of sections and elements.
//
// A client creates one instance per filing file, loads the format (booCargarFormato), adds the
// declarations in the order they are numbered (AddDeclaracion), then generates the file once
// (booGenerarFichero), which puts the XML filing file together in memory and wraps it in the
// online-filing envelope (booCrearFicNet), written once: its plain copy and the zip or plain
// output. Declarations are never cleared: a second booGenerarFichero on the same instance writes
// them all again (and, the print-record files being gone after the first, ends with "E3").
//
// Files are cp1252 text with CR LF line ends, without byte-order mark or XML declaration. Values
// and attribute values are written unchanged, without any escaping ("&" stays "&"): each SUBREG
// value is its fixed-width record byte for byte.
// Failures other than the limit codes of strCodigoError are shown in message boxes.
#pragma once

#include "DaoDatabase.h"
#include "clsCampo_XML.h"
#include "core/Collection.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace giix {
class clsZelMD5;
}
namespace vb {
class Trap;
}
namespace gdll::deflate_bloques {
class Adelanto;
}

namespace gxml {

class CopiaSobre;

// A data table of a tables collection read straight from where the client keeps its records, in
// place of a collection holding one value collection per record: the section writer asks it for
// each value. An item of a tables collection may be either form.
class ITablaRegistros : public kv::Object {
public:
    virtual int count() const = 0;
    // The value of the counter in record i (from 1); false when that record has no such value.
    virtual bool booValor(int i, std::int32_t lngContador, QStringView& valor) const = 0;
    // Whether booValorConcurrente may be called from several threads at once.
    virtual bool booLecturaConcurrente() const { return false; }
    // booValor with a text of the caller's own where a value must be made (the view may point
    // into it until the next call with it).
    virtual bool booValorConcurrente(int i, std::int32_t lngContador, QStringView& valor, QString& retenido) const
    {
        (void)retenido;
        return booValor(i, lngContador, valor);
    }
};

class clsGestor_XML {
public:
    clsGestor_XML();
    ~clsGestor_XML();
    clsGestor_XML(const clsGestor_XML&) = delete;
    clsGestor_XML& operator=(const clsGestor_XML&) = delete;

    bool booDesarrollo = false;          // true: no "Elemento no tratado:" message
    std::int32_t lngMaxDeclaraciones = 100;
    std::int32_t lngMaxTamano = 10000;   // bytes of the online-filing output
    QString strNomRegistroP = QStringLiteral("RP");
    // A data table read through a view of at least this many records that allows concurrent reads
    // is written on several threads, the same bytes as on one (a value not found, or a failure,
    // and it is written on one again).
    std::int32_t lngRegistrosEnParalelo = 20000;
    // AddDeclaraciones given at least this many declarations writes them on several threads.
    std::int32_t lngDeclaracionesEnParalelo = 8;
    QString strCodigoError;              // "E1", "E2" or "E3" after a limit failure; never cleared
    QString strZELNET;                   // plain copy of every envelope
    int intNivelCompresion = 0;          // deflate level of the zipped envelope (0: the zip layer's)

    // The clock of FCREAC and HCREAC elements (tests fix it).
    std::function<QDateTime()> ahora = [] { return QDateTime::currentDateTime(); };

    // Loads the format from a table of an open database, replacing any earlier one. The table
    // name is bracketed; a name holding "]" is refused.
    bool booCargarFormato(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla);

    // Adds one declaration: its RI and filer sections are kept as bytes for the file, its fixed-width
    // records (texts), its print-record file (may be "") and its value collection are kept.
    // p_lngComienzo numbers the first repeated record of the filer section.
    void AddDeclaracion(const kv::CollectionPtr& p_Datos, const kv::CollectionPtr& p_colDatosTablas,
                        const kv::CollectionPtr& p_colPDF, bool p_booPresentador,
                        const QString& p_strFicheroCoordenadas, std::int32_t p_lngComienzo = 1);
    // AddDeclaracion's arguments, for AddDeclaraciones.
    struct NuevaDeclaracion {
        kv::CollectionPtr datos;
        kv::CollectionPtr tablas;
        kv::CollectionPtr pdf;
        bool presentador = false;
        QString coordenadas;
        std::int32_t comienzo = 1;
    };
    // AddDeclaracion of each declaration in turn, with the same bytes, values and boxes. From
    // lngDeclaracionesEnParalelo declarations on, their sections are first written on several
    // threads (when their sections do not ask the clock); from the first one that would show a box
    // there or fails, they are added one by one in the open.
    void AddDeclaraciones(const std::vector<NuevaDeclaracion>& p_Declaraciones);
    // The value collection of the submitter (p_booPresentador; the position is ignored) or of the
    // filer at position p_lngDeclarante (from 1); null after a box when there is none.
    kv::CollectionPtr colObtenerMAC_RP(bool p_booPresentador, std::int32_t p_lngDeclarante);
    // Writes the XML filing file (header values p_colDatos, version p_strMajor.p_strMinor.p_strRevision,
    // printed forms of the print-record files, one group per page when asked) and its envelope at
    // p_strFichero. False after a shown failure or a limit: strCodigoError "E1" (more declarations
    // than lngMaxDeclaraciones; nothing written), "E3" (p_lngNumDeclaraciones differs from the
    // declarations added, or a print-record file without pages; the envelope is still made), "E2"
    // (envelope too large).
    bool booGenerarFichero(const QString& p_strFichero, const kv::CollectionPtr& p_colDatos,
                           bool p_booGenerarUnRegPorPag, std::int32_t p_lngNumDeclaraciones,
                           const QString& p_strMajor, const QString& p_strMinor, const QString& p_strRevision,
                           bool p_booComprimir = true);
    // Wraps an XML filing file in the envelope: ENVIO, the RC section with the file's keyed MD5
    // mark as HASH, the file itself, an empty line, /ENVIO. The envelope is copied to strZELNET and
    // written to p_strFicNet zipped (one member named <name>_<extension>.tmp) or plain. False after
    // a shown failure, or with "E2" when p_strFicNet exceeds lngMaxTamano bytes (it is deleted).
    bool booCrearFicNet(const QString& p_strFic, const QString& p_strFicNet, bool p_booComprimir = true);

    // The format: section name -> collection of clsCampo_XML objects in ORDEN order.
    const kv::CollectionPtr& colFormato() const { return m_colFormato; }
    // The temporary file reserved for the declaration blocks while they are added (they are kept
    // in memory; it stays empty and goes with this object).
    const QString& strFicheroDeclaraciones() const { return m_strFicheroDeclaraciones; }

    // ---- Section writer (private to the filing file's writers; public for their tests) ----------

    // Writes one section: its opening line, its element lines and its closing line. A section
    // whose name begins with "RP" is written as the element RP.
    void EscribirSeccion(const QString& strSeccion, QFile& fichero, const kv::CollectionPtr& colDatos,
                         const kv::CollectionPtr& colDatosTablas, bool booFormatoSimple,
                         const std::optional<QString>& vntValor, std::int32_t lngComienzo);
    // The element lines of one section, in generation order.
    bool GenerarSeccion(const QString& strSeccion, const kv::CollectionPtr& colDatos,
                        const kv::CollectionPtr& colDatosTablas, QStringList& colLineas, bool booFormatoSimple,
                        const std::optional<QString>& vntValor, std::int32_t lngComienzo);
    // The plain element line (no flags) or the attributed CMP line.
    static QString FormarLineaXML(const QString& strElemento, const QString& strContenido,
                                  std::optional<bool> vntImprimible = std::nullopt,
                                  std::optional<bool> vntTratable = std::nullopt);
    // The item "K_" + counter of a value collection; false when the collection or the item is missing.
    static bool ObtenerValorMAC(const kv::CollectionPtr& colRegistro, std::int32_t lngContador, QString& strContenido);

    // File helpers shared by every writer. Failures are shown with the helper's title.
    static bool AbrirFichero(const QString& strRutaFichero, QFile& fichero);
    static void EscribirLinea(QFile& fichero, const QString& strLinea, bool booSaltoLinea);
    static void CerrarFichero(QFile& fichero);
    static bool ConcatenarFicheros(const QString& strDestino, const QString& strOrigen);
    // Appends the whole of a file to a buffer, with the failures of ConcatenarFicheros.
    static bool AnadirFichero(QByteArray& destino, const QString& strOrigen);
    // Copies a file over the destination; failures are ignored.
    static void CopiarFichero(const QString& strOrigen, const QString& strDestino);

    // ---- Printed-forms block (private to booGenerarFichero; public for its tests) ---------------

    // Appends the groups of one print-record file to the open filing file: a group (REG NAME=g)
    // per change of page group (or per page), each opening with the last DOC line and the PAG
    // line, then the records as SUBREG ORDEN=m. g starts at lngIndice (1 with booUnRegPorPag).
    // False after a shown failure, or with "E3" when the file has no DOC or PAG line.
    bool booAgregarInfoImpresos(QFile& fichero, const QString& strFicheroImpresos, std::int64_t lngIndice,
                                bool booUnRegPorPag);

private:
    struct DestinoSeccion;
    // Walks the elements of one section in generation order, with their names, values and
    // messages, and hands each to the destination.
    void RecorrerSeccion(const QString& strSeccion, const kv::CollectionPtr& colDatos,
                         const kv::CollectionPtr& colDatosTablas, const std::optional<QString>& vntValor,
                         std::int32_t lngComienzo, DestinoSeccion& destino);
    // EscribirSeccion into a buffer: the section's lines as cp1252 bytes, each ended by CR LF. With
    // vaciado, the buffer is handed to it (and emptied) whenever it holds a block's worth of lines.
    void EscribirSeccion(const QString& strSeccion, QByteArray& destino, const kv::CollectionPtr& colDatos,
                         const kv::CollectionPtr& colDatosTablas, bool booFormatoSimple,
                         const std::optional<QString>& vntValor, std::int32_t lngComienzo,
                         const std::function<void(const char*, qsizetype)>& vaciado = {});
    // booAgregarInfoImpresos into a buffer.
    bool booAgregarInfoImpresos(QByteArray& destino, const QString& strFicheroImpresos, std::int64_t lngIndice,
                                bool booUnRegPorPag);
    // booCrearFicNet for an XML filing file held in memory; its mark goes on from a digest already
    // begun on its first bytes when one is given. The plain copy is finished from p_Copia when one
    // is given and can be (written whole otherwise); the zip takes the deflate blocks of p_Adelanto
    // when it was begun at the head's real length.
    bool booCrearFicNetDatos(const QByteArray& fichero, const QString& p_strFicNet, bool p_booComprimir,
                             giix::clsZelMD5* p_MarcaEmpezada = nullptr, CopiaSobre* p_Copia = nullptr,
                             gdll::deflate_bloques::Adelanto* p_Adelanto = nullptr);
    // The envelope's opening line and control section with the mark p_strMarca.
    QByteArray cabezaSobre(const QString& p_strMarca);
    // The length the envelope's head will have, known before its mark: -1 when it cannot be
    // known without a box.
    qsizetype lngCabezaPrevista();
    // The plain copy of a zipped envelope at p_strFicNet to be written ahead, with room for a head
    // of p_lngCabeza bytes; null when it cannot be (the copy is the output, or it cannot be made).
    std::unique_ptr<CopiaSobre> copiaAnticipada(const QString& p_strFicNet, qsizetype p_lngCabeza, qint64 p_lngPrevisto);
    // AddDeclaracion in two parts: the declaration's bytes at the end of p_bytes, as declaration
    // number p_lngNumero, and what is kept of it besides.
    void EscribirDeclaracion(vb::Trap& t, QByteArray& p_bytes, qint64 p_lngNumero, const kv::CollectionPtr& p_Datos,
                             const kv::CollectionPtr& p_colDatosTablas, std::int32_t p_lngComienzo);
    void GuardarDeclaracion(vb::Trap& t, const kv::CollectionPtr& p_Datos, const kv::CollectionPtr& p_colPDF,
                            bool p_booPresentador, const QString& p_strFicheroCoordenadas);
    // Whether writing a section asks the clock (or cannot be written without a box).
    bool booSeccionConReloj(const QString& strSeccion) const;
    // Deletes every listed print-record file, taking each off the list; failures are ignored.
    void BorrarFicherosImpresos();
    // Stores a declaration's value collection under "COL_PRESENTADOR" or "COL_DECLARANTES".
    void AgregarMAC_RP(const kv::CollectionPtr& p_Datos, bool p_booPresentador);

    kv::CollectionPtr m_colFormato;
    kv::CollectionPtr m_colRegistrosPDF;
    kv::CollectionPtr m_colFicherosImpresos;
    kv::CollectionPtr m_colMAC_RP;
    QString m_strFicheroDeclaraciones;
    // The declaration blocks, as the filing file takes them.
    QByteArray& bytDeclaraciones();
    QByteArray m_bytDeclaraciones;
    // The last filing file made: it holds the declaration blocks at this offset and length, from
    // where they are taken back when more are added or another file is made.
    QByteArray m_bytFichero;
    std::pair<qsizetype, qsizetype> m_declaracionesEnFichero;
};

// The XML line forms: opening, closing, empty and valued element, with attributes quoted by
// apostrophes and values written unchanged.
namespace lineas {
using Atributos = QList<std::pair<QString, QString>>;
QString apertura(const QString& elemento, const Atributos& atributos = {});
QString cierre(const QString& elemento);
QString vacio(const QString& elemento, const Atributos& atributos = {});
QString valor(const QString& elemento, const QString& contenido, const Atributos& atributos = {});
} // namespace lineas

} // namespace gxml
