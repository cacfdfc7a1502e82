// The change of a tax identifier installed behind the list windows' command.
#include "CambioNif.h"

#include "Componentes.h"
#include "KUN_FIC.h"
#include "TERCIO_MAIN_Inicio.h"
#include "clsModNifPrivadaVentana.h"

namespace tercio {

void InstalarCambioNif()
{
    componentes().crearModNifPrivada = []() -> std::unique_ptr<clsModNifPrivada> {
        return std::make_unique<clsModNifPrivadaVentana>(kun::strComponerRuta(gstrCarpetaTrabajo, kBDEscritura));
    };
}

} // namespace tercio
