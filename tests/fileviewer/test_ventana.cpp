// The viewer window offscreen: loading fixed-layout and Internet filing files into the record
// tree, the remembered file, Cancel, showing a record and the printed listing.
#include "VisorFixture.h"

#include "F_AVANCE.h"
#include "F_DatoFormat.h"
#include "F_PANTALLA_VISOR.h"
#include "KUN_FINI.h"
#include "Screens.h"
#include "clsGestor_XML.h"
#include "core/cp1252.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using visor::F_PANTALLA_VISOR;

// The tree as indented lines of node texts.
void volcar(const QTreeWidgetItem* n, int nivel, QStringList& out)
{
    // The tree is walked parent first, with two blanks for each level, so hierarchy and sibling
    // order both end up in a flat list that EXPECT_EQ can compare. A node two levels down comes
    // out as "    Declarado: ..." with four blanks in front.
    out << QString(2 * nivel, QLatin1Char(' ')) + n->text(0);
    for (int i = 0; i < n->childCount(); ++i)
        volcar(n->child(i), nivel + 1, out);
}

// Flattens a whole tree in display order, top-level nodes at level 0. An empty tree gives an empty
// list, which is what the cases with nothing to show compare against.
QStringList arbol(const QTreeWidget& t)
{
    QStringList out;
    for (int i = 0; i < t.topLevelItemCount(); ++i)
        volcar(t.topLevelItem(i), 0, out);
    return out;
}

const QStringList kArbolColectivo = {
    QStringLiteral("Presentador: ASESORIA ZUBIA SL"),
    QStringLiteral("  Contacto del presentador: ANE ZUBIA"),
    QStringLiteral("  Declarante: TALLERES ARRATIA SA"),
    QStringLiteral("    Firma del declarante: BILBAO"),
    QStringLiteral("    Declarado: FERRETERIA URKIOLA"),
    QStringLiteral("      Inmueble arrendado: 1234567AB1234C0001XY"),
    QStringLiteral("    Declarado: MADERAS ORDUÑA"),
    QStringLiteral("  Declarante: PESCADOS BERMEO SL"),
    QStringLiteral("    Firma del declarante: BILBAO"),
    QStringLiteral("    Declarado: CONSERVAS LEKEITIO"),
};

// Each test gets a configured viewer with its own INI file and its own Temp folder, so what the
// window remembers and what it unpacks can be inspected without touching the machine's real
// folders.
class Ventana : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The locale, the Temp folder and the two window hooks belong to the process and not to
        // the fixture. Whatever is set here or by a test has to be undone in TearDown, or the next
        // test inherits it.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        platform::setFolder(platform::Folder::Temp, temporal.path());
        v = visortest::visorConfigurado();
        // Set after visorConfigurado has built the viewer and before any window opens, because the
        // window reads the remembered file from this INI when it opens.
        v->strFicheroConfiguracion = dir.file(QStringLiteral("Visor.ini"));
        // A fatal failure in SetUp keeps the test body from running, so no test works on a viewer
        // that did not load.
        ASSERT_TRUE(v->booInicializar());
    }
    void TearDown() override
    {
        // The hooks outlive the test. The chooser installed by elegir captures this fixture, and a
        // grid hook may capture locals of a test body, so both are emptied before those objects
        // are gone.
        F_PANTALLA_VISOR::fnElegirFichero() = nullptr;
        F_PANTALLA_VISOR::fnAlMostrarGrid() = nullptr;
        platform::setFolder(platform::Folder::Temp, QString());
        QLocale::setDefault(QLocale::c());
    }

    // Opens the window and lets its first activation run.
    std::unique_ptr<F_PANTALLA_VISOR> abrir()
    {
        // The window works on the viewer through a plain pointer, so the fixture's v has to
        // outlive it. It does: the window is a local of the test body, and v is a member of the
        // fixture.
        auto w = std::make_unique<F_PANTALLA_VISOR>(v.get());
        w->show();
        QCoreApplication::processEvents();
        // The second pass runs events that the first one queued. Tests can therefore look at the
        // label and the tree as soon as abrir returns, including the load of a remembered file.
        QCoreApplication::processEvents();
        return w;
    }

    // Opens a file through the open button.
    void elegir(F_PANTALLA_VISOR& w, const QString& ruta)
    {
        // Stands in for the file dialog: it notes what the window asked for and answers with the
        // given path. The path is captured by value because the hook stays installed after elegir
        // has returned.
        F_PANTALLA_VISOR::fnElegirFichero() = [ruta, this](QWidget*, const QString& carpeta, const QStringList& filtros, int sel) {
            filtrosVistos = filtros;
            carpetaVista = carpeta;
            seleccionVista = sel;
            return ruta;
        };
        // The click is handled synchronously, load included, so callers can check the tree on the
        // next line.
        QTest::mouseClick(static_cast<QPushButton*>(w.cmd(4)), Qt::LeftButton);
    }

    QString iniFichero() const
    {
        // The file name the window has remembered, read straight from the INI. The last argument
        // is the default, so an entry that was not written reads as an empty string.
        return kun::strLeerINI(kv::Variant(v->strFicheroConfiguracion), QStringLiteral("Visor"), QStringLiteral("Fichero"), QString());
    }

    // The records as an Internet filing file made by the XML filing library: the submitter's
    // records as one declaration, each filer's as another, zipped in the envelope.
    QString ficheroInternet(const QStringList& lineas, const QString& nombre)
    {
        // A small format table made just for this run, with one row each for the R0, RI, RP and RC
        // types. The filing records themselves do not come from it; they are the lines passed in.
        auto bd = dao::Database::create(dir.file(QStringLiteral("xml.db")));
        bd->executeScript(QStringLiteral(
            "CREATE TABLE FORMATO (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, CONTADOR TEXT, VALOR TEXT, OBJETO TEXT,"
            " PROPIEDAD TEXT, TRATABLE TEXT, IMPRIMIBLE TEXT, TIPO_DATO TEXT, LONGITUD TEXT, TABLA TEXT, FTO TEXT,"
            " BILING TEXT, GENERABLE TEXT);"
            "INSERT INTO FORMATO (TIPO_REG, ORDEN, NOMBRE, CONTADOR, VALOR) VALUES ('R0', 1, 'MODELO', '', '347'),"
            " ('RI', 10, 'NIF', '1', ''), ('RP', 20, 'NIF', '1', ''), ('RC', 30, 'HASH', '', '');"));
        gxml::clsGestor_XML gestor;
        gestor.strZELNET = dir.file(QStringLiteral("ZELNET.TXT"));
        int declaraciones = 0;
        // The records of the declaration being gathered. They are handed over when the next filer
        // begins and once more after the last line.
        auto registros = kv::Collection::create();
        // Closes the declaration gathered so far. With the collective fixture it hands over three:
        // submitter and contact (types 0 6, flagged as the submitter's), the first filer (1 8 2 2
        // 3) and the second (1 8 2).
        auto anadir = [&](bool presentador) {
            // A file that begins with a filer reaches this point with nothing gathered. Returning
            // here avoids an empty declaration that would also be counted in declaraciones.
            if (registros->count() == 0)
                return;
            auto datos = kv::Collection::create();
            datos->add(QStringLiteral("B00000000"), QStringLiteral("K_1"));
            gestor.AddDeclaracion(datos, kv::Collection::create(), registros, presentador, QString());
            ++declaraciones;
            // A fresh collection and not a cleared one, so the next records are not added to the
            // one just handed to the filing library.
            registros = kv::Collection::create();
        };
        // The format has to be loaded before the first AddDeclaracion, which happens inside the
        // loop below.
        EXPECT_TRUE(gestor.booCargarFormato(bd, QStringLiteral("FORMATO")));
        bool presentador = false;
        for (const QString& l : lineas) {
            // A type 0 line marks the declaration it belongs to as the submitter's. The mark lasts
            // until the next type 1 line closes that declaration and resets it.
            if (l.startsWith(QLatin1Char('0')))
                presentador = true;
            if (l.startsWith(QLatin1Char('1'))) {
                anadir(presentador);
                presentador = false;
            }
            registros->add(l);
        }
        // No type 1 line follows the last filer, so its declaration is closed here.
        anadir(presentador);
        const QString ruta = dir.file(nombre);
        // Without print-record files the run reports "E3", yet the envelope is written.
        (void)gestor.booGenerarFichero(ruta, kv::Collection::create(), false, declaraciones, QStringLiteral("1"),
                                       QStringLiteral("0"), QStringLiteral("0"), true);
        EXPECT_TRUE(QFileInfo::exists(ruta));
        // Drops the boxes raised by the run above, so that a test's own box checks count just what
        // the viewer window shows. A caller must therefore finish its checks on earlier boxes
        // before calling this.
        kvtest::boxes().clear();
        return ruta;
    }

    // Both folders are declared ahead of v. Members are destroyed in reverse order, so the viewer
    // is gone before the folders holding its INI and its unpacked files.
    kvtest::TempDir dir;
    kvtest::TempDir temporal;
    std::unique_ptr<visor::clsVisor> v;
    QStringList filtrosVistos;
    QString carpetaVista;
    // -1 until the chooser has been asked, so a preselected index of 0 could not be mistaken for a
    // dialog that was not opened.
    int seleccionVista = -1;
};

TEST_F(Ventana, UnFicheroEnSoporteYElMismoPorInternetMuestranElMismoArbol)
{
    // One set of lines feeds both files, so a difference between the two trees can come just from
    // how the window reads each kind of file.
    const QStringList lineas = visortest::ficheroColectivo(*v);
    const QString soporte = visortest::escribirFichero(dir, QStringLiteral("B00000000.txt"), lineas);
    const QString internet = ficheroInternet(lineas, QStringLiteral("B00000000.347"));
    auto w = abrir();
    // Three dots are the label's text while no file is loaded; the INI of this test names none
    // yet.
    EXPECT_EQ(w->lblFichero()->text(), QStringLiteral("..."));
    elegir(*w, soporte);
    EXPECT_EQ(arbol(*w->Arbol()), kArbolColectivo);
    EXPECT_EQ(w->lblFichero()->text(), soporte);
    EXPECT_EQ(iniFichero(), soporte);
    // The filter order gives the preselected index its meaning: 0 is the Internet type and 1 the
    // diskette type.
    EXPECT_EQ(filtrosVistos, (QStringList{QStringLiteral("Ficheros de presentación por Internet (*.347)"),
                                          QStringLiteral("Ficheros de presentación en soporte (*.*)")}));
    EXPECT_EQ(seleccionVista, 1) << "the diskette type is preselected";
    kvtest::saveScreen(*w, QStringLiteral("F_PANTALLA_VISOR"));

    // Loaded into the same window over the first file. The tree must match exactly, so nodes left
    // over from the first load would show up as extra lines.
    elegir(*w, internet);
    EXPECT_EQ(arbol(*w->Arbol()), kArbolColectivo);
    EXPECT_EQ(iniFichero(), internet);
    EXPECT_EQ(carpetaVista, dir.path() + QLatin1Char('/')) << "the folder of the file shown";
    // For an Internet file the window reads the XML it unpacked and not the archive that was
    // chosen. The path is kept in a local because it is checked again once the window has closed.
    const QString xml = w->strFicheroLeido();
    EXPECT_TRUE(QFileInfo::exists(xml));
    EXPECT_FALSE(xml.startsWith(dir.path())) << "unpacked into a temporary folder of its own";
    EXPECT_EQ(kvtest::boxLines(), QStringList());
    // close() ends the window's work but does not delete the object, which the unique_ptr still
    // owns, so booActivo can be asked afterwards.
    w->close();
    EXPECT_FALSE(w->booActivo());
    EXPECT_FALSE(QFileInfo::exists(xml)) << "the unpacked file goes with the window";
    // Stricter than the check on the file: the folder made for the unpacking has to be gone from
    // Temp as well.
    EXPECT_TRUE(QDir(temporal.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(Ventana, ElPrimerRegistroDecideSiElFicheroEsColectivo)
{
    struct Caso {
        const char* nombre;
        QStringList lineas;
        QStringList arbol;
    };
    const QStringList colectivo = visortest::ficheroColectivo(*v);
    const QStringList individual = visortest::ficheroIndividual(*v);
    // The individual lines have the types 1 8 2 2 3, so at(0) is the filer and at(1) its
    // signature. In the second case a submitter record stands between the two, and the signature
    // still finds its filer. In the third, text, a blank line and an unlisted type are skipped
    // without stopping the load.
    const Caso casos[] = {
        {"individual: the filer at the top", individual,
         {QStringLiteral("Declarante: TALLERES ARRATIA SA"), QStringLiteral("  Firma del declarante: BILBAO"),
          QStringLiteral("  Declarado: FERRETERIA URKIOLA"), QStringLiteral("    Inmueble arrendado: 1234567AB1234C0001XY"),
          QStringLiteral("  Declarado: MADERAS ORDUÑA")}},
        // A collective-only record after the first keeps the file individual: the filer stays at the top.
        {"a later submitter record", QStringList{individual.at(0), colectivo.at(0), individual.at(1)},
         {QStringLiteral("Declarante: TALLERES ARRATIA SA"), QStringLiteral("  Firma del declarante: BILBAO"),
          QStringLiteral("Presentador: ASESORIA ZUBIA SL")}},
        {"lines not recognised are left out",
         QStringList{QStringLiteral("basura"), QString(), colectivo.at(0), QStringLiteral("9 otra"), colectivo.at(2)},
         {QStringLiteral("Presentador: ASESORIA ZUBIA SL"), QStringLiteral("  Declarante: TALLERES ARRATIA SA")}},
        {"an empty file", QStringList{}, {}},
    };
    // One window serves all the cases in turn, so each load must also clear the tree of the one
    // before. The empty file comes last, when there is a tree to clear.
    auto w = abrir();
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Numbered names, f1.txt to f4.txt, give each case its own path. With a shared name the
        // INI check below would pass on the value left by the previous case.
        const QString ruta = visortest::escribirFichero(dir, QStringLiteral("f%1.txt").arg(++n), c.lineas);
        elegir(*w, ruta);
        EXPECT_EQ(arbol(*w->Arbol()), c.arbol);
        EXPECT_EQ(iniFichero(), ruta) << "named even when nothing is shown";
    }
    EXPECT_EQ(kvtest::boxLines(), QStringList());
}

TEST_F(Ventana, UnHuerfanoDetieneLaCargaConservandoLoAnteriorYNoCuelgaDeOtroFichero)
{
    const QStringList colectivo = visortest::ficheroColectivo(*v);
    auto w = abrir();
    // A complete file is loaded first so that the window has already seen a filer. The signature
    // in the second file must not be hung from that one.
    elegir(*w, visortest::escribirFichero(dir, QStringLiteral("a.txt"), colectivo));
    ASSERT_EQ(w->Arbol()->topLevelItemCount(), 1);
    // Cleared so that the boxes counted below belong to the second load.
    kvtest::boxes().clear();
    // The submitter, then a filer's signature whose filer has not appeared, then a filer.
    const QStringList huerfano{colectivo.at(0), colectivo.at(3), colectivo.at(2)};
    elegir(*w, visortest::escribirFichero(dir, QStringLiteral("b.txt"), huerfano));
    // The submitter, read before the orphan, stays. The filer after it, valid in itself, is
    // absent, which shows that the load stops at the orphan and does not skip it.
    EXPECT_EQ(arbol(*w->Arbol()), QStringList{QStringLiteral("Presentador: ASESORIA ZUBIA SL")});
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar Arbol"));
    // A load that stops on an error must leave the busy state just as a normal one does, or the
    // window would stay locked.
    EXPECT_FALSE(w->booOcupado());
    EXPECT_TRUE(w->cmd(4)->isEnabled()) << "controls restored";
}

// A rental names its party by the filer's and the party's tax ids: it hangs under that party,
// also when other parties come between; when no party of its filer has them it hangs under the
// filer, never under another party. (The fixture's second filer's party has the first filer's
// first party tax id.)
TEST_F(Ventana, UnInmuebleCuelgaDeSuDeclaradoODeSuDeclarante)
{
    const QStringList colectivo = visortest::ficheroColectivo(*v);
    auto w = abrir();
    // A filer, its signature, a rental whose party is missing, then the next filer and its party.
    elegir(*w, visortest::escribirFichero(dir, QStringLiteral("c.txt"),
                                          {colectivo.at(2), colectivo.at(3), colectivo.at(6), colectivo.at(7), colectivo.at(9)}));
    EXPECT_EQ(arbol(*w->Arbol()), (QStringList{QStringLiteral("Declarante: TALLERES ARRATIA SA"),
                                               QStringLiteral("  Firma del declarante: BILBAO"),
                                               QStringLiteral("  Inmueble arrendado: 1234567AB1234C0001XY"),
                                               QStringLiteral("Declarante: PESCADOS BERMEO SL"),
                                               QStringLiteral("  Declarado: CONSERVAS LEKEITIO")}));
    // A party of another filer with the same party tax id is not its party: the rental hangs
    // under the filer read last (in the program's files, its own).
    elegir(*w, visortest::escribirFichero(dir, QStringLiteral("d.txt"),
                                          {colectivo.at(2), colectivo.at(4), colectivo.at(7), colectivo.at(9), colectivo.at(6)}));
    // FERRETERIA, the party the rental names, is in this tree, but under a filer that is no longer
    // the current one. The rental therefore goes under PESCADOS BERMEO, beside CONSERVAS and not
    // below it, because the filer's tax id does not match.
    EXPECT_EQ(arbol(*w->Arbol()), (QStringList{QStringLiteral("Declarante: TALLERES ARRATIA SA"),
                                               QStringLiteral("  Declarado: FERRETERIA URKIOLA"),
                                               QStringLiteral("Declarante: PESCADOS BERMEO SL"),
                                               QStringLiteral("  Declarado: CONSERVAS LEKEITIO"),
                                               QStringLiteral("  Inmueble arrendado: 1234567AB1234C0001XY")}));
    EXPECT_EQ(kvtest::boxLines(), QStringList());
}

TEST_F(Ventana, ElFicheroRecordadoSeCargaAlAbrirYSiYaNoExisteNoSeEscribeNada)
{
    const QString ruta = visortest::escribirFichero(dir, QStringLiteral("c.txt"), visortest::ficheroIndividual(*v));
    // The value is written with two blanks in front of the path; the label below must show the
    // path without them.
    kun::EscribirINI(v->strFicheroConfiguracion, QStringLiteral("Visor"), QStringLiteral("Fichero"), QStringLiteral("  ") + ruta);
    {
        // The inner block destroys the first window before the file is removed, so the second
        // window starts from the INI alone.
        auto w = abrir();
        EXPECT_EQ(w->lblFichero()->text(), ruta);
        EXPECT_EQ(w->Arbol()->topLevelItemCount(), 1);
    }
    QFile::remove(ruta);
    // The whole INI is kept as bytes. Comparing it afterwards catches any rewrite, not just a
    // change to the remembered name.
    const QByteArray ini = kvtest::readAll(v->strFicheroConfiguracion);
    auto w = abrir();
    // A remembered file that has gone counts as no file: the three dots stay, the tree is empty
    // and no box appears.
    EXPECT_EQ(w->lblFichero()->text(), QStringLiteral("..."));
    EXPECT_EQ(w->Arbol()->topLevelItemCount(), 0);
    EXPECT_EQ(kvtest::readAll(v->strFicheroConfiguracion), ini);
    EXPECT_EQ(kvtest::boxLines(), QStringList());
}

TEST_F(Ventana, UnArchivoQueNoSePuedeDescomprimirDaUnArbolVacio)
{
    const QStringList lineas = visortest::ficheroColectivo(*v);
    // Record text under a name that matches the Internet mask *.347, so the window takes it for an
    // archive and not for a diskette file.
    const QString noZip = visortest::escribirFichero(dir, QStringLiteral("plano.347"), lineas);
    // Nine bytes: the four that open a zip entry and then " roto". The blank after \x04 also ends
    // the hexadecimal escape. The file looks like an archive at its start and fails further in, a
    // different path from the plain text above.
    const QString roto = dir.write(QStringLiteral("roto.347"), QByteArray("PK\x03\x04 roto", 9));
    auto w = abrir();
    for (const QString& ruta : {noZip, roto}) {
        SCOPED_TRACE(qPrintable(ruta));
        // A good file is loaded before each bad one, so the empty tree below proves that the old
        // records were removed and not merely that nothing was ever loaded.
        elegir(*w, visortest::escribirFichero(dir, QStringLiteral("bueno.txt"), lineas));
        ASSERT_GT(w->Arbol()->topLevelItemCount(), 0);
        elegir(*w, ruta);
        EXPECT_EQ(w->Arbol()->topLevelItemCount(), 0);
        EXPECT_EQ(iniFichero(), ruta);
    }
    // Checked while the window is still open: a failed unpacking clears up its temporary folder at
    // once and does not leave it until the close.
    EXPECT_TRUE(QDir(temporal.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(Ventana, CancelarConservaLoCargadoYNoSePuedeCerrarDuranteLaCarga)
{
    QStringList lineas;
    const QStringList individual = visortest::ficheroIndividual(*v);
    // The individual file repeated 6000 times gives 30000 lines and 6000 top-level filers, long
    // enough for the timer below to fire in the middle of the load.
    for (int i = 0; i < 6000; ++i)
        lineas << individual;
    const QString ruta = visortest::escribirFichero(dir, QStringLiteral("grande.txt"), lineas);
    auto w = abrir();
    // Starts as true, the failing value, so the check below passes just when close() was really
    // tried and refused.
    bool cerradaDurante = true;
    bool pulsado = false;
    QTimer vigia;
    vigia.setInterval(1);
    // Runs from inside the load, which lets events through while it works. It waits for five
    // filers so that there is something to keep, and pulsado makes it act once.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (pulsado || w->Arbol()->topLevelItemCount() < 5)
            return;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* avance = qobject_cast<gpre::F_AVANCE*>(t); avance && avance->isVisible()) {
                // The close is tried before Cancel is pressed, while the load is certainly still
                // going on. close() returns false when the window refuses it.
                cerradaDurante = w->close();
                pulsado = true;
                avance->cmdCancelar()->click();
            }
    });
    vigia.start();
    elegir(*w, ruta);
    vigia.stop();
    // Fatal, because without the Cancel press the checks below would be judging a load that ran to
    // its end.
    ASSERT_TRUE(pulsado);
    EXPECT_FALSE(cerradaDurante);
    EXPECT_TRUE(w->booActivo());
    const int cargados = w->Arbol()->topLevelItemCount();
    EXPECT_GE(cargados, 5);
    // Between 5 and 5999 filers remain: Cancel stops the reading and neither empties the tree nor
    // lets the load finish.
    EXPECT_LT(cargados, 6000);
    EXPECT_FALSE(w->booOcupado());
}

TEST_F(Ventana, MostrarAbreLaRejillaDelRegistroElegido)
{
    const QStringList lineas = visortest::ficheroColectivo(*v);
    auto w = abrir();
    // Called when the record grid is shown. It closes the grid straight away, so the test goes on
    // without a user.
    F_PANTALLA_VISOR::fnAlMostrarGrid() = [](QWidget& g) { g.close(); };
    QTest::mouseClick(static_cast<QPushButton*>(w->cmd(5)), Qt::LeftButton);
    ASSERT_EQ(kvtest::boxes().count(), 1) << "no node selected";
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Seleccione en el árbol el registro que quiere ver."));
    EXPECT_EQ(kvtest::boxes().last().title, w->windowTitle());
    // Both files are built after the box checks above, since ficheroInternet clears the recorded
    // boxes.
    for (const QString& ruta : {visortest::escribirFichero(dir, QStringLiteral("d.txt"), lineas),
                                ficheroInternet(lineas, QStringLiteral("d.347"))}) {
        elegir(*w, ruta);
        // From the submitter, child 0 is the contact and child 1 the first filer. Under that filer
        // come the signature (0), FERRETERIA (1) and MADERAS ORDUÑA (2).
        QTreeWidgetItem* nodo = w->Arbol()->topLevelItem(0)->child(1)->child(2);
        w->Arbol()->setCurrentItem(nodo);
        QString titulo, valor;
        // Installed again on each pass because it captures titulo and valor, which live for one
        // pass of the loop. The cast relies on the window passed to the hook being the
        // F_DatoFormat grid.
        F_PANTALLA_VISOR::fnAlMostrarGrid() = [&](QWidget& g) {
            auto& grid = static_cast<visor::F_DatoFormat&>(g);
            titulo = grid.windowTitle();
            // Read inside the hook, while the grid is open. Row 6 holds the party's name, and
            // column 2 its value with the padding of the fixed-width field, hence the trimmed()
            // below.
            valor = grid.GridValorCampo()->item(6, 2)->text();
            kvtest::saveScreen(grid, QStringLiteral("F_DatoFormat_visor"));
            grid.close();
        };
        w->cmd_Click(1);
        // The title is a fixed prefix followed by the text of the chosen node, so it also tells
        // which record was opened.
        EXPECT_EQ(titulo, QStringLiteral("Contenido del registro: Declarado: MADERAS ORDUÑA"));
        EXPECT_EQ(valor.trimmed(), QStringLiteral("MADERAS ORDUÑA"));
    }
}

} // namespace

namespace {

// A data file made by the program's own filing (the filing tests' golden file) reads as its
// submitter, filers, parties and rentals.
TEST_F(Ventana, UnFicheroHechoPorElProgramaSeLeeComoSusDeclarantesDeclaradosEInmuebles)
{
    // The path starts from the tests' source folder, so the file read here is the filing tests'
    // own copy and follows any change made to it.
    const QString ruta = kvtest::sourceDir() + QStringLiteral("/../app/filing/fixtures/ZELDAT_presentacion.txt");
    auto w = abrir();
    elegir(*w, ruta);
    const QStringList nodos = arbol(*w->Arbol());
    // The names are full of accents and Ñ, so this also checks that the file's characters are
    // decoded correctly. Here the rental follows its own party, while the second filer has a party
    // and no rental.
    EXPECT_EQ(nodos, (QStringList{QStringLiteral("Presentador: ASESORÍA FISCAL ÑANDÚ SL"),
                                  QStringLiteral("  Contacto del presentador: MARÍA IBÁÑEZ"),
                                  QStringLiteral("  Declarante: CONSTRUCCIONES ARRÚE Y PEÑA SA"),
                                  QStringLiteral("    Firma del declarante: BILBAO"),
                                  QStringLiteral("    Declarado: LÓPEZ DE GOÑI ÁLVAREZ AINHOA"),
                                  QStringLiteral("      Inmueble arrendado: 9872023VH5797S0001WX"),
                                  QStringLiteral("    Declarado: SOCIÉTÉ GÉNÉRALE SARL"),
                                  QStringLiteral("  Declarante: TALLERES ÓPTICOS GÜEÑES SL"),
                                  QStringLiteral("    Firma del declarante: BILBAO"),
                                  QStringLiteral("    Declarado: DIPUTACIÓN DE EJEMPLO")}));
    EXPECT_EQ(kvtest::boxLines(), QStringList());
    kvtest::saveScreen(*w, QStringLiteral("F_PANTALLA_VISOR_programa"));
}

} // namespace
