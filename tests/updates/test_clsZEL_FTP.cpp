// The download against a local HTTP server: state reports, content, cancel, failures, the
// addresses it refuses; the update address the program ships with.
#include "clsZEL_FTP.h"

#include "KUN_FINI.h"
#include "ServidorHttp.h"
#include "TablaGESACTS.h"
#include "TestSupport.h"
#include "clsMD5.h"
#include "platform/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

using gdll::clsZEL_FTP;

namespace {

struct Controlador : giix::IProgressReceiver {
    QList<int> estados;
    QList<int> bytes;
    std::function<void()> alLeer;
    void ControlProceso(kv::Collection& c) override
    {
        estados << c.item(QStringLiteral("ESTADO")).toLong();
        bytes << c.item(QStringLiteral("BYTES_LEIDOS")).toLong();
        if (estados.last() == 4 && alLeer)
            alLeer();
    }
};

class DescargaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_servidor = std::make_unique<updtest::ServidorHttp>(m_remoto.path());
        ASSERT_TRUE(m_servidor->activo());
        m_catalogo->strIdioma = QStringLiteral("C");
        gdll::CargarMensajesGESACTS(*m_catalogo);
        m_ftp.objGesMensajes = m_catalogo;
    }
    kvtest::TempDir m_remoto, m_local;
    std::unique_ptr<updtest::ServidorHttp> m_servidor;
    std::shared_ptr<gdll::clsGesMsgDll> m_catalogo = std::make_shared<gdll::clsGesMsgDll>();
    clsZEL_FTP m_ftp;
    QString m_error;
    qint32 m_estado = 0;
};

} // namespace

TEST_F(DescargaTest, EmptyFileReportsEveryStateAndArrivesEmpty)
{
    m_remoto.write(QStringLiteral("vacio.txt"), QByteArray());
    Controlador c;
    const QString destino = m_local.file(QStringLiteral("vacio.txt"));
    ASSERT_TRUE(
        m_ftp.booDescargarFicheroFTP(m_servidor->url(QStringLiteral("vacio.txt")), destino, m_error, &c, m_estado));
    EXPECT_EQ(c.estados, (QList<int> { 1, 2, 3, 4, 4, 5 }));
    EXPECT_EQ(c.bytes, (QList<int> { 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ(m_estado, 5);
    EXPECT_TRUE(QFile::exists(destino));
    EXPECT_EQ(QFileInfo(destino).size(), 0);
    EXPECT_TRUE(m_error.isEmpty());
}

TEST_F(DescargaTest, MegabyteArrivesByteIdenticalInReadsOfAtMost4096)
{
    QByteArray datos(1 << 20, '\0');
    QRandomGenerator g(7);
    for (char& b : datos)
        b = static_cast<char>(g.bounded(256));
    m_remoto.write(QStringLiteral("grande.bin"), datos);
    // An old file of the same name is replaced.
    const QString destino = m_local.write(QStringLiteral("grande.bin"), "viejo");
    Controlador c;
    ASSERT_TRUE(
        m_ftp.booDescargarFicheroFTP(m_servidor->url(QStringLiteral("grande.bin")), destino, m_error, &c, m_estado));
    EXPECT_EQ(kvtest::readAll(destino), datos);
    EXPECT_EQ(c.estados.first(), 1);
    EXPECT_EQ(c.estados.last(), 5);
    EXPECT_EQ(c.bytes.last(), datos.size());
    for (int i = 4; i < c.bytes.size() - 1; ++i) {
        EXPECT_EQ(c.estados[i], 4);
        EXPECT_LE(c.bytes[i] - c.bytes[i - 1], 4096);
        EXPECT_GE(c.bytes[i], c.bytes[i - 1]);
    }
    EXPECT_GE(c.estados.size(), 6 + (1 << 20) / 4096);
}

TEST_F(DescargaTest, WithoutControllerNoReportsAndStateFive)
{
    m_remoto.write(QStringLiteral("a.txt"), "hola");
    ASSERT_TRUE(m_ftp.booDescargarFicheroFTP(
        m_servidor->url(QStringLiteral("a.txt")), m_local.file(QStringLiteral("a.txt")), m_error, nullptr, m_estado));
    EXPECT_EQ(m_estado, 5);
    EXPECT_EQ(kvtest::readAll(m_local.file(QStringLiteral("a.txt"))), QByteArray("hola"));
}

TEST_F(DescargaTest, CancelYesStopsWithText51AndLeavesNoFile)
{
    m_remoto.write(QStringLiteral("b.bin"), QByteArray(200000, 'b'));
    Controlador c;
    int lecturas = 0;
    c.alLeer = [&] {
        if (++lecturas == 5)
            m_ftp.Socilitud_CancelarProceso();
    };
    kvtest::boxes().pushAnswer(platform::vbYes);
    const QString destino = m_local.file(QStringLiteral("b.bin"));
    EXPECT_FALSE(
        m_ftp.booDescargarFicheroFTP(m_servidor->url(QStringLiteral("b.bin")), destino, m_error, &c, m_estado));
    EXPECT_EQ(m_error, QStringLiteral("Descarga cancelada por el usuario"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("¿Desea cancelar la descarga del archivo?"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbQuestion | platform::vbYesNo);
    EXPECT_EQ(c.estados.last(), 5);
    EXPECT_EQ(m_estado, 5);
    EXPECT_FALSE(QFile::exists(destino));
}

TEST_F(DescargaTest, CancelNoGoesOnAndAsksOnlyAgainAfterANewRequest)
{
    const QByteArray datos(200000, 'c');
    m_remoto.write(QStringLiteral("c.bin"), datos);
    Controlador c;
    int lecturas = 0;
    c.alLeer = [&] {
        ++lecturas;
        if (lecturas == 5 || lecturas == 20)
            m_ftp.Socilitud_CancelarProceso();
    };
    kvtest::boxes().pushAnswer(platform::vbNo);
    kvtest::boxes().pushAnswer(platform::vbNo);
    // A request made before the call is cleared at its start.
    m_ftp.Socilitud_CancelarProceso();
    const QString destino = m_local.file(QStringLiteral("c.bin"));
    ASSERT_TRUE(m_ftp.booDescargarFicheroFTP(m_servidor->url(QStringLiteral("c.bin")), destino, m_error, &c, m_estado));
    EXPECT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::readAll(destino), datos);
}

TEST_F(DescargaTest, FailuresTable)
{
    const QString sinServidor = QStringLiteral("http://127.0.0.1:1/x.txt");
    const QString noExiste = m_servidor->url(QStringLiteral("no_existe.txt"));
    m_remoto.write(QStringLiteral("d.txt"), "d");
    const struct {
        const char* nombre;
        QString direccion;
        QString local;
        QString error;
        QList<int> estados;
    } casos[] = {
        { "no server", sinServidor, m_local.file(QStringLiteral("x.txt")),
            QStringLiteral("No se pudo conectar con el archivo.\r\n\r\n") + sinServidor, { 1, 2, 3, 5 } },
        { "not found", noExiste, m_local.file(QStringLiteral("x.txt")),
            QStringLiteral("No se pudo conectar con el archivo.\r\n\r\n") + noExiste, { 1, 2, 3, 5 } },
        { "missing local folder", m_servidor->url(QStringLiteral("d.txt")), m_local.file(QStringLiteral("falta/d.txt")),
            QStringLiteral("No se pudo crear el fichero local.\r\n\r\n") + m_local.file(QStringLiteral("falta/d.txt")),
            { 1, 2, 3, 4, 5 } },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Controlador c;
        QString error;
        EXPECT_FALSE(m_ftp.booDescargarFicheroFTP(k.direccion, k.local, error, &c, m_estado));
        EXPECT_EQ(error, k.error);
        EXPECT_EQ(c.estados, k.estados);
        EXPECT_EQ(m_estado, 5);
    }
}

TEST_F(DescargaTest, ServerClosingHalfWayFailsAndLeavesNoPartialFile)
{
    Controlador c;
    const QString destino = m_local.file(QStringLiteral("cortado"));
    EXPECT_FALSE(
        m_ftp.booDescargarFicheroFTP(m_servidor->url(QStringLiteral("cortado")), destino, m_error, &c, m_estado));
    EXPECT_TRUE(m_error.startsWith(QStringLiteral("Error de Ejecución: "))) << m_error.toStdString();
    EXPECT_FALSE(QFile::exists(destino));
    EXPECT_EQ(c.estados.last(), 5);
}

// A download is held to its bound: a length announced past it is refused before anything is
// written, and a stream without a length stops at the bound. Either way nothing is left, and the
// bytes counted never pass the bound. The information file's bound is the default.
TEST_F(DescargaTest, DownloadsStopAtTheirBoundAndLeaveNothing)
{
    m_remoto.write(QStringLiteral("justo.bin"), QByteArray(300000, 'j'));
    m_remoto.write(QStringLiteral("info_grande.txt"), QByteArray(clsZEL_FTP::kTamanoInformacion + 1, 'i'));
    const struct {
        const char* nombre;
        const char* ruta;
        qint64 maximo; // 0: the default
        bool ok;
    } casos[] = {
        { "announced far past the bound", "enorme", 300000, false },
        { "no length announced, 8 MiB sent", "sin_longitud", 300000, false },
        { "no length announced, default bound", "sin_longitud", 0, false },
        { "information file past the default bound", "info_grande.txt", 0, false },
        { "exactly the bound", "justo.bin", 300000, true },
        { "one byte short of the bound", "justo.bin", 299999, false },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        clsZEL_FTP ftp;
        ftp.objGesMensajes = m_catalogo;
        if (k.maximo > 0)
            ftp.lngTamanoMaximo = k.maximo;
        const qint64 limite = k.maximo > 0 ? k.maximo : clsZEL_FTP::kTamanoInformacion;
        Controlador c;
        const QString destino = m_local.file(QStringLiteral("destino.bin"));
        m_error.clear();
        EXPECT_EQ(ftp.booDescargarFicheroFTP(m_servidor->url(QString::fromLatin1(k.ruta)), destino, m_error, &c, m_estado),
            k.ok);
        EXPECT_EQ(c.estados.last(), 5);
        for (int b : c.bytes)
            EXPECT_LE(b, limite);
        if (k.ok) {
            EXPECT_EQ(QFileInfo(destino).size(), limite);
            EXPECT_TRUE(m_error.isEmpty());
        } else {
            EXPECT_FALSE(QFile::exists(destino));
            EXPECT_EQ(m_error, QStringLiteral("Tamaño del archivo Incorrecto."));
        }
        QFile::remove(destino);
    }
}

TEST_F(DescargaTest, WithoutCatalogTextsShowTheirDefaultWithDollar)
{
    clsZEL_FTP ftp;
    const QString direccion = m_servidor->url(QStringLiteral("no_existe.txt"));
    EXPECT_FALSE(ftp.booDescargarFicheroFTP(direccion, m_local.file(QStringLiteral("x")), m_error, nullptr, m_estado));
    EXPECT_EQ(m_error, QStringLiteral("$No se pudo conectar con el archivo.\r\n\r\n") + direccion);
}

TEST(clsZEL_FTP_Pruebas, TestModeRedirectsTheOfficialServer)
{
    kvtest::TempDir cliente;
    platform::setFolder(platform::Folder::Client, cliente.path());
    clsZEL_FTP f;
    f.strServidorOficial = QStringLiteral("https://oficial.example");
    const QString d = QStringLiteral("HTTPS://Oficial.example/Ruta/Fichero.txt");
    EXPECT_EQ(f.strDireccion(d), d);
    f.booPruebas = true;
    EXPECT_EQ(f.strDireccion(d), clsZEL_FTP::kServidorPruebasDefecto + QStringLiteral("/Ruta/Fichero.txt"));
    f.strServidorPruebas = QStringLiteral("http://127.0.0.1:8080");
    EXPECT_EQ(f.strDireccion(d), QStringLiteral("http://127.0.0.1:8080/Ruta/Fichero.txt"));
    cliente.write(QStringLiteral("ZELFTP.INI"), "[FTP_PA]\r\nPRUEBAS= http://pruebas.local \r\n");
    EXPECT_EQ(f.strDireccion(d), QStringLiteral("http://pruebas.local/Ruta/Fichero.txt"));
    EXPECT_EQ(f.strDireccion(QStringLiteral("http://otro/x")), QStringLiteral("http://otro/x"));
    platform::setFolder(platform::Folder::Client, QString());
}

TEST(clsZEL_FTP_Ftp, DownloadsOverFtp)
{
    kvtest::TempDir remoto, local;
    QByteArray datos(50000, '\0');
    for (int i = 0; i < datos.size(); ++i)
        datos[i] = char(i % 253);
    remoto.write(QStringLiteral("ACT347.TXT"), datos);
    // The FTP server of the viewer's tests, serving one user.
    QProcess servidor;
    servidor.start(QStringLiteral("/usr/bin/python3"),
        { kvtest::sourceDir() + QStringLiteral("/../viewer/fixtures/ftp_server.py"), remoto.path(),
            QStringLiteral("zel"), QStringLiteral("clave") });
    ASSERT_TRUE(servidor.waitForReadyRead(10000));
    const int puerto = QString::fromLatin1(servidor.readLine()).trimmed().toInt();
    clsZEL_FTP ftp;
    Controlador c;
    QString error;
    qint32 estado = 0;
    const QString destino = local.file(QStringLiteral("ACT347.TXT"));
    EXPECT_TRUE(ftp.booDescargarFicheroFTP(
        QStringLiteral("ftp://zel:clave@127.0.0.1:%1/ACT347.TXT").arg(puerto), destino, error, &c, estado))
        << error.toStdString();
    EXPECT_EQ(kvtest::readAll(destino), datos);
    EXPECT_EQ(c.estados.first(), 1);
    EXPECT_EQ(c.estados.last(), 5);
    servidor.kill();
    servidor.waitForFinished();
}

TEST_F(DescargaTest, OnlyFullHttpsHttpOrFtpAddressesAreFetched)
{
    // A bare file name (the old shipped setting) is no host to look up; other schemes are refused.
    const QString kTexto
        = QStringLiteral("La dirección del archivo no es válida: debe empezar por https://, http:// o ftp://.\r\n\r\n");
    for (const QString& direccion : { QStringLiteral("TERCIO_2010_ACT.INI"), QStringLiteral("file:///etc/passwd"),
             QStringLiteral("gopher://127.0.0.1/x"), QStringLiteral("http://"), QStringLiteral("//127.0.0.1/a.txt"),
             QString() }) {
        SCOPED_TRACE(direccion.toStdString());
        Controlador c;
        m_error.clear();
        const QString destino = m_local.file(QStringLiteral("a.txt"));
        EXPECT_FALSE(m_ftp.booDescargarFicheroFTP(direccion, destino, m_error, &c, m_estado));
        EXPECT_EQ(m_error, kTexto + direccion);
        EXPECT_EQ(c.estados, (QList<int> { 1, 2, 5 }));
        EXPECT_EQ(m_estado, 5);
        EXPECT_FALSE(QFile::exists(destino));
    }
    EXPECT_TRUE(m_servidor->peticiones().isEmpty());
    // In Basque too; the scheme is not case-sensitive.
    m_catalogo = std::make_shared<gdll::clsGesMsgDll>();
    m_catalogo->strIdioma = QStringLiteral("E");
    gdll::CargarMensajesGESACTS(*m_catalogo);
    m_ftp.objGesMensajes = m_catalogo;
    EXPECT_FALSE(m_ftp.booDescargarFicheroFTP(
        QStringLiteral("TERCIO_2010_ACT.INI"), m_local.file(QStringLiteral("a.txt")), m_error, nullptr, m_estado));
    EXPECT_EQ(m_error,
        QStringLiteral("Fitxategiaren helbidea ez da baliozkoa: https://, http:// edo ftp:// hasiera izan behar "
                       "du.\r\n\r\nTERCIO_2010_ACT.INI"));
    m_remoto.write(QStringLiteral("a.txt"), "hola");
    EXPECT_TRUE(
        m_ftp.booDescargarFicheroFTP(m_servidor->url(QStringLiteral("a.txt")).replace(0, 4, QStringLiteral("HTTP")),
            m_local.file(QStringLiteral("a.txt")), m_error, nullptr, m_estado));
    EXPECT_EQ(m_servidor->peticiones(), QStringList { QStringLiteral("/a.txt") });
}

TEST(TERCIO_2010_INI, TheShippedSettingsNameTheUpdateFileAsAFullAddressAndNoInstaller)
{
    const QString ini = kvtest::buildDir() + QStringLiteral("/bin/TERCIO_2010.INI");
    const auto leer = [&](const char* clave) {
        return kun::strLeerINI(
            kv::Variant(ini), QStringLiteral("GesAct"), QString::fromLatin1(clave), QStringLiteral("<no>"));
    };
    EXPECT_EQ(
        leer("Archivo"), QStringLiteral("https://www.orvalia.example/programas/actualizaciones/TERCIO_2010_ACT.INI"));
    // The test mode's rewrite finds the official prefix in it.
    EXPECT_TRUE(leer("Archivo").startsWith(leer("ServidorOficial") + QLatin1Char('/')));
    EXPECT_TRUE(leer("ServidorPruebas").startsWith(QStringLiteral("https://")));
    EXPECT_EQ(leer("Instalador"), QString());
}
