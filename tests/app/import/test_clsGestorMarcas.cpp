// Error marks of a validated record.
#include "clsGestorMarcas.h"
#include "TestSupport.h"

#include "platform/MsgBox.h"

#include <gtest/gtest.h>

namespace {

using tercio::clsGestorMarcas;

TEST(GestorMarcas, RegisteredCodesAndTheDefault)
{
    clsGestorMarcas m;
    EXPECT_EQ(m.strObtenerMarca(3), QStringLiteral("@"));
    m.AgregarMarca(3, QStringLiteral("*"));
    m.AgregarMarca(-1, QStringLiteral("-"));
    struct Caso {
        std::int32_t codigo;
        const char* marca;
    };
    for (const Caso& c : {Caso{3, "*"}, Caso{30, "@"}, Caso{0, "@"}, Caso{-1, "-"}, Caso{1, "@"}})
        EXPECT_EQ(m.strObtenerMarca(c.codigo), QString::fromLatin1(c.marca)) << c.codigo;
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The default changes the answer of every unregistered code.
    m.strMarcaDefecto = QStringLiteral("#");
    EXPECT_EQ(m.strObtenerMarca(30), QStringLiteral("#"));
    EXPECT_EQ(m.strObtenerMarca(3), QStringLiteral("*"));

    // A second mark for a code: the collection's error, the first mark stays.
    m.AgregarMarca(3, QStringLiteral("X"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
    EXPECT_EQ(kvtest::boxes().last().title, QString());
    EXPECT_FALSE(kvtest::boxes().last().text.isEmpty());
    EXPECT_EQ(m.strObtenerMarca(3), QStringLiteral("*"));
}

} // namespace
