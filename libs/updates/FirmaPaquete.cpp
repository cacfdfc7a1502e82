/*
 * Signs and checks files with Ed25519 over the 32 raw bytes of their SHA-256 digest, not over the
 * file's own contents. Both directions hash the file first, read a PEM key through an in-memory
 * OpenSSL stream and finish with a one-shot sign or verify call. The checking key comes from a
 * single replaceable slot that falls back to the compiled key. Failures, including a crypto
 * library that cannot be loaded, end in false or an empty result.
 */
#include "FirmaPaquete.h"

#include "KUN_FIC.h"
#include "ResumenSha256.h"
#include "core/Error.h"

#include <QFile>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace gdll {

namespace {

// A key put in place of the compiled one (empty: none).
QByteArray& claveSustituta()
{
    // Made at the first call and kept for the rest of the run; the setter writes through the
    // returned reference to the very object that claveActual reads.
    static QByteArray clave;
    return clave;
}

QByteArray claveActual()
{
    const QByteArray& sustituta = claveSustituta();
    return sustituta.isEmpty() ? clavePublicaCompilada() : sustituta;
}

struct LiberarClave {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct LiberarBio {
    void operator()(BIO* b) const { BIO_free(b); }
};
struct LiberarCtx {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct LiberarCtxClave {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};

// The PEM text a memory stream holds.
QByteArray textoBio(BIO* b)
{
    char* datos = nullptr;
    // The pointer is into the stream's own buffer, so the bytes are copied out before the caller
    // frees the stream.
    const long n = BIO_get_mem_data(b, &datos);
    return n > 0 && datos ? QByteArray(datos, int(n)) : QByteArray();
}

std::unique_ptr<EVP_PKEY, LiberarClave> leerClave(const QByteArray& pem, bool privada)
{
    // The stream reads the PEM in place without copying it, so pem must outlive bio; it does, even
    // when the caller passes a temporary.
    std::unique_ptr<BIO, LiberarBio> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    EVP_PKEY* k = privada ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                          : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    // A well-formed key of another type, such as RSA, is refused. It has no owner yet, hence the
    // free by hand.
    if (k && EVP_PKEY_get_id(k) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(k);
        return nullptr;
    }
    return std::unique_ptr<EVP_PKEY, LiberarClave>(k);
}

} // namespace

QByteArray sha256Fichero(const QString& p_strFichero)
{
    try {
        return ResumenSha256::deFichero(p_strFichero);
    } catch (const vb::Error&) {
        return {};
    }
}

bool booFirmaValida(const QString& p_strFichero, const QString& p_strFirmaBase64)
{
    // Stray characters inside the text make the decoding fail instead of being skipped. A 64-byte
    // signature takes 88 characters with its padding.
    const QByteArray firma
        = QByteArray::fromBase64(p_strFirmaBase64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (firma.size() != 64)
        return false;
    const QByteArray resumen = sha256Fichero(p_strFichero);
    if (resumen.size() != 32)
        return false;
    auto clave = leerClave(claveActual(), false);
    std::unique_ptr<EVP_MD_CTX, LiberarCtx> ctx(EVP_MD_CTX_new());
    // The digest argument is null because Ed25519 does its own hashing; OpenSSL then accepts only
    // the one-shot call below, where 1 alone means valid and negative values are errors.
    if (!clave || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, clave.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(firma.constData()), size_t(firma.size()),
               reinterpret_cast<const unsigned char*>(resumen.constData()), size_t(resumen.size()))
        == 1;
}

QString strFirmar(const QString& p_strFichero, const QByteArray& p_clavePrivadaPem)
{
    const QByteArray resumen = sha256Fichero(p_strFichero);
    auto clave = leerClave(p_clavePrivadaPem, true);
    std::unique_ptr<EVP_MD_CTX, LiberarCtx> ctx(EVP_MD_CTX_new());
    if (resumen.size() != 32 || !clave || !ctx
        || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, clave.get()) != 1)
        return {};
    unsigned char firma[64];
    size_t largo = sizeof firma;
    if (EVP_DigestSign(ctx.get(), firma, &largo, reinterpret_cast<const unsigned char*>(resumen.constData()),
            size_t(resumen.size()))
        != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(firma), int(largo)).toBase64());
}

bool booGenerarParClaves(QByteArray& p_privadaPem, QByteArray& p_publicaPem)
{
    // Cleared first so that an early return leaves no earlier key in either.
    p_privadaPem.clear();
    p_publicaPem.clear();
    std::unique_ptr<EVP_PKEY_CTX, LiberarCtxClave> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
    EVP_PKEY* k = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &k) != 1 || !k)
        return false;
    std::unique_ptr<EVP_PKEY, LiberarClave> clave(k);
    std::unique_ptr<BIO, LiberarBio> privada(BIO_new(BIO_s_mem()));
    std::unique_ptr<BIO, LiberarBio> publica(BIO_new(BIO_s_mem()));
    if (!privada || !publica
        || PEM_write_bio_PrivateKey(privada.get(), clave.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1
        || PEM_write_bio_PUBKEY(publica.get(), clave.get()) != 1)
        return false;
    p_privadaPem = textoBio(privada.get());
    p_publicaPem = textoBio(publica.get());
    return !p_privadaPem.isEmpty() && !p_publicaPem.isEmpty();
}

QByteArray clavePublicaActualizaciones() { return claveActual(); }

void setClavePublicaActualizaciones(const QByteArray& p_pem) { claveSustituta() = p_pem; }

} // namespace gdll
