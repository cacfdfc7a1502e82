// Error tree: 1,000 / 10,000 / 100,000 groups (filers with their declared parties, one party in
// three with an error) added, counted and pruned, next to the same work on plain containers. Each
// size runs in a fresh process: the tree's first run is cold, its second warm; the baseline last.
#include "clsArbolErrores.h"
#include "platform/MsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "../support/CasosAislados.h"

namespace {

// Phase times in milliseconds, plus two results, errores and quedan, that let main compare the
// tree with the baseline: the time ratios mean something only if both did the same work.
struct Tiempos {
    double agregar = 0, contar = 0, podar = 0;
    long long errores = 0;
    int quedan = 0;
};

// Children per root: indexes divisible by 100 are roots and the 99 after each are its children, so
// 1,000 groups make 10 roots with 990 children.
constexpr int kHijos = 99;

Tiempos arbol(int grupos)
{
    Tiempos t;
    gpre::clsArbolErrores a;
    // At most one error is added per group, so the number of errors stays below this value.
    a.lngNumeroMaximoErrores = grupos;
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < grupos; ++i) {
        const bool raiz = i % (kHijos + 1) == 0;
        // Rounds down to the root's index: i = 257 gives 257 - 57 = 200, parent K_200. Ascending
        // order means a parent is added before its children.
        const int padre = i - i % (kHijos + 1);
        const QString clave = QStringLiteral("K_%1").arg(i);
        a.AgregarGrupo(QStringLiteral("Grupo %1").arg(i), clave, raiz ? QString() : QStringLiteral("K_%1").arg(padre),
                       false, raiz ? QStringLiteral("GRUPO") : QStringLiteral("INFORMATIVO"));
        // Any 99 consecutive indexes hold 33 multiples of 3, so every full family gets 33 errors;
        // roots such as 0 or 300 are skipped.
        if (!raiz && i % 3 == 0)
            (void)a.booAgregarError(clave, QStringLiteral("Error"), QStringLiteral("NIF"), QStringLiteral("X"));
    }
    t.agregar = reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    // Visits the roots only; each one is asked for its count with the whole collection passed in,
    // to match the baseline's sum of a root and its children.
    for (int i = 0; i < grupos; i += kHijos + 1)
        t.errores += a.colErrores->item(QStringLiteral("K_%1").arg(i)).toObjectAs<gpre::clsGrupoErrores>()->lngNumeroErrores(*a.colErrores);
    t.contar = reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    a.EliminarNodosVacios(nullptr);
    t.podar = reloj.nsecsElapsed() / 1e6;
    t.quedan = a.colErrores->count();
    return t;
}

// The same work on a hash map of plain structures.
Tiempos base(int grupos)
{
    // Links are keys into the map, and pruning sets fuera instead of erasing, so lookups by key
    // stay valid throughout.
    struct G {
        std::string padre;
        std::vector<std::string> hijos;
        int errores = 0;
        bool fuera = false;
    };
    Tiempos t;
    std::unordered_map<std::string, G> mapa;
    std::vector<std::string> orden;
    QElapsedTimer reloj;
    reloj.start();
    for (int i = 0; i < grupos; ++i) {
        const bool raiz = i % (kHijos + 1) == 0;
        const std::string clave = "K_" + std::to_string(i);
        G g;
        if (!raiz)
            g.padre = "K_" + std::to_string(i - i % (kHijos + 1));
        if (!raiz && i % 3 == 0)
            g.errores = 1;
        mapa.emplace(clave, g);
        orden.push_back(clave);
        // The map holds a copy of g, so the child is linked through the map. The parent has a
        // lower index and is already there.
        if (!raiz)
            mapa[g.padre].hijos.push_back(clave);
    }
    t.agregar = reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    for (int i = 0; i < grupos; i += kHijos + 1) {
        const G& r = mapa["K_" + std::to_string(i)];
        t.errores += r.errores;
        for (const auto& h : r.hijos)
            t.errores += mapa[h].errores;
    }
    t.contar = reloj.nsecsElapsed() / 1e6;
    reloj.restart();
    // First pass: drops children without errors. It must precede the root pass, which reads their
    // fuera marks.
    for (const auto& k : orden) {
        G& g = mapa[k];
        if (!g.padre.empty() && g.errores == 0 && g.hijos.empty())
            g.fuera = true;
    }
    for (const auto& k : orden) {
        G& g = mapa[k];
        if (g.padre.empty()) {
            // A root stays if it has an error itself or at least one child is still in.
            bool alguno = g.errores > 0;
            for (const auto& h : g.hijos)
                alguno = alguno || !mapa[h].fuera;
            g.fuera = !alguno;
        }
    }
    for (const auto& k : orden)
        t.quedan += mapa[k].fuera ? 0 : 1;
    t.podar = reloj.nsecsElapsed() / 1e6;
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    // Must run before QApplication is constructed, which picks the platform plugin; a value set by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kvbench::casosAislados(
        argc, argv, {QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("100000")},
        "groups   run            add ms     count ms     prune ms       kept", [](const QString& caso) {
            platform::ScopedMessageBoxRecorder boxes;
            const int n = caso.toInt();
            const Tiempos frio = arbol(n);
            const Tiempos caliente = arbol(n);
            const Tiempos b = base(n);
            const auto fila = [n](const char* que, const Tiempos& t) {
                std::printf("%-8d %-10s %12.1f %12.1f %12.1f %10d\n", n, que, t.agregar, t.contar, t.podar, t.quedan);
            };
            fila("tree cold", frio);
            fila("tree warm", caliente);
            fila("raw", b);
            // Tree time over baseline time for each phase: 3.0 means the tree took three times as
            // long.
            for (const auto& [que, t] : {std::pair{"cold x", frio}, {"warm x", caliente}})
                std::printf("%-8d %-10s %12.1f %12.1f %12.1f\n", n, que, t.agregar / b.agregar, t.contar / b.contar,
                            t.podar / b.podar);
            // For 1,000 groups both sides should give 330 errors and 340 kept, the 330 children
            // with errors plus 10 roots.
            if (frio.errores != b.errores || frio.quedan != b.quedan)
                std::printf("MISMATCH errors %lld/%lld kept %d/%d\n", frio.errores, b.errores, frio.quedan, b.quedan);
            return 0;
        });
}
