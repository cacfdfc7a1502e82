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

#include <thread>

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
    EXPECT_EQ(splash.strCaptionMostrado(), QStringLiteral("Orvalko Kontseilua"));
    EXPECT_EQ(splash.strAplicacionMostrada(), splash.strAplicacion);
    EXPECT_EQ(splash.strEjercicioMostrado(), QStringLiteral("Ejercicio 2010"));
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
    EXPECT_NE(splash.strAplicacionMostrada(), QStringLiteral("otra"));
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
    EXPECT_EQ(splash.strEjercicioMostrado(), QStringLiteral("2010"));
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

// The face drawn ahead on another thread: a window of that face shows the very image drawn there,
// which is the face it would draw itself; shown before it is drawn, it shows its background and
// status text, then the face as soon as it is drawn; a window of another face draws its own.
TEST(F_INICIO, ShowsTheFaceDrawnAheadWhenItIsItsOwn)
{
    const QString aplicacion = QStringLiteral("Declaración Anual de Operaciones con Terceros\r\n\r\nModelo 347\r\n");
    const auto mostrar = [&](F_INICIO& v, const QString& ejercicio) {
        v.strAplicacion = aplicacion;
        v.strEjercicio = ejercicio;
        v.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&v));
    };
    const auto vista = [](F_INICIO& v) { return v.grab().toImage().convertToFormat(QImage::Format_RGB32); };

    F_INICIO::RetirarFachada();
    QImage propia;
    {
        F_INICIO v;
        mostrar(v, QStringLiteral("2010"));
        propia = vista(v);
        EXPECT_NE(v.lngClaveFachada(), 0);
    }

    const F_INICIO::Fachada fachada
        = F_INICIO::fachadaPara(F_INICIO::kCaption, aplicacion, QStringLiteral("2010"));
    F_INICIO::AnunciarFachada(fachada);
    qint64 clave = 0;
    {
        F_INICIO v;
        mostrar(v, QStringLiteral("2010"));
        // Not drawn yet: the background, each row of it one colour inside the frame, where the
        // texts go; the status text is there.
        const QImage esperando = vista(v);
        EXPECT_EQ(v.lngClaveFachada(), 0);
        const int alto = esperando.height() * 2 / 3;
        bool soloFondo = true;
        for (int y = 1; y < alto && soloFondo; ++y)
            for (int x = 2; x < esperando.width() - 1 && soloFondo; ++x)
                soloFondo = esperando.pixel(x, y) == esperando.pixel(1, y);
        EXPECT_TRUE(soloFondo);
        EXPECT_EQ(esperando.copy(0, alto, esperando.width(), esperando.height() - alto),
                  propia.copy(0, alto, propia.width(), propia.height() - alto));

        std::thread([&] { clave = F_INICIO::PrepararFachada(fachada); }).join();
        ASSERT_NE(clave, 0);
        // The window learns of it by itself, without another status text.
        EXPECT_TRUE(QTest::qWaitFor([&] { return v.lngClaveFachada() == clave; }, 2000));
        EXPECT_EQ(vista(v), propia);
    }
    {
        F_INICIO v;
        mostrar(v, QStringLiteral("2010"));
        EXPECT_EQ(v.lngClaveFachada(), clave);
        EXPECT_EQ(vista(v), propia);
    }
    {
        F_INICIO v;
        mostrar(v, QStringLiteral("2011"));
        EXPECT_NE(v.lngClaveFachada(), clave);
        EXPECT_NE(v.lngClaveFachada(), 0);
        EXPECT_NE(vista(v), propia);
    }
    // Withdrawn, a window of that face draws its own again.
    F_INICIO::RetirarFachada();
    {
        F_INICIO v;
        mostrar(v, QStringLiteral("2010"));
        EXPECT_NE(v.lngClaveFachada(), clave);
        EXPECT_EQ(vista(v), propia);
    }
}
