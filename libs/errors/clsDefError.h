// clsDefError: one error definition (code, Spanish and Basque text, order, severity word).
#pragma once

#include "core/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace gerr {

class clsGestorErrores;

class clsDefError : public kv::Object {
public:
    std::int32_t lngCodigo() const { return m_lngCodigo; }
    void setLngCodigo(std::int32_t v) { m_lngCodigo = v; }
    const QString& strDesCas() const { return m_strDesCas; }
    void setStrDesCas(const QString& v) { m_strDesCas = v; }
    const QString& strDesEus() const { return m_strDesEus; }
    void setStrDesEus(const QString& v) { m_strDesEus = v; }
    std::int32_t lngOrden() const { return m_lngOrden; }
    void setLngOrden(std::int32_t v) { m_lngOrden = v; }
    // The severity as stored (not normalised).
    const QString& strTipo() const { return m_strTipo; }
    void setStrTipo(const QString& v) { m_strTipo = v; }

    // Normalises the word in place (trimmed, upper case); true for "GRAVE", "AVISO" or "MENSAJE".
    static bool booValidarTipoError(QString& p_strTipo);
    // Severity tests on the normalised strTipo: the manager's word or its three-letter code.
    bool booEsAviso(const clsGestorErrores& p_objGesErrores) const;
    bool booEsGrave(const clsGestorErrores& p_objGesErrores) const;
    bool booEsMensaje(const clsGestorErrores& p_objGesErrores) const;

private:
    std::int32_t m_lngCodigo = 0;
    QString m_strDesCas;
    QString m_strDesEus;
    std::int32_t m_lngOrden = 0;
    QString m_strTipo;
};

using DefErrorPtr = std::shared_ptr<clsDefError>;

} // namespace gerr
