// clsGesActualiz: the public entry of the update chain: the update settings kept in the program
// INI ([Actualizacion]), the message catalog of the chain, the automatic search at start-up and
// the update wizard.
#pragma once

#include "clsGesMsgDll.h"

#include <QString>
#include <memory>

namespace gdll {

class clsGesActualiz {
public:
    bool booAutomat = false; // the automatic search at start is on
    qint32 lngPeriodo = 0; // days between automatic searches (0: every start)
    QString strUltimaF; // date of the last search, "DD/MM/YYYY"
    QString strUltimaH; // time of the last search, "HH:MM:SS"

    // Reads the four [Actualizacion] values (absent: off, 0, now); a failing key is skipped.
    void CargarParametrosINI(const QString& p_strINI);
    // Writes the four values as they stand ("Automatica" as "S" or "N").
    void GuardarParametrosINI(const QString& p_strINI);

    // Stores the GESACTS table in the catalog.
    static void CargarMensajes(clsGesMsgDll& p_objGesMsg);
};

} // namespace gdll
