// Definition rows: loading rows, per-property getters, defaults and the property list.
#include "ObjectsFixture.h"
#include "core/Error.h"

#include <gtest/gtest.h>
#include <functional>
#include <map>

using gobj::clsDefinicionObjeto;

namespace {

// A definition of one property P whose column holds the given text.
std::shared_ptr<clsDefinicionObjeto> withColumn(const char* column, const char* text, const char* tipo = "STR")
{
    // The row carries just CAMPO, TIPO and the column under test, so a case depends on the one
    // text it gives.
    auto def = std::make_shared<clsDefinicionObjeto>();
    def->setStrObjeto(QStringLiteral("OBJ"));
    // EXPECT rather than ASSERT: the fatal googletest macros return without a value, which a
    // function that returns a pointer cannot do. A refused row marks the test as failed and the
    // definition is still handed back.
    EXPECT_TRUE(def->booCargarPropiedad(objtest::row({{"CAMPO", "P"}, {"TIPO", tipo}, {column, text}})));
    return def;
}

// One line of the getter table. The getters return texts, numbers and flags, so get turns what it
// reads into a QString and a single comparison serves them all; expected is the text after that
// conversion, for example "2" for intDecimales over "2.5".
struct GetterCase {
    const char* name;
    const char* column;
    const char* text;
    std::function<QString(clsDefinicionObjeto&)> get;
    const char* expected;
    const char* boxTitle; // "" when no box is expected
};

// Together with b below, brings numeric and boolean answers to the text form that the tables
// compare: -3 is expected as "-3" and a false flag as "false".
QString n(std::int32_t v) { return QString::number(v); }
QString b(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace

// The cases put one text in one column and read it back. The kinds of getter part ways on bad
// input: an empty or non-numeric counter or length gives 0 and a box, lngPartida takes an empty
// column as 0 in silence but reports "doce", and intDecimales gives 0 without a box for both ""
// and "dos".
TEST(DefinicionObjeto, GettersConvertTheirColumn)
{
    const QString p = QStringLiteral("p"); // lookups ignore case
    // The lambdas hold p by reference, so p must live as long as the table. Halves go to the even
    // neighbour: 2.5 gives 2, 3.5 gives 4. The flag letter depends on the column: OBLIGATORIO
    // takes " s " as true, while SUBPARTIDA takes "x" and answers false to "S".
    const GetterCase cases[] = {
        {"text trimmed and upper-cased", "TIPO_DATO", " importe ", [&](auto& d) { return d.strTipoDato(p); }, "IMPORTE", ""},
        {"text empty", "TAG", "", [&](auto& d) { return d.strTag(p); }, "", ""},
        {"external type", "TIPO_EXT", "a", [&](auto& d) { return d.strTipoExterno(p); }, "A", ""},
        {"output type", "TIPO_SAL", " n", [&](auto& d) { return d.strTipoSalida(p); }, "N", ""},
        {"mode", "MODALIDAD", "m1 ", [&](auto& d) { return d.strModalidad(p); }, "M1", ""},
        {"number", "NUM", " 9 ", [&](auto& d) { return n(d.lngNumero(p)); }, "9", ""},
        {"number empty is an error", "NUM", "", [&](auto& d) { return n(d.lngNumero(p)); }, "0", "Longitud del campo"},
        {"external length", "LON_EXT", "12", [&](auto& d) { return n(d.lngLongitudExterna(p)); }, "12", ""},
        {"output length not a number", "LON_SAL", "x", [&](auto& d) { return n(d.lngLongitudSalida(p)); }, "0", "Longitud salida del campo"},
        {"counter negative", "CONTADOR", "-3", [&](auto& d) { return n(d.lngContador(p)); }, "-3", ""},
        {"counter empty is an error", "CONTADOR", "", [&](auto& d) { return n(d.lngContador(p)); }, "0", "Contador"},
        {"alternative counter", "CONTADOR_ALTERNATIVO", "+7", [&](auto& d) { return n(d.lngContadorAlternativo(p)); }, "7", ""},
        {"box empty without a box", "PARTIDA", "", [&](auto& d) { return n(d.lngPartida(p)); }, "0", ""},
        {"box between blanks", "PARTIDA", " 12 ", [&](auto& d) { return n(d.lngPartida(p)); }, "12", ""},
        {"box not a number", "PARTIDA", "doce", [&](auto& d) { return n(d.lngPartida(p)); }, "0", "Partida"},
        {"decimals whole", "DECIMALES", "2", [&](auto& d) { return n(d.intDecimales(p)); }, "2", ""},
        {"decimals half to even down", "DECIMALES", "2.5", [&](auto& d) { return n(d.intDecimales(p)); }, "2", ""},
        {"decimals half to even up", "DECIMALES", "3.5", [&](auto& d) { return n(d.intDecimales(p)); }, "4", ""},
        {"decimals without digits", "DECIMALES", "dos", [&](auto& d) { return n(d.intDecimales(p)); }, "0", ""},
        {"decimals empty", "DECIMALES", "", [&](auto& d) { return n(d.intDecimales(p)); }, "0", ""},
        {"mandatory lower-case s between blanks", "OBLIGATORIO", " s ", [&](auto& d) { return b(d.booObligatorio(p)); }, "true", ""},
        {"mandatory N", "OBLIGATORIO", "N", [&](auto& d) { return b(d.booObligatorio(p)); }, "false", ""},
        {"mandatory empty", "OBLIGATORIO", "", [&](auto& d) { return b(d.booObligatorio(p)); }, "false", ""},
        {"negatives allowed", "ADMITE_NEG", "S", [&](auto& d) { return b(d.booAdmiteNegativo(p)); }, "true", ""},
        {"sub-box x", "SUBPARTIDA", "x", [&](auto& d) { return b(d.booSubPartida(p)); }, "true", ""},
        {"sub-box S is not X", "SUBPARTIDA", "S", [&](auto& d) { return b(d.booSubPartida(p)); }, "false", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the definition is built, so a box raised while loading the row would
        // count against the case too.
        kvtest::boxes().clear();
        // A new definition for each case, so no answer derived from an earlier row can be given
        // here.
        auto def = withColumn(c.column, c.text);
        EXPECT_EQ(c.get(*def), QString::fromUtf8(c.expected));
        // Looks at the first character only: for "" that is the terminating zero, which takes the
        // branch expecting silence.
        if (*c.boxTitle) {
            // Fatal, because the two lines after it read the last box and need one to exist.
            ASSERT_EQ(kvtest::boxes().count(), 1);
            EXPECT_EQ(kvtest::boxes().last().title, QString::fromUtf8(c.boxTitle));
            EXPECT_EQ(kvtest::boxes().last().style, 64);
        } else {
            EXPECT_EQ(kvtest::boxes().count(), 0);
        }
    }
}

// A getter asked for a property that is not there gives its type's empty answer and one box. The
// title tells which getter was asked, so callers that share a missing name can still be told
// apart.
TEST(DefinicionObjeto, MissingPropertyIsReportedUnderTheGettersTitle)
{
    auto def = withColumn("OBLIGATORIO", "S");
    const QString missing = QStringLiteral("NO_EXISTE");
    // The table mixes getters by name with strPropiedad, which goes by position. The definition
    // holds one property, so position 2 is the first one past the end.
    const struct {
        std::function<QString()> get;
        const char* expected;
        const char* title;
    } cases[] = {
        {[&] { return b(def->booObligatorio(missing)); }, "false", "Obligatorio"},
        {[&] { return def->strTipoMemoria(missing); }, "", "Tipo Memoria"},
        {[&] { return n(def->lngPartida(missing)); }, "0", "Partida"},
        {[&] { return n(def->intDecimales(missing)); }, "0", "Decimales"},
        {[&] { return def->strDescripcion(missing, QStringLiteral("C")); }, "", "Descripcion"},
        {[&] { return def->strTag(missing); }, "", "Tag"},
        {[&] { return def->strPropiedad(2); }, "", "Propiedad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Needed in every pass, since each case is expected to leave exactly one box.
        kvtest::boxes().clear();
        EXPECT_EQ(c.get(), QString::fromUtf8(c.expected));
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QString::fromUtf8(c.title));
        // The wrapping in std::string makes this a comparison of characters; two const char
        // pointers would be compared by address. A position out of range carries error 9, an
        // unknown name error 5.
        EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(c.title == std::string("Propiedad") ? 9 : 5));
    }
    // Drops the box left by the last case, because boxLines is compared as a whole list below.
    kvtest::boxes().clear();
    // Kept out of the table because the kind of the answer matters as well: a default that cannot
    // be found is an empty String variant, not a variant of some other kind.
    const kv::Variant def0 = def->varValorDefecto(missing);
    EXPECT_EQ(def0.type(), kv::VarType::String);
    EXPECT_EQ(def0.toString(), QString());
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Valor por defecto|") + vb::errorDescription(5)});
}

// The column VAL_DEF is text and TIPO decides how it is read. A BOO default is true for "S" after
// trimming but false for "s", unlike booObligatorio, which ignores case. A LNG default takes the
// leading number, so "12abc" gives 12, and rounds halves to even. A type outside the four known
// ones gives an empty text.
TEST(DefinicionObjeto, DefaultValueFollowsTheMemoryType)
{
    const struct {
        const char* tipo;
        const char* valDef;
        const char* decimales;
        // Holds the kind along with the value. Raw amounts count ten-thousandths: "234.56" is
        // 2345600, and "-0.005" at 2 decimals becomes -0.01, which is -100.
        kv::Variant expected;
    } cases[] = {
        {"BOO", "S", "", true},
        {"BOO", "s", "", false},
        {"BOO", " S ", "", true},
        {"LNG", "12abc", "", std::int32_t(12)},
        {"LNG", "", "", std::int32_t(0)},
        {"LNG", "2.5", "", std::int32_t(2)},
        {"LNG", "3.5", "", std::int32_t(4)},
        {"CUR", "", "2", kv::Currency()},
        {"CUR", "234.56", "2", kv::Currency::fromRaw(2345600)},
        {"CUR", "-0.005", "2", kv::Currency::fromRaw(-100)},
        {"STR", " abc ", "", QStringLiteral("abc")},
        {"STR", "", "", QString()},
        {" cur ", "1.5", "1", kv::Currency::fromRaw(15000)},
        {"DBL", "7", "", QString()},
    };
    for (const auto& c : cases) {
        // The first operand has to be a std::string, as two const char pointers cannot be joined
        // with +.
        SCOPED_TRACE(std::string(c.tipo) + " / " + c.valDef);
        auto def = std::make_shared<clsDefinicionObjeto>();
        // Fatal: without the row, the reads below would test the missing-property path instead.
        ASSERT_TRUE(def->booCargarPropiedad(objtest::row(
            {{"CAMPO", "P"}, {"TIPO", c.tipo}, {"VAL_DEF", c.valDef}, {"DECIMALES", c.decimales}})));
        const kv::Variant v = def->varValorDefecto(QStringLiteral("P"));
        // The kind is compared on its own line so that a failure shows whether the conversion
        // chose the wrong type or the wrong value.
        EXPECT_EQ(v.type(), c.expected.type());
        EXPECT_TRUE(v == c.expected);
    }
    // The loop never empties the boxes, so this one count covers all the cases, odd texts such as
    // "12abc" and the unknown type "DBL" included.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The language is trimmed and compared without case, and only E selects the DES_EUS column; C, an
// empty text and an unknown X all fall back to DES_CAS. The description itself keeps its blanks,
// unlike the texts of strTag or strTipoDato.
TEST(DefinicionObjeto, DescriptionByLanguage)
{
    auto def = std::make_shared<clsDefinicionObjeto>();
    ASSERT_TRUE(def->booCargarPropiedad(
        objtest::row({{"CAMPO", "P"}, {"DES_CAS", " Nombre "}, {"DES_EUS", " Izena "}})));
    const struct {
        const char* idioma;
        const char* expected;
    } cases[] = {{"E", " Izena "}, {"e", " Izena "}, {" e ", " Izena "}, {"C", " Nombre "}, {"", " Nombre "}, {"X", " Nombre "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idioma);
        EXPECT_EQ(def->strDescripcion(QStringLiteral("P"), QString::fromUtf8(c.idioma)), QString::fromUtf8(c.expected));
    }
}

// The name is the key of a row, compared without case, so a second row under a used name is
// refused and the first one stays. A row without CAMPO is refused as well.
TEST(DefinicionObjeto, RowsKeepOrderAndRefuseARepeatedName)
{
    auto def = std::make_shared<clsDefinicionObjeto>();
    ASSERT_TRUE(def->booCargarPropiedad(objtest::row({{"CAMPO", " Nif "}})));
    ASSERT_TRUE(def->booCargarPropiedad(objtest::row({{"CAMPO", "Nombre"}})));

    // "NOMBRE" meets the "Nombre" loaded just before. Error 457 is the one a collection raises for
    // a key already in use.
    EXPECT_FALSE(def->booCargarPropiedad(objtest::row({{"CAMPO", "NOMBRE"}})));
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Cargar Propiedad|") + vb::errorDescription(457)});
    // Built by hand instead of with objtest::row, so that the row surely has no CAMPO item at all.
    auto sinCampo = kv::Collection::create();
    sinCampo->add(QStringLiteral("x"), QStringLiteral("TIPO"));
    EXPECT_FALSE(def->booCargarPropiedad(sinCampo));
    EXPECT_EQ(kvtest::boxes().count(), 2);
    // Neither refused row left anything behind: the count is still that of the two good ones.
    EXPECT_EQ(def->Propiedades()->count(), 2);

    // strPropiedad trims and upper-cases the name, whereas ObtenerListaPropiedades further down
    // returns the column as loaded: the same row answers "NIF" here and " Nif " there.
    EXPECT_EQ(def->strPropiedad(1), QStringLiteral("NIF"));
    EXPECT_EQ(def->strPropiedad(2), QStringLiteral("NOMBRE"));

    // Filled beforehand, once without and once with a key, to show that the call replaces the
    // contents instead of adding to them. The new items carry no key.
    auto lista = kv::Collection::create();
    lista->add(QStringLiteral("viejo"));
    lista->add(QStringLiteral("otro"), QStringLiteral("K"));
    def->ObtenerListaPropiedades(lista);
    ASSERT_EQ(lista->count(), 2);
    EXPECT_EQ(lista->text(1), QStringLiteral(" Nif "));
    EXPECT_EQ(lista->text(2), QStringLiteral("Nombre"));
    EXPECT_EQ(lista->keyAt(1), QString());
    // A null list has to be tolerated: an exception here would fail the test.
    def->ObtenerListaPropiedades(nullptr);
}

// The getters keep what they derived from a row only while the row is unchanged, and never keep
// a failure: a faulty column shows its box on every call.
TEST(DefinicionObjeto, DerivedAnswersFollowChangedRowsAndFailuresRepeat)
{
    auto def = withColumn("CONTADOR", "12", "LNG");
    const QString p = QStringLiteral("P");
    // These first reads give the definition the chance to keep what it derived; without them the
    // changes below would prove nothing about stale answers.
    EXPECT_EQ(def->lngContador(p), 12);
    EXPECT_EQ(def->strTipoMemoria(p), QStringLiteral("LNG"));
    EXPECT_EQ(def->varValorDefecto(p).toLong(), 0);

    // This is the row held by the definition, not a copy, so what is set on it must show in the
    // next getter call without any notice to the definition.
    const kv::CollectionPtr row = def->Propiedades()->collection(p);
    row->set(QStringLiteral("CONTADOR"), QStringLiteral(" 7 "));
    row->set(QStringLiteral("TIPO"), QStringLiteral("str"));
    // The new texts go through the full conversion again: " 7 " is trimmed to 7 and "str" comes
    // back as "STR".
    EXPECT_EQ(def->lngContador(p), 7);
    EXPECT_EQ(def->strTipoMemoria(p), QStringLiteral("STR"));
    EXPECT_EQ(def->varValorDefecto(p).type(), kv::VarType::String);

    // The row replaced by another under the same name.
    def->Propiedades()->remove(p);
    // A kept answer must not be tied to the name alone: the new row has the same key P but other
    // contents.
    EXPECT_TRUE(def->booCargarPropiedad(objtest::row({{"CAMPO", "P"}, {"TIPO", "CUR"}, {"CONTADOR", "x"}})));
    // Loading does not look into the columns. The counter "x" stays unnoticed until a getter reads
    // it.
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // The box count has to equal the number of calls so far, 1 and then 2; a remembered failure
    // would leave it at 1 on the second pass.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(def->lngContador(p), 0);
        EXPECT_EQ(kvtest::boxes().count(), i);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Contador"));
    }
    EXPECT_EQ(def->strTipoMemoria(p), QStringLiteral("CUR"));
}

// The tagged properties: those with a tag and a positive counter, in order, as strTag and
// lngContador answer them; the list follows changed rows, and a column that would raise an error
// gives no list (and no box).
TEST(DefinicionObjeto, TaggedPropertiesFollowTheRowsAndRefuseFaultyColumns)
{
    // The four rows cover the choices: a good one with blanks, an empty tag whose counter "x" is
    // never an issue, a counter of 0 that is left out, and a plain one.
    auto def = std::make_shared<clsDefinicionObjeto>();
    EXPECT_TRUE(def->booCargarPropiedad(objtest::row({{"CAMPO", "Nif"}, {"TAG", " c1,c7 "}, {"CONTADOR", " 3 "}})));
    EXPECT_TRUE(def->booCargarPropiedad(objtest::row({{"CAMPO", "SIN_TAG"}, {"TAG", ""}, {"CONTADOR", "x"}})));
    EXPECT_TRUE(def->booCargarPropiedad(objtest::row({{"CAMPO", "CERO"}, {"TAG", "IMP"}, {"CONTADOR", "0"}})));
    EXPECT_TRUE(def->booCargarPropiedad(objtest::row({{"CAMPO", "IMPORTE"}, {"TAG", "imp"}, {"CONTADOR", "12"}})));
    // Writes each entry as name:tag:counter, joined by blanks, so order and contents are compared
    // in one text. It dereferences the list, so a null one must be ruled out first.
    const auto texto = [](const std::vector<gobj::PropiedadEtiquetada>* l) {
        QStringList r;
        for (const auto& p : *l)
            r << QStringLiteral("%1:%2:%3").arg(p.nombre, p.tag).arg(p.contador);
        return r.join(QLatin1Char(' '));
    };
    const auto* lista = def->propiedadesEtiquetadas();
    ASSERT_TRUE(lista);
    // The name keeps its case as loaded, "Nif", while the tag is trimmed and upper-cased and " 3 "
    // becomes 3.
    EXPECT_EQ(texto(lista), QStringLiteral("Nif:C1,C7:3 IMPORTE:IMP:12"));
    for (const auto& p : *lista) {
        // Ties the list to the single getters: code that walks the list must get what it would
        // have got by asking property by property.
        EXPECT_EQ(def->strTag(p.nombre), p.tag);
        EXPECT_EQ(def->lngContador(p.nombre), p.contador);
    }

    // With its counter raised from 0 to 5, CERO enters at its place in the row order, between the
    // other two.
    def->Propiedades()->collection(QStringLiteral("CERO"))->set(QStringLiteral("CONTADOR"), QStringLiteral("5"));
    EXPECT_EQ(texto(def->propiedadesEtiquetadas()), QStringLiteral("Nif:C1,C7:3 CERO:IMP:5 IMPORTE:IMP:12"));

    // Once SIN_TAG has a tag, its counter "x" counts. One faulty row withholds the whole list, not
    // just its own entry, and the caller must test for null.
    def->Propiedades()->collection(QStringLiteral("SIN_TAG"))->set(QStringLiteral("TAG"), QStringLiteral("X"));
    EXPECT_EQ(def->propiedadesEtiquetadas(), nullptr) << "a tag with a counter that is no number";
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // The refusal is not remembered: after the counter becomes 2 the next call gives the complete
    // list again.
    def->Propiedades()->collection(QStringLiteral("SIN_TAG"))->set(QStringLiteral("CONTADOR"), QStringLiteral("2"));
    EXPECT_EQ(texto(def->propiedadesEtiquetadas()),
              QStringLiteral("Nif:C1,C7:3 SIN_TAG:X:2 CERO:IMP:5 IMPORTE:IMP:12"));
}

// The place-guided lookup answers as Collection::find over instances of one object held in other
// orders, asked in turn (the rules go between a party's instances so), with keys taken away, put
// back, renamed in case, and names asked in other case, absent or empty.
TEST(DefinicionObjeto, ValueSeenAtItsPlaceIsTheValueFindGives)
{
    // The values read "1:NIF", "2:NOM" and so on, so a value found at a wrong place or in another
    // order can be told from the right one when a test fails.
    const auto instancia = [](std::initializer_list<const char*> claves) {
        auto c = std::make_shared<kv::Collection>();
        int n = 0;
        for (const char* k : claves)
            c->add(kv::Variant(QString::number(++n) + QLatin1Char(':') + QString::fromUtf8(k)), QString::fromUtf8(k));
        return c;
    };
    // The same names at other places, one in lower case, a short instance, an empty one and one
    // with an extra key. A place learnt in one instance is therefore often wrong, or past the end,
    // in the next.
    std::vector<kv::CollectionPtr> instancias{
        instancia({"NIF", "NOM", "COD", "IMP", "EJE"}),
        instancia({"COD", "IMP", "EJE", "NIF", "NOM"}),
        instancia({"EJE", "nif", "NOM", "COD", "IMP"}),
        instancia({"NOM", "NIF"}),
        instancia({}),
        instancia({"IMP", "NIF", "NOM", "COD", "EJE", "EXT"}),
    };
    // Includes names in other case, EXT, which a single instance has, FAL, which none has, and a
    // null name.
    const std::vector<QString> nombres{
        QStringLiteral("NIF"),  QStringLiteral("nif"),     QStringLiteral("COD"), QStringLiteral("EJE"),
        QStringLiteral("Eje"),   QStringLiteral("EXT"),   QStringLiteral("FAL"),    QString(),
        QStringLiteral("NOM"),
    };
    // Keyed by the upper-cased name in comprobar, so "NIF" and "nif" share one remembered place.
    // The map outlives every loop, which carries places from one instance and one round into the
    // next.
    std::map<QString, gobj::PosicionVista> vistas;
    // Each name keeps its own place, as the rules' binding keeps one per property.
    const auto comprobar = [&](const kv::Collection& c, const QString& nombre, const char* paso) {
        // The pointers are compared, not the values: valorVisto must lead to the very element that
        // find gives, and to null where find gives null.
        const kv::Variant* esperado = c.find(nombre);
        const kv::Variant* visto = gobj::valorVisto(c, nombre, vistas[nombre.toUpper()]);
        EXPECT_EQ(visto, esperado) << paso << " name " << nombre.toStdString();
    };
    // Between two instances, among three, each in turn, and one at a time.
    const std::vector<std::vector<std::size_t>> ordenes{
        {0, 1, 0, 1, 0, 1}, {0, 1, 2, 0, 1, 2, 2, 1, 0}, {3, 4, 3, 5, 0, 5, 4, 2}, {1, 1, 1, 0, 0, 5, 5}};
    // Every name is asked in one instance before the next instance is taken, so each place was
    // last seen in the previous instance of the order.
    for (const auto& orden : ordenes)
        for (const std::size_t i : orden)
            for (const QString& nombre : nombres)
                comprobar(*instancias[i], nombre, "as built");
    // Changes between asks: a key taken away and put back at the end, a key renamed in case at
    // the same place, every key replaced, a value changed in place.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        // In the first round NIF goes from place 1 to place 5 and the others move up by one; later
        // it is already last and only its value changes.
        instancias[0]->moveToEnd(QStringLiteral("NIF"), kv::Variant(QStringLiteral("moved")));
        instancias[1]->remove(QStringLiteral("EJE"));
        for (const std::size_t i : {0, 1, 2, 1, 0})
            for (const QString& nombre : nombres)
                comprobar(*instancias[i], nombre, "after a move");
        // EJE returns at the end rather than where it stood. It must be back before the next
        // round, which removes it again.
        instancias[1]->add(kv::Variant(QStringLiteral("back")), QStringLiteral("EJE"));
        // The position is taken before the removal and used for the insertion, so the new item
        // stands exactly where the old one stood; only its case changes from round to round.
        const int dondeNif = instancias[2]->indexOf(QStringLiteral("NIF"));
        instancias[2]->remove(dondeNif);
        instancias[2]->addBefore(kv::Variant(QStringLiteral("renamed")), dondeNif, vuelta % 2 ? QStringLiteral("nif") : QStringLiteral("NIF"));
        instancias[0]->set(QStringLiteral("EJE"), kv::Variant(QStringLiteral("set")));
        for (const std::size_t i : {2, 0, 2, 1, 5})
            for (const QString& nombre : nombres)
                comprobar(*instancias[i], nombre, "after a rename");
        // Takes the contents of instance 0, 1 and 0 again over the three rounds, so remembered
        // places meet an instance whose keys have all changed.
        instancias[5]->copyFrom(*instancias[vuelta % 2]);
        for (const std::size_t i : {5, 0, 5, 1})
            for (const QString& nombre : nombres)
                comprobar(*instancias[i], nombre, "after a copy");
    }
}
