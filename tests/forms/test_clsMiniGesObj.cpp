// The mini object manager: definitions, defaults, typed values, SQL values and the mandatory check.
#include "clsMiniGesObj.h"
#include "FormsTestSupport.h"
#include "core/vb.h"

#include <gtest/gtest.h>

using forms::clsMiniGesObj;
using kv::Collection;
using kv::Currency;

namespace {

using formstest::q;

// Each test gets a new g, so definitions made in one test are not seen by another. Message boxes
// are recorded in kvtest::boxes(), which lies outside the fixture; tests that check boxes in
// phases clear it between them, otherwise counts and indexes would include the earlier ones.
class MiniGesObj : public ::testing::Test {
protected:
    // Defines a property in one call and drops the field name that booAgregarPropiedad writes to
    // campo. The default SIN_DEFINIR asks for the separator that goes with the type (an apostrophe
    // for STR and BOO, none for CUR and LNG), whereas an empty separador is stored as empty.
    bool prop(const char* objeto, const char* nombre, const char* tipo, const char* defecto = "",
              const char* separador = "SIN_DEFINIR", bool obligatorio = false, const char* descripcion = "")
    {
        QString campo;
        return g.booAgregarPropiedad(q(objeto), q(nombre), q(descripcion), q(tipo), obligatorio, q(defecto), campo,
                                     q(separador));
    }
    // Titles in the order the boxes were shown, so one comparison checks their number, their order
    // and their origin.
    QStringList titulos() const
    {
        QStringList out;
        for (const auto& b : kvtest::boxes().boxes())
            out << b.title;
        return out;
    }

    clsMiniGesObj g;
};

TEST_F(MiniGesObj, NamesAreTrimmedAndUpperCasedAndTheFieldDefaultsToTheName)
{
    ASSERT_TRUE(g.booAgregarObjeto(q(" obj1 "), q("Desc"), q("TABLA")));
    // campo goes in empty and comes back holding the property name as stored, which is then also
    // the database field. The description is only trimmed and keeps its case.
    QString campo;
    ASSERT_TRUE(g.booAgregarPropiedad(q(" obj1 "), q(" strNombre "), q("  Nombre  "), q(" str "), true, {}, campo,
                                      q("SIN_DEFINIR")));
    EXPECT_EQ(campo, q("STRNOMBRE"));
    EXPECT_EQ(g.strPropiedadTipo(q("OBJ1"), q("STRNOMBRE")), q("STR"));
    EXPECT_EQ(g.strPropiedadCampoBD(q("OBJ1"), q("STRNOMBRE")), q("STRNOMBRE"));
    EXPECT_EQ(g.strPropiedadDescripcion(q("OBJ1"), q("STRNOMBRE")), q("Nombre"));
    EXPECT_EQ(g.strObjetoTabla(q("obj1")), q("TABLA")); // keys compare without case
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // Readers do not trim: a blank before the name finds nothing.
    EXPECT_EQ(g.strObjetoTabla(q(" OBJ1")), QString());
    // Asserted rather than expected, because the next line reads the last box and needs one to
    // exist.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, q("Tabla del objeto"));
}

TEST_F(MiniGesObj, DefaultsAndSeparatorsByType)
{
    ASSERT_TRUE(g.booAgregarObjeto(q("O"), {}, {}));
    // Each row gives a definition and the texts it must read back as. For BOO, the trimmed " s "
    // and "X" are true, while "SI", "1" and "TRUE" are false. A blank CUR or LNG becomes 0. LNG
    // rounds halves to the even number, so "2,5" gives 2 and "3,5" gives 4. STR keeps its blanks.
    // Decimals are written with a comma.
    struct Case {
        const char* nombre;
        const char* tipo;
        const char* defecto;
        const char* separador;
        const char* defectoTexto; // strPropiedadValorDefecto
        const char* separadorGuardado;
    } cases[] = {
        {"B1", "BOO", " s ", "SIN_DEFINIR", "Verdadero", "'"},
        {"B2", "boo", "X", "", "Verdadero", ""},
        {"B3", "BOO", "SI", "SIN_DEFINIR", "Falso", "'"},
        {"B4", "BOO", "1", "SIN_DEFINIR", "Falso", "'"},
        {"B5", "BOO", "TRUE", "SIN_DEFINIR", "Falso", "'"},
        {"B6", "BOO", "", "SIN_DEFINIR", "Falso", "'"},
        {"C1", "CUR", "  ", "SIN_DEFINIR", "0", ""},
        {"C2", "CUR", "12,5", "#", "12,5", "#"},
        {"L1", "LNG", "", "", "0", ""},
        {"L2", "LNG", "2,5", "SIN_DEFINIR", "2", ""},
        {"L3", "LNG", "3,5", "SIN_DEFINIR", "4", ""},
        {"L4", "LNG", "-1", "SIN_DEFINIR", "-1", ""},
        {"S1", "STR", "  a  ", "SIN_DEFINIR", "  a  ", "'"},
        {"S2", "STR", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(prop("O", c.nombre, c.tipo, c.defecto, c.separador));
        EXPECT_EQ(g.strPropiedadValorDefecto(q("O"), q(c.nombre)), q(c.defectoTexto));
        EXPECT_EQ(g.strPropiedadSeparadorBD(q("O"), q(c.nombre)), q(c.separadorGuardado));
    }
    // A property by position, from 1 in definition order.
    EXPECT_EQ(g.strPropiedadValorDefecto(q("O"), 8), q("12,5"));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // The instance holds the defaults in definition order.
    Collection inst;
    // Unlike the definition readers, booCrearObjeto trims the object name, so " o " finds O.
    ASSERT_TRUE(g.booCrearObjeto(q(" o "), inst));
    ASSERT_EQ(inst.count(), 14);
    EXPECT_EQ(inst.keyAt(1), q("B1"));
    EXPECT_TRUE(g.booValor(inst, q("O"), q("B1")));
    // Currency counts ten-thousandths: the default "12,5" is held as 125000.
    EXPECT_EQ(g.curValor(inst, q("O"), q("C2")), Currency::fromRaw(125000));
    // The instance receives the converted default, 4, not the text "3,5" of the definition.
    EXPECT_EQ(g.lngValor(inst, q("O"), q("L3")), 4);
    EXPECT_EQ(g.strValor(inst, q("O"), q("S1")), q("  a  "));
}

TEST_F(MiniGesObj, RefusedDefinitionsShowTheirBoxesAndKeepTheFirstDefinition)
{
    ASSERT_TRUE(g.booAgregarObjeto(q("O"), q("uno"), q("T1")));
    // Names differing only in case are the same object, so this second definition is refused with
    // a box and table T1 stays.
    EXPECT_FALSE(g.booAgregarObjeto(q("o"), q("dos"), q("T2")));
    EXPECT_EQ(g.strObjetoTabla(q("O")), q("T1"));
    ASSERT_TRUE(prop("O", "P", "STR", "primero"));
    // The same rule holds for properties: p collides with P, and neither the type nor the default
    // of the first definition changes.
    EXPECT_FALSE(prop("O", "p", "LNG", "5"));
    EXPECT_EQ(g.strPropiedadTipo(q("O"), q("P")), q("STR"));
    EXPECT_EQ(titulos(), (QStringList{q("Agregar Objeto"), q("Agregar Propiedad")}));

    kvtest::boxes().clear();
    EXPECT_FALSE(prop("NADA", "P", "STR"));
    // Adding to an undefined object shows two boxes; the second names the property and the object
    // that has to be created first.
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, q("Agregar Propiedad"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, q("Antes de agregar la propiedad 'P', debe crear el objeto 'NADA'."));

    kvtest::boxes().clear();
    // The type is trimmed and upper-cased before it is checked, so the message quotes 'TXT' and
    // not " txt ".
    EXPECT_FALSE(prop("O", "Q", " txt "));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text, q("La propiedad 'Q' tiene un tipo desconocido: 'TXT'."));

    kvtest::boxes().clear();
    // A default must convert to its type when the property is defined: "doce" is no number and
    // 9999999999 is above the 32-bit limit of 2147483647. Each refusal shows one box.
    EXPECT_FALSE(prop("O", "R", "CUR", "doce"));
    EXPECT_FALSE(prop("O", "S", "LNG", "9999999999"));
    EXPECT_EQ(titulos(), (QStringList{q("Agregar Propiedad"), q("Agregar Propiedad")}));
    // Of all the attempts on O only P was stored; the refused p, Q, R and S left nothing behind.
    EXPECT_EQ(g.colPropiedades(q("O"))->count(), 1);
}

TEST_F(MiniGesObj, TypedValuesCheckTheTypeAndMoveWrittenEntriesToTheEnd)
{
    ASSERT_TRUE(g.booAgregarObjeto(q("O"), {}, {}));
    ASSERT_TRUE(prop("O", "A", "STR", "x"));
    ASSERT_TRUE(prop("O", "B", "LNG", "7"));
    ASSERT_TRUE(prop("O", "C", "CUR"));
    Collection inst;
    ASSERT_TRUE(g.booCrearObjeto(q("O"), inst));

    // The overload with a fourth argument writes. It takes the entry out and adds it again at the
    // end, so the order A, B, C becomes B, C, A. Code that walks an instance by position must not
    // rely on definition order after a write. Object and property names are trimmed here.
    g.strValor(inst, q(" o "), q(" a "), q("nuevo"));
    EXPECT_EQ(inst.keyAt(3), q("A"));
    EXPECT_EQ(inst.keyAt(1), q("B"));
    EXPECT_EQ(g.strValor(inst, q("O"), q("A")), q("nuevo"));
    g.curValor(inst, q("O"), q("C"), Currency::fromRaw(-2500));
    EXPECT_EQ(g.curValor(inst, q("O"), q("C")), Currency::fromRaw(-2500));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // A long read on a text property: one type box, 0, the instance untouched.
    EXPECT_EQ(g.lngValor(inst, q("O"), q("A")), 0);
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().text,
              q("El tipo de la propiedad 'A' del objeto 'O' es 'STR' pretende utilizarla como 'LNG'"));
    // A write through the wrong type is refused as well, so the text "nuevo" survives.
    g.lngValor(inst, q("O"), q("A"), 5);
    EXPECT_EQ(g.strValor(inst, q("O"), q("A")), q("nuevo"));

    // Unknown object and unknown property.
    kvtest::boxes().clear();
    // Each failed lookup shows two boxes: indexes 0 and 1 belong to the unknown object X, 2 and 3
    // to the unknown property Z.
    EXPECT_EQ(g.strValor(inst, q("X"), q("A")), QString());
    EXPECT_EQ(g.strValor(inst, q("O"), q("Z")), QString());
    ASSERT_EQ(kvtest::boxes().count(), 4);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, q("Tipo Correcto"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, q("El objeto 'X' no se encuentra definido."));
    EXPECT_EQ(kvtest::boxes().boxes()[3].text, q("La propiedad 'Z' del objeto 'O' no se encuentra definida."));

    // A property added after the instance was made is missing from it.
    ASSERT_TRUE(prop("O", "D", "BOO", "S"));
    kvtest::boxes().clear();
    EXPECT_FALSE(g.booValor(inst, q("O"), q("D")));
    // Writing does not create the missing entry either: it reports the absence, as the read does,
    // and the count stays at 3.
    g.booValor(inst, q("O"), q("D"), true);
    EXPECT_EQ(titulos(), (QStringList{q("Property get booValor"), q(""), q("Property Let booValor"), q("")}));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, q("No se encuentra la propiedad 'D' del objeto 'O'."));
    EXPECT_EQ(inst.count(), 3);

    // An object that is not defined leaves the instance empty.
    kvtest::boxes().clear();
    // inst still held three entries from O. They are discarded even though the call fails, so a
    // caller cannot go on with values of another object.
    EXPECT_FALSE(g.booCrearObjeto(q("nada"), inst));
    EXPECT_EQ(inst.count(), 0);
    ASSERT_EQ(kvtest::boxes().count(), 2);
    EXPECT_EQ(kvtest::boxes().boxes()[0].title, q("Crear Objeto"));
    EXPECT_EQ(kvtest::boxes().boxes()[1].text, q("No se encuentra la definición del objeto 'NADA'"));
}

TEST_F(MiniGesObj, PossibleValuesAndPropertyLists)
{
    ASSERT_TRUE(g.booAgregarObjeto(q("O"), {}, {}));
    ASSERT_TRUE(prop("O", "P", "STR"));
    ASSERT_TRUE(prop("O", "Q", "STR"));
    EXPECT_TRUE(g.booAgregarValorPosible(q("O"), q("P"), q("A"), q("Alfa")));
    // The key "a" equals the existing "A", so the value is refused and the list keeps its single
    // entry.
    EXPECT_FALSE(g.booAgregarValorPosible(q("O"), q("P"), q("a"), q("Otra")));
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_TRUE(kvtest::boxes().last().text.startsWith(q("Agregar Valor  (a,Otra).\r\nEsta clave ya está asociada")));
    EXPECT_EQ(kvtest::boxes().last().title, QString());
    // The list is the definition's own.
    EXPECT_EQ(g.colValoresPosibles(q("O"), q("P"))->count(), 1);

    const auto nombres = g.colPropiedades(q("O"));
    // The list holds the property names as plain items in definition order, without keys: read
    // them by position, not by name.
    ASSERT_EQ(nombres->count(), 2);
    EXPECT_EQ(nombres->text(2), q("Q"));
    EXPECT_EQ(nombres->keyAt(2), QString());

    kvtest::boxes().clear();
    // An unknown object yields an empty collection, not null, so callers can loop over the result
    // after the box.
    EXPECT_EQ(g.colPropiedades(q("X"))->count(), 0);
    EXPECT_EQ(titulos(), QStringList{q("Obtener colPropiedades")});
}

TEST_F(MiniGesObj, SqlValues)
{
    ASSERT_TRUE(g.booAgregarObjeto(q("O"), {}, {}));
    ASSERT_TRUE(prop("O", "S", "STR"));
    ASSERT_TRUE(prop("O", "C", "CUR"));
    ASSERT_TRUE(prop("O", "L", "LNG"));
    ASSERT_TRUE(prop("O", "B", "BOO"));
    Collection inst;
    ASSERT_TRUE(g.booCrearObjeto(q("O"), inst));
    // Each row stores a value through its typed writer and then reads the SQL text. The setters
    // capture inst by reference and must run before the comparison. Text is trimmed and its
    // apostrophes doubled, so "  a'b " becomes a''b. Amounts use a point and drop trailing zeros:
    // 125000 gives 12.5 and 30000 gives 3. True is S and false is empty. The separators are not
    // part of the result.
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* prop;
        const char* sql;
    } cases[] = {
        {"text with apostrophe", [&] { g.strValor(inst, q("O"), q("S"), q("  a'b ")); }, "S", "a''b"},
        {"half amount", [&] { g.curValor(inst, q("O"), q("C"), Currency::fromRaw(125000)); }, "C", "12.5"},
        {"negative quarter", [&] { g.curValor(inst, q("O"), q("C"), Currency::fromRaw(-2500)); }, "C", "-0.25"},
        {"whole amount", [&] { g.curValor(inst, q("O"), q("C"), Currency::fromRaw(30000)); }, "C", "3"},
        {"negative long", [&] { g.lngValor(inst, q("O"), q("L"), -7); }, "L", "-7"},
        {"true", [&] { g.booValor(inst, q("O"), q("B"), true); }, "B", "S"},
        {"false", [&] { g.booValor(inst, q("O"), q("B"), false); }, "B", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_EQ(g.strValorSQL(inst, q(" o "), q(c.prop)), q(c.sql));
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);

    // With the entry gone, the result is empty and the one box carries the title of the strValor
    // read.
    inst.remove(q("S"));
    EXPECT_EQ(g.strValorSQL(inst, q("O"), q("S")), QString());
    EXPECT_EQ(titulos(), QStringList{q("Property get strValor")});
}

TEST_F(MiniGesObj, MandatoryCheckListsMissingValuesInDefinitionOrder)
{
    ASSERT_TRUE(g.booAgregarObjeto(q("O"), {}, {}));
    // The five properties cover what counts as missing. The LNG 0 and the blank STR do; the CUR
    // 0.5 does not, so amounts are not cut to whole numbers first; a false BOO counts as filled
    // in; the empty N is not mandatory.
    ASSERT_TRUE(prop("O", "L", "LNG", "", "SIN_DEFINIR", true, "Número"));
    ASSERT_TRUE(prop("O", "S", "STR", "   ", "SIN_DEFINIR", true, "Nombre"));
    ASSERT_TRUE(prop("O", "C", "CUR", "0,5", "SIN_DEFINIR", true, "Importe"));
    ASSERT_TRUE(prop("O", "B", "BOO", "", "SIN_DEFINIR", true, "Marca"));
    ASSERT_TRUE(prop("O", "N", "STR", "", "SIN_DEFINIR", false, "Libre"));
    Collection inst;
    ASSERT_TRUE(g.booCrearObjeto(q("O"), inst));

    Collection errores;
    // An entry left from before, to show that the check empties the list first: the count below is
    // 2, not 3.
    errores.add(q("de antes"));
    EXPECT_FALSE(g.booValidarDatosObligatorios(q("O"), inst, errores));
    ASSERT_EQ(errores.count(), 2);
    // Each error is itself a collection with the keys CAMPO, DESCRIPCION and ERROR, the form
    // MostrarError takes.
    EXPECT_EQ(errores.collection(1)->text(q("CAMPO")), q("L"));
    EXPECT_EQ(errores.collection(2)->text(q("CAMPO")), q("S"));
    EXPECT_EQ(errores.collection(2)->text(q("DESCRIPCION")), q("Nombre"));
    EXPECT_EQ(errores.collection(2)->text(q("ERROR")), q("Falta dato obligatorio."));
    EXPECT_EQ(kvtest::boxes().count(), 0);

    g.MostrarError(q("Título"), *errores.collection(2));
    EXPECT_EQ(kvtest::boxes().last().text, q("Campo: Nombre\r\nError: Falta dato obligatorio."));
    EXPECT_EQ(kvtest::boxes().last().title, q("Título"));
    // Without a DESCRIPCION entry the "Campo" line is left out and only the error line is shown.
    Collection sinDescripcion;
    sinDescripcion.add(q("Mal"), q("ERROR"));
    g.MostrarError(q("T"), sinDescripcion);
    EXPECT_EQ(kvtest::boxes().last().text, q("Error: Mal"));

    g.lngValor(inst, q("O"), q("L"), 3);
    g.strValor(inst, q("O"), q("S"), q("x"));
    // Both failing values are now filled in, and a successful check also empties the list, so no
    // old errors remain.
    EXPECT_TRUE(g.booValidarDatosObligatorios(q("O"), inst, errores));
    EXPECT_EQ(errores.count(), 0);

    // A missing entry counts as empty after its box; an unknown object is let through.
    inst.remove(q("C"));
    kvtest::boxes().clear();
    // The default "0,5" of the definition does not stand in for the removed entry, so C is now
    // reported.
    EXPECT_FALSE(g.booValidarDatosObligatorios(q("O"), inst, errores));
    EXPECT_EQ(errores.count(), 1);
    EXPECT_EQ(titulos(), QStringList{q("Validar Datos Obligatorios")});
    kvtest::boxes().clear();
    // The box title is that of colPropiedades: an unknown object has an empty property list, which
    // leaves nothing that could be missing. A true result therefore does not prove that the object
    // exists.
    EXPECT_TRUE(g.booValidarDatosObligatorios(q("NADA"), inst, errores));
    EXPECT_EQ(titulos(), QStringList{q("Obtener colPropiedades")});
}

} // namespace
