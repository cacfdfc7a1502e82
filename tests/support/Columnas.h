// Columns of lists and table grids as a user sees them: which headings and texts a column cuts,
// and the user's sizing of a column by dragging the edge of its heading.
#pragma once

#include <QString>
#include <QStringList>

class QAbstractItemView;
class QHeaderView;

namespace kvtest {

// The room a cell's text takes in a view: its advance in the view's font and the item delegate's
// margin on either side.
int intAnchoEnCelda(const QAbstractItemView& vista, const QString& texto);

// The headings and cell texts that a shown column of the view is too narrow for, one
// "column n: text (needs a, has b)" line each; empty when every one shows whole. A column of width
// 0 is a hidden one.
QStringList textosCortados(const QAbstractItemView& vista, const QHeaderView& cabecera);

// The headings only, likewise.
QStringList titulosCortados(const QHeaderView& cabecera);

// Drags the right edge of a column's heading with the mouse until the column is `ancho` wide.
void ArrastrarBordeColumna(QHeaderView& cabecera, int columna, int ancho);

} // namespace kvtest
