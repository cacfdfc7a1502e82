// The FTP transfer window and the FTP retrieval against a real local FTP server.
#include "B_DOCZEL.h"
#include "B_FUN_IMAGEN.h"
#include "F_FTP.h"
#include "Screens.h"
#include "ServidorFtp.h"
#include "ViewerFixture.h"
#include "ZipServices.h"
#include "basic/KUN_FINI.h"
#include "clsB64.h"
#include "clsCompresorZip.h"
#include "clsFTP.h"
#include "clsGesDocZEL.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

using namespace viewertest;

namespace {

const QString kUsuario = kUsuarioFtp;
const QString kClave = kClaveFtp;

QByteArray enBase64(const QByteArray& bytes)
{
    gxml::clsB64 b64;
    QString texto;
    b64.booCodificarByteArray(bytes, texto, true);
    return texto.toLatin1();
}

// The server's print library: single files in Base64 of the own alphabet and the package, a zip of
// Base64 members.
struct Biblioteca {
    // Two folders keep the sides apart: servidor is what the FTP server publishes and local is
    // where transferred files arrive. Only servidor holds files when the constructor ends.
    kvtest::TempDir servidor;
    kvtest::TempDir local;
    Biblioteca()
    {
        QDir().mkpath(servidor.file(QStringLiteral("APP347")));
        escribir(servidor.file(QStringLiteral("APP347/DEF1.TXT")), enBase64("definicion 1\r\n"));
        escribir(servidor.file(QStringLiteral("APP347/DEF2.TXT")), enBase64("definicion 2\r\n"));
        escribir(servidor.file(QStringLiteral("RAIZ.TXT")), enBase64("raiz\r\n"));
        escribir(local.file(QStringLiteral("DOCS.TXT")), enBase64("ID;DES\r\n"));
        gdll::clsCompresorZip zip;
        // The package member is itself Base64, since unpacking decodes what it takes out of the
        // zip. The source file is deleted after compression so that nothing local remains from
        // building the package.
        zip.AddFile(local.file(QStringLiteral("DOCS.TXT")));
        EXPECT_TRUE(zip.booComprimir(servidor.file(QStringLiteral("APP347/APP347_V0100.ZEB"))));
        QFile::remove(local.file(QStringLiteral("DOCS.TXT")));
    }
    // One level below BIB because the unpacking step gets the library folder and the application
    // code separately and works in BIB/APP347.
    QString destino() const { return local.file(QStringLiteral("BIB/APP347")); }
};

void conectar(giix::F_FTP& ventana, const ServidorFtp& servidor, const QString& clave = kClave)
{
    ventana.strURL = servidor.url();
    ventana.strUsuario = kUsuario;
    ventana.strPassword = clave;
}

// Matches a time stamp of digits, " => " and at least one character of message, anchored at the
// start so that nothing may come before the stamp.
const QRegularExpression kLineaError(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d,\\d\\d:\\d\\d:\\d\\d => .+"));

} // namespace

TEST(TransferenciaFtp, EveryFilePresentMakesNoConnection)
{
    Biblioteca bib;
    escribir(bib.destino() + QStringLiteral("/DEF1.TXT"), "local");
    giix::F_FTP ventana;
    ventana.strURL = QStringLiteral("127.0.0.1:1"); // nothing listens there
    ventana.AgregarArchivo(QStringLiteral("DEF1.TXT"), QStringLiteral("APP347"), bib.destino(), false);
    // The last argument marks a package. It is missing locally, but with no single file missing it
    // isn't needed, and it doesn't appear among the checked names either.
    ventana.AgregarArchivo(QStringLiteral("APP347_V0100.ZEB"), QStringLiteral("APP347"), bib.destino(), true);
    ventana.Mostrar();
    bool realizado = true;
    // A connection attempt to that address would fail, so a true result with realizado changed to
    // false shows that none was made. The first argument false leaves files alone that are already
    // on disk.
    EXPECT_TRUE(ventana.booTransferirArchivos(false, realizado));
    EXPECT_FALSE(realizado);
    EXPECT_TRUE(ventana.booProcesoCorrecto());
    EXPECT_EQ(ventana.historialEstado(), QStringList{QStringLiteral("Comprobando DEF1.TXT")});
    kvtest::saveScreen(ventana, QStringLiteral("F_FTP"));
    ventana.Descargar();

    // A package alone is never fetched.
    giix::F_FTP soloPaquete;
    soloPaquete.AgregarArchivo(QStringLiteral("APP347_V0100.ZEB"), QStringLiteral("APP347"), bib.destino(), true);
    EXPECT_TRUE(soloPaquete.booTransferirArchivos(false, realizado));
    EXPECT_FALSE(realizado);
}

TEST(TransferenciaFtp, SingleFilesAreFetchedAndDecoded)
{
    Biblioteca bib;
    // The server is declared after the folder it publishes, so it is destroyed first and doesn't
    // outlive its files.
    ServidorFtp servidor(bib.servidor.path());
    ASSERT_TRUE(servidor.activo());
    giix::F_FTP ventana;
    conectar(ventana, servidor);
    // A server folder without a leading "\" and an empty one (the root).
    ventana.AgregarArchivo(QStringLiteral("DEF1.TXT"), QStringLiteral("APP347"), bib.destino(), false);
    ventana.AgregarArchivo(QStringLiteral("DEF2.TXT"), QStringLiteral("\\APP347"), bib.destino(), false);
    ventana.AgregarArchivo(QStringLiteral("RAIZ.TXT"), QString(), bib.destino(), false);
    // An older copy is already there. The true passed below asks for files even when present, so
    // "viejo" has to be replaced.
    escribir(bib.destino() + QStringLiteral("/DEF2.TXT"), "viejo");
    bool realizado = false;
    EXPECT_TRUE(ventana.booTransferirArchivos(true, realizado)) << ventana.colErrores().join('\n').toStdString();
    EXPECT_TRUE(realizado);
    EXPECT_EQ(leer(bib.destino() + QStringLiteral("/DEF1.TXT")), QByteArray("definicion 1\r\n"));
    EXPECT_EQ(leer(bib.destino() + QStringLiteral("/DEF2.TXT")), QByteArray("definicion 2\r\n"));
    EXPECT_EQ(leer(bib.destino() + QStringLiteral("/RAIZ.TXT")), QByteArray("raiz\r\n"));
    EXPECT_EQ(QDir(bib.destino()).entryList(QDir::Files).size(), 3) << "no temporary file left";
    // The two ways of writing the server folder end in the same form: "APP347" is shown as
    // "\APP347" and the empty folder as "\".
    EXPECT_TRUE(ventana.historialEstado().contains(QStringLiteral("Recuperando \\APP347 ...")));
    EXPECT_TRUE(ventana.historialEstado().contains(QStringLiteral("Recuperando \\ ...")));
}

TEST(TransferenciaFtp, PackageReplacesMissingFilesAndIsUnpacked)
{
    Biblioteca bib;
    ServidorFtp servidor(bib.servidor.path());
    ASSERT_TRUE(servidor.activo());
    escribir(bib.destino() + QStringLiteral("/DEF2.TXT"), "presente");
    giix::clsFTP ftp;
    ftp.strURL = servidor.url();
    ftp.strUsuario = kUsuario;
    ftp.strPassword = kClave;
    ftp.AgregarArchivo(QStringLiteral("DEF1.TXT"), QStringLiteral("APP347"), bib.destino(), false);
    ftp.AgregarArchivo(QStringLiteral("DEF2.TXT"), QStringLiteral("APP347"), bib.destino(), false);
    ftp.AgregarArchivo(QStringLiteral("APP347_V0100.ZEB"), QStringLiteral("APP347"), bib.destino(), true);
    // Three entries were added and the count is 2, since the package isn't counted.
    EXPECT_EQ(ftp.lngNumArchivos(), 2);
    bool realizado = false;
    kv::CollectionPtr log = kv::Collection::create();
    EXPECT_TRUE(ftp.booRecuperarArchivos(false, realizado, QString(), log));
    EXPECT_TRUE(realizado);
    // The package is fetched in place of the missing file, so DEF1.TXT itself doesn't arrive. The
    // package is kept exactly as the server holds it, without the decoding that single files get.
    EXPECT_FALSE(QFile::exists(bib.destino() + QStringLiteral("/DEF1.TXT")));
    EXPECT_EQ(leer(bib.destino() + QStringLiteral("/APP347_V0100.ZEB")),
              leer(bib.servidor.file(QStringLiteral("APP347/APP347_V0100.ZEB"))));

    giix::clsGesDocZEL ges;
    ges.objInterfaz = std::make_shared<giix::ZipServices>();
    // realizado is handed on from the transfer. The package is unpacked into a folder named after
    // the version, BIB/APP347/V0100, and its members are decoded there.
    EXPECT_TRUE(giix::booGestionarComprimidoBiblioteca(realizado, bib.local.file(QStringLiteral("BIB")),
                                                       QStringLiteral("APP347"), QStringLiteral("V0100"), log, ges))
        << textoLog(log).toStdString();
    EXPECT_EQ(leer(bib.destino() + QStringLiteral("/V0100/DOCS.TXT")), QByteArray("ID;DES\r\n"));
}

TEST(TransferenciaFtp, FailuresKeepTheOldFileAndLeaveTimeStampedLines)
{
    Biblioteca bib;
    ServidorFtp servidor(bib.servidor.path());
    ASSERT_TRUE(servidor.activo());
    // 530 is the FTP reply for a refused login and 550 the one for a file that can't be had. Both
    // are searched for in the window's error lines, so the server's own reply has to get through
    // to them.
    struct Caso {
        const char* nombre;
        QString clave;
        QString archivo;
        const char* texto;
    } casos[] = {
        {"wrong password", QStringLiteral("malo"), QStringLiteral("DEF1.TXT"), "530"},
        {"missing on the server", kClave, QStringLiteral("NOHAY.TXT"), "550"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The local file exists under the requested name and the transfer is forced below, so a
        // failed fetch has something it could spoil.
        escribir(bib.destino() + QLatin1Char('/') + c.archivo, "anterior");
        giix::F_FTP ventana;
        conectar(ventana, servidor, c.clave);
        ventana.AgregarArchivo(c.archivo, QStringLiteral("APP347"), bib.destino(), false);
        bool realizado = false;
        EXPECT_FALSE(ventana.booTransferirArchivos(true, realizado));
        // realizado reports that a transfer was tried, not that it worked.
        EXPECT_TRUE(realizado);
        ASSERT_FALSE(ventana.colErrores().isEmpty());
        for (const QString& l : ventana.colErrores())
            EXPECT_TRUE(kLineaError.match(l).hasMatch()) << l.toStdString();
        EXPECT_TRUE(ventana.colErrores().join('\n').contains(QLatin1String(c.texto)))
            << ventana.colErrores().join('\n').toStdString();
        EXPECT_FALSE(ventana.colErrores().join('\n').contains(c.clave)) << "the password is never logged";
        EXPECT_EQ(leer(bib.destino() + QLatin1Char('/') + c.archivo), QByteArray("anterior"));
    }
}

TEST(TransferenciaFtp, SilentServerTimesOutWhileTheWindowRepaints)
{
    Biblioteca bib;
    ServidorFtp servidor(bib.servidor.path(), true);
    ASSERT_TRUE(servidor.activo());
    escribir(bib.destino() + QStringLiteral("/DEF1.TXT"), "anterior");
    giix::F_FTP ventana;
    ventana.strURL = servidor.url();
    ventana.lngSegundosEspera = 1;
    ventana.AgregarArchivo(QStringLiteral("DEF1.TXT"), QStringLiteral("APP347"), bib.destino(), false);
    ventana.Mostrar();
    int latidos = 0;
    QTimer reloj;
    // The timer fires on this thread, so its ticks show that events are being handled while the
    // transfer waits. One second at 50 ms allows about 20 ticks; asking for more than 3 leaves
    // room for a slow machine.
    QObject::connect(&reloj, &QTimer::timeout, [&] { ++latidos; });
    reloj.start(50);
    bool realizado = false;
    EXPECT_FALSE(ventana.booTransferirArchivos(true, realizado));
    EXPECT_GT(latidos, 3) << "the event loop kept running during the wait";
    ASSERT_FALSE(ventana.colErrores().isEmpty());
    EXPECT_TRUE(ventana.colErrores().first().endsWith(QStringLiteral(" => Tiempo de espera agotado.")));
    EXPECT_TRUE(kLineaError.match(ventana.colErrores().first()).hasMatch());
    EXPECT_EQ(leer(bib.destino() + QStringLiteral("/DEF1.TXT")), QByteArray("anterior"));
}

TEST(TransferenciaFtp, NamesThatLeaveTheirFolderAreRefused)
{
    Biblioteca bib;
    ServidorFtp servidor(bib.servidor.path());
    ASSERT_TRUE(servidor.activo());
    for (const QString& nombre : {QStringLiteral("../../x"), QStringLiteral("A/B"), QStringLiteral("..")}) {
        SCOPED_TRACE(nombre.toStdString());
        giix::F_FTP ventana;
        conectar(ventana, servidor);
        // A good entry goes in ahead of the bad one. The missing DEF1.TXT shows that a refused
        // name stops the whole batch before the first fetch and not only its own file.
        ventana.AgregarArchivo(QStringLiteral("DEF1.TXT"), QStringLiteral("APP347"), bib.destino(), false);
        ventana.AgregarArchivo(nombre, QStringLiteral("APP347"), bib.destino(), false);
        bool realizado = true;
        EXPECT_FALSE(ventana.booTransferirArchivos(false, realizado));
        EXPECT_FALSE(realizado) << "no transfer started";
        EXPECT_FALSE(QFile::exists(bib.destino() + QStringLiteral("/DEF1.TXT")));
    }
}

TEST(TransferenciaFtp, UnreachableServerFallsBackOnTheInstalledModule)
{
    Biblioteca bib;
    kvtest::TempDir cliente;
    // The client folder is a setting shared by the process and points at a temporary folder here,
    // which is why the last line of the test clears it.
    platform::setFolder(platform::Folder::Client, cliente.path());
    // The print module's program lives in MOD/BIN; its parent holds the print library ZEB.
    const QString modulo = cliente.file(QStringLiteral("MOD/BIN/MODULO"));
    QDir().mkpath(cliente.file(QStringLiteral("MOD/ZEB")));
    escribir(cliente.file(QStringLiteral("MOD/ZEB/APP347_V0100.ZEB")), "paquete");
    // The INI entry links the application code to the program's path; starting from that path the
    // fallback finds MOD/ZEB/APP347_V0100.ZEB.
    kun::EscribirINI(cliente.file(QStringLiteral("ZEL.INI")), QStringLiteral("Módulos de impresión"),
                     QStringLiteral("APP347"), modulo);

    // Spaces and lower case in the code don't matter: " app347 " finds the key APP347. An empty
    // code names no module, so the failed transfer stays a failure.
    for (const QString& codigo : {QStringLiteral(" app347 "), QString()}) {
        SCOPED_TRACE(codigo.toStdString());
        // Both rounds share one folder; without this the package copied in the first would make
        // the second look successful.
        QFile::remove(bib.destino() + QStringLiteral("/APP347_V0100.ZEB"));
        giix::clsFTP ftp;
        ftp.strURL = QStringLiteral("127.0.0.1:1");
        ftp.AgregarArchivo(QStringLiteral("DEF1.TXT"), QStringLiteral("APP347"), bib.destino(), false);
        ftp.AgregarArchivo(QStringLiteral("APP347_V0100.ZEB"), QStringLiteral("APP347"), bib.destino(), true);
        giix::EstablecerLogHabilitado(true);
        kv::CollectionPtr log = kv::Collection::create();
        bool realizado = false;
        const bool ok = ftp.booRecuperarArchivos(false, realizado, codigo, log);
        giix::EstablecerLogHabilitado(false);
        EXPECT_TRUE(realizado);
        // The failed connection is logged even in the round where the module supplies the package,
        // so a true result doesn't mean an empty log.
        EXPECT_TRUE(textoLog(log).startsWith(QStringLiteral("[ERR]:[FTP]:"))) << textoLog(log).toStdString();
        EXPECT_EQ(ok, !codigo.isEmpty());
        EXPECT_EQ(QFile::exists(bib.destino() + QStringLiteral("/APP347_V0100.ZEB")), !codigo.isEmpty());
    }
    // The error report holds the transfer window's lines of the last retrieval, CR LF ended; after
    // a new transfer it is written empty.
    {
        giix::clsFTP ftp;
        ftp.strURL = QStringLiteral("127.0.0.1:1");
        ftp.AgregarArchivo(QStringLiteral("DEF1.TXT"), QStringLiteral("APP347"), bib.destino(), false);
        kv::CollectionPtr log;
        bool realizado = false;
        EXPECT_FALSE(ftp.booRecuperarArchivos(false, realizado, QString(), log));
        const QString informe = cliente.file(QStringLiteral("FTP_ERR.TXT"));
        ftp.GuardarInformeErrores(informe);
        const QByteArray texto = leer(informe);
        EXPECT_TRUE(texto.endsWith("\r\n"));
        EXPECT_TRUE(kLineaError.match(QString::fromUtf8(texto.split('\r').first())).hasMatch()) << texto.toStdString();
        ftp.NuevaTransferencia();
        EXPECT_EQ(ftp.lngNumArchivos(), 0);
        ftp.GuardarInformeErrores(informe);
        // Existence is checked before the content, so that an empty report isn't confused with one
        // that was not written.
        EXPECT_TRUE(QFile::exists(informe));
        EXPECT_EQ(leer(informe), QByteArray());
    }
    // An empty library path gives False at once.
    kv::CollectionPtr log;
    giix::clsFTP ftp;
    // Two blanks count as an empty path.
    EXPECT_FALSE(ftp.booLocalizarLibreriaEnProgramaAyuda(QStringLiteral("APP347"), QStringLiteral("  "), log));
    platform::setFolder(platform::Folder::Client, QString());
}
