// Column widths that follow the contents: widening the columns of a list or a table grid to their
// headings and values, and growing a window, within the screen, until its columns are in sight.
#pragma once

#include <functional>

class QAbstractItemView;
class QAbstractScrollArea;
class QHeaderView;
class QWidget;

namespace kvw {

// Widens every shown column of a view (a list, a table grid) that is narrower than its heading or
// one of its values; a column is never narrowed, one of width 0 stays hidden, and a column for
// which p_booDejar answers true (a width the user chose) is left as it is.
void AmpliarColumnasAlContenido(QAbstractItemView& vista, QHeaderView& cabecera,
                                const std::function<bool(int)>& p_booDejar = {});

// Widens every shown column narrower than its heading, with the same exceptions.
void AmpliarColumnasAlTitulo(QHeaderView& cabecera, const std::function<bool(int)>& p_booDejar = {});

// The width of the shown columns of a header, together.
int intAnchoColumnas(const QHeaderView& cabecera);

// The widest a window grows by itself to show its contents: nine tenths of its screen's width.
int intAnchoMaximoVentana(const QWidget& ventana);

// Grows the window that holds a view until the view shows p_intAnchoColumnas pixels of columns
// beside its frame and vertical scroll bar, but not beyond intAnchoMaximoVentana; a window is never
// made narrower.
void AgrandarVentanaParaColumnas(QWidget& ventana, const QAbstractScrollArea& vista, int p_intAnchoColumnas);

} // namespace kvw
