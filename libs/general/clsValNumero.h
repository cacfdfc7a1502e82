// Number validator: checks a number typed as text and takes it apart.
#pragma once

#include "clsValidacion.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace eg41 {

// Sign, integer digits (leading zeros counted apart), one decimal separator from an accepted
// list, decimal digits. The parts are reported only while the format is correct (else false, 0
// or ""). Error codes: 1 bad first character, 2 bad character in the integer part, 3 bad
// character in the decimal part, 100 a trapped run-time error.
class clsValNumero {
public:
    clsValNumero();

    // Integer part with thousands separators (first character of the separator; "." when
    // omitted; empty text joins the groups with nothing); "" while the format is not correct.
    QString strEntero_con_miles(const std::optional<QString>& p_strSeparador_de_miles = std::nullopt);

    std::int16_t intError() const { return m_state.intError(); }
    bool booVal_Correcto() const { return m_state.booValor_Correcto(); }
    bool booFmt_Correcto() const { return m_state.booFormato_Correcto(); }
    QString strValor() const { return m_state.strValor(); }
    // Stores the text unchanged and analyses it at once (same text twice: analysed once).
    void strValor(const QString& value);

    bool booEs_Cero() const;
    bool booEs_Decimal() const;
    QString strSeparador_Decimal() const;
    double dblValor_Entero() const;
    double dblValor_Numerico() const;
    double dblValor_Decimal() const;
    QString strValor_Entero() const;
    QString strValor_Decimal() const;
    std::int16_t intNum_Enteros() const;
    std::int16_t intNum_Decimales() const;
    QString strSigno() const;
    bool booNegativo() const;
    bool booPositivo() const;
    std::int16_t intNum_Ceros_Izquierda() const;
    bool booTiene_Signo() const;

    // Characters accepted as decimal separator (".," on creation; empty accepts any non-digit).
    // A change re-analyses the held text.
    void strSeparadores_Decimales_Validos(const QString& separators);
    const QString& strSeparadores_Decimales_Validos() const { return m_strSeparadores_Decimales_Validos; }

private:
    void Iniciar_Propiedades();
    bool Analizar();
    void fail(const QString& title, const vb::Error& e);

    clsValidacion m_state;
    QString m_strSeparadores_Decimales_Validos = QStringLiteral(".,");
    bool m_booTiene_Signo = false;
    QString m_strSigno = QStringLiteral(" ");
    bool m_booPositivo = false;
    bool m_booNegativo = false;
    std::int16_t m_intNum_Ceros_Izquierda = 0;
    std::int16_t m_intNum_Enteros = 0;
    double m_dblValor_Entero = 0;
    QString m_strValor_Entero;
    bool m_booEs_Decimal = false;
    QString m_strSeparador_Decimal = QStringLiteral(" ");
    std::int16_t m_intNum_Decimales = 0;
    double m_dblValor_Decimal = 0;
    QString m_strValor_Decimal;
    bool m_booEs_Cero = false;
    double m_dblValor_Numerico = 0;
};

} // namespace eg41
