// Intra-community VAT number validator: country code and length rules of the member states.
#pragma once

#include <QString>

namespace eg41 {

// Checks the form of a VAT number of another member state: the country must be known and the
// number (without the country code) must have one of the country's lengths and, for the
// countries with numeric numbers, digits only. No control digit is computed.
class ClsValNifIntra {
public:
    ClsValNifIntra() = default;

    bool booValidarNifIntracomunitario() const;

    void strCodPais(const QString& value) { m_strCodPais = value; }
    const QString& strCodPais() const { return m_strCodPais; }
    void strNifIntraComunitario(const QString& value) { m_strNifIntraComunitario = value; }
    const QString& strNifIntraComunitario() const { return m_strNifIntraComunitario; }

private:
    QString m_strCodPais = QStringLiteral("DK");
    QString m_strNifIntraComunitario;
};

} // namespace eg41
