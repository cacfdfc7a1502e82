// The error tree window: nodes, pictures and line texts, the paged listing against golden lines,
// and printing on the PDF printer.
#include "F_ARBOL_ERRORES.h"
#include "FilingTestSupport.h"
#include "Impresoras.h"
#include "LectorPdf.h"
#include "PrinterObject.h"
#include "Screens.h"
#include "clsArbolErrores.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using filingtest::cajas;
using filingtest::q;
using gpre::clsArbolErrores;
using gpre::F_ARBOL_ERRORES;

namespace {

// A fixed moment for the listing's heading, so that the golden lines do not change from one run to
// the next.
const QDateTime kAhora(QDate(2011, 1, 31), QTime(9, 5, 7));

QString largo()
{
    // Thirty words from texto00 to texto29, seven characters each with 29 blanks between them, 239
    // in all. It forces the listing to wrap an error over several lines at word ends.
    QStringList t;
    for (int i = 0; i < 30; ++i)
        t << QStringLiteral("texto%1").arg(i, 2, 10, QLatin1Char('0'));
    return t.join(QLatin1Char(' '));
}

// The tree of the golden listing.
void llenar(clsArbolErrores& a)
{
    // Three groups at the top (K_1, K_4, K_5), with K_2 inside K_1 and K_3 inside K_2. Each parent
    // is added before its children. The types X and Z are not known ones, which exercises the
    // choice of picture for a nested group and for a top-level one.
    a.AgregarGrupo(q("Presentador: 11111111H EMPRESA PRESENTADORA SA"), q("K_1"), {}, true, q("GRUPO"));
    a.booAgregarError(q("K_1"), q("El NIF no es correcto."), q("NIF"), q("11111111X"));
    a.booAgregarError(q("K_1"), largo(), q("NIF"), {});
    a.AgregarGrupo(q("Declarante: 22222222J"), q("K_2"), q("K_1"), true, q("INFORMATIVO"));
    a.AgregarGrupo(q("Declarado: 33333333P"), q("K_3"), q("K_2"), false, q("X"));
    a.booAgregarError(q("K_3"), q("Debe ser mayor que cero"), q("Importe"), q("0,00"));
    a.AgregarGrupo(q("Arrendamientos"), q("K_4"), {}, false, q("Z"));
    // An error with no message, no field and just blanks as its value has nothing to show, so it
    // gets no node; the next one, with the value X, does.
    a.booAgregarError(q("K_4"), {}, {}, q("   "));
    a.booAgregarError(q("K_4"), {}, {}, q("X"));
    // 150 letters without a blank, so the listing finds no word end at which to cut this title.
    a.AgregarGrupo(QString(150, QLatin1Char('A')), q("K_5"), {}, true, q("ERROR"));
    a.booAgregarError(q("K_5"), q("Sin campo"), {}, {});
}

QStringList paginas(const F_ARBOL_ERRORES& v)
{
    // Joins the pages in the layout of the golden files, with a line holding just a form feed
    // between two pages. Two pages give one such line, and none follows the last.
    QStringList out;
    const auto ps = v.paginasListado(kAhora);
    for (int i = 0; i < ps.size(); ++i) {
        if (i > 0)
            out << q("\f");
        out << ps[i];
    }
    return out;
}

QStringList golden(const char* idioma)
{
    QFile f(kvtest::sourceDir() + q("/fixtures/arbol_listado_") + q(idioma) + q(".txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // The file ends with a line break, so split leaves an empty piece at the end; it is dropped.
    // If the file could not be opened the list ends up empty and the comparison with the listing
    // fails.
    lineas.removeLast();
    return lineas;
}

TEST(F_ARBOL_ERRORES, ErrorLineTexts)
{
    // The field brings its colon and the value its quotes, so a missing part takes its punctuation
    // with it: no message, field CP and value 48 give "CP: '48'", and three empty parts give an
    // empty line.
    struct Caso {
        const char *mensaje, *campo, *valor, *linea;
    } casos[] = {
        {"Obligatorio", "NIF", "", "NIF: Obligatorio"},
        {"Obligatorio", "", "X", "Obligatorio 'X'"},
        {"", "CP", "48", "CP: '48'"},
        {"", "", "", ""},
        {"", "", "X", "'X'"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(F_ARBOL_ERRORES::strLineaError(q(c.mensaje), q(c.campo), q(c.valor)), q(c.linea)) << c.linea;
}

TEST(F_ARBOL_ERRORES, CutAndSplit)
{
    // The cut falls just after the last blank that fits: in "ab cd ef" with a width of 7 that is
    // position 6, after "ab cd ". A word with no blank is cut at the full width, 5 for "abcdefgh".
    EXPECT_EQ(F_ARBOL_ERRORES::CalcularPosicionCorte(q("ab cd ef"), 7), 6);
    EXPECT_EQ(F_ARBOL_ERRORES::CalcularPosicionCorte(q("abcdefgh"), 5), 5);
    EXPECT_EQ(F_ARBOL_ERRORES::SepararEnTrozos(q("ab cd ef gh"), 6), (QStringList{q("ab cd "), q("ef gh")}));
    // A width of 0 or less is taken as 1, so the splitting ends.
    EXPECT_EQ(F_ARBOL_ERRORES::SepararEnTrozos(q("abc"), -4), (QStringList{q("a"), q("b"), q("c"), q("")}));
}

TEST(F_ARBOL_ERRORES, ShowsTheTreeAndListsItInBothLanguages)
{
    auto msgC = filingtest::mensajes("C");
    auto msgE = filingtest::mensajes("E");
    ASSERT_TRUE(msgC && msgE);
    clsArbolErrores a;
    llenar(a);
    ASSERT_EQ(kvtest::boxes().count(), 0);

    F_ARBOL_ERRORES v;
    // Messages, tree and form number are set before show(), because the window fills itself when
    // it is shown.
    v.objGestorMensajes = msgC.get();
    v.colErrores = a.colErrores;
    v.setStrModelo(q("347"));
    v.show();
    EXPECT_EQ(v.windowTitle(), q("Lista de errores"));
    EXPECT_EQ(v.cmd()->text(), q("&Salir"));
    QTreeWidget* arbol = v.Arbol();
    // The three groups without a parent: K_1, K_4 and K_5.
    ASSERT_EQ(arbol->topLevelItemCount(), 3);
    const QTreeWidgetItem* k1 = arbol->topLevelItem(0);
    ASSERT_EQ(k1->childCount(), 3);
    EXPECT_TRUE(k1->isExpanded());
    // The two errors of K_1 were added before K_2 and so take positions 0 and 1, which leaves the
    // nested group at 2.
    const QTreeWidgetItem* k2 = k1->child(2);
    const QTreeWidgetItem* k3 = k2->child(0);
    EXPECT_EQ(k3->child(0)->text(0), q("Importe: Debe ser mayor que cero '0,00'"));
    EXPECT_EQ(arbol->topLevelItem(1)->childCount(), 1); // the blank error gives no node
    // Two icons with the same cacheKey share the same picture data, so this tells which of the
    // window's numbered pictures a node carries without comparing pixels.
    const auto mismo = [&](const QTreeWidgetItem* n, int imagen) {
        return n->icon(0).cacheKey() == v.imagen(imagen).cacheKey();
    };
    EXPECT_TRUE(mismo(k1, 2));
    EXPECT_TRUE(mismo(k2, 3));
    EXPECT_TRUE(mismo(k3, 2));                      // a child of an unknown type: group picture
    EXPECT_TRUE(arbol->topLevelItem(1)->icon(0).isNull()); // a top-level one: none
    EXPECT_TRUE(mismo(arbol->topLevelItem(2), 1));
    EXPECT_TRUE(mismo(k1->child(0), 1));
    EXPECT_TRUE(v.cboImpresoras()->findText(kvw::strImpresoraPdf()) >= 0);
    EXPECT_TRUE(v.cmdImprimir()->isEnabled());
    EXPECT_TRUE(kvtest::saveScreen(v, q("F_ARBOL_ERRORES_C")));

    // The golden file covers the heading, the wrapping and the page breaks together, since paginas
    // returns whole pages.
    EXPECT_EQ(paginas(v), golden("C"));

    // A second window over the same error collection, while the first is still open. Loading and
    // listing must leave the shared tree unchanged, or the Basque listing would differ from its
    // golden file.
    F_ARBOL_ERRORES e;
    e.objGestorMensajes = msgE.get();
    e.colErrores = a.colErrores;
    e.setStrModelo(q("347"));
    e.show();
    EXPECT_EQ(e.cmd()->text(), q("&Irten"));
    EXPECT_EQ(paginas(e), golden("E"));
    EXPECT_TRUE(kvtest::saveScreen(e, q("F_ARBOL_ERRORES_E")));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    e.close();
    // Just this window's reference is dropped; the collection stays alive through a and the first
    // window.
    EXPECT_FALSE(e.colErrores); // let go of the tree when closed
}

TEST(F_ARBOL_ERRORES, ClosedWhileItLoadsStopsTheLoad)
{
    auto msgC = filingtest::mensajes("C");
    ASSERT_TRUE(msgC);
    clsArbolErrores a;
    // Forty groups with an error each, enough to tell a load that was cut short from a complete
    // one.
    for (int i = 1; i <= 40; ++i) {
        a.AgregarGrupo(q("Declarante %1").arg(i), q("K_%1").arg(i), {}, true, q("GRUPO"));
        a.booAgregarError(q("K_%1").arg(i), q("El NIF no es correcto."), q("NIF"), q("11111111X"));
    }
    F_ARBOL_ERRORES v;
    v.objGestorMensajes = msgC.get();
    v.colErrores = a.colErrores;
    // The user closes the window while its groups are still being loaded: the window, run as the
    // filing shows it, ends (it neither reads the groups it let go of nor waits for ever).
    QTimer::singleShot(0, &v, [&] { v.close(); });
    bool colgada = false;
    QTimer vigia;
    vigia.setSingleShot(true);
    // A guard against a test that would hang: after five seconds it notes the failure and ends the
    // dialog. The qualified call goes straight to QDialog's done, so it does not depend on the
    // window's own way of closing.
    QObject::connect(&vigia, &QTimer::timeout, &v, [&] {
        colgada = true;
        v.QDialog::done(QDialog::Rejected);
    });
    vigia.start(5000);
    v.exec();
    EXPECT_FALSE(colgada) << "the window did not end when closed during its load";
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(v.colErrores);
    // Fewer than 40 nodes shows that the close really came during the load and that the load did
    // not carry on after it.
    EXPECT_LT(v.Arbol()->topLevelItemCount(), 40);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(F_ARBOL_ERRORES, PagesOf78LinesAndTheNodeCap)
{
    // The group takes a line too: 77 errors make 78 lines, just one full page, and 78 errors make
    // 79, so the second page has a single line. For 5000 errors, 64 full pages take 4992 of the
    // 5001 lines and the last page has 9.
    struct Caso {
        int errores;
        int paginas;
        int ultimaPagina; // lines after the header on the last page
    } casos[] = {{77, 1, 78}, {78, 2, 1}, {5000, 65, 5001 - 64 * 78}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.errores);
        clsArbolErrores a;
        // Raised before any error is added, so that the collection's own limit does not cut the
        // 5000 errors short and the cap under test is the listing's.
        a.lngNumeroMaximoErrores = 10000;
        a.AgregarGrupo(q("Grupo"), q("G"), {}, false, q("GRUPO"));
        for (int i = 0; i < c.errores; ++i)
            a.booAgregarError(q("G"), q("error %1").arg(i), {}, {});
        F_ARBOL_ERRORES v;
        v.colErrores = a.colErrores;
        v.show();
        const auto ps = v.paginasListado(kAhora);
        ASSERT_EQ(ps.size(), c.paginas);
        // Each page starts with 8 heading lines that are not part of the 78, and the fifth of them
        // carries the page number and the total.
        EXPECT_EQ(ps.last().size(), 8 + c.ultimaPagina);
        EXPECT_EQ(ps.last()[4].trimmed(), q("Página %1/%1").arg(c.paginas));
        if (c.errores == 5000) {
            // The group and its 5000 errors are already 5001 nodes. The listing has 5001 lines
            // too, but the last one is the notice, so one node has been left out for it.
            EXPECT_EQ(v.lineasListado().size(), 5001);
            EXPECT_EQ(ps.last().last(),
                      q("---------- Listado truncado por excesivo número de líneas -------------"));
        }
    }
    // An empty tree lists no page.
    F_ARBOL_ERRORES vacio;
    // An empty collection and not a null one: the tree exists but holds no groups.
    vacio.colErrores = kv::Collection::create();
    vacio.show();
    EXPECT_TRUE(vacio.paginasListado(kAhora).isEmpty());
}

TEST(F_ARBOL_ERRORES, AtMostAThousandGroupsAndGroupsWithoutTheirParent)
{
    clsArbolErrores a;
    // One group more than the window shows. The extra one is left out of the tree, which stops at
    // 1000.
    for (int i = 1; i <= 1001; ++i)
        a.AgregarGrupo(q("G%1").arg(i), q("K_%1").arg(i), {}, false, q("GRUPO"));
    F_ARBOL_ERRORES v;
    v.colErrores = a.colErrores;
    v.show();
    EXPECT_EQ(v.Arbol()->topLevelItemCount(), 1000);

    clsArbolErrores b;
    // Its parent key NADIE belongs to no group, so there is no node to hang it from, and its two
    // errors in turn have no node of their own group.
    b.AgregarGrupo(q("Huérfano"), q("H"), q("NADIE"), false, q("GRUPO"));
    b.booAgregarError(q("H"), q("uno"), {}, {});
    b.booAgregarError(q("H"), q("dos"), {}, {});
    // Cleared before the window is made, so that the titles gathered below come from this load.
    kvtest::boxes().clear();
    F_ARBOL_ERRORES w;
    w.colErrores = b.colErrores;
    w.show();
    // The orphan is not moved up to the top level: neither the group nor its errors appear in the
    // tree.
    EXPECT_EQ(w.Arbol()->topLevelItemCount(), 0);
    QStringList titulos;
    for (const auto& box : kvtest::boxes().boxes())
        titulos << box.title;
    EXPECT_EQ(titulos, QStringList(4, q("Form Load"))); // the node, its state, two error lines
}

TEST(F_ARBOL_ERRORES, PrintsOnThePdfPrinter)
{
    // The printed text is read back with an external program; where it is missing the test is
    // skipped and not failed.
    if (!kvtest::havePdftotext())
        GTEST_SKIP() << "pdftotext is not installed";
    kvtest::TempDir dir;
    // The folder setting is global and must be in place before printing. It is cleared at the end
    // of the test, when the temporary folder is about to go.
    kvw::setCarpetaPdf(dir.path());
    auto msg = filingtest::mensajes("C");
    ASSERT_TRUE(msg);
    clsArbolErrores a;
    llenar(a);
    // Declared ahead of the window, which keeps a plain pointer to it, and so destroyed after it.
    kvw::PrinterObject impresora;
    F_ARBOL_ERRORES v;
    v.impresora = &impresora;
    // Replaces the window's clock, so the printed heading shows the same moment as the golden
    // listing.
    v.reloj = [] { return kAhora; };
    v.objGestorMensajes = msg.get();
    v.colErrores = a.colErrores;
    v.setStrModelo(q("347"));
    v.show();
    v.cboImpresoras()->setCurrentIndex(v.cboImpresoras()->findText(kvw::strImpresoraPdf()));
    v.cmdImprimir()->click();
    const QString pdf = kvw::strUltimoFicheroPdf();
    ASSERT_TRUE(pdf.startsWith(dir.path()));
    QStringList impresas;
    for (const QString& l : kvtest::pdfText(pdf).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            impresas << l.trimmed();
    QStringList esperadas;
    // Text read back from a PDF does not keep the column spacing, so runs of blanks are reduced to
    // one on both sides. Blank lines and the ruled lines of underscores are left out too, and so
    // are the form feed lines, as trimmed() takes a form feed for blank space.
    for (const QString& l : golden("C"))
        if (!l.trimmed().isEmpty() && !l.startsWith(QLatin1Char('_')))
            esperadas << l.trimmed().simplified();
    QStringList vistas;
    for (const QString& l : impresas)
        if (!l.startsWith(QLatin1Char('_')))
            vistas << l.simplified();
    EXPECT_EQ(vistas, esperadas);

    // The user is told where the printout went, and the next printout goes to a new file.
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.contains(pdf)) << kvtest::boxes().last().text.toStdString();
    EXPECT_EQ(impresora.ultimoPdf(), pdf);
    v.cmdImprimir()->click();
    const QString segundo = kvw::strUltimoFicheroPdf();
    // The second printout must not overwrite the first: the names differ and both files exist.
    EXPECT_NE(segundo, pdf);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(QFileInfo::exists(segundo));
    EXPECT_TRUE(kvtest::boxes().last().text.contains(segundo));
    kvw::setCarpetaPdf({});
}

} // namespace
