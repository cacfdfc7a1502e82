// One text per language code.
#pragma once

#include "core/Collection.h"

#include <QString>
#include <cstdint>

namespace eg41 {

class clsTextoIdioma {
public:
    // Stores the text trimmed of blanks under the language (without regard to case); a language
    // that already has a text keeps its first one.
    void Add(const QString& p_strIdioma, const QString& p_strTexto);
    std::int16_t intCount() const;
    // The language's text; "" when none is stored.
    QString strTexto(const QString& p_strIdioma) const;

private:
    kv::CollectionPtr m_textos;
};

} // namespace eg41
