// The declared-party list: its rows and positioning, delete with the operation's rentals, the
// rentals of an operation, the way back, the change of an operation's tax id with the
// placeholder follow-up, and the duplicate-key marks cleared once their cause is gone.
#include "ListasFixture.h"

#include "F_ARRENDAMIENTO_LISTAS.h"
#include "F_DECLARADO.h"
#include "F_DECLARADO_LISTA.h"
#include "F_DECLARANTE_LISTA.h"
#include "Screens.h"
#include "clsDeclarado.h"
#include "frmListaOrdenar.h"
#include "platform/MsgBox.h"

#include <QLabel>
#include <QPushButton>

using namespace liststest;
using tercio::F_DECLARADO_LISTA;

namespace {

// Drives the declared-party list of filer kDec through its own command handlers. A test prepares
// rows with SQL, opens the list with abrir, picks a row with elegirOperacion and calls cmd_Click;
// it then compares the stored rows, the locks in m_redListas, the message boxes and the current
// selection. The filer's lock is already held when a test starts, because this list inherits it
// from the filer list instead of taking it.
class DeclaredPartyList : public ListasFixture {
protected:
    void SetUp() override
    {
        ListasFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // tested here; otherwise the lock below would be asked for on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The visit began at the filer list, which locked the filer.
        ASSERT_TRUE(m_redListas->booBloquear(QStringLiteral("DECLARANTE"), kDec));
        // Only the record of calls is emptied. The lock itself stays held, and llamadas then shows
        // just what the list under test does.
        m_redListas->llamadas.clear();
    }
    // Opens the filer's declared-party list, positioned on an operation when one is given.
    F_DECLARADO_LISTA* abrir(std::int32_t codOper = 0)
    {
        auto ddo = kv::Collection::create();
        tercio::clsDeclarado c;
        if (codOper > 0) {
            // The tax id and representative code are read at the time of opening, not assumed, so
            // the helper still finds an operation whose key a test has just rewritten, as the
            // placeholder test does with operation 5.
            const QString nif = valor(QStringLiteral("SELECT NIF FROM DECLARADO WHERE COD_OPER = %1").arg(codOper));
            const QString rep = valor(QStringLiteral("SELECT COD_REP FROM DECLARADO WHERE COD_OPER = %1").arg(codOper));
            (void)c.booBAS_MEM(ddo, registroDeclarante(kDec), nif, rep, codOper, false);
        } else {
            (void)c.booNUEVO(ddo);
        }
        // The last argument asks the list to position itself: abrir(3) passes true, abrir() passes
        // false with a blank record. Zero therefore means no operation, and real numbers must be
        // positive.
        m_mdi->ListaDeclarados(registroDeclarante(kDec), ddo, codOper > 0);
        asentar();
        return abierta<F_DECLARADO_LISTA>();
    }
    // A failed ASSERT leaves this helper only, and the calling test goes on with whatever row is
    // current. The message therefore prints all listed operation numbers and the current row, to
    // explain the failures that may follow.
    static void elegirOperacion(F_DECLARADO_LISTA& w, std::int32_t codOper)
    {
        elegir(w, QStringLiteral("COD_OPER"), QString::number(codOper));
        ASSERT_EQ(seleccionado(w, QStringLiteral("COD_OPER")), QString::number(codOper))
            << columna(w, QStringLiteral("COD_OPER")).join(QLatin1Char(',')).toStdString() << " actual "
            << w.lista().nucleo().lngFilaActual;
    }
    // The column name is pasted into the SQL, so campo must be a plain column name. The value
    // comes from the table and not from the list, which proves what was stored and not just what
    // is shown.
    QString claveDe(std::int32_t codOper, const char* campo) const
    {
        return valor(QStringLiteral("SELECT %1 FROM DECLARADO WHERE COD_OPER = %2").arg(QLatin1String(campo)).arg(codOper));
    }
};


TEST_F(DeclaredPartyList, ListsTheFilersOperationsAndOpensOnTheOneAsked)
{
    F_DECLARADO_LISTA* w = abrir(3);
    ASSERT_NE(w, nullptr);
    // The filter names the filer alone, so the count of 5 below is the filer's full set of
    // operations, even though the list was opened on operation 3.
    EXPECT_EQ(w->lista().strSQLWhere(), QStringLiteral("NIF_DEC ='22222222J'"));
    EXPECT_EQ(w->lista().lngNumRegistros(), 5);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("3"));
    EXPECT_EQ(w->LblDat(0)->text(), tercio::strObtenerMensaje(QStringLiteral("GRP"), 2, QStringLiteral("C")));
    EXPECT_EQ(w->LblDat(1)->text(), kDec);
    EXPECT_EQ(w->LblDat(2)->text(), QStringLiteral("ZUBIRI ETXEA SL"));
    EXPECT_EQ(w->lista().strNumRegistros(), mensaje(62).trimmed());
    // The handler is called directly, so the print titles can be checked without printing. It
    // joins the group label, the tax id and the name with two blanks between them.
    w->lista().BeforePrint();
    EXPECT_EQ(w->lista().strSubTituloImpresion, w->LblDat(0)->text() + QStringLiteral("  22222222J  ZUBIRI ETXEA SL"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaredPartyList, AFilerWithoutOperationsLeavesNewAndExit)
{
    auto ddo = kv::Collection::create();
    (void)tercio::clsDeclarado().booNUEVO(ddo);
    // abrir is tied to kDec, so this test opens the list itself, for the filer that has no
    // operations.
    m_mdi->ListaDeclarados(registroDeclarante(kDec2), ddo, false);
    asentar();
    F_DECLARADO_LISTA* w = abierta<F_DECLARADO_LISTA>();
    ASSERT_NE(w, nullptr);
    for (int i : {1, 2, 3, 6}) {
        EXPECT_FALSE(w->cmd(i)->isEnabled()) << i;
        // Calling the handler goes past the disabled button. The commands must also do nothing by
        // themselves when there is no current row, and the box count at the end shows that they
        // asked and reported nothing.
        w->cmd_Click(i);
    }
    EXPECT_TRUE(w->cmd(0)->isEnabled());
    EXPECT_TRUE(w->cmd(4)->isEnabled());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaredPartyList, DeleteAsksPan11OrPan12AndTakesTheRentalsWithTheOperation)
{
    F_DECLARADO_LISTA* w = abrir(2);
    ASSERT_NE(w, nullptr);
    // The answer must be queued before the click, because the question is asked and answered
    // inside cmd_Click.
    kvtest::boxes().pushAnswer(platform::vbNo);
    w->cmd_Click(2);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, mensaje(11));
    EXPECT_EQ(kvtest::boxes().last().title, mensaje(10));
    // After a No the table is read, since the row must still be stored and not merely still be
    // listed.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO WHERE COD_OPER = 2")), 1);

    kvtest::boxes().clear();
    elegirOperacion(*w, 1);
    kvtest::boxes().pushAnswer(platform::vbYes);
    w->cmd_Click(2);
    EXPECT_EQ(mensajes(), QStringList{mensaje(12)});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO WHERE COD_OPER = 1")), 0);
    // Rental 3 is the one that must survive: the delete takes the rentals of operation 1 and
    // leaves the rest of the table alone.
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_ARREN FROM ARRENDAMIENTO")), (recordstest::Rows{{"3"}}));
    // The person row stays because operation 3 is also for 44444444A; removing it with operation 1
    // would leave that operation without its name.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '44444444A'")), 1);
    EXPECT_EQ(w->lista().lngNumRegistros(), 4);
    // One of five rows is gone, and the list must still have a current row, or the next command
    // would have nothing to act on.
    EXPECT_FALSE(seleccionado(*w, QStringLiteral("COD_OPER")).isEmpty());
}

TEST_F(DeclaredPartyList, RentalsOnlyForRentalOperationsOfTheYear)
{
    // This runs before abrir so that the rows the list loads already carry the 2009 accrual.
    ejecutar(QStringLiteral("UPDATE DECLARADO SET EJ_DEVENGO = 2009 WHERE COD_OPER = 2"));
    F_DECLARADO_LISTA* w = abrir();
    ASSERT_NE(w, nullptr);
    // Key A, type N, and a 2009 accrual are refused.
    for (std::int32_t op : {3, 5, 2}) {
        SCOPED_TRACE(op);
        // Without this the second pass would find two boxes, and the check for exactly one would
        // stop the test.
        kvtest::boxes().clear();
        elegirOperacion(*w, op);
        w->cmd_Click(6);
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, mensaje(39));
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
        EXPECT_EQ(kvtest::boxes().last().title, tercio::strTituloAdministracion());
        // The pointers are compared, so a list that closed and opened again would fail as well.
        EXPECT_EQ(abierta<F_DECLARADO_LISTA>(), w);
    }
    kvtest::boxes().clear();
    elegirOperacion(*w, 1);
    w->cmd_Click(6);
    asentar();
    auto* arr = abierta<tercio::F_ARRENDAMIENTO_DDO_LISTA>();
    ASSERT_NE(arr, nullptr);
    // The rental list takes the place of the declared-party list; the two are not open side by
    // side.
    EXPECT_EQ(listasAbiertas(), 1);
    EXPECT_EQ(arr->LblDat(4)->text(), QStringLiteral("44444444A"));
    // The lock survives the change of window: the filer stays reserved while its rentals are on
    // screen.
    EXPECT_EQ(m_redListas->mios(), QStringList{QStringLiteral("DECLARANTE=") + kDec});
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaredPartyList, ExitReturnsToTheFilerListOnTheFilerAndAnyCloseEndsTheLock)
{
    F_DECLARADO_LISTA* w = abrir();
    ASSERT_NE(w, nullptr);
    w->cmd_Click(4);
    asentar();
    auto* filers = abierta<tercio::F_DECLARANTE_LISTA>();
    ASSERT_NE(filers, nullptr);
    EXPECT_EQ(listasAbiertas(), 1);
    EXPECT_EQ(seleccionado(*filers, QStringLiteral("C010_NIF")), kDec);
    // Going back to the filer list ends the visit, so the lock must be gone by now, unlike on the
    // way to the rentals.
    EXPECT_TRUE(m_redListas->mios().isEmpty());

    // Closed from its close box, the declared-party list lets the lock go too.
    m_mdi->areaMdi()->closeAllSubWindows();
    asentar();
    // The exit above released the lock. It is taken again so that finding none after the close
    // really shows a release.
    ASSERT_TRUE(m_redListas->booBloquear(QStringLiteral("DECLARANTE"), kDec));
    w = abrir();
    ASSERT_NE(w, nullptr);
    // The parent is the MDI subwindow, and closing that one is what the close box does; no command
    // of the list runs.
    qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
    asentar();
    EXPECT_EQ(listasAbiertas(), 0);
    EXPECT_TRUE(m_redListas->mios().isEmpty());
}

TEST_F(DeclaredPartyList, ChangeOfTaxIdChecksNationallyOnlyAtHome)
{
    // Gives a second operation, besides 4, for which an incorrect tax id is admitted. It is
    // written before the list loads its rows.
    ejecutar(QStringLiteral("UPDATE DECLARADO SET PROVINCIA_PAIS_COD = '99ES' WHERE COD_OPER = 2"));
    QList<tercio::F_NIF> vistos;
    tercio::componentes().crearModNifPrivada = [&] {
        // The callback runs in place of the change window. It never sets booModificado, so the
        // list takes all three changes as cancelled.
        return std::make_unique<CambioNif>([&](CambioNif& c) {
            // A copy is kept because the factory hands the object over as a unique_ptr, and the
            // test must not read it once the click has returned.
            vistos << c.frmNif;
            // Exclusive use of the database must already be in force when the change starts, and
            // line by line below it must be shared again after each click.
            EXPECT_TRUE(m_redListas->exclusivo);
            EXPECT_EQ(registroDeclarante(kDec)->count(),
                      c.Datos->collection(QStringLiteral("DECLARANTE"))->count());
        });
    };
    F_DECLARADO_LISTA* w = abrir();
    ASSERT_NE(w, nullptr);
    struct Caso {
        std::int32_t op;
        bool admitir;
    };
    for (const Caso& c : {Caso{4, true}, Caso{2, true}, Caso{1, false}}) {
        elegirOperacion(*w, c.op);
        espiar(*w);
        // Reset after the row has been chosen, so that only rows shown by the command itself are
        // counted.
        m_filasMostradas = 0;
        w->cmd_Click(3);
        // Cancelled: no reload, shared access again.
        EXPECT_EQ(m_filasMostradas, 0);
        EXPECT_FALSE(m_redListas->exclusivo);
    }
    // Fatal on purpose: at(i) below needs three entries, one for each click.
    ASSERT_EQ(vistos.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const tercio::F_NIF& f = vistos.at(i);
        // The first two entries come from operations 4 and 2, the last from operation 1. The two
        // flags are opposites here: where an incorrect tax id is not admitted, it is formatted.
        EXPECT_EQ(f.booAdmitirNifIncorrecto, i < 2);
        EXPECT_EQ(f.booFormatearNifIncorrecto, i == 2);
        EXPECT_EQ(f.strTabla, QStringLiteral("DECLARADO"));
        EXPECT_EQ(f.strCampo, QStringLiteral("NIF"));
        EXPECT_EQ(f.strcampoOpcional, QStringLiteral("COD_OPER"));
        EXPECT_EQ(f.strCampoMarcaError, QStringLiteral("MARCA"));
        EXPECT_EQ(vb::CStr(f.varValorErrorNif), QStringLiteral("*"));
        EXPECT_EQ(f.strMensajeDup, mensaje(14));
        EXPECT_EQ(f.strMensajeProhibido, mensaje(15));
        // The filer's own tax id is never a party's.
        EXPECT_EQ(f.colNifsProhibidos, (QList<QPair<QString, QString>>{{kDec, mensaje(15)}}));
    }
    EXPECT_EQ(vistos.at(0).strNif, QStringLiteral("X1234567Z"));
    // The optional field and its value narrow the change to a single operation; the next test uses
    // this value in its WHERE clause.
    EXPECT_EQ(vb::CStr(vistos.at(0).varValorOpcional), QStringLiteral("4"));
}

TEST_F(DeclaredPartyList, ChangeOfTaxIdOfOneOperationPositionsOnTheNewTaxId)
{
    // Two operations share 44444444A: only operation 3 changes.
    tercio::componentes().crearModNifPrivada = [&] {
        // Plays an accepted change: the rows are written first, then booModificado and the new
        // strNif report it. With booModificado left false the list would treat it as cancelled and
        // keep its old rows.
        return std::make_unique<CambioNif>([&](CambioNif& c) {
            ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('66666666Q', 'BASOA ENE');"
                                    "UPDATE DECLARADO SET NIF = '66666666Q' WHERE COD_OPER = %1")
                         .arg(vb::CStr(c.frmNif.varValorOpcional)));
            c.frmNif.booModificado = true;
            c.frmNif.strNif = QStringLiteral("66666666Q");
        });
    };
    F_DECLARADO_LISTA* w = abrir(3);
    ASSERT_NE(w, nullptr);
    w->cmd_Click(3);
    // The list has to look for the new tax id with operation 3. The old pair, 44444444A with 3, no
    // longer matches a stored row.
    EXPECT_EQ(seleccionado(*w, QStringLiteral("NIF")), QStringLiteral("66666666Q"));
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("3"));
    EXPECT_EQ(claveDe(1, "NIF"), QStringLiteral("44444444A"));
    EXPECT_FALSE(m_redListas->exclusivo);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaredPartyList, PlaceholderTaxIdFollowUp)
{
    // The last two fields are the expected end state: the name in PERSONAS and what remains in
    // NOMBRE_REP. For 77777777B the name ETXEBERRIA ANE moves to the person and NOMBRE_REP is
    // emptied; for 55555555K both names stay where they were.
    struct Caso {
        const char* nuevo;
        bool existente;
        const char* nombrePersona;
        const char* nombreRep;
    };
    // A new person takes the represented party's name; an existing one keeps its own.
    for (const Caso& c : {Caso{"77777777B", false, "ETXEBERRIA ANE", ""},
                          Caso{"55555555K", true, "BERRIO OTXOA IKER", "ETXEBERRIA ANE"}}) {
        SCOPED_TRACE(c.nuevo);
        // Each pass starts again from the placeholder, since the previous one left operation 5
        // with another tax id and representative code 0.
        ejecutar(QStringLiteral("UPDATE DECLARADO SET NIF = 'X0000000T', COD_REP = '2', NOMBRE_REP = 'ETXEBERRIA ANE'"
                                " WHERE COD_OPER = 5"));
        tercio::F_NIF visto;
        tercio::componentes().crearModNifPrivada = [&] {
            return std::make_unique<CambioNif>([&](CambioNif& m) {
                visto = m.frmNif;
                // Only the new tax id needs a person row. Its name is left blank, so that the
                // follow-up has something to fill in.
                if (!c.existente)
                    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('%1', '')").arg(QLatin1String(c.nuevo)));
                ejecutar(QStringLiteral("UPDATE DECLARADO SET NIF = '%1' WHERE COD_OPER = 5").arg(QLatin1String(c.nuevo)));
                m.frmNif.booModificado = true;
                m.frmNif.booNifNuevoExistente = c.existente;
                m.frmNif.strNif = QLatin1String(c.nuevo);
            });
        };
        F_DECLARADO_LISTA* w = abrir(5);
        ASSERT_NE(w, nullptr);
        w->cmd_Click(3);
        // The representative's tax id cannot become the party's.
        EXPECT_TRUE(visto.colNifsProhibidos.contains(qMakePair(QStringLiteral("44444444A"), mensaje(91))));
        // The code was 2 before the click and ends as 0 in both cases. The list must therefore
        // reposition with 0, as checked further down; searching with 2 would miss the row.
        EXPECT_EQ(claveDe(5, "COD_REP"), QStringLiteral("0"));
        EXPECT_EQ(claveDe(5, "NOMBRE_REP"), QLatin1String(c.nombreRep));
        EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '%1'").arg(QLatin1String(c.nuevo))),
                  QLatin1String(c.nombrePersona));
        EXPECT_EQ(seleccionado(*w, QStringLiteral("NIF")), QLatin1String(c.nuevo));
        EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_REP")), QStringLiteral("0"));
        EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("5"));
        EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
        // The window is closed before the next pass so that abierta finds the newly opened list
        // and not this one.
        m_mdi->areaMdi()->closeAllSubWindows();
        asentar();
    }
}

TEST_F(DeclaredPartyList, ChangeOfTaxIdWithAnotherCopyRunningShowsPan7)
{
    m_redListas->otraCopia = true;
    int objetos = 0;
    tercio::componentes().crearModNifPrivada = [&] {
        ++objetos;
        return std::make_unique<CambioNif>([](CambioNif&) {});
    };
    F_DECLARADO_LISTA* w = abrir(4);
    ASSERT_NE(w, nullptr);
    espiar(*w);
    w->cmd_Click(3);
    EXPECT_EQ(mensajes(), QStringList{mensaje(7)});
    EXPECT_EQ(kvtest::boxes().last().title, tercio::strTituloAdministracion());
    // The other copy is detected before the change object is made, so the factory is never called.
    EXPECT_EQ(objetos, 0);
    // Unlike a cancelled change, this refusal reloads the rows and then returns to operation 4.
    EXPECT_GT(m_filasMostradas, 0);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("4"));
}

TEST_F(DeclaredPartyList, DuplicateKeyMarksClearWhenTheirCauseIsGone)
{
    // Operations 6 and 7 share party, key, type and representative code: both marked. Operation
    // 8 shares them too but has no province or country, so it still fails.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('66666666Q', 'BASOA LOPEZ ENE'), ('77777777B', 'ALDAI ETXEA SA');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, PROVINCIA_PAIS_COD, PROVINCIA_PAIS,"
        " CLAVE_OPER, TIPO_OPER, IMPORTE_OPER, EJ_DEVENGO, MARCA) VALUES"
        " (6, '22222222J', '66666666Q', '', '0', '48', 'ORVALIA', 'B', 'N', 5000, 0, 'D'),"
        " (7, '22222222J', '66666666Q', '', '0', '48', 'ORVALIA', 'B', 'N', 6000, 0, 'D'),"
        " (8, '22222222J', '77777777B', '', '0', '', '', 'B', 'N', 7000, 0, 'D'),"
        " (9, '22222222J', '77777777B', '', '0', '48', 'ORVALIA', 'B', 'N', 7000, 0, 'D');"));
    F_DECLARADO_LISTA* w = abrir(6);
    ASSERT_NE(w, nullptr);
    kvtest::boxes().pushAnswer(platform::vbYes);
    w->cmd_Click(2);
    // With 6 deleted, 7 is the only one left with its key and has its province, so nothing keeps
    // it marked.
    EXPECT_EQ(claveDe(7, "MARCA"), QString());
    // Deleting 9 leaves 8 alone with its key, but 8 still fails: its mark stays.
    elegirOperacion(*w, 9);
    kvtest::boxes().pushAnswer(platform::vbYes);
    w->cmd_Click(2);
    EXPECT_EQ(claveDe(8, "MARCA"), QStringLiteral("D"));
    EXPECT_EQ(mensajes(), (QStringList{mensaje(11), mensaje(11)}));
}

TEST_F(DeclaredPartyList, NewAcceptedSelectsTheNumberItsSaveGaveAndAClosedEditLeavesTheList)
{
    F_DECLARADO_LISTA* w = abrir(2);
    ASSERT_NE(w, nullptr);
    // Closed from its title bar: no reload, the selection stays.
    espiar(*w);
    // Starts as true, so the false expected below also proves that the edit window opened and the
    // callback ran.
    bool alta = true;
    alAbrirse<tercio::F_DECLARADO>([&](tercio::F_DECLARADO& e) {
        alta = e.booAlta;
        e.close();
    });
    w->cmd_Click(1);
    EXPECT_FALSE(alta);
    EXPECT_EQ(m_filasMostradas, 0);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("2"));

    alAbrirse<tercio::F_DECLARADO>([&](tercio::F_DECLARADO& e) {
        alta = e.booAlta;
        // The window stores operation 12 and hands it back.
        ejecutar(QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, PROVINCIA_PAIS_COD, CLAVE_OPER,"
                                " TIPO_OPER, IMPORTE_OPER, EJ_DEVENGO) VALUES"
                                " (12, '22222222J', '55555555K', '0', '48', 'A', 'N', 9000, 0)"));
        // The record is read back after the insert, so it carries the stored number 12 that the
        // list must select.
        auto grabado = kv::Collection::create();
        (void)tercio::clsDeclarado().booBAS_MEM(grabado, registroDeclarante(kDec), QStringLiteral("55555555K"),
                                                QStringLiteral("0"), 12, true);
        e.DatosGrabados = kv::Collection::create();
        e.DatosGrabados->add(grabado, QStringLiteral("DECLARADO"));
        // The list acts on DatosGrabados only for an accepted edit, so both are set before close;
        // a bare close, as above, counts as cancelled.
        e.booAceptar = true;
        e.close();
    });
    w->cmd_Click(0);
    EXPECT_TRUE(alta);
    EXPECT_EQ(w->lista().lngNumRegistros(), 6);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("COD_OPER")), QStringLiteral("12"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The list keeps the stored tax id as a hidden key beside the tax id it shows: the sort dialog
// offers the shown one alone, once, in either language.
TEST_F(DeclaredPartyList, SortDialogOffersTheTaxIdOnce)
{
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        SCOPED_TRACE(idioma.toStdString());
        m_mdi->setStrIdioma(idioma);
        F_DECLARADO_LISTA* w = abrir(1);
        ASSERT_NE(w, nullptr);
        QStringList ofrecidos;
        w->lista().mostrarOrdenar = [&](listctl::frmListaOrdenar& d) {
            // Both sides of the dialog are joined, the fields on offer and those already in the
            // order, because a second tax id could turn up in either.
            ofrecidos = d.textos(d.lvCampos()) + d.textos(d.lvOrden());
            EXPECT_TRUE(kvtest::saveScreen(d, QStringLiteral("frmListaOrdenar_declarados")
                                                  + (idioma == QLatin1String("E") ? QStringLiteral("_eus") : QString())));
            d.cmdOrdenar_Click(1);
        };
        w->lista().cmdOrden_Click();
        const QString nif = idioma == QLatin1String("E") ? QStringLiteral("IFZ") : QStringLiteral("NIF");
        EXPECT_EQ(ofrecidos.count(nif), 1) << ofrecidos.join(QLatin1Char('|')).toStdString();
        // The total is checked too, so an extra field under some other caption would also fail.
        EXPECT_EQ(ofrecidos.size(), 6) << ofrecidos.join(QLatin1Char('|')).toStdString();
        m_mdi->areaMdi()->closeAllSubWindows();
        asentar();
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaredPartyList, Pictures)
{
    // Gives the picture one marked row.
    ejecutar(QStringLiteral("UPDATE DECLARADO SET MARCA = '*' WHERE COD_OPER = 4"));
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        // The language is set before the list opens, so that the window is built in it.
        m_mdi->setStrIdioma(idioma);
        F_DECLARADO_LISTA* w = abrir(1);
        ASSERT_NE(w, nullptr);
        w->parentWidget()->resize(w->parentWidget()->sizeHint());
        // The suffix keeps the second language from overwriting the first picture.
        EXPECT_TRUE(kvtest::saveScreen(
            *w, QStringLiteral("F_DECLARADO_LISTA") + (idioma == QLatin1String("E") ? QStringLiteral("_eus") : QString())));
        m_mdi->areaMdi()->closeAllSubWindows();
        asentar();
    }
}

} // namespace
