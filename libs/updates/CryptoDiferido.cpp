// The crypto library's entry points that package signatures use, loading it at the first call, when
// a package is signed or checked, not at program start. Without it every call fails as the library
// reports a failure (no object, 0).
#include "CargaDiferida.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {
constexpr const char* kCrypto = "libcrypto.so.3";
}

// The names are in parentheses so that no macro of the same name can touch them.
extern "C" {

BIO*(BIO_new_mem_buf)(const void* datos, int largo)
{
    KV_LLAMADA_DIFERIDA(kCrypto, BIO_new_mem_buf, nullptr, datos, largo);
}

int(BIO_free)(BIO* b) { KV_LLAMADA_DIFERIDA(kCrypto, BIO_free, 0, b); }

BIO*(BIO_new)(const BIO_METHOD* tipo) { KV_LLAMADA_DIFERIDA(kCrypto, BIO_new, nullptr, tipo); }

const BIO_METHOD*(BIO_s_mem)() { KV_LLAMADA_DIFERIDA(kCrypto, BIO_s_mem, nullptr); }

long(BIO_ctrl)(BIO* b, int orden, long largo, void* dato)
{
    KV_LLAMADA_DIFERIDA(kCrypto, BIO_ctrl, 0L, b, orden, largo, dato);
}

int(PEM_write_bio_PrivateKey)(BIO* b, const EVP_PKEY* k, const EVP_CIPHER* cifrado, const unsigned char* clave,
    int largo, pem_password_cb* cb, void* u)
{
    KV_LLAMADA_DIFERIDA(kCrypto, PEM_write_bio_PrivateKey, 0, b, k, cifrado, clave, largo, cb, u);
}

int(PEM_write_bio_PUBKEY)(BIO* b, const EVP_PKEY* k) { KV_LLAMADA_DIFERIDA(kCrypto, PEM_write_bio_PUBKEY, 0, b, k); }

EVP_PKEY_CTX*(EVP_PKEY_CTX_new_id)(int id, ENGINE* e)
{
    KV_LLAMADA_DIFERIDA(kCrypto, EVP_PKEY_CTX_new_id, nullptr, id, e);
}

void(EVP_PKEY_CTX_free)(EVP_PKEY_CTX* c) { KV_LLAMADA_DIFERIDA_SIN_VALOR(kCrypto, EVP_PKEY_CTX_free, c); }

int(EVP_PKEY_keygen_init)(EVP_PKEY_CTX* c) { KV_LLAMADA_DIFERIDA(kCrypto, EVP_PKEY_keygen_init, 0, c); }

int(EVP_PKEY_keygen)(EVP_PKEY_CTX* c, EVP_PKEY** k) { KV_LLAMADA_DIFERIDA(kCrypto, EVP_PKEY_keygen, 0, c, k); }

EVP_PKEY*(PEM_read_bio_PrivateKey)(BIO* b, EVP_PKEY** x, pem_password_cb* cb, void* u)
{
    KV_LLAMADA_DIFERIDA(kCrypto, PEM_read_bio_PrivateKey, nullptr, b, x, cb, u);
}

EVP_PKEY*(PEM_read_bio_PUBKEY)(BIO* b, EVP_PKEY** x, pem_password_cb* cb, void* u)
{
    KV_LLAMADA_DIFERIDA(kCrypto, PEM_read_bio_PUBKEY, nullptr, b, x, cb, u);
}

int(EVP_PKEY_get_id)(const EVP_PKEY* k) { KV_LLAMADA_DIFERIDA(kCrypto, EVP_PKEY_get_id, EVP_PKEY_NONE, k); }

void(EVP_PKEY_free)(EVP_PKEY* k) { KV_LLAMADA_DIFERIDA_SIN_VALOR(kCrypto, EVP_PKEY_free, k); }

// EVP_MD_CTX_new and EVP_MD_CTX_free are with the digest's entry points (ResumenSha256.cpp).

int(EVP_DigestSignInit)(EVP_MD_CTX* c, EVP_PKEY_CTX** pc, const EVP_MD* md, ENGINE* e, EVP_PKEY* k)
{
    KV_LLAMADA_DIFERIDA(kCrypto, EVP_DigestSignInit, 0, c, pc, md, e, k);
}

int(EVP_DigestSign)(EVP_MD_CTX* c, unsigned char* firma, size_t* largo, const unsigned char* datos, size_t n)
{
    KV_LLAMADA_DIFERIDA(kCrypto, EVP_DigestSign, 0, c, firma, largo, datos, n);
}

int(EVP_DigestVerifyInit)(EVP_MD_CTX* c, EVP_PKEY_CTX** pc, const EVP_MD* md, ENGINE* e, EVP_PKEY* k)
{
    KV_LLAMADA_DIFERIDA(kCrypto, EVP_DigestVerifyInit, 0, c, pc, md, e, k);
}

int(EVP_DigestVerify)(EVP_MD_CTX* c, const unsigned char* firma, size_t largo, const unsigned char* datos, size_t n)
{
    KV_LLAMADA_DIFERIDA(kCrypto, EVP_DigestVerify, 0, c, firma, largo, datos, n);
}

} // extern "C"
