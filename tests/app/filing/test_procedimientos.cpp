// The filing driver's own procedures: filing variables, error marks, record validation into the
// error tree, cash totals, data file records, the proposed online file name and the stamp.
#include "PresentacionFixture.h"

#include "GestorObjetosGOBJ.h"
#include "RegistroComun.h"
#include "clsGesVal347.h"
#include "clsGrupoErrores.h"
#include "core/vb.h"

#include <functional>

#include <QFileInfo>

namespace filingdriver {
namespace {

// The procedures under test report through several channels at once (a return value, output flags,
// a mark column, the error tree, message boxes), so the helpers here turn the tree and the stored
// rows into plain lists and texts that a test can compare.
class Procedimientos : public PresentacionFixture {
protected:
    static gobj::Instancia otros() { return instancia(QStringLiteral("OTROS")); }
    static QString marca(const QString& sql) { return valor(sql); }
    // A group of the error tree to put entries under.
    void grupo(int n, int padre = 0)
    {
        // A group is found again by its key "K_" plus its number, so the other helpers must build
        // the key the same way. A parent of 0 becomes an empty parent key, which puts the group at
        // the root; number 0 therefore cannot serve as a parent.
        m_gestor->objArbolErrores->AgregarGrupo(QStringLiteral("Grupo %1").arg(n), QStringLiteral("K_%1").arg(n),
            padre ? QStringLiteral("K_%1").arg(padre) : QString(), true, QStringLiteral("GRUPO"));
    }
    // The entries of a group (non-empty texts joined by " | "); empty when the group is absent.
    QStringList entradas(int n) const
    {
        QStringList out;
        // An absent group and a group without entries both give an empty list. A test that must
        // tell them apart asks hayGrupo as well.
        const kv::Variant* g = m_gestor->objArbolErrores->colErrores->find(QStringLiteral("K_%1").arg(n));
        if (!g)
            return out;
        for (const kv::Variant& e : *g->toObjectAs<gpre::clsGrupoErrores>()->colErrores) {
            QStringList textos;
            for (const kv::Variant& x : *e.toObjectAs<kv::Collection>())
                if (!x.toString().isEmpty())
                    textos << x.toString();
            out << textos.join(QStringLiteral(" | "));
        }
        return out;
    }
    bool hayGrupo(int n) const { return m_gestor->objArbolErrores->colErrores->contains(QStringLiteral("K_%1").arg(n)); }
    QString grupoTexto(int n) const
    {
        // Reads the group without looking for it first, so call it only once hayGrupo has
        // confirmed the number.
        return m_gestor->objArbolErrores->colErrores->item(QStringLiteral("K_%1").arg(n))
            .toObjectAs<gpre::clsGrupoErrores>()
            ->strDescripcion;
    }
    // The stored party of a filer with that name, loaded as the run loads it.
    static gobj::Instancia cargarParte(const gobj::Instancia& dec, const QString& nombre)
    {
        // The name goes into the SQL text as it is, so it must hold no apostrophe, and it must
        // match exactly one party, because the first row is the one loaded.
        const Rows r = filas(QStringLiteral("SELECT O.NIF, O.COD_REP, O.COD_OPER FROM DECLARADO AS O JOIN PERSONAS AS P"
                                            " ON P.NIF = O.NIF WHERE P.NOMBRE = '")
            + nombre + QStringLiteral("'"));
        auto ddo = kv::Collection::create();
        // A gtest ASSERT can only be used in a function returning void. This one returns the
        // party, so it uses EXPECT and guards the row access with its own test; on a mismatch the
        // caller gets an empty collection.
        EXPECT_EQ(r.size(), 1);
        if (r.size() == 1) {
            EXPECT_TRUE(tercio::clsDeclarado().booBAS_MEM(ddo, dec, r[0][0], r[0][1], r[0][2].toInt(), true));
        }
        return ddo;
    }
    // Adds the parties (their values by property) in turn to one collection of cash totals and
    // checks it into a fresh group 3: that group's entries, and whether the check found errors.
    std::pair<QStringList, bool> totalesMetalico(const std::vector<std::map<QString, kv::Variant>>& partes)
    {
        // The tree is started again on each call, otherwise entries of the previous case would
        // still be in group 3 and the exact comparison of lines would fail.
        m_gestor->objArbolErrores->Inicializar();
        grupo(3);
        kv::Collection totales;
        for (const auto& v : partes)
            EXPECT_TRUE(m_driver->booAgregarImporteMetalicoDeclarado(instancia(kDdo, v), totales));
        // Starts as false, so a true in the result can only come from the check itself.
        bool errores = false;
        EXPECT_TRUE(m_driver->booValidarImportesDeOperacion(totales, *m_gestor, 3, errores));
        return { entradas(3), errores };
    }
    static gobj::Instancia cargarDeclarante(const QString& nif)
    {
        auto dec = kv::Collection::create();
        // An unknown tax id is recorded as a failure but does not stop the test; the caller then
        // goes on with whatever the load left in the collection.
        EXPECT_TRUE(tercio::clsDeclarante().booBAS_MEM(dec, nif));
        return dec;
    }
};

// ---- Filing variables ----

TEST_F(Procedimientos, FilingVariablesOfAPartyAndAFiler)
{
    const auto o = otros();
    struct Tipo {
        const char* tipo;
        const char* seguro;
        const char* local;
    } tipos[] = { { "S", "X", "" }, { "s", "X", "" }, { "a", "", "X" }, { "A", "", "X" }, { "", "", "" },
        { "N", "", "" } };
    // Lower and upper case must behave alike: "s" and "S" set OPERACION_SEG, "a" and "A" set
    // ARREN_LOCAL. Any other type in the table, blank included, leaves both empty.
    for (const Tipo& t : tipos) {
        SCOPED_TRACE(t.tipo);
        // Both marks are written every time: nothing of the previous party stays.
        tercio::registro::Asignar(u("OTROS"), u("OPERACION_SEG"), u("X"), o);
        tercio::registro::Asignar(u("OTROS"), u("ARREN_LOCAL"), u("X"), o);
        ASSERT_TRUE(m_driver->booAsignarTipoOperacion(instancia(kDdo, { { u("TIPO_OPER"), u(t.tipo) } }), o));
        EXPECT_EQ(texto(u("OTROS"), u("OPERACION_SEG"), o), u(t.seguro));
        EXPECT_EQ(texto(u("OTROS"), u("ARREN_LOCAL"), o), u(t.local));
    }

    // A number of 0 counts as no number and becomes an empty text, not "0". The second call on the
    // same instance shows that a real number replaces that empty text.
    ASSERT_TRUE(m_driver->booAsignarNumero(instancia(kDec, { { u("NUMERO"), std::int32_t(0) } }), o));
    EXPECT_EQ(texto(u("OTROS"), u("NUMERO"), o), QString());
    ASSERT_TRUE(m_driver->booAsignarNumero(instancia(kDec, { { u("NUMERO"), std::int32_t(347123) } }), o));
    EXPECT_EQ(texto(u("OTROS"), u("NUMERO"), o), u("347123"));

    struct Declaracion {
        const char* tipo;
        const char* sustitutiva;
    } declaraciones[] = { { "s", "X" }, { "S", "X" }, { "C", "" }, { "N", "" }, { "", "" } };
    // COMPLEMENTARIA is set to "X" before each call, so finding it empty proves the call cleared
    // it. SUSTITUTIVA is not reset, so the order of the rows matters: "S" leaves "X" behind, and
    // the "C" row after it shows that the old mark is removed.
    for (const Declaracion& d : declaraciones) {
        SCOPED_TRACE(d.tipo);
        tercio::registro::Asignar(u("OTROS"), u("COMPLEMENTARIA"), u("X"), o);
        ASSERT_TRUE(m_driver->booAsignarTipoDeclaracion(instancia(kDec, { { u("TIPO_DEC"), u(d.tipo) } }), o));
        EXPECT_EQ(texto(u("OTROS"), u("SUSTITUTIVA"), o), u(d.sustitutiva));
        EXPECT_EQ(texto(u("OTROS"), u("COMPLEMENTARIA"), o), QString());
    }
    // A procedure may return true and still have shown a message, so the recorded boxes are
    // checked apart from the return values. On failure cajas() supplies the detail.
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Procedimientos, ContactPersonOfTheSubmitter)
{
    // Builds a new instance for each call, because the procedure writes the contact into the
    // instance it is given. The lower-case "p" also checks that the contact type is recognised in
    // either case.
    const auto propio = [] {
        return instancia(kDec, { { u("TIPO_CONTACTO"), u("p") }, { u("NOM_CONTACTO"), u("PROPIO") },
                                   { u("TEL_CONTACTO"), u("943000000") } });
    };
    // No submitter stored: the filer keeps its own contact.
    auto dec = propio();
    ASSERT_TRUE(m_driver->booCalcularPersonaContacto(dec));
    EXPECT_EQ(texto(kDec, u("NOM_CONTACTO"), dec), u("PROPIO"));

    // From here on a submitter is stored, so the same call with the same input has to give another
    // answer: name and telephone are both replaced.
    guardarPresentador();
    dec = propio();
    ASSERT_TRUE(m_driver->booCalcularPersonaContacto(dec));
    EXPECT_EQ(texto(kDec, u("NOM_CONTACTO"), dec), u("MARÍA IBÁÑEZ"));
    EXPECT_EQ(texto(kDec, u("TEL_CONTACTO"), dec), u("944123456"));
    // Only the instance changes.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DECLARANTE")), u("0"));

    // The submitter is still stored at this point, so the type "D" alone is what keeps the filer's
    // own contact.
    auto otro = instancia(kDec, { { u("TIPO_CONTACTO"), u("D") }, { u("NOM_CONTACTO"), u("PROPIO") } });
    ASSERT_TRUE(m_driver->booCalcularPersonaContacto(otro));
    EXPECT_EQ(texto(kDec, u("NOM_CONTACTO"), otro), u("PROPIO"));
}

TEST_F(Procedimientos, ErrorMarkHitsExactlyItsRow)
{
    // The tax ids are chosen so that careless quoting would show: O and NEIL are the two halves of
    // O'NEIL around its apostrophe. Both parties belong to filer O and both rentals to operation
    // 7, so a mark written by the owner's key instead of the row's own code would hit two rows.
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('O''NEIL', 'A'), ('O', 'B'), ('NEIL', 'C');"
                            "INSERT INTO DECLARANTE (NIF) VALUES ('O''NEIL'), ('O'), ('NEIL');"
                            "INSERT INTO DECLARADO (COD_OPER, NIF_DEC) VALUES (7, 'O'), (8, 'O');"
                            "INSERT INTO ARRENDAMIENTO (COD_ARREN, COD_OPER) VALUES (3, 7), (4, 7);"));
    ASSERT_TRUE(m_driver->booActualizarMarcaError(kDec, instancia(kDec, { { u("NIF"), u("O'NEIL") } }), u("*")));
    // A row that was never marked may hold null, and IFNULL turns it into an empty text so that
    // whole tables can be compared, untouched rows included.
    EXPECT_EQ(filas(QStringLiteral("SELECT NIF, IFNULL(MARCA, '') FROM DECLARANTE ORDER BY NIF")),
        (Rows { { u("NEIL"), u("") }, { u("O"), u("") }, { u("O'NEIL"), u("*") } }));
    ASSERT_TRUE(m_driver->booActualizarMarcaError(kDdo, instancia(kDdo, { { u("COD_OPER"), std::int32_t(8) } }), u("@")));
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_OPER, IFNULL(MARCA, '') FROM DECLARADO ORDER BY 1")),
        (Rows { { u("7"), u("") }, { u("8"), u("@") } }));
    ASSERT_TRUE(m_driver->booActualizarMarcaError(kArr, instancia(kArr, { { u("COD_ARREN"), std::int32_t(3) } }), u("@")));
    EXPECT_EQ(filas(QStringLiteral("SELECT COD_ARREN, IFNULL(MARCA, '') FROM ARRENDAMIENTO ORDER BY 1")),
        (Rows { { u("3"), u("@") }, { u("4"), u("") } }));
    // Any other object, or a row that is not there: nothing written, no failure.
    EXPECT_TRUE(m_driver->booActualizarMarcaError(u("PRESENTADOR"), instancia(kDec), u("*")));
    // An update that matches no row counts as success, so a caller cannot learn from the return
    // value whether the mark was written.
    EXPECT_TRUE(m_driver->booActualizarMarcaError(kDdo, instancia(kDdo, { { u("COD_OPER"), std::int32_t(99) } }), u("*")));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// ---- Record validation ----

TEST_F(Procedimientos, DeclaredPartyFindingsMarksAndTree)
{
    guardarDeclaracion();
    // A fatal failure inside a helper leaves only that helper, not the test. Without this check
    // the test would go on against a declaration that is not stored.
    if (HasFatalFailure())
        return;
    // The filer is loaded once and shared by the cases, while the party is loaded again for each
    // of them because its values are altered.
    const auto dec = cargarDeclarante(kNifA);
    const QString nombre = u("LÓPEZ DE GOÑI ÁLVAREZ AINHOA");
    struct Caso {
        const char* nombre;
        // These changes are made in the loaded instance only and are never stored. The validation
        // must judge the instance it receives, and only its mark reaches the table.
        std::map<QString, kv::Variant> cambios;
        const char* marca; // "" when the rule passes
        bool errorNif;
        bool agregados;
    } casos[] = {
        { "a valid party", {}, "", false, false },
        { "a domestic party whose only error is its tax id", { { u("NIF"), u("78945612S") } }, "*", true, false },
        { "the filer's own tax id and no name", { { u("NIF"), kNifA }, { u("NOMBRE"), QString() } }, "@", false, true },
    };
    // The parent group 100 exists before the call. Group 101 does not: the validation has to
    // create it, and only when there is something wrong with the party.
    int grupoPartes = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        m_gestor->objArbolErrores->Inicializar();
        grupo(grupoPartes);
        // "Z" is a mark the expected results never use for a finding, so a "Z" still there
        // afterwards means the validation wrote nothing, which an empty column could not show.
        ejecutar(QStringLiteral("UPDATE DECLARADO SET MARCA = 'Z';"));
        auto ddo = cargarParte(dec, nombre);
        for (const auto& [p, v] : c.cambios)
            tercio::registro::Asignar(kDdo, p, v, ddo);
        // The second flag starts as true, although the first two cases expect false, so those
        // cases prove that the call sets it and does not merely leave it alone.
        bool errorNif = false;
        bool agregados = true;
        ASSERT_TRUE(m_driver->booValidarRegistroDeclarado(ddo, dec, *m_gestor, 101, grupoPartes, errorNif, agregados));
        EXPECT_EQ(errorNif, c.errorNif);
        EXPECT_EQ(agregados, c.agregados);
        // A valid party keeps the earlier mark: the validation does not clear it, so clearing old
        // marks is not something a caller may expect from this call.
        const QString esperada = *c.marca ? u(c.marca) : u("Z");
        EXPECT_EQ(valor(QStringLiteral("SELECT MARCA FROM DECLARADO WHERE COD_OPER = ")
                      + QString::number(tercio::registro::lngLeer(kDdo, u("COD_OPER"), ddo))),
            esperada);
        // The group is there for both kinds of mark. With "*" it exists but holds no entry; with
        // "@" it exists and has entries.
        EXPECT_EQ(hayGrupo(101), *c.marca != 0);
        if (hayGrupo(101)) {
            EXPECT_TRUE(grupoTexto(101).startsWith(u("Declarado: "))) << grupoTexto(101).toStdString();
        }
        // The tolerated tax-id error never reaches the tree.
        EXPECT_EQ(entradas(101).isEmpty(), !c.agregados) << entradas(101).join(u("\n")).toStdString();
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Procedimientos, FilerAndRentalMarks)
{
    guardarDeclaracion();
    // Two stored filers whose only fault is their tax id.
    guardarDeclarante(u("A48765433"), "CONSTRUCCIONES MAL NUMERADAS SA");
    // The two tax ids fail in different ways, and the marks differ accordingly: A48765433 has a
    // wrong control digit (the digits 4876543 call for 2, not 3) and gets "*", while X0000000T
    // gets "@".
    guardarDeclarante(u("X0000000T"), "SIN NIF REAL SA");
    if (HasFatalFailure())
        return;
    struct Caso {
        QString nif;
        const char* marca;
    } casos[] = { { kNifA, "" }, { u("A48765433"), "*" }, { u("X0000000T"), "@" } };
    // A filer differs from a declared party here: a tax id error marked "*" still raises the error
    // flag and still puts an entry in the tree, where for a party it stays out.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nif.toStdString());
        m_gestor->objArbolErrores->Inicializar();
        grupo(1);
        bool errores = false;
        ASSERT_TRUE(m_driver->booValidarRegistroDeclarante(cargarDeclarante(c.nif), *m_gestor, 1, errores));
        EXPECT_EQ(errores, *c.marca != 0);
        EXPECT_EQ(valor(QStringLiteral("SELECT IFNULL(MARCA, '') FROM DECLARANTE WHERE NIF = '") + c.nif
                      + QStringLiteral("'")),
            u(c.marca));
        EXPECT_EQ(entradas(1).isEmpty(), *c.marca == 0) << entradas(1).join(u("\n")).toStdString();
    }

    // A rental with any error is marked "@" under a group of its own.
    const auto dec = cargarDeclarante(kNifA);
    const auto ddo = cargarParte(dec, u("LÓPEZ DE GOÑI ÁLVAREZ AINHOA"));
    auto arr = kv::Collection::create();
    // The code is read from the table because the test does not choose it. The lowest one is
    // enough, since the declaration is expected to hold a single rental; the later query on MARCA
    // has no WHERE and relies on that too.
    const std::int32_t codArren = valor(QStringLiteral("SELECT MIN(COD_ARREN) FROM ARRENDAMIENTO")).toInt();
    ASSERT_TRUE(tercio::clsArrendamiento().booBAS_MEM(arr, dec, ddo, codArren));
    // CP is emptied in the loaded instance after the stored rental has been read, so this missing
    // value is what the validation has to notice.
    tercio::registro::Asignar(kArr, u("CP"), QString(), arr);
    m_gestor->objArbolErrores->Inicializar();
    // Only the parent, group 5, is prepared. Group 6 must be created by the call, with the
    // property's reference in its text.
    grupo(5);
    bool errores = false;
    ASSERT_TRUE(m_driver->booValidarRegistroArrendamiento(arr, ddo, *m_gestor, 6, 5, errores));
    EXPECT_TRUE(errores);
    EXPECT_EQ(valor(QStringLiteral("SELECT MARCA FROM ARRENDAMIENTO")), u("@"));
    ASSERT_TRUE(hayGrupo(6));
    EXPECT_EQ(grupoTexto(6), u("Inmueble: 9872023VH5797S0001WX"));
    EXPECT_FALSE(entradas(6).isEmpty());
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

// ---- Cash totals ----

TEST_F(Procedimientos, CashTotalsPerTaxIdKeyAndYear)
{
    struct Parte {
        const char* nif;
        const char* interno;
        const char* clave;
        const char* metalico;
        int ejercicio; // -1: blank
        const char* nombre;
    };
    // The threshold must be exceeded, not just reached: 3500.00 + 2600.00 = 6100.00 gives no line,
    // while 6000.00 alone gives one. A negative total is reported as well, but a total of zero is
    // not. A party whose key is outside A-G adds nothing to the check.
    struct Caso {
        const char* nombre;
        const char* idioma;
        std::vector<Parte> partes;
        QStringList lineas;
    } casos[] = {
        { "two records of one tax id above the threshold together", "C",
            { { "12345678Z", "", "A", "3500.00", 2010, "UNO" }, { "12345678Z", "", "A", "2600.00", 2010, "UNO" } }, {} },
        { "exactly 6,000.00 is too small", "C", { { "12345678Z", "", "B", "6000.00", 2010, "UNO" } },
            { u("Declarado: UNO  El total percibido en metálico no supera 6.000,00 y no debe declararse (clave B)") } },
        { "another year", "C", { { "12345678Z", "", "B", "6000.00", 2009, "UNO" } },
            { u("Declarado: UNO  El total percibido en metálico de ejercicios anteriores no supera 6.000,00 y no debe "
                "declararse (clave B y ejercicio 2009)") } },
        { "another year in Basque", "E", { { "12345678Z", "", "B", "6000.00", 2009, "UNO" } },
            { u("Aitortua: UNO  Aurreko ekitaldietan eskudirutan jasotako guztizkoak ez du 6.000,00 gainditzen eta ez da "
                "aitortu behar (gakoa B eta ekitaldia 2009)") } },
        { "key C has no bracket", "C", { { "12345678Z", "", "C", "1000.00", 2010, "UNO" } },
            { u("Declarado: UNO  El total percibido en metálico no supera 6.000,00 y no debe declararse") } },
        { "no cash and a key outside A-G", "C",
            { { "12345678Z", "", "A", "0", 2010, "UNO" }, { "12345678Z", "", "Z", "100.00", 2010, "UNO" } }, {} },
        { "a negative total", "C", { { "12345678Z", "", "A", "-10.00", 2010, "UNO" } },
            { u("Declarado: UNO  El total percibido en metálico no supera 6.000,00 y no debe declararse (clave A)") } },
        { "years apart, a blank year with the declaration's", "C",
            { { "12345678Z", "", "A", "4000.00", 2009, "UNO" }, { "12345678Z", "", "A", "4000.00", 2010, "DOS" },
                { "12345678Z", "", "A", "3000.00", -1, "TRES" } },
            { u("Declarado: UNO  El total percibido en metálico de ejercicios anteriores no supera 6.000,00 y no debe "
                "declararse (clave A y ejercicio 2009)") } },
        { "without tax id or with the placeholder: the internal one", "C",
            { { "", "~~0000001", "A", "3000.00", 2010, "UNO" }, { "X0000000T", "~~0000001", "A", "3500.00", 2010, "DOS" },
                { "", "~~0000002", "A", "3000.00", 2010, "TRES" } },
            { u("Declarado: TRES  El total percibido en metálico no supera 6.000,00 y no debe declararse (clave A)") } },
    };
    // Totals are kept per tax id, key and year, and a blank year joins 2010: 4000.00 + 3000.00 =
    // 7000.00 passes, while the 4000.00 of 2009 stands alone and is reported. Without a usable tax
    // id the internal one takes its place: 3000.00 + 3500.00 = 6500.00 passes for ~~0000001, but
    // the 3000.00 of ~~0000002 does not.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The language is set before the parties are added, so that both steps, adding and
        // checking, run under the language whose text the case expects.
        m_driver->strIdioma = u(c.idioma);
        std::vector<std::map<QString, kv::Variant>> partes;
        for (const Parte& p : c.partes) {
            std::map<QString, kv::Variant> v = { { u("NIF"), u(p.nif) }, { u("NIF_INTERNO"), u(p.interno) },
                { u("CLAVE_OPER"), u(p.clave) }, { u("NOMBRE"), u(p.nombre) }, { u("IMPORTE_METALICO"), importe(p.metalico) },
                { u("IMPORTE_OPER"), importe("0") } };
            // A blank year is a property that is not there at all, which is different from a year
            // of 0.
            if (p.ejercicio >= 0)
                v[u("EJ_DEVENGO")] = std::int32_t(p.ejercicio);
            partes.push_back(v);
        }
        const auto [lineas, errores] = totalesMetalico(partes);
        EXPECT_EQ(lineas, c.lineas);
        // The flag and the lines must agree: the check reports errors exactly when it has put at
        // least one entry in the group.
        EXPECT_EQ(errores, !c.lineas.isEmpty());
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Procedimientos, CashTotalsOfPartiesWithoutCash)
{
    // Parties without cash beside parties with cash under the same keys: a later party of a key
    // takes its total to the end under its own name, whether the earlier ones had cash or not.
    struct Parte {
        const char* nif;
        const char* metalico;
        int ejercicio; // -1: no year
        const char* nombre;
    };
    // The lines expected here differ only in the name, because the cases use key A throughout and
    // no reported total belongs to an earlier year.
    const auto linea = [](const char* nombre) {
        return u("Declarado: ") + u(nombre)
            + u("  El total percibido en metálico no supera 6.000,00 y no debe declararse (clave A)");
    };
    // In the longest case 12345678Z collects 2000.00 + 0 + 3000.00 = 5000.00 and is reported once,
    // as CUATRO, its last party. 87654321X collects 0 + 7000.00 and passes. With 2000.00 followed
    // by a party without cash, the line moves behind OTRO and carries the name CERO, although CERO
    // added nothing.
    struct Caso {
        const char* nombre;
        std::vector<Parte> partes;
        QStringList lineas;
    } casos[] = {
        { "only parties without cash", { { "12345678Z", "0", 2010, "UNO" }, { "87654321X", "0", -1, "DOS" } }, {} },
        { "without cash before the first with cash of its key",
            { { "12345678Z", "0", 2010, "CERO" }, { "87654321X", "1000.00", 2010, "OTRO" },
                { "12345678Z", "2000.00", 2010, "PRIMERO" } },
            { linea("OTRO"), linea("PRIMERO") } },
        { "without cash after one with cash of its key",
            { { "12345678Z", "2000.00", 2010, "PRIMERO" }, { "87654321X", "1000.00", 2010, "OTRO" },
                { "12345678Z", "0", 2010, "CERO" } },
            { linea("OTRO"), linea("CERO") } },
        { "without cash between two with cash",
            { { "12345678Z", "2000.00", -1, "UNO" }, { "87654321X", "0", -1, "OTRO" }, { "12345678Z", "0", -1, "DOS" },
                { "87654321X", "7000.00", -1, "TRES" }, { "12345678Z", "3000.00", -1, "CUATRO" } },
            { u("Declarado: CUATRO  El total percibido en metálico no supera 6.000,00 y no debe declararse (clave A)") } },
        { "without cash under another year",
            { { "12345678Z", "0", 2009, "ANTERIOR" }, { "12345678Z", "100.00", 2010, "ACTUAL" } },
            { linea("ACTUAL") } },
    };
    m_driver->strIdioma = u("C");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::map<QString, kv::Variant>> partes;
        for (const Parte& p : c.partes) {
            // Each party has an operation amount of 9000.00, above the threshold. Totals such as
            // 1000.00 are still reported, which shows that this amount does not count as cash.
            partes.push_back({ { u("NIF"), u(p.nif) }, { u("CLAVE_OPER"), u("A") }, { u("NOMBRE"), u(p.nombre) },
                { u("IMPORTE_METALICO"), importe(p.metalico) }, { u("IMPORTE_OPER"), importe("9000.00") } });
            if (p.ejercicio >= 0)
                partes.back()[u("EJ_DEVENGO")] = std::int32_t(p.ejercicio);
        }
        const auto [lineas, errores] = totalesMetalico(partes);
        EXPECT_EQ(lineas, c.lineas);
        EXPECT_EQ(errores, !c.lineas.isEmpty());
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Procedimientos, CashTotalsReadLikeTheRecordReadsBoxesIncluded)
{
    // Parties whose values the typed reads refuse or lack, added with the validation manager's
    // binding to the object manager and without one: the same answers, totals and boxes.
    const auto completa = [] {
        return instancia(kDdo, { { u("NIF"), u("12345678Z") }, { u("CLAVE_OPER"), u("B") }, { u("NOMBRE"), u("UNO") },
            { u("IMPORTE_METALICO"), importe("100.00") }, { u("IMPORTE_OPER"), importe("0") },
            { u("EJ_DEVENGO"), std::int32_t(2009) } });
    };
    struct Caso {
        const char* nombre;
        // The instance is a shared pointer, so the const reference protects the pointer and not
        // the collection behind it; the cases can therefore change the party in place.
        std::function<void(const gobj::Instancia&)> cambiar;
    };
    const Caso casos[] = {
        { "complete", [](const gobj::Instancia&) {} },
        { "name missing", [](const gobj::Instancia& i) { i->remove(u("NOMBRE")); } },
        { "tax id of another type", [](const gobj::Instancia& i) { i->set(u("NIF"), std::int32_t(7)); } },
        { "tax id missing", [](const gobj::Instancia& i) { i->remove(u("NIF")); } },
        { "cash as text", [](const gobj::Instancia& i) { i->set(u("IMPORTE_METALICO"), u("12,5")); } },
        { "year missing", [](const gobj::Instancia& i) { i->remove(u("EJ_DEVENGO")); } },
        { "operation amount missing", [](const gobj::Instancia& i) { i->remove(u("IMPORTE_OPER")); } },
        { "keys in other case, other order",
            [](const gobj::Instancia& i) {
                // The value is kept before its key is removed and then added again under a
                // lower-case key, which also puts it after the other properties. Moving the tax id
                // to the end with another value makes this party open a total of its own.
                const kv::Variant nombre = i->item(u("NOMBRE"));
                i->remove(u("NOMBRE"));
                i->add(nombre, u("nombre"));
                i->moveToEnd(u("NIF"), u("87654321X"));
            } },
    };
    // The effects of adding every case's party in turn to one collection of totals.
    const auto sumar = [&] {
        // The effects are gathered as text in a fixed order: for each case its outcome and then
        // its boxes, and at the end the totals with their keys and fields. Comparing two runs is
        // then a comparison of two lists.
        QStringList efectos;
        kv::Collection totales;
        for (const Caso& c : casos) {
            auto ddo = completa();
            c.cambiar(ddo);
            // Emptied before each call, so the boxes listed after a case belong to that case
            // alone.
            kvtest::boxes().clear();
            const bool ok = m_driver->booAgregarImporteMetalicoDeclarado(ddo, totales);
            efectos << u(c.nombre) + (ok ? u(": ok") : u(": failed"));
            for (const auto& b : kvtest::boxes().boxes())
                efectos << b.title + u(" | ") + b.text;
        }
        // These collections count from 1, so both loops run up to and including count().
        for (int i = 1; i <= totales.count(); ++i) {
            QStringList t { totales.keyAt(i) };
            const kv::CollectionPtr item = totales.collection(i);
            for (int k = 1; k <= item->count(); ++k)
                t << item->keyAt(k) + u("=") + vb::CStr(item->item(k));
            efectos << t.join(u(" "));
        }
        kvtest::boxes().clear();
        return efectos;
    };
    // Makes sure the binding really exists before the first run. Without it both runs would take
    // the same route and their equality would prove nothing.
    ASSERT_TRUE(std::dynamic_pointer_cast<gesval::GestorObjetosGOBJ>(tercio::gobjGestorValidaciones->goGestorObjetos()));
    const QStringList conEnlace = sumar();
    // The local copy keeps the manager alive while the global pointer is empty. The global is put
    // back before the comparison, so a failing expectation cannot leave later tests without it.
    const auto validaciones = tercio::gobjGestorValidaciones;
    tercio::gobjGestorValidaciones.reset();
    const QStringList sinEnlace = sumar();
    tercio::gobjGestorValidaciones = validaciones;
    EXPECT_EQ(conEnlace, sinEnlace);
    // The cases that read nothing wrong added their totals; the missing year stopped its party.
    EXPECT_TRUE(conEnlace.contains(u("complete: ok")));
    EXPECT_TRUE(conEnlace.contains(u("year missing: failed")));
    // The eight cases give eight outcome lines by themselves. More than ten lines means that at
    // least three come from boxes and totals, so the equality above was not reached with nothing
    // recorded.
    EXPECT_GT(conEnlace.size(), static_cast<qsizetype>(std::size(casos)) + 2);
}

// ---- Files, file name, stamp ----

TEST_F(Procedimientos, DataFileRecordsAppendAndRewriteInPlace)
{
    const QString fichero = m_dir.file(QStringLiteral("datos.txt"));
    kv::Collection lineas;
    lineas.add(u("0AÑO"));
    lineas.add(u("6ÑU"));
    ASSERT_TRUE(m_driver->booGuardarRegistros(lineas, fichero, false));
    // A successful write empties the list, which is why the same collection can be filled again
    // for the next call without repeating the earlier lines.
    EXPECT_TRUE(lineas.isEmpty());
    lineas.add(u("1"));
    ASSERT_TRUE(m_driver->booGuardarRegistros(lineas, fichero, false));
    EXPECT_EQ(kvtest::readAll(fichero), cp1252::encode(u("0AÑO\r\n6ÑU\r\n1\r\n")));
    // In Qt's permission flags 0x0077 covers the group and the others. The data file must be
    // accessible to neither.
    EXPECT_EQ(QFileInfo(fichero).permissions() & 0x0077, QFileDevice::Permissions());

    // The first lines again, with the same byte lengths.
    lineas.add(u("0BÉZ"));
    // Lengths are compared in Windows-1252, where an accented letter is one byte: "0BÉZ" has 4
    // bytes like "0AÑO", and "6ÇA" has 3 like "6ÑU". The third line is not part of the rewrite and
    // must survive.
    lineas.add(u("6ÇA"));
    ASSERT_TRUE(m_driver->booGuardarRegistros(lineas, fichero, true));
    EXPECT_EQ(kvtest::readAll(fichero), cp1252::encode(u("0BÉZ\r\n6ÇA\r\n1\r\n")));

    // Lines of another length would damage the rest: refused, the file unchanged.
    lineas.add(u("0LARGO"));
    // "0LARGO" has 6 bytes and the line it would replace has 4, so writing it would run into the
    // next record. The refusal comes with a message box, the only one in this test.
    EXPECT_FALSE(m_driver->booGuardarRegistros(lineas, fichero, true));
    EXPECT_EQ(kvtest::readAll(fichero), cp1252::encode(u("0BÉZ\r\n6ÇA\r\n1\r\n")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, u("Guardar Registros"));
}

TEST_F(Procedimientos, LinesLaidOutBeforehandWriteAsTheListDoes)
{
    // The same records written from the list alone and from lines laid out beforehand followed
    // by the rest of the list, appended and over the first lines: the same bytes and answers.
    const QStringList registros { u("0AÑO"), u("6ÑU€"), u("1Ω") };
    // The first "antes" records are laid out beforehand and the others go into the list, so the
    // value moves the border between the two sources while the text to be written stays the same.
    const auto escribir = [&](const QString& fichero, int antes, bool sobrescribir) {
        tercio::ClsPresentacion::LineasRegistro lineas;
        kv::Collection resto;
        for (int i = 0; i < registros.size(); ++i) {
            if (i < antes)
                lineas.agregar(registros.at(i));
            else
                resto.add(registros.at(i));
        }
        const bool ok = m_driver->booGuardarRegistros(lineas, resto, fichero, sobrescribir);
        EXPECT_TRUE(resto.isEmpty());
        // A successful write must also empty the laid-out lines, bytes and lengths together, since
        // lengths left without their bytes would no longer describe anything.
        EXPECT_TRUE(lineas.bytes.isEmpty() && lineas.longitudes.isEmpty());
        return ok;
    };
    // Runs from 0, with the records all in the list, to 3, with all of them laid out beforehand,
    // so each source is also tried empty.
    for (int antes = 0; antes <= registros.size(); ++antes) {
        const QString fichero = m_dir.file(QStringLiteral("datos%1.txt").arg(antes));
        ASSERT_TRUE(escribir(fichero, antes, false));
        ASSERT_TRUE(escribir(fichero, antes, false));
        EXPECT_EQ(kvtest::readAll(fichero), cp1252::encode((registros.join(u("\r\n")) + u("\r\n")).repeated(2)));
        // Over the first lines of the same lengths, then over lines of other lengths: refused.
        ASSERT_TRUE(escribir(fichero, antes, true));
        // Writing the same records over the first ones leaves two copies. A third copy would mean
        // that the overwrite had appended instead.
        EXPECT_EQ(kvtest::readAll(fichero), cp1252::encode((registros.join(u("\r\n")) + u("\r\n")).repeated(2)));
    }
    // Checked before the refusal below, which is meant to leave exactly one box.
    EXPECT_EQ(kvtest::boxes().count(), 0);
    const QString corto = m_dir.file(QStringLiteral("corto.txt"));
    kv::Collection una;
    una.add(u("0"));
    ASSERT_TRUE(m_driver->booGuardarRegistros(una, corto, false));
    tercio::ClsPresentacion::LineasRegistro lineas;
    lineas.agregar(u("0LARGO"));
    kv::Collection vacia;
    // The list is empty here, so the length check has to look at the laid-out lines themselves: 6
    // bytes against the 1 byte stored.
    EXPECT_FALSE(m_driver->booGuardarRegistros(lineas, vacia, corto, true));
    EXPECT_EQ(kvtest::readAll(corto), QByteArray("0\r\n"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, u("Guardar Registros"));
}

TEST_F(Procedimientos, SeveralPiecesWriteAsThePiecesOneAfterAnother)
{
    // A filer's pieces (its record, its parties' lines laid out beforehand with a rest in the
    // list, its rentals; one piece empty) through one opening, against each written alone.
    using Lineas = tercio::ClsPresentacion::LineasRegistro;
    using Pieza = tercio::ClsPresentacion::PiezaRegistros;
    struct Datos {
        QStringList antes, lista;
    };
    const QList<Datos> datos { { {}, { u("1DECLARANTE") } }, { { u("2ÑU€"), u("2Ω") }, { u("2RESTO") } },
        { {}, {} }, { {}, { u("3AÇ"), u("3B") } } };
    const auto escribir = [&](const QString& fichero, bool juntas, bool sobrescribir) {
        // Both vectors get their full size at once because the pieces refer to their elements;
        // growing them later would move the elements and leave the pieces pointing at nothing. The
        // expectations that the originals end up empty depend on the same references.
        std::vector<Lineas> lineas(static_cast<std::size_t>(datos.size()));
        std::vector<kv::Collection> listas(static_cast<std::size_t>(datos.size()));
        std::vector<Pieza> piezas;
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            for (const QString& r : datos.at(static_cast<qsizetype>(i)).antes)
                lineas[i].agregar(r);
            for (const QString& r : datos.at(static_cast<qsizetype>(i)).lista)
                listas[i].add(r);
            piezas.push_back({ lineas[i], listas[i] });
        }
        bool ok = true;
        // Writing the pieces one by one serves only as a model for appending. With overwriting,
        // each separate call would start at the first lines again, so that mode is tried with the
        // pieces together only.
        if (juntas)
            ok = m_driver->booGuardarRegistros(piezas, fichero, sobrescribir);
        else
            for (Pieza& p : piezas)
                ok = ok && m_driver->booGuardarRegistros(p.lineas, p.registros, fichero, sobrescribir);
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            EXPECT_TRUE(listas[i].isEmpty());
            EXPECT_TRUE(lineas[i].bytes.isEmpty() && lineas[i].longitudes.isEmpty());
        }
        return ok;
    };
    const QString juntas = m_dir.file(QStringLiteral("juntas.txt"));
    const QString sueltas = m_dir.file(QStringLiteral("sueltas.txt"));
    for (const bool j : { true, false }) {
        const QString& fichero = j ? juntas : sueltas;
        ASSERT_TRUE(escribir(fichero, j, false));
        ASSERT_TRUE(escribir(fichero, j, false));
    }
    // Two rounds of six lines. The third piece is empty and must leave no trace, not even a line
    // end.
    const QByteArray esperado = cp1252::encode(
        u("1DECLARANTE\r\n2ÑU€\r\n2Ω\r\n2RESTO\r\n3AÇ\r\n3B\r\n").repeated(2));
    EXPECT_EQ(kvtest::readAll(sueltas), esperado);
    EXPECT_EQ(kvtest::readAll(juntas), esperado);
    EXPECT_EQ(QFileInfo(juntas).permissions() & 0x0077, QFileDevice::Permissions());
    // Over the first lines, the lengths checked across the pieces.
    ASSERT_TRUE(escribir(juntas, true, true));
    // The replaced lines belong to different pieces, so this succeeds only if each piece continues
    // where the one before it ended.
    EXPECT_EQ(kvtest::readAll(juntas), esperado);
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A piece whose lines do not fit the ones they would replace: refused, nothing written.
    const QString corto = m_dir.file(QStringLiteral("corto.txt"));
    kv::Collection una;
    una.add(u("0"));
    una.add(u("1"));
    ASSERT_TRUE(m_driver->booGuardarRegistros(una, corto, false));
    Lineas primera, segunda;
    kv::Collection a, b;
    a.add(u("5"));
    b.add(u("6LARGO"));
    // The first piece would fit, "5" over "0", and only the second does not, "6LARGO" over "1".
    // The unchanged file shows that the lengths of every piece are checked before the first byte
    // is written.
    std::vector<Pieza> piezas { { primera, a }, { segunda, b } };
    EXPECT_FALSE(m_driver->booGuardarRegistros(piezas, corto, true));
    EXPECT_EQ(kvtest::readAll(corto), QByteArray("0\r\n1\r\n"));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, u("Guardar Registros"));
}

TEST_F(Procedimientos, ProposedOnlineFileName)
{
    const QString carpetaNet = carpeta("datos") + QStringLiteral("/OrvaNet/");
    QDir().mkpath(carpetaNet);
    struct Caso {
        int ejercicio;
        const char* periodo;
        int declaraciones;
        const char* modelo;
        const char* nif;
        // The period is turned round and its number padded: "2T" gives T02 and "A" gives A00. With
        // one declaration the name takes "i" and the first eight characters of the trimmed tax id,
        // so A48765432 gives iA4876543. With two it takes "cE000001" and needs no tax id. The
        // trimmed model becomes the extension.
        QString nombre; // "" when rejected
    } casos[] = {
        { 2010, "00A", 1, "347", "  A48765432 ", carpetaNet + u("2010A00iA4876543.347") },
        { 2010, "2T", 1, "347", "A48765432", carpetaNet + u("2010T02iA4876543.347") },
        { 2010, "A", 1, "347", "A48765432", carpetaNet + u("2010A00iA4876543.347") },
        { 2010, "00A", 2, " 347 ", "", carpetaNet + u("2010A00cE000001.347") },
        { 2010, "123A", 1, "347", "A48765432", QString() },
        { 2010, "0XA", 1, "347", "A48765432", QString() },
        { -1, "00A", 1, "347", "A48765432", QString() },
        { 2010, "00A", 1, "  ", "A48765432", QString() },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.periodo);
        QString nif = u(c.nif);
        // A three-digit period number, a non-digit in it, a negative year or a blank model gives
        // an empty name. No box is shown, so the caller has to look at the result to notice the
        // rejection.
        EXPECT_EQ(m_driver->strCalcularNombreFicheroInternet(c.ejercicio, u(c.periodo), c.declaraciones, u(c.modelo), nif),
            c.nombre);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(Procedimientos, StampOfATaxIdWithAnApostrophe)
{
    // O is the part of O'NEIL before its apostrophe, stored so that a stamp written through a
    // badly quoted condition would appear on the wrong filer.
    ejecutar(QStringLiteral("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('O''NEIL', 'A'), ('O', 'B');"
                            "INSERT INTO DECLARANTE (NIF) VALUES ('O''NEIL'), ('O');"));
    auto fila = kv::Collection::create();
    fila->add(u("O'NEIL"), u("NIF"));
    ASSERT_TRUE(m_driver->booActualizarTabla(*fila, u("I")));
    const Rows r = filas(QStringLiteral("SELECT NIF, IFNULL(FECHA, ''), IFNULL(HORA, ''), IFNULL(DESTINO, '')"
                                        " FROM DECLARANTE ORDER BY NIF"));
    // O sorts before O'NEIL, so the first row is the filer that must stay without a stamp and the
    // second is the one that was stamped.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0], (QStringList { u("O"), u(""), u(""), u("") }));
    EXPECT_EQ(r[1][0], u("O'NEIL"));
    // Date and time change from run to run, so only their lengths are checked: ten characters for
    // the date and eight for the time.
    EXPECT_EQ(r[1][1].size(), 10);
    EXPECT_EQ(r[1][2].size(), 8);
    EXPECT_EQ(r[1][3], u("I"));
}

} // namespace
} // namespace filingdriver
