// Rules of the submitter and of a filer, and of their representatives.
#include "clsGesVal347.h"

#include "GesValUtil.h"

#include "core/vb.h"

namespace gesval {

using detail::kNifProvisional;

namespace {

// Checks the record of a submitter and that of a filer field by field, adding errors to the
// caller's list and answering with the ok() of a vb::Trap. Both checks run as a series of trap
// steps whose order matters: the tax id and the name are read early into locals that later steps
// use. Both end by handing the record to booValidarRepresentante, which reads it again and tells
// the two apart by the object name. When a helper is given the error list, its failure is only
// marked on the trap; otherwise the error is added here.
const QString kNifPersona = QStringLiteral("NIF");
const QString kNombrePersona = QStringLiteral("NOMBRE");
const QString kNomContacto = QStringLiteral("NOM_CONTACTO");
const QString kTipoContacto = QStringLiteral("TIPO_CONTACTO");
const QString kTelContacto = QStringLiteral("TEL_CONTACTO");

} // namespace

bool clsGesVal347::booValidarPresentador(const kv::CollectionPtr& p_Presentador, const QString& p_strIdioma,
                                         ListaErrores& p_objListaErrores)
{
    vb::Trap trap(QStringLiteral("Validar Presentador"));
    ListaErrores& errores = p_objListaErrores;
    const QString objeto = m_objPresentador;
    // These two outlive the steps that fill them: the name check needs the id, and the contact
    // check needs the name, so the reading steps must stay ahead of those.
    QString nif;
    QString nombre;

    trap.step([&] {
        if (!booValidarCamposObligatorios(objeto, p_Presentador, errores))
            trap.fail();
    });
    trap.step([&] {
        // Trimmed and upper-cased before the comparison with the provisional id, so case and outer
        // spaces do not matter. That id is refused before booComprobarNif is even called.
        nif = vb::UCase(vb::Trim(leerTexto(objeto, kNifPersona, p_Presentador)));
        bool personaJuridica = false;
        // The submitter's tax id is always checked as in a release build.
        if (nif == kNifProvisional || !booComprobarNif(nif, personaJuridica, 0))
            Agregar(trap, errores, 3, objeto, kNifPersona, nif);
    });
    trap.step([&] {
        nombre = vb::UCase(vb::Trim(leerTexto(objeto, kNombrePersona, p_Presentador)));
        if (!booValidarNombre(nif, nombre, objeto, kNombrePersona, errores))
            trap.fail();
    });
    trap.step([&] {
        QString siglas = leerTexto(objeto, QStringLiteral("SIGLAS"), p_Presentador);
        // Optional field: a blank passes, and the list is consulted only for a text with something
        // in it.
        if (!vb::Trim(siglas).isEmpty() && !booValidarSiglas(lista(QStringLiteral("SIGLAS")), siglas))
            Agregar(trap, errores, 7, objeto, QStringLiteral("SIGLAS"), siglas);
    });
    trap.step([&] {
        QString provincia = leerTexto(objeto, QStringLiteral("PROVINCIA"), p_Presentador);
        // Without a province name the stored PROVINCIA_COD is not looked at either.
        if (vb::Trim(provincia).isEmpty())
            return;
        bool encontrada = false;
        std::int32_t codigo = 0;
        QString idioma = p_strIdioma;
        if (!booValidarProvincia(lista(QStringLiteral("PROVINCIAS")), provincia, encontrada, idioma, codigo)) {
            Agregar(trap, errores, 7, objeto, QStringLiteral("PROVINCIA"), provincia);
            return;
        }
        // The record holds both the name and its code, and the two must agree. If the name
        // resolves to 28 and the record stores 8, error 7 is added on PROVINCIA_COD with the value
        // 8.
        const std::int32_t guardado = leerLong(objeto, QStringLiteral("PROVINCIA_COD"), p_Presentador);
        if (guardado != codigo)
            Agregar(trap, errores, 7, objeto, QStringLiteral("PROVINCIA_COD"), QString::number(guardado));
    });
    trap.step([&] {
        const QString cp = vb::Trim(leerTexto(objeto, QStringLiteral("CP"), p_Presentador));
        if (cp.isEmpty())
            return;
        // The form is checked before the province list, and the return keeps one bad value from
        // giving two errors. "2800" has four characters and gives 10; five digits that the list
        // check refuses give 9.
        if (cp.size() != 5 || !detail::esNumerico(cp)) {
            Agregar(trap, errores, 10, objeto, QStringLiteral("CP"), cp);
            return;
        }
        bool encontrado = false;
        std::int32_t codigo = 0;
        if (!booValidarCodigoPostal(lista(QStringLiteral("PROVINCIAS")), cp, encontrado, codigo))
            Agregar(trap, errores, 9, objeto, QStringLiteral("CP"), cp);
    });
    trap.step([&] {
        // The "P" asks for the submitter's contact rules; the filer's check passes "D". A refused
        // contact type ends the step, so the contact name is not judged under a type that does not
        // hold.
        if (!booValidarTipoContacto(p_Presentador, QStringLiteral("P"), objeto)) {
            Agregar(trap, errores, 11, objeto, kNomContacto, leerTexto(objeto, kNomContacto, p_Presentador));
            return;
        }
        const QString contacto = vb::UCase(vb::Trim(leerTexto(objeto, kNomContacto, p_Presentador)));
        const QString tipo = vb::UCase(vb::Trim(leerTexto(objeto, kTipoContacto, p_Presentador)));
        // With type "O" the contact may not be the submitter. Both names are trimmed and
        // upper-cased, so " Uno Dos" and "UNO DOS" count as the same and give 12. The name's own
        // form is checked only when this rule does not apply.
        if (tipo == QLatin1String("O") && contacto == nombre)
            Agregar(trap, errores, 12, objeto, kNomContacto, contacto);
        else if (!booValidarNombreContacto(contacto, objeto, errores))
            trap.fail();
    });
    trap.step([&] {
        QString telefono = vb::Trim(leerTexto(objeto, kTelContacto, p_Presentador));
        // Nine zeros are tested only once the number's form is accepted, and get code 1 instead of
        // 7. A blank is not skipped here: booValidarTelefono decides on it.
        if (!booValidarTelefono(telefono))
            Agregar(trap, errores, 7, objeto, kTelContacto, telefono);
        else if (telefono == QLatin1String("000000000"))
            Agregar(trap, errores, 1, objeto, kTelContacto, telefono);
    });
    trap.step([&] {
        if (!booValidarRepresentante(p_Presentador, objeto, errores))
            trap.fail();
    });
    return trap.ok();
}

// Follows the submitter's check without its address fields, and with codes 18 and 19 for the
// contact. The revision received goes only into the check of the filer's own tax id; the
// representative's check does not get it.
bool clsGesVal347::booValidarDeclarante(const kv::CollectionPtr& p_Declarante, const QString& /*p_strIdioma*/,
                                        std::int16_t p_intAppRevision, ListaErrores& p_objListaErrores)
{
    vb::Trap trap(QStringLiteral("Validar Declarante"));
    ListaErrores& errores = p_objListaErrores;
    const QString objeto = m_objDeclarante;
    QString nif;
    QString nombre;

    trap.step([&] {
        if (!booValidarCamposObligatorios(objeto, p_Declarante, errores))
            trap.fail();
    });
    trap.step([&] {
        nif = vb::UCase(vb::Trim(leerTexto(objeto, kNifPersona, p_Declarante)));
        bool personaJuridica = false;
        if (nif == kNifProvisional || !booComprobarNif(nif, personaJuridica, p_intAppRevision))
            Agregar(trap, errores, 3, objeto, kNifPersona, nif);
    });
    trap.step([&] {
        nombre = vb::UCase(vb::Trim(leerTexto(objeto, kNombrePersona, p_Declarante)));
        if (!booValidarNombre(nif, nombre, objeto, kNombrePersona, errores))
            trap.fail();
    });
    trap.step([&] {
        if (!booValidarTipoContacto(p_Declarante, QStringLiteral("D"), objeto)) {
            Agregar(trap, errores, 18, objeto, kNomContacto, leerTexto(objeto, kNomContacto, p_Declarante));
            return;
        }
        const QString contacto = vb::UCase(vb::Trim(leerTexto(objeto, kNomContacto, p_Declarante)));
        const QString tipo = vb::UCase(vb::Trim(leerTexto(objeto, kTipoContacto, p_Declarante)));
        if (tipo == QLatin1String("O") && contacto == nombre)
            Agregar(trap, errores, 19, objeto, kNomContacto, contacto);
        else if (!booValidarNombreContacto(contacto, objeto, errores))
            trap.fail();
    });
    trap.step([&] {
        QString telefono = vb::Trim(leerTexto(objeto, kTelContacto, p_Declarante));
        // The answer is kept so that both branches can use it. At most one error comes out: 1 for
        // an accepted number of nine zeros, 7 for a refused one.
        const bool aceptado = booValidarTelefono(telefono);
        if (aceptado && telefono == QLatin1String("000000000"))
            Agregar(trap, errores, 1, objeto, kTelContacto, telefono);
        else if (!aceptado)
            Agregar(trap, errores, 7, objeto, kTelContacto, telefono);
    });
    trap.step([&] {
        if (!booValidarRepresentante(p_Declarante, objeto, errores))
            trap.fail();
    });
    return trap.ok();
}

// Collects the fields first, then applies the rules for a party that is not a natural person, then
// those on the name that hold for both kinds, and last the filer's rules on the representative's
// id. The steps share the locals, so the reading steps must come first.
bool clsGesVal347::booValidarRepresentante(const kv::CollectionPtr& registro, const QString& objeto, ListaErrores& errores)
{
    vb::Trap trap(QStringLiteral("Validar Representante"));
    const bool esPresentador = objeto == m_objPresentador;
    const bool esDeclarante = !esPresentador && objeto == m_objDeclarante;
    const QString kCampoNifRep = QStringLiteral("NIF_REP");
    const QString kCampoNombreRep = QStringLiteral("NOMBRE_REP");
    const QString kCampoCargoRep = QStringLiteral("CARGO_REP");
    QString nif;
    QString nifRep;
    QString nombreRep;
    QString cargoRep;
    // Starts as false, so a party is held to the stricter rules below unless booPersonaFisica sets
    // it to true.
    bool personaFisica = false;

    trap.step([&] {
        nif = leerTexto(objeto, kNifPersona, registro);
        // Read for a filer only. For a submitter nifRep stays empty, and the steps that use it are
        // not reached.
        if (esDeclarante)
            nifRep = leerTexto(objeto, kCampoNifRep, registro);
    });
    trap.step([&] {
        if (!booPersonaFisica(nif, personaFisica))
            trap.fail();
    });
    trap.step([&] {
        nombreRep = vb::Trim(leerTexto(objeto, kCampoNombreRep, registro));
        cargoRep = vb::Trim(leerTexto(objeto, kCampoCargoRep, registro));
    });
    // A submitter or filer that is not a natural person needs a representative and a position.
    trap.step([&] {
        if (personaFisica)
            return;
        // One code serves for both a missing name and a missing position: 47 for the submitter, 48
        // otherwise.
        const std::int32_t codigoFalta = esPresentador ? 47 : 48;
        if (nombreRep.isEmpty())
            Agregar(trap, errores, codigoFalta, objeto, kCampoNombreRep);
        // Looks at the whole method's trap, so a failure in an earlier step also ends this one
        // before the comparisons and the position check.
        if (trap.failed())
            return;
        if (esPresentador) {
            const QString nombre = leerTexto(objeto, kNombrePersona, registro);
            // The party cannot be its own representative. Case is ignored.
            if (vb::UCase(nombreRep) == vb::UCase(nombre))
                Agregar(trap, errores, 16, objeto, kCampoNombreRep, nombreRep);
        } else if (esDeclarante) {
            if (vb::UCase(nifRep) == vb::UCase(nif))
                Agregar(trap, errores, 92, objeto, kCampoNifRep, nifRep);
            const QString nombre = leerTexto(objeto, kNombrePersona, registro);
            if (vb::UCase(nombreRep) == vb::UCase(nombre))
                Agregar(trap, errores, 50, objeto, kCampoNombreRep, nombreRep);
        }
        if (cargoRep.isEmpty())
            Agregar(trap, errores, codigoFalta, objeto, kCampoCargoRep);
    });
    trap.step([&] {
        // Natural persons, let through by the step above, are held to this one too. For them a
        // representative is optional, but a name of one word gives 4, and a position without a
        // name gives 37.
        if (!nombreRep.isEmpty()) {
            if (detail::contarPalabras(nombreRep) < 2)
                Agregar(trap, errores, 4, objeto, kCampoNombreRep, nombreRep);
        } else if (!cargoRep.isEmpty()) {
            Agregar(trap, errores, 37, objeto, kCampoNombreRep);
        }
    });
    if (esDeclarante) {
        trap.step([&] {
            // A representative's id is accepted only for a filer who is a natural person; for any
            // other filer, filling it in is itself the error.
            if (!personaFisica && !nifRep.isEmpty())
                Agregar(trap, errores, 90, objeto, kCampoNifRep, nifRep);
        });
        trap.step([&] {
            // The id is examined only while nothing in this method has failed, and an empty one is
            // allowed.
            if (trap.failed() || nifRep.isEmpty())
                return;
            bool personaJuridica = false;
            // A representative's tax id is always checked as in a release build.
            if (!booComprobarNif(nifRep, personaJuridica, 0))
                Agregar(trap, errores, 3, objeto, kCampoNifRep, nifRep);
            else if (personaJuridica)
                Agregar(trap, errores, 8, objeto, kCampoNifRep, nifRep);
        });
    }
    return trap.ok();
}

} // namespace gesval
