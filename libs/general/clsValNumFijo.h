// Fixed number validator: an optional leading letter, seven digits and a control letter.
#pragma once

#include "clsValidacion.h"

#include <QString>
#include <cstdint>

namespace eg41 {

// Error codes: 1 more than eight characters after the optional letter, 2 fewer, 5 a non-digit
// among the seven digit places.
class clsValNumFijo {
public:
    clsValNumFijo() = default;

    std::int16_t intError() const { return m_state.intError(); }
    QString strValor() const { return m_state.strValor(); }
    bool booValCorrecto() const { return m_state.booValor_Correcto(); }
    bool booAutoFormato() const { return m_booAutoFormato; }
    // Takes effect at the next store of a value.
    void booAutoFormato(bool value) { m_booAutoFormato = value; }
    bool booFmtCorrecto() const { return m_state.booFormato_Correcto(); }
    // The control letter computed for the held value; "" while the form is not correct.
    QString strLetraControl() const;
    // Stores the value (trimmed, upper case, zero-filled with auto-format) and checks it.
    void strValor(const QString& value);
    // The leading letter of the last value whose form was right ("" when it began with a digit).
    const QString& strTipo() const { return m_strTipo; }

private:
    void LimpiarResultados();
    bool AnalizarFormato();
    bool ComprobarLetra();

    clsValidacion m_state;
    bool m_booAutoFormato = false;
    QString m_strTipo;
    QString m_strLetraControl;
};

} // namespace eg41
