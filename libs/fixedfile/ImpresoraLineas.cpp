// The engine's printer of line lists.
#include "ImpresoraLineas.h"

#include "ClsCampo.h"

#include "core/Error.h"

namespace gfic {

namespace {

// Keeps one shared printer for the program in a function-local static, created on first use, and
// prints line lists through it; a program must install a printer before printing.
std::shared_ptr<ImpresoraLineas>& instalada()
{
    static std::shared_ptr<ImpresoraLineas> impresora;
    return impresora;
}

ImpresoraLineas& requerida()
{
    auto& p = instalada();
    if (!p)
        throw vb::Error(482, QStringLiteral("Error de impresora"));
    return *p;
}

} // namespace

std::shared_ptr<ImpresoraLineas> setImpresoraLineas(std::shared_ptr<ImpresoraLineas> impresora)
{
    auto anterior = instalada();
    instalada() = std::move(impresora);
    return anterior;
}

std::shared_ptr<ImpresoraLineas> impresoraLineas()
{
    return instalada();
}

bool booImprimirLineas(const kv::Collection& lineas, bool finalizar, const QString& titulo)
{
    vb::Trap trap(titulo);
    for (const kv::Variant& linea : lineas) {
        // Each call is its own step, so a font failure does not stop the text from printing.
        // Without a printer, two lines and finalizar give seven failed steps.
        trap.step([&] { requerida().setFontName(QStringLiteral("Courier New")); });
        trap.step([&] { requerida().setFontSize(8); });
        trap.step([&] { requerida().Print(textoValor(linea)); });
    }
    if (finalizar)
        trap.step([&] { requerida().EndDoc(); });
    return trap.ok();
}

} // namespace gfic
