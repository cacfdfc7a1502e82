// The change of a key across tables on fixture work databases: the question, the stale person
// row, the copy of the old person row on 3201, duplicate keys, mark clearing, and a failure at any
// step leaving the database as it was.
#include "RecordsFixture.h"

#include "clsModNifPrivada.h"
#include "clsModNifPublica.h"

namespace importtest {
namespace {

using recordstest::RecordsFixture;
using recordstest::Rows;

// Changes tax ids through clsModNifPublica against a seeded work database and compares the rows
// before and after. SetUp seeds people, filers and declared parties, tells m_publica which tables
// hold the key, and opens m_db, the connection the changes run on. The tests call cambiar, which
// fills in the arguments that stay the same, then read the result back with filas, cuenta and
// valor. Questions to the user go through kvtest::boxes(), so an answer must be queued before the
// change that asks. The last test instead drives two follow-up updates of clsModNifPrivada
// directly.
class ModNifPublica : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so without this
        // check the seeding would go on without a usable database.
        if (HasFatalFailure())
            return;
        // 22222222J has a person row that no filer or party uses, which makes it the stale one.
        // PRO_DES of 11111111H is the four-letter text 'NULL', not a null, and its name holds an
        // apostrophe: a copy built by pasting values into SQL could spoil either.
        ejecutar(
            u("INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES) VALUES ('11111111H', 'O''HARA SL', 48, 'NULL'),"
              " ('33333333P', 'ARANA LOPEZ MIREN', NULL, NULL), ('44444444A', 'GARCIA ANE', NULL, NULL),"
              " ('22222222J', 'NOMBRE OLVIDADO', NULL, NULL);"
              "INSERT INTO DECLARANTE (NIF, MARCA) VALUES ('11111111H', '*'), ('33333333P', NULL);"
              "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER, MARCA)"
              " VALUES (1, '11111111H', '44444444A', '0', 'B', 'A', 100, '*'),"
              " (2, '11111111H', '44444444A', '0', 'A', 'N', 200, NULL),"
              " (3, '33333333P', '44444444A', '0', 'B', 'A', 300, NULL);"));
        m_publica.booAgregarTabla(u("PRESENTADOR"), u("NIF"));
        m_publica.booAgregarTabla(u("DECLARANTE"), u("NIF"));
        m_publica.booAgregarTabla(u("DECLARADO"), u("NIF"));
        m_publica.strTablaPersonas = u("PERSONAS");
        m_publica.strCampoNifPersonas = u("NIF");
        m_publica.strCampoNombrePersonas = u("NOMBRE");
        m_publica.strMSG_NifCoincidente = u("El nuevo NIF ya existe:");
        m_publica.strMSG_DeseaContinuar = u("¿Continuar?");
        // The change works on a connection of its own, as the window opens one.
        m_db = dao::Database::open(m_strBDEscritura, false, false);
    }
    void TearDown() override
    {
        // Released before the base TearDown; left to the member's destructor, the connection would
        // outlive that call.
        m_db.reset();
        RecordsFixture::TearDown();
    }
    // Decodes as UTF-8 because some texts, such as the question's opening mark, are not ASCII.
    static QString u(const char* s) { return QString::fromUtf8(s); }

    // Every row of the tables a change may touch, to compare before and after.
    static Rows foto()
    {
        // The fixed ORDER BY makes two snapshots comparable row by row. Only the listed columns
        // are compared, so a test that touches another one, such as COD_REP, needs its own query.
        Rows r = filas(u("SELECT NIF, NOMBRE, PRO_COD, PRO_DES FROM PERSONAS ORDER BY NIF"));
        r += filas(u("SELECT NIF, MARCA FROM DECLARANTE ORDER BY NIF"));
        r += filas(u("SELECT COD_OPER, NIF_DEC, NIF, MARCA FROM DECLARADO ORDER BY COD_OPER"));
        return r;
    }

    // mensaje and existente are results. Leaving campo and valor empty changes every row with the
    // old id; giving both, such as COD_OPER and 1, limits the change to that operation.
    // "DUPLICADO" is the text expected back in mensaje when the new key is already taken, and "*"
    // in MARCA is the mark to clear.
    bool cambiar(const QString& tabla, const QString& anterior, const QString& nuevo, QString& mensaje, bool& existente,
        const QString& campo = {}, const kv::Variant& valor = {})
    {
        return m_publica.booModificacionNif(tabla, u("NIF"), u("DUPLICADO"), anterior, nuevo, m_db, mensaje, true, true,
            true, campo, valor, u("MARCA"), u("*"), existente);
    }

    tercio::clsModNifPublica m_publica;
    dao::DatabasePtr m_db;
};

TEST_F(ModNifPublica, NewTaxIdWithAStalePersonRowKeepsTheOldName)
{
    // Both results start with the opposite of what is expected, so the checks below prove that the
    // call writes them.
    QString mensaje = u("x");
    bool existente = true;
    ASSERT_TRUE(cambiar(u("DECLARANTE"), u("11111111H"), u("22222222J"), mensaje, existente)) << mensaje.toStdString();
    EXPECT_TRUE(mensaje.isEmpty());
    EXPECT_FALSE(existente);
    // The new id has a person row but nobody uses it, so no question is due.
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    // The stale row went; the old person row was copied under the new id, types and texts kept.
    EXPECT_EQ(filas(u("SELECT NOMBRE, PRO_COD, typeof(PRO_COD), PRO_DES FROM PERSONAS WHERE NIF = '22222222J'")),
        (Rows { { u("O'HARA SL"), u("48"), u("integer"), u("NULL") } }));
    // The person row is copied, not moved: the old id keeps its own.
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '11111111H'")), 1);
    // The filer moved with its declared parties, and lost its mark.
    EXPECT_EQ(filas(u("SELECT NIF, MARCA FROM DECLARANTE WHERE NIF = '22222222J'")),
        (Rows { { u("22222222J"), QString() } }));
    // Operations 1 and 2 were declared by 11111111H and must follow it.
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM DECLARADO WHERE NIF_DEC = '22222222J'")), 2);
}

TEST_F(ModNifPublica, RefusedChangesLeaveTheDatabaseAsItWas)
{
    // The cases share one database and run in order. Each must leave it as found, and the one that
    // deletes a person row stays last because earlier cases need 33333333P.
    struct Caso {
        const char* nombre;
        const char* tabla;
        const char* anterior;
        const char* nuevo;
        int respuesta; // to the question, 0 when none is expected
        const char* trigger; // a failure injected on the change's connection
        const char* mensaje; // expected message ("*" any non-empty one)
        bool existente;
    } casos[] = {
        { "duplicate filer, user goes on", "DECLARANTE", "11111111H", "33333333P", platform::vbYes, "", "DUPLICADO",
            true },
        { "user answers No", "DECLARANTE", "11111111H", "33333333P", platform::vbNo, "", "", false },
        { "user cancels", "DECLARANTE", "11111111H", "44444444A", platform::vbCancel, "", "", false },
        { "update fails after the stale row went", "DECLARANTE", "11111111H", "22222222J", 0,
            "CREATE TEMP TRIGGER fallo BEFORE UPDATE ON DECLARANTE BEGIN SELECT RAISE(ABORT, 'inyectado'); END", "*",
            false },
        { "person copy fails", "DECLARANTE", "11111111H", "22222222J", 0,
            "CREATE TEMP TRIGGER fallo BEFORE INSERT ON PERSONAS BEGIN SELECT RAISE(ABORT, 'inyectado'); END", "",
            false },
        { "retry fails after the person copy", "DECLARANTE", "11111111H", "22222222J", 0,
            "CREATE TEMP TRIGGER fallo AFTER INSERT ON PERSONAS BEGIN DELETE FROM PERSONAS WHERE NIF = NEW.NIF; END",
            "", false },
        { "no person row for either value", "DECLARANTE", "33333333P", "55555555K", 0, "", "", false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A temporary trigger lives as long as its connection, and m_db serves all the cases, so
        // the previous one must go first.
        m_db->executeScript(u("DROP TRIGGER IF EXISTS temp.fallo;"));
        // Created on m_db because a temporary trigger fires only for its own connection, leaving
        // the fixture's statements alone. The AFTER INSERT one lets the copy succeed and deletes
        // it at once, so the new id still has no person row when the update is retried.
        if (*c.trigger)
            m_db->executeScript(u(c.trigger));
        // A filer whose person row is missing (left by an older design).
        if (QString::fromLatin1(c.nombre).startsWith(u("no person")))
            ejecutar(
                u("PRAGMA foreign_keys=OFF; DELETE FROM PERSONAS WHERE NIF = '33333333P'; PRAGMA foreign_keys=ON;"));
        // Taken after the case's own preparation, which must not count as a change.
        const Rows antes = foto();
        kvtest::boxes().clear();
        if (c.respuesta)
            kvtest::boxes().pushAnswer(c.respuesta);
        // A non-empty start shows that a refusal without a message clears the text.
        QString mensaje = u("x");
        bool existente = false;
        EXPECT_FALSE(cambiar(u(c.tabla), u(c.anterior), u(c.nuevo), mensaje, existente));
        if (QString::fromLatin1(c.mensaje) == u("*"))
            EXPECT_FALSE(mensaje.isEmpty());
        else
            EXPECT_EQ(mensaje, u(c.mensaje));
        EXPECT_EQ(existente, c.existente);
        // RAISE(ABORT) undoes only the failing statement, so steps already done, such as deleting
        // the stale row, must be taken back by the change itself.
        EXPECT_EQ(foto(), antes);
        if (c.respuesta) {
            // Fatal, because first() on an empty list is not allowed.
            ASSERT_GE(kvtest::boxes().count(), 1);
            const auto& b = kvtest::boxes().boxes().first();
            EXPECT_EQ(b.title, u("Orvalko Kontseilua"));
            EXPECT_TRUE(b.text.contains(u(c.nuevo) + u(" - ")));
            EXPECT_EQ(b.style, platform::vbYesNoCancel | platform::vbQuestion);
        }
    }
}

TEST_F(ModNifPublica, MovedRowsOfOneOperationLoseTheirMark)
{
    struct Caso {
        const char* nombre;
        // An empty variant means no limit by operation.
        kv::Variant operacion;
        Rows esperado; // COD_OPER, NIF, MARCA of the party's rows
    };
    const Caso casos[] = {
        { "operation with the mark", std::int32_t(1),
            { { u("1"), u("22222222J"), QString() }, { u("2"), u("44444444A"), QString() },
                { u("3"), u("44444444A"), QString() } } },
        { "every row of the tax id", kv::Variant(),
            { { u("1"), u("22222222J"), QString() }, { u("2"), u("22222222J"), QString() },
                { u("3"), u("22222222J"), QString() } } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Puts the three rows back on 44444444A with only operation 1 marked. The update comes
        // first so that no party still uses 22222222J when its person row is deleted, and each
        // case then has to copy it again.
        ejecutar(u(
            "UPDATE DECLARADO SET NIF = '44444444A', MARCA = NULL; UPDATE DECLARADO SET MARCA = '*' WHERE COD_OPER = 1;"
            "DELETE FROM PERSONAS WHERE NIF = '22222222J';"));
        QString mensaje;
        bool existente = false;
        const bool porOperacion = !c.operacion.isEmpty();
        ASSERT_TRUE(cambiar(u("DECLARADO"), u("44444444A"), u("22222222J"), mensaje, existente,
            porOperacion ? u("COD_OPER") : QString(), c.operacion))
            << mensaje.toStdString();
        // With operation 1 given, only that row moves and loses its mark; with none, all three
        // move.
        EXPECT_EQ(filas(u("SELECT COD_OPER, NIF, MARCA FROM DECLARADO ORDER BY COD_OPER")), c.esperado);
        EXPECT_EQ(valor(u("SELECT NOMBRE FROM PERSONAS WHERE NIF = '22222222J'")), u("GARCIA ANE"));
    }
    // No moved row carries the mark: the other rows' marks stay.
    ejecutar(u("UPDATE DECLARADO SET MARCA = '@' WHERE COD_OPER = 3"));
    QString mensaje;
    bool existente = false;
    // After the last case all three rows are under 22222222J. Operation 3 moves back, but its '@'
    // is not the '*' that cambiar passes, so it is kept.
    ASSERT_TRUE(
        cambiar(u("DECLARADO"), u("22222222J"), u("44444444A"), mensaje, existente, u("COD_OPER"), std::int32_t(3)));
    EXPECT_EQ(valor(u("SELECT MARCA FROM DECLARADO WHERE COD_OPER = 3")), u("@"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(ModNifPublica, InUseWithoutANameAsksNothing)
{
    // 44444444A is a party in all three operations, and with its name in place the same target
    // brings the question in the "user cancels" case.
    ejecutar(u("UPDATE PERSONAS SET NOMBRE = '' WHERE NIF = '44444444A'"));
    QString mensaje;
    bool existente = true;
    // The filer takes the tax id of a party that has no name: no question, no copy needed.
    EXPECT_TRUE(cambiar(u("DECLARANTE"), u("33333333P"), u("44444444A"), mensaje, existente)) << mensaje.toStdString();
    EXPECT_FALSE(existente);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    // Operation 3 was the only one declared by 33333333P.
    EXPECT_EQ(cuenta(u("SELECT COUNT(*) FROM DECLARADO WHERE NIF_DEC = '44444444A'")), 1);
}

TEST_F(ModNifPublica, FollowUpUpdatesOfARepresentedParty)
{
    class Cambio final : public tercio::clsModNifPrivada {
    public:
        // Does nothing here, since the test calls the follow-up updates itself.
        void ModificarNif() override { }
    } cambio;
    ejecutar(u("UPDATE DECLARADO SET COD_REP = '2', NOMBRE_REP = 'ETXEBERRIA ANE' WHERE COD_OPER = 2"));
    // An operation that does not exist changes nothing.
    const Rows antes = foto();
    EXPECT_FALSE(cambio.booTraspasarNombreDeRepresentado_a_Persona(u("44444444A"), 99));
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(valor(u("SELECT NOMBRE FROM PERSONAS WHERE NIF = '44444444A'")), u("GARCIA ANE"));

    // Moves the name from the operation to the person row: NOMBRE_REP of operation 2 replaces
    // GARCIA ANE, then COD_REP returns to 0 and NOMBRE_REP is emptied.
    EXPECT_TRUE(cambio.booTraspasarNombreDeRepresentado_a_Persona(u("44444444A"), 2));
    EXPECT_EQ(valor(u("SELECT NOMBRE FROM PERSONAS WHERE NIF = '44444444A'")), u("ETXEBERRIA ANE"));
    EXPECT_EQ(
        filas(u("SELECT COD_REP, NOMBRE_REP FROM DECLARADO WHERE COD_OPER = 2")), (Rows { { u("0"), QString() } }));

    ejecutar(u("UPDATE DECLARADO SET COD_REP = '3' WHERE COD_OPER = 3"));
    // Takes only the operation number and resets its COD_REP, here from 3 to 0.
    EXPECT_TRUE(cambio.booPoneraCeroCodRep(3));
    EXPECT_EQ(valor(u("SELECT COD_REP FROM DECLARADO WHERE COD_OPER = 3")), u("0"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace importtest
