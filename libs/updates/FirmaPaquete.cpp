#include "FirmaPaquete.h"

#include "KUN_FIC.h"

#include <QCryptographicHash>
#include <QFile>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace gdll {

namespace {

// The release key of the update server.
const QByteArray kClavePublica = QByteArrayLiteral("-----BEGIN PUBLIC KEY-----\n"
                                                   "MCowBQYDK2VwAyEAfmgS6Rzc1M8TDh1sBY+emy3N6/YLIicBeTzNp0MPQv0=\n"
                                                   "-----END PUBLIC KEY-----\n");

QByteArray& claveActual()
{
    static QByteArray clave = kClavePublica;
    return clave;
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

std::unique_ptr<EVP_PKEY, LiberarClave> leerClave(const QByteArray& pem, bool privada)
{
    std::unique_ptr<BIO, LiberarBio> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
    if (!bio)
        return nullptr;
    EVP_PKEY* k = privada ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                          : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    if (k && EVP_PKEY_get_id(k) != EVP_PKEY_ED25519) {
        EVP_PKEY_free(k);
        return nullptr;
    }
    return std::unique_ptr<EVP_PKEY, LiberarClave>(k);
}

} // namespace

QByteArray sha256Fichero(const QString& p_strFichero)
{
    QFile f(kun::strRutaLocal(p_strFichero));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return {};
    return h.result();
}

bool booFirmaValida(const QString& p_strFichero, const QString& p_strFirmaBase64)
{
    const QByteArray firma
        = QByteArray::fromBase64(p_strFirmaBase64.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (firma.size() != 64)
        return false;
    const QByteArray resumen = sha256Fichero(p_strFichero);
    if (resumen.size() != 32)
        return false;
    auto clave = leerClave(claveActual(), false);
    std::unique_ptr<EVP_MD_CTX, LiberarCtx> ctx(EVP_MD_CTX_new());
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

QByteArray clavePublicaActualizaciones() { return claveActual(); }

void setClavePublicaActualizaciones(const QByteArray& p_pem) { claveActual() = p_pem; }

} // namespace gdll
