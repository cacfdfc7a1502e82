// The appeal driven as a user would: its main window, the appealed act and the suspension request.
#include "DocumentosFixture.h"
#include "F_ALEG_DOCU.h"
#include "F_IDENTIFICACION.h"
#include "F_LISTA_ANEXOS.h"
#include "F_PERSONAS.h"
#include "F_SOL_SUSPENSION.h"
#include "PRINCIPAL.h"
#include "Screens.h"
#include "VentanaDocumento.h"
#include "clsRecurso.h"

#include "ctlTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace anxtest;

namespace {

const QString kConcepto347Recurso = QStringLiteral("Modelo 347 - Declaración anual de operaciones con terceras personas");
// The office that the tests expect the application to write by itself; no test types it.
const QString kOficina = QStringLiteral("Servicio de Gestión de Impuestos Directos");

// All windows work on one appeal, recu. Some tests go through the main window with abrir and its
// buttons, so they see the order in which sections open; others start the library themselves and
// open a single section window, so they can check its rules without filling in the earlier ones.
class RecursoTest : public DocumentosTest {
protected:
    void SetUp() override
    {
        DocumentosTest::SetUp();
        // Set here and not in abrir because several tests call iniciar directly, and the path has
        // to be in place before that.
        recu.setStrBDProgramaAyuda(rutaLecturaConstruida());
    }
    void TearDown() override
    {
        anx::FinalizarLibreria(recu);
        DocumentosTest::TearDown();
    }
    std::unique_ptr<anx::F_RECURSO> abrir(const QString& idioma = QStringLiteral("C"), bool conPersonas = true)
    {
        EXPECT_TRUE(iniciar(recu, QStringLiteral("REP"), idioma)) << cajas().toStdString();
        auto w = std::make_unique<anx::F_RECURSO>();
        // The person carries only the tax id, so a test that needs a name must type it in the
        // persons window.
        w->Inicializar(recu, conPersonas ? persona({{QStringLiteral("NIF"), QStringLiteral("12345678Z")}}) : kv::Collection::create(),
                       kv::Collection::create(), idioma, QStringLiteral("347"));
        w->show();
        return w;
    }
    // Indexes used by the tests: 0 persons, 1 identification, 2 allegations, 4 suspension, 5 print
    // and 7 the list of saved appeals.
    static QList<bool> habilitados(const anx::VentanaDocumento& w)
    {
        QList<bool> r;
        for (int i = 0; i < 8; ++i)
            r << w.cmd(i)->isEnabled();
        return r;
    }
    // The identification window on its own, over the started library.
    std::unique_ptr<anx::F_IDENTIFICACION> identificacion(const QString& modelo, bool alta = true)
    {
        auto w = std::make_unique<anx::F_IDENTIFICACION>();
        // Needs iniciar to have run on recu. The model decides how the office box behaves, and
        // alta tells the window whether the appeal is new.
        w->Inicializar(recu, QStringLiteral("C"), modelo, alta);
        w->show();
        return w;
    }

    anx::clsRecurso recu;
};

TEST_F(RecursoTest, SectionsOpenInOrderAndAFullAppealPrintsItsMarks)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Recurso de Reposición"));
    EXPECT_EQ(habilitados(*w), (QList<bool>{true, false, false, false, false, false, true, true}));
    kvtest::saveScreen(*w, QStringLiteral("anx_F_RECURSO"));

    // Cancelling the first section must not open the second, so the button states are compared
    // again after it.
    alAbrir<anx::F_PERSONAS>([](anx::F_PERSONAS& p) { p.cmd(1)->click(); });
    w->cmd_Click(0);
    EXPECT_EQ(habilitados(*w), (QList<bool>{true, false, false, false, false, false, true, true}));
    alAbrir<anx::F_PERSONAS>([](anx::F_PERSONAS& p) {
        EXPECT_TRUE(p.txt(0)->isVisible()) << "the appellant's bank account";
        p.txt(5)->setText(QStringLiteral("ANE GARCIA LOPEZ"));
        p.txt(6)->setText(QStringLiteral("KALE NAGUSIA"));
        p.txt(9)->setText(QStringLiteral("48001"));
        p.txt(10)->setText(QStringLiteral("BILBAO"));
        p.txt(11)->setText(QStringLiteral("BIZKAIA"));
        p.cmd(0)->click();
    });
    w->cmd_Click(0);
    EXPECT_EQ(habilitados(*w), (QList<bool>{true, true, false, false, false, false, true, true}));
    // Accepting the persons is enough for the window to stop treating the appeal as new, before
    // the identification is filled in.
    EXPECT_FALSE(w->booAlta());

    alAbrir<anx::F_IDENTIFICACION>([](anx::F_IDENTIFICACION& v) {
        kvtest::saveScreen(v, QStringLiteral("anx_F_IDENTIFICACION"));
        v.chk(1)->setChecked(true);
        v.txt(1)->setText(QStringLiteral("EXP-2010-15"));
        v.txt(4)->setText(QStringLiteral("1500"));
        v.cmd(0)->click();
    });
    w->cmd_Click(1);
    // Only the identification is needed for the rest: the allegations, the suspension and printing
    // open together, in no order among themselves.
    EXPECT_EQ(habilitados(*w), (QList<bool>(8, true)));

    alAbrir<anx::F_SOL_SUSPENSION>([](anx::F_SOL_SUSPENSION& s) {
        kvtest::saveScreen(s, QStringLiteral("anx_F_SOL_SUSPENSION"));
        s.chk(3)->setChecked(true);
        s.txt(0)->setText(QStringLiteral("1500"));
        s.cmd(0)->click();
    });
    w->cmd_Click(4);
    // One row is expected although two windows wrote to it: PROV_APRE comes from mark 1 of the
    // identification and SEGURO from mark 3 of the suspension. The cast compares the amount as a
    // plain 1500, whatever decimals it is stored with.
    EXPECT_EQ(filas(QStringLiteral("SELECT PROV_APRE||'|'||LIQ_ING_DEV||'|'||SEGURO||'|'||AVAL||'|'||CAST(IMP_GARAN AS INTEGER)||'|'||NUM_EXPEDIENTE FROM RECURSO")),
              QStringList{QStringLiteral("S|N|S|N|1500|EXP-2010-15")});

    alAbrir<anx::F_ALEG_DOCU>([](anx::F_ALEG_DOCU& t) {
        t.txtMemo()->setPlainText(QStringLiteral("La providencia se notificó fuera de plazo."));
        t.cmd(0)->click();
    });
    w->cmd_Click(2);

    kvtest::boxes().clear();
    opcionesImpresion(QStringLiteral("3"));
    w->cmd_Click(5);
    EXPECT_TRUE(soloAvisoPdf()) << cajas().toStdString();
    // Two pages times three copies. The allegation is a single line, so it fits without an annex
    // sheet.
    EXPECT_EQ(paginasPdf(), 6) << "two normal pages, no annex, three times";
    const QString texto = textoPdf();
    EXPECT_EQ(texto.count(QStringLiteral("ANE GARCIA LOPEZ")), 3) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("BILBAO 07/05/2010")), 3);
    // The form prints in upper case without accents, so "notificó" is searched for as NOTIFICO.
    EXPECT_EQ(texto.count(QStringLiteral("LA PROVIDENCIA SE NOTIFICO FUERA DE PLAZO.")), 3);
    EXPECT_EQ(texto.count(QStringLiteral("EXP-2010-15")), 3);
    // Two marks a copy (the act and the guarantee), printed as "X".
    EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("\\bX\\b"))), 6);
}

TEST_F(RecursoTest, PrintWaitsForTheIdentificationOrAStoredAppeal)
{
    // REC_NIF is the tax id that abrir passes, and a person with that id is stored too.
    ejecutar(QStringLiteral("INSERT INTO RECURSO (SECUENCIA, REC_NIF, CONC_IMP, EJERCICIO, PERIODO, LIQ_ING_DEV) VALUES "
                            "(3, '12345678Z', '%1', 2010, '20', 'S');"
                            "INSERT INTO PERSONAS (NIF, NOMBRE, VIA, CPO, MUN, PRO) VALUES ('12345678Z', 'ANE', 'K', '48001', 'BILBAO', 'BIZKAIA');")
                 .arg(kConcepto347Recurso));
    auto w = abrir(QStringLiteral("E"));
    // Nothing chosen: nothing opens.
    alAbrir<anx::F_LISTA>([](anx::F_LISTA& l) { l.cmd_Click(3); });
    w->cmd_Click(7);
    EXPECT_EQ(habilitados(*w), (QList<bool>{true, false, false, false, false, false, true, true}));
    alAbrir<anx::F_LISTA>([](anx::F_LISTA& l) {
        EXPECT_EQ(l.controlador().lngFilas(), 1);
        l.cmd_Click(2);
    });
    w->cmd_Click(7);
    // Choosing a stored appeal opens all eight buttons at once, with no section window visited.
    EXPECT_EQ(habilitados(*w), (QList<bool>(8, true)));
    // In Basque the sections keep their order and texts.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Berraztertzeko Errekurtsoa"));
    // Label indexes start at 0 while the printed section numbers start at 1.
    EXPECT_EQ(w->lbl(1)->text(), QStringLiteral("2. Errekurritutako egintzaren identifikazioa"));
    kvtest::saveScreen(*w, QStringLiteral("anx_F_RECURSO_eus"));
}

TEST_F(RecursoTest, OfficeFollowsTheModelRule)
{
    ASSERT_TRUE(iniciar(recu, QStringLiteral("REP")));
    // Model 347: the administration's office, locked, whatever the marks say.
    auto w = identificacion(QStringLiteral("347"));
    EXPECT_EQ(w->txt(0)->Text(), kOficina);
    EXPECT_FALSE(w->txt(0)->boxEnabled());
    // Ticking and unticking this mark is what unlocks the office under model 200 below; under 347
    // it must have no effect.
    w->chk(0)->setChecked(true);
    w->chk(0)->setChecked(false);
    EXPECT_FALSE(w->txt(0)->boxEnabled());
    EXPECT_EQ(w->txt(0)->Text(), kOficina);

    // Model 200: the first mark writes and locks the office; unticking unlocks it, text kept.
    auto v = identificacion(QStringLiteral("200"));
    EXPECT_EQ(v->txt(0)->Text(), QString());
    EXPECT_TRUE(v->txt(0)->boxEnabled());
    // A text of the user's own shows which mark overwrites it: mark 2 leaves OTRA alone, mark 0
    // replaces it.
    v->txt(0)->setText(QStringLiteral("OTRA"));
    v->chk(2)->setChecked(true);
    EXPECT_EQ(v->txt(0)->Text(), QStringLiteral("OTRA"));
    v->chk(0)->setChecked(true);
    EXPECT_EQ(v->txt(0)->Text(), kOficina);
    EXPECT_FALSE(v->txt(0)->boxEnabled());
    v->chk(0)->setChecked(false);
    EXPECT_TRUE(v->txt(0)->boxEnabled());
    // Unticking gives back the right to edit, not the earlier text: OTRA is lost.
    EXPECT_EQ(v->txt(0)->Text(), kOficina);
}

TEST_F(RecursoTest, IdentificationListsAndChecks)
{
    ASSERT_TRUE(iniciar(recu, QStringLiteral("REP")));
    auto w = identificacion(QStringLiteral("347"));
    // A new concept refills years and periods; the same one refills nothing.
    EXPECT_EQ(w->cbo(0)->currentText(), kConcepto347Recurso);
    w->cbo(2)->setCurrentIndex(0);
    w->cbo(0)->setCurrentIndex(0);
    // Model 347 has a single period to offer; a refill that appended to the list would raise the
    // count.
    EXPECT_EQ(w->cbo(2)->count(), 1);
    // No act marked: the error is shown and the first mark gets the focus.
    kvtest::boxes().clear();
    QApplication::setActiveWindow(w.get());
    w->cmd(0)->click();
    EXPECT_TRUE(w->isVisible());
    // An ASSERT because last() on the next line needs a box to exist.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Recurso de reposición"));
    EXPECT_TRUE(w->chk(0)->hasFocus());
    // Two acts marked is refused too.
    w->chk(1)->setChecked(true);
    w->chk(2)->setChecked(true);
    w->cmd(0)->click();
    EXPECT_FALSE(w->booAceptar);
    // The refusal comes before anything is written, so the table is still empty after two failed
    // attempts.
    EXPECT_TRUE(filas(QStringLiteral("SELECT SECUENCIA FROM RECURSO")).isEmpty());
    // One act: stored with the period's number and its text beside it.
    w->chk(2)->setChecked(false);
    w->cmd(0)->click();
    EXPECT_TRUE(w->booAceptar) << cajas().toStdString();
    // With mark 2 cleared only mark 1 is left, which is the one stored in PROV_APRE.
    EXPECT_EQ(filas(QStringLiteral("SELECT PERIODO||'|'||EJERCICIO||'|'||PROV_APRE FROM RECURSO")), QStringList{QStringLiteral("20|2010|S")});

    // A quarterly model: another concept refills the lists; the period kept is the item's number.
    auto v = identificacion(QStringLiteral("303"), false);
    // The flag lives in the shared document, not in the window, so it is put back at the end of
    // the test.
    recu.setBooVariosModelos(true);
    v->cbo(0)->setCurrentIndex(3);
    EXPECT_EQ(v->cbo(2)->count(), 16);
    v->cbo(2)->setCurrentIndex(v->cbo(2)->findText(QStringLiteral("Mayo")));
    // May is the fifth month but its period is 9: the number belongs to the list item and cannot
    // be worked out from the calendar.
    EXPECT_EQ(v->strPeriodo(), QStringLiteral("9"));
    recu.setBooVariosModelos(false);
}

TEST_F(RecursoTest, SuspensionChecksAndEnterInTheAmount)
{
    ASSERT_TRUE(iniciar(recu, QStringLiteral("REP")));
    anx::F_SOL_SUSPENSION w;
    w.Inicializar(recu, QStringLiteral("C"), true);
    w.show();
    QApplication::setActiveWindow(&w);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(w.chk(i)->isChecked());
    // Enter in the amount moves on and never accepts.
    w.txt(0)->Enfocar();
    // The key goes to whichever widget has the focus, since the amount box may hand it to an
    // editor inside itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.booAceptar);
    // A guarantee without an amount: its error, the focus on the amount.
    w.chk(1)->setChecked(true);
    w.chk(2)->setChecked(true);
    // Moves the focus away from the amount first, so that finding it there afterwards proves the
    // error put it back.
    w.cmd(0)->setFocus();
    w.cmd(0)->click();
    EXPECT_TRUE(w.isVisible());
    // Two guarantees are ticked, yet one missing amount gives one message, not one for each.
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas().toStdString();
    EXPECT_TRUE(kvtest::boxes().last().text.contains(QStringLiteral("importe mayor que cero")));
    // Accepts the focus on the box itself or on a widget inside it.
    EXPECT_TRUE(w.txt(0)->isAncestorOf(QApplication::focusWidget()) || w.txt(0)->hasFocus());
    // Two guarantees with an amount are stored (an insert).
    w.txt(0)->setText(QStringLiteral("250"));
    w.cmd(0)->click();
    EXPECT_TRUE(w.booAceptar) << cajas().toStdString();
    // The three marks are joined in the order AVAL, FIANZA, SEGURO: the two ticked give S and S,
    // the third N.
    EXPECT_EQ(filas(QStringLiteral("SELECT AVAL||FIANZA||SEGURO||'|'||CAST(IMP_GARAN AS INTEGER) FROM RECURSO")), QStringList{QStringLiteral("SSN|250")});
}

} // namespace
