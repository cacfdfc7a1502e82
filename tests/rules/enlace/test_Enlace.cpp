// The rules bound to the program's object manager and error lists, on a fixture database.
#include "GestorObjetosGOBJ.h"
#include "ListaErroresGERR.h"
#include "../ReglasFixture.h"

#include "DaoDatabase.h"
#include "TestSupport.h"
#include "clsGestorErrores.h"
#include "clsListaErrores.h"
#include "clsgestorObjetos.h"
#include "core/vb.h"

#include <gtest/gtest.h>

using namespace reglas;

namespace {

class EnlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QByteArray sql = kvtest::readAll(kvtest::sourceDir() + QStringLiteral("/enlace/fixtures/reglas.sql"));
        ASSERT_FALSE(sql.isEmpty());
        const QString ruta = dir.file(QStringLiteral("TERCIOR10.MDB"));
        {
            auto db = dao::Database::create(ruta);
            db->executeScript(kvtest::tablaObjetos());
            db->executeScript(QString::fromUtf8(sql));
            db->close();
        }
        auto db = dao::Database::open(ruta, false, true);
        ASSERT_TRUE(objetos->booCargarGestorObjetos(db, QStringLiteral("OBJETOS")));
        db->close();
        auto gestorErrores = std::make_shared<gerr::clsGestorErrores>();
        gestorErrores->setStrBDL(ruta);
        gestorErrores->setStrTablaErrores(QStringLiteral("LISTA_ERRORES"));
        gestorErrores->setStrTablaMaestroObjetos(QStringLiteral("MAESTRO_OBJETOS"));
        gestorErrores->setStrTablaObjetos(QStringLiteral("OBJETOS"));
        ASSERT_TRUE(gestorErrores->booInicializar());
        lista = gestorErrores->objCrearListaErrores();
        ASSERT_TRUE(lista);
        ASSERT_TRUE(gv.booInicializar(std::make_shared<gesval::GestorObjetosGOBJ>(objetos), listasPrueba(),
                                      "PRESENTADOR", "DECLARANTE", "DECLARADO", "ARRENDAMIENTO", "OTROS", "Titulo"));
        ASSERT_EQ(kvtest::boxes().count(), 0);
    }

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
        Errs r;
        for (const kv::Variant& v : *lista->colErrores()) {
            const auto e = v.toObjectAs<gerr::clsRegError>();
            r.push_back({e->lngCodigo, e->strObjeto, e->objCampo->strNombre, e->objCampo->strValor});
        }
        return r;
    }

    kvtest::TempDir dir;
    std::shared_ptr<gobj::clsgestorObjetos> objetos = std::make_shared<gobj::clsgestorObjetos>();
    gerr::ListaErroresPtr lista;
    gesval::clsGesVal347 gv;
};

TEST_F(EnlaceTest, DeclaradoConElGestorYLaListaDelPrograma)
{
    auto declarante = instancia("DECLARANTE", {{"NIF", cifSociedad()}, {"NOMBRE", "ACME SL"}});
    auto declarado = instancia("DECLARADO", {{"NIF", "12345678A"}, {"NOMBRE", "perez ana"},
                                             {"PROVINCIA_PAIS_COD", "48"}, {"PROVINCIA_PAIS", "ORVANIA"},
                                             {"CLAVE_OPER", "A"}, {"TIPO_OPER", "N"}});
    gesval::ListaErroresGERR errores(lista);
    EXPECT_FALSE(gv.booValidarDeclarado(declarado, declarante, false, "C", 0, errores));
    EXPECT_EQ(registrados(), (Errs{{3, "DECLARADO", "NIF", "12345678A"},
                                   {5, "DECLARADO", "NOMBRE", "PEREZ ANA"},
                                   {1, "DECLARADO", "IMPORTE_OPER", ""}}));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(EnlaceTest, UnCodigoSinDefinicionNoSeRegistraPeroCuentaComoFalta)
{
    const QString cif = cifSociedad();
    auto declarante = instancia("DECLARANTE", {{"NIF", cif}, {"NOMBRE", "ACME SL"}});
    auto declarado = instancia("DECLARADO", {{"NIF", cif}, {"NOMBRE", "OTRA SA"}, {"PROVINCIA_PAIS_COD", "48"},
                                             {"PROVINCIA_PAIS", "ORVANIA"}, {"CLAVE_OPER", "A"},
                                             {"TIPO_OPER", "N"}, {"IMPORTE_OPER", eur("5000")}});
    gesval::ListaErroresGERR errores(lista);
    EXPECT_FALSE(gv.booValidarDeclarado(declarado, declarante, false, "C", 0, errores));
    EXPECT_TRUE(registrados().empty());
    EXPECT_EQ(kvtest::boxes().count(), 1); // the error manager's own box for the unknown code 20
}

TEST_F(EnlaceTest, TopeSegunLaLongitudDeLaDefinicion)
{
    auto otros = instancia("OTROS", {{"IMP_OPER_DEC", eur("10000000000000")}, {"IMP_OPER_ARREN", eur("0.01")}});
    gesval::ListaErroresGERR errores(lista);
    QString idioma = "C";
    bool existeArren = true;
    EXPECT_FALSE(gv.booValidarTotalesDec(otros, idioma, existeArren, errores));
    // NUM 15 gives 9,999,999,999,999.99; NUM 2 gives no limit at all (a box, and the code).
    EXPECT_EQ(registrados(), (Errs{{44, "OTROS", "IMP_OPER_DEC", "10000000000000"},
                                   {45, "OTROS", "IMP_OPER_ARREN", "0,01"}}));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, "Validar Tope de Importe");
}

} // namespace

namespace {

// What one call left: its answer, the variable it filled and the boxes it showed.
struct Efecto {
    bool respuesta = false;
    kv::Variant valor;
    QStringList cajas;
    friend bool operator==(const Efecto&, const Efecto&) = default;
};
void PrintTo(const Efecto& e, std::ostream* os)
{
    *os << (e.respuesta ? "true" : "false") << " / " << qPrintable(vb::CStr(e.valor)) << " / ["
        << qPrintable(e.cajas.join(QStringLiteral(" | "))) << "]";
}

template <class Llamada>
Efecto efecto(Llamada llamada, kv::Variant valor = {})
{
    kvtest::boxes().clear();
    Efecto e;
    e.valor = std::move(valor);
    e.respuesta = llamada(e.valor);
    for (const auto& b : kvtest::boxes().boxes())
        e.cajas << b.title + QStringLiteral(": ") + b.text;
    kvtest::boxes().clear();
    return e;
}

// The binding without its kept list: every call goes to the manager, as before the list existed.
class EnlaceSinLista final : public gesval::GestorObjetos {
public:
    explicit EnlaceSinLista(std::shared_ptr<gobj::clsgestorObjetos> g)
        : m_g(std::move(g))
    {
    }
    bool RecuperarValor(const QString& o, const QString& p, kv::Variant& v, const kv::CollectionPtr& i) override
    {
        return m_g->RecuperarValor(o, p, v, i);
    }
    bool booErrorDatoObligatorio(const QString& o, const QString& p, const kv::CollectionPtr& i) override
    {
        return m_g->booErrorDatoObligatorio(o, p, i);
    }
    void ObtenerListaPropiedades(const QString& o, const kv::CollectionPtr& l) override { m_g->ObtenerListaPropiedades(o, l); }
    std::int32_t lngNumero(const QString& o, const QString& p) override { return m_g->lngNumero(o, p); }

private:
    std::shared_ptr<gobj::clsgestorObjetos> m_g;
};

class ListaPropiedadesTest : public EnlaceTest {
protected:
    // A read through the manager and through the binding (twice: building the list, then using
    // it) must leave the same effects.
    void leerIgual(const QString& objeto, const QString& propiedad, const kv::Variant& variable,
                   const kv::CollectionPtr& instancia)
    {
        SCOPED_TRACE(qPrintable(objeto + QLatin1Char('.') + propiedad));
        const Efecto esperado = efecto(
            [&](kv::Variant& v) { return objetos->RecuperarValor(objeto, propiedad, v, instancia); }, variable);
        for (int vez = 0; vez < 2; ++vez)
            EXPECT_EQ(efecto([&](kv::Variant& v) { return enlace.RecuperarValor(objeto, propiedad, v, instancia); },
                          variable),
                      esperado);
    }
    void obligatorioIgual(const QString& objeto, const QString& propiedad, const kv::CollectionPtr& instancia)
    {
        SCOPED_TRACE(qPrintable(objeto + QLatin1Char('.') + propiedad));
        const Efecto esperado
            = efecto([&](kv::Variant&) { return objetos->booErrorDatoObligatorio(objeto, propiedad, instancia); });
        for (int vez = 0; vez < 2; ++vez)
            EXPECT_EQ(
                efecto([&](kv::Variant&) { return enlace.booErrorDatoObligatorio(objeto, propiedad, instancia); }),
                esperado);
    }
    kv::CollectionPtr fila(const QString& objeto, const QString& propiedad) const
    {
        return objetos->Objetos()->item(objeto).toObjectAs<gobj::clsDefinicionObjeto>()->Propiedades()->collection(
            propiedad);
    }
    QStringList nombres(const gesval::PropiedadesDefinidas& definidas) const
    {
        QStringList r;
        for (const auto& p : *definidas)
            r << p.nombre + (p.obligatorio ? QStringLiteral("*") : QString());
        return r;
    }

    gesval::GestorObjetosGOBJ enlace{objetos};
};

TEST_F(ListaPropiedadesTest, LecturasYObligatoriosComoElGestor)
{
    auto declarado = instancia("DECLARADO", {{"NIF", "12345678Z"}, {"NOMBRE", "PEREZ LOPEZ ANA"},
                                             {"IMPORTE_OPER", eur("10.5")}, {"EJ_DEVENGO", std::int32_t(2009)}});
    auto incompleto = kv::Collection::create();
    incompleto->add(QStringLiteral("X"), QStringLiteral("NIF"));
    const struct {
        const char* objeto;
        const char* propiedad;
        kv::Variant variable;
        kv::CollectionPtr instancia;
    } casos[] = {
        {"DECLARADO", "NIF", QString(), declarado},
        {"DECLARADO", "nif", QString(), declarado},                     // any case
        {"DECLARADO", "IMPORTE_OPER", kv::Currency(), declarado},
        {"DECLARADO", "EJ_DEVENGO", std::int32_t(0), declarado},
        {"DECLARADO", "NIF", std::int32_t(0), declarado},               // variable of another type
        {"DECLARADO", "IMPORTE_OPER", QString(), declarado},
        {"DECLARADO", "INEXISTENTE", QString(), declarado},             // no such property
        {"NADA", "NIF", QString(), declarado},                          // no such object
        {"DECLARADO", "NOMBRE", QString(), incompleto},                 // the instance lacks it
        {"DECLARADO", "NIF", QString(), incompleto},
        {"DECLARADO", "NIF", QString(), nullptr},                       // no instance
        {"DECLARANTE", "NIF", QString(), declarado},                    // another object's list
    };
    for (const auto& c : casos) {
        leerIgual(c.objeto, c.propiedad, c.variable, c.instancia);
        obligatorioIgual(c.objeto, c.propiedad, c.instancia);
    }
    // The typed reads answer what the manager's read into a variable of the type gives (its
    // boxes and its conversion errors included), with and without the kept list.
    auto textos = instancia("DECLARADO", {{"EJ_DEVENGO", QStringLiteral("2008")}, {"IMPORTE_OPER", QStringLiteral("X")}});
    const auto lectura = [](auto leer, auto convertir) {
        kvtest::boxes().clear();
        QString r;
        try {
            r = vb::CStr(convertir(leer()));
        } catch (const vb::Error& e) {
            r = QStringLiteral("error ") + QString::number(e.number());
        }
        for (const auto& b : kvtest::boxes().boxes())
            r += QStringLiteral(" | ") + b.title + QStringLiteral(": ") + b.text;
        kvtest::boxes().clear();
        return r;
    };
    for (const auto& c : casos) {
        for (const auto& i : {c.instancia, textos}) {
            SCOPED_TRACE(std::string(c.objeto) + "." + c.propiedad);
            const auto gestor = [&](kv::Variant v) {
                objetos->RecuperarValor(QString::fromLatin1(c.objeto), QString::fromLatin1(c.propiedad), v, i);
                return v;
            };
            const QString o = QString::fromLatin1(c.objeto);
            const QString p = QString::fromLatin1(c.propiedad);
            const QString largo = lectura([&] { return gestor(kv::Variant(std::int32_t(0))); },
                                          [](const kv::Variant& v) { return kv::Variant(v.toLong()); });
            const QString importe = lectura([&] { return gestor(kv::Variant(kv::Currency())); },
                                            [](const kv::Variant& v) { return kv::Variant(v.toCurrency()); });
            for (int vez = 0; vez < 2; ++vez) {
                EXPECT_EQ(lectura([&] { return enlace.lngLeer(o, p, i); }, [](std::int32_t n) { return kv::Variant(n); }),
                          largo);
                EXPECT_EQ(lectura([&] { return enlace.curLeer(o, p, i); }, [](kv::Currency n) { return kv::Variant(n); }),
                          importe);
            }
        }
    }
    // Every property of the definitions, empty and filled.
    auto vacio = instancia("DECLARADO", {});
    for (const char* p : {"NIF", "NIF_REP", "NOMBRE", "PROVINCIA_PAIS_COD", "CLAVE_OPER", "IMPORTE_OPER", "EJ_DEVENGO"})
        for (const auto& i : {vacio, declarado})
            obligatorioIgual("DECLARADO", p, i);
}

TEST_F(ListaPropiedadesTest, LaListaSigueLosCambiosDeLaDefinicion)
{
    auto declarado = instancia("DECLARADO", {{"NIF", "12345678Z"}, {"EJ_DEVENGO", std::int32_t(2009)}});
    auto vacio = instancia("DECLARADO", {});
    ASSERT_TRUE(enlace.propiedadesDefinidas("DECLARADO"));
    EXPECT_EQ(nombres(enlace.propiedadesDefinidas("DECLARADO")),
              (QStringList{"NIF", "NIF_REP", "NOMBRE*", "PROVINCIA_PAIS_COD*", "PROVINCIA_PAIS", "CLAVE_OPER*",
                           "TIPO_OPER", "IMPORTE_OPER", "IMPORTE_METALICO", "IMPORTE_INMU_IVA", "EJ_DEVENGO"}));

    // A mandatory flag and a memory type changed in their rows.
    fila("DECLARADO", "NOMBRE")->set(QStringLiteral("OBLIGATORIO"), QStringLiteral("N"));
    fila("DECLARADO", "NIF")->set(QStringLiteral("OBLIGATORIO"), QStringLiteral(" s "));
    fila("DECLARADO", "EJ_DEVENGO")->set(QStringLiteral("TIPO"), QStringLiteral("STR"));
    obligatorioIgual("DECLARADO", "NOMBRE", vacio);
    obligatorioIgual("DECLARADO", "NIF", vacio);
    leerIgual("DECLARADO", "EJ_DEVENGO", std::int32_t(0), declarado);
    EXPECT_EQ(nombres(enlace.propiedadesDefinidas("DECLARADO")).mid(0, 3),
              (QStringList{"NIF*", "NIF_REP", "NOMBRE"}));

    // A row taken out of the definition.
    objetos->Objetos()->item("DECLARADO").toObjectAs<gobj::clsDefinicionObjeto>()->Propiedades()->remove(
        QStringLiteral("NIF_REP"));
    leerIgual("DECLARADO", "NIF_REP", QString(), declarado);
    obligatorioIgual("DECLARADO", "NIF_REP", declarado);
    EXPECT_FALSE(nombres(enlace.propiedadesDefinidas("DECLARADO")).contains("NIF_REP"));

    // A row without the mandatory column: no list, every answer from the manager with its box.
    fila("DECLARADO", "TIPO_OPER")->remove(QStringLiteral("OBLIGATORIO"));
    EXPECT_FALSE(enlace.propiedadesDefinidas("DECLARADO"));
    obligatorioIgual("DECLARADO", "TIPO_OPER", vacio);
    leerIgual("DECLARADO", "NIF", QString(), declarado);

    // Another set of definitions.
    auto otras = kv::Collection::create();
    otras->add(objetos->Objetos()->item("DECLARANTE"), QStringLiteral("DECLARADO"));
    objetos->setObjetos(otras);
    leerIgual("DECLARADO", "NIF", QString(), declarado);
    leerIgual("DECLARADO", "NOMBRE", QString(), declarado);
    obligatorioIgual("DECLARADO", "NOMBRE", vacio);
    EXPECT_EQ(nombres(enlace.propiedadesDefinidas("DECLARADO")).first(), "NIF*");
}

TEST_F(ListaPropiedadesTest, CamposObligatoriosConYSinLista)
{
    struct Reglas : GesValPrueba {};
    const auto preparar = [&](Reglas& r, gesval::GestorObjetosPtr g) {
        ASSERT_TRUE(r.booInicializar(std::move(g), listasPrueba(), "PRESENTADOR", "DECLARANTE", "DECLARADO",
                                     "ARRENDAMIENTO", "OTROS", "Titulo"));
    };
    Reglas conLista, sinLista;
    preparar(conLista, std::make_shared<gesval::GestorObjetosGOBJ>(objetos));
    preparar(sinLista, std::make_shared<EnlaceSinLista>(objetos));
    const auto barrido = [&](Reglas& r, const QString& objeto, const kv::CollectionPtr& registro) {
        ErroresGrabados errores;
        const Efecto e = efecto([&](kv::Variant&) { return r.booValidarCamposObligatorios(objeto, registro, errores); });
        return std::pair(e, errores.lista);
    };
    auto conControl = instancia("DECLARADO", {{"NOMBRE", QStringLiteral("ANA\tPEREZ")}, {"CLAVE_OPER", "A"}});
    conControl->add(QStringLiteral("FUERA\n"), QStringLiteral("AJENA")); // not a property: not named
    auto soloAjena = instancia("DECLARADO", {{"NOMBRE", "ANA"}, {"CLAVE_OPER", "A"}});
    soloAjena->add(QStringLiteral("FUERA\n"), QStringLiteral("AJENA"));
    auto incompleto = kv::Collection::create();
    incompleto->add(QStringLiteral("X"), QStringLiteral("NIF"));
    const struct {
        const char* nombre;
        const char* objeto;
        kv::CollectionPtr registro;
    } casos[] = {
        {"vacio", "DECLARADO", instancia("DECLARADO", {})},
        {"completo", "DECLARADO",
         instancia("DECLARADO", {{"NOMBRE", "ANA"}, {"PROVINCIA_PAIS_COD", "48"}, {"CLAVE_OPER", "A"}})},
        {"codigo de ceros", "DECLARADO", instancia("DECLARADO", {{"PROVINCIA_PAIS_COD", "000"}})},
        {"caracter de control", "DECLARADO", conControl},
        {"control fuera de las propiedades", "DECLARADO", soloAjena},
        {"instancia incompleta", "DECLARADO", incompleto},
        {"sin instancia", "DECLARADO", nullptr},
        {"declarante", "DECLARANTE", instancia("DECLARANTE", {{"NIF", " "}})},
        {"objeto desconocido", "NADA", incompleto},
    };
    const auto comparar = [&] {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nombre);
            const auto esperado = barrido(sinLista, c.objeto, c.registro);
            EXPECT_EQ(barrido(conLista, c.objeto, c.registro), esperado);
            EXPECT_EQ(barrido(conLista, c.objeto, c.registro), esperado);
        }
    };
    comparar();
    // A definition the list cannot be kept for: the rules go property by property, boxes included.
    fila("DECLARADO", "NIF_REP")->remove(QStringLiteral("OBLIGATORIO"));
    comparar();
}

TEST_F(ListaPropiedadesTest, ReglaDelDeclaradoConYSinLista)
{
    // The party's rule reads its values where the binding hands them over: its answer, errors
    // and boxes are those of the rule reading through the manager, values of odd kinds included.
    struct Reglas : GesValPrueba {};
    Reglas conLista, sinLista;
    for (auto [r, g] : {std::pair<Reglas*, gesval::GestorObjetosPtr>{&conLista, std::make_shared<gesval::GestorObjetosGOBJ>(objetos)},
                        std::pair<Reglas*, gesval::GestorObjetosPtr>{&sinLista, std::make_shared<EnlaceSinLista>(objetos)}})
        ASSERT_TRUE(r->booInicializar(g, listasPrueba(), "PRESENTADOR", "DECLARANTE", "DECLARADO", "ARRENDAMIENTO",
                                      "OTROS", "Titulo"));
    const auto declarante = instancia("DECLARANTE", {{"NIF", "B48123459"}});
    const auto valido = [&] {
        return instancia("DECLARADO", {{"NIF", "12345678Z"}, {"NOMBRE", "PEREZ LOPEZ ANA"}, {"PROVINCIA_PAIS_COD", "48"},
                                       {"CLAVE_OPER", "A"}, {"TIPO_OPER", "N"}, {"IMPORTE_OPER", eur("8000")},
                                       {"EJ_DEVENGO", std::int32_t(2010)}});
    };
    const struct {
        const char* nombre;
        const char* propiedad;
        kv::Variant valor; // an empty Variant removes the property
    } casos[] = {
        {"valido", nullptr, {}},
        {"nombre numerico", "NOMBRE", std::int32_t(5)},
        {"importe en texto", "IMPORTE_OPER", QStringLiteral("12,5")},
        {"ejercicio en texto", "EJ_DEVENGO", QStringLiteral("2009")},
        {"ejercicio nulo", "EJ_DEVENGO", kv::Variant(kv::NullValue{})},
        {"clave nula", "CLAVE_OPER", kv::Variant(kv::NullValue{})},
        {"sin clave", "CLAVE_OPER", {}},
        {"sin NIF", "NIF", {}},
        {"metalico como entero", "IMPORTE_METALICO", std::int32_t(100)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto validar = [&](Reglas& r) {
            auto ddo = valido();
            if (c.propiedad) {
                const QString p = QString::fromLatin1(c.propiedad);
                if (c.valor.isEmpty())
                    ddo->remove(p);
                else
                    ddo->set(p, c.valor);
            }
            ErroresGrabados errores;
            const Efecto e = efecto(
                [&](kv::Variant&) { return r.booValidarDeclarado(ddo, declarante, false, "C", 0, errores); });
            return std::pair(e, errores.lista);
        };
        const auto esperado = validar(sinLista);
        EXPECT_EQ(validar(conLista), esperado);
        EXPECT_EQ(validar(conLista), esperado);
    }
}

TEST_F(ListaPropiedadesTest, NombresDistintosEnLaMismaMemoria)
{
    // Names asked of the binding one after the other over one buffer (two of the same length):
    // each is answered as the manager answers the name in a text of its own.
    auto declarado = instancia("DECLARADO", {{"NIF", "12345678Z"}, {"NOMBRE", "PEREZ LOPEZ ANA"}});
    auto vacio = instancia("DECLARADO", {});
    char16_t memoria[16] = {};
    const QString objeto = QStringLiteral("DECLARADO");
    for (const char* nombre : {"NIF", "NOMBRE", "CLAVE_OPER", "EJ_DEVENGO", "INEXISTENTE", "CLAVE_OPER", "NOMBRE"}) {
        SCOPED_TRACE(nombre);
        const QString propio = QString::fromLatin1(nombre);
        std::copy(propio.utf16(), propio.utf16() + propio.size(), memoria);
        const QString enMemoria = QString::fromRawData(reinterpret_cast<const QChar*>(memoria), propio.size());
        EXPECT_EQ(efecto([&](kv::Variant& v) { return enlace.RecuperarValor(objeto, enMemoria, v, declarado); },
                      QString()),
                  efecto([&](kv::Variant& v) { return objetos->RecuperarValor(objeto, propio, v, declarado); },
                      QString()));
        EXPECT_EQ(efecto([&](kv::Variant&) { return enlace.booErrorDatoObligatorio(objeto, enMemoria, vacio); }),
                  efecto([&](kv::Variant&) { return objetos->booErrorDatoObligatorio(objeto, propio, vacio); }));
    }
}

TEST_F(ListaPropiedadesTest, InstanciasEnOtroOrdenYConClavesEnOtraCaja)
{
    // Instances of one object whose items sit at different places, or under keys in another
    // case, read in turns: each read and each mandatory test as the manager answers it.
    auto enOrden = instancia("DECLARADO", {{"NIF", "12345678Z"}, {"NOMBRE", "ANA"}, {"CLAVE_OPER", "A"}});
    auto movida = instancia("DECLARADO", {{"NIF", "87654321X"}, {"NOMBRE", "JON"}, {"CLAVE_OPER", "B"}});
    movida->moveToEnd(QStringLiteral("NIF"), QStringLiteral("11111111H"));
    movida->moveToEnd(QStringLiteral("NOMBRE"), QString());
    auto minusculas = kv::Collection::create();
    minusculas->add(QStringLiteral("ANTES"), QStringLiteral("otra"));
    minusculas->add(QStringLiteral("22222222J"), QStringLiteral("nif"));
    minusculas->add(QStringLiteral("MIREN"), QStringLiteral("Nombre"));
    minusculas->add(QStringLiteral("C"), QStringLiteral("clave_oper"));
    auto sinNombre = instancia("DECLARADO", {{"NIF", "33333333P"}});
    sinNombre->remove(QStringLiteral("NOMBRE"));
    // The same positions holding other keys.
    auto otrasClaves = kv::Collection::create();
    for (int i = 1; i <= enOrden->count(); ++i)
        otrasClaves->add(QStringLiteral("V%1").arg(i), QStringLiteral("X%1").arg(i));
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (const auto& i : {enOrden, movida, minusculas, enOrden, sinNombre, otrasClaves, movida})
            for (const char* p : {"NIF", "NOMBRE", "CLAVE_OPER", "nif", "Nombre"}) {
                leerIgual("DECLARADO", p, QString(), i);
                obligatorioIgual("DECLARADO", p, i);
            }
}

TEST_F(ListaPropiedadesTest, ObjetosDistintosEnLaMismaMemoria)
{
    // Object names asked one after the other over one buffer: each answered as its own text.
    auto declarado = instancia("DECLARADO", {{"NIF", "12345678Z"}, {"NOMBRE", "PEREZ LOPEZ ANA"}});
    char16_t memoria[16] = {};
    const QString nif = QStringLiteral("NIF");
    for (const char* objeto : {"DECLARADO", "DECLARAXX", "DECLARADO", "DECLARANTE", "DECLARAXXX", "DECLARADO"}) {
        SCOPED_TRACE(objeto);
        const QString propio = QString::fromLatin1(objeto);
        std::copy(propio.utf16(), propio.utf16() + propio.size(), memoria);
        const QString enMemoria = QString::fromRawData(reinterpret_cast<const QChar*>(memoria), propio.size());
        EXPECT_EQ(efecto([&](kv::Variant& v) { return enlace.RecuperarValor(enMemoria, nif, v, declarado); },
                      QString()),
                  efecto([&](kv::Variant& v) { return objetos->RecuperarValor(propio, nif, v, declarado); },
                      QString()));
    }
}

TEST_F(ListaPropiedadesTest, NombresConBufferPropioQueSeSueltanOCambian)
{
    // Names owning their buffer, each dropped after its ask (the next one of the same length is
    // then likely given the same memory) or written in place after it: every ask answered as the
    // manager answers the text.
    auto declarado = instancia("DECLARADO", {{"NIF", "12345678Z"}, {"NOMBRE", "PEREZ LOPEZ ANA"}, {"COD_REP", "7"}});
    const auto igual = [&](const QString& objeto, const QString& nombre) {
        SCOPED_TRACE(qPrintable(objeto + QLatin1Char('.') + nombre));
        const QString objetoCopia(objeto.constData(), objeto.size());
        const QString nombreCopia(nombre.constData(), nombre.size());
        EXPECT_EQ(efecto([&](kv::Variant& v) { return enlace.RecuperarValor(objeto, nombre, v, declarado); }, QString()),
                  efecto([&](kv::Variant& v) { return objetos->RecuperarValor(objetoCopia, nombreCopia, v, declarado); },
                      QString()));
        EXPECT_EQ(efecto([&](kv::Variant&) { return enlace.booErrorDatoObligatorio(objeto, nombre, declarado); }),
                  efecto([&](kv::Variant&) { return objetos->booErrorDatoObligatorio(objetoCopia, nombreCopia, declarado); }));
    };
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (const char* nombre : {"NIF", "XYZ", "NIF", "NOMBRE", "NOMBRX", "NOMBRE", "COD_REP", "COD_REX"}) {
            const QString objeto = QString::fromLatin1(vuelta == 0 ? "DECLARADO" : "DECLARAXX");
            igual(objeto, QString::fromLatin1(nombre));
        }
    QString objeto = QString::fromLatin1("DECLARADO");
    QString nombre = QString::fromLatin1("NIF");
    igual(objeto, nombre);
    nombre[2] = QLatin1Char('X');
    igual(objeto, nombre);
    objeto[8] = QLatin1Char('X');
    igual(objeto, nombre);
    objeto[8] = QLatin1Char('O');
    nombre[2] = QLatin1Char('F');
    igual(objeto, nombre);
}

TEST_F(ListaPropiedadesTest, NombresPropiosGuardadosSiguenLosCambiosDeLaDefinicion)
{
    // The rules ask with the same texts of their own again and again: such asks, known by their
    // buffers, still see every change of the definitions made between them.
    const QString objeto = QString::fromLatin1("DECLARADO");
    const QString nif = QString::fromLatin1("NIF");
    const QString nifRep = QString::fromLatin1("NIF_REP");
    const QString nombre = QString::fromLatin1("NOMBRE");
    const QString ejercicio = QString::fromLatin1("EJ_DEVENGO");
    const QString tipo = QString::fromLatin1("TIPO_OPER");
    auto declarado = instancia("DECLARADO",
        { { "NIF", "12345678Z" }, { "NIF_REP", "87654321X" }, { "EJ_DEVENGO", std::int32_t(2009) },
            { "TIPO_OPER", "N" } });
    auto vacio = instancia("DECLARADO", {});
    const auto todas = [&] {
        leerIgual(objeto, nif, QString(), declarado);
        leerIgual(objeto, nifRep, QString(), declarado);
        leerIgual(objeto, ejercicio, std::int32_t(0), declarado);
        leerIgual(objeto, tipo, QString(), declarado);
        obligatorioIgual(objeto, nombre, vacio);
        obligatorioIgual(objeto, nif, vacio);
        obligatorioIgual(objeto, tipo, vacio);
    };
    todas();
    // A memory type and mandatory flags changed in their rows.
    fila("DECLARADO", "EJ_DEVENGO")->set(QStringLiteral("TIPO"), QStringLiteral("STR"));
    fila("DECLARADO", "NOMBRE")->set(QStringLiteral("OBLIGATORIO"), QStringLiteral("N"));
    fila("DECLARADO", "NIF")->set(QStringLiteral("OBLIGATORIO"), QStringLiteral("S"));
    todas();
    fila("DECLARADO", "EJ_DEVENGO")->set(QStringLiteral("TIPO"), QStringLiteral("LNG"));
    todas();
    // A row taken out of the definition.
    const kv::CollectionPtr propiedades
        = objetos->Objetos()->item("DECLARADO").toObjectAs<gobj::clsDefinicionObjeto>()->Propiedades();
    const kv::CollectionPtr vieja = propiedades->collection(nifRep);
    propiedades->remove(nifRep);
    todas();
    // The row put back as a new row of another memory type: a text read of it is now refused.
    auto nueva = kv::Collection::create();
    for (int i = 1; i <= vieja->count(); ++i)
        nueva->add(vieja->item(i), vieja->keyAt(i));
    nueva->set(QStringLiteral("TIPO"), QStringLiteral("LNG"));
    propiedades->add(nueva, nifRep);
    ASSERT_EQ(efecto([&](kv::Variant& v) { return objetos->RecuperarValor(objeto, nifRep, v, declarado); }, QString())
                  .cajas.size(),
        1);
    todas();
    // Another set of definitions.
    auto otras = kv::Collection::create();
    otras->add(objetos->Objetos()->item("DECLARANTE"), QStringLiteral("DECLARADO"));
    objetos->setObjetos(otras);
    todas();
    // A row of the new definitions changed: the rows of the old ones, still held, did not.
    fila("DECLARADO", "NIF")->set(QStringLiteral("TIPO"), QStringLiteral("LNG"));
    ASSERT_EQ(efecto([&](kv::Variant& v) { return objetos->RecuperarValor(objeto, nif, v, declarado); }, QString())
                  .cajas.size(),
        1);
    todas();
}

TEST_F(ListaPropiedadesTest, UnObjetoEnDosTextosPropiosYMasNombresQueSitios)
{
    // One object named by two texts of their own taken in turns, another object between them, and
    // more names of their own than the binding keeps (many meet at the same places), the empty
    // name among them: every read and mandatory test as the manager answers it, before and after
    // the definition changes.
    const QString declarado1 = QString::fromLatin1("DECLARADO");
    const QString declarado2 = QString::fromLatin1("DECLARADO");
    const QString declarante = QString::fromLatin1("DECLARANTE");
    auto declarado = instancia("DECLARADO",
        { { "NIF", "12345678Z" }, { "NOMBRE", "PEREZ LOPEZ ANA" }, { "EJ_DEVENGO", std::int32_t(2009) },
            { "TIPO_OPER", "N" } });
    auto vacio = instancia("DECLARADO", {});
    QStringList nombres { QString() };
    for (const char* n : { "NIF", "NIF_REP", "NOMBRE", "EJ_DEVENGO", "TIPO_OPER", "CLAVE_OPER" })
        nombres << QString::fromLatin1(n);
    for (int i = 0; i < 1200; ++i)
        nombres << QStringLiteral("X%1").arg(i);
    const auto todas = [&] {
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (const QString& n : std::as_const(nombres)) {
                for (const QString* objeto : { &declarado1, &declarante, &declarado2 }) {
                    leerIgual(*objeto, n, QString(), declarado);
                    obligatorioIgual(*objeto, n, vacio);
                }
                if (::testing::Test::HasFailure())
                    return;
            }
    };
    todas();
    fila("DECLARADO", "EJ_DEVENGO")->set(QStringLiteral("TIPO"), QStringLiteral("STR"));
    fila("DECLARADO", "NOMBRE")->set(QStringLiteral("OBLIGATORIO"), QStringLiteral("N"));
    fila("DECLARADO", "NIF")->set(QStringLiteral("OBLIGATORIO"), QStringLiteral("S"));
    todas();
}

TEST_F(ListaPropiedadesTest, DosObjetosAlternadosConNombresLiteralesYEnMemoriaAjena)
{
    // The rules go from a party to its filer and back with names that are literals or texts over
    // memory they do not own: two objects taken in turns, each named by a literal, by a text of
    // its own and by memory rewritten between asks, with property names of the same kinds (one
    // memory rewritten to another name of the same length, and to a name in other case): every
    // read and mandatory test as the manager answers it, before and after the definitions change.
    auto declarado = instancia("DECLARADO",
        { { "NIF", "12345678Z" }, { "NOMBRE", "PEREZ LOPEZ ANA" }, { "EJ_DEVENGO", std::int32_t(2009) },
            { "TIPO_OPER", "N" } });
    auto declarante = instancia("DECLARANTE", { { "NIF", "87654321X" }, { "NOMBRE", "EMPRESA SA" } });
    auto vacio = instancia("DECLARADO", {});
    char16_t memoriaObjeto[16] = {};
    char16_t memoriaNombre[16] = {};
    const auto enMemoria = [](char16_t* memoria, const char* texto) {
        const QString propio = QString::fromLatin1(texto);
        std::copy(propio.utf16(), propio.utf16() + propio.size(), memoria);
        return QString::fromRawData(reinterpret_cast<const QChar*>(memoria), propio.size());
    };
    const auto todas = [&] {
        for (int vuelta = 0; vuelta < 3; ++vuelta) {
            // More objects than the binding keeps as asked last, some of them unknown.
            for (const char* o : { "DECLARADO", "DECLARANTE", "DECLARADO", "DECLARAXX", "DECLARANTE", "DECLARAXY",
                     "DECLARAXZ", "DECLARAXW", "DECLARADO", "DECLARANTE" }) {
                const QString nombresObjeto[] = { QString::fromLatin1(o), enMemoria(memoriaObjeto, o),
                    o[8] == 'D' ? QStringLiteral("DECLARADO") : QStringLiteral("DECLARANTE") };
                const kv::CollectionPtr& i = o[8] == 'N' ? declarante : declarado;
                for (const QString& objeto : nombresObjeto) {
                    for (const QString& nombre : { QStringLiteral("NIF"), QStringLiteral("NOMBRE"), QStringLiteral("TIPO_OPER"),
                             QStringLiteral("nif"), QStringLiteral("EJ_DEVENGO"), QStringLiteral("NINGUNO"), QString() }) {
                        leerIgual(objeto, nombre, QString(), i);
                        obligatorioIgual(objeto, nombre, vacio);
                    }
                    for (const char* n : { "NIF", "NIX", "nif", "NIF", "NOMBRE", "NOMBRX", "TIPO_OPER", "NOMBRE" }) {
                        leerIgual(objeto, enMemoria(memoriaNombre, n), QString(), i);
                        obligatorioIgual(objeto, enMemoria(memoriaNombre, n), vacio);
                    }
                    if (::testing::Test::HasFailure())
                        return;
                }
            }
        }
    };
    todas();
    fila("DECLARADO", "NOMBRE")->set(QStringLiteral("OBLIGATORIO"), QStringLiteral("N"));
    fila("DECLARADO", "NIF")->set(QStringLiteral("TIPO"), QStringLiteral("LNG"));
    fila("DECLARANTE", "NOMBRE")->set(QStringLiteral("OBLIGATORIO"), QStringLiteral("S"));
    todas();
    // Another set of definitions, where DECLARANTE is missing.
    auto otras = kv::Collection::create();
    otras->add(objetos->Objetos()->item("DECLARADO"), QStringLiteral("DECLARADO"));
    objetos->setObjetos(otras);
    todas();
}

TEST_F(ListaPropiedadesTest, VacioDeCadaValorGuardadoComoElGestor)
{
    // Mandatory properties of every memory type, each holding values of its own type and of
    // the others (stored past the typed write), blank or not.
    const char* propiedades[] = {"NOMBRE", "IMPORTE_OPER", "EJ_DEVENGO", "TIPO_OPER"};
    for (const char* p : propiedades)
        fila("DECLARADO", p)->set(QStringLiteral("OBLIGATORIO"), QStringLiteral("S"));
    fila("DECLARADO", "TIPO_OPER")->set(QStringLiteral("TIPO"), QStringLiteral("BOO"));
    const kv::Variant valores[] = {QString(), QStringLiteral("   "), QStringLiteral(" a "), QStringLiteral("0"),
                                   kv::Currency(), eur("0.01"), eur("-3"), std::int32_t(0), std::int32_t(-7),
                                   false, true, kv::Variant()};
    const auto comparar = [&] {
        for (const char* p : propiedades)
            for (const kv::Variant& v : valores) {
                SCOPED_TRACE(qPrintable(vb::CStr(v)));
                auto i = instancia("DECLARADO", {});
                // A property of unknown type is not created with the instance.
                if (i->find(QString::fromLatin1(p)))
                    i->set(QString::fromLatin1(p), v);
                else
                    i->add(v, QString::fromLatin1(p));
                obligatorioIgual("DECLARADO", p, i);
            }
    };
    comparar();
    // An unknown memory type: the manager's box either way.
    fila("DECLARADO", "EJ_DEVENGO")->set(QStringLiteral("TIPO"), QStringLiteral("XYZ"));
    comparar();
}

} // namespace

namespace {

TEST_F(EnlaceTest, ListaDiferidaHechaAlPrimerError)
{
    int hechas = 0;
    const auto crear = [&] {
        ++hechas;
        return lista;
    };
    {
        gesval::ListaErroresDiferida sinErrores(crear);
        EXPECT_EQ(hechas, 0);
        EXPECT_EQ(sinErrores.lista(), lista);
        EXPECT_EQ(sinErrores.lista(), lista);
        EXPECT_EQ(hechas, 1);
    }
    hechas = 0;
    gesval::ListaErroresDiferida errores(crear);
    EXPECT_TRUE(errores.booAgregarError(1, "DECLARADO", "NOMBRE", ""));
    EXPECT_TRUE(errores.booAgregarError(7, "DECLARADO", "CLAVE_OPER", "Z"));
    EXPECT_EQ(errores.lista(), lista);
    EXPECT_EQ(hechas, 1);
    EXPECT_EQ(registrados(), (Errs{{1, "DECLARADO", "NOMBRE", ""}, {7, "DECLARADO", "CLAVE_OPER", "Z"}}));

    // A maker that gives no list is asked once; the errors are not kept.
    int pedidas = 0;
    gesval::ListaErroresDiferida sinLista([&] {
        ++pedidas;
        return gerr::ListaErroresPtr();
    });
    EXPECT_FALSE(sinLista.booAgregarError(1, "DECLARADO", "NOMBRE", ""));
    EXPECT_FALSE(sinLista.booAgregarError(1, "DECLARADO", "CLAVE_OPER", ""));
    EXPECT_FALSE(sinLista.lista());
    EXPECT_EQ(pedidas, 1);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

} // namespace
