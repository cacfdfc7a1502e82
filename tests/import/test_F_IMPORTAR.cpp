// The import wizard offscreen: the first start, the checks of step 0 and their settings, the file
// dialog, the options of step 2, closing, the counter table's layout and the record grids.
#include "AppFalsa.h"
#include "DisposicionContadores.h"
#include "F_IMPORTAR.h"
#include "F_MOSTRAR.h"
#include "Impresoras.h"
#include "PrinterObject.h"
#include "ImportFixture.h"
#include "KUN_FINI.h"
#include "LineasImportacion.h"
#include "Screens.h"
#include "ProcesoImportacion.h"
#include "core/vb.h"
#include "platform/Memory.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace importtest {
namespace {

using gimp::F_IMPORTAR;

// Keeps a wizard, its manager and the fake application alive together for one test. Settings and
// input files go to a temporary folder, so each test starts without an INI file, and the wizard's
// static hooks are put back afterwards.
class Asistente : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        // The hooks are static and outlive any window. Their values are kept here so that a test
        // can replace them freely.
        m_elegir = F_IMPORTAR::fnElegirFichero();
        m_mostrarRechazados = F_IMPORTAR::fnMostrarRechazados();
        ini = dir.file(QStringLiteral("TERCIO_2010.INI"));
    }
    void TearDown() override
    {
        F_IMPORTAR::fnElegirFichero() = m_elegir;
        // A test's viewer hook holds its own locals: never left behind for the next test.
        F_IMPORTAR::fnMostrarRechazados() = m_mostrarRechazados;
        ImportFixture::TearDown();
    }
    // The wizard over a manager set up as the program does, shown (loaded) at step 0.
    F_IMPORTAR& abrir(const QString& idioma = QStringLiteral("C"))
    {
        // The window goes before its manager, as the manager drops it when it closes.
        ventana.reset();
        // Assigning here destroys the manager of an earlier call, which is why the window has to
        // be gone by now.
        gestor = gestorPrograma(idioma, ini, dir.path());
        EXPECT_TRUE(gestor);
        app = std::make_shared<AppFalsa>();
        // The fake is shared between manager and test, so its answers can still be set after this
        // method has returned.
        gestor->objAppImportacion = app;
        ventana = std::make_unique<F_IMPORTAR>();
        ventana->Mostrar(idioma, *gestor);
        return *ventana;
    }
    // Reads the setting from the file itself, not from the wizard. "<sin>" stands for a key that
    // was never written, which keeps it apart from one stored empty.
    QString ajuste(const QString& clave) const
    {
        return kun::strLeerINI(ini, QStringLiteral("Importacion"), clave, QStringLiteral("<sin>"));
    }
    // Takes the expected text from the manager's own messages, so a comparison follows the
    // language the manager was opened in.
    QString mensaje(const char* clave) { return gestor->objGestorMensajes->strMensaje(QString::fromLatin1(clave)); }
    // A file with one filer and one declared party.
    QString ficheroValido()
    {
        Lineas l;
        EXPECT_TRUE(l.ok());
        return dir.write(QStringLiteral("datos.txt"),
            fichero({ l.declarante(QStringLiteral("B95000004"), QStringLiteral("EMPRESA PRUEBA SL")),
                l.declarado(QStringLiteral("B95000004"), QStringLiteral("A48000000"), QStringLiteral("CLIENTE UNO SA"),
                    QStringLiteral("150000")) }));
    }
    // Through step 0 to step 1 with a valid file.
    void aPaso1(F_IMPORTAR& w)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The step is
        // reached through the real button, so the path is checked and stored on the way.
        w.txt()->setText(ficheroValido());
        w.cmd(1)->click();
        ASSERT_EQ(w.lngPaso(), 1);
    }

    // Declared before the manager and the window, so it is destroyed after them: the INI and the
    // input files exist for as long as either could use them.
    kvtest::TempDir dir;
    QString ini;
    std::unique_ptr<gimp::clsGesImportacion> gestor;
    std::shared_ptr<AppFalsa> app;
    std::unique_ptr<F_IMPORTAR> ventana; // declared last: dropped before its manager

private:
    F_IMPORTAR::ElegirFichero m_elegir;
    std::function<void(kvw::F_MOSTRAR&)> m_mostrarRechazados;
};

TEST_F(Asistente, FirstStartAndTheChecksOfStepZero)
{
    F_IMPORTAR& w = abrir();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Importación de Datos"));
    EXPECT_EQ(w.lblMensajePasoTitulo()->text(), mensaje("M_MSG_PASO_0_TITULO"));
    EXPECT_TRUE(w.txt()->text().isEmpty());
    EXPECT_EQ(w.cboJuego()->currentText(), QStringLiteral("ANSI"));
    EXPECT_EQ(w.cboFormato()->currentIndex(), 0);
    EXPECT_EQ(w.cboFormato()->currentText(), QStringLiteral("Declaración anual"));
    EXPECT_TRUE(w.lbl(1)->text().endsWith(QStringLiteral(" .").repeated(100)));
    EXPECT_TRUE(w.lbl(2)->text().startsWith(mensaje("M_JUEGO")));
    // The buttons by index: 0 goes back, 1 goes on, 2 closes and 3 opens the rejected lines.
    // Nothing lies before step 0, and the last two buttons stay hidden until step 1.
    EXPECT_FALSE(w.cmd(0)->isEnabled());
    EXPECT_TRUE(w.cmd(1)->isEnabled());
    EXPECT_TRUE(w.cmd(3)->isHidden());
    EXPECT_TRUE(w.cmd(4)->isHidden());
    // Pictures of the first step in both languages.
    kvtest::saveScreen(w, QStringLiteral("F_IMPORTAR_paso0"));

    // guardado is what the INI must hold under "Fichero" after the click; "<sin>" means that the
    // refused path was not stored.
    struct Caso {
        const char* nombre;
        QString ruta;
        const char* mensaje;
        QString guardado;
    };
    // Not part of the table: this file exists, so it passes the path checks and serves for the
    // missing format below.
    const QString existente = dir.write(QStringLiteral("vacio.txt"), QByteArray());
    const Caso casos[] = {
        { "empty box", QString(), "M_ERROR_FALTA_FICHERO", QStringLiteral("<sin>") },
        { "blanks only", QStringLiteral("   "), "M_ERROR_FALTA_FICHERO", QStringLiteral("<sin>") },
        { "missing file", dir.file(QStringLiteral("no-existe.txt")), "M_ERROR_FICHERO_NO_ENCONTRADO",
            QStringLiteral("<sin>") },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The boxes are emptied each round so that the count of one below belongs to this click
        // alone.
        kvtest::boxes().clear();
        w.txt()->setText(c.ruta);
        w.cmd(1)->click();
        EXPECT_EQ(w.lngPaso(), 0);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, mensaje(c.mensaje));
        EXPECT_EQ(kvtest::boxes().last().title, w.windowTitle());
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
        // The focus returns to the control the user has to correct: the path here, the format list
        // in the last case.
        EXPECT_EQ(w.focusWidget(), w.txt());
        EXPECT_EQ(ajuste(QStringLiteral("Fichero")), c.guardado);
    }
    // An existing file without a format chosen: the path is kept, then the format is asked for.
    kvtest::boxes().clear();
    // Index -1 leaves the list without a selection, a state the wizard does not start in.
    w.cboFormato()->setCurrentIndex(-1);
    w.txt()->setText(existente);
    w.cmd(1)->click();
    EXPECT_EQ(w.lngPaso(), 0);
    // The path is written before the format is looked at, so it is stored although the step does
    // not advance.
    EXPECT_EQ(ajuste(QStringLiteral("Fichero")), existente);
    EXPECT_EQ(
        kvtest::boxLines(), QStringList { w.windowTitle() + QLatin1Char('|') + mensaje("M_SELECCIONAR_FORMATO") });
    EXPECT_EQ(w.focusWidget(), w.cboFormato());
}

// A file whose import would not fit in the memory the computer has free is refused at step 0,
// before anything reads it, with its size and the free memory, in the wizard's language; one that
// just fits goes on.
TEST_F(Asistente, AFileTooLargeForTheFreeMemoryIsRefusedWithItsSize)
{
    // The destructor also runs when an ASSERT leaves the test early. Without it the pretended
    // amount of memory would stay set for the tests that follow.
    struct Restaurar {
        ~Restaurar() { platform::setAvailableMemoryForTesting(-1); }
    } restaurar;
    struct Caso {
        const char* idioma;
        const char* texto; // %1 the file's size, %2 the free memory, as the box writes them
    };
    const Caso casos[] = {
        { "C", "El fichero ocupa %1 bytes y su importación no cabe en la memoria libre del equipo (%2 bytes). "
               "Cierre otros programas o divida el fichero en partes." },
        { "E", "Fitxategiak %1 byte ditu, eta bere inportazioa ez da sartzen ekipoaren memoria librean (%2 byte). "
               "Itxi beste programa batzuk edo zatitu fitxategia." },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        F_IMPORTAR& w = abrir(QString::fromLatin1(c.idioma));
        const QString fichero = ficheroValido();
        const std::int64_t tamano = QFileInfo(fichero).size();
        // From a thousand on the number carries a separator, so the comparison of the text below
        // also covers how the figure is grouped.
        ASSERT_GT(tamano, 1000);
        // The smallest amount of free memory that is enough: a fixed part plus a multiple of the
        // file's size. The test uses this figure and the one just below it, so a check that is off
        // by one byte fails on one side.
        const std::int64_t justo
            = gimp::ProcesoImportacion::kMemoriaFija + gimp::ProcesoImportacion::kMemoriaPorByte * tamano;
        platform::setAvailableMemoryForTesting(justo - 1);
        kvtest::boxes().clear();
        w.txt()->setText(fichero);
        w.cmd(1)->click();
        EXPECT_EQ(w.lngPaso(), 0);
        // The fake notes the loading of the format, among other calls. An empty list therefore
        // shows that the refusal came before the application was asked for anything.
        EXPECT_TRUE(app->llamadas.isEmpty()) << app->llamadas.join(u',').toStdString();
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text,
            QString::fromUtf8(c.texto)
                .arg(vb::FormatNumber(static_cast<double>(tamano), QStringLiteral("###,###,###,###,##0")),
                    vb::FormatNumber(static_cast<double>(justo - 1), QStringLiteral("###,###,###,###,##0"))));
        EXPECT_EQ(kvtest::boxes().last().title, w.windowTitle());
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
        EXPECT_EQ(w.focusWidget(), w.txt());

        // With a byte more free it fits: the file is read.
        platform::setAvailableMemoryForTesting(justo);
        // Neither the path nor the window changes between the two attempts; the extra byte alone
        // makes the difference.
        kvtest::boxes().clear();
        w.cmd(1)->click();
        EXPECT_EQ(w.lngPaso(), 1);
        EXPECT_EQ(kvtest::boxes().count(), 0);
        EXPECT_FALSE(app->llamadas.isEmpty());
    }
}

TEST_F(Asistente, StoredSettingsAndTheirUnusableValues)
{
    // The first two texts are written to the INI as they stand; the two numbers are the list
    // positions expected once the wizard has loaded.
    struct Caso {
        const char* nombre;
        const char* juego;
        const char* formato;
        int juegoElegido;
        int formatoElegido;
    };
    // Values past the end, not numeric or empty fall back to the first entry: "7" and "x" both
    // give 0. The two lists differ on "-1": the character set accepts it as no selection, while
    // the format goes to 0.
    const Caso casos[] = {
        { "ASCII", "1", "0", 1, 0 },
        { "beyond the lists", "7", "5", 0, 0 },
        { "not a number", "x", "uno", 0, 0 },
        { "no selection", "-1", "-1", -1, 0 },
        { "empty", "", "", 0, 0 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each round starts from a file with just the three keys written below, so no value of the
        // previous case is left in it.
        QFile::remove(ini);
        (void)kun::EscribirINI(
            ini, QStringLiteral("Importacion"), QStringLiteral("Juego Caracteres"), QString::fromLatin1(c.juego));
        (void)kun::EscribirINI(
            ini, QStringLiteral("Importacion"), QStringLiteral("Formato Importacion"), QString::fromLatin1(c.formato));
        (void)kun::EscribirINI(
            ini, QStringLiteral("Importacion"), QStringLiteral("Fichero"), QStringLiteral("/datos/fichero 347.txt"));
        // Taken before the wizard opens. Comparing the whole bytes also catches a key that is
        // rewritten with the same meaning but another text.
        const QByteArray antes = kvtest::readAll(ini);
        F_IMPORTAR& w = abrir();
        EXPECT_EQ(w.cboJuego()->currentIndex(), c.juegoElegido);
        EXPECT_EQ(w.cboFormato()->currentIndex(), c.formatoElegido);
        EXPECT_EQ(w.txt()->text(), QStringLiteral("/datos/fichero 347.txt"));
        // Loading writes no setting.
        EXPECT_EQ(kvtest::readAll(ini), antes);
        // The window is dropped before the next round deletes and rewrites the INI, so no open
        // wizard is left working on that file.
        ventana.reset();
    }
    // A choice of the user is stored at once.
    F_IMPORTAR& w = abrir();
    // The last case left the list at 0, so 1 is a real change; a combo box does not signal the
    // choice of the index it already has.
    w.cboJuego()->setCurrentIndex(1);
    EXPECT_EQ(ajuste(QStringLiteral("Juego Caracteres")), QStringLiteral("1"));
    EXPECT_EQ(w.cboJuego()->currentText(), QStringLiteral("ASCII"));
    w.cboJuego()->setCurrentIndex(0);
    EXPECT_EQ(ajuste(QStringLiteral("Juego Caracteres")), QStringLiteral("0"));
}

TEST_F(Asistente, FileDialogChoiceAndCancel)
{
    F_IMPORTAR& w = abrir();
    QString carpetaPedida;
    QString filtroPedido;
    bool elegir = true;
    // Stands in for the file dialog. It keeps what the wizard asked for and answers according to
    // elegir, which lets one hook play both the choice and the cancelled dialog.
    F_IMPORTAR::fnElegirFichero() = [&](const QString& carpeta, const QString& filtro, QString& ruta) {
        carpetaPedida = carpeta;
        filtroPedido = filtro;
        if (!elegir)
            return false;
        ruta = QStringLiteral("/datos/elegido.txt");
        return true;
    };
    w.txt()->setText(QStringLiteral("/datos/antes/escrito.txt"));
    w.cmdBuscar()->click();
    // The dialog opens in the folder of the typed path, cut after its last slash:
    // "/datos/antes/escrito.txt" gives "/datos/antes/". The path need not exist.
    EXPECT_EQ(carpetaPedida, QStringLiteral("/datos/antes/"));
    EXPECT_EQ(filtroPedido, QStringLiteral("Todos los ficheros|*.*|Ficheros de texto|*.txt"));
    EXPECT_EQ(w.txt()->text(), QStringLiteral("/datos/elegido.txt"));
    // A file picked in the dialog is stored at once, without waiting for the next button.
    EXPECT_EQ(ajuste(QStringLiteral("Fichero")), QStringLiteral("/datos/elegido.txt"));
    // A cancelled dialog leaves the typed path and the setting as they were.
    elegir = false;
    w.txt()->setText(QStringLiteral("/otra/ruta.txt"));
    w.cmdBuscar()->click();
    EXPECT_EQ(w.txt()->text(), QStringLiteral("/otra/ruta.txt"));
    // Still the earlier choice: text put in the box by itself is not stored until the user goes
    // on.
    EXPECT_EQ(ajuste(QStringLiteral("Fichero")), QStringLiteral("/datos/elegido.txt"));
}

TEST_F(Asistente, OptionsOfStepTwoAndGoingBack)
{
    F_IMPORTAR& w = abrir();
    aPaso1(w);
    EXPECT_EQ(w.lblFichero()->text(), w.txt()->text());
    EXPECT_TRUE(w.lblTama()->text().endsWith(QStringLiteral(" bytes.")));
    // Two lines of 1000 characters together, one byte each in cp1252, plus CR LF after each: 1000
    // + 4 = 1004, shown with the Spanish thousands point.
    EXPECT_EQ(w.lblTama()->text(), QStringLiteral("1.004 bytes."));
    EXPECT_FALSE(w.cmd(3)->isHidden());
    EXPECT_EQ(w.cmd(3)->text(), mensaje("M_REGISTROS_RECHAZADOS"));
    EXPECT_FALSE(w.cmd(4)->isHidden());
    EXPECT_FALSE(w.cmd(0)->isEnabled());
    // The phrases are those of the filer, the only entity that asks about existing records.
    EXPECT_EQ(w.lblFrase(3)->text(),
        QStringLiteral("Sustituir los declarados que tengo en el programa por los del fichero."));

    // Records that exist: an option must be chosen, and both are cleared on entering step 2.
    w.opt(1)->setChecked(true);
    // Set by hand, because the fake has no fnExiste here and so reports no existing record.
    w.booExistenEnPrograma = true;
    // Kept to compare addresses later: a rebuilt row would have a new label.
    QLabel* filaDeclarados = w.lblEntidad(1);
    // A marker no real run would give with this file. If going back processed the file again, the
    // 7 would be replaced.
    w.lblProcesados(1)->setText(QStringLiteral("7"));
    w.cmd(1)->click();
    ASSERT_EQ(w.lngPaso(), 2);
    // Option 1 was checked before entering, so this shows that the step clears it rather than that
    // nobody had touched it.
    EXPECT_FALSE(w.opt(0)->isChecked());
    EXPECT_FALSE(w.opt(1)->isChecked());
    EXPECT_TRUE(w.opt(0)->isEnabled());
    EXPECT_TRUE(w.lblFrase(2)->isEnabled());
    EXPECT_EQ(w.cmd(1)->text(), mensaje("M_IMPORTAR"));
    EXPECT_TRUE(w.cmd(0)->isEnabled());
    kvtest::boxes().clear();
    // With existing records and no option chosen the step does not advance; the user is asked to
    // select one.
    w.cmd(1)->click();
    EXPECT_EQ(w.lngPaso(), 2);
    EXPECT_EQ(kvtest::boxLines(), QStringList { w.windowTitle() + QLatin1Char('|') + mensaje("M_ERROR_SELECCION") });
    kvtest::saveScreen(w, QStringLiteral("F_IMPORTAR_paso2"));

    // Back to step 1 rebuilds nothing and processes nothing again.
    w.cmd(0)->click();
    EXPECT_EQ(w.lngPaso(), 1);
    EXPECT_EQ(w.lblEntidad(1), filaDeclarados);
    EXPECT_EQ(w.lblProcesados(1)->text(), QStringLiteral("7"));
    EXPECT_FALSE(w.cmd(0)->isEnabled());

    // Without option 0 only option 1 can be chosen; the phrase of option 0 does nothing.
    gestor->BooHabilitarOpt0 = false;
    w.cmd(1)->click();
    ASSERT_EQ(w.lngPaso(), 2);
    EXPECT_FALSE(w.opt(0)->isEnabled());
    EXPECT_FALSE(w.lblFrase(2)->isEnabled());
    QTest::mouseClick(w.lblFrase(2), Qt::LeftButton);
    EXPECT_FALSE(w.opt(0)->isChecked());
    // Phrases 2 and 3 belong to options 0 and 1: a click on the text chooses its option, as a
    // click on the button would.
    QTest::mouseClick(w.lblFrase(3), Qt::LeftButton);
    EXPECT_TRUE(w.opt(1)->isChecked());
    w.cmd(1)->click();
    EXPECT_EQ(w.lngPaso(), 3);
    // Once the import has run there is no way back and nothing to repeat; closing is all that is
    // left.
    EXPECT_FALSE(w.cmd(0)->isEnabled());
    EXPECT_FALSE(w.cmd(1)->isEnabled());
    EXPECT_TRUE(w.cmd(2)->isEnabled());
}

TEST_F(Asistente, NoExistingRecordsNeedNoChoice)
{
    F_IMPORTAR& w = abrir();
    aPaso1(w);
    // The fake already reports no existing records; the value is written out because the whole
    // test depends on it.
    w.booExistenEnPrograma = false;
    w.cmd(1)->click();
    ASSERT_EQ(w.lngPaso(), 2);
    EXPECT_FALSE(w.opt(0)->isEnabled());
    EXPECT_FALSE(w.opt(1)->isEnabled());
    EXPECT_FALSE(w.lblFrase(0)->isEnabled());
    kvtest::boxes().clear();
    // Both options are disabled and unchecked, so asking for a selection here would leave the user
    // stuck in this step.
    w.cmd(1)->click();
    EXPECT_EQ(w.lngPaso(), 3);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Asistente, ClosingAsksOnlyAtStepsOneAndTwo)
{
    {
        // At step 0 nothing has been read yet, and the wizard closes without a question. The block
        // ends the use of this reference, since the next abrir destroys the window behind it.
        F_IMPORTAR& w = abrir();
        w.cmd(2)->click();
        EXPECT_FALSE(w.booActivo());
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
    F_IMPORTAR& w = abrir();
    aPaso1(w);
    kvtest::boxes().clear();
    // The answer is queued before closing, because the question is asked, and needs its reply,
    // inside close itself.
    kvtest::boxes().pushAnswer(platform::vbNo);
    w.close();
    EXPECT_TRUE(w.booActivo());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, mensaje("M_CONFIRMAR"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbQuestion | platform::vbYesNo);
    // Escape goes the same way.
    kvtest::boxes().pushAnswer(platform::vbNo);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.booActivo());
    // The two refused closings must leave the wizard working, so it is taken on to step 2 before
    // the last one.
    w.cmd(1)->click();
    ASSERT_EQ(w.lngPaso(), 2);
    kvtest::boxes().clear();
    kvtest::boxes().pushAnswer(platform::vbYes);
    w.cmd(2)->click();
    EXPECT_FALSE(w.booActivo());
    // The button ends in the same closing as the window's own; a count of one shows that the user
    // is not asked twice.
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST_F(Asistente, ManagerWaitsForTheWizardAndAsksThroughIt)
{
    // abrir is not used because here the manager has to create the window itself, through the
    // factory.
    gestor = gestorPrograma(QStringLiteral("E"), ini, dir.path());
    ASSERT_TRUE(gestor);
    F_IMPORTAR* abierta = nullptr;
    // The manager receives the ownership and the test keeps a plain pointer, valid only while the
    // window is open. The fixture puts the former factory back.
    gimp::fabricaVentanaImportacion() = [&] {
        auto v = std::make_unique<F_IMPORTAR>();
        abierta = v.get();
        return v;
    };
    // Once the wizard is shown (its loading lets events run too).
    std::function<void()> cuandoVisible = [&] {
        // Tries again every 10 ms until the window is there. The function refers to itself by
        // reference, so it must stay alive until the wait below is over.
        if (!abierta || !abierta->isVisible()) {
            QTimer::singleShot(10, cuandoVisible);
            return;
        }
        EXPECT_EQ(abierta->windowTitle(), QStringLiteral("Datuak inportatzea"));
        EXPECT_EQ(abierta->cmd(1)->text(), QStringLiteral("&Hurrengoa >"));
        EXPECT_EQ(abierta->cboJuego()->currentText(), QStringLiteral("ANSI"));
        EXPECT_EQ(abierta->cboFormato()->currentText(), QStringLiteral("Urteko aitorpena"));
        EXPECT_EQ(kvtest::boxes().count(), 0);
        kvtest::saveScreen(*abierta, QStringLiteral("F_IMPORTAR_paso0_eus"));
        kvtest::boxes().pushAnswer(platform::vbNo);
        // The question goes through the open wizard, which is why the box carries the wizard's
        // title.
        EXPECT_EQ(gestor->PreguntaSiNo(QStringLiteral("¿Seguir?")), platform::vbNo);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Datuak inportatzea"));
        // Closing the wizard ends the wait in MostrarVentana; without this click the test would
        // hang there.
        abierta->cmd(2)->click();
    };
    // Scheduled before MostrarVentana, as that call does not return until the wizard closes and
    // its event loop is what runs the timer.
    QTimer::singleShot(0, cuandoVisible);
    gestor->MostrarVentana();
    // With the wizard gone there is nobody to ask: the result is 0, which is neither vbYes nor
    // vbNo.
    EXPECT_EQ(gestor->PreguntaSiNo(QStringLiteral("¿Después?")), 0);
}

TEST_F(Asistente, ProcessingAndImportThroughTheWindow)
{
    F_IMPORTAR& w = abrir();
    // The answers depend on the entity alone: the filer is correct but already exists, the
    // declared party is new but wrong. Each one thus ends in a different counter.
    app->fnExiste
        = [](const QString& entidad, const kv::CollectionPtr&) { return entidad == QLatin1String("DECLARANTE"); };
    app->fnCorrecto
        = [](const QString& entidad, const kv::CollectionPtr&) { return entidad != QLatin1String("DECLARADO"); };
    // One error for each import call, numbered from 1, so the final list also tells how many
    // records were imported.
    app->fnErrores = [](int llamada) { return QStringList { QStringLiteral("Aviso del registro %1").arg(llamada) }; };
    Lineas l;
    w.txt()->setText(dir.write(QStringLiteral("datos.txt"),
        fichero({ l.declarante(QStringLiteral("B95000004"), QStringLiteral("EMPRESA PRUEBA SL")),
            l.declarado(QStringLiteral("B95000004"), QStringLiteral("A48000000"), QStringLiteral("CLIENTE UNO SA"),
                QStringLiteral("150000")),
            QStringLiteral("una linea que no es de ningun tipo") })));
    w.cmd(1)->click();
    ASSERT_EQ(w.lngPaso(), 1);
    // Each text joins the four counters of a row: processed, correct, wrong and rejected. "1100"
    // is one processed and correct, "1010" one processed and wrong. Row 99 counts the lines of no
    // known type, here the third one.
    const QStringList filas = { w.lblProcesados(0)->text() + w.lblCorrectos(0)->text() + w.lblErroneos(0)->text()
            + w.lblRechazados(0)->text(),
        w.lblProcesados(1)->text() + w.lblCorrectos(1)->text() + w.lblErroneos(1)->text() + w.lblRechazados(1)->text(),
        w.lblRechazados(99)->text() };
    EXPECT_EQ(filas, (QStringList { "1100", "1010", "1" }));
    EXPECT_EQ(F_IMPORTAR::intRegistrosGrid(w.GrdEntidad(0)), 1);
    EXPECT_EQ(F_IMPORTAR::intRegistrosGrid(w.GrdEntidad(1)), 1);
    EXPECT_EQ(F_IMPORTAR::intRegistrosGrid(w.GrdEntidad(2)), 0);
    EXPECT_FALSE(w.cmd(0)->isEnabled());
    EXPECT_TRUE(w.cmd(1)->isEnabled());
    EXPECT_TRUE(w.cmd(3)->isEnabled());
    EXPECT_TRUE(w.cmd(4)->isEnabled());
    EXPECT_TRUE(w.lblProgreso()->isHidden());
    // Set by the processing itself, as the fake reported the filer as existing; step 2 will
    // therefore require an option.
    EXPECT_TRUE(w.booExistenEnPrograma);
    kvtest::saveScreen(w, QStringLiteral("F_IMPORTAR_paso1"));
    // The rejected lines in the viewer, printed from it as the user does: "PDF" in its printer
    // list, then its Print button.
    QString visto;
    bool imprimible = false;
    // Sends the PDF to the test's own folder, so the file found there later can only come from
    // this run.
    kvw::setCarpetaPdf(dir.file(QStringLiteral("PDF")));
    // Receives the viewer in place of the user and does everything within the call: it reads the
    // lines, picks the printer, prints and closes. The results go to locals, to be checked once
    // the wizard has returned.
    F_IMPORTAR::fnMostrarRechazados() = [&](kvw::F_MOSTRAR& v) {
        v.show();
        visto = v.colMensajes.join(QLatin1Char('\n'));
        const int pdf = v.cboImpresoras()->findText(kvw::strImpresoraPdf());
        imprimible = pdf >= 0 && v.cboImpresoras()->isEnabled() && v.cmd()->isEnabled();
        v.cboImpresoras()->setCurrentIndex(pdf);
        v.cmd()->click();
        v.close();
    };
    kvtest::boxes().clear();
    w.cmd(3)->click();
    // The printing settings are shared by the whole process. They are reset before the first
    // check, so that a failing ASSERT cannot leave them set.
    kvw::setCarpetaPdf(QString());
    kvw::PrinterObject::instance().setPdfFile(QString());
    // The viewer shows the line in capitals behind a number padded to seven places. That number is
    // 1 although the line is the third of the file.
    EXPECT_TRUE(visto.startsWith(QStringLiteral("      1  UNA LINEA QUE NO ES DE NINGUN TIPO")));
    EXPECT_TRUE(imprimible);
    const QStringList impresos = QDir(dir.file(QStringLiteral("PDF"))).entryList({ QStringLiteral("*.pdf") }, QDir::Files);
    ASSERT_EQ(impresos.size(), 1);
    EXPECT_GT(QFileInfo(dir.file(QStringLiteral("PDF/") + impresos.first())).size(), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    // The one box left by the printing names the file, so the user can find it.
    EXPECT_TRUE(kvtest::boxes().last().text.contains(impresos.first())) << kvtest::boxes().last().text.toStdString();

    w.cmd(1)->click();
    ASSERT_EQ(w.lngPaso(), 2);
    // Option 1 replaces the existing records, which the fake notes as the final "R" of each
    // import.
    w.opt(1)->setChecked(true);
    w.cmd(1)->click();
    ASSERT_EQ(w.lngPaso(), 3);
    // The declared party arrives with its filer behind it, the own record first. It was counted as
    // wrong and is imported all the same: a wrong record is not a rejected one.
    EXPECT_EQ(app->importados, (QStringList { "DECLARANTE DECLARANTE R", "DECLARADO DECLARADO,DECLARANTE R" }));
    ASSERT_EQ(w.lstErrores()->count(), 2);
    // The last error is the selected one: row 1 of two.
    EXPECT_EQ(w.lstErrores()->currentRow(), 1);
    EXPECT_EQ(w.lbl(9)->text(), mensaje("M_FINAL_IMPORTACION"));
    EXPECT_FALSE(w.cmd(0)->isEnabled());
    EXPECT_FALSE(w.cmd(1)->isEnabled());
    EXPECT_TRUE(w.cmd(2)->isEnabled());
    EXPECT_TRUE(w.txt()->isEnabled());
    kvtest::saveScreen(w, QStringLiteral("F_IMPORTAR_paso3"));
    kvtest::boxes().clear();
    w.cmd(2)->click();
    EXPECT_FALSE(w.booActivo());
    // Closing after the import needs no confirmation, unlike at steps 1 and 2.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Asistente, NothingToImportLeavesNextDisabled)
{
    F_IMPORTAR& w = abrir();
    // An empty file exists, so step 0 lets it through; only the processing finds that it holds no
    // records.
    w.txt()->setText(dir.write(QStringLiteral("vacio.txt"), QByteArray()));
    w.cmd(1)->click();
    ASSERT_EQ(w.lngPaso(), 1);
    // With no record processed there is nothing to import, show or reject, so going on is blocked
    // too.
    EXPECT_FALSE(w.cmd(1)->isEnabled());
    EXPECT_FALSE(w.cmd(3)->isEnabled());
    EXPECT_FALSE(w.cmd(4)->isEnabled());
    EXPECT_EQ(w.lblRechazados(99)->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.lblProgreso()->isHidden());
}

TEST(DisposicionContadores, DesignFigures)
{
    // All figures are in twips. n is the number of entities; the names with 99 belong to the extra
    // row for lines of no known type.
    struct Caso {
        int n;
        int altoRect, altoGrid, topRect99, topEntidad99;
        QVector<int> topsEntidad, topsGrid;
    };
    // The rows share 4620 twips, less a gap of 30: three rows give 4620 / 3 - 30 = 1510. Four
    // would give 1125, so the minimum of 1455 applies and row 99 moves down to 630 + 4 * 1485 =
    // 6570. With no entities row 99 is placed as if there were one: 630 + 1485 = 2115.
    const Caso casos[] = {
        { 1, 4590, 4350, 5250, 5300, { 630 }, { 840 } },
        { 3, 1510, 1270, 5250, 5300, { 630, 2170, 3710 }, { 840, 2380, 3920 } },
        { 4, 1455, 1215, 6570, 6620, { 630, 2115, 3600, 5085 }, { 840, 2325, 3810, 5295 } },
        { 0, 1455, 1215, 2115, 2165, {}, {} },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        const gimp::DisposicionContadores d = gimp::disponerContadores(c.n);
        EXPECT_EQ(d.altoRectangulo, c.altoRect);
        EXPECT_EQ(d.altoGrid, c.altoGrid);
        EXPECT_EQ(d.topRectangulo99, c.topRect99);
        EXPECT_EQ(d.topEntidad99, c.topEntidad99);
        EXPECT_EQ(d.topRechazados99, c.topEntidad99);
        // The sizes must agree before the loop, which uses the same index on the rows and on both
        // expected lists.
        ASSERT_EQ(d.filas.size(), c.topsEntidad.size());
        for (int r = 0; r < d.filas.size(); ++r) {
            EXPECT_EQ(d.filas[r].topEntidad, c.topsEntidad[r]);
            EXPECT_EQ(d.filas[r].topRectangulo, c.topsEntidad[r]);
            EXPECT_EQ(d.filas[r].topGrid, c.topsGrid[r]);
            // The counters of the first row sit 30 twips below its top, at 660; those of the other
            // rows are level with it.
            EXPECT_EQ(d.filas[r].topContadores, r == 0 ? 660 : c.topsEntidad[r]);
        }
    }
}

TEST_F(Asistente, CounterTableBuiltTwiceKeepsItsLayout)
{
    F_IMPORTAR& w = abrir();
    // Notes position, height and visibility of the controls of each row as text, so two builds can
    // be compared in one step and a difference shows which control moved. A control that a row
    // does not have is skipped.
    auto foto = [&] {
        QStringList geometria;
        for (int r : { 0, 1, 2, 99 }) {
            for (QWidget* c : std::initializer_list<QWidget*> {
                     w.lblEntidad(r), w.lblRechazados(r), w.shaRectangulo(r), w.GrdEntidad(r), w.lblProcesados(r) })
                if (c) {
                    const QRect g = c->geometry();
                    geometria << QStringLiteral("%1 %2 %3 %4 %5 %6")
                                     .arg(c->objectName())
                                     .arg(r)
                                     .arg(g.x())
                                     .arg(g.y())
                                     .arg(g.height())
                                     .arg(c->isHidden());
                }
        }
        return geometria;
    };
    // Called directly, without a file: the table depends on the entities of the manager, not on
    // processed records.
    w.CargarDatosImportar();
    const QStringList primera = foto();
    // Three entities: blocks of 1510 twips, the loaded rows every 1540 twips, boxes 1 and 2 hidden.
    EXPECT_EQ(w.shaRectangulo(0)->height(), 1510 / 15);
    // Pixels are twips divided by 15 without the remainder: 2380 / 15 gives 158.
    EXPECT_EQ(w.GrdEntidad(1)->y(), 2380 / 15);
    EXPECT_EQ(w.lblEntidad(2)->y(), 3710 / 15);
    EXPECT_EQ(w.shaRectangulo(99)->y(), 5250 / 15);
    EXPECT_TRUE(w.shaRectangulo(1)->isHidden());
    EXPECT_EQ(w.lblEntidad(0)->text(), QStringLiteral("Declarantes"));
    EXPECT_EQ(w.lblEntidad(2)->text(), QStringLiteral("Arrendamientos"));
    EXPECT_EQ(w.lblEntidad(99)->text(), QStringLiteral("Otros"));
    // Values that a second build has to clear; if it kept the old labels as they were, 4 and 9
    // would still be there.
    w.lblRechazados(99)->setText(QStringLiteral("4"));
    w.lblCorrectos(2)->setText(QStringLiteral("9"));
    w.CargarDatosImportar();
    EXPECT_EQ(foto(), primera);
    EXPECT_EQ(w.lblRechazados(99)->text(), QStringLiteral("0"));
    EXPECT_EQ(w.lblCorrectos(2)->text(), QStringLiteral("0"));
    // Building twice must not add rows: three entities use 0 to 2, and index 3 has no label.
    EXPECT_EQ(w.lblEntidad(3), nullptr);
    w.lblErroneos(1)->setText(QStringLiteral("3"));
    w.InicializarContadores();
    for (int r : { 0, 1, 2 })
        for (QLabel* l : { w.lblProcesados(r), w.lblCorrectos(r), w.lblErroneos(r), w.lblRechazados(r) })
            EXPECT_EQ(l->text(), QStringLiteral("0"));
    EXPECT_EQ(w.lblRechazados(99)->text(), QStringLiteral("0"));
}

// A read database with one input format of twelve fields.
class Rejillas : public Asistente {
protected:
    // Creates the database in the test's folder and returns its path. Record type "Z" is
    // recognised by its first field, the only one with DEFINE_REG "S", whose default value is that
    // letter.
    QString baseFormato()
    {
        const QString ruta = dir.file(QStringLiteral("formato.db"));
        auto db = dao::Database::create(ruta);
        db->executeScript(QStringLiteral(
            "CREATE TABLE FTO_PRUEBA (TIPO_REG TEXT, ORDEN INTEGER, CONTADOR TEXT, NOMBRE TEXT, TIPO_DATO TEXT, "
            "LONGITUD INTEGER, VAL_DEF TEXT, DESCRIPCION TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT, "
            "DEFINE_REG TEXT, OBLIGATORIO TEXT);"));
        struct Campo {
            const char* nombre;
            const char* tipo;
            int longitud;
            const char* valDef;
            const char* descripcion;
            const char* visor;
            const char* define;
        };
        // The fields cover the reasons for not showing a column: a filler, one hidden from the
        // import and one without a description. The lengths add up to 81, which is the length of
        // the lines used in the test.
        const Campo campos[] = {
            { "TIPO", "TXT", 1, "Z", "Tipo", "TEXTO,", "S" },
            { "CODIGO", "NUM", 3, "", "Código", "CODIGO_DER,", "N" },
            { "RELLENO", "TXT", 4, "FILLER", "Relleno", "FILLER,OCULTO,", "N" },
            { "NOMBRE", "TXT", 40, "", "Nombre", "TEXTO,", "N" },
            { "INTERNO", "TXT", 5, "", "Interno", "IMPORTACION_OCULTO,", "N" },
            { "IMPORTE", "NUM", 12, "", "Importe", "IMPORTE,", "N" },
            { "SIN_TEXTO", "TXT", 6, "", "", "TEXTO,", "N" },
            { "F8", "TXT", 2, "", "Campo 8", "TEXTO,", "N" },
            { "F9", "TXT", 2, "", "Campo 9", "TEXTO,", "N" },
            { "F10", "TXT", 2, "", "Campo 10", "TEXTO,", "N" },
            { "F11", "TXT", 2, "", "Campo 11", "TEXTO,", "N" },
            { "F12", "TXT", 2, "", "Campo 12", "TEXTO,", "N" },
        };
        int orden = 0;
        for (const Campo& c : campos) {
            ++orden;
            // Each arg call fills the lowest markers still open, so the order of the calls has to
            // follow the numbers. %1 appears twice: the position serves as order and, quoted, as
            // counter.
            db->execute(QStringLiteral("INSERT INTO FTO_PRUEBA VALUES ('Z', %1, '%1', '%2', '%3', %4, '%5', '%6', "
                                       "'', '', '%7', '%8', 'N')")
                            .arg(orden)
                            .arg(QString::fromUtf8(c.nombre), QString::fromUtf8(c.tipo))
                            .arg(c.longitud)
                            .arg(QString::fromUtf8(c.valDef), QString::fromUtf8(c.descripcion),
                                QString::fromUtf8(c.visor), QString::fromUtf8(c.define)));
        }
        db->close();
        return ruta;
    }
};

TEST_F(Rejillas, ColumnsOfTheFieldsAndAtMostFiveHundredRecords)
{
    const QString bd = baseFormato();
    F_IMPORTAR& w = abrir();
    // The manager already has its usual format at position 0, so this one becomes position 1.
    ASSERT_TRUE(gestor->booAgregarFormato(
        QStringLiteral("PRUEBA"), bd, QStringLiteral("FTO_PRUEBA"), QStringLiteral("Prueba"), false));
    // The list was filled when the window opened and does not know the new format. It is added by
    // hand, at the same position it has in the manager.
    w.cboFormato()->addItem(QStringLiteral("Prueba"));
    w.cboFormato()->setCurrentIndex(1);
    gimp::clsEntidad entidad;
    entidad.strTipoRegistro = QStringLiteral("Z");
    QTableWidget* grid = w.GrdEntidad(0);
    w.ConfigurarGrid(grid, entidad);
    // The grid has a fixed set of 100 columns; those without a field to show are kept at width
    // zero.
    EXPECT_EQ(grid->columnCount(), 100);
    EXPECT_EQ(F_IMPORTAR::intRegistrosGrid(grid), 0);
    const double x = QFontMetricsF(w.font()).horizontalAdvance(QLatin1Char('X'));
    // Columns count from 0. Missing are 2 (filler), 4 (hidden from the import) and 6 (no
    // description).
    const QList<int> visibles = { 0, 1, 3, 5, 7, 8, 9, 10, 11 };
    for (int j = 0; j < 100; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(grid->columnWidth(j) > 0, visibles.contains(j));
    }
    // Length times the width of "X", at least 500 twips, and the cell's margins and grid line;
    // never narrower than the heading.
    const int margen = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
    // Adding 14 before dividing by 15 rounds the pixels up. If an "X" were 8 pixels wide, length 3
    // would give 360 twips, raised to 500 and so 34 pixels; length 40 would give 4800 twips, 320
    // pixels.
    const auto ancho = [&](int longitud, int j) {
        const int twips = std::max(static_cast<int>(std::ceil(longitud * x * 15)), 500);
        return std::max((twips + 14) / 15 + margen, grid->horizontalHeader()->sectionSizeHint(j));
    };
    EXPECT_EQ(grid->columnWidth(3), ancho(40, 3));
    EXPECT_EQ(grid->columnWidth(1), ancho(3, 1));
    for (const int j : visibles)
        EXPECT_GE(grid->columnWidth(j), grid->horizontalHeader()->sectionSizeHint(j)) << j;
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), QStringLiteral("Nombre"));
    // The viewer type is read from the 13th item of a field, hence the twelve blanks before it.
    const auto mostrable = [](const char* visor) {
        kv::Collection campo;
        for (int i = 1; i <= 12; ++i)
            campo.add(QString());
        campo.add(QString::fromLatin1(visor));
        return F_IMPORTAR::booCampoMostrable(campo);
    };
    EXPECT_TRUE(mostrable("TEXTO,"));
    EXPECT_FALSE(mostrable("FILLER"));
    EXPECT_FALSE(mostrable("IMPORTACION_OCULTO"));
    // A field without a 13th item counts as not showable instead of failing.
    EXPECT_FALSE(F_IMPORTAR::booCampoMostrable(kv::Collection()));

    // Laid out by the field lengths: "Z", "123", "ABCD", a name filled with blanks up to 40, and
    // so on up to 81 characters.
    const QString linea = QStringLiteral("Z123ABCDJUAN PEREZ") + QString(30, QLatin1Char(' '))
        + QStringLiteral("XXXXX000000012345SINTXT0809101112");
    w.AgregarRegistroGrid(linea, QStringLiteral("Z"), grid);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 3)->text().trimmed(), QStringLiteral("JUAN PEREZ"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("123"));
    // The right alignment comes from the viewer type CODIGO_DER of this field.
    EXPECT_TRUE(grid->item(0, 1)->textAlignment() & Qt::AlignRight);
    // A value as long as its field shows whole: the column is as wide as the view asks for it.
    w.AgregarRegistroGrid(QStringLiteral("Z999ABCD") + QString(40, QLatin1Char('X'))
            + QStringLiteral("XXXXX000000012345SINTXT0809101112"),
        QStringLiteral("Z"), grid);
    ASSERT_EQ(grid->item(1, 3)->text(), QString(40, QLatin1Char('X')));
    for (int j : { 1, 3 })
        EXPECT_GE(grid->columnWidth(j), static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(j)) << j;
    // With the two rows already there this makes 601 attempts; the grid keeps the first 500 and
    // ignores the rest.
    for (int i = 1; i < 600; ++i)
        w.AgregarRegistroGrid(linea, QStringLiteral("Z"), grid);
    EXPECT_EQ(F_IMPORTAR::intRegistrosGrid(grid), 500);
    // A new configuration starts empty again.
    w.ConfigurarGrid(grid, entidad);
    EXPECT_EQ(F_IMPORTAR::intRegistrosGrid(grid), 0);
}

} // namespace
} // namespace importtest
