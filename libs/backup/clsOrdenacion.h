// clsOrdenacion: heap sort of list rows in place by one column, ascending or descending; amount
// columns (type beginning "IM") compare as numbers, the others as texts by character codes.
#pragma once

#include "core/Collection.h"

#include <QString>

namespace gcs {

class clsOrdenacion {
public:
    // Sorts the rows (collections whose item at p_intColumna, from 1, converts to text). Moved rows
    // lose their keys. Errors show a box titled "Método de ordenación del montículo:<procedure>".
    void Ordenar(kv::Collection& p_Col, const QString& p_strTipo, int p_intColumna, bool p_booDescendente);

private:
    void Criba(kv::Collection& p_Col, int i, int n);
    void IntercambiarElementos(kv::Collection& p_Col, int i, int j);
    void SustituirElemento(kv::Collection& p_Col, int p_intPosicion, const kv::Variant& p_elemento);
    bool booComparar(const kv::Variant& a, const kv::Variant& b) const;

    bool m_booImporte = false;
    int m_intColumna = 1;
    bool m_booDescendente = false;
};

} // namespace gcs
