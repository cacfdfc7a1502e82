// Rows read ahead on a worker thread are handed over only when they are the rows the run's
// connection would read at that moment; otherwise the reader reads them itself, with the same result.
#include "DeclaradosFixture.h"

#include "CargaDeclarante.h"
#include "LecturaAnticipada.h"
#include "clsArrendamiento.h"
#include "clsDeclarante.h"

#include "core/vb.h"
#include "platform/MsgBox.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace recordstest {
namespace {

using namespace tercio;

class Anticipada : public DeclaradosFixture {
protected:
    void SetUp() override
    {
        DeclaradosFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Both filers' parties with Null columns, blanks, letter case and a rental or two.
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE, PRO_COD) VALUES ('22222222J', ' ARANA GOMEZ MIREN ', 48),"
            " ('33333333p', 'barrena jon', NULL), ('55555555K', NULL, 20);"
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER,"
            " EJ_DEVENGO) VALUES"
            " (1, '11111111H', '22222222J', NULL, '0', 'B', 'N', 12500.5, 2010),"
            " (2, '11111111H', '33333333P', '12345678Z', '1', 'b', 'A', 20000, NULL),"
            " (3, '44444444A', '55555555K', NULL, '0', 'A', 'a', 3005.06, 2009),"
            " (4, '44444444A', '22222222J', NULL, '0', 'B', 'A', 8000, 2010);"
            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER, SITUACION, REFERENCIA_CAT) VALUES"
            " (10, 2, 20000, 1, ' 1234567AB1234C0001XY '), (12, 4, 5000, 2, NULL), (11, 4, 3000, 1, 'X');"));
    }

    static dao::DatabasePtr db() { return gobjBDEscritura->Dtb(); }

    // The two reads of a filer as its loader runs them.
    static LecturaAnticipada::Sentencias sentencias(const QString& nif)
    {
        const QString literal = QLatin1Char('\'') + nif + QLatin1Char('\'');
        return { QStringLiteral("SELECT D.*, P.* FROM DECLARADO AS D LEFT JOIN PERSONAS AS P ON P.NIF = D.NIF"
                                " WHERE D.NIF_DEC = ")
                + literal,
            QStringLiteral("SELECT A.* FROM ARRENDAMIENTO AS A JOIN DECLARADO AS D ON D.COD_OPER = A.COD_OPER"
                           " WHERE D.NIF_DEC = ")
                + literal + QStringLiteral(" ORDER BY A.COD_OPER, A.COD_ARREN") };
    }

    // Every value of every row, as the rows give them.
    static QList<QList<kv::Variant>> valores(const dao::PackedRows& filas)
    {
        QList<QList<kv::Variant>> out;
        std::vector<kv::Variant> fila;
        for (int f = 0; f < filas.count(); ++f) {
            filas.row(f, fila);
            out.append(QList<kv::Variant>(fila.begin(), fila.end()));
        }
        return out;
    }

    // Every party of a load and its rentals, each loaded into an instance, as a line of text each
    // in list order.
    static std::string cargadas(const CargaDeclarante& carga, const gobj::Instancia& dec)
    {
        QStringList out;
        for (int i = 0; i < carga.Declarados().size(); ++i) {
            const CargaDeclarante::Declarado& d = carga.Declarados().at(i);
            auto ddo = kv::Collection::create();
            EXPECT_TRUE(carga.booDeclarado(i, ddo, dec));
            QString texto;
            for (int p = 1; p <= ddo->count(); ++p)
                texto += ddo->keyAt(p) + QLatin1Char('=') + vb::CStr(ddo->item(p)) + QLatin1Char(';');
            out << texto;
            for (const std::int32_t codArren : carga.Arrendamientos(d.lngCodOper)) {
                auto arr = kv::Collection::create();
                EXPECT_TRUE(carga.booArrendamiento(d.lngCodOper, codArren, arr, dec, ddo));
                QString renta;
                for (int p = 1; p <= arr->count(); ++p)
                    renta += arr->keyAt(p) + QLatin1Char('=') + vb::CStr(arr->item(p)) + QLatin1Char(';');
                out << renta;
            }
        }
        return out.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(Anticipada, RowsReadAheadAreTheRowsOfTheRunsConnection)
{
    const dao::ReadPhase lectura(db());
    // The phase holds its lock once it has read.
    ASSERT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM DECLARADO")), 4);
    LecturaAnticipada anticipada(db());
    for (const QString& nif : { kNif1, kNif2 }) {
        SCOPED_TRACE(nif.toStdString());
        const LecturaAnticipada::Sentencias s = sentencias(nif);
        anticipada.Lanzar(s);
        LecturaAnticipada::Filas filas;
        ASSERT_TRUE(anticipada.booTomar(s, filas));
        for (std::size_t i = 0; i < s.size(); ++i) {
            ASSERT_TRUE(filas[i]);
            EXPECT_EQ(filas[i]->fieldCount(), db()->openPacked(s[i])->fieldCount());
            EXPECT_EQ(valores(*filas[i]), valores(*db()->openPacked(s[i])));
        }
        EXPECT_FALSE(anticipada.booTomar(s, filas)) << "rows are handed over once";
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// Whatever can make the rows read ahead differ from the run's own read, or cannot prove they are
// the same, leaves the read to the run's connection.
TEST_F(Anticipada, NothingIsHandedOverUnlessTheSameFileWasRead)
{
    struct Caso {
        const char* nombre;
        // Before the read ahead starts, inside the phase.
        std::function<void()> antes;
        // Between its start and its taking.
        std::function<void()> entre;
        bool fase = true;
        // The statements asked for are the next filer's.
        bool otras = false;
        // The second statement is one the engine refuses.
        bool rechazada = false;
    };
    const auto nada = [] {};
    const auto temporal = [] {
        ejecutar(QStringLiteral("CREATE TEMP TABLE DECLARADO (COD_OPER INTEGER, NIF_DEC TEXT, NIF TEXT)"));
    };
    const Caso casos[] = {
        { "no read phase", nada, nada, false },
        { "a write in between", nada,
            [] { ejecutar(QStringLiteral("UPDATE DECLARADO SET IMPORTE_OPER = 1 WHERE COD_OPER = 1")); } },
        { "a box waited for the user", nada, [] { platform::beforeUserWait(); } },
        { "a write transaction in between", nada,
            [] {
                dao::Transaction t(*db());
                t.commit();
            } },
        { "other statements asked for", nada, nada, true, true },
        { "a temporary table standing for a stored one", temporal, nada },
        { "a statement the engine refuses", nada, nada, true, false, true },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        {
            std::optional<dao::ReadPhase> lectura;
            if (c.fase)
                lectura.emplace(db());
            c.antes();
            // The phase holds its lock once it has read.
            ASSERT_EQ(cuenta(QStringLiteral("SELECT count(*) FROM PERSONAS")), 5);
            LecturaAnticipada anticipada(db());
            LecturaAnticipada::Sentencias s = sentencias(kNif1);
            if (c.rechazada)
                s[1] = QStringLiteral("SELECT NO_SUCH_COLUMN FROM ARRENDAMIENTO");
            anticipada.Lanzar(s);
            c.entre();
            LecturaAnticipada::Filas filas;
            EXPECT_FALSE(anticipada.booTomar(c.otras ? sentencias(kNif2) : s, filas));
            EXPECT_FALSE(filas[0] || filas[1]);
        }
        ejecutar(QStringLiteral("DROP TABLE IF EXISTS temp.DECLARADO"));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The filer's loader gives the same instances whether its rows were read ahead or by itself, and
// a change made after the read ahead started is seen.
TEST_F(Anticipada, TheLoaderLoadsTheSameWithAndWithoutReadingAhead)
{
    const dao::ReadPhase lectura(db());
    const auto dec1 = kv::Collection::create();
    const auto dec2 = kv::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(dec1, kNif1)) << cajas();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(dec2, kNif2)) << cajas();
    CargaDeclarante sola;
    ASSERT_TRUE(sola.booLeer(kNif2)) << cajas();
    const std::string esperadas = cargadas(sola, dec2);
    ASSERT_EQ(std::count(esperadas.begin(), esperadas.end(), '\n'), 3) << "two parties and two rentals";

    LecturaAnticipada anticipada(db());
    CargaDeclarante primera;
    ASSERT_TRUE(primera.booLeer(kNif1, &anticipada, kNif2)) << cajas();
    CargaDeclarante segunda;
    ASSERT_TRUE(segunda.booLeer(kNif2, &anticipada, QString())) << cajas();
    EXPECT_EQ(cargadas(segunda, dec2), esperadas);

    // The read ahead of the second filer started before its party was changed.
    ASSERT_TRUE(primera.booLeer(kNif1, &anticipada, kNif2)) << cajas();
    ejecutar(QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'AAA PRIMERO' WHERE NIF = '55555555K';"
                            "DELETE FROM ARRENDAMIENTO WHERE COD_ARREN = 12"));
    CargaDeclarante cambiada;
    ASSERT_TRUE(cambiada.booLeer(kNif2, &anticipada, QString())) << cajas();
    CargaDeclarante releida;
    ASSERT_TRUE(releida.booLeer(kNif2)) << cajas();
    const std::string nuevas = cargadas(releida, dec2);
    EXPECT_EQ(cargadas(cambiada, dec2), nuevas);
    EXPECT_NE(nuevas, esperadas);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest
