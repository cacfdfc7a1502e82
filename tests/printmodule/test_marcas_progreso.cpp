// The data-file inspector and its H mark, the statistics mark, and the progress window: its
// percentages, language, Cancel and close questions.
#include "PrintModuleSupport.h"
#include "Screens.h"
#include "ValorVisor.h"
#include "clsGestorMensajes.h"
#include "clsGestorProgreso.h"
#include "clsInspectorFicheros.h"
#include "clsMarcasEspeciales.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

using namespace pmtest;

namespace {

// A file of the given lines, CR LF after each.
QString fichero(const kvtest::TempDir& dir, const QStringList& lineas)
{
    // Each call writes the same name, datos.txt, so a caller inspects one file before asking for
    // the next in that directory. An empty item becomes a bare CR LF, a blank line.
    QByteArray b;
    for (const QString& l : lineas)
        b += cp1252::encode(l) + "\r\n";
    return dir.write(QStringLiteral("datos.txt"), b);
}

QStringList registros(const QString& primero, int n, const QString& resto = QStringLiteral("2 DECLARADO"))
{
    // n is the total number of lines with primero among them: an n of 11 gives primero and ten
    // copies of resto.
    QStringList l{primero};
    for (int i = 1; i < n; ++i)
        l << resto;
    return l;
}

} // namespace

// The mark and the count come from one pass, which ends as soon as the count goes past the limit:
// with a limit of 10, a file of 30 records is marked and counted as 11. A record 0, or a first
// counted record of type 2, ends the pass without a mark.
TEST(InspectorFicheros, MarkHCountsAnIndividualFileBeyondItsLimit)
{
    kvtest::TempDir dir;
    struct Caso {
        const char* nombre;
        QStringList lineas;
        long tope;
        bool marca;
        long contados;
    };
    const QStringList grande = registros(QStringLiteral("1 DECLARANTE"), 50001);
    QStringList conCero = grande;
    // Index 100 is the 101st line, so 100 records have been counted when the record 0 is met. The
    // file is as long as the marked one, which leaves the record 0 as the reason for the missing
    // mark.
    conCero[100] = QStringLiteral("0 PRESENTADOR");
    const std::vector<Caso> casos = {
        {"50001 records", grande, 0, true, 50001},
        {"50000 records", grande.mid(0, 50000), 0, false, 50000},
        {"a record 0 before the limit", conCero, 0, false, 100},
        {"first counted record of type 2", registros(QStringLiteral("2 DECLARADO"), 20), 10, false, 1},
        {"6, 8 and blank lines before the 1 do not count",
         QStringList{"6 CONTACTO", "", "8 FIRMA", "   "} + registros(QStringLiteral("1 DECLARANTE"), 11), 10, true, 11},
        {"a leading blank is trimmed before the type", registros(QStringLiteral(" 1 DECLARANTE"), 11), 10, true, 11},
        {"limit 10, 10 records", registros(QStringLiteral("1 DECLARANTE"), 10), 10, false, 10},
        {"a negative limit means 50000", registros(QStringLiteral("1 DECLARANTE"), 11), -5, false, 11},
        {"reading stops one past the limit", registros(QStringLiteral("1 DECLARANTE"), 30), 10, true, 11},
    };
    for (const Caso& c : casos) {
        pm::clsInspectorFicheros i;
        EXPECT_EQ(i.booCalculoGeneral_MarcaH(fichero(dir, c.lineas), c.tope), c.marca) << c.nombre;
        EXPECT_EQ(i.lngRegistrosProcesados(), c.contados) << c.nombre;
    }
    pm::clsInspectorFicheros i;
    EXPECT_FALSE(i.booCalculoGeneral_MarcaH(dir.file(QStringLiteral("no-existe.txt"))));
    EXPECT_EQ(kvtest::boxes().count(), 0) << "a missing file is no error";
}

// One inspector serves the whole test and its settings add up from call to call, so the order of
// the steps matters. Each pass starts a new count: the same file gives 6, 4, 2 and 1.
TEST(InspectorFicheros, OwnInspectionsCountWhatTheyAreToldTo)
{
    kvtest::TempDir dir;
    const QString ruta = fichero(dir, {"A1", "", "   ", "b2", "C3", "a4"});
    pm::clsInspectorFicheros i;
    EXPECT_TRUE(i.booProcesarFichero(ruta));
    EXPECT_EQ(i.lngRegistrosProcesados(), 6) << "every line without the blank rule";
    i.booIgnorarRegistrosEnBlanco = true;
    EXPECT_TRUE(i.booProcesarFichero(ruta));
    EXPECT_EQ(i.lngRegistrosProcesados(), 4);
    // The type is trimmed and upper-cased when added, so both calls name type A, and adding it
    // twice raises no box. A1 and a4 drop out; b2 and C3 stay.
    i.AgregarTipoRegistroIgnorable(QStringLiteral(" a "));
    i.AgregarTipoRegistroIgnorable(QStringLiteral("A"));
    EXPECT_TRUE(i.booProcesarFichero(ruta));
    EXPECT_EQ(i.lngRegistrosProcesados(), 2) << "lower-case lines are upper-cased before the test";
    EXPECT_TRUE(i.booProcesarFichero(ruta, 1));
    EXPECT_EQ(i.lngRegistrosProcesados(), 1);
    // An excluded type fails the inspection, where an ignored one is passed over. b2 is counted
    // first, then C3 ends the pass.
    i.AgregarTipoRegistroExcluyente(QStringLiteral("c"));
    EXPECT_FALSE(i.booProcesarFichero(ruta));
    EXPECT_EQ(i.lngRegistrosProcesados(), 1) << "the count stays after a failure";
    // Clear is needed here: with C still excluded, the last inspection, which has to succeed,
    // would fail at C3.
    i.Clear();
    // The expected first type is compared as given, so a lower-case type never matches.
    i.strPrimerRegistroEsperado = QStringLiteral("a");
    EXPECT_FALSE(i.booProcesarFichero(ruta));
    i.strPrimerRegistroEsperado = QStringLiteral("A");
    EXPECT_TRUE(i.booProcesarFichero(ruta));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Without zel the letter is M whatever the origin and the import flag. With it, origin C gives U
// when imported and V when not; the other origins give W and X in the same way. Outer blanks and
// case of the origin don't matter.
TEST(MarcasEspeciales, StatisticsLetter)
{
    struct Caso {
        bool zel;
        const char* origen;
        bool importado;
        const char* letra;
    };
    for (const Caso& c : std::vector<Caso>{{false, "C", true, "M"},
                                           {false, "I", false, "M"},
                                           {true, "C", true, "U"},
                                           {true, " c ", false, "V"},
                                           {true, "I", true, "W"},
                                           {true, "", false, "X"}})
        EXPECT_EQ(pm::clsMarcasEspeciales().strMarcaEstadistica(c.zel, QLatin1String(c.origen), c.importado),
                  QLatin1String(c.letra))
            << c.zel << c.origen << c.importado;
}

// The viewer type is a list of words, each ended by a comma. IMPORTE takes the last two digits as
// decimals, so 0000000000123456 shows as 1.234,56. Zero shows as empty for IMPORTE and NUMERO, and
// as 0 for NUMERO_CERO. CODIGO_DER keeps its leading zeros, and OCULTO empties the value beside
// FILLER as beside TEXTO.
TEST(ValorVisor, ValuesShowByTheirViewerType)
{
    struct Caso {
        const char* valor;
        const char* tipo;
        const char* muestra;
    };
    for (const Caso& c : std::vector<Caso>{{"0000000000123456", "IMPORTE,", "1.234,56"},
                                           {"-000000000150175", "IMPORTE,", "-1.501,75"},
                                           {"0000000000000000", "IMPORTE,", ""},
                                           {"0000000000000005", "IMPORTE,", "0,05"},
                                           {"000000012", "NUMERO,", "12"},
                                           {"000000000", "NUMERO,", ""},
                                           {"000000000", "NUMERO_CERO,", "0"},
                                           {"0048", "CODIGO_DER,", "0048"},
                                           {"GARCIA   ", "TEXTO,", "GARCIA"},
                                           {"SECRETO", "FILLER,OCULTO,", ""},
                                           {"SECRETO", "TEXTO,OCULTO,", ""}})
        EXPECT_EQ(pm::strValorVisor(QLatin1String(c.valor), QLatin1String(c.tipo)), QLatin1String(c.muestra))
            << c.valor << " " << c.tipo;
}

TEST(MensajesModulo, PaperRunTextsInBothLanguages)
{
    pm::clsGestorMensajes m;
    ASSERT_TRUE(m.booCargarMensajes(baseModulo(), QStringLiteral("MI_MENSAJES_MODIMP")));
    const std::vector<std::pair<const char*, const char*>> codigos = {
        {"317", "GRV"}, {"318", "GRV"}, {"319", "GRV"}, {"322", "GRV"}, {"324", "GRV"}, {"325", "GRV"}, {"341", "MEN"},
        {"350", "TXT"}, {"351", "TXT"}, {"352", "TXT"}, {"353", "TXT"}, {"354", "TXT"}, {"355", "TXT"}, {"356", "TXT"},
        {"357", "TXT"}, {"358", "TXT"}, {"359", "TXT"}, {"360", "TXT"}};
    // An empty text fails here; a code that is not in the table also raises a box, which the count
    // below catches.
    for (const auto& [codigo, tipo] : codigos)
        for (const char* idioma : {"C", "E"})
            EXPECT_FALSE(m.strMensaje(codigo, tipo, idioma).isEmpty()) << codigo << idioma;
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// QLocale::setDefault acts on the whole process. The Spanish locale gives the comma in 33,3%, and
// TearDown puts the C locale back so that later tests don't inherit the Spanish one.
class Progreso : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(Progreso, PercentagesMoveTheBarAndItsText)
{
    pm::clsGestorProgreso g;
    g.strIdioma(QStringLiteral("C"));
    g.Mostrar();
    pm::frmProgreso& v = g.ventana();
    const int izquierda = v.lblProgreso->x();
    // kAnchoBarra is not in pixels: divided by 15 it gives the pixel width of the full bar, cut
    // here to a whole number.
    const int lleno = static_cast<int>(pm::clsGestorProgreso::kAnchoBarra / 15);
    // p is the value set and leido the one read back, which is whole and at most 100: 33.3 reads
    // as 33 while the text keeps its decimal, and 150 reads as 100.
    struct Caso {
        double p;
        double leido;
        bool visible;
        const char* texto;
        int ancho; // pixels
    };
    for (const Caso& c : std::vector<Caso>{{0, 0, false, "", 0},
                                           {3, 3, true, "3%", 10},
                                           {33.3, 33, true, "33,3%", 111},
                                           {50, 50, true, "50%", 166},
                                           {150, 100, true, "100%", lleno},
                                           {100, 100, true, "100%", lleno}}) {
        g.curProgreso(c.p);
        EXPECT_EQ(g.curProgreso(), c.leido) << c.p;
        EXPECT_EQ(v.lblProgreso->isVisible(), c.visible) << c.p;
        EXPECT_EQ(v.lblPorcentajeProgreso->isVisible(), c.visible) << c.p;
        if (!c.visible)
            continue;
        EXPECT_EQ(v.lblPorcentajeProgreso->text(), QLatin1String(c.texto)) << c.p;
        EXPECT_NEAR(v.lblProgreso->width(), c.ancho, 1) << c.p;
        EXPECT_EQ(v.lblProgreso->x(), izquierda) << "the bar grows from a fixed left edge";
        const int centro = v.lblPorcentajeProgreso->x() + v.lblPorcentajeProgreso->width() / 2;
        const QColor fondo = v.lblPorcentajeProgreso->palette().color(QPalette::Window);
        // A short bar has little room for the text: at 3 percent it is about 10 pixels wide. Below
        // 6 percent the text therefore starts at the left edge without the bar's blue; the larger
        // cases centre it on the bar with blue behind it.
        if (c.p < 6) {
            EXPECT_EQ(v.lblPorcentajeProgreso->x(), izquierda) << c.p;
            EXPECT_NE(fondo, QColor(0, 0, 255)) << c.p;
        } else {
            EXPECT_NEAR(centro, izquierda + v.lblProgreso->width() / 2, 1) << c.p;
            EXPECT_EQ(fondo, QColor(0, 0, 255)) << c.p;
        }
    }
    // The text was last centred on a full bar; going back to 0 has to return it to the left edge
    // although it is hidden.
    g.curProgreso(0);
    EXPECT_EQ(v.lblPorcentajeProgreso->x(), izquierda);
}

TEST_F(Progreso, LanguageOfTheFirstLoadDecidesTheCancelCaption)
{
    for (const auto& [idioma, rotulo] : std::vector<std::pair<const char*, const char*>>{
             {"c", "&Cancelar"}, {" C ", "&Cancelar"}, {"E", "&Ezeztatu"}, {"", "&Ezeztatu"}}) {
        // The language is fixed when the window loads, so each case needs its own manager. Blanks
        // and case don't matter, and an empty language gives the Basque caption.
        pm::clsGestorProgreso g;
        g.strIdioma(QLatin1String(idioma));
        g.strTituloProceso(QStringLiteral("Impresión"));
        g.strIdioma(QStringLiteral("C")); // too late: the window has loaded
        g.strProcesoGeneral(QStringLiteral("x"));
        EXPECT_EQ(g.ventana().cmdCancelar->text(), QLatin1String(rotulo)) << idioma;
        EXPECT_EQ(g.ventana().windowTitle(), QStringLiteral("Impresión"));
    }
}

TEST_F(Progreso, CancelAndCloseAskFirst)
{
    pm::clsGestorProgreso g;
    g.strIdioma(QStringLiteral("E"));
    g.strTituloProceso(QStringLiteral("Inprimatzea"));
    g.Mostrar();
    pm::frmProgreso& v = g.ventana();

    kvtest::boxes().clear();
    // The answer is queued before the click, because the question is asked and answered inside it.
    kvtest::boxes().pushAnswer(platform::vbNo);
    v.cmdCancelar->click();
    EXPECT_FALSE(g.booCancelado());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("¿Está Vd. seguro que desea cancelar el proceso?"))
        << "the Spanish default in every language";
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Inprimatzea"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbQuestion + platform::vbYesNo);

    // The user's close: No keeps the window, Yes cancels and closes it.
    kvtest::boxes().pushAnswer(platform::vbNo);
    // QWidget::close returns false when the window refuses its close event, so the result itself
    // shows that No was obeyed.
    EXPECT_FALSE(v.close());
    EXPECT_TRUE(v.isVisible());
    EXPECT_FALSE(g.booCancelado());
    kvtest::boxes().pushAnswer(platform::vbYes);
    EXPECT_TRUE(v.close());
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(g.booCancelado());
    EXPECT_EQ(kvtest::boxes().count(), 3);

    // Yes on the button: cancelled for good; the manager's end closes without asking.
    {
        // The block ends h before the last count, so a question asked at its end would make five
        // boxes instead of four.
        pm::clsGestorProgreso h;
        h.strMensajeCancelacion(QStringLiteral("¿Cancelar?"));
        h.Mostrar();
        kvtest::boxes().pushAnswer(platform::vbYes);
        h.ventana().cmdCancelar->click();
        EXPECT_TRUE(h.booCancelado());
        EXPECT_TRUE(h.ventana().isVisible()) << "the window stays open after Cancel";
        EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("¿Cancelar?"));
    }
    EXPECT_EQ(kvtest::boxes().count(), 4);
}

TEST_F(Progreso, WindowPicture)
{
    pm::clsGestorProgreso g;
    g.strIdioma(QStringLiteral("C"));
    g.strTituloProceso(QStringLiteral("Módulo de impresión del modelo 347"));
    g.strProcesoGeneral(QStringLiteral("Declaración 2 de 3: B20987654"));
    g.strProcesoEnCurso(QStringLiteral("Ejemplar para la Administración"));
    g.Mostrar();
    // 62 percent is a value at which the text sits centred on the blue bar, so the picture shows
    // that state.
    g.curProgreso(62);
    EXPECT_TRUE(kvtest::saveScreen(g.ventana(), QStringLiteral("frmProgreso_modimp")));
}
