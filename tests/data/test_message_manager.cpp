// Every message number the main program asks for, read through the message manager from the
// shipped read database, in Spanish and in Basque.
#include "DataFixture.h"
#include "TestSupport.h"

#include "clsGestorMensajes.h"

#include <gtest/gtest.h>

TEST(MessageManagerOnShippedData, EveryRequestedNumberComesBackAsItsRowInBothLanguages)
{
    // Groups and numbers the program asks for; PAN 24, 32, 52-59, 65-67, 69, 76-78, 80, 81 and
    // 92 are never asked for.
    const std::pair<const char*, std::vector<int>> requested[] = {
        {"PAN", {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                 22, 23, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44,
                 45, 46, 47, 48, 49, 50, 51, 60, 61, 62, 63, 64, 68, 70, 71, 72, 73, 74, 75, 79, 82,
                 83, 84, 85, 86, 87, 88, 89, 90, 91, 93, 94}},
        {"GRP", {1, 2, 3, 4, 5, 6}},
        {"LIS", {2, 4, 5, 6, 7, 8}},
        {"NIF", {1, 2}},
        {"VAL", {1, 2, 3, 4, 10, 11}},
        {"CLS", {3}},
    };
    const QString path = datatest::builtDatabase("TERCIOR10.MDB");
    datatest::Db db(path);
    gmen::clsGestorMensajes mensajes;
    // As the program starts it: group CON held whole.
    ASSERT_TRUE(mensajes.booInicializar(path, "CON", "CON"));
    for (const auto& [group, numbers] : requested) {
        for (int n : numbers) {
            SCOPED_TRACE(std::string(group) + " " + std::to_string(n));
            const auto row = db.rows(QStringLiteral("SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = '%1'"
                                                    " AND CODIGO = %2").arg(group).arg(n));
            ASSERT_EQ(row.size(), 1u);
            const QString cas = mensajes.strMensaje(group, n, "C");
            const QString eus = mensajes.strMensaje(group, n, "E");
            EXPECT_EQ(cas, row.front()[0]);
            EXPECT_EQ(eus, row.front()[1]);
            EXPECT_FALSE(cas.isEmpty());
            EXPECT_FALSE(eus.isEmpty());
            EXPECT_NE(cas, eus);
        }
    }
    // Any language code other than "E" reads Spanish.
    EXPECT_EQ(mensajes.strMensaje("PAN", 9, "X"), mensajes.strMensaje("PAN", 9, "C"));
    EXPECT_TRUE(kvtest::boxes().boxes().empty());
}
