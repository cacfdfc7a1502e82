// Names shared by the files of clsDeclarado.
#pragma once

#include <QString>
#include <cstdint>

namespace tercio::declarado {

// A text owning its buffer, which the rules' binding knows again by that buffer (see propios).
inline const QString kDeclarado = QString::fromLatin1("DECLARADO");
inline const QString kDeclarante = QString::fromLatin1("DECLARANTE");
inline const QString kOtros = QStringLiteral("OTROS");
inline const QString kRegDeclarado = QStringLiteral("REG_DECLARADO");
inline const QString kConexionDeclarado = QStringLiteral("DATOS_DECLARADO");
inline const QString kConexionPersona = QStringLiteral("DATOS_PERSONA_DECLARADO");

// Names read through the rules' binding to the object manager, as texts owning their buffer: the
// binding knows a text it holds again by its buffer, without comparing it.
namespace propios {
inline const QString kNif = QString::fromLatin1("NIF");
inline const QString kNifInterno = QString::fromLatin1("NIF_INTERNO");
inline const QString kNifRep = QString::fromLatin1("NIF_REP");
inline const QString kNombre = QString::fromLatin1("NOMBRE");
inline const QString kClaveOper = QString::fromLatin1("CLAVE_OPER");
inline const QString kTipoOper = QString::fromLatin1("TIPO_OPER");
inline const QString kCodRep = QString::fromLatin1("COD_REP");
inline const QString kCodOper = QString::fromLatin1("COD_OPER");
inline const QString kEjDevengo = QString::fromLatin1("EJ_DEVENGO");
inline const QString kImporteOper = QString::fromLatin1("IMPORTE_OPER");
inline const QString kImporteMetalico = QString::fromLatin1("IMPORTE_METALICO");
inline const QString kProvinciaPaisCod = QString::fromLatin1("PROVINCIA_PAIS_COD");
inline const QString kProvinciaPais = QString::fromLatin1("PROVINCIA_PAIS");
} // namespace propios

// The statement that deletes the rentals of an operation.
inline QString strBorrarArrendamientos(std::int32_t codOper)
{
    return QStringLiteral("DELETE FROM ARRENDAMIENTO WHERE COD_OPER = ") + QString::number(codOper);
}

} // namespace tercio::declarado
