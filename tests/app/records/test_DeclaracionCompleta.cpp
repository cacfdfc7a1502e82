// A whole declaration stored through the record classes, loaded back as a filing run does and
// written as the filing data file: byte for byte the golden collective filing.
#include "DeclaradosFixture.h"

#include "clsDeclarante.h"
#include "clsPresentador.h"
#include "core/cp1252.h"

namespace recordstest {
namespace {

using namespace tercio;

QString u(const char* s) { return QString::fromUtf8(s); }

class DeclaracionCompleta : public DeclaradosFixture {
protected:
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (!hayFormatos())
            GTEST_SKIP() << "the read database has no record formats";
        m_golden = kvtest::readAll(kvtest::sourceDir() + u("/../filingdata/fixtures/ZELDAT_colectiva.txt"));
        ASSERT_FALSE(m_golden.isEmpty());
    }

    // The filing variables: record types, model and year by default, then the given values.
    static gobj::Instancia otros(const std::map<QString, kv::Variant>& valores = {})
    {
        return instancia(u("OTROS"), valores);
    }
    // The golden lines, without their CR LF.
    QStringList lineasGolden() const
    {
        QStringList l = cp1252::decode(m_golden).split(u("\r\n"));
        l.removeAll(QString());
        return l;
    }

    // Stores the declaration of the golden filing through the record classes.
    void guardarDeclaracion()
    {
        clsPresentador presentador;
        ASSERT_TRUE(presentador.booMEM_BAS(
            registro({ { u("PRESENTADOR"),
                instancia(u("PRESENTADOR"),
                    { { u("NIF"), u("B48123456") }, { u("NOMBRE"), u("ASESORÍA FISCAL ÑANDÚ, S.L.") },
                        { u("SIGLAS"), u("CL") }, { u("VIA"), u("GRAN VÍA DE DON DIEGO LÓPEZ DE HARO") },
                        { u("NUMERO"), u("45") }, { u("LETRA"), u("B") }, { u("ESCALERA"), u("2") },
                        { u("PISO"), u("3") }, { u("MANO"), u("IZQ") }, { u("MUNICIPIO"), u("BILBAO") },
                        { u("PROVINCIA_COD"), std::int32_t(48) }, { u("CP"), u("48001") },
                        { u("TIPO_CONTACTO"), u("P") }, { u("NOM_CONTACTO"), u("MARÍA JOSÉ IBÁÑEZ ETXEBERRIA") },
                        { u("TEL_CONTACTO"), u("944123456") }, { u("E_MAIL_CONTACTO"), u("asesoria@ejemplo.es") },
                        { u("NOMBRE_REP"), u("JOSÉ MARÍA ORTIZ DE ZÁRATE") },
                        { u("CARGO_REP"), u("ADMINISTRADOR ÚNICO") } }) } }),
            true, u("C")))
            << cajas();

        const std::map<QString, kv::Variant> filerA
            = { { u("NIF"), u("A48765432") }, { u("NOMBRE"), u("CONSTRUCCIONES ARRÚE Y PEÑA, S.A.") },
                  { u("TEL_CONTACTO"), u("944000111") }, { u("NOM_CONTACTO"), u("MARÍA JOSÉ IBÁÑEZ ETXEBERRIA") },
                  { u("NIF_REP"), u("12345678Z") }, { u("NOMBRE_REP"), u("JOSÉ MARÍA ORTIZ DE ZÁRATE") },
                  { u("CARGO_REP"), u("GERENTE") }, { u("E_MAIL_CONTACTO"), u("contacto@arrue-pena.es") } };
        const std::map<QString, kv::Variant> filerB
            = { { u("NIF"), u("B20987654") }, { u("NOMBRE"), u("TALLERES ÓPTICOS GÜEÑES, S.L.") },
                  { u("TEL_CONTACTO"), u("943555666") }, { u("NOM_CONTACTO"), u("IÑAKI ZUBIZARRETA") } };
        for (const auto* f : { &filerA, &filerB }) {
            clsDeclarante d;
            bool importacion = false;
            ASSERT_TRUE(d.booMEM_BAS(registro({ { kDec, instancia(kDec, *f) } }), true, u("C"), importacion))
                << cajas();
        }

        // A party through a representative with a rental; a foreign party without tax id; a public body.
        const auto a1 = parte({ { u("NIF"), u("78945612S") }, { u("NIF_REP"), u("11223344B") },
            { u("NOMBRE"), u("LÓPEZ DE GOÑI ÁLVAREZ, AINHOA") }, { u("PROVINCIA_PAIS_COD"), u("20") },
            { u("PROVINCIA_PAIS"), u("GIPUZKOA") }, { u("CLAVE_OPER"), u("B") }, { u("TIPO_OPER"), u("A") },
            { u("IMPORTE_OPER"), importe("-1500.75") }, { u("IMPORTE_INMU_IVA"), importe("12000.00") },
            { u("EJ_DEVENGO"), std::int32_t(2009) } });
        const auto a2 = parte({ { u("NOMBRE"), u("SOCIÉTÉ GÉNÉRALE DES ÉQUIPEMENTS À L'ÉTRANGER SARL") },
            { u("PROVINCIA_PAIS_COD"), u("99FR") }, { u("PROVINCIA_PAIS"), u("FRANCIA") }, { u("CLAVE_OPER"), u("A") },
            { u("TIPO_OPER"), u("S") }, { u("IMPORTE_OPER"), importe("0") } });
        const auto b1 = parte({ { u("NIF"), u("Q4800000J") }, { u("NOMBRE"), u("DIPUTACIÓN DE EJEMPLO") },
            { u("PROVINCIA_PAIS_COD"), u("48") }, { u("CLAVE_OPER"), u("E") },
            { u("IMPORTE_OPER"), importe("9876543.21") } });
        ASSERT_TRUE(guardar(a1, declarante(u("A48765432")))) << cajas();
        ASSERT_TRUE(guardar(a2, declarante(u("A48765432")))) << cajas();
        ASSERT_TRUE(guardar(b1, declarante(u("B20987654")))) << cajas();

        const auto renta = instancia(kArr,
            { { u("IMPORTE_OPER"), importe("12500.00") }, { u("SITUACION"), std::int32_t(1) },
                { u("REFERENCIA_CAT"), u("9872023VH5797S0001WX") }, { u("TIPO_VIA"), u("CALLE") },
                { u("VIA"), u("ALAMEDA DE MAZARREDO") }, { u("TIPO_NUM"), u("NUM") }, { u("NUMERO"), u("12") },
                { u("CALIF_NUM"), u("BIS") }, { u("BLOQUE"), u("A") }, { u("PORTAL"), u("2") },
                { u("ESCALERA"), u("DCH") }, { u("PISO"), u("4") }, { u("MANO"), u("B") },
                { u("COMPLEMENTO"), u("LOCAL COMERCIAL EN ESQUINA") }, { u("LOCALIDAD"), u("BILBAO") },
                { u("MUNICIPIO"), u("BILBAO") }, { u("MUNICIPIO_COD"), u("48020") },
                { u("PROVINCIA_COD"), std::int32_t(48) }, { u("CP"), u("48009") } });
        clsArrendamiento arrendamiento;
        ASSERT_TRUE(arrendamiento.booMEM_BAS(
            *registro({ { kArr, renta }, { kDec, declarante(u("A48765432")) }, { kDdo, a1 } }), true, u("C"), false))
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
            otros({ { u("TOT_DECLARANTES"), std::int32_t(2) }, { u("TOT_DECLARADOS"), std::int32_t(4) } }), registros))
            << cajas();

        struct Presentacion {
            QString nif;
            std::map<QString, kv::Variant> otros;
        };
        const Presentacion declarantes[] = {
            { u("A48765432"),
                { { u("NUMERO"), u("3470000012345") }, { u("SUSTITUTIVA"), u("X") },
                    { u("NUM_DECLARADOS"), std::int32_t(2) }, { u("IMP_OPER_DEC"), importe("-1500.75") },
                    { u("NUM_INMUEBLES"), std::int32_t(1) }, { u("IMP_OPER_ARREN"), importe("0") },
                    { u("LOCALIDAD"), u("DONOSTIA/SAN SEBASTIÁN") }, { u("FECHA_DIA"), u("5") },
                    { u("FECHA_MES"), u("MARZO") }, { u("FECHA_ANO"), u("2011") }, { u("IDIOMA"), u("C") },
                    { u("MONEDA"), u("E") } } },
            { u("B20987654"),
                { { u("NUMERO"), u("3470000012346") }, { u("NUM_DECLARADOS"), std::int32_t(1) },
                    { u("IMP_OPER_DEC"), importe("9876543.21") }, { u("NUM_INMUEBLES"), std::int32_t(0) },
                    { u("IMP_OPER_ARREN"), importe("0") }, { u("IDIOMA"), u("E") }, { u("MONEDA"), u("E") } } },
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
                AsignarDatosRepresentante(ddo, u("0"), false, false);
                // The operation type gives the insurance and business-premises marks of the record.
                const QString tipo = texto(kDdo, u("TIPO_OPER"), ddo);
                asignar(u("OTROS"), u("OPERACION_SEG"), tipo == u("S") ? u("X") : QString(), variables);
                asignar(u("OTROS"), u("ARREN_LOCAL"), tipo == u("A") ? u("X") : QString(), variables);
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
        fichero += cp1252::encode(registros.text(i) + u("\r\n"));
    }
    EXPECT_EQ(fichero, m_golden);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(DeclaracionCompleta, EveryOperationKeyReachesItsPosition)
{
    // The public body's line of the golden file, with each key of the list in position 82.
    const QString base = lineasGolden().value(9);
    ASSERT_EQ(base.mid(81, 1), u("E"));
    const auto dec = declarante(u("B20987654"));
    for (const char* clave : { "A", "B", "C", "D", "E", "F", "G" }) {
        SCOPED_TRACE(clave);
        const auto ddo = parte({ { u("NIF"), u("Q4800000J") }, { u("NOMBRE"), u("DIPUTACIÓN DE EJEMPLO") },
            { u("PROVINCIA_PAIS_COD"), u("48") }, { u("CLAVE_OPER"), u(clave) },
            { u("IMPORTE_OPER"), importe("9876543.21") } });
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
