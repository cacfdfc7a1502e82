// Shared state of the text validators: held value, its flags, verdicts and error code.
#pragma once

#include <QString>
#include <cstdint>

namespace vb {
class Error;
}

namespace eg41 {

// Kept inside each validator; only the library's own classes use it. The reads keep the
// invariants: no verdict is true while no value is held, and the value and province verdicts
// are false while the format verdict is.
class clsValidacion {
public:
    clsValidacion() = default;

    std::int16_t intError() const { return m_intError; }
    void intError(std::int16_t code) { m_intError = code; }
    std::int16_t intTag() const { return m_intTag; }
    void intTag(std::int16_t tag) { m_intTag = tag; }
    const QString& strTag() const { return m_strTag; }
    void strTag(const QString& tag) { m_strTag = tag; }

    // Stores a value: the same text, held and not marked changed, does nothing; otherwise the
    // verdicts and the error code are cleared and the held and changed flags follow the text.
    void strValor(const QString& value);
    QString strValor() const;

    bool booValor_Iniciado() const { return m_booValor_Iniciado; }
    void booValor_Iniciado(bool v) { m_booValor_Iniciado = v; }
    bool booValor_Cambiado() const { return m_booValor_Cambiado; }
    void booValor_Cambiado(bool v) { m_booValor_Cambiado = v; }

    bool booFormato_Correcto() const;
    void booFormato_Correcto(bool v);
    bool booValor_Correcto() const;
    void booValor_Correcto(bool v);
    bool booProvincia_Correcto() const;
    void booProvincia_Correcto(bool v);

    // True when a value is held and changed since the owner's last analysis.
    bool needsAnalysis() const { return m_booValor_Iniciado && m_booValor_Cambiado; }

    // Runs the owner's analysis once per held, changed value, then marks the value analysed. An
    // error thrown by the analysis leaves the value marked changed.
    template <class Analisis>
    void analizarSiCambiado(Analisis&& analisis)
    {
        if (!needsAnalysis())
            return;
        analisis();
        m_booValor_Cambiado = false;
    }

private:
    QString m_strValor;
    bool m_booValor_Iniciado = false;
    bool m_booValor_Cambiado = false;
    bool m_booFormato_Correcto = false;
    bool m_booValor_Correcto = false;
    bool m_booProvincia_Correcto = false;
    std::int16_t m_intError = 0;
    std::int16_t m_intTag = 0;
    QString m_strTag;
};

// The validators' error hook: shows "[number]:description" titled with the member's name
// (button-and-icon code 10). The owners then store their own error code.
void MostrarErrorEjecucion(const QString& title, const vb::Error& error);

} // namespace eg41
