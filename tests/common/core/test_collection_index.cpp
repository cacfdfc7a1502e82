// Collection keys in both of its representations: small collections scan the items' stored
// hashes, larger ones keep an index. Every lookup must agree with comparing the case-folded keys.
#include "core/Collection.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <QList>
#include <algorithm>
#include <random>

using kv::Collection;
using kv::Variant;

namespace {

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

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
        for (const int fillers : {2, 60}) {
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
        for (const Variant& v : c)
            ASSERT_EQ(v.toLong(), ref[i++].value);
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
