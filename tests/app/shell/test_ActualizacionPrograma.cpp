// The update library as the program installs it: the help package at start-up, the parameters
// command and the update search at start-up.
#include "ActualizacionPrograma.h"
#include "F_APP_PARAM.h"
#include "F_ZEL_FTP.h"
#include "MostrarModal.h"
#include "ProgramaFixture.h"
#include "clsInstalacionCIN.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace shelltest {
namespace {

using ComponenteActualizacion = ProgramaFixture;

TEST_F(ComponenteActualizacion, ElPaqueteDeAyudaSeInstalaAlArrancar)
{
    tercio::InstalarActualizaciones();
    kvtest::TempDir paginas;
    paginas.write(QStringLiteral("Manejo.htm"), "<html>manejo</html>");
    gdll::clsInstalacionCIN cin;
    ASSERT_TRUE(cin.booGenerarPaquete_CIN(paginas.path(), programa() + QStringLiteral("/_HTML.CIN")));
    tercio::hooksInicio().recuperarEjercicioAnterior = [](const QString&) { return true; };
    ASSERT_NE(arrancar(), nullptr);
    EXPECT_EQ(kvtest::readAll(programa() + QStringLiteral("/_HTML/Manejo.htm")), QByteArray("<html>manejo</html>"));
    EXPECT_TRUE(QFile::exists(programa() + QStringLiteral("/_HTML.ini")));
}

TEST_F(ComponenteActualizacion, LaOrdenDeParametrosAbreElDialogoSobreElIniDelPrograma)
{
    tercio::InstalarActualizaciones();
    tercio::hooksInicio().recuperarEjercicioAnterior = [](const QString&) { return true; };
    tercio::Mdi* w = arrancar();
    ASSERT_NE(w, nullptr);
    QString ini;
    gdll::fnMostrarModal() = [&](QDialog& d) {
        auto& v = dynamic_cast<gdll::F_APP_PARAM&>(d);
        v.show();
        ini = v.lblArchivoConfiguracion()->text();
        QTest::mouseClick(v.cmd(0), Qt::LeftButton);
    };
    w->mnuParams_Click();
    gdll::fnMostrarModal() = [](QDialog& d) { d.exec(); };
    EXPECT_EQ(ini, this->ini());
    EXPECT_TRUE(leerIni().contains(QStringLiteral("TipoInstalacion=LOCAL")));
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("Para que tengan efecto los cambios, debe reiniciar la aplicación"));
}

TEST_F(ComponenteActualizacion, LaBusquedaAutomaticaSinServidorNoMolestaAlArrancar)
{
    tercio::InstalarActualizaciones();
    escribirIni(
        "[Actualizacion]\r\nAutomatica=S\r\nPeriodo=0\r\n[GesAct]\r\nArchivo=http://127.0.0.1:1/ACT347.TXT\r\n");
    tercio::hooksInicio().recuperarEjercicioAnterior = [](const QString&) { return true; };
    ASSERT_NE(arrancar(), nullptr);
    // The search ran (its marker is back) and asked nothing.
    EXPECT_TRUE(leerIni().contains(QStringLiteral("CheckAuto=S")));
    for (const auto& b : kvtest::boxes().boxes())
        EXPECT_FALSE(b.text.contains(QStringLiteral("nueva versión")));
}

} // namespace
} // namespace shelltest
