// The help manager: page names and addresses, the embedded window for "HTML" and "HTM", the
// associated program for any other extension.
#include "Asociaciones.h"
#include "F_INTERNET.h"
#include "Screens.h"
#include "TestSupport.h"
#include "clsGestorAyuda.h"
#include "platform/DesktopServices.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using gayu::clsGestorAyuda;
using gayu::F_INTERNET;

// The help pages as the build packs them.
QString carpetaPaginas()
{
    // The path starts from the test source directory, so it does not depend on the working
    // directory. The "/../.." stays unresolved in the string, and the expected addresses below are
    // built from the same string for an exact match.
    return kvtest::sourceDir() + QStringLiteral("/../../data/ayuda");
}

// What the modal window showed when it opened; it is closed at once.
struct Vista {
    QString url, titulo, atras, idioma;
};

// Ayuda blocks while its modal window is open, so the reading is queued first: a zero timer fires
// once the modal event loop runs, finds the active modal widget, copies its texts and closes it,
// which lets Ayuda return. The lambda may capture the locals by reference because it runs before
// this function ends. If the active modal widget is not an F_INTERNET, the result keeps its empty
// strings.
Vista abrirYCerrar(clsGestorAyuda& g, const QString& carpeta, const QString& pagina, const QString& idioma,
                   const QString& marcador = {}, const QString& extension = QStringLiteral("HTML"), const char* captura = nullptr)
{
    Vista v;
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<F_INTERNET*>(QApplication::activeModalWidget())) {
            v = {w->strURL, w->windowTitle(), w->boton(QStringLiteral("ATRAS"))->text(), w->strIdioma};
            if (captura)
                kvtest::saveScreen(*w, QString::fromLatin1(captura));
            w->close();
        }
    });
    g.Ayuda(carpeta, pagina, idioma, marcador, extension);
    return v;
}

// Gives the same prepared answer whatever the file and keeps the paths asked for in order. A test
// can thus choose the outcome of a lookup and also show that no lookup took place.
class AsociacionesFalsas : public gayu::IAsociaciones {
public:
    gayu::ProgramaAsociado respuesta;
    QStringList pedidos;
    gayu::ProgramaAsociado buscarPrograma(const QString& f) override
    {
        pedidos << f;
        return respuesta;
    }
};

class Gestor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the desktop recorder is installed here, so no test opens a real program. The false
        // association service is just created; a test that wants it installs it itself, and until
        // then the real one answers.
        falsas = std::make_shared<AsociacionesFalsas>();
        escritorio = std::make_shared<platform::DesktopServicesRecorder>();
        platform::setDesktopServices(escritorio);
    }
    void TearDown() override
    {
        // Both services are set through free functions and would outlive the fixture, so they are
        // cleared before the next test.
        gayu::setAsociaciones(nullptr);
        platform::setDesktopServices(nullptr);
    }
    std::shared_ptr<AsociacionesFalsas> falsas;
    std::shared_ptr<platform::DesktopServicesRecorder> escritorio;
};

TEST_F(Gestor, LaPaginaDeManejoSeAbreEnLaVentanaConSuTitulo)
{
    clsGestorAyuda g;
    const QString carpeta = carpetaPaginas();
    Vista c = abrirYCerrar(g, carpeta, QStringLiteral("Manejo"), QStringLiteral("C"), {}, QStringLiteral("HTML"), "F_INTERNET_Manejo_C");
    // The address is folder, slash, page, underscore, language, dot, extension and "#" plus the
    // bookmark. With no bookmark the "#" still ends it.
    EXPECT_EQ(c.url, carpeta + QStringLiteral("/Manejo_C.HTML#"));
    EXPECT_EQ(c.titulo, QStringLiteral("Manejo del programa del modelo 347"));
    EXPECT_EQ(c.atras, QStringLiteral("Atrás"));
    Vista e = abrirYCerrar(g, carpeta, QStringLiteral("Manejo"), QStringLiteral("E"), {}, QStringLiteral("HTML"), "F_INTERNET_Manejo_E");
    EXPECT_EQ(e.url, carpeta + QStringLiteral("/Manejo_E.HTML#"));
    EXPECT_EQ(e.titulo, QStringLiteral("347 ereduaren programaren erabilera"));
    EXPECT_EQ(e.atras, QStringLiteral("Aurrekoa"));
    EXPECT_EQ(kvtest::boxLines(), QStringList());
}

TEST_F(Gestor, DireccionesDeLaVentanaIntegrada)
{
    gayu::setAsociaciones(falsas);
    clsGestorAyuda g;
    // The folder ends in a slash and the page begins with a backslash, yet a single slash joins
    // them: "/p/_html/" and "\Guia" give "/p/_html/Guia_C.HTM#p3". With an empty folder, as in the
    // next check, no slash is put in front.
    EXPECT_EQ(abrirYCerrar(g, QStringLiteral("/p/_html/"), QStringLiteral("\\Guia"), QStringLiteral("C"), QStringLiteral("p3"), QStringLiteral("HTM")).url,
              QStringLiteral("/p/_html/Guia_C.HTM#p3"));
    EXPECT_EQ(abrirYCerrar(g, QString(), QStringLiteral("Manejo"), QStringLiteral("C")).url, QStringLiteral("Manejo_C.HTML#"));
    // MostrarAyuda uses the folder of strRuta (empty when never set).
    QString url;
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<F_INTERNET*>(QApplication::activeModalWidget())) {
            url = w->strURL;
            w->close();
        }
    });
    g.MostrarAyuda(QStringLiteral("Normativa"), QStringLiteral("E"));
    EXPECT_EQ(url, QStringLiteral("Normativa_E.HTML#"));
    EXPECT_TRUE(falsas->pedidos.isEmpty()) << "no associated program asked for";
}

TEST_F(Gestor, OtrasExtensionesVanAlProgramaAsociado)
{
    kvtest::TempDir dir;
    const QString pdf = dir.write(QStringLiteral("Guia_C.PDF"), "%PDF-1.4");
    const QString html = dir.write(QStringLiteral("Guia_C.html"), "<html></html>");
    clsGestorAyuda g;
    // The real service: a page that does not exist.
    g.Ayuda(dir.path(), QStringLiteral("Falta"), QStringLiteral("C"), {}, QStringLiteral("PDF"));
    // Asserted, not just expected, because last() below needs at least one box.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("File not found"));
    EXPECT_EQ(kvtest::boxes().last().style, 0);
    EXPECT_EQ(kvtest::boxes().last().title, QString());
    EXPECT_TRUE(escritorio->requests().isEmpty());

    gayu::setAsociaciones(falsas);
    // One lookup answer and its outcome. A non-empty caja is the text of the box, with nothing
    // opened; an empty one means that abierta is the only address sent to the desktop.
    struct Caso {
        const char* nombre;
        gayu::ProgramaAsociado respuesta;
        const char* marcador;
        const char* caja;
        QUrl abierta;
    };
    // The fragment is set on the URL and not added to the path, since fromLocalFile would take a
    // "#" as part of the file name.
    QUrl conMarcador = QUrl::fromLocalFile(html);
    conMarcador.setFragment(QStringLiteral("p3"));
    const Caso casos[] = {
        {"no association", {31, {}, false}, "", "No association for file extension", {}},
        {"result 0", {0, {}, false}, "", "Unknown error", {}},
        {"result 1", {1, {}, false}, "", "Unknown error", {}},
        {"browser with bookmark", {42, QStringLiteral("firefox.desktop"), true}, "p3", "", conMarcador},
        {"browser, blank bookmark", {42, QStringLiteral("firefox.desktop"), true}, "   ", "", QUrl::fromLocalFile(html)},
        {"another program drops the bookmark", {42, QStringLiteral("editor.desktop"), false}, "p3", "", QUrl::fromLocalFile(html)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Boxes, desktop requests and lookups pile up, so each case starts with empty ones.
        kvtest::boxes().clear();
        escritorio = std::make_shared<platform::DesktopServicesRecorder>();
        platform::setDesktopServices(escritorio);
        falsas->respuesta = c.respuesta;
        falsas->pedidos.clear();
        // "html" in lower case is not the embedded window's extension.
        g.Ayuda(dir.path(), QStringLiteral("Guia"), QStringLiteral("C"), QString::fromLatin1(c.marcador), QStringLiteral("html"));
        // The lookup gets the plain file path, without the bookmark, even in the cases that carry
        // one.
        EXPECT_EQ(falsas->pedidos, QStringList{html});
        if (*c.caja) {
            EXPECT_EQ(kvtest::boxLines(), QStringList{QStringLiteral("|") + QString::fromLatin1(c.caja)});
            EXPECT_TRUE(escritorio->requests().isEmpty());
        } else {
            EXPECT_EQ(kvtest::boxLines(), QStringList());
            EXPECT_EQ(escritorio->requests(), QList<QUrl>{c.abierta}) << qPrintable(escritorio->requests().value(0).toString() + QLatin1Char(' ') + c.abierta.toString());
        }
    }
    Q_UNUSED(pdf);
}

TEST(TextosResultado, TablaDeCodigos)
{
    // The last two pairs, 4 and -1, are codes with no text of their own and fall back to the
    // general one.
    const std::pair<long, const char*> casos[] = {{2, "File not found"}, {3, "Path not found"}, {5, "Access denied"},
                                                 {26, "A sharing violation occurred"}, {31, "No association for file extension"},
                                                 {32, "DLL not found"}, {4, "Unknown error"}, {-1, "Unknown error"}};
    for (const auto& [codigo, texto] : casos)
        EXPECT_EQ(gayu::strTextoResultado(codigo), QString::fromLatin1(texto)) << codigo;
}

} // namespace
