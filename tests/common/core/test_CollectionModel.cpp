// Collection against a plain model of what its callers see: a list of (key as given, value) in
// order, keys matched by their case folding, and the revision each change adds. Long random runs
// over a few collections at once (copies between them, collections nested in items), every
// member that changes or reads the collection, each checked after every step.
#include "TestSupport.h"
#include "core/Collection.h"
#include "core/Error.h"

#include <gtest/gtest.h>

#include <QList>
#include <climits>
#include <functional>
#include <random>

using kv::Collection;
using kv::Variant;

namespace collection_model {

using kvtest::errorOf;

struct Entry {
    QString key;
    Variant value;
};

// What the collection's callers see: items in order, the revision and the watched count's steps.
struct Model {
    QList<Entry> items;
    std::uint64_t revision = 0;
    bool watched = false;

    int find(const QString& key) const
    {
        if (key.isEmpty())
            return -1;
        const QString folded = key.toCaseFolded();
        for (int i = 0; i < items.size(); ++i)
            if (!items[i].key.isEmpty() && items[i].key.toCaseFolded() == folded)
                return i;
        return -1;
    }
    bool sameKeysAs(const Model& other) const
    {
        if (items.size() != other.items.size())
            return false;
        for (int i = 0; i < items.size(); ++i)
            if (items[i].key != other.items[i].key)
                return false;
        return true;
    }
};

class ModelRun {
public:
    ModelRun(unsigned seed, int names) : m_rng(seed)
    {
        // Names that differ in case only, beyond ASCII, and two that fold alike (Kelvin sign, 'k').
        for (int i = 0; i < names; ++i) {
            static const char16_t* const shapes[] = {u"NIF_%1", u"K_%1", u"\u00D1OMBRE%1", u"\u212A%1", u"k%1", u"CLAVE_OPERACION_%1"};
            m_names.append(QString::fromUtf16(shapes[i % 6]).arg(i / 6));
        }
        for (int c = 0; c < 5; ++c) {
            m_cols.append(Collection::create());
            m_models.append(Model{});
        }
        // The last one is a prototype the others are copied from again and again, seldom changed.
        for (int i = 0; i < names && i < 20; ++i) {
            if (m_models.back().find(m_names[i]) >= 0)
                continue; // folds as an earlier name
            const Variant v = anyValue();
            m_cols.back()->add(v, m_names[i]);
            m_models.back().items.append({m_names[i], v});
            m_models.back().revision += 1;
        }
        // Ready keys kept across steps and collections, as callers keep them.
        for (int i = 0; i < 3 * names; ++i)
            m_keys.push_back(std::make_unique<Collection::Key>(someCase(m_names[i % names])));
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    QString someCase(const QString& name)
    {
        QString k = name;
        for (QChar& ch : k)
            ch = pick(3) == 0 ? ch.toLower() : ch.toUpper();
        return k;
    }
    QString anyKey()
    {
        if (pick(10) == 0)
            return QString();
        return someCase(m_names[pick(static_cast<int>(m_names.size()))]);
    }
    Variant anyValue()
    {
        ++m_value;
        switch (pick(5)) {
        case 0:
            return Variant(QStringLiteral("v%1").arg(m_value));
        case 1: {
            // A nested collection: its items are compared as the same object.
            auto nested = Collection::create();
            nested->add(m_value, QStringLiteral("N"));
            return Variant(nested);
        }
        default:
            return Variant(static_cast<std::int32_t>(m_value));
        }
    }

    // Applies one random operation to collection c and its model; false when the step failed a check.
    void step(int n)
    {
        const int prototype = static_cast<int>(m_cols.size()) - 1;
        const int c = pick(50) == 0 ? prototype : pick(prototype);
        Collection& col = *m_cols[c];
        Model& m = m_models[c];
        const int count = static_cast<int>(m.items.size());
        const std::uint64_t watchedBefore = Collection::watchedChanges();
        int changes = 0; // changes() calls the step should make, for the watched count
        // Runs a change on both; a failing change fails alike and leaves the revision alone.
        auto edit = [&](int expectedError, std::uint64_t revisionSteps, int watchSteps, const std::function<void()>& onCol,
                        const std::function<void()>& onModel) {
            const int error = errorOf(onCol);
            ASSERT_EQ(error, expectedError) << "step " << n;
            if (error == 0) {
                onModel();
                m.revision += revisionSteps;
                changes += watchSteps;
            }
        };
        const QString k = anyKey();
        const int at = m.find(k);
        const Variant v = anyValue();
        switch (pick(20)) {
        case 0:
        case 1:
        case 2:
            edit(at >= 0 ? 457 : 0, 1, 1, [&] { col.add(v, k); }, [&] { m.items.append({k, v}); });
            break;
        case 3: {
            const int p = pick(count + 2);
            const bool after = pick(2);
            const bool bad = p < 1 || p > count;
            edit(bad ? 9 : at >= 0 ? 457 : 0, 1, 1, [&] { after ? col.addAfter(v, p, k) : col.addBefore(v, p, k); },
                 [&] { m.items.insert(after ? p : p - 1, {k, v}); });
            break;
        }
        case 4: {
            const QString near = anyKey();
            const int where = m.find(near);
            const bool after = pick(2);
            edit(where < 0 ? 5 : at >= 0 ? 457 : 0, 1, 1,
                 [&] { after ? col.addAfter(v, near, k) : col.addBefore(v, near, k); },
                 [&] { m.items.insert(after ? where + 1 : where, {k, v}); });
            break;
        }
        case 5: {
            const int p = pick(count + 2);
            const bool bad = p < 1 || p > count;
            edit(bad ? 9 : 0, 1, 1, [&] { col.set(p, v); }, [&] { m.items[p - 1].value = v; });
            break;
        }
        case 6:
            edit(at < 0 ? 5 : 0, 1, 1, [&] { col.set(k, v); }, [&] { m.items[at].value = v; });
            break;
        case 7: {
            // Mostly the front, as queues use it.
            const int p = pick(3) == 0 ? pick(count + 2) : 1;
            const bool bad = p < 1 || p > count;
            edit(bad ? 9 : 0, 1, 1, [&] { col.remove(p); }, [&] { m.items.remove(p - 1); });
            break;
        }
        case 8:
            edit(at < 0 ? 5 : 0, 1, 1, [&] { col.remove(k); }, [&] { m.items.remove(at); });
            break;
        case 9:
        case 10:
        case 11: {
            // Writes of properties: a key present most of the time, in its own or another case.
            const QString w = count > 0 && pick(4) != 0 ? someCase(m.items[pick(count)].key) : k;
            const int where = m.find(w);
            edit(where < 0 ? 5 : 0, 2, 1, [&] { col.moveToEnd(w, v); }, [&] {
                m.items.remove(where);
                m.items.append({w, v});
            });
            break;
        }
        case 12:
        case 13:
        case 14: {
            const Collection::Key& key = *m_keys[static_cast<std::size_t>(pick(static_cast<int>(m_keys.size())))];
            const int where = m.find(key.text());
            bool moved = false;
            edit(0, where < 0 ? 0 : 2, where < 0 ? 0 : 1, [&] { moved = col.tryMoveToEnd(key, v); }, [&] {
                if (where >= 0) {
                    m.items.remove(where);
                    m.items.append({key.text(), v});
                }
            });
            ASSERT_EQ(moved, where >= 0) << "step " << n;
            break;
        }
        case 15: {
            // A copy of another collection (or of itself), as instances are made again from a prototype.
            const int from = pick(2) == 0 ? prototype : pick(static_cast<int>(m_cols.size()));
            const Model source = m_models[from];
            if (from == c) {
                col.copyFrom(*m_cols[from]);
            } else {
                const bool same = !m.items.isEmpty() && m.sameKeysAs(source);
                col.copyFrom(*m_cols[from]);
                m.revision += (m.items.isEmpty() ? 0 : 1) + static_cast<std::uint64_t>(source.items.size());
                changes += same ? 1 : (m.items.isEmpty() ? 0 : 1) + static_cast<int>(source.items.size());
                m.items = source.items;
            }
            break;
        }
        case 16:
            if (pick(8) == 0) {
                col.clear();
                m.items.clear();
                m.revision += 1;
                changes += 1;
            } else {
                col.reserve(pick(2 * count + 4));
            }
            break;
        case 17: {
            std::vector<char> marked(static_cast<std::size_t>(count + 1 + pick(3)), 0);
            QList<Entry> kept;
            for (std::size_t p = 1; p < marked.size(); ++p)
                marked[p] = pick(4) == 0;
            for (int p = 1; p <= count; ++p)
                if (!marked[static_cast<std::size_t>(p)])
                    kept.append(m.items[p - 1]);
            col.removeMarked(marked);
            if (kept.size() != m.items.size()) {
                m.revision += 1;
                changes += 1;
            }
            m.items = kept;
            break;
        }
        case 18:
            if (!m.watched) {
                col.watch();
                m.watched = true;
            }
            break;
        default:
            // Grows the collection with fresh keys now and then, past the size where it keeps an index.
            for (int i = pick(30); i > 0; --i) {
                const QString fresh = anyKey();
                if (fresh.isEmpty() || m.find(fresh) < 0) {
                    const Variant fv = anyValue();
                    col.add(fv, fresh);
                    m.items.append({fresh, fv});
                    m.revision += 1;
                    changes += 1;
                }
            }
        }
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_EQ(Collection::watchedChanges() - watchedBefore, m.watched ? static_cast<std::uint64_t>(changes) : 0u)
            << "step " << n;
        check(c, n);
    }

    // Every reading member of collection c against its model.
    void check(int c, int n)
    {
        const Collection& col = *m_cols[c];
        const Model& m = m_models[c];
        SCOPED_TRACE(::testing::Message() << "step " << n << ", collection " << c);
        ASSERT_EQ(col.count(), m.items.size());
        ASSERT_EQ(col.isEmpty(), m.items.isEmpty());
        ASSERT_EQ(col.revision(), m.revision);
        int i = 0;
        for (const Variant& value : col) {
            ASSERT_LT(i, m.items.size());
            ASSERT_EQ(value, m.items[i].value);
            ++i;
        }
        ASSERT_EQ(i, m.items.size());
        for (int p = 1; p <= m.items.size(); ++p) {
            const Entry& e = m.items[p - 1];
            ASSERT_EQ(col.keyAt(p), e.key);
            ASSERT_EQ(col.item(p), e.value);
            const Collection::Entry entry = col.entryAt(p);
            ASSERT_EQ(entry.key, &col.keyAt(p));
            ASSERT_EQ(entry.value, &col.item(p));
            if (e.key.isEmpty())
                continue;
            ASSERT_EQ(col.indexOf(e.key), p);
            ASSERT_EQ(col.item(e.key), e.value);
            ASSERT_EQ(&col.item(e.key), &col.item(p));
        }
        for (const int p : {0, -1, static_cast<int>(m.items.size()) + 1, INT_MIN, INT_MAX}) {
            ASSERT_EQ(errorOf([&] { col.item(p); }), 9);
            ASSERT_EQ(errorOf([&] { col.keyAt(p); }), 9);
            ASSERT_EQ(col.entryAt(p).key, nullptr);
            ASSERT_EQ(col.entryAt(p).value, nullptr);
        }
        // Lookups of names present and absent, in other case, by text and by ready key.
        for (int t = 0; t < 6; ++t) {
            const QString k = anyKey();
            const int at = m.find(k);
            ASSERT_EQ(col.contains(k), at >= 0) << k.toStdString();
            ASSERT_EQ(col.indexOf(k), at + 1) << k.toStdString();
            const Variant* found = col.find(k);
            ASSERT_EQ(found != nullptr, at >= 0);
            if (found) {
                ASSERT_EQ(found, &col.item(at + 1));
            } else {
                ASSERT_EQ(errorOf([&] { col.item(k); }), 5);
            }
            const Collection::Key& key = *m_keys[static_cast<std::size_t>(pick(static_cast<int>(m_keys.size())))];
            const int keyAt = m.find(key.text());
            const Variant* byKey = col.find(key);
            ASSERT_EQ(byKey != nullptr, keyAt >= 0) << key.text().toStdString();
            if (byKey) {
                ASSERT_EQ(byKey, &col.item(keyAt + 1));
            }
        }
    }

    void checkAll(int n)
    {
        for (int c = 0; c < m_cols.size(); ++c)
            check(c, n);
    }

    int largest() const
    {
        int most = 0;
        for (const auto& col : m_cols)
            most = std::max(most, col->count());
        return most;
    }

private:
    std::mt19937 m_rng;
    QList<QString> m_names;
    QList<kv::CollectionPtr> m_cols;
    QList<Model> m_models;
    std::vector<std::unique_ptr<Collection::Key>> m_keys;
    int m_value = 0;
};

} // namespace collection_model

using collection_model::ModelRun;

TEST(CollectionModel, RandomRunsOfEveryMemberMatchThePlainModel)
{
    // Few names: duplicates, case clashes and moves among a handful of items; many: collections
    // that pass the size where lookups go through an index.
    struct Case {
        unsigned seed;
        int names;
        int steps;
    } cases[] = {{1, 8, 4000}, {2, 14, 4000}, {3, 40, 4000}, {4, 150, 3000}, {5, 300, 2000}};
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "seed " << k.seed);
        ModelRun run(k.seed, k.names);
        int most = 0;
        for (int n = 0; n < k.steps; ++n) {
            run.step(n);
            if (HasFatalFailure())
                return;
            most = std::max(most, run.largest());
            if (n % 500 == 0)
                run.checkAll(n);
        }
        run.checkAll(k.steps);
        if (k.names >= 150) {
            EXPECT_GT(most, Collection::kScanLimit);
        }
    }
}

// An instance made again from its prototype after its properties were written (moved to the end)
// is what a fresh copy of the prototype is: order, keys as the prototype gives them, values,
// revision steps, the watched count and the index, whatever was done to it in between.
TEST(CollectionModel, CopyOverAWrittenCopyIsANewCopy)
{
    using Edit = std::function<void(Collection&, const Collection&)>;
    const auto movida = [](int k) { return [k](Collection& c, const Collection&) { c.moveToEnd(QStringLiteral("P%1").arg(k), -k); }; };
    struct Case {
        const char* name;
        std::vector<Edit> edits;
    } cases[] = {
        {"nothing", {}},
        {"one write", {movida(3)}},
        {"every property written in order", {movida(0), movida(1), movida(2), movida(3), movida(4), movida(5), movida(6), movida(7), movida(8), movida(9)}},
        {"written twice, last first", {movida(9), movida(0), movida(9), movida(5)}},
        {"written with a ready key", {[](Collection& c, const Collection&) { c.tryMoveToEnd(Collection::Key(QStringLiteral("P4")), QStringLiteral("x")); }}},
        {"written in other case", {movida(2), [](Collection& c, const Collection&) { c.moveToEnd(QStringLiteral("p7"), 70); }}},
        {"value set in place", {[](Collection& c, const Collection&) { c.set(2, 22); }, movida(1)}},
        {"front removed", {movida(4), [](Collection& c, const Collection&) { c.remove(1); }}},
        {"removed and added back", {[](Collection& c, const Collection&) {
                                        c.remove(QStringLiteral("P5"));
                                        c.add(5, QStringLiteral("P5"));
                                    }}},
        {"an item added", {movida(1), [](Collection& c, const Collection&) { c.add(1, QStringLiteral("EXTRA")); }}},
        {"an item added then removed", {[](Collection& c, const Collection&) {
                                            c.add(1, QStringLiteral("EXTRA"));
                                            c.moveToEnd(QStringLiteral("P0"), 0);
                                            c.remove(QStringLiteral("EXTRA"));
                                        }}},
        {"emptied", {[](Collection& c, const Collection&) { c.clear(); }}},
        {"prototype's key renamed in case", {movida(6), [](Collection&, const Collection& p) {
                                                 const_cast<Collection&>(p).moveToEnd(QStringLiteral("p6"), 6);
                                             }}},
        {"prototype's value changed", {movida(6), [](Collection&, const Collection& p) { const_cast<Collection&>(p).set(1, 111); }}},
        {"prototype reordered", {movida(6), [](Collection&, const Collection& p) {
                                     const_cast<Collection&>(p).moveToEnd(QStringLiteral("P0"), 0);
                                 }}},
    };
    // Small copies made node by node, larger ones in one block, largest with an index.
    for (const int size : {4, 10, 70, 140}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(::testing::Message() << size << " properties, " << k.name);
            Collection prototype;
            for (int i = 0; i < size; ++i)
                prototype.add(i % 3 == 0 ? Variant(QStringLiteral("d%1").arg(i)) : Variant(i), i == 8 ? QString() : QStringLiteral("P%1").arg(i));
            Collection instance, fresh;
            instance.watch();
            instance.copyFrom(prototype);
            // Edits naming properties a small prototype lacks fail and leave the rest to go on.
            for (const Edit& e : k.edits)
                (void)collection_model::errorOf([&] { e(instance, prototype); });
            // Read once by position between the edits and the copy, as readers do.
            (void)instance.entryAt(1);
            fresh.copyFrom(prototype);
            const auto revision = instance.revision();
            const auto watched = Collection::watchedChanges();
            const bool sameOrder = [&] {
                if (instance.count() != prototype.count())
                    return false;
                for (int p = 1; p <= instance.count(); ++p)
                    if (instance.keyAt(p) != prototype.keyAt(p))
                        return false;
                return true;
            }();
            const bool wasEmpty = instance.isEmpty();
            instance.copyFrom(prototype);
            ASSERT_EQ(instance.count(), fresh.count());
            for (int p = 1; p <= fresh.count(); ++p) {
                ASSERT_EQ(instance.keyAt(p), fresh.keyAt(p)) << p;
                ASSERT_EQ(instance.item(p), fresh.item(p)) << p;
                if (!fresh.keyAt(p).isEmpty()) {
                    ASSERT_EQ(instance.indexOf(fresh.keyAt(p).toLower()), p);
                    ASSERT_EQ(&instance.item(fresh.keyAt(p)), &instance.item(p));
                }
            }
            EXPECT_EQ(instance.hasKeyIndex(), fresh.hasKeyIndex());
            EXPECT_FALSE(instance.contains(QStringLiteral("EXTRA")));
            // Emptying (when not empty) and adding each item, or taking the values in place when the
            // keys stand in the same order.
            const std::uint64_t emptied = instance.count() + (wasEmpty ? 0 : 1);
            EXPECT_EQ(instance.revision() - revision, emptied);
            EXPECT_EQ(Collection::watchedChanges() - watched, sameOrder ? 1u : emptied);
        }
    }
}

// Variant::assign leaves what plain assignment leaves: kind, value and a text's nullness, for
// texts sharing characters or not, null and empty texts, and values of other kinds.
TEST(CollectionModel, VariantAssignIsAssignment)
{
    static const char16_t letras[] = u"ABC";
    const QString abc = QStringLiteral("ABC");
    const QString copia = QString(abc.constData(), abc.size()); // equal text, own characters
    const QString crudo = QString::fromRawData(reinterpret_cast<const QChar*>(letras), 3);
    const QString vacioCrudo = QString::fromRawData(reinterpret_cast<const QChar*>(letras), 0);
    const QString ab = abc.left(2);
    auto objeto = Collection::create();
    const std::vector<Variant> values = {
        Variant(),        Variant::null(),           Variant(QString()), Variant(QStringLiteral("")), Variant(vacioCrudo),
        Variant(abc),     Variant(copia),            Variant(crudo),     Variant(ab),                Variant(std::int32_t(7)),
        Variant(7.0),     Variant(std::int16_t(7)), Variant(true),      Variant(objeto),            Variant(Collection::create()),
    };
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            SCOPED_TRACE(::testing::Message() << i << " <- " << j);
            Variant plain = values[i];
            plain = values[j];
            Variant taken = values[i];
            taken.assign(values[j]);
            ASSERT_EQ(taken.type(), plain.type());
            ASSERT_EQ(taken, plain);
            if (plain.isString()) {
                ASSERT_EQ(taken.toString().isNull(), plain.toString().isNull());
                ASSERT_EQ(taken.toString(), plain.toString());
                ASSERT_EQ(taken.toString().size(), plain.toString().size());
            }
        }
    }
    // The same shared text is kept as it was: its characters stay where they were.
    Variant held(abc);
    const QChar* before = held.toString().constData();
    held.assign(Variant(abc));
    EXPECT_EQ(held.toString().constData(), before);
}
