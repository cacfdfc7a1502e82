// General utility class: range and key tests, splitting into a collection, process liveness.
#include "General.h"

#include "GeneralTestSupport.h"
#include "TestSupport.h"

#include "core/Error.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <unistd.h>

using eg41::General;

namespace {

// Copies the items in collection order into a list that can be compared in one step. Keys are not
// included.
QStringList texts(const kv::Collection& col)
{
    QStringList out;
    for (const auto& v : col)
        out << v.toString();
    return out;
}

} // namespace

TEST(General, Between)
{
    // Both ends belong to the range, so 5 lies in 5..5. The bounds are not swapped when reversed:
    // 5 in 6..4 is false.
    const struct {
        int value, start, end;
        bool inside;
    } cases[] = { { 5, 5, 5, true }, { 5, 6, 4, false }, { 4, 5, 6, false }, { 6, 5, 6, true }, { 7, 5, 6, false },
        { -1, -3, 0, true } };
    General g;
    for (const auto& c : cases)
        EXPECT_EQ(g.booBetween(static_cast<std::int16_t>(c.value), static_cast<std::int16_t>(c.start),
                      static_cast<std::int16_t>(c.end)),
            c.inside)
            << c.value << " in " << c.start << ".." << c.end;
}

TEST(General, KeyTestLeavesTheCollectionAsItWas)
{
    General g;
    kv::Collection col;
    col.add(kv::Variant(QStringLiteral("v")), QStringLiteral("K"));
    EXPECT_TRUE(g.booExisteClave(&col, QStringLiteral("k")));
    EXPECT_FALSE(g.booExisteClave(&col, QStringLiteral("new")));
    // An empty key is never found. The count below shows that testing absent keys leaves no trial
    // entry behind.
    EXPECT_FALSE(g.booExisteClave(&col, QString()));
    EXPECT_EQ(col.count(), 1);
    EXPECT_FALSE(col.contains(QStringLiteral("new")));
    // A null collection answers true, so true alone does not mean that an item can be fetched.
    EXPECT_TRUE(g.booExisteClave(nullptr, QStringLiteral("K")));
}

TEST(General, SplittingIntoACollection)
{
    // Parts are trimmed. With a blank as separator, tabs, line ends and the escape character
    // separate as well; the empty part between \r and \n is dropped because addEmpty is false. A
    // separator of two characters never matches, so the text stays whole. When parts serve as
    // keys, empty ones are dropped even if addEmpty is set.
    const struct {
        const char* name;
        QString text;
        QString separator;
        bool addEmpty;
        bool asKeys;
        bool result;
        QStringList parts;
    } cases[] = {
        { "no empty parts", QStringLiteral("a;b;;c"), QStringLiteral(";"), false, false, true, { "a", "b", "c" } },
        { "empty parts", QStringLiteral("a;b;;c"), QStringLiteral(";"), true, false, true, { "a", "b", "", "c" } },
        { "trailing separator", QStringLiteral("a;"), QStringLiteral(";"), true, false, true, { "a", "" } },
        { "trimmed parts", QStringLiteral(" x ; y "), QStringLiteral(";"), false, false, true, { "x", "y" } },
        { "tab counts as blank", QStringLiteral("uno\tdos"), QStringLiteral(" "), false, false, true,
            { "uno", "dos" } },
        { "line ends and escape",
            QStringLiteral("a\r\nb\x1b"
                           "c"),
            QStringLiteral(" "), false, false, true, { "a", "b", "c" } },
        { "long separator never splits", QStringLiteral("a;;b"), QStringLiteral(";;"), false, false, true, { "a;;b" } },
        { "keys drop empty parts", QStringLiteral("a;;b"), QStringLiteral(";"), true, true, true, { "a", "b" } },
        { "empty text", QString(), QStringLiteral(";"), false, false, true, {} },
    };
    General g;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kv::Collection parts;
        // An old item, to show that the target is emptied before it is filled, even for an empty
        // text.
        parts.add(kv::Variant(QStringLiteral("old")));
        EXPECT_EQ(g.booDescomponerCadena(c.text, &parts, c.separator, c.addEmpty, c.asKeys), c.result);
        EXPECT_EQ(texts(parts), c.parts);
        if (c.asKeys) {
            // Each part must be reachable by its own text as key.
            for (const auto& p : c.parts)
                EXPECT_EQ(parts.text(p), p);
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(General, RepeatedPartAsKeyIsReportedAndLeftOut)
{
    General g;
    kv::Collection parts;
    // Keys ignore case, so after "a" the part "A" is refused with a box. Splitting goes on, "b" is
    // joined to the kept "A", and "Ab" is added at the end. A false result therefore comes with a
    // partly filled collection.
    EXPECT_FALSE(g.booDescomponerCadena(QStringLiteral("a;A;b"), &parts, QStringLiteral(";"), false, true));
    // The refused part is kept and the next characters join it.
    EXPECT_EQ(texts(parts), (QStringList { "a", "Ab" }));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Agregar Parte"));
    EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(vb::errDuplicateKey));
    EXPECT_EQ(kvtest::boxes().last().style, 64);
}

TEST(General, ProcessLiveness)
{
    General g;
    const auto self = static_cast<std::int32_t>(::getpid());
    EXPECT_TRUE(g.booIsAppRunning(self));
    // The handle of a running process is its own process id, and 0 for one that is not running, as
    // the last check shows.
    EXPECT_EQ(g.lngGetWinHandle(self), self);
    QProcess finished;
    finished.start(QStringLiteral("true"), {});
    ASSERT_TRUE(finished.waitForFinished(5000));
    const auto gone = static_cast<std::int32_t>(finished.processId());
    if (gone == 0) {
        // The id is no longer reported once the process is reaped; ask for one that cannot exist.
        EXPECT_FALSE(g.booIsAppRunning(0x3FFFFFFF));
    } else {
        EXPECT_FALSE(g.booIsAppRunning(gone));
    }
    // Zero and negative numbers do not name a single process; kill(), for one, reads them as
    // groups, so they must not be reported as running.
    EXPECT_FALSE(g.booIsAppRunning(0));
    EXPECT_FALSE(g.booIsAppRunning(-1));
    EXPECT_EQ(g.lngGetWinHandle(0x3FFFFFFF), 0);
}

TEST(General, ForwardsToTheCommonFunctions)
{
    General g;
    // Without a count only the first match is replaced, so the second X stays.
    EXPECT_EQ(g.strSustituirString(QStringLiteral("aXbXc"), QStringLiteral("X"), QStringLiteral("-")),
        QStringLiteral("a-bXc"));
    EXPECT_EQ(g.strGetShortFileName(QStringLiteral(" ")), kv::Variant(QString()));
    EXPECT_EQ(g.strAlinCadenaDer(QStringLiteral("7"), 3), QStringLiteral("  7"));
    QStringList parts;
    EXPECT_EQ(g.intTrocear(QStringLiteral("a|b"), QStringLiteral("|"), parts), 2);
}
