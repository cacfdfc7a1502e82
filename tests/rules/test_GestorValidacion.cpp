// Validation manager state and the shared field rules.
#include "ReglasFixture.h"

#include "TestSupport.h"
#include "core/vb.h"
#include "KUN_STR.h"
#include "clsValNIF.h"

using namespace reglas;

namespace {

const QString kDec = QStringLiteral("DECLARADO");

// Checks that the names given at initialisation come back unchanged and that the object manager is
// the very one passed in.
TEST_F(ReglasTest, InicializarGuardaNombresYUsaLasListasDelLlamador)
{
    EXPECT_EQ(gv.strOBJ_PRESENTADOR(), "PRESENTADOR");
    EXPECT_EQ(gv.strOBJ_OTROS(), "OTROS");
    EXPECT_EQ(gv.strOBJ_TITULO(), "Titulo");
    EXPECT_EQ(gv.goGestorObjetos(), objetos);

    // The manager holds the caller's collection: a list removed afterwards is missing for the
    // rules too, a run-time error of the rule that asks for it; later checks still run.
    listas->remove(QStringLiteral("SIGLAS"));
    auto p = presentadorCorrecto();
    // Three digits are not a telephone number. This fault belongs to a check after the one that
    // needs SIGLAS, and its error shows that the rule went on.
    poner(p, "TEL_CONTACTO", "123");
    EXPECT_FALSE(gv.booValidarPresentador(p, "C", errores));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, "Validar Presentador");
    EXPECT_EQ(kvtest::boxes().last().style, 64);
    // The box shows the runtime's own description of error 5, raised here by asking the collection
    // for a key it does not have.
    EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(5));
    EXPECT_EQ(errores.lista, (Errs{{7, "PRESENTADOR", "TEL_CONTACTO", "123"}}));
}

TEST_F(ReglasTest, InicializarSinGestorFallaConSuTitulo)
{
    // A separate manager, since the fixture's gv is already initialised and would hide which
    // values this failing call stored.
    gesval::clsGesVal347 otro;
    EXPECT_FALSE(otro.booInicializar(nullptr, listas, "P", "D", "DD", "A", "O", "T"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, "Inicializar Gestor Validaciones");
    // The steps after the failing one still ran.
    EXPECT_EQ(otro.colListas(), listas);
    EXPECT_EQ(otro.strOBJ_TITULO(), "T");
}

// Positions start at 1, and asking beyond the end returns empty text without a box. A message
// refused for its key is not stored, so position 2 stays empty. Emptying the buffer, even when
// nothing is in it, shows no box either, which is why the count is still 1 at the end.
TEST_F(ReglasTest, BufferDeMensajes)
{
    gv.VaciarMsg(); // empty: nothing happens
    gv.AgregarMsg("primero", "K_1");
    gv.AgregarMsg("segundo", "k_1"); // keys ignore case: refused with a box
    EXPECT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, "Agregar mensaje al Gestor de Validaciones");
    EXPECT_EQ(kvtest::boxes().last().text, vb::errorDescription(457));
    EXPECT_EQ(gv.strObtenerMsg(1), "primero");
    EXPECT_EQ(gv.strObtenerMsg(2), "");
    gv.VaciarMsg();
    EXPECT_EQ(gv.strObtenerMsg(1), "");
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

// Unlike the other case tables, each row names its object, because the rule takes its list of
// mandatory fields from that object's definition. The control character test uses the same type.
struct CasoObligatorios {
    const char* nombre;
    QString objeto;
    QList<std::pair<QString, kv::Variant>> valores;
    Errs esperado;
};

TEST_F(ReglasTest, CamposObligatorios)
{
    // An object of another name with the party's code property, and one with five mandatory fields.
    objetos->definir("OTRO", {{"PROVINCIA_PAIS_COD", "STR", false, 5}});
    // D is the one field not marked mandatory. It stays empty in both rows for this object and
    // must not appear among the errors.
    objetos->definir("CINCO", {{"A", "STR", true, 5}, {"B", "LNG", true, 5}, {"C", "CUR", true, 5},
                               {"D", "STR", false, 5}, {"E", "STR", true, 5}, {"F", "STR", true, 5}});
    // The code field of DECLARADO can fail in two ways, as digits of value 0 or as blanks, and
    // either gives one error with code 1, never two. The zero test is tied to the object's name:
    // "00" in OTRO passes. A negative number and an amount of one cent count as filled.
    const std::vector<CasoObligatorios> casos = {
        {"declarado vacio: codigo vacio cuenta como ceros", kDec, {},
         {{1, kDec, "NOMBRE", ""}, {1, kDec, "PROVINCIA_PAIS_COD", ""}, {1, kDec, "CLAVE_OPER", ""}}},
        {"codigo de dos ceros: un solo error", kDec,
         {{"NOMBRE", "X Y Z"}, {"CLAVE_OPER", "A"}, {"PROVINCIA_PAIS_COD", "00"}},
         {{1, kDec, "PROVINCIA_PAIS_COD", ""}}},
        {"codigo 99 y letras: pasa la prueba especial", kDec,
         {{"NOMBRE", "X Y Z"}, {"CLAVE_OPER", "A"}, {"PROVINCIA_PAIS_COD", "99FR"}}, {}},
        {"codigo de blancos: vacio para la prueba ordinaria", kDec,
         {{"NOMBRE", "X Y Z"}, {"CLAVE_OPER", "A"}, {"PROVINCIA_PAIS_COD", "  "}},
         {{1, kDec, "PROVINCIA_PAIS_COD", ""}}},
        {"codigo de provincia", kDec,
         {{"NOMBRE", "X Y Z"}, {"CLAVE_OPER", "A"}, {"PROVINCIA_PAIS_COD", "48"}}, {}},
        {"otro objeto: sin prueba especial", "OTRO", {{"PROVINCIA_PAIS_COD", "00"}}, {}},
        {"cinco vacios: cinco errores en orden", "CINCO", {{"A", " "}},
         {{1, "CINCO", "A", ""}, {1, "CINCO", "B", ""}, {1, "CINCO", "C", ""}, {1, "CINCO", "E", ""},
          {1, "CINCO", "F", ""}}},
        {"cinco llenos", "CINCO",
         {{"A", "a"}, {"B", std::int32_t(-1)}, {"C", eur("0.01")}, {"E", "e"}, {"F", "f"}}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        errores.lista.clear();
        // A new record starts without the previous row's values, so a field that the row does not
        // mention is an empty one.
        auto r = objetos->crear(c.objeto);
        for (const auto& [p, v] : c.valores)
            r->set(p, v);
        EXPECT_EQ(gv.booValidarCamposObligatorios(c.objeto, r, errores), c.esperado.empty());
        EXPECT_EQ(errores.lista, c.esperado);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The rule's answers come back through reference parameters. For booPersonaFisica and
// booNifExtranjero the returned value reports that the question could be answered, so it is true
// even for an empty or wrong id.
TEST_F(ReglasTest, ComprobarNifYClasesDePersona)
{
    struct Caso {
        QString nif;
        std::int16_t revision;
        bool correcto, juridica, fisica, extranjero;
    };
    // A NIE is both a natural person and a foreigner, so those two flags are not exclusive. The
    // test id is refused at revision 0 and accepted as a legal person at revision 1.
    const std::vector<Caso> casos = {
        {kDni, 0, true, false, true, false},
        {" " + kDni + " ", 0, true, false, true, false},
        {kNie, 0, true, false, true, true},
        {cifSociedad(), 0, true, true, false, false},
        // Well formed with a wrong letter: not valid, still a natural person's form.
        {"12345678A", 0, false, false, true, false},
        {"", 0, false, false, false, false},
        {kIdPrueba, 0, false, false, false, false},
        {kIdPrueba, 1, true, true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nif.toStdString() + " rev " + std::to_string(c.revision));
        // The flags start as true so that an expected false proves that the method wrote it.
        bool juridica = true;
        EXPECT_EQ(gv.booComprobarNif(c.nif, juridica, c.revision), c.correcto);
        EXPECT_EQ(juridica, c.juridica);
        bool fisica = true;
        EXPECT_TRUE(gv.booPersonaFisica(c.nif, fisica));
        bool extranjero = true;
        EXPECT_TRUE(gv.booNifExtranjero(c.nif, extranjero));
        // The last two questions take no revision and are answered as at revision 0, so rows of
        // revision 1 have nothing to compare them with.
        if (c.revision == 0) {
            EXPECT_EQ(fisica, c.fisica);
            EXPECT_EQ(extranjero, c.extranjero);
        }
    }
}

TEST_F(ReglasTest, CodigoDeCerosComoDigitosDeValorCero)
{
    // A party's code counts as none when it is all digits of value 0; blanks are left to the
    // ordinary mandatory test. The former test (digits, then Val) is the reference.
    const QStringList codigos = {"", "0", "00", "000", "01", "10", " 0", "0 ", "0.0", "-0", "+0", "&H0", "0e0",
                                 QString(QChar(0xFF10)), QString(QChar(0x0660)) + "0", "  "};
    for (const QString& codigo : codigos) {
        SCOPED_TRACE(codigo.toStdString());
        errores.lista.clear();
        auto r = objetos->crear(kDec);
        r->set("NOMBRE", "X Y Z");
        r->set("CLAVE_OPER", "A");
        r->set("PROVINCIA_PAIS_COD", codigo);
        // "00" is all digits with value 0 and counts as none; "01" has value 1 and passes; two
        // blanks are not digits but are empty once trimmed, so the ordinary test refuses them.
        const bool ceros = kun::booTodoDigitos(codigo) && vb::Val(codigo) == 0;
        const bool error = ceros || vb::Trim(codigo).isEmpty();
        EXPECT_EQ(gv.booValidarCamposObligatorios(kDec, r, errores), !error);
        // One error is expected whichever of the two tests refuses the code.
        const Errs esperados = error ? Errs{{1, kDec, "PROVINCIA_PAIS_COD", ""}} : Errs{};
        EXPECT_EQ(errores.lista, esperados);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Guards the reuse of an analysis between calls. If an analysis were kept by text alone, the
// answer for the test id at revision 1 could be served to a question at revision 0, or the other
// way round.
TEST_F(ReglasTest, AnalisisDeNifGuardadoResponde)
{
    // Questions on tax ids in any order and at either revision answer as a fresh analysis
    // would: the kept analysis serves only the same text at the same revision.
    const QStringList nifs = {kDni, " " + kDni, kNie, cifSociedad(), "12345678A", "", kIdPrueba, "Y1234567X"};
    // Eight ids, two revisions and two passes make 32 entries. The second pass runs backwards, so
    // an id does not meet the same predecessor twice, and revision 1 comes before 0 for each id.
    std::vector<std::pair<QString, std::int16_t>> orden;
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int i = 0; i < nifs.size(); ++i)
            for (const std::int16_t revision : {std::int16_t(1), std::int16_t(0)})
                orden.emplace_back(nifs[vuelta ? nifs.size() - 1 - i : i], revision);
    for (const auto& [nif, revision] : orden) {
        SCOPED_TRACE(nif.toStdString() + " rev " + std::to_string(revision));
        // Analyses built from scratch are the reference: one at the requested revision, and one at
        // revision 0 for the two questions that take no revision.
        eg41::clsValNIF nuevo(revision);
        nuevo.strValor(vb::Trim(nif));
        eg41::clsValNIF nuevo0(0);
        nuevo0.strValor(vb::Trim(nif));
        bool juridica = false, fisica = false, extranjero = false;
        EXPECT_EQ(gv.booComprobarNif(nif, juridica, revision), nuevo.booVal_Correcto());
        // A legal person is reported only for a valid id; the form alone is not enough. Below,
        // booPersonaFisica is compared with the form alone.
        EXPECT_EQ(juridica, nuevo.booVal_Correcto() && nuevo.booPJ());
        EXPECT_TRUE(gv.booPersonaFisica(nif, fisica));
        EXPECT_EQ(fisica, nuevo0.booPF());
        EXPECT_TRUE(gv.booNifExtranjero(nif, extranjero));
        EXPECT_EQ(extranjero, nuevo0.booPFExtranjeroConNie() || nuevo0.booPFExtranjeroConNieNoResidente()
                                  || nuevo0.booPFExtranjeroSinNie());
        // Asked again at the same revision after the revision-0 questions.
        EXPECT_EQ(gv.booComprobarNif(nif, juridica, revision), nuevo.booVal_Correcto());
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// A resident natural person needs three words (5 otherwise) and a foreigner with NIE needs two (4
// otherwise), while a legal person may have one. Words are counted, not blanks: "JUAN  GARCIA" is
// still two, and its value is reported with both blanks. Without a NIF the object decides: a
// declared party is treated as a resident person, a declarant is not.
TEST_F(ReglasTest, ValidarNombre)
{
    struct Caso {
        const char* nombre;
        QString nif, valor, objeto;
        Errs esperado;
    };
    const QString dec = "DECLARANTE";
    const std::vector<Caso> casos = {
        {"residente de dos palabras con dos blancos", kDni, "JUAN  GARCIA", dec, {{5, dec, "NOMBRE", "JUAN  GARCIA"}}},
        {"residente de tres palabras", kDni, " JUAN GARCIA LOPEZ ", dec, {}},
        {"extranjero con NIE de dos palabras", kNie, "JOHN SMITH", dec, {}},
        {"extranjero con NIE de una palabra", kNie, "JOHN", dec, {{4, dec, "NOMBRE", "JOHN"}}},
        {"persona juridica de una palabra", cifSociedad(), "ACME", dec, {}},
        {"declarado sin NIF cuenta como residente", "", "ANA PEREZ", kDec, {{5, kDec, "NOMBRE", "ANA PEREZ"}}},
        {"declarante sin NIF no es persona fisica", "", "ANA", dec, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        errores.lista.clear();
        EXPECT_EQ(gv.booValidarNombre(c.nif, c.valor, c.objeto, "NOMBRE", errores), c.esperado.empty());
        EXPECT_EQ(errores.lista, c.esperado);
    }
}

TEST_F(ReglasTest, NombreDeContactoTelefonoYTipoDeContacto)
{
    // A contact needs two words, and several blanks in a row count as one separator. The list is
    // not cleared between the three calls, so both refusals are compared together and in order.
    EXPECT_FALSE(gv.booValidarNombreContacto("ANA", "PRESENTADOR", errores));
    EXPECT_TRUE(gv.booValidarNombreContacto("ANA   PEREZ", "PRESENTADOR", errores));
    EXPECT_FALSE(gv.booValidarNombreContacto("", "DECLARANTE", errores));
    EXPECT_EQ(errores.lista, (Errs{{4, "PRESENTADOR", "NOM_CONTACTO", "ANA"}, {4, "DECLARANTE", "NOM_CONTACTO", ""}}));

    // One telephone entry with the verdict and the text that the method must leave in its
    // argument.
    struct Tel {
        QString entrada;
        bool aceptado;
        QString despues;
    };
    // Empty is accepted, and otherwise exactly nine digits are needed: eight, ten or a letter are
    // refused, while nine zeros pass.
    for (const auto& t : std::vector<Tel>{{" 944000000 ", true, "944000000"},
                                          {"", true, ""},
                                          {"000000000", true, "000000000"},
                                          {"94400000", false, "94400000"},
                                          {"94400000A", false, "94400000A"},
                                          {"9440000000", false, "9440000000"}}) {
        SCOPED_TRACE(t.entrada.toStdString());
        // A copy, because the method trims its argument in place and t is constant.
        QString tel = t.entrada;
        EXPECT_EQ(gv.booValidarTelefono(tel), t.aceptado);
        EXPECT_EQ(tel, t.despues);
    }

    errores.lista.clear();
    auto empresa = registro("PRESENTADOR", {{"NIF", cifSociedad()}, {"TIPO_CONTACTO", " p "}});
    auto persona = registro("PRESENTADOR", {{"NIF", kDni}, {"TIPO_CONTACTO", "P"}});
    // A company whose stored type is " p " is refused for "P" and accepted for "D", while a
    // natural person is accepted for "P". The method is given no error list, so registering the
    // fault is left to its caller.
    EXPECT_FALSE(gv.booValidarTipoContacto(empresa, "P", "PRESENTADOR"));
    EXPECT_TRUE(gv.booValidarTipoContacto(empresa, "D", "PRESENTADOR"));
    EXPECT_TRUE(gv.booValidarTipoContacto(persona, "P", "PRESENTADOR"));
    EXPECT_TRUE(errores.lista.empty());
}

} // namespace

// Control characters give 9100 in optional fields as well as mandatory ones, through the same call
// that checks for empty fields.
TEST_F(ReglasTest, CaracteresDeControlEnLosCampos)
{
    objetos->definir("TRES", {{"A", "STR", true, 5}, {"B", "LNG", false, 5}, {"D", "STR", false, 5}});
    // The character goes between two letters so that trimming the ends cannot remove it.
    const auto texto = [](char16_t c) { return QStringLiteral("X") + QChar(c) + QStringLiteral("Y"); };
    // The ranges are tried at their edges: 0x1F, 0x7F, 0x80 and 0x9F are refused, while 0xA0
    // passes. The error leaves the value empty, so the character is not carried into the list.
    // Errors follow the definition, not the assignment: D is set before A, yet A is reported
    // first. A field holding just a line feed gives 9100 without an additional 1.
    const std::vector<CasoObligatorios> casos = {
        {"tabulador", "TRES", {{"A", texto(u'\t')}}, {{9100, "TRES", "A", ""}}},
        {"nulo en un campo opcional", "TRES", {{"A", "a"}, {"D", texto(0)}}, {{9100, "TRES", "D", ""}}},
        {"DEL", "TRES", {{"A", "a"}, {"D", texto(0x7F)}}, {{9100, "TRES", "D", ""}}},
        {"control C1 primero", "TRES", {{"A", "a"}, {"D", texto(0x80)}}, {{9100, "TRES", "D", ""}}},
        {"control C1 ultimo", "TRES", {{"A", "a"}, {"D", texto(0x9F)}}, {{9100, "TRES", "D", ""}}},
        {"solo un control: no cuenta ademas como vacio", "TRES", {{"A", QString(QChar(u'\n'))}},
         {{9100, "TRES", "A", ""}}},
        {"dos campos, en el orden de la definicion", "TRES", {{"D", texto(u'\r')}, {"A", texto(0x1F)}},
         {{9100, "TRES", "A", ""}, {9100, "TRES", "D", ""}}},
        {"blanco duro, espacio de anchura cero, separador de linea", "TRES",
         {{"A", texto(0xA0)}, {"D", texto(0x200B) + texto(0x2028) + texto(0x20)}}, {}},
        {"en un valor que no es propiedad", "TRES", {{"A", "a"}, {"Z", texto(u'\t')}}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        errores.lista.clear();
        auto r = objetos->crear(c.objeto);
        // Z is not a property of TRES, so it has to be added as a new entry, and the rule must
        // ignore it. Note that add takes the value first and the key second, the reverse of set.
        for (const auto& [p, v] : c.valores)
            if (r->contains(p))
                r->set(p, v);
            else
                r->add(v, p);
        EXPECT_EQ(gv.booValidarCamposObligatorios(c.objeto, r, errores), c.esperado.empty());
        EXPECT_EQ(errores.lista, c.esperado);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
