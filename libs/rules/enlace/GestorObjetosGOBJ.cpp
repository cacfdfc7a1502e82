// The program's object manager seen through the rules' interface.
#include "GestorObjetosGOBJ.h"

#include <algorithm>

namespace gesval {

namespace {

const QString kCampo = QStringLiteral("CAMPO");
const QString kTipo = QStringLiteral("TIPO");
const QString kObligatorio = QStringLiteral("OBLIGATORIO");

// The collection a value holds; nullptr for any other value.
const kv::Collection* coleccionDe(const kv::Variant* v)
{
    if (!v || !v->isObject())
        return nullptr;
    return dynamic_cast<const kv::Collection*>(v->toObject().get());
}

bool esTexto(const kv::Variant* v) { return v && v->isString(); }

// Equal texts (QString's ==), compared in place: the names compared here are short, and a call
// to the general comparison costs more than comparing them.
inline bool mismoTexto(const QString& a, const QString& b)
{
    const qsizetype n = a.size();
    if (n != b.size())
        return false;
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    if (x == y)
        return true;
    for (qsizetype i = 0; i < n; ++i)
        if (x[i] != y[i])
            return false;
    return true;
}

// Whether the text asked is the one held, known by its buffer: the same characters of one buffer
// that the holder shares cannot have changed since (a write would have copied them first).
inline bool mismoBuffer(const QString& guardado, const QString& pedido)
{
    return guardado.data_ptr().isSharedWith(pedido.data_ptr()) && guardado.constData() == pedido.constData()
        && guardado.size() == pedido.size();
}

} // namespace

inline bool GestorObjetosGOBJ::Ultima::conoce(const QString& nombre) const
{
    return lista && (mismoBuffer(objeto, nombre) || mismoBuffer(otro, nombre));
}

bool GestorObjetosGOBJ::Propiedad::deSuTipo(const kv::Variant& valor) const
{
    // A value of one of the four memory types, of that type.
    using T = gobj::TipoMemoria;
    return (tipoMemoria == T::CUR || tipoMemoria == T::LNG || tipoMemoria == T::STR)
        && gobj::booTipoAdmitido(tipoMemoria, valor);
}

bool GestorObjetosGOBJ::Propiedad::admite(const kv::Variant& valor) const
{
    return gobj::booTipoAdmitido(tipoMemoria, valor);
}

inline bool GestorObjetosGOBJ::vigente(const Lista& l) const
{
    return l.definidas && l.objetos == m_gestor->Objetos() && l.objetos->revision() == l.revisionObjetos
        && l.definicion->Propiedades() == l.filas && l.filas->revision() == l.revisionFilas;
}

bool GestorObjetosGOBJ::construir(const QString& objeto, Lista& l) const
{
    l = Lista();
    // Each condition below is one the manager's getters would raise an error on: the list is
    // kept only when the definition answers every property without one.
    const kv::CollectionPtr& objetos = m_gestor->Objetos();
    const gobj::DefinicionPtr definicion = m_gestor->definicionSinError(objeto);
    if (!objetos || !definicion || !definicion->Propiedades())
        return false;
    const kv::CollectionPtr& filas = definicion->Propiedades();
    auto definidas = std::make_shared<std::vector<PropiedadDefinida>>();
    for (const kv::Variant& v : *filas) {
        const kv::CollectionPtr fila = v.isObject() ? v.toObjectAs<kv::Collection>() : nullptr;
        if (!fila)
            return false;
        const kv::Variant* campo = fila->find(kCampo);
        if (!esTexto(campo) || coleccionDe(filas->find(campo->toString())) != fila.get()
            || !esTexto(fila->find(kTipo)) || !esTexto(fila->find(kObligatorio)))
            return false;
        const QString nombre = campo->toString();
        Propiedad p;
        p.fila = fila;
        p.revision = fila->revision();
        p.tipoMemoria = gobj::tipoMemoria(definicion->strTipoMemoria(nombre));
        p.obligatorio = definicion->booObligatorio(nombre);
        l.porFila.emplace(fila.get(), static_cast<int>(l.propiedades.size()));
        definidas->push_back({nombre, p.obligatorio});
        l.propiedades.push_back(std::move(p));
    }
    l.objetos = objetos;
    l.revisionObjetos = objetos->revision();
    l.definicion = definicion;
    l.filas = filas;
    l.revisionFilas = filas->revision();
    l.definidas = std::move(definidas);
    return true;
}

GestorObjetosGOBJ::Lista* GestorObjetosGOBJ::lista(const QString& objeto)
{
    // The rules ask for one object many times in a row, going round a few of them (a party's
    // instances and its filer's).
    if (!m_ultimas[0].conoce(objeto)) {
        const std::size_t k = ultima(objeto);
        if (k < m_ultimas.size()) {
            std::rotate(m_ultimas.begin(), m_ultimas.begin() + static_cast<std::ptrdiff_t>(k),
                m_ultimas.begin() + static_cast<std::ptrdiff_t>(k) + 1);
        } else {
            // Names kept are copies of their own: a text over someone else's memory may change.
            auto it = m_listas.find(objeto);
            if (it == m_listas.end())
                it = m_listas.try_emplace(QString(objeto.constData(), objeto.size())).first;
            std::move_backward(m_ultimas.begin(), m_ultimas.end() - 1, m_ultimas.end());
            m_ultimas[0] = Ultima { &it->second, it->first, {} };
        }
        // The text asked, when it owns its buffer, is known by it next time; the buffer known
        // before is kept too, as callers holding the name in two texts take turns.
        Ultima& u = m_ultimas[0];
        if (objeto.data_ptr().isMutable() && !u.conoce(objeto)) {
            u.otro = std::move(u.objeto);
            u.objeto = objeto;
        }
    }
    Lista& l = *m_ultimas[0].lista;
    if (vigente(l) || construir(objeto, l))
        return &l;
    return nullptr;
}

inline std::size_t GestorObjetosGOBJ::grupoDe(const QString& nombre)
{
    // The address's bits mixed, so that texts laid out one after the other spread over the table;
    // a name has a group of places, so that a few names meeting there do not drive each other out.
    const auto direccion = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(nombre.constData()));
    constexpr std::size_t grupos = Lista::kRecientes / Lista::kPlazas;
    static_assert(grupos == 256);
    return ((direccion * 0x9E3779B97F4A7C15ull) >> 56) * Lista::kPlazas;
}

std::size_t GestorObjetosGOBJ::ultima(const QString& objeto) const
{
    // Known by a buffer kept for it, or else by its very text (the lists are keyed by it).
    for (std::size_t k = 0; k < m_ultimas.size(); ++k)
        if (m_ultimas[k].conoce(objeto))
            return k;
    for (std::size_t k = 0; k < m_ultimas.size(); ++k)
        if (m_ultimas[k].lista && mismoTexto(objeto, m_ultimas[k].objeto))
            return k;
    return m_ultimas.size();
}

const GestorObjetosGOBJ::Propiedad* GestorObjetosGOBJ::propiedad(const QString& objeto, const QString& nombre)
{
    // The usual ask answered without the full lookup: one of the objects asked last and a name
    // kept in its group, the lists and the row unchanged. A name owning its buffer is known by
    // it, any other (a literal, or a text over someone else's memory) by its very text, as the
    // full lookup compares it. The places of a group never hold equal names, so the name met at
    // one of them is the one the full lookup finds there, and that lookup changes nothing the
    // answer depends on when it finds it so (only the order of the objects asked last and which
    // buffers it knows next time).
    const std::size_t k = ultima(objeto);
    if (k < m_ultimas.size() && vigente(*m_ultimas[k].lista)) {
        const Lista& l = *m_ultimas[k].lista;
        const bool nombrePropio = nombre.data_ptr().isMutable();
        const std::size_t grupo = grupoDe(nombre);
        for (std::size_t i = grupo; i < grupo + Lista::kPlazas; ++i) {
            const Lista::Reciente& r = l.recientes[i];
            if (r.nombre.isEmpty())
                break;
            if (!(nombrePropio ? mismoBuffer(r.nombre, nombre) : mismoTexto(r.nombre, nombre)))
                continue;
            if (r.posicion < 0)
                return nullptr;
            const Propiedad& p = l.propiedades[static_cast<std::size_t>(r.posicion)];
            if (p.fila->revision() == p.revision)
                return &p;
            break;
        }
    }
    return propiedadBuscada(objeto, nombre);
}

const GestorObjetosGOBJ::Propiedad* GestorObjetosGOBJ::propiedadBuscada(const QString& objeto, const QString& nombre)
{
    Lista* l = lista(objeto);
    if (!l)
        return nullptr;
    // The name's entry: the row the definition reaches by this name, as its getters look it up.
    // Kept names are copies of their own: a text over someone else's memory may change.
    const auto entrada = [&] {
        auto it = l->porNombre.constFind(nombre);
        if (it == l->porNombre.constEnd()) {
            const auto fila = l->porFila.find(coleccionDe(l->filas->find(nombre)));
            it = l->porNombre.insert(QString(nombre.constData(), nombre.size()),
                                     fila == l->porFila.end() ? -1 : fila->second);
        }
        return it;
    };
    int posicion = -1;
    if (nombre.isEmpty()) {
        // Not kept among the recent names, where it would read as an empty place.
        posicion = *entrada();
    } else {
        // The places of a group are filled from the first: the first empty one ends the search.
        const std::size_t grupo = grupoDe(nombre);
        const std::size_t fin = grupo + Lista::kPlazas;
        const auto esta
            = [&](const Lista::Reciente& r) { return mismoBuffer(r.nombre, nombre) || mismoTexto(r.nombre, nombre); };
        std::size_t i = grupo;
        while (i < fin && !l->recientes[i].nombre.isEmpty() && !esta(l->recientes[i]))
            ++i;
        if (i == fin || l->recientes[i].nombre.isEmpty()) {
            // A new name takes the first place of the group; the others move one place on, the
            // last one leaving the group when it is full.
            for (std::size_t j = std::min(i, fin - 1); j > grupo; --j)
                l->recientes[j] = std::move(l->recientes[j - 1]);
            const auto it = entrada();
            l->recientes[grupo] = { nombre.data_ptr().isMutable() ? nombre : it.key(), *it };
            i = grupo;
        } else if (l->recientes[i].nombre.constData() != nombre.constData() && nombre.data_ptr().isMutable()) {
            // The same name in another buffer of its own: that buffer is known next time.
            l->recientes[i].nombre = nombre;
        }
        posicion = l->recientes[i].posicion;
    }
    if (posicion < 0)
        return nullptr;
    const Propiedad& p = l->propiedades[static_cast<std::size_t>(posicion)];
    if (p.fila->revision() == p.revision)
        return &p;
    // The row changed since its answers were taken: take them again.
    return construir(objeto, *l) ? propiedadBuscada(objeto, nombre) : nullptr;
}

const kv::Variant* GestorObjetosGOBJ::valorDe(const Propiedad& p, const QString& nombre,
                                             const kv::Collection& instancia)
{
    // The instances of one object hold their properties in one order: the place where the last
    // one held this property is looked at first.
    return gobj::valorVisto(instancia, nombre, p.vista);
}

const kv::Variant* GestorObjetosGOBJ::leido(const QString& objeto, const QString& propiedad,
                                            const kv::Variant& variable, const kv::CollectionPtr& instancia)
{
    if (instancia)
        if (const Propiedad* p = this->propiedad(objeto, propiedad); p && p->admite(variable))
            return valorDe(*p, propiedad, *instancia);
    return nullptr;
}

bool GestorObjetosGOBJ::RecuperarValor(const QString& objeto, const QString& propiedad, kv::Variant& valor,
                                       const kv::CollectionPtr& instancia)
{
    // The manager's read when it would show no message.
    if (const kv::Variant* v = leido(objeto, propiedad, valor, instancia)) {
        valor = *v;
        return false;
    }
    return m_gestor->RecuperarValor(objeto, propiedad, valor, instancia);
}

bool GestorObjetosGOBJ::booErrorDatoObligatorio(const QString& objeto, const QString& propiedad,
                                                const kv::CollectionPtr& instancia)
{
    // With the mandatory flag known, what is left of the manager's test is its empty test.
    if (const Propiedad* p = this->propiedad(objeto, propiedad)) {
        if (!p->obligatorio)
            return false;
        // A stored value of the property's own type is tested as the manager's empty test would
        // test it, without a message to show; anything else goes to that test.
        if (instancia && p->tipoMemoria != gobj::TipoMemoria::BOO)
            if (const kv::Variant* v = valorDe(*p, propiedad, *instancia); v && p->deSuTipo(*v))
                return gobj::booValorVacio(p->tipoMemoria, *v);
        return m_gestor->booVacio(objeto, propiedad, instancia);
    }
    return m_gestor->booErrorDatoObligatorio(objeto, propiedad, instancia);
}

const QString* GestorObjetosGOBJ::textoLeido(const QString& objeto, const QString& propiedad,
                                             const kv::CollectionPtr& instancia)
{
    static const kv::Variant variable{QString()};
    static const QString vacio;
    if (const kv::Variant* v = leido(objeto, propiedad, variable, instancia))
        return v->isString() ? &v->toString() : &vacio;
    return nullptr;
}

QString GestorObjetosGOBJ::strLeer(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& instancia)
{
    if (const QString* t = textoLeido(objeto, propiedad, instancia))
        return *t;
    kv::Variant v{QString()};
    m_gestor->RecuperarValor(objeto, propiedad, v, instancia);
    return v.isString() ? v.toString() : QString();
}

std::int32_t GestorObjetosGOBJ::lngLeer(const QString& objeto, const QString& propiedad,
                                        const kv::CollectionPtr& instancia)
{
    // The value RecuperarValor would copy into the variable, read where it is.
    static const kv::Variant variable{std::int32_t(0)};
    if (const kv::Variant* v = leido(objeto, propiedad, variable, instancia))
        return v->toLong();
    kv::Variant v{std::int32_t(0)};
    m_gestor->RecuperarValor(objeto, propiedad, v, instancia);
    return v.toLong();
}

kv::Currency GestorObjetosGOBJ::curLeer(const QString& objeto, const QString& propiedad,
                                        const kv::CollectionPtr& instancia)
{
    static const kv::Variant variable{kv::Currency()};
    if (const kv::Variant* v = leido(objeto, propiedad, variable, instancia))
        return v->toCurrency();
    kv::Variant v{kv::Currency()};
    m_gestor->RecuperarValor(objeto, propiedad, v, instancia);
    return v.toCurrency();
}

const kv::Variant* GestorObjetosGOBJ::valor(const QString& objeto, const QString& propiedad,
                                            const kv::Collection& instancia)
{
    if (const Propiedad* p = this->propiedad(objeto, propiedad))
        return valorDe(*p, propiedad, instancia);
    return instancia.find(propiedad);
}

void GestorObjetosGOBJ::ObtenerListaPropiedades(const QString& objeto, const kv::CollectionPtr& lista)
{
    m_gestor->ObtenerListaPropiedades(objeto, lista);
}

std::int32_t GestorObjetosGOBJ::lngNumero(const QString& objeto, const QString& propiedad)
{
    return m_gestor->lngNumero(objeto, propiedad);
}

PropiedadesDefinidas GestorObjetosGOBJ::propiedadesDefinidas(const QString& objeto)
{
    Lista* l = lista(objeto);
    if (!l)
        return nullptr;
    // The names come from every row: any row changed since makes the list again.
    for (const Propiedad& p : l->propiedades)
        if (p.fila->revision() != p.revision)
            return construir(objeto, *l) ? l->definidas : nullptr;
    return l->definidas;
}

} // namespace gesval
