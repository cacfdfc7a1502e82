// Date and time texts: reading, validating and writing dd-mm-yyyy, yyyy-mm-dd, yyyymmdd, hh:mm:ss.
#include "FCC.h"
#include "ValuesTestSupport.h"

#include <gtest/gtest.h>

using valtest::q;

// Years up to 50 belong to 2000 and 51 to 99 to 1900. The value decides, not the number of digits,
// so "0099" is 1999, and a missing year is 2000. Without separators, six or eight digits are
// needed. A date the calendar does not have gives empty text.
TEST(FccFechas, NormalizarFecha)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "5/6/10", "05-06-2010" },
        { "05.06.2010", "05-06-2010" },
        { "5-6-2010", "05-06-2010" },
        { "311210", "31-12-2010" },
        { "31122010", "31-12-2010" },
        { " 1/1/50 ", "01-01-2050" },
        { "1/1/51", "01-01-1951" },
        { "5/6", "05-06-2000" },
        { "29/02/2012", "29-02-2012" },
        { "31/04/2010", "" },
        { "29/02/2011", "" },
        { "32/01/2010", "" },
        { "0/1/2010", "" },
        { "1/13/2010", "" },
        { "1234567", "" },
        { "5 de 6 de 2010", "" },
        { "", "" },
        { "   ", "" },
        { "5/6/2010/7", "" }, // a further separator leaves the year current: year 20107
        { "1/1/0", "01-01-2000" },
        { "1/1/99", "01-01-1999" },
        { "1/1/0099", "01-01-1999" },
        { "31/12/9999", "31-12-9999" },
        { "1/1/10000", "" },
        { "x5/x6/x2010", "05-06-2010" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(fcc::strNormalizarFecha(q(c.in)), q(c.out));
    }
}

// Splits without validating: "7" gives month 0, and year 100 stays 100. A year too large to read
// falls back to 2000.
TEST(FccFechas, SepararFechaWindowsShortYears)
{
    const struct {
        const char* in;
        int day, month, year;
    } cases[] = {
        { "5/6/10", 5, 6, 2010 },
        { "050610", 5, 6, 2010 },
        { "05062010", 5, 6, 2010 },
        { "1/2/51", 1, 2, 1951 },
        { "1/2/100", 1, 2, 100 },
        { "7", 7, 0, 2000 },
        { "", 0, 0, 2000 },
        { "1/2/99999999999", 1, 2, 2000 },
        { "1/2/3/4", 1, 2, 2034 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // No row expects -1, so a part that the call fails to set shows up at once.
        std::int32_t d = -1, m = -1, y = -1;
        fcc::SepararFecha(q(c.in), d, m, y);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(y, c.year);
    }
}

// Three written forms with different strictness. The stored form is read by position and must have
// full width parts, but is still checked against the calendar.
TEST(FccFechas, StoredAndFileForms)
{
    EXPECT_EQ(fcc::strFechaBAS_MEM(q("2010-06-05")), q("05-06-2010"));
    EXPECT_EQ(fcc::strFechaBAS_MEM(q(" 2010-06-05 ")), q("05-06-2010"));
    EXPECT_EQ(fcc::strFechaBAS_MEM(q("2010/06/05")), q("05-06-2010")); // separators not looked at
    EXPECT_EQ(fcc::strFechaBAS_MEM(q("2010-6-5")), q(""));
    EXPECT_EQ(fcc::strFechaBAS_MEM(q("2010-02-30")), q(""));
    EXPECT_EQ(fcc::strFechaBAS_MEM(q("")), q(""));

    // Accepts the same loose input as strNormalizarFecha but writes the year first.
    EXPECT_EQ(fcc::strFechaConGuiones(q("5/6/10")), q("2010-06-05"));
    EXPECT_EQ(fcc::strFechaConGuiones(q("31-12-2010")), q("2010-12-31"));
    EXPECT_EQ(fcc::strFechaConGuiones(q("31/02/2010")), q(""));
    EXPECT_EQ(fcc::strFechaConGuiones(q("")), q(""));

    // Only moves characters: 05 06 2010 becomes 2010 06 05. It needs exactly eight of them, so a
    // date with dashes gives empty text.
    EXPECT_EQ(fcc::strFechaMEM_FIC(q("05062010")), q("20100605"));
    EXPECT_EQ(fcc::strFechaMEM_FIC(q("99999999")), q("99999999")); // not validated
    EXPECT_EQ(fcc::strFechaMEM_FIC(q("0506201")), q(""));
    EXPECT_EQ(fcc::strFechaMEM_FIC(q("05-06-2010")), q(""));

    EXPECT_EQ(fcc::strFormatoFecha(q("05/06/2010")), q("05-06-2010"));
    EXPECT_EQ(fcc::strFormatoFecha(q("31/04/2010")), q(""));
    EXPECT_EQ(fcc::strFormatoFecha(q("abc")), q(""));
}

// Missing minutes and seconds count as zero, so "0" is midnight. The limits are 23, 59 and 59, and
// 24:00 is refused. Only the colon separates; after the second one, further colons are skipped,
// which turns "1:2:3:4" into 34 seconds.
TEST(FccFechas, NormalizarHora)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "9:5", "09:05:00" },
        { "10:30:59", "10:30:59" },
        { "24:00", "" },
        { "12.30", "" },
        { "23:59:59", "23:59:59" },
        { "0", "00:00:00" },
        { "12:60", "" },
        { "12:00:60", "" },
        { "", "" },
        { " 7 ", "07:00:00" },
        { "1:2:3:4", "01:02:34" },
        { "h1:m2", "01:02:00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(fcc::strNormalizarHora(q(c.in)), q(c.out));
    }
}
