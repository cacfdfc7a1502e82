// The filer edit window worked like a user: a new filer (person question, contact person,
// accept), an existing filer (locked tax id, update that keeps what the window does not edit),
// cancel and its question, refused tax ids, Enter as Tab, closing from the title bar.
#include "F_DECLARANTE.h"
#include "Screens.h"
#include "VentanasFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using tercio::F_DECLARANTE;

namespace {

// Fixture for the filer window. A test for a stored filer calls guardarDeclarante() to write the
// rows, then existente() to load them into the window's Datos, and only then abrir(). A test for a
// new filer skips existente(), so the window opens with no DECLARANTE in Datos.
class FDeclarante : public ventanastest::VentanasFixture {
protected:
    // An existing filer's record collection, as the filer list hands it in.
    static void existente(F_DECLARANTE& w, const QString& nif)
    {
        auto d = kv::Collection::create();
        tercio::clsDeclarante c;
        // A failed load leaves only this helper, before the add. The calling test would go on with
        // a window that holds no DECLARANTE and behaves as for a new filer.
        ASSERT_TRUE(c.booBAS_MEM(d, nif));
        w.Datos->add(d, QStringLiteral("DECLARANTE"));
    }
    void guardarDeclarante()
    {
        // The name lives in PERSONAS and the filer's own data in DECLARANTE, joined by NIF.
        // TIPO_DEC 'N' and TIPO_CONTACTO 'O' are what later show as opt2(0) and opt1(2) checked.
        // NUMERO, MARCA, FECHA, HORA and DESTINO are filled so that a test can see what an update
        // does to columns without a control.
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'INDUSTRIAS LEA SA');"
            "INSERT INTO DECLARANTE (NIF, TIPO_DEC, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO, NUMERO, MARCA,"
            " FECHA, HORA, DESTINO) VALUES ('22222222J', 'N', 'O', 'URIARTE MIKEL', '946000000', 7, '*',"
            " '15-02-2011', '10:30:00', 'I');"));
    }
};

// Relies on a person with tax id 11111111H being in the fixture's data already, since nothing is
// inserted here.
TEST_F(FDeclarante, NewFilerWithAStoredPersonsTaxIdOffersItsData)
{
    F_DECLARANTE w;
    abrir(w);
    EXPECT_TRUE(w.booActivo);
    EXPECT_EQ(enfocado(), w.Txt(0)) << "a new filer starts in its tax id";
    EXPECT_EQ(w.lblTitulo()->text(), QStringLiteral("Datos del declarante"));
    EXPECT_TRUE(w.opt1(0)->isChecked()) << "the default contact is the submitter's";
    EXPECT_EQ(w.Txt(13)->Text(), QStringLiteral("ETXEBERRIA ANE"));

    // The answer is queued before the box is left, because leaving the tax id box is what raises
    // the question.
    kvtest::boxes().pushAnswer(platform::vbYes);
    escribir(w.Txt(0), QStringLiteral("11111111h"));
    salir();
    ASSERT_EQ(vistas(), QStringList{QStringLiteral("Datos del declarante|") + mensaje(2)});
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbYesNo + platform::vbInformation);
    // Typed with a small h, so this also checks that the tax id is put in capitals.
    EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("11111111H"));
    EXPECT_EQ(w.Txt(1)->Text(), QStringLiteral("ASESORIA ORVALIA SL"));
    EXPECT_EQ(enfocado(), w.Txt(11)) << "the first empty box in tab order";

    // Answering No leaves the screen as typed.
    F_DECLARANTE otra;
    abrir(otra);
    // Drops the first window's question, so the count below is this window's alone.
    kvtest::boxes().clear();
    kvtest::boxes().pushAnswer(platform::vbNo);
    escribir(otra.Txt(0), QStringLiteral("11111111H"));
    salir();
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(otra.Txt(1)->Text(), QString());
    // With No the name stays empty, so focus goes just one box on, not to Txt(11) as after Yes.
    EXPECT_EQ(enfocado(), otra.Txt(1));
}

// Goes through the three contact options in one window: opt1(2) empties the contact boxes for free
// typing, opt1(0) fills them with the submitter's data, and opt1(1) takes the filer's own name.
// The order matters, as each step starts from boxes the previous one left filled and so shows that
// they are really replaced.
TEST_F(FDeclarante, ContactPersonOptions)
{
    F_DECLARANTE w;
    abrir(w);
    // The small letters, double blank and comma may be changed when the box is left, so the check
    // under opt1(1) compares with what Txt(1) then holds and not with this text.
    escribir(w.Txt(1), QStringLiteral("zubiri  mendi, jon"));
    salir();
    QTest::mouseClick(w.opt1(2), Qt::LeftButton);
    EXPECT_EQ(w.Txt(13)->Text(), QString());
    EXPECT_EQ(w.Txt(14)->Text(), QString());
    EXPECT_EQ(w.Txt(6)->Text(), QString());
    escribir(w.Txt(13), QStringLiteral("OTRA PERSONA"));
    salir();
    // Under opt1(2) typed text survives leaving the box, in contrast to the 999 typed under
    // opt1(0) further down.
    EXPECT_EQ(w.Txt(13)->Text(), QStringLiteral("OTRA PERSONA"));

    QTest::mouseClick(w.opt1(0), Qt::LeftButton);
    EXPECT_EQ(w.Txt(13)->Text(), QStringLiteral("ETXEBERRIA ANE"));
    EXPECT_EQ(w.Txt(14)->Text(), QStringLiteral("944000000"));
    EXPECT_EQ(w.Txt(6)->Text(), QStringLiteral("ane@asesoria.example"));
    // Overwritten again at every collection while the submitter's contact is chosen.
    escribir(w.Txt(14), QStringLiteral("999"));
    salir();
    EXPECT_EQ(w.Txt(14)->Text(), QStringLiteral("944000000"));

    QTest::mouseClick(w.opt1(1), Qt::LeftButton);
    EXPECT_EQ(w.Txt(13)->Text(), w.Txt(1)->Text());
    EXPECT_EQ(w.Txt(14)->Text(), QString());
    EXPECT_EQ(w.Txt(6)->Text(), QString());
    EXPECT_TRUE(vistas().isEmpty()) << vistas().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FDeclarante, AcceptStoresANewFilerAndHandsItBack)
{
    F_DECLARANTE w;
    abrir(w);
    esperarMientras(w, [&] {
        escribir(w.Txt(0), QStringLiteral("44444444a"));
        salir();
        // The double blank and small letters are deliberate: PERSONAS must receive TALLERES LURRA
        // SA, with single blanks and in capitals.
        escribir(w.Txt(1), QStringLiteral("talleres  lurra sa"));
        salir();
        QTest::mouseClick(w.opt2(0), Qt::LeftButton);
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    });
    EXPECT_TRUE(vistas().isEmpty()) << vistas().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.booActivo);
    ASSERT_TRUE(w.booAceptar);
    ASSERT_TRUE(w.DatosGrabados);
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), w.DatosGrabados->collection(QStringLiteral("DECLARANTE"))),
              QStringLiteral("44444444A"));
    EXPECT_EQ(filas(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '44444444A'")),
              (recordstest::Rows{{QStringLiteral("TALLERES LURRA SA")}}));
    // TIPO_DEC N comes from the click on opt2(0). TIPO_CONTACTO P and the contact's name and phone
    // come from the default opt1(0), which the test never touches. COALESCE with TRIM makes a NULL
    // and a blank MARCA read the same.
    EXPECT_EQ(filas(QStringLiteral("SELECT TIPO_DEC, TIPO_CONTACTO, NOM_CONTACTO, TEL_CONTACTO, COALESCE(TRIM(MARCA), '') FROM DECLARANTE"
                                   " WHERE NIF = '44444444A'")),
              (recordstest::Rows{{QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("ETXEBERRIA ANE"),
                                  QStringLiteral("944000000"), QString()}}));
}

TEST_F(FDeclarante, AnInvalidRecordStaysOpenWithItsFieldFocused)
{
    F_DECLARANTE w;
    abrir(w);
    escribir(w.Txt(0), QStringLiteral("44444444A"));
    salir();
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    ASSERT_EQ(kvtest::boxes().count(), 1) << vistas().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(kvtest::boxes().last().title, tercio::strTituloAdministracion());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.booAceptar);
    EXPECT_FALSE(w.DatosGrabados);
    EXPECT_EQ(enfocado(), w.Txt(1)) << "the name is missing";
    // Zero holds because this test stores no filer of its own and the refused one must not reach
    // the table.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARANTE")), 0);
}

TEST_F(FDeclarante, ExistingFilerKeepsItsTaxIdAndWhatTheWindowDoesNotEdit)
{
    guardarDeclarante();
    F_DECLARANTE w;
    existente(w, QStringLiteral("22222222J"));
    abrir(w);
    EXPECT_FALSE(w.Txt(0)->Txt()->isEnabled());
    EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("22222222J"));
    EXPECT_EQ(enfocado(), w.Txt(1));
    EXPECT_TRUE(w.opt2(0)->isChecked());
    EXPECT_TRUE(w.opt1(2)->isChecked());

    // Only the name is changed, and it is stored in PERSONAS. Everything compared in DECLARANTE
    // below must therefore come from the stored row, apart from the cleared mark.
    escribir(w.Txt(1), QStringLiteral("INDUSTRIAS LEA BERRIA SA"));
    salir();
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    EXPECT_TRUE(vistas().isEmpty()) << vistas().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(w.booAceptar);
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '22222222J'")),
              QStringLiteral("INDUSTRIAS LEA BERRIA SA"));
    // The filing stamp and the number stay; the error mark is cleared (blank).
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO, FECHA, HORA, DESTINO, COALESCE(TRIM(MARCA), ''), NOM_CONTACTO FROM DECLARANTE")),
              (recordstest::Rows{{QStringLiteral("7"), QStringLiteral("15-02-2011"), QStringLiteral("10:30:00"),
                                  QStringLiteral("I"), QString(), QStringLiteral("URIARTE MIKEL")}}));
}

TEST_F(FDeclarante, CancelAsksOnlyAfterAChange)
{
    guardarDeclarante();
    {
        // An existing filer whose unshown properties (an error mark, a number) are not what the
        // controls give: unchanged by the user, it closes without a question.
        F_DECLARANTE w;
        existente(w, QStringLiteral("22222222J"));
        abrir(w);
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        EXPECT_EQ(kvtest::boxes().count(), 0) << vistas().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(w.isVisible());
    }
    kvtest::boxes().clear();
    {
        F_DECLARANTE w;
        abrir(w);
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        EXPECT_EQ(kvtest::boxes().count(), 0) << "nothing typed, nothing asked";
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.booAceptar);
    }
    struct Caso {
        const char* nombre;
        int respuesta;
        bool abierta;
        int cajas;
    };
    // In each case only a name is typed, so the record lacks its tax id and cannot be stored. That
    // is why Yes gives two boxes, the question and then the error, while Cancel and No give one.
    const Caso casos[] = {
        {"Cancel keeps the window with what was typed", platform::vbCancel, true, 1},
        {"No closes without storing", platform::vbNo, false, 1},
        {"Yes accepts: the invalid record shows its error and stays", platform::vbYes, true, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        F_DECLARANTE w;
        abrir(w);
        escribir(w.Txt(1), QStringLiteral("SOLO NOMBRE"));
        salir();
        kvtest::boxes().pushAnswer(c.respuesta);
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        ASSERT_EQ(kvtest::boxes().count(), c.cajas) << vistas().join(QLatin1Char('\n')).toStdString();
        // Takes the first box, not the last, because after Yes the last one is the error.
        EXPECT_EQ(kvtest::boxes().boxes().first().text, mensaje(1));
        EXPECT_EQ(kvtest::boxes().boxes().first().style, platform::vbYesNoCancel + platform::vbQuestion);
        EXPECT_EQ(w.isVisible(), c.abierta);
        EXPECT_FALSE(w.booAceptar);
        EXPECT_EQ(w.Txt(1)->Text(), QStringLiteral("SOLO NOMBRE"));
        // The one row is the filer from guardarDeclarante(); none of the answers may add another.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARANTE")), 1);
    }
}

TEST_F(FDeclarante, RefusedTaxIdsEmptyTheBox)
{
    guardarDeclarante();
    struct Caso {
        const char* nif;
        int mensaje;
    };
    // 22222222j in capitals is the filer stored above, so it also shows that a small letter does
    // not get past the check. X0000000T is refused with a message of its own, although no filer
    // has it.
    for (const Caso& c : {Caso{"22222222j", 9}, Caso{"X0000000T", 70}}) {
        SCOPED_TRACE(c.nif);
        kvtest::boxes().clear();
        F_DECLARANTE w;
        abrir(w);
        escribir(w.Txt(0), QString::fromLatin1(c.nif));
        salir();
        ASSERT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + mensaje(c.mensaje)});
        EXPECT_EQ(w.Txt(0)->Text(), QString());
        EXPECT_EQ(enfocado(), w.Txt(0));
    }
}

TEST_F(FDeclarante, EnterMovesToTheNextControl)
{
    F_DECLARANTE w;
    abrir(w);
    w.Txt(0)->Enfocar();
    // The key goes to whatever has the focus, which is asked for again at each press because the
    // previous Enter has moved it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(enfocado(), w.Txt(1));
    w.Txt(15)->Enfocar();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.cmd(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible()) << "Enter on a button moves on, it does not press it";
}

TEST_F(FDeclarante, ClosingFromTheTitleBarEndsTheOpenersWait)
{
    F_DECLARANTE w;
    abrir(w);
    esperarMientras(w, [&] {
        escribir(w.Txt(1), QStringLiteral("ALGO"));
        // Closing from the title bar drops the typed text without a question, unlike cmd(1), which
        // asks after a change.
        w.close();
    });
    EXPECT_FALSE(w.booActivo);
    EXPECT_FALSE(w.booAceptar);
    EXPECT_FALSE(w.DatosGrabados);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // A window that is not open does not make its opener wait.
    tercio::EsperarVentana(w);
}

TEST_F(FDeclarante, Pictures)
{
    guardarDeclarante();
    for (const char* idioma : {"C", "E"}) {
        F_DECLARANTE w;
        // The language is set before the window opens, and its letter ends the picture's name, so
        // the two runs give F_DECLARANTE_C and F_DECLARANTE_E and neither overwrites the other.
        w.strIdioma = QString::fromLatin1(idioma);
        existente(w, QStringLiteral("22222222J"));
        abrir(w);
        EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_DECLARANTE_") + QString::fromLatin1(idioma)));
    }
}

} // namespace
