// What the declaration rules use of the object manager and of an error list.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace gesval {

// A property of an object's definition as the mandatory sweep needs it: its name as stored and
// whether the definition marks it mandatory.
struct PropiedadDefinida {
    QString nombre;
    bool obligatorio = false;
};
using PropiedadesDefinidas = std::shared_ptr<const std::vector<PropiedadDefinida>>;

// The object manager as the rules see it: typed reads of an instance and the definitions'
// mandatory flags, property lists and field lengths. The program hands the loaded manager in
// through an adapter; tests give a small one of their own.
class GestorObjetos {
public:
    virtual ~GestorObjetos() = default;

    // Copies the instance's value of the property into `valor` when the variable's kind matches
    // the property's memory type; otherwise (or for an unknown object or property) the manager
    // reports it in its own message and leaves `valor` as it was.
    virtual bool RecuperarValor(const QString& objeto, const QString& propiedad, kv::Variant& valor,
                                const kv::CollectionPtr& instancia) = 0;
    // True when the definitions mark the property mandatory and the instance's value is empty.
    virtual bool booErrorDatoObligatorio(const QString& objeto, const QString& propiedad,
                                         const kv::CollectionPtr& instancia) = 0;
    // Empties the list and fills it with the object's property names in definition order; an
    // unknown object leaves the list as it was.
    virtual void ObtenerListaPropiedades(const QString& objeto, const kv::CollectionPtr& lista) = 0;
    // The field length (NUM) of the property's definition; 0 when there is none.
    virtual std::int32_t lngNumero(const QString& objeto, const QString& propiedad) = 0;
    // The stored value RecuperarValor would copy into a variable of this kind, when it would show
    // no message; nullptr otherwise (the caller then goes through RecuperarValor).
    virtual const kv::Variant* valorLeido(const QString& objeto, const QString& propiedad, const kv::Variant& variable,
                                          const kv::CollectionPtr& instancia)
    {
        (void)objeto;
        (void)propiedad;
        (void)variable;
        (void)instancia;
        return nullptr;
    }
    // The object's properties in definition order (the names ObtenerListaPropiedades lists) with
    // their mandatory flags, as the manager would answer them without any message. None when the
    // manager keeps no such list or asking would show a message: the caller then goes through
    // ObtenerListaPropiedades and booErrorDatoObligatorio, so the messages show as before. A
    // property not marked mandatory is never a missing mandatory value.
    virtual PropiedadesDefinidas propiedadesDefinidas(const QString& objeto)
    {
        (void)objeto;
        return nullptr;
    }
};
using GestorObjetosPtr = std::shared_ptr<GestorObjetos>;

// An error list as the rules see it: one error added by code, object, field and value (object
// index, field indexes, extra field, extra value and complementary text are always empty).
// The answer tells whether the list kept it; the rules do not look at it.
class ListaErrores {
public:
    virtual ~ListaErrores() = default;
    virtual bool booAgregarError(std::int32_t codigo, const QString& objeto, const QString& campo,
                                 const QString& valorCampo) = 0;
};

} // namespace gesval
