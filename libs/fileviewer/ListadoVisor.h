// The printed record listing of the viewer: every recognised record of a filing file as a line of
// field values laid out by each field's viewer display kind, with a header block before every
// run of records of one type. The lines are composed first, then printed in a fixed-pitch font.
#pragma once

#include "core/Collection.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace visor {

class clsVisor;

// One printed line: its text, boldness and font size in points.
struct LineaListado {
    QString strTexto;
    bool booNegrita = false;
    int intTamano = 7;
    bool operator==(const LineaListado&) const = default;
};

// Display width of a field: the length, with room for separators and decimals for amounts.
long lngLongitudCampo(const QString& p_strTipo, long p_lngLongitud);
// The seven display kinds, in order.
void CargarTiposVisor(kv::Collection& p_col);
// The pieces of a viewer type text (split at ",", trimmed, at most ten; empty pieces dropped).
QStringList lstPiezasTipoVisor(const QString& p_strTipoVisor);
// The header cell of the field at a position (from 1) of the definition entries.
QString strFormateoValor(kv::Collection& p_colFormato, int p_intPosicion);
// The value cell of a field's text by the display kind of its viewer type text.
QString strFormatearCelda(const QString& p_strValor, const QString& p_strTipoVisor, long p_lngAncho);
// The cells of a printed line in field order: the header cells when p_colValores is empty, else
// the value cells; none after a failing step (its box shown).
QStringList lstCeldasRegistro(kv::Collection& p_colValores, kv::Collection& p_colFormato);
// One printed line: the header line when p_colValores is empty, else the value line.
QString strComponerRegistro(kv::Collection& p_colValores, kv::Collection& p_colFormato);
// The stretches of fields (first field from 0, count) whose cells fit lines of p_intAncho
// characters after an indent (further lines two places in); a field wider than a line has one
// of its own. One stretch of every field when p_intAncho is 0 or less.
QList<QPair<int, int>> lstTramosLinea(kv::Collection& p_colFormato, int p_intAncho, int p_intSangria);
// The listing of a file (for an Internet filing file, its unpacked XML file); the lines up to the
// first record that cannot be split. Nothing when the file cannot be opened. With p_intAncho
// above 0 a record whose fields do not fit a line of that many characters goes on over further
// lines, its header block likewise, so that every field reaches the paper.
QList<LineaListado> ComponerListado(clsVisor& p_visor, const QString& p_strFichero, bool p_booInternet, int p_intAncho = 0);
// The characters of the listing's font at a size that fit a landscape line of the program's printer.
int intCaracteresPorLinea(int p_intTamano);
// Prints the lines on the program's printer in landscape and ends the document.
void ImprimirListado(const QList<LineaListado>& p_lineas);

// The record of an XML filing-file line that begins with "<SUBREG": the text between the first
// ">" and the closing tag (the last "<"), unchanged, as the writer wrote it; "" for any other
// line, and after a box titled "Registro XML" when the closing tag is missing.
QString strRegistroXML(const QString& p_strLinea);

} // namespace visor
