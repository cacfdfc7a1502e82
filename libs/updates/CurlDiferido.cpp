// The libcurl entry points the program uses, loading libcurl at the first call rather than when the
// program starts: libcurl and the libraries it needs (TLS, Kerberos, LDAP, SSH...) are a large share
// of what the dynamic loader does at every start, and only downloads and the FTP viewer use them.
// Callers include <curl/curl.h> as usual and link this in place of libcurl. When libcurl cannot be
// loaded, every call fails as libcurl reports a failed start (CURLE_FAILED_INIT, or no handle).
#include "CargaDiferida.h"

#include <curl/curl.h>

#include <cstdarg>

namespace {

struct CurlCargado {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
};

template <class F>
void resolver(void* biblioteca, const char* nombre, F& funcion)
{
    funcion = gdll::diferida::funcion<F>(biblioteca, nombre);
}

// Loaded once, on the first call from any thread.
const CurlCargado& curlCargado()
{
    static const CurlCargado c = [] {
        CurlCargado r;
        void* b = gdll::diferida::biblioteca("libcurl.so.4");
        if (!b)
            return r;
        resolver(b, "curl_global_init", r.globalInit);
        resolver(b, "curl_easy_init", r.easyInit);
        resolver(b, "curl_easy_setopt", r.easySetopt);
        resolver(b, "curl_easy_getinfo", r.easyGetinfo);
        resolver(b, "curl_easy_perform", r.easyPerform);
        resolver(b, "curl_easy_cleanup", r.easyCleanup);
        resolver(b, "curl_easy_strerror", r.easyStrerror);
        resolver(b, "curl_multi_init", r.multiInit);
        resolver(b, "curl_multi_add_handle", r.multiAddHandle);
        resolver(b, "curl_multi_remove_handle", r.multiRemoveHandle);
        resolver(b, "curl_multi_perform", r.multiPerform);
        resolver(b, "curl_multi_info_read", r.multiInfoRead);
        resolver(b, "curl_multi_cleanup", r.multiCleanup);
        resolver(b, "curl_slist_append", r.slistAppend);
        resolver(b, "curl_slist_free_all", r.slistFreeAll);
        return r;
    }();
    return c;
}

// The one value after the option: a long, a curl_off_t, a data or a function pointer, all passed
// alike on this platform, so it is handed on as it came.
void* valorVariable(va_list& args)
{
    return va_arg(args, void*);
}

} // namespace

// The names are in parentheses so that curl's type-checking macros of the same names leave them be.
extern "C" {

CURLcode(curl_global_init)(long flags)
{
    const auto f = curlCargado().globalInit;
    return f ? f(flags) : CURLE_FAILED_INIT;
}

CURL*(curl_easy_init)()
{
    const auto f = curlCargado().easyInit;
    return f ? f() : nullptr;
}

CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...)
{
    va_list args;
    va_start(args, option);
    void* valor = valorVariable(args);
    va_end(args);
    const auto f = curlCargado().easySetopt;
    return f ? f(curl, option, valor) : CURLE_FAILED_INIT;
}

CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...)
{
    va_list args;
    va_start(args, info);
    void* destino = valorVariable(args);
    va_end(args);
    const auto f = curlCargado().easyGetinfo;
    return f ? f(curl, info, destino) : CURLE_FAILED_INIT;
}

CURLcode(curl_easy_perform)(CURL* curl)
{
    const auto f = curlCargado().easyPerform;
    return f ? f(curl) : CURLE_FAILED_INIT;
}

void(curl_easy_cleanup)(CURL* curl)
{
    if (const auto f = curlCargado().easyCleanup)
        f(curl);
}

const char*(curl_easy_strerror)(CURLcode codigo)
{
    const auto f = curlCargado().easyStrerror;
    return f ? f(codigo) : "libcurl is not available";
}

CURLM*(curl_multi_init)()
{
    const auto f = curlCargado().multiInit;
    return f ? f() : nullptr;
}

CURLMcode(curl_multi_add_handle)(CURLM* multi, CURL* curl)
{
    const auto f = curlCargado().multiAddHandle;
    return f ? f(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode(curl_multi_remove_handle)(CURLM* multi, CURL* curl)
{
    const auto f = curlCargado().multiRemoveHandle;
    return f ? f(multi, curl) : CURLM_INTERNAL_ERROR;
}

CURLMcode(curl_multi_perform)(CURLM* multi, int* activos)
{
    const auto f = curlCargado().multiPerform;
    return f ? f(multi, activos) : CURLM_INTERNAL_ERROR;
}

CURLMsg*(curl_multi_info_read)(CURLM* multi, int* quedan)
{
    const auto f = curlCargado().multiInfoRead;
    return f ? f(multi, quedan) : nullptr;
}

CURLMcode(curl_multi_cleanup)(CURLM* multi)
{
    const auto f = curlCargado().multiCleanup;
    return f ? f(multi) : CURLM_INTERNAL_ERROR;
}

curl_slist*(curl_slist_append)(curl_slist* lista, const char* texto)
{
    const auto f = curlCargado().slistAppend;
    return f ? f(lista, texto) : nullptr;
}

void(curl_slist_free_all)(curl_slist* lista)
{
    if (const auto f = curlCargado().slistFreeAll)
        f(lista);
}

} // extern "C"
