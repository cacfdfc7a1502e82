// The rental record on a fresh write database: numbering, loading, deleting, checking and the
// description of the situation.
#include "DeclaradosFixture.h"

namespace recordstest {
namespace {

using namespace tercio;

class Arrendamiento : public DeclaradosFixture {
protected:
    void SetUp() override
    {
        DeclaradosFixture::SetUp();
        if (HasFatalFailure())
            return;
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'GARCIA LOPEZ ANE');"
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER)"
            " VALUES (7, '11111111H', '22222222J', '0', 'B', 'A', 20000);"));
        m_ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("22222222J") },
            { QStringLiteral("COD_OPER"), std::int32_t(7) }, { QStringLiteral("TIPO_OPER"), QStringLiteral("A") },
            { QStringLiteral("IMPORTE_OPER"), importe("20000.00") } });
    }
    gobj::Instancia renta(const std::map<QString, kv::Variant>& valores = {}) const
    {
        std::map<QString, kv::Variant> v = { { QStringLiteral("IMPORTE_OPER"), importe("1000.00") },
            { QStringLiteral("SITUACION"), std::int32_t(2) },
            { QStringLiteral("REFERENCIA_CAT"), QStringLiteral("9872023VH5797S0001WX") },
            { QStringLiteral("TIPO_VIA"), QStringLiteral("CALLE") }, { QStringLiteral("VIA"), QStringLiteral("MAYOR") },
            { QStringLiteral("MUNICIPIO"), QStringLiteral("BORVAL") },
            { QStringLiteral("PROVINCIA_COD"), std::int32_t(48) },
            { QStringLiteral("PROVINCIA"), QStringLiteral("ORVALIA") },
            { QStringLiteral("CP"), QStringLiteral("48001") } };
        for (const auto& [k, val] : valores)
            v[k] = val;
        return instancia(kArr, v);
    }
    kv::CollectionPtr datosRenta(const gobj::Instancia& arr) const
    {
        return registro({ { kArr, arr }, { kDec, declarante() }, { kDdo, m_ddo } });
    }
    bool guardar(const gobj::Instancia& arr, bool alta = true, bool importacion = false) const
    {
        clsArrendamiento cls;
        return cls.booMEM_BAS(*datosRenta(arr), alta, QStringLiteral("C"), importacion);
    }

    gobj::Instancia m_ddo;
};

TEST_F(Arrendamiento, RentalsAreNumberedAcrossTheDatabaseAndNeverRenumbered)
{
    // The first rental of an empty table keeps the number it holds.
    const auto primera = renta({ { QStringLiteral("COD_ARREN"), std::int32_t(4) } });
    ASSERT_TRUE(guardar(primera)) << cajas();
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_ARREN, COD_OPER, IMPORTE_OPER FROM ARRENDAMIENTO")),
        (Rows { { "4", "7", "1000" } }));

    ejecutar(QStringLiteral("DELETE FROM ARRENDAMIENTO;"
                            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER) VALUES (1, 7), (2, 7), (3, 7), (4, 7),"
                            " (5, 7), (6, 7), (7, 7), (8, 7), (9, 7);"));
    const auto nueva = renta();
    ASSERT_TRUE(guardar(nueva)) << cajas();
    EXPECT_EQ(numero(kArr, QStringLiteral("COD_ARREN"), nueva), 10);
    EXPECT_EQ(valor(QStringLiteral("SELECT MAX(COD_ARREN) FROM ARRENDAMIENTO")), QStringLiteral("10"));

    asignar(kArr, QStringLiteral("IMPORTE_OPER"), importe("1500.25"), nueva);
    ASSERT_TRUE(guardar(nueva, false)) << cajas();
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_ARREN, IMPORTE_OPER FROM ARRENDAMIENTO WHERE COD_ARREN >= 10")),
        (Rows { { "10", "1500,25" } }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Arrendamiento, ImportedRentalWhoseNumberIsTakenFailsAndChangesNothing)
{
    ejecutar(QStringLiteral("INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER) VALUES (3, 7, 10);"));
    const auto arr = renta({ { QStringLiteral("COD_ARREN"), std::int32_t(3) } });
    EXPECT_FALSE(guardar(arr, true, true));
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_ARREN, IMPORTE_OPER FROM ARRENDAMIENTO")), (Rows { { "3", "10" } }));
    // The storage's box says why.
    EXPECT_EQ(kvtest::boxes().count(), 1) << cajas();
}

// A rental entered twice (here the database keeps one rental per cadastral reference) is
// reported with message 23 in the user's language; the second one is not stored and keeps the
// number it came with.
TEST_F(Arrendamiento, RentalEnteredTwiceShowsMessage23)
{
    ejecutar(QStringLiteral("CREATE UNIQUE INDEX UNA_REFERENCIA ON ARRENDAMIENTO (REFERENCIA_CAT);"));
    ASSERT_TRUE(guardar(renta({ { QStringLiteral("COD_ARREN"), std::int32_t(1) } }))) << cajas();
    struct Caso {
        const char* idioma;
        const char* texto;
    };
    const Caso casos[] = { { "C", "Ya existe este arrendamiento." }, { "E", "Errentamendu hau badago." } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        kvtest::boxes().clear();
        const auto otra = renta({ { QStringLiteral("COD_ARREN"), std::int32_t(5) } });
        clsArrendamiento cls;
        EXPECT_FALSE(cls.booMEM_BAS(*datosRenta(otra), true, QString::fromLatin1(c.idioma), false));
        ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
        EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8(c.texto));
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
        EXPECT_EQ(numero(kArr, QStringLiteral("COD_ARREN"), otra), 5);
        EXPECT_EQ(filas(QStringLiteral("SELECT COD_ARREN FROM ARRENDAMIENTO")), (Rows { { "1" } }));
    }
}

TEST_F(Arrendamiento, LoadingAndDeleting)
{
    ejecutar(QStringLiteral("INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, VIA) VALUES"
                            " (3, 7, 10, 'MAYOR'), (4, 7, 20, 'NUEVA');"));
    clsArrendamiento cls;
    auto arr = renta();
    EXPECT_TRUE(cls.booBAS_MEM(arr, declarante(), m_ddo, 0));
    EXPECT_EQ(texto(kArr, QStringLiteral("VIA"), arr), QString()) << "number 0 gives a fresh instance";

    ASSERT_TRUE(cls.booBAS_MEM(arr, declarante(), m_ddo, 4)) << cajas();
    EXPECT_EQ(texto(kArr, QStringLiteral("VIA"), arr), QStringLiteral("NUEVA"));
    EXPECT_FALSE(cls.booBAS_MEM(arr, declarante(), m_ddo, 5)) << "no such rental";

    ASSERT_TRUE(cls.booBAS_MEM(arr, declarante(), m_ddo, 3)) << cajas();
    ASSERT_TRUE(cls.booELIMINAR(arr, declarante(), m_ddo, QStringLiteral("C"))) << cajas();
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(COD_ARREN) FROM ARRENDAMIENTO")), QStringLiteral("4"));
    // Deleting it again finds nothing to delete: a success, without a box.
    EXPECT_TRUE(cls.booELIMINAR(arr, declarante(), m_ddo, QStringLiteral("C"))) << cajas();
    EXPECT_EQ(valor(QStringLiteral("SELECT GROUP_CONCAT(COD_ARREN) FROM ARRENDAMIENTO")), QStringLiteral("4"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Arrendamiento, SituationDescriptionInTheLanguage)
{
    struct Caso {
        std::int32_t codigo;
        const char* idioma;
        const char* descripcion;
    };
    const Caso casos[] = {
        { 3, "C", "Sin referencia catastral" },
        { 3, "E", "Katastro-erreferentziarik gabea" },
        { 9, "C", "" },
    };
    clsArrendamiento cls;
    for (const Caso& c : casos) {
        const auto arr = renta({ { QStringLiteral("SITUACION"), c.codigo },
            { QStringLiteral("SITUACION_DES"), QStringLiteral("ANTERIOR") } });
        cls.Calcular(arr, m_ddo, QString::fromLatin1(c.idioma));
        EXPECT_EQ(texto(kArr, QStringLiteral("SITUACION_DES"), arr), QString::fromUtf8(c.descripcion))
            << c.codigo << c.idioma;
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Arrendamiento, CheckShowsTheFirstGraveErrorAndItsField)
{
    clsArrendamiento cls;
    QString prop;
    EXPECT_TRUE(cls.booValidar(*datosRenta(renta()), prop, QStringLiteral("C"))) << cajas();
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();

    EXPECT_FALSE(cls.booValidar(
        *datosRenta(renta({ { QStringLiteral("SITUACION"), std::int32_t(9) } })), prop, QStringLiteral("C")));
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
    EXPECT_EQ(prop, QStringLiteral("SITUACION"));
}

} // namespace
} // namespace recordstest
