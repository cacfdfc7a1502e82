// clsGesParamApp: shows the application parameters dialog with its texts (table PARSAPP) in the
// program's language.
#pragma once

#include "clsGesMsgDll.h"

#include <QString>

namespace gdll {

inline constexpr int kFilasPARSAPP = 31;
extern const FilaMensaje kPARSAPP[kFilasPARSAPP];

class clsGesParamApp {
public:
    void Gestionar(const QString& p_strIdioma, const QString& p_strINI, const QString& p_strBdW,
        const QString& p_strBdN, const QString& p_strEXE, qint32 p_lngAppMajor, qint32 p_lngAppMinor,
        qint32 p_lngAppRevision, bool p_booHabiliarVELTA = true);
};

} // namespace gdll
