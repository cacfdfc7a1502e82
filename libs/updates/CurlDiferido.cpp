// The libcurl entry points the program uses, loading libcurl at the first call rather than when the
// program starts: libcurl and the libraries it needs (TLS, Kerberos, LDAP, SSH...) are a large share
// of what the dynamic loader does at every start, and only downloads and the FTP viewer use them.
// Callers include <curl/curl.h> as usual and link this in place of libcurl. When libcurl cannot be
// loaded, every call fails as libcurl reports a failed start (CURLE_FAILED_INIT, or no handle).
#include "CargaDiferida.h"

#include <curl/curl.h>

#include <cstdarg>

namespace {

constexpr const char* kCurl = "libcurl.so.4";

// The one value after the option: a long, a curl_off_t, a data or a function pointer, all passed
// alike on this platform, so it is handed on as it came.
void* valorVariable(va_list& args)
{
    return va_arg(args, void*);
}

} // namespace

// The names are in parentheses so that curl's type-checking macros of the same names leave them be.
extern "C" {

CURLcode(curl_global_init)(long flags) { KV_LLAMADA_DIFERIDA(kCurl, curl_global_init, CURLE_FAILED_INIT, flags); }

CURL*(curl_easy_init)() { KV_LLAMADA_DIFERIDA(kCurl, curl_easy_init, nullptr); }

// curl_easy_setopt and curl_easy_getinfo must keep curl's own prototypes, whose last named parameter
// is an enumeration, a type that default argument promotion widens: clang warns that va_start after
// it is undefined by the standard. Both compilers implement va_start as a builtin that finds the
// variable arguments from the calling convention, not from that parameter's address, so it is
// sound here; the warning is silenced for these two definitions only.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wvarargs"
#endif

CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...)
{
    va_list args;
    va_start(args, option);
    void* valor = valorVariable(args);
    va_end(args);
    KV_LLAMADA_DIFERIDA(kCurl, curl_easy_setopt, CURLE_FAILED_INIT, curl, option, valor);
}

CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...)
{
    va_list args;
    va_start(args, info);
    void* destino = valorVariable(args);
    va_end(args);
    KV_LLAMADA_DIFERIDA(kCurl, curl_easy_getinfo, CURLE_FAILED_INIT, curl, info, destino);
}

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

CURLcode(curl_easy_perform)(CURL* curl) { KV_LLAMADA_DIFERIDA(kCurl, curl_easy_perform, CURLE_FAILED_INIT, curl); }

void(curl_easy_cleanup)(CURL* curl) { KV_LLAMADA_DIFERIDA_SIN_VALOR(kCurl, curl_easy_cleanup, curl); }

const char*(curl_easy_strerror)(CURLcode codigo)
{
    KV_LLAMADA_DIFERIDA(kCurl, curl_easy_strerror, "libcurl is not available", codigo);
}

CURLM*(curl_multi_init)() { KV_LLAMADA_DIFERIDA(kCurl, curl_multi_init, nullptr); }

CURLMcode(curl_multi_add_handle)(CURLM* multi, CURL* curl)
{
    KV_LLAMADA_DIFERIDA(kCurl, curl_multi_add_handle, CURLM_INTERNAL_ERROR, multi, curl);
}

CURLMcode(curl_multi_remove_handle)(CURLM* multi, CURL* curl)
{
    KV_LLAMADA_DIFERIDA(kCurl, curl_multi_remove_handle, CURLM_INTERNAL_ERROR, multi, curl);
}

CURLMcode(curl_multi_perform)(CURLM* multi, int* activos)
{
    KV_LLAMADA_DIFERIDA(kCurl, curl_multi_perform, CURLM_INTERNAL_ERROR, multi, activos);
}

CURLMsg*(curl_multi_info_read)(CURLM* multi, int* quedan)
{
    KV_LLAMADA_DIFERIDA(kCurl, curl_multi_info_read, nullptr, multi, quedan);
}

CURLMcode(curl_multi_cleanup)(CURLM* multi) { KV_LLAMADA_DIFERIDA(kCurl, curl_multi_cleanup, CURLM_INTERNAL_ERROR, multi); }

curl_slist*(curl_slist_append)(curl_slist* lista, const char* texto)
{
    KV_LLAMADA_DIFERIDA(kCurl, curl_slist_append, nullptr, lista, texto);
}

void(curl_slist_free_all)(curl_slist* lista) { KV_LLAMADA_DIFERIDA_SIN_VALOR(kCurl, curl_slist_free_all, lista); }

} // extern "C"
