// clsArrendamiento: the record of a rental of business premises over table ARRENDAMIENTO,
// belonging to a declared party's operation.
#pragma once

#include "TERCIO_MAIN.h"
#include "RegistroComun.h"

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace tercio {

// Every member traps its run-time errors: an information box titled with the member's title shows
// the description and the member answers false. Members that write run in one immediate
// transaction of the write database and leave it unchanged when they fail.
class clsArrendamiento {
public:
    // Empties the instance and gives it the defaults of "ARRENDAMIENTO".
    bool booNUEVO(const gobj::Instancia& p_Datos);
    // Loads the stored rental into a fresh instance; a number of 0 or less loads nothing and
    // answers true.
    bool booBAS_MEM(const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Declarante,
        const gobj::Instancia& p_Declarado, std::int32_t p_lngCodArren);
    // The same load from a row of connection DATOS_ARRENDAMIENTO already read (columns in the
    // connection's order).
    bool booFila_MEM(const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Declarante,
        const gobj::Instancia& p_Declarado, std::int32_t p_lngCodArren, const kv::Collection& p_Fila);
    // Stores the rental of p_Datos ("ARRENDAMIENTO" with its "DECLARANTE" and "DECLARADO"),
    // numbering it when adding. A duplicate rental shows message PAN 23.
    bool booMEM_BAS(kv::Collection& p_Datos, bool p_booAlta, const QString& p_strIdioma, bool p_booImportacion);
    bool booELIMINAR(const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Declarante,
        const gobj::Instancia& p_Declarado, const QString& p_strIdioma);
    // Checks the rental with its declared party; the first grave error is shown and its property
    // handed back in p_strProp.
    bool booValidar(kv::Collection& p_Datos, QString& p_strProp, const QString& p_strIdioma);
    // Appends the rental's output record "3" to p_Registros (p_NoAdmitidos as for a party's).
    bool booObtenerRegistros(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Declarado,
        const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Otros, kv::Collection& p_Registros,
        registro::ValoresNoAdmitidos* p_NoAdmitidos = nullptr);
    // Fills p_RegArrendamiento as a fresh "REG_DECLARADO" with the declared party's identification.
    bool booCalcularRegArrendamiento(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_RegArrendamiento);
    // SITUACION_DES := the description of SITUACION in the language ("" when not in the list).
    void Calcular(
        const gobj::Instancia& p_Arrendamiento, const gobj::Instancia& p_Declarado, const QString& p_strIdioma);
};

} // namespace tercio
