// Installation configuration: first run, network folders and the write database's upgrade.
#include "InstalacionFixture.h"
#include "IniFile.h"

namespace shelltest {
namespace {

using kvtest::filasBD;

QString leerIni(const QString& ini, const QString& clave)
{
    return kun::IniFile(ini).value(QStringLiteral("Instalacion"), clave, QStringLiteral("<falta>"));
}

TEST_F(InstalacionFixture, SinIniEsPrimeraVezLocalEnLaCarpetaDelPrograma)
{
    auto c = configuracion();
    EXPECT_TRUE(c->booPrimeraVez());
    EXPECT_EQ(c->strTipoInstalacion(), QStringLiteral("LOCAL"));
    EXPECT_EQ(c->strCarpetaTrabajo(), datos());
    EXPECT_EQ(c->strIdioma(), QStringLiteral("C"));
    EXPECT_TRUE(c->booPrimerPuesto());
}

TEST_F(InstalacionFixture, PrimeraEjecucionLocalEscribeLasClavesYCreaLaBaseDeDatos)
{
    auto c = configuracion();
    respuestasRed = { false };
    ASSERT_TRUE(c->booCompletarInstalacion());
    EXPECT_EQ(preguntasRed, 1);
    EXPECT_EQ(preguntasCarpeta, 0);
    EXPECT_EQ(leerIni(ini(), QStringLiteral("TipoInstalacion")), QStringLiteral("LOCAL"));
    EXPECT_EQ(leerIni(ini(), QStringLiteral("CarpetaRed")), QString());
    EXPECT_EQ(c->strCarpetaTrabajo(), datos());
    EXPECT_TRUE(c->booPrimerPuesto());
    EXPECT_EQ(registro->lngVersionBD(datos() + QStringLiteral("/TERCIOW10.MDB")), 3);
    EXPECT_TRUE(QFile::exists(datos() + QStringLiteral("/TERCION10.MDB")));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Later starts ask nothing.
    ASSERT_TRUE(kun::IniFile(ini()).setValue(QStringLiteral("Instalacion"), QStringLiteral("PrimeraVez"), QStringLiteral("N")));
    auto despues = configuracion();
    EXPECT_TRUE(despues->booCompletarInstalacion());
    EXPECT_EQ(preguntasRed, 1);
}

TEST_F(InstalacionFixture, UnaCarpetaDeRedConSoloParteDeLosFicherosSeRechaza)
{
    const QString parcial = m_dir.file(QStringLiteral("red_parcial"));
    const QString vacia = m_dir.file(QStringLiteral("red_vacia"));
    QDir().mkpath(parcial);
    QDir().mkpath(vacia);
    QFile::copy(programa() + QStringLiteral("/TERCION10.MDB"), parcial + QStringLiteral("/TERCION10.MDB"));

    auto c = configuracion();
    respuestasRed = { true, true };
    respuestasCarpeta = { parcial, QString(), vacia };  // refused, then cancel (type asked again), then good
    ASSERT_TRUE(c->booCompletarInstalacion());
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().boxes()[0].text, QStringLiteral("La ruta indicada: ") + parcial + QStringLiteral(" no es válida."));
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("ZEL"));
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(preguntasRed, 2);
    EXPECT_EQ(preguntasCarpeta, 3);
    EXPECT_TRUE(QFile::exists(vacia + QStringLiteral("/TERCIOW10.MDB")));
    EXPECT_TRUE(QFile::exists(vacia + QStringLiteral("/TERCION10.MDB")));
    EXPECT_TRUE(c->booPrimerPuesto());
    EXPECT_EQ(leerIni(ini(), QStringLiteral("TipoInstalacion")), QStringLiteral("RED"));
    EXPECT_EQ(leerIni(ini(), QStringLiteral("CarpetaRed")), vacia);
    EXPECT_EQ(c->strCarpetaTrabajo(), vacia);
}

TEST_F(InstalacionFixture, UnPuestoQueSeUneAUnaCarpetaCompletaNoCopiaNada)
{
    const QString red = m_dir.file(QStringLiteral("Red_Compartida"));
    QDir().mkpath(red);
    kvtest::plantillaEscritura(red + QStringLiteral("/TERCIOW10.MDB"), 3);
    kvtest::declaracionEjemplo(red + QStringLiteral("/TERCIOW10.MDB"), QStringLiteral("2010"));
    QFile::copy(programa() + QStringLiteral("/TERCION10.MDB"), red + QStringLiteral("/TERCION10.MDB"));
    const QByteArray antes = kvtest::readAll(red + QStringLiteral("/TERCIOW10.MDB"));

    auto c = configuracion();
    respuestasRed = { true };
    respuestasCarpeta = { red };
    ASSERT_TRUE(c->booCompletarInstalacion());
    EXPECT_FALSE(c->booPrimerPuesto());
    EXPECT_EQ(kvtest::readAll(red + QStringLiteral("/TERCIOW10.MDB")), antes);
    EXPECT_EQ(c->strCarpetaTrabajo(), red);  // case kept
}

TEST_F(InstalacionFixture, CualquierTipoQueNoSeaLocalEsRed)
{
    escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion= red? \r\nCarpetaRed=\\srv\\Datos\r\n"
                "[Opciones]\r\nIdioma= e \r\n");
    auto c = configuracion();
    EXPECT_FALSE(c->booPrimeraVez());
    EXPECT_EQ(c->strTipoInstalacion(), QStringLiteral("RED?"));
    EXPECT_EQ(c->strCarpetaTrabajo(), QStringLiteral("/srv/Datos"));
    EXPECT_EQ(c->strIdioma(), QStringLiteral("E"));
}

class Actualizacion : public InstalacionFixture {
protected:
    void SetUp() override
    {
        InstalacionFixture::SetUp();
        escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\n");
        QFile::copy(programa() + QStringLiteral("/TERCION10.MDB"), datos() + QStringLiteral("/TERCION10.MDB"));
    }
    QString escritura() const { return datos() + QStringLiteral("/TERCIOW10.MDB"); }
};

TEST_F(Actualizacion, UnaBaseDeDatosAntiguaSeActualizaConSusDatosYQuedaCopiaDeLaAnterior)
{
    kvtest::plantillaEscritura(escritura(), 2);
    kvtest::declaracionEjemplo(escritura(), QStringLiteral("2009"));
    const QByteArray antigua = kvtest::readAll(escritura());

    auto c = configuracion();
    ASSERT_TRUE(c->booCompletarInstalacion());
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(registro->lngVersionBD(escritura()), 3);
    EXPECT_EQ(filasBD(escritura(), QStringLiteral("SELECT NIF FROM PERSONAS ORDER BY NIF")),
        (QStringList { QStringLiteral("11111111H"), QStringLiteral("22222222J") }));
    // The rentals of the operation accrued in 2009 stay behind.
    EXPECT_EQ(filasBD(escritura(), QStringLiteral("SELECT COD_ARREN FROM ARRENDAMIENTO ORDER BY 1")),
        (QStringList { QStringLiteral("3"), QStringLiteral("4") }));
    EXPECT_EQ(kvtest::readAll(escritura() + QStringLiteral(".v2.bak")), antigua);
    EXPECT_TRUE(QDir(temporal()).entryList(QDir::Files).isEmpty()) << QDir(temporal()).entryList(QDir::Files).join(' ').toStdString();
}

TEST_F(Actualizacion, MismaVersionNoTocaNada)
{
    kvtest::plantillaEscritura(escritura(), 3);
    const QByteArray antes = kvtest::readAll(escritura());
    ASSERT_TRUE(configuracion()->booCompletarInstalacion());
    EXPECT_EQ(kvtest::readAll(escritura()), antes);
    EXPECT_FALSE(QFile::exists(escritura() + QStringLiteral(".v3.bak")));
}

TEST_F(Actualizacion, UnaBaseDeDatosMasNuevaDetieneElArranque)
{
    kvtest::plantillaEscritura(escritura(), 4);
    const QByteArray antes = kvtest::readAll(escritura());
    EXPECT_FALSE(configuracion()->booCompletarInstalacion());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("Está trabajando con una versión de programa inferior, debe instalarse la versión superior"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbOKOnly);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("ZEL"));
    EXPECT_EQ(kvtest::readAll(escritura()), antes);
}

// The work database's version is read beside the template's; when that read fails, its error is
// reported as the version read reports it, before anything else the start does with the file.
TEST_F(Actualizacion, UnaBaseDeDatosIlegibleSeInformaAlLeerSuVersion)
{
    {
        QFile f(escritura());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    const QByteArray antes = kvtest::readAll(escritura());
    EXPECT_FALSE(configuracion()->booCompletarInstalacion());
    EXPECT_EQ(kvtest::readAll(escritura()), antes);
    QStringList titulos;
    for (const auto& b : kvtest::boxes().boxes())
        titulos.append(b.title);
    // The start's own read, then the upgrade's reads of the same file and its transfer.
    EXPECT_EQ(titulos, (QStringList { QStringLiteral("Nueva Versión"), QStringLiteral("Nueva Versión"),
                           QStringLiteral("Nueva Versión"), QStringLiteral("booTraspasarDatos") }));
    ASSERT_FALSE(kvtest::boxes().boxes().isEmpty());
    EXPECT_TRUE(kvtest::boxes().boxes().first().text.contains(escritura()));
}

TEST_F(Actualizacion, UnaPlantillaDeVersionCeroNoVale)
{
    kvtest::plantillaEscritura(escritura(), 3);
    QFile::remove(programa() + QStringLiteral("/TERCIOW10VB.MDB"));
    kvtest::plantillaEscritura(programa() + QStringLiteral("/TERCIOW10VB.MDB"), 0);
    EXPECT_FALSE(configuracion()->booCompletarInstalacion());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("La versión de base de datos de escritura no es valida : 0"));
}

TEST_F(Actualizacion, SinNombreDePlantillaNoSeLeeNingunaVersion)
{
    kvtest::plantillaEscritura(escritura(), 3);
    auto c = configuracion();
    c->setStrBDVacia(QString());
    EXPECT_FALSE(c->booCompletarInstalacion());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Falta el Nombre de la BD Vacia"));
}

TEST_F(Actualizacion, ConOtraCopiaEnMarchaNoSeActualiza)
{
    kvtest::plantillaEscritura(escritura(), 2);
    const QByteArray antes = kvtest::readAll(escritura());
    const dao::DatabasePtr otraCopia = dao::Database::open(datos() + QStringLiteral("/TERCION10.MDB"), false, false);
    EXPECT_FALSE(configuracion()->booCompletarInstalacion());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("El programa está bloqueado por otro usuario."));
    EXPECT_EQ(kvtest::readAll(escritura()), antes);
}

} // namespace
} // namespace shelltest
