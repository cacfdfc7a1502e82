// The XML filing format table: loading sections and element descriptors from an SQLite table.
#include "XmlTestSupport.h"
#include "XmlFixture.h"

#include <gtest/gtest.h>

using gxml::clsCampo_XML;
using gxml::clsGestor_XML;

namespace {

std::shared_ptr<clsCampo_XML> campo(const clsGestor_XML& gestor, const QString& seccion, int posicion)
{
    return gestor.colFormato()->collection(seccion)->item(posicion).toObjectAs<clsCampo_XML>();
}

} // namespace

TEST(FormatoXML, SectionsInOrderOfTheirRows)
{
    kvtest::TempDir dir;
    auto db = xmltest::baseFormato(dir, {
                                            {"R0", 1, "VERSION"},
                                            {"r0 ", 2, "FCREAC"},
                                            {"RI", 3, "NIF", "10"},
                                            {"RC", 4, "HASH"},
                                            {"RP", 5, "IMPORTE", "20"},
                                            {"", 6, "HUERFANO"},
                                        });
    clsGestor_XML gestor;
    ASSERT_TRUE(gestor.booCargarFormato(db, QStringLiteral("FORMATO")));
    const auto formato = gestor.colFormato();
    ASSERT_EQ(formato->count(), 4);
    EXPECT_EQ(formato->keyAt(1), QStringLiteral("R0"));
    EXPECT_EQ(formato->keyAt(2), QStringLiteral("RI"));
    EXPECT_EQ(formato->keyAt(3), QStringLiteral("RC"));
    EXPECT_EQ(formato->keyAt(4), QStringLiteral("RP"));
    EXPECT_EQ(formato->collection(QStringLiteral("R0"))->count(), 2);
    EXPECT_EQ(campo(gestor, QStringLiteral("R0"), 2)->strNombre, QStringLiteral("FCREAC"));
    EXPECT_EQ(campo(gestor, QStringLiteral("RP"), 1)->lngContador, 20);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Loading again replaces the whole format.
    auto otra = xmltest::baseFormato(dir, {{"RC", 1, "HASH"}}, QStringLiteral("otra.db"));
    ASSERT_TRUE(gestor.booCargarFormato(otra, QStringLiteral("FORMATO")));
    EXPECT_EQ(gestor.colFormato()->count(), 1);
    EXPECT_TRUE(gestor.colFormato()->contains(QStringLiteral("RC")));
}

TEST(FormatoXML, ColumnConversions)
{
    struct Case {
        const char* name;
        xmltest::Fila fila;
        std::function<void(const clsCampo_XML&)> check;
    };
    const Case cases[] = {
        {"GENERABLE empty", {"R0", 1, "A", "", "", "", "", ""}, [](const clsCampo_XML& c) { EXPECT_TRUE(c.booGenerable); }},
        {"GENERABLE S", {"R0", 1, "A", "", "", "", "", "", "S"}, [](const clsCampo_XML& c) { EXPECT_TRUE(c.booGenerable); }},
        {"GENERABLE x", {"R0", 1, "A", "", "", "", "", "", "x"}, [](const clsCampo_XML& c) { EXPECT_TRUE(c.booGenerable); }},
        {"GENERABLE n", {"R0", 1, "A", "", "", "", "", "", "n"}, [](const clsCampo_XML& c) { EXPECT_FALSE(c.booGenerable); }},
        {"GENERABLE ' N '", {"R0", 1, "A", "", "", "", "", "", " N "},
         [](const clsCampo_XML& c) { EXPECT_FALSE(c.booGenerable); }},
        {"TRATABLE s", {"R0", 1, "A", "", "", "s"}, [](const clsCampo_XML& c) { EXPECT_TRUE(c.booTratable); }},
        {"TRATABLE SI", {"R0", 1, "A", "", "", "SI"}, [](const clsCampo_XML& c) { EXPECT_FALSE(c.booTratable); }},
        {"IMPRIMIBLE ' S '", {"R0", 1, "A", "", "", "", " S "}, [](const clsCampo_XML& c) { EXPECT_TRUE(c.booImprimible); }},
        {"VALOR ' V '", {"R0", 1, "A", "", " V "}, [](const clsCampo_XML& c) { EXPECT_EQ(c.strVDefecto, QStringLiteral("V")); }},
        {"VALOR keeps case", {"R0", 1, "A", "", " Fijo "},
         [](const clsCampo_XML& c) { EXPECT_EQ(c.strVDefecto, QStringLiteral("Fijo")); }},
        {"CONTADOR 12", {"R0", 1, "A", "12"}, [](const clsCampo_XML& c) { EXPECT_EQ(c.lngContador, 12); }},
        {"CONTADOR empty", {"R0", 1, "A", ""}, [](const clsCampo_XML& c) { EXPECT_EQ(c.lngContador, 0); }},
        {"CONTADOR 7abc", {"R0", 1, "A", "7abc"}, [](const clsCampo_XML& c) { EXPECT_EQ(c.lngContador, 7); }},
        {"NOMBRE upper-cased", {"R0", 1, " nif "}, [](const clsCampo_XML& c) { EXPECT_EQ(c.strNombre, QStringLiteral("NIF")); }},
        {"TABLA blank", {"R0", 1, "A", "", "", "", "", "  "}, [](const clsCampo_XML& c) { EXPECT_FALSE(c.booCampoTabla()); }},
        {"TABLA given", {"R0", 1, "A", "", "", "", "", "ops"}, [](const clsCampo_XML& c) {
             EXPECT_TRUE(c.booCampoTabla());
             EXPECT_EQ(c.strTabla, QStringLiteral("OPS"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvtest::TempDir dir;
        auto db = xmltest::baseFormato(dir, {c.fila});
        clsGestor_XML gestor;
        ASSERT_TRUE(gestor.booCargarFormato(db, QStringLiteral("FORMATO")));
        c.check(*campo(gestor, QStringLiteral("R0"), 1));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(FormatoXML, Failures)
{
    kvtest::TempDir dir;
    // A section that comes back after another: duplicate key, the sections before it stay.
    auto db = xmltest::baseFormato(dir, {{"R0", 1, "A"}, {"RI", 2, "B"}, {"R0", 3, "C"}});
    clsGestor_XML gestor;
    EXPECT_FALSE(gestor.booCargarFormato(db, QStringLiteral("FORMATO")));
    EXPECT_EQ(gestor.colFormato()->count(), 2);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booCargarFormato"));

    // An empty table is an empty format.
    auto vacia = xmltest::baseFormato(dir, {}, QStringLiteral("vacia.db"));
    kvtest::boxes().clear();
    EXPECT_TRUE(gestor.booCargarFormato(vacia, QStringLiteral("FORMATO")));
    EXPECT_EQ(gestor.colFormato()->count(), 0);

    // A missing table: the query's box, then the format's own message.
    EXPECT_FALSE(gestor.booCargarFormato(vacia, QStringLiteral("NO_EXISTE")));
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Error al cargar el formato XML."));
    EXPECT_EQ(kvtest::boxes().last().title, QString());

    // A name that would close the brackets is refused before any query.
    kvtest::boxes().clear();
    EXPECT_FALSE(gestor.booCargarFormato(vacia, QStringLiteral("FORMATO] UNION SELECT 1 --")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booCargarFormato"));
    EXPECT_EQ(gestor.colFormato()->count(), 0);

    // A missing column: one box per row, the descriptor still made with its other columns.
    auto sinFto = dao::Database::create(dir.file(QStringLiteral("sinfto.db")));
    sinFto->execute(QStringLiteral("CREATE TABLE F (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, CONTADOR TEXT, VALOR TEXT, "
                                   "OBJETO TEXT, PROPIEDAD TEXT, TRATABLE TEXT, IMPRIMIBLE TEXT, TIPO_DATO TEXT, "
                                   "LONGITUD TEXT, TABLA TEXT, BILING TEXT, GENERABLE TEXT)"));
    sinFto->execute(QStringLiteral("INSERT INTO F VALUES ('R0', 1, 'A', '3', '', '', '', 'S', '', '', '5', '', '', '')"));
    kvtest::boxes().clear();
    EXPECT_TRUE(gestor.booCargarFormato(sinFto, QStringLiteral("F")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Agregar Elemento Formato"));
    const auto c = campo(gestor, QStringLiteral("R0"), 1);
    EXPECT_EQ(c->lngContador, 3);
    EXPECT_EQ(c->lngLongitud, 5);
    EXPECT_TRUE(c->booTratable);
    EXPECT_TRUE(c->booGenerable);
    EXPECT_EQ(c->strFormatoNombre, QString());
}
