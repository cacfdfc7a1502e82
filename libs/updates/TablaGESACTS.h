// The message table GESACTS of the update chain (70 rows, numbered 1 to 70).
#pragma once

#include "clsGesMsgDll.h"

namespace gdll {

inline constexpr int kFilasGESACTS = 70;
extern const FilaMensaje kGESACTS[kFilasGESACTS];

// Texts of the update chain's own checks, beyond the table's 70 rows, in both languages too.
enum TextoPropio : int {
    kTxtTamanoIncorrecto = 101, // the package's size differs from the information file's
    kTxtFirmaNoValida = 102, // the package's signature is missing or does not hold
    kTxtSinInstalador = 103, // no installer command: updates cannot be installed here
    kTxtDireccionNoValida = 104, // an address that is not https://, http:// or ftp://
};
inline constexpr int kFilasPropias = 4;
extern const FilaMensaje kTEXTOS_PROPIOS[kFilasPropias];

// Stores the table in the catalog, row by row in ascending order, then the own texts.
void CargarMensajesGESACTS(clsGesMsgDll& p_objGesMsg);

} // namespace gdll
