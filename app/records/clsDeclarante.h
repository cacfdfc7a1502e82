// clsDeclarante: the record of a filer (object "DECLARANTE"), its filer row and its person row,
// its output records "1" and "8", its contact fields and the list of its declared parties.
#pragma once

#include "TERCIO_MAIN.h"
#include "RegistroComun.h"

namespace tercio {

// Members trap their run-time errors: a box titled as the member shows the description and the
// member answers false.
class clsDeclarante {
public:
    bool booNUEVO(const gobj::Instancia& p_Datos);
    // Loads the filer of the tax identifier (upper-cased, trimmed) into a fresh instance; a blank
    // identifier gives the defaults and true; a missing person or filer row gives false.
    bool booBAS_MEM(const gobj::Instancia& p_Datos, const QString& p_strNif);
    // Stores the filer of the record collection. Adding a filer that exists shows message PAN 9.
    bool booMEM_BAS(
        const kv::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma, bool& p_booImportacion);
    // Deletes the filer row (its declared parties and their rentals go with it) and then its
    // import mark; the person row stays.
    bool booELIMINAR(const gobj::Instancia& p_Datos, const QString& p_strIdioma);
    // Appends the records "1" and "8" to p_Registros (p_NoAdmitidos as for a party's).
    bool booObtenerRegistros(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Otros,
        kv::Collection& p_Registros, registro::ValoresNoAdmitidos* p_NoAdmitidos = nullptr);
    bool booValidar(const kv::CollectionPtr& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // Contact fields: from the submitter for type "P", the filer's own name for type "D".
    void Calcular(const gobj::Instancia& p_Presentador, const gobj::Instancia& p_Declarante);
    // Rows (NIF, COD_REP, COD_OPER, NOMBRE) of the filer's declared parties into p_Datos.
    bool booObtenerDeclarados(const QString& p_strNifRet, kv::Collection& p_Datos);
};

} // namespace tercio
