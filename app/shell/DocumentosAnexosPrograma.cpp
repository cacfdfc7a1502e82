// The attached documents behind the main window's and the filer list's commands.
#include "DocumentosAnexosPrograma.h"

#include "Componentes.h"
#include "VentanaDocumento.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"

#include "core/Error.h"

namespace tercio {

namespace {

// One document of the library, as the filer list drives it.
template <class Clase>
class DocumentoAdjunto final : public IDocumentoAdjunto {
public:
    // The calls are resolved on the template argument, so a document class needs these four
    // methods with fitting parameters but no common base class.
    void AsignarNIF(bool p_booRepre, const QString& p_strValor) override { m_doc.AsignarNIF(p_booRepre, p_strValor); }
    void AsignarNombre(bool p_booRepre, const QString& p_strValor) override
    {
        m_doc.AsignarNombre(p_booRepre, p_strValor);
    }
    void setStrBDProgramaAyuda(const QString& p_strRuta) override { m_doc.setStrBDProgramaAyuda(p_strRuta); }
    void Mostrar(const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) override
    {
        m_doc.Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    }

private:
    // Held by value: the document lives exactly as long as the adapter that the factory hands out.
    Clase m_doc;
};

} // namespace

void InstalarDocumentosAnexos()
{
    anx::InstalarVentanasDocumentos();
    componentes().crearDocumentoAdjunto = [](int p_intDocumento) -> std::unique_ptr<IDocumentoAdjunto> {
        switch (p_intDocumento) {
        case 1:
            return std::make_unique<DocumentoAdjunto<anx::clsRectificacion>>();
        case 2:
            return std::make_unique<DocumentoAdjunto<anx::clsRequerimiento>>();
        case 3:
            return std::make_unique<DocumentoAdjunto<anx::clsRecurso>>();
        default:
            // An unknown number gives null, not an error, so callers have to test the pointer
            // before using it.
            return nullptr;
        }
    };
    // From the main menu a document opens without person data.
    componentes().mostrarDocumentoAnexo = [](const QString& p_strDocumento, const QString& p_strBDProgramaAyuda,
                                             const QString& p_strIdioma, const QString& p_strModelo, bool p_booPruebas) {
        // The comparison is exact, capitals included: "RECURSO" gives 3, while "Recurso" gives 0,
        // for which the factory above returns null. Document 1 cannot be reached by this route.
        const int documento = p_strDocumento == QLatin1String("REQUERIMIENTO") ? 2
                              : p_strDocumento == QLatin1String("RECURSO")    ? 3
                                                                               : 0;
        // Looked up in the table at the time of the call, so a factory installed later is the one
        // used.
        std::unique_ptr<IDocumentoAdjunto> doc = componentes().crearDocumentoAdjunto(documento);
        // An unknown document name ends here as an invalid-call error for the caller to handle.
        if (!doc)
            throw vb::Error(vb::errInvalidCall, vb::errorDescription(vb::errInvalidCall));
        // Has to come before Mostrar, which returns only when the window has closed; the document
        // is destroyed right after.
        doc->setStrBDProgramaAyuda(p_strBDProgramaAyuda);
        doc->Mostrar(p_strIdioma, p_strModelo, p_booPruebas);
    };
}

} // namespace tercio
