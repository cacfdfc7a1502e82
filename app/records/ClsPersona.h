// ClsPersona: the person row of a tax identifier (object "PERSONA", table PERSONAS), shared by
// the submitter, the filers and the declared parties, and the copy of a person's data into the
// record an edit window is working on.
#pragma once

#include "TERCIO_MAIN.h"

namespace tercio {

// Members trap their run-time errors: a box titled as the member shows the description; the flag
// members then answer false.
class ClsPersona {
public:
    // Empties the collection and makes it a new PERSONA instance.
    bool booNUEVO(const gobj::Instancia& p_Datos);
    // Stores the person row of the record collection through connection DATOS_PERSONA_PRESENTADOR
    // (INSERT when adding, else UPDATE). A duplicate key shows message CLS 3 unless importing;
    // other failures are shown by the storage unless importing.
    bool booMEM_BAS(const kv::CollectionPtr& p_Datos, bool p_booAlta, const QString& p_strIdioma,
                    bool p_booImportacion);
    // Makes the collection a PERSONA instance of the tax identifier and loads its stored row;
    // false (no message) when there is none.
    bool booBAS_MEM(const gobj::Instancia& p_Datos, const QString& p_strNif);
    // Copies the person's TEXTO and ENTERO properties into the target object's instance of the
    // record collection, by name (blanks and case ignored); a declared party also gets its
    // province/country code and name from the person's province or country.
    void TraspasarDatosPersonales(const gobj::Instancia& p_colPersona, const kv::Collection& p_colDatosPantalla,
                                  const QString& p_strObjeto);

private:
    static bool booExisteEnLista(const QString& p_strTexto, const kv::Collection& p_Lista);
};

} // namespace tercio
