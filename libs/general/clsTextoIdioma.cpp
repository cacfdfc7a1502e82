// One text per language code.
#include "clsTextoIdioma.h"

#include "core/Error.h"
#include "core/vb.h"

namespace eg41 {

void clsTextoIdioma::Add(const QString& p_strIdioma, const QString& p_strTexto)
{
    if (!m_textos)
        m_textos = kv::Collection::create();
    // The key is checked beforehand, so a repeated language leaves the first text alone and add
    // never meets a duplicate. An empty code stores nothing.
    if (p_strIdioma.isEmpty() || m_textos->contains(p_strIdioma))
        return;
    m_textos->add(kv::Variant(vb::Trim(p_strTexto)), p_strIdioma);
}

std::int16_t clsTextoIdioma::intCount() const { return m_textos ? static_cast<std::int16_t>(m_textos->count()) : 0; }

QString clsTextoIdioma::strTexto(const QString& p_strIdioma) const
{
    // Checking first makes an unknown language read as empty text, without asking the collection
    // for a missing key.
    if (!m_textos || p_strIdioma.isEmpty() || !m_textos->contains(p_strIdioma))
        return {};
    return m_textos->text(p_strIdioma);
}

} // namespace eg41
