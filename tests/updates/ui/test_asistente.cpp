// The update manager and wizard against a local HTTP server: silent and visible searches, the
// download with its size, MD5 and signature checks, the kept package checked again before the
// installer starts, no download where no installer is set up, the release step (a pair made by
// firmacin whose public half this test program was built with), the due test and the CheckAuto
// marker.
#include "F_ZEL_FTP.h"
#include "FirmaPaquete.h"
#include "MostrarModal.h"
#include "TablaGESACTS.h"
#include "clsGesActualiz.h"
#include "frmAviso.h"

#include "KUN_FINI.h"
#include "ListView.h"
#include "Screens.h"
#include "ServidorHttp.h"
#include "TestSupport.h"
#include "clsMD5.h"
#include "core/cp1252.h"
#include "platform/Folders.h"

#include "platform/DesktopServices.h"
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QScopeGuard>
#include <QTimer>
#include <functional>
#include "QtMessageBoxHandler.h"
#include "VentanasCentradas.h"
#include <QMainWindow>
#include <QMessageBox>
#include <gtest/gtest.h>

using gdll::F_ZEL_FTP;

namespace {

// Title carried by the wizard's message boxes. kvtest::boxLines puts it before the text with a bar
// between them, as title|text.
const QString kTituloAsistente = QStringLiteral("Orvalko Kontseilua");

// The refusal text in language C; the tests that run in language E spell out their own.
const QString kFirmaNoValida = QStringLiteral("La firma del paquete de actualización no es válida: no se instalará.");

// A throwaway Ed25519 pair: private and public key in PEM.
std::pair<QByteArray, QByteArray> parClaves()
{
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which does not
    // compile in a function that returns a pair.
    QByteArray privada, publica;
    EXPECT_TRUE(gdll::booGenerarParClaves(privada, publica));
    return { privada, publica };
}

// One call of the installer hook, kept as data so that a test can look at the program and its
// arguments without a process being started.
struct Lanzamiento {
    QString programa;
    QStringList argumentos;
};

// Each test gets its own folders, HTTP server and key pair. The test publishes an information file
// in m_remoto, writes an INI with ini, and drives the wizard through asistente; what the wizard
// did is then read from m_lanzados, m_terminar, m_copia, m_abierta and the recorded boxes. The
// trusted key, the data folder and the modal hook are global to the program, so TearDown puts them
// back.
class AsistenteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The private half stays in the fixture to sign what publicar announces; the public half
        // becomes the key the program trusts for this test.
        const auto par = parClaves();
        m_privada = par.first;
        gdll::setClavePublicaActualizaciones(par.second);
        // The log KV10_GDLL.LOG is written to the data folder, so pointing that at a temporary one
        // gives each test a log of its own.
        platform::setFolder(platform::Folder::Data, m_datos.path());
        // The server hands out the files of m_remoto, so whatever a test writes there is what the
        // next download gets. If it does not start, the fatal assertion keeps the test body from
        // running.
        m_servidor = std::make_unique<updtest::ServidorHttp>(m_remoto.path());
        ASSERT_TRUE(m_servidor->activo());
        // The package is 300000 bytes of a pattern that repeats every 251 bytes: byte 0 is 0, byte
        // 1 is 7919 % 251 = 138. The product is taken as unsigned because at the last index it is
        // 2375692081, more than a 32-bit int can hold.
        QByteArray paquete(300000, '\0');
        for (int i = 0; i < paquete.size(); ++i)
            paquete[i] = char((static_cast<unsigned>(i) * 7919u) % 251u);
        m_paquete = m_remoto.write(QStringLiteral("Tercio_10_1_3.pkg"), paquete);
        // Stands in for the start of the installer: it records the call and reports success. A
        // test that needs a failed start replaces it before it opens the wizard.
        gdll::F_ZEL_FTP::fnLanzarInstalador() = [this](const QString& p, const QStringList& a, QString&) {
            m_lanzados.append({ p, a });
            return true;
        };
        // The work folder given to the program is m_trabajo itself, so a test can plant or alter a
        // kept package by writing to Descargas/ through m_trabajo.
        m_carpeta = m_trabajo.path();
    }
    void TearDown() override
    {
        // The hook set by a test refers to that test's local variables, so it must not outlive the
        // test; dialogs run with exec again.
        gdll::fnMostrarModal() = [](QDialog& d) { d.exec(); };
        gdll::setClavePublicaActualizaciones({});
        platform::setFolder(platform::Folder::Data, QString());
    }

    // Publishes the information file; the overrides change lines of [CURRENT VERSION].
    void publicar(const QString& version, const std::function<void(QMap<QString, QString>&)>& cambiar = {})
    {
        // The parts go to APPMAJOR, APPMINOR and APPREVISION in that order. value gives a null
        // string for a part that is not there, and a null value drops its line below: "10.1" would
        // publish no APPREVISION.
        const QStringList v = version.split(QLatin1Char('.'));
        giix::clsMD5 md5;
        // Size, MD5 value and signature are worked out from the package as it stands on disk at
        // this call, so a test that changes the served file must do so before publishing if the
        // announced values are to match it.
        QMap<QString, QString> claves { { QStringLiteral("CHECK"), QStringLiteral("2352") },
            { QStringLiteral("APPMAJOR"), v.value(0) }, { QStringLiteral("APPMINOR"), v.value(1) },
            { QStringLiteral("APPREVISION"), v.value(2) },
            { QStringLiteral("FILE"), m_servidor->url(QStringLiteral("Tercio_10_1_3.pkg")) },
            { QStringLiteral("SIZE"), QString::number(QFileInfo(m_paquete).size()) },
            { QStringLiteral("CONTROL"), md5.DigestFileToHexStr(m_paquete, 0) },
            { QStringLiteral("DATE"), QStringLiteral("15/01/2011") },
            { QStringLiteral("SIGNATURE"), gdll::strFirmar(m_paquete, m_privada) } };
        // The override runs last, so it wins over the computed values. Setting a key to QString()
        // takes its line out of the file, whereas an empty but non-null string would leave "KEY="
        // in it.
        if (cambiar)
            cambiar(claves);
        QString texto = QStringLiteral("[CURRENT VERSION]\r\n");
        for (auto it = claves.cbegin(); it != claves.cend(); ++it)
            if (!it.value().isNull())
                texto += it.key() + QLatin1Char('=') + it.value() + QStringLiteral("\r\n");
        // The release notes come in one section per language, and the wizard shows the one of its
        // own language. The text has accented letters, so the file is written in code page 1252
        // and not in UTF-8.
        texto += QStringLiteral(
            "[INF/C]\r\nNovedades de la versión:\r\n- Validación nueva\r\n[INF/E]\r\nBertsioaren berrikuntzak:\r\n");
        m_remoto.write(QStringLiteral("ACT347.TXT"), cp1252::encode(texto));
    }
    // Writes the INI afresh, so nothing a former run saved there carries over into the next. extra
    // is added after the keys of [GesAct] and so has to open with a section header of its own, or
    // its keys would land in [GesAct].
    QString ini(const QByteArray& extra = {})
    {
        return m_trabajo.write(QStringLiteral("TERCIO_2010.INI"),
            "[GesAct]\r\nArchivo=" + m_servidor->url(QStringLiteral("ACT347.TXT")).toUtf8()
                + "\r\nInstalador=/usr/bin/instalar-tercio --silencioso\r\n" + extra);
    }
    // Reads a key of [Actualizacion], with <no> as the answer when the key is not in the file.
    QString leer(const QString& fichero, const char* clave)
    {
        return kun::strLeerINI(
            kv::Variant(fichero), QStringLiteral("Actualizacion"), QString::fromLatin1(clave), QStringLiteral("<no>"));
    }
    // Runs the wizard from the help menu, driven by the body.
    void asistente(
        const QString& fichero, qint32 major, qint32 minor, qint32 rev, const std::function<void(F_ZEL_FTP&)>& cuerpo)
    {
        // The wizard is shown and not executed, so cuerpo runs straight through and its clicks do
        // the work. The hook holds references to this call's arguments and is good just until the
        // call returns. The cast to a reference throws if some other dialog is opened. A failed
        // ASSERT inside cuerpo leaves cuerpo alone: the lines after it, and the rest of the test
        // after asistente, still run.
        gdll::fnMostrarModal() = [&](QDialog& d) {
            auto& w = dynamic_cast<F_ZEL_FTP&>(d);
            w.show();
            cuerpo(w);
            // Taken before the close below, so that m_abierta tells a wizard that closed itself
            // from one the helper had to close.
            m_abierta = w.isVisible();
            w.close();
        };
        gdll::clsGesActualiz g;
        g.GestionarActualizaciones(false, m_idioma, fichero, major, minor, rev, m_carpeta, m_terminar, m_copia);
    }
    // The same button leads on from steps 1 and 2 and, at step 3, where it reads "Actuali&zar",
    // starts the installer. The click returns when its handler has ended, so a download or check
    // started by it is over by then.
    static void siguiente(F_ZEL_FTP& w) { QTest::mouseClick(w.cmd(1), Qt::LeftButton); }

    // The folders are declared before the server, and members are destroyed in reverse order, so
    // the server goes before the folder it serves is removed.
    kvtest::TempDir m_remoto, m_trabajo, m_datos;
    std::unique_ptr<updtest::ServidorHttp> m_servidor;
    QByteArray m_privada;
    QString m_paquete;
    QString m_carpeta;
    QList<Lanzamiento> m_lanzados;
    QString m_idioma = QStringLiteral("C");
    bool m_abierta = false, m_terminar = false, m_copia = false;
};

} // namespace

TEST_F(AsistenteTest, SilentSearchFindsANewerVersion)
{
    publicar(QStringLiteral("10.1.3"));
    // With Periodo=0 a search is due even on the day of the last one. The second search below
    // needs that, since the first one has just written today's date into the INI.
    const QString fichero = ini("[Actualizacion]\r\nAutomatica=S\r\nPeriodo=0\r\n");
    gdll::clsGesActualiz g;
    bool hay = false;
    QString mensaje;
    g.ComprobarActualizaciones(false, QStringLiteral("C"), fichero, 10, 1, 2, m_carpeta, hay, mensaje);
    EXPECT_TRUE(hay);
    EXPECT_EQ(mensaje,
        QStringLiteral("Tiene disponible una nueva versión de la aplicación\r\n\r\nVersión: 10.1.3\r\n\r\nFecha de "
                       "publicación: 15/01/2011\r\n\r\n¿Desea acceder al módulo de búsqueda y descarga de "
                       "actualizaciones?"));
    // A silent search puts its news in mensaje and leaves it to the caller to show; no box may
    // open.
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(leer(fichero, "CheckAuto"), QStringLiteral("S"));
    EXPECT_EQ(leer(fichero, "FechaUltimaComprobacion"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The local copy of the information file is kept in the download folder.
    EXPECT_TRUE(QFile::exists(m_carpeta + QStringLiteral("/Descargas/ACT347.TXT")));
    // The same version: no news, but the composed message all the same.
    g.ComprobarActualizaciones(false, QStringLiteral("C"), fichero, 10, 1, 3, m_carpeta, hay, mensaje);
    EXPECT_FALSE(hay);
    EXPECT_TRUE(
        mensaje.startsWith(QStringLiteral("Tiene disponible una nueva versión de la aplicación\r\n\r\n\r\n\r\n")));
}

TEST_F(AsistenteTest, SilentSearchWithoutServerWritesTwoLogLinesOnly)
{
    // The address is a loopback port where no server of this test listens, so the download of the
    // information file fails at once and no outside network is touched.
    const QString fichero = m_trabajo.write(QStringLiteral("TERCIO_2010.INI"),
        "[GesAct]\r\nArchivo=http://127.0.0.1:1/"
        "ACT347.TXT\r\n[Actualizacion]\r\nAutomatica=S\r\nFechaUltimaComprobacion=x\r\n");
    gdll::clsGesActualiz g;
    // hay starts as true so that the false expected below must have been written by the call.
    bool hay = true;
    QString mensaje;
    g.ComprobarActualizaciones(false, QStringLiteral("C"), fichero, 10, 1, 2, m_carpeta, hay, mensaje);
    EXPECT_FALSE(hay);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // A failed search does not count as one: the date stays as it was, here the unparsable x, so
    // the next start tries again.
    EXPECT_EQ(leer(fichero, "FechaUltimaComprobacion"), QStringLiteral("x"));
    const QString log = QString::fromUtf8(kvtest::readAll(m_datos.file(QStringLiteral("KV10_GDLL.LOG"))));
    EXPECT_TRUE(log.contains(QStringLiteral("Error en Descarga del archivo de Actualizaciones\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral(" en estado 5\r\n")));
}

TEST_F(AsistenteTest, VisibleSearchSameAndOlderVersions)
{
    // The parts are compared from the major down. In the second case 10.2.0 is installed and
    // 10.1.9 published: the minor part 2 against 1 decides, although the revision 0 is lower than
    // 9.
    const struct {
        const char* publicada;
        qint32 major, minor, rev;
        QString caja;
    } casos[] = {
        { "10.1.3", 10, 1, 3,
            QStringLiteral("Su aplicación ya está actualizada con la última versión. (v10.1.3 15/01/2011 )") },
        { "10.1.9", 10, 2, 0, QStringLiteral("Su aplicación tiene una versión superior a la disponible en Internet.") },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.publicada);
        // The recorder of boxes is shared by the whole program, so it is emptied before each case
        // for the count of 1 below to hold.
        kvtest::boxes().clear();
        publicar(QString::fromLatin1(k.publicada));
        asistente(ini(), k.major, k.minor, k.rev, [&](F_ZEL_FTP& w) {
            EXPECT_FALSE(w.cmd(0)->isEnabled());
            siguiente(w);
            // With nothing newer to fetch the wizard tells so in a box and stays on step 1.
            EXPECT_EQ(w.intPaso(), 1);
        });
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, k.caja);
        EXPECT_EQ(kvtest::boxes().last().title, kTituloAsistente);
        EXPECT_FALSE(m_terminar);
    }
}

TEST_F(AsistenteTest, WalksTheThreeStepsAndStartsTheInstallerOnce)
{
    publicar(QStringLiteral("10.1.3"));
    const QString kept = m_carpeta + QStringLiteral("/Descargas/Tercio_10_1_3.pkg");
    asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
        EXPECT_EQ(w.lblPaso()->text(), QStringLiteral("1/3"));
        EXPECT_EQ(w.cmd(1)->text(), QStringLiteral("Si&guiente"));
        EXPECT_EQ(w.cmdSalir()->text(), QStringLiteral("&Salir"));
        EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_ZEL_FTP_1")));
        siguiente(w);
        ASSERT_EQ(w.intPaso(), 2);
        // The CR LF pairs of the file come out of the text widget as single line feeds, and the
        // line break that ended the section is gone.
        EXPECT_EQ(w.txtVersion()->toPlainText(), QStringLiteral("Novedades de la versión:\n- Validación nueva"));
        EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_ZEL_FTP_2")));
        siguiente(w);
        ASSERT_EQ(w.intPaso(), 3);
        // Step 3 is reached with the package already on disk, equal byte for byte to the one
        // served.
        EXPECT_EQ(kvtest::readAll(kept), kvtest::readAll(m_paquete));
        EXPECT_EQ(w.cmd(1)->text(), QStringLiteral("Actuali&zar"));
        // The rows are numbered from 1, so item(6) is the last of six. Row 4 carries the download
        // folder as its tag, the value that a double click on it opens.
        ASSERT_EQ(w.lvDetalles()->itemCount(), 6);
        EXPECT_EQ(w.lvDetalles()->item(3)->text(2), QStringLiteral("Tercio_10_1_3.pkg"));
        EXPECT_TRUE(w.lvDetalles()->item(3)->bold());
        EXPECT_EQ(w.lvDetalles()->item(4)->text(2), m_carpeta + QStringLiteral("/Descargas/"));
        EXPECT_EQ(w.lvDetalles()->item(4)->tag(), m_carpeta + QStringLiteral("/Descargas/"));
        EXPECT_EQ(w.lvDetalles()->item(6)->tag(), QString());
        EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_ZEL_FTP_3")));
        // Reaching step 3 starts nothing by itself; it takes one more press of the button.
        EXPECT_TRUE(m_lanzados.isEmpty());
        siguiente(w);
    });
    EXPECT_FALSE(m_abierta);
    // The wizard closes and asks the caller to end the program, so that the installer can go to
    // work on it.
    EXPECT_TRUE(m_terminar);
    ASSERT_EQ(m_lanzados.size(), 1);
    EXPECT_EQ(m_lanzados.first().programa, QStringLiteral("/usr/bin/instalar-tercio"));
    // The Instalador value is split into program and arguments, and the path of the kept package
    // is added as the last one: "/usr/bin/instalar-tercio --silencioso" runs with --silencioso and
    // then the package.
    EXPECT_EQ(m_lanzados.first().argumentos, (QStringList { QStringLiteral("--silencioso"), kept }));
    // The only box was the note on the length of the download.
    EXPECT_EQ(kvtest::boxLines(),
        (QStringList { kTituloAsistente
            + QStringLiteral("|Dependiendo del tamaño de la actualización y de la velocidad de la "
                             "conexión, el proceso puede durar varios minutos.") }));
    // The log of the run sits in the per-user data folder.
    EXPECT_TRUE(QString::fromUtf8(kvtest::readAll(m_datos.file(QStringLiteral("KV10_GDLL.LOG"))))
                    .contains(QStringLiteral("     Carpeta Trabajo : ") + m_carpeta));
}

TEST_F(AsistenteTest, BadPackagesNeverReachTheInstaller)
{
    // The private half of a second pair: it makes a well-formed signature that the trusted public
    // key does not match.
    const QByteArray otraClave = parClaves().first;
    // Each case spoils one announced value and leaves the rest right, so the text of the box tells
    // which check spoke. The size says 299999 for 300000 bytes; the MD5 value is compared with
    // regard to case, so its lower-case form is refused; a null value removes the line altogether,
    // and an absent CONTROL or SIGNATURE is refused like a wrong one.
    const struct {
        const char* nombre;
        std::function<void(QMap<QString, QString>&)> cambio;
        QString caja;
    } casos[] = {
        { "wrong size", [](QMap<QString, QString>& c) { c[QStringLiteral("SIZE")] = QStringLiteral("299999"); },
            QStringLiteral("Tamaño del archivo Incorrecto.") },
        { "lower-case control",
            [](QMap<QString, QString>& c) { c[QStringLiteral("CONTROL")] = c[QStringLiteral("CONTROL")].toLower(); },
            QStringLiteral("El archivo de actualizaciones no se descargó correctamente.") },
        { "no control", [](QMap<QString, QString>& c) { c[QStringLiteral("CONTROL")] = QString(); },
            QStringLiteral("El archivo de actualizaciones no se descargó correctamente.") },
        { "no signature", [](QMap<QString, QString>& c) { c[QStringLiteral("SIGNATURE")] = QString(); },
            kFirmaNoValida },
        { "signed by another key",
            [&](QMap<QString, QString>& c) { c[QStringLiteral("SIGNATURE")] = gdll::strFirmar(m_paquete, otraClave); },
            kFirmaNoValida },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        kvtest::boxes().clear();
        publicar(QStringLiteral("10.1.3"), k.cambio);
        asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
            siguiente(w);
            ASSERT_EQ(w.intPaso(), 2);
            siguiente(w);
            // The step stays at 2: the second press downloads and checks, and a refusal does not
            // lead on to step 3.
            EXPECT_EQ(w.intPaso(), 2);
        });
        EXPECT_EQ(kvtest::boxes().last().text, k.caja);
        // A refused package is deleted as well, so no later run can find it among the kept ones.
        EXPECT_FALSE(QFile::exists(m_carpeta + QStringLiteral("/Descargas/Tercio_10_1_3.pkg")));
        EXPECT_TRUE(m_lanzados.isEmpty());
        EXPECT_FALSE(m_terminar);
    }
}

TEST_F(AsistenteTest, AKeptFileChangedAfterDownloadIsRefused)
{
    publicar(QStringLiteral("10.1.3"));
    const QString kept = m_carpeta + QStringLiteral("/Descargas/Tercio_10_1_3.pkg");
    asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
        siguiente(w);
        siguiente(w);
        ASSERT_EQ(w.intPaso(), 3);
        // Another user of the shared folder swaps the package for one of the same size.
        QByteArray cambiado = kvtest::readAll(kept);
        // An exclusive or with a non-zero value is sure to change the byte: byte 1000 of the
        // pattern is 201 and becomes 156. The length stays the same, which leaves the MD5 value to
        // show the change.
        cambiado[1000] = char(cambiado[1000] ^ 0x55);
        m_trabajo.write(QStringLiteral("Descargas/Tercio_10_1_3.pkg"), cambiado);
        siguiente(w);
        // The package was good when step 3 opened, so this refusal comes from a check made again
        // at the press that would start the installer. The wizard stays open on step 3.
        EXPECT_EQ(w.intPaso(), 3);
        EXPECT_TRUE(w.isVisible());
    });
    EXPECT_TRUE(m_lanzados.isEmpty());
    EXPECT_FALSE(m_terminar);
    EXPECT_EQ(
        kvtest::boxes().last().text, QStringLiteral("El archivo de actualizaciones no se descargó correctamente."));
    // A changed kept file is not offered again.
    EXPECT_FALSE(QFile::exists(kept));
}

TEST_F(AsistenteTest, AKeptFileIsCheckedLikeAFreshOne)
{
    publicar(QStringLiteral("10.1.3"));
    // The served package stays right and just the copy planted in the download folder is wrong.
    // Byte 5 of the pattern is 188 and 'X' is 88, so the content does change.
    QByteArray falso = kvtest::readAll(m_paquete);
    falso[5] = 'X';
    m_trabajo.write(QStringLiteral("Descargas/Tercio_10_1_3.pkg"), falso);
    asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
        siguiente(w);
        siguiente(w);
        // Had the wizard fetched a fresh copy it would be on step 3. Staying on step 2 shows that
        // it took the kept file, checked it and refused it.
        EXPECT_EQ(w.intPaso(), 2);
    });
    EXPECT_FALSE(QFile::exists(m_carpeta + QStringLiteral("/Descargas/Tercio_10_1_3.pkg")));
    EXPECT_TRUE(m_lanzados.isEmpty());
}

TEST_F(AsistenteTest, AnInstallerThatDoesNotStartKeepsTheWizardOpen)
{
    publicar(QStringLiteral("10.1.3"));
    // Replaces the recording hook of SetUp with one that fails. The text it puts in error is what
    // the wizard must show in its box.
    gdll::F_ZEL_FTP::fnLanzarInstalador() = [&](const QString&, const QStringList&, QString& error) {
        error = QStringLiteral("no arranca");
        return false;
    };
    asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
        siguiente(w);
        siguiente(w);
        ASSERT_EQ(w.intPaso(), 3);
        siguiente(w);
        // A failed start is no reason to end the program: the wizard stays on step 3 with its exit
        // button enabled, and m_terminar stays false.
        EXPECT_EQ(w.intPaso(), 3);
        EXPECT_TRUE(w.cmdSalir()->isEnabled());
    });
    EXPECT_TRUE(m_abierta);
    EXPECT_FALSE(m_terminar);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("no arranca"));
}

TEST_F(AsistenteTest, WithoutAnInstallerNothingIsDownloadedAndTheWizardSaysWhy)
{
    publicar(QStringLiteral("10.1.3"));
    const struct {
        const char* idioma;
        QString caja;
    } casos[] = {
        { "C",
            QStringLiteral("La instalación de actualizaciones no está configurada en este equipo (no se ha indicado el "
                           "programa de instalación), por lo que la actualización no se descargará.") },
        { "E",
            QStringLiteral("Egunerapenen instalazioa ez dago konfiguratuta ordenagailu honetan (ez da "
                           "instalazio-programarik adierazi); beraz, egunerapena ez da deskargatuko.") },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.idioma);
        kvtest::boxes().clear();
        m_idioma = QString::fromLatin1(k.idioma);
        // The shipped settings: an empty installer key.
        const QString fichero = ini();
        // ini writes an installer command, so the key is emptied after it and before the wizard
        // reads the file.
        kun::EscribirINI(fichero, QStringLiteral("GesAct"), QStringLiteral("Instalador"), QString());
        asistente(fichero, 10, 1, 2, [&](F_ZEL_FTP& w) {
            siguiente(w);
            ASSERT_EQ(w.intPaso(), 2);
            siguiente(w);
            // The second press stops before the download, since a package that no program could
            // install is of no use. The search of step 1 works as usual.
            EXPECT_EQ(w.intPaso(), 2);
            EXPECT_TRUE(w.cmdSalir()->isEnabled());
            if (m_idioma == QLatin1String("E")) {
                EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_ZEL_FTP_2_E")));
            }
        });
        EXPECT_TRUE(m_abierta);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, k.caja);
        EXPECT_EQ(kvtest::boxes().last().title, kTituloAsistente);
        // The information file was fetched, the package never.
        EXPECT_FALSE(m_servidor->peticiones().contains(QStringLiteral("/Tercio_10_1_3.pkg")));
        EXPECT_FALSE(QFile::exists(m_carpeta + QStringLiteral("/Descargas/Tercio_10_1_3.pkg")));
        EXPECT_TRUE(m_lanzados.isEmpty());
        EXPECT_FALSE(m_terminar);
    }
}

TEST_F(AsistenteTest, APackageWithOneByteChangedIsRefusedForItsSignatureInBothLanguages)
{
    // Whoever changed the package also wrote its size and MD5 value into the information file: only
    // the signature, made over the original, tells.
    const QByteArray original = kvtest::readAll(m_paquete);
    // The order counts: the signature is made while m_paquete still holds the original. The write
    // below puts the changed bytes in that same file, and publicar then works out SIZE and CONTROL
    // from them.
    const QString firma = gdll::strFirmar(m_paquete, m_privada);
    QByteArray cambiado = original;
    // One bit of one byte differs: byte 12345 goes from 73 to 72.
    cambiado[12345] = char(cambiado[12345] ^ 0x01);
    m_remoto.write(QStringLiteral("Tercio_10_1_3.pkg"), cambiado);
    const struct {
        const char* idioma;
        QString firma, tamano;
    } casos[] = {
        { "C", kFirmaNoValida, QStringLiteral("Tamaño del archivo Incorrecto.") },
        { "E", QStringLiteral("Eguneratze-paketearen sinadura ez da baliozkoa: ez da instalatuko."),
            QStringLiteral("Fitxategiaren tamaina okerra da.") },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.idioma);
        m_idioma = QString::fromLatin1(k.idioma);
        // The size announced: right (only the signature tells), one byte more (the wizard's own
        // check after the download), one byte less (the download stops at that bound): the two
        // size faults are told by one text, in the wizard's language.
        for (const int desvio : { 0, 1, -1 }) {
            // For 300000 bytes the three passes announce 300000, 300001 and 299999.
            SCOPED_TRACE(desvio);
            const bool tamanoMal = desvio != 0;
            kvtest::boxes().clear();
            // The signature of the original replaces the one publicar has just made over the
            // changed file with the trusted key, which would have been accepted. With desvio 0 the
            // computed SIZE is left as it is.
            publicar(QStringLiteral("10.1.3"), [&](QMap<QString, QString>& c) {
                c[QStringLiteral("SIGNATURE")] = firma;
                if (tamanoMal)
                    c[QStringLiteral("SIZE")] = QString::number(cambiado.size() + desvio);
            });
            asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
                siguiente(w);
                ASSERT_EQ(w.intPaso(), 2);
                siguiente(w);
                EXPECT_EQ(w.intPaso(), 2);
            });
            EXPECT_EQ(kvtest::boxes().last().text, tamanoMal ? k.tamano : k.firma);
            EXPECT_EQ(kvtest::boxes().last().title, kTituloAsistente);
            EXPECT_FALSE(QFile::exists(m_carpeta + QStringLiteral("/Descargas/Tercio_10_1_3.pkg")));
            EXPECT_TRUE(m_lanzados.isEmpty());
        }
    }
}

TEST_F(AsistenteTest, BackupButtonClosesAndAsksForACopy)
{
    // Nothing is published here: the backup button works on step 1, before any search. It closes
    // the wizard and reports through m_copia, not through m_terminar.
    asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) { QTest::mouseClick(w.cmd(2), Qt::LeftButton); });
    EXPECT_FALSE(m_abierta);
    EXPECT_TRUE(m_copia);
    EXPECT_FALSE(m_terminar);
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(
        QStringLiteral("Recuerde que una vez haya realizado la copia de seguridad")));
}

TEST(F_ZEL_FTP, IntegrityCheckOfAMillionBytesChangesTheStatus13Times)
{
    kvtest::TempDir dir;
    const QString f = dir.write(QStringLiteral("a.bin"), QByteArray(1000000, 'a'));
    // The form is used without the manager that otherwise opens it, so the test gives it the
    // message object and loads the texts itself. Without them the status line would have no text
    // to show.
    F_ZEL_FTP w;
    w.objGesMsg = std::make_shared<gdll::clsGesMsgDll>();
    gdll::CargarMensajesGESACTS(*w.objGesMsg);
    // The counter is read first and subtracted afterwards, so status texts shown before the digest
    // do not count.
    const int antes = w.intEstadosMostrados();
    const QString md5 = w.strDigestoMD5(f);
    // An MD5 digest has 16 bytes, written as 32 hexadecimal digits.
    EXPECT_EQ(md5.size(), 32);
    EXPECT_EQ(w.intEstadosMostrados() - antes, 13);
    EXPECT_TRUE(
        w.lblStatus()->text().startsWith(QStringLiteral("Comprobando la integridad del archivo descargado ... ")));
}

TEST(clsGesActualiz, DueTest)
{
    // The test hands in its own date for today, so the result does not depend on the day it runs.
    const QDate hoy(2011, 3, 15);
    // What counts is the distance in days, ahead or behind, against the period. With 15/03/2011 as
    // today and a period of 7, a last search on 09/03 (6 days) is not due and one on 08/03 (7
    // days) is. A date ahead, as after a clock was set back, waits at 18/03 (3 days) but is due at
    // 25/03 (10 days). A period of zero or less is due at once.
    const struct {
        int periodo;
        int dias; // last search this many days before today (negative: ahead)
        bool pendiente;
    } casos[]
        = { { 7, 6, false }, { 7, 7, true }, { 7, -3, false }, { 7, -10, true }, { 0, 0, true }, { -1, 0, true } };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.dias);
        gdll::clsGesActualiz g;
        g.lngPeriodo = k.periodo;
        g.strUltimaF = hoy.addDays(-k.dias).toString(QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(g.booBusquedaPendiente(hoy), k.pendiente);
    }
    gdll::clsGesActualiz g;
    g.lngPeriodo = 7;
    // Without a readable last date there is no distance to measure, and the search counts as due.
    g.strUltimaF = QString();
    EXPECT_TRUE(g.booBusquedaPendiente(hoy));
}

TEST_F(AsistenteTest, MarkerNShowsTheWarningAndSwitchingOffSearchesNothing)
{
    publicar(QStringLiteral("10.1.3"));
    // The search would be due with these settings, but the marker n, read without regard to case,
    // brings up the warning first.
    const QString fichero = ini("[Actualizacion]\r\nAutomatica=S\r\nPeriodo=0\r\nCheckAuto=n\r\n");
    int mostrados = 0;
    // In this test the dialog that opens is the warning and not the wizard; the cast throws if it
    // is any other. The counter proves that it opened, since without a dialog none of the checks
    // inside would run.
    gdll::fnMostrarModal() = [&](QDialog& d) {
        auto& a = dynamic_cast<gdll::frmAviso&>(d);
        a.show();
        ++mostrados;
        EXPECT_TRUE(a.opt(0)->isChecked());
        EXPECT_EQ(a.windowTitle(), QStringLiteral("Gestión de actualizaciones"));
        EXPECT_EQ(a.cmdAceptar()->text(), QStringLiteral("&Aceptar"));
        EXPECT_TRUE(kvtest::saveScreen(a, QStringLiteral("frmAviso")));
        // The second option switches the automatic search off. Pressing the button with it chosen
        // writes Automatica=N and ends the call without a search.
        a.opt(1)->setChecked(true);
        QTest::mouseClick(a.cmdAceptar(), Qt::LeftButton);
    };
    gdll::clsGesActualiz g;
    bool hay = true;
    QString mensaje = QStringLiteral("x");
    g.ComprobarActualizaciones(false, QStringLiteral("C"), fichero, 10, 1, 2, m_carpeta, hay, mensaje);
    EXPECT_EQ(mostrados, 1);
    EXPECT_FALSE(hay);
    // Both results start with other values, so the call has to clear them even when it does not
    // search.
    EXPECT_EQ(mensaje, QString());
    EXPECT_EQ(leer(fichero, "Automatica"), QStringLiteral("N"));
    // The marker keeps its lower-case n, which shows that this path did not write it again.
    EXPECT_EQ(leer(fichero, "CheckAuto"), QStringLiteral("n"));
    EXPECT_FALSE(QFile::exists(m_carpeta + QStringLiteral("/Descargas/ACT347.TXT")));

    // Closing the warning retries the search, which then ends the marker.
    kun::EscribirINI(fichero, QStringLiteral("Actualizacion"), QStringLiteral("Automatica"), QStringLiteral("S"));
    // The first call left Automatica=N in the INI, so it had to be set to S again or this call
    // would end before it looked at the marker. Closing the warning without pressing its button
    // changes no setting and lets the search go on.
    gdll::fnMostrarModal() = [&](QDialog& d) {
        d.show();
        d.close();
    };
    g.ComprobarActualizaciones(false, QStringLiteral("C"), fichero, 10, 1, 2, m_carpeta, hay, mensaje);
    EXPECT_TRUE(hay);
    // A search that comes to its end writes S, so the next start shows no warning.
    EXPECT_EQ(leer(fichero, "CheckAuto"), QStringLiteral("S"));
}

TEST_F(AsistenteTest, NotDueOrOffSearchesNothing)
{
    publicar(QStringLiteral("10.1.3"));
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Three ways of having nothing to do: switched off, no Automatica key, which counts as off,
    // and switched on but last searched today, 0 days against a period of 7.
    for (const QByteArray& actualizacion : { QByteArray("Automatica=N\r\n"), QByteArray(),
             "Automatica=S\r\nPeriodo=7\r\nFechaUltimaComprobacion=" + hoy.toUtf8() + "\r\n" }) {
        SCOPED_TRACE(actualizacion.toStdString());
        const QString fichero = ini("[Actualizacion]\r\n" + actualizacion);
        gdll::clsGesActualiz g;
        bool hay = true;
        QString mensaje = QStringLiteral("x");
        g.ComprobarActualizaciones(false, QStringLiteral("C"), fichero, 10, 1, 2, m_carpeta, hay, mensaje);
        EXPECT_FALSE(hay);
        EXPECT_EQ(mensaje, QString());
        // The marker is not in the file at all, so the call gave up before it began a search.
        EXPECT_EQ(leer(fichero, "CheckAuto"), QStringLiteral("<no>"));
    }
}

TEST_F(AsistenteTest, CancelDuringTheDownloadStaysOnStep2AndTheFolderRowOpensTheFolder)
{
    publicar(QStringLiteral("10.1.3"));
    // Takes the place of the desktop and records the addresses it is asked to open, so no file
    // manager starts during the test.
    auto escritorio = std::make_shared<platform::DesktopServicesRecorder>();
    auto anterior = platform::setDesktopServices(escritorio);
    asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
        siguiente(w);
        ASSERT_EQ(w.intPaso(), 2);
        // The exit button turns into the cancel button while the download runs.
        QTimer vigia;
        // The flag is raised before the close and the click, because either may run the event loop
        // and let the timer fire again inside this handler. It also limits the test to one
        // cancellation.
        bool pulsado = false;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (!pulsado && w.cmdSalir()->isEnabled() && w.cmdSalir()->text() == QStringLiteral("&Cancelar")) {
                pulsado = true;
                w.close(); // refused while the download runs
                w.cmdSalir()->click();
            }
        });
        // A timer of 0 ms fires whenever the event loop has nothing else to do. The click on the
        // next line does not return until the download ends, so this is how the test gets to act
        // while it runs.
        vigia.start(0);
        kvtest::boxes().clear();
        // The answers are used up in the order in which the boxes open, so they must be queued in
        // that order and before the click.
        kvtest::boxes().pushAnswer(platform::vbOK); // note on the length of the download
        kvtest::boxes().pushAnswer(platform::vbYes); // yes, cancel it
        siguiente(w);
        // The watch has to stop here, before the second try.
        vigia.stop();
        EXPECT_TRUE(pulsado);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.intPaso(), 2);
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Descarga cancelada por el usuario"));
        // Downloaded properly the second time; the folder row opens the download folder.
        siguiente(w);
        ASSERT_EQ(w.intPaso(), 3);
        // The signal is sent by hand for row 4, which has the folder as its tag, and then for row
        // 1. The single request expected below shows that row 1 opens nothing.
        emit w.lvDetalles()->itemDoubleClicked(w.lvDetalles()->item(4), 0);
        emit w.lvDetalles()->itemDoubleClicked(w.lvDetalles()->item(1), 0);
    });
    // The real services come back before the ASSERT below, which would leave the test early on a
    // failure.
    platform::setDesktopServices(anterior);
    EXPECT_TRUE(m_lanzados.isEmpty());
    ASSERT_EQ(escritorio->requests().size(), 1);
    EXPECT_EQ(escritorio->requests().first().toLocalFile(), m_carpeta + QStringLiteral("/Descargas/"));
}

TEST_F(AsistenteTest, DownloadStatusShowsMegabytesWithTheLocaleSeparators)
{
    publicar(QStringLiteral("10.1.3"));
    // A default-constructed QLocale is the current default, kept here to be put back after the
    // run.
    const QLocale anterior;
    // Spanish writes the decimals with a comma. The default is set before the wizard opens, so
    // that the sizes it formats follow it on whatever machine the test runs.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QStringList textos;
    asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
        siguiente(w);
        QTimer vigia;
        // The status line changes many times during the download; each text that differs from the
        // one before is added, so the list holds the sequence without repeats.
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (textos.isEmpty() || textos.last() != w.lblStatus()->text())
                textos << w.lblStatus()->text();
        });
        vigia.start(0);
        siguiente(w);
        vigia.stop();
        EXPECT_EQ(w.intPaso(), 3);
    });
    QLocale::setDefault(anterior);
    // 300000 bytes / 1048576 = 0.286, shown as 0,29 with two decimals. The amount so far depends
    // on the moment, so the pattern leaves its decimals open.
    const QRegularExpression descarga(QStringLiteral("^Descargando archivo \\.\\.\\. 0,\\d\\d / 0,29 Mb$"));
    EXPECT_FALSE(textos.filter(descarga).isEmpty()) << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("Iniciando descarga del archivo ...")));
}

TEST_F(AsistenteTest, CancellingTheIntegrityCheckStaysOnStep2WithoutABox)
{
    publicar(QStringLiteral("10.1.3"));
    asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
        siguiente(w);
        QTimer vigia;
        bool pulsado = false;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            // The exit button is also enabled while the download runs. Waiting for the status text
            // of the integrity check makes the click fall in that phase and not in the earlier
            // one.
            if (!pulsado && w.cmdSalir()->isEnabled()
                && w.lblStatus()->text().startsWith(QStringLiteral("Comprobando la integridad"))) {
                pulsado = true;
                w.cmdSalir()->click();
            }
        });
        vigia.start(0);
        kvtest::boxes().clear();
        kvtest::boxes().pushAnswer(platform::vbOK);
        kvtest::boxes().pushAnswer(platform::vbYes);
        siguiente(w);
        vigia.stop();
        EXPECT_TRUE(pulsado);
        EXPECT_EQ(w.intPaso(), 2);
    });
    // Two boxes in all: the note on the length of the download and the question. Unlike a
    // cancelled download, a cancelled check closes without a further box, so the question is the
    // last one.
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().text,
        QStringLiteral("¿Desea cancelar el proceso de comprobación de la integridad del archivo?"));
    // The download itself was complete, but a package whose check was broken off is not kept.
    EXPECT_FALSE(QFile::exists(m_carpeta + QStringLiteral("/Descargas/Tercio_10_1_3.pkg")));
    EXPECT_TRUE(m_lanzados.isEmpty());
}

namespace {

// The release step as the README gives it, with firmacin: runs it and gives back its exit code and
// what it printed.
int firmacin(const QStringList& argumentos, QByteArray* salida = nullptr)
{
    QProcess p;
    p.start(kvtest::buildDir() + QStringLiteral("/bin/firmacin"), argumentos);
    // Waits up to 30 seconds. The result is also false when the program could not be started, so
    // -1 means that there is no exit code to trust, apart from the 1 that firmacin itself gives on
    // a refusal.
    if (!p.waitForFinished(30000))
        return -1;
    if (salida)
        *salida = p.readAllStandardOutput();
    // After a crash exitCode says nothing useful, so that case gives -1 too.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The [CURRENT VERSION] lines firmacin prints for a package signed with a private key.
QMap<QString, QString> lineasFirmadas(const QString& clave, const QString& paquete)
{
    QByteArray salida;
    EXPECT_EQ(firmacin({ clave, paquete }, &salida), 0);
    QMap<QString, QString> lineas;
    // Lines without an equals sign, or with nothing before it, are passed over. The cut is made at
    // the first one, so a value that holds the sign itself stays whole: "A=b=" gives A and "b=".
    // Trimming takes off a carriage return at the end.
    for (const QByteArray& l : salida.split('\n')) {
        const QString t = QString::fromLatin1(l).trimmed();
        const qsizetype igual = t.indexOf(QLatin1Char('='));
        if (igual > 0)
            lineas.insert(t.left(igual), t.mid(igual + 1));
    }
    return lineas;
}

// The program as a release builds it: trusting the public half compiled in from the key file
// (for this test program, the throwaway pair the build made with firmacin).
class PublicacionTest : public AsistenteTest {
protected:
    void SetUp() override
    {
        // The base class trusts its own throwaway key, so it has to run first; the empty key set
        // after it brings back the one compiled in.
        AsistenteTest::SetUp();
        gdll::setClavePublicaActualizaciones({});
    }
    // KV_PAR_PRUEBA is a string literal set by the build, joined to the file name by the compiler.
    const QString m_privadaPrueba = QStringLiteral(KV_PAR_PRUEBA "/privada.pem");
    const QString m_publicaPrueba = QStringLiteral(KV_PAR_PRUEBA "/publica.pem");
};

} // namespace

TEST_F(PublicacionTest, APackageSignedWithTheBuiltInPairInstallsAndOneOfAnotherPairIsRefused)
{
    ASSERT_TRUE(QFile::exists(m_privadaPrueba));
    EXPECT_EQ(gdll::clavePublicaActualizaciones(), kvtest::readAll(m_publicaPrueba));
    // The private key may not be readable by the group or by others.
    EXPECT_EQ(QFile::permissions(m_privadaPrueba) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    const QMap<QString, QString> firmadas = lineasFirmadas(m_privadaPrueba, m_paquete);
    // QMap gives its keys in ascending order, hence this order and not the one firmacin prints.
    ASSERT_EQ(firmadas.keys(),
        (QStringList { QStringLiteral("CONTROL"), QStringLiteral("SIGNATURE"), QStringLiteral("SIZE") }));
    // insert replaces the values publicar had computed with the lines firmacin printed, the
    // signature among them. The package is thus accepted on the strength of the tool's own output.
    publicar(QStringLiteral("10.1.3"), [&](QMap<QString, QString>& c) { c.insert(firmadas); });
    const QString kept = m_carpeta + QStringLiteral("/Descargas/Tercio_10_1_3.pkg");
    asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
        siguiente(w);
        siguiente(w);
        ASSERT_EQ(w.intPaso(), 3);
        siguiente(w);
    });
    EXPECT_TRUE(m_terminar);
    ASSERT_EQ(m_lanzados.size(), 1);
    EXPECT_EQ(m_lanzados.first().argumentos.last(), kept);

    // A second pair made the same way is not trusted: its signature is refused.
    kvtest::TempDir otra;
    const QString otraPrivada = otra.file(QStringLiteral("privada.pem"));
    ASSERT_EQ(firmacin({ QStringLiteral("clave"), otraPrivada, otra.file(QStringLiteral("publica.pem")) }), 0);
    // An existing private key is never replaced.
    const QByteArray antes = kvtest::readAll(otraPrivada);
    // The refusal comes before anything is written: the exit code is 1, the private key keeps its
    // bytes, and no new public half appears that would not belong to it.
    EXPECT_EQ(firmacin({ QStringLiteral("clave"), otraPrivada, otra.file(QStringLiteral("otra.pem")) }), 1);
    EXPECT_EQ(kvtest::readAll(otraPrivada), antes);
    EXPECT_FALSE(QFile::exists(otra.file(QStringLiteral("otra.pem"))));

    const QMap<QString, QString> ajenas = lineasFirmadas(otraPrivada, m_paquete);
    EXPECT_NE(ajenas.value(QStringLiteral("SIGNATURE")), firmadas.value(QStringLiteral("SIGNATURE")));
    // SIZE and CONTROL are the same as before, since the package is the same. Just the signature
    // differs, so the refusal below can come from nothing else.
    publicar(QStringLiteral("10.1.3"), [&](QMap<QString, QString>& c) { c.insert(ajenas); });
    kvtest::boxes().clear();
    asistente(ini(), 10, 1, 2, [&](F_ZEL_FTP& w) {
        siguiente(w);
        siguiente(w);
        EXPECT_EQ(w.intPaso(), 2);
    });
    // The first run left m_terminar true, so a false here was written by this second call.
    EXPECT_FALSE(m_terminar);
    // Still the one start of the first run.
    EXPECT_EQ(m_lanzados.size(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, kFirmaNoValida);
    // The first run left this file behind as a kept package. Its bytes are good, but they do not
    // match the signature now announced, so it is removed.
    EXPECT_FALSE(QFile::exists(kept));
}

// The README's release steps as a release keeper first runs them: the private key's folder
// (~/tercio-release) does not exist yet; the key tool makes it, its owner's only.
TEST_F(PublicacionTest, TheReadmesFirstReleaseCommandMakesTheKeysFolder)
{
    QStringList orden, firma;
    for (const QString& linea : QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/../../README.md")))
             .split(QLatin1Char('\n'))) {
        const QStringList partes = linea.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A README line that runs firmacin is sorted by its second word: with clave it goes to
        // orden, otherwise to firma, and the program name is dropped. So orden holds clave, the
        // private key and the public key, 3 words, and firma the private key and the package, 2
        // words. Had the README several lines of one kind, the last would count.
        if (partes.value(0) == QLatin1String("build/bin/firmacin"))
            (partes.value(1) == QLatin1String("clave") ? orden : firma) = partes.mid(1);
    }
    ASSERT_EQ(orden.size(), 3) << orden.join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(firma.size(), 2) << firma.join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(orden.at(1).startsWith(QLatin1String("~/")));
    // A home of the test's own; the public half to a file of the test, not to the repository's.
    kvtest::TempDir casa;
    // No shell runs the command, so nothing expands the tilde. mid(1) drops it and keeps the
    // slash: "~/a/b" becomes the path of casa followed by "/a/b".
    const QString privada = casa.path() + orden.at(1).mid(1);
    orden[1] = privada;
    orden[2] = casa.file(QStringLiteral("clave_publica.pem"));
    const QString carpeta = QFileInfo(privada).absolutePath();
    // The folder must not be there yet, or the test would not show that the tool makes it.
    ASSERT_FALSE(QFileInfo::exists(carpeta));
    ASSERT_EQ(firmacin(orden), 0);
    // All the rights of group and others. Masking with them leaves the owner's bits out of the
    // comparison, for the folder and for the key alike.
    const QFileDevice::Permissions ajenos
        = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
    EXPECT_EQ(QFile::permissions(carpeta) & ajenos, QFileDevice::Permissions());
    EXPECT_EQ(QFile::permissions(privada) & ajenos, QFileDevice::Permissions());
    EXPECT_GT(QFileInfo(orden.at(2)).size(), 0);
    // The signing step takes the key where the first step left it.
    ASSERT_EQ(casa.path() + firma.at(0).mid(1), privada);
    // The three lines are SIZE, CONTROL and SIGNATURE; lineasFirmadas also checks that the tool
    // ended with 0.
    EXPECT_EQ(lineasFirmadas(privada, m_paquete).size(), 3);
}

// With the program's boxes and window placement, the wizard opens centred over the main window
// and its boxes centred over the wizard, though a box sizes itself (its text wrapped) only as it
// shows.
TEST_F(AsistenteTest, TheWizardsBoxesOpenCentredOverTheWizard)
{
    kvw::InstalarVentanasCentradas(*qApp);
    // The real handler takes the place of the recorder, because a box has to be on screen for its
    // position to be measured.
    const auto anterior = platform::setMessageBoxHandler(std::make_shared<platform::QtMessageBoxHandler>());
    // The recorder comes back however the test ends: a real box left for later tests would wait.
    const auto devolver = qScopeGuard([&] { platform::setMessageBoxHandler(anterior); });
    QMainWindow principal;
    principal.setGeometry(40, 30, 720, 540);
    principal.show();
    principal.activateWindow();
    // The main window must be the active one before the wizard opens, since the wizard is to be
    // placed over it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    publicar(QStringLiteral("10.1.3"));
    QRect asistenteEn, cajaEn;
    const QWidget* duena = nullptr;
    // The installed version equals the published one, which leads to the single box this test
    // needs without any download.
    asistente(ini(), 10, 1, 3, [&](F_ZEL_FTP& w) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        asistenteEn = w.frameGeometry();
        // The box that says the program is up to date: where it shows, then OK.
        QTimer vigia;
        // A real box holds up the click until it is answered, so the timer looks for it from
        // within the box's own event loop. Position and parent are read before Return closes it.
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            for (QWidget* x : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMessageBox*>(x); m && m->isVisible()) {
                    cajaEn = m->frameGeometry();
                    duena = m->parentWidget();
                    QTest::keyClick(m, Qt::Key_Return);
                }
        });
        vigia.start(10);
        siguiente(w);
        // The comparison is made here while the wizard still exists. Afterwards duena serves just
        // as a yes or no: not null means that the box belonged to the wizard.
        duena = duena == &w ? duena : nullptr;
    });
    ASSERT_FALSE(cajaEn.isNull());
    EXPECT_NE(duena, nullptr) << "the box does not belong to the wizard";
    // Halving odd widths and heights may move a centre by a pixel each way, so the two distances
    // together may come to 2.
    EXPECT_LE((asistenteEn.center() - principal.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_LE((cajaEn.center() - asistenteEn.center()).manhattanLength(), 2)
        << "box " << cajaEn.x() << "," << cajaEn.y() << " " << cajaEn.width() << "x" << cajaEn.height() << ", wizard "
        << asistenteEn.x() << "," << asistenteEn.y() << " " << asistenteEn.width() << "x" << asistenteEn.height();
}
