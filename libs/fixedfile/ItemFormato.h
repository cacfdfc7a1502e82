// Common base of the items of a record format: fields ("CAMPO") and repeated tables ("TABLA").
#pragma once

#include "core/Collection.h"

#include <QList>
#include <QString>

namespace gfic {

// One value that a record build could not place as given: refused by the field's formatter or a
// mandatory value that was missing or empty. The field still got its zero or blank text.
struct Rechazo {
    QString campo;   // field name
    int fila = 0;    // row of a repeated table, 0 outside a table
    QString mensaje; // the message the field showed
};
using Rechazos = QList<Rechazo>;

class ItemFormato : public kv::Object {
public:
    // "CAMPO" for a field, "TABLA" for a table.
    virtual QString strTipoObjeto() const = 0;
    // Adds the item's description lines for a format-file description; false on failure.
    virtual bool booFicheroFormato(const QString& formato, const QString& separador, kv::Collection& lineas) const = 0;
};

} // namespace gfic
