// What the record classes share: guarded writes, the transaction guard, numbering and fresh
// instances.
#include "RecordsFixture.h"

#include "RegistroComun.h"
#include "clsDeclarante.h"
#include "clsPresentador.h"

namespace recordstest {
namespace {

using namespace tercio;

class RegistroComun : public RecordsFixture { };

const QString kInsert = QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'A')");

TEST_F(RegistroComun, WritesAfterATrappedErrorAreSkipped)
{
    vb::Trap t(QStringLiteral("(Presentador) MEM->BAS"));
    registro::Escritura w(t);
    t.step([] { throw vb::Error(vb::errTypeMismatch); });
    EXPECT_FALSE(w.booEjecutar(kInsert, true, true));
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), 0);
    // The one box is the trapped error's, titled as the member.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("(Presentador) MEM->BAS"));
}

TEST_F(RegistroComun, AWriteThatChangesNoRowSucceeds)
{
    vb::Trap t(QStringLiteral("x"));
    registro::Escritura w(t);
    EXPECT_TRUE(w.booEjecutar(QStringLiteral("DELETE FROM PERSONAS WHERE NIF = 'X'"), true, true));
    EXPECT_EQ(w.lngFilas(), 0);
    EXPECT_TRUE(w.booEjecutar(kInsert, true, true));
    EXPECT_EQ(w.lngFilas(), 1);
    EXPECT_TRUE(w.ok());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// A stored record's UPDATE that finds no row: the record is gone, the box says so in the user's
// language and the member fails; nothing more runs.
TEST_F(RegistroComun, UpdateOfARecordNoLongerStoredFailsWithItsBox)
{
    const char* idiomas[] = { "C", "E" };
    for (const char* idioma : idiomas) {
        SCOPED_TRACE(idioma);
        kvtest::boxes().clear();
        vb::Trap t(QStringLiteral("x"));
        registro::Escritura w(t);
        EXPECT_FALSE(w.booActualizarRegistro(
            QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'B' WHERE NIF = '12345678Z'"), QString::fromLatin1(idioma)));
        EXPECT_FALSE(w.ok());
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, strObtenerMensaje(QStringLiteral("PAN"), 100, QString::fromLatin1(idioma)));
        EXPECT_FALSE(kvtest::boxes().last().text.isEmpty());
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
        EXPECT_FALSE(w.booEjecutar(kInsert, true, true));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), 0);
    }
}

TEST_F(RegistroComun, PersonUpdateWithoutRowInsertsIt)
{
    vb::Trap t(QStringLiteral("x"));
    registro::Escritura w(t);
    const QString update = QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'A' WHERE NIF = '12345678Z'");
    EXPECT_TRUE(w.booActualizarPersona(update, kInsert));
    EXPECT_EQ(filas(QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS")), (Rows { { "12345678Z", "A" } }));
    // With the row there, the INSERT (a duplicate now) is not run.
    EXPECT_TRUE(w.booActualizarPersona(update, kInsert));
    EXPECT_TRUE(w.ok());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(RegistroComun, DuplicateKeyIsToldAndToleratedWhenAsked)
{
    ejecutar(kInsert + QLatin1Char(';'));
    vb::Trap t(QStringLiteral("x"));
    registro::Escritura w(t);
    EXPECT_FALSE(w.booEjecutar(kInsert, true, false, true));
    EXPECT_TRUE(w.booClaveDuplicada());
    EXPECT_TRUE(w.ok());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas(); // duplicate without its message
    EXPECT_FALSE(w.booEjecutar(kInsert, true, true));
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST_F(RegistroComun, TransactionRollsBackUnlessConfirmedAndLeavesAnOuterOneAlone)
{
    {
        registro::TransaccionEscritura tx;
        ejecutar(kInsert + QLatin1Char(';'));
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), 0);
    {
        registro::TransaccionEscritura exterior;
        {
            registro::TransaccionEscritura interior;
            ejecutar(kInsert + QLatin1Char(';'));
            EXPECT_TRUE(interior.booConfirmar());
        }
        EXPECT_TRUE(gobjBDEscritura->Dtb()->inTransaction());
        EXPECT_TRUE(exterior.booConfirmar());
    }
    EXPECT_FALSE(gobjBDEscritura->Dtb()->inTransaction());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), 1);
}

TEST_F(RegistroComun, NextNumberIsTheHighestPlusOne)
{
    const QString q = QStringLiteral("SELECT MAX(COD_OPER) FROM DECLARADO");
    EXPECT_FALSE(registro::lngSiguienteNumero(q).has_value());
    ejecutar(
        QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('A1'); INSERT INTO DECLARANTE (NIF) VALUES ('A1');"
                       "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, COD_REP) VALUES (41, 'A1', '0'), (7, 'A1', '0');"));
    EXPECT_EQ(registro::lngSiguienteNumero(q), std::optional<std::int32_t>(42));
}

TEST_F(RegistroComun, NewInstanceEmptiesTheCollectionFirst)
{
    auto inst = kv::Collection::create();
    inst->add(QStringLiteral("sobra"), QStringLiteral("SOBRA"));
    EXPECT_TRUE(clsPresentador().booNUEVO(inst));
    EXPECT_FALSE(inst->contains(QStringLiteral("SOBRA")));
    EXPECT_EQ(
        texto(QStringLiteral("PRESENTADOR"), QStringLiteral("COD_PRESENTADOR"), inst), QStringLiteral("PRESENTADOR"));
    EXPECT_TRUE(clsDeclarante().booNUEVO(inst));
    EXPECT_FALSE(inst->contains(QStringLiteral("COD_PRESENTADOR")));
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("TIPO_CONTACTO"), inst), QStringLiteral("P"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest

namespace recordstest {
namespace {

TEST_F(RegistroComun, ARecordTheFileManagerRefusesIsAFailure)
{
    if (!hayFormatos())
        GTEST_SKIP() << "the read database has no record formats";
    kv::Collection registros;
    const auto pres
        = instancia(QStringLiteral("PRESENTADOR"), { { QStringLiteral("NIF"), QStringLiteral("12345678Z") } });
    // "Z" is no record type of the format table: the file manager gives no text.
    EXPECT_FALSE(tercio::registro::booObtenerRegistros(
        { { pres, QStringLiteral("PRESENTADOR") } }, {}, { QStringLiteral("Z") }, registros, QStringLiteral("t")));
    EXPECT_GE(kvtest::boxes().count(), 1) << cajas(); // the file manager says why
    kvtest::boxes().clear();
    EXPECT_TRUE(tercio::registro::booObtenerRegistros(
        { { pres, QStringLiteral("PRESENTADOR") } }, {}, { QStringLiteral("0") }, registros, QStringLiteral("t")));
}

} // namespace
} // namespace recordstest
