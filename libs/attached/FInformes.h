// FInformes: formatting and line printing of the plain-text list report (clsInformeBase): cell
// formatting by type, fitting a text into a column, column and header definitions, the totals
// line, separator and blank lines.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace anx {

// Where the report's lines go: a printer (the program's printer object, or a PDF file) or, in
// tests, a recorder.
class ISalidaInforme {
public:
    virtual ~ISalidaInforme() = default;
    // Device names to choose from; empty when there is no printer at all.
    virtual QStringList Impresoras() const = 0;
    virtual void SeleccionarImpresora(const QString& p_strNombre) = 0;
    // 1 portrait, 2 landscape.
    virtual void setOrientacion(int p_intOrientacion) = 0;
    virtual int Orientacion() const = 0;
    // One line in the fixed-pitch font at the current position; the position moves to the next line.
    virtual void Linea(bool p_booNegrita, const QString& p_strTexto, int p_intTamano) = 0;
    // One line at a position in twips from the top left corner (regular, fixed pitch).
    virtual void LineaEn(int p_intX, int p_intY, const QString& p_strTexto, int p_intTamano) = 0;
    virtual void NuevaPagina() = 0;
    virtual void FinDocumento() = 0;
    // The current drawing position from the top, and the height of a bold line of the size, in
    // twips; negative when the output cannot tell.
    virtual double dblPosicionY() { return -1; }
    virtual double dblAltoLinea(int) { return -1; }
};

// The report's printer: the program's printer object, lines through ImprimirCadena; "PDF" writes
// the document to a new PDF file.
std::unique_ptr<ISalidaInforme> crearSalidaImpresora();

namespace informes {

// Text fitted into a column: trailing blanks dropped; a longer text cut to the width and then
// trimmed; a shorter one filled by the alignment (10 right, 11 left, 12 centred, other: none).
QString strJustificar(const QString& p_strTexto, int p_intTipo, int p_intAlineacion, int p_intAncho);
// A cell as shown for its type code (32 date, 33-38 number masks, other: text unchanged).
QString strFormatearValor(int p_intTipo, const kv::Variant& p_valor);
void AgregarColumna(kv::Collection& p_colColumnas, const QString& p_strTitulo, int p_intAncho, int p_Alin, int p_Tipo,
                    int p_Alin_Tit, bool p_booTotal);
void AgregarLineaCabecera(kv::Collection& p_colLineas);
void AgregarItemCabecera(kv::Collection& p_colLineas, const QString& p_strValor, int p_intTama);
// Underscore line, blank line, the totals (label in column p_Pos_Total, chosen when 0), blank line.
void ImprimirTotales(ISalidaInforme& p_salida, const kv::Collection& p_colColumnas, std::int16_t& p_Pos_Total,
                     const QString& p_strLiteral);
void ImprimirLineaSubrayado(ISalidaInforme& p_salida);
void ImprimirLineaGuiones(ISalidaInforme& p_salida, int p_intCuantas);
void SaltarLineas(ISalidaInforme& p_salida, int p_intCuantas);

} // namespace informes
} // namespace anx
