// clsFPFormato: a record type of a user-defined layout.
#include "clsFPFormato.h"

#include "ClsCampo.h"
#include "GeneralFicheros.h"
#include "IniFile.h"
#include "KUN_FINI.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QRegularExpression>

namespace gfic {

namespace seccionesFP {

// Loads, saves, reads and checks one record type, whose fields lie in numbered sections below its
// own. Two helpers guard the loading here and in clsFPFichero: one compares a declared count with
// the sections present, the other checks a single section before it is read. The fields'
// positions, counted from 1, are the basis for the rest: GenerarDatosCalculados derives from them
// the field numbers, the record length and the index of key fields that booIdentificarRegistro
// uses. ObtenerValores and booValidar work as a pair over a values collection and must agree on
// how it is keyed.
bool booCuentaCabe(const kun::IniSnapshot& ini, const QString& prefijo, long cuenta,
                   const QString& seccion, const QString& clave, const QString& titulo)
{
    // Zero or a negative count needs no sections, and the loading loops then do nothing.
    if (cuenta <= 0)
        return true;
    // Anchored at both ends so that sections of a deeper level are not counted: for the prefix
    // "Formato", "Formato03" counts and "Formato03_Campo01" does not. The prefix is escaped so
    // that it is matched literally.
    const QRegularExpression numerada(QStringLiteral("^") + QRegularExpression::escape(prefijo) + QStringLiteral("[0-9]+$"),
                                      QRegularExpression::CaseInsensitiveOption);
    long presentes = 0;
    for (const QString& nombre : ini.sections()) {
        if (numerada.match(nombre).hasMatch())
            ++presentes;
    }
    // More sections than the count are accepted; the loaders read up to the count and ignore the
    // others.
    if (cuenta <= presentes)
        return true;
    platform::MsgBox(QStringLiteral("El fichero '%1' no contiene las %2 secciones que indica la clave %3 de la sección [%4]: "
                                    "sólo tiene %5.")
                         .arg(ini.path(), QString::number(cuenta), clave, seccion, QString::number(presentes)),
                     platform::vbInformation, titulo);
    return false;
}

// Complements the count check, which cannot tell a gap in the numbering: here the exact section is
// looked for, and the user is told which one is absent.
bool booSeccionPresente(const kun::IniSnapshot& ini, const QString& seccion, const QString& titulo)
{
    if (ini.hasSection(seccion))
        return true;
    platform::MsgBox(QStringLiteral("Falta la sección [%1] en el fichero '%2'.").arg(seccion, ini.path()),
                     platform::vbInformation, titulo);
    return false;
}

} // namespace seccionesFP

// Throws when the item is not a clsFPCampo, so callers run it inside a trap step and can use the
// result without a null check.
clsFPCampoPtr clsFPFormato::campo(int posicion) const
{
    auto c = colCampos->item(posicion).toObjectAs<clsFPCampo>();
    if (!c)
        throw vb::Error(vb::errTypeMismatch);
    return c;
}

// Depends on lngNumero being up to date, which loading, saving and
// clsFPFichero::GenerarDatosCalculados take care of.
QString clsFPFormato::strClaveFormatoINI() const
{
    return strClaveFormatoINI(lngNumero);
}

// Pads to two digits and lets longer numbers grow: 7 gives "Formato07" and 123 gives "Formato123".
QString clsFPFormato::strClaveFormatoINI(long numero)
{
    return QStringLiteral("Formato") + QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

bool clsFPFormato::booGuardar(const QString& fichero, long numero)
{
    vb::Trap trap(QStringLiteral("Guardar Formato Personalizado"));
    // Must be set before the section name is built from it. The object keeps the new number after
    // saving.
    lngNumero = numero;
    const QString s = strClaveFormatoINI();
    bool ok = true;
    auto escribir = [&](const char* clave, const QString& valor) {
        trap.step([&] {
            if (!kun::EscribirINI(fichero, s, QString::fromLatin1(clave), valor))
                ok = false;
        });
    };
    escribir("NOMBRE", strNombre);
    escribir("DES_CAS", strDescripcionCAS);
    escribir("DES_EUS", strDescripcionEUS);
    escribir("NUM_CAMPOS", QString::number(colCampos->count()));
    // Fields are saved under their position, so the sections run from 1 without gaps, as booCargar
    // expects.
    for (int m = 1; m <= colCampos->count(); ++m)
        trap.step([&] {
            if (!campo(m)->booGuardar(fichero, s, m))
                ok = false;
        });
    return ok && trap.ok();
}

// Writes under the numbers stored in the format and in the field, without renewing them. The
// caller has to run GenerarDatosCalculados after a change in the order or a replacement.
bool clsFPFormato::booGuardarCampo(const QString& fichero, const clsFPCampo& c) const
{
    vb::Trap trap(QStringLiteral("Guardar Campo"));
    bool ok = false;
    trap.step([&] { ok = c.booGuardar(fichero, strClaveFormatoINI(), c.lngNumero); });
    return ok && trap.ok();
}

bool clsFPFormato::booCargar(const QString& fichero, long numero)
{
    return booCargar(kun::IniSnapshot(fichero), numero);
}

bool clsFPFormato::booCargar(const kun::IniSnapshot& fichero, long numero)
{
    const QString titulo = QStringLiteral("Cargar Formato Personalizado");
    vb::Trap trap(titulo);
    lngNumero = numero;
    const QString s = strClaveFormatoINI();
    colCampos = kv::Collection::create();
    if (!seccionesFP::booSeccionPresente(fichero, s, titulo)) {
        // The field list is already empty here, so this resets the length and the key field index,
        // and nothing remains from an earlier load.
        GenerarDatosCalculados();
        return false;
    }
    auto leer = [&](const char* clave, const QString& defecto) {
        return kun::strLeerINI(fichero, s, QString::fromLatin1(clave), defecto);
    };
    long campos = 0;
    trap.step([&] { strNombre = leer("NOMBRE", QString()); });
    trap.step([&] { strDescripcionCAS = leer("DES_CAS", QString()); });
    trap.step([&] { strDescripcionEUS = leer("DES_EUS", QStringLiteral("@")); });
    trap.step([&] {
        double v = 0;
        // A missing NUM_CAMPOS gives a format without fields and is no error; a text that is not a
        // number is one.
        if (!booTextoNumerico(leer("NUM_CAMPOS", QStringLiteral("0")), v))
            throw vb::Error(vb::errTypeMismatch);
        campos = vb::CLng(v);
    });
    // The prefix includes this format's own section, so that for format 2 only names such as
    // "Formato02_Campo01" are counted and not the fields of other formats.
    const QString prefijoCampo = s + QStringLiteral("_Campo");
    if (!seccionesFP::booCuentaCabe(fichero, prefijoCampo, campos, s, QStringLiteral("NUM_CAMPOS"),
                                    titulo)) {
        // The loop must not run with a count that does not fit, and the load has to return false
        // even though no step threw.
        trap.fail();
        campos = 0;
    }
    for (long m = 1; m <= campos; ++m) {
        if (!seccionesFP::booSeccionPresente(fichero, clsFPCampo::strClaveCampoINI(s, m), titulo)) {
            trap.fail();
            break;
        }
        auto c = std::make_shared<clsFPCampo>();
        // A field that fails is left out and the next ones are still loaded, so later fields move
        // up: if field 2 of 3 fails, field 3 becomes number 2 below. The false result tells the
        // caller that the numbers no longer match the file, and clsFPFichero drops such a format.
        if (c->booCargar(fichero, s, m))
            trap.step([&] { colCampos->add(c, c->strNombre); });
        else
            trap.fail();
    }
    GenerarDatosCalculados();
    return trap.ok();
}

void clsFPFormato::ObtenerValores(const QString& registro, kv::Collection& valores, bool recuperarNoImportables,
                                  bool recuperarConNombre) const
{
    vb::Trap trap(QStringLiteral("Obtener Valores"));
    trap.step([&] {
        // Empties the caller's collection, so that values of the previous record are not mixed
        // with these.
        while (valores.count() > 0)
            valores.remove(1);
    });
    for (int i = 1; i <= colCampos->count(); ++i)
        trap.step([&] {
            const auto c = campo(i);
            // A field that is not importable still gets an entry with an empty text, so a later
            // lookup under its key finds one.
            const QString v = (c->booImportable || recuperarNoImportables) ? c->strExtraerValor(registro) : QString();
            if (recuperarConNombre)
                valores.add(v, c->strNombre);
            else if (c->lngContador > 0)
                valores.add(v, kv::key(static_cast<long long>(c->lngContador)));
        });
}

// All key fields have to match. Both sides go through strValorClave, so the layout of the text
// does not matter: a NUM field with default "1" accepts "001" in the record.
bool clsFPFormato::booIdentificarRegistro(const QString& registro) const
{
    vb::Trap trap(QStringLiteral("Identificar Registro"));
    bool coincide = false;
    trap.step([&] {
        // A format without key fields is never identified; otherwise it would match any record and
        // hide the formats after it.
        if (m_camposClave->isEmpty())
            return;
        coincide = true;
        for (int i = 1; i <= m_camposClave->count() && coincide; ++i) {
            const auto c = m_camposClave->item(i).toObjectAs<clsFPCampo>();
            if (c->strValorClave(c->strExtraerValor(registro)) != c->strValorClave(c->strValorDefecto))
                coincide = false;
        }
    });
    // coincide is already true while the fields are compared, so an exception halfway would look
    // like a match without trap.ok().
    return coincide && trap.ok();
}

// Has to run after a change in the fields, since the length, the field numbers and the key index
// are kept and not computed on demand.
void clsFPFormato::GenerarDatosCalculados()
{
    vb::Trap trap(QStringLiteral("Crear Indice Campos Clave"));
    m_longitud = 0;
    m_camposClave = kv::Collection::create();
    for (int m = 1; m <= colCampos->count(); ++m)
        trap.step([&] {
            const auto c = campo(m);
            c->lngNumero = m;
            // The record length is the furthest end of a field, not the sum of the lengths. Fields
            // at 1 to 10 and at 15 to 20 give 20, with the gap included; the order of the fields
            // does not matter.
            if (c->lngPosicionFinal() > m_longitud)
                m_longitud = c->lngPosicionFinal();
            if (c->booClave)
                m_camposClave->add(c, c->strNombre);
        });
}

// Goes through all the fields instead of stopping at the first error, so that errores receives the
// messages for the whole record. porContador must have the value that matches how ObtenerValores
// filled datos.
bool clsFPFormato::booValidar(kv::Collection& datos, kv::Collection& errores, bool validarNoImportables,
                              bool validarObligatorios, bool porContador) const
{
    vb::Trap trap(QStringLiteral("Validar Registro Tipo '") + strNombre + QStringLiteral("'."));
    bool ok = true;
    for (int i = 1; i <= colCampos->count(); ++i)
        trap.step([&] {
            const auto c = campo(i);
            if (!c->booImportable && !validarNoImportables)
                return;
            if (porContador && c->lngContador <= 0)
                return;
            const QString clave = porContador ? kv::key(static_cast<long long>(c->lngContador)) : c->strNombre;
            // A lookup that throws ends the step of this field alone; the others are still
            // checked, but the result becomes false through the trap.
            const QString valor = textoValor(datos.item(clave));
            bool obligatorio = false;
            bool tipo = false;
            if (c->booValidar(valor, obligatorio, tipo))
                return;
            ok = false;
            if (validarObligatorios && obligatorio)
                errores.add(QStringLiteral("Campo obligatorio vacío: '") + c->strNombre + QStringLiteral("'."));
            if (tipo)
                errores.add(QStringLiteral("El campo '") + c->strNombre
                            + QStringLiteral("' es númerico, pero tiene contenido alfanumérico: '") + valor
                            + QStringLiteral("'."));
        });
    return ok && trap.ok();
}

// Adds one row per field, in field order: the format name, the field's position and then the items
// from ObtenerDatosCampo. Rows already in datos are kept.
void clsFPFormato::ObtenerDatosFormato(kv::Collection& datos) const
{
    vb::Trap trap(QStringLiteral("Obtener datos Formato"));
    for (int i = 1; i <= colCampos->count(); ++i)
        trap.step([&] {
            auto fila = kv::Collection::create();
            fila->add(strNombre);
            fila->add(static_cast<std::int32_t>(i));
            campo(i)->ObtenerDatosCampo(*fila);
            datos.add(fila);
        });
}

} // namespace gfic
