// The viewer command and the help menu's instructions entry, with the real libraries installed.
#include "AyudaPrograma.h"
#include "ClicEnlace.h"
#include "EsperaDeVentana.h"
#include "F_INTERNET.h"
#include "F_PANTALLA_VISOR.h"
#include "KUN_FINI.h"
#include "ProgramaFixture.h"
#include "VisorPrograma.h"
#include "VistaTextBrowser.h"
#include "clsInstalacionCIN.h"
#include "DaoDatabase.h"
#include "clsVisor.h"
#include "core/cp1252.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace shelltest {
namespace {

// Starts the program with the viewer and the help installed and works both through the main
// window's menu. These commands open modal windows, so trigger() does not return until the window
// is closed. Each test therefore arms a timer first; its code runs inside the modal loop, operates
// the window, stores what it sees in local variables and closes it. The checks on those variables
// come after trigger(). SetUp has to write the INI before starting the program and install the
// help package before a page can be opened.
class VisorAyuda : public ProgramaFixture {
protected:
    void SetUp() override
    {
        ProgramaFixture::SetUp();
        // Written before arrancar so that start-up already finds these settings.
        escribirIni("[Instalacion]\r\nPrimeraVez=N\r\nTipoInstalacion=LOCAL\r\nMostrar=N\r\n");
        ASSERT_NE(arrancar(), nullptr);
        // Drops whatever start-up may have reported, so a test that expects no boxes counts its
        // own.
        kvtest::boxes().clear();
        tercio::InstalarVisor();
        tercio::InstalarAyuda();
        // The help pages as the program installs them at start-up from the package the build made.
        paquete = programa() + QStringLiteral("/_HTML.CIN");
        // QFile::copy does not overwrite: it fails if the package is already in the program
        // folder.
        ASSERT_TRUE(QFile::copy(kvtest::buildDir() + QStringLiteral("/bin/_HTML.CIN"), paquete));
        ASSERT_TRUE(gdll::clsInstalacionCIN().booInstalarPaquete_CIN(paquete));
    }
    // Path of the copied package. strCarpetaDestino turns it into the folder where the pages were
    // installed.
    QString paquete;
    void TearDown() override
    {
        // The file picker hook is static, so a replacement left by one test would still answer in
        // the next.
        visor::F_PANTALLA_VISOR::fnElegirFichero() = nullptr;
        ProgramaFixture::TearDown();
    }
};

TEST_F(VisorAyuda, ElComandoDelVisorAbreElVisorSobreLaVentanaPrincipalDeshabilitada)
{
    const QString fichero = m_dir.file(QStringLiteral("B00000000.txt"));
    QString titulo;
    QStringList nodos;
    bool principalDeshabilitada = false, visorHabilitado = false;
    QTimer vigia;
    // Polls instead of firing once, because the viewer may need several turns of the event loop
    // before it is visible and idle.
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<visor::F_PANTALLA_VISOR*>(t);
            // Skips other top-level windows, and the viewer too while it is hidden or busy; the
            // next tick tries again.
            if (!w || !w->isVisible() || w->booOcupado())
                continue;
            // Stopped before the window is touched: the clicks below may run the event loop, and
            // another tick would then start this code a second time.
            vigia.stop();
            titulo = w->windowTitle();
            // Has to be read here, while the viewer is open; once trigger() has returned the main
            // window is enabled again.
            principalDeshabilitada = kvw::booEnEspera(*mdi);
            visorHabilitado = w->isEnabled();
            // A filer record made by the viewer's own formats, opened through the open button.
            auto& motor = *w->objVisor()->GesFicheros;
            // Begins with a default record of type 1 and fills in four fields by name, so the test
            // does not depend on column positions.
            QString r = motor.strGenerarRegistroValDefecto(QStringLiteral("1"));
            QString m;
            (void)motor.booFTO_AsignarValor(r, QStringLiteral("347"), QStringLiteral("MODELO"), {}, 0, QStringLiteral("1"), false, m);
            (void)motor.booFTO_AsignarValor(r, QStringLiteral("2010"), QStringLiteral("EJERCICIO"), {}, 0, QStringLiteral("1"), false, m);
            (void)motor.booFTO_AsignarValor(r, QStringLiteral("B00000000"), QStringLiteral("NIF"), {}, 0, QStringLiteral("1"), false, m);
            (void)motor.booFTO_AsignarValor(r, QStringLiteral("TALLERES ARRATIA SA"), QStringLiteral("NOMBRE"), {}, 0, QStringLiteral("1"), false, m);
            QFile f(fichero);
            if (f.open(QIODevice::WriteOnly))
                f.write(cp1252::encode(r) + "\r\n");
            f.close();
            // Answers for the file dialog the open button would show, which would otherwise wait
            // for a user. The path is captured by value, so the hook holds its own copy.
            visor::F_PANTALLA_VISOR::fnElegirFichero() = [fichero](QWidget*, const QString&, const QStringList&, int) { return fichero; };
            w->cmd(4)->click();
            for (int i = 0; i < w->Arbol()->topLevelItemCount(); ++i)
                nodos << w->Arbol()->topLevelItem(i)->text(0);
            // Closes the viewer, and with it the modal loop that keeps trigger() waiting.
            w->cmd(6)->click();
            return;
        }
    });
    vigia.start();
    // Blocks until the timer's code has closed the viewer.
    mdi->menu(QStringLiteral("MnuVisor"))->trigger();
    vigia.stop();
    EXPECT_EQ(titulo, QStringLiteral("Visor de ficheros de presentación"));
    EXPECT_TRUE(principalDeshabilitada);
    EXPECT_TRUE(visorHabilitado);
    // One filer record gives one top node, labelled with the name written above.
    EXPECT_EQ(nodos, QStringList{QStringLiteral("Declarante: TALLERES ARRATIA SA")});
    EXPECT_TRUE(mdi->isEnabled());
    // The opened file is remembered in the viewer's own INI, in the data folder.
    EXPECT_EQ(kun::strLeerINI(kv::Variant(datos() + QStringLiteral("/Visor.ini")), QStringLiteral("Visor"), QStringLiteral("Fichero"), {}),
              fichero);
    EXPECT_EQ(kvtest::boxLines(), QStringList());
}

TEST_F(VisorAyuda, LasInstruccionesAbrenLaPaginaDeManejoEnElIdiomaDeLaVentana)
{
    struct Caso {
        const char* idioma;
        const char* pagina;
        const char* titulo;
        const char* seccion;
        const char* volver;
    };
    for (const Caso& c : {Caso{"C", "Manejo_C.HTML#", "Manejo del programa del modelo 347", "Ver un fichero de presentación",
                               "Volver al principio"},
                          Caso{"E", "Manejo_E.HTML#", "347 ereduaren programaren erabilera", "Aurkezpen-fitxategi bat ikusi",
                               "Hasierara itzuli"}}) {
        // The change of language lasts, so the Basque round has to come after the Spanish one.
        if (QLatin1String(c.idioma) == QLatin1String("E"))
            mdi->menu(QStringLiteral("mnuIdEus"))->trigger();
        QString url, titulo;
        QStringList atras, adelante;
        // -1 marks a step that was never reached, since a scroll bar position here is 0 or more.
        int enVisor = -1, trasAtras = -1, trasAtrasDos = -1, trasAdelante = -1;
        // Queued before trigger() and fired by the help window's own event loop. If no help window
        // is active nothing is recorded, and the checks below fail on the empty values.
        QTimer::singleShot(0, [&] {
            if (auto* w = qobject_cast<gayu::F_INTERNET*>(QApplication::activeModalWidget())) {
                url = w->strURL;
                titulo = w->windowTitle();
                // Two links clicked with the mouse, then Back twice and Forward once.
                auto& b = *static_cast<gayu::VistaTextBrowser*>(w->vista())->browser();
                const auto scroll = [&] { return b.verticalScrollBar()->value(); };
                if (kvtest::clicEnEnlace(b, QStringLiteral("#visor")))
                    enVisor = scroll();
                // The history is now top of page, #visor, #inicio, with the last one current.
                kvtest::clicEnEnlace(b, QStringLiteral("#inicio"));
                // Read before going back. The list runs from the nearest entry to the farthest:
                // first the section, then the page title.
                for (const QAction* a : w->menuAtras()->actions())
                    atras << a->text();
                w->boton(QStringLiteral("ATRAS"))->click();
                // One step back returns to the #visor position, and the second one to the top, 0.
                trasAtras = scroll();
                w->boton(QStringLiteral("ATRAS"))->click();
                trasAtrasDos = scroll();
                // With two steps undone, the forward list again starts with the nearest: the
                // section, then the #inicio entry.
                for (const QAction* a : w->menuAdelante()->actions())
                    adelante << a->text();
                w->boton(QStringLiteral("ADELANTE"))->click();
                trasAdelante = scroll();
                w->boton(QStringLiteral("SALIR"))->click();
            }
        });
        mdi->menu(QStringLiteral("mnuAyInd"))->trigger();
        EXPECT_EQ(url, gdll::clsInstalacionCIN::strCarpetaDestino(paquete) + QLatin1Char('/') + QLatin1String(c.pagina))
            << c.idioma;
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo)) << c.idioma;
        // The section must lie below the top; otherwise the later comparisons with enVisor could
        // pass without any scrolling.
        EXPECT_GT(enVisor, 0) << c.idioma;
        EXPECT_EQ(atras, (QStringList{QString::fromUtf8(c.seccion), QString::fromUtf8(c.titulo)})) << c.idioma;
        EXPECT_EQ(trasAtras, enVisor) << c.idioma;
        EXPECT_EQ(trasAtrasDos, 0) << c.idioma;
        EXPECT_EQ(adelante, (QStringList{QString::fromUtf8(c.seccion), QString::fromUtf8(c.volver)})) << c.idioma;
        EXPECT_EQ(trasAdelante, enVisor) << c.idioma;
    }
}

// A caption as the help pages write it: no accelerator mark, no "..." or ":" after it.
QString rotuloLlano(QString t)
{
    // Removes an & that is not followed by another one. "&Abrir" becomes "Abrir"; in "A && B" the
    // first & stays and the second goes, which leaves "A & B".
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    t = t.trimmed();
    // Chops one character at a time, so "Imprimir..." loses its three dots. The last trim takes
    // care of a blank before the mark, as in "Nombre :".
    while (t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t.trimmed();
}

// Every entry of a menu and its submenus as "Menu > Entry" paths, and their captions alone.
void rutasMenu(const QList<QAction*>& acciones, const QString& arriba, QSet<QString>& rutas, QSet<QString>& rotulos)
{
    for (const QAction* a : acciones) {
        // A hidden entry is skipped together with its submenu, since a user cannot reach either.
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString r = rotuloLlano(a->text());
        const QString ruta = arriba.isEmpty() ? r : arriba + QStringLiteral(" > ") + r;
        rutas.insert(ruta);
        rotulos.insert(r);
        // The path so far becomes the prefix, so a nested entry reads "Menu > Submenu > Entry".
        if (a->menu())
            rutasMenu(a->menu()->actions(), ruta, rutas, rotulos);
    }
}

// Every button, menu entry or window the help pages name in bold is there under that caption for
// a user of the page's language: a menu path is one of the main window's, any other name a caption
// of the read database (window texts, of every table and column of the language) or of the help
// window's own buttons. The query windows' button was named by a caption it does not have.
TEST_F(VisorAyuda, LasPaginasDeAyudaSoloNombranRotulosQueExisten)
{
    const dao::DatabasePtr bdl = dao::Database::open(programa() + QStringLiteral("/TERCIOR10.MDB"), false, true);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        const bool eus = QLatin1String(idioma) == QLatin1String("E");
        if (eus)
            mdi->menu(QStringLiteral("mnuIdEus"))->trigger();
        QSet<QString> rutas, rotulos;
        rutasMenu(mdi->menuBar()->actions(), QString(), rutas, rotulos);
        // A known path in the expected language. It stops the test at once if the menu came out
        // empty or the language did not change, instead of reporting a long list of missing names.
        ASSERT_TRUE(rutas.contains(eus ? QStringLiteral("Kontsultak > Aitortuen kontsulta")
                                       : QStringLiteral("Consultas > Consulta Declarados")));
        for (const auto& [tabla, campos] : bdl->tablesFields())
            for (int c = 0; c < campos.size(); ++c) {
                // The suffix of the column name tells the language, so captions of the other
                // language do not count as present.
                if (!campos.at(c).endsWith(eus ? QLatin1String("_EUS") : QLatin1String("_CAS"), Qt::CaseInsensitive))
                    continue;
                // The two-argument arg() replaces both marks in one pass, so a % inside a column
                // name is not taken for a mark. The brackets allow names with blanks.
                const dao::PackedRowsPtr filas = bdl->openPacked(QStringLiteral("SELECT [%1] FROM [%2]").arg(campos.at(c), tabla));
                for (int f = 0; f < filas->count(); ++f)
                    rotulos.insert(rotuloLlano(filas->value(f, 0).toString()));
            }
        QTimer::singleShot(0, [&] {
            if (auto* w = qobject_cast<gayu::F_INTERNET*>(QApplication::activeModalWidget())) {
                // The buttons exist only while the help window is open, so their captions are
                // collected in there before it is closed.
                for (const QToolButton* b : w->findChildren<QToolButton*>())
                    rotulos.insert(rotuloLlano(b->text()));
                w->boton(QStringLiteral("SALIR"))->click();
            }
        });
        mdi->menu(QStringLiteral("mnuAyInd"))->trigger();
        ASSERT_TRUE(rotulos.contains(eus ? QStringLiteral("Aurrekoa") : QStringLiteral("Atrás")));

        const QString pagina = eus ? QStringLiteral("Manejo_E.HTML") : QStringLiteral("Manejo_C.HTML");
        const QString html = QString::fromUtf8(
            kvtest::readAll(gdll::clsInstalacionCIN::strCarpetaDestino(paquete) + QLatin1Char('/') + pagina));
        QStringList nombrados, ausentes;
        // The lazy match ends at the nearest </b>; a greedy one would run from the first bold text
        // to the last. The dot also matches line breaks, because a bold name may be split over two
        // lines of the page.
        const QRegularExpression negrita(QStringLiteral("<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
        for (auto it = negrita.globalMatch(html); it.hasNext();) {
            // Going through a document fragment decodes the entities, so "&gt;" turns into the ">"
            // of a menu path, and simplified() joins split lines.
            const QString texto = QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText().simplified();
            nombrados << texto;
            const bool ruta = texto.contains(QStringLiteral(" > "));
            // A text with " > " is looked up among the full paths and anything else among the
            // captions, so a path with a wrong parent menu is reported even if its last entry
            // exists.
            if (ruta ? !rutas.contains(texto) : !rotulos.contains(texto))
                ausentes << pagina + QStringLiteral(": ") + texto;
        }
        // Guards against a page with no bold texts, for which the list of missing names would be
        // empty too.
        EXPECT_GT(nombrados.size(), 20);
        // Comparing the joined list with "" puts the missing names themselves into the failure
        // message.
        EXPECT_EQ(ausentes.join(QLatin1Char('\n')).toStdString(), "");
    }
}

} // namespace
} // namespace shelltest
