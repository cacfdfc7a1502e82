// clsConversorFormatos: turns the data of a document held in an XRP data file into print records
// (DOC, PAG and CAM lines) laid out as the print library's definition files DOCS.TXT, PAGS.TXT,
// CPOS.TXT and FXML.TXT say, and writes them to a collection, a print-record file or a RIM XML
// file (<IMPRESOS><REG NAME='1'><SUBREG ORDEN='n'>record</SUBREG>...).
#pragma once

#include "core/Collection.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace giix {

class clsConversorFormatos : public kv::Object {
public:
    // True: a printed field whose value is not found is only logged, not shown in a box.
    bool booOmitirMsgCampoNoEncontrado = false;
    // The date and time stamped on the DOC record; the current ones unless set.
    std::function<QDateTime()> ahora;

    // Converts the XRP data file with the definition files of the folder into a RIM XML file.
    // Missing files and failures go to the report; `faltaAlgunDato` is set when some value was
    // not found, which is no failure.
    bool booGenerarXML_RIM(const QString& ficXRP, const QString& carpetaFicherosDefinicion,
                           const QString& ficResultado, const QString& codigoAplicacion,
                           const QString& versionAplicacion, const QString& modelo, const QString& idioma,
                           kv::CollectionPtr& informe, bool& faltaAlgunDato);

    // Converts the XRP data file into print records. Given `regsRIM`, the lines are appended to it;
    // otherwise they are written to `ficRIM` (a new temporary file, named back, when empty).
    // `online` false converts the first page only.
    bool booXRP_to_RIM(const QString& ficXRP, const QString& ficDOCS, const QString& ficPAGS,
                       const QString& ficCPOS, const QString& ficFXML, QString& ficRIM,
                       const QString& codigoAplicacion, const QString& versionAplicacion, const QString& modelo,
                       const QString& idioma, bool online, const kv::CollectionPtr& regsRIM,
                       kv::CollectionPtr& errores, bool& errorFaltaAlgunDato);

private:
    bool booObtenerValorXRP(qint32 contador, const kv::CollectionPtr& fxml, const kv::CollectionPtr& camposXRP,
                            const QString& idioma, QString& valor, kv::CollectionPtr& errores);
    bool booGenerarFicRIM_XML(const QString& ficRIM_XML, const kv::CollectionPtr& registros,
                              kv::CollectionPtr& errores);
};

} // namespace giix
