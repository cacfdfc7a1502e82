// The print and output options dialog: loading from ZEL.INI, the checks of Accept, the parameter
// set, remembered options and both languages.
#include "F_IMPRESORA.h"
#include "FilingTestSupport.h"
#include "Impresoras.h"
#include "IniFile.h"
#include "Screens.h"
#include "ZelIni.h"
#include "platform/Folders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using filingtest::cajas;
using filingtest::q;
using gpre::F_IMPRESORA;

namespace {

// Each test with its own client folder (ZEL.INI).
class Impresora : public ::testing::Test {
protected:
    // The folder has to be set before a dialog is shown, because showing reads ZEL.INI and an
    // accepted Accept writes it.
    void SetUp() override { platform::setFolder(platform::Folder::Client, dir.path()); }
    // The folder setting belongs to the whole process, not to the fixture. Putting the empty value
    // back keeps later tests from inheriting this test's directory.
    void TearDown() override { platform::setFolder(platform::Folder::Client, {}); }
    void mostrar(F_IMPRESORA& d)
    {
        d.show();
        // Qt gives keyboard focus only inside the active window. Without this step the hasFocus
        // checks, and anything the dialog does when a box is left, would not work.
        QApplication::setActiveWindow(&d);
        d.activateWindow();
    }
    // Types into a box as a user would, then leaves it.
    static void escribir(QLineEdit* caja, const char* texto)
    {
        caja->setFocus();
        // Selecting everything and deleting it first means that an empty texto leaves an empty
        // box, which the empty date case needs. Real key events are used rather than setText so
        // that whatever the box does while typing also runs.
        caja->selectAll();
        QTest::keyClick(caja, Qt::Key_Delete);
        QTest::keyClicks(caja, q(texto));
    }
    bool zelExiste() const { return QFile::exists(kun::zel::ruta()); }

    kvtest::TempDir dir;
};

TEST_F(Impresora, FirstShowingWithoutZelIni)
{
    F_IMPRESORA d;
    mostrar(d);
    EXPECT_EQ(d.windowTitle(), q("Opciones de Impresión"));
    EXPECT_EQ(d.Txt(0)->text(), QString());
    EXPECT_EQ(d.Txt(1)->text(), q("1"));
    EXPECT_EQ(d.Txt(2)->text(), q("1"));
    EXPECT_EQ(d.Txt(3)->text(), QDate::currentDate().toString(q("dd/MM/yyyy")));
    // The PDF printer has to be the last entry: with two other printers listed its index is 2 and
    // count() is 3.
    EXPECT_EQ(d.cboImpresoras()->findText(kvw::strImpresoraPdf()), d.cboImpresoras()->count() - 1);
    EXPECT_TRUE(d.cmd(0)->isEnabled()); // the PDF printer is always there
    EXPECT_FALSE(d.Fra(1)->isVisible());
    EXPECT_TRUE(kvtest::saveScreen(d, q("F_IMPRESORA")));

    d.cmd(0)->click();
    // cajas gives one "title|text" string for each box shown, so this comparison also proves that
    // there was exactly one. The place is the box left blank on a first showing, hence the focus
    // check that follows.
    EXPECT_EQ(cajas(), QStringList{q("Opciones de Impresión|Falta dato obligatorio")});
    EXPECT_TRUE(d.Txt(0)->hasFocus());
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.booAceptarPulsado);
    // A refused Accept must not create ZEL.INI.
    EXPECT_FALSE(zelExiste());
}

TEST_F(Impresora, AcceptChecks)
{
    struct Caso {
        const char* name;
        const char* lugar;
        const char* interesado;
        const char* administracion;
        const char* fecha;
        const char* caja;       // "" when accepted
        int foco;               // box that gets the focus after a refusal
    } casos[] = {
        {"copies 0 and 0", "borval", "0", "0", "15/01/2011", "El número de copias no puede ser 0", 1},
        {"copies 0 and 2", "borval", "0", "2", "15/01/2011", "", -1},
        {"impossible date", "borval", "1", "1", "31/02/2011", "Fecha incorrecta", 3},
        {"empty date", "borval", "1", "1", "", "Falta dato obligatorio", 3},
        {"copies typed 03 and 2A", "Vitoria", "03", "2A", "1-2-2011", "", -1},
    };
    // The cases share one client folder, so a dialog may open with values that an earlier accepted
    // case stored. That is why all four boxes are typed again each time.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        kvtest::boxes().clear();
        F_IMPRESORA d;
        mostrar(d);
        escribir(d.Txt(0), c.lugar);
        escribir(d.Txt(1), c.interesado);
        escribir(d.Txt(2), c.administracion);
        escribir(d.Txt(3), c.fecha);
        d.cmd(0)->click();
        if (*c.caja) {
            // ASSERT rather than EXPECT: with no box recorded the test must stop here, before
            // last() is called on an empty list.
            ASSERT_EQ(kvtest::boxes().count(), 1);
            EXPECT_EQ(kvtest::boxes().last().text, q(c.caja));
            EXPECT_TRUE(d.Txt(c.foco)->hasFocus());
            EXPECT_FALSE(d.booAceptarPulsado);
            EXPECT_TRUE(d.isVisible());
        } else {
            EXPECT_EQ(kvtest::boxes().count(), 0);
            EXPECT_TRUE(d.booAceptarPulsado);
            EXPECT_FALSE(d.isVisible());
        }
    }
    // The last accepted showing: values normalised and remembered.
    const auto ini = kun::zel::leerOpcionesImpresion();
    // These come from the fifth case: "Vitoria" is stored as VITORIA, "03" as 3 and "2A" as 2. The
    // refused cases before it must not have left their values here.
    EXPECT_EQ(ini.localidad, q("VITORIA"));
    EXPECT_EQ(ini.interesado, q("3"));
    EXPECT_EQ(ini.administracion, q("2"));
    EXPECT_EQ(ini.impresora, kvw::strImpresoraPdf());
}

TEST_F(Impresora, ParametersAfterAcceptAndAcrossShowings)
{
    F_IMPRESORA d;
    mostrar(d);
    escribir(d.Txt(0), "donostia");
    EXPECT_EQ(d.Txt(0)->text(), q("DONOSTIA")); // typed in upper case
    // escribir leaves the focus in this box. The empty text is therefore turned into 0 only when
    // the next line moves the focus away.
    escribir(d.Txt(1), "");
    d.Txt(0)->setFocus(); // leaving the box shows the normalised value
    EXPECT_EQ(d.Txt(1)->text(), q("0"));
    d.ChkPreVi()->setChecked(true);
    d.cmd(0)->click();
    ASSERT_TRUE(d.booAceptarPulsado);
    // The key is given in lower case on purpose: parameter names are found whatever their case.
    EXPECT_EQ(d.strValorParametro(q("loc")), q("DONOSTIA"));
    EXPECT_EQ(d.strValorParametro(q("INT")), q("0"));
    EXPECT_EQ(d.strValorParametro(q("ADM")), q("1"));
    EXPECT_EQ(d.strValorParametro(q("PREV")), q("X"));
    EXPECT_EQ(d.strValorParametro(q("APL")), q("N"));
    // An option that was not chosen reads as one space, not as an empty string.
    EXPECT_EQ(d.strValorParametro(q("SUS")), q(" "));
    EXPECT_EQ(d.strValorParametro(q("FEC")), QDate::currentDate().toString(q("dd/MM/yyyy")));

    // Cancel and the close box leave booAceptarPulsado false and ZEL.INI untouched.
    const QByteArray antes = kvtest::readAll(kun::zel::ruta());
    // The same dialog object is shown again with booAceptarPulsado still true from the first
    // round, so the false values below prove that the flag does not carry over from one showing to
    // the next.
    mostrar(d);
    EXPECT_EQ(d.Txt(0)->text(), q("DONOSTIA")); // from ZEL.INI
    escribir(d.Txt(0), "otra");
    d.cmd(1)->click();
    EXPECT_FALSE(d.booAceptarPulsado);
    mostrar(d);
    d.close();
    EXPECT_FALSE(d.booAceptarPulsado);
    EXPECT_EQ(kvtest::readAll(kun::zel::ruta()), antes);

    // Unknown keys.
    kvtest::boxes().clear();
    // With one argument the function reads a parameter, with two it sets one. An unknown key is
    // reported in a box in both cases and the call returns normally.
    EXPECT_EQ(d.strValorParametro(q("XYZ")), QString());
    d.strValorParametro(q("XYZ"), q("1"));
    EXPECT_EQ(cajas(), (QStringList{q("Get Parametros|No existe la clave: XYZ"),
                                    q("Let Parametro|Intentaba insertar una Clave XYZ incorrecta")}));
}

// Every form of date the dialog accepts reaches the filing run as DD/MM/YYYY, the only form the
// run splits into the forms' day, month and year.
TEST_F(Impresora, AcceptedDateFormsAreHandedOnAsDayMonthFourDigitYear)
{
    // All five spellings mean the same day: single digits are padded, separators are replaced or
    // added, and the year 11 becomes 2011.
    const struct {
        const char* escrita;
        const char* entregada;
    } casos[] = {
        {"05/03/2011", "05/03/2011"},
        {"05-03-2011", "05/03/2011"},
        {"05.03.2011", "05/03/2011"},
        {"05032011", "05/03/2011"},
        {"5/3/11", "05/03/2011"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrita);
        kvtest::boxes().clear();
        F_IMPRESORA d;
        mostrar(d);
        escribir(d.Txt(0), "borval");
        // The copy counts are not typed; they keep the 1 and 1 of a first showing, which Accept
        // allows.
        escribir(d.Txt(3), c.escrita);
        d.cmd(0)->click();
        ASSERT_TRUE(d.booAceptarPulsado) << cajas().join(q(" / ")).toStdString();
        EXPECT_EQ(d.strValorParametro(q("FEC")), q(c.entregada));
    }
}

TEST_F(Impresora, InternetRunAsksBeforeReplacingTheFile)
{
    // The file must already exist, as the question about replacing it is what this test is after.
    const QString fichero = dir.write(q("T347.347"), "x");
    F_IMPRESORA d;
    d.strIdioma = q("E");
    d.booImpresion = false;
    d.booHabilPrevisualizacion = false;
    // FIN carries the output path. It is set before the first showing, and the dialog then
    // displays it in a read-only box.
    d.strValorParametro(q("FIN"), fichero);
    mostrar(d);
    EXPECT_EQ(d.windowTitle(), q("Eskuratu Interneten bidez aurkezteko Fitxategia"));
    EXPECT_EQ(d.txtFichero()->text(), fichero);
    EXPECT_TRUE(d.txtFichero()->isReadOnly());
    EXPECT_FALSE(d.Fra(0)->isVisible());
    EXPECT_FALSE(d.Fra(5)->isVisible());
    EXPECT_EQ(d.cmd(0)->text(), q("&Onartu"));
    EXPECT_TRUE(kvtest::saveScreen(d, q("F_IMPRESORA_Internet_E")));

    // The answer is queued before the click because click() runs the whole Accept, question
    // included, before it returns.
    kvtest::boxes().pushAnswer(platform::vbNo);
    d.cmd(0)->click();
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, q("Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbYesNo | platform::vbInformation);
    // Answering No keeps the dialog open, so the second click below works on the same showing.
    EXPECT_TRUE(d.isVisible());
    kvtest::boxes().pushAnswer(platform::vbYes);
    d.cmd(0)->click();
    EXPECT_TRUE(d.booAceptarPulsado);
    // Accept succeeds although no place was typed: the missing datum that stops a print run does
    // not stop this one, and the options are still stored.
    EXPECT_TRUE(zelExiste());
}

TEST_F(Impresora, BasqueTextsAndOptionGroups)
{
    F_IMPRESORA d;
    d.strIdioma = q("E");
    // The options are set before the showing that has to reflect them: no administration copies
    // hides box 2, and the two enabled groups appear as frames 2 and 3.
    d.booAdministracion = false;
    d.booHabilCompleSustit = true;
    d.booHabilDeudaAplaza = true;
    mostrar(d);
    EXPECT_EQ(d.windowTitle(), q("Inprimatzeko aukerak"));
    EXPECT_EQ(d.Lbl(1)->text(), q("Aldakien Kopurua"));
    EXPECT_FALSE(d.Txt(2)->isVisible());
    EXPECT_EQ(d.cmd(1)->text(), q("&Utzi"));
    // The message for 0 copies uses the wording for a single count, and the one numbered 4 is
    // empty because administration copies are not offered.
    EXPECT_EQ(d.strTextoMensaje(3), q("0 aldaki inprimatzeko eskatu duzu"));
    EXPECT_EQ(d.strTextoMensaje(4), QString());
    EXPECT_TRUE(d.Fra(2)->isVisible());
    EXPECT_TRUE(d.Fra(3)->isVisible());
    EXPECT_FALSE(d.Fra(6)->isVisible());
    // Ticking one option box unticks the others.
    d.chk(0)->setChecked(true);
    d.chk(3)->setChecked(true);
    EXPECT_FALSE(d.chk(0)->isChecked());
    EXPECT_TRUE(kvtest::saveScreen(d, q("F_IMPRESORA_E")));
}

} // namespace
