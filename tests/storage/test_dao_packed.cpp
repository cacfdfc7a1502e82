// Packed rows: every value a row of them gives is the value the recordset of the same statement
// holds, whatever the storage class, the column's kind and the order the rows are asked in.
#include "DaoDatabase.h"
#include "DaoErrors.h"
#include "StorageFixture.h"

#include <gtest/gtest.h>

#include <QHash>

#include <array>

using storagetest::makeDatabase;

namespace {

using kvtest::errorOf;

void expectSame(const kv::Variant& packed, const kv::Variant& kept, int column)
{
    EXPECT_EQ(packed.typeNumber(), kept.typeNumber()) << "column " << column;
    EXPECT_TRUE(packed == kept) << "column " << column << ": " << packed.toString().toStdString() << " / "
                                << kept.toString().toStdString();
}

} // namespace

// Each class in each kind of column: whole numbers at and past the 32-bit ends and past what an
// amount holds, fractions and amounts that do not fit, booleans from numbers and texts, dates and
// times in every form read and texts that are none, the byte-order mark, empty texts and blobs,
// NULLs, texts of other scripts, a text longer than a block of rows, and runs of repeated and
// distinct texts long enough for a column to stop looking back; rows asked in order, backwards,
// and value by value.
TEST(DaoPacked, EveryValueIsTheRecordsets)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(makeDatabase(dir, QStringLiteral("p.db"),
                                            QStringLiteral("CREATE TABLE V (N INTEGER PRIMARY KEY, T TEXT, D DATETIME, "
                                                           "M CURRENCY, B BOOLEAN, R NUMERIC, X, I INTEGER);")),
        false, false);
    const char* filas[] = {
        "'abc', '2010-05-31', '12,50', 1, 0, 'abc', 0",
        "'abc', '2010-05-31', '12,50', 0, 1, 'abc', 2147483647",
        "'abd', '2010-05-31 10:00:00', '12.50', 2, -3, X'616263', -2147483648",
        "'abd', '10:00:00', 'x', 'x', 'x', X'616263', 2147483648",
        "'', '', '', '', '', X'', -2147483649",
        "'', '2010-05-31T10:00:00', '', '', '', '', 9223372036854775807",
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL",
        "'', 'no es fecha', 7, 7, 7, 7, -9223372036854775808",
        "'ñandú', '2010-05-31 10:00', 7, 1.5, 1.5, '7', 7.5",
        "'ñandú', '2010-05-31', '7', 0.0, 0.25, 7.5, -0.0",
        "char(65279) || 'x', '2010-05-31', 9223372036854775807, 'true', 1e300, '7.5', 1e300",
        "char(65279) || 'x', '2010-05-31', 1e300, -1, -1e-9, X'00410042', '12'",
        "'日本語 €', 12, -922337203685477, 1e-300, 922337203685477, X'FF', ' 12 '",
        "'x', 12.5, 922337203685477.5807, '1', 0.1, '', '0x10'",
    };
    for (const char* f : filas)
        db->execute(QStringLiteral("INSERT INTO V (T, D, M, B, R, X, I) VALUES (") + QString::fromUtf8(f)
            + QLatin1Char(')'));
    db->execute(QStringLiteral("INSERT INTO V (T, X) VALUES (:T, :T)"),
        { { QStringLiteral("T"), QString(5 * 1024 * 1024 + 3, QLatin1Char('L')) } });
    // Twelve codes in turn, amounts among five, names all different but for a run of one.
    db->beginImmediate();
    for (int n = 1; n <= 1500; ++n)
        db->execute(QStringLiteral("INSERT INTO V (T, M, X, I) VALUES (:C, :M, :X, :N)"),
            { { QStringLiteral("C"), QStringLiteral("C%1").arg(n * 7 % 12) },
                { QStringLiteral("M"), QStringLiteral("%1,5").arg(n % 5) },
                { QStringLiteral("X"),
                    n > 1400 && n <= 1410 ? QStringLiteral("MISMO") : QStringLiteral("NOMBRE %1 ").arg(n).repeated(40) },
                { QStringLiteral("N"), n } });
    db->commit();

    const QString sql = QStringLiteral("SELECT T, D, M, B, R, X, I, N FROM V ORDER BY N");
    const auto kept = db->openRecordset(sql);
    const auto packed = db->openPacked(sql);
    ASSERT_EQ(packed->count(), kept->recordCount());
    ASSERT_EQ(packed->fieldCount(), 8);
    const int n = packed->count();
    std::vector<kv::Variant> fila;
    const auto comparar = [&](int f) {
        SCOPED_TRACE(f);
        packed->row(f, fila);
        ASSERT_EQ(fila.size(), kept->row(f).size());
        for (std::size_t c = 0; c < fila.size(); ++c)
            expectSame(fila[c], kept->row(f)[c], static_cast<int>(c));
    };
    for (int f = 0; f < n; ++f)
        comparar(f);
    for (int f = n - 1; f >= 0; f -= 7)
        comparar(f);
    for (int f = 0; f < n; f += 3)
        for (int c = 7; c >= 0; --c)
            expectSame(packed->value(f, c), kept->row(f)[static_cast<std::size_t>(c)], c);
    // Several fields of a row in one walk: any order, a field twice, the last one alone.
    const int campos[] = { 5, 0, 7, 5, 2, 1 };
    std::array<kv::Variant, std::size(campos)> varios;
    for (int f = 1; f < n; f += 5) {
        packed->values(f, campos, varios);
        for (std::size_t k = 0; k < std::size(campos); ++k)
            expectSame(varios[k], kept->row(f)[static_cast<std::size_t>(campos[k])], campos[k]);
        packed->values(f, std::span(campos + 2, 1), std::span(varios.data(), 1));
        expectSame(varios[0], kept->row(f)[7], 7);
    }
    // The long text came back whole.
    packed->row(static_cast<int>(std::size(filas)), fila);
    EXPECT_EQ(fila[0].toString().size(), 5 * 1024 * 1024 + 3);
    // A code met eleven rows before is the same text, shared, as in the recordset.
    packed->row(100, fila);
    const QString a = fila[0].toString();
    packed->row(112, fila);
    EXPECT_EQ(fila[0].toString().constData(), a.constData());
}

// Outside the rows and the fields: the recordset's errors; a statement that fails raises what
// openRecordset raises; no rows is none.
TEST(DaoPacked, ErrorsAndEmptyResultsAreTheRecordsets)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(
        makeDatabase(dir, QStringLiteral("e.db"), QStringLiteral("CREATE TABLE E (N INTEGER, T TEXT);"
                                                                  "INSERT INTO E VALUES (1, 'a');")),
        false, false);
    const auto packed = db->openPacked(QStringLiteral("SELECT N, T FROM E"));
    std::vector<kv::Variant> fila;
    for (const int f : { -1, 1 }) {
        EXPECT_EQ(errorOf([&] { packed->row(f, fila); }), dao::errNoCurrentRecord) << f;
        EXPECT_EQ(errorOf([&] { (void)packed->value(f, 0); }), dao::errNoCurrentRecord) << f;
    }
    for (const int c : { -1, 2 }) {
        EXPECT_EQ(errorOf([&] { (void)packed->value(0, c); }), dao::errItemNotFound) << c;
        const int campos[] = { 0, c };
        kv::Variant dos[2];
        EXPECT_EQ(errorOf([&] { packed->values(0, campos, dos); }), dao::errItemNotFound) << c;
    }
    EXPECT_EQ(packed->value(0, 1).toString(), QStringLiteral("a"));

    for (const QString& malo : { QStringLiteral("SELECT N FROM NADA"), QStringLiteral("SELEC N FROM E"),
             QStringLiteral("SELECT NADA FROM E") }) {
        const int esperado = errorOf([&] { (void)db->openRecordset(malo); });
        EXPECT_NE(esperado, 0) << malo.toStdString();
        EXPECT_EQ(errorOf([&] { (void)db->openPacked(malo); }), esperado) << malo.toStdString();
    }
    const auto vacio = db->openPacked(QStringLiteral("SELECT N, T FROM E WHERE N > 1"));
    EXPECT_EQ(vacio->count(), 0);
    EXPECT_EQ(vacio->fieldCount(), 2);
}

// Rows laid out again in another order give, at their new positions, the values and stored forms
// they gave before: rows of every class, in several blocks (the last row of a block among them),
// a text longer than a block; an order that is not one of the rows changes nothing.
TEST(DaoPacked, ReorderedRowsGiveTheirValuesAtTheirNewPlaces)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(makeDatabase(dir, QStringLiteral("r.db"),
                                            QStringLiteral("CREATE TABLE V (N INTEGER PRIMARY KEY, T TEXT, X, R REAL);")),
        false, false);
    db->execute(QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 3000)"
                               " INSERT INTO V (T, X, R) SELECT printf('%.*c', i % 90, 'a') || char(0) || i,"
                               " CASE i % 4 WHEN 0 THEN NULL WHEN 1 THEN i WHEN 2 THEN X'00FF' ELSE 'x' END,"
                               " i / 7.0 FROM c"));
    db->execute(QStringLiteral("INSERT INTO V (T, X) VALUES (:T, NULL)"),
        { { QStringLiteral("T"), QString(70 * 1024, QLatin1Char('L')) } });
    const QString sql = QStringLiteral("SELECT N, T, X, R FROM V ORDER BY N");
    const auto antes = db->openPacked(sql);
    const auto packed = db->openPacked(sql);
    const int n = packed->count();
    ASSERT_EQ(n, 3001);
    // Backwards in twos, odd positions first.
    std::vector<int> orden;
    for (int i = n - 1; i >= 0; i -= 2)
        orden.push_back(i);
    for (int i = n - 2; i >= 0; i -= 2)
        orden.push_back(i);
    std::vector<int> repetido(orden);
    repetido.back() = repetido.front();
    EXPECT_FALSE(packed->reorder(repetido));
    EXPECT_FALSE(packed->reorder(std::vector<int>(orden.begin(), orden.end() - 1)));
    EXPECT_FALSE(packed->reorder(std::vector<int>(static_cast<std::size_t>(n), n)));
    for (int f = 0; f < n; ++f)
        ASSERT_TRUE(packed->value(f, 0) == antes->value(f, 0)) << "unchanged after a refused order, row " << f;

    ASSERT_TRUE(packed->reorder(orden));
    ASSERT_EQ(packed->count(), n);
    std::vector<kv::Variant> fila, esperada;
    const std::array<int, 4> campos { 3, 1, 0, 2 };
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        antes->row(orden[static_cast<std::size_t>(k)], esperada);
        packed->row(k, fila);
        ASSERT_EQ(fila.size(), esperada.size());
        for (std::size_t c = 0; c < fila.size(); ++c)
            expectSame(fila[c], esperada[c], static_cast<int>(c));
        std::array<dao::PackedRows::Stored, 4> uno, otro;
        packed->stored(k, campos, uno);
        antes->stored(orden[static_cast<std::size_t>(k)], campos, otro);
        for (std::size_t c = 0; c < campos.size(); ++c) {
            EXPECT_EQ(uno[c].kind, otro[c].kind);
            EXPECT_EQ(uno[c].integer, otro[c].integer);
            EXPECT_EQ(uno[c].real, otro[c].real);
            EXPECT_EQ(uno[c].bytes, otro[c].bytes);
            EXPECT_EQ(uno[c].kind, packed->stored(k, campos[c]).kind);
        }
    }
    EXPECT_EQ(antes->stored(0, 0).kind, dao::PackedRows::Stored::Class::Integer);
    EXPECT_EQ(antes->stored(0, 3).kind, dao::PackedRows::Stored::Class::Float);
    EXPECT_EQ(packed->stored(0, 3).kind, dao::PackedRows::Stored::Class::Null) << "the long text's row first";
    EXPECT_EQ(packed->stored(0, 1).bytes.size(), std::size_t(70 * 1024));
    EXPECT_EQ(errorOf([&] { (void)packed->stored(0, 4); }), dao::errItemNotFound);
    EXPECT_EQ(errorOf([&] { (void)packed->stored(n, 0); }), dao::errNoCurrentRecord);
}

// A column's texts kept to be shared give each row its own text, whatever texts were met before:
// texts alike but for their last byte past a word of eight, prefixes of one another, the empty
// text, Nul bytes inside, the same texts met again in turn (never the one just before), again
// after the column has kept as many as it keeps, and once it has stopped keeping them; the same
// bytes in a date column read as a date. Texts met again while kept are one text, shared.
TEST(DaoPacked, KeptTextsGiveEachRowItsOwnText)
{
    kvtest::TempDir dir;
    const auto db = dao::Database::open(makeDatabase(dir, QStringLiteral("k.db"),
                                            QStringLiteral("CREATE TABLE V (N INTEGER PRIMARY KEY, T TEXT, D DATETIME);")),
        false, false);
    QStringList textos;
    for (int i = 0; i < 20; ++i) {
        textos.append(QStringLiteral("ABCDEFGH%1").arg(i % 10));
        textos.append(QString(i, QLatin1Char('A')));
        textos.append(QStringLiteral("ABCDEFGHIJKLMNOP").left(i));
    }
    textos.append({ QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("a") + QChar(0),
        QString(QChar(0)), QStringLiteral("2010-05-31"), QStringLiteral("ñ"), QStringLiteral("Ñ") });
    // More different texts than a column keeps, then the first ones and the last ones again.
    for (int i = 0; i < 300; ++i)
        textos.append(QStringLiteral("NOMBRE %1").arg(i));
    for (int i = 0; i < 300; i += 3)
        textos.append(textos.at(i % 80));
    for (int i = 299; i >= 200; --i)
        textos.append(QStringLiteral("NOMBRE %1").arg(i));
    // Then a long run of different texts: the column stops keeping them.
    for (int i = 0; i < 800; ++i)
        textos.append(QStringLiteral("OTRO %1").arg(i % 700));
    db->beginImmediate();
    for (const QString& t : textos)
        db->execute(QStringLiteral("INSERT INTO V (T, D) VALUES (:T, :T)"), { { QStringLiteral("T"), t } });
    db->commit();

    const QString sql = QStringLiteral("SELECT T, D FROM V ORDER BY N");
    const auto packed = db->openPacked(sql);
    const auto kept = db->openRecordset(sql);
    ASSERT_EQ(packed->count(), textos.size());
    std::vector<kv::Variant> fila;
    QHash<QString, QString> primeros;
    for (int f = 0; f < packed->count(); ++f) {
        SCOPED_TRACE(f);
        packed->row(f, fila);
        ASSERT_TRUE(fila[0].isString());
        EXPECT_EQ(fila[0].toString(), textos.at(f));
        EXPECT_EQ(kept->row(f)[0].toString(), textos.at(f));
        expectSame(fila[1], kept->row(f)[1], 1);
        if (textos.at(f) == QLatin1String("2010-05-31")) {
            EXPECT_EQ(fila[1].type(), kv::VarType::Date);
        }
        // Up to the long run of different texts every text met again is the first one's.
        const QString& t = fila[0].toString();
        if (f < textos.size() - 800 && !t.isEmpty()) {
            const auto it = primeros.constFind(t);
            if (it == primeros.constEnd()) {
                primeros.insert(t, t);
            } else if (!t.startsWith(QLatin1String("NOMBRE 2"))) {
                EXPECT_EQ(it->constData(), t.constData()) << "shared: " << t.toStdString();
            }
        }
    }
}
