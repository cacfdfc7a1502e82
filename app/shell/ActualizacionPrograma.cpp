#include "ActualizacionPrograma.h"

#include "Componentes.h"
#include "clsGesActualiz.h"
#include "clsGesParamApp.h"
#include "clsInstalacionCIN.h"

namespace tercio {

namespace {

class GesActualizPrograma final : public IGesActualiz {
public:
    void ComprobarActualizaciones(bool p_booPruebas, const QString& p_strIdioma, const QString& p_strArchivoINI,
        const VersionPrograma& p_version, const QString& p_strCarpetaTrabajo, bool& p_booHayNuevaVersion,
        QString& p_strMensajeVersion) override
    {
        m_gestor.ComprobarActualizaciones(p_booPruebas, p_strIdioma, p_strArchivoINI, p_version.major, p_version.minor,
            p_version.revision, p_strCarpetaTrabajo, p_booHayNuevaVersion, p_strMensajeVersion);
    }
    void GestionarActualizaciones(bool p_booPruebas, const QString& p_strIdioma, const QString& p_strArchivoINI,
        const VersionPrograma& p_version, const QString& p_strCarpetaTrabajo, bool& p_booTerminarAplicacion,
        bool& p_booLanzarCopiaSeguridad) override
    {
        m_gestor.GestionarActualizaciones(p_booPruebas, p_strIdioma, p_strArchivoINI, p_version.major, p_version.minor,
            p_version.revision, p_strCarpetaTrabajo, p_booTerminarAplicacion, p_booLanzarCopiaSeguridad);
    }

private:
    gdll::clsGesActualiz m_gestor;
};

} // namespace

void InstalarActualizaciones()
{
    componentes().crearGesActualiz
        = []() -> std::unique_ptr<IGesActualiz> { return std::make_unique<GesActualizPrograma>(); };
    componentes().gestionarParametros = [](const ParametrosAplicacion& p) {
        gdll::clsGesParamApp().Gestionar(p.strIdioma, p.strFicheroINI, p.strBDEscritura, p.strBDRed, p.strEjecutable,
            p.version.major, p.version.minor, p.version.revision, p.booHabilitarVELTA);
    };
    componentes().gestionarArchivoCIN
        = [](const QString& p_strArchivoCIN) { gdll::clsInstalacionCIN().GestionarArchivoCIN(p_strArchivoCIN); };
}

} // namespace tercio
