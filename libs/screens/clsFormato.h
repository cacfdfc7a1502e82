// clsFormato: one named screen field format — generic kind, length, decimals, sign, separators,
// zero filling, upper case and the characters a text field accepts.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace roza {

// The properties are plain data, read and written without checks; a new record holds the values
// below (sign allowed, any character allowed, everything else off or empty).
class clsFormato : public kv::Object {
public:
    QString strFormato;
    QString strFormatoGenerico;
    bool booSigno = true;
    bool booSeparadoresMiles = false;
    // Largest number of digits of a number or amount field; set per control, never read from the table.
    std::int32_t lngNumeroMaximoDigitos = 0;
    bool booCerosIZQ = false;
    bool booCerosDER = false;
    bool booCualquierCaracter = true;
    bool booAlfabeticos = false;
    bool booDigitos = false;
    bool booEspacios = false;
    QString strOtrosCaracteres;
    QString strProhibidos;
    std::int32_t lngLongitud = 0;
    std::int32_t lngDecimales = 0;
    bool booPuntoComa = false;
    bool booMostrarCero = false;
    bool booMayusculas = false;

    // Fills the record from one row of INTERFACES_PAN_FORMATOS keyed by column name. Only the
    // columns the generic kind names are read. A failing step shows its description (title
    // "Cargar") and is skipped; the result is then false. A text format that allows any character
    // and also names character classes shows the conflict message ("Cargar Formato"); an unknown
    // generic kind shows "Formato Genérico desconocido" ("Cargar Formatos"); neither changes the result.
    bool booCargar(const kv::Collection& p_Valores);

    // A flag column: "S" or "X" (any case, trimmed) yes; "N" or empty no; otherwise the text's own
    // truth value ("True"/"False", "Verdadero"/"Falso" or a number, 0 false), false when it has none.
    static bool booIndicador(const QString& p_strTexto);
};

using FormatoPtr = std::shared_ptr<clsFormato>;

} // namespace roza
