// The print preview, offscreen, on the print-record file of a real file-mode job, with draft
// copies printed to the PDF printer; the processor's stored-file printing, appending and grid
// texts.
#include "ClsProcesadorImpresion.h"
#include "F_LISTA_PAGINAS.h"
#include "F_OPCIMP.h"
#include "F_PREVIEW.h"
#include "LectorPdf.h"
#include "ListView.h"
#include "PrintFixture.h"
#include "Screens.h"
#include "SuperficieImpresora.h"
#include "VentanaPreview.h"
#include "ViewerFixture.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace giix;
using printtest::valores;

namespace {

// A synthetic print-record file of n printable pages (sheet i, one field "HOJA-i") on a page image.
QString ficheroPaginas(const kvtest::TempDir& dir, const QString& nombre, int n, const QString& imagen)
{
    QByteArray b = "DOC: CODIGO_APLICACION='KVM34710' VERSION_APLICACION='V0105'\r\n";
    for (int i = 1; i <= n; ++i) {
        // arg() fills the lowest marker first: i goes into every %1, then the image path into %2.
        // Page 497 gets COD_PAGINA='X497', NUM_HOJA='497' and 'Hoja 497'. NUM_CAMPOS='1' has to
        // agree with the single CAM record that follows.
        b += QStringLiteral("PAG: COD_PAGINA='X%1' PREIMPRESO_WMF='%2' NUM_CAMPOS='1' NUM_HOJA='%1' "
                            "DESCRIPCION='Hoja %1' ORIENTACION='V' ESPECIAL='' IDENTIFICATIVO='X'\r\n")
                 .arg(i)
                 .arg(imagen)
                 .toLatin1();
        b += QStringLiteral("CAM: PX='1000' PY='1000' VALOR='HOJA-%1' TIPO='TXT'\r\n").arg(i).toLatin1();
    }
    return dir.write(nombre, b);
}

// The fixture owns the job a test opens, so that TearDown can close it even after a failed
// assertion. The preview hooks and the printer surface are installed globally, hence the matching
// resets there.
class Preview : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The surface asks for a file name through this callback; the counter gives copia1.pdf,
        // copia2.pdf and so on, so documents don't overwrite one another.
        superficie = std::make_shared<SuperficiePDF>(QStringLiteral("PDF"),
                                                     [this] { return dir.file(QStringLiteral("copia%1.pdf").arg(++n)); });
        EstablecerSuperficieImpresora(superficie);
        InstalarVentanaPreview();
        auto db = viewertest::crearBase(dir);
        db->executeScript(QStringLiteral("BEGIN;\n")
                          + QString::fromUtf8(viewertest::leer(kvtest::sourceDir()
                                                               + QStringLiteral("/../print/engine/fixtures/documento.sql")))
                          + QStringLiteral("\nCOMMIT;"));
        pi = printtest::procesadorIniciado(dir, db);
        QImage fondo(794, 1123, QImage::Format_RGB32);
        fondo.fill(Qt::white);
        // The files bear WMF names but hold PNG data. The format is passed explicitly because
        // QImage::save would otherwise choose the writer from the suffix.
        for (const char* f : {"P1_C.WMF", "P2_C.WMF", "P3_C.WMF", "ANX_C.WMF"})
            ASSERT_TRUE(fondo.save(pi->strCarpetaWMF() + QLatin1Char('/') + QString::fromLatin1(f), "PNG"));
        imagen = dir.file(QStringLiteral("fondo.png"));
        ASSERT_TRUE(fondo.save(imagen, "PNG"));
    }
    void TearDown() override
    {
        // Hooks installed by the tests capture local variables by reference, and those are gone by
        // now; left in place, a later preview would call into dead objects.
        F_PREVIEW::fnAlMostrar() = {};
        VistaPaginas::fnMostrarModal() = [](QDialog& d) { d.exec(); };
        EstablecerVentanaPreview({});
        // No job is left when a test made none or reset it. An open one is closed before the
        // temporary folders go.
        if (trabajo)
            trabajo->Cerrar_DOC();
        pi->DestruirCarpetasTemporales();
        EstablecerSuperficieImpresora({});
    }
    // A file-mode job of three printable P1 pages carrying the reference "REF-1" and an amount
    // per page, and one page that is not printable (P2).
    ProcesadorPtr trabajoTresPaginas()
    {
        trabajo = pi->objProcesadorImpresion_ModoFichero(QStringLiteral("A"), QStringLiteral("REF-1"), false, QString(), {});
        EXPECT_TRUE(trabajo);
        for (int i = 1; i <= 3; ++i) {
            // Field 101 holds the reference with spaces and in lower case, so later matching can't
            // rely on equal text. Field 103 is 111,11, 222,11 and 333,11 for pages 1 to 3, which
            // lets a printed page be recognised by its amount.
            trabajo->objPagina(QStringLiteral("P1"))->ImprimirPag(
                *trabajo, valores({{101, QStringLiteral(" ref-1 ")}, {102, QString::number(i)},
                                   {103, QStringLiteral("%1,11").arg(i * 111)}, {104, QString()}}),
                true, {});
            // Written after the first P1, so the file order is P1, P2, P1, P1. A preview that
            // counted P2 would show four entries and put the wrong sheet at page 2.
            if (i == 1)
                trabajo->objPagina(QStringLiteral("P2"))->ImprimirPag(*trabajo, valores({{101, QStringLiteral("OCULTA")}}),
                                                                      true, printtest::listasP2(1));
        }
        trabajo->FinalizarDocumento();
        return trabajo;
    }

    // Declared first and so destroyed last: the surface and the processors below still work with
    // files in this folder.
    kvtest::TempDir dir;
    int n = 0;
    std::shared_ptr<SuperficiePDF> superficie;
    ProcesadorPtr pi;
    ProcesadorPtr trabajo;
    QString imagen;
};

TEST_F(Preview, DeclarationModePagesThroughTheFileAndHandsBackTheRequest)
{
    const ProcesadorPtr job = trabajoTresPaginas();
    QStringList vistos;
    // The hook runs inside the preview call, with the window up, and plays the user. What it notes
    // in vistos is compared after the call returns.
    F_PREVIEW::fnAlMostrar() = [&](F_PREVIEW& v) {
        EXPECT_EQ(v.lngTipoPreview, 2);
        EXPECT_EQ(v.strReferencia, QStringLiteral("REF-1"));
        EXPECT_TRUE(v.booMostrarEjemplarNoValido);
        EXPECT_EQ(v.lngEntradasIndice(), 3) << "the page that is not printable is left out";
        EXPECT_EQ(v.lngPaginaActual(), 1);
        EXPECT_EQ(v.txtPagina()->text(), QStringLiteral("1 / 3"));
        EXPECT_EQ(v.lblNumHoja()->text(), QStringLiteral("1"));
        EXPECT_FALSE(v.btnPaginacion(4)->isVisibleTo(&v)) << "no print button in declaration mode";
        // Buttons go by index. As used here, 1 steps back, 2 is off on the last page, 3 jumps to
        // the last page, 4 prints and 6 opens the page list.
        EXPECT_FALSE(v.btnPaginacion(0)->isEnabled());
        EXPECT_TRUE(v.btnPaginacion(2)->isEnabled());
        EXPECT_EQ(v.cmd(0)->text(), QStringLiteral("&Obtener declaración"));
        EXPECT_EQ(v.cmd(1)->text(), QStringLiteral("&Cancelar"));
        // Positions are in twips, 15 to a pixel, so 300 is 20 pixels.
        EXPECT_EQ(v.posPagina().y(), 300);
        kvtest::saveScreen(v, QStringLiteral("F_PREVIEW"));

        QTest::keyClick(v.txtPagina(), Qt::Key_PageDown);
        EXPECT_EQ(v.lngPaginaActual(), 2);
        v.cmdPaginacion_Click(3);
        EXPECT_EQ(v.lngPaginaActual(), 3);
        EXPECT_FALSE(v.btnPaginacion(2)->isEnabled());
        QTest::keyClick(&v, Qt::Key_PageDown); // disabled on the last page: nothing
        EXPECT_EQ(v.lngPaginaActual(), 3);
        v.cmdPaginacion_Click(1);
        EXPECT_EQ(v.lngPaginaActual(), 2);

        // A typed page out of range changes nothing and shows nothing; leaving the box puts the
        // counter back.
        v.txtPagina()->setText(QStringLiteral("7"));
        QTest::keyClick(v.txtPagina(), Qt::Key_Return);
        EXPECT_EQ(v.lngPaginaActual(), 2);
        EXPECT_EQ(kvtest::boxes().count(), 0);
        // The counter's own text is accepted as input: from "1 / 3" the page taken is 1.
        v.txtPagina()->setText(QStringLiteral("1 / 3"));
        QTest::keyClick(v.txtPagina(), Qt::Key_Return);
        EXPECT_EQ(v.lngPaginaActual(), 1);

        // The page list opens on the current page and jumps to the one chosen.
        VistaPaginas::fnMostrarModal() = [&](QDialog& d) {
            // Casting to a reference throws if another dialog were opened, instead of going on
            // with a null pointer.
            auto& lista = dynamic_cast<F_LISTA_PAGINAS&>(d);
            EXPECT_EQ(lista.lngPaginaSeleccionada, 1);
            lista.show();
            EXPECT_EQ(lista.lvPaginas()->itemCount(), 3);
            lista.lvPaginas()->item(3)->setSelected(true);
            lista.lvPaginas()->item(1)->setSelected(false);
            lista.cmd_Click(0);
        };
        v.cmdPaginacion_Click(6);
        EXPECT_EQ(v.lngPaginaActual(), 3);
        vistos << v.lblNumHoja()->text();

        // Paging never moves the page; the move pad does, and centring brings it back.
        v.imgMover_Click(0);
        v.imgMover_Click(0);
        // Half of the free width, turned into twips, plus two clicks of 1500. With a background of
        // 1000 pixels and a page of 800 that is 200 * 15 / 2 = 1500, and 4500 after the clicks. A
        // page wider than its background starts from 0.
        EXPECT_EQ(v.posPagina().x(), qMax(0, (v.picFondo()->width() - v.picPagina()->width()) * 15 / 2) + 3000);
        v.cmdPaginacion_Click(0);
        EXPECT_EQ(v.posPagina().y(), 300);
        v.imgMover_Click(4);
        EXPECT_EQ(v.posPagina().y(), 0) << "top 10 twips: less than a pixel";
        // Dragging with the left button moves the page with the mouse; without it nothing moves.
        auto raton = [&](QEvent::Type tipo, QPoint p, Qt::MouseButton boton, Qt::MouseButtons botones) {
            // The global point is worked out from the page's present position for each event,
            // which matters because a drag moves the page. Qt takes the button that changed and
            // the buttons held down separately, and a move has no changed button.
            QMouseEvent e(tipo, QPointF(p), v.picPagina()->mapToGlobal(QPointF(p)), boton, botones, Qt::NoModifier);
            QApplication::sendEvent(v.picPagina(), &e);
        };
        const QPoint inicio = v.posPagina();
        // The first move goes 30 pixels right and 20 down, 450 and 300 twips. The page follows, so
        // the point under the mouse is (100, 100) again and the second move must add nothing.
        raton(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        raton(QEvent::MouseMove, {130, 120}, Qt::NoButton, Qt::LeftButton);
        // The page moved under the mouse: the same screen point is the press point again.
        raton(QEvent::MouseMove, {100, 100}, Qt::NoButton, Qt::LeftButton);
        raton(QEvent::MouseButtonRelease, {100, 100}, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(v.posPagina(), inicio + QPoint(30 * 15, 20 * 15));
        raton(QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(v.posPagina(), inicio + QPoint(30 * 15, 20 * 15));
        // The wait is an event loop that the closing ends.
        QTimer::singleShot(20, &v, [&v] { QTest::mouseClick(v.cmd(0), Qt::LeftButton); });
    };
    bool solicitada = false;
    // The call returns when the window closes. The reference is given with spaces and in lower
    // case, and the window shows it as REF-1.
    job->Preview_ModoDeclaracion(QStringLiteral(" ref-1 "), QStringLiteral("C"), QString(), solicitada);
    EXPECT_TRUE(solicitada);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("1")}); // page 3 of the index is the third P1 (sheet 1)

    F_PREVIEW::fnAlMostrar() = [](F_PREVIEW& v) { v.cmd_Click(1); };
    // True beforehand, so that the false has to come from the call. The same is done before the
    // case of the close box.
    solicitada = true;
    job->Preview_ModoDeclaracion(QStringLiteral("REF-1"), QStringLiteral("C"), QString(), solicitada);
    EXPECT_FALSE(solicitada);
    F_PREVIEW::fnAlMostrar() = [](F_PREVIEW& v) { v.close(); };
    solicitada = true;
    job->Preview_ModoDeclaracion(QStringLiteral("REF-1"), QStringLiteral("C"), QString(), solicitada);
    EXPECT_FALSE(solicitada) << "the close box asks for nothing";
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Preview, DraftCopiesPrintInOrderWithTheReferenceMarked)
{
    const ProcesadorPtr job = trabajoTresPaginas();
    F_PREVIEW::fnAlMostrar() = [&](F_PREVIEW& v) {
        EXPECT_FALSE(v.cmd(0)->isVisibleTo(&v)) << "draft mode has no first command";
        EXPECT_TRUE(v.btnPaginacion(4)->isVisibleTo(&v));
        VistaPaginas::fnMostrarModal() = [](QDialog& d) {
            EXPECT_EQ(dynamic_cast<F_OPCIMP&>(d).lngPaginaMax, 3);
            // Range 1-3 with two copies gives 3 * 2 = 6 print jobs, the number checked below.
            viewertest::responderOpciones(d, 2, QStringLiteral("1-3"), QStringLiteral("2"));
        };
        v.cmdPaginacion_Click(4);
        EXPECT_EQ(v.lngPaginaActual(), 1);
        v.cmd_Click(1);
    };
    job->Preview_ModoBorrador(QStringLiteral("ref-1"), QStringLiteral("C"), QString());
    const QStringList pdfs = superficie->documentos();
    ASSERT_EQ(pdfs.size(), 6) << "one print job per page and copy";
    QStringList importes;
    for (const QString& pdf : pdfs) {
        EXPECT_EQ(kvtest::pdfPages(pdf), 1);
        const QString t = kvtest::pdfText(pdf);
        EXPECT_TRUE(t.contains(QStringLiteral("BORRADOR"))) << t.toStdString();
        // The field whose text matches the reference prints as BORRADOR, so the reference may not
        // be found in any letter case.
        EXPECT_FALSE(t.contains(QStringLiteral("REF-1"), Qt::CaseInsensitive)) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Ejemplar no válido para su presentación"))) << t.toStdString();
        const auto m = QRegularExpression(QStringLiteral("(\\d{3}),11")).match(t);
        importes << (m.hasMatch() ? m.captured(1) : QStringLiteral("?"));
    }
    // The order is the full set of pages and then the set again, not copies of one page side by
    // side.
    EXPECT_EQ(importes, QStringList({"111", "222", "333", "111", "222", "333"}));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Preview, FreeModePrintsWithoutMarksAndReportsTheRequest)
{
    const ProcesadorPtr job = trabajoTresPaginas();
    F_PREVIEW::fnAlMostrar() = [&](F_PREVIEW& v) {
        EXPECT_EQ(v.cmd(0)->text(), QStringLiteral("&Imprimir"));
        EXPECT_EQ(v.cmd(1)->text(), QStringLiteral("&Cerrar"));
        VistaPaginas::fnMostrarModal() = [](QDialog& d) { viewertest::responderOpciones(d, 0, {}, QStringLiteral("1")); };
        v.cmdPaginacion_Click(4);
        v.cmd_Click(0);
    };
    bool solicitada = false;
    job->Preview_ModoLibre(QStringLiteral("C"), QString(), solicitada);
    EXPECT_TRUE(solicitada);
    ASSERT_EQ(superficie->documentos().size(), 1);
    const QString t = kvtest::pdfText(superficie->documentos().first());
    EXPECT_FALSE(t.contains(QStringLiteral("presentación"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("REF-1"), Qt::CaseInsensitive)) << "free mode replaces no field";
}

TEST_F(Preview, PreviewOnlyOnAWrittenFileModeJob)
{
    bool llamada = false;
    // Should a window open after all, it closes itself so that the test fails instead of waiting.
    F_PREVIEW::fnAlMostrar() = [&](F_PREVIEW& v) {
        llamada = true;
        v.close();
    };
    bool solicitada = true;
    pi->Preview_ModoLibre(QStringLiteral("C"), QString(), solicitada); // the started processor: nothing
    EXPECT_FALSE(solicitada);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    const ProcesadorPtr impresora = pi->objProcesadorImpresion_ModoImpresion(QString());
    ASSERT_TRUE(impresora);
    solicitada = true;
    impresora->Preview_ModoDeclaracion(QStringLiteral("R"), QStringLiteral("C"), QString(), solicitada);
    EXPECT_FALSE(solicitada);
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("La función de previsualización solo está disponible en modo FICHERO"));

    trabajo = pi->objProcesadorImpresion_ModoFichero(QStringLiteral("A"), QStringLiteral("R"), false, QString(), {});
    ASSERT_TRUE(trabajo);
    // Removing the file makes the job look like one whose printing to file hasn't been done, which
    // has its own message.
    QFile::remove(trabajo->strFicheroDOC());
    trabajo->Preview_ModoLibre(QStringLiteral("C"), QString(), solicitada);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Antes de previsualizar debe realizar la impresión a fichero."));
    EXPECT_FALSE(llamada);
}

TEST_F(Preview, AppendedFileAddsItsPagesAndLargeFilesDrawPagesOnDemand)
{
    const ProcesadorPtr job = trabajoTresPaginas();
    const QString mil = ficheroPaginas(dir, QStringLiteral("MIL.TXT"), 1000, imagen);
    EXPECT_TRUE(job->booAgregarFicheroImpresion(mil));
    EXPECT_FALSE(job->booAgregarFicheroImpresion(dir.file(QStringLiteral("NO_EXISTE.TXT"))));
    ASSERT_EQ(kvtest::boxes().count(), 1); // the appending's own report
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("booAgregarFicImpresion"));
    kvtest::boxes().clear();
    F_PREVIEW::fnAlMostrar() = [&](F_PREVIEW& v) {
        // 3 pages of the job plus 1000 appended. The appended pages come last: page 1003 is "Hoja
        // 1000" and page 500 is sheet 500 - 3 = 497.
        EXPECT_EQ(v.lngEntradasIndice(), 1003);
        EXPECT_EQ(v.lngPaginasDibujadas(), 1) << "only the first page is drawn at opening";
        v.cmdPaginacion_Click(3);
        EXPECT_EQ(v.lngPaginaActual(), 1003);
        EXPECT_EQ(v.lblDescripcionHoja()->text(), QStringLiteral("Hoja 1000"));
        v.txtPagina()->setText(QStringLiteral("500"));
        QTest::keyClick(v.txtPagina(), Qt::Key_Return);
        EXPECT_EQ(v.lblNumHoja()->text(), QStringLiteral("497"));
        // Pages 1, 1003 and 500 were visited; the others are in the index but haven't been drawn.
        EXPECT_EQ(v.lngPaginasDibujadas(), 3);
        v.cmd_Click(1);
    };
    bool solicitada = true;
    job->Preview_ModoLibre(QStringLiteral("C"), QString(), solicitada);
    EXPECT_FALSE(solicitada);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Preview, FileWithoutPrintablePagesSaysSoAndStaysInert)
{
    trabajo = pi->objProcesadorImpresion_ModoFichero(QStringLiteral("A"), QStringLiteral("R"), false, QString(), {});
    // The only page is P2, which isn't printable, so the job has a file and the index stays empty.
    trabajo->objPagina(QStringLiteral("P2"))->ImprimirPag(*trabajo, valores({{101, QStringLiteral("X")}}), true, printtest::listasP2(1));
    trabajo->FinalizarDocumento();
    F_PREVIEW::fnAlMostrar() = [](F_PREVIEW& v) {
        EXPECT_EQ(v.lngEntradasIndice(), 0);
        EXPECT_FALSE(v.btnPaginacion(4)->isEnabled());
        v.cmdPaginacion_Click(4); // no current page: nothing to print
        v.cmd_Click(1);
    };
    bool solicitada = true;
    trabajo->Preview_ModoLibre(QStringLiteral("C"), QString(), solicitada);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("No se puede cargar la página 1."));
}

TEST_F(Preview, StoredFilesPrintAsOneDocument)
{
    // The file is copied out before the job closes, and the pointer is dropped so that TearDown
    // doesn't close the job a second time.
    auto copia = [&](const QString& nombre) {
        const QString ruta = dir.file(nombre);
        QFile::copy(trabajoTresPaginas()->strFicheroDOC(), ruta);
        trabajo->Cerrar_DOC();
        trabajo.reset();
        return ruta;
    };
    const QString a = copia(QStringLiteral("A.TXT"));
    const QString b = ficheroPaginas(dir, QStringLiteral("B.TXT"), 2, imagen);
    EXPECT_TRUE(pi->booImprimir_DocFichero(a, QStringLiteral("PDF"), false));
    EXPECT_TRUE(pi->booImprimir_DocFichero(b, QStringLiteral("PDF"), false));
    EXPECT_TRUE(superficie->documentos().size() <= 1);
    // The two files go into the same open document, and this call ends it. That gives 3 + 2 = 5
    // pages in one PDF, with P2 left out here too.
    pi->FinImpresionDocFichero();
    ASSERT_EQ(superficie->documentos().size(), 1);
    const QString pdf = superficie->documentos().first();
    EXPECT_EQ(kvtest::pdfPages(pdf), 5);
    const QString t = kvtest::pdfText(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("HOJA-2")));
    EXPECT_FALSE(t.contains(QStringLiteral("OCULTA")));
}

TEST_F(Preview, GridTextsOfPagesAndFields)
{
    EXPECT_EQ(pi->strPaginaGrid(1), QStringLiteral("P1\tPágina uno\tP1_C.WMF\tS\tT1"));
    // Columns are separated by tabs, and the leading tab means that the first column is empty for
    // this field.
    EXPECT_EQ(pi->strCamposGrid(*pi, QStringLiteral("P1"), 4), QStringLiteral("\t1000\t800\t102\tN"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxes().last().title.toStdString() << ": "
                                          << kvtest::boxes().last().text.toStdString();
    // A position or a page code that doesn't exist gives an empty text and a message box, so the
    // check that no box appeared has to come before these calls.
    EXPECT_EQ(pi->strPaginaGrid(99), QString());
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Grid Página"));
    EXPECT_EQ(pi->strCamposGrid(*pi, QStringLiteral("NADA"), 1), QString());
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Grid Campos"));
}

} // namespace
