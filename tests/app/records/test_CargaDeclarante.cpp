// A filer's parties and rentals read in one query each load every instance exactly as the record
// classes' one-row loads do, in the party list's order.
#include "DeclaradosFixture.h"

#include "CargaDeclarante.h"
#include "RegistroComun.h"
#include "SumasDeclaracion.h"
#include "clsDeclarante.h"
#include "clsGestorConexSQL.h"
#include "clsInterfazAlmacDAO36.h"

#include "core/vb.h"

#include <cstring>
#include <limits>

namespace recordstest {
namespace {

using namespace tercio;

class Carga : public DeclaradosFixture {
protected:
    // Every party of the load in an instance of its own, in list order; up to the first that
    // fails to load.
    static QList<gobj::Instancia> cargadas(const CargaDeclarante& carga, const gobj::Instancia& declarante)
    {
        QList<gobj::Instancia> partes;
        for (int i = 0; i < carga.Declarados().size(); ++i) {
            auto parte = kv::Collection::create();
            if (!carga.booDeclarado(i, parte, declarante)) {
                ADD_FAILURE() << "party " << i << " did not load";
                break;
            }
            partes << parte;
        }
        return partes;
    }

    // Every property of two instances, position by position, with its key.
    static void mismasPropiedades(const gobj::Instancia& esperado, const gobj::Instancia& obtenido)
    {
        ASSERT_EQ(obtenido->count(), esperado->count());
        for (int i = 1; i <= esperado->count(); ++i) {
            SCOPED_TRACE(esperado->keyAt(i).toStdString());
            EXPECT_EQ(obtenido->keyAt(i).toStdString(), esperado->keyAt(i).toStdString());
            EXPECT_TRUE(obtenido->item(i) == esperado->item(i))
                << "one-row load: " << vb::CStr(esperado->item(i)).toStdString()
                << ", read at once: " << vb::CStr(obtenido->item(i)).toStdString();
        }
    }
};

TEST_F(Carga, EveryPartyAndRentalLoadsAsItsOneRowLoad)
{
    // Values as the program stores them and as they may come from elsewhere: blanks around texts,
    // Null columns, a person's tax id in another case than the operation's, amounts with cents,
    // an internal identifier, a party of the other filer, a party without its person row.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES, PAIS_COD, PAIS_DES) VALUES"
        " ('22222222J', 'BARRENA ETXEBERRIA JON', 48, 'ORVALIA', NULL, NULL),"
        " ('33333333P', '  ARANA GOMEZ MIREN  ', NULL, NULL, NULL, NULL),"
        " ('55555555K', 'ZABALA SL', 20, 'GIPUZKOA', 'FR', 'FRANCIA'),"
        " ('~~0000007', 'SIN IDENTIFICAR', NULL, NULL, NULL, NULL),"
        " ('66666666Q', 'DE OTRO DECLARANTE', NULL, NULL, NULL, NULL);"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, NOMBRE_REP, PROVINCIA_PAIS_COD,"
        " PROVINCIA_PAIS, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER, IMPORTE_METALICO, IMPORTE_INMU_IVA, EJ_DEVENGO,"
        " MARCA, MARCA_REP, TIPO_DECLARADO) VALUES"
        " (3, '11111111H', '22222222J', NULL, '0', NULL, '48', 'ORVALIA', 'B', 'N', 12500.5, 6500, NULL, 2010,"
        " NULL, NULL, NULL),"
        " (5, '11111111H', '22222222J', '12345678Z', '1', ' TUTOR LEGAL ', '48', 'ORVALIA', 'A', 'N', 3005.06,"
        " NULL, NULL, NULL, 'X', 'X', 'R'),"
        " (4, '11111111H', '33333333p', NULL, '0', NULL, '99FR', ' FRANCIA ', 'B', 'A', 20000, NULL, 1000.25,"
        " 2009, NULL, NULL, NULL),"
        " (6, '11111111H', '55555555K', NULL, '0', NULL, '20', 'GIPUZKOA', 'b', 'n', 4000, NULL, NULL, 2010,"
        " NULL, NULL, NULL),"
        " (7, '11111111H', '~~0000007', NULL, '0', NULL, '48', 'ORVALIA', 'B', 'N', 3100, NULL, NULL, 2010,"
        " NULL, NULL, NULL),"
        " (8, '44444444A', '66666666Q', NULL, '0', NULL, '48', 'ORVALIA', 'B', 'N', 9000, NULL, NULL, 2010,"
        " NULL, NULL, NULL);"
        "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, SITUACION_DES, REFERENCIA_CAT,"
        " SIGLAS, VIA, NUMERO, PISO, MUNICIPIO, MUNICIPIO_COD, PROVINCIA, PROVINCIA_COD, CP) VALUES"
        " (12, 4, 12000, 1, 'SITUADO', '1234567AB1234C0001XY', 'CL', 'MAYOR', '3', '2', 'BORVAL', '020', 'ORBANIA',"
        " 48, '48001'),"
        " (11, 4, 8000, 1, 'SITUADO', ' 7654321CD4321A0002ZW ', 'AV', NULL, NULL, NULL, 'GORVO', '044', 'ORBANIA',"
        " 48, '48990'),"
        " (13, 8, 9000, 1, 'SITUADO', '1111111AA1111A0001AA', 'CL', 'OTRA', '1', NULL, 'BORVAL', '020', 'ORBANIA',"
        " 48, '48002');"
        "PRAGMA foreign_keys=OFF;"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER)"
        " VALUES (9, '11111111H', '77777777B', '0', 'B', 'N', 5000);"
        "PRAGMA foreign_keys=ON;"));
    const auto dec = kv::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(dec, kNif1)) << cajas();

    CargaDeclarante carga;
    ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
    // The party list's order: name, representative code, operation; no person row sorts first.
    QList<std::int32_t> orden;
    for (const CargaDeclarante::Declarado& d : carga.Declarados())
        orden << d.lngCodOper;
    EXPECT_EQ(orden, (QList<std::int32_t> { 9, 4, 3, 5, 7, 6 }));

    for (int i = 0; i < carga.Declarados().size(); ++i) {
        const CargaDeclarante::Declarado& d = carga.Declarados().at(i);
        SCOPED_TRACE(d.lngCodOper);
        auto esperado = kv::Collection::create();
        auto obtenido = kv::Collection::create();
        clsDeclarado cls;
        const bool unaFila = cls.booBAS_MEM(esperado, dec, d.strNif, d.strCodRep, d.lngCodOper, true);
        EXPECT_EQ(carga.booDeclarado(i, obtenido, dec), unaFila);
        EXPECT_EQ(unaFila, d.lngCodOper != 9) << "only the party without its person row fails";
        mismasPropiedades(esperado, obtenido);

        kv::Collection numeros;
        ASSERT_TRUE(cls.booObtenerArrendamientos(d.lngCodOper, numeros));
        QList<std::int32_t> esperados;
        for (const kv::Variant& v : numeros)
            esperados << v.toObjectAs<kv::Collection>()->text(1).toInt();
        EXPECT_EQ(carga.Arrendamientos(d.lngCodOper), esperados);
        for (const std::int32_t codArren : esperados) {
            SCOPED_TRACE(codArren);
            auto arrEsperado = kv::Collection::create();
            auto arrObtenido = kv::Collection::create();
            EXPECT_EQ(carga.booArrendamiento(d.lngCodOper, codArren, arrObtenido, dec, obtenido),
                clsArrendamiento().booBAS_MEM(arrEsperado, dec, esperado, codArren));
            mismasPropiedades(arrEsperado, arrObtenido);
        }
    }
    // Every party loaded again into one instance, party after party in list order and back, as
    // the filing run loads them, is the fresh instance's load (the party without its person row
    // among them).
    const QList<gobj::Instancia> frescas = [&] {
        QList<gobj::Instancia> l;
        for (int i = 0; i < carga.Declarados().size(); ++i) {
            auto f = kv::Collection::create();
            (void)carga.booDeclarado(i, f, dec);
            l << f;
        }
        return l;
    }();
    auto reusada = kv::Collection::create();
    QList<int> vuelta;
    for (int i = 0; i < carga.Declarados().size(); ++i)
        vuelta << i;
    for (int i = carga.Declarados().size() - 1; i >= 0; --i)
        vuelta << i;
    for (const int i : vuelta) {
        SCOPED_TRACE(i);
        EXPECT_EQ(carga.booDeclarado(i, reusada, dec), carga.Declarados().at(i).lngCodOper != 9);
        mismasPropiedades(frescas.at(i), reusada);
        registro::Asignar(kDdo, QStringLiteral("NOMBRE"), QStringLiteral("ESCRITO DESPUES"), reusada);
    }
    // So are the rentals, one after the other into one instance, then an operation's rental that
    // is not there, which leaves the instance empty as a fresh one.
    auto rentaReusada = kv::Collection::create();
    for (const auto& [operacion, renta] : { std::pair { 4, 11 }, std::pair { 4, 12 }, std::pair { 4, 11 } }) {
        SCOPED_TRACE(renta);
        auto fresca = kv::Collection::create();
        EXPECT_TRUE(carga.booArrendamiento(operacion, renta, fresca, dec, frescas.at(1)));
        EXPECT_TRUE(carga.booArrendamiento(operacion, renta, rentaReusada, dec, frescas.at(1)));
        mismasPropiedades(fresca, rentaReusada);
        registro::Asignar(kArr, QStringLiteral("REFERENCIA_CAT"), QStringLiteral("ESCRITA DESPUES"), rentaReusada);
    }
    EXPECT_FALSE(carga.booArrendamiento(4, 99, rentaReusada, dec, frescas.at(1)));
    EXPECT_EQ(rentaReusada->count(), 0);
    EXPECT_EQ(carga.Arrendamientos(4), (QList<std::int32_t> { 11, 12 }));
    EXPECT_TRUE(carga.Arrendamientos(8).isEmpty()) << "the other filer's rentals are not read";
    EXPECT_EQ(texto(kDdo, QStringLiteral("NIF"), [&] {
        auto ddo = kv::Collection::create();
        (void)carga.booDeclarado(1, ddo, dec);
        return ddo;
    }()),
        QStringLiteral("33333333P"))
        << "the person's own tax id, as the one-row load gives it";
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Carga, DuplicateKeysAreSeenAmongTheFilersOwnOperations)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'UNO'), ('33333333P', 'DOS');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER) VALUES"
        " (1, '11111111H', '22222222J', NULL, '0', 'B', 'N'),"
        " (2, '11111111H', '22222222j', '', '0', 'b', 'N'),"
        " (3, '11111111H', '33333333P', NULL, '0', 'B', 'N'),"
        " (4, '44444444A', '33333333P', NULL, '0', 'B', 'N');"));
    const auto dec = kv::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(dec, kNif1)) << cajas();
    CargaDeclarante carga;
    ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
    ASSERT_EQ(carga.Declarados().size(), 3);
    for (int i = 0; i < carga.Declarados().size(); ++i) {
        const std::int32_t codOper = carga.Declarados().at(i).lngCodOper;
        SCOPED_TRACE(codOper);
        auto ddo = kv::Collection::create();
        ASSERT_TRUE(carga.booDeclarado(i, ddo, dec));
        // Operations 1 and 2 differ only in case and Null against empty; 3's twin is another filer's.
        EXPECT_EQ(carga.booExisteClaveOperacion(ddo), codOper != 3);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The test over the parties read gives the answer of the per-party query it replaces, party by
// party, over collisions, letter case, Null against empty and blanks.
TEST_F(Carga, DuplicateKeysAnswerAsTheQueryDoes)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'UNO'), ('33333333P', 'DOS'), ('55555555K', 'TRES');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER) VALUES"
        " (1, '11111111H', '22222222J', NULL, '0', 'B', 'N'),"
        " (2, '11111111H', '22222222j', '', '0', 'b', 'N'),"
        " (3, '11111111H', '22222222J', ' ', '0', 'B', 'N'),"
        " (4, '11111111H', '33333333P', 'AB', '0', 'C', 'N'),"
        " (5, '11111111H', '33333333P', 'ab', '0', 'C', 'N'),"
        " (6, '11111111H', '33333333P', 'AB ', '0', 'C', 'N'),"
        " (7, '11111111H', '33333333P', 'ÑA', '0', 'D', 'N'),"
        " (8, '11111111H', '33333333P', 'ña', '0', 'D', 'N'),"
        " (9, '11111111H', '55555555K', NULL, '0', 'B', 'N'),"
        " (10, '11111111H', '55555555K', NULL, '1', 'B', 'N'),"
        " (11, '11111111H', '55555555K', NULL, '0', 'B', 'S'),"
        " (12, '44444444A', '55555555K', NULL, '0', 'B', 'N'),"
        " (13, '11111111H', '55555555K', NULL, '0', 'A', 'N'),"
        " (14, '11111111H', '55555555K', NULL, '0', 'a', 'N');"));
    const auto dec = kv::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(dec, kNif1)) << cajas();
    // The test reads through the rules' binding, and through a binding of its own without one.
    const auto validaciones = gobjGestorValidaciones;
    for (const bool conReglas : { true, false }) {
        SCOPED_TRACE(conReglas ? "rules' binding" : "own binding");
        if (!conReglas)
            gobjGestorValidaciones.reset();
        CargaDeclarante carga;
        ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
        ASSERT_EQ(carga.Declarados().size(), 13);
        int duplicados = 0;
        for (int i = 0; i < carga.Declarados().size(); ++i) {
            const std::int32_t codOper = carga.Declarados().at(i).lngCodOper;
            SCOPED_TRACE(codOper);
            auto ddo = kv::Collection::create();
            ASSERT_TRUE(carga.booDeclarado(i, ddo, dec));
            std::int32_t numero = 0;
            const bool consulta = booExisteClaveOperacion(ddo, dec, codOper, false, numero, false);
            EXPECT_EQ(carga.booExisteClaveOperacion(ddo), consulta);
            duplicados += consulta ? 1 : 0;
        }
        // Both sides found some duplicates and some unique keys: the table is not trivially equal.
        EXPECT_GT(duplicados, 0);
        EXPECT_LT(duplicados, 13);
    }
    gobjGestorValidaciones = validaciones;
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Carga, DuplicateKeysAnswerAlikeInAnyOrderOfAsking)
{
    // Operations 1, 3 and 5 share a key (5 in other case) with 2 between them in the list.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'UNO'), ('33333333P', 'DOS');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER) VALUES"
        " (1, '11111111H', '22222222J', NULL, '0', 'B', 'N'),"
        " (2, '11111111H', '22222222J', NULL, '0', 'C', 'N'),"
        " (3, '11111111H', '22222222J', NULL, '0', 'B', 'N'),"
        " (4, '11111111H', '33333333P', NULL, '0', 'B', 'N'),"
        " (5, '11111111H', '22222222j', NULL, '0', 'b', 'n');"));
    const auto dec = kv::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(dec, kNif1)) << cajas();
    CargaDeclarante carga;
    ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
    const int n = static_cast<int>(carga.Declarados().size());
    ASSERT_EQ(n, 5);
    const QList<gobj::Instancia> partes = cargadas(carga, dec);
    ASSERT_EQ(partes.size(), n);
    const std::vector<std::vector<int>> ordenes = {
        { 0, 1, 2, 3, 4 }, { 4, 3, 2, 1, 0 }, { 2, 0, 3, 1, 4, 4, 0, 0 }, { 1, 1, 3, 2, 4, 0 }, { 0, 2, 4, 1, 3 }
    };
    for (const auto& orden : ordenes)
        for (const int i : orden) {
            const std::int32_t codOper = carga.Declarados().at(i).lngCodOper;
            SCOPED_TRACE(codOper);
            EXPECT_EQ(carga.booExisteClaveOperacion(partes.at(i)), codOper != 2 && codOper != 4);
        }
    // A party whose key was changed after the load is looked up by its new key (among the keys
    // as stored).
    const auto indice = [&](std::int32_t codOper) {
        for (int i = 0; i < n; ++i)
            if (carga.Declarados().at(i).lngCodOper == codOper)
                return i;
        return -1;
    };
    const gobj::Instancia& uno = partes.at(indice(1));
    uno->moveToEnd(QStringLiteral("CLAVE_OPER"), QStringLiteral("C"));
    for (const std::int32_t codOper : { 1, 2, 1, 3, 5 })
        EXPECT_EQ(carga.booExisteClaveOperacion(partes.at(indice(codOper))), codOper != 2) << codOper;
    uno->moveToEnd(QStringLiteral("CLAVE_OPER"), QStringLiteral("Z"));
    EXPECT_FALSE(carga.booExisteClaveOperacion(uno));
    EXPECT_FALSE(carga.booExisteClaveOperacion(uno));
    EXPECT_TRUE(carga.booExisteClaveOperacion(partes.at(indice(3))));
    // A blank tax id: the key is made with the internal identifier.
    uno->moveToEnd(QStringLiteral("CLAVE_OPER"), QStringLiteral("B"));
    uno->moveToEnd(QStringLiteral("NIF"), QStringLiteral("  "));
    uno->moveToEnd(QStringLiteral("NIF_INTERNO"), QStringLiteral("22222222J"));
    EXPECT_TRUE(carga.booExisteClaveOperacion(uno));
    uno->moveToEnd(QStringLiteral("NIF_INTERNO"), QStringLiteral("99999999R"));
    EXPECT_FALSE(carga.booExisteClaveOperacion(uno));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Carga, DuplicateKeysHoldAmongManyParties)
{
    // 300 parties over 150 people: key "B" twice for each of the first 100 people, key "C" once
    // for each of the last 100, so that the keys outgrow any first table.
    QString sql = QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ");
    for (int p = 0; p < 150; ++p)
        sql += QStringLiteral("%1('%2X', 'P%2')")
                   .arg(p ? QStringLiteral(", ") : QString())
                   .arg(p, 8, 10, QLatin1Char('0'));
    sql += QStringLiteral(
        "; INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER) VALUES ");
    for (int op = 1; op <= 300; ++op) {
        const bool b = op <= 200;
        const int persona = b ? (op - 1) % 100 : 50 + (op - 201);
        sql += QStringLiteral("%1(%2, '11111111H', '%3X', NULL, '0', '%4', 'N')")
                   .arg(op > 1 ? QStringLiteral(", ") : QString())
                   .arg(op)
                   .arg(persona, 8, 10, QLatin1Char('0'))
                   .arg(b ? QStringLiteral("B") : QStringLiteral("C"));
    }
    ejecutar(sql + QLatin1Char(';'));
    const auto dec = kv::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(dec, kNif1)) << cajas();
    CargaDeclarante carga;
    ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
    const int n = static_cast<int>(carga.Declarados().size());
    ASSERT_EQ(n, 300);
    const QList<gobj::Instancia> partes = cargadas(carga, dec);
    ASSERT_EQ(partes.size(), n);
    // In list order, backwards and every seventh: the same answers.
    std::vector<int> orden(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        orden[static_cast<std::size_t>(i)] = i;
    std::vector<int> atras(orden.rbegin(), orden.rend());
    std::vector<int> salteado;
    for (int i = 0; i < n; ++i)
        salteado.push_back((i * 7) % n);
    for (const auto& o : { orden, atras, salteado })
        for (const int i : o) {
            const std::int32_t codOper = carga.Declarados().at(i).lngCodOper;
            SCOPED_TRACE(codOper);
            EXPECT_EQ(carga.booExisteClaveOperacion(partes.at(i)), codOper <= 200);
        }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Carga, DuplicateKeyMatchesFieldByFieldInAsciiCaseOnly)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'UNO');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER) VALUES"
        " (1, '11111111H', '22222222J', NULL, '0', 'B', 'N'),"
        " (2, '11111111H', '22222222J', 'AB', '0', 'C', 'N'),"
        " (3, '11111111H', '22222222J', 'ÑA', '0', 'D', 'N');"));
    const auto dec = kv::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(dec, kNif1)) << cajas();
    CargaDeclarante carga;
    ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
    int primera = -1;
    for (int i = 0; i < carga.Declarados().size(); ++i)
        if (carga.Declarados().at(i).lngCodOper == 1)
            primera = i;
    ASSERT_GE(primera, 0);
    // Operation 1's instance given the representative and key of another operation, or nearly.
    const struct {
        const char* nifRep;
        const char* clave;
        bool existe;
    } casos[] = {
        { "AB", "C", true },
        { "ab", "c", true },
        { "A", "BC", false }, // the same letters split elsewhere
        { "AB", "", false },
        { "AB ", "C", false },
        { "ABC", "", false },
        { "ÑA", "D", true },
        { "ña", "D", false }, // only ASCII letters compare without case
        { "", "B", false },   // operation 1's own key
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nifRep) + "/" + c.clave);
        auto ddo = kv::Collection::create();
        ASSERT_TRUE(carga.booDeclarado(primera, ddo, dec));
        ddo->moveToEnd(QStringLiteral("NIF_REP"), QString::fromUtf8(c.nifRep));
        ddo->moveToEnd(QStringLiteral("CLAVE_OPER"), QString::fromUtf8(c.clave));
        EXPECT_EQ(carga.booExisteClaveOperacion(ddo), c.existe);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Carga, DuplicateKeyReadsShowTheManagersBoxes)
{
    // A party whose values cannot all be read: each read gives the object manager's own box, as
    // the record classes' reads do, and the key is made of what was read.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'UNO');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER) VALUES"
        " (1, '11111111H', '22222222J', NULL, '0', 'B', 'N'),"
        " (2, '11111111H', '22222222J', NULL, '0', 'B', '');"));
    const auto dec = kv::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(dec, kNif1)) << cajas();
    CargaDeclarante carga;
    ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
    ASSERT_EQ(carga.Declarados().size(), 2);
    const auto titulos = [] {
        QStringList l;
        for (const auto& b : kvtest::boxes().boxes())
            l << b.title + QLatin1Char('|') + b.text;
        kvtest::boxes().clear();
        return l;
    };
    struct Caso {
        const char* nombre;
        QString propiedad;
        kv::Variant valor; // an empty Variant removes the property
        bool existe;
        int cajas;
    };
    const Caso casos[] = {
        { "no operation type: read as empty, matching operation 2", QStringLiteral("TIPO_OPER"), kv::Variant(), true,
            1 },
        { "an operation type that is no text reads as empty", QStringLiteral("TIPO_OPER"), kv::Variant(std::int32_t(7)),
            true, 0 },
        { "no operation number: 0 counts every operation of the key", QStringLiteral("COD_OPER"), kv::Variant(),
            true, 1 },
        { "no key", QStringLiteral("CLAVE_OPER"), kv::Variant(), false, 1 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto ddo = kv::Collection::create();
        ASSERT_TRUE(carga.booDeclarado(0, ddo, dec));
        if (c.valor.isEmpty())
            ddo->remove(c.propiedad);
        else
            ddo->moveToEnd(c.propiedad, c.valor);
        titulos();
        if (c.propiedad == QLatin1String("COD_OPER"))
            (void)registro::lngLeer(kDdo, c.propiedad, ddo);
        else
            (void)registro::strLeer(kDdo, c.propiedad, ddo);
        const QStringList esperadas = titulos();
        ASSERT_EQ(esperadas.size(), c.cajas);
        EXPECT_EQ(carga.booExisteClaveOperacion(ddo), c.existe);
        EXPECT_EQ(titulos(), esperadas);
    }
}

TEST_F(Carga, AnOperationNumberBeyondALongFailsTheReadWithItsBox)
{
    // The number reads as a Double that no Long holds: the read fails with the overflow under the
    // reader's title, after the query, and nothing is kept; the parties before it changed nothing.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'ARANA'), ('33333333P', 'ZABALA');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER) VALUES"
        " (3, '11111111H', '22222222J', '0', 'B', 'N', 5000),"
        " (99999999999, '11111111H', '33333333P', '0', 'B', 'N', 5000);"));
    CargaDeclarante carga;
    kvtest::boxes().clear();
    EXPECT_FALSE(carga.booLeer(kNif1));
    EXPECT_TRUE(carga.Declarados().isEmpty());
    EXPECT_TRUE(carga.Arrendamientos(3).isEmpty());
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar Declarante"));
    EXPECT_TRUE(kvtest::boxes().last().text.contains(vb::errorDescription(vb::errOverflow))) << cajas();

    // Read again once the number is mended, the same reader keeps only what it read then.
    ejecutar(QStringLiteral("UPDATE DECLARADO SET COD_OPER = 4 WHERE COD_OPER = 99999999999;"));
    kvtest::boxes().clear();
    ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
    QList<std::int32_t> orden;
    for (const CargaDeclarante::Declarado& d : carga.Declarados())
        orden << d.lngCodOper;
    EXPECT_EQ(orden, (QList<std::int32_t> { 3, 4 }));
}

// The party list's order is the engine's ORDER BY of names and representative codes (without regard
// to the case of ASCII letters only, Null first, code points beyond U+FFFF after U+E000-U+FFFF)
// and operation numbers; also with texts the engine compares otherwise (bytes that are not UTF-8,
// binary values, a Nul), which it then sorts itself.
TEST_F(Carga, ThePartyListIsInTheEnginesOrder)
{
    struct Caso {
        const char* nombre;
        const char* extra; // more persons and operations, with their names as SQL values
        bool aqui; // the loader orders them itself, without the engine
    };
    const Caso casos[] = {
        { "texts", "", true },
        { "bytes that are not UTF-8", "('~~0000090', CAST(X'C3' AS TEXT)), ('~~0000091', CAST(X'FF41' AS TEXT))",
            true },
        { "a binary value", "('~~0000092', X'4142')", false },
        { "a Nul", "('~~0000093', 'A' || CHAR(0) || 'Z'), ('~~0000094', 'A' || CHAR(0) || 'B')", true },
        { "a Nul first", "('~~0000092', CHAR(0)), ('~~0000093', CHAR(0) || 'B'), ('~~0000094', CHAR(0) || 'Z')", true },
        { "a Nul among eight equal bytes and after them",
            "('~~0000090', 'ABCDEFGH' || CHAR(0) || 'B'), ('~~0000091', 'abcdefgh' || CHAR(0) || 'A'),"
            " ('~~0000093', 'ABCDEFG' || CHAR(0) || 'B'), ('~~0000094', 'ABCDEFG' || CHAR(0) || 'Z')",
            true },
        { "numbers (stored as their texts)", "('~~0000090', 12), ('~~0000091', 1.5)", true },
        { "long texts", "('~~0000093', printf('%.3000c', 'a') || 'B'), ('~~0000094', printf('%.3000c', 'A') || 'a')",
            true },
    };
    // Names that differ in case, accents, blanks, symbols, planes, at each of their first places and
// beyond, or only in case; several parties per name with
    // representative codes Null, empty, and in two cases; a party without its person row.
    const QStringList nombres = { QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("A"),
        QStringLiteral("_x"), QStringLiteral("Z"), QStringLiteral("z"), QStringLiteral("Ñ"), QStringLiteral("ñ"),
        QStringLiteral("N"), QStringLiteral("É"), QStringLiteral("e"), QStringLiteral("€"), QStringLiteral("ab"),
        QStringLiteral("a b"), QStringLiteral(" a"), QStringLiteral("AB"), QString(), QStringLiteral(""),
        QString(QChar(0xFF21)), QString(QChar(0xE000)), QStringLiteral("\U0001F600"), QStringLiteral("Ä\U0001F600"),
        QStringLiteral("Ä") + QChar(0xFFFC), QStringLiteral("9"), QStringLiteral("["), QStringLiteral("ABCe"),
        QStringLiteral("abcD"), QStringLiteral("ABCDf"), QStringLiteral("abcdE"), QStringLiteral("abcd"),
        QStringLiteral("ABCDEFGH"), QStringLiteral("abcdefgh"), QStringLiteral("abcdefg"), QStringLiteral("abcdeFz") };
    const char* codigos[] = { "NULL", "''", "'0'", "'a'", "'A'", "'b'" };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(QStringLiteral("DELETE FROM ARRENDAMIENTO; DELETE FROM DECLARADO;"
                                " DELETE FROM PERSONAS WHERE NIF NOT IN ('11111111H', '44444444A');"));
        QString personas, operaciones;
        int codOper = 1000;
        const auto operacion = [&](const QString& nif, const char* codRep) {
            // Operation numbers not in name order, so that they decide only among equals.
            const int numero = codOper-- * 7 % 1009;
            operaciones += QStringLiteral("%1(%2, '11111111H', '%3', %4, 'B', 'N', 100)")
                               .arg(operaciones.isEmpty() ? QString() : QStringLiteral(", "))
                               .arg(numero)
                               .arg(nif, QString::fromLatin1(codRep));
        };
        for (int i = 0; i < nombres.size(); ++i) {
            const QString nif = QStringLiteral("~~%1").arg(i, 7, 10, QLatin1Char('0'));
            const QString nombre = nombres.at(i).isNull()
                ? QStringLiteral("NULL")
                : QLatin1Char('\'') + QString(nombres.at(i)).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
            personas += QStringLiteral("%1('%2', %3)").arg(personas.isEmpty() ? QString() : QStringLiteral(", "), nif, nombre);
            for (int j = 0; j <= i % 3; ++j)
                operacion(nif, codigos[(i + j) % 6]);
        }
        if (*c.extra) {
            personas += QStringLiteral(", ") + QString::fromLatin1(c.extra);
            for (const char* nif : { "~~0000090", "~~0000091", "~~0000092", "~~0000093", "~~0000094" })
                if (std::strstr(c.extra, nif))
                    operacion(QString::fromLatin1(nif), "'0'");
        }
        ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ") + personas + QStringLiteral(";")
            + QStringLiteral("PRAGMA foreign_keys=OFF;"
                             "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER,"
                             " IMPORTE_OPER) VALUES ")
            + operaciones
            + QStringLiteral(", (1, '11111111H', '77777777B', '0', 'B', 'N', 5), (2, '44444444A', '~~0000001', '0',"
                             " 'B', 'N', 5); PRAGMA foreign_keys=ON;"));
        QList<std::int32_t> esperado;
        const dao::RecordsetPtr rs = gobjBDEscritura->Dtb()->openRecordset(
            QStringLiteral("SELECT D.COD_OPER FROM DECLARADO AS D LEFT JOIN PERSONAS AS P ON P.NIF = D.NIF"
                           " WHERE D.NIF_DEC = '11111111H' ORDER BY P.NOMBRE, D.COD_REP, D.COD_OPER"));
        for (; !rs->eof(); rs->moveNext())
            esperado << rs->value(0).toLong();
        ASSERT_GT(esperado.size(), nombres.size());

        CargaDeclarante carga;
        ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
        QList<std::int32_t> orden;
        for (const CargaDeclarante::Declarado& d : carga.Declarados())
            orden << d.lngCodOper;
        EXPECT_EQ(orden, esperado);

        // The loader's own ordering, where it is sure of it, over the rows in the index's order.
        const dao::PackedRowsPtr filas = gobjBDEscritura->Dtb()->openPacked(
            QStringLiteral("SELECT P.NOMBRE, D.COD_REP, D.COD_OPER,"
                           " (typeof(P.NOMBRE) = 'blob' OR typeof(D.COD_REP) = 'blob')"
                           " FROM DECLARADO AS D LEFT JOIN PERSONAS AS P ON P.NIF = D.NIF"
                           " WHERE D.NIF_DEC = '11111111H'"));
        std::vector<int> posiciones;
        ASSERT_EQ(CargaDeclarante::booOrdenar(
                      *filas, QStringLiteral("PERSONAS"), QStringLiteral("DECLARADO"), 0, 1, 2, 3, posiciones),
            c.aqui);
        if (c.aqui) {
            QList<std::int32_t> propio;
            for (const int f : posiciones)
                propio << static_cast<std::int32_t>(filas->value(f, 2).toLong());
            EXPECT_EQ(propio, esperado);
            EXPECT_FALSE(CargaDeclarante::booOrdenar(
                *filas, QStringLiteral("PERSONAS"), QStringLiteral("T_DESTINOS"), 0, 1, 2, 3, posiciones))
                << "a column without NOCASE (or absent) leaves the order to the engine";
            // Values the engine orders apart from texts, and repeated operation numbers, too.
            for (const char* columnas : { "P.NOMBRE, 0, D.COD_OPER, 0", "1.5, D.COD_REP, D.COD_OPER, 0",
                     "P.NOMBRE, D.COD_REP, 7, 0", "P.NOMBRE, D.COD_REP, D.COD_OPER, 1",
                     "P.NOMBRE, D.COD_REP, 'x', 0" }) {
                SCOPED_TRACE(columnas);
                const dao::PackedRowsPtr otras = gobjBDEscritura->Dtb()->openPacked(QStringLiteral("SELECT ")
                    + QString::fromLatin1(columnas)
                    + QStringLiteral(" FROM DECLARADO AS D LEFT JOIN PERSONAS AS P ON P.NIF = D.NIF"
                                     " WHERE D.NIF_DEC = '11111111H'"));
                EXPECT_FALSE(CargaDeclarante::booOrdenar(
                    *otras, QStringLiteral("PERSONAS"), QStringLiteral("DECLARADO"), 0, 1, 2, 3, posiciones));
            }
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The loader's ordering of names and representative codes it folds once agrees with the engine's
// NOCASE ORDER BY over many keys drawn from awkward pieces: letters in both cases and the symbols
// between the ASCII capitals and small letters, accents and Ñ/ñ (not folded), blanks, signs beyond
// U+FFFF, long common beginnings that differ only after their first 8 or 24 bytes or only in case,
// Null and empty values, names equal but for case (which the codes and operation numbers decide).
TEST_F(Carga, ManyAwkwardKeysSortAsTheEngineDoes)
{
    const QStringList trozos = { QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("B"),
        QStringLiteral("_"), QStringLiteral("["), QStringLiteral("`"), QStringLiteral("{"), QStringLiteral(" "),
        QStringLiteral("ñ"), QStringLiteral("Ñ"), QStringLiteral("n"), QStringLiteral("é"), QStringLiteral("É"),
        QStringLiteral("z"), QStringLiteral("Z"), QStringLiteral("0"), QStringLiteral("~"), QStringLiteral("€"),
        QStringLiteral("\U0001F600"), QStringLiteral("@") };
    const QStringList comienzos = { QString(), QStringLiteral("abcdefg"), QStringLiteral("ABCDEFGH"),
        QStringLiteral("abcdefghi"), QStringLiteral("AbCdEfGhIjKlMnOp"), QStringLiteral("abcdefghijklmnopqrstuv"),
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW"), QStringLiteral("AbCdEfGhIjKlMnOpQrStUvWxYz") };
    const QStringList codigos = { QStringLiteral("NULL"), QStringLiteral("''"), QStringLiteral("'a'"),
        QStringLiteral("'A'"), QStringLiteral("'b'"), QStringLiteral("'0'"), QStringLiteral("'a_'") };
    std::uint32_t semilla = 12345;
    const auto azar = [&semilla](std::uint32_t n) {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 8) % n;
    };
    QStringList filas;
    QList<int> operaciones;
    for (int i = 0; i < 3000; ++i)
        operaciones << i + 1;
    for (int i = operaciones.size() - 1; i > 0; --i)
        operaciones.swapItemsAt(i, static_cast<int>(azar(static_cast<std::uint32_t>(i + 1))));
    for (const int codOper : operaciones) {
        QString nombre = QStringLiteral("NULL");
        if (azar(20) != 0) {
            QString texto = comienzos.at(static_cast<int>(azar(static_cast<std::uint32_t>(comienzos.size()))));
            for (std::uint32_t k = azar(5); k > 0; --k)
                texto += trozos.at(static_cast<int>(azar(static_cast<std::uint32_t>(trozos.size()))));
            nombre = QLatin1Char('\'') + texto + QLatin1Char('\'');
        }
        filas << QStringLiteral("(%1, %2, %3)")
                     .arg(nombre, codigos.at(static_cast<int>(azar(static_cast<std::uint32_t>(codigos.size())))))
                     .arg(codOper);
    }
    const QString valores = QStringLiteral(" FROM (VALUES ") + filas.join(QStringLiteral(", ")) + QStringLiteral(")");
    QList<std::int32_t> esperado;
    const dao::RecordsetPtr rs = gobjBDEscritura->Dtb()->openRecordset(QStringLiteral("SELECT column3") + valores
        + QStringLiteral(" ORDER BY column1 COLLATE NOCASE, column2 COLLATE NOCASE, column3"));
    for (; !rs->eof(); rs->moveNext())
        esperado << rs->value(0).toLong();
    ASSERT_EQ(esperado.size(), operaciones.size());

    const dao::PackedRowsPtr packed
        = gobjBDEscritura->Dtb()->openPacked(QStringLiteral("SELECT column1, column2, column3, 0") + valores);
    std::vector<int> posiciones;
    ASSERT_TRUE(CargaDeclarante::booOrdenar(
        *packed, QStringLiteral("PERSONAS"), QStringLiteral("DECLARADO"), 0, 1, 2, 3, posiciones));
    QList<std::int32_t> propio;
    for (const int f : posiciones)
        propio << static_cast<std::int32_t>(packed->value(f, 2).toLong());
    EXPECT_EQ(propio, esperado);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// A filer's rentals answer for every operation number as the one-row read of the operation's
// rentals does: operation numbers close together (next to the edges of 64) and spread far apart,
// negative ones, numbers of no party, of a party without rentals and of the other filer's party.
TEST_F(Carga, RentalsOfAnyOperationNumberAnswerAsTheOneRowRead)
{
    struct Caso {
        const char* nombre;
        QList<std::int32_t> operaciones; // the filer's parties' operation numbers
        QList<std::int32_t> conRentas; // those among them with two rentals
    };
    const QList<Caso> casos {
        { "close together", { 62, 63, 64, 65, 100, 127, 128, 129, 190 }, { 63, 64, 127, 128, 190 } },
        { "one with rentals", { 5, 6, 7 }, { 6 } },
        { "negative", { -70, -1, 1, 3 }, { -70, 1 } },
        { "spread far", { 2, 1500000, 2000000000 }, { 2, 2000000000 } },
        { "none with rentals", { 10, 11 }, {} },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ejecutar(QStringLiteral("DELETE FROM ARRENDAMIENTO; DELETE FROM DECLARADO;"
                                "INSERT OR IGNORE INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'ARANA'),"
                                " ('66666666Q', 'DE OTRO DECLARANTE');"));
        QString sql;
        int arren = 1;
        for (const std::int32_t op : caso.operaciones) {
            sql += QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER,"
                                  " IMPORTE_OPER) VALUES (%1, '11111111H', '22222222J', '0', 'B', 'A', 100);")
                       .arg(op);
            if (caso.conRentas.contains(op))
                for (int k = 0; k < 2; ++k)
                    sql += QStringLiteral("INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER) VALUES (%1, %2, 50);")
                               .arg(arren++)
                               .arg(op);
        }
        // The other filer's operation, next to the filer's, with a rental of its own.
        const std::int32_t otra = caso.operaciones.last() == 2000000000 ? 1999999999 : caso.operaciones.last() + 1;
        sql += QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, CLAVE_OPER, TIPO_OPER,"
                              " IMPORTE_OPER) VALUES (%1, '44444444A', '66666666Q', '0', 'B', 'A', 100);"
                              "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER) VALUES (%2, %1, 50);")
                   .arg(otra)
                   .arg(arren++);
        ejecutar(sql);

        CargaDeclarante carga;
        ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
        QList<std::int32_t> preguntas { std::numeric_limits<std::int32_t>::min(), 0,
            std::numeric_limits<std::int32_t>::max(), otra };
        for (const std::int32_t op : caso.operaciones)
            for (std::int32_t d = -66; d <= 66; ++d)
                if (const std::int64_t n = std::int64_t(op) + d;
                    n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
                    preguntas << static_cast<std::int32_t>(n);
        for (const std::int32_t op : preguntas) {
            SCOPED_TRACE(op);
            QList<std::int32_t> esperados;
            if (caso.operaciones.contains(op)) {
                kv::Collection numeros;
                ASSERT_TRUE(clsDeclarado().booObtenerArrendamientos(op, numeros));
                for (const kv::Variant& v : numeros)
                    esperados << v.toObjectAs<kv::Collection>()->text(1).toInt();
                EXPECT_EQ(esperados.size(), caso.conRentas.contains(op) ? 2 : 0);
            }
            EXPECT_EQ(carga.Arrendamientos(op), esperados);
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// Reads of one filer after another under connections that change between them (a person's column
// and two rentals' columns left out, then back): each read loads every party and rental as the
// one-row loads do under the connections of its time, never as the read before it laid them out.
TEST_F(Carga, ReadsFollowTheConnectionsOfTheirTime)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD, PRO_DES, PAIS_COD, PAIS_DES) VALUES"
        " ('22222222J', 'BARRENA ETXEBERRIA JON', 48, 'ORVALIA', NULL, NULL),"
        " ('55555555K', 'ZABALA SL', 20, 'GIPUZKOA', 'FR', 'FRANCIA');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, PROVINCIA_PAIS_COD, CLAVE_OPER, TIPO_OPER,"
        " IMPORTE_OPER, EJ_DEVENGO) VALUES"
        " (3, '11111111H', '22222222J', '0', '48', 'B', 'N', 12500.5, 2010),"
        " (4, '11111111H', '55555555K', '0', '99FR', 'B', 'A', 20000, 2010);"
        "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, REFERENCIA_CAT, VIA, BLOQUE,"
        " MUNICIPIO, CP) VALUES"
        " (11, 4, 8000, 1, '7654321CD4321A0002ZW', 'MAYOR', 'B2', 'GORVO', '48990'),"
        " (12, 4, 12000, 1, '1234567AB1234C0001XY', 'OTRA', NULL, 'BORVAL', '48001');"));
    const auto dec = kv::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(dec, kNif1)) << cajas();

    // The same definitions but for the columns left out, in a copy of the read database.
    const QString copia = m_dir.file(QStringLiteral("LECTURA.MDB"));
    ASSERT_TRUE(QFile::copy(kvtest::buildDir() + QStringLiteral("/bin/TERCIOR10.MDB"), copia));
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    gbd::clsInterfazAlmacDAO36 definiciones;
    ASSERT_TRUE(definiciones.booConectar(copia, false, false)) << cajas();
    ASSERT_TRUE(definiciones.booEjecutarSQL(
        QStringLiteral("DELETE FROM INTERFACES_BAS WHERE (CONEXION = 'DATOS_PERSONA_DECLARADO' AND CAMPO = 'PAIS_DES')"
                       " OR (CONEXION = 'DATOS_ARRENDAMIENTO' AND CAMPO IN ('BLOQUE', 'CP'))")));
    const auto propias = gobjGestorSQL;
    const auto otras = std::make_shared<gsql::clsGestorConexSQL>();
    ASSERT_TRUE(otras->booCargarConexiones(definiciones)) << cajas();

    for (const auto& [nombre, conexiones] : { std::pair { "own", propias }, std::pair { "fewer columns", otras },
             std::pair { "own again", propias } }) {
        SCOPED_TRACE(nombre);
        gobjGestorSQL = conexiones;
        CargaDeclarante carga;
        ASSERT_TRUE(carga.booLeer(kNif1)) << cajas();
        ASSERT_EQ(carga.Declarados().size(), 2);
        for (int i = 0; i < carga.Declarados().size(); ++i) {
            const CargaDeclarante::Declarado& d = carga.Declarados().at(i);
            SCOPED_TRACE(d.lngCodOper);
            auto esperado = kv::Collection::create();
            auto obtenido = kv::Collection::create();
            ASSERT_TRUE(clsDeclarado().booBAS_MEM(esperado, dec, d.strNif, d.strCodRep, d.lngCodOper, true));
            ASSERT_TRUE(carga.booDeclarado(i, obtenido, dec));
            mismasPropiedades(esperado, obtenido);
            for (const std::int32_t codArren : carga.Arrendamientos(d.lngCodOper)) {
                SCOPED_TRACE(codArren);
                auto arrEsperado = kv::Collection::create();
                auto arrObtenido = kv::Collection::create();
                ASSERT_TRUE(clsArrendamiento().booBAS_MEM(arrEsperado, dec, esperado, codArren));
                ASSERT_TRUE(carga.booArrendamiento(d.lngCodOper, codArren, arrObtenido, dec, obtenido));
                mismasPropiedades(arrEsperado, arrObtenido);
            }
        }
        EXPECT_EQ(carga.Arrendamientos(4), (QList<std::int32_t> { 11, 12 }));
    }
    gobjGestorSQL = propias;
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Carga, AFilerWithoutPartiesReadsNothing)
{
    CargaDeclarante carga;
    ASSERT_TRUE(carga.booLeer(QStringLiteral("99999999R")));
    EXPECT_TRUE(carga.Declarados().isEmpty());
    EXPECT_TRUE(carga.Arrendamientos(1).isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest
