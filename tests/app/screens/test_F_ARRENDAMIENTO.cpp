// The rental edit window: the amount still free of its operation, the refusal above it, the
// chained rental of the same operation, a changed rental, the province rule.
#include "F_ARRENDAMIENTO.h"
#include "F_LISTA.h"
#include "FlexGrid.h"
#include "Screens.h"
#include "VentanasFixture.h"
#include "clsDeclarado.h"
#include "clsDeclarante.h"

#include <QLabel>
#include <QPushButton>

using tercio::F_ARRENDAMIENTO;

namespace {

// Works the rental window with keys and clicks, then checks the window, the message boxes and the
// ARRENDAMIENTO table. SetUp stores an operation of 1000 with one rental of 400, which leaves 600
// free, and loads its filer and declared party into m_dec and m_ddo. preparar must put these into
// the window before abrir shows it; after that, leaving a box runs its rules, cmd(0) accepts and
// cmd(1) cancels.
const QString kArr = QStringLiteral("ARRENDAMIENTO");

class FArrendamiento : public ventanastest::VentanasFixture {
protected:
    void SetUp() override
    {
        VentanasFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this test
        // the seeding would go on with managers that were never set up.
        if (HasFatalFailure())
            return;
        // Operation 8 has the same parties but another COD_REP and an amount of 5000; if it were
        // counted, the free amount would not be 600. The seeded rental has code 12, so the tests
        // look for the next one under 13.
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'INDUSTRIAS LEA SA'), ('33333333P', 'LOCALES SL');"
            "INSERT INTO DECLARANTE (NIF) VALUES ('22222222J');"
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER, EJ_DEVENGO, IMPORTE_OPER)"
            " VALUES (7, '22222222J', '33333333P', '0', 'B', 'A', 2010, 1000),"
            " (8, '22222222J', '33333333P', '1', 'B', 'A', 2010, 5000);"
            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION) VALUES (12, 7, 400, 1);"));
        tercio::clsDeclarante dec;
        ASSERT_TRUE(dec.booBAS_MEM(m_dec, QStringLiteral("22222222J")));
        tercio::clsDeclarado ddo;
        // Needs m_dec already loaded. COD_REP 0 and operation 7 pick the row with the seeded
        // rental, not operation 8.
        ASSERT_TRUE(ddo.booBAS_MEM(m_ddo, m_dec, QStringLiteral("33333333P"), QStringLiteral("0"), 7, false)) << cajas();
    }
    // A window on the operation, for a new rental (a valid one but for its amount) or a stored one.
    void preparar(F_ARRENDAMIENTO& w, bool alta, std::int32_t codigo = 0)
    {
        gobj::Instancia a = kv::Collection::create();
        if (alta) {
            // Gives a province name but no PROVINCIA_COD, and no amount, which each test types
            // itself.
            a = instancia(kArr, {{QStringLiteral("SITUACION"), std::int32_t(2)},
                                 {QStringLiteral("REFERENCIA_CAT"), QStringLiteral("9872023VH5797S0001WX")},
                                 {QStringLiteral("TIPO_VIA"), QStringLiteral("CALLE")},
                                 {QStringLiteral("VIA"), QStringLiteral("MAYOR")},
                                 {QStringLiteral("MUNICIPIO"), QStringLiteral("BORVAL")},
                                 {QStringLiteral("PROVINCIA"), QStringLiteral("ORVALIA")},
                                 {QStringLiteral("CP"), QStringLiteral("48001")}});
        } else {
            tercio::clsArrendamiento c;
            ASSERT_TRUE(c.booBAS_MEM(a, m_dec, m_ddo, codigo));
        }
        w.booAlta = alta;
        // The same m_dec and m_ddo objects go into every window of a test, which lets the chained
        // rental be recognised as belonging to the same operation.
        w.Datos->add(m_dec, QStringLiteral("DECLARANTE"));
        w.Datos->add(m_ddo, QStringLiteral("DECLARADO"));
        w.Datos->add(a, kArr);
    }
    // Types the amount and then leaves the box, so that the leaving rules have run before a test
    // clicks Accept.
    static void importe(F_ARRENDAMIENTO& w, const QString& texto)
    {
        escribir(w.Txt(0), texto);
        salir();
    }

    gobj::Instancia m_dec = kv::Collection::create();
    gobj::Instancia m_ddo = kv::Collection::create();
};

TEST_F(FArrendamiento, RentalsAreAddedUpToTheOperationsAmountAndNoFurther)
{
    F_ARRENDAMIENTO w;
    preparar(w, true);
    abrir(w);
    // 1000 for operation 7 less the 400 of rental 12.
    EXPECT_EQ(w.lblMaximo()->text(), QStringLiteral("600,00"));
    EXPECT_EQ(w.LblDat(1)->text(), QStringLiteral("22222222J"));
    EXPECT_EQ(w.LblDat(5)->text(), QStringLiteral("LOCALES SL"));
    EXPECT_EQ(enfocado(), w.Txt(0));

    // One cent over the free amount, the smallest excess that has to be refused.
    importe(w, QStringLiteral("600,01"));
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    // The refusal is message 46 followed by a colon, a carriage return and the description of the
    // amount field. The second window below expects the same text.
    const QString refusal = mensaje(46) + QStringLiteral(":\r")
        + tercio::gobjGestorObjetos->strDescripcion(kArr, QStringLiteral("IMPORTE_OPER"), QStringLiteral("C"));
    ASSERT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + refusal});
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.DatosGrabados);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO")), 1);

    // Exactly the amount still free: stored under the window's operation, no question.
    kvtest::boxes().clear();
    importe(w, QStringLiteral("600"));
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    EXPECT_TRUE(vistas().isEmpty()) << vistas().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.booAceptar);
    ASSERT_TRUE(w.DatosGrabados);
    // The new rental takes the code after 12 and the operation from the DECLARADO entry given to
    // the window.
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_ARREN, COD_OPER, IMPORTE_OPER FROM ARRENDAMIENTO WHERE COD_ARREN = 13")),
              (recordstest::Rows{{QStringLiteral("13"), QStringLiteral("7"), QStringLiteral("600")}}));

    // The operation is used up: the next rental sees 0 and any amount is refused.
    kvtest::boxes().clear();
    // m_ddo was loaded before the 600 was stored, yet the new window must count it: 1000 - 400 -
    // 600 = 0.
    F_ARRENDAMIENTO otra;
    preparar(otra, true);
    abrir(otra);
    EXPECT_EQ(otra.lblMaximo()->text(), QStringLiteral("0,00"));
    importe(otra, QStringLiteral("1"));
    QTest::mouseClick(otra.cmd(0), Qt::LeftButton);
    EXPECT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + refusal});
    EXPECT_TRUE(otra.isVisible());
}

TEST_F(FArrendamiento, BelowTheMaximumOffersAChainedRentalOfTheSameOperation)
{
    F_ARRENDAMIENTO w;
    preparar(w, true);
    abrir(w);
    // These are filled in while the chained window is open and checked once the wait is over. The
    // two flags start at the failing value, so a callback that never runs cannot pass.
    QString maximoEncadenada;
    bool mismaOperacion = false;
    bool abiertaAlEncadenar = true;
    esperarMientras(w, [&] {
        importe(w, QStringLiteral("200"));
        // The answer is queued before the click, because the question appears while the click is
        // still being handled.
        kvtest::boxes().pushAnswer(platform::vbYes);
        // The watch is also set before the click, since the chained window may open before
        // mouseClick returns.
        cuando(&w, [&] { return w.encadenada() && w.encadenada()->isVisible(); }, [&] {
            F_ARRENDAMIENTO* n = w.encadenada();
            abiertaAlEncadenar = w.booActivo;
            maximoEncadenada = n->lblMaximo()->text();
            mismaOperacion = n->Datos->collection(QStringLiteral("DECLARADO")) == m_ddo && n->booAlta;
            // Cancelling the chained window ends the chain, and with it the wait in
            // esperarMientras.
            QTest::mouseClick(n->cmd(1), Qt::LeftButton);
        });
        QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    });
    EXPECT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + mensaje(22)});
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbYesNo + platform::vbQuestion);
    EXPECT_FALSE(abiertaAlEncadenar) << "the first window has unloaded";
    // The 200 just saved counts as well: 1000 - 400 - 200 = 400.
    EXPECT_EQ(maximoEncadenada, QStringLiteral("400,00"));
    EXPECT_TRUE(mismaOperacion);
    // The chain's last window was cancelled: accepted, nothing handed back.
    EXPECT_TRUE(w.booAceptar);
    EXPECT_FALSE(w.DatosGrabados);
    // The first rental was saved before the chain went on, so it stays stored although
    // DatosGrabados ends up false.
    EXPECT_EQ(valor(QStringLiteral("SELECT IMPORTE_OPER FROM ARRENDAMIENTO WHERE COD_ARREN = 13")), QStringLiteral("200"));

    // Answering No closes at once.
    kvtest::boxes().clear();
    // 400 is still free at this point, so an amount of 100 brings up the question again.
    F_ARRENDAMIENTO otra;
    preparar(otra, true);
    abrir(otra);
    importe(otra, QStringLiteral("100"));
    kvtest::boxes().pushAnswer(platform::vbNo);
    QTest::mouseClick(otra.cmd(0), Qt::LeftButton);
    EXPECT_FALSE(otra.isVisible());
    EXPECT_TRUE(otra.booAceptar);
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST_F(FArrendamiento, AChangedRentalDoesNotCountItsOwnAmount)
{
    // Completes rental 12 with the kind of data preparar gives a new one, leaving the amount as
    // the point under test. MARCA is set so that saving can be seen to clear it.
    ejecutar(QStringLiteral("UPDATE ARRENDAMIENTO SET REFERENCIA_CAT = '9872023VH5797S0001WX', SIGLAS = 'CALLE',"
                            " VIA = 'MAYOR', MUNICIPIO = 'BORVAL', PROVINCIA = 'ORVALIA', PROVINCIA_COD = 48, CP = '48001',"
                            " SITUACION = 2, MARCA = '*' WHERE COD_ARREN = 12;"));
    F_ARRENDAMIENTO w;
    preparar(w, false, 12);
    abrir(w);
    // The rental's own 400 is left out of the sum. If it were counted, the maximum would read
    // 600,00 and the 1000 typed below would be refused.
    EXPECT_EQ(w.lblMaximo()->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(w.Txt(0)->Text(), QStringLiteral("400,00"));
    importe(w, QStringLiteral("1000"));
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    EXPECT_TRUE(vistas().isEmpty()) << vistas().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(w.isVisible());
    // A count of 1 shows the row was changed and not added again. TRIM and COALESCE make a null,
    // blank or empty MARCA compare alike.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*), MAX(IMPORTE_OPER), MAX(COALESCE(TRIM(MARCA), '')) FROM ARRENDAMIENTO")),
              (recordstest::Rows{{QStringLiteral("1"), QStringLiteral("1000"), QString()}}));
}

TEST_F(FArrendamiento, ProvinceAndSituation)
{
    F_ARRENDAMIENTO w;
    preparar(w, true);
    abrir(w);
    EXPECT_FALSE(w.Txt(10)->Txt()->isEnabled()) << "the situation's description is filled from its code";
    EXPECT_FALSE(w.Txt(10)->Text().isEmpty());
    // A variant of the name, in lower case and with blanks around it, is replaced by the listed
    // name when the box is left.
    escribir(w.Txt(8), QStringLiteral("  orvenia "));
    salir();
    EXPECT_EQ(w.Txt(8)->Text(), QStringLiteral("ORVALIA"));
    // The window opened with situation 2, so the description in Txt(10) has to follow the new code
    // in Txt(11).
    escribir(w.Txt(11), QStringLiteral("1"));
    salir();
    EXPECT_EQ(w.Txt(10)->Text(), tercio::strDescripcionLista(std::int32_t(1), QStringLiteral("SITUACION"), QStringLiteral("C")));
}

// The street type and the province typed by hand: a code (or for the province its name) typed
// exactly stands, a province code becomes the province's name as in the declared party's
// window; anything else shows the list to choose from, and leaving goes on where the user went.
TEST_F(FArrendamiento, TypedStreetTypeAndProvinceTakeOnlyAnExactEntry)
{
    // A blank-padded " avda " still counts as exact and gives AVDA, while "CL" is no listed code,
    // so the list opens and CALLE is picked. "480" with the list cancelled stays as typed. result
    // is a QString because some expected names are looked up at run time.
    const struct {
        const char* idioma;
        int box;
        const char* typed;
        const char* picked; // code picked in the list shown, "" cancels it; null: no list
        QString result;
    } cases[] = {
        {"C", 2, "calle", nullptr, QStringLiteral("CALLE")},
        {"C", 2, " avda ", nullptr, QStringLiteral("AVDA")},
        {"C", 2, "CL", "CALLE", QStringLiteral("CALLE")},
        {"C", 2, "cl", "", QStringLiteral("CL")},
        {"C", 2, "AVENIDA", "AVDA", QStringLiteral("AVDA")},
        {"C", 8, "48", nullptr, QStringLiteral("ORVALIA")},
        {"C", 8, "5", nullptr, tercio::strDescripcionLista(std::int32_t(5), QStringLiteral("PROVINCIAS"), QStringLiteral("C"))},
        {"E", 8, "01", nullptr, tercio::strDescripcionLista(std::int32_t(1), QStringLiteral("PROVINCIAS"), QStringLiteral("E"))},
        {"C", 8, "orvalia", nullptr, QStringLiteral("ORVALIA")},
        {"C", 8, "ORV", "48", QStringLiteral("ORVALIA")},
        {"C", 8, "99", "", QStringLiteral("99")},
        {"E", 8, "480", "", QStringLiteral("480")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.idioma) + " Txt " + std::to_string(c.box) + " " + c.typed);
        F_ARRENDAMIENTO w;
        w.strIdioma = QString::fromLatin1(c.idioma);
        preparar(w, true);
        abrir(w);
        QString titulo;
        bool tecleoIgnorado = false;
        // Owns the timer started by cuando. In the cases that show no list the timer would
        // otherwise outlive the round and call a lambda whose captured variables are gone.
        QObject contexto;
        // The list is modal and opens while salir is still running, so it can only be worked from
        // a timer.
        cuando(&contexto, [] { return qobject_cast<roza::F_LISTA*>(QApplication::activeModalWidget()) != nullptr; },
               [&] {
                   auto* lista = qobject_cast<roza::F_LISTA*>(QApplication::activeModalWidget());
                   titulo = lista->windowTitle();
                   // The user, not yet seeing the list, goes on typing the next box: the list
                   // takes none of it (no row chosen by its letters, no blank pressing a button).
                   if (QTest::qWaitForWindowActive(lista)) {
                       // Remembers the chosen row, so that a letter that moves the selection is
                       // noticed after the typing.
                       const int fila = lista->grdLista()->Row();
                       for (const char ch : std::string("MUELLE 5 "))
                           if (QWidget* f = QApplication::focusWidget())
                               QTest::keyClick(f, ch);
                       tecleoIgnorado = QApplication::activeModalWidget() == lista && lista->grdLista()->Row() == fila;
                   }
                   // A list that appears when none was expected is treated as a cancel. It closes
                   // and the test does not hang, and the title check below then reports it.
                   const QString picked = QString::fromLatin1(c.picked ? c.picked : "");
                   // Column 0 holds the code, so a province is picked by 48 and not by its name.
                   for (int r = 0; r < lista->grdLista()->Rows(); ++r)
                       if (!picked.isEmpty() && lista->grdLista()->TextMatrix(r, 0) == picked)
                           lista->grdLista()->setRow(r);
                   QTest::mouseClick(lista->cmd(picked.isEmpty() ? 1 : 0), Qt::LeftButton);
               });
        escribir(w.Txt(c.box), QString::fromLatin1(c.typed));
        salir();
        EXPECT_EQ(w.Txt(c.box)->Text(), c.result);
        // titulo is set only inside the list's callback, so an empty title means that no list was
        // shown.
        EXPECT_EQ(titulo.isEmpty(), c.picked == nullptr) << titulo.toStdString();
        if (c.picked) {
            EXPECT_EQ(titulo.trimmed(), mensaje(c.box == 2 ? 88 : 36, w.strIdioma).trimmed());
            EXPECT_TRUE(tecleoIgnorado);
            // Leaving went to the box's lookup button, next in the tab order.
            EXPECT_EQ(w.focusWidget(), w.cmdL(c.box == 2 ? 0 : 1));
        }
    }
}

// Leaving for Cancel shows no list: the window only asks about the changes.
TEST_F(FArrendamiento, CancellingAfterAnUnlistedStreetTypeShowsNoList)
{
    F_ARRENDAMIENTO w;
    preparar(w, true);
    abrir(w);
    bool lista = false;
    QObject contexto;
    // Closes the list should it appear after all; a modal window left open would block the test
    // instead of failing it.
    cuando(&contexto, [] { return qobject_cast<roza::F_LISTA*>(QApplication::activeModalWidget()) != nullptr; },
           [&] {
               lista = true;
               QApplication::activeModalWidget()->close();
           });
    // The box is not left here, so it still has the focus when Cancel is clicked. That is the
    // moment at which the unlisted "cl" could bring up the list.
    escribir(w.Txt(2), QStringLiteral("cl"));
    // Queued for the question about the changes, message 1; answering No still lets the window
    // close.
    kvtest::boxes().pushAnswer(platform::vbNo);
    QTest::mouseClick(w.cmd(1), Qt::LeftButton);
    EXPECT_FALSE(lista);
    EXPECT_EQ(vistas(), QStringList{tercio::strTituloAdministracion() + QLatin1Char('|') + mensaje(1)});
    EXPECT_FALSE(w.isVisible());
}

// A province typed as its code is saved with its name and code.
TEST_F(FArrendamiento, ARentalWithItsProvinceTypedAsACodeIsSaved)
{
    F_ARRENDAMIENTO w;
    preparar(w, true);
    abrir(w);
    escribir(w.Txt(8), QStringLiteral("48"));
    salir();
    // Exactly the free amount, so no offer of a further rental comes between the click and the
    // checks.
    importe(w, QStringLiteral("600"));
    QTest::mouseClick(w.cmd(0), Qt::LeftButton);
    EXPECT_TRUE(vistas().isEmpty()) << vistas().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(w.isVisible());
    // The prepared rental had only the name, so the stored 48 shows that the code typed into the
    // box reached the row.
    EXPECT_EQ(filas(QStringLiteral("SELECT PROVINCIA, PROVINCIA_COD FROM ARRENDAMIENTO WHERE COD_ARREN = 13")),
              (recordstest::Rows{{QStringLiteral("ORVALIA"), QStringLiteral("48")}}));
}

// Saves a picture of the window on stored rental 12 in each language and checks only that saving
// succeeded; the picture is not compared with anything.
TEST_F(FArrendamiento, Pictures)
{
    for (const char* idioma : {"C", "E"}) {
        F_ARRENDAMIENTO w;
        // Set before the window is filled and shown, so that it opens in that language.
        w.strIdioma = QString::fromLatin1(idioma);
        preparar(w, false, 12);
        abrir(w);
        EXPECT_TRUE(kvtest::saveScreen(w, QStringLiteral("F_ARRENDAMIENTO_") + QString::fromLatin1(idioma)));
    }
}

} // namespace
