// The start-up on a fixture tree: main window and its caption, the failure path with every
// manager released, the language switch, the pending tasks and the automatic-backup program.
#include "DaoDatabase.h"
#include "ProgramaFixture.h"
#include "Screens.h"
#include "clsGestorRed.h"
#include "platform/MsgBox.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace shelltest {
namespace {

const QString kFallo = QStringLiteral(
    "No se pudo iniciar correctamente la carga de la aplicación 'Declaración Anual de Operaciones con Terceros-2010'.");

using Inicio = ProgramaFixture;

TEST_F(Inicio, PrimerArranqueAbreLaVentanaPrincipalConSuTituloYAvisos)
{
    // Last year's program is not registered: the recovery asks, and No goes on.
    kvtest::boxes().pushAnswer(platform::vbNo);
    // The opening notices open over a main window already on screen.
    QList<bool> sobreVentanaExpuesta;
    alMostrar = [&](QDialog&) {
        const tercio::Mdi* m = tercio::Mdi::instancia();
        sobreVentanaExpuesta.append(m && m->windowHandle() && m->windowHandle()->isExposed());
    };
    tercio::Mdi* w = arrancar();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(tercio::Mdi::instancia(), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Declaración Anual de Operaciones con Terceros - 2010 (v1.0)"));
    EXPECT_EQ(w->menu(QStringLiteral("MnuRetenedor"))->text(), QStringLiteral("&Declarante"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(
        QStringLiteral("No se ha encontrado la instalación del programa del ejercicio anterior.")));
    // The opening window, then the notice on rentals (Mostrar = S is shipped).
    EXPECT_EQ(modales, (QStringList { QStringLiteral("F_ESCUDO"), QStringLiteral("frmMsgInformativo") }));
    EXPECT_EQ(sobreVentanaExpuesta, (QList<bool> { true, true }));
    // The first good start is recorded; the work data live in the writable program folder.
    EXPECT_TRUE(leerIni().contains(QStringLiteral("PrimeraVez=N")));
    EXPECT_TRUE(leerIni().contains(QStringLiteral("ArchivoVELTA=") + datos() + QStringLiteral("/TERCIO_2010.VELTA")));
    EXPECT_EQ(tercio::gstrCarpetaTrabajo, datos());
    ASSERT_NE(tercio::gestorRed(), nullptr);
    const QString usuario = datos() + QStringLiteral("/_Usuarios/") + tercio::gestorRed()->strUsuario();
    EXPECT_TRUE(QFile::exists(usuario));
    for (auto* m : { &tercio::gobjGestorMensajes }) EXPECT_TRUE(*m);
    EXPECT_TRUE(tercio::gobjGestorFicheros && tercio::gobjGestorSQL && tercio::gcolListas && tercio::gobjGestorPantallas);
    EXPECT_EQ(tercio::gcolListas->count(), 10);

    // Closing releases everything: user file deleted, databases closed.
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(tercio::gobjBDEscritura);
    EXPECT_FALSE(tercio::gobjGestorPantallas);
    EXPECT_FALSE(tercio::gobjConversionBD);
    EXPECT_FALSE(tercio::gobjGestorRed);
    EXPECT_FALSE(QFile::exists(usuario));
}

TEST_F(Inicio, ArranquesSiguientesNoRepitenLaInstalacionYRespetanMostrar)
{
    escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nMostrar= n \r\n");
    int preguntas = 0;
    tercio::hooksInicio().prepararInstalacion = [&](tercio::ClsConfInstalacion& c) {
        c.fnPreguntarInstalacionRed = [&] { return ++preguntas, false; };
    };
    bool recuperacion = false;
    tercio::hooksInicio().recuperarEjercicioAnterior = [&](const QString&) { return recuperacion = true; };
    ASSERT_NE(arrancar(), nullptr);
    EXPECT_EQ(preguntas, 0);
    EXPECT_FALSE(recuperacion);
    EXPECT_EQ(modales, QStringList { QStringLiteral("F_ESCUDO") });
}

TEST_F(Inicio, ElArranqueRetiraLoQueDejaronCopiasYRestauracionesMatadas)
{
    escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nMostrar=N\r\n");
    // A killed restore's folder (its database inside) and a killed save's folder of snapshots.
    for (const QString& f : { datos() + QStringLiteral("/_TmpCs.k1ll3d/MIEMBRO1"),
             temporal() + QStringLiteral("/ZELCS.k1ll3d/ZEL0badf00d.TMP") }) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(f).absolutePath()));
        QFile fichero(f);
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
        fichero.write(QByteArray(4096, 'x'));
    }
    ASSERT_NE(arrancar(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(datos() + QStringLiteral("/_TmpCs.k1ll3d")));
    EXPECT_FALSE(QFileInfo::exists(temporal() + QStringLiteral("/ZELCS.k1ll3d")));
    EXPECT_TRUE(QFileInfo::exists(datos() + QStringLiteral("/TERCIOW10.MDB")));
}

// The main window loads before it and its menu bar become visible: the menu bar is first shown
// with the captions of the screen definition, laid out for them, and the window loads only once,
// however often it is shown again.
TEST_F(Inicio, LaVentanaSeCargaUnaVezAntesDeVerseYSuMenuSeMuestraConLosTitulosCargados)
{
    escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\n");
    class AlMostrarse : public QObject {
    public:
        QStringList titulos;
        int veces = 0;

    protected:
        bool eventFilter(QObject* objeto, QEvent* evento) override
        {
            if (evento->type() == QEvent::Show && ++veces == 1)
                for (const QAction* a : static_cast<QWidget*>(objeto)->actions())
                    titulos.append(a->text());
            return false;
        }
    } alMostrarse;
    tercio::hooksInicio().mainWindowCreada = [&](tercio::Mdi& m) { m.menuBar()->installEventFilter(&alMostrarse); };
    tercio::Mdi* w = arrancar();
    ASSERT_NE(w, nullptr);
    QStringList cargados;
    for (const QAction* a : w->menuBar()->actions())
        cargados.append(a->text());
    EXPECT_EQ(alMostrarse.titulos, cargados);
    EXPECT_TRUE(cargados.contains(QStringLiteral("&Declarante")));
    for (const QString& t : cargados)
        EXPECT_FALSE(t.endsWith(QLatin1Char('_'))) << t.toStdString();
    for (QAction* a : w->menuBar()->actions()) {
        if (a->isVisible()) {
            EXPECT_GE(w->menuBar()->actionGeometry(a).width(),
                w->menuBar()->fontMetrics().horizontalAdvance(QString(a->text()).remove(QLatin1Char('&'))))
                << a->text().toStdString();
        }
    }

    // A load again would set the language marks back from the window's language.
    w->menu(QStringLiteral("mnuIdEus"))->setChecked(true);
    w->hide();
    w->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->menu(QStringLiteral("mnuIdEus"))->isChecked());
    // The opening notices, once.
    EXPECT_EQ(modales, (QStringList { QStringLiteral("F_ESCUDO"), QStringLiteral("frmMsgInformativo") }));
    tercio::hooksInicio().mainWindowCreada = nullptr;
}

TEST_F(Inicio, LaRecuperacionDelEjercicioAnteriorSoloEnElPrimerArranque)
{
    QString idioma;
    tercio::hooksInicio().recuperarEjercicioAnterior = [&](const QString& i) {
        idioma = i;
        return true;
    };
    escribirIni("[Opciones]\r\nIdioma=e\r\n");
    ASSERT_NE(arrancar(), nullptr);
    // The language is handed on as read; the main window normalises it.
    EXPECT_EQ(idioma, QStringLiteral("e"));
    EXPECT_EQ(mdi->strIdioma(), QStringLiteral("E"));
    EXPECT_EQ(mdi->menu(QStringLiteral("MnuRetenedor"))->text(), QStringLiteral("&Aitortzailea"));
    // A program started in Basque has the Basque locale from the start.
    EXPECT_EQ(QLocale().language(), QLocale::Basque);
}

TEST_F(Inicio, ElCambioDeIdiomaReetiquetaElMenuYEscribeIdioma)
{
    tercio::Mdi* w = arrancar();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(leerIni().contains(QStringLiteral("Idioma=")));
    EXPECT_TRUE(w->menu(QStringLiteral("mnuIdCas"))->isChecked());
    kvtest::saveScreen(*w, QStringLiteral("MDI_C"));

    w->menu(QStringLiteral("mnuIdEus"))->trigger();
    EXPECT_EQ(w->strIdioma(), QStringLiteral("E"));
    EXPECT_EQ(w->menu(QStringLiteral("MnuRetenedor"))->text(), QStringLiteral("&Aitortzailea"));
    EXPECT_EQ(w->menu(QStringLiteral("mnuUtil"))->text(), QStringLiteral("&Tresnak"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hirugarrenekin egindako eragiketen urteko aitorpena - 2010 (v1.0)"));
    EXPECT_TRUE(w->menu(QStringLiteral("mnuIdEus"))->isChecked());
    EXPECT_FALSE(w->menu(QStringLiteral("mnuIdCas"))->isChecked());
    EXPECT_TRUE(leerIni().contains(QStringLiteral("Idioma=E")));
    // The locale follows: the toolkit's dates and file types are Basque.
    EXPECT_EQ(QLocale().language(), QLocale::Basque);
    kvtest::saveScreen(*w, QStringLiteral("MDI_E"));

    // The current language clicked again changes no text but still writes the key.
    escribirIni("[Opciones]\r\n");
    w->menu(QStringLiteral("mnuIdEus"))->trigger();
    EXPECT_TRUE(w->menu(QStringLiteral("mnuIdEus"))->isChecked());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Hirugarrenekin egindako eragiketen urteko aitorpena - 2010 (v1.0)"));
    EXPECT_TRUE(leerIni().contains(QStringLiteral("Idioma=E")));

    w->menu(QStringLiteral("mnuIdCas"))->trigger();
    EXPECT_EQ(w->menu(QStringLiteral("MnuRetenedor"))->text(), QStringLiteral("&Declarante"));
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    EXPECT_TRUE(leerIni().contains(QStringLiteral("Idioma=C")));
    // The hidden items stay hidden.
    EXPECT_FALSE(w->menu(QStringLiteral("mnuEscrito"))->isVisible());
    EXPECT_FALSE(w->menu(QStringLiteral("mnuNormativa"))->isVisible());
}

TEST_F(Inicio, LaVentanaNoSeCierraConUnaHijaActivaNiOcupada)
{
    tercio::Mdi* w = arrancar();
    ASSERT_NE(w, nullptr);
    auto* hija = w->areaMdi()->addSubWindow(new QWidget);
    hija->show();
    w->areaMdi()->setActiveSubWindow(hija);
    // The refusal says why, in the program's language, and brings the open window back to view.
    for (const auto& [menu, texto] :
         {std::pair{"mnuIdCas", "Para salir del programa, cierre antes la ventana que tiene abierta."},
          {"mnuIdEus", "Programatik irteteko, itxi lehenago irekita duzun leihoa."}}) {
        w->menu(QLatin1String(menu))->trigger();
        hija->showMinimized();
        kvtest::boxes().clear();
        EXPECT_FALSE(w->close());
        ASSERT_EQ(kvtest::boxes().count(), 1) << menu;
        EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8(texto));
        EXPECT_EQ(kvtest::boxes().last().title, w->windowTitle());
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
        EXPECT_FALSE(hija->isMinimized()) << menu;
        EXPECT_EQ(w->areaMdi()->activeSubWindow(), hija);
    }
    w->menu(QStringLiteral("mnuIdCas"))->trigger();
    kvtest::boxes().clear();
    EXPECT_TRUE(tercio::gobjBDEscritura);
    hija->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(tercio::gobjBDEscritura);
}

TEST_F(Inicio, UnaTareaPendienteSeEjecutaUnaVez)
{
    const QString fichero = datos() + QStringLiteral("/viejo.tmp");
    QFile(fichero).open(QIODevice::WriteOnly);
    QFile tareas(datos() + QStringLiteral("/PROG_TASKS.TXT"));
    ASSERT_TRUE(tareas.open(QIODevice::WriteOnly));
    tareas.write(("DELETE_FILE|" + fichero + "\r\n").toUtf8());
    tareas.close();
    ASSERT_NE(arrancar(), nullptr);
    EXPECT_FALSE(QFile::exists(fichero));
    EXPECT_FALSE(QFile::exists(tareas.fileName()));
}

TEST_F(Inicio, LaNuevaVersionSePreguntaEnLaPrimeraActivacion)
{
    struct Act : tercio::IGesActualiz {
        int* asistente;
        explicit Act(int* a) : asistente(a) {}
        void ComprobarActualizaciones(bool, const QString&, const QString&, const tercio::VersionPrograma&,
            const QString&, bool& hay, QString& mensaje) override
        {
            hay = true;
            mensaje = QStringLiteral("Hay una versión nueva. ¿Desea acceder al módulo de búsqueda y descarga de actualizaciones?");
        }
        void GestionarActualizaciones(bool, const QString&, const QString&, const tercio::VersionPrograma&,
            const QString&, bool&, bool&) override
        {
            ++*asistente;
        }
    };
    int asistente = 0;
    tercio::hooksInicio().recuperarEjercicioAnterior = [](const QString&) { return true; };
    tercio::componentes().crearGesActualiz = [&] { return std::make_unique<Act>(&asistente); };
    kvtest::boxes().pushAnswer(platform::vbYes);
    ASSERT_NE(arrancar(), nullptr);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbYesNo | platform::vbQuestion);
    EXPECT_EQ(kvtest::boxes().last().title, mdi->windowTitle());
    EXPECT_EQ(asistente, 1);
}

TEST_F(Inicio, ConLaBaseDeRedBloqueadaFallaYLoLiberaTodo)
{
    // Another copy holds the network database exclusively.
    escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\n");
    ASSERT_TRUE(QFile::copy(programa() + QStringLiteral("/TERCION10.MDB"), datos() + QStringLiteral("/TERCION10.MDB")));
    QFile::setPermissions(datos() + QStringLiteral("/TERCION10.MDB"), QFile::ReadOwner | QFile::WriteOwner);
    auto otra = dao::Database::open(datos() + QStringLiteral("/TERCION10.MDB"), true, false);
    EXPECT_EQ(arrancar(), nullptr);
    ASSERT_GE(kvtest::boxes().count(), 2);
    const auto& b = kvtest::boxes().boxes();
    EXPECT_EQ(b[b.size() - 2].text, QStringLiteral("El programa está bloqueado por otro usuario."));
    EXPECT_EQ(b.last().text, kFallo);
    EXPECT_EQ(b.last().style, platform::vbCritical);
    EXPECT_EQ(b.last().title, QStringLiteral("Orvalko Kontseilua"));
    EXPECT_FALSE(tercio::gobjGestorPantallas);
    EXPECT_FALSE(tercio::gobjConversionBD);
    EXPECT_FALSE(tercio::gobjGestorRed);
    EXPECT_FALSE(tercio::gobjBDLectura);
    // No user file is left behind.
    EXPECT_TRUE(QDir(datos() + QStringLiteral("/_Usuarios")).entryList(QDir::Files).isEmpty());
}

TEST_F(Inicio, UnaCarpetaDeUsuariosInutilizableSeNombraEnUnAviso)
{
    // A file where the users folder should be: no user file can be made in it.
    ASSERT_TRUE(QFile(datos() + QStringLiteral("/_Usuarios")).open(QIODevice::WriteOnly));
    EXPECT_EQ(arrancar(), nullptr);
    ASSERT_GE(kvtest::boxes().count(), 2);
    EXPECT_TRUE(kvtest::boxes().boxes()[kvtest::boxes().count() - 2].text.contains(datos() + QStringLiteral("/_Usuarios")));
    EXPECT_EQ(kvtest::boxes().last().text, kFallo);
}

// The managers of the read database load ahead while the first steps run; a read database they
// cannot load from must still fail the start with the boxes its own load shows, in order, then the
// failure box, as when each step loaded it in the open.
TEST_F(Inicio, UnaBaseDeLecturaDefectuosaMuestraLasCajasDeSuPropiaCarga)
{
    const QString bd = programa() + QStringLiteral("/TERCIOR10.MDB");
    struct Caso {
        const char* nombre;
        std::function<void()> estropear;
        // The load that meets the fault, run on its own: the boxes the start must show.
        std::function<void()> cargar;
    };
    const auto ejecutarSql = [&](const QString& sql) {
        return [&bd, sql] { dao::Database::open(bd, false, false)->execute(sql); };
    };
    const Caso casos[] = {
        { "no es una base de datos",
            [&] {
                QFile f(bd);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                f.write(QByteArray(4096, 'x'));
            },
            [&] { (void)gbd::clsInterfazAlmacDAO36().booConectar(bd, false, true); } },
        { "un mensaje sin texto", ejecutarSql(QStringLiteral("UPDATE MENSAJES SET TXT_CAS = NULL WHERE OBJETO = 'CON' AND CODIGO = 1")),
            [&] { (void)gmen::clsGestorMensajes().booInicializar(bd, QStringLiteral("CON"), QStringLiteral("CON")); } },
        { "sin la lista de errores", ejecutarSql(QStringLiteral("DROP TABLE LISTA_ERRORES")),
            [&] {
                gbd::clsInterfazAlmacDAO36 lectura;
                ASSERT_TRUE(lectura.booConectar(bd, false, true));
                (void)tercio::booCargarListas(lectura, *kv::Collection::create());
            } },
    };
    const QByteArray original = [&] {
        QFile f(bd);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(original.isEmpty());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        {
            QFile f(bd);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(original);
        }
        escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\n");
        c.estropear();
        kvtest::boxes().clear();
        c.cargar();
        QList<platform::MessageBoxRecorder::Box> esperadas = kvtest::boxes().boxes();
        ASSERT_FALSE(esperadas.isEmpty());
        kvtest::boxes().clear();

        EXPECT_EQ(arrancar(), nullptr);
        const auto& vistas = kvtest::boxes().boxes();
        ASSERT_EQ(vistas.size(), esperadas.size() + 1);
        for (qsizetype i = 0; i < esperadas.size(); ++i) {
            EXPECT_EQ(vistas[i].text, esperadas[i].text);
            EXPECT_EQ(vistas[i].title, esperadas[i].title);
            EXPECT_EQ(vistas[i].style, esperadas[i].style);
        }
        EXPECT_EQ(vistas.last().text, kFallo);
        EXPECT_FALSE(tercio::gobjGestorMensajes);
        EXPECT_FALSE(tercio::gobjBDLectura);
        tercio::LiberarGestoresPrograma();
    }
}

// A read database replaced while the early load runs (a pending task, an update) is read again:
// the start keeps nothing of the file it replaced.
TEST_F(Inicio, LaBaseDeLecturaCambiadaAntesDeAbrirseSeLeeDeNuevo)
{
    escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\n");
    const QString bd = programa() + QStringLiteral("/TERCIOR10.MDB");
    const QString nueva = temporal() + QStringLiteral("/TERCIOR10.MDB");
    ASSERT_TRUE(QFile::copy(bd, nueva));
    QFile::setPermissions(nueva, QFile::ReadOwner | QFile::WriteOwner);
    dao::Database::open(nueva, false, false)->execute(QStringLiteral("UPDATE LISTA_MESES SET TXT_CAS = 'ENERO NUEVO' WHERE CODIGO = '01'"));
    tercio::hooksInicio().prepararInstalacion = [&](tercio::ClsConfInstalacion& c) {
        c.fnPreguntarInstalacionRed = [] { return false; };
        // Once the early load holds the file open, it reads the file being replaced, whenever the
        // replacement lands.
        const QString real = QFileInfo(bd).canonicalFilePath();
        const auto abierta = [&real] {
            const QFileInfoList fds = QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files);
            return std::any_of(fds.begin(), fds.end(), [&real](const QFileInfo& fd) { return fd.symLinkTarget() == real; });
        };
        ASSERT_TRUE(QTest::qWaitFor(abierta, 30000)) << "the early load never opened the read database";
        ASSERT_EQ(::rename(QFile::encodeName(nueva).constData(), QFile::encodeName(bd).constData()), 0);
    };
    ASSERT_NE(arrancar(), nullptr);
    ASSERT_TRUE(tercio::gcolListas);
    EXPECT_EQ(tercio::gcolListas->collection(QStringLiteral("MESES"))->collection(1)->text(QStringLiteral("DES_CAS")),
        QStringLiteral("ENERO NUEVO"));
}

class InicioSinVELTA : public ProgramaFixture {
protected:
    bool conVELTA() const override { return false; }
};

TEST_F(InicioSinVELTA, SinElProgramaDeCopiaAutomaticaNoSeAbreNingunaBase)
{
    EXPECT_EQ(arrancar(), nullptr);
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("booLanzarProceso"));
    EXPECT_EQ(kvtest::boxes().last().text, kFallo);
    EXPECT_FALSE(QFile::exists(datos() + QStringLiteral("/_Usuarios")));
    // No database came to the program: nothing the early load read from the read database was
    // taken, and the work database was not connected.
    EXPECT_FALSE(tercio::gobjBDLectura);
    EXPECT_FALSE(tercio::gobjGestorObjetos);
    EXPECT_FALSE(tercio::gobjGestorPantallas);
    EXPECT_FALSE(tercio::gobjBDEscritura);
    EXPECT_FALSE(leerIni().contains(QStringLiteral("PrimeraVez=N")));
}

// ---- The automatic-backup program ----

class VELTA : public ::testing::Test {
protected:
    QString ejecutar(const QByteArray& ini)
    {
        const QString f = m_dir.write(QStringLiteral("TERCIO 2010.INI"), ini);
        QProcess p;
        p.start(kvtest::buildDir() + QStringLiteral("/bin/VELTA"), { f });
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().constData();
        return f;
    }
    kvtest::TempDir m_dir;
};

TEST_F(VELTA, InactivoNoHaceNadaYActivoCopiaLaBaseEnteraAunqueEsteAbierta)
{
    const QString bd = m_dir.file(QStringLiteral("TERCIOW10.MDB"));
    ASSERT_TRUE(QFile::copy(kvtest::buildDir() + QStringLiteral("/bin/TERCIOW10VB.MDB"), bd));
    QFile::setPermissions(bd, QFile::ReadOwner | QFile::WriteOwner);
    const QString copia = m_dir.file(QStringLiteral("TERCIO_2010.VELTA"));
    auto claves = [&](const QByteArray& activa) {
        return "[VELTA]\r\nArchivoVELTA=" + copia.toUtf8() + "\r\n" + activa + "[VELTA_AGREGAR]\r\nArchivo="
            + bd.toUtf8() + "\r\n";
    };
    ejecutar(claves(""));
    ejecutar(claves("Activa=N\r\n"));
    EXPECT_FALSE(QFile::exists(copia));
    ejecutar("[VELTA]\r\nActiva=S\r\n");  // no files named: nothing to do, no failure

    {
        // The database is open in this process, with a row written, while the snapshot is taken.
        auto abierta = dao::Database::open(bd, false, false);
        abierta->execute(QStringLiteral("INSERT INTO T_DESTINOS (DESTINO, DES_CAS, DES_EUS) VALUES ('Z', 'zeta', 'zeta')"));
        ejecutar(claves("Activa=s\r\n"));
    }
    ASSERT_TRUE(QFile::exists(copia));
    auto instantanea = dao::Database::open(copia, false, true);
    auto rs = instantanea->openRecordset(QStringLiteral("SELECT DES_CAS FROM T_DESTINOS WHERE DESTINO = 'Z'"));
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(QStringLiteral("DES_CAS")).toString(), QStringLiteral("zeta"));
    EXPECT_FALSE(QFile::exists(copia + QStringLiteral(".part")));

    // The key's name is found whatever its case, as the INI reader finds it.
    ASSERT_TRUE(QFile::remove(copia));
    ejecutar(claves("ACTIVA=S\r\n"));
    EXPECT_TRUE(QFile::exists(copia));
}

} // namespace
} // namespace shelltest
