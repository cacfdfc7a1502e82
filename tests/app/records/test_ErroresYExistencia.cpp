// Existence checks, the submitter window under its record lock, error collections, the first
// grave error's box, lookup descriptions and the province/country updates.
#include "RecordsFixture.h"

#include "TERCIO_MAIN.h"

namespace recordstest {
namespace {

using namespace tercio;

// Runs the record helpers against the fixture's database and global lists, and checks both what
// they answer and which message boxes they raise. A test stores its rows with ejecutar, calls one
// helper, then reads the result back through filas or texto, or from m_ventanas, where opened
// windows are recorded. kvtest::boxes() collects the boxes, so a count of 0 means the helper
// worked silently. The error tests build their own definitions in SetUp, while the list tests
// share gcolListas and take out what they put in.
class Existencia : public RecordsFixture { };

// Walks through three states: no row, a row whose NIF is NULL, and a row with a NIF. A stored row
// alone is not enough; the answer turns True once the identifier is filled in.
TEST_F(Existencia, SubmitterExistsOnlyWithATaxIdentifier)
{
    EXPECT_FALSE(booExistePresentador());
    ejecutar(QStringLiteral("INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', NULL);"));
    EXPECT_FALSE(booExistePresentador());
    ejecutar(QStringLiteral("UPDATE PRESENTADOR SET NIF = '12345678Z';"));
    EXPECT_TRUE(booExistePresentador());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Existencia, FilerExistsByIdentifierAndQuotesAreHarmless)
{
    // The person row goes in first, since a filer without one is refused by the database as
    // lacking its related record.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF) VALUES ('B95000001'); INSERT INTO DECLARANTE (NIF) VALUES ('B95000001');"));
    EXPECT_TRUE(booExisteDeclarante(QStringLiteral("B95000001")));
    EXPECT_FALSE(booExisteDeclarante(QStringLiteral("B95000002")));
    // Pasted unescaped into a statement, this text would close the literal and make the condition
    // true for the stored row. False shows that the whole text is compared as one identifier.
    EXPECT_FALSE(booExisteDeclarante(QStringLiteral("X' OR '1'='1")));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// With no submitter stored there is no tax identifier to lock on, so no lock is requested and the
// window still opens. It gets an instance whose COD_PRESENTADOR is already filled with the fixed
// code.
TEST_F(Existencia, SubmitterWindowOpensWithoutLockWhenNothingIsStored)
{
    MostrarDatosPresentador(QStringLiteral("E"));
    EXPECT_TRUE(m_red->bloqueos.isEmpty());
    // This must be an ASSERT: the lines below call first(), which is not valid on an empty list.
    ASSERT_EQ(m_ventanas.size(), 1);
    EXPECT_EQ(m_ventanas.first().first, QStringLiteral("E"));
    // A recorded window is a pair: the language it was opened in and its record collection, in
    // which the instance sits under its object name.
    const auto inst = m_ventanas.first().second->collection(QStringLiteral("PRESENTADOR"));
    EXPECT_EQ(
        texto(QStringLiteral("PRESENTADOR"), QStringLiteral("COD_PRESENTADOR"), inst), QStringLiteral("PRESENTADOR"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Existencia, SubmitterWindowNeedsTheRecordLock)
{
    // The name is stored only in PERSONAS; the submitter row holds just its code and the NIF that
    // leads to that person.
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'GARCIA ANA');"
                            "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '12345678Z');"));
    // A refused request is still recorded in bloqueos, as table name and tax identifier joined by
    // an equals sign. That is how the test can see that the lock was asked for before the window
    // was given up.
    m_red->concede = false;
    MostrarDatosPresentador(QStringLiteral("C"));
    EXPECT_EQ(m_red->bloqueos, QStringList { QStringLiteral("PRESENTADOR=12345678Z") });
    EXPECT_TRUE(m_ventanas.isEmpty());
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, strObtenerMensaje(QStringLiteral("PAN"), 64, QStringLiteral("C")));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));

    // The same call is repeated with only the lock's answer changed, so the window that now opens
    // is due to the lock alone.
    m_red->concede = true;
    MostrarDatosPresentador(QStringLiteral("C"));
    ASSERT_EQ(m_ventanas.size(), 1);
    // NOMBRE is not among the values inserted into PRESENTADOR, so finding it in the instance
    // shows that the load also brings in the person row with the same NIF.
    EXPECT_EQ(texto(QStringLiteral("PRESENTADOR"), QStringLiteral("NOMBRE"),
                  m_ventanas.first().second->collection(QStringLiteral("PRESENTADOR"))),
        QStringLiteral("GARCIA ANA"));
}

// Error lists on definitions of their own: two grave errors and a warning.
class ColeccionErrores : public RecordsFixture {
protected:
    // Replaces the global error manager with one that knows three errors and two fields, then
    // makes an empty list from it. An ASSERT that fails in the base SetUp only returns from that
    // function, hence the HasFatalFailure check before going on.
    void SetUp() override
    {
        RecordsFixture::SetUp();
        if (HasFatalFailure())
            return;
        auto gestor = std::make_shared<gerr::clsGestorErrores>();
        auto errores = kv::Collection::create();
        // Codes and orders are crossed for the two grave errors: code 1 has order 2 and code 2 has
        // order 1. This lets a test tell whether the field's order or the error's own order
        // decides the sequence.
        const struct {
            int codigo;
            const char* cas;
            const char* eus;
            int orden;
            const char* tipo;
        } defs[] = { { 1, "Error uno", "Akats bat", 2, "GRAVE" }, { 2, "Error dos", "Akats bi", 1, "GRAVE" },
            { 3, "Aviso tres", "Ohar hiru", 3, "AVISO" } };
        for (const auto& d : defs) {
            auto e = std::make_shared<gerr::clsDefError>();
            e->setLngCodigo(d.codigo);
            e->setStrDesCas(QString::fromLatin1(d.cas));
            e->setStrDesEus(QString::fromLatin1(d.eus));
            e->setLngOrden(d.orden);
            e->setStrTipo(QString::fromLatin1(d.tipo));
            // The key is the code as text, because a number given to a collection is a position,
            // as in salida.collection(1) below.
            errores->add(e, QString::number(d.codigo));
        }
        auto objeto = std::make_shared<gerr::clsDefObjeto>();
        objeto->strNombre = QStringLiteral("DECLARANTE");
        objeto->lngOrden = 1;
        // Counts up with the loop, so NIF gets order 1 and NOMBRE order 2.
        int orden = 0;
        for (const char* campo : { "NIF", "NOMBRE" }) {
            auto c = std::make_shared<gerr::clsDefCampo>();
            c->strNombre = QString::fromLatin1(campo);
            // Comparing with a QLatin1String compares the characters; two plain char pointers
            // would compare addresses. NOMBRE is left without a Castilian description, which is
            // why its item in language C has one text fewer.
            c->strDesCas = campo == QLatin1String("NIF") ? QStringLiteral("NIF del declarante") : QString();
            c->strDesEus = QStringLiteral("Eremua");
            c->lngOrden = ++orden;
            objeto->colCampos->add(c, c->strNombre);
        }
        auto objetos = kv::Collection::create();
        objetos->add(objeto, objeto->strNombre);
        gestor->setColErrores(errores);
        gestor->setColObjetos(objetos);
        // The code under test reaches the definitions through this global, so it has to point to
        // the new manager before a test runs.
        gobjGestorErrores = gestor;
        m_lista = gestor->objCrearListaErrores();
        // Tests dereference m_lista directly. A fatal failure here makes the framework skip the
        // test body, so no test runs with a null list.
        ASSERT_TRUE(m_lista);
    }
    // Adds one error on a field of DECLARANTE and requires the list to accept it. It returns void
    // because ASSERT macros need that; a failure leaves this helper but not the test that called
    // it.
    void agregar(int codigo, const char* campo, const char* valor)
    {
        ASSERT_TRUE(m_lista->booAgregarError(
            codigo, QStringLiteral("DECLARANTE"), 0, QString::fromLatin1(campo), {}, 0, 0, QString::fromLatin1(valor)));
    }
    // The framework builds a new fixture object for each test, so no errors carry over from one
    // test to the next.
    gerr::ListaErroresPtr m_lista;
};

TEST_F(ColeccionErrores, GraveErrorsBecomeTextsAndWarningsStayWithoutBoxes)
{
    // The warning goes in first and the two grave errors follow, on different fields.
    agregar(3, "NIF", "X");
    agregar(1, "NIF", "B1");
    agregar(2, "NOMBRE", "");
    kv::Collection salida;
    // Grave errors are taken out of the list as they are turned into texts: of the 3 added, 2 end
    // up in salida and 1, the warning, is left behind.
    EXPECT_TRUE(booObtenerColeccion(*m_lista, QStringLiteral("C"), salida));
    ASSERT_EQ(salida.count(), 2);
    // The field with the lower order comes first; an item holds only texts that are not empty.
    EXPECT_EQ(salida.collection(1)->count(), 3);
    // Positions count from 1, and the texts come in a fixed sequence: error description, field
    // description, offending value. Error 1 comes first although its own order is 2, because its
    // field NIF has order 1 and NOMBRE has order 2.
    EXPECT_EQ(salida.collection(1)->text(1), QStringLiteral("Error uno"));
    EXPECT_EQ(salida.collection(1)->text(2), QStringLiteral("NIF del declarante"));
    EXPECT_EQ(salida.collection(1)->text(3), QStringLiteral("B1"));
    // NOMBRE has no Castilian description and the value given was empty, so of the three possible
    // texts only the error's own remains.
    EXPECT_EQ(salida.collection(2)->count(), 1);
    EXPECT_EQ(salida.collection(2)->text(1), QStringLiteral("Error dos"));
    // The warning is still in the list, and no pass looked for a grave error that was not there.
    EXPECT_EQ(m_lista->lngNumErrores(), 1);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The search needs object, field and code to match together, and answers -1 when no entry does.
// Code 3 is in the list twice, as the second and third entries, yet a single position, 2, is
// answered; counted from 1, that is the earlier one.
TEST_F(ColeccionErrores, PositionOfAnErrorInTheList)
{
    agregar(1, "NIF", "A");
    agregar(3, "NIF", "B");
    agregar(3, "NIF", "C");
    EXPECT_EQ(intClaveError(*m_lista, QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), 3), 2);
    // Code 2 has a definition but was not added to this list, so being defined is not enough to be
    // found.
    EXPECT_EQ(intClaveError(*m_lista, QStringLiteral("DECLARANTE"), QStringLiteral("NIF"), 2), -1);
    // Code 1 is in the list for this field; only the lower case of the object name differs, so
    // names are compared with regard to letter case.
    EXPECT_EQ(intClaveError(*m_lista, QStringLiteral("declarante"), QStringLiteral("NIF"), 1), -1);
}

TEST_F(ColeccionErrores, FirstErrorBoxOrTheListsOwnNotice)
{
    agregar(3, "NIF", "X");
    // A starting value that is no field name makes it possible to tell an untouched argument from
    // one that was cleared.
    QString campo = QStringLiteral("ANTES");
    MostrarPrimerError(m_lista, QStringLiteral("C"), QStringLiteral("Titulo"), campo);
    // Only warnings: the list's own notice is the only box, and the field is unchanged.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().style, 64);
    EXPECT_EQ(campo, QStringLiteral("ANTES"));

    // The grave error is shown although the warning was added before it. Exactly one new box
    // appears, now with style 48 and the caller's title, and campo receives the name of the field
    // at fault so that the caller can go to it.
    agregar(1, "NIF", "B1");
    MostrarPrimerError(m_lista, QStringLiteral("C"), QStringLiteral("Titulo"), campo);
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().last().style, 48);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Titulo"));
    EXPECT_TRUE(kvtest::boxes().last().text.contains(QStringLiteral("Error uno")));
    EXPECT_EQ(campo, QStringLiteral("NIF"));
}

// Serves two groups of tests: descriptions looked up in gcolListas, where PROVINCIAS and PAISES
// are already loaded, and the updates that write a province or country to the tables.
class Listas : public RecordsFixture { };

// A code may come as text or as a number: "1" and 1 reach the same row, and the language picks
// which of its descriptions is answered.
TEST_F(Listas, DescriptionsByCodeAndLanguage)
{
    EXPECT_EQ(strDescripcionLista(QStringLiteral("1"), QStringLiteral("PROVINCIAS"), QStringLiteral("C")),
        QStringLiteral("ALAVA"));
    EXPECT_EQ(strDescripcionLista(std::int32_t(1), QStringLiteral("PROVINCIAS"), QStringLiteral("E")),
        QStringLiteral("ARABA"));
    EXPECT_EQ(strDescripcionLista(QStringLiteral("FR"), QStringLiteral("PAISES"), QStringLiteral("C")),
        QStringLiteral("FRANCIA"));
    // Unknown language, unknown code and a list that is not loaded each give an empty text without
    // a box. Qt treats a null and an empty QString as equal, so these checks accept either.
    EXPECT_EQ(strDescripcionLista(QStringLiteral("1"), QStringLiteral("PROVINCIAS"), QStringLiteral("X")), QString());
    EXPECT_EQ(strDescripcionLista(QStringLiteral("99"), QStringLiteral("PROVINCIAS"), QStringLiteral("C")), QString());
    EXPECT_EQ(strDescripcionLista(QStringLiteral("1"), QStringLiteral("NO_CARGADA"), QStringLiteral("C")), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Listas, DescriptionsOfMalformedListsAreEmpty)
{
    // A list whose entries are not all rows, a row without one language, a list that is not one.
    auto fila = kv::Collection::create();
    // This row holds only DES_CAS, so a request in language E finds the row but no description in
    // it.
    fila->add(QStringLiteral("UNO"), QStringLiteral("DES_CAS"));
    auto lista = kv::Collection::create();
    lista->add(fila, kv::key(QStringLiteral("1")));
    // A text stands where a row is expected; asking for code 2 must cope with an entry that is not
    // a collection.
    lista->add(QStringLiteral("texto"), kv::key(QStringLiteral("2")));
    ASSERT_TRUE(gcolListas);
    gcolListas->add(lista, QStringLiteral("PRUEBA_LISTA"));
    gcolListas->add(QStringLiteral("x"), QStringLiteral("PRUEBA_TEXTO"));
    // The list was added in upper case and is found in lower case, so list names are matched
    // without regard to letter case.
    EXPECT_EQ(strDescripcionLista(QStringLiteral("1"), QStringLiteral("prueba_lista"), QStringLiteral("C")),
        QStringLiteral("UNO"));
    EXPECT_EQ(strDescripcionLista(std::int32_t(1), QStringLiteral("PRUEBA_LISTA"), QStringLiteral("C")),
        QStringLiteral("UNO"));
    // A missing description is not replaced by the one in the other language: the answer is empty,
    // not UNO.
    EXPECT_EQ(strDescripcionLista(QStringLiteral("1"), QStringLiteral("PRUEBA_LISTA"), QStringLiteral("E")), QString());
    EXPECT_EQ(strDescripcionLista(QStringLiteral("2"), QStringLiteral("PRUEBA_LISTA"), QStringLiteral("C")), QString());
    EXPECT_EQ(strDescripcionLista(QStringLiteral("3"), QStringLiteral("PRUEBA_LISTA"), QStringLiteral("C")), QString());
    EXPECT_EQ(strDescripcionLista(QString(), QStringLiteral("PRUEBA_LISTA"), QStringLiteral("C")), QString());
    EXPECT_EQ(strDescripcionLista(QStringLiteral("1"), QStringLiteral("PRUEBA_TEXTO"), QStringLiteral("C")), QString());
    EXPECT_EQ(strDescripcionLista(QStringLiteral("1"), QString(), QStringLiteral("C")), QString());
    // gcolListas is global and outlives the test, so both entries are removed again. The checks
    // above are EXPECTs, which do not return on failure, so these lines are still reached.
    gcolListas->remove(QStringLiteral("PRUEBA_LISTA"));
    gcolListas->remove(QStringLiteral("PRUEBA_TEXTO"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Listas, DescriptionsFollowTheListsAsTheyAreNow)
{
    // The same question asked again after each change of the lists, a list or a row answers as the
    // lists are now.
    const auto fila = [](const char* cas, const char* eus) {
        // Each call makes a new row object, so replacing a row below really puts another object in
        // its place.
        auto f = kv::Collection::create();
        f->add(QString::fromUtf8(cas), QStringLiteral("DES_CAS"));
        f->add(QString::fromUtf8(eus), QStringLiteral("DES_EUS"));
        return f;
    };
    ASSERT_TRUE(gcolListas);
    auto lista = kv::Collection::create();
    lista->add(fila("UNO", "BAT"), kv::key(QStringLiteral("1")));
    lista->add(fila("DOS", "BI"), kv::key(QStringLiteral("2")));
    gcolListas->add(lista, QStringLiteral("PRUEBA_VISTA"));
    // Fixes the list name, so that the calls below differ only in code and language and can be
    // repeated after each change.
    const auto pedir = [](const kv::Variant& codigo, const char* idioma = "C") {
        return strDescripcionLista(codigo, QStringLiteral("PRUEBA_VISTA"), QString::fromLatin1(idioma));
    };
    EXPECT_EQ(pedir(QStringLiteral("1")), QStringLiteral("UNO"));
    // Asking twice gives a remembered answer the chance to be used; after each change below, such
    // an answer would be out of date and show up as a mismatch.
    EXPECT_EQ(pedir(QStringLiteral("1")), QStringLiteral("UNO"));
    EXPECT_EQ(pedir(std::int32_t(1)), QStringLiteral("UNO"));
    EXPECT_EQ(pedir(QStringLiteral("1"), "E"), QStringLiteral("BAT"));
    EXPECT_EQ(pedir(QStringLiteral("2")), QStringLiteral("DOS"));
    EXPECT_EQ(strDescripcionLista(QStringLiteral("2"), QStringLiteral("prueba_vista"), QStringLiteral("C")),
        QStringLiteral("DOS"));
    // The row's description changed, the row replaced, the row removed.
    lista->collection(kv::key(QStringLiteral("2")))->set(QStringLiteral("DES_CAS"), QStringLiteral("DOS BIS"));
    // The row was edited in place: list and row are still the same objects and only the text
    // differs, so noticing a replaced object would not be enough.
    EXPECT_EQ(pedir(QStringLiteral("2")), QStringLiteral("DOS BIS"));
    lista->set(kv::key(QStringLiteral("2")), fila("DOS TER", "BI TER"));
    EXPECT_EQ(pedir(QStringLiteral("2")), QStringLiteral("DOS TER"));
    lista->remove(kv::key(QStringLiteral("2")));
    EXPECT_EQ(pedir(QStringLiteral("2")), QString());
    // The list replaced under its name, then removed.
    EXPECT_EQ(pedir(QStringLiteral("1")), QStringLiteral("UNO"));
    // The old list stays alive in lista and still answers UNO for code 1. A lookup that held on to
    // it would give UNO instead of UNO OTRA.
    auto otra = kv::Collection::create();
    otra->add(fila("UNO OTRA", "BAT OTRA"), kv::key(QStringLiteral("1")));
    gcolListas->set(QStringLiteral("PRUEBA_VISTA"), otra);
    EXPECT_EQ(pedir(QStringLiteral("1")), QStringLiteral("UNO OTRA"));
    gcolListas->remove(QStringLiteral("PRUEBA_VISTA"));
    EXPECT_EQ(pedir(QStringLiteral("1")), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Listas, ProvinceOrCountryOfDeclaredPartyRows)
{
    // The three operations declare the same party. Operation 2 differs from operation 1 in its
    // filer and operation 3 in its COD_REP, so each shows whether that part of the condition is
    // applied.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF) VALUES ('A1'), ('B2'), ('12345678Z');"
        "INSERT INTO DECLARANTE (NIF) VALUES ('A1'), ('B2');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, PROVINCIA_PAIS_COD, PROVINCIA_PAIS) VALUES"
        "  (1, 'A1', '12345678Z', '0', '48   ', 'X'), (2, 'B2', '12345678Z', '0', '48   ', 'X'),"
        "  (3, 'A1', '12345678Z', '1', '48   ', 'X');"));
    // The code is filled to two digits and then with blanks to five characters, so "7" is stored
    // as "07" plus three blanks, and the name loses its outer blanks. Only operation 1 matches
    // filer, party and COD_REP together.
    ActualizarDeclarado(QStringLiteral("A1"), QStringLiteral("12345678Z"), QStringLiteral("0"), QStringLiteral("7"),
        QStringLiteral(" ILLES BALEARS "));
    const QString q = QStringLiteral(
        "SELECT COD_OPER, PROVINCIA_PAIS_COD, IFNULL(PROVINCIA_PAIS, '<null>') FROM DECLARADO ORDER BY 1");
    EXPECT_EQ(filas(q), (Rows { { "1", "07   ", "ILLES BALEARS" }, { "2", "48   ", "X" }, { "3", "48   ", "X" } }));
    // A blank filer: the party's rows of every filer; an empty name is NULL.
    ActualizarDeclarado(
        QStringLiteral(" "), QStringLiteral("12345678Z"), QStringLiteral("0"), QStringLiteral("99FR"), QString());
    // "99FR" is stored as given, with no filling. Operation 2 now changes too, since the filer no
    // longer limits the rows, but operation 3 stays as it was because its COD_REP is 1.
    EXPECT_EQ(filas(q), (Rows { { "1", "99FR", "<null>" }, { "2", "99FR", "<null>" }, { "3", "48   ", "X" } }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The last argument says whether code and name are a province or a country. The chosen pair is
// written and the other is emptied in the same update: its code becomes 0, not NULL, and its name
// becomes NULL.
TEST_F(Listas, PersonHoldsEitherAProvinceOrACountry)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, PRO_COD, PRO_DES, PAIS_COD, PAIS_DES) VALUES ('12345678Z', 1, 'A', 'FR', 'F');"));
    const QString q = QStringLiteral("SELECT IFNULL(PRO_COD, '<null>'), IFNULL(PRO_DES, '<null>'), IFNULL(PAIS_COD, "
                                     "'<null>'), IFNULL(PAIS_DES, '<null>') "
                                     "FROM PERSONAS");
    ActualizarPersona(QStringLiteral("12345678Z"), QStringLiteral("7"), QStringLiteral("ILLES BALEARS"), true);
    EXPECT_EQ(filas(q), (Rows { { "7", "ILLES BALEARS", "0", "<null>" } }));
    // The apostrophe must arrive in the column as an ordinary character, and the empty name is
    // stored as NULL.
    ActualizarPersona(QStringLiteral("12345678Z"), QStringLiteral("D'E"), QString(), false);
    EXPECT_EQ(filas(q), (Rows { { "0", "<null>", "D'E", "<null>" } }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// A row already holding the values byte for byte is left as it is; any other difference (letter
// case, filling blanks, an empty text against Null) is written, on every matching row only.
TEST_F(Listas, ProvinceOrCountryWrittenWhereTheStoredBytesDiffer)
{
    // For the target '07   ' and ILLES BALEARS, operation 1 already matches. Operation 2 differs
    // in letter case, 3 in the filling blanks, 4 by holding NULLs and 5 by an empty name.
    // Operation 3 also spells the party's identifier with a small z and must still be matched;
    // operation 6 has another COD_REP and must not be.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF) VALUES ('A1'), ('B2'), ('12345678Z');"
        "INSERT INTO DECLARANTE (NIF) VALUES ('A1'), ('B2');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP, PROVINCIA_PAIS_COD, PROVINCIA_PAIS) VALUES"
        "  (1, 'A1', '12345678Z', '0', '07   ', 'ILLES BALEARS'), (2, 'B2', '12345678Z', '0', '07   ', 'illes balears'),"
        "  (3, 'A1', '12345678z', '0', '07', 'ILLES BALEARS'), (4, 'B2', '12345678Z', '0', NULL, NULL),"
        "  (5, 'A1', '12345678Z', '0', '07   ', ''), (6, 'A1', '12345678Z', '1', '48   ', 'X');"));
    // quote() keeps apart what would otherwise look alike: NULL comes back as NULL without quotes,
    // and an empty text as two quotes.
    const QString q = QStringLiteral("SELECT COD_OPER, quote(PROVINCIA_PAIS_COD), quote(PROVINCIA_PAIS) FROM DECLARADO"
                                     " ORDER BY 1");
    ActualizarDeclarado(
        QStringLiteral(" "), QStringLiteral("12345678Z"), QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("ILLES BALEARS"));
    EXPECT_EQ(filas(q),
        (Rows { { "1", "'07   '", "'ILLES BALEARS'" }, { "2", "'07   '", "'ILLES BALEARS'" },
            { "3", "'07   '", "'ILLES BALEARS'" }, { "4", "'07   '", "'ILLES BALEARS'" },
            { "5", "'07   '", "'ILLES BALEARS'" }, { "6", "'48   '", "'X'" } }));
    // Leaves operation 2 with the right code and an empty name, so the next call differs from it
    // only by an empty text against NULL.
    ejecutar(QStringLiteral("UPDATE DECLARADO SET PROVINCIA_PAIS = '' WHERE COD_OPER = 2"));
    // Filer B2 limits the update to operations 2 and 4. Both end with a NULL name, while the rows
    // of A1 keep theirs.
    ActualizarDeclarado(QStringLiteral("B2"), QStringLiteral("12345678Z"), QStringLiteral("0"), QStringLiteral("7"), QString());
    EXPECT_EQ(filas(q),
        (Rows { { "1", "'07   '", "'ILLES BALEARS'" }, { "2", "'07   '", "NULL" }, { "3", "'07   '", "'ILLES BALEARS'" },
            { "4", "'07   '", "NULL" }, { "5", "'07   '", "'ILLES BALEARS'" }, { "6", "'48   '", "'X'" } }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The rowid given to the person update is only where the row is looked at first: a rowid of
// another person, of no row, or the tax id written in other letter case change the tax id's own
// row and nothing else, as without it.
TEST_F(Listas, PersonUpdateAtAGivenRowChangesOnlyTheTaxIdsRow)
{
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, PRO_COD, PRO_DES, PAIS_COD, PAIS_DES) VALUES"
                            " ('12345678Z', 1, 'A', 'FR', 'F'), ('B2', 2, 'B', '0', NULL);"));
    // The rowids are read back, not assumed, because the database assigns them.
    const qint64 filaZ = valor(QStringLiteral("SELECT rowid FROM PERSONAS WHERE NIF = '12345678Z'")).toLongLong();
    const qint64 filaB = valor(QStringLiteral("SELECT rowid FROM PERSONAS WHERE NIF = 'B2'")).toLongLong();
    const QString q = QStringLiteral("SELECT NIF, quote(PRO_COD), quote(PRO_DES), quote(PAIS_COD), quote(PAIS_DES)"
                                     " FROM PERSONAS ORDER BY rowid");
    // Expected for the second person after every case, including the one where that person's own
    // rowid is passed.
    const QStringList sinTocarB { "B2", "2", "'B'", "'0'", "NULL" };
    struct Caso {
        const char* nif;
        std::optional<qint64> fila;
        bool provincia;
        const char* codigo;
        // The first person's row as it should be after the case. The cases build on one another,
        // so it also depends on those before it.
        QStringList esperadaZ;
    };
    // In the second case the rowid belongs to B2, yet the row of 12345678Z changes. The third
    // passes a rowid that no row has. In the fourth the row is found despite the small z, and its
    // stored spelling is kept. The last names no stored person, so the row still shows 48 from the
    // case before, even though filaZ is a real row.
    const Caso casos[] = {
        { "12345678Z", filaZ, true, "7", { "12345678Z", "7", "'ILLES BALEARS'", "'0'", "NULL" } },
        { "12345678Z", filaB, false, "PT", { "12345678Z", "0", "NULL", "'PT'", "'ILLES BALEARS'" } },
        { "12345678Z", filaB + 100, true, "20", { "12345678Z", "20", "'ILLES BALEARS'", "'0'", "NULL" } },
        { "12345678z", filaZ, true, "48", { "12345678Z", "48", "'ILLES BALEARS'", "'0'", "NULL" } },
        { "NINGUNO", filaZ, true, "1", { "12345678Z", "48", "'ILLES BALEARS'", "'0'", "NULL" } },
    };
    for (const Caso& c : casos) {
        // The same name is passed each time; the flag decides whether it lands in PRO_DES or
        // PAIS_DES.
        ActualizarPersona(QString::fromLatin1(c.nif), QString::fromLatin1(c.codigo), QStringLiteral("ILLES BALEARS"),
            c.provincia, c.fila);
        EXPECT_EQ(filas(q), (Rows { c.esperadaZ, sinTocarB })) << c.nif << " " << c.codigo;
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest
