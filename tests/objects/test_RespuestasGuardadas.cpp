// Answers a definition and the manager keep between calls (per-row answers, new-instance
// defaults, tagged properties, definitions by name) must be what a definition that kept nothing
// answers, boxes included, after any change of the rows, the list or the objects.
#include "ObjectsFixture.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"

#include <gtest/gtest.h>
#include <functional>

using gobj::clsDefinicionObjeto;

namespace {

// A new instance and a counter-keyed collection built property by property through the
// definition's public getters, each asked by name: what the definition answered before it kept
// anything, boxes included.
bool crearPorNombre(clsDefinicionObjeto& def, const kv::CollectionPtr& inst)
{
    // The title is used both for the trap and for the box on an unknown type, since titles are
    // part of the recorded lines that get compared.
    const QString title = QStringLiteral("Crear Objeto");
    vb::Trap trap(title, platform::vbInformation);
    const int rows = def.Propiedades()->count();
    for (int i = 1; i <= rows; ++i) {
        // Every row has a step of its own, with the reading of CAMPO inside it, so an item that is
        // no row is met within the trap as well.
        trap.step([&] {
            const QString campo = gobj::coleccion(def.Propiedades()->collection(i)).text(QStringLiteral("CAMPO"));
            const QString tipo = def.strTipoMemoria(campo);
            // A type other than these four shows a box and adds nothing, so the instance ends up
            // without that property while the loop goes on with the next row.
            if (tipo == QLatin1String("LNG") || tipo == QLatin1String("CUR") || tipo == QLatin1String("BOO")
                || tipo == QLatin1String("STR"))
                inst->add(def.varValorDefecto(campo), campo);
            else
                platform::MsgBox(QStringLiteral("Propiedad de tipo desconocido '") + tipo + QLatin1Char('\''),
                                 platform::vbInformation, title);
        });
    }
    return trap.ok();
}

bool macPorNombre(clsDefinicionObjeto& def, const kv::CollectionPtr& inst, const kv::CollectionPtr& mac, bool alt)
{
    vb::Trap trap(QStringLiteral("Obtener MAC FIC"), platform::vbInformation);
    const int rows = def.Propiedades()->count();
    for (int i = 1; i <= rows; ++i) {
        // The row number is used only to get the name. Counter and value are then asked by that
        // name, so a row whose CAMPO names another row gets the other row's answers.
        const QString prop = def.strPropiedad(static_cast<std::int16_t>(i));
        const std::int32_t n = alt ? def.lngContadorAlternativo(prop) : def.lngContador(prop);
        // A zero counter leaves the row out before its value is asked for, so no box about the
        // value can come from such a row.
        if (n == 0)
            continue;
        const QString text = def.strValorFIC(prop, inst);
        // Only the add runs as a step of the trap; the getters above are called outside it.
        trap.step([&] { mac->add(text, kv::key(n)); });
    }
    return trap.ok();
}

// Every answer a filing run asks of a definition, as text, then the boxes shown meanwhile.
QStringList recorrido(clsDefinicionObjeto& def, bool porNombre = false)
{
    // Boxes left from before must not enter the list that is compared.
    kvtest::boxes().clear();
    QStringList r;
    // The type number is written next to the text, because values of different types can give the
    // same text, such as a Long 0 and a Currency 0.
    const auto items = [&](const QString& name, const kv::Collection& c) {
        for (int i = 1; i <= c.count(); ++i)
            r << name + c.keyAt(i) + QLatin1Char('=') + vb::CStr(c.item(i)) + QLatin1Char('/')
                    + QString::number(int(c.item(i).type()));
    };
    // Done twice so that the second pass can use what the first one kept. Boxes have to appear in
    // both passes, as they would if nothing were kept.
    for (int vez = 1; vez <= 2; ++vez) {
        auto inst = kv::Collection::create();
        r << QStringLiteral("crear=%1").arg(porNombre ? crearPorNombre(def, inst) : def.booCrearObjeto(inst));
        items(QStringLiteral("inst:"), *inst);
        auto mac = kv::Collection::create();
        r << QStringLiteral("mac=%1").arg(porNombre ? macPorNombre(def, inst, mac, false)
                                                    : def.booObtenerMAC_FIC(inst, mac, false));
        items(QStringLiteral("mac:"), *mac);
        auto alt = kv::Collection::create();
        r << QStringLiteral("alt=%1").arg(porNombre ? macPorNombre(def, inst, alt, true)
                                                    : def.booObtenerMAC_FIC(inst, alt, true));
        items(QStringLiteral("alt:"), *alt);
    }
    // A null list is recorded as its own line, which keeps it apart from a list with no entries.
    if (const auto* lista = def.propiedadesEtiquetadas()) {
        for (const auto& p : *lista)
            r << QStringLiteral("tag:%1:%2:%3:%4").arg(p.nombre, p.tag).arg(p.contador).arg(p.clave);
    } else {
        r << QStringLiteral("tag:none");
    }
    const int filasRespuestas = def.Propiedades() ? def.Propiedades()->count() : 0;
    // Goes one past the last row, so the answers for a position without a row are compared too.
    // With four rows, i runs from 1 to 5.
    for (int i = 1; i <= filasRespuestas + 1; ++i) {
        const QString prop = def.strPropiedad(static_cast<std::int16_t>(i));
        r << QStringLiteral("prop%1=%2 %3 %4 %5 %6 %7")
                 .arg(i)
                 .arg(prop, def.strTipoMemoria(prop), def.strTipoDato(prop))
                 .arg(def.lngContador(prop))
                 .arg(def.intDecimales(prop))
                 .arg(vb::CStr(def.varValorDefecto(prop)));
    }
    // Added last as one sequence, so the number, order and text of all boxes count in the
    // comparison.
    r << objtest::boxLines();
    kvtest::boxes().clear();
    return r;
}

// The rows cover the four memory types, a key in mixed case, a default with blanks around it, a
// zero counter and two tagged properties. Columns not named are present but empty.
kv::CollectionPtr filasRespuestas()
{
    auto l = kv::Collection::create();
    l->add(objtest::row({{"CAMPO", "Nif"}, {"TIPO", "STR"}, {"TIPO_DATO", "TEXTO"}, {"CONTADOR", "3"},
                         {"VAL_DEF", " x "}}),
           QStringLiteral("Nif"));
    l->add(objtest::row({{"CAMPO", "IMPORTE"}, {"TIPO", "CUR"}, {"TIPO_DATO", "IMPORTE"}, {"CONTADOR", "4"},
                         {"CONTADOR_ALTERNATIVO", "40"}, {"TAG", "IMP"}}),
           QStringLiteral("IMPORTE"));
    l->add(objtest::row({{"CAMPO", "N"}, {"TIPO", "LNG"}, {"TIPO_DATO", "ENTERO"}, {"CONTADOR", "0"},
                         {"VAL_DEF", "7"}}),
           QStringLiteral("N"));
    l->add(objtest::row({{"CAMPO", "MARCA"}, {"TIPO", "BOO"}, {"TIPO_DATO", "LOGICO"}, {"CONTADOR", "5"},
                         {"VAL_DEF", "S"}, {"TAG", "C9,C10"}, {"DECIMALES", "2"}}),
           QStringLiteral("MARCA"));
    return l;
}

// Changes the row in place by its key in the list, without going through the definition, which
// must find out by itself.
void ponerRespuesta(clsDefinicionObjeto& def, const char* prop, const char* column, const char* text)
{
    def.Propiedades()->collection(QString::fromLatin1(prop))->set(QString::fromLatin1(column), QString::fromUtf8(text));
}

struct CambioRespuesta {
    const char* name;
    std::function<void(clsDefinicionObjeto&)> apply;
};

} // namespace

// Each case lets a definition answer everything once, changes its rows or its list, and expects
// the answers that a new definition gives when asked by name.
TEST(RespuestasGuardadas, DefinitionAnswersAsIfNothingWereKept)
{
    const CambioRespuesta cambios[] = {
        {"nothing changed", [](clsDefinicionObjeto&) {}},
        {"counter and default of a row", [](clsDefinicionObjeto& d) {
             ponerRespuesta(d, "N", "CONTADOR", "6");
             ponerRespuesta(d, "N", "VAL_DEF", "8");
         }},
        {"memory type of a row", [](clsDefinicionObjeto& d) {
             ponerRespuesta(d, "Nif", "TIPO", "lng");
             ponerRespuesta(d, "Nif", "VAL_DEF", "12");
         }},
        {"row replaced under its name", [](clsDefinicionObjeto& d) {
             // Replaces the row object while key, place and number of rows stay the same; type,
             // counter and default all differ from before.
             d.Propiedades()->set(QStringLiteral("N"),
                                  objtest::row({{"CAMPO", "N"}, {"TIPO", "STR"}, {"TIPO_DATO", "TEXTO"},
                                                {"CONTADOR", "8"}, {"VAL_DEF", "otro"}}));
         }},
        {"row removed and added last", [](clsDefinicionObjeto& d) {
             // Held here so that the row outlives its removal. The same object then moves from
             // place 1 to place 4, so an answer kept by place would belong to another row.
             const auto nif = d.Propiedades()->collection(QStringLiteral("Nif"));
             d.Propiedades()->remove(QStringLiteral("Nif"));
             d.Propiedades()->add(nif, QStringLiteral("Nif"));
         }},
        {"list replaced", [](clsDefinicionObjeto& d) {
             // The new list holds the same row objects in another order: MARCA moves from place 4
             // to 1 and IMPORTE stays at 2. Unchanged rows are therefore no proof that the list is
             // unchanged.
             auto l = kv::Collection::create();
             l->add(d.Propiedades()->item(QStringLiteral("MARCA")), QStringLiteral("MARCA"));
             l->add(d.Propiedades()->item(QStringLiteral("IMPORTE")), QStringLiteral("IMPORTE"));
             d.setPropiedades(l);
         }},
        {"CAMPO in other case and with blanks", [](clsDefinicionObjeto& d) { ponerRespuesta(d, "Nif", "CAMPO", " nif "); }},
        {"CAMPO naming another row", [](clsDefinicionObjeto& d) { ponerRespuesta(d, "MARCA", "CAMPO", "N"); }},
        {"CAMPO naming no row", [](clsDefinicionObjeto& d) { ponerRespuesta(d, "MARCA", "CAMPO", "OTRA"); }},
        {"row added under a key that is not its CAMPO", [](clsDefinicionObjeto& d) {
             // Two rows now carry the name IMPORTE, one CUR with counter 4 and one LNG with
             // counter 30. The answers must be those that asking by name gives, not those of the
             // row at the place asked for.
             d.Propiedades()->add(objtest::row({{"CAMPO", "IMPORTE"}, {"TIPO", "LNG"}, {"TIPO_DATO", "ENTERO"},
                                                {"CONTADOR", "30"}}),
                                  QStringLiteral("EXTRA"));
         }},
        {"faulty counter", [](clsDefinicionObjeto& d) { ponerRespuesta(d, "IMPORTE", "CONTADOR", "x"); }},
        {"unknown memory type", [](clsDefinicionObjeto& d) { ponerRespuesta(d, "N", "TIPO", "XYZ"); }},
        {"item that is no row", [](clsDefinicionObjeto& d) {
             // A plain text in the list, so there is no row to read at place 5.
             d.Propiedades()->add(QStringLiteral("texto"), QStringLiteral("SUELTO"));
         }},
    };
    for (const CambioRespuesta& c : cambios) {
        SCOPED_TRACE(c.name);
        auto def = std::make_shared<clsDefinicionObjeto>();
        def->setPropiedades(filasRespuestas());
        recorrido(*def); // everything asked once, so that everything that can be kept is
        c.apply(*def);
        clsDefinicionObjeto nueva;
        nueva.setPropiedades(def->Propiedades());
        // Expected answers come from the by-name helpers above on a definition that has kept
        // nothing.
        const QStringList esperado = recorrido(nueva, true);
        EXPECT_EQ(recorrido(*def), esperado);
        // The first comparison shows that outdated answers are dropped, this one that the answers
        // kept since the change are right as well.
        EXPECT_EQ(recorrido(*def), esperado) << "asked again";
    }
}

// The manager answers a definition asked before without a lookup; what it answers must follow a
// changed or replaced object list, and a name that finds nothing shows its box every time.
TEST(RespuestasGuardadas, DefinitionByNameFollowsTheObjectList)
{
    // Owns the manager that g refers to, so it has to live until the end of the test.
    auto f = objtest::load();
    auto& g = *f->gestor;
    const QString valores = QStringLiteral("VALORES");
    const QString importe = QStringLiteral("IMPORTE");
    ASSERT_EQ(g.strTipoMemoria(valores, importe), QStringLiteral("CUR"));
    // Asked in lower case, the name must find the same definition.
    EXPECT_EQ(g.strTipoMemoria(QStringLiteral("valores"), importe), QStringLiteral("CUR"));
    // Keeps the definition alive after it is taken out of the list, for use under another name
    // further down.
    const kv::Variant def = g.Objetos()->item(valores);

    g.Objetos()->remove(valores);
    // The boxes grow to one and then two, which shows that the failed answer is not kept silently.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(g.strTipoMemoria(valores, importe), QString());
        EXPECT_EQ(objtest::boxLines().size(), i);
    }
    EXPECT_EQ(objtest::boxLines().last(), QStringLiteral("Tipo|") + vb::errorDescription(5));
    kvtest::boxes().clear();

    // The same definition under another name in a new list.
    auto otra = kv::Collection::create();
    otra->add(def, QStringLiteral("OTRO"));
    g.setObjetos(otra);
    // The definition is found under its new name, while the old name, answered earlier, must now
    // fail even though that definition still exists.
    EXPECT_EQ(g.strTipoMemoria(QStringLiteral("OTRO"), importe), QStringLiteral("CUR"));
    EXPECT_EQ(g.strTipoMemoria(valores, importe), QString());
    EXPECT_EQ(objtest::boxLines(), QStringList{QStringLiteral("Tipo|") + vb::errorDescription(5)});
    kvtest::boxes().clear();

    // A definition replaced under its name answers from the new one.
    auto distinta = std::make_shared<clsDefinicionObjeto>();
    ASSERT_TRUE(distinta->booCargarPropiedad(objtest::row({{"CAMPO", "IMPORTE"}, {"TIPO", "LNG"}})));
    // Written into the list after it was handed to the manager, with no call to setObjetos, so the
    // manager has to see the change through the list itself.
    otra->set(QStringLiteral("OTRO"), kv::Variant(distinta));
    EXPECT_EQ(g.strTipoMemoria(QStringLiteral("OTRO"), importe), QStringLiteral("LNG"));
    auto inst = kv::Collection::create();
    EXPECT_TRUE(g.booCrearObjeto(QStringLiteral("OTRO"), inst));
    // Creating an instance must use the new definition too: Long comes from its LNG row, where the
    // former one had CUR.
    EXPECT_EQ(inst->item(importe).type(), kv::VarType::Long);
    EXPECT_EQ(kvtest::boxes().count(), 0);
}
