// Operation numbers kept from save to save inside a run's transaction: every number a party takes
// is the one the query of the highest stored number gives at that moment, whatever was written or
// undone between two saves; a run without the kept numbers gives the same numbers, answers, boxes
// and rows.
#include "DeclaradosFixture.h"

#include "DaoDatabase.h"
#include "RegistroComun.h"

#include <functional>

namespace recordstest {
namespace {

using namespace tercio;

const QString kMaximo = QStringLiteral("SELECT MAX(COD_OPER) FROM DECLARADO");
const QString kUno = QStringLiteral("11111111H");
const QString kDos = QStringLiteral("44444444A");
const QString kSinDeclarante = QStringLiteral("99999999R");

struct PasoNumeracion {
    const char* nombre;
    // Written before the save by another statement of the connection (none when empty).
    std::function<void(dao::Database&)> antes;
    QString nif;
    QString nifDeclarante;
};

// What a run gave: per step, the highest number before the save, the save's answer and the
// number it took; then the boxes and the stored operations.
struct Corrida {
    QStringList pasos;
    QStringList cajas;
    QStringList filas;
    bool operator==(const Corrida&) const = default;
};

void escribir(dao::Database& db, const QString& sql) { db.execute(sql); }

std::vector<PasoNumeracion> pasos()
{
    const auto nuevo = [](int i) { return QStringLiteral("%1").arg(30000000 + i) + QLatin1Char('T'); };
    return {
        { "first of the run", nullptr, nuevo(1), kUno },
        { "next, new person", nullptr, nuevo(2), kUno },
        { "other filer", nullptr, nuevo(3), kDos },
        { "person stored already", nullptr, nuevo(1), kDos },
        { "after a stored person's update", nullptr, nuevo(4), kUno },
        { "no internal identifier yet", nullptr, QString(), kUno },
        { "refused half way (no filer row)", nullptr, nuevo(5), kSinDeclarante },
        { "after the refused one", nullptr, nuevo(6), kUno },
        { "after another writer's higher row",
            [](dao::Database& db) {
                escribir(db, QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, COD_REP) VALUES (500, '")
                        + kDos + QStringLiteral("', '0')"));
            },
            nuevo(7), kUno },
        { "kept after it", nullptr, nuevo(8), kDos },
        { "after replacing a filer's parties (the highest among them)",
            [](dao::Database& db) {
                db.execute(QStringLiteral("DELETE FROM DECLARADO WHERE NIF_DEC = :NIF"), { { QStringLiteral("NIF"), kDos } });
            },
            nuevo(9), kUno },
        { "after replacing a filer without parties",
            [](dao::Database& db) {
                db.execute(QStringLiteral("DELETE FROM DECLARADO WHERE NIF_DEC = :NIF"), { { QStringLiteral("NIF"), kDos } });
            },
            nuevo(10), kDos },
        { "after a row that changes no highest number",
            [](dao::Database& db) {
                escribir(db, QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, COD_REP) VALUES (2, '")
                        + kDos + QStringLiteral("', '0')"));
            },
            nuevo(11), kUno },
        { "after the highest row deleted alone",
            [](dao::Database& db) {
                escribir(db, QStringLiteral("DELETE FROM DECLARADO WHERE COD_OPER = (SELECT MAX(COD_OPER) FROM DECLARADO)"));
            },
            nuevo(12), kUno },
        { "after an undone savepoint with a higher row",
            [](dao::Database& db) {
                db.savepoint("PRUEBA");
                escribir(db, QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, COD_REP) VALUES (9000, '")
                        + kDos + QStringLiteral("', '0')"));
                db.rollbackToSavepoint("PRUEBA");
            },
            nuevo(13), kUno },
        { "near the top of 32 bits",
            [](dao::Database& db) {
                escribir(db, QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, COD_REP) VALUES (2147483644, '")
                        + kDos + QStringLiteral("', '0')"));
            },
            nuevo(14), kUno },
        { "one below the top", nullptr, nuevo(15), kDos },
        { "the top itself", nullptr, nuevo(16), kUno },
    };
}

class NumeracionDeLaCorrida : public DeclaradosFixture {
protected:
    // The steps inside one transaction of the write database, with or without the kept numbers,
    // rolled back at the end (the next run starts from the same rows).
    Corrida correr(bool seguida, int& respuestas)
    {
        Corrida r;
        const dao::DatabasePtr db = gobjBDEscritura->Dtb();
        dao::Transaction t(*db);
        std::optional<registro::NumeracionSeguida> numeracion;
        if (seguida)
            numeracion.emplace();
        const int antes = registro::NumeracionSeguida::lngRespuestasGuardadas();
        escribir(*db, QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, COD_REP) VALUES (3, '") + kDos
                + QStringLiteral("', '0')"));
        for (const PasoNumeracion& p : pasos()) {
            if (p.antes)
                p.antes(*db);
            const QString maximo = valor(kMaximo);
            const gobj::Instancia ddo = parte({ { QStringLiteral("NIF"), p.nif } });
            const bool ok = guardar(ddo, declarante(p.nifDeclarante));
            const std::int32_t tomado = numero(QStringLiteral("DECLARADO"), QStringLiteral("COD_OPER"), ddo);
            r.pasos << QStringLiteral("%1: max=%2 ok=%3 op=%4").arg(QString::fromLatin1(p.nombre), maximo).arg(ok).arg(tomado);
            // The number taken is the query's answer at that moment, stored or given back.
            if (ok)
                EXPECT_EQ(qint64(tomado), maximo.toLongLong() + 1) << p.nombre;
            else
                EXPECT_EQ(valor(kMaximo), maximo) << p.nombre;
        }
        respuestas = registro::NumeracionSeguida::lngRespuestasGuardadas() - antes;
        for (const auto& b : kvtest::boxes().boxes())
            r.cajas << b.title + QStringLiteral(": ") + b.text;
        kvtest::boxes().clear();
        for (const QStringList& f : filas(
                 QStringLiteral("SELECT COD_OPER, NIF_DEC, NIF, COD_REP FROM DECLARADO ORDER BY COD_OPER")))
            r.filas << f.join(QLatin1Char('|'));
        return r;
    }
};

TEST_F(NumeracionDeLaCorrida, EveryNumberIsTheQuerysAnswerAndTheRunsAgree)
{
    int respuestasConsulta = 0;
    int respuestasSeguidas = 0;
    const Corrida consulta = correr(false, respuestasConsulta);
    const Corrida seguida = correr(true, respuestasSeguidas);
    EXPECT_EQ(seguida.pasos, consulta.pasos);
    EXPECT_EQ(seguida.cajas, consulta.cajas);
    EXPECT_EQ(seguida.filas, consulta.filas);
    // Both runs were undone.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM DECLARADO")), 0);

    // The kept numbers did answer (after each save of a new person that followed a number it was
    // given), and never without the scope; the refused save took no row; the top was reached.
    EXPECT_EQ(respuestasConsulta, 0);
    EXPECT_GE(respuestasSeguidas, 5);
    EXPECT_EQ(seguida.pasos.size(), pasos().size());
    EXPECT_TRUE(seguida.pasos.at(6).contains(QStringLiteral(" ok=0 "))) << seguida.pasos.at(6).toStdString();
    EXPECT_TRUE(seguida.pasos.last().endsWith(QStringLiteral("ok=1 op=2147483647")))
        << seguida.pasos.last().toStdString();
    EXPECT_FALSE(seguida.cajas.isEmpty());
}

// Outside a run's transaction, or where the database has a trigger, every number is the query's.
TEST_F(NumeracionDeLaCorrida, NothingIsKeptOutsideItsScopeOrWithATrigger)
{
    const int antes = registro::NumeracionSeguida::lngRespuestasGuardadas();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(guardar(parte({ { QStringLiteral("NIF"), QStringLiteral("3000000%1T").arg(i) } }), declarante()));
    {
        // A scope without the transaction held keeps nothing either.
        registro::NumeracionSeguida numeracion;
        for (int i = 3; i < 6; ++i)
            ASSERT_TRUE(guardar(parte({ { QStringLiteral("NIF"), QStringLiteral("3000000%1T").arg(i) } }), declarante()));
    }
    EXPECT_EQ(registro::NumeracionSeguida::lngRespuestasGuardadas(), antes);

    ejecutar(QStringLiteral("CREATE TEMP TRIGGER PRUEBA_NUMERACION AFTER INSERT ON PERSONAS BEGIN"
                            " INSERT INTO DECLARADO (COD_OPER, NIF_DEC, COD_REP) SELECT MAX(COD_OPER) + 10, '")
        + kDos + QStringLiteral("', '0' FROM DECLARADO; END;"));
    const dao::DatabasePtr db = gobjBDEscritura->Dtb();
    dao::Transaction t(*db);
    registro::NumeracionSeguida numeracion;
    for (int i = 6; i < 9; ++i) {
        const QString maximo = valor(kMaximo);
        const gobj::Instancia ddo = parte({ { QStringLiteral("NIF"), QStringLiteral("3000000%1T").arg(i) } });
        ASSERT_TRUE(guardar(ddo, declarante())) << cajas();
        EXPECT_EQ(qint64(numero(kDdo, QStringLiteral("COD_OPER"), ddo)), maximo.toLongLong() + 1);
    }
    EXPECT_EQ(registro::NumeracionSeguida::lngRespuestasGuardadas(), antes);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest
