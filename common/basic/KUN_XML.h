// Texts of the XML files this system writes: the markup characters of a value escaped once on
// writing and restored on reading, so a name holding "&", "<" or ">" still gives well-formed XML.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

namespace kun {

// The entity that stands for a character in an escaped value, or an empty view when the character
// stands for itself: "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;".
constexpr QLatin1StringView entidadXML(QChar c)
{
    switch (c.unicode()) {
    case '&': return QLatin1StringView("&amp;");
    case '<': return QLatin1StringView("&lt;");
    case '>': return QLatin1StringView("&gt;");
    default: return {};
    }
}

// The escaping of strEscaparXML, for writers that put the result straight into their own output:
// calls texto(QStringView) for each run of characters kept as they are and entidad(QLatin1StringView)
// for each entity, in the order of the text.
template <class Texto, class Entidad>
void EscaparXML(QStringView text, Texto&& texto, Entidad&& entidad)
{
    qsizetype desde = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QLatin1StringView e = entidadXML(text[i]);
        if (e.isEmpty())
            continue;
        if (i > desde)
            texto(text.mid(desde, i - desde));
        entidad(e);
        desde = i + 1;
    }
    if (desde < text.size())
        texto(text.mid(desde));
}

// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;"; every other character unchanged.
QString strEscaparXML(const QString& text);
// The five predefined entities back to their characters, in one pass (so "&amp;lt;" gives
// "&lt;"); any other "&" is left as it is.
QString strDesescaparXML(const QString& text);

} // namespace kun
