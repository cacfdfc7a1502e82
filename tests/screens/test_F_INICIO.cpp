// The start-up splash window: texts copied at load, status texts, loading on first use.
#include "F_INICIO.h"
#include "ScreensFixture.h"
#include "Screens.h"

#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using roza::F_INICIO;

TEST(F_INICIO, ObtainedUnloadedWithItsDefaultTexts)
{
    roza::clsGestorPantallas g;
    std::unique_ptr<F_INICIO> splash;
    g.ObtenerPantallaInicio(splash);
    ASSERT_TRUE(splash);
    EXPECT_FALSE(splash->cargada());
    EXPECT_FALSE(splash->isVisible());
    EXPECT_EQ(splash->strCaption, QStringLiteral("Orvalko Kontseilua"));
    EXPECT_EQ(splash->strAplicacion, QString());
    EXPECT_EQ(splash->strEjercicio, QString());
    EXPECT_EQ(splash->lblMensaje()->text(), QStringLiteral("Mensaje ..."));
    splash->Descargar();
    EXPECT_FALSE(splash->isVisible());
}

TEST(F_INICIO, ShowsTheTextsAndEachStatusText)
{
    F_INICIO splash;
    splash.strAplicacion = QStringLiteral("Declaración anual de operaciones con terceros\nModelo 347");
    splash.strEjercicio = QStringLiteral("Ejercicio 2010");
    splash.show();
    EXPECT_TRUE(splash.cargada());
    EXPECT_EQ(splash.lblCaption()->text(), QStringLiteral("Orvalko Kontseilua"));
    EXPECT_EQ(splash.lblAplicacion()->text(), splash.strAplicacion);
    EXPECT_EQ(splash.lblEjercicio()->text(), QStringLiteral("Ejercicio 2010"));
    EXPECT_EQ(splash.lblMensaje()->text(), QStringLiteral("Iniciando Aplicación ..."));

    splash.setStrMensaje(QStringLiteral("Abriendo las bases de datos"));
    EXPECT_EQ(splash.lblMensaje()->text(), QStringLiteral("Abriendo las bases de datos ..."));
    EXPECT_TRUE(kvtest::saveScreen(splash, QStringLiteral("F_INICIO")));
    EXPECT_TRUE(QFileInfo::exists(kvtest::buildDir() + QStringLiteral("/screens/F_INICIO.png")));
    splash.setStrMensaje(QStringLiteral("Cargando..."));
    EXPECT_EQ(splash.lblMensaje()->text(), QStringLiteral("Cargando... ..."));

    // The texts are copied only when the window loads.
    splash.strAplicacion = QStringLiteral("otra");
    splash.setStrMensaje(QStringLiteral("x"));
    EXPECT_NE(splash.lblAplicacion()->text(), QStringLiteral("otra"));
    splash.Descargar();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// What is on screen after each status text is the whole window drawn afresh: the new status, and
// the other texts and the background untouched around it.
TEST(F_INICIO, EachStatusTextIsOnScreenAtOnce)
{
    F_INICIO splash;
    splash.strAplicacion = QStringLiteral("Declaración Anual de Operaciones con Terceros\r\n\r\nModelo 347\r\n");
    splash.strEjercicio = QStringLiteral("2010");
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    QScreen* pantalla = splash.screen();
    ASSERT_NE(pantalla, nullptr);
    for (const QString& estado : { QStringLiteral("Procesando Tareas"), QStringLiteral("Cargando el gestor de mensajes"),
             QStringLiteral("x") }) {
        splash.setStrMensaje(estado);
        const QImage vista = pantalla->grabWindow(splash.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresca = splash.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(vista.size(), fresca.size());
        EXPECT_TRUE(vista == fresca) << qPrintable(estado);
    }
}

TEST(F_INICIO, AStatusTextBeforeShowingLoadsTheWindow)
{
    F_INICIO splash;
    splash.strEjercicio = QStringLiteral("2010");
    splash.setStrMensaje(QStringLiteral("Comprobando la instalación"));
    EXPECT_TRUE(splash.cargada());
    EXPECT_EQ(splash.lblEjercicio()->text(), QStringLiteral("2010"));
    EXPECT_EQ(splash.lblMensaje()->text(), QStringLiteral("Comprobando la instalación ..."));
    EXPECT_FALSE(splash.isVisible());
}

TEST(F_INICIO, StepsAsideForAnyOtherWindowAndReturnsWithTheNextStatusText)
{
    F_INICIO splash;
    splash.show();
    ASSERT_TRUE(splash.isVisible());
    {
        // A question or dialog during start-up: the start window (always on top) must not cover it.
        QDialog pregunta;
        pregunta.setModal(true);
        pregunta.show();
        EXPECT_FALSE(splash.isVisible());
        // While the question is open a status text does not bring the start window back over it.
        splash.setStrMensaje(QStringLiteral("Procesando Tareas"));
        EXPECT_FALSE(splash.isVisible());
        pregunta.hide();
    }
    splash.setStrMensaje(QStringLiteral("Abriendo las bases de datos"));
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.lblMensaje()->text(), QStringLiteral("Abriendo las bases de datos ..."));
    splash.Descargar();
    QDialog despues;
    despues.show();
    splash.setStrMensaje(QStringLiteral("x"));
    EXPECT_FALSE(splash.isVisible());
}
