// The submitter record on a fresh write database: loading, the adding fall-backs, changing,
// deleting with the shared person row, checking and the derived fields.
#include "RecordsFixture.h"

#include "clsPresentador.h"

namespace recordstest {
namespace {

using namespace tercio;

// Exercises clsPresentador against real tables: rows are seeded with ejecutar or guardar, the
// record's methods run, and presentadores and personas read back what is left. A submitter is
// spread over two tables joined by NIF, PRESENTADOR and the PERSONAS row it can share with others,
// so the writing tests compare both. Message boxes are a second result: kvtest::boxes gathers
// them, and a count of 0 means the path ended quietly.
class Presentador : public RecordsFixture {
protected:
    // A complete submitter with the given tax identifier and name.
    static gobj::Instancia presentador(const QString& nif, const QString& nombre)
    {
        // The name fills both NOMBRE and NOM_CONTACTO, matching contact type P, for which Calcular
        // copies one into the other. An empty nombre therefore empties two fields at once.
        return instancia(QStringLiteral("PRESENTADOR"),
            { { QStringLiteral("NIF"), nif }, { QStringLiteral("NOMBRE"), nombre },
                { QStringLiteral("SIGLAS"), QStringLiteral("CL") }, { QStringLiteral("VIA"), QStringLiteral("MAYOR") },
                { QStringLiteral("NUMERO"), QStringLiteral("1") },
                { QStringLiteral("MUNICIPIO"), QStringLiteral("BORVAL") },
                { QStringLiteral("PROVINCIA_COD"), std::int32_t(48) },
                { QStringLiteral("CP"), QStringLiteral("48001") },
                { QStringLiteral("TIPO_CONTACTO"), QStringLiteral("P") }, { QStringLiteral("NOM_CONTACTO"), nombre },
                { QStringLiteral("TEL_CONTACTO"), QStringLiteral("944000000") } });
    }
    // Wraps the instance as the PRESENTADOR entry of a record collection and hands back
    // booMEM_BAS's answer; alta is true to add and false to change. Each call uses its own
    // clsPresentador, so two saves in one test share only the database.
    static bool guardar(const gobj::Instancia& inst, bool alta)
    {
        clsPresentador p;
        return p.booMEM_BAS(registro({ { QStringLiteral("PRESENTADOR"), inst } }), alta, QStringLiteral("C"));
    }
    // The column order here is the cell order of the expected Rows. VIA is included because it
    // tells a rewritten row (MAYOR) from a seeded one (VIEJA). No ordering is needed while the
    // tests expect at most one submitter.
    static Rows presentadores() { return filas(QStringLiteral("SELECT COD_PRESENTADOR, NIF, VIA FROM PRESENTADOR")); }
    // Sorted so that two persons compare in a fixed order: 12345678Z comes before B95000001,
    // digits sorting ahead of letters.
    static Rows personas() { return filas(QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF")); }
};

TEST_F(Presentador, NewSubmitterIsStoredAndLoadsBack)
{
    ASSERT_TRUE(guardar(presentador(QStringLiteral("12345678Z"), QStringLiteral("GARCIA ANA")), true)) << cajas();
    // The helper gives no COD_PRESENTADOR, yet the row is stored under the fixed key PRESENTADOR.
    EXPECT_EQ(presentadores(), (Rows { { "PRESENTADOR", "12345678Z", "MAYOR" } }));
    EXPECT_EQ(personas(), (Rows { { "12345678Z", "GARCIA ANA" } }));

    auto cargado = kv::Collection::create();
    // The target collection is deliberately not empty, so loading has to cope with an entry
    // already in it.
    cargado->add(QStringLiteral("basura"));
    clsPresentador p;
    EXPECT_TRUE(p.booBAS_MEM(cargado));
    // The name is kept in PERSONAS, so finding it here shows that loading brings in the person row
    // as well as the submitter row.
    EXPECT_EQ(texto(QStringLiteral("PRESENTADOR"), QStringLiteral("NOMBRE"), cargado), QStringLiteral("GARCIA ANA"));
    EXPECT_EQ(texto(QStringLiteral("PRESENTADOR"), QStringLiteral("MUNICIPIO"), cargado), QStringLiteral("BORVAL"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Presentador, NothingStoredLoadsDefaultsAndAnswersFalse)
{
    auto cargado = kv::Collection::create();
    clsPresentador p;
    // False means "not found" here, not an error: no box appears, and the collection still
    // receives an instance with its key set and an empty NIF.
    EXPECT_FALSE(p.booBAS_MEM(cargado));
    EXPECT_EQ(texto(QStringLiteral("PRESENTADOR"), QStringLiteral("COD_PRESENTADOR"), cargado),
        QStringLiteral("PRESENTADOR"));
    EXPECT_EQ(texto(QStringLiteral("PRESENTADOR"), QStringLiteral("NIF"), cargado), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// Adding always ends with one stored submitter, whatever rows exist already.
TEST_F(Presentador, AddingFallsBackToWhatExists)
{
    // previo is the SQL run before the save, and the two Rows are the tables expected after it.
    // The submitter saved is the same in each case, so only the earlier rows make the difference.
    struct Caso {
        const char* nombre;
        const char* previo;
        Rows presentadores;
        Rows personas;
    };
    // In the last case the only submitter row moves from B95000001 to 12345678Z. The person row of
    // B95000001 is not removed with it, so two persons remain.
    const Caso casos[] = {
        { "both rows exist: both updated",
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'VIEJO');"
            "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, VIA) VALUES ('PRESENTADOR', '12345678Z', 'VIEJA');",
            { { "PRESENTADOR", "12345678Z", "MAYOR" } }, { { "12345678Z", "GARCIA ANA" } } },
        { "person stored as a filer: submitter inserted, person updated",
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'VIEJO');"
            "INSERT INTO DECLARANTE (NIF) VALUES ('12345678Z');",
            { { "PRESENTADOR", "12345678Z", "MAYOR" } }, { { "12345678Z", "GARCIA ANA" } } },
        { "new person, submitter row exists: submitter updated, new person kept",
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'OTRO');"
            "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, VIA) VALUES ('PRESENTADOR', 'B95000001', 'VIEJA');",
            { { "PRESENTADOR", "12345678Z", "MAYOR" } }, { { "12345678Z", "GARCIA ANA" }, { "B95000001", "OTRO" } } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this the submitter saved by one case would still exist in the next and change
        // which fall-back is taken. The tables that use a person's NIF are emptied before
        // PERSONAS.
        ejecutar(QStringLiteral("DELETE FROM DECLARANTE; DELETE FROM PRESENTADOR; DELETE FROM PERSONAS;"));
        ejecutar(QString::fromLatin1(c.previo));
        EXPECT_TRUE(guardar(presentador(QStringLiteral("12345678Z"), QStringLiteral("GARCIA ANA")), true)) << cajas();
        EXPECT_EQ(presentadores(), c.presentadores);
        EXPECT_EQ(personas(), c.personas);
    }
    // Boxes add up over the whole loop, so one check at the end covers every case: a fall-back
    // must not show the user anything.
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Presentador, FailedSubmitterInsertTakesTheNewPersonAway)
{
    // Only inserts into PRESENTADOR are refused, so the person can still be written. SQLite's
    // ABORT undoes just the refused statement, which means the person row disappears only if the
    // record takes it back itself.
    ejecutar(
        QStringLiteral("CREATE TRIGGER NO_PRES BEFORE INSERT ON PRESENTADOR BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    EXPECT_FALSE(guardar(presentador(QStringLiteral("12345678Z"), QStringLiteral("GARCIA ANA")), true));
    EXPECT_TRUE(personas().isEmpty());
    EXPECT_TRUE(presentadores().isEmpty());
    // The storage reports the refused insert.
    EXPECT_GE(kvtest::boxes().count(), 1);
}

TEST_F(Presentador, ChangingToATaxIdWithoutPersonRowWritesThePersonRow)
{
    ejecutar(QStringLiteral(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'GARCIA ANA');"
        "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF, VIA) VALUES ('PRESENTADOR', '12345678Z', 'VIEJA');"));
    // The new tax identifier has no person row yet: it is written, as adding does.
    EXPECT_TRUE(guardar(presentador(QStringLiteral("B95000001"), QStringLiteral("OTRO SL")), false)) << cajas();
    // The submitter row is changed in place, so there is still one, and the person row of the
    // former tax identifier stays.
    EXPECT_EQ(presentadores(), (Rows { { "PRESENTADOR", "B95000001", "MAYOR" } }));
    EXPECT_EQ(personas(), (Rows { { "12345678Z", "GARCIA ANA" }, { "B95000001", "OTRO SL" } }));

    // Going back covers the other branch: 12345678Z already has a person row, so its name is
    // updated and no third row appears.
    EXPECT_TRUE(guardar(presentador(QStringLiteral("12345678Z"), QStringLiteral("GARCIA LOPEZ ANA")), false));
    EXPECT_EQ(presentadores(), (Rows { { "PRESENTADOR", "12345678Z", "MAYOR" } }));
    EXPECT_EQ(personas(), (Rows { { "12345678Z", "GARCIA LOPEZ ANA" }, { "B95000001", "OTRO SL" } }));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Presentador, GenerationFailureRunsNothing)
{
    // The collection passed below is not empty, so the refusal comes from the missing entry name
    // and not from having no data.
    clsPresentador p;
    // No "PRESENTADOR" instance in the record collection.
    EXPECT_FALSE(p.booMEM_BAS(
        registro({ { QStringLiteral("OTROS"), instancia(QStringLiteral("OTROS")) } }), true, QStringLiteral("C")));
    EXPECT_TRUE(personas().isEmpty());
    EXPECT_TRUE(presentadores().isEmpty());
}

// Deleting keeps the person row while a filer or a declared party uses the tax identifier.
TEST_F(Presentador, DeletingKeepsASharedPersonRow)
{
    struct Caso {
        const char* nombre;
        const char* otros;
        bool personaQueda;
    };
    // In the third case the filer is B95000001, and 12345678Z appears only as the declared party's
    // own NIF. DECLARADO alone must then be enough to keep the person, as DECLARANTE alone is in
    // the second case.
    const Caso casos[] = {
        { "person used by nobody else", "", false },
        { "person is also a filer", "INSERT INTO DECLARANTE (NIF) VALUES ('12345678Z');", true },
        { "person is also a declared party",
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('B95000001', 'F');"
            "INSERT INTO DECLARANTE (NIF) VALUES ('B95000001');"
            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, NIF, COD_REP) VALUES (1, 'B95000001', '12345678Z', '0');",
            true },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ejecutar(QStringLiteral(
            "DELETE FROM DECLARADO; DELETE FROM DECLARANTE; DELETE FROM PRESENTADOR; DELETE FROM PERSONAS;"
            "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'GARCIA ANA');"
            "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '12345678Z');"));
        ejecutar(QString::fromLatin1(c.otros));
        auto inst = kv::Collection::create();
        clsPresentador p;
        ASSERT_TRUE(p.booBAS_MEM(inst));
        EXPECT_TRUE(p.booELIMINAR(inst, QStringLiteral("C"))) << cajas();
        EXPECT_TRUE(presentadores().isEmpty());
        // Counts this one NIF and not the whole table, because the third case also leaves the
        // person B95000001 behind.
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS WHERE NIF = '12345678Z'")), c.personaQueda ? 1 : 0);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Presentador, DeletingIsAllOrNothing)
{
    // Nobody else uses this person, so deleting the submitter also tries to delete the person row,
    // and the trigger refuses that half. The submitter row must then survive too.
    ejecutar(
        QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'GARCIA ANA');"
                       "INSERT INTO PRESENTADOR (COD_PRESENTADOR, NIF) VALUES ('PRESENTADOR', '12345678Z');"
                       "CREATE TRIGGER NO_BORRAR BEFORE DELETE ON PERSONAS BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    auto inst = kv::Collection::create();
    clsPresentador p;
    ASSERT_TRUE(p.booBAS_MEM(inst));
    EXPECT_FALSE(p.booELIMINAR(inst, QStringLiteral("C")));
    EXPECT_EQ(presentadores().size(), 1);
    EXPECT_EQ(personas().size(), 1);

    // Nothing stored any more: nothing to delete, which is no failure; the person row, which
    // goes only with the submitter row, stays.
    kvtest::boxes().clear();
    // The trigger goes as well, so the person row that survives below was left alone by the record
    // and not protected by a refusal. inst still holds the submitter loaded earlier.
    ejecutar(QStringLiteral("DROP TRIGGER NO_BORRAR; DELETE FROM PRESENTADOR;"));
    EXPECT_TRUE(p.booELIMINAR(inst, QStringLiteral("C"))) << cajas();
    EXPECT_EQ(personas().size(), 1);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Presentador, CalcularSetsYearAndContactName)
{
    struct Caso {
        const char* tipo;
        const char* contacto;
    };
    // Type P in either case takes the submitter's name; another letter or an empty type leaves the
    // contact OTRA as it was.
    const Caso casos[] = { { "P", "GARCIA ANA" }, { "p", "GARCIA ANA" }, { "D", "OTRA" }, { "", "OTRA" } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // The two names differ and the year starts at 2009, so a copied name and the expected 2010
        // can only come from Calcular.
        auto inst = instancia(QStringLiteral("PRESENTADOR"),
            { { QStringLiteral("NOMBRE"), QStringLiteral("GARCIA ANA") },
                { QStringLiteral("NOM_CONTACTO"), QStringLiteral("OTRA") },
                { QStringLiteral("EJERCICIO"), std::int32_t(2009) },
                { QStringLiteral("TIPO_CONTACTO"), QString::fromLatin1(c.tipo) } });
        clsPresentador().Calcular(inst);
        kv::Variant ejercicio { std::int32_t(0) };
        gobjGestorObjetos->RecuperarValor(QStringLiteral("PRESENTADOR"), QStringLiteral("EJERCICIO"), ejercicio, inst);
        EXPECT_EQ(ejercicio.toLong(), 2010);
        EXPECT_EQ(texto(QStringLiteral("PRESENTADOR"), QStringLiteral("NOM_CONTACTO"), inst),
            QString::fromLatin1(c.contacto));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Presentador, ValidationShowsTheFirstGraveErrorAndItsField)
{
    clsPresentador p;
    QString campo;
    EXPECT_TRUE(p.booValidar(registro({ { QStringLiteral("PRESENTADOR"),
                                 presentador(QStringLiteral("12345678Z"), QStringLiteral("GARCIA LOPEZ ANA")) } }),
        campo, QStringLiteral("C")))
        << cajas();
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();

    // This empties the contact name along with the name, and still exactly one box is expected.
    auto sinNombre = presentador(QStringLiteral("12345678Z"), QString());
    EXPECT_FALSE(p.booValidar(registro({ { QStringLiteral("PRESENTADOR"), sinNombre } }), campo, QStringLiteral("C")));
    // Stops the test if no box was shown, since the following lines read the last one.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
    EXPECT_EQ(kvtest::boxes().last().style, 48);
    EXPECT_FALSE(campo.isEmpty());
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(QStringLiteral("Campo: "))) << cajas();
}

} // namespace
} // namespace recordstest
