#include "KUN_XML.h"

namespace kun {

QString strEscaparXML(const QString& text)
{
    // Most values hold nothing to escape: they are returned as they are, without a copy. The run
    // before the first entity is held as a view until an entity shows that a copy is needed.
    QString out;
    QStringView antes;
    bool hay = false;
    EscaparXML(
        text,
        [&](QStringView run) {
            if (hay)
                out += run;
            else
                antes = run;
        },
        [&](QLatin1StringView entidad) {
            if (!hay) {
                out.reserve(text.size() + 8);
                out += antes;
                hay = true;
            }
            out += entidad;
        });
    return hay ? out : text;
}

QString strDesescaparXML(const QString& text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString out;
    out.reserve(text.size());
    static const struct {
        QLatin1String entity;
        QChar character;
    } entities[] = {
        {QLatin1String("&amp;"), QLatin1Char('&')}, {QLatin1String("&lt;"), QLatin1Char('<')},
        {QLatin1String("&gt;"), QLatin1Char('>')},  {QLatin1String("&apos;"), QLatin1Char('\'')},
        {QLatin1String("&quot;"), QLatin1Char('"')},
    };
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        if (text.at(i) == QLatin1Char('&')) {
            for (const auto& e : entities) {
                if (QStringView(text).mid(i).startsWith(e.entity)) {
                    out += e.character;
                    i += e.entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += text.at(i++);
    }
    return out;
}

} // namespace kun
