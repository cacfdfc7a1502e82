// Rules of a declared third party: identity, residence, name, operation key and type, amounts
// and accrual year.
#include "clsGesVal347.h"

#include "GesValUtil.h"

#include "KUN_FOR.h"
#include "clsValNIF.h"
#include "core/vb.h"

namespace gesval {

using detail::kNifProvisional;

namespace {

// Judges a declared party in two stages that report to one trap and one error list. The first
// settles who the party is: its identifiers are normalised, checked according to the residence
// code, compared with the declarant's, and followed by the name, the representative and the
// province or country. The second takes the operation: key, type, amounts and accrual year, which
// are also tested against one another. In both stages steps leave values in shared locals for
// later steps, so their order matters.
const QString kNif = detail::nombrePropio(u"NIF");
const QString kNifRep = detail::nombrePropio(u"NIF_REP");
const QString kProvPaisCod = detail::nombrePropio(u"PROVINCIA_PAIS_COD");
const QString kClaveOper = detail::nombrePropio(u"CLAVE_OPER");
const QString kImporteOper = detail::nombrePropio(u"IMPORTE_OPER");
const QString kImporteMetalico = detail::nombrePropio(u"IMPORTE_METALICO");
const QString kEjDevengo = detail::nombrePropio(u"EJ_DEVENGO");
const QString kImporteInmu = detail::nombrePropio(u"IMPORTE_INMU_IVA");
const QString kNombre = detail::nombrePropio(u"NOMBRE");
const QString kProvPais = detail::nombrePropio(u"PROVINCIA_PAIS");
const QString kTipoOper = detail::nombrePropio(u"TIPO_OPER");

// Ceiling of the three amounts of a declared party.
const kv::Currency kTopeImporte = kv::Currency::fromRaw(1000000000000LL * kv::Currency::Scale);
// The declaration's year and the earliest accrual year accepted.
constexpr std::int32_t kEjercicio = 2010;
// With kEjercicio at 2010, the years 2008, 2009 and 2010 are accepted. A year of 0 is treated as
// not given.
constexpr std::int32_t kPrimerEjercicioDevengo = 2008;

} // namespace

// The locals declared before the steps carry values from one to the next: nif and nifRep feed
// almost every rule, provPaisCod the residence and province steps, and reglaNombre the name step.
// Moving a step above the one that fills its input would make it judge empty text.
bool clsGesVal347::booValidarDeclarado(const kv::CollectionPtr& p_Declarado, const kv::CollectionPtr& p_Declarante,
                                       bool p_booExisteClaveTOpe, const QString& p_strIdioma,
                                       std::int16_t p_intAppRevision, ListaErrores& p_objListaErrores,
                                       bool p_booAlta)
{
    vb::Trap trap(QStringLiteral("Validar Declarado"));
    ListaErrores& errores = p_objListaErrores;
    const QString objeto = m_objDeclarado;
    QString nif;
    QString nifRep;
    QString provPaisCod;
    bool reglaNombre = true;

    trap.step([&] {
        if (!booValidarCamposObligatorios(objeto, p_Declarado, errores))
            trap.fail();
    });
    trap.step([&] {
        // Trimmed and upper-cased once here, so the later comparisons with the provisional
        // identifier and the declarant's can be plain equality.
        nif = vb::UCase(vb::Trim(leerTexto(objeto, kNif, p_Declarado)));
        nifRep = vb::UCase(vb::Trim(leerTexto(objeto, kNifRep, p_Declarado)));
    });
    trap.step([&] {
        // Both empty must be tested first; two empty texts are also equal and would otherwise get
        // error 6.
        if (nif.isEmpty() && nifRep.isEmpty())
            Agregar(trap, errores, 1, objeto, kNif, nif);
        else if (nifRep == nif)
            Agregar(trap, errores, 6, objeto, kNifRep, nifRep);
    });
    trap.step([&] { provPaisCod = leerTexto(objeto, kProvPaisCod, p_Declarado); });
    // Identity by residence: a party resident abroad has no Spanish tax id to check.
    trap.step([&] {
        const QString codigo = vb::Trim(provPaisCod);
        if (codigo.isEmpty())
            return;
        // "99FR" is residence abroad and ends in this branch; "99ES" and a province code such as
        // "28" go on to the identifier check.
        if (provPaisCod.startsWith(QLatin1String("99")) && codigo != QLatin1String("99ES")) {
            if (nif == kNifProvisional)
                Agregar(trap, errores, 41, objeto, kNif);
            else
                reglaNombre = false;
            return;
        }
        // A party known only by its representative has no identifier of its own to check; nifRep
        // is checked in a later step.
        if (nif.isEmpty())
            return;
        if (nif != kNifProvisional) {
            bool personaJuridica = false;
            if (booComprobarNif(nif, personaJuridica, p_intAppRevision)) {
                // A legal person may not come with a representative: a correct identifier still
                // gets error 13 then.
                if (personaJuridica && !nifRep.isEmpty())
                    Agregar(trap, errores, 13, objeto, kNif, nif);
            } else {
                Agregar(trap, errores, 3, objeto, kNif, nif);
            }
        } else if (p_booAlta) {
            // The provisional identifier is refused in both cases: when adding a party the error
            // falls on the identifier, otherwise on the residence code.
            Agregar(trap, errores, 41, objeto, kNif);
        } else {
            Agregar(trap, errores, 40, objeto, kProvPaisCod, provPaisCod);
        }
    });
    trap.step([&] {
        const QString nifDeclarante =
            vb::UCase(vb::Trim(leerTexto(m_objDeclarante, kNif, p_Declarante)));
        if (nifDeclarante == nif)
            Agregar(trap, errores, 20, objeto, kNif, nif);
    });
    trap.step([&] {
        const QString nombre = leerTexto(objeto, kNombre, p_Declarado);
        // A blank name is not judged here. booValidarNombre adds its own error, so the trap is
        // only marked.
        if (!vb::EsBlanco(nombre) && reglaNombre && !booValidarNombre(nif, nombre, objeto, kNombre, errores))
            trap.fail();
    });
    trap.step([&] {
        if (nifRep.isEmpty())
            return;
        // Needed by the call below but not read: the representative may be a natural or a legal
        // person.
        bool personaJuridica = false;
        // The chain gives at most one error: a provisional representative, then a representative
        // for a provisional party, then an incorrect identifier.
        if (nifRep == kNifProvisional)
            Agregar(trap, errores, 41, objeto, kNifRep, nifRep);
        else if (nif == kNifProvisional)
            Agregar(trap, errores, 42, objeto, kNifRep, nifRep);
        else if (!booComprobarNif(nifRep, personaJuridica, 0))
            Agregar(trap, errores, 3, objeto, kNifRep, nifRep);
    });
    trap.step([&] {
        QString descripcion = leerTexto(objeto, kProvPais, p_Declarado);
        // Trimmed only from here on; the residence step worked on the text as read.
        provPaisCod = vb::Trim(provPaisCod);
        QString idioma = p_strIdioma;
        // The value of a code of digits is read from its digits; any other goes through Val.
        const bool cero = detail::soloDigitos(provPaisCod) ? detail::soloCeros(provPaisCod) : vb::Val(provPaisCod) == 0;
        // Catches empty and zero codes before they reach a list: "00" gets error 7, while an empty
        // code adds nothing here.
        if (provPaisCod.isEmpty() || cero) {
            if (!provPaisCod.isEmpty())
                Agregar(trap, errores, 7, objeto, kProvPaisCod, provPaisCod);
        } else if (provPaisCod.startsWith(QLatin1String("99"))) {
            // Mid counts from 1, so "99FR" gives "FR", looked up as text among the countries.
            kv::Variant pais{vb::Trim(vb::Mid(provPaisCod, 3, 3))};
            if (!booValidarProvinciaPais(lista(QStringLiteral("PAISES")), pais, descripcion, idioma, errores))
                trap.fail();
        } else {
            // The first two characters become a number, so "01" is looked up as 1, not as "01".
            kv::Variant provincia{kun::lngBAS_VAL(provPaisCod.left(2))};
            if (!booValidarProvinciaPais(lista(QStringLiteral("PROVINCIAS")), provincia, descripcion, idioma,
                                         errores))
                trap.fail();
        }
    });
    // Works on this method's trap, so a failure in the operation rules also makes the result below
    // false.
    ValidarOperacionDeclarado(trap, p_Declarado, p_Declarante, p_booExisteClaveTOpe, errores);
    return trap.ok();
}

// Returns nothing; failures stay in the caller's trap. Key, amounts, type and year are read in
// early steps and reused in later ones, so a rule that combines two of them must stay below both
// readings.
void clsGesVal347::ValidarOperacionDeclarado(vb::Trap& trap, const kv::CollectionPtr& declarado, const kv::CollectionPtr& declarante,
                                             bool existeClaveTOpe, ListaErrores& errores)
{
    const QString objeto = m_objDeclarado;
    QString clave;
    QString tipo;
    kv::Currency oper;
    kv::Currency metalico;
    std::int32_t ejercicio = 0;
    // Keys compared untrimmed: " B" passes the list but is not B here.
    bool claveBF = false;

    trap.step([&] {
        clave = leerTexto(objeto, kClaveOper, declarado);
        const QString mayusculas = vb::UCase(clave);
        // Set before the key is looked up, so the amount rules know it even when the key is blank
        // or refused.
        claveBF = mayusculas == QLatin1String("B") || mayusculas == QLatin1String("F");
        if (vb::EsBlanco(clave))
            return;
        if (!booValidarClaveOperacion(lista(QStringLiteral("CLAVEOPERACION")), clave)) {
            Agregar(trap, errores, 7, objeto, kClaveOper, clave);
            return;
        }
        // Whether D or E may be used depends on the declarant, not on the party.
        if ((mayusculas == QLatin1String("D") || mayusculas == QLatin1String("E"))
            && !booValidarClaveOperacionDE(declarante, errores))
            trap.fail();
    });
    trap.step([&] {
        oper = leerImporte(objeto, kImporteOper, declarado);
        // Strictly greater: an amount equal to the ceiling passes.
        if (oper > kTopeImporte)
            Agregar(trap, errores, 49, objeto, kImporteOper, vb::CStr(oper));
        // For keys B and F a zero amount may be valid, which can be decided only once cash and
        // year are known, in the cash step.
        if (!claveBF && oper.isZero())
            Agregar(trap, errores, 1, objeto, kImporteOper);
    });
    trap.step([&] {
        tipo = leerTexto(objeto, kTipoOper, declarado);
        if (!booValidarTipoOperacion(tipo, errores))
            trap.fail();
    });
    trap.step([&] {
        if (existeClaveTOpe)
            Agregar(trap, errores, 28, objeto, kClaveOper);
    });
    trap.step([&] {
        metalico = leerImporte(objeto, kImporteMetalico, declarado);
        ejercicio = leerLong(objeto, kEjDevengo, declarado);
        // No year given counts as the declaration's own year.
        const bool ejercicioActual = ejercicio == 0 || ejercicio == kEjercicio;
        if (!metalico.isZero()) {
            if (metalico > kTopeImporte)
                Agregar(trap, errores, 52, objeto, kImporteMetalico, vb::CStr(metalico));
            if (!claveBF)
                Agregar(trap, errores, 54, objeto, kImporteMetalico);
            // Cash may not exceed the operation: 6000 in cash against 5000 gets error 55. With a
            // zero operation the comparison is left out, as cash may belong to an earlier year.
            if (!oper.isZero() && metalico > oper)
                Agregar(trap, errores, 55, objeto, kImporteMetalico, vb::CStr(metalico));
            // Cash without an operation amount needs an earlier year: key B, 7000 in cash and year
            // 2009 passes, but with year 0 or 2010 it gets error 93.
            if (oper.isZero() && ejercicioActual && claveBF)
                Agregar(trap, errores, 93, objeto, kEjDevengo);
        } else if (oper.isZero() && ejercicioActual && claveBF) {
            // Neither operation nor cash: this is where B and F get the missing-amount error that
            // the amount step left out.
            Agregar(trap, errores, 1, objeto, kImporteOper);
        }
    });
    trap.step([&] {
        if (ejercicio == 0)
            return;
        if (ejercicio > kEjercicio || ejercicio < kPrimerEjercicioDevengo)
            Agregar(trap, errores, 30, objeto, kEjDevengo);
        if (!claveBF)
            Agregar(trap, errores, 54, objeto, kEjDevengo);
        // An earlier accrual year excludes an operation amount: 100 with year 2009 gets error 59,
        // with 2010 it does not.
        if (!oper.isZero() && ejercicio != kEjercicio)
            Agregar(trap, errores, 59, objeto, kImporteOper);
        // The year qualifies the cash received, so it cannot stand without cash.
        if (metalico.isZero())
            Agregar(trap, errores, 58, objeto, kEjDevengo);
    });
    trap.step([&] {
        const kv::Currency inmuebles = leerImporte(objeto, kImporteInmu, declarado);
        if (inmuebles > kTopeImporte)
            Agregar(trap, errores, 53, objeto, kImporteInmu, vb::CStr(inmuebles));
        if (inmuebles.isZero())
            return;
        if (!claveBF)
            Agregar(trap, errores, 54, objeto, kImporteInmu);
        // tipo was trimmed by booValidarTipoOperacion but keeps its case, hence the upper-casing.
        if (vb::UCase(tipo) != QLatin1String("N"))
            Agregar(trap, errores, 56, objeto, kImporteInmu);
        // Must equal the operation amount exactly: 12000 against 12000 passes, 11999 gets error
        // 57.
        if (inmuebles != oper)
            Agregar(trap, errores, 57, objeto, kImporteInmu);
    });
}

// Judges the declarant's identifier but reports error 24 on the party's operation key. It uses a
// local analysis with revision 0, leaving the one kept by analisisNif untouched.
bool clsGesVal347::booValidarClaveOperacionDE(const kv::CollectionPtr& declarante, ListaErrores& errores)
{
    vb::Trap trap(QStringLiteral("Validar ClaveOperacion D,E"));
    trap.step([&] {
        QString nif = vb::Trim(leerTexto(m_objDeclarante, kNif, declarante));
        eg41::clsValNIF validador(0);
        validador.strValor(nif);
        // Public bodies may use keys D and E; other filers only when listed.
        if (validador.booPJCorporacionLocal() || validador.booPJOrganoDeLaAdministracion()
            || validador.booPJOrganismoAutonomo())
            return;
        if (!booValidarNifsEntidades(lista(QStringLiteral("NIFSENTIDADES")), nif))
            Agregar(trap, errores, 24, m_objDeclarado, kClaveOper);
    });
    return trap.ok();
}

// Trims the caller's text in place. Lower case is accepted, so "n" passes; an empty type gets
// error 7.
bool clsGesVal347::booValidarTipoOperacion(QString& tipo, ListaErrores& errores)
{
    vb::Trap trap(QStringLiteral("Validar Tipo Operación"));
    trap.step([&] {
        tipo = vb::Trim(tipo);
        const QString mayusculas = vb::UCase(tipo);
        if (mayusculas != QLatin1String("N") && mayusculas != QLatin1String("S") && mayusculas != QLatin1String("A"))
            Agregar(trap, errores, 7, m_objDeclarado, QStringLiteral("TIPO_OPER"), tipo);
    });
    return trap.ok();
}

} // namespace gesval
