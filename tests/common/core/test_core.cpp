// Core runtime: Collection, Currency, Variant, text helpers, cp1252, errors and the box service.
#include "TestSupport.h"
#include "core/Collection.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"
#include "platform/InputBox.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

#include <QList>
#include <algorithm>
#include <functional>
#include <random>
#include <thread>

using kv::Collection;
using kv::Currency;
using kv::Variant;

namespace {

using kvtest::errorOf;

} // namespace

TEST(Collection, KeysIgnoreCaseAreNotTrimmedAndPositionsStartAtOne)
{
    Collection c;
    c.add(QStringLiteral("a"), QStringLiteral("Clave"));
    c.add(QStringLiteral("b"), QStringLiteral(" clave "));
    c.add(QStringLiteral("c"));
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.text(QStringLiteral("CLAVE")), QStringLiteral("a"));
    EXPECT_EQ(c.text(QStringLiteral(" CLAVE ")), QStringLiteral("b"));
    EXPECT_EQ(c.text(1), QStringLiteral("a"));
    EXPECT_EQ(c.text(3), QStringLiteral("c"));
    EXPECT_EQ(c.keyAt(2), QStringLiteral(" clave "));
    EXPECT_EQ(c.indexOf(QStringLiteral("clave")), 1);
}

TEST(Collection, ErrorsAreTheRuntimeNumbers)
{
    Collection c;
    c.add(1, QStringLiteral("K_1"));
    EXPECT_EQ(errorOf([&] { c.add(2, QStringLiteral("k_1")); }), 457);
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(errorOf([&] { c.item(QStringLiteral("K_2")); }), 5);
    EXPECT_EQ(errorOf([&] { c.remove(QStringLiteral("K_2")); }), 5);
    EXPECT_EQ(errorOf([&] { c.item(0); }), 9);
    EXPECT_EQ(errorOf([&] { c.item(2); }), 9);
    EXPECT_EQ(errorOf([&] { c.remove(2); }), 9);
}

TEST(Collection, InsertBeforeAfterAndRemoveKeepOrderAndKeys)
{
    Collection c;
    c.add(QStringLiteral("A"), QStringLiteral("KA"));
    c.add(QStringLiteral("C"), QStringLiteral("KC"));
    c.addBefore(QStringLiteral("B"), 2, QStringLiteral("KB"));
    c.addAfter(QStringLiteral("D"), QStringLiteral("KC"), QStringLiteral("KD"));
    QStringList order;
    for (const Variant& v : c)
        order << v.toString();
    EXPECT_EQ(order, QStringList({"A", "B", "C", "D"}));
    c.remove(1);
    c.remove(QStringLiteral("kc"));
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.text(1), QStringLiteral("B"));
    EXPECT_EQ(c.text(QStringLiteral("KD")), QStringLiteral("D"));
    EXPECT_FALSE(c.contains(QStringLiteral("KA")));
    // A removed key can be used again.
    c.add(QStringLiteral("A2"), QStringLiteral("KA"));
    EXPECT_EQ(c.indexOf(QStringLiteral("KA")), 3);
}

TEST(Collection, MoveToEndMatchesRemoveThenAdd)
{
    // Each case moves one key (as written, any case) in a collection of keys KA, KB, KC, KÑ and
    // compares every observable part with the same collection after remove + add.
    const QStringList keys = {QStringLiteral("KA"), QStringLiteral("KB"), QStringLiteral("KC"),
                              QStringLiteral("KÑ")};
    const QStringList moved = {QStringLiteral("ka"), QStringLiteral("KB"), QStringLiteral("kC"),
                               QStringLiteral("kñ")};
    for (const QString& key : moved) {
        Collection a, b;
        for (const QString& k : keys) {
            a.add(k.toLower(), k);
            b.add(k.toLower(), k);
        }
        a.remove(key);
        a.add(7, key);
        const auto before = b.revision();
        b.moveToEnd(key, 7);
        EXPECT_GT(b.revision(), before);
        ASSERT_EQ(a.count(), b.count()) << key.toStdString();
        for (int i = 1; i <= a.count(); ++i) {
            EXPECT_EQ(a.keyAt(i), b.keyAt(i)) << key.toStdString();
            EXPECT_EQ(vb::CStr(a.item(i)), vb::CStr(b.item(i))) << key.toStdString();
            EXPECT_EQ(b.indexOf(b.keyAt(i)), i);
        }
        EXPECT_EQ(b.item(key).toLong(), 7);
    }
    Collection c;
    c.add(1, QStringLiteral("K_1"));
    EXPECT_EQ(errorOf([&] { c.moveToEnd(QStringLiteral("K_2"), 2); }), 5);
    EXPECT_EQ(errorOf([&] { c.moveToEnd(QString(), 2); }), 5);
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.item(1).toLong(), 1);
}

TEST(Collection, ReadyKeyMovesAsTheKeyText)
{
    // A ready key finds and moves the item its text would, in scanned and indexed collections;
    // an absent or empty key changes nothing.
    const QStringList lookups = {QStringLiteral("k_3"), QStringLiteral("K_3"), QStringLiteral("kñ"),
                                 QStringLiteral("KÑ"), QStringLiteral("K_0"), QStringLiteral("K_X"), QString()};
    for (const int size : {4, 40}) {
        for (const QString& lookup : lookups) {
            SCOPED_TRACE(lookup.toStdString() + " in " + std::to_string(size));
            Collection a, b;
            for (Collection* c : {&a, &b}) {
                for (int i = 1; i <= size; ++i)
                    c->add(i, kv::key(i));
                c->add(-1, QStringLiteral("KÑ"));
            }
            const Collection::Key key(lookup);
            EXPECT_EQ(key.text(), lookup);
            const bool present = a.contains(lookup);
            EXPECT_EQ(b.find(key) != nullptr, present);
            EXPECT_EQ(b.find(key), b.find(lookup));
            const auto revision = b.revision();
            EXPECT_EQ(b.tryMoveToEnd(key, 99), present);
            if (present) {
                a.moveToEnd(lookup, 99);
                EXPECT_GT(b.revision(), revision);
            } else {
                EXPECT_EQ(b.revision(), revision);
            }
            ASSERT_EQ(a.count(), b.count());
            for (int i = 1; i <= a.count(); ++i) {
                EXPECT_EQ(a.keyAt(i), b.keyAt(i));
                EXPECT_EQ(a.item(i).toLong(), b.item(i).toLong());
                EXPECT_EQ(b.indexOf(b.keyAt(i)), i);
            }
            // Moving the last item again keeps the order.
            if (present) {
                EXPECT_TRUE(b.tryMoveToEnd(key, 100));
                EXPECT_EQ(b.keyAt(b.count()), lookup);
                EXPECT_EQ(b.item(b.count()).toLong(), 100);
            }
        }
    }
}

TEST(Collection, ReadyKeyGuessesAreChecked)
{
    // One key moved in collections built alike and differently: the remembered position is right
    // for the first kind and wrong for the second; every move lands on the item the text names.
    const Collection::Key key(QStringLiteral("k_5"));
    const auto build = [](Collection& c, int first, int last) {
        for (int i = first; i <= last; ++i)
            c.add(i, kv::key(i));
    };
    for (const int size : {8, 40}) {
        SCOPED_TRACE(size);
        for (int round = 0; round < 3; ++round) {
            Collection alike, shifted, missing;
            build(alike, 1, size);
            build(shifted, 0, size); // K_5 one place later
            build(missing, 6, size);
            for (Collection* c : {&alike, &shifted}) {
                Collection twin;
                for (int i = 1; i <= c->count(); ++i)
                    twin.add(c->item(i), c->keyAt(i));
                EXPECT_TRUE(c->tryMoveToEnd(key, 50));
                twin.moveToEnd(QStringLiteral("k_5"), 50);
                ASSERT_EQ(c->count(), twin.count());
                for (int i = 1; i <= c->count(); ++i) {
                    EXPECT_EQ(c->keyAt(i), twin.keyAt(i));
                    EXPECT_EQ(c->item(i).toLong(), twin.item(i).toLong());
                }
            }
            EXPECT_FALSE(missing.tryMoveToEnd(key, 50));
            EXPECT_EQ(missing.count(), size - 5);
            EXPECT_EQ(missing.item(1).toLong(), 6);
        }
    }
}

TEST(Collection, ReadyKeyWriteOfTheLastItemsOwnTextChangesNothing)
{
    // Each write through a ready key against moveToEnd of the same key and value: the same items,
    // keys, values (null and empty told apart) and order; the revision stays only where the item
    // was the last, under that very key text, and got the text it held.
    struct Caso {
        const char* nombre;
        Variant ultimo; // the value of "C", the last item ("A" holds "a", "B" the number 1)
        QString clave;
        Variant valor;
        bool quieta;
    };
    const Caso casos[] = {
        {"the last item's own text", Variant(QStringLiteral("c")), QStringLiteral("C"), Variant(QStringLiteral("c")), true},
        {"the last item's own empty text", Variant(QStringLiteral("")), QStringLiteral("C"), Variant(QStringLiteral("")), true},
        {"the last item's own null text", Variant(QString()), QStringLiteral("C"), Variant(QString()), true},
        {"another text", Variant(QStringLiteral("c")), QStringLiteral("C"), Variant(QStringLiteral("x")), false},
        {"the text in other case", Variant(QStringLiteral("c")), QStringLiteral("C"), Variant(QStringLiteral("C")), false},
        {"the key in other case", Variant(QStringLiteral("c")), QStringLiteral("c"), Variant(QStringLiteral("c")), false},
        {"a text for a number", Variant(std::int32_t(1)), QStringLiteral("C"), Variant(QStringLiteral("1")), false},
        {"a number for a text", Variant(QStringLiteral("1")), QStringLiteral("C"), Variant(std::int32_t(1)), false},
        {"the same number", Variant(std::int32_t(1)), QStringLiteral("C"), Variant(std::int32_t(1)), false},
        {"an item before the last", Variant(QStringLiteral("c")), QStringLiteral("A"), Variant(QStringLiteral("a")), false},
        {"empty for null", Variant(QString()), QStringLiteral("C"), Variant(QStringLiteral("")), false},
        {"null for empty", Variant(QStringLiteral("")), QStringLiteral("C"), Variant(QString()), false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Collection a, b;
        for (Collection* c : {&a, &b}) {
            c->add(QStringLiteral("a"), QStringLiteral("A"));
            c->add(std::int32_t(1), QStringLiteral("B"));
            c->add(caso.ultimo, QStringLiteral("C"));
        }
        const Collection::Key key(caso.clave);
        const auto antes = b.revision();
        ASSERT_TRUE(b.tryMoveToEnd(key, caso.valor));
        a.moveToEnd(caso.clave, caso.valor);
        EXPECT_EQ(b.revision() == antes, caso.quieta);
        ASSERT_EQ(b.count(), a.count());
        for (int i = 1; i <= a.count(); ++i) {
            EXPECT_EQ(b.keyAt(i), a.keyAt(i));
            EXPECT_EQ(b.item(i).type(), a.item(i).type());
            EXPECT_TRUE(b.item(i) == a.item(i));
            if (a.item(i).isString()) {
                EXPECT_EQ(b.item(i).toString().isNull(), a.item(i).toString().isNull());
            }
        }
    }
}

TEST(Collection, ReservedRoomChangesNothingSeen)
{
    constexpr int limit = Collection::kScanLimit;
    for (const int size : {3, limit, limit + 1, 2 * limit + 8, 6 * limit + 4}) {
        SCOPED_TRACE(size);
        Collection a, b;
        b.reserve(size);
        b.reserve(1); // less than held: nothing to do
        for (int i = 1; i <= size; ++i) {
            a.add(i, kv::key(i));
            b.add(i, kv::key(i));
        }
        EXPECT_EQ(errorOf([&] { b.add(0, QStringLiteral("k_1")); }), 457);
        ASSERT_EQ(b.count(), size);
        for (int i = 1; i <= size; ++i) {
            EXPECT_EQ(b.keyAt(i), a.keyAt(i));
            EXPECT_EQ(b.indexOf(kv::key(i)), i);
            EXPECT_EQ(b.item(kv::key(i)).toLong(), i);
        }
        // Removing most items leaves the rest reachable by key.
        while (b.count() > 2)
            b.remove(1);
        EXPECT_EQ(b.indexOf(kv::key(size)), 2);
        EXPECT_FALSE(b.contains(kv::key(1)));
    }
}

TEST(Collection, CopyFromGivesWhatAddingEachItemGives)
{
    // Sources of every size around the index's limits, with keyless items, keys in other case and
    // non-ASCII keys; targets empty, small and indexed.
    constexpr int limit = Collection::kScanLimit;
    for (const int size : {0, 3, limit, limit + 1, 2 * limit + 8}) {
        for (const int before : {0, 2, limit + 14}) {
            SCOPED_TRACE(QStringLiteral("%1 items over %2").arg(size).arg(before).toStdString());
            Collection source;
            for (int i = 1; i <= size; ++i) {
                if (i % 7 == 0)
                    source.add(QStringLiteral("sin clave %1").arg(i));
                else if (i % 5 == 0)
                    source.add(Currency::fromUnits(i * 125), QStringLiteral("Ñandú_%1").arg(i));
                else
                    source.add(i, i % 2 ? kv::key(i) : QStringLiteral("Campo_%1").arg(i));
            }
            Collection added, copied;
            for (int i = 1; i <= before; ++i)
                copied.add(-i, QStringLiteral("viejo_%1").arg(i));
            const std::uint64_t revision = copied.revision();
            for (int i = 1; i <= source.count(); ++i)
                added.add(source.item(i), source.keyAt(i));
            copied.copyFrom(source);

            if (size + before > 0)
                EXPECT_GT(copied.revision(), revision);
            else
                EXPECT_EQ(copied.revision(), revision); // nothing added, nothing removed
            EXPECT_FALSE(copied.contains(QStringLiteral("viejo_1")));
            ASSERT_EQ(copied.count(), added.count());
            EXPECT_EQ(copied.hasKeyIndex(), added.hasKeyIndex());
            for (int i = 1; i <= added.count(); ++i) {
                EXPECT_EQ(copied.keyAt(i), added.keyAt(i));
                EXPECT_TRUE(copied.item(i) == added.item(i));
                const QString key = added.keyAt(i);
                if (key.isEmpty())
                    continue;
                EXPECT_EQ(copied.indexOf(key.toUpper()), i);
                EXPECT_EQ(copied.indexOf(key.toLower()), i);
                EXPECT_EQ(errorOf([&] { copied.add(0, key.toLower()); }), 457);
            }
            // The copy goes its own way: edits and growth past the index's limits reach only it.
            for (int i = 1; i <= 30; ++i)
                copied.add(i, QStringLiteral("nuevo_%1").arg(i));
            if (size > 0) {
                copied.set(1, QStringLiteral("cambiado"));
                copied.remove(copied.count());
                EXPECT_TRUE(source.item(1) == added.item(1));
            }
            EXPECT_EQ(source.count(), size);
            EXPECT_EQ(copied.indexOf(QStringLiteral("NUEVO_29")), size + 29);
            for (int i = 2; i <= added.count(); ++i) {
                if (!added.keyAt(i).isEmpty()) {
                    EXPECT_EQ(copied.indexOf(added.keyAt(i)), i);
                }
            }
        }
    }
    Collection self;
    self.add(1, QStringLiteral("a"));
    self.copyFrom(self);
    EXPECT_EQ(self.count(), 1);
}

// A copy's items live on while others of the copy go, move and come, and the copy is emptied,
// copied over with other keys and dropped: each value stays where it was read, every lookup
// finds what a collection built item by item finds.
TEST(Collection, ACopysItemsComeAndGoLikeAnyOthers)
{
    for (const int size : {3, 8, 30, 2 * Collection::kScanLimit}) {
        SCOPED_TRACE(size);
        Collection prototype, otro;
        for (int i = 1; i <= size; ++i) {
            prototype.add(QStringLiteral("valor %1").arg(i), i % 4 ? kv::key(i) : QString());
            otro.add(-i, QStringLiteral("OTRO_%1").arg(i));
        }
        auto c = std::make_unique<Collection>();
        c->copyFrom(prototype);
        Collection ref; // the same, item by item
        for (int i = 1; i <= size; ++i)
            ref.add(prototype.item(i), prototype.keyAt(i));
        const Variant& ultimo = c->item(size);
        // Some go (the first, one by key, a sweep), one moves, more come.
        c->remove(1);
        ref.remove(1);
        if (size >= 8) {
            c->remove(kv::key(6));
            ref.remove(kv::key(6));
            std::vector<char> marcados(static_cast<std::size_t>(c->count()) + 1, 0);
            marcados[2] = 1;
            c->removeMarked(marcados);
            ref.removeMarked(marcados);
            c->moveToEnd(kv::key(5), QStringLiteral("movido"));
            ref.moveToEnd(kv::key(5), QStringLiteral("movido"));
        }
        for (int i = 1; i <= 70; ++i) {
            c->add(i * 10, QStringLiteral("NUEVO_%1").arg(i));
            ref.add(i * 10, QStringLiteral("NUEVO_%1").arg(i));
        }
        EXPECT_EQ(ultimo.toString(), QStringLiteral("valor %1").arg(size));
        const auto igual = [](const Collection& a, const Collection& b) {
            ASSERT_EQ(a.count(), b.count());
            for (int i = 1; i <= a.count(); ++i) {
                EXPECT_EQ(a.keyAt(i), b.keyAt(i));
                EXPECT_TRUE(a.item(i) == b.item(i));
                if (!b.keyAt(i).isEmpty()) {
                    EXPECT_EQ(a.indexOf(b.keyAt(i).toLower()), i);
                }
            }
        };
        igual(*c, ref);
        // Copied over with other keys, emptied, copied again, dropped.
        c->copyFrom(otro);
        igual(*c, otro);
        c->clear();
        EXPECT_TRUE(c->isEmpty());
        c->copyFrom(prototype);
        c->remove(c->count());
        c->copyFrom(prototype);
        Collection solo;
        for (int i = 1; i <= size; ++i)
            solo.add(prototype.item(i), prototype.keyAt(i));
        igual(*c, solo);
        c.reset();
        EXPECT_EQ(prototype.count(), size);
    }
}

TEST(Collection, CopyOverTheSameKeysKeepsTheItemsAndTakesTheValues)
{
    // The prototype: keys (one item without key), past the index's limit.
    Collection prototype;
    for (int i = 1; i <= 40; ++i)
        prototype.add(i * 10, i == 5 ? QString() : QStringLiteral("Campo_%1").arg(i));
    struct Caso {
        const char* nombre;
        std::function<void(Collection&)> preparar; // what the collection holds before the copy
        bool enSuSitio; // its items are kept (a reference to a value stays on its item)
    };
    const Caso casos[] = {
        { "an earlier copy, values changed",
            [&](Collection& c) {
                c.copyFrom(prototype);
                c.set(1, QStringLiteral("cambiado"));
                c.set(QStringLiteral("campo_40"), -1);
            },
            true },
        { "the same keys added one by one",
            [&](Collection& c) {
                for (int i = 1; i <= prototype.count(); ++i)
                    c.add(QStringLiteral("x"), prototype.keyAt(i));
            },
            true },
        { "the keys in another case",
            [&](Collection& c) {
                for (int i = 1; i <= prototype.count(); ++i)
                    c.add(0, prototype.keyAt(i).toUpper());
            },
            false },
        { "the keys in another order",
            [&](Collection& c) {
                for (int i = prototype.count(); i >= 1; --i)
                    c.add(0, prototype.keyAt(i));
            },
            false },
        { "one item more",
            [&](Collection& c) {
                c.copyFrom(prototype);
                c.add(0, QStringLiteral("extra"));
            },
            false },
        { "one key fewer", [&](Collection& c) {
             c.copyFrom(prototype);
             c.remove(QStringLiteral("Campo_7"));
         },
            false },
        { "the keyless item keyed",
            [&](Collection& c) {
                for (int i = 1; i <= prototype.count(); ++i)
                    c.add(0, i == 5 ? QStringLiteral("Campo_5") : prototype.keyAt(i));
            },
            false },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Collection c;
        caso.preparar(c);
        const Variant* primero = &c.item(1);
        const std::uint64_t revision = c.revision();
        c.copyFrom(prototype);
        EXPECT_GT(c.revision(), revision);
        ASSERT_EQ(c.count(), prototype.count());
        for (int i = 1; i <= prototype.count(); ++i) {
            EXPECT_EQ(c.keyAt(i), prototype.keyAt(i));
            EXPECT_TRUE(c.item(i) == prototype.item(i));
            if (!prototype.keyAt(i).isEmpty()) {
                EXPECT_EQ(c.indexOf(prototype.keyAt(i).toLower()), i);
            }
        }
        EXPECT_FALSE(c.contains(QStringLiteral("extra")));
        EXPECT_EQ(c.hasKeyIndex(), prototype.hasKeyIndex());
        if (caso.enSuSitio) {
            EXPECT_EQ(primero, &c.item(1));
            EXPECT_EQ(primero->toLong(), 10);
        }
        // The copy goes its own way.
        c.set(2, QStringLiteral("otro"));
        EXPECT_EQ(prototype.item(2).toLong(), 20);
    }
}

TEST(Collection, ReadyKeyOverCopiesTakesTheKeyTextEveryTime)
{
    // Copies of one collection share their keys' characters; other collections hold the key in
    // another case. Each move leaves the key exactly as the ready key gives it.
    Collection prototype;
    for (int i = 1; i <= 20; ++i)
        prototype.add(i, QStringLiteral("Campo_%1").arg(i));
    const Collection::Key exacta(QStringLiteral("Campo_7"));
    const Collection::Key otraCaja(QStringLiteral("CAMPO_7"));
    for (int vuelta = 0; vuelta < 6; ++vuelta) {
        SCOPED_TRACE(vuelta);
        Collection c;
        if (vuelta % 3 == 2) {
            for (int i = 1; i <= 20; ++i)
                c.add(i, QStringLiteral("campo_%1").arg(i));
        } else {
            c.copyFrom(prototype);
        }
        const Collection::Key& k = vuelta % 2 ? otraCaja : exacta;
        ASSERT_TRUE(c.tryMoveToEnd(k, -vuelta));
        EXPECT_EQ(c.keyAt(20), k.text());
        EXPECT_EQ(c.item(20).toLong(), -vuelta);
        EXPECT_EQ(c.indexOf(QStringLiteral("campo_7")), 20);
        ASSERT_TRUE(c.tryMoveToEnd(exacta, 1));
        EXPECT_EQ(c.keyAt(20), exacta.text());
        EXPECT_EQ(prototype.keyAt(7), QStringLiteral("Campo_7"));
    }
}

// A ready key finds what its text finds, wherever its last lookup found it: the key at another
// place, in another case, absent, moved by a removal, in scanned and in indexed collections.
TEST(Collection, ReadyKeyFindsWhatItsTextFindsWhereverItWasLast)
{
    const Collection::Key campo(QStringLiteral("Campo_7"));
    const Collection::Key anio(QStringLiteral("AÑO"));
    for (const int size : {3, 10, 2 * Collection::kScanLimit}) {
        for (const int antes : {0, 1, 5}) {
            SCOPED_TRACE(QStringLiteral("%1 after %2").arg(size).arg(antes).toStdString());
            Collection c;
            for (int i = 0; i < antes; ++i)
                c.add(-i, QStringLiteral("antes_%1").arg(i));
            for (int i = 1; i <= size; ++i)
                c.add(i, (i % 2 ? QStringLiteral("campo_%1") : QStringLiteral("CAMPO_%1")).arg(i));
            c.add(99, QStringLiteral("año"));
            for (int vuelta = 0; vuelta < 3; ++vuelta) {
                for (const Collection::Key* k : {&campo, &anio}) {
                    const Variant* esperado = c.find(k->text());
                    EXPECT_EQ(c.find(*k), esperado);
                    EXPECT_EQ(c.find(*k), esperado); // hinted now
                }
                // Everything moves one place.
                c.remove(1);
            }
        }
    }
}

// A counter's key is "K_" and the number as QString::number writes it, at every length and sign.
TEST(Collection, CounterKeysAreKAndTheNumber)
{
    for (const long long n : {0LL, 1LL, 9LL, 10LL, 99LL, 100LL, 123456789LL, -1LL, -10LL, -987654321LL,
                              std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(kv::key(n), QStringLiteral("K_") + QString::number(n));
    }
}

// Ready keys over collections whose stored keys share the keys' very characters (instances copied
// from one prototype): a lookup answers what the text answers when the hinted place holds that key,
// another key, or nothing, after moves and removals, for plain and non-ASCII keys.
TEST(Collection, ReadyKeySharingTheStoredTextFindsWhatItsTextFinds)
{
    QStringList nombres;
    for (int i = 1; i <= 12; ++i)
        nombres << QStringLiteral("CAMPO_%1").arg(i);
    nombres << QStringLiteral("AÑO") << QStringLiteral("Z");
    std::vector<std::unique_ptr<Collection::Key>> claves;
    Collection prototipo;
    for (const QString& n : nombres) {
        prototipo.add(static_cast<int>(n.size()), n);
        claves.push_back(std::make_unique<Collection::Key>(n));
    }
    for (const int cambio : {0, 1, 2, 3}) {
        SCOPED_TRACE(cambio);
        Collection c;
        c.copyFrom(prototipo);
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            for (const auto& k : claves) {
                const Variant* esperado = c.find(k->text());
                EXPECT_EQ(c.find(*k), esperado) << k->text().toStdString();
                EXPECT_EQ(c.find(*k), esperado) << k->text().toStdString();
            }
            // Items change places, or go, between the rounds.
            if (cambio == 1)
                c.moveToEnd(nombres[vuelta], vuelta);
            else if (cambio == 2)
                c.remove(1);
            else if (cambio == 3)
                c.remove(nombres[static_cast<int>(nombres.size()) - 1 - vuelta]);
        }
    }
}

TEST(Collection, PermanentTextsKeepTheirTextNullnessAndSharing)
{
    // Each case: the text given, built on the heap so that dropping it would free its characters.
    const QList<QString> casos { QString(), QString(QLatin1String("")), QStringLiteral("NIF"),
        QStringLiteral("Ñandú 1"), QString(300, QLatin1Char('x')) };
    for (const QString& caso : casos) {
        SCOPED_TRACE(qPrintable(caso.left(10)));
        QString dado = caso;
        if (!caso.isEmpty())
            dado.detach();
        const QString permanente = kv::permanentText(dado);
        dado = QStringLiteral("otro");
        EXPECT_EQ(permanente, caso);
        EXPECT_EQ(permanente.isNull(), caso.isNull());
        // A second text equal to the first shares its characters.
        if (!caso.isEmpty()) {
            EXPECT_EQ(kv::permanentText(QString(caso.constData(), caso.size())).constData(), permanente.constData());
        }
    }
    // A collection keyed and filled with permanent texts, copied, edited and dropped: the texts
    // stay as they were for the next copy.
    Collection prototipo;
    prototipo.add(Variant(kv::permanentText(QStringLiteral("valor"))), kv::permanentText(QStringLiteral("Campo")));
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        Collection c;
        c.copyFrom(prototipo);
        c.set(QStringLiteral("CAMPO"), QString(c.text(1) + QStringLiteral("+")));
        EXPECT_EQ(c.text(QStringLiteral("campo")), QStringLiteral("valor+"));
    }
    EXPECT_EQ(prototipo.keyAt(1), QStringLiteral("Campo"));
    EXPECT_EQ(prototipo.text(1), QStringLiteral("valor"));
}

TEST(Collection, DrainsLargeCollectionsFromTheFront)
{
    Collection c;
    for (int i = 0; i < 200000; ++i)
        c.add(i, kv::key(i));
    while (c.count() > 0)
        c.remove(1);
    EXPECT_TRUE(c.isEmpty());
    EXPECT_FALSE(c.contains(kv::key(5)));
}

// Front removals, inserts by position and by key, moves and marked sweeps in one sequence, each
// step checked against a plain list of (key, value): positions, keys, lookups and iteration.
TEST(Collection, MixedEditsMatchAPlainList)
{
    Collection c;
    QList<std::pair<QString, int>> ref;
    auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(c.count(), ref.size());
        int i = 0;
        for (const Variant& v : c) {
            EXPECT_EQ(v.toLong(), ref[i].second);
            ++i;
        }
        for (int p = 1; p <= c.count(); ++p) {
            EXPECT_EQ(c.keyAt(p), ref[p - 1].first);
            EXPECT_EQ(c.item(p).toLong(), ref[p - 1].second);
            if (!ref[p - 1].first.isEmpty()) {
                EXPECT_EQ(c.indexOf(ref[p - 1].first.toLower()), p);
            }
        }
    };
    for (int i = 1; i <= 10; ++i) {
        const QString k = i % 4 == 0 ? QString() : QStringLiteral("K%1").arg(i);
        c.add(i, k);
        ref.append({k, i});
    }
    c.remove(1);
    c.remove(1);
    c.remove(1);
    ref.remove(0, 3);
    check("front removals");
    c.addBefore(20, 1, QStringLiteral("K20"));
    ref.insert(0, {QStringLiteral("K20"), 20});
    c.addAfter(21, QStringLiteral("k6"), QStringLiteral("K21"));
    ref.insert(4, {QStringLiteral("K21"), 21});
    c.remove(1);
    ref.remove(0);
    check("inserts after front removals");
    c.moveToEnd(QStringLiteral("K5"), 50);
    ref.remove(1);
    ref.append({QStringLiteral("K5"), 50});
    check("move to end");
    c.remove(1);
    ref.remove(0);
    c.remove(1);
    ref.remove(0);
    check("front removals after a move");

    // Marked: positions 2, 3 (an item without key) and the last; a mark past the end is ignored.
    ASSERT_EQ(c.count(), 6);
    std::vector<char> marked(static_cast<std::size_t>(c.count()) + 3, 0);
    marked[2] = marked[3] = marked[6] = marked[8] = 1;
    const auto before = c.revision();
    const QString gone = ref[1].first;
    ASSERT_FALSE(gone.isEmpty());
    ASSERT_TRUE(ref[2].first.isEmpty());
    c.removeMarked(marked);
    ref.removeLast();
    ref.remove(1, 2);
    check("marked sweep");
    EXPECT_GT(c.revision(), before);
    EXPECT_FALSE(c.contains(gone));
    c.add(99, gone); // a swept key can be used again
    ref.append({gone, 99});
    c.add(100, QStringLiteral("K100"));
    ref.append({QStringLiteral("K100"), 100});
    check("adds after a sweep");
    EXPECT_EQ(errorOf([&] { c.add(0, QStringLiteral("k100")); }), 457);

    // Nothing marked: nothing changes, not even the revision.
    const auto unchanged = c.revision();
    c.removeMarked(std::vector<char>(static_cast<std::size_t>(c.count()) + 1, 0));
    c.removeMarked({});
    EXPECT_EQ(c.revision(), unchanged);
    check("empty sweep");

    std::vector<char> all(static_cast<std::size_t>(c.count()) + 1, 1);
    c.removeMarked(all);
    ref.clear();
    check("everything swept");
    c.add(1, QStringLiteral("K7"));
    EXPECT_EQ(c.item(QStringLiteral("k7")).toLong(), 1);
}

TEST(Collection, EveryChangeOfAWatchedCollectionMovesTheSharedCount)
{
    // Each edit, made on a watched collection and on an unwatched one built alike: only the
    // watched one moves the count, and every edit that moves the revision moves it.
    struct Edicion {
        const char* name;
        std::function<void(Collection&)> apply;
    };
    const Edicion ediciones[] = {
        { "add", [](Collection& c) { c.add(9, QStringLiteral("K9")); } },
        { "add before", [](Collection& c) { c.addBefore(9, 1, QStringLiteral("K9")); } },
        { "set by position", [](Collection& c) { c.set(2, 20); } },
        { "set by key", [](Collection& c) { c.set(QStringLiteral("k2"), 20); } },
        { "remove", [](Collection& c) { c.remove(QStringLiteral("K1")); } },
        { "move to end", [](Collection& c) { c.moveToEnd(QStringLiteral("K1"), 10); } },
        { "ready key move", [](Collection& c) { c.tryMoveToEnd(Collection::Key(QStringLiteral("K3")), 30); } },
        { "clear", [](Collection& c) { c.clear(); } },
        { "copy",
            [](Collection& c) {
                Collection otra;
                otra.add(1, QStringLiteral("X"));
                c.copyFrom(otra);
            } },
        { "marked sweep",
            [](Collection& c) {
                c.removeMarked({ 0, 1 });
            } },
    };
    for (const Edicion& e : ediciones) {
        SCOPED_TRACE(e.name);
        Collection vigilada, libre;
        for (Collection* c : { &vigilada, &libre })
            for (int i = 1; i <= 3; ++i)
                c->add(i, kv::key(i).remove(1, 1)); // K1, K2, K3
        vigilada.watch();
        const std::uint64_t antes = Collection::watchedChanges();
        EXPECT_NE(antes, 0u);
        e.apply(libre);
        EXPECT_EQ(Collection::watchedChanges(), antes);
        const std::uint64_t revision = vigilada.revision();
        e.apply(vigilada);
        EXPECT_GT(vigilada.revision(), revision);
        EXPECT_GT(Collection::watchedChanges(), antes);
        // Reads move nothing.
        const std::uint64_t despues = Collection::watchedChanges();
        (void)vigilada.find(QStringLiteral("K2"));
        (void)vigilada.count();
        EXPECT_EQ(Collection::watchedChanges(), despues);
    }
}

TEST(Currency, RoundsHalfToEvenAtTheFourthDecimal)
{
    struct Case {
        double in;
        std::int64_t raw;
    } cases[] = {
        // Scaled values that land exactly on a half go to the even neighbour.
        {0.00005, 0},
        {0.00025, 2},
        {1.23445, 12344},
        {0.12355, 1236},
        {2.00005, 20000},
        {-2.00005, -20000},
        // Scaled values just above a half go up.
        {1.00015, 10002},
        {2.5, 25000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Currency::fromDouble(c.in).raw(), c.raw);
    }
    // Exact halves of the scaled value go to the even neighbour.
    EXPECT_EQ(Currency::parse(QStringLiteral("0.00005"))->raw(), 0);
    EXPECT_EQ(Currency::parse(QStringLiteral("0.00015"))->raw(), 2);
    EXPECT_EQ(Currency::parse(QStringLiteral("0.00025"))->raw(), 2);
    EXPECT_EQ(Currency::parse(QStringLiteral("0.000251"))->raw(), 3);
    EXPECT_EQ(Currency::parse(QStringLiteral("-0.00035"))->raw(), -4);
}

TEST(Currency, ArithmeticIsExactAndOverflowIsError6)
{
    const Currency a = *Currency::parse(QStringLiteral("0.1"));
    const Currency b = *Currency::parse(QStringLiteral("0.2"));
    EXPECT_EQ((a + b).toFixed4(), QStringLiteral("0.3000"));
    EXPECT_EQ(Currency::parse(QStringLiteral("12345678901.2345"))->toFixed4(), QStringLiteral("12345678901.2345"));
    const Currency half = *Currency::parse(QStringLiteral("0.5"));
    EXPECT_EQ((Currency::fromRaw(1) * half).raw(), 0);
    EXPECT_EQ((Currency::fromRaw(3) * half).raw(), 2);
    EXPECT_EQ((Currency::fromRaw(-3) * half).raw(), -2);
    EXPECT_EQ(Currency::fromRaw(-5000).toFixed4(), QStringLiteral("-0.5000"));
    EXPECT_EQ(Currency::fromRaw(-5000).toPlain(QLatin1Char(',')), QStringLiteral("-0,5"));
    const Currency min = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(min.fractionRaw(), 5808);
    EXPECT_EQ(min.wholePart(), -922337203685477);
    EXPECT_EQ(min.toFixed4(), QStringLiteral("-922337203685477.5808"));
    EXPECT_EQ(min.toPlain(QLatin1Char(',')), QStringLiteral("-922337203685477,5808"));
    EXPECT_EQ(errorOf([&] { (void)-min; }), 6);
    const Currency max = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(errorOf([&] { (void)(max + Currency::fromRaw(1)); }), 6);
    EXPECT_EQ(errorOf([&] { (void)(max * Currency::fromUnits(2)); }), 6);
    EXPECT_EQ(errorOf([&] { Currency::fromDouble(1e300); }), 6);
    EXPECT_FALSE(Currency::parse(QStringLiteral("1e5")).has_value());
    EXPECT_FALSE(Currency::parse(QStringLiteral("99999999999999999")).has_value());
}

TEST(Variant, KindNumbersAndTypeMismatch)
{
    EXPECT_EQ(Variant().typeNumber(), 0);
    EXPECT_EQ(Variant::null().typeNumber(), 1);
    EXPECT_EQ(Variant(std::int16_t(1)).typeNumber(), 2);
    EXPECT_EQ(Variant(1).typeNumber(), 3);
    EXPECT_EQ(Variant(1.5).typeNumber(), 5);
    EXPECT_EQ(Variant(Currency::fromUnits(1)).typeNumber(), 6);
    EXPECT_EQ(Variant(QDateTime(QDate(2010, 1, 1), QTime())).typeNumber(), 7);
    EXPECT_EQ(Variant(QStringLiteral("x")).typeNumber(), 8);
    EXPECT_EQ(Variant(Collection::create()).typeNumber(), 9);
    EXPECT_EQ(Variant(true).typeNumber(), 11);

    EXPECT_EQ(errorOf([] { Variant(QStringLiteral("1")).toLong(); }), 13);
    EXPECT_EQ(errorOf([] { Variant(1).toString(); }), 13);
    EXPECT_EQ(errorOf([] { Variant().toBool(); }), 13);
    EXPECT_EQ(errorOf([] { Variant(1.5).toLong(); }), 13);
    EXPECT_EQ(Variant(std::int16_t(7)).toLong(), 7);
    EXPECT_EQ(Variant(7).toCurrency(), Currency::fromUnits(7));
}

TEST(VbText, TrimMidInStrVal)
{
    EXPECT_EQ(vb::Trim(QStringLiteral("\t a \t")), QStringLiteral("\t a \t"));
    EXPECT_EQ(vb::Trim(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    // EsBlanco answers Trim(s).isEmpty() and TrimView gives Trim's text: only spaces count as blanks.
    for (const QString& t : { QString(), QStringLiteral(""), QStringLiteral("   "), QStringLiteral(" a "),
             QStringLiteral("\t"), QStringLiteral(" \u00a0 "), QStringLiteral("a"), QStringLiteral("  a b\t "),
             QStringLiteral("\r a") }) {
        EXPECT_EQ(vb::EsBlanco(t), vb::Trim(t).isEmpty()) << qPrintable(t);
        EXPECT_EQ(vb::TrimView(t).toString(), vb::Trim(t)) << qPrintable(t);
    }
    EXPECT_EQ(vb::UCase(QStringLiteral("añoß")), QStringLiteral("AÑOß"));
    EXPECT_EQ(vb::Mid(QStringLiteral("abcdef"), 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(vb::Mid(QStringLiteral("abc"), 5), QString());
    EXPECT_EQ(errorOf([] { vb::Mid(QStringLiteral("abc"), 0); }), 5);
    EXPECT_EQ(vb::InStr(QStringLiteral("a;b;c"), QStringLiteral(";")), 2);
    EXPECT_EQ(vb::InStr(3, QStringLiteral("a;b;c"), QStringLiteral(";")), 4);
    EXPECT_EQ(vb::InStr(QStringLiteral("abc"), QStringLiteral("B")), 0);
    EXPECT_EQ(vb::InStr(QStringLiteral("abc"), QStringLiteral("B"), true), 2);
    EXPECT_EQ(vb::InStrRev(QStringLiteral("a\\b\\c"), QStringLiteral("\\")), 4);

    struct Case {
        const char* in;
        double out;
    } vals[] = {{"  12 34abc", 1234}, {"-1.5e2", -150}, {"1,5", 1}, {"&H1F", 31}, {"abc", 0}, {".5", 0.5}, {"", 0},
        {"007", 7}, {"+5", 5}, {"-", 0}, {"+", 0}, {"123456789012345", 123456789012345.0},
        {"-123456789012345", -123456789012345.0}, {"1234567890123456789", 1234567890123456789.0}, {"12 ", 12},
        {"1\n2", 12}, {"٣", 0}};
    for (const auto& c : vals) {
        SCOPED_TRACE(c.in);
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.in)), c.out);
    }
    // Hexadecimal and octal values up to 64 bits read; one digit more is an overflow, never a
    // wrapped number.
    EXPECT_DOUBLE_EQ(vb::Val(QStringLiteral("&H7FFFFFFFFFFFFFFF")), 9223372036854775807.0);
    EXPECT_DOUBLE_EQ(vb::Val(QStringLiteral("&O777777777777777777777")), 9223372036854775807.0);
    for (const char* grande : {"&H8000000000000000", "&HFFFFFFFFFFFFFFFFFFFF", "&O1000000000000000000000", "&h1234567890abcdef01"}) {
        SCOPED_TRACE(grande);
        EXPECT_EQ(errorOf([&] { vb::Val(QString::fromLatin1(grande)); }), vb::errOverflow);
    }
    // A negative zero keeps its sign, as the number's text reads.
    EXPECT_TRUE(std::signbit(vb::Val(QStringLiteral("-0"))));
    EXPECT_FALSE(std::signbit(vb::Val(QStringLiteral("0"))));
    // Trimming only blanks, at either end or both; a text without them comes back shared.
    EXPECT_EQ(vb::LTrim(QStringLiteral("  a  ")), QStringLiteral("a  "));
    EXPECT_EQ(vb::RTrim(QStringLiteral("  a  ")), QStringLiteral("  a"));
    EXPECT_EQ(vb::Trim(QStringLiteral("    ")), QString());
    EXPECT_EQ(vb::Trim(QString()), QString());
    const QString sin = QStringLiteral("sin blancos").toUpper();
    EXPECT_EQ(vb::Trim(sin).constData(), sin.constData());
}

TEST(VbNumbers, ConversionsRoundHalfToEvenAndFormat)
{
    EXPECT_EQ(vb::CLng(2.5), 2);
    EXPECT_EQ(vb::CLng(3.5), 4);
    EXPECT_EQ(vb::CLng(-2.5), -2);
    EXPECT_EQ(errorOf([] { vb::CLng(3e9); }), 6);
    EXPECT_EQ(vb::CStr(Variant(1.5)), QStringLiteral("1,5"));
    EXPECT_EQ(vb::CStr(Variant(true)), QStringLiteral("Verdadero"));
    EXPECT_EQ(vb::CStr(Variant(*Currency::parse(QStringLiteral("1234.50")))), QStringLiteral("1234,5"));
    EXPECT_EQ(vb::FormatNumber(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    EXPECT_EQ(vb::FormatNumber(0.125, QStringLiteral("0.00"), false), QStringLiteral("0.13"));
    EXPECT_EQ(vb::FormatNumber(7, QStringLiteral("0000")), QStringLiteral("0007"));
    EXPECT_EQ(vb::FormatNumber(-0.001, QStringLiteral("0.00")), QStringLiteral("0,00"));
    EXPECT_EQ(vb::FormatNumber(Currency::fromRaw(-12345678), QStringLiteral("#,##0.00")), QStringLiteral("-1.234,57"));
    EXPECT_EQ(vb::FormatDate(QDateTime(QDate(2010, 3, 7), QTime(9, 5, 1)), QStringLiteral("dd/mm/yyyy hh:nn:ss")),
              QStringLiteral("07/03/2010 09:05:01"));
}

// Whole numbers in patterns of zeros (counters of fixed width, written for every record of a filing
// file) are formatted by a shortcut: the same texts as the general rules give, which the Currency
// form always follows; other values and patterns as before.
TEST(VbNumbers, WholeNumbersInPatternsOfZerosAsTheGeneralRules)
{
    for (const char* patron : {"0", "00000", "0000000000"}) {
        for (qint64 n : {Q_INT64_C(0), Q_INT64_C(1), Q_INT64_C(9), Q_INT64_C(10), Q_INT64_C(99999), Q_INT64_C(100000),
                         Q_INT64_C(123456789), Q_INT64_C(900719925474099)}) {
            SCOPED_TRACE(std::string(patron) + " " + std::to_string(n));
            const QString p = QLatin1String(patron);
            EXPECT_EQ(vb::FormatNumber(double(n), p), vb::FormatNumber(Currency::fromUnits(n), p));
            EXPECT_EQ(vb::FormatNumber(double(n), p, false), vb::FormatNumber(Currency::fromUnits(n), p, false));
        }
    }
    EXPECT_EQ(vb::FormatNumber(12.5, QStringLiteral("000")), QStringLiteral("013"));
    EXPECT_EQ(vb::FormatNumber(-5, QStringLiteral("000")), QStringLiteral("-005"));
    EXPECT_EQ(vb::FormatNumber(-0.0, QStringLiteral("00")), QStringLiteral("00"));
    EXPECT_EQ(vb::FormatNumber(1e16, QStringLiteral("0")), QStringLiteral("10000000000000000"));
    EXPECT_EQ(vb::FormatNumber(1234, QStringLiteral("00.0")), QStringLiteral("1234,0"));
    EXPECT_EQ(vb::FormatNumber(1234, QStringLiteral("0,000")), QStringLiteral("1.234"));
    EXPECT_EQ(vb::FormatNumber(7, QStringLiteral("#0")), QStringLiteral("7"));
}

TEST(Cp1252, RoundTripOfSpanishAndBasqueCharacters)
{
    const QString text = QStringLiteral("ñÑáéíóúüç€ºª");
    const QByteArray bytes = cp1252::encode(text);
    EXPECT_EQ(bytes, QByteArray("\xF1\xD1\xE1\xE9\xED\xF3\xFA\xFC\xE7\x80\xBA\xAA"));
    EXPECT_EQ(cp1252::decode(bytes), text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(cp1252::encode(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
    EXPECT_FALSE(cp1252::representable(QStringLiteral("\u4e2d")));
}

TEST(Cp1252, EveryByteAtEveryPlaceOfAWordDecodesAndComesBack)
{
    // Each byte alone and at every place of a line of plain letters (within the eight-byte words
    // and in the tail), and lines of the high bytes only: a byte of 0x80..0x9F anywhere is found.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        for (int largo : { 1, 7, 8, 9, 17, 40 }) {
            for (int sitio = 0; sitio < largo; ++sitio) {
                QByteArray bytes(largo, 'a');
                bytes[sitio] = static_cast<char>(b);
                const QString texto = cp1252::decode(bytes);
                ASSERT_EQ(texto.size(), largo);
                ASSERT_EQ(cp1252::encode(texto), bytes) << largo << " " << sitio;
                if (b < 0x80 || b >= 0xA0) {
                    ASSERT_EQ(texto.at(sitio).unicode(), b);
                }
                ASSERT_EQ(cp1252::decode(bytes.constData() + 1, largo - 1), texto.mid(1));
            }
        }
    }
    EXPECT_EQ(cp1252::decode(QByteArray("\x80\x80\x80\x80\x80\x80\x80\x80\x9F")), QStringLiteral("€€€€€€€€Ÿ"));
    EXPECT_EQ(cp1252::decode(QByteArray("abc\xF1\xE9\xA0xyz\xFF")), QStringLiteral("abcñé\u00A0xyzÿ"));
    EXPECT_FALSE(cp1252::decode(QByteArray()).isNull());
    EXPECT_TRUE(cp1252::decode(QByteArray()).isEmpty());
}

TEST(Cp1252, EncodingGivesEachCharactersOwnByteWhereverItStands)
{
    // Characters near the edges of those that are their own byte (C1 controls, beyond 0xFF, a low
    // byte that alone would look plain), at every place of plain lines across the sixteen-character
    // steps, one or two at a time: each gives byteOf's byte, or "?" when it has none.
    const char16_t raros[] = { 0x007F, 0x0080, 0x0081, 0x009F, 0x00A0, 0x00D1, 0x00FF, 0x0100, 0x0141, 0x0178,
        0x20AC, 0x4E2D, 0xD800, 0xFF20, 0xFF41, 0xFFFF };
    const auto esperado = [](const QString& texto) {
        QByteArray b;
        for (const QChar c : texto)
            b.append(cp1252::byteOf(c) < 0 ? '?' : static_cast<char>(cp1252::byteOf(c)));
        return b;
    };
    for (const char16_t raro : raros) {
        SCOPED_TRACE(int(raro));
        for (int largo : { 1, 15, 16, 17, 31, 32, 33, 50 }) {
            for (int sitio = 0; sitio < largo; ++sitio) {
                QString texto(largo, QLatin1Char('a'));
                texto[sitio] = QChar(raro);
                texto[largo - 1 - sitio] = QChar(raro);
                const QByteArray bytes = cp1252::encode(texto);
                ASSERT_EQ(bytes, esperado(texto)) << largo << " " << sitio;
                QByteArray enSitio(largo + 2, 'x');
                ASSERT_EQ(cp1252::encodeTo(texto, enSitio.data() + 1), enSitio.data() + 1 + largo);
                ASSERT_EQ(enSitio, 'x' + bytes + 'x');
            }
        }
    }
    // Every character of the code page in one line, and a long plain line.
    QString todos;
    for (int b = 1; b < 256; ++b)
        todos += cp1252::decode(QByteArray(1, static_cast<char>(b)));
    EXPECT_EQ(cp1252::encode(todos + todos), esperado(todos + todos));
    const QString llano = QStringLiteral("0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ ÑÁÉÍÓÚ ñáéíóú").repeated(40);
    EXPECT_EQ(cp1252::encode(llano), esperado(llano));
}

TEST(Trap, ShowsTheDescriptionTitledByTheProcedureAndGoesOn)
{
    vb::Trap trap(QStringLiteral("Funciones generales de ficheros:booCopiar"));
    int after = 0;
    EXPECT_FALSE(trap.step([] { throw vb::Error(vb::errFileNotFound); }));
    trap.step([&] { after = 1; });
    EXPECT_TRUE(trap.failed());
    EXPECT_EQ(after, 1);
    EXPECT_EQ(trap.lastNumber(), 53);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se ha encontrado el archivo"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Funciones generales de ficheros:booCopiar"));
    EXPECT_EQ(kvtest::boxes().last().style, 64);
}

TEST(MsgBox, RecorderAnswersFromItsScriptAndRecords)
{
    kvtest::boxes().pushAnswer(platform::vbNo);
    const int a = platform::MsgBox(QStringLiteral("¿Desea continuar?"), platform::vbYesNo + platform::vbQuestion,
                                   QStringLiteral("Título"));
    EXPECT_EQ(a, platform::vbNo);
    // An empty script answers with the default button.
    EXPECT_EQ(platform::MsgBox(QStringLiteral("x"), platform::vbYesNo + platform::vbDefaultButton2), platform::vbNo);
    EXPECT_EQ(platform::MsgBox(QStringLiteral("y"), platform::vbRetryCancel), platform::vbRetry);
    ASSERT_EQ(kvtest::boxes().count(), 3);
    const auto& b = kvtest::boxes().boxes().first();
    EXPECT_EQ(b.text, QStringLiteral("¿Desea continuar?"));
    EXPECT_EQ(b.style, 36);
    EXPECT_EQ(b.title, QStringLiteral("Título"));
}

TEST(MsgBox, RecorderEndsAnUnscriptedRetryLoop)
{
    int tries = 0;
    while (platform::MsgBox(QStringLiteral("No se puede abrir"), platform::vbRetryCancel) == platform::vbRetry) {
        ++tries;
        ASSERT_LT(tries, 1000);
    }
    EXPECT_EQ(tries, platform::MessageBoxRecorder::RunawayLimit);
    EXPECT_EQ(kvtest::boxes().last().answer, platform::vbCancel);
}

// Boxes asked for on a thread inside a silent scope are counted, answered with their default button
// and never reach the handler; other threads, and the thread once the scope ends, show theirs.
TEST(MsgBox, ASilentScopeCountsItsThreadsBoxesAndShowsNone)
{
    int pedidasHilo = -1;
    int respuestaHilo = 0;
    QString entradaHilo = QStringLiteral("no");
    bool punteroHilo = true;
    int punteros = 0;
    platform::setBusyPointerHandler([&](bool) { ++punteros; });
    std::thread hilo([&] {
        platform::CajasSilenciadas silencio;
        // Answered so that a retry loop gives up.
        respuestaHilo = platform::MsgBox(QStringLiteral("oculta"), platform::vbRetryCancel);
        entradaHilo = platform::InputBox(QStringLiteral("dato"), QString(), QStringLiteral("por omisión"));
        platform::setBusyPointer(true);
        punteroHilo = platform::CajasSilenciadas::activa();
        pedidasHilo = silencio.pedidas();
    });
    hilo.join();
    EXPECT_EQ(respuestaHilo, platform::vbCancel);
    EXPECT_EQ(entradaHilo, QString());
    EXPECT_TRUE(punteroHilo);
    EXPECT_EQ(pedidasHilo, 2);
    EXPECT_EQ(punteros, 0);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // This thread is not silenced, and a scope that ended silences nothing.
    EXPECT_FALSE(platform::CajasSilenciadas::activa());
    {
        platform::CajasSilenciadas silencio;
        platform::MsgBox(QStringLiteral("tampoco"));
        EXPECT_EQ(silencio.pedidas(), 1);
    }
    platform::MsgBox(QStringLiteral("vista"));
    platform::setBusyPointer(true);
    platform::setBusyPointerHandler(nullptr);
    EXPECT_EQ(punteros, 1);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("vista"));
}

// UCase raises each UTF-16 unit on its own; text with nothing to raise comes back shared.
TEST(VbText, UCaseRaisesEachUnitAndSharesTextAlreadyInCapitals)
{
    // Built at run time (not literals), so that sharing is visible.
    const QString cases[] = {QString(), QString::fromUtf16(u"NIF_DECLARADO"), QString::fromUtf16(u"nif_declarado"),
                             QString::fromUtf16(u"NIF_declarado"), QString::fromUtf16(u"AÑO"), QString::fromUtf16(u"año"),
                             QString::fromUtf16(u"ß"), QString::fromUtf16(u"A\U00010428b"), QString::fromUtf16(u"123 _")};
    for (const QString& s : cases) {
        SCOPED_TRACE(s.toStdString());
        QString expected = s;
        for (QChar& c : expected)
            c = c.toUpper();
        const QString got = vb::UCase(s);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(got.isSharedWith(s), expected == s && !s.isNull());
    }
}

// Every ASCII unit, and the Latin-1 units after them, are raised as QChar::toUpper raises them.
TEST(VbText, UCaseOfEveryAsciiUnitAsQChar)
{
    QString all;
    for (char16_t u = 0; u < 0x100; ++u)
        all.append(QChar(u));
    QString expected = all;
    for (QChar& c : expected)
        c = c.toUpper();
    EXPECT_EQ(vb::UCase(all), expected);
    for (char16_t u = 0; u < 0x100; ++u) {
        SCOPED_TRACE(int(u));
        EXPECT_EQ(vb::UCase(QString(QChar(u))), QString(QChar(u).toUpper()));
    }
}

// UCase looks at runs of four units at once: a unit to raise, or one beyond ASCII, at any place of
// a run, at the text's end or in a tail shorter than a run, is raised as QChar::toUpper raises it,
// and the units around it are kept.
TEST(VbText, UCaseOfUnitsAtEveryPlaceOfARun)
{
    // Neighbours of the small letters' range and of ASCII's end, and units beyond it.
    const char16_t probes[] = {u'a', u'z', u'`', u'{', u'A', u'Z', u'@', u'[', 0x7F, 0x80, 0xE1, 0xFF, 0x130, 0xD801};
    for (int largo = 1; largo <= 13; ++largo) {
        for (int donde = 0; donde < largo; ++donde) {
            for (const char16_t probe : probes) {
                SCOPED_TRACE(testing::Message() << largo << " " << donde << " " << int(probe));
                QString s(largo, QLatin1Char('K'));
                s[donde] = QChar(probe);
                // A second small letter further on, so that raising does not stop at the first.
                if (donde + 2 < largo)
                    s[donde + 2] = QLatin1Char('m');
                QString expected = s;
                for (QChar& c : expected)
                    c = c.toUpper();
                const QString got = vb::UCase(s);
                EXPECT_EQ(got, expected);
                EXPECT_EQ(got.isSharedWith(s), expected == s);
            }
        }
    }
}

// Collection keys in both of its representations: small collections scan the items' stored
// hashes, larger ones keep an index. Every lookup must agree with comparing the case-folded keys.
namespace {

// A collection holding `stored` among `fillers` other keys, so that it is scanned or indexed.
void fill(Collection& c, const QString& stored, int fillers)
{
    for (int i = 0; i < fillers / 2; ++i)
        c.add(i, QStringLiteral("FILLER_%1").arg(i));
    c.add(-1, stored);
    for (int i = fillers / 2; i < fillers; ++i)
        c.add(i, QStringLiteral("FILLER_%1").arg(i));
}

} // namespace

TEST(CollectionKeys, MatchExactlyWhenTheCaseFoldedKeysMatch)
{
    struct Case {
        const char16_t* stored;
        const char16_t* lookup;
        bool same;
    } cases[] = {
        {u"K_1", u"k_1", true},
        {u"NIF_DECLARADO", u"nif_declarado", true},
        {u"NIF_DECLARADO", u"NIF_DECLARADA", false},
        {u"NIF_DECLARADO", u"NIF_DECLARAD", false}, // one unit shorter
        {u"ABCD", u"abcd", true}, // one whole word of four units
        {u"ABCDE", u"abcdE", true}, // a word and a tail of one
        {u"@[`{", u"@[`{", true},
        {u"@", u"`", false}, // just below 'A' and its +32
        {u"[", u"{", false}, // just above 'Z' and its +32
        {u"Z", u"z", true},
        {u"A", u"a", true},
        {u"\u8041\u805A", u"\u8061\u807A", false}, // units whose low bits look like capitals
        {u"\u0141ODZ", u"\u0142odz", true}, // non-ASCII capital
        {u"A\u00D1O", u"a\u00F1o", true},
        {u"A\u00D1O", u"ANO", false},
        {u"\u212A_7", u"k_7", true}, // Kelvin sign folds to an ASCII letter
        {u"k_7", u"\u212A_7", true},
        {u"\u212A_7", u"K_7", true},
        {u" clave", u"clave", false}, // never trimmed
        {u"CLAVE ", u"clave ", true},
    };
    for (const Case& k : cases) {
        const QString stored = QString::fromUtf16(k.stored);
        const QString lookup = QString::fromUtf16(k.lookup);
        SCOPED_TRACE(stored.toStdString() + " / " + lookup.toStdString());
        ASSERT_EQ(stored.toCaseFolded() == lookup.toCaseFolded(), k.same) << "table row disagrees with folding";
        for (const int fillers : {2, 4 * Collection::kScanLimit}) {
            Collection c;
            fill(c, stored, fillers);
            EXPECT_EQ(c.hasKeyIndex(), fillers >= Collection::kScanLimit);
            EXPECT_EQ(c.contains(lookup), k.same);
            EXPECT_EQ(c.indexOf(lookup), k.same ? fillers / 2 + 1 : 0);
            EXPECT_EQ(c.find(lookup) != nullptr, k.same);
            EXPECT_EQ(errorOf([&] { c.add(0, lookup); }), k.same ? 457 : 0);
            EXPECT_EQ(c.count(), fillers + (k.same ? 1 : 2));
            if (k.same) {
                EXPECT_EQ(c.item(lookup).toLong(), -1);
                c.moveToEnd(lookup, 5);
                EXPECT_EQ(c.keyAt(c.count()), lookup);
                EXPECT_EQ(c.indexOf(stored), c.count());
                c.remove(stored);
                EXPECT_FALSE(c.contains(lookup));
            }
        }
    }
}

// Random edits, growing to about 70 items and shrinking back to a handful three times, so the
// collection goes from scanning to an index (and its growth) and back. After every step each
// observable part is compared with a plain list where keys match when their case folds do.
TEST(CollectionKeys, RandomEditsThroughTheIndexThresholdsMatchAPlainList)
{
    struct Ref {
        QString key;
        int value;
    };
    QList<Ref> ref;
    Collection c;
    std::mt19937 rng(20101);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

    // Key shapes: short, long, non-ASCII, and two that fold alike (Kelvin sign and 'k').
    auto keyOf = [&](int id) {
        static const char16_t* const shapes[] = {u"K_%1", u"NIF_DECLARADO_%1", u"\u00D1%1", u"\u212A%1", u"k%1"};
        QString k = QString::fromUtf16(shapes[id % 5]).arg(id / 5);
        for (QChar& ch : k)
            ch = pick(2) ? ch.toUpper() : ch.toLower();
        return k;
    };
    auto randomKey = [&] { return pick(6) == 0 ? QString() : keyOf(pick(120)); };
    auto refFind = [&](const QString& k) -> int {
        if (k.isEmpty())
            return -1;
        for (int i = 0; i < ref.size(); ++i)
            if (!ref[i].key.isEmpty() && ref[i].key.toCaseFolded() == k.toCaseFolded())
                return i;
        return -1;
    };
    auto check = [&](int step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(c.count(), ref.size());
        int i = 0;
        for (const Variant& v : c) {
            ASSERT_EQ(v.toLong(), ref[i].value);
            ++i;
        }
        for (int p = 1; p <= c.count(); ++p) {
            const Ref& r = ref[p - 1];
            ASSERT_EQ(c.keyAt(p), r.key);
            ASSERT_EQ(c.item(p).toLong(), r.value);
            if (r.key.isEmpty())
                continue;
            const QString other = r.key.toUpper() == r.key ? r.key.toLower() : r.key.toUpper();
            ASSERT_EQ(c.indexOf(other), refFind(other) + 1) << other.toStdString();
            ASSERT_EQ(c.indexOf(r.key), p);
            ASSERT_EQ(c.item(r.key).toLong(), r.value);
        }
        for (int n = 0; n < 3; ++n) {
            const QString k = keyOf(pick(120));
            ASSERT_EQ(c.contains(k), refFind(k) >= 0) << k.toStdString();
            ASSERT_EQ(c.find(k) != nullptr, refFind(k) >= 0);
            if (refFind(k) < 0) {
                ASSERT_EQ(errorOf([&] { c.item(k); }), 5);
            }
        }
    };
    // Runs an edit on both; a failing edit must fail alike and change nothing, not the revision.
    auto edit = [&](int expectedError, const std::function<void()>& onCollection, const std::function<void()>& onRef) {
        const auto before = c.revision();
        const int error = errorOf(onCollection);
        ASSERT_EQ(error, expectedError);
        if (error == 0) {
            onRef();
            ASSERT_GT(c.revision(), before);
        } else {
            ASSERT_EQ(c.revision(), before);
        }
    };

    int value = 0;
    bool indexed = false, droppedAfterIndex = false;
    int step = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (const bool growing : {true, false}) {
            while (growing ? ref.size() < 70 : ref.size() > 3) {
                ++step;
                // Growing: mostly adds. Shrinking: mostly removals by position, key or from the front.
                enum { Add, AddAtPosition, AddAtKey, RemoveAt, ByKey, Front, Sweep };
                static const int growingOps[] = {Add, Add, Add, Add, Add, AddAtPosition, AddAtKey, RemoveAt, ByKey, Sweep};
                static const int shrinkingOps[] = {Add, AddAtPosition, RemoveAt, RemoveAt, RemoveAt, RemoveAt, ByKey, ByKey, Front, Sweep};
                const int op = (growing ? growingOps : shrinkingOps)[pick(10)];
                const QString k = randomKey();
                const int v = ++value;
                const int dup = k.isEmpty() ? -1 : refFind(k);
                if (op == Add) {
                    edit(dup >= 0 ? 457 : 0, [&] { c.add(v, k); }, [&] { ref.append({k, v}); });
                } else if (op == AddAtPosition) {
                    const int p = pick(static_cast<int>(ref.size()) + 2);
                    const bool after = pick(2);
                    const bool badPosition = p < 1 || p > ref.size();
                    edit(badPosition ? 9 : dup >= 0 ? 457 : 0,
                         [&] { after ? c.addAfter(v, p, k) : c.addBefore(v, p, k); },
                         [&] { ref.insert(after ? p : p - 1, {k, v}); });
                } else if (op == AddAtKey) {
                    const QString at = keyOf(pick(120));
                    const int where = refFind(at);
                    const bool after = pick(2);
                    const QString nk = keyOf(pick(120));
                    const int ndup = refFind(nk);
                    edit(where < 0 ? 5 : ndup >= 0 ? 457 : 0,
                         [&] { after ? c.addAfter(v, at, nk) : c.addBefore(v, at, nk); },
                         [&] { ref.insert(after ? where + 1 : where, {nk, v}); });
                } else if (op == RemoveAt) {
                    const int p = pick(static_cast<int>(ref.size()) + 1) + (pick(4) == 0 ? 0 : 1);
                    const bool bad = p < 1 || p > ref.size();
                    edit(bad ? 9 : 0, [&] { c.remove(p); }, [&] { ref.remove(p - 1); });
                } else if (op == ByKey) {
                    const QString at = pick(2) && !ref.isEmpty() ? ref[pick(static_cast<int>(ref.size()))].key : keyOf(pick(120));
                    const int where = refFind(at);
                    switch (pick(3)) {
                    case 0:
                        edit(where < 0 ? 5 : 0, [&] { c.remove(at); }, [&] { ref.remove(where); });
                        break;
                    case 1:
                        edit(where < 0 ? 5 : 0, [&] { c.moveToEnd(at, v); }, [&] {
                            ref.remove(where);
                            ref.append({at, v});
                        });
                        break;
                    default:
                        edit(where < 0 ? 5 : 0, [&] { c.set(at, v); }, [&] { ref[where].value = v; });
                    }
                } else if (op == Front) {
                    edit(ref.isEmpty() ? 9 : 0, [&] { c.remove(1); }, [&] { ref.remove(0); });
                } else if (pick(4) == 0 && !ref.isEmpty()) {
                    std::vector<char> marked(static_cast<std::size_t>(ref.size()) + 1 + pick(3), 0);
                    QList<Ref> kept;
                    for (int p = 1; p < static_cast<int>(marked.size()); ++p)
                        marked[static_cast<std::size_t>(p)] = pick(3) == 0;
                    for (int p = 1; p <= ref.size(); ++p)
                        if (!marked[static_cast<std::size_t>(p)])
                            kept.append(ref[p - 1]);
                    const auto before = c.revision();
                    c.removeMarked(marked);
                    EXPECT_EQ(c.revision() == before, kept.size() == ref.size());
                    ref = kept;
                }
                check(step);
                if (HasFatalFailure())
                    return;
                indexed = indexed || c.hasKeyIndex();
                droppedAfterIndex = droppedAfterIndex || (indexed && !c.hasKeyIndex());
            }
        }
    }
    EXPECT_TRUE(indexed);
    EXPECT_TRUE(droppedAfterIndex);
    c.clear();
    EXPECT_FALSE(c.hasKeyIndex());
    EXPECT_TRUE(c.isEmpty());
    EXPECT_FALSE(c.contains(QStringLiteral("K_1")));
}

// Removing thousands of keys in scattered order leaves every other key reachable at its position
// (removals inside long probe runs must not hide later keys), and a sweep keeps them reachable.
TEST(CollectionKeys, ScatteredRemovalsFromALargeCollectionKeepTheRestReachable)
{
    Collection c;
    QList<int> order;
    for (int i = 0; i < 3000; ++i) {
        c.add(i, kv::key(i));
        order.append(i);
    }
    std::mt19937 rng(347);
    std::shuffle(order.begin(), order.end(), rng);
    QList<int> kept(order.begin() + 1500, order.end());
    std::sort(kept.begin(), kept.end());
    for (int n = 0; n < 1500; ++n) {
        c.remove(kv::key(order[n]));
        if (n % 250 == 249 || n == 1499) {
            QList<int> left(order.begin() + n + 1, order.end());
            std::sort(left.begin(), left.end());
            for (int p = 0; p < left.size(); ++p)
                ASSERT_EQ(c.indexOf(kv::key(left[p]).toLower()), p + 1) << left[p];
            for (int m = 0; m <= n; ++m)
                ASSERT_FALSE(c.contains(kv::key(order[m])));
        }
    }
    ASSERT_TRUE(c.hasKeyIndex());
    std::vector<char> marked(static_cast<std::size_t>(c.count()) + 1, 0);
    for (std::size_t p = 1; p < marked.size(); p += 2)
        marked[p] = 1;
    c.removeMarked(marked);
    ASSERT_EQ(c.count(), 750);
    EXPECT_TRUE(c.hasKeyIndex());
    for (int p = 1; p <= c.count(); ++p) {
        const int v = kept[2 * p - 1];
        EXPECT_EQ(c.item(p).toLong(), v);
        EXPECT_EQ(c.indexOf(kv::key(v)), p);
    }
    EXPECT_FALSE(c.contains(kv::key(kept[0])));
}

// A value read by reference stays valid while the collection grows past the index threshold and
// loses other items.
TEST(CollectionKeys, ValuesStayPutWhileOtherItemsComeAndGo)
{
    Collection c;
    c.add(QStringLiteral("first"), QStringLiteral("A"));
    const Variant& first = c.item(QStringLiteral("a"));
    for (int i = 0; i < 200; ++i)
        c.add(i, kv::key(i));
    for (int i = 0; i < 150; ++i)
        c.remove(kv::key(i));
    c.moveToEnd(QStringLiteral("a"), QStringLiteral("moved"));
    EXPECT_EQ(first.toString(), QStringLiteral("moved"));
    EXPECT_EQ(&first, &c.item(c.count()));
}
