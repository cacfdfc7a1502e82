// clsDefinicionObjeto: value texts for screen, file and box table, counter-keyed collections and box tables.
#include "clsDefinicionObjeto.h"

#include "FCC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QRegularExpression>
#include <cmath>

namespace gobj {

namespace {

const QString kImporte = QStringLiteral("IMPORTE");
const QString kEnteroEdit = QStringLiteral("ENTERO_EDIT");
const QString kFecha = QStringLiteral("FECHA");
const QString kReal = QStringLiteral("REAL");
const QString kPorcentaje = QStringLiteral("PORCENTAJE");
const QString kTexto = QStringLiteral("TEXTO");
const QString kEpigrafe = QStringLiteral("EPIGRAFE");
const QString kMarca = QStringLiteral("MARCA");
const QString kLogico = QStringLiteral("LOGICO");
const QString kCodigo = QStringLiteral("CODIGO");
const QString kEntero = QStringLiteral("ENTERO");

// The value as an amount, as the runtime coerces it: numbers widen, a regional number text
// ("1234,5") is read; anything else is a type mismatch.
kv::Currency importe(const kv::Variant& v)
{
    if (v.isString()) {
        const auto parsed = kv::Currency::parse(vb::Trim(v.toString()), QLatin1Char(','));
        if (!parsed)
            throw vb::Error(vb::errTypeMismatch);
        return *parsed;
    }
    if (v.isEmpty())
        return {};
    return v.toCurrency();
}

bool marca(const kv::Variant& v)
{
    if (v.type() == kv::VarType::Boolean)
        return v.toBool();
    if (v.isEmpty())
        return false;
    return !importe(v).isZero();
}

// Whether the value compares equal to 0 (a text that is no number does not).
bool esCero(const kv::Variant& v)
{
    switch (v.type()) {
    case kv::VarType::Empty:
        return true;
    case kv::VarType::Boolean:
        return !v.toBool();
    case kv::VarType::String: {
        const auto parsed = kv::Currency::parse(vb::Trim(v.toString()), QLatin1Char(','));
        return parsed && parsed->isZero();
    }
    case kv::VarType::Integer:
    case kv::VarType::Long:
    case kv::VarType::Double:
    case kv::VarType::Currency:
        return v.toCurrency().isZero();
    default:
        return false;
    }
}

// dd-mm-yyyy -> yyyy<sep>mm<sep>dd.
QString fechaInvertida(const QString& fecha, const QString& separator)
{
    if (fecha.isEmpty())
        return {};
    return vb::Mid(fecha, 7, 4) + separator + vb::Mid(fecha, 4, 2) + separator + vb::Mid(fecha, 1, 2);
}

// A whole-number text written with at least the given digits, zeros in front.
QString conCeros(const QString& text, std::int32_t digits)
{
    static const QRegularExpression number(QStringLiteral("^(-?)(\\d+)$"));
    const auto m = number.match(text);
    if (!m.hasMatch())
        return text;
    return m.captured(1) + m.captured(2).rightJustified(digits, QLatin1Char('0'));
}

QString ceroComoTexto(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace

QString clsDefinicionObjeto::mensajeTipoDesconocido(const QString& prop, const QString& kind) const
{
    return QStringLiteral("La propiedad '") + prop + QStringLiteral("' del objeto '") + m_strObjeto
        + QStringLiteral("' tiene un tipo desconocido '") + kind + QLatin1Char('\'');
}

QString clsDefinicionObjeto::strValorPAN(const QString& prop, const Instancia& p_Valores, const QString& idioma)
{
    const QString title = QStringLiteral("Valor PAN");
    QString result;
    vb::Trap trap(title, platform::vbInformation);
    trap.step([&] {
        const kv::Variant value = coleccion(p_Valores).item(prop);
        const QString kind = strTipoDato(prop);
        if (kind == kImporte)
            result = fcc::strCurrencyMEM_PAN(importe(value), true, 2, false);
        else if (kind == kEnteroEdit)
            result = fcc::strCurrencyMEM_PAN(importe(value), true, 0, false);
        else if (kind == kFecha) {
            result = fcc::strNormalizarFecha(strTextoValor(value));
            if (idioma == QLatin1String("E"))
                result = fechaInvertida(result, QStringLiteral("-"));
        } else if (kind == kReal || kind == kPorcentaje)
            result = fcc::strCurrencyMEM_PAN(importe(value), false, intDecimales(prop), false);
        else if (kind == kTexto || kind == kEpigrafe || kind == kMarca)
            result = strTextoValor(value);
        else if (kind == kLogico)
            result = marca(value) ? QStringLiteral("X") : QString();
        else if (kind == kCodigo)
            result = conCeros(strTextoValor(value), lngNumero(prop));
        else if (kind == kEntero)
            result = esCero(value) ? QString() : strTextoValor(value);
        else
            platform::MsgBox(mensajeTipoDesconocido(prop, kind), platform::vbInformation, title);
    });
    return result;
}

QString clsDefinicionObjeto::strValorFIC(const QString& prop, const Instancia& p_Valores)
{
    return valorFIC(derivados(prop), prop, p_Valores);
}

namespace {

// The data kinds of a file text, as valorFIC tells them apart.
enum ClaseFIC : std::uint8_t { cImporte, cEnteroEdit, cFecha, cReal, cTexto, cLogico, cCodigo, cDesconocida };

ClaseFIC claseFIC(const QString& kind)
{
    if (kind == kImporte)
        return cImporte;
    if (kind == kEnteroEdit)
        return cEnteroEdit;
    if (kind == kFecha)
        return cFecha;
    if (kind == kReal || kind == kPorcentaje)
        return cReal;
    if (kind == kTexto || kind == kEpigrafe || kind == kMarca)
        return cTexto;
    if (kind == kLogico)
        return cLogico;
    if (kind == kCodigo || kind == kEntero)
        return cCodigo;
    return cDesconocida;
}

// The file text of a value of a known kind; decimales() answers the property's decimals (asked
// only for real numbers). Raises the value's conversion errors.
template <class Decimales>
QString textoFIC(ClaseFIC clase, const kv::Variant& value, Decimales&& decimales)
{
    switch (clase) {
    case cImporte:
        return ceroComoTexto(fcc::strCurrencyMEM_FIC(importe(value), 2));
    case cEnteroEdit:
        return ceroComoTexto(fcc::strCurrencyMEM_FIC(importe(value), 0));
    case cFecha:
        return fechaInvertida(fcc::strNormalizarFecha(strTextoValor(value)), QString());
    case cReal:
        return ceroComoTexto(fcc::strCurrencyMEM_FIC(importe(value), decimales()));
    case cTexto:
        return strTextoValor(value);
    case cLogico:
        return marca(value) ? QStringLiteral("X") : QString();
    case cCodigo:
        return ceroComoTexto(strTextoValor(value));
    case cDesconocida:
        break;
    }
    return {};
}

} // namespace

QString clsDefinicionObjeto::valorFIC(Derivados* d, const QString& prop, const Instancia& p_Valores, bool* limpia)
{
    const QString title = QStringLiteral("Valor FIC");
    QString result;
    ClaseFIC clase = cDesconocida;
    vb::Trap trap(title, platform::vbInformation);
    trap.step([&] {
        const kv::Variant value = coleccion(p_Valores).item(prop);
        const QString kind = texto(d, prop, tTIPO_DATO, QStringLiteral("Tipo Dato"));
        clase = claseFIC(kind);
        if (clase == cDesconocida)
            platform::MsgBox(mensajeTipoDesconocido(prop, kind), platform::vbInformation, title);
        else
            result = textoFIC(clase, value, [&] { return decimales(d, prop); });
    });
    if (limpia)
        *limpia = *limpia && d && clase != cDesconocida && (d->textosSabidos & (1u << tTIPO_DATO))
            && (clase != cReal || (d->enterosSabidos & (1u << eDECIMALES)));
    return result;
}

QString clsDefinicionObjeto::strValorTablaPartidas(const QString& prop, const Instancia& p_Valores,
                                                   bool p_booValorRenta)
{
    const QString title = QStringLiteral("Valor Tabla Partidas");
    QString result;
    vb::Trap trap(title, platform::vbInformation);
    trap.step([&] {
        const kv::Variant value = coleccion(p_Valores).item(prop);
        const QString kind = strTipoDato(prop);
        if (kind == kImporte)
            result = fcc::strQuitarPuntoDecimal(fcc::strCurrencyMEM_FIC(importe(value), 2));
        else if (kind == kEnteroEdit)
            result = fcc::strCurrencyMEM_FIC(importe(value), 0);
        else if (kind == kFecha)
            result = p_booValorRenta ? fcc::strFechaMEM_FIC(strTextoValor(value)) : QString();
        else if (kind == kReal || kind == kPorcentaje) {
            const kv::Currency scale = kv::Currency::fromDouble(std::pow(10.0, intDecimales(prop)));
            result = fcc::strCurrencyMEM_FIC(importe(value) * scale, 0);
        } else if (kind == kTexto)
            result = strTextoValor(value);
        else if (kind == kLogico)
            result = marca(value) ? QStringLiteral("1") : QString();
        else if (kind == kCodigo || kind == kEntero)
            result = esCero(value) ? QString() : strTextoValor(value);
        else
            platform::MsgBox(mensajeTipoDesconocido(prop, kind), platform::vbInformation, title);
    });
    return result;
}

bool clsDefinicionObjeto::obtenerMAC(const Instancia& p_Valores, const kv::CollectionPtr& p_ColeccionMAC,
                                     bool alternativo, const QString& idioma, bool impreso)
{
    vb::Trap trap(impreso ? QStringLiteral("Obtener MAC") : QStringLiteral("Obtener MAC FIC"),
                  platform::vbInformation);
    int rows = 0;
    if (!trap.step([&] { rows = coleccion(m_Propiedades).count(); }))
        return false;
    const Entero columnaContador = alternativo ? eCONTADOR_ALTERNATIVO : eCONTADOR;
    // A file walk in which every definition answer came without an error is kept as the plan of
    // formaFIC: what it resolved holds for any instance while the rows stay as they are.
    bool limpia = !impreso && ranurasAlDia() && static_cast<int>(m_ranuras.size()) == rows;
    std::vector<PasoFIC> pasos;
    for (int i = 1; i <= rows; ++i) {
        const QString prop = strPropiedad(static_cast<std::int16_t>(i));
        if (limpia) {
            const Derivados* propia = ranura(i - 1);
            limpia = propia && (propia->textosSabidos & (1u << tCAMPO));
        }
        // The answers for prop come from the slot its name finds, reached without a lookup when
        // that is the slot at this position.
        Derivados* d = derivadosEn(i, prop);
        const std::int32_t n = entero(d, prop, columnaContador, QStringLiteral("Contador"));
        limpia = limpia && d && (d->enterosSabidos & (1u << columnaContador));
        if (n == 0)
            continue;
        const QString text = impreso ? strValorPAN(prop, p_Valores, idioma) : valorFIC(d, prop, p_Valores, &limpia);
        // A counter met twice is a key the collection refuses with a box.
        if (limpia)
            for (const PasoFIC& paso : pasos)
                if (paso.contador == n)
                    limpia = false;
        if (limpia) {
            PasoFIC paso;
            paso.prop = prop;
            paso.contador = n;
            paso.clase = static_cast<std::uint8_t>(claseFIC(d->textos[tTIPO_DATO]));
            paso.decimales = (d->enterosSabidos & (1u << eDECIMALES)) ? d->enteros[eDECIMALES] : 0;
            pasos.push_back(std::move(paso));
        }
        trap.step([&] {
            if (!d)
                coleccion(p_ColeccionMAC).add(text, kv::key(n));
            else {
                if (d->claveDe != n || d->clave.isEmpty()) {
                    d->clave = kv::key(n);
                    d->claveDe = n;
                }
                coleccion(p_ColeccionMAC).add(text, d->clave);
            }
        });
    }
    if (limpia && ranurasAlDia()) {
        PlanFIC& plan = m_planesFIC[alternativo ? 1 : 0];
        if (!mismasFilas(plan.de)) {
            plan.pasos = std::move(pasos);
            anotarFilas(plan.de);
            plan.generacion = ++m_generacionPlanes;
        }
    }
    return trap.ok();
}

namespace {

// Values whose text depends on their kind and value alone (a date's text also depends on its
// time zone, an object's on its contents).
bool textoPorValor(kv::VarType tipo)
{
    switch (tipo) {
    case kv::VarType::Empty:
    case kv::VarType::Integer:
    case kv::VarType::Long:
    case kv::VarType::Currency:
    case kv::VarType::String:
    case kv::VarType::Boolean:
        return true;
    default:
        return false;
    }
}

// Whether a value is the one kept: texts sharing their characters are equal without a
// comparison (an instance's unchanged texts share them with the defaults they came from).
bool mismoValor(const kv::Variant& guardado, const kv::Variant& valor, kv::VarType tipoValor)
{
    if (tipoValor == kv::VarType::String && guardado.isString()) {
        const QString& a = guardado.toString();
        const QString& b = valor.toString();
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }
    return guardado == valor;
}

} // namespace

namespace {

// The item at a kept place when the key there is the property's: known by the very text seen
// there before, or equal to the name asked.
inline const kv::Variant* enSuSitio(const kv::Collection& p_Instancia, const QString& prop, int posicion, QString& clave)
{
    const kv::Collection::Entry aqui = p_Instancia.entryAt(posicion);
    if (!aqui.key)
        return nullptr;
    if (!clave.isEmpty() && aqui.key->constData() == clave.constData() && aqui.key->size() == clave.size())
        return aqui.value;
    if (*aqui.key == prop) {
        clave = *aqui.key;
        return aqui.value;
    }
    return nullptr;
}

} // namespace

const kv::Variant* valorVisto(const kv::Collection& p_Instancia, const QString& prop, PosicionVista& vista)
{
    // An empty name is never a key (an item without one has an empty key).
    if (prop.isEmpty())
        return nullptr;
    // The key at a place where the property was seen names the item a lookup finds, keys being
    // unique; the same characters as the key seen there are that key.
    if (const kv::Variant* v = enSuSitio(p_Instancia, prop, vista.posicion, vista.clave))
        return v;
    if (const kv::Variant* v = enSuSitio(p_Instancia, prop, vista.anterior, vista.claveAnterior))
        return v;
    const int posicion = p_Instancia.indexOf(prop);
    if (posicion == 0)
        return nullptr;
    const kv::Collection::Entry hallado = p_Instancia.entryAt(posicion);
    vista.anterior = vista.posicion;
    vista.claveAnterior = std::move(vista.clave);
    vista.posicion = posicion;
    vista.clave = *hallado.key;
    return hallado.value;
}

bool clsDefinicionObjeto::booPasoFIC(PasoFIC& paso, const kv::Collection& valores, EntradaFIC& entrada)
{
    const kv::Variant* value = valorVisto(valores, paso.prop, paso.vista);
    // A missing value is an error the walk would show; an object's contents could change without
    // the instance's revision moving.
    const kv::VarType tipo = value ? value->type() : kv::VarType::Object;
    if (tipo == kv::VarType::Object)
        return false;
    // The value the step made last needs no second conversion.
    if (!paso.sabido || !mismoValor(paso.valor, *value, tipo)) {
        paso.sabido = false;
        paso.texto = textoFIC(static_cast<ClaseFIC>(paso.clase), *value, [&] { return paso.decimales; });
        if (textoPorValor(tipo)) {
            paso.valor = *value;
            paso.sabido = true;
        }
    }
    entrada.contador = paso.contador;
    if (entrada.texto.constData() != paso.texto.constData() || entrada.texto.size() != paso.texto.size()
        || entrada.texto.isNull() != paso.texto.isNull())
        entrada.texto = paso.texto;
    return true;
}

namespace {

bool soloAscii(const QString& t)
{
    for (const QChar c : t)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

void clsDefinicionObjeto::FormaTrasEscritura(const Instancia& p_Valores, const QString& prop, std::uint64_t antes)
{
    if (!p_Valores || prop.isEmpty())
        return;
    const kv::Collection& valores = *p_Valores;
    // The name is looked at only once a kept form of this instance is met (most writes meet none).
    bool nombreVisto = false;
    for (FormaGuardada& f : m_formas) {
        if (!f.forma || f.revision != antes || f.instancia.expired() || f.instancia.owner_before(p_Valores)
            || p_Valores.owner_before(f.instancia))
            continue;
        if (!nombreVisto) {
            if (!soloAscii(prop))
                return;
            nombreVisto = true;
        }
        const std::size_t k = f.plan == m_planesFIC[0].generacion ? 0 : f.plan == m_planesFIC[1].generacion ? 1 : 2;
        // A caller may still read a form it holds: that one is not written over.
        if (k == 2 || f.forma.use_count() != 1 || !mismasFilas(m_planesFIC[k].de))
            continue;
        PlanFIC& plan = m_planesFIC[k];
        if (f.forma->size() != plan.pasos.size())
            continue;
        // The instance finds a step's value under the step's name compared as its keys compare;
        // with plain ASCII names on both sides that is a comparison without regard to case.
        if (m_planesAscii[k] != plan.generacion) {
            bool ascii = true;
            for (const PasoFIC& paso : plan.pasos)
                ascii = ascii && soloAscii(paso.prop);
            if (!ascii)
                continue;
            m_planesAscii[k] = plan.generacion;
        }
        PasosDePropiedad* de = nullptr;
        for (PasosDePropiedad& d : m_pasosDe)
            if (d.generacion == plan.generacion && d.prop.constData() == prop.constData()
                && d.prop.size() == prop.size())
                de = &d;
        if (!de) {
            de = &m_pasosDe[m_siguientesPasosDe];
            m_siguientesPasosDe = (m_siguientesPasosDe + 1) % m_pasosDe.size();
            de->prop = prop;
            de->generacion = plan.generacion;
            de->pasos.clear();
            for (std::size_t i = 0; i < plan.pasos.size(); ++i)
                if (plan.pasos[i].prop.size() == prop.size()
                    && QString::compare(plan.pasos[i].prop, prop, Qt::CaseInsensitive) == 0)
                    de->pasos.push_back(i);
        }
        bool rehecha = true;
        try {
            for (std::size_t i = 0; i < de->pasos.size() && rehecha; ++i)
                rehecha = booPasoFIC(plan.pasos[de->pasos[i]], valores, (*f.forma)[de->pasos[i]]);
        } catch (...) {
            rehecha = false;
        }
        // A form left half made names no instance any more.
        if (rehecha)
            f.revision = valores.revision();
        else
            f.instancia.reset();
    }
}

FormaFICPtr clsDefinicionObjeto::formaFIC(const Instancia& p_Valores, bool alternativo)
{
    PlanFIC& plan = m_planesFIC[alternativo ? 1 : 0];
    if (!p_Valores || !mismasFilas(plan.de))
        return nullptr;
    for (const FormaGuardada& f : m_formas)
        if (f.plan == plan.generacion && f.revision == p_Valores->revision() && !f.instancia.expired()
            && !f.instancia.owner_before(p_Valores) && !p_Valores.owner_before(f.instancia))
            return f.forma;
    // The oldest form gives way; its buffer is reused when no caller still holds it. The slot
    // names no instance while it is filled, so a failure leaves nothing half built behind.
    FormaGuardada& f = m_formas[m_siguienteForma];
    m_siguienteForma = (m_siguienteForma + 1) % m_formas.size();
    std::shared_ptr<FormaFIC> forma = std::move(f.forma);
    f = FormaGuardada();
    // A buffer no caller holds is written over in place: an entry that already holds the step's
    // text (the same characters) is left as it is.
    if (!forma || forma.use_count() != 1)
        forma = std::make_shared<FormaFIC>();
    forma->resize(plan.pasos.size());
    const kv::Collection& valores = *p_Valores;
    try {
        for (std::size_t i = 0; i < plan.pasos.size(); ++i)
            if (!booPasoFIC(plan.pasos[i], valores, (*forma)[i]))
                return nullptr;
    } catch (...) {
        return nullptr;
    }
    f.instancia = p_Valores;
    f.revision = p_Valores->revision();
    f.plan = plan.generacion;
    f.forma = forma;
    return forma;
}

FormaFICPtr clsDefinicionObjeto::formaFIC(const Instancia& p_Valores, bool alternativo,
                                          const std::vector<PropiedadEtiquetada>*& etiquetadas)
{
    etiquetadas = nullptr;
    FormaFICPtr forma = formaFIC(p_Valores, alternativo);
    if (!forma)
        return nullptr;
    // The rows are as the plan noted them: a list noted in that same state holds as well. Once
    // found equal, the two states stay equal until either is noted again.
    const PlanFIC& plan = m_planesFIC[alternativo ? 1 : 0];
    EtiquetadasComoPlan& igual = m_etiquetadasComoPlan[alternativo ? 1 : 0];
    if (igual.plan == plan.generacion && igual.notas == m_etiquetadasNotas) {
        etiquetadas = &m_etiquetadas;
    } else if (m_etiquetadasDe.generacion == plan.de.generacion && m_etiquetadasDe.revisiones == plan.de.revisiones) {
        etiquetadas = &m_etiquetadas;
        igual = EtiquetadasComoPlan { plan.generacion, m_etiquetadasNotas };
    } else {
        etiquetadas = propiedadesEtiquetadas();
    }
    return forma;
}

bool clsDefinicionObjeto::booObtenerMAC_IMP(const Instancia& p_Valores, const kv::CollectionPtr& p_ColeccionMAC,
                                            bool alternativo, const QString& idioma)
{
    return obtenerMAC(p_Valores, p_ColeccionMAC, alternativo, idioma, true);
}

bool clsDefinicionObjeto::booObtenerMAC_FIC(const Instancia& p_Valores, const kv::CollectionPtr& p_ColeccionMAC,
                                            bool alternativo)
{
    return obtenerMAC(p_Valores, p_ColeccionMAC, alternativo, QString(), false);
}

bool clsDefinicionObjeto::booObtenerTablaPartidas(const Instancia& p_Valores, const kv::CollectionPtr& p_Tabla,
                                                  bool p_booTexto)
{
    vb::Trap trap(QStringLiteral("Obtener Tabla de Partidas"), platform::vbInformation);
    int rows = 0;
    if (!trap.step([&] { rows = coleccion(m_Propiedades).count(); }))
        return false;
    for (int i = 1; i <= rows; ++i) {
        const QString prop = strPropiedad(static_cast<std::int16_t>(i));
        const std::int32_t n = lngPartida(prop);
        if (n <= 0)
            continue;
        if (!p_booTexto && strTipoMemoria(prop) == QLatin1String("STR"))
            continue;
        const QString value = strValorTablaPartidas(prop, p_Valores, p_booTexto);
        if (!booAgregarItemTablaPartidas(n, value, p_Tabla))
            trap.fail();
    }
    return trap.ok();
}

bool clsDefinicionObjeto::booAgregarItemTablaPartidas(std::int32_t p_lngPartida, const QString& p_strValor,
                                                      const kv::CollectionPtr& p_Tabla)
{
    if (p_lngPartida < 1 || p_strValor.isEmpty())
        return true;
    vb::Trap trap(QStringLiteral("booAgregarItemTablaPartidas"), platform::vbInformation);
    trap.step([&] {
        auto entry = kv::Collection::create();
        entry->add(QString::number(p_lngPartida), QStringLiteral("PARTIDA"));
        entry->add(p_strValor, QStringLiteral("VALOR"));
        coleccion(p_Tabla).add(entry, kv::key(p_lngPartida));
    });
    return trap.ok();
}

} // namespace gobj
