// The backup library's manager behind the main window's backup and restore commands.
#include "CopiaSeguridadPrograma.h"

#include "Componentes.h"
#include "clsGestorCopiaSeguridad.h"

namespace tercio {

namespace {

// Adapts the backup library's manager to the interface the main window knows: the constructor
// moves the settings across once, and each method then forwards its arguments and result
// unchanged.
class GestorCopiaPrograma final : public IGestorCopiaSeguridad {
public:
    explicit GestorCopiaPrograma(const ConfiguracionCopia& c)
    {
        m_gestor.strIdioma = c.strIdioma;
        m_gestor.strClave = c.strClave;
        m_gestor.strModelo = c.strModelo;
        // The manager takes a 16-bit year, so a value above 32767 would not survive the cast.
        m_gestor.intEjercicio = static_cast<std::int16_t>(c.intEjercicio);
        m_gestor.strCarpetaTrabajo = c.strCarpetaTrabajo;
        m_gestor.strCarpetaSeleccionArchivos = c.strCarpetaSeleccionArchivos;
        m_gestor.strBDLectura = c.strBDLectura;
        m_gestor.strFIni = c.strFIni;
        m_gestor.colConsultas = c.colConsultas;
        // Without a converter the manager keeps whatever its own construction put there, instead
        // of having it overwritten with null.
        if (c.objConversorBD)
            m_gestor.objConversorBD = c.objConversorBD;
        m_gestor.fnComprobarDiseno = c.fnComprobarDiseno;
    }
    bool booAgregarFichero(const QString& p_strSubRuta, const QString& p_strFichero) override
    {
        return m_gestor.booAgregarFichero(p_strSubRuta, p_strFichero);
    }
    bool booSalvar(QString& p_strFichero, bool& p_booCancelar) override
    {
        return m_gestor.booSalvar(p_strFichero, p_booCancelar);
    }
    bool booRestaurar(bool& p_booCancelar, bool p_booUsarConversor) override
    {
        return m_gestor.booRestaurar(p_booCancelar, p_booUsarConversor);
    }

private:
    gcs::clsGestorCopiaSeguridad m_gestor;
};

} // namespace

void InstalarCopiaSeguridad()
{
    // Replaces any factory set before. Each call builds a separate manager, which the caller owns
    // through the returned pointer.
    componentes().crearGestorCopiaSeguridad = [](const ConfiguracionCopia& c) -> std::unique_ptr<IGestorCopiaSeguridad> {
        return std::make_unique<GestorCopiaPrograma>(c);
    };
}

} // namespace tercio
