// The record-type definitions: loading, look-ups and the last-inserted keys.
#include "VisorFixture.h"

#include "ClsGestorTipos.h"
#include "DaoDatabase.h"

#include <gtest/gtest.h>

namespace {

using visor::ClsGestorTipos;

dao::DatabasePtr abrir(const QString& ruta)
{
    return dao::Database::open(ruta, false, true);
}

// Each row holds one case of the loader: ' s ' needs trimming and upper case, 'SI' begins with S
// but is not S, B is its own parent in individual files and C in collective ones, and E has NULL
// in two columns.
const QString kFilas = QStringLiteral(
    "INSERT INTO VISOR_REGISTROS_TRATABLES VALUES"
    " ('A', 'RAIZ', 'RAIZ', ' s ', 'NOMBRE', 'Tipo A', 'A mota'),"
    " ('B', 'A', 'B', 'SI', 'NOMBRE', 'Tipo B', 'B mota'),"
    " ('C', 'C', 'RAIZ', 'N', 'NIF', 'Tipo C', 'C mota'),"
    " ('D', 'B', 'C', '', 'NIF', 'Tipo D', 'D mota'),"
    " ('E', 'A', 'A', NULL, NULL, 'Tipo E', 'E mota');");

TEST(GestorTipos, CargaLasColumnasYLosPadresPorClaseDeFichero)
{
    kvtest::TempDir dir;
    const QString bd = visortest::bdPropia(dir, kFilas);
    ClsGestorTipos t;
    ASSERT_TRUE(t.booCargar(abrir(bd)));
    EXPECT_EQ(t.colTipos.count(), 5);
    struct Caso {
        const char* tipo;
        bool exclusivo;
        const char* padreColectivo;
        const char* padreIndividual;
    };
    // A parent equal to the own type loads empty; only an "S" (trimmed, any case) is exclusive.
    const Caso casos[] = {{"A", true, "RAIZ", "RAIZ"}, {"B", false, "A", ""}, {"C", false, "", "RAIZ"},
                          {"D", false, "B", "C"}, {"E", false, "A", "A"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        const QString tipo = QString::fromLatin1(c.tipo);
        EXPECT_EQ(t.booExclusivoColectivas(tipo), c.exclusivo);
        // Both parents are loaded at once, and this flag picks between them at each look-up. It
        // can therefore be switched after loading, without reading the table again: B gives A in a
        // collective file and an empty parent in an individual one.
        t.booFicheroColectivo = true;
        EXPECT_EQ(t.strObtenerTipoPadre(tipo), QString::fromLatin1(c.padreColectivo));
        t.booFicheroColectivo = false;
        EXPECT_EQ(t.strObtenerTipoPadre(tipo), QString::fromLatin1(c.padreIndividual));
    }
    EXPECT_EQ(t.strObtenerCampoContenido(QStringLiteral("c")), QStringLiteral("NIF")) << "codes ignore case";
    EXPECT_EQ(t.strObtenerCampoContenido(QStringLiteral("E")), QString()) << "NULL reads as empty";
    // strIdioma was never set here, so this also shows that a new object starts out in Castilian.
    EXPECT_EQ(t.strObtenerDescripcion(QStringLiteral("A")), QStringLiteral("Tipo A"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(GestorTipos, LasDescripcionesSonEnEuskeraParaCualquierIdiomaQueNoSeaC)
{
    kvtest::TempDir dir;
    const QString bd = visortest::bdPropia(dir, kFilas);
    // The comparison with "C" is exact, so even a lower-case "c" gives Basque. A new object is
    // made on each turn because the language is set before loading.
    for (const char* idioma : {"E", "X", "c"}) {
        ClsGestorTipos t;
        t.strIdioma = QString::fromLatin1(idioma);
        ASSERT_TRUE(t.booCargar(abrir(bd)));
        EXPECT_EQ(t.strObtenerDescripcion(QStringLiteral("B")), QStringLiteral("B mota")) << idioma;
    }
}

TEST(GestorTipos, UnTipoRepetidoMuestraUnaCajaYConservaLaPrimeraFila)
{
    kvtest::TempDir dir;
    // The table has no key, so the database accepts a second A, and the clash only appears when
    // the rows are loaded.
    const QString bd = visortest::bdPropia(dir, kFilas
        + QStringLiteral("INSERT INTO VISOR_REGISTROS_TRATABLES VALUES ('A', 'X', 'X', 'N', 'OTRO', 'Otra A', 'Beste A');"));
    ClsGestorTipos t;
    // The load reports failure but does not undo its work. The repeated row comes last in the
    // script, so the five types before it are in and can still be looked up, and A keeps its first
    // description.
    EXPECT_FALSE(t.booCargar(abrir(bd)));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Cargar"));
    EXPECT_EQ(t.strObtenerDescripcion(QStringLiteral("A")), QStringLiteral("Tipo A"));
    EXPECT_EQ(t.colTipos.count(), 5);
}

TEST(GestorTipos, UnaTablaQueFaltaDaFalsoConLaCajaDeLaConsulta)
{
    kvtest::TempDir dir;
    const QString bd = visortest::bdPropia(dir, {});
    ClsGestorTipos t;
    // strNombre decides which table is read. The empty script still creates the one for the usual
    // name, so another name is needed to make the query fail. The box comes from the query, not
    // from the loader.
    t.strNombre = QStringLiteral("OTRO");
    EXPECT_FALSE(t.booCargar(abrir(bd)));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Consulta Base Datos"));
}

TEST(GestorTipos, UnCodigoQueNoEstaDaVacioTrasLaCajaDeCadaOperacion)
{
    kvtest::TempDir dir;
    const QString bd = visortest::bdPropia(dir, kFilas);
    ClsGestorTipos t;
    ASSERT_TRUE(t.booCargar(abrir(bd)));
    // Each look-up of an unknown code gives a neutral answer, empty or false, and one box. The
    // caller cannot tell that answer from a real empty value except by the box.
    EXPECT_EQ(t.strObtenerTipoPadre(QStringLiteral("Z")), QString());
    EXPECT_EQ(t.strObtenerCampoContenido(QStringLiteral("Z")), QString());
    EXPECT_EQ(t.strObtenerDescripcion(QStringLiteral("Z")), QString());
    EXPECT_FALSE(t.booExclusivoColectivas(QStringLiteral("Z")));
    EXPECT_EQ(t.strValorUltimaInsercion(QStringLiteral("Z")), QString());
    t.setStrValorUltimaInsercion(QStringLiteral("Z"), QStringLiteral("K_1"));
    QStringList titulos;
    for (const auto& b : kvtest::boxes().boxes())
        titulos << b.title;
    // The titles tell the six calls apart only in part: the description look-up uses the title of
    // the content field, the exclusive flag has none, and reading and writing the last key share
    // "Actualizar Valor". The order is that of the calls above.
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Obtener Tipo Padre"), QStringLiteral("Obtener Campo Contenido"),
                                    QStringLiteral("Obtener Campo Contenido"), QString(), QStringLiteral("Actualizar Valor"),
                                    QStringLiteral("Actualizar Valor")}));
}

TEST(GestorTipos, ElUltimoValorInsertadoSeGuardaPorTipoYSeLimpia)
{
    kvtest::TempDir dir;
    const QString bd = visortest::bdPropia(dir, kFilas);
    ClsGestorTipos t;
    ASSERT_TRUE(t.booCargar(abrir(bd)));
    EXPECT_EQ(t.strValorUltimaInsercion(QStringLiteral("A")), QString()) << "never written: empty, no box";
    t.setStrValorUltimaInsercion(QStringLiteral("A"), QStringLiteral("K_1"));
    // Written as "b" and read as "B": these keys ignore case like the other look-ups. Each type
    // has its own slot, so this leaves A alone, and the next write to A replaces K_1 with K_3.
    t.setStrValorUltimaInsercion(QStringLiteral("b"), QStringLiteral("K_2"));
    t.setStrValorUltimaInsercion(QStringLiteral("A"), QStringLiteral("K_3"));
    EXPECT_EQ(t.strValorUltimaInsercion(QStringLiteral("a")), QStringLiteral("K_3"));
    EXPECT_EQ(t.strValorUltimaInsercion(QStringLiteral("B")), QStringLiteral("K_2"));
    // Only the values are emptied; the types stay loaded. That is why the reads below give an
    // empty text without a box, which an unknown type would show.
    t.LimpiarUltimasInserciones();
    EXPECT_EQ(t.strValorUltimaInsercion(QStringLiteral("A")), QString());
    EXPECT_EQ(t.strValorUltimaInsercion(QStringLiteral("B")), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace
