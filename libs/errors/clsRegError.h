// clsRegError and clsCampoRegError: one registered error of an error list and its field parts,
// with the display text composed in Spanish or Basque.
#pragma once

#include "clsPropiedadesError.h"
#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace gerr {

class clsGestorErrores;

class clsCampoRegError : public kv::Object {
public:
    QString strNombre;      // trimmed, upper case
    std::int32_t lngNdx = 0; // as the caller gave it
    QString strValor;       // trimmed, upper case; may be empty
};
using CampoRegErrorPtr = std::shared_ptr<clsCampoRegError>;

class clsRegError : public kv::Object {
public:
    std::int32_t lngCodigo = 0;
    QString strObjeto;
    std::int32_t lngObjetoNdx = 0;
    QString strTextoComplementario;
    CampoRegErrorPtr objCampo = std::make_shared<clsCampoRegError>();
    CampoRegErrorPtr objCampoAdicional = std::make_shared<clsCampoRegError>();
    // The caller's additional values, handed back untouched.
    kv::CollectionPtr colValoresAdicionales;

    // "Campo: <field>" CR "<error>[. <complement>]", or "Aviso: <error>" / "Error: <error>" for the
    // pseudo-fields ("Eremua:", "Oharra:", "Akatsa:" and the Basque texts for the language "E").
    // p_strCampo receives the field name when the error is on a real field. Empty after a failure
    // (box "strMsgBox").
    QString strMsgBox(const clsGestorErrores& p_objGestorErrores, const QString& p_strIdioma, QString& p_strCampo) const;
    // Field description (no label), error description (with the complement) and severity as stored.
    void ObtenerPartesError(const clsGestorErrores& p_objGestorErrores, const QString& p_strIdioma,
                            QString& p_strDescripcionCampo, QString& p_strDescripcionError, QString& p_strTipo) const;
    // A new flat record of this error's properties with descriptions in the language.
    PropiedadesErrorPtr objPropiedades(const clsGestorErrores& p_GE, const QString& p_strIdioma) const;

private:
    static QString strObtenerDescripcionObjeto(const QString& objeto, const clsGestorErrores& ge, const QString& idioma);
    static QString strObtenerDescripcionCampo(const QString& objeto, const QString& campo, const clsGestorErrores& ge,
                                              const QString& idioma);
};
using RegErrorPtr = std::shared_ptr<clsRegError>;

} // namespace gerr
