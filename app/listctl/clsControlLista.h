// clsControlLista: one column of a list (a row of the definitions table), and a typed,
// fault-tolerant reader of one row collection (field values keyed by field name).
#pragma once

#include "core/Collection.h"
#include "core/Currency.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace listctl {

class clsControlLista {
public:
    // ---- Row reader: the row that the property accessors read.
    void setColPropiedades(const kv::CollectionPtr& fila) { m_fila = fila; }
    // The item under the key; a missing row or key is an error towards the caller.
    kv::Variant Propiedad(const QString& clave) const;
    // Converted when the row has a value under the key, else "" / 0; a value that does not
    // convert is an error towards the caller.
    QString strPropiedad(const QString& clave) const;
    std::int32_t lngPropiedad(const QString& clave) const;
    std::int16_t intPropiedad(const QString& clave) const;
    kv::Currency curPropiedad(const QString& clave) const;
    double dblPropiedad(const QString& clave) const;
    // True when the row has the key (and the value is copied when asked for); never fails.
    bool booExiste(const QString& clave, kv::Variant* valor = nullptr) const;
    // True when the row has a value under the key that is neither empty nor Null.
    bool booTieneValor(const QString& clave, kv::Variant* valor = nullptr) const;

    // ---- The column's definition.
    QString strNombre;
    std::int16_t intIndex = 0;
    QString strOrigenDato;
    QString strTabla;
    std::int32_t lngAncho = 0;
    bool booFijo = false;
    bool booIndice = false;
    QString strAlineacion;
    std::int16_t intMaxLong = 0;
    QString strEtiqueta;
    bool booCabecera = false;
    QString strTipoDato;
    bool booEsClave = false;

    // Type predicates of the data type code, compared exactly.
    bool booTexto() const;
    bool booNumerico() const;
    bool booNumericoEntero() const { return strTipoDato == QLatin1String("NE"); }
    bool booNumericoNum() const { return strTipoDato == QLatin1String("NUM"); }
    bool booNumericoLng() const { return strTipoDato == QLatin1String("LNG"); }
    bool booNumericoCur() const { return strTipoDato == QLatin1String("CUR"); }
    bool booNumericoDecimal() const { return strTipoDato == QLatin1String("ND"); }
    bool booNumericoDoble() const { return strTipoDato == QLatin1String("NB"); }
    bool booImporte() const;
    // "PR" and one more character (the decimals printed).
    bool booPorcentaje() const;
    bool booFecha() const { return strTipoDato == QLatin1String("FE"); }
    bool booBooleano() const { return strTipoDato == QLatin1String("BO"); }

private:
    kv::CollectionPtr m_fila;
};
using ControlListaPtr = std::shared_ptr<clsControlLista>;

// Appends a sort entry ("CAMPO", "TIPO_ORDEN") to the order collection. Failure: box
// "Establecer Orden", false.
bool booEstablecerOrden(const QString& campo, kv::Collection& orden, const QString& tipoOrden = QStringLiteral("ASC"));

} // namespace listctl
