// The submitter edit window: opened through the main module's entry under the submitter's lock,
// worked like a user (tax id, province, postcode, contact, lookups), stored, and its lock released
// however it closes.
#include "F_LISTA.h"
#include "F_PRESENTADOR.h"
#include "FlexGrid.h"
#include "Screens.h"
#include "VentanasFixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using tercio::F_PRESENTADOR;

namespace {

// Works the submitter window with simulated typing, clicks and focus changes, then checks the
// messages shown, the lock requests and releases recorded by m_red, and the rows left in
// PRESENTADOR and PERSONAS. Tests about locking go through abrirDesdeMenu or call
// MostrarDatosPresentador directly, because the lock belongs to that entry. The others build a
// window themselves, fill it with cargar and open it, so their steps run straight from the test
// body.
class FPresentador : public ventanastest::VentanasFixture {
protected:
    void SetUp() override
    {
        VentanasFixture::SetUp();
        tercio::InstalarVentanaPresentador();
    }
    // The submitter window as the main module's entry fills it.
    static void cargar(F_PRESENTADOR& w)
    {
        // The result of booBAS_MEM is discarded, so a failed read is not reported here and shows
        // only in later expectations. The window finds the record in Datos under the key
        // PRESENTADOR.
        auto p = kv::Collection::create();
        tercio::clsPresentador c;
        (void)c.booBAS_MEM(p);
        w.Datos->add(p, QStringLiteral("PRESENTADOR"));
    }
    // Runs the main module's entry while `usuario` works the modal window it opens.
    void abrirDesdeMenu(const std::function<void(F_PRESENTADOR&)>& usuario)
    {
        bool visto = false;
        // Queued before the entry is called, because that call does not return until the window
        // closes. The window's own event loop then runs the callback.
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<F_PRESENTADOR*>(QApplication::activeModalWidget());
            if (!w) {
                // Falls back to a visible top-level window of the right type when the active modal
                // widget is missing or of another class.
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (auto* f = qobject_cast<F_PRESENTADOR*>(t); f && f->isVisible())
                        w = f;
            }
            // A failed ASSERT leaves only this callback, not the test. visto then stays false, so
            // the check after the entry returns fails as well.
            ASSERT_NE(w, nullptr);
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            QCoreApplication::processEvents();
            visto = true;
            usuario(*w);
            // A window left open by usuario would keep the modal call from returning and hang the
            // test.
            if (w->isVisible())
                w->close();
        });
        tercio::MostrarDatosPresentador(QStringLiteral("C"));
        EXPECT_TRUE(visto);
    }
};

TEST_F(FPresentador, ASecondUserGetsPan64AndNoWindow)
{
    m_red->concede = false;
    tercio::MostrarDatosPresentador(QStringLiteral("C"));
    EXPECT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + mensaje(64)});
    // The refused request is still recorded, and its value is the tax id of the stored submitter.
    EXPECT_EQ(m_red->bloqueos, QStringList{QStringLiteral("PRESENTADOR=11111111H")});
    for (QWidget* t : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<F_PRESENTADOR*>(t) && t->isVisible());
}

TEST_F(FPresentador, TheLockEndsHoweverTheWindowCloses)
{
    abrirDesdeMenu([](F_PRESENTADOR& w) {
        EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("11111111H"));
        w.close(); // title bar
    });
    EXPECT_EQ(m_red->bloqueos, QStringList{QStringLiteral("PRESENTADOR=11111111H")});
    // The lock is requested with the tax id but released with an empty value, so the two records
    // differ on purpose.
    EXPECT_EQ(m_red->desbloqueos, QStringList{QStringLiteral("PRESENTADOR=")});

    // Cancel answered with Cancel keeps the window and the lock; No then closes and releases.
    m_red->desbloqueos.clear();
    abrirDesdeMenu([&](F_PRESENTADOR& w) {
        // The unsaved edit is what makes the Cancel button ask its question.
        escribir(w.Txt(3), QStringLiteral("KALE BERRIA"));
        salir();
        // The answer has to be queued before the click, since the message box opens and is
        // answered inside it.
        kvtest::boxes().pushAnswer(platform::vbCancel);
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(m_red->desbloqueos.isEmpty());
        kvtest::boxes().pushAnswer(platform::vbNo);
        QTest::mouseClick(w.cmd(1), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(m_red->desbloqueos, QStringList{QStringLiteral("PRESENTADOR=")});
    // COALESCE reads NULL and empty text alike. An empty result shows that the street typed before
    // answering No was not stored.
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(VIA, '') FROM PRESENTADOR")), QString());
}

TEST_F(FPresentador, NoStoredSubmitterTakesNoLockAndAcceptInsertsIt)
{
    // With the table empty there is no stored tax id to lock, which is why bloqueos must still be
    // empty at the end.
    ejecutar(QStringLiteral("DELETE FROM PRESENTADOR;"));
    abrirDesdeMenu([&](F_PRESENTADOR& w) {
        EXPECT_TRUE(w.booRegistroNuevo());
        EXPECT_EQ(enfocado(), w.Txt(0));
        escribir(w.Txt(0), QStringLiteral("44444444A"));
        salir();
        EXPECT_EQ(enfocado(), w.Txt(1)) << "the name follows the tax id";
        const struct {
            int txt;
            const char* texto;
        } campos[] = {{1, "ASESORES  DEL NORTE SL"}, {2, "CL"}, {3, "GRAN RUA"}, {4, "10"}, {9, "orvenia"},
                      {10, "BORVAL"}, {11, "48001"}, {13, "LOPEZ ANE"}, {14, "944111111"}};
        for (const auto& c : campos) {
            escribir(w.Txt(c.txt), QString::fromUtf8(c.texto));
            salir();
        }
        QTest::mouseClick(w.opt(1), Qt::LeftButton);
        // Contact name and telephone are typed again after choosing the option, so the stored
        // values do not depend on what that click does to fields 13 and 14.
        escribir(w.Txt(13), QStringLiteral("LOPEZ ANE"));
        salir();
        escribir(w.Txt(14), QStringLiteral("944111111"));
        salir();
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible()) << vistas().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(w.DatosGrabados);
    });
    EXPECT_TRUE(m_red->bloqueos.isEmpty());
    // PROVINCIA_COD and EJERCICIO are never typed by the test, so they must be supplied on the way
    // to the table. The comparison also proves that exactly one row was inserted.
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_PRESENTADOR, NIF, PROVINCIA, PROVINCIA_COD, CP, EJERCICIO, TIPO_CONTACTO"
                                   " FROM PRESENTADOR")),
              (recordstest::Rows{{QStringLiteral("PRESENTADOR"), QStringLiteral("44444444A"), QStringLiteral("ORVALIA"),
                                  QStringLiteral("48"), QStringLiteral("48001"), QStringLiteral("2010"),
                                  QStringLiteral("O")}}));
    // The name was typed with two spaces after ASESORES and must be stored with one.
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '44444444A'")),
              QStringLiteral("ASESORES DEL NORTE SL"));
}

TEST_F(FPresentador, AChangedTaxIdKeepsASingleSubmitterAndWritesTheNewPerson)
{
    // Completes the stored row first, so that the test itself needs to type only a new tax id and
    // name before accepting.
    ejecutar(QStringLiteral("UPDATE PRESENTADOR SET NOM_CONTACTO = 'ETXEBERRIA ANE', TEL_CONTACTO = '944000000',"
                            " VIA = 'MAYOR', MUNICIPIO = 'BORVAL', PROVINCIA = 'ORVALIA', PROVINCIA_COD = 48,"
                            " CP = '48001', SIGLAS = 'CL', NUMERO = '1';"));
    F_PRESENTADOR w;
    cargar(w);
    abrir(w);
    escribir(w.Txt(0), QStringLiteral("44444444A"));
    salir();
    escribir(w.Txt(1), QStringLiteral("NUEVA RAZON SL"));
    salir();
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible()) << vistas().join(QLatin1Char('\n')).toStdString();
    // The submitter's row changes its NIF in place of gaining a second row, while PERSONAS gains
    // the new person and keeps the old one under its old name.
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_PRESENTADOR, NIF FROM PRESENTADOR")),
              (recordstest::Rows{{QStringLiteral("PRESENTADOR"), QStringLiteral("44444444A")}}));
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '44444444A'")), QStringLiteral("NUEVA RAZON SL"));
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '11111111H'")),
              QStringLiteral("ASESORIA ORVALIA SL"));
}

TEST_F(FPresentador, TaxIdPostcodeAndContactRules)
{
    F_PRESENTADOR w;
    cargar(w);
    abrir(w);
    escribir(w.Txt(0), QStringLiteral("X0000000T"));
    salir();
    EXPECT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + mensaje(71)});
    // A refused tax id is replaced by the stored one, and the focus returns to the field.
    EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("11111111H"));
    EXPECT_EQ(enfocado(), w.Txt(0));

    const struct {
        const char* tecleado;
        // One digit is taken as a province: 4 becomes 04 and then 04000. Three digits are filled
        // on the right, 123 to 12300, and four on the left, 1234 to 01234. Zeros alone clear the
        // field.
        const char* mostrado;
    } postales[] = {{"00000", ""}, {"0", ""}, {"4", "04000"}, {"123", "12300"}, {"1234", "01234"}, {"48001", "48001"}};
    for (const auto& p : postales) {
        SCOPED_TRACE(p.tecleado);
        escribir(w.Txt(11), QString::fromLatin1(p.tecleado));
        salir();
        EXPECT_EQ(w.Txt(11)->Text(), QString::fromLatin1(p.mostrado));
    }

    QTest::mouseClick(w.opt(1), Qt::LeftButton);
    // Telephone and mail are filled under option 1 so that going back to option 0 has something to
    // clear. Option 0 also puts the submitter's own name in as the contact.
    escribir(w.Txt(14), QStringLiteral("944222222"));
    salir();
    escribir(w.Txt(5), QStringLiteral("a@b.example"));
    salir();
    QTest::mouseClick(w.opt(0), Qt::LeftButton);
    EXPECT_EQ(w.Txt(13)->Text(), QStringLiteral("ASESORIA ORVALIA SL"));
    EXPECT_EQ(w.Txt(14)->Text(), QString());
    EXPECT_EQ(w.Txt(5)->Text(), QString());
}

TEST_F(FPresentador, ProvinceLookupFillsTheNameAndItsCode)
{
    F_PRESENTADOR w;
    cargar(w);
    abrir(w);
    QString titulo;
    // The lookup is modal and blocks inside the click on cmdL(1), so the code that answers it must
    // be queued beforehand.
    QTimer::singleShot(0, [&] {
        auto* lista = qobject_cast<roza::F_LISTA*>(QApplication::activeModalWidget());
        ASSERT_NE(lista, nullptr);
        titulo = lista->windowTitle();
        // The row is found by its code in column 0, so the test does not depend on the order of
        // the list.
        for (int r = 0; r < lista->grdLista()->Rows(); ++r)
            if (lista->grdLista()->TextMatrix(r, 0) == QLatin1String("48"))
                lista->grdLista()->setRow(r);
        QTest::mouseClick(lista->cmd(0), Qt::LeftButton);
    });
    QTest::mouseClick(w.cmdL(1), Qt::LeftButton);
    EXPECT_EQ(titulo, QLatin1Char(' ') + mensaje(36));
    EXPECT_EQ(w.Txt(9)->Text(), QStringLiteral("ORVALIA"));
    EXPECT_EQ(w.Txt(9)->strCodigo(), QStringLiteral("48"));
    // Focus can be checked reliably only once the window is active again after the lookup closes.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(enfocado(), w.Txt(9));
}

TEST_F(FPresentador, Pictures)
{
    for (const char* idioma : {"C", "E"}) {
        F_PRESENTADOR w;
        // The language is set before the window is loaded and opened, and each language gets a
        // fresh window.
        w.strIdioma = QString::fromLatin1(idioma);
        cargar(w);
        abrir(w);
        EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_PRESENTADOR_") + QString::fromLatin1(idioma)));
    }
}

} // namespace
