// Records built from the shipped object definitions and validated by the declaration rules
// against the shipped lookup lists and error definitions: right data passes, wrong data gives
// exactly the expected (code, field) entries, and no definition is missing on the way.
#include "DataFixture.h"
#include "TestSupport.h"

#include "GestorObjetosGOBJ.h"
#include "ListaErroresGERR.h"
#include "clsGesVal347.h"
#include "clsGestorErrores.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

using Entry = std::pair<int, QString>; // code, field
using Entries = std::vector<Entry>;

// Passes every error to the error manager's list and remembers what was added and whether the
// list kept it (it refuses codes, objects and fields without definition).
class Recorder final : public gesval::ListaErrores {
public:
    // Takes shared ownership of a list made by the error manager; the adapter in m_lista does the
    // actual accepting or refusing.
    explicit Recorder(gerr::ListaErroresPtr lista) : m_lista(std::move(lista)) {}
    bool booAgregarError(std::int32_t codigo, const QString& objeto, const QString& campo,
                         const QString& valor) override
    {
        // The real list decides first and its answer goes back to the caller, so the rules run
        // exactly as they would without the recorder in between.
        const bool kept = m_lista.booAgregarError(codigo, objeto, campo, valor);
        // Recorded whether or not the list kept it, so a refused error still counts in the
        // comparison with the expected entries.
        entries.emplace_back(codigo, campo);
        // A refusal reads like "DECLARADO.NIF 20": object, field, then the code.
        if (!kept)
            refused.push_back(objeto + "." + campo + " " + QString::number(codigo));
        return kept;
    }
    // In the order the rules added them, repeats included; expectEntries compares that order too.
    Entries entries;
    QStringList refused;

private:
    gesval::ListaErroresGERR m_lista;
};

// The boxes shown so far, for failure messages.
std::string shownBoxesRules()
{
    // Gives "title: text" for each box, joined by " | ", and an empty string when no box was
    // shown.
    QStringList out;
    for (const auto& b : kvtest::boxes().boxes())
        out << b.title + ": " + b.text;
    return out.join(" | ").toStdString();
}

// The arguments of booAgregarLista that differ from list to list; the two text columns and the
// order column are the same for all and are written at the call.
struct ListLoad {
    const char* name;
    const char* table;
    const char* code;
    // True only for PROVINCIAS. SITUACION stays false although the rental records hold that value
    // as an integer.
    bool numeric;
    // True only for TIPO_VIA, which is also the one list whose code column is not CODIGO.
    bool byOrder;
};

// Each test gets a new fixture and so loads all definitions again; nothing a rule changes in them
// can reach another test. Lists, objects and errors come from the same built database.
class RulesOnShippedData : public ::testing::Test {
protected:
    // The rules come last because they are initialised with the objects and lists loaded before
    // them. A failed ASSERT here ends the setup, and GoogleTest then skips the test body.
    void SetUp() override
    {
        const QString read = datatest::builtDatabase("TERCIOR10.MDB");
        ASSERT_TRUE(m_almacen.booConectar(read, false, true));
        const ListLoad lists[] = {
            {"MESES", "LISTA_MESES", "CODIGO", false, false},
            {"SIGLAS", "LISTA_SIGLAS", "CODIGO", false, false},
            {"TIPO_VIA", "LISTA_TIPO_VIA", "TVIAN", false, true},
            {"PROVINCIAS", "LISTA_PROVINCIAS", "CODIGO", true, false},
            {"PROV_SITUACION_2", "LISTA_PROV_SIT_INM_2", "CODIGO", false, false},
            {"ERRORES", "LISTA_ERRORES", "CODIGO", false, false},
            {"CLAVEOPERACION", "LISTA_CLAVEOPERACION", "CODIGO", false, false},
            {"PAISES", "LISTA_PAISES", "CODIGO", false, false},
            {"NIFSENTIDADES", "LISTA_NIFS_ENTIDADES", "CODIGO", false, false},
            {"SITUACION", "LISTA_SITUACION", "CODIGO", false, false},
        };
        // Every list goes into the same m_listas collection. The streamed text is only built on
        // failure, so shownBoxesRules() then reports the boxes of the call that failed.
        for (const auto& l : lists)
            ASSERT_TRUE(m_almacen.booAgregarLista(l.name, l.code, l.numeric, "TXT_CAS", "TXT_EUS", "CODIGO",
                                                  l.table, *m_listas, l.byOrder)) << l.name << shownBoxesRules();
        // Read over the connection opened above, so booConectar must have succeeded first.
        ASSERT_TRUE(m_objetos->booCargarGestorObjetos(m_almacen.Dtb(), "OBJETOS")) << shownBoxesRules();
        // Unlike the object manager, the error manager is given the database path and the table
        // names instead of the open connection; all of them are set before booInicializar.
        m_errores->setStrBDL(read);
        m_errores->setStrTablaErrores("LISTA_ERRORES");
        m_errores->setStrTablaMaestroObjetos("MAESTRO_OBJETOS");
        m_errores->setStrTablaObjetos("OBJETOS");
        ASSERT_TRUE(m_errores->booInicializar()) << shownBoxesRules();
        // The adapter wraps the same m_objetos that record() builds instances from, so rules and
        // test records share one set of definitions.
        ASSERT_TRUE(m_reglas.booInicializar(std::make_shared<gesval::GestorObjetosGOBJ>(m_objetos), m_listas,
                                            "PRESENTADOR", "DECLARANTE", "DECLARADO", "ARRENDAMIENTO", "OTROS",
                                            "TITULO")) << shownBoxesRules();
        // A box shown while loading fails the setup even when every call returned true; the tests
        // can then treat any later box as their own.
        ASSERT_TRUE(kvtest::boxes().boxes().empty()) << shownBoxesRules();
    }

    // A fresh instance of the object with its defaults, then the given values.
    kv::CollectionPtr record(const QString& object, const std::map<QString, kv::Variant>& values)
    {
        auto inst = kv::Collection::create();
        // Has to come before the assignments, which overwrite the defaults it creates; properties
        // not named in values keep those defaults.
        m_objetos->booCrearObjeto(object, inst);
        // The map hands out its properties in key order, not in the order written in the test, so
        // CLAVE_OPER is assigned before NIF however the literal lists them.
        for (const auto& [property, value] : values)
            m_objetos->AsignarValor(object, property, value, inst);
        return inst;
    }

    // The text must parse as an amount, since the result is dereferenced directly. Writing amounts
    // as text keeps a value such as 1000000000000.01 from being a floating-point literal first.
    static kv::Variant amount(const char* text) { return kv::Variant(*kv::Currency::parse(text)); }

    // Without arguments this is a filer the rules accept; an entry in changes replaces the value
    // of the same property or adds a new one.
    kv::CollectionPtr filer(const std::map<QString, kv::Variant>& changes = {})
    {
        // The case "the filer itself" in DeclaredParty repeats this NIF, so the two must be
        // changed together.
        std::map<QString, kv::Variant> v{{"NIF", "A48001234"}, {"NOMBRE", "EMPRESA UNO SA"},
                                         {"NOM_CONTACTO", "LOPEZ ARANA ANE"}, {"TEL_CONTACTO", "944000000"},
                                         {"NOMBRE_REP", "GARCIA LOPEZ ANA"}, {"CARGO_REP", "ADMINISTRADORA"}};
        for (const auto& [k, x] : changes)
            v[k] = x;
        return record("DECLARANTE", v);
    }

    // Each list starts empty and takes its definitions from the initialised m_errores, so entries
    // never carry over from one validation to the next.
    Recorder newList() { return Recorder(m_errores->objCrearListaErrores()); }

    gbd::clsInterfazAlmacDAO36 m_almacen;
    // Filled by booAgregarLista and then handed to the rules as the same shared collection.
    kv::CollectionPtr m_listas = kv::Collection::create();
    // Shared with the rules through their adapter, hence a shared pointer and not a plain member.
    std::shared_ptr<gobj::clsgestorObjetos> m_objetos = std::make_shared<gobj::clsgestorObjetos>();
    std::shared_ptr<gerr::clsGestorErrores> m_errores = std::make_shared<gerr::clsGestorErrores>();
    gesval::clsGesVal347 m_reglas;
};

// One row of a table-driven test: changes are laid over a record that passes, and expected lists
// the entries in the order the rules raise them. An empty expected means the record must pass.
struct Case {
    const char* name;
    std::map<QString, kv::Variant> changes;
    Entries expected;
};

// "code FIELD" texts, so a failure prints readably.
std::vector<std::string> texts(const Entries& entries)
{
    // {24, "CLAVE_OPER"} becomes "24 CLAVE_OPER".
    std::vector<std::string> out;
    for (const auto& [code, field] : entries)
        out.push_back(std::to_string(code) + " " + field.toStdString());
    return out;
}

// The validation call is written as the last argument and so has finished before this body runs;
// list is a reference and already holds the entries that call added.
void expectEntries(const Recorder& list, const Entries& expected, bool result)
{
    // Compares whole sequences, so a missing, extra, repeated or reordered entry fails.
    EXPECT_EQ(texts(list.entries), texts(expected));
    // The rule's return value must agree with its entries: true only when no error is expected,
    // false as soon as there is one.
    EXPECT_EQ(result, expected.empty());
    // A refused entry means a code, object or field the rules use has no definition in the shipped
    // data.
    EXPECT_TRUE(list.refused.isEmpty()) << list.refused.join(", ").toStdString();
    EXPECT_TRUE(kvtest::boxes().boxes().empty()) << shownBoxesRules();
}

} // namespace

TEST_F(RulesOnShippedData, DeclaredParty)
{
    // The base that every case starts from. The province code has three trailing spaces, so "right
    // data" also shows that a code padded to five characters is accepted.
    const std::map<QString, kv::Variant> right{
        {"NIF", "12345678Z"}, {"NOMBRE", "GARCIA LOPEZ ANA"}, {"PROVINCIA_PAIS_COD", "48   "},
        {"PROVINCIA_PAIS", "ORVALIA"}, {"CLAVE_OPER", "A"}, {"IMPORTE_OPER", amount("5000.00")}};
    // Cases that change two properties need both: cash of 6500.00 goes with key B beside the
    // unchanged amount of 5000.00, and a country code goes with its own name. One change can raise
    // several entries: code "00" gives 1 and then 7 on the same field, and year 2009 under key A
    // gives 54, 59 and 58 in that order. "ORVAL" is accepted for province 48, while "MADRID" gives
    // 7.
    const Case cases[] = {
        {"right data", {}, {}},
        {"abroad", {{"PROVINCIA_PAIS_COD", "99FR"}, {"PROVINCIA_PAIS", "FRANCIA"}}, {}},
        {"province name typed short", {{"PROVINCIA_PAIS", "ORVAL"}}, {}},
        {"sales with cash", {{"CLAVE_OPER", "B"}, {"IMPORTE_METALICO", amount("6500.00")}}, {{55, "IMPORTE_METALICO"}}},
        {"no key", {{"CLAVE_OPER", ""}}, {{1, "CLAVE_OPER"}}},
        {"unknown key", {{"CLAVE_OPER", "H"}}, {{7, "CLAVE_OPER"}}},
        {"no name", {{"NOMBRE", ""}}, {{1, "NOMBRE"}}},
        {"resident name of two words", {{"NOMBRE", "GARCIA ANA"}}, {{5, "NOMBRE"}}},
        {"province 00", {{"PROVINCIA_PAIS_COD", "00"}}, {{1, "PROVINCIA_PAIS_COD"}, {7, "PROVINCIA_PAIS_COD"}}},
        {"name of another province", {{"PROVINCIA_PAIS", "MADRID"}}, {{7, "PROVINCIA_PAIS"}}},
        {"unknown country", {{"PROVINCIA_PAIS_COD", "99XX"}, {"PROVINCIA_PAIS", "X"}}, {{7, "PROVINCIA_PAIS_COD"}}},
        {"zero amount", {{"IMPORTE_OPER", amount("0")}}, {{1, "IMPORTE_OPER"}}},
        {"amount above the ceiling", {{"IMPORTE_OPER", amount("1000000000000.01")}}, {{49, "IMPORTE_OPER"}}},
        {"operation type", {{"TIPO_OPER", "X"}}, {{7, "TIPO_OPER"}}},
        {"accrual year with key A", {{"EJ_DEVENGO", std::int32_t(2009)}},
         {{54, "EJ_DEVENGO"}, {59, "IMPORTE_OPER"}, {58, "EJ_DEVENGO"}}},
        {"key D for a company not listed", {{"CLAVE_OPER", "D"}}, {{24, "CLAVE_OPER"}}},
        {"the filer itself", {{"NIF", "A48001234"}}, {{20, "NIF"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The box store outlives a case, so a box left by one case would otherwise fail the box
        // check of all the following ones.
        kvtest::boxes().clear();
        // A copy per case, so changes do not add up over the loop.
        std::map<QString, kv::Variant> values = right;
        for (const auto& [k, v] : c.changes)
            values[k] = v;
        Recorder list = newList();
        // Both records are built anew for each case, so anything a rule wrote into them is gone
        // before the next one.
        const bool ok = m_reglas.booValidarDeclarado(record("DECLARADO", values), filer(), false, "C", 0, list);
        expectEntries(list, c.expected, ok);
    }
}

TEST_F(RulesOnShippedData, FilerSubmitterAndRental)
{
    {
        // Each part has its own block, so its trace label ends with it and does not show up in
        // failures of the next part.
        SCOPED_TRACE("filer");
        Recorder right = newList();
        expectEntries(right, {}, m_reglas.booValidarDeclarante(filer(), "C", 0, right));
        Recorder noPhone = newList();
        // The empty text replaces "944000000" through filer's changes; a phone number that is
        // present but empty counts as missing.
        expectEntries(noPhone, {{1, "TEL_CONTACTO"}},
                      m_reglas.booValidarDeclarante(filer({{"TEL_CONTACTO", ""}}), "C", 0, noPhone));
    }
    {
        SCOPED_TRACE("submitter");
        // PROVINCIA_COD is an integer here, while the declared party holds its PROVINCIA_PAIS_COD
        // as text.
        const std::map<QString, kv::Variant> v{
            {"NIF", "A48001234"}, {"NOMBRE", "EMPRESA UNO SA"}, {"SIGLAS", "CL"}, {"VIA", "MAYOR"},
            {"MUNICIPIO", "ORVALIA"}, {"PROVINCIA", "ORVALIA"}, {"PROVINCIA_COD", std::int32_t(48)},
            {"CP", "48001"}, {"TIPO_CONTACTO", "O"}, {"NOM_CONTACTO", "LOPEZ ARANA ANE"},
            {"TEL_CONTACTO", "944000000"}, {"NOMBRE_REP", "GARCIA LOPEZ ANA"}, {"CARGO_REP", "ADMINISTRADORA"}};
        Recorder right = newList();
        expectEntries(right, {}, m_reglas.booValidarPresentador(record("PRESENTADOR", v), "C", right));
        // Both changes go into one record, which shows that validation carries on after the first
        // error: "XX" gives 7, then the four-digit postal code gives 10.
        auto wrong = v;
        wrong["SIGLAS"] = "XX";
        wrong["CP"] = "0100";
        Recorder bad = newList();
        expectEntries(bad, {{7, "SIGLAS"}, {10, "CP"}}, m_reglas.booValidarPresentador(record("PRESENTADOR", wrong), "C", bad));
    }
    {
        SCOPED_TRACE("rental");
        const std::map<QString, kv::Variant> v{
            {"IMPORTE_OPER", amount("1200.00")}, {"SITUACION", std::int32_t(2)},
            {"REFERENCIA_CAT", "1234567AB1234C0001DE"}, {"TIPO_VIA", "CALLE"}, {"VIA", "MAYOR"},
            {"PROVINCIA", "ORVALIA"}, {"PROVINCIA_COD", std::int32_t(48)}, {"MUNICIPIO", "ORVALIA"},
            {"CP", "48001"}};
        // Only the defaults, built once for all rental cases; the expected entries all lie on
        // fields of the rental.
        const auto party = record("DECLARADO", {});
        // The situation is judged together with the province: 1 with province 48 gives 23, 2 with
        // province 28 gives 22. The second case changes name, code and postal code together, so 22
        // remains the only entry. Situation 5 gives just 7, with no province error on top. "calle"
        // fails where "CALLE" passes, so the street type is matched by case.
        const Case cases[] = {
            {"right data", {}, {}},
            {"situation 1 in a province with its own cadastre", {{"SITUACION", std::int32_t(1)}}, {{23, "PROVINCIA"}}},
            {"situation 2 elsewhere", {{"PROVINCIA", "MADRID"}, {"PROVINCIA_COD", std::int32_t(28)}, {"CP", "28001"}},
             {{22, "PROVINCIA"}}},
            {"unknown situation", {{"SITUACION", std::int32_t(5)}}, {{7, "SITUACION"}}},
            {"street type in lower case", {{"TIPO_VIA", "calle"}}, {{7, "TIPO_VIA"}}},
            {"no amount", {{"IMPORTE_OPER", amount("0")}}, {{1, "IMPORTE_OPER"}}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            kvtest::boxes().clear();
            auto values = v;
            for (const auto& [k, x] : c.changes)
                values[k] = x;
            Recorder list = newList();
            expectEntries(list, c.expected,
                          m_reglas.booValidarArrendamiento(record("ARRENDAMIENTO", values), party, "C", list));
        }
    }
}

// Every code the rules raise, added on the field the rules add it on, reads in the error box as
// "Campo: " + the field's description + line break + the error's text, in both languages.
TEST_F(RulesOnShippedData, EveryRuleErrorShowsItsFieldAndTextInBothLanguages)
{
    // A code with one object and field it is raised on; both names are also used as keys into the
    // OBJETOS table below.
    struct Raised {
        int code;
        const char* object;
        const char* field;
    };
    // Each code stands here once, on one of its fields: 7 is checked on TIPO_VIA although other
    // tests also expect it on SIGLAS or CLAVE_OPER. The table is kept by hand, so a new rule code
    // needs a row of its own.
    const Raised raised[] = {
        {0, "DECLARADO", "NOMBRE"},          {1, "PRESENTADOR", "TEL_CONTACTO"},
        {3, "DECLARANTE", "NIF"},            {4, "DECLARADO", "NOMBRE"},
        {5, "DECLARADO", "NOMBRE"},          {6, "DECLARADO", "NIF_REP"},
        {7, "ARRENDAMIENTO", "TIPO_VIA"},    {8, "DECLARANTE", "NIF_REP"},
        {9, "PRESENTADOR", "CP"},            {10, "ARRENDAMIENTO", "CP"},
        {11, "PRESENTADOR", "NOM_CONTACTO"}, {12, "PRESENTADOR", "NOM_CONTACTO"},
        {13, "DECLARADO", "NIF"},            {15, "ARRENDAMIENTO", "MUNICIPIO_COD"},
        {16, "PRESENTADOR", "NOMBRE_REP"},   {18, "DECLARANTE", "NOM_CONTACTO"},
        {19, "DECLARANTE", "NOM_CONTACTO"},  {20, "DECLARADO", "NIF"},
        {21, "ARRENDAMIENTO", "SITUACION"},  {22, "ARRENDAMIENTO", "PROVINCIA"},
        {23, "ARRENDAMIENTO", "PROVINCIA"},  {24, "DECLARADO", "CLAVE_OPER"},
        {27, "DECLARADO", "IMPORTE_OPER"},   {28, "DECLARADO", "CLAVE_OPER"},
        {30, "DECLARADO", "EJ_DEVENGO"},     {31, "OTROS", "TOT_DECLARANTES"},
        {32, "OTROS", "TOT_DECLARADOS"},     {34, "OTROS", "IMP_OPER_DEC"},
        {36, "OTROS", "IMP_OPER_ARREN"},     {37, "DECLARANTE", "NOMBRE_REP"},
        {40, "DECLARADO", "PROVINCIA_PAIS_COD"}, {41, "DECLARADO", "NIF_REP"},
        {42, "DECLARADO", "NIF_REP"},        {44, "OTROS", "IMP_OPER_DEC"},
        {45, "OTROS", "IMP_OPER_ARREN"},     {47, "PRESENTADOR", "CARGO_REP"},
        {48, "DECLARANTE", "CARGO_REP"},     {49, "DECLARADO", "IMPORTE_OPER"},
        {50, "DECLARANTE", "NOMBRE_REP"},    {52, "DECLARADO", "IMPORTE_METALICO"},
        {53, "DECLARADO", "IMPORTE_INMU_IVA"}, {54, "DECLARADO", "EJ_DEVENGO"},
        {55, "DECLARADO", "IMPORTE_METALICO"}, {56, "DECLARADO", "IMPORTE_INMU_IVA"},
        {57, "DECLARADO", "IMPORTE_INMU_IVA"}, {58, "DECLARADO", "EJ_DEVENGO"},
        {59, "DECLARADO", "IMPORTE_OPER"},   {61, "DECLARADO", "IMPORTE_METALICO"},
        {66, "DECLARADO", "IMPORTE_OPER"},   {90, "DECLARANTE", "NIF_REP"},
        {92, "DECLARANTE", "NIF_REP"},       {93, "DECLARADO", "EJ_DEVENGO"},
    };
    // The expected texts are read straight from the tables, not through the managers under test,
    // so both sides of the comparison come by different ways.
    datatest::Db db(datatest::builtDatabase("TERCIOR10.MDB"));
    for (const Raised& r : raised) {
        SCOPED_TRACE(std::to_string(r.code) + " " + r.object + "." + r.field);
        kvtest::boxes().clear();
        // A new list per row, because the message asked for below is that of the first error in
        // the list.
        gerr::ListaErroresPtr lista = m_errores->objCrearListaErrores();
        // The argument order differs from the one Recorder has: here the field comes fourth, after
        // a 0, and not third.
        ASSERT_TRUE(lista->booAgregarError(r.code, r.object, 0, r.field)) << shownBoxesRules();
        const auto field = db.rows(QStringLiteral("SELECT DES_CAS, DES_EUS FROM OBJETOS WHERE OBJETO = '%1'"
                                                  " AND CAMPO = '%2'").arg(r.object, r.field));
        const auto error = db.rows(QStringLiteral("SELECT TXT_CAS, TXT_EUS FROM LISTA_ERRORES WHERE CODIGO = %1")
                                       .arg(r.code));
        // No row means a missing definition and two mean an ambiguous one; the check also guards
        // the front() calls below.
        ASSERT_EQ(field.size(), 1u);
        ASSERT_EQ(error.size(), 1u);
        // Index 0 is the Spanish column and index 1 the Basque one, as ordered in both SELECTs.
        // The line break is a lone "\r".
        EXPECT_EQ(lista->strMensajePrimerError(m_errores, "C"),
                  "Campo: " + field.front()[0] + "\r" + error.front()[0]);
        // The same list answers in the second language without the error being added again, so the
        // text is chosen when the message is asked for.
        EXPECT_EQ(lista->strMensajePrimerError(m_errores, "E"),
                  "Eremua: " + field.front()[1] + "\r" + error.front()[1]);
        EXPECT_TRUE(kvtest::boxes().boxes().empty()) << shownBoxesRules();
    }
}
