// Print fields: set-up from definition rows, value lookup and fitting, printing by output mode.
#include "B_Impresion.h"
#include "PrintFixture.h"
#include "clsCampoImpresion.h"
#include "clsListaImpresion.h"

#include <gtest/gtest.h>

using namespace giix;
using printtest::SalidaGrabada;

namespace {

// Builds a row as the database layer would hand it over: the value is the item and the column name
// its key. Note that add takes the value first.
kv::CollectionPtr fila(std::initializer_list<std::pair<const char*, const char*>> columnas)
{
    auto f = kv::Collection::create();
    for (const auto& [k, v] : columnas)
        f->add(QString::fromUtf8(v), QString::fromLatin1(k));
    return f;
}

// A complete definition row of a field with counter 125 at (1000, 2000).
kv::CollectionPtr filaCampo(const char* tipo = "T", const char* alin = "I", const char* num = "5")
{
    // The codes carry blanks and lower case so that the set-up's clean-up is exercised. Counter
    // 125 makes the field look for its value under K_125, and NUM is the width in characters.
    return fila({{"PX", "1000"}, {"PY", "2000.5"}, {"NUM", num}, {"CONTADORPARTIDA", "125"}, {"TAG", " t "},
                 {"VITAL", ""}, {"PARTIDA_NUMERO", "12"}, {"PARTIDA_TIPO", " im "}, {"ALINEACION", alin},
                 {"TABLA", ""}, {"TIPO", tipo}, {"LST_ID", ""}, {"LST_TIPO", ""}, {"LST_FTO_COMUN", ""}});
}

// A processor with a recording output attached. The test and the processor share the output, so
// whatever is printed through pi can be read afterwards in salida.
struct Procesador {
    std::shared_ptr<SalidaGrabada> salida = std::make_shared<SalidaGrabada>();
    ClsProcesadorImpresion pi;
    explicit Procesador(qint32 modo = ClsProcesadorImpresion::ModoImpresora) { pi.EstablecerSalida(modo, salida); }
};

// For rows that are expected to be valid: the false asks for error boxes, and a failed set-up
// marks the test as failed.
CampoPtr campoDe(const kv::CollectionPtr& f)
{
    auto c = std::make_shared<clsCampoImpresion>();
    EXPECT_TRUE(c->AsignarPropiedades(f, false));
    return c;
}

TEST(CampoAsignar, TypeCodesAndTheirKinds)
{
    // Codes are trimmed and matched without case, in their one-letter and three-letter forms. An
    // unknown or empty code falls back to TXT, yet the set-up returns false.
    const struct {
        const char* codigo;
        const char* tipo;
        bool ok;
    } casos[] = {
        {"t", "TXT", true},  {"TXT", "TXT", true}, {"N", "NUM", true},  {"%", "NUM", true},    {"q", "NUM", true},
        {"NUM", "NUM", true}, {"I", "IMP", true},  {"$", "IMP", true},  {"imp", "IMP", true},  {"b", "BMP", true},
        {" BMP ", "BMP", true}, {"x", "TXT", false}, {"", "TXT", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The box recorder is shared by all cases, so it is emptied before each one for the counts
        // to mean anything.
        kvtest::boxes().clear();
        clsCampoImpresion campo;
        EXPECT_EQ(campo.AsignarPropiedades(filaCampo(c.codigo), true), c.ok);
        EXPECT_EQ(campo.strTipo, QString::fromLatin1(c.tipo));
        EXPECT_EQ(campo.lngContador, 125); // the other members are set either way
        if (c.ok) {
            EXPECT_EQ(kvtest::boxes().count(), 0);
        } else {
            // Shown even to a quiet caller.
            ASSERT_EQ(kvtest::boxes().count(), 1);
            // The message quotes the code after trimming and capitals: "x" is shown as 'X' and the
            // empty code as ''.
            EXPECT_EQ(kvtest::boxes().last().text,
                      QStringLiteral("Error en el campo TIPO de la tabla de Definición de impresos: Valor incorrecto '")
                          + QString::fromLatin1(c.codigo).trimmed().toUpper() + QStringLiteral("'."));
            EXPECT_EQ(kvtest::boxes().last().style, 0);
        }
    }
}

TEST(CampoAsignar, MembersFromTheRow)
{
    // Alignment "d " is cleaned to D, any mark such as "x" in TABLA counts as a table field, and "
    // n " in VITAL switches that property off.
    auto f = filaCampo("T", "d ");
    f->set(QStringLiteral("TABLA"), QStringLiteral("x"));
    f->set(QStringLiteral("VITAL"), QStringLiteral(" n "));
    f->set(QStringLiteral("LST_ID"), QStringLiteral(" lst1 "));
    const CampoPtr c = campoDe(f);
    EXPECT_EQ(c->lngPx, 1000);
    EXPECT_EQ(c->lngPy, 2000); // half to even
    EXPECT_EQ(c->lngLongitud, 5);
    EXPECT_EQ(c->strAlineacion, QStringLiteral("D"));
    EXPECT_TRUE(c->booTabla);
    EXPECT_FALSE(c->booVital());
    EXPECT_EQ(c->strTag, QStringLiteral("T"));
    EXPECT_EQ(c->strPartida_Tipo, QStringLiteral("IM"));
    EXPECT_EQ(c->lngPartida_Numero, 12);
    EXPECT_TRUE(c->booListaNueva());
    EXPECT_EQ(c->strPropiedadesGrid(), QStringLiteral("\t1000\t2000\t125\tN"));

    for (const char* a : {"R", ""}) {
        SCOPED_TRACE(a);
        const CampoPtr otro = campoDe(filaCampo("T", a));
        EXPECT_EQ(otro->strAlineacion, QStringLiteral("I"));
        EXPECT_FALSE(otro->booTabla);
        EXPECT_TRUE(otro->booVital());
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(CampoAsignar, MissingColumns)
{
    auto f = filaCampo();
    // The set-up is not all or nothing. With LST_TIPO gone it returns false, but the width already
    // holds the row's value and strLST_Tipo keeps what it had, so a caller must not use a field
    // after a failure.
    f->remove(QStringLiteral("LST_TIPO"));
    clsCampoImpresion campo;
    campo.strLST_Tipo = QStringLiteral("ANTES");
    EXPECT_FALSE(campo.AsignarPropiedades(f, true));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(campo.strLST_Tipo, QStringLiteral("ANTES"));
    EXPECT_EQ(campo.lngLongitud, 5);

    clsCampoImpresion ruidoso;
    EXPECT_FALSE(ruidoso.AsignarPropiedades(f, false));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Asignar Propiedades"));

    // A null row also returns false, but without a box: the count stays at the one from the call
    // before.
    EXPECT_FALSE(ruidoso.AsignarPropiedades(nullptr, false));
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST(CampoValor, FittingByAlignment)
{
    const struct {
        const char* alin;
        const char* tipo;
        const char* valor;
        bool xml;
        const char* impreso;
    } casos[] = {
        {"D", "T", "12", false, "   12"},
        {"D", "T", "1234567", false, "34567"},
        {"I", "T", "12", false, "12   "},
        {"I", "T", "1234567", false, "12345"},
        {"C", "T", "AB", false, " AB  "},
        {"C", "T", "A", false, "  A  "},
        {"C", "T", "ABCDEFG", false, "ABCDE"},
        {"D", "I", "12345678", true, "12345678"}, // XML page data keeps long values whole
        {"D", "I", "123", true, "  123"},        // and still pads short ones
        {"I", "B", "/img/a_very_long_name.bmp", false, "/img/a_very_long_name.bmp"},
        {"I", "B", "x", false, "x"},
        {"D", "T", "($12$A$)", false, "($12$A$)"},
        {"D", "T", " ($12$$) ", false, "2$$) "}, // not a placeholder once blanks lead
        {"D", "T", "($123$)", false, "123$)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        Procesador p(ClsProcesadorImpresion::ModoFichero);
        // The flag is set after the output was attached, so the processor has to ask the output
        // when the value is fitted; a copy taken in EstablecerSalida would still say false.
        p.salida->generarXML = c.xml;
        const CampoPtr campo = campoDe(filaCampo(c.tipo, c.alin));
        auto datos = kv::Collection::create();
        datos->add(QString::fromLatin1(c.valor), QStringLiteral("K_125"));
        // The value is asked for directly and then printed, so that both ways are held to the same
        // fitting.
        EXPECT_EQ(campo->strValor(datos, &p.pi), QString::fromLatin1(c.impreso));
        campo->ImprimirCampo(p.pi, datos);
        ASSERT_EQ(p.salida->valores.size(), 1);
        EXPECT_EQ(p.salida->valores[0].valor, QString::fromLatin1(c.impreso));
    }
}

TEST(CampoValor, Placeholders)
{
    // A placeholder is "($", a number, "$", a text that may be empty, and "$)". "($12$$)" has the
    // empty text, whereas "($123$)" lacks the second part altogether.
    for (const char* si : {"($12$A$)", "($12$$)", "($1$abc$)"})
        EXPECT_TRUE(booValorMarcador(QString::fromLatin1(si))) << si;
    for (const char* no : {"($123$)", "($$1$)", "($1A$2$)", "($1$)", "(12$A$)", "($12$A)"})
        EXPECT_FALSE(booValorMarcador(QString::fromLatin1(no))) << no;
}

TEST(CampoValor, MissingValueShowsOneBoxAndPrintsNothing)
{
    Procesador p;
    const CampoPtr campo = campoDe(filaCampo());
    // The collection has no K_125. That is an error shown to the user, unlike a value that is
    // present but blank, which is skipped silently.
    campo->ImprimirCampo(p.pi, kv::Collection::create());
    EXPECT_TRUE(p.salida->valores.isEmpty());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Valor Campo"));
    EXPECT_TRUE(kvtest::boxes().last().text.endsWith(QStringLiteral(" Contador '125'")));
}

TEST(CampoImprimir, ByOutputMode)
{
    auto datos = kv::Collection::create();
    datos->add(QStringLiteral("AB"), QStringLiteral("K_125"));
    {
        SCOPED_TRACE("printer");
        Procesador p(ClsProcesadorImpresion::ModoImpresora);
        // In printer mode the value goes out through ImprimirValor, which leaves registros empty.
        // The fitting is the same as for a file: "AB" at the right of five characters.
        campoDe(filaCampo("I", "D"))->ImprimirCampo(p.pi, datos);
        ASSERT_EQ(p.salida->valores.size(), 1);
        EXPECT_EQ(p.salida->valores[0].x, 1000);
        EXPECT_EQ(p.salida->valores[0].y, 2000);
        EXPECT_EQ(p.salida->valores[0].tipo, QStringLiteral("IMP"));
        EXPECT_EQ(p.salida->valores[0].valor, QStringLiteral("   AB"));
        EXPECT_TRUE(p.salida->registros.isEmpty());
    }
    {
        SCOPED_TRACE("file");
        Procesador p(ClsProcesadorImpresion::ModoFichero);
        auto f = filaCampo("N");
        // The list columns matter only to the file record, which carries them along with the
        // value; the printer call has no place for them.
        f->set(QStringLiteral("TABLA"), QStringLiteral("S"));
        f->set(QStringLiteral("LST_ID"), QStringLiteral("L"));
        f->set(QStringLiteral("LST_TIPO"), QStringLiteral("DETALLE"));
        f->set(QStringLiteral("LST_FTO_COMUN"), QStringLiteral("fc"));
        // Rows count from 1, so row 3 lies two steps below the field: 2000 + 2 * 200 = 2400.
        campoDe(f)->ImprimirCampoListado(p.pi, datos, 3);
        ASSERT_EQ(p.salida->registros.size(), 1);
        const ValorPaginaFichero& r = p.salida->registros[0];
        EXPECT_EQ(r.x, 1000);
        EXPECT_EQ(r.y, 2400); // row 3, step 200
        EXPECT_EQ(r.valor, QStringLiteral("AB   "));
        EXPECT_EQ(r.tipo, QStringLiteral("NUM"));
        EXPECT_EQ(r.contador, QStringLiteral("125"));
        EXPECT_EQ(r.secuencia, 3);
        EXPECT_EQ(r.partidaNumero, 12);
        EXPECT_EQ(r.partidaTipo, QStringLiteral("IM"));
        EXPECT_EQ(r.listaMarca, QStringLiteral("S"));
        EXPECT_EQ(r.listaID, QStringLiteral("L"));
        EXPECT_EQ(r.listaTipo, QStringLiteral("DETALLE"));
        EXPECT_EQ(r.listaFtoComun, QStringLiteral("FC"));
    }
    {
        SCOPED_TRACE("no document started, blank values");
        // Without a mode nothing is sent, even though the value exists. The second processor is in
        // printer mode and stays silent because its value is all blanks.
        Procesador p(ClsProcesadorImpresion::ModoNinguno);
        campoDe(filaCampo())->ImprimirCampo(p.pi, datos);
        Procesador q;
        auto blancos = kv::Collection::create();
        blancos->add(QStringLiteral("   "), QStringLiteral("K_125"));
        campoDe(filaCampo())->ImprimirCampo(q.pi, blancos);
        EXPECT_TRUE(p.salida->valores.isEmpty());
        EXPECT_TRUE(q.salida->valores.isEmpty());
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
}

TEST(CampoImprimir, ListElementsTotalsAndListingRows)
{
    // Orientation F stacks the elements downwards and C places them side by side, with lngSalto as
    // the step. lngSublista_Salto is added to y once for each sublist.
    clsListaImpresion lista;
    lista.lngSalto = 250;
    lista.strOrientacion = QStringLiteral("F");
    lista.lngSublista_Salto = 3000;
    Procesador p;
    const CampoPtr detalle = campoDe(filaCampo());
    // Sublist 1, element 3: y is 2000 + 2 * 250 + 1 * 3000 = 5500, with x unchanged.
    detalle->ImprimirCampoListaImpresion(p.pi, lista, 1, 3, QStringLiteral("x"));
    auto total = filaCampo();
    total->set(QStringLiteral("LST_TIPO"), QStringLiteral("total"));
    // A total ignores the element number, here 7, and moves only with its sublist: 2000 + 2 * 3000
    // = 8000.
    campoDe(total)->ImprimirCampoListaImpresion(p.pi, lista, 2, 7, QStringLiteral("t"));
    lista.strOrientacion = QStringLiteral("C");
    // In columns, element 2 moves x by one step to 1250, and sublist 0 adds nothing to y.
    detalle->ImprimirCampoListaImpresion(p.pi, lista, 0, 2, QStringLiteral("c"));
    // The collection has no value for the field, so nothing is printed and three values remain.
    detalle->ImprimirCampoListado(p.pi, kv::Collection::create(), 1);

    ASSERT_EQ(p.salida->valores.size(), 3);
    EXPECT_EQ(std::make_pair(p.salida->valores[0].x, p.salida->valores[0].y), std::make_pair(1000, 2000 + 500 + 3000));
    EXPECT_EQ(std::make_pair(p.salida->valores[1].x, p.salida->valores[1].y), std::make_pair(1000, 2000 + 6000));
    EXPECT_EQ(std::make_pair(p.salida->valores[2].x, p.salida->valores[2].y), std::make_pair(1250, 2000));
}

TEST(CampoImprimir, AnnexEntriesAndTestData)
{
    Procesador p;
    // An annex entry brings its own position, alignment, width, type and value under fixed K_
    // keys, so there is no lookup by box counter.
    auto entrada = [](const char* alin, const char* lon, const char* tip, const char* valor) {
        return fila({{"K_PX", "700"}, {"K_PY", "900"}, {"K_ALIN", alin}, {"K_LON", lon}, {"K_TIP", tip},
                     {"K_VALOR", valor}});
    };
    clsCampoImpresion campo;
    campo.ImprimirAnexo(p.pi, entrada("C", "6", "T", "AB"));
    // The width of 2 would cut the path if pictures were fitted; it has to come out whole.
    campo.ImprimirAnexo(p.pi, entrada("C", "2", "B", "/imgs/ZELBMPRBC_A_100_50_X.BMP"));
    auto sinTipo = entrada("I", "3", "T", "Z");
    // An entry without its type is refused as a whole: it adds a box but no value.
    sinTipo->remove(QStringLiteral("K_TIP"));
    campo.ImprimirAnexo(p.pi, sinTipo);
    ASSERT_EQ(p.salida->valores.size(), 2);
    EXPECT_EQ(p.salida->valores[0].valor, QStringLiteral("  AB  "));
    EXPECT_EQ(p.salida->valores[0].x, 700);
    EXPECT_EQ(p.salida->valores[0].y, 900);
    EXPECT_EQ(p.salida->valores[1].tipo, QStringLiteral("BMP"));
    EXPECT_EQ(p.salida->valores[1].valor, QStringLiteral("/imgs/ZELBMPRBC_A_100_50_X.BMP"));
    ASSERT_EQ(kvtest::boxes().count(), 1); // the entry without a type fails its set-up
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Asignar Propiedades"));

    const struct {
        qint32 contador;
        qint32 ancho;
        const char* dato;
    } pruebas[] = {{125, 6, "125XXX"}, {125, 2, "XX"}, {125, 3, "125"}, {7, 1, "7"}, {7, 0, ""}};
    for (const auto& c : pruebas) {
        clsCampoImpresion f;
        f.lngContador = c.contador;
        f.lngLongitud = c.ancho;
        EXPECT_EQ(f.StrDatoPrueba(), QString::fromLatin1(c.dato));
    }
    clsCampoImpresion negativo;
    // A negative width gives an empty text and a box, whereas width 0 is valid and simply empty.
    negativo.lngLongitud = -1;
    EXPECT_EQ(negativo.StrDatoPrueba(), QString());
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Valor Prueba"));
}

TEST(Alinear, FittingHelpers)
{
    // Centring halves the spare blanks, rounds the right share half to even and leaves the rest on
    // the left. One spare blank gives 1 and 0, three give 1 and 2, five give 3 and 2. An unknown
    // code gives an empty text, and width -1 returns the text unfitted.
    const struct {
        const char* codigo;
        const char* texto;
        qint32 ancho;
        const char* r;
    } casos[] = {
        {"d", "ABC", 5, "  ABC"}, {"X", "ABC", 5, ""}, {"D", "ABC", 2, "BC"}, {"I", "ABC", 2, "AB"},
        {"C", "ABC", 2, "AB"},    {"C", "ABC", 4, " ABC"}, {"C", "ABC", 6, " ABC  "}, {"C", "A", 6, "   A  "},
        {"I", "ABC", -1, "ABC"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Alinear(QString::fromLatin1(c.codigo), QString::fromLatin1(c.texto), c.ancho),
                  QString::fromLatin1(c.r));
    }
    // A width this large fails with a box and an empty text instead of producing a padded value.
    EXPECT_EQ(Alinear(QStringLiteral("D"), QStringLiteral("A"), 40000), QString());
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Alinear"));
}

} // namespace
