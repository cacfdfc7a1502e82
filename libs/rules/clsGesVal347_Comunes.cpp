// Shared field rules: mandatory sweep, tax-identifier checks, names, contact and telephone.
#include "clsGesVal347.h"

#include "GesValUtil.h"

#include "KUN_STR.h"
#include "clsValNIF.h"
#include "core/vb.h"

namespace gesval {

using detail::contarPalabras;
using detail::kErrorCaracteresDeControl;

// Checks fields that several record types share, adding errors to the caller's list or answering
// through a flag. The mandatory sweep walks the properties defined for an object and tests them
// one by one. The tax-identifier questions go through a single kept analysis, so asking about the
// same text and revision again does not repeat the work. The name and contact-type rules build on
// those answers, since what they demand depends on whether the identifier belongs to a natural
// person.
bool clsGesVal347::booValidarCamposObligatorios(const QString& objeto, const kv::CollectionPtr& registro,
                                                ListaErrores& errores)
{
    vb::Trap trap(QStringLiteral("Campos obligatorios"));
    const bool declarado = objeto == m_objDeclarado;
    // Only a record holding some text with a control character needs each property looked up
    // for one.
    bool hayControl = false;
    // A null record leaves hayControl false, which is also what keeps the find() below from being
    // called on a null pointer.
    if (registro)
        for (const kv::Variant& v : *registro)
            if (v.type() == kv::VarType::String && detail::tieneCaracterDeControl(v.toString())) {
                hayControl = true;
                break;
            }
    // One property; the mandatory test is skipped only where the definition says it is not
    // mandatory.
    const auto comprobar = [&](const QString& propiedad, bool puedeSerObligatoria) {
        // A text holding a control character (NUL, a line break, a tab...) cannot go to the
        // database nor to a fixed-layout record: the field is named and the record refused.
        if (hayControl) {
            const kv::Variant* valor = registro->find(propiedad);
            if (valor && valor->type() == kv::VarType::String && detail::tieneCaracterDeControl(valor->toString())) {
                Agregar(trap, errores, kErrorCaracteresDeControl, objeto, propiedad);
                // Leaving here gives the field one error, not a second one from the tests below.
                return;
            }
        }
        // A party's province or country code of zeros is as good as none.
        static const QString kProvPaisCod = QStringLiteral("PROVINCIA_PAIS_COD");
        if (declarado && propiedad == kProvPaisCod) {
            const QString valor = leerTexto(objeto, propiedad, registro);
            // A code such as "00" gets error 1 here, and the return keeps the mandatory test from
            // adding it again.
            if (detail::soloCeros(valor)) {
                Agregar(trap, errores, 1, objeto, propiedad);
                return;
            }
        }
        if (puedeSerObligatoria && m_gestor->booErrorDatoObligatorio(objeto, propiedad, registro))
            Agregar(trap, errores, 1, objeto, propiedad);
    };
    // Where definitions exist, their own flag says whether the manager is asked about a property.
    // Otherwise the names are fetched and the manager is asked about each. Every property has its
    // own step, so one failure does not hide the rest.
    if (const PropiedadesDefinidas definidas = m_gestor->propiedadesDefinidas(objeto)) {
        for (const PropiedadDefinida& p : *definidas)
            trap.step([&] { comprobar(p.nombre, p.obligatorio); });
        return trap.ok();
    }
    const kv::CollectionPtr propiedades = kv::Collection::create();
    trap.step([&] { m_gestor->ObtenerListaPropiedades(objeto, propiedades); });
    for (int i = 1; i <= propiedades->count(); ++i)
        trap.step([&] { comprobar(propiedades->text(i), true); });
    return trap.ok();
}

// Keeps one analysis, keyed by exact text and revision. The reference returned points into a
// member and stays good until a call with another text or revision replaces it, so use it before
// asking again.
const eg41::clsValNIF& clsGesVal347::analisisNif(const QString& nif, std::int16_t revision)
{
    // An analysis that ended in a run-time error is not reused but made again.
    if (m_analisisNif && m_analisisNifRevision == revision && m_analisisNifTexto == nif
        && !m_analisisNif->booErrorEjecucion())
        return *m_analisisNif;
    m_analisisNif.reset();
    eg41::clsValNIF& validador = m_analisisNif.emplace(revision);
    validador.strValor(nif);
    m_analisisNifTexto = nif;
    m_analisisNifRevision = revision;
    return validador;
}

// booPJ is set only for a correct identifier; false may therefore also mean that the identifier is
// wrong, so read the result first.
bool clsGesVal347::booComprobarNif(const QString& nif, bool& booPJ, std::int16_t revision)
{
    vb::Trap trap(QStringLiteral("Validar Nif"));
    bool correcto = false;
    booPJ = false;
    trap.step([&] {
        const eg41::clsValNIF& validador = analisisNif(vb::Trim(nif), revision);
        if (validador.booVal_Correcto()) {
            booPJ = validador.booPJ();
            correcto = true;
        }
    });
    return correcto && trap.ok();
}

// The result tells whether the analysis ran; the answer itself is in booPF. Correctness of the
// identifier is not tested here.
bool clsGesVal347::booPersonaFisica(const QString& nif, bool& booPF)
{
    vb::Trap trap(QStringLiteral("Persona Fisica"));
    booPF = false;
    trap.step([&] {
        // Revision 0 is part of the key: a check of the same text under another revision replaces
        // the kept analysis.
        booPF = analisisNif(vb::Trim(nif), 0).booPF();
    });
    return trap.ok();
}

bool clsGesVal347::booNifExtranjero(const QString& nif, bool& booExtranjero)
{
    vb::Trap trap(QStringLiteral("Nif extranjero"));
    booExtranjero = false;
    trap.step([&] {
        const eg41::clsValNIF& validador = analisisNif(vb::Trim(nif), 0);
        // Any of the three kinds of foreign natural person counts, with or without a NIE.
        booExtranjero = validador.booPFExtranjeroConNie() || validador.booPFExtranjeroConNieNoResidente()
            || validador.booPFExtranjeroSinNie();
    });
    return trap.ok();
}

// Sets a minimum of words for natural persons: two for foreigners (error 4), three for the others
// (error 5). "ANA LOPEZ" thus passes with a foreign identifier and fails with a national one.
// Other identifiers have no minimum.
bool clsGesVal347::booValidarNombre(const QString& nif, const QString& nombre, const QString& objeto,
                                    const QString& campo, ListaErrores& errores)
{
    vb::Trap trap(QStringLiteral("Validar Nombre"));
    std::int32_t codigo = 0;
    trap.step([&] {
        const int palabras = contarPalabras(nombre);
        bool personaFisica = false;
        if (!booPersonaFisica(nif, personaFisica))
            trap.fail();
        // A declared party without tax id is taken for a resident natural person.
        if (objeto == m_objDeclarado && nif.isEmpty())
            personaFisica = true;
        if (personaFisica) {
            bool extranjero = false;
            if (!booNifExtranjero(nif, extranjero))
                trap.fail();
            if (extranjero) {
                if (palabras < 2) {
                    codigo = 4;
                    trap.fail();
                }
            } else if (palabras < 3) {
                codigo = 5;
                trap.fail();
            }
        }
    });
    if (trap.failed())
        errores.booAgregarError(codigo, objeto, campo, nombre);
    return trap.ok();
}

bool clsGesVal347::booValidarNombreContacto(const QString& nombreContacto, const QString& objeto,
                                            ListaErrores& errores)
{
    vb::Trap trap(QStringLiteral("Validar Nombre de Contacto"));
    trap.step([&] {
        if (contarPalabras(nombreContacto) < 2)
            Agregar(trap, errores, 4, objeto, QStringLiteral("NOM_CONTACTO"), nombreContacto);
    });
    return trap.ok();
}

// Adds no error itself; the caller has to report a false result. The type letra is reserved for
// natural persons, and other types pass. letra must come in upper case, because the stored type is
// upper-cased before comparing.
bool clsGesVal347::booValidarTipoContacto(const kv::CollectionPtr& registro, const QString& letra, const QString& objeto)
{
    vb::Trap trap(QStringLiteral("Validar Tipo de Contacto"));
    bool correcto = true;
    trap.step([&] {
        const QString nif = leerTexto(objeto, QStringLiteral("NIF"), registro);
        bool personaFisica = false;
        if (!booPersonaFisica(nif, personaFisica)) {
            correcto = false;
            return;
        }
        const QString tipo = leerTexto(objeto, QStringLiteral("TIPO_CONTACTO"), registro);
        if (vb::UCase(vb::Trim(tipo)) == letra && !personaFisica)
            correcto = false;
    });
    return correcto && trap.ok();
}

// Trims the caller's string in place, even when the number is then refused. Empty passes;
// "912345678" passes, but "912 345 678" has 11 characters and fails.
bool clsGesVal347::booValidarTelefono(QString& telefono)
{
    vb::Trap trap(QStringLiteral("Validar Teléfono"));
    bool correcto = false;
    trap.step([&] {
        telefono = vb::Trim(telefono);
        correcto = telefono.isEmpty() || (telefono.size() == 9 && kun::booTodoDigitos(telefono));
    });
    return correcto && trap.ok();
}

} // namespace gesval
