// The restore of a backup copy at the library's level: transfer between design versions, copies
// that are not of this year or hold an old-format database, and the restore folder's lifetime.
#include "BDEscritura.h"
#include "CopiaHecha.h"
#include "F_INFORME_CS.h"
#include "clsGestorCopiaSeguridad.h"
#include "platform/Folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using gcs::clsGestorCopiaSeguridad;
using kvtest::filasBD;

const QStringList kLlevadas { QStringLiteral("PERSONAS"), QStringLiteral("DECLARANTE"), QStringLiteral("DECLARADO"),
    QStringLiteral("ARRENDAMIENTO"), QStringLiteral("MARCAS_IMPORTACION"), QStringLiteral("RESUMEN_CONFIGURACION") };

class Restaurar : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Temp, m_temp.path());
        m_elegir = gcs::gfnElegirFichero();
        gcs::gfnElegirFichero() = [this](const gcs::PeticionFichero& p, QString& archivo) {
            peticiones.append(p);
            archivo = respuesta;
            return !respuesta.isEmpty();
        };
        programa = kvtest::plantillaEscritura(m_trabajo.file(QStringLiteral("TERCIOW10.MDB")), 3);
        ASSERT_FALSE(programa.isEmpty());
        registro = std::make_shared<gcs::ClsConversionBD>();
        for (const char* t : { "PERSONAS", "PRESENTADOR", "DECLARANTE", "DECLARADO", "ARRENDAMIENTO",
                 "MARCAS_IMPORTACION", "T_DESTINOS", "T_VERSION", "RESUMEN_CONFIGURACION" })
            ASSERT_TRUE(registro->booAgregarTabla(QString::fromLatin1(t),
                QLatin1String(t) != QLatin1String("T_DESTINOS") && QLatin1String(t) != QLatin1String("T_VERSION")));
    }
    void TearDown() override
    {
        gcs::gfnElegirFichero() = m_elegir;
        gcs::gfnInformeMostrado() = nullptr;
        platform::setFolder(platform::Folder::Temp, QString());
    }

    // Saves the file of the origin folder as a copy and returns its path.
    QString guardar(const QString& carpeta, const QString& nombre = QStringLiteral("TERCIOW10.MDB"))
    {
        clsGestorCopiaSeguridad g;
        g.strClave = QStringLiteral("COP_347_2010");
        g.strCarpetaTrabajo = carpeta;
        EXPECT_TRUE(g.booAgregarFichero(QString(), nombre));
        respuesta = m_copias.file(QStringLiteral("copia.ZEL"));
        QString fichero;
        bool cancelado = false;
        EXPECT_TRUE(g.booSalvar(fichero, cancelado));
        return fichero;
    }

    clsGestorCopiaSeguridad gestor(const QStringList& consultas)
    {
        clsGestorCopiaSeguridad g;
        g.strClave = QStringLiteral("COP_347_2010");
        g.strCarpetaTrabajo = m_trabajo.path();
        g.strCarpetaSeleccionArchivos = m_copias.path();
        // Never opened by these cases (no report is shown); other tests need the built file free.
        g.strBDLectura = m_copias.file(QStringLiteral("TERCIOR10.MDB"));
        g.strFIni = m_copias.write(QStringLiteral("TERCIO_2010.INI"), "");
        g.colConsultas = consultas;
        g.objConversorBD = registro;
        return g;
    }

    bool restosDeRestauracion() const
    {
        return QFileInfo::exists(m_trabajo.file(QStringLiteral("_TmpCs")))
               || !QDir(m_temp.path()).entryList(QDir::Files).isEmpty();
    }

    kvtest::TempDir m_trabajo, m_origen, m_copias, m_temp;
    QString programa, respuesta;
    std::shared_ptr<gcs::ClsConversionBD> registro;
    QList<gcs::PeticionFichero> peticiones;
    gcs::ElegirFichero m_elegir;
};

TEST_F(Restaurar, UnaCopiaDeOtraVersionSeTraspasaTablaATablaSinInformeSiNoHayConsultas)
{
    const QString viejo = kvtest::plantillaEscritura(m_origen.file(QStringLiteral("TERCIOW10.MDB")), 2);
    kvtest::declaracionEjemplo(viejo, QStringLiteral("2010"));
    const QString copia = guardar(m_origen.path());
    // A leftover restore folder from an interrupted run is replaced by a fresh one.
    QDir(m_trabajo.path()).mkpath(QStringLiteral("_TmpCs/viejo"));
    m_trabajo.write(QStringLiteral("_TmpCs/viejo/resto.txt"), "x");

    clsGestorCopiaSeguridad g = gestor({});
    respuesta = copia;
    bool cancelado = true;
    ASSERT_TRUE(g.booRestaurar(cancelado, true)) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_FALSE(cancelado);
    ASSERT_EQ(peticiones.size(), 2);
    EXPECT_FALSE(peticiones[1].booGuardar);
    ASSERT_EQ(peticiones[1].colExtensiones.size(), 1);
    EXPECT_EQ(peticiones[1].colExtensiones[0].strPatron, QStringLiteral("*.ZEL"));
    EXPECT_EQ(peticiones[1].colExtensiones[0].strEus, QStringLiteral("Segurtasun  kopia"));
    for (const QString& t : kLlevadas) {
        SCOPED_TRACE(t.toStdString());
        const QString sql = QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" ORDER BY 1");
        EXPECT_EQ(filasBD(programa, sql), filasBD(viejo, sql));
    }
    EXPECT_EQ(filasBD(programa, QStringLiteral("SELECT NUMERO FROM T_VERSION")), QStringList { QStringLiteral("3") });
    EXPECT_EQ(g.strFicheroBAK, m_trabajo.file(QStringLiteral("_bak/TERCIOW101.BAK")));
    EXPECT_FALSE(restosDeRestauracion());
}

TEST_F(Restaurar, UnaCopiaSinLaConsultaDelEjercicioSeRehusaComoCancelada)
{
    const QString otra = kvtest::plantillaEscritura(m_origen.file(QStringLiteral("TERCIOW10.MDB")), 3);
    dao::Database::open(otra, false, false)->execute(QStringLiteral("DROP VIEW RESUMEN_DECLARANTES"));
    const QString copia = guardar(m_origen.path());
    const QByteArray antes = kvtest::readAll(programa);
    clsGestorCopiaSeguridad g = gestor({ QStringLiteral("RESUMEN_PRESENTADOR"), QStringLiteral("RESUMEN_DECLARANTES") });
    respuesta = copia;
    bool cancelado = false;
    EXPECT_TRUE(g.booRestaurar(cancelado, true));
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(kvtest::boxLines(),
        QStringList { QStringLiteral("ZEL|No se recuperarán los datos por no ser una copia de seguridad de este ejercicio") });
    EXPECT_EQ(kvtest::readAll(programa), antes);
    EXPECT_FALSE(QFileInfo::exists(m_trabajo.file(QStringLiteral("_bak"))));
    EXPECT_FALSE(restosDeRestauracion());
}

TEST_F(Restaurar, UnaCopiaConUnaBaseDeDatosDeFormatoAntiguoSeRehusaConClaridad)
{
    // The first bytes of a database of the former engine.
    QByteArray jet = QByteArray("\0\1\0\0Standard Jet DB\0", 20);
    jet.append(QByteArray(4096, '\x55'));
    m_origen.write(QStringLiteral("TERCIOW10.MDB"), jet);
    const QString copia = guardar(m_origen.path());
    const QByteArray antes = kvtest::readAll(programa);
    clsGestorCopiaSeguridad g = gestor({ QStringLiteral("RESUMEN_DECLARANTES") });
    g.strIdioma = QStringLiteral("E");
    respuesta = copia;
    bool cancelado = false;
    EXPECT_TRUE(g.booRestaurar(cancelado, true));
    EXPECT_TRUE(cancelado);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(QStringLiteral("Segurtasun-kopiak programaren aurreko bertsio")));
    EXPECT_EQ(kvtest::readAll(programa), antes);
    EXPECT_FALSE(restosDeRestauracion());
}

TEST_F(Restaurar, SinLaBaseDeDatosDelProgramaNoSeEscribeNada)
{
    const QString fuente = kvtest::plantillaEscritura(m_origen.file(QStringLiteral("TERCIOW10.MDB")), 3);
    ASSERT_FALSE(fuente.isEmpty());
    const QString copia = guardar(m_origen.path());
    ASSERT_TRUE(QFile::remove(programa));
    clsGestorCopiaSeguridad g = gestor({});
    respuesta = copia;
    bool cancelado = false;
    EXPECT_FALSE(g.booRestaurar(cancelado, false));
    EXPECT_EQ(kvtest::boxLines(), QStringList { QStringLiteral("|No se pudo encontrar la base de datos del programa.") });
    EXPECT_FALSE(QFile::exists(programa));
    EXPECT_FALSE(restosDeRestauracion());
    // The same in Basque.
    kvtest::boxes().clear();
    g.strIdioma = QStringLiteral("E");
    EXPECT_FALSE(g.booRestaurar(cancelado, false));
    EXPECT_EQ(kvtest::boxLines(), QStringList { QStringLiteral("|Ez da aurkitu programaren datu-basea.") });
    g.strIdioma = QStringLiteral("C");

    // Without the register the restored database replaces the program's whole.
    ASSERT_TRUE(kvtest::plantillaEscritura(programa, 3).size());
    kvtest::declaracionEjemplo(programa, QStringLiteral("2009"));
    kvtest::boxes().clear();
    EXPECT_TRUE(g.booRestaurar(cancelado, false)) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_EQ(filasBD(programa, QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), QStringList { QStringLiteral("0") });
    EXPECT_EQ(filasBD(g.strFicheroBAK, QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), QStringList { QStringLiteral("2") });
}

TEST_F(Restaurar, UnMiembroQueSeExpandeMasAllaDeSuTamanoDeclaradoSeDetiene)
{
    // 4 MB of zeros compress to a few KB; the member line declares 10 bytes.
    respuesta = m_copias.write(QStringLiteral("bomba.ZEL"),
        kvtest::copiaHecha({ { QString(), QStringLiteral("TERCIOW10.MDB"), QByteArray(4 << 20, '\0'), 10 } }));
    const QByteArray antes = kvtest::readAll(programa);
    clsGestorCopiaSeguridad g = gestor({ QStringLiteral("RESUMEN_DECLARANTES") });
    bool cancelado = false;
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(g.booRestaurar(cancelado, true));
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(kvtest::boxLines(), QStringList { QStringLiteral("ZEL|No se ha podido descomprimir el fichero") });
    EXPECT_EQ(kvtest::readAll(programa), antes);
    EXPECT_FALSE(restosDeRestauracion());
}

} // namespace
