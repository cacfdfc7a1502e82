// clsModNifPrivadaVentana: the filer's and the declared party's rules of a tax-id change, and the
// window that makes it.
#include "clsModNifPrivadaVentana.h"

#include "DaoLiterals.h"
#include "PropiedadesLeidas.h"
#include "RegistroComun.h"
#include "SumasDeclaracion.h"
#include "TERCIO_MAIN.h"
#include "VentanaNif.h"
#include "clsGestorMarImpPA.h"
#include "clsValNIF.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QApplication>

namespace tercio {

namespace {

// These texts serve as table names, as keys of the records in Datos and as the object names
// booValidarNif accepts, so the three uses must stay equal.
const QString kDeclaranteVentana = QStringLiteral("DECLARANTE");
const QString kDeclaradoVentana = QStringLiteral("DECLARADO");

gbd::clsInterfazAlmacDAO36& almacenVentana()
{
    if (!gobjBDEscritura)
        throw vb::Error(vb::errObjectNotSet);
    return *gobjBDEscritura;
}

// True when the query gives a row; a failure shows its box titled p_strTitulo and answers false.
bool booHayFilas(const QString& p_strSQL, const QString& p_strTitulo)
{
    vb::Trap t(p_strTitulo);
    bool hay = false;
    t.step([&] {
        kv::Collection filas;
        if (almacenVentana().booRecuperarDatosSQL(p_strSQL, filas))
            hay = filas.count() > 0;
    });
    return hay && t.ok();
}

} // namespace

clsModNifPrivadaVentana::clsModNifPrivadaVentana(QString p_strBaseDatos)
    : m_strBaseDatos(std::move(p_strBaseDatos))
{
}

clsModNifPrivadaVentana::~clsModNifPrivadaVentana() = default;

// The language is taken from frmNif at each call, so the caller must set strIdioma before a
// message is asked for.
QString clsModNifPrivadaVentana::mensaje(const QString& p_strGrupo, std::int32_t p_lngNumero) const
{
    return strObtenerMensaje(p_strGrupo, p_lngNumero, frmNif.strIdioma);
}

void clsModNifPrivadaVentana::ModificarNif()
{
    vb::Trap t(QStringLiteral("Modificar Nif"));
    // An accepted change overwrites frmNif.strNif with the new identifier, so the old one is saved
    // before the window opens; SeguirAlDeclarante needs both.
    const QString anterior = vb::UCase(vb::Trim(frmNif.strNif));
    t.step([&] {
        QWidget* dueno = QApplication::activeWindow();
        VentanaNif ventana(frmNif, *this, dueno);
        // The tables that hold tax ids, in the order they are looked in, and the person table.
        ventana.objModNifPublica.booAgregarTabla(QStringLiteral("PRESENTADOR"), QStringLiteral("NIF"));
        // Registration order matters: booModificacionNif searches the tables in this order and
        // stops at the first that holds the new identifier. PERSONAS is set apart from that list,
        // because a row there does not by itself count as use.
        ventana.objModNifPublica.booAgregarTabla(kDeclaranteVentana, QStringLiteral("NIF"));
        ventana.objModNifPublica.booAgregarTabla(kDeclaradoVentana, QStringLiteral("NIF"));
        ventana.objModNifPublica.strTablaPersonas = QStringLiteral("PERSONAS");
        ventana.objModNifPublica.strCampoNifPersonas = QStringLiteral("NIF");
        ventana.objModNifPublica.strCampoNombrePersonas = QStringLiteral("NOMBRE");
        ventana.strBaseDatos = m_strBaseDatos;
        ventana.Cargar();
        // The pointer refers to a local object, so it may live only as long as the modal call.
        // Both ways out reset it, the exception path before rethrowing to the trap; otherwise
        // ventana() would return a dangling pointer.
        m_Ventana = &ventana;
        try {
            (void)VentanaNif::fnMostrarModal()(ventana);
        } catch (...) {
            m_Ventana = nullptr;
            throw;
        }
        m_Ventana = nullptr;
    });
    // Only an accepted change of the DECLARANTE table has follow-up work. It runs after the window
    // is gone, in a step of its own, and an error in it does not alter booModificado.
    if (t.ok() && frmNif.booModificado && frmNif.strTabla == kDeclaranteVentana)
        t.step([&] { SeguirAlDeclarante(anterior, vb::UCase(vb::Trim(frmNif.strNif))); });
}

// Expects both identifiers trimmed and upper-cased, as ModificarNif passes them, since they are
// compared exactly. With an empty side or no real change there is nothing to move.
void clsModNifPrivadaVentana::SeguirAlDeclarante(const QString& p_strAnterior, const QString& p_strNuevo)
{
    if (p_strAnterior.isEmpty() || p_strNuevo.isEmpty() || p_strAnterior == p_strNuevo)
        return;
    const dao::DatabasePtr bd = almacenVentana().Dtb();
    // The filer's import mark: the marks file of later filings names the filer by its new tax id.
    gimp::clsGestorMarImpPA marcas;
    // The new identifier is marked only if the old one was marked and its mark was removed. A
    // filer without a mark therefore gains none, and a failed removal does not leave marks under
    // both identifiers.
    if (marcas.booMarcado(p_strAnterior, bd) && marcas.booDesMarcar(p_strAnterior, bd, false))
        (void)marcas.booMarcar(p_strNuevo, bd);
    // A filer who also submits the declarations is the same person under the same tax id.
    (void)almacenVentana().booEjecutarSQL(QStringLiteral("UPDATE PRESENTADOR SET NIF = ") + dao::quoteText(p_strNuevo)
            + QStringLiteral(" WHERE NIF = ") + dao::quoteText(p_strAnterior),
        true, true);
}

// Fills texts that two objects use: the pair on objModNifPublica forms the question about an
// identifier already in use, the other two belong to the window. Message VAL 1 is also the one
// booValidarNif gives for an empty declared party's identifier.
bool clsModNifPrivadaVentana::booCargarMensajes(VentanaNif& p_Ventana)
{
    vb::Trap t(QStringLiteral("Cargar Mensajes"));
    t.step([&] {
        p_Ventana.objModNifPublica.strMSG_NifCoincidente = mensaje(QStringLiteral("NIF"), 1);
        p_Ventana.objModNifPublica.strMSG_DeseaContinuar = mensaje(QStringLiteral("NIF"), 2);
        p_Ventana.strMSG_NoSeModificoNif = mensaje(QStringLiteral("VAL"), 2);
        p_Ventana.strMSG_NifIncorrecto = mensaje(QStringLiteral("VAL"), 1);
    });
    return t.ok();
}

bool clsModNifPrivadaVentana::booExisteNifDeclarante(const QString& p_strNif)
{
    return booHayFilas(QStringLiteral("SELECT NIF FROM DECLARANTE WHERE NIF = ") + dao::quoteText(p_strNif),
        QStringLiteral("Existe Nif Declarante"));
}

// Looks among the declared parties of one filer, selected by NIF_DEC. The same identifier declared
// by another filer does not count.
bool clsModNifPrivadaVentana::booExisteNifDeclaranteComoDeclarado(
    const QString& p_strNif, const QString& p_strNifDeclarante)
{
    return booHayFilas(QStringLiteral("SELECT NIF FROM DECLARADO WHERE NIF_DEC = ") + dao::quoteText(p_strNifDeclarante)
            + QStringLiteral(" AND NIF = ") + dao::quoteText(p_strNif),
        QStringLiteral("Existe Nif Declarante como Declarado"));
}

// The answer starts as false and is set to true only at the end of a branch that has passed its
// tests, so an early return or a trapped error refuses the identifier. The normalised copy serves
// the tests for empty and provisional values; the queries and the validator receive the text as
// passed.
bool clsModNifPrivadaVentana::booValidarNif(const QString& p_strObjeto, const QString& p_strNif, QString& p_strMensaje)
{
    vb::Trap t(QStringLiteral("Validar Nif"));
    bool valido = false;
    t.step([&] {
        const QString nif = vb::UCase(vb::Trim(p_strNif));
        if (p_strObjeto == kDeclaranteVentana) {
            if (nif == propiedades::kNifProvisional) {
                p_strMensaje = mensaje(QStringLiteral("PAN"), 70);
                return;
            }
            if (booExisteNifDeclarante(p_strNif)) {
                p_strMensaje = mensaje(QStringLiteral("PAN"), 9);
                return;
            }
            // The declared parties are still stored under the filer's present identifier, so that
            // one, read from the record in Datos, selects them. If filer A declares party B,
            // changing A to B is refused here, as the filer would become its own declared party.
            const QString actual
                = registro::strLeer(kDeclaranteVentana, QStringLiteral("NIF"), Datos->collection(kDeclaranteVentana));
            if (booExisteNifDeclaranteComoDeclarado(p_strNif, actual)) {
                p_strMensaje = mensaje(QStringLiteral("PAN"), 13);
                return;
            }
            valido = true;
        } else if (p_strObjeto == kDeclaradoVentana) {
            if (nif.isEmpty()) {
                p_strMensaje = mensaje(QStringLiteral("VAL"), 1);
                return;
            }
            if (nif == propiedades::kNifProvisional) {
                p_strMensaje = mensaje(QStringLiteral("PAN"), 60);
                return;
            }
            // The national check comes before the operation-key test because its refusal is a
            // question to the user and not a final answer.
            eg41::clsValNIF validador;
            validador.strValor(p_strNif);
            if (!validador.booVal_Correcto()) {
                // An identifier the validator refuses may still be accepted, unchecked.
                p_strMensaje = mensaje(QStringLiteral("PAN"), 18);
                // Answering No clears the message, so the caller gets false with nothing more to
                // show. After Yes the variable still holds the question's text, which has meaning
                // only with a false answer.
                if (platform::MsgBox(
                        p_strMensaje, platform::vbYesNo | platform::vbInformation, mensaje(QStringLiteral("PAN"), 83))
                    != platform::vbYes) {
                    p_strMensaje.clear();
                    return;
                }
                valido = true;
                return;
            }
            const kv::CollectionPtr declarado = Datos->collection(kDeclaradoVentana);
            // The proposed identifier is put into the declared party's record first, because
            // booExisteClaveOperacion is given that record and must judge the operation as it
            // would be after the change.
            registro::Asignar(kDeclaradoVentana, QStringLiteral("NIF"), p_strNif, declarado);
            std::int32_t numero = 0;
            if (booExisteClaveOperacion(declarado, Datos->collection(kDeclaranteVentana), 0, false, numero, false)) {
                p_strMensaje = mensaje(QStringLiteral("PAN"), 85);
                return;
            }
            valido = true;
        } else {
            // An object name other than the two known ones is refused with a fixed text, not one
            // from the message table.
            p_strMensaje
                = QStringLiteral("No se puede modificar Nif del objeto '") + p_strObjeto + QStringLiteral("'.");
        }
    });
    return valido && t.ok();
}

} // namespace tercio
