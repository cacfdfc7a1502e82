// Installation configuration: first run, network folders and the write database's upgrade.
#include "InstalacionFixture.h"
#include "IniFile.h"

#include <algorithm>
#include <random>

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
    // A version that cannot be read is the one error the start reports: never taken as 0, which
    // would run the upgrade over the file.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Nueva Versión"));
    EXPECT_TRUE(kvtest::boxes().last().text.contains(escritura()));
    EXPECT_FALSE(QFile::exists(escritura() + QStringLiteral(".v0.bak")));
}

// The page size of a database file's header.
int tamanoPagina(const QByteArray& bd)
{
    const int t = (static_cast<uchar>(bd[16]) << 8) | static_cast<uchar>(bd[17]);
    return t == 1 ? 65536 : t;
}

// Leaves the database as a write killed half-way would: its rollback journal beside it holding
// the pages as they were, and the pages listed (page 1 among them) already overwritten in the
// file, plus `anadidas` pages the write had added at its end.
void escrituraInterrumpida(const QString& bd, const QList<int>& paginas, int anadidas, quint32 semilla)
{
    QFile f(bd);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray original = f.readAll();
    const int tamPagina = tamanoPagina(original);
    const int numPaginas = static_cast<int>(original.size() / tamPagina);
    ASSERT_GT(numPaginas, 1);
    const quint32 nonce = 0x5EED0000u + semilla;
    auto be32 = [](QByteArray& out, quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(static_cast<char>((v >> shift) & 0xFF));
    };
    constexpr int kSector = 512;
    QByteArray diario("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    be32(diario, static_cast<quint32>(paginas.size()));
    be32(diario, nonce);
    be32(diario, static_cast<quint32>(numPaginas));
    be32(diario, kSector);
    be32(diario, static_cast<quint32>(tamPagina));
    diario.append(kSector - diario.size(), '\0');
    std::mt19937 aleatorio(semilla);
    for (int pagina : paginas) {
        const QByteArray datos = original.mid(static_cast<qsizetype>(pagina - 1) * tamPagina, tamPagina);
        quint32 suma = nonce;
        for (int i = tamPagina - 200; i > 0; i -= 200)
            suma += static_cast<uchar>(datos[i]);
        be32(diario, static_cast<quint32>(pagina));
        diario.append(datos);
        be32(diario, suma);
        QByteArray basura(tamPagina, '\0');
        for (char& c : basura)
            c = static_cast<char>(aleatorio());
        ASSERT_TRUE(f.seek(static_cast<qint64>(pagina - 1) * tamPagina));
        f.write(basura);
    }
    ASSERT_TRUE(f.seek(original.size()));
    f.write(QByteArray(static_cast<qsizetype>(anadidas) * tamPagina, '\x5A'));
    f.close();
    QFile j(bd + QStringLiteral("-journal"));
    ASSERT_TRUE(j.open(QIODevice::WriteOnly));
    j.write(diario);
}

// A start after a crash in the middle of a write: the journal is rolled back when the version is
// read, and the data are those from before the killed write. A read-only reading failed on it,
// took the version as 0 and ran the upgrade, or stopped every later start.
TEST_F(Actualizacion, UnaEscrituraInterrumpidaSeDeshaceAlArrancar)
{
    kvtest::plantillaEscritura(escritura(), 3);
    kvtest::declaracionEjemplo(escritura(), QStringLiteral("2010"));
    const QByteArray antes = kvtest::readAll(escritura());
    const QStringList personas = filasBD(escritura(), QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF"));
    const int paginas = static_cast<int>(antes.size() / tamanoPagina(antes));
    std::mt19937 eleccion(142);
    for (quint32 vuelta = 0; vuelta < 20; ++vuelta) {
        SCOPED_TRACE(vuelta);
        QList<int> tocadas { 1 };
        for (int k = 0; k < 3; ++k)
            tocadas.append(2 + static_cast<int>(eleccion() % static_cast<quint32>(paginas - 1)));
        std::sort(tocadas.begin(), tocadas.end());
        tocadas.erase(std::unique(tocadas.begin(), tocadas.end()), tocadas.end());
        escrituraInterrumpida(escritura(), tocadas, static_cast<int>(vuelta % 3), vuelta);
        ASSERT_TRUE(QFile::exists(escritura() + QStringLiteral("-journal")));
        ASSERT_NE(kvtest::readAll(escritura()), antes);

        kvtest::boxes().clear();
        ASSERT_TRUE(configuracion()->booCompletarInstalacion());
        EXPECT_EQ(kvtest::boxes().count(), 0);
        EXPECT_FALSE(QFile::exists(escritura() + QStringLiteral("-journal")));
        EXPECT_EQ(kvtest::readAll(escritura()), antes);
        EXPECT_FALSE(QFile::exists(escritura() + QStringLiteral(".v0.bak")));
    }
    EXPECT_EQ(filasBD(escritura(), QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF")), personas);
}

// The same crash in an older database: rolled back first, then upgraded with its data.
TEST_F(Actualizacion, UnaEscrituraInterrumpidaEnUnaBaseAntiguaSeDeshaceYSeActualiza)
{
    kvtest::plantillaEscritura(escritura(), 2);
    kvtest::declaracionEjemplo(escritura(), QStringLiteral("2009"));
    const QByteArray antes = kvtest::readAll(escritura());
    escrituraInterrumpida(escritura(), { 1, 2, 3 }, 1, 7);

    ASSERT_TRUE(configuracion()->booCompletarInstalacion());
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(registro->lngVersionBD(escritura()), 3);
    EXPECT_EQ(filasBD(escritura(), QStringLiteral("SELECT NIF FROM PERSONAS ORDER BY NIF")),
        (QStringList { QStringLiteral("11111111H"), QStringLiteral("22222222J") }));
    EXPECT_EQ(kvtest::readAll(escritura() + QStringLiteral(".v2.bak")), antes);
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
