// Submitter and filer rules, and their representatives.
#include "ReglasFixture.h"

#include "TestSupport.h"

using namespace reglas;

namespace {

const QString kPre = QStringLiteral("PRESENTADOR");
const QString kDcl = QStringLiteral("DECLARANTE");

using ValoresPresentador = QList<std::pair<QString, kv::Variant>>;

// One row of a table test. `valores` are changes laid over a correct record, and `esperado` is the
// full error list that must come out, each entry being code, object, field and reported value. An
// empty `esperado` also means that the validator must return true.
struct CasoPresentador {
    const char* nombre;
    ValoresPresentador valores;
    Errs esperado;
};

void aplicar(const kv::CollectionPtr& r, const ValoresPresentador& valores)
{
    // Only the listed fields are written, so a row with no `valores` tests the record exactly as
    // it was built. The writes go through the pointer into the caller's record.
    for (const auto& [p, v] : valores)
        r->set(p, v);
}

// Pins down which code each fault gives, and in what form the value is reported. A NIF is accepted
// in lower case and with blanks around it: 12345678 leaves 14 when divided by 23, which gives the
// letter Z, so " 12345678z " passes and "12345678A" gives code 3. Reported values differ by rule:
// code 11 keeps the contact as typed ("juan"), while codes 4 and 12 show it trimmed and in
// capitals. An empty NOMBRE gives code 1 and then code 5, so the first fault does not stop the
// later check.
TEST_F(ReglasTest, Presentador)
{
    const QString cif = cifSociedad();
    const std::vector<CasoPresentador> casos = {
        {"correcto", {}, {}},
        {"NIF provisional", {{"NIF", "X0000000T"}}, {{3, kPre, "NIF", "X0000000T"}}},
        {"NIF de prueba: siempre como en version final", {{"NIF", kIdPrueba}},
         {{3, kPre, "NIF", kIdPrueba}, {11, kPre, "NOM_CONTACTO", "JUAN GARCIA"}, {47, kPre, "NOMBRE_REP", ""}}},
        {"NIF en minusculas con blancos", {{"NIF", " 12345678z "}}, {}},
        {"nombre de dos palabras", {{"NOMBRE", "garcia juan"}}, {{5, kPre, "NOMBRE", "GARCIA JUAN"}}},
        {"sin siglas, provincia ni CP", {{"SIGLAS", " "}, {"PROVINCIA", ""}, {"PROVINCIA_COD", std::int32_t(0)}, {"CP", ""}}, {}},
        {"siglas desconocidas", {{"SIGLAS", "ZZ"}}, {{7, kPre, "SIGLAS", "ZZ"}}},
        {"siglas sin descripcion", {{"SIGLAS", "XX"}}, {{7, kPre, "SIGLAS", "XX"}}},
        {"provincia desconocida", {{"PROVINCIA", "Atlantida"}}, {{7, kPre, "PROVINCIA", "Atlantida"}}},
        {"provincia con otro codigo", {{"PROVINCIA_COD", std::int32_t(20)}}, {{7, kPre, "PROVINCIA_COD", "20"}}},
        {"CP de cuatro cifras", {{"CP", "4800"}}, {{10, kPre, "CP", "4800"}}},
        {"CP con letras", {{"CP", "48A01"}}, {{10, kPre, "CP", "48A01"}}},
        {"CP de provincia inexistente", {{"CP", "60001"}}, {{9, kPre, "CP", "60001"}}},
        {"CP con signo pasa la lectura general", {{"CP", "+4801"}}, {}},
        {"contacto P con empresa", {{"NIF", cif}, {"NOMBRE_REP", "ANA PEREZ"}, {"CARGO_REP", "GERENTE"}, {"NOM_CONTACTO", "juan"}},
         {{11, kPre, "NOM_CONTACTO", "juan"}}},
        {"contacto O con el propio nombre", {{"TIPO_CONTACTO", "o"}, {"NOM_CONTACTO", "Garcia Lopez Juan "}},
         {{12, kPre, "NOM_CONTACTO", "GARCIA LOPEZ JUAN"}}},
        {"contacto de una palabra", {{"NOM_CONTACTO", " juan "}}, {{4, kPre, "NOM_CONTACTO", "JUAN"}}},
        {"telefono de ceros", {{"TEL_CONTACTO", "000000000"}}, {{1, kPre, "TEL_CONTACTO", "000000000"}}},
        {"telefono de ocho cifras", {{"TEL_CONTACTO", " 94400000 "}}, {{7, kPre, "TEL_CONTACTO", "94400000"}}},
        {"telefono vacio", {{"TEL_CONTACTO", ""}}, {}},
        {"faltas en 2, 4 y 8 en orden", {{"NIF", "12345678A"}, {"SIGLAS", "ZZ"}, {"TEL_CONTACTO", "1"}},
         {{3, kPre, "NIF", "12345678A"}, {7, kPre, "SIGLAS", "ZZ"}, {7, kPre, "TEL_CONTACTO", "1"}}},
        {"obligatorio vacio", {{"NOMBRE", ""}}, {{1, kPre, "NOMBRE", ""}, {5, kPre, "NOMBRE", ""}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The error list belongs to the fixture and the validator adds to it, so without this a
        // row would also see the errors of the rows before it.
        errores.lista.clear();
        // A new record for each row, because `aplicar` changes it in place and a fault left behind
        // would show up in the next row.
        auto p = presentadorCorrecto();
        aplicar(p, c.valores);
        // The verdict and the list are checked against each other: true has to go with no errors,
        // false with at least one.
        EXPECT_EQ(gv.booValidarPresentador(p, "C", errores), c.esperado.empty());
        // The comparison includes the order, so moving one check before another in the validator
        // breaks rows with several faults, such as NIF, SIGLAS and TEL_CONTACTO.
        EXPECT_EQ(errores.lista, c.esperado);
    }
    // Every fault above has to end up in the error list; none may open a message box. Checked
    // once, after all the rows.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The province's name in either language is valid whatever language the program speaks: a
// submitter entered in Spanish is checked in Basque, and the other way round.
TEST_F(ReglasTest, PresentadorProvinciaEnCualquierIdioma)
{
    // One record serves the whole test. Each `poner` replaces the province name alone, so the
    // province code stays at 48 throughout.
    auto p = presentadorCorrecto();
    for (const char* idioma : {"C", "E"})
        for (const char* nombre : {"ORVANIA", "orbania"}) {
            SCOPED_TRACE(std::string(idioma) + " " + nombre);
            errores.lista.clear();
            poner(p, "PROVINCIA", nombre);
            EXPECT_TRUE(gv.booValidarPresentador(p, idioma, errores));
            EXPECT_TRUE(errores.lista.empty());
        }
    // A name of neither language, or of another province, is not.
    errores.lista.clear();
    // A name that is not found is blamed on the name itself: code 7 on PROVINCIA, carrying the
    // text.
    poner(p, "PROVINCIA", "ATLANTIDA");
    EXPECT_FALSE(gv.booValidarPresentador(p, "E", errores));
    EXPECT_EQ(errores.lista, (Errs{{7, kPre, "PROVINCIA", "ATLANTIDA"}}));
    errores.lista.clear();
    // Here the name is found but does not go with code 48, so the same error code 7 moves to
    // PROVINCIA_COD and carries "48". Whoever changes the lookup must keep these two outcomes
    // apart.
    poner(p, "PROVINCIA", "ARABA");
    EXPECT_FALSE(gv.booValidarPresentador(p, "C", errores));
    EXPECT_EQ(errores.lista, (Errs{{7, kPre, "PROVINCIA_COD", "48"}}));
}

// The filer shares the checks on tax id, telephone and one-word contact with the submitter, but
// has its own codes for the contact: 18 where the submitter gives 11, and 19 where it gives 12.
// Code 18 reports the name as typed (" ana "), code 19 in capitals. TIPO_CONTACTO is accepted in
// lower case, as the "d" row shows.
TEST_F(ReglasTest, Declarante)
{
    const QString cif = cifSociedad();
    const std::vector<CasoPresentador> casos = {
        {"correcto", {}, {}},
        {"NIF provisional", {{"NIF", "X0000000T"}},
         {{3, kDcl, "NIF", "X0000000T"}}},
        {"contacto D con empresa", {{"TIPO_CONTACTO", "d"}, {"NOM_CONTACTO", " ana "}}, {{18, kDcl, "NOM_CONTACTO", " ana "}}},
        {"contacto P con empresa: solo lo rechaza el presentador", {{"TIPO_CONTACTO", "P"}}, {}},
        {"contacto O con el propio nombre", {{"NOM_CONTACTO", "acme sl"}}, {{19, kDcl, "NOM_CONTACTO", "ACME SL"}}},
        {"contacto de una palabra", {{"NOM_CONTACTO", "ANA"}}, {{4, kDcl, "NOM_CONTACTO", "ANA"}}},
        {"telefono vacio", {{"TEL_CONTACTO", ""}}, {}},
        {"telefono de ceros", {{"TEL_CONTACTO", "000000000"}}, {{1, kDcl, "TEL_CONTACTO", "000000000"}}},
        {"telefono con letra", {{"TEL_CONTACTO", "94411111A"}}, {{7, kDcl, "TEL_CONTACTO", "94411111A"}}},
    };
    // The whole table runs once per language with the same expected lists, so neither the verdicts
    // nor the reported values may depend on `idioma`.
    for (const char* idioma : {"C", "E"}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.nombre) + " " + idioma);
            errores.lista.clear();
            auto d = declaranteCorrecto();
            aplicar(d, c.valores);
            // The 0 is the revision. It decides whether the test tax id is accepted, which
            // DeclaranteConNifDePrueba covers.
            EXPECT_EQ(gv.booValidarDeclarante(d, idioma, 0, errores), c.esperado.empty());
            EXPECT_EQ(errores.lista, c.esperado);
        }
    }
}

TEST_F(ReglasTest, DeclaranteConNifDePrueba)
{
    // The filer's own tax id takes the caller's revision.
    auto d = declaranteCorrecto();
    poner(d, "NIF", kIdPrueba);
    // The same record is judged twice and only the revision changes: 1 accepts the test id, 0
    // rejects it with code 3. The list needs no clearing in between because the first call must
    // leave it empty.
    EXPECT_TRUE(gv.booValidarDeclarante(d, "C", 1, errores));
    EXPECT_TRUE(errores.lista.empty());
    EXPECT_FALSE(gv.booValidarDeclarante(d, "C", 0, errores));
    EXPECT_EQ(errores.lista, (Errs{{3, kDcl, "NIF", kIdPrueba}}));
}

// Like CasoPresentador, but the row also picks the object, since one validator serves both filer
// and submitter and chooses its codes by that name.
struct CasoRep {
    const char* nombre;
    QString objeto;
    ValoresPresentador valores;
    Errs esperado;
};

// Representative rules, which turn on whether the party is a company or a person. A company needs
// both name and post, yet gives one error when both are missing, on NOMBRE_REP (48 for the filer,
// 47 for the submitter); with a name and no post the error goes to CARGO_REP. A post without a
// name gives 37. A company filer that fills in NIF_REP gets 90, preceded by 92 if it is its own
// id, compared without regard to case. The own-name check also ignores case, but an extra blank in
// NOMBRE makes the names differ.
TEST_F(ReglasTest, Representante)
{
    const QString cif = cifSociedad();
    const QString cif2 = cifSociedad2();
    const std::vector<CasoRep> casos = {
        {"declarante persona fisica sin representante", kDcl, {{"NIF", kDni}}, {}},
        {"declarante empresa sin nombre ni cargo", kDcl, {{"NIF", cif}}, {{48, kDcl, "NOMBRE_REP", ""}}},
        {"declarante empresa con cargo y sin nombre", kDcl, {{"NIF", cif}, {"CARGO_REP", "GERENTE"}},
         {{48, kDcl, "NOMBRE_REP", ""}, {37, kDcl, "NOMBRE_REP", ""}}},
        {"declarante empresa, nombre de una palabra y sin cargo", kDcl, {{"NIF", cif}, {"NOMBRE_REP", " ANA "}},
         {{48, kDcl, "CARGO_REP", ""}, {4, kDcl, "NOMBRE_REP", "ANA"}}},
        {"declarante empresa con NIF_REP", kDcl,
         {{"NIF", cif}, {"NOMBRE_REP", "ANA PEREZ"}, {"CARGO_REP", "GERENTE"}, {"NIF_REP", kDni}},
         {{90, kDcl, "NIF_REP", kDni}}},
        {"declarante empresa con su propio NIF de representante", kDcl,
         {{"NIF", cif}, {"NOMBRE_REP", "ANA PEREZ"}, {"CARGO_REP", "GERENTE"}, {"NIF_REP", cif.toLower()}},
         {{92, kDcl, "NIF_REP", cif.toLower()}, {90, kDcl, "NIF_REP", cif.toLower()}}},
        {"declarante empresa con su propio nombre", kDcl,
         {{"NIF", cif}, {"NOMBRE", "Acme SL"}, {"NOMBRE_REP", "ACME SL"}, {"CARGO_REP", "GERENTE"}},
         {{50, kDcl, "NOMBRE_REP", "ACME SL"}}},
        {"nombre con doble blanco no es el mismo", kDcl,
         {{"NIF", cif}, {"NOMBRE", "ACME  SL"}, {"NOMBRE_REP", "ACME SL"}, {"CARGO_REP", "GERENTE"}}, {}},
        {"nombre propio con blanco delante no es el mismo", kDcl,
         {{"NIF", cif}, {"NOMBRE", " ACME SL"}, {"NOMBRE_REP", "ACME SL"}, {"CARGO_REP", "GERENTE"}}, {}},
        {"declarante persona fisica con representante empresa", kDcl,
         {{"NIF", kDni}, {"NOMBRE_REP", "ACME  SL"}, {"NIF_REP", cif2}}, {{8, kDcl, "NIF_REP", cif2}}},
        {"declarante persona fisica con NIF_REP invalido", kDcl,
         {{"NIF", kDni}, {"NOMBRE_REP", "ANA PEREZ"}, {"NIF_REP", "12345678A"}}, {{3, kDcl, "NIF_REP", "12345678A"}}},
        {"NIF_REP de prueba: siempre como en version final", kDcl,
         {{"NIF", kDni}, {"NOMBRE_REP", "ANA PEREZ"}, {"NIF_REP", kIdPrueba}}, {{3, kDcl, "NIF_REP", kIdPrueba}}},
        {"declarante persona fisica con representante persona", kDcl,
         {{"NIF", kDni}, {"NOMBRE_REP", "ANA PEREZ"}, {"NIF_REP", kDni2}}, {}},
        {"presentador empresa sin nombre ni cargo", kPre, {{"NIF", cif}}, {{47, kPre, "NOMBRE_REP", ""}}},
        {"presentador empresa sin cargo", kPre, {{"NIF", cif}, {"NOMBRE_REP", "ANA PEREZ"}},
         {{47, kPre, "CARGO_REP", ""}}},
        {"presentador empresa con su propio nombre", kPre,
         {{"NIF", cif}, {"NOMBRE", "ACME SL"}, {"NOMBRE_REP", "acme sl"}, {"CARGO_REP", "GERENTE"}},
         {{16, kPre, "NOMBRE_REP", "acme sl"}}},
        {"presentador persona con cargo sin nombre", kPre, {{"NIF", kDni}, {"CARGO_REP", "X"}},
         {{37, kPre, "NOMBRE_REP", ""}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        errores.lista.clear();
        // Starts from a newly created record, not from a correct one, so a row has to give every
        // field its rule depends on, beginning with the NIF.
        auto r = objetos->crear(c.objeto);
        aplicar(r, c.valores);
        // `c.objeto` has to be the name the record was created with, because the errors carry it
        // and the codes follow from it.
        EXPECT_EQ(gv.booValidarRepresentante(r, c.objeto, errores), c.esperado.empty());
        EXPECT_EQ(errores.lista, c.esperado);
    }
    // The submitter has no NIF_REP to read.
    EXPECT_FALSE(objetos->lecturasRechazadas.contains("PRESENTADOR.NIF_REP"));
    // The loop does not clear this record of refused reads, so the check covers all the rows, for
    // filer and submitter alike: the validator may ask only for fields that the object has.
    EXPECT_TRUE(objetos->lecturasRechazadas.isEmpty());
}

// Shows that the filer's validation includes the representative's: a record correct in all else
// fails as a whole, with the representative's own code.
TEST_F(ReglasTest, DeclaranteConFaltaDeRepresentanteFallaEntero)
{
    auto d = declaranteCorrecto();
    poner(d, "NOMBRE_REP", "");
    // The post has to go as well. With only the name empty, the representative check would add
    // code 37 to the 48.
    poner(d, "CARGO_REP", "");
    EXPECT_FALSE(gv.booValidarDeclarante(d, "C", 0, errores));
    EXPECT_EQ(errores.lista, (Errs{{48, kDcl, "NOMBRE_REP", ""}}));
}

} // namespace
