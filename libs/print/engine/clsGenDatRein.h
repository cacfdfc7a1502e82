// clsGenDatRein: the generated boxes of the reinvestment section of the common-format data file.
// The section has one block per year: a label box, a coefficient box and four source boxes.
// Whenever a page holds a source box, the block's label (the year's text) and coefficient boxes
// are generated right after it, once per page.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace giix {

class clsGenDatRein {
public:
    clsGenDatRein();

    // Forgets the boxes generated on the current page.
    void ClearRegistroPagina();
    // Given the trimmed lines of one box, appends the lines of every box that the box's number
    // calls for and that was not yet generated on the current page. Never reports.
    void ControlDatosReinvesion(const QStringList& lineasPartida, QStringList& lineasGeneradas);

    // The name and value of one element line ("<CODIGO>1815</CODIGO>" gives CODIGO and 1815).
    static void LeerElemento(const QString& linea, QString& nombre, QString& valor);

private:
    struct Conversion {
        qint32 partidaOrigen;
        qint32 partidaAGenerar;
        QString valor;
        QString tipo;
    };

    void ConfigurarInfoGenerable();
    void AgregarCON(const QString& etiqueta, qint32 partidaEtiqueta, const QString& tipoEtiqueta,
                    const QString& coeficiente, qint32 partidaCoeficiente, const QString& tipoCoeficiente,
                    const QString& origenes);
    void AgregarCONV(qint32 origen, qint32 generar, const QString& valor, const QString& tipo, bool nuevoGrupo);
    void GenerarPartida(const Conversion& c, QStringList& lineasGeneradas);
    bool booPartidaGenerada(const Conversion& c) const { return colRegistroPagina.contains(c.partidaAGenerar); }

    // The conversions of each source box: the label box's, then the coefficient box's.
    QHash<qint32, std::vector<Conversion>> colInfoGenerable;
    // Boxes generated on the current page.
    QSet<qint32> colRegistroPagina;
};

} // namespace giix
