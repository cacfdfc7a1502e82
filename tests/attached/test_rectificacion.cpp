// The rectification writ driven as a user would: its main window and header window.
#include "DocumentosFixture.h"
#include "F_ALEG_DOCU.h"
#include "F_CABECERA.h"
#include "F_LISTA_ANEXOS.h"
#include "F_PERSONAS.h"
#include "PRINCIPAL.h"
#include "Screens.h"
#include "VentanaDocumento.h"
#include "clsRectificacion.h"

#include "FlexGrid.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace anxtest;

namespace {

// Tests splice this text into SQL between single quotes through arg(), so it must stay free of
// apostrophes.
const QString kConcepto347 = QStringLiteral("Modelo 347 - Declaración anual de operaciones con terceras personas");

// The tests share one document, rec: abrir starts the library over it and hands it to the main
// window, and the buttons then open section windows that work on the same document. A section
// window is answered by a handler queued with alAbrir before the click that opens it; queued after
// the click, it would come too late.
class RectificacionTest : public DocumentosTest {
protected:
    void TearDown() override
    {
        // Runs before the base fixture is taken down. The window a test holds is a local, so it is
        // already destroyed here. HeaderListSelections never starts rec, and it is still
        // finalised.
        anx::FinalizarLibreria(rec);
        DocumentosTest::TearDown();
    }
    std::unique_ptr<anx::F_RECTIF> abrir(const QString& idioma = QStringLiteral("C"))
    {
        rec.setStrBDProgramaAyuda(rutaLecturaConstruida());
        // An ASSERT cannot be used in a function that returns a value, so a failed start is
        // recorded with the message boxes shown and the window is opened all the same.
        EXPECT_TRUE(iniciar(rec, QStringLiteral("REC"), idioma)) << cajas().toStdString();
        auto w = std::make_unique<anx::F_RECTIF>();
        w->Inicializar(rec, persona({{QStringLiteral("NIF"), QStringLiteral("12345678Z")}, {QStringLiteral("NOM"), QStringLiteral("ANE GARCIA")}}),
                       kv::Collection::create(), idioma, QStringLiteral("347"));
        w->show();
        return w;
    }
    // The list follows the button indexes. The tests use 0 for the header, 1 for the persons, 2
    // for the allegations, 4 to print and 6 to choose a saved writ.
    static QList<bool> habilitados(const anx::VentanaDocumento& w)
    {
        QList<bool> r;
        for (int i = 0; i < 7; ++i)
            r << w.cmd(i)->isEnabled();
        return r;
    }
    void cabecera(anx::F_RECTIF& w)
    {
        alAbrir<anx::F_CAB_REC>([](anx::F_CAB_REC& c) { c.cmd(0)->click(); });
        w.cmd_Click(0);
    }
    // Fills in only the address. The tax id and the name come from the person that abrir passes to
    // Inicializar, which is why the printed text can be searched for ANE GARCIA without typing it
    // here.
    void personas(anx::F_RECTIF& w)
    {
        alAbrir<anx::F_PERSONAS>([](anx::F_PERSONAS& p) {
            p.txt(6)->setText(QStringLiteral("KALE NAGUSIA"));
            p.txt(9)->setText(QStringLiteral("48001"));
            p.txt(10)->setText(QStringLiteral("BILBAO"));
            p.txt(11)->setText(QStringLiteral("BIZKAIA"));
            p.cmd(0)->click();
        });
        w.cmd_Click(1);
    }

    // Declared in the fixture so that it outlives the window each test gets from abrir.
    anx::clsRectificacion rec;
};

TEST_F(RectificacionTest, ButtonsOpenInTheOrderOfWorkAndALongWritPrintsWithItsAnnex)
{
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Escrito de Rectificación"));
    EXPECT_EQ(habilitados(*w), (QList<bool>{true, false, false, false, false, true, true}));
    kvtest::saveScreen(*w, QStringLiteral("anx_F_RECTIF"));
    // Enter moves to the next control.
    w->cmd(0)->setFocus();
    // No handler is queued at this point, so a Return that pressed the button would open a header
    // window with nothing to answer it.
    QTest::keyClick(w->cmd(0), Qt::Key_Return);
    EXPECT_TRUE(w->isVisible());

    alAbrir<anx::F_CAB_REC>([](anx::F_CAB_REC& c) {
        kvtest::saveScreen(c, QStringLiteral("anx_F_CAB_REC"));
        c.cmd(0)->click();
    });
    w->cmd_Click(0);
    EXPECT_EQ(habilitados(*w), (QList<bool>{true, true, false, false, false, true, true}));
    // The period is stored as its number, 20, not as the text "Anual" that the list shows. SUBSTR
    // keeps 17 characters of the office, which ends just before the accented letter of "Gestión".
    EXPECT_EQ(filas(QStringLiteral("SELECT SECUENCIA||'|'||CONC_IMP||'|'||EJERCICIO||'|'||PERIODO||'|'||SUBSTR(ORGANO, 1, 17) FROM RECTIFICACION")),
              QStringList{QStringLiteral("1|") + kConcepto347 + QStringLiteral("|2010|20|Servicio de Gesti")});

    personas(*w);
    // Round brackets build seven true values; braces would be read as a list of elements.
    EXPECT_EQ(habilitados(*w), (QList<bool>(7, true)));

    // A header opened again is updated, not inserted.
    alAbrir<anx::F_CAB_REC>([](anx::F_CAB_REC& c) {
        EXPECT_EQ(c.cbo(1)->currentText(), QStringLiteral("2010"));
        // The years are listed in ascending order, so index 1 is 2009 while the header opened on
        // 2010.
        c.cbo(1)->setCurrentIndex(1);
        c.cmd(0)->click();
    });
    w->cmd_Click(0);
    // A second insert would show up here as another row; the single row keeps sequence 1.
    EXPECT_EQ(filas(QStringLiteral("SELECT SECUENCIA||'|'||EJERCICIO FROM RECTIFICACION")), QStringList{QStringLiteral("1|2009")});

    // Allegations longer than the page's twelve lines continue on an annex sheet.
    QStringList parrafos;
    // Sixteen one-line paragraphs against twelve lines on the page force the overflow.
    for (int i = 1; i <= 16; ++i)
        parrafos << QStringLiteral("Párrafo %1 de las alegaciones del escrito.").arg(i);
    alAbrir<anx::F_ALEG_DOCU>([&](anx::F_ALEG_DOCU& t) {
        t.txtMemo()->setPlainText(parrafos.join(QStringLiteral("\r\n")));
        t.cmd(0)->click();
    });
    w->cmd_Click(2);
    // Drops earlier messages so that soloAvisoPdf judges only those raised by printing.
    kvtest::boxes().clear();
    opcionesImpresion(QStringLiteral("2"));
    w->cmd_Click(4);
    EXPECT_TRUE(soloAvisoPdf()) << cajas().toStdString();
    const QString texto = textoPdf();
    // One page plus one annex sheet makes 2, and two copies make 4.
    EXPECT_EQ(paginasPdf(), 4) << "normal page and one annex sheet, twice" << texto.toStdString();
    // The words after the number matter: "PARRAFO 1" alone would also match paragraphs 10 to 16.
    // Two matches mean once per copy, so the annex continues the text and does not repeat it.
    EXPECT_EQ(texto.count(QStringLiteral("PARRAFO 1 DE LAS ALEGACIONES")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("PARRAFO 16 DE LAS ALEGACIONES")), 2);
    EXPECT_EQ(texto.count(QStringLiteral("ANE GARCIA")), 2);

    // 0 copies print nothing.
    QDir(dir.file(QStringLiteral("PDF"))).removeRecursively();
    opcionesImpresion(QStringLiteral("0"));
    w->cmd_Click(4);
    // This proves something only because the PDF folder of the previous print was removed first.
    EXPECT_TRUE(pdfs().isEmpty());
}

TEST_F(RectificacionTest, ChoosingASavedWritOpensEverySection)
{
    // Sequence 4 cannot be mistaken for the 1 that a new writ gets in an empty table.
    ejecutar(QStringLiteral("INSERT INTO RECTIFICACION (SECUENCIA, CONC_IMP, EJERCICIO, PERIODO, ORGANO, CON_NIF) VALUES "
                            "(4, '%1', 2009, '20', 'OFICINA GUARDADA', '12345678Z');"
                            "INSERT INTO PERSONAS (NIF, NOMBRE, VIA, CPO, MUN, PRO) VALUES ('12345678Z', 'ANE', 'K', '48001', 'BILBAO', 'BIZKAIA');")
                 .arg(kConcepto347));
    auto w = abrir();
    // Closing the list without choosing must leave the buttons as they were at opening.
    alAbrir<anx::F_LISTA>([](anx::F_LISTA& l) { l.close(); });
    w->cmd_Click(6);
    EXPECT_EQ(habilitados(*w), (QList<bool>{true, false, false, false, false, true, true}));
    alAbrir<anx::F_LISTA>([](anx::F_LISTA& l) { l.cmd_Click(2); });
    w->cmd_Click(6);
    EXPECT_EQ(w->lngSecuencia, 4);
    EXPECT_EQ(habilitados(*w), (QList<bool>(7, true)));
    alAbrir<anx::F_CAB_REC>([](anx::F_CAB_REC& c) {
        // The stored office text stays, locked.
        EXPECT_EQ(c.txt(0)->Text(), QStringLiteral("OFICINA GUARDADA"));
        EXPECT_FALSE(c.txt(0)->boxEnabled());
        EXPECT_EQ(c.cbo(1)->currentText(), QStringLiteral("2009"));
        // Index 2 is 2010 in the ascending list; the stored year was 2009.
        c.cbo(1)->setCurrentIndex(2);
        c.cmd(0)->click();
    });
    w->cmd_Click(0);
    // Still one row with sequence 4: the chosen writ was updated in place.
    EXPECT_EQ(filas(QStringLiteral("SELECT SECUENCIA||'|'||EJERCICIO FROM RECTIFICACION")), QStringList{QStringLiteral("4|2010")});
}

TEST_F(RectificacionTest, HeaderListSelections)
{
    struct Caso {
        const char* nombre;
        QString anos;      // fiscal years of model 347 in the read database
        int hoy;           // the computer's year
        QString guardado;  // stored year ("" for a new writ)
        QString ano, periodo;
    };
    // A stored year wins if the list has it; failing that the computer's year, and failing that
    // the latest year listed. In the last case 2005 is not listed, so 2009 is taken from the
    // clock; in the second, 2026 is not listed either, so 2010 is chosen.
    const Caso casos[] = {
        {"current year listed", QStringLiteral("2008,2009,2010"), 2009, QString(), QStringLiteral("2009"), QStringLiteral("Anual")},
        {"current year not listed", QStringLiteral("2008,2009,2010"), 2026, QString(), QStringLiteral("2010"), QStringLiteral("Anual")},
        {"a single year", QStringLiteral("2009"), 2026, QString(), QStringLiteral("2009"), QStringLiteral("Anual")},
        {"stored year listed", QStringLiteral("2008,2009,2010"), 2009, QStringLiteral("2008"), QStringLiteral("2008"), QStringLiteral("Anual")},
        {"stored year not listed", QStringLiteral("2008,2009,2010"), 2009, QStringLiteral("2005"), QStringLiteral("2009"), QStringLiteral("Anual")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QString filasAyuda = QStringLiteral("INSERT INTO ANX_CONCEPTOS VALUES (1, '%1', 'E347'), (2, 'Modelo 303 - IVA', 'E303');"
                                            "INSERT INTO ANX_ORGANO VALUES (1, 'OFICINA', 'BULEGOA');")
                                 .arg(kConcepto347);
        for (const QString& a : c.anos.split(QLatin1Char(',')))
            filasAyuda += QStringLiteral("INSERT INTO ANX_MOD_EJ_PER VALUES ('347', %1, 'A');").arg(a);
        // The folder is declared before the document, so it is destroyed after it and the help
        // database outlasts its user.
        kvtest::TempDir d;
        anx::clsRectificacion doc;
        doc.setStrBDProgramaAyuda(crearLecturaAyuda(d, filasAyuda));
        if (!c.guardado.isEmpty()) {
            // The working database is kept from one case to the next, and both stored cases write
            // sequence 1, so the old rows go first.
            ejecutar(QStringLiteral("DELETE FROM RECTIFICACION; DELETE FROM PERSONAS;"
                                    "INSERT INTO RECTIFICACION (SECUENCIA, CONC_IMP, EJERCICIO, PERIODO, CON_NIF) VALUES (1, '%1', %2, '20', '12345678Z');"
                                    "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'ANE');")
                         .arg(kConcepto347, c.guardado));
            doc.setLngSecuencia(1);
            doc.setBooPrimeraVez(false);
        }
        ASSERT_TRUE(iniciar(doc, QStringLiteral("REC"))) << cajas().toStdString();
        // Set before the header window is initialised, as the window picks its year then.
        // Capturing c by reference is enough because doc ends within the same iteration.
        doc.objPeriodo().reloj = [&] { return QDateTime(QDate(c.hoy, 6, 1), QTime(12, 0)); };
        {
            // The inner block destroys the window before the library under its document is
            // finalised.
            anx::F_CAB_REC w;
            w.Inicializar(doc, QStringLiteral("C"), QStringLiteral("347"), c.guardado.isEmpty());
            w.show();
            // Qt reports hasFocus only inside the active window, which the focus check below
            // depends on.
            QApplication::setActiveWindow(&w);
            EXPECT_EQ(w.cbo(0)->currentText(), kConcepto347);
            EXPECT_EQ(w.cbo(1)->currentText(), c.ano);
            EXPECT_EQ(w.cbo(2)->currentText(), c.periodo);
            EXPECT_EQ(w.txt(0)->Text(), QStringLiteral("OFICINA"));
            // Enter in a list moves to the next control.
            w.cbo(0)->setFocus();
            QTest::keyClick(w.cbo(0), Qt::Key_Return);
            EXPECT_TRUE(w.cbo(1)->hasFocus());
        }
        anx::FinalizarLibreria(doc);
    }
}

} // namespace
