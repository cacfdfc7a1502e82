// Names of the objects and properties the importer reads for every party, as texts that own their buffers:
// the rules' binding knows such a name again by its buffer, without comparing or hashing it.
#pragma once

#include <QString>
#include <QStringView>

namespace tercio::propiedades {

inline QString propio(QStringView p_nombre) { return QString(p_nombre.data(), p_nombre.size()); }

inline const QString kObjDeclarante = propio(u"DECLARANTE");
inline const QString kObjDeclarado = propio(u"DECLARADO");
inline const QString kObjRegDeclarado = propio(u"REG_DECLARADO");
inline const QString kObjArrendamiento = propio(u"ARRENDAMIENTO");
inline const QString kObjOtros = propio(u"OTROS");

// The tax id a party without one is declared under.
inline const QString kNifProvisional = QStringLiteral("X0000000T");

inline const QString kArrenLocal = propio(u"ARREN_LOCAL");
inline const QString kClaveOper = propio(u"CLAVE_OPER");
inline const QString kCodOper = propio(u"COD_OPER");
inline const QString kCodRep = propio(u"COD_REP");
inline const QString kEjDevengo = propio(u"EJ_DEVENGO");
inline const QString kImporteOper = propio(u"IMPORTE_OPER");
inline const QString kMarcaRep = propio(u"MARCA_REP");
inline const QString kNif = propio(u"NIF");
inline const QString kNifDdo = propio(u"NIF_DDO");
inline const QString kNifRep = propio(u"NIF_REP");
inline const QString kNombre = propio(u"NOMBRE");
inline const QString kNombreRep = propio(u"NOMBRE_REP");
inline const QString kOperacionSeg = propio(u"OPERACION_SEG");
inline const QString kProvinciaPaisCod = propio(u"PROVINCIA_PAIS_COD");
inline const QString kReferenciaCat = propio(u"REFERENCIA_CAT");
inline const QString kTipoOper = propio(u"TIPO_OPER");

} // namespace tercio::propiedades
