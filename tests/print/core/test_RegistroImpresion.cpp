// Reading print records: splitting a line into type and content, and the property lists.
#include "RegistroImpresion.h"
#include "TestSupport.h"

#include "platform/MsgBox.h"

#include <gtest/gtest.h>

namespace {

TEST(RegistroImpresion, SplitsAtTheFirstColon)
{
    struct Caso {
        const char* linea;
        bool ok;
        const char* tipo;
        const char* contenido;
    };
    const Caso casos[] = {
        {"PAG: GRUPO='1'", true, "PAG", " GRUPO='1'"},
        {"  cam x : V='a:b'", true, "CAM X", " V='a:b'"},
        {"DOC:", true, "DOC", ""},
        {":SIN TIPO", false, "", ""},
        {"SIN DOS PUNTOS", false, "", ""},
        {"", false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea);
        QString tipo = QStringLiteral("x"), contenido = QStringLiteral("y");
        EXPECT_EQ(giix::booDescomponerRegistroImpresion(QString::fromLatin1(c.linea), tipo, contenido), c.ok);
        EXPECT_EQ(tipo, QString::fromLatin1(c.tipo));
        EXPECT_EQ(contenido, QString::fromLatin1(c.contenido));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(RegistroImpresion, PropertiesOfAContent)
{
    const kv::CollectionPtr p =
        giix::colObtenerValoresRegistro(QStringLiteral(" a='1' Grupo = \"x: y=z\" VACIO='' c='it\"s' D='sin cerrar"));
    ASSERT_TRUE(p);
    // A value ends at either quote, so C holds "it", "s" names a value that runs to the next
    // apostrophe, and the unclosed last value is dropped.
    QStringList nombres;
    for (int i = 1; i <= p->count(); ++i)
        nombres << p->keyAt(i);
    EXPECT_EQ(nombres, (QStringList{"A", "GRUPO", "VACIO", "C", "S"}));
    EXPECT_EQ(giix::strPropiedadObjeto(p, QStringLiteral("s")), QStringLiteral(" D="));
    EXPECT_EQ(giix::strPropiedadObjeto(p, QStringLiteral(" grupo ")), QStringLiteral("x: y=z"));
    EXPECT_EQ(giix::strPropiedadObjeto(p, QStringLiteral("VACIO")), QString());
    EXPECT_EQ(giix::strPropiedadObjeto(p, QStringLiteral("c")), QStringLiteral("it"));
    // The name is kept as read after its "=" (the blank before the quote included); the key is trimmed.
    EXPECT_EQ(p->collection(QStringLiteral("GRUPO"))->text(QStringLiteral("PROPIEDAD")), QStringLiteral("GRUPO "));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A name twice keeps the first value, after the box of the second addition.
    const kv::CollectionPtr d = giix::colObtenerValoresRegistro(QStringLiteral("X='1' x='2'"));
    ASSERT_TRUE(d);
    EXPECT_EQ(giix::strPropiedadObjeto(d, QStringLiteral("X")), QStringLiteral("1"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("AgregarPropiedad"));

    // A missing property: its message and an empty text.
    EXPECT_EQ(giix::strPropiedadObjeto(d, QStringLiteral("Grupo")), QString());
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encontró la propiedad 'Grupo'."));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
}

} // namespace
