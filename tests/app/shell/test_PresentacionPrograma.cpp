// The main window's filing command with the program's own filing library: the selection screen of
// the filing manager, which calls back the program's filing driver.
#include "ProgramaFixture.h"

#include "ClsPresentacion.h"
#include "F_SELECCION.h"
#include "PresentacionPrograma.h"
#include "clsGesPresentacion.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace shelltest {
namespace {

// Runs the main window's filing command against a fully started program and looks at the selection
// screen from inside while it is open. The fixture writes the settings, starts the program,
// installs the filing library and adds one presenter, one person and one declarant. The test then
// triggers the menu entry, while a timer catches the screen, copies what it holds and closes it.
class PresentacionPrograma : public ProgramaFixture {
protected:
    void SetUp() override
    {
        ProgramaFixture::SetUp();
        escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nMostrar=N\r\n"
                    "[Presentacion]\r\nModuloImpresion=/opt/modulo/kvm34710\r\n");
        ASSERT_NE(arrancar(), nullptr);
        kvtest::boxes().clear();
        tercio::InstalarPresentacion();
        auto bd = tercio::gobjBDEscritura->Dtb();
        bd->executeScript(QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', '12345678Z');"
                                         "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B00000000', 'UNO SL');"
                                         "INSERT INTO DECLARANTE (NIF) VALUES ('B00000000');"));
    }
    // The hook lives outside the fixture, so it is cleared here or it would reach later tests.
    void TearDown() override
    {
        tercio::componentes().crearGesPresentacion = nullptr;
        ProgramaFixture::TearDown();
    }
};

TEST_F(PresentacionPrograma, FilingShowsTheSelectionScreenWithTheProgramsDriver)
{
    // What the screen held while it was open; then it is closed as the user would.
    std::shared_ptr<tercio::ClsPresentacion> driver;
    // Starts at -1 so that a screen never seen differs from one with no rows.
    int filas = -1;
    QTimer vigilar;
    vigilar.setInterval(10);
    // The checks come right after trigger(), so this has to run in the event loop while that call
    // is still open.
    QObject::connect(&vigilar, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<gpre::F_SELECCION*>(w); s && s->isVisible()) {
                vigilar.stop();
                // The shared pointer keeps the driver alive after the screen closes; a driver of
                // another class gives null and fails the assertion below.
                driver = std::dynamic_pointer_cast<tercio::ClsPresentacion>(s->objGesPresentacion->objPresentacion);
                filas = s->objGesPresentacion->colDeclaraciones->count();
                s->close();
            }
    });
    vigilar.start();
    mdi->menu(QStringLiteral("mnuImpresion"), 0)->trigger();
    ASSERT_TRUE(driver) << "no selection screen with the program's driver";
    EXPECT_EQ(filas, 1);
    EXPECT_EQ(driver->strIdioma, QStringLiteral("C"));
    EXPECT_EQ(driver->strModuloImpresion, QStringLiteral("/opt/modulo/kvm34710"));
    EXPECT_EQ(driver->strCarpetaDatos, tercio::strCarpetaDatos());
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_TRUE(mdi->isEnabled());
}

} // namespace
} // namespace shelltest
