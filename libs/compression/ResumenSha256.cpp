// SHA-256 through the crypto library, loaded at its first use like the package signatures'.
#include "ResumenSha256.h"

#include "CargaDiferida.h"
#include "KUN_FIC.h"
#include "core/Error.h"

#include <QFile>

#include <openssl/evp.h>

namespace {
constexpr const char* kCrypto = "libcrypto.so.3";
}

// The names are in parentheses so that no macro of the same name can touch them.
extern "C" {

// The nullptr given here stands for a library that cannot be loaded; the constructor tests for it
// before using the context.
EVP_MD_CTX*(EVP_MD_CTX_new)() { KV_LLAMADA_DIFERIDA(kCrypto, EVP_MD_CTX_new, nullptr); }

void(EVP_MD_CTX_free)(EVP_MD_CTX* c) { KV_LLAMADA_DIFERIDA_SIN_VALOR(kCrypto, EVP_MD_CTX_free, c); }

const EVP_MD*(EVP_sha256)() { KV_LLAMADA_DIFERIDA(kCrypto, EVP_sha256, nullptr); }

// The fallback 0 is what OpenSSL itself returns on failure, so the == 1 tests below catch a
// missing library and a failed call alike.
int(EVP_DigestInit_ex)(EVP_MD_CTX* c, const EVP_MD* md, ENGINE* e)
{
    KV_LLAMADA_DIFERIDA(kCrypto, EVP_DigestInit_ex, 0, c, md, e);
}

int(EVP_DigestUpdate)(EVP_MD_CTX* c, const void* datos, size_t n)
{
    KV_LLAMADA_DIFERIDA(kCrypto, EVP_DigestUpdate, 0, c, datos, n);
}

int(EVP_DigestFinal_ex)(EVP_MD_CTX* c, unsigned char* resumen, unsigned int* largo)
{
    KV_LLAMADA_DIFERIDA(kCrypto, EVP_DigestFinal_ex, 0, c, resumen, largo);
}

} // extern "C"

namespace gdll {

ResumenSha256::ResumenSha256()
    : m_ctx(EVP_MD_CTX_new())
{
    const EVP_MD* sha256 = EVP_sha256();
    m_ok = m_ctx && sha256 && EVP_DigestInit_ex(m_ctx, sha256, nullptr) == 1;
    if (!m_ok) {
        // The destructor does not run for an object whose constructor throws, so the context is
        // freed here.
        EVP_MD_CTX_free(m_ctx);
        throw vb::Error(vb::errFileNotFound,
            QStringLiteral("No se pudo cargar la biblioteca criptográfica '") + QLatin1String(kCrypto)
                + QStringLiteral("'."));
    }
}

ResumenSha256::~ResumenSha256() { EVP_MD_CTX_free(m_ctx); }

void ResumenSha256::agregar(const char* p_datos, qint64 p_lngBytes)
{
    // Once a piece fails, later ones are skipped, so resultado cannot give the digest of data with
    // a gap.
    if (m_ok && p_lngBytes > 0)
        m_ok = EVP_DigestUpdate(m_ctx, p_datos, static_cast<size_t>(p_lngBytes)) == 1;
}

QByteArray ResumenSha256::resultado()
{
    QByteArray r(EVP_MAX_MD_SIZE, '\0');
    unsigned int largo = 0;
    const bool ok = m_ok && EVP_DigestFinal_ex(m_ctx, reinterpret_cast<unsigned char*>(r.data()), &largo) == 1;
    // Starting anew also clears an earlier failure: only the result of the failed run is empty.
    m_ok = EVP_DigestInit_ex(m_ctx, EVP_sha256(), nullptr) == 1;
    if (!ok)
        return {};
    // The buffer has room for the largest digest, 64 bytes; SHA-256 sets largo to 32.
    r.truncate(static_cast<qsizetype>(largo));
    return r;
}

QByteArray ResumenSha256::deFichero(const QString& p_strRuta)
{
    QFile f(kun::strRutaLocal(p_strRuta));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Throws if the crypto library cannot be loaded, so that case does not come back as an empty
    // result.
    ResumenSha256 resumen;
    QByteArray bloque(256 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(bloque.data(), bloque.size());
        if (n < 0)
            return {};
        // An empty file ends here at once and still gives a 32-byte digest, distinct from the
        // empty array of a failed read.
        if (n == 0)
            break;
        resumen.agregar(bloque.constData(), n);
    }
    return resumen.resultado();
}

} // namespace gdll
