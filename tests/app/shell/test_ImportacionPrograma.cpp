// The main window's import command with the program's own import library: the import wizard of
// the import manager, which holds the program's import call-backs.
#include "ProgramaFixture.h"

#include "EsperaDeVentana.h"
#include "F_IMPORTAR.h"
#include "ImportacionPrograma.h"
#include "TERCIO_MAIN_Inicio.h"
#include "clsGesImportacion.h"
#include "clsImportador.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

namespace shelltest {
namespace {

// The program is already started when a test begins, so each test works on the open main window.
class ImportacionPrograma : public ProgramaFixture {
protected:
    void SetUp() override
    {
        ProgramaFixture::SetUp();
        // Not a first start and no notice, so neither the recovery nor the rentals window gets in
        // the way.
        escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nMostrar=N\r\n");
        ASSERT_NE(arrancar(), nullptr);
        // Drops the boxes of the start, so that the test counts only those of the import.
        kvtest::boxes().clear();
        tercio::InstalarImportacion();
        tercio::gobjBDEscritura->Dtb()->executeScript(
            QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('1', '12345678Z');"));
    }
    void TearDown() override
    {
        // The factory is global and would otherwise stay in place for the tests that follow.
        tercio::componentes().crearGesImportacion = nullptr;
        ProgramaFixture::TearDown();
    }
};

TEST_F(ImportacionPrograma, ImportShowsTheWizardWithTheProgramsCallBacks)
{
    // Shared ownership keeps the call-backs alive after the wizard has closed, so they can be
    // checked at the end.
    std::shared_ptr<tercio::clsImportador> importador;
    QString carpeta;
    QString modelo;
    QString formato;
    // Starts as true so that the check fails if the wizard is never seen.
    bool principalActiva = true;
    QTimer vigilar;
    vigilar.setInterval(10);
    // The menu action returns only when the wizard has closed, so a timer started beforehand
    // inspects it and closes it.
    QObject::connect(&vigilar, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<gimp::F_IMPORTAR*>(w); s && s->isVisible()) {
                vigilar.stop();
                importador = std::dynamic_pointer_cast<tercio::clsImportador>(s->objGesImportacion->objAppImportacion);
                carpeta = s->objGesImportacion->strCarpetaTrabajo;
                modelo = s->objGesImportacion->strModelo;
                formato = s->cboFormato()->currentText();
                // Becomes false only if the main window is waiting and the wizard itself is
                // enabled.
                principalActiva = !kvw::booEnEspera(*mdi) || !s->isEnabled();
                s->close();
            }
    });
    vigilar.start();
    mdi->menu(QStringLiteral("MnuImportacion"), 0)->trigger();
    ASSERT_TRUE(importador) << "no import wizard with the program's call-backs";
    EXPECT_EQ(importador->strIdioma, QStringLiteral("C"));
    EXPECT_EQ(carpeta, tercio::gstrCarpetaTrabajo);
    EXPECT_EQ(modelo, QStringLiteral("347"));
    EXPECT_EQ(formato, tercio::strObtenerMensaje(QStringLiteral("PAN"), 34, QStringLiteral("C")));
    EXPECT_FALSE(principalActiva);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // Once the wizard has closed, the main window must be usable again.
    EXPECT_TRUE(mdi->isEnabled());
}

} // namespace
} // namespace shelltest
