// libzip's entry points the program uses, loading libzip (and the crypto library it needs) at the
// first call, when a package or an official document is packed or unpacked, not at program start.
// Without libzip every call fails as libzip reports a failure (no archive, -1, no source).
#include "CargaDiferida.h"
#include "clsCompresorZip.h"

#include <zip.h>

namespace {
constexpr const char* kZip = "libzip.so.4";
}

void gdll::clsCompresorZip::CargarBiblioteca()
{
    (void)gdll::diferida::biblioteca(kZip);
}

// The names are in parentheses so that no macro of the same name can touch them.
extern "C" {

zip_t*(zip_open)(const char* ruta, int opciones, int* error)
{
    static const auto real
        = gdll::diferida::funcion<decltype(&::zip_open)>(gdll::diferida::biblioteca(kZip), "zip_open");
    if (real)
        return real(ruta, opciones, error);
    if (error)
        *error = ZIP_ER_INTERNAL;
    return nullptr;
}

int(zip_close)(zip_t* z) { KV_LLAMADA_DIFERIDA(kZip, zip_close, -1, z); }

void(zip_discard)(zip_t* z) { KV_LLAMADA_DIFERIDA_SIN_VALOR(kZip, zip_discard, z); }

int(zip_fclose)(zip_file_t* f) { KV_LLAMADA_DIFERIDA(kZip, zip_fclose, -1, f); }

zip_int64_t(zip_file_add)(zip_t* z, const char* nombre, zip_source_t* fuente, zip_flags_t opciones)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_file_add, -1, z, nombre, fuente, opciones);
}

int(zip_encryption_method_supported)(zip_uint16_t metodo, int cifrar)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_encryption_method_supported, 0, metodo, cifrar);
}

int(zip_file_get_external_attributes)(zip_t* z, zip_uint64_t i, zip_flags_t opciones, zip_uint8_t* sistema,
                                      zip_uint32_t* atributos)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_file_get_external_attributes, -1, z, i, opciones, sistema, atributos);
}

int(zip_file_set_encryption)(zip_t* z, zip_uint64_t i, zip_uint16_t metodo, const char* clave)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_file_set_encryption, -1, z, i, metodo, clave);
}

zip_file_t*(zip_fopen_index)(zip_t* z, zip_uint64_t i, zip_flags_t opciones)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_fopen_index, nullptr, z, i, opciones);
}

zip_int64_t(zip_fread)(zip_file_t* f, void* destino, zip_uint64_t n)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_fread, -1, f, destino, n);
}

zip_int64_t(zip_get_num_entries)(zip_t* z, zip_flags_t opciones)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_get_num_entries, -1, z, opciones);
}

int(zip_set_default_password)(zip_t* z, const char* clave)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_set_default_password, -1, z, clave);
}

int(zip_set_file_compression)(zip_t* z, zip_uint64_t i, zip_int32_t metodo, zip_uint32_t nivel)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_set_file_compression, -1, z, i, metodo, nivel);
}

zip_source_t*(zip_source_buffer_fragment)(zip_t* z, const zip_buffer_fragment_t* trozos, zip_uint64_t n, int liberar)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_source_buffer_fragment, nullptr, z, trozos, n, liberar);
}

zip_source_t*(zip_source_function)(zip_t* z, zip_source_callback llamada, void* datos)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_source_function, nullptr, z, llamada, datos);
}

zip_source_t*(zip_source_file)(zip_t* z, const char* ruta, zip_uint64_t inicio, zip_int64_t largo)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_source_file, nullptr, z, ruta, inicio, largo);
}

void(zip_source_free)(zip_source_t* fuente) { KV_LLAMADA_DIFERIDA_SIN_VALOR(kZip, zip_source_free, fuente); }

int(zip_stat_index)(zip_t* z, zip_uint64_t i, zip_flags_t opciones, zip_stat_t* datos)
{
    KV_LLAMADA_DIFERIDA(kZip, zip_stat_index, -1, z, i, opciones, datos);
}

void(zip_stat_init)(zip_stat_t* datos) { KV_LLAMADA_DIFERIDA_SIN_VALOR(kZip, zip_stat_init, datos); }

} // extern "C"
