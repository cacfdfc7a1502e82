// The output a print processor sends field values to: the printer (drawing at a position) or the
// page of a print-record file being written. A mode processor holds one; nothing else draws.
#pragma once

#include <QString>

namespace giix {

// One field value of a print-record page, with what the record keeps of its box and list.
struct ValorPaginaFichero {
    qint32 x = 0;
    qint32 y = 0;
    QString valor;
    QString tipo;             // "TXT", "NUM", "IMP", "BMP", "MBO"
    QString contador;         // box counter, decimal text
    qint32 secuencia = 0;     // element or row number, 0 for a page field
    qint32 partidaNumero = 0;
    QString partidaTipo;
    QString listaMarca;       // "S" for a table field
    QString listaID;
    QString listaTipo;
    QString listaFtoComun;
};

class ISalidaImpresion {
public:
    virtual ~ISalidaImpresion() = default;
    // Printer mode: draws a value at (x, y) twips; "BMP" values name an image file, "MBO" a mark.
    virtual void ImprimirValor(qint32 x, qint32 y, const QString& tipo, const QString& valor) = 0;
    // File mode: adds a field record to the open page; false when it could not.
    virtual bool booImprimirValor(const ValorPaginaFichero& campo) = 0;
    // File mode: true while the job also writes the XML page data (values are then never cut).
    virtual bool booModoGeneracionFicXML() const = 0;
};

} // namespace giix
