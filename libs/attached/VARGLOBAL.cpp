// The shared managers of the attached-documents library and their release.
#include "VARGLOBAL.h"

#include "ClsProcesadorImpresion.h"
#include "clsGestorConexSQL.h"
#include "clsGestorMensajes.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsgestorObjetos.h"

namespace anx {

clsContextoAnexos::~clsContextoAnexos()
{
    // Runs again after an explicit Liberar(); by then the released pointers are empty and their
    // steps do nothing. No exception leaves the destructor, since each step swallows its own.
    Liberar();
}

void clsContextoAnexos::Liberar()
{
    // Each step is guarded on its own, so an error in one manager does not stop the later ones
    // from being released.
    const auto ignorar = [](auto&& paso) {
        try {
            paso();
        } catch (...) {
        }
    };
    // reset() gives up this context's share only; a manager held elsewhere lives on.
    ignorar([&] { gobjGestorPantallas.reset(); });
    ignorar([&] { gobjGestorObjetos.reset(); });
    ignorar([&] { gobjGestorSQL.reset(); });
    ignorar([&] {
        if (gobjInterfazBD)
            gobjInterfazBD->CerrarBD();
        gobjInterfazBD.reset();
    });
    ignorar([&] {
        if (gobjProcesadorImpresion)
            gobjProcesadorImpresion->DestruirCarpetasTemporales();
        gobjProcesadorImpresion.reset();
    });
    ignorar([&] { gobjGestorMensajes.reset(); });
}

bool clsContextoAnexos::booActivo() const
{
    return gobjInterfazBD || gobjGestorMensajes || gobjGestorPantallas || gobjGestorObjetos || gobjGestorSQL
           || gobjProcesadorImpresion;
}

} // namespace anx
