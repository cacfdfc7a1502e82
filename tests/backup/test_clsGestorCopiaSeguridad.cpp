// The backup copy: layout, save with its read-back check, refusal of damaged or unsafe copies.
#include "BDEscritura.h"
#include "PkwareDcl.h"
#include "clsGestorCopiaSeguridad.h"
#include "core/cp1252.h"
#include "platform/Folders.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using gcs::clsGestorCopiaSeguridad;

const QString kClave = QStringLiteral("COP_347_2010");

// The bytes of a copy from a position (members' data).
QByteArray tramo(const QString& ruta, qint64 desde, qint64 n)
{
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    f.seek(desde);
    return f.read(n);
}

class CopiaSeguridad : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Temp, m_temp.path());
        QDir(m_trabajo.path()).mkpath(QStringLiteral("SUB"));
        gcs::gfnAhora() = [] { return QDateTime(QDate(2010, 12, 31), QTime(9, 5, 7)); };
        m_elegir = gcs::gfnElegirFichero();
        gcs::gfnElegirFichero() = [this](const gcs::PeticionFichero& p, QString& archivo) {
            peticiones.append(p);
            archivo = respuesta;
            return !respuesta.isEmpty();
        };
        copia.strClave = kClave;
        copia.strModelo = QStringLiteral("347");
        copia.intEjercicio = 2010;
        copia.strCarpetaTrabajo = m_trabajo.path();
        copia.strCarpetaSeleccionArchivos = m_trabajo.path();
        respuesta = m_destino.file(QStringLiteral("copia.ZEL"));
    }
    void TearDown() override
    {
        gcs::gfnElegirFichero() = m_elegir;
        gcs::gfnAhora() = [] { return QDateTime::currentDateTime(); };
        platform::setFolder(platform::Folder::Temp, QString());
    }

    QStringList temporales() const { return QDir(m_temp.path()).entryList(QDir::Files); }
    QStringList junto() const { return QDir(m_destino.path()).entryList(QDir::Files); }

    kvtest::TempDir m_trabajo;
    kvtest::TempDir m_destino;
    kvtest::TempDir m_temp;
    clsGestorCopiaSeguridad copia;
    QString respuesta;
    QList<gcs::PeticionFichero> peticiones;
    gcs::ElegirFichero m_elegir;
};

TEST(CopiaSeguridadFormato, AjusteDeCamposYRutasDeMiembros)
{
    struct Caso {
        const char* valor;
        int ancho;
        const char* esperado;
    } casos[] = { { "  ab ", 4, "ab  " }, { "abcdef", 4, "abcd" }, { "abcd", 4, "abcd" }, { "", 3, "   " },
        { "185", 10, "185       " } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(clsGestorCopiaSeguridad::strAjustarCampo(QString::fromUtf8(c.valor), c.ancho), QString::fromUtf8(c.esperado));
    }
    EXPECT_EQ(clsGestorCopiaSeguridad::strComponerRutaCopia(QStringLiteral("/w/Trabajo"), QStringLiteral("TercioW10.mdb")),
        QStringLiteral("/w/Trabajo/TercioW10.mdb"));
    EXPECT_EQ(clsGestorCopiaSeguridad::strComponerRutaCopia(QStringLiteral(" /w/ "), QStringLiteral("\\a\\b.txt ")),
        QStringLiteral("/w/a/b.txt"));
    EXPECT_EQ(clsGestorCopiaSeguridad::strComponerRutaCopia(QString(), QStringLiteral("X")), QStringLiteral("/X"));
}

TEST_F(CopiaSeguridad, LaCopiaDeDosFicherosCoincideConSuFormatoFijo)
{
    QFile::copy(kvtest::sourceDir() + QStringLiteral("/fixtures/datos.txt"), m_trabajo.file(QStringLiteral("DATOS.TXT")));
    QFile::copy(kvtest::sourceDir() + QStringLiteral("/fixtures/datos.txt"), m_trabajo.file(QStringLiteral("SUB/Otro.txt")));
    ASSERT_TRUE(copia.booAgregarFichero(QString(), QStringLiteral("DATOS.TXT")));
    ASSERT_TRUE(copia.booAgregarFichero(QStringLiteral("SUB"), QStringLiteral("Otro.txt")));
    QString fichero;
    bool cancelado = true;
    ASSERT_TRUE(copia.booSalvar(fichero, cancelado)) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(fichero, respuesta);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // What the chooser was asked.
    ASSERT_EQ(peticiones.size(), 1);
    EXPECT_TRUE(peticiones[0].booGuardar);
    EXPECT_EQ(peticiones[0].strArchivoDefecto, QStringLiteral("Copia Seguridad 347 2010"));
    EXPECT_EQ(peticiones[0].strPathDefecto, m_trabajo.path());

    // The text part (head and two member lines: 120 + 2 x 65 bytes), byte for byte.
    const QByteArray golden = kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/fixtures/copia_dos_miembros.txt"));
    ASSERT_EQ(golden.size(), 250);
    EXPECT_EQ(tramo(fichero, 0, 250), golden);

    // Each member's data expands to its source.
    const QByteArray fuente = kvtest::readAll(m_trabajo.file(QStringLiteral("DATOS.TXT")));
    const qint64 comp = golden.mid(120 + 45, 9).trimmed().toLongLong();
    QByteArray salida;
    ASSERT_EQ(gdll::dcl::explodeBytes(tramo(fichero, 250, comp), salida), 0);
    EXPECT_EQ(salida, fuente);
    ASSERT_EQ(gdll::dcl::explodeBytes(tramo(fichero, 250 + comp, 1 << 20), salida), 0);
    EXPECT_EQ(salida, fuente);
    EXPECT_TRUE(temporales().isEmpty()) << temporales().join(' ').toStdString();
    EXPECT_EQ(junto(), QStringList { QStringLiteral("copia.ZEL") });
}

TEST_F(CopiaSeguridad, LaBaseDeDatosPlantillaSeGuardaYSeExpandeASuInstantanea)
{
    const QString bd = kvtest::plantillaEscritura(m_trabajo.file(QStringLiteral("TERCIOW10.MDB")), 3);
    kvtest::declaracionEjemplo(bd, QStringLiteral("2010"));
    ASSERT_TRUE(copia.booAgregarFichero(QString(), QStringLiteral("TERCIOW10.MDB")));
    QString fichero;
    bool cancelado = false;
    ASSERT_TRUE(copia.booSalvar(fichero, cancelado)) << kvtest::boxLines().join('\n').toStdString();

    clsGestorCopiaSeguridad lector;
    lector.strClave = QStringLiteral("cop_347_2010");
    ASSERT_TRUE(lector.booRecuperarCabeceras(fichero));
    ASSERT_EQ(lector.colCabeceras().size(), 1u);
    const auto& m = lector.colCabeceras()[0];
    EXPECT_EQ(m.strSubRuta, QString(30, QLatin1Char(' ')));
    EXPECT_EQ(m.strNombre, QStringLiteral("TERCIOW10.MDB  "));
    EXPECT_EQ(tramo(fichero, 0, 10), QByteArray("185       "));

    // The member is the engine's snapshot of the database: the same file a backup gives.
    const QString instantanea = m_destino.file(QStringLiteral("instantanea.MDB"));
    dao::copyDatabase(bd, instantanea);
    QByteArray salida;
    ASSERT_EQ(gdll::dcl::explodeBytes(tramo(fichero, 185, m.lngTamComp), salida), 0);
    EXPECT_EQ(salida.size(), m.lngTamOrig);
    EXPECT_EQ(salida, kvtest::readAll(instantanea));
    EXPECT_TRUE(temporales().isEmpty()) << temporales().join(' ').toStdString();
}

TEST_F(CopiaSeguridad, UnaListaVaciaDaUnaCopiaDe120Bytes)
{
    QString fichero;
    bool cancelado = false;
    ASSERT_TRUE(copia.booSalvar(fichero, cancelado));
    const QByteArray bytes = kvtest::readAll(fichero);
    ASSERT_EQ(bytes.size(), 120);
    EXPECT_EQ(bytes.left(10), QByteArray("120       "));
    EXPECT_EQ(bytes.mid(112, 8), QByteArray("0     \r\n"));
}

TEST_F(CopiaSeguridad, CancelarORehusarSobrescribirNoTocaNada)
{
    QFile::copy(kvtest::sourceDir() + QStringLiteral("/fixtures/datos.txt"), m_trabajo.file(QStringLiteral("DATOS.TXT")));
    ASSERT_TRUE(copia.booAgregarFichero(QString(), QStringLiteral("DATOS.TXT")));
    QString fichero;
    bool cancelado = false;
    const QString anterior = respuesta;
    respuesta.clear();
    ASSERT_TRUE(copia.booSalvar(fichero, cancelado));
    EXPECT_TRUE(cancelado);
    EXPECT_TRUE(junto().isEmpty());

    respuesta = anterior;
    m_destino.write(QStringLiteral("copia.ZEL"), "vieja");
    kvtest::boxes().pushAnswer(platform::vbNo);
    cancelado = false;
    ASSERT_TRUE(copia.booSalvar(fichero, cancelado));
    EXPECT_TRUE(cancelado);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxLines().last(), QStringLiteral("Orvalko Kontseilua|El Fichero ya existe ¿Desea sobreescribirlo?"));
    EXPECT_EQ(kvtest::readAll(respuesta), QByteArray("vieja"));
    EXPECT_TRUE(temporales().isEmpty());
}

TEST_F(CopiaSeguridad, UnaCopiaQueNoSuperaLaComprobacionDejaLaAnteriorIntacta)
{
    QFile::copy(kvtest::sourceDir() + QStringLiteral("/fixtures/datos.txt"), m_trabajo.file(QStringLiteral("DATOS.TXT")));
    ASSERT_TRUE(copia.booAgregarFichero(QString(), QStringLiteral("DATOS.TXT")));
    m_destino.write(QStringLiteral("copia.ZEL"), "vieja");
    // A key longer than its 40 characters is cut when written and never reads back equal.
    copia.strClave = QString(41, QLatin1Char('K'));
    kvtest::boxes().pushAnswer(platform::vbYes);
    QString fichero;
    bool cancelado = false;
    EXPECT_FALSE(copia.booSalvar(fichero, cancelado));
    EXPECT_FALSE(cancelado);
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Restaurar copia de seguridad"));
    EXPECT_EQ(kvtest::readAll(respuesta), QByteArray("vieja"));
    EXPECT_EQ(junto(), QStringList { QStringLiteral("copia.ZEL") });
    EXPECT_TRUE(temporales().isEmpty());
}

TEST_F(CopiaSeguridad, UnFicheroQueFaltaNoSeComprimeYNoSeEscribeCopia)
{
    ASSERT_TRUE(copia.booAgregarFichero(QString(), QStringLiteral("FALTA.MDB")));
    copia.strIdioma = QStringLiteral("X");
    QString fichero;
    bool cancelado = false;
    EXPECT_FALSE(copia.booSalvar(fichero, cancelado));
    EXPECT_EQ(kvtest::boxLines(), QStringList { QStringLiteral("ZEL|Fitxategia ezin izan da konprimatu") });
    EXPECT_TRUE(junto().isEmpty());
    EXPECT_TRUE(temporales().isEmpty());
}

// A copy in the layout with one member line as given and 5 bytes of data behind it.
QByteArray copiaConMiembro(const QString& subRuta, const QString& nombre, const QString& tamComp)
{
    QString texto = QStringLiteral("185       ") + clsGestorCopiaSeguridad::strAjustarCampo(kClave, 40)
                    + QString(62, QLatin1Char(' ')) + QStringLiteral("1     \r\n");
    texto += subRuta.leftJustified(30, QLatin1Char(' '), true) + nombre.leftJustified(15, QLatin1Char(' '), true)
             + tamComp.leftJustified(9, QLatin1Char(' ')) + QStringLiteral("5        \r\n");
    return cp1252::encode(texto) + QByteArray(5, 'x');
}

TEST_F(CopiaSeguridad, SeRechazanLasCopiasConNombresFueraDeLaCarpetaOTamanosQueNoCaben)
{
    struct Caso {
        const char* nombre;
        QString subRuta, miembro, tamComp;
        bool aceptada;
    } casos[] = {
        { "correcta", QString(), QStringLiteral("TERCIOW10.MDB"), QStringLiteral("5"), true },
        { "subcarpeta", QStringLiteral("DATOS\\2010"), QStringLiteral("X.MDB"), QStringLiteral("5"), true },
        { "subir dos niveles", QStringLiteral("..\\..\\x"), QStringLiteral("X.MDB"), QStringLiteral("5"), false },
        { "barra en el nombre", QString(), QStringLiteral("a\\b"), QStringLiteral("5"), false },
        { "unidad", QStringLiteral("C:"), QStringLiteral("X.MDB"), QStringLiteral("5"), false },
        { "ruta absoluta", QStringLiteral("/etc"), QStringLiteral("X.MDB"), QStringLiteral("5"), false },
        { "nulo", QString(), QStringLiteral("A") + QChar(0) + QStringLiteral("B"), QStringLiteral("5"), false },
        { "puntos en el nombre", QString(), QStringLiteral(".."), QStringLiteral("5"), false },
        { "datos que no caben", QString(), QStringLiteral("X.MDB"), QStringLiteral("6"), false },
        { "tamano no numerico", QString(), QStringLiteral("X.MDB"), QStringLiteral("-1"), false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = m_destino.write(QStringLiteral("c.ZEL"), copiaConMiembro(c.subRuta, c.miembro, c.tamComp));
        clsGestorCopiaSeguridad lector;
        lector.strClave = kClave;
        EXPECT_EQ(lector.booRecuperarCabeceras(ruta), c.aceptada);
        EXPECT_EQ(lector.colCabeceras().size(), c.aceptada ? 1u : 0u);
    }
}

TEST_F(CopiaSeguridad, LaClaveSeComparaSinMayusculasYElMensajeNombraLaEsperada)
{
    const QString ruta = m_destino.write(QStringLiteral("c.ZEL"), copiaConMiembro(QString(), QStringLiteral("X"), QStringLiteral("5")));
    clsGestorCopiaSeguridad lector;
    lector.strClave = QStringLiteral("cop_347_2010");
    EXPECT_TRUE(lector.booRecuperarCabeceras(ruta));
    lector.strClave = QStringLiteral("COP_347_2010 ");
    EXPECT_FALSE(lector.booRecuperarCabeceras(ruta));
    lector.strClave = QStringLiteral("COP_347_2009");
    lector.strIdioma = QStringLiteral("e");
    EXPECT_FALSE(lector.booRecuperarCabeceras(ruta));
    EXPECT_EQ(kvtest::boxLines(),
        (QStringList { QStringLiteral("Restaurar copia de seguridad|La clave no coincide con la de esta copia de "
                                      "seguridad (COP_347_2010 )"),
            QStringLiteral("Segurtasun kopia berreskuratu|(COP_347_2009)tan agertzen den gakoa ez dator bat "
                           "sartutakoarekin") }));
}

} // namespace
