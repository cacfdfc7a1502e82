// clsDeclarado: the record of a declared third party (one operation of a filer with one party)
// over tables DECLARADO and PERSONAS, and the main-module routines of the internal identifier and
// of the representative's data.
#pragma once

#include "TERCIO_MAIN.h"
#include "RegistroComun.h"

#include "core/Collection.h"
#include "core/Error.h"

#include <QString>
#include <cstdint>

namespace tercio {

// Every member traps its run-time errors: an information box titled with the member's title shows
// the description and the member answers false. Members that write run in one immediate
// transaction of the write database and leave it unchanged when they fail.
class clsDeclarado {
public:
    // Empties the instance and gives it the defaults of "DECLARADO".
    bool booNUEVO(const gobj::Instancia& p_Datos);
    // Loads the stored operation (tax id or internal id, representative code, operation number)
    // into a fresh instance; an empty key loads nothing and answers true. With p_booNifInterno an
    // internal identifier is moved from NIF to NIF_INTERNO.
    bool booBAS_MEM(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante, QString p_strNif,
        QString p_strCodRep, std::int32_t p_lngCodOper, bool p_booNifInterno);
    // The same load from rows already read: the stored values of the operation row of connection
    // DATOS_DECLARADO and of the person row of DATOS_PERSONA_DECLARADO, each with its columns in
    // the connection's order.
    bool booFilas_MEM(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante, QString p_strNif,
        QString p_strCodRep, std::int32_t p_lngCodOper, bool p_booNifInterno, gsql::FilaAlmacenada p_filaDeclarado,
        gsql::FilaAlmacenada p_filaPersona);
    // Stores the party of p_Datos ("DECLARADO" with its "DECLARANTE"): representative code,
    // operation number and internal identifier when adding, the person row and the operation row,
    // then the party's province or country on its other rows. A duplicate operation shows message
    // PAN 14. False when anything failed (nothing is then stored).
    bool booMEM_BAS(kv::Collection& p_Datos, bool p_booAlta, const QString& p_strIdioma, bool p_booImportacion,
        bool p_booAnoAnterior);
    // After booMEM_BAS stored the party: its tax id and representative code as a read of the
    // instance answers them now, where the save read them after its last write of them and read
    // a text that is not empty; otherwise empty (read them).
    const QString& strNifGuardado() const { return m_strNifGuardado; }
    const QString& strCodRepGuardado() const { return m_strCodRepGuardado; }
    // Deletes the operation and its rentals; the person row stays.
    bool booELIMINAR(
        const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante, const QString& p_strIdioma);
    // Fills p_RegDeclarado as a fresh "REG_DECLARADO" with the party's identification.
    bool booCalcularRegDeclarado(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_RegDeclarado);
    // Appends the party's output record "2" to p_Registros; with p_NoAdmitidos, the values the
    // record does not hold as stored are listed there (no box).
    bool booObtenerRegistros(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Declarado,
        const gobj::Instancia& p_Otros, kv::Collection& p_Registros,
        registro::ValoresNoAdmitidos* p_NoAdmitidos = nullptr);
    // Appends a record of type p_TipoReg built with the caller's identification instance.
    bool booGenerarRegistro(const gobj::Instancia& p_Declarante, const gobj::Instancia& p_Declarado,
        const gobj::Instancia& p_Otros, const gobj::Instancia& p_RegDeclarado, kv::Collection& p_Registros,
        const QString& p_TipoReg);
    // Checks the party against the rules. An identifier error alone sets p_booSoloErrorNif and
    // leaves the result true; other errors show the first grave one (with p_booMostrarError) and
    // give false with its property in p_strProp. A total below the minimum sets p_lngMensaje to
    // 84; the cash-amount findings of keys B and F are shown as a warning. Neither fails the check.
    bool booValidar(kv::Collection& p_Datos, QString& p_strProp, bool& p_booSoloErrorNif, const QString& p_strIdioma,
        bool p_booAlta, std::int32_t& p_lngMensaje, bool p_booMostrarError);
    // Cuts a province code to its two digits; a foreign code ("99" + country) stays whole.
    void Calcular(const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante, const QString& p_strIdioma);
    // Appends one row {COD_ARREN} per rental of the operation, in number order.
    bool booObtenerArrendamientos(std::int32_t p_lngCodOper, kv::Collection& p_Datos);
    // Deletes the rentals of the operation (the storage reports a failed statement).
    bool booBorrarArrendamientos(std::int32_t p_lngCodOper);

private:
    QString m_strNifGuardado;
    QString m_strCodRepGuardado;

    // The first steps of a load: a fresh instance with its key; false when the key is empty
    // (nothing to load) or a step failed (p_booOk tells which).
    bool booPrepararCarga(vb::Trap& p_trap, const gobj::Instancia& p_Declarado, const gobj::Instancia& p_Declarante,
        QString& p_strNif, QString& p_strCodRep, std::int32_t p_lngCodOper, kv::Collection& p_datos);
    // Moves an internal identifier from NIF to NIF_INTERNO when asked.
    static void MoverNifInterno(
        vb::Trap& p_trap, const gobj::Instancia& p_Declarado, const QString& p_strNif, bool p_booNifInterno);

    // Highest representative code of the filer and representative ("0" when none); false when
    // the query did not run.
    bool booObtenerCodRepMaximo(const QString& p_strNifDec, const QString& p_strNifRep, QString& p_strCodRep);
    // Representative code of a party declared through a representative: the code (and tax
    // identifier) of a stored party of the same filer, representative and name, or the next free
    // code. False when the highest code could not be read.
    bool booCodigoRepresentado(
        const gobj::Instancia& p_Declarado, const QString& p_strNifDec, QString& p_strNif, QString& p_strCodRep);
};

// "~~" + the operation number with seven digits at least; "" after a failure.
QString strObtenerNifInterno(std::int32_t p_lngCodOper);
// True when the text is not blank and begins with "~~".
bool booEsNifInterno(const QString& p_strNif);
// Sets COD_REP and moves an internal identifier (or, with p_booVaciarNif, any identifier) from
// NIF to NIF_REP (represented) or back; with p_booVaciarNif both end empty. Failures are ignored.
void AsignarDatosRepresentante(
    const gobj::Instancia& p_colDeclarado, const QString& p_strCodRep, bool p_booRepresentado, bool p_booVaciarNif);

} // namespace tercio
