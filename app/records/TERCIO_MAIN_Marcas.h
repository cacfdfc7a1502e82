// The import marks of the write database as the records use them: deleting a filer's mark.
#pragma once

#include "TERCIO_MAIN.h"

namespace tercio {

// Deletes rows of MARCAS_IMPORTACION by identifier, bound as a parameter. Errors are shown in a
// box titled "Desmarcar" and answer false.
class clsGestorMarImpEscritura final : public IGestorMarImp {
public:
    bool booDesMarcar(
        const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb, bool p_booTodosLosQueComiencenPor) override;
};

} // namespace tercio
