// The three record classes over private copies of ANX10.MDB: numbering, storing, loading, the
// appeal's marks and office rule, and the validation of each window.
#include "AnxFixture.h"
#include "PRINCIPAL.h"
#include "Screens.h"
#include "VentanaProvisional.h"
#include "clsGestorMensajes.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"
#include "clsgestorObjetos.h"

#include "DaoDatabase.h"
#include "core/vb.h"

#include <QApplication>
#include <QTimer>

using namespace anxtest;

namespace {

// A main window that runs the test's steps while "shown".
class VentanaPruebaDocumentos : public anx::IVentanaPrincipal {
public:
    // Runs from within MostrarModal, so these steps execute while the library still has its
    // context and the show operation has not returned. It may be empty: the window then returns at
    // once and only keeps what Inicializar received.
    std::function<void(anx::IDocumentoAnexo&)> alMostrar;
    // Not owned. Inicializar sets it and MostrarModal dereferences it whenever alMostrar is set,
    // so Inicializar has to come first.
    anx::IDocumentoAnexo* doc = nullptr;
    kv::CollectionPtr contribuyente, representante;
    QString idioma, modelo;
    void Inicializar(anx::IDocumentoAnexo& d, const kv::CollectionPtr& c, const kv::CollectionPtr& r,
                     const QString& i, const QString& m) override
    {
        doc = &d;
        contribuyente = c;
        representante = r;
        idioma = i;
        modelo = m;
    }
    // Opens no event loop: "modal" here only means that the call returns once the test's steps
    // have run.
    void MostrarModal() override
    {
        if (alMostrar)
            alMostrar(*doc);
    }
};

// The window the library is handed: it forwards to a test window that the test keeps, since the
// library drops its own window when the show operation returns.
class Reenvio : public anx::IVentanaPrincipal {
public:
    // Shares ownership of the test window, so destroying this object at the end of the show
    // operation leaves the values recorded in that window readable.
    explicit Reenvio(std::shared_ptr<VentanaPruebaDocumentos> v) : m_v(std::move(v)) {}
    void Inicializar(anx::IDocumentoAnexo& d, const kv::CollectionPtr& c, const kv::CollectionPtr& r,
                     const QString& i, const QString& m) override
    {
        m_v->Inicializar(d, c, r, i, m);
    }
    void MostrarModal() override { m_v->MostrarModal(); }

private:
    std::shared_ptr<VentanaPruebaDocumentos> m_v;
};

// Fixture for the document classes. A test either goes through a Mostrar... call, which starts and
// ends the library around a test window, or calls iniciarDoc and ends with FinalizarLibreria to
// use the document without a window.
class DocumentosClsTest : public AnxTest {
protected:
    void TearDown() override
    {
        for (const char* c : {"REQ", "REC", "REP"})
            anx::setCrearVentanaPrincipal(QLatin1String(c), {});
        AnxTest::TearDown();
    }
    // Installs a test window for a document code; the last one made is kept in `ventana`.
    void ventanaDePrueba(const QString& codigo, std::function<void(anx::IDocumentoAnexo&)> alMostrar)
    {
        // The steps are captured by copy because the factory runs later, inside the Mostrar...
        // call, when this function's parameter no longer exists.
        anx::setCrearVentanaPrincipal(codigo, [this, alMostrar](const QString&) {
            auto v = std::make_shared<VentanaPruebaDocumentos>();
            v->alMostrar = alMostrar;
            // This shared pointer keeps the window alive after the show operation, so tests can
            // look at its language, model and persons afterwards. The raw pointer set next is a
            // view of the same object and is null until a factory has run.
            ultima = v;
            ventana = v.get();
            return std::make_unique<Reenvio>(v);
        });
    }
    // Starts the library for a document without showing it.
    void iniciarDoc(anx::clsDocumentoAnexo& doc)
    {
        // The path of the read database has to be set before iniciar, which starts the library
        // with it. The ASSERT leaves only this helper, not the calling test.
        doc.setStrBDProgramaAyuda(rutaLecturaConstruida());
        ASSERT_TRUE(iniciar(doc, doc.constantes().strCodigo)) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
        // Drops whatever the start may have shown, so that the box counts in a test cover only its
        // own steps.
        kvtest::boxes().clear();
    }
    // A record collection holding a fresh instance of the document's object.
    static kv::CollectionPtr registro(anx::clsDocumentoAnexo& doc, kv::CollectionPtr* instancia = nullptr)
    {
        // The instance goes into the record collection under the object's name, and the caller can
        // get the same instance back through the out parameter. Values put into it with poner
        // after this call are therefore part of the record that is later stored or calculated.
        auto i = kv::Collection::create();
        doc.booNuevo(i);
        auto datos = kv::Collection::create();
        datos->add(i, doc.strObjeto());
        if (instancia)
            *instancia = i;
        return datos;
    }
    // Writes a field through the object manager of the document's context, so the library has to
    // be started: after FinalizarLibreria there is no manager to ask. The same holds for leer.
    static void poner(anx::clsDocumentoAnexo& doc, const kv::CollectionPtr& i, const QString& campo, const kv::Variant& v)
    {
        doc.contexto()->gobjGestorObjetos->AsignarValor(doc.strObjeto(), campo, v, i);
    }
    static QString leer(anx::clsDocumentoAnexo& doc, const kv::CollectionPtr& i, const QString& campo)
    {
        // Starts as an empty text, so a call that assigns nothing still gives a comparable value.
        kv::Variant v{QString()};
        doc.contexto()->gobjGestorObjetos->RecuperarValor(doc.strObjeto(), campo, v, i);
        return v.toString();
    }
    std::int32_t maximo(const QString& tabla)
    {
        const dao::DatabasePtr db = dao::Database::open(rutaBD, false, true);
        auto rs = db->openRecordset(QStringLiteral("SELECT COUNT(*), MAX(SECUENCIA) FROM ") + tabla);
        // MAX over an empty table is null, which is turned into 0. Column 0 holds the count, so
        // the maximum is column 1.
        return rs->value(1).isNull() ? 0 : static_cast<std::int32_t>(vb::Val(dao::textOf(rs->value(1))));
    }

    std::shared_ptr<VentanaPruebaDocumentos> ultima;
    VentanaPruebaDocumentos* ventana = nullptr;
};

TEST_F(DocumentosClsTest, ShowNumbersANewDocumentAfterTheGreatestOfItsTable)
{
    struct Caso {
        const char* nombre;
        QString filas;
        std::int32_t numero;
    };
    // The rows are chosen to tell the rule apart from others: with 3, 7 and 5 the greatest plus
    // one is 8, while counting rows would give 4 and taking the last row inserted would give 6.
    const Caso casos[] = {
        {"empty table", QString(), 1},
        {"numbered up to 7", QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA) VALUES (3), (7), (5);"), 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (!c.filas.isEmpty())
            ejecutar(c.filas);
        // No document number is -1, so the comparison below also fails if the window is never
        // shown.
        std::int32_t visto = -1;
        ventanaDePrueba(QStringLiteral("REQ"), [&](anx::IDocumentoAnexo& d) { visto = d.lngSecuencia(); });
        anx::clsRequerimiento req;
        req.setStrBDProgramaAyuda(rutaLecturaConstruida());
        req.AsignarNIF(false, QStringLiteral("12345678Z"));
        req.AsignarNombre(false, QStringLiteral("ANE"));
        // The language is passed as "Cas" and has to reach the window as "C", which is checked
        // below. The person's values are assigned before this call because the window receives
        // them during it.
        req.MostrarRequerimiento(QStringLiteral("Cas"), QStringLiteral("347"), false);
        EXPECT_EQ(visto, c.numero);
        ASSERT_TRUE(ventana);
        EXPECT_EQ(ventana->idioma, QStringLiteral("C"));
        EXPECT_EQ(ventana->modelo, QStringLiteral("347"));
        // The taxpayer's values are completed with the other ten keys; no representative values.
        EXPECT_EQ(ventana->contribuyente->count(), 12);
        EXPECT_EQ(ventana->contribuyente->text(QStringLiteral("NOM")), QStringLiteral("ANE"));
        EXPECT_EQ(ventana->contribuyente->text(QStringLiteral("PRO")), QString());
        EXPECT_EQ(ventana->representante->count(), 0);
        EXPECT_FALSE(req.contexto()) << "shutdown after the window closed";
        EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(DocumentosClsTest, AssigningAPersonKeyTwiceKeepsTheFirstValue)
{
    // No steps are needed here: the window returns at once and the test reads the persons it was
    // given.
    ventanaDePrueba(QStringLiteral("REC"), {});
    anx::clsRectificacion rec;
    rec.setStrBDProgramaAyuda(rutaLecturaConstruida());
    rec.AsignarNIF(false, QStringLiteral("11111111H"));
    rec.AsignarNIF(false, QStringLiteral("22222222J"));
    rec.AsignarNIF(true, QStringLiteral("33333333P"));
    // Three assignments but one box: the second NIF repeats a key of the taxpayer, while the third
    // goes to the representative, whose values are a separate collection, so the same key is no
    // duplicate there.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("AsignarCampo"));
    kvtest::boxes().clear();
    rec.MostrarRectificacion(QStringLiteral("E"), QStringLiteral("347"), true);
    ASSERT_TRUE(ventana);
    EXPECT_EQ(ventana->contribuyente->text(QStringLiteral("NIF")), QStringLiteral("11111111H"));
    EXPECT_EQ(ventana->representante->text(QStringLiteral("NIF")), QStringLiteral("33333333P"));
    // One assigned value is enough for the representative's values to be completed to all 12 keys.
    // With none assigned the collection stays empty, as the numbering test checks.
    EXPECT_EQ(ventana->representante->count(), 12);
}

TEST_F(DocumentosClsTest, TwoUsersStoringNewAnswersGetDifferentNumbers)
{
    // Both open a new answer (both are offered number 1); the second stores first.
    std::int32_t numeroA = 0, numeroB = 0, ofrecidoA = 0, ofrecidoB = 0;
    bool guardadoA = false, guardadoB = false;
    // Stores a header row as a new one and reads the number only afterwards, because storing may
    // replace the number that was offered. The reference cast throws if the document is not a
    // clsDocumentoAnexo.
    const auto guardar = [](anx::IDocumentoAnexo& d, bool& ok, std::int32_t& numero) {
        auto& doc = dynamic_cast<anx::clsDocumentoAnexo&>(d);
        kv::CollectionPtr i;
        auto datos = registro(doc, &i);
        poner(doc, i, QStringLiteral("CONT_NUM_REQ"), QStringLiteral("R-1"));
        ok = doc.booMEM_BAS(datos, QStringLiteral("C"), QStringLiteral("CABECERA_REQUERIMIENTO"), true, false);
        numero = doc.lngSecuencia();
    };
    anx::clsRequerimiento a, b;
    a.setStrBDProgramaAyuda(rutaLecturaConstruida());
    b.setStrBDProgramaAyuda(rutaLecturaConstruida());
    // This factory gives the library the window itself, without Reenvio, since nothing is read
    // from the window afterwards: the results go to the locals captured by reference. The same
    // factory serves both documents, and the steps tell them apart by address.
    anx::setCrearVentanaPrincipal(QStringLiteral("REQ"), [&](const QString&) {
        auto v = std::make_unique<VentanaPruebaDocumentos>();
        v->alMostrar = [&](anx::IDocumentoAnexo& d) {
            if (&d == &a) {
                ofrecidoA = d.lngSecuencia();
                // The whole life of the second document runs inside the window of the first. Both
                // are offered 1, as nothing is stored yet; b stores 1 and closes; then a finds 1
                // taken and is stored as 2.
                b.MostrarRequerimiento(QStringLiteral("C"), QStringLiteral("347"), false);
                guardar(d, guardadoA, numeroA);
            } else {
                ofrecidoB = d.lngSecuencia();
                guardar(d, guardadoB, numeroB);
            }
        };
        return v;
    });
    a.MostrarRequerimiento(QStringLiteral("C"), QStringLiteral("347"), false);
    EXPECT_EQ(ofrecidoA, 1);
    EXPECT_EQ(ofrecidoB, 1);
    EXPECT_TRUE(guardadoA);
    EXPECT_TRUE(guardadoB);
    EXPECT_EQ(numeroB, 1);
    EXPECT_EQ(numeroA, 2);
    // Looks at the table itself, so the number held by the first document is also the one that was
    // written.
    EXPECT_EQ(maximo(QStringLiteral("REQUERIMIENTO")), 2);
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DocumentosClsTest, StoringOnAnExistingNumber)
{
    ejecutar(QStringLiteral("INSERT INTO REQUERIMIENTO (SECUENCIA) VALUES (4);"
                            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'ANTES');"));
    anx::clsRequerimiento req;
    iniciarDoc(req);
    // The number is set by hand to the row inserted above, so that storing as new collides with
    // it.
    req.setLngSecuencia(4);
    // The document row: "CLS" 1 titled "ZEL", nothing stored.
    kv::CollectionPtr i;
    auto datos = registro(req, &i);
    // In contrast to the two-user case, a taken number set this way is not replaced: the call
    // returns false with one box, the number stays 4 and booPrimeraVez stays true.
    EXPECT_FALSE(req.booMEM_BAS(datos, QStringLiteral("E"), QStringLiteral("CABECERA_REQUERIMIENTO"), true, false));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("ZEL"));
    // The expected text comes from the library's own messages in the language passed to the store
    // call, so the test does not repeat the wording. This needs the context, which is why the
    // library is ended only at the end.
    EXPECT_EQ(kvtest::boxes().last().text,
              req.contexto()->gobjGestorMensajes->strMensaje(QStringLiteral("CLS"), 1, QStringLiteral("E")));
    EXPECT_TRUE(req.booPrimeraVez());
    EXPECT_EQ(req.lngSecuencia(), 4);
    // A person row: counts as stored, and the person data are no longer the caller's.
    kvtest::boxes().clear();
    // This NIF is the one already in PERSONAS. A person who is already there is an ordinary case,
    // so it gives success and no box, where the document row above was refused.
    poner(req, i, QStringLiteral("CONT_CON_NIF"), QStringLiteral("12345678Z"));
    EXPECT_TRUE(req.booMEM_BAS(datos, QStringLiteral("C"), QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"), true, true));
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_FALSE(req.booPrimeraVez());
    // An update of the stored number works.
    poner(req, i, QStringLiteral("CONT_NUM_REQ"), QStringLiteral("R-9"));
    // The fourth argument is now false, which makes this an update of row 4 instead of a new row.
    EXPECT_TRUE(req.booMEM_BAS(datos, QStringLiteral("C"), QStringLiteral("CABECERA_REQUERIMIENTO"), false, false));
    // No Mostrar... call ran here to shut the library down, so the test that started it with
    // iniciarDoc ends it.
    anx::FinalizarLibreria(req);
}

TEST_F(DocumentosClsTest, AStatementThatFailsForAnotherReasonIsReportedByTheStorage)
{
    anx::clsRequerimiento req;
    iniciarDoc(req);
    req.setLngSecuencia(1);
    // Without its table the statement fails for a reason that has nothing to do with a taken
    // number, so the box has to carry the storage's error title and not "ZEL".
    ejecutar(QStringLiteral("DROP VIEW LISTA_REQUERIMIENTO; DROP TABLE REQUERIMIENTO;"));
    auto datos = registro(req);
    EXPECT_FALSE(req.booMEM_BAS(datos, QStringLiteral("C"), QStringLiteral("CABECERA_REQUERIMIENTO"), false, false));
    // More than one box is allowed; only the title of the last one is checked, and only its
    // beginning.
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().title.startsWith(QStringLiteral("Error de grabación en Base de Datos")))
        << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    anx::FinalizarLibreria(req);
}

TEST_F(DocumentosClsTest, NoNumberNoWindow)
{
    // The number of a new appeal is calculated from this table, so dropping it makes the
    // calculation fail before any window can be created.
    ejecutar(QStringLiteral("DROP VIEW LISTA_RECURSO; DROP TABLE RECURSO;"));
    bool abierta = false;
    ventanaDePrueba(QStringLiteral("REP"), [&](anx::IDocumentoAnexo&) { abierta = true; });
    anx::clsRecurso rec;
    rec.setStrBDProgramaAyuda(rutaLecturaConstruida());
    rec.MostrarRecurso(QStringLiteral("C"), QStringLiteral("347"), false);
    EXPECT_FALSE(abierta);
    // A start that is given up halfway must still shut the library down: no context may be left
    // behind.
    EXPECT_FALSE(rec.contexto());
    ASSERT_GE(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Calcular secuencia"));
}

TEST_F(DocumentosClsTest, LoadingReadsPersonRowsOnlyForTheTaxIdsTheDocumentHolds)
{
    // Appeal 1 has a representative but no appellant, and that representative does have a row in
    // PERSONAS. Appeal 4 names an appellant who has none.
    ejecutar(QStringLiteral(
        "INSERT INTO RECURSO (SECUENCIA, REC_NIF, REP_NIF, LIQ_ING_DEV) VALUES (1, '', '22222222J', 'S'),"
        " (2, '11111111H', '', 'N'), (3, '11111111H', '22222222J', 'N'), (4, '33333333P', '', 'N');"
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'UNO'), ('22222222J', 'DOS');"));
    anx::clsRecurso rec;
    iniciarDoc(rec);
    struct Caso {
        std::int32_t numero;
        bool resultado;
        QString nombreRec, nombreRep;
    };
    // In case 1 the name of the representative stays empty although "DOS" could be read: without
    // an appellant neither person is looked up, and the load still succeeds. An appellant without
    // a person row, as in case 4, makes the load fail.
    const Caso casos[] = {
        {1, true, QString(), QString()},                             // no appellant: no person row at all
        {2, true, QStringLiteral("UNO"), QString()},                 // appellant only
        {3, true, QStringLiteral("UNO"), QStringLiteral("DOS")},     // both
        {4, false, QString(), QString()},                            // appellant without person row
        {9, false, QString(), QString()},                            // no such appeal
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        rec.setLngSecuencia(c.numero);
        auto datos = kv::Collection::create();
        EXPECT_EQ(rec.booBAS_MEM(datos), c.resultado);
        // Read after failed loads too: the names have to come back empty and not keep those of the
        // previous case, for which each pass also starts a new collection.
        const kv::CollectionPtr i = datos->collection(QStringLiteral("RECURSO"));
        EXPECT_EQ(leer(rec, i, QStringLiteral("RECU_REC_NOM")), c.nombreRec);
        EXPECT_EQ(leer(rec, i, QStringLiteral("RECU_REP_NOM")), c.nombreRep);
    }
    // The failed loads of cases 4 and 9 are told by the return value alone, without a box.
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    anx::FinalizarLibreria(rec);
}

TEST_F(DocumentosClsTest, TextsAreStoredAndReadBackThroughTheirConnections)
{
    anx::clsRequerimiento req;
    iniciarDoc(req);
    // Passed by reference and changed by the call. The first text creates the row and turns it
    // false; the second call then passes false and writes to the same document instead of taking
    // another number.
    bool nuevo = true;
    // A new document: the text's INSERT numbers it.
    anx::booGuardarTexto(QStringLiteral("Alegación con 'comillas'"), QStringLiteral("REQ_ALEGACION"),
                         QStringLiteral("CONTESTACION"), QStringLiteral("CONT_CON_ALEG"), req, QStringLiteral("C"), nuevo);
    EXPECT_FALSE(nuevo);
    EXPECT_EQ(req.lngSecuencia(), 1);
    anx::booGuardarTexto(QStringLiteral("Documentos"), QStringLiteral("REQ_DOCUMENTACION"), QStringLiteral("CONTESTACION"),
                         QStringLiteral("CONT_CON_DOC"), req, QStringLiteral("C"), nuevo);
    QString texto;
    // Starts as true so that the check below proves that reading a stored text set it to false.
    bool nuevo2 = true;
    // Reads the first text after the second was stored, so it also shows that the two fields do
    // not overwrite each other, and that the quotes come back as they were written.
    anx::booRecuperarTexto(texto, QStringLiteral("CONTESTACION"), QStringLiteral("CONT_CON_ALEG"), req, nuevo2);
    EXPECT_EQ(texto, QStringLiteral("Alegación con 'comillas'"));
    EXPECT_FALSE(nuevo2);
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    anx::FinalizarLibreria(req);
}

TEST_F(DocumentosClsTest, BooleanToCheckAndTheOfficeRuleOfTheAppeal)
{
    anx::clsRecurso rec;
    iniciarDoc(rec);
    struct Marca {
        QString valor, impreso;
    };
    // Only a single "S" counts as marked, ignoring case and surrounding spaces; "SI" does not. "X"
    // gives an empty text, so converting a field twice would erase its mark: "S" becomes "X" and
    // then nothing.
    const Marca marcas[] = {{QStringLiteral("S"), QStringLiteral("X")},  {QStringLiteral("s"), QStringLiteral("X")},
                            {QStringLiteral(" s "), QStringLiteral("X")}, {QStringLiteral("N"), QString()},
                            {QString(), QString()},                       {QStringLiteral("X"), QString()},
                            {QStringLiteral("SI"), QString()}};
    for (const Marca& m : marcas) {
        kv::CollectionPtr i;
        registro(rec, &i);
        poner(rec, i, QStringLiteral("RECU_OTROS"), m.valor);
        // Converts in place: the printed mark replaces the stored value in the instance.
        rec.BooleanToCheck(QStringLiteral("RECU_OTROS"), i);
        EXPECT_EQ(leer(rec, i, QStringLiteral("RECU_OTROS")), m.impreso) << m.valor.toStdString();
    }
    const QString oficina = rec.objPeriodo().strDescripcionOrgano(QStringLiteral("E"));
    // An empty office name would make the expected values below indistinguishable from an empty
    // field.
    ASSERT_FALSE(oficina.isEmpty());
    struct Caso {
        const char* nombre;
        QString modelo, liquidacion, guardado, impreso;
    };
    // For model 347 a stored office that is not empty is replaced and an empty one stays empty,
    // whatever the assessment mark says. For 200 and 220 the mark decides: " s " counts as "S" and
    // puts the office, while "N" or nothing keeps the stored text.
    const Caso casos[] = {
        {"347 any office", QStringLiteral("347"), QStringLiteral("N"), QStringLiteral("cualquiera"), oficina},
        {"347 empty office", QStringLiteral("347"), QStringLiteral("S"), QString(), QString()},
        {"200 assessment", QStringLiteral("200"), QStringLiteral("S"), QStringLiteral("guardada"), oficina},
        {"200 other act", QStringLiteral("200"), QStringLiteral("N"), QStringLiteral("guardada"), QStringLiteral("guardada")},
        {"220 unmarked", QStringLiteral("220"), QString(), QStringLiteral("guardada"), QStringLiteral("guardada")},
        {"220 lower-case mark", QStringLiteral("220"), QStringLiteral(" s "), QStringLiteral("guardada"), oficina},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The office rule depends on the model, so it has to be set before the values are
        // calculated.
        rec.setStrModelo(c.modelo);
        kv::CollectionPtr i;
        auto datos = registro(rec, &i);
        poner(rec, i, QStringLiteral("RECU_LIQ_ING_DEV"), c.liquidacion);
        poner(rec, i, QStringLiteral("RECU_ORGANO"), c.guardado);
        poner(rec, i, QStringLiteral("RECU_PERIODO"), QStringLiteral("2"));
        poner(rec, i, QStringLiteral("RECU_CONC_IMP"), QStringLiteral("Modelo 200 - Impuesto sobre Sociedades"));
        // Overwrites the fields of the instance inside datos. The period number 2 also gives the
        // description "2. hiruhilekoa", and the concept stored in Castilian is exchanged for its
        // Basque text.
        rec.ObtenerValoresCalculados(datos, QStringLiteral("E"));
        EXPECT_EQ(leer(rec, i, QStringLiteral("RECU_ORGANO")), c.impreso);
        EXPECT_EQ(leer(rec, i, QStringLiteral("RECU_PER_DES")), QStringLiteral("2. hiruhilekoa"));
        EXPECT_EQ(leer(rec, i, QStringLiteral("RECU_CONC_IMP")), QStringLiteral("200 eredua - Sozietateen gaineko Zerga"));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
    anx::FinalizarLibreria(rec);
}

TEST_F(DocumentosClsTest, RequirementAndWritPrintedValuesPutTheOfficeEvenWhenEmpty)
{
    anx::clsRectificacion rec;
    iniciarDoc(rec);
    kv::CollectionPtr i;
    auto datos = registro(rec, &i);
    // This text matches no known concept, so the calculation has to blank it instead of printing
    // it as stored. The office and the period are left unset on purpose.
    poner(rec, i, QStringLiteral("RECT_CONC_IMP"), QStringLiteral("otro concepto"));
    rec.ObtenerValoresCalculados(datos, QStringLiteral("C"));
    // The office was never stored and is put all the same, unlike the appeal of model 347, where
    // an empty office stays empty.
    EXPECT_EQ(leer(rec, i, QStringLiteral("RECT_ORGANO")), QStringLiteral("Servicio de Gestión de Impuestos Directos"));
    EXPECT_EQ(leer(rec, i, QStringLiteral("RECT_CONC_IMP")), QString());
    EXPECT_EQ(leer(rec, i, QStringLiteral("RECT_PER_DES")), QString());
    anx::FinalizarLibreria(rec);
}

TEST_F(DocumentosClsTest, StandInWindowShowsTheDocument)
{
    anx::clsRequerimiento req;
    req.setStrBDProgramaAyuda(rutaLecturaConstruida());
    req.AsignarNIF(false, QStringLiteral("12345678Z"));
    req.AsignarNombre(false, QStringLiteral("ANE GARCIA"));
    bool vista = false;
    // Queued before the window is shown, because MostrarRequerimiento blocks until it closes. The
    // timer fires once the window's own event loop runs, when the window is the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* w = qobject_cast<anx::VentanaProvisional*>(modal);
        if (!w) {
            // Another window in its place: closed, so that the test fails instead of waiting.
            ADD_FAILURE() << "the stand-in window was not shown: " << (modal ? modal->metaObject()->className() : "none");
            if (modal)
                modal->close();
            return;
        }
        // Set only when the expected window was found, so the final check also fails if the timer
        // never ran while the document was shown.
        vista = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Contestación a requerimiento"));
        kvtest::saveScreen(*w, QStringLiteral("anx_ventana_provisional"));
        // Ends the modal loop; without it MostrarRequerimiento would not return and the test would
        // hang.
        w->reject();
    });
    req.MostrarRequerimiento(QStringLiteral("C"), QStringLiteral("347"), false);
    EXPECT_TRUE(vista);
}

} // namespace
