// clsGestor_XML: the XML filing file of one filing run and its online-filing envelope, driven by a
// format table of sections and elements.
//
// A client creates one instance per filing file, loads the format (booCargarFormato), adds the
// declarations in the order they are numbered (AddDeclaracion), then generates the file once
// (booGenerarFichero). Declarations are never cleared: a second booGenerarFichero on the same
// instance writes them all again.
//
// Files are cp1252 text with CR LF line ends, without byte-order mark or XML declaration. Values
// are written with "&", "<" and ">" escaped; readers restore them (kun::strDesescaparXML).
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
#include <optional>

namespace gxml {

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
    QString strCodigoError;              // "E1", "E2" or "E3" after a limit failure; never cleared
    QString strZELNET;                   // plain copy of every envelope

    // The clock of FCREAC and HCREAC elements (tests fix it).
    std::function<QDateTime()> ahora = [] { return QDateTime::currentDateTime(); };

    // Loads the format from a table of an open database, replacing any earlier one. The table
    // name is bracketed; a name holding "]" is refused.
    bool booCargarFormato(const dao::DatabasePtr& p_Dtb, const QString& p_strTabla);

    // The format: section name -> collection of clsCampo_XML objects in ORDEN order.
    const kv::CollectionPtr& colFormato() const { return m_colFormato; }
    // The temporary file that collects the declaration blocks.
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
    // Copies a file over the destination; failures are ignored.
    static void CopiarFichero(const QString& strOrigen, const QString& strDestino);

private:
    // Deletes every listed print-record file, taking each off the list; failures are ignored.
    void BorrarFicherosImpresos();

    kv::CollectionPtr m_colFormato;
    kv::CollectionPtr m_colRegistrosPDF;
    kv::CollectionPtr m_colFicherosImpresos;
    kv::CollectionPtr m_colMAC_RP;
    QString m_strFicheroDeclaraciones;
};

// The XML line forms: opening, closing, empty and valued element, with attributes quoted by
// apostrophes and values escaped.
namespace lineas {
using Atributos = QList<std::pair<QString, QString>>;
QString apertura(const QString& elemento, const Atributos& atributos = {});
QString cierre(const QString& elemento);
QString vacio(const QString& elemento, const Atributos& atributos = {});
QString valor(const QString& elemento, const QString& contenido, const Atributos& atributos = {});
} // namespace lineas

} // namespace gxml
