// TextosVistos: a flat table of distinct texts.
#include "TextosVistos.h"

#include <QHash>

namespace tercio {

namespace {

std::uint32_t hashTexto(const QString& texto)
{
    return static_cast<std::uint32_t>(qHash(QStringView(texto), 0));
}

} // namespace

void TextosVistos::reservar(std::size_t textos)
{
    std::size_t casillas = 16;
    while (casillas < textos * 2)
        casillas *= 2;
    if (casillas > m_casillas.size())
        crecer(casillas);
    m_textos.reserve(textos);
}

void TextosVistos::crecer(std::size_t casillas)
{
    std::vector<Casilla> antes;
    antes.swap(m_casillas);
    m_casillas.resize(casillas);
    const std::size_t mascara = casillas - 1;
    for (const Casilla& c : antes) {
        if (c.texto == 0)
            continue;
        std::size_t i = c.hash & mascara;
        while (m_casillas[i].texto != 0)
            i = (i + 1) & mascara;
        m_casillas[i] = c;
    }
}

bool TextosVistos::insertar(const QString& texto)
{
    if ((m_cantidad + 1) * 2 > m_casillas.size())
        crecer(m_casillas.empty() ? 16 : m_casillas.size() * 2);
    const std::uint32_t hash = hashTexto(texto);
    const std::size_t mascara = m_casillas.size() - 1;
    for (std::size_t i = hash & mascara;; i = (i + 1) & mascara) {
        Casilla& c = m_casillas[i];
        if (c.texto == 0) {
            m_textos.push_back(texto);
            c.hash = hash;
            c.texto = static_cast<std::uint32_t>(m_textos.size());
            ++m_cantidad;
            return true;
        }
        if (c.hash == hash && m_textos[c.texto - 1] == texto)
            return false;
    }
}

} // namespace tercio
