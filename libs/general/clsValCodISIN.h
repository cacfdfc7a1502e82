// ISIN code validator: twelve characters, a two-letter country and a check digit.
#pragma once

#include <QString>

namespace eg41 {

// Every read is computed anew from the stored text (stored unchanged, not trimmed).
class clsValCodISIN {
public:
    clsValCodISIN() = default;

    const QString& strValor() const { return m_strValor; }
    void strValor(const QString& value) { m_strValor = value; }
    // The format is correct and the first two characters are letters and the twelfth is the
    // check digit of the first eleven.
    bool booValCorrecto() const;
    // Exactly twelve characters, whatever they are.
    bool booFmtCorrecto() const;
    // The check digit of characters 1 to 11; "" while the format is not correct.
    QString strNumeroControl() const;

private:
    bool booComprobarCodigo() const;
    QString strCalcularNumeroControl() const;

    QString m_strValor;
};

} // namespace eg41
