// Totals of the declaration tables and the existence and duplicate-key queries over them. Every
// function reads the write database and the record instances through the main module's managers,
// writes nothing, traps its run-time errors (information box titled with the function's own title,
// the failed step has no effect) and never raises an error to its caller.
#pragma once

#include "core/Collection.h"
#include "core/Currency.h"

#include <QString>
#include <cstdint>

namespace tercio {

// Sum of the values under a key of every instance of the collection; an instance without the key
// or with a value that is not a number is reported ("Suma de Importes del Declarado") and skipped.
kv::Currency curSumaImportesDeclarado(const kv::Collection& p_colInstancias, const QString& p_strClave);

// Total of the stored rentals of the declared party's operation; 0 when it has none.
kv::Currency curSumaImportesArrendamientos(const kv::CollectionPtr& p_Declarado);

// True when the two instances differ in any property of the object's definition (texts with case,
// numbers by value); a property that cannot be compared counts as a difference.
bool booModificacion(
    const kv::CollectionPtr& p_InstanciaA, const kv::CollectionPtr& p_InstanciaB, const QString& p_strObjeto);

// Amount the operation still leaves for a rental: the operation's amount minus its stored rentals,
// the rental being edited left out unless it is new. May be negative.
kv::Currency curValorMaximo(
    const kv::CollectionPtr& p_Declarado, bool p_booNuevoArrendamiento, const kv::CollectionPtr& p_Arrendamiento);

// The operation total of a party taken by the duplicate-key test in the same statement, with the
// values it was asked for; a validation that asks both saves a statement with it.
struct TotalOperacionAnticipado {
    bool booTomado = false;
    QString strNifDec, strNif, strCodRep, strClave;
    std::int32_t lngCodOper = 0;
    bool booSoloEstaOperacion = false;
    // The sum as the query gives it: trimmed text, "" for no rows.
    QString strSuma;
};

// Total declared by the filer for the party, representative code and operation key: other
// operations than p_lngCodOper (all when it is 0), or that operation alone with the flag. With
// p_Anticipado taken for the same values, its sum is used instead of running the query again.
kv::Currency curTotalOperacion(const kv::CollectionPtr& p_Declarado, const kv::CollectionPtr& p_Declarante,
    std::int32_t p_lngCodOper, bool p_booSoloEstaOperacion, const TotalOperacionAnticipado* p_Anticipado = nullptr);

// Rows {COD_OPER} (at most 125) of the operations that share the party's key; null when the query
// failed (its own box has been shown).
kv::CollectionPtr ColCodOperClaveTOperacion(const kv::CollectionPtr& p_Declarado, const kv::CollectionPtr& p_Declarante,
    std::int32_t p_lngCodOper, bool p_booSoloEstaOperacion);

// Duplicate-key test of an operation: true when other operations of the filer have the same party
// (or internal identifier), representative, key, type and representative code; p_lngNumero
// receives their count (0 when none). With p_Anticipado, the operation total of the party for the
// same code and flag is taken in the same statement; when that statement cannot run, the count
// runs alone as without it and the total is not taken.
bool booExisteClaveOperacion(const kv::CollectionPtr& p_Declarado, const kv::CollectionPtr& p_Declarante,
    std::int32_t p_lngCodOper, bool p_booSoloEstaOperacion, std::int32_t& p_lngNumero, bool p_booAlta,
    TotalOperacionAnticipado* p_Anticipado = nullptr);

// Does the filer have declared parties? False also when the query failed.
bool booTieneDeclarados(const QString& p_strNifDec);
// Does the operation have rentals? False also when the query failed.
bool booTieneArrendamientos(std::int32_t p_lngCodOper);
// Number of filers with a tax identifier; 0 after a failure.
std::int32_t lngNumeroDeclarantes();

} // namespace tercio
