#include "KUN_XML.h"

#include <QLatin1StringView>

namespace kun {

namespace {

// The entity that stands for a character in an escaped value, or an empty view when the character
// stands for itself.
QLatin1StringView entidadXML(QChar c)
{
    switch (c.unicode()) {
    case '&': return QLatin1StringView("&amp;");
    case '<': return QLatin1StringView("&lt;");
    case '>': return QLatin1StringView("&gt;");
    default: return {};
    }
}

} // namespace

QString strEscaparXML(const QString& text)
{
    // Most values hold nothing to escape: they are returned as they are, without a copy.
    QString out;
    qsizetype desde = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QLatin1StringView e = entidadXML(text[i]);
        if (e.isEmpty())
            continue;
        if (out.isNull())
            out.reserve(text.size() + 8);
        out += QStringView(text).mid(desde, i - desde);
        out += e;
        desde = i + 1;
    }
    if (out.isNull())
        return text;
    out += QStringView(text).mid(desde);
    return out;
}

} // namespace kun
