// Writes of the record classes as a user meets them: a changed tax identifier, a delete of what
// is already gone, and every refused write answering False with one box that says why.
#include "DeclaradosFixture.h"

#include "DaoErrors.h"
#include "clsDeclarante.h"
#include "clsPresentador.h"

#include <functional>

namespace recordstest {
namespace {

using namespace tercio;

// Saves and deletes rentals, declared operations, filers and the submitter through their record
// classes, then compares the tables and the boxes shown. The static helpers build an instance,
// wrap it in the record collection the class expects and call booMEM_BAS, where alta tells a new
// record from a change to a stored one. SetUp stores one operation with one rental on top of the
// base fixture's filers. The tests aim either at those rows or at numbers and identifiers that are
// not stored.
class EscriturasRegistros : public DeclaradosFixture {
protected:
    // The base fixture must succeed first, since the operation below belongs to its filer
    // 11111111H; after a fatal failure there, nothing more is stored.
    void SetUp() override
    {
        DeclaradosFixture::SetUp();
        if (HasFatalFailure())
            return;
        // A stored party (operation 7 of the first filer) with a rental (number 3).
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'GARCIA LOPEZ ANE');"
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER)"
            " VALUES (7, '11111111H', '22222222J', '0', 'B', 'A', 20000);"
            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER) VALUES (3, 7, 10);"));
    }

    // The number decides what a save or delete meets: 7 is stored by SetUp, while 8 and 99 are
    // not.
    static gobj::Instancia operacion(const QString& nif, std::int32_t codOper)
    {
        return parte({ { QStringLiteral("NIF"), nif }, { QStringLiteral("COD_OPER"), codOper } });
    }
    // Every rental built here carries the same cadastral reference, so two with different numbers
    // still collide once that column has a unique index.
    static gobj::Instancia renta(std::int32_t codArren)
    {
        return instancia(kArr,
            { { QStringLiteral("COD_ARREN"), codArren }, { QStringLiteral("IMPORTE_OPER"), importe("500.00") },
                { QStringLiteral("SITUACION"), std::int32_t(2) },
                { QStringLiteral("REFERENCIA_CAT"), QStringLiteral("9872023VH5797S0001WX") } });
    }
    // A rental is saved together with its filer and its operation, so all three go into the
    // collection. The operation is always the stored number 7, which leaves the rental itself as
    // the only possible cause of a refusal.
    static bool guardarRenta(const gobj::Instancia& arr, bool alta, bool importacion = false)
    {
        clsArrendamiento cls;
        return cls.booMEM_BAS(*registro({ { kArr, arr }, { kDec, declarante() },
                                  { kDdo, operacion(QStringLiteral("22222222J"), 7) } }),
            alta, QStringLiteral("C"), importacion);
    }
    // Submitter and filer both take a NIF and a name, so one builder serves them and objeto tells
    // which of the two is meant.
    static gobj::Instancia persona(const QString& objeto, const QString& nif, const QString& nombre)
    {
        return instancia(objeto, { { QStringLiteral("NIF"), nif }, { QStringLiteral("NOMBRE"), nombre } });
    }
    static bool guardarPresentador(const gobj::Instancia& inst, bool alta)
    {
        return clsPresentador().booMEM_BAS(
            registro({ { QStringLiteral("PRESENTADOR"), inst } }), alta, QStringLiteral("C"));
    }
    // With importacion set, a missing person row is not written along with the filer; the refusal
    // test below relies on this.
    static bool guardarDeclarante(const gobj::Instancia& inst, bool alta, bool importacion = false)
    {
        return clsDeclarante().booMEM_BAS(registro({ { kDec, inst } }), alta, QStringLiteral("C"), importacion);
    }
};

// Changing a declared party's tax identifier to a valid one that has no person row yet writes
// that person row, as a new party does, and moves the operation to it.
TEST_F(EscriturasRegistros, ChangedTaxIdOfADeclaredPartyWritesItsPersonRow)
{
    const auto ddo = operacion(QStringLiteral("33333333P"), 7);
    // The new identifier has no person yet, so the name has to travel in the instance to reach the
    // new PERSONAS row.
    asignar(kDdo, QStringLiteral("NOMBRE"), QStringLiteral("PEREZ MARTIN JON"), ddo);
    // alta is False: operation 7 is found by its number and its stored identifier, 22222222J, is
    // replaced.
    ASSERT_TRUE(guardar(ddo, declarante(), false)) << cajas();
    EXPECT_EQ(filas(QStringLiteral("SELECT NIF FROM DECLARADO WHERE COD_OPER = 7")), (Rows { { "33333333P" } }));
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '33333333P'")),
        QStringLiteral("PEREZ MARTIN JON"));
    // The old person row stays: other filers may declare it.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '22222222J'")), 1);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(EscriturasRegistros, ChangedTaxIdOfTheSubmitterWritesItsPersonRow)
{
    ejecutar(
        QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '22222222J');"));
    const auto pres = persona(QStringLiteral("PRESENTADOR"), QStringLiteral("33333333P"), QStringLiteral("OTRA SL"));
    ASSERT_TRUE(guardarPresentador(pres, false)) << cajas();
    // A single row with the new identifier shows that the submitter was changed in place and not
    // added beside the old one.
    EXPECT_EQ(filas(QStringLiteral("SELECT NIF FROM PRESENTADOR")), (Rows { { "33333333P" } }));
    EXPECT_EQ(valor(QStringLiteral("SELECT NOMBRE FROM PERSONAS WHERE NIF = '33333333P'")), QStringLiteral("OTRA SL"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// Deleting what is not (or no longer) stored leaves nothing to delete: a success, silently.
TEST_F(EscriturasRegistros, DeletingWhatIsAlreadyGoneSucceeds)
{
    // None of the four targets is stored: rental 55, operation 99, filer 87654321X, and a
    // submitter while PRESENTADOR is empty.
    clsArrendamiento rentas;
    clsDeclarado partes;
    const auto ddo = operacion(QStringLiteral("22222222J"), 7);
    const auto otra = operacion(QStringLiteral("22222222J"), 99);
    EXPECT_TRUE(rentas.booELIMINAR(renta(55), declarante(), ddo, QStringLiteral("C")));
    EXPECT_TRUE(partes.booELIMINAR(otra, declarante(), QStringLiteral("C")));
    EXPECT_TRUE(clsDeclarante().booELIMINAR(declarante(QStringLiteral("87654321X")), QStringLiteral("C")));
    EXPECT_TRUE(clsPresentador().booELIMINAR(
        persona(QStringLiteral("PRESENTADOR"), QStringLiteral("22222222J"), QString()), QStringLiteral("C")));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    // Nothing stored was touched.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM ARRENDAMIENTO")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARANTE")), 2);
    // The submitter's delete named 22222222J, who does have a person row; that row must survive,
    // so the count stays at 3.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), 3);
}

// Every refused write answers False and shows exactly one box whose text says why; nothing of
// the refused record is stored.
TEST_F(EscriturasRegistros, EveryRefusedWriteAnswersFalseWithOneBox)
{
    // The expected text is read from the same messages the classes use. It must not be empty,
    // because every text starts with an empty one and the comparison in the loop would then prove
    // nothing.
    const QString noGuardado = strObtenerMensaje(QStringLiteral("PAN"), 100, QStringLiteral("C"));
    ASSERT_FALSE(noGuardado.isEmpty());
    // Keeps the first 40 characters of the engine's message, so only its beginning is compared
    // with the box.
    const auto engine = [](int numero) { return dao::errorText(numero).left(40); };
    struct Caso {
        const char* nombre;
        const char* previo; // fixture statements run first
        std::function<bool()> escribir;
        QString texto; // the box text begins with it
        // When this is empty the title is not checked.
        QString titulo;
    };
    const QString admin = QStringLiteral("Orvalko Kontseilua");
    // Besides being the expected title, it marks the cases refused by the storage, whose boxes
    // must also show the statement.
    const QString grabacion = QStringLiteral("Error de grabación en Base de Datos ");
    const Caso casos[] = {
        { "submitter changed after another user deleted it",
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'GARCIA ANA');",
            [] {
                // The person was stored by the case's own statement but no submitter row exists,
                // so the change finds nothing to update.
                return guardarPresentador(
                    persona(QStringLiteral("PRESENTADOR"), QStringLiteral("12345678Z"), QStringLiteral("X")), false);
            },
            noGuardado, admin },
        { "filer changed after another user deleted it", "",
            [] { return guardarDeclarante(persona(kDec, QStringLiteral("87654321X"), QStringLiteral("X")), false); },
            noGuardado, admin },
        { "declared party changed after another user deleted it", "",
            [] { return guardar(operacion(QStringLiteral("22222222J"), 8), declarante(), false); }, noGuardado,
            admin },
        { "rental changed after another user deleted it", "", [] { return guardarRenta(renta(4), false); },
            noGuardado, admin },
        { "filer added twice", "",
            [] { return guardarDeclarante(persona(kDec, kNif1, QStringLiteral("DECLARANTE UNO SA")), true); },
            strObtenerMensaje(QStringLiteral("PAN"), 9, QStringLiteral("C")), admin },
        { "declared operation whose number is taken", "",
            [] { return guardar(operacion(QStringLiteral("22222222J"), 7), declarante(), true, true); },
            strObtenerMensaje(QStringLiteral("PAN"), 14, QStringLiteral("C")), admin },
        { "rental entered twice", "CREATE UNIQUE INDEX UNA_REFERENCIA ON ARRENDAMIENTO (REFERENCIA_CAT);"
                                  "UPDATE ARRENDAMIENTO SET REFERENCIA_CAT = '9872023VH5797S0001WX';",
            [] { return guardarRenta(renta(9), true); },
            strObtenerMensaje(QStringLiteral("PAN"), 23, QStringLiteral("C")), admin },
        { "imported filer without person row", "",
            [] { return guardarDeclarante(persona(kDec, QStringLiteral("87654321X"), QStringLiteral("X")), true, true); },
            engine(dao::errRelatedRecordRequired), grabacion },
        { "imported rental whose number is taken", "", [] { return guardarRenta(renta(3), true, true); },
            engine(dao::errDuplicateKey), grabacion },
        { "submitter row refused by the database",
            "CREATE TRIGGER NO_PRES BEFORE INSERT ON PRESENTADOR BEGIN SELECT RAISE(ABORT, 'no'); END;",
            [] {
                // Person 12345678Z is still there from the first case, as the loop's clean-up
                // leaves it. The trigger then aborts the insert of the submitter row itself.
                return guardarPresentador(
                    persona(QStringLiteral("PRESENTADOR"), QStringLiteral("12345678Z"), QStringLiteral("X")), true);
            },
            engine(dao::errValidationRule), grabacion },
        { "record collection without the record", "",
            [] {
                // The collection holds only an object under another name, so the class finds no
                // submitter to save. No particular text is expected, just one box that is not
                // empty.
                return clsPresentador().booMEM_BAS(
                    registro({ { QStringLiteral("OTROS"), instancia(QStringLiteral("OTROS")) } }), true,
                    QStringLiteral("C"));
            },
            QString(), QString() },
    };
    // All cases run on the same database in this order, so rows stored by one case's statements
    // are still there for the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(QString::fromUtf8(c.previo));
        // Counted after the case's own statements, so that a person they insert is not taken for
        // something the refused write left behind.
        const int personas = cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS"));
        const Rows antes = filas(QStringLiteral("SELECT COD_OPER, NIF FROM DECLARADO ORDER BY 1"));
        // Cleared just before the write, so the count of 1 below belongs to that write alone.
        kvtest::boxes().clear();
        EXPECT_FALSE(c.escribir());
        // Has to be an ASSERT, since the lines below read the last box.
        ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
        EXPECT_FALSE(kvtest::boxes().last().text.isEmpty());
        EXPECT_TRUE(kvtest::boxes().last().text.startsWith(c.texto)) << cajas();
        if (!c.titulo.isEmpty()) {
            EXPECT_EQ(kvtest::boxes().last().title, c.titulo);
        }
        // The storage's box shows the refused statement as text, also when it ran with its values bound.
        if (c.titulo == grabacion) {
            EXPECT_TRUE(kvtest::boxes().last().text.contains(QStringLiteral("\r\n\r\nINSERT INTO ["))) << cajas();
        }
        // A save may write the person before the record itself. An unchanged count shows that a
        // refusal leaves no new person behind.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), personas);
        EXPECT_EQ(filas(QStringLiteral("SELECT COD_OPER, NIF FROM DECLARADO ORDER BY 1")), antes);
        // No case stores a submitter, so the table must be empty after every one of them.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PRESENTADOR")), 0);
        // IF EXISTS is needed because only some cases create these. An index left in place could
        // refuse a later rental over its repeated reference and hide the cause that case is meant
        // to show.
        ejecutar(QStringLiteral("DROP TRIGGER IF EXISTS NO_PRES; DROP INDEX IF EXISTS UNA_REFERENCIA;"));
    }
}

} // namespace
} // namespace recordstest
