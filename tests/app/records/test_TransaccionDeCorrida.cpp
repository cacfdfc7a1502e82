// Saves inside a run that undoes itself as a whole: without their own savepoints they store the same
// rows, answers and boxes as with them, a failed save is undone with the run, and the savepoints
// come back wherever the run's transaction is not the one the scope found.
#include "DeclaradosFixture.h"

#include "DaoDatabase.h"
#include "RegistroComun.h"

namespace recordstest {
namespace {

using namespace tercio;

const QString kUno = QStringLiteral("11111111H");
const QString kDos = QStringLiteral("44444444A");
const QString kSinDeclarante = QStringLiteral("99999999R");

struct PasoCorrida {
    const char* nombre;
    std::map<QString, kv::Variant> valores;
    QString nifDeclarante;
};

// What a run gave: per step the save's answer and the operation number it took, the boxes, then
// every row of the declaration tables.
struct Corrida {
    QStringList pasos;
    QStringList cajas;
    QStringList filas;
    bool operator==(const Corrida&) const = default;
};

std::vector<PasoCorrida> pasosCorrectos()
{
    const auto nif = [](int i) { return QStringLiteral("%1").arg(30000000 + i) + QLatin1Char('T'); };
    return {
        { "new person", { { QStringLiteral("NIF"), nif(1) } }, kUno },
        { "person stored already, other filer", { { QStringLiteral("NIF"), nif(1) } }, kDos },
        { "the same party again (not unique)", { { QStringLiteral("NIF"), nif(1) } }, kUno },
        { "no tax id (internal one)", { { QStringLiteral("NIF"), QString() } }, kUno },
        { "province of its own name", { { QStringLiteral("NIF"), nif(2) }, { QStringLiteral("PROVINCIA_PAIS_COD"), QStringLiteral("01") } },
            kDos },
        { "a country", { { QStringLiteral("NIF"), nif(3) }, { QStringLiteral("PROVINCIA_PAIS_COD"), QStringLiteral("99FR") } },
            kUno },
        { "the stored person's new name",
            { { QStringLiteral("NIF"), nif(2) }, { QStringLiteral("NOMBRE"), QStringLiteral("OTRO NOMBRE") } }, kUno },
    };
}

class SinPuntosDeLaCorrida : public DeclaradosFixture {
protected:
    static QStringList todasLasFilas()
    {
        QStringList r;
        for (const char* sql : { "SELECT NIF, NOMBRE, PRO_COD, PRO_DES, PAIS_COD, PAIS_DES FROM PERSONAS ORDER BY NIF",
                 "SELECT * FROM DECLARADO ORDER BY COD_OPER", "SELECT * FROM ARRENDAMIENTO ORDER BY COD_ARREN" })
            for (const QStringList& f : filas(QString::fromLatin1(sql)))
                r << f.join(QLatin1Char('|'));
        return r;
    }

    // The steps inside one transaction, with or without the run's scope, then a rental of the first
    // party; rolled back at the end, so that the next run starts from the same rows.
    Corrida correr(bool corrida, const std::vector<PasoCorrida>& pasos)
    {
        Corrida r;
        const dao::DatabasePtr db = gobjBDEscritura->Dtb();
        dao::Transaction t(*db);
        std::optional<registro::TransaccionDeCorrida> ambito;
        if (corrida) {
            ambito.emplace();
            EXPECT_TRUE(registro::TransaccionDeCorrida::booSinPuntos(*db));
        }
        gobj::Instancia primero;
        for (const PasoCorrida& p : pasos) {
            const gobj::Instancia ddo = parte(p.valores);
            const bool ok = guardar(ddo, declarante(p.nifDeclarante));
            if (!primero && ok)
                primero = ddo;
            r.pasos << QStringLiteral("%1: ok=%2 op=%3 nif=%4")
                           .arg(QString::fromLatin1(p.nombre))
                           .arg(ok)
                           .arg(numero(kDdo, QStringLiteral("COD_OPER"), ddo))
                           .arg(texto(kDdo, QStringLiteral("NIF"), ddo));
        }
        if (primero) {
            const gobj::Instancia arr = instancia(kArr,
                { { QStringLiteral("IMPORTE_OPER"), importe("1000.00") }, { QStringLiteral("SITUACION"), std::int32_t(2) },
                    { QStringLiteral("REFERENCIA_CAT"), QStringLiteral("9872023VH5797S0001WX") },
                    { QStringLiteral("TIPO_VIA"), QStringLiteral("CALLE") }, { QStringLiteral("VIA"), QStringLiteral("MAYOR") },
                    { QStringLiteral("MUNICIPIO"), QStringLiteral("BORVAL") },
                    { QStringLiteral("PROVINCIA_COD"), std::int32_t(48) },
                    { QStringLiteral("PROVINCIA"), QStringLiteral("ORVALIA") }, { QStringLiteral("CP"), QStringLiteral("48001") } });
            clsArrendamiento cls;
            r.pasos << QStringLiteral("rental: ok=%1")
                           .arg(cls.booMEM_BAS(*registro({ { kArr, arr }, { kDec, declarante() }, { kDdo, primero } }), true,
                               QStringLiteral("C"), false));
        }
        for (const auto& b : kvtest::boxes().boxes())
            r.cajas << b.title + QStringLiteral(": ") + b.text;
        kvtest::boxes().clear();
        r.filas = todasLasFilas();
        return r;
    }
};

TEST_F(SinPuntosDeLaCorrida, SavesStoreTheSameWithoutTheirSavepoints)
{
    const QStringList antes = todasLasFilas();
    const Corrida conPuntos = correr(false, pasosCorrectos());
    const Corrida sinPuntos = correr(true, pasosCorrectos());
    EXPECT_EQ(sinPuntos.pasos, conPuntos.pasos);
    EXPECT_EQ(sinPuntos.cajas, conPuntos.cajas);
    EXPECT_EQ(sinPuntos.filas, conPuntos.filas);
    // Every save went in, the rental too, and both runs were undone.
    for (const QString& p : sinPuntos.pasos)
        EXPECT_TRUE(p.contains(QStringLiteral("ok=1"))) << p.toStdString();
    EXPECT_EQ(sinPuntos.pasos.size(), static_cast<qsizetype>(pasosCorrectos().size() + 1));
    EXPECT_EQ(todasLasFilas(), antes);
}

// A save refused half way (its person row went in, its operation row has no filer): the same answer,
// boxes and instance either way; without its savepoint its person row stays until the run is undone,
// which leaves the same rows as before.
TEST_F(SinPuntosDeLaCorrida, AFailedSaveIsUndoneWithTheRun)
{
    const QStringList antes = todasLasFilas();
    const QString persona = QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '30000009T'");
    QStringList cajas[2];
    QString numeros[2];
    for (const bool corrida : { false, true }) {
        SCOPED_TRACE(corrida ? "without savepoints" : "with savepoints");
        {
            const dao::DatabasePtr db = gobjBDEscritura->Dtb();
            dao::Transaction t(*db);
            std::optional<registro::TransaccionDeCorrida> ambito;
            if (corrida)
                ambito.emplace();
            const gobj::Instancia ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("30000009T") } });
            EXPECT_FALSE(guardar(ddo, declarante(kSinDeclarante)));
            numeros[corrida] = QString::number(numero(kDdo, QStringLiteral("COD_OPER"), ddo))
                + texto(kDdo, QStringLiteral("NIF"), ddo);
            EXPECT_EQ(cuenta(persona), corrida ? 1 : 0);
            for (const auto& b : kvtest::boxes().boxes())
                cajas[corrida] << b.title + QStringLiteral(": ") + b.text;
            kvtest::boxes().clear();
        }
        EXPECT_EQ(todasLasFilas(), antes);
    }
    EXPECT_FALSE(cajas[0].isEmpty());
    EXPECT_EQ(cajas[1], cajas[0]);
    EXPECT_EQ(numeros[1], numeros[0]);
}

// The savepoints come back without a transaction and once the transaction the scope found was
// undone in part or ended; a second scope inside the first changes nothing.
TEST_F(SinPuntosDeLaCorrida, SavepointsComeBackWhereTheRunsTransactionIsNotTheOneFound)
{
    const dao::DatabasePtr db = gobjBDEscritura->Dtb();
    {
        registro::TransaccionDeCorrida sinTransaccion;
        EXPECT_FALSE(registro::TransaccionDeCorrida::booSinPuntos(*db));
        dao::Transaction t(*db);
        EXPECT_FALSE(registro::TransaccionDeCorrida::booSinPuntos(*db));
    }
    {
        dao::Transaction t(*db);
        registro::TransaccionDeCorrida ambito;
        {
            registro::TransaccionDeCorrida segundo;
            EXPECT_TRUE(registro::TransaccionDeCorrida::booSinPuntos(*db));
        }
        // The inner scope took nothing over, and its end left the outer one as it was.
        EXPECT_TRUE(registro::TransaccionDeCorrida::booSinPuntos(*db));
        db->savepoint("PRUEBA");
        db->rollbackToSavepoint("PRUEBA");
        EXPECT_FALSE(registro::TransaccionDeCorrida::booSinPuntos(*db));
        // A failed save is undone alone again.
        EXPECT_FALSE(guardar(parte({ { QStringLiteral("NIF"), QStringLiteral("30000009T") } }), declarante(kSinDeclarante)));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '30000009T'")), 0);
        kvtest::boxes().clear();
    }
    {
        dao::Transaction t(*db);
        registro::TransaccionDeCorrida ambito;
        t.commit();
        EXPECT_FALSE(registro::TransaccionDeCorrida::booSinPuntos(*db));
        dao::Transaction otra(*db);
        EXPECT_FALSE(registro::TransaccionDeCorrida::booSinPuntos(*db));
    }
}

} // namespace
} // namespace recordstest
