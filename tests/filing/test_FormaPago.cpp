// The payment-form dialogs: the account check, what reaches the bank-data object, the notice's
// change of payment form and the payment-letter question.
#include "F_AVISOFORMAPAGO.h"
#include "F_CAMBIARFP.h"
#include "F_CARTAPAGO.h"
#include "FilingTestSupport.h"
#include "IFilingDriver.h"
#include "Screens.h"
#include "clsGesPresentacion.h"
#include "clsValBanco.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using filingtest::cajas;
using filingtest::q;
using gpre::F_AVISOFORMAPAGO;
using gpre::F_CAMBIARFP;
using gpre::F_CARTAPAGO;

namespace {

// Records each store as one line: tax number, account, control digits, bank, branch and language,
// joined by bars. An empty field still keeps its place, so a call without bank texts reads
// "22222222J|||||C".
class DatosBancoDoble : public gpre::IDatosBanco {
public:
    QStringList recibidos;
    // What the next store reports to its caller. A false answer is still recorded, so a failed
    // attempt also shows up in recibidos.
    bool resultado = true;
    bool boomem_bas() override
    {
        recibidos << (QStringList{strNif, strCuenta, strDC, strEntidad, strSucursal, strIdioma}).join(q("|"));
        return resultado;
    }
};

// A valid account: its control digits computed for bank 2095, branch 0001 and the number.
QString dcValido(const QString& entidad, const QString& sucursal, const QString& cuenta)
{
    // strCalcularDC takes no arguments and works from the object's state, so the three parts must
    // be set first.
    eg41::clsValBanco b;
    b.strEntidad(entidad);
    b.strSucursal(sucursal);
    b.strCuenta(cuenta);
    return b.strCalcularDC();
}

// GoogleTest builds a new fixture for each test, so the manager and the double start fresh. The
// recorded message boxes live outside the fixture and have to be cleared in SetUp.
class FormaPago : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::boxes().clear();
        g.objGrabDatosBanco = datos;
    }
    // The boxes go by index: 0 bank, 1 branch, 2 control digits, 3 account. setText sends no key
    // events, so this doesn't exercise the filtering of typed characters.
    void rellenar(F_CAMBIARFP& d, const QString& e, const QString& s, const QString& dc, const QString& c)
    {
        d.txt(0)->setText(e);
        d.txt(1)->setText(s);
        d.txt(2)->setText(dc);
        d.txt(3)->setText(c);
    }
    gpre::clsGesPresentacion g;
    std::shared_ptr<DatosBancoDoble> datos = std::make_shared<DatosBancoDoble>();
};

TEST_F(FormaPago, AccountIsCheckedBeforeItIsStored)
{
    F_CAMBIARFP d;
    d.objGesPresentacion = &g;
    d.strNif = q("11111111H");
    d.booDomiciliacion = true;
    d.show();
    EXPECT_EQ(d.windowTitle(), q("Forma de Pago"));
    ASSERT_TRUE(d.opt(0)->isChecked());

    // Wrong control digits: the box, nothing stored, the dialog stays open.
    const QString dc = dcValido(q("2095"), q("0001"), q("1234567890"));
    // Must differ from the right digits whatever they are: "00" normally, "01" when the right ones
    // happen to be "00".
    const QString malo = dc == q("00") ? q("01") : q("00");
    rellenar(d, q("2095"), q("0001"), malo, q("1234567890"));
    d.Pulsado(0);
    EXPECT_EQ(cajas(), QStringList{QGuiApplication::applicationDisplayName() + q("|Datos Bancarios Incorrectos")});
    EXPECT_TRUE(datos->recibidos.isEmpty());
    EXPECT_TRUE(d.isVisible());

    // A short branch counts zero-filled for the check but is stored as typed.
    kvtest::boxes().clear();
    rellenar(d, q("2095"), q("1"), dcValido(q("2095"), q("1"), q("1234567890")), q("1234567890"));
    d.Pulsado(0);
    EXPECT_TRUE(cajas().isEmpty()) << cajas().join(q("\n")).toStdString();
    // The branch arrives as "1", not "0001", although the digits were accepted. The language is
    // "C" without the test setting one.
    EXPECT_EQ(datos->recibidos,
              QStringList{q("11111111H|1234567890|") + dcValido(q("2095"), q("1"), q("1234567890")) + q("|2095|1|C")});
    EXPECT_TRUE(d.booAceptar);
    EXPECT_FALSE(d.isVisible());
    // The accepted data stays in the dialog's fields after it closes, where the caller can read
    // it.
    EXPECT_EQ(d.strEntidad, q("2095"));
    EXPECT_EQ(d.strSucursal, q("1"));
}

TEST_F(FormaPago, PaymentLetterPassesEmptyBankTextsAndAFailedStoreKeepsTheDialogOpen)
{
    F_CAMBIARFP d;
    d.objGesPresentacion = &g;
    d.strNif = q("22222222J");
    d.strEntidad = q("2095");
    d.booDomiciliacion = true;
    datos->resultado = false;
    d.show();
    d.opt(1)->setChecked(true);
    // strEntidad held 2095 before the dialog was shown, so an empty, disabled box proves that the
    // second option takes the bank data out of the form.
    EXPECT_TRUE(d.txt(0)->text().isEmpty());
    EXPECT_FALSE(d.txt(0)->isEnabled());
    d.Pulsado(0);
    // Six fields make five bars: only the tax number and the language are filled. The empty
    // account raises no box, so the account check doesn't apply to a payment letter.
    EXPECT_EQ(datos->recibidos, QStringList{q("22222222J|||||C")});
    EXPECT_FALSE(d.booAceptar);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(cajas().isEmpty());

    // The same open dialog is pressed again, so a failed store must leave it in a state that can
    // be retried.
    datos->resultado = true;
    d.Pulsado(0);
    EXPECT_TRUE(d.booAceptar);
    EXPECT_FALSE(d.booDomiciliacion);
    EXPECT_FALSE(d.isVisible());

    // No bank-data object: reported, not accepted, still open.
    g.objGrabDatosBanco.reset();
    d.show();
    d.Pulsado(0);
    // booAceptar was true from the previous acceptance, so this also shows that an old result
    // doesn't survive a failed attempt.
    EXPECT_FALSE(d.booAceptar);
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(cajas().isEmpty());
    EXPECT_TRUE(cajas().first().startsWith(q("Clik Botón|")));
}

TEST_F(FormaPago, OnlyDigitsAreTypedAndReadOnlyShowsTheData)
{
    F_CAMBIARFP d;
    d.booDomiciliacion = true;
    // Set before show, like the other input fields, because the dialog is filled and enabled from
    // them when it is shown.
    d.BooDeshabilitado = true;
    d.strCuenta = q("123");
    d.show();
    EXPECT_EQ(d.txt(3)->text(), q("123"));
    EXPECT_FALSE(d.fra()->isEnabled());
    EXPECT_FALSE(d.cmd(0)->isEnabled());
    // The second button must stay usable, as it is the way out when the data is read-only.
    EXPECT_TRUE(d.cmd(1)->isEnabled());
    d.close();

    F_CAMBIARFP e;
    e.booDomiciliacion = true;
    e.show();
    // The letter, hyphen, space and tab are dropped, and 2, 0, 9 and 5 remain. The tab must not
    // end up in the text either.
    QTest::keyClicks(e.txt(0), q("2a-0 9\t5"));
    EXPECT_EQ(e.txt(0)->text(), q("2095"));
    // The control digits stop at two characters, so "1234" leaves "12". Backspace has to get past
    // the digit filter, which the next step checks.
    QTest::keyClicks(e.txt(2), q("1234"));
    EXPECT_EQ(e.txt(2)->text(), q("12"));
    QTest::keyClick(e.txt(2), Qt::Key_Backspace);
    EXPECT_EQ(e.txt(2)->text(), q("1"));
    kvtest::saveScreen(e, q("F_CAMBIARFP"));
}

TEST_F(FormaPago, NoticeShowsThePaymentFormAndTakesAChange)
{
    F_AVISOFORMAPAGO a;
    a.objGesPresentacion = &g;
    a.strNif = q("11111111H");
    a.show();
    EXPECT_EQ(a.lbl(1)->text(), q("Carta de Pago"));
    EXPECT_TRUE(a.lbl(3)->isVisible());
    EXPECT_FALSE(a.lbl(2)->isVisible());
    kvtest::saveScreen(a, q("F_AVISOFORMAPAGO"));

    const QString dc = dcValido(q("2095"), q("0001"), q("1234567890"));
    // Pulsado(1) blocks while the change dialog is open, so the answer is queued beforehand and
    // runs inside that dialog's event loop. Capturing by reference works because dc outlives the
    // call.
    QTimer::singleShot(0, [&] {
        auto* c = qobject_cast<F_CAMBIARFP*>(QApplication::activeModalWidget());
        // A failed ASSERT here leaves only the lambda, so the test body carries on after it.
        ASSERT_NE(c, nullptr);
        c->opt(0)->setChecked(true);
        c->txt(0)->setText(q("2095"));
        c->txt(1)->setText(q("0001"));
        c->txt(2)->setText(dc);
        c->txt(3)->setText(q("1234567890"));
        c->Pulsado(0);
    });
    a.Pulsado(1);
    EXPECT_TRUE(a.isVisible());
    EXPECT_TRUE(a.booModificado);
    EXPECT_TRUE(a.booDomiciliacion);
    EXPECT_EQ(a.lbl(1)->text(), q("Domiciliación"));
    EXPECT_EQ(a.lbl(2)->text(), q("2095-0001-") + dc + q("-1234567890"));
    // The notice takes the change from the dialog without storing it a second time.
    EXPECT_EQ(datos->recibidos.size(), 1);

    a.Pulsado(2); // Cancel keeps the change
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(a.booAceptar);
    EXPECT_TRUE(a.booModificado);

    a.booNoCambiarFP = true;
    // The language is set on the manager, not on the notice, and the button text follows it at the
    // next show.
    g.strIdioma = q("E");
    a.show();
    EXPECT_FALSE(a.cmd(1)->isEnabled());
    EXPECT_EQ(a.cmd(0)->text(), q("&Onartu"));
    a.Pulsado(0);
    EXPECT_TRUE(a.booAceptar);
}

TEST_F(FormaPago, ManagerShowsItsNoticeHidingTheCallingWindow)
{
    QWidget llamante;
    llamante.show();
    bool oculto = false;
    QTimer::singleShot(0, [&] {
        // Noted while the notice is open, since the call below returns only after it closes. The
        // flag starts false, so the later check also fails if this never ran.
        oculto = !llamante.isVisible();
        g.frmAvisoCartaPago->Pulsado(0);
    });
    g.MostrarFormularioAvisoCartaPago(&llamante);
    EXPECT_TRUE(oculto);
    EXPECT_TRUE(llamante.isVisible());
    EXPECT_TRUE(g.frmAvisoCartaPago->booAceptar);
}

TEST_F(FormaPago, PaymentLetterQuestionListsItsItems)
{
    struct Caso {
        const char* idioma;
        bool siUnica;
        int items;
        // An empty language gives the same button text as "E". The last case has no items and must
        // still open with a text.
        const char* si;
    } casos[] = {{"C", false, 3, "&SI"}, {"", true, 1, "&Bai"}, {"E", false, 0, "&Bai"}};
    for (const Caso& c : casos) {
        F_CARTAPAGO f;
        f.strIdioma = q(c.idioma);
        f.booSiUnica = c.siUnica;
        f.colMensajes = kv::Collection::create();
        for (int i = 1; i <= c.items; ++i) {
            // Each message is itself a collection: first the description, then the identifier. For
            // i = 3 they are "Declaración 3" and "11111113H".
            auto item = kv::Collection::create();
            item->add(q("Declaración %1").arg(i));
            item->add(q("1111111%1H").arg(i));
            f.colMensajes->add(item);
        }
        f.show();
        EXPECT_EQ(f.cmd(0)->text(), q(c.si));
        EXPECT_EQ(f.cmd(2)->isVisible(), !c.siUnica);
        // An ASSERT, because the checks below index into these lists.
        ASSERT_EQ(f.lblDescripcion().size(), c.items);
        if (c.items > 1) {
            EXPECT_EQ(f.lblIdentificativo()[2]->text(), q("11111113H"));
            EXPECT_GT(f.lblDescripcion()[1]->y(), f.lblDescripcion()[0]->y());
            EXPECT_TRUE(f.lbl(1)->text().startsWith(q("No ha consignado datos bancarios de domiciliación")));
            kvtest::saveScreen(f, q("F_CARTAPAGO"));
        }
        EXPECT_FALSE(f.lbl(1)->text().isEmpty());
        // The handler is called directly, so this also works in the case where button 2 is hidden.
        f.Pulsado(2);
        EXPECT_EQ(f.intBoton(), 2);
        EXPECT_FALSE(f.isVisible());
    }
}

} // namespace
