// Validation of imported lines: rejections, grouping of declared parties and their rentals under
// their filer, the declaration rules into the error tree and the error marks, over small files
// made from the real layouts.
#include "ImportacionFixture.h"

#include "core/vb.h"

#include <functional>

namespace importtest {
namespace {

using tercio::clsImportador;

// The filer most files are made for. Tests reach its validated parties through
// declarados(d(kDec)), so every party line meant to be kept under it must carry this tax id.
const char* const kDec = "87654321X";
// A second filer, used where a line has to belong to somebody else, or where a new filer line has
// to end the state kept for the first.
const char* const kDec2Validar = "11223344B";

class ImportadorValidar : public ImportacionFixture {
protected:
    static QString d(const char* s) { return QString::fromLatin1(s); }
    // The error-mark key a line's record map received ("" when none).
    static QString marca(const Linea& l, const char* clave)
    {
        // A missing key and a key holding an empty text both come back as a text equal to
        // QString(), so a test expecting QString() shows that no mark is visible, not that the key
        // is absent.
        const kv::Variant* v = l.mac->find(u(clave));
        return v ? v->toString() : QString();
    }
    static QString importeDe(const kv::CollectionPtr& ddo)
    {
        // The text of the amount may use a decimal comma. Turning it into a point lets the
        // expected values be written one way, as in "7500.5".
        return vb::CStr(ddo->item(u("IMPORTE_OPER"))).replace(QLatin1Char(','), QLatin1Char('.'));
    }
};

TEST_F(ImportadorValidar, CleanFileIsAcceptedAndGrouped)
{
    // Lines take the keys K_1, K_2 and so on by position, so K_1 is the filer and K_2 the first
    // party line. Three party lines name two people, which is what makes the grouping visible.
    const auto lineas = procesar({ declarante(d(kDec)), declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")),
        declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("250050")),
        arrendamiento(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")),
        declarado(d(kDec), u("11111111H"), u("GIL LOPEZ ANA")) });
    ASSERT_EQ(lineas.size(), 5u);
    for (const Linea& l : lineas) {
        SCOPED_TRACE(l.clave.toStdString());
        EXPECT_TRUE(l.llamada);
        EXPECT_FALSE(l.rechazada);
        EXPECT_TRUE(l.resultado) << cajas() << arbolTexto();
    }
    // The database holds no such filer in this test, so the flag must stay false.
    // ExistingFilerIsReported covers the other answer.
    EXPECT_FALSE(lineas[0].existe);
    const auto ddos = declarados(d(kDec));
    ASSERT_NE(ddos, nullptr);
    // Three party lines give two instances, because both lines of 12345678Z share one.
    ASSERT_EQ(ddos->count(), 2);
    // One instance per group with the amounts added; the rental gathered under it.
    const auto juan = clsImportador::objObtenerObjeto(*ddos, u("12345678Z"));
    ASSERT_NE(juan, nullptr);
    // Amounts are written in cents: "250050" adds 2500.50, and the line with the fixture's default
    // amount supplies the other 5000.
    EXPECT_EQ(importeDe(juan), u("7500.5"));
    ASSERT_TRUE(clsImportador::booExistenArrendamientos(juan));
    EXPECT_EQ(clsImportador::objObtenerObjeto(*juan, u("ARRENDAMIENTOS"))->count(), 1);
    // Each party line carries its instance's key for storing.
    EXPECT_EQ(lineas[1].mac->text(tercio::kClaveDeclaradoValidado), u("12345678Z"));
    // Both lines of the same party point at one instance, so the second line carries the same key
    // as the first and not one of its own.
    EXPECT_EQ(lineas[2].mac->text(tercio::kClaveDeclaradoValidado), u("12345678Z"));
    // The filer's groups exist; a clean party makes none.
    ASSERT_NE(grupoArbol(u("K_1")), nullptr);
    // The "_DDO" group hangs under the filer's key and is expected even when no party has an
    // error. K_2, the first party's key, must have no group in a clean file.
    EXPECT_NE(grupoArbol(u("K_1_DDO")), nullptr);
    EXPECT_EQ(grupoArbol(u("K_2")), nullptr);
    EXPECT_EQ(marca(lineas[0], "K_1031"), QString());
    // Validation reports through the error tree and the marks, so a message box here would mean a
    // failure inside the run. The text of any boxes is printed with the failed check.
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(ImportadorValidar, RejectedLines)
{
    // One file and what is expected of it. The letters in esperado match the lines by position, so
    // the text must have as many letters as the file has lines.
    struct Caso {
        const char* nombre;
        QStringList lineas;
        // Per line: r rejected (booValidar called), x rejected without call, c called and kept.
        const char* esperado;
        // The importer's flag after the run: true when a bad filer stops the whole file, false
        // when just single lines are turned away.
        bool rechazarTodo;
    };
    // The two filer cases show that what follows is refused without validation, even a good second
    // filer. In the party cases the file goes on: in "crc" the third line is kept although the
    // second was rejected.
    const Caso casos[] = {
        { "placeholder filer stops the file",
            { declarante(u("X0000000T")), declarado(u("X0000000T"), u("12345678Z"), u("PEREZ GARCIA JUAN")),
                declarante(d(kDec2Validar)) },
            "rxx", true },
        { "filer without tax id stops the file", { declarante(QString()), declarante(d(kDec2Validar)) }, "rx", true },
        { "party of another filer",
            { declarante(d(kDec)), declarado(d(kDec2Validar), u("12345678Z"), u("PEREZ GARCIA JUAN")),
                declarado(d(kDec), u("11111111H"), u("GIL LOPEZ ANA")) },
            "crc", false },
        { "representative without a tax id of its own",
            { declarante(d(kDec)),
                declarado(
                    d(kDec), QString(), u("MENOR"), u("B"), u("100"), u("2010"), u("48"), QString(), u("X0000000T")) },
            "cr", false },
        { "party without any tax id", { declarante(d(kDec)), declarado(d(kDec), QString(), u("NADIE")) }, "cr", false },
        { "rental of another filer",
            { declarante(d(kDec)), declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")),
                arrendamiento(d(kDec2Validar), u("12345678Z"), u("PEREZ GARCIA JUAN")) },
            "ccr", false },
        { "rental whose party was rejected",
            { declarante(d(kDec)), declarado(d(kDec2Validar), u("12345678Z"), u("PEREZ GARCIA JUAN")),
                arrendamiento(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")) },
            "crx", false },
    };
    // One importer serves all the cases. The second leaves booRechazarTodo true and the third
    // expects false, so the order also checks that a new run clears the flag.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto lineas = procesar(c.lineas);
        // The sizes must agree before the loop, which uses one index for both the processed lines
        // and the letters.
        ASSERT_EQ(lineas.size(), std::strlen(c.esperado));
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            SCOPED_TRACE(i);
            const char e = c.esperado[i];
            // Two flags tell the three outcomes apart: r is called and rejected, x is not called
            // but rejected, c is called and not rejected.
            EXPECT_EQ(lineas[i].llamada, e != 'x');
            EXPECT_EQ(lineas[i].rechazada, e != 'c');
            // A rejected line answers true.
            if (e == 'r') {
                // The answer of booValidar alone does not show a rejection; the rejection flag has
                // to be read with it. For kept lines the answer is left unchecked here, since it
                // depends on their errors.
                EXPECT_TRUE(lineas[i].resultado);
            }
        }
        EXPECT_EQ(importador.booRechazarTodo, c.rechazarTodo);
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(ImportadorValidar, GroupingOfDeclaredParties)
{
    // The two expected lists run in parallel: claves[i] is the key of the instance whose added
    // amount is importes[i].
    struct Caso {
        const char* nombre;
        QStringList lineas;
        QStringList claves; // keys of the filer's "DECLARADOS", in order
        QStringList importes;
    };
    // Amounts are in cents, so 100000 and 23456 add up to 123456, which reads 1234.56. A party
    // that can be grouped is keyed by its tax id, one that stands alone by a running number, and
    // one with the placeholder tax id by that id and its name.
    const Caso casos[] = {
        { "same party, key B, this year: one instance",
            { declarante(d(kDec)), declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("100000")),
                declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("23456")) },
            { u("12345678Z") }, { u("1234.56") } },
        { "no year counts as this year",
            { declarante(d(kDec)),
                declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("100000"), u("0000")),
                declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("100000"), u("2010")) },
            { u("12345678Z") }, { u("2000") } },
        { "another year: running numbers",
            { declarante(d(kDec)),
                declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("100000"), u("2009")),
                declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("200000"), u("2009")) },
            { u("1"), u("2") }, { u("1000"), u("2000") } },
        { "key A stands alone",
            { declarante(d(kDec)), declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("A"), u("100000")),
                declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("100000")) },
            { u("1"), u("12345678Z") }, { u("1000"), u("1000") } },
        { "placeholder tax id groups by name",
            { declarante(d(kDec)),
                declarado(d(kDec), u("X0000000T"), u("ROJO ROJO UNAI"), u("B"), u("100000"), u("2010"), u("48"), u("X"),
                    u("11111111H")),
                declarado(d(kDec), u("X0000000T"), u("ROJO ROJO ANE"), u("B"), u("100000"), u("2010"), u("48"), u("X"),
                    u("11111111H")) },
            { u("X0000000T_ROJO ROJO UNAI"), u("X0000000T_ROJO ROJO ANE") }, { u("1000"), u("1000") } },
    };
    // The order of the cases matters. "key A stands alone" expects number 1 again after the case
    // before it used 1 and 2, and the counter read after the loop belongs to the last case, which
    // groups by name and takes no number.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        (void)procesar(c.lineas);
        const auto ddos = declarados(d(kDec));
        ASSERT_NE(ddos, nullptr);
        QStringList claves;
        QStringList importes;
        // These collections count from 1. Keys and amounts are gathered in stored order, so the
        // comparisons below also fail when the right instances come in the wrong order.
        for (int i = 1; i <= ddos->count(); ++i) {
            claves << ddos->keyAt(i);
            importes << importeDe(ddos->collection(i));
        }
        EXPECT_EQ(claves, c.claves);
        EXPECT_EQ(importes, c.importes);
    }
    // Running numbers go on across runs of one filer's lines; a new run starts them again.
    EXPECT_EQ(importador.lngContadorValidacion(), 0);
}

TEST_F(ImportadorValidar, ForeignPartyMetTwiceIsMarkedTheSecondTime)
{
    // A foreign party whose representative's tax id fails the check (its only error, code 3):
    // the first time under a filer it is marked "*", the second time it takes the default mark.
    const QString nifExtranjero = u("FR1234567");
    const auto lineas = procesar({ declarante(d(kDec)),
        declarado(d(kDec), nifExtranjero, u("DUPONT SARL"), u("B"), u("100000"), u("0000"), u("99FR"), u("X"),
            u("12345678A")),
        declarado(d(kDec), nifExtranjero, u("DUPONT SARL"), u("B"), u("100000"), u("0000"), u("99FR"), u("X"),
            u("12345678A")),
        declarante(d(kDec2Validar)),
        declarado(d(kDec2Validar), nifExtranjero, u("DUPONT SARL"), u("B"), u("100000"), u("0000"), u("99FR"), u("X"),
            u("12345678A")) });
    ASSERT_EQ(lineas.size(), 5u);
    // The marks below mean something just when the line has an error, so the test stops here if
    // the party came out clean.
    ASSERT_FALSE(lineas[1].resultado) << arbolTexto();
    EXPECT_EQ(marca(lineas[1], "K_1032"), u("*")) << arbolTexto();
    // The line is the same as the one before it, so the different mark can come only from the
    // party having been met already under this filer.
    EXPECT_EQ(marca(lineas[2], "K_1032"), u("@"));
    // A new filer starts the list again.
    EXPECT_EQ(marca(lineas[4], "K_1032"), u("*"));
    // The party's groups hold its errors, under the filer's "_DDO" group.
    const auto g = grupoArbol(lineas[1].clave);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->strClavePadre, u("K_1_DDO"));
    EXPECT_GT(g->colErrores->count(), 0);
    // The party's "_ARREN" group is made along with its own, although this file has no rental
    // line.
    EXPECT_NE(grupoArbol(lineas[1].clave + u("_ARREN")), nullptr);
}

TEST_F(ImportadorValidar, CorrectionAloneGivesGroupsFalseAndNoMark)
{
    // The list { 0, 1, 2 } names all three lines, so filer, party and rental are each expected to
    // end with exactly one error in their group.
    const auto lineas = procesar({ declarante(d(kDec)), declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")),
                                     arrendamiento(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")) },
        { 0, 1, 2 });
    ASSERT_EQ(lineas.size(), 3u);
    for (const Linea& l : lineas) {
        SCOPED_TRACE(l.clave.toStdString());
        EXPECT_FALSE(l.rechazada);
        // False here means that the line has something to report, not that it was refused: the
        // rejection flag stays false. A rejected line is the other way round and answers true.
        EXPECT_FALSE(l.resultado);
        const auto g = grupoArbol(l.clave);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->colErrores->count(), 1);
        EXPECT_EQ(g->colErrores->collection(1)->text(3), u("12A"));
    }
    // Each kind of line has its own mark key: K_1031 for the filer, K_1032 for a party, K_1033 for
    // a rental. All three must stay without a mark although each line has an error in the tree.
    EXPECT_EQ(marca(lineas[0], "K_1031"), QString());
    EXPECT_EQ(marca(lineas[1], "K_1032"), QString());
    EXPECT_EQ(marca(lineas[2], "K_1033"), QString());
    // The tree nests through suffixed groups: a party hangs under its filer's "_DDO" group and a
    // rental under its party's "_ARREN" group. A group hung directly under K_1 or K_2 would fail
    // here.
    EXPECT_EQ(grupoArbol(u("K_2"))->strClavePadre, u("K_1_DDO"));
    EXPECT_EQ(grupoArbol(u("K_3"))->strClavePadre, u("K_2_ARREN"));
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(ImportadorValidar, RentalOfAnUngroupedPartyIsReportedNotImported)
{
    struct Caso {
        const char* nombre;
        QString parte;
        QString renta;
    };
    // In the first case the party is stored under a running number because of its year. In the
    // second it is stored as 12345678Z while the rental names 11111111H. Either way the filer has
    // no instance keyed by the rental's tax id.
    const Caso casos[] = {
        { "party of another year",
            declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("100000"), u("2009")),
            arrendamiento(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")) },
        { "rental naming a party not in the file", declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")),
            arrendamiento(d(kDec), u("11111111H"), u("GIL LOPEZ ANA")) },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto lineas = procesar({ declarante(d(kDec)), c.parte, c.renta });
        ASSERT_EQ(lineas.size(), 3u);
        // This differs from a rental whose party was rejected, which is refused without a call.
        // Here the party was kept, so the rental is validated and reported as an error.
        EXPECT_FALSE(lineas[2].rechazada);
        EXPECT_FALSE(lineas[2].resultado);
        const auto g = grupoArbol(u("K_3"));
        ASSERT_NE(g, nullptr);
        // The rental is placed under the party line before it, K_2, even in the second case, where
        // it names somebody else.
        EXPECT_EQ(g->strClavePadre, u("K_2_ARREN"));
        ASSERT_EQ(g->colErrores->count(), 1);
        EXPECT_EQ(g->colErrores->collection(1)->text(1), tercio::strObtenerMensaje(u("IMP"), 1, u("C")));
        // Without this check the comparison above would also pass if the message lookup gave an
        // empty text on both sides.
        EXPECT_FALSE(g->colErrores->collection(1)->text(1).isEmpty());
        // The party's groups were made for it.
        EXPECT_NE(grupoArbol(u("K_2")), nullptr);
        // Every instance of the filer is looked at, whatever its key, so a rental attached to the
        // wrong party would be found too.
        for (int i = 1; i <= declarados(d(kDec))->count(); ++i)
            EXPECT_FALSE(clsImportador::booExistenArrendamientos(declarados(d(kDec))->collection(i)));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(ImportadorValidar, FileProcessedTwiceGivesTheSameInstances)
{
    // The file mixes a grouped pair, a party under a running number and a rental, so that amounts,
    // the counter and the rentals would each show what a second run had carried over.
    const QStringList fichero { declarante(d(kDec)),
        declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("100000")),
        declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("100000")),
        declarado(d(kDec), u("11111111H"), u("GIL LOPEZ ANA"), u("B"), u("300000"), u("2009")),
        arrendamiento(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")) };
    // Writes each instance as key=amount/rentals, for example "12345678Z=2000/1". A filer without
    // parties gives an empty list instead of a null access.
    const auto foto = [&] {
        QStringList out;
        const auto ddos = declarados(d(kDec));
        for (int i = 1; ddos && i <= ddos->count(); ++i) {
            const auto x = ddos->collection(i);
            out << ddos->keyAt(i) + u("=") + importeDe(x) + u("/")
                    + QString::number(clsImportador::booExistenArrendamientos(x)
                            ? clsImportador::objObtenerObjeto(*x, u("ARRENDAMIENTOS"))->count()
                            : 0);
        }
        return out;
    };
    (void)procesar(fichero);
    const QStringList primera = foto();
    (void)procesar(fichero);
    // State left over from the first run would show here, for instance as 4000 instead of 2000, as
    // two rentals, or as key 2 instead of 1.
    EXPECT_EQ(foto(), primera);
    // The literal list keeps the comparison above from passing on two equally wrong or empty
    // snapshots.
    EXPECT_EQ(primera, (QStringList { u("12345678Z=2000/1"), u("1=3000/0") }));
    EXPECT_EQ(importador.colDeclarantesValidados()->count(), 1);
}

TEST_F(ImportadorValidar, ExistingFilerIsReported)
{
    // Just the first filer gets rows in PERSONAS and DECLARANTE. The second filer in the same file
    // shows that the flag is answered per line and does not stay set.
    ejecutar(u("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('87654321X', 'URIBE SOLA MIKEL')"));
    ejecutar(u("INSERT INTO DECLARANTE (NIF) VALUES ('87654321X')"));
    const auto lineas = procesar({ declarante(d(kDec)), declarante(d(kDec2Validar)) });
    EXPECT_TRUE(lineas[0].existe);
    EXPECT_FALSE(lineas[1].existe);
}

// A party finds its filer by the tax id its filer's map holds now: a map changed, or another
// map, between two parties is read again.
TEST_F(ImportadorValidar, APartyFindsTheFilerItsFilersMapHoldsNow)
{
    // The second filer comes first so that it is already validated but no longer the current one
    // when the party of kDec is read. The later steps can then switch to it without a new filer
    // line.
    const auto lineas = procesar({ declarante(d(kDec2Validar)), declarante(d(kDec)),
        declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")) });
    ASSERT_EQ(declarados(d(kDec))->count(), 1);
    // This is a shared pointer to the filer's map, not a copy, so a later change is made in the
    // very object that lineas[1] holds.
    const kv::CollectionPtr mapaDeclarante = lineas[1].mac;
    // Calls booValidar directly instead of going through procesar, so the filers and parties
    // validated by the run above stay in the importer. The caller chooses which filer map goes
    // with the party line.
    const auto validar = [&](const kv::CollectionPtr& filer, const QString& linea, const QString& clave) {
        auto datos = kv::Collection::create();
        auto mac = kv::Collection::create();
        QString f;
        EXPECT_TRUE(tercio::gobjGestorFicheros->booFTO_MAC(linea, *mac, f));
        datos->add(mac, u("DECLARADO"));
        datos->add(filer, u("DECLARANTE"));
        QString k = clave;
        QString padre = u("K_2");
        bool rechazar = false;
        bool existe = false;
        kv::CollectionPtr mods = kv::Collection::create();
        (void)importador.booValidar(gimp::clsRegistroImp::desdeColeccion(*datos), u("DECLARADO"), gestor, k, padre,
            rechazar, existe, mods);
        // A party whose tax id of the filer differs from the one found is rejected as another
        // filer's, so a filer read from an outdated value would show here first.
        EXPECT_FALSE(rechazar);
    };
    // The same map, its filer's tax id changed: the party goes to that filer.
    ASSERT_EQ(vb::Trim(mapaDeclarante->text(u("K_103"))), d(kDec));
    // The object stays the same and just its content changes, so recognising the map by its
    // address alone would still lead to the first filer.
    mapaDeclarante->set(u("K_103"), d(kDec2Validar));
    validar(mapaDeclarante, declarado(d(kDec2Validar), u("11111111H"), u("GIL LOPEZ ANA")), u("K_4"));
    ASSERT_NE(declarados(d(kDec2Validar)), nullptr);
    EXPECT_EQ(declarados(d(kDec2Validar))->count(), 1);
    // The first filer must still have its one party: the new one went to the other filer and not
    // to both.
    EXPECT_EQ(declarados(d(kDec))->count(), 1);
    // Another map of the first filer.
    auto otro = kv::Collection::create();
    QString f;
    // A separate map built from the same filer line. The earlier map now holds the second filer's
    // tax id, so the first filer can be reached just through this one.
    ASSERT_TRUE(tercio::gobjGestorFicheros->booFTO_MAC(declarante(d(kDec)), *otro, f));
    validar(otro, declarado(d(kDec), u("22222222J"), u("SOLO ANA")), u("K_5"));
    EXPECT_EQ(declarados(d(kDec))->count(), 2);
    EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
}

TEST_F(ImportadorValidar, UnknownEntity)
{
    auto datos = kv::Collection::create();
    datos->add(kv::Collection::create(), u("PRESENTADOR"));
    QString clave = u("K_1");
    QString padre;
    bool rechazar = false;
    bool existe = false;
    auto mods = kv::Collection::create();
    // An entity the importer does not know is not treated as an error of the line: the answer is
    // true, nothing is rejected, and a single message box reports it.
    EXPECT_TRUE(importador.booValidar(gimp::clsRegistroImp::desdeColeccion(*datos), u("PRESENTADOR"), gestor, clave, padre, rechazar, existe, mods));
    EXPECT_FALSE(rechazar);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().boxes().first().text, u("Objeto no reconocido"));
    QString formato;
    bool personalizado = false;
    QString linea;
    // Called with an empty line, it answers false and leaves the format name empty.
    EXPECT_FALSE(importador.booIdentificarRegistrosEspeciales(linea, formato, personalizado, clave));
    EXPECT_TRUE(formato.isEmpty());
}

// A line handed as read (its map made only when asked for) is validated exactly as its split map
// is: the same answers, instances, error tree, boxes, and the same map afterwards (the validated
// key appended, marks after it).
TEST_F(ImportadorValidar, ALineAsReadIsValidatedAsItsMap)
{
    const QString extranjero = u("FR1234567");
    // The checks at the end of the test pick files by index, [1] for the marks and [2] for the
    // rejections, so new files belong at the end of this list.
    const std::vector<std::pair<const char*, QStringList>> ficheros = {
        { "clean, grouped, a rental, an ungrouped party",
            { declarante(d(kDec)), declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")),
                declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("B"), u("250050")),
                arrendamiento(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN")),
                declarado(d(kDec), u("11111111H"), u("GIL LOPEZ ANA"), u("A"), u("100"), u("2009")),
                arrendamiento(d(kDec), u("11111111H"), u("GIL LOPEZ ANA")) } },
        { "errors marked: a foreign party twice, a bad tax id, a representative, a correction",
            { declarante(d(kDec)),
                declarado(d(kDec), extranjero, u("DUPONT SARL"), u("B"), u("100000"), u("0000"), u("99FR"), u("X"),
                    u("12345678A")),
                declarado(d(kDec), extranjero, u("DUPONT SARL"), u("B"), u("100000"), u("0000"), u("99FR"), u("X"),
                    u("12345678A")),
                declarado(d(kDec), u("12345678A"), u("MAL NIF"), u("B"), u("100")),
                declarado(d(kDec), u("X0000000T"), u("MENOR EDAD"), u("B"), u("100"), u("2010"), u("48"), u("X"),
                    u("11111111H")),
                arrendamiento(d(kDec), u("X0000000T"), u("MENOR EDAD")),
                declarado(d(kDec), u("22222222J"), u("SIN LUGAR"), u("B"), u("100"), u("0000"), QString()) } },
        { "rejections: another filer, a representative without a tax id, no tax id",
            { declarante(d(kDec)), declarado(d(kDec2Validar), u("12345678Z"), u("PEREZ GARCIA JUAN")),
                declarado(
                    d(kDec), QString(), u("MENOR"), u("B"), u("100"), u("2010"), u("48"), QString(), u("X0000000T")),
                declarado(d(kDec), QString(), u("NADIE")), declarante(d(kDec2Validar)),
                declarado(d(kDec2Validar), u("11111111H"), u("GIL LOPEZ ANA")) } },
    };
    // Writes a map as key=value in stored order. Two maps with the same entries in another order
    // give different texts, which is wanted because the place of the appended keys is part of the
    // result.
    const auto volcarMapa = [](const kv::CollectionPtr& m) {
        QStringList partes;
        for (int i = 1; m && i <= m->count(); ++i)
            partes << m->keyAt(i) + QLatin1Char('=') + vb::CStr(m->item(i));
        return partes.join(QLatin1Char('|'));
    };
    // A std::function because the lambda calls itself for nested collections, such as a filer's
    // parties and their rentals, so one text covers the whole tree of instances.
    std::function<QString(const kv::Collection&)> volcar = [&](const kv::Collection& c) {
        QStringList partes;
        for (int i = 1; i <= c.count(); ++i) {
            const kv::Variant& v = c.item(i);
            const auto hijo = v.isObject() ? v.toObjectAs<kv::Collection>() : nullptr;
            partes << c.keyAt(i) + QLatin1Char('=') + (hijo ? u("{") + volcar(*hijo) + u("}") : vb::CStr(v));
        }
        return partes.join(QLatin1Char(';'));
    };
    for (const auto& [nombre, lineas] : ficheros) {
        SCOPED_TRACE(nombre);
        // What one run leaves behind, mostly as text. Both runs use the same importer and tree, so
        // the results must be taken before the next run replaces them.
        struct Vuelta {
            std::vector<Linea> lineas;
            QString instancias;
            std::string arbol;
            std::string cajas;
        };
        Vuelta vueltas[2];
        // Run 0 hands over split maps and run 1 the lines as read. The boxes are cleared first so
        // that each run's text holds its own boxes alone.
        for (int modo = 0; modo < 2; ++modo) {
            kvtest::boxes().clear();
            Vuelta& v = vueltas[modo];
            // Index 4 falls on a different kind of line in each file: a key A party, a party with
            // a representative, and the second filer.
            v.lineas = procesar(lineas, { 4 }, modo == 1);
            v.instancias = volcar(*importador.colDeclarantesValidados());
            v.arbol = arbolTexto();
            v.cajas = cajas();
        }
        ASSERT_EQ(vueltas[0].lineas.size(), vueltas[1].lineas.size());
        for (std::size_t i = 0; i < vueltas[0].lineas.size(); ++i) {
            SCOPED_TRACE(i);
            const Linea& a = vueltas[0].lineas[i];
            const Linea& b = vueltas[1].lineas[i];
            EXPECT_EQ(a.llamada, b.llamada);
            EXPECT_EQ(a.resultado, b.resultado);
            EXPECT_EQ(a.rechazada, b.rechazada);
            EXPECT_EQ(a.existe, b.existe);
            // Maps are compared just for lines that reached booValidar.
            if (a.llamada) {
                EXPECT_EQ(volcarMapa(a.mac), volcarMapa(b.mac));
            }
        }
        EXPECT_EQ(vueltas[0].instancias, vueltas[1].instancias);
        EXPECT_EQ(vueltas[0].arbol, vueltas[1].arbol);
        EXPECT_EQ(vueltas[0].cajas, vueltas[1].cajas);
    }
    // The cases reach what they are meant to: marks in a map, a validated key, rejected lines.
    const auto lineas = procesar(ficheros[1].second, { 4 }, true);
    EXPECT_TRUE(lineas[1].mac->contains(u("K_1032")));
    // The mark must directly follow the validated key. This pins the order in which the two are
    // appended when the map is made late.
    EXPECT_EQ(lineas[1].mac->indexOf(u("K_1032")), lineas[1].mac->indexOf(tercio::kClaveDeclaradoValidado) + 1);
    EXPECT_TRUE(procesar(ficheros[2].second, {}, true)[1].rechazada);
}

// Every field of a party line holding awkward texts (blanks only or around, signs, letters in
// numbers, characters beyond ASCII, too long), and the line cut before, inside and after each
// field: its values taken from the line as read give the instances, with their types and null
// texts, that its split map gives.
TEST_F(ImportadorValidar, AwkwardFieldTextsReadFromTheLineAsFromTheMap)
{
    // Key A and the year 2009 keep each variant as an instance of its own under a running number.
    // With grouping, many variants would be added into one instance and their differences could
    // cancel out.
    const QString base = declarado(d(kDec), u("12345678Z"), u("PEREZ GARCIA JUAN"), u("A"), u("250050"), u("2009"));
    const gfic::ClsFormato::CamposMAC* campos = tercio::gobjGestorFicheros->camposFTO_MAC(u("2"));
    ASSERT_NE(campos, nullptr);
    // The texts go from empty to longer than a field may be. A null text comes first, which after
    // padding becomes a field of blanks.
    const QStringList textos { QString(), u(" X"), u("X "), u("  1 2  "), u("-5"), u("+"), u("12A"), u("ñ€ "),
        u("+000000000012345"), u("99999999999999999999"), u("0"), u("-000000000000001") };
    QStringList fichero { declarante(d(kDec)) };
    for (const auto& c : campos->campos) {
        const long inicio = c.campo->lngPosicionInicial(0);
        const long largo = c.campo->lngLongRealCampo();
        for (const QString& t : textos) {
            QString l = base;
            // Positions count from 1, hence the minus one. Padding and cutting to exactly the
            // field's length keeps the later fields in place: in a field of 4, "12A" becomes "12A
            // " and "+000000000012345" becomes "+000".
            l.replace(inicio - 1, largo, t.leftJustified(largo, QLatin1Char(' '), true));
            fichero << l;
        }
        // For a field at position 10 with length 5 the line is cut to 9, 10 and 13 characters:
        // before the field, after its first character, and without its last. A field at position 1
        // also gives an empty line.
        for (const long corte : { inicio - 1, inicio, inicio + largo - 2 })
            if (corte >= 0)
                fichero << base.left(corte);
    }
    // Unlike a plain dump of values, this one adds the type number and an "n" for null strings. A
    // null and an empty text, or a number and its text, would otherwise look alike and hide a
    // difference between the two ways of reading.
    std::function<QString(const kv::Collection&)> volcar = [&](const kv::Collection& c) {
        QStringList partes;
        for (int i = 1; i <= c.count(); ++i) {
            const kv::Variant& v = c.item(i);
            const auto hijo = v.isObject() ? v.toObjectAs<kv::Collection>() : nullptr;
            const QString tipo = QString::number(static_cast<int>(v.type()))
                + (v.isString() && v.toString().isNull() ? u("n") : QString());
            partes << c.keyAt(i) + QLatin1Char('=') + tipo + QLatin1Char(':')
                    + (hijo ? u("{") + volcar(*hijo) + u("}") : vb::CStr(v));
        }
        return partes.join(QLatin1Char(';'));
    };
    QString instancias[2];
    std::string arboles[2];
    std::string cajasDe[2];
    std::vector<Linea> lineas[2];
    for (int modo = 0; modo < 2; ++modo) {
        kvtest::boxes().clear();
        lineas[modo] = procesar(fichero, {}, modo == 1);
        instancias[modo] = volcar(*importador.colDeclarantesValidados());
        arboles[modo] = arbolTexto();
        cajasDe[modo] = cajas();
    }
    ASSERT_EQ(lineas[0].size(), lineas[1].size());
    // Counts the lines kept in the run as read, the filer's line among them. Two runs that
    // rejected nearly everything would also agree, so the count proves that the comparison covered
    // real instances.
    int validadas = 0;
    for (std::size_t i = 0; i < lineas[0].size(); ++i) {
        SCOPED_TRACE(fichero[static_cast<int>(i)].toStdString());
        EXPECT_EQ(lineas[0][i].llamada, lineas[1][i].llamada);
        EXPECT_EQ(lineas[0][i].resultado, lineas[1][i].resultado);
        EXPECT_EQ(lineas[0][i].rechazada, lineas[1][i].rechazada);
        validadas += lineas[1][i].llamada && !lineas[1][i].rechazada ? 1 : 0;
    }
    EXPECT_EQ(instancias[0], instancias[1]);
    EXPECT_EQ(arboles[0], arboles[1]);
    EXPECT_EQ(cajasDe[0], cajasDe[1]);
    // The table reaches what it is for: many parties kept, amounts among them.
    EXPECT_GT(validadas, 100);
    // The importer still holds the instances of the last run, the one that read the lines as they
    // are.
    EXPECT_GT(importador.colDeclarantesValidados()->collection(d(kDec))->collection(u("DECLARADOS"))->count(), 100);
}

// The operation type comes from the insurance and business-premises marks of the party's line,
// read the same whether the line is split into its map or read as it is (from the second party
// line on, the marks are then taken from the line without the other data's instance).
TEST_F(ImportadorValidar, OperationTypeFromTheLinesMarks)
{
    struct Caso {
        const char* seguro;
        const char* local;
        const char* tipo;
    };
    // An X in either case counts as a mark and another letter such as Y does not. The insurance
    // mark wins, so X with X gives S; without it the premises mark gives A; with neither the type
    // is N.
    const Caso casos[] = { { "X", "", "S" }, { "x", "X", "S" }, { "", "X", "A" }, { "", "x", "A" }, { "", "", "N" },
        { "Y", "X", "A" }, { "Y", "Y", "N" }, { "X", "X", "S" } };
    // Builds a party line and writes both marks into it by field name. The checks inside are
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    const auto lineaCon = [&](int i, const Caso& c) {
        // The index becomes the last digit of the tax id, which works for up to ten cases. Key A
        // keeps the parties apart, even when the second round repeats the same tax ids.
        QString l = declarado(d(kDec), u("1234567%1").arg(QChar(u'0' + i)), u("PARTE %1").arg(i), u("A"), u("100"));
        QString mensaje;
        EXPECT_TRUE(tercio::gobjGestorFicheros->booFTO_AsignarValor(
            l, d(c.seguro), u("OPERACION_SEG"), QString(), 0, u("2"), false, mensaje));
        EXPECT_TRUE(tercio::gobjGestorFicheros->booFTO_AsignarValor(
            l, d(c.local), u("ARREN_LOCAL"), QString(), 0, u("2"), false, mensaje));
        return l;
    };
    QStringList fichero { declarante(d(kDec)) };
    // The first party line makes the plans; each case comes twice so that every case is also
    // met with the plans made.
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (int i = 0; i < static_cast<int>(std::size(casos)); ++i)
            fichero << lineaCon(i, casos[i]);
    for (const bool comoLinea : { false, true }) {
        SCOPED_TRACE(comoLinea ? "as read" : "as its map");
        kvtest::boxes().clear();
        const auto lineas = procesar(fichero, {}, comoLinea);
        ASSERT_EQ(lineas.size(), static_cast<std::size_t>(fichero.size()));
        const auto ddos = declarados(d(kDec));
        ASSERT_NE(ddos, nullptr);
        // Ungrouped parties (key A) stand alone under running numbers, in line order.
        ASSERT_EQ(ddos->count(), 2 * static_cast<int>(std::size(casos)));
        for (int k = 0; k < ddos->count(); ++k) {
            // The eight cases were written twice in a row, so the remainder finds the case again:
            // instance 9, counting from 0, belongs to casos[1]. The collection itself counts from
            // 1, hence k + 1 below.
            const Caso& c = casos[static_cast<std::size_t>(k) % std::size(casos)];
            SCOPED_TRACE(std::string(c.seguro) + "/" + c.local);
            EXPECT_EQ(vb::CStr(ddos->collection(k + 1)->item(u("TIPO_OPER"))), d(c.tipo));
        }
        EXPECT_EQ(kvtest::boxes().count(), 0) << cajas();
    }
}

// The error tree's group captions are the "GRP" messages of the import's language, whatever
// language the importer's earlier runs used.
TEST_F(ImportadorValidar, GroupCaptionsFollowTheImportsLanguage)
{
    // Bad tax ids and bad references make sure that groups are created, once for a party with an
    // error of its own and once for a good party whose rental is wrong.
    const QStringList fichero { declarante(d(kDec)),
        declarado(d(kDec), u("12345678A"), u("MAL NIF"), u("B"), u("100")),
        arrendamiento(d(kDec), u("12345678A"), u("MAL NIF"), u("REFERENCIA MALA")),
        declarado(d(kDec), u("11111111H"), u("GIL LOPEZ ANA"), u("B"), u("100")),
        arrendamiento(d(kDec), u("11111111H"), u("GIL LOPEZ ANA"), u("OTRA MALA")) };
    // Pairs each group's key with its caption, so a caption that landed on another group is seen
    // as a difference.
    const auto rotulos = [&] {
        QStringList out;
        for (const kv::Variant& v : *gestor.objArbolErrores->colErrores) {
            const auto g = v.toObjectAs<gpre::clsGrupoErrores>();
            out << g->strClave + u("=") + g->strDescripcion;
        }
        return out;
    };
    // Keeps the captions seen the first time each language was used, as the reference for its
    // second turn.
    QMap<QString, QStringList> primeros;
    // The languages alternate, so from the second run on each one follows a run in the other
    // language. Captions remembered from the run before would show up as a mismatch.
    for (const char* idioma : { "C", "E", "C", "E" }) {
        SCOPED_TRACE(idioma);
        importador.strIdioma = u(idioma);
        (void)procesar(fichero);
        const QStringList vistos = rotulos();
        if (!primeros.contains(u(idioma)))
            primeros.insert(u(idioma), vistos);
        EXPECT_EQ(vistos, primeros.value(u(idioma)));
        // Each of these four messages must start a caption somewhere in the tree, followed by a
        // colon. This ties the captions to the message table and not just to an earlier run.
        for (const int n : { 2, 3, 4, 5 })
            EXPECT_TRUE(vistos.join(u("\n")).contains(tercio::strObtenerMensaje(u("GRP"), n, u(idioma)) + u(": ")))
                << n << "\n" << vistos.join(u("\n")).toStdString();
    }
    // If both languages gave the same captions, the checks in the loop could not tell whether the
    // language had been followed.
    EXPECT_NE(primeros.value(u("C")), primeros.value(u("E")));
}

} // namespace
} // namespace importtest
