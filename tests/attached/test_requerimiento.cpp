// The answer to a requirement driven as a user would: its main window, header window, persons,
// texts, print into the PDF printer, and the list of stored answers.
#include "Columnas.h"
#include "DocumentosFixture.h"
#include "F_ALEG_DOCU.h"
#include "F_CABECERA.h"
#include "F_LISTA_ANEXOS.h"
#include "F_PERSONAS.h"
#include "PRINCIPAL.h"
#include "Screens.h"
#include "VentanaDocumento.h"
#include "clsRequerimiento.h"

#include "FlexGrid.h"
#include "ctlTextBox.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

using namespace anxtest;

namespace {

const QString kConcepto347Requerimiento = QStringLiteral("Modelo 347 - Declaración anual de operaciones con terceras personas");

class RequerimientoTest : public DocumentosTest {
protected:
    void SetUp() override
    {
        DocumentosTest::SetUp();
        req.setStrBDProgramaAyuda(rutaLecturaConstruida());
    }
    void TearDown() override
    {
        anx::FinalizarLibreria(req);
        DocumentosTest::TearDown();
    }
    // The main window over the started library, with the caller's taxpayer.
    std::unique_ptr<anx::F_REQUER> abrir(const QString& nif = QStringLiteral("12345678Z"), const QString& idioma = QStringLiteral("C"))
    {
        EXPECT_TRUE(iniciar(req, QStringLiteral("REQ"), idioma)) << cajas().toStdString();
        auto w = std::make_unique<anx::F_REQUER>();
        w->Inicializar(req, nif.isEmpty() ? kv::Collection::create() : persona({{QStringLiteral("NIF"), nif}}),
                       kv::Collection::create(), idioma, QStringLiteral("347"));
        w->show();
        return w;
    }
    static QList<bool> habilitados(const anx::VentanaDocumento& w, int n)
    {
        QList<bool> r;
        for (int i = 0; i < n; ++i)
            r << w.cmd(i)->isEnabled();
        return r;
    }
    static void rellenarPersonas(anx::F_PERSONAS& p)
    {
        p.txt(5)->setText(QStringLiteral("ANE GARCIA LOPEZ"));
        p.txt(6)->setText(QStringLiteral("KALE NAGUSIA"));
        p.txt(9)->setText(QStringLiteral("48001"));
        p.txt(10)->setText(QStringLiteral("BORVAL"));
        p.txt(11)->setText(QStringLiteral("ORBANIA"));
        p.cmd(0)->click();
    }
    // Stored answers (sequence, concept, year, period, number, taxpayer).
    void guardar(int secuencia, const QString& nif, const QString& nombre, const QString& numero = QStringLiteral("R-1"))
    {
        ejecutar(QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA, CONC_IMP, EJERCICIO, PERIODO, ORGANO, NUM_REQ, CON_NIF) "
                                "VALUES (%1, '%2', 2010, '20', '', '%3', '%4');"
                                "INSERT OR REPLACE INTO PERSONAS (NIF, NOMBRE, VIA, CPO, MUN, PRO) VALUES ('%4', '%5', 'K', '48001', 'BORVAL', 'ORBANIA');")
                     .arg(secuencia).arg(kConcepto347Requerimiento, numero, nif, nombre));
    }

    anx::clsRequerimiento req;
};

TEST_F(RequerimientoTest, AFirstAnswerWrittenAndPrintedInTheOrderTheButtonsAllow)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Contestación a Requerimiento"));
    EXPECT_EQ(habilitados(*w, 7), (QList<bool>{true, false, false, false, false, true, true}));
    kvtest::saveScreen(*w, QStringLiteral("anx_F_REQUER"));

    // Cancelling the header changes nothing.
    alAbrir<anx::F_CAB_REQ>([](anx::F_CAB_REQ& c) { c.cmd(1)->click(); });
    w->cmd_Click(0);
    EXPECT_EQ(habilitados(*w, 7), (QList<bool>{true, false, false, false, false, true, true}));
    EXPECT_TRUE(w->booAlta());

    // The header: office locked, first concept, the latest year of the model, the annual period.
    alAbrir<anx::F_CAB_REQ>([](anx::F_CAB_REQ& c) {
        EXPECT_EQ(c.txt(0)->Text(), QStringLiteral("Servicio de Gestión de Impuestos Directos"));
        EXPECT_FALSE(c.txt(0)->boxEnabled());
        EXPECT_EQ(c.cbo(0)->currentText(), kConcepto347Requerimiento);
        EXPECT_EQ(c.cbo(1)->currentText(), QStringLiteral("2010"));
        EXPECT_EQ(c.cbo(2)->currentText(), QStringLiteral("Anual"));
        kvtest::saveScreen(c, QStringLiteral("anx_F_CAB_REQ"));
        // Without the requirement's number it is refused and the number's box gets the focus.
        c.cmd(0)->click();
        EXPECT_TRUE(c.isVisible());
        c.txt(2)->setText(QStringLiteral("R-2010/77"));
        c.cmd(0)->click();
    });
    w->cmd_Click(0);
    EXPECT_TRUE(cajas().contains(QStringLiteral("Número de requerimiento"))) << cajas().toStdString();
    EXPECT_EQ(habilitados(*w, 7), (QList<bool>{true, true, false, false, false, true, true}));
    EXPECT_FALSE(w->booAlta());
    EXPECT_EQ(filas(QStringLiteral("SELECT SECUENCIA||'|'||CONC_IMP||'|'||EJERCICIO||'|'||PERIODO||'|'||NUM_REQ FROM REQUERIMIENTO")),
              QStringList{QStringLiteral("1|") + kConcepto347Requerimiento + QStringLiteral("|2010|20|R-2010/77")});
    EXPECT_EQ(filas(QStringLiteral("SELECT ORGANO FROM REQUERIMIENTO")),
              QStringList{QStringLiteral("Servicio de Gestión de Impuestos Directos")})
        << "the office as the window writes it";

    // The persons: the caller's tax id is kept.
    alAbrir<anx::F_PERSONAS>([](anx::F_PERSONAS& p) {
        EXPECT_EQ(p.txt(4)->Text(), QStringLiteral("12345678Z"));
        rellenarPersonas(p);
    });
    w->cmd_Click(1);
    EXPECT_EQ(habilitados(*w, 7), (QList<bool>(7, true)));

    // The allegations, with an apostrophe.
    alAbrir<anx::F_ALEG_DOCU>([](anx::F_ALEG_DOCU& t) {
        t.txtMemo()->setPlainText(QStringLiteral("La factura de l'empresa ya fue declarada."));
        t.cmd(0)->click();
    });
    w->cmd_Click(2);
    EXPECT_EQ(filas(QStringLiteral("SELECT ALEGACION FROM REQUERIMIENTO")),
              QStringList{QStringLiteral("La factura de l\"empresa ya fue declarada.")});

    // One copy into the PDF printer.
    kvtest::boxes().clear();
    opcionesImpresion(QStringLiteral("1"));
    w->cmd_Click(4);
    EXPECT_TRUE(soloAvisoPdf()) << cajas().toStdString();
    const QString texto = textoPdf();
    EXPECT_TRUE(texto.contains(QStringLiteral("ANE GARCIA LOPEZ"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("12345678Z")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Modelo 347 - Declaración anual")));
    // The printed text is in the host character set, which has no double quote.
    EXPECT_TRUE(texto.contains(QStringLiteral("LA FACTURA DE L EMPRESA YA FUE DECLARADA."))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("BORVAL 07/05/2010")));
    EXPECT_TRUE(texto.contains(QStringLiteral("R-2010/77")));
    EXPECT_EQ(paginasPdf(), 1) << "no annex page without overflowing lines";
}

TEST_F(RequerimientoTest, AnAnswerFailingValidationOrWithNoCopiesPrintsNothing)
{
    // Stored without the requirement's number: the validation speaks, the print dialog never opens.
    guardar(1, QStringLiteral("12345678Z"), QStringLiteral("ANE"), QString());
    auto w = abrir();
    req.setLngSecuencia(1);
    opcionesImpresion(QStringLiteral("1"));
    w->cmd_Click(4);
    EXPECT_EQ(preguntasImpresion, 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Contestación a requerimiento"));
    EXPECT_TRUE(pdfs().isEmpty());

    // Complete, but 0 copies asked.
    ejecutar(QStringLiteral("UPDATE REQUERIMIENTO SET NUM_REQ = 'R-1';"));
    opcionesImpresion(QStringLiteral("0"));
    w->cmd_Click(4);
    EXPECT_EQ(preguntasImpresion, 1);
    EXPECT_TRUE(pdfs().isEmpty());

    // No stored answer behind the number (the persons' row is missing): a message, nothing printed.
    kvtest::boxes().clear();
    ejecutar(QStringLiteral("DELETE FROM PERSONAS;"));
    opcionesImpresion(QStringLiteral("1"));
    w->cmd_Click(4);
    EXPECT_EQ(preguntasImpresion, 0);
    EXPECT_EQ(cajas(), QStringLiteral("Contestación a Requerimiento|El documento no está completo: no se puede imprimir."));
    EXPECT_TRUE(pdfs().isEmpty());
}

TEST_F(RequerimientoTest, AStoredAnswerReopenedFromTheListIsUpdated)
{
    guardar(1, QStringLiteral("12345678Z"), QStringLiteral("ANE"));
    guardar(2, QStringLiteral("87654321X"), QStringLiteral("BEÑAT"));
    auto w = abrir();

    // Leaving the list without a choice changes nothing.
    alAbrir<anx::F_LISTA>([](anx::F_LISTA& l) {
        EXPECT_EQ(l.controlador().lngFilas(), 1) << "only the taxpayer's answers";
        l.cmd_Click(3);
    });
    w->cmd_Click(6);
    EXPECT_EQ(w->lngSecuencia, 0);
    EXPECT_EQ(habilitados(*w, 7), (QList<bool>{true, false, false, false, false, true, true}));
    EXPECT_TRUE(w->booAlta());

    // Choosing it opens every section on it.
    alAbrir<anx::F_LISTA>([](anx::F_LISTA& l) {
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Contestación a Requerimiento"));
        kvtest::saveScreen(l, QStringLiteral("anx_F_LISTA_requerimiento"));
        emit l.grdLista()->DblClick();
    });
    w->cmd_Click(6);
    EXPECT_EQ(w->lngSecuencia, 1);
    EXPECT_EQ(req.lngSecuencia(), 1);
    EXPECT_FALSE(w->booAlta());
    EXPECT_EQ(habilitados(*w, 7), (QList<bool>(7, true)));

    // The header shows the stored answer and the next store updates its row.
    alAbrir<anx::F_CAB_REQ>([](anx::F_CAB_REQ& c) {
        EXPECT_EQ(c.txt(2)->Text(), QStringLiteral("R-1"));
        EXPECT_EQ(c.cbo(0)->currentText(), kConcepto347Requerimiento);
        c.txt(2)->setText(QStringLiteral("R-2"));
        c.cmd(0)->click();
    });
    w->cmd_Click(0);
    EXPECT_EQ(filas(QStringLiteral("SELECT SECUENCIA||'|'||NUM_REQ FROM REQUERIMIENTO ORDER BY 1")),
              (QStringList{QStringLiteral("1|R-2"), QStringLiteral("2|R-1")}));
}

TEST_F(RequerimientoTest, HeaderListsFollowTheConcept)
{
    // A class handling several models: the concept decides the model.
    req.setBooVariosModelos(true);
    auto w = abrir();
    alAbrir<anx::F_CAB_REQ>([](anx::F_CAB_REQ& c) {
        EXPECT_EQ(c.cbo(2)->count(), 1);
        // Another concept with quarters and months refills years and periods.
        c.cbo(0)->setCurrentIndex(3);
        EXPECT_EQ(c.cbo(1)->currentText(), QStringLiteral("2010"));
        EXPECT_EQ(c.cbo(2)->count(), 16);
        EXPECT_EQ(c.cbo(2)->currentIndex(), 0);
        // The period kept is its number in the periods table.
        c.cbo(2)->setCurrentIndex(c.cbo(2)->findText(QStringLiteral("2º trimestre")));
        EXPECT_EQ(c.strPeriodo(), QStringLiteral("2"));
        // Another year refills the periods only, the chosen period kept.
        c.cbo(2)->model()->setData(c.cbo(2)->model()->index(0, 0), QStringLiteral("MARCA"));
        c.cbo(1)->setCurrentIndex(0);
        EXPECT_EQ(c.cbo(1)->currentText(), QStringLiteral("2008"));
        EXPECT_EQ(c.cbo(2)->itemText(0), QStringLiteral("Enero")) << "refilled";
        EXPECT_EQ(c.cbo(2)->currentText(), QStringLiteral("2º trimestre"));
        // The same concept or year chosen again refills nothing.
        c.cbo(2)->model()->setData(c.cbo(2)->model()->index(0, 0), QStringLiteral("MARCA"));
        emit c.cbo(0)->currentIndexChanged(3);
        emit c.cbo(1)->currentIndexChanged(0);
        EXPECT_EQ(c.cbo(2)->itemText(0), QStringLiteral("MARCA"));
        c.cmd(1)->click();
    });
    w->cmd_Click(0);
    EXPECT_TRUE(filas(QStringLiteral("SELECT SECUENCIA FROM REQUERIMIENTO")).isEmpty());
}

// ---- The list of stored documents ----

TEST_F(RequerimientoTest, DocumentsListFiltersSortsAndDisablesWhenEmpty)
{
    guardar(1, QStringLiteral("22222222J"), QStringLiteral("ZUBIRI"));
    guardar(2, QStringLiteral("33333333P"), QStringLiteral("ARANA"));
    guardar(3, QStringLiteral("11111111H"), QStringLiteral("MENDI"));
    ASSERT_TRUE(iniciar(req));
    struct Caso {
        QString nif;
        int filas;
    };
    // A blank tax id lists every answer; a tax id written as a condition lists nothing.
    for (const Caso& c : {Caso{QString(), 3}, Caso{QStringLiteral("  "), 3}, Caso{QStringLiteral("33333333P"), 1},
                          Caso{QStringLiteral("X' OR '1'='1"), 0}}) {
        SCOPED_TRACE(c.nif.toStdString());
        anx::F_LISTA l(req.contexto());
        l.Inicializar(false, true, false, c.nif, QStringLiteral("T"), QStringLiteral("C"));
        l.show();
        EXPECT_EQ(l.controlador().lngFilas(), c.filas);
        for (int i : {0, 1, 2})
            EXPECT_EQ(l.cmd(i)->isEnabled(), c.filas > 0);
        EXPECT_TRUE(l.cmd(3)->isEnabled());
        if (c.filas == 0) {
            emit l.grdLista()->DblClick();
            l.cmd_Click(3);
            EXPECT_EQ(l.lngSecuencia, 0);
        }
    }

    // Sorted by name, then by tax id, then by name again, the chosen answer kept selected.
    anx::F_LISTA l(req.contexto());
    l.Inicializar(false, true, false, QString(), QStringLiteral("T"), QStringLiteral("C"));
    l.show();
    const auto nifs = [&] {
        QStringList r;
        for (int i = 1; i < l.grdLista()->Rows(); ++i)
            r << l.grdLista()->TextMatrix(i, 0);
        return r;
    };
    EXPECT_EQ(nifs(), (QStringList{QStringLiteral("33333333P"), QStringLiteral("11111111H"), QStringLiteral("22222222J")}));
    EXPECT_EQ(l.cmd(1)->text(), QStringLiteral("&Ordenar por NIF"));
    roza::clsControladorGrid::SeleccionarFilaGrid(l.grdLista(), 3);
    l.cmd_Click(1);
    EXPECT_EQ(nifs(), (QStringList{QStringLiteral("11111111H"), QStringLiteral("22222222J"), QStringLiteral("33333333P")}));
    EXPECT_EQ(l.cmd(1)->text(), QStringLiteral("&Ordenar por nombre"));
    EXPECT_EQ(l.grdLista()->RowSel(), 2);
    l.cmd_Click(1);
    EXPECT_EQ(nifs().first(), QStringLiteral("33333333P"));
    EXPECT_EQ(l.cmd(1)->text(), QStringLiteral("&Ordenar por NIF"));
    EXPECT_EQ(l.grdLista()->RowSel(), 3);
    // Leaving with a row selected gives nothing; opening gives its number.
    l.cmd_Click(2);
    EXPECT_EQ(l.lngSecuencia, 1);
    // Only the answers' list shows the requirement's number column.
    EXPECT_GT(l.grdLista()->ColWidth(6), 0);
}

// The saved documents' list shows its tax ids (and every other text it holds) whole, in both
// languages, at the program's default font: the tax-id column was narrower than a tax id.
TEST_F(RequerimientoTest, TheDocumentsListShowsEveryTextWhole)
{
    ASSERT_TRUE(iniciar(req));
    guardar(1, QStringLiteral("12345678Z"), QStringLiteral("ANE"));
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        SCOPED_TRACE(idioma.toStdString());
        anx::F_LISTA l(req.contexto());
        l.Inicializar(false, true, false, QString(), QStringLiteral("T"), idioma);
        l.show();
        const roza::FlexGrid& g = *l.grdLista();
        ASSERT_EQ(g.rowCount(), 1) << "the stored answer (the headings are the grid's header)";
        ASSERT_NE(g.item(0, 0), nullptr);
        EXPECT_EQ(g.item(0, 0)->text(), QStringLiteral("12345678Z"));
        EXPECT_EQ(kvtest::textosCortados(g, *g.horizontalHeader()).join(QLatin1Char('\n')).toStdString(), "");
        kvtest::saveScreen(l, QStringLiteral("anx_F_LISTA_textos_") + idioma);
    }
}

TEST_F(RequerimientoTest, DocumentsListColumnsPerLanguageAndKind)
{
    ASSERT_TRUE(iniciar(req));
    struct Caso {
        QString idioma;
        bool requerimiento;
        bool col5, col6, col7;
    };
    for (const Caso& c : {Caso{QStringLiteral("C"), true, true, false, true}, Caso{QStringLiteral("E"), true, false, true, true},
                          Caso{QStringLiteral("C"), false, true, false, false}, Caso{QStringLiteral("E"), false, false, true, false}}) {
        SCOPED_TRACE((c.idioma + (c.requerimiento ? "R" : "W")).toStdString());
        anx::F_LISTA l(req.contexto());
        l.Inicializar(!c.requerimiento, c.requerimiento, false, QString(), QStringLiteral("T"), c.idioma);
        l.show();
        EXPECT_EQ(l.grdLista()->ColWidth(4) > 0, c.col5);
        EXPECT_EQ(l.grdLista()->ColWidth(5) > 0, c.col6);
        EXPECT_EQ(l.grdLista()->ColWidth(6) > 0, c.col7);
        EXPECT_EQ(l.grdLista()->ColWidth(7), 0);
        if (c.idioma == QLatin1String("E") && c.requerimiento) {
            EXPECT_EQ(l.cmd(1)->text(), QStringLiteral("&Ordenatu IFZaren arabera"));
            kvtest::saveScreen(l, QStringLiteral("anx_F_LISTA_eus"));
        }
    }
}

} // namespace
