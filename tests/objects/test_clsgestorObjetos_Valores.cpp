// Values for screen, file and printed boxes: value texts, counter-keyed collections, box tables, XML.
#include "ObjectsFixture.h"
#include "core/Error.h"
#include "core/vb.h"

#include <gtest/gtest.h>

using gobj::clsgestorObjetos;

namespace {

// Checks how a clsgestorObjetos turns an instance's values into text for screen, file and printed
// boxes. A test loads the fixture, has booCrearObjeto fill a kv::Collection, sets properties with
// AsignarValor, then reads the texts back one property at a time or as a collection for the whole
// instance. Collections are flattened to "key=text" lines, so contents and order are compared
// together. Failures show up as a false or null answer and as recorded message boxes, compared as
// "title|text". That record keeps growing until it is cleared, so steps clear it before the next
// exact comparison.
const QString kValores = QStringLiteral("VALORES");

// Creates a VALORES instance holding its initial values. It uses EXPECT because a fatal ASSERT
// needs a void function; a failed creation marks the test as failed but still returns the
// collection.
kv::CollectionPtr instancia(clsgestorObjetos& g)
{
    auto i = kv::Collection::create();
    EXPECT_TRUE(g.booCrearObjeto(kValores, i));
    return i;
}

// "key=text" of every item, in order; box-table entries as "key=PARTIDA:VALOR".
QStringList itemsValores(const kv::Collection& c)
{
    QStringList result;
    // Items are numbered from 1, so the loop includes count().
    for (int i = 1; i <= c.count(); ++i) {
        const kv::Variant& v = c.item(i);
        // An object item must be a collection with PARTIDA and VALOR. Box 12 with text 250 becomes
        // "K_12=12:250".
        if (v.isObject()) {
            const auto e = v.toObjectAs<kv::Collection>();
            result << c.keyAt(i) + QLatin1Char('=') + e->text(QStringLiteral("PARTIDA")) + QLatin1Char(':')
                    + e->text(QStringLiteral("VALOR"));
        } else {
            result << c.keyAt(i) + QLatin1Char('=') + v.toString();
        }
    }
    return result;
}

// Builds an exact amount from text with a decimal point, such as "1234.5". The literal must parse,
// because the result is dereferenced directly.
kv::Currency cur(const char* text)
{
    return *kv::Currency::parse(QString::fromUtf8(text));
}

} // namespace

// Runs each row through the definition's three text methods. An IMPORTE of 2.5 reads "2,50" on
// screen, "2.50" in the file and "250" in a box, where the decimal separator is dropped.
TEST(ValoresTexto, EveryKindForScreenFileAndBoxTable)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    // The text methods belong to the object's definition, while assignment goes through the
    // manager, so both are needed here.
    const auto def = g.Objetos()->item(kValores).toObjectAs<gobj::clsDefinicionObjeto>();
    ASSERT_TRUE(def);

    struct Case {
        const char* prop;
        // The variant's type matters as well as its value: AsignarValor can refuse a type that
        // doesn't suit the property, hence the explicit int32_t casts in the rows.
        kv::Variant value;
        const char* pan;    // language "C"
        const char* panEus; // language "E"
        const char* fic;
        // A null pointer marks a kind the box method does not handle, which gives an empty text
        // plus a message. An empty string means the kind is handled silently and has no text.
        const char* box;     // p_booValorRenta false
        // In these rows the flag changes the result for the date without dashes only: "31122010"
        // gives "20101231" with it and nothing without it.
        const char* boxText; // p_booValorRenta true
    };
    // Zero is blank on screen and in boxes but "0" in the file; CODIGO differs, showing "00000" on
    // screen. An amount of 0.004 is not zero, so it rounds to "0,00" instead of going blank.
    // CODIGO pads to five digits without cutting longer numbers. IMPORTE groups thousands and
    // PORCENTAJE does not: "1.234,50" against "1234,50". REAL keeps three decimals, so -1.5
    // becomes "-1500" in a box. 31-04-2010 is no real date and gives empty texts.
    const Case cases[] = {
        {"IMPORTE", cur("2.5"), "2,50", "2,50", "2.50", "250", "250"},
        {"IMPORTE", cur("1234.5"), "1.234,50", "1.234,50", "1234.50", "123450", "123450"},
        {"IMPORTE", cur("0"), "", "", "0", "", ""},
        {"IMPORTE", cur("-0.5"), "-0,50", "-0,50", "-0.50", "-050", "-050"},
        {"IMPORTE", cur("0.004"), "0,00", "0,00", "0.00", "000", "000"},
        {"EDITADO", std::int32_t(1234567), "1.234.567", "1.234.567", "1234567", "1234567", "1234567"},
        {"EDITADO", std::int32_t(0), "", "", "0", "", ""},
        {"FECHA", QStringLiteral("31-12-2010"), "31-12-2010", "2010-12-31", "20101231", "", ""},
        {"FECHA", QStringLiteral("31122010"), "31-12-2010", "2010-12-31", "20101231", "", "20101231"},
        {"FECHA", QStringLiteral("31-04-2010"), "", "", "", "", ""},
        {"FECHA", QString(), "", "", "", "", ""},
        {"LOGICO", true, "X", "X", "X", "1", "1"},
        {"LOGICO", false, "", "", "", "", ""},
        {"CODIGO", std::int32_t(42), "00042", "00042", "42", "42", "42"},
        {"CODIGO", std::int32_t(123456), "123456", "123456", "123456", "123456", "123456"},
        {"CODIGO", std::int32_t(0), "00000", "00000", "0", "", ""},
        {"ENTERO", std::int32_t(0), "", "", "0", "", ""},
        {"ENTERO", std::int32_t(-15), "-15", "-15", "-15", "-15", "-15"},
        {"TEXTO", QStringLiteral("  hola mundo "), "hola mundo", "hola mundo", "hola mundo", "hola mundo", "hola mundo"},
        {"TEXTO", QString(), "", "", "", "", ""},
        {"MARCA", QStringLiteral(" X"), "X", "X", "X", nullptr, nullptr},
        {"EPIGRAFE", QStringLiteral(" 0123 "), "0123", "0123", "0123", nullptr, nullptr},
        {"PORCENTAJE", cur("12.5"), "12,50", "12,50", "12.50", "1250", "1250"},
        {"PORCENTAJE", cur("1234.5"), "1234,50", "1234,50", "1234.50", "123450", "123450"},
        {"PORCENTAJE", cur("0"), "", "", "0", "", ""},
        {"REAL", cur("-1.5"), "-1,500", "-1,500", "-1.500", "-1500", "-1500"},
    };
    for (const auto& c : cases) {
        const QString prop = QString::fromUtf8(c.prop);
        SCOPED_TRACE(c.prop + (" = " + vb::CStr(c.value)).toStdString());
        // A new instance for each row keeps an earlier row's value from reaching this one.
        auto i = instancia(g);
        g.AsignarValor(kValores, prop, c.value, i);
        // A refused assignment leaves the old value in place and shows a message, so stop here
        // before checking texts for a value that was not stored.
        ASSERT_EQ(kvtest::boxes().count(), 0);
        EXPECT_EQ(def->strValorPAN(prop, i, QStringLiteral("C")), QString::fromUtf8(c.pan));
        // Among these kinds the language affects dates only: "E" puts the year first.
        EXPECT_EQ(def->strValorPAN(prop, i, QStringLiteral("E")), QString::fromUtf8(c.panEus));
        EXPECT_EQ(def->strValorPAN(prop, i, QStringLiteral("e")), QString::fromUtf8(c.pan)); // exactly "E" only
        EXPECT_EQ(def->strValorFIC(prop, i), QString::fromUtf8(c.fic));
        EXPECT_EQ(kvtest::boxes().count(), 0);
        if (c.box) {
            EXPECT_EQ(def->strValorTablaPartidas(prop, i, false), QString::fromUtf8(c.box));
            EXPECT_EQ(def->strValorTablaPartidas(prop, i, true), QString::fromUtf8(c.boxText));
            EXPECT_EQ(kvtest::boxes().count(), 0);
        } else {
            EXPECT_EQ(def->strValorTablaPartidas(prop, i, true), QString());
            // The property name fills both places in the message because MARCA and EPIGRAFE have
            // kinds of the same name.
            EXPECT_EQ(objtest::boxLines(),
                      QStringList{QStringLiteral("Valor Tabla Partidas|La propiedad '") + prop
                                  + QStringLiteral("' del objeto 'VALORES' tiene un tipo desconocido '") + prop
                                  + QLatin1Char('\'')});
            // The next row asserts that there are no messages, so this expected one must go first.
            kvtest::boxes().clear();
        }
    }
}

TEST(ValoresTexto, UnknownKindAndMissingItem)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    const auto raro = g.Objetos()->item(QStringLiteral("RARO")).toObjectAs<gobj::clsDefinicionObjeto>();
    auto i = kv::Collection::create();
    // The answer is not checked, and any message from creation is cleared below, so that only the
    // text methods' messages are compared.
    g.booCrearObjeto(QStringLiteral("RARO"), i);
    kvtest::boxes().clear();
    const QString message = QStringLiteral("La propiedad 'x' del objeto 'RARO' tiene un tipo desconocido 'MONEDA'");
    EXPECT_EQ(raro->strValorPAN(QStringLiteral("x"), i, QStringLiteral("C")), QString());
    EXPECT_EQ(raro->strValorFIC(QStringLiteral("x"), i), QString());
    EXPECT_EQ(raro->strValorTablaPartidas(QStringLiteral("x"), i, true), QString());
    // Each method reports the same problem under its own title, in the order of the calls above.
    EXPECT_EQ(objtest::boxLines(), (QStringList{QStringLiteral("Valor PAN|") + message,
                                                QStringLiteral("Valor FIC|") + message,
                                                QStringLiteral("Valor Tabla Partidas|") + message}));

    // A property the instance lacks (Y got no item at creation): the error's description.
    kvtest::boxes().clear();
    EXPECT_EQ(raro->strValorFIC(QStringLiteral("Y"), i), QString());
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Valor FIC|") + vb::errorDescription(5)});
}

// Whole-instance collections use "K_" plus the property's counter as key. Unlike box tables, they
// also keep items with an empty text, such as K_20.
TEST(ColeccionMAC, FileAndPrintedTextsByCounter)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto i = instancia(g);
    // Properties not assigned here keep what creation gave them, which is where "abc" and the zero
    // under K_17 come from.
    g.AsignarValor(kValores, QStringLiteral("IMPORTE"), cur("1234.5"), i);
    g.AsignarValor(kValores, QStringLiteral("EDITADO"), std::int32_t(1234567), i);
    g.AsignarValor(kValores, QStringLiteral("FECHA"), QStringLiteral("31-12-2010"), i);
    g.AsignarValor(kValores, QStringLiteral("LOGICO"), true, i);
    g.AsignarValor(kValores, QStringLiteral("CODIGO"), std::int32_t(42), i);
    g.AsignarValor(kValores, QStringLiteral("PORCENTAJE"), cur("7"), i);

    auto fic = kv::Collection::create();
    ASSERT_TRUE(g.booObtenerMAC_FIC(i, kValores, fic));
    // K_17 holds the zero: "0" in the file, but an empty text in the printed collection below.
    EXPECT_EQ(itemsValores(*fic), (QStringList{"K_12=1234.50", "K_13=1234567", "K_14=20101231", "K_15=X", "K_16=42", "K_17=0",
                                        "K_18=abc", "K_19=7.00", "K_20="}));

    auto imp = kv::Collection::create();
    ASSERT_TRUE(g.booObtenerMAC_IMP(i, kValores, imp));
    EXPECT_EQ(itemsValores(*imp), (QStringList{"K_12=1.234,50", "K_13=1.234.567", "K_14=31-12-2010", "K_15=X", "K_16=00042",
                                        "K_17=", "K_18=abc", "K_19=7,00", "K_20="}));

    auto eus = kv::Collection::create();
    // The fourth argument switches to the alternative counters, so the keys run from K_50 instead
    // of K_12. The language changes just the date, K_52.
    ASSERT_TRUE(g.booObtenerMAC_IMP(i, kValores, eus, true, QStringLiteral("E")));
    EXPECT_EQ(itemsValores(*eus), (QStringList{"K_50=1.234,50", "K_51=1.234.567", "K_52=2010-12-31", "K_53=X", "K_54=00042",
                                        "K_55=", "K_56=abc", "K_57=7,00", "K_58="}));

    auto alt = kv::Collection::create();
    ASSERT_TRUE(g.booObtenerMAC_FIC(i, kValores, alt, true));
    EXPECT_EQ(alt->keyAt(1), QStringLiteral("K_50"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Several instances share one collection; a second pass finds every key taken.
    auto decl = kv::Collection::create();
    g.booCrearObjeto(QStringLiteral("DECLARANTE"), decl);
    g.AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), QStringLiteral("12345678Z"), decl);
    ASSERT_TRUE(g.booObtenerMAC_FIC(decl, QStringLiteral("DECLARANTE"), fic));
    // The nine VALORES items stay and DECLARANTE adds three under other counters, giving 12.
    EXPECT_EQ(fic->count(), 12);
    EXPECT_EQ(fic->text(QStringLiteral("K_103")), QStringLiteral("12345678Z"));
    EXPECT_FALSE(g.booObtenerMAC_FIC(decl, QStringLiteral("DECLARANTE"), fic));
    // Three messages for three properties: a taken key (error 457) makes the answer false but does
    // not end the loop, and the items already there are kept.
    EXPECT_EQ(objtest::boxLines(), QStringList(3, QStringLiteral("Obtener MAC FIC|") + vb::errorDescription(457)));
    EXPECT_EQ(fic->count(), 12);
}

TEST(ColeccionMAC, RepeatedCounterAndUnknownObject)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto def = std::make_shared<gobj::clsDefinicionObjeto>();
    def->setStrObjeto(QStringLiteral("DOBLE"));
    // Both properties get counter 5, so their keys collide within a single pass. The object is
    // built by hand to get this clash.
    def->booCargarPropiedad(objtest::row({{"CAMPO", "A"}, {"TIPO", "STR"}, {"TIPO_DATO", "TEXTO"}, {"CONTADOR", "5"}, {"CONTADOR_ALTERNATIVO", "0"}}));
    def->booCargarPropiedad(objtest::row({{"CAMPO", "B"}, {"TIPO", "STR"}, {"TIPO_DATO", "TEXTO"}, {"CONTADOR", "5"}, {"CONTADOR_ALTERNATIVO", "0"}}));
    auto objetos = kv::Collection::create();
    objetos->add(def, QStringLiteral("DOBLE"));
    // This replaces the manager's whole set of definitions, so VALORES is no longer known; the
    // last part of the test relies on that.
    g.setObjetos(objetos);
    auto i = kv::Collection::create();
    ASSERT_TRUE(g.booCrearObjeto(QStringLiteral("DOBLE"), i));
    g.AsignarValor(QStringLiteral("DOBLE"), QStringLiteral("A"), QStringLiteral("primero"), i);
    g.AsignarValor(QStringLiteral("DOBLE"), QStringLiteral("B"), QStringLiteral("segundo"), i);

    // Printed and file collections must treat the clash alike; only the message title differs.
    for (const bool impreso : {true, false}) {
        SCOPED_TRACE(impreso);
        kvtest::boxes().clear();
        auto mac = kv::Collection::create();
        const bool ok = impreso ? g.booObtenerMAC_IMP(i, QStringLiteral("DOBLE"), mac)
                                : g.booObtenerMAC_FIC(i, QStringLiteral("DOBLE"), mac);
        EXPECT_FALSE(ok);
        // The first property loaded wins: "primero" stays under K_5 and "segundo" is dropped.
        EXPECT_EQ(itemsValores(*mac), QStringList{"K_5=primero"});
        EXPECT_EQ(objtest::boxLines(), QStringList{(impreso ? QStringLiteral("Obtener MAC|") : QStringLiteral("Obtener MAC FIC|"))
                                                   + vb::errorDescription(457)});
        // The alternative counters are all 0: nothing enters, no failure.
        auto alt = kv::Collection::create();
        EXPECT_TRUE(impreso ? g.booObtenerMAC_IMP(i, QStringLiteral("DOBLE"), alt, true)
                            : g.booObtenerMAC_FIC(i, QStringLiteral("DOBLE"), alt, true));
        EXPECT_EQ(alt->count(), 0);
    }

    kvtest::boxes().clear();
    auto mac = kv::Collection::create();
    // An item placed beforehand shows that a call for an unknown object leaves the caller's
    // collection as it was.
    mac->add(QStringLiteral("queda"), QStringLiteral("K_1"));
    EXPECT_FALSE(g.booObtenerMAC_FIC(i, QStringLiteral("VALORES"), mac));
    EXPECT_FALSE(g.booObtenerMAC_IMP(i, QStringLiteral("VALORES"), mac));
    // These titles have an underscore, "MAC_FIC", while a clash of keys reports "MAC FIC", so the
    // title tells a failed object lookup from a failed item.
    EXPECT_EQ(objtest::boxLines(), (QStringList{QStringLiteral("Obtener MAC_FIC|") + vb::errorDescription(5),
                                                QStringLiteral("Obtener MAC_IMP|") + vb::errorDescription(5)}));
    EXPECT_EQ(itemsValores(*mac), QStringList{"K_1=queda"});
}

TEST(TablaPartidas, WholeInstanceWithAndWithoutTextMode)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto i = instancia(g);
    g.AsignarValor(kValores, QStringLiteral("IMPORTE"), cur("2.5"), i);
    g.AsignarValor(kValores, QStringLiteral("EDITADO"), std::int32_t(1234), i);
    // Written without dashes on purpose: the dashed form gives an empty box text even in text
    // mode, and box 14 would then be missing below.
    g.AsignarValor(kValores, QStringLiteral("FECHA"), QStringLiteral("31122010"), i);
    g.AsignarValor(kValores, QStringLiteral("LOGICO"), true, i);
    // A zero code has an empty box text, so box 16 is absent from both tables.
    g.AsignarValor(kValores, QStringLiteral("CODIGO"), std::int32_t(0), i);
    g.AsignarValor(kValores, QStringLiteral("ENTERO"), std::int32_t(3), i);
    g.AsignarValor(kValores, QStringLiteral("PORCENTAJE"), cur("12.5"), i);

    auto tabla = kv::Collection::create();
    ASSERT_TRUE(g.booObtenerTablaPartidas(i, kValores, tabla));
    // Keys follow the box number, not the counter: the percentage is K_20 here but K_19 in the
    // counter-keyed collections. Without text mode, the date (14) and the text (19) are left out.
    EXPECT_EQ(itemsValores(*tabla),
              (QStringList{"K_12=12:250", "K_13=13:1234", "K_15=15:1", "K_17=17:3", "K_20=20:1250"}));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Text mode: the date and the text enter; the heading kind is not handled (message, nothing entered).
    auto texto = kv::Collection::create();
    // The answer is still true despite the message, since a kind that yields an empty text is
    // skipped and not counted as a failure.
    EXPECT_TRUE(g.booObtenerTablaPartidas(i, kValores, texto, true));
    EXPECT_EQ(itemsValores(*texto), (QStringList{"K_12=12:250", "K_13=13:1234", "K_14=14:20101231", "K_15=15:1",
                                          "K_17=17:3", "K_19=19:abc", "K_20=20:1250"}));
    EXPECT_EQ(objtest::boxLines(),
              QStringList{"Valor Tabla Partidas|La propiedad 'EPIGRAFE' del objeto 'VALORES' tiene un tipo desconocido "
                          "'EPIGRAFE'"});

    // A second pass finds the boxes taken.
    kvtest::boxes().clear();
    EXPECT_FALSE(g.booObtenerTablaPartidas(i, kValores, tabla));
    // One message for each of the five entries: the pass goes on after a taken box, and the table
    // keeps its five entries.
    EXPECT_EQ(objtest::boxLines(), QStringList(5, QStringLiteral("booAgregarItemTablaPartidas|") + vb::errorDescription(457)));
    EXPECT_EQ(tabla->count(), 5);

    kvtest::boxes().clear();
    EXPECT_FALSE(g.booObtenerTablaPartidas(i, QStringLiteral("NINGUNO"), tabla));
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Obtener Tabla de Partidas|") + vb::errorDescription(5)});
}

// Enters single properties under a box number chosen by the caller. True means nothing went wrong,
// not that an entry was added.
TEST(TablaPartidas, OneBoxOfAProperty)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    auto i = instancia(g);
    g.AsignarValor(kValores, QStringLiteral("IMPORTE"), cur("99.99"), i);
    auto tabla = kv::Collection::create();
    const struct {
        std::int16_t box;
        const char* prop;
        bool answer;
        // Total entries after the row, not entries added by it: the table is shared, so the LOGICO
        // row still expects the one left by IMPORTE.
        int entries;
    } cases[] = {
        {0, "IMPORTE", true, 0},     // box 0: nothing entered
        {-4, "IMPORTE", true, 0},    // below 1: nothing entered
        {300, "EDITADO", true, 0},   // value 0 gives an empty text
        {300, "TEXTO", true, 0},     // text properties never enter one by one
        {300, "IMPORTE", true, 1},   // the caller's box number, not the property's
        {300, "LOGICO", true, 1},    // false gives an empty text: nothing to enter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.box) + c.prop);
        EXPECT_EQ(g.booAgregarItemTablaPartidas(c.box, kValores, QString::fromUtf8(c.prop), i, tabla), c.answer);
        EXPECT_EQ(tabla->count(), c.entries);
    }
    // 99.99 loses its separator and becomes 9999, stored under the caller's box 300.
    EXPECT_EQ(itemsValores(*tabla), QStringList{"K_300=300:9999"});
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The value must not be zero: an empty text would be skipped with a true answer before the
    // taken box could matter.
    g.AsignarValor(kValores, QStringLiteral("ENTERO"), std::int32_t(8), i);
    EXPECT_FALSE(g.booAgregarItemTablaPartidas(300, kValores, QStringLiteral("ENTERO"), i, tabla));
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("booAgregarItemTablaPartidas|") + vb::errorDescription(457)});
    EXPECT_EQ(itemsValores(*tabla), QStringList{"K_300=300:9999"});

    kvtest::boxes().clear();
    // Box 301 is free, so the unknown object is the only cause of failure. It gives two messages,
    // the second without a title.
    EXPECT_FALSE(g.booAgregarItemTablaPartidas(301, QStringLiteral("NINGUNO"), QStringLiteral("IMPORTE"), i, tabla));
    EXPECT_EQ(objtest::boxLines(), (QStringList{QStringLiteral("booAgregarItemTablaPartidas|") + vb::errorDescription(5),
                                                "|No se encuentra el objeto 'NINGUNO'."}));
}

TEST(VariablesXML, ListAndPlaceholders)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    // Blanks around the name and its case are ignored, so " valores " finds VALORES.
    const auto lista = g.colObtenerCamposVariableXML(QStringLiteral(" valores "));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->count(), 3);
    // VAR_XML comes back as loaded, with the blanks of " nombre "; trimming happens only when the
    // placeholder is built.
    const QString expected[3][2] = {{"TEXTO", " nombre "}, {"PORCENTAJE", "pct"}, {"MARCA", "marca"}};
    for (int r = 0; r < 3; ++r) {
        // List items have no key and can be reached by position only.
        EXPECT_EQ(lista->keyAt(r + 1), QString());
        EXPECT_EQ(lista->collection(r + 1)->text(QStringLiteral("CAMPO")), expected[r][0]);
        EXPECT_EQ(lista->collection(r + 1)->text(QStringLiteral("VAR_XML")), expected[r][1]);
    }
    // A known object without XML variables gives an empty list, whereas an unknown one gives null,
    // as checked further down.
    EXPECT_EQ(g.colObtenerCamposVariableXML(QStringLiteral("DECLARANTE"))->count(), 0);

    const struct {
        std::int32_t declaracion;
        const char* variable;
        const char* placeholder;
    } marks[] = {{7, "abc", "($0007$ABC$)"}, {3, " a b ", "($0003$A B$)"}, {12345, "x", "($12345$X$)"}, {0, "v", "($0000$V$)"}};
    for (const auto& m : marks)
        EXPECT_EQ(clsgestorObjetos::strMarcaVariableXML(m.declaracion, QString::fromUtf8(m.variable)),
                  QString::fromUtf8(m.placeholder));

    // Text properties receive the placeholder; the amount refuses it and keeps its value.
    auto i = instancia(g);
    // A value other than the initial zero makes it visible that the refused placeholder left the
    // amount alone.
    g.AsignarValor(kValores, QStringLiteral("PORCENTAJE"), cur("5"), i);
    // One refused property does not make the call fail: the others are still assigned and the
    // answer is true.
    EXPECT_TRUE(g.booAsignarVariablesXML(kValores, 12345, i));
    EXPECT_TRUE(i->item(QStringLiteral("TEXTO")) == QStringLiteral("($12345$NOMBRE$)"));
    EXPECT_TRUE(i->item(QStringLiteral("MARCA")) == QStringLiteral("($12345$MARCA$)"));
    EXPECT_TRUE(i->item(QStringLiteral("PORCENTAJE")) == cur("5"));
    EXPECT_EQ(objtest::boxLines(),
              QStringList{"Asignar Valor|Intenta asignar a la propiedad 'PORCENTAJE' del objeto 'VALORES' una variable "
                          "que no es del tipo 'CUR'"});

    kvtest::boxes().clear();
    EXPECT_FALSE(g.colObtenerCamposVariableXML(QStringLiteral("ninguno")));
    EXPECT_FALSE(g.booAsignarVariablesXML(QStringLiteral("ninguno"), 1, i));
    const QStringList notFound{QStringLiteral("colObtenerCamposVariableXML|") + vb::errorDescription(5),
                               "|No se pudo recuperar la definición del objeto 'ninguno'."};
    // booAsignarVariablesXML gets its list through the same lookup, so the two lookup messages
    // appear twice, followed by its own message about the missing list.
    EXPECT_EQ(objtest::boxLines(), notFound + notFound + QStringList{"|No se pudo recuperar la lista de campos variable XML"});
}
