// The help browser window and its history, on the text browser over small pages and on a view
// driven by hand for frames and failures.
#include "ClicEnlace.h"
#include "ElegirImpresora.h"
#include "F_INTERNET.h"
#include "Impresoras.h"
#include "LectorPdf.h"
#include "PrinterObject.h"
#include "Screens.h"
#include "TestSupport.h"
#include "VistaFalsa.h"
#include "VistaTextBrowser.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QElapsedTimer>
#include <QMenu>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using gayu::F_INTERNET;

// Keeps the order of the menu. The history menus list the nearest page first, so the first text is
// where one step would lead.
QStringList titulos(const QMenu& m)
{
    QStringList out;
    for (const QAction* a : m.actions())
        out << a->text();
    return out;
}

class Historial : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pages p0 .. p12, each titled "Pagina n", with a link "Enlace n+1" to the next one.
        for (int i = 0; i <= 12; ++i)
            dir.write(QStringLiteral("p%1.html").arg(i),
                      QStringLiteral("<html><head><title>Pagina %1</title></head><body><h1>Pagina %1</h1>"
                                     "<p><a href=\"p%2.html\">Enlace %2</a></p></body></html>")
                          .arg(i)
                          .arg(i + 1)
                          .toUtf8());
        // Language and address are set before show() because the first activation of the window
        // loads the page; a later show does not load again.
        w = std::make_unique<F_INTERNET>();
        w->strIdioma = QStringLiteral("C");
        w->strURL = dir.file(QStringLiteral("p0.html#"));
        w->show();
        // The window was built without a view of its own to use, so it holds a VistaTextBrowser
        // and the static cast fits. The window must outlive this pointer.
        vista = static_cast<gayu::VistaTextBrowser*>(w->vista());
    }
    // The printer hook is static and shared by all windows. The lambda a test puts there may
    // capture that test's locals, so it must not stay behind.
    void TearDown() override { F_INTERNET::fnElegirImpresora() = nullptr; }

    // Clicks the page's link to the next page.
    void siguiente(int n) { vista->seguirEnlace(QUrl(QStringLiteral("p%1.html").arg(n))); }
    // Reads the title from the document, not from the window, so it shows which page is really
    // loaded even if the caption lagged behind.
    QString pagina() const { return vista->browser()->documentTitle(); }

    // Declared before the window so that it is destroyed after it: the pages exist for as long as
    // the window may read them.
    kvtest::TempDir dir;
    std::unique_ptr<F_INTERNET> w;
    gayu::VistaTextBrowser* vista = nullptr;
};

TEST_F(Historial, TresEnlacesDanTresEntradasAtrasConLosTextosDeLosEnlaces)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pagina 0"));
    EXPECT_FALSE(w->boton(QStringLiteral("ATRAS"))->isEnabled());
    EXPECT_FALSE(w->boton(QStringLiteral("ADELANTE"))->isEnabled());
    // Each step records the page being left. Leaving p0 gives "Pagina 0", as no link led there;
    // leaving p1 gives "Enlace 1" and leaving p2 gives "Enlace 2". The page shown, p3, is in
    // neither list.
    for (int n = 1; n <= 3; ++n)
        siguiente(n);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pagina 3"));
    // The first page left is listed under its title, the others under the link that led to them.
    EXPECT_EQ(titulos(*w->menuAtras()), (QStringList{QStringLiteral("Enlace 2"), QStringLiteral("Enlace 1"), QStringLiteral("Pagina 0")}));
    EXPECT_TRUE(w->boton(QStringLiteral("ATRAS"))->isEnabled());
    kvtest::saveScreen(*w, QStringLiteral("F_INTERNET"));

    // Back takes "Enlace 2" off the back list and puts the page left, p3, on the forward list
    // under the link that had led to it, "Enlace 3".
    w->ButtonClick(QStringLiteral("ATRAS"));
    EXPECT_EQ(pagina(), QStringLiteral("Pagina 2"));
    EXPECT_EQ(titulos(*w->menuAtras()), (QStringList{QStringLiteral("Enlace 1"), QStringLiteral("Pagina 0")}));
    EXPECT_EQ(titulos(*w->menuAdelante()), QStringList{QStringLiteral("Enlace 3")});
    EXPECT_TRUE(w->boton(QStringLiteral("ADELANTE"))->isEnabled());

    w->ButtonClick(QStringLiteral("ADELANTE"));
    EXPECT_EQ(pagina(), QStringLiteral("Pagina 3"));
    EXPECT_EQ(titulos(*w->menuAtras()), (QStringList{QStringLiteral("Enlace 2"), QStringLiteral("Enlace 1"), QStringLiteral("Pagina 0")}));
    EXPECT_TRUE(titulos(*w->menuAdelante()).isEmpty());
    EXPECT_FALSE(w->boton(QStringLiteral("ADELANTE"))->isEnabled());

    // Picking the third back entry: the pages passed over move to the forward list in order.
    w->ButtonMenuClick(QStringLiteral("ATRAS"), 3);
    EXPECT_EQ(pagina(), QStringLiteral("Pagina 0"));
    // Menu positions count from 1, so 3 in "Enlace 2", "Enlace 1", "Pagina 0" is the start page.
    // The current page p3 and the two passed over go to the forward list with the nearest first,
    // so that one step forward leads to p1.
    EXPECT_EQ(titulos(*w->menuAdelante()), (QStringList{QStringLiteral("Enlace 1"), QStringLiteral("Enlace 2"), QStringLiteral("Enlace 3")}));
    EXPECT_TRUE(titulos(*w->menuAtras()).isEmpty());
    EXPECT_FALSE(w->boton(QStringLiteral("ATRAS"))->isEnabled());
    // The flag marks a move made by the history itself. It has to be down again here, or the next
    // link would be taken for such a move and not be recorded.
    EXPECT_FALSE(w->booNavegandoHistorial());

    // A link followed after the history moves is recorded again.
    siguiente(1);
    EXPECT_EQ(titulos(*w->menuAtras()), QStringList{QStringLiteral("Pagina 0")});
}

TEST_F(Historial, DiezNavegacionesGuardanNueveEntradasYActualizarVuelveAlPrincipio)
{
    // Ten links leave ten pages, p0 to p9, but the list holds nine. "Pagina 0" falls off the far
    // end, and "Enlace 1" to "Enlace 9" remain.
    for (int n = 1; n <= 10; ++n)
        siguiente(n);
    ASSERT_EQ(w->menuAtras()->actions().size(), 9);
    EXPECT_EQ(titulos(*w->menuAtras()).constFirst(), QStringLiteral("Enlace 9"));
    EXPECT_EQ(titulos(*w->menuAtras()).constLast(), QStringLiteral("Enlace 1")) << "the oldest page dropped";
    // The button goes to the start page of the window, not to the page shown. Here it leaves p10,
    // which is recorded like any other page left.
    w->ButtonClick(QStringLiteral("ACTUALIZAR"));
    EXPECT_EQ(pagina(), QStringLiteral("Pagina 0"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pagina 0"));
    EXPECT_EQ(titulos(*w->menuAtras()).constFirst(), QStringLiteral("Enlace 10")) << "the page left is kept";
    // On the start page the button only scrolls to the top.
    const int entradas = static_cast<int>(w->menuAtras()->actions().size());
    w->ButtonClick(QStringLiteral("ACTUALIZAR"));
    EXPECT_EQ(w->menuAtras()->actions().size(), entradas);
}

// The print button prints through the program's printer choice, in the window's language; the
// "PDF" printer writes a new file into the PDF folder and names it to the user.
TEST_F(Historial, ImprimirEligeLaImpresoraDelProgramaYElPdfVaALaCarpetaPdf)
{
    // Lies inside the temporary folder, so the files written are removed with it. The test does
    // not create it.
    const QString carpeta = dir.file(QStringLiteral("PDF"));
    kvw::setCarpetaPdf(carpeta);
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        kvtest::boxes().clear();
        // A window for each language, with the language set before it is shown. The fixture's own
        // window serves only the cancelled case at the end.
        F_INTERNET v;
        v.strIdioma = QString::fromLatin1(idioma);
        v.strURL = dir.file(QStringLiteral("p0.html#"));
        v.show();
        QStringList ofrecidas;
        QString titulo;
        // The hook stands in for the interactive choice, but the real dialog is still built: it
        // gets a fixed list, "Oficina" and the PDF printer, and the callback notes what it offers,
        // picks PDF and accepts. The locals are captured by reference, so the click must come
        // while they are alive.
        F_INTERNET::fnElegirImpresora() = [&](kvw::PrinterObject& p, const QString& lengua, QWidget* padre) {
            return kvw::booElegirImpresora(p, {QStringLiteral("Oficina"), kvw::strImpresoraPdf()}, lengua, padre,
                                           [&](kvw::DialogoImpresora& d) {
                                               titulo = d.windowTitle();
                                               for (int i = 0; i < d.cboImpresoras()->count(); ++i)
                                                   ofrecidas << d.cboImpresoras()->itemText(i);
                                               d.cboImpresoras()->setCurrentText(kvw::strImpresoraPdf());
                                               d.accept();
                                           });
        };
        v.ButtonClick(QStringLiteral("IMPRIMIR"));
        EXPECT_EQ(ofrecidas, (QStringList{QStringLiteral("Oficina"), QStringLiteral("PDF")}));
        EXPECT_EQ(titulo, QLatin1String(idioma) == QLatin1String("E") ? QStringLiteral("Inprimatu") : QStringLiteral("Imprimir"));
        const QStringList pdfs = QDir(carpeta).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // Both languages write to the same folder: one file after "C" and two after "E". The
        // second print must therefore use a new name and not replace the first file.
        ASSERT_EQ(pdfs.size(), QLatin1String(idioma) == QLatin1String("E") ? 2 : 1);
        const QString pdf = kvw::PrinterObject::instance().ultimoPdf();
        EXPECT_TRUE(pdf.startsWith(carpeta + QLatin1Char('/'))) << pdf.toStdString();
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_TRUE(kvtest::boxes().last().text.contains(pdf));
        EXPECT_TRUE(kvtest::pdfText(pdf, kvtest::PdfLayout::ReadingOrder).contains(QStringLiteral("Enlace 1")));
    }
    // Cancelled: nothing is printed.
    kvtest::boxes().clear();
    // A false answer from the hook is a cancelled choice. The folder still holds the two files of
    // the loop and no box appears.
    F_INTERNET::fnElegirImpresora() = [](kvw::PrinterObject&, const QString&, QWidget*) { return false; };
    w->ButtonClick(QStringLiteral("IMPRIMIR"));
    EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // The folder setting is global and would otherwise point into a directory that is removed at
    // the end of the test.
    kvw::setCarpetaPdf({});
}

TEST(VentanaAyuda, TitulosBotonesYFormatoDeDirecciones)
{
    // At most one trailing "#" is taken off: "x##" becomes "x#", not "x". Text without one, and an
    // empty string, come back unchanged.
    EXPECT_EQ(F_INTERNET::strFormatearURL(QStringLiteral("x##")), QStringLiteral("x#"));
    EXPECT_EQ(F_INTERNET::strFormatearURL(QStringLiteral("x#")), QStringLiteral("x"));
    EXPECT_EQ(F_INTERNET::strFormatearURL(QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(F_INTERNET::strFormatearURL(QString()), QString());
    struct Caso {
        const char* idioma;
        const char* atras;
        const char* salir;
    };
    // Basque is chosen by "E" and by the longer "Euskera". The comparison minds the case, so "e"
    // gets the Spanish texts, as does an empty language.
    for (const Caso& c : {Caso{"E", "Aurrekoa", "Irten"}, Caso{"Euskera", "Aurrekoa", "Irten"}, Caso{"e", "Atrás", "Salir"},
                          Caso{"", "Atrás", "Salir"}}) {
        // The view is handed to the window and not deleted here. The test may use the pointer only
        // while the window exists.
        auto* vista = new VistaFalsa;
        vista->titulo = QStringLiteral("   ");
        F_INTERNET w(nullptr, vista);
        w.strIdioma = QString::fromLatin1(c.idioma);
        w.strURL = QStringLiteral("pagina#");
        w.show();
        EXPECT_EQ(w.boton(QStringLiteral("ATRAS"))->text(), QString::fromUtf8(c.atras)) << c.idioma;
        EXPECT_EQ(w.boton(QStringLiteral("SALIR"))->text(), QString::fromUtf8(c.salir)) << c.idioma;
        // The tooltip stays in Spanish in all four cases, while the button text follows the
        // language.
        EXPECT_EQ(w.boton(QStringLiteral("ATRAS"))->toolTip(), QStringLiteral("Atrás"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Ayuda")) << "blank title";
        // The hand-driven view notes each load as the address, a bar and the frame. Nothing after
        // the bar means the whole window. The first load keeps the "#" of strURL.
        EXPECT_EQ(vista->navegaciones, QStringList{QStringLiteral("pagina#|")}) << "loaded once, the address as set";
        w.hide();
        w.show();
        EXPECT_EQ(vista->navegaciones.size(), 1) << "a second activation does not reload";
    }
}

TEST(VentanaAyuda, ActualizarEnUnaPaginaDeUnMarcoVaciaAmbasListas)
{
    auto* vista = new VistaFalsa;
    vista->titulo = QStringLiteral("Inicio");
    F_INTERNET w(nullptr, vista);
    w.strURL = QStringLiteral("inicio.html#");
    w.show();
    // Two plain links and one step back leave an entry in each list, so that the clearing below is
    // seen on both. The link in the frame "principal" then makes the current page a frame's page.
    // In that state the button empties the history, whereas from a page without a frame it keeps
    // the page left.
    vista->clic(QStringLiteral("Uno"), QStringLiteral("uno.html"));
    vista->clic(QStringLiteral("Dos"), QStringLiteral("dos.html"));
    w.ButtonClick(QStringLiteral("ATRAS"));
    ASSERT_TRUE(w.boton(QStringLiteral("ADELANTE"))->isEnabled());
    vista->clic(QStringLiteral("Marco"), QStringLiteral("marco.html"), QStringLiteral("principal"));
    w.ButtonClick(QStringLiteral("ACTUALIZAR"));
    EXPECT_TRUE(w.colAtras().isEmpty());
    EXPECT_TRUE(w.colAdelante().isEmpty());
    EXPECT_FALSE(w.boton(QStringLiteral("ATRAS"))->isEnabled());
    EXPECT_FALSE(w.boton(QStringLiteral("ADELANTE"))->isEnabled());
    // The first load went out with the "#" at the end, but the recorded start address has lost it,
    // so this is "inicio.html" and not "inicio.html#".
    EXPECT_EQ(vista->navegaciones.constLast(), QStringLiteral("inicio.html|")) << "the start page as first recorded";
}

TEST(VentanaAyuda, LasEntradasGuardanSuMarcoYAtrasVuelveAEl)
{
    auto* vista = new VistaFalsa;
    F_INTERNET w(nullptr, vista);
    w.strURL = QStringLiteral("inicio.html");
    w.show();
    vista->clic(QStringLiteral("Uno"), QStringLiteral("uno.html"), QStringLiteral("izq"));
    vista->clic(QStringLiteral("Dos"), QStringLiteral("dos.html"), QStringLiteral("der"));
    ASSERT_EQ(w.colAtras().size(), 2);
    // The newest entry is first. It is the page "uno.html", which was loaded into "izq", so it
    // carries that frame and not "der", the frame of the link that left it. The start page below
    // it has no frame.
    EXPECT_EQ(w.colAtras().at(0).strFrame, QStringLiteral("izq"));
    EXPECT_EQ(w.colAtras().at(1).strFrame, QString());
    w.ButtonClick(QStringLiteral("ATRAS"));
    // Back must load the page into the frame it came from; with an empty frame it would replace
    // the whole window. The page left, "dos.html", goes to the forward list with its own frame,
    // "der".
    EXPECT_EQ(vista->navegaciones.constLast(), QStringLiteral("uno.html|izq"));
    EXPECT_EQ(w.colAdelante().at(0).strFrame, QStringLiteral("der"));
}

TEST(VentanaAyuda, NoSeRegistraNadaSinElementoActivoNiDuranteUnaDescarga)
{
    auto* vista = new VistaFalsa;
    F_INTERNET w(nullptr, vista);
    w.strURL = QStringLiteral("inicio.html");
    w.show();
    // Emitting the signal alone imitates a navigation that no click began, so there is no element
    // whose text could name an entry. The helper clic() supplies one.
    emit vista->antesDeNavegar(QStringLiteral("script.html"), QString());
    EXPECT_TRUE(w.colAtras().isEmpty()) << "no active element";
    // A started download holds back the recording for the navigation that follows it. The click on
    // "Uno" goes by unrecorded and the one on "Dos" is recorded again, so the state must not stay
    // set.
    emit vista->inicioDescarga();
    vista->clic(QStringLiteral("Uno"), QStringLiteral("uno.html"));
    EXPECT_TRUE(w.colAtras().isEmpty()) << "during a download";
    vista->clic(QStringLiteral("Dos"), QStringLiteral("dos.html"));
    EXPECT_EQ(w.colAtras().size(), 1);
}

TEST(VentanaAyuda, UnScrollIlegibleNoBloqueaYUnaNavegacionFallidaLiberaElHistorial)
{
    auto* vista = new VistaFalsa;
    // Set before show(), because the first load already reads the scroll position. If the window
    // kept trying after a failed read, show() would hang or run into the time limit below.
    vista->scrollIlegible = true;
    F_INTERNET w(nullptr, vista);
    w.strURL = QStringLiteral("inicio.html");
    QElapsedTimer reloj;
    reloj.start();
    w.show();
    EXPECT_LT(reloj.elapsed(), 1000);
    EXPECT_EQ(vista->lecturasScroll, 1) << "the wait stops at the first failure";
    vista->scrollIlegible = false;
    vista->clic(QStringLiteral("Uno"), QStringLiteral("uno.html"));
    // Back starts a history move and the load then fails, so no finished page comes to end that
    // move. The flag has to be lowered on the failure too; if it stayed up, the click on "Dos"
    // would be ignored as part of the move.
    vista->fallarNavegacion = true;
    w.ButtonClick(QStringLiteral("ATRAS"));
    EXPECT_FALSE(w.booNavegandoHistorial());
    vista->fallarNavegacion = false;
    vista->clic(QStringLiteral("Dos"), QStringLiteral("dos.html"));
    EXPECT_FALSE(w.colAtras().isEmpty()) << "later clicks are recorded";
}

TEST(VentanaAyuda, ElProgresoMuestraYOcultaLaBarra)
{
    auto* vista = new VistaFalsa;
    F_INTERNET w(nullptr, vista);
    w.show();
    emit vista->cambioProgreso(30, 100);
    EXPECT_TRUE(w.pgb()->isVisible());
    EXPECT_EQ(w.pgb()->value(), 30);
    // A maximum of zero means there is no progress to show, so the bar is hidden instead of being
    // left at 30.
    emit vista->cambioProgreso(0, 0);
    EXPECT_FALSE(w.pgb()->isVisible());
    emit vista->cambioTextoEstado(QStringLiteral("Listo"));
    EXPECT_EQ(w.panelEstado()->text(), QStringLiteral("Listo"));
    // Leaving stops the view once and closes the window. The object itself lives on to the end of
    // the test, so both can still be checked.
    w.ButtonClick(QStringLiteral("SALIR"));
    EXPECT_EQ(vista->detenciones, 1);
    EXPECT_FALSE(w.isVisible());
}

} // namespace

namespace {

// The instructions page as a new user reads it: its section links move within the page, each is
// recorded under its text, and going back returns to the top of the page.
TEST(PaginaManejo, LosEnlacesDeSeccionSeRecorrenYSeVuelveAtras)
{
    F_INTERNET w;
    w.strIdioma = QStringLiteral("C");
    w.strURL = kvtest::sourceDir() + QStringLiteral("/../../data/ayuda/Manejo_C.HTML#");
    // A small window keeps the page taller than the view. In a large one the section could be
    // visible without scrolling, and the position would stay at 0.
    w.resize(700, 400);
    w.show();
    auto* vista = static_cast<gayu::VistaTextBrowser*>(w.vista());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Manejo del programa del modelo 347"));
    vista->seguirEnlace(QUrl(QStringLiteral("#visor")));
    EXPECT_GT(vista->intScrollVertical(), 0) << "moved to the section";
    vista->seguirEnlace(QUrl(QStringLiteral("#copias")));
    EXPECT_EQ(titulos(*w.menuAtras()),
              (QStringList{QStringLiteral("Ver un fichero de presentación"), QStringLiteral("Manejo del programa del modelo 347")}));
    // The start page is the same file, but the view stands at a section of it. The button must
    // still go to the top, and it records the section left under its link, "Copias de seguridad",
    // instead of only scrolling.
    w.ButtonClick(QStringLiteral("ACTUALIZAR"));
    EXPECT_EQ(vista->intScrollVertical(), 0);
    EXPECT_EQ(titulos(*w.menuAtras()).constFirst(), QStringLiteral("Copias de seguridad"));
}

} // namespace

namespace {

// The links of a page as written in it (href and text), in document order.
QList<QPair<QString, QString>> enlaces(QTextBrowser& b)
{
    QList<QPair<QString, QString>> out;
    for (QTextBlock bl = b.document()->begin(); bl.isValid(); bl = bl.next())
        for (auto it = bl.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // An anchor without an address is a target, not a link, and is skipped. A link whose
            // text changes format is split into several fragments and appears here several times
            // with the same address.
            if (f.charFormat().isAnchor() && !f.charFormat().anchorHref().isEmpty())
                out.append({f.charFormat().anchorHref(), f.text().trimmed()});
        }
    return out;
}

// The shipped help pages clicked with the mouse: every link records the page left under its
// title or the text of the link that led to it, and Back and Forward return to the pages left.
TEST(PaginasAyuda, CadaEnlaceDeLasPaginasPulsadoConElRatonSeRegistraYAtrasYAdelanteVuelven)
{
    struct Caso {
        const char* pagina;
        const char* atras;
        const char* adelante;
    };
    for (const Caso& c : {Caso{"Manejo_C.HTML", "Atrás", "Adelante"}, Caso{"Manejo_E.HTML", "Aurrekoa", "Hurrengoa"},
                          Caso{"Normativa_C.HTML", "Atrás", "Adelante"}, Caso{"Normativa_E.HTML", "Aurrekoa", "Hurrengoa"}}) {
        SCOPED_TRACE(c.pagina);
        const QString inicio = kvtest::sourceDir() + QStringLiteral("/../../data/ayuda/") + QLatin1String(c.pagina);
        // The links of the page, each clicked on a fresh window over the start page.
        QList<QPair<QString, QString>> todos;
        {
            // This window serves only to read the list of links; the braces close it before the
            // clicks begin in windows of their own.
            F_INTERNET w;
            w.strURL = inicio + QLatin1Char('#');
            w.show();
            todos = enlaces(*static_cast<gayu::VistaTextBrowser*>(w.vista())->browser());
        }
        // Without links the loop below would not run and the page would pass untested.
        ASSERT_FALSE(todos.isEmpty());
        QStringList vistos;
        for (const auto& [href, texto] : todos) {
            // A link written twice is clicked (and named) by its first occurrence.
            if (vistos.contains(href))
                continue;
            vistos << href;
            SCOPED_TRACE(href.toStdString());
            // A new window for each link starts with an empty history, so exactly one entry is
            // expected whatever the earlier links did.
            F_INTERNET w;
            w.strIdioma = QString::fromLatin1(c.pagina).contains(QLatin1String("_E")) ? QStringLiteral("E") : QStringLiteral("C");
            w.strURL = inicio + QLatin1Char('#');
            w.resize(700, 400);
            w.show();
            // The click is a real mouse event at the link's place on the screen, so the window
            // must be shown and laid out first.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
            auto& b = *static_cast<gayu::VistaTextBrowser*>(w.vista())->browser();
            const QString tituloInicio = w.windowTitle();
            ASSERT_TRUE(kvtest::clicEnEnlace(b, href));
            EXPECT_EQ(titulos(*w.menuAtras()), QStringList{tituloInicio});
            EXPECT_TRUE(w.boton(QStringLiteral("ATRAS"))->isEnabled());
            EXPECT_EQ(w.boton(QStringLiteral("ATRAS"))->text(), QString::fromUtf8(c.atras));
            const QUrl llegada = b.source();
            // Fragments are dropped on both sides, so a section link such as "#visor" must land on
            // the start file itself and a link to another page on that page's file. The position
            // within the page is not compared here.
            EXPECT_EQ(llegada.adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(inicio).resolved(QUrl(href)).adjusted(QUrl::RemoveFragment));
            w.ButtonClick(QStringLiteral("ATRAS"));
            EXPECT_EQ(b.source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(inicio));
            // The page left by going back was reached through the link, so it is listed under the
            // link's text and not under its title.
            EXPECT_EQ(titulos(*w.menuAdelante()), QStringList{texto});
            EXPECT_EQ(w.boton(QStringLiteral("ADELANTE"))->text(), QString::fromUtf8(c.adelante));
            w.ButtonClick(QStringLiteral("ADELANTE"));
            EXPECT_EQ(b.source().adjusted(QUrl::RemoveFragment), llegada.adjusted(QUrl::RemoveFragment));
            EXPECT_EQ(titulos(*w.menuAtras()), QStringList{tituloInicio});
        }
    }
}

// Two section links of the instructions page clicked in turn: both pages left are listed, and
// Back twice, then Forward, walk them.
TEST(PaginasAyuda, DosEnlacesPulsadosSeRecorrenHaciaAtrasYAdelante)
{
    F_INTERNET w;
    w.strIdioma = QStringLiteral("C");
    w.strURL = kvtest::sourceDir() + QStringLiteral("/../../data/ayuda/Manejo_C.HTML#");
    w.resize(700, 400);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto& b = *static_cast<gayu::VistaTextBrowser*>(w.vista())->browser();
    ASSERT_TRUE(kvtest::clicEnEnlace(b, QStringLiteral("#visor")));
    // Kept to compare with later: going back must return to this same position, not merely to the
    // same file.
    const int enVisor = b.verticalScrollBar()->value();
    EXPECT_GT(enVisor, 0);
    ASSERT_TRUE(kvtest::clicEnEnlace(b, QStringLiteral("#inicio")));
    EXPECT_EQ(titulos(*w.menuAtras()),
              (QStringList{QStringLiteral("Ver un fichero de presentación"), QStringLiteral("Manejo del programa del modelo 347")}));
    EXPECT_LT(b.verticalScrollBar()->value(), enVisor) << "at the top, where the link leads";
    // Back to the section left, then to the page as it opened (its top).
    w.ButtonClick(QStringLiteral("ATRAS"));
    EXPECT_EQ(b.verticalScrollBar()->value(), enVisor);
    w.ButtonClick(QStringLiteral("ATRAS"));
    EXPECT_EQ(b.verticalScrollBar()->value(), 0);
    EXPECT_FALSE(w.boton(QStringLiteral("ATRAS"))->isEnabled());
    // Two steps back turn the list around: the section "#visor" was left last and comes first, and
    // "#inicio" comes after it under its link text. One step forward then returns to the section
    // and leaves only the opening page on the back list.
    EXPECT_EQ(titulos(*w.menuAdelante()), (QStringList{QStringLiteral("Ver un fichero de presentación"), QStringLiteral("Volver al principio")}));
    w.ButtonClick(QStringLiteral("ADELANTE"));
    EXPECT_EQ(b.verticalScrollBar()->value(), enVisor);
    EXPECT_EQ(titulos(*w.menuAtras()), QStringList{QStringLiteral("Manejo del programa del modelo 347")});
}

// Help pages are outside files: a link is followed only to a regular file of bounded size inside
// the help folder. Anything else is refused with a box, and the page shown stays.
TEST(PaginasAyuda, UnEnlaceFueraDeLaCarpetaDeAyudaONoRegularSeRechaza)
{
    kvtest::TempDir dir;
    // Inside "ayuda" are the start page, a subfolder with a page that may be followed, a file that
    // is too large and a symbolic link. The page outside lies next to it, within reach of "..".
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ayuda/sub")));
    dir.write(QStringLiteral("fuera.html"), "<html><head><title>Fuera</title></head><body>secreto</body></html>");
    dir.write(QStringLiteral("ayuda/sub/dentro.html"), "<html><head><title>Dentro</title></head><body>ok</body></html>");
    // One byte more than the bound, the smallest size that must be refused.
    dir.write(QStringLiteral("ayuda/grande.html"), QByteArray(gayu::VistaTextBrowser::kMaxBytesPagina + 1, 'x'));
    // The name of this link lies inside the help folder and only its target is outside, so
    // comparing the written path is not enough: it has to be resolved first.
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("fuera.html")), dir.file(QStringLiteral("ayuda/enlace.html"))));
    const QString fuera = dir.file(QStringLiteral("fuera.html"));
    // The same outside page is reached by "..", by a plain absolute path, as a file address and by
    // a detour through an existing subfolder. The others are a device with and without its scheme,
    // the symbolic link, the file over the bound, a folder and an address that is not a local
    // file.
    const QStringList rechazados{QStringLiteral("../fuera.html"),
                                 fuera,
                                 QStringLiteral("file://") + fuera,
                                 QStringLiteral("file:///dev/zero"),
                                 QStringLiteral("/dev/zero"),
                                 QStringLiteral("enlace.html"),
                                 QStringLiteral("grande.html"),
                                 QStringLiteral("sub"),
                                 QStringLiteral("sub/../../fuera.html"),
                                 QStringLiteral("http://ejemplo.invalid/pagina.html")};
    QString cuerpo = QStringLiteral("<html><head><title>Inicio</title></head><body>");
    // Each refused address becomes a link in the start page, so it is tried with a real click like
    // any other.
    for (const QString& r : rechazados)
        cuerpo += QStringLiteral("<p><a href=\"%1\">%1</a></p>").arg(r);
    cuerpo += QStringLiteral("<p><a href=\"sub/dentro.html\">Dentro</a></p></body></html>");
    const QString inicio = dir.write(QStringLiteral("ayuda/inicio.html"), cuerpo.toUtf8());
    for (const QString& r : rechazados) {
        SCOPED_TRACE(r.toStdString());
        kvtest::boxes().clear();
        F_INTERNET w;
        w.strURL = inicio + QLatin1Char('#');
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        auto& b = *static_cast<gayu::VistaTextBrowser*>(w.vista())->browser();
        // Reading "/dev/zero" has no end, so a view that opened it would not come back. The limit
        // shows that the refusal happens without reading the target through.
        QElapsedTimer reloj;
        reloj.start();
        ASSERT_TRUE(kvtest::clicEnEnlace(b, r));
        EXPECT_LT(reloj.elapsed(), 5000);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Inicio"));
        EXPECT_EQ(b.source(), QUrl::fromLocalFile(inicio));
        // The recording begins before a page is loaded, so a refusal must leave no entry;
        // otherwise Back would offer a step for a page that was never left.
        EXPECT_TRUE(w.colAtras().isEmpty());
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Ayuda"));
        EXPECT_TRUE(kvtest::boxes().last().text.startsWith(QStringLiteral("Este enlace no lleva a una página de la ayuda")));
    }
    // A page of a folder inside the help folder is followed.
    kvtest::boxes().clear();
    F_INTERNET w;
    w.strIdioma = QStringLiteral("E");
    w.strURL = inicio + QLatin1Char('#');
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto& b = *static_cast<gayu::VistaTextBrowser*>(w.vista())->browser();
    ASSERT_TRUE(kvtest::clicEnEnlace(b, QStringLiteral("sub/dentro.html")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Dentro"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // Basque refusal text.
    w.ButtonClick(QStringLiteral("ATRAS"));
    ASSERT_TRUE(kvtest::clicEnEnlace(b, QStringLiteral("file:///dev/zero")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Laguntza"));
}

// What a page loads beside itself (an image) comes from the help folder too.
TEST(PaginasAyuda, UnaImagenFueraDeLaCarpetaNoSeLee)
{
    kvtest::TempDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ayuda")));
    QImage punto(4, 4, QImage::Format_RGB32);
    punto.fill(Qt::red);
    ASSERT_TRUE(punto.save(dir.file(QStringLiteral("fuera.png"))));
    ASSERT_TRUE(punto.save(dir.file(QStringLiteral("ayuda/dentro.png"))));
    // Declared before the view, so the view is destroyed first and has left its parent by the time
    // the parent deletes its children.
    QWidget padre;
    gayu::VistaTextBrowser vista(&padre);
    const QString pagina = dir.write(QStringLiteral("ayuda/p.html"), "<html><body><img src=\"dentro.png\"><img src=\"../fuera.png\"></body></html>");
    // The view needs a page before it is asked for images: relative names are resolved against it,
    // and its folder is the one that bounds what may be read.
    vista.navegar(pagina + QLatin1Char('#'), QString());
    QTextBrowser& b = *vista.browser();
    // Both files hold the same picture, and PNG keeps its pixels exactly. Equality here proves
    // that the inner file was read, and inequality below that the outer one was not.
    EXPECT_EQ(b.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("dentro.png"))).value<QImage>(), punto);
    // A refused image is an image still (the missing one), never an empty answer: the document
    // would open the file itself.
    for (const QUrl& rechazada : {QUrl(QStringLiteral("../fuera.png")), QUrl::fromLocalFile(QStringLiteral("/dev/zero"))}) {
        SCOPED_TRACE(rechazada.toString().toStdString());
        const QVariant v = b.loadResource(QTextDocument::ImageResource, rechazada);
        // The type is checked before the value because value<QImage>() on anything else would only
        // give an empty image and hide what was really returned.
        ASSERT_EQ(v.userType(), QMetaType::QImage);
        EXPECT_FALSE(v.value<QImage>().isNull());
        EXPECT_NE(v.value<QImage>(), punto);
    }
}

// Whoever opens a fifo for reading: a thread that waits, opening it for writing, until someone
// does. The fifo is let go at the end (the thread's open then ends without counting).
class FifoVigilado {
public:
    explicit FifoVigilado(const QString& p_strRuta) : m_ruta(QFile::encodeName(p_strRuta))
    {
        m_valido = ::mkfifo(m_ruta.constData(), 0600) == 0;
        // The thread is started only when the fifo was created. Without it the object has nothing
        // to watch, and valido() tells the test so.
        if (m_valido)
            m_hilo = std::thread([this] {
                // Opening a fifo for writing waits until someone opens it for reading, so getting
                // past this line is the sign that there was a reader. The flag below sorts out the
                // reader that terminar() itself provides.
                const int fd = ::open(m_ruta.constData(), O_WRONLY | O_CLOEXEC);
                if (fd >= 0) {
                    if (!m_terminado)
                        m_abierto = true;
                    ::close(fd);
                }
            });
    }
    // Destroying a thread that can still be joined ends the program, so the watch is closed here
    // too, even if the test stopped early.
    ~FifoVigilado() { terminar(); }
    bool valido() const { return m_valido; }
    // Ends the watch; true when someone opened the fifo meanwhile.
    bool terminar()
    {
        // After the first call the thread is joined, so a second one, such as the destructor's,
        // goes straight to the stored result.
        if (m_hilo.joinable()) {
            // Must be set before the open below. That open lets the waiting thread go on, and with
            // the flag still down it would count as a foreign reader.
            m_terminado = true;
            // With O_NONBLOCK a read open returns at once even when nobody is writing, so this
            // cannot hang. The descriptor stays open until after the join: if it were closed
            // sooner, a thread that had not yet reached its own open would find no reader and wait
            // for good.
            const int fd = ::open(m_ruta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            m_hilo.join();
            if (fd >= 0)
                ::close(fd);
        }
        return m_abierto;
    }

private:
    QByteArray m_ruta;
    bool m_valido = false;
    // Both flags pass between the watching thread and the test's thread, so they are atomic.
    std::atomic<bool> m_terminado{false};
    std::atomic<bool> m_abierto{false};
    std::thread m_hilo;
};

// Pure red pixels in a picture of the widget.
int pixelesRojos(QWidget& w)
{
    // The fixed format gives opaque pixels that compare directly with qRgb. The picture holds
    // device pixels, so the count equals that of the image drawn only at a scale of 1.
    const QImage imagen = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            n += imagen.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    return n;
}

// Everything a page loads follows the links' rule: an image that is a fifo, a device or a link to
// one, an image above the bound and a style sheet outside the folder are not read (nor opened by
// the document in their place) and show as missing; the window opens and its links still work.
TEST(PaginasAyuda, LoQueCargaUnaPaginaSoloSeLeeDeLaCarpetaDeAyuda)
{
    kvtest::TempDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("ayuda")));
    QImage punto(4, 4, QImage::Format_RGB32);
    punto.fill(qRgb(255, 0, 0));
    ASSERT_TRUE(punto.save(dir.file(QStringLiteral("ayuda/dentro.png"))));
    // A real image padded past the bound: a reader that took it whole would show it.
    QByteArray grande = kvtest::readAll(dir.file(QStringLiteral("ayuda/dentro.png")));
    // Zeros fill the file up to exactly 5 MiB. They come after the end of the PNG data, so the
    // picture itself remains readable and only the size speaks against it.
    grande.append(QByteArray(5 * 1024 * 1024 - grande.size(), '\0'));
    dir.write(QStringLiteral("ayuda/grande.png"), grande);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.file(QStringLiteral("ayuda/cero.png"))));
    // Created and watched before the page is shown, so the first attempt to open it is already
    // noticed. Its name ends in ".html", but the page uses it as an image.
    FifoVigilado tubo(dir.file(QStringLiteral("ayuda/tubo.html")));
    ASSERT_TRUE(tubo.valido());
    dir.write(QStringLiteral("fuera.css"), "p.fuera { color: #00ff00 }");
    dir.write(QStringLiteral("ayuda/dentro.css"), "p.dentro { color: #0000ff }");
    dir.write(QStringLiteral("ayuda/otra.html"), "<html><head><title>Otra</title></head><body>otra</body></html>");
    const QStringList rechazadas{QStringLiteral("tubo.html"), QStringLiteral("/dev/zero"), QStringLiteral("cero.png"),
                                 QStringLiteral("grande.png")};
    // Each sheet colours a class of its own, green from outside and blue from inside, so the
    // colour of each paragraph tells whether its sheet was applied.
    QString cuerpo = QStringLiteral("<html><head><title>Recursos</title>"
                                    "<link rel=\"stylesheet\" type=\"text/css\" href=\"../fuera.css\">"
                                    "<link rel=\"stylesheet\" type=\"text/css\" href=\"dentro.css\"></head><body>"
                                    "<p class=\"fuera\">fuera</p><p class=\"dentro\">dentro</p><p><img src=\"dentro.png\">");
    for (const QString& r : rechazadas)
        cuerpo += QStringLiteral("<img src=\"%1\">").arg(r);
    cuerpo += QStringLiteral("</p><p><a href=\"otra.html\">Otra</a></p></body></html>");
    const QString inicio = dir.write(QStringLiteral("ayuda/inicio.html"), cuerpo.toUtf8());

    F_INTERNET w;
    w.strURL = inicio + QLatin1Char('#');
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto& b = *static_cast<gayu::VistaTextBrowser*>(w.vista())->browser();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Recursos"));
    // Only the image of the folder is drawn.
    EXPECT_EQ(pixelesRojos(*b.viewport()), punto.width() * punto.height());
    for (const QString& r : rechazadas) {
        SCOPED_TRACE(r.toStdString());
        // Asked of the document and not of the view, to see what the page itself ended up with. An
        // image must be there, or the document would go and look for the file on its own.
        const QVariant v = b.document()->resource(QTextDocument::ImageResource, QUrl(r));
        EXPECT_EQ(v.userType(), QMetaType::QImage);
        EXPECT_NE(v.value<QImage>(), punto);
    }
    EXPECT_EQ(b.document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("dentro.png"))).value<QImage>(), punto);
    // The style sheet of the folder applies, the one outside does not.
    auto color = [&](const QString& texto) {
        // find() selects the first place where the text occurs, and the format at that selection
        // includes the colour given by the style sheet.
        return b.document()->find(texto).charFormat().foreground().color();
    };
    EXPECT_EQ(color(QStringLiteral("dentro")), QColor(0, 0, 255));
    EXPECT_NE(color(QStringLiteral("fuera")), QColor(0, 255, 0));
    // Asked only after the page was drawn and its images requested again, so all those chances to
    // open the fifo are covered.
    EXPECT_FALSE(tubo.terminar()) << "the fifo was opened";

    ASSERT_TRUE(kvtest::clicEnEnlace(b, QStringLiteral("otra.html")));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Otra"));
    w.ButtonClick(QStringLiteral("ATRAS"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Recursos"));
    // Refused images and sheets are passed over without a box, unlike a refused link, which the
    // user has clicked and gets an answer to.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace

namespace {

// The text of a help page without its markup.
QString textoPagina(const QString& pagina)
{
    QTextDocument d;
    // Loading the page as HTML decodes its entities and drops the tags. simplified() then turns
    // line breaks and runs of spaces into single spaces, so a phrase split over two lines of the
    // source is still found.
    d.setHtml(QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/../../data/ayuda/") + pagina)));
    return d.toPlainText().simplified();
}

// The filing section names the filing screen's own two commands, as the read database captions
// them in each language, and no filing choice the screen does not have.
TEST(PaginasAyuda, LaPresentacionDescribeLosBotonesDeLaPantallaDePresentacion)
{
    const QString sql = QString::fromUtf8(kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/../../data/read/92_presentacion_seleccion.sql")));
    // Finds the row ('code', 'text', 'text') in the script and takes one of its texts: column 1
    // for the Spanish page, 2 for the Basque one. The "&" that marks the shortcut key is removed
    // because the page does not write it. If no row matches, the result is empty.
    auto rotulo = [&](const char* codigo, int columna) {
        const QRegularExpression fila(QStringLiteral("\\('%1', '([^']*)', '([^']*)'\\)").arg(QLatin1String(codigo)));
        return fila.match(sql).captured(columna).remove(QLatin1Char('&'));
    };
    struct Caso {
        const char* pagina;
        int columna;
        QStringList ausentes;
    };
    for (const Caso& c : {Caso{"Manejo_C.HTML", 1, {QStringLiteral("Fichero: el fichero de presentación en soporte"), QStringLiteral("en papel, en un fichero o")}},
                          Caso{"Manejo_E.HTML", 2, {QStringLiteral("Fitxategia: euskarriko aurkezpen-fitxategia"), QStringLiteral("paperean, fitxategian edo")}}}) {
        SCOPED_TRACE(c.pagina);
        const QString texto = textoPagina(QString::fromLatin1(c.pagina));
        // An empty caption would leave only ":" to look for, which nearly any text contains, so a
        // missing row has to stop the test here.
        ASSERT_FALSE(rotulo("M_IMPRIMIR", c.columna).isEmpty());
        EXPECT_TRUE(texto.contains(rotulo("M_IMPRIMIR", c.columna) + QLatin1Char(':')));
        EXPECT_TRUE(texto.contains(rotulo("M_INTERNET", c.columna) + QLatin1Char(':')));
        // These phrases describe choices that the screen does not offer, each in the language of
        // its page. They are compared after the spaces were simplified, so they must be written
        // with single spaces.
        for (const QString& a : c.ausentes)
            EXPECT_FALSE(texto.contains(a)) << a.toStdString();
    }
}

} // namespace
