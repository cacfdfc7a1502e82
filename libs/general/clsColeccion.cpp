// Keyed collection.
#include "clsColeccion.h"

#include "FuncionesBasicas.h"

#include "core/Error.h"
#include "core/vb.h"

namespace eg41 {

namespace {

// Stands in while no collection exists. It must be one shared static object: begin and end are
// compared with each other, so both have to come from the same container, and that container must
// outlive the loop.
const kv::Collection& emptyCollection()
{
    static const kv::Collection empty;
    return empty;
}

} // namespace

void clsColeccion::Add(const kv::Variant& p_varItem, const QString& p_strClave)
{
    // The collection is created by the first Add; until then the other members treat the null
    // pointer as an empty collection.
    if (!m_colElementos)
        m_colElementos = kv::Collection::create();
    try {
        // Blank keys take the overload without key, so several such items can coexist without
        // counting as duplicates.
        if (FuncionesBasicas::booStrVacio(p_strClave))
            m_colElementos->add(p_varItem);
        else
            m_colElementos->add(p_varItem, p_strClave);
    } catch (const vb::Error&) {
        // a key already present adds nothing
    }
}

int clsColeccion::positionOf(const kv::Variant& keyOrPosition) const
{
    if (!m_colElementos)
        return 0;
    try {
        // Text is always a key, even when it holds digits; only numbers are positions. With three
        // items, 3 gives 3, while 0 and 4 give 0. A number too large for the conversion raises an
        // error, which is caught and also ends as 0.
        if (keyOrPosition.isString())
            return m_colElementos->indexOf(keyOrPosition.toString());
        if (keyOrPosition.isNumeric()) {
            const double position = keyOrPosition.toDouble();
            const int n = vb::CLng(position);
            return n >= 1 && n <= m_colElementos->count() ? n : 0;
        }
    } catch (const vb::Error&) {
    }
    return 0;
}

void clsColeccion::Remove(const kv::Variant& p_varClave)
{
    const int position = positionOf(p_varClave);
    // The position must be tested first: it is 0 when there is no collection, which keeps the null
    // pointer from being used for keyAt.
    if (position == 0 || m_colElementos->keyAt(position).isEmpty())
        return;
    m_colElementos->remove(position);
}

kv::Variant clsColeccion::Item(const kv::Variant& p_varClave) const
{
    const int position = positionOf(p_varClave);
    // A nonzero position implies that the collection exists, so no separate null test is needed.
    return position == 0 ? kv::Variant() : m_colElementos->item(position);
}

QString clsColeccion::strClave(std::int32_t p_lngIndice) const
{
    if (!m_colElementos || p_lngIndice < 1 || p_lngIndice > m_colElementos->count())
        return {};
    return m_colElementos->keyAt(p_lngIndice);
}

std::int32_t clsColeccion::lngIndice(const QString& p_strClave) const
{
    if (!m_colElementos || p_strClave.isEmpty())
        return 0;
    return m_colElementos->indexOf(p_strClave);
}

std::int32_t clsColeccion::lngCount() const { return m_colElementos ? m_colElementos->count() : 0; }

void clsColeccion::Clear() { FuncionesBasicas::lngBorrarColeccion(m_colElementos); }

kv::Collection::const_iterator clsColeccion::begin() const
{
    return m_colElementos ? m_colElementos->begin() : emptyCollection().begin();
}

kv::Collection::const_iterator clsColeccion::end() const
{
    return m_colElementos ? m_colElementos->end() : emptyCollection().end();
}

} // namespace eg41
