// Deleting import marks of the write database.
#include "TERCIO_MAIN_Marcas.h"

#include "clsGestorMarImpPA.h"

namespace tercio {

bool GestorMarImpPA::booDesMarcar(
    const QString& p_strIdentificador, const dao::DatabasePtr& p_Dtb, bool p_booTodosLosQueComiencenPor)
{
    gimp::clsGestorMarImpPA marcas;
    return marcas.booDesMarcar(p_strIdentificador, p_Dtb, p_booTodosLosQueComiencenPor);
}

} // namespace tercio
