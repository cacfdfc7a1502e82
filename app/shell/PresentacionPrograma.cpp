// The filing manager and driver behind the main window's filing command.
#include "PresentacionPrograma.h"

#include "ClsPresentacion.h"
#include "Componentes.h"
#include "KUN_FINI.h"
#include "TERCIO_MAIN_Inicio.h"
#include "clsGesPresentacion.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QTimer>

namespace tercio {

namespace {

class GesPresentacionPrograma final : public IGesPresentacion {
public:
    explicit GesPresentacionPrograma(const ConfiguracionPresentacion& c)
        : m_gestor(std::make_shared<gpre::clsGesPresentacion>())
        , m_driver(std::make_shared<ClsPresentacion>())
        , m_strIdioma(c.strIdioma)
    {
        m_gestor->strIdioma = c.strIdioma;
        m_gestor->strModelo = c.strModelo;
        m_gestor->strBD = c.strBD;
        m_gestor->strCaption = c.strCaption;
        m_gestor->strConsulta = c.strConsulta;
        m_gestor->strFicConfiguracion = c.strFicConfiguracion;
        m_gestor->booExclusivo = c.booExclusivo;
        m_driver->strIdioma = c.strIdioma;
        m_driver->strCarpetaDatos = strCarpetaDatos();
        m_driver->strModuloImpresion = kun::strLeerINI(kv::Variant(strFicheroINI()), kSeccionPresentacion,
            kClaveModuloImpresion, ClsPresentacion::strModuloPorDefecto(strCarpetaPrograma()));
        m_gestor->objPresentacion = m_driver;
    }

    bool booCargarConfiguracion(const QString& p_strBDLectura) override
    {
        return m_gestor->booCargarConfiguracion(p_strBDLectura);
    }
    bool booMostrarPantallaSeleccion() override { return m_gestor->booMostrarPantallaSeleccion(); }
    void Cerrar() override
    {
        m_gestor->Cerrar();
        // A filing refused for the missing submitter opens the submitter window once the
        // selection screen is gone and the filing command has ended (its hold of the work
        // folder released).
        if (m_driver->booFaltaPresentador) {
            m_driver->booFaltaPresentador = false;
            QTimer::singleShot(0, qApp, [idioma = m_strIdioma] { MostrarDatosPresentador(idioma); });
        }
    }

private:
    std::shared_ptr<gpre::clsGesPresentacion> m_gestor;
    std::shared_ptr<ClsPresentacion> m_driver;
    QString m_strIdioma;
};

} // namespace

void InstalarPresentacion()
{
    componentes().crearGesPresentacion = [](const ConfiguracionPresentacion& c) -> std::unique_ptr<IGesPresentacion> {
        return std::make_unique<GesPresentacionPrograma>(c);
    };
}

} // namespace tercio
