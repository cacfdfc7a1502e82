// clsDefinicionObjeto: definition rows, per-property getters, defaults and new instances.
#include "clsDefinicionObjeto.h"

#include "FCC.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <QRegularExpression>

namespace gobj {

// Turns a null pointer into errObjectNotSet, which the callers' traps can report, instead of
// dereferencing it. The reference lives no longer than the collection behind the pointer, so with
// a temporary pointer it should be used within the same expression.
kv::Collection& coleccion(const kv::CollectionPtr& c)
{
    if (!c)
        throw vb::Error(vb::errObjectNotSet);
    return *c;
}

// The whole trimmed text must be a number: an optional sign, digits, and optionally a point or
// comma with more digits. There are no thousands separators, so "1.234" is one and a fraction and
// gives 1. Blank text does not match and raises a type mismatch.
std::int32_t lngEnteroTexto(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d+)(?:[.,](\\d+))?$"));
    const auto m = number.match(vb::Trim(text));
    if (!m.hasMatch())
        throw vb::Error(vb::errTypeMismatch);
    QString digits = m.captured(2);
    if (!m.captured(3).isEmpty())
        digits += QLatin1Char('.') + m.captured(3);
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok)
        throw vb::Error(vb::errTypeMismatch);
    return vb::CLng(m.captured(1) == QLatin1String("-") ? -value : value);
}

QString strTextoValor(const kv::Variant& value)
{
    return vb::Trim(vb::CStr(value));
}

clsDefinicionObjeto::clsDefinicionObjeto()
    : m_Propiedades(kv::Collection::create())
{
}

// The direct way to a row by name, used through columna when a getter has no slot. It raises its
// error inside the getter's trap, so a missing definition shows up under that getter's title.
kv::CollectionPtr clsDefinicionObjeto::fila(const QString& prop) const
{
    auto row = coleccion(m_Propiedades).collection(prop);
    if (!row)
        throw vb::Error(vb::errObjectNotSet);
    return row;
}

QString clsDefinicionObjeto::columna(const QString& prop, const QString& column) const
{
    return fila(prop)->text(column);
}

bool clsDefinicionObjeto::booCargarPropiedad(const kv::CollectionPtr& p_Fila)
{
    vb::Trap trap(QStringLiteral("Cargar Propiedad"), platform::vbInformation);
    trap.step([&] {
        // The row's own CAMPO text becomes its key, so later lookups by property name depend on
        // it. The order of these calls sets the positions that strPropiedad answers.
        const QString campo = coleccion(p_Fila).text(QStringLiteral("CAMPO"));
        coleccion(m_Propiedades).add(p_Fila, campo);
    });
    return trap.ok();
}

namespace {

// Indexed by the Texto values, so the order must follow that enumeration. The same index is the
// column's bit in textosSabidos, a 32-bit mask.
const char* const kColumnasTexto[] = { "TIPO", "TIPO_DATO", "TIPO_EXT", "TIPO_SAL", "MODALIDAD", "TAG", "CAMPO",
                                       "OBLIGATORIO", "ADMITE_NEG", "SUBPARTIDA" };
// Indexed by the Entero values in the same way, with the bits in enterosSabidos.
const char* const kColumnasEntero[] = { "NUM", "LON_EXT", "LON_SAL", "CONTADOR", "CONTADOR_ALTERNATIVO", "PARTIDA",
                                        "DECIMALES" };

} // namespace

// Clearing the two masks is enough to drop the stored texts and numbers, since they are read only
// when their bit is set. A propia of -1 means "not worked out yet", which derivadosEn tests.
void clsDefinicionObjeto::Derivados::olvidar()
{
    textosSabidos = 0;
    enterosSabidos = 0;
    valorDefecto.reset();
    claveDe = 0;
    clave.clear();
    propia = -1;
}

// Brings the slot table in line with the property list and must run before ranura or indice, which
// trust it. A different list or a changed list revision rebuilds everything; a change inside a row
// is left to ranura. A rebuild invalidates every Derivados pointer handed out before. False only
// when there is no list.
bool clsDefinicionObjeto::ranurasAlDia()
{
    if (!m_Propiedades)
        return false;
    if (m_ranurasDe == m_Propiedades && m_ranurasRevision == m_Propiedades->revision())
        return true;
    m_ranuras.clear();
    m_filasRanuras.clear();
    m_indices.clear();
    m_atajos.fill(Atajo());
    // State noted by anotarFilas against an earlier slot table stops matching in mismasFilas once
    // this number moves on.
    ++m_ranurasGeneracion;
    m_ranuras.reserve(static_cast<std::size_t>(m_Propiedades->count()));
    m_filasRanuras.reserve(static_cast<std::size_t>(m_Propiedades->count()));
    for (const kv::Variant& item : *m_Propiedades) {
        // An item that is no collection still takes a slot, with a null row, so that slot i stays
        // the item at position i + 1.
        Derivados d;
        if (item.isObject())
            d.fila = item.toObjectAs<kv::Collection>();
        if (d.fila) {
            // Watching makes the row's changes count in watchedChanges; without it the shortcut in
            // mismasFilas would miss them.
            d.fila->watch();
            d.revision = d.fila->revision();
        }
        // A plain pointer, kept alive by the shared one in m_ranuras, so both vectors must be
        // filled and cleared together. It is taken before the move, which empties d.fila.
        m_filasRanuras.push_back(d.fila.get());
        m_ranuras.push_back(std::move(d));
    }
    m_ranurasDe = m_Propiedades;
    m_ranurasRevision = m_Propiedades->revision();
    return true;
}

clsDefinicionObjeto::Derivados* clsDefinicionObjeto::ranura(int indice)
{
    // The index counts from zero. The -1 that indice gives for an unknown name ends here as a null
    // slot.
    if (indice < 0 || indice >= static_cast<int>(m_ranuras.size()))
        return nullptr;
    Derivados& d = m_ranuras[static_cast<std::size_t>(indice)];
    if (!d.fila)
        return nullptr;
    // A row changed since its values were derived loses them at the next access, and they are read
    // again on demand.
    if (d.revision != d.fila->revision()) {
        d.olvidar();
        d.revision = d.fila->revision();
    }
    return &d;
}

int clsDefinicionObjeto::indice(const QString& prop)
{
    // The very same string as one asked before needs no lookup.
    const auto direccion = reinterpret_cast<std::uintptr_t>(prop.constData());
    // Address and length pick the shortcut entry. Two names that fall on the same entry simply
    // replace each other.
    Atajo& atajo = m_atajos[((direccion >> 4) ^ (direccion >> 10) ^ std::uintptr_t(prop.size())) % m_atajos.size()];
    // The entry's QString shares the caller's buffer, so that address cannot pass to another text
    // while the entry holds it. Empty names are left out because an unused entry also has an empty
    // name.
    if (!prop.isEmpty() && atajo.nombre.constData() == prop.constData() && atajo.nombre.size() == prop.size()
        && atajo.nombre == prop)
        return atajo.indice;
    // A name without a row is remembered as -1 too, so asking for it again does not search the
    // list again.
    int i = -1;
    const auto it = m_indices.constFind(prop);
    if (it != m_indices.constEnd()) {
        i = *it;
    } else {
        // The list matches names without regard to case; its item is then found by address.
        if (const kv::Variant* item = m_Propiedades->find(prop)) {
            int n = 0;
            for (const kv::Variant& v : *m_Propiedades) {
                if (&v == item) {
                    i = n;
                    break;
                }
                ++n;
            }
        }
        // Unknown names and each spelling in different case get an entry of their own, so the map
        // could grow without end. It is emptied whole at 4096; the shortcuts stay valid because
        // they carry their own index.
        if (m_indices.size() >= 4096)
            m_indices.clear();
        m_indices.insert(prop, i);
    }
    atajo.nombre = prop;
    atajo.indice = i;
    return i;
}

// Null when there is no list, no such name or no row behind it. The getters then read through
// columna, where the error is raised and reported. The pointer should not be kept past a change of
// the list.
clsDefinicionObjeto::Derivados* clsDefinicionObjeto::derivados(const QString& prop)
{
    if (!ranurasAlDia())
        return nullptr;
    return ranura(indice(prop));
}

clsDefinicionObjeto::Derivados* clsDefinicionObjeto::derivadosEn(int position, const QString& prop)
{
    if (!ranurasAlDia())
        return nullptr;
    Derivados* d = ranura(position - 1);
    // The position counts from 1: position 3 looks at slot 2. The test whether the name leads back
    // to this slot is made once and kept in propia until the row changes, so callers must pass
    // that row's own name. When it leads elsewhere, the row found by name is used.
    if (d && d->propia < 0)
        d->propia = indice(prop) == position - 1 ? 1 : 0;
    return d && d->propia == 1 ? d : ranura(indice(prop));
}

// A column is read, trimmed and upper-cased once per row state and then answered from the slot. A
// failure gives "" and leaves the bit unset, so the next call tries again and may show its box
// again. Without a slot nothing is remembered.
QString clsDefinicionObjeto::texto(Derivados* d, const QString& prop, Texto col, const QString& title)
{
    const std::uint32_t bit = 1u << col;
    if (d && (d->textosSabidos & bit))
        return d->textos[col];
    QString result;
    vb::Trap trap(title, platform::vbInformation);
    trap.step([&] {
        const QLatin1String columnaTexto(kColumnasTexto[col]);
        result = vb::UCase(vb::Trim(d ? d->fila->text(columnaTexto) : columna(prop, columnaTexto)));
    });
    if (!trap.ok())
        return QString();
    if (d) {
        d->textos[col] = result;
        d->textosSabidos |= bit;
    }
    return result;
}

// Works as texto does, for whole numbers: a failure answers 0 and is not remembered. A blank
// PARTIDA also gives 0, but as a valid result that is kept.
std::int32_t clsDefinicionObjeto::entero(Derivados* d, const QString& prop, Entero col, const QString& title)
{
    const std::uint32_t bit = 1u << col;
    if (d && (d->enterosSabidos & bit))
        return d->enteros[col];
    std::int32_t result = 0;
    vb::Trap trap(title, platform::vbInformation);
    trap.step([&] {
        const QLatin1String columnaTexto(kColumnasEntero[col]);
        const QString text = vb::Trim(d ? d->fila->text(columnaTexto) : columna(prop, columnaTexto));
        // An empty box number is no box; every other column must hold a number.
        if (col != ePARTIDA || !text.isEmpty())
            result = lngEnteroTexto(vb::UCase(text));
    });
    if (!trap.ok())
        return 0;
    if (d) {
        d->enteros[col] = result;
        d->enterosSabidos |= bit;
    }
    return result;
}

// The text arrives trimmed and upper-cased, so the mark must be given in capitals: a stored " s "
// matches "S". A blank or unreadable column is simply not marked.
bool clsDefinicionObjeto::getterMarca(const QString& prop, Texto col, const char* mark, const QString& title)
{
    return texto(derivados(prop), prop, col, title) == QLatin1String(mark);
}

std::int32_t clsDefinicionObjeto::lngNumero(const QString& prop)
{
    return entero(derivados(prop), prop, eNUM, QStringLiteral("Longitud del campo"));
}

std::int32_t clsDefinicionObjeto::lngLongitudExterna(const QString& prop)
{
    return entero(derivados(prop), prop, eLON_EXT, QStringLiteral("Longitud externa del campo"));
}

std::int32_t clsDefinicionObjeto::lngLongitudSalida(const QString& prop)
{
    return entero(derivados(prop), prop, eLON_SAL, QStringLiteral("Longitud salida del campo"));
}

std::int32_t clsDefinicionObjeto::lngContador(const QString& prop)
{
    return entero(derivados(prop), prop, eCONTADOR, QStringLiteral("Contador"));
}

std::int32_t clsDefinicionObjeto::lngContadorAlternativo(const QString& prop)
{
    return entero(derivados(prop), prop, eCONTADOR_ALTERNATIVO, QStringLiteral("Contador"));
}

QString clsDefinicionObjeto::strTipoMemoria(const QString& prop)
{
    return texto(derivados(prop), prop, tTIPO, QStringLiteral("Tipo Memoria"));
}

QString clsDefinicionObjeto::strTipoDato(const QString& prop)
{
    return texto(derivados(prop), prop, tTIPO_DATO, QStringLiteral("Tipo Dato"));
}

QString clsDefinicionObjeto::strTipoExterno(const QString& prop)
{
    return texto(derivados(prop), prop, tTIPO_EXT, QStringLiteral("Tipo Externo"));
}

QString clsDefinicionObjeto::strTipoSalida(const QString& prop)
{
    return texto(derivados(prop), prop, tTIPO_SAL, QStringLiteral("Tipo Salida"));
}

QString clsDefinicionObjeto::strModalidad(const QString& prop)
{
    return texto(derivados(prop), prop, tMODALIDAD, QStringLiteral("Modalidad"));
}

QString clsDefinicionObjeto::strTag(const QString& prop)
{
    return texto(derivados(prop), prop, tTAG, QStringLiteral("Tag"));
}

// Answers the name trimmed and upper-cased, whereas ObtenerListaPropiedades gives it as stored.
// Positions count from 1.
QString clsDefinicionObjeto::strPropiedad(std::int16_t position)
{
    // A row at the position answers from its slot; anything else takes the trapped path below.
    Derivados* d = ranurasAlDia() ? ranura(position - 1) : nullptr;
    if (d && (d->textosSabidos & (1u << tCAMPO)))
        return d->textos[tCAMPO];
    QString result;
    vb::Trap trap(QStringLiteral("Propiedad"), platform::vbInformation);
    trap.step([&] {
        auto row = coleccion(m_Propiedades).collection(position);
        result = vb::UCase(vb::Trim(coleccion(row).text(QLatin1String(kColumnasTexto[tCAMPO]))));
    });
    if (!trap.ok())
        return QString();
    if (d) {
        d->textos[tCAMPO] = result;
        d->textosSabidos |= 1u << tCAMPO;
    }
    return result;
}

bool clsDefinicionObjeto::booObligatorio(const QString& prop)
{
    return getterMarca(prop, tOBLIGATORIO, "S", QStringLiteral("Obligatorio"));
}

bool clsDefinicionObjeto::booAdmiteNegativo(const QString& prop)
{
    return getterMarca(prop, tADMITE_NEG, "S", QStringLiteral("Admite Negativo"));
}

bool clsDefinicionObjeto::booSubPartida(const QString& prop)
{
    return getterMarca(prop, tSUBPARTIDA, "X", QStringLiteral("SubPartida"));
}

QString clsDefinicionObjeto::strDescripcion(const QString& prop, const QString& idioma)
{
    QString result;
    vb::Trap trap(QStringLiteral("Descripcion"), platform::vbInformation);
    trap.step([&] {
        const bool euskera = vb::UCase(vb::Trim(idioma)) == QLatin1String("E");
        // Read from the row at each call, without a slot, and returned as stored: neither trimmed
        // nor upper-cased.
        result = columna(prop, euskera ? QStringLiteral("DES_EUS") : QStringLiteral("DES_CAS"));
    });
    return trap.ok() ? result : QString();
}

std::int32_t clsDefinicionObjeto::lngPartida(const QString& prop)
{
    return entero(derivados(prop), prop, ePARTIDA, QStringLiteral("Partida"));
}

// Kept apart from entero because it reads more loosely: vb::Val takes the leading number, so "2
// dec" gives 2 where lngEnteroTexto would raise a mismatch, and a blank column is 0. The result
// fits 16 bits, so the cast from the slot loses nothing.
std::int16_t clsDefinicionObjeto::decimales(Derivados* d, const QString& prop)
{
    const std::uint32_t bit = 1u << eDECIMALES;
    if (d && (d->enterosSabidos & bit))
        return static_cast<std::int16_t>(d->enteros[eDECIMALES]);
    std::int16_t result = 0;
    vb::Trap trap(QStringLiteral("Decimales"), platform::vbInformation);
    trap.step([&] {
        const QLatin1String columnaTexto(kColumnasEntero[eDECIMALES]);
        const QString text = vb::Trim(d ? d->fila->text(columnaTexto) : columna(prop, columnaTexto));
        if (!text.isEmpty())
            result = vb::CInt(vb::Val(text));
    });
    if (!trap.ok())
        return 0;
    if (d) {
        d->enteros[eDECIMALES] = result;
        d->enterosSabidos |= bit;
    }
    return result;
}

std::int16_t clsDefinicionObjeto::intDecimales(const QString& prop)
{
    return decimales(derivados(prop), prop);
}

kv::Variant clsDefinicionObjeto::varValorDefecto(const QString& prop)
{
    return valorDefecto(derivados(prop), prop);
}

// Reads VAL_DEF according to the property's type. A blank text gives zero for LNG and CUR, false
// for BOO and "" for STR. For BOO only a capital "S" is true, since this text is trimmed but not
// upper-cased. An unknown type or a failure gives an empty text.
kv::Variant clsDefinicionObjeto::valorDefecto(Derivados* d, const QString& prop)
{
    if (d && d->valorDefecto)
        return *d->valorDefecto;
    kv::Variant result = QString();
    // A value computed without any call that may show a box is kept for the next time.
    bool guardar = false;
    vb::Trap trap(QStringLiteral("Valor por defecto"), platform::vbInformation);
    trap.step([&] {
        const QString text = vb::Trim(d ? d->fila->text(QStringLiteral("VAL_DEF")) : columna(prop, QStringLiteral("VAL_DEF")));
        const QString tipo = texto(d, prop, tTIPO, QStringLiteral("Tipo Memoria"));
        // A CUR default with a text is worked out at each call and not kept. booCrearObjeto builds
        // its template only from kept defaults, so one such property makes every creation go row
        // by row.
        guardar = tipo == QLatin1String("LNG") || tipo == QLatin1String("BOO") || tipo == QLatin1String("STR")
            || (tipo == QLatin1String("CUR") && text.isEmpty());
        if (tipo == QLatin1String("CUR"))
            result = text.isEmpty() ? kv::Currency() : fcc::curCurrencyBAS_MEM(text, decimales(d, prop));
        else if (tipo == QLatin1String("LNG"))
            result = text.isEmpty() ? std::int32_t(0) : vb::CLng(vb::Val(text));
        else if (tipo == QLatin1String("BOO"))
            result = text == QLatin1String("S");
        else if (tipo == QLatin1String("STR"))
            result = text;
        else
            result = QString();
    });
    if (!trap.ok())
        return kv::Variant(QString());
    if (d && guardar)
        d->valorDefecto = result;
    return result;
}

// Notes the state that mismasFilas compares later. It reads m_filasRanuras as it stands, so the
// slot table must be up to date when this is called.
void clsDefinicionObjeto::anotarFilas(EstadoFilas& estado) const
{
    estado.generacion = m_ranurasGeneracion;
    estado.revisiones.clear();
    for (const kv::Collection* fila : m_filasRanuras)
        estado.revisiones.push_back(fila ? fila->revision() : 0);
    estado.cambios = kv::Collection::watchedChanges();
}

bool clsDefinicionObjeto::mismasFilas(const EstadoFilas& estado)
{
    // Generation 0 stands for "nothing noted" and does not match. ranurasAlDia must come before
    // the generation test, because it may rebuild the table and raise the number.
    if (estado.generacion == 0 || !ranurasAlDia() || estado.generacion != m_ranurasGeneracion
        || estado.revisiones.size() != m_filasRanuras.size())
        return false;
    // The slot table's rows are watched: no watched change since they were last found as noted
    // leaves them so, without reading each row.
    const std::uint64_t cambios = kv::Collection::watchedChanges();
    if (estado.cambios == cambios)
        return true;
    // The count of watched changes is common to all watched collections, so a change in another
    // definition also leads here. The revisions then settle whether these rows are the same, and
    // noting the new count lets the next call take the short way again.
    for (std::size_t i = 0; i < m_filasRanuras.size(); ++i)
        if ((m_filasRanuras[i] ? m_filasRanuras[i]->revision() : 0) != estado.revisiones[i])
            return false;
    estado.cambios = cambios;
    return true;
}

const std::vector<PropiedadEtiquetada>* clsDefinicionObjeto::propiedadesEtiquetadas()
{
    if (!ranurasAlDia())
        return nullptr;
    if (mismasFilas(m_etiquetadasDe))
        return &m_etiquetadas;
    // Built aside and moved in only when complete, so an error halfway leaves no partial list. No
    // trap is used here: a row that cannot be read gives null without a box.
    std::vector<PropiedadEtiquetada> lista;
    try {
        for (const kv::Variant& item : *m_Propiedades) {
            const auto row = item.toObjectAs<kv::Collection>();
            PropiedadEtiquetada p;
            p.nombre = coleccion(row).text(QStringLiteral("CAMPO"));
            // The columns are read through the name, as the getters do, and not from the row at
            // hand. A row without a tag is passed over before its counter is read, so a blank
            // counter matters only on tagged rows, where it raises an error and no list is given.
            p.tag = vb::UCase(vb::Trim(columna(p.nombre, QStringLiteral("TAG"))));
            if (p.tag.isEmpty())
                continue;
            p.contador = lngEnteroTexto(vb::UCase(vb::Trim(columna(p.nombre, QStringLiteral("CONTADOR")))));
            if (p.contador > 0) {
                p.clave = kv::key(p.contador);
                lista.push_back(std::move(p));
            }
        }
    } catch (const std::exception&) {
        // Forgetting the noted state makes the next call try again. The counter moves on after a
        // failure as well as after a new list.
        m_etiquetadasDe = EstadoFilas();
        ++m_etiquetadasNotas;
        return nullptr;
    }
    m_etiquetadas = std::move(lista);
    anotarFilas(m_etiquetadasDe);
    ++m_etiquetadasNotas;
    return &m_etiquetadas;
}

void clsDefinicionObjeto::ObtenerListaPropiedades(const kv::CollectionPtr& p_Lista)
{
    if (!p_Lista)
        return;
    try {
        // The caller's own list is emptied and refilled. An error on the way leaves it with the
        // names added so far.
        while (p_Lista->count() > 0)
            p_Lista->remove(1);
        for (const kv::Variant& item : coleccion(m_Propiedades)) {
            auto row = item.toObjectAs<kv::Collection>();
            p_Lista->add(coleccion(row).text(QStringLiteral("CAMPO")));
        }
    } catch (const std::exception&) {
        // Errors are passed over without a message, as the list is only informative.
    }
}

// True when no row has changed since the template was noted and it has one entry for each slot.
bool clsDefinicionObjeto::plantillaAlDia()
{
    return mismasFilas(m_plantillaDe) && m_plantilla.size() == m_ranuras.size();
}

bool clsDefinicionObjeto::booCreacionSinCajas()
{
    return plantillaAlDia();
}

// Answers only what the slot already knows: it reads no column and shows no box, and null means
// "not read yet". The pointer leads into the slot, so it should be used at once, before the list
// or the row changes.
const QString* clsDefinicionObjeto::tipoMemoriaSabido(const QString& prop)
{
    const Derivados* d = derivados(prop);
    return d && (d->textosSabidos & (1u << tTIPO)) ? &d->textos[tTIPO] : nullptr;
}

// As tipoMemoriaSabido, for the NUM column.
const std::int32_t* clsDefinicionObjeto::numeroSabido(const QString& prop)
{
    const Derivados* d = derivados(prop);
    return d && (d->enterosSabidos & (1u << eNUM)) ? &d->enteros[eNUM] : nullptr;
}

// Fills the instance with one default per property, keyed by CAMPO. The first run reads the rows
// and, if nothing went wrong, leaves a template and a prototype; later runs copy those until a row
// changes. With blank LNG, STR and BOO rows, the first call adds 0, "" and false, and the second
// copies the same three items.
bool clsDefinicionObjeto::booCrearObjeto(const Instancia& p_Objeto)
{
    const QString title = QStringLiteral("Crear Objeto");
    vb::Trap trap(title, platform::vbInformation);
    // Rows unchanged since a run that raised no error, the template's keys unique (they all went
    // into an empty instance): the copy replaces what the instance held, in place when the
    // instance was made from the template before.
    if (p_Objeto && plantillaAlDia() && m_prototipo.count() == static_cast<int>(m_plantilla.size())) {
        trap.step([&] { p_Objeto->copyFrom(m_prototipo); });
        return trap.ok();
    }
    // A null instance raises its error here and ends the method, so the code below can use
    // p_Objeto without testing it.
    if (!trap.step([&] {
            auto& instancia = coleccion(p_Objeto);
            while (instancia.count() > 0)
                instancia.remove(1);
        }))
        return false;
    // Rows unchanged since a run that raised no error: the same items, added the same way.
    if (plantillaAlDia()) {
        // Reached when the prototype does not match the template in size, as after an exception
        // that cleared it while it was being filled.
        for (const Defecto& e : m_plantilla)
            trap.step([&] { p_Objeto->add(e.valor, e.campo); });
        return trap.ok();
    }
    // Without a list there are no rows: the error is raised once, the loop does not run and the
    // answer is false.
    const int rows = m_Propiedades ? m_Propiedades->count() : 0;
    if (!m_Propiedades)
        trap.step([] { throw vb::Error(vb::errObjectNotSet); });
    // The run is kept as the template when every row gave its name, a known type and a kept
    // default (none of which can have shown a box), and every item went in.
    std::vector<Defecto> plantilla;
    bool limpia = ranurasAlDia() && static_cast<int>(m_ranuras.size()) == rows;
    for (int i = 1; i <= rows; ++i) {
        trap.step([&] {
            const QString campo = coleccion(m_Propiedades->collection(i)).text(QStringLiteral("CAMPO"));
            // The slot at the position is the row just read; the name's own row is looked up as before.
            Derivados* d = derivados(campo);
            const QString tipo = texto(d, campo, tTIPO, QStringLiteral("Tipo Memoria"));
            if (tipo == QLatin1String("LNG") || tipo == QLatin1String("CUR") || tipo == QLatin1String("BOO")
                || tipo == QLatin1String("STR")) {
                const kv::Variant valor = valorDefecto(d, campo);
                // An item that cannot be added, such as one with a repeated name, fails this step
                // only. The remaining rows are still added, but the answer is false and no
                // template is made.
                p_Objeto->add(valor, campo);
                // The name must lead back to the slot at this position. If a row's CAMPO now names
                // another row, the default came from that other row, and the run is not kept.
                if (limpia && d && d == ranura(i - 1) && d->valorDefecto)
                    plantilla.push_back({ campo, valor });
                else
                    limpia = false;
            } else {
                // A property of unknown type is left out of the instance. Without a template the
                // rows are read again next time, so the box appears at each creation.
                limpia = false;
                platform::MsgBox(QStringLiteral("Propiedad de tipo desconocido '") + tipo + QLatin1Char('\''),
                                 platform::vbInformation, title);
            }
        });
    }
    // The slot table is checked once more because anotarFilas takes its generation and row
    // revisions from it.
    if (limpia && trap.ok() && ranurasAlDia()) {
        m_plantilla = std::move(plantilla);
        anotarFilas(m_plantillaDe);
        // The instance holds the template's items and nothing else. The prototype's keys and texts
        // are permanent, so that the instances copied from it take and drop them without counting.
        try {
            m_prototipo.clear();
            m_prototipo.reserve(p_Objeto->count());
            for (int i = 1; i <= p_Objeto->count(); ++i) {
                const kv::Variant& valor = p_Objeto->item(i);
                m_prototipo.add(valor.isString() ? kv::Variant(kv::permanentText(valor.toString())) : valor,
                    kv::permanentText(p_Objeto->keyAt(i)));
            }
        } catch (const std::exception&) {
            // An empty prototype no longer matches the template's count, so later runs add the
            // items one by one from the template, which stays valid.
            m_prototipo.clear();
        }
    }
    return trap.ok();
}

} // namespace gobj
