// Vehicle plate validator: prefix of letters, digits, suffix of letters, an optional separator,
// a format code and, for the provincial formats, the province code.
#pragma once

#include "clsValidacion.h"

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace eg41 {

// Format codes: "2N", "2E", "2R", "2C" (4 digits and 3 letters, no prefix or E/R/C); "11", "12",
// "13", "14", "15" (2-character province prefix with 4 digits + 2 letters, 5 digits + 1 letter,
// 6 digits, 5 digits + "VE", 5 digits + "R"). Error codes: 1 bad prefix, 2 no digits, 3 bad
// suffix character, 4 characters left over. A well-formed plate of no known format, or whose
// prefix is no province, is not correct with code 0. The parts read ""/0/false while the format
// is not correct.
class clsValMatricula {
public:
    clsValMatricula();

    // The plate with separators (the one typed, else "-") between the parts that are not blank.
    QString strMatriculaS() const;
    QString strMatricula() const;
    std::int16_t intNum_Car_Prefijo() const;
    std::int16_t intNum_Digitos() const;
    std::int16_t intNum_Car_Sufijo() const;
    // Characters accepted as separator ("-" on creation; empty accepts any character that is not
    // a capital letter, a blank or a digit). A change re-analyses the held plate.
    void strSeparadores_Validos(const QString& separators);
    const QString& strSeparadores_Validos() const { return m_strSeparadores_Validos; }
    const QString& strFormato() const { return m_strFormato; }
    const QString& strProvincia() const { return m_strProvincia; }
    QString strPrefijo() const;
    bool booFmt_Correcto() const { return m_state.booFormato_Correcto(); }
    bool booVal_Correcto() const { return m_state.booValor_Correcto(); }
    bool booHay_Separador() const;
    bool booHay_Espacio_Sufijo() const;
    bool booHay_Espacio_Prefijo() const;
    QString strDigitos() const;
    // "0" when no separator was found.
    QString strSeparador() const;
    QString strSufijo() const;
    // Stores the plate unchanged and analyses it at once.
    void strValor(const QString& value);
    QString strValor() const { return m_state.strValor(); }
    std::int16_t intError() const { return m_state.intError(); }

private:
    void Iniciar_Propiedades();
    bool Analizar();
    int Analizar_Prefijo(int p);
    int Analizar_Digitos(int p);
    int Analizar_Sufijo(int p);
    bool Validar();
    bool ValidarProvincia();
    bool fmt() const { return m_state.booFormato_Correcto(); }

    clsValidacion m_state;
    kv::Collection m_colProvincias;
    QString m_strSeparadores_Validos = QStringLiteral("-");
    bool m_analisisFallido = false;
    std::int16_t m_intNum_Car_Prefijo = 0;
    QString m_strPrefijo;
    bool m_booHay_Espacio_Prefijo = false;
    std::int16_t m_intNum_Digitos = 0;
    QString m_strDigitos;
    std::int16_t m_intNum_Car_Sufijo = 0;
    QString m_strSufijo;
    bool m_booHay_Espacio_Sufijo = false;
    bool m_booHay_Separador = false;
    QString m_strSeparador = QStringLiteral("0");
    QString m_strFormato;
    QString m_strProvincia;
};

} // namespace eg41
