// clsArbolErrores: the error tree model.
#include "clsArbolErrores.h"

#include "F_ARBOL_ERRORES.h"
#include "F_AVANCE.h"
#include "clsGesMSG.h"
#include "core/Error.h"
#include "core/vb.h"
#include "platform/MsgBox.h"
#include "platform/UiHooks.h"

#include <QHash>
#include <vector>

namespace gpre {

using kv::Collection;

namespace {

QString mensaje(forms::clsGesMSG* g, const char* codigo)
{
    return g ? g->strMensaje(QString::fromLatin1(codigo)) : QString();
}

clsGrupoErroresPtr grupo(const Collection& lista, int posicion)
{
    return lista.item(posicion).toObjectAs<clsGrupoErrores>();
}

} // namespace

clsArbolErrores::clsArbolErrores()
    : colErrores(Collection::create())
{
    fnMostrarModal = [](F_ARBOL_ERRORES& ventana) { ventana.exec(); };
    Inicializar();
}

void clsArbolErrores::Inicializar()
{
    colErrores = Collection::create();
    lngNumErrores = 0;
    booDemasiadosErrores = false;
}

void clsArbolErrores::AgregarGrupo(const QString& p_strTexto, const QString& p_strClave, const QString& p_strClavePadre,
                                   bool p_booDesplegado, const QString& p_strTipoGrupo)
{
    auto g = std::make_shared<clsGrupoErrores>();
    g->strClave = vb::UCase(vb::Trim(p_strClave));
    g->strClavePadre = vb::UCase(vb::Trim(p_strClavePadre));
    g->booDesplegado = p_booDesplegado;
    g->strDescripcion = p_strTexto;
    g->strTipoGrupo = p_strTipoGrupo;
    // One lookup: adding refuses a key already there.
    bool repetida = g->strClave.isEmpty();
    if (!repetida) {
        try {
            colErrores->add(g, g->strClave);
        } catch (const vb::Error& e) {
            if (e.number() != vb::errDuplicateKey)
                throw;
            repetida = true;
        }
    }
    if (repetida) {
        platform::MsgBox(QStringLiteral("Ya existe un grupo de errores con la clave '") + g->strClave + QLatin1Char('\''));
        return;
    }
    if (g->strClavePadre.isEmpty())
        return;
    const kv::Variant* padre = colErrores->find(g->strClavePadre);
    if (!padre) {
        platform::MsgBox(QStringLiteral("No se encuentra el grupo padre '") + g->strClavePadre + QStringLiteral("'."),
                         platform::vbInformation);
        return;
    }
    padre->toObjectAs<clsGrupoErrores>()->colHijos->add(g->strClave, g->strClave);
}

bool clsArbolErrores::booAgregarError(const QString& p_strClaveGrupo, const QString& p_strDescripcion,
                                      const QString& p_strCampo, const QString& p_strValor)
{
    if (lngNumErrores >= lngNumeroMaximoErrores) {
        booDemasiadosErrores = true;
        return true;
    }
    const kv::Variant* destino = colErrores->find(p_strClaveGrupo);
    if (!destino) {
        platform::MsgBox(QStringLiteral("No existe el grupo de errores '") + p_strClaveGrupo + QLatin1Char('\''));
        return false;
    }
    destino->toObjectAs<clsGrupoErrores>()->AgregarError(p_strDescripcion, p_strCampo, p_strValor);
    ++lngNumErrores;
    return true;
}

void clsArbolErrores::AgregarColeccionErrores(const QString& p_strClaveGrupo, const kv::CollectionPtr& p_colErrores)
{
    vb::Trap(QStringLiteral("AgregarColeccionErrores")).step([&] {
        if (!p_colErrores)
            throw vb::Error(vb::errObjectNotSet);
        for (const kv::Variant& v : *p_colErrores) {
            const auto item = v.toObjectAs<Collection>();
            if (!item)
                throw vb::Error(vb::errTypeMismatch);
            while (item->count() < 3)
                item->add(QString());
            if (!booAgregarError(p_strClaveGrupo, vb::CStr(item->item(1)), vb::CStr(item->item(2)),
                                 vb::CStr(item->item(3))))
                return;
        }
    });
}

// Pruning gives the result of repeated passes (each removing the groups without children and
// without errors) in one post-order walk: a group goes in the pass after its last child goes.
// A group whose parent cannot be found fails its unlinking; no pass after that one runs.
void clsArbolErrores::EliminarNodosVacios(forms::clsGesMSG* p_objGesMensajes)
{
    F_AVANCE avance;
    avance.setStrCancelar(mensaje(p_objGesMensajes, "M_CANCELAR"));
    avance.setStrTitulo(mensaje(p_objGesMensajes, "M_GENERANDO_INFORME"));
    avance.lngIncremento = 1;
    avance.lngMaximo = 100000;
    avance.lngMinimo = 1;
    avance.booAutoReverse = true;
    avance.Mostrar();
    const QString espere = mensaje(p_objGesMensajes, "M_ESPERE");

    vb::Trap trap(QStringLiteral("Eliminar Nodos Vacios"));
    trap.step([&] {
        const Collection& lista = *colErrores;
        const int n = lista.count();
        // Pass in which each group goes: 0 = stays.
        std::vector<int> pasada(static_cast<std::size_t>(n) + 1, 0);
        std::vector<char> estado(static_cast<std::size_t>(n) + 1, 0); // 0 new, 1 open, 2 done
        std::vector<clsGrupoErroresPtr> grupos(static_cast<std::size_t>(n) + 1);
        // Keys are looked up as written first (groups and their links hold the same upper-case
        // keys); only a key that differs in case needs the case-folded index, made on first use.
        QHash<QString, int> posicion;
        posicion.reserve(n);
        for (int i = 1; i <= n; ++i) {
            grupos[i] = grupo(lista, i);
            posicion.insert(lista.keyAt(i), i);
        }
        QHash<QString, int> plegada;

        // Position of a key, or 0 when the key names no group.
        auto hijo = [&](const QString& clave) {
            if (const auto it = posicion.constFind(clave); it != posicion.cend())
                return it.value();
            if (plegada.isEmpty()) {
                plegada.reserve(n);
                for (int i = 1; i <= n; ++i)
                    plegada.insert(lista.keyAt(i).toCaseFolded(), i);
            }
            return plegada.value(clave.toCaseFolded(), 0);
        };

        // Children's and parents' positions, each key looked up once: the children of group g
        // are hijos[primero[g] .. primero[g + 1]).
        std::vector<int> primero(static_cast<std::size_t>(n) + 2, 0);
        std::vector<int> hijos;
        std::vector<int> padres(static_cast<std::size_t>(n) + 1, 0);
        for (int g = 1; g <= n; ++g) {
            primero[g] = static_cast<int>(hijos.size());
            for (const kv::Variant& c : *grupos[g]->colHijos)
                hijos.push_back(hijo(c.toString()));
            if (!grupos[g]->strClavePadre.isEmpty())
                padres[g] = hijo(grupos[g]->strClavePadre);
        }
        primero[n + 1] = static_cast<int>(hijos.size());

        for (int raiz = 1; raiz <= n; ++raiz) {
            if (estado[raiz])
                continue;
            std::vector<std::pair<int, int>> pila{{raiz, primero[raiz]}}; // group, next child
            estado[raiz] = 1;
            while (!pila.empty()) {
                auto& [g, siguiente] = pila.back();
                if (siguiente < primero[g + 1]) {
                    const int h = hijos[siguiente++];
                    if (h > 0 && estado[h] == 0) {
                        estado[h] = 1;
                        pila.push_back({h, primero[h]});
                    }
                    continue;
                }
                // All children walked: the group goes one pass after its last child, unless it
                // has errors, a child that stays, a key naming no group, or a loop of keys.
                int p = 1;
                bool sigue = !grupos[g]->colErrores->isEmpty();
                for (int k = primero[g]; !sigue && k < primero[g + 1]; ++k) {
                    const int h = hijos[k];
                    if (h == 0 || estado[h] != 2 || pasada[h] == 0)
                        sigue = true;
                    else
                        p = std::max(p, pasada[h] + 1);
                }
                pasada[g] = sigue ? 0 : p;
                estado[g] = 2;
                avance.Avanzar(espere);
                pila.pop_back();
            }
        }

        // The first pass whose unlinking fails is the last one.
        int ultima = INT32_MAX;
        for (int i = 1; i <= n; ++i) {
            if (pasada[i] > 0 && !grupos[i]->strClavePadre.isEmpty() && padres[i] == 0)
                ultima = std::min(ultima, pasada[i]);
        }
        auto quitado = [&](int i) { return pasada[i] > 0 && pasada[i] <= ultima; };

        // Unlink the removed groups from the parents that stay; report the parents not found.
        // Each parent's child list loses the marked children in one sweep, rather than one
        // keyed removal at a time; a child key it does not hold (or no longer holds)
        // fails as a single removal would, in the same order.
        std::vector<std::vector<char>> marcados(static_cast<std::size_t>(n) + 1);
        std::vector<int> conMarcas;
        for (int i = 1; i <= n; ++i) {
            if (!quitado(i))
                continue;
            const clsGrupoErrores* grp = grupos[i].get();
            if (grp->strClavePadre.isEmpty())
                continue;
            const int padre = padres[i];
            if (padre == 0) {
                trap.step([&] { throw vb::Error(5, vb::errorDescription(5)); });
                continue;
            }
            if (!quitado(padre)) {
                Collection& delPadre = *grupos[padre]->colHijos;
                const int pos = delPadre.indexOf(vb::UCase(vb::Trim(grp->strClave)));
                std::vector<char>& marcas = marcados[padre];
                if (pos == 0) {
                    grupos[padre]->EliminarHijo(grp->strClave);
                } else {
                    if (marcas.empty()) {
                        marcas.assign(static_cast<std::size_t>(delPadre.count()) + 1, 0);
                        conMarcas.push_back(padre);
                    }
                    if (marcas[pos])
                        vb::Trap(QStringLiteral("Eliminar Hijo")).step([] { throw vb::Error(vb::errInvalidCall); });
                    marcas[pos] = 1;
                }
            }
            avance.Avanzar(espere);
        }
        for (const int padre : conMarcas)
            grupos[padre]->colHijos->removeMarked(marcados[padre]);

        // Keep the others in their order, in the same list object.
        std::vector<char> fuera(static_cast<std::size_t>(n) + 1, 0);
        for (int i = 1; i <= n; ++i)
            fuera[i] = quitado(i) ? 1 : 0;
        colErrores->removeMarked(fuera);
    });
    avance.Descargar(false);
}

void clsArbolErrores::MostrarVentana(forms::clsGesMSG* p_objGesMensajes, bool p_booEliminarNodosVacios)
{
    if (colErrores->isEmpty())
        return;
    if (p_booEliminarNodosVacios) {
        platform::setBusyPointer(true);
        EliminarNodosVacios(p_objGesMensajes);
        platform::setBusyPointer(false);
    }
    try {
        F_ARBOL_ERRORES ventana;
        ventana.objGestorMensajes = p_objGesMensajes;
        ventana.colErrores = colErrores;
        ventana.setStrModelo(m_strModelo);
        fnMostrarModal(ventana);
    } catch (...) {
        // The window's failures do not reach the caller.
    }
}

} // namespace gpre
