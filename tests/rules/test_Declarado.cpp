// Declared-party rules: identity, residence, name, operation key and type, amounts, accrual year.
#include "ReglasFixture.h"

#include "TestSupport.h"
#include "core/vb.h"

#include <algorithm>

using namespace reglas;

namespace {

const QString kDdDeclarado = QStringLiteral("DECLARADO");
// Its digits have value 0 and T is the right letter for 0, so the codes 41 and 6 expected for it
// come from the id being the provisional one, not from a wrong letter.
const QString kX = QStringLiteral("X0000000T");

using ValoresDeclarado = QList<std::pair<QString, kv::Variant>>;

// One row: the changes to a correct declared party, the expected errors and the remaining
// arguments of the rule. The last three fields have defaults, so most rows stop at esperado; a row
// that needs existeClave must also spell out alta and revision before it.
struct CasoDeclarado {
    const char* nombre;
    ValoresDeclarado valores;
    Errs esperado;
    // True when the party is being added, false when it is being modified. It decides how a
    // provisional NIF is reported: 41 on NIF when adding, 40 on PROVINCIA_PAIS_COD when modifying.
    bool alta = true;
    // 0 is the final version and 1 a test version, in which the test id is accepted as NIF but
    // still refused as NIF_REP.
    std::int16_t revision = 0;
    // Tells the rule that the operation is already present; it then registers 28 even if the
    // record itself is sound.
    bool existeClave = false;
};

// Fixes the accrual year's stored type as a 32-bit integer.
kv::Variant anio(int n)
{
    return std::int32_t(n);
}

class DeclaradoTest : public ReglasTest {
protected:
    // Runs each row on a fresh correct party against one shared declarant, and compares both the
    // result and the exact sequence of errors. A test may call it several times with different
    // declarants, as the list is cleared for each row.
    void comprobar(const std::vector<CasoDeclarado>& casos, const kv::CollectionPtr& declarante)
    {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nombre);
            errores.lista.clear();
            auto d = declaradoCorrecto();
            for (const auto& [p, v] : c.valores)
                d->set(p, v);
            // The rule takes existeClave, revision and alta in another order than CasoDeclarado
            // declares them, so they are passed by field name and not by position in the row.
            EXPECT_EQ(gv.booValidarDeclarado(d, declarante, c.existeClave, "C", c.revision, errores, c.alta),
                      c.esperado.empty());
            EXPECT_EQ(errores.lista, c.esperado);
        }
        // The boxes are not cleared between rows, so this one check covers all the rows run so far
        // in the test.
        EXPECT_EQ(kvtest::boxes().count(), 0);
    }
};

// Residence decides what is examined. With code 48 or 99ES the party is resident, and its NIF and
// name are validated; with 99FR neither is, though a provisional NIF is still refused. Without a
// code the NIF is left alone and the missing code is the one error.
TEST_F(DeclaradoTest, IdentidadResidenciaYNombre)
{
    const QString cif = cifSociedad();
    const QString cif2 = cifSociedad2();
    // Ids are trimmed and upper-cased before they are compared and reported: the declarant's own
    // CIF in lower case after a blank still gives 20, with the clean text as value. Code 00 fails
    // twice, first as a missing mandatory field (1) and then as an unknown code (7). Of 48013 the
    // first two digits count, so it is read as province 48.
    const std::vector<CasoDeclarado> casos = {
        {"correcto", {}, {}},
        {"sin NIF ni NIF_REP", {{"NIF", " "}, {"NIF_REP", ""}}, {{1, kDdDeclarado, "NIF", ""}}},
        {"NIF_REP igual al NIF", {{"NIF_REP", QString(kDni2).toLower()}}, {{6, kDdDeclarado, "NIF_REP", kDni2}}},
        {"sin codigo de provincia o pais: sin validar el NIF", {{"PROVINCIA_PAIS_COD", ""}, {"NIF", "12345678A"}},
         {{1, kDdDeclarado, "PROVINCIA_PAIS_COD", ""}}},
        {"residente fuera con NIF provisional", {{"PROVINCIA_PAIS_COD", "99FR"}, {"PROVINCIA_PAIS", "FRANCIA"}, {"NIF", kX}},
         {{41, kDdDeclarado, "NIF", ""}}},
        {"residente fuera: ni NIF ni nombre se validan",
         {{"PROVINCIA_PAIS_COD", "99FR"}, {"PROVINCIA_PAIS", "Fran"}, {"NIF", "12345678A"}, {"NOMBRE", "JOHN"}}, {}},
        {"99ES es residente en Espana y pais ES",
         {{"PROVINCIA_PAIS_COD", "99ES"}, {"PROVINCIA_PAIS", "ESPAÑA"}, {"NIF", "12345678A"}},
         {{3, kDdDeclarado, "NIF", "12345678A"}}},
        {"NIF provisional al dar de alta", {{"NIF", kX}}, {{41, kDdDeclarado, "NIF", ""}}},
        {"NIF provisional al modificar", {{"NIF", kX}}, {{40, kDdDeclarado, "PROVINCIA_PAIS_COD", "48"}}, false},
        {"persona juridica con representante", {{"NIF", cif2}, {"NIF_REP", kDni}}, {{13, kDdDeclarado, "NIF", cif2}}},
        {"persona fisica con representante", {{"NIF_REP", kDni}}, {}},
        {"el propio declarante", {{"NIF", " " + cif.toLower()}}, {{20, kDdDeclarado, "NIF", cif}}},
        {"NIF_REP provisional, tambien con NIF provisional", {{"NIF", kX}, {"NIF_REP", kX}},
         {{6, kDdDeclarado, "NIF_REP", kX}, {41, kDdDeclarado, "NIF", ""}, {41, kDdDeclarado, "NIF_REP", kX}}},
        {"NIF provisional con representante", {{"NIF", kX}, {"NIF_REP", kDni}},
         {{41, kDdDeclarado, "NIF", ""}, {42, kDdDeclarado, "NIF_REP", kDni}}},
        {"NIF_REP invalido", {{"NIF_REP", "12345678A"}}, {{3, kDdDeclarado, "NIF_REP", "12345678A"}}},
        {"NIF de prueba en version de prueba", {{"NIF", kIdPrueba}}, {}, true, 1},
        {"NIF de prueba en version final", {{"NIF", kIdPrueba}}, {{3, kDdDeclarado, "NIF", kIdPrueba}}},
        {"NIF_REP de prueba siempre como version final", {{"NIF_REP", kIdPrueba}},
         {{3, kDdDeclarado, "NIF_REP", kIdPrueba}}, true, 1},
        {"nombre de dos palabras", {{"NOMBRE", "PEREZ ANA"}}, {{5, kDdDeclarado, "NOMBRE", "PEREZ ANA"}}},
        {"sin NIF, nombre de dos palabras", {{"NIF", ""}, {"NIF_REP", kDni}, {"NOMBRE", "PEREZ ANA"}},
         {{5, kDdDeclarado, "NOMBRE", "PEREZ ANA"}}},
        {"codigo 00", {{"PROVINCIA_PAIS_COD", "00"}},
         {{1, kDdDeclarado, "PROVINCIA_PAIS_COD", ""}, {7, kDdDeclarado, "PROVINCIA_PAIS_COD", "00"}}},
        {"codigo ES", {{"PROVINCIA_PAIS_COD", "ES"}}, {{7, kDdDeclarado, "PROVINCIA_PAIS_COD", "ES"}}},
        {"codigo 0X", {{"PROVINCIA_PAIS_COD", "0X"}}, {{7, kDdDeclarado, "PROVINCIA_PAIS_COD", "0X"}}},
        {"pais 99PT", {{"PROVINCIA_PAIS_COD", "99PT"}, {"PROVINCIA_PAIS", "portugal"}}, {}},
        {"pais de otra descripcion", {{"PROVINCIA_PAIS_COD", "99PT"}, {"PROVINCIA_PAIS", "FRANCIA"}},
         {{7, kDdDeclarado, "PROVINCIA_PAIS", "FRANCIA"}}},
        {"provincia de otra descripcion", {{"PROVINCIA_PAIS", "MADRID"}}, {{7, kDdDeclarado, "PROVINCIA_PAIS", "MADRID"}}},
        {"provincia abreviada", {{"PROVINCIA_PAIS", "ORVA"}}, {}},
        {"provincia sin descripcion", {{"PROVINCIA_PAIS", ""}}, {{1, kDdDeclarado, "PROVINCIA_PAIS", ""}}},
        {"provincia inexistente", {{"PROVINCIA_PAIS_COD", "60"}}, {{7, kDdDeclarado, "PROVINCIA_PAIS_COD", "60"}}},
        {"codigo postal como codigo: dos primeras cifras", {{"PROVINCIA_PAIS_COD", "48013"}}, {}},
    };
    comprobar(casos, declaranteCorrecto());
}

TEST_F(DeclaradoTest, CodigoDeValorCeroSegunVal)
{
    // A code of value 0 (the runtime's Val of the trimmed code) is refused; codes of digits are
    // read from their digits, others through Val. Val is the reference here.
    for (const QString codigo : {"000", " 00", "00 ", "-0", "+00", "&H0", "0.0", "0E5", "0X", "48", "05", "ES"}) {
        SCOPED_TRACE(codigo.toStdString());
        errores.lista.clear();
        auto d = declaradoCorrecto();
        // The description keeps the value it has for province 48, so a code such as 05 may cause
        // other errors. That is why the rule's result is dropped and the list is searched for one
        // particular error.
        d->set("PROVINCIA_PAIS_COD", codigo);
        (void)gv.booValidarDeclarado(d, declaranteCorrecto(), false, "C", 0, errores, true);
        // The error carries the trimmed code: " 00" is reported as "00".
        const Err cero{7, kDdDeclarado, "PROVINCIA_PAIS_COD", vb::Trim(codigo)};
        const bool refusado = std::find(errores.lista.begin(), errores.lista.end(), cero) != errores.lista.end();
        // Val reads the leading number and stops at what it cannot use: "0X" and "0E5" give 0 and
        // must be refused, while "05" gives 5 and must not.
        const bool esperado = vb::Val(vb::Trim(codigo)) == 0 || codigo == QLatin1String("ES");
        EXPECT_EQ(refusado, esperado);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Two empty ids compare as equal, so a party without NIF facing a declarant without NIF gets 20
// for being the declarant itself, after the 1 for the missing id. With an ordinary declarant the
// same party gets the 1 alone.
TEST_F(DeclaradoTest, AmbosNifVaciosIgualAlDeclaranteVacio)
{
    auto declarante = declaranteCorrecto();
    poner(declarante, "NIF", "");
    comprobar({{"vacios", {{"NIF", ""}}, {{1, kDdDeclarado, "NIF", ""}, {20, kDdDeclarado, "NIF", ""}}}}, declarante);
}

// The correct party has key A and an amount of 5000, with no cash and no accrual year, so the
// figures in the rows are to be read against that 5000.
TEST_F(DeclaradoTest, ClaveTipoImportesYEjercicio)
{
    // The limit is inclusive: exactly this amount passes, and one cent more gives 49, 52 or 53
    // depending on whether the operation, cash or property field holds it.
    const kv::Currency tope = eur("1000000000000");
    const kv::Currency topeMas = eur("1000000000000.01");
    // Cash needs key B or F (54) and may not exceed the operation amount: 6000 against 5000 gives
    // 55. Without an operation amount, cash must bring a year before 2010: 2009 passes, 2010 or no
    // year gives 93. With one, 2009 gives 59 and 2010 passes. Years outside 2008 to 2010 give 30,
    // and a year without cash gives 58, so 2007 alone collects 30, 59 and 58 in that order.
    // Property amounts need B or F too, a type other than S (56) and equality with the operation
    // amount: 4999.99 gives 57.
    const std::vector<CasoDeclarado> casos = {
        {"sin clave", {{"CLAVE_OPER", ""}}, {{1, kDdDeclarado, "CLAVE_OPER", ""}}},
        {"sin clave ni importe", {{"CLAVE_OPER", ""}, {"IMPORTE_OPER", kv::Currency()}},
         {{1, kDdDeclarado, "CLAVE_OPER", ""}, {1, kDdDeclarado, "IMPORTE_OPER", ""}}},
        {"clave desconocida", {{"CLAVE_OPER", "H"}}, {{7, kDdDeclarado, "CLAVE_OPER", "H"}}},
        {"clave d de un declarante no publico", {{"CLAVE_OPER", "d"}}, {{24, kDdDeclarado, "CLAVE_OPER", ""}}},
        {"clave A sin importe", {{"IMPORTE_OPER", kv::Currency()}}, {{1, kDdDeclarado, "IMPORTE_OPER", ""}}},
        {"clave B sin importe, metalico ni ejercicio", {{"CLAVE_OPER", "B"}, {"IMPORTE_OPER", kv::Currency()}},
         {{1, kDdDeclarado, "IMPORTE_OPER", ""}}},
        {"clave b: metalico de 2009 sin importe",
         {{"CLAVE_OPER", "b"}, {"IMPORTE_OPER", kv::Currency()}, {"IMPORTE_METALICO", eur("7000")}, {"EJ_DEVENGO", anio(2009)}},
         {}},
        {"clave B: metalico sin ejercicio ni importe",
         {{"CLAVE_OPER", "B"}, {"IMPORTE_OPER", kv::Currency()}, {"IMPORTE_METALICO", eur("7000")}},
         {{93, kDdDeclarado, "EJ_DEVENGO", ""}}},
        {"clave F: metalico de 2010 sin importe",
         {{"CLAVE_OPER", "F"}, {"IMPORTE_OPER", kv::Currency()}, {"IMPORTE_METALICO", eur("7000")}, {"EJ_DEVENGO", anio(2010)}},
         {{93, kDdDeclarado, "EJ_DEVENGO", ""}}},
        {"metalico mayor que el importe", {{"CLAVE_OPER", "B"}, {"IMPORTE_METALICO", eur("6000")}},
         {{55, kDdDeclarado, "IMPORTE_METALICO", "6000"}}},
        {"metalico igual al importe", {{"CLAVE_OPER", "B"}, {"IMPORTE_METALICO", eur("5000")}}, {}},
        {"metalico con importe y ejercicio anterior",
         {{"CLAVE_OPER", "B"}, {"IMPORTE_METALICO", eur("3000")}, {"EJ_DEVENGO", anio(2009)}},
         {{59, kDdDeclarado, "IMPORTE_OPER", ""}}},
        {"metalico con importe y ejercicio 2010",
         {{"CLAVE_OPER", "B"}, {"IMPORTE_METALICO", eur("3000")}, {"EJ_DEVENGO", anio(2010)}}, {}},
        {"metalico con clave A", {{"IMPORTE_METALICO", eur("100")}}, {{54, kDdDeclarado, "IMPORTE_METALICO", ""}}},
        {"clave B con blanco delante: en lista pero no es B",
         {{"CLAVE_OPER", " B"}, {"IMPORTE_METALICO", eur("100")}}, {{54, kDdDeclarado, "IMPORTE_METALICO", ""}}},
        {"metalico negativo", {{"CLAVE_OPER", "B"}, {"IMPORTE_METALICO", eur("-100")}}, {}},
        {"ejercicio 2007 sin metalico", {{"CLAVE_OPER", "B"}, {"EJ_DEVENGO", anio(2007)}},
         {{30, kDdDeclarado, "EJ_DEVENGO", ""}, {59, kDdDeclarado, "IMPORTE_OPER", ""}, {58, kDdDeclarado, "EJ_DEVENGO", ""}}},
        {"ejercicio 2011 con clave A", {{"EJ_DEVENGO", anio(2011)}},
         {{30, kDdDeclarado, "EJ_DEVENGO", ""}, {54, kDdDeclarado, "EJ_DEVENGO", ""}, {59, kDdDeclarado, "IMPORTE_OPER", ""},
          {58, kDdDeclarado, "EJ_DEVENGO", ""}}},
        {"ejercicio 2008 con metalico sin importe",
         {{"CLAVE_OPER", "F"}, {"IMPORTE_OPER", kv::Currency()}, {"IMPORTE_METALICO", eur("1")}, {"EJ_DEVENGO", anio(2008)}},
         {}},
        {"importe en el tope", {{"IMPORTE_OPER", tope}}, {}},
        {"importe un centimo sobre el tope", {{"IMPORTE_OPER", topeMas}},
         {{49, kDdDeclarado, "IMPORTE_OPER", "1000000000000,01"}}},
        {"importe negativo", {{"IMPORTE_OPER", eur("-5")}}, {}},
        {"metalico un centimo sobre el tope",
         {{"CLAVE_OPER", "B"}, {"IMPORTE_OPER", kv::Currency()}, {"IMPORTE_METALICO", topeMas}, {"EJ_DEVENGO", anio(2009)}},
         {{52, kDdDeclarado, "IMPORTE_METALICO", "1000000000000,01"}}},
        {"metalico en el tope",
         {{"CLAVE_OPER", "B"}, {"IMPORTE_OPER", kv::Currency()}, {"IMPORTE_METALICO", tope}, {"EJ_DEVENGO", anio(2009)}},
         {}},
        {"inmuebles un centimo sobre el tope", {{"CLAVE_OPER", "B"}, {"IMPORTE_INMU_IVA", topeMas}},
         {{53, kDdDeclarado, "IMPORTE_INMU_IVA", "1000000000000,01"}, {57, kDdDeclarado, "IMPORTE_INMU_IVA", ""}}},
        {"inmuebles en el tope", {{"CLAVE_OPER", "B"}, {"IMPORTE_OPER", tope}, {"IMPORTE_INMU_IVA", tope}}, {}},
        {"inmuebles iguales al importe, clave B tipo n",
         {{"CLAVE_OPER", "B"}, {"TIPO_OPER", " n "}, {"IMPORTE_INMU_IVA", eur("5000")}}, {}},
        {"inmuebles con tipo S", {{"CLAVE_OPER", "B"}, {"TIPO_OPER", "S"}, {"IMPORTE_INMU_IVA", eur("5000")}},
         {{56, kDdDeclarado, "IMPORTE_INMU_IVA", ""}}},
        {"inmuebles distintos del importe", {{"CLAVE_OPER", "F"}, {"IMPORTE_INMU_IVA", eur("4999.99")}},
         {{57, kDdDeclarado, "IMPORTE_INMU_IVA", ""}}},
        {"inmuebles con clave A", {{"IMPORTE_INMU_IVA", eur("5000")}}, {{54, kDdDeclarado, "IMPORTE_INMU_IVA", ""}}},
        {"tipo vacio", {{"TIPO_OPER", " "}}, {{7, kDdDeclarado, "TIPO_OPER", ""}}},
        {"tipo desconocido", {{"TIPO_OPER", " x"}}, {{7, kDdDeclarado, "TIPO_OPER", "x"}}},
        {"tipo a", {{"TIPO_OPER", "a"}}, {}},
        {"operacion repetida", {}, {{28, kDdDeclarado, "CLAVE_OPER", ""}}, true, 0, true},
    };
    comprobar(casos, declaranteCorrecto());
}

// The same two rows must pass for two kinds of declarant and be refused with 24 for an ordinary
// company, so the outcome depends on the declarant's NIF and not on the declared party.
TEST_F(DeclaradoTest, ClavesDyESegunElDeclarante)
{
    const std::vector<CasoDeclarado> casos = {
        {"clave D", {{"CLAVE_OPER", "D"}}, {}},
        {"clave e", {{"CLAVE_OPER", "e"}}, {}},
    };
    // A local corporation, and a company listed among the entities, may use D and E.
    auto ayuntamiento = declaranteCorrecto();
    poner(ayuntamiento, "NIF", cifAyuntamiento());
    comprobar(casos, ayuntamiento);
    auto entidad = declaranteCorrecto();
    // The leading blank checks that the id is trimmed before it is looked up among the entities.
    poner(entidad, "NIF", " " + cifSociedad2());
    comprobar(casos, entidad);
    comprobar({{"clave E de una sociedad", {{"CLAVE_OPER", "E"}}, {{24, kDdDeclarado, "CLAVE_OPER", ""}}}}, declaranteCorrecto());
}

TEST_F(DeclaradoTest, CadaClaveDeLaListaAdmiteSusImportes)
{
    // Every key of the list with an operation amount is sound; only B and F admit cash.
    for (const char* clave : {"A", "B", "C", "D", "E", "F", "G"}) {
        SCOPED_TRACE(clave);
        errores.lista.clear();
        // A town council is the declarant because D and E would otherwise add 24 to the errors and
        // hide what is tested here.
        auto ayuntamiento = declaranteCorrecto();
        poner(ayuntamiento, "NIF", cifAyuntamiento());
        auto d = declaradoCorrecto();
        poner(d, "CLAVE_OPER", clave);
        // 10 is well below the operation amount and comes without a year, so for keys other than B
        // and F the single possible complaint is 54.
        poner(d, "IMPORTE_METALICO", eur("10"));
        const bool bf = QString(clave) == "B" || QString(clave) == "F";
        EXPECT_EQ(gv.booValidarDeclarado(d, ayuntamiento, false, "C", 0, errores), bf);
        EXPECT_EQ(errores.lista, (bf ? Errs{} : Errs{{54, kDdDeclarado, "IMPORTE_METALICO", ""}}));
    }
}

// A run-time error in one rule must not cut short the rest. The key's list is missing, so the key
// check ends in a box, and the two faults planted for later checks must still be registered.
TEST_F(DeclaradoTest, ErrorDeEjecucionSigueConLasDemasReglas)
{
    // The manager holds this same collection and not a copy, so a removal made after it was
    // initialised reaches the rule.
    listas->remove(QStringLiteral("CLAVEOPERACION"));
    auto d = declaradoCorrecto();
    poner(d, "TIPO_OPER", "Z");
    // existeClave is true here to provoke 28, which is registered after the type's 7.
    EXPECT_FALSE(gv.booValidarDeclarado(d, declaranteCorrecto(), true, "C", 0, errores));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, "Validar Declarado");
    EXPECT_EQ(errores.lista, (Errs{{7, kDdDeclarado, "TIPO_OPER", "Z"}, {28, kDdDeclarado, "CLAVE_OPER", ""}}));
}

} // namespace
