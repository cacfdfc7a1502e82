// Page and annex printing: lists cut into copies of the page, annex pages of simple lists, annex
// sheets of detail elements with their totals, read back from the print-record file written.
#include "PrintFixture.h"
#include "RegistrosImpresion.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace giix;
using printtest::crearBaseDefiniciones;

namespace {

kv::CollectionPtr filas(const QString& prefijo, int n, qint32 contador)
{
    auto d = kv::Collection::create();
    for (int i = 1; i <= n; ++i) {
        auto f = kv::Collection::create();
        f->add(prefijo + QString::number(i), kv::key(contador));
        d->add(f);
    }
    return d;
}

kv::CollectionPtr lista(const kv::CollectionPtr& datos, qint32 contadorTotal, const QString& total)
{
    auto c = kv::Collection::create();
    c->add(datos, QStringLiteral("DATOS"));
    auto t = kv::Collection::create();
    t->add(total, kv::key(contadorTotal));
    c->add(t, QStringLiteral("TOTALES"));
    return c;
}

class Desbordes : public ::testing::Test {
protected:
    void iniciar(const QString& extra = {})
    {
        db = crearBaseDefiniciones(dir, {"documento.sql", "desbordes.sql"}, extra);
        QDir().mkpath(dir.file("WMF"));
        maestro = std::make_shared<ClsProcesadorImpresion>();
        ASSERT_TRUE(maestro->booIniciar(db, "C", "OVR", dir.file("WMF"), "X", 1, 0, 0));
        pi = maestro->objProcesadorImpresion_ModoFichero("A", "R", false, QString(), {});
        ASSERT_TRUE(pi);
    }
    void TearDown() override
    {
        if (maestro)
            maestro->DestruirCarpetasTemporales();
    }
    // Each written page as "CODE: value value ...".
    QStringList escritas()
    {
        pi->FinalizarDocumento();
        kv::CollectionPtr doc;
        const auto indice = colCargarIndicePaginas(pi->strFicheroDOC(), doc);
        QStringList r;
        for (const kv::Variant& e : *indice) {
            const auto p = colCargarPagina_PorIndice(pi->strFicheroDOC(), e.toObjectAs<kv::Collection>());
            QStringList v;
            for (const kv::Variant& c : *p->collection(QStringLiteral("CAMPOS")))
                v << strPropiedadObjeto(c.toObjectAs<kv::Collection>(), QStringLiteral("VALOR")).trimmed();
            r << strPropiedadPagina(p, QStringLiteral("COD_PAGINA")) + QStringLiteral(": ") + v.join(QLatin1Char(' '));
        }
        return r;
    }
    kvtest::TempDir dir;
    dao::DatabasePtr db;
    ProcesadorPtr maestro;
    ProcesadorPtr pi;
};

kv::CollectionPtr datosQ(int filasA, int filasB)
{
    auto l = kv::Collection::create();
    l->add(lista(filas("a", filasA, 501), 502, "TA"), "A");
    l->add(lista(filas("b", filasB, 503), 504, "TB"), "B");
    return l;
}

TEST_F(Desbordes, SimpleListsOnCopiesOfThePage)
{
    iniciar();
    auto valores = kv::Collection::create();
    valores->add(QStringLiteral("CAB"), "K_700");
    const auto listas = datosQ(25, 3);
    EXPECT_TRUE(pi->booImprimirPagina_y_Anexos(" q ", valores, listas, false));
    EXPECT_EQ(escritas(), QStringList({
                              "Q: CAB a1 a2 a3 a4 a5 TA a6 a7 a8 a9 a10 TA b1 b2 b3 TB",
                              "Q: CAB a11 a12 a13 a14 a15 TA a16 a17 a18 a19 a20 TA",
                              "Q: CAB a21 a22 a23 a24 a25 TA",
                          }));
    EXPECT_EQ(listas->collection("A")->collection("DATOS")->count(), 25); // the caller's data is unchanged
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Desbordes, SimpleListsWithAnnexPages)
{
    // Each list continues on an annex page of its own (a page holding both external lists would
    // need the data of both to print).
    iniciar("UPDATE MI_DEFIMP_LISTAS SET ID_PAGINA_ADICIONAL = 'QA', ADI_NUM_LINEAS = 8, ADI_PX = 100, ADI_PY = 500 "
            "WHERE ID_DOCUMENTO = 'OVR' AND ID_LISTA = 'A';"
            "INSERT INTO MI_DEFIMP_PAGINAS VALUES ('OVR', 5, 'QB', 'Anexo B', 'B eranskina', 'QB.WMF', 'QB.WMF', '5', '',"
            " '', 'A', '', 'S', '', '');"
            "UPDATE MI_DEFIMP_LISTAS SET ID_PAGINA_ADICIONAL = 'QB', ADI_NUM_LINEAS = 8, ADI_PX = 100, ADI_PY = 500 "
            "WHERE ID_DOCUMENTO = 'OVR' AND ID_LISTA = 'B';");
    auto valores = kv::Collection::create();
    valores->add(QStringLiteral("CAB"), "K_700");
    EXPECT_TRUE(pi->booImprimirPagina_y_Anexos("Q", valores, datosQ(25, 3), false));
    const QStringList paginas = escritas();
    ASSERT_EQ(paginas.size(), 3);
    EXPECT_EQ(paginas[0], QStringLiteral("Q: CAB a1 a2 a3 a4 a5 TA a6 a7 a8 a9 a10 TA b1 b2 b3 TB"));
    EXPECT_TRUE(paginas[1].startsWith(QStringLiteral("QA:")) && paginas[1].contains(" a11 ") && paginas[1].endsWith("a18"));
    EXPECT_TRUE(paginas[2].endsWith(QStringLiteral("a19 a20 a21 a22 a23 a24 a25")));
    EXPECT_FALSE(paginas[1].contains(QStringLiteral("TA")) || paginas[2].contains(QStringLiteral("TA")));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(Desbordes, MixedAnnexKindsAreRefused)
{
    iniciar("UPDATE MI_DEFIMP_LISTAS SET ID_PAGINA_ADICIONAL = 'QA', ADI_NUM_LINEAS = 8 WHERE ID_LISTA = 'B' AND "
            "ID_DOCUMENTO = 'OVR';");
    EXPECT_FALSE(pi->booImprimirPagina_y_Anexos("Q", kv::Collection::create(), datosQ(25, 3), false));
    EXPECT_EQ(kvtest::boxes().last().text, QStringLiteral("Los anexos de las listas de la página deben ser, TODOS "
                                                          "IGUALES ó TODOS DIFERENTES a la primera página."));
    EXPECT_TRUE(escritas().isEmpty());
    EXPECT_FALSE(pi->booImprimirPagina_y_Anexos("NO_EXISTE", kv::Collection::create(), datosQ(1, 1), false));
    EXPECT_FALSE(pi->booImprimirPagina("no_existe", kv::Collection::create(), datosQ(1, 1), false));
}

TEST_F(Desbordes, DetailElementsWithAnnexSheetsAndTheirTotals)
{
    iniciar();
    auto elementos = kv::Collection::create();
    const int filasPorElemento[] = {2, 11, 1, 4, 3};
    for (int i = 0; i < 5; ++i)
        elementos->add(lista(filas(QStringLiteral("e%1r").arg(i + 1), filasPorElemento[i], 601), 602,
                             QStringLiteral("T%1").arg(i + 1)));
    auto listas = kv::Collection::create();
    listas->add(elementos, "D");
    auto valores = kv::Collection::create();
    valores->add(QStringLiteral("PAGINA"), "K_602");
    valores->add(QStringLiteral("CAB"), "K_700");
    EXPECT_TRUE(pi->booImprimirPagina_y_Anexos("R", valores, listas, false));
    EXPECT_EQ(escritas(), QStringList({
                              "R: CAB e1r1 e1r2 T1 e2r1 e2r2 e2r3 e2r4 T2",
                              "QD: T2 e2r5 e2r6 e2r7",
                              "QD: T2 e2r8 e2r9 e2r10",
                              "QD: T2 e2r11",
                              "R: CAB e3r1 T3 e4r1 e4r2 e4r3 e4r4 T4",
                              "R: CAB e5r1 e5r2 e5r3 T5",
                          }));
    // The page's own value is back and the caller's elements keep their rows, without annexes.
    EXPECT_EQ(valores->text("K_602"), QStringLiteral("PAGINA"));
    EXPECT_EQ(elementos->collection(2)->collection("DATOS")->count(), 11);
    EXPECT_FALSE(elementos->collection(2)->contains("ANEXOS"));
}

} // namespace
