// Core runtime: Collection, Currency, Variant, text helpers, cp1252, errors and the box service.
#include "TestSupport.h"
#include "core/Collection.h"
#include "core/Error.h"
#include "core/cp1252.h"
#include "core/vb.h"

#include <gtest/gtest.h>

using kv::Collection;
using kv::Currency;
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
        for (const Variant& v : c)
            EXPECT_EQ(v.toLong(), ref[i++].second);
        for (int p = 1; p <= c.count(); ++p) {
            EXPECT_EQ(c.keyAt(p), ref[p - 1].first);
            EXPECT_EQ(c.item(p).toLong(), ref[p - 1].second);
            if (!ref[p - 1].first.isEmpty())
                EXPECT_EQ(c.indexOf(ref[p - 1].first.toLower()), p);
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
    } vals[] = {{"  12 34abc", 1234}, {"-1.5e2", -150}, {"1,5", 1}, {"&H1F", 31}, {"abc", 0}, {".5", 0.5}, {"", 0}};
    for (const auto& c : vals) {
        SCOPED_TRACE(c.in);
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.in)), c.out);
    }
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
    while (platform::MsgBox(QStringLiteral("No se puede abrir"), platform::vbRetryCancel) == platform::vbRetry)
        ASSERT_LT(++tries, 1000);
    EXPECT_EQ(tries, platform::MessageBoxRecorder::RunawayLimit);
    EXPECT_EQ(kvtest::boxes().last().answer, platform::vbCancel);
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
