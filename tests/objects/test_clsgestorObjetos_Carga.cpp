// Object manager: loading the definitions table, the box index, counts and getters by object name.
#include "ObjectsFixture.h"
#include "core/Error.h"

#include <gtest/gtest.h>

using gobj::clsgestorObjetos;

// The manager hands out objects by a position that starts at 1 and follows the order of their
// names, not that of the table.
TEST(GestorObjetosCarga, LoadsObjectsInNameOrder)
{
    auto f = objtest::load();
    // With a failed load the rest would only add follow-up failures, hence the fatal check.
    ASSERT_TRUE(f->loaded);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    auto& g = *f->gestor;

    const QStringList expected{QStringLiteral("D'ARCO"), QStringLiteral("DECLARANTE"), QStringLiteral("DEFECTOS"),
                               QStringLiteral("PRESENTADOR"), QStringLiteral("RARO"), QStringLiteral("VALORES")};
    // Fatal, so the loop below does not ask for positions that do not exist.
    ASSERT_EQ(g.lngNumObjetos(), expected.size());
    // The expected list counts from 0 and the manager from 1, hence the shift.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(g.strNombreObjeto(i + 1), expected[i]);
    // Positions 0 and 7, just outside the six objects, answer an empty name. The box count at the
    // end of the test shows that they do so in silence.
    EXPECT_EQ(g.strNombreObjeto(0), QString());
    EXPECT_EQ(g.strNombreObjeto(expected.size() + 1), QString());

    // Rows stand in ORDEN order whatever order the table holds them in.
    auto lista = kv::Collection::create();
    g.ObtenerListaPropiedades(QStringLiteral("DECLARANTE"), lista);
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->text(1), QStringLiteral("NIF"));
    EXPECT_EQ(lista->text(2), QStringLiteral("NOMBRE"));
    EXPECT_EQ(lista->text(3), QStringLiteral("NUMERO"));

    // The object whose name holds an apostrophe has its rows.
    EXPECT_EQ(g.strDescripcion(QStringLiteral("D'ARCO"), QStringLiteral("campo1"), QStringLiteral("E")),
              QStringLiteral("Bat"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The manager finds the definition by object name and lets it answer. The object is asked as
// "declarante" and some properties in lower case, so both lookups are shown to ignore case.
TEST(GestorObjetosCarga, GettersAnswerThroughTheDefinition)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    const QString obj = QStringLiteral("declarante");
    EXPECT_EQ(g.strTipoMemoria(obj, QStringLiteral("nif")), QStringLiteral("STR"));
    EXPECT_EQ(g.strTag(obj, QStringLiteral("NIF")), QStringLiteral("C203,C903"));
    EXPECT_EQ(g.strModalidad(obj, QStringLiteral("NIF")), QStringLiteral("M1"));
    // The lambda is called on the spot: it makes a new DECLARANTE instance, whose NIF is still
    // blank, and the mandatory NIF therefore counts as an error.
    EXPECT_TRUE(g.booErrorDatoObligatorio(obj, QStringLiteral("NIF"), [&] {
        auto i = kv::Collection::create();
        g.booCrearObjeto(obj, i);
        return i;
    }()));
    EXPECT_EQ(g.lngContador(obj, QStringLiteral("NOMBRE")), 104);
    EXPECT_EQ(g.lngNumero(obj, QStringLiteral("NUMERO")), 13);
    EXPECT_EQ(g.lngLongitudExterna(obj, QStringLiteral("NIF")), 9);
    EXPECT_EQ(g.lngLongitudSalida(QStringLiteral("VALORES"), QStringLiteral("FECHA")), 8);
    EXPECT_EQ(g.strTipoExterno(QStringLiteral("VALORES"), QStringLiteral("FECHA")), QStringLiteral("F"));
    EXPECT_EQ(g.strTipoSalida(QStringLiteral("VALORES"), QStringLiteral("LOGICO")), QStringLiteral("L"));
    EXPECT_EQ(g.strTipoDato(QStringLiteral("VALORES"), QStringLiteral("editado")), QStringLiteral("ENTERO_EDIT"));
    EXPECT_EQ(g.intDecimales(QStringLiteral("VALORES"), QStringLiteral("REAL")), 3);
    EXPECT_EQ(g.lngPartida(QStringLiteral("VALORES"), QStringLiteral("IMPORTE")), 12);
    EXPECT_EQ(g.lngContadorAlternativo(QStringLiteral("VALORES"), QStringLiteral("IMPORTE")), 50);
    EXPECT_TRUE(g.booSubPartida(QStringLiteral("VALORES"), QStringLiteral("IMPORTE")));
    EXPECT_TRUE(g.booAdmiteNegativo(QStringLiteral("VALORES"), QStringLiteral("IMPORTE")));
    EXPECT_FALSE(g.booAdmiteNegativo(QStringLiteral("VALORES"), QStringLiteral("EDITADO")));
    // Raw 12500 is 1.25. The default comes back as an amount, not as the text of the column.
    EXPECT_TRUE(g.varValorDefecto(QStringLiteral("VALORES"), QStringLiteral("REAL")) == kv::Currency::fromRaw(12500));
    EXPECT_EQ(g.strDescripcion(obj, QStringLiteral("NUMERO"), QStringLiteral("C")), QStringLiteral("Número"));
    // One check for all the getters above: a wrong name in any of them would have left a box.
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// When the object itself is unknown, the definition is never reached. The manager shows its own
// title, for example "Tipo" where the definition says "Tipo Memoria", and gives the empty answer
// of the getter's type.
TEST(GestorObjetosCarga, UnknownObjectIsReportedByEachGetter)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    // Names compare without case but are not trimmed.
    const QString obj = QStringLiteral("DECLARANTE ");
    const QString p = QStringLiteral("NIF");
    // Each getter is reduced to a yes or no on its empty answer, since the types differ.
    // lngContador and lngContadorAlternativo share the title "Contador", so a box cannot tell
    // those two apart.
    const struct {
        std::function<bool()> emptyAnswer;
        const char* title;
    } cases[] = {
        {[&] { return g.strTipoMemoria(obj, p).isEmpty(); }, "Tipo"},
        {[&] { return g.strTipoExterno(obj, p).isEmpty(); }, "Tipo externo"},
        {[&] { return g.strTipoSalida(obj, p).isEmpty(); }, "Tipo salida"},
        {[&] { return g.strModalidad(obj, p).isEmpty(); }, "Modalidad"},
        {[&] { return g.strTag(obj, p).isEmpty(); }, "TAG"},
        {[&] { return !g.booSubPartida(obj, p); }, "SubPartida"},
        {[&] { return g.lngContador(obj, p) == 0; }, "Contador"},
        {[&] { return g.lngContadorAlternativo(obj, p) == 0; }, "Contador"},
        {[&] { return g.lngPartida(obj, p) == 0; }, "Partida"},
        {[&] { return g.intDecimales(obj, p) == 0; }, "Decimales"},
        {[&] { return g.strTipoDato(obj, p).isEmpty(); }, "Tipo Dato"},
        {[&] { return g.lngNumero(obj, p) == 0; }, "Numero"},
        {[&] { return g.lngLongitudExterna(obj, p) == 0; }, "Longitud externa"},
        {[&] { return g.lngLongitudSalida(obj, p) == 0; }, "Longitud salida"},
        {[&] { return g.strDescripcion(obj, p, QStringLiteral("C")).isEmpty(); }, "Obtener Descripción"},
        {[&] { return !g.booAdmiteNegativo(obj, p); }, "Comprobar Admite Negativos"},
        {[&] { return !g.booErrorDatoObligatorio(obj, p, kv::Collection::create()); }, "Comprobar campo vacío"},
        {[&] {
             // An empty text and not an Empty variant: callers that check isString get the same
             // kind as for a property without a default.
             const auto v = g.varValorDefecto(obj, p);
             return v.isString() && v.toString().isEmpty();
         },
         "Valor Por defecto de una Propiedad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        kvtest::boxes().clear();
        EXPECT_TRUE(c.emptyAnswer());
        // The whole list is compared, so a second box from a deeper call would fail the case.
        EXPECT_EQ(objtest::boxLines(), QStringList{QString::fromUtf8(c.title) + QLatin1Char('|') + vb::errorDescription(5)});
    }

    // The property list of an unknown object is left as it was.
    kvtest::boxes().clear();
    // A list with one item shows the difference from a known object, where the old contents are
    // replaced.
    auto lista = kv::Collection::create();
    lista->add(QStringLiteral("queda"));
    g.ObtenerListaPropiedades(obj, lista);
    EXPECT_EQ(lista->count(), 1);
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Obtener Lista Propiedades|") + vb::errorDescription(5)});
}

// The index leads from a box number to the object and property that carry it. It is built by the
// load and kept apart from the definitions.
TEST(GestorObjetosCarga, BoxIndex)
{
    auto f = objtest::load();
    auto& g = *f->gestor;
    // Given some text first, so the empty results of the failed lookup further down can only come
    // from the call.
    QString objeto = QStringLiteral("x");
    QString propiedad = QStringLiteral("y");
    ASSERT_TRUE(g.booObtenerObjetoyPropiedadPorPartida(19, objeto, propiedad));
    EXPECT_EQ(objeto, QStringLiteral("VALORES"));
    EXPECT_EQ(propiedad, QStringLiteral("TEXTO"));
    EXPECT_TRUE(g.booExisteNumeroPartida(12));
    // Number 0 is not indexed; a property with PARTIDA 0 belongs to no box.
    EXPECT_FALSE(g.booExisteNumeroPartida(0));
    EXPECT_FALSE(g.booExisteNumeroPartida(21));
    // A lookup that fails clears both output texts, so a caller cannot go on with the previous
    // answer by mistake.
    EXPECT_FALSE(g.booObtenerObjetoyPropiedadPorPartida(21, objeto, propiedad));
    EXPECT_EQ(objeto, QString());
    EXPECT_EQ(propiedad, QString());

    // Replacing the definitions leaves the index as it was.
    g.setObjetos(nullptr);
    EXPECT_EQ(g.lngNumObjetos(), 0);
    EXPECT_EQ(g.strNombreObjeto(1), QString());
    EXPECT_TRUE(g.booExisteNumeroPartida(12));
    EXPECT_EQ(g.strTipoMemoria(QStringLiteral("VALORES"), QStringLiteral("TEXTO")), QString());
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Tipo|") + vb::errorDescription(91)});
    EXPECT_EQ(kvtest::boxes().count(), 1);
}

// The load reports a fault and goes on, so one call can show several; its answer is false if
// something failed. Each faulty object gives two boxes, the cause and then the name of the object.
TEST(GestorObjetosCarga, RepeatedBoxAndRepeatedPropertyFailTheLoad)
{
    auto f = objtest::load(QStringLiteral("objetos_duplicados.sql"));
    EXPECT_FALSE(f->loaded);
    EXPECT_EQ(objtest::boxLines(),
              (QStringList{QStringLiteral("Agregar Indice|Hay dos propiedades con el mismo número de partida '12'"),
                           QStringLiteral("|Error al cargar el objeto 'B'."),
                           QStringLiteral("Cargar Propiedad|") + vb::errorDescription(457),
                           QStringLiteral("|Error al cargar el objeto 'C'.")}));
    EXPECT_EQ(kvtest::boxes().boxes()[1].style, 0);
    EXPECT_EQ(kvtest::boxes().boxes()[0].style, 64);
    auto& g = *f->gestor;

    // The first property keeps box 12; both properties stay in their definitions; B's next row loaded.
    QString objeto, propiedad;
    // The first owner wins: B's P also asks for box 12 but the index keeps A's X.
    ASSERT_TRUE(g.booObtenerObjetoyPropiedadPorPartida(12, objeto, propiedad));
    EXPECT_EQ(objeto, QStringLiteral("A"));
    EXPECT_EQ(propiedad, QStringLiteral("X"));
    // The definition still tells 12 for P, so the definition and the index disagree on this box
    // after a failed load.
    EXPECT_EQ(g.lngPartida(QStringLiteral("B"), QStringLiteral("P")), 12);
    // A repeated box does not stop the object: the following row of B brought in box 13. A
    // repeated property does stop it, as C shows below.
    EXPECT_TRUE(g.booExisteNumeroPartida(13));
    EXPECT_FALSE(g.booExisteNumeroPartida(0));

    // C keeps the rows before the repeated one; the other objects load fully.
    ASSERT_EQ(g.lngNumObjetos(), 4);
    auto lista = kv::Collection::create();
    g.ObtenerListaPropiedades(QStringLiteral("C"), lista);
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->text(1), QStringLiteral("Q"));
    // The list still holds C's item; a count of 1 and not 2 shows that it is emptied before D's
    // property goes in.
    g.ObtenerListaPropiedades(QStringLiteral("D"), lista);
    EXPECT_EQ(lista->count(), 1);
}

// The old contents are not kept as a fallback. When the table cannot be read, both the definitions
// and the index of the earlier load are gone, so a manager must not be used as before after a
// false answer.
TEST(GestorObjetosCarga, UnreadableTableFailsTheLoad)
{
    auto f = objtest::load();
    ASSERT_TRUE(f->loaded);
    auto& g = *f->gestor;
    EXPECT_FALSE(g.booCargarGestorObjetos(f->db, QStringLiteral("NO_HAY_TABLA")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, QStringLiteral("Consulta Base Datos"));
    EXPECT_EQ(g.lngNumObjetos(), 0);
    EXPECT_FALSE(g.booExisteNumeroPartida(12));
}

// No rows is not a failure: the load answers true with no box, and a getter then reports error 5,
// because the definitions list exists and is merely empty.
TEST(GestorObjetosCarga, EmptyTableLoadsNothing)
{
    // Declared before the database so that it is destroyed after it; the database file lives in
    // this folder.
    kvtest::TempDir dir;
    auto db = objtest::fixtureDatabase(dir, QStringLiteral("objetos.sql"));
    db->execute(QStringLiteral("DELETE FROM OBJETOS"));
    clsgestorObjetos g;
    EXPECT_TRUE(g.booCargarGestorObjetos(db, QStringLiteral("OBJETOS")));
    EXPECT_EQ(g.lngNumObjetos(), 0);
    EXPECT_EQ(g.strNombreObjeto(1), QString());
    EXPECT_EQ(kvtest::boxes().count(), 0);
    EXPECT_EQ(g.strTipoMemoria(QStringLiteral("DECLARANTE"), QStringLiteral("NIF")), QString());
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Tipo|") + vb::errorDescription(5)});
}

// Loading again replaces definitions and index together; nothing of the first load may show
// through.
TEST(GestorObjetosCarga, SecondLoadShowsOnlyTheNewDefinitions)
{
    auto f = objtest::load();
    ASSERT_TRUE(f->loaded);
    f->db->execute(QStringLiteral("DELETE FROM OBJETOS WHERE OBJETO <> 'VALORES'"));
    // Frees box 12. VALORES keeps the row, and without this the new object's box would be a
    // repeated one and the load would fail.
    f->db->execute(QStringLiteral("UPDATE OBJETOS SET PARTIDA = 0 WHERE CAMPO = 'IMPORTE'"));
    f->db->execute(QStringLiteral("INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, PARTIDA) VALUES ('NUEVO', 1, 'N', 'LNG', 12)"));
    auto& g = *f->gestor;
    ASSERT_TRUE(g.booCargarGestorObjetos(f->db, QStringLiteral("OBJETOS")));
    ASSERT_EQ(g.lngNumObjetos(), 2);
    // NUEVO was inserted last but comes first, as the order is that of the names.
    EXPECT_EQ(g.strNombreObjeto(1), QStringLiteral("NUEVO"));
    EXPECT_EQ(g.strNombreObjeto(2), QStringLiteral("VALORES"));
    QString objeto, propiedad;
    // In the first load box 12 led to VALORES; an index that was only added to would still say so.
    ASSERT_TRUE(g.booObtenerObjetoyPropiedadPorPartida(12, objeto, propiedad));
    EXPECT_EQ(objeto, QStringLiteral("NUEVO"));
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

// The calls need no manager, since these members are static. For the path it is enough that there
// is one.
TEST(GestorObjetosCarga, VersionOfTheLibrary)
{
    EXPECT_EQ(clsgestorObjetos::VersionMajor(), 1);
    EXPECT_EQ(clsgestorObjetos::VersionMinor(), 0);
    EXPECT_EQ(clsgestorObjetos::VersionRevision(), 0);
    EXPECT_FALSE(clsgestorObjetos::VersionPath().isEmpty());
}
