// clsValidaciones: mandatory fields, tax ids, bank account, representative, appealed act,
// guarantee and texts of an attached document.
#include "clsValidaciones.h"

#include "clsValBanco.h"
#include "clsValNIF.h"
#include "clsgestorObjetos.h"

#include "core/Error.h"
#include "core/vb.h"

namespace anx {

// Checks the content of an attached document, reading its fields by name through m_objetos. A
// check that finds a fault stops there, files it in p_colErrores through AnadirError and returns
// false; those that take p_strProp by reference also leave in it the field to go to, and do not
// touch it when all is well. campos translates the object's name into its field names, which lets
// one check serve three kinds of document. The checks on bank account, appealed act and guarantee
// use the appeal's fields directly.
clsValidaciones::clsValidaciones(gobj::clsgestorObjetos& p_objetos) : m_objetos(p_objetos) {}

// Gives the taxpayer's tax id field, the representative's prefix, and the fields for allegations
// and documentation, in that order. The prefix ends in an underscore so that a suffix can be added
// directly: "CONT_REP_" and "NIF" make CONT_REP_NIF. An unknown object gets empty names.
clsValidaciones::CamposObjeto clsValidaciones::campos(const QString& o)
{
    if (o == QLatin1String("CONTESTACION"))
        return {QStringLiteral("CONT_CON_NIF"), QStringLiteral("CONT_REP_"), QStringLiteral("CONT_CON_ALEG"),
                QStringLiteral("CONT_CON_DOC")};
    if (o == QLatin1String("RECTIFICACION"))
        return {QStringLiteral("RECT_CON_NIF"), QStringLiteral("RECT_REP_"), QStringLiteral("RECT_CON_ALEG"),
                QStringLiteral("RECT_CON_DOC")};
    if (o == QLatin1String("RECURSO"))
        return {QStringLiteral("RECU_REC_NIF"), QStringLiteral("RECU_REP_"), QStringLiteral("RECU_ALEGACION"),
                QStringLiteral("RECU_DOC")};
    return {};
}

// Reads the leading digits, skipping blanks and stopping at the first other character: "12 34x5"
// gives 1234, while "-5" and an empty text give 0. Summing in a double keeps a long account number
// from overflowing an integer.
double clsValidaciones::dblValorNumerico(const QString& p_strTexto)
{
    double valor = 0;
    bool digito = false;
    for (const QChar c : p_strTexto) {
        if (c == QLatin1Char(' '))
            continue;
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        valor = valor * 10 + (c.unicode() - '0');
        digito = true;
    }
    return digito ? valor : 0;
}

QString clsValidaciones::texto(const QString& objeto, const QString& prop, const kv::CollectionPtr& datos)
{
    // Starts as an empty string, so a field that RecuperarValor leaves unset reads as empty text.
    kv::Variant v{QString()};
    m_objetos.RecuperarValor(objeto, prop, v, datos);
    return v.toString();
}

// Files one error as a keyed collection. The checks here use code 1 for missing data, 2 for a
// wrong tax id, 3 for the bank account, 4 for the appealed act, 5 for the guarantee amount and 6
// for a representative who is also the taxpayer.
void clsValidaciones::AnadirError(std::int32_t p_lngError, const QString& p_strObjeto, const QString& p_strTipo,
                                  kv::Collection& p_colErrores, const QString& p_strCampo1, const QString& p_strCampo2)
{
    vb::Trap t(QStringLiteral("Añadir Error"));
    t.step([&] {
        auto e = kv::Collection::create();
        e->add(p_lngError, QStringLiteral("COD"));
        e->add(p_strObjeto, QStringLiteral("OBJ"));
        e->add(p_strCampo1, QStringLiteral("CMP1"));
        e->add(p_strCampo2, QStringLiteral("CMP2"));
        e->add(p_strTipo, QStringLiteral("TIP"));
        p_colErrores.add(e);
    });
}

bool clsValidaciones::booCamposObligatorios(const QString& p_strObjeto, QString& p_strProp, const QString& p_strForm,
                                            const kv::CollectionPtr& p_colDatos, kv::Collection& p_colErrores)
{
    bool correcto = true;
    vb::Trap t(QStringLiteral("Campos obligatorios"));
    t.step([&] {
        const auto lista = kv::Collection::create();
        m_objetos.ObtenerListaPropiedades(p_strObjeto, lista);
        const QString pantalla = vb::UCase(vb::Trim(p_strForm));
        for (const kv::Variant& v : *lista) {
            const QString prop = v.toString();
            // With a window given, only the properties tagged with its name are checked, ignoring
            // case and outer blanks; an empty p_strForm checks the whole object.
            if (!pantalla.isEmpty() && vb::UCase(vb::Trim(m_objetos.strTag(p_strObjeto, prop))) != pantalla)
                continue;
            if (m_objetos.booErrorDatoObligatorio(p_strObjeto, prop, p_colDatos)) {
                AnadirError(1, p_strObjeto, QStringLiteral("GRV"), p_colErrores, prop);
                p_strProp = prop;
                correcto = false;
                return;
            }
        }
    });
    // An error during the check itself also counts as not valid, even if no field was found empty.
    return correcto && t.ok();
}

bool clsValidaciones::booCampoObligatorio(const QString& p_strObjeto, const QString& p_strProp,
                                          const kv::CollectionPtr& p_colDatos, kv::Collection& p_colErrores)
{
    bool correcto = true;
    vb::Trap t(QStringLiteral("Campo obligatorio"));
    t.step([&] {
        if (m_objetos.booErrorDatoObligatorio(p_strObjeto, p_strProp, p_colDatos)) {
            AnadirError(1, p_strObjeto, QStringLiteral("GRV"), p_colErrores, p_strProp);
            correcto = false;
        }
    });
    return correcto && t.ok();
}

bool clsValidaciones::booNIF_Correcto(const QString& p_strObjeto, QString& p_strProp, const kv::CollectionPtr& p_colDatos,
                                      kv::Collection& p_colErrores, bool p_booContribuyente)
{
    bool correcto = true;
    vb::Trap t(QStringLiteral("NIF correcto"));
    t.step([&] {
        const CamposObjeto c = campos(p_strObjeto);
        const QString campo = p_booContribuyente ? c.nif : c.prefijoRep + QStringLiteral("NIF");
        const QString valor = texto(p_strObjeto, campo, p_colDatos);
        // A representative is optional, so an empty tax id passes here. An empty one for the
        // taxpayer still goes to the validator.
        if (!p_booContribuyente && vb::Trim(valor).isEmpty())
            return;
        eg41::clsValNIF nif;
        nif.strValor(valor);
        if (!nif.booVal_Correcto()) {
            AnadirError(2, p_strObjeto, QStringLiteral("GRV"), p_colErrores, campo);
            p_strProp = campo;
            correcto = false;
        }
    });
    return correcto;
}

bool clsValidaciones::booDatosBancarios_Correctos(const QString& p_strObjeto, QString& p_strProp,
                                                  const kv::CollectionPtr& p_colDatos, kv::Collection& p_colErrores)
{
    bool correcto = true;
    vb::Trap t(QStringLiteral("Datos bancarios correctos"));
    t.step([&] {
        const QString entidad = texto(p_strObjeto, QStringLiteral("RECU_REC_CODENT"), p_colDatos);
        const QString sucursal = texto(p_strObjeto, QStringLiteral("RECU_REC_CODSUC"), p_colDatos);
        const QString dc = texto(p_strObjeto, QStringLiteral("RECU_REC_DIGCON"), p_colDatos);
        const QString cuenta = texto(p_strObjeto, QStringLiteral("RECU_REC_NUMCTA"), p_colDatos);
        // A sum of zero means that no account was given, so there is nothing to validate; parts
        // filled only with zeros count as none. A single part with a value, say "0001" and the
        // rest blank, is enough to have the whole account validated.
        if (dblValorNumerico(entidad) + dblValorNumerico(sucursal) + dblValorNumerico(dc) + dblValorNumerico(cuenta) <= 0)
            return;
        eg41::clsValBanco banco;
        banco.strEntidad(entidad);
        banco.strSucursal(sucursal);
        banco.strDC(dc);
        banco.strCuenta(cuenta);
        if (!banco.booValidar()) {
            // Whichever part is wrong, the error points to the account number.
            AnadirError(3, p_strObjeto, QStringLiteral("GRV"), p_colErrores, QStringLiteral("RECU_REC_NUMCTA"));
            p_strProp = QStringLiteral("RECU_REC_NUMCTA");
            correcto = false;
        }
    });
    return correcto;
}

bool clsValidaciones::booAlegDocRellenas(const QString& p_strObjeto, QString& p_strProp,
                                         const kv::CollectionPtr& p_colDatos, kv::Collection& p_colErrores)
{
    bool correcto = true;
    vb::Trap t(QStringLiteral("Alegaciones/documentación rellenas"));
    t.step([&] {
        const CamposObjeto c = campos(p_strObjeto);
        if (vb::Trim(texto(p_strObjeto, c.alegaciones, p_colDatos)).isEmpty()
            && vb::Trim(texto(p_strObjeto, c.documentacion, p_colDatos)).isEmpty()) {
            // Raised only when both texts are blank; one of them is enough. This is the one error
            // here filed as "AVI" instead of "GRV", yet the result is false all the same, so a
            // caller has to read TIP to tell them apart.
            AnadirError(1, p_strObjeto, QStringLiteral("AVI"), p_colErrores);
            p_strProp = c.alegaciones;
            correcto = false;
        }
    });
    return correcto;
}

// Treats the representative as all or nothing. With a tax id, it must differ from the taxpayer's
// and name, VIA, CPO, MUN and PRO must be filled, the first empty one ending the check. Without a
// tax id, any other data of the representative makes the tax id the missing field. With neither,
// there is no representative and the check passes.
bool clsValidaciones::booDatosRepresentanteCorrectos(const QString& p_strObjeto, QString& p_strProp,
                                                     const kv::CollectionPtr& p_colDatos, kv::Collection& p_colErrores)
{
    bool correcto = true;
    vb::Trap t(QStringLiteral("Datos del representante correctos"));
    t.step([&] {
        const CamposObjeto c = campos(p_strObjeto);
        const QString campoNif = c.prefijoRep + QStringLiteral("NIF");
        const QString nifRep = texto(p_strObjeto, campoNif, p_colDatos);
        if (!vb::Trim(nifRep).isEmpty()) {
            const QString nifCon = texto(p_strObjeto, c.nif, p_colDatos);
            if (vb::UCase(vb::Trim(nifRep)) == vb::UCase(vb::Trim(nifCon))) {
                AnadirError(6, p_strObjeto, QStringLiteral("GRV"), p_colErrores, campoNif);
                p_strProp = campoNif;
                correcto = false;
                return;
            }
            for (const char* sufijo : {"NOM", "VIA", "CPO", "MUN", "PRO"}) {
                const QString campo = c.prefijoRep + QLatin1String(sufijo);
                // The helper returns true for an empty field and has already filed the error, so
                // only p_strProp is set here.
                if (booCampoRepresentante(campo, p_strObjeto, p_colDatos, p_colErrores)) {
                    p_strProp = campo;
                    correcto = false;
                    return;
                }
            }
        } else if (booExisteDatoRepresentante(p_strObjeto, c.prefijoRep, p_colDatos)) {
            AnadirError(1, p_strObjeto, QStringLiteral("GRV"), p_colErrores, campoNif);
            p_strProp = campoNif;
            correcto = false;
        }
    });
    return correcto && t.ok();
}

// True means empty, the reverse of the other checks' results. What counts as empty depends on the
// declared type: a blank text for TEXTO, zero for ENTERO. A field of another type is never
// reported.
bool clsValidaciones::booCampoRepresentante(const QString& campo, const QString& objeto,
                                            const kv::CollectionPtr& datos, kv::Collection& errores)
{
    bool vacio = false;
    vb::Trap t(QStringLiteral("Campo representante"));
    t.step([&] {
        const QString tipo = m_objetos.strTipoDato(objeto, campo);
        if (tipo == QLatin1String("TEXTO")) {
            vacio = vb::Trim(texto(objeto, campo, datos)).isEmpty();
        } else if (tipo == QLatin1String("ENTERO")) {
            kv::Variant v{std::int32_t(0)};
            m_objetos.RecuperarValor(objeto, campo, v, datos);
            vacio = v.toLong() == 0;
        }
        if (vacio)
            AnadirError(1, objeto, QStringLiteral("GRV"), errores, campo);
    });
    return vacio;
}

// Looks at more fields than the mandatory ones: NUM, PISO, TEL and EMAIL count too, so an e-mail
// alone is enough to require the tax id.
bool clsValidaciones::booExisteDatoRepresentante(const QString& objeto, const QString& prefijo,
                                                 const kv::CollectionPtr& datos)
{
    bool existe = false;
    vb::Trap t(QStringLiteral("Existe dato representante"));
    t.step([&] {
        for (const char* sufijo : {"NOM", "VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL"}) {
            const QString valor = texto(objeto, prefijo + QLatin1String(sufijo), datos);
            // CPO is compared as a number, so "00000" does not count as data.
            const bool lleno = QLatin1String(sufijo) == QLatin1String("CPO") ? dblValorNumerico(valor) != 0
                                                                             : !vb::Trim(valor).isEmpty();
            if (lleno) {
                existe = true;
                return;
            }
        }
    });
    return existe;
}

bool clsValidaciones::booActoRecurrido(QString& p_strProp, const kv::CollectionPtr& p_colDatos,
                                       kv::Collection& p_colErrores)
{
    bool correcto = true;
    vb::Trap t(QStringLiteral("Acto recurrido"));
    t.step([&] {
        const QString o = QStringLiteral("RECURSO");
        QString marcas;
        for (const char* c : {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION", "RECU_COMPENSA",
                              "RECU_SANCION", "RECU_OTROS"})
            marcas += texto(o, QLatin1String(c), p_colDatos);
        bool error;
        // Exactly one act must be marked, with "S" or, once BooleanToCheck has run, with "X". If
        // there is an "S", only those are counted: "SNNNNNN" passes and "SNSNNNN" fails with two.
        // Otherwise there must be a single "X", so no mark at all is an error too.
        if (marcas.count(QLatin1Char('S')) > 0)
            error = marcas.count(QLatin1Char('S')) > 1;
        else
            error = marcas.count(QLatin1Char('X')) != 1;
        if (error) {
            AnadirError(4, o, QStringLiteral("GRV"), p_colErrores);
            p_strProp = QStringLiteral("RECU_LIQ_ING_DEV");
            correcto = false;
        }
    });
    return correcto;
}

bool clsValidaciones::booGarantia(QString& p_strProp, const kv::CollectionPtr& p_colDatos, kv::Collection& p_colErrores)
{
    bool correcto = true;
    vb::Trap t(QStringLiteral("Garantía"));
    t.step([&] {
        const QString o = QStringLiteral("RECURSO");
        QString marcas;
        for (const char* c : {"RECU_DEPOSITO", "RECU_AVAL", "RECU_FIANZA", "RECU_SEGURO"})
            marcas += texto(o, QLatin1String(c), p_colDatos);
        // Starts at zero, so an amount that is not filled in fails the test below like a zero one.
        kv::Variant importe{kv::Currency()};
        m_objetos.RecuperarValor(o, QStringLiteral("RECU_IMP_GARAN"), importe, p_colDatos);
        const bool marcada = marcas.contains(QLatin1Char('S')) || marcas.contains(QLatin1Char('X'));
        // Any number of guarantees may be marked, but one mark already requires an amount above
        // zero. Without marks the amount is not looked at.
        if (marcada && !(importe.toCurrency() > kv::Currency())) {
            AnadirError(5, o, QStringLiteral("GRV"), p_colErrores, QStringLiteral("RECU_IMP_GARAN"));
            p_strProp = QStringLiteral("RECU_IMP_GARAN");
            correcto = false;
        }
    });
    return correcto;
}

} // namespace anx
