// clsDocZEL: one official document in memory (its print records, pages and variables) and its
// save as an official document file: print-record file, container, Base64 in the program's own
// alphabet, zip through the manager's services object.
#pragma once

#include "core/Collection.h"
#include "core/Variant.h"

#include <QString>
#include <QStringList>

namespace giix {

class clsGesDocZEL;

class clsDocZEL : public kv::Object {
public:
    clsDocZEL();

    QString strArchivo;                    // file the document was opened from
    kv::CollectionPtr colPropiedades;      // properties of the DOC record; none until one arrives
    kv::CollectionPtr colPaginas;          // pages: "PROPIEDADES" and "CAMPOS"
    kv::CollectionPtr colVariablesInternet; // variables keyed by upper-cased name: "NOMBRE", "VALOR"

    // Adds one print-record line; false for a line without a type ("type:content").
    bool booAgregarRegistroImpresion(const QString& linea);
    // Writes the record lines, CR LF each; an empty name gets a new "ZEL" temporary file.
    bool booGenerarFicheroRIM(QString& p_strFichero, kv::CollectionPtr& p_colInforme);
    qint32 lngNumRegsRIM() const { return qint32(m_registros.size()); }
    // The pre-printed forms of the pages under the print-library root, keyed by page code; none
    // when a form is missing (a box names each missing one).
    kv::CollectionPtr colPreimpresosWMF(const QString& p_strBiblioteca) const;
    // Saves the document as the official document file; an existing file is replaced only by a
    // complete new one.
    bool booGuardar(const QString& p_strFichero, clsGesDocZEL& p_objGesDoc);
    // Why the last booGuardar failed, for the user's box; "" after a success.
    QString strMotivoError;

    QString strVariableInternet(const QString& p_strNombre) const;
    QString strCodigoDocumento() const;
    QString strVersionDocumento() const;

private:
    static void AgregarCampo(const kv::CollectionPtr& campos, const QString& tipo, qint32 px, qint32 py,
                             const QString& valor);
    QString strTextoCopiaNoValida() const;
    QString strPropiedadDOC(const QString& nombre) const;

    QStringList m_registros;
};

} // namespace giix
