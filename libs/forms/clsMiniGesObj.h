// clsMiniGesObj: a small in-memory set of object definitions (name, description, table, typed
// properties with defaults) and typed access to the values of instances the callers keep.
#pragma once

#include "core/Collection.h"
#include "core/Currency.h"

#include <QString>
#include <cstdint>

namespace forms {

// Every operation traps its failures: a failing step shows the failure's description in an
// information box titled by the operation, the result is marked failed and the operation goes on
// as its checks decide. No operation throws.
class clsMiniGesObj {
public:
    clsMiniGesObj();

    // Object definitions by name: records OBJ_NOMBRE, OBJ_DESCRIPCION, OBJ_TABLA, OBJ_PROPIEDADES.
    kv::CollectionPtr colObjetos;

    QString strTipoString() const { return QStringLiteral("STR"); }
    QString strTipoCurrency() const { return QStringLiteral("CUR"); }
    QString strTipoLong() const { return QStringLiteral("LNG"); }
    QString strTipoBoolean() const { return QStringLiteral("BOO"); }

    // Adds an object under its trimmed, upper-cased name; false when the name is already defined.
    bool booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion, const QString& p_strTabla);
    // Adds a typed property with its default. An empty p_strCampoBD becomes the property name (also
    // in the caller's variable); separator "SIN_DEFINIR" becomes the type's usual one.
    bool booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strDescripcion,
                             const QString& p_strTipo, bool p_booObligatorio, const QString& p_strValorDefecto,
                             QString& p_strCampoBD, const QString& p_strSeparadorBD);
    // Empties the instance and fills it with the object's defaults in definition order.
    bool booCrearObjeto(const QString& p_strObjeto, kv::Collection& p_colValores);

    // Typed reads (the type's empty value on a failure) and writes (the entry moves to the end).
    bool booValor(const kv::Collection& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strValor(const kv::Collection& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad);
    kv::Currency curValor(const kv::Collection& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad);
    std::int32_t lngValor(const kv::Collection& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad);
    void booValor(kv::Collection& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  bool p_booValor);
    void strValor(kv::Collection& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  const QString& p_strValor);
    void curValor(kv::Collection& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  kv::Currency p_curValor);
    void lngValor(kv::Collection& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad,
                  std::int32_t p_lngValor);

    // Definition readers: names are looked up as given (not trimmed, not upper-cased).
    QString strObjetoTabla(const QString& p_strObjeto);
    // A new list of the object's property names in definition order (empty after a failure).
    kv::CollectionPtr colPropiedades(const QString& p_strObjeto);
    // The property is given by name (text) or by position from 1 (number).
    QString strPropiedadDescripcion(const QString& p_strObjeto, const kv::Variant& p_strPropiedad);
    QString strPropiedadValorDefecto(const QString& p_strObjeto, const kv::Variant& p_strPropiedad);
    QString strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad);
    // The mandatory flag as the runtime's text for true or false.
    QString booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad);
    // The property's own list of possible values (records CODIGO, DESCRIPCION); null after a failure.
    kv::CollectionPtr colValoresPosibles(const QString& p_strObjeto, const QString& p_strPropiedad);
    bool booAgregarValorPosible(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strCodigo,
                                const QString& p_strDescripcion);

    // The SQL text of a value, without its separator: STR trimmed with apostrophes doubled,
    // numbers plain with "." before the decimals, BOO "S" or "".
    QString strValorSQL(const kv::Collection& p_colValores, const QString& p_strObjeto, const QString& p_strPropiedad);
    // Empties the error list, then adds a record (CAMPO, DESCRIPCION, ERROR) for each mandatory
    // property without a value. True when none is missing and nothing failed.
    bool booValidarDatosObligatorios(const QString& p_strObjeto, const kv::Collection& p_colValores,
                                     kv::Collection& p_colErrores);
    void AgregarError(const QString& p_strCampo, const QString& p_strDescripcionCampo, const QString& p_strError,
                      kv::Collection& p_colErrores);
    // Shows one error record ("Campo: " description, line break, "Error: " text) in a box.
    void MostrarError(const QString& p_strTitulo, const kv::Collection& p_colError);

private:
    bool booTipoCorrecto(const QString& p_strObjeto, const QString& p_strPropiedad, const QString& p_strTipo);
    kv::Variant leer(const kv::Collection& valores, const QString& objeto, const QString& propiedad,
                     const QString& tipo, const QString& accesor);
    void escribir(kv::Collection& valores, const QString& objeto, const QString& propiedad, const QString& tipo,
                  const QString& accesor, const kv::Variant& valor);
    // The property record; raises the collection's error when the object or property is missing.
    kv::CollectionPtr propiedad(const QString& objeto, const kv::Variant& propiedad) const;
    QString entradaTexto(const QString& titulo, const QString& objeto, const QString& propiedad, const QString& clave);
};

} // namespace forms
