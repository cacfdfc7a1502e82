// The main window's query menu makes these windows: 0 declared parties, 1 rentals.
#include "InstalarConsultas.h"

#include "Componentes.h"
#include "F_CONSULTA_ARREN.h"
#include "F_CONSULTA_DDOS.h"
#include "Mdi.h"

namespace tercio {

void InstalarConsultas()
{
    componentes().crearConsulta = [](int p_intIndice, const ConfiguracionConsulta& p_c) -> QWidget* {
        VentanaConsulta* w = nullptr;
        if (p_intIndice == 0)
            w = new F_CONSULTA_DDOS(Mdi::instancia());
        else if (p_intIndice == 1)
            w = new F_CONSULTA_ARREN(Mdi::instancia());
        if (!w)
            return nullptr;
        w->strIdioma = p_c.strIdioma;
        w->booDesarrollo = p_c.booDesarrollo;
        w->strBDLectura = p_c.strBDLectura;
        w->strBDEscritura = p_c.strBDEscritura;
        // Loaded now, so the opener's wait sees it active from the start.
        w->Cargar();
        return w;
    };
}

} // namespace tercio
