// clsProcesadorFicheros: identification of records, splits into values, single fields,
// verification, correction and the value converters.
#include "clsProcesadorFicheros.h"
#include "KUN_COL.h"

#include "GeneralFicheros.h"
#include "clsInformeErrores.h"

#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

namespace gfic {

namespace {

// Identifies which catalogue format a record belongs to and uses that format to split, read, check
// or correct it. Most methods follow one path: take the format by name or by identification,
// delegate to it inside a vb::Trap, and turn an error into false, zero or "". Identification walks
// the catalogue in order, so the order of the formats decides when several would match. Methods
// that take a format name usually identify the record only when that name is empty. The concurrent
// readers avoid the Trap and the shared pointers, and need booPrepararLecturaConcurrente to have
// answered true first.
const QString kSinFormato = QStringLiteral("El registro no pertenece a ninguno de los formatos posibles.");


// Whole-currency division by 100, rounded half to even at the fourth decimal.
kv::Currency centesimas(kv::Currency c)
{
    // Works on the raw integer, which counts ten-thousandths. Raw 250 gives q = 2 and r = 50; q is
    // even, so it stays 2. Raw 350 gives q = 3 and r = 50; q is odd, so it becomes 4. Raw -350
    // gives -4, because the step follows the sign of raw.
    const std::int64_t raw = c.raw();
    std::int64_t q = raw / 100;
    const std::int64_t r = raw % 100;
    const std::int64_t ar = r < 0 ? -r : r;
    if (ar > 50 || (ar == 50 && (q % 2 != 0)))
        q += raw < 0 ? -1 : 1;
    return kv::Currency::fromRaw(q);
}

} // namespace

// The result points into the cached list of the catalogue, so it must not be kept across a change
// of the formats. Errors are thrown to the caller: objFormato traps them, formatoConcurrente lets
// them through.
const clsProcesadorFicheros::FormatoEnLista* clsProcesadorFicheros::entradaFormato(const QString& registro) const
{
    // The formats in their order; an item holding no object fails where it stands.
    for (const FormatoEnLista& e : catalogo().lista) {
        if (e.noObjeto)
            throw vb::Error(vb::errTypeMismatch);
        // An item that holds an object of another kind has a null formato and is passed over,
        // unlike one with no object, which raises the error above.
        if (e.formato && e.formato->booIdentificarRegistro(registro))
            return &e;
    }
    return nullptr;
}

// Returns a shared pointer, so the format stays alive while the caller uses it. An error during
// the search also gives null, so callers treat it like a record that no format identifies.
ClsFormatoPtr clsProcesadorFicheros::objFormato(const QString& registro) const
{
    vb::Trap trap(QStringLiteral("objFormato"));
    ClsFormatoPtr encontrado;
    trap.step([&] {
        if (const FormatoEnLista* e = entradaFormato(registro))
            encontrado = e->formato;
    });
    return encontrado;
}

bool clsProcesadorFicheros::booPrepararLecturaConcurrente() const
{
    try {
        // Asking for the catalogue here lets its cached list be built before several threads read
        // it. The first unsuitable item ends the preparation with false, leaving later formats
        // unprepared.
        for (const FormatoEnLista& e : catalogo().lista) {
            if (e.noObjeto || !e.formato || !e.formato->booVerificacionSinCajas())
                return false;
            // Each identifying field's value, kept at its first use.
            (void)e.formato->booIdentificarRegistro(QString());
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Hands out a plain pointer because copying the shared one would change its reference count from
// several threads. The catalogue keeps ownership, so the pointer serves only while the formats
// stay unchanged.
const ClsFormato* clsProcesadorFicheros::formatoConcurrente(const QString& registro) const
{
    const FormatoEnLista* e = entradaFormato(registro);
    return e ? e->formato.get() : nullptr;
}

QString clsProcesadorFicheros::strFormato(const QString& registro) const
{
    const ClsFormatoPtr f = objFormato(registro);
    return f ? f->strNombre() : QString();
}

bool clsProcesadorFicheros::booFTO_COL(const QString& registro, kv::Collection& datos) const
{
    vb::Trap trap(QStringLiteral("FTO_COL"));
    bool ok = false;
    trap.step([&] {
        // Emptied before the identification, so a record without a format answers false and leaves
        // no values of an earlier record behind.
        kun::VaciarColeccion(&datos);
        if (const ClsFormatoPtr f = objFormato(registro))
            ok = f->booObtenerValorCampoTabla(registro, datos);
    });
    return ok && trap.ok();
}

bool clsProcesadorFicheros::booDescomponerRegistroDatos(const QString& registro, kv::Collection& datos) const
{
    try {
        return booFTO_COL(registro, datos);
    } catch (...) {
        return false;
    }
}

bool clsProcesadorFicheros::booFTO_CamposValoresCOL(const QString& registro, kv::Collection& datos,
                                                    const QString& nombre) const
{
    vb::Trap trap(QStringLiteral("FTO_Campos ValoresCOL"));
    bool ok = false;
    trap.step([&] {
        // The two sources fail differently: an unidentified record gives null and a plain false,
        // while an unknown name throws inside the step.
        const ClsFormatoPtr f = nombre.isEmpty() ? objFormato(registro) : formato(nombre);
        if (f)
            ok = f->booFTO_CamposValoresCOL(registro, datos);
    });
    return ok && trap.ok();
}

bool clsProcesadorFicheros::booLstbox_Maestro_For(const QString& nombre, kv::Collection& maestro,
                                                  kv::Collection& lista) const
{
    vb::Trap trap(QStringLiteral("Listbox_MAO"));
    bool ok = false;
    // The result of formato is used without a null test because an absent name throws instead of
    // returning null.
    trap.step([&] { ok = formato(nombre)->booLstbox_Maestro_For(maestro, lista); });
    return ok && trap.ok();
}

namespace {

// Reads a record's field values into a master collection keyed as the mode says ("MAO" by object
// and property, "MAC" by counter). An empty format name identifies the record's format first; the
// object form trims the name before that test, the counter form does not.
template <class Identificar, class Buscar>
bool cargarMaestro(const QString& titulo, const QString& modo, bool recortarNombre, const QString& registro,
                   kv::Collection& datos, QString& nombre, Identificar identificar, Buscar buscar)
{
    vb::Trap trap(titulo);
    bool ok = false;
    trap.step([&] {
        kun::VaciarColeccion(&datos);
        // A name of blanks shows the difference: in "MAO" mode it counts as empty and the record
        // is identified, while in "MAC" mode it is looked up exactly as it stands.
        const bool sinNombre = recortarNombre ? vb::Trim(nombre).isEmpty() : nombre.isEmpty();
        const ClsFormatoPtr f = sinNombre ? identificar(registro) : buscar(nombre);
        if (f) {
            // The name is both input and output: it becomes the format's own name as soon as a
            // format is found, even if loading the values then fails. Without a format it keeps
            // what the caller gave.
            nombre = f->strNombre();
            ok = f->booCargar_Maestro(registro, datos, modo);
        }
    });
    return ok && trap.ok();
}

} // namespace

bool clsProcesadorFicheros::booFTO_MAO(const QString& registro, kv::Collection& datos, QString& nombre) const
{
    return cargarMaestro(
        QStringLiteral("FTO_MAO"), QStringLiteral("MAO"), true, registro, datos, nombre,
        [this](const QString& r) { return objFormato(r); }, [this](const QString& n) { return formato(n); });
}

bool clsProcesadorFicheros::booFTO_MAC(const QString& registro, kv::Collection& datos, QString& nombre) const
{
    return cargarMaestro(
        QStringLiteral("FTO_MAC"), QStringLiteral("MAC"), false, registro, datos, nombre,
        [this](const QString& r) { return objFormato(r); }, [this](const QString& n) { return formato(n); });
}

const ClsFormato::CamposMAC* clsProcesadorFicheros::camposFTO_MAC(const QString& nombre) const
{
    if (nombre.isEmpty())
        return nullptr;
    try {
        // A plain try is used instead of a Trap, so an unknown name gives null without any box.
        return formato(nombre)->camposMAC();
    } catch (...) {
        return nullptr;
    }
}

bool clsProcesadorFicheros::booFTO_MAP(const QString& registro, kv::Collection& datos) const
{
    vb::Trap trap(QStringLiteral("FTO_MAP"));
    bool ok = false;
    trap.step([&] {
        kun::VaciarColeccion(&datos);
        if (const ClsFormatoPtr f = objFormato(registro))
            ok = f->booCargar_Maestro(registro, datos, QStringLiteral("MAP"));
    });
    return ok && trap.ok();
}

bool clsProcesadorFicheros::booFTO_Validar_Extendida(const QString& registro, kv::Collection& errores, QString& nombre,
                                                     bool validarNumeros) const
{
    vb::Trap trap(QStringLiteral("FTO_Validar"));
    bool ok = false;
    // Kept apart from ok so that a record whose format is known but whose fields fail gets only
    // the errors of those fields, and not the text saying that it has no format.
    bool encontrado = false;
    trap.step([&] {
        // Cleared first, so that a name from an earlier record cannot survive when this one is not
        // identified.
        nombre.clear();
        if (const ClsFormatoPtr f = objFormato(registro)) {
            encontrado = true;
            nombre = f->strNombre();
            ok = f->booVerificarRegistro(registro, errores, nullptr, validarNumeros);
        }
    });
    // Runs as a separate step after the search, so the text is added as well when the search ended
    // in an error. Errors are appended; this method does not empty errores.
    if (!encontrado)
        trap.step([&] { errores.add(kSinFormato); });
    return encontrado && ok && trap.ok();
}

bool clsProcesadorFicheros::booFTO_Validar(const QString& registro, kv::Collection& errores, bool validarNumeros) const
{
    QString nombre;
    return booFTO_Validar_Extendida(registro, errores, nombre, validarNumeros);
}

bool clsProcesadorFicheros::booVerificarRegistro(const QString& registro, kv::Collection& errores,
                                                 bool validarNumeros) const
{
    try {
        return booFTO_Validar(registro, errores, validarNumeros);
    } catch (...) {
        return false;
    }
}

bool clsProcesadorFicheros::booVerificarRegistro_Extendida(const QString& registro, kv::Collection& errores,
                                                           QString& nombre) const
{
    // With an empty name the record is identified and nombre receives the result. With a name the
    // record is checked against that format alone, without testing that it identifies the record,
    // and an unknown name gives false.
    if (nombre.isEmpty())
        return booFTO_Validar_Extendida(registro, errores, nombre, true);
    vb::Trap trap(QStringLiteral("booVerificarRegistro_Extendida: '") + nombre + QStringLiteral("'"));
    bool ok = false;
    trap.step([&] { ok = formato(nombre)->booVerificarRegistro(registro, errores, nullptr, true); });
    return ok && trap.ok();
}

bool clsProcesadorFicheros::booFTO_VerificarRegistro(const QString& registro, kv::Collection& errores,
                                                     const QString& nombre) const
{
    vb::Trap trap(QStringLiteral("FTO_VerificarRegistro"));
    bool ok = false;
    trap.step([&] { ok = formato(nombre)->booVerificarRegistro(registro, errores, nullptr, true); });
    // The text is added after any false result, whether the name was absent or the checks failed,
    // so it can follow errors that the format has already listed.
    if (!ok)
        trap.step([&] { errores.add(kSinFormato); });
    return ok && trap.ok();
}

QString clsProcesadorFicheros::strFTO_ExtraerCampo(const QString& registro, const QString& nombre, const QString& tabla,
                                                   int fila, const QString& nombreFormato) const
{
    vb::Trap trap(QStringLiteral("FTO_ExtraerCampo"));
    QString texto;
    trap.step([&] {
        const ClsFormatoPtr f = nombreFormato.isEmpty() ? objFormato(registro) : formato(nombreFormato);
        if (f)
            texto = f->strExtraerCampo(registro, nombre, tabla, fila);
    });
    return trap.ok() ? texto : QString();
}

bool clsProcesadorFicheros::booFTO_AsignarValor(QString& registro, const QString& valor, const QString& nombreCampo,
                                                const QString& tabla, int fila, const QString& nombreFormato,
                                                bool mostrarMensajeError, QString& mensajeError) const
{
    // Cleared before anything can fail, so the caller does not read an old message. When no format
    // identifies the record the answer is false and the message stays empty.
    mensajeError.clear();
    vb::Trap trap(QStringLiteral("FTO_AsignarValor"));
    bool ok = false;
    trap.step([&] {
        const ClsFormatoPtr f = nombreFormato.isEmpty() ? objFormato(registro) : formato(nombreFormato);
        if (f)
            ok = f->BooAsignarValor(registro, valor, nombreCampo, tabla, fila, mostrarMensajeError, mensajeError);
    });
    return ok && trap.ok();
}

// Zero has several sources: no format, a blank field, a text that is not numeric, or a real zero.
// Only the non-numeric text raises an error inside the step; the others are quiet.
long clsProcesadorFicheros::lngFTO_ExtraerCampo(const QString& registro, const QString& nombre, const QString& tabla,
                                                int fila) const
{
    vb::Trap trap(QStringLiteral("FTO_ExtraerCampo"));
    long n = 0;
    trap.step([&] {
        const ClsFormatoPtr f = objFormato(registro);
        if (!f)
            return;
        QString t = vb::Trim(f->strExtraerCampo(registro, nombre, tabla, fila));
        if (t.isEmpty())
            t = QStringLiteral("0");
        double v = 0;
        if (!booTextoNumerico(t, v))
            throw vb::Error(vb::errTypeMismatch);
        n = vb::CLng(v);
    });
    return trap.ok() ? n : 0;
}

bool clsProcesadorFicheros::booFTO_ExtraerCampo(const QString& registro, const QString& nombre, const QString& tabla,
                                                int fila) const
{
    vb::Trap trap(QStringLiteral("FTO_ExtraerCampo"));
    bool b = false;
    trap.step([&] {
        const ClsFormatoPtr f = objFormato(registro);
        if (!f)
            return;
        // Reads back what strBOO_FIC_SN and strBOO_FIC_X write: "S" and "X" are true, "N" and a
        // blank are false. Lower case and surrounding blanks are accepted, and any other text is
        // false.
        const QString t = vb::UCase(vb::Trim(f->strExtraerCampo(registro, nombre, tabla, fila)));
        b = t == QLatin1String("X") || t == QLatin1String("S");
    });
    return b && trap.ok();
}

kv::Currency clsProcesadorFicheros::curFTO_ExtraerCampo(const QString& registro, const QString& nombre,
                                                        const QString& tabla, int fila, kv::Currency importe) const
{
    vb::Trap trap(QStringLiteral("FTO_ExtraerCampo"));
    kv::Currency c;
    trap.step([&] {
        const ClsFormatoPtr f = objFormato(registro);
        if (!f)
            return;
        QString t = vb::Trim(f->strExtraerCampo(registro, nombre, tabla, fila));
        if (t.isEmpty())
            t = QStringLiteral("0");
        const auto leido = kv::Currency::parse(t);
        if (!leido)
            throw vb::Error(vb::errTypeMismatch);
        // importe acts only as a switch; its amount is never used. For a field holding "12345", a
        // zero importe gives 12345 and any other gives 123.45, the field then being read as
        // hundredths.
        c = importe.isZero() ? *leido : centesimas(*leido);
    });
    return trap.ok() ? c : kv::Currency();
}

kv::Currency clsProcesadorFicheros::curFTO_ExtraerCampoDecimal(const QString& registro, const QString& nombre,
                                                               const QString& tabla, int fila) const
{
    vb::Trap trap(QStringLiteral("FTO_ExtraerCampo"));
    kv::Currency c;
    trap.step([&] {
        const ClsFormatoPtr f = objFormato(registro);
        if (!f)
            return;
        QString t = vb::Trim(f->strExtraerCampo(registro, nombre, tabla, fila));
        if (t.isEmpty())
            t = QStringLiteral("+0.000");
        // Three digits after the last point: zeros added or extra digits cut; a text without a
        // point is a whole number.
        const int punto = static_cast<int>(t.lastIndexOf(QLatin1Char('.')));
        if (punto < 0)
            t += QStringLiteral(".000");
        else
            t = t.left(punto + 1) + (t.mid(punto + 1) + QStringLiteral("000")).left(3);
        const auto leido = kv::Currency::parse(t);
        if (!leido)
            throw vb::Error(vb::errTypeMismatch);
        c = *leido;
    });
    return trap.ok() ? c : kv::Currency();
}

QString clsProcesadorFicheros::strCorregirErroresFormato(const QString& registro, const QString& nombre,
                                                         kv::Collection& modificaciones) const
{
    vb::Trap trap(QStringLiteral("strCorregirErroresFormato"));
    QString resultado = registro;
    trap.step([&] {
        const ClsFormatoPtr f = formato(nombre);
        clsInformeErrores informe;
        // The report starts from the record as given; the checks that receive it note their
        // corrections there, and the corrected text is read from it afterwards.
        informe.Inicializar(f->strNombre(), registro);
        // Local and discarded: this method reports only what was corrected, and the faults that
        // remain are left to a later check of the record.
        kv::Collection errores;
        (void)f->booVerificarRegistro(registro, errores, &informe, true);
        // Without corrections the record comes back unchanged and modificaciones is not touched,
        // so "" tells of an error, unless the record itself was empty.
        if (informe.lngCorregidos() >= 1) {
            resultado = informe.strRegistroCorregido;
            informe.InformeModificaciones(modificaciones);
        }
    });
    return trap.ok() ? resultado : QString();
}

bool clsProcesadorFicheros::booCorregirYVerificar(QString& registro, QString& nombre, kv::Collection& modificaciones,
                                                  kv::Collection& errores) const
{
    vb::Trap trap(QStringLiteral("strCorregirErroresFormato"));
    QString resultado = registro;
    // Kept apart from errores because the checks may run again below. Adding these directly would
    // then list faults twice, or list faults that the correction has just mended.
    kv::Collection erroresCorreccion;
    bool verificado = false;
    bool sirve = false; // the correction's run of the checks answers for the record as it stays
    trap.step([&] {
        const ClsFormatoPtr f = formato(nombre);
        clsInformeErrores informe;
        informe.Inicializar(f->strNombre(), registro);
        verificado = f->booVerificarRegistro(registro, erroresCorreccion, &informe, true);
        if (informe.lngCorregidos() >= 1) {
            resultado = informe.strRegistroCorregido;
            informe.InformeModificaciones(modificaciones);
        } else {
            // Set only when nothing was corrected, since after a correction these answers describe
            // the old text. The format must also be unable to show boxes, because a second run
            // would have shown them again and skipping it would lose them.
            sirve = f->booVerificacionSinCajas();
        }
    });
    // After an error the text is dropped even if a correction had been taken, so the next test
    // leaves registro as the caller gave it.
    if (!trap.ok())
        resultado.clear();
    if (!resultado.isEmpty())
        registro = resultado;
    if (sirve && trap.ok()) {
        for (const kv::Variant& e : erroresCorreccion)
            errores.add(e);
        return verificado;
    }
    // Checks the record as it now stands. This also serves an empty name: the lookup above fails,
    // and the record is identified here, which fills nombre.
    return booVerificarRegistro_Extendida(registro, errores, nombre);
}

// Formats the absolute value and puts the sign in front afterwards. For -1234.5 with two decimals
// and ",", the text is "1234.50" with 7 characters; posicion is 5, so index 4, the point, becomes
// "," and the result is "-1234,50". Only the first character of separadorDecimales is used, and an
// empty one leaves the point that was formatted.
QString clsProcesadorFicheros::strCUR_FIC(kv::Currency valor, int decimales, const QString& separadorDecimales, bool)
{
    vb::Trap trap(QStringLiteral("strCUR_FIC"));
    QString texto;
    trap.step([&] {
        const bool negativo = valor.isNegative();
        const kv::Currency absoluto = negativo ? -valor : valor;
        texto = vb::FormatNumber(absoluto, QStringLiteral("#0.") + QString(decimales, QLatin1Char('0')), false);
        const int posicion = static_cast<int>(texto.size()) - decimales;
        if (!separadorDecimales.isEmpty() && posicion >= 1)
            texto[posicion - 1] = separadorDecimales.at(0);
        if (negativo)
            texto = QStringLiteral("-") + texto;
    });
    return trap.ok() ? texto : QString();
}

QString clsProcesadorFicheros::strLNG_FIC(long valor)
{
    return QString::number(valor);
}

QString clsProcesadorFicheros::strBOO_FIC_SN(bool valor)
{
    return valor ? QStringLiteral("S") : QStringLiteral("N");
}

// False is one blank and not an empty text, so both values take exactly one character in the
// record.
QString clsProcesadorFicheros::strBOO_FIC_X(bool valor)
{
    return valor ? QStringLiteral("X") : QStringLiteral(" ");
}

} // namespace gfic
