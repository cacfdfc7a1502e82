// Escaping of values for the XML files that declare their encoding (the common transmission format).
#include "KUN_XML.h"

#include <gtest/gtest.h>

namespace {

// Both members are UTF-8, since the test decodes them with fromUtf8 so the accented row compares
// as real letters.
struct Caso {
    const char* texto;
    const char* escapado;
};

// Quotes and apostrophes stay as they are. Each & is replaced just once, so the one in a produced
// &lt; is not escaped again.
const Caso kCasos[] = {
    {"", ""},
    {"ABC 123", "ABC 123"},
    {"&", "&amp;"},
    {"A & B <C>", "A &amp; B &lt;C&gt;"},
    {"<<&&>>", "&lt;&lt;&amp;&amp;&gt;&gt;"},
    {"fin&", "fin&amp;"},
    {"&inicio", "&amp;inicio"},
    {"O'Neil \"x\"", "O'Neil \"x\""},
    {"PEÑA & CÍA", "PEÑA &amp; CÍA"},
};

} // namespace

TEST(EscaparXML, MarkupCharactersBecomeEntities)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(kun::strEscaparXML(QString::fromUtf8(c.texto)), QString::fromUtf8(c.escapado));
    }
}

TEST(EscaparXML, TextWithNothingToEscapeIsNotCopied)
{
    const QString texto = QStringLiteral("B48123456 EMPRESA");
    const QString escapado = kun::strEscaparXML(texto);
    // Equal addresses mean one shared buffer; comparing the texts would pass for a copy too.
    EXPECT_EQ(escapado.constData(), texto.constData());
}
