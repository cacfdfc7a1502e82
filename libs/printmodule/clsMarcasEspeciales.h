// The statistics mark: one letter from the special client flag, the program's origin mark and
// whether the declaration's data came in by import.
#pragma once

#include <QString>

namespace pm {

class clsMarcasEspeciales {
public:
    // "M" without the client flag; with it "U"/"V" for origin "C" (imported or not), else "W"/"X".
    QString strMarcaEstadistica(bool p_booZEL, const QString& p_strTipoOrigen, bool p_booImportado) const;
};

} // namespace pm
