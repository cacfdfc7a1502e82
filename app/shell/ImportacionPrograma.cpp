// The import manager and call-backs behind the main window's import command.
#include "ImportacionPrograma.h"

#include "Componentes.h"
#include "TERCIO_MAIN_Inicio.h"
#include "clsGesImportacion.h"
#include "clsImportador.h"

namespace tercio {

namespace {

// One import: the call-backs object made first and given the language, then the manager given
// it, the program INI, the language and the model; the work folder keeps the rejected lines.
class GesImportacionPrograma final : public IGesImportacion {
public:
    explicit GesImportacionPrograma(const ConfiguracionImportacion& c)
        : m_importador(std::make_shared<clsImportador>())
        , m_gestor(std::make_unique<gimp::clsGesImportacion>())
    {
        m_importador->strIdioma = c.strIdioma;
        m_gestor->objAppImportacion = m_importador;
        m_gestor->StrFicheroINI = c.strFicheroINI;
        m_gestor->strIdioma = c.strIdioma;
        m_gestor->strModelo = c.strModelo;
        m_gestor->strCarpetaTrabajo = gstrCarpetaTrabajo.isEmpty() ? strCarpetaDatos() : gstrCarpetaTrabajo;
    }

    bool booInicializar(const QString& p_strBDLectura) override { return m_gestor->booInicializar(p_strBDLectura); }
    bool booAgregarListaSQL(const QString& p_strSQL, const QString& p_strBD, const QString& p_strNombre) override
    {
        return m_gestor->booAgregarListaSQL(p_strSQL, p_strBD, p_strNombre);
    }
    bool booAgregarFormato(const QString& p_strNombre, const QString& p_strBD, const QString& p_strTabla,
        const QString& p_strDescripcion, bool p_booEditable, const QString& p_strAviso) override
    {
        return m_gestor->booAgregarFormato(
            p_strNombre, p_strBD, p_strTabla, p_strDescripcion, p_booEditable, p_strAviso);
    }
    void MostrarVentana() override { m_gestor->MostrarVentana(); }

private:
    std::shared_ptr<clsImportador> m_importador;
    std::unique_ptr<gimp::clsGesImportacion> m_gestor;
};

} // namespace

void InstalarImportacion()
{
    componentes().crearGesImportacion = [](const ConfiguracionImportacion& c) -> std::unique_ptr<IGesImportacion> {
        return std::make_unique<GesImportacionPrograma>(c);
    };
}

} // namespace tercio
