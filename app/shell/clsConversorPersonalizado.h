// clsConversorPersonalizado: the program's hook of the data-transfer register. An origin of a
// design older than version 3 is handed over as a temporary copy without the rentals of declared
// parties accrued in another year.
#pragma once

#include "ClsConversionBD.h"

namespace tercio {

class clsConversorPersonalizado final : public gcs::IConversorPersonalizado {
public:
    // True with p_strNuevaBD1 = the prepared copy when the origin is older than version 3;
    // False otherwise. On failure its boxes are shown (title "booTraspasarDatos"), the copy is
    // deleted and p_booError becomes True. The origin itself is never written.
    bool booTraspasarDatos(gcs::ClsConversionBD& p_objConversorBD, QString& p_strBD1, QString& p_strBD2,
        QString& p_strNuevaBD1, bool& p_booError) override;

    // Statement that removes the rentals of operations accrued in another year than 2010.
    static QString strSQLEliminarArrendamientos();
};

} // namespace tercio
