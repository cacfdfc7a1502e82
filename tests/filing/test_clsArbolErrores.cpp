// The error tree model: groups, errors against the maximum, batches, pruning and the window call.
#include "F_ARBOL_ERRORES.h"
#include "FilingTestSupport.h"
#include "clsArbolErrores.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using filingtest::cajas;
using filingtest::q;
using gpre::clsArbolErrores;
using gpre::clsGrupoErrores;
using kv::Collection;

namespace {

// The list is named for errors but holds the groups, each filed under its key trimmed and in upper
// case. Tests therefore ask for "K_1" even where the group was added as " k_1 ".
std::shared_ptr<clsGrupoErrores> grupo(const clsArbolErrores& a, const char* clave)
{
    return a.colErrores->item(q(clave)).toObjectAs<clsGrupoErrores>();
}

// Collections count from 1, so the loop runs from 1 to count() inclusive. The keys come out in
// list order, which lets one comparison check both which groups remain and their sequence.
QStringList claves(const clsArbolErrores& a)
{
    QStringList out;
    for (int i = 1; i <= a.colErrores->count(); ++i)
        out << a.colErrores->keyAt(i);
    return out;
}

TEST(ArbolErrores, GroupsAndErrors)
{
    clsArbolErrores a;
    // The key is trimmed and put in upper case on entry, giving K_1. The parent key "k_1" on the
    // next call finds it in the same way, so K_2 ends up among K_1's children.
    a.AgregarGrupo(q("Presentador"), q(" k_1 "), {}, true, q("GRUPO"));
    a.AgregarGrupo(q("Declarante"), q("K_2"), q("k_1"), false, q("informativo"));
    a.AgregarGrupo(q("Otro"), q("K_1"), {}, false, q("GRUPO"));       // same key
    a.AgregarGrupo(q("Vacío"), q("  "), {}, false, q("GRUPO"));       // empty key
    a.AgregarGrupo(q("Huérfano"), q("K_3"), q("K_9"), false, q("X")); // parent missing
    // Only the first two refusals keep the group out. A blank key gets the duplicate message with
    // '' in it, while a missing parent is reported and the group is added all the same, still
    // holding K_9 as its parent key.
    EXPECT_EQ(cajas(), (QStringList{q("|Ya existe un grupo de errores con la clave 'K_1'"),
                                    q("|Ya existe un grupo de errores con la clave ''"),
                                    q("|No se encuentra el grupo padre 'K_9'.")}));
    EXPECT_EQ(kvtest::boxes().boxes()[2].style, 64);
    EXPECT_EQ(claves(a), (QStringList{q("K_1"), q("K_2"), q("K_3")}));
    EXPECT_EQ(grupo(a, "K_1")->strDescripcion, q("Presentador"));
    EXPECT_EQ(grupo(a, "K_1")->colHijos->count(), 1);
    EXPECT_EQ(grupo(a, "K_3")->strClavePadre, q("K_9"));
    // The three groups differ in type: "informativo", in lower case here, gives 3, GRUPO gives 2
    // and the unknown type X gives 0.
    EXPECT_EQ(grupo(a, "K_2")->intImagen(), 3);
    EXPECT_EQ(grupo(a, "K_1")->intImagen(), 2);
    EXPECT_EQ(grupo(a, "K_3")->intImagen(), 0);

    kvtest::boxes().clear();
    // The lookup ignores case but does not trim the group key: "k_2" finds K_2, while " K_2" on
    // the next call is refused with a box. The error's own texts are trimmed when stored.
    EXPECT_TRUE(a.booAgregarError(q("k_2"), q(" Obligatorio "), q(" NIF"), q("")));
    EXPECT_FALSE(a.booAgregarError(q(" K_2"), q("x"), {}, {}));
    EXPECT_EQ(cajas(), QStringList{q("|No existe el grupo de errores ' K_2'")});
    EXPECT_EQ(a.lngNumErrores, 1);
    const auto e = grupo(a, "K_2")->colErrores->collection(1);
    EXPECT_EQ(e->text(1), q("Obligatorio"));
    EXPECT_EQ(e->text(2), q("NIF"));
    // K_1 has no error of its own; the 1 comes from its child K_2. The call takes the whole list
    // because a group holds only the keys of its children and must look them up there.
    EXPECT_EQ(grupo(a, "K_1")->lngNumeroErrores(*a.colErrores), 1);
    grupo(a, "K_1")->AgregarError(q("propio"), {}, {}); // not counted against the maximum
    EXPECT_EQ(grupo(a, "K_1")->lngNumeroErrores(*a.colErrores), 2);
    EXPECT_EQ(a.lngNumErrores, 1);
}

TEST(ArbolErrores, TheMaximumDropsLaterErrorsAndFlagsThem)
{
    clsArbolErrores a;
    a.AgregarGrupo(q("G"), q("G"), {}, false, q("GRUPO"));
    // The maximum is 500 unless changed, so this loop fills the tree exactly and must not yet be
    // refused.
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(a.booAgregarError(q("G"), q("e"), {}, {}));
    // The maximum is tested before the group is looked up. The call still returns true and shows
    // no box, so a caller learns of the loss only from booDemasiadosErrores.
    EXPECT_TRUE(a.booAgregarError(q("no existe"), q("501"), {}, {})); // not even looked up
    EXPECT_EQ(a.lngNumErrores, 500);
    EXPECT_TRUE(a.booDemasiadosErrores);
    EXPECT_EQ(grupo(a, "G")->colErrores->count(), 500);
    EXPECT_EQ(kvtest::boxes().count(), 0);
    // Resetting empties the groups, the count and the flag, but the maximum is a setting and
    // survives.
    a.lngNumeroMaximoErrores = 7;
    a.Inicializar();
    EXPECT_EQ(a.lngNumErrores, 0);
    EXPECT_FALSE(a.booDemasiadosErrores);
    EXPECT_EQ(a.lngNumeroMaximoErrores, 7);
    EXPECT_EQ(a.colErrores->count(), 0);
}

TEST(ArbolErrores, BatchesArePaddedAndStopAtTheFirstRefusal)
{
    clsArbolErrores a;
    a.AgregarGrupo(q("G"), q("G"), {}, false, q("GRUPO"));
    // Each item of a batch is a list of up to three texts. The first one here is short by two, the
    // second has one too many.
    auto lote = Collection::create();
    auto uno = Collection::create();
    uno->add(q("solo mensaje"));
    lote->add(uno);
    auto cuatro = Collection::create();
    for (const char* t : {"m", "c", "v", "sobra"})
        cuatro->add(q(t));
    lote->add(cuatro);
    a.AgregarColeccionErrores(q("g"), lote);
    EXPECT_EQ(uno->count(), 3); // the caller's item is padded
    const auto errores = grupo(a, "G")->colErrores;
    ASSERT_EQ(errores->count(), 2);
    // The surplus fourth text is dropped: positions 1 to 3 hold "m", "c" and "v".
    EXPECT_EQ(errores->collection(2)->count(), 3);
    EXPECT_EQ(errores->collection(2)->text(3), q("v"));

    // Both items would be refused for the same group. A single box shows that the second is never
    // tried, and the two errors stored earlier stay counted.
    a.AgregarColeccionErrores(q("NADA"), lote);
    EXPECT_EQ(cajas(), QStringList{q("|No existe el grupo de errores 'NADA'")}); // one refusal, then stop
    EXPECT_EQ(a.lngNumErrores, 2);
}

TEST(ArbolErrores, PruningRemovesGroupsWithoutErrorsAtAnyDepth)
{
    // Each case fills a fresh tree and names the keys that must survive, in list order.
    struct Caso {
        const char* name;
        std::function<void(clsArbolErrores&)> llenar;
        QStringList quedan;
    } casos[] = {
        {"three-level chain with an error at the bottom stays whole",
         [](clsArbolErrores& a) {
             a.AgregarGrupo(q("1"), q("A"), {}, true, q("GRUPO"));
             a.AgregarGrupo(q("2"), q("B"), q("A"), true, q("GRUPO"));
             a.AgregarGrupo(q("3"), q("C"), q("B"), true, q("INFORMATIVO"));
             // Only C has an error, yet B and A must stay, since each still has a child that leads
             // to it.
             a.booAgregarError(q("C"), q("e"), {}, {});
         },
         {q("A"), q("B"), q("C")}},
        {"three-level chain without errors goes whole",
         [](clsArbolErrores& a) {
             // Only C is a leaf at first. B becomes one once C is gone, and A after B, so a single
             // pass would not be enough.
             a.AgregarGrupo(q("1"), q("A"), {}, true, q("GRUPO"));
             a.AgregarGrupo(q("2"), q("B"), q("A"), true, q("GRUPO"));
             a.AgregarGrupo(q("3"), q("C"), q("B"), true, q("INFORMATIVO"));
         },
         {}},
        {"empty branches go, full ones and their order stay",
         [](clsArbolErrores& a) {
             a.AgregarGrupo(q("1"), q("A"), {}, true, q("GRUPO"));
             a.AgregarGrupo(q("2"), q("B"), q("A"), true, q("GRUPO"));
             a.AgregarGrupo(q("3"), q("C"), q("A"), true, q("GRUPO"));
             // D goes first and leaves C childless, so C goes next. A stays because B, its other
             // child, has an error.
             a.AgregarGrupo(q("4"), q("D"), q("C"), true, q("GRUPO"));
             a.AgregarGrupo(q("5"), q("E"), {}, true, q("GRUPO"));
             a.booAgregarError(q("B"), q("e"), {}, {});
             a.booAgregarError(q("E"), q("e"), {}, {});
         },
         {q("A"), q("B"), q("E")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.name);
        clsArbolErrores a;
        c.llenar(a);
        // Holding the list keeps the old object alive, so the later pointer comparison cannot be
        // fooled by a new list at a reused address.
        const auto lista = a.colErrores;
        a.EliminarNodosVacios(nullptr);
        EXPECT_EQ(claves(a), c.quedan);
        EXPECT_EQ(a.colErrores.get(), lista.get()); // the same list object
        // A surviving group must not list a removed child, because every child key is later looked
        // up in the list of groups.
        for (const QString& k : c.quedan)
            for (const kv::Variant& h : *a.colErrores->item(k).toObjectAs<clsGrupoErrores>()->colHijos)
                EXPECT_TRUE(a.colErrores->contains(h.toString())) << h.toString().toStdString();
    }
    EXPECT_EQ(kvtest::boxes().count(), 0);
}

TEST(ArbolErrores, PruningLeavesAStayingParentItsOtherChildrenInOrder)
{
    clsArbolErrores a;
    a.AgregarGrupo(q("A"), q("A"), {}, true, q("GRUPO"));
    for (const char* k : {"B", "C", "D", "E", "F"})
        a.AgregarGrupo(q(k), q(k), q("A"), true, q("INFORMATIVO"));
    // Only B and E get an error, so C, D and F are to be pruned around them.
    a.booAgregarError(q("B"), q("e"), {}, {});
    a.booAgregarError(q("E"), q("e"), {}, {});
    // A child the parent no longer lists fails its unlinking alone; the others still go.
    grupo(a, "A")->colHijos->remove(q("D"));
    kvtest::boxes().clear();
    a.EliminarNodosVacios(nullptr);
    EXPECT_EQ(claves(a), (QStringList{q("A"), q("B"), q("E")}));
    const auto hijos = grupo(a, "A")->colHijos;
    ASSERT_EQ(hijos->count(), 2);
    // Text and key are both checked by position: B and E close up to places 1 and 2 and each keeps
    // its own key.
    EXPECT_EQ(hijos->text(1), q("B"));
    EXPECT_EQ(hijos->keyAt(1), q("B"));
    EXPECT_EQ(hijos->text(2), q("E"));
    EXPECT_TRUE(hijos->contains(q("e")));
    // The one box is for D, already unlinked by hand. C and F were unlinked without a message.
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, q("Eliminar Hijo"));
}

TEST(ArbolErrores, PruningStopsAfterThePassWhoseParentIsMissing)
{
    // K_3's parent was never added: it goes in pass 1 with a box; its would-be grandparents of
    // pass 2 (A after B) stay.
    clsArbolErrores a;
    a.AgregarGrupo(q("A"), q("A"), {}, true, q("GRUPO"));
    a.AgregarGrupo(q("B"), q("B"), q("A"), true, q("GRUPO"));
    a.AgregarGrupo(q("huérfano"), q("K_3"), q("K_9"), true, q("GRUPO"));
    // Adding K_3 under a missing parent has already shown a box; it is dropped so that only those
    // of the pruning are counted.
    kvtest::boxes().clear();
    a.EliminarNodosVacios(nullptr);
    // Pass 1 removes both leaves, B and K_3. A is then childless and would go in pass 2, but the
    // failure over K_9 ends the pruning first.
    EXPECT_EQ(claves(a), QStringList{q("A")});
    ASSERT_EQ(kvtest::boxes().count(), 1);
    EXPECT_EQ(kvtest::boxes().last().title, q("Eliminar Nodos Vacios"));
    EXPECT_EQ(grupo(a, "A")->colHijos->count(), 0);
}

TEST(ArbolErrores, ShowingTheWindowPrunesUnlessToldNot)
{
    int abiertas = 0;
    QStringList nodos;
    // Stands in for the modal run of the window: it shows it, reads the top-level texts and closes
    // it at once, so nothing waits for a user. The texts are cleared on each call, so they
    // describe the last window only.
    const auto mirar = [&](gpre::F_ARBOL_ERRORES& v) {
        ++abiertas;
        v.show();
        nodos.clear();
        for (int i = 0; i < v.Arbol()->topLevelItemCount(); ++i)
            nodos << v.Arbol()->topLevelItem(i)->text(0);
        v.close();
    };
    clsArbolErrores vacio;
    vacio.fnMostrarModal = mirar;
    // A tree with no groups at all opens no window, with or without pruning.
    vacio.MostrarVentana(nullptr, true);
    vacio.MostrarVentana(nullptr, false);
    EXPECT_EQ(abiertas, 0);

    clsArbolErrores a;
    a.fnMostrarModal = mirar;
    a.AgregarGrupo(q("Aviso informativo"), q("I"), {}, false, q("INFORMATIVO"));
    // With false the group is shown although it has no errors; the next call relies on the default
    // argument, which prunes.
    a.MostrarVentana(nullptr, false);
    EXPECT_EQ(abiertas, 1);
    EXPECT_EQ(nodos, QStringList{q("Aviso informativo")});
    a.MostrarVentana(nullptr);
    EXPECT_EQ(abiertas, 2); // all groups pruned: the window still opens, empty
    EXPECT_TRUE(nodos.isEmpty());
    // Pruning works on the model itself, not on a copy made for the window, so the group is gone
    // for later calls too.
    EXPECT_EQ(a.colErrores->count(), 0);
}

} // namespace
