// Bank account validator: the two control digits of a 20-digit Spanish account code.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace eg41 {

// Store bank, branch, control digits and account number (any order), then ask booValidar.
// Each part is stored zero-filled to its width when it reads as a number, unchanged otherwise.
class clsValBanco {
public:
    clsValBanco() = default;

    void strEntidad(const QString& value);
    void strSucursal(const QString& value);
    void strDC(const QString& value);
    void strCuenta(const QString& value);
    const QString& strEntidad() const { return m_strEntidad; }
    const QString& strSucursal() const { return m_strSucursal; }
    const QString& strDC() const { return m_strDC; }
    const QString& strCuenta() const { return m_strCuenta; }

    // True when the stored control digits are those of the stored bank, branch and account;
    // false at once when the bank code or the account number reads as 0.
    bool booValidar() const;

    // The two control digits the stored parts give (always two digits).
    QString strCalcularDC() const;

private:
    QString m_strEntidad = QStringLiteral("0000");
    QString m_strSucursal = QStringLiteral("0000");
    QString m_strDC = QStringLiteral("00");
    QString m_strCuenta = QStringLiteral("0000000000");
    static constexpr std::array<std::uint8_t, 10> bytPesos { 1, 2, 4, 8, 5, 10, 9, 7, 3, 6 };
};

} // namespace eg41
