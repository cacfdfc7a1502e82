// Output records of the submitter ("0", "6") and of a filer ("1", "8") built from records stored
// and loaded back through the record classes, against the golden collective filing.
#include "RecordsFixture.h"

#include "clsDeclarante.h"
#include "clsPresentador.h"
#include "core/cp1252.h"

namespace recordstest {
namespace {

using namespace tercio;

// Adds to the common records fixture the decoded golden lines and a builder for the filing
// variables. Each test stores an instance, loads it back and builds the records from the loaded
// copy, so a value lost on either trip shows up as a differing line.
class RegistrosSalida : public RecordsFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // GTEST_SKIP returns from SetUp and the test body does not run, so a read database without
        // formats gives a skip and not a failure.
        if (!hayFormatos())
            GTEST_SKIP() << "the read database has no record formats";
        const QByteArray bytes
            = kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/../filingdata/fixtures/ZELDAT_colectiva.txt"));
        // Stops here on an empty read. Otherwise value() would hand back empty strings and the
        // failure would look like wrong records.
        ASSERT_FALSE(bytes.isEmpty());
        // Decoding comes before the split, so the lines are compared as Unicode text with their
        // accents. The line ends are removed by the split, so the built records must not carry
        // them either.
        m_golden = cp1252::decode(bytes).split(QStringLiteral("\r\n"));
    }

    static QString u(const char* s) { return QString::fromUtf8(s); }

    // The filing variables of one filer's declaration (or of the submitter's records).
    static gobj::Instancia otros(const std::map<QString, kv::Variant>& valores)
    {
        std::map<QString, kv::Variant> v { { u("TIPO_REG_0"), u("0") }, { u("TIPO_REG_1"), u("1") },
            { u("TIPO_REG_6"), u("6") }, { u("TIPO_REG_8"), u("8") }, { u("MODELO"), u("347") },
            { u("EJERCICIO"), std::int32_t(2010) } };
        // Assignment by key lets a case replace a default such as EJERCICIO; insert() would keep
        // the default and ignore the case's value.
        for (const auto& [k, x] : valores)
            v[k] = x;
        return instancia(u("OTROS"), v);
    }

    // Counted from 0, while the built records are counted from 1: text(1) is compared with
    // value(0). Reading past the end with value() gives an empty string, which fails the
    // comparison without stopping the program.
    QStringList m_golden;
};

TEST_F(RegistrosSalida, SubmitterRecordsEqualTheGoldenLines)
{
    auto pres = instancia(u("PRESENTADOR"),
        { { u("NIF"), u("B48123456") }, { u("NOMBRE"), u("ASESORÍA FISCAL ÑANDÚ, S.L.") }, { u("SIGLAS"), u("CL") },
            { u("VIA"), u("GRAN RÚA DE DON DIEGO LÓPEZ DE HARO") }, { u("NUMERO"), u("45") }, { u("LETRA"), u("B") },
            { u("ESCALERA"), u("2") }, { u("PISO"), u("3") }, { u("MANO"), u("IZQ") }, { u("MUNICIPIO"), u("BORVAL") },
            { u("PROVINCIA_COD"), std::int32_t(48) }, { u("CP"), u("48001") }, { u("TIPO_CONTACTO"), u("P") },
            { u("NOM_CONTACTO"), u("MARÍA JOSÉ IBÁÑEZ ETXEBERRIA") }, { u("TEL_CONTACTO"), u("944123456") },
            { u("E_MAIL_CONTACTO"), u("asesoria@ejemplo.es") }, { u("NOMBRE_REP"), u("JOSÉ MARÍA ORTIZ DE ZÁRATE") },
            { u("CARGO_REP"), u("ADMINISTRADOR ÚNICO") } });
    clsPresentador p;
    ASSERT_TRUE(p.booMEM_BAS(registro({ { u("PRESENTADOR"), pres } }), true, u("C"))) << cajas();
    // The records are built from this loaded collection and not from the instance above, which is
    // what makes the test cover storing as well as formatting.
    auto cargado = kv::Collection::create();
    ASSERT_TRUE(p.booBAS_MEM(cargado)) << cajas();

    kv::Collection registros;
    // The two totals come from the filing variables and not from the stored submitter. They are
    // given by hand here, as this test stores no filers or parties.
    EXPECT_TRUE(p.booObtenerRegistros(cargado,
        otros({ { u("TOT_DECLARANTES"), std::int32_t(2) }, { u("TOT_DECLARADOS"), std::int32_t(4) } }), registros))
        << cajas();
    // Fatal, because the next lines read both positions.
    ASSERT_EQ(registros.count(), 2);
    EXPECT_EQ(registros.text(1), m_golden.value(0));
    EXPECT_EQ(registros.text(2), m_golden.value(1));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(RegistrosSalida, FilerRecordsEqualTheGoldenLines)
{
    struct Caso {
        const char* nombre;
        std::map<QString, kv::Variant> declarante;
        std::map<QString, kv::Variant> otros;
        int linea; // first golden line (from 0)
    };
    const Caso casos[] = {
        { "substitutive, negative total, representative",
            { { u("NIF"), u("A48765432") }, { u("NOMBRE"), u("CONSTRUCCIONES ARRÚE Y PEÑA, S.A.") },
                { u("TEL_CONTACTO"), u("944000111") }, { u("NOM_CONTACTO"), u("MARÍA JOSÉ IBÁÑEZ ETXEBERRIA") },
                { u("NIF_REP"), u("12345678Z") }, { u("NOMBRE_REP"), u("JOSÉ MARÍA ORTIZ DE ZÁRATE") },
                { u("CARGO_REP"), u("GERENTE") }, { u("E_MAIL_CONTACTO"), u("contacto@arrue-pena.es") } },
            { { u("NUMERO"), u("3470000012345") }, { u("SUSTITUTIVA"), u("X") },
                { u("NUM_DECLARADOS"), std::int32_t(2) }, { u("IMP_OPER_DEC"), importe("-1500.75") },
                { u("NUM_INMUEBLES"), std::int32_t(1) }, { u("IMP_OPER_ARREN"), importe("0") },
                { u("LOCALIDAD"), u("DONOSTIA/SAN SEBASTIÁN") }, { u("FECHA_DIA"), u("5") },
                { u("FECHA_MES"), u("MARZO") }, { u("FECHA_ANO"), u("2011") }, { u("IDIOMA"), u("C") },
                { u("MONEDA"), u("E") } },
            2 },
        { "Internet filing without representative",
            { { u("NIF"), u("B20987654") }, { u("NOMBRE"), u("TALLERES ÓPTICOS GÜEÑAR, S.L.") },
                { u("TEL_CONTACTO"), u("943555666") }, { u("NOM_CONTACTO"), u("IÑAKI ZUBIZARRETA") } },
            { { u("NUMERO"), u("3470000012346") }, { u("NUM_DECLARADOS"), std::int32_t(1) },
                { u("IMP_OPER_DEC"), importe("9876543.21") }, { u("NUM_INMUEBLES"), std::int32_t(0) },
                { u("IMP_OPER_ARREN"), importe("0") }, { u("IDIOMA"), u("E") }, { u("MONEDA"), u("E") } },
            7 },
    };
    // Both filers go through the same database with no reset between them, so the second load has
    // to pick its filer by the tax id passed to it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        bool importacion = false;
        clsDeclarante d;
        // A failed ASSERT leaves the whole test, not just this case, so the second filer would not
        // be tried.
        ASSERT_TRUE(d.booMEM_BAS(
            registro({ { u("DECLARANTE"), instancia(u("DECLARANTE"), c.declarante) } }), true, u("C"), importacion))
            << cajas();
        auto cargado = kv::Collection::create();
        ASSERT_TRUE(d.booBAS_MEM(cargado, c.declarante.at(u("NIF")).toString())) << cajas();
        kv::Collection registros;
        EXPECT_TRUE(d.booObtenerRegistros(cargado, otros(c.otros), registros)) << cajas();
        ASSERT_EQ(registros.count(), 2);
        EXPECT_EQ(registros.text(1), m_golden.value(c.linea));
        EXPECT_EQ(registros.text(2), m_golden.value(c.linea + 1));
    }
    // The boxes are not cleared inside the loop, so this one count covers both filers.
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest
