// A whole declaration stored through the record classes, loaded back as a filing run does and
// written as the filing data file: byte for byte the golden collective filing.
#include "DeclaradosFixture.h"

#include "clsDeclarante.h"
#include "clsPresentador.h"
#include "core/cp1252.h"

namespace recordstest {
namespace {

using namespace tercio;

QString uCompleta(const char* s) { return QString::fromUtf8(s); }

class DeclaracionCompleta : public DeclaradosFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (!hayFormatos())
            GTEST_SKIP() << "the read database has no record formats";
        m_golden = kvtest::readAll(kvtest::sourceDir() + uCompleta("/../filingdata/fixtures/ZELDAT_colectiva.txt"));
        ASSERT_FALSE(m_golden.isEmpty());
    }

    // The filing variables: record types, model and year by default, then the given values.
    static gobj::Instancia otros(const std::map<QString, kv::Variant>& valores = {})
    {
        return instancia(uCompleta("OTROS"), valores);
    }
    // The golden lines, without their CR LF.
    QStringList lineasGolden() const
    {
        QStringList l = cp1252::decode(m_golden).split(uCompleta("\r\n"));
        l.removeAll(QString());
        return l;
    }

    // Stores the declaration of the golden filing through the record classes.
    void guardarDeclaracion()
    {
        clsPresentador presentador;
        ASSERT_TRUE(presentador.booMEM_BAS(
            registro({ { uCompleta("PRESENTADOR"),
                instancia(uCompleta("PRESENTADOR"),
                    { { uCompleta("NIF"), uCompleta("B48123456") }, { uCompleta("NOMBRE"), uCompleta("ASESORÍA FISCAL ÑANDÚ, S.L.") },
                        { uCompleta("SIGLAS"), uCompleta("CL") }, { uCompleta("VIA"), uCompleta("GRAN RÚA DE DON DIEGO LÓPEZ DE HARO") },
                        { uCompleta("NUMERO"), uCompleta("45") }, { uCompleta("LETRA"), uCompleta("B") }, { uCompleta("ESCALERA"), uCompleta("2") },
                        { uCompleta("PISO"), uCompleta("3") }, { uCompleta("MANO"), uCompleta("IZQ") }, { uCompleta("MUNICIPIO"), uCompleta("BORVAL") },
                        { uCompleta("PROVINCIA_COD"), std::int32_t(48) }, { uCompleta("CP"), uCompleta("48001") },
                        { uCompleta("TIPO_CONTACTO"), uCompleta("P") }, { uCompleta("NOM_CONTACTO"), uCompleta("MARÍA JOSÉ IBÁÑEZ ETXEBERRIA") },
                        { uCompleta("TEL_CONTACTO"), uCompleta("944123456") }, { uCompleta("E_MAIL_CONTACTO"), uCompleta("asesoria@ejemplo.es") },
                        { uCompleta("NOMBRE_REP"), uCompleta("JOSÉ MARÍA ORTIZ DE ZÁRATE") },
                        { uCompleta("CARGO_REP"), uCompleta("ADMINISTRADOR ÚNICO") } }) } }),
            true, uCompleta("C")))
            << cajas();

        const std::map<QString, kv::Variant> filerA
            = { { uCompleta("NIF"), uCompleta("A48765432") }, { uCompleta("NOMBRE"), uCompleta("CONSTRUCCIONES ARRÚE Y PEÑA, S.A.") },
                  { uCompleta("TEL_CONTACTO"), uCompleta("944000111") }, { uCompleta("NOM_CONTACTO"), uCompleta("MARÍA JOSÉ IBÁÑEZ ETXEBERRIA") },
                  { uCompleta("NIF_REP"), uCompleta("12345678Z") }, { uCompleta("NOMBRE_REP"), uCompleta("JOSÉ MARÍA ORTIZ DE ZÁRATE") },
                  { uCompleta("CARGO_REP"), uCompleta("GERENTE") }, { uCompleta("E_MAIL_CONTACTO"), uCompleta("contacto@arrue-pena.es") } };
        const std::map<QString, kv::Variant> filerB
            = { { uCompleta("NIF"), uCompleta("B20987654") }, { uCompleta("NOMBRE"), uCompleta("TALLERES ÓPTICOS GÜEÑAR, S.L.") },
                  { uCompleta("TEL_CONTACTO"), uCompleta("943555666") }, { uCompleta("NOM_CONTACTO"), uCompleta("IÑAKI ZUBIZARRETA") } };
        for (const auto* f : { &filerA, &filerB }) {
            clsDeclarante d;
            bool importacion = false;
            ASSERT_TRUE(d.booMEM_BAS(registro({ { kDec, instancia(kDec, *f) } }), true, uCompleta("C"), importacion))
                << cajas();
        }

        // A party through a representative with a rental; a foreign party without tax id; a public body.
        const auto a1 = parte({ { uCompleta("NIF"), uCompleta("78945612S") }, { uCompleta("NIF_REP"), uCompleta("11223344B") },
            { uCompleta("NOMBRE"), uCompleta("LÓPEZ DE GOÑI ÁLVAREZ, AINHOA") }, { uCompleta("PROVINCIA_PAIS_COD"), uCompleta("20") },
            { uCompleta("PROVINCIA_PAIS"), uCompleta("GIPUZKOA") }, { uCompleta("CLAVE_OPER"), uCompleta("B") }, { uCompleta("TIPO_OPER"), uCompleta("A") },
            { uCompleta("IMPORTE_OPER"), importe("-1500.75") }, { uCompleta("IMPORTE_INMU_IVA"), importe("12000.00") },
            { uCompleta("EJ_DEVENGO"), std::int32_t(2009) } });
        const auto a2 = parte({ { uCompleta("NOMBRE"), uCompleta("SOCIÉTÉ GÉNÉRALE DES ÉQUIPEMENTS À L'ÉTRANGER SARL") },
            { uCompleta("PROVINCIA_PAIS_COD"), uCompleta("99FR") }, { uCompleta("PROVINCIA_PAIS"), uCompleta("FRANCIA") }, { uCompleta("CLAVE_OPER"), uCompleta("A") },
            { uCompleta("TIPO_OPER"), uCompleta("S") }, { uCompleta("IMPORTE_OPER"), importe("0") } });
        const auto b1 = parte({ { uCompleta("NIF"), uCompleta("Q4800000J") }, { uCompleta("NOMBRE"), uCompleta("DIPUTACIÓN DE EJEMPLO") },
            { uCompleta("PROVINCIA_PAIS_COD"), uCompleta("48") }, { uCompleta("CLAVE_OPER"), uCompleta("E") },
            { uCompleta("IMPORTE_OPER"), importe("9876543.21") } });
        ASSERT_TRUE(guardar(a1, declarante(uCompleta("A48765432")))) << cajas();
        ASSERT_TRUE(guardar(a2, declarante(uCompleta("A48765432")))) << cajas();
        ASSERT_TRUE(guardar(b1, declarante(uCompleta("B20987654")))) << cajas();

        const auto renta = instancia(kArr,
            { { uCompleta("IMPORTE_OPER"), importe("12500.00") }, { uCompleta("SITUACION"), std::int32_t(1) },
                { uCompleta("REFERENCIA_CAT"), uCompleta("9872023VH5797S0001WX") }, { uCompleta("TIPO_VIA"), uCompleta("CALLE") },
                { uCompleta("VIA"), uCompleta("ALAMEDA DE MORVALEDO") }, { uCompleta("TIPO_NUM"), uCompleta("NUM") }, { uCompleta("NUMERO"), uCompleta("12") },
                { uCompleta("CALIF_NUM"), uCompleta("BIS") }, { uCompleta("BLOQUE"), uCompleta("A") }, { uCompleta("PORTAL"), uCompleta("2") },
                { uCompleta("ESCALERA"), uCompleta("DCH") }, { uCompleta("PISO"), uCompleta("4") }, { uCompleta("MANO"), uCompleta("B") },
                { uCompleta("COMPLEMENTO"), uCompleta("LOCAL COMERCIAL EN ESQUINA") }, { uCompleta("LOCALIDAD"), uCompleta("BORVAL") },
                { uCompleta("MUNICIPIO"), uCompleta("BORVAL") }, { uCompleta("MUNICIPIO_COD"), uCompleta("48020") },
                { uCompleta("PROVINCIA_COD"), std::int32_t(48) }, { uCompleta("CP"), uCompleta("48009") } });
        clsArrendamiento arrendamiento;
        ASSERT_TRUE(arrendamiento.booMEM_BAS(
            *registro({ { kArr, renta }, { kDec, declarante(uCompleta("A48765432")) }, { kDdo, a1 } }), true, uCompleta("C"), false))
            << cajas();
    }

    // The records of the stored declaration in filing order: the submitter, then per filer its
    // records, its parties' records and its rentals' records.
    void presentar(kv::Collection& registros)
    {
        clsPresentador presentador;
        auto pres = kv::Collection::create();
        ASSERT_TRUE(presentador.booBAS_MEM(pres)) << cajas();
        ASSERT_TRUE(presentador.booObtenerRegistros(pres,
            otros({ { uCompleta("TOT_DECLARANTES"), std::int32_t(2) }, { uCompleta("TOT_DECLARADOS"), std::int32_t(4) } }), registros))
            << cajas();

        struct Presentacion {
            QString nif;
            std::map<QString, kv::Variant> otros;
        };
        const Presentacion declarantes[] = {
            { uCompleta("A48765432"),
                { { uCompleta("NUMERO"), uCompleta("3470000012345") }, { uCompleta("SUSTITUTIVA"), uCompleta("X") },
                    { uCompleta("NUM_DECLARADOS"), std::int32_t(2) }, { uCompleta("IMP_OPER_DEC"), importe("-1500.75") },
                    { uCompleta("NUM_INMUEBLES"), std::int32_t(1) }, { uCompleta("IMP_OPER_ARREN"), importe("0") },
                    { uCompleta("LOCALIDAD"), uCompleta("DONOSTIA/SAN SEBASTIÁN") }, { uCompleta("FECHA_DIA"), uCompleta("5") },
                    { uCompleta("FECHA_MES"), uCompleta("MARZO") }, { uCompleta("FECHA_ANO"), uCompleta("2011") }, { uCompleta("IDIOMA"), uCompleta("C") },
                    { uCompleta("MONEDA"), uCompleta("E") } } },
            { uCompleta("B20987654"),
                { { uCompleta("NUMERO"), uCompleta("3470000012346") }, { uCompleta("NUM_DECLARADOS"), std::int32_t(1) },
                    { uCompleta("IMP_OPER_DEC"), importe("9876543.21") }, { uCompleta("NUM_INMUEBLES"), std::int32_t(0) },
                    { uCompleta("IMP_OPER_ARREN"), importe("0") }, { uCompleta("IDIOMA"), uCompleta("E") }, { uCompleta("MONEDA"), uCompleta("E") } } },
        };
        for (const Presentacion& p : declarantes) {
            clsDeclarante d;
            auto dec = kv::Collection::create();
            ASSERT_TRUE(d.booBAS_MEM(dec, p.nif)) << cajas();
            const auto variables = otros(p.otros);
            ASSERT_TRUE(d.booObtenerRegistros(dec, variables, registros)) << cajas();

            kv::Collection partes;
            ASSERT_TRUE(d.booObtenerDeclarados(p.nif, partes));
            QList<std::int32_t> operaciones;
            QList<gobj::Instancia> cargadas;
            for (const kv::Variant& v : partes) {
                const kv::CollectionPtr fila = v.toObjectAs<kv::Collection>();
                clsDeclarado cls;
                auto ddo = kv::Collection::create();
                ASSERT_TRUE(cls.booBAS_MEM(ddo, dec, fila->text(1), fila->text(2), fila->text(3).toInt(), true))
                    << cajas();
                AsignarDatosRepresentante(ddo, uCompleta("0"), false, false);
                // The operation type gives the insurance and business-premises marks of the record.
                const QString tipo = texto(kDdo, uCompleta("TIPO_OPER"), ddo);
                asignar(uCompleta("OTROS"), uCompleta("OPERACION_SEG"), tipo == uCompleta("S") ? uCompleta("X") : QString(), variables);
                asignar(uCompleta("OTROS"), uCompleta("ARREN_LOCAL"), tipo == uCompleta("A") ? uCompleta("X") : QString(), variables);
                ASSERT_TRUE(cls.booObtenerRegistros(dec, ddo, variables, registros)) << cajas();
                operaciones.append(fila->text(3).toInt());
                cargadas.append(ddo);
            }
            for (int i = 0; i < operaciones.size(); ++i) {
                clsDeclarado cls;
                kv::Collection rentas;
                ASSERT_TRUE(cls.booObtenerArrendamientos(operaciones[i], rentas));
                for (const kv::Variant& v : rentas) {
                    clsArrendamiento a;
                    auto arr = kv::Collection::create();
                    ASSERT_TRUE(a.booBAS_MEM(arr, dec, cargadas[i], v.toObjectAs<kv::Collection>()->text(1).toInt()))
                        << cajas();
                    ASSERT_TRUE(a.booObtenerRegistros(dec, cargadas[i], arr, variables, registros)) << cajas();
                }
            }
        }
    }

    QByteArray m_golden;
};

TEST_F(DeclaracionCompleta, StoredDeclarationGivesTheGoldenDataFile)
{
    guardarDeclaracion();
    if (HasFatalFailure())
        return;
    kv::Collection registros;
    presentar(registros);
    if (HasFatalFailure())
        return;

    const QStringList golden = lineasGolden();
    ASSERT_EQ(registros.count(), golden.size());
    QByteArray fichero;
    for (int i = 1; i <= registros.count(); ++i) {
        EXPECT_EQ(registros.text(i).toStdString(), golden.value(i - 1).toStdString()) << "line " << i;
        fichero += cp1252::encode(registros.text(i) + uCompleta("\r\n"));
    }
    EXPECT_EQ(fichero, m_golden);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaracionCompleta, EveryOperationKeyReachesItsPosition)
{
    // The public body's line of the golden file, with each key of the list in position 82.
    const QString base = lineasGolden().value(9);
    ASSERT_EQ(base.mid(81, 1), uCompleta("E"));
    const auto dec = declarante(uCompleta("B20987654"));
    for (const char* clave : { "A", "B", "C", "D", "E", "F", "G" }) {
        SCOPED_TRACE(clave);
        const auto ddo = parte({ { uCompleta("NIF"), uCompleta("Q4800000J") }, { uCompleta("NOMBRE"), uCompleta("DIPUTACIÓN DE EJEMPLO") },
            { uCompleta("PROVINCIA_PAIS_COD"), uCompleta("48") }, { uCompleta("CLAVE_OPER"), uCompleta(clave) },
            { uCompleta("IMPORTE_OPER"), importe("9876543.21") } });
        clsDeclarado cls;
        kv::Collection registros;
        ASSERT_TRUE(cls.booObtenerRegistros(dec, ddo, otros(), registros)) << cajas();
        QString esperado = base;
        esperado[81] = QLatin1Char(*clave);
        EXPECT_EQ(registros.text(1).toStdString(), esperado.toStdString());
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest
