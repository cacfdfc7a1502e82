// Escaping of XML values: the text form, the run-by-run form that writers use, and the way back.
#include "KUN_XML.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* texto;
    const char* escapado;
};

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

TEST(EscaparXML, TextFormAndRunsAgree)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.texto);
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(kun::strEscaparXML(texto), QString::fromUtf8(c.escapado));
        QString porTramos;
        kun::EscaparXML(
            texto, [&](QStringView run) { porTramos += run; }, [&](QLatin1StringView e) { porTramos += e; });
        EXPECT_EQ(porTramos, QString::fromUtf8(c.escapado));
        EXPECT_EQ(kun::strDesescaparXML(kun::strEscaparXML(texto)), texto);
    }
}

TEST(EscaparXML, TextWithNothingToEscapeIsNotCopied)
{
    const QString texto = QStringLiteral("B48123456 EMPRESA");
    const QString escapado = kun::strEscaparXML(texto);
    EXPECT_EQ(escapado.constData(), texto.constData());
}
