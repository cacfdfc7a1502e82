// Field values taken from masters by counter, object and property, position and name, values
// put into masters, and the listing of a master.
#include "FixedFileTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using fftest::campo;
using fftest::textos;

namespace {
// Moves field values between masters and record texts, in both directions. Reading looks a value
// up by the key that suits the shape of the master, formats it to the field's width, and falls
// back to the formatted default when there is none. Loading does the reverse, cutting raw text out
// of a record and storing it under the key of the chosen shape. Problems surface as boxes and,
// when a list is passed, as refusals. The helper here turns the box log into "title|text" entries
// without emptying it, so a test that wants only later boxes has to clear the log first.
QList<QString> textosCajas()
{
    QList<QString> t;
    for (const auto& b : kvtest::boxes().boxes())
        t << b.title + QStringLiteral("|") + b.text;
    return t;
}
} // namespace

TEST(ValorFicheroPorContador, CounterZeroKeepsTheDefault)
{
    const auto tipo = campo({.nombre = "TIPO", .tipo = "NUM", .longitud = 1, .valDef = "1"});
    // K_0 is present on purpose: if counter 0 were looked up like any other, the answer would be
    // "9" instead of the default "1".
    auto mac = textos({{"K_0", "9"}, {"K_1", "8"}});
    EXPECT_EQ(tipo->strValorFichero_PorContador(*mac), QStringLiteral("1"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ValorFicheroPorContador, MissingAndEmptyMandatoryValues)
{
    // Absent, not mandatory: the counter message and the formatted default.
    const auto importe = campo({.nombre = "IMPORTE", .tipo = "CENT", .longitud = 13, .contador = 12, .objeto = "DECLARADO"});
    // The master is not empty and holds a neighbouring key, so the miss is about K_12 itself.
    kv::Collection mac;
    mac.add(QStringLiteral("x"), QStringLiteral("K_11"));
    gfic::Rechazos rechazos;
    // The default of a CENT field without one is empty, and formatting it gives 13 zeros.
    EXPECT_EQ(importe->strValorFichero_PorContador(mac, &rechazos), QStringLiteral("0000000000000"));
    EXPECT_EQ(textosCajas(), QList<QString>{QStringLiteral("Valor Fichero|No se encuentra el contador '12' en el objeto 'DECLARADO'.")});
    // A missing value in a field that is not mandatory shows a box but is not a refusal. The list
    // is still empty here, which the size check further down relies on.
    EXPECT_TRUE(rechazos.isEmpty());

    // Present but empty and mandatory: the mandatory message, then the counter message; the
    // refusal list names the field.
    kvtest::boxes().clear();
    const auto nif = campo({.nombre = "NIF", .tipo = "TXT", .longitud = 9, .contador = 3, .obligatorio = true,
                            .objeto = "DECLARADO"});
    auto vacio = textos({{"K_3", ""}});
    EXPECT_EQ(nif->strValorFichero_PorContador(*vacio, &rechazos), QString(9, QLatin1Char(' ')));
    // The order matters in this comparison: the mandatory check reports first and the counter
    // lookup second. Only the first of the two also reaches the refusal list.
    EXPECT_EQ(textosCajas(), (QList<QString>{QStringLiteral("Carga Maestro|El campo NIFes obligatorio. No tiene valor"),
                                             QStringLiteral("Valor Fichero|No se encuentra el contador '3' en el objeto 'DECLARADO'.")}));
    ASSERT_EQ(rechazos.size(), 1);
    EXPECT_EQ(rechazos[0].campo, QStringLiteral("NIF"));
    EXPECT_EQ(rechazos[0].mensaje, QStringLiteral("El campo NIFes obligatorio. No tiene valor"));

    // A refused value is noted too.
    rechazos.clear();
    // Three decimals do not fit a field in cents. The value is refused as a whole and replaced by
    // zeros, not cut to 1.23.
    auto malo = textos({{"K_12", "1.234"}});
    EXPECT_EQ(importe->strValorFichero_PorContador(*malo, &rechazos), QStringLiteral("0000000000000"));
    ASSERT_EQ(rechazos.size(), 1);
    EXPECT_EQ(rechazos[0].mensaje,
              QStringLiteral("Valor incorrecto '1.234' para campo en centieuros sin signo 'IMPORTE'"));
}

// A field filled again from another row takes its value under the new counter.
TEST(ValorFicheroPorContador, FollowsACounterChangedByANewRow)
{
    const auto c = campo({.nombre = "N", .tipo = "NUM", .longitud = 3, .contador = 4});
    auto mac = textos({{"K_4", "7"}, {"K_12", "85"}});
    // Reading once under counter 4 before the change matters: anything the field keeps from this
    // answer, key or text, would show up below as "007" instead of "085".
    EXPECT_EQ(c->strValorFichero_PorContador(*mac), QStringLiteral("007"));
    (void)c->booAsignarPropiedades(*fftest::fila({.nombre = "N", .tipo = "NUM", .longitud = 3, .contador = 12}),
                                   QStringLiteral("F"), QStringLiteral("T"));
    EXPECT_EQ(c->strValorFichero_PorContador(*mac), QStringLiteral("085"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ValorFicheroPorObjetoyPropiedad, LooksUpObjectThenProperty)
{
    const auto nif = campo({.nombre = "NIF", .tipo = "TXT", .longitud = 4, .objeto = "DECLARADO", .propiedad = "NIF"});
    // This shape is nested: the outer key is the object, and the inner collection holds the texts
    // by property.
    kv::Collection mao;
    mao.add(textos({{"NIF", "A1"}}), QStringLiteral("DECLARADO"));
    EXPECT_EQ(nif->strValorFichero_PorObjetoyPropiedad(mao), QStringLiteral("A1  "));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    const auto cp = campo({.nombre = "CP", .tipo = "NUM", .longitud = 5, .objeto = "DECLARADO", .propiedad = "CP"});
    // The object exists but lacks the property CP. The lookup shows two boxes and still answers
    // the default at full width.
    EXPECT_EQ(cp->strValorFichero_PorObjetoyPropiedad(mao), QStringLiteral("00000"));
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("Valor Fichero"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, QStringLiteral("No se encuentra la propiedad 'CP' en el objeto 'DECLARADO'."));

    kvtest::boxes().clear();
    // With neither object nor property there is nothing to look up, so the default comes back
    // without a box.
    const auto libre = campo({.nombre = "L", .tipo = "NUM", .longitud = 2});
    EXPECT_EQ(libre->strValorFichero_PorObjetoyPropiedad(mao), QStringLiteral("00"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ValorFicheroCol, MissingPositionIsSilentUnlessMandatory)
{
    const auto a = campo({.nombre = "A", .tipo = "NUM", .longitud = 3});
    const auto b = campo({.nombre = "B", .tipo = "TXT", .longitud = 2, .obligatorio = true});
    auto col = kv::Collection::create();
    col->add(QStringLiteral("7"));
    EXPECT_EQ(a->strValorFichero_Col(*col, 1), QStringLiteral("007"));
    // Positions count from 1, so 2 lies past the only item. The optional field takes its default
    // silently, while the mandatory one below answers blanks and shows its message.
    EXPECT_EQ(a->strValorFichero_Col(*col, 2), QStringLiteral("000"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(b->strValorFichero_Col(*col, 2), QStringLiteral("  "));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El campo Bes obligatorio. No tiene valor"));
}

TEST(ValorFicheroPorNombre, EmptyRowGivesDefaultsAndMissingNameIsReported)
{
    const auto f = campo({.nombre = "IMP", .tipo = "NUM", .longitud = 3, .objeto = "X"});
    // An empty row counts as having no values at all, so the missing name is not reported. A row
    // with other names in it, as in the last case, does report it.
    kv::Collection vacia;
    EXPECT_EQ(f->strValorFichero_PorNombre(vacia), QStringLiteral("000"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // The key is in lower case and the field is named IMP: names match regardless of case.
    auto fila = textos({{"imp", "5"}});
    EXPECT_EQ(f->strValorFichero_PorNombre(*fila), QStringLiteral("005"));
    auto otra = textos({{"OTRO", "5"}});
    EXPECT_EQ(f->strValorFichero_PorNombre(*otra), QStringLiteral("000"));
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se encuentra el Campo 'IMP' en el objeto 'X'."));
}

TEST(CargarMaestro, PutsRawTextsIntoEachShape)
{
    const auto nif = campo({.nombre = "NIF", .tipo = "TXT", .longitud = 3, .contador = 7, .objeto = "DECLARADO",
                            .propiedad = "NIF"});
    // This field has no object, property or counter, so no shape has a key for it. Loading it
    // succeeds and stores nothing, which is why each master below ends with one item.
    const auto suelto = campo({.nombre = "S", .tipo = "NUM", .longitud = 2}, 4);
    // Positions 1 to 3 hold "AB " and 4 to 5 hold "07". The trailing blank has to survive the
    // loading, since raw text is stored without trimming.
    const QString registro = QStringLiteral("AB 07");

    kv::Collection mao;
    EXPECT_TRUE(nif->booCargar_Maestro(registro, 0, mao, QStringLiteral("MAO")));
    EXPECT_TRUE(suelto->booCargar_Maestro(registro, 0, mao, QStringLiteral("MAO")));
    ASSERT_EQ(mao.count(), 1);
    // The master started empty, so the inner collection for DECLARADO was created by the load
    // itself.
    EXPECT_EQ(mao.collection(QStringLiteral("DECLARADO"))->text(QStringLiteral("NIF")), QStringLiteral("AB "));
    // The same property a second time is a duplicate key.
    EXPECT_FALSE(nif->booCargar_Maestro(registro, 0, mao, QStringLiteral("MAO")));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Carga Maestro"));

    kv::Collection map;
    // Here each value becomes an entry of its own with three named texts, reached by position and
    // not by object.
    EXPECT_TRUE(nif->booCargar_Maestro(registro, 0, map, QStringLiteral("MAP")));
    EXPECT_TRUE(suelto->booCargar_Maestro(registro, 0, map, QStringLiteral("MAP")));
    ASSERT_EQ(map.count(), 1);
    EXPECT_EQ(map.collection(1)->text(QStringLiteral("OBJETO")), QStringLiteral("DECLARADO"));
    EXPECT_EQ(map.collection(1)->text(QStringLiteral("PROPIEDAD")), QStringLiteral("NIF"));
    EXPECT_EQ(map.collection(1)->text(QStringLiteral("VALOR")), QStringLiteral("AB "));

    kv::Collection mac;
    // This shape is flat, keyed by "K_" and the counter, the same key that reading by counter
    // looks for.
    EXPECT_TRUE(nif->booCargar_Maestro(registro, 0, mac, QStringLiteral("MAC")));
    EXPECT_TRUE(suelto->booCargar_Maestro(registro, 0, mac, QStringLiteral("MAC")));
    ASSERT_EQ(mac.count(), 1);
    EXPECT_EQ(mac.text(QStringLiteral("K_7")), QStringLiteral("AB "));
}

TEST(ListarMaestro, ListsAndConsumesTheMaster)
{
    const auto nif = campo({.nombre = "NIF", .tipo = "TXT", .longitud = 3, .objeto = "DECLARADO", .propiedad = "NIF"});
    kv::Collection mao;
    mao.add(textos({{"NIF", "A1"}}), QStringLiteral("DECLARADO"));
    kv::Collection lineas;
    QString ultimo;
    EXPECT_TRUE(nif->booLstbox_Maestro(mao, lineas, ultimo));
    // One value produces four lines; the object heading is the second and the property the fourth.
    ASSERT_EQ(lineas.count(), 4);
    EXPECT_EQ(lineas.text(2), QStringLiteral("    Objeto: DECLARADO"));
    EXPECT_EQ(lineas.text(4), QStringLiteral("    Propiedad  NIF A1"));
    // The caller's variable comes back with the name of the object just listed.
    EXPECT_EQ(ultimo, QStringLiteral("DECLARADO"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // The value was consumed: a second listing fails with its box.
    EXPECT_FALSE(nif->booLstbox_Maestro(mao, lineas, ultimo));
    // The failed call adds no line, not even a heading.
    EXPECT_EQ(lineas.count(), 4);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Carga de Listbox"));
}
