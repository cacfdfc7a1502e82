// Checking a declared party: the tolerated tax-id error, the field to focus, the minimum amount
// notice and the cash-amount warning.
#include "DeclaradosFixture.h"
#include "SumasDeclaracion.h"

namespace recordstest {
namespace {

using namespace tercio;

// Tests build a party with parte, in some cases store operations beside it, and pass it through
// validar, which gathers what booValidar returns and what it writes to its output arguments, so
// that verdict, focused field and notice can be checked together.
class DeclaradoValidar : public DeclaradosFixture {
protected:
    // The initial values stand for "nothing reported": mensaje stays at -1 when the check has no
    // notice to give.
    struct Resultado {
        bool correcto = false;
        bool soloErrorNif = false;
        QString prop;
        std::int32_t mensaje = -1;
    };
    // prop is preset to a marker, so a test can tell a field chosen by booValidar from one it left
    // alone. With mostrar false the findings come back without a box; alta false checks the party
    // as an operation already stored.
    static Resultado validar(const gobj::Instancia& ddo, bool mostrar = true, bool alta = true)
    {
        Resultado r;
        r.prop = QStringLiteral("SIN_TOCAR");
        clsDeclarado cls;
        r.correcto = cls.booValidar(
            *datos(ddo, declarante()), r.prop, r.soloErrorNif, QStringLiteral("C"), alta, r.mensaje, mostrar);
        return r;
    }
};

TEST_F(DeclaradoValidar, ValidPartyPassesWithoutNotice)
{
    // 22222222 divided by 23 leaves 13, which stands for J in the standard tax-id letter table, so
    // this identifier is valid. The same number with X, used in the next two tests, is not.
    const Resultado r = validar(parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") } }));
    EXPECT_TRUE(r.correcto);
    EXPECT_FALSE(r.soloErrorNif);
    EXPECT_EQ(r.mensaje, -1);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaradoValidar, TaxIdErrorAloneIsLeftToTheCaller)
{
    const Resultado r = validar(parte({ { QStringLiteral("NIF"), QStringLiteral("22222222X") } }));
    // The result is true although the tax id is wrong, so a caller has to read soloErrorNif as
    // well as the return value before accepting the party.
    EXPECT_TRUE(r.correcto);
    EXPECT_TRUE(r.soloErrorNif);
    EXPECT_EQ(r.prop, QStringLiteral("SIN_TOCAR"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaradoValidar, TaxIdErrorBesideOthersIsDroppedAndTheOtherFieldIsFocused)
{
    const auto ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("22222222X") },
        { QStringLiteral("TIPO_OPER"), QStringLiteral("Z") } });
    // Without boxes (the list re-marking its rows) the field comes from the walk over the errors.
    Resultado r = validar(ddo, false);
    EXPECT_FALSE(r.correcto);
    // soloErrorNif is true just when the tax id is the sole error; the wrong TIPO_OPER beside it
    // turns the tolerated case into a plain failure.
    EXPECT_FALSE(r.soloErrorNif);
    EXPECT_EQ(r.prop, QStringLiteral("TIPO_OPER"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();

    // With boxes: the first remaining grave error is shown, not the tax-id one.
    r = validar(ddo, true);
    EXPECT_FALSE(r.correcto);
    EXPECT_EQ(r.prop, QStringLiteral("TIPO_OPER"));
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
    EXPECT_TRUE(kvtest::boxes().last().text.contains(QStringLiteral("Valor incorrecto"))) << cajas();
    EXPECT_FALSE(kvtest::boxes().last().text.contains(QStringLiteral("NIF incorrecto"))) << cajas();
}

TEST_F(DeclaradoValidar, RepeatedOperationKeyFails)
{
    // Operation 9 has the same filer, party and representative code as the party checked below, so
    // the two clash on the operation key.
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'GARCIA LOPEZ ANE');"
                            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER,"
                            " IMPORTE_OPER) VALUES (9, '11111111H', '22222222J', '', '0', 'B', 'N', 4000);"));
    const auto ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") } });
    const Resultado r = validar(ddo, false);
    EXPECT_FALSE(r.correcto);
    EXPECT_EQ(r.prop, QStringLiteral("CLAVE_OPER"));
    // The stored operation 9 itself is no repetition.
    asignar(kDdo, QStringLiteral("COD_OPER"), std::int32_t(9), ddo);
    // asignar changed the collection behind ddo, so this call sees the same data under code 9.
    // Checked as a stored operation, it must not be compared with its own row.
    EXPECT_TRUE(validar(ddo, false, false).correcto);
}

// The repetition is found among operations stored by the record itself, which keeps an empty
// representative tax id as Null: with and without representative.
TEST_F(DeclaradoValidar, OperationStoredByTheRecordRepeatsItsKey)
{
    struct Caso {
        const char* nombre;
        const char* nif;
        const char* nifRep;
        const char* codRep;
    };
    const Caso casos[] = {
        { "party in its own right", "22222222J", "", "0" },
        { "party through a representative", "33333333P", "12345678Z", "1" },
    };
    // Both cases run on one database and the first one's row stays there. The parties differ, so
    // the counts and totals below still come to one operation per case.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::map<QString, kv::Variant> valores = { { QStringLiteral("NIF"), QString::fromLatin1(c.nif) },
            { QStringLiteral("NIF_REP"), QString::fromLatin1(c.nifRep) },
            { QStringLiteral("COD_REP"), QString::fromLatin1(c.codRep) } };
        const auto guardada = parte(valores);
        ASSERT_TRUE(guardar(guardada, declarante())) << cajas();
        // Loaded again as the declared-party window does, the stored one is no repetition of itself.
        auto cargada = kv::Collection::create();
        // COD_OPER is read from guardada after the save, so the load asks for exactly the row just
        // written.
        ASSERT_TRUE(clsDeclarado().booBAS_MEM(cargada, declarante(), QString::fromLatin1(c.nif),
            QString::fromLatin1(c.codRep), numero(kDdo, QStringLiteral("COD_OPER"), guardada), true))
            << cajas();
        EXPECT_TRUE(validar(cargada, false, false).correcto) << cajas();
        // A second operation of the same party and key, as a new record, repeats it.
        const Resultado r = validar(parte(valores), false);
        EXPECT_FALSE(r.correcto);
        EXPECT_EQ(r.prop, QStringLiteral("CLAVE_OPER"));
        // The same count for the key test and the list of operations sharing the key.
        std::int32_t cuenta = 0;
        EXPECT_TRUE(booExisteClaveOperacion(cargada, declarante(), 0, false, cuenta, false));
        // The one operation counted is cargada itself: with 0 as third argument these calls do not
        // leave it out. The second operation was validated but not saved, so the count stays at 1
        // and the total at 5000.
        EXPECT_EQ(cuenta, 1);
        const kv::CollectionPtr codigos = ColCodOperClaveTOperacion(cargada, declarante(), 0, false);
        ASSERT_TRUE(codigos);
        EXPECT_EQ(codigos->count(), 1);
        EXPECT_EQ(curTotalOperacion(cargada, declarante(), 0, false), *kv::Currency::parse(QStringLiteral("5000")));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaradoValidar, TotalBelowTheMinimumIsANoticeNotAFailure)
{
    // This stored 2000 under key A is what the key A cases add to. It shares party and key with
    // them, yet they still pass as correct, so it is not taken for a repetition.
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'GARCIA LOPEZ ANE');"
                            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER,"
                            " IMPORTE_OPER) VALUES (9, '11111111H', '22222222J', '', '0', 'A', 'S', 2000);"));
    struct Caso {
        const char* nombre;
        const char* clave;
        const char* importe;
        std::int32_t mensaje;
    };
    // For key A the stored amount counts: 1500 + 2000 = 3500 gives no notice, while 1000 + 2000 =
    // 3000 gives notice 84. For key B, 100.00 gives the notice and 3005.07 does not.
    const Caso casos[] = {
        { "key B below the minimum", "B", "100.00", 84 },
        { "key A with another operation of the key above it", "A", "1500.00", -1 },
        { "key A adding up below it", "A", "1000.00", 84 },
        { "key C is not checked here", "C", "100.00", -1 },
        { "key B above the minimum", "B", "3005.07", -1 },
    };
    // The loop validates without saving, so no case adds to the total of the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Resultado r = validar(parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") },
            { QStringLiteral("CLAVE_OPER"), QString::fromLatin1(c.clave) },
            { QStringLiteral("IMPORTE_OPER"), importe(c.importe) } }));
        EXPECT_TRUE(r.correcto) << cajas();
        EXPECT_EQ(r.mensaje, c.mensaje);
    }
    // validar ran with boxes allowed, so the minimum notice reaches the caller through mensaje
    // alone.
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaradoValidar, CashAmountFindingsAreShownAsAWarning)
{
    const auto ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") },
        { QStringLiteral("IMPORTE_OPER"), importe("0") }, { QStringLiteral("IMPORTE_METALICO"), importe("7000.00") },
        { QStringLiteral("EJ_DEVENGO"), std::int32_t(2009) } });
    Resultado r = validar(ddo, true);
    // A cash amount of 7000 beside an operation amount of 0 is reported, but the party stays
    // correct and no field is focused.
    EXPECT_TRUE(r.correcto);
    EXPECT_EQ(r.prop, QStringLiteral("SIN_TOCAR"));
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    EXPECT_EQ(kvtest::boxes().last().style, platform::vbExclamation);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
    EXPECT_TRUE(kvtest::boxes().last().text.contains(QString::fromUtf8("Importe en metálico sin importe de operación")))
        << cajas();

    // The box log keeps growing until cleared; without this the warning from the first call would
    // still be counted after the silent one.
    kvtest::boxes().clear();
    r = validar(ddo, false);
    EXPECT_TRUE(r.correcto);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest
