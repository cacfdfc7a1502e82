// The rules bound to the program's object manager and error lists, on a fixture database.
#include "GestorObjetosGOBJ.h"
#include "ListaErroresGERR.h"
#include "../ReglasFixture.h"

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"

#include <gtest/gtest.h>

using namespace reglas;

namespace {

// Binds the rules to the object manager and the error list loaded from one database file. SetUp
// builds that file, instancia() makes records from the loaded definitions, and registrados() reads
// back what the rules wrote. GoogleTest makes a new fixture object for each test, so no list or
// manager carries over.
class EnlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QByteArray sql = kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/enlace/fixtures/reglas.sql"));
        ASSERT_FALSE(sql.isEmpty());
        const QString ruta = dir.file(QStringLiteral("TERCIOR10.MDB"));
        {
            // The inner scope closes and releases the creating connection before the same file is
            // opened again below.
            auto db = dao::Database::create(ruta);
            db->executeScript(kvtest::tablaObjetos());
            db->executeScript(QString::fromUtf8(sql));
            db->close();
        }
        auto db = dao::Database::open(ruta, false, true);
        // The definitions must be in the manager before db is closed: the tests create their
        // records after that.
        ASSERT_TRUE(objetos->booCargarGestorObjetos(db, QStringLiteral("OBJETOS")));
        db->close();
        auto gestorErrores = std::make_shared<gerr::clsGestorErrores>();
        // booInicializar() takes no arguments, so the path and the three table names have to be
        // set before it is called.
        gestorErrores->setStrBDL(ruta);
        gestorErrores->setStrTablaErrores(QStringLiteral("LISTA_ERRORES"));
        gestorErrores->setStrTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
        gestorErrores->setStrTablaObjetos(QStringLiteral("OBJETOS"));
        ASSERT_TRUE(gestorErrores->booInicializar());
        lista = gestorErrores->objCrearListaErrores();
        ASSERT_TRUE(lista);
        // The adapter shares the pointer held in objetos, so the rules and instancia() work from
        // the same definitions.
        ASSERT_TRUE(gv.booInicializar(std::make_shared<gesval::GestorObjetosGOBJ>(objetos), listasPrueba(),
                                      "PRESENTADOR", "DECLARANTE", "DECLARADO", "ARRENDAMIENTO", "OTROS", "Titulo"));
        // Starting from zero boxes lets each test count its own.
        ASSERT_EQ(kvtest::boxes().count(), 0);
    }

    // Values go through the manager's AsignarValor, not a plain set on the collection, so the
    // program's own assignment takes part in the test. The check is an EXPECT because GoogleTest's
    // ASSERT macros need a function returning void.
    kv::CollectionPtr instancia(const QString& objeto, std::initializer_list<std::pair<QString, kv::Variant>> valores)
    {
        auto r = kv::Collection::create();
        EXPECT_TRUE(objetos->booCrearObjeto(objeto, r));
        for (const auto& [p, v] : valores)
            objetos->AsignarValor(objeto, p, v, r);
        return r;
    }

    // The registered errors as (code, object, field, value).
    Errs registrados() const
    {
        // The order of registration is kept, so comparing with an Errs value also checks the order
        // in which the rules ran.
        Errs r;
        for (const kv::Variant& v : *lista->colErrores()) {
            const auto e = v.toObjectAs<gerr::clsRegError>();
            r.push_back({e->lngCodigo, e->strObjeto, e->objCampo->strNombre, e->objCampo->strValor});
        }
        return r;
    }

    // Declared first and so destroyed last: the directory object outlives the managers loaded from
    // the file in it.
    kvtest::TempDir dir;
    std::shared_ptr<gobj::clsgestorObjetos> objetos = std::make_shared<gobj::clsgestorObjetos>();
    gerr::ListaErroresPtr lista;
    gesval::clsGesVal347 gv;
};

// 12345678 leaves 14 on division by 23, which calls for the letter Z, so the final A gives code 3.
// The id still has a natural person's form, so the two-word name gives 5, and the unset amount
// gives 1.
TEST_F(EnlaceTest, DeclaradoConElGestorYLaListaDelPrograma)
{
    auto declarante = instancia("DECLARANTE", {{"NIF", cifSociedad()}, {"NOMBRE", "ACME SL"}});
    auto declarado = instancia("DECLARADO", {{"NIF", "12345678A"}, {"NOMBRE", "perez ana"},
                                             {"PROVINCIA_PAIS_COD", "48"}, {"PROVINCIA_PAIS", "VIZCAYA"},
                                             {"CLAVE_OPER", "A"}, {"TIPO_OPER", "N"}});
    gesval::ListaErroresGERR errores(lista);
    EXPECT_FALSE(gv.booValidarDeclarado(declarado, declarante, false, "C", 0, errores));
    EXPECT_EQ(registrados(), (Errs{{3, "DECLARADO", "NIF", "12345678A"},
                                   {5, "DECLARADO", "NOMBRE", "PEREZ ANA"},
                                   {1, "DECLARADO", "IMPORTE_OPER", ""}}));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// Both parties carry the same tax id, which is code 20. The fixture's tables do not define it, so
// the list stays empty while the rule returns false: the result cannot be deduced from the list.
TEST_F(EnlaceTest, UnCodigoSinDefinicionNoSeRegistraPeroCuentaComoFalta)
{
    const QString cif = cifSociedad();
    auto declarante = instancia("DECLARANTE", {{"NIF", cif}, {"NOMBRE", "ACME SL"}});
    auto declarado = instancia("DECLARADO", {{"NIF", cif}, {"NOMBRE", "OTRA SA"}, {"PROVINCIA_PAIS_COD", "48"},
                                             {"PROVINCIA_PAIS", "VIZCAYA"}, {"CLAVE_OPER", "A"},
                                             {"TIPO_OPER", "N"}, {"IMPORTE_OPER", eur("5000")}});
    gesval::ListaErroresGERR errores(lista);
    EXPECT_FALSE(gv.booValidarDeclarado(declarado, declarante, false, "C", 0, errores));
    EXPECT_TRUE(registrados().empty());
    EXPECT_EQ(kvtest::boxes().count(), 1); // the error manager's own box for the unknown code 20
}

TEST_F(EnlaceTest, TopeSegunLaLongitudDeLaDefinicion)
{
    // The first amount is one cent above the 15-digit limit. The second is tiny, yet it is refused
    // because its definition yields no limit.
    auto otros = instancia("OTROS", {{"IMP_OPER_DEC", eur("10000000000000")}, {"IMP_OPER_ARREN", eur("0.01")}});
    gesval::ListaErroresGERR errores(lista);
    QString idioma = "C";
    bool existeArren = true;
    EXPECT_FALSE(gv.booValidarTotalesDec(otros, idioma, existeArren, errores));
    // NUM 15 gives 9,999,999,999,999.99; NUM 2 gives no limit at all (a box, and the code).
    EXPECT_EQ(registrados(), (Errs{{44, "OTROS", "IMP_OPER_DEC", "10000000000000"},
                                   {45, "OTROS", "IMP_OPER_ARREN", "0,01"}}));
    // ASSERT stops the test here if there is no box, before last() is asked for one.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, "Validar Tope de Importe");
}

} // namespace
