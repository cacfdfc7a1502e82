// The box number conversion table between the provincial and the common numbering, both ways.
#include "TestSupport.h"
#include "clsConversorPartidas.h"

#include <gtest/gtest.h>

using giix::clsConversorPartidas;

namespace {

TEST(ConversorPartidas, ProvincialToCommon)
{
    // The input reference comes first, then the expected reference, type and substitute value.
    struct Caso {
        qint32 p, s;
        qint32 pc, sc;
        const char* tipo;
        const char* valor;
    };
    // The type and substitute start as "t" and "v": a box without a row leaves them untouched.
    const Caso casos[] = {
        {1700, 0, 1700, 1, "", ""},        {1700, 1, 1700, 1, "t", "v"},    {1707, 0, 1707, 1, "", ""},
        {1813, 1, 1813, 0, "", ""},        {1814, 1, 1814, 0, "", ""},      {1975, 1, 1975, 0, "", ""},
        {1976, 1, 1976, 1, "t", "v"},      {2011, 1, 2011, 0, "", ""},      {2320, 0, 2320, 1, "", ""},
        {2352, 0, 2322, 7, "", ""},        {2369, 0, 2324, 10, "", ""},     {2352, 3, 2352, 3, "t", "v"},
        {6000, 4, 6000, 4, "ENT", "0000"}, {4023, 0, 4023, 0, "ENT", "0000"}, {3576, 1, 3576, 1, "ENT", "99"},
        {-2309, 0, 1710, 2, "", ""},       {-2310, 0, 1710, 3, "", ""},     {-5249, 9, 6605, 9, "", ""},
        {-7, 0, -7, 0, "t", "v"}, // stays negative, so the box is left out of the file
    };
    const clsConversorPartidas c;
    for (const Caso& k : casos) {
        // A box without a row must still have its own reference written to the outputs; zeros left
        // here would show that it was not.
        qint32 pc = 0, sc = 0;
        QString tipo = QStringLiteral("t"), valor = QStringLiteral("v");
        c.ConversionOrvalia_Comun(k.p, k.s, pc, sc, tipo, valor);
        EXPECT_EQ(pc, k.pc) << k.p << "," << k.s;
        EXPECT_EQ(sc, k.sc) << k.p << "," << k.s;
        EXPECT_EQ(tipo, QLatin1String(k.tipo)) << k.p << "," << k.s;
        EXPECT_EQ(valor, QLatin1String(k.valor)) << k.p << "," << k.s;
    }
}

TEST(ConversorPartidas, CommonToProvincial)
{
    struct Caso {
        qint32 c, s;
        qint32 p, sp;
        const char* tipo;
        bool generable;
    };
    // Reference 9999 has no row: it passes through, keeps the type it came with and counts as
    // generable. A row can exist and still not be generable, as 1814 shows.
    const Caso casos[] = {
        {1700, 1, 1700, 0, "", true},   {1814, 0, 1814, 1, "", false}, {1815, 0, 1815, 1, "", true},
        {1973, 0, 1973, 1, "", false},  {1974, 0, 1974, 1, "", true},  {2322, 7, 2352, 0, "", true},
        {2324, 10, 2369, 0, "", true},  {3573, 2, 3573, 2, "TX", true}, {6605, 3, -5249, 3, "", true},
        {1710, 1, -2308, 0, "", true},  {9999, 1, 9999, 1, "t", true},
    };
    const clsConversorPartidas c;
    for (const Caso& k : casos) {
        qint32 p = 0, sp = 0;
        QString tipo = QStringLiteral("t");
        // Starts as false so that every expected true must have been written by the call.
        bool generable = false;
        c.ConversionComun_Orvalia(k.c, k.s, p, sp, tipo, generable);
        EXPECT_EQ(p, k.p) << k.c << "," << k.s;
        EXPECT_EQ(sp, k.sp) << k.c << "," << k.s;
        EXPECT_EQ(tipo, QLatin1String(k.tipo)) << k.c << "," << k.s;
        EXPECT_EQ(generable, k.generable) << k.c << "," << k.s;
    }
}

// Every provincial row converts to a common reference that converts back to it: no two rows
// share a key on either side, and building the table shows no box.
TEST(ConversorPartidas, TableRoundTripsAndBuildsSilently)
{
    // The table is built in the constructor, so the recorder has to be emptied before the
    // converter is created.
    kvtest::boxes().clear();
    const clsConversorPartidas c;
    EXPECT_EQ(kvtest::boxes().count(), 0);
    int filas = 0, noGenerables = 0;
    // Converts there and back and counts the row. The type and substitute do not matter here; only
    // the reference has to survive.
    auto probar = [&](qint32 p, qint32 s) {
        qint32 pc = 0, sc = 0, p2 = 0, s2 = 0;
        QString tipo, valor, tipoP;
        bool generable = true;
        c.ConversionOrvalia_Comun(p, s, pc, sc, tipo, valor);
        c.ConversionComun_Orvalia(pc, sc, p2, s2, tipoP, generable);
        EXPECT_EQ(p2, p) << p << "," << s;
        EXPECT_EQ(s2, s) << p << "," << s;
        ++filas;
        // The flag is added as 0 or 1, which counts the rows that cannot be generated.
        noGenerables += !generable;
    };
    for (qint32 n = 1700; n <= 1707; ++n)
        probar(n, 0);
    // Numbers 1976 to 1999 are left out because they lie outside the table; 1976, for one, passes
    // through unchanged in the first test.
    for (qint32 n = 1800; n <= 2011; ++n)
        if (n <= 1975 || n >= 2000)
            probar(n, 1);
    for (qint32 n = 2320; n <= 2369; ++n)
        probar(n, 0);
    for (qint32 n : {-2308, -2309, -2310})
        probar(n, 0);
    // These rows accept any sub-number, so an arbitrary 5 shows that it is carried in both
    // directions.
    for (qint32 n : {-5249, 6000, 6100, 6200, 6300, 6400, 6470, 6474, 6475, 6530, 6533, 6534, 4035, 4004, 4014, 4023,
                     3576, 3573})
        probar(n, 5);
    // 8 + 176 + 12 + 50 + 3 + 18 = 267. A row added to the table needs its number in the loops
    // above and a new total here.
    EXPECT_EQ(filas, 267);
    EXPECT_EQ(noGenerables, 54);
}

} // namespace
