// Lookups in the bilingual lists, and the shapes the lists must have.
#include "ReglasFixture.h"

#include "GesValUtil.h"
#include "TestSupport.h"
#include "core/vb.h"

#include <functional>
#include <tuple>

using namespace reglas;

namespace {

// Hands back one of the inner lists held under its name in the program's lists. The name goes
// through Latin-1, so it is meant for plain names such as "PROVINCIAS".
kv::CollectionPtr lista(const kv::CollectionPtr& listas, const char* nombre)
{
    return listas->collection(QString::fromLatin1(nombre));
}

// A province looked up by name or code: the answer, and the name and code it leaves.
struct CasoProvinciaListas {
    // Label of the case, shown in the trace when a check fails; it is not the province's name.
    const char* nombre;
    QString provincia, idioma;
    std::int32_t codigo;
    // porCodigo gives the direction of the search: false looks for the text and writes the code,
    // true looks for the code and writes the text.
    bool porCodigo, resultado;
    QString provinciaDespues;
    std::int32_t codigoDespues;
};

// Asks booValidarProvincia each case and checks all it leaves behind: result, flag, name and code.
// The manager comes in by reference and is not renewed between cases, so answers it may keep from
// one case are at work in the next.
void comprobarProvinciasListas(GesValPrueba& gv, const kv::CollectionPtr& provincias,
                               const std::vector<CasoProvinciaListas>& casos)
{
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The call writes through its arguments and the case is const, hence the copies. Asked by
        // code 48 in "E", "previo" comes back as "ORBANIA".
        QString provincia = c.provincia;
        QString idioma = c.idioma;
        std::int32_t codigo = c.codigo;
        // The flag enters as the opposite of what is expected, so a call that leaves it untouched
        // fails the next check.
        bool encontrada = !c.resultado;
        EXPECT_EQ(gv.booValidarProvincia(provincias, provincia, encontrada, idioma, codigo, c.porCodigo), c.resultado);
        EXPECT_EQ(encontrada, c.resultado);
        EXPECT_EQ(provincia, c.provinciaDespues);
        EXPECT_EQ(codigo, c.codigoDespues);
    }
}

// Both lists are asked by key, but they treat the text differently: " cl " is accepted for the
// siglas in spite of its blanks and lower case, while the province code must be written exactly as
// the list files it.
TEST_F(ReglasTest, SiglasYProvinciaSituacion2PorClave)
{
    const auto siglas = lista(listas, "SIGLAS");
    struct Caso {
        QString codigo;
        bool esperado;
    };
    // An empty code is an ordinary miss: false, as for a code that is not in the list.
    for (const auto& c : std::vector<Caso>{{" cl ", true}, {"AV", true}, {"XX", false}, {"ZZ", false}, {"", false}}) {
        SCOPED_TRACE(c.codigo.toStdString());
        QString codigo = c.codigo;
        EXPECT_EQ(gv.booValidarSiglas(siglas, codigo), c.esperado);
    }
    const auto sit2 = lista(listas, "PROV_SITUACION_2");
    EXPECT_TRUE(gv.booValidarCodProvincia_Situacion_2(sit2, "05"));
    // The code is matched as text and not as a number: "05" is found and "5" is not, though both
    // are five.
    EXPECT_FALSE(gv.booValidarCodProvincia_Situacion_2(sit2, "5"));
    EXPECT_FALSE(gv.booValidarCodProvincia_Situacion_2(sit2, "48"));
    // Filed without the leading zero, the list never answers the two-digit code the rules ask.
    auto sinCero = listaPorCodigo({{"5", "AVILA", "ABILA"}});
    EXPECT_FALSE(gv.booValidarCodProvincia_Situacion_2(sinCero, "05"));
    // No list at all, or a row that is not a collection: false without a message.
    QString cl = "CL";
    EXPECT_FALSE(gv.booValidarSiglas(nullptr, cl));
    // The key is the one a search for "CL" finds, but it holds a plain text where a row should be.
    auto mala = kv::Collection::create();
    mala->add(QStringLiteral("CALLE"), QStringLiteral("K_CL"));
    EXPECT_FALSE(gv.booValidarSiglas(mala, cl));
    // Boxes are counted once at the end, so this covers the misses above as well as the missing
    // list and the bad row.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The type of road is sought by its CODIGO in rows numbered with three digits. Result and flag are
// separate answers: the flag tells that the row exists, the result also needs a description in it.
TEST_F(ReglasTest, TipoDeViaPorNumeroDeTresCifras)
{
    const auto vias = lista(listas, "TIPO_VIA");
    struct Caso {
        QString codigo, idioma;
        bool resultado, encontrado;
        QString descripcion;
    };
    // Blanks around the code are ignored but its case is not: " PZA " is found, "pza" is not. An
    // unknown language is no obstacle here, "X" still gets "BIDE 1", whereas a province search
    // with language "F" fails.
    for (const auto& c : std::vector<Caso>{{"PZA", "C", true, true, "PLAZA"},
                                           {" PZA ", "E", true, true, "ENPARANTZA"},
                                           {"pza", "C", false, false, ""},
                                           {"V1", "X", true, true, "BIDE 1"},
                                           {"ZZ", "C", false, false, ""}}) {
        SCOPED_TRACE(c.codigo.toStdString());
        bool encontrado = !c.encontrado;
        // A text that no row holds, so that a miss is seen to empty the description: "ZZ" must
        // turn "previa" into "".
        QString descripcion = "previa";
        EXPECT_EQ(gv.booValidarTipoVia(vias, c.codigo, encontrado, c.idioma, descripcion), c.resultado);
        EXPECT_EQ(encontrado, c.encontrado);
        EXPECT_EQ(descripcion, c.descripcion);
    }
    // Keyed "K_1".."K_12" instead of "K_001": the first row is missing, so nothing is found.
    QList<QStringList> filas = {{"CL", "CALLE", "KALEA"}};
    // Starts true, so the false expected below has to be written by the call.
    bool encontrado = true;
    EXPECT_FALSE(gv.booValidarTipoVia(listaNumerada(filas, 0), "CL", encontrado, "C"));
    EXPECT_FALSE(encontrado);
    // A row with an empty description is found but not accepted.
    EXPECT_FALSE(gv.booValidarTipoVia(listaNumerada({{"CL", "", ""}}, 3), "CL", encontrado, "C"));
    // The flag came in false from the search before, so this call set it. This is the case where
    // result and flag differ.
    EXPECT_TRUE(encontrado);
}

// What is written depends on the direction. By name, the text stays as typed and the code is set,
// to 0 on a miss; by code, the code stays and the name is set, to empty on a miss.
TEST_F(ReglasTest, ProvinciaPorNombreYPorCodigo)
{
    const auto provincias = lista(listas, "PROVINCIAS");
    // Columns in order: label, text, language and code going in, search by code, expected result,
    // then text and code coming out. In the first row "orvania " keeps its case and blank while 99
    // becomes 48.
    const std::vector<CasoProvinciaListas> casos = {
        {"nombre en minusculas con blanco", "orvania ", "C", 99, false, true, "orvania ", 48},
        {"nombre en euskera", "Orbania", "E", 0, false, true, "Orbania", 48},
        // A name stored in the other language is the province's all the same.
        {"nombre castellano con idioma E", "ORVANIA", "E", 7, false, true, "ORVANIA", 48},
        {"nombre en euskera con idioma C", " orbania", "C", 7, false, true, " orbania", 48},
        {"idioma desconocido", "ORVANIA", "F", 7, false, false, "ORVANIA", 0},
        {"nombre inexistente", "ATLANTIDA", "C", 7, false, false, "ATLANTIDA", 0},
        {"por codigo en euskera", "previo", "E", 48, true, true, "ORBANIA", 48},
        {"por codigo en castellano", "previo", "C", 1, true, true, "ALAVA", 1},
        {"por codigo inexistente limpia el nombre", "previo", "C", 60, true, false, "", 60},
    };
    comprobarProvinciasListas(gv, provincias, casos);
}

TEST_F(ReglasTest, ProvinciaConListaMalFormada)
{
    // A gap in the numbering is a run-time error inside the scan: false, silently, even for a
    // name stored after the gap. Names stored in lower case are never matched.
    auto conHueco = kv::Collection::create();
    conHueco->add(fila("01", "ALAVA", "ARABA"), "K_1");
    // The scan asks for "K_1", then "K_2", and fails there, so it does not get to "ORVANIA" under
    // "K_3".
    conHueco->add(fila("48", "ORVANIA", "ORBANIA"), "K_3");
    // Here the numbering is right and the stored text is at fault: the entry is compared in
    // capitals with "Orvania" as it stands.
    auto minusculas = listaNumerada({{"48", "Orvania", "Orbania"}});
    for (const auto& l : {conHueco, minusculas}) {
        QString nombre = "ORVANIA";
        QString idioma = "C";
        std::int32_t codigo = 5;
        bool encontrada = true;
        EXPECT_FALSE(gv.booValidarProvincia(l, nombre, encontrada, idioma, codigo));
        EXPECT_FALSE(encontrada);
    }
    // Neither list may raise a box. The postal code check, by contrast, reports a gap in the keys
    // with one.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Guards against reading a column by the place it had in another row, and a row by the place it
// has in the list. Both may serve as a first guess, but the column name and the key "K_" + n must
// decide.
TEST_F(ReglasTest, ProvinciaEnFilasDeColumnasEnOtroOrden)
{
    // Rows whose columns stand in another order than the row before are read by name all the
    // same; a row without the column searched stops the scan (false), wherever it stands.
    const auto filaEn = [](const std::vector<std::pair<const char*, const char*>>& columnas) {
        auto f = kv::Collection::create();
        // The pairs are written key first, while add takes the value first. Columns enter the row
        // in the order given, which is what the rows below vary.
        for (const auto& [clave, valor] : columnas)
            f->add(QString::fromLatin1(valor), QString::fromLatin1(clave));
        return f;
    };
    // From here to the end of the test this name hides the helper lista(), so the helper cannot be
    // called below.
    auto lista = kv::Collection::create();
    lista->add(filaEn({{"CODIGO", "01"}, {"DES_CAS", "ALAVA"}, {"DES_EUS", "ARABA"}}), "K_1");
    // CODIGO is third here and first in the row above. Reading it by the earlier row's place would
    // take "ORBANIA" for the code.
    lista->add(filaEn({{"DES_EUS", "ORBANIA"}, {"DES_CAS", "ORVANIA"}, {"CODIGO", "48"}}), "K_2");
    // DES_CAS moves to the front and CODIGO to the middle, so neither of the earlier orders fits
    // this row.
    lista->add(filaEn({{"DES_CAS", "GUIPUZCOA"}, {"CODIGO", "20"}, {"DES_EUS", "GIPUZKOA"}}), "K_3");
    // The third row is asked before the first, so the search has to come back to an order of
    // columns it has already left.
    const std::vector<CasoProvinciaListas> casos = {
        {"segunda fila", "orvania", "C", 0, false, true, "orvania", 48},
        {"tercera fila", "GUIPUZCOA", "C", 0, false, true, "GUIPUZCOA", 20},
        {"primera fila tras las otras", "ALAVA", "C", 0, false, true, "ALAVA", 1},
        {"euskera", "GIPUZKOA", "E", 0, false, true, "GIPUZKOA", 20},
        {"por codigo", "previo", "E", 48, true, true, "ORBANIA", 48},
        {"por codigo, tercera fila", "previo", "C", 20, true, true, "GUIPUZCOA", 20},
        {"inexistente", "ATLANTIDA", "C", 7, false, false, "ATLANTIDA", 0},
    };
    // Twice: the second round finds the rows where the first left its lookups.
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        comprobarProvinciasListas(gv, lista, casos);
    QString idioma;
    // Rows keyed by their numbers out of order, in another case, or as "K_01": row "K_" + n is
    // the one read n-th, wherever it stands; a list lacking "K_2" fails after row 1.
    auto desordenada = kv::Collection::create();
    // Stored as 20, 01, 48 but numbered 3, 1, 2: reading by number gives ALAVA, ORVANIA,
    // GUIPUZCOA. The key "k_1" must serve as "K_1".
    desordenada->add(filaEn({{"CODIGO", "20"}, {"DES_CAS", "GUIPUZCOA"}, {"DES_EUS", "GIPUZKOA"}}), "K_3");
    desordenada->add(filaEn({{"CODIGO", "01"}, {"DES_CAS", "ALAVA"}, {"DES_EUS", "ARABA"}}), "k_1");
    desordenada->add(filaEn({{"CODIGO", "48"}, {"DES_CAS", "ORVANIA"}, {"DES_EUS", "ORBANIA"}}), "K_2");
    auto conCero = kv::Collection::create();
    conCero->add(filaEn({{"CODIGO", "01"}, {"DES_CAS", "ALAVA"}, {"DES_EUS", "ARABA"}}), "K_1");
    // "K_02" is not "K_2". The scan reads ALAVA in row 1, asks for "K_2" and stops, so ORVANIA and
    // also GUIPUZCOA under "K_3" are missed.
    conCero->add(filaEn({{"CODIGO", "48"}, {"DES_CAS", "ORVANIA"}, {"DES_EUS", "ORBANIA"}}), "K_02");
    conCero->add(filaEn({{"CODIGO", "20"}, {"DES_CAS", "GUIPUZCOA"}, {"DES_EUS", "GIPUZKOA"}}), "K_3");
    const struct {
        kv::CollectionPtr lista;
        const char* nombre;
        bool resultado;
        std::int32_t codigo;
    } numeradas[] = {
        {desordenada, "GUIPUZCOA", true, 20}, {desordenada, "ALAVA", true, 1}, {desordenada, "ORVANIA", true, 48},
        {conCero, "ALAVA", true, 1}, {conCero, "ORVANIA", false, 0}, {conCero, "GUIPUZCOA", false, 0},
    };
    for (const auto& c : numeradas) {
        SCOPED_TRACE(c.nombre);
        QString nombre = c.nombre;
        // Set again in each round because the language is passed as a variable the call could
        // change.
        idioma = "C";
        std::int32_t codigo = 5;
        bool encontrada = !c.resultado;
        EXPECT_EQ(gv.booValidarProvincia(c.lista, nombre, encontrada, idioma, codigo), c.resultado);
        EXPECT_EQ(encontrada, c.resultado);
        // The code goes in as 5, so a failed scan is seen to write 0 over it, just as a plain miss
        // does.
        EXPECT_EQ(codigo, c.codigo);
    }

    // A row without the Spanish column before the one sought: the scan fails there.
    auto sinColumna = kv::Collection::create();
    sinColumna->add(filaEn({{"CODIGO", "01"}, {"DES_CAS", "ALAVA"}, {"DES_EUS", "ARABA"}}), "K_1");
    // With no DES_CAS the scan stops at row 2, so GUIPUZCOA in row 3 is not found although its own
    // row is complete.
    sinColumna->add(filaEn({{"CODIGO", "48"}, {"DES_EUS", "ORBANIA"}}), "K_2");
    sinColumna->add(filaEn({{"CODIGO", "20"}, {"DES_CAS", "GUIPUZCOA"}, {"DES_EUS", "GIPUZKOA"}}), "K_3");
    QString nombre = "GUIPUZCOA";
    idioma = "C";
    std::int32_t codigo = 5;
    bool encontrada = true;
    EXPECT_FALSE(gv.booValidarProvincia(sinColumna, nombre, encontrada, idioma, codigo));
    EXPECT_FALSE(encontrada);
    nombre = "ALAVA";
    // The same list answers for ALAVA, because row 1 matches before the broken row is read. A bad
    // row harms the searches that have to pass it, not those that end earlier.
    EXPECT_TRUE(gv.booValidarProvincia(sinColumna, nombre, encontrada, idioma, codigo));
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// These two searches share the arguments of the province search but not its clearing: on a miss
// they leave the name or code as it came in. Callers must therefore go by the result and not by an
// empty name or a zero code.
TEST_F(ReglasTest, SituacionYPaisNoLimpianAlFallar)
{
    const auto situaciones = lista(listas, "SITUACION");
    QString nombre = "anterior";
    QString idioma = "C";
    // No situation has code 7, so the search fails and "anterior" must survive. The province
    // search would have emptied it.
    std::int32_t codigo = 7;
    bool encontrada = true;
    EXPECT_FALSE(gv.booValidarSituacion(situaciones, nombre, encontrada, idioma, codigo, true));
    EXPECT_FALSE(encontrada);
    EXPECT_EQ(nombre, "anterior");
    codigo = 3;
    EXPECT_TRUE(gv.booValidarSituacion(situaciones, nombre, encontrada, idioma, codigo, true));
    EXPECT_EQ(nombre, "SIN REFERENCIA");
    // Lower case on purpose: the entry is matched without regard to case and gives code 4.
    nombre = "extranjero";
    codigo = 0;
    EXPECT_TRUE(gv.booValidarSituacion(situaciones, nombre, encontrada, idioma, codigo));
    EXPECT_EQ(codigo, 4);

    // Countries are read by position, so a list keyed by code serves; codes must be numbers
    // for a search by code, names are compared as for provinces.
    auto paises = listaPorCodigo({{"10", "FRANCIA", "FRANTZIA"}, {"20", "PORTUGAL", "PORTUGAL"}});
    nombre = " portugal";
    // Neither code in the list, so the 20 that follows must come from the row found.
    codigo = 99;
    EXPECT_TRUE(gv.booValidarPais(paises, nombre, encontrada, idioma, codigo));
    EXPECT_EQ(codigo, 20);
    nombre = "ITALIA";
    EXPECT_FALSE(gv.booValidarPais(paises, nombre, encontrada, idioma, codigo));
    // 20 is left over from the search for Portugal: the miss on "ITALIA" did not write the code.
    // For a province it would be 0 now.
    EXPECT_EQ(codigo, 20);
    // By code the language picks the column returned: 10 in "E" gives "FRANTZIA", not "FRANCIA".
    idioma = "E";
    codigo = 10;
    EXPECT_TRUE(gv.booValidarPais(paises, nombre, encontrada, idioma, codigo, true));
    EXPECT_EQ(nombre, "FRANTZIA");
}

// Both searches take the entry in any case. For the operation key, blanks around it do not matter
// either: " G " and "d" are accepted, the empty key is not.
TEST_F(ReglasTest, ClaveDeOperacionYNifsDeEntidadesPorPosicion)
{
    const auto claves = lista(listas, "CLAVEOPERACION");
    struct Caso {
        QString clave;
        bool esperado;
    };
    for (const auto& c : std::vector<Caso>{{"A", true}, {"d", true}, {" G ", true}, {"H", false}, {"", false}}) {
        SCOPED_TRACE(c.clave.toStdString());
        QString clave = c.clave;
        EXPECT_EQ(gv.booValidarClaveOperacion(claves, clave), c.esperado);
    }
    // Put in lower case to show that the case of the number typed does not matter. The second
    // number, of another company, is not in the list and is refused.
    QString nif = vb::LCase(cifSociedad2());
    EXPECT_TRUE(gv.booValidarNifsEntidades(lista(listas, "NIFSENTIDADES"), nif));
    nif = cifSociedad();
    EXPECT_FALSE(gv.booValidarNifsEntidades(lista(listas, "NIFSENTIDADES"), nif));
}

// Checks a code together with its description. The code is looked up first and an unknown one is
// reported alone; once the row is found, the description has to be the beginning of one of its two
// names.
TEST_F(ReglasTest, ProvinciaPais)
{
    struct Caso {
        const char* nombre;
        const char* lista;
        // A variant, since provinces are asked by number and countries by a text such as "PT".
        kv::Variant codigo;
        QString descripcion, idioma;
        // Each error holds a number, the party, the field and the value as entered. An empty list
        // means the pair must be accepted.
        Errs esperado;
    };
    // "ORV" asks for three letters and "ORVANIA" begins with them. "ORV " asks for four, and
    // "ORVA" is not "ORV". A blank description gives number 1, a wrong one 7. Code 0 with no
    // description gives just the error on the code, and so does language "F", which is reported as
    // if the code were missing.
    const std::vector<Caso> casos = {
        {"provincia correcta", "PROVINCIAS", std::int32_t(48), "orvania", "C", {}},
        {"prefijo de la descripcion", "PROVINCIAS", std::int32_t(48), "ORV", "C", {}},
        // The list's name is cut to the untrimmed length, so a trailing blank asks one letter more.
        {"prefijo con blanco detras", "PROVINCIAS", std::int32_t(48), "ORV ", "C",
         {{7, QString("DECLARADO"), "PROVINCIA_PAIS", "ORV "}}},
        {"descripcion mas larga", "PROVINCIAS", std::int32_t(48), "ORVANIAS", "C",
         {{7, QString("DECLARADO"), "PROVINCIA_PAIS", "ORVANIAS"}}},
        {"otra provincia", "PROVINCIAS", std::int32_t(48), "MADRID", "C", {{7, QString("DECLARADO"), "PROVINCIA_PAIS", "MADRID"}}},
        {"descripcion vacia", "PROVINCIAS", std::int32_t(48), "  ", "C", {{1, QString("DECLARADO"), "PROVINCIA_PAIS", "  "}}},
        {"en euskera", "PROVINCIAS", std::int32_t(48), "ORBANIA", "E", {}},
        // Entered in one language, valid in the other: the name of either column is the province's.
        {"castellano con idioma E", "PROVINCIAS", std::int32_t(48), "ORVANIA", "E", {}},
        {"euskera con idioma C", "PROVINCIAS", std::int32_t(48), "orbania", "C", {}},
        {"prefijo en el otro idioma", "PROVINCIAS", std::int32_t(48), "ORB", "C", {}},
        {"otra provincia en el otro idioma", "PROVINCIAS", std::int32_t(48), "ARABA", "C",
         {{7, QString("DECLARADO"), "PROVINCIA_PAIS", "ARABA"}}},
        {"provincia inexistente", "PROVINCIAS", std::int32_t(0), "", "C", {{7, QString("DECLARADO"), "PROVINCIA_PAIS_COD", "0"}}},
        {"pais", "PAISES", QString("PT"), "Portugal", "C", {}},
        {"pais en castellano con idioma E", "PAISES", QString("FR"), "FRANCIA", "E", {}},
        {"pais en euskera con idioma C", "PAISES", QString("FR"), "Frantzia", "C", {}},
        {"pais inexistente", "PAISES", QString("XY"), "NADA", "C", {{7, QString("DECLARADO"), "PROVINCIA_PAIS_COD", "XY"}}},
        {"idioma desconocido", "PAISES", QString("PT"), "PORTUGAL", "F",
         {{7, QString("DECLARADO"), "PROVINCIA_PAIS_COD", "PT"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The fixture's recorder adds up errors, so without this a case would also show those of
        // the cases before it.
        errores.lista.clear();
        kv::Variant codigo = c.codigo;
        QString descripcion = c.descripcion;
        QString idioma = c.idioma;
        // The result must agree with the recorder: true exactly when no error is expected.
        EXPECT_EQ(gv.booValidarProvinciaPais(lista(listas, c.lista), codigo, descripcion, idioma, errores),
                  c.esperado.empty());
        EXPECT_EQ(errores.lista, c.esperado);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A manager that keeps earlier lookups must notice when they no longer hold. The first part
// compares the fixture's manager, used throughout, with a new one at each step; the second runs
// the whole rule of the party while lists are exchanged beneath it.
TEST_F(ReglasTest, ProvinciaPaisYReglaSiguenLosCambiosDeLasListas)
{
    // Lookups made again after the lists, their rows or the code change: each answered as a
    // manager that never looked before answers it.
    const auto provincias = lista(listas, "PROVINCIAS");
    const auto paises = lista(listas, "PAISES");
    struct Paso {
        const char* nombre;
        // Runs just before the question. The change stays in the shared lists, so the steps build
        // on each other and their order matters.
        std::function<void()> cambiar;
        kv::CollectionPtr lista;
        kv::Variant codigo;
        const char* descripcion;
        const char* idioma;
    };
    // Here code 2 is ORVANIA, so an answer kept by code alone, without regard to the list, would
    // be wrong when the steps switch between the two lists.
    const auto otraLista = listaNumerada({{"01", "ALAVA", "ARABA"}, {"02", "ORVANIA", "ORBANIA"}});
    // No step states its answer; the new manager supplies it. With DES_CAS changed to "ORBANIA",
    // for instance, neither name of row 48 begins with "ORVANIA", and an acceptance kept from the
    // step before would show as a difference.
    const std::vector<Paso> pasos = {
        {"first", [] {}, provincias, std::int32_t(48), "ORVANIA", "C"},
        {"again", [] {}, provincias, std::int32_t(48), "ORVANIA", "C"},
        {"row's text changed", [&] { provincias->collection(QStringLiteral("K_48"))->set(QStringLiteral("DES_CAS"), QStringLiteral("ORBANIA")); },
         provincias, std::int32_t(48), "ORVANIA", "C"},
        {"row replaced", [&] {
             // The old row goes first, so that the new one can take its key. Key and texts are
             // then as at the start, but the row is another object.
             provincias->remove(QStringLiteral("K_48"));
             provincias->add(fila(QStringLiteral("48"), QStringLiteral("ORVANIA"), QStringLiteral("ORBANIA")), QStringLiteral("K_48"));
         }, provincias, std::int32_t(48), "ORVANIA", "C"},
        {"row removed", [&] { provincias->remove(QStringLiteral("K_48")); }, provincias, std::int32_t(48), "ORVANIA", "C"},
        {"row back", [&] { provincias->add(fila(QStringLiteral("48"), QStringLiteral("ORVANIA"), QStringLiteral("ORBANIA")), QStringLiteral("K_48")); },
         provincias, std::int32_t(48), "ORVANIA", "C"},
        {"other language", [] {}, provincias, std::int32_t(48), "ORVANIA", "E"},
        {"code as text", [] {}, provincias, QString("48"), "ORVANIA", "C"},
        {"code with a blank", [] {}, provincias, QString("48 "), "ORVANIA", "C"},
        {"other code", [] {}, provincias, std::int32_t(28), "ORVANIA", "C"},
        {"other list, same code", [] {}, otraLista, std::int32_t(2), "ORVANIA", "C"},
        {"first list, same code", [] {}, provincias, std::int32_t(2), "ORVANIA", "C"},
        {"country", [] {}, paises, QString("PT"), "PORTUGAL", "C"},
        {"country's row changed", [&] { paises->collection(QStringLiteral("K_PT"))->set(QStringLiteral("DES_CAS"), QStringLiteral("  ")); },
         paises, QString("PT"), "PORTUGAL", "C"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.cambiar();
        // Asks one manager with its own copies and its own error recorder, so the two managers
        // cannot affect each other's answers. Result and errors are returned together and compared
        // together.
        const auto preguntar = [&](GesValPrueba& g) {
            ErroresGrabados e;
            kv::Variant codigo = p.codigo;
            QString descripcion = QString::fromLatin1(p.descripcion);
            QString idioma = QString::fromLatin1(p.idioma);
            const bool ok = g.booValidarProvinciaPais(p.lista, codigo, descripcion, idioma, e);
            return std::pair{ok, e.lista};
        };
        // Made inside the loop: a manager kept from an earlier step would have looked before and
        // could no longer serve as the reference.
        GesValPrueba nuevo;
        // Given the fixture's own objects and lists, so that it works on the lists as the steps
        // have changed them. ASSERT ends the test if this fails, as the comparison would then mean
        // nothing.
        ASSERT_TRUE(nuevo.booInicializar(objetos, listas, QStringLiteral("PRESENTADOR"), QStringLiteral("DECLARANTE"),
                                         QStringLiteral("DECLARADO"), QStringLiteral("ARRENDAMIENTO"),
                                         QStringLiteral("OTROS"), QStringLiteral("Titulo")));
        EXPECT_EQ(preguntar(gv), preguntar(nuevo));
    }

    // The party's rule after the program's lists themselves are replaced under their names.
    const auto validar = [&](const kv::CollectionPtr& ddo) {
        errores.lista.clear();
        // The result is dropped; the errors recorded say more and are what is compared.
        gv.booValidarDeclarado(ddo, declaranteCorrecto(), false, QStringLiteral("C"), 0, errores);
        return errores.lista;
    };
    auto ddo = declaradoCorrecto();
    // In the fixture's list code 02 exists under another name, so the error expected is on the
    // description and not on the code.
    poner(ddo, QStringLiteral("PROVINCIA_PAIS_COD"), QStringLiteral("02"));
    poner(ddo, QStringLiteral("PROVINCIA_PAIS"), QStringLiteral("ORVANIA"));
    const Errs antes = validar(ddo);
    EXPECT_EQ(antes, (Errs{{7, QString("DECLARADO"), "PROVINCIA_PAIS", "ORVANIA"}}));
    listas->remove(QStringLiteral("PROVINCIAS"));
    // The same record becomes valid without being touched, because 02 is ORVANIA in this list. A
    // rule holding on to the list it first read would still report the error.
    listas->add(otraLista, QStringLiteral("PROVINCIAS"));
    EXPECT_EQ(validar(ddo), Errs{});
    // "G" is accepted while the fixture's list of keys is in place. This also gives the manager an
    // answer to keep before that list is exchanged.
    poner(ddo, QStringLiteral("CLAVE_OPER"), QStringLiteral("G"));
    EXPECT_EQ(validar(ddo), Errs{});
    listas->remove(QStringLiteral("CLAVEOPERACION"));
    // With "A" as its one row, the new list must turn the "G" just accepted into an error.
    listas->add(listaPorCodigo({{"A", "ADQUISICIONES", "EROSKETAK"}}), QStringLiteral("CLAVEOPERACION"));
    EXPECT_EQ(validar(ddo), (Errs{{7, QString("DECLARADO"), "CLAVE_OPER", "G"}}));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Covers both directions of the three searches. Repeated questions matter as much as changes: an
// answer given again must write the same outputs, and leave the same ones alone, as a real search
// does.
TEST_F(ReglasTest, ProvinciaSituacionYPaisSiguenLosCambiosDeLasListas)
{
    // The same questions asked again (kept answers) and after the lists, their rows, the
    // language or the question change: each answered, with what it leaves, as a manager that
    // never looked before answers it. Initial values of the outputs differ per step, so that an
    // answer that leaves them alone is told from one that sets them.
    const auto provincias = lista(listas, "PROVINCIAS");
    const auto situaciones = lista(listas, "SITUACION");
    auto paises = listaPorCodigo({{"10", "FRANCIA", "FRANTZIA"}, {"20", "PORTUGAL", "PORTUGAL"}});
    const auto otra = listaNumerada({{"01", "ALAVA", "ARABA"}, {"02", "ORVANIA", "ORBANIA"}});
    // Tells the lambda below which of the three searches to call; they take the same arguments.
    enum class Que { Provincia, Situacion, Pais };
    struct Paso {
        const char* nombre;
        std::function<void()> cambiar;
        Que que;
        kv::CollectionPtr lista;
        const char* texto;
        // The code sought when porCodigo is true. Otherwise it is just the value the output starts
        // with, and it varies between repeated questions: "situation missing" enters with 12 and
        // then with 13, so a kept answer that restored an old code would be noticed.
        std::int32_t codigo;
        bool porCodigo;
        const char* idioma;
    };
    // Builds a new row at each call, so putting 48 back does not bring back the "BISCAY" or the
    // code "X" written into the earlier one.
    const auto fila48 = [] { return fila(QStringLiteral("48"), QStringLiteral("ORVANIA"), QStringLiteral("ORBANIA")); };
    // The row changes take away one thing at a time: the name, then the code, then its being a
    // number, then the row itself. For countries the row "K_30" is put before the others, so the
    // scan by position meets PORTUGAL with code 30 ahead of the row with code 20.
    const std::vector<Paso> pasos = {
        {"by name", [] {}, Que::Provincia, provincias, "orvania ", 5, false, "C"},
        {"again", [] {}, Que::Provincia, provincias, "orvania ", 6, false, "C"},
        {"other blanks", [] {}, Que::Provincia, provincias, " ORVANIA", 6, false, "C"},
        {"row's name changed", [&] { provincias->collection(QStringLiteral("K_48"))->set(QStringLiteral("DES_CAS"), QStringLiteral("BISCAY")); },
         Que::Provincia, provincias, "orvania ", 7, false, "C"},
        {"new name", [] {}, Que::Provincia, provincias, "BISCAY", 7, false, "C"},
        {"row's code changed", [&] { provincias->collection(QStringLiteral("K_48"))->set(QStringLiteral("CODIGO"), QStringLiteral("49")); },
         Que::Provincia, provincias, "BISCAY", 8, false, "C"},
        {"row's code not a number", [&] { provincias->collection(QStringLiteral("K_48"))->set(QStringLiteral("CODIGO"), QStringLiteral("X")); },
         Que::Provincia, provincias, "BISCAY", 8, false, "C"},
        {"row replaced", [&] {
             provincias->remove(QStringLiteral("K_48"));
             provincias->add(fila48(), QStringLiteral("K_48"));
         }, Que::Provincia, provincias, "BISCAY", 9, false, "C"},
        {"its old name", [] {}, Que::Provincia, provincias, "ORVANIA", 9, false, "C"},
        {"row removed", [&] { provincias->remove(QStringLiteral("K_48")); }, Que::Provincia, provincias, "ORVANIA", 9, false, "C"},
        {"row back", [&] { provincias->add(fila48(), QStringLiteral("K_48")); }, Que::Provincia, provincias, "ORVANIA", 9, false, "C"},
        {"other language", [] {}, Que::Provincia, provincias, "ORVANIA", 9, false, "E"},
        {"its name there", [] {}, Que::Provincia, provincias, "ORBANIA", 9, false, "E"},
        {"unknown language", [] {}, Que::Provincia, provincias, "ORBANIA", 9, false, "F"},
        {"by code", [] {}, Que::Provincia, provincias, "previo", 48, true, "C"},
        {"by code again", [] {}, Que::Provincia, provincias, "otro", 48, true, "C"},
        {"by code in the other language", [] {}, Que::Provincia, provincias, "otro", 48, true, "E"},
        {"other code", [] {}, Que::Provincia, provincias, "otro", 1, true, "C"},
        {"missing code", [] {}, Que::Provincia, provincias, "otro", 60, true, "C"},
        {"missing code again", [] {}, Que::Provincia, provincias, "otro", 60, true, "C"},
        {"other list", [] {}, Que::Provincia, otra, "ORVANIA", 9, false, "C"},
        {"first list again", [] {}, Que::Provincia, provincias, "ORVANIA", 9, false, "C"},
        {"list replaced by one of the same rows", [] {}, Que::Provincia, listaNumerada({{"01", "ALAVA", "ARABA"}}), "ALAVA", 9, false, "C"},
        {"no list", [] {}, Que::Provincia, nullptr, "ALAVA", 9, false, "C"},
        {"situation by name", [] {}, Que::Situacion, situaciones, "extranjero", 0, false, "C"},
        {"situation again", [] {}, Que::Situacion, situaciones, "extranjero", 11, false, "C"},
        {"situation missing", [] {}, Que::Situacion, situaciones, "LUNA", 12, false, "C"},
        {"situation missing again", [] {}, Que::Situacion, situaciones, "LUNA", 13, false, "C"},
        {"situation by code", [] {}, Que::Situacion, situaciones, "anterior", 3, true, "C"},
        {"situation by code again", [] {}, Que::Situacion, situaciones, "otro", 3, true, "C"},
        {"country", [] {}, Que::Pais, paises, " portugal", 99, false, "C"},
        {"country again", [] {}, Que::Pais, paises, " portugal", 98, false, "C"},
        {"country's row changed", [&] { paises->collection(2)->set(QStringLiteral("DES_CAS"), QStringLiteral("LUSITANIA")); },
         Que::Pais, paises, " portugal", 97, false, "C"},
        {"country added before", [&] { paises->addBefore(fila(QStringLiteral("30"), QStringLiteral("PORTUGAL"), QStringLiteral("P")), 1, QStringLiteral("K_30")); },
         Que::Pais, paises, " portugal", 96, false, "C"},
        {"country by code", [] {}, Que::Pais, paises, "previo", 10, true, "E"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.cambiar();
        const auto preguntar = [&](GesValPrueba& g) {
            QString texto = QString::fromLatin1(p.texto);
            QString idioma = QString::fromLatin1(p.idioma);
            std::int32_t codigo = p.codigo;
            // The starting value depends on the direction alone, so both managers begin alike and
            // a flag left unwritten is compared as it stands.
            bool encontrada = !p.porCodigo;
            bool ok = false;
            switch (p.que) {
            case Que::Provincia: ok = g.booValidarProvincia(p.lista, texto, encontrada, idioma, codigo, p.porCodigo); break;
            case Que::Situacion: ok = g.booValidarSituacion(p.lista, texto, encontrada, idioma, codigo, p.porCodigo); break;
            case Que::Pais: ok = g.booValidarPais(p.lista, texto, encontrada, idioma, codigo, p.porCodigo); break;
            }
            // All outputs go into the comparison. Two managers that agree on false can still
            // differ in a name emptied or a code set to 0.
            return std::tuple{ok, encontrada, texto, codigo};
        };
        // New at each step and filled from the same lists, so its answer comes from a search made
        // now.
        GesValPrueba nuevo;
        ASSERT_TRUE(nuevo.booInicializar(objetos, listas, QStringLiteral("PRESENTADOR"), QStringLiteral("DECLARANTE"),
                                         QStringLiteral("DECLARADO"), QStringLiteral("ARRENDAMIENTO"),
                                         QStringLiteral("OTROS"), QStringLiteral("Titulo")));
        EXPECT_EQ(preguntar(gv), preguntar(nuevo));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The operation key is found by scanning the CODIGO of the rows, not by their keys, so a change
// inside a row can alter the answer while the list keeps its size and keys.
TEST_F(ReglasTest, ClaveOperacionSigueLosCambiosDeLaLista)
{
    // The operation key looked for again after the list or its rows change: each answer as a
    // manager that never looked before gives it.
    auto claves = listaPorCodigo({{"A", "ADQUISICIONES", "EROSKETAK"}, {"B", "ENTREGAS", "EMATEAK"}});
    const auto otra = listaPorCodigo({{"C", "COBROS", "KOBRANTZAK"}});
    // The list both managers are asked about. The step "another list" changes it through the
    // reference it captured, and it stays changed for the step after.
    kv::CollectionPtr actual = claves;
    struct Paso {
        const char* nombre;
        std::function<void()> cambiar;
        const char* clave;
    };
    // After row 1 takes the code "B" and row 2 "X", asking for "A" must miss although a row is
    // still filed as "K_A". "Y" is in no row, so its search has to go as far as the text added as
    // a row; it is asked again once that is removed.
    const std::vector<Paso> pasos = {
        {"first", [] {}, "B"},
        {"again", [] {}, "B"},
        {"in lower case", [] {}, "b"},
        {"the row found changed", [&] { claves->collection(2)->set(QStringLiteral("CODIGO"), QStringLiteral("X")); }, "b"},
        {"first row's code changed", [&] { claves->collection(1)->set(QStringLiteral("CODIGO"), QStringLiteral("B")); }, "A"},
        {"second row's code changed", [&] { claves->collection(2)->set(QStringLiteral("CODIGO"), QStringLiteral(" c ")); }, "C"},
        {"a key not there", [] {}, "Z"},
        {"a row added", [&] { claves->add(fila(QStringLiteral("Z"), QStringLiteral("Z"), QStringLiteral("Z")), QStringLiteral("K_Z")); }, "Z"},
        {"a row that is no collection", [&] { claves->add(QStringLiteral("texto"), QStringLiteral("K_X")); }, "Y"},
        {"the row taken away", [&] { claves->remove(QStringLiteral("K_X")); }, "Y"},
        {"a row without code", [&] { claves->collection(1)->remove(QStringLiteral("CODIGO")); }, "C"},
        {"the code back", [&] { claves->collection(1)->add(QStringLiteral("A"), QStringLiteral("CODIGO")); }, "C"},
        {"another list", [&] { actual = otra; }, "C"},
        {"another list, a key of the first", [] {}, "Z"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.cambiar();
        // Used without booInicializar: the list to search comes with the call.
        GesValPrueba nuevo;
        QString a = QString::fromLatin1(p.clave);
        // One copy for each manager, so that neither sees what the other may have done to the key.
        QString b = a;
        const bool esperado = nuevo.booValidarClaveOperacion(actual, b);
        EXPECT_EQ(gv.booValidarClaveOperacion(actual, a), esperado);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The first two characters of the postal code are read as the number of the province, which must
// then be in the list.
TEST_F(ReglasTest, CodigoPostal)
{
    const auto provincias = lista(listas, "PROVINCIAS");
    struct Caso {
        QString cp;
        bool resultado, encontrado;
        std::int32_t codigo;
        // Message boxes expected. A number without a province is a silent miss; characters that
        // make no number raise one box.
        int cajas;
    };
    // "48001" gives 48 and "01001" gives 1. "60000" gives 60, which no province has, and the code
    // stays 0. "+4801" passes: "+4" is a valid number, 4. "AB" cannot be converted, hence its box.
    const std::vector<Caso> casos = {
        {"48001", true, true, 48, 0},
        {"01001", true, true, 1, 0},
        {"00123", false, false, 0, 0},
        {"60000", false, false, 0, 0},
        {"+4801", true, true, 4, 0},
        {"AB001", false, false, 0, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cp.toStdString());
        // Boxes add up over the test, so they are cleared for the count to be that of this case.
        kvtest::boxes().clear();
        bool encontrado = !c.encontrado;
        std::int32_t codigo = 0;
        EXPECT_EQ(gv.booValidarCodigoPostal(provincias, c.cp, encontrado, codigo), c.resultado);
        EXPECT_EQ(encontrado, c.encontrado);
        EXPECT_EQ(codigo, c.codigo);
        // ASSERT and not EXPECT, because last() below needs a box to be there.
        ASSERT_EQ(kvtest::boxes().count(), c.cajas);
        if (c.cajas) {
            EXPECT_EQ(kvtest::boxes().last().title, "Validar Codigo Postal");
        }
    }
    // A gap in the numbered keys is a run-time error here, shown in a box.
    auto conHueco = kv::Collection::create();
    // The one row is under "K_2", so the scan already fails on "K_1", although the province sought
    // is in the list.
    conHueco->add(fila("01", "ALAVA", "ARABA"), "K_2");
    bool encontrado = false;
    std::int32_t codigo = 0;
    // Drops the box left by "AB001", the last case of the loop, which would make the count two.
    kvtest::boxes().clear();
    EXPECT_FALSE(gv.booValidarCodigoPostal(conHueco, "01001", encontrado, codigo));
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

} // namespace

namespace {

// The comparison must give the answer of two vb::UCase calls in every case, including letters
// whose capitals are not a simple change of one character.
TEST(IgualesEnMayusculas, ComoLasMayusculasDelRuntime)
{
    // Every pair of texts answers as comparing their capitals does, ASCII or not.
    const QStringList textos = {QString(), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("orbania"),
                                QStringLiteral("ORBANIA"), QStringLiteral("Orbania "), QStringLiteral("ORBANI"),
                                QStringLiteral("ÑA"), QStringLiteral("ña"), QStringLiteral("NA"),
                                QStringLiteral("straße"), QStringLiteral("STRASSE"), QStringLiteral("é"),
                                QStringLiteral("É"), QStringLiteral("E"), QStringLiteral("ı"), QStringLiteral("i"),
                                QStringLiteral("I"), QStringLiteral("ﬁ"), QStringLiteral("FI"),
                                QString(QChar(0x212A)), QStringLiteral("k"), QStringLiteral("K"),
                                QStringLiteral("a-1_{z}"), QStringLiteral("A-1_[Z]"), QStringLiteral("A-1_{Z}")};
    // Pairs are tried in both orders and each text with itself. "straße" grows to "STRASSE" in
    // capitals, so unequal lengths do not prove a difference. "{" and "[" are as far apart as "a"
    // and "A", yet they are not one character in two cases.
    for (const QString& a : textos)
        for (const QString& b : textos) {
            SCOPED_TRACE(qPrintable(a + QStringLiteral(" / ") + b));
            EXPECT_EQ(gesval::detail::igualesEnMayusculas(a, b), vb::UCase(a) == vb::UCase(b));
        }
    EXPECT_TRUE(gesval::detail::igualesEnMayusculas(QStringLiteral("Orvalia"), QStringLiteral("ORVALIA")));
    // The difference is in the last letter, so a comparison that stops short of the end would fail
    // here.
    EXPECT_FALSE(gesval::detail::igualesEnMayusculas(QStringLiteral("ORVALIA"), QStringLiteral("ORVALIB")));
}

// This test is stricter than a lookup in a list: "k_1" finds row 1 there but is not the key of 1
// here, since the texts must be identical.
TEST(Utilidades, ClaveNumeradaEsLaClaveDelNumero)
{
    // A key is a numbered row's exactly when it is kv::key of the number: every key against every
    // number, signs, leading zeros, case, blanks and the ends of the range among them.
    const QStringList claves = {QString(), QStringLiteral("K_"), QStringLiteral("K"), QStringLiteral("1"),
                                QStringLiteral("K_1"), QStringLiteral("k_1"), QStringLiteral("K-1"),
                                QStringLiteral("K_01"), QStringLiteral("K_1 "), QStringLiteral(" K_1"),
                                QStringLiteral("K_10"), QStringLiteral("K_01"), QStringLiteral("K_12"),
                                QStringLiteral("K_21"), QStringLiteral("K_0"), QStringLiteral("K_-0"),
                                QStringLiteral("K_-1"), QStringLiteral("K_--1"), QStringLiteral("K_1-"),
                                QStringLiteral("K_+1"), QStringLiteral("K_K_1"), QStringLiteral("KK_1"),
                                QStringLiteral("K_2147483647"), QStringLiteral("K_-2147483648"),
                                QStringLiteral("K_12147483647"), QStringLiteral("K_１"), QStringLiteral("K_a")};
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int, and
    // the minus sign is applied after the literal is read.
    const int numeros[] = {0, 1, -1, 10, 12, 21, 100, 2147483647, -2147483647 - 1};
    // "K_12147483647" ends in the digits of the highest int, so matching from the end without
    // checking the length would accept it. "K_-0" and "K_01" have the value of a number tried but
    // not its spelling.
    for (const QString& clave : claves)
        for (const int n : numeros) {
            SCOPED_TRACE(qPrintable(clave + QStringLiteral(" / ") + QString::number(n)));
            EXPECT_EQ(gesval::detail::claveNumerada(clave, n), clave == kv::key(n));
        }
    EXPECT_TRUE(gesval::detail::claveNumerada(QStringLiteral("K_52"), 52));
}

TEST(Utilidades, CaracteresDeControlEnCualquierPosicion)
{
    // A control character is found at any place of texts shorter and longer than a block of
    // eight, as Unicode's Cc category says; every other character of the first planes passes.
    for (char32_t c = 0; c < 0x3000; ++c) {
        const QChar caracter(static_cast<char16_t>(c));
        const bool control = caracter.category() == QChar::Other_Control;
        // The lengths lie just below, at and just above one and two blocks of eight, where the
        // change from whole blocks to the remaining characters could skip one.
        for (const int largo : { 1, 7, 8, 9, 16, 17 }) {
            for (int posicion = 0; posicion < largo; ++posicion) {
                QString texto(largo, QLatin1Char('a'));
                texto[posicion] = caracter;
                // ASSERT stops at the first failure. The loops make 58 checks for each of 12288
                // characters, over 700000 in all, and one mistake could otherwise flood the log.
                ASSERT_EQ(gesval::detail::tieneCaracterDeControl(texto), control)
                    << std::hex << static_cast<unsigned>(c) << std::dec << " at " << posicion << " of " << largo;
            }
        }
    }
    // An empty text has no block and no remainder to look at, and must give false.
    EXPECT_FALSE(gesval::detail::tieneCaracterDeControl(QString()));
}

} // namespace
