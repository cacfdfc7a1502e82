// The help browser window and its history, on the text browser over small pages and on a view
// driven by hand for frames and failures.
#include "F_INTERNET.h"
#include "Screens.h"
#include "TestSupport.h"
#include "VistaFalsa.h"
#include "VistaTextBrowser.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QProcess>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using gayu::F_INTERNET;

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
        w = std::make_unique<F_INTERNET>();
        w->strIdioma = QStringLiteral("C");
        w->strURL = dir.file(QStringLiteral("p0.html#"));
        w->show();
        vista = static_cast<gayu::VistaTextBrowser*>(w->vista());
    }
    void TearDown() override { F_INTERNET::fnElegirImpresora() = nullptr; }

    // Clicks the page's link to the next page.
    void siguiente(int n) { vista->seguirEnlace(QUrl(QStringLiteral("p%1.html").arg(n))); }
    QString pagina() const { return vista->browser()->documentTitle(); }

    kvtest::TempDir dir;
    std::unique_ptr<F_INTERNET> w;
    gayu::VistaTextBrowser* vista = nullptr;
};

TEST_F(Historial, TresEnlacesDanTresEntradasAtrasConLosTextosDeLosEnlaces)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pagina 0"));
    EXPECT_FALSE(w->boton(QStringLiteral("ATRAS"))->isEnabled());
    EXPECT_FALSE(w->boton(QStringLiteral("ADELANTE"))->isEnabled());
    for (int n = 1; n <= 3; ++n)
        siguiente(n);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pagina 3"));
    // The first page left is listed under its title, the others under the link that led to them.
    EXPECT_EQ(titulos(*w->menuAtras()), (QStringList{QStringLiteral("Enlace 2"), QStringLiteral("Enlace 1"), QStringLiteral("Pagina 0")}));
    EXPECT_TRUE(w->boton(QStringLiteral("ATRAS"))->isEnabled());
    kvtest::saveScreen(*w, QStringLiteral("F_INTERNET"));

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
    EXPECT_EQ(titulos(*w->menuAdelante()), (QStringList{QStringLiteral("Enlace 1"), QStringLiteral("Enlace 2"), QStringLiteral("Enlace 3")}));
    EXPECT_TRUE(titulos(*w->menuAtras()).isEmpty());
    EXPECT_FALSE(w->boton(QStringLiteral("ATRAS"))->isEnabled());
    EXPECT_FALSE(w->booNavegandoHistorial());

    // A link followed after the history moves is recorded again.
    siguiente(1);
    EXPECT_EQ(titulos(*w->menuAtras()), QStringList{QStringLiteral("Pagina 0")});
}

TEST_F(Historial, DiezNavegacionesGuardanNueveEntradasYActualizarVuelveAlPrincipio)
{
    for (int n = 1; n <= 10; ++n)
        siguiente(n);
    ASSERT_EQ(w->menuAtras()->actions().size(), 9);
    EXPECT_EQ(titulos(*w->menuAtras()).constFirst(), QStringLiteral("Enlace 9"));
    EXPECT_EQ(titulos(*w->menuAtras()).constLast(), QStringLiteral("Enlace 1")) << "the oldest page dropped";
    w->ButtonClick(QStringLiteral("ACTUALIZAR"));
    EXPECT_EQ(pagina(), QStringLiteral("Pagina 0"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pagina 0"));
    EXPECT_EQ(titulos(*w->menuAtras()).constFirst(), QStringLiteral("Enlace 10")) << "the page left is kept";
    // On the start page the button only scrolls to the top.
    const int entradas = static_cast<int>(w->menuAtras()->actions().size());
    w->ButtonClick(QStringLiteral("ACTUALIZAR"));
    EXPECT_EQ(w->menuAtras()->actions().size(), entradas);
}

TEST_F(Historial, ImprimirEscribeLaPaginaEnPdf)
{
    const QString pdf = dir.file(QStringLiteral("ayuda.pdf"));
    F_INTERNET::fnElegirImpresora() = [pdf](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    w->ButtonClick(QStringLiteral("IMPRIMIR"));
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(texto.readAllStandardOutput()).contains(QStringLiteral("Enlace 1")));
}

TEST(VentanaAyuda, TitulosBotonesYFormatoDeDirecciones)
{
    EXPECT_EQ(F_INTERNET::strFormatearURL(QStringLiteral("x##")), QStringLiteral("x#"));
    EXPECT_EQ(F_INTERNET::strFormatearURL(QStringLiteral("x#")), QStringLiteral("x"));
    EXPECT_EQ(F_INTERNET::strFormatearURL(QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(F_INTERNET::strFormatearURL(QString()), QString());
    struct Caso {
        const char* idioma;
        const char* atras;
        const char* salir;
    };
    for (const Caso& c : {Caso{"E", "Aurrekoa", "Irten"}, Caso{"Euskera", "Aurrekoa", "Irten"}, Caso{"e", "Atrás", "Salir"},
                          Caso{"", "Atrás", "Salir"}}) {
        auto* vista = new VistaFalsa;
        vista->titulo = QStringLiteral("   ");
        F_INTERNET w(nullptr, vista);
        w.strIdioma = QString::fromLatin1(c.idioma);
        w.strURL = QStringLiteral("pagina#");
        w.show();
        EXPECT_EQ(w.boton(QStringLiteral("ATRAS"))->text(), QString::fromUtf8(c.atras)) << c.idioma;
        EXPECT_EQ(w.boton(QStringLiteral("SALIR"))->text(), QString::fromUtf8(c.salir)) << c.idioma;
        EXPECT_EQ(w.boton(QStringLiteral("ATRAS"))->toolTip(), QStringLiteral("Atrás"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Ayuda")) << "blank title";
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
    EXPECT_EQ(w.colAtras().at(0).strFrame, QStringLiteral("izq"));
    EXPECT_EQ(w.colAtras().at(1).strFrame, QString());
    w.ButtonClick(QStringLiteral("ATRAS"));
    EXPECT_EQ(vista->navegaciones.constLast(), QStringLiteral("uno.html|izq"));
    EXPECT_EQ(w.colAdelante().at(0).strFrame, QStringLiteral("der"));
}

TEST(VentanaAyuda, NoSeRegistraNadaSinElementoActivoNiDuranteUnaDescarga)
{
    auto* vista = new VistaFalsa;
    F_INTERNET w(nullptr, vista);
    w.strURL = QStringLiteral("inicio.html");
    w.show();
    emit vista->antesDeNavegar(QStringLiteral("script.html"), QString());
    EXPECT_TRUE(w.colAtras().isEmpty()) << "no active element";
    emit vista->inicioDescarga();
    vista->clic(QStringLiteral("Uno"), QStringLiteral("uno.html"));
    EXPECT_TRUE(w.colAtras().isEmpty()) << "during a download";
    vista->clic(QStringLiteral("Dos"), QStringLiteral("dos.html"));
    EXPECT_EQ(w.colAtras().size(), 1);
}

TEST(VentanaAyuda, UnScrollIlegibleNoBloqueaYUnaNavegacionFallidaLiberaElHistorial)
{
    auto* vista = new VistaFalsa;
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
    emit vista->cambioProgreso(0, 0);
    EXPECT_FALSE(w.pgb()->isVisible());
    emit vista->cambioTextoEstado(QStringLiteral("Listo"));
    EXPECT_EQ(w.panelEstado()->text(), QStringLiteral("Listo"));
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
    w.resize(700, 400);
    w.show();
    auto* vista = static_cast<gayu::VistaTextBrowser*>(w.vista());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Manejo del programa del modelo 347"));
    vista->seguirEnlace(QUrl(QStringLiteral("#visor")));
    EXPECT_GT(vista->intScrollVertical(), 0) << "moved to the section";
    vista->seguirEnlace(QUrl(QStringLiteral("#copias")));
    EXPECT_EQ(titulos(*w.menuAtras()),
              (QStringList{QStringLiteral("Ver un fichero de presentación"), QStringLiteral("Manejo del programa del modelo 347")}));
    w.ButtonClick(QStringLiteral("ACTUALIZAR"));
    EXPECT_EQ(vista->intScrollVertical(), 0);
    EXPECT_EQ(titulos(*w.menuAtras()).constFirst(), QStringLiteral("Copias de seguridad"));
}

} // namespace
