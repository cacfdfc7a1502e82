// Shared libraries loaded at the first call of one of their functions rather than by the dynamic
// loader at every program start: a few files define, under the library's own names, the entry
// points the program uses, each of which loads the library and its own entry point once.
#pragma once

#include <dlfcn.h>

namespace gdll::diferida {

// The library by its file name (loaded once per process; later calls find it loaded); null when it
// cannot be loaded.
inline void* biblioteca(const char* soname)
{
    return dlopen(soname, RTLD_NOW | RTLD_LOCAL);
}

// The library's own entry point of that name, as the declared type; null without it.
template <class F>
F funcion(void* lib, const char* nombre)
{
    return lib ? reinterpret_cast<F>(dlsym(lib, nombre)) : nullptr;
}

} // namespace gdll::diferida

// The body of a deferred entry point: the library's own function, found at the first call, is
// called with the arguments; without it the call gives the failure value.
#define KV_LLAMADA_DIFERIDA(soname, nombre, fallo, ...)                                                  \
    static const auto real                                                                               \
        = gdll::diferida::funcion<decltype(&::nombre)>(gdll::diferida::biblioteca(soname), #nombre);     \
    return real ? real(__VA_ARGS__) : (fallo)

#define KV_LLAMADA_DIFERIDA_SIN_VALOR(soname, nombre, ...)                                               \
    static const auto real                                                                               \
        = gdll::diferida::funcion<decltype(&::nombre)>(gdll::diferida::biblioteca(soname), #nombre);     \
    if (real)                                                                                            \
        real(__VA_ARGS__)
