// The screen tables of the shipped read database load without a message.
#include "ScreensFixture.h"

#include <gtest/gtest.h>

TEST(DatosPantallas, ShippedReadDatabaseLoadsCleanly)
{
    gbd::clsInterfazAlmacDAO36 lectura;
    // Needs the database already built in the build folder; stops here if it won't open.
    ASSERT_TRUE(lectura.booConectar(kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"), false, true));
    roza::clsGestorPantallas g;
    EXPECT_TRUE(g.booCargarGestorPantallas(lectura));
    // Comparing lists, not a count, makes a failure print the text of each unexpected box.
    EXPECT_EQ(screenstest::cajas(), QStringList());
    EXPECT_GE(g.Formatos()->count(), 1);
    for (const char* nombre : {"FECHA", "HORA", "IMPORTE", "NUMERO", "CODIGO", "TEXTO", "NIF"})
        EXPECT_TRUE(g.Formatos()->contains(QString::fromLatin1(nombre))) << nombre;
}
