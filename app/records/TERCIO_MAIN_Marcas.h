// The import marks of the write database as the records use them: deleting a filer's mark
// through the import library's marks class.
#pragma once

#include "TERCIO_MAIN.h"

namespace tercio {

class GestorMarImpPA final : public IGestorMarImp {
public:
    bool booDesMarcar(
        const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb, bool p_booTodosLosQueComiencenPor) override;
};

} // namespace tercio
