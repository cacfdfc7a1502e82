// The document checks of clsValidaciones and the validation of each window of the three
// documents, over the object definitions of the built ANX10.MDB.
#include "AnxFixture.h"
#include "PRINCIPAL.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"
#include "clsValidaciones.h"
#include "clsgestorObjetos.h"

using namespace anxtest;

namespace {

using Campos = QList<QPair<QString, kv::Variant>>;

// Fixture that gives the tests three documents working through one object manager. recu starts the
// context and ends it; req and rec borrow the same pointer in between, so whatever is set up or
// torn down on recu affects all three. The static helpers build field lists and turn an error
// collection into one comparable line.
class ValidacionesTest : public AnxTest {
protected:
    // The order matters: the help database path is in place before iniciar runs, and the context
    // can be lent to req and rec once iniciar has created it. A failed ASSERT_TRUE leaves this
    // method at once and the test body is skipped, but TearDown still runs.
    void SetUp() override
    {
        AnxTest::SetUp();
        for (anx::clsDocumentoAnexo* d : std::initializer_list<anx::clsDocumentoAnexo*>{&req, &rec, &recu})
            d->setStrBDProgramaAyuda(rutaLecturaConstruida());
        ASSERT_TRUE(iniciar(recu, QStringLiteral("REP")));
        // The three documents share one context here, as one shown document would.
        req.setContexto(recu.contexto());
        rec.setContexto(recu.contexto());
        // Empties the box record last, so the box counts the tests make start from zero whatever
        // the start-up showed.
        kvtest::boxes().clear();
    }
    // The reverse of SetUp: the borrowers let go of the context before recu finalises it, so
    // neither req nor rec is left holding a context that has ended. The base TearDown comes after,
    // because the library is still in use until then.
    void TearDown() override
    {
        req.setContexto(nullptr);
        rec.setContexto(nullptr);
        anx::FinalizarLibreria(recu);
        AnxTest::TearDown();
    }
    // Reaches through recu, so it works between a successful iniciar and FinalizarLibreria. The
    // reference belongs to the context and must not outlive it.
    gobj::clsgestorObjetos& objetos() { return *recu.contexto()->gobjGestorObjetos; }
    // A fresh instance of the document's object with the given fields set.
    kv::CollectionPtr instancia(anx::clsDocumentoAnexo& doc, const Campos& campos)
    {
        auto i = kv::Collection::create();
        // booNuevo fills the collection first; the values given are then laid over it. Fields not
        // named in campos keep what the new instance brought, which is how a case with an empty
        // list tests an untouched document.
        doc.booNuevo(i);
        // Values go through the object manager under the document's own object name, so a field
        // must belong to that document: RECT_ fields go with rec, RECU_ fields with recu.
        for (const auto& [campo, valor] : campos)
            objetos().AsignarValor(doc.strObjeto(), campo, valor, i);
        return i;
    }
    // Every mandatory field of a document filled, with valid tax ids.
    static Campos completo(const QString& pre, const QString& cab)
    {
        // cab prefixes the header fields and pre the person's, so completo("RECT_CON_", "RECT_")
        // yields RECT_EJERCICIO and RECT_CON_NIF. The tax id carries its proper control letter:
        // 12345678 modulo 23 is 14, and position 14 of the standard letter sequence, counted from
        // 0, is Z.
        Campos c{{cab + QStringLiteral("CONC_IMP"), QStringLiteral("Modelo 347")},
                 {cab + QStringLiteral("EJERCICIO"), std::int32_t(2010)},
                 {cab + QStringLiteral("PERIODO"), QStringLiteral("20")},
                 {pre + QStringLiteral("NIF"), QStringLiteral("12345678Z")},
                 {pre + QStringLiteral("NOM"), QStringLiteral("ANE")},
                 {pre + QStringLiteral("VIA"), QStringLiteral("KALEA")},
                 {pre + QStringLiteral("CPO"), QStringLiteral("48001")},
                 {pre + QStringLiteral("MUN"), QStringLiteral("BORVAL")},
                 {pre + QStringLiteral("PRO"), QStringLiteral("ORBANIA")}};
        // The request number is mandatory in the answer to a request alone, so that document gets
        // ten fields and the other two get nine.
        if (cab == QLatin1String("CONT_"))
            c.append({QStringLiteral("CONT_NUM_REQ"), QStringLiteral("R-1")});
        return c;
    }
    static Campos mas(Campos base, const Campos& extra)
    {
        for (const auto& [k, v] : extra) {
            bool hecho = false;
            for (auto& par : base)
                if (par.first == k) {
                    par.second = v;
                    hecho = true;
                }
            if (!hecho)
                base.append({k, v});
        }
        return base;
    }
    // Writes the first error as type and code, object, then the two fields around a bar: type GRV,
    // code 1, object CONTESTACION and field CONT_EJERCICIO give "GRV1 CONTESTACION
    // CONT_EJERCICIO|", with nothing after the bar when there is no second field. No errors gives
    // an empty text, which the case tables use to mean that the check passes. Later entries are
    // not shown, so their number has to be checked apart.
    static QString entrada(const kv::Collection& errores)
    {
        if (errores.count() == 0)
            return QString();
        // The collection counts from 1, so this is the first error, and the empty case has to be
        // ruled out beforehand.
        const auto e = errores.collection(1);
        return e->text(QStringLiteral("TIP")) + QString::number(e->item(QStringLiteral("COD")).toLong()) + QLatin1Char(' ')
               + e->text(QStringLiteral("OBJ")) + QLatin1Char(' ') + e->text(QStringLiteral("CMP1")) + QLatin1Char('|')
               + e->text(QStringLiteral("CMP2"));
    }

    anx::clsRequerimiento req;
    anx::clsRectificacion rec;
    // Declared last, so it is destroyed first. That is harmless to the other two because TearDown
    // has already set their context to null.
    anx::clsRecurso recu;
};

// Pins what counts as empty (an empty text, a text of blanks, a year of 0) and that the check
// stops at the first missing field. With both CONT_EJERCICIO and CONT_NUM_REQ empty,
// CONT_EJERCICIO is the one reported.
TEST_F(ValidacionesTest, MandatoryFieldsFirstInDefinitionOrderAndByScreen)
{
    anx::clsValidaciones v(objetos());
    struct Caso {
        const char* nombre;
        Campos campos;
        // An empty text applies no filter and requires the fields of every screen. A name limits
        // the check to that screen, compared without regard to case or surrounding spaces.
        QString pantalla;
        bool ok;
        QString error, prop;
    };
    const Campos todo = completo(QStringLiteral("CONT_CON_"), QStringLiteral("CONT_"));
    const Caso casos[] = {
        {"all filled", todo, QString(), true, QString(), QStringLiteral("previo")},
        {"two empty: first reported", mas(todo, {{QStringLiteral("CONT_NUM_REQ"), QString()}, {QStringLiteral("CONT_EJERCICIO"), std::int32_t(0)}}),
         QString(), false, QStringLiteral("GRV1 CONTESTACION CONT_EJERCICIO|"), QStringLiteral("CONT_EJERCICIO")},
        {"blank text is empty", mas(todo, {{QStringLiteral("CONT_CON_MUN"), QStringLiteral("   ")}}), QString(), false,
         QStringLiteral("GRV1 CONTESTACION CONT_CON_MUN|"), QStringLiteral("CONT_CON_MUN")},
        {"screen filter ignores case and spaces", mas(todo, {{QStringLiteral("CONT_NUM_REQ"), QString()}, {QStringLiteral("CONT_CON_MUN"), QString()}}),
         QStringLiteral(" f_req_personas "), false, QStringLiteral("GRV1 CONTESTACION CONT_CON_MUN|"), QStringLiteral("CONT_CON_MUN")},
        {"other screen's fields not required", mas(todo, {{QStringLiteral("CONT_CON_MUN"), QString()}}), QStringLiteral("F_CAB_REQ"),
         true, QString(), QStringLiteral("previo")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kv::Collection errores;
        // A marker value: a check that passes must leave the caller's field name untouched, so
        // "previo" has to come back. An empty start could not tell that from a check that clears
        // it.
        QString prop = QStringLiteral("previo");
        EXPECT_EQ(v.booCamposObligatorios(QStringLiteral("CONTESTACION"), prop, c.pantalla, instancia(req, c.campos), errores), c.ok);
        EXPECT_EQ(entrada(errores), c.error);
        // One entry even when several fields are missing, which entrada alone would not reveal.
        EXPECT_EQ(errores.count(), c.ok ? 0 : 1);
        EXPECT_EQ(prop, c.prop);
    }
    // The check reports through the collection and the field name and opens no message box itself;
    // the boxes are expected from booValidar, tested further down.
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
}

// Covers the tax id check in its two forms and the check of the representative as a whole. Control
// letters are accepted in either case.
TEST_F(ValidacionesTest, TaxIdsAndRepresentative)
{
    anx::clsValidaciones v(objetos());
    const QString o = QStringLiteral("RECTIFICACION");
    // NifCon and NifRep call the same method with a different last argument: true looks at the
    // taxpayer and refuses an empty id, false looks at the representative and lets an empty one
    // pass.
    enum Check { NifCon, NifRep, Rep };
    struct Caso {
        const char* nombre;
        Check check;
        Campos campos;
        QString error;
    };
    // The representative is optional, but partial data is not. With no tax id, a staircase, a door
    // or a postcode of 00000 does not count as data, while a telephone does and makes the id
    // required. With an id, the missing name is reported before the missing municipality. The
    // comparison with the taxpayer ignores case and outer spaces, so " 12345678z " equals
    // "12345678Z" and gives code 6.
    const Caso casos[] = {
        {"valid taxpayer", NifCon, {{QStringLiteral("RECT_CON_NIF"), QStringLiteral("12345678z")}}, QString()},
        {"empty taxpayer", NifCon, {}, QStringLiteral("GRV2 RECTIFICACION RECT_CON_NIF|")},
        {"bad taxpayer", NifCon, {{QStringLiteral("RECT_CON_NIF"), QStringLiteral("12345678A")}}, QStringLiteral("GRV2 RECTIFICACION RECT_CON_NIF|")},
        {"empty representative passes", NifRep, {}, QString()},
        {"bad representative", NifRep, {{QStringLiteral("RECT_REP_NIF"), QStringLiteral("X")}}, QStringLiteral("GRV2 RECTIFICACION RECT_REP_NIF|")},
        {"representative is the taxpayer", Rep,
         {{QStringLiteral("RECT_CON_NIF"), QStringLiteral("12345678Z")}, {QStringLiteral("RECT_REP_NIF"), QStringLiteral(" 12345678z ")}},
         QStringLiteral("GRV6 RECTIFICACION RECT_REP_NIF|")},
        {"name and municipality empty: name only", Rep,
         {{QStringLiteral("RECT_REP_NIF"), QStringLiteral("11111111H")}, {QStringLiteral("RECT_REP_VIA"), QStringLiteral("K")},
          {QStringLiteral("RECT_REP_CPO"), QStringLiteral("48001")}, {QStringLiteral("RECT_REP_PRO"), QStringLiteral("B")}},
         QStringLiteral("GRV1 RECTIFICACION RECT_REP_NOM|")},
        {"complete representative", Rep,
         {{QStringLiteral("RECT_REP_NIF"), QStringLiteral("11111111H")}, {QStringLiteral("RECT_REP_NOM"), QStringLiteral("N")},
          {QStringLiteral("RECT_REP_VIA"), QStringLiteral("K")}, {QStringLiteral("RECT_REP_CPO"), QStringLiteral("48001")},
          {QStringLiteral("RECT_REP_MUN"), QStringLiteral("M")}, {QStringLiteral("RECT_REP_PRO"), QStringLiteral("B")}},
         QString()},
        {"no representative, staircase and door only", Rep,
         {{QStringLiteral("RECT_REP_ESC"), QStringLiteral("2")}, {QStringLiteral("RECT_REP_PTA"), QStringLiteral("B")}}, QString()},
        {"no representative, postcode 0", Rep, {{QStringLiteral("RECT_REP_CPO"), QStringLiteral("00000")}}, QString()},
        {"no representative, telephone", Rep, {{QStringLiteral("RECT_REP_TEL"), QStringLiteral("944")}},
         QStringLiteral("GRV1 RECTIFICACION RECT_REP_NIF|")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kv::Collection errores;
        QString prop;
        const auto i = instancia(rec, c.campos);
        const bool ok = c.check == NifCon   ? v.booNIF_Correcto(o, prop, i, errores, true)
                        : c.check == NifRep ? v.booNIF_Correcto(o, prop, i, errores, false)
                                            : v.booDatosRepresentanteCorrectos(o, prop, i, errores);
        EXPECT_EQ(ok, c.error.isEmpty());
        EXPECT_EQ(entrada(errores), c.error);
        EXPECT_LE(errores.count(), 1);
        if (!c.error.isEmpty()) {
            // Takes the field out of the expected line: from "GRV6 RECTIFICACION RECT_REP_NIF|"
            // the third word is "RECT_REP_NIF|", and the part before the bar is RECT_REP_NIF. The
            // field handed back must be the one named in the error.
            EXPECT_EQ(prop, c.error.section(QLatin1Char(' '), 2).section(QLatin1Char('|'), 0, 0));
        }
    }
}

// Runs the four checks that look at values together rather than one by one: bank account, appealed
// act, guarantee and the texts. The last gives a warning (AVI) where the others give an error
// (GRV).
TEST_F(ValidacionesTest, BankActsGuaranteeAndTexts)
{
    anx::clsValidaciones v(objetos());
    enum Check { Banco, Acto, Garantia, Textos };
    const auto marcas = [](const char* a, const char* b, const char* c) {
        return Campos{{QStringLiteral("RECU_LIQ_ING_DEV"), QString::fromLatin1(a)}, {QStringLiteral("RECU_SANCION"), QString::fromLatin1(b)},
                      {QStringLiteral("RECU_OTROS"), QString::fromLatin1(c)}};
    };
    const auto cuenta = [](const char* e, const char* s, const char* d, const char* n) {
        return Campos{{QStringLiteral("RECU_REC_CODENT"), QString::fromLatin1(e)}, {QStringLiteral("RECU_REC_CODSUC"), QString::fromLatin1(s)},
                      {QStringLiteral("RECU_REC_DIGCON"), QString::fromLatin1(d)}, {QStringLiteral("RECU_REC_NUMCTA"), QString::fromLatin1(n)}};
    };
    // The parsed amount is dereferenced without a test, so importe has to be a text that
    // Currency::parse accepts, as "0", "100" and "-5" are.
    const auto garantia = [](const char* marca, const char* importe) {
        return Campos{{QStringLiteral("RECU_AVAL"), QString::fromLatin1(marca)},
                      {QStringLiteral("RECU_IMP_GARAN"), *kv::Currency::parse(QString::fromLatin1(importe))}};
    };
    // Codes 3 and 5 name the field at fault. Code 4 concerns the three act marks together, so its
    // field part is empty.
    const QString grv3 = QStringLiteral("GRV3 RECURSO RECU_REC_NUMCTA|"), grv4 = QStringLiteral("GRV4 RECURSO |"),
                  grv5 = QStringLiteral("GRV5 RECURSO RECU_IMP_GARAN|");
    struct Caso {
        const char* nombre;
        Check check;
        Campos campos;
        QString error;
    };
    // An account of blanks or zeros counts as none; a partial one fails. In the valid one, the
    // weighted sum of bank and branch is 95, 95 modulo 11 is 7 and 11 minus 7 gives 4; the account
    // number sums to 105, remainder 6, giving 5. Hence 45 passes and 54 does not. For the acts, a
    // single S passes whatever X marks stand beside it; with no S, a single X is needed. A
    // guarantee marked S or X needs an amount above zero.
    const Caso casos[] = {
        {"no account", Banco, cuenta("", "", "", ""), QString()},
        {"zeros", Banco, cuenta("0000", "0000", "00", "0000000000"), QString()},
        {"valid account", Banco, cuenta("2100", "0418", "45", "0200051332"), QString()},
        {"wrong control digits", Banco, cuenta("2100", "0418", "54", "0200051332"), grv3},
        {"bank and branch without account", Banco, cuenta("2100", "0418", "", ""), grv3},
        {"one S, others N", Acto, marcas("N", "S", "N"), QString()},
        {"two X", Acto, marcas("X", "", "X"), grv4},
        {"one S and two X", Acto, marcas("X", "S", "X"), QString()},
        {"one X", Acto, marcas("", "", "X"), QString()},
        {"two S", Acto, marcas("S", "S", "N"), grv4},
        {"lower-case marks are none", Acto, marcas("s", "x", "N"), grv4},
        {"no mark", Acto, marcas("N", "N", "N"), grv4},
        {"marked with 0", Garantia, garantia("S", "0"), grv5},
        {"X with 0", Garantia, garantia("X", "0"), grv5},
        {"marked with 100", Garantia, garantia("S", "100"), QString()},
        {"marked with a negative amount", Garantia, garantia("S", "-5"), grv5},
        {"no mark with 0", Garantia, garantia("N", "0"), QString()},
        {"no texts", Textos, {}, QStringLiteral("AVI1 RECURSO |")},
        {"documentation only", Textos, {{QStringLiteral("RECU_DOC"), QStringLiteral("Copia")}}, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        kv::Collection errores;
        QString prop = QStringLiteral("previo");
        const auto i = instancia(recu, c.campos);
        const QString o = QStringLiteral("RECURSO");
        // booActoRecurrido and booGarantia take no object name, unlike the other two, yet their
        // errors carry RECURSO all the same.
        const bool ok = c.check == Banco      ? v.booDatosBancarios_Correctos(o, prop, i, errores)
                        : c.check == Acto     ? v.booActoRecurrido(prop, i, errores)
                        : c.check == Garantia ? v.booGarantia(prop, i, errores)
                                              : v.booAlegDocRellenas(o, prop, i, errores);
        EXPECT_EQ(ok, c.error.isEmpty());
        EXPECT_EQ(entrada(errores), c.error);
        if (c.error.isEmpty()) {
            EXPECT_EQ(prop, QStringLiteral("previo"));
        } else if (c.check == Textos) {
            // The warning names no field in its entry but still hands back RECU_ALEGACION, so the
            // two have to be checked separately here.
            EXPECT_EQ(prop, QStringLiteral("RECU_ALEGACION"));
        }
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
}

// Goes through booValidar of each document, which decides by window name which checks run, shows
// the first problem in a box and hands back the field concerned. An empty window name validates
// the whole document.
TEST_F(ValidacionesTest, EachWindowValidatesItsOwnChecks)
{
    const Campos reqOk = completo(QStringLiteral("CONT_CON_"), QStringLiteral("CONT_"));
    const Campos recOk = completo(QStringLiteral("RECT_CON_"), QStringLiteral("RECT_"));
    // The appeal needs exactly one act marked; without this S, the windows that check the acts
    // would fail before reaching what a case is about.
    const Campos recuOk = mas(completo(QStringLiteral("RECU_REC_"), QStringLiteral("RECU_")),
                              {{QStringLiteral("RECU_SANCION"), QStringLiteral("S")}});
    const Campos textos{{QStringLiteral("RECU_ALEGACION"), QStringLiteral("A")}};
    struct Caso {
        const char* nombre;
        anx::clsDocumentoAnexo* doc;
        Campos campos;
        QString pantalla;
        int respuesta; // 0: no box expected; else the answer given
        bool ok;
        // The field handed back on failure. It stays empty when validation passes, and also when
        // the user answers No to the warning about missing texts.
        QString campo;
        int cajas;
    };
    // The window name is matched exactly for the extra checks, though the mandatory-field filter
    // ignores case: f_rec_personas lets the tax id "123" through and F_REC_PERSONAS stops it.
    // Validating the whole appeal skips the person and bank checks but keeps acts, guarantee and
    // texts. In the printed-copy case, the single X in RECU_SANCION satisfies the act check, so
    // the X in RECU_AVAL with an amount of 0 is what fails.
    const Caso casos[] = {
        {"persons: empty taxpayer tax id", &req, mas(reqOk, {{QStringLiteral("CONT_CON_NIF"), QString()}}), QStringLiteral("F_REQ_PERSONAS"),
         platform::vbOK, false, QStringLiteral("CONT_CON_NIF"), 1},
        {"persons: all right", &req, reqOk, QStringLiteral("F_REQ_PERSONAS"), 0, true, QString(), 0},
        {"header: only its mandatory fields", &req, mas(reqOk, {{QStringLiteral("CONT_CON_NIF"), QString()}}), QStringLiteral("F_CAB_REQ"),
         0, true, QString(), 0},
        {"whole answer without texts, Yes", &req, reqOk, QString(), platform::vbYes, true, QString(), 1},
        {"whole answer without texts, No", &req, reqOk, QString(), platform::vbNo, false, QString(), 1},
        {"whole answer, a mandatory field first", &req, mas(reqOk, {{QStringLiteral("CONT_NUM_REQ"), QString()}}), QString(),
         platform::vbOK, false, QStringLiteral("CONT_NUM_REQ"), 1},
        {"writ persons: representative is the taxpayer", &rec, mas(recOk, {{QStringLiteral("RECT_REP_NIF"), QStringLiteral("12345678Z")}}),
         QStringLiteral("F_REC_PERSONAS"), platform::vbOK, false, QStringLiteral("RECT_REP_NIF"), 1},
        {"writ persons written in lower case: no tax-id check", &rec, mas(recOk, {{QStringLiteral("RECT_CON_NIF"), QStringLiteral("123")}}),
         QStringLiteral("f_rec_personas"), 0, true, QString(), 0},
        {"writ persons: bad tax id", &rec, mas(recOk, {{QStringLiteral("RECT_CON_NIF"), QStringLiteral("123")}}),
         QStringLiteral("F_REC_PERSONAS"), platform::vbOK, false, QStringLiteral("RECT_CON_NIF"), 1},
        {"writ header: concept missing", &rec, mas(recOk, {{QStringLiteral("RECT_CONC_IMP"), QString()}}), QStringLiteral("F_CAB_REC"),
         platform::vbOK, false, QStringLiteral("RECT_CONC_IMP"), 1},
        {"appeal suspension: marked guarantee with 0", &recu, mas(recuOk, {{QStringLiteral("RECU_FIANZA"), QStringLiteral("S")}}),
         QStringLiteral("F_SOL_SUSPENSION"), platform::vbOK, false, QStringLiteral("RECU_IMP_GARAN"), 1},
        {"appeal suspension in lower case: no guarantee check", &recu, mas(recuOk, {{QStringLiteral("RECU_FIANZA"), QStringLiteral("S")}}),
         QStringLiteral("f_sol_suspension"), 0, true, QString(), 0},
        {"appeal identification: two acts", &recu, mas(recuOk, {{QStringLiteral("RECU_OTROS"), QStringLiteral("S")}}),
         QStringLiteral("F_IDENTIFICACION"), platform::vbOK, false, QStringLiteral("RECU_LIQ_ING_DEV"), 1},
        {"appeal persons: bad account", &recu,
         mas(recuOk, {{QStringLiteral("RECU_REC_CODENT"), QStringLiteral("2100")}, {QStringLiteral("RECU_REC_NUMCTA"), QStringLiteral("1")}}),
         QStringLiteral("F_RECU_PERSONAS"), platform::vbOK, false, QStringLiteral("RECU_REC_NUMCTA"), 1},
        {"appeal persons: empty appellant tax id", &recu, mas(recuOk, {{QStringLiteral("RECU_REC_NIF"), QString()}}),
         QStringLiteral("F_RECU_PERSONAS"), platform::vbOK, false, QStringLiteral("RECU_REC_NIF"), 1},
        {"whole appeal: persons and bank not checked", &recu,
         mas(recuOk, {{QStringLiteral("RECU_REC_NIF"), QStringLiteral("123")}, {QStringLiteral("RECU_REC_CODENT"), QStringLiteral("9")},
                      {QStringLiteral("RECU_ALEGACION"), QStringLiteral("A")}}),
         QString(), 0, true, QString(), 0},
        {"whole appeal: warning last, No", &recu, recuOk, QString(), platform::vbNo, false, QString(), 1},
        {"whole appeal on a printed copy (X marks)", &recu,
         mas(recuOk, {{QStringLiteral("RECU_SANCION"), QStringLiteral("X")}, {QStringLiteral("RECU_AVAL"), QStringLiteral("X")},
                      {QStringLiteral("RECU_IMP_GARAN"), *kv::Currency::parse(QStringLiteral("0"))},
                      {QStringLiteral("RECU_ALEGACION"), QStringLiteral("A")}}),
         QString(), platform::vbOK, false, QStringLiteral("RECU_IMP_GARAN"), 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Drops the boxes of the previous case, so the count below belongs to this case alone.
        kvtest::boxes().clear();
        // The answer is queued before booValidar runs, because the box is answered during that
        // call. 0 can mean no box since the VB answers start at 1 with vbOK.
        if (c.respuesta)
            kvtest::boxes().pushAnswer(c.respuesta);
        QString campo;
        EXPECT_EQ(c.doc->booValidar(instancia(*c.doc, c.campos), QStringLiteral("C"), campo, c.pantalla), c.ok);
        EXPECT_EQ(campo, c.campo);
        EXPECT_EQ(kvtest::boxes().count(), c.cajas) << kvtest::boxLines().join(QLatin1Char('\n')).toStdString();
        // last() needs a box to exist, so the title is checked only where one was expected. The
        // title depends on the document, which is recognised by comparing addresses with the
        // fixture's members.
        if (c.cajas > 0) {
            const QString titulo = c.doc == &req ? QStringLiteral("Contestación a requerimiento")
                                   : c.doc == &rec ? QStringLiteral("Escrito de rectificación")
                                                   : QStringLiteral("Recurso de reposición");
            EXPECT_EQ(kvtest::boxes().last().title, titulo);
        }
    }
}

} // namespace
