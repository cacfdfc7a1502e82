// What the record classes share: guarded writes, the transaction guard, numbering and fresh
// instances.
#include "RecordsFixture.h"

#include "RegistroComun.h"
#include "clsDeclarante.h"
#include "clsPresentador.h"

#include "core/vb.h"

#include <functional>
#include <vector>

namespace recordstest {
namespace {

using namespace tercio;

// Checks the shared record helpers against an in-test reference rather than fixed results wherever
// a faster path exists. Guarded writes hang on a vb::Trap, whose error state decides whether later
// statements run, and transactions nest inside one another on the write connection. Prepared
// writes, prepared numbering and bound reads are each run beside their ordinary counterpart, and
// answers, stored items and message boxes are compared. The box recorder is shared by everything a
// test does, so it is emptied before each stretch whose boxes matter.
class RegistroComun : public RecordsFixture { };

// Every use stores the same key, so running it twice gives the duplicate some tests need. It has
// no closing semicolon: the calls to ejecutar append one, while booEjecutar is given the text as
// it is.
const QString kInsert = QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('12345678Z', 'A')");

TEST_F(RegistroComun, WritesAfterATrappedErrorAreSkipped)
{
    vb::Trap t(QStringLiteral("(Presentador) MEM->BAS"));
    // The guard works with the trap's error state, so an error trapped by t outside any write also
    // stops the writes made through w.
    registro::Escritura w(t);
    t.step([] { throw vb::Error(vb::errTypeMismatch); });
    EXPECT_FALSE(w.booEjecutar(kInsert, true, true));
    EXPECT_FALSE(w.ok());
    // The INSERT is valid and the table empty, so a count of 0 shows the statement was not run,
    // not that it ran and failed.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), 0);
    // The one box is the trapped error's, titled as the member.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("(Presentador) MEM->BAS"));
}

TEST_F(RegistroComun, AWriteThatChangesNoRowSucceeds)
{
    vb::Trap t(QStringLiteral("x"));
    registro::Escritura w(t);
    EXPECT_TRUE(w.booEjecutar(QStringLiteral("DELETE FROM PERSONAS WHERE NIF = 'X'"), true, true));
    // Success and row count are separate answers: a DELETE matching nothing returns true with 0
    // rows, and the count then follows the latest write, 1 after the INSERT.
    EXPECT_EQ(w.lngFilas(), 0);
    EXPECT_TRUE(w.booEjecutar(kInsert, true, true));
    EXPECT_EQ(w.lngFilas(), 1);
    EXPECT_TRUE(w.ok());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// A stored record's UPDATE that finds no row: the record is gone, the box says so in the user's
// language and the member fails; nothing more runs.
TEST_F(RegistroComun, UpdateOfARecordNoLongerStoredFailsWithItsBox)
{
    const char* idiomas[] = { "C", "E" };
    for (const char* idioma : idiomas) {
        SCOPED_TRACE(idioma);
        kvtest::boxes().clear();
        // A new trap and guard for each language, because a guard that has failed skips whatever
        // is asked of it afterwards and the second language would never reach its UPDATE.
        vb::Trap t(QStringLiteral("x"));
        registro::Escritura w(t);
        EXPECT_FALSE(w.booActualizarRegistro(
            QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'B' WHERE NIF = '12345678Z'"), QString::fromLatin1(idioma)));
        EXPECT_FALSE(w.ok());
        ASSERT_EQ(kvtest::boxes().count(), 1);
        EXPECT_EQ(kvtest::boxes().last().text, strObtenerMensaje(QStringLiteral("PAN"), 100, QString::fromLatin1(idioma)));
        // Without this check the comparison above would also pass if the message were missing and
        // both texts came out empty.
        EXPECT_FALSE(kvtest::boxes().last().text.isEmpty());
        EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Orvalko Kontseilua"));
        EXPECT_EQ(kvtest::boxes().last().style, platform::vbInformation);
        // This INSERT would succeed on its own; it is refused because the failed UPDATE leaves the
        // guard failed.
        EXPECT_FALSE(w.booEjecutar(kInsert, true, true));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), 0);
    }
}

TEST_F(RegistroComun, PersonUpdateWithoutRowInsertsIt)
{
    vb::Trap t(QStringLiteral("x"));
    registro::Escritura w(t);
    const QString update = QStringLiteral("UPDATE PERSONAS SET NOMBRE = 'A' WHERE NIF = '12345678Z'");
    // The table is empty, so the UPDATE changes 0 rows and the INSERT supplies the person. Unlike
    // booActualizarRegistro, finding no row is not an error here.
    EXPECT_TRUE(w.booActualizarPersona(update, kInsert));
    EXPECT_EQ(filas(QStringLiteral("SELECT NIF, NOMBRE FROM PERSONAS")), (Rows { { "12345678Z", "A" } }));
    // With the row there, the INSERT (a duplicate now) is not run.
    EXPECT_TRUE(w.booActualizarPersona(update, kInsert));
    EXPECT_TRUE(w.ok());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(RegistroComun, DuplicateKeyIsToldAndToleratedWhenAsked)
{
    // The first row is stored outside the guard, so w starts without an error and meets the
    // duplicate on its first write.
    ejecutar(kInsert + QLatin1Char(';'));
    vb::Trap t(QStringLiteral("x"));
    registro::Escritura w(t);
    // Called this way the duplicate still returns false, but booClaveDuplicada tells the cause and
    // the guard stays usable. That is why the next write on the same guard really runs instead of
    // being skipped.
    EXPECT_FALSE(w.booEjecutar(kInsert, true, false, true));
    EXPECT_TRUE(w.booClaveDuplicada());
    EXPECT_TRUE(w.ok());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas(); // duplicate without its message
    // The same duplicate without the tolerance is a plain failure: one box, and ok() turns false.
    EXPECT_FALSE(w.booEjecutar(kInsert, true, true));
    EXPECT_FALSE(w.ok());
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

TEST_F(RegistroComun, TransactionRollsBackUnlessConfirmedAndLeavesAnOuterOneAlone)
{
    {
        // Leaving the block without booConfirmar undoes the insert, which is what early returns
        // and exceptions in a writer rely on.
        registro::TransaccionEscritura tx;
        ejecutar(kInsert + QLatin1Char(';'));
    }
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), 0);
    {
        registro::TransaccionEscritura exterior;
        {
            // The outer guard already holds the transaction, so confirming the inner one returns
            // true without committing. Only the outer confirmation makes the row permanent.
            registro::TransaccionEscritura interior;
            ejecutar(kInsert + QLatin1Char(';'));
            EXPECT_TRUE(interior.booConfirmar());
        }
        // Checked after the inner guard is destroyed, so neither its confirmation nor its
        // destructor may have ended the transaction.
        EXPECT_TRUE(gobjBDEscritura->Dtb()->inTransaction());
        EXPECT_TRUE(exterior.booConfirmar());
    }
    EXPECT_FALSE(gobjBDEscritura->Dtb()->inTransaction());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM PERSONAS")), 1);
}

TEST_F(RegistroComun, NextNumberIsTheHighestPlusOne)
{
    const QString q = QStringLiteral("SELECT MAX(COD_OPER) FROM DECLARADO");
    // With no rows MAX gives null, and the answer is no value rather than 1, so a caller has to
    // handle the empty table itself.
    EXPECT_FALSE(registro::lngSiguienteNumero(q).has_value());
    // The person and the filer go in before the parties that name them. The higher number is
    // inserted first, so 42 can only come from the maximum, 41 + 1, and not from the last row,
    // which would give 8.
    ejecutar(
        QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('A1'); INSERT INTO DECLARANTE (NIF) VALUES ('A1');"
                       "INSERT INTO DECLARADO (COD_OPER, NIF_DEC, COD_REP) VALUES (41, 'A1', '0'), (7, 'A1', '0');"));
    EXPECT_EQ(registro::lngSiguienteNumero(q), std::optional<std::int32_t>(42));
}

// The highest number kept prepared answers as the query's text does, at the ends of the range too
// (beyond it both fail alike). The highest value of all is left out: one more does not fit.
TEST_F(RegistroComun, NextNumberKeptPreparedAnswersAsTheText)
{
    const QString q = QStringLiteral("SELECT MAX(COD_OPER) FROM DECLARADO");
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF) VALUES ('A1'); INSERT INTO DECLARANTE (NIF) VALUES ('A1');"));
    // Asks for the next number with prepared statements on or off and turns each outcome, a
    // number, no value or a vb::Error, into text, so that both ways can be compared even when they
    // fail.
    const auto siguiente = [&](bool enlazadas) {
        registro::EnlazarSentencias(enlazadas);
        QString r;
        try {
            const std::optional<std::int32_t> n = registro::lngSiguienteNumero(q);
            r = n ? QString::number(*n) : QStringLiteral("none");
        } catch (const vb::Error& e) {
            r = QStringLiteral("error %1").arg(e.number());
        }
        // The setting outlives the call, so it is put back on after the error path as well as the
        // normal one; otherwise what runs next would use the plain text way.
        registro::EnlazarSentencias(true);
        return r;
    };
    // Pairs of stored maximum and expected answer. 2147483646 gives 2147483647, the last number
    // that fits 32 bits; a stored 2147483648 is already outside the range and gives error 6,
    // overflow, as does -2147483649 at the other end.
    const struct {
        const char* mayor;
        const char* esperado;
    } casos[] = { { "-2147483648", "-2147483647" }, { "-5", "-4" }, { "0", "1" }, { "41", "42" },
        { "2147483646", "2147483647" }, { "2147483648", "error 6" }, { "-2147483649", "error 6" },
        { "5000000000", "error 6" } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mayor);
        // The table is emptied for each case so that the one row inserted is the maximum; a larger
        // value left from an earlier case would hide a smaller one.
        ejecutar(QStringLiteral("DELETE FROM DECLARADO; INSERT INTO DECLARADO (COD_OPER, NIF_DEC, COD_REP) VALUES (")
            + QString::fromLatin1(c.mayor) + QStringLiteral(", 'A1', '0');"));
        const QString enlazada = siguiente(true);
        EXPECT_EQ(enlazada, siguiente(false));
        EXPECT_EQ(enlazada.toStdString(), c.esperado);
    }
    // Overflow reaches the caller as an exception only; no box is shown on the way.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST_F(RegistroComun, NewInstanceEmptiesTheCollectionFirst)
{
    auto inst = kv::Collection::create();
    inst->add(QStringLiteral("sobra"), QStringLiteral("SOBRA"));
    EXPECT_TRUE(clsPresentador().booNUEVO(inst));
    EXPECT_FALSE(inst->contains(QStringLiteral("SOBRA")));
    EXPECT_EQ(
        texto(QStringLiteral("PRESENTADOR"), QStringLiteral("COD_PRESENTADOR"), inst), QStringLiteral("PRESENTADOR"));
    // The same collection goes from one class to the other, so the presenter's keys must be gone
    // before the filer's are added.
    EXPECT_TRUE(clsDeclarante().booNUEVO(inst));
    EXPECT_FALSE(inst->contains(QStringLiteral("COD_PRESENTADOR")));
    EXPECT_EQ(texto(QStringLiteral("DECLARANTE"), QStringLiteral("TIPO_CONTACTO"), inst), QStringLiteral("P"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

} // namespace
} // namespace recordstest

namespace recordstest {
namespace {

TEST_F(RegistroComun, ARecordTheFileManagerRefusesIsAFailure)
{
    // Without formats the accepted type "0" used below could not give a record either, and the
    // test would say nothing about the refusal.
    if (!hayFormatos())
        GTEST_SKIP() << "the read database has no record formats";
    kv::Collection registros;
    const auto pres
        = instancia(QStringLiteral("PRESENTADOR"), { { QStringLiteral("NIF"), QStringLiteral("12345678Z") } });
    // "Z" is no record type of the format table: the file manager gives no text.
    EXPECT_FALSE(tercio::registro::booObtenerRegistros(
        { { pres, QStringLiteral("PRESENTADOR") } }, {}, { QStringLiteral("Z") }, registros, QStringLiteral("t")));
    EXPECT_GE(kvtest::boxes().count(), 1) << cajas(); // the file manager says why
    kvtest::boxes().clear();
    // The same instance with a known type succeeds, which shows that the refusal above came from
    // the record type and not from the data.
    EXPECT_TRUE(tercio::registro::booObtenerRegistros(
        { { pres, QStringLiteral("PRESENTADOR") } }, {}, { QStringLiteral("0") }, registros, QStringLiteral("t")));
}

} // namespace
} // namespace recordstest

namespace recordstest {
namespace {

using namespace tercio;

// An instance's items as "key=kind:text" in order.
QStringList volcado(const kv::Collection& inst)
{
    // Positions in the collection start at 1. The value's kind is part of the text, so the number
    // 5 and the text "5" do not compare equal.
    QStringList r;
    for (int i = 1; i <= inst.count(); ++i)
        r << inst.keyAt(i) + QLatin1Char('=') + QString::number(static_cast<int>(inst.item(i).type()))
                + QLatin1Char(':') + vb::CStr(inst.item(i));
    return r;
}

QStringList cajasVistas()
{
    // Reading the boxes also empties the recorder, so each call gives only those shown since the
    // last one. Calls that ignore the result are there to discard the boxes of preparation steps.
    QStringList r;
    for (const auto& b : kvtest::boxes().boxes())
        r << b.title + QLatin1Char('|') + b.text;
    kvtest::boxes().clear();
    return r;
}

// A prepared write leaves the instance and the boxes as Asignar does, before its type is known,
// once it is known, and after the definition or the instance changed under it.
TEST_F(RegistroComun, PreparedWriteStoresAsAsignarBoxesIncluded)
{
    const QString otros = QStringLiteral("OTROS");
    // Both prepared writes live through all the cases, so what they learn about a property's type
    // in one case carries over to the next. A new object for each case would only test the first
    // write.
    registro::AsignacionPreparada seguro(otros, QStringLiteral("OPERACION_SEG"));
    registro::AsignacionPreparada numero(otros, QStringLiteral("NUM_DECLARADOS"));
    struct Caso {
        const char* nombre;
        std::function<void(const gobj::Instancia&)> preparar; // on both instances, before the write
        registro::AsignacionPreparada* escritura;
        QString propiedad;
        kv::Variant valor;
        // When true both ways of writing receive a null instance; the two collections must then
        // stay as newly made, and the boxes must still match.
        bool sinInstancia = false;
    };
    const auto nada = [](const gobj::Instancia&) {};
    // Gives the live definition row of a property, not a copy. Changing its TIPO therefore affects
    // the ordinary and the prepared write alike, and lasts until another case changes it back.
    const auto fila = [&](const char* prop) {
        return gobjGestorObjetos->definicionSinError(otros)->Propiedades()->collection(QString::fromLatin1(prop));
    };
    // The order matters: the first case has to meet the write before its type is known, and the
    // change to CUR must come after the type was learnt as STR, so that a remembered type which is
    // no longer true would show.
    const std::vector<Caso> casos {
        { "text, type not yet known", nada, &seguro, QStringLiteral("OPERACION_SEG"), QStringLiteral("X") },
        { "text, type known", nada, &seguro, QStringLiteral("OPERACION_SEG"), QString() },
        { "text again", nada, &seguro, QStringLiteral("OPERACION_SEG"), QStringLiteral("X") },
        { "a number into a text", nada, &seguro, QStringLiteral("OPERACION_SEG"), std::int32_t(5) },
        { "a whole number", nada, &numero, QStringLiteral("NUM_DECLARADOS"), std::int32_t(7) },
        { "a whole number again", nada, &numero, QStringLiteral("NUM_DECLARADOS"), std::int32_t(8) },
        { "an amount into a whole number", nada, &numero, QStringLiteral("NUM_DECLARADOS"),
            kv::Variant(kv::Currency::fromUnits(150)) },
        { "the item gone",
            [](const gobj::Instancia& i) { i->remove(QStringLiteral("OPERACION_SEG")); }, &seguro,
            QStringLiteral("OPERACION_SEG"), QStringLiteral("X") },
        { "the key in another case",
            [](const gobj::Instancia& i) {
                // Removing and adding again leaves the item with a lower-case key at the end of
                // the collection, so a write that relied on the item's earlier position or exact
                // spelling would differ from the ordinary one.
                i->remove(QStringLiteral("OPERACION_SEG"));
                i->add(QStringLiteral("?"), QStringLiteral("operacion_seg"));
            },
            &seguro, QStringLiteral("OPERACION_SEG"), QStringLiteral("X") },
        { "no instance", nada, &seguro, QStringLiteral("OPERACION_SEG"), QStringLiteral("X"), true },
        { "the row's type changed to amounts",
            [&](const gobj::Instancia&) { fila("OPERACION_SEG")->set(QStringLiteral("TIPO"), QStringLiteral("CUR")); },
            &seguro, QStringLiteral("OPERACION_SEG"), QStringLiteral("X") },
        { "an amount into the changed row", nada, &seguro, QStringLiteral("OPERACION_SEG"),
            kv::Variant(kv::Currency::fromUnits(150)) },
        { "the row's type back to texts",
            [&](const gobj::Instancia&) { fila("OPERACION_SEG")->set(QStringLiteral("TIPO"), QStringLiteral("STR")); },
            &seguro, QStringLiteral("OPERACION_SEG"), QStringLiteral("Y") },
        { "a text after the change", nada, &seguro, QStringLiteral("OPERACION_SEG"), QStringLiteral("Z") },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto ordinaria = kv::Collection::create();
        auto preparada = kv::Collection::create();
        registro::Nuevo(otros, ordinaria);
        registro::Nuevo(otros, preparada);
        // The preparation runs once per instance, just before that instance's write. Cases that
        // change the definition thus set the same value twice, which leaves it the same for both
        // writes.
        c.preparar(ordinaria);
        cajasVistas();
        registro::Asignar(otros, c.propiedad, c.valor, c.sinInstancia ? gobj::Instancia() : ordinaria);
        // Taken before the prepared write starts, since both ways share one box recorder.
        const QStringList cajasOrdinaria = cajasVistas();
        c.preparar(preparada);
        cajasVistas();
        c.escritura->Asignar(c.valor, c.sinInstancia ? gobj::Instancia() : preparada);
        EXPECT_EQ(cajasVistas(), cajasOrdinaria);
        EXPECT_EQ(volcado(*preparada), volcado(*ordinaria));
    }
}

// A prepared write brings the file form the definition keeps for the instance up to date in
// place: after every write the form is what a walk of the instance gives, also after an ordinary
// write, a change made elsewhere, a key in another case, and while a caller holds the last form
// (which stays as it was).
TEST_F(RegistroComun, PreparedWriteKeepsTheInstancesFileForm)
{
    const QString otros = QStringLiteral("OTROS");
    registro::AsignacionPreparada seguro(otros, QStringLiteral("OPERACION_SEG"));
    registro::AsignacionPreparada local(otros, QStringLiteral("ARREN_LOCAL"));
    registro::AsignacionPreparada numero(otros, QStringLiteral("NUM_DECLARADOS"));
    const gobj::DefinicionPtr def = gobjGestorObjetos->definicionSinError(otros);
    ASSERT_TRUE(def);
    auto inst = kv::Collection::create();
    registro::Nuevo(otros, inst);
    // Builds the file form by walking the instance through the definition given. It is used with
    // the manager's own definition to plan the forms, and later with a new one to get the
    // reference answer.
    const auto recorrido = [&](gobj::clsDefinicionObjeto& d) {
        auto mac = kv::Collection::create();
        EXPECT_TRUE(d.booObtenerMAC_FIC(inst, mac, false));
        QStringList r;
        for (int i = 1; i <= mac->count(); ++i)
            r << mac->keyAt(i) + QLatin1Char('=') + mac->text(i);
        return r;
    };
    // Copies a form into plain strings, so the earlier content can still be compared after the
    // form itself has been written over or released.
    const auto textos = [](const gobj::FormaFIC& f) {
        QStringList r;
        for (const gobj::EntradaFIC& e : f)
            r << kv::key(e.contador) + QLatin1Char('=') + e.texto;
        return r;
    };
    // Ordinary writes first make the memory types known; then the walk that plans the forms.
    seguro.Asignar(QString(), inst);
    local.Asignar(QString(), inst);
    numero.Asignar(std::int32_t(0), inst);
    cajasVistas();
    (void)recorrido(*def);
    struct Paso {
        const char* nombre;
        std::function<void()> escribir;
        // Only true is checked, by address. A step marked false may still get the old address,
        // because a freed block can be handed out again.
        bool enSuSitio; // the kept form is written over where it is
        bool retener = false;
    };
    // The steps share one instance and build on each other; "a mark after it", for example, writes
    // to the item whose key the step before put in lower case.
    const Paso pasos[] = {
        { "a mark", [&] { seguro.Asignar(QStringLiteral("X"), inst); }, true },
        { "the same mark", [&] { seguro.Asignar(QStringLiteral("X"), inst); }, true },
        { "another mark", [&] { local.Asignar(QStringLiteral("X"), inst); }, true },
        { "a mark emptied", [&] { seguro.Asignar(QString(), inst); }, true },
        { "a number", [&] { numero.Asignar(std::int32_t(12), inst); }, true },
        { "while a caller holds the form", [&] { seguro.Asignar(QStringLiteral("Y"), inst); }, false, true },
        { "an amount into a whole number", [&] { numero.Asignar(kv::Variant(kv::Currency::fromUnits(150)), inst); },
            false },
        { "a number after it", [&] { numero.Asignar(std::int32_t(13), inst); }, true },
        { "a number again", [&] { numero.Asignar(std::int32_t(14), inst); }, true },
        { "the key in another case",
            [&] {
                inst->remove(QStringLiteral("ARREN_LOCAL"));
                inst->add(QStringLiteral("Z"), QStringLiteral("arren_local"));
                local.Asignar(QStringLiteral("W"), inst);
            },
            false },
        { "a mark after it", [&] { local.Asignar(QStringLiteral("V"), inst); }, true },
        { "a value changed elsewhere first",
            [&] {
                // Written straight into the collection, past the prepared write. The kept form
                // then lacks the new MODELO value, and updating only OPERACION_SEG in it would
                // leave the old one standing.
                inst->set(QStringLiteral("MODELO"), QStringLiteral("348"));
                seguro.Asignar(QStringLiteral("U"), inst);
            },
            false },
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        gobj::FormaFICPtr antes = def->formaFIC(inst, false);
        ASSERT_TRUE(antes);
        const QStringList textosAntes = textos(*antes);
        // Kept only to compare addresses; it must not be dereferenced, since the form may be gone
        // once antes is released.
        const gobj::FormaFIC* direccion = antes.get();
        // The test's own reference would count as a caller holding the form and prevent the update
        // in place, so it is dropped except in the step that tests just that.
        if (!p.retener)
            antes.reset();
        cajasVistas();
        p.escribir();
        cajasVistas();
        const gobj::FormaFICPtr despues = def->formaFIC(inst, false);
        ASSERT_TRUE(despues);
        // A new definition over the same property rows has no form kept from earlier, so its walk
        // gives the reference that the updated form must equal.
        gobj::clsDefinicionObjeto nueva;
        nueva.setPropiedades(def->Propiedades());
        EXPECT_EQ(textos(*despues), recorrido(nueva));
        if (p.enSuSitio) {
            EXPECT_EQ(despues.get(), direccion) << "written over in place";
        }
        // The old form is still alive here, so a different address proves that a new one was made,
        // and the holder must see its texts unchanged.
        if (p.retener) {
            EXPECT_NE(despues.get(), direccion);
            EXPECT_EQ(textos(*antes), textosAntes);
        }
    }
}

// A new instance made over one that holds items (written, moved, removed, foreign, of another
// object, in another case, or shared with a copy) is the fresh instance's items, keys and value
// kinds in order, and leaves the copy as it was; over an object without a definition it is emptied
// with the same box as before.
TEST_F(RegistroComun, ANewInstanceOverOneHoldingItemsIsAFreshOne)
{
    const QString ddo = QStringLiteral("DECLARADO");
    const QString arr = QStringLiteral("ARRENDAMIENTO");
    // Lists position, key as spelt, kind and value, so a leftover order, a changed key case or a
    // value of another kind shows up as a difference.
    const auto items = [](const kv::Collection& c) {
        QStringList r;
        for (int i = 1; i <= c.count(); ++i)
            r << c.keyAt(i) + QLatin1Char('=') + QString::number(c.item(i).typeNumber()) + QLatin1Char(':')
                    + vb::CStr(c.item(i));
        return r;
    };
    struct Caso {
        const char* nombre;
        QString objeto;
        std::function<void(const gobj::Instancia&)> antes;
    };
    const QList<Caso> casos {
        { "made before", ddo, [&](const gobj::Instancia& i) { registro::Nuevo(ddo, i); } },
        { "written and moved", ddo,
            [&](const gobj::Instancia& i) {
                registro::Nuevo(ddo, i);
                registro::Asignar(ddo, QStringLiteral("NOMBRE"), QStringLiteral("GARCIA"), i);
                registro::Asignar(ddo, QStringLiteral("COD_OPER"), std::int32_t(7), i);
                // Changes both the value and the place of the item, so resetting values alone
                // would not bring back the fresh order.
                i->moveToEnd(QStringLiteral("NIF"), QStringLiteral("12345678Z"));
                i->set(QStringLiteral("CLAVE_OPER"), std::int32_t(3));
            } },
        { "items removed and foreign ones", ddo,
            [&](const gobj::Instancia& i) {
                registro::Nuevo(ddo, i);
                i->remove(QStringLiteral("TIPO_OPER"));
                i->remove(1);
                i->add(QStringLiteral("x"), QStringLiteral("AJENO"));
                i->add(std::int32_t(1), QString());
            } },
        { "a key in another case", ddo,
            [&](const gobj::Instancia& i) {
                registro::Nuevo(ddo, i);
                // The key is now spelt in lower case. The comparison uses the stored spelling, so
                // the new instance must restore the definition's own.
                i->moveToEnd(QStringLiteral("nombre"), QStringLiteral("otro"));
            } },
        { "another object's", ddo, [&](const gobj::Instancia& i) { registro::Nuevo(arr, i); } },
        { "items only", arr,
            [&](const gobj::Instancia& i) {
                i->add(QStringLiteral("a"), QStringLiteral("UNO"));
                i->add(QStringLiteral("b"), QStringLiteral("DOS"));
            } },
        { "an object without a definition", QStringLiteral("NO_EXISTE"),
            [&](const gobj::Instancia& i) { registro::Nuevo(ddo, i); } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kvtest::boxes().clear();
        // The reference is made first, from an empty collection; the boxes it shows are the number
        // expected from the reused one, also for the object without a definition.
        auto fresca = kv::Collection::create();
        registro::Nuevo(c.objeto, fresca);
        const int cajasFresca = static_cast<int>(kvtest::boxes().count());
        auto usada = kv::Collection::create();
        c.antes(usada);
        kv::Collection copia;
        // Copied after the preparation and before the reuse, so that emptying or overwriting items
        // in place would show in the copy if the two shared them.
        copia.copyFrom(*usada);
        const QStringList antes = items(copia);
        kvtest::boxes().clear();
        registro::Nuevo(c.objeto, usada);
        EXPECT_EQ(static_cast<int>(kvtest::boxes().count()), cajasFresca);
        EXPECT_EQ(items(*usada), items(*fresca));
        EXPECT_EQ(items(copia), antes);
        // Found by key as in the fresh one, the case of its key aside.
        for (int i = 1; i <= fresca->count(); ++i)
            EXPECT_TRUE(usada->contains(fresca->keyAt(i).toLower())) << fresca->keyAt(i).toStdString();
    }
    // The pointer the lambda returns lives until the end of the whole expression, so the
    // collection is still there while its items are listed.
    EXPECT_EQ(items(*[&] {
        auto i = kv::Collection::create();
        registro::Nuevo(QStringLiteral("NO_EXISTE"), i);
        return i;
    }()), QStringList()) << "nothing is made for an object without a definition";
    kvtest::boxes().clear();
}

// The reads through the rules' binding answer as registro's reads, boxes included, and so do
// they without a binding.
TEST_F(RegistroComun, ReadsThroughTheBindingAnswerAsRegistroDoes)
{
    const QString ddo = QStringLiteral("DECLARADO");
    auto inst = kv::Collection::create();
    registro::Nuevo(ddo, inst);
    registro::Asignar(ddo, QStringLiteral("NOMBRE"), QStringLiteral("GARCIA"), inst);
    registro::Asignar(ddo, QStringLiteral("EJ_DEVENGO"), std::int32_t(2009), inst);
    registro::Asignar(ddo, QStringLiteral("IMPORTE_OPER"), kv::Variant(kv::Currency::fromUnits(123456)), inst);
    // A value of another kind than the property's, and a property gone.
    inst->set(QStringLiteral("CLAVE_OPER"), std::int32_t(3));
    inst->remove(QStringLiteral("TIPO_OPER"));
    // Covers matching kinds, a number stored directly in CLAVE_OPER, the removed TIPO_OPER, and
    // NADA, which the test never writes. Each is read as text, whole number and amount.
    const QStringList propiedades { QStringLiteral("NOMBRE"), QStringLiteral("EJ_DEVENGO"),
        QStringLiteral("IMPORTE_OPER"), QStringLiteral("CLAVE_OPER"), QStringLiteral("TIPO_OPER"), QStringLiteral("NADA") };
    // Takes any reader with these three members, so the same reads run over registro's functions
    // and over Lecturas. The boxes of each property follow its values, which ties them to the read
    // that caused them.
    const auto leer = [&](const auto& lector) {
        QStringList r;
        for (const QString& p : propiedades) {
            r << lector.strLeer(ddo, p, inst) + QLatin1Char('|') + QString::number(lector.lngLeer(ddo, p, inst))
                    + QLatin1Char('|') + lector.curLeer(ddo, p, inst).toFixed4();
            r << cajasVistas();
        }
        return r;
    };
    // Gives registro's free functions the member form that leer expects.
    struct Registro {
        QString strLeer(const QString& o, const QString& p, const gobj::Instancia& i) const { return registro::strLeer(o, p, i); }
        std::int32_t lngLeer(const QString& o, const QString& p, const gobj::Instancia& i) const { return registro::lngLeer(o, p, i); }
        kv::Currency curLeer(const QString& o, const QString& p, const gobj::Instancia& i) const { return registro::curLeer(o, p, i); }
    };
    cajasVistas();
    const QStringList esperado = leer(Registro());
    // Six properties give six lines, and anything beyond that is a box. Without one, the
    // comparisons below would not cover messages at all.
    EXPECT_GT(esperado.size(), propiedades.size()); // some reads showed boxes
    EXPECT_EQ(leer(registro::Lecturas()), esperado);
    // This copy keeps the manager alive while the global pointer is empty. The check in between is
    // an EXPECT, which does not leave the test on failure, so the line that restores the manager
    // is still reached.
    const auto validaciones = gobjGestorValidaciones;
    gobjGestorValidaciones.reset();
    EXPECT_EQ(leer(registro::Lecturas()), esperado);
    gobjGestorValidaciones = validaciones;
}

} // namespace
} // namespace recordstest
