// Keyed collection, observer interfaces, language texts and property bag.
#include "clsColPropiedades.h"
#include "clsColeccion.h"
#include "clsTextoIdioma.h"
#include "iObservable.h"

#include "GeneralTestSupport.h"
#include "TestSupport.h"

#include "core/Error.h"

#include <gtest/gtest.h>

using namespace eg41;

namespace {

// Wraps Latin-1 text in a Variant. The same helper builds stored values and keys, because a lookup
// tells the two kinds of argument apart by the Variant's type.
kv::Variant txt(const char* s) { return kv::Variant(QString::fromLatin1(s)); }

// An integer Variant selects by position, counted from 1, where txt() selects by key. The cast
// fixes the held type at 32 bits.
kv::Variant pos(int n) { return kv::Variant(std::int32_t(n)); }

// "a" under K1, "b" without key, "c" under K3.
void fill(clsColeccion& c)
{
    c.Add(txt("a"), QStringLiteral("K1"));
    c.Add(txt("b"));
    c.Add(txt("c"), QStringLiteral("K3"));
}

} // namespace

TEST(Coleccion, KeysAndPositions)
{
    clsColeccion c;
    EXPECT_EQ(c.lngCount(), 0);
    fill(c);
    EXPECT_EQ(c.lngCount(), 3);
    // An item without key and a position outside the collection both read as an empty key.
    // strClave(2) and strClave(4) therefore look alike, and only lngCount() tells them apart.
    EXPECT_EQ(c.strClave(1), QStringLiteral("K1"));
    EXPECT_EQ(c.strClave(2), QString());
    EXPECT_EQ(c.strClave(3), QStringLiteral("K3"));
    EXPECT_EQ(c.strClave(4), QString());
    EXPECT_EQ(c.strClave(0), QString());
    EXPECT_EQ(c.lngIndice(QStringLiteral("K3")), 3);
    // Keys match without regard to case, so "k3" finds the item added as "K3".
    EXPECT_EQ(c.lngIndice(QStringLiteral("k3")), 3);
    // Positions start at 1, which leaves 0 free to mean that the key was not found.
    EXPECT_EQ(c.lngIndice(QStringLiteral("X")), 0);
    EXPECT_EQ(c.Item(txt("K1")), txt("a"));
    EXPECT_EQ(c.Item(pos(2)), txt("b"));
    // A failed lookup gives an empty Variant instead of throwing, for an unknown key and for a
    // position past the end alike.
    EXPECT_TRUE(c.Item(txt("nope")).isEmpty());
    EXPECT_TRUE(c.Item(pos(9)).isEmpty());

    // "k1" equals the held "K1", so this Add is dropped without an error and the count stays at 3.
    // The first item keeps the key.
    c.Add(txt("dup"), QStringLiteral("k1"));
    EXPECT_EQ(c.lngCount(), 3);
    // A key made of blanks counts as no key. The item is still stored, at position 4.
    c.Add(txt("d"), QStringLiteral("   "));
    EXPECT_EQ(c.lngCount(), 4);
    EXPECT_EQ(c.strClave(4), QString());

    // Iteration follows the order of insertion. The list also proves that "dup" was not stored
    // under some other position.
    QStringList items;
    for (const auto& v : c)
        items << v.toString();
    EXPECT_EQ(items, (QStringList { "a", "b", "c", "d" }));
}

TEST(Coleccion, RemovalKeepsPositionsRight)
{
    clsColeccion c;
    fill(c);
    c.Remove(txt("K3"));
    EXPECT_EQ(c.lngCount(), 2);
    EXPECT_EQ(c.strClave(1), QStringLiteral("K1"));
    EXPECT_EQ(c.strClave(2), QString());
    c.Remove(pos(2)); // the item without key cannot be removed
    c.Remove(txt("missing"));
    EXPECT_EQ(c.lngCount(), 2);

    // After removing the first item, later items report and remove by their current place.
    c.Add(txt("c"), QStringLiteral("K3"));
    c.Add(txt("d"), QStringLiteral("K4"));
    // The list is now a, b, c, d. Taking out "a" moves "d" from position 4 to 3, and both the key
    // lookup and the removal by position must follow that shift.
    c.Remove(txt("K1"));
    EXPECT_EQ(c.lngIndice(QStringLiteral("K4")), 3);
    EXPECT_EQ(c.strClave(3), QStringLiteral("K4"));
    c.Remove(pos(3));
    EXPECT_EQ(c.lngCount(), 2);
    EXPECT_EQ(c.Item(pos(2)), txt("c"));
    EXPECT_EQ(c.lngIndice(QStringLiteral("K3")), 2);
    // Removal by position must drop the key too, or "K4" would still lead to an item.
    EXPECT_TRUE(c.Item(txt("K4")).isEmpty());
}

TEST(Coleccion, ObjectsByReferenceAndClear)
{
    clsColeccion c;
    auto inner = kv::Collection::create();
    c.Add(kv::Variant(inner), QStringLiteral("OBJ"));
    // The object read back is the very one put in, so changes made through either handle reach the
    // same collection.
    EXPECT_EQ(c.Item(txt("OBJ")).toObject(), inner);
    c.Clear();
    EXPECT_EQ(c.lngCount(), 0);
    EXPECT_TRUE(c.Item(txt("OBJ")).isEmpty());
    // Reusing the key shows that Clear() forgets keys as well as items. A key left behind would
    // make this Add a duplicate, and the count would stay at 0.
    c.Add(txt("again"), QStringLiteral("OBJ"));
    EXPECT_EQ(c.lngCount(), 1);
}

TEST(Coleccion, ObserverInterfacesDoNothing)
{
    iObservable observable;
    iObserver observer;
    observable.addObserver(observer, QStringLiteral("A"));
    // Both classes are inert: after a registration and a setChanged() the observer count is still
    // 0 and the changed flag still false.
    observable.setChanged();
    observable.notifyObservers();
    observer.obsUpdate(txt("x"));
    EXPECT_EQ(observable.countObserver(), 0);
    EXPECT_FALSE(observable.hasChanged());
}

TEST(TextoIdioma, OneTextPerLanguage)
{
    clsTextoIdioma t;
    EXPECT_EQ(t.intCount(), 0);
    EXPECT_EQ(t.strTexto(QStringLiteral("C")), QString());
    // The text is trimmed when stored, and the language code is matched without regard to case on
    // reading.
    t.Add(QStringLiteral("C"), QStringLiteral("  Hola  "));
    EXPECT_EQ(t.strTexto(QStringLiteral("c")), QStringLiteral("Hola"));
    // The first text of a language wins. A second Add for "C" changes neither the text nor the
    // count.
    t.Add(QStringLiteral("C"), QStringLiteral("Otro"));
    EXPECT_EQ(t.strTexto(QStringLiteral("C")), QStringLiteral("Hola"));
    EXPECT_EQ(t.intCount(), 1);
    EXPECT_EQ(t.strTexto(QStringLiteral("E")), QString());
    t.Add(QStringLiteral("E"), QStringLiteral("Kaixo"));
    EXPECT_EQ(t.intCount(), 2);
    EXPECT_EQ(t.strTexto(QStringLiteral("E")), QStringLiteral("Kaixo"));
}

TEST(ColPropiedades, TypedReadsAndDefaults)
{
    clsColPropiedades bag;
    // Before a collection is handed over, the bag answers as if it were empty: nothing exists,
    // numbers read 0 and texts read empty.
    EXPECT_FALSE(bag.booExiste(txt("A")));
    EXPECT_FALSE(bag.booTieneValor(txt("A")));
    EXPECT_EQ(bag.lngPropiedad(txt("A")), 0);
    EXPECT_EQ(bag.strPropiedad(txt("A")), QString());

    auto col = kv::Collection::create();
    col->add(kv::Variant(std::int32_t(5)), QStringLiteral("A"));
    col->add(kv::Variant(), QStringLiteral("B"));
    col->add(kv::Variant::null(), QStringLiteral("C"));
    col->add(txt("abc"), QStringLiteral("T"));
    col->add(kv::Variant(std::int32_t(40000)), QStringLiteral("BIG"));
    // Currency keeps four decimals in an integer, so raw 15000 is 1.5.
    col->add(kv::Variant(kv::Currency::fromRaw(15000)), QStringLiteral("X"));
    col->add(txt("2,5"), QStringLiteral("D2"));
    bag.colPropiedades(col);

    EXPECT_EQ(bag.lngPropiedad(txt("A")), 5);
    EXPECT_EQ(bag.lngPropiedad(pos(1)), 5);
    EXPECT_EQ(bag.lngPropiedad(txt("B")), 0);
    EXPECT_EQ(bag.lngPropiedad(txt("C")), 0);
    EXPECT_EQ(bag.lngPropiedad(txt("D")), 0);
    // Existing and having a value are separate questions: "B" is present but holds an empty
    // Variant, and "C" holds null, so neither has a value.
    EXPECT_TRUE(bag.booExiste(txt("B")));
    EXPECT_FALSE(bag.booTieneValor(txt("B")));
    EXPECT_FALSE(bag.booTieneValor(txt("C")));
    kv::Variant value;
    // The optional pointer receives the value found, which saves the caller a second lookup.
    EXPECT_TRUE(bag.booTieneValor(txt("a"), &value));
    EXPECT_EQ(value, kv::Variant(std::int32_t(5)));
    // The untyped read throws on a missing key, whereas the typed reads above fall back to a
    // default for the same "D".
    EXPECT_THROW(bag.Propiedad(txt("D")), vb::Error);
    EXPECT_EQ(bag.strPropiedad(txt("A")), QStringLiteral("5"));
    // Numbers and texts convert with a decimal comma in both directions: 1.5 becomes "1,5" here,
    // and "2,5" becomes 2.5 below.
    EXPECT_EQ(bag.strPropiedad(txt("X")), QStringLiteral("1,5"));
    EXPECT_EQ(bag.curPropiedad(txt("X")), kv::Currency::fromRaw(15000));
    EXPECT_DOUBLE_EQ(bag.dblPropiedad(txt("D2")), 2.5);
    EXPECT_EQ(bag.intPropiedad(txt("A")), 5);

    // The default covers missing, empty and null values only. Text that is no number raises error
    // 13, type mismatch, and catching it by hand lets the test check the number.
    try {
        (void)bag.lngPropiedad(txt("T"));
        ADD_FAILURE() << "no conversion error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 13);
    }
    // 40000 is above 32767, the top of a 16-bit integer, so the narrower read raises error 6,
    // overflow, instead of cutting the value.
    try {
        (void)bag.intPropiedad(txt("BIG"));
        ADD_FAILURE() << "no overflow";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 6);
    }
    // The bag is the caller's collection, not a copy.
    col->add(kv::Variant(std::int32_t(9)), QStringLiteral("LATE"));
    EXPECT_EQ(bag.lngPropiedad(txt("LATE")), 9);
}
