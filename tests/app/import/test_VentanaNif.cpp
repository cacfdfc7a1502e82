// The tax-id change window F_NIF with the program's rules, driven offscreen as a user would: the
// filer's and the declared party's refusals keep it open, an accepted change moves the rows.
#include "RecordsFixture.h"

#include "FocoSiguiente.h"
#include "Screens.h"
#include "VentanaNif.h"
#include "clsDeclarado.h"
#include "clsDeclarante.h"
#include "clsGestorPantallas.h"
#include "clsModNifPrivadaVentana.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace importtest {
namespace {

using recordstest::RecordsFixture;
using recordstest::Rows;
using tercio::clsModNifPrivadaVentana;
using tercio::VentanaNif;

// Drives the real tax-id window against a small database and checks three things after each run:
// the message boxes shown, the fields left in the change object, and the table rows. The set-up
// helpers prepare a change the way each list does, the one for a party building on the one for a
// filer. The runner then swaps the function that shows the window for a script that types and
// clicks, and ModificarNif calls that script in place of a modal loop. The swapped function is
// shared state, so tear-down puts the plain exec back.
class CambioNif : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // A fatal assertion in the base set-up returns only from that function, so without this
        // test the inserts would run on a fixture that is half built.
        if (HasFatalFailure())
            return;
        tercio::gobjGestorPantallas = std::make_shared<roza::clsGestorPantallas>();
        ASSERT_TRUE(tercio::gobjGestorPantallas->booCargarGestorPantallas(*tercio::gobjBDLectura)) << cajas();
        // Operations 1 and 2 differ in amount and year but share filer, key and type, so giving
        // operation 1 the tax id 55555555K is refused as a repeat. Operation 3 holds the
        // placeholder tax id with a represented party's name. 33333333P is both a registered
        // person and a filer, which serves the duplicate and the question cases.
        ejecutar(
            u("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'ZUBIRI ETXEA SL'),"
              " ('33333333P', 'ARANA LOPEZ MIREN'), ('44444444A', 'GARCIA LOPEZ ANE'), ('55555555K', 'BERRIO IKER'),"
              " ('X0000000T', '');"
              "INSERT INTO DECLARANTE (NIF, MARCA) VALUES ('22222222J', '*'), ('33333333P', NULL);"
              "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, NOMBRE_REP, PROVINCIA_PAIS_COD,"
              " CLAVE_OPER, TIPO_OPER, IMPORTE_OPER, EJ_DEVENGO) VALUES"
              " (1, '22222222J', '44444444A', '', '0', '', '48', 'B', 'A', 1000, 2010),"
              " (2, '22222222J', '55555555K', '', '0', '', '48', 'B', 'A', 500, 0),"
              " (3, '22222222J', 'X0000000T', '44444444A', '1', 'ETXEBERRIA ANE', '48', 'B', 'N', 400, 0);"));
        // Emptied last, so that the counts in the tests start from zero.
        kvtest::boxes().clear();
    }
    void TearDown() override
    {
        // The script left by intentos holds references to that call's arguments, which are gone by
        // now; a window shown later through it would read dead objects.
        VentanaNif::fnMostrarModal() = [](VentanaNif& v) { return v.exec(); };
        tercio::gobjGestorPantallas.reset();
        RecordsFixture::TearDown();
    }
    static QString u(const char* s) { return QString::fromUtf8(s); }
    static QString pan(int n) { return tercio::strObtenerMensaje(u("PAN"), n, u("C")); }

    // A change set up as the filer list sets it.
    std::unique_ptr<clsModNifPrivadaVentana> cambioDeclarante(const QString& p_strNif)
    {
        auto c = std::make_unique<clsModNifPrivadaVentana>(m_strBDEscritura);
        // A reference into the change object: the assignments below fill the settings the window
        // will read.
        tercio::F_NIF& f = c->frmNif;
        f.strNif = p_strNif;
        f.strIdioma = u("C");
        f.strMensajeDup = pan(9);
        f.strTabla = u("DECLARANTE");
        f.strCampo = u("NIF");
        // Message 9 answers a tax id that is already a filer's, message 13 one that belongs to a
        // party of this same filer.
        f.strMensajeProhibido = pan(13);
        f.strCampoMarcaError = u("MARCA");
        f.varValorErrorNif = u("*");
        auto dec = kv::Collection::create();
        EXPECT_TRUE(tercio::clsDeclarante().booBAS_MEM(dec, p_strNif)) << cajas();
        // The key matters: cambioDeclarado fetches this collection again as DECLARANTE to load the
        // party under it.
        c->Datos->add(dec, u("DECLARANTE"));
        return c;
    }
    // A change of one operation set up as the declared-party list sets it.
    std::unique_ptr<clsModNifPrivadaVentana> cambioDeclarado(const QString& p_strNif, std::int32_t p_lngCodOper)
    {
        // Starts from the filer's settings and overwrites those that differ; the language and the
        // NIF field name stay as set there. The filer is fixed because all three operations belong
        // to it.
        auto c = cambioDeclarante(u("22222222J"));
        tercio::F_NIF& f = c->frmNif;
        f.strNif = p_strNif;
        f.strMensajeDup = pan(14);
        f.strTabla = u("DECLARADO");
        // Message 15 is also given with the filer's own tax id just below, so a party can't take
        // the tax id of its filer.
        f.strMensajeProhibido = pan(15);
        (void)f.booAgregarNif(u("22222222J"), pan(15));
        f.strcampoOpcional = u("COD_OPER");
        f.varValorOpcional = p_lngCodOper;
        auto ddo = kv::Collection::create();
        // COD_REP is read from the row itself, so the party is loaded as it is stored: '0' for
        // operation 1, '1' for operation 3.
        EXPECT_TRUE(tercio::clsDeclarado().booBAS_MEM(ddo, c->Datos->collection(u("DECLARANTE")), p_strNif,
            valor(u("SELECT COD_REP FROM DECLARADO WHERE COD_OPER = ") + QString::number(p_lngCodOper)), p_lngCodOper,
            true))
            << cajas();
        c->Datos->add(ddo, u("DECLARADO"));
        return c;
    }

    // Runs the window: each attempt types a tax id and presses Accept; the window must stay open
    // after every attempt but the last; then Cancel unless it closed.
    void intentos(clsModNifPrivadaVentana& c, const QStringList& p_nifs, QList<bool>* p_abierta = nullptr)
    {
        // Runs synchronously inside ModificarNif, which is what keeps the captures by reference
        // valid.
        VentanaNif::fnMostrarModal() = [&](VentanaNif& v) {
            v.show();
            for (const QString& nif : p_nifs) {
                v.txtNif()->setFocus();
                v.txtNif()->setText(nif);
                // setText moves no focus, so the leave handler is called by hand; the text is then
                // in its normal form before Accept reads it, whatever focus events the offscreen
                // platform delivers.
                v.txtNif_LostFocus();
                QTest::mouseClick(v.cmd(0), Qt::LeftButton);
                // Noted before the early return, so the closing attempt is recorded too: a refusal
                // followed by an acceptance gives { true, false }.
                if (p_abierta)
                    p_abierta->append(v.isVisible());
                if (!v.isVisible())
                    return v.result();
            }
            QTest::mouseClick(v.cmd(1), Qt::LeftButton);
            return v.result();
        };
        c.ModificarNif();
    }
};

// Typed with a small q and stored with a capital. The new tax id is in no PERSONAS row, hence
// booNifNuevoExistente is false and the new person takes the old one's name.
TEST_F(CambioNif, FilerTaxIdCarriesItsPartiesAndKeepsItsName)
{
    auto c = cambioDeclarante(u("22222222J"));
    intentos(*c, { u("66666666q") });
    EXPECT_TRUE(c->frmNif.booModificado) << cajas();
    EXPECT_EQ(c->frmNif.strNif, u("66666666Q"));
    EXPECT_FALSE(c->frmNif.booNifNuevoExistente);
    // Still two filers: the row was renamed, not copied, and its '*' mark is gone.
    EXPECT_EQ(filas(u("SELECT NIF, MARCA FROM DECLARANTE ORDER BY NIF")),
        (Rows { { u("33333333P"), QString() }, { u("66666666Q"), QString() } }));
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM DECLARADO WHERE NIF_DEC = '66666666Q'")), 3);
    EXPECT_EQ(valor(u("SELECT NOMBRE FROM PERSONAS WHERE NIF = '66666666Q'")), u("ZUBIRI ETXEA SL"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(CambioNif, RefusalsKeepTheWindowOpen)
{
    struct Caso {
        const char* nombre;
        bool declarado;
        const char* nif;
        QString mensaje;
    };
    // 12345678A fails on its control letter: 12345678 modulo 23 is 14, which stands for Z.
    const Caso casos[] = {
        { "another filer's tax id", false, "33333333P", pan(9) },
        { "one of the filer's own parties", false, "44444444A", pan(13) },
        { "the placeholder for a filer", false, "x0000000t", pan(70) },
        { "the current one", false, "22222222J", tercio::strObtenerMensaje(u("VAL"), 2, u("C")) },
        { "a tax id the validator refuses", false, "12345678A", tercio::strObtenerMensaje(u("VAL"), 1, u("C")) },
        { "the filer's for a party", true, "22222222J", pan(15) },
        { "the placeholder for a party", true, "X0000000T", pan(60) },
        { "two equal operations of the filer", true, "55555555K", pan(85) },
    };
    // One snapshot serves all cases, since none of them may change a row.
    const Rows antes = filas(u("SELECT COD_OPER, NIF_DEC, NIF, MARCA FROM DECLARADO ORDER BY COD_OPER"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        // A new change for each case, because Cancel alters the settings of the one used.
        auto cambio = c.declarado ? cambioDeclarado(u("44444444A"), 1) : cambioDeclarante(u("22222222J"));
        QList<bool> abierta;
        intentos(*cambio, { u(c.nif) }, &abierta);
        EXPECT_EQ(abierta, QList<bool> { true });
        ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
        EXPECT_EQ(kvtest::boxes().last().text, c.mensaje);
        // Both texts come from the same catalogue; a message missing there could otherwise match
        // as empty against empty.
        EXPECT_FALSE(c.mensaje.isEmpty());
        // Cancel after a failed attempt: nothing changed.
        EXPECT_FALSE(cambio->frmNif.booModificado);
        // Cancel clears the tax id that was set before the window opened, so a caller must look at
        // booModificado before using strNif.
        EXPECT_TRUE(cambio->frmNif.strNif.isEmpty());
        EXPECT_EQ(filas(u("SELECT COD_OPER, NIF_DEC, NIF, MARCA FROM DECLARADO ORDER BY COD_OPER")), antes);
    }
}

TEST_F(CambioNif, NoToTheQuestionKeepsTheWindowOpenAndShowsNothing)
{
    // The party takes a tax id already registered under a name: the question, then No.
    auto c = cambioDeclarado(u("44444444A"), 1);
    // Queued before the window runs, as the question is answered from this queue the moment it
    // appears.
    kvtest::boxes().pushAnswer(platform::vbNo);
    QList<bool> abierta;
    intentos(*c, { u("33333333P") }, &abierta);
    EXPECT_EQ(abierta, QList<bool> { true });
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    // Only the start is compared with the catalogue, because the tax id and name of the registered
    // person follow in the same text.
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(tercio::strObtenerMensaje(u("NIF"), 1, u("C"))));
    EXPECT_TRUE(kvtest::boxes().last().text.contains(u("33333333P - ARANA LOPEZ MIREN")));
    EXPECT_FALSE(c->frmNif.booModificado);
    EXPECT_EQ(valor(u("SELECT NIF FROM DECLARADO WHERE COD_OPER = 1")), u("44444444A"));
}

// Calls the owner's check directly, without the window's normal form, so the check itself has to
// cope with the small letters and the trailing blank.
TEST_F(CambioNif, PlaceholderInLowerCaseWithABlankIsRefusedForBothObjects)
{
    auto c = cambioDeclarado(u("44444444A"), 1);
    QString mensaje;
    EXPECT_FALSE(c->booValidarNif(u("DECLARANTE"), u("x0000000t "), mensaje));
    EXPECT_EQ(mensaje, pan(70));
    EXPECT_FALSE(c->booValidarNif(u("DECLARADO"), u("x0000000t "), mensaje));
    EXPECT_EQ(mensaje, pan(60));
    // The tax id is well formed; it is the object's name that is refused, with a fixed text.
    // Refusals come back through mensaje and the check opens no box.
    EXPECT_FALSE(c->booValidarNif(u("PRESENTADOR"), u("11111111H"), mensaje));
    EXPECT_EQ(mensaje, u("No se puede modificar Nif del objeto 'PRESENTADOR'."));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(CambioNif, InvalidPartyTaxIdIsAskedFor)
{
    // No: refused silently, the window stays; Yes: accepted without the operation check.
    auto c = cambioDeclarado(u("44444444A"), 1);
    // As for a party abroad: the window leaves the check to the owner.
    c->frmNif.booAdmitirNifIncorrecto = true;
    // With formatting off, the text reaches the owner exactly as typed.
    c->frmNif.booFormatearNifIncorrecto = false;
    // Answers are taken in order: No for the first attempt, Yes for the second. The same tax id is
    // typed both times, so only the answer explains the different outcome.
    kvtest::boxes().pushAnswer(platform::vbNo);
    kvtest::boxes().pushAnswer(platform::vbYes);
    QList<bool> abierta;
    intentos(*c, { u("12345678A"), u("12345678A") }, &abierta);
    EXPECT_EQ(abierta, (QList<bool> { true, false }));
    ASSERT_EQ(kvtest::boxes().count(), 2) << cajas();
    EXPECT_EQ(kvtest::boxes().boxes().at(0).text, pan(18));
    EXPECT_EQ(kvtest::boxes().boxes().at(0).title, pan(83));
    EXPECT_TRUE(c->frmNif.booModificado);
    EXPECT_EQ(valor(u("SELECT NIF FROM DECLARADO WHERE COD_OPER = 1")), u("12345678A"));
    EXPECT_EQ(valor(u("SELECT NIF FROM DECLARADO WHERE COD_OPER = 3")), u("X0000000T"));
}

TEST_F(CambioNif, PlaceholderPartyGetsATaxIdOfItsOwn)
{
    // The represented party's name becomes its person's name once it has a tax id.
    auto c = cambioDeclarado(u("X0000000T"), 3);
    intentos(*c, { u("77777777B") });
    ASSERT_TRUE(c->frmNif.booModificado) << cajas();
    EXPECT_FALSE(c->frmNif.booNifNuevoExistente);
    // Needs the change done first, as it is given the new tax id. The name moves from NOMBRE_REP
    // to the person, and COD_REP goes from '1' to '0'.
    EXPECT_TRUE(c->booTraspasarNombreDeRepresentado_a_Persona(c->frmNif.strNif, 3));
    EXPECT_EQ(valor(u("SELECT NOMBRE FROM PERSONAS WHERE NIF = '77777777B'")), u("ETXEBERRIA ANE"));
    EXPECT_EQ(filas(u("SELECT NIF, COD_REP, NOMBRE_REP FROM DECLARADO WHERE COD_OPER = 3")),
        (Rows { { u("77777777B"), u("0"), QString() } }));
}

TEST_F(CambioNif, KeyboardAndPictures)
{
    // Must be in place before the Enter key below, which relies on it to move the focus.
    kvw::InstalarFocoSiguiente();
    auto c = cambioDeclarante(u("22222222J"));
    for (const char* idioma : { "C", "E" }) {
        c->frmNif.strIdioma = u(idioma);
        // Set again on each pass, since the Cancel of the previous one emptied it.
        c->frmNif.strNif = u("22222222J");
        VentanaNif::fnMostrarModal() = [&](VentanaNif& v) {
            v.show();
            v.activateWindow();
            v.txtNif()->setFocus();
            // Letters become capitals; Enter moves on to the next control.
            QTest::keyClicks(v.txtNif(), u("66666666q"));
            EXPECT_EQ(v.txtNif()->text(), u("66666666Q"));
            // focusWidget gives null unless a window of the application is active, so the window
            // is activated and the box focused again before Enter.
            QApplication::setActiveWindow(&v);
            v.txtNif()->setFocus();
            QTest::keyClick(v.txtNif(), Qt::Key_Return);
            // Enter must only reach the Accept button, not press it.
            EXPECT_TRUE(v.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), v.cmd(0));
            EXPECT_EQ(v.lblNifActual()->text(), u("22222222J"));
            EXPECT_FALSE(v.windowTitle().isEmpty());
            EXPECT_TRUE(kvtest::saveScreen(v, u("F_NIF_") + u(idioma)));
            QTest::mouseClick(v.cmd(1), Qt::LeftButton);
            return v.result();
        };
        c->ModificarNif();
        EXPECT_FALSE(c->frmNif.booModificado);
    }
    // The typed tax id takes its normal form on leaving the box, unless told not to.
    VentanaNif v(c->frmNif, *c);
    v.txtNif()->setText(u("1234567l"));
    v.txtNif_LostFocus();
    const QString formateado = v.txtNif()->text();
    // Changed after the window was built and still obeyed: the window reads the live settings of
    // the change. The small l also survives here, so capitals come from typing or formatting, not
    // from setText.
    c->frmNif.booFormatearNifIncorrecto = false;
    v.txtNif()->setText(u("1234567l"));
    v.txtNif_LostFocus();
    EXPECT_EQ(v.txtNif()->text(), u("1234567l"));
    EXPECT_NE(formateado, u("1234567l"));
}

} // namespace
} // namespace importtest
