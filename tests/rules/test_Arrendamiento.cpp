// Rental rules: situation, cadastral reference and address.
#include "ReglasFixture.h"

#include "TestSupport.h"

using namespace reglas;

namespace {

const QString kArr = QStringLiteral("ARRENDAMIENTO");

// One row of the table: the values that differ from a correct rental, and the errors they must
// cause. An empty esperado also means that the rule must return true.
struct CasoArrendamiento {
    const char* nombre;
    QList<std::pair<QString, kv::Variant>> valores;
    Errs esperado;
};

// Fixes the stored type as a 32-bit integer. It serves SITUACION and PROVINCIA_COD alike, so
// province 5 is held as the number 5, not as the text "05".
kv::Variant sit(int n)
{
    return std::int32_t(n);
}

TEST_F(ReglasTest, Arrendamiento)
{
    // The untouched rental has situation 1 and province 48. Situation 1 needs a cadastral
    // reference and refuses a province of the list (28 gives 23); situation 2 demands one of the
    // list (48 gives 22, while 5 is found as "05"). Situations 3 and 4 refuse a reference with 21,
    // a check skipped when a mandatory field is empty. Situation 4 lets the address be empty, but
    // a municipality code that is present must still be well formed.
    const std::vector<CasoArrendamiento> casos = {
        {"correcto", {}, {}},
        {"situacion 0 sin referencia", {{"SITUACION", sit(0)}, {"REFERENCIA_CAT", ""}}, {}},
        {"situacion 4 sin direccion",
         {{"SITUACION", sit(4)}, {"REFERENCIA_CAT", ""}, {"TIPO_VIA", ""}, {"PROVINCIA", ""},
          {"PROVINCIA_COD", sit(0)}, {"MUNICIPIO", ""}, {"CP", ""}, {"MUNICIPIO_COD", ""}},
         {}},
        {"situacion 4 con codigo de municipio mal formado",
         {{"SITUACION", sit(4)}, {"REFERENCIA_CAT", ""}, {"MUNICIPIO_COD", "4802"}},
         {{15, kArr, "MUNICIPIO_COD", "4802"}}},
        {"situacion 4 con referencia", {{"SITUACION", sit(4)}}, {{21, kArr, "SITUACION", "4"}}},
        {"situacion 3 con referencia", {{"SITUACION", sit(3)}}, {{21, kArr, "SITUACION", "3"}}},
        {"situacion 3 con referencia y obligatorio vacio: sin 21",
         {{"SITUACION", sit(3)}, {"IMPORTE_OPER", kv::Currency()}}, {{1, kArr, "IMPORTE_OPER", ""}}},
        {"situacion 3 sin referencia", {{"SITUACION", sit(3)}, {"REFERENCIA_CAT", " "}}, {}},
        {"situacion 1 sin referencia", {{"REFERENCIA_CAT", "  "}}, {{1, kArr, "REFERENCIA_CAT", ""}}},
        {"situacion 1 con provincia de la lista", {{"PROVINCIA", "MADRID"}, {"PROVINCIA_COD", sit(28)}},
         {{23, kArr, "PROVINCIA", "28"}}},
        {"situacion 2 con provincia fuera de la lista", {{"SITUACION", sit(2)}}, {{22, kArr, "PROVINCIA", "48"}}},
        {"situacion 2 con provincia 5 se busca como 05",
         {{"SITUACION", sit(2)}, {"PROVINCIA", "avila"}, {"PROVINCIA_COD", sit(5)}}, {}},
        {"situacion 2: se busca el codigo guardado aunque no case con el nombre",
         {{"SITUACION", sit(2)}, {"PROVINCIA_COD", sit(5)}}, {{7, kArr, "PROVINCIA_COD", "5"}}},
        {"situacion 7 inexistente: sin prueba de referencia", {{"SITUACION", sit(7)}, {"REFERENCIA_CAT", ""}},
         {{7, kArr, "SITUACION", "7"}}},
        {"tipo de via desconocido", {{"TIPO_VIA", "v1 "}}, {{7, kArr, "TIPO_VIA", "v1 "}}},
        {"sin tipo de via", {{"TIPO_VIA", " "}}, {}},
        {"sin provincia", {{"PROVINCIA", ""}}, {{1, kArr, "PROVINCIA", ""}}},
        {"provincia desconocida", {{"PROVINCIA", "ATLANTIDA"}}, {{7, kArr, "PROVINCIA", "ATLANTIDA"}}},
        {"sin municipio", {{"MUNICIPIO", " "}}, {{1, kArr, "MUNICIPIO", ""}}},
        {"codigo de municipio de seis", {{"MUNICIPIO_COD", "480200"}}, {{15, kArr, "MUNICIPIO_COD", "480200"}}},
        {"sin codigo de municipio", {{"MUNICIPIO_COD", ""}}, {}},
        {"sin CP", {{"CP", ""}}, {{1, kArr, "CP", ""}}},
        {"CP de cuatro", {{"CP", "4800"}}, {{10, kArr, "CP", "4800"}}},
        {"CP decimal pasa la lectura general", {{"CP", "48.01"}}, {}},
        {"varias faltas en orden",
         {{"SITUACION", sit(7)}, {"TIPO_VIA", "ZZ"}, {"MUNICIPIO", ""}, {"MUNICIPIO_COD", "X"}, {"CP", "1"}},
         {{7, kArr, "SITUACION", "7"}, {7, kArr, "TIPO_VIA", "ZZ"}, {1, kArr, "MUNICIPIO", ""},
          {15, kArr, "MUNICIPIO_COD", "X"}, {10, kArr, "CP", "1"}}},
    };
    // One declared party serves all the rows; the rental alone is rebuilt for each.
    auto declarado = declaradoCorrecto();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The list belongs to the fixture and would otherwise still hold the previous row's
        // errors.
        errores.lista.clear();
        auto a = arrendamientoCorrecto();
        for (const auto& [p, v] : c.valores)
            a->set(p, v);
        // The result and the list are checked separately, so a rule that registers an error but
        // returns true fails here.
        EXPECT_EQ(gv.booValidarArrendamiento(a, declarado, "C", errores), c.esperado.empty());
        EXPECT_EQ(errores.lista, c.esperado);
    }
    // Checked once for the whole table: a box would mean that some row ended in a run-time error
    // instead of a rule's answer.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(ReglasTest, ArrendamientoSinListaDeSituacion2)
{
    // A list missing from the manager's lists is a run-time error of the rule: a box, a false
    // result, and the later checks still run.
    listas->remove(QStringLiteral("PROV_SITUACION_2"));
    // The rental keeps situation 1, which also consults this list, because it must refuse the
    // provinces in it. The empty CP is there to show that a check placed after the failing one
    // still registers its error.
    auto a = arrendamientoCorrecto();
    poner(a, "CP", "");
    EXPECT_FALSE(gv.booValidarArrendamiento(a, a, "C", errores));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, "Validar Arrendamiento");
    EXPECT_EQ(errores.lista, (Errs{{1, kArr, "CP", ""}}));
}

} // namespace
