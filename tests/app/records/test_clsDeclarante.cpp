// The filer record on a fresh write database: loading, adding with a stored person or filer,
// the import flag, changing, deleting with its declared parties, rentals and import mark,
// contact fields, the list of declared parties and checking.
#include "RecordsFixture.h"

#include "DaoErrors.h"
#include "RegistroComun.h"
#include "clsDeclarante.h"

namespace recordstest {
namespace {

using namespace tercio;

// The tests prepare rows with SQL, run clsDeclarante on them and read the tables back as text. A
// filer is spread over two tables, PERSONAS for the name and DECLARANTE for the contact data,
// which is why many tests compare both after a save.
class Declarante : public RecordsFixture {
protected:
    // The name is used for the contact too, so one value shows up in both tables: NOMBRE in
    // PERSONAS and NOM_CONTACTO in DECLARANTE. A test can then see which of the two rows a save
    // has written.
    static gobj::Instancia declarante(const QString& nif, const QString& nombre)
    {
        return instancia(QStringLiteral("DECLARANTE"),
            { { QStringLiteral("NIF"), nif }, { QStringLiteral("NOMBRE"), nombre },
                { QStringLiteral("TIPO_CONTACTO"), QStringLiteral("D") }, { QStringLiteral("NOM_CONTACTO"), nombre },
                { QStringLiteral("TEL_CONTACTO"), QStringLiteral("944000000") } });
    }
    // alta true adds the filer and false changes a stored one. The language is fixed to "C", the
    // Spanish texts, so a test that needs another language calls booMEM_BAS itself.
    static bool guardar(const gobj::Instancia& inst, bool alta, bool importacion = false)
    {
        clsDeclarante d;
        return d.booMEM_BAS(
            registro({ { QStringLiteral("DECLARANTE"), inst } }), alta, QStringLiteral("C"), importacion);
    }
    // Ordering by NIF makes the comparison independent of insertion order. Digits sort before
    // letters, so 12345678Z comes ahead of B95000001 in the expected rows.
    static Rows declarantes() { return filas(QStringLiteral("SELECT NIF, NOM_CONTACTO FROM DECLARANTE ORDER BY NIF")); }
    static Rows personas() { return filas(QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF")); }
};

TEST_F(Declarante, LoadsByTrimmedUpperCaseIdentifier)
{
    // The person goes in before the filer because storage refuses a filer row whose person is not
    // there. 12345678Z gets a person row alone, for the last part of the test.
    ejecutar(
        QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'EMPRESA SL');"
                       "INSERT INTO DECLARANTE (NIF, TIPO_CONTACTO, NOM_CONTACTO) VALUES ('B95000001', 'D', 'ANE');"
                       "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'SOLO PERSONA');"));
    clsDeclarante d;
    auto inst = kv::Collection::create();
    EXPECT_TRUE(d.booBAS_MEM(inst, QStringLiteral("  b95000001 ")));
    // NOMBRE comes from PERSONAS and NOM_CONTACTO from DECLARANTE, so these two checks show that
    // one load fills the instance from both tables.
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"), inst), QStringLiteral("EMPRESA SL"));
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("NOM_CONTACTO"), inst), QStringLiteral("ANE"));

    // A blank identifier gives the defaults.
    EXPECT_TRUE(d.booBAS_MEM(inst, QStringLiteral("   ")));
    // inst still held EMPRESA SL from the load before, so loading the defaults has to overwrite
    // old values and not just fill gaps.
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"), inst), QString());
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("TIPO_CONTACTO"), inst), QStringLiteral("P"));

    // A person without filer row: false, with the person's data loaded.
    EXPECT_FALSE(d.booBAS_MEM(inst, QStringLiteral("12345678Z")));
    // A false result does not mean that inst is unchanged: it now holds the person's name, and a
    // caller that goes on using it works with that data.
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("NOMBRE"), inst), QStringLiteral("SOLO PERSONA"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// The declaration number the filing prints is loaded with the filer, and a save of the loaded
// filer writes it back as it was.
TEST_F(Declarante, DeclarationNumberIsLoadedAndKeptBySaving)
{
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'EMPRESA SL');"
                            "INSERT INTO DECLARANTE (NIF, TIPO_CONTACTO, NOM_CONTACTO, NUMERO)"
                            " VALUES ('B95000001', 'D', 'ANE', 347123);"));
    clsDeclarante d;
    auto inst = kv::Collection::create();
    ASSERT_TRUE(d.booBAS_MEM(inst, QStringLiteral("B95000001")));
    EXPECT_EQ(registro::lngLeer(QStringLiteral("DECLARANTE"), QStringLiteral("NUMERO"), inst), 347123);
    // One field is changed and the whole instance saved. NUMERO is not touched here, so it
    // survives only if the load brought it in and the save does not reset it.
    registro::Asignar(QStringLiteral("DECLARANTE"), QStringLiteral("NOM_CONTACTO"), QStringLiteral("IKER"), inst);
    ASSERT_TRUE(guardar(inst, false)) << cajas();
    // filas returns values as text, which is why the number is compared as "347123".
    EXPECT_EQ(filas(QStringLiteral("SELECT NOM_CONTACTO, NUMERO FROM DECLARANTE")), (Rows { { "IKER", "347123" } }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Declarante, AddingNewFilerAndFilerWhosePersonExists)
{
    EXPECT_TRUE(guardar(declarante(QStringLiteral("B95000001"), QStringLiteral("EMPRESA SL")), true)) << cajas();
    // The person is stored already as a declared party: filer inserted, person updated.
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'VIEJO');"));
    // Adding looks at the two tables separately: the missing filer row is inserted, while the
    // person row already there is updated from VIEJO to the new name instead of failing as a
    // duplicate.
    EXPECT_TRUE(guardar(declarante(QStringLiteral("12345678Z"), QStringLiteral("GARCIA LOPEZ ANA")), true)) << cajas();
    EXPECT_EQ(declarantes(), (Rows { { "12345678Z", "GARCIA LOPEZ ANA" }, { "B95000001", "EMPRESA SL" } }));
    EXPECT_EQ(personas(), (Rows { { "12345678Z", "GARCIA LOPEZ ANA" }, { "B95000001", "EMPRESA SL" } }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Declarante, AddingAFilerThatExistsShowsPan9AndChangesNothing)
{
    ASSERT_TRUE(guardar(declarante(QStringLiteral("B95000001"), QStringLiteral("EMPRESA SL")), true));
    // The second save differs in the name, so an update of either table before the duplicate is
    // noticed would show in the row checks below.
    EXPECT_FALSE(guardar(declarante(QStringLiteral("B95000001"), QStringLiteral("OTRO NOMBRE")), true));
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    EXPECT_EQ(kvtest::boxes().last().text, strObtenerMensaje(QStringLiteral("PAN"), 9, QStringLiteral("C")));
    // The expected text comes from the message table itself; if the lookup gave an empty text, the
    // comparison above could pass with an empty box, and this line rules that out.
    EXPECT_FALSE(kvtest::boxes().last().text.isEmpty());
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
    // 64 is the value of vbInformation, the style that the loop below checks by name.
    EXPECT_EQ(kvtest::boxes().last().style, 64);
    EXPECT_EQ(declarantes(), (Rows { { "B95000001", "EMPRESA SL" } }));
    EXPECT_EQ(personas(), (Rows { { "B95000001", "EMPRESA SL" } }));

    // The box speaks the user's language, word for word as the message table has it.
    struct Caso {
        const char* idioma;
        const char* texto;
    };
    const Caso casos[]
        = { { "C", "Ya existe un declarante con este NIF" }, { "E", "Badago IFZ hau duen aitortzaile bat" } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        // Each round must start with an empty log, or the box of the round before would make the
        // count 2.
        kvtest::boxes().clear();
        bool importacion = false;
        clsDeclarante d;
        // This calls booMEM_BAS directly because guardar always passes "C", and the language is
        // what varies here.
        EXPECT_FALSE(d.booMEM_BAS(registro({ { QStringLiteral("DECLARANTE"),
                                      declarante(QStringLiteral("B95000001"), QStringLiteral("OTRO NOMBRE")) } }),
            true, QString::fromLatin1(c.idioma), importacion));
        ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
        EXPECT_EQ(kvtest::boxes().last().text, QString::fromUtf8(c.texto));
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
    }
    // After three refused additions the person still has the first name, so a refusal comes
    // without any lasting change to PERSONAS.
    EXPECT_EQ(personas(), (Rows { { "B95000001", "EMPRESA SL" } }));
}

TEST_F(Declarante, ImportFlagReportsAFailedInsert)
{
    // Importing writes no person row: without one the filer row is refused, the member says so
    // and the storage's box says why.
    EXPECT_FALSE(guardar(declarante(QStringLiteral("B95000001"), QStringLiteral("EMPRESA SL")), true, true));
    EXPECT_TRUE(declarantes().isEmpty());
    ASSERT_EQ(kvtest::boxes().count(), 1) << cajas();
    // Comparing the first 40 characters is enough to identify the error and leaves the rest of the
    // message free to vary.
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(dao::errorText(dao::errRelatedRecordRequired).left(40)))
        << cajas();
    kvtest::boxes().clear();

    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'EMPRESA SL');"));
    EXPECT_TRUE(guardar(declarante(QStringLiteral("B95000001"), QStringLiteral("OTRO")), true, true));
    // With the person in place the import inserts the filer row with OTRO as contact, while
    // PERSONAS keeps EMPRESA SL: unlike a normal addition, an import does not rename the person.
    EXPECT_EQ(declarantes(), (Rows { { "B95000001", "OTRO" } }));
    EXPECT_EQ(personas(), (Rows { { "B95000001", "EMPRESA SL" } }));
}

TEST_F(Declarante, ChangingStopsWhenThePersonUpdateFails)
{
    // The trigger aborts updates of PERSONAS and nothing else, so reads and the filer's own update
    // would still work. That isolates the failure to one of the two writes.
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'EMPRESA SL');"
                            "INSERT INTO DECLARANTE (NIF, NOM_CONTACTO) VALUES ('B95000001', 'VIEJO');"
                            "CREATE TRIGGER NO_PER BEFORE UPDATE ON PERSONAS BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    EXPECT_FALSE(guardar(declarante(QStringLiteral("B95000001"), QStringLiteral("NUEVO")), false));
    // The contact is still VIEJO: when the person cannot be updated, no change to the filer row
    // may remain, or the two tables would disagree about the same filer.
    EXPECT_EQ(declarantes(), (Rows { { "B95000001", "VIEJO" } }));

    ejecutar(QStringLiteral("DROP TRIGGER NO_PER;"));
    // The same save succeeds once the trigger is gone, so the refusal above came from the person
    // update and not from the data.
    EXPECT_TRUE(guardar(declarante(QStringLiteral("B95000001"), QStringLiteral("NUEVO")), false));
    EXPECT_EQ(declarantes(), (Rows { { "B95000001", "NUEVO" } }));
    EXPECT_EQ(personas(), (Rows { { "B95000001", "NUEVO" } }));
}

TEST_F(Declarante, DeletingRemovesItsPartiesRentalsAndExactlyItsImportMark)
{
    // B95000001 is the beginning of B950000012, so a delete that matched by prefix would take the
    // second filer's rows and mark as well. Rentals hang on operations: 10 and 11 belong to
    // operations 1 and 2 of the first filer, 12 to operation 3 of the other.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'UNO'), ('B950000012', 'DOS'), ('12345678Z', "
        "'TERCERO');"
        "INSERT INTO DECLARANTE (NIF) VALUES ('B95000001'), ('B950000012');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES"
        "  (1, 'B95000001', '12345678Z', '0'), (2, 'B95000001', '12345678Z', '0'), (3, 'B950000012', '12345678Z', '0');"
        "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER) VALUES (10, 1), (11, 2), (12, 3);"
        "INSERT INTO MARCAS_IMPORTACION (IDENTIFICADOR) VALUES ('B95000001'), ('B950000012'), ('OTRA');"));
    clsDeclarante d;
    auto inst = kv::Collection::create();
    ASSERT_TRUE(d.booBAS_MEM(inst, QStringLiteral("B95000001")));
    EXPECT_TRUE(d.booELIMINAR(inst, QStringLiteral("C"))) << cajas();
    EXPECT_EQ(filas(QStringLiteral("SELECT NIF FROM DECLARANTE")), (Rows { { "B950000012" } }));
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_OPER FROM DECLARADO")), (Rows { { "3" } }));
    // ARRENDAMIENTO has no filer column in this data, so its rows are reached through COD_OPER:
    // operations 1 and 2 take rentals 10 and 11 with them, and 12 stays.
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_ARREN FROM ARRENDAMIENTO")), (Rows { { "12" } }));
    EXPECT_EQ(filas(QStringLiteral("SELECT IDENTIFICADOR FROM MARCAS_IMPORTACION ORDER BY 1")),
        (Rows { { "B950000012" }, { "OTRA" } }));
    // The person row stays.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = 'B95000001'")), 1);

    // A filer that is no longer there leaves nothing to delete: no failure, no box, and the
    // marks of other identifiers stay.
    EXPECT_TRUE(d.booELIMINAR(inst, QStringLiteral("C"))) << cajas();
    // inst still carries the deleted identifier on the second call. The two marks left are
    // B950000012 and OTRA, the same as after the first one.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM MARCAS_IMPORTACION")), 2);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Declarante, CalcularTakesContactFromSubmitterOrOwnName)
{
    const auto pres = instancia(QStringLiteral("PRESENTADOR"),
        { { QStringLiteral("NOM_CONTACTO"), QStringLiteral("PRES") },
            { QStringLiteral("TEL_CONTACTO"), QStringLiteral("111") },
            { QStringLiteral("E_MAIL_CONTACTO"), QStringLiteral("p@x") } });
    struct Caso {
        const char* tipo;
        QStringList contacto; // name, telephone, e-mail
    };
    // P in either case copies all three fields from the submitter. D replaces the contact name
    // with the filer's own name, EMPRESA SL, but keeps telephone 222 and e-mail d@x. With an empty
    // type nothing changes and the name stays ANTES.
    const Caso casos[] = {
        { "P", { "PRES", "111", "p@x" } },
        { "p", { "PRES", "111", "p@x" } },
        { "d", { "EMPRESA SL", "222", "d@x" } },
        { "", { "ANTES", "222", "d@x" } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        auto dec = instancia(QStringLiteral("DECLARANTE"),
            { { QStringLiteral("NOMBRE"), QStringLiteral("EMPRESA SL") },
                { QStringLiteral("TIPO_CONTACTO"), QString::fromLatin1(c.tipo) },
                { QStringLiteral("NOM_CONTACTO"), QStringLiteral("ANTES") },
                { QStringLiteral("TEL_CONTACTO"), QStringLiteral("222") },
                { QStringLiteral("E_MAIL_CONTACTO"), QStringLiteral("d@x") } });
        // Calcular writes its result into dec, so the instance is built anew for each case;
        // otherwise the contact from one type would be the starting point of the next.
        clsDeclarante().Calcular(pres, dec);
        EXPECT_EQ((QStringList { texto(QStringLiteral("DECLARANTE"), QStringLiteral("NOM_CONTACTO"), dec),
                      texto(QStringLiteral("DECLARANTE"), QStringLiteral("TEL_CONTACTO"), dec),
                      texto(QStringLiteral("DECLARANTE"), QStringLiteral("E_MAIL_CONTACTO"), dec) }),
            c.contacto);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Declarante, ListsItsDeclaredPartiesInNameOrder)
{
    // The operation codes run against the expected order, and 12345678Z would come first if sorted
    // by identifier. Only sorting by name, and by representative code within one party, gives 7,
    // 6, 5.
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'F'), ('12345678Z', 'ZETA'), ('A48000001', 'ALFA');"
        "INSERT INTO DECLARANTE (NIF) VALUES ('B95000001');"
        "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES"
        "  (5, 'B95000001', '12345678Z', '0'), (6, 'B95000001', 'A48000001', '1'), (7, 'B95000001', 'A48000001', "
        "'0');"));
    clsDeclarante d;
    kv::Collection datos;
    EXPECT_TRUE(d.booObtenerDeclarados(QStringLiteral("B95000001"), datos));
    QStringList orden;
    // Rows and columns of the collection count from 1. The four columns are identifier,
    // representative code, operation code and name, so the first row reads A48000001|0|7|ALFA.
    for (int i = 1; i <= datos.count(); ++i)
        orden << QStringList { datos.collection(i)->text(1), datos.collection(i)->text(2), datos.collection(i)->text(3),
            datos.collection(i)->text(4) }
                     .join(QLatin1Char('|'));
    EXPECT_EQ(orden, (QStringList { "A48000001|0|7|ALFA", "A48000001|1|6|ALFA", "12345678Z|0|5|ZETA" }));

    kv::Collection ninguno;
    // The apostrophe would end a quoted SQL text early if it were inserted as it is. A filer
    // without parties is a success with an empty list, not a failure.
    EXPECT_TRUE(d.booObtenerDeclarados(QStringLiteral("O'BRIEN"), ninguno));
    EXPECT_EQ(ninguno.count(), 0);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Declarante, ValidationShowsTheFirstGraveError)
{
    // A company with a natural person as contact and a representative.
    const auto valido = [](const QString& nif) {
        // The identifier is the one value that varies, so a different verdict can come from
        // nothing else. For A48001234 the standard company check adds 8 + 0 + 2 and the digit sums
        // of the doubled 4, 0, 1 and 3, which are 8, 0, 2 and 6. The total 26 needs 4 to reach 30,
        // and 4 is the last digit.
        return instancia(QStringLiteral("DECLARANTE"),
            { { QStringLiteral("NIF"), nif }, { QStringLiteral("NOMBRE"), QStringLiteral("EMPRESA UNO SA") },
                { QStringLiteral("NOM_CONTACTO"), QStringLiteral("LOPEZ ARANA ANE") },
                { QStringLiteral("TEL_CONTACTO"), QStringLiteral("944000000") },
                { QStringLiteral("NOMBRE_REP"), QStringLiteral("GARCIA LOPEZ ANA") },
                { QStringLiteral("CARGO_REP"), QStringLiteral("ADMINISTRADORA") } });
    };
    clsDeclarante d;
    QString campo;
    EXPECT_TRUE(d.booValidar(registro({ { QStringLiteral("DECLARANTE"), valido(QStringLiteral("A48001234")) } }), campo,
        QStringLiteral("C")))
        << cajas();
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    // Ending in 5 instead of 4, this identifier fails the control digit. The language is now "E",
    // so the box must open with the Basque label checked below.
    EXPECT_FALSE(d.booValidar(registro({ { QStringLiteral("DECLARANTE"), valido(QStringLiteral("A48001235")) } }),
        campo, QStringLiteral("E")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    // campo gives the caller the field to return to, and it names the same error that the box
    // shows.
    EXPECT_EQ(campo, QStringLiteral("NIF"));
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(QStringLiteral("Eremua: "))) << cajas();
}

} // namespace
} // namespace recordstest
