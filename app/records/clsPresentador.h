// clsPresentador: the record of the submitter (object "PRESENTADOR"), its submitter row and its
// person row, and its output records "0" and "6".
#pragma once

#include "TERCIO_MAIN.h"
#include "RegistroComun.h"

namespace tercio {

// Members trap their run-time errors: a box titled as the member shows the description and the
// member answers false. The write database holds one submitter (key "PRESENTADOR").
class clsPresentador {
public:
    // Empties the instance and fills it with the object's defaults.
    bool booNUEVO(const gobj::Instancia& p_Datos);
    // Loads the stored submitter into a fresh instance; false when either row is missing.
    bool booBAS_MEM(const gobj::Instancia& p_Datos);
    // Stores the submitter of the record collection; adding falls back to updating what exists.
    bool booMEM_BAS(const kv::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma);
    // Deletes the submitter row, and its person row when no filer or declared party uses the
    // tax identifier, all or nothing.
    bool booELIMINAR(const gobj::Instancia& p_Datos, const QString& p_strIdioma);
    // Appends the records "0" and "6" to p_Registros (p_NoAdmitidos as for a party's).
    bool booObtenerRegistros(const gobj::Instancia& p_Presentador, const gobj::Instancia& p_Otros,
        kv::Collection& p_Registros, registro::ValoresNoAdmitidos* p_NoAdmitidos = nullptr);
    // Checks the submitter; the first grave error is shown and its property handed back.
    bool booValidar(const kv::CollectionPtr& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // Fiscal year 2010; contact name from the name when the contact type is "P".
    void Calcular(const gobj::Instancia& p_Datos);
};

} // namespace tercio
