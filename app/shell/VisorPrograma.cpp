// The filing-file viewer behind the main window's viewer command.
#include "VisorPrograma.h"

#include "Componentes.h"
#include "clsVisor.h"

namespace tercio {

namespace {

// Adapts visor::clsVisor to the IVisor interface; the viewer is held by value, so both end
// together.
class VisorPrograma final : public IVisor {
public:
    explicit VisorPrograma(const ConfiguracionVisor& c)
    {
        // A field added to ConfiguracionVisor has to be copied here as well, or the viewer never
        // receives it.
        m_visor.strFicheroConfiguracion = c.strFicheroConfiguracion;
        m_visor.strIdioma = c.strIdioma;
        m_visor.lngTamano = c.lngTamano;
        m_visor.strBDL = c.strBDL;
        m_visor.strTablaFormatoEntrada = c.strTablaFormatoEntrada;
        m_visor.strMascaraFicDisquete = c.strMascaraFicDisquete;
        m_visor.strMascaraFicInternet = c.strMascaraFicInternet;
    }
    bool booInicializar() override { return m_visor.booInicializar(); }
    void Mostrar() override { m_visor.Mostrar(); }

private:
    visor::clsVisor m_visor;
};

} // namespace

void InstalarVisor()
{
    // Captures nothing, so it stays valid after this call. Each use builds a new viewer that the
    // caller owns.
    componentes().crearVisor = [](const ConfiguracionVisor& c) -> std::unique_ptr<IVisor> {
        return std::make_unique<VisorPrograma>(c);
    };
}

} // namespace tercio
