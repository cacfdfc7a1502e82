// What the list control's logic asks of the list view that shows its page.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace listctl {

class VistaLista {
public:
    virtual ~VistaLista() = default;
    // Names the list (its stored layout goes by the name) and prepares the view: report view,
    // no sorting of its own, single selection.
    virtual void Conectar(const QString& nombre) = 0;
    // A column for a field: width in twips (0 = recorded but not shown), alignment 0 left,
    // 1 right, 2 centred.
    virtual bool booAgregarColumna(const QString& campo, const QString& titulo, std::int32_t ancho,
                                   std::int32_t alineacion) = 0;
    // Removes every row.
    virtual void Clear() = 0;
    // One row: its values keyed by field name (each lands in its field's column, a field without
    // a shown column is passed over), the icon key ("" for none) and the row number it carries.
    virtual void AgregarFila(const kv::Collection& fila, const QString& icono, std::int32_t numeroFila) = 0;
    // Selects item n (from 1) of the page and scrolls it into view; an item the page does not
    // have selects nothing.
    virtual void SeleccionarElemento(int n) = 0;
    // The stored column widths of the list, read from or written to the INI file (blank: none);
    // reading also widens the columns narrower than their headings, but for those the user sized.
    virtual void CargarConfiguracion(const QString& fichero) { (void)fichero; }
    virtual void GuardarConfiguracion(const QString& fichero) { (void)fichero; }
};

} // namespace listctl
