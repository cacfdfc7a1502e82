// Date validator: a date typed as text, day-month-year or year-month-day, with or without
// separators, given back in fixed text forms.
#pragma once

#include "clsValidacion.h"

#include "core/Variant.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace eg41 {

enum tipFormatoFecha : std::int32_t {
    tipffDDMMAAAA = 0, // day, month, year
    tipffaaaammdd = 1, // year, month, day
};

// Error codes: 1 day, 2 month, 3 year cannot be read, 4 characters after the last part; 10 day
// outside 1..31, 11 month outside 1..12, 12 year after the highest valid year, 13 before the
// lowest, 14 day 31 in a short month, 15 day 30 or 31 in February, 16 29 February of a common
// year. The parts read 0, "" or false while the format is not correct.
class clsValFecha {
public:
    // How a two-digit year gets its century. With the reference year R (the clock's year when
    // above 2000, else 2020) a year up to the limit L is of the 2000s, a later one of the 1900s.
    enum class ReglaSiglo {
        General, // L = (R + 1) mod 2000
        Presentacion, // the filing library's copy: L = R mod 2000
    };

    // currentYear stands in for the system clock (read at each analysis).
    explicit clsValFecha(ReglaSiglo regla = ReglaSiglo::General, std::function<int()> currentYear = {});

    std::int16_t intDia() const;
    // Day, S, month, S, year... with S the first character of the argument, else the separator
    // typed, else "/".
    QString strFechaS_ddmmaa(const std::optional<QString>& p_strSeparador = std::nullopt) const;
    QString strFechaS_ddmmaaaa(const std::optional<QString>& p_strSeparador = std::nullopt) const;
    QString strFechaS_aammdd(const std::optional<QString>& p_strSeparador = std::nullopt) const;
    QString strFechaS_aaaammdd(const std::optional<QString>& p_strSeparador = std::nullopt) const;
    QString strFecha_ddmmaa() const;
    QString strFecha_ddmmaaaa() const;
    // strFecha_ddmmaaaa or strFecha_aaaammdd by Formato.
    QString strFecha() const;
    // strFechaS_ddmmaaaa or strFechaS_aaaammdd by Formato.
    QString strFechaS() const;
    // The text while the format is correct; an empty value otherwise.
    kv::Variant strFecha_aammdd() const;
    QString strFecha_aaaammdd() const;
    std::int16_t intNum_Digitos_Dia() const;
    std::int16_t intNum_Digitos_Mes() const;
    std::int16_t intNum_Digitos_Ano() const;
    std::int16_t intMes() const;
    // The year as typed, without century.
    std::int16_t intAno() const;
    std::int16_t intAno_con_siglo() const;

    // Settings: a change re-analyses the held text.
    void strSeparadores_Validos(const QString& separators);
    const QString& strSeparadores_Validos() const { return m_strSeparadores_Validos; }
    void Formato(std::int32_t formato);
    std::int32_t Formato() const { return m_Formato; }
    std::int16_t intAno_Menor_Valido() const { return m_intAno_Menor_Valido; }
    std::int16_t intAno_Mayor_Valido() const { return m_intAno_Mayor_Valido; }
    // Ignored unless 1500..2500 and above the lowest valid year.
    void intAno_Mayor_Valido(std::int16_t year);
    // Ignored unless 1500..2500 and below the highest valid year.
    void intAno_Menor_Valido(std::int16_t year);

    QString strDia() const;
    bool booFmt_Correcto() const { return m_state.booFormato_Correcto(); }
    bool booVal_Correcto() const { return m_state.booValor_Correcto(); }
    bool booHay_Separador() const;
    QString strMes() const;
    // The separator after the first part; "0" when there was none.
    QString strSeparador() const;
    QString strAno() const;
    QString strMes_mm() const;
    QString strDia_dd() const;
    QString strAno_aaaa() const { return strAno_con_Siglo(); }
    QString strAno_aa() const;
    QString strAno_con_Siglo() const;
    // Stores the text unchanged (not trimmed) and analyses it at once.
    void strValor(const QString& value);
    QString strValor() const { return m_state.strValor(); }
    std::int16_t intError() const { return m_state.intError(); }

private:
    enum class Parte { Dia, Mes, Ano };
    void Iniciar_Propiedades();
    bool Analizar();
    int AnalizarParte(Parte parte, int start, bool separatorAllowed);
    void Asignar_Siglo_Ano();
    bool booValidarFecha();
    QString withSeparators(
        const std::optional<QString>& separator, const QString& a, const QString& b, const QString& c) const;
    bool fmt() const { return m_state.booFormato_Correcto(); }

    ReglaSiglo m_regla;
    std::function<int()> m_currentYear;
    std::int32_t m_Formato = tipffDDMMAAAA;
    QString m_strSeparadores_Validos = QStringLiteral("/-.");
    std::int16_t m_intAno_Menor_Valido = 1500;
    std::int16_t m_intAno_Mayor_Valido = 2500;
    clsValidacion m_state;

    bool m_error = false;
    std::int16_t m_digitosDia = 0;
    std::int16_t m_dia = 0;
    QString m_strDia;
    std::int16_t m_digitosMes = 0;
    std::int16_t m_mes = 0;
    QString m_strMes;
    std::int16_t m_digitosAno = 0;
    std::int16_t m_ano = 0;
    QString m_strAno;
    bool m_haySeparador = false;
    QString m_separador = QStringLiteral("0");
    std::int16_t m_anoConSiglo = 0;
    QString m_strAnoConSiglo;
};

} // namespace eg41
