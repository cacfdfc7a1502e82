// The network manager: configuration, user slots, connections and release.
#include "RedFixture.h"

#include <QFileInfo>

namespace shelltest {
namespace {

using tercio::clsGestorRed;

// Checks how copies of the program share a network folder. A manager first reads its settings from
// the INI files of the program folder, then booInicializar takes a numbered user file as its slot,
// and after that it can connect to the shared database given by setStrBD_RED and lock records in
// it. Destroying the manager gives back its rows and its slot. The fixture's copia returns a
// manager that has been through these steps; the tests of single steps build their own.
struct CasoConfiguracion {
    const char* nombre;
    QList<QPair<QString, QByteArray>> ficheros;  // files of the program folder
    bool habilitado;
    QString fichero;   // INI file that decides ("" none)
    QString usuarios;  // users folder expected, relative to the program folder
};

class Configuracion : public RedFixture, public ::testing::WithParamInterface<CasoConfiguracion> {};

TEST_P(Configuracion, ElPrimerFicheroQueDecideMandaEnOrdenDeNombre)
{
    const CasoConfiguracion& caso = GetParam();
    for (const auto& f : caso.ficheros) {
        // The files go in before the manager is built, because its constructor is what reads them.
        QFile out(programa() + QLatin1Char('/') + f.first);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.second);
    }
    clsGestorRed red(programa());
    EXPECT_EQ(red.booGestionHabilitada(), caso.habilitado);
    EXPECT_EQ(red.strFicheroConfiguracion(),
        caso.fichero.isEmpty() ? QString() : programa() + QLatin1Char('/') + caso.fichero);
    // An expected folder that begins with "/" is absolute and compared as it is; otherwise it lies
    // under the program folder.
    const QString esperado = caso.usuarios.startsWith(QLatin1Char('/')) ? caso.usuarios
                                                                          : programa() + QLatin1Char('/') + caso.usuarios;
    EXPECT_EQ(red.strCarpetaUsuarios(), esperado);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Without a file, or without the section, management is on. Section name and value are matched
// without regard to case or surrounding blanks, so "  no  " switches it off. A value such as QUIZA
// decides nothing and the next file by name is asked: A.INI is passed over and B.INI rules. Once
// A.INI says SI, the NO in B.INI is not looked at. Backslashes in the folder become slashes.
INSTANTIATE_TEST_SUITE_P(Red, Configuracion,
    ::testing::Values(
        CasoConfiguracion { "SinFicheros", {}, true, "", "_Usuarios" },
        CasoConfiguracion { "SinSeccion", { { "TERCIO_2010.INI", "[Opciones]\r\nIdioma=C\r\n" } }, true, "", "_Usuarios" },
        CasoConfiguracion {
            "NoMinusculaConBlancos", { { "Red.INI", "[configuracion red]\r\nHabilitado=  no  \r\n" } }, false, "Red.INI", "_Usuarios" },
        CasoConfiguracion { "SiConCarpetaYBarraInvertida",
            { { "red.ini", "[Configuracion Red]\r\nHabilitado=SI\r\nCarpeta Usuarios=\\srv\\usuarios\r\n" } }, true,
            "red.ini", "/srv/usuarios" },
        CasoConfiguracion { "ValorDesconocidoSePasaPorAlto",
            { { "A.INI", "[Configuracion Red]\r\nHabilitado=QUIZA\r\n" },
                { "B.INI", "[Configuracion Red]\r\nHabilitado=NO\r\n" } },
            false, "B.INI", "_Usuarios" },
        CasoConfiguracion { "ElPrimeroDecide",
            { { "A.INI", "[Configuracion Red]\r\nHabilitado=SI\r\n" },
                { "B.INI", "[Configuracion Red]\r\nHabilitado=NO\r\n" } },
            true, "A.INI", "_Usuarios" },
        CasoConfiguracion {
            "OtrasExtensionesNoCuentan", { { "red.txt", "[Configuracion Red]\r\nHabilitado=NO\r\n" } }, true, "", "_Usuarios" }),
    [](const ::testing::TestParamInfo<CasoConfiguracion>& p) { return std::string(p.param.nombre); });

TEST_F(RedFixture, GestionApagadaAvisaUnaVezYLoConcedeTodoSinTocarNada)
{
    QFile ini(programa() + QStringLiteral("/TERCIO_2010.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Configuracion Red]\r\nHabilitado= no \r\n");
    ini.close();

    clsGestorRed red(programa());
    // Passed by reference, because the call writes the trimmed folder back into it.
    QString carpeta = QStringLiteral("  ") + usuarios() + QStringLiteral(" ");
    EXPECT_TRUE(red.booInicializar(carpeta));
    EXPECT_EQ(carpeta, usuarios());  // trimmed in place
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("La Aplicación se ejecutará sin gestión de usuarios en Red.\r\n\r\nComprobar configuración en: '")
            + programa() + QStringLiteral("/TERCIO_2010.INI'."));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));

    // With management off every request is granted without doing anything: no slot, no user file,
    // no row in the shared database and no second box.
    EXPECT_TRUE(red.booActivo());
    EXPECT_TRUE(red.booConectado());
    EXPECT_TRUE(red.booConectarAccesoCompartido());  // strBD_RED unset: nothing is opened
    EXPECT_TRUE(red.booConectarAccesoExclusivo());
    EXPECT_TRUE(red.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("X")));
    EXPECT_EQ(red.strUsuario(), QString());
    EXPECT_FALSE(QFile::exists(ficheroUsuario(1)));
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(filas().isEmpty());
}

TEST_F(RedFixture, DosCopiasTomanHuecosSucesivosYUnHuecoLiberadoSeReutiliza)
{
    auto primera = copia();
    auto segunda = copia();
    EXPECT_EQ(primera->strUsuario(), QStringLiteral("Usuario_0001.TXT"));
    EXPECT_EQ(segunda->strUsuario(), QStringLiteral("Usuario_0002.TXT"));
    EXPECT_TRUE(QFile::exists(ficheroUsuario(1)));
    EXPECT_TRUE(primera->booActivo());

    // Destroying the copy removes its user file, which frees slot 1 while slot 2 is still in use.
    primera.reset();
    EXPECT_FALSE(QFile::exists(ficheroUsuario(1)));
    auto tercera = copia();
    // The search takes the lowest free number, so the newcomer gets 1 and not 3.
    EXPECT_EQ(tercera->strUsuario(), QStringLiteral("Usuario_0001.TXT"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(RedFixture, UnFicheroAbandonadoSinBloqueoNoOcupaElHueco)
{
    ASSERT_TRUE(QDir().mkpath(usuarios()));
    // Leaves a user file on disk that no running copy holds, as after a crash. The slot counts as
    // taken by the lock on the file and not by its mere existence, so number 1 is given out again.
    QFile resto(ficheroUsuario(1));
    ASSERT_TRUE(resto.open(QIODevice::WriteOnly));
    resto.close();
    auto red = copia();
    EXPECT_EQ(red->strUsuario(), QStringLiteral("Usuario_0001.TXT"));
}

TEST_F(RedFixture, ElArgumentoMandaSobreCarpetaUsuariosYUnoVacioLaConserva)
{
    const QString delIni = m_dir.file(QStringLiteral("del_ini"));
    QFile ini(programa() + QStringLiteral("/RED.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The INI names one folder and the first manager is given another, so the place where the user
    // file appears tells which one won.
    ini.write("[Configuracion Red]\r\nHabilitado=SI\r\nCarpeta Usuarios=" + delIni.toUtf8() + "\r\n");
    ini.close();

    clsGestorRed conArgumento(programa());
    QString carpeta = usuarios();
    ASSERT_TRUE(conArgumento.booInicializar(carpeta));
    EXPECT_TRUE(QFile::exists(ficheroUsuario(1)));

    clsGestorRed sinArgumento(programa());
    // An empty argument means no preference, and the folder read from the INI stays in force.
    QString vacia;
    ASSERT_TRUE(sinArgumento.booInicializar(vacia));
    EXPECT_EQ(sinArgumento.strCarpetaUsuarios(), delIni);
    EXPECT_TRUE(QFile::exists(delIni + QStringLiteral("/Usuario_0001.TXT")));
}

TEST_F(RedFixture, SinCarpetaDeUsuariosAlcanzableNoHayHuecoNiMensaje)
{
    clsGestorRed red(programa());
    QString carpeta = m_dir.file(QStringLiteral("no/existe/_Usuarios"));  // one level only is created
    // A failure to get a slot is silent here; the message comes later, when a connection is tried
    // without one.
    EXPECT_FALSE(red.booInicializar(carpeta));
    EXPECT_FALSE(red.booActivo());
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The database path is set so that the missing slot is the one thing that can stop the
    // connection.
    red.setStrBD_RED(bd());
    EXPECT_FALSE(red.booConectarAccesoCompartido());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se puede conectar si el usuario no está dado de alta."));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
}

TEST_F(RedFixture, ConectarSinRutaDeLaBaseDeDatosAvisaYFalla)
{
    clsGestorRed red(programa());
    QString carpeta = usuarios();
    // The slot is obtained, so the box below is about the unset path and not about the user.
    ASSERT_TRUE(red.booInicializar(carpeta));
    EXPECT_FALSE(red.booConectarAccesoCompartido());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("Debe establecer la propiedad strBD_RED antes de utilizar la función booConectar"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbOKOnly);
    EXPECT_FALSE(red.booConectado());
}

TEST_F(RedFixture, UnaBaseDeDatosQueFaltaFallaSinMensaje)
{
    clsGestorRed red(programa());
    QString carpeta = usuarios();
    ASSERT_TRUE(red.booInicializar(carpeta));
    // A path that is set but leads to no file fails without a box, unlike a path that was never
    // set. Locking fails too, since there is no connection to write the row through.
    red.setStrBD_RED(trabajo() + QStringLiteral("/NO_EXISTE.MDB"));
    EXPECT_FALSE(red.booConectarAccesoCompartido());
    EXPECT_FALSE(red.booConectarAccesoExclusivo());
    EXPECT_FALSE(red.booConectado());
    EXPECT_FALSE(red.booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("X")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(RedFixture, ExclusivoConOtraCopiaConectadaFallaYQuedaCompartido)
{
    auto otra = copia();
    auto red = copia();
    // The other copy holds the database open, so exclusive access is refused. The manager must
    // then be connected in shared mode again, and the lock below proves that the connection works.
    EXPECT_FALSE(red->booConectarAccesoExclusivo());
    EXPECT_TRUE(red->booConectado());
    EXPECT_TRUE(red->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("A")));

    // Once the other copy has gone, the same call succeeds, and the manager can go back to shared
    // access afterwards.
    otra.reset();
    EXPECT_TRUE(red->booConectarAccesoExclusivo());
    EXPECT_TRUE(red->booConectado());
    EXPECT_TRUE(red->booConectarAccesoCompartido());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(RedFixture, LiberarBorraFilasPropiasYFicheroDeUsuario)
{
    auto red = copia();
    auto otra = copia();
    ASSERT_TRUE(red->booBloquear(QStringLiteral("PRESENTADOR"), QStringLiteral("P")));
    ASSERT_TRUE(otra->booBloquear(QStringLiteral("DECLARANTE"), QStringLiteral("D")));
    // Release deletes by user: the row of slot 1 goes, while the row and the file of the copy
    // still running remain.
    red.reset();
    // A row reads table, key and user file, joined by bars.
    EXPECT_EQ(filas(), QStringList { QStringLiteral("DECLARANTE|D|Usuario_0002.TXT") });
    EXPECT_FALSE(QFile::exists(ficheroUsuario(1)));
    EXPECT_TRUE(QFile::exists(ficheroUsuario(2)));
}

} // namespace
} // namespace shelltest
