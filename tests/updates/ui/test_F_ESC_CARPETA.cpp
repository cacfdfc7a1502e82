// The folder chooser: start folder, accept, cancel and the Basque texts.
#include "F_ESC_CARPETA.h"

#include "ArbolCarpetas.h"
#include "Screens.h"
#include "TestSupport.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using gdll::F_ESC_CARPETA;

// strCarpeta goes in as the start folder and comes out as the choice: it must be set before show,
// moving about the tree leaves it alone, and accepting copies the open folder into it.
TEST(F_ESC_CARPETA, AcceptGivesTheOpenFolder)
{
    kvtest::TempDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("red/tercio"));
    F_ESC_CARPETA v;
    v.strCarpeta = dir.file(QStringLiteral("red"));
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Seleccionar Carpeta"));
    EXPECT_EQ(v.Folder()->strRuta(), dir.file(QStringLiteral("red")));
    // Moving on from the start folder to the nested red/tercio makes the result differ from the
    // input, so the last check on strCarpeta cannot pass by accident.
    ASSERT_TRUE(v.Folder()->booAbrir(dir.file(QStringLiteral("red/tercio"))));
    EXPECT_TRUE(kvtest::saveScreen(v, QStringLiteral("F_ESC_CARPETA_C")));
    QTest::mouseClick(v.cmd(0), Qt::LeftButton);
    EXPECT_TRUE(v.booAceptar);
    EXPECT_EQ(v.strCarpeta, dir.file(QStringLiteral("red/tercio")));
    EXPECT_FALSE(v.isVisible());
}

TEST(F_ESC_CARPETA, CancelAndCloseLeaveTheFolderUnchanged)
{
    kvtest::TempDir dir;
    // Pass 0 presses the cancel button and pass 1 closes the window; both first open the root
    // folder, so a wrongly copied folder would show.
    for (int forma = 0; forma < 2; ++forma) {
        SCOPED_TRACE(forma);
        F_ESC_CARPETA v;
        v.strCarpeta = dir.path();
        v.show();
        ASSERT_TRUE(v.Folder()->booAbrir(QDir::rootPath()));
        if (forma == 0)
            QTest::mouseClick(v.cmd(1), Qt::LeftButton);
        else
            v.close();
        EXPECT_FALSE(v.booAceptar);
        EXPECT_EQ(v.strCarpeta, dir.path());
    }
}

TEST(F_ESC_CARPETA, BasqueTextsAndAMissingStartFolder)
{
    kvtest::TempDir dir;
    F_ESC_CARPETA v;
    v.strIdioma = QStringLiteral("E");
    v.strCarpeta = dir.file(QStringLiteral("no_existe"));
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Karpeta aukeratu"));
    EXPECT_EQ(v.cmd(0)->text(), QStringLiteral("&Onartu"));
    EXPECT_EQ(v.cmd(1)->text(), QStringLiteral("&Ezeztatu"));
    EXPECT_TRUE(kvtest::saveScreen(v, QStringLiteral("F_ESC_CARPETA_E")));
    // Which folder opens in place of no_existe is left free; the test asks just that accepting
    // returns that one.
    const QString abierta = v.Folder()->strRuta();
    QTest::mouseClick(v.cmd(0), Qt::LeftButton);
    EXPECT_TRUE(v.booAceptar);
    EXPECT_EQ(v.strCarpeta, abierta);
}
