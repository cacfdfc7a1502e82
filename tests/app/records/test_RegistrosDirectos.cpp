// A declared party's output record built from kept file forms into a table by counter must be
// the record built from scratch (every value through the object manager into one collection,
// amounts converted, repeated positions added, then the file manager), boxes included, after any
// kind of change: an instance's value, a property added or removed, a definition row, a format row.
#include "RecordsFixture.h"

#include "RegistroComun.h"
#include "clsDeclarado.h"
#include "core/vb.h"

#include <functional>

namespace recordstest {
namespace {

using namespace tercio;

// Literals are read as UTF-8 because some hold Ú or Ñ. Each of these is two bytes in UTF-8, so a
// Latin-1 reading would turn one letter into two characters and lengthen the value.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The text must be a valid amount with a point as decimal separator, such as "987654.3", because
// the result of the parse is dereferenced directly.
kv::Variant cur(const char* text)
{
    return kv::Variant(*kv::Currency::parse(QString::fromLatin1(text)));
}

// The instances are held through pointers, so a change can either edit one in place or put another
// instance in its slot. The two are different situations for a form kept from an earlier build,
// and the cases below use both.
struct Partes {
    gobj::Instancia declarante;
    gobj::Instancia declarado;
    gobj::Instancia otros;
};

// The lines built, whether the build succeeded, and the boxes shown meanwhile.
struct Resultado {
    bool ok = false;
    QStringList lineas;
    QStringList cajas;
    // Compares all three members, with lines and boxes in order. Two builds that give the same
    // line but show different messages are therefore unequal.
    bool operator==(const Resultado&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of Resultado. Without it the failure would show the bytes of the object.
void PrintTo(const Resultado& r, std::ostream* os)
{
    *os << "ok=" << r.ok << " lines=[" << r.lineas.join(QStringLiteral("|")).toStdString() << "] boxes=["
        << r.cajas.join(QStringLiteral("|")).toStdString() << "]";
}

Resultado recoger(bool ok, const kv::Collection& registros)
{
    Resultado r;
    r.ok = ok;
    for (const kv::Variant& v : registros)
        r.lineas << v.toString();
    // Title and text are both kept, so a box with the right text under another title counts as a
    // difference.
    for (const auto& b : kvtest::boxes().boxes())
        r.cajas << b.title + QStringLiteral(": ") + b.text;
    // Emptied once copied, so that these boxes are not counted again in the next result.
    kvtest::boxes().clear();
    return r;
}

// What the record class builds.
Resultado construir(const Partes& p)
{
    // Drops boxes left by the fixture or by the change just applied; the result must hold just
    // those of this build.
    kvtest::boxes().clear();
    kv::Collection registros;
    // A new clsDeclarado serves each call, so nothing stored in that object can pass from one
    // build to the next. What does persist between builds lives outside it, in the shared
    // managers.
    const bool ok = clsDeclarado().booObtenerRegistros(p.declarante, p.declarado, p.otros, registros);
    return recoger(ok, registros);
}

// The same record from scratch: every step on one collection.
Resultado desdeCero(const Partes& p)
{
    kvtest::boxes().clear();
    auto reg = kv::Collection::create();
    kv::Collection registros;
    // Fills the fourth instance, reg, from the declared party. When it fails, the result is
    // ok=false with no lines, and the steps below are skipped.
    bool ok = clsDeclarado().booCalcularRegDeclarado(p.declarado, reg);
    if (ok) {
        const QList<std::pair<gobj::Instancia, QString>> objetos { { p.declarante, u("DECLARANTE") },
            { p.declarado, u("DECLARADO") }, { p.otros, u("OTROS") }, { reg, u("REG_DECLARADO") } };
        // All four objects write into this one collection, in the order of the list above.
        auto mac = kv::Collection::create();
        for (const auto& [instancia, objeto] : objetos)
            gobjGestorObjetos->booObtenerMAC_FIC(instancia, objeto, mac, kv::Variant(false));
        // Amounts are converted for DECLARADO and OTROS; the values of DECLARANTE and
        // REG_DECLARADO stay as they were written. This comes after all objects are in and before
        // the repeated positions are added, the same order the record under test must reproduce.
        ConvertirImportes(*mac, *gobjGestorObjetos, u("DECLARADO"));
        ConvertirImportes(*mac, *gobjGestorObjetos, u("OTROS"));
        for (const auto& [instancia, objeto] : objetos)
            AgregarDatosDuplicados(*mac, *gobjGestorObjetos, objeto);
        const QString linea = gobjGestorFicheros->strMAC_FTO(u("2"), *mac);
        // The line is added before it is tested, so a failed format gives ok=false with one empty
        // line. That differs from a failed calculation, which gives no line at all, and the
        // comparison tells the two apart.
        registros.add(linea);
        ok = !linea.isEmpty();
    }
    return recoger(ok, registros);
}

// A row of an object's definition, as stored.
kv::CollectionPtr filaDefinicion(const char* objeto, const char* campo)
{
    const auto def = gobjGestorObjetos->Objetos()->item(u(objeto)).toObjectAs<gobj::clsDefinicionObjeto>();
    // Callers change the definition by setting columns on the row returned here, so it has to be
    // the stored row and not a copy of it.
    return def->Propiedades()->collection(u(campo));
}

// A field of record "2" loaded again from a row with one column changed.
void cambiarCampoFormato(const char* campo, const char* columna, const char* valor)
{
    const auto formato = gobjGestorFicheros->colFormatos().item(u("2")).toObjectAs<gfic::ClsFormato>();
    const auto c = formato->colCampos().item(u(campo)).toObjectAs<gfic::ClsCampo>();
    // The row is rebuilt from the field's present values, so that after the reload the field
    // differs from before in the chosen column alone.
    auto fila = kv::Collection::create();
    fila->add(c->strNombreCampo(), u("NOMBRE"));
    fila->add(c->strTipoCampo(), u("TIPO_DATO"));
    fila->add(c->strCampoCiego(), u("VAL_DEF"));
    fila->add(c->strCampoDescripcion(), u("DESCRIPCION"));
    fila->add(c->strObjeto(), u("OBJETO"));
    fila->add(c->strPropiedad(), u("PROPIEDAD"));
    fila->add(c->strTipoVisor(), u("TIPO_VISOR"));
    fila->add(QString::number(c->lngContador()), u("CONTADOR"));
    fila->add(QString::number(c->intLongCampo()), u("LONGITUD"));
    // Flags go back to the S and N texts used in a row, as numbers go back to text above.
    fila->add(c->booDefineTipo() ? u("S") : u("N"), u("DEFINE_REG"));
    fila->add(c->booObligatorio() ? u("S") : u("N"), u("OBLIGATORIO"));
    // Must follow the additions, since it replaces one of them: for CLAVE_OPER, LONGITUD and "2",
    // the length read from the field gives way to 2.
    fila->set(u(columna), u(valor));
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper but not
    // the test that called it. The test goes on, already marked as failed.
    ASSERT_TRUE(c->booAsignarPropiedades(*fila, u("2"), u("MI_FORMATO_ENTRADA")));
}

// One case: a label, which also becomes part of the test name, and an edit. The edit may ignore
// its argument and alter a definition or format row in the shared managers instead.
struct Cambio {
    const char* nombre;
    std::function<void(Partes&)> aplicar;
};

class RegistrosDirectos : public RecordsFixture, public ::testing::WithParamInterface<Cambio> {
protected:
    Partes partes()
    {
        Partes p;
        p.declarante = instancia(u("DECLARANTE"),
            { { u("NIF"), u("A48765432") }, { u("NOMBRE"), u("CONSTRUCCIONES ARRÚE Y PEÑA, S.A.") },
                { u("NOM_CONTACTO"), u("ANE ZUBIRI") }, { u("TEL_CONTACTO"), u("944000000") } });
        // The negative operation amount makes the sign part of what is compared. NIF_REP and
        // IMPORTE_METALICO get no value here; some cases fill them later.
        p.declarado = instancia(u("DECLARADO"),
            { { u("NIF"), u("B20111222") }, { u("NOMBRE"), u("TALLERES ÑARRO, S.L.") },
                { u("PROVINCIA_PAIS_COD"), u("20") }, { u("CLAVE_OPER"), u("B") },
                { u("IMPORTE_OPER"), importe("-1500.75") }, { u("IMPORTE_INMU_IVA"), importe("12000.00") },
                { u("EJ_DEVENGO"), std::int32_t(2010) } });
        p.otros = instancia(u("OTROS"),
            { { u("TIPO_REG_2"), u("2") }, { u("MODELO"), u("347") }, { u("EJERCICIO"), std::int32_t(2010) },
                { u("OPERACION_SEG"), u("X") } });
        return p;
    }
};

TEST_P(RegistrosDirectos, RecordEqualsTheRecordBuiltFromScratch)
{
    if (!hayFormatos())
        GTEST_SKIP() << "the read database has no record formats";
    Partes p = partes();
    // The first build walks the definitions; the second takes the kept forms.
    const Resultado primero = construir(p);
    // The starting record must succeed and show no boxes. Otherwise both ways of building could
    // fail alike and the equalities below would prove little.
    ASSERT_TRUE(primero.ok) << cajas();
    ASSERT_TRUE(primero.cajas.isEmpty()) << primero.cajas.join(u("|")).toStdString();
    EXPECT_EQ(construir(p), primero);
    EXPECT_EQ(desdeCero(p), primero);
    const auto def = gobjGestorObjetos->Objetos()->item(u("OTROS")).toObjectAs<gobj::clsDefinicionObjeto>();
    // Guards the purpose of the test: if no form were kept for this instance, the comparisons
    // would pass without exercising the kept forms.
    ASSERT_TRUE(def->formaFIC(p.otros, false)) << "the kept forms are in use";

    // Applied after two builds, so any form made from the old state already exists and would show
    // up as a stale value.
    GetParam().aplicar(p);
    // Built after the change, then again (a changed definition is walked again first).
    const Resultado despues = construir(p);
    const Resultado otraVez = construir(p);
    // Run last, so nothing it does to the shared managers can reach the two builds it judges. It
    // need not succeed: where a change makes the record fail, the builds must fail with the same
    // lines and boxes.
    const Resultado esperado = desdeCero(p);
    EXPECT_EQ(despues, esperado);
    EXPECT_EQ(otraVez, esperado);
}

// The first case changes nothing and serves as the control. The others touch instance values and
// properties, then definition rows, then fields of the format.
const Cambio kCambios[] = {
    { "nothing", [](Partes&) {} },
    { "party amount",
        [](Partes& p) { registro::Asignar(u("DECLARADO"), u("IMPORTE_OPER"), cur("987654.3"), p.declarado); } },
    { "party text", [](Partes& p) { registro::Asignar(u("DECLARADO"), u("CLAVE_OPER"), u("A"), p.declarado); } },
    { "another party in the same instance",
        [](Partes& p) {
            // The instance stays the same object while its contents become another party's, so
            // recognising it by identity alone would repeat the old NIF and name.
            registro::Asignar(u("DECLARADO"), u("NIF"), u("B48000000"), p.declarado);
            registro::Asignar(u("DECLARADO"), u("NOMBRE"), u("OTRA"), p.declarado);
        } },
    { "filer value repeated in other positions",
        [](Partes& p) { registro::Asignar(u("DECLARANTE"), u("NIF"), u("B99999999"), p.declarante); } },
    { "filing variable",
        [](Partes& p) { registro::Asignar(u("OTROS"), u("EJERCICIO"), std::int32_t(2011), p.otros); } },
    { "filing amount", [](Partes& p) { registro::Asignar(u("OTROS"), u("IMP_OPER_DEC"), cur("55.5"), p.otros); } },
    { "a new filer instance",
        [](Partes& p) {
            auto nuevo = kv::Collection::create();
            gobjGestorObjetos->booCrearObjeto(u("DECLARANTE"), nuevo);
            for (const char* campo : { "NIF", "NOMBRE", "NOM_CONTACTO", "TEL_CONTACTO" })
                nuevo->set(u(campo), p.declarante->item(u(campo)));
            // Must come after the copy loop, which would otherwise put A48765432 back over the new
            // NIF.
            registro::Asignar(u("DECLARANTE"), u("NIF"), u("B11111111"), nuevo);
            p.declarante = nuevo;
        } },
    { "party property removed", [](Partes& p) { p.declarado->remove(u("CLAVE_OPER")); } },
    { "filing property removed", [](Partes& p) { p.otros->remove(u("MODELO")); } },
    { "property added", [](Partes& p) { p.otros->add(u("x"), u("EXTRA")); } },
    { "amount that is no number", [](Partes& p) { p.declarado->set(u("IMPORTE_OPER"), u("mucho")); } },
    { "value that is an object",
        [](Partes& p) { p.declarante->set(u("NOMBRE"), kv::Variant(kv::Collection::create())); } },
    { "party rebuilt with its properties in reverse order",
        [](Partes& p) {
            // Every key keeps its value but moves to another position, so a form that reads by
            // remembered position must notice. Positions start at 1: with seven properties, the
            // seventh becomes the first.
            auto nuevo = kv::Collection::create();
            for (int i = p.declarado->count(); i >= 1; --i)
                nuevo->add(p.declarado->item(i), p.declarado->keyAt(i));
            // A different NIF makes the expected line differ from the one built before the change,
            // so a reused old line cannot pass.
            nuevo->set(u("NIF"), u("B48000000"));
            p.declarado = nuevo;
        } },
    { "party identification removed", [](Partes& p) { p.declarado->remove(u("NOMBRE")); } },
    { "party identification that is no text", [](Partes& p) { p.declarado->set(u("NIF_REP"), std::int32_t(7)); } },
    { "party identification of another memory type",
        [](Partes&) { filaDefinicion("DECLARADO", "NIF_REP")->set(u("TIPO"), u("LNG")); } },
    { "record identification of another memory type",
        [](Partes&) { filaDefinicion("REG_DECLARADO", "NOMBRE")->set(u("TIPO"), u("CUR")); } },
    { "record identification of an unknown memory type",
        [](Partes&) { filaDefinicion("REG_DECLARADO", "NIF_DDO")->set(u("TIPO"), u("RARO")); } },
    { "record identification removed from its definition",
        [](Partes&) {
            // Takes out a whole row, where the cases above alter a column, so the change shows in
            // the set of properties and not in any remaining row.
            gobjGestorObjetos->Objetos()
                ->item(u("REG_DECLARADO"))
                .toObjectAs<gobj::clsDefinicionObjeto>()
                ->Propiedades()
                ->remove(u("NIF_REP"));
        } },
    { "definition counter", [](Partes&) { filaDefinicion("DECLARADO", "EJ_DEVENGO")->set(u("CONTADOR"), u("0")); } },
    { "definition data kind",
        [](Partes&) { filaDefinicion("DECLARADO", "IMPORTE_OPER")->set(u("TIPO_DATO"), u("ENTERO_EDIT")); } },
    { "definition tag naming a filled position",
        [](Partes&) { filaDefinicion("DECLARANTE", "NIF")->set(u("TAG"), u("C203,C213")); } },
    { "amounts whose tags share one text",
        [](Partes& p) {
            // One QString is used for all three rows because its copies can share a single buffer.
            // Calling u("IMP") inside the loop would make a separate text for each row and lose
            // that situation.
            const QString imp = u("IMP");
            for (const char* campo : { "IMPORTE_OPER", "IMPORTE_METALICO", "IMPORTE_INMU_IVA" })
                filaDefinicion("DECLARADO", campo)->set(u("TAG"), imp);
            // Gives the third amount a value too, so -1500.75, 0.5 and 12000.00 all compete under
            // the shared tag.
            registro::Asignar(u("DECLARADO"), u("IMPORTE_METALICO"), cur("0.5"), p.declarado);
        } },
    { "definition tag without amounts",
        [](Partes&) { filaDefinicion("DECLARADO", "IMPORTE_OPER")->set(u("TAG"), u("")); } },
    { "definition counter taken twice",
        [](Partes&) { filaDefinicion("OTROS", "ARREN_LOCAL")->set(u("CONTADOR"), u("211")); } },
    { "definition row removed",
        [](Partes&) {
            // The instance still holds "X" for this property, so the value remains while its
            // definition row is gone.
            gobjGestorObjetos->Objetos()
                ->item(u("OTROS"))
                .toObjectAs<gobj::clsDefinicionObjeto>()
                ->Propiedades()
                ->remove(u("OPERACION_SEG"));
        } },
    { "format field type", [](Partes&) { cambiarCampoFormato("NOMBRE", "TIPO_DATO", "NUM"); } },
    { "format field length", [](Partes&) { cambiarCampoFormato("CLAVE_OPER", "LONGITUD", "2"); } },
    { "format field default", [](Partes&) { cambiarCampoFormato("TIPO_HOJA", "CONTADOR", "0"); } },
    { "format field mandatory",
        [](Partes& p) {
            // Both steps are needed: the field becomes mandatory and its value empty, which brings
            // the handling of a missing required value into the comparison.
            cambiarCampoFormato("NIF_REP", "OBLIGATORIO", "S");
            registro::Asignar(u("DECLARADO"), u("NIF_REP"), QString(), p.declarado);
        } },
};

INSTANTIATE_TEST_SUITE_P(Cambios, RegistrosDirectos, ::testing::ValuesIn(kCambios),
    [](const ::testing::TestParamInfo<Cambio>& caso) {
        // GoogleTest accepts letters, digits and underscores in these names, so "party amount"
        // becomes party_amount. Labels must remain distinct after the replacement, since duplicate
        // names are rejected. The cast matters because isalnum is undefined for negative char
        // values.
        std::string n;
        for (const char* c = caso.param.nombre; *c; ++c)
            n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return n;
    });

} // namespace
} // namespace recordstest

namespace recordstest {
namespace {

// A format row with the columns a field reads.
kv::CollectionPtr filaFormato(const char* nombre, const char* tipo, int longitud, long contador)
{
    // Numbers are stored as text, like the other columns. The object is always DECLARANTE, the one
    // instance the tables test supplies.
    auto f = kv::Collection::create();
    const std::pair<const char*, QString> columnas[] = { { "NOMBRE", u(nombre) }, { "TIPO_DATO", u(tipo) },
        { "VAL_DEF", QString() }, { "DESCRIPCION", QString() }, { "OBJETO", u("DECLARANTE") },
        { "PROPIEDAD", QString() }, { "TIPO_VISOR", QString() }, { "CONTADOR", QString::number(contador) },
        { "LONGITUD", QString::number(longitud) }, { "DEFINE_REG", u("N") }, { "OBLIGATORIO", u("N") } };
    for (const auto& [columna, valor] : columnas)
        f->add(valor, u(columna));
    return f;
}

// Adds nothing to its base; it gives the tables test a suite that runs once, without a parameter.
class RegistrosDirectosTablas : public RecordsFixture { };

// A format with repeated tables reads each table's rows under its name: a name that is no counter
// key is missing from the table by counter as from the collection; a counter key names a text.
TEST_F(RegistrosDirectosTablas, TablesFindTheirRowsAsInTheCollection)
{
    if (!hayFormatos())
        GTEST_SKIP() << "the read database has no record formats";
    auto formato = std::make_shared<gfic::ClsFormato>();
    formato->setStrNombre(u("T"));
    ASSERT_TRUE(formato->booAgregarCampo(*filaFormato("NIF", "TXT", 9, 103), u("T"), u("PRUEBA")));
    // Near misses around one key shape: a plain K_105, a lower-case prefix on 103, which is the
    // counter of the NIF field above, a name without prefix or number, and 105 written with a
    // leading zero. Reading the number loosely would confuse the last with the first.
    for (const char* nombre : { "K_105", "k_103", "OTRA", "K_0105" }) {
        auto tabla = std::make_shared<gfic::clsTabla>();
        auto cabecera = kv::Collection::create();
        cabecera->add(u(nombre), u("NOMBRE"));
        cabecera->add(u("1"), u("TIPO_DATO"));
        cabecera->add(u("1"), u("LONGITUD"));
        cabecera->add(u("TAB"), u("CONTADOR"));
        tabla->AsignarPropiedades(*cabecera);
        // The table joins the format before its field does, because AgregarCampoTabla is told
        // which table to use by name.
        formato->AgregarTabla(tabla);
        long restantes = 0;
        formato->AgregarCampoTabla(tabla->strNombre(), *filaFormato("C", "TXT", 2, 0), u("T"), u("PRUEBA"), restantes);
    }
    // Called once the last field and table are in, so that it covers all of them.
    ASSERT_TRUE(formato->booAgregar_LngIni_Campos());
    // Registered under the name that both ways of building use to ask for the format.
    gobjGestorFicheros->colFormatos().add(kv::Variant(formato), u("T"));
    kvtest::boxes().clear();

    const auto declarante = instancia(u("DECLARANTE"), { { u("NIF"), u("A48765432") }, { u("NOMBRE"), u("X") } });
    const auto construirT = [&] {
        kvtest::boxes().clear();
        kv::Collection registros;
        // Goes straight to the shared record builder with one object and format T, so clsDeclarado
        // and its calculated instance play no part.
        const bool ok = registro::booObtenerRegistros(
            { { declarante, u("DECLARANTE") } }, {}, { u("T") }, registros, u("Tablas"));
        return recoger(ok, registros);
    };
    const Resultado primero = construirT();
    const Resultado segundo = construirT();
    // As in the test above, confirms that a form was kept, so that the second build is a real
    // check of it.
    ASSERT_TRUE(gobjGestorObjetos->Objetos()->item(u("DECLARANTE")).toObjectAs<gobj::clsDefinicionObjeto>()->formaFIC(
        declarante, false));

    kvtest::boxes().clear();
    auto mac = kv::Collection::create();
    gobjGestorObjetos->booObtenerMAC_FIC(declarante, u("DECLARANTE"), mac, kv::Variant(false));
    // No conversion of amounts comes before this step, in line with the full record, where
    // DECLARANTE is not converted either.
    AgregarDatosDuplicados(*mac, *gobjGestorObjetos, u("DECLARANTE"));
    const QString linea = gobjGestorFicheros->strMAC_FTO(u("T"), *mac);
    kv::Collection registros;
    registros.add(linea);
    const Resultado esperado = recoger(!linea.isEmpty(), registros);
    // Requires the reference build to show at least one box. With none, equality would not prove
    // that missing table rows are reported alike.
    EXPECT_FALSE(esperado.cajas.isEmpty());
    EXPECT_EQ(primero, esperado);
    EXPECT_EQ(segundo, esperado);
}

} // namespace
} // namespace recordstest
