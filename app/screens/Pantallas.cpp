// The main program's screen manager and shared screen routines.
#include "Pantallas.h"

namespace tercio {

std::shared_ptr<roza::clsGestorPantallas> gobjGestorPantallas;

void HabilitarCampoPantalla(const QString& p_strObjeto, const QString& p_strPropiedad, QWidget* p_Form,
                            const QString& p_strInterfaz, bool p_booHabilitar, bool p_booVaciar)
{
    try {
        if (!gobjGestorPantallas)
            return;
        if (p_booHabilitar)
            gobjGestorPantallas->Habilitar(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz);
        else
            gobjGestorPantallas->DesHabilitar(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz);
        if (p_booVaciar)
            gobjGestorPantallas->Vaciar(p_strObjeto, p_strPropiedad, p_Form, p_strInterfaz);
    } catch (const std::exception&) {
    }
}

} // namespace tercio
