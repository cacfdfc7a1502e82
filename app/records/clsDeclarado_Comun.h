// Names shared by the files of clsDeclarado.
#pragma once

#include <QString>
#include <cstdint>

namespace tercio::declarado {

inline const QString kDeclarado = QStringLiteral("DECLARADO");
inline const QString kDeclarante = QStringLiteral("DECLARANTE");
inline const QString kOtros = QStringLiteral("OTROS");
inline const QString kRegDeclarado = QStringLiteral("REG_DECLARADO");
inline const QString kConexionDeclarado = QStringLiteral("DATOS_DECLARADO");
inline const QString kConexionPersona = QStringLiteral("DATOS_PERSONA_DECLARADO");

// The statement that deletes the rentals of an operation.
inline QString strBorrarArrendamientos(std::int32_t codOper)
{
    return QStringLiteral("DELETE FROM ARRENDAMIENTO WHERE COD_OPER = ") + QString::number(codOper);
}

} // namespace tercio::declarado
