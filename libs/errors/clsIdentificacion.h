// clsIdentificacion: identification keys of a record, one value per field name.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace gerr {

class clsIdentificacion : public kv::Object {
public:
    // Normalises both texts in place (trimmed, upper case) and adds the value under the field
    // name; a name already present is refused with a box (title "Agregar Clave").
    bool booAgregarClave(QString& p_strCampo, QString& p_strValorCampo);
    // The value under the normalised name; an absent name shows a box (title "Valor Clave").
    QString strValorClave(QString& p_strCampo) const;

private:
    kv::CollectionPtr m_colClaves = kv::Collection::create();
};

} // namespace gerr
