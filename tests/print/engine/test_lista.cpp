// Print lists: loading both kinds from the fixture definitions, external lists on the additional
// page, data checks and the positions of printed elements and totals.
#include "PrintFixture.h"
#include "clsCampoImpresion.h"
#include "clsListaImpresion.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace giix;
using printtest::crearBaseDefiniciones;
using printtest::procesadorIniciado;
using printtest::SalidaGrabada;

namespace {

// Each field becomes "counter:type@x,y", in the order of the collection, so comparing whole lists
// checks the sorting as well. A field without a type leaves nothing between ":" and "@".
QStringList camposDe(const ListaPtr& l)
{
    QStringList r;
    for (const kv::Variant& v : *l->colCampos()) {
        const auto c = v.toObjectAs<clsCampoImpresion>();
        r << QStringLiteral("%1:%2@%3,%4").arg(c->lngContador).arg(c->strLST_Tipo).arg(c->lngPx).arg(c->lngPy);
    }
    return r;
}

using printtest::valores;

// A null argument leaves its key out altogether, which is how the data checks build a missing
// "DATOS" or "TOTALES". That differs from passing valores({}), where the key is present and its
// collection is empty.
kv::CollectionPtr datosYTotales(const kv::CollectionPtr& datos, const kv::CollectionPtr& totales)
{
    auto c = kv::Collection::create();
    if (datos)
        c->add(datos, QStringLiteral("DATOS"));
    if (totales)
        c->add(totales, QStringLiteral("TOTALES"));
    return c;
}

// n elements of LST1: "N<i>" under 201 and "<i>" under 202.
kv::CollectionPtr elementosLst1(int n)
{
    auto d = kv::Collection::create();
    for (int i = 1; i <= n; ++i)
        d->add(valores({{201, QStringLiteral("N%1").arg(i)}, {202, QString::number(i)}}));
    return d;
}

// Each test gets a processor started on the fixture definitions, with its output going to a
// recorder, so what a list prints can be compared as values with positions.
class ListaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pi = procesadorIniciado(dir, crearBaseDefiniciones(dir));
        pi->EstablecerSalida(ClsProcesadorImpresion::ModoImpresora, salida);
        // Cleared last, so boxes shown while the definitions load aren't counted; the tests see
        // only what their own calls report.
        kvtest::boxes().clear();
    }
    ListaPtr lista(const char* pagina, const char* id)
    {
        // The page is dereferenced unchecked, so it must exist in the definitions. The list name
        // goes through as given, and tests pass " lst1 " and "vieja" to show that spaces and case
        // don't matter.
        return pi->objPagina(QString::fromLatin1(pagina))->objListaImpresion(QString::fromLatin1(id));
    }
    // Values are trimmed, so padding around a printed value doesn't affect the comparison, while
    // the order of printing does.
    QStringList impresos() const
    {
        QStringList r;
        for (const auto& v : salida->valores)
            r << QStringLiteral("%1@%2,%3").arg(v.valor.trimmed()).arg(v.x).arg(v.y);
        return r;
    }
    // Declared before pi and therefore destroyed after it, so the processor is gone before the
    // directory it was started on.
    kvtest::TempDir dir;
    ProcesadorPtr pi;
    std::shared_ptr<SalidaGrabada> salida = std::make_shared<SalidaGrabada>();
};

TEST_F(ListaTest, NewKindListLoadsItsFields)
{
    const ListaPtr l = lista("P2", " lst1 ");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->strID_Documento, QStringLiteral("DOC1"));
    EXPECT_EQ(l->strID_Pagina, QStringLiteral("P2"));
    EXPECT_TRUE(l->booNuevaVersion());
    EXPECT_FALSE(l->booExterna());
    EXPECT_EQ(l->strID_PaginaAnexo, QStringLiteral("ANX"));
    EXPECT_TRUE(l->booListaConAnexoPersonalizado());
    EXPECT_EQ(l->strSublista_Tipo, QStringLiteral("SIMPLE"));
    EXPECT_EQ(l->strCampoLibre, QStringLiteral("LIBRE"));
    // Six is three lines in each of two sub-lists; the printing test below moves to the second
    // sub-list at the fourth element.
    EXPECT_EQ(l->lngCapacidad(), 6);
    EXPECT_EQ(l->lngIncrementoX(), 0);
    EXPECT_EQ(l->lngIncrementoY(), 250);
    const QStringList campos = camposDe(l);
    EXPECT_EQ(campos.first(), QStringLiteral("201:DETALLE@1000,3000")); // ordered by x
    // Compared as a set because 202 and 203 share x = 4000, so sorting by x doesn't settle which
    // comes first. Only the first field's place is certain.
    EXPECT_EQ(QSet<QString>(campos.begin(), campos.end()),
              QSet<QString>({"201:DETALLE@1000,3000", "202:DETALLE@4000,3000", "203:TOTAL@4000,3800"}));

    const ListaPtr columnas = lista("P2", "LST2");
    // In this orientation the elements advance along x, 300 at a time, and y stays put: the first
    // prints at 500,6000 and the second at 800,6000.
    EXPECT_EQ(columnas->strOrientacion, QStringLiteral("C"));
    EXPECT_EQ(columnas->lngIncrementoX(), 300);
    EXPECT_EQ(columnas->lngIncrementoY(), 0);
    EXPECT_EQ(columnas->strID_PaginaAnexo, QString()); // "NULL:"
    EXPECT_TRUE(columnas->booListaConAnexoPersonalizado()); // "P2" differs from ""

    EXPECT_EQ(columnas->strSublista_Tipo, QStringLiteral("DETALLE"));
    EXPECT_EQ(camposDe(columnas), QStringList({"301:DETALLE@500,6000", "302:TOTAL@500,6600"})); // ordered by y
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(ListaTest, ExternalListStandsAtTheAdditionalPagesPosition)
{
    const ListaPtr l = lista("ANX", "LST1");
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->booExterna());
    EXPECT_EQ(l->strID_PaginaDefinicion, QStringLiteral("P2"));
    EXPECT_EQ(l->lngLineas, 5);
    EXPECT_EQ(l->lngCapacidad(), 10);
    // Both fields move by the same offset from their place on P2: 201 goes from 1000,3000 to
    // 500,1000 and 202 from 4000,3000 to 3500,1000, that is 500 left and 2000 up. The total field
    // 203 isn't taken over.
    EXPECT_EQ(camposDe(l), QStringList({"201:DETALLE@500,1000", "202:DETALLE@3500,1000"}));
    EXPECT_EQ(pi->objPagina("ANX")->colListas()->count(), 1);
}

TEST_F(ListaTest, OldKindListFoundThroughItsGuideField)
{
    const ListaPtr l = lista("P3", "vieja");
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->booNuevaVersion());
    EXPECT_EQ(l->strID_PaginaAnexo, QString()); // the page itself
    EXPECT_EQ(camposDe(l), QStringList({"401:@500,2000", "402:@2500,2000"}));
}

TEST_F(ListaTest, LoadFailuresAndWarnings)
{
    // Each statement alters the fixture data in one respect. The first three make the start fail;
    // the last only warns, so ok is true although a box is expected.
    const struct {
        const char* sql;
        bool ok;
        const char* mensaje;
    } casos[] = {
        {"INSERT INTO MI_DEFIMP_LISTAS VALUES ('DOC1','HUECA','P1',0,3,200,'F','',0,0,0,0,0,'SIMPLE','');", false,
         "La tabla 'HUECA' de la página 'P1' no tiene campos asociados."},
        {"INSERT INTO MI_DEFIMP_CAMPOS VALUES ('DOC1','P3',900,2500,5,401,'T','I','','S','','','','','');", false,
         "La tabla 'VIEJA' de la página 'P3': Hay varios campos tipo tabla con el mismo contador: 401"},
        {"UPDATE MI_DEFIMP_LISTAS SET CONTADOR = 404 WHERE ID_LISTA = 'VIEJA';", false,
         "La tabla 'VIEJA' de la página 'P3': No se pudo recuperar el campo guía."},
        {"UPDATE MI_DEFIMP_LISTAS SET SUBL_TIPO = '' WHERE ID_LISTA = 'VIEJA';", true,
         "Error al cargar el subtipo de lista: ''."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        // A database of its own for each case, since the statements would otherwise add up and a
        // later case would meet an earlier one's damage.
        kvtest::TempDir d;
        auto db = crearBaseDefiniciones(d, {"documento.sql"}, QString::fromLatin1(c.sql));
        QDir().mkpath(d.file("WMF"));
        kvtest::boxes().clear();
        ClsProcesadorImpresion p;
        EXPECT_EQ(p.booIniciar(db, "C", "DOC1", d.file("WMF"), "X", 1, 0, 0), c.ok);
        ASSERT_GE(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().boxes().first().text, QString::fromUtf8(c.mensaje));
    }
    // A list that was never loaded returns a null collection and reports it. Its names are still
    // empty, hence the '' in the message.
    clsListaImpresion nueva;
    EXPECT_FALSE(nueva.colCampos());
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("No se ha cargado la colección de campos de la lista '' de la página ''."));
}

TEST_F(ListaTest, SimpleListFillsSubListsAndWarnsAboutWhatDoesNotFit)
{
    const ListaPtr l = lista("P2", "LST1");
    // The first three elements stand at y = 3000, 3250 and 3500. The fourth opens the next
    // sub-list at 3000 + 2000 = 5000, and the single totals collection is printed under both, at
    // 3800 and 5800.
    EXPECT_TRUE(l->booImprimir(*pi, datosYTotales(elementosLst1(4), valores({{203, "T"}}))));
    EXPECT_EQ(impresos(), QStringList({
                              "N1@1000,3000", "1@4000,3000", "N2@1000,3250", "2@4000,3250", "N3@1000,3500",
                              "3@4000,3500", "T@4000,3800",                    // sub-list 0 and its totals
                              "N4@1000,5000", "4@4000,5000", "T@4000,5800", // sub-list 1, 2000 lower
                          }));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    salida->valores.clear();
    // Seven elements exceed the capacity of six. The call still returns true: six elements with
    // two fields each and one total per sub-list make 14 values, and the surplus is reported in a
    // box.
    EXPECT_TRUE(l->booImprimir(*pi, datosYTotales(elementosLst1(7), valores({{203, "T"}}))));
    EXPECT_EQ(salida->valores.size(), 6 * 2 + 2);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("Página: P2\r\nLista: LST1\r\nTamaño (núm.elementos): 6\r\nElementos solicitados para "
                             "imprimir: 7\r\nAviso: Solo se imprimirán los 6 primeros elementos."));
}

TEST_F(ListaTest, DetailListPrintsEachSubListsOwnDataAndWarnsAboutOverflow)
{
    const ListaPtr l = lista("P2", "LST2");
    // Builds one sub-list with its own "DATOS" and "TOTALES". A detail list takes a collection of
    // these, unlike the simple list, which takes one pair and spreads its elements itself.
    auto sub = [](std::initializer_list<const char*> elementos, const char* total) {
        auto d = kv::Collection::create();
        for (const char* e : elementos)
            d->add(valores({{301, QString::fromLatin1(e)}}));
        return datosYTotales(d, valores({{302, QString::fromLatin1(total)}}));
    };
    auto datos = kv::Collection::create();
    datos->add(sub({"A", "B"}, "1"));
    datos->add(sub({}, "2")); // no elements: no totals
    EXPECT_TRUE(l->booImprimir(*pi, datos));
    EXPECT_EQ(impresos(), QStringList({"A@500,6000", "B@800,6000", "1@500,6600"}));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Elements beyond the lines and sub-lists beyond SUBL_NUMERO are reported, not dropped silently.
    salida->valores.clear();
    // Three sub-lists where two fit, and three elements in the second where two fit, so "E" and
    // the whole third sub-list are left out. The second sub-list stands 1500 lower, at 7500, with
    // its total at 8100.
    auto demasiados = kv::Collection::create();
    demasiados->add(sub({"A"}, "1"));
    demasiados->add(sub({"C", "D", "E"}, "2"));
    demasiados->add(sub({"F"}, "3"));
    EXPECT_TRUE(l->booImprimir(*pi, demasiados));
    EXPECT_EQ(impresos(), QStringList({"A@500,6000", "1@500,6600", "C@500,7500", "D@800,7500", "2@500,8100"}));
    ASSERT_EQ(kvtest::boxes().count(), 2);
    // The order of the boxes matters here: the surplus sub-list is reported before the surplus
    // element. The message numbers sub-lists from 1, so "Sublista 2" is the one holding C, D and
    // E.
    EXPECT_TRUE(kvtest::boxes().boxes()[0].text.endsWith("Aviso: Solo se imprimirán las 2 primeras sublistas."));
    EXPECT_TRUE(kvtest::boxes().boxes()[1].text.endsWith(
        "Aviso: Sublista 2: Solo se imprimirán los 2 primeros elementos."));
}

TEST_F(ListaTest, MissingValueStopsItsElementOnly)
{
    const ListaPtr l = lista("P2", "LST1");
    auto d = kv::Collection::create();
    // The first element has no value for 202. Field 201 is already printed when that is noticed,
    // so "SOLO" stays on the page; the second element and the total still follow, but the result
    // is false.
    d->add(valores({{201, "SOLO"}}));
    d->add(valores({{201, "N2"}, {202, "2"}}));
    EXPECT_FALSE(l->booImprimir(*pi, datosYTotales(d, valores({{203, "T"}}))));
    EXPECT_EQ(impresos(), QStringList({"SOLO@1000,3000", "N2@1000,3250", "2@4000,3250", "T@4000,3800"}));
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, QStringLiteral("booImprimirElementoLista"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text,
              QStringLiteral("No se encontró el valor impresión de ...\r\nDocumento: DOC1\r\nPágina: P2\r\nLista: "
                             "LST1\r\nFila/Columna: 1\r\nContador: 202"));
}

TEST_F(ListaTest, PositionalValuesFillFieldsInOrder)
{
    const ListaPtr l = lista("P2", "LST1");
    auto elemento = kv::Collection::create();
    elemento->add(QStringLiteral("P"));
    EXPECT_TRUE(l->booImprimirElementoLista(*pi, elemento, 0, 2, false));
    EXPECT_EQ(impresos(), QStringList({"P@1000,3250"})); // the second field stays blank
}

TEST_F(ListaTest, DataChecks)
{
    const ListaPtr simple = lista("P2", "LST1");
    // The element is valid, yet nothing may be printed without totals. The recorder isn't cleared
    // in this test, so the isEmpty() check near its end covers this call and the other refusals
    // too.
    EXPECT_FALSE(simple->booImprimir(*pi, datosYTotales(elementosLst1(1), nullptr)));
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("No se pasó la colección 'TOTALES' para imprimir la Lista 'LST1' de la página 'P2'."));
    EXPECT_FALSE(simple->booImprimir(*pi, datosYTotales(nullptr, valores({}))));
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("No se pasó la colección 'DATOS' para imprimir la Lista 'LST1' de la página 'P2'."));

    const ListaPtr detalle = lista("P2", "LST2");
    auto datos = kv::Collection::create();
    // An empty "DATOS" is accepted while an absent one isn't, so the first sub-list passes and the
    // message names the second, counting from 1.
    datos->add(datosYTotales(kv::Collection::create(), valores({})));
    datos->add(datosYTotales(nullptr, valores({})));
    EXPECT_FALSE(detalle->booImprimir(*pi, datos));
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("No se pasó la colección 'DATOS' en la sublista '2'para imprimir la Lista 'LST2' de la "
                             "página 'P2'."));
    // No sub-lists at all is valid input: the call succeeds and prints nothing.
    EXPECT_TRUE(detalle->booImprimir(*pi, kv::Collection::create()));
    EXPECT_TRUE(salida->valores.isEmpty());

    kvtest::boxes().clear();
    // A null element is refused before any field is looked at, so the message carries the line
    // number, 4, but no counter.
    EXPECT_FALSE(simple->booImprimirElementoLista(*pi, nullptr, 0, 4));
    EXPECT_EQ(kvtest::boxes().last().text,
              QStringLiteral("La colección de datos de impresión es nula.\r\nDocumento: DOC1\r\nPágina: P2\r\nLista: "
                             "LST1\r\nFila/Columna: 4"));
}

} // namespace
