// The update library as the program installs it: the help package at start-up, the parameters
// command, the update search at start-up and Help > Buscar actualizaciones from the shipped
// settings to a signed package served from 127.0.0.1.
#include "../../updates/ServidorHttp.h"
#include "ActualizacionPrograma.h"
#include "F_APP_PARAM.h"
#include "F_ZEL_FTP.h"
#include "FirmaPaquete.h"
#include "KUN_FINI.h"
#include "MostrarModal.h"
#include "ProgramaFixture.h"
#include "clsInstalacionCIN.h"
#include "clsMD5.h"
#include "core/cp1252.h"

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

TEST_F(ComponenteActualizacion, BuscarActualizacionesInstalaUnPaqueteFirmadoYRechazaUnoAlterado)
{
    tercio::InstalarActualizaciones();
    tercio::hooksInicio().recuperarEjercicioAnterior = [](const QString&) { return true; };
    tercio::Mdi* w = arrancar();
    ASSERT_NE(w, nullptr);
    const auto gesAct = [&](const char* clave) {
        return kun::strLeerINI(
            kv::Variant(ini()), QStringLiteral("GesAct"), QString::fromLatin1(clave), QStringLiteral("<no>"));
    };
    // The settings the program ships with: the administration's update address, no installer.
    EXPECT_EQ(
        gesAct("Archivo"), QStringLiteral("https://www.orvalia.example/programas/actualizaciones/TERCIO_2010_ACT.INI"));
    EXPECT_EQ(gesAct("Instalador"), QString());

    // A rehearsal of a release: a key pair, a signed package and its information file on a local
    // server, and an installer named in the settings.
    QByteArray privada, publica;
    ASSERT_TRUE(gdll::booGenerarParClaves(privada, publica));
    gdll::setClavePublicaActualizaciones(publica);
    kvtest::TempDir remoto;
    updtest::ServidorHttp servidor(
        remoto.path(), kvtest::sourceDir() + QStringLiteral("/../updates/fixtures/servidor_http.py"));
    ASSERT_TRUE(servidor.activo());
    const QString paquete = remoto.write(QStringLiteral("TERCIO_99_0.pkg"), QByteArray(50000, 'p'));
    const QString firma = gdll::strFirmar(paquete, privada);
    const auto publicar = [&](const QByteArray& contenido) {
        remoto.write(QStringLiteral("TERCIO_99_0.pkg"), contenido);
        giix::clsMD5 md5;
        remoto.write(QStringLiteral("TERCIO_2010_ACT.INI"),
            cp1252::encode(QStringLiteral("[CURRENT VERSION]\r\nCHECK=2352\r\nAPPMAJOR=99\r\nAPPMINOR=0\r\n"
                                          "FILE=%1\r\nSIZE=%2\r\nCONTROL=%3\r\nSIGNATURE=%4\r\nDATE=15/01/2011\r\n"
                                          "[INF/C]\r\nNovedades\r\n[INF/E]\r\nBerrikuntzak\r\n")
                               .arg(servidor.url(QStringLiteral("TERCIO_99_0.pkg")))
                               .arg(contenido.size())
                               .arg(md5.DigestFileToHexStr(paquete, 0), firma)));
    };
    kun::EscribirINI(ini(), QStringLiteral("GesAct"), QStringLiteral("Archivo"),
        servidor.url(QStringLiteral("TERCIO_2010_ACT.INI")));
    kun::EscribirINI(ini(), QStringLiteral("GesAct"), QStringLiteral("Instalador"), QStringLiteral("/opt/instalar"));
    QList<QStringList> lanzados;
    const gdll::F_ZEL_FTP::LanzarInstalador lanzador = gdll::F_ZEL_FTP::fnLanzarInstalador();
    gdll::F_ZEL_FTP::fnLanzarInstalador() = [&](const QString& p, const QStringList& a, QString&) {
        lanzados.append(QStringList { p } + a);
        return true;
    };
    gdll::fnMostrarModal() = [&](QDialog& d) {
        auto& a = dynamic_cast<gdll::F_ZEL_FTP&>(d);
        a.show();
        for (int i = 0; i < 3 && a.isVisible(); ++i)
            QTest::mouseClick(a.cmd(1), Qt::LeftButton);
        a.close();
    };

    // One byte changed (size and MD5 value published to match): refused for its signature.
    QByteArray alterado(50000, 'p');
    alterado[100] = 'q';
    publicar(alterado);
    w->mnuAyActu_Click();
    EXPECT_TRUE(lanzados.isEmpty());
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("La firma del paquete de actualización no es válida: no se instalará."));
    EXPECT_TRUE(w->isVisible());

    // The signed package: the installer starts with it and the program closes.
    publicar(QByteArray(50000, 'p'));
    w->mnuAyActu_Click();
    gdll::fnMostrarModal() = [](QDialog& d) { d.exec(); };
    gdll::F_ZEL_FTP::fnLanzarInstalador() = lanzador;
    gdll::setClavePublicaActualizaciones({});
    ASSERT_EQ(lanzados.size(), 1);
    EXPECT_EQ(lanzados.first(),
        (QStringList { QStringLiteral("/opt/instalar"), datos() + QStringLiteral("/Descargas/TERCIO_99_0.pkg") }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(mdi.isNull() || !mdi->isVisible());
}

} // namespace
} // namespace shelltest
