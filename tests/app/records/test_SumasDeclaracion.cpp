// Declaration sums and existence queries on a fresh write database.
#include "RecordsFixture.h"

#include "SumasDeclaracion.h"

namespace recordstest {
namespace {

using namespace tercio;

const QString kDdo = QStringLiteral("DECLARADO");
const QString kDec = QStringLiteral("DECLARANTE");
const QString kArr = QStringLiteral("ARRENDAMIENTO");

// Fixture for the sum and existence functions. The rows go in through plain SQL and the questions
// are asked with instances held in memory, so a test can ask for a key, code or amount that
// differs from what is stored.
class Sumas : public RecordsFixture {
protected:
    // Filer 11111111H with: operations 5 (1000.00, rentals 10: 400.00, 11: 300.00), 7 and 9 of
    // party 22222222J with key B (250.25 and 100.50), 8 of the same party with key A, 12 of
    // party 33333333P; and operation 20 of another filer.
    void cargarDeclaracion()
    {
        // Persons and filers go in before the operations that name them, and operation 5 before
        // its rentals. Operation 5 is the one row of type 'A', and operation 12 is stored under
        // the internal id '~~0000012'. The totals expected below depend on these rows, so a change
        // here moves the numbers in several tests.
        ejecutar(QStringLiteral(
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'DECLARANTE UNO'), ('44444444A', 'DECLARANTE "
            "DOS'),"
            " ('22222222J', 'PARTE DOS'), ('33333333P', 'PARTE TRES'), ('~~0000012', 'SIN NIF');"
            "INSERT INTO DECLARANTE (NIF) VALUES ('11111111H'), ('44444444A');"
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER) "
            "VALUES"
            " (5, '11111111H', '33333333P', '', '0', 'B', 'A', 1000.00),"
            " (7, '11111111H', '22222222J', '', '0', 'B', 'N', 250.25),"
            " (9, '11111111H', '22222222J', '', '0', 'B', 'N', 100.50),"
            " (8, '11111111H', '22222222J', '', '0', 'A', 'N', 999.00),"
            " (12, '11111111H', '~~0000012', '', '0', 'B', 'N', 10.00),"
            " (20, '44444444A', '22222222J', '', '0', 'B', 'N', 77.00);"
            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER, IMPORTE_OPER) VALUES (10, 5, 400.00), (11, 5, 300.00);"));
    }

    // Defaults match the key of operations 7 and 9: representative code '0', key B, type N. A test
    // that asks about operation 5 by its key has to set TIPO_OPER to 'A' afterwards.
    static gobj::Instancia parte(const QString& nif, std::int32_t codOper, const char* importeOper = "0",
        const QString& clave = QStringLiteral("B"))
    {
        return instancia(kDdo,
            { { QStringLiteral("NIF"), nif }, { QStringLiteral("COD_OPER"), codOper },
                { QStringLiteral("COD_REP"), QStringLiteral("0") }, { QStringLiteral("CLAVE_OPER"), clave },
                { QStringLiteral("TIPO_OPER"), QStringLiteral("N") },
                { QStringLiteral("IMPORTE_OPER"), importe(importeOper) } });
    }
    static gobj::Instancia declarante(const QString& nif = QStringLiteral("11111111H"))
    {
        return instancia(kDec, { { QStringLiteral("NIF"), nif } });
    }
    // The parse result is dereferenced without a check, so the text must be a valid amount with a
    // point as decimal separator, as in "350.75".
    static kv::Currency cur(const char* text) { return *kv::Currency::parse(QString::fromLatin1(text)); }
};

TEST_F(Sumas, RentalTotalAndAmountStillFree)
{
    cargarDeclaracion();
    struct Caso {
        const char* nombre;
        std::int32_t codOper;
        const char* importeOper;
        bool nuevo;
        std::int32_t codArren;
        const char* rentas;
        const char* maximo;
    };
    // The free amount is the operation's amount less its rentals, with the edited rental given
    // back. Editing rental 11: 1000 - (400 + 300) + 300 = 600. A new rental: 1000 - 700 = 300. The
    // result may go below zero: 500 - 700 = -200.
    const Caso casos[] = {
        { "editing the 300.00 rental", 5, "1000.00", false, 11, "700", "600" },
        { "a new rental", 5, "1000.00", true, 0, "700", "300" },
        { "rentals above the amount", 5, "500.00", true, 0, "700", "-200" },
        { "operation without rentals", 7, "250.25", true, 0, "0", "250.25" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The amount comes from the instance and not from the stored row: the third case passes
        // 500.00 while operation 5 is stored with 1000.00. The rentals are found although this
        // instance says type N and the stored operation is of type A.
        const auto ddo = parte(QStringLiteral("33333333P"), c.codOper, c.importeOper);
        const auto arr = instancia(kArr, { { QStringLiteral("COD_ARREN"), c.codArren } });
        // The sum includes the rental being edited, so it stays 700 in the first three cases; only
        // the maximum gives that rental back.
        EXPECT_EQ(curSumaImportesArrendamientos(ddo), cur(c.rentas));
        EXPECT_EQ(curValorMaximo(ddo, c.nuevo, arr), cur(c.maximo));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Sumas, OperationTotalByCodeCondition)
{
    cargarDeclaracion();
    struct Caso {
        const char* nombre;
        std::int32_t codOper;
        bool soloEsta;
        const char* total;
    };
    // Operations 7 and 9 share the key: 250.25 + 100.50 = 350.75. Operation 8 stays out for its
    // key A and operation 20 for its filer. The code narrows the key and does not replace it, so
    // asking for 8 alone under key B gives 0.
    const Caso casos[] = {
        { "code 0 totals every row of the key", 0, false, "350.75" },
        { "code 7 leaves operation 7 out", 7, false, "100.50" },
        { "code 7 alone", 7, true, "250.25" },
        { "an operation of another key alone", 8, true, "0" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(curTotalOperacion(parte(QStringLiteral("22222222J"), c.codOper), declarante(), c.codOper, c.soloEsta),
            cur(c.total));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Sumas, DuplicateKeyCountsOtherOperationsOfTheKey)
{
    cargarDeclaracion();
    // Brings the rows of the key to three: 1, 7 and 9. No amount is given because this test only
    // counts.
    ejecutar(QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER)"
                            " VALUES (1, '11111111H', '22222222J', '', '0', 'B', 'N');"));
    struct Caso {
        const char* nombre;
        QString nif;
        QString nifInterno;
        std::int32_t codOper;
        // True while the record is not saved yet. Its code then excludes nothing, which is why
        // code 1 counts 3 rows when new and 2 when saved.
        bool alta;
        bool soloEsta;
        bool existe;
        std::int32_t cuenta;
    };
    const Caso casos[] = {
        { "a new record (code 1) counts every row, operation 1 included", QStringLiteral("22222222J"), {}, 1, true,
            false, true, 3 },
        { "the saved operation 1 leaves itself out", QStringLiteral("22222222J"), {}, 1, false, false, true, 2 },
        { "the saved operation 7 leaves itself out", QStringLiteral("22222222J"), {}, 7, false, false, true, 2 },
        { "operation 7 alone", QStringLiteral("22222222J"), {}, 7, false, true, true, 1 },
        { "code 0 adds no condition", QStringLiteral("22222222J"), {}, 0, false, false, true, 3 },
        { "a party without tax id is matched by its internal id", {}, QStringLiteral("~~0000012"), 40, true, false,
            true, 1 },
        { "the only operation of its key", QStringLiteral("33333333P"), {}, 5, false, false, false, 0 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto ddo = parte(c.nif, c.codOper);
        // Written in every case, empty where the party has a tax id. The internal id matters when
        // NIF is empty, as for the party of operation 12.
        gobjGestorObjetos->AsignarValor(kDdo, QStringLiteral("NIF_INTERNO"), c.nifInterno, ddo);
        // Operation 5 is stored with type 'A' and parte() sets 'N'. Without this line the count
        // would be 0 because the key matches no row, and the case would no longer show that the
        // operation leaves itself out.
        if (c.nif == QLatin1String("33333333P"))
            gobjGestorObjetos->AsignarValor(kDdo, QStringLiteral("TIPO_OPER"), QStringLiteral("A"), ddo);
        // Starts at a value no case expects, so a function that leaves the count unwritten fails
        // even where 0 is expected.
        std::int32_t cuenta = 99;
        EXPECT_EQ(booExisteClaveOperacion(ddo, declarante(), c.codOper, c.soloEsta, cuenta, c.alta), c.existe);
        EXPECT_EQ(cuenta, c.cuenta);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Sumas, KeyValuesMatchEmptyAsNullAndKeepApostrophes)
{
    // Rows of one key stored with an empty representative as '' and as Null, and a party whose
    // tax id holds an apostrophe: the value matches as written, never as SQL.
    cargarDeclaracion();
    // A doubled apostrophe is one apostrophe inside an SQL literal, so the odd party is stored as
    // O'1 OR '1'='1. The amounts double from row to row, so a total tells which rows went into it.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('55555555K', 'PARTE CINCO'), ('66666666Q', 'REPRESENTANTE'),"
        " ('O''1 OR ''1''=''1', 'PARTE RARA');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER) VALUES"
        " (31, '11111111H', '55555555K', NULL, NULL, 'B', 'N', 10.00),"
        " (32, '11111111H', '55555555K', '', '', 'B', 'N', 20.00),"
        " (33, '11111111H', '55555555K', '66666666Q', '', 'B', 'N', 40.00),"
        " (34, '11111111H', 'O''1 OR ''1''=''1', NULL, '', 'B', 'N', 80.00),"
        " (35, '11111111H', '55555555K', NULL, '0', 'B', 'N', 160.00);"));
    struct Caso {
        const char* nombre;
        QString nif;
        QString nifRep;
        std::int32_t codOper;
        const char* total;
        std::int32_t cuenta;
    };
    // The count looks at the representative's tax id and the total does not. For party 55555555K
    // the total is 10 + 20 + 40 = 70 with or without a representative, while the count is 2 (31
    // and 32) or 1 (33). Leaving 31 out gives 20 + 40 = 60 and a count of 1. Row 35 stays out of
    // both, as its representative code is '0'.
    const Caso casos[] = {
        { "empty representative: '' and Null rows", QStringLiteral("55555555K"), {}, 0, "70", 2 },
        { "leaving one of them out", QStringLiteral("55555555K"), {}, 31, "60", 1 },
        { "a representative matches its own row", QStringLiteral("55555555K"), QStringLiteral("66666666Q"), 0, "70",
            1 },
        { "an apostrophe is a character of the value", QStringLiteral("O'1 OR '1'='1"), {}, 0, "80", 1 },
        { "a value that would be SQL matches nothing", QStringLiteral("' OR ''='"), {}, 0, "0", 0 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto ddo = parte(c.nif, c.codOper);
        // parte() sets the code to '0', which would match row 35 instead of the rows with an empty
        // or Null code.
        gobjGestorObjetos->AsignarValor(kDdo, QStringLiteral("COD_REP"), QString(), ddo);
        gobjGestorObjetos->AsignarValor(kDdo, QStringLiteral("NIF_REP"), c.nifRep, ddo);
        EXPECT_EQ(curTotalOperacion(ddo, declarante(), c.codOper, false), cur(c.total));
        std::int32_t cuenta = 99;
        EXPECT_EQ(booExisteClaveOperacion(ddo, declarante(), c.codOper, false, cuenta, false), c.cuenta > 0);
        EXPECT_EQ(cuenta, c.cuenta);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Sumas, FailedKeyQueriesShowTheStorageBoxThenTheirOwn)
{
    cargarDeclaracion();
    // Makes the statements of both functions fail, so their answers on error can be seen: a zero
    // total, and false with a zero count.
    ejecutar(QStringLiteral("DROP TABLE DECLARADO;"));
    const auto ddo = parte(QStringLiteral("22222222J"), 7);
    EXPECT_EQ(curTotalOperacion(ddo, declarante(), 7, false), kv::Currency());
    std::int32_t cuenta = 99;
    EXPECT_FALSE(booExisteClaveOperacion(ddo, declarante(), 7, false, cuenta, false));
    EXPECT_EQ(cuenta, 0);
    QStringList cajasVistas;
    // Title, text and style are joined into one string per box, so a single comparison checks
    // content and order together.
    for (const auto& b : kvtest::boxes().boxes())
        cajasVistas << b.title + QLatin1Char('|') + b.text + QLatin1Char('|') + QString::number(b.style);
    const QString sinTabla
        = QStringLiteral("El motor de base de datos no puede encontrar la tabla o consulta de entrada 'DECLARADO'.");
    const QString fueraDeIntervalo = QStringLiteral("El subíndice está fuera del intervalo");
    // Two boxes for each call, in call order: first the storage layer reports the failed
    // statement, then the function reports its own error. Neither function stops at the first box.
    EXPECT_EQ(cajasVistas,
        (QStringList { QStringLiteral("Consulta SQL|") + sinTabla + QStringLiteral("|64"),
            QStringLiteral("Total Operacion|") + fueraDeIntervalo + QStringLiteral("|64"),
            QStringLiteral("Consulta SQL|") + sinTabla + QStringLiteral("|64"),
            QStringLiteral("Existe clave Operacion|") + fueraDeIntervalo + QStringLiteral("|64") }))
        << cajas();

    // A party that cannot be read: each value's box, then the query runs with empty values.
    for (const bool total : { true, false }) {
        // The table is still missing, so the query's two boxes follow those of the unread values.
        // Clearing keeps the boxes of the previous pass out of the list.
        kvtest::boxes().clear();
        if (total)
            EXPECT_EQ(curTotalOperacion(nullptr, declarante(), 7, false), kv::Currency());
        else
            EXPECT_FALSE(booExisteClaveOperacion(nullptr, declarante(), 7, false, cuenta, false));
        QStringList titulos;
        for (const auto& b : kvtest::boxes().boxes())
            titulos << b.title;
        QStringList esperados;
        // One box for each value that cannot be read from the null party: three for the total, six
        // for the count. Reading one more value of the party in either function changes these
        // numbers.
        for (int k = 0; k < (total ? 3 : 6); ++k)
            esperados << QStringLiteral("Recuperar Valor");
        esperados << QStringLiteral("Consulta SQL")
                  << (total ? QStringLiteral("Total Operacion") : QStringLiteral("Existe clave Operacion"));
        EXPECT_EQ(titulos, esperados) << cajas();
    }
}

TEST_F(Sumas, TotalTakenWithTheKeyCountAnswersAsTheQueriesAlone)
{
    // The count and the total in one statement give what the two statements give apart, for
    // every shape of the key (empty values, internal id, code conditions, apostrophes).
    cargarDeclaracion();
    // Operation 1 adds only 0.01 to the key of 7 and 9, enough to tell from the total whether its
    // row was included.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('55555555K', 'PARTE CINCO'), ('O''1', 'PARTE RARA');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER, IMPORTE_OPER) VALUES"
        " (1, '11111111H', '22222222J', '', '0', 'B', 'N', 0.01),"
        " (31, '11111111H', '55555555K', NULL, NULL, 'B', 'N', 10.10),"
        " (32, '11111111H', '55555555K', '', '', 'B', 'N', 20.00),"
        " (34, '11111111H', 'O''1', NULL, '0', 'B', 'N', 80.00);"));
    struct Caso {
        const char* nombre;
        QString nif;
        QString nifInterno;
        QString codRep;
        std::int32_t codOper;
        bool alta;
        bool soloEsta;
    };
    const QString cero = QStringLiteral("0");
    // The expected values are not written down: each case compares the joint call with the
    // separate ones. In the internal id case the count finds a row by that id while the total,
    // which has no tax id to match, finds none.
    const Caso casos[] = {
        { "a new record", QStringLiteral("22222222J"), {}, cero, 1, true, false },
        { "a saved record", QStringLiteral("22222222J"), {}, cero, 7, false, false },
        { "the operation alone", QStringLiteral("22222222J"), {}, cero, 7, false, true },
        { "code 0", QStringLiteral("22222222J"), {}, cero, 0, false, false },
        { "internal id: the total has no row", {}, QStringLiteral("~~0000012"), cero, 40, true, false },
        { "empty values match Null", QStringLiteral("55555555K"), {}, {}, 31, false, false },
        { "an apostrophe", QStringLiteral("O'1"), {}, cero, 0, false, false },
        { "no row at all", QStringLiteral("99999999R"), {}, cero, 3, false, false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto ddo = parte(c.nif, c.codOper);
        gobjGestorObjetos->AsignarValor(kDdo, QStringLiteral("NIF_INTERNO"), c.nifInterno, ddo);
        gobjGestorObjetos->AsignarValor(kDdo, QStringLiteral("COD_REP"), c.codRep, ddo);
        // Two separate counts, because the order in which the two calls below are evaluated is not
        // fixed; with a shared variable one would overwrite the other.
        std::int32_t solo = 99, junto = 99;
        // Created anew for each case, so booTomado cannot be left over from the previous one.
        TotalOperacionAnticipado anticipado;
        EXPECT_EQ(booExisteClaveOperacion(ddo, declarante(), c.codOper, c.soloEsta, junto, c.alta, &anticipado),
            booExisteClaveOperacion(ddo, declarante(), c.codOper, c.soloEsta, solo, c.alta));
        EXPECT_EQ(junto, solo);
        // A total counts as taken even when no row matches; zero is then the answer and not a sign
        // that the query is still to be run.
        EXPECT_TRUE(anticipado.booTomado);
        EXPECT_EQ(curTotalOperacion(ddo, declarante(), c.codOper, c.soloEsta, &anticipado),
            curTotalOperacion(ddo, declarante(), c.codOper, c.soloEsta));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();

    // A total taken for other values is not used: the query runs for the values asked.
    const auto ddo = parte(QStringLiteral("22222222J"), 7);
    std::int32_t cuenta = 0;
    TotalOperacionAnticipado anticipado;
    (void)booExisteClaveOperacion(ddo, declarante(), 7, false, cuenta, false, &anticipado);
    ASSERT_TRUE(anticipado.booTomado);
    // Leaving 7 out gives 0.01 + 100.50 = 100.51, the total already taken. The questions that
    // follow have other answers (250.26 without 9, 250.25 for 7 alone), so wrongly reusing the
    // taken total would show at once.
    EXPECT_EQ(curTotalOperacion(ddo, declarante(), 7, false, &anticipado), cur("100.51"));
    EXPECT_EQ(curTotalOperacion(ddo, declarante(), 9, false, &anticipado), cur("250.26"));
    EXPECT_EQ(curTotalOperacion(ddo, declarante(), 7, true, &anticipado), cur("250.25"));
    // Changes the same instance in place, so a taken total has to be recognised by its key values
    // and not by the object. Key A leaves operation 8 with its 999.00.
    gobjGestorObjetos->AsignarValor(kDdo, QStringLiteral("CLAVE_OPER"), QStringLiteral("A"), ddo);
    EXPECT_EQ(curTotalOperacion(ddo, declarante(), 7, false, &anticipado), cur("999"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Sumas, TotalNotTakenWhenTheStatementFailsLeavesTheBoxesAsBefore)
{
    cargarDeclaracion();
    ejecutar(QStringLiteral("DROP TABLE DECLARADO;"));
    const auto ddo = parte(QStringLiteral("22222222J"), 7);
    // Returns the boxes seen so far and clears them, so the two rounds below can be compared as
    // separate lists.
    const auto vistas = [] {
        QStringList l;
        for (const auto& b : kvtest::boxes().boxes())
            l << b.title + QLatin1Char('|') + b.text + QLatin1Char('|') + QString::number(b.style);
        kvtest::boxes().clear();
        return l;
    };
    std::int32_t cuenta = 99;
    EXPECT_FALSE(booExisteClaveOperacion(ddo, declarante(), 7, false, cuenta, false));
    EXPECT_EQ(curTotalOperacion(ddo, declarante(), 7, false), kv::Currency());
    const QStringList antes = vistas();
    // Two failing calls with two boxes each. Without this check two empty lists would also compare
    // as equal.
    ASSERT_EQ(antes.size(), 4) << cajas();

    TotalOperacionAnticipado anticipado;
    // Set back because the first round has already written to it; otherwise the zero expected
    // below could be left over from that round.
    cuenta = 99;
    EXPECT_FALSE(booExisteClaveOperacion(ddo, declarante(), 7, false, cuenta, false, &anticipado));
    EXPECT_EQ(cuenta, 0);
    // As nothing was taken, the total below runs its own query, fails and shows its own two boxes.
    // That is what keeps the list equal to the first round, which makes the same calls in the same
    // order.
    EXPECT_FALSE(anticipado.booTomado);
    EXPECT_EQ(curTotalOperacion(ddo, declarante(), 7, false, &anticipado), kv::Currency());
    EXPECT_EQ(vistas(), antes);
}

TEST_F(Sumas, OperationCodesSharingTheKeyAreAtMost125)
{
    cargarDeclaracion();
    QString sql
        = QStringLiteral("INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, NIF_REP, COD_REP, CLAVE_OPER, TIPO_OPER)"
                         " VALUES ");
    // Codes 100 to 229, with a comma before each row but the first. Together with operation 5 the
    // key then has 131 rows.
    for (int i = 0; i < 130; ++i)
        sql += QStringLiteral("%1(%2, '11111111H', '33333333P', '', '0', 'B', 'A')").arg(i ? "," : "").arg(100 + i);
    ejecutar(sql + QLatin1Char(';'));
    const auto ddo = parte(QStringLiteral("33333333P"), 5);
    // Operation 5 and the new rows are of type 'A'; with the 'N' set by parte() the key would
    // match none of them.
    gobjGestorObjetos->AsignarValor(kDdo, QStringLiteral("TIPO_OPER"), QStringLiteral("A"), ddo);

    // Without operation 5 there are 130 candidates, so the 125 returned come from the limit and
    // not from running out of rows.
    const kv::CollectionPtr todos = ColCodOperClaveTOperacion(ddo, declarante(), 5, false);
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->count(), 125);
    QStringList codigos;
    // Each element is itself a collection, one row with its values under their column names.
    for (const kv::Variant& fila : *todos)
        codigos << fila.toObjectAs<kv::Collection>()->text(QStringLiteral("COD_OPER"));
    EXPECT_FALSE(codigos.contains(QStringLiteral("5")));

    const kv::CollectionPtr solo = ColCodOperClaveTOperacion(ddo, declarante(), 5, true);
    ASSERT_TRUE(solo);
    ASSERT_EQ(solo->count(), 1);
    // Collections count from 1, so this is the first and only row.
    EXPECT_EQ(solo->collection(1)->text(QStringLiteral("COD_OPER")), QStringLiteral("5"));
}

TEST_F(Sumas, ExistenceQueriesAndFilerCount)
{
    // Asked before any row is loaded: empty tables give zero and false, and the check at the end
    // shows that they raise no box.
    EXPECT_EQ(lngNumeroDeclarantes(), 0);
    EXPECT_FALSE(booTieneDeclarados(QStringLiteral("11111111H")));
    cargarDeclaracion();
    EXPECT_EQ(lngNumeroDeclarantes(), 2);
    EXPECT_TRUE(booTieneDeclarados(QStringLiteral("11111111H")));
    EXPECT_FALSE(booTieneDeclarados(QStringLiteral("99999999R")));
    // A tax id with an apostrophe is a text, not part of the statement.
    EXPECT_FALSE(booTieneDeclarados(QStringLiteral("1' OR '1'='1")));
    // Operation 5 has rentals 10 and 11; operation 7 exists but has none, so the answer depends on
    // the rentals and not on the operation being there.
    EXPECT_TRUE(booTieneArrendamientos(5));
    EXPECT_FALSE(booTieneArrendamientos(7));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Sumas, GridTotalSkipsRowsWithoutANumber)
{
    kv::Collection filas;
    const auto fila = [](const kv::Variant& v) {
        auto f = kv::Collection::create();
        f->add(v, QStringLiteral("IMPORTE_OPER"));
        return f;
    };
    filas.add(fila(importe("100.25")));
    filas.add(fila(QStringLiteral("50,5")));
    filas.add(fila(QStringLiteral("no")));
    // A row that lacks the column altogether, unlike the one before it, whose value is there but
    // is not a number.
    filas.add(kv::Collection::create());
    filas.add(fila(std::int32_t(3)));
    // 100.25 + 50.5 + 3 = 153.75. A text with a decimal comma and a plain integer both count as
    // numbers. The two unusable rows are skipped with one box each, and the sum goes on to the
    // rows after them.
    EXPECT_EQ(curSumaImportesDeclarado(filas, QStringLiteral("IMPORTE_OPER")), cur("153.75"));
    ASSERT_EQ(kvtest::boxes().count(), 2) << cajas();
    for (const auto& b : kvtest::boxes().boxes()) {
        EXPECT_EQ(b.title, QStringLiteral("Suma de Importes del Declarado"));
        EXPECT_EQ(b.style, platform::vbInformation);
    }
}

TEST_F(Sumas, ModificationComparesEveryProperty)
{
    const auto a = parte(QStringLiteral("22222222J"), 7, "10.00");
    const auto b = parte(QStringLiteral("22222222J"), 7, "10.00");
    EXPECT_FALSE(booModificacion(a, b, kDdo));

    // One cent is enough to count as a change: amounts are compared exactly, without a tolerance.
    gobjGestorObjetos->AsignarValor(kDdo, QStringLiteral("IMPORTE_OPER"), importe("10.01"), b);
    EXPECT_TRUE(booModificacion(a, b, kDdo));

    const auto c = parte(QStringLiteral("22222222j"), 7, "10.00");
    EXPECT_TRUE(booModificacion(a, c, kDdo)) << "letter case counts in texts";
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();

    // A property one instance lacks cannot be compared: it counts as a change.
    const auto d = parte(QStringLiteral("22222222J"), 7, "10.00");
    // parte() gives NOMBRE no value, so the two instances differ in having the property and not in
    // what it holds.
    d->remove(QStringLiteral("NOMBRE"));
    EXPECT_TRUE(booModificacion(a, d, kDdo));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Modificacion"));
}

TEST_F(Sumas, FailedQueryCountsAsZeroAfterItsBoxes)
{
    cargarDeclaracion();
    ejecutar(QStringLiteral("DROP TABLE ARRENDAMIENTO;"));
    const auto ddo = parte(QStringLiteral("33333333P"), 5, "1000.00");
    // The failed rental sum counts as 0, so the whole 1000 appears free, where the stored rentals
    // would have left 300. The boxes are the only sign that the figure rests on a failed query.
    EXPECT_EQ(curValorMaximo(ddo, true, instancia(kArr)), cur("1000"));
    QStringList titulos;
    for (const auto& b : kvtest::boxes().boxes())
        titulos << b.title;
    EXPECT_TRUE(titulos.contains(QStringLiteral("Consulta SQL"))) << cajas();
    EXPECT_TRUE(titulos.contains(QStringLiteral("Valor Máximo"))) << cajas();

    kvtest::boxes().clear();
    // A failed query answers the same as an operation without rentals. Unlike curValorMaximo, this
    // function adds no box under its own title.
    EXPECT_FALSE(booTieneArrendamientos(5));
    for (const auto& b : kvtest::boxes().boxes())
        EXPECT_NE(b.title, QStringLiteral("Tiene Arrendamientos")) << "the storage's box only";
}

} // namespace
} // namespace recordstest
