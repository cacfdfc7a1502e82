// The filer list: rows and marks, the commands under the filer's lock, the way to the declared
// parties and back, the change of tax id and the attached documents.
#include "ListasFixture.h"

#include "F_DECLARADO_LISTA.h"
#include "F_ARRENDAMIENTO_LISTAS.h"
#include "F_DECLARANTE.h"
#include "F_DECLARANTE_LISTA.h"
#include "Screens.h"
#include "KUN_FIC.h"
#include "TERCIO_MAIN_Inicio.h"
#include "platform/MsgBox.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace liststest;
using tercio::F_DECLARANTE_LISTA;

namespace {

// Drives the filer list through its own command handlers. Unlike the declared-party tests, these
// start with no lock held: a command on a filer takes the lock itself, works, and releases it
// before it returns, except when it leads on to another list of the same filer, which then keeps
// it. The tests look at the locks during and after a command, and at the stored rows, the message
// boxes and the selection.
class FilerList : public ListasFixture {
protected:
    // Opens the filer list from the main window, as the menu does; with a filer, positioned on it.
    F_DECLARANTE_LISTA* abrir(const QString& nif = QString())
    {
        // No tax id, null or empty, opens the list on a blank record without positioning;
        // otherwise the filer's record is passed and the second argument asks for its row.
        m_mdi->ListaDeclarantes(nif.isEmpty() ? registroDeclarante(QString()) : registroDeclarante(nif), !nif.isEmpty());
        asentar();
        return abierta<F_DECLARANTE_LISTA>();
    }
};

TEST_F(FilerList, ListsFilersByNameAndMarksAnyNonBlankMark)
{
    // The names are chosen so that order by name differs from order by tax id, which would put
    // ZUBIRI first and ALDAI last. The person 55555555K2 is no filer and must not be listed.
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('55555555K2', 'ARRIETA ONA'),"
                            " ('66666666Q', 'BASOA ENE'), ('77777777B', 'ALDAI SA');"
                            "INSERT INTO DECLARANTE (NIF, MARCA) VALUES ('66666666Q', 'X'), ('77777777B', NULL);"));
    F_DECLARANTE_LISTA* w = abrir();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(columna(*w, QStringLiteral("C020_NOMBRE")),
              (QStringList{"ALDAI SA", "ARANA LOPEZ MIREN", "BASOA ENE", "ZUBIRI ETXEA SL"}));
    // The mark column shows nothing: the mark is the row's icon.
    EXPECT_EQ(columna(*w, QStringLiteral("MARCA")), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(w->lista().strSQLWhere().isEmpty());
    EXPECT_EQ(w->lista().strNumRegistros(), mensaje(79).trimmed());
    EXPECT_EQ(w->lista().FilasPagina(), 18);
    EXPECT_EQ(w->lista().FicheroINI(), tercio::strFicheroINI());
    // "*", "X" or any other non-blank mark gives "@"; empty, blank and null give none.
    struct Caso {
        kv::Variant marca;
        const char* esperada;
    };
    for (const Caso& c : {Caso{QStringLiteral("*"), "@"}, Caso{QStringLiteral("X"), "@"}, Caso{QStringLiteral(" "), ""},
                          Caso{QString(), ""}, Caso{kv::Variant::null(), ""}}) {
        auto fila = kv::Collection::create();
        // The order of the three adds matters: the mark goes second, and its place is checked
        // after the call.
        fila->add(QStringLiteral("66666666Q"), QStringLiteral("C010_NIF"));
        fila->add(c.marca, QStringLiteral("MARCA"));
        fila->add(QStringLiteral("BASOA ENE"), QStringLiteral("C020_NOMBRE"));
        // Starts as a question mark, so an empty result shows that BeforeShow set it and did not
        // merely leave it alone.
        QString marca = QStringLiteral("?");
        w->lista().BeforeShow(fila, marca);
        EXPECT_EQ(marca, QLatin1String(c.esperada));
        // Keys count from 1, so the mark is still the second field. BeforeShow blanks its value
        // but must keep its place, or the name and the mark would change columns.
        EXPECT_EQ(fila->keyAt(2), QStringLiteral("MARCA"));
        EXPECT_EQ(fila->text(QStringLiteral("MARCA")), QString());
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(FilerList, EmptyTableLeavesOnlyNewAndExit)
{
    ejecutar(QStringLiteral("DELETE FROM DECLARANTE"));
    F_DECLARANTE_LISTA* w = abrir();
    ASSERT_NE(w, nullptr);
    // The list of indices leaves out 0 and 4, the two commands that need no current row.
    for (int i : {1, 2, 3, 5, 6, 7})
        EXPECT_FALSE(w->cmd(i)->isEnabled()) << i;
    EXPECT_TRUE(w->cmd(0)->isEnabled());
    EXPECT_TRUE(w->cmd(4)->isEnabled());
    // Enter and double click on the empty list do nothing.
    std::int16_t enter = 13;
    w->lista().KeyPress(enter);
    w->lista().DblClick();
    // KeyPress takes the key by reference and sets it to 0, so Enter is used up even when there is
    // no row to act on.
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    EXPECT_TRUE(m_redListas->mios().isEmpty());
}

TEST_F(FilerList, OpensPositionedAndPrintsItsTitles)
{
    F_DECLARANTE_LISTA* w = abrir(kDec);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec);
    // A filer that is no longer there opens the list without that selection, silently.
    m_mdi->areaMdi()->closeAllSubWindows();
    asentar();
    // A record for a tax id without a stored row is made by writing 99999999R into a blank one.
    auto fantasma = registroDeclarante(QString());
    tercio::gobjGestorObjetos->AsignarValor(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"),
                                            QStringLiteral("99999999R"), fantasma);
    m_mdi->ListaDeclarantes(fantasma, true);
    asentar();
    w = abierta<F_DECLARANTE_LISTA>();
    ASSERT_NE(w, nullptr);
    // The list falls back to its first row: by name, ARANA LOPEZ MIREN comes before ZUBIRI ETXEA
    // SL.
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec2);
    w->lista().BeforePrint();
    EXPECT_EQ(w->lista().strTituloImpresion, w->lblTitulo()->text());
    EXPECT_EQ(w->lista().strSubTituloImpresion, w->LblDat(0)->text());
    EXPECT_EQ(w->lista().strTituloModelo, QStringLiteral("347"));
    EXPECT_EQ(w->lista().intTamanoFuenteImpresion, 9);
    EXPECT_EQ(w->lista().TipoImpresion, 1);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(FilerList, ModifyOfAFilerAnotherUserHoldsShowsPan3AndOpensNothing)
{
    // The lock is entered directly under another user's name, as if that user were working on the
    // filer.
    m_redListas->bloqueos.insert(QStringLiteral("DECLARANTE=") + kDec, QStringLiteral("OTRO"));
    F_DECLARANTE_LISTA* w = abrir(kDec);
    ASSERT_NE(w, nullptr);
    espiar(*w);
    w->cmd_Click(1);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, mensaje(3));
    EXPECT_EQ(kvtest::boxes().last().title, w->lblTitulo()->text());
    EXPECT_EQ(edicion<tercio::F_DECLARANTE>(), nullptr);
    EXPECT_EQ(m_filasMostradas, 0);
    // The command must not release on its way out a lock it never got; the other user's entry has
    // to be intact.
    EXPECT_EQ(m_redListas->bloqueos.value(QStringLiteral("DECLARANTE=") + kDec), QStringLiteral("OTRO"));
}

TEST_F(FilerList, CommandOnAFilerDeletedMeanwhileShowsPan86AndRequeries)
{
    F_DECLARANTE_LISTA* w = abrir(kDec2);
    ASSERT_NE(w, nullptr);
    // Deleted after the list has loaded, so the row is still on screen and only the command can
    // find out that it is gone.
    ejecutar(QStringLiteral("DELETE FROM DECLARANTE WHERE NIF = '33333333P'"));
    for (int indice : {1, 2, 3, 6}) {
        SCOPED_TRACE(indice);
        kvtest::boxes().clear();
        elegir(*w, QStringLiteral("C010_NIF"), kDec2);
        if (seleccionado(*w, QStringLiteral("C010_NIF")) != kDec2)
            break; // the requery of the first command dropped the row
        w->cmd_Click(indice);
        ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
        EXPECT_EQ(kvtest::boxes().last().text, mensaje(86));
        // The command requeries after the message, and the stale row drops out of the list.
        EXPECT_EQ(columna(*w, QStringLiteral("C010_NIF")), QStringList{kDec});
    }
    // The failed command must leave no lock behind for a filer that no longer exists.
    EXPECT_TRUE(m_redListas->mios().isEmpty());
    EXPECT_EQ(abierta<F_DECLARANTE_LISTA>(), w);
}

TEST_F(FilerList, ModifyCancelledKeepsTheListAndReleasesTheLock)
{
    F_DECLARANTE_LISTA* w = abrir(kDec);
    ASSERT_NE(w, nullptr);
    espiar(*w);
    bool bloqueadoDurante = false;
    alAbrirse<tercio::F_DECLARANTE>([&](tercio::F_DECLARANTE& e) {
        // The lock is read inside the callback because it is held only while the edit window is
        // open; after cmd_Click returns there is nothing left to see.
        bloqueadoDurante = m_redListas->mios() == QStringList{QStringLiteral("DECLARANTE=") + kDec};
        EXPECT_EQ(e.Txt(0)->Text(), kDec);
        // Closed without booAceptar, the edit counts as cancelled, so the list shows no rows anew
        // and keeps its selection.
        e.close(); // title bar
    });
    w->cmd_Click(1);
    EXPECT_TRUE(bloqueadoDurante);
    EXPECT_TRUE(m_redListas->mios().isEmpty());
    EXPECT_EQ(m_filasMostradas, 0);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec);
}

TEST_F(FilerList, WhileACommandWaitsTheListIgnoresCommandsAndItsCloseBox)
{
    F_DECLARANTE_LISTA* w = abrir(kDec);
    ASSERT_NE(w, nullptr);
    // The starting values are the opposite of what is expected, and -1 is no possible count, so a
    // callback that never ran would fail the test.
    bool ocupada = false, cerrada = true;
    int cajasDurante = -1;
    alAbrirse<tercio::F_DECLARANTE>([&](tercio::F_DECLARANTE& e) {
        ocupada = w->booOcupado();
        w->cmd_Click(2); // delete: would ask PAN 6
        w->cmd_Click(0);
        cajasDurante = kvtest::boxes().count();
        // close() returns false when the window refuses it. The list has to stay, because its own
        // command is still running and will come back to it.
        cerrada = qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
        // cmd_Click(1) below returns only once the edit window has closed.
        e.close();
    });
    w->cmd_Click(1);
    EXPECT_TRUE(ocupada);
    EXPECT_EQ(cajasDurante, 0);
    EXPECT_FALSE(cerrada);
    // The busy state must end with the command, or the list would go on ignoring its commands and
    // its close box.
    EXPECT_FALSE(w->booOcupado());
    EXPECT_EQ(abierta<F_DECLARANTE_LISTA>(), w);
}

TEST_F(FilerList, NewAcceptedReloadsOnTheNewFiler)
{
    F_DECLARANTE_LISTA* w = abrir();
    ASSERT_NE(w, nullptr);
    bool nuevo = false;
    // Registered before the click, since the edit window opens and closes within cmd_Click.
    alAbrirse<tercio::F_DECLARANTE>([&](tercio::F_DECLARANTE& e) {
        nuevo = e.booRegistroNuevo();
        // The window stores the filer and hands it back, as a successful accept does.
        ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('77777777B', 'AAA LEHENA SL');"
                                "INSERT INTO DECLARANTE (NIF) VALUES ('77777777B');"));
        e.DatosGrabados = kv::Collection::create();
        // Read back after the insert, so the list receives the filer as stored and can find its
        // row.
        e.DatosGrabados->add(registroDeclarante(QStringLiteral("77777777B")), QStringLiteral("DECLARANTE"));
        e.booAceptar = true;
        e.close();
    });
    w->cmd_Click(0);
    EXPECT_TRUE(nuevo);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), QStringLiteral("77777777B"));
    // A new filer has no tax id to lock yet: no lock is asked for, and the two releases carry an
    // empty key.
    EXPECT_EQ(m_redListas->llamadas, (QStringList{QStringLiteral("desbloquear DECLARANTE="), QStringLiteral("desbloquear DECLARANTE=")}));
    EXPECT_EQ(m_redListas->llamadas.last(), QStringLiteral("desbloquear DECLARANTE="));
}

TEST_F(FilerList, DeleteAsksByDeclaredPartiesAndTakesThemWithTheFiler)
{
    F_DECLARANTE_LISTA* w = abrir(kDec);
    ASSERT_NE(w, nullptr);
    // No: nothing changes and the lock goes.
    kvtest::boxes().pushAnswer(platform::vbNo);
    w->cmd_Click(2);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, mensaje(6));
    EXPECT_EQ(kvtest::boxes().last().title, mensaje(4));
    // The style is a sum of flags: the pair of buttons plus the icon.
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbYesNo + platform::vbQuestion);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), 5);
    EXPECT_TRUE(m_redListas->mios().isEmpty());

    kvtest::boxes().clear();
    kvtest::boxes().pushAnswer(platform::vbYes);
    w->cmd_Click(2);
    EXPECT_EQ(mensajes(), QStringList{mensaje(6)});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARANTE WHERE NIF = '22222222J'")), 0);
    // The table held five rows, all of this filer, so it must now be empty; the rentals go with
    // them.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO")), 0);
    // Person rows are shared and stay.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF IN ('22222222J', '44444444A')")), 2);
    EXPECT_EQ(columna(*w, QStringLiteral("C010_NIF")), QStringList{kDec2});
    // The selection moves to the one filer left, so the last click of this test acts on it without
    // choosing a row.
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec2);
    EXPECT_TRUE(m_redListas->mios().isEmpty());

    // A filer without declared parties asks PAN 5.
    kvtest::boxes().clear();
    kvtest::boxes().pushAnswer(platform::vbNo);
    w->cmd_Click(2);
    EXPECT_EQ(mensajes(), QStringList{mensaje(5)});
}

TEST_F(FilerList, DeclaredPartiesKeepTheLockUntilTheFilerListReopensOnTheFiler)
{
    F_DECLARANTE_LISTA* w = abrir(kDec);
    ASSERT_NE(w, nullptr);
    w->cmd_Click(3);
    asentar();
    // The filer list closes as the declared-party list opens, so w must not be used again until it
    // is looked up anew.
    EXPECT_EQ(abierta<F_DECLARANTE_LISTA>(), nullptr);
    auto* ddo = abierta<tercio::F_DECLARADO_LISTA>();
    ASSERT_NE(ddo, nullptr);
    EXPECT_EQ(listasAbiertas(), 1);
    EXPECT_FALSE(ddo->booSeleccionar);
    EXPECT_EQ(ddo->LblDat(1)->text(), kDec);
    // The lock outlives the window that took it: the filer stays reserved until the visit to its
    // lists ends.
    EXPECT_EQ(m_redListas->mios(), QStringList{QStringLiteral("DECLARANTE=") + kDec});

    ddo->cmd_Click(4);
    asentar();
    w = abierta<F_DECLARANTE_LISTA>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(listasAbiertas(), 1);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec);
    // Coming back releases the lock, so another user can work on the filer while the list is
    // merely on screen.
    EXPECT_TRUE(m_redListas->mios().isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(FilerList, RentalsOpenTheFilersRentalList)
{
    F_DECLARANTE_LISTA* w = abrir(kDec);
    ASSERT_NE(w, nullptr);
    w->cmd_Click(6);
    asentar();
    auto* arr = abierta<tercio::F_ARRENDAMIENTO_DEC_LISTA>();
    ASSERT_NE(arr, nullptr);
    EXPECT_EQ(listasAbiertas(), 1);
    // As with the declared parties, the lock passes on to the list that opened.
    EXPECT_EQ(m_redListas->mios(), QStringList{QStringLiteral("DECLARANTE=") + kDec});
    // Closed from its close box, the visit ends: the lock goes.
    qobject_cast<QMdiSubWindow*>(arr->parentWidget())->close();
    asentar();
    EXPECT_EQ(listasAbiertas(), 0);
    EXPECT_TRUE(m_redListas->mios().isEmpty());
}


TEST_F(FilerList, ChangeOfTaxIdWithAnotherCopyRunningShowsPan7AndReloadsOnTheSameFiler)
{
    m_redListas->otraCopia = true;
    int ventanas = 0;
    tercio::componentes().crearModNifPrivada = [&] {
        ++ventanas;
        return std::make_unique<CambioNif>([](CambioNif&) {});
    };
    F_DECLARANTE_LISTA* w = abrir(kDec);
    ASSERT_NE(w, nullptr);
    espiar(*w);
    w->cmd_Click(5);
    EXPECT_EQ(mensajes(), QStringList{mensaje(7)});
    EXPECT_EQ(kvtest::boxes().last().title, tercio::strTituloAdministracion());
    // The refusal comes before the change object is made, so the factory is never called.
    EXPECT_EQ(ventanas, 0);
    EXPECT_GT(m_filasMostradas, 0);
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), kDec);
    // Exclusive use was never obtained, so there must be no return to shared use either.
    EXPECT_EQ(m_redListas->llamadas.filter(QStringLiteral("compartido")).size(), 0);
}

TEST_F(FilerList, ChangeOfTaxIdAcceptedOrCancelled)
{
    tercio::F_NIF visto;
    QString filerVisto;
    // Captured by reference, so one factory serves both clicks: with false the callback returns
    // before it changes anything.
    bool aceptar = true;
    tercio::componentes().crearModNifPrivada = [&] {
        return std::make_unique<CambioNif>([&](CambioNif& c) {
            visto = c.frmNif;
            filerVisto = tercio::registro::strLeer(QStringLiteral("DECLARANTE"), QStringLiteral("NIF"),
                                           c.Datos->collection(QStringLiteral("DECLARANTE")));
            // The change may write only while nobody else has the database, so exclusive use must
            // already be in force here.
            EXPECT_TRUE(m_redListas->exclusivo);
            if (!aceptar)
                return;
            ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('66666666Q', 'ARANA LOPEZ MIREN');"
                                    "UPDATE DECLARANTE SET NIF = '66666666Q', MARCA = NULL WHERE NIF = '33333333P';"));
            // Both fields report the accepted change: the flag makes the list reload, and the tax
            // id tells it which row to look for.
            c.frmNif.booModificado = true;
            c.frmNif.strNif = QStringLiteral("66666666Q");
        });
    };
    F_DECLARANTE_LISTA* w = abrir(kDec2);
    ASSERT_NE(w, nullptr);
    aceptar = false;
    espiar(*w);
    w->cmd_Click(5);
    EXPECT_EQ(m_filasMostradas, 0);
    EXPECT_FALSE(m_redListas->exclusivo);
    EXPECT_EQ(visto.strNif, kDec2);
    EXPECT_EQ(filerVisto, kDec2);
    EXPECT_EQ(visto.strTabla, QStringLiteral("DECLARANTE"));
    EXPECT_EQ(visto.strCampo, QStringLiteral("NIF"));
    EXPECT_EQ(visto.strMensajeDup, mensaje(9));
    EXPECT_EQ(visto.strMensajeProhibido, mensaje(13));
    EXPECT_EQ(visto.strCampoMarcaError, QStringLiteral("MARCA"));
    EXPECT_EQ(vb::CStr(visto.varValorErrorNif), QStringLiteral("*"));
    // A filer is found by its tax id alone. The change of an operation, in contrast, also passes
    // COD_OPER and its number.
    EXPECT_TRUE(visto.strcampoOpcional.isEmpty());

    aceptar = true;
    // The cancelled click left the same row selected, so this one acts on kDec2 again.
    w->cmd_Click(5);
    EXPECT_GT(m_filasMostradas, 0);
    // The old tax id has no row any more, so the list has to position itself on the new one.
    EXPECT_EQ(seleccionado(*w, QStringLiteral("C010_NIF")), QStringLiteral("66666666Q"));
    EXPECT_FALSE(m_redListas->exclusivo);
    EXPECT_TRUE(m_redListas->mios().isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// An attached document that records what it is given.
class DocumentoDoble final : public tercio::IDocumentoAdjunto {
public:
    // Keeps a reference and not a copy: the list must outlive the object, and its entries can
    // still be read after the owner has destroyed the object.
    explicit DocumentoDoble(QStringList& registro) : m_r(registro) {}
    // The bool is written as 0 or 1, so NIF0 is the filer's tax id and NIF1 the representative's.
    void AsignarNIF(bool repre, const QString& v) override { m_r << QStringLiteral("NIF%1=%2").arg(repre).arg(v); }
    void AsignarNombre(bool repre, const QString& v) override { m_r << QStringLiteral("NOMBRE%1=%2").arg(repre).arg(v); }
    void setStrBDProgramaAyuda(const QString& v) override { m_r << QStringLiteral("BD=") + v; }
    void Mostrar(const QString& idioma, const QString& modelo, bool pruebas) override
    {
        // The language and model are filled in together and the flag last, giving for example
        // "Mostrar C 347 1".
        m_r << QStringLiteral("Mostrar %1 %2 %3").arg(idioma, modelo).arg(pruebas);
    }

private:
    QStringList& m_r;
};

TEST_F(FilerList, AttachedDocumentsGetTheFilerAndTheTestFlag)
{
    // Gives the filer a representative by tax id only, which is why NOMBRE1 is expected empty
    // below.
    ejecutar(QStringLiteral("UPDATE DECLARANTE SET NIF_REP = '55555555K' WHERE NIF = '22222222J'"));
    QStringList visto;
    QList<int> clases;
    tercio::componentes().crearDocumentoAdjunto = [&](int clase) {
        // Records which document was asked for; the menu number reaches the factory unchanged.
        clases << clase;
        return std::make_unique<DocumentoDoble>(visto);
    };
    F_DECLARANTE_LISTA* w = abrir(kDec);
    ASSERT_NE(w, nullptr);
    const QString bd = kun::strComponerRuta(tercio::strCarpetaPrograma(), QStringLiteral("TERCIOR10.MDB"));
    struct Caso {
        int revision;
        int documento;
        const char* prueba;
    };
    for (const Caso& c : {Caso{0, 1, "0"}, Caso{1, 3, "1"}}) {
        SCOPED_TRACE(c.revision);
        visto.clear();
        // Revision 0 must give the flag 0 and revision 1 the flag 1. This is a global of the
        // program and keeps its value between calls.
        tercio::intAppRevision = static_cast<std::int16_t>(c.revision);
        w->mnuDocAdjuntos_Click(c.documento);
        // The whole sequence is compared, so the order counts too: the names, tax ids and database
        // path must all be set before Mostrar.
        EXPECT_EQ(visto, (QStringList{QStringLiteral("NIF0=22222222J"), QStringLiteral("NOMBRE0=ZUBIRI ETXEA SL"),
                                      QStringLiteral("NIF1=55555555K"), QStringLiteral("NOMBRE1="),
                                      QStringLiteral("BD=") + bd,
                                      QStringLiteral("Mostrar C 347 ") + QLatin1String(c.prueba)}));
    }
    // Put back so that the button's case below, and later tests in the same process, run with
    // revision 0.
    tercio::intAppRevision = 0;
    EXPECT_EQ(clases, (QList<int>{1, 3}));

    // Through the button: the menu's second item, a fresh document, then the locks released.
    visto.clear();
    // Queued before the click, because cmd_Click(7) waits while the menu is open. The timer then
    // fires, triggers the entry at index 1, which asks for document 2, and closes the menu so that
    // the click can return.
    QTimer::singleShot(0, w, [w] { w->mnuOtrasOpciones()->actions().at(1)->trigger(); w->mnuOtrasOpciones()->close(); });
    w->cmd_Click(7);
    EXPECT_EQ(clases, (QList<int>{1, 3, 2}));
    EXPECT_EQ(visto.first(), QStringLiteral("NIF0=22222222J"));
    EXPECT_EQ(m_redListas->llamadas.last(), QStringLiteral("desbloquear DECLARANTE="));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(FilerList, Pictures)
{
    for (const QString& idioma : {QStringLiteral("C"), QStringLiteral("E")}) {
        // Set before the list opens, so that the window is built in that language.
        m_mdi->setStrIdioma(idioma);
        F_DECLARANTE_LISTA* w = abrir(kDec);
        ASSERT_NE(w, nullptr);
        // The subwindow takes the size it asks for, so the picture does not depend on how the main
        // window placed it.
        w->parentWidget()->resize(w->parentWidget()->sizeHint());
        EXPECT_TRUE(kvtest::saveScreen(*w, QStringLiteral("F_DECLARANTE_LISTA") + (idioma == QLatin1String("E") ? QStringLiteral("_eus") : QString())));
        // Closed before the next language, so that abierta finds the new window.
        m_mdi->areaMdi()->closeAllSubWindows();
        asentar();
    }
}

} // namespace
