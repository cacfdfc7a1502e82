// The message table GESACTS of the update chain (70 rows, numbered 1 to 70).
#pragma once

#include "clsGesMsgDll.h"

namespace gdll {

inline constexpr int kFilasGESACTS = 70;
extern const FilaMensaje kGESACTS[kFilasGESACTS];

// Stores the table in the catalog, row by row in ascending order.
void CargarMensajesGESACTS(clsGesMsgDll& p_objGesMsg);

} // namespace gdll
