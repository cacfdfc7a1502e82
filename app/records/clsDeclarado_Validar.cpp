// clsDeclarado: checking a declared party against the rules of the form.
#include "clsDeclarado.h"

#include "ListaErroresGERR.h"
#include "RegistroComun.h"
#include "SumasDeclaracion.h"
#include "clsDeclarado_Comun.h"

#include "core/Error.h"
#include "core/vb.h"

namespace tercio {

using namespace declarado;

namespace {

// Error 3 on the tax identifier: tolerated when it is the only one (the caller decides about
// the identifier), dropped beside other errors.
bool booErrorNif(const gerr::RegErrorPtr& error)
{
    return error && error->lngCodigo == 3 && error->objCampo && error->objCampo->strNombre == QLatin1String("NIF");
}

gerr::RegErrorPtr errorEn(const gerr::clsListaErrores& lista, int posicion)
{
    return lista.colErrores()->item(posicion).toObjectAs<gerr::clsRegError>();
}

} // namespace

bool clsDeclarado::booValidar(kv::Collection& p_Datos, QString& p_strProp, bool& p_booSoloErrorNif,
    const QString& p_strIdioma, bool p_booAlta, std::int32_t& p_lngMensaje, bool p_booMostrarError)
{
    vb::Trap trap(QStringLiteral("(Declarado) Validar"));
    bool correcto = true;
    p_booSoloErrorNif = false;
    gerr::ListaErroresPtr lista;
    gobj::Instancia declarado;
    gobj::Instancia declarante;
    std::int32_t codOper = 0;
    trap.step([&] {
        lista = gobjGestorErrores->objCrearListaErrores();
        if (!lista)
            throw vb::Error(vb::errObjectNotSet);
        declarado = registro::Instancia(p_Datos, kDeclarado);
        declarante = registro::Instancia(p_Datos, kDeclarante);
        codOper = registro::lngLeer(kDeclarado, QStringLiteral("COD_OPER"), declarado);
    });
    if (trap.failed())
        return false;
    gesval::ListaErroresGERR errores(lista);

    bool pasa = false;
    // The operation total asked for below comes with the duplicate-key count, in one statement.
    TotalOperacionAnticipado anticipado;
    trap.step([&] {
        std::int32_t repetidas = 0;
        const bool existe
            = booExisteClaveOperacion(declarado, declarante, codOper, false, repetidas, p_booAlta, &anticipado);
        pasa = gobjGestorValidaciones->booValidarDeclarado(
            declarado, declarante, existe, p_strIdioma, intAppRevision, errores, p_booAlta);
    });
    if (trap.failed())
        pasa = false;

    if (!pasa)
        trap.step([&] {
            if (lista->lngNumErrores() == 1 && booErrorNif(errorEn(*lista, 1))) {
                p_booSoloErrorNif = true;
                return;
            }
            // The identifier errors go first, so that the walk below sees every other error.
            for (int i = lista->lngNumErrores(); i >= 1; --i)
                if (booErrorNif(errorEn(*lista, i)))
                    lista->colErrores()->remove(i);
            for (int i = 1; i <= lista->lngNumErrores(); ++i)
                if (const gerr::RegErrorPtr error = errorEn(*lista, i); error && error->objCampo)
                    p_strProp = error->objCampo->strNombre;
            if (p_booMostrarError)
                MostrarPrimerError(lista, p_strIdioma, strTituloAdministracion(), p_strProp);
            correcto = false;
        });
    if (trap.failed())
        correcto = false;

    if (lista->lngNumErrores() == 0 || p_booSoloErrorNif) {
        trap.step([&] {
            const QString clave
                = vb::UCase(vb::Trim(registro::strLeer(kDeclarado, QStringLiteral("CLAVE_OPER"), declarado)));
            const kv::Currency total = curTotalOperacion(declarado, declarante, codOper, false, &anticipado);
            if (!clave.isEmpty() && clave != QLatin1String("C")
                && !gobjGestorValidaciones->booValidarImportesOperacion(declarado, total, errores))
                p_lngMensaje = 84;
            if (clave == QLatin1String("B") || clave == QLatin1String("F")) {
                // The cash-amount rule does not stop the saving; its findings are shown as a warning.
                // Its list is made only when it reports something.
                gesval::ListaErroresDiferida erroresMetalico(
                    [] { return gobjGestorErrores->objCrearListaErrores(); });
                if (!gobjGestorValidaciones->booValidarImportesMetalico(declarado, erroresMetalico)
                    && p_booMostrarError) {
                    const gerr::ListaErroresPtr metalico = erroresMetalico.lista();
                    if (!metalico)
                        throw vb::Error(vb::errObjectNotSet);
                    if (metalico->booHayErroresGraves()) {
                        QString campo;
                        MostrarPrimerError(metalico, p_strIdioma, strTituloAdministracion(), campo);
                    }
                }
            }
        });
    }
    return correcto && trap.ok();
}

} // namespace tercio
