// Validation manager: state, initialisation, message buffer and the helpers every rule uses.
#include "clsGesVal347.h"

#include "GesValUtil.h"

#include "KUN_STR.h"
#include "core/vb.h"

#include <cmath>

namespace gesval {

namespace {

// The manager a new validation manager holds until it is initialised: it knows no object, so
// reads leave their variables empty and no property is listed.
class GestorObjetosVacio final : public GestorObjetos {
public:
    bool RecuperarValor(const QString&, const QString&, kv::Variant&, const kv::CollectionPtr&) override
    {
        return false;
    }
    bool booErrorDatoObligatorio(const QString&, const QString&, const kv::CollectionPtr&) override
    {
        return false;
    }
    void ObtenerListaPropiedades(const QString&, const kv::CollectionPtr&) override {}
    std::int32_t lngNumero(const QString&, const QString&) override { return 0; }
};

} // namespace

clsGesVal347::clsGesVal347()
    : m_gestor(std::make_shared<GestorObjetosVacio>())
{
}

bool clsGesVal347::booInicializar(GestorObjetosPtr p_GesObj, kv::CollectionPtr p_Listas,
                                  const QString& p_strObjPresentador, const QString& p_strObjDeclarante,
                                  const QString& p_strObjDeclarado, const QString& p_strObjArrendamiento,
                                  const QString& p_strObjOtros, const QString& p_strObjTitulo)
{
    // The manager and the lists are taken in separate steps of one trap, so a null manager does
    // not keep the lists from being stored. The six names are replaced in either case, and one
    // failed step is enough for the answer to be false.
    vb::Trap trap(QStringLiteral("Inicializar Gestor Validaciones"));
    trap.step([&] {
        if (!p_GesObj)
            throw vb::Error(vb::errObjectNotSet);
        // Reached only after the null test, so a refused call leaves the manager held before in
        // use.
        m_gestor = std::move(p_GesObj);
    });
    trap.step([&] {
        if (!p_Listas)
            throw vb::Error(vb::errObjectNotSet);
        m_listas = std::move(p_Listas);
    });
    // Held as texts of their own: the object manager's binding knows them again by their buffer.
    m_objPresentador = detail::nombrePropio(p_strObjPresentador);
    m_objDeclarante = detail::nombrePropio(p_strObjDeclarante);
    m_objDeclarado = detail::nombrePropio(p_strObjDeclarado);
    m_objArrendamiento = detail::nombrePropio(p_strObjArrendamiento);
    m_objOtros = detail::nombrePropio(p_strObjOtros);
    m_objTitulo = detail::nombrePropio(p_strObjTitulo);
    return trap.ok();
}

// strObtenerMsg looks texts up under kv::key(code), so a text meant for it has to be added under
// that form of key, "K_12" for code 12.
void clsGesVal347::AgregarMsg(const QString& p_strValor, const QString& p_strKey)
{
    vb::Trap trap(QStringLiteral("Agregar mensaje al Gestor de Validaciones"));
    trap.step([&] { m_mensajes.add(p_strValor, p_strKey); });
}

void clsGesVal347::VaciarMsg()
{
    vb::Trap trap(QStringLiteral("Vaciar los mensajes del Gestor de Validaciones"));
    trap.step([&] {
        // Positions start at 1 and the remaining messages move down after each removal, so taking
        // the first one until the count is 0 reaches them all.
        while (m_mensajes.count() > 0)
            m_mensajes.remove(1);
    });
}

QString clsGesVal347::strObtenerMsg(std::int32_t codigo) const
{
    const QString clave = kv::key(codigo);
    // Asked first because item() raises an error for a missing key, while a code without a message
    // has to give an empty text.
    if (!m_mensajes.contains(clave))
        return {};
    const kv::Variant& v = m_mensajes.item(clave);
    return v.isString() ? v.toString() : vb::CStr(v);
}

// The value a read into the variable gives: the stored value itself where the manager hands it
// over without a message, else the variable after the manager's read.
template <class Conversion>
static auto leer(GestorObjetos& gestor, const QString& objeto, const QString& propiedad,
                 const kv::CollectionPtr& registro, const kv::Variant& variable, Conversion convertir)
{
    // The kind of the variable, not its value, selects what the manager may hand over. The pointer
    // is converted at once and not kept, so it need not outlive this call.
    if (const kv::Variant* guardado = gestor.valorLeido(objeto, propiedad, variable, registro))
        return convertir(*guardado);
    // The read goes into a copy because the callers pass a static variable shared by all their
    // reads. A refused read leaves the copy as it was, so the conversion gives "" or 0 and no
    // value from an earlier record.
    kv::Variant v = variable;
    gestor.RecuperarValor(objeto, propiedad, v, registro);
    return convertir(v);
}

QString clsGesVal347::leerTexto(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& registro)
{
    static const kv::Variant variable{QString()};
    return leer(*m_gestor, objeto, propiedad, registro, variable, [](const kv::Variant& v) { return v.toString(); });
}

std::int32_t clsGesVal347::leerLong(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& registro)
{
    // The explicit 32-bit type fixes the variant's kind, which has to match the property's memory
    // type for the manager to accept the read.
    static const kv::Variant variable{std::int32_t(0)};
    return leer(*m_gestor, objeto, propiedad, registro, variable, [](const kv::Variant& v) { return v.toLong(); });
}

kv::Currency clsGesVal347::leerImporte(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& registro)
{
    static const kv::Variant variable{kv::Currency()};
    return leer(*m_gestor, objeto, propiedad, registro, variable, [](const kv::Variant& v) { return v.toCurrency(); });
}

kv::CollectionPtr clsGesVal347::lista(const QString& nombre) const
{
    if (!m_listas)
        throw vb::Error(vb::errObjectNotSet);
    // The rules ask for a few lists on every record: the list found under the same name is kept
    // while colListas is unchanged.
    for (const ListaVista& l : m_listasVistas)
        if (l.listas == m_listas && l.revision == m_listas->revision() && l.nombre == nombre)
            return l.lista;
    // A missing name raises its error here, before anything is stored, so it is looked up again
    // each time. A value that is no collection does get remembered, as a null list.
    const kv::Variant& v = m_listas->item(nombre);
    kv::CollectionPtr lista = v.isObject() ? v.toObjectAs<kv::Collection>() : nullptr;
    m_listasVistas[m_siguienteListaVista]
        = ListaVista{QString(nombre.constData(), nombre.size()), m_listas, m_listas->revision(), lista};
    // The four entries are overwritten in turn: after index 3, (3 + 1) % 4 gives 0 and the oldest
    // entry goes next. Entries not yet filled hold a null collection and cannot match, since
    // m_listas is not null by then.
    m_siguienteListaVista = (m_siguienteListaVista + 1) % m_listasVistas.size();
    return lista;
}

void clsGesVal347::Agregar(vb::Trap& trap, ListaErrores& errores, std::int32_t codigo, const QString& objeto,
                           const QString& campo, const QString& valor)
{
    // Marked before the list is called, so the rule answers false whether or not the list keeps
    // the error.
    trap.fail();
    errores.booAgregarError(codigo, objeto, campo, valor);
}

namespace detail {

// One unsigned 16-bit subtraction covers the upper range: U+0085 gives 6 and U+009F gives 0x20,
// both control characters, while U+00A0 gives 0x21 and "A" (0x41) wraps round to 0xFFC2, both
// outside.
bool tieneCaracterDeControl(const QString& texto)
{
    // The control characters (general category Cc) are exactly U+0000-U+001F and U+007F-U+009F;
    // the characters are tested eight at a time, without a branch for each.
    const auto control = [](char16_t u) { return u < 0x20 || char16_t(u - 0x7F) <= 0x20; };
    const auto* p = reinterpret_cast<const char16_t*>(texto.constData());
    const qsizetype n = texto.size();
    qsizetype i = 0;
    // Whole blocks only, so nothing is read past the end: with 11 characters this loop tests 0 to
    // 7 and the next one 8 to 10.
    for (; i + 8 <= n; i += 8) {
        bool alguno = false;
        for (qsizetype k = 0; k < 8; ++k)
            alguno |= control(p[i + k]);
        if (alguno)
            return true;
    }
    for (; i < n; ++i)
        if (control(p[i]))
            return true;
    return false;
}

bool soloDigitos(const QString& texto)
{
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool igualesEnMayusculas(const QString& a, const QString& b)
{
    // UCase gives back a text already in capitals shared, and raises ASCII in place.
    return vb::UCase(a) == vb::UCase(b);
}

bool soloCeros(const QString& texto)
{
    for (const QChar c : texto)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

// " -1,5 " is numeric. "1.234,5" is not, because the second separator is refused, and neither are
// "5-" and "- 5", since a sign counts only as the first character and inner blanks are refused.
bool esNumerico(const QString& texto)
{
    const QString t = vb::Trim(texto);
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    bool digitos = false;
    bool separador = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digitos = true;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !separador) {
            separador = true;
        } else {
            return false;
        }
    }
    // Texts such as "", "+" and "," pass the loop without a digit and are refused here.
    return digitos;
}

std::int32_t lngDeTexto(const QString& texto)
{
    if (!esNumerico(texto))
        throw vb::Error(vb::errTypeMismatch);
    QString t = vb::Trim(texto);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return vb::CLng(t.toDouble());
}

int contarPalabras(const QString& texto)
{
    // The parts DescomponerCadena would put in a collection, counted.
    static const QString blanco = QStringLiteral(" ");
    // Trimming first keeps blanks at the ends from counting as parts: "  UNO   DOS " gives 2.
    return kun::lngContarPartes(vb::Trim(texto), blanco, true);
}

// The reference does not hold the row; the list does. It must not be used once the row has been
// removed or the list released; filaCompartida serves callers that need the row for longer.
kv::Collection& fila(const kv::CollectionPtr& lista, const QString& clave)
{
    return *filaCompartida(lista, clave);
}

kv::CollectionPtr filaCompartida(const kv::CollectionPtr& lista, const QString& clave)
{
    if (!lista)
        throw vb::Error(vb::errObjectNotSet);
    kv::CollectionPtr f = lista->collection(clave);
    // A null result means the row exists but is no collection, hence a type mismatch, as opposed
    // to the object error for a missing list.
    if (!f)
        throw vb::Error(vb::errTypeMismatch);
    return f;
}

kv::Collection& fila(const kv::CollectionPtr& lista, int posicion)
{
    return *filaCompartida(lista, posicion);
}

kv::CollectionPtr filaCompartida(const kv::CollectionPtr& lista, int posicion)
{
    if (!lista)
        throw vb::Error(vb::errObjectNotSet);
    kv::CollectionPtr f = lista->collection(posicion);
    if (!f)
        throw vb::Error(vb::errTypeMismatch);
    return f;
}

QString columnaDevuelta(const QString& idioma)
{
    // The comparison is case-sensitive, and every text other than "C" takes the second column. For
    // "F" this answers "DES_EUS" where columnaComparada answers "", so the two cannot stand in for
    // each other.
    return idioma == QLatin1String("C") ? QStringLiteral("DES_CAS") : QStringLiteral("DES_EUS");
}

QString columnaComparada(const QString& idioma)
{
    if (idioma == QLatin1String("C"))
        return QStringLiteral("DES_CAS");
    if (idioma == QLatin1String("E"))
        return QStringLiteral("DES_EUS");
    return {};
}

QString columnaOtroIdioma(const QString& idioma)
{
    if (idioma == QLatin1String("C"))
        return QStringLiteral("DES_EUS");
    if (idioma == QLatin1String("E"))
        return QStringLiteral("DES_CAS");
    return {};
}

} // namespace detail

} // namespace gesval
