// The informative windows: opening window, rentals notice with its do-not-show-again box, contact
// window with its address links, import progress; the rich-text reader.
#include "F_ATTCON.h"
#include "F_CONVER.h"
#include "F_ESCUDO.h"
#include "LectorPdf.h"
#include "LectorRTF.h"
#include "Impresoras.h"
#include "PrinterObject.h"
#include "Mdi.h"
#include "ProgramaFixture.h"
#include "Screens.h"
#include "TraduccionesToolkit.h"
#include "frmMsgInformativo.h"

#include <QDir>
#include "platform/DesktopServices.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTest>
#include <QTextBlock>

namespace shelltest {
namespace {

// Drives the informative dialogs with no user present. The Informativo fixture swaps the
// modal-show hook for one that counts the call, shows the dialog and returns at once, so a test
// can press buttons after Mostrar has come back. The tick box is remembered in an INI file inside
// the fixture's temporary folder, and that is how one window affects the next one built by
// ventana. The contact window runs on a started program with a recorder in place of the desktop
// services, so a link is checked as a requested address. The RTF reader is tested directly on a
// string.
TEST(LectorRTF, ParrafosNegritaYCaracteresDeLaPaginaDeCodigos)
{
    // The input mixes the forms the reader has to tell apart: font and colour tables that must
    // leave no text behind, a hex escape ('ed is í in the Windows code page), escaped braces, a
    // raw < and a Unicode escape whose "?" is the substitute for old readers and must be
    // swallowed.
    const QString html = tercio::strRTFaHTML(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
        "{\\b T\\'edtulo}\\par Texto \\{llaves\\} a<b \\u8364?uro\\line fin}");
    EXPECT_FALSE(html.contains(QStringLiteral("Arial")));
    EXPECT_FALSE(html.contains(QStringLiteral("red0")));
    // The blank that ends a control word is not text, so "\par Texto" starts its paragraph at the
    // T. \par closes one paragraph and opens the next, while \line stays inside it as <br>.
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Título</b></p><p>Texto {llaves} a&lt;b €uro<br>fin")));
}

class Informativo : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolder(platform::Folder::Program, kvtest::buildDir() + QStringLiteral("/bin"));
        // The lambda captures this and sits in a hook that outlives the fixture, so TearDown has
        // to replace it before the fixture is destroyed.
        tercio::gfnMostrarModal() = [this](QDialog& d) {
            ++mostrado;
            d.show();
            // Runs while the dialog is visible and before Mostrar goes on, which makes it the
            // place to act as the user. The test for empty is needed because calling an empty
            // std::function throws.
            if (alMostrar)
                alMostrar(d);
            // 1 is the value of QDialog::Accepted. The dialog is still open here, unlike after a
            // real exec, so a test ends it by clicking its button.
            return 1;
        };
    }
    void TearDown() override
    {
        // Puts back the real modal call, so dialogs shown after this test block again until they
        // are closed.
        tercio::gfnMostrarModal() = [](QDialog& d) { return d.exec(); };
        platform::setFolder(platform::Folder::Program, QString());
    }
    // Gives the path without creating the file; the tests count on it being absent until a window
    // or the test itself writes it.
    QString ini() const { return m_dir.file(QStringLiteral("TERCIO_2010.INI")); }
    // Builds a window ready for Mostrar and hands ownership to the caller. The language goes in
    // before Inicializar, because the document name is already settled when this returns. The tick
    // box is switched on last, so a test that wants it off must clear the flag afterwards.
    std::unique_ptr<tercio::frmMsgInformativo> ventana(const QString& idioma)
    {
        auto w = std::make_unique<tercio::frmMsgInformativo>();
        w->strIdioma = idioma;
        w->strTitulo = QStringLiteral("Título");
        w->strFichINI = ini();
        w->Inicializar(true, 1);
        w->booMostrarCheck = true;
        return w;
    }

    kvtest::TempDir m_dir;
    int mostrado = 0;
    // Stays in force for later windows of the same test until it is set to nullptr.
    std::function<void(QDialog&)> alMostrar;
};

// Only an upper-case "E" gives the Basque document and button here: "e" gets the same "_C.rtf" and
// "&Aceptar" as "C".
TEST_F(Informativo, ElDocumentoYLosTextosSiguenAlIdiomaExacto)
{
    struct Caso {
        const char* idioma;
        const char* documento;
        const char* aceptar;
    };
    for (const Caso& c : { Caso { "E", "_E.rtf", "&Onartu" }, Caso { "e", "_C.rtf", "&Aceptar" },
             Caso { "C", "_C.rtf", "&Aceptar" } }) {
        SCOPED_TRACE(c.idioma);
        auto w = ventana(QString::fromLatin1(c.idioma));
        EXPECT_TRUE(w->strDocumento.endsWith(QString::fromLatin1(c.documento)));
        EXPECT_EQ(w->strClave, QStringLiteral("InfoArrendamientos"));
        EXPECT_TRUE(w->Mostrar());
        EXPECT_EQ(w->cmd()->text(), QString::fromLatin1(c.aceptar));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Título"));
        EXPECT_FALSE(w->rtb()->toPlainText().isEmpty());
        // Wrapping the pointer in QByteArray compares the characters; == on two const char* would
        // compare addresses.
        if (QByteArray(c.idioma) == "C")
            kvtest::saveScreen(*w, QStringLiteral("frmMsgInformativo_C"));
        if (QByteArray(c.idioma) == "E")
            kvtest::saveScreen(*w, QStringLiteral("frmMsgInformativo_E"));
    }
    auto otro = std::make_unique<tercio::frmMsgInformativo>();
    // With false as first argument no document is chosen, yet the tick box flag still ends up
    // true.
    otro->Inicializar(false, 2);
    EXPECT_TRUE(otro->strDocumento.isEmpty());
    EXPECT_TRUE(otro->booMostrarCheck);
}

TEST_F(Informativo, LaCasillaMarcadaLoOcultaConNMayuscula)
{
    // Accept without the tick writes nothing.
    auto w = ventana(QStringLiteral("C"));
    w->Mostrar();
    w->cmd()->click();
    EXPECT_FALSE(QFile::exists(ini()));

    // Ticked: "N" is written and the next Mostrar shows nothing.
    w = ventana(QStringLiteral("C"));
    // The cast holds because the dialog that reaches the hook in this test is the one built by
    // ventana.
    alMostrar = [](QDialog& d) { static_cast<tercio::frmMsgInformativo&>(d).chk()->setChecked(true); };
    w->Mostrar();
    w->cmd()->click();
    // Without this the windows shown further down would be ticked as well.
    alMostrar = nullptr;
    EXPECT_TRUE(QString::fromLatin1(kvtest::readAll(ini())).contains(QStringLiteral("InfoArrendamientos=N")));
    // The two windows above have already been counted, so the counter restarts to prove that the
    // next Mostrar never reaches the hook.
    mostrado = 0;
    // A false result means the window was suppressed by the stored "N", not that showing it
    // failed.
    EXPECT_FALSE(ventana(QStringLiteral("C"))->Mostrar());
    EXPECT_EQ(mostrado, 0);

    // Lower case does not count; with the box switched off the answer is ignored and the box hidden.
    m_dir.write(QStringLiteral("TERCIO_2010.INI"), "[Ventanas Informativas]\r\nInfoArrendamientos=n\r\n");
    EXPECT_TRUE(ventana(QStringLiteral("C"))->Mostrar());
    m_dir.write(QStringLiteral("TERCIO_2010.INI"), "[Ventanas Informativas]\r\nInfoArrendamientos=N\r\n");
    auto sin = ventana(QStringLiteral("C"));
    // Set after ventana, which turns the flag on. The INI holds a valid "N" at this point, so the
    // true result below shows that the stored answer is not consulted when the box is off.
    sin->booMostrarCheck = false;
    EXPECT_TRUE(sin->Mostrar());
    EXPECT_FALSE(sin->chk()->isVisible());
}

// "Do not show again" that cannot be written (the INI's name is taken by a folder) is reported
// once, naming the file, instead of being dropped.
TEST_F(Informativo, UnaMarcaQueNoSePuedeGuardarSeAvisaUnaVez)
{
    // A folder with the INI's own name makes the write fail on every platform without touching
    // permissions.
    ASSERT_TRUE(QDir().mkpath(ini()));
    alMostrar = [](QDialog& d) { static_cast<tercio::frmMsgInformativo&>(d).chk()->setChecked(true); };
    // Two separate windows fail to save and one box is expected, so the memory of having warned
    // must live longer than a single window.
    for (int vez = 0; vez < 2; ++vez) {
        auto w = ventana(QStringLiteral("C"));
        w->Mostrar();
        w->cmd()->click();
    }
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se pudo guardar la configuración en el fichero '") + ini()
            + QStringLiteral("'. Compruebe que existe su carpeta y que se puede escribir en él."));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
}

TEST_F(Informativo, SinImpresoraElAvisoSeImprimeEnPDF)
{
    // With a real printer as default the button would send paper to it, so the test steps aside.
    if (!kvw::PrinterObject::defaultPrinter().isEmpty())
        GTEST_SKIP() << "a printer is installed";
    const QString pdf = m_dir.file(QStringLiteral("aviso.pdf"));
    // The printer object is shared by the whole process. The file name is set for this one print
    // and cleared right after it, or later prints would go to the same file.
    kvw::PrinterObject::instance().setPdfFile(pdf);
    auto w = ventana(QStringLiteral("C"));
    w->Mostrar();
    w->cmdImprimir()->click();
    kvw::PrinterObject::instance().setPdfFile(QString());
    EXPECT_TRUE(kvtest::readAll(pdf).startsWith("%PDF"));
}

// With the "PDF" printer chosen, the print button writes a new file of the PDF folder and a box
// names it, in the window's language; a selection prints alone.
TEST_F(Informativo, ConLaImpresoraPDFElAvisoNombraSuFichero)
{
    kvtest::TempDir carpeta;
    kvw::setCarpetaPdf(carpeta.path());
    auto& impresora = kvw::PrinterObject::instance();
    // The two rounds vary language and selection together: Spanish prints the whole notice, Basque
    // prints a selected first paragraph.
    const struct {
        const char* idioma;
        QString aviso;
        bool seleccion;
    } casos[] = {
        { "C", QStringLiteral("Se ha impreso en el fichero PDF:\n"), false },
        { "E", QStringLiteral("PDF fitxategi honetan inprimatu da:\n"), true },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.idioma);
        // Both rounds share one list of boxes, and the count of 1 below is meant per round.
        kvtest::boxes().clear();
        ASSERT_TRUE(kvw::booSeleccionarImpresora(impresora, kvw::strImpresoraPdf()));
        auto w = ventana(QString::fromLatin1(k.idioma));
        w->Mostrar();
        if (k.seleccion) {
            // textCursor() returns a copy, so the selection takes effect only once setTextCursor
            // hands it back. Moving to Start drops the old anchor; KeepAnchor then stretches the
            // selection to the end of the first paragraph.
            QTextCursor c = w->rtb()->textCursor();
            c.movePosition(QTextCursor::Start);
            c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            w->rtb()->setTextCursor(c);
        }
        QTest::mouseClick(w->cmdImprimir(), Qt::LeftButton);
        ASSERT_EQ(kvtest::boxes().count(), 1) << kvtest::boxLines().join('\n').toStdString();
        const QString aviso = kvtest::boxes().last().text;
        ASSERT_TRUE(aviso.startsWith(k.aviso)) << aviso.toStdString();
        // The box text is the fixed sentence, a line break and the path, so what follows the
        // prefix is the file name to open.
        const QString fichero = aviso.mid(k.aviso.size());
        EXPECT_EQ(QFileInfo(fichero).absolutePath(), QFileInfo(carpeta.path()).absoluteFilePath());
        EXPECT_EQ(fichero, impresora.ultimoPdf());
        EXPECT_TRUE(kvtest::readAll(fichero).startsWith("%PDF"));
        // Masked because the style may carry other flags besides the icon.
        EXPECT_EQ(kvtest::boxes().last().style & platform::vbInformation, platform::vbInformation);
        const QString impreso = kvtest::pdfText(fichero, kvtest::PdfLayout::ReadingOrder).simplified();
        // The notice's last paragraph is printed with the whole notice, never with its first one.
        QString ultimo;
        // A document may end in empty paragraphs, so the search walks back from the last block to
        // the first one that has text. simplified() folds the blanks the same way as in the
        // printed text, which makes the two comparable.
        for (QTextBlock b = w->rtb()->document()->lastBlock(); b.isValid() && ultimo.isEmpty(); b = b.previous())
            ultimo = b.text().simplified();
        ASSERT_FALSE(ultimo.isEmpty());
        // Comparing with !seleccion covers both directions: the last paragraph must be there for a
        // full print and must be missing when the first one was selected.
        EXPECT_EQ(impreso.contains(ultimo.left(30)), !k.seleccion) << impreso.toStdString();
    }
    // An empty name and an empty folder return the shared printer settings to their unset state
    // for the tests that follow.
    impresora.setPdfFile(QString());
    kvw::setCarpetaPdf(QString());
}

TEST_F(Informativo, EscudoMuestraLosSeisTextos)
{
    tercio::F_ESCUDO w;
    w.strTituloCas = QStringLiteral("Operaciones con Terceros");
    w.strTituloEus = QStringLiteral("Gainerakoekiko eragitetak");
    w.show();
    // Index 0 is the Basque title and index 1 the Spanish one. Both are assigned before show().
    EXPECT_EQ(w.lblTitulo(0)->text(), QStringLiteral("Gainerakoekiko eragitetak"));
    EXPECT_EQ(w.lblTitulo(1)->text(), QStringLiteral("Operaciones con Terceros"));
    EXPECT_EQ(w.lblMsg(1)->text(), QStringLiteral("Oharra: Indarreko arautegiak besterik balio, lehentasuna emango zaio."));
    EXPECT_TRUE(w.lblMsg(3)->text().startsWith(QStringLiteral("Conviene señalar")));
    kvtest::saveScreen(w, QStringLiteral("F_ESCUDO"));
    // The Return key alone closes the window; no button is involved.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Informativo, ProgresoDeImportacion)
{
    // The percentage is written as the program's language writes numbers.
    kvw::AplicarIdiomaPrograma(QStringLiteral("C"));
    tercio::F_CONVER w;
    w.show();
    // Called with both totals still at zero: the labels must read "0 de 0" and "0,00%", so the
    // percentage cannot come from a plain division by the total.
    w.Actualizar();
    EXPECT_EQ(w.lblDeclarante()->text(), QStringLiteral("0 de 0"));
    EXPECT_EQ(w.Label1()->text(), QStringLiteral("0,00%"));
    w.lngDeclarantes = 2;
    w.lngOperaciones = 3;
    // Four steps against a total of 2: the count stops at the total and never reads "4 de 2".
    for (int i = 0; i < 4; ++i)
        w.IncDeclarante();
    EXPECT_EQ(w.lblDeclarante()->text(), QStringLiteral("2 de 2"));
    // One operation of 3. The declarants counted before do not move the bar, which stands at
    // exactly a third afterwards.
    w.IncOperacion();
    // The percentage follows the rounded bar: 300 / 3 * 1 = 100 of 300.
    EXPECT_EQ(w.lblProgreso()->width(), w.intAnchoCompleto() / 3);
    EXPECT_EQ(w.Label1()->text(), QStringLiteral("33,33%"));
    kvtest::saveScreen(w, QStringLiteral("F_CONVER"));
}

// ---- The contact window needs the screen definitions of a started program ----

using Contacto = ProgramaFixture;

TEST_F(Contacto, EtiquetasEnAmbosIdiomasYEnlaces)
{
    // Cargar below takes its texts from the screen definitions, so the program must be up first.
    ASSERT_NE(arrancar(), nullptr);
    auto servicio = std::make_shared<platform::DesktopServicesRecorder>();
    // Returns the services in force until now, which are put back at the end of the test.
    auto previo = platform::setDesktopServices(servicio);
    for (const QString& idioma : { QStringLiteral("C"), QStringLiteral("E") }) {
        tercio::F_ATTCON w;
        // The language must be set before Cargar, which fills the labels.
        w.strIdioma = idioma;
        w.Cargar();
        w.show();
        EXPECT_EQ(w.Lbl(2)->text(), idioma == QLatin1String("C") ? QStringLiteral("Teléfono:") : QStringLiteral("Telefonoa:"));
        // The administration is named neutrally.
        EXPECT_EQ(w.Lbl(0)->text(), idioma == QLatin1String("C")
                ? QStringLiteral("Hacienda de Orvalia: atención al contribuyente")
                : QStringLiteral("Orvaliako Ogasuna: zergadunarentzako arreta"));
        kvtest::saveScreen(w, QStringLiteral("F_ATTCON_") + idioma);
    }
    tercio::F_ATTCON w;
    w.Cargar();
    struct Caso {
        int indice;
        QString texto;
        QString url;  // "" : nothing opened
    };
    const Caso casos[] = {
        { 3, QStringLiteral("consultas347@orvalia.example (de 8 a 14)"), QStringLiteral("mailto:consultas347@orvalia.example") },
        { 7, QStringLiteral("soporte sin arroba"), QStringLiteral("mailto:soporte sin arroba") },
        { 7, QStringLiteral("   "), QString() },
        { 10, QStringLiteral("www.orvalia.example/hacienda"), QStringLiteral("http://www.orvalia.example/hacienda") },
        { 12, QString(), QString() },
        { 4, QStringLiteral("no es enlace"), QString() },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        // The recorder keeps the requests of earlier cases, so each case is judged by the growth
        // of the list: none, or exactly one.
        const int antes = servicio->requests().size();
        w.LblDat(c.indice)->setText(c.texto);
        w.Etiqueta_Click(c.indice);
        if (c.url.isEmpty()) {
            EXPECT_EQ(servicio->requests().size(), antes);
        } else {
            ASSERT_EQ(servicio->requests().size(), antes + 1);
            EXPECT_EQ(servicio->requests().last().toString(), c.url);
        }
    }
    // A click on the label itself goes the same way.
    w.show();
    w.LblDat(10)->setText(QStringLiteral("www.orvalia.example"));
    QTest::mouseClick(w.LblDat(10), Qt::LeftButton);
    EXPECT_EQ(servicio->requests().last().toString(), QStringLiteral("http://www.orvalia.example"));
    platform::setDesktopServices(previo);
}

} // namespace
} // namespace shelltest
