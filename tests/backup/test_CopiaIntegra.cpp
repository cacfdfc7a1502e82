// Backup copies that must not harm the user's data: the digest trailer and what it refuses, the
// checks of the unpacked database, the members a copy may hold, the unpacking bound, private
// restore folders, and what killed saves and restores leave for the next start.
#include "BDEscritura.h"
#include "CopiaHecha.h"
#include "PkwareDcl.h"
#include "ZelIni.h"
#include "IniFile.h"
#include "clsGestorCopiaSeguridad.h"
#include "platform/Folders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace copia_integra {

using gcs::clsGestorCopiaSeguridad;
using kvtest::filasBD;

const QString kClave = QStringLiteral("COP_347_2010");
const QString kBD = QStringLiteral("TERCIOW10.MDB");

QStringList restos(const QString& carpeta, const QString& prefijo)
{
    return QDir(carpeta).entryList({ prefijo + QLatin1Char('*') }, QDir::AllEntries | QDir::Hidden | QDir::System);
}

bool integra(const QString& bd)
{
    try {
        return filasBD(bd, QStringLiteral("PRAGMA integrity_check")) == QStringList { QStringLiteral("ok") };
    } catch (...) {
        return false;
    }
}

class CopiaIntegra : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Temp, m_temp.path());
        platform::setFolder(platform::Folder::Client, m_cliente.path());
        m_elegir = gcs::gfnElegirFichero();
        gcs::gfnElegirFichero() = [this](const gcs::PeticionFichero&, QString& archivo) {
            archivo = respuesta;
            return !respuesta.isEmpty();
        };
        programa = kvtest::plantillaEscritura(m_trabajo.file(kBD), 3);
        ASSERT_FALSE(programa.isEmpty());
        kvtest::declaracionEjemplo(programa, QStringLiteral("2009"));
        origen = kvtest::plantillaEscritura(m_origen.file(kBD), 3);
        ASSERT_FALSE(origen.isEmpty());
        kvtest::declaracionEjemplo(origen, QStringLiteral("2010"));
        dao::Database::open(origen, false, false)
            ->execute(QStringLiteral("UPDATE ARRENDAMIENTO SET IMPORTE_OPER = 1586.5 WHERE COD_ARREN = 3"));
        m_ini = m_trabajo.write(QStringLiteral("TERCIO_2010.INI"), "[Instalacion]\r\nTipoInstalacion=LOCAL\r\n");
    }
    void TearDown() override
    {
        gcs::gfnElegirFichero() = m_elegir;
        platform::setFolder(platform::Folder::Temp, QString());
        platform::setFolder(platform::Folder::Client, QString());
    }

    // Saves the origin's database as a copy with the manager and returns its path.
    QString guardar(const QString& nombre = QStringLiteral("copia.ZEL"))
    {
        clsGestorCopiaSeguridad g;
        g.strClave = kClave;
        g.strCarpetaTrabajo = m_origen.path();
        EXPECT_TRUE(g.booAgregarFichero(QString(), kBD));
        respuesta = m_copias.file(nombre);
        QString fichero;
        bool cancelado = false;
        EXPECT_TRUE(g.booSalvar(fichero, cancelado)) << kvtest::boxLines().join('\n').toStdString();
        return fichero;
    }

    // A restore as the program sets it up: its one file listed, no report to answer.
    bool restaurar(const QString& copia, bool& cancelado, bool listar = true)
    {
        clsGestorCopiaSeguridad g;
        g.strClave = kClave;
        g.strCarpetaTrabajo = m_trabajo.path();
        g.strCarpetaSeleccionArchivos = m_copias.path();
        if (listar) {
            EXPECT_TRUE(g.booAgregarFichero(QString(), kBD));
        }
        g.fnComprobarDiseno = diseno;
        respuesta = copia;
        cancelado = false;
        return g.booRestaurar(cancelado, false);
    }

    // Nothing of a restore or save is left: no restore folder, no save folder, no temporary file.
    void sinRestos() const
    {
        EXPECT_EQ(restos(m_trabajo.path(), QStringLiteral("_TmpCs")), QStringList());
        EXPECT_EQ(QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        EXPECT_EQ(QDir(m_copias.path()).entryList({ QStringLiteral("*.tmp") }, QDir::Files | QDir::Hidden), QStringList());
    }

    kvtest::TempDir m_trabajo, m_origen, m_copias, m_temp, m_cliente, m_fuera;
    QString programa, origen, respuesta, m_ini;
    std::function<bool(const QString&)> diseno;
    gcs::ElegirFichero m_elegir;
};

TEST_F(CopiaIntegra, ElResumenVaTrasLosMiembrosYLaDisposicionSeLeeIgual)
{
    const QString copia = guardar();
    const QByteArray bytes = kvtest::readAll(copia);
    // The layout as before: head length, member line, the member's data at 185.
    ASSERT_TRUE(bytes.startsWith("185       COP_347_2010"));
    const QByteArray linea = bytes.mid(120, 65);
    const qint64 comp = linea.mid(45, 9).trimmed().toLongLong();
    const qint64 orig = linea.mid(54, 9).trimmed().toLongLong();
    ASSERT_GT(comp, 0);
    QByteArray expandido;
    ASSERT_EQ(gdll::dcl::explodeBytes(bytes.mid(185, comp), expandido), gdll::dcl::Ok);
    EXPECT_EQ(expandido.size(), orig);
    // After the last member, the trailer: count, the member's two digests, the text part's.
    const QByteArray trailer = bytes.mid(185 + comp);
    const QByteArray esperado = "SHA256 1     \r\n"
                                + QCryptographicHash::hash(bytes.mid(185, comp), QCryptographicHash::Sha256).toHex() + ' '
                                + QCryptographicHash::hash(expandido, QCryptographicHash::Sha256).toHex() + "\r\n"
                                + QCryptographicHash::hash(bytes.left(185), QCryptographicHash::Sha256).toHex() + "\r\n";
    EXPECT_EQ(trailer, esperado);

    // A copy without the trailer, as written before, restores after the checks.
    const QString vieja = m_copias.write(QStringLiteral("vieja.ZEL"), bytes.left(185 + comp));
    bool cancelado = true;
    ASSERT_TRUE(restaurar(vieja, cancelado)) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(filasBD(programa, QStringLiteral("SELECT * FROM ARRENDAMIENTO ORDER BY 1")),
        filasBD(origen, QStringLiteral("SELECT * FROM ARRENDAMIENTO ORDER BY 1")));
    sinRestos();
}

TEST_F(CopiaIntegra, UnByteCambiadoEnCualquierSitioSeRehusaYLaBaseDeDatosNoCambia)
{
    const QString copia = guardar();
    const QByteArray bytes = kvtest::readAll(copia);
    const qint64 comp = bytes.mid(165, 9).trimmed().toLongLong();
    const QByteArray antes = kvtest::readAll(programa);
    // 48 places spread over the compressed data, and a few in the head and the trailer.
    QList<qint64> sitios;
    for (int i = 0; i < 48; ++i)
        sitios.append(185 + (comp - 1) * i / 47);
    for (const qint64 s : { 0, 5, 130, 164, 170 })
        sitios.append(s);
    sitios.append(185 + comp + 20);
    sitios.append(bytes.size() - 3);
    for (const qint64 sitio : sitios) {
        SCOPED_TRACE(sitio);
        QByteArray danada = bytes;
        danada[sitio] = static_cast<char>(danada[sitio] ^ (sitio == 170 ? 0x01 : 0x5A));
        const QString ruta = m_copias.write(QStringLiteral("danada.ZEL"), danada);
        kvtest::boxes().clear();
        bool cancelado = false;
        const bool ok = restaurar(ruta, cancelado);
        EXPECT_TRUE(!ok || cancelado);
        EXPECT_EQ(kvtest::readAll(programa), antes);
        EXPECT_EQ(kvtest::boxes().count(), 1) << kvtest::boxLines().join('\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(m_trabajo.file(QStringLiteral("_bak"))));
        sinRestos();
    }
    // The damage is named in both languages.
    QByteArray danada = bytes;
    danada[185 + comp / 2] = static_cast<char>(danada[185 + comp / 2] ^ 1);
    const QString ruta = m_copias.write(QStringLiteral("danada.ZEL"), danada);
    kvtest::boxes().clear();
    bool cancelado = false;
    EXPECT_FALSE(restaurar(ruta, cancelado));
    EXPECT_EQ(kvtest::boxLines(), QStringList { QStringLiteral("ZEL|La copia de seguridad está dañada: su contenido no "
                                                               "coincide con el resumen de comprobación que guarda. No se "
                                                               "recuperarán los datos.") });
}

TEST_F(CopiaIntegra, UnaBaseDeDatosDanadaOExtranaNoReemplazaNada)
{
    const QByteArray antes = kvtest::readAll(programa);
    // A database with one damaged page: the root page of PERSONAS no longer has a page's form.
    const int pagina = filasBD(origen, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'PERSONAS'")).value(0).toInt();
    const int tamPagina = filasBD(origen, QStringLiteral("PRAGMA page_size")).value(0).toInt();
    ASSERT_GT(pagina, 1);
    QByteArray rota = kvtest::readAll(origen);
    rota[(pagina - 1) * tamPagina] = '\x07';
    const QString prueba = m_fuera.write(QStringLiteral("rota.db"), rota);
    ASSERT_FALSE(integra(prueba));

    struct Caso {
        const char* nombre;
        QByteArray datos;
        const char* caja;
    };
    const Caso casos[] = {
        { "pagina danada", rota,
            "ZEL|La base de datos de la copia de seguridad está dañada: no supera la comprobación de integridad. No se "
            "recuperarán los datos." },
        { "no es una base de datos", QByteArray(8192, 'x'),
            "ZEL|La base de datos de la copia de seguridad está dañada: no supera la comprobación de integridad. No se "
            "recuperarán los datos." },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString copia
            = m_copias.write(QStringLiteral("hecha.ZEL"), kvtest::copiaHecha({ { QString(), kBD, c.datos } }));
        kvtest::boxes().clear();
        bool cancelado = false;
        EXPECT_FALSE(restaurar(copia, cancelado));
        EXPECT_EQ(kvtest::boxLines().join('\n').toStdString(), c.caja);
        EXPECT_EQ(kvtest::readAll(programa), antes);
        sinRestos();
    }

    // Of the program's design version, with the year's queries, but none of the declaration
    // tables: the program's design check refuses it, in Basque too.
    const QString extrana = m_fuera.file(QStringLiteral("extrana.db"));
    {
        const dao::DatabasePtr db = dao::Database::create(extrana);
        db->execute(QStringLiteral("CREATE TABLE T_VERSION (NUMERO INTEGER)"));
        db->execute(QStringLiteral("INSERT INTO T_VERSION VALUES (3)"));
        db->execute(QStringLiteral("CREATE VIEW RESUMEN_PRESENTADOR AS SELECT 1 AS X"));
        db->execute(QStringLiteral("CREATE VIEW RESUMEN_DECLARANTES AS SELECT 1 AS X"));
    }
    QStringList comprobadas;
    diseno = [&](const QString& bd) {
        comprobadas.append(bd);
        return filasBD(bd, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'DECLARADO'")).value(0)
               == QLatin1String("1");
    };
    const QString copia = m_copias.write(
        QStringLiteral("hecha.ZEL"), kvtest::copiaHecha({ { QString(), kBD, kvtest::readAll(extrana) } }));
    kvtest::boxes().clear();
    clsGestorCopiaSeguridad g;
    g.strClave = kClave;
    g.strIdioma = QStringLiteral("E");
    g.strCarpetaTrabajo = m_trabajo.path();
    ASSERT_TRUE(g.booAgregarFichero(QString(), kBD));
    g.fnComprobarDiseno = diseno;
    respuesta = copia;
    bool cancelado = false;
    EXPECT_FALSE(g.booRestaurar(cancelado, false));
    EXPECT_EQ(kvtest::boxLines(), QStringList { QStringLiteral("ZEL|Segurtasun-kopiaren datu-baseak ez ditu programak "
                                                               "behar dituen taulak eta eremuak. Ez dira datuak "
                                                               "berreskuratuko.") });
    EXPECT_EQ(comprobadas.size(), 1);
    EXPECT_EQ(kvtest::readAll(programa), antes);
    sinRestos();

    // The program's own copies pass the same check.
    kvtest::boxes().clear();
    EXPECT_TRUE(restaurar(guardar(), cancelado)) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_EQ(comprobadas.size(), 2);
    EXPECT_EQ(filasBD(programa, QStringLiteral("SELECT * FROM ARRENDAMIENTO ORDER BY 1")),
        filasBD(origen, QStringLiteral("SELECT * FROM ARRENDAMIENTO ORDER BY 1")));
}

TEST_F(CopiaIntegra, UnBakQueNoEsUnaCarpetaDeLaCarpetaDeTrabajoDetieneLaRestauracionSinCambiarNada)
{
    const QString copia = guardar();
    const QByteArray antes = kvtest::readAll(programa);
    const QString bak = m_trabajo.file(QStringLiteral("_bak"));
    const QString caja = QStringLiteral("ZEL|No se puede guardar la copia de los datos actuales: '") + bak
        + QStringLiteral("' no es una carpeta de la carpeta de trabajo (es un enlace o un fichero). No "
                         "se recuperarán los datos.");
    struct Caso {
        const char* nombre;
        std::function<void()> poner;
    };
    const Caso casos[] = {
        { "enlace a una carpeta de fuera", [&] { ASSERT_TRUE(QFile::link(m_fuera.path(), bak)); } },
        { "enlace a nada", [&] { ASSERT_TRUE(QFile::link(m_fuera.file(QStringLiteral("no_existe")), bak)); } },
        { "fichero", [&] { m_trabajo.write(QStringLiteral("_bak"), "no es una carpeta"); } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.poner();
        const QFileInfo puesto(bak);
        kvtest::boxes().clear();
        bool cancelado = true;
        EXPECT_FALSE(restaurar(copia, cancelado));
        EXPECT_FALSE(cancelado);
        EXPECT_EQ(kvtest::boxLines(), QStringList { caja });
        EXPECT_EQ(kvtest::readAll(programa), antes);
        // Nothing went through the link, and what stands there stays as it was.
        EXPECT_EQ(
            QDir(m_fuera.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        EXPECT_EQ(QFileInfo(bak).isSymLink(), puesto.isSymLink());
        EXPECT_EQ(QFileInfo(bak).isFile(), puesto.isFile());
        sinRestos();
        QFile::remove(bak);
    }

    // Without anything in its place, "_bak" is made as a folder of the work folder.
    kvtest::boxes().clear();
    bool cancelado = true;
    ASSERT_TRUE(restaurar(copia, cancelado)) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo(bak).isSymLink());
    EXPECT_EQ(QDir(bak).entryList(QDir::Files), QStringList { QStringLiteral("TERCIOW101.BAK") });
    EXPECT_EQ(filasBD(bak + QStringLiteral("/TERCIOW101.BAK"), QStringLiteral("SELECT * FROM DECLARADO ORDER BY 1")),
        filasBD(
            m_fuera.write(QStringLiteral("antes.db"), antes), QStringLiteral("SELECT * FROM DECLARADO ORDER BY 1")));
}

// Another copy of the program, its output and input joined to the test's.
struct OtraCopia {
    explicit OtraCopia(const QString& temp)
    {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("TMPDIR"), temp);
        proceso.setProcessEnvironment(entorno);
    }
    // The next line it writes, "" when it ends first.
    QByteArray linea()
    {
        while (!proceso.canReadLine() && proceso.state() != QProcess::NotRunning)
            proceso.waitForReadyRead(1000);
        return proceso.readLine().trimmed();
    }
    QProcess proceso;
};

TEST_F(CopiaIntegra, ElArranqueDeOtraCopiaNoQuitaLaCarpetaDeUnaRestauracionEnCurso)
{
    const QString copia = guardar();
    // A restore of another copy of the program, paused once its folder is made.
    OtraCopia restauracion(m_temp.path());
    restauracion.proceso.start(
        QStringLiteral(KV_AYUDANTE_COPIA), { QStringLiteral("restaurar"), m_trabajo.path(), copia });
    ASSERT_EQ(restauracion.linea(), "carpeta-privada") << restauracion.proceso.readAllStandardError().toStdString();
    const QStringList carpeta = restos(m_trabajo.path(), QStringLiteral("_TmpCs"));
    ASSERT_EQ(carpeta.size(), 1);
    // Beside it, what a killed run left.
    ASSERT_TRUE(QDir(m_trabajo.path()).mkdir(QStringLiteral("_TmpCs.MUERTO")));

    // A third copy starts meanwhile and sweeps the work folder.
    OtraCopia arranque(m_temp.path());
    arranque.proceso.start(QStringLiteral(KV_AYUDANTE_COPIA), { QStringLiteral("barrer"), m_trabajo.path() });
    ASSERT_TRUE(arranque.proceso.waitForFinished(60000));
    EXPECT_EQ(arranque.proceso.exitCode(), 0);
    EXPECT_TRUE(restos(m_trabajo.path(), QStringLiteral("_TmpCs")).contains(carpeta.first()));

    // Let go, the restore goes through to the end.
    restauracion.proceso.write("\n");
    ASSERT_TRUE(restauracion.proceso.waitForFinished(60000));
    EXPECT_EQ(restauracion.proceso.exitCode(), 0) << restauracion.proceso.readAllStandardError().toStdString();
    EXPECT_EQ(filasBD(programa, QStringLiteral("SELECT * FROM ARRENDAMIENTO ORDER BY 1")),
        filasBD(origen, QStringLiteral("SELECT * FROM ARRENDAMIENTO ORDER BY 1")));
    // The next start finds no run at work and removes what the killed one left.
    clsGestorCopiaSeguridad::LimpiarRestos(m_trabajo.path());
    sinRestos();
}

TEST_F(CopiaIntegra, OtroSalvadoEnLaMismaCarpetaNoQuitaElTemporalDeUnSalvadoEnCurso)
{
    // A save of another copy of the program, paused once its file beside the copy is made, before
    // it is marked as in use.
    OtraCopia primera(m_temp.path());
    primera.proceso.start(QStringLiteral(KV_AYUDANTE_COPIA),
        { QStringLiteral("salvar"), m_origen.path(), m_copias.file(QStringLiteral("primera.ZEL")) });
    for (const char* punto : { "carpeta-privada", "restos-barridos" }) {
        ASSERT_EQ(primera.linea(), punto) << primera.proceso.readAllStandardError().toStdString();
        primera.proceso.write("\n");
    }
    ASSERT_EQ(primera.linea(), "temporal-junto") << primera.proceso.readAllStandardError().toStdString();
    const QStringList temporal
        = QDir(m_copias.path()).entryList({ QStringLiteral("primera.ZEL.*.tmp") }, QDir::Files | QDir::Hidden);
    ASSERT_EQ(temporal.size(), 1);
    // Beside it, what a killed save left.
    m_copias.write(QStringLiteral("muerta.ZEL.0badf00d.tmp"), "resto");

    // A third copy saves into the same folder meanwhile: its sweep of that folder is over.
    OtraCopia segunda(m_temp.path());
    segunda.proceso.start(QStringLiteral(KV_AYUDANTE_COPIA),
        { QStringLiteral("salvar"), m_origen.path(), m_copias.file(QStringLiteral("segunda.ZEL")) });
    ASSERT_EQ(segunda.linea(), "carpeta-privada") << segunda.proceso.readAllStandardError().toStdString();
    segunda.proceso.write("\n");
    ASSERT_EQ(segunda.linea(), "restos-barridos") << segunda.proceso.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_copias.file(temporal.first())));

    // Let go, each save goes through to a checked copy of its own.
    segunda.proceso.write("\n");
    primera.proceso.write("\n");
    ASSERT_TRUE(primera.proceso.waitForFinished(60000));
    EXPECT_EQ(primera.proceso.exitCode(), 0) << primera.proceso.readAllStandardError().toStdString();
    ASSERT_EQ(segunda.linea(), "temporal-junto") << segunda.proceso.readAllStandardError().toStdString();
    segunda.proceso.write("\n");
    ASSERT_TRUE(segunda.proceso.waitForFinished(60000));
    EXPECT_EQ(segunda.proceso.exitCode(), 0) << segunda.proceso.readAllStandardError().toStdString();
    for (const QString& nombre : { QStringLiteral("primera.ZEL"), QStringLiteral("segunda.ZEL") }) {
        bool cancelado = true;
        EXPECT_TRUE(restaurar(m_copias.file(nombre), cancelado)) << kvtest::boxLines().join('\n').toStdString();
        EXPECT_EQ(filasBD(programa, QStringLiteral("SELECT * FROM ARRENDAMIENTO ORDER BY 1")),
            filasBD(origen, QStringLiteral("SELECT * FROM ARRENDAMIENTO ORDER BY 1")));
    }
    // The next save there finds no save at work and removes what the killed one left.
    EXPECT_FALSE(guardar().isEmpty());
    sinRestos();
}

TEST_F(CopiaIntegra, UnaTransferenciaMatadaNoDejaSuCopiaTemporalTrasElSiguienteArranque)
{
    // A database of an earlier design: its data go in table by table, through a temporary copy of
    // the work database.
    const QString anterior = kvtest::plantillaEscritura(m_fuera.file(kBD), 2);
    ASSERT_FALSE(anterior.isEmpty());
    const QStringList antes = filasBD(programa, QStringLiteral("SELECT * FROM DECLARADO ORDER BY 1"));
    OtraCopia transferencia(m_temp.path());
    transferencia.proceso.start(QStringLiteral(KV_AYUDANTE_COPIA), { QStringLiteral("transferir"), anterior, programa });
    for (QByteArray punto = transferencia.linea(); punto != "temporal-transferencia"; punto = transferencia.linea()) {
        ASSERT_FALSE(punto.isEmpty()) << transferencia.proceso.readAllStandardError().toStdString();
        transferencia.proceso.write("\n");
    }
    const auto temporales = [&] {
        QStringList t;
        for (QDirIterator i(m_temp.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); i.hasNext();)
            t.append(QFileInfo(i.next()).fileName());
        return t;
    };
    ASSERT_EQ(temporales().filter(QStringLiteral(".TMP")).size(), 1);
    // A start meanwhile leaves the copy of the transfer at work.
    clsGestorCopiaSeguridad::LimpiarRestos(m_trabajo.path());
    EXPECT_EQ(temporales().filter(QStringLiteral(".TMP")).size(), 1);

    // Killed there, it leaves the work database as it was; the next start removes its copy.
    transferencia.proceso.kill();
    ASSERT_TRUE(transferencia.proceso.waitForFinished(60000));
    EXPECT_EQ(filasBD(programa, QStringLiteral("SELECT * FROM DECLARADO ORDER BY 1")), antes);
    clsGestorCopiaSeguridad::LimpiarRestos(m_trabajo.path());
    EXPECT_EQ(temporales(), QStringList());
    sinRestos();
}

TEST_F(CopiaIntegra, SoloSeRestauraLaBaseDeDatosDeTrabajoConSuNombre)
{
    const QByteArray antes = kvtest::readAll(programa);
    const QByteArray ini = kvtest::readAll(m_ini);
    const QByteArray bd = kvtest::readAll(origen);
    const QByteArray textoIni = "[Instalacion]\r\nTipoInstalacion=RED\r\n";
    struct Caso {
        const char* nombre;
        QList<kvtest::MiembroCopia> miembros;
        bool listar;
        const char* caja;
    };
    const Caso casos[] = {
        { "INI tras la base de datos", { { QString(), kBD, bd }, { QString(), QStringLiteral("TERCIO_2010.INI"), textoIni } },
            true,
            "ZEL|La copia de seguridad contiene el fichero 'TERCIO_2010.INI', que no es de los que guardan las copias de "
            "este programa. No se recuperarán los datos." },
        { "INI solo", { { QString(), QStringLiteral("tercio_2010.ini"), textoIni } }, true,
            "ZEL|La copia de seguridad contiene el fichero 'tercio_2010.ini', que no es de los que guardan las copias de "
            "este programa. No se recuperarán los datos." },
        { "base de datos en una subcarpeta", { { QStringLiteral("_bak"), kBD, bd } }, true,
            "ZEL|La copia de seguridad contiene el fichero '_bak/TERCIOW10.MDB', que no es de los que guardan las "
            "copias de este programa. No se recuperarán los datos." },
        // Without a listed file the last member must still be a sound database.
        { "INI sin lista", { { QString(), kBD, bd }, { QString(), QStringLiteral("TERCIO_2010.INI"), textoIni } }, false,
            "ZEL|La base de datos de la copia de seguridad está dañada: no supera la comprobación de integridad. No se "
            "recuperarán los datos." },
        // Hidden names and a sub-folder of blanks and control characters leave nothing behind.
        { "nombres ocultos", { { QStringLiteral(" \x01\t "), QStringLiteral(".oculto"), textoIni },
                                 { QStringLiteral(".d"), QStringLiteral(".e"), textoIni } },
            false, "|No se pudo encontrar la base de datos del programa." },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString copia = m_copias.write(QStringLiteral("hecha.ZEL"), kvtest::copiaHecha(c.miembros));
        kvtest::boxes().clear();
        bool cancelado = false;
        EXPECT_FALSE(restaurar(copia, cancelado, c.listar));
        EXPECT_EQ(kvtest::boxLines().join('\n').toStdString(), c.caja);
        EXPECT_EQ(kvtest::readAll(programa), antes);
        EXPECT_EQ(kvtest::readAll(m_ini), ini);
        QStringList trabajo = QDir(m_trabajo.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        trabajo.removeAll(QStringLiteral("TERCIOW10.MDB.lck"));
        EXPECT_EQ(trabajo.join(QLatin1Char(' ')).toStdString(), "TERCIOW10.MDB TERCIO_2010.INI");
        sinRestos();
    }
    // The program's own copy still restores afterwards.
    bool cancelado = true;
    EXPECT_TRUE(restaurar(guardar(), cancelado));
    EXPECT_FALSE(cancelado);
}

TEST_F(CopiaIntegra, UnEnlaceEnLugarDeLaCarpetaDeRestauracionNoSeSigue)
{
    m_fuera.write(QStringLiteral("ajeno/dato.txt"), "de otro");
    const QString ajeno = m_fuera.file(QStringLiteral("ajeno"));
    for (const QString& nombre : { QStringLiteral("_TmpCs"), QStringLiteral("_TmpCs.AbC123") })
        ASSERT_TRUE(QFile::link(ajeno, m_trabajo.file(nombre)));
    const QString copia = guardar();
    bool cancelado = true;
    ASSERT_TRUE(restaurar(copia, cancelado)) << kvtest::boxLines().join('\n').toStdString();
    EXPECT_EQ(QDir(ajeno).entryList(QDir::Files), QStringList { QStringLiteral("dato.txt") });
    EXPECT_EQ(kvtest::readAll(m_fuera.file(QStringLiteral("ajeno/dato.txt"))), QByteArray("de otro"));
    EXPECT_EQ(filasBD(programa, QStringLiteral("SELECT * FROM ARRENDAMIENTO ORDER BY 1")),
        filasBD(origen, QStringLiteral("SELECT * FROM ARRENDAMIENTO ORDER BY 1")));
    sinRestos();
}

TEST_F(CopiaIntegra, CadaMiembroYLaSumaQuedanDentroDelLimiteDelCliente)
{
    ASSERT_TRUE(kun::IniFile(kun::zel::ruta()).setValue(kun::zel::kDescompresion, kun::zel::kLimiteMB, QStringLiteral("1")));
    const QByteArray antes = kvtest::readAll(programa);
    const QByteArray ceros(4 << 20, '\0');
    struct Caso {
        const char* nombre;
        QList<kvtest::MiembroCopia> miembros;
    };
    const Caso casos[] = {
        // 4 MB of zeros declared as 900 MiB: the client's 1 MB holds, not the line.
        { "miembro enorme", { { QString(), kBD, ceros, qint64(900) << 20 } } },
        // Declared within the bound, expanding past what it declares: stopped there.
        { "miembro que crece", { { QString(), kBD, ceros, (1 << 20) - 1 } } },
        // Two members within the bound each, past it together.
        { "suma", { { QString(), kBD, QByteArray(700 << 10, 'a') }, { QString(), kBD, QByteArray(700 << 10, 'b') } } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString copia = m_copias.write(QStringLiteral("hecha.ZEL"), kvtest::copiaHecha(c.miembros));
        kvtest::boxes().clear();
        QElapsedTimer t;
        t.start();
        bool cancelado = false;
        const bool ok = restaurar(copia, cancelado);
        EXPECT_TRUE(!ok || cancelado);
        EXPECT_LT(t.elapsed(), 2000);
        EXPECT_EQ(kvtest::boxLines(), QStringList { QStringLiteral("ZEL|No se ha podido descomprimir el fichero") });
        EXPECT_EQ(kvtest::readAll(programa), antes);
        sinRestos();
    }
}

// The kill test's seed: KV_SEMILLA_COPIAS when set (to replay a failing run), else a fresh one.
quint32 semillaMatanzas()
{
    bool ok = false;
    const quint32 dada = qEnvironmentVariable("KV_SEMILLA_COPIAS").toUInt(&ok);
    return ok ? dada : QRandomGenerator::system()->generate();
}

// A save or restore run by the helper program without its pauses. With p_lngMatarA >= 0 it is killed that
// many µs after its work began (when it has not ended before); returns its exit code, -1 when
// killed, and the µs its work took.
struct Trabajo {
    int codigo = -1;
    qint64 duracion = 0;
};
Trabajo trabajar(const QStringList& p_argumentos, qint64 p_lngMatarA = -1)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(KV_AYUDANTE_COPIA), p_argumentos);
    Trabajo t;
    EXPECT_TRUE(p.waitForStarted(60000)) << p.errorString().toStdString();
    while (!p.canReadLine() && p.state() == QProcess::Running)
        (void)p.waitForReadyRead(60000);
    EXPECT_EQ(p.readLine(), QByteArray("trabajando\n"));
    QElapsedTimer reloj;
    reloj.start();
    if (p_lngMatarA >= 0) {
        // The moment of the kill, as drawn: the one wait of the test that is meant to be one.
        if (!p.waitForFinished(static_cast<int>(p_lngMatarA / 1000)))
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    }
    if (p.state() != QProcess::NotRunning) {
        EXPECT_TRUE(p.waitForFinished(600000));
    }
    t.duracion = reloj.nsecsElapsed() / 1000;
    t.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return t;
}

// Saves and restores killed at moments drawn from a seed: whatever a kill leaves, the next start
// clears its remains and finds every database whole, the work database holding its own rows or
// the copy's.
TEST_F(CopiaIntegra, SalvadosYRestauracionesMatadosNoDejanNadaTrasElSiguienteArranque)
{
    const quint32 semilla = semillaMatanzas();
    std::printf("kill moments drawn from seed KV_SEMILLA_COPIAS=%u\n", semilla);
    RecordProperty("KV_SEMILLA_COPIAS", std::to_string(semilla));
    SCOPED_TRACE("KV_SEMILLA_COPIAS=" + std::to_string(semilla));
    QRandomGenerator azar(semilla);
    // A work database big enough that the work takes a while.
    {
        const dao::DatabasePtr db = dao::Database::open(origen, false, false);
        db->execute(QStringLiteral("BEGIN"));
        for (int i = 0; i < 20000; ++i)
            db->execute(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', 'PERSONA NUMERO %2 DE ORVALIA')")
                            .arg(QStringLiteral("X%1").arg(i, 8, 10, QLatin1Char('0')))
                            .arg(i));
        db->execute(QStringLiteral("COMMIT"));
    }
    const QString copia = guardar();
    ASSERT_FALSE(copia.isEmpty());
    const int deLaCopia = filasBD(origen, QStringLiteral("SELECT COUNT(*) FROM PERSONAS")).value(0).toInt();
    const QStringList carpetas { QStringLiteral("--sin-pausas"), QStringLiteral("--temporal"), m_temp.path(),
        QStringLiteral("--cliente"), m_cliente.path() };
    const QStringList salvado = carpetas
        + QStringList { QStringLiteral("salvar"), m_origen.path(), m_copias.file(QStringLiteral("matada.ZEL")) };
    const QStringList restauracion = carpetas
        + QStringList { QStringLiteral("--copias"), m_copias.path(), QStringLiteral("restaurar"), m_trabajo.path(), copia };
    // Each run whole once: the program works, and the kills are drawn within how long it takes.
    const Trabajo salvadoEntero = trabajar(salvado);
    ASSERT_EQ(salvadoEntero.codigo, 0);
    const qint64 tamanoCopia = QFileInfo(m_copias.file(QStringLiteral("matada.ZEL"))).size();
    ASSERT_GT(tamanoCopia, 0);
    ASSERT_TRUE(QFile::remove(m_copias.file(QStringLiteral("matada.ZEL"))));
    const Trabajo restauracionEntera = trabajar(restauracion);
    ASSERT_EQ(restauracionEntera.codigo, 0);
    ASSERT_EQ(filasBD(programa, QStringLiteral("SELECT COUNT(*) FROM PERSONAS")).value(0).toInt(), deLaCopia);
    sinRestos();

    for (int i = 0; i < 20; ++i) {
        const qint64 matarSalvado = static_cast<qint64>(azar.bounded(static_cast<double>(salvadoEntero.duracion) * 1.2));
        const qint64 matarRestauracion = static_cast<qint64>(azar.bounded(static_cast<double>(restauracionEntera.duracion) * 1.2));
        SCOPED_TRACE(QStringLiteral("kill %1: save at %2 µs, restore at %3 µs").arg(i).arg(matarSalvado).arg(matarRestauracion)
                         .toStdString());
        (void)trabajar(salvado, matarSalvado);
        // A copy under its own name is a whole one.
        if (QFileInfo::exists(m_copias.file(QStringLiteral("matada.ZEL")))) {
            EXPECT_EQ(QFileInfo(m_copias.file(QStringLiteral("matada.ZEL"))).size(), tamanoCopia);
        }
        (void)trabajar(restauracion, matarRestauracion);
        // The next start.
        clsGestorCopiaSeguridad::LimpiarRestos(m_trabajo.path());
        EXPECT_EQ(restos(m_trabajo.path(), QStringLiteral("_TmpCs")), QStringList());
        EXPECT_EQ(QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        // The start opens the work database for writing, which rolls back what the killed
        // restore's engine left half written (its journal); then it is whole.
        const QStringList trabajo = QDir(m_trabajo.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_NO_THROW(dao::Database::open(programa, false, false)) << trabajo.join(' ').toStdString();
        EXPECT_TRUE(integra(programa)) << trabajo.join(' ').toStdString();
        EXPECT_TRUE(integra(origen));
        const int personas = filasBD(programa, QStringLiteral("SELECT COUNT(*) FROM PERSONAS")).value(0).toInt();
        // The whole restore above gave the work database the copy's rows: a killed restore leaves
        // them, or puts the same rows back.
        EXPECT_EQ(personas, deLaCopia);
        // Every numbered copy in "_bak" is whole.
        for (const QString& bak : QDir(m_trabajo.file(QStringLiteral("_bak"))).entryList({ QStringLiteral("*.BAK") }))
            EXPECT_TRUE(integra(m_trabajo.file(QStringLiteral("_bak/")) + bak)) << bak.toStdString();
    }
    // The next save removes what killed saves left beside their copies.
    const QString ultima = guardar(QStringLiteral("matada.ZEL"));
    EXPECT_FALSE(ultima.isEmpty());
    sinRestos();
}

} // namespace copia_integra
