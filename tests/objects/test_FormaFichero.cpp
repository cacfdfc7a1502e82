// The file form a definition keeps per instance must be what a walk of a definition that kept
// nothing adds to a collection, after any change of the instance or the rows; and it must be
// refused (nullptr, no box) wherever that walk would show a box.
#include "ObjectsFixture.h"
#include "core/vb.h"

#include <gtest/gtest.h>
#include <functional>

using gobj::clsDefinicionObjeto;

namespace {

// Five rows whose two counter sets differ in which row has a zero. With CONTADOR the steps are 3,
// 4, 5 and 7, as N has 0; with CONTADOR_ALTERNATIVO they are 30, 60, 50 and 70, as IMPORTE has 0.
// The second set is not in rising order, so a form sorted by counter would not match the walk.
kv::CollectionPtr filas()
{
    auto l = kv::Collection::create();
    l->add(objtest::row({{"CAMPO", "NIF"}, {"TIPO", "STR"}, {"TIPO_DATO", "TEXTO"}, {"CONTADOR", "3"},
                         {"CONTADOR_ALTERNATIVO", "30"}}),
           QStringLiteral("NIF"));
    l->add(objtest::row({{"CAMPO", "IMPORTE"}, {"TIPO", "CUR"}, {"TIPO_DATO", "IMPORTE"}, {"CONTADOR", "4"},
                         {"CONTADOR_ALTERNATIVO", "0"}, {"TAG", "IMP"}}),
           QStringLiteral("IMPORTE"));
    l->add(objtest::row({{"CAMPO", "N"}, {"TIPO", "LNG"}, {"TIPO_DATO", "ENTERO"}, {"CONTADOR", "0"},
                         {"CONTADOR_ALTERNATIVO", "60"}}),
           QStringLiteral("N"));
    l->add(objtest::row({{"CAMPO", "PORC"}, {"TIPO", "CUR"}, {"TIPO_DATO", "PORCENTAJE"}, {"CONTADOR", "5"},
                         {"CONTADOR_ALTERNATIVO", "50"}, {"DECIMALES", "3"}}),
           QStringLiteral("PORC"));
    l->add(objtest::row({{"CAMPO", "MARCA"}, {"TIPO", "BOO"}, {"TIPO_DATO", "LOGICO"}, {"CONTADOR", "7"},
                         {"CONTADOR_ALTERNATIVO", "70"}}),
           QStringLiteral("MARCA"));
    return l;
}

// Writes straight into the row held by the definition's list, without calling any method of the
// definition that could tell it about the change. The definition has to notice by itself. The row
// is found by its key in the list, which stays the same when the CAMPO text is changed.
void poner(clsDefinicionObjeto& def, const char* prop, const char* column, const char* text)
{
    def.Propiedades()->collection(QString::fromLatin1(prop))->set(QString::fromLatin1(column), QString::fromUtf8(text));
}

// What a walk adds, as "key=text" in order, then the boxes it showed ("title|text").
struct Paso {
    // Kept in the order the walk added them, so that a comparison covers order as well as content.
    QStringList items;
    QStringList cajas;
};

// Boxes are cleared before the walk so that cajas holds this walk's boxes alone, and again after
// it so that a later count of zero speaks only about the formaFIC call that follows. The walk's
// own result is dropped: the comparison rests on the items and boxes.
Paso recorrer(clsDefinicionObjeto& def, const kv::CollectionPtr& inst, bool alt)
{
    kvtest::boxes().clear();
    auto mac = kv::Collection::create();
    def.booObtenerMAC_FIC(inst, mac, alt);
    Paso p;
    // Collections count from 1 to count().
    for (int i = 1; i <= mac->count(); ++i)
        p.items << mac->keyAt(i) + QLatin1Char('=') + vb::CStr(mac->item(i));
    p.cajas = objtest::boxLines();
    kvtest::boxes().clear();
    return p;
}

// Gives a form the same "key=text" shape as Paso::items, with the counter turned into a key by
// kv::key, so the two lists can be compared directly.
QStringList items(const gobj::FormaFIC& forma)
{
    QStringList r;
    for (const gobj::EntradaFIC& e : forma)
        r << kv::key(e.contador) + QLatin1Char('=') + e.texto;
    return r;
}

// One change made after the forms have been kept. Neither flag says whether a box is expected;
// that is taken from the reference walk.
struct Cambio {
    const char* name;
    std::function<void(clsDefinicionObjeto&, const kv::CollectionPtr&)> apply;
    bool filas = false; // the rows changed: nothing is answered before the next walk
    bool objeto = false; // a value is an object: nothing is answered at all
};

} // namespace

// Each case keeps the forms of both counter sets, makes one change, and then compares the
// definition with a new one given the same rows: first the form before any further walk, then the
// walk, then the form after it.
TEST(FormaFichero, KeptFormIsTheWalkOfADefinitionThatKeptNothing)
{
    // The parsed result is dereferenced at once, so only texts that parse as an amount may be
    // passed.
    const auto cur = [](const char* t) { return kv::Variant(*kv::Currency::parse(QString::fromLatin1(t))); };
    const Cambio cambios[] = {
        {"nothing changed", [](clsDefinicionObjeto&, const kv::CollectionPtr&) {}},
        {"amount changed", [&](clsDefinicionObjeto&, const kv::CollectionPtr& i) {
             i->set(QStringLiteral("IMPORTE"), cur("-1234.5"));
         }},
        {"same value set again", [&](clsDefinicionObjeto&, const kv::CollectionPtr& i) {
             // Equal to the value set before the change, so the text of the form must stay the
             // same whether it is kept or built again.
             i->set(QStringLiteral("IMPORTE"), cur("10.25"));
         }},
        {"amount as a regional text", [](clsDefinicionObjeto&, const kv::CollectionPtr& i) {
             // The instance now holds a text instead of a Currency, with blanks around it and a
             // decimal comma; the form has to give what the walk makes of it.
             i->set(QStringLiteral("IMPORTE"), QStringLiteral(" 77,5 "));
         }},
        {"amount that is no number", [](clsDefinicionObjeto&, const kv::CollectionPtr& i) {
             i->set(QStringLiteral("IMPORTE"), QStringLiteral("abc"));
         }},
        {"text with blanks and a mark as a number", [](clsDefinicionObjeto&, const kv::CollectionPtr& i) {
             i->set(QStringLiteral("NIF"), QStringLiteral("  B1  "));
             i->set(QStringLiteral("MARCA"), std::int32_t(2));
         }},
        {"property removed", [](clsDefinicionObjeto&, const kv::CollectionPtr& i) { i->remove(QStringLiteral("NIF")); }},
        {"property added", [](clsDefinicionObjeto&, const kv::CollectionPtr& i) {
             i->add(QStringLiteral("x"), QStringLiteral("OTRA"));
         }},
        {"value is an object", [](clsDefinicionObjeto&, const kv::CollectionPtr& i) {
             // The only case with objeto set: formaFIC must return nullptr before and after the
             // walk, even if the walk itself shows no box.
             i->set(QStringLiteral("NIF"), kv::Variant(kv::Collection::create()));
         }, false, true},
        {"counter of a row", [](clsDefinicionObjeto& d, const kv::CollectionPtr&) { poner(d, "N", "CONTADOR", "6"); }, true},
        {"data kind of a row", [](clsDefinicionObjeto& d, const kv::CollectionPtr&) {
             poner(d, "IMPORTE", "TIPO_DATO", "ENTERO_EDIT");
         }, true},
        {"decimals of a row", [](clsDefinicionObjeto& d, const kv::CollectionPtr&) { poner(d, "PORC", "DECIMALES", "1"); }, true},
        {"unknown data kind", [](clsDefinicionObjeto& d, const kv::CollectionPtr&) { poner(d, "NIF", "TIPO_DATO", "RARO"); }, true},
        {"faulty counter", [](clsDefinicionObjeto& d, const kv::CollectionPtr&) { poner(d, "MARCA", "CONTADOR", "x"); }, true},
        {"row removed", [](clsDefinicionObjeto& d, const kv::CollectionPtr&) {
             // The instance keeps its PORC item; only the row is gone, so the forms lose one step
             // each.
             d.Propiedades()->remove(QStringLiteral("PORC"));
         }, true},
        {"row added", [](clsDefinicionObjeto& d, const kv::CollectionPtr& i) {
             // The value is added to the instance as well, because booCrearObjeto ran before this
             // row existed. With counters 9 and 0 the row adds a step to the normal form alone,
             // yet the alternative form must also be refused until its next walk.
             d.Propiedades()->add(objtest::row({{"CAMPO", "FECHA"}, {"TIPO", "STR"}, {"TIPO_DATO", "FECHA"},
                                                {"CONTADOR", "9"}, {"CONTADOR_ALTERNATIVO", "0"}}),
                                  QStringLiteral("FECHA"));
             i->add(QStringLiteral("31-12-2010"), QStringLiteral("FECHA"));
         }, true},
        {"CAMPO naming another row", [](clsDefinicionObjeto& d, const kv::CollectionPtr&) {
             // The text differs from NIF in case and by a trailing blank. What the reference walk
             // gives for it, boxes included, is what is expected.
             poner(d, "MARCA", "CAMPO", "nif ");
         }, true},
        {"row replaced under its name", [](clsDefinicionObjeto& d, const kv::CollectionPtr&) {
             // The key and the number of rows stay the same while the row object is another one,
             // so comparing keys or counts would miss this change. The counters swap roles too: N
             // goes from 0 and 60 to 8 and 0.
             d.Propiedades()->set(QStringLiteral("N"), objtest::row({{"CAMPO", "N"}, {"TIPO", "LNG"},
                                                                     {"TIPO_DATO", "CODIGO"}, {"CONTADOR", "8"},
                                                                     {"CONTADOR_ALTERNATIVO", "0"}}));
         }, true},
    };
    for (const Cambio& c : cambios) {
        SCOPED_TRACE(c.name);
        // Definition, rows and instance are built anew for each case, so no change carries over
        // into the next.
        auto def = std::make_shared<clsDefinicionObjeto>();
        def->setPropiedades(filas());
        auto inst = kv::Collection::create();
        // Creates the items from the rows; the lines below then give four of them known values,
        // and MARCA keeps its default.
        ASSERT_TRUE(def->booCrearObjeto(inst));
        inst->set(QStringLiteral("NIF"), QStringLiteral("A48765432"));
        inst->set(QStringLiteral("IMPORTE"), cur("10.25"));
        inst->set(QStringLiteral("PORC"), cur("3.125"));
        inst->set(QStringLiteral("N"), std::int32_t(12));
        // Both counter sets are walked and kept before the change, so that after it there is
        // something outdated that could wrongly be answered for either set.
        for (const bool alt : {false, true}) {
            ASSERT_TRUE(recorrer(*def, inst, alt).cajas.isEmpty());
            // Walked once without a box: the form is answered and kept.
            const auto forma = def->formaFIC(inst, alt);
            ASSERT_TRUE(forma);
            // Compares pointers, not contents: with nothing changed, asking again must hand back
            // the same form.
            EXPECT_EQ(def->formaFIC(inst, alt), forma);
        }
        c.apply(*def, inst);
        for (const bool alt : {false, true}) {
            SCOPED_TRACE(alt ? "alternative counters" : "counters");
            // Has not walked anything yet, so its walk cannot draw on an earlier answer. It is
            // made again for each counter set for the same reason.
            clsDefinicionObjeto nueva;
            nueva.setPropiedades(def->Propiedades());
            const Paso esperado = recorrer(nueva, inst, alt);
            // A form is due only where the walk shows no box and no value is an object.
            const bool responde = esperado.cajas.isEmpty() && !c.objeto;

            // Asked before def walks again. After a change of the rows this must be nullptr for
            // both counter sets: the walk made for the normal counters in the first round does not
            // entitle the alternative ones to an answer in the second.
            const auto antes = def->formaFIC(inst, alt);
            EXPECT_EQ(kvtest::boxes().count(), 0);
            if (responde && !c.filas) {
                ASSERT_TRUE(antes);
                EXPECT_EQ(items(*antes), esperado.items);
            } else {
                EXPECT_FALSE(antes);
            }

            // The definition's own walk must match the reference too, in items and in boxes,
            // whether or not a form was answered just before.
            const Paso paso = recorrer(*def, inst, alt);
            EXPECT_EQ(paso.items, esperado.items);
            EXPECT_EQ(paso.cajas, esperado.cajas);
            // After this walk the flag filas no longer matters: changed rows are answered again,
            // unless there was a box or an object.
            const auto despues = def->formaFIC(inst, alt);
            EXPECT_EQ(kvtest::boxes().count(), 0);
            if (responde) {
                ASSERT_TRUE(despues);
                EXPECT_EQ(items(*despues), esperado.items);
            } else {
                EXPECT_FALSE(despues);
            }
        }
    }
}

// A form is kept for the instance it was built from, not for another one at the same place.
TEST(FormaFichero, FormFollowsTheInstanceNotItsAddress)
{
    // One walk, of primera, is all this test makes. The rows do not change afterwards, so that
    // walk is enough for formaFIC to answer for the later instances as well.
    auto def = std::make_shared<clsDefinicionObjeto>();
    def->setPropiedades(filas());
    auto primera = kv::Collection::create();
    ASSERT_TRUE(def->booCrearObjeto(primera));
    primera->set(QStringLiteral("NIF"), QStringLiteral("PRIMERA"));
    ASSERT_TRUE(recorrer(*def, primera, false).cajas.isEmpty());
    ASSERT_TRUE(def->formaFIC(primera, false));
    // The first entry is NIF, the first row, whose counter 3 is not zero.
    EXPECT_EQ(def->formaFIC(primera, false)->front().texto, QStringLiteral("PRIMERA"));
    // Gives up the test's reference so that the next instance may be placed at the same address.
    // The forms asked for above were temporaries, so the test holds none of them either.
    primera.reset();
    // Whatever address the next instance gets, its own values are answered.
    for (int i = 0; i < 20; ++i) {
        // Released at the end of each round, which gives the following instance another chance of
        // getting a used address. The texts OTRA0 to OTRA19 all differ, so an answer left from an
        // earlier round would show.
        auto otra = kv::Collection::create();
        ASSERT_TRUE(def->booCrearObjeto(otra));
        otra->set(QStringLiteral("NIF"), QStringLiteral("OTRA%1").arg(i));
        const auto forma = def->formaFIC(otra, false);
        ASSERT_TRUE(forma);
        EXPECT_EQ(forma->front().texto, QStringLiteral("OTRA%1").arg(i));
    }
}

// Instances are read at the places where the last one held its properties; an instance laid out
// otherwise must still give its own values (or nothing where the walk shows a box), and a form a
// caller still holds must not change when later instances are formed.
TEST(FormaFichero, InstancesLaidOutOtherwiseGiveTheirOwnValues)
{
    auto def = std::make_shared<clsDefinicionObjeto>();
    def->setPropiedades(filas());
    const auto cur = [](const char* t) { return kv::Variant(*kv::Currency::parse(QString::fromLatin1(t))); };
    // An instance with the given (key, value) items in that order.
    const auto hecha = [](std::initializer_list<std::pair<const char*, kv::Variant>> items) {
        // Items go in exactly as listed, without booCrearObjeto, so their places need not match
        // the order of the rows.
        auto i = kv::Collection::create();
        for (const auto& [clave, valor] : items)
            i->add(valor, QString::fromLatin1(clave));
        return i;
    };
    auto modelo = kv::Collection::create();
    ASSERT_TRUE(def->booCrearObjeto(modelo));
    modelo->set(QStringLiteral("NIF"), QStringLiteral("MODELO"));
    ASSERT_TRUE(recorrer(*def, modelo, false).cajas.isEmpty());
    // Held until the end of the test on purpose. While this pointer lives, the definition must not
    // write a later instance's texts into the same form.
    const auto retenida = def->formaFIC(modelo, false);
    ASSERT_TRUE(retenida);
    // A copy of the texts, taken now, to compare with the held form after all the other instances
    // have been formed.
    const QStringList retenidaAntes = items(*retenida);

    // modelo has NIF at place 1 and MARCA at place 5. In reverse order place 1 holds MARCA, and in
    // the shifted instance it holds OTRA, so reading by place without checking the key would give
    // a wrong text. The short instance ends after place 2, so places 3 to 5 do not exist there.
    const std::pair<const char*, kv::CollectionPtr> casos[] = {
        {"built alike", modelo},
        {"in reverse order", hecha({{"MARCA", true}, {"PORC", cur("1.5")}, {"N", std::int32_t(3)},
                                     {"IMPORTE", cur("-2")}, {"NIF", QStringLiteral("REVERSO")}})},
        {"keys in another case", hecha({{"nif", QStringLiteral("MINUSCULAS")}, {"importe", cur("4")},
                                         {"n", std::int32_t(0)}, {"porc", cur("0")}, {"marca", false}})},
        {"an item without key first", hecha({{"", QStringLiteral("SIN CLAVE")}, {"NIF", QStringLiteral("TRAS")},
                                              {"IMPORTE", cur("5")}, {"N", std::int32_t(1)}, {"PORC", cur("2")},
                                              {"MARCA", false}})},
        {"fewer items", hecha({{"NIF", QStringLiteral("CORTA")}, {"IMPORTE", cur("6")}})},
        {"built alike again", modelo},
        {"shifted by one", hecha({{"OTRA", QStringLiteral("x")}, {"NIF", QStringLiteral("DESPLAZADA")},
                                   {"IMPORTE", cur("7")}, {"N", std::int32_t(2)}, {"PORC", cur("3")},
                                   {"MARCA", true}})},
    };
    // In the second round the first case follows the shifted instance instead of modelo's own
    // walk, so it starts from other remembered places.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (const auto& [nombre, inst] : casos) {
            SCOPED_TRACE(nombre);
            clsDefinicionObjeto nueva;
            nueva.setPropiedades(def->Propiedades());
            // No walk of def is made inside the loops; the expected items come from a new
            // definition, and def answers from the walk made before them.
            const Paso esperado = recorrer(nueva, inst, false);
            const auto forma = def->formaFIC(inst, false);
            EXPECT_EQ(kvtest::boxes().count(), 0);
            if (esperado.cajas.isEmpty()) {
                ASSERT_TRUE(forma);
                EXPECT_EQ(items(*forma), esperado.items);
            } else {
                EXPECT_FALSE(forma);
            }
        }
    }
    // Fails if any of the fourteen requests above wrote into the form that the caller kept.
    EXPECT_EQ(items(*retenida), retenidaAntes);
}

// Forms no caller holds are written over in place for later instances: after values of every
// kind and rows that give more or fewer steps, each form is still the walk's; and the tagged
// properties answered with a form are those propiedadesEtiquetadas answers.
TEST(FormaFichero, FormsWrittenOverInPlaceAndTheirTaggedProperties)
{
    auto def = std::make_shared<clsDefinicionObjeto>();
    def->setPropiedades(filas());
    const auto cur = [](const char* t) { return kv::Variant(*kv::Currency::parse(QString::fromLatin1(t))); };
    // The changes build up on the same definition. The normal counters give 4, 4, 3, 4 and 4 steps
    // in turn: removing PORC drops counter 5 and adding OTRO brings counter 11, so a form written
    // over in place has to shrink and grow again. Changing a TAG leaves the number of steps alone.
    const std::function<void(clsDefinicionObjeto&)> filasCambiadas[] = {
        [](clsDefinicionObjeto&) {},
        [](clsDefinicionObjeto& d) { poner(d, "NIF", "TAG", "C9"); },
        [](clsDefinicionObjeto& d) { d.Propiedades()->remove(QStringLiteral("PORC")); },
        [](clsDefinicionObjeto& d) {
            d.Propiedades()->add(objtest::row({{"CAMPO", "OTRO"}, {"TIPO", "STR"}, {"TIPO_DATO", "TEXTO"},
                                               {"CONTADOR", "11"}, {"CONTADOR_ALTERNATIVO", "0"}, {"TAG", "C12"}}),
                                 QStringLiteral("OTRO"));
        },
        [](clsDefinicionObjeto& d) { poner(d, "IMPORTE", "TAG", ""); },
    };
    // Five texts, two of one length, for forms kept four at a time.
    const kv::Variant textos[] = { QString(), QStringLiteral("A48765432"), QStringLiteral(""),
        QStringLiteral("B48765432"), QStringLiteral("  B2 ") };
    // Runs on through all the changes, from 0 to 59, so a failure trace names one instance. For
    // example 29 is the third change, with i equal to 5.
    int n = 0;
    for (const auto& cambiar : filasCambiadas) {
        cambiar(*def);
        for (int i = 0; i < 12; ++i, ++n) {
            SCOPED_TRACE(n);
            auto inst = kv::Collection::create();
            ASSERT_TRUE(def->booCrearObjeto(inst));
            // The text repeats every 5 instances, the amount every 3 and OTRO every 2, so the
            // values vary out of step with one another. Instance 0 has a null text and -3;
            // instance 4 has the last text and 10.25.
            inst->set(QStringLiteral("NIF"), textos[i % 5]);
            inst->set(QStringLiteral("IMPORTE"), i % 3 ? cur("10.25") : cur("-3"));
            // The new instance follows the current rows, so OTRO is there only from the fourth
            // change on.
            if (inst->contains(QStringLiteral("OTRO")))
                inst->set(QStringLiteral("OTRO"), i % 2 ? QStringLiteral("X") : QString());
            clsDefinicionObjeto nueva;
            nueva.setPropiedades(def->Propiedades());
            const Paso esperado = recorrer(nueva, inst, false);
            ASSERT_TRUE(esperado.cajas.isEmpty());
            // def has to walk after each change of the rows before it answers a form, and it must
            // do so without a box.
            ASSERT_TRUE(recorrer(*def, inst, false).cajas.isEmpty());
            // Starts as nullptr in each round, so the check below proves that this call set it and
            // not an earlier one.
            const std::vector<gobj::PropiedadEtiquetada>* etiquetadas = nullptr;
            // forma is released at the end of the round, which leaves no caller holding it and
            // lets the definition use it again for the next instance.
            const auto forma = def->formaFIC(inst, false, etiquetadas);
            ASSERT_TRUE(forma);
            EXPECT_EQ(items(*forma), esperado.items);
            ASSERT_TRUE(etiquetadas);
            // Points into nueva, so it can be used only while nueva lives, which is until the end
            // of this round.
            const auto* referencia = nueva.propiedadesEtiquetadas();
            ASSERT_TRUE(referencia);
            // Stops on a difference in size, because the loop below indexes both lists up to the
            // size of the reference.
            ASSERT_EQ(etiquetadas->size(), referencia->size());
            for (std::size_t k = 0; k < referencia->size(); ++k) {
                EXPECT_EQ((*etiquetadas)[k].nombre, (*referencia)[k].nombre);
                EXPECT_EQ((*etiquetadas)[k].tag, (*referencia)[k].tag);
                EXPECT_EQ((*etiquetadas)[k].contador, (*referencia)[k].contador);
            }
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The tagged properties answered with a form follow the rows whichever is asked first after a
// change: the list on its own, the walk, or the form.
TEST(FormaFichero, TaggedPropertiesFollowTheRowsWhateverIsAskedFirst)
{
    auto def = std::make_shared<clsDefinicionObjeto>();
    def->setPropiedades(filas());
    auto inst = kv::Collection::create();
    ASSERT_TRUE(def->booCrearObjeto(inst));
    // Name and tag alone are compared here; a tag list with an entry too many, too few or in
    // another order also differs.
    const auto tags = [](const std::vector<gobj::PropiedadEtiquetada>& l) {
        QStringList r;
        for (const auto& p : l)
            r << p.nombre + QLatin1Char('=') + p.tag;
        return r;
    };
    // Includes an empty tag between two others, so NIF has its tag taken away and given back.
    const char* nuevos[] = { "C7", "C8", "", "C9,C10" };
    // With orden 0 the list is asked for before the walk, with orden 1 between the walk and the
    // form. The second pass starts again at C7 after ending on "C9,C10", so its first tag is a
    // real change as well.
    for (int orden = 0; orden < 2; ++orden) {
        for (const char* tag : nuevos) {
            SCOPED_TRACE(tag);
            poner(*def, "NIF", "TAG", tag);
            if (orden == 0)
                (void)def->propiedadesEtiquetadas();
            ASSERT_TRUE(recorrer(*def, inst, false).cajas.isEmpty());
            if (orden == 1)
                (void)def->propiedadesEtiquetadas();
            // The first request follows a change and the second finds nothing changed; both must
            // set the pointer to the current list.
            for (int vez = 0; vez < 2; ++vez) {
                const std::vector<gobj::PropiedadEtiquetada>* etiquetadas = nullptr;
                ASSERT_TRUE(def->formaFIC(inst, false, etiquetadas));
                ASSERT_TRUE(etiquetadas);
                // Made after the tag was written, so its list comes from the rows as they are now.
                clsDefinicionObjeto nueva;
                nueva.setPropiedades(def->Propiedades());
                ASSERT_TRUE(nueva.propiedadesEtiquetadas());
                EXPECT_EQ(tags(*etiquetadas), tags(*nueva.propiedadesEtiquetadas()));
            }
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
