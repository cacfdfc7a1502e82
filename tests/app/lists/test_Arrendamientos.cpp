// The rentals: the picker of a new rental's declared operation, the filer's rental list and the
// rental list of one operation with its total and maximum.
#include "ListasFixture.h"

#include "F_ARRENDAMIENTO.h"
#include "F_ARRENDAMIENTO_LISTAS.h"
#include "F_DECLARADO_ARREN_LISTA.h"
#include "F_DECLARADO_LISTA.h"
#include "F_DECLARANTE_LISTA.h"
#include "FlexGrid.h"
#include "Screens.h"
#include "clsDeclarado.h"
#include "platform/MsgBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace liststest;
using tercio::F_ARRENDAMIENTO_DDO_LISTA;
using tercio::F_ARRENDAMIENTO_DEC_LISTA;
using tercio::F_DECLARADO_ARREN_LISTA;

namespace {

// Adds two operations to the shared declaration, so the filer has five rental operations: 1 (1000,
// rented 400 + 600), 2 (500, no rentals), 4 (800, rented 100), 10 (900, no rentals) and 11 (amount
// 0). The expected lists, totals and refusals below are worked out from these rows, so changing
// one moves several tests.
class Rentals : public ListasFixture {
protected:
    void SetUp() override
    {
        ListasFixture::SetUp();
        // An ASSERT that fails in the base SetUp leaves only that function, so the failure is
        // checked here before the database is used.
        if (HasFatalFailure())
            return;
        // A national party whose tax id fails the check, and a rental operation without amount.
        ejecutar(QStringLiteral(
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, PROVINCIA_PAIS_COD, PROVINCIA_PAIS,"
            " CLAVE_OPER, TIPO_OPER, IMPORTE_OPER, EJ_DEVENGO, MARCA) VALUES"
            " (10, '22222222J', '12345678A', '', '0', '48', 'ORVALIA', 'B', 'A', 900, 0, ''),"
            " (11, '22222222J', '44444444A', '', '0', '48', 'ORVALIA', 'B', 'A', 0, 2010, '');"));
        // Holds the filer's lock as this copy, as a visit in progress would. The exit tests depend
        // on it: going back to the filers' list must release it, going back to the declared party
        // list must keep it.
        ASSERT_TRUE(m_redListas->booBloquear(QStringLiteral("DECLARANTE"), kDec));
    }
    // The picker on a filer's record, loaded.
    std::unique_ptr<F_DECLARADO_ARREN_LISTA> picker(const QString& nif = kDec)
    {
        auto w = std::make_unique<F_DECLARADO_ARREN_LISTA>();
        auto ddo = kv::Collection::create();
        (void)tercio::clsDeclarado().booNUEVO(ddo);
        // Both records go in before show(), so they are there when the window loads. asentar()
        // then runs the pending events, so a caller gets a picker whose grid can be read at once.
        w->Datos->add(registroDeclarante(nif), QStringLiteral("DECLARANTE"));
        w->Datos->add(ddo, QStringLiteral("DECLARADO"));
        w->show();
        asentar();
        return w;
    }
    // The picker's row (from 1) of an operation, 0 when it is not listed.
    static int filaDe(F_DECLARADO_ARREN_LISTA& w, std::int32_t codOper)
    {
        // Items of Datos() count from 1 and run parallel to the grid's rows, so the index found
        // here can be handed straight to SeleccionarFilaGrid.
        const auto& datos = *w.controlador().Datos();
        for (int r = 1; r <= datos.count(); ++r)
            if (texto(datos.collection(r), QStringLiteral("COD_OPER")) == QString::number(codOper))
                return r;
        return 0;
    }
    static void elegirEnPicker(F_DECLARADO_ARREN_LISTA& w, std::int32_t codOper)
    {
        roza::clsControladorGrid::SeleccionarFilaGrid(w.grdDeclarados(), filaDe(w, codOper));
    }
    // The picker's answer inside the rental list's New: the operation to choose (0: cancel).
    void responderPicker(std::int32_t codOper)
    {
        // Takes the place of the modal call until TearDown or another responderPicker replaces it.
        // codOper is captured by value because the handler runs later, inside cmd_Click. Any other
        // dialog gets 0, as under the fixture's own handler.
        tercio::gfnMostrarModal() = [this, codOper](QDialog& d) {
            auto* p = qobject_cast<F_DECLARADO_ARREN_LISTA*>(&d);
            if (!p)
                return 0;
            ++m_pickers;
            // No exec() runs here, so the picker is shown and its events processed by hand; the
            // row can be chosen only once the grid is filled.
            p->show();
            QCoreApplication::processEvents();
            if (codOper == 0) {
                p->cmd_Click(1);
            } else {
                elegirEnPicker(*p, codOper);
                p->cmd_Click(0);
            }
            // The buttons have already set the dialog's result, so the caller receives what exec()
            // would have returned.
            return p->result();
        };
    }
    // Null unless exactly one window of this kind is visible, which is why the tests assert the
    // pointer before using it.
    F_ARRENDAMIENTO_DEC_LISTA* abrirDec()
    {
        auto arr = kv::Collection::create();
        m_mdi->ListaArrendamientos_Dec(registroDeclarante(kDec), arr);
        asentar();
        return abierta<F_ARRENDAMIENTO_DEC_LISTA>();
    }
    F_ARRENDAMIENTO_DDO_LISTA* abrirDdo(std::int32_t codOper)
    {
        auto ddo = kv::Collection::create();
        // The record is read by tax id as well as by operation code, so the tax id is first looked
        // up from the code.
        const QString nif = valor(QStringLiteral("SELECT NIF FROM DECLARADO WHERE COD_OPER = %1").arg(codOper));
        (void)tercio::clsDeclarado().booBAS_MEM(ddo, registroDeclarante(kDec), nif, QStringLiteral("0"), codOper, true);
        m_mdi->ListaArrendamientos_Ddo(registroDeclarante(kDec), ddo, kv::Collection::create());
        asentar();
        return abierta<F_ARRENDAMIENTO_DDO_LISTA>();
    }
    // Acts for the rental window: stores a rental of the operation and hands it back saved.
    void guardarAlquiler(std::int32_t codArren, bool* alta = nullptr, QString* operacion = nullptr)
    {
        // Call this before the click that opens the window: the click does not return until the
        // window closes, and this action is what closes it. The pointers are copied and written
        // during that wait, so the caller's variables must live until the click returns.
        alAbrirse<tercio::F_ARRENDAMIENTO>([=](tercio::F_ARRENDAMIENTO& e) {
            const auto ddo = e.Datos->collection(QStringLiteral("DECLARADO"));
            // The operation is read from the window's own record, not passed in by the test, so
            // the new row lands on whatever operation the list really handed over.
            const QString op = QString::number(
                tercio::registro::lngLeer(QStringLiteral("DECLARADO"), QStringLiteral("COD_OPER"), ddo));
            if (alta)
                *alta = e.booAlta;
            if (operacion)
                *operacion = op;
            // The row is written directly with an amount of 50, which the totals count on: 400
            // left on operation 1 becomes 450.
            ejecutar(QStringLiteral("INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, VIA)"
                                    " VALUES (%1, %2, 50, 1, 'AAA KALEA')").arg(codArren).arg(op));
            auto alquiler = kv::Collection::create();
            tercio::gobjGestorObjetos->booCrearObjeto(QStringLiteral("ARRENDAMIENTO"), alquiler);
            tercio::gobjGestorObjetos->AsignarValor(QStringLiteral("ARRENDAMIENTO"), QStringLiteral("COD_ARREN"),
                                                    std::int32_t(codArren), alquiler);
            // The list gets only the new rental's key, which is enough for it to select the row
            // after reloading. DatosGrabados and booAceptar are set before close(), since closing
            // ends the command's wait.
            e.DatosGrabados = kv::Collection::create();
            e.DatosGrabados->add(alquiler, QStringLiteral("ARRENDAMIENTO"));
            e.booAceptar = true;
            e.close();
        });
    }
    int m_pickers = 0;
};

TEST_F(Rentals, PickerListsRentalOperationsAndMarksWrongTaxIdsAtHomeOnly)
{
    auto w = picker();
    EXPECT_EQ(w->LblDat(1)->text(), kDec);
    EXPECT_EQ(w->LblDat(2)->text(), QStringLiteral("ZUBIRI ETXEA SL"));
    // Operations 3 and 5 drop out for their type N. The rest sort as BERRIO (2), DUPONT (4),
    // GARCIA with 0 and then 1000 (11, 1), and MAL NIF (10).
    QStringList ops, marcas;
    for (int r = 1; r <= w->controlador().lngFilas(); ++r) {
        ops << texto(w->controlador().Datos()->collection(r), QStringLiteral("COD_OPER"));
        marcas << w->grdDeclarados()->TextMatrix(r, 0);
    }
    // Key B, type A, year 0 or 2010, by name then amount.
    EXPECT_EQ(ops, (QStringList{"2", "4", "11", "1", "10"}));
    // The foreign party's tax id is not checked; the national one that fails is marked.
    EXPECT_EQ(marcas, (QStringList{"", "", "", "", "*"}));
    EXPECT_TRUE(w->cmd(0)->isEnabled());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Rentals, PickerRefusesAnOperationWithoutRoomAndAcceptsOneWithRoom)
{
    auto w = picker();
    // Rentals that add up to the amount, and an amount of 0: PAN 21, the window stays.
    for (std::int32_t op : {1, 11}) {
        SCOPED_TRACE(op);
        // Emptied on each turn so that the comparison sees this refusal alone: operation 1 has 400
        // + 600 against 1000, operation 11 has 0 against 0.
        kvtest::boxes().clear();
        elegirEnPicker(*w, op);
        w->cmd_Click(0);
        EXPECT_EQ(mensajes(), QStringList{mensaje(21)});
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
        EXPECT_FALSE(w->booAceptar);
        EXPECT_TRUE(w->isVisible());
    }
    kvtest::boxes().clear();
    elegirEnPicker(*w, 10);
    // Enter on the grid accepts, as the button does; a party at home with a wrong tax id can be chosen.
    QTest::keyClick(w->grdDeclarados(), Qt::Key_Return);
    EXPECT_TRUE(w->booAceptar);
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(tercio::registro::strLeer(QStringLiteral("DECLARADO"), QStringLiteral("NIF"), w->DeclaradoEscogido),
              QStringLiteral("12345678A"));
    EXPECT_EQ(tercio::registro::lngLeer(QStringLiteral("DECLARADO"), QStringLiteral("COD_OPER"), w->DeclaradoEscogido), 10);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Rentals, PickerOfAFilerWithoutRentalOperationsOffersNothing)
{
    auto w = picker(kDec2);
    EXPECT_EQ(w->controlador().lngFilas(), 0);
    EXPECT_FALSE(w->cmd(0)->isEnabled());
    // Calling the handler directly goes past the disabled button, so this checks that accepting
    // with no row does nothing by itself, without a message.
    w->cmd_Click(0);
    EXPECT_FALSE(w->booAceptar);
    w->cmd_Click(1);
    EXPECT_FALSE(w->booAceptar);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Rentals, FilersRentalListNewGoesThroughThePickerToTheRentalWindow)
{
    F_ARRENDAMIENTO_DEC_LISTA* w = abrirDec();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lista().strSQLWhere(), QStringLiteral("NIF_DEC = '22222222J'"));
    EXPECT_EQ(columna(*w, QStringLiteral("COD_ARREN")), (QStringList{"3", "1", "2"}));
    EXPECT_FALSE(w->cmd(3)->isVisible());

    // The picker closed without a choice: no rental window, no reload.
    responderPicker(0);
    // Installed after the list has loaded, so the count starts at 0 and any later reload would
    // raise it.
    espiar(*w);
    w->cmd_Click(0);
    EXPECT_EQ(m_pickers, 1);
    EXPECT_EQ(m_filasMostradas, 0);

    // A full operation is refused in the picker; a free one leads to a new rental of it.
    responderPicker(2);
    bool alta = false;
    QString operacion;
    guardarAlquiler(7, &alta, &operacion);
    w->cmd_Click(0);
    EXPECT_TRUE(alta);
    EXPECT_EQ(operacion, QStringLiteral("2"));
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_ARREN")), QStringLiteral("7"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Rentals, FilersRentalListModifiesDeletesAndGoesBack)
{
    F_ARRENDAMIENTO_DEC_LISTA* w = abrirDec();
    ASSERT_NE(w, nullptr);
    elegir(*w, QStringLiteral("COD_ARREN"), QStringLiteral("2"));
    bool modificar = true;
    // Capturing by reference works because cmd_Click(1) waits for the window. Closing it without
    // booAceptar is a cancel, so the rental stays as it was.
    alAbrirse<tercio::F_ARRENDAMIENTO>([&](tercio::F_ARRENDAMIENTO& e) {
        modificar = !e.booAlta
            && tercio::registro::lngLeer(QStringLiteral("ARRENDAMIENTO"), QStringLiteral("COD_ARREN"),
                                         e.Datos->collection(QStringLiteral("ARRENDAMIENTO")))
                == 2;
        e.close();
    });
    w->cmd_Click(1);
    EXPECT_TRUE(modificar);

    // The answer is queued before the click because the question is asked and answered inside it.
    kvtest::boxes().pushAnswer(platform::vbYes);
    w->cmd_Click(2);
    EXPECT_EQ(mensajes(), QStringList{mensaje(20)});
    EXPECT_EQ(kvtest::boxes().last().title, mensaje(19));
    // Only rental 2 goes; its sibling 1 and the operation they both belong to remain.
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_ARREN FROM ARRENDAMIENTO ORDER BY 1")), (recordstest::Rows{{"1"}, {"3"}}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO WHERE COD_OPER = 1")), 1);
    EXPECT_EQ(w->lista().lngNumRegistros(), 2);

    // Exit is button 4 in this list, where button 3 is hidden; in the list of one operation it is
    // button 3.
    w->cmd_Click(4);
    asentar();
    auto* filers = abierta<tercio::F_DECLARANTE_LISTA>();
    ASSERT_NE(filers, nullptr);
    EXPECT_EQ(listasAbiertas(), 1);
    EXPECT_EQ(seleccionado(*filers, QStringLiteral("C010_NIF")), kDec);
    EXPECT_TRUE(m_redListas->mios().isEmpty());
}

TEST_F(Rentals, OperationsRentalListShowsTotalAndMaximumAndRefusesNewWhenFull)
{
    F_ARRENDAMIENTO_DDO_LISTA* w = abrirDdo(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lista().strSQLWhere(), QStringLiteral("COD_OPER = 1"));
    EXPECT_EQ(w->LblDat(4)->text(), QStringLiteral("44444444A"));
    EXPECT_EQ(w->LblDat(5)->text(), QStringLiteral("GARCIA LOPEZ ANE"));
    // Field 1 is the total and field 2 the maximum: 400 + 600 against the operation's 1000.
    EXPECT_EQ(w->txt1(1)->text(), w->txt1(2)->text());
    EXPECT_EQ(w->txt1(2)->text(), QStringLiteral("1.000,00"));
    // Total equal to the maximum: New is refused, Modify and Delete still work.
    w->cmd_Click(0);
    EXPECT_EQ(mensajes(), QStringList{mensaje(21)});
    EXPECT_EQ(edicion<tercio::F_ARRENDAMIENTO>(), nullptr);
    kvtest::boxes().clear();
    elegir(*w, QStringLiteral("COD_ARREN"), QStringLiteral("2"));
    kvtest::boxes().pushAnswer(platform::vbYes);
    w->cmd_Click(2);
    EXPECT_EQ(mensajes(), QStringList{mensaje(20)});
    // Deleting the rental of 600 leaves 400 and must not touch the maximum, which comes from the
    // operation.
    EXPECT_EQ(w->txt1(1)->text(), QStringLiteral("400,00"));
    EXPECT_EQ(w->txt1(2)->text(), QStringLiteral("1.000,00"));

    // With room, New opens a new rental of this operation and the total follows the save.
    kvtest::boxes().clear();
    bool alta = false;
    QString operacion;
    guardarAlquiler(8, &alta, &operacion);
    w->cmd_Click(0);
    EXPECT_TRUE(alta);
    EXPECT_EQ(operacion, QStringLiteral("1"));
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_ARREN")), QStringLiteral("8"));
    EXPECT_EQ(w->txt1(1)->text(), QStringLiteral("450,00"));
    // The print hook is called directly, so the subtitle and the totals column can be checked
    // without printing.
    w->lista().BeforePrint();
    EXPECT_EQ(w->lista().strSubTituloImpresion, w->LblDat(0)->text() + QStringLiteral("  22222222J  ZUBIRI ETXEA SL ")
                                                    + w->LblDat(3)->text() + QStringLiteral("  44444444A"));
    EXPECT_EQ(w->lista().colTotalesImpresion->text(1), QStringLiteral("IMPORTE_OPER"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Rentals, OperationsRentalListWithoutRentalsAndItsHints)
{
    F_ARRENDAMIENTO_DDO_LISTA* w = abrirDdo(2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txt1(1)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->txt1(2)->text(), QStringLiteral("500,00"));
    EXPECT_FALSE(w->cmd(1)->isEnabled());
    EXPECT_FALSE(w->cmd(2)->isEnabled());
    // The first window must be gone before the next opens: with two of the same kind visible,
    // abierta() would return null.
    m_mdi->areaMdi()->closeAllSubWindows();
    asentar();
    // Hints at the foot, on a list with rows.
    w = abrirDdo(1);
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    for (int i : {0, 3}) {
        w->cmd(i)->setFocus();
        QCoreApplication::processEvents();
        // Button i shows message 48 + i, so 0 gives 48 and 3 gives 51; the list itself shows 47.
        EXPECT_EQ(w->Lbl(4)->text(), mensaje(48 + i)) << i;
    }
    w->lista().lsvLista()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Lbl(4)->text(), mensaje(47));
}

TEST_F(Rentals, OperationsRentalListExitReopensTheDeclaredPartyListOnTheOperation)
{
    F_ARRENDAMIENTO_DDO_LISTA* w = abrirDdo(4);
    ASSERT_NE(w, nullptr);
    w->cmd_Click(3);
    asentar();
    auto* ddo = abierta<tercio::F_DECLARADO_LISTA>();
    ASSERT_NE(ddo, nullptr);
    // One open list means the rental list closed itself when the declared party list opened.
    EXPECT_EQ(listasAbiertas(), 1);
    EXPECT_TRUE(ddo->booSeleccionar);
    EXPECT_EQ(seleccionado(*ddo, QStringLiteral("COD_OPER")), QStringLiteral("4"));
    // The visit goes on: the filer's lock stays.
    EXPECT_EQ(m_redListas->mios(), QStringList{QStringLiteral("DECLARANTE=") + kDec});
}

TEST_F(Rentals, Pictures)
{
    {
        auto p = picker();
        elegirEnPicker(*p, 10);
        EXPECT_TRUE(kvtest::saveScreen(*p, QStringLiteral("F_DECLARADO_ARREN_LISTA")));
    }
    F_ARRENDAMIENTO_DEC_LISTA* dec = abrirDec();
    ASSERT_NE(dec, nullptr);
    // The parent is the MDI subwindow that frames the list, so it is the one to resize for a
    // picture at the natural size.
    dec->parentWidget()->resize(dec->parentWidget()->sizeHint());
    EXPECT_TRUE(kvtest::saveScreen(*dec, QStringLiteral("F_ARRENDAMIENTO_DEC_LISTA")));
    m_mdi->areaMdi()->closeAllSubWindows();
    asentar();
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        // Set before the window opens, so that it is built in this language. Each turn closes its
        // window, or abrirDdo() would find two on the next.
        m_mdi->setStrIdioma(idioma);
        F_ARRENDAMIENTO_DDO_LISTA* ddo = abrirDdo(1);
        ASSERT_NE(ddo, nullptr);
        ddo->parentWidget()->resize(ddo->parentWidget()->sizeHint());
        EXPECT_TRUE(kvtest::saveScreen(*ddo, QStringLiteral("F_ARRENDAMIENTO_DDO_LISTA")
                                                 + (idioma == QLatin1String("E") ? QStringLiteral("_eus") : QString())));
        m_mdi->areaMdi()->closeAllSubWindows();
        asentar();
    }
}

} // namespace
